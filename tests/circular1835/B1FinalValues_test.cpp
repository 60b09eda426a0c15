// unity-build: separate (its file-local names repeat those of a file beside it)
// The last phase of a B1 holding: present and final values in thousands, class and criterion,
// impairment, rates, and the reporting flags; what earlier phases leave in the row and keep.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b1/B1Caches.h"
#include "circular1835/b1/B1FinalValues.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);
const double kUf = 37564.36;  // UF in pesos at the process date (demo exchange values)

struct Lectura {
    bool escribe = false;
    B1WorkRow row;
    std::vector<B1Error> errores;  // newest first
};

// What a test changes before the phase runs: the run's flags, the row as earlier phases left it,
// the portfolio group.
struct Ajuste {
    B1RunState& run;
    B1WorkRow& row;
    QString& grupo;
    // What the repurchase phase leaves for a repo: its purchase values and final value.
    struct {
        bool activo = false;
        double pteUm = 0, pteMc = 0, finalMc = 0;
    } pacto{};
};

// CMPC's bond BE series H in UF, bought in pesos on 15/03/2024 (folio 103, item 2 of VIDA01):
// purchase present value 1,000 UF = 37,564,360.4 CLP, market 1,010 UF, final 1,005 UF =
// 37,752,181.8 CLP. The case's statements run on the demo data first. Every row of the table is a
// holding of one run, read in turn as the read step reads them.
std::vector<Lectura> leeTodas(const QString& sql, const std::function<void(Ajuste&)>& ajusta = {}) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(u"CREATE TABLE B1_POS (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
             " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10),"
             " Serie VARCHAR(30), Nemotecnico VARCHAR(30), Tipo_Instrum VARCHAR(2), Moneda_Instrum VARCHAR(15),"
             " Moneda_Operacion VARCHAR(15), MOTIVO_INV VARCHAR(10), Valor_Nominal NUMERIC, Valor_Pte_UM_Cpa NUMERIC,"
             " Valor_Pte_MC_Cpa NUMERIC, Valor_Pte_UM_Mdo NUMERIC, Valor_Pte_MC_Mdo NUMERIC, VALOR_FINAL_SVS_UM NUMERIC,"
             " VALOR_FINAL_SVS_MC NUMERIC, Tasa_Compra NUMERIC, Tasa_Sin_Costo NUMERIC, Fecha_Operacion DATE,"
             " Tir_Mercado NUMERIC, Tipo_Valuac_Mdo VARCHAR(10), Tasa_Emision NUMERIC, Tipo_Nominales VARCHAR(2),"
             " Fecha_Emision DATE, Fecha_Vencimiento DATE, Fecha_de_Pago DATE);"
             "INSERT INTO B1_POS VALUES ('CORDILLERA', 'VIDA01', 'CPA', '103', 2, 'CMPC', 'BE', 'H', 'BCMPC-H', 'S',"
             " 'UF', 'CLP', '', 1000, 1000, 37564360.4, 1010, 37940003.6, 1005, 37752181.8, 3.5, 3.1, '2024-03-15',"
             " 3.8, 'TASAMERC', 4, 'F', '2019-04-01', '2029-04-01', '2024-03-15')"_s);
    if (!sql.isEmpty()) env.exec(sql);
    DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(kFecha);

    B1RunState run;
    cargaCachesB1(kFecha, *run.cachesIdentidad, [](const QString&) {});
    run.empresaUsuario = u"CORDILLERA"_s;
    run.form.fechaProceso = kFecha;
    run.sCodigo_Proceso_Deterioro = u"PROV-1629"_s;
    run.dFecha_TasaSinCosto = core::EncodeDate(2020, 1, 1);
    std::vector<Lectura> lecturas;
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM B1_POS ORDER BY Folio_Interno"_s);
    while (q.next()) {
        Lectura l;
        l.row.Instrumento_Equiv = u"BE"_s;
        l.row.Valor_Nominal = 1000;
        QString grupo = u"VIDA"_s;
        Ajuste a{run, l.row, grupo};
        if (ajusta)
            ajusta(a);
        B1ErrorList errores;
        errores.setHolding(q);
        TArray_Mem_Desarr tabla;
        B1Holding h{run, q, l.row, errores, tabla};
        h.sGrupo_Cartera = grupo;
        h.bPacto = a.pacto.activo;
        h.fPacto_Valor_Pte_UM_Cpa = a.pacto.pteUm;
        h.fPacto_Valor_Pte_MC_Cpa = a.pacto.pteMc;
        h.fPacto_Valor_Final_MC = a.pacto.finalMc;
        l.escribe = b1ValoresFinales(h);
        l.errores.assign(errores.rows().begin(), errores.rows().end());
        lecturas.push_back(std::move(l));
    }
    return lecturas;
}

Lectura lee(const QString& sql, const std::function<void(Ajuste&)>& ajusta = {}) {
    std::vector<Lectura> lecturas = leeTodas(sql, ajusta);
    EXPECT_EQ(lecturas.size(), 1u);
    return lecturas.empty() ? Lectura{} : std::move(lecturas.front());
}

QString errores(const Lectura& l) {
    QString s;
    for (const B1Error& e : l.errores) s += e.modulo + u" | "_s + e.error + u"\n"_s;
    return s;
}

QString metodo(const QString& valorizacion) {
    return u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Valorizacion, Fecha_Desde) VALUES ('SVS', 'CORDILLERA', '%1', '2020-01-01')"_s
        .arg(valorizacion);
}

QString impairment(double valor, const QString& modelo = QString()) {
    return u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
           " Valor, Modelo_Propio, Moneda) VALUES ('PROV-1629', 'CORDILLERA', 'CPA', '103', 2, '2024-06-28', %1, '%2', 'CLP')"_s
        .arg(valor)
        .arg(modelo);
}

TEST(B1FinalValues, AHoldingWithoutParticularsGetsItsValuesAndTheDefaultFlags) {
    const Lectura l = lee({});
    ASSERT_TRUE(l.escribe);
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    const struct {
        const char* columna;
        double valor;
    } numeros[] = {
        {"Valor_Pte_UM_Cpa", 1000}, {"Valor_Pte_MC_Cpa", 37564360},  // pesos rounded to the unit
        {"Valor_Pte_UM_Mdo", 1010}, {"Valor_Pte_MC_Mdo", 37940003.6}, {"Valor_Final_UM", 1005},
        {"Valor_Final_MC", 37752},  // thousands of pesos
        {"Provision_UM", 0},        {"Provision_MC", 0},         {"TASA_CPA", 3.5},
        {"TASA_SIN_COSTO", 3.1},    {"Tir_Mdo", 3.8},
    };
    core::RecordValues valores;
    l.row.recordValues(valores);
    for (const auto& n : numeros) EXPECT_DOUBLE_EQ(valores.value(QString::fromLatin1(n.columna)).toDouble(), n.valor) << n.columna;
    const struct {
        const char* columna;
        QString valor;
    } textos[] = {
        {"METOD_CLASIF_VALORIZ_EEFF", u"CA"_s}, {"CRITERIO_VALORIZACION", u"CA"_s}, {"MODELO_PROPIO_DETERIORO", u"NO"_s},
        {"MODELO_VALORACION", u"NO"_s},        {"COBERTURA", u"N"_s},              {"INCREMENTO_RIESGO", u"N"_s},
        {"SUBYACENTE", u"NA"_s},               {"EFECTO_PATRIMONIO", u"NA"_s},     {"GARANTIA_ESTATAL", QString()},
    };
    for (const auto& t : textos) EXPECT_EQ(valores.value(QString::fromLatin1(t.columna)).toString(), t.valor) << t.columna;
}

TEST(B1FinalValues, AFinalValueUnderHalfAThousandIsReportedAsOneWithAWarning) {
    const struct {
        QString codigo;
        double finalMc;
        double esperado;
        bool advierte;
    } casos[] = {
        {u"BE"_s, 400, 1, true},      {u"BE"_s, 499.99, 1, true}, {u"BE"_s, 500, 1, false},
        {u"BE"_s, 0, 1, true},        {u"MH"_s, 400, 0, false},   {u"MHA"_s, 400, 0, false},
        {u"MHB"_s, 0, 0, false},      {u"BE"_s, 1499, 1, false},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(u"UPDATE B1_POS SET VALOR_FINAL_SVS_MC = %1;"
                              "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('TIPOINVER', 'INSTRUM', 'BE', '2000-01-01', NULL, 'RF-BE')"_s
                                  .arg(c.finalMc),
                              [&](Ajuste& a) { a.row.Instrumento_Equiv = c.codigo; });
        const QString caso = c.codigo + u" "_s + QString::number(c.finalMc);
        EXPECT_TRUE(l.escribe) << caso.toStdString();
        EXPECT_DOUBLE_EQ(l.row.Valor_Final_MC, c.esperado) << caso.toStdString();
        ASSERT_EQ(l.errores.size(), c.advierte ? 1u : 0u) << caso.toStdString() << errores(l).toStdString();
        if (c.advierte) {
            EXPECT_EQ(l.errores.front().modulo, u"Valor Final"_s);
            EXPECT_EQ(l.errores.front().error,
                      u"ADVERTENCIA: Valor Final es igual a cero.; Transacción :CPA; Folio :103; Item :2; Clasif. :RF-BE"_s);
        }
    }
}

TEST(B1FinalValues, ClassAndCriterionFollowTheMotiveTheFundAndTheRegulatorMethod) {
    const struct {
        QString motivo;
        QString claseInicial;  // as the classification phase left it; empty: the run's default
        QString metodo;        // empty: no method row
        QString codigo;
        QString clase;
        QString criterio;
    } casos[] = {
        {{}, {}, {}, u"BE"_s, u"CA"_s, u"CA"_s},
        {{}, {}, u"COMPRA"_s, u"BE"_s, u"CA"_s, u"CA"_s},
        {{}, {}, u"COMPRA-DET"_s, u"BE"_s, u"CA"_s, u"CA"_s},
        {{}, {}, u"MERCADO"_s, u"BE"_s, u"VR"_s, u"VR"_s},
        // Another method leaves the default class and values the holding at fair value.
        {{}, {}, u"OTRO"_s, u"BE"_s, u"XX"_s, u"VR"_s},
        {{}, u"CUI"_s, u"MERCADO"_s, u"BE"_s, u"CUI"_s, u"VR"_s},
        {{}, u"CUI"_s, u"COMPRA"_s, u"BE"_s, u"CUI"_s, u"CA"_s},
        {u"EE"_s, {}, u"MERCADO"_s, u"BE"_s, u"EE"_s, u"VR"_s},
        {u"EE"_s, u"CUI"_s, {}, u"BE"_s, u"EE"_s, u"CA"_s},
        {{}, {}, u"MERCADO"_s, u"CLEAS"_s, u"OTRCLA"_s, u"VR"_s},
        {{}, u"CUI"_s, {}, u"CLEAS"_s, u"CUI"_s, u"CA"_s},
    };
    for (const auto& c : casos) {
        QString sql = u"UPDATE B1_POS SET MOTIVO_INV = '%1'"_s.arg(c.motivo);
        if (!c.metodo.isEmpty()) sql += u";"_s + metodo(c.metodo);
        const Lectura l = lee(sql, [&](Ajuste& a) {
            a.run.sClaseValorizacionDefault = u"XX"_s;
            a.row.METOD_CLASIF_VALORIZ_EEFF = c.claseInicial;
            a.row.Instrumento_Equiv = c.codigo;
        });
        const QString caso = c.motivo + u"/"_s + c.claseInicial + u"/"_s + c.metodo + u"/"_s + c.codigo;
        EXPECT_EQ(l.row.METOD_CLASIF_VALORIZ_EEFF.str(), c.clase) << caso.toStdString();
        EXPECT_EQ(l.row.CRITERIO_VALORIZACION.str(), c.criterio) << caso.toStdString();
    }
}

// The run keeps each holding's method: the next holding of the same issuer and instrument takes
// its own by its series and motive.
TEST(B1FinalValues, EachHoldingOfARunTakesTheMethodOfItsOwnSeriesAndMotive) {
    const QString sql =
        u"CREATE TABLE B1_POS_COPIA AS SELECT * FROM B1_POS;"
        "UPDATE B1_POS_COPIA SET Folio_Interno = '104', MOTIVO_INV = 'NEG';"
        "INSERT INTO B1_POS SELECT * FROM B1_POS_COPIA;"
        "UPDATE B1_POS_COPIA SET Folio_Interno = '105', MOTIVO_INV = '', Serie = 'J';"
        "INSERT INTO B1_POS SELECT * FROM B1_POS_COPIA;"
        "UPDATE B1_POS_COPIA SET Folio_Interno = '106', Serie = 'H';"
        "INSERT INTO B1_POS SELECT * FROM B1_POS_COPIA;"
        "INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Emisor, Instrumento, Motivo, Valorizacion, Fecha_Desde)"
        " VALUES ('SVS', 'CORDILLERA', 'CMPC', 'BE', 'NEG', 'MERCADO', '2020-01-01');"
        "INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Emisor, Instrumento, Serie, Valorizacion, Fecha_Desde)"
        " VALUES ('SVS', 'CORDILLERA', 'CMPC', 'BE', 'J', 'MERCADO', '2020-01-01')"_s;
    QStringList criterios;
    for (const Lectura& l : leeTodas(sql))
        criterios << l.row.CRITERIO_VALORIZACION.str();
    // 103 and 106 have no method (at cost); 104 has one by its motive, 105 by its series.
    EXPECT_EQ(criterios.join(u' '), u"CA VR VR CA"_s);
}

// Each holding's values round by its own operation currency's rule (demo: CLP to units, UF to four
// decimals), whatever the holding before it.
TEST(B1FinalValues, EachHoldingRoundsByItsOwnOperationCurrency) {
    const QString sql =
        u"CREATE TABLE B1_POS_COPIA AS SELECT * FROM B1_POS;"
        "UPDATE B1_POS_COPIA SET Folio_Interno = '104', Moneda_Operacion = 'UF';"
        "INSERT INTO B1_POS SELECT * FROM B1_POS_COPIA;"
        "UPDATE B1_POS_COPIA SET Folio_Interno = '105', Moneda_Operacion = 'CLP';"
        "INSERT INTO B1_POS SELECT * FROM B1_POS_COPIA"_s;
    const std::vector<Lectura> lecturas = leeTodas(sql);
    ASSERT_EQ(lecturas.size(), 3u);
    const double pteMc[] = {37564360, 37564360.4, 37564360};
    const double finalMc[] = {37752, 37752.1818, 37752};  // 37,752,181.8 in thousands
    for (size_t i = 0; i < lecturas.size(); ++i) {
        EXPECT_NEAR(lecturas[i].row.Valor_Pte_MC_Cpa, pteMc[i], 1e-6) << i;
        EXPECT_NEAR(lecturas[i].row.Valor_Final_MC, finalMc[i], 1e-9) << i;
    }
}

TEST(B1FinalValues, AnImpairmentLowersTheFinalValueByTheMethodAndAddsToTheProvision) {
    const double provisionUm = 2000 / kUf;
    const struct {
        QString metodo;
        double finalUm;
        double finalMc;
    } casos[] = {
        // Impaired cost: the purchase present value in thousands less the impairment in thousands.
        {u"COMPRA-DET"_s, 1005, 37564 - 2},
        // Cost: the derived final values less the impairment, in UF and in thousands.
        {u"COMPRA"_s, 1005 - provisionUm, 37752 - 2},
        {QString(), 1005 - provisionUm, 37752 - 2},
        // Fair value: the provision is reported, the final values stay.
        {u"MERCADO"_s, 1005, 37752},
    };
    for (const auto& c : casos) {
        QString sql = impairment(2000, u"SI"_s);
        if (!c.metodo.isEmpty()) sql += u";"_s + metodo(c.metodo);
        const Lectura l = lee(sql, [](Ajuste& a) {
            // A leasing provision found earlier is added to.
            a.row.Provision_UM = 0.5;
            a.row.Provision_MC = 18782.4;
        });
        ASSERT_TRUE(l.escribe) << errores(l).toStdString();
        EXPECT_NEAR(l.row.Valor_Final_UM, c.finalUm, 1e-9) << c.metodo.toStdString();
        EXPECT_DOUBLE_EQ(l.row.Valor_Final_MC, c.finalMc) << c.metodo.toStdString();
        EXPECT_NEAR(l.row.Provision_UM, 0.5 + provisionUm, 1e-9);
        EXPECT_DOUBLE_EQ(l.row.Provision_MC, 20782);
        EXPECT_EQ(l.row.MODELO_PROPIO_DETERIORO.str(), u"SI"_s);
    }
    // A blank own-model code reads "NO"; an impairment of another date is none.
    EXPECT_EQ(lee(impairment(2000, u" "_s)).row.MODELO_PROPIO_DETERIORO.str(), u"NO"_s);
    const Lectura otroDia = lee(impairment(2000, u"SI"_s) + u";UPDATE YQ_RES_PROV_IMPAIRMENT SET Fecha_Desde = '2024-06-27'"_s);
    EXPECT_DOUBLE_EQ(otroDia.row.Valor_Final_MC, 37752);
    EXPECT_DOUBLE_EQ(otroDia.row.Provision_MC, 0);
}

TEST(B1FinalValues, AnImpairmentThatCannotBeConvertedLeavesTheHoldingOut) {
    const Lectura l = lee(impairment(2000) + u";UPDATE B1_POS SET Moneda_Instrum = 'EUR'"_s);
    EXPECT_FALSE(l.escribe);
    ASSERT_EQ(l.errores.size(), 1u) << errores(l).toStdString();
    EXPECT_TRUE(l.errores.front().error.startsWith(u"Moneda para Provision IMPAIRMENT, "_s))
        << errores(l).toStdString();
    EXPECT_GT(l.errores.front().error.size(), u"Moneda para Provision IMPAIRMENT, "_s.size());
}

TEST(B1FinalValues, TheCostFreeRateCountsOnlyAfterItsCutOff) {
    const struct {
        const char* operacion;
        double tasaSinCosto;
        double esperada;
    } casos[] = {
        {"2024-03-15", 3.1, 3.1}, {"2020-01-02", 3.1, 3.1}, {"2020-01-01", 3.1, 3.5},
        {"2019-12-31", 3.1, 3.5}, {"2024-03-15", 0, 3.5},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(u"UPDATE B1_POS SET Fecha_Operacion = '%1', Tasa_Sin_Costo = %2"_s
                                  .arg(QLatin1String(c.operacion))
                                  .arg(c.tasaSinCosto));
        EXPECT_DOUBLE_EQ(l.row.TASA_SIN_COSTO, c.esperada) << c.operacion;
        EXPECT_DOUBLE_EQ(l.row.TASA_CPA, 3.5);
    }
}

TEST(B1FinalValues, TheValuationModelComesFromThePortfolioOrTheCompany) {
    const QString valoradaPorModelo =
        u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('MODELO_VAL', 1, ' SI ');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'MODELO_VAL', 1);"_s;
    const QString porInstrumento = u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('BE', 'MODELO-RF', 'MI');"_s;
    const QString porCartera = u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('VIDA01', 'MODELO-RF', 'MC');"_s;
    const QString porEmpresa = u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('CORDILLERA', 'MODELO-RF', 'ME');"_s;
    const struct {
        QString sql;
        QString modelo;
    } casos[] = {
        {valoradaPorModelo + porInstrumento + porCartera, u"NO"_s},
        {valoradaPorModelo + porInstrumento + porEmpresa, u"NO"_s},
        {valoradaPorModelo + porCartera + porEmpresa, u"MC"_s},
        {porInstrumento + porCartera, u"MC"_s},  // the instrument counts only in a portfolio valued by model
        {porInstrumento + porEmpresa, u"ME"_s},
        {valoradaPorModelo + porInstrumento, u"NO"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql, [](Ajuste& a) { a.run.bModelo_RF = true; });
        EXPECT_EQ(l.row.MODELO_VALORACION.str(), c.modelo) << c.sql.toStdString();
    }
    // Without any MODELO-RF parameter in the run nothing is looked up.
    EXPECT_EQ(lee(porCartera).row.MODELO_VALORACION.str(), u"NO"_s);
}

TEST(B1FinalValues, TheHedgeComesFromTheExtraDatumElseFromTheDerivatives) {
    const QString datoTipoCob =
        u"INSERT INTO YQ_TRA_OMD_DATADI_UNI VALUES ('CORDILLERA', 'CPA', '103', 2, 'TIPOCOB', '2024-01-01', NULL, '%1')"_s;
    const QString garantiaForward =
        u"INSERT INTO YQ_TRA_FWD_DET_GARANTIA VALUES ('CORDILLERA', 'FWD', '900', 1, 'CORDILLERA', 'CPA', '103', 2)"_s;
    const struct {
        QString sql;
        bool tipoCobUniversal;
        bool cobertura;
        QString esperada;
    } casos[] = {
        {datoTipoCob.arg(u" CCF "_s), true, true, u"CCF"_s},
        {datoTipoCob.arg(u"N"_s), true, true, u"N"_s},
        // The extra data decide alone once the table holds any hedge datum.
        {garantiaForward, true, true, u"N"_s},
        {garantiaForward, false, true, u"SSFWV"_s},
        {garantiaForward, false, false, u"N"_s},  // no derivative in the day's results
        {QString(), false, true, u"N"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql, [&](Ajuste& a) {
            a.run.bTipoCob_Universal = c.tipoCobUniversal;
            a.run.bCobertura = c.cobertura;
        });
        EXPECT_EQ(l.row.COBERTURA.str(), c.esperada) << c.sql.toStdString();
    }
}

TEST(B1FinalValues, TheMarketYieldIsRecomputedForTheListedValuationTypes) {
    const struct {
        QStringList tipos;
        QString tipoPosicion;
        bool recalcula;
    } casos[] = {
        {{u"TASAMERC"_s}, u"TASAMERC"_s, true},
        {{u"PRECIO"_s, u"TASAMERC2"_s}, u"TASAMERC"_s, true},  // a longer listed type contains it
        {{u"PRECIO"_s}, u"TASAMERC"_s, false},
        {{}, u"TASAMERC"_s, false},
    };
    for (const auto& c : casos) {
        // The series has no descriptor: the recomputation fails, which shows it was tried.
        const Lectura l = lee(u"UPDATE B1_POS SET Tipo_Valuac_Mdo = '%1', Serie = 'ZZ', Nemotecnico = 'BCMPC-ZZ'"_s.arg(c.tipoPosicion),
                              [&](Ajuste& a) {
                                  a.run.tiposValorizacion = c.tipos;
                                  a.run.bResult_TipoVal = !c.tipos.isEmpty();
                              });
        const QString caso = c.tipos.join(u',') + u" / "_s + c.tipoPosicion;
        EXPECT_TRUE(l.escribe) << caso.toStdString();
        EXPECT_DOUBLE_EQ(l.row.Tir_Mdo, 3.8) << caso.toStdString();
        ASSERT_EQ(l.errores.size(), c.recalcula ? 1u : 0u) << caso.toStdString() << errores(l).toStdString();
        if (c.recalcula) {
            EXPECT_EQ(l.errores.front().modulo, u"Error en Valorización al calcular tasa de mercado"_s);
            EXPECT_EQ(l.errores.front().error, u" Folio: 103-2"_s);
        }
    }
}

TEST(B1FinalValues, TheRecomputedMarketYieldIsTheRateOfTheMarketValue) {
    // The demo's Central Bank bond BCU0300130 (3% a year, semi-annual coupons of 1.4889%, bullet on
    // 01/01/2030): 6,000 UF nominal worth 6,207 UF on 28/06/2024. By hand, its twelve remaining
    // flows discounted on actual/365 days give that value at 2.602% (the position's 9.99 must go).
    const Lectura l = lee(u"UPDATE B1_POS SET Emisor = 'BCENTRAL', Instrumento = 'BCU', Serie = 'BCU0300130',"
                          " Nemotecnico = 'BCU0300130', Tasa_Emision = 3, Fecha_Emision = '2020-01-01',"
                          " Fecha_Vencimiento = '2030-01-01', Valor_Pte_UM_Mdo = 6207, Valor_Pte_MC_Mdo = 233161983,"
                          " Tir_Mercado = 9.99"_s,
                          [](Ajuste& a) {
                              a.row.Valor_Nominal = 6000;
                              a.run.tiposValorizacion = {u"TASAMERC"_s};
                              a.run.bResult_TipoVal = true;
                          });
    EXPECT_TRUE(l.errores.empty()) << errores(l).toStdString();
    EXPECT_NEAR(l.row.Tir_Mdo, 2.602, 0.005);
}

TEST(B1FinalValues, IncreasedCreditRiskFromTheOperationStateElseTheTicker) {
    const QString dato =
        u"INSERT INTO YQ_TRA_OMD_DATADI_UNI VALUES ('CORDILLERA', 'CPA', '103', 2, 'ESTADO', '%1', %2, '%3');"_s;
    const QString estado = u"INSERT INTO YQ_FIN_NEM_RFIJA_EST VALUES ('BCMPC-H', '%1', %2, %3);"_s;
    const struct {
        QString sql;
        QString esperado;
    } casos[] = {
        {QString(), u"N"_s},
        {dato.arg(u"2024-01-01"_s, u"NULL"_s, u"2"_s), u"S"_s},
        {dato.arg(u"2024-01-01"_s, u"NULL"_s, u"1"_s) + estado.arg(u"2024-01-01"_s, u"NULL"_s, u"'3'"_s), u"N"_s},
        // An operation state no longer in force lets the ticker's decide.
        {dato.arg(u"2024-01-01"_s, u"'2024-06-27'"_s, u"1"_s) + estado.arg(u"2024-01-01"_s, u"NULL"_s, u"'3'"_s), u"S"_s},
        {estado.arg(u"2024-01-01"_s, u"'2024-06-28'"_s, u"'3'"_s), u"S"_s},
        {estado.arg(u"2024-01-01"_s, u"'2024-06-27'"_s, u"'3'"_s), u"N"_s},
        {estado.arg(u"2024-06-29"_s, u"NULL"_s, u"'3'"_s), u"N"_s},
        {estado.arg(u"2024-01-01"_s, u"NULL"_s, u"NULL"_s), u"N"_s},
        {estado.arg(u"2020-01-01"_s, u"NULL"_s, u"'3'"_s) + estado.arg(u"2024-01-01"_s, u"NULL"_s, u"'1'"_s), u"N"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(lee(c.sql).row.INCREMENTO_RIESGO.str(), c.esperado) << c.sql.toStdString();
    }
}

TEST(B1FinalValues, TheUnderlyingIsTheLatestTickerDatumOfStructuredBonds) {
    const QString dato = u"INSERT INTO YQ_FIN_NEM_DATADI_UNI VALUES ('BCMPC-H', '', '%1', '%2', %3, '%4');"_s;
    const struct {
        QString codigo;
        QString sql;
        QString esperado;
    } casos[] = {
        {u"BS"_s, dato.arg(u"SUBYACB1"_s, u"2023-01-01"_s, u"NULL"_s, u"IPSA"_s) +
                      dato.arg(u"SUBYACB1"_s, u"2024-01-01"_s, u"NULL"_s, u"SP500"_s) +
                      dato.arg(u"SUBYACB1"_s, u"2024-07-01"_s, u"NULL"_s, u"ORO"_s),
         u"SP500"_s},
        {u"BS"_s, dato.arg(u"SUBYACB1"_s, u"2024-01-01"_s, u"'2024-06-27'"_s, u"IPSA"_s), u"NA"_s},
        {u"BS"_s, dato.arg(u"OTRO"_s, u"2024-01-01"_s, u"NULL"_s, u"IPSA"_s), u"NA"_s},
        {u"BE"_s, dato.arg(u"SUBYACB1"_s, u"2024-01-01"_s, u"NULL"_s, u"IPSA"_s), u"NA"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql, [&](Ajuste& a) { a.row.Instrumento_Equiv = c.codigo; });
        EXPECT_EQ(l.row.SUBYACENTE.str(), c.esperado) << c.sql.toStdString();
    }
}

TEST(B1FinalValues, TheEquityEffectOfFairValueHoldings) {
    const QString param = u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('EFECTPATRI', '%1', '%2');"_s;
    const struct {
        QString metodo;
        QString sql;
        bool hayParametros;
        QString grupo;
        QString esperado;
    } casos[] = {
        {u"COMPRA"_s, param.arg(u"BE"_s, u"SI"_s), true, u"VIDA"_s, u"NA"_s},
        {u"MERCADO"_s, QString(), false, u"VIDA"_s, u"NO"_s},
        {u"MERCADO"_s, QString(), false, u"GENERALES"_s, u"SI"_s},
        {u"MERCADO"_s, param.arg(u"BE"_s, u"SI"_s) + param.arg(u"VIDA01"_s, u"NO"_s), true, u"VIDA"_s, u"SI"_s},
        {u"MERCADO"_s, param.arg(u"VIDA01"_s, u"SI"_s) + param.arg(u"CORDILLERA"_s, u"NO"_s), true, u"VIDA"_s, u"SI"_s},
        {u"MERCADO"_s, param.arg(u"CORDILLERA"_s, u"SI"_s), true, u"VIDA"_s, u"SI"_s},
        {u"MERCADO"_s, param.arg(u"OTRA"_s, u"SI"_s), true, u"VIDA"_s, u"NO"_s},
    };
    for (const auto& c : casos) {
        const Lectura l = lee(c.sql + metodo(c.metodo), [&](Ajuste& a) {
            a.run.bParamEfectoPatri = c.hayParametros;
            a.grupo = c.grupo;
        });
        EXPECT_EQ(l.row.EFECTO_PATRIMONIO.str(), c.esperado) << (c.sql + c.grupo).toStdString();
    }
}

TEST(B1FinalValues, TheStateGuaranteeOfTheListedInstrumentCodes) {
    const QString listado = u"INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('SVS-1835', 'INSTGARANT', 'BE');"_s;
    const QString nodo =
        u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GAREST', 1, ' Sí, CORFO');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMOTECNIC', 'BCMPC-H', 'GAREST', 1);"_s;
    EXPECT_EQ(lee(nodo).row.GARANTIA_ESTATAL.str(), QString());  // blank
    EXPECT_EQ(lee(listado).row.GARANTIA_ESTATAL.str(), u"N"_s);
    EXPECT_EQ(lee(listado + nodo).row.GARANTIA_ESTATAL.str(), u"S"_s);
}

TEST(B1FinalValues, ValuesSetByEarlierPhasesAreKept) {
    // A matured recognition bond valued by its own service: all six values.
    const Lectura bono = lee({}, [](Ajuste& a) {
        a.row.Instrumento_Vencido = u"S"_s;
        a.row.Valor_Pte_UM_Cpa = a.row.Valor_Pte_UM_Mdo = a.row.Valor_Final_UM = 42;
        a.row.Valor_Pte_MC_Cpa = a.row.Valor_Pte_MC_Mdo = a.row.Valor_Final_MC = 1577703.4;
    });
    EXPECT_DOUBLE_EQ(bono.row.Valor_Pte_UM_Cpa, 42);
    EXPECT_DOUBLE_EQ(bono.row.Valor_Pte_MC_Cpa, 1577703);
    EXPECT_DOUBLE_EQ(bono.row.Valor_Pte_UM_Mdo, 42);
    EXPECT_DOUBLE_EQ(bono.row.Valor_Pte_MC_Mdo, 1577703.4);
    EXPECT_DOUBLE_EQ(bono.row.Valor_Final_UM, 42);
    EXPECT_DOUBLE_EQ(bono.row.Valor_Final_MC, 1578);

    // A CLEAS holding: its final values with the VAT, the present values of the position.
    const Lectura cleas = lee({}, [](Ajuste& a) {
        a.row.Instrumento_Equiv = u"CLEAS"_s;
        a.row.Valor_Final_UM = 1200;
        a.row.Valor_Final_MC = 45077000;
    });
    EXPECT_DOUBLE_EQ(cleas.row.Valor_Final_UM, 1200);
    EXPECT_DOUBLE_EQ(cleas.row.Valor_Final_MC, 45077);
    EXPECT_DOUBLE_EQ(cleas.row.Valor_Pte_MC_Cpa, 37564360);

    // A repurchase agreement: its purchase values and final value in thousands win, even over an
    // impairment; the market and final UM values are the phase's.
    const Lectura pacto = lee(impairment(2000), [](Ajuste& a) {
        a.row.Transaccion_txt = u"CRV"_s;
        a.pacto = {true, 990, 37188716.4, 37189};
    });
    EXPECT_DOUBLE_EQ(pacto.row.Valor_Pte_UM_Cpa, 990);
    EXPECT_DOUBLE_EQ(pacto.row.Valor_Pte_MC_Cpa, 37188716.4);
    EXPECT_DOUBLE_EQ(pacto.row.Valor_Final_MC, 37189);
    EXPECT_DOUBLE_EQ(pacto.row.Valor_Pte_UM_Mdo, 1010);
    EXPECT_NEAR(pacto.row.Valor_Final_UM, 1005 - 2000 / kUf, 1e-9);
    EXPECT_DOUBLE_EQ(pacto.row.Provision_MC, 2000);
}

TEST(B1FinalValues, DerivativesInTheDayResultsTurnTheHedgeLookupOn) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(u"INSERT OR REPLACE INTO YQ_SYS_TRAN_IMPLIC VALUES ('FWD', 'FORWARD');"
             "INSERT OR REPLACE INTO YQ_SYS_TRAN_IMPLIC VALUES ('SWP', 'DERIVADO');"
             "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd) VALUES"
             " ('2024-06-28', 'OTRA', 'VIDA01', 'FWD', '900', 1);"
             "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd) VALUES"
             " ('2024-06-27', 'CORDILLERA', 'VIDA01', 'SWP', '901', 1);"
             "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd) VALUES"
             " ('2024-06-28', 'CORDILLERA', 'VIDA01', 'CPA', '902', 1)"_s);
    EXPECT_FALSE(Existen_Registros_para_coberturaB1(u"CORDILLERA"_s, kFecha));
    env.exec(u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd) VALUES"
             " ('2024-06-28', 'CORDILLERA', 'VIDA01', 'SWP', '903', 1)"_s);
    EXPECT_TRUE(Existen_Registros_para_coberturaB1(u"CORDILLERA"_s, kFecha));
    EXPECT_TRUE(Existen_Registros_para_coberturaB1(u"OTRA"_s, kFecha));
    EXPECT_FALSE(Existen_Registros_para_coberturaB1(u"CORDILLERA"_s, core::EncodeDate(2024, 6, 29)));
}

}  // namespace
