// The SVCI equity stock, national and foreign: the first-in first-out balance of a lot sequence,
// which market a lot belongs to, the row problems, how a database failure leaves the table, and
// the documents read back and sent.

#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/EquityLotMatch.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutual_runs/StockRfDemo.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "svci/SvciDocument.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciRows.h"
#include "svci/SvciSend.h"
#include "svci/SvciStockRv.h"
#include "svci/SvciStockRvInt.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::EquityLot;
using mutual_runs::StockRfOutcome;

TEST(SvciEquityLots, SalesConsumeOnlyTheirCompanyAndPortfolio) {
    std::vector<EquityLot> compras = {{"CMPC", 100, 100, true, "E1", "C1"},
                                      {"CMPC", 100, 100, true, "E1", "C2"}};
    std::vector<EquityLot> ventas = {{"CMPC", 150, 0, true, "E1", "C2"}, {"CMPC", 30, 0, true, "E2", "C1"}};
    mutual_runs::matchEquityLots(compras, ventas);
    EXPECT_DOUBLE_EQ(compras[0].saldo, 100);  // no sale of its company and portfolio
    EXPECT_DOUBLE_EQ(compras[1].saldo, 0);
    EXPECT_DOUBLE_EQ(ventas[0].cantidad, 50);
    EXPECT_TRUE(ventas[0].disponible);
    EXPECT_DOUBLE_EQ(ventas[1].cantidad, 30);
}

TEST(SvciEquityLots, LotsOfOneDayAreMatchedInTheOrderOfTheirHourWhenTheImplicationAsksForIt) {
    // Two purchases of 70 on 15/04/2024, folio 9501 made at 10:00 and 9502 at 09:00, and a sale of
    // 70 later on, in portfolio PATRIM01 (no other operations of the ticker). By folio the sale uses
    // up 9501; by the hour, 9502.
    const struct {
        svci::EquityMarket mercado;
        const char* nemotecnico;
        const char* emisor;
        const char* moneda;
    } mercados[] = {{svci::EquityMarket::Nacional, "CMPC", "CMPC", "CLP"},
                    {svci::EquityMarket::Extranjero, "AAPL", "APPLE", "USD"}};
    for (const auto& m : mercados) {
        for (const bool porHora : {false, true}) {
            SCOPED_TRACE(std::string(m.nemotecnico) + (porHora ? " by hour" : " by folio"));
            test::TestEnv env(test::TestEnv::WithDemoData);
            test::startDemoUserSession();
            core::Query q(env.db());
            q.exec(
                u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Fecha_Hora,"
                " Cartera, Fecha_De_Pago) VALUES"
                " ('CORDILLERA', 'CRV', '9501', '2024-04-15', '2024-04-15 10:00:00', 'PATRIM01', "
                "'2024-04-16'),"
                " ('CORDILLERA', 'CRV', '9502', '2024-04-15', '2024-04-15 09:00:00', 'PATRIM01', "
                "'2024-04-16'),"
                " ('CORDILLERA', 'VRV', '9503', '2024-05-02', '2024-05-02 11:00:00', 'PATRIM01', '2024-05-03')"_s);
            const std::pair<const char*, const char*> lineas[] = {
                {"CRV", "9501"}, {"CRV", "9502"}, {"VRV", "9503"}};
            for (const auto& [tran, folio] : lineas) {
                q.exec(
                    u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
                    " Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal)"
                    " VALUES ('CORDILLERA', '%1', '%2', 1, 'PATRIM01', '%3', 'R', '%4', 'ACC', 'UNICA', '%5', 70)"_s
                        .arg(QString::fromLatin1(tran), QString::fromLatin1(folio),
                             QString::fromLatin1(m.nemotecnico), QString::fromLatin1(m.emisor),
                             QString::fromLatin1(m.moneda)));
            }
            if (porHora) {
                q.exec(
                    u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FECHAHORA', 'RV')"_s);
            }
            mutual_runs::ConsolidatedLists listas;
            listas.empresas = {u"CORDILLERA"_s};
            listas.carteras = {u"PATRIM01"_s};
            std::map<QString, double> saldos;
            for (const svci::EquityPurchase& p :
                 svci::equityLots(m.mercado, listas, core::EncodeDate(2024, 6, 28)))
                saldos[p.folio] = p.saldo;
            const std::map<QString, double> esperado =
                porHora ? std::map<QString, double>{{u"9501"_s, 70}, {u"9502"_s, 0}}
                        : std::map<QString, double>{{u"9501"_s, 0}, {u"9502"_s, 70}};
            EXPECT_EQ(saldos, esperado);
        }
    }
}

namespace {

const QString kNacional = u"Stock RV Nacional"_s;
const QString kInternacional = u"Stock RV Internacional"_s;

// The demo's CMPC shares of VIDA01 (bought 1,000 and 500 in 2023, 1,200 sold) and three more
// operations of 2024, matched by hand in date order:
//   9221 1,000 - sale 9223 1,200            -> 0, the sale keeps 200
//   9222   500 - 200 (9223) - 300 (9302)    -> 0, sale 9302 keeps 50
//   9301   200 - 50 (9302)                  -> 150
//   9303    80                              -> 80
// A purchase of Apple shares (a foreign issuer) of 40 units is held in custody abroad.
const char* const kFixture[] = {
    "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Folio_Preimpreso,"
    " Fecha_De_Pago, Codigo_Bolsa) VALUES"
    " ('CORDILLERA', 'CRV', '9301', '2024-02-01', 'VIDA01', 'P-9301', '2024-02-02', 'BCS'),"
    " ('CORDILLERA', 'VRV', '9302', '2024-03-01', 'VIDA01', 'P-9302', '2024-03-04', 'BCS'),"
    " ('CORDILLERA', 'CRV', '9303', '2024-04-01', 'VIDA01', 'P-9303', '2024-04-02', 'BCS'),"
    " ('CORDILLERA', 'CRV', '9311', '2024-05-10', 'VIDA01', 'P-9311', '2024-05-14', 'NASDAQ')",
    "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
    " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Custodia_Dest) VALUES"
    " ('CORDILLERA', 'CRV', '9301', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 200, 'DCV'),"
    " ('CORDILLERA', 'VRV', '9302', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 350, 'DCV'),"
    " ('CORDILLERA', 'CRV', '9303', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 80, 'DCV'),"
    " ('CORDILLERA', 'CRV', '9311', 1, 'VIDA01', 'AAPL', 'R', 'APPLE', 'ACE', 'UNICA', 'USD', 40, "
    "'PERSHING')",
    "INSERT INTO YQ_TRA_CUSTODIA (Empresa, Transaccion, Folio_Interno, Item_OMD, Fecha, Custodia)"
    " VALUES ('CORDILLERA', 'CRV', '9311', 1, '2024-05-10', 'PERSHING'),"
    " ('CORDILLERA', 'CRV', '9301', 1, '2024-02-01', 'DCV'), ('CORDILLERA', 'CRV', '9303', 1, '2024-04-01', "
    "'DCV')",
    "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Cod_Motivo)"
    " VALUES ('CORDILLERA', 'CRV', '9311', 1, '2024-05-10', 'M-TRADING'),"
    " ('CORDILLERA', 'CRV', '9303', 1, '2024-04-01', 'M-TRADING')",
    "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio, Moneda)"
    " VALUES ('AAPL', 'CIERRE', '2024-06-28', 210.5, 'USD')",
    "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv) "
    "VALUES"
    " ('SUSESO', 'MOTIVOINV', 'M-TRADING', '2000-01-01', 'N'),"
    " ('SUSESO', 'INSTRUMEXT', 'ACE', '2000-01-01', 'ACE')",
};

// The demo closing with an output folder, which the equity stock windows ask for.
mutual_runs::StockRfInputs inputs() {
    mutual_runs::StockRfInputs in = test::demoStockRfInputs();
    in.carpeta = u"/tmp"_s;
    return in;
}

class SvciStockRv : public ::testing::Test {
  protected:
    SvciStockRv() {
        test::startDemoUserSession();
        for (const char* sql : kFixture)
            exec(QString::fromUtf8(sql));
    }
    StockRfOutcome nacional() { return svci::runStockRv(kNacional, inputs(), errores, progress); }
    StockRfOutcome internacional() {
        return svci::runStockRvInt(kInternacional, inputs(), errores, progress);
    }

    template <class Row>
    std::map<QString, Row> rows() {
        core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(Row::table()) +
                                                   u" FROM "_s + QString::fromLatin1(Row::table().name));
        std::map<QString, Row> out;
        while (reader.next()) {
            Row r;
            reader.read(r);
            out[r.FOLIO_INTERNO.str()] = r;
        }
        return out;
    }
    QString errorTexts() const {
        QStringList out;
        for (int r : errores.T_Paradox.rows())
            out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return out.join(u"; "_s);
    }
    void exec(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
    }
    // The document's "Detalle" elements, each as its children's names and texts in order.
    QList<QList<std::pair<QString, QString>>> detalles(const svci::DataSet& set) {
        svci::DocumentRows filas{u" a.FECHA_PROCESO = :f"_s, {{u":f"_s, u"2024-06-28"_s}}};
        const std::vector<svci::DetailWriter> escritores = set.detalles(filas);
        svci::Identificacion id;
        id.periodo = core::EncodeDate(2024, 6, 28);
        id.filas = static_cast<int>(escritores.size());
        const QByteArray doc = svci::buildDocument(id, [&](QXmlStreamWriter& w) {
            for (const auto& e : escritores)
                e(w);
        });
        QXmlStreamReader r(doc);
        QList<QList<std::pair<QString, QString>>> out;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            if (r.name() == u"Detalle"_s)
                out.append(QList<std::pair<QString, QString>>());
            else if (!out.isEmpty())
                out.last().append({r.name().toString(), r.readElementText()});
        }
        EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciStockRv, TheNationalStockHoldsTheLotsTheSalesLeftOpen) {
    const StockRfOutcome out = nacional();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    const auto r = rows<svci::SvciStockRvRow>();
    ASSERT_EQ(r.size(), 2u) << errorTexts().toStdString();  // Apple's lot is foreign
    const auto& lote = r.at(u"9301"_s);
    EXPECT_DOUBLE_EQ(lote.VALOR_NOMINAL, 150);
    EXPECT_DOUBLE_EQ(r.at(u"9303"_s).VALOR_NOMINAL, 80);
    EXPECT_DOUBLE_EQ(lote.PRECIO_MERCADO, 1893.50);
    EXPECT_DOUBLE_EQ(lote.VALOR_MERCADO_MC, 150 * 1893.50);
    EXPECT_DOUBLE_EQ(lote.VALOR_CONTABLE_MC, 150 * 1893.50);
    EXPECT_EQ(lote.TIPO_FONDO.str(), u"A"_s);
    EXPECT_EQ(lote.RUT_EMISOR.str(), u"90222000-3"_s);
    EXPECT_EQ(lote.RUN_FONDO.str(), u"90222000-3"_s);  // the ticker master's
    EXPECT_EQ(lote.INSTRUMENTO.str(), u"ACC"_s);
    EXPECT_EQ(lote.MONEDA_INSTRUM.str(), u"$$"_s);
    EXPECT_EQ(lote.CUSTODIA_INV.str(), u"DCV"_s);
    EXPECT_EQ(lote.SUSCEPTIBLE_CUSTODIA.str(), u"N"_s);
    EXPECT_EQ(lote.CLASIF_RIESGO.str(), u"S/C"_s);
    EXPECT_DOUBLE_EQ(lote.BETA, 0.85);
    EXPECT_EQ(lote.GRUPO_CIRCULAR.str(), u"NA"_s);  // VIDA01 is not listed under the process

    // A second run asks before it replaces the rows; declining leaves them.
    exec(u"UPDATE YQ_SVCI_STOCK_RV SET BETA = 9"_s);
    env.ui().answerQuestion(false);
    EXPECT_EQ(nacional().fin, StockRfOutcome::Fin::Detenido);
    EXPECT_DOUBLE_EQ(rows<svci::SvciStockRvRow>().at(u"9301"_s).BETA, 9);
}

// Every column of both stocks and their error lists, first as the demo closing gives them, then
// with the problems each stock lists all at once.
TEST_F(SvciStockRv, BothStocksKeepTheirWholeOutput) {
    const auto pin = [&](const char* file) {
        errores.clear();
        ASSERT_EQ(nacional().fin, StockRfOutcome::Fin::Terminado);
        QString texto =
            u"[nacional]\n"_s +
            test::pinnedRows(env, u"SELECT * FROM YQ_SVCI_STOCK_RV ORDER BY FOLIO_INTERNO, ITEM_OMD"_s) +
            u"\n[errores nacional]\n"_s + test::pinnedRows(errores.T_Paradox);
        errores.clear();
        ASSERT_EQ(internacional().fin, StockRfOutcome::Fin::Terminado);
        texto +=
            u"\n[internacional]\n"_s +
            test::pinnedRows(env, u"SELECT * FROM YQ_SVCI_STOCK_RV_INT ORDER BY FOLIO_INTERNO, ITEM_OMD"_s) +
            u"\n[errores internacional]\n"_s + test::pinnedRows(errores.T_Paradox);
        test::expectPinned(texto, QString::fromLatin1(file));
    };
    pin("tests/svci/data/StockRvDemo.txt");
    env.ui().answerQuestion(true);
    exec(u"DELETE FROM YQ_FIN_PRECIOS WHERE Nemotecnico = 'CMPC' AND Tipo_Precio IN ('CIERRE', 'BETA')"_s);
    exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto IN ('TIPOFONDRV', 'MOTIVOINV', 'RUNFONDO')"_s);
    exec(u"UPDATE YQ_SYS_IDENTIDAD SET Razon_Social_Pat = NULL WHERE Codigo_Identidad = 'PERSHING'"_s);
    pin("tests/svci/data/StockRvProblems.txt");
}

TEST_F(SvciStockRv, AForeignParticipationAboveSixtyMovesADomesticIssuerAbroad) {
    const struct {
        const char* name;
        const char* precio;  // the latest "PART-EXT" price of CMPC up to the date, if any
        size_t nacionales, extranjeros;
    } cases[] = {
        {"no participation", nullptr, 2, 1},
        {"exactly 60", "60", 2, 1},
        {"75", "75", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(u"DELETE FROM YQ_FIN_PRECIOS WHERE Tipo_Precio = 'PART-EXT'"_s);
        // An older price above 60 no longer counts.
        exec(
            u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio)"
            " VALUES ('CMPC', 'PART-EXT', '2024-01-31', 90)"_s);
        if (c.precio)
            exec(
                u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio)"
                " VALUES ('CMPC', 'PART-EXT', '2024-05-31', "_s +
                QString::fromLatin1(c.precio) + u")"_s);
        else
            exec(u"DELETE FROM YQ_FIN_PRECIOS WHERE Tipo_Precio = 'PART-EXT'"_s);
        exec(u"DELETE FROM YQ_SVCI_STOCK_RV"_s);
        nacional();
        internacional();
        EXPECT_EQ(rows<svci::SvciStockRvRow>().size(), c.nacionales) << errorTexts().toStdString();
        EXPECT_EQ(rows<svci::SvciStockRvIntRow>().size(), c.extranjeros) << errorTexts().toStdString();
    }
}

TEST_F(SvciStockRv, TheForeignLotIsValuedInThePortfoliosCurrency) {
    const StockRfOutcome out = internacional();
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    const auto r = rows<svci::SvciStockRvIntRow>();
    ASSERT_EQ(r.size(), 1u) << errorTexts().toStdString();
    const auto& lote = r.at(u"9311"_s);
    EXPECT_DOUBLE_EQ(lote.VALOR_NOMINAL, 40);
    EXPECT_DOUBLE_EQ(lote.VALOR_BURSATIL_UNI, 210.5);
    EXPECT_NEAR(lote.VALOR_BURSATIL, 40 * 210.5 * 943.17, 0.01);  // dollars to pesos at 943.17
    EXPECT_DOUBLE_EQ(lote.VALOR_RAZONABLE, lote.VALOR_BURSATIL);
    EXPECT_EQ(lote.INSTRUMENTO.str(), u"ACE"_s);
    EXPECT_EQ(lote.PAIS.str(), u"US"_s);
    EXPECT_EQ(lote.BOLSA.str(), u"NASDAQ"_s);
    EXPECT_EQ(lote.NOMBRE_EMISOR.str(), u"Apple Inc."_s);
    EXPECT_EQ(lote.MONEDA_EQUIV.str(), u"US"_s);
    EXPECT_EQ(lote.CUSTODIA.str(), u"PERSHING"_s);
    EXPECT_EQ(lote.CUSTODIA_INV.str(), u"EXT"_s);
    EXPECT_EQ(lote.DESCRIPCION_CUSTODIA.str(), u"Pershing LLC"_s);
    EXPECT_EQ(lote.CLASIFICACION_INV.str(), u"N"_s);
    EXPECT_EQ(lote.COBERTURA.str(), u"N"_s);
    EXPECT_EQ(lote.CRITERIO_VALORIZACION.str(), u"VR"_s);
    EXPECT_EQ(lote.MODELO_VALORACION.str(), u"NO"_s);
    EXPECT_EQ(lote.RUN_FONDO.str(), u"000000000-0"_s);
}

TEST(SvciStockRvErrors, LotsItCannotReportAreListedAndLeftOut) {
    const struct {
        const char* name;
        const char* sql;
        bool nacional;
        const char* error;
    } cases[] = {
        {"no closing price",
         "DELETE FROM YQ_FIN_PRECIOS WHERE Nemotecnico = 'CMPC' AND Tipo_Precio = 'CIERRE'", true,
         "Precio de Cierre : : No Existe Precio de Cierre para: CMPC"},
        {"no beta", "DELETE FROM YQ_FIN_PRECIOS WHERE Nemotecnico = 'CMPC' AND Tipo_Precio = 'BETA'", true,
         "Precio BETA : No Existe definicion de Precio BETA para: CMPC"},
        {"no fund type", "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'TIPOFONDRV'", true,
         " Codigo Equivalencia (SUSESO):  : No existe Código de Equivalencia Para Cartera ;VIDA01 Codigo "
         "Proceso "
         "(TIPOFONDRV)"},
        {"a closing price only the day before",
         "UPDATE YQ_FIN_PRECIOS SET Fecha_Precio = '2024-06-27'"
         " WHERE Nemotecnico = 'AAPL'",
         false, "Precio de Cierre : : No Existe Precio de Cierre para: AAPL"},
        {"a custodian without a name",
         "UPDATE YQ_SYS_IDENTIDAD SET Razon_Social_Pat = NULL"
         " WHERE Codigo_Identidad = 'PERSHING'",
         false, " Custodia :  : No existe Razón Social Para Custodia ;PERSHING Nemotecnico ;AAPL"},
        {"a motive without code", "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'MOTIVOINV'", false,
         "Motivo Inversion (MOTIVOINV-SUSESO): : No Existe Equivalencia para Motivo Inversion: M-TRADING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv local{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        {
            core::Query q(local.db());
            for (const char* sql : kFixture)
                q.exec(QString::fromUtf8(sql));
            q.exec(QString::fromUtf8(c.sql));
        }
        mutual_runs::MutualErrorList lista;
        core::NullProgress p;
        const auto run = c.nacional ? svci::runStockRv : svci::runStockRvInt;
        EXPECT_EQ(run(kNacional, inputs(), lista, p).fin, StockRfOutcome::Fin::Terminado);
        QStringList textos;
        for (int r : lista.T_Paradox.rows())
            textos << lista.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.error))) << textos.join(u"; "_s).toStdString();
        core::Query q(local.db());
        q.exec(c.nacional ? u"SELECT COUNT(*) FROM YQ_SVCI_STOCK_RV"_s
                          : u"SELECT COUNT(*) FROM YQ_SVCI_STOCK_RV_INT"_s);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), 0);
    }
}

TEST_F(SvciStockRv, AFailedInsertLeavesEitherTableAsItWas) {
    for (const char* tabla : {"YQ_SVCI_STOCK_RV", "YQ_SVCI_STOCK_RV_INT"}) {
        const QString t = QString::fromLatin1(tabla);
        SCOPED_TRACE(tabla);
        exec(u"INSERT INTO "_s + t +
             u" (Empresa, Cartera, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD)"
             " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', '1', 1)"_s);
        const test::TableSnapshot before(env, {t});
        // The national stock writes two lots, the foreign one: its first insert fails.
        const bool nacional = t == u"YQ_SVCI_STOCK_RV"_s;
        test::inject(env, test::Fault::raise(t, nacional ? 2 : 1));
        if (nacional)
            env.ui().answerQuestion(true);  // the rows of the date are there: replace them
        const StockRfOutcome out = nacional ? this->nacional() : internacional();
        EXPECT_EQ(out.fin, StockRfOutcome::Fin::Fallido);
        EXPECT_EQ(test::TableSnapshot(env, {t}), before);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    }
}

TEST_F(SvciStockRv, AFailedInsertIsListedByItsLotOrWarnedOfAsEachStockSays) {
    const struct {
        const char* tabla;
        int nth;
        const char* listado;  // the error list's row for the refused insert, if any
        const char* aviso;    // the warning after the database error, if any
    } cases[] = {
        {"YQ_SVCI_STOCK_RV", 2, "Error al Insertar Registro en Tabla YQ_SVCI_STOCK_RV 9303-1", nullptr},
        {"YQ_SVCI_STOCK_RV_INT", 1, nullptr, "Se Detecto Problemas al Obtener Datos"},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.tabla);
        SCOPED_TRACE(c.tabla);
        env.ui().clear();
        errores.clear();
        test::inject(env, test::Fault::raise(t, c.nth));
        const bool nacional = t == u"YQ_SVCI_STOCK_RV"_s;
        EXPECT_EQ((nacional ? this->nacional() : internacional()).fin, StockRfOutcome::Fin::Fallido);
        QStringList listados;
        for (int r : errores.T_Paradox.rows())
            if (errores.T_Paradox.at(r, u"Modulo"_s).asString() == u"BASE DE DATOS : "_s)
                listados << errores.T_Paradox.at(r, u"Error"_s).asString();
        EXPECT_EQ(listados, c.listado ? QStringList{QString::fromUtf8(c.listado)} : QStringList());
        const QString aviso = u"Se Detecto Problemas al Obtener Datos"_s;
        EXPECT_EQ(env.ui().contains(aviso), c.aviso != nullptr);
        if (c.aviso) {
            EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
            EXPECT_EQ(env.ui().lastMessage().title, kInternacional);
        }
    }
}

TEST_F(SvciStockRv, WithoutLotsEitherStockEmptiesItsDateAndFinishes) {
    for (const bool nacional : {true, false}) {
        const QString t = nacional ? u"YQ_SVCI_STOCK_RV"_s : u"YQ_SVCI_STOCK_RV_INT"_s;
        SCOPED_TRACE(t.toStdString());
        env.ui().clear();
        exec(u"INSERT INTO "_s + t +
             u" (Empresa, Cartera, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD)"
             " VALUES ('CORDILLERA', 'VIDA01', '2000-01-31', '1', 1)"_s);
        mutual_runs::StockRfInputs in = inputs();
        in.fechaCierre = core::EncodeDate(2000, 1, 31);  // before any purchase
        if (nacional)
            env.ui().answerQuestion(true);
        const StockRfOutcome out = nacional ? svci::runStockRv(kNacional, in, errores, progress)
                                            : svci::runStockRvInt(kInternacional, in, errores, progress);
        EXPECT_EQ(out.fin, StockRfOutcome::Fin::Terminado);
        EXPECT_EQ(out.leidos, 0);
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
        core::Query q(env.db());
        q.exec(u"SELECT COUNT(*) FROM "_s + t);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), 0);
    }
}

TEST_F(SvciStockRv, TheDocumentsReadBackInTheServicesOrder) {
    ASSERT_EQ(nacional().fin, StockRfOutcome::Fin::Terminado);
    ASSERT_EQ(internacional().fin, StockRfOutcome::Fin::Terminado);
    const auto nac = detalles(svci::stockRvDataSet());
    ASSERT_EQ(nac.size(), 2);
    const QList<std::pair<QString, QString>> esperado = {
        {u"FOLIO_OPERACION"_s, u"9301"_s},
        {u"ITEM_OPERACION"_s, u"1"_s},
        {u"FECHA_COMPRA"_s, u"2024-02-01"_s},
        {u"FECHA_DE_PAGO"_s, u"2024-02-02"_s},
        {u"RUT_EMISOR"_s, u"90222000-3"_s},
        {u"RUN_FONDO"_s, u"90222000-3"_s},
        {u"TIPO_INSTRUMENTO"_s, u"ACC"_s},
        {u"NEMOTECNICO"_s, u"CMPC"_s},
        {u"SERIE"_s, u"UNICA"_s},
        {u"UNIDADES"_s, u"150"_s},
        {u"UNIDAD_MONETARIA"_s, u"$$"_s},
        {u"PRECIO_MERCADO_O_VALOR_CUOTA"_s, u"1893.5"_s},
        {u"VALOR_DE_MERCADO_O_RESCATE"_s, u"284025"_s},
        {u"VALOR_CONTABLE"_s, u"284025"_s},
        {u"PROHIBICION_O_GRAVAMEN"_s, u"N"_s},
        {u"CUSTODIA_INV"_s, u"DCV"_s},
        {u"NOMBRE_CUSTODIO"_s, QString()},
        {u"SUSCEPTIBLES_DE_CUSTODIA"_s, u"N"_s},
        {u"RELACIONADO"_s, u"NR"_s},
        {u"CLASIFICACION_RIESGO"_s, u"S/C"_s},
        {u"BETA"_s, u"0.85"_s},
        {u"GRUPO_EMPRESARIAL"_s, u" "_s},  // group MATTE has no code after a six-letter prefix
        {u"GRUPO_CIRCULAR"_s, u"NA"_s},
    };
    const auto& fila = nac[0][0].second == u"9301"_s ? nac[0] : nac[1];
    ASSERT_EQ(fila.size(), esperado.size());
    for (qsizetype i = 0; i < fila.size(); ++i) {
        EXPECT_EQ(fila[i].first, esperado[i].first);
        EXPECT_EQ(fila[i].second, esperado[i].second) << fila[i].first.toStdString();
    }

    const auto ext = detalles(svci::stockRvIntDataSet());
    ASSERT_EQ(ext.size(), 1);
    QStringList nombres;
    QMap<QString, QString> valores;
    for (const auto& [nombre, valor] : ext[0]) {
        nombres << nombre;
        valores[nombre] = valor;
    }
    EXPECT_EQ(nombres.size(), 26);
    EXPECT_EQ(nombres.first(), u"TIPO_INSTRUMENTO"_s);
    EXPECT_EQ(nombres.last(), u"REGULADOR"_s);
    EXPECT_FALSE(nombres.contains(u"FOLIO_OPERACION"_s));
    EXPECT_EQ(valores[u"UNIDADES"_s], u"40"_s);
    EXPECT_EQ(valores[u"VALOR_BURSATIL_UNIT"_s], u"210.5"_s);
    EXPECT_EQ(valores[u"VALOR_BURSATIL"_s], u"7941491"_s);  // 8,420 dollars at 943.17
    EXPECT_EQ(valores[u"MODELO_VALORACION"_s], u"N"_s);
    EXPECT_EQ(valores[u"CUSTODIA"_s], u"EXT"_s);
}

TEST_F(SvciStockRv, EachFundTypesDocumentGoesToItsService) {
    ASSERT_EQ(nacional().fin, StockRfOutcome::Fin::Terminado);
    ASSERT_EQ(internacional().fin, StockRfOutcome::Fin::Terminado);
    const struct {
        svci::DataSet set;
        const char* ruta;
        const char* accion;
        const char* archivo;
    } cases[] = {
        {svci::stockRvDataSet(), "POST /svci/wsRecibeStockRV_v40.dll/soap/IWsStockRv ",
         "SOAPAction: \"urn:WsStockRvIntf-IWsStockRv#ArchivoStockRV\"", "Respuesta_Web_Service_Stock_RV.txt"},
        {svci::stockRvIntDataSet(), "POST /svci/WsRecibeStockRvExtranjera_v40.dll/soap/IWsStockRv ",
         "SOAPAction: \"urn:WsStockRvExtranjeraIntf-IWsStockRv#ArchivoStockRV\"",
         "Respuesta_Web_Service_Stock_RV_Ext.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archivo);
        test::FakeSvciServer service;
        QTemporaryDir dir;
        env.ui().answerFileName(dir.filePath(u"a.XML"_s));
        svci::SendInputs in{u"SVCI"_s, core::EncodeDate(2024, 6, 28), dir.path(), service.address()};
        in.carteras = {u"VIDA01"_s};
        ASSERT_EQ(svci::sendDocuments(c.set, in), svci::SendEnd::Terminado)
            << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(env.ui().lastMessage().text, u"Informes Generados y enviados"_s);
        ASSERT_EQ(service.requests.size(), 1) << env.ui().lastMessage().text.toStdString();  // one fund type
        EXPECT_TRUE(service.requests[0].head.startsWith(c.ruta)) << service.requests[0].head.toStdString();
        EXPECT_TRUE(service.requests[0].head.contains(c.accion));
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.archivo))));
    }
}
