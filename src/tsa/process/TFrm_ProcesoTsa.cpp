#include "tsa/process/TFrm_ProcesoTsa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/comun/RunSelectionRoutines.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "tsa/process/IncludedOperations.h"
#include "tsa/process/PortfolioDateFields.h"
#include "tsa/process/RunErrors.h"
#include "tsa/process/TFrm_ParamTasaConver.h"
#include "tsa/selection/TFrmSeleccionActivos.h"
#include "tsa/selection/TFrmSeleccionOperaciones.h"

namespace tsa {

namespace {

const QString kCbr = QStringLiteral("SUPERINTENDENCIA CBR");

}  // namespace

TFrm_ProcesoTsa::TFrm_ProcesoTsa(QWidget* parent)
    : QWidget(parent), Report_Errores(std::make_unique<TReport_ErroresValStock>()) {
    setObjectName(QStringLiteral("Frm_ProcesoTsa"));
    setWindowTitle(QStringLiteral("Proceso TSA."));
    campos_ = std::make_unique<PortfolioDateFields>(this, PortfolioDateFields::Portfolios::UserCompany,
                                                    QStringLiteral("Proceso TSA"), QStringLiteral("Cartera"));
    Combo_Cartera = campos_->Combo_Cartera;
    CheckBoxConsolida = campos_->CheckBoxConsolida;
    Fecha_Proceso = campos_->Fecha_Proceso;
    Label_Proceso = new QLabel(QStringLiteral("Proceso:"), this);
    ed_Cod_proceso =
        listedCodeField(this, "ed_Cod_proceso", QStringLiteral("Proceso TSA"), QStringLiteral("Proceso"));
    CheckBox1 = new QCheckBox(QStringLiteral("Proceso Completo"), this);
    CheckBox1->setChecked(true);
    Chk_Aplica_Ajustes_Default = new QCheckBox(QStringLiteral("Actualiza Castigos Default"), this);
    Chk_Aplica_Ajustes_Prepago = new QCheckBox(QStringLiteral("Actualiza Castigos Prepago"), this);
    CheckBox5 = new QCheckBox(QStringLiteral("Incorporación de Flujos Externos."), this);
    CheckBox6 = new QCheckBox(QStringLiteral("Incorporación de Renta Variable."), this);
    CheckBox7 = new QCheckBox(QStringLiteral("Calculo de Suficiencia / Insuficiencia "), this);
    for (QCheckBox* c : pasos()) {
        c->setChecked(true);
        c->setEnabled(false);
    }
    Chk_Detalle_Flujos = new QCheckBox(QStringLiteral("Generar Flujos por Folio"), this);
    BG_Parametros = new QGroupBox(QStringLiteral(" Parámetros "), this);
    Button3 = new QPushButton(QStringLiteral("Incluye OMD."), BG_Parametros);
    Button4 = new QPushButton(QStringLiteral("Excluye OMD."), BG_Parametros);
    Button5 = new QPushButton(QStringLiteral("Parametros"), BG_Parametros);
    auto* parametros = new QVBoxLayout(BG_Parametros);
    for (QPushButton* b : {Button3, Button4, Button5})
        parametros->addWidget(b);
    BTN_Proceso = new QPushButton(QStringLiteral("Procesar"), this);
    Btn_Errores = new QPushButton(QStringLiteral("&Errores"), this);
    Btn_Errores->setToolTip(QStringLiteral("Impresión de Errores Generados en Proceso"));
    Button2 = new QPushButton(QStringLiteral("Salir"), this);

    QGridLayout* campos = campos_->grid;
    campos->addWidget(Label_Proceso, 2, 0);
    campos->addWidget(ed_Cod_proceso, 2, 1);
    auto* opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    auto* lo = new QVBoxLayout(opciones);
    lo->addWidget(Chk_Detalle_Flujos);
    auto* pasosLayout = new QVBoxLayout;
    pasosLayout->addWidget(CheckBox1);
    for (QCheckBox* c : pasos())
        pasosLayout->addWidget(c);
    auto* medio = new QHBoxLayout;
    medio->addLayout(pasosLayout, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(opciones);
    derecha->addWidget(BG_Parametros);
    medio->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {BTN_Proceso, Btn_Errores, Button2})
        botones->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(medio);
    layout->addLayout(botones);

    connect(CheckBox1, &QCheckBox::clicked, this, &TFrm_ProcesoTsa::CheckBox1Click);
    connect(Button3, &QPushButton::clicked, this, &TFrm_ProcesoTsa::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrm_ProcesoTsa::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFrm_ProcesoTsa::Button5Click);
    connect(BTN_Proceso, &QPushButton::clicked, this, &TFrm_ProcesoTsa::BTN_ProcesoClick);
    connect(Btn_Errores, &QPushButton::clicked, this, &TFrm_ProcesoTsa::Btn_ErroresClick);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(ed_Cod_proceso, &QComboBox::currentTextChanged, this,
            [](const QString& text) { DM_Global_Var().sTipo_Proceso_TSA = text.trimmed(); });
    runEngine = [](const ArgumentosTSA& a) {
        Tdm_calcula_tsa dm;
        dm.Calcula_TSA(a);
    };

    try {
        Btn_Errores->setEnabled(
            DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("ERRORTSA")));
        QString defecto;
        if (DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                           defecto)) {
            ed_Cod_proceso->setEditText(defecto.trimmed());
            DM_Global_Var().sTipo_Proceso_TSA = defecto.trimmed();
        } else {
            core::ui().information(
                windowTitle(),
                QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"));
            cerrarAlMostrar = true;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

TFrm_ProcesoTsa::~TFrm_ProcesoTsa() = default;

bool TFrm_ProcesoTsa::esCbr() const {
    return DM_Variables_Menu().sLlamado_Desde == kCbr;
}

QList<QCheckBox*> TFrm_ProcesoTsa::pasos() const {
    return {Chk_Aplica_Ajustes_Default, Chk_Aplica_Ajustes_Prepago, CheckBox5, CheckBox6, CheckBox7};
}

void TFrm_ProcesoTsa::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The process list follows the context the window is shown in.
    const QString texto = ed_Cod_proceso->currentText();
    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso,
                                       esCbr() ? QStringLiteral("PROCESCE") : QStringLiteral("TIPPROC"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    ed_Cod_proceso->setEditText(texto);
    Label_Proceso->setText(esCbr() ? QStringLiteral("Proceso :") : QStringLiteral("Proceso:"));
    BG_Parametros->setVisible(!esCbr());
    if (cerrarAlMostrar)
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFrm_ProcesoTsa::CheckBox1Click() {
    const bool completo = CheckBox1->isChecked();
    for (QCheckBox* c : pasos()) {
        c->setChecked(completo);
        c->setEnabled(!completo);
    }
}

void TFrm_ProcesoTsa::abreSeleccion(QWidget* ventana, QSize size, TDateTime fecha) {
    DM_Global_Var().sCarteraTSA = Combo_Cartera->currentText();
    DM_Global_Var().dFechaCierreTSA = fecha;
    session::showBeside(this, ventana, size);
}

void TFrm_ProcesoTsa::Button3Click() {
    const auto fecha = campos_->fecha(windowTitle());
    if (!fecha)
        return;
    if (ed_Cod_proceso->currentText().trimmed().isEmpty()) {
        core::ui().plain(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
        return;
    }
    abreSeleccion(new TFrmSeleccionActivos, QSize(916, 506), *fecha);
}

void TFrm_ProcesoTsa::Button4Click() {
    const auto fecha = campos_->fecha(windowTitle());
    if (!fecha)
        return;
    if (ed_Cod_proceso->currentText().trimmed().isEmpty()) {
        core::ui().plain(windowTitle(), QStringLiteral("Debe indicar código proceso"));
        return;
    }
    abreSeleccion(new TFrm_SeleccionExcluye, QSize(750, 467), *fecha);
}

void TFrm_ProcesoTsa::Button5Click() {
    session::showBeside(this, new TFrm_ParamTasaConver, QSize(567, 443));
}

void TFrm_ProcesoTsa::BTN_ProcesoClick() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    const QString proceso = ed_Cod_proceso->currentText().trimmed();
    if (proceso.isEmpty()) {
        core::ui().plain(windowTitle(), QStringLiteral("Debe indicar código ") + Label_Proceso->text());
        return;
    }
    Btn_Errores->setEnabled(false);
    const QString cartera = Combo_Cartera->currentText().trimmed();
    if (cartera.isEmpty()) {
        core::ui().information(windowTitle(), QStringLiteral("Se debe ingresar cartera"));
        return;
    }
    const auto fecha = campos_->fecha(windowTitle());
    if (!fecha)
        return;
    const QList<QCheckBox*> p = pasos();
    if (std::none_of(p.begin(), p.end(), [](QCheckBox* c) { return c->isChecked(); })) {
        core::ui().information(windowTitle(), QStringLiteral("Se debe ingresar proceso a ejecutar"));
        return;
    }
    QString activos = proceso;
    QStringList carteras;
    try {
        if (esCbr()) {
            core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
            q.prepare(QStringLiteral(
                "SELECT ACTIVOS FROM YQ_SUP_ESCENARIOS_TSA WHERE PROCESO = :p AND FECHA_DESDE <= :f1"
                " AND (FECHA_HASTA >= :f2 OR FECHA_HASTA IS NULL) ORDER BY FECHA_DESDE DESC"));
            q.bind(QStringLiteral(":p"), proceso);
            q.bindDate(QStringLiteral(":f1"), *fecha);
            q.bindDate(QStringLiteral(":f2"), *fecha);
            q.exec();
            if (!q.next()) {
                core::ui().information(
                    windowTitle(), QStringLiteral("No se encontraron escenarios para proceso '") + proceso +
                                       QLatin1Char('\''));
                return;
            }
            activos = q.asString(0).trimmed();
        }
        // Consolidated, the run's portfolios, after a blank entry as the run's list always holds.
        carteras = CheckBoxConsolida->isChecked()
                       ? QStringList{QStringLiteral(" ")} + RunSelectionRoutines().Carteras()
                       : QStringList{cartera};
        DM_Variables_Menu().Abortar = false;
        if (includedOperations(*fecha, activos, DM_Variables_Menu().sEmpresa_Usuario, carteras) == 0) {
            core::ui().information(windowTitle(), QStringLiteral("No se indicaron OMDs a incluir"));
            return;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    QList<QWidget*> controles{CheckBox1,      Chk_Detalle_Flujos, Button3,           Button4,
                              Button5,        Combo_Cartera,      CheckBoxConsolida, Fecha_Proceso,
                              ed_Cod_proceso, BTN_Proceso,        Btn_Errores,       Button2};
    QList<bool> antes;
    for (QCheckBox* c : p)
        controles << c;
    for (QWidget* w : controles)
        antes << w->isEnabled();
    for (QWidget* w : controles)
        w->setEnabled(false);

    ArgumentosTSA a;
    a.sOrigen_Llamada = esCbr() ? QStringLiteral("TSA_CBR") : QStringLiteral("TSA_COMPANIAS");
    a.dFecha_Cierre = *fecha;
    a.sCartera = Combo_Cartera->currentText();
    a.Castigo_Default = Chk_Aplica_Ajustes_Default->isChecked();
    a.Castigo_Prepago = Chk_Aplica_Ajustes_Prepago->isChecked();
    a.Incorpora_Flujos_Externos = CheckBox5->isChecked();
    a.Incorpora_RV = CheckBox6->isChecked();
    a.CalculoSuficienciaInSuficiencia = CheckBox7->isChecked();
    a.bEjecuta_Proceso = esCbr();
    a.sProceso = DM_Global_Var().sTipo_Proceso_TSA;
    a.bDetalle_Flujos = Chk_Detalle_Flujos->isChecked();
    runEngine(a);

    // The step boxes keep what "Proceso Completo" made of them.
    for (int i = 0; i < controles.size(); ++i)
        controles[i]->setEnabled(antes[i]);
    Btn_Errores->setEnabled(false);
    if (takeRunErrors(*Report_Errores, Btn_Errores))
        Btn_ErroresClick();
    BTN_Proceso->setEnabled(true);
}

void TFrm_ProcesoTsa::Btn_ErroresClick() {
    Report_Errores->frxReport1.name = QStringLiteral("Errores Proceso de Valorización");
    try {
        Report_Errores->preview(this);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

// ---- Asset assignment

TFrm_Asigna_Activos_TSA::TFrm_Asigna_Activos_TSA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Asigna_Activos_TSA"));
    setWindowTitle(QStringLiteral("Asignacion de Activos  Proceso TSA"));
    campos_ = std::make_unique<PortfolioDateFields>(this, PortfolioDateFields::Portfolios::All,
                                                    QStringLiteral("Carteras"));
    Combo_Cartera = campos_->Combo_Cartera;
    CheckBoxConsolida = campos_->CheckBoxConsolida;
    Fecha_Proceso = campos_->Fecha_Proceso;
    ed_Cod_proceso = listedCodeField(this, "ed_Cod_proceso", QStringLiteral("Procesos"));
    Button1 = new QPushButton(QStringLiteral("Incluye OMD."), this);
    btnCC = new QPushButton(QStringLiteral("Cerrar"), this);
    QGridLayout* campos = campos_->grid;
    campos->addWidget(new QLabel(QStringLiteral("Escenario :"), this), 2, 0);
    campos->addWidget(ed_Cod_proceso, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Button1);
    botones->addWidget(btnCC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botones);
    try {
        session::reg::fillGeneralCodes(ed_Cod_proceso, QStringLiteral("ESCENARIO"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    connect(ed_Cod_proceso, &QComboBox::currentTextChanged, this,
            [](const QString& text) { DM_Global_Var().sTipo_Proceso_TSA = text.trimmed(); });
    connect(Button1, &QPushButton::clicked, this, &TFrm_Asigna_Activos_TSA::Button1Click);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);
}

TFrm_Asigna_Activos_TSA::~TFrm_Asigna_Activos_TSA() = default;

void TFrm_Asigna_Activos_TSA::Button1Click() {
    const auto fecha = campos_->fecha(windowTitle());
    if (!fecha)
        return;
    const QString escenario = ed_Cod_proceso->currentText().trimmed();
    if (escenario.isEmpty()) {
        core::ui().plain(windowTitle(), QStringLiteral("Debe indicar código Escenario :"));
        return;
    }
    DM_Global_Var().sCarteraTSA = Combo_Cartera->currentText();
    DM_Global_Var().dFechaCierreTSA = *fecha;
    DM_Global_Var().sTipo_Proceso_TSA = escenario;
    session::showBeside(this, new TFrm_SeleccionIncluye, QSize(750, 467));
}

}  // namespace tsa
