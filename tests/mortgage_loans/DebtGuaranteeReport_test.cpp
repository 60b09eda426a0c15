// The debt/guarantee report on the demo closing of 28/06/2024: the demo loan (2,500 UF nominal,
// one instalment at maturity) with its house in Santiago Centro.
#include <QComboBox>
#include <QLineEdit>

#include "LoanFixture.h"
#include "core/ScriptedUi.h"
#include "mortgage_loans/DebtGuaranteeReport.h"
#include "mortgage_loans/TFrmInformeDeudaGarantia.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

namespace {

class DebtGuaranteeTest : public test::LoanTest {
  protected:
    DebtGuaranteeTest() {
        // The purchase of 30/04/2024 with the UF of that day, for the credit in pesos, and that of
        // the appraisal's start.
        env.exec(u"UPDATE YQ_RES_MERCADO SET Fecha_Operacion = '2024-04-30' WHERE Folio_Interno = '8505';"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
                 " VALUES ('UF', 'BC', 'CLP', '2024-04-30', 37000);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
                 " VALUES ('UF', 'BC', 'CLP', '2024-04-15', 36900)"_s);
        form.show();
    }
    reports::Report run(const QString& cartera, const QString& fecha) {
        fill(form, u"Combo_Cartera"_s, cartera);
        fill(form, u"Fecha_Proceso"_s, fecha);
        reports::Report report;
        prepared = form.prepareReport(report);
        return report;
    }
    mortgage_loans::TFrmInformeDeudaGarantia form;
    bool prepared = false;
};

// Each appraisal in force gives a line: the demo's 3,400 UF of April, and one of 0 from June,
// whose ratio is 0. The debt is the nominal times the balance per 100 outstanding at the date: the
// one instalment falls due at maturity, so all of it, 2,500 x 1.00 / 3,400 = 73.53 %.
TEST_F(DebtGuaranteeTest, EachAppraisalInForcePrintsItsRatio) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Tasacion_1, Moneda_Tas)"
             " VALUES ('CORDILLERA', 'CRF', '8505', 1, '2024-06-01', 0, 'UF')"_s);
    const std::vector<mortgage_loans::DebtGuaranteeLine> lines =
        mortgage_loans::readDebtGuarantee(core::EncodeDate(2024, 6, 28), false, u"VIDA01"_s);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.comuna, u"Santiago Centro"_s);
        EXPECT_EQ(l.tipoVivienda, u"CASA"_s);
        EXPECT_DOUBLE_EQ(l.valorNominalMC, 2500 * 37000.0);
    }
    const auto& april = lines[0].fechaDesde < lines[1].fechaDesde ? lines[0] : lines[1];
    const auto& june = lines[0].fechaDesde < lines[1].fechaDesde ? lines[1] : lines[0];
    EXPECT_NEAR(april.deudaGarantia, 2500.0 * 100 / 100 / 3400 * 100, 1e-9);
    EXPECT_EQ(june.deudaGarantia, 0);

    // Both lines are the portfolio's two loans-with-appraisal of the date: the commune holds them all.
    const reports::Report report = run(u"VIDA01"_s, u"28/06/2024"_s);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(report.title, u"INFORME REALCION DEUDA GARANTIA AL 28/06/2024"_s);
    ASSERT_EQ(report.rows().rowCount(), 2);
    EXPECT_EQ(report.rows().at(0, u"Folio"_s).asString(), u"8505-1"_s);
    EXPECT_TRUE(report.rows().at(0, u"Comuna_Pie"_s).asString().endsWith(
        u"2   100.00 %   Deptos.: 0.00 %               Casas  : 100.00 %"_s))
        << report.rows().at(0, u"Comuna_Pie"_s).asString().toStdString();
}

// A dwelling type outside the list leaves the loan out; the date and portfolio are asked for.
TEST_F(DebtGuaranteeTest, TheInputsAreCheckedAndUnlistedDwellingsLeftOut) {
    run(QString(), u"28/06/2024"_s);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione una Cartera"_s);
    run(u"VIDA01"_s, QString());
    EXPECT_FALSE(prepared);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);

    env.exec(u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Tipo_Vivienda = 'CHOZA'"_s);
    const reports::Report report = run(u"VIDA01"_s, u"28/06/2024"_s);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(report.rows().rowCount(), 0);
}

}  // namespace
