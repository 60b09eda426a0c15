// unity-build: separate (its file-local names repeat those of a file beside it)
// The two writers of projected flows: a result row of the projection and, in an adjusted-flow
// run, a flow row of the adequacy test converted into the process currency. Currency values are
// the demo's (UF 37564.36 CLP on 28/06/2024).

#include <gtest/gtest.h>

#include <QSqlRecord>
#include <cmath>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "support/TestEnv.h"

namespace {

const TDateTime kCorte = core::EncodeDate(2024, 6, 28);
const double kUf = 37564.36;

TFlujoProyeccion flujo(int cupon) {
    TFlujoProyeccion f;
    f.sEmpresa = QStringLiteral("EMP");
    f.sCartera = QStringLiteral("CART1");
    f.sTransaccion = QStringLiteral("CPA");
    f.sEmisor = QStringLiteral("BANCO");
    f.sInstrumento = QStringLiteral("BONO");
    f.sInstrumento_Equiv = QStringLiteral("BB");
    f.sNemotecnico = QStringLiteral("BBANC-A");
    f.dFecha_Proceso = kCorte;
    f.sFolio_interno = QStringLiteral("1001");
    f.fItem_OMD = 2;
    f.fNominales = 1000;
    f.sMoneda_Instrum = QStringLiteral("UF");
    f.iNro_Cupon = cupon;
    f.iTotal_Cupones = 20;
    f.dFecha_Vencimiento = core::EncodeDate(2024, 12, 1);
    f.fIntereses = 25;
    f.fAmortizacion = 50;
    f.fSaldo_Insoluto = 900;
    f.fValor_Vencimiento = 75;
    f.fValor_Calce = 60;
    f.sElegible = QStringLiteral("E");
    f.sPrepagable = QStringLiteral("N");
    f.fFactor_Riesgo = 0.8;
    f.sClasif_Riesgo = QStringLiteral("AA");
    return f;
}

TEST(ProjectionResultRows, WritesTheFlowWithTheConstantColumns) {
    test::TestEnv env;
    Tdm_Proyeccion_Vctos dm;
    bool ok = false;
    dm.Inserta_Registro(flujo(3), ok);
    EXPECT_TRUE(ok);

    core::Query q = env.db().query();
    q.exec(QStringLiteral("SELECT * FROM YQ_RES_PROY_VCTOS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString("EMPRESA"), u"EMP");
    EXPECT_EQ(q.asString("INSTRUMENTO_EQUIV"), u"BB");
    EXPECT_EQ(q.asDate("FECHA_PROCESO"), kCorte);
    EXPECT_EQ(q.asDate("FECHA_VENCIMIENTO"), core::EncodeDate(2024, 12, 1));
    EXPECT_EQ(q.asDouble("NRO_CUPON"), 3.0);
    EXPECT_EQ(q.asDouble("TOTAL_CUPONES"), 20.0);
    EXPECT_EQ(q.asDouble("VALOR_CALCE"), 60.0);
    EXPECT_EQ(q.asDouble("FACTOR_RIESGO"), 0.8);
    EXPECT_EQ(q.asDouble("Tasa_Flujo"), 0.0);
    EXPECT_FALSE(q.isNull("Tasa_Flujo"));
    EXPECT_EQ(q.asDouble("PRIORIDAD"), 0.0);
    EXPECT_FALSE(q.isNull("CODIGO_GRUPO"));
    EXPECT_EQ(q.asString("CODIGO_GRUPO"), u"");
    EXPECT_EQ(q.asString("CODIGO_TRAMO"), u"");
    EXPECT_EQ(q.asString("MONEDA_CALCE"), u"UF");
    EXPECT_EQ(q.asString("MONEDA_INSTRUM"), u"UF");
    EXPECT_FALSE(q.next());
}

TEST(ProjectionResultRows, ADuplicateFlowIsShownAndRefusedAndTheFirstStays) {
    test::TestEnv env;
    Tdm_Proyeccion_Vctos dm;
    bool ok = false;
    dm.Inserta_Registro(flujo(3), ok);
    ASSERT_TRUE(ok);
    TFlujoProyeccion again = flujo(3);
    again.fIntereses = 99;
    dm.Inserta_Registro(again, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL");
    EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Número de errores: "));
    // The run goes on: the next coupon is written.
    dm.Inserta_Registro(flujo(4), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_RES_PROY_VCTOS")).toInt(), 2);
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT INTERESES FROM YQ_RES_PROY_VCTOS WHERE NRO_CUPON = 3"))
                  .toDouble(),
              25.0);
}

// ---- Adequacy-test rows -------------------------------------------------------------------------

TFlujoProcesoTSA flujoTsa(const QString& moneda) {
    TFlujoProcesoTSA f;
    f.sEmpresa = QStringLiteral("EMP");
    f.sCartera = QStringLiteral("CART1");
    f.sTransaccion = QStringLiteral("CPA");
    f.sFolio_interno = QStringLiteral("1001");
    f.fItem_OMD = 2;
    f.sEmisor = QStringLiteral("BANCO");
    f.sInstrumento_Origen = QStringLiteral("BONO");
    f.sInstrumento = QStringLiteral("BB");
    f.sSerie = QStringLiteral("A");
    f.sNemotecnico = QStringLiteral("BBANC-A");
    f.dFecha_Proceso = kCorte;
    f.fNominales = 1000;
    f.sMoneda_Instrum = moneda;
    f.iNro_Cupon = 1;
    f.iTotal_Cupones = 10;
    f.dFecha_Vencimiento = core::EncodeDate(2024, 12, 1);
    f.fvalor_flujo_original_um = 100;
    f.fvalor_flujo_original_mc = 5;
    f.ffactor_conversion = 7;
    f.fvalor_mercado_um = 80;
    f.fvalor_Presente_um = 90;
    f.fflujo_ajustado = 95;
    f.fSaldo_Insoluto = 123.456;
    f.fduration_mod_tasa_emision = 3.14159;
    f.sOrigen = QStringLiteral("OTRO");
    f.fSaldo_Insoluto_Original_um = 1;
    f.fSaldo_Insoluto_Original_mc = 2;
    f.fSaldo_Insoluto_Ajustado = 3;
    f.fPtje_Prepago_Promprepag = 4;
    f.fMonto_Prepago_Promprepag = 5;
    f.sComprometido = QStringLiteral("T");
    return f;
}

struct Written {
    bool result = false;
    int rows = 0;
    double um = -1;
    double mc = -1;
    double ajustado = -1;
    QString moneda;
};

Written writeTsa(test::TestEnv& env, const TFlujoProcesoTSA& f, Tdm_Proyeccion_Vctos& dm) {
    Written w;
    QString modulo;
    QString texto;
    dm.Inserta_Registro_TSA(f, modulo, texto, w.result, true, QStringLiteral("TSA01"), QStringLiteral("TSA"),
                            QStringLiteral("F"));
    core::Query q = env.db().query();
    q.exec(QStringLiteral("SELECT * FROM YQ_RES_FLUJOS_PROCDET"));
    while (q.next()) {
        ++w.rows;
        w.um = q.asDouble("VALOR_FLUJO_ORIGINAL_UM");
        w.mc = q.asDouble("VALOR_FLUJO_ORIGINAL_MC");
        w.ajustado = q.asDouble("FLUJO_AJUSTADO");
        w.moneda = q.asString("MONEDA_INSTRUM");
    }
    return w;
}

TEST(AdequacyFlowRows, AHoldingNotCommittedGetsNoRowAndSucceeds) {
    test::TestEnv env;
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    for (const char* mark : {"", "F", "t"}) {
        TFlujoProcesoTSA f = flujoTsa(QStringLiteral("CLP"));
        f.sComprometido = QString::fromLatin1(mark);
        const Written w = writeTsa(env, f, dm);
        EXPECT_TRUE(w.result) << mark;
        EXPECT_EQ(w.rows, 0) << mark;
    }
}

TEST(AdequacyFlowRows, NormalisesWhatTheCallerCannotChoose) {
    test::TestEnv env;
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    TFlujoProcesoTSA f = flujoTsa(QStringLiteral("CLP"));
    const Written w = writeTsa(env, f, dm);
    ASSERT_TRUE(w.result);
    core::Query q = env.db().query();
    q.exec(QStringLiteral("SELECT * FROM YQ_RES_FLUJOS_PROCDET"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString("ORIGEN"), u"FLUJOS_RF");
    EXPECT_EQ(q.asString("PROCESO"), u"TSA01");
    EXPECT_EQ(q.asString("INSTRUMENTO"), u"BB");
    for (const char* column :
         {"SALDO_INSOLUTO", "SALDO_INSOLUTO_ORIGINAL_UM", "SALDO_INSOLUTO_ORIGINAL_MC", "SALDO_INSOLUTO_AJUSTADO"}) {
        EXPECT_DOUBLE_EQ(q.asDouble(column), 123.46) << column;
    }
    EXPECT_DOUBLE_EQ(q.asDouble("DURATION_MOD_TASA_EMISION"), 3.14);
    EXPECT_EQ(q.asDouble("PTJE_PREPAGO_PROMPREPAG"), 0.0);
    EXPECT_EQ(q.asDouble("MONTO_PREPAGO_PROMPREPAG"), 0.0);
    EXPECT_EQ(q.asDouble("MONTO_PREPAGO"), 0.0);
    EXPECT_EQ(q.asDouble("VALOR_MERCADO_UM"), 0.0);
    EXPECT_EQ(q.asDouble("FACTOR_CONVERSION"), 7.0);  // as passed, not the factor used
    EXPECT_TRUE(q.isNull("FECHA_PREPAGO"));
    EXPECT_EQ(q.asDate("FECHA_FLUJO"), core::EncodeDate(2024, 12, 1));
}

TEST(AdequacyFlowRows, ValuesFollowTheMorosityValueAndTheCurrencyFactor) {
    struct Case {
        const char* name;
        const char* moneda;
        const char* morosidad;
        double valorUm;  // fvalor_flujo_original_um
        double um, mc, ajustado;
    };
    // Flow 100, market 80, present value 90, adjusted 95; F = one UF in CLP.
    const Case cases[] = {
        {"process currency", "CLP", "", 100, 100, 100, 95},
        {"other currency", "UF", "", 100, 100, 100 * kUf, 95 * kUf},
        {"value row of another currency takes the market value", "UF", "", 0, 0, 80 * kUf, 95 * kUf},
        {"purchase write-off", "UF", "COMPRA", 100, 90, 90 * kUf, 90 * kUf},
        {"market write-off", "UF", "MERCADO", 100, 80, 80 * kUf, 80 * kUf},
    };
    for (const Case& c : cases) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        Tdm_Proyeccion_Vctos dm;
        dm.sMon_Proces = QStringLiteral("CLP");
        TFlujoProcesoTSA f = flujoTsa(QString::fromLatin1(c.moneda));
        f.sMorosidad_Mdo_Cpa = QString::fromLatin1(c.morosidad);
        f.fvalor_flujo_original_um = c.valorUm;
        const Written w = writeTsa(env, f, dm);
        EXPECT_TRUE(w.result) << c.name;
        ASSERT_EQ(w.rows, 1) << c.name;
        EXPECT_NEAR(w.um, c.um, 1e-6) << c.name;
        EXPECT_NEAR(w.mc, c.mc, 1e-6) << c.name;
        EXPECT_NEAR(w.ajustado, c.ajustado, 1e-6) << c.name;
        EXPECT_EQ(w.moneda, QString::fromLatin1(c.moneda)) << c.name;
    }
}

class AdequacyFlowErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        window = new TFrmMensajesProcesos;
        Mensajes_Procesos::FrmMensajesProcesos = window;
    }
    void TearDown() override {
        delete window;
        Mensajes_Procesos::FrmMensajesProcesos = nullptr;
    }
    QStringList errorRow(int row) const {
        QStringList values;
        for (const char* field : {"PROCESO", "REGISTRO", "MODULO_ERROR", "DESCRIPCION"}) {
            values << window->T_Errores.at(row, QLatin1String(field)).asString();
        }
        return values;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmMensajesProcesos* window = nullptr;
};

TEST_F(AdequacyFlowErrors, ABookValueIsTakenInTheRegistersCurrency) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_BRAIZ (Cartera, Rol, Fecha_Desde, Fecha_Hasta, Folio_Interno, Item_Omd, Transaccion,"
        " Moneda_Braiz) VALUES ('CART1', 'R1', '2020-01-01', NULL, '1001', 2, 'CPA', 'CLP');"
        "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Desde, Fecha_Vigencia, Valor_Contable)"
        " VALUES ('CART1', 'R1', '2020-01-01', '2024-06-28', 5000)"));
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    TFlujoProcesoTSA f = flujoTsa(QStringLiteral("UF"));
    f.sMorosidad_Mdo_Cpa = QStringLiteral("LIBRO");
    const Written w = writeTsa(env, f, dm);
    EXPECT_TRUE(w.result);
    EXPECT_EQ(w.moneda, u"CLP");
    EXPECT_EQ(w.um, 5000.0);
    EXPECT_EQ(w.mc, 5000.0);  // factor 1: the register is in the process currency
    EXPECT_EQ(w.ajustado, 95.0);
    EXPECT_EQ(window->T_Errores.recordCount(), 0);
}

TEST_F(AdequacyFlowErrors, AMissingBookValueWritesZerosAndOneErrorRow) {
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    TFlujoProcesoTSA f = flujoTsa(QStringLiteral("UF"));
    f.sMorosidad_Mdo_Cpa = QStringLiteral("LIBRO");
    f.sEmisor = QStringLiteral(" BANCO ");
    const Written w = writeTsa(env, f, dm);
    EXPECT_TRUE(w.result);
    ASSERT_EQ(w.rows, 1);
    EXPECT_EQ(w.um, 0.0);
    EXPECT_EQ(w.mc, 0.0);
    EXPECT_EQ(w.ajustado, 95.0);
    EXPECT_EQ(w.moneda, u"UF");
    ASSERT_EQ(window->T_Errores.recordCount(), 1);
    EXPECT_EQ(errorRow(0), (QStringList{u"PROYECCION"_qs, u"BANCO-BB-A//BBANC-A (1001-2)"_qs, u"TSA"_qs,
                                        u"No se encontro valor contable con fecha:28/06/2024"_qs}));
}

TEST_F(AdequacyFlowErrors, AFailedConversionStillWritesTheRowWithFactorZero) {
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    TFlujoProcesoTSA f = flujoTsa(QStringLiteral("XYZ"));
    const Written w = writeTsa(env, f, dm);
    EXPECT_FALSE(w.result);
    ASSERT_EQ(w.rows, 1);
    EXPECT_EQ(w.um, 100.0);
    EXPECT_EQ(w.mc, 0.0);
    EXPECT_EQ(w.ajustado, 0.0);
    EXPECT_EQ(dm.Valor_Moneda, 0.0);
    ASSERT_EQ(window->T_Errores.recordCount(), 1);
    const QStringList row = errorRow(0);
    EXPECT_EQ(row[1], u"");
    EXPECT_EQ(row[2], u"No se encontro valor UF para fecha ");
    EXPECT_TRUE(row[3].startsWith(u"No se registra")) << row[3].toStdString();
    EXPECT_EQ(window->T_Errores.at(0, "FECHA_PROCESO").asDate(), kCorte);
}

TEST(AdequacyFlowRows, TwoProcessesKeepSeparateRows) {
    test::TestEnv env;
    Tdm_Proyeccion_Vctos dm;
    dm.sMon_Proces = QStringLiteral("CLP");
    QString modulo, texto;
    bool ok = false;
    dm.Inserta_Registro_TSA(flujoTsa(QStringLiteral("CLP")), modulo, texto, ok, true, QStringLiteral("P1"), {}, {});
    dm.Inserta_Registro_TSA(flujoTsa(QStringLiteral("CLP")), modulo, texto, ok, true, QStringLiteral("P2"), {}, {});
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT PROCESO) FROM YQ_RES_FLUJOS_PROCDET")).toInt(), 2);
}

}  // namespace
