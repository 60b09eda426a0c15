// The asset flows of a run in the process window: the drill-down from instrument to operation to
// flow over the demo run of 28/06/2024, Annex 4's table 1A four ways over a few flows set by hand,
// the work tables of the drill-down and the workbooks.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "../reports/WorkbookReader_test.h"
#include "DemoRun.h"
#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/fields/NumberText.h"
#include "session/startup/RunId.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/process/AssetFlowViews.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

class FlujosDeActivos : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        librosEn(temp.path());
    }
    std::unique_ptr<TFrm_ProcesoNuevoTSA> abre() {
        auto w = std::make_unique<TFrm_ProcesoNuevoTSA>();
        w->show();
        fill(*w, u"Fecha_Proceso"_s, u"28/06/2024"_s);
        emit w->Fecha_Proceso->editingFinished();
        return w;
    }
    // The results tab on its page of that index.
    static void pagina(TFrm_ProcesoNuevoTSA& w, int indice) {
        w.PageControl->setCurrentIndex(1);
        w.Paginas_Resultados->setCurrentIndex(indice);
    }
    static double numero(const QTableWidget& g, int fila, int columna) {
        return session::fields::parseNumber(g.item(fila, columna)->text()).value_or(-1);
    }
    static QString titulo(const QTableWidget& g, int columna) {
        return g.horizontalHeaderItem(columna)->text();
    }
    static int columna(const QTableWidget& g, const QString& t) {
        for (int c = 0; c < g.columnCount(); ++c)
            if (titulo(g, c) == t)
                return c;
        return -1;
    }
    double sql(const QString& s) { return env.db().scalar(s).toDouble(); }
    std::string rows(const QString& s) { return test::tableRows(env, s).toStdString(); }
    // The last sheet of the last workbook opened.
    exports_test::Sheet ultimaHoja() {
        const QString libro = opener.opened().value(opener.opened().size() - 1);
        EXPECT_FALSE(libro.isEmpty());
        return exports_test::ReadSheet(libro, static_cast<int>(exports_test::SheetNames(libro).size()));
    }
    QTemporaryDir temp;
    reports::ScopedFileOpener opener;
};

// The first sheet cell holding the text, or none.
QString celdaCon(const exports_test::Sheet& hoja, const QString& texto) {
    for (auto it = hoja.cells.constBegin(); it != hoja.cells.constEnd(); ++it)
        if (it.value().value.trimmed() == texto)
            return it.key();
    return {};
}

TEST_F(FlujosDeActivos, TheDrillDownGoesFromInstrumentToOperationToFlowAndExports) {
    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_Flujos_Externos = true;
    a.Castigo_Default = a.Castigo_Prepago = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
        << errores().join(u'\n').toStdString();
    auto w = abre();
    pagina(*w, 1);
    const QTableWidget& g1 = *w->Grilla_Flujos;
    // Only the instruments with fixed-income flows, in order.
    const QString instrumentos = test::tableRows(
        env,
        u"SELECT DISTINCT INSTRUMENTO FROM YQ_SUP_TSA_FLUJOS_DET WHERE ORIGEN = 'FLUJOS_RF' ORDER BY 1"_s);
    QStringList enGrilla;
    for (int f = 0; f < g1.rowCount(); ++f)
        enGrilla << g1.item(f, 1)->text();
    ASSERT_FALSE(enGrilla.isEmpty());
    EXPECT_EQ(enGrilla.join(u','), instrumentos);
    EXPECT_EQ(titulo(g1, 8), u"Flujo Ajustado"_s);
    // Each instrument's sums take every flow of it, the adjusted one with its prepaid amount.
    const QString inst = enGrilla[0];
    const QString deInst = u" FROM YQ_SUP_TSA_FLUJOS_DET WHERE INSTRUMENTO = '%1'"_s.arg(inst);
    EXPECT_NEAR(numero(g1, 0, 4), sql(u"SELECT SUM(VALOR_FLUJO_ORIGINAL_MC)"_s + deInst), 0.006);
    EXPECT_NEAR(numero(g1, 0, 5), sql(u"SELECT SUM(MONTO_DEFAULT_GENERAL) + SUM(MONTO_MOROSIDAD)"_s + deInst),
                0.006);
    EXPECT_NEAR(numero(g1, 0, 8), sql(u"SELECT SUM(FLUJO_AJUSTADO) + SUM(MONTO_PREPAGO)"_s + deInst), 0.006);
    EXPECT_GT(sql(u"SELECT COUNT(*) FROM YQ_TEMP_RES_TSA_FOLIO WHERE PID = %1"_s.arg(session::RunId())), 0);

    // Its operations, the adjusted flow without the prepaid amount.
    w->wwExpandButton1BeforeExpand(0);
    const QTableWidget& g2 = *w->Grilla_Flujos2;
    EXPECT_EQ(g2.rowCount(),
              sql(u"SELECT COUNT(*) FROM (SELECT DISTINCT FOLIO_INTERNO, ITEM_OMD, TRANSACCION"_s + deInst +
                  u" AND ORIGEN = 'FLUJOS_RF') x"_s));
    ASSERT_GE(g2.rowCount(), 1);
    EXPECT_EQ(titulo(g2, 2), u"Folio Interno"_s);
    const QString folio = g2.item(0, 2)->text();
    const QString item = g2.item(0, 3)->text();
    const QString deOperacion = deInst + u" AND FOLIO_INTERNO = '%1' AND ITEM_OMD = %2"_s.arg(folio, item);
    EXPECT_NEAR(numero(g2, 0, 12), sql(u"SELECT SUM(FLUJO_AJUSTADO)"_s + deOperacion), 0.006);

    // The operation's flows, every column.
    w->wwExpandButton2BeforeExpand(0);
    const QTableWidget& g3 = *w->Grilla_Flujos3;
    EXPECT_EQ(g3.rowCount(), sql(u"SELECT COUNT(*)"_s + deOperacion));
    EXPECT_EQ(g3.columnCount(), 64);
    // Under titles, never the table's column names.
    EXPECT_EQ(titulo(g3, 0), u"Empresa"_s);
    EXPECT_EQ(titulo(g3, 15), u"Fecha\nFlujo"_s);
    for (int c = 0; c < g3.columnCount(); ++c)
        EXPECT_FALSE(titulo(g3, c).contains(u'_')) << titulo(g3, c).toStdString();
    EXPECT_TRUE(g3.item(0, 15)->text().contains(u'/')) << g3.item(0, 15)->text().toStdString();

    // The instruments' workbook, under the grid's titles.
    w->Excel1->trigger();
    const exports_test::Sheet hoja = ultimaHoja();
    EXPECT_FALSE(celdaCon(hoja, u"Valor Flujo Original"_s).isEmpty());
    EXPECT_FALSE(celdaCon(hoja, inst).isEmpty());
    w->Grilla_Flujos->setCurrentCell(0, 1);
    w->PopupMenu1Popup();
    EXPECT_EQ(w->ExcelDetalle1->text(), u"Excel Detalle "_s + inst);
    const int antes = static_cast<int>(opener.opened().size());
    w->ExcelDetalle1->trigger();
    EXPECT_EQ(opener.opened().size(), antes + 1);
    const exports_test::Sheet detalle = ultimaHoja();
    EXPECT_FALSE(celdaCon(detalle, u"Fecha Flujo"_s).isEmpty());
    EXPECT_TRUE(celdaCon(detalle, u"FECHA_FLUJO"_s).isEmpty());
    // The operation's flows go to their workbook under the same titles, each on one line.
    w->Excel3->trigger();
    EXPECT_FALSE(celdaCon(ultimaHoja(), u"Saldo Insoluto Original UM"_s).isEmpty());

    // Closing the window leaves none of its drill-down rows.
    w->close();
    EXPECT_EQ(sql(u"SELECT COUNT(*) FROM YQ_TEMP_RES_TSA_FOLIO WHERE PID = %1"_s.arg(session::RunId())), 0);
    EXPECT_EQ(sql(u"SELECT COUNT(*) FROM YQ_TEMP_RES_TSA_INSTRUM WHERE PID = %1"_s.arg(session::RunId())), 0);
}

// A few aggregated flows set by hand over the demo's column map: BCU in column 2, ARRIENDO in 3,
// titles up to the total in 19; the run's fixed-income portfolio is C1.
class TablaResumida : public FlujosDeActivos {
  protected:
    void SetUp() override {
        FlujosDeActivos::SetUp();
        env.exec(u"DELETE FROM YQ_SUP_TSA_FLUJOS_DET_NEW"_s);
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'TSA-TABLA1'"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('TSA-TABLA1', '28062024', 'C1')"_s);
        // instrument, portfolio, month, origin, original, adjusted, prepaid, delinquency, default, prepayment
        // write-off
        flujo(u"BCU"_s, u"C1"_s, 1, u"FLUJOS_RF"_s, 100, 90, 5, 3, 2, 4);
        flujo(u"BCU"_s, u"C2"_s, 1, u"FLUJOS_RF"_s, 1000, 1000, 0, 0, 0, 0);  // not a portfolio of the run
        flujo(u"XYZ"_s, u"C1"_s, 2, u"FLUJOS_RF"_s, 50, 50, 0, 0, 0, 0);
        flujo(u"XYZ"_s, u"C7"_s, 2, u"OTROS_ACT"_s, 50, 50, 0, 0, 0, 0);  // the same row from the other part
        flujo(u"ARRIENDO"_s, u"C9"_s, 2, u"BRAIZ"_s, 30, 30, 0, 0, 0, 0);
        flujo(u"BCU"_s, u"C1"_s, 3, u"FLUJOS_RF"_s, 0, 0, 0, 0, 0, 0);  // a month of nothing
        flujo(u"BCU"_s, u"C1"_s, 0, u"FLUJOS_RF"_s, 7, 7, 0, 0, 0, 0);  // month 0 is never shown
    }
    void flujo(const QString& inst, const QString& cartera, double tramo, const QString& origen,
               double original, double ajustado, double prepago, double morosidad, double deflt,
               double castigoPrepago) {
        core::Query q(env.db());
        q.prepare(
            u"INSERT INTO YQ_SUP_TSA_FLUJOS_DET_NEW (EMPRESA, CARTERA, INSTRUMENTO, FECHA_PROCESO, TRAMO, "
            u"ORIGEN,"
            " VALOR_FLUJO_ORIGINAL_MC, FLUJO_AJUSTADO, MONTO_PREPAGO, MONTO_MOROSIDAD, MONTO_DEFAULT_GENERAL,"
            " MONTO_PREPAGO_GENERAL, MONTO_PREPAGO_SALINSOL, MONTO_PREPAGO_PROMEMI, MONTO_PREPAGO_PROMPREPAG)"
            " VALUES ('E', :c, :i, :f, :t, :o, :vo, :fa, :mp, :mm, :md, :pg, 0, 0, 0)"_s);
        q.bind(u":c"_s, cartera);
        q.bind(u":i"_s, inst);
        q.bindDate(u":f"_s, tsa_test::kFecha);
        q.bind(u":t"_s, tramo);
        q.bind(u":o"_s, origen);
        q.bind(u":vo"_s, original);
        q.bind(u":fa"_s, ajustado);
        q.bind(u":mp"_s, prepago);
        q.bind(u":mm"_s, morosidad);
        q.bind(u":md"_s, deflt);
        q.bind(u":pg"_s, castigoPrepago);
        q.exec();
    }
    // A table's rows as "field=value" of the fields that hold one.
    static QString lineas(core::MemTable& t) {
        QStringList filas;
        for (t.first(); !t.eof(); t.next()) {
            QStringList celdas;
            for (int c = 0; c < t.fieldCount(); ++c)
                if (!t.field(c).isNull())
                    celdas << t.fieldName(c) + u'=' + QString::number(t.field(c).asFloat());
            filas << celdas.join(u' ');
        }
        return filas.join(u" | "_s);
    }
};

TEST_F(TablaResumida, EachPageLaysTheMonthsOutInTheColumnsOfTable1A) {
    // A second column for BCU: the first one listed wins.
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188', 'COL_5', 'BCU')"_s);
    auto w = abre();
    pagina(*w, 2);
    const QString p = u"PERIODO (1)="_s;
    // BCU of C1 in column 2; XYZ without a column in 18 (counted once from both parts); the
    // month of nothing with its month alone.
    const struct {
        int pagina;
        QString esperado;
    } casos[] = {
        {0, p + u"1 BONOS BANCO CENTRAL (2)=95 TOTAL FLUJOS (19)=95 | "_s + p +
                u"2 BIENES RAICES (3)=30 OTROS (18)=50 TOTAL FLUJOS (19)=80 | "_s + p + u"3"_s},
        {1, p + u"1 BONOS BANCO CENTRAL (2)=100 TOTAL FLUJOS (19)=100 | "_s + p +
                u"2 BIENES RAICES (3)=30 OTROS (18)=50 TOTAL FLUJOS (19)=80 | "_s + p + u"3"_s},
        {2, p + u"1 BONOS BANCO CENTRAL (2)=95 TOTAL FLUJOS (19)=95 | "_s + p +
                u"2 BIENES RAICES (3)=30 OTROS (18)=50 TOTAL FLUJOS (19)=80 | "_s + p + u"3"_s},
        {3, p + u"1 BONOS BANCO CENTRAL (2)=101 TOTAL FLUJOS (19)=101 | "_s + p +
                u"2 BIENES RAICES (3)=30 OTROS (18)=50 TOTAL FLUJOS (19)=80 | "_s + p + u"3"_s},
        // The instruments of no column, each in its own.
        {4, u"PERIODO (1)=2 XYZ (2)=50"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        EXPECT_EQ(lineas(w->Tablas_Resumido[c.pagina]), c.esperado);
        EXPECT_EQ(w->Grillas_Resumido[c.pagina]->rowCount(), w->Tablas_Resumido[c.pagina].recordCount());
    }
    EXPECT_EQ(titulo(*w->Grillas_Resumido[4], 1), u"XYZ (2)"_s);
    // The page's workbook.
    w->Paginas_Resumido->setCurrentIndex(0);
    w->MenuItem4->trigger();
    const exports_test::Sheet hoja = ultimaHoja();
    EXPECT_FALSE(celdaCon(hoja, u"TOTAL FLUJOS (19)"_s).isEmpty());
}

TEST_F(TablaResumida, AMissingTitleOrAMonthOutOfTheGridStopsThePagesWithAMessage) {
    const struct {
        const char* nombre;
        QString cambio;
        QString mensaje;
    } casos[] = {
        {"título", u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'TITCOL_5'"_s,
         u"No existe definición de Titulo para columna 5"_s},
        {"mes", u"UPDATE YQ_SUP_TSA_FLUJOS_DET_NEW SET TRAMO = 1501 WHERE INSTRUMENTO = 'ARRIENDO'"_s,
         u"El tramo 1501 del instrumento ARRIENDO está fuera del rango de meses (0 a 1500)"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        env.exec(c.cambio);
        env.ui().clear();
        auto w = abre();
        pagina(*w, 2);
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        for (const core::MemTable& t : w->Tablas_Resumido)
            EXPECT_EQ(t.recordCount(), 0);
        // Shown again, the pages are tried again.
        env.ui().clear();
        w->Paginas_Resultados->setCurrentIndex(0);
        w->Paginas_Resultados->setCurrentIndex(2);
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        w.reset();
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'TITCOL_5'"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188', 'TITCOL_5', 'COLUMNA (5)')"_s);
        env.exec(u"UPDATE YQ_SUP_TSA_FLUJOS_DET_NEW SET TRAMO = 2 WHERE INSTRUMENTO = 'ARRIENDO'"_s);
    }
}

TEST_F(FlujosDeActivos, TheDrillDownRowsOfTheWindowAndThoseOlderThanADayAreDeleted) {
    const qint64 otro = session::RunId() + 1;
    core::Query q(env.db());
    q.prepare(u"INSERT INTO YQ_TEMP_RES_TSA_FOLIO (PID, FECHA_CREACION, INSTRUMENTO) VALUES (:p, :f, :i)"_s);
    const TDateTime ahora = DM_Comun().fecha_hora_Servidor();
    const struct {
        qint64 pid;
        TDateTime creado;
        const char* inst;
    } filas[] = {
        {session::RunId(), ahora, "PROPIA"}, {otro, ahora - 0.5, "RECIENTE"}, {otro, ahora - 1.5, "VIEJA"}};
    for (const auto& f : filas) {
        q.bind(u":p"_s, f.pid);
        q.bindDate(u":f"_s, f.creado);
        q.bind(u":i"_s, f.inst);
        q.exec();
    }
    tsa::Borra_Temp_Flujos();
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO FROM YQ_TEMP_RES_TSA_FOLIO"_s), "RECIENTE");
}

}  // namespace
