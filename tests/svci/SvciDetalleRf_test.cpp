// The SVCI fixed-income operations of a period over a bond bought, sold and drawn in the tests' own
// portfolio: the rows in the supervisor's codes with their operation types, the rows it cannot
// report, the replacement of the user's company's rows, a failure half way, and the document sent.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "FakeSvciServer.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/MutualPositionsFixture.h"
#include "mutual_runs/PinnedOutput.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "svci/SvciDetalleRf.h"
#include "svci/SvciDetalleRfDocuments.h"
#include "svci/SvciDetalleRfRows.h"
#include "svci/SvciSend.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;
using svci::SvciDetalleRfRow;

namespace {

const QString kCaptionDetRf = u"Detalle RF (Vctos y Ventas) SVCI"_s;

class SvciDetalleRf : public ::testing::Test {
  protected:
    SvciDetalleRf() {
        test::startDemoUserSession();
        // A bond of MUT3 bought on 3 June, 400 sold on 10 June and 100 drawn on 12 June.
        test::buyBond(env, u"92711"_s, 1000, core::EncodeDate(2024, 6, 3));
        test::sellBond(env, u"92712"_s, u"92711"_s, 400, core::EncodeDate(2024, 6, 10));
        test::sellBond(env, u"92713"_s, u"92711"_s, 100, core::EncodeDate(2024, 6, 12), u"SORTEOS"_s);
        for (
            const char* sql : {
                "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
                " Fecha_Hasta, Codigo_Equiv) VALUES ('SUSESO', 'TIPOFONDO', 'MUT3', '2000-01-01', NULL, 'C'),"
                " ('SUSESO', 'TRANSACC', 'CRF', '2000-01-01', NULL, 'C'),"
                " ('SUSESO', 'TRANSACC', 'VRF', '2000-01-01', NULL, 'V')",
                "INSERT INTO YQ_RES_COMPRAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                " Item_Omd, Valor_Nominal) VALUES ('2024-06-28', 'CORDILLERA', 'MUT3', 'CRF', '92711', 1, "
                "1000)",
                "INSERT INTO YQ_RES_VENTAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                " Item_Omd, Valor_Nominal, Monto_MN) VALUES ('2024-06-28', 'CORDILLERA', 'MUT3', 'VRF', "
                "'92712',"
                " 1, -400, 15200000), ('2024-06-28', 'CORDILLERA', 'MUT3', 'VRF', '92713', 1, -100, 3800000)",
            })
            env.exec(QString::fromUtf8(sql));
    }
    MutualRunOutcome run(core::Progress& p) {
        mutual_runs::MutualPeriodInputs in;
        in.cartera = test::kMutualPortfolio;
        in.fechaInicial = core::EncodeDate(2024, 6, 1);
        in.fechaFinal = core::EncodeDate(2024, 6, 28);
        return svci::runDetalleRfSvci(kCaptionDetRf, in, errores, p);
    }
    MutualRunOutcome run() { return run(progress); }

    // The rows of the final date by company, operation type and the sold purchase's folio.
    std::map<QString, SvciDetalleRfRow> rows() {
        core::WorkTableReader reader(env.db(),
                                     u"SELECT "_s + core::selectColumns(SvciDetalleRfRow::table()) +
                                         u" FROM YQ_SVCI_DETALLE_RF WHERE FECHA_PROCESO = '2024-06-28'"_s);
        std::map<QString, SvciDetalleRfRow> out;
        while (reader.next()) {
            SvciDetalleRfRow r;
            reader.read(r);
            out[r.EMPRESA.str() + u"/"_s + r.TIPO_OPERACION.str() + u"/"_s +
                QString::number(r.VALOR_NOMINAL)] = r;
        }
        return out;
    }
    QStringList errorTexts() const {
        QStringList out;
        for (int r : errores.T_Paradox.rows())
            out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SvciDetalleRf, EachOperationIsReportedWithItsTypeAndTheSupervisorsCodes) {
    // The sale item's own motive makes it a redemption; the draw has none and stays a draw.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_MOTIVO_OMD (Empresa, Transaccion, Folio_Interno, Item_Omd, Cod_Motivo)"
        " VALUES ('CORDILLERA', 'VRF', '92712', 1, 'RESCATE')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u"\n"_s).toStdString();
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    const SvciDetalleRfRow& compra = r.at(u"CORDILLERA/OC/1000"_s);
    EXPECT_EQ(compra.TRANSACCION.str(), u"CRF"_s);
    EXPECT_EQ(compra.TIPO_FONDO.str(), u"C"_s);
    EXPECT_EQ(compra.TIPO_INSTRUMENTO.str(), u"S"_s);
    EXPECT_EQ(compra.INSTRUMENTO.str(), u"BCU"_s);
    EXPECT_EQ(compra.INSTRUMENTO_EQUIV.str(), u"BCU"_s);
    EXPECT_EQ(compra.NEMOTECNICO_EQUIV.str(), u"BCU0300130"_s);  // no equivalence: the ticker
    EXPECT_EQ(compra.SERIE_EQUIV.str(), compra.SERIE.str());
    EXPECT_EQ(compra.GRUPO_CIRCULAR.str(), u"NA"_s);  // MUT3 is no parameter of the process
    // The issuer's group has no code of its own and a name too short to carry one.
    EXPECT_EQ(compra.GRUPO_EMPRESARIAL.str(), u"ESTADO"_s);
    EXPECT_EQ(compra.GRUPO_EMPRESARIAL_EQUIV.str(), QString());
    EXPECT_FALSE(compra.RUT_EMISOR.str().isEmpty());
    EXPECT_EQ(compra.FECHA_OPERACION, core::EncodeDate(2024, 6, 3));

    const SvciDetalleRfRow& rescate = r.at(u"CORDILLERA/OR/400"_s);
    EXPECT_EQ(rescate.FOLIO_INTERNO.str(), u"92711"_s);  // the purchase it sells
    EXPECT_DOUBLE_EQ(rescate.VALOR_PRESENTE_MC, 15200000);
    EXPECT_EQ(rescate.FECHA_OPERACION, core::EncodeDate(2024, 6, 10));
    ASSERT_TRUE(r.count(u"CORDILLERA/OS/100"_s));
}

TEST_F(SvciDetalleRf, TheRunKeepsItsWholeOutput) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_MOTIVO_OMD (Empresa, Transaccion, Folio_Interno, Item_Omd, Cod_Motivo)"
        " VALUES ('CORDILLERA', 'VRF', '92712', 1, 'RESCATE')"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SUSESO', 'FOLIOORIG')"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    test::expectPinned(
        test::pinnedRows(env,
                         u"SELECT * FROM YQ_SVCI_DETALLE_RF ORDER BY FOLIO_INTERNO, TIPO_OPERACION,"
                         " VALOR_NOMINAL"_s) +
            u"\n[errores]\n"_s + test::pinnedRows(errores.T_Paradox),
        u"tests/svci/data/DetalleRf.txt"_s);
}

TEST_F(SvciDetalleRf, RowsItCannotReportAreListedAndExcludedInstrumentsLeftOut) {
    env.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'TRANSACC' AND Codigo_Sistema = 'VRF'"_s);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(errorTexts(), QStringList(2,
                                        u" Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia "
                                        u"Para Transaccion ;VRF"_s));

    // With its instrument excluded nothing is selected.
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUSESO', 'INSTEXT', 'PDBC'),"
        " ('SUSESO', 'INSTEXT', 'BCU')"_s);
    env.ui().clear();
    env.ui().answerQuestion(true);
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_TRUE(env.ui().contains(u"No Existe Información para datos Ingresados"_s));
}

TEST(SvciDetalleRfRules, OperationTypeAndMaturityNominal) {
    const struct {
        const char* motivo;
        const char* seleccionado;
        bool compra;
        const char* tipo;
    } tipos[] = {
        {"", "OV", false, "OV"},     {"SORTEOS", "OV", false, "OS"}, {"RESCATE", "OV", false, "OR"},
        {"OR", "OF", false, "OR"},   {"TR", "OC", false, "TR"},      {"TI", "OV", true, "TI"},
        {"CANJE", "OV", true, "OC"}, {"CANJE", "OC", false, "OV"},
    };
    for (const auto& c : tipos) {
        SCOPED_TRACE(c.motivo);
        EXPECT_EQ(svci::operationTypeOfMotive(QString::fromLatin1(c.motivo),
                                              QString::fromLatin1(c.seleccionado), c.compra),
                  QString::fromLatin1(c.tipo));
    }
    // The principal only in the month the ticker matures, without its sign; a coupon reports none.
    EXPECT_DOUBLE_EQ(svci::maturityNominal(-500, core::EncodeDate(2024, 6, 1), core::EncodeDate(2024, 6, 28)),
                     500);
    EXPECT_DOUBLE_EQ(svci::maturityNominal(500, core::EncodeDate(2025, 6, 1), core::EncodeDate(2024, 6, 28)),
                     0);
    EXPECT_DOUBLE_EQ(svci::maturityNominal(500, core::EncodeDate(2024, 7, 1), core::EncodeDate(2024, 6, 28)),
                     0);
}

TEST_F(SvciDetalleRf, ARerunAsksAndReplacesOnlyTheUsersCompanysRows) {
    env.exec(
        u"INSERT INTO YQ_SVCI_DETALLE_RF (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, VALOR_NOMINAL) "
        u"VALUES"
        " ('CORDILLERA', 'MUT3', '2024-06-28', 'XX', 1), ('OTRA', 'MUT3', '2024-06-28', 'XX', 2)"_s);
    env.ui().answerQuestion(false);
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_TRUE(env.ui().contains(u"Generación de Archivo Ya Existe, Reemplaza"_s));
    EXPECT_EQ(rows().size(), 2u);

    env.ui().answerQuestion(true);
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    const auto r = rows();
    EXPECT_EQ(r.size(), 4u);
    EXPECT_FALSE(r.count(u"CORDILLERA/XX/1"_s));
    EXPECT_TRUE(r.count(u"OTRA/XX/2"_s));
}

TEST_F(SvciDetalleRf, AFailureHalfWayLeavesTheTableAsItWas) {
    env.exec(
        u"INSERT INTO YQ_SVCI_DETALLE_RF (EMPRESA, CARTERA, FECHA_PROCESO) VALUES"
        " ('CORDILLERA', 'MUT3', '2024-06-28')"_s);
    const test::TableSnapshot before(env, {u"YQ_SVCI_DETALLE_RF"_s});
    env.ui().answerQuestion(true);
    test::inject(env, test::Fault::raise(u"YQ_SVCI_DETALLE_RF"_s, 2));
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SVCI_DETALLE_RF"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
}

TEST_F(SvciDetalleRf, ADatabaseErrorWhileLookingForEarlierRowsFailsTheRun) {
    test::inject(env, test::Fault::dropTable(u"YQ_SVCI_DETALLE_RF"_s));
    EXPECT_EQ(run().fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_GT(test::databaseErrorBoxes(env), 0);
    EXPECT_FALSE(env.ui().contains(u"Generación de Archivo Ya Existe, Reemplaza"_s));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
}

TEST_F(SvciDetalleRf, TheDocumentOfTheFundTypeCarriesTheRowsInTheServicesOrder) {
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    env.exec(u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDILLERA', 'MUT3')"_s);
    test::FakeSvciServer service;
    QTemporaryDir dir;
    env.ui().answerFileName(dir.filePath(u"a.XML"_s));
    svci::SendInputs in{kCaptionDetRf, core::EncodeDate(2024, 6, 28), dir.path(), service.address()};
    in.carteras = {u"MUT3"_s};
    ASSERT_EQ(svci::sendDocuments(svci::detalleRfSvciDataSet(), in), svci::SendEnd::Terminado)
        << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(service.requests.size(), 1);  // one fund type
    EXPECT_TRUE(service.requests[0].head.contains("IWsTransaccionRf"))
        << service.requests[0].head.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Web_Service_Oper_RF.txt"_s)));

    QFile archivo(dir.filePath(u"a.XML"_s));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QXmlStreamReader r(archivo.readAll());
    QStringList primero;  // the children of the purchase's "Detalle"
    std::map<QString, QString> compra;
    QString total, periodo;
    int detalles = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"Detalle"_s) {
            ++detalles;
            continue;
        }
        if (r.name() == u"TOTAL_REGISTRO"_s)
            total = r.readElementText();
        else if (r.name() == u"PERIODO"_s)
            periodo = r.readElementText();
        else if (detalles == 1)
            primero << r.name().toString(), compra[r.name().toString()] = r.readElementText();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(detalles, 3);
    EXPECT_EQ(total, u"4"_s);
    EXPECT_EQ(periodo, u"202406"_s);
    EXPECT_EQ(primero, (QStringList{u"FOLIO_OPERACION"_s,      u"ITEM_OPERACION"_s,
                                    u"FECHA_OPERACION"_s,      u"TIPO_OPERACION"_s,
                                    u"RUT_EMISOR"_s,           u"TIPO_INSTRUMENTO"_s,
                                    u"NEMOTECNICO"_s,          u"SERIE"_s,
                                    u"FECHA_EMISION"_s,        u"UNIDADES_NOMINALES"_s,
                                    u"UNIDAD_MONETARIA"_s,     u"PROHIBICION"_s,
                                    u"CON_DESCRIPTOR"_s,       u"RELACIONADO"_s,
                                    u"CLASIFICACION_RIESGO"_s, u"PORCENTAJE_VALOR_PAR"_s,
                                    u"TIR_OPERACION"_s,        u"VALOR_PRESENTE"_s,
                                    u"VALOR_OPERACION"_s,      u"FECHA_VENCIMIENTO"_s,
                                    u"FECHA_PAGO"_s,           u"TIPO_NOMINALES"_s,
                                    u"TASA_EMISION"_s,         u"TASA_BASE"_s,
                                    u"GRUPO_EMPRESARIAL"_s,    u"GRUPO_CIRCULAR"_s}));
}
