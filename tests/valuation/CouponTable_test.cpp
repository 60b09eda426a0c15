// The coupon development table: sizing, reset, copy, the two entry routines on the demo bonds and
// the re-rounding of the coupons the exchange variation moved.

#include <gtest/gtest.h>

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

using test::Outcome;

class CouponTable : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TArray_Mem_Desarr table;

    Outcome size(const QString& kind, const QString& emisor, const QString& instrumento, const QString& serie,
                 TDateTime date = 0) {
        Outcome o{{}, {}, true};
        DM_Tabla_Mem_Desarr_TFija().Asigna_Numero_de_cupones(table, kind, emisor, instrumento, serie, date,
                                                             o.title, o.message, o.ok);
        return o;
    }

    static TReg_descriptor descriptor(const QString& emisor, const QString& instrumento,
                                      const QString& serie) {
        TReg_descriptor d;
        Outcome o;
        DM_ComunInversiones().Carga_Descriptor(emisor, instrumento, serie, d, o.title, o.message, o.ok);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        return d;
    }

    // A position bought on 2 January 2024 and valued on 28 June 2024.
    static TRegistro_Fechas dates(TDateTime issue) {
        TRegistro_Fechas f;
        f.Fecha_Emision = issue;
        f.Fecha_Compra = dmy(2, 1, 2024);
        f.Fecha_Calculo = dmy(28, 6, 2024);
        return f;
    }

    Outcome load(TReg_descriptor& d, TRegistro_Fechas& f, bool analyse = true,
                 const TDateTime* validAt = nullptr) {
        Outcome o;
        auto& dm = DM_Tabla_Mem_Desarr_TFija();
        if (validAt) {
            dm.carga_Mem_Desarr_Vig(table, d.SERIE_BOLSA, *validAt, d, f, QString(), false, analyse, o.title,
                                    o.message, o.ok);
        } else {
            dm.carga_Mem_Desarr(table, d.SERIE_BOLSA, d, f, QString(), false, analyse, o.title, o.message,
                                o.ok);
        }
        return o;
    }
};

TEST_F(CouponTable, SizingByKind) {
    env.exec(
        u"INSERT INTO YQ_FIN_DESARR_PREPAG (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
        u"Numero_de_Cupon)"
        " VALUES ('CMPC', 'BE', 'H', '2030-01-01', 16)"_s);
    struct Case {
        QString kind, emisor, instrumento, serie;
        TDateTime date;
        int last;
    } cases[] = {
        {u"FIJA"_s, u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 0, 20},
        {u"FIJA-VIG"_s, u"CMPC"_s, u"BE"_s, u"H"_s, dmy(1, 4, 2019), 20},
        {u"FLOTANTE"_s, u"BESTADO"_s, u"BB"_s, u"F"_s, 0, 6},
        {u"PREPAGO"_s, u"CMPC"_s, u"BE"_s, u"H"_s, 0, 16},
        // Every version of the prepayment rows, even one dated after the date.
        {u"PREPAGO-VIG"_s, u"CMPC"_s, u"BE"_s, u"H"_s, dmy(1, 1, 2020), 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        table.clear();
        const Outcome o = size(c.kind, c.emisor, c.instrumento, c.serie, c.date);
        EXPECT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, c.last);
        EXPECT_EQ(table.size(), static_cast<std::size_t>(c.last) + 1);
    }

    Outcome o = size(u"FIJA-VIG"_s, u"CMPC"_s, u"BE"_s, u"H"_s, dmy(31, 3, 2019));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Carga Tabla Desarrollo"_s);
    EXPECT_EQ(o.message,
              u"No se encontro Tabla de desarrollo para:\n Emisor = CMPC Instrumento = BE Serie = H"_s);

    o = size(u"VARIABLE"_s, u"CMPC"_s, u"BE"_s, u"H"_s);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Carga Tabla Desarrollo"_s);
    EXPECT_EQ(o.message, u"No existe implementacion para tabla de desarrollo 'VARIABLE'"_s);
}

TEST_F(CouponTable, ALongerTableIsKeptAndOnlyTheBoundIsReset) {
    table.resize(41);
    for (auto& c : table) {
        c.Interes = 7;
        c.Fecha_Vcto_Anterior = dmy(1, 1, 2020);
    }
    const TRegArrayMemDesarr* storage = table.data();
    env.exec(
        u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Numero_de_Cupon, "
        u"Interes_Cupon,"
        " Amortiz_Cupon, Saldo_Insol_Cupon) SELECT 'EMI', 'BE', 'DOCE', Numero_de_Cupon, 1, 0, 100"
        " FROM YQ_FIN_DESARR WHERE Serie = 'H' AND Numero_de_Cupon <= 12"_s);
    Outcome o;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_TFija(table, u"EMI"_s, u"BE"_s, u"DOCE"_s, u"BULLET"_s, 12,
                                                       3, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(table.size(), 41u);
    EXPECT_EQ(table.data(), storage);
    EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, 12);
    EXPECT_EQ(table[12].Interes, 1);
    EXPECT_EQ(table[13].Interes, 7);
    EXPECT_EQ(table[40].Interes, 7);
    EXPECT_EQ(table[0].Interes, 7);  // slot 0 is never touched
}

TEST_F(CouponTable, ResetClearsTheLoadedValuesAndKeepsTheDates) {
    table.lastCoupon = 2;
    table.resize(4);
    for (auto& c : table) {
        c.Nro_Cupon = 5;
        c.Tipo_Tasa = u"TAB30"_s;
        c.Interes = 1;
        c.Valor_Cupon = 2;
        c.Fecha_Vcto = dmy(1, 7, 2024);
        c.Valoriza_Con_TDesc = u"S"_s;
        c.Cupon_Cortado = true;
        c.Factor_Varcam = 1.2;
        c.Cod_Moneda_Ind = u"UF"_s;
        c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado = 3;
        c.Valor_Tasa_Descuento = 4;
        // Kept: the dates the loaders and the date step write anyway, and the exchange values.
        c.Fecha_Vcto_Anterior = dmy(1, 1, 2024);
        c.Valor_Cupon_Descontado = 9;
        c.Fecha_Tasa = dmy(2, 1, 2024);
        c.Codigo_Tratam = u"T"_s;
        c.Valor_Ind_Inicio = 8;
        c.Fecha_Tipo_Cambio = dmy(3, 1, 2024);
        c.Fecha_Liquidacion = dmy(4, 1, 2024);
    }
    DM_Tabla_Mem_Desarr_TFija().Inicializa_Mem_Desarr(table);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TRegArrayMemDesarr& c = table[i];
        const bool reset = i == 1 || i == 2;
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Nro_Cupon, reset ? 0 : 5);
        EXPECT_EQ(c.Tipo_Tasa, reset ? QString() : u"TAB30"_s);
        EXPECT_EQ(c.Interes, reset ? 0 : 1);
        EXPECT_EQ(c.Valor_Cupon, reset ? 0 : 2);
        EXPECT_EQ(c.Fecha_Vcto, reset ? 0 : dmy(1, 7, 2024));
        EXPECT_EQ(c.Valoriza_Con_TDesc, reset ? u"N"_s : u"S"_s);
        EXPECT_EQ(c.Cupon_Cortado, !reset);
        EXPECT_EQ(c.Factor_Varcam, reset ? 1.0 : 1.2);
        EXPECT_EQ(c.Cod_Moneda_Ind, reset ? QString() : u"UF"_s);
        EXPECT_EQ(c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado, reset ? 0 : 3);
        EXPECT_EQ(c.Valor_Tasa_Descuento, reset ? 0 : 4);
        EXPECT_EQ(c.Fecha_Vcto_Anterior, dmy(1, 1, 2024));
        EXPECT_EQ(c.Valor_Cupon_Descontado, 9);
        EXPECT_EQ(c.Fecha_Tasa, dmy(2, 1, 2024));
        EXPECT_EQ(c.Codigo_Tratam, u"T"_s);
        EXPECT_EQ(c.Valor_Ind_Inicio, 8);
        EXPECT_EQ(c.Fecha_Tipo_Cambio, dmy(3, 1, 2024));
        EXPECT_EQ(c.Fecha_Liquidacion, dmy(4, 1, 2024));
    }
}

TEST_F(CouponTable, CopyReusesTheTargetsStorage) {
    TReg_descriptor d = descriptor(u"BESTADO"_s, u"BB"_s, u"D"_s);
    TRegistro_Fechas f = dates(d.FECHA_EMISION);
    ASSERT_TRUE(load(d, f).ok);

    TArray_Mem_Desarr copy(40);
    const TRegArrayMemDesarr* storage = copy.data();
    copy = table;  // a table kept by a caller is overwritten in place
    EXPECT_EQ(copy.data(), storage);
    ASSERT_EQ(copy.size(), table.size());
    EXPECT_EQ(copy.lastCoupon, 20);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(copy[k].Interes, table[k].Interes);
        EXPECT_EQ(copy[k].Fecha_Vcto, table[k].Fecha_Vcto);
    }

    // A table is grown to its own bound, never shrunk.
    TArray_Mem_Desarr own(3);
    own.lastCoupon = 20;
    DM_Tabla_Mem_Desarr_TFija().ensureCouponSlots(own);
    EXPECT_EQ(own.size(), 21u);
    TArray_Mem_Desarr longer(50);
    longer.lastCoupon = 20;
    DM_Tabla_Mem_Desarr_TFija().ensureCouponSlots(longer);
    EXPECT_EQ(longer.size(), 50u);
}

TEST_F(CouponTable, EachDemoBondThroughBothEntryPoints) {
    struct Case {
        QString emisor, instrumento, serie;
        int coupons;
        TDateTime lastMaturity;  // issue date plus coupons x 6 months
        double firstBalance;
    } cases[] = {
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, 20, dmy(1, 1, 2030), 100},
        {u"CMPC"_s, u"BE"_s, u"H"_s, 20, dmy(1, 4, 2029), 1000},
        {u"BESTADO"_s, u"BB"_s, u"D"_s, 20, dmy(1, 9, 2031), 950000},
        {u"CMPC"_s, u"BE"_s, u"U"_s, 20, dmy(4, 4, 2027), 1000},
        // The demo floating bond has no published TAB 30: the floating note has its own test.
    };
    const TDateTime validAt = dmy(28, 6, 2024);
    for (const Case& c : cases) {
        for (const TDateTime* dated : {static_cast<const TDateTime*>(nullptr), &validAt}) {
            SCOPED_TRACE(c.serie.toStdString() + (dated ? " dated" : ""));
            TReg_descriptor d = descriptor(c.emisor, c.instrumento, c.serie);
            TRegistro_Fechas f = dates(d.FECHA_EMISION);
            const Outcome o = load(d, f, true, dated);
            ASSERT_TRUE(o.ok) << o.title.toStdString() << ": " << o.message.toStdString();
            EXPECT_EQ(DM_Variables_Menu().Max_Nro_Cupones, c.coupons);
            EXPECT_EQ(f.Fecha_Vencimiento, c.lastMaturity);
            EXPECT_EQ(table[c.coupons].Fecha_Vcto, c.lastMaturity);
            EXPECT_EQ(table[1].Fecha_Vcto_Anterior, d.FECHA_EMISION);
            EXPECT_EQ(table[1].Saldo_Insoluto, c.firstBalance);
            for (int k = 1; k <= c.coupons; ++k) {
                const TRegArrayMemDesarr& coupon = table[k];
                EXPECT_EQ(coupon.Amortizaciones_Segun_Fecha_de_Compra, coupon.Amortizacion);
                EXPECT_EQ(coupon.Saldo_Insoluto_Segun_Fecha_de_Compra, coupon.Saldo_Insoluto);
                EXPECT_EQ(coupon.Interes_Original, coupon.Interes);
                EXPECT_EQ(coupon.Amortizacion_Original, coupon.Amortizacion);
                EXPECT_EQ(coupon.Valor_Cupon_Original, coupon.Valor_Cupon);
                EXPECT_EQ(coupon.Saldo_Insoluto_Original, coupon.Saldo_Insoluto);
                EXPECT_EQ(coupon.Factor_Varcam, 1.0);  // no demo exception
                // A fixed table ("N") copies its balance; a floating one computes it, and with
                // nothing capitalised it is the same balance.
                EXPECT_EQ(coupon.Saldo_insoluto_Sin_Capitalizaciones, coupon.Saldo_Insoluto);
                if (d.TASA_FLOTANTE == u"S"_s) {
                    EXPECT_GT(coupon.Valor_Tasa, 0);
                    EXPECT_GT(coupon.Interes, 0);
                    EXPECT_DOUBLE_EQ(coupon.Valor_Cupon, coupon.Interes + coupon.Amortizacion);
                }
            }
        }
    }
}

TEST_F(CouponTable, FixedFlagOtherThanNKeepsTheBalanceWithoutCapitalisationsAtZero) {
    TReg_descriptor d = descriptor(u"CMPC"_s, u"BE"_s, u"H"_s);
    d.TASA_FLOTANTE = QString();
    TRegistro_Fechas f = dates(d.FECHA_EMISION);
    ASSERT_TRUE(load(d, f).ok);
    EXPECT_EQ(table[1].Saldo_Insoluto, 1000);
    EXPECT_EQ(table[1].Saldo_insoluto_Sin_Capitalizaciones, 0);
}

TEST_F(CouponTable, LocalFlowsOnlyWhenBothSwitchesSayYes) {
    env.exec(
        u"CREATE TABLE T_FLUJOS_PRDX AS SELECT Codigo_Emisor, Codigo_Instrumento, Serie, Numero_de_Cupon,"
        " Interes_Cupon + 1 AS Interes_Cupon, Amortiz_Cupon, Saldo_Insol_Cupon FROM YQ_FIN_DESARR"_s);
    DM_Global_Var().sNombre_Tabla_Flujos_Pdrx = u"T_FLUJOS_PRDX"_s;
    struct Case {
        QString proceso, buscar;
        double interest;
    } cases[] = {
        {u"SI"_s, QString(), 1.4889},
        {QString(), u"SI"_s, 1.4889},
        {u"SI"_s, u"SI"_s, 2.4889},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.proceso + u"/"_s + c.buscar).toStdString());
        DM_Global_Var().sValorizacion_Proceso = c.proceso;
        DM_Global_Var().sBuscar_Tabla_Desarrollo_Pdrx = c.buscar;
        TReg_descriptor d = descriptor(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
        TRegistro_Fechas f = dates(d.FECHA_EMISION);
        // The local flows keep the bound of the last sizing: the one of this very series here.
        size(u"FIJA"_s, u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
        const Outcome o = load(d, f);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_DOUBLE_EQ(table[1].Interes, c.interest);
    }
}

TEST_F(CouponTable, TheDescriptorsCountNamesTheLastCouponHalvesToEven) {
    // Series of 12 and 14 semiannual coupons from 1 January 2020.
    for (int n : {12, 14}) {
        env.exec(
            u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Numero_de_Cupon, "
            u"Interes_Cupon,"
            " Amortiz_Cupon, Saldo_Insol_Cupon) SELECT 'BCENTRAL', 'BCU', 'N%1', Numero_de_Cupon, "
            "Interes_Cupon,"
            " Amortiz_Cupon, Saldo_Insol_Cupon FROM YQ_FIN_DESARR WHERE Serie = 'BCU0300130'"
            " AND Numero_de_Cupon <= %1"_s.arg(n));
    }
    struct Case {
        double nroCupones;
        int coupon;
        TDateTime maturity;
    } cases[] = {{12.5, 12, dmy(1, 1, 2026)}, {13.5, 14, dmy(1, 1, 2027)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nroCupones);
        TReg_descriptor d = descriptor(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
        d.SERIE = u"N%1"_s.arg(c.coupon);
        d.NRO_CUPONES = c.nroCupones;
        TRegistro_Fechas f = dates(d.FECHA_EMISION);
        const Outcome o = load(d, f);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(f.Fecha_Vencimiento, c.maturity);
    }
}

TEST_F(CouponTable, ALoaderFailureEndsTheLoad) {
    TReg_descriptor d = descriptor(u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s);
    d.NRO_CUPONES = 19;
    TRegistro_Fechas f = dates(d.FECHA_EMISION);
    const Outcome o = load(d, f);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Carga en Memoria Tabla de Desarrollo"_s);
    EXPECT_TRUE(o.message.startsWith(u"Existe una inconsistencia entre los cupones\n"_s));
    EXPECT_EQ(f.Fecha_Vencimiento, 0);  // the date step did not run
    EXPECT_EQ(table[1].Fecha_Vcto, 0);
}

TEST_F(CouponTable, ReRoundingOnlyTouchesCouponsWhoseFactorIsNotOne) {
    table.lastCoupon = 3;
    TReg_descriptor d;
    d.DECIMAL_AJUSTE = 2.9;  // truncated: 2 decimals
    struct Case {
        QString tipoAjuste;
        double interest, amortisation, balance;  // of coupon 2, the one whose factor moved
    } cases[] = {
        {u"R"_s, 1.23, 10.57, 89.43},  // half away: 1.23456 -> 1.23, 10.5678 -> 10.57, 89.4321 -> 89.43
        {u"T"_s, 1.23, 10.56, 89.43},  // truncated
        {u"N"_s, 1.23456, 10.5678, 89.4321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipoAjuste.toStdString());
        d.TIPO_AJUSTE = c.tipoAjuste;
        table.assign(4, TRegArrayMemDesarr{});
        for (auto& coupon : table) {
            coupon.Interes = 1.23456;
            coupon.Amortizacion = 10.5678;
            coupon.Saldo_Insoluto = 89.4321;
            coupon.Reajuste_Capital_Pagado = 0.5;
            coupon.Valor_Cupon = 99;
        }
        table[2].Factor_Varcam = 1.0000001;
        DM_Tabla_Mem_Desarr_TFija().reroundVariedCoupons(table, d);
        EXPECT_EQ(table[2].Interes, c.interest);
        EXPECT_EQ(table[2].Amortizacion, c.amortisation);
        EXPECT_EQ(table[2].Saldo_Insoluto, c.balance);
        EXPECT_EQ(table[2].Valor_Cupon, c.interest + c.amortisation + 0.5);
        for (int k : {1, 3}) {
            EXPECT_EQ(table[k].Interes, 1.23456);
            EXPECT_EQ(table[k].Valor_Cupon, 99);
        }
    }
}

// A floating table is not computed on a calculation date that is not a date.
TEST_F(CouponTable, AFloatingTableNeedsAValidCalculationDate) {
    TReg_descriptor d = descriptor(u"BESTADO"_s, u"BB"_s, u"G"_s);
    TRegistro_Fechas f;
    f.Fecha_Emision = dmy(15, 1, 2024);
    f.Fecha_Compra = dmy(15, 1, 2024);
    Outcome o;
    f.Fecha_Calculo = 0;
    DM_Tabla_Mem_Desarr_TFija().Calcula_Valores_Tasa_Flotante(d, f, u"CURVAS"_s, false, table, o.title,
                                                              o.message, o.ok = true);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, u"Calcula Valores Tasa Flotante"_s);
    EXPECT_EQ(o.message, u"Fecha de cálculo no es una fecha válida (Mala)"_s);
}

}  // namespace

