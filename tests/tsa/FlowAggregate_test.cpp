// The in-memory sum of a run's flows: the keys that make a row, the amounts each flow adds under
// the write-offs its development applied, and the order the rows are written in.

#include <gtest/gtest.h>

#include "tsa/engine/FlowAggregate.h"

namespace {

using namespace Qt::Literals::StringLiterals;

tsa::TFlujoAgregable flujo(const QString& instrumento, double tramo, double ajustado) {
    tsa::TFlujoAgregable f;
    f.sEmpresa = u"CORDILLERA"_s;
    f.sCartera = u"CUI"_s;
    f.sInstrumento = instrumento;
    f.sInstrumento_equiv = u"BE"_s;
    f.sClasif_Riesgo = u"AA"_s;
    f.sOrigen = u"FLUJOS_RF"_s;
    f.sTipo_Incorporacion = u"F"_s;
    f.ftramo = tramo;
    f.fvalor_flujo_original_um = 10;
    f.fvalor_flujo_original_mc = 100;
    f.fflujo_ajustado = ajustado;
    return f;
}

TEST(FlowAggregate, FlowsOfOneKeySumAndNewKeysAppendInArrivalOrder) {
    tsa::FlowAggregate agg;
    agg.add(flujo(u"BE"_s, 1, 90));
    agg.add(flujo(u"BE"_s, 1, 80));   // same bucket: one row
    agg.add(flujo(u"BEX"_s, 1, 70));  // same group, other own instrument: its own row
    agg.add(flujo(u"BE"_s, 2, 60));   // a later bucket of the first position comes after the others
    ASSERT_EQ(agg.iUltima_Posicion(), 3);
    const auto& r = agg.rows();
    EXPECT_EQ(r[0].INSTRUMENTO_ORIGEN, u"BE"_s);
    EXPECT_DOUBLE_EQ(r[0].VALOR_FLUJO_ORIGINAL_MC, 200);
    EXPECT_DOUBLE_EQ(r[0].FLUJO_AJUSTADO, 170);
    EXPECT_EQ(r[1].INSTRUMENTO_ORIGEN, u"BEX"_s);
    EXPECT_EQ(r[1].INSTRUMENTO, u"BE"_s);
    EXPECT_DOUBLE_EQ(r[2].TRAMO, 2);
    agg.clear();
    EXPECT_EQ(agg.iUltima_Posicion(), 0);
}

TEST(FlowAggregate, AmountsCountOnlyWhenTheirAdjustmentApplied) {
    tsa::TFlujoAgregable f = flujo(u"BE"_s, 3, -5);
    f.fmonto_morosidad = 1;
    f.fMonto_Prepago = 2;
    f.fmonto_prepago_general = 3;
    f.fmonto_prepago_salinsol = 4;
    f.fmonto_prepago_promemi = 5;
    f.fMonto_Prepago_Promprepag = 6;
    f.fmonto_default_general = 7;

    tsa::FlowAggregate agg;
    agg.add(f);  // no adjustment applied: only the originals and the prepayment total
    f.bResult_castigo_Morosidad = true;
    f.bResult_Prepago_Delta_Tasas_Meses = true;  // the rate-change table feeds the general column too
    f.bResult_Prepago_Saldo_Insoluto = true;
    f.bResult_Prepago_Promedio_Emision = true;
    f.bResult_Prepago_TasaSegunFuente = true;
    f.bResult_castigo_Clasif = true;
    f.fflujo_ajustado = 9;
    agg.add(f);
    ASSERT_EQ(agg.rows().size(), 1u);
    const tsa::TDetalle_Flujos& r = agg.rows()[0];
    EXPECT_DOUBLE_EQ(r.FLUJO_AJUSTADO, 9) << "a negative adjusted flow adds nothing";
    EXPECT_DOUBLE_EQ(r.MONTO_PREPAGO, 4);
    EXPECT_DOUBLE_EQ(r.MONTO_MOROSIDAD, 1);
    EXPECT_DOUBLE_EQ(r.MONTO_PREPAGO_GENERAL, 3);
    EXPECT_DOUBLE_EQ(r.MONTO_PREPAGO_SALINSOL, 4);
    EXPECT_DOUBLE_EQ(r.MONTO_PREPAGO_PROMEMI, 5);
    EXPECT_DOUBLE_EQ(r.MONTO_PREPAGO_PROMPREPAG, 6);
    EXPECT_DOUBLE_EQ(r.MONTO_DEFAULT_GENERAL, 7);
    EXPECT_DOUBLE_EQ(r.VALOR_FLUJO_ORIGINAL_UM, 20);
}

}  // namespace
