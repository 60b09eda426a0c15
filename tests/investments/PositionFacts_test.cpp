// Position facts read from their side tables, on a small fixture over the demo data (which gives
// the currencies, exchange values, implications and default codes). The fixture's positions are
// of the company "EMPX", which the demo does not use.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

class PositionFacts : public ::testing::Test {
  protected:
    void SetUp() override { test::startDemoUserSession(); }
    TdmComunInversiones& facts() { return DM_ComunInversiones(); }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(PositionFacts, AppraisalValidAtTheDateWithTheLatestStart) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('EMPX', 'CBR', '7', 1, '2023-01-01', NULL, 5000, 'UF');"
        u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('EMPX', 'CBR', '7', 1, '2024-01-01', NULL, 5200, 'UF');"
        u"INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('EMPX', 'CBR', '7', 1, '2024-07-01', NULL, 5400, 'UF')"_s);
    TDateTime desde = -1;
    QString moneda = u"?"_s;
    EXPECT_EQ(facts().Tasacion_Omd_Braiz(u"EMPX"_s, u"CBR"_s, u"7"_s, 1, dmy(30, 6, 2024), desde, moneda), 5200);
    EXPECT_EQ(desde, dmy(1, 1, 2024));
    EXPECT_EQ(moneda, u"UF"_s);

    EXPECT_EQ(facts().Tasacion_Omd_Braiz(u"EMPX"_s, u"CBR"_s, u"7"_s, 1, dmy(31, 12, 2022), desde, moneda), 0);
    EXPECT_EQ(desde, 0);
    EXPECT_TRUE(moneda.isEmpty());
}

TEST_F(PositionFacts, AppraisalFromTheRealEstateRegister) {
    env.exec(
        u"INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Transaccion, Folio_Interno, Item_Omd,"
        u" Moneda_Braiz) VALUES ('EMPX', 'C1', '123-4', '2020-01-01', 'CBR', '8', 1, 'UF');"
        u"INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1)"
        u" VALUES ('C1', '123-4', '2020-01-01', '2022-01-01', '2023-12-31', 7000);"
        u"INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde_Master, Fecha_Desde, Fecha_Hasta, Tasacion_1)"
        u" VALUES ('C1', '123-4', '2020-01-01', '2024-01-01', NULL, 7300)"_s);
    TDateTime desde = 0;
    QString moneda;
    EXPECT_EQ(facts().Tasacion_Omd_Braiz_Cleas(u"EMPX"_s, u"CBR"_s, u"8"_s, 1, dmy(30, 6, 2024), desde, moneda), 7300);
    EXPECT_EQ(desde, dmy(1, 1, 2024));
    EXPECT_EQ(moneda, u"UF"_s);
    EXPECT_EQ(facts().Tasacion_Omd_Braiz_Cleas(u"EMPX"_s, u"CBR"_s, u"8"_s, 1, dmy(30, 6, 2023), desde, moneda), 7000);
}

TEST_F(PositionFacts, MarketRateRangeInItsOrderOfPreference) {
    env.exec(
        u"DELETE FROM YQ_FIN_RANGO_TASA;"
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES ('BE', 'TICK', '2024-01-01', NULL, 1, 2);"
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES (' ', 'TICK', '2024-01-01', NULL, 3, 4);"
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES (NULL, 'OTRO', '2024-01-01', NULL, 5, 6);"
        u"INSERT INTO YQ_FIN_RANGO_TASA VALUES ('BB', NULL, '2024-01-01', '2024-12-31', 7, 8)"_s);
    struct Case {
        const char* instrumento;
        const char* nemotecnico;
        double lower, upper;
    };
    const Case cases[] = {
        {"BE", "TICK", 1, 2},      // instrument and ticker
        {"BX", "TICK", 3, 4},      // the ticker with a blank instrument
        {"BX", "OTRO", 5, 6},      // ... or a null one
        {"BB", "NADA", 7, 8},      // the instrument with any ticker
        {"BX", "NADA", -10, -20},  // none: left as passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrumento) + "/" + c.nemotecnico);
        double lower = -10;
        double upper = -20;
        facts().Busca_Rango_Tasa_Mercado(QString::fromLatin1(c.instrumento), QString::fromLatin1(c.nemotecnico),
                                         dmy(28, 6, 2024), lower, upper);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
    }
    double lower = 0;
    double upper = 0;
    facts().Busca_Rango_Tasa_Mercado(u"BB"_s, u"NADA"_s, dmy(2, 1, 2025), lower, upper);
    EXPECT_EQ(upper, 0) << "the range of BB ended on 31/12/2024";
}

TEST_F(PositionFacts, MarginPledgesUntilPrepaid) {
    // Margin operation M1 pledges position CRF/100/1 from 1 to 30 June 2024; it is prepaid on
    // 20 June by P1, while P2 (annulled) would have prepaid it on 10 June.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Fecha_Vcto_Pacto, Tipo_De_Pago)"
        u" VALUES ('EMPX', 'MARGEN', 'M1', '2024-06-01', '2024-06-30', 'GAR');"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Empresa_Rel, Transaccion_Rel,"
        u" Folio_Interno_Rel, Item_Omd_Rel) VALUES ('EMPX', 'MARGEN', 'M1', 1, 'EMPX', 'CRF', '100', 1);"
        u"INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO VALUES ('EMPX', 'PREP', 'P1', 'EMPX', 'MARGEN', 'M1', '2024-06-20');"
        u"INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO VALUES ('EMPX', 'PREP', 'P2', 'EMPX', 'MARGEN', 'M1', '2024-06-10');"
        u"INSERT INTO YQ_CTR_ANULACION VALUES ('EMPX', 'PREP', 'P2')"_s);
    struct Case {
        TDateTime fecha;
        const char* expected;
    };
    const Case cases[] = {
        {dmy(31, 5, 2024), "N"},    // before the operation
        {dmy(15, 6, 2024), "GAR"},  // open; the annulled prepayment does not count
        {dmy(20, 6, 2024), "N"},    // prepaid that day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::DateToStr(c.fecha).toStdString());
        QString margen;
        facts().Busca_Activo_En_Margen(c.fecha, u"EMPX"_s, u"CRF"_s, u"100"_s, 1, margen);
        EXPECT_EQ(margen, QString::fromLatin1(c.expected));
        // Every pledge of the day at once gives the same answer, and nothing for another item.
        const QHash<QString, QString> todos = facts().Activos_En_Margen(c.fecha);
        EXPECT_EQ(
            todos.value(PositionFactRoutines::activoEnMargenClave(u"EMPX"_s, u"CRF"_s, u"100"_s, 1), u"N"_s),
            QString::fromLatin1(c.expected));
        EXPECT_FALSE(
            todos.contains(PositionFactRoutines::activoEnMargenClave(u"EMPX"_s, u"CRF"_s, u"100"_s, 2)));
    }
    EXPECT_TRUE(facts().Existen_transacciones_en_Margen(u"EMPX"_s, dmy(30, 6, 2024)));
    EXPECT_FALSE(facts().Existen_transacciones_en_Margen(u"EMPX"_s, dmy(1, 7, 2024)));

    env.exec(u"INSERT INTO YQ_CTR_ANULACION VALUES ('EMPX', 'MARGEN', 'M1')"_s);
    QString margen;
    facts().Busca_Activo_En_Margen(dmy(15, 6, 2024), u"EMPX"_s, u"CRF"_s, u"100"_s, 1, margen);
    EXPECT_EQ(margen, u"N"_s);
    EXPECT_FALSE(facts()
                     .Activos_En_Margen(dmy(15, 6, 2024))
                     .contains(PositionFactRoutines::activoEnMargenClave(u"EMPX"_s, u"CRF"_s, u"100"_s, 1)));
    EXPECT_FALSE(facts().Existen_transacciones_en_Margen(u"EMPX"_s, dmy(15, 6, 2024)));
}

TEST_F(PositionFacts, UnpaidDividendsOfTheClosing) {
    env.exec(
        u"INSERT INTO YQ_RES_PROVISION VALUES ('2024-06-30', 'EMPX', 'C1', 'CMH', '9', 1, 10, 11, 12, 13, 14, 2,"
        u" '2024-01-15', '2019-03-01', 900, 0.6, 45, NULL, 1.5)"_s);
    UnpaidDividendFacts f;
    f.fSaldo_Insoluto = -1;
    f.fPorcentaje_Prepago = -1;
    f.fMonto_Impago_UM = -1;
    facts().Busca_Valor_Div_Impagos(u"EMPX"_s, u"C1"_s, u"CMH"_s, u"9"_s, 1, dmy(31, 5, 2024), f);
    EXPECT_EQ(f.fMonto_Impago_UM, 0);
    EXPECT_EQ(f.fSaldo_Insoluto, -1) << "the last five keep what was passed";
    EXPECT_EQ(f.fPorcentaje_Prepago, -1);

    facts().Busca_Valor_Div_Impagos(u"EMPX"_s, u"C1"_s, u"CMH"_s, u"9"_s, 1, dmy(30, 6, 2024), f);
    EXPECT_EQ(f.fMonto_Impago_UM, 10);
    EXPECT_EQ(f.fMonto_Impago_MC, 11);
    EXPECT_EQ(f.fProvision_UM, 12);
    EXPECT_EQ(f.fProvision_MC, 13);
    EXPECT_EQ(f.fValor_Retasacion, 14);
    EXPECT_EQ(f.fNro_Cuotas_Impagas, 2);
    EXPECT_EQ(f.dFecha_Retasacion, dmy(15, 1, 2024));
    EXPECT_EQ(f.dFecha_Primer_Dividendo, dmy(1, 3, 2019));
    EXPECT_EQ(f.fSaldo_Insoluto, 900);
    EXPECT_EQ(f.fRelacion_Deuda_Garantia, 0.6);
    EXPECT_EQ(f.fMorosidad_Dias, 45);
    EXPECT_EQ(f.fDeuda_Vigente, 0);
    EXPECT_EQ(f.fPorcentaje_Prepago, 1.5);
}

TEST_F(PositionFacts, ImpairmentInTheConversionCurrency) {
    env.exec(
        u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd,"
        u" Fecha_Desde, Valor, Modelo_Propio, DETERIORO_UNITARIO, Moneda, Tipo_Carga) VALUES ('IFRS9', 'EMPX', 'CRF', '1', 1, '2024-06-28', 100, 'S', 0.5, 'USD', 'MAN');"
        u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Codigo_Proceso, Empresa, Transaccion, Folio_Interno, Item_Omd,"
        u" Fecha_Desde, Valor, Modelo_Propio, DETERIORO_UNITARIO, Moneda, Tipo_Carga) VALUES ('IFRS9', 'EMPX', 'CRF', '2', 1, '2024-06-28', 100, 'S', 0.5, 'XYZ', 'AUT')"_s);
    struct Case {
        const char* folio;
        const char* moneda;
        bool ok;
        double valor;
        const char* modelo;
        double unitario;
        const char* carga;
    };
    const Case cases[] = {
        {"1", "USD", true, 100, "S", 0.5, "MAN"},           // already in the currency
        {"1", "CLP", true, 100 * 943.17, "S", 0.5, "MAN"},  // converted; the unit figure is not
        {"2", "CLP", false, 0, "NO", 0, "AUT"},             // no exchange value: cleared
        {"3", "CLP", false, 0, "", 0, "previo"},            // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folio) + " in " + c.moneda);
        double valor = -1;
        double unitario = -1;
        QString modelo = u"previo"_s;
        QString carga = u"previo"_s;
        bool ok = !c.ok;
        facts().Leer_PROV_IMPAIRMENT(u"IFRS9"_s, u"EMPX"_s, u"CRF"_s, QString::fromLatin1(c.folio), 1, dmy(28, 6, 2024),
                                     QString::fromLatin1(c.moneda), valor, modelo, unitario, carga, ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_NEAR(valor, c.valor, 1e-9);
        EXPECT_EQ(modelo, QString::fromLatin1(c.modelo));
        EXPECT_EQ(unitario, c.unitario);
        EXPECT_EQ(carga, QString::fromLatin1(c.carga));
    }
}

TEST_F(PositionFacts, HedgeOfAPosition) {
    env.exec(
        u"INSERT INTO YQ_TRA_FWD_DET_GARANTIA VALUES ('EMPX', 'FWD', 'F1', 1, 'EMPX', 'CRF', 'G', 1);"
        u"INSERT INTO YQ_TRA_FWD_DET_GARANTIA VALUES ('EMPX', 'FWD', 'F2', 1, 'EMPX', 'CRF', 'B', 1);"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Empresa_Rel, Transaccion_Rel,"
        u" Folio_Interno_Rel, Item_Omd_Rel) VALUES ('EMPX', 'S', 'W1', 1, 'EMPX', 'CRF', 'S', 1);"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Empresa_Rel, Transaccion_Rel,"
        u" Folio_Interno_Rel, Item_Omd_Rel) VALUES ('EMPX', 'S', 'W2', 1, 'EMPX', 'CRF', 'B', 1)"_s);
    for (const auto& [folio, expected] : {std::pair{"G", "SFWV"}, {"S", "S"}, {"B", "SMIX"}, {"N", "N"}}) {
        QString cobertura;
        facts().Busca_Cobertura_XJV(u"EMPX"_s, u"CRF"_s, QString::fromLatin1(folio), 1, cobertura);
        EXPECT_EQ(cobertura, QString::fromLatin1(expected)) << folio;
    }
}

TEST_F(PositionFacts, ForeignParticipationAboveSixty) {
    env.exec(
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('ACX', 'PART-EXT', '2024-01-31', 60.01);"
        u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('ACX', 'PART-EXT', '2024-03-31', 60)"_s);
    EXPECT_FALSE(facts().Participacion_Extranjera(u"ACX"_s, dmy(31, 12, 2023)));
    EXPECT_TRUE(facts().Participacion_Extranjera(u"ACX"_s, dmy(29, 2, 2024)));
    EXPECT_FALSE(facts().Participacion_Extranjera(u"ACX"_s, dmy(30, 6, 2024)));
}

TEST_F(PositionFacts, InvestmentMotiveOfTheLatestPurchase) {
    // Two purchases of the ticker by EMPX/C1: the latest (1 March) carries the motive in force.
    env.exec(
        u"INSERT OR IGNORE INTO YQ_SYS_TRAN_IMPLIC VALUES ('CRV', 'RV');"
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('EMPX', 'CRV', 'A1', '2024-01-10');"
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion) VALUES ('EMPX', 'CRV', 'A2', '2024-03-01');"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES ('EMPX', 'CRV', 'A1', 1, 'ACX');"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES ('EMPX', 'CRV', 'A2', 1, 'ACX');"
        u"INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Cod_Motivo)"
        u" VALUES ('EMPX', 'C1', 'CRV', 'A1', 1, '2024-01-10', 'VENCIM');"
        u"INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Cod_Motivo)"
        u" VALUES ('EMPX', 'C1', 'CRV', 'A2', 1, '2024-03-01', 'NEGOC')"_s);
    QString motivo;
    EXPECT_TRUE(facts().Motivo_Nemotecnico_RV(u"EMPX"_s, u"C1"_s, u"CRV"_s, dmy(30, 6, 2024), u"ACX"_s, motivo));
    EXPECT_EQ(motivo, u"NEGOC"_s);
    EXPECT_TRUE(facts().Motivo_Nemotecnico_RV(u"EMPX"_s, u"C1"_s, u"CRV"_s, dmy(31, 1, 2024), u"ACX"_s, motivo));
    EXPECT_EQ(motivo, u"VENCIM"_s);

    // With the latest purchase annulled, the earlier one is the latest again.
    env.exec(u"INSERT INTO YQ_CTR_ANULACION VALUES ('EMPX', 'CRV', 'A2')"_s);
    EXPECT_TRUE(facts().Motivo_Nemotecnico_RV(u"EMPX"_s, u"C1"_s, u"CRV"_s, dmy(30, 6, 2024), u"ACX"_s, motivo));
    EXPECT_EQ(motivo, u"VENCIM"_s);

    // No motive row for the portfolio: the default of the transaction, and false without one.
    EXPECT_TRUE(facts().Motivo_Nemotecnico_RV(u"EMPX"_s, u"C2"_s, u"CRF"_s, dmy(30, 6, 2024), u"ACX"_s, motivo));
    EXPECT_EQ(motivo.trimmed(), u"NEGOC"_s);
    env.exec(u"DELETE FROM YQ_SYS_COD_DEFAULT WHERE Cod_General = 'MOTINV'"_s);
    EXPECT_FALSE(facts().Motivo_Nemotecnico_RV(u"EMPX"_s, u"C2"_s, u"CRF"_s, dmy(30, 6, 2024), u"ACX"_s, motivo));
    EXPECT_TRUE(motivo.trimmed().isEmpty());
}

TEST_F(PositionFacts, ListedForTheTsa) {
    DM_Variables_Menu().sEmpresa_Usuario = u"EMPX"_s;
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Proceso)"
        u" VALUES ('2024-06-30', 'EMPX', 'CRF', '5', 1, 'P1');"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico) VALUES ('EMPX', 'CRF', '5', 1, 'BONO5');"
        u"INSERT INTO YQ_SUP_TSA_ROLES VALUES ('2024-06-30', 'EMPX', '123-4')"_s);
    const TDateTime cierre = dmy(30, 6, 2024);
    // The company argument is not read: the user's company is.
    EXPECT_TRUE(facts().Existe_en_TSA(cierre, u"OTRA"_s, u"CRF"_s, u"5"_s, 1, QString(), false, QString()));
    EXPECT_TRUE(facts().Existe_en_TSA(cierre, u"OTRA"_s, u"CRF"_s, u"5"_s, 1, QString(), true, u"P1"_s));
    EXPECT_FALSE(facts().Existe_en_TSA(cierre, u"OTRA"_s, u"CRF"_s, u"5"_s, 1, QString(), true, u"P2"_s));
    EXPECT_FALSE(facts().Existe_en_TSA(dmy(31, 5, 2024), u"EMPX"_s, u"CRF"_s, u"5"_s, 1, QString(), false, QString()));
    EXPECT_TRUE(facts().Existe_en_TSA(cierre, QString(), QString(), QString(), 0, u"BONO5"_s, false, QString()));
    EXPECT_FALSE(facts().Existe_en_TSA(cierre, QString(), QString(), QString(), 0, u"BONO6"_s, false, QString()));
    EXPECT_TRUE(facts().Existe_Rol_TSA(cierre, u"EMPX"_s, u"123-4"_s));
    EXPECT_FALSE(facts().Existe_Rol_TSA(cierre, u"EMPX"_s, u"999-9"_s));
}

TEST_F(PositionFacts, SharesPurchasesAndIndexUnits) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_PP VALUES ('EMPX', 'CRV', 'A1', 1, 'ACX', 1500);"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd) VALUES ('EMPX', 'CRF', '1', 1);"
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd) VALUES ('EMPX', 'VRF', '1', 1)"_s);
    EXPECT_EQ(facts().Numero_Titulos(u"EMPX"_s, u"CRV"_s, u"A1"_s, 1), 1500);
    EXPECT_EQ(facts().Numero_Titulos(u"EMPX"_s, u"CRV"_s, u"A1"_s, 2), 0);
    EXPECT_TRUE(facts().Existe_Folio_Item_Compra(u"EMPX"_s, u"CRF"_s, u"1"_s, 1));
    EXPECT_FALSE(facts().Existe_Folio_Item_Compra(u"EMPX"_s, u"VRF"_s, u"1"_s, 1)) << "a sale is no purchase";
    EXPECT_TRUE(facts().Existe_Moneda_Indice(u"UF"_s));
    EXPECT_FALSE(facts().Existe_Moneda_Indice(u"ZZZ"_s));
}

TEST_F(PositionFacts, ExclusionKeysAreTrimmed) {
    env.exec(u"INSERT INTO YQ_SUP_EXCLOMD_CALCE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd)"
             u" VALUES ('2024-06-30', 'EMPX', 'CRF', '5', 1)"_s);
    bool excluye = false;
    facts().Excluye_omd_ProyVctos(u"EMPX "_s, u" CRF"_s, u"5  "_s, 1, dmy(30, 6, 2024), excluye);
    EXPECT_TRUE(excluye);
}

}  // namespace
