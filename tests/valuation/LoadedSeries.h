#pragma once
// A demo series' descriptor and coupon table as the valuation entry's loaders give them at a date,
// for tests of the routines that take both from their caller.

#include <gtest/gtest.h>

#include "DemoBondFlows.h"
#include "records/ValuationRecords.h"
#include "support/Outcome.h"
#include "valuation/entry/Valoriza_General.h"

namespace demo_bonds {

struct LoadedSeries {
    TReg_descriptor RegDes;
    TArray_Mem_Desarr table;
};

inline LoadedSeries loadSeries(const Bond& b, TDateTime date) {
    LoadedSeries s;
    test::Outcome o;
    Valoriza_General::Carga_RegDes(QStringLiteral("S"), b.ticker, b.emisor, b.instrumento, b.serie, b.unit,
                                   b.issueRate, s.RegDes, o.title, o.message, o.ok);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    TDateTime vencimiento = b.coupons.back().paid;
    TRegistro_Fechas fechas;
    QString metodo;
    Valoriza_General::Carga_TabDesarr(QStringLiteral("S"), b.emisor, b.instrumento, b.serie, b.ticker,
                                      QStringLiteral("F"), 1000, b.issueRate, b.issue, vencimiento, date,
                                      s.RegDes.TASA_VALOR_PAR, false, s.table, s.RegDes, fechas, metodo,
                                      TRegFormulaPAR{}, o.title, o.message, o.ok);
    EXPECT_TRUE(o.ok) << o.message.toStdString();
    return s;
}

}  // namespace demo_bonds
