// The demo company's whole fixed-income portfolio, as held on Friday 28 June 2024 after its
// re-allocations, values through the entry with the demo's market data: every method family the
// demo's rules give its items, and no position meets a routine that is not available.

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/Outcome.h"
#include "support/TestEnv.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

using test::dmy;
using test::Outcome;

struct Position {
    QString key;  // folio/item
    TRegistro_Valoriza_In in;
    TRegistro_Valoriza_Out out;
};

// The items held at the date, with the motive in force then, as a valuation run reads them.
std::vector<Position> heldPositions(core::Database& db, TDateTime date, const QString& process) {
    DM_Comun().Detalle_OMD_Re_Allocation(u"a.Empresa = 'CORDILLERA'"_s, true, false, false, false, false, date);
    core::Query q(db);
    q.prepare(u"SELECT d.Transaccion, d.Folio_Interno, d.Item_Omd, d.Cartera, d.Nemotecnico, d.Tipo_Instrum,"
              " d.Emisor, d.Instrumento, d.Serie, d.Moneda_Instrum, d.Fecha_Emision, d.Fecha_Vencimiento,"
              " d.Valor_Nominal, d.Tasa_Mercado, d.Tasa_Emision, d.Tipo_Nominales, d.Valor_Invertido_UM,"
              " d.Valor_Pactado_UM, o.Fecha_Operacion, o.Fecha_De_Pago, m.Cod_Motivo"
              " FROM YQ_TEMP_OMD_DET_RF d JOIN YQ_TRA_OMD o ON o.Empresa = d.Empresa"
              " AND o.Transaccion = d.Transaccion AND o.Folio_Interno = d.Folio_Interno"
              " LEFT JOIN YQ_TRA_OMD_MOTIVO m ON m.Empresa = d.Empresa AND m.Transaccion = d.Transaccion"
              " AND m.Folio_Interno = d.Folio_Interno AND m.Item_Omd = d.Item_Omd AND m.Fecha_Desde <= :fecha"
              " AND (m.Fecha_Hasta IS NULL OR m.Fecha_Hasta >= :fecha)"
              " WHERE d.Pid = :pid ORDER BY d.Folio_Interno, d.Item_Omd"_s);
    q.bind(u":pid"_s, QString::number(session::RunId()));
    q.bindDate(u":fecha"_s, date);
    q.exec();
    std::vector<Position> positions;
    while (q.next()) {
        Position p;
        p.key = q.asString(u"Folio_Interno"_s) + u"/"_s + QString::number(q.asDouble(u"Item_Omd"_s));
        TRegistro_Valoriza_In& in = p.in;
        in.Empresa = u"CORDILLERA"_s;
        in.Transaccion = q.asString(u"Transaccion"_s);
        in.Folio_Interno = q.asString(u"Folio_Interno"_s);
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
        in.dFechaCompra = in.dFechaOperacion = q.asDate(u"Fecha_Operacion"_s);
        in.dFechaPago = q.asDate(u"Fecha_De_Pago"_s);
        in.dTasaEmision = q.asDouble(u"Tasa_Emision"_s);
        in.sTipoNominales = q.asString(u"Tipo_Nominales"_s);
        in.Tasa_Compra = q.asDouble(u"Tasa_Mercado"_s);
        in.Motivo_Operacion = q.isNull(u"Cod_Motivo"_s) ? QString() : q.asString(u"Cod_Motivo"_s);
        // The per-title methods count one title per unit of nominal.
        in.Numero_Titulos = q.asDouble(u"Valor_Nominal"_s);
        in.dFechaCalculo = in.dFechaCalculoOriginal = date;
        in.Valoriza_Par_Pte = u"VAL"_s;
        in.Proceso_Valuacion = process;
        p.out.Nominales = q.asDouble(u"Valor_Nominal"_s);
        p.out.TasaCalculo = in.Tasa_Compra;
        p.out.ValorInvertidoUM = q.asDouble(u"Valor_Invertido_UM"_s);
        // A forward's legs: the notional in its currency and the pesos agreed for it.
        if (in.sInstrumento.startsWith(u"FW-"_s)) {
            p.out.Valor_Par_UM = p.out.Nominales;
            p.out.Valor_Par_MC = q.asDouble(u"Valor_Pactado_UM"_s);
        }
        positions.push_back(p);
    }
    return positions;
}

TEST(MarketValuationDemo, TheWholeDemoPortfolioValuesByEveryMethodFamily) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const TDateTime date = dmy(28, 6, 2024);

    // The method type each item is valued by; the purchase-based and adjusted methods leave
    // another type in the record, so only their success is asked.
    const QMap<QString, QString> market = {
        {u"1001/1"_s, QString()},   {u"1001/2"_s, u"TASAMERC"_s},   {u"1002/1"_s, u"TASAMERC"_s},
        {u"1101/1"_s, u"PRECNOM"_s},    {u"1101/2"_s, u"PRECMERCNR"_s}, {u"1101/3"_s, u"PORCPAR"_s},
        {u"1101/4"_s, u"VALORPAR"_s},   {u"1101/5"_s, u"PARMASMERC"_s}, {u"1101/6"_s, QString()},
        {u"1101/7"_s, QString()},       {u"1101/8"_s, QString()},       {u"1101/9"_s, u"REC-TIRCPA"_s},
        {u"1101/10"_s, QString()},      {u"1101/11"_s, u"PRECTITULO"_s}, {u"1102/1"_s, QString()},
        {u"1103/1"_s, QString()},
    };
    // The mixed process has a rule for the adjusted value only; the rest values at present value.
    for (const QString& process : {u"MERCADO"_s, u"MIXTO"_s}) {
        SCOPED_TRACE(process.toStdString());
        std::vector<Position> positions = heldPositions(env.db(), date, process);
        QStringList failures;
        QStringList unavailable;
        QStringList held;
        for (Position& p : positions) {
            // The B1 closing's holdings (folios 85xx) are kept to the no-"no disponible" rule only:
            // the exact lists below are this test's own holdings. The B3 closing's fund units
            // (folios 875x) and the shares of 2023 (folios 922x) are no fixed income this engine
            // values.
            if (p.key.startsWith(u"875"_s) || p.key.startsWith(u"922"_s)) continue;
            const bool b1Closing = p.key.startsWith(u"85"_s);
            if (!b1Closing) {
                held << p.key;
            }
            Outcome o;
            Valoriza_General::Valoriza_Registro(p.in, p.out, o.title, o.message, o.ok);
            if (!o.ok) {
                const QString failure = p.key + u" "_s + p.in.Motivo_Operacion + u": "_s + o.title + u" / "_s + o.message;
                if (o.message.contains(u"no disponible"_s, Qt::CaseInsensitive)) {
                    unavailable << failure;
                }
                if (!b1Closing) {
                    failures << failure;
                }
                continue;
            }
            if (process == u"MERCADO"_s && !market.value(p.key).isEmpty()) {
                EXPECT_EQ(p.out.Tipo_Valuacion, market.value(p.key)) << p.key.toStdString();
            }
            // The BCMPC-H items: some 975 to 1010 UF for 1000 of nominal, at the day's UF in pesos.
            if (p.in.Nemotecnico == u"BCMPC-H"_s && !b1Closing) {
                EXPECT_GT(p.out.ValorInvertidoUM, 900) << p.key.toStdString();
                EXPECT_LT(p.out.ValorInvertidoUM, 1100) << p.key.toStdString();
                EXPECT_NEAR(p.out.ValorInvertidoMC / p.out.ValorInvertidoUM, 37564.36, 1) << p.key.toStdString();
            }
        }
        EXPECT_TRUE(unavailable.isEmpty()) << unavailable.join(u"\n"_s).toStdString();
        // Every failure is the demo's own data: the life portfolio's BCU bond was bought for an amount
        // whose rate lies outside the BCU's range of market rates, where the rate at purchase is sought.
        QStringList failed;
        for (const QString& failure : failures) {
            failed << failure.section(u' ', 0, 0);
        }
        EXPECT_EQ(failed, process == u"MERCADO"_s ? QStringList{u"1001/1"_s} : QStringList())
            << failures.join(u"\n"_s).toStdString();
        held.sort();
        EXPECT_EQ(held, QStringList(market.keys())) << held.join(u" "_s).toStdString();
    }
}

}  // namespace
