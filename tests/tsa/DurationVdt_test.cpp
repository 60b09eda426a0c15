// The duration list for the VDT over the demo closing, and its period and amortisation rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/reports/DurationVdt.h"
#include "tsa/reports/TFrm_Duration_VDT.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(DurationVdt, ThePeriodStartsTheMonthAfterTheSameMonthAYearBefore) {
    const struct {
        int y, m, d, ey, em;
    } cases[] = {{2024, 6, 30, 2023, 7}, {2024, 12, 31, 2024, 1}, {2024, 1, 15, 2023, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(tsa::vdtPeriodStart(core::EncodeDate(c.y, c.m, c.d)), core::EncodeDate(c.ey, c.em, 1)) << c.y << c.m;
}

TArray_Mem_Desarr table(std::initializer_list<std::pair<double, double>> coupons) {
    TArray_Mem_Desarr t;
    t.resize(1);  // coupon 0 is the issue
    for (const auto& [interes, amortizacion] : coupons) {
        TRegArrayMemDesarr c;
        c.Interes = interes;
        c.Amortizacion = amortizacion;
        t.push_back(c);
    }
    return t;
}

TEST(DurationVdt, TheAmortisationSchemeFollowsTheCoupons) {
    test::TestEnv env;
    const struct {
        const char* name;
        double cupones;
        TArray_Mem_Desarr flows;
        const char* scheme;
    } cases[] = {
        {"a single coupon, whatever it pays", 1, table({{5, 100}}), "CERO"},
        {"only the last coupon amortises", 4, table({{2, 0}, {2, 0}, {2, 0}, {2, 100}}), "BULLET"},
        {"level payments", 4, table({{2, 23}, {1.5, 23.5}, {1, 24}, {0.5, 24.5}}), "FRANCES"},
        {"only the last coupon differs", 4, table({{2, 23}, {1.5, 23.5}, {1, 24}, {0.5, 30}}), "FRANCES"},
        {"a middle coupon differs", 4, table({{2, 23}, {1.5, 30}, {1, 24}, {0.5, 24.5}}), "MIXTA"},
    };
    for (const auto& c : cases) {
        TReg_descriptor d;
        d.NRO_CUPONES = c.cupones;
        EXPECT_EQ(tsa::amortisationScheme(d, c.flows), QString::fromLatin1(c.scheme)) << c.name;
    }
}

TEST(DurationVdt, TheDemoPurchasesOfTheYearAreListed) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    tsa::VdtSelection s;
    s.empresa = u"CORDILLERA"_s;
    s.cartera = u"VIDA01"_s;
    s.fechaProceso = core::EncodeDate(2024, 6, 28);
    core::MemTable t;
    bool falta = false;
    int avance = 0;
    ASSERT_TRUE(tsa::buildVdtList(s, t, falta, [&](int done, int) { avance = done; }));
    EXPECT_EQ(avance, t.recordCount());
    // Without the B1 work table the papers keep their own tickers and no TSA flag.
    EXPECT_TRUE(falta);
    QStringList lines;
    for (int r : t.rows()) {
        QStringList line;
        for (int f = 0; f < t.fieldCount(); ++f) line << t.at(r, f).asString();
        lines << line.join(u'|');
    }
    EXPECT_EQ(lines, (QStringList{
                         u"202406|96812370K|20240315|20300101|BCU0300130|BCU|UF|2.35|233162|0|BULLET|"_s,
                         u"202406|96812370K|20240415|20290401|BCMPC-H|BE|UF|3.25|181023|0|BULLET|"_s,
                         u"202406|96812370K|20240430|20440430|MH-8505|MHB|UF|4.8|95132|0|CERO|"_s,
                         u"202406|96812370K|20240506|20260301|BEST-F|BB|$$|5.9|100080|0|MIXTA|"_s,
                         u"202406|96812370K|20240520|20310901|BEST-D|BB|$$|5.1|193840|0|MIXTA|"_s,
                         u"202406|96812370K|20240614|20300101|BCU0300130|BCU|UF|2.4|116581|0|BULLET|"_s}));
    // A purchase whose currency has no equivalence at the valuation date is left out.
    env.exec(u"UPDATE YQ_SYS_EQUIVALEN SET Fecha_Desde = '2024-07-01' WHERE Codigo_Proceso = 'SVS-1835'"
             " AND Codigo_Objeto = 'MONEDA' AND Codigo_Sistema = 'CLP'"_s);
    ASSERT_TRUE(tsa::buildVdtList(s, t, falta));
    EXPECT_EQ(t.recordCount(), 4);
}

TEST(DurationVdt, AConsolidationWithoutPortfoliosStops) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    tsa::TFrm_Duration_VDT window;
    window.Fecha_Proceso->setText(u"28/06/2024"_s);
    EXPECT_FALSE(window.BTN_ImpresionClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Se debe ingresar cartera"_s);
    window.CheckBoxConsolida->setChecked(true);
    window.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    EXPECT_FALSE(window.BTN_ImpresionClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"No se especificaron carteras en consolidación"_s);
    window.Fecha_Proceso->setText(u"xx/06/2024"_s);
    env.ui().clear();
    EXPECT_FALSE(window.BTN_ImpresionClick());
    EXPECT_FALSE(env.ui().messages().isEmpty());
}

}  // namespace
