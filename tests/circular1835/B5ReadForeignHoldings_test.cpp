// The B5 read step over the demo closing of 30 January 2026: the Treasury note of the B1 work table
// becomes a type-2 row and the exchange-traded fund of the B2 work table a type-3 row, every field
// checked against what the rules give for the demo's rows, worked out by hand below; and a dollar
// corrected between two reads.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/support/B5ForeignWorkRows.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using Fin = generator::ReadOutcome::Fin;

namespace {

struct Campo {
    const char* columna;
    QVariant esperado;  // a text, or a number compared to the cent
};

void compara(test::TestEnv& env, const QString& tabla, const QString& nemo,
             const std::vector<Campo>& campos) {
    core::Query q = env.db().query();
    q.prepare(u"SELECT * FROM "_s + tabla +
              u" WHERE FECHA_PROCESO = '2026-01-30' AND NEMOTECNICO = :nemo AND INGRESO = 'N'"_s);
    q.bind(u":nemo"_s, nemo);
    q.exec();
    ASSERT_TRUE(q.next()) << tabla.toStdString() << " " << nemo.toStdString();
    for (const Campo& c : campos) {
        const QString col = QLatin1String(c.columna);
        if (c.esperado.typeId() == QMetaType::Double) {
            EXPECT_NEAR(q.asDouble(col), c.esperado.toDouble(), 0.005) << c.columna;
        } else {
            EXPECT_EQ(q.asString(col).toStdString(), c.esperado.toString().toStdString()) << c.columna;
        }
    }
    EXPECT_FALSE(q.next()) << "one row per holding";
}

// The read step over the work rows of the closing, of VIDA01 or consolidated; no error row.
void lee(test::TestEnv& env, bool consolida = false) {
    generator::ErrorList errores;
    circular1835::b5::B5Inputs b5;
    generator::Inputs form;
    form.consolida = consolida;
    form.cartera = consolida ? u"CONSOLIDA"_s : u"VIDA01"_s;
    form.fechaProceso = core::EncodeDate(2026, 1, 30);
    generator::ReadOptions op;
    op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    const auto out = circular1835::b5::ejecutaLecturaB5(form, b5, errores, op);
    DM_Global_Var().bCierre = false;
    ASSERT_EQ(out.fin, Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    QStringList lista;
    for (const auto& e : errores.rows())
        lista << e.nemotecnico + u" "_s + e.moduloError;
    EXPECT_TRUE(lista.isEmpty()) << lista.join(u'\n').toStdString();
}

// The read step over the closing's foreign work rows, with the extra rows given; no error row.
void leeB5(test::TestEnv& env, const QStringList& extra = {}) {
    test::startDemoUserSession();
    for (const char* sql : test::kB5ForeignWorkRows)
        env.exec(QString::fromUtf8(sql));
    for (const QString& sql : extra)
        env.exec(sql);
    lee(env);
}

TEST(B5ReadForeignHoldings, TheTreasuryNoteAndTheFundBecomeTypesTwoAndThree) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeB5(env));

    // Type 2. The position set's purchase: 500,000 nominal for 455,310,460.5 pesos, the B1 row
    // holding all of it, so the purchase value is that amount rounded to whole pesos.
    // 30/01/2026 to 15/05/2034 is 8 years, 3 months and 15 days: 99.75 months, 100 rounded.
    // Motive NEGOC is valued at market for the company: method and criterion "VR"; VIDA01's group
    // is not "VIDA" and the valuation not "COMPRA": equity effect "SI". Twenty half-yearly
    // coupons of which only the last repays capital: amortisation type "3".
    compara(env, u"YQ_SUP_1835_B5_2"_s, u"UST4.25-34"_s,
            {
                {"EMPRESA", u"CORDILLERA"_s},
                {"CARTERA", u"VIDA01"_s},
                {"FOLIO_INTERNO", u"90301"_s},
                {"TRANSACCION", u"CRF"_s},
                {"ITEM_OMD", 1.0},
                {"INSTRUMENTO", u"BEXT"_s},
                {"TIPO_INSTRUMENTO", u"BE"_s},
                {"PAIS", u"US"_s},
                {"PAIS_EQUIV", u"US"_s},
                {"ESTADO_GARANTE", QString()},
                {"EMISOR", u"USTREASURY"_s},
                {"NOMBRE_EMISOR", u"United States Department of the Treasury"_s},
                {"ISIN_CUSIP", u"US91282CKQ32"_s},
                {"MONEDA", u"USD"_s},
                {"MONEDA_EQUIV", u"US$"_s},
                {"FECHA_EMISION", u"2024-05-15"_s},
                {"FECHA_COMPRA", u"2026-01-12"_s},
                {"FECHA_VENCIMIENTO", u"2034-05-15"_s},
                {"TASA_DE_INTERES", u"4.25"_s},
                {"TIPO_INTERES", u"F"_s},
                {"TASA_COMPRA", 4.29},
                {"VALOR_PTE_UM_CPA", 460943104 / 1000.0},
                {"PROV_VOLUNTARIA", 1235.0},   // 1,234,567 / 1000 to whole pesos
                {"VALOR_FINAL", 461201832.0},  // not divided
                {"PROHIBICION", u"N"_s},
                {"MARGEN_PACTO", QString()},
                {"CLASIF_RIESGO", u"AA+"_s},
                {"ACTIVO_COMPRADO", QString()},
                {"TIPO_FONDO", u"GRAL"_s},
                {"DESCRIPCION_FONDO", u"NO APLICA"_s},
                {"NOMBRE_CARTERA", u"NO APLICA"_s},
                {"VALOR_NOMINAL", 500000.0},
                {"TIPO_NOMINALES", u"F"_s},
                {"TRATAMIENTO", u"CC"_s},  // a series without a treatment code
                {"TASA_EMISION", 4.25},
                {"TASA_BASE", u"TIR"_s},
                {"VALOR_COMPRA", 455310461.0},
                {"TASA_MERCADO", 4.31},
                {"VALOR_DE_MERCADO", 461201832 / 1000.0},
                {"ACTIVO_MARGEN", u"N"_s},
                {"UNIDADES_MARGEN", 0.0},
                {"RELACIONADO", u"NR"_s},
                {"CLASIFICACION_INVERSION", u"M"_s},
                {"TSA", u"NO"_s},
                {"METOD_CLASIF_VALORIZ_EEFF", u"VR"_s},
                {"MODELO_VALORACION", u"NO"_s},
                {"MODELO_PROPIO_DETERIORO", u"NO"_s},
                {"CRITERIO_VALORIZACION", u"VR"_s},
                {"COBERTURA", u"N"_s},
                {"CUSTODIADO", u"S"_s},
                {"NOMBRE_CUSTODIO", u"Pershing LLC"_s},
                {"CLASIF_RIESGO_PAIS", QString()},
                {"REGULADOR", QString()},
                {"PAIS_MATRIZ", u"US"_s},
                {"PLAZO_AL_VCTO", 100.0},
                {"DURACION", 7.12},  // none in B1: the market valuation's
                {"TIPO_AMORTIZACION", u"3"_s},
                {"INCREMENTO_RIESGO", u"N"_s},
                {"EFECTO_PATRIMONIO", u"SI"_s},
            });

    // Type 3. An exchange-traded fund: fund type "AC", unit value the B2 market price, presence
    // from its classification and its exchange from the purchase; no closing price, so no price
    // on the exchange. The issuer name is the trade name, then the description's words that
    // differ from it at their position.
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s,
            {
                {"EMPRESA", u"CORDILLERA"_s},
                {"CARTERA", u"VIDA01"_s},
                {"TIPO_INSTRUMENTO", u"ETF"_s},
                {"PAIS", u"US"_s},
                {"PAIS_EQUIV", u"US"_s},
                {"BOLSA", u"NASDAQ"_s},
                {"EMISOR", u"VANGUARDGR"_s},
                // As the work table keeps texts: without their trailing blanks.
                {"NOMBRE_EMISOR", u"Vanguard Group"_s + QString(15, u' ') + u"-Total Stock Market ETF"_s},
                {"ISIN_CUSIP", u"US9229087690"_s},
                {"MONEDA", u"USD"_s},
                {"MONEDA_EQUIV", u"US$"_s},
                {"UNIDADES", 1200.0},
                {"PRESENCIA_BURSATIL", u"CPRE"_s},
                {"VALOR_BURSATIL_UNI", 0.0},
                {"VALOR_LIBRO", 0.0},
                {"VALOR_BURSATIL", 0.0},
                {"COSTO_HISTORICO", 0.0},  // only shares carry their cost
                {"VALOR_CUOTA", 254710.0},
                {"VALOR_MERCADO", 305652.0},
                {"VALOR_FINAL", 305652.0},
                {"PROHIBICION", u"N"_s},
                {"ACTIVO_MARGEN", u"N"_s},
                {"TIPO_FONDO", u"AC"_s},
                {"DESCRIPCION_FONDO", u"NO APLICA"_s},
                {"NOMBRE_CARTERA", u"NO APLICA"_s},
                {"RUT_TXT", u"0"_s},
                {"RUN_TXT", u"0"_s},
                {"SERIE", u"UNICA"_s},
                {"CLASIFICACION_RIESGO", u"AA"_s},
                {"UNIDADES_MARGEN", 0.0},
                {"RELACIONADO", u"NR"_s},
                {"CLASIFICACION_INVERSION", u"M"_s},  // no motive on the purchase
                {"TSA", u"NO"_s},
                {"METOD_CLASIF_VALORIZ_EEFF", u"VR"_s},
                {"MODELO_VALORACION", u"NO"_s},
                {"MODELO_PROPIO_DETERIORO", u"NO"_s},
                {"FILIAL_COLIGADA", u"NA"_s},
                {"CRITERIO_VALORIZACION", u"VR"_s},
                {"COBERTURA", u"N"_s},
                {"CUSTODIADO", u"S"_s},
                {"NOMBRE_CUSTODIO", u"Pershing LLC"_s},
                {"CLASIF_RIESGO_PAIS", QString()},
                {"REGULADOR", QString()},
                {"ACTIVO_RESPALDA_FONDO", u"NA"_s},
                {"PAIS_MATRIZ", u"US"_s},
                {"RUT_FONDO_P", 0.0},
                {"DV_RUT_FONDO_P", QString()},
                {"NOMBRE_FONDO_P", QString()},
                {"SEGMENTO_FONDO", QString()},
                {"TIPO_INMOBILIARIO", u"NA"_s},
                {"SUBYACENTE", QString()},
                {"CUOTAS_SUSCRITAS", 0.0},
                {"PORCENTAJE_PARTICIPACION", 0.0},
                {"EFECTO_PATRIMONIO", u"SI"_s},
                {"SIMULTANEA", u"NVS"_s},
            });
}

// The fund's presence is its node's description in the classification tree, matched as the
// database matches the nodes: here a node stored as text in both tables.
TEST(B5ReadForeignHoldings, APresenceNodeStoredAsTextStillNamesThePresence) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeB5(
        env,
        {u"UPDATE YQ_SYS_EST_CLA SET Nodo = 'N9031' WHERE Codigo_Objeto = 'PRESBURSA' AND Nodo = 9031"_s,
         u"UPDATE YQ_SYS_CLASIF_OBJ SET Nodo = 'N9031' WHERE Codigo_Clasif = 'PRESBURSA' AND Nodo = 9031"_s}));
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s, {{"PRESENCIA_BURSATIL", u"CPRE"_s}});
}

// The note's market valuation split over two portfolios: the holding reads both rows' nominal of
// its motive, 500,000 + 250,000.
TEST(B5ReadForeignHoldings, ANoteValuedInTwoPortfoliosReadsTheirNominalTogether) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeB5(
        env,
        {u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
         " Nemotecnico, Valor_Nominal, Motivo_Inv, Duration) SELECT Fecha_Cierre, Empresa, 'VIDA02',"
         " Transaccion, Folio_Interno, Item_Omd, Nemotecnico, 250000, Motivo_Inv, Duration"
         " FROM YQ_RES_MERCADO WHERE Folio_Interno = '90301' AND Fecha_Cierre = '2026-01-30'"_s}));
    compara(env, u"YQ_SUP_1835_B5_2"_s, u"UST4.25-34"_s,
            {{"VALOR_NOMINAL", 750000.0}, {"DURACION", 7.12}, {"METOD_CLASIF_VALORIZ_EEFF", u"VR"_s}});
}

// A dollar corrected between two reads of the session counts in the second, though an earlier
// valuation left the conversions reading through their value cache. The fund's closing price of
// US$ 200 is 184,810 pesos at 924.05: 1,200 units are 221,772 thousands; at 1,848.10, twice that.
TEST(B5ReadForeignHoldings, AReadTakesTheDollarAsCorrectedSinceTheLastRead) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    ASSERT_NO_FATAL_FAILURE(
        leeB5(env, {u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio, Moneda)"
                    " VALUES ('VTI', 'CIERRE', '2026-01-30', 200, 'USD')"_s}));
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s,
            {{"VALOR_BURSATIL_UNI", 200.0}, {"VALOR_BURSATIL", 221772.0}});
    env.exec(
        u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 1848.10 WHERE Cod_Moneda = 'USD'"
        " AND Moneda_Paridad = 'CLP' AND Fecha_Paridad = '2026-01-30'"_s);
    env.ui().answerQuestion(true);  // the rows of the first read are replaced
    ASSERT_NO_FATAL_FAILURE(lee(env));
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s, {{"VALOR_BURSATIL", 443544.0}});
}

// One consolidated run over the fund held in VIDA01 and, as a copy, in PATRIM01; the extra rows
// given go in before it. No error row.
void leeVtiEnDosCarteras(test::TestEnv& env, const QStringList& extra) {
    test::startDemoUserSession();
    for (const char* sql : test::kB5ForeignWorkRows)
        env.exec(QString::fromUtf8(sql));
    for (const char* tabla : {"YQ_SUP_1835_B2", "YQ_RES_VALORIZA_RV"}) {
        const QString t = QLatin1String(tabla);
        env.exec(u"CREATE TEMP TABLE copia AS SELECT * FROM "_s + t + u" WHERE Nemotecnico = 'VTI'"_s);
        env.exec(u"UPDATE copia SET Cartera = 'PATRIM01'"_s);
        env.exec(u"INSERT INTO "_s + t + u" SELECT * FROM copia"_s);
        env.exec(u"DROP TABLE copia"_s);
    }
    for (const QString& sql : extra)
        env.exec(sql);
    for (const char* cartera : {"VIDA01", "PATRIM01"})
        env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', '%2')"_s
                     .arg(session::RunId())
                     .arg(QLatin1String(cartera)));
    lee(env, true);
}

// The columns of the fund's type-3 rows, "portfolio=value" in portfolio order.
QString porCartera(test::TestEnv& env, const QString& columna) {
    QStringList valores;
    core::Query q = env.db().query();
    q.exec(u"SELECT CARTERA || '=' || "_s + columna +
           u" FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2026-01-30' AND NEMOTECNICO = 'VTI'"
           " AND INGRESO = 'N' ORDER BY CARTERA"_s);
    while (q.next())
        valores << q.asString(0);
    return valores.join(u' ');
}

// The valuation model is the portfolio's parameter, else its company's: the life portfolio has a
// model of its own, the free-equity one falls back to the company's.
TEST(B5ReadForeignHoldings, EachPortfolioValuesItsSharesByItsOwnModel) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeVtiEnDosCarteras(
        env,
        {u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('VIDA01', 'MODELO-RV', 'MP'),"
         " ('CORDILLERA', 'MODELO-RV', 'MI')"_s}));
    EXPECT_EQ(porCartera(env, u"MODELO_VALORACION"_s).toStdString(), "PATRIM01=MI VIDA01=MP");
}

// A ticker whose master has a later row (another issuer, same country and currency) and that two
// portfolios hold: both holdings take the issuer of its first row, the one of 2001.
TEST(B5ReadForeignHoldings, ATickerOfSeveralMasterRowsTakesItsFirstInEveryPortfolio) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeVtiEnDosCarteras(
        env, {u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad,"
              " Codigo_Instrumento, Serie, Sector, Pais, Moneda, Descripcion) VALUES ('VTI', '2020-01-01',"
              " 'USTREASURY', 'ETFE', 'UNICA', 'FONDOS', 'US', 'USD', 'Otra descripcion')"_s}));
    EXPECT_EQ(porCartera(env, u"EMISOR"_s).toStdString(), "PATRIM01=VANGUARDGR VIDA01=VANGUARDGR");
    const QString nombre = u"Vanguard Group"_s + QString(15, u' ') + u"-Total Stock Market ETF"_s;
    EXPECT_EQ(porCartera(env, u"NOMBRE_EMISOR"_s).toStdString(),
              u"PATRIM01=%1 VIDA01=%1"_s.arg(nombre).toStdString());
}

// Another company's purchase of the fund, later than the demo's, gives the holding no exchange of
// its own: it keeps its company's NASDAQ.
TEST(B5ReadForeignHoldings, TheExchangeIsThatOfTheHoldingCompanysOwnPurchase) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    ASSERT_NO_FATAL_FAILURE(leeB5(
        env, {u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
              " Moneda_Operacion, Codigo_Bolsa) VALUES ('MEXVIDA', 'CRV', '91001', '2026-01-20', 'VIDA01',"
              " 'USD', 'NYSE')"_s,
              u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
              " Nemotecnico, Valor_Nominal) VALUES ('MEXVIDA', 'CRV', '91001', 1, 'VIDA01', 'VTI', 100)"_s}));
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s, {{"BOLSA", u"NASDAQ"_s}});
}

// Two funds read one after the other, VTI then a copy VTJ of another issuer, description and
// portfolio name: the second takes nothing of the first that its own keys do not give. The
// parent's country of Vanguard is Ireland by equivalence; the Treasury has none and keeps the
// ticker's country. VTJ's name: "US Treasury" padded to 29, then the word of "US Treasury Bills"
// that the trade name lacks.
TEST(B5ReadForeignHoldings, EachFundTakesOnlyWhatItsOwnKeysGive) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QStringList copia;
    for (const auto& [tabla, columna, cambios] :
         {std::tuple{"YQ_SUP_1835_B2", "Nemotecnico", ", NOMBRE_CARTERA = 'OTRA CARTERA'"},
          {"YQ_RES_VALORIZA_RV", "Nemotecnico", ""},
          {"YQ_FIN_NEM_RVARI", "Codigo_Nemotecnico",
           ", Codigo_Identidad = 'USTREASURY', Descripcion = 'US Treasury Bills'"},
          {"YQ_SYS_CLASIF_OBJ", "Elemento", ""}}) {
        const QString t = QLatin1String(tabla), c = QLatin1String(columna);
        copia << u"CREATE TEMP TABLE copia AS SELECT * FROM "_s + t + u" WHERE "_s + c + u" = 'VTI'"_s
              << u"UPDATE copia SET "_s + c + u" = 'VTJ'"_s + QLatin1String(cambios)
              << u"INSERT INTO "_s + t + u" SELECT * FROM copia"_s << u"DROP TABLE copia"_s;
    }
    copia << u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
             " Codigo_Equiv) VALUES ('PAISMATRIZ', 'PAISES', 'VANGUARDGR', '2000-01-01', 'IE')"_s;
    ASSERT_NO_FATAL_FAILURE(leeB5(env, copia));
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTI"_s,
            {{"EMISOR", u"VANGUARDGR"_s},
             {"NOMBRE_EMISOR", u"Vanguard Group"_s + QString(15, u' ') + u"-Total Stock Market ETF"_s},
             {"PAIS_MATRIZ", u"IE"_s},
             {"NOMBRE_CARTERA", u"NO APLICA"_s}});
    compara(env, u"YQ_SUP_1835_B5_3"_s, u"VTJ"_s,
            {{"EMISOR", u"USTREASURY"_s},
             {"NOMBRE_EMISOR", u"US Treasury"_s + QString(18, u' ') + u"-Bills"_s},
             {"PAIS_MATRIZ", u"US"_s},
             {"NOMBRE_CARTERA", u"OTRA CARTERA"_s}});
}

// A re-allocation of the note's purchase, as the run's position set takes it: the nominal moved
// out of item 1 into item 2 by the date leaves item 1 what is left (all of it moved: no row); an
// item 2 the re-allocation creates after the date is not held yet, though B1 lists it.
TEST(B5ReadForeignHoldings, AReAllocatedNoteIsReadAsThePositionSetHoldsIt) {
    const auto item2 = [](int nominal) {
        return u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
               " Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision,"
               " Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, "
               "Valor_Invertido_MC,"
               " Valor_Invertido_UM, Custodia_Dest, Tasa_Financiera) SELECT Empresa, Transaccion, "
               "Folio_Interno, 2,"
               " 'VIDA02', Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, "
               "Fecha_Emision,"
               " Fecha_Vencimiento, %1, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC,"
               " Valor_Invertido_UM, Custodia_Dest, Tasa_Financiera FROM YQ_TRA_OMD_DET_RF"
               " WHERE Folio_Interno = '90301'"_s.arg(nominal);
    };
    const auto traza = [](const char* fecha) {
        return u"INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd,"
               " Item_Movimiento, Fecha_Movimiento, Empresa) VALUES ('CORDILLERA', 'CRF', '90301', 2, 1, "
               "'%1',"
               " 'CORDILLERA')"_s.arg(QLatin1String(fecha));
    };
    // B1's and the valuation's rows of item 2: the note's, under the item.
    const QStringList b1Item2 = {
        u"CREATE TEMP TABLE b1 AS SELECT * FROM YQ_SUP_1835_B1 WHERE Folio_interno = '90301'"_s,
        u"UPDATE b1 SET Item_OMD = 2"_s, u"INSERT INTO YQ_SUP_1835_B1 SELECT * FROM b1"_s,
        u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Nemotecnico, Valor_Nominal, Motivo_Inv, Duration) SELECT Fecha_Cierre, Empresa, Cartera, "
        "Transaccion,"
        " Folio_Interno, 2, Nemotecnico, Valor_Nominal, Motivo_Inv, Duration FROM YQ_RES_MERCADO"
        " WHERE Folio_Interno = '90301' AND Fecha_Cierre = '2026-01-30'"_s};
    struct Caso {
        const char* nombre;
        QStringList extra;
        QString items;  // the type-2 rows' items, each with its purchase value and currency
    };
    // An item read from the copy takes the copy's amounts together: item 1 keeps 400,000 of its
    // 500,000 and 0.8 of its 455,310,460.5 pesos, so B1's 500,000 are worth 455,310,460.5 as before,
    // 455,310,461 whole. Item 2 holds 100,000 bought for the same pesos (its row copied from item
    // 1's): B1's 500,000 are five times those, 2,276,552,302.5, 2,276,552,303 whole.
    const std::vector<Caso> casos = {
        {"a fifth moved out", QStringList{item2(100000), traza("2026-01-20")} + b1Item2,
         u"1 455310461 USD,2 2276552303 USD"_s},
        {"all moved out", {item2(500000), traza("2026-01-20")}, QString()},
        {"created after the date", QStringList{item2(100000), traza("2026-02-15")} + b1Item2,
         u"1 455310461 USD"_s},
    };
    for (const Caso& k : casos) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        for (const char* sql : test::kB5ForeignWorkRows)
            env.exec(QString::fromUtf8(sql));
        for (const QString& sql : k.extra)
            env.exec(sql);
        ASSERT_NO_FATAL_FAILURE(lee(env)) << k.nombre;
        QStringList items;
        core::Query q = env.db().query();
        q.exec(
            u"SELECT ITEM_OMD, VALOR_COMPRA, MONEDA FROM YQ_SUP_1835_B5_2 WHERE FECHA_PROCESO = '2026-01-30'"
            " AND INGRESO = 'N' AND NEMOTECNICO = 'UST4.25-34' ORDER BY ITEM_OMD"_s);
        while (q.next())
            items << QString::number(q.asDouble(0)) + u' ' +
                         QString::number(q.asDouble(1), 'f', 2).remove(u".00"_s) + u' ' + q.asString(2);
        EXPECT_EQ(items.join(u',').toStdString(), k.items.toStdString()) << k.nombre;
    }
}

}  // namespace

// The progress total is every row the three passes read, and a cancel on the fund's row (the
// shares pass) keeps nothing of the run.
TEST(B5ReadForeignHoldings, TheProgressCountsEveryPassAndACancelKeepsNothing) {
    struct Cancela : core::NullProgress {
        int en = 0;            // the row read when the user cancels; 0: never
        int* total = nullptr;  // the total the run announced
        void start(const QString& text, int recordTotal) override {
            NullProgress::start(text, recordTotal);
            *total = recordTotal;
        }
        void setRecord(int done) override {
            NullProgress::setRecord(done);
            if (done == en)
                cancel();
        }
    };
    for (int en : {0, 2}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        for (const char* sql : test::kB5ForeignWorkRows)
            env.exec(QString::fromUtf8(sql));
        generator::ErrorList errores;
        circular1835::b5::B5Inputs b5;
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2026, 1, 30);
        int total = -1;
        generator::ReadOptions op;
        op.abreProgreso = [&](bool) {
            auto p = std::make_unique<Cancela>();
            p->en = en;
            p->total = &total;
            return p;
        };
        const auto out = circular1835::b5::ejecutaLecturaB5(form, b5, errores, op);
        DM_Global_Var().bCierre = false;
        const int filas = env.db()
                              .scalar(
                                  u"SELECT (SELECT COUNT(*) FROM YQ_SUP_1835_B5_2 WHERE FECHA_PROCESO ="
                                  " '2026-01-30' AND INGRESO = 'N') + (SELECT COUNT(*) FROM"
                                  " YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2026-01-30' AND INGRESO = 'N')"_s)
                              .toInt();
        if (en == 0) {
            ASSERT_EQ(out.fin, Fin::Terminado);
            EXPECT_EQ(filas, 2);
            EXPECT_EQ(out.leidos, total);  // the note, the fund and any foreign roll
            EXPECT_GE(total, 2);
        } else {
            EXPECT_EQ(out.fin, Fin::Cancelado);
            EXPECT_EQ(filas, 0);
        }
    }
}

// A fund whose units are no number: the run fails on its row, after the note before it was derived
// (the first of the rows counted), and keeps nothing.
TEST(B5ReadForeignHoldings, AShareRowThatCannotBeReadFailsTheRunOnItsRow) {
    struct Avance : core::NullProgress {
        int* total = nullptr;
        int* leido = nullptr;
        void start(const QString& text, int recordTotal) override {
            NullProgress::start(text, recordTotal);
            *total = recordTotal;
        }
        void setRecord(int done) override {
            NullProgress::setRecord(done);
            *leido = done;
        }
    };
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    for (const char* sql : test::kB5ForeignWorkRows)
        env.exec(QString::fromUtf8(sql));
    env.exec(
        u"UPDATE YQ_SUP_1835_B2 SET Unidades = 'mil' WHERE Nemotecnico = 'VTI' AND Fecha_Proceso = '2026-01-30'"_s);
    generator::ErrorList errores;
    circular1835::b5::B5Inputs b5;
    generator::Inputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = core::EncodeDate(2026, 1, 30);
    int total = -1, leido = -1;
    generator::ReadOptions op;
    op.abreProgreso = [&](bool) {
        auto p = std::make_unique<Avance>();
        p->total = &total;
        p->leido = &leido;
        return p;
    };
    const auto out = circular1835::b5::ejecutaLecturaB5(form, b5, errores, op);
    DM_Global_Var().bCierre = false;
    EXPECT_EQ(out.fin, Fin::Fallido);
    EXPECT_TRUE(env.ui().contains(u"mil"_s)) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(leido, 1);
    EXPECT_GE(total, 2);
    EXPECT_EQ(env.db()
                  .scalar(u"SELECT (SELECT COUNT(*) FROM YQ_SUP_1835_B5_2 WHERE FECHA_PROCESO = '2026-01-30')"
                          " + (SELECT COUNT(*) FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2026-01-30')"_s)
                  .toInt(),
              0);
}

// Fund units listed in file B1 under the fund's ticker, beside its B2 holding of 1,200 units: the
// foreign ones (10 + 20) make one row, though one's fund name carries trailing blanks; the national
// ones (5 + 7) one more, the latest share abroad up to the date being 75 and their tax ids differing
// only by trailing blanks.
TEST(B5ReadForeignHoldings, FundUnitsOfFileB1GroupByFundAndNationalOnesCountWhenMostlyAbroad) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QStringList extra = {
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES"
        " ('VTI', 'PART-EXT', '2026-01-15', 75), ('VTI', 'PART-EXT', '2026-02-10', 40)"_s,
        u"CREATE TEMP TABLE fondo AS SELECT * FROM YQ_SUP_1835_B1 WHERE Folio_interno = '90301'"_s,
        u"UPDATE fondo SET Nemotecnico = 'VTI', Instrumento = 'ETFE', Instrumento_Equiv = 'ETF',"
        " EMISOR = 'VANGUARDGR', Moneda_Equiv = 'USD'"_s};
    for (const auto& [folio, pais, nominal, sufijo] : {std::tuple{"F1", "US", 10, ""},
                                                       {"F2", "US", 20, "  "},
                                                       {"F3", "CL", 5, ""},
                                                       {"F4", "CL", 7, " "}}) {
        extra << u"UPDATE fondo SET Folio_interno = '%1', Pais_Emisor = '%2', Valor_Nominal = %3,"
                 " Valor_Final_MC = %3 * 1000, Descripcion_Fondo = 'NO APLICA%4', Rut_txt = '96512345%4',"
                 " Dv_txt = '7'"_s.arg(QLatin1String(folio), QLatin1String(pais))
                     .arg(nominal)
                     .arg(QLatin1String(sufijo))
              << u"INSERT INTO YQ_SUP_1835_B1 SELECT * FROM fondo"_s;
    }
    ASSERT_NO_FATAL_FAILURE(leeB5(env, extra));
    core::Query q = env.db().query();
    q.exec(
        u"SELECT UNIDADES, VALOR_FINAL FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2026-01-30'"
        " AND NEMOTECNICO = 'VTI' AND INGRESO = 'N' ORDER BY UNIDADES"_s);
    QStringList filas;
    while (q.next())
        filas << u"%1/%2"_s.arg(q.asDouble(0)).arg(q.asDouble(1));
    EXPECT_EQ(filas.join(u' ').toStdString(), "12/12000 30/30000 1200/305652");
}

// The type-2 rows are written some at a time: a row the database refuses fails the run under the
// holding whose row it is, not under the one derived last. Forty copies of the note (series S90301
// to S90340), three without a market row (each an error row, nothing inserted): the 5th insert is
// S90305's, written only once S90334 is derived; the 33rd is S90335's, written after the last.
TEST(B5ReadForeignHoldings, ARowTheDatabaseRefusesIsListedUnderItsOwnHolding) {
    const QStringList sinMercado = {u"S90310"_s, u"S90320"_s, u"S90338"_s};
    for (const auto& [insercion, serie] : {std::pair{5, "S90305"}, std::pair{33, "S90335"}}) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        for (const char* sql : test::kB5ForeignWorkRows)
            env.exec(QString::fromUtf8(sql));
        // Each of the note's rows that 'donde' picks, copied for every series.
        const auto copias = [&env](const QString& tabla, const QString& donde, const QString& cambios) {
            env.exec(u"CREATE TEMP TABLE copia AS SELECT * FROM "_s + tabla + u" WHERE "_s + donde +
                     u"; DELETE FROM "_s + tabla + u" WHERE "_s + donde);
            for (int i = 1; i <= 40; ++i) {
                const QString folio = QString::number(90300 + i);
                env.exec(u"UPDATE copia SET "_s + cambios.arg(folio) + u"; INSERT INTO "_s + tabla +
                         u" SELECT * FROM copia"_s);
            }
            env.exec(u"DROP TABLE copia"_s);
        };
        const QString compra = u"Transaccion = 'CRF' AND Folio_Interno = '90301'"_s;
        copias(u"YQ_SUP_1835_B1"_s, compra, u"Folio_Interno = '%1', SERIE = 'S%1'"_s);
        for (const QString& tabla : {u"YQ_TRA_OMD"_s, u"YQ_TRA_OMD_DET_RF"_s, u"YQ_RES_MERCADO"_s})
            copias(tabla, compra, u"Folio_Interno = '%1'"_s);
        for (const QString& tabla : {u"YQ_FIN_DESCRIPTOR"_s, u"YQ_FIN_DESARR"_s})
            copias(tabla, u"Codigo_Emisor = 'USTREASURY' AND Serie = '4.25-34'"_s, u"Serie = 'S%1'"_s);
        for (const QString& s : sinMercado)
            env.exec(u"DELETE FROM YQ_RES_MERCADO WHERE Transaccion = 'CRF' AND Folio_Interno = '%1'"_s.arg(s.mid(1)));
        test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B5_2"_s, insercion));

        generator::ErrorList errores;
        circular1835::b5::B5Inputs b5;
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2026, 1, 30);
        generator::ReadOptions op;
        op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        const auto out = circular1835::b5::ejecutaLecturaB5(form, b5, errores, op);
        DM_Global_Var().bCierre = false;
        EXPECT_EQ(out.fin, Fin::Fallido) << insercion;

        // Newest first: the failure, then the holdings without a market row derived before it, in
        // the order they were listed.
        QStringList lista;
        for (const auto& e : errores.rows())
            lista << e.serie + u" | "_s + e.modulo;
        ASSERT_FALSE(lista.isEmpty()) << insercion;
        EXPECT_EQ(lista.first().toStdString(), serie + std::string(" | BASE DE DATOS : "))
            << lista.join(u'\n').toStdString();
        EXPECT_TRUE(errores.rows().front().error.contains(test::kInjectedFault)) << insercion;
        QStringList sinRegistro;
        for (const QString& s : sinMercado) {
            if (insercion == 33 || s != u"S90338"_s)
                sinRegistro.prepend(s + u" | Datos Valor Mercado : "_s);
        }
        EXPECT_EQ(lista.mid(1).join(u'\n').toStdString(), sinRegistro.join(u'\n').toStdString()) << insercion;
    }
}
