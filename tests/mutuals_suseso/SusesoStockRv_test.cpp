// unity-build: separate (its file-local names repeat those of a file beside it)
// The SUSESO equity stock: the first-in first-out match of purchases and sales, the lots and
// valued positions of the demo closing with their supervisor's codes, the row problems, how a stop
// and a database failure leave the table, and the file it writes.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/StockRfDemo.h"
#include "mutuals_suseso/StockRvRows.h"
#include "mutuals_suseso/StockRvRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::EquityLot;
using mutual_runs::StockRfOutcome;

TEST(EquityLots, PurchasesAreConsumedFirstInFirstOutByTicker) {
    struct Case {
        const char* name;
        std::vector<EquityLot> compras, ventas;
        std::vector<double> saldos;
        std::vector<bool> disponibles;
    };
    const std::vector<Case> cases = {
        {"a sale larger than the first purchase carries its remainder",
         {{"A", 100, 100}, {"A", 50, 50}},
         {{"A", 120, 0}},
         {0, 30},
         {false}},
        {"a sale of exactly the open quantity closes the lot",
         {{"A", 100, 100}},
         {{"A", 100, 0}},
         {0},
         {false}},
        {"another ticker's sale consumes nothing", {{"A", 100, 100}}, {{"B", 100, 0}}, {100}, {true}},
        {"two sales against one purchase",
         {{"A", 100, 100}},
         {{"A", 30, 0}, {"A", 20, 0}},
         {50},
         {false, false}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        mutual_runs::matchEquityLots(c.compras, c.ventas);
        for (size_t i = 0; i < c.saldos.size(); ++i)
            EXPECT_DOUBLE_EQ(c.compras[i].saldo, c.saldos[i]);
        for (size_t i = 0; i < c.disponibles.size(); ++i)
            EXPECT_EQ(c.ventas[i].disponible, c.disponibles[i]);
    }
}

namespace {

const QString kCaption = u"Stock RV( Valorización Cartera )"_s;

class SusesoStockRv : public ::testing::Test {
  protected:
    SusesoStockRv() { test::startDemoUserSession(); }

    StockRfOutcome run(const QString& cartera = u"VIDA01"_s) {
        mutual_runs::StockRfInputs in = test::demoStockRfInputs();
        in.cartera = cartera;
        return mutuals_suseso::runStockRv(kCaption, in, errores, progress);
    }
    std::map<QString, mutuals_suseso::SusStockRvRow> rows() {
        core::WorkTableReader reader(
            env.db(), u"SELECT "_s + core::selectColumns(mutuals_suseso::SusStockRvRow::table()) +
                          u" FROM YQ_SUS_STOCK_RV"_s);
        std::map<QString, mutuals_suseso::SusStockRvRow> out;
        while (reader.next()) {
            mutuals_suseso::SusStockRvRow r;
            reader.read(r);
            out[r.FOLIO_INTERNO.str()] = r;
        }
        return out;
    }
    QStringList errorTexts() const {
        QStringList out;
        for (int r : errores.T_Paradox.rows())
            out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return out;
    }
    void exec(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

// The demo's CMPC shares of VIDA01: 1,000 and 500 bought, 1,200 sold; the second purchase keeps
// 300, valued at the closing price of 1,893.50 pesos in the peso portfolio.
TEST_F(SusesoStockRv, TheOpenLotOfTheDemoIsValuedAtItsClosingPrice) {
    const StockRfOutcome out = run();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << errorTexts().join(u"; "_s).toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u) << errorTexts().join(u"; "_s).toStdString();
    const auto& lote = r.at(u"9222"_s);
    EXPECT_EQ(lote.TIPO_FONDO.str(), u"A"_s);
    EXPECT_DOUBLE_EQ(lote.VALOR_NOMINAL, 300);
    EXPECT_DOUBLE_EQ(lote.PRECIO_MERCADO, 1893.50);
    EXPECT_DOUBLE_EQ(lote.VALOR_MERCADO_MC, 300 * 1893.50);
    EXPECT_DOUBLE_EQ(lote.VALOR_CONTABLE_MC, 300 * 1893.50);
    EXPECT_DOUBLE_EQ(lote.BETA, 0.85);
    EXPECT_EQ(lote.RUT_EMISOR.str(), u"90222000-3"_s);
    EXPECT_EQ(lote.INSTRUMENTO.str(), u"ACC"_s);
    EXPECT_EQ(lote.SERIE.str(), u"UNICA"_s);
    EXPECT_EQ(lote.MONEDA_INSTRUM.str(), u"$$"_s);
    EXPECT_EQ(lote.CUSTODIA_INV.str(), u"DCV"_s);
    EXPECT_EQ(lote.NOMBRE_CUSTODIO.str(), QString());
    EXPECT_EQ(lote.SUSCEPTIBLE_CUSTODIA.str(), u"N"_s);  // shares are not custodiable in the demo
    EXPECT_EQ(lote.PROHIBICION.str(), u"N"_s);
}

TEST_F(SusesoStockRv, AValuedFundUnitIsReportedFromItsValuation) {
    // A fund unit without a maturity is still held.
    const StockRfOutcome out = run(u"PATRIM01"_s);
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    const auto r = rows();
    ASSERT_EQ(r.count(u"8751"_s), 1u) << errorTexts().join(u"; "_s).toStdString();
    const auto& cuota = r.at(u"8751"_s);
    EXPECT_EQ(cuota.TIPO_FONDO.str(), u"B"_s);
    EXPECT_EQ(cuota.INSTRUMENTO.str(), u"CFM"_s);
    EXPECT_EQ(cuota.RUN_FONDO.str(), u"8123-4"_s);   // from the equivalence: the master has no RUN
    EXPECT_DOUBLE_EQ(cuota.PRECIO_MERCADO, 1650.3);  // one unit of the fund in pesos
    EXPECT_DOUBLE_EQ(cuota.VALOR_NOMINAL, 1234.56789);
    EXPECT_DOUBLE_EQ(cuota.VALOR_MERCADO_MC, 2037407);
    // No beta for the fund: listed, and the row still written with 0.
    EXPECT_DOUBLE_EQ(cuota.BETA, 0);
    EXPECT_TRUE(errorTexts().contains(u"Precio BETA : No Existe definicion de Precio BETA para: CFMAHORRO"_s))
        << errorTexts().join(u"; "_s).toStdString();
}

TEST(SusesoStockRvErrors, LotsItCannotReportAreListed) {
    const struct {
        const char* name;
        const char* sql;
        const char* error;
    } cases[] = {
        {"no closing price",
         "DELETE FROM YQ_FIN_PRECIOS WHERE Nemotecnico = 'CMPC' AND Tipo_Precio = 'CIERRE'",
         "Precio de Cierre : : No Existe Precio de Cierre para: CMPC"},
        {"no instrument code",
         "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'ACC'",
         " Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia Para Instrumento ;ACC"},
        {"custodian without a name",
         "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'NADIE' WHERE Folio_Interno = '9222'",
         " Custodia :  : No existe Razón Social Para Custodia ;NADIE Transacción ;CRV Folio ;9222 Item ;1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv local{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        {
            core::Query q(local.db());
            q.exec(QString::fromUtf8(c.sql));
        }
        mutual_runs::MutualErrorList lista;
        core::NullProgress p;
        mutual_runs::StockRfInputs in = test::demoStockRfInputs();
        mutuals_suseso::runStockRv(kCaption, in, lista, p);
        QStringList textos;
        for (int r : lista.T_Paradox.rows())
            textos << lista.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.error))) << textos.join(u"; "_s).toStdString();
        core::Query q(local.db());
        q.exec(u"SELECT COUNT(*) FROM YQ_SUS_STOCK_RV"_s);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), 0);
    }
}

TEST_F(SusesoStockRv, ARerunKeepsOtherCompaniesAndAFailureKeepsTheEarlierRows) {
    exec(
        u"INSERT INTO YQ_SUS_STOCK_RV (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD)"
        " VALUES ('OTRA', 'X', '2024-06-28', '1', 1), ('CORDILLERA', 'VIDA01', '2024-06-28', '2', 1)"_s);
    run();
    auto r = rows();
    EXPECT_EQ(r.count(u"1"_s), 1u);  // another company's row of the date stays
    EXPECT_EQ(r.count(u"2"_s), 0u);  // the company's earlier row is replaced
    EXPECT_EQ(r.count(u"9222"_s), 1u);

    const test::TableSnapshot before(env, {u"YQ_SUS_STOCK_RV"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUS_STOCK_RV"_s, 1));
    const StockRfOutcome out = run();
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUS_STOCK_RV"_s}), before);
    EXPECT_NE(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
}

TEST_F(SusesoStockRv, TheFileHoldsEveryRowOfTheDate) {
    exec(
        u"INSERT INTO YQ_SUS_STOCK_RV (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_FONDO, FOLIO_INTERNO, ITEM_OMD,"
        " FECHA_OPERACION, VALOR_NOMINAL) VALUES ('OTRA', 'X', '2024-06-28', 'B', '5', 1, '2023-03-10', 10)"_s);
    run();
    QTemporaryDir dir;
    const QString ruta = mutuals_suseso::writeSusesoStockFile(mutuals_suseso::SusesoStock::RentaVariable,
                                                              dir.path(), core::EncodeDate(2024, 6, 28));
    EXPECT_TRUE(ruta.endsWith(u"SUSSTOCKRV240628.TXT"_s));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_TRUE(lineas[0].startsWith(u"TIPO_FONDO;FOLIO_INTERNO;ITEM_OMD;Fecha_Compra;"_s))
        << lineas[0].toStdString();
    EXPECT_TRUE(lineas[1].startsWith(u"A;9222;1;2023-06-15;"_s)) << lineas[1].toStdString();
    EXPECT_TRUE(lineas[2].startsWith(u"B;5;1;2023-03-10;"_s)) << lineas[2].toStdString();
}

namespace {

// VIDA01's open CMPC lot, and the fund unit of folio 8751 valued in VIDA01 too, so one run stores a
// lot and a valued position.
class SusesoStockRvLotAndPosition : public SusesoStockRv {
  protected:
    SusesoStockRvLotAndPosition() {
        exec(u"UPDATE YQ_RES_MERCADO SET Cartera = 'VIDA01' WHERE Folio_Interno = '8751'"_s);
    }
};

}  // namespace

TEST_F(SusesoStockRvLotAndPosition, AStopKeepsTheLotsAndReadsNoPosition) {
    ASSERT_EQ(run().fin, StockRfOutcome::Fin::Terminado);
    ASSERT_EQ(rows().size(), 2u) << errorTexts().join(u"; "_s).toStdString();

    progress.cancel();  // asked before the first position: the lots go in whole all the same
    const StockRfOutcome out = run();
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Abortado);
    EXPECT_EQ(out.leidos, 0);
    EXPECT_EQ(out.insertados, 1);
    const auto r = rows();
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r.count(u"9222"_s), 1u);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado ..."_s);
}

TEST_F(SusesoStockRvLotAndPosition, AFailedPositionTakesTheLotsBackAndIsNamedByItsFolio) {
    test::inject(env, test::Fault::raise(u"YQ_SUS_STOCK_RV"_s, 2));  // the lot goes in, the position fails
    const StockRfOutcome out = run();
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Fallido);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(errorTexts().contains(
        u"BASE DE DATOS :  : ERROR al Insertar Registro en Tabla YQ_SUS_Stock_rv 8751-1"_s))
        << errorTexts().join(u"; "_s).toStdString();
}
