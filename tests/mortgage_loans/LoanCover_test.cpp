// The cover page of a mortgage loan: a page per appraisal, the dividends from its coupon table.

#include <QDialog>
#include <QPushButton>
#include <cmath>

#include "LoanFixture.h"
#include "mortgage_loans/CoverReport.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/SyntheticSeries.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A loan of nominal 1000 on a bullet series of ten half-yearly coupons from 4 January 2020.
class LoanCoverTest : public test::LoanTest {
  protected:
    LoanCoverTest() {
        test::addSyntheticSeries(env.db(), {u"MHCOVER"_s, 10, core::EncodeDate(2020, 1, 4), 6});
        env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera)"
                 " VALUES ('CORDILLERA', 'C', '9100', '2020-02-10', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
                 " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Mercado, Tipo_Nominales)"
                 " VALUES ('CORDILLERA', 'C', '9100', 1, 'VIDA01', 'MHCOVER', 'S', 'CMPC', 'BE', 'MHCOVER', 'USD', 1000,"
                 " 4.5, 'F');"
                 "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor,"
                 " Credencial, Tipo_Credito) VALUES ('CORDILLERA', 'C', '9100', 1, 'ANA ROJAS', '11111111-1', 'VIV')"_s);
        previous = DM_Global_Var().dfecha_hora;
        DM_Global_Var().dfecha_hora = core::EncodeDate(2021, 3, 1);
    }
    ~LoanCoverTest() override { DM_Global_Var().dfecha_hora = previous; }
    void appraisal(const char* desde, int amount) {
        env.exec(u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Tasacion_1,"
                 " Observacion_1) VALUES ('CORDILLERA', 'C', '9100', 1, '%1', %2, 'TASADOR')"_s
                     .arg(QLatin1String(desde))
                     .arg(amount));
    }
    double number(int row, const char* field) { return cover.T_Caratula_Mutuo.at(row, QString::fromLatin1(field)).asFloat(); }
    TDateTime date(int row, const char* field) { return cover.T_Caratula_Mutuo.at(row, QString::fromLatin1(field)).asDate(); }

    TDateTime previous = 0;
    mortgage_loans::LoanCover cover;
};

TEST_F(LoanCoverTest, EachAppraisalIsAPageWithTheSameDividends) {
    appraisal("2020-01-10", 2000);
    appraisal("2022-01-10", 2500);
    appraisal("2024-01-10", 4000);
    mortgage_loans::readLoanCover(u"9100"_s, 1, cover);
    ASSERT_EQ(cover.T_Caratula_Mutuo.recordCount(), 3);
    // The interest of a half year at 4.375 % a year on 1000 of base is 21.6406 per 1000 of nominal.
    const double interest = std::round(1000 * (std::pow(1.04375, 0.5) - 1) * 1e4) / 1e4;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(number(row, "Dividendo"), interest, 1e-9);
        EXPECT_EQ(date(row, "Fecha_Dividendo"), core::EncodeDate(2021, 7, 4));  // the third coupon
        EXPECT_NEAR(number(row, "Dividendo_Plus"), interest, 1e-9);
        EXPECT_NEAR(number(row, "Dividendo_Ultimo"), interest + 1000, 1e-9);
        EXPECT_EQ(date(row, "Fecha_Operacion"), core::EncodeDate(2020, 2, 10));
    }
    EXPECT_EQ(number(0, "Tasacion"), 2000);
    EXPECT_DOUBLE_EQ(number(0, "Relacion_Deuda"), 50);
    EXPECT_DOUBLE_EQ(number(2, "Relacion_Deuda"), 25);
    EXPECT_EQ(date(1, "Fecha_Tasacion"), core::EncodeDate(2022, 1, 10));

    // The report: one page per row, the labels and values of each.
    reports::Report report = mortgage_loans::loanCoverReport(cover);
    report.prepare();
    EXPECT_EQ(report.title, u"CARATULA DE MUTUOS HIPOTECARIOS"_s);
    EXPECT_EQ(report.prepared().pageCount(), 3);
    EXPECT_EQ(report.prepared().pagesContaining(u"Relacion Deuda / Garantía"_s).size(), 3u);
}

TEST_F(LoanCoverTest, WithoutAppraisalsOrPastTheLastMaturity) {
    DM_Global_Var().dfecha_hora = core::EncodeDate(2030, 1, 1);
    mortgage_loans::readLoanCover(u"9100"_s, 1, cover);
    ASSERT_EQ(cover.T_Caratula_Mutuo.recordCount(), 1);
    EXPECT_EQ(number(0, "Tasacion"), 0);
    EXPECT_EQ(number(0, "Relacion_Deuda"), 0);
    EXPECT_EQ(date(0, "Fecha_Tasacion"), core::kNullDate);
    EXPECT_EQ(date(0, "Fecha_Dividendo"), core::EncodeDate(2020, 7, 4));  // coupon 1
}

TEST_F(LoanCoverTest, TheAnnexWindowPrintsTheShownLoan) {
    appraisal("2020-01-10", 2000);
    open();
    ASSERT_TRUE(window->loadLoan({u"CORDILLERA"_s, u"C"_s, u"9100"_s, 1}));
    session::DialogScript script;
    bool shown = false;
    script.then([&](QDialog& d) {
        shown = true;
        d.reject();
    });
    session::reg::click(*window, u"BtnInforme"_s);
    EXPECT_TRUE(shown);
}

}  // namespace
