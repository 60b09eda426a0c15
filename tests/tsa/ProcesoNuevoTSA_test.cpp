// The adequacy test's process window, driven as a user would over the demo closing of 28/06/2024:
// its checks before a run, the arguments the engine receives in each context, the validation of
// the date's parameter data, the run's error report, and the window its run keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include "DemoRun.h"
#include "core/db/Query.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/NumberText.h"
#include "session/startup/RunId.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TableRows.h"
#include "support/TypedInput.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "tsa/process/SufficiencyViews.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

class ProcesoNuevoTSA : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        tsa_test::corridaDeTresMeses(env);
    }
    // The window as the menu entry of the context opens it, the engine replaced by a recorder.
    std::unique_ptr<TFrm_ProcesoNuevoTSA> abre(const QString& contexto = u"NCG188"_s) {
        DM_Variables_Menu().sLlamado_Desde = contexto;
        auto w = std::make_unique<TFrm_ProcesoNuevoTSA>();
        w->runEngine = [this](const tsa::ArgumentosTSA& a) { corrida = a; };
        w->show();
        return w;
    }
    void fecha(TFrm_ProcesoNuevoTSA& w, const QString& texto) {
        fill(w, u"Fecha_Proceso"_s, texto);
        emit w.Fecha_Proceso->editingFinished();
    }
    std::optional<tsa::ArgumentosTSA> corrida;
};

TEST_F(ProcesoNuevoTSA, ARegulatoryRunTakesTheDefaultCodeAsEveryScenarioPart) {
    auto w = abre();
    EXPECT_EQ(w->windowTitle(), u"Proceso TSA."_s);
    EXPECT_EQ(w->ed_Cod_proceso->currentText(), u"PROC-TSA"_s);
    EXPECT_TRUE(w->sEscenario_Act.isEmpty());  // nothing until a date is entered
    fecha(*w, u"28/06/2024"_s);
    EXPECT_EQ(w->sEscenario_Act, u"PROC-TSA"_s);
    EXPECT_EQ(w->sEscenario_Cla, u"PROC-TSA"_s);
    fill(*w, u"Chk_Flujos_Folio"_s, u"S"_s);
    click(*w, u"BTN_Proceso"_s);
    ASSERT_TRUE(corrida) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(corrida->sOrigen_Llamada, u"TSA_COMPANIAS_NEW"_s);
    EXPECT_FALSE(corrida->bEjecuta_Proceso);
    EXPECT_EQ(corrida->sProceso, u"PROC-TSA"_s);
    EXPECT_EQ(corrida->sCartera, u"CONSOLIDA"_s);
    EXPECT_TRUE(corrida->Castigo_Default && corrida->Castigo_Prepago && corrida->Incorpora_Flujos_Externos &&
                corrida->Incorpora_RV && corrida->CalculoSuficienciaInSuficiencia);
    EXPECT_TRUE(corrida->bDetalle_Flujos);
    EXPECT_FALSE(corrida->bAporte);
    // After the run the parts are enabled again, still ticked.
    EXPECT_TRUE(w->Chk_Castigo_Default->isEnabled());
    EXPECT_TRUE(w->Chk_Castigo_Default->isChecked());
    EXPECT_TRUE(w->BTN_Proceso->isEnabled());
}

TEST_F(ProcesoNuevoTSA, EachCheckBeforeARunStopsItWithItsMessage) {
    struct Caso {
        QString nombre;
        std::function<void(TFrm_ProcesoNuevoTSA&)> prepara;
        QString mensaje;
    };
    const QList<Caso> casos{
        {u"sin fecha"_s, [](TFrm_ProcesoNuevoTSA&) {}, u"Fecha no valida"_s},
        {u"sin código"_s,
         [this](TFrm_ProcesoNuevoTSA& w) {
             fecha(w, u"28/06/2024"_s);
             w.ed_Cod_proceso->setEditText(QString());
         },
         u"Debe indicar código Proceso"_s},
        {u"sin partes"_s,
         [this](TFrm_ProcesoNuevoTSA& w) {
             fecha(w, u"28/06/2024"_s);
             w.Chk_Proceso_Completo->click();
         },
         u"Se debe ingresar proceso a ejecutar"_s},
        {u"sin operaciones"_s, [this](TFrm_ProcesoNuevoTSA& w) { fecha(w, u"27/06/2024"_s); },
         u"No se indicaron OMDs a incluir"_s},
        {u"sin carteras"_s,
         [this](TFrm_ProcesoNuevoTSA& w) {
             env.exec(u"DELETE FROM YQ_SYS_PARAM_EMPRESA"_s);
             fecha(w, u"28/06/2024"_s);
         },
         u"Se debe ingresar cartera"_s},
    };
    for (const Caso& k : casos) {
        env.ui().clear();
        corrida.reset();
        auto w = abre();
        k.prepara(*w);
        click(*w, u"BTN_Proceso"_s);
        EXPECT_FALSE(corrida) << k.nombre.toStdString();
        EXPECT_EQ(env.ui().lastMessage().text, k.mensaje) << k.nombre.toStdString();
        // The missing code is said in a plain box, the others with the information icon.
        EXPECT_EQ(env.ui().lastMessage().kind, k.nombre == u"sin código"_s ? core::UiMessageKind::Plain
                                                                            : core::UiMessageKind::Information)
            << k.nombre.toStdString();
    }
}

TEST_F(ProcesoNuevoTSA, ARiskBasedCapitalRunTakesTheScenarioOfItsProcessCode) {
    auto w = abre(u"SUPERINTENDENCIA CBR"_s);
    EXPECT_EQ(w->windowTitle(), u"Proceso CBR."_s);
    EXPECT_EQ(w->Label_Proceso->text(), u"Proceso "_s);
    EXPECT_TRUE(w->ed_Cod_proceso->currentText().isEmpty());
    EXPECT_GE(w->ed_Cod_proceso->findText(u"CBR-BASE"_s), 0);
    EXPECT_TRUE(w->Btn_Escenario->isVisible());
    fecha(*w, u"28/06/2024"_s);
    fill(*w, u"ed_Cod_proceso"_s, u"CBR-BASE"_s);
    EXPECT_EQ(w->sEscenario_Act, u"PROC-TSA"_s);
    // A code without a scenario at the date keeps the parts of the last one found.
    env.exec(
        u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCESCE', 'CBR-NADA', 'x')"_s);
    w->ed_Cod_proceso->addItem(u"CBR-NADA"_s);
    fill(*w, u"ed_Cod_proceso"_s, u"CBR-NADA"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontraron escenarios para proceso 'CBR-NADA'"_s);
    EXPECT_EQ(w->sEscenario_Act, u"PROC-TSA"_s);
    fill(*w, u"ed_Cod_proceso"_s, u"CBR-BASE"_s);
    click(*w, u"BTN_Proceso"_s);
    ASSERT_TRUE(corrida) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(corrida->sOrigen_Llamada, u"TSA_CBR"_s);
    EXPECT_TRUE(corrida->bEjecuta_Proceso);
    EXPECT_EQ(corrida->sProceso, u"CBR-BASE"_s);
    DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
}

TEST_F(ProcesoNuevoTSA, TheValidationListsTheParameterDataMissingAtTheDate) {
    auto w = abre();
    fecha(*w, u"28/06/2024"_s);
    session::DialogScript script;
    QStringList hallazgos;
    QString titulo;
    script.then([&](QDialog& d) {
        auto& preview = dynamic_cast<TFrmRPreview&>(d);
        titulo = preview.report()->title;
        core::MemTable& t = preview.Table_Excel;
        for (t.first(); !t.eof(); t.next())
            hallazgos << t.asString(u"Modulo"_s) + u" | "_s + t.asString(u"Error"_s);
    });
    click(*w, u"Btn_Validar"_s);
    EXPECT_EQ(titulo, u"VALIDACION DATOS PROCESO"_s);
    // The demo has the selection, the external flows and the reserves of the date, none of the
    // rate tables.
    EXPECT_EQ(hallazgos,
              (QStringList{
                  u"Tasa Reinversión | No se encontraron datos al 28/06/2024"_s,
                  u"Tasa Mercado LH | No se encontraron datos al 28/06/2024"_s,
                  u"Tasa Mercado MH | No se encontraron datos al 28/06/2024"_s,
                  u"Tasa Clausula de Prepago | No se encontraron datos fuente TASAPREPAG al 28/06/2024"_s}));
}

TEST_F(ProcesoNuevoTSA, TheEngineRunsAndItsErrorsAreReported) {
    env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET BASE_ORIGINAL = 0 WHERE Serie = 'BCU0300130'"_s);
    auto w = abre();
    w->runEngine = [](const tsa::ArgumentosTSA& a) {
        tsa::Tdm_calcula_tsa dm;
        dm.Calcula_TSA(a);
    };
    fecha(*w, u"28/06/2024"_s);
    session::DialogScript script;
    int errores = -1;
    script.then([&](QDialog& d) { errores = dynamic_cast<TFrmRPreview&>(d).Table_Excel.recordCount(); });
    click(*w, u"BTN_Proceso"_s);
    EXPECT_GE(errores, 2);
    EXPECT_TRUE(w->Btn_Errores->isEnabled());
    EXPECT_GE(w->Report_Errores->T_Errores.recordCount(), 2);
}

TEST_F(ProcesoNuevoTSA, LettersInTheDateAreRefused) {
    test::expectTypedInputRefused(env, {u"TFrm_ProcesoNuevoTSA"_s,
                                        [this] {
                                            auto w = abre();
                                            return std::unique_ptr<QWidget>(std::move(w));
                                        },
                                        {u"Fecha_Proceso"_s},
                                        u"BTN_Proceso"_s,
                                        {u"YQ_SUP_TSA_FLUJOS_DET_NEW"_s}});
}

TEST_F(ProcesoNuevoTSA, TheResultsShowTheSufficiencyFourWays) {
    // Assets first, one late liability above them all: the month differences change sign once.
    env.exec(
        u"DELETE FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE TRAMO IN (1, 2);"
        "UPDATE YQ_SUP_TSA_FLUJOS_PASIVOS SET TRAMO = 120, VALOR_FLUJO_AJUSTADO = 900000000"_s);
    tsa::ArgumentosTSA a = argumentos(true);
    a.Castigo_Default = a.Incorpora_Flujos_Externos = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    auto w = abre();
    fecha(*w, u"28/06/2024"_s);
    w->PageControl->setCurrentIndex(1);
    const QLocale local = session::fields::numberLocale();
    const auto numero = [&](const QLabel* l) { return local.toDouble(l->text()); };
    core::Query q(env.db());
    q.exec(
        u"SELECT Suficiencia, (SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_RES) FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s);
    ASSERT_TRUE(q.next());
    // As the test computed it.
    EXPECT_NEAR(numero(w->Resultados[0].suficiencia), q.asDouble(0), 0.006);
    // Without write-offs every month is there, the sufficiency being the present values' difference
    // and its rate the one that discounts the month differences to nothing.
    const auto& sin = w->Resultados[1];
    EXPECT_EQ(sin.grilla->rowCount(), q.asInt(1));
    EXPECT_NEAR(numero(sin.suficiencia), numero(sin.vpActivos) - numero(sin.vpPasivos), 0.011);
    const tsa::VistaSuficiencia v =
        tsa::Seleccion_Suficiencia(tsa::PaginaSuficiencia::SinCastigos, tsa_test::kFecha, false, QString());
    EXPECT_NEAR(numero(sin.tir), v.tir, 1e-4);
    double descontado = 0;
    for (const tsa::FilaSuficiencia& f : v.filas) {
        if (f.Mes == 0)
            continue;
        TDateTime dia = 0;
        tsa::ObtieneFechaPorTramo(tsa_test::kFecha, static_cast<int>(f.Mes), dia);
        descontado += f.Diferencia / std::pow(1 + v.tir / 100, (dia - tsa_test::kFecha) / 365);
    }
    EXPECT_NEAR(descontado, 0, 1e-3);
    EXPECT_GT(v.tir, -99);
    // The liabilities reach every page.
    EXPECT_GT(numero(w->Resultados[2].vpPasivos), 0);
}

TEST_F(ProcesoNuevoTSA, TheContributionsShowEachOperationAndTheComparisonWithAnEarlierDate) {
    tsa::ArgumentosTSA a = argumentos(true);
    a.bAporte = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado);
    auto w = abre();
    fecha(*w, u"28/06/2024"_s);
    w->PageControl->setCurrentIndex(1);
    w->Paginas_Resultados->setCurrentIndex(3);
    // Without an earlier date chosen the comparison takes the last day of the month before.
    EXPECT_EQ(w->Ed_Fecha_Ant->text(), u"31/05/2024"_s);
    // One row per operation with detail and contribution: the two items of folio 1001.
    ASSERT_EQ(w->Grilla_AporteDet->rowCount(), 2);
    const QLocale local = session::fields::numberLocale();
    core::Query q(env.db());
    q.exec(
        u"SELECT APORTE, TASA_AJUSTADA FROM YQ_SUP_TSA_APORTE WHERE FOLIO_INTERNO = '1001' ORDER BY ITEM_OMD"_s);
    for (int fila = 0; fila < 2; ++fila) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(w->Grilla_AporteDet->item(fila, 4)->text(), u"1001"_s);
        EXPECT_NEAR(local.toDouble(w->Grilla_AporteDet->item(fila, 30)->text()), q.asDouble(0), 0.006);
        EXPECT_NEAR(local.toDouble(w->Grilla_AporteDet->item(fila, 32)->text()), q.asDouble(1), 0.006);
    }
    // Compared with itself every instrument changes by nothing.
    fill(*w, u"Ed_Fecha_Ant"_s, u"28/06/2024"_s);
    emit w->Ed_Fecha_Ant->editingFinished();
    ASSERT_GE(w->Grilla_AporteRes->rowCount(), 1);
    for (int fila = 0; fila < w->Grilla_AporteRes->rowCount(); ++fila) {
        EXPECT_EQ(local.toDouble(w->Grilla_AporteRes->item(fila, 3)->text()), 0);
        EXPECT_EQ(w->Grilla_AporteRes->item(fila, 1)->text(), w->Grilla_AporteRes->item(fila, 2)->text());
    }
    EXPECT_EQ(w->Totales_Actual.suficiencia->text(), w->Totales_Anterior.suficiencia->text());
    EXPECT_EQ(w->Lb_Mes_Actual->text(), u"Valores al 28/06/2024"_s);
}

// The demo holds no run of its closing: every results page, shown before one, says what it lacks.
TEST_F(ProcesoNuevoTSA, EveryResultsPageWithNothingToShowSaysSo) {
    auto w = abre();
    fecha(*w, u"28/06/2024"_s);
    const struct {
        int pagina;
        QString mensaje;
    } casos[] = {
        {0, u"No existen resultados de suficiencia al 28/06/2024, procese la fecha"_s},
        {1, u"No existen flujos de activos al 28/06/2024, procese la fecha"_s},
        {2, u"No existen flujos de activos al 28/06/2024, procese la fecha"_s},
        {3, u"No existen aportes calculados al 28/06/2024, procese con \"Generar Aporte\""_s},
    };
    w->PageControl->setCurrentIndex(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        env.ui().clear();
        w->Paginas_Resultados->setCurrentIndex(c.pagina);
        w->PageControl5Change();
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
    }
}

TEST_F(ProcesoNuevoTSA, GenerarAporteAloneStoresEachItemsContributionAndAnEmptyPageSaysSo) {
    auto w = abre();
    w->runEngine = [](const tsa::ArgumentosTSA& a) {
        tsa::Tdm_calcula_tsa dm;
        dm.Calcula_TSA(a);
    };
    fecha(*w, u"28/06/2024"_s);
    // Before any run the page has nothing to show, and says so.
    w->PageControl->setCurrentIndex(1);
    w->Paginas_Resultados->setCurrentIndex(3);
    EXPECT_EQ(w->Grilla_AporteDet->rowCount(), 0);
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No existen aportes calculados al 28/06/2024, procese con \"Generar Aporte\""_s);
    w->PageControl->setCurrentIndex(0);
    fill(*w, u"Chk_Aporte"_s, u"S"_s);
    session::DialogScript script;
    script.then([](QDialog&) {});  // the run's error report, if any
    click(*w, u"BTN_Proceso"_s);
    // Without the detail per folio the included deposit 1002 is developed too: its one flow of
    // 150,000,000 at maturity is its contribution.
    core::Query q(env.db());
    q.exec(
        u"SELECT FOLIO_INTERNO, ITEM_OMD, APORTE, VALOR_PRESENTE_TSA FROM YQ_SUP_TSA_APORTE"
        " ORDER BY FOLIO_INTERNO, ITEM_OMD"_s);
    QStringList items;
    while (q.next()) {
        items << q.asString(0) + u'-' + q.asString(1);
        EXPECT_GT(q.asDouble(3), 0) << items.back().toStdString();
        if (q.asString(0) == u"1002"_s) {
            EXPECT_NEAR(q.asDouble(2), 150000000, 1e-4);
        }
    }
    EXPECT_EQ(items, (QStringList{u"1001-1"_s, u"1001-2"_s, u"1002-1"_s}));
    env.ui().clear();
    w->PageControl->setCurrentIndex(1);
    w->Paginas_Resultados->setCurrentIndex(3);
    EXPECT_EQ(w->Grilla_AporteDet->rowCount(), 3);
    EXPECT_TRUE(env.ui().messages().isEmpty());
    // Amounts in the session's format: on a bare system's locale, Chilean Spanish.
    const test::LocaleGuard sistema{QLocale::c()};
    w->Paginas_Resultados->setCurrentIndex(0);
    w->Paginas_Resultados->setCurrentIndex(3);
    ASSERT_EQ(w->Grilla_AporteDet->item(2, 4)->text(), u"1002"_s);
    EXPECT_EQ(w->Grilla_AporteDet->item(2, 30)->text(), u"150.000.000,00"_s);
}

// The user closes the window, or starts it again, while the engine runs: the run goes on alone, and
// the flows its window's rows hold stay until the window closes after it.
TEST_F(ProcesoNuevoTSA, StaysAndRunsOnceWhileItsRunGoes) {
    auto w = abre();
    fecha(*w, u"28/06/2024"_s);
    const QString temporales = u"SELECT COUNT(*) FROM YQ_TEMP_RES_TSA_INSTRUM WHERE PID = %1"_s.arg(session::RunId());
    int corridas = 0;
    bool cerrada = false;
    w->runEngine = [&](const tsa::ArgumentosTSA&) {
        if (++corridas > 1)
            return;
        env.exec(u"INSERT INTO YQ_TEMP_RES_TSA_INSTRUM (PID, FECHA_CREACION, INSTRUMENTO) VALUES (%1, '2024-06-28', 'BCU')"_s.arg(
            session::RunId()));
        cerrada = w->close();
        w->BTN_ProcesoClick();
    };
    w->BTN_ProcesoClick();
    EXPECT_EQ(corridas, 1);
    EXPECT_FALSE(cerrada);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(test::tableRows(env, temporales), u"1"_s);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(test::tableRows(env, temporales), u"0"_s);
}

}  // namespace

namespace {

// The windows the process window opens, each preset to its scenario part; closed when the test ends.
class ProcessWindowOpeners : public ProcesoNuevoTSA {
  protected:
    ~ProcessWindowOpeners() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
    }
    static QList<QWidget*> abiertas(const QString& nombre) {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible())
                out << w;
        return out;
    }
};

TEST_F(ProcessWindowOpeners, EachWindowOpensOncePresetToItsScenarioPart) {
    auto w = abre(u"SUPERINTENDENCIA CBR"_s);
    fecha(*w, u"28/06/2024"_s);
    fill(*w, u"ed_Cod_proceso"_s, u"CBR-BASE"_s);
    ASSERT_FALSE(w->sEscenario_Cre.isEmpty());
    const struct {
        const char* opcion;
        const char* formName;
        const QString* parte;
    } casos[] = {
        {"Castigos por Default/Morosidad", "Frm_CastigoMorosidad", &w->sEscenario_Cre},
        {"Castigos por Prepago/Matriz de Prepago por Saldo Insoluto", "Frm_PrepagoSaldoInsoluto",
         &w->sEscenario_Pre},
        {"Tasa Reinversión", "frmTasa_Reinversion_Anos", &w->sEscenario_TRe},
        {"Tasa Mercado MH", "Frm_TasaPromedioOtorgamiento", &w->sEscenario_Act},
        {"Tasa Clausula de Prepago", "Frm_PrecioTasaPorNemotecnico", &w->sEscenario_Act},
        {"Castigos por Default/Default Gral Clasif/Duration", "Frm_Castigo_Duration_New", &w->sEscenario_Cre},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        ASSERT_TRUE(w->abre(QString::fromUtf8(c.opcion)));
        ASSERT_TRUE(w->abre(QString::fromUtf8(c.opcion)));  // the open one is brought forward
        const QList<QWidget*> v = abiertas(QString::fromLatin1(c.formName));
        ASSERT_EQ(v.size(), 1);
        auto* codigo = v[0]->findChild<QComboBox*>(u"ed_Cod_proceso"_s);
        ASSERT_NE(codigo, nullptr);
        EXPECT_EQ(codigo->currentText(), *c.parte);
    }
    // The debt/guarantee matrix opens in the adequacy test's context and leaves the window's as it was.
    ASSERT_TRUE(w->abre(u"Castigos por Default/Matriz Deuda Garantia MH"_s));
    EXPECT_EQ(abiertas(u"Frm_MatrizDeudaGarantia"_s).size(), 1);
    EXPECT_EQ(DM_Variables_Menu().sLlamado_Desde, u"SUPERINTENDENCIA CBR"_s);
    ASSERT_TRUE(w->abre(u"Informe Resumen TSA"_s));
    EXPECT_EQ(abiertas(u"Frm_Resumidos"_s).size(), 1);
    EXPECT_FALSE(w->abre(u"Nada"_s));
}

TEST_F(ProcessWindowOpeners, TheReportsTabHoldsAnnex4AndTheOtherReportsTakeTheDate) {
    auto w = abre(u"SUPERINTENDENCIA CBR"_s);
    ASSERT_NE(w->FrmAnexo4, nullptr);
    EXPECT_FALSE(w->FrmAnexo4->Panel_Datos->isVisibleTo(w.get()));
    EXPECT_FALSE(w->FrmAnexo4->Button2->isVisibleTo(w.get()));
    fecha(*w, u"28/06/2024"_s);
    fill(*w, u"ed_Cod_proceso"_s, u"CBR-BASE"_s);
    EXPECT_EQ(w->FrmAnexo4->EdfechaProceso->text(), u"28/06/2024"_s);
    EXPECT_EQ(w->FrmAnexo4->ed_Cod_proceso->currentText(), u"CBR-BASE"_s);
    // The duration list and the reserves open with the process date.
    ASSERT_TRUE(w->abre(u"Duration para VDT"_s));
    const QList<QWidget*> vdt = abiertas(u"Frm_Duration_VDT"_s);
    ASSERT_EQ(vdt.size(), 1);
    EXPECT_EQ(vdt[0]->findChild<QLineEdit*>(u"Fecha_Proceso"_s)->text(), u"28/06/2024"_s);
    ASSERT_TRUE(w->abre(u"Reserva Técnica / Patrimonio de Riesgo"_s));
    const QList<QWidget*> reservas = abiertas(u"frmAnexo4_reserva"_s);
    ASSERT_EQ(reservas.size(), 1);
    EXPECT_EQ(reservas[0]->findChild<QLineEdit*>(u"edFecha_Periodo"_s)->text(), u"28/06/2024"_s);
    // The scenarios of the risk-based process.
    click(*w, u"Btn_Escenario"_s);
    EXPECT_EQ(abiertas(u"FrmEscenariosProcesosTSA"_s).size(), 1);
    for (QWidget* t : vdt + reservas + abiertas(u"FrmEscenariosProcesosTSA"_s))
        delete t;
}

TEST_F(ProcessWindowOpeners, TheAssetSelectionTakesTheDateAndOpensANewWindowEachTime) {
    auto w = abre();
    fill(*w, u"Fecha_Proceso"_s, QString());
    click(*w, u"Btn_Seleccion_Activos"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha no valida"_s);
    EXPECT_TRUE(abiertas(u"Frm_Seleccion_Activos"_s).isEmpty());
    fecha(*w, u"28/06/2024"_s);
    click(*w, u"Btn_Seleccion_Activos"_s);
    click(*w, u"Btn_Seleccion_Activos"_s);
    EXPECT_EQ(abiertas(u"Frm_Seleccion_Activos"_s).size(), 2);
    EXPECT_EQ(DM_Global_Var().sCarteraTSA, u"CONSOLIDA"_s);
    EXPECT_EQ(DM_Global_Var().dFechaCierreTSA, core::EncodeDate(2024, 6, 28));
}

}  // namespace
