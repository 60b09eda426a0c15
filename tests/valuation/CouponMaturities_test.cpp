#include <gtest/gtest.h>

#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace {

using test::dmy;

std::string text(TDateTime date) {
    return core::DateTimeToStr(date).toStdString();
}

// A compound 365-day par rate, and Chilean holidays: 20 June 2024 (a Thursday) and 29 June 2024
// (a Saturday).
const char* const kReferenceRows = R"(
INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, nacion_moneda) VALUES ('TIRT', 'T', 'CL');
INSERT INTO YQ_FIN_TASA_BASE VALUES ('TIRT', 365, 'C', 30, 0, 0, 'EXACTOS');
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 20);
INSERT INTO YQ_SYS_FERIADOS VALUES ('CL', 2024, 6, 29);
)";

class CouponMaturities : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(kReferenceRows);
        DM_Variables_Menu().sPais_Usuario = QStringLiteral("CL");
    }

    static TReg_descriptor descriptor(const char* tipo, double dia, double periodo, int coupons) {
        TReg_descriptor d;
        d.CODIGO_EMISOR = QStringLiteral("EMI");
        d.CODIGO_INSTRUMENTO = QStringLiteral("BE");
        d.SERIE = QStringLiteral("A");
        d.TIPO_VENCIMIENTO = QString::fromLatin1(tipo);
        d.DIA_VENCIMIENTO = dia;
        d.PERIODO_PAGO = periodo;
        d.NRO_CUPONES = coupons;
        d.TASA_VALOR_PAR = QStringLiteral("TIRT");
        d.TASA_FLOTANTE = QStringLiteral("N");
        return d;
    }

    // A table of `coupons` coupons of interest 2 and value 5, as a loader leaves it; its bound and
    // the session's are set to its last coupon.
    static TArray_Mem_Desarr table(int coupons) {
        DM_Variables_Menu().Max_Nro_Cupones = coupons;
        TArray_Mem_Desarr t(static_cast<std::size_t>(coupons) + 1);
        t.lastCoupon = coupons;
        for (int i = 1; i <= coupons; ++i) {
            t[static_cast<std::size_t>(i)].Nro_Cupon = i;
            t[static_cast<std::size_t>(i)].Interes = 2;
            t[static_cast<std::size_t>(i)].Amortizacion = 3;
            t[static_cast<std::size_t>(i)].Valor_Cupon = 5;
        }
        return t;
    }

    struct Outcome {
        QString title;
        QString message;
        bool result = false;
    };

    static Outcome actualiza(TArray_Mem_Desarr& t, const QString& ticker, TDateTime compra,
                             const TReg_descriptor& des, TDateTime emision) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = dmy(1, 6, 2024);
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().Actualiza_Fechas_Vencimiento(t, ticker, compra, des, emision, fechas,
                                                                 o.title, o.message, o.result);
        return o;
    }

    static Outcome actualizaVig(TArray_Mem_Desarr& t, const QString& ticker, TDateTime vigencia,
                                TDateTime compra, const TReg_descriptor& des, TDateTime emision) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = dmy(1, 6, 2024);
        Outcome o;
        DM_Tabla_Mem_Desarr_TFija().Actualiza_Fechas_Vencimiento_Vig(
            t, ticker, vigencia, compra, des, emision, fechas, o.title, o.message, o.result);
        return o;
    }

    static std::vector<std::string> maturities(const TArray_Mem_Desarr& t) {
        std::vector<std::string> dates;
        for (std::size_t i = 1; i < t.size(); ++i) {
            dates.push_back(text(t[i].Fecha_Vcto));
        }
        return dates;
    }
};

struct ScheduleCase {
    const char* why;
    const char* tipo;
    double dia;
    double periodo;
    TDateTime emision;
    std::vector<TDateTime> expected;
};

TEST_F(CouponMaturities, MaturitiesStepFromTheIssueDateByType) {
    const std::vector<ScheduleCase> cases = {
        {"SD 31 monthly, leap year",
         "SD",
         31,
         1,
         dmy(31, 1, 2024),
         {dmy(29, 2, 2024), dmy(31, 3, 2024), dmy(30, 4, 2024)}},
        {"SD 31 monthly, common year",
         "SD",
         31,
         1,
         dmy(31, 1, 2023),
         {dmy(28, 2, 2023), dmy(31, 3, 2023), dmy(30, 4, 2023)}},
        {"UD semiannual from mid-January",
         "UD",
         0,
         6,
         dmy(15, 1, 2024),
         {dmy(31, 7, 2024), dmy(31, 1, 2025), dmy(31, 7, 2025)}},
        // 1 Jan + 90 = 31 Mar (leap February); + 90 = 29 Jun; + 90 = 27 Sep.
        {"CD 90 days", "CD", 90, 3, dmy(1, 1, 2024), {dmy(31, 3, 2024), dmy(29, 6, 2024), dmy(27, 9, 2024)}},
        {"the period rounds half to even: 6.5 is 6",
         "UD",
         0,
         6.5,
         dmy(31, 12, 2023),
         {dmy(30, 6, 2024), dmy(31, 12, 2024), dmy(30, 6, 2025)}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> expected;
        for (TDateTime d : c.expected) {
            expected.push_back(text(d));
        }
        const TReg_descriptor des = descriptor(c.tipo, c.dia, c.periodo, 3);

        TArray_Mem_Desarr current = table(3);
        const Outcome o = actualiza(current, "NEM", dmy(1, 2, 2024), des, c.emision);
        ASSERT_TRUE(o.result) << o.message.toStdString();
        EXPECT_EQ(maturities(current), expected);

        TArray_Mem_Desarr dated = table(3);
        ASSERT_TRUE(actualizaVig(dated, "NEM", dmy(1, 1, 2024), dmy(1, 2, 2024), des, c.emision).result);
        EXPECT_EQ(maturities(dated), expected);

        // The previous maturity chains from the issue date; without a payment rule the exchange
        // date is the maturity; the day base is the par rate's.
        for (std::size_t i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(text(current[i].Fecha_Vcto_Anterior),
                      text(i == 1 ? c.emision : current[i - 1].Fecha_Vcto));
            EXPECT_EQ(current[i].Fecha_Tipo_Cambio, current[i].Fecha_Vcto);
            EXPECT_EQ(current[i].Dias_Base_PAR, 365);
            EXPECT_EQ(current[i].Periodos_Tasa_Base_Variable, 1);
            EXPECT_FALSE(current[i].Cupon_Cortado);
        }
    }
}

TEST_F(CouponMaturities, TheDatedVariantWalksToTheDescriptorsCoupons) {
    TArray_Mem_Desarr t = table(2);
    ASSERT_TRUE(
        actualizaVig(t, "NEM", dmy(1, 1, 2024), dmy(1, 2, 2024), descriptor("UD", 0, 6, 4), dmy(31, 12, 2023))
            .result);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(text(t[4].Fecha_Vcto), text(dmy(31, 12, 2025)));
}

TEST_F(CouponMaturities, VaLoadsTheTickersVariableDatesAndVKeepsTheTables) {
    env.exec(R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 1, '2024-03-18');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 2, '2024-09-16');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 3, '2025-03-17');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 4, '2025-09-15');
)");
    TArray_Mem_Desarr va = table(3);
    const Outcome o = actualiza(va, "NEMVA", dmy(1, 2, 2024), descriptor("VA", 0, 6, 3), dmy(18, 9, 2023));
    ASSERT_TRUE(o.result);
    EXPECT_TRUE(o.title.isEmpty());
    EXPECT_EQ(maturities(va), (std::vector<std::string>{text(dmy(18, 3, 2024)), text(dmy(16, 9, 2024)),
                                                        text(dmy(17, 3, 2025))}));
    EXPECT_EQ(text(va[2].Fecha_Vcto_Anterior), text(dmy(18, 3, 2024)));

    TArray_Mem_Desarr v = table(2);
    v[1].Fecha_Vcto = dmy(10, 10, 2024);
    v[2].Fecha_Vcto = dmy(10, 4, 2025);
    ASSERT_TRUE(actualiza(v, "NEMVA", dmy(1, 2, 2024), descriptor("V", 0, 6, 2), dmy(10, 4, 2024)).result);
    EXPECT_EQ(maturities(v), (std::vector<std::string>{text(dmy(10, 10, 2024)), text(dmy(10, 4, 2025))}));
}

TEST_F(CouponMaturities, AMissingVariableDateFailsWithItsCoupon) {
    env.exec(R"(
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 1, '2024-03-18');
INSERT INTO YQ_FIN_NEM_FECHAS VALUES ('NEMVA', NULL, 3, '2025-03-17');
)");
    TArray_Mem_Desarr va = table(3);
    const Outcome o = actualiza(va, "NEMVA", dmy(1, 2, 2024), descriptor("VA", 0, 6, 3), dmy(18, 9, 2023));
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.title, QStringLiteral("Definición Fechas Vencimiento Variable"));
    EXPECT_EQ(o.message, QStringLiteral("Falta definición de fechas de vencimiento variable\n"
                                        "para el cupon 2\n"
                                        "     Nemotécnico : NEMVA\n"
                                        "     Emisor      : EMI\n"
                                        "     Instrumento : BE\n"
                                        "     Serie       : A"));

    // Any other type looks each coupon up and names the first one without a date.
    TArray_Mem_Desarr other = table(3);
    const Outcome each =
        actualiza(other, "NEMVA", dmy(1, 2, 2024), descriptor("FV", 0, 6, 3), dmy(18, 9, 2023));
    EXPECT_FALSE(each.result);
    EXPECT_EQ(each.title, QStringLiteral("Definición Fechas Vencimiento Variable"));
    EXPECT_EQ(each.message, QStringLiteral("No existe definición de fecha de Vcto.\n"
                                           "para el cupon 2\n"
                                           "Para Emisor      : EMI\n"
                                           "     Instrumento : BE\n"
                                           "     Serie       : A."));
    EXPECT_EQ(text(other[1].Fecha_Vcto), text(dmy(18, 3, 2024)));  // processed coupons keep their dates

    // The dated variant loads the dated version whole and stops at the gap.
    TArray_Mem_Desarr dated = table(3);
    env.exec("UPDATE YQ_FIN_NEM_FECHAS SET Fecha_Vig = '2023-01-01';");
    const Outcome gap = actualizaVig(dated, "NEMVA", dmy(1, 1, 2024), dmy(1, 2, 2024),
                                     descriptor("VA", 0, 6, 3), dmy(18, 9, 2023));
    EXPECT_FALSE(gap.result);
    EXPECT_EQ(gap.title, QStringLiteral("Carga_Fechas_Variables_Vig"));
    EXPECT_EQ(gap.message,
              QStringLiteral("Error en secuencia fechas variables para nemotecnico: NEMVA al 01/01/2024"));
}

TEST_F(CouponMaturities, ABadSeriesDefinitionFailsBeforeAnyDate) {
    struct Case {
        const char* why;
        TReg_descriptor des;
        TDateTime compra;
        const char* title;
        QString message;
    };
    TReg_descriptor cut = descriptor("SD", 15, 6, 3);
    cut.fCupones_Cortados = 1;
    TReg_descriptor unknownRate = descriptor("SD", 15, 6, 3);
    unknownRate.TASA_VALOR_PAR = QStringLiteral("NOEXISTE");
    const std::vector<Case> cases = {
        {"cut coupons need a purchase date", cut, core::kNullDate, "Titulo con cupones cortados",
         QStringLiteral(
             "Fecha de Compra no valida para: \nEmisor      : EMI\nInstrumento : BE\nSerie       : A.")},
        {"SD with a period that rounds to 0", descriptor("SD", 15, 0.5, 3), dmy(1, 2, 2024),
         "Generación de fechas de vencimiento para Tabla de desarrolo",
         QStringLiteral(
             "Periodo de Pago no válido para : \nEmisor      : EMI\nInstrumento : BE\nSerie       : A.")},
        {"UD with a period of 0", descriptor("UD", 0, 0, 3), dmy(1, 2, 2024),
         "Generación de fechas de vencimiento para Tabla de desarrolo",
         QStringLiteral(
             "Periodo de Pago no válido para : \nEmisor      : EMI\nInstrumento : BE\nSerie       : A.")},
        {"an unknown par rate", unknownRate, dmy(1, 2, 2024), "Obtener Tasa Base",
         QStringLiteral(" Tasa Base NOEXISTE No Existe")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TArray_Mem_Desarr t = table(3);
        const Outcome o = actualiza(t, "NEM", c.compra, c.des, dmy(15, 1, 2024));
        EXPECT_FALSE(o.result);
        EXPECT_EQ(o.title, QString::fromUtf8(c.title));
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(t[1].Fecha_Vcto, 0);
    }

    // A CD period of 0 is no error: its step is DIA_VENCIMIENTO days.
    TArray_Mem_Desarr cd = table(1);
    EXPECT_TRUE(actualiza(cd, "NEM", dmy(1, 2, 2024), descriptor("CD", 30, 0, 1), dmy(1, 1, 2024)).result);
    EXPECT_EQ(text(cd[1].Fecha_Vcto), text(dmy(31, 1, 2024)));
}

TEST_F(CouponMaturities, AnErrorInTheDateLoopNamesTheCoupon) {
    TArray_Mem_Desarr t = table(3);
    const Outcome o = actualiza(t, "NEM", dmy(1, 2, 2024), descriptor("SD", 0, 6, 3), dmy(15, 1, 2024));
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.title, QStringLiteral("Definición Fechas Vencimiento"));
    EXPECT_EQ(o.message, QStringLiteral(" ERROR al BUSCAR fechas de Vcto.\n"
                                        "para el cupon 1\n"
                                        "Para Emisor      : EMI\n"
                                        "     Instrumento : BE\n"
                                        "     Serie       : A."));
}

// A par rate whose day base is each coupon period's own length: every coupon gets the days of its
// period (the current coupon at its previous maturity is itself) and 12 / 3 periods a year.
TEST_F(CouponMaturities, VariableBaseGivesEachCouponItsPeriodsDays) {
    env.exec(
        "INSERT INTO YQ_SYS_TRATAM VALUES ('INIPER', 0, 'DIA', 'N', 'D', 'FECINIPER', 'CL', 0, 'N');"
        "INSERT INTO YQ_SYS_TRATAM VALUES ('VCTPER', 0, 'DIA', 'N', 'D', 'FECVCTPER', 'CL', 0, 'N');"
        "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('TIRT', '2000-01-01', NULL, 'EXACTOS', 'INIPER', 'VCTPER', "
        "'S', 'N')");
    TArray_Mem_Desarr current = table(3);
    // Quarterly month ends from 31 December 2023: 91, 91 and 92 days.
    const Outcome o = actualiza(current, "NEM", dmy(1, 2, 2024), descriptor("UD", 0, 3, 3), dmy(31, 12, 2023));
    ASSERT_TRUE(o.result) << o.message.toStdString();
    const int days[] = {91, 91, 92};
    for (std::size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(current[i].Dias_Base_PAR, days[i - 1]);
        EXPECT_EQ(current[i].Periodos_Tasa_Base_Variable, 4);
    }
}

// The variable base cannot be read: a database error, the run's and not the holding's, in both
// variants; nothing is taken for a fixed base.
TEST_F(CouponMaturities, AVariableBaseThatCannotBeReadFailsTheRun) {
    env.exec("DROP TABLE YQ_FIN_TASA_BASE_VARIABLE;");
    TArray_Mem_Desarr current = table(2);
    EXPECT_THROW(actualiza(current, "NEM", dmy(1, 2, 2024), descriptor("UD", 0, 6, 2), dmy(31, 12, 2023)),
                 core::DbError);
    TArray_Mem_Desarr dated = table(2);
    EXPECT_THROW(actualizaVig(dated, "NEM", dmy(1, 1, 2024), dmy(1, 2, 2024), descriptor("UD", 0, 6, 2),
                              dmy(31, 12, 2023)),
                 core::DbError);
}

// Issue 31/12/2023, semiannual month ends; bought on 10/07/2024, after coupon 1, with two coupons
// detached. Coupon 3 is worth nothing.
class CutCoupons : public CouponMaturities {
  protected:
    TArray_Mem_Desarr cutTable() {
        TArray_Mem_Desarr t = table(5);
        t[3].Interes = t[3].Amortizacion = t[3].Valor_Cupon = 0;
        return t;
    }
    static std::vector<bool> cutMarks(const TArray_Mem_Desarr& t) {
        std::vector<bool> marks;
        for (std::size_t i = 1; i < t.size(); ++i) {
            marks.push_back(t[i].Cupon_Cortado);
        }
        return marks;
    }
    const TDateTime compra = dmy(10, 7, 2024);
    const TDateTime emision = dmy(31, 12, 2023);
};

TEST_F(CutCoupons, TheCurrentVariantLetsAWorthlessCouponPass) {
    TReg_descriptor des = descriptor("UD", 0, 6, 5);
    des.fCupones_Cortados = 2;
    TArray_Mem_Desarr t = cutTable();
    ASSERT_TRUE(actualiza(t, "NEM", compra, des, emision).result);
    EXPECT_EQ(cutMarks(t), (std::vector<bool>{false, true, true, true, false}));
    EXPECT_EQ(t[2].Valor_Cupon, 0);
    EXPECT_EQ(t[2].Interes, 0);
    EXPECT_EQ(t[4].Amortizacion, 0);
    EXPECT_EQ(t[1].Valor_Cupon, 5);
    EXPECT_EQ(t[5].Valor_Cupon, 5);
}

TEST_F(CutCoupons, TheDatedVariantCountsEveryCouponAfterThePurchase) {
    TReg_descriptor des = descriptor("UD", 0, 6, 5);
    des.fCupones_Cortados = 2;
    TArray_Mem_Desarr t = cutTable();
    ASSERT_TRUE(actualizaVig(t, "NEM", dmy(1, 1, 2024), compra, des, emision).result);
    EXPECT_EQ(cutMarks(t), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(t[4].Valor_Cupon, 5);
}

TEST_F(CutCoupons, TheTickersCountAppliesUnlessTheInstrumentImpliesCc) {
    env.exec(
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Cupones_Cortados)"
        " VALUES ('NEMCC', '2023-12-31', 1);");
    const TReg_descriptor des = descriptor("UD", 0, 6, 5);
    TArray_Mem_Desarr t = cutTable();
    ASSERT_TRUE(actualiza(t, "NEMCC", compra, des, emision).result);
    EXPECT_EQ(cutMarks(t), (std::vector<bool>{false, true, false, false, false}));

    env.exec("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('BE', 'CC');");
    DM_FuncionesMemory().clearAll();  // the implications are cached on first use
    TArray_Mem_Desarr implied = cutTable();
    ASSERT_TRUE(actualiza(implied, "NEMCC", compra, des, emision).result);
    EXPECT_EQ(cutMarks(implied), (std::vector<bool>(5, false)));

    // The dated variant has no such exception.
    TArray_Mem_Desarr dated = cutTable();
    ASSERT_TRUE(actualizaVig(dated, "NEMCC", dmy(1, 1, 2024), compra, des, emision).result);
    EXPECT_EQ(cutMarks(dated), (std::vector<bool>{false, true, false, false, false}));
}

// The tickers' effective-payment rules: two business days before, moving only the exchange date
// (NEMTC) or the maturity too (NEMPG).
const char* const kPaymentRules = R"(
INSERT INTO YQ_FIN_DIAS_EFEC_PAGO (Nemotecnico, Fecha_Desde, Cantidad, Unidad, Habiles, Antes_Despues, Item_Afecta)
VALUES ('NEMTC', '2000-01-01', 2, 'DIA', 'S', 'A', 'TIPOCAMBIO');
INSERT INTO YQ_FIN_DIAS_EFEC_PAGO (Nemotecnico, Fecha_Desde, Cantidad, Unidad, Habiles, Antes_Despues, Item_Afecta)
VALUES ('NEMPG', '2000-01-01', 2, 'DIA', 'S', 'A', 'PAGO');
)";

TEST_F(CouponMaturities, AnEffectivePaymentRuleMovesTheExchangeDate) {
    env.exec(kPaymentRules);
    // Coupon 1 matures on Monday 24/06/2024: two business days back skip the weekend and the
    // Thursday holiday (Fri 21, then Wed 19). Coupon 2 matures on Tuesday 24/12/2024: Fri 20/12.
    const TReg_descriptor des = descriptor("SD", 24, 6, 2);
    TArray_Mem_Desarr tc = table(2);
    ASSERT_TRUE(actualiza(tc, "NEMTC", dmy(1, 2, 2024), des, dmy(24, 12, 2023)).result);
    EXPECT_EQ(text(tc[1].Fecha_Vcto), text(dmy(24, 6, 2024)));
    EXPECT_EQ(text(tc[1].Fecha_Tipo_Cambio), text(dmy(19, 6, 2024)));
    EXPECT_EQ(text(tc[2].Fecha_Vcto), text(dmy(24, 12, 2024)));
    EXPECT_EQ(text(tc[2].Fecha_Tipo_Cambio), text(dmy(20, 12, 2024)));
    EXPECT_EQ(text(tc[2].Fecha_Vcto_Anterior), text(dmy(24, 6, 2024)));

    TArray_Mem_Desarr pg = table(2);
    ASSERT_TRUE(actualiza(pg, "NEMPG", dmy(1, 2, 2024), des, dmy(24, 12, 2023)).result);
    EXPECT_EQ(text(pg[1].Fecha_Vcto), text(dmy(19, 6, 2024)));
    EXPECT_EQ(text(pg[1].Fecha_Tipo_Cambio), text(dmy(19, 6, 2024)));
    // The next coupon still steps from the calendar maturity, its previous one is the moved date.
    EXPECT_EQ(text(pg[2].Fecha_Vcto), text(dmy(20, 12, 2024)));
    EXPECT_EQ(text(pg[2].Fecha_Vcto_Anterior), text(dmy(19, 6, 2024)));

    // A run that says the rules are not wanted gets the calendar dates.
    DM_Global_Var().bBusca_Dias_Efectivos_Pago = true;
    TArray_Mem_Desarr off = table(2);
    ASSERT_TRUE(actualiza(off, "NEMPG", dmy(1, 2, 2024), des, dmy(24, 12, 2023)).result);
    EXPECT_EQ(text(off[1].Fecha_Vcto), text(dmy(24, 6, 2024)));
    EXPECT_EQ(text(off[1].Fecha_Tipo_Cambio), text(dmy(24, 6, 2024)));
}

struct RuleCase {
    const char* why;
    double cantidad;
    const char* unidad;
    const char* habiles;
    const char* antesDespues;
    TDateTime maturity;
    TDateTime expected;
};

TEST_F(CouponMaturities, EffectivePaymentDatesByUnit) {
    const std::vector<RuleCase> cases = {
        {"2 business days after Wednesday 19/06: over the Thursday holiday", 2, "DIA", "S", "D",
         dmy(19, 6, 2024), dmy(24, 6, 2024)},
        {"3 calendar days after, no business days", 3, "DIA", "N", "D", dmy(27, 6, 2024), dmy(30, 6, 2024)},
        {"1 month after, cut to a leap February", 1, "MES", "N", "D", dmy(31, 1, 2024), dmy(29, 2, 2024)},
        {"1 year before a leap day", 1, "ANO", "N", "A", dmy(29, 2, 2024), dmy(28, 2, 2023)},
        {"1 month after onto the Saturday holiday, then forward to Monday", 1, "MES", "S", "D",
         dmy(29, 5, 2024), dmy(1, 7, 2024)},
        {"1 month before onto the Saturday holiday, then back to Friday", 1, "MES", "S", "A",
         dmy(29, 7, 2024), dmy(28, 6, 2024)},
        {"1.5 days rounds half to even: 2 days", 1.5, "DIA", "N", "D", dmy(10, 6, 2024), dmy(12, 6, 2024)},
        {"0 business days: a Sunday maturity is paid on Monday", 0, "DIA", "S", "D", dmy(30, 6, 2024),
         dmy(1, 7, 2024)},
        {"0 business days before: a Sunday maturity is paid on Friday, over the Saturday holiday", 0, "DIA",
         "S", "A", dmy(30, 6, 2024), dmy(28, 6, 2024)},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.why);
        EffectivePaymentDayRule rule;
        rule.Cantidad = c.cantidad;
        rule.Unidad = QString::fromLatin1(c.unidad);
        rule.Habiles = QString::fromLatin1(c.habiles);
        rule.Antes_Despues = QString::fromLatin1(c.antesDespues);
        EXPECT_EQ(text(coupon_maturities::effectivePaymentDate(c.maturity, rule, QStringLiteral("CL"))),
                  text(c.expected));
    }
}

// Three coupons maturing 30/06/2024, 31/12/2024 and 30/06/2025.
class CurrentCoupon : public CouponMaturities {
  protected:
    void SetUp() override {
        CouponMaturities::SetUp();
        t = table(3);
        t[1].Fecha_Vcto = dmy(30, 6, 2024);
        t[2].Fecha_Vcto = dmy(31, 12, 2024);
        t[3].Fecha_Vcto = dmy(30, 6, 2025);
    }
    struct Answer {
        int coupon = 0;
        QString title;
        QString message;
        bool result = false;
    };
    Answer vigente(TDateTime date, bool conCupon) {
        Answer a;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(t, descriptor("UD", 0, 6, 3), date, conCupon, a.coupon,
                                                  a.title, a.message, a.result);
        return a;
    }
    TArray_Mem_Desarr t;
};

TEST_F(CurrentCoupon, IsTheFirstCouponMaturingOnOrAfterTheDate) {
    struct Case {
        const char* why;
        TDateTime date;
        int withoutCoupon;
        int withCoupon;
    };
    const std::vector<Case> cases = {
        {"before the first maturity", dmy(1, 1, 2024), 1, 1},
        {"on a maturity: paid without the coupon", dmy(30, 6, 2024), 2, 1},
        {"the day after a maturity", dmy(1, 7, 2024), 2, 2},
        {"between two maturities", dmy(15, 9, 2024), 2, 2},
        {"on the last maturity: the last coupon either way", dmy(30, 6, 2025), 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Answer without = vigente(c.date, false);
        EXPECT_TRUE(without.result);
        EXPECT_EQ(without.coupon, c.withoutCoupon);
        const Answer with = vigente(c.date, true);
        EXPECT_TRUE(with.result);
        EXPECT_EQ(with.coupon, c.withCoupon);
    }
}

TEST_F(CurrentCoupon, ACutCouponIsNeverCurrent) {
    t[1].Cupon_Cortado = true;
    t[2].Cupon_Cortado = true;
    EXPECT_EQ(vigente(dmy(1, 1, 2024), true).coupon, 3);
    EXPECT_EQ(vigente(dmy(1, 1, 2025), false).coupon, 3);
}

TEST_F(CurrentCoupon, FailsAfterTheLastMaturity) {
    const Answer a = vigente(dmy(1, 7, 2025), true);
    EXPECT_FALSE(a.result);
    EXPECT_EQ(a.coupon, 1);
    EXPECT_EQ(a.title, QStringLiteral("Cupon vigente en Tabla de Desarrollo"));
    EXPECT_EQ(a.message, QStringLiteral("No se encontro cupon vigente con fecha:01/07/2025\n"
                                        "Para Emisor      : EMI\n"
                                        "     Instrumento : BE\n"
                                        "     Serie       : A."));
}

TEST_F(CurrentCoupon, WorksOnTheDatesTheMaturityUpdateWrote) {
    TArray_Mem_Desarr fresh = table(3);
    ASSERT_TRUE(
        actualiza(fresh, "NEM", dmy(1, 2, 2024), descriptor("UD", 0, 6, 3), dmy(31, 12, 2023)).result);
    t = fresh;
    EXPECT_EQ(vigente(dmy(31, 12, 2024), false).coupon, 3);
    EXPECT_EQ(vigente(dmy(31, 12, 2024), true).coupon, 2);
}

// The demo bond with variable maturity dates, from its descriptor.
TEST(CouponMaturitiesDemo, TheVariableDateBondGetsItsDatesAndCurrentCoupon) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sPais_Usuario = QStringLiteral("CL");
    TReg_descriptor des;
    QString title;
    QString message;
    bool result = false;
    DM_ComunInversiones().Carga_Descriptor("BESTADO", "BB", "V", des, title, message, result);
    ASSERT_TRUE(result) << message.toStdString();

    TArray_Mem_Desarr t(7);
    t.lastCoupon = 6;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = dmy(31, 12, 2024);
    DM_Tabla_Mem_Desarr_TFija().Actualiza_Fechas_Vencimiento(
        t, "BEST-V", dmy(20, 3, 2024), des, des.FECHA_EMISION, fechas, title, message, result);
    ASSERT_TRUE(result) << message.toStdString();
    std::vector<std::string> dates;
    for (std::size_t i = 1; i <= 6; ++i) {
        dates.push_back(text(t[i].Fecha_Vcto));
    }
    EXPECT_EQ(dates, (std::vector<std::string>{text(dmy(16, 9, 2024)), text(dmy(17, 3, 2025)),
                                               text(dmy(15, 9, 2025)), text(dmy(16, 3, 2026)),
                                               text(dmy(15, 9, 2026)), text(dmy(15, 3, 2027))}));
    EXPECT_EQ(text(t[1].Fecha_Vcto_Anterior), text(dmy(15, 3, 2024)));

    // Saturday 15/03/2025 lies before the second coupon's Monday maturity.
    int coupon = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(t, des, dmy(15, 3, 2025), false, coupon, title, message,
                                              result);
    EXPECT_TRUE(result);
    EXPECT_EQ(coupon, 2);
}

}  // namespace
