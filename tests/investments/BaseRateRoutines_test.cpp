#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

// Every output of Obtener_Tasa_base, seeded with values no row holds so that untouched outputs show.
struct BaseRate {
    int BaseTasa = -1;
    QString TipoInteres = QStringLiteral("?");
    int BaseMensual = -1;
    QString TipoCalculoDias = QStringLiteral("?");
    int VigenciaValor = -1;
    int Vigencia_Meses = -1;
    QString sPais_Tasa = QStringLiteral("?");
    QString Modulo_err;
    QString String_err;
    bool Result = false;
};

BaseRate obtenerTasaBase(const QString& code) {
    BaseRate r;
    DM_ComunInversiones().Obtener_Tasa_base(code, r.BaseTasa, r.TipoInteres, r.BaseMensual, r.TipoCalculoDias,
                                            r.VigenciaValor, r.Vigencia_Meses, r.sPais_Tasa, r.Modulo_err,
                                            r.String_err, r.Result);
    return r;
}

// Rates of the currency master with their definitions: one good rate of each interest type and one
// row for each way a definition can be incomplete.
const char* const kRates = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TAB30', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TIR', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SINDIAS', 'T', 'US');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('DIASCERO', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('INTBLANCO', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('INTVACIO', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('INTNULO', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('CALCNULO', 'T', 'CL');
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('CALCBLANCO', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TAB30', 360, 'S', 30, 30, 1, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TIR', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SINDIAS', NULL, 'S', 30, 1, 0, '360 E');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('DIASCERO', 0, 'S', 30, 1, 0, NULL);
INSERT INTO YQ_FIN_TASA_BASE VALUES ('INTBLANCO', 360, ' ', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('INTVACIO', 360, '', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('INTNULO', 360, NULL, 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('CALCNULO', 360, 'S', 30, 1, 0, NULL);
INSERT INTO YQ_FIN_TASA_BASE VALUES ('CALCBLANCO', 360, 'S', 30, 1, 0, ' ');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SINMONEDA', 360, 'S', 30, 1, 0, 'EXACTOS');
)";

struct DefinitionCase {
    const char* code;
    bool result;
    const char* message;  // the whole message when the definition fails
};

TEST(BaseRateRoutines, ObtenerTasaBaseReportsEachIncompleteDefinition) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kRates));
    const QString prefix = QStringLiteral("Definición incorrecta para Tasa Base: ");
    const DefinitionCase cases[] = {
        {"TAB30", true, ""},
        {"  TAB30 ", true, ""},  // the code is trimmed before the look-up
        {"XXX", false, "XXX"},
        {"SINMONEDA", false, "SINMONEDA"},  // a rate that is no unit of the currency master
        {"SINDIAS", false, "SINDIAS Dias Base"},
        {"DIASCERO", false, "DIASCERO Dias Base"},
        {"INTBLANCO", false, "INTBLANCO Tipo Interes"},
        {"INTNULO", false, "INTNULO Tipo Interes"},
        {"INTVACIO", true, ""},  // an empty text is a value on this database: only null and " " fail
        {"CALCNULO", false, "CALCNULO Tipo Calculo Dias"},
        {"CALCBLANCO", false, "CALCBLANCO Tipo Calculo Dias"},
    };
    for (const auto& c : cases) {
        const BaseRate r = obtenerTasaBase(QString::fromUtf8(c.code));
        SCOPED_TRACE(c.code);
        EXPECT_EQ(r.Result, c.result);
        EXPECT_EQ(r.Modulo_err, QStringLiteral("Obtener Tasa Base"));
        if (!c.result) {
            EXPECT_EQ(r.String_err, prefix + QString::fromUtf8(c.message));
            EXPECT_EQ(r.BaseTasa, 0);
        }
    }
}

TEST(BaseRateRoutines, ObtenerTasaBaseFillsTheDefinitionAndItsCountry) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kRates));
    const BaseRate tab = obtenerTasaBase(QStringLiteral("TAB30"));
    EXPECT_EQ(tab.BaseTasa, 360);
    EXPECT_EQ(tab.TipoInteres, QStringLiteral("S"));
    EXPECT_EQ(tab.BaseMensual, 30);
    EXPECT_EQ(tab.TipoCalculoDias, QStringLiteral("EXACTOS"));
    EXPECT_EQ(tab.VigenciaValor, 30);
    EXPECT_EQ(tab.Vigencia_Meses, 1);
    EXPECT_EQ(tab.sPais_Tasa, QStringLiteral("CL"));

    // A missing day base still hands back the rate's calendar and convention, and nothing else.
    const BaseRate noDays = obtenerTasaBase(QStringLiteral("SINDIAS"));
    EXPECT_EQ(noDays.sPais_Tasa, QStringLiteral("US"));
    EXPECT_EQ(noDays.TipoCalculoDias, QStringLiteral("360 E"));
    EXPECT_EQ(noDays.TipoInteres, QStringLiteral("?"));
    EXPECT_EQ(noDays.VigenciaValor, -1);
    // ... and a null convention leaves the caller's value.
    EXPECT_EQ(obtenerTasaBase(QStringLiteral("DIASCERO")).TipoCalculoDias, QStringLiteral("?"));
}

TEST(BaseRateRoutines, ObtenerTasaBaseReportsADatabaseError) {
    test::TestEnv env;
    env.exec(QStringLiteral("DROP TABLE YQ_FIN_TASA_BASE;"));
    const BaseRate r = obtenerTasaBase(QStringLiteral("TAB30"));
    EXPECT_FALSE(r.Result);
    EXPECT_EQ(r.Modulo_err, QStringLiteral("Obtener Tasa Base"));
    EXPECT_EQ(r.String_err, QStringLiteral("Error en acceso a Base de Datos"));
}

// Once the base-rate cache is loaded every call answers from it: the same definitions and the same
// checks (an unset interest type or day-count convention fails, an empty interest type passes), but
// the cache's own messages.
TEST(BaseRateRoutines, ObtenerTasaBaseAnswersFromTheCacheOnceLoaded) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kRates));
    const BaseRate fromDatabase = obtenerTasaBase(QStringLiteral("TAB30"));
    const char* codes[] = {"TAB30",     "XXX",     "SINMONEDA", "SINDIAS",  "DIASCERO",
                           "INTBLANCO", "INTNULO", "INTVACIO",  "CALCNULO", "CALCBLANCO"};
    std::vector<bool> databaseResults;
    for (const char* code : codes) {
        databaseResults.push_back(obtenerTasaBase(QString::fromUtf8(code)).Result);
    }
    DM_FuncionesMemory().Carga_Valores_Tasa_base_Mem();
    ASSERT_FALSE(DM_Global_Var().Reg_Base_Conversion.Cod_Tasa_Base.empty());
    // A change in the table after the load is not seen: the answer is the cache's.
    env.exec(
        QStringLiteral("UPDATE YQ_FIN_TASA_BASE SET DIAS_BASE_TASA = 365 WHERE cod_tasa_base = 'TAB30';"));

    const BaseRate fromCache = obtenerTasaBase(QStringLiteral(" TAB30"));
    EXPECT_TRUE(fromCache.Result);
    EXPECT_EQ(fromCache.BaseTasa, fromDatabase.BaseTasa);
    EXPECT_EQ(fromCache.TipoInteres, fromDatabase.TipoInteres);
    EXPECT_EQ(fromCache.BaseMensual, fromDatabase.BaseMensual);
    EXPECT_EQ(fromCache.TipoCalculoDias, fromDatabase.TipoCalculoDias);
    EXPECT_EQ(fromCache.VigenciaValor, fromDatabase.VigenciaValor);
    EXPECT_EQ(fromCache.Vigencia_Meses, fromDatabase.Vigencia_Meses);
    EXPECT_EQ(fromCache.sPais_Tasa, fromDatabase.sPais_Tasa);

    const DefinitionCase cases[] = {
        {"XXX", false, " Tasa Base XXX No Existe"},
        {"SINDIAS", false, " Definición incorrecta Tasa Base: SINDIAS Dias_Base"},
        {"INTBLANCO", false, "Definición Incorrecta de Tipo Interés, Tasa Base: INTBLANCO"},
        {"CALCNULO", false, "Definición incorrecta para Tasa Base: CALCNULO Tipo Calculo Dias"},
    };
    for (const auto& c : cases) {
        const BaseRate r = obtenerTasaBase(QString::fromUtf8(c.code));
        SCOPED_TRACE(c.code);
        EXPECT_EQ(r.Result, c.result);
        EXPECT_EQ(r.Modulo_err, QStringLiteral("Obtener Tasa Base"));
        if (!c.result) {
            EXPECT_EQ(r.String_err, QString::fromUtf8(c.message));
        }
    }
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_EQ(obtenerTasaBase(QString::fromUtf8(codes[i])).Result, databaseResults[i]) << codes[i];
    }
}

TEST(BaseRateRoutines, ObtenerTasaBaseMemoryComparesTheCodeExactlyAndReportsNothing) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kRates));
    DM_FuncionesMemory().Carga_Valores_Tasa_base_Mem();

    BaseRate r;
    r.Modulo_err = QStringLiteral("title");
    r.String_err = QStringLiteral("message");
    DM_ComunInversiones().Obtener_Tasa_base_Memory(QStringLiteral("TAB30 "), r.BaseTasa, r.TipoInteres,
                                                   r.BaseMensual, r.TipoCalculoDias, r.VigenciaValor,
                                                   r.Vigencia_Meses, r.Modulo_err, r.String_err, r.Result);
    EXPECT_EQ(r.BaseTasa, -1);
    EXPECT_EQ(r.TipoInteres, QStringLiteral("?"));

    DM_ComunInversiones().Obtener_Tasa_base_Memory(QStringLiteral("TIR"), r.BaseTasa, r.TipoInteres,
                                                   r.BaseMensual, r.TipoCalculoDias, r.VigenciaValor,
                                                   r.Vigencia_Meses, r.Modulo_err, r.String_err, r.Result);
    EXPECT_EQ(r.BaseTasa, 365);
    EXPECT_EQ(r.TipoInteres, QStringLiteral("C"));
    EXPECT_EQ(r.BaseMensual, 30);
    EXPECT_EQ(r.TipoCalculoDias, QStringLiteral("EXACTOS"));
    EXPECT_EQ(r.VigenciaValor, 0);
    EXPECT_EQ(r.Vigencia_Meses, 0);
    EXPECT_EQ(r.Modulo_err, QStringLiteral("title"));
    EXPECT_EQ(r.String_err, QStringLiteral("message"));
    EXPECT_FALSE(r.Result);
}

TEST(BaseRateRoutines, BaseMensualFloatIsZeroWithoutAValue) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_BASE VALUES ('TAB30', 360, 'S', 30, 30, 1, 'EXACTOS');"
                       "INSERT INTO YQ_FIN_TASA_BASE VALUES ('NULO', 360, 'S', NULL, 1, 0, 'EXACTOS');"));
    EXPECT_EQ(DM_ComunInversiones().Base_Mensual_Float(QStringLiteral(" TAB30 ")), 30.0);
    EXPECT_EQ(DM_ComunInversiones().Base_Mensual_Float(QStringLiteral("NULO")), 0.0);
    EXPECT_EQ(DM_ComunInversiones().Base_Mensual_Float(QStringLiteral("XXX")), 0.0);
}

TEST(BaseRateRoutines, ObtenerBaseConversionReportsMissingAndZeroDefinitions) {
    test::TestEnv env;
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_CONVER VALUES ('TIR', 'EFECTIVA', 12, 'N', 100, NULL);"
                       "INSERT INTO YQ_FIN_TASA_CONVER VALUES ('BASECERO', 'NOMINAL', 12, 'N', 0, NULL);"
                       "INSERT INTO YQ_FIN_TASA_CONVER VALUES ('PERCERO', 'NOMINAL', 0, 'N', 100, NULL);"));
    struct Case {
        const char* code;
        bool result;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {" TIR ", true, "", ""},
        {"XXX", false, " Base Conversion Tasa", " No se encontro Base de Conversión para : XXX"},
        {"BASECERO", false, " Base Conversion Tasa",
         " Error en definición de base porcentual para tasa : BASECERO\nBase no puede ser igual a 0"},
        {"PERCERO", false, "Base Conversion Tasa",
         "Error en definición de periodo para tasa : PERCERO\nPeriodo no puede ser igual a 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QString sTipo;
        QString sAnualidad;
        double fPeriodo = -1;
        double fBase = -1;
        QString title;
        QString message;
        bool result = !c.result;
        DM_ComunInversiones().Obtener_Base_Conversion(QString::fromUtf8(c.code), sTipo, fPeriodo, sAnualidad,
                                                      fBase, title, message, result);
        EXPECT_EQ(result, c.result);
        if (c.result) {
            EXPECT_EQ(sTipo, QStringLiteral("EFECTIVA"));
            EXPECT_EQ(fPeriodo, 12.0);
            EXPECT_EQ(sAnualidad, QStringLiteral("N"));
            EXPECT_EQ(fBase, 100.0);
        } else {
            EXPECT_EQ(title, QString::fromUtf8(c.title));
            EXPECT_EQ(message, QString::fromUtf8(c.message));
        }
    }
}

// ---- Discount limits ------------------------------------------------------------------------------

using test::dmy;

struct Desagio {
    TDateTime dInicio = -1;
    TDateTime dTermino = -1;
    int iVigenciaValorDesagio = -1;
    double fValor_Tasa_new = -1;
    QString sModulo_Err;
    QString sString_Err;
    bool bDesagio = false;
    bool Result = false;
};

// A position of BancoEstado (whose default address is in Chile) with a TIR rate of 365 compound days,
// over the period March to June 2024.
Desagio analizaDesagio(const QString& serie, double fValor_Tasa, const QString& sCodigo_Tasa = "TIR",
                       TDateTime desde = dmy(1, 3, 2024), TDateTime hasta = dmy(30, 6, 2024)) {
    Desagio d;
    DM_ComunInversiones().analiza_desagio(
        QStringLiteral("BESTADO"), QStringLiteral("DPF"), serie, sCodigo_Tasa, 365, QStringLiteral("C"), 30,
        QStringLiteral("EXACTOS"), QStringLiteral("CL"), desde, hasta, fValor_Tasa, d.dInicio, d.dTermino,
        d.iVigenciaValorDesagio, d.fValor_Tasa_new, d.sModulo_Err, d.sString_Err, d.bDesagio, d.Result);
    return d;
}

// Limits of 8 % in the position's own rate (no conversion), one of 8 % simple on 360 days, and one
// whose rate has no conversion base, in place of the demo's limit for every series.
const char* const kLimits = R"(
DELETE FROM YQ_FIN_DESAGIO;
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('LIM360', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('LIM360', 360, 'S', 30, 90, 3, 'EXACTOS');
INSERT INTO YQ_FIN_TASA_CONVER VALUES ('LIM360', 'EFECTIVA', 12, 'N', 100, NULL);
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('SINCONV', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('SINCONV', 360, 'S', 30, 1, 0, 'EXACTOS');
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'MAYOR', '2024-01-01', '2024-12-31', 'TIR', 8, '>');
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'MENOR', '2024-01-01', '2024-12-31', 'TIR', 8, '<');
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'ABIERTA', '2024-04-15', NULL, 'TIR', 8, '>');
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'SIMPLE', '2024-01-01', '2024-12-31', 'LIM360', 8, '>');
INSERT INTO YQ_FIN_DESAGIO VALUES ('CL', 'BESTADO', 'DPF', 'MALA', '2024-01-01', '2024-12-31', 'SINCONV', 8, '>');
)";

TEST(BaseRateRoutines, AnalizaDesagioComparesTheRateWithTheLimitByItsOperator) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QString::fromLatin1(kLimits));
    struct Case {
        const char* serie;
        double rate;
        bool desagio;
    };
    const Case cases[] = {
        {"MAYOR", 9, true},  {"MAYOR", 8, false},  // equal to the limit does not exceed it
        {"MAYOR", 7, false}, {"MENOR", 7, true},  {"MENOR", 8, false}, {"MENOR", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serie) + " " + std::to_string(c.rate));
        const Desagio d = analizaDesagio(QString::fromUtf8(c.serie), c.rate);
        EXPECT_TRUE(d.Result);
        EXPECT_EQ(d.bDesagio, c.desagio);
        EXPECT_DOUBLE_EQ(d.fValor_Tasa_new, 8.0);
        EXPECT_EQ(d.iVigenciaValorDesagio, 0);  // TIR's VIGENCIA_VALOR in the demo data
    }
}

TEST(BaseRateRoutines, AnalizaDesagioClipsTheLimitsValidityToThePeriod) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QString::fromLatin1(kLimits));
    const Desagio within = analizaDesagio(QStringLiteral("MAYOR"), 9);
    EXPECT_EQ(within.dInicio, dmy(1, 3, 2024));
    EXPECT_EQ(within.dTermino, dmy(30, 6, 2024));

    // Valid from the middle of the period with no end: from its start to the end of the period.
    const Desagio open = analizaDesagio(QStringLiteral("ABIERTA"), 9);
    EXPECT_TRUE(open.bDesagio);
    EXPECT_EQ(open.dInicio, dmy(15, 4, 2024));
    EXPECT_EQ(open.dTermino, dmy(30, 6, 2024));

    // A period before the limit starts finds none.
    const Desagio before = analizaDesagio(QStringLiteral("ABIERTA"), 9, QStringLiteral("TIR"),
                                          dmy(1, 1, 2024), dmy(31, 3, 2024));
    EXPECT_TRUE(before.Result);
    EXPECT_FALSE(before.bDesagio);
}

TEST(BaseRateRoutines, AnalizaDesagioConvertsTheLimitToThePositionsDayBase) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QString::fromLatin1(kLimits));
    // 8 % simple on 360 days is 8 / 360 a day, compounded over 365 days.
    const double limit = (std::pow(1 + 8.0 / 360 / 100, 365) - 1) * 100;  // 8.4481...
    const Desagio above = analizaDesagio(QStringLiteral("SIMPLE"), 8.45);
    EXPECT_TRUE(above.Result);
    EXPECT_NEAR(above.fValor_Tasa_new, limit, 1e-9);
    EXPECT_TRUE(above.bDesagio);
    EXPECT_EQ(above.iVigenciaValorDesagio, 90);
    // Above the unconverted 8 % but below the converted limit.
    EXPECT_FALSE(analizaDesagio(QStringLiteral("SIMPLE"), 8.44).bDesagio);
}

TEST(BaseRateRoutines, AnalizaDesagioStopsAtAMissingDefinition) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QString::fromLatin1(kLimits));
    const Desagio noLimit = analizaDesagio(QStringLiteral("OTRA"), 99);
    EXPECT_TRUE(noLimit.Result);
    EXPECT_FALSE(noLimit.bDesagio);

    const Desagio limitForm = analizaDesagio(QStringLiteral("MALA"), 9);
    EXPECT_FALSE(limitForm.Result);
    EXPECT_FALSE(limitForm.bDesagio);
    EXPECT_EQ(limitForm.sModulo_Err, QStringLiteral(" Base Conversion Tasa"));
    EXPECT_EQ(limitForm.sString_Err, QStringLiteral(" No se encontro Base de Conversión para : SINCONV"));

    const Desagio positionForm = analizaDesagio(QStringLiteral("MAYOR"), 9, QStringLiteral("SINCONV"));
    EXPECT_FALSE(positionForm.Result);
    EXPECT_EQ(positionForm.sString_Err, QStringLiteral(" No se encontro Base de Conversión para : SINCONV"));

    // No discount limit for an issuer of another country.
    env.exec(QStringLiteral("UPDATE YQ_FIN_DESAGIO SET Cod_Pais = 'US';"));
    DM_FuncionesMemory().clearAll();
    EXPECT_FALSE(analizaDesagio(QStringLiteral("MAYOR"), 9).bDesagio);
}

TEST(BaseRateRoutines, AnalizaDesagioGivesTheSameAnswerFromTheCaches) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(QString::fromLatin1(kLimits));
    const Desagio fromDatabase = analizaDesagio(QStringLiteral("SIMPLE"), 8.45);
    DM_FuncionesMemory().clearAll();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    const Desagio fromCaches = analizaDesagio(QStringLiteral("SIMPLE"), 8.45);
    EXPECT_EQ(fromCaches.Result, fromDatabase.Result);
    EXPECT_EQ(fromCaches.bDesagio, fromDatabase.bDesagio);
    EXPECT_DOUBLE_EQ(fromCaches.fValor_Tasa_new, fromDatabase.fValor_Tasa_new);
    EXPECT_EQ(fromCaches.iVigenciaValorDesagio, fromDatabase.iVigenciaValorDesagio);
    EXPECT_EQ(fromCaches.dInicio, fromDatabase.dInicio);
    EXPECT_EQ(fromCaches.dTermino, fromDatabase.dTermino);
}

TEST(BaseRateRoutines, DemoFloatingRatesAreDefined) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Case {
        const char* code;
        int days;
        const char* interest;
        const char* country;
    };
    const Case cases[] = {
        {"TABUF360", 360, "S", "CL"}, {"ICPREAL", 360, "S", "CL"}, {"SOFR", 360, "S", "US"},
        {"TAB30", 360, "S", "CL"},    {"TIR", 365, "C", "CL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const BaseRate r = obtenerTasaBase(QString::fromLatin1(c.code));
        EXPECT_TRUE(r.Result) << r.String_err.toStdString();
        EXPECT_EQ(r.BaseTasa, c.days);
        EXPECT_EQ(r.TipoInteres, QString::fromLatin1(c.interest));
        EXPECT_EQ(r.sPais_Tasa, QString::fromLatin1(c.country));
        QString sTipo, sAnualidad, title, message;
        double fPeriodo = 0, fBase = 0;
        bool ok = false;
        DM_ComunInversiones().Obtener_Base_Conversion(QString::fromLatin1(c.code), sTipo, fPeriodo,
                                                      sAnualidad, fBase, title, message, ok);
        EXPECT_TRUE(ok) << message.toStdString();
    }
}

}  // namespace
