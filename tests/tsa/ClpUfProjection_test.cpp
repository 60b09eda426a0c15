// unity-build: separate (its file-local names repeat those of a file beside it)
// The projected value of one peso in UF per month bucket. Expected values are the rule's own
// formulas, computed here from the seeded bond rates (BCP5 5 %, BCU5 2 %, BCP10 6 %, BCU10 3 %)
// and a UF of 37,000 pesos.

#include <gtest/gtest.h>

#include <cmath>

#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/engine/ClpUfProjection.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kFecha = test::dmy(30, 6, 2024);

class ClpUfProjection : public test::DbTest {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        ventana = new TFrmMensajesProcesos;
        Mensajes_Procesos::FrmMensajesProcesos = ventana;
        env.exec(u"INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');"
                 "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion,"
                 " TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('CLP', 'M', 'CL', 'CLP', 'TIEMPO', 'DIA');"
                 "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda, Unidad_Conversion,"
                 " TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES ('UF', 'I', 'CL', 'CLP', 'TIEMPO', 'DIA');"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('UF', 'BC', 'CLP', '2024-06-30', 37000, NULL)"_s);
        const std::pair<const char*, double> tasas[] = {{"BCP5", 5}, {"BCU5", 2}, {"BCP10", 6}, {"BCU10", 3}};
        for (const auto& [serie, tasa] : tasas) {
            const QString s = QString::fromLatin1(serie);
            env.exec(QStringLiteral("INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, TIPO_UNI_VARIACION,"
                                    " UNIDAD_MEDIDA_MON) VALUES ('T%1', 'T', 'TIEMPO', 'DIA');"
                                    "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('T%1', 'BC', 'T%1', '2024-06-30', %2, NULL);"
                                    "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CIR-188', '%1', 'T%1')")
                         .arg(s)
                         .arg(tasa));
        }
    }
    void TearDown() override { delete ventana; }

    QStringList errores() const {
        QStringList r;
        core::MemTable& t = ventana->T_Errores;
        for (t.first(); !t.eof(); t.next()) {
            r << t.asString(u"DESCRIPCION"_s);
        }
        return r;
    }

    TFrmMensajesProcesos* ventana = nullptr;
    tsa::ClpUfRun run{u"CLP"_s, u"UF"_s, kFecha, kFecha};
};

TEST_F(ClpUfProjection, GrowsByTheImpliedInflationOfEachQuinquennium) {
    tsa::TArray_Clp_a_Uf tabla{};
    bool ok = false;
    tsa::Carga_CLP_a_Uf(run, kFecha, u"PROCESO TSA"_s, tabla, ok);
    ASSERT_TRUE(ok) << errores().join(u'\n').toStdString();
    const double v = 1.0 / 37000;
    const double ipq = 1.05 / 1.02 - 1;
    const double ipd = 1.06 / 1.03 - 1;
    const double isq = (1 + ipd) * (1 + ipd) / (1 + ipq) - 1;
    EXPECT_NEAR(tabla[0].fValorUf, v, 1e-15);
    EXPECT_NEAR(tabla[12].fValorUf, v * (1 + ipq), 1e-15);
    EXPECT_NEAR(tabla[60].fValorUf, v * std::pow(1 + ipq, 5), 1e-15);
    EXPECT_NEAR(tabla[61].fValorUf, v * std::pow(1 + isq, 61.0 / 12), 1e-15);
    EXPECT_NEAR(tabla[1500].fValorUf, v * std::pow(1 + isq, 125), 1e-13);
    EXPECT_LT(tabla[61].fValorUf, tabla[60].fValorUf) << "the second quinquennium's lower rate runs from month 0";
}

TEST_F(ClpUfProjection, EveryMissingValueIsListedAndTheTableIsLeftAlone) {
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 0 WHERE Cod_Moneda = 'TBCU10';"
             "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Parametro = 'BCP5';"
             "DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF'"_s);
    tsa::TArray_Clp_a_Uf tabla{};
    tabla[5].fValorUf = 42;
    bool ok = true;
    tsa::Carga_CLP_a_Uf(run, kFecha, u"PROCESO TSA"_s, tabla, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(errores(), (QStringList{u"No se encontro valor para Tasa BCP5 al 30/06/2024"_s,
                                      u"No se encontro valor para Tasa BCU10 al 30/06/2024"_s,
                                      u"No se encontro valor UF al 30/06/2024"_s}));
    EXPECT_DOUBLE_EQ(tabla[5].fValorUf, 42);
    EXPECT_DOUBLE_EQ(tabla[0].fValorUf, 0);
}

}  // namespace
