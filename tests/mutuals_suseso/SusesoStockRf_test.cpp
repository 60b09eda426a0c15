// unity-build: separate (its file-local names repeat those of a file beside it)
// The SUSESO fixed-income stock of the demo closing: which holdings it reports and with which
// supervisor's codes, the row problems it lists, how a stop and a database failure leave the table,
// and the file it writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutual_runs/StockRfDemo.h"
#include "mutual_runs/StockRfRows.h"
#include "mutual_runs/StockRfRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::StockRfOutcome;

namespace {

const QString kCaption = u"Stock RF( Valorización Cartera )"_s;

StockRfOutcome run(mutual_runs::MutualErrorList& errores, core::Progress& progress,
                   const mutual_runs::StockRfInputs& in = test::demoStockRfInputs()) {
    return mutual_runs::runStockRf(mutual_runs::StockRfKind::Suseso, kCaption, in, errores, progress);
}

// The stored rows by folio.
std::map<QString, mutual_runs::SusStockRfRow> storedRows(test::TestEnv& env) {
    const auto& table = mutual_runs::SusStockRfRow::table();
    core::WorkTableReader reader(env.db(),
                                 u"SELECT "_s + core::selectColumns(table) + u" FROM YQ_SUS_STOCK_RF"_s);
    std::map<QString, mutual_runs::SusStockRfRow> rows;
    while (reader.next()) {
        mutual_runs::SusStockRfRow row;
        reader.read(row);
        rows[row.Folio_interno.str() + u"/"_s + QString::number(row.Item_OMD)] = row;
    }
    return rows;
}

QStringList errorTexts(const mutual_runs::MutualErrorList& errores) {
    QStringList out;
    for (int r : errores.T_Paradox.rows())
        out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
    return out;
}

class SusesoStockRf : public ::testing::Test {
  protected:
    SusesoStockRf() { test::startDemoUserSession(); }
    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
};

}  // namespace

TEST_F(SusesoStockRf, ReportsTheHoldingsStillHeldInTheSupervisorsCodes) {
    const StockRfOutcome out = run(errores, progress);
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    const auto rows = storedRows(env);
    // Once per holding, also for a series whose descriptor has two versions (BCMPC-H).
    EXPECT_EQ(out.insertados, static_cast<int>(rows.size()));

    // The Central Bank bond: fund "A", the UF code, the issuer's RUT, custody at the DCV, and the
    // valuation's market rate, there being no "TIR_PROM" rate for the closing.
    ASSERT_TRUE(rows.count(u"1001/1"_s));
    const auto& bcu = rows.at(u"1001/1"_s);
    EXPECT_EQ(bcu.TIPO_FONDO, u"A"_s);
    EXPECT_EQ(bcu.MONEDA_INSTRUM, u"UF"_s);
    EXPECT_EQ(bcu.INSTRUMENTO, u"BCU"_s);
    EXPECT_EQ(bcu.RUT_EMISOR, u"97029000-1"_s);
    EXPECT_EQ(bcu.CUSTODIA_INV, u"DCV"_s);
    EXPECT_EQ(bcu.SUSCEPTIBLE_CUSTODIA, u"S"_s);
    EXPECT_EQ(bcu.INST_VENCIDO, u"N"_s);
    EXPECT_DOUBLE_EQ(bcu.TASA_MERCADO, 2.33);
    EXPECT_DOUBLE_EQ(bcu.VALOR_NOMINAL, 6000);
    EXPECT_EQ(bcu.FECHA_PROCESO, core::EncodeDate(2024, 6, 28));

    // Bought under a pact that ends after the closing: reported.
    EXPECT_TRUE(rows.count(u"8504/1"_s));
    // A recognition bond that matured before the closing: not reported.
    EXPECT_FALSE(rows.count(u"8508/1"_s));
    // A mortgage loan, not a series: no prepayment, and classified as not custodiable.
    ASSERT_TRUE(rows.count(u"8505/1"_s));
    EXPECT_EQ(rows.at(u"8505/1"_s).OPCION_PREPAGO, u"N"_s);
    EXPECT_EQ(rows.at(u"8505/1"_s).FECHA_PREPAGO, core::kNullDate);
    EXPECT_EQ(rows.at(u"8505/1"_s).SUSCEPTIBLE_CUSTODIA, u"N"_s);
    // Only the chosen portfolio.
    for (const auto& [folio, row] : rows)
        EXPECT_EQ(row.Cartera, u"VIDA01"_s) << folio.toStdString();
}

TEST_F(SusesoStockRf, RowsWithoutACodeAreListedAndLeftOut) {
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUSESO' AND Codigo_Objeto = 'MONEDA'"
        u" AND Codigo_Sistema = 'UF';"
        u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'BESTADO'"_s);
    const StockRfOutcome out = run(errores, progress);
    ASSERT_EQ(out.fin, StockRfOutcome::Fin::Terminado);
    const QStringList textos = errorTexts(errores);
    EXPECT_TRUE(textos.contains(
        u"Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia Para Moneda ;UF"_s))
        << textos.join(u'\n').toStdString();
    EXPECT_TRUE(textos.contains(u"Datos Emisor :  : No existe Credencial,para Emisor ;BESTADO"_s))
        << textos.join(u'\n').toStdString();
    const auto rows = storedRows(env);
    EXPECT_FALSE(rows.count(u"1001/1"_s));  // a UF bond
    EXPECT_FALSE(rows.count(u"8501/1"_s));  // a peso bond of BESTADO
    EXPECT_EQ(out.insertados, static_cast<int>(rows.size()));
    // The list names the holding of each problem.
    const core::MemTable& t = errores.T_Paradox;
    bool nombrado = false;
    for (int r : t.rows())
        nombrado |= t.at(r, u"Nemotecnico"_s).asString() == u"BEST-D"_s &&
                    t.at(r, u"Emisor"_s).asString() == u"BESTADO"_s;
    EXPECT_TRUE(nombrado);
}

// Every column of both fixed-income stocks and their error lists, as the demo closing gives them
// and with the problems each lists.
TEST_F(SusesoStockRf, BothStocksKeepTheirWholeOutput) {
    const auto pin = [&](const char* file) {
        QString texto;
        for (const auto kind : {mutual_runs::StockRfKind::Suseso, mutual_runs::StockRfKind::Svci}) {
            const bool svci = kind == mutual_runs::StockRfKind::Svci;
            const QString tabla = svci ? u"YQ_SVCI_STOCK_RF"_s : u"YQ_SUS_STOCK_RF"_s;
            errores.clear();
            env.exec(u"DELETE FROM "_s + tabla);
            ASSERT_EQ(
                mutual_runs::runStockRf(kind, kCaption, test::demoStockRfInputs(), errores, progress).fin,
                StockRfOutcome::Fin::Terminado);
            texto +=
                u"["_s + tabla + u"]\n"_s +
                test::pinnedRows(env, u"SELECT * FROM "_s + tabla + u" ORDER BY Folio_interno, Item_OMD"_s) +
                u"\n[errores]\n"_s + test::pinnedRows(errores.T_Paradox) + u"\n"_s;
        }
        test::expectPinned(texto, QString::fromLatin1(file));
    };
    pin("tests/mutuals_suseso/data/StockRfDemo.txt");
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUSESO' AND Codigo_Objeto = 'MONEDA'"
        u" AND Codigo_Sistema = 'UF';"
        u"UPDATE YQ_SYS_IDENTIDAD SET Credencial = '' WHERE Codigo_Identidad = 'BESTADO';"
        u"UPDATE YQ_RES_MERCADO SET Clasif_Riesgo = '' WHERE Folio_Interno = '8502'"_s);
    pin("tests/mutuals_suseso/data/StockRfProblems.txt");
}

// A UF removed between two runs of the session counts in the second, though an earlier valuation
// left the conversions reading through their value cache: the UF bond has no value and is left out.
TEST_F(SusesoStockRf, ARerunTakesTheExchangeValuesAsTheyAreNow) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    ASSERT_TRUE(storedRows(env).count(u"1001/1"_s));
    env.exec(u"DELETE FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-06-28'"_s);
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    const auto rows = storedRows(env);
    EXPECT_FALSE(rows.count(u"1001/1"_s));
    EXPECT_TRUE(rows.count(u"8501/1"_s));  // a peso bond needs no value
}

TEST_F(SusesoStockRf, AFailingInsertLeavesTheTableAsItWas) {
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SUS_STOCK_RF"_s});
    ASSERT_FALSE(before.rows().at(u"YQ_SUS_STOCK_RF"_s).isEmpty());
    test::inject(env, test::Fault::raise(u"YQ_SUS_STOCK_RF"_s, 2));
    env.ui().clear();
    const StockRfOutcome out = run(errores, progress);
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUS_STOCK_RF"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado..."_s));
    EXPECT_TRUE(errorTexts(errores).contains(
        u"BASE DE DATOS :  : Error al Insertar Registro en Tabla YQ_SUS_STOCK_RF_TXT"_s));
}

namespace {
// Asks to stop once the first holding is read.
class StopAfterFirst : public core::NullProgress {
  public:
    bool cancelled() const override { return record() >= 1; }
};
}  // namespace

TEST_F(SusesoStockRf, AStopKeepsTheRowsWrittenSoFar) {
    StopAfterFirst stop;
    const StockRfOutcome out = run(errores, stop);
    EXPECT_EQ(out.fin, StockRfOutcome::Fin::Abortado);
    EXPECT_EQ(out.leidos, 1);
    EXPECT_EQ(static_cast<int>(storedRows(env).size()), out.insertados);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado ..."_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
}

TEST_F(SusesoStockRf, MissingInputsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        QString cartera;
        TDateTime fecha;
        QString mensaje;
        mutual_runs::StockRfControl foco;
    };
    const Case cases[] = {
        {u"  "_s, core::EncodeDate(2024, 6, 28), u"Debe Seleccionar una Cartera Válida"_s,
         mutual_runs::StockRfControl::Cartera},
        {u"VIDA01"_s, core::kNullDate, u"Debe Seleccionar Fecha de Cierre Válida"_s,
         mutual_runs::StockRfControl::FechaCierre},
    };
    for (const Case& c : cases) {
        auto in = test::demoStockRfInputs();
        in.cartera = c.cartera;
        in.fechaCierre = c.fecha;
        const StockRfOutcome out = run(errores, progress, in);
        EXPECT_EQ(out.fin, StockRfOutcome::Fin::Detenido);
        EXPECT_EQ(out.foco, c.foco);
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
    }
    EXPECT_TRUE(storedRows(env).empty());
}

TEST_F(SusesoStockRf, AClosingWithoutHoldingsEmptiesTheDateAndSaysSo) {
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    env.exec(u"DELETE FROM YQ_RES_MERCADO"_s);
    EXPECT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Detenido);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para datos Ingresados"_s);
    EXPECT_TRUE(storedRows(env).empty());
}

TEST(SusesoDepositCode, TheTermDecidesBetweenShortAndLong) {
    const TDateTime op = core::EncodeDate(2024, 1, 1);
    EXPECT_EQ(mutual_runs::depositCode(u"DPL"_s, op, op + 365), u"DPC"_s);
    EXPECT_EQ(mutual_runs::depositCode(u"DPC"_s, op, op + 366), u"DPL"_s);
    EXPECT_EQ(mutual_runs::depositCode(u"BCU"_s, op, op + 366), u"BCU"_s);
}

TEST_F(SusesoStockRf, TheFileHoldsEveryRowOfTheDateWithDatesAsTheSupervisorReadsThem) {
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    // A row of another company of the same date goes into the file too.
    env.exec(
        u"INSERT INTO YQ_SUS_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, Item_OMD)"
        u" VALUES ('OTRA', 'X', '2024-06-28', 'Z', '1', 1)"_s);
    QTemporaryDir dir;
    const QString ruta = mutuals_suseso::writeSusesoStockRfFile(dir.path(), core::EncodeDate(2024, 6, 28));
    EXPECT_EQ(QFileInfo(ruta).fileName(), u"SUSSTOCKRF240628.TXT"_s);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"TIPO_FONDO;FOLIO_INTERNO;ITEM_OMD;Fecha_Compra;FECHA_PAGO;"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(u";DURATION;DURATION_MOD"_s));
    EXPECT_EQ(lines.size() - 1, static_cast<int>(storedRows(env).size()));
    const QString bcu = lines.filter(u"A;1001;1;"_s).value(0);
    EXPECT_TRUE(bcu.startsWith(u"A;1001;1;"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(bcu.contains(u";2020-01-01;"_s)) << bcu.toStdString();
    EXPECT_TRUE(lines.last().startsWith(u"Z;1;1;"_s));  // ordered by fund type
}

// The file has no quoting: a custodian's name holding ";" would split its line into one field
// more and shift every later field.
TEST_F(SusesoStockRf, ASeparatorInsideANameIsWrittenAsABlank) {
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    env.exec(u"UPDATE YQ_SUS_STOCK_RF SET NOMBRE_CUSTODIO = 'Ñuñoa; x' WHERE Folio_interno = '1001'"_s);
    QTemporaryDir dir;
    QFile f(mutuals_suseso::writeSusesoStockRfFile(dir.path(), core::EncodeDate(2024, 6, 28)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_EQ(line.count(u';'), 37) << line.toStdString();  // 38 fields
    const QString bcu = lines.filter(u"A;1001;1;"_s).value(0);
    EXPECT_TRUE(bcu.contains(u";Ñuñoa  x;"_s)) << bcu.toStdString();
}

TEST_F(SusesoStockRf, CustodyAndMarketRateFollowTheirSources) {
    env.exec(
        u"INSERT INTO YQ_SUP_EXCP_CUSTODIA (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd)"
        u" VALUES ('CORDILLERA', '2024-06-28', 'CRF', '8501', 1);"
        u"UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'BNYM' WHERE Folio_Interno = '8502';"
        u"INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo)"
        u" VALUES ('BCU0300130', '2024-06-28', 'TIR_PROM', 2.41, 'TIR')"_s);
    ASSERT_EQ(run(errores, progress).fin, StockRfOutcome::Fin::Terminado);
    const auto rows = storedRows(env);
    // Listed as an exception of the closing: not custodiable, whatever its instrument's node says.
    ASSERT_TRUE(rows.count(u"8501/1"_s));
    EXPECT_EQ(rows.at(u"8501/1"_s).SUSCEPTIBLE_CUSTODIA, u"N"_s);
    // A custody other than the DCV, with no code and no name: reported abroad, so it needs a name.
    EXPECT_FALSE(rows.count(u"8502/1"_s));
    EXPECT_TRUE(
        errorTexts(errores).contains(u" Custodia :  : No existe Razón Social Para Custodia ;BNYM"
                                     u" Transacción ;CRF Folio ;8502 Item ;1"_s))
        << errorTexts(errores).join(u'\n').toStdString();
    // The average rate of the day stands before the valuation's.
    EXPECT_DOUBLE_EQ(rows.at(u"1001/1"_s).TASA_MERCADO, 2.41);
}

TEST_F(SusesoStockRf, AConsolidatedRunCoversTheChosenPortfolios) {
    const QString pid = QString::number(session::RunId());
    for (const char* cartera : {"VIDA01", "PATRIM01"}) {
        env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s + pid +
                 u", 'CORDILLERA', '"_s + QString::fromLatin1(cartera) + u"')"_s);
    }
    // A row of another company of the date stays.
    env.exec(
        u"INSERT INTO YQ_SUS_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, Folio_interno, Item_OMD)"
        u" VALUES ('OTRA', 'X', '2024-06-28', '9', 1)"_s);
    auto in = test::demoStockRfInputs();
    in.cartera = u"CONSOLIDA"_s;
    in.consolida = true;
    ASSERT_EQ(run(errores, progress, in).fin, StockRfOutcome::Fin::Terminado);
    const auto rows = storedRows(env);
    EXPECT_TRUE(rows.count(u"1001/1"_s));
    EXPECT_TRUE(rows.count(u"1001/2"_s));  // the PATRIM01 item
    EXPECT_TRUE(rows.count(u"9/1"_s));
}
