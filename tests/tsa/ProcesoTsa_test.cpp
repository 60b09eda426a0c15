// The older process window and the asset assignment window, driven as a user would over the demo
// closing of 28/06/2024: the checks before a run, the arguments the engine receives in each
// context, and the errors of successive runs.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

#include "DemoRun.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/TableRows.h"
#include "tsa/process/TFrm_ProcesoTsa.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::TFrm_ProcesoTsa;

class ProcesoTsa : public tsa_test::DemoRun {
  protected:
    // The window as the menu entry of the context opens it, the engine replaced by a recorder.
    std::unique_ptr<TFrm_ProcesoTsa> abre(const QString& contexto = u"NCG188"_s) {
        DM_Variables_Menu().sLlamado_Desde = contexto;
        auto w = std::make_unique<TFrm_ProcesoTsa>();
        w->runEngine = [this](const tsa::ArgumentosTSA& a) {
            corrida = a;
            // Each run has a progress window of its own, as the engine opens one.
            delete Mensajes_Procesos::FrmMensajesProcesos.data();
            Mensajes_Procesos::FrmMensajesProcesos = new TFrmMensajesProcesos;
            if (conErrores) {
                Mensajes_Procesos::Insertar_Registro_Errores(u"CORDILLERA"_s, u"TSA"_s, tsa_test::kFecha, u"U"_s,
                                                             u"Sin tabla de desarrollo"_s, u"TSA"_s, u"BCU0300130"_s);
            }
        };
        w->show();
        return w;
    }
    void llena(TFrm_ProcesoTsa& w, const QString& cartera, const QString& fecha) {
        w.Combo_Cartera->setEditText(cartera);
        w.Fecha_Proceso->setText(fecha);
    }
    std::optional<tsa::ArgumentosTSA> corrida;
    bool conErrores = false;
};

TEST_F(ProcesoTsa, EachCheckStopsTheRunBeforeTheEngine) {
    auto w = abre();
    EXPECT_EQ(w->windowTitle(), u"Proceso TSA."_s);
    EXPECT_EQ(w->ed_Cod_proceso->currentText(), u"PROC-TSA"_s);
    EXPECT_EQ(DM_Global_Var().sTipo_Proceso_TSA, u"PROC-TSA"_s);
    EXPECT_TRUE(w->BG_Parametros->isVisible());
    const struct {
        const char* proceso;
        const char* cartera;
        const char* fecha;
        bool pasos;
        const char* mensaje;
    } casos[] = {
        {"", "VIDA01", "28/06/2024", true, "Debe indicar código Proceso:"},
        {"PROC-TSA", "", "28/06/2024", true, "Se debe ingresar cartera"},
        {"PROC-TSA", "VIDA01", "", true, "Fecha no valida"},
        {"PROC-TSA", "VIDA01", "28/06/2024", false, "Se debe ingresar proceso a ejecutar"},
        {"PROC-TSA", "VIDA01", "28/06/2023", true, "No se indicaron OMDs a incluir"},
    };
    for (const auto& c : casos) {
        w->ed_Cod_proceso->setEditText(QString::fromUtf8(c.proceso));
        llena(*w, QString::fromUtf8(c.cartera), QString::fromUtf8(c.fecha));
        w->CheckBox1->setChecked(c.pasos);
        w->CheckBox1Click();
        env.ui().clear();
        w->BTN_ProcesoClick();
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.mensaje));
        // A missing code is said in a plain box, without an icon.
        EXPECT_EQ(env.ui().lastMessage().kind == core::UiMessageKind::Plain, !*c.proceso) << c.mensaje;
        EXPECT_FALSE(corrida) << c.mensaje;
    }
    // "Generar Flujos por Folio" alone is no step; with the steps cleared each one is chosen by hand.
    w->CheckBox1->setChecked(false);
    w->CheckBox1Click();
    EXPECT_TRUE(w->Chk_Aplica_Ajustes_Default->isEnabled());
    w->Chk_Detalle_Flujos->setChecked(true);
    w->BTN_ProcesoClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Se debe ingresar proceso a ejecutar"_s);
    w->CheckBox7->setChecked(true);
    llena(*w, u"VIDA01"_s, u"28/06/2024"_s);
    w->BTN_ProcesoClick();
    ASSERT_TRUE(corrida) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(corrida->sOrigen_Llamada, u"TSA_COMPANIAS"_s);
    EXPECT_FALSE(corrida->bEjecuta_Proceso);
    EXPECT_EQ(corrida->sCartera, u"VIDA01"_s);
    EXPECT_EQ(corrida->sProceso, u"PROC-TSA"_s);
    EXPECT_TRUE(corrida->CalculoSuficienciaInSuficiencia);
    EXPECT_FALSE(corrida->Castigo_Default || corrida->Castigo_Prepago || corrida->Incorpora_RV);
    EXPECT_TRUE(corrida->bDetalle_Flujos);
    EXPECT_FALSE(corrida->bCastigo_Adicional);
    EXPECT_TRUE(w->CheckBox7->isEnabled());
}

TEST_F(ProcesoTsa, TheRiskBasedBranchCountsTheScenariosAssetsCode) {
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCESCE', 'SIN-ESC', 'Sin escenario')"_s);
    auto w = abre(u"SUPERINTENDENCIA CBR"_s);
    EXPECT_FALSE(w->BG_Parametros->isVisible());
    llena(*w, u"VIDA01"_s, u"28/06/2024"_s);
    w->ed_Cod_proceso->setEditText(u"SIN-ESC"_s);
    w->BTN_ProcesoClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontraron escenarios para proceso 'SIN-ESC'"_s);
    EXPECT_FALSE(corrida);
    // CBR-BASE's assets are those included under PROC-TSA.
    w->ed_Cod_proceso->setEditText(u"CBR-BASE"_s);
    w->BTN_ProcesoClick();
    ASSERT_TRUE(corrida) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(corrida->sOrigen_Llamada, u"TSA_CBR"_s);
    EXPECT_TRUE(corrida->bEjecuta_Proceso);
    EXPECT_EQ(corrida->sProceso, u"CBR-BASE"_s);
}

TEST_F(ProcesoTsa, TheErrorReportGathersTheRunsOfTheWindowAndNotAnAbortedOne) {
    auto w = abre();
    llena(*w, u"VIDA01"_s, u"28/06/2024"_s);
    conErrores = true;
    QList<int> filas;
    session::DialogScript script;
    const auto cuenta = [&](QDialog& d) { filas << dynamic_cast<TFrmRPreview&>(d).Table_Excel.recordCount(); };
    script.then(cuenta).then(cuenta);
    w->BTN_ProcesoClick();
    w->BTN_ProcesoClick();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_GT(filas[1], filas[0]);
    EXPECT_TRUE(w->Btn_Errores->isEnabled());
    // An aborted run shows nothing and leaves "&Errores" disabled.
    w->runEngine = [](const tsa::ArgumentosTSA&) {
        delete Mensajes_Procesos::FrmMensajesProcesos.data();
        Mensajes_Procesos::FrmMensajesProcesos = new TFrmMensajesProcesos;
        Mensajes_Procesos::Insertar_Registro_Errores(u"CORDILLERA"_s, u"TSA"_s, tsa_test::kFecha, u"U"_s, u"x"_s, u"TSA"_s, u"y"_s);
        DM_Variables_Menu().Abortar = true;
    };
    w->BTN_ProcesoClick();
    EXPECT_EQ(filas.size(), 2);
    EXPECT_FALSE(w->Btn_Errores->isEnabled());
    DM_Variables_Menu().Abortar = false;
}

TEST_F(ProcesoTsa, TheAssetAssignmentNeedsADateAndAScenario) {
    tsa::TFrm_Asigna_Activos_TSA w;
    w.show();
    w.Button1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha no valida"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.ed_Cod_proceso->setEditText(QString());
    w.Button1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe indicar código Escenario :"_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Plain);
    // An empty portfolio still opens the selection, for the scenario.
    w.ed_Cod_proceso->setEditText(u"CBR-BASE"_s);
    w.Button1Click();
    EXPECT_EQ(DM_Global_Var().sTipo_Proceso_TSA, u"CBR-BASE"_s);
    EXPECT_EQ(DM_Global_Var().dFechaCierreTSA, tsa_test::kFecha);
    QWidget* seleccion = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->inherits("TFrm_SeleccionIncluye") && t->isVisible()) seleccion = t;
    EXPECT_NE(seleccion, nullptr);
    delete seleccion;
}

}  // namespace
