// A purchase of the demo bond BCMPC-H on 2 January 2024 whose items carry the investment motives of
// the demo's market methods (one method each) values on Friday 28 June 2024 with the demo's market
// data, every method family among them, and with a clean failure where the demo lacks data.

#include <gtest/gtest.h>

#include "core/db/Query.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;
using test::Outcome;

struct DemoItem {
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;
};

std::vector<DemoItem> demoItems(core::Database& db, TDateTime date) {
    core::Query q(db);
    q.prepare(u"SELECT d.Item_Omd, d.Cartera, d.Nemotecnico, d.Tipo_Instrum, d.Emisor, d.Instrumento, d.Serie,"
              " d.Moneda_Instrum, d.Fecha_Emision, d.Fecha_Vencimiento, d.Valor_Nominal, d.Tasa_Mercado,"
              " d.Tasa_Emision, d.Tipo_Nominales, d.Valor_Invertido_UM, o.Fecha_Operacion, o.Fecha_De_Pago,"
              " m.Cod_Motivo"
              " FROM YQ_TRA_OMD_DET_RF d JOIN YQ_TRA_OMD o ON o.Empresa = d.Empresa"
              " AND o.Transaccion = d.Transaccion AND o.Folio_Interno = d.Folio_Interno"
              " LEFT JOIN YQ_TRA_OMD_MOTIVO m ON m.Empresa = d.Empresa AND m.Transaccion = d.Transaccion"
              " AND m.Folio_Interno = d.Folio_Interno AND m.Item_Omd = d.Item_Omd"
              " WHERE d.Empresa = 'CORDILLERA' AND d.Folio_Interno = '1101' ORDER BY d.Item_Omd"_s);
    q.exec();
    std::vector<DemoItem> items;
    while (q.next()) {
        DemoItem item;
        TRegistro_Valoriza_In& in = item.in;
        in.Empresa = u"CORDILLERA"_s;
        in.Transaccion = u"CRF"_s;
        in.Folio_Interno = u"1101"_s;
        in.Item_OMD = q.asDouble(u"Item_Omd"_s);
        in.Cartera = q.asString(u"Cartera"_s);
        in.Nemotecnico = in.Nemotecnico_Original = q.asString(u"Nemotecnico"_s);
        in.Tipo_Instrumento = q.asString(u"Tipo_Instrum"_s);
        in.sEmisor = q.asString(u"Emisor"_s);
        in.sInstrumento = q.asString(u"Instrumento"_s);
        in.sSerie = q.asString(u"Serie"_s);
        in.sUnidadMonetaria = q.asString(u"Moneda_Instrum"_s);
        in.sMoneda_Conversion = u"CLP"_s;
        in.dFechaEmision = q.asDate(u"Fecha_Emision"_s);
        in.dFechaVencimiento = q.asDate(u"Fecha_Vencimiento"_s);
        in.dFechaCompra = q.asDate(u"Fecha_Operacion"_s);
        in.dFechaPago = q.asDate(u"Fecha_De_Pago"_s);
        in.dTasaEmision = q.asDouble(u"Tasa_Emision"_s);
        in.sTipoNominales = q.asString(u"Tipo_Nominales"_s);
        in.Tasa_Compra = q.asDouble(u"Tasa_Mercado"_s);
        in.Motivo_Operacion = q.asString(u"Cod_Motivo"_s);
        in.dFechaCalculo = in.dFechaCalculoOriginal = date;
        in.Valoriza_Par_Pte = u"VAL"_s;
        in.Proceso_Valuacion = in.Motivo_Operacion == u"M-AJUSTE"_s ? u"MIXTO"_s : u"MERCADO"_s;
        item.out.Nominales = q.asDouble(u"Valor_Nominal"_s);
        item.out.TasaCalculo = in.Tasa_Compra;
        item.out.ValorInvertidoUM = q.asDouble(u"Valor_Invertido_UM"_s);
        items.push_back(item);
    }
    return items;
}

TEST(MarketValuationDemo, EveryMethodFamilyOfTheDemoPurchaseValues) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    // The purchase, its motives and the purchase rate recalculated at the April coupon for the
    // eleventh coupon.
    env.exec(uR"(
        INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto, Tipo_De_Pago) VALUES ('CORDILLERA', 'CRF', '1101', '2024-01-02', 'PATRIM01', 'BESTADO', 'CLP', 'P-1101', '2024-01-02', NULL, 'PH');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 1, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 2, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 3, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 4, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 5, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 6, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 7, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 8, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 9, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Fecha_Emision, Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Tasa_Emision, Tipo_Nominales, Valor_Invertido_MC, Valor_Invertido_UM, Custodia_Dest) VALUES ('CORDILLERA', 'CRF', '1101', 10, 'PATRIM01', 'BCMPC-H', 'S', 'CMPC', 'BE', 'H', 'UF', '2019-04-01', '2029-04-01', 1000, 3.20, 2.20, 'F', 35933400, 978.20, 'DCV');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 1, '2024-01-02', NULL, 'M-PRECNOM');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 2, '2024-01-02', NULL, 'M-PRECMER');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 3, '2024-01-02', NULL, 'M-PORCPAR');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 4, '2024-01-02', NULL, 'M-PAR');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 5, '2024-01-02', NULL, 'M-PARMERC');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 6, '2024-01-02', NULL, 'M-VALCPA');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 7, '2024-01-02', NULL, 'M-TIRK');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 8, '2024-01-02', NULL, 'M-AC');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 9, '2024-01-02', NULL, 'M-RECTIR');
        INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Cod_Motivo) VALUES ('CORDILLERA', 'CRF', '1101', 10, '2024-01-02', NULL, 'M-AJUSTE');
        INSERT INTO YQ_TRA_OMD_TASA_REC (Empresa, Transaccion, Folio_interno, Item_Omd, Nro_Cupon, Fecha_Cupon, Tasa_Cpa_Recalculada, Tasa_Cupon, Fecha_Hora_Registro) VALUES ('CORDILLERA', 'CRF', '1101', 9, 11, '2024-10-01', 3.15, 2.20, '2024-04-01 20:15:00');
    )"_s);
    const std::vector<DemoItem> items = demoItems(env.db(), dmy(28, 6, 2024));
    ASSERT_EQ(items.size(), 10u);

    // What each item's method gives, or part of the message of its clean failure: the amortised
    // cost accrues from the last coupon before the purchase, when the demo has no UF in pesos.
    struct Expected {
        const char* type;
        const char* failure;
    };
    const Expected expected[] = {
        {"PRECNOM", nullptr},    {"PRECMERCNR", nullptr}, {"PORCPAR", nullptr},
        {"VALORPAR", nullptr},   {"PARMASMERC", nullptr}, {"", nullptr},
        {"", nullptr}, {"", "AC+INT+PL: No se registra valor de UF"},
        {"REC-TIRCPA", nullptr},
        {"", nullptr},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        DemoItem item = items[i];
        Outcome o;
        Valoriza_General::Valoriza_Registro(item.in, item.out, o.title, o.message, o.ok);
        const Expected& e = expected[i];
        if (e.failure) {
            EXPECT_FALSE(o.ok) << i;
            EXPECT_TRUE(o.message.startsWith(QString::fromUtf8(e.failure))) << o.message.toStdString();
            continue;
        }
        ASSERT_TRUE(o.ok) << item.in.Motivo_Operacion.toStdString() << ": " << o.message.toStdString();
        if (*e.type) {
            EXPECT_EQ(item.out.Tipo_Valuacion, QString::fromUtf8(e.type));
        }
        // Some 975 to 1010 UF for 1000 of nominal, in pesos at some 37,500 a UF.
        EXPECT_GT(item.out.ValorInvertidoUM, 900) << e.type;
        EXPECT_LT(item.out.ValorInvertidoUM, 1100) << e.type;
        EXPECT_NEAR(item.out.ValorInvertidoMC / item.out.ValorInvertidoUM, 37564.36, 1) << e.type;
    }
}

}  // namespace
