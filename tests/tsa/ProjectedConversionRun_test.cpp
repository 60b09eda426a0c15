// The demo's adequacy test of 28/06/2024 with its flows in UF and the peso as the currency to convert,
// the way "Parametros TSA" stores it: with the projection ticked, the peso bond BEST-D (folio 8501)
// is converted month by month at the projected UF; without it the peso is a currency like any
// other and the bond enters at its market value only.

#include <cmath>

#include "DemoRun.h"
#include "support/TableRows.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class ProjectedConversionRun : public tsa_test::DemoRun {
  protected:
    // The demo's benchmark rates at the date: BCP5 5 %, BCU5 2 %, BCP10 6 %, BCU10 3 %.
    void enUf(bool proyeccion) {
        env.exec(
            u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188'"
            " AND Parametro IN ('Mon_Proces', 'Mon_Conver', 'Utiliza_Pr');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Mon_Proces', 'UF');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Mon_Conver', '%1');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', 'Utiliza_Pr', '%2')"_s.arg(
                proyeccion ? u"CLP"_s : QString(), proyeccion ? u"S"_s : u"N"_s));
        for (const char* serie : {"BCP5", "BCU5", "BCP10", "BCU10"})
            env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', '%1', '%2')"_s.arg(
                QLatin1String(serie), proyeccion ? QLatin1String(serie) : QLatin1String()));
        tsa::ArgumentosTSA a = argumentos(true);
        a.Incorpora_Flujos_Externos = true;
        dm.Calcula_TSA(a);
        ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
        EXPECT_TRUE(errores().isEmpty()) << errores().join(u'\n').toStdString();
    }
    std::string rows(const QString& sql) { return test::tableRows(env, sql).toStdString(); }
};

TEST_F(ProjectedConversionRun, ThePesoBondIsConvertedAtTheUfProjectedForEachMonth) {
    enUf(true);
    // One peso is 1 / 37,564.36 UF at the date, and the UF grows by the implied inflation: for the
    // first 60 months that of five years, 1.05 / 1.02 - 1 = 2.9412 % a year, month k dividing by
    // 37,564.36 x 1.029412^(k / 12); later that of years six to ten, 1.0301^2 / 1.029412 - 1.
    const double ipq = 1.05 / 1.02 - 1;
    const double isq = std::pow(1.06 / 1.03, 2) / (1 + ipq) - 1;
    core::Query q(env.db());
    q.exec(
        u"SELECT TRAMO, VALOR_FLUJO_ORIGINAL_UM, VALOR_FLUJO_ORIGINAL_MC, FACTOR_CONVERSION, "
        u"TIPO_INCORPORACION"
        " FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '8501' ORDER BY TRAMO"_s);
    int filas = 0;
    while (q.next()) {
        ++filas;
        const int k = q.asInt(0);
        SCOPED_TRACE(k);
        const double factor = 1 / (37564.36 * std::pow(1 + (k <= 60 ? ipq : isq), k / 12.0));
        EXPECT_NEAR(q.asDouble(3), factor, 1e-15);
        EXPECT_NEAR(q.asDouble(2), q.asDouble(1) * factor, 1e-6);
        EXPECT_EQ(q.asString(4), u"F"_s);
    }
    EXPECT_GT(filas, 2);
    // Month 4's coupon, 13,337,862.26 pesos: at 37,564.36 x 1.029412^(1/3) = 37,929.09 pesos the UF,
    // 351.65 UF; at the UF of the date it would be 355.07.
    EXPECT_EQ(rows(u"SELECT ROUND(VALOR_FLUJO_ORIGINAL_MC, 2) FROM YQ_SUP_TSA_FLUJOS_DET"
                   " WHERE FOLIO_INTERNO = '8501' AND TRAMO = 4"_s),
              "351.65");
}

TEST_F(ProjectedConversionRun, WithoutTheProjectionThePesoBondEntersAtItsMarketValue) {
    enUf(false);
    // 193,840,000 pesos of market value at the UF of the date, 37,564.36: 5,160.21 UF in month 1.
    EXPECT_EQ(rows(u"SELECT COUNT(*), MIN(TRAMO), TIPO_INCORPORACION, ROUND(FLUJO_AJUSTADO, 2)"
                   " FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '8501'"_s),
              "1|1|V|5160.21");
}

}  // namespace
