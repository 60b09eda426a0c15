// The bulk load of a valuation run on the demo database: every cache it loads finds its rows, and
// the answers are those of the demo's own data.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Dialect.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;

class DemoBulkLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        m.Carga_Valores_Memoria_Libros_Contables(day - 31, day, day, true, false, false,
                                                 QStringLiteral("CONTAB_ESP"), QString());
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    const TDateTime day = EncodeDate(2024, 6, 28);
};

TEST_F(DemoBulkLoad, CurrenciesExchangeValuesAndRounding) {
    EXPECT_TRUE(cacheRecords().bCierre_VarMem_Cargadas);
    double value = 0;
    EXPECT_TRUE(m.leer_valor_cambio2_Mem(QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("BC"),
                                         day, value));
    EXPECT_EQ(value, 943.17);
    // The exchange values reach back 60 days before the start of the run.
    EXPECT_TRUE(m.leer_valor_cambio2_Mem(QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("BC"),
                                         EncodeDate(2024, 5, 2), value));
    EXPECT_TRUE(m.leer_valor_cambio2_Mem(QStringLiteral("UF"), QStringLiteral("CLP"), QStringLiteral("BC"),
                                         day, value));
    EXPECT_EQ(value, 37564.36);
    bool found = false;
    m.Busca_Ipc_Mem(value, found, EncodeDate(2024, 5, 31));
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 136.88);
    EXPECT_EQ(m.Redondeo_moneda_Mem(QStringLiteral("UF"), day, 1.23456), 1.2346);
    QString type, description, unit;
    m.Datos_Moneda_Mem(QStringLiteral("UF"), type, description, unit);
    EXPECT_EQ(type, QStringLiteral("I"));
    EXPECT_EQ(unit, QStringLiteral("CLP"));
    QString country, title, message;
    m.Pais_MonInd_Mem(QStringLiteral("USD"), country, title, message, found);
    EXPECT_EQ(country, QStringLiteral("US"));
    m.leer_valor_cambio_tramo_Mem(QStringLiteral("USD"), QStringLiteral("CLP"), QStringLiteral("VALORIZA"),
                                  QStringLiteral("BC"), day, 60, value, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, 6.40);
}

TEST_F(DemoBulkLoad, RatesCurvesAndTheirDefinitions) {
    QString origin = QStringLiteral("MUL-ORIGEN"), type;
    double rate = 0;
    EXPECT_TRUE(m.lee_tasa_mercado_Mem(QStringLiteral("BCU0300130"), day, false, origin, rate, type));
    EXPECT_EQ(rate, 2.33);
    EXPECT_EQ(origin, QStringLiteral("BOLSA"));
    origin = QStringLiteral("RISKAM");
    m.Lee_LastTasa_mercado_Mem(QStringLiteral("BCU0300130"), origin, rate, type);
    EXPECT_EQ(rate, 2.35);
    origin = QStringLiteral("BOLSA");
    // The deposit matures on 16/01/2025, 202 days after the run: the 181-365 band.
    EXPECT_EQ(m.Leer_Tasa_Instrumento_Mem(QStringLiteral("DPF"), origin, type, day, EncodeDate(2025, 1, 16)),
              5.58);
    double low = 0, high = 0;
    m.Busca_Rango_Tasa_Mercado_Mem(QStringLiteral("BCU"), QStringLiteral("BCU0300130"), day, low, high);
    EXPECT_EQ(low, 0.5);
    EXPECT_EQ(high, 6.0);
    origin = QStringLiteral("BOLSA");
    EXPECT_EQ(m.Leer_Tir_Mra_Mem(QStringLiteral("A1B0150325"), day, origin, type),
              2.95);  // 31 May curve, 260 days
    EXPECT_EQ(m.Leer_Tir_Mra_2_Mem(QStringLiteral("A1B0150325"), day, origin, type), 2.52);

    int days = 0, monthly = 0, validity = 0, months = 0;
    QString interest, convention, country, title, message;
    bool ok = false;
    m.Obtener_Tasa_base_Mem(QStringLiteral("TIR"), days, interest, monthly, convention, validity, months,
                            country, title, message, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(days, 365);
    EXPECT_EQ(country, QStringLiteral("CL"));
    EXPECT_EQ(cacheRecords().Reg_Base_Conversion.Tipo.front(),
              QStringLiteral("NOMINAL"));  // ICPNOM, first by code
    QString kind, annuity;
    double period = 0, base = 0;
    m.Obtener_Base_Conversion_Mem(QStringLiteral("TAB30"), kind, period, annuity, base, title, message, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(period, 1);
    bool exists = false;
    m.Existe_Tasa_base_Mem(QStringLiteral("TAB30"), exists);
    EXPECT_TRUE(exists);
    QString formula;
    bool found = false;
    m.Busca_Formula_Tasas_Mem(QStringLiteral("ICPNOM"), formula, found, day);
    EXPECT_EQ(formula, QStringLiteral("ICP"));
    EXPECT_EQ(m.Metodo_Calculo_Tasa_Basica_Mem(QStringLiteral("FLOT01"), day), QStringLiteral("FUTUROIMP"));
    QString method;
    m.Metodo_Sin_Tasa_Referencia_Mem(QStringLiteral("FLOT01"), method, day);
    EXPECT_EQ(method, QStringLiteral("PROYSIMPLE"));
    TRegParamRangoCupon range;
    m.Parametros_Rango_Cpones_Mem(QStringLiteral("FLOT01"), day, range, found);
    EXPECT_EQ(range.Fecha_Hasta, QStringLiteral("CALC+1A"));
    double spread = 0, duration = 0;
    m.Determina_Spread_Emisor_Instrumento_Mem(QStringLiteral("BESTADO"), QStringLiteral("DPF"), spread);
    EXPECT_EQ(spread, 0.35);
    m.Duration_Fijo_Mem(QStringLiteral("DPF"), day, duration, found);
    EXPECT_EQ(duration, 0.45);
    QString limitRate, op;
    double limit = 0;
    TDateTime from = 0, to = 0;
    m.Busca_Desagio_Mem(QStringLiteral("BESTADO"), QStringLiteral("DPF"), QStringLiteral("FNBES-160125"),
                        day - 30, day, limitRate, limit, op, from, to, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(limit, 9.0);
}

TEST_F(DemoBulkLoad, CalendarReferenceDataAndInstruments) {
    EXPECT_TRUE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 6, 20)));
    EXPECT_FALSE(m.Feriado_Mem(QStringLiteral("CL"), EncodeDate(2024, 6, 21)));
    double quantity = 0, forcedDay = 0;
    QString unit, business, when, reference, country, nextMonth;
    EXPECT_TRUE(m.Busca_Tratamiento_Fechas_Mem(QStringLiteral("INIPER-2H"), quantity, unit, business, when,
                                               reference, country, forcedDay, nextMonth));
    bool found = false;
    const EffectivePaymentDayRule rule = m.Determina_Dias_Efectivos_Pago_Mem(
        QStringLiteral("BCENTRAL"), QStringLiteral("BCU"), QStringLiteral("BCU0300130"),
        QStringLiteral("BCU0300130"), QStringLiteral("CL"), day, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(rule.Habiles, QStringLiteral("S"));
    m.Busca_Proy_Precio_Mem(QStringLiteral("MON-HABIL"), quantity, unit, when, found);
    EXPECT_EQ(when, QStringLiteral("A"));
    QString code;
    m.Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), QStringLiteral("DPF"),
                             day, code, found);
    EXPECT_EQ(code, QStringLiteral("DPF"));
    EXPECT_TRUE(m.transaccion_implica_Mem(QStringLiteral("FORWARD"), QStringLiteral("INTERPOLAC")));
    m.Valida_Param_Proceso_Mem(QStringLiteral("CALC_TIR"), QStringLiteral("TAS_FLOT"),
                               QStringLiteral("ACTIVO"), found);
    EXPECT_TRUE(found);
    EXPECT_EQ(m.default_direccion_Mem(QStringLiteral("BESTADO"), day), 1);
    QString geoCountry;
    m.Pais_Para_CodGeo_Mem(m.Codigo_Geo_IdDir_Mem(QStringLiteral("BESTADO"), 1), geoCountry);
    EXPECT_EQ(geoCountry, QStringLiteral("CL"));
    QString noDescriptor, parRate, pvRate, parFormula, pvFormula, instrumentType;
    m.Leer_Instrumento_Mem(QStringLiteral("BCU"), noDescriptor, parRate, pvRate, found, parFormula,
                           pvFormula);
    EXPECT_TRUE(found);
    EXPECT_EQ(parRate, QStringLiteral("TIR"));
    EXPECT_TRUE(m.Leer_Tipo_Instrumento_Mem(QStringLiteral("ACC"), instrumentType));
    EXPECT_EQ(instrumentType, QStringLiteral("RV"));
    EXPECT_EQ(m.Cupones_Cortados_Nemotecnico_Mem(QStringLiteral("BCU0300130")), 0);
    EXPECT_TRUE(core::tableExists(dmBaseDatos().SQLLITEConnexion, TDM_FuncionesMemory::futuresTableName()));
    EXPECT_TRUE(core::tableExists(dmBaseDatos().SQLLITEConnexion,
                                  TDM_FuncionesMemory::futuresTableName() + QStringLiteral("_Aux")));
}

}  // namespace
