// The loaders of the coupon development table, on the demo bonds and on small series of their own.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

// The interest of a coupon: the annual rate compounded semiannually, on the balance, to 4 places.
double semiannualInterest(double annualRate, double balance) {
    return std::round(balance * (std::sqrt(1 + annualRate / 100) - 1) * 1e4) / 1e4;
}

using test::Outcome;

// Rows of YQ_FIN_DESARR for a test series EMI/BE/<serie>: n coupons of interest 1 (plus the version
// day in hundredths, so that versions tell apart), the capital of 100 with the last.
QString fixedRows(const QString& serie, const QString& fechaVig, int n, double interest = 1) {
    QString sql;
    for (int k = 1; k <= n; ++k) {
        sql +=
            u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
            u"Numero_de_Cupon,"
            " Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('EMI', 'BE', '%1', %2, %3, %4, %5, %6);"_s
                .arg(serie, fechaVig)
                .arg(k)
                .arg(interest)
                .arg(k == n ? 100 : 0)
                .arg(k == n ? 0 : 100);
    }
    return sql;
}

QString floatingRow(const QString& serie, int desde, int hasta, const QString& amortizacion) {
    return u"INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Tipo_Tasa, "
           u"Cupon_Desde,"
           " Cupon_Hasta, Tratamiento, Operacion, Factor, Amortizacion, Factor_Cap)"
           " VALUES ('EMI', 'BE', '%1', 'TAB30', %2, %3, 'TABUF-2H', '+', 0.5, %4, NULL);"_s.arg(serie)
               .arg(desde)
               .arg(hasta)
               .arg(amortizacion);
}

class CouponLoaders : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TArray_Mem_Desarr table;

    Outcome fixed(const QString& emisor, const QString& instrumento, const QString& serie, int n,
                  const QString& amortizacion = u"BULLET"_s, double rate = 3) {
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFija(table, emisor, instrumento, serie, amortizacion, n,
                                                           rate, o.title, o.message, o.ok);
        return o;
    }
    Outcome fixedAt(const QString& serie, TDateTime date, int n, const QString& amortizacion = u"BULLET"_s) {
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFija_Vig(table, u"EMI"_s, u"BE"_s, serie, date,
                                                               amortizacion, n, 3, o.title, o.message, o.ok);
        return o;
    }
    Outcome localFlows(const QString& emisor, const QString& instrumento, const QString& serie, int n) {
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFija_Prdx(table, emisor, instrumento, serie,
                                                                u"BULLET"_s, n, 3, o.title, o.message, o.ok);
        return o;
    }
    Outcome prepayment(int n, const TDateTime* date = nullptr) {
        Outcome o;
        auto& dm = DM_Tabla_Mem_Desarr_TFija();
        if (date) {
            dm.carga_Mem_Desarr_Prepago_Vig(table, u"CMPC"_s, u"BE"_s, u"H"_s, *date, u"BULLET"_s, n, 2.2,
                                            o.title, o.message, o.ok);
        } else {
            dm.carga_Mem_Desarr_Prepago(table, u"CMPC"_s, u"BE"_s, u"H"_s, u"BULLET"_s, n, 2.2, o.title,
                                        o.message, o.ok);
        }
        return o;
    }
    Outcome floating(const TReg_descriptor& d) {
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFlot(table, d, o.title, o.message, o.ok);
        return o;
    }
    static TReg_descriptor floatingDescriptor(const QString& serie, double nroCupones, double baseOriginal) {
        TReg_descriptor d;
        d.CODIGO_EMISOR = u"EMI"_s;
        d.CODIGO_INSTRUMENTO = u"BE"_s;
        d.SERIE = serie;
        d.NRO_CUPONES = nroCupones;
        d.BASE_ORIGINAL = baseOriginal;
        d.TASA_FLOTANTE = u"S"_s;
        return d;
    }
};

const QString kFixedTitle = u"Carga en Memoria Tabla de Desarrollo"_s;
const QString kPrepaymentTitle = u"Carga en Memoria Tabla de Desarrollo(Prepago)"_s;
const QString kFloatingTitle = u"Definición Tabla de Desarrollo Tasa Flotante"_s;

QString mismatch(const QString& head, const QString& emisor, const QString& instrumento, const QString& serie,
                 int inDescriptor, int inTable) {
    return head + u"\nindicados en el descriptor y los encontrados\nen la tabla de desarrollo para:\n"_s +
           u"Emisor      : "_s + emisor + u" \nInstrumento : "_s + instrumento + u" \nSerie       : "_s +
           serie +
           u" \nEn Descriptor : %1 cupones.\nEn Tabla de desarrollo : %2 cupones."_s.arg(inDescriptor)
               .arg(inTable);
}

TEST_F(CouponLoaders, FixedTablesOfTheDemoBonds) {
    struct Case {
        QString emisor, instrumento, serie;
        double rate, base;
        bool amortising;  // 1/20 of the capital with every coupon
    } cases[] = {
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 3.00, 100, false},
        {u"CMPC"_s, u"BE"_s, u"H"_s, 2.20, 1000, false},
        {u"BESTADO"_s, u"BB"_s, u"D"_s, 4.50, 1000000, true},
        {u"CMPC"_s, u"BE"_s, u"U"_s, 4.375, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serie.toStdString());
        const Outcome o = fixed(c.emisor, c.instrumento, c.serie, 20, u"BULLET"_s, c.rate);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 20);
        ASSERT_EQ(table.size(), 21u);
        double balance = c.base;
        for (int k = 1; k <= 20; ++k) {
            const TRegArrayMemDesarr& coupon = table[static_cast<std::size_t>(k)];
            const double amortisation = c.amortising ? c.base / 20 : (k == 20 ? c.base : 0);
            EXPECT_EQ(coupon.Nro_Cupon, k);
            EXPECT_NEAR(coupon.Interes, semiannualInterest(c.rate, balance), 1e-9) << k;
            EXPECT_EQ(coupon.Amortizacion, amortisation) << k;
            balance -= amortisation;
            EXPECT_NEAR(coupon.Saldo_Insoluto, balance, 1e-9) << k;
            EXPECT_EQ(coupon.Valor_Cupon, coupon.Interes + coupon.Amortizacion);
            EXPECT_EQ(coupon.Valor_Tasa, c.rate);
            EXPECT_EQ(coupon.Tasa_Flujo, c.rate);
        }
    }
}

TEST_F(CouponLoaders, FixedLoaderFailuresAndTheBulletShortcut) {
    env.exec(fixedRows(u"ONCE"_s, u"NULL"_s, 11));
    Outcome o = fixed(u"EMI"_s, u"BE"_s, u"ONCE"_s, 10);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kFixedTitle);
    EXPECT_EQ(o.message, mismatch(u"Existe una inconsistencia entre los cupones"_s, u"EMI"_s, u"BE"_s,
                                  u"ONCE"_s, 10, 11));

    // Amortisation type "S" loads nothing and compares nothing.
    table.assign(30, TRegArrayMemDesarr{});
    table[3].Interes = 99;
    o = fixed(u"EMI"_s, u"BE"_s, u"ONCE"_s, 10, u"S"_s);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 11);
    EXPECT_EQ(table[3].Interes, 0);
    EXPECT_EQ(table[3].Nro_Cupon, 0);

    o = fixed(u"EMI"_s, u"BE"_s, u"NADA"_s, 10);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Carga Tabla Desarrollo"_s);
    EXPECT_EQ(o.message,
              u"No se encontro Tabla de desarrollo para:\n Emisor = EMI Instrumento = BE Serie = NADA"_s);
}

TEST_F(CouponLoaders, DatedLoaderTakesTheLatestVersionOnOrBeforeTheDate) {
    // Interest 1.15 in the 2020 version, 1.06 in the 2021 one (stored with a time of day).
    env.exec(fixedRows(u"VER"_s, u"'2020-03-15'"_s, 10, 1.15) +
             fixedRows(u"VER"_s, u"'2021-06-01 10:30:00'"_s, 12, 1.06));
    struct Case {
        TDateTime date;
        int coupons;
        double interest;
    } cases[] = {
        {dmy(1, 1, 2022), 12, 1.06},
        {dmy(1, 6, 2021), 12, 1.06},  // the version's own day counts
        {dmy(31, 5, 2021), 10, 1.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::DateToStr(c.date).toStdString());
        const Outcome o = fixedAt(u"VER"_s, c.date, c.coupons);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, c.coupons);
        EXPECT_EQ(table[1].Interes, c.interest);
        EXPECT_EQ(table[static_cast<std::size_t>(c.coupons)].Amortizacion, 100);
    }

    const Outcome before = fixedAt(u"VER"_s, dmy(14, 3, 2020), 10);
    EXPECT_FALSE(before.ok);
    EXPECT_EQ(before.message,
              u"No se encontro Tabla de desarrollo para:\n Emisor = EMI Instrumento = BE Serie = VER"_s);

    // The demo's dated rows.
    Outcome o;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFija_Vig(
        table, u"CMPC"_s, u"BE"_s, u"H"_s, dmy(28, 6, 2024), u"BULLET"_s, 20, 2.2, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(table[20].Amortizacion, 1000);
}

TEST_F(CouponLoaders, LocalFlowsTableKeepsTheBoundOfTheLastSizing) {
    env.exec(
        u"CREATE TABLE T_FLUJOS_PRDX AS SELECT Codigo_Emisor, Codigo_Instrumento, Serie, Numero_de_Cupon,"
        " Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon FROM YQ_FIN_DESARR;"
        "UPDATE T_FLUJOS_PRDX SET Interes_Cupon = Interes_Cupon * 2"_s);
    DM_Global_Var().sNombre_Tabla_Flujos_Pdrx = u"T_FLUJOS_PRDX"_s;

    ASSERT_TRUE(fixed(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 20).ok);
    Outcome o = localFlows(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 20);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(table[1].Interes, 2 * 1.4889);
    EXPECT_EQ(table[20].Amortizacion, 100);

    // Without a sizing of its own, a series longer than the bound left behind is refused.
    DM_Variables_Menu().Max_Nro_Cupones = 5;
    o = localFlows(u"CMPC"_s, u"BE"_s, u"U"_s, 20);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kFixedTitle);
    EXPECT_EQ(
        o.message,
        u"Se detecto problema con máximo de cupones.\nMaximo: 5\nSe aborta proceso. Contactese con soporte XJV"_s);

    o = localFlows(u"EMI"_s, u"BE"_s, u"NADA"_s, 20);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(
        o.message,
        u"No se encontró Tabla de Desarrollo para: \nEmisor      : EMI \nInstrumento : BE \nSerie       : NADA \n"_s);

    // The configured name goes into the statement only as a plain identifier.
    DM_Global_Var().sNombre_Tabla_Flujos_Pdrx = u"T_FLUJOS_PRDX; DROP TABLE YQ_FIN_DESARR"_s;
    EXPECT_THROW(localFlows(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 20), core::DbError);
}

TEST_F(CouponLoaders, PrepaymentRowsOfTheDemoBond) {
    const TDateTime june2024 = dmy(28, 6, 2024);
    for (const TDateTime* date : {static_cast<const TDateTime*>(nullptr), &june2024}) {
        const Outcome o = prepayment(14, date);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 14);
        EXPECT_EQ(table[1].Interes, 10.9402);
        EXPECT_EQ(table[14].Amortizacion, 1005);  // called at 100.50 %
        EXPECT_EQ(table[14].Valor_Cupon, 10.9402 + 1005);
        EXPECT_EQ(table[14].Saldo_Insoluto, 0);
        EXPECT_EQ(table[7].Valor_Tasa, 2.40);
        EXPECT_EQ(table[7].Tasa_Flujo, 2.40);
    }

    // Only the current loader marks its count mismatch as a prepayment one.
    Outcome o = prepayment(20);
    EXPECT_EQ(o.title, kPrepaymentTitle);
    EXPECT_EQ(o.message, mismatch(u"Existe una inconsistencia entre los cupones (Prepago)"_s, u"CMPC"_s,
                                  u"BE"_s, u"H"_s, 20, 14));
    o = prepayment(20, &june2024);
    EXPECT_EQ(o.message,
              mismatch(u"Existe una inconsistencia entre los cupones"_s, u"CMPC"_s, u"BE"_s, u"H"_s, 20, 14));

    // Before the descriptor version that brought the clause there are no prepayment rows.
    const TDateTime year2022 = dmy(1, 1, 2022);
    o = prepayment(14, &year2022);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, kPrepaymentTitle);
    EXPECT_EQ(
        o.message,
        u"No se encontró Tabla de Desarrollo para: \nEmisor      : CMPC \nInstrumento : BE \nSerie       : H \n"_s);

    // Too many rows for the bound: the prepayment text names the series.
    env.exec(
        u"INSERT INTO YQ_FIN_DESARR_PREPAG (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
        u"Numero_de_Cupon)"
        " VALUES ('CMPC', 'BE', 'H', '2024-01-01', 14)"_s);
    o = prepayment(15);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(
        o.message,
        u"Se detecto problema con maximo de cupones.\nMaximo: 14\nEmisor      : CMPC \nInstrumento : BE \n"
        "Serie       : H \nSe aborta proceso. Contactese con soporte XJV"_s);
}

TEST_F(CouponLoaders, PrepaymentTableExistence) {
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    EXPECT_TRUE(dm.Existe_Tabla_Desarr_Prepago(u"CMPC"_s, u"BE"_s, u"H"_s));
    EXPECT_FALSE(dm.Existe_Tabla_Desarr_Prepago(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s));
    EXPECT_TRUE(dm.Existe_Tabla_Desarr_Prepago_Vig(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(1, 10, 2023)));
    EXPECT_FALSE(dm.Existe_Tabla_Desarr_Prepago_Vig(u"CMPC"_s, u"BE"_s, u"H"_s, dmy(30, 9, 2023)));

    env.exec(u"DROP TABLE YQ_FIN_DESARR_PREPAG"_s);
    EXPECT_FALSE(dm.Existe_Tabla_Desarr_Prepago(u"CMPC"_s, u"BE"_s, u"H"_s));
}

TEST_F(CouponLoaders, FloatingDefinitionOfTheDemoBond) {
    TReg_descriptor d;
    Outcome o;
    DM_ComunInversiones().Carga_Descriptor(u"BESTADO"_s, u"BB"_s, u"F"_s, d, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    o = floating(d);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 6);
    // Capital of 1000000 repaid in halves with coupons 5 and 6.
    const double balances[] = {0, 1000000, 1000000, 1000000, 1000000, 500000, 0};
    for (int k = 1; k <= 6; ++k) {
        const TRegArrayMemDesarr& c = table[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.Nro_Cupon, k);
        EXPECT_EQ(c.Tipo_Tasa, u"TAB30"_s);
        EXPECT_EQ(c.Tratamiento, u"TABUF-2H"_s);
        EXPECT_EQ(c.Operacion, u"+"_s);
        EXPECT_EQ(c.Factor, 0.5);
        EXPECT_EQ(c.Amortizacion, k >= 5 ? 500000 : 0);
        EXPECT_EQ(c.Saldo_Insoluto, balances[k]) << k;
        EXPECT_EQ(c.Amortizaciones_Segun_Fecha_de_Compra, c.Amortizacion);
        EXPECT_EQ(c.Saldo_Insoluto_Segun_Fecha_de_Compra, c.Saldo_Insoluto);
        EXPECT_EQ(c.Interes, 0);  // the rate gives it later
    }
}

TEST_F(CouponLoaders, FloatingDefinitionFailures) {
    const QString seriesLines = u"Para Emisor      : EMI\n     Instrumento : BE\n     Serie       : %1."_s;
    struct Case {
        QString serie;
        QString rows;
        double nroCupones;
        double baseOriginal;
        bool ok;
        QString title;
        QString message;
    } cases[] = {
        {u"GAP"_s, floatingRow(u"GAP"_s, 1, 4, u"0"_s) + floatingRow(u"GAP"_s, 6, 10, u"10"_s), 10, 50, false,
         kFloatingTitle, u"Error en definición de cupón nro.:5.\n"_s + seriesLines.arg(u"GAP"_s)},
        {u"OVERLAP"_s, floatingRow(u"OVERLAP"_s, 1, 4, u"0"_s) + floatingRow(u"OVERLAP"_s, 4, 10, u"10"_s),
         10, 70, false, kFloatingTitle,
         u"Error en definición de cupón nro.:5.\n"_s + seriesLines.arg(u"OVERLAP"_s)},
        // A range that ends before it starts is passed over.
        {u"REVERSED"_s,
         floatingRow(u"REVERSED"_s, 1, 4, u"25"_s) + floatingRow(u"REVERSED"_s, 3, 2, u"999"_s) +
             floatingRow(u"REVERSED"_s, 5, 5, u"25"_s) + floatingRow(u"REVERSED"_s, 6, 6, u"0"_s),
         6, 125, true, QString(), QString()},
        // 99.99999999999 and 100 are the same at 10 decimals; 99.9999999 is not.
        {u"ALMOST"_s,
         floatingRow(u"ALMOST"_s, 1, 1, u"50"_s) + floatingRow(u"ALMOST"_s, 2, 2, u"49.99999999999"_s), 2,
         100, true, QString(), QString()},
        {u"SHORT"_s, floatingRow(u"SHORT"_s, 1, 1, u"50"_s) + floatingRow(u"SHORT"_s, 2, 2, u"49.9999999"_s),
         2, 100, false, kFloatingTitle,
         u"Inconsistencia en definición de amortización para \nEmisor       : EMI\nInstrumento  : BE\n"
         "Serie        : SHORT\n\nBase Original: 100\nAmotizacion  : 99.9999999"_s},
        {u"COUNT"_s, floatingRow(u"COUNT"_s, 1, 3, u"0"_s), 2.5, 0, false, kFloatingTitle,
         u"Inconsistencia en definición de cupones\nEn la tabla 3 cupones.\nEn descriptor 2.5 cupones.\n"_s +
             seriesLines.arg(u"COUNT"_s)},
        // A last coupon below the first: nothing is defined.
        {u"EMPTY"_s, floatingRow(u"EMPTY"_s, 1, -1, u"0"_s), 0, 0, false, kFixedTitle,
         u"No se pudo obtener definición de tabla de desarrollo tasa flotante\nEmisor       : EMI\n"
         "Instrumento  : BE\nSerie        : EMPTY\n"_s},
        {u"NONE"_s, QString(), 2, 0, false, u"Carga Tabla Desarrollo"_s,
         u"No se encontro Tabla de desarrollo para:\n Emisor = EMI Instrumento = BE Serie = NONE"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serie.toStdString());
        if (!c.rows.isEmpty()) {
            env.exec(c.rows);
        }
        const Outcome o = floating(floatingDescriptor(c.serie, c.nroCupones, c.baseOriginal));
        EXPECT_EQ(o.ok, c.ok) << o.message.toStdString();
        if (!c.ok) {
            EXPECT_EQ(o.title, c.title);
            EXPECT_EQ(o.message, c.message);
        }
    }

    // The gap stops after coupons 1 to 4 were filled.
    floating(floatingDescriptor(u"GAP"_s, 10, 50));
    EXPECT_EQ(table[4].Nro_Cupon, 4);
    EXPECT_EQ(table[4].Tipo_Tasa, u"TAB30"_s);
    EXPECT_EQ(table[5].Nro_Cupon, 0);
}

}  // namespace

namespace {

TEST_F(CouponLoaders, ABatchReadsEachSeriesOnceAndTheNextLoadReadsAgain) {
    env.exec(fixedRows(u"LOTE"_s, u"NULL"_s, 4) + fixedRows(u"OTRA"_s, u"NULL"_s, 2, 7));
    {
        const CouponTableBatch batch;
        ASSERT_TRUE(fixed(u"EMI"_s, u"BE"_s, u"LOTE"_s, 4).ok);
        env.exec(u"UPDATE YQ_FIN_DESARR SET Interes_Cupon = 5 WHERE Serie = 'LOTE'"_s);
        // Another series in between moves the session's bound and leaves its rows behind.
        ASSERT_TRUE(fixed(u"EMI"_s, u"BE"_s, u"OTRA"_s, 2).ok);
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 2);

        ASSERT_TRUE(fixed(u"EMI"_s, u"BE"_s, u"LOTE"_s, 4).ok);
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 4);
        EXPECT_EQ(table.lastCoupon, 4);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(table[static_cast<std::size_t>(k)].Nro_Cupon, k);
            EXPECT_EQ(table[static_cast<std::size_t>(k)].Interes, 1) << k;
        }
        EXPECT_EQ(table[4].Amortizacion, 100);
        // A failed load is not kept: the descriptor's count is checked every time.
        EXPECT_FALSE(fixed(u"EMI"_s, u"BE"_s, u"LOTE"_s, 3).ok);
    }
    ASSERT_TRUE(fixed(u"EMI"_s, u"BE"_s, u"LOTE"_s, 4).ok);
    EXPECT_EQ(table[1].Interes, 5);
}

}  // namespace

namespace {

// Within a batch each load still gets the rows its own arguments shape: the rate, the version day
// and the kind of load each keep a table of their own.
TEST_F(CouponLoaders, ABatchKeepsApartWhatShapesTheRows) {
    env.exec(fixedRows(u"VER"_s, u"'2020-03-15'"_s, 10, 1.15) + fixedRows(u"VER"_s, u"'2021-06-01'"_s, 12, 1.06) +
             fixedRows(u"TASA"_s, u"NULL"_s, 4));
    const CouponTableBatch batch;
    struct Case {
        const char* what;
        std::function<Outcome()> load;
        int last;
        double interest;
        double rate;
    };
    const std::vector<Case> cases = {
        {"dated, first version", [&] { return fixedAt(u"VER"_s, dmy(1, 1, 2021), 10); }, 10, 1.15, 3},
        {"dated, second version", [&] { return fixedAt(u"VER"_s, dmy(1, 1, 2022), 12); }, 12, 1.06, 3},
        {"dated, first again", [&] { return fixedAt(u"VER"_s, dmy(2, 1, 2021), 10); }, 10, 1.15, 3},
        {"one rate", [&] { return fixed(u"EMI"_s, u"BE"_s, u"TASA"_s, 4, u"BULLET"_s, 4); }, 4, 1, 4},
        {"another rate", [&] { return fixed(u"EMI"_s, u"BE"_s, u"TASA"_s, 4, u"BULLET"_s, 4.5); }, 4, 1, 4.5},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Outcome o = c.load();
            ASSERT_TRUE(o.ok) << o.message.toStdString();
            EXPECT_EQ(table.lastCoupon, c.last);
            EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, c.last);
            EXPECT_DOUBLE_EQ(table[1].Interes, c.interest);
            EXPECT_EQ(table[1].Valor_Tasa, c.rate);
        }
    }
}

}  // namespace
