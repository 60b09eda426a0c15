// Which valuation rows a run develops and in what order: the included operations of the assets
// scenario, without commitments "I" or repurchase agreements, series instruments only with their
// ticker and descriptor, each with its latest appraisal.

#include <gtest/gtest.h>

#include "core/db/Query.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "tsa/engine/PositionSelection.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class PositionSelection : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CPAPACTO', 'PACTO');"
            "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, "
            "Codigo_Instrumento,"
            " Serie, Cupones_Cortados) VALUES ('BCMPC-H', '2019-01-01', 'CMPC', 'BE', 'H', 2);"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
            "Opcion_Prepago,"
            " Fecha_Prepago) VALUES ('CMPC', 'BE', 'H', '2019-01-01', 'S', '2026-04-01');"
            "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
            " Tasacion_1) VALUES ('E1', 'CPA', 'LH1', 1, '2020-01-01', 100);"
            "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
            " Tasacion_1) VALUES ('E1', 'CPA', 'LH1', 1, '2023-01-01', 150)"_s);
        //       folio    instrument  kind ticker     rating  portfolio  process  detail commit transaction
        fila(u"BE1"_s, u"BE"_s, u"S"_s, u"BCMPC-H"_s, u"AA"_s, u"C2"_s, u"P1"_s, u"S"_s, u"T"_s, u"CPA"_s);
        fila(u"BE2"_s, u"BE"_s, u"S"_s, u"SINNEMO"_s, u"AA"_s, u"C1"_s, u"P1"_s, u"S"_s, u"T"_s, u"CPA"_s);
        fila(u"LH1"_s, u"LH"_s, u"N"_s, u"LH-1"_s, u"A"_s, u"C1"_s, u"P1"_s, u"S"_s, u"T"_s, u"CPA"_s);
        fila(u"LH2"_s, u"LH"_s, u"N"_s, u"LH-2"_s, u"AA"_s, u"C1"_s, u"P1"_s, u"N"_s, u"T"_s, u"CPA"_s);
        fila(u"LH3"_s, u"LH"_s, u"N"_s, u"LH-3"_s, u"AA"_s, u"C1"_s, u"P2"_s, u"S"_s, u"T"_s, u"CPA"_s);
        fila(u"LH4"_s, u"LH"_s, u"N"_s, u"LH-4"_s, u"AA"_s, u"C1"_s, u"P1"_s, u"S"_s, u"I"_s, u"CPA"_s);
        fila(u"LH5"_s, u"LH"_s, u"N"_s, u"LH-5"_s, u"AA"_s, u"C1"_s, u"P1"_s, u"S"_s, u"T"_s, u"CPAPACTO"_s);
        fila(u"DP1"_s, u"DPF"_s, u"N"_s, u"DP-1"_s, u"AA"_s, u"C1"_s, u"P1"_s, u"S"_s, u"T"_s, u"CPA"_s);
    }

    void fila(const QString& folio, const QString& instrumento, const QString& tipo, const QString& nemo,
              const QString& clasif, const QString& cartera, const QString& proceso, const QString& detalle,
              const QString& comprometido, const QString& transaccion) {
        core::Query q(env.db());
        q.prepare(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Instrumento, Nemotecnico, Clasif_Riesgo, Valor_Nominal, Comprometido)"
            " VALUES ('2024-06-30', 'E1', :c, :t, :f, 1, :i, :n, :r, 10, :x)"_s);
        q.bindAll({{u":c"_s, cartera},
                   {u":t"_s, transaccion},
                   {u":f"_s, folio},
                   {u":i"_s, instrumento},
                   {u":n"_s, nemo},
                   {u":r"_s, clasif},
                   {u":x"_s, comprometido}});
        q.exec();
        q.prepare(
            u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum)"
            " VALUES ('E1', :t, :f, 1, :k)"_s);
        q.bindAll({{u":t"_s, transaccion}, {u":f"_s, folio}, {u":k"_s, tipo}});
        q.exec();
        q.prepare(
            u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd,"
            " Proceso, Incluye_en_Detalle) VALUES ('2024-06-30', 'E1', :t, :f, 1, :p, :d)"_s);
        q.bindAll({{u":t"_s, transaccion}, {u":f"_s, folio}, {u":p"_s, proceso}, {u":d"_s, detalle}});
        q.exec();
    }

    QStringList selecciona(bool detalle, const QStringList& carteras = {u"C1"_s, u"C2"_s},
                           const QStringList& instrumentos = {}) {
        tsa::SeleccionPosiciones s;
        s.dFecha_Proceso = test::dmy(30, 6, 2024);
        s.sProceso = u"P1"_s;
        s.empresas = {u"E1"_s};
        s.carteras = carteras;
        s.bInstrumentos = !instrumentos.isEmpty();
        s.instrumentos = instrumentos;
        s.bDetalle_Flujos = detalle;
        s.pid = 7;
        core::Query q(env.db());
        const int filas = tsa::Selecciona_Posiciones(q, s);
        QStringList r;
        while (q.next()) {
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(q.asString(u"FOLIO_INTERNO"_s), q.asString(u"VALOR_NOMINAL"_s),
                          q.asString(u"Tasacion_1"_s), q.asString(u"Cupones_Cortados"_s),
                          q.asString(u"Opcion_Prepago"_s), q.asString(u"PID"_s));
        }
        EXPECT_EQ(filas, r.size()) << "the count the progress bar is given";
        return r;
    }
};

TEST_F(PositionSelection, IncludedPositionsByInstrumentDescendingThenRatingThenPortfolio) {
    EXPECT_EQ(selecciona(false), (QStringList{u"LH1 10 150 0 F 7"_s, u"LH2 10 0 0 F 7"_s, u"DP1 10 0 0 F 7"_s,
                                              u"BE1 10 0 2 S 7"_s}));
    // A run that keeps the detail takes only the operations marked for it.
    EXPECT_EQ(selecciona(true),
              (QStringList{u"LH1 10 150 0 F 7"_s, u"DP1 10 0 0 F 7"_s, u"BE1 10 0 2 S 7"_s}));
    EXPECT_EQ(selecciona(false, {u"C2"_s}), QStringList{u"BE1 10 0 2 S 7"_s});
    EXPECT_EQ(selecciona(false, {}), QStringList{}) << "no portfolio selects nothing";
    EXPECT_EQ(selecciona(false, {u"C1"_s, u"C2"_s}, {u"DPF"_s}), QStringList{u"DP1 10 0 0 F 7"_s});
}

TEST_F(PositionSelection, EachPortfolioOfAnOperationItemIsItsOwnRow) {
    env.exec(
        u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Instrumento, Nemotecnico, Clasif_Riesgo, Valor_Nominal, Comprometido)"
        " VALUES ('2024-06-30', 'E1', 'C3', 'CPA', 'DP1', 1, 'DPF', 'DP-1', 'AA', 5, 'T')"_s);
    // Another portfolio is another group of the same operation item.
    EXPECT_EQ(selecciona(false, {u"C1"_s, u"C3"_s}, {u"DPF"_s}),
              (QStringList{u"DP1 10 0 0 F 7"_s, u"DP1 5 0 0 F 7"_s}));
}

TEST_F(PositionSelection, ATickerOrSeriesKeptInVersionsEntersOnceWithTheVersionInForce) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento,"
        " Serie, Cupones_Cortados) VALUES ('BCMPC-H', '2024-03-01', 'CMPC', 'BE', 'H', 3),"
        " ('BCMPC-H', '2024-09-01', 'CMPC', 'BE', 'H', 4);"
        "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Opcion_Prepago)"
        " VALUES ('CMPC', 'BE', 'H', '2024-01-01', 'N'), ('CMPC', 'BE', 'H', '2025-01-01', 'V')"_s);
    // The ticker of 01/03/2024 and the descriptor of 01/01/2024 were in force at 30/06/2024.
    EXPECT_EQ(selecciona(false, {u"C2"_s}), QStringList{u"BE1 10 0 3 N 7"_s});
    // With every version dated after the closing the earliest stands in, rather than none.
    env.exec(u"DELETE FROM YQ_FIN_DESCRIPTOR WHERE Fecha_Vig <= '2024-06-30'"_s);
    EXPECT_EQ(selecciona(false, {u"C2"_s}), QStringList{u"BE1 10 0 3 V 7"_s});
}

}  // namespace
