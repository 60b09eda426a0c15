#include "circular1512/forms/TFrmGenProyVctos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "circular1512/lists/HoldingListWindow.h"
#include "circular1512/forms/ProjectionErrorReport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "investments/comun/RunSelectionRoutines.h"
#include "reports/errors/TReport_ErroresValStock.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/processlog/Registro_Log.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"
#include "session/startup/RunId.h"

namespace {
const QString kCaption = QStringLiteral("Proyección de Vencimientos");
const QString kCaptionFecha = QStringLiteral("Vencimientos de Cartera");
const QString kPrograma = QStringLiteral("SU - Proyeccion de Vencimientos");

QString pidText() {
    return QString::number(session::RunId());
}
}  // namespace

TFrmGenProyVctos::TFrmGenProyVctos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGenProyVctos"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    resize(404, 350);

    auto* grid = new QGridLayout(this);
    auto* lblFecha = new QLabel(QStringLiteral("Fecha de Corte :"), this);
    edFecha_Proceso = new QLineEdit(this);
    edFecha_Proceso->setObjectName(QStringLiteral("edFecha_Proceso"));
    session::fields::makeDate(edFecha_Proceso, QStringLiteral("Fecha de Corte"));
    edFecha_Proceso->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    grid->addWidget(lblFecha, 0, 0);
    grid->addWidget(edFecha_Proceso, 0, 1);

    Lbl_Directorio = new QLabel(QStringLiteral("Directorio Destino :"), this);
    Lbl_Directorio->setObjectName(QStringLiteral("Lbl_Directorio"));
    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    auto* folderButton = new QPushButton(QStringLiteral("..."), this);
    connect(folderButton, &QPushButton::clicked, this, [this] {
        const QString folder = core::ui().folderName(QStringLiteral("Directorio Destino"), DirectoryEdit1->text());
        if (!folder.isEmpty()) {
            DirectoryEdit1->setText(folder);
        }
    });
    connect(DirectoryEdit1, &QLineEdit::destroyed, folderButton, &QObject::deleteLater);
    grid->addWidget(Lbl_Directorio, 1, 0);
    grid->addWidget(DirectoryEdit1, 1, 1);
    grid->addWidget(folderButton, 1, 2);
    Lbl_Directorio->setVisible(false);
    DirectoryEdit1->setVisible(false);
    folderButton->setVisible(false);
    folderButton->setObjectName(QStringLiteral("BTN_Directorio"));

    SpeedButton1 = new QPushButton(QStringLiteral("Carteras"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Selección de Carteras"));
    DBGrid1 = new QListWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SpeedButton4 = new QPushButton(QStringLiteral("Instrumentos"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("Selección de Carteras"));
    Grilla_Sel_Instrumentos = new QListWidget(this);
    Grilla_Sel_Instrumentos->setObjectName(QStringLiteral("Grilla_Sel_Instrumentos"));
    grid->addWidget(SpeedButton1, 2, 0);
    grid->addWidget(SpeedButton4, 2, 1);
    grid->addWidget(DBGrid1, 3, 0);
    grid->addWidget(Grilla_Sel_Instrumentos, 3, 1);

    QList<QRadioButton*> posicion;
    RadioGroup1 = session::radioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Posición a la fecha"),
                                      {QStringLiteral("Recalcula Posición"),
                                       QStringLiteral("Utiliza posición generada por valorizador")},
                                      posicion);
    rbRecalcula = posicion[0];
    rbValorizador = posicion[1];
    grid->addWidget(RadioGroup1, 4, 0, 1, 2);

    Panel_Botones = new QWidget(this);
    Panel_Botones->setObjectName(QStringLiteral("Panel_Botones"));
    auto* buttons = new QVBoxLayout(Panel_Botones);
    SpeedButton2 = new QPushButton(QStringLiteral("&Excluye Omd"), Panel_Botones);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    BTN_Proceso = new QPushButton(QStringLiteral("&Vencimientos"), Panel_Botones);
    BTN_Proceso->setObjectName(QStringLiteral("BTN_Proceso"));
    BTN_Proceso->setToolTip(QStringLiteral("Cálculo Proyección de Vencimientos"));
    Btn_Errores = new QPushButton(QStringLiteral("&Errores"), Panel_Botones);
    Btn_Errores->setObjectName(QStringLiteral("Btn_Errores"));
    Btn_Errores->setToolTip(QStringLiteral("Impresión de Errores Generados en Proceso"));
    Btn_Errores->setEnabled(false);
    SpeedButton3 = new QPushButton(QStringLiteral("&Incluye Omd."), Panel_Botones);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    for (QPushButton* b : {SpeedButton2, BTN_Proceso, Btn_Errores, SpeedButton3}) {
        buttons->addWidget(b);
    }
    grid->addWidget(Panel_Botones, 0, 3, 4, 1);
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    grid->addWidget(BTN_Salir, 4, 3);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFrmGenProyVctos::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFrmGenProyVctos::SpeedButton4Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrmGenProyVctos::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFrmGenProyVctos::SpeedButton3Click);
    connect(rbRecalcula, &QRadioButton::clicked, this, &TFrmGenProyVctos::RadioGroup1Click);
    connect(rbValorizador, &QRadioButton::clicked, this, &TFrmGenProyVctos::RadioGroup1Click);
    connect(BTN_Proceso, &QPushButton::clicked, this, &TFrmGenProyVctos::BTN_ProcesoClick);
    connect(Btn_Errores, &QPushButton::clicked, this, &TFrmGenProyVctos::Btn_ErroresClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);

    runProjection = [](Tdm_Proyeccion_Vctos& dm, TDateTime fecha, const TParametros& parametros) {
        dm.Proyeccion_Vencimientos(fecha, false, false, false, QString(), QStringLiteral("PROYECCION_VENCIMIENTOS"),
                                   parametros);
    };
    setIncluyeVisible(false);
}

TFrmGenProyVctos::~TFrmGenProyVctos() {
    DM_Global_Var().sBuscar_Tabla_Desarrollo_Pdrx.clear();
}

void TFrmGenProyVctos::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// The panel's two heights of the original layout: 109 shows the inclusion button, 81 hides it.
void TFrmGenProyVctos::setIncluyeVisible(bool visible) {
    SpeedButton3->setVisible(visible);
}

void TFrmGenProyVctos::FormShow() {
    Reg_Parametros.bInstrumentos = false;
    edFecha_Proceso->setText(QDate(1899, 12, 30).addDays(static_cast<int>(DM_Comun().fecha_hora_Servidor()))
                                 .toString(QStringLiteral("dd/MM/yyyy")));
    const bool log = DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("LOG"));
    Lbl_Directorio->setVisible(log);
    DirectoryEdit1->setVisible(log);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BTN_Directorio"))) {
        b->setVisible(log);
    }
    Report_Errores = std::make_unique<TReport_ErroresValStock>();

    setIncluyeVisible(false);
    bool ok = true;
    QString titulo;
    QString mensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, QStringLiteral("YQ_SUP_PVCTO_INCLUYE"), ok,
                                             bProcesaOpcionIncluye, titulo, mensaje);
    if (!ok) {
        bProcesaOpcionIncluye = false;
    }
    if (bProcesaOpcionIncluye) {
        try {
            dmBaseDatos().Conexion_BaseDatos.query().exec(QStringLiteral("DELETE FROM YQ_SUP_PVCTO_INCLUYE"));
            setIncluyeVisible(true);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
}

void TFrmGenProyVctos::RadioGroup1Click() {
    setIncluyeVisible(false);
}

void TFrmGenProyVctos::reloadCarteras() {
    DBGrid1->clear();
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid AND Empresa = :Empresa"
                             " ORDER BY Cartera"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.exec();
    while (q.next()) {
        DBGrid1->addItem(q.asString(0));
    }
    bSeleccion_Cartera = DBGrid1->count() > 0;
}

void TFrmGenProyVctos::reloadInstrumentos() {
    Grilla_Sel_Instrumentos->clear();
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :pid AND parametro = :parametro"));
    q.bind(QStringLiteral(":pid"), pidText());
    q.bind(QStringLiteral(":parametro"), QStringLiteral("STK_INST"));
    q.exec();
    while (q.next()) {
        Grilla_Sel_Instrumentos->addItem(q.asString(0));
    }
    Reg_Parametros.bInstrumentos = Grilla_Sel_Instrumentos->count() > 0;
}

void TFrmGenProyVctos::SpeedButton1Click() {
    try {
        FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario);
        reloadCarteras();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmGenProyVctos::SpeedButton4Click() {
    try {
        Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"), QStringLiteral("COD_INSTRUMENTO"),
                                                QString(), QStringLiteral("STK_INST"));
        reloadInstrumentos();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

TDateTime TFrmGenProyVctos::fechaDeCorte(bool& ok) const {
    const QDate date = QDate::fromString(edFecha_Proceso->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    ok = date.isValid();
    return ok ? static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date)) : 0;
}

void TFrmGenProyVctos::carga_array() {
    TDM_Global_Var& g = DM_Global_Var();
    g.fPid = static_cast<double>(session::RunId());
    g.sPrograma = kPrograma;
    g.dfecha_hora = DM_Comun().fecha_hora_Servidor();
    const QString posicion = rbRecalcula->isChecked() ? QStringLiteral("Recalcula Posicion")
                                                      : QStringLiteral("Utiliza posicion generada por valorizador");
    const std::pair<QString, QString> items[] = {
        {QStringLiteral("Genera Flujos para Test de suficiencia de Activos"), QStringLiteral("N")},
        {QStringLiteral("Solo Flujos TSA (No Genera Flujos Calce"), QStringLiteral("N")},
        {QStringLiteral("Posicion a la fecha"), posicion}};
    for (auto& entry : g.Array_Reg_Log) {
        entry = TRegArrayLog{};
    }
    int i = 1;
    for (const auto& [campo, valor] : items) {
        TRegArrayLog& entry = g.Array_Reg_Log[i];
        entry.Pid = g.fPid;
        entry.Fecha_hora = g.dfecha_hora;
        entry.Item = i;
        entry.Campo = campo;
        entry.Valor = valor;
        ++i;
    }
    Registro_Log::Inserta_Log(false);
}

void TFrmGenProyVctos::BTN_ProcesoClick() {
    // The projection lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    carga_array();
    bool ok = false;
    dFecha = fechaDeCorte(ok);
    if (!ok) {
        core::ui().error(kCaptionFecha, QStringLiteral("Fecha no valida"));
        Registro_Log::carga_estado(0);
        return;
    }
    QString archivo;
    if (!DirectoryEdit1->isHidden()) {
        const QString folder = DirectoryEdit1->text().trimmed();
        if (folder.isEmpty()) {
            core::ui().error(kCaptionFecha, QStringLiteral(" Directorio no Válido"));
            Registro_Log::carga_estado(0);
            return;
        }
        archivo = Tdm_Proyeccion_Vctos::Nombre_Archivo_Log(folder, edFecha_Proceso->text().trimmed());
        if (QFile::exists(archivo)) {
            if (!DM_Comun().DialogoBox(windowTitle(), QStringLiteral("El archivo : ") + archivo +
                                                           QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?"))) {
                Registro_Log::carga_estado(0);
                return;
            }
            QFile::remove(archivo);
        }
    }

    Reg_Parametros.sTipo_de_Proceso = QStringLiteral("M");
    Reg_Parametros.bCarteras = bSeleccion_Cartera;
    Reg_Parametros.sEmpresa = DM_Variables_Menu().sEmpresa_Usuario;
    Reg_Parametros.bRecalcula_Posicion = rbRecalcula->isChecked();

    BTN_Proceso->setEnabled(false);
    {
        Tdm_Proyeccion_Vctos dm;
        dm.bImplica_LOG = false;
        DM_Global_Var().sBuscar_Tabla_Desarrollo_Pdrx.clear();
        if (!archivo.isEmpty()) {
            dm.sArchivo_Log = archivo;
            dm.bImplica_LOG = true;
        }
        Report_Errores->T_Errores.clear();
        try {
            RunSelectionRoutines().Graba_Empresas_param_proceso(pidText(), QStringLiteral("EMPRESA"));
            runProjection(dm, dFecha, Reg_Parametros);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    TFrmMensajesProcesos* progress = Mensajes_Procesos::FrmMensajesProcesos;
    if (progress != nullptr && progress->T_Errores.recordCount() > 0) {
        Report_Errores->T_Errores.copyFrom(progress->T_Errores);
        Btn_ErroresClick();
    }
    BTN_Proceso->setEnabled(true);
    Btn_Errores->setEnabled(true);
}

void TFrmGenProyVctos::Btn_ErroresClick() {
    previewProjectionErrors(this, *Report_Errores, edFecha_Proceso->text());
}

void TFrmGenProyVctos::openList(QWidget* list) {
    list->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = session::mdiAreaOf(this)) {
        session::showAsMdiChild(*area, list, QSize(776, 467));
    } else {
        list->resize(776, 467);
        list->show();
    }
}

void TFrmGenProyVctos::SpeedButton2Click() {
    bool ok = false;
    const TDateTime fecha = fechaDeCorte(ok);
    if (!ok || fecha == 0) {
        core::ui().information(windowTitle(), QStringLiteral("Fecha no valida"));
        return;
    }
    DM_Global_Var().sCarteraPYV = QStringLiteral("CONSOLIDA");
    DM_Global_Var().dFechaCierrePYV = fecha;
    openList(new TFrm_SeleccionExcluyePVctos);
}

void TFrmGenProyVctos::SpeedButton3Click() {
    bool ok = false;
    DM_Global_Var().sCarteraTSA = QStringLiteral("CONSOLIDA");
    DM_Global_Var().dFechaCierreTSA = fechaDeCorte(ok);
    try {
        reloadCarteras();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    if (DBGrid1->count() == 0) {
        core::ui().error(kCaption, QStringLiteral("Para Ingresar a la Opción Incluye Omd, debe ingresa Carteras"));
        return;
    }
    openList(new TFrm_SeleccionIncluyePVctos);
}

bool TFrmGenProyVctos::FormCloseQuery() {
    if (BTN_Proceso->isEnabled()) {
        return true;
    }
    bringProgressBack();
    return false;
}

void TFrmGenProyVctos::bringProgressBack() {
    if (TFrmMensajesProcesos* progress = Mensajes_Procesos::FrmMensajesProcesos) {
        progress->showNormal();
        progress->raise();
    }
}

void TFrmGenProyVctos::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    DM_Global_Var().sBuscar_Tabla_Desarrollo_Pdrx.clear();
    QWidget::closeEvent(event);
}
