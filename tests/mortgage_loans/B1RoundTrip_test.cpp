// What the annex window and its appraisal page save is what file B1's read step reads: the demo
// loan entered afresh through the window appears in the B1 work row with the data typed.
#include <QLineEdit>

#include "LoanFixture.h"
#include "circular1835/support/B1DemoClosing.h"
#include "mortgage_loans/TFrmTasacionBienR.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

namespace {

using B1RoundTrip = test::LoanTest;

TEST_F(B1RoundTrip, ALoanEnteredThroughTheWindowReachesTheB1WorkRow) {
    fresh();
    open();
    fillNewLoan();  // deed 12/03/2024, serial 27, debtor 12.345.678-5, endorsed, administered by the bank
    ASSERT_TRUE(window->save()) << env.ui().lastMessage().text.toStdString();
    mortgage_loans::TFrmTasacionBienR& page = *window->FrmTasacionBienR;
    page.setLoan(window->shownKey());
    page.insertRecord();
    fill(page, u"edFecha_Desde"_s, u"01/04/2024"_s);
    fill(page, u"Ed_Tasacion1"_s, u"3600"_s);
    fill(page, u"Ed_Observacion1"_s, u"TASADOR"_s);
    fill(page, u"Cbo_Moneda"_s, u"UF"_s);
    ASSERT_TRUE(page.save()) << env.ui().lastMessage().text.toStdString();
    window.reset();

    test::B1DemoClosing demo{env};
    const auto column = [&](const char* name) {
        return env.db()
            .scalar(u"SELECT "_s + QLatin1String(name) + u" FROM YQ_SUP_1835_B1 WHERE Folio_interno = '8505'"_s)
            .toString();
    };
    // Bank loan, deed of March 2024, debtor 0123456785, agent BEST, the 27th of the year.
    EXPECT_EQ(column("Nemotecnico_txt"), u"MHB2024030123456785BEST27"_s);
    EXPECT_EQ(column("ENDOSO"), u"SI"_s);
    EXPECT_EQ(column("Tasacion_mc"), u"135232"_s);  // UF 3,600 at 37,564.36, in thousands
}

}  // namespace
