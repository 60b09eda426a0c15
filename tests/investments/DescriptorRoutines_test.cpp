// The descriptor loaders and instrument readers on the database.

#include <gtest/gtest.h>

#include <cmath>

#include "DescriptorRows_test.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

struct Load {
    TReg_descriptor record;
    QString title = u"untouched"_s;
    QString message = u"untouched"_s;
    bool result = false;
};

Load plain(const QString& emisor, const QString& instrumento, const QString& serie) {
    Load l;
    DM_ComunInversiones().Carga_Descriptor(emisor, instrumento, serie, l.record, l.title, l.message,
                                           l.result);
    return l;
}

Load atDate(const QString& emisor, const QString& instrumento, const QString& serie, TDateTime date) {
    Load l;
    DM_ComunInversiones().Carga_Descriptor_Vig(emisor, instrumento, serie, date, l.record, l.title, l.message,
                                               l.result);
    return l;
}

class DescriptorRoutines : public test::DbTest {
  protected:
    void insert(const test::DescriptorRow& row) { env.exec(test::insertSql(row)); }
};

TEST_F(DescriptorRoutines, PlainLoadCopiesTheRowAndLeavesTheEngineFields) {
    test::DescriptorRow row;
    row.tasaEfectiva = 2.35;
    insert(row);
    TReg_descriptor r;
    r.FECHA_VIG = dmy(1, 1, 2001);
    r.Codigo_Emisor_Old = u"BCENTRAL"_s;
    r.Codigo_Instrumento_Old = u"BCU"_s;
    r.Serie_Old = u"BCU0300130"_s;
    r.Fecha_Carga_Array_Mem = dmy(28, 6, 2024);
    r.Dias_Base_Variables = true;
    r.FECHA_PREPAGO = dmy(1, 1, 2025);
    r.PRECIO_PREPAGO = 101;
    r.fCupones_Cortados = 3;
    QString title = u"untouched"_s, message = u"untouched"_s;
    bool result = false;
    DM_ComunInversiones().Carga_Descriptor(u"CMPC"_s, u"BE"_s, u"H"_s, r, title, message, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(title, u"untouched"_s);
    EXPECT_EQ(message, u"untouched"_s);

    TReg_descriptor expected;
    expected.CODIGO_EMISOR = u"CMPC"_s;
    expected.CODIGO_INSTRUMENTO = u"BE"_s;
    expected.SERIE = u"H"_s;
    expected.FECHA_VIG = dmy(1, 1, 2001);  // the plain loader does not fill it
    expected.SERIE_BOLSA = u"BCMPC-H"_s;
    expected.FECHA_EMISION = dmy(1, 4, 2019);
    expected.TASA_EMISION = 2.2;
    expected.TASA_EFECTIVA = 2.35;
    expected.TASA_VALOR_PAR = u"TIR"_s;
    expected.TASA_VALOR_PTE = u"TIR"_s;
    expected.UNIDAD_MON = u"UF"_s;
    expected.PLAZO_EN_ANOS = 10;
    expected.TIPO_AMORTIZAC = u"BULLET"_s;
    expected.NRO_CUPONES = 20;
    expected.PERIODO_PAGO = 6;
    expected.TIPO_VENCIMIENTO = u"SD"_s;
    expected.DIA_VENCIMIENTO = 1;
    expected.DECIMAL_AJUSTE = 4;
    expected.TIPO_AJUSTE = u"R"_s;
    expected.BASE_ORIGINAL = 1000;
    expected.BASE_CONVERSION = 1000;
    expected.COD_CALC_PAR_D = u"PARFIJA"_s;
    expected.COD_CALC_TIR_D = u"PTEFIJA"_s;
    expected.OPCION_PREPAGO = u"N"_s;
    expected.FECHA_PREPAGO = 0;   // NULL
    expected.PRECIO_PREPAGO = 0;  // NULL
    expected.TASA_FLOTANTE = u"N"_s;
    expected.TIPO_NOMINALES = u"I"_s;
    expected.FECHAS_SINO = u"N"_s;
    expected.Tipo_pago = u"NORMAL"_s;
    expected.Periodo_Gracia = 0;
    expected.Codigo_Emisor_Old = u"BCENTRAL"_s;
    expected.Codigo_Instrumento_Old = u"BCU"_s;
    expected.Serie_Old = u"BCU0300130"_s;
    expected.COD_CALC_PAR_D_Old = u"PARFIJA"_s;
    expected.COD_CALC_TIR_D_Old = u"PTEFIJA"_s;
    expected.Fecha_Carga_Array_Mem = dmy(28, 6, 2024);
    expected.Variacion_Cambiaria = false;
    expected.fCupones_Cortados = 0;
    expected.Dias_Base_Variables = true;
    expected.bSin_Tasa_en_Flujos = true;  // a fixed-rate series
    EXPECT_EQ(test::describe(r), test::describe(expected));
}

TEST_F(DescriptorRoutines, NotFoundGivesTheTitleAndTheKeysAndTheDate) {
    insert({});
    const Load missing = plain(u"CMPC"_s, u"BE"_s, u"Z"_s);
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(missing.title, u"Lectura de Descriptor"_s);
    EXPECT_EQ(missing.message, u"No existe descriptor para: CMPC - BE - Z"_s);
    // The row has no validity date: the version-aware loader finds no version at any date.
    const Load noVersion = atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(5, 3, 2024));
    EXPECT_FALSE(noVersion.result);
    EXPECT_EQ(noVersion.title, u"Lectura de Descriptor"_s);
    EXPECT_EQ(noVersion.message, u"No existe descriptor para: CMPC - BE - H - 05/03/2024"_s);
}

TEST_F(DescriptorRoutines, VersionValidAtADateByCalendarDayNeverTix) {
    test::DescriptorRow v2020, v2021, tix;
    v2020.fechaVigSql = u"'2020-03-15'"_s;
    v2020.tasaEmision = 1;
    v2021.fechaVigSql = u"'2021-06-01 10:30:00'"_s;
    v2021.tasaEmision = 2;
    tix.fechaVigSql = u"'2022-02-01'"_s;
    tix.tasaEmision = 9;
    tix.tasaValorPar = u"TIX"_s;
    insert(v2020);
    insert(v2021);
    insert(tix);
    struct Case {
        TDateTime date;
        double tasa;  // 0: no version
        TDateTime fechaVig;
    } cases[] = {
        {dmy(31, 12, 2021), 2, dmy(1, 6, 2021) + 0.4375},
        {dmy(1, 6, 2021), 2, dmy(1, 6, 2021) + 0.4375},  // 10:30 of that day counts as the day
        {dmy(31, 5, 2021), 1, dmy(15, 3, 2020)},
        {dmy(31, 12, 2020), 1, dmy(15, 3, 2020)},
        {dmy(15, 3, 2020), 1, dmy(15, 3, 2020)},
        {dmy(31, 12, 2023), 2, dmy(1, 6, 2021) + 0.4375},  // the later TIX version is passed over
        {dmy(1, 1, 2020), 0, 0},
    };
    for (const Case& c : cases) {
        const Load l = atDate(u"CMPC"_s, u"BE"_s, u"H"_s, c.date);
        const std::string at = core::DateToStr(c.date).toStdString();
        ASSERT_EQ(l.result, c.tasa != 0) << at;
        if (l.result) {
            EXPECT_EQ(l.record.TASA_EMISION, c.tasa) << at;
            // Through ODBC a DATE column reads as the day only, as SQL Server's date type does.
            const TDateTime fechaVig = test::testsRunThroughOdbc() ? std::floor(c.fechaVig) : c.fechaVig;
            EXPECT_EQ(core::DateTimeToStr(l.record.FECHA_VIG), core::DateTimeToStr(fechaVig)) << at;
        } else {
            EXPECT_EQ(l.message, u"No existe descriptor para: CMPC - BE - H - 01/01/2020"_s);
        }
    }
    // The plain loader reads the latest version, TIX or not.
    EXPECT_EQ(plain(u"CMPC"_s, u"BE"_s, u"H"_s).record.TASA_EMISION, 9);
}

TEST_F(DescriptorRoutines, ExchangeVariationAndFloatingRateFlags) {
    test::DescriptorRow fixed, floating, blankTypes, typed;
    fixed.serie = u"F"_s;  // fixed, although a typed floating definition exists
    floating.serie = u"S"_s;
    blankTypes.serie = u"B"_s;
    typed.serie = u"T"_s;
    floating.tasaFlotante = blankTypes.tasaFlotante = typed.tasaFlotante = u"S"_s;
    for (const auto& row : {fixed, floating, blankTypes, typed}) {
        insert(row);
    }
    env.exec(
        u"INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        u"VALUES ('CMPC', 'BE', 'F', NULL, 'TAB30');"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('CMPC', 'BE', 'B', NULL, '');"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('CMPC', 'BE', 'B', NULL, ' ');"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('CMPC', 'BE', 'B', NULL, NULL);"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('CMPC', 'BE', 'T', NULL, ' ');"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('CMPC', 'BE', 'T', NULL, 'TAB30');"
        "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        "VALUES ('BESTADO', 'BE', 'S', NULL, 'TAB30');"  // another issuer
        "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig) VALUES ('CMPC', 'BE', 'T', NULL)"_s);
    struct Case {
        const char16_t* serie;
        bool sinTasa;
        bool variacion;
    } cases[] = {{u"F", true, false}, {u"S", true, false}, {u"B", true, false}, {u"T", false, true}};
    for (const Case& c : cases) {
        const Load l = plain(u"CMPC"_s, u"BE"_s, QString::fromUtf16(c.serie));
        ASSERT_TRUE(l.result);
        EXPECT_EQ(l.record.bSin_Tasa_en_Flujos, c.sinTasa) << QString::fromUtf16(c.serie).toStdString();
        EXPECT_EQ(l.record.Variacion_Cambiaria, c.variacion) << QString::fromUtf16(c.serie).toStdString();
    }
}

TEST_F(DescriptorRoutines, VersionFlagsCountOnlyRowsOfTheRequestedDay) {
    test::DescriptorRow row;
    row.fechaVigSql = u"'2021-06-01'"_s;
    row.tasaFlotante = u"S"_s;
    insert(row);
    env.exec(
        u"INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, Tipo_Tasa) "
        u"VALUES ('CMPC', 'BE', 'H', '2021-06-01', 'TAB30');"
        "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig) VALUES ('CMPC', 'BE', 'H', '2021-06-01')"_s);
    const Load sameDay = atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(1, 6, 2021));
    EXPECT_FALSE(sameDay.record.bSin_Tasa_en_Flujos);
    EXPECT_TRUE(sameDay.record.Variacion_Cambiaria);
    // The same version read at a later date: the rows carry the version's date, not that one.
    const Load later = atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(31, 12, 2021));
    ASSERT_TRUE(later.result);
    EXPECT_TRUE(later.record.bSin_Tasa_en_Flujos);
    EXPECT_FALSE(later.record.Variacion_Cambiaria);
}

TEST_F(DescriptorRoutines, EffectiveRatePerPeriodWhenTheParBaseDependsOnPeriods) {
    env.exec(
        u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE (Cod_Tasa_Base, FECHA_DESDE, TASA_DEPENDE_PERIODOS)"
        " VALUES ('TAB30', '2020-01-01', 'S');"
        "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE (Cod_Tasa_Base, FECHA_DESDE, TASA_DEPENDE_PERIODOS)"
        " VALUES ('TAB90', '2020-01-01', 'N')"_s);
    struct Case {
        const char16_t* serie;
        const char16_t* tasaPar;
        double periodo;
        double expected;
    } cases[] = {
        {u"A", u"TAB30", 6, 3.0},  // 6 / (12 / 6)
        {u"B", u"TAB30", 3, 1.5},  // 6 / (12 / 3)
        {u"C", u"TAB30", 0, 6.0},  // no payment period: unchanged
        {u"D", u"TAB90", 6, 6.0},  // does not depend on periods
        {u"E", u"TIR", 6, 6.0},    // no variable definition
    };
    for (const Case& c : cases) {
        test::DescriptorRow row;
        row.serie = QString::fromUtf16(c.serie);
        row.tasaValorPar = QString::fromUtf16(c.tasaPar);
        row.periodoPago = c.periodo;
        row.tasaEfectiva = 6;
        insert(row);
        EXPECT_DOUBLE_EQ(plain(u"CMPC"_s, u"BE"_s, row.serie).record.TASA_EFECTIVA, c.expected)
            << row.serie.toStdString();
    }
    // A definition that cannot be read is no reason to fail: the rate stays.
    env.exec(u"DROP TABLE YQ_FIN_TASA_BASE_VARIABLE"_s);
    const Load l = plain(u"CMPC"_s, u"BE"_s, u"A"_s);
    EXPECT_TRUE(l.result);
    EXPECT_DOUBLE_EQ(l.record.TASA_EFECTIVA, 6.0);
}

TEST_F(DescriptorRoutines, GraceCouponsLeftOutOfTheValidTableVersion) {
    test::DescriptorRow row;
    row.fechaVigSql = u"'2020-01-01'"_s;
    row.nroCupones = 20;
    row.periodoGracia = 4;
    insert(row);
    // Table version 2020 holds 16 coupons (the grace coupons left out), version 2022 all 20.
    for (int cupon = 1; cupon <= 20; ++cupon) {
        if (cupon <= 16) {
            env.exec(
                u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
                "Numero_de_Cupon) VALUES ('CMPC', 'BE', 'H', '2020-01-01', %1)"_s.arg(cupon));
        }
        env.exec(
            u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
            "Numero_de_Cupon) VALUES ('CMPC', 'BE', 'H', '2022-01-01', %1)"_s.arg(cupon));
    }
    EXPECT_EQ(atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(30, 6, 2021)).record.NRO_CUPONES, 16);
    EXPECT_EQ(atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(30, 6, 2022)).record.NRO_CUPONES, 20);
    EXPECT_EQ(plain(u"CMPC"_s, u"BE"_s, u"H"_s).record.NRO_CUPONES, 20);  // only the versioned loader
    // 17 rows are neither all coupons nor all but the grace ones: the descriptor's count stays.
    env.exec(
        u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon)"
        " VALUES ('CMPC', 'BE', 'H', '2020-01-01', 17)"_s);
    EXPECT_EQ(atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(30, 6, 2021)).record.NRO_CUPONES, 20);
}

TEST_F(DescriptorRoutines, InstrumentsWithoutDescriptor) {
    env.exec(
        u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, SI_NO_DESCRIPTOR, TIP_TAS_VALOR_PAR, "
        u"TIP_TAS_VALOR_PTE,"
        " COD_CALC_PAR_INS, COD_CALC_PTE_INS) VALUES ('PDBC', 'N', 'TIR', 'TIR30', 'PARDESC', 'PTEDESC')"_s);
    QString siNo = u"kept"_s, par = u"kept"_s, tir = u"kept"_s, formulaPar = u"kept"_s,
            formulaTir = u"kept"_s;
    bool result = false;
    DM_ComunInversiones().Leer_Instrumento(u"PDBC "_s, siNo, par, tir, formulaPar, formulaTir, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(QStringList({siNo, par, tir, formulaPar, formulaTir}),
              QStringList({u"N"_s, u"TIR"_s, u"TIR30"_s, u"PARDESC"_s, u"PTEDESC"_s}));

    siNo = par = tir = formulaPar = formulaTir = u"kept"_s;
    DM_ComunInversiones().Leer_Instrumento(u"XYZ"_s, siNo, par, tir, formulaPar, formulaTir, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(QStringList({siNo, par, tir, formulaPar, formulaTir}), QStringList(5, u"kept"_s));

    // An empty or single-blank code is refused before any statement runs.
    env.exec(u"DROP TABLE YQ_FIN_INSTRUM"_s);
    for (const QString& code : {QString(), u" "_s}) {
        result = true;
        DM_ComunInversiones().Leer_Instrumento(code, siNo, par, tir, formulaPar, formulaTir, result);
        EXPECT_FALSE(result);
    }
    EXPECT_THROW(
        DM_ComunInversiones().Leer_Instrumento(u"PDBC"_s, siNo, par, tir, formulaPar, formulaTir, result),
        core::DbError);
}

TEST_F(DescriptorRoutines, TickersWithoutDescriptor) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, Tasa_Base, "
        u"Formula)"
        " VALUES ('PDBC-250925', '2024-06-25', 'BCENTRAL', 'TIR', 'PTEDESC')"_s);
    QString tasa = u"kept"_s, formula = u"kept"_s, emisor = u"kept"_s;
    bool result = false;
    DM_ComunInversiones().Leer_Nemotecnico_Sin_Descriptor(u"PDBC-250925"_s, tasa, formula, emisor, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(QStringList({tasa, formula, emisor}), QStringList({u"TIR"_s, u"PTEDESC"_s, u"BCENTRAL"_s}));
    DM_ComunInversiones().Leer_Nemotecnico_Sin_Descriptor(u"PDBC-011025"_s, tasa, formula, emisor, result);
    EXPECT_FALSE(result);
    DM_ComunInversiones().Leer_Nemotecnico_Sin_Descriptor(u" "_s, tasa, formula, emisor, result);
    EXPECT_FALSE(result);
}

TEST_F(DescriptorRoutines, CutCouponsOfATicker) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('BCMPC-H', '2020-01-01', 2);"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('BCMPC-H', '2021-01-01', NULL);"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('BCMPC-H', '2022-06-01 10:00:00', 5);"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('BCMPC-H', '2099-01-01', 9);"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('BCMPC-F', '2099-01-01', 4)"_s);
    auto& dm = DM_ComunInversiones();
    EXPECT_EQ(dm.Cupones_Cortados_Nemotecnico(u"BCMPC-H"_s), 5);  // the latest version not in the future
    EXPECT_EQ(dm.Cupones_Cortados_Nemotecnico(u"BCMPC-F"_s), 0);  // only a future version
    EXPECT_EQ(dm.Cupones_Cortados_Nemotecnico(u"BCMPC-W"_s), 0);
    struct Case {
        TDateTime date;
        double expected;
    } cases[] = {
        {dmy(31, 12, 2019), 0},                         // no version yet
        {dmy(30, 6, 2020), 2},  {dmy(30, 6, 2021), 0},  // NULL count
        {dmy(1, 6, 2022), 5},                           // by calendar day
        {dmy(31, 5, 2022), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Cupones_Cortados_Nemotecnico_Vig(u"BCMPC-H"_s, c.date), c.expected)
            << core::DateToStr(c.date).toStdString();
    }
    // At a date, the version in force as the tickers cache loaded for that date holds it.
    for (TDateTime date : {dmy(31, 12, 2019), dmy(30, 6, 2020), dmy(31, 5, 2022), dmy(1, 6, 2022),
                           dmy(28, 6, 2024), dmy(1, 1, 2099)}) {
        DM_FuncionesMemory().Carga_Nemotecnicos_Mem(date);
        for (const QString& ticker : {u"BCMPC-H"_s, u"BCMPC-F"_s}) {
            EXPECT_EQ(dm.Cupones_Cortados_Nemotecnico(ticker, date),
                      DM_FuncionesMemory().Cupones_Cortados_Nemotecnico_Mem(ticker))
                << ticker.toStdString() << " " << core::DateToStr(date).toStdString();
        }
    }
}

TEST_F(DescriptorRoutines, AskTheCacheFirstOnceItIsLoaded) {
    test::DescriptorRow row;
    row.fechaVigSql = u"'2020-01-01'"_s;
    insert(row);
    DM_FuncionesMemory().Carga_Descriptores_Mem(dmy(28, 6, 2024));
    env.exec(u"DELETE FROM YQ_FIN_DESCRIPTOR"_s);
    EXPECT_TRUE(plain(u"CMPC"_s, u"BE"_s, u"H"_s).result);
    EXPECT_TRUE(atDate(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(28, 6, 2024)).result);

    // A series the cache does not hold is read from the database, and the cache's miss leaves no text.
    row.serie = u"W"_s;
    insert(row);
    const Load l = plain(u"CMPC"_s, u"BE"_s, u"W"_s);
    EXPECT_TRUE(l.result);
    EXPECT_EQ(l.record.SERIE, u"W"_s);
    EXPECT_EQ(l.message, u"untouched"_s);
    EXPECT_TRUE(atDate(u"CMPC"_s, u"BE"_s, u"W"_s, dmy(28, 6, 2024)).result);
}

}  // namespace
