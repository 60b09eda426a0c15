// The SVCI equity operations: the split of a sale over the open lots, the lots a period starts
// with, the rows it stores with their problems, a run that fails or is stopped half way, the
// documents read back and sent, and the window on the demo.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "svci/SvciDocument.h"
#include "svci/SvciOperRv.h"
#include "svci/SvciOperRvDocuments.h"
#include "svci/SvciOperRvLots.h"
#include "svci/SvciOperRvRows.h"
#include "svci/TFrmSusesoSVCIOperRv.h"

using namespace Qt::Literals::StringLiterals;
using svci::OperRvOutcome;

TEST(SvciSaleSplit, ASaleTakesTheOldestLotsFirst) {
    const struct {
        const char* name;
        std::vector<double> saldos;
        double venta;
        std::vector<std::pair<size_t, double>> partes;
        std::vector<double> quedan;
    } cases[] = {
        {"two lots, the second partly", {100, 50, 30}, 120, {{0, 100}, {1, 20}}, {0, 30, 30}},
        {"exactly one lot", {100, 50}, 100, {{0, 100}}, {0, 50}},
        {"more than the lots hold: the rest is lost", {40, 10}, 70, {{0, 40}, {1, 10}}, {0, 0}},
        {"a remainder below 0.00009 counts as none", {100.00008, 5}, 100, {{0, 100}}, {0, 5}},
        {"a remainder above it stays", {100.0002, 5}, 100, {{0, 100}}, {0.0002, 5}},
        {"no lots", {}, 10, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<svci::OpenLot> lotes;
        for (double s : c.saldos)
            lotes.push_back({u"CORDILLERA"_s, u"VIDA01"_s, u"CRV"_s, u"1"_s, 1, s, s});
        const std::vector<svci::SalePart> partes = svci::splitSale(c.venta, lotes);
        ASSERT_EQ(partes.size(), c.partes.size());
        for (size_t i = 0; i < partes.size(); ++i) {
            EXPECT_EQ(partes[i].lote, c.partes[i].first);
            EXPECT_NEAR(partes[i].unidades, c.partes[i].second, 1e-9);
        }
        for (size_t i = 0; i < lotes.size(); ++i)
            EXPECT_NEAR(lotes[i].saldo, c.quedan[i], 1e-9);
    }
}

namespace {

const QString kCaption = u"Detalle  RV"_s;

// October 2023 on the demo's CMPC shares of VIDA01, by hand:
//   bought 9221 1,000 (March) and 9222 500 (June), sold 9223 1,200 (September): before October
//   the sale takes all of 9221 and 200 of 9222, which keeps 300;
//   October: 9261 buys 200 for 400,000; 9262 sells 450 for 900,000, which takes the 300 of 9222
//   (900,000 x 300 / 450 = 600,000) and 150 of 9261 (300,000).
const char* const kOctubre[] = {
    "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Folio_Preimpreso,"
    " Fecha_De_Pago) VALUES ('CORDILLERA', 'CRV', '9261', '2023-10-05', 'VIDA01', 'P-9261', '2023-10-06'),"
    " ('CORDILLERA', 'VRV', '9262', '2023-10-20', 'VIDA01', 'P-9262', '2023-10-23')",
    "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
    " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_MC,"
    " Porcen_Valor_Par) VALUES"
    " ('CORDILLERA', 'CRV', '9261', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 200, 400000, "
    "2000),"
    " ('CORDILLERA', 'VRV', '9262', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'UNICA', 'CLP', 450, 900000, "
    "2000)",
};

QStringList errorTexts(const mutual_runs::MutualErrorList& errores) {
    QStringList out;
    for (int r : errores.T_Paradox.rows())
        out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
    return out;
}

svci::OperRvInputs octubre() {
    svci::OperRvInputs in;
    in.cartera = u"VIDA01"_s;
    in.fechaTermino = core::EncodeDate(2023, 10, 31);
    in.carpeta = u"/tmp"_s;
    return in;
}

// Stops the run once it has completed its first row.
class StopAfterFirstRow : public core::NullProgress {
  public:
    bool cancelled() const override { return record() >= 1; }
};

class SvciOperRv : public ::testing::Test {
  protected:
    SvciOperRv() {
        test::startDemoUserSession();
        for (const char* sql : kOctubre)
            env.exec(QString::fromUtf8(sql));
    }
    OperRvOutcome run(core::Progress& p) { return svci::runOperRv(kCaption, octubre(), errores, p); }
    OperRvOutcome run() { return run(progress); }

    // Keyed by operation type, folio and the lot's folio.
    std::map<QString, svci::SvciOperacionRvRow> rows() {
        core::WorkTableReader reader(env.db(), u"SELECT "_s +
                                                   core::selectColumns(svci::SvciOperacionRvRow::table()) +
                                                   u" FROM YQ_SVCI_OPERACION_RV"_s);
        std::map<QString, svci::SvciOperacionRvRow> out;
        while (reader.next()) {
            svci::SvciOperacionRvRow r;
            reader.read(r);
            out[r.TIPO_OPERACION.str() + r.FOLIO_INTERNO.str() + u"/"_s + r.FOLIO_INTERNO_COMPRA.str()] = r;
        }
        return out;
    }
    QStringList errorTexts() const { return ::errorTexts(errores); }
    void addJanuaryPurchases() {
        env.exec(
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
            " Folio_Preimpreso) VALUES ('CORDILLERA', 'CRV', '9', '2023-01-02', 'VIDA01', 'P'),"
            " ('CORDILLERA', 'CRV', '10', '2023-01-02', 'VIDA01', 'P')"_s);
        env.exec(
            u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera,"
            " Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Moneda_Instrum, Valor_Nominal) VALUES"
            " ('CORDILLERA', 'CRV', '9', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'CLP', 100),"
            " ('CORDILLERA', 'CRV', '10', 1, 'VIDA01', 'CMPC', 'R', 'CMPC', 'ACC', 'CLP', 1150)"_s);
    }
    int count(const QString& sql) { return env.db().scalar(sql).toInt(); }
    // Sends the documents of 31/10/2023 and VIDA01 to 'service'; the first is saved as 'archivo'.
    svci::SendEnd send(const test::FakeSvciServer& service, const QTemporaryDir& dir, const QString& archivo) {
        env.ui().answerFileName(dir.filePath(archivo));
        svci::SendInputs in{kCaption, core::EncodeDate(2023, 10, 31), dir.path(), service.address()};
        in.carteras = {u"VIDA01"_s};
        return svci::sendDocuments(svci::operRvDataSet(), in);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores{30};
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciOperRv, ThePeriodsPurchaseAndTheSaleSplitOverItsLotsAreStored) {
    const OperRvOutcome out = run();
    ASSERT_EQ(out.fin, OperRvOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u) << errorTexts().join(u"; "_s).toStdString();

    const auto& compra = r.at(u"OC9261/9261"_s);
    EXPECT_EQ(compra.TRANSACCION_COMPRA.str(), u"CRV"_s);
    EXPECT_DOUBLE_EQ(compra.ITEM_OMD_COMPRA, 1);
    EXPECT_DOUBLE_EQ(compra.VALOR_NOMINAL_COMPRA, 200);
    EXPECT_DOUBLE_EQ(compra.VALOR_OPERACION_PROPOR, 400000);

    const struct {
        const char* clave;
        double unidades, valor;
    } partes[] = {{"OV9262/9222", 300, 600000}, {"OV9262/9261", 150, 300000}};
    for (const auto& p : partes) {
        SCOPED_TRACE(p.clave);
        const auto& v = r.at(QString::fromLatin1(p.clave));
        EXPECT_EQ(v.TRANSACCION.str(), u"VRV"_s);
        EXPECT_EQ(v.TRANSACCION_COMPRA.str(), u"CRV"_s);
        EXPECT_DOUBLE_EQ(v.VALOR_NOMINAL, 450);  // the whole sale
        EXPECT_DOUBLE_EQ(v.VALOR_OPERACION, 900000);
        EXPECT_DOUBLE_EQ(v.VALOR_NOMINAL_COMPRA, p.unidades);
        EXPECT_NEAR(v.VALOR_OPERACION_PROPOR, p.valor, 1e-6);
        EXPECT_EQ(v.FECHA_PROCESO, core::EncodeDate(2023, 10, 31));
        EXPECT_EQ(v.TIPO_FONDO.str(), u"A"_s);
        EXPECT_EQ(v.RUT_EMISOR.str(), u"90222000-3"_s);
        EXPECT_EQ(v.RUN_FONDO.str(), u"90222000-3"_s);  // the ticker master's
        EXPECT_EQ(v.INSTRUMENTO_EQUIV.str(), u"ACC"_s);
        EXPECT_EQ(v.SERIE.str(), u"UNICA"_s);
        EXPECT_EQ(v.MONEDA_INSTRUM.str(), u"$$"_s);
        EXPECT_DOUBLE_EQ(v.PRECIO_UNITARIO, 2000);
        EXPECT_EQ(v.PROHIBICION.str(), u"N"_s);
        EXPECT_EQ(v.RELACIONADO.str(), u"NR"_s);
        EXPECT_EQ(v.CLASIF_RIESGO.str(), u"S/C"_s);
        EXPECT_EQ(v.GRUPO_CIRCULAR.str(), u"NA"_s);
    }
    // The work rows go with the run.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TMP_SVCIOPER_RV"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_TEMP_STOCK_RV"_s), 0);

    // A second run asks before it replaces the rows; declining keeps them.
    env.exec(u"UPDATE YQ_SVCI_OPERACION_RV SET RUN_FONDO = 'KEPT'"_s);
    env.ui().answerQuestion(false);
    EXPECT_EQ(run().fin, OperRvOutcome::Fin::Conservado);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM YQ_SVCI_OPERACION_RV WHERE RUN_FONDO = 'KEPT'"_s), 3);
}

TEST_F(SvciOperRv, LotsFollowTheNumericOrderOfFoliosAndTheTickersCode) {
    // Two more purchases of 2023-01-02: folio 9 of 100 and folio 10 of 1,150. In numeric order the
    // September sale of 1,200 takes 9 and 1,100 of 10, which keeps 50 (in text order 10 would go
    // first and 9 keep 50). October's sale, under a ticker whose ("RV", "NEMOTEC") code is CMPC,
    // then takes those 50 and 400 of 9221, the older lots first.
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
        " Codigo_Equiv) VALUES ('RV', 'NEMOTEC', 'CMPC-OLD', '2000-01-01', 'CMPC')"_s);
    env.exec(u"UPDATE YQ_TRA_OMD_DET_RF SET Nemotecnico = 'CMPC-OLD' WHERE Folio_Interno = '9262'"_s);
    addJanuaryPurchases();
    ASSERT_EQ(run().fin, OperRvOutcome::Fin::Terminado);
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r.at(u"OV9262/10"_s).VALOR_NOMINAL_COMPRA, 50);
    EXPECT_DOUBLE_EQ(r.at(u"OV9262/9221"_s).VALOR_NOMINAL_COMPRA, 400);
    EXPECT_NEAR(r.at(u"OV9262/9221"_s).VALOR_OPERACION_PROPOR, 800000, 1e-6);  // 900,000 x 400 / 450
    EXPECT_EQ(r.at(u"OV9262/9221"_s).NEMOTECNICO.str(), u"CMPC"_s);
}

TEST_F(SvciOperRv, WhereTheTimeCountsItOrdersTheOperationsOfADayBeforeTheirFolio) {
    // As above, but 10 was made at 9:00 and 9 at 10:00: the September sale takes 10 first and
    // 9 keeps 50.
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FECHAHORA', 'RV')"_s);
    addJanuaryPurchases();
    env.exec(u"UPDATE YQ_TRA_OMD SET Fecha_Hora = '2023-01-02 09:00:00' WHERE Folio_Interno = '10'"_s);
    env.exec(u"UPDATE YQ_TRA_OMD SET Fecha_Hora = '2023-01-02 10:00:00' WHERE Folio_Interno = '9'"_s);
    ASSERT_EQ(run().fin, OperRvOutcome::Fin::Terminado);
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r.at(u"OV9262/9"_s).VALOR_NOMINAL_COMPRA, 50);
    EXPECT_DOUBLE_EQ(r.at(u"OV9262/9221"_s).VALOR_NOMINAL_COMPRA, 400);
}

TEST(SvciOperRvInputs, TheFirstMissingInputIsSaidAndNothingRuns) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    const TDateTime marzo15 = core::EncodeDate(2024, 3, 15);
    const struct {
        const char* name;
        const char* cartera;
        TDateTime inicio, termino;
        const char* carpeta;
        const char* mensaje;
    } cases[] = {
        {"no portfolio", " ", 0, marzo15, "/tmp", "Debe Seleccionar una Cartera Válida"},
        {"no dates", "VIDA01", 0, 0, "/tmp", "Debe Seleccionar Fecha Inicio Válida"},
        {"no end date", "VIDA01", marzo15, 0, "/tmp", "Debe Seleccionar Fecha Termino Válida"},
        {"start after end", "VIDA01", core::EncodeDate(2024, 3, 16), marzo15, "/tmp",
         "Fecha Inicio no debe ser mayor a Fecha Termino"},
        {"no folder", "VIDA01", 0, marzo15, " ", "Debe Indicar Directorio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.ui().clear();
        svci::OperRvInputs in{QString::fromLatin1(c.cartera), false, c.inicio, c.termino,
                              QString::fromLatin1(c.carpeta)};
        mutual_runs::MutualErrorList errores;
        core::NullProgress p;
        EXPECT_EQ(svci::runOperRv(kCaption, in, errores, p).fin, OperRvOutcome::Fin::Rechazado);
        ASSERT_EQ(env.ui().messages().size(), 1);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.mensaje));
    }
    // An empty start is the first of the end date's month; the same day passes.
    svci::OperRvInputs in{u"VIDA01"_s, false, 0, core::EncodeDate(2024, 3, 1), u"/tmp"_s};
    svci::OperRvOutcome out;
    EXPECT_TRUE(svci::valida_parametro(kCaption, in, out));
    EXPECT_EQ(in.fechaInicio, core::EncodeDate(2024, 3, 1));
}

TEST(SvciOperRvErrors, RowsItCannotReportAreListed) {
    const struct {
        const char* name;
        const char* sql;
        const char* error;   // expected in the list, if any
        const char* stored;  // the condition every stored row meets
        int filas;
    } cases[] = {
        {"no fund type", "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'TIPOFONDRV'",
         " Codigo Equivalencia (SUSESO):  : No existe Código de Equivalencia Para Cartera ;VIDA01 Codigo "
         "Proceso (TIPOFONDRV)",
         "1 = 1", 0},
        {"a fund without its registration number",
         "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'CFI' WHERE Codigo_Proceso = 'SUSESO'"
         " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'ACC'",
         "Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia Para RUNFONDO ;CMPC",
         "RUN_FONDO = '000000000-0'", 3},
        {"a ticker the master does not know",
         "DELETE FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = 'CMPC'", nullptr,
         "SERIE = '***' AND SERIE_EQUIV = '***'", 3},
        {"a foreign participation above 60",
         "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio)"
         " VALUES ('CMPC', 'PART-EXT', '2023-01-01', 61)",
         nullptr, "1 = 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv local{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        for (const char* sql : kOctubre)
            local.exec(QString::fromUtf8(sql));
        local.exec(QString::fromUtf8(c.sql));
        mutual_runs::MutualErrorList lista(30);
        core::NullProgress p;
        ASSERT_EQ(svci::runOperRv(kCaption, octubre(), lista, p).fin, OperRvOutcome::Fin::Terminado);
        const QStringList textos = errorTexts(lista);
        if (c.error)
            EXPECT_TRUE(textos.contains(QString::fromUtf8(c.error))) << textos.join(u"; "_s).toStdString();
        else
            EXPECT_TRUE(textos.isEmpty()) << textos.join(u"; "_s).toStdString();
        const QString sql =
            u"SELECT COUNT(*) FROM YQ_SVCI_OPERACION_RV WHERE "_s + QString::fromLatin1(c.stored);
        EXPECT_EQ(local.db().scalar(sql).toInt(), c.filas);
        EXPECT_EQ(local.db().scalar(u"SELECT COUNT(*) FROM YQ_SVCI_OPERACION_RV"_s).toInt(), c.filas);
    }
}

TEST_F(SvciOperRv, AFailureOrAStopHalfWayLeavesTheTablesAsTheyWere) {
    const QStringList tablas = {u"YQ_SVCI_OPERACION_RV"_s, u"YQ_TMP_SVCIOPER_RV"_s, u"YQ_TEMP_STOCK_RV"_s};
    env.exec(
        u"INSERT INTO YQ_SVCI_OPERACION_RV (Empresa, Cartera, Fecha_Proceso, Folio_Interno)"
        " VALUES ('CORDILLERA', 'VIDA01', '2023-10-31', 'OLD')"_s);
    for (const bool falla : {true, false}) {
        SCOPED_TRACE(falla ? "the second result row fails" : "stopped after the first row");
        const test::TableSnapshot before(env, tablas);
        env.ui().clear();
        env.ui().answerQuestion(true);  // replace the rows of the date
        StopAfterFirstRow alto;
        core::NullProgress sigue;
        if (falla)
            test::inject(env, test::Fault::raise(u"YQ_SVCI_OPERACION_RV"_s, 2));
        const OperRvOutcome out = falla ? run(sigue) : run(alto);
        EXPECT_EQ(out.fin, falla ? OperRvOutcome::Fin::Fallido : OperRvOutcome::Fin::Abortado);
        EXPECT_EQ(test::TableSnapshot(env, tablas), before);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
        env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_SVCI_OPERACION_RV_INSERT"_s);
    }
}

TEST_F(SvciOperRv, TheDocumentsCarryEachPartWithItsLot) {
    ASSERT_EQ(run().fin, OperRvOutcome::Fin::Terminado);
    // A row without units and one of another company: only the second is sent.
    env.exec(
        u"INSERT INTO YQ_SVCI_OPERACION_RV (Empresa, Cartera, Fecha_Proceso, Tipo_Fondo, Folio_Interno,"
        " Folio_Interno_Compra, Tipo_Operacion, Item_Omd_Compra, Valor_Nominal_Compra, "
        "Valor_Operacion_Propor,"
        " Precio_Unitario) VALUES ('CORDILLERA', 'VIDA01', '2023-10-31', 'A', 'NADA', 'NADA', 'OV', 1, "
        "0.00005, 1,"
        " 1), ('OTRA', 'VIDA01', '2023-10-31', 'A', 'OTRA', 'OTRA', 'OC', 3, 7, 1234.6, 1234.5)"_s);

    test::FakeSvciServer service;
    QTemporaryDir dir;
    ASSERT_EQ(send(service, dir, u"a.XML"_s), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(service.requests.size(), 1);  // one fund type
    EXPECT_TRUE(service.requests[0].head.startsWith(
        "POST /svci/wsRecibeTransaccionRV_v40.dll/soap/IWsTransaccionRv "))
        << service.requests[0].head.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Respuesta_Web_Service_Oper_RV.txt"_s)));

    QFile archivo(dir.filePath(u"a.XML"_s));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QXmlStreamReader r(archivo.readAll());
    QString total;
    std::map<QString, std::map<QString, QString>> detalles;  // by folio and units
    std::map<QString, QString> actual;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.name() == u"Detalle"_s)
            detalles[actual[u"FOLIO_OPERACION"_s] + u"/"_s + actual[u"UNIDADES"_s]] = actual;
        if (!r.isStartElement())
            continue;
        if (r.name() == u"Detalle"_s)
            actual.clear();
        else if (r.name() == u"TOTAL_REGISTRO"_s)
            total = r.readElementText();
        else if (r.name() != u"Archivo"_s && r.name() != u"Identificacion"_s)
            actual[r.name().toString()] = r.readElementText();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(total, u"5"_s);  // four rows with units, plus one
    QStringList claves;
    for (const auto& [k, v] : detalles)
        claves << k;
    ASSERT_EQ(detalles.size(), 4u) << claves.join(u", "_s).toStdString();
    const auto& parte = detalles.at(u"9222/300"_s);
    EXPECT_EQ(parte.at(u"TIPO_OPERACION"_s), u"OV"_s);
    EXPECT_EQ(parte.at(u"ITEM_OPERACION"_s), u"1"_s);
    EXPECT_EQ(parte.at(u"VALOR_OPERACION"_s), u"600000"_s);
    EXPECT_EQ(parte.at(u"FECHA_OPERACION"_s), u"2023-10-20"_s);
    EXPECT_EQ(parte.at(u"FECHA_PAGO"_s), u"2023-10-23"_s);
    EXPECT_EQ(parte.at(u"NEMOTECNICO"_s), u"CMPC"_s);
    EXPECT_EQ(detalles.at(u"9261/150"_s).at(u"VALOR_OPERACION"_s), u"300000"_s);
    const auto& otra = detalles.at(u"OTRA/7"_s);
    EXPECT_EQ(otra.at(u"ITEM_OPERACION"_s), u"3"_s);
    EXPECT_EQ(otra.at(u"PRECIO_UNITARIO"_s), u"1234.5"_s);
    EXPECT_EQ(otra.at(u"VALOR_OPERACION"_s), u"1235"_s);
    EXPECT_EQ(detalles.count(u"NADA/0.0001"_s) + detalles.count(u"NADA/0"_s), 0u);
}

TEST_F(SvciOperRv, AFundTypeWhoseRowsAllLackUnitsIsSentWithoutRows) {
    env.exec(
        u"INSERT INTO YQ_SVCI_OPERACION_RV (Empresa, Cartera, Fecha_Proceso, Tipo_Fondo, Folio_Interno,"
        " Folio_Interno_Compra, Tipo_Operacion, Item_Omd_Compra, Valor_Nominal_Compra) VALUES"
        " ('CORDILLERA', 'VIDA01', '2023-10-31', 'B', '1', '1', 'OV', 1, 0.00005),"
        " ('CORDILLERA', 'VIDA01', '2023-10-31', 'B', '2', '2', 'OC', 1, 0.00008)"_s);
    test::FakeSvciServer service;
    QTemporaryDir dir;
    ASSERT_EQ(send(service, dir, u"b.XML"_s), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(service.requests.size(), 1);
    QFile archivo(dir.filePath(u"b.XML"_s));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray xml = archivo.readAll();
    EXPECT_EQ(test::soapRequest(service.requests[0].body).valores.value(u"sXml"_s).toLatin1(), xml);
    EXPECT_TRUE(xml.contains("<TIPO_FONDO>B</TIPO_FONDO>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<TOTAL_REGISTRO>1</TOTAL_REGISTRO>"));
    EXPECT_FALSE(xml.contains("Detalle"));
    EXPECT_EQ(env.ui().lastMessage().text, u"Informes Generados y enviados"_s);
}

TEST(SvciOperRvWindow, TheDemosSeptemberSaleIsSplitFromTheWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCIOperRv form;
    EXPECT_EQ(form.windowTitle(), u"Detalle  RV"_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    EXPECT_FALSE(form.EdFecha_Inicio->isEnabled());
    EXPECT_EQ(form.EdFecha_Termino->text(), u"30/09/2023"_s);  // the demo's last choice

    form.EdFecha_Termino->setText(u"15/03/2024"_s);
    form.EdFecha_TerminoExit();
    EXPECT_EQ(form.EdFecha_Inicio->text(), u"01/03/2024"_s);

    form.EdFecha_Termino->setText(u"30/09/2023"_s);
    form.EdFecha_TerminoExit();
    form.DirectoryEdit1->setText(u"/tmp"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    EXPECT_TRUE(form.BtnGenera->isEnabled());
    EXPECT_FALSE(form.EdFecha_Inicio->isEnabled());
    // 1,200 sold: all 1,000 of 9221 and 200 of 9222.
    core::Query q(env.db());
    q.exec(
        u"SELECT FOLIO_INTERNO_COMPRA, VALOR_NOMINAL_COMPRA FROM YQ_SVCI_OPERACION_RV"
        " WHERE TIPO_OPERACION = 'OV' ORDER BY FOLIO_INTERNO_COMPRA"_s);
    for (const auto& [folio, unidades] : {std::pair{u"9221"_s, 1000.0}, std::pair{u"9222"_s, 200.0}}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asString(0), folio);
        EXPECT_DOUBLE_EQ(q.asDouble(1), unidades);
    }
    EXPECT_FALSE(q.next());
}
