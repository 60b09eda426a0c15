// The demo purchase whose items are valued by one market method each (folio 1101) values on Friday
// 28 June 2024: by the methods built here, and with the clean failure of the routines not yet
// there (the rate search, the amortisation of a period) for the others.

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
    const std::vector<DemoItem> items = demoItems(env.db(), dmy(28, 6, 2024));
    ASSERT_EQ(items.size(), 10u);

    // What each item's method gives, or the routine it still waits for.
    struct Expected {
        const char* type;
        const char* missingRoutine;
    };
    const Expected expected[] = {
        {"PRECNOM", nullptr},    {"PRECMERCNR", nullptr}, {"PORCPAR", nullptr},
        {"VALORPAR", nullptr},   {"PARMASMERC", nullptr}, {"VALCPA", nullptr},
        {"", "Calculo_TIR"},     {"", "Amortizacion_Periodo"}, {"REC-TIRCPA", nullptr},
        {"", nullptr},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        DemoItem item = items[i];
        Outcome o;
        Valoriza_General::Valoriza_Registro(item.in, item.out, o.title, o.message, o.ok);
        const Expected& e = expected[i];
        if (e.missingRoutine) {
            EXPECT_FALSE(o.ok) << i;
            EXPECT_TRUE(o.message.contains(u"Cálculo no disponible en esta versión: "_s +
                                           QString::fromUtf8(e.missingRoutine)))
                << o.message.toStdString();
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
