// Tables 4 to 6 of the mutual: the demo's table 3 of VIDA01 at 28/06/2024 set against the
// instrument and issuer classes of the mutual and the limits of each class. Every share is
// recomputed here from table 3 and the purchase items, with the classes written out by hand.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <memory>

#include "core/Progress.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutuals_suseso/Cuadro3Run.h"
#include "mutuals_suseso/MutualLimitReports.h"
#include "mutuals_suseso/MutualLimitTables.h"
#include "mutuals_suseso/TFrmCuadro3.h"
#include "mutuals_suseso/TFrmCuadrosLimites.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;
using mutuals_suseso::CuadroLimites;
using mutuals_suseso::CuadroLimitesInputs;
using mutuals_suseso::CuadroLimitesOutcome;

namespace {

const TDateTime kCierreLimites = core::EncodeDate(2024, 6, 28);

// The demo's classes of the mutual, as its demo file writes them.
const std::map<QString, int> kClaseInstrumento = {{u"BCU"_s, 1}, {u"BR"_s, 1}, {u"DPF"_s, 2}, {u"BB"_s, 2},
                                                  {u"LE"_s, 2},  {u"MH"_s, 2}, {u"BE"_s, 3}};
const std::map<QString, int> kClaseEmisor = {
    {u"BCENTRAL"_s, 1}, {u"IPS"_s, 1}, {u"BESTADO"_s, 2}, {u"FALABELLA"_s, 3}};

// Book value in thousands of VIDA01's table 3, per instrument or issuer of its purchase items.
std::map<QString, double> bookValueBy(test::TestEnv& env, const QString& column) {
    core::Query q(env.db());
    q.exec(u"SELECT b."_s + column +
           u", SUM(i.Valor_Contable_MC) FROM YQ_SUP_CUADRO_3 i JOIN YQ_TRA_OMD_DET_RF b"
           " ON b.Empresa = i.Empresa AND b.Transaccion = i.Transaccion AND b.Folio_Interno = i.Folio_Interno"
           " AND b.Item_Omd = i.Item_Omd WHERE i.Cartera = 'VIDA01' GROUP BY b."_s +
           column);
    std::map<QString, double> values;
    while (q.next())
        values[q.asString(0).trimmed()] = q.asDouble(1) / 1000;
    return values;
}

double totalBookValue(test::TestEnv& env) {
    core::Query q(env.db());
    q.exec(u"SELECT SUM(Valor_Contable_MC) FROM YQ_SUP_CUADRO_3 WHERE Cartera = 'VIDA01'"_s);
    return q.next() ? q.asDouble(0) / 1000 : 0;
}

struct NodeRow {
    double valor = 0, porcentaje = 0, limite = 0;
    QString descripcion;
};

std::map<int, NodeRow> byNode(const core::MemTable& t) {
    std::map<int, NodeRow> rows;
    for (int r : t.rows()) {
        NodeRow& n = rows[t.at(r, u"Nodo"_s).asInteger()];
        n.valor += t.at(r, u"Valor_Invertido_MC"_s).asFloat();
        n.porcentaje += t.at(r, u"Porcentaje"_s).asFloat();
        n.limite = t.at(r, u"Limite"_s).asFloat();
        n.descripcion = t.at(r, u"Descripcion"_s).asString();
    }
    return rows;
}

// Asks to stop once one row is read.
class StopAfterOne : public core::NullProgress {
  public:
    bool cancelled() const override { return record() >= 1; }
};

class MutualLimitTables : public ::testing::Test {
  protected:
    MutualLimitTables() {
        test::startDemoUserSession();
        mutuals_suseso::Cuadro3Inputs tres;
        tres.cartera = u"VIDA01"_s;
        tres.fechaCierre = kCierreLimites;
        mutual_runs::MutualErrorList errores;
        cuadro3Filas = mutuals_suseso::runCuadro3(u"Cuadro 3"_s, tres, errores, progress).insertados;
        mutuals_suseso::defineT_Cuadro4(t4);
        mutuals_suseso::defineT_Cuadro5(t5);
        mutuals_suseso::defineT_Cuadro6(t6);
    }
    CuadroLimitesOutcome run(CuadroLimites cuadro, const QString& clasificacion, core::MemTable& t,
                             const QList<int>& nodos = {}) {
        CuadroLimitesInputs in;
        in.cartera = u"VIDA01"_s;
        in.fechaCierre = kCierreLimites;
        in.clasificacion = clasificacion;
        in.nodosGrilla = 3;
        in.nodosMarcados = nodos;
        return mutuals_suseso::runCuadroLimites(cuadro, u"Informe Cuadro"_s, in, t, progress);
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    core::NullProgress progress;
    int cuadro3Filas = 0;
    core::MemTable t4, t5, t6;
};

// Table 3 of the demo from its window; its row problems open the error report, then the table.
void runDemoTable3FromItsWindow() {
    mutuals_suseso::TFrmCuadro3 tres;
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); }).then([](QDialog& d) { d.reject(); });
    session::reg::click(tres, u"BTN_Calculo"_s);
}

}  // namespace

TEST_F(MutualLimitTables, Table4SharesEachClassOfThePortfolioBesideItsLimit) {
    ASSERT_GT(cuadro3Filas, 0);
    const double total = totalBookValue(env);
    ASSERT_GT(total, 0);
    struct Case {
        QString clasificacion;
        QString columna;
        const std::map<QString, int>* clases;
        std::map<int, double> limites;  // those of the demo in force at 28/06/2024
    };
    const Case cases[] = {
        {u"INSTMUTUAL"_s, u"Instrumento"_s, &kClaseInstrumento, {{1, 80}, {2, 40}, {3, 15}, {999, 0}}},
        // The banks' 20 % ended in 2023; the companies' 10 % starts in July.
        {u"EMIMUTUAL"_s, u"Emisor"_s, &kClaseEmisor, {{1, 100}, {2, 30}, {3, 0}, {999, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clasificacion.toStdString());
        const CuadroLimitesOutcome out = run(CuadroLimites::Cuadro4, c.clasificacion, t4);
        ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado);
        std::map<int, double> esperado;
        for (const auto& [elemento, valor] : bookValueBy(env, c.columna)) {
            const auto clase = c.clases->find(elemento);
            esperado[clase == c.clases->end() ? 999 : clase->second] += valor;
        }
        const auto filas = byNode(t4);
        ASSERT_EQ(filas.size(), c.limites.size());
        double porcentajes = 0;
        for (const auto& [nodo, limite] : c.limites) {
            ASSERT_TRUE(filas.count(nodo)) << nodo;
            EXPECT_NEAR(filas.at(nodo).valor, esperado[nodo], 1e-6) << nodo;
            EXPECT_NEAR(filas.at(nodo).porcentaje, esperado[nodo] / total * 100, 1e-9) << nodo;
            EXPECT_DOUBLE_EQ(filas.at(nodo).limite, limite) << nodo;
            porcentajes += filas.at(nodo).porcentaje;
        }
        EXPECT_NEAR(porcentajes, 100, 1e-9);
        EXPECT_EQ(filas.at(999).descripcion, u"OTROS SIN CLASIFICACION"_s);
    }
    // A class without holdings is listed with nothing; the bond re-allocated to another portfolio
    // (1001/2) still counts in its class.
    EXPECT_DOUBLE_EQ(byNode(t4).at(3).valor, 0);
    EXPECT_GT(bookValueBy(env, u"Emisor"_s).at(u"BCENTRAL"_s), 0);
}

TEST_F(MutualLimitTables, Table5ListsEachIssuerUnderItsClassAndSumsTheUnclassified) {
    ASSERT_EQ(run(CuadroLimites::Cuadro5, u"EMIMUTUAL"_s, t5).fin, MutualRunOutcome::Fin::Terminado);
    const double total = totalBookValue(env);
    const auto valores = bookValueBy(env, u"Emisor"_s);
    double sinClase = 0;
    for (const auto& [emisor, valor] : valores)
        if (!kClaseEmisor.count(emisor))
            sinClase += valor;
    ASSERT_GT(sinClase, 0);
    std::map<QString, NodeRow> filas;
    for (int r : t5.rows()) {
        NodeRow& n = filas[t5.at(r, u"Emisor"_s).asString()];
        n.valor = t5.at(r, u"Valor_Invertido_MC"_s).asFloat();
        n.porcentaje = t5.at(r, u"Porcentaje"_s).asFloat();
        n.limite = t5.at(r, u"Limite"_s).asFloat();
        n.descripcion = t5.at(r, u"Descripcion"_s).asString();
    }
    // One row per classified issuer held, the issuer's name as description, and one for the rest.
    ASSERT_TRUE(filas.count(u"BESTADO"_s));
    EXPECT_NEAR(filas.at(u"BESTADO"_s).valor, valores.at(u"BESTADO"_s), 1e-6);
    EXPECT_NEAR(filas.at(u"BESTADO"_s).porcentaje, valores.at(u"BESTADO"_s) / total * 100, 1e-9);
    EXPECT_DOUBLE_EQ(filas.at(u"BESTADO"_s).limite, 30);
    EXPECT_FALSE(filas.at(u"BESTADO"_s).descripcion.isEmpty());
    EXPECT_FALSE(filas.count(u"FALABELLA"_s));
    ASSERT_TRUE(filas.count(QString()));
    EXPECT_NEAR(filas.at(QString()).valor, sinClase, 1e-6);
    EXPECT_EQ(filas.at(QString()).descripcion, u"OTROS SIN CLASIFICACION"_s);
    // Ordered by class: the unclassified last.
    t5.last();
    EXPECT_EQ(t5.asInteger(u"Nodo"_s), 999);

    // Printed grouped by class, each group headed by the class and its limit.
    mutuals_suseso::CuadroLimitesReportInputs in;
    in.cartera = u"VIDA01"_s;
    in.fechaCierre = kCierreLimites;
    in.clasificacion = u"EMIMUTUAL"_s;
    in.sObjeto = u"EMISOR"_s;
    reports::Report r = mutuals_suseso::cuadro5Report(t5, in);
    r.prepare();
    QStringList grupos;
    for (int row : r.rows().rows())
        grupos << r.rows().at(row, u"Grupo"_s).asString();
    grupos.removeDuplicates();
    ASSERT_EQ(grupos.size(), 3) << grupos.join(u" | "_s).toStdString();
    EXPECT_TRUE(grupos.at(1).startsWith(u"Bancos"_s)) << grupos.at(1).toStdString();
    EXPECT_TRUE(grupos.at(1).endsWith(u"%"_s)) << grupos.at(1).toStdString();
    EXPECT_EQ(grupos.at(2),
              u"OTROS NO CLASIFICADOS   "_s + reports::reportLocale().toString(0.0, 'f', 1) + u"%"_s);
}

TEST_F(MutualLimitTables, Table6SharesEachSeriesOfTheTickedClassesInThePortfolioAndInItsIssue) {
    // The bank's series D registered for 2,000,000,000.
    core::Query registro(env.db());
    registro.exec(
        u"INSERT INTO YQ_FIN_INSCRIPCION (Fecha_Vigencia, Codigo_Emisor, Codigo_Instrumento, Serie,"
        " Monto_Inscripcion, Moneda_Inscripcion) VALUES ('2021-08-01', 'BESTADO', 'BB', 'D', 2000000000,"
        " 'CLP')"_s);
    ASSERT_EQ(run(CuadroLimites::Cuadro6, u"EMIMUTUAL"_s, t6, {2}).fin, MutualRunOutcome::Fin::Terminado);
    const double total = totalBookValue(env);
    std::map<QString, int> porNemotecnico;
    for (int r : t6.rows()) {
        EXPECT_EQ(t6.at(r, u"Nodo"_s).asInteger(), 2);
        const QString nemo = t6.at(r, u"nemotecnico"_s).asString();
        ++porNemotecnico[nemo];
        const double cartera = t6.at(r, u"Valor_Cartera"_s).asFloat();
        EXPECT_NEAR(t6.at(r, u"Porcentaje_Fondo"_s).asFloat(), cartera / total * 100, 1e-9)
            << nemo.toStdString();
        if (nemo == u"BEST-D"_s) {
            // 2,000,000,000 registered: M$ 2,000,000.
            EXPECT_DOUBLE_EQ(t6.at(r, u"Valor_Serie"_s).asFloat(), 2000000);
            EXPECT_NEAR(t6.at(r, u"Porcentaje_Serie"_s).asFloat(), cartera / 2000000 * 100, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(t6.at(r, u"Valor_Serie"_s).asFloat(), 0) << nemo.toStdString();
            EXPECT_DOUBLE_EQ(t6.at(r, u"Porcentaje_Serie"_s).asFloat(), 0) << nemo.toStdString();
        }
        EXPECT_TRUE(t6.at(r, u"Limite"_s).isNull());
    }
    EXPECT_EQ(porNemotecnico.count(u"BEST-D"_s), 1u);
    // Only the banks' series: nothing of the State's bonds.
    EXPECT_FALSE(porNemotecnico.count(u"BCU0300130"_s));
}

TEST_F(MutualLimitTables, RefusedInputsAndEmptyDataEndTheRunWithTheirMessage) {
    struct Case {
        const char* nombre;
        CuadroLimites cuadro;
        QString cartera;
        TDateTime fecha;
        QString clasificacion;
        int grilla;
        QList<int> marcados;
        QString mensaje;
        bool pasoChequeos;
    };
    const TDateTime f = kCierreLimites;
    const Case cases[] = {
        {"no portfolio",
         CuadroLimites::Cuadro5,
         u" "_s,
         f,
         u"EMIMUTUAL"_s,
         3,
         {1},
         u"Debe Seleccionar una Cartera Válida"_s,
         false},
        {"no date",
         CuadroLimites::Cuadro6,
         u"VIDA01"_s,
         0,
         u"EMIMUTUAL"_s,
         3,
         {1},
         u"Debe Seleccionar Fecha de Cierre Válida"_s,
         false},
        {"no classification, table 4",
         CuadroLimites::Cuadro4,
         u"VIDA01"_s,
         f,
         QString(),
         3,
         {1},
         u"Debe Seleccionar Clasificación Válida"_s,
         false},
        {"empty grid",
         CuadroLimites::Cuadro6,
         u"VIDA01"_s,
         f,
         u"INSTMUTUAL"_s,
         0,
         {},
         u"No existe Detalle de Clasificaciones Para :INSTMUTUAL"_s,
         false},
        {"nothing ticked",
         CuadroLimites::Cuadro6,
         u"VIDA01"_s,
         f,
         u"EMIMUTUAL"_s,
         3,
         {},
         u"Debe Seleccionar Detalle de Clasificaciones"_s,
         false},
        {"no table 3, table 4",
         CuadroLimites::Cuadro4,
         u"VIDA01"_s,
         core::EncodeDate(2024, 5, 31),
         u"EMIMUTUAL"_s,
         3,
         {1},
         u"No existe Generación de Cuadro 3(Valorización) para Valores Ingresados"_s,
         true},
        {"no table 3, table 5",
         CuadroLimites::Cuadro5,
         u"VIDA01"_s,
         core::EncodeDate(2024, 5, 31),
         u"EMIMUTUAL"_s,
         3,
         {1},
         u"No existe Generación de Cuadro 3 para Valores Ingresados"_s,
         true},
        {"no table 3, table 6",
         CuadroLimites::Cuadro6,
         u"VIDA01"_s,
         core::EncodeDate(2024, 5, 31),
         u"EMIMUTUAL"_s,
         3,
         {1},
         u"No existe Generación de Cuadro 3(Valorización) para Valores Ingresados"_s,
         true},
        // Table 5 checks no classification: its node query finds none.
        {"no classification, table 5",
         CuadroLimites::Cuadro5,
         u"VIDA01"_s,
         f,
         QString(),
         3,
         {1},
         u"No existe Clasificación de Mutuaria Para Emisores ..."_s,
         true},
        {"classes of another classification",
         CuadroLimites::Cuadro4,
         u"VIDA01"_s,
         f,
         u"CARTMUTUAL"_s,
         3,
         {1},
         u"No existe Clasificación de Mutuaria Para Instrumentos ..."_s,
         true},
    };
    for (const Case& c : cases) {
        CuadroLimitesInputs in;
        in.cartera = c.cartera;
        in.fechaCierre = c.fecha;
        in.clasificacion = c.clasificacion;
        in.nodosGrilla = c.grilla;
        in.nodosMarcados = c.marcados;
        core::MemTable& t = c.cuadro == CuadroLimites::Cuadro4   ? t4
                            : c.cuadro == CuadroLimites::Cuadro5 ? t5
                                                                 : t6;
        const CuadroLimitesOutcome out =
            mutuals_suseso::runCuadroLimites(c.cuadro, u"Informe"_s, in, t, progress);
        EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Detenido) << c.nombre;
        EXPECT_EQ(out.pasoChequeos, c.pasoChequeos) << c.nombre;
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje) << c.nombre;
    }
}

TEST_F(MutualLimitTables, ALimitCountsFromItsFirstToItsLastDay) {
    core::Query q(env.db());
    q.exec(
        u"INSERT INTO YQ_FIN_LIMITES_CLASIF (Empresa, Cartera, Fecha_Desde, Fecha_Hasta, Objeto, Nodo,"
        " Porcentaje) VALUES ('CORDILLERA', 'MUT3', '2024-03-01', '2024-03-31', 'EMIMUTUAL', 5, 25)"_s);
    struct Case {
        TDateTime fecha;
        double limite;
    };
    const Case cases[] = {{core::EncodeDate(2024, 2, 29), 0},
                          {core::EncodeDate(2024, 3, 1), 25},
                          {core::EncodeDate(2024, 3, 31), 25},
                          {core::EncodeDate(2024, 4, 1), 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mutuals_suseso::limiteNodo(u"CORDILLERA"_s, u"MUT3 "_s, c.fecha, u"EMIMUTUAL"_s, 5),
                         c.limite)
            << core::ToIsoText(c.fecha).toStdString();
    EXPECT_DOUBLE_EQ(mutuals_suseso::limiteNodo(u"CORDILLERA"_s, u"MUT3"_s, core::EncodeDate(2024, 3, 5),
                                                u"INSTMUTUAL"_s, 5),
                     0);
}

TEST_F(MutualLimitTables, AStopLeavesNoSharesAndADatabaseFailureNoRows) {
    StopAfterOne stop;
    CuadroLimitesInputs in;
    in.cartera = u"VIDA01"_s;
    in.fechaCierre = kCierreLimites;
    in.clasificacion = u"EMIMUTUAL"_s;
    CuadroLimitesOutcome out =
        mutuals_suseso::runCuadroLimites(CuadroLimites::Cuadro4, u"Informe"_s, in, t4, stop);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Abortado);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado ..."_s);
    for (int r : t4.rows())
        EXPECT_TRUE(t4.at(r, u"Porcentaje"_s).isNull());

    // The limits are read per issuer group of table 5: the run fails half way and keeps nothing.
    test::inject(env, test::Fault::dropTable(u"YQ_FIN_LIMITES_CLASIF"_s));
    env.ui().clear();
    out = mutuals_suseso::runCuadroLimites(CuadroLimites::Cuadro5, u"Informe"_s, in, t5, progress);
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(t5.recordCount(), 0);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.ui().contains(u"Proceso Abortado ..."_s));
}

TEST(MutualLimitWindows, Table6TicksTheRememberedClassesRunsPrintsAndKeepsItsChoices) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    runDemoTable3FromItsWindow();
    QStringList titulos;
    {
        auto form = std::make_unique<mutuals_suseso::TFrmCuadro6>();
        EXPECT_EQ(form->Cbo_Clasificacion->currentText(), u"EMIMUTUAL"_s);
        EXPECT_EQ(form->Ed_Porcentaje->text(), u"10"_s);
        ASSERT_EQ(form->Grid_Clasificaciones->rowCount(), 3);
        EXPECT_EQ(form->Grid_Clasificaciones->item(0, 0)->text(), u" Estado y Banco Central"_s);
        EXPECT_EQ(form->nodosMarcados(), (QList<int>{1, 2}));
        EXPECT_FALSE(form->BTN_Informe->isEnabled());
        session::DialogScript script;
        script.then([&titulos](QDialog& d) {
            titulos << d.windowTitle();
            d.reject();
        });
        session::reg::click(*form, u"BTN_Calculo"_s);
        EXPECT_TRUE(titulos.join(u","_s).contains(u"INFORME CUADRO 6"_s))
            << titulos.join(u","_s).toStdString();
        EXPECT_TRUE(form->BTN_Informe->isEnabled());
        EXPECT_GT(form->resultado.recordCount(), 0);
        form->Grid_Clasificaciones->item(0, 1)->setCheckState(Qt::Unchecked);
        form->close();
    }
    mutuals_suseso::TFrmCuadro6 reabierto;
    EXPECT_EQ(reabierto.nodosMarcados(), (QList<int>{2}));
    // A classification typed that is not in the list is refused and cleared.
    session::reg::fill(reabierto, u"Cbo_Clasificacion"_s, u"CARTMUTUAL"_s);
    reabierto.Cbo_ClasificacionNotInList();
    EXPECT_EQ(env.ui().lastMessage().title, u"Clasificacion"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Incorrecto!"_s);
    EXPECT_TRUE(reabierto.Cbo_Clasificacion->currentText().isEmpty());
}

TEST(MutualLimitWindows, Tables4And5PrintAtTheEndOfARunAndNotAfterAStoppedOne) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    runDemoTable3FromItsWindow();
    QStringList titulos;
    const auto cierra = [&titulos](QDialog& d) {
        titulos << d.windowTitle();
        d.reject();
    };
    session::DialogScript script;
    script.then(cierra).then(cierra);
    mutuals_suseso::TFrmCuadro4 cuatro;
    EXPECT_EQ(cuatro.Cbo_Clasificacion->currentText(), u"INSTMUTUAL"_s);
    session::reg::click(cuatro, u"BTN_Calculo"_s);
    EXPECT_TRUE(cuatro.BTN_Informe->isEnabled());
    mutuals_suseso::TFrmCuadro5 cinco;
    session::reg::click(cinco, u"BTN_Calculo"_s);
    EXPECT_TRUE(titulos.join(u","_s).contains(u"INFORME CUADRO 4"_s)) << titulos.join(u","_s).toStdString();
    EXPECT_TRUE(titulos.join(u","_s).contains(u"INFORME CUADRO 5"_s)) << titulos.join(u","_s).toStdString();
    // A run without table 3 takes the last report away.
    cuatro.EdFecha_Calculo->setText(u"31/05/2024"_s);
    session::reg::click(cuatro, u"BTN_Calculo"_s);
    EXPECT_FALSE(cuatro.BTN_Informe->isEnabled());
    cuatro.EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::fill(cuatro, u"Cbo_Clasificacion"_s, QString());
    cuatro.BTN_InformeClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Clasificación Válida"_s);
}
