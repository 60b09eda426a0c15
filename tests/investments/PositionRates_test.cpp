// Rates and stored values of positions: the variable day base of the current coupon, instrument
// curves, the market rate at a date, equity prices, stored purchase values, projection limits and
// the purchase rate recalculated per coupon.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/CouponTables.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;
using test::Outcome;

// ---- Variable day base --------------------------------------------------------------------------

// Six semiannual coupons from 1 January 2020; on 15 March 2021 coupon 3 (1 January to 1 July
// 2021) is current. The treatments take the period's start and end as they are.
class VariableBase : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_TRATAM VALUES ('INIPER', 0, 'DIA', 'N', 'D', 'FECINIPER', 'CL', 0, 'N');"
            u"INSERT INTO YQ_SYS_TRATAM VALUES ('VCTPER', 0, 'DIA', 'N', 'D', 'FECVCTPER', 'CL', 0, 'N');"
            u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('ANUAL', '2000-01-01', NULL, 'EXACTOS', NULL, "
            u"NULL, NULL, 'S');"
            u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('PERIODO', '2000-01-01', NULL, 'EXACTOS', "
            u"'INIPER', 'VCTPER', 'S', 'N');"
            u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('FIJO', '2000-01-01', NULL, 'EXACTOS', 'INIPER', "
            u"'VCTPER', 'N', 'N');"
            u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('SINDIAS', '2000-01-01', NULL, NULL, 'INIPER', "
            u"'VCTPER', 'S', 'N');"
            u"INSERT INTO YQ_FIN_TASA_BASE_VARIABLE VALUES ('SINFIN', '2000-01-01', NULL, 'EXACTOS', 'INIPER', NULL, 'S', 'N')"_s);
        DM_Variables_Menu().Max_Nro_Cupones = 6;
        table = test::couponDates(dmy(1, 1, 2020), 6, 6);
        des.NRO_CUPONES = 6;
        des.PERIODO_PAGO = 6;
        fechas.Fecha_Calculo = dmy(15, 3, 2021);
    }

    struct Base {
        Outcome o;
        int days = -1;
        double periods = -1;
    };
    Base base(const char* code) {
        Base b;
        DM_ComunInversiones().Obtener_Tasa_base_Variable(QString::fromLatin1(code), fechas, des, table,
                                                         u"CL"_s, b.days, b.periods, b.o.title, b.o.message,
                                                         b.o.ok);
        return b;
    }

    TArray_Mem_Desarr table;
    TReg_descriptor des;
    TRegistro_Fechas fechas;
};

TEST_F(VariableBase, CouponYearOrCouponPeriod) {
    // Year base, two coupons a year: coupons 3 and 4, 1 January 2021 to 1 January 2022.
    Base b = base("ANUAL");
    ASSERT_TRUE(b.o.ok) << b.o.message.toStdString();
    EXPECT_EQ(b.days, 365);
    EXPECT_EQ(b.periods, 1);
    // Period base: 1 January to 1 July 2021; periods per year 12 / PERIODO_PAGO when they count.
    des.PERIODO_PAGO = 3;
    b = base("PERIODO");
    ASSERT_TRUE(b.o.ok) << b.o.message.toStdString();
    EXPECT_EQ(b.days, 181);
    EXPECT_EQ(b.periods, 4);
    b = base("FIJO");
    EXPECT_EQ(b.days, 181);
    EXPECT_EQ(b.periods, 1);
    // The caller's period dates are not changed.
    EXPECT_EQ(fechas.Fecha_Inic_Periodo, 0);
}

TEST_F(VariableBase, DefinitionsAndPaymentPeriodsThatCannotGiveABase) {
    struct Case {
        const char* code;
        double periodoPago;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"NINGUNA ", 6, "Obtener Tasa Base Variable",
         "No Existe Definición de Tasa Base Variable, Para : NINGUNA"},
        {"SINDIAS", 6, "Obtener Tasa Base Variable",
         "No Existe Definición de Tipo Cálculo Días, Para : SINDIAS"},
        {"SINFIN", 6, "Obtener Tasa Base Variable",
         "No Existe Definición de Tratamiento Término, Para : SINFIN"},
        {"ANUAL", 0, "Obtener Tasa Base Variable",
         "Error en definición de periodo de pago en descriptor (<=0)"},
        {"ANUAL", 5, "Obtener Tasa Base Variable. Base segun Año",
         "Periodo de pago en descriptor no es valido. Debe dar cupoones exactos en el año"},
        {"ANUAL", 0.5, "Obtener Tasa Base Variable. Base segun Año",
         "Periodo de pago en descriptor no es valido. Debe dar cupoones exactos en el año"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        des.PERIODO_PAGO = c.periodoPago;
        const Base b = base(c.code);
        EXPECT_FALSE(b.o.ok);
        EXPECT_EQ(b.o.title, QString::fromUtf8(c.title));
        EXPECT_EQ(b.o.message, QString::fromUtf8(c.message));
    }
    // After the last maturity there is no current coupon: its own failure stands.
    fechas.Fecha_Calculo = dmy(2, 1, 2023);
    const Base b = base("ANUAL");
    EXPECT_FALSE(b.o.ok);
    EXPECT_EQ(b.o.title, u"Cupon vigente en Tabla de Desarrollo"_s);
}

TEST_F(VariableBase, CouponYearPastTheTableFailsInsteadOfCountingFromNothing) {
    // Four coupons a year: current coupon 5 belongs to the year of coupons 5 to 8, past the six.
    des.PERIODO_PAGO = 3;
    fechas.Fecha_Calculo = dmy(15, 3, 2022);
    const Base b = base("ANUAL");
    EXPECT_FALSE(b.o.ok);
    EXPECT_EQ(b.o.title, u"Obtener Tasa Base Variable. Base segun Año"_s);
}

// ---- Curves, rates and prices ---------------------------------------------------------------------

TEST(InstrumentCurve, TermInTheCurveUnitAndBandBoundsIncludedFromDatabaseAndCache) {
    test::TestEnv env;
    // DPF: days, bands 0-90 and 91-180, and a later date without bands; BM: months; BA: years.
    env.exec(
        u"INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('DPF', 'BOLSA', '2024-05-31', 'DIA');"
        u"INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('DPF', 'BOLSA', '2024-06-28', 'DIA');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-05-31', 'BOLSA', 0, 90, 5.92, 'TIR');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-05-31', 'BOLSA', 91, 180, 5.71, 'TIR');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('DPF', '2024-05-31', 'BOLSA', 170, 180, 5.60, 'TIRX');"
        u"INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('BM', 'BOLSA', '2024-05-31', 'MES');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BM', '2024-05-31', 'BOLSA', 0, 11, 4.10, 'TIR');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BM', '2024-05-31', 'BOLSA', 12, 24, 4.20, 'TIR');"
        u"INSERT INTO YQ_FIN_FECHA_TRAMO VALUES ('BA', 'BOLSA', '2024-05-31', 'ANO');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BA', '2024-05-31', 'BOLSA', 0, 1, 3.10, 'TIR');"
        u"INSERT INTO YQ_FIN_VALOR_TRAMO VALUES ('BA', '2024-05-31', 'BOLSA', 1.5, 3, 3.30, 'TIR')"_s);
    struct Case {
        const char* why;
        const char* curve;
        TDateTime calculo;
        TDateTime vencimiento;
        const char* origin;
        double rate;
        const char* type;
    };
    const TDateTime june = dmy(10, 6, 2024);
    const Case cases[] = {
        {"90 days: the end of the first band", "DPF", june, june + 90, "BOLSA", 5.92, "TIR"},
        {"91 days: the second band", "DPF", june, june + 91, "BOLSA", 5.71, "TIR"},
        {"overlap: the last band read wins", "DPF", june, june + 175, "BOLSA", 5.60, "TIRX"},
        {"beyond every band", "DPF", june, june + 181, "BOLSA", 0, "kept"},
        {"any origin", "DPF", june, june + 10, "MUL-ORIGEN", 5.92, "TIR"},
        {"another origin", "DPF", june, june + 10, "RISKAM", 0, "kept"},
        {"latest date has no bands: no earlier one", "DPF", dmy(1, 7, 2024), dmy(11, 7, 2024), "BOLSA", 0,
         "kept"},
        {"before any curve", "DPF", dmy(1, 5, 2024), dmy(11, 5, 2024), "BOLSA", 0, "kept"},
        {"whole months: 11", "BM", june, dmy(9, 5, 2025), "BOLSA", 4.10, "TIR"},
        {"whole months: 12", "BM", june, dmy(10, 6, 2025), "BOLSA", 4.20, "TIR"},
        {"whole months count the years: 26", "BM", june, dmy(10, 8, 2026), "BOLSA", 0, "kept"},
        {"years between bands: 1.2", "BA", june, june + 438, "BOLSA", 0, "kept"},
        {"years: 2", "BA", june, june + 730, "BOLSA", 3.30, "TIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QString type = u"kept"_s;
        EXPECT_DOUBLE_EQ(
            DM_ComunInversiones().Leer_Tasa_Instrumento(QString::fromLatin1(c.curve), c.calculo,
                                                        c.vencimiento, QString::fromLatin1(c.origin), type),
            c.rate);
        EXPECT_EQ(type, QString::fromLatin1(c.type));
        // The cache answers the same question alike.
        DM_FuncionesMemory().clearAll();
        QString origin = QString::fromLatin1(c.origin);
        type = u"kept"_s;
        EXPECT_DOUBLE_EQ(DM_FuncionesMemory().Leer_Tasa_Instrumento_Mem(QString::fromLatin1(c.curve), origin,
                                                                        type, c.calculo, c.vencimiento),
                         c.rate);
        EXPECT_EQ(type, QString::fromLatin1(c.type));
    }
}

TEST(MarketRateAtDate, ExactDateOnlyAndAZeroKeepsTheOrigin) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-A', '2024-05-10', 'RISKAM', 3.25, 'TIR');"
        u"INSERT INTO YQ_FIN_TASA_MERCAD VALUES ('BONO-C', '2024-05-10', 'BOLSA', 0, 'TIR')"_s);
    auto& comun = DM_ComunInversiones();
    QString origin = u"kept"_s;
    EXPECT_EQ(comun.lee_tasa_mercado_a_Fecha(u"BONO-A"_s, u"S"_s, dmy(10, 5, 2024), origin), 3.25);
    EXPECT_EQ(origin, u"RISKAM"_s);
    origin = u"kept"_s;
    EXPECT_EQ(comun.lee_tasa_mercado_a_Fecha(u"BONO-A"_s, u"S"_s, dmy(13, 5, 2024), origin), 0);
    EXPECT_EQ(comun.lee_tasa_mercado_a_Fecha(u"BONO-C"_s, u"S"_s, dmy(10, 5, 2024), origin), 0);
    EXPECT_EQ(origin, u"kept"_s);
}

TEST(EquityPrice, FoundOnlyWithItsCurrency) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio, Moneda) VALUES "
        u"('CMPC', 'CIERRE', '2024-06-28', 1893.5, 'CLP');"
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio, Moneda) VALUES ('CMPC', 'PRESENCIA', '2024-06-28', 100, NULL)"_s);
    double price = -1;
    QString currency = u"x"_s;
    bool found = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(u"CMPC"_s, dmy(28, 6, 2024), u"CIERRE"_s, price,
                                                      currency, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(price, 1893.5);
    EXPECT_EQ(currency, u"CLP"_s);
    DM_ComunInversiones().Leer_Precios_Renta_Variable(u"CMPC"_s, dmy(28, 6, 2024), u"PRESENCIA"_s, price,
                                                      currency, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(price, 0);
    EXPECT_EQ(currency, QString());
}

TEST(StoredPurchaseValues, FoundWhenTheValueInUMIsStored) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
        u"Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Nominal, Tasa_Compra) VALUES ('2024-05-31', "
        u"'CORDILLERA', 'VIDA01', 'CRF', '1001', 1, 9950.5, 372500000, 10000, 2.35);"
        u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Nominal, Tasa_Compra) VALUES ('2024-05-31', 'CORDILLERA', 'VIDA01', 'CRF', '1001', 2, NULL, 1, 1, 1)"_s);
    double nominal = -1, um = -1, mc = -1, rate = -1;
    bool found = false;
    auto& comun = DM_ComunInversiones();
    comun.Valor_Presente(u"CORDILLERA"_s, u"VIDA01"_s, u"CRF"_s, u"1001"_s, 1, dmy(31, 5, 2024), nominal, um,
                         mc, rate, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(nominal, 10000);
    EXPECT_EQ(um, 9950.5);
    EXPECT_EQ(mc, 372500000);
    EXPECT_EQ(rate, 2.35);
    for (double item : {2.0, 3.0}) {
        comun.Valor_Presente(u"CORDILLERA"_s, u"VIDA01"_s, u"CRF"_s, u"1001"_s, item, dmy(31, 5, 2024),
                             nominal, um, mc, rate, found);
        EXPECT_FALSE(found) << item;
        EXPECT_EQ(nominal + um + mc + rate, 0) << item;
    }
}

TEST(ProjectionLimit, CalendarBlindMonthsAndYearsFromDatabaseOrCache) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('MESES', 2, 'MES', 'A');"
        u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('ANOS', 1, 'ANO', 'D');"
        u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('DIAS', 3, 'DIA', 'D');"
        u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('CERO', 0, 'DIA', 'A');"
        u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('SEMANA', 1, 'SEM', 'A')"_s);
    const TDateTime day = dmy(10, 5, 2024);
    struct Case {
        const char* process;
        bool result;
        TDateTime limit;
        const char* direction;
    };
    const Case cases[] = {
        {"MESES", true, day - 60, "A"}, {"ANOS", true, day + 365, "D"}, {"DIAS", true, day + 3, "D"},
        {"CERO", false, 0, "A"},        {"SEMANA", true, 0, "A"},       {"NINGUNO", false, 0, "kept"},
    };
    for (const char* proceso : {"", "SI"}) {
        DM_Global_Var().sValorizacion_Proceso = QString::fromLatin1(proceso);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.process) + " '" + proceso + "'");
            TDateTime limit = 0;
            QString direction = u"kept"_s;
            bool result = !c.result;
            DM_ComunInversiones().lee_proy_Fecha_Tope(QString::fromLatin1(c.process), day, limit, direction,
                                                      result);
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(limit, c.limit);
            EXPECT_EQ(direction, QString::fromLatin1(c.direction));
        }
    }
}

// The server clock stamps every recalculated rate.
const char* const kServerClock =
    "INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)"
    " VALUES ('SQLITE', 'FECHAHORA', 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor')";

TEST(RecalculatedPurchaseRate, FirstCouponTakesThePurchaseRateLaterOnesTheStoredRow) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kServerClock));
    auto& comun = DM_ComunInversiones();
    const auto save = [&](int coupon, double rate) {
        bool ok = true;
        comun.Graba_tasa_cupon(u"CORDILLERA"_s, u"CRF"_s, u"1001"_s, 1, coupon, dmy(1, 7, 2024), rate,
                               rate + 1, ok);
        return ok;
    };
    const auto find = [&](int coupon, double& rate) {
        bool ok = false;
        comun.Busca_tasa_cupon(u"CORDILLERA"_s, u"CRF"_s, u"1001"_s, 1, 2.35, coupon, rate, ok);
        return ok;
    };
    ASSERT_TRUE(save(1, 9.9));
    ASSERT_TRUE(save(3, 2.40));
    ASSERT_TRUE(save(3, 2.45));
    double rate = -1;
    EXPECT_TRUE(find(1, rate));
    EXPECT_EQ(rate, 2.35);  // the stored row of coupon 1 is never read
    EXPECT_TRUE(find(3, rate));
    EXPECT_EQ(rate, 2.45);  // written twice: one row, the last
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_TRA_OMD_TASA_REC WHERE Nro_Cupon = 3"_s).toInt(), 1);
    EXPECT_EQ(env.db().scalar(u"SELECT Tasa_Cupon FROM YQ_TRA_OMD_TASA_REC WHERE Nro_Cupon = 3"_s).toDouble(),
              3.45);
    EXPECT_FALSE(find(4, rate));
    EXPECT_EQ(rate, 0);
}

// Inside the caller's transaction the rate is the caller's: read back at once on the connection,
// gone with the caller's rollback together with its other rows. Alone it commits its own.
TEST(RecalculatedPurchaseRate, SavingJoinsTheOpenTransaction) {
    test::TestEnv env;
    env.exec(QString::fromLatin1(kServerClock));
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const auto save = [&](int coupon) {
        bool ok = true;
        DM_ComunInversiones().Graba_tasa_cupon(u"CORDILLERA"_s, u"CRF"_s, u"1001"_s, 1, coupon,
                                               dmy(1, 7, 2024), 2.4, 2.4, ok);
        return ok;
    };
    db.StartTransaction();
    env.exec(u"INSERT INTO YQ_FIN_PROY_PRECIOS VALUES ('ANTES', 1, 'DIA', 'A')"_s);
    EXPECT_TRUE(save(2));
    ASSERT_TRUE(db.InTransaction());
    double rate = 0;
    bool found = false;
    DM_ComunInversiones().Busca_tasa_cupon(u"CORDILLERA"_s, u"CRF"_s, u"1001"_s, 1, 2.35, 2, rate, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(rate, 2.4);
    db.Rollback();
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM YQ_FIN_PROY_PRECIOS"_s).toInt(), 0);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM YQ_TRA_OMD_TASA_REC"_s).toInt(), 0);

    EXPECT_TRUE(save(3));
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM YQ_TRA_OMD_TASA_REC"_s).toInt(), 1);
}

}  // namespace
