// Each look-up of the caches against the same question asked of the database: they agree, except
// where the caches answer differently by design (noted in the case).

#include <gtest/gtest.h>

#include "DatabaseQuestions.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

class CacheAgreesWithDatabase : public test::DbTest {
  protected:
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
};

TEST_F(CacheAgreesWithDatabase, Equivalences) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2000-01-01', '2019-12-31', "
        "'DP');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2020-01-01', NULL, 'DPF');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2010-01-01', NULL, 'BCU');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2022-01-01', '2022-12-31', "
        "'BCX');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'BCU', '2010-01-01', NULL, 'XX');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SUPER', 'INSTRUM', 'BCU', '2010-01-01', NULL, 'B');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'PDBC', '2010-01-01', NULL, ' ')"));
    struct Case {
        const char* proceso;
        const char* objeto;
        const char* sistema;
        TDateTime date;
    } cases[] = {
        {"SVS-1835", "INSTRUM", "DPF", EncodeDate(2019, 6, 30)},  // the old code while it was in force
        {"SVS-1835", "INSTRUM", "DPF", EncodeDate(2024, 6, 28)},  // the latest start wins
        {"SVS-1835", "INSTRUM", "DPF", EncodeDate(1999, 6, 30)},  // before any row
        {"SVS-1835", "INSTRUM", "BCU", EncodeDate(2022, 6, 30)},  // the newer row while in force
        {"SVS-1835", "INSTRUM", "BCU", EncodeDate(2024, 6, 28)},  // the newer row ended: the older one
        {"SVS-1835", "MONEDA", "BCU", EncodeDate(2024, 6, 28)},   // the object counts
        {"SUPER", "INSTRUM", "BCU", EncodeDate(2024, 6, 28)},     // the process counts
        {"SVS-1835", "INSTRUM", "ACC", EncodeDate(2024, 6, 28)},  // no row
    };
    for (const Case& c : cases) {
        const QString database = test::dbEquivalencia(
            QString::fromUtf8(c.proceso), QString::fromUtf8(c.objeto), QString::fromUtf8(c.sistema), c.date);
        QString code = QStringLiteral("kept");
        bool found = false;
        m.Busca_Equivalencia_Mem(QString::fromUtf8(c.proceso), QString::fromUtf8(c.objeto),
                                 QString::fromUtf8(c.sistema), c.date, code, found);
        EXPECT_EQ(found, !database.isEmpty()) << c.sistema << " " << core::DateToStr(c.date).toStdString();
        EXPECT_EQ(code, found ? database : QStringLiteral("kept")) << c.sistema;
    }
    // Differs: the database gives the blank code of PDBC; the cache finds nothing and keeps the code.
    EXPECT_EQ(test::dbEquivalencia(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                   QStringLiteral("PDBC"), EncodeDate(2024, 6, 28)),
              QString());
    QString code = QStringLiteral("kept");
    bool found = true;
    m.Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), QStringLiteral("PDBC"),
                             EncodeDate(2024, 6, 28), code, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(code, QStringLiteral("kept"));
}

// Whether an object has any equivalence at the date answers as asking each of its codes does: a
// run that skips an object without any misses nothing.
TEST_F(CacheAgreesWithDatabase, AnObjectHasEquivalencesWhenOneOfItsCodesIsFound) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'CLP', '2010-01-01', NULL, '$$');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'NEMSERIE', 'SQM-B', '2010-01-01', NULL, ' ');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('OTRINVDEP', 'NEMOTECNIC', 'SQM-B', '2000-01-01', "
        "'2019-12-31', 'X');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('OTRINVDEP', 'INSTRUM', 'ACC', '2000-01-01', NULL, 'Y')"));
    const struct {
        const char* proceso;
        const char* objeto;
        TDateTime date;
        bool tiene;
    } cases[] = {
        {"SVS-1835", "MONEDA", EncodeDate(2024, 6, 28), true},
        {" SVS-1835 ", "MONEDA ", EncodeDate(2024, 6, 28), true},  // codes without their blanks, as looked up
        {"SVS-1835", "MONEDA", EncodeDate(2009, 6, 30), false},    // before its start
        {"SVS-1835", "NEMSERIE", EncodeDate(2024, 6, 28), false},  // only a blank code: none
        {"OTRINVDEP", "NEMOTECNIC", EncodeDate(2019, 6, 28), true},   // while in force
        {"OTRINVDEP", "NEMOTECNIC", EncodeDate(2024, 6, 28), false},  // ended
        {"SVS-1835", "INSTRUM", EncodeDate(2024, 6, 28), false},      // the process counts
    };
    for (const auto& c : cases) {
        const QString proceso = QString::fromUtf8(c.proceso), objeto = QString::fromUtf8(c.objeto);
        bool alguno = false;
        for (const char* sistema : {"CLP", "SQM-B", "ACC"}) {
            QString code;
            bool found = false;
            m.Busca_Equivalencia_Mem(proceso, objeto, QString::fromUtf8(sistema), c.date, code, found);
            alguno = alguno || found;
        }
        EXPECT_EQ(m.hasEquivalencesFor(proceso, objeto, c.date), c.tiene) << c.proceso << "/" << c.objeto;
        EXPECT_EQ(alguno, c.tiene) << c.proceso << "/" << c.objeto;
    }
}

TEST_F(CacheAgreesWithDatabase, HolidaysOnEveryDayOfTwoYears) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 1, 1);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 0, 12, 25);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2025, 6, 20);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('13114', 0, 8, 15);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('US', 0, 7, 4);"
                       "INSERT INTO YQ_SYS_FERIADOS VALUES ('XX ', 2024, 6, 27)"));
    // Codes compare without their trailing blanks on both sides, as on SQL Server.
    for (const char* division : {"CL", "CL ", "13114", "US", "AR", "XX", "XX "}) {
        for (TDateTime day = EncodeDate(2024, 1, 1); day <= EncodeDate(2025, 12, 31); day += 1) {
            const QString d = QString::fromUtf8(division);
            ASSERT_EQ(m.Feriado_Mem(d, day), DM_Comun().feriado(d, day))
                << division << " " << core::DateToStr(day).toStdString();
        }
    }
}

TEST_F(CacheAgreesWithDatabase, RoundingRulesAtTheLoadDate) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2000-01-01', 'R', 0);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('CLP', '2024-07-01', 'T', 1);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2000-01-01', 'R', 4);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('USD', '2000-01-01', 'T', 2);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('BLK', '2000-01-01', ' ', 2);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('NUL', '2000-01-01', NULL, 2)"));
    for (TDateTime date : {EncodeDate(2024, 6, 30), EncodeDate(2024, 7, 1)}) {
        m.Carga_Valores_Redondeo_Monedas_Mem(date);
        for (const char* code : {"CLP", "UF", "USD", "USD ", "EUR", "BLK", "NUL"}) {
            for (double value : {1234.5, -2.5, 37000.12346, 1.239, -1234.56}) {
                EXPECT_DOUBLE_EQ(m.Redondeo_moneda_Mem(QString::fromUtf8(code), date, value),
                                 DM_Comun().redondeo_moneda(QString::fromUtf8(code), value, date))
                    << code << " " << value << " " << core::DateToStr(date).toStdString();
            }
            QString typeDb, typeMem;
            int decimalsDb = -1, decimalsMem = -1;
            DM_Comun().Leer_MonRedon(QString::fromUtf8(code), date, typeDb, decimalsDb);
            m.Leer_MonRedon_Mem(QString::fromUtf8(code), date, typeMem, decimalsMem);
            EXPECT_EQ(decimalsMem, decimalsDb) << code;
            EXPECT_EQ(typeMem, typeDb) << code;
        }
    }
    // Differs: without a rule the database empties the type; the cache leaves it as it was.
    QString type = QStringLiteral("X");
    int decimals = -1;
    m.Leer_MonRedon_Mem(QStringLiteral("EUR"), EncodeDate(2024, 7, 1), type, decimals);
    EXPECT_EQ(type, QStringLiteral("X"));
    EXPECT_EQ(decimals, 0);
}

// A valuation at 31/05 leaves the rounding cache loaded for its date. Outside a run the general
// routine asked about another date answers as a fresh session does; inside one the cache answers,
// whatever the date (a run rounds at its own date).
TEST_F(CacheAgreesWithDatabase, RoundingCacheOfAnotherDateIsNoAnswerOutsideARun) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2000-01-01', 'R', 4);"
                       "INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2024-06-26', 'T', 2)"));
    const QString uf = QStringLiteral("UF");
    const TDateTime june27 = EncodeDate(2024, 6, 27);
    const double fresh = DM_Comun().redondeo_moneda(uf, 1.23456, june27);
    EXPECT_DOUBLE_EQ(fresh, 1.23);

    m.Carga_Valores_Redondeo_Monedas_Mem(EncodeDate(2024, 5, 31));
    EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(uf, 1.23456, june27), fresh);
    EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(uf, 1.23456, EncodeDate(2024, 5, 31) + 0.5), 1.2346);

    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    EXPECT_DOUBLE_EQ(DM_Comun().redondeo_moneda(uf, 1.23456, june27), 1.2346);
}

TEST_F(CacheAgreesWithDatabase, CountryOfAUnit) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('UF', 'I', 'CL');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('USD', 'M', 'US');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('XAU', 'M', NULL)"));
    for (const char* code : {"UF", "USD", "XAU", "ZZZ"}) {
        QString paisDb, tituloDb, mensajeDb, paisMem, tituloMem, mensajeMem;
        bool foundDb = false, foundMem = true;
        DM_Comun().Pais_MonInd(QString::fromUtf8(code), paisDb, tituloDb, foundDb, mensajeDb);
        m.Pais_MonInd_Mem(QString::fromUtf8(code), paisMem, tituloMem, mensajeMem, foundMem);
        EXPECT_EQ(foundMem, foundDb) << code;
        EXPECT_EQ(paisMem, paisDb) << code;
        if (!foundMem) {
            EXPECT_EQ(tituloMem, QStringLiteral("Busca país Moneda / Tasa / Indice"));
            // Differs: the database's message ends with a full stop.
            EXPECT_EQ(mensajeMem,
                      QStringLiteral("Error en definición de país para: ") + QString::fromUtf8(code));
        }
    }
}

TEST_F(CacheAgreesWithDatabase, AddressesAndCountriesOfIdentities) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', 'CL', 'CL', 'TOP');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', '13', 'CL', 'CL');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('CL', '13114', 'CL', '13');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('XX', 'LOOP1', 'XX', 'LOOP2');"
        "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_PAIS, IN__COD_DESC_DIVIS)"
        " VALUES ('XX', 'LOOP2', 'XX', 'LOOP1');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)"
        " VALUES ('EMISOR', 2, '13', '2000-01-01', NULL);"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)"
        " VALUES ('EMISOR', 1, '13114', '2000-01-01', '2023-12-31');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)"
        " VALUES ('OTRO', 3, 'LOOP1', '2000-01-01', NULL)"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    for (const char* identity : {"EMISOR", "OTRO", "NADIE"}) {
        const QString id = QString::fromUtf8(identity);
        EXPECT_EQ(m.default_direccion_Mem(id, day), DM_Identidad_Direccion().default_direccion(id, day))
            << identity;
        for (double item : {1.0, 2.0, 3.0}) {
            EXPECT_EQ(m.Codigo_Geo_IdDir_Mem(id, item), DM_Identidad_Direccion().Codigo_Geo_IdDir(id, item))
                << identity << " " << item;
        }
    }
    for (const char* geo : {"13114", "13", "CL", "LOOP1", "NOWHERE", ""}) {
        QString country = QStringLiteral("?");
        m.Pais_Para_CodGeo_Mem(QString::fromUtf8(geo), country);
        EXPECT_EQ(country, DM_Paises().Pais_Para_CodGeo(QString::fromUtf8(geo))) << geo;
    }
}

TEST_F(CacheAgreesWithDatabase, AllowedMarketRateRanges) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_RANGO_TASA VALUES ('BCU', 'BCU0300130', '2020-01-01', NULL, 1, 5);"
        "INSERT INTO YQ_FIN_RANGO_TASA VALUES (NULL, 'BCU0300130', '2020-01-01', NULL, 2, 6);"
        "INSERT INTO YQ_FIN_RANGO_TASA VALUES (' ', 'BTU0150326', '2020-01-01', NULL, 3, 7);"
        "INSERT INTO YQ_FIN_RANGO_TASA VALUES ('BCU', ' ', '2020-01-01', NULL, 4, 8);"
        "INSERT INTO YQ_FIN_RANGO_TASA VALUES ('DPF', NULL, '2020-01-01', '2023-12-31', 5, 9)"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    const char* pairs[][2] = {{"BCU", "BCU0300130"}, {"BTU", "BCU0300130"}, {"BTU", "BTU0150326"},
                              {"BCU", "BCU0999999"}, {"DPF", "FNBES"},      {"ZZZ", "NADA"}};
    for (const auto& pair : pairs) {
        double lowDb = -1, highDb = -1, lowMem = -1, highMem = -1;
        test::dbRangoTasaMercado(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]), day, lowDb, highDb);
        m.Busca_Rango_Tasa_Mercado_Mem(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]), day, lowMem,
                                       highMem);
        EXPECT_EQ(lowMem, lowDb) << pair[0] << " " << pair[1];
        EXPECT_EQ(highMem, highDb) << pair[0] << " " << pair[1];
    }
}

TEST_F(CacheAgreesWithDatabase, InstrumentCurves) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('DPF', 'BOLSA', '2024-05-31', 'DIA');"
        "INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('DPF', 'BOLSA', '2024-06-28', 'DIA');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-05-31', 'BOLSA', 0, 365, 6.00, 'M');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-06-28', 'BOLSA', 0, 90, 5.84, 'J');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-06-28', 'BOLSA', 91, 180, 5.72, 'J');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-06-28', 'BOLSA', 150, 365, 5.58, 'J')"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    m.Carga_Valores_Tasas_Instrumento_Mem(day);
    // 0, 90 and 91 days sit on band ends; 160 is in two overlapping bands (the last wins); 400 in none.
    for (double days : {0.0, 45.0, 90.0, 91.0, 160.0, 365.0, 400.0, -10.0}) {
        QString typeDb = QStringLiteral("-"), typeMem = QStringLiteral("-");
        QString origin = QStringLiteral("BOLSA");
        const double db = test::dbTasaInstrumento(QStringLiteral("DPF"), day, day + days, origin, typeDb);
        EXPECT_EQ(m.Leer_Tasa_Instrumento_Mem(QStringLiteral("DPF"), origin, typeMem, day, day + days), db)
            << days;
        EXPECT_EQ(typeMem, typeDb) << days;
    }
    QString origin = QStringLiteral("OTRA"), type;
    EXPECT_EQ(m.Leer_Tasa_Instrumento_Mem(QStringLiteral("DPF"), origin, type, day, day + 30), 0);
    EXPECT_EQ(test::dbTasaInstrumento(QStringLiteral("DPF"), day, day + 30, origin, type), 0);
}

TEST_F(CacheAgreesWithDatabase, TirMraCurvesAtTheirMonthEnd) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 0, 365, 2.95, 'T');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'BOLSA', 366, 9999, 2.71, 'T');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-05-31', 'RISK', 0, 9999, 2.50, 'R');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA', '2024-06-30', 'BOLSA', 0, 9999, 2.60, 'T');"
        "INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('TIRMRA2', '2024-05-31', 'BOLSA', 0, 9999, 1.90, 'T')"));
    // Ticker A1B0150325: a bond of kind "B" maturing on 15/03/2025.
    const TDateTime maturity = EncodeDate(2025, 3, 15);
    struct Case {
        TDateTime calculation;
        const char* origin;
    } cases[] = {
        {EncodeDate(2024, 6, 15), "BOLSA"},       // mid-month: the curve of 31 May
        {EncodeDate(2024, 6, 30), "BOLSA"},       // month end: its own curve
        {EncodeDate(2024, 6, 15), "RISK"},        // another source
        {EncodeDate(2024, 6, 15), "MUL-ORIGEN"},  // any source
        {EncodeDate(2024, 4, 30), "BOLSA"},       // no curve
    };
    m.Carga_Valores_Tirmra_Mem(EncodeDate(2024, 6, 30));
    for (const Case& c : cases) {
        QString originDb = QString::fromUtf8(c.origin), originMem = originDb;
        QString typeDb, typeMem;
        const double db = test::dbTirMra(QStringLiteral("TIRMRA"), maturity, c.calculation, originDb, typeDb);
        EXPECT_EQ(m.Leer_Tir_Mra_Mem(QStringLiteral("A1B0150325"), c.calculation, originMem, typeMem), db)
            << core::DateToStr(c.calculation).toStdString() << " " << c.origin;
        EXPECT_EQ(originMem, originDb);
        EXPECT_EQ(typeMem, typeDb);
    }
    QString origin = QStringLiteral("BOLSA"), type;
    EXPECT_EQ(m.Leer_Tir_Mra_2_Mem(QStringLiteral("A1B0150325"), EncodeDate(2024, 6, 15), origin, type),
              1.90);
    EXPECT_EQ(m.Leer_Tir_Mra_Mem(QStringLiteral("A1B01503"), EncodeDate(2024, 6, 15), origin, type), 0);
}

TEST_F(CacheAgreesWithDatabase, MarketRatesAtADate) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-28', 'RISK', 2.35, 'TIR');"
                       "INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-28', 'BOLSA', 2.33, 'TIR');"
                       "INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO', '2024-06-27', 'BOLSA', 2.30, 'TIR');"
                       "INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('DEPO', '2024-06-27', 'BOLSA', 5.70, 'TIR')"));
    const TDateTime day = EncodeDate(2024, 6, 28);
    m.Carga_Valores_Tasas_Mercado_Mem(day);
    const char* cases[][2] = {{"BONO", "BOLSA"}, {"BONO", "RISK"},  {"BONO", "MUL-ORIGEN"},
                              {"BONO", "OTRA"},  {"DEPO", "BOLSA"}, {"NADA", "MUL-ORIGEN"}};
    for (const auto& c : cases) {
        QString originDb = QString::fromUtf8(c[1]), originMem = originDb, type;
        double rateDb = -1, rateMem = -1;
        const bool db = test::dbTasaMercado(QString::fromUtf8(c[0]), day, originDb, rateDb);
        EXPECT_EQ(m.lee_tasa_mercado_Mem(QString::fromUtf8(c[0]), day, false, originMem, rateMem, type), db)
            << c[0] << " " << c[1];
        EXPECT_EQ(rateMem, rateDb) << c[0] << " " << c[1];
        EXPECT_EQ(originMem, originDb) << c[0] << " " << c[1];
    }
}

TEST_F(CacheAgreesWithDatabase, ProjectionRulesMethodsAndBaseRates) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('GESTION', 3, 'DIA', 'A');"
        "INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('MON-HABIL', 1, 'DIA', 'D');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F1', '2020-01-01', '2023-12-31', 'ULTIMOVCTO');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F1', '2024-01-01', NULL, 'PROYSIMPLE');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TIR', 'T', 'CL');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('LIBOR', 'T', 'US');"
        "INSERT INTO YQ_FIN_TASA_BASE VALUES ('TIR', 365, 'C', 30, 0, 0, 'EXACTOS');"
        "INSERT INTO YQ_FIN_TASA_BASE VALUES ('LIBOR', 360, 'S', 30, 90, 3, '360 E');"
        "INSERT INTO YQ_FIN_TASA_BASE VALUES ('HUERFANA', 360, 'S', 30, 0, 0, 'EXACTOS')"));
    for (const char* process : {"GESTION", "MON-HABIL", "OTRO"}) {
        double qtyDb = -1, qtyMem = -1;
        QString unitDb = QStringLiteral("-"), unitMem = unitDb, whenDb = unitDb, whenMem = unitDb;
        bool foundMem = false;
        const bool foundDb = test::dbProyPrecio(QString::fromUtf8(process), qtyDb, unitDb, whenDb);
        m.Busca_Proy_Precio_Mem(QString::fromUtf8(process), qtyMem, unitMem, whenMem, foundMem);
        EXPECT_EQ(foundMem, foundDb) << process;
        EXPECT_EQ(qtyMem, qtyDb) << process;
        EXPECT_EQ(unitMem, unitDb) << process;
        EXPECT_EQ(whenMem, whenDb) << process;
    }
    for (TDateTime day : {EncodeDate(2019, 12, 31), EncodeDate(2023, 12, 31), EncodeDate(2024, 1, 1)}) {
        QString method;
        m.Metodo_Sin_Tasa_Referencia_Mem(QStringLiteral("F1"), method, day);
        EXPECT_EQ(method, test::dbMetodoSinTasaReferencia(QStringLiteral("F1"), day));
    }
    // HUERFANA has no currency row: missing for both.
    for (const char* code : {"TIR", " LIBOR ", "HUERFANA", "NADA"}) {
        int daysDb = -1, daysMem = -1, monthly = 0, validity = 0, months = 0;
        QString interestDb, interestMem, countryDb, countryMem, convention, title, message;
        bool found = false;
        const bool foundDb = test::dbTasaBase(QString::fromUtf8(code), daysDb, interestDb, countryDb);
        m.Obtener_Tasa_base_Mem(QString::fromUtf8(code), daysMem, interestMem, monthly, convention, validity,
                                months, countryMem, title, message, found);
        EXPECT_EQ(found, foundDb) << code;
        if (foundDb) {
            EXPECT_EQ(daysMem, daysDb) << code;
            EXPECT_EQ(interestMem, interestDb) << code;
            EXPECT_EQ(countryMem, countryDb) << code;
        }
    }
}

TEST_F(CacheAgreesWithDatabase, DailyExchangeValuesAndImplications) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D');") +
             test::periodicUnits(
                 {{"CLP", "M", "CLP", "DIA"}, {"USD", "M", "USD", "DIA"}, {"EUR", "M", "EUR", "DIA"}}) +
             QStringLiteral(
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '2024-06-27', 944.55, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('USD', 'BC', 'CLP', '2024-06-28', 943.17, NULL);"
                 "INSERT INTO YQ_SYS_VAL_CAMBIO VALUES ('EUR', 'BC', 'CLP', '2024-06-28', 0, NULL);"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRF', 'COMPRA');"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PACTO', 'PACTO');"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'FECHAVIG')"));
    m.Carga_Valores_de_Cambio_Mem(QString(), EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30));
    const char* pairs[][2] = {{"USD", "CLP"}, {"CLP", "USD"}, {"EUR", "CLP"}, {"USD", "EUR"}};
    for (TDateTime day : {EncodeDate(2024, 6, 27), EncodeDate(2024, 6, 28), EncodeDate(2024, 6, 29)}) {
        for (const auto& pair : pairs) {
            double db = -1, mem = -1;
            const bool foundDb = test::dbValorCambioDiario(
                QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]), QStringLiteral("BC"), day, db);
            EXPECT_EQ(m.leer_valor_cambio2_Mem(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1]),
                                               QStringLiteral("BC"), day, mem),
                      foundDb)
                << pair[0] << pair[1] << core::DateToStr(day).toStdString();
            if (foundDb) {
                EXPECT_DOUBLE_EQ(mem, db) << pair[0] << pair[1];
            }
        }
    }
    const char* implications[][2] = {{"CRF", "COMPRA"}, {"CRF", "VENTA"},           {"PACTO", "PACTO"},
                                     {"crf", "COMPRA"}, {"CORDILLERA", "FECHAVIG"}, {"", ""}};
    for (const auto& pair : implications) {
        EXPECT_EQ(m.transaccion_implica_Mem(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1])),
                  DM_Comun().implicationInDatabase(QString::fromUtf8(pair[0]), QString::fromUtf8(pair[1])))
            << pair[0] << " " << pair[1];
    }
}

}  // namespace
