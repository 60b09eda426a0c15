// The B8 read step on work rows of files B1 to B7 seeded by hand: the blocks of each code added up
// with the split by accounting class and into subsidiaries and associates, the representative split,
// the rows it keeps, an empty selection, a consolidated run and a database failure half way.
#include <gtest/gtest.h>

#include <QMap>

#include "circular1835/b8_b11/B8ReadStep.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using generator::ReadOutcome;

// The amounts of a B8 row in the work table's order, after the code.
struct B8Row {
    double final_ = 0, rtpr = 0, noRtpr = 0, ca = 0, vr = 0, ee = 0, cui = 0, otr = 0, filial = 0,
           coligada = 0;
    bool operator==(const B8Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const B8Row& r) {
    return os << "{" << r.final_ << ", " << r.rtpr << ", " << r.noRtpr << ", " << r.ca << ", " << r.vr << ", "
              << r.ee << ", " << r.cui << ", " << r.otr << ", " << r.filial << ", " << r.coligada << "}";
}

// Code (and origin when not "N") -> amounts, of one company and portfolio at 28/06/2024.
QMap<QString, B8Row> b8Rows(test::TestEnv& env, const QString& empresa, const QString& cartera) {
    core::Query q = env.db().query();
    q.prepare(
        u"SELECT TIPO_INVERSION, INGRESO_MANUAL, VALOR_FINAL, VALOR_RTPR, VALOR_NO_RTPR, "
        u"VALOR_COSTO_AMORTIZADO,"
        " VALOR_RAZONABLE, VALOR_EEFF, VALOR_CUI, VALOR_OTRCLA, VALOR_FILIAL, VALOR_COLIGADA FROM "
        "YQ_SUP_1835_B8"
        " WHERE EMPRESA = :e AND CARTERA = :c AND FECHA_PROCESO = '2024-06-28'"_s);
    q.bind(u":e"_s, empresa);
    q.bind(u":c"_s, cartera);
    q.exec();
    QMap<QString, B8Row> rows;
    while (q.next()) {
        QString key = q.asString(0).trimmed();
        if (q.asString(1) != u"N"_s)
            key += u"/"_s + (q.isNull(1) ? u"null"_s : q.asString(1));
        rows.insert(key, {q.asDouble(2), q.asDouble(3), q.asDouble(4), q.asDouble(5), q.asDouble(6),
                          q.asDouble(7), q.asDouble(8), q.asDouble(9), q.asDouble(10), q.asDouble(11)});
    }
    return rows;
}

struct ReadRun {
    ReadOutcome outcome;
    generator::ErrorList errores{60};
};

ReadRun read(const QString& cartera, bool consolida = false) {
    generator::Inputs in;
    in.cartera = cartera;
    in.consolida = consolida;
    in.fechaProceso = core::EncodeDate(2024, 6, 28);
    in.directorioDestino = u"/tmp/b8"_s;
    generator::ReadOptions options;
    options.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    ReadRun run;
    run.outcome = circular1835::ejecutaLecturaB8(in, run.errores, options);
    return run;
}

const char* const kDay = "'2024-06-28'";

QString b1(const QString& n, const char* equiv, const char* pais, const char* clase, double valor) {
    static int folio = 0;
    return u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, "
           u"Item_OMD,"
           " Nemotecnico, Instrumento_Equiv, PAIS_EMISOR, METOD_CLASIF_VALORIZ_EEFF, Valor_Final_MC)"
           " VALUES ('CORDILLERA', 'P1', %1, 'CPA', '%2', 1, '%3', '%4', '%5', '%6', %7);"_s
               .arg(QLatin1String(kDay))
               .arg(++folio)
               .arg(n, QLatin1String(equiv), QLatin1String(pais), QLatin1String(clase))
               .arg(valor);
}
QString b2(const char* nemo, const char* equiv, const char* pais, const char* relacion, const char* clase,
           double valor) {
    return u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Nemotecnico, Instrumento_Equiv, "
           u"PAIS,"
           " FILIAL_COLIGADA, METOD_CLASIF_VALORIZ_EEFF, Valor_Final) VALUES ('CORDILLERA', 'P1', %1, '%2', "
           "'%3', '%4',"
           " '%5', '%6', %7);"_s
               .arg(QLatin1String(kDay), QLatin1String(nemo), QLatin1String(equiv), QLatin1String(pais),
                    QLatin1String(relacion), QLatin1String(clase))
               .arg(valor);
}
QString b6(const char* cartera, const char* tipo, const char* clase, double valor) {
    return u"INSERT INTO YQ_SUP_1835_B6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, "
           u"METOD_CLASIF_VALORIZ_EEFF,"
           " VALOR_FINAL) VALUES ('CORDILLERA', '%1', %2, '%3', '%4', %5);"_s
               .arg(QLatin1String(cartera), QLatin1String(kDay), QLatin1String(tipo), QLatin1String(clase))
               .arg(valor);
}
QString b4(const char* cartera, const char* rol, const char* uso, double porcentaje, double valor) {
    return u"INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Uso, Porcen_Uso_Propio, "
           u"Valor_Final)"
           " VALUES ('CORDILLERA', '%1', %2, '%3', '%4', %5, %6);"_s
               .arg(QLatin1String(cartera), QLatin1String(kDay), QLatin1String(rol), QLatin1String(uso))
               .arg(porcentaje)
               .arg(valor);
}

// Every kind of block, each amount chosen so that a block counted twice or missed shows.
void seedSources(test::TestEnv& env) {
    env.exec(
        // B1: an equivalence in force, one ended the day before, mortgage bonds, a CFM and a ticker
        // classified among other investments.
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BE', '2000-01-01', NULL, 'C10');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('TIPINV1835', 'INSTRUM', 'BB', '2000-01-01', '2024-06-27', 'B20');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMOTECNIC', "
        "'BOTRO', 'CLA-OTRINV', 1);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'P1', "
        "'CLAFON-132', 1);"
        // Fund prices abroad: FPX's latest is 61, FPY's latest 60 after an older 70.
        "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('FPX', "
        "'PART-EXT', '2024-06-01', 61);"
        "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('FPY', "
        "'PART-EXT', '2024-05-01', 70);"
        "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('FPY', 'PART-EXT', '2024-06-01', 60);"_s +
        b1(u"BE1"_s, "BE", "CL", "CA", 1000) + b1(u"BE2"_s, "BE", "CL", "VR", 250) +
        b1(u"BOTRO"_s, "BE", "CL", "CA", 7) + b1(u"BEX"_s, "BE", "US", "CA", 9) +
        b1(u"BB1"_s, "BB", "CL", "CA", 11) + b1(u"MHB1"_s, "MHB", "CL", "VR", 100) +
        b1(u"CFM1"_s, "CFM", "CL", "CA", 13) +
        // B2: funds (F11), shares (G10), affiliates (X41, X42), unregistered shares (Z20).
        b2("FPX", "CFI", "CL", "NA", "VR", 17) + b2("FPY", "CFI", "CL", "NA", "VR", 700) +
        b2("FPZ", "CFIP", "CL", "FI", "VR", 30) + b2("ACX", "ACC", "CL", "FI", "CA", 40) +
        b2("ACR", "ACCR", "US", "FI", "CA", 50) + b2("ACY", "ACC", "CL", "NA", "EE", 60) +
        b2("ACZ", "ACC", "CL", "CO", "VR", 70) + b2("ACQ", "ACCR", "CL", "NA", "CUI", 80) +
        // B3, B5, B6, B7.
        u"INSERT INTO YQ_SUP_1835_B3 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
        u"VALOR_FINAL)"
        " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'VR', 90);"
        "INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO, "
        "FILIAL_COLIGADA,"
        " METOD_CLASIF_VALORIZ_EEFF, VALOR_FINAL) VALUES ('CORDILLERA', 'P1', '2024-06-28', 'ACE', 'AAPL', "
        "'FI', 'CA', 20);"
        "INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO, "
        "FILIAL_COLIGADA,"
        " METOD_CLASIF_VALORIZ_EEFF, VALOR_FINAL) VALUES ('CORDILLERA', 'P1', '2024-06-28', 'ETFA', 'SPY', "
        "'NA', 'VR', 110);"
        "INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, EMISOR, NEMOTECNICO, "
        "METOD_CLASIF_VALORIZ_EEFF,"
        " VALOR_FINAL) VALUES ('CORDILLERA', 'P1', '2024-06-28', 'UST', 'UST1', 'CA', 120);"
        "INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, EMISOR, NEMOTECNICO, "
        "METOD_CLASIF_VALORIZ_EEFF,"
        " VALOR_FINAL) VALUES ('CORDILLERA', 'P1', '2024-06-28', 'NADIE', 'NN1', 'CA', 19);"
        "INSERT INTO YQ_FIN_EMISOR_TIPO (Codigo_Identidad, Tipo_Emisor, Fecha_Desde) VALUES ('UST', '1', "
        "'2000-01-01');"
        "INSERT INTO YQ_SUP_1835_B5_5 (EMPRESA, CARTERA, FECHA_PROCESO, VALOR_FINAL) VALUES ('CORDILLERA', "
        "'P1', '2024-06-28', 5);"
        "INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
        "VALOR_RAZONABLE)"
        " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'VR', 500);"
        "INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
        "EFECTOS_RESULTADOS)"
        " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'VR', 500);"
        "INSERT INTO YQ_SUP_1835_B7_6 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
        "VALORIZACION_FECHA_CIERRE)"
        " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'CA', 300);"_s +
        b6("P1", "PSFI", "VR", 10) + b6("P1", "CJ", "EE", 100) + b6("P1", "PSCO", "CA", 15) +
        // B4: a mixed-use property, a leased one in the unit-linked portfolio and one elsewhere.
        b4("P1", "R1", "M", 30, 1001) + b4("P1", "R2", "L", 0, 200) + b4("P2", "R3", "L", 0, 200));
}

TEST(B8ReadStep, AddsTheBlocksOfEachCodeWithItsSplitsAndRepresentativeParts) {
    test::TestEnv env;
    test::startDemoUserSession();
    seedSources(env);
    const ReadRun run = read(u"P1"_s);
    ASSERT_EQ(run.outcome.fin, ReadOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(run.errores.empty());
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);

    // Each row worked out from the seeded amounts: final, RT/PR, not RT/PR, then the seven splits.
    const QMap<QString, B8Row> expected{
        // BE in force (1000 CA + 250 VR); BOTRO is classified aside, BEX abroad, BB's equivalence ended.
        {u"C10"_s, {1250, 1250, 0, 1000, 250, 0, 0, 0, 0, 0}},
        {u"D10"_s, {100, 100, 0, 0, 100, 0, 0, 0, 0, 0}},
        // FPX's latest price abroad is above 60; FPY's is 60 exactly.
        {u"F11"_s, {700, 700, 0, 0, 700, 0, 0, 0, 0, 0}},
        {u"F31"_s, {90, 90, 0, 0, 90, 0, 0, 0, 0, 0}},
        {u"G10"_s, {60, 60, 0, 0, 0, 60, 0, 0, 0, 0}},
        // PSFI 10 + ACE 20 + CFIP 30 + ACC 40 + ACCR 50, all of it in subsidiaries.
        {u"X41"_s, {150, 0, 150, 0, 0, 0, 0, 0, 150, 0}},
        // PSCO 15 + ACC 70.
        {u"X42"_s, {85, 0, 85, 0, 0, 0, 0, 0, 0, 85}},
        {u"Z20"_s, {80, 0, 80, 0, 0, 0, 80, 0, 0, 0}},
        {u"H10"_s, {120, 120, 0, 120, 0, 0, 0, 0, 0, 0}},
        // B5 type 5 rows count in the total only.
        {u"H50"_s, {5, 5, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"H65"_s, {110, 110, 0, 0, 110, 0, 0, 0, 0, 0}},
        // Forwards 500 and swaps 500, equal rows of two blocks.
        {u"M10"_s, {1000, 1000, 0, 0, 1000, 0, 0, 0, 0, 0}},
        // Repos: other classes whatever their class.
        {u"M20"_s, {300, 0, 300, 0, 0, 0, 0, 300, 0, 0}},
        {u"Z30"_s, {100, 0, 100, 0, 0, 100, 0, 0, 0, 0}},
        // 1001 of mixed use at 30 % own use: 1001 * 30 / 100 = 300.3 and 1001 * 70 / 100 = 700.7, whole
        // numbers on both sides of each division.
        {u"X20"_s, {300.3, 300.3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"X10"_s, {700.7, 700.7, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Leased in a unit-linked portfolio.
        {u"Z70"_s, {200, 200, 0, 0, 0, 0, 200, 0, 0, 0}},
    };
    const QMap<QString, B8Row> rows = b8Rows(env, u"CORDILLERA"_s, u"P1"_s);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(rows.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(rows.keys(), expected.keys());

    // The leased property of another portfolio is of other classes.
    const ReadRun other = read(u"P2"_s);
    ASSERT_EQ(other.outcome.fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(b8Rows(env, u"CORDILLERA"_s, u"P2"_s).value(u"Z70"_s),
              (B8Row{200, 200, 0, 0, 0, 0, 0, 200, 0, 0}));
}

TEST(B8ReadStep, TheCompanysImplicationMakesCashRepresentative) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(
        b6("P1", "CJ", "EE", 100) + b2("ACQ", "ACCR", "CL", "NA", "CUI", 100) +
        b1(u"MHB1"_s, "MHB", "CL", "VR", 100) +
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'DL1092')"_s);
    ASSERT_EQ(read(u"P1"_s).outcome.fin, ReadOutcome::Fin::Terminado);
    const QMap<QString, B8Row> rows = b8Rows(env, u"CORDILLERA"_s, u"P1"_s);
    EXPECT_EQ(rows.value(u"Z30"_s).rtpr, 100);
    EXPECT_EQ(rows.value(u"Z30"_s).noRtpr, 0);
    EXPECT_EQ(rows.value(u"Z20"_s).rtpr, 0);
    EXPECT_EQ(rows.value(u"Z20"_s).noRtpr, 100);
    EXPECT_EQ(rows.value(u"D10"_s).rtpr, 100);
}

const QString kKeptRows = QStringLiteral(
    "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
    "INGRESO_MANUAL)"
    " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'Z30', 1, 'S');"
    "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
    "INGRESO_MANUAL)"
    " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'J00', 2, 'N');"
    "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
    "INGRESO_MANUAL)"
    " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'O00', 3, 'N');"
    "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
    "INGRESO_MANUAL)"
    " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'Z10', 4, NULL);"
    "INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
    "INGRESO_MANUAL)"
    " VALUES ('CORDILLERA', 'P1', '2024-06-28', 'G10', 5, 'N');");

TEST(B8ReadStep, KeepsManualRowsAndTheCodesEnteredApartAfterAskingToReplace) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(kKeptRows + b6("P1", "CJ", "EE", 100));
    env.ui().answerQuestion(true);
    ASSERT_EQ(read(u"P1"_s).outcome.fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(env.ui().messages().first().text, u"Generación de Archivo Ya Existe, ¿Reemplaza?"_s);
    const QMap<QString, B8Row> rows = b8Rows(env, u"CORDILLERA"_s, u"P1"_s);
    // The step's earlier G10 went; its new Z30 stands beside the manual one.
    EXPECT_EQ(rows.keys(), (QStringList{u"J00"_s, u"O00"_s, u"Z10/null"_s, u"Z30"_s, u"Z30/S"_s}));
    EXPECT_EQ(rows.value(u"Z30/S"_s).final_, 1);
    EXPECT_EQ(rows.value(u"Z30"_s).final_, 100);

    // "Cancel" changes nothing.
    env.ui().answerQuestion(false);
    EXPECT_EQ(read(u"P1"_s).outcome.fin, ReadOutcome::Fin::Detenido);
    EXPECT_EQ(b8Rows(env, u"CORDILLERA"_s, u"P1"_s), rows);
}

TEST(B8ReadStep, WithoutSourceRowsSaysSoAndLeavesOnlyTheKeptRows) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(kKeptRows);
    // Shares of this relation enter the split by class but no total: without totals nothing is summed.
    env.exec(b2("ACO", "ACC", "CL", "NA OTRO", "CA", 45));
    env.ui().answerQuestion(true);
    const ReadRun run = read(u"P1"_s);
    EXPECT_NE(run.outcome.fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(env.ui().lastMessage().text, u"No existen datos para procesar "_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo B8 (1835)"_s);
    EXPECT_EQ(b8Rows(env, u"CORDILLERA"_s, u"P1"_s).keys(),
              (QStringList{u"J00"_s, u"O00"_s, u"Z10/null"_s, u"Z30/S"_s}));
}

TEST(B8ReadStep, RefusesMissingInputsBeforeTouchingAnything) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(b6("P1", "CJ", "EE", 100));
    EXPECT_EQ(read(QString()).outcome.foco, generator::Control::Cartera);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione una Cartera"_s);
    generator::Inputs in;
    in.cartera = u"P1"_s;
    generator::ErrorList errores;
    EXPECT_EQ(circular1835::ejecutaLecturaB8(in, errores).foco,
              generator::Control::FechaProceso);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);
    EXPECT_TRUE(b8Rows(env, u"CORDILLERA"_s, u"P1"_s).isEmpty());
}

// Company and portfolio are each one of the run's: a pair that was not chosen counts too.
TEST(B8ReadStep, AConsolidatedRunTakesEveryCompanyAndPortfolioOfTheSelection) {
    test::TestEnv env;
    test::startDemoUserSession();
    const QString pid = QString::number(session::RunId());
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'P1');"
        "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'OTRA', 'P2');"_s.arg(pid) +
        b6("P2", "CJ", "EE", 100) + b6("P3", "CJ", "EE", 1000) +
        u"INSERT INTO YQ_SUP_1835_B6 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, "
        u"METOD_CLASIF_VALORIZ_EEFF,"
        " VALOR_FINAL) VALUES ('OTRA', 'P1', '2024-06-28', 'CJ', 'EE', 10)"_s);
    ASSERT_EQ(read(u"CONSOLIDA"_s, true).outcome.fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(b8Rows(env, u"CORDILLERA"_s, u"P2"_s).value(u"Z30"_s).final_, 100);
    EXPECT_EQ(b8Rows(env, u"OTRA"_s, u"P1"_s).value(u"Z30"_s).final_, 10);
    EXPECT_TRUE(b8Rows(env, u"CORDILLERA"_s, u"P3"_s).isEmpty());
}

// A failed insert leaves the work table as it was, the earlier rows of the step included.
TEST(B8ReadStep, ADatabaseFailureHalfWayKeepsTheWorkTableAsItWas) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(kKeptRows + b6("P1", "CJ", "EE", 100) + b6("P1", "CT", "EE", 50) + b6("P1", "ATP", "EE", 20));
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B8"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B8"_s, 2));
    env.ui().answerQuestion(true);
    const ReadRun run = read(u"P1"_s);
    EXPECT_EQ(run.outcome.fin, ReadOutcome::Fin::Fallido);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B8"_s}), before);
}

}  // namespace
