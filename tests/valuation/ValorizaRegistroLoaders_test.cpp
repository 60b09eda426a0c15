// The loaders of the valuation entry that other processes call directly: the descriptor of a
// position (series, instrument or ticker without descriptor), its coupon table and the refusal of
// a date after the last coupon, and the shift to a formula's accrual date.

#include <gtest/gtest.h>

#include <cmath>

#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;

using test::Outcome;

class EntryLoaders : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};

    static Outcome regDes(const QString& tipo, const QString& nemotecnico, const QString& instrumento,
                          TReg_descriptor& d, const TDateTime* vig = nullptr) {
        Outcome o;
        if (vig) {
            Valoriza_General::Carga_RegDes_Vig(tipo, nemotecnico, u"EMI"_s, instrumento, u"SER"_s, *vig,
                                               u"USD"_s, 6.5, d, o.title, o.message, o.ok);
        } else {
            Valoriza_General::Carga_RegDes(tipo, nemotecnico, u"EMI"_s, instrumento, u"SER"_s, u"USD"_s, 6.5,
                                           d, o.title, o.message, o.ok);
        }
        return o;
    }
};

TEST_F(EntryLoaders, InstrumentWithoutDescriptorMakesAOneCouponDescriptor) {
    TReg_descriptor d;
    d.Fecha_Carga_Array_Mem = dmy(1, 1, 2024);
    const Outcome o = regDes(u"U"_s, u"PDBC240701"_s, u"PDBC"_s, d);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(d.CODIGO_EMISOR, u"EMI"_s);
    EXPECT_EQ(d.CODIGO_INSTRUMENTO, u"PDBC"_s);
    EXPECT_EQ(d.SERIE, u"SER"_s);
    EXPECT_EQ(d.TASA_VALOR_PAR, u"TIR"_s);
    EXPECT_EQ(d.TASA_VALOR_PTE, u"TIR"_s);
    EXPECT_EQ(d.COD_CALC_PAR_D, u"PARDESC"_s);
    EXPECT_EQ(d.COD_CALC_TIR_D, u"PTEDESC"_s);
    EXPECT_EQ(d.COD_CALC_PAR_D_Old, u"PARDESC"_s);
    EXPECT_EQ(d.COD_CALC_TIR_D_Old, u"PTEDESC"_s);
    EXPECT_EQ(d.UNIDAD_MON, u"USD"_s);
    EXPECT_EQ(d.TASA_EMISION, 6.5);
    EXPECT_EQ(d.BASE_ORIGINAL, 100);
    EXPECT_EQ(d.BASE_CONVERSION, 100);
    EXPECT_EQ(d.NRO_CUPONES, 1);
    EXPECT_EQ(d.OPCION_PREPAGO, u"N"_s);
    EXPECT_EQ(d.Fecha_Carga_Array_Mem, 0);
}

TEST_F(EntryLoaders, TickerWithoutDescriptorUsesOneFormulaForBoth) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Tasa_Base, Formula, "
        u"Codigo_Identidad) "
        u"VALUES ('CFIXYZ', '2020-01-01', 'TIR', 'PARDESC', 'EMI')"_s);
    TReg_descriptor d;
    d.TASA_FLOTANTE = u"S"_s;
    d.Variacion_Cambiaria = true;
    const Outcome o = regDes(u"N"_s, u"CFIXYZ"_s, u"CFI"_s, d);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(d.TASA_VALOR_PAR, u"TIR"_s);
    EXPECT_EQ(d.TASA_VALOR_PTE, u"TIR"_s);
    EXPECT_EQ(d.COD_CALC_PAR_D, u"PARDESC"_s);
    EXPECT_EQ(d.COD_CALC_TIR_D, u"PARDESC"_s);
    EXPECT_EQ(d.COD_CALC_TIR_D_Old, u"PARDESC"_s);
    EXPECT_EQ(d.NRO_CUPONES, 1);
    EXPECT_EQ(d.TASA_FLOTANTE, u"N"_s);
    EXPECT_FALSE(d.Variacion_Cambiaria);
}

TEST_F(EntryLoaders, MissingDefinitionsAndDescriptors) {
    struct Case {
        QString tipo, nemotecnico, instrumento, message;
    };
    const Case cases[] = {
        {u"U"_s, {}, u"NOEXISTE"_s, u"No existe definición para instrumento: NOEXISTE"_s},
        {u"N"_s, u"NOEXISTE"_s, u"CFI"_s, u"No existe definición para nemotecnico: NOEXISTE"_s},
        {u"S"_s, {}, u"BE"_s, u"No existe descriptor para: EMI - BE - SER"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        TReg_descriptor d;
        const Outcome o = regDes(c.tipo, c.nemotecnico, c.instrumento, d);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message, c.message);
    }
}

TEST_F(EntryLoaders, DatedDescriptorKeepsTheTableDate) {
    TReg_descriptor d;
    d.Fecha_Carga_Array_Mem = dmy(1, 1, 2024);
    const TDateTime vig = dmy(1, 1, 2024);
    Outcome o;
    Valoriza_General::Carga_RegDes_Vig(u"S"_s, u"BCMPC-H"_s, u"CMPC"_s, u"BE"_s, u"H"_s, vig, u"UF"_s, 2.2, d,
                                       o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // The version of October 2023 adds the early redemption.
    EXPECT_EQ(d.OPCION_PREPAGO, u"S"_s);
    EXPECT_EQ(d.Fecha_Carga_Array_Mem, dmy(1, 1, 2024));
}

class CouponTableLoad : public EntryLoaders {
  protected:
    TReg_descriptor d;
    TArray_Mem_Desarr table;
    TRegistro_Fechas fechas;
    TDateTime vencimiento = dmy(1, 1, 2030);  // not the bond's: the table's last coupon decides

    void SetUp() override {
        Outcome o;
        Valoriza_General::Carga_RegDes(u"S"_s, u"BCMPC-H"_s, u"CMPC"_s, u"BE"_s, u"H"_s, u"UF"_s, 2.2, d,
                                       o.title, o.message, o.ok);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        fechas.Fecha_Compra = dmy(2, 1, 2024);
    }

    Outcome load(TDateTime calculo, bool dated) {
        Outcome o;
        QString metodo;
        const TRegFormulaPAR formula;
        if (dated) {
            Valoriza_General::Carga_TabDesarr_Vig(u"S"_s, u"CMPC"_s, u"BE"_s, u"H"_s, dmy(1, 1, 2020),
                                                  u"BCMPC-H"_s, u"I"_s, 1000, 2.2, dmy(1, 4, 2019),
                                                  vencimiento, calculo, u"TIR"_s, false, table, d, fechas,
                                                  metodo, formula, o.title, o.message, o.ok);
        } else {
            Valoriza_General::Carga_TabDesarr(u"S"_s, u"CMPC"_s, u"BE"_s, u"H"_s, u"BCMPC-H"_s, u"I"_s, 1000,
                                              2.2, dmy(1, 4, 2019), vencimiento, calculo, u"TIR"_s, false,
                                              table, d, fechas, metodo, formula, o.title, o.message, o.ok);
        }
        return o;
    }
};

TEST_F(CouponTableLoad, MaturityFromTheLastCoupon) {
    const Outcome o = load(dmy(28, 6, 2024), false);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // 20 semiannual coupons from 1 April 2019.
    EXPECT_EQ(vencimiento, dmy(1, 4, 2029));
    EXPECT_EQ(fechas.Fecha_Vencimiento, dmy(1, 4, 2029));
    EXPECT_EQ(fechas.Fecha_Emision, dmy(1, 4, 2019));
    EXPECT_EQ(fechas.Fecha_Calculo, dmy(28, 6, 2024));
    EXPECT_EQ(d.Fecha_Carga_Array_Mem, dmy(28, 6, 2024));
    EXPECT_NEAR(table[20].Amortizacion, 1000, 1e-9);
}

TEST_F(CouponTableLoad, DateAfterTheLastCouponIsRefused) {
    struct Case {
        bool dated;
        QString title;
    };
    for (const Case& c :
         {Case{false, u"Modulo Valorizaciones"_s}, Case{true, u"Modulo Carga Tabla Desarrollo"_s}}) {
        SCOPED_TRACE(c.title.toStdString());
        // The maturity day itself is still in force.
        EXPECT_TRUE(load(dmy(1, 4, 2029), c.dated).ok);
        const Outcome o = load(dmy(2, 4, 2029), c.dated);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, c.title);
        EXPECT_EQ(o.message, u"Instrumento no vigente a la fecha de calculo (02/04/2029)"_s);
        // The table was built for that date all the same.
        EXPECT_EQ(d.Fecha_Carga_Array_Mem, dmy(2, 4, 2029));
    }
}

TEST_F(CouponTableLoad, OtherKindsGetTheSingleCouponTable) {
    Outcome o;
    QString metodo;
    const TRegFormulaPAR formula;
    Valoriza_General::Carga_TabDesarr(u"U"_s, u"EMI"_s, u"PDBC"_s, u"SER"_s, u"PDBC240701"_s, u"I"_s, 1000,
                                      6.5, dmy(1, 1, 2024), vencimiento, dmy(28, 6, 2024), u"TIR"_s, false,
                                      table, d, fechas, metodo, formula, o.title, o.message, o.ok);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // One coupon: 6.5 % compounded on 365 days over the 2192 days of the life.
    const double F = std::pow(1.065, 2192.0 / 365);
    EXPECT_EQ(table.lastCoupon, 1);
    EXPECT_NEAR(table[1].Interes, (F - 1) * 100, 1e-9);
    EXPECT_NEAR(table[1].Valor_Cupon, F * 100, 1e-9);
    EXPECT_EQ(table[1].Amortizacion, 100);
}

class AccrualDate : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    TRegistro_Valoriza_In in;
    TRegFormulaPAR par;
    TRegFormulaTIR tir;
    TRegistro_Fechas fechas;

    // Bought on Monday 3 June 2024; "COMP+2H" is two Chilean business days after the purchase,
    // Wednesday 5 June.
    void SetUp() override {
        in.sInstrumento = u"BE"_s;
        in.dFechaCompra = dmy(3, 6, 2024);
        in.dFechaCalculo = dmy(4, 6, 2024);
        fechas.Fecha_Compra = in.dFechaCompra;
        fechas.Fecha_Calculo = in.dFechaCalculo;
    }

    Outcome shift() {
        Outcome o;
        Valoriza_General::Cambio_fecha_Devengamiento(in, par, tir, fechas, o.title, o.message, o.ok);
        return o;
    }
};

TEST_F(AccrualDate, MovesPurchaseAndCalculationForward) {
    par.Aplica_Devengamiento = u"S"_s;
    par.Tratam_Devengamiento = u"COMP+2H"_s;
    tir.Tratam_Devengamiento = u"NOEXISTE"_s;  // the par formula's treatment comes first
    ASSERT_TRUE(shift().ok);
    EXPECT_EQ(in.dFechaCompra, dmy(5, 6, 2024));
    EXPECT_EQ(in.dFechaCalculo, dmy(5, 6, 2024));
    EXPECT_EQ(fechas.Fecha_Calculo, dmy(5, 6, 2024));
}

TEST_F(AccrualDate, OnlyForwardAndNotThePurchaseOfTheSalesBook) {
    tir.Aplica_Devengamiento = u"S"_s;
    tir.Tratam_Devengamiento = u"COMP+2H"_s;  // the par formula's is blank
    par.Tratam_Devengamiento = u"  "_s;
    in.Modulo_Llamado = u"LIBRO VENTAS"_s;
    in.dFechaCalculo = fechas.Fecha_Calculo = dmy(28, 6, 2024);
    ASSERT_TRUE(shift().ok);
    EXPECT_EQ(in.dFechaCompra, dmy(3, 6, 2024));
    EXPECT_EQ(in.dFechaCalculo, dmy(28, 6, 2024));
    EXPECT_EQ(fechas.Fecha_Calculo, dmy(28, 6, 2024));
}

TEST_F(AccrualDate, NothingWithoutTheFormulaFlagOrForForwards) {
    par.Tratam_Devengamiento = u"COMP+2H"_s;
    ASSERT_TRUE(shift().ok);
    EXPECT_EQ(in.dFechaCompra, dmy(3, 6, 2024));

    par.Aplica_Devengamiento = u"S"_s;
    in.sInstrumento = u"FW-USD"_s;
    ASSERT_TRUE(shift().ok);
    EXPECT_EQ(in.dFechaCompra, dmy(3, 6, 2024));
    EXPECT_EQ(in.dFechaCalculo, dmy(4, 6, 2024));
}

TEST_F(AccrualDate, UnknownTreatmentFails) {
    par.Aplica_Devengamiento = u"S"_s;
    par.Tratam_Devengamiento = u"NOEXISTE"_s;
    EXPECT_FALSE(shift().ok);
    EXPECT_EQ(in.dFechaCompra, dmy(3, 6, 2024));
}

}  // namespace
