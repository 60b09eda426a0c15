#include "reports/progress/TFrmMensajesProcesos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/progress/LockWaitSign.h"
#include "reports/progress/MemTableModel.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/ProgressBarSteps.h"
#include "reports/progress/ProgressOwner.h"
#include "reports/progress/ProgressTexts.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Global_Var.h"

namespace {

QLabel* statusPanel(QStatusBar* bar, const QString& name) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A panel holds one line: of fixed height, a new text repaints the panel alone, not the whole bar
    // laid out again.
    panel->setFixedHeight(panel->sizeHint().height());
    return panel;
}

// A tab widget answers every layout request by painting itself whole, and a page's label asks for
// one at each new text (the record line, every pass of a run). Its own layout depends only on its
// size and its tab bar: while neither changed it passes the request on to the window and paints
// nothing more than the label did.
class ProgressTabs : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            const QSize barHint = tabBar()->sizeHint();
            if (size() == laidOutSize_ && barHint == laidOutBarHint_) {
                updateGeometry();
                return true;
            }
            laidOutSize_ = size();
            laidOutBarHint_ = barHint;
        }
        return QTabWidget::event(event);
    }

  private:
    QSize laidOutSize_;
    QSize laidOutBarHint_;
};

}  // namespace

TFrmMensajesProcesos::TFrmMensajesProcesos(QWidget* parent)
    : QDialog(parent ? parent : reports::progressOwner()) {
    setObjectName(QStringLiteral("FrmMensajesProcesos"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    PageControl1 = new ProgressTabs(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Progreso"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Errores"));

    L_fechas = new QLabel(TabSheet1);
    L_fechas->setObjectName(QStringLiteral("L_fechas"));
    Avance_Fecha = new QProgressBar(TabSheet1);
    Avance_Fecha->setObjectName(QStringLiteral("Avance_Fecha"));
    L_Reg_Count = new QLabel(TabSheet1);
    L_Reg_Count->setObjectName(QStringLiteral("L_Reg_Count"));
    Avance_Reg = new QProgressBar(TabSheet1);
    Avance_Reg->setObjectName(QStringLiteral("Avance_Reg"));
    auto* progressLayout = new QVBoxLayout(TabSheet1);
    progressLayout->addWidget(L_fechas);
    progressLayout->addWidget(Avance_Fecha);
    progressLayout->addWidget(L_Reg_Count);
    progressLayout->addWidget(Avance_Reg);
    progressLayout->addStretch();

    Grid_Errores = new QTableView(TabSheet2);
    Grid_Errores->setObjectName(QStringLiteral("Grid_Errores"));
    errorsModel_ = new reports::MemTableModel(T_Errores, this);
    Grid_Errores->setModel(errorsModel_);
    Grid_Errores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Errores->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Errores->horizontalHeader()->setStretchLastSection(true);
    auto* errorsLayout = new QVBoxLayout(TabSheet2);
    errorsLayout->addWidget(Grid_Errores);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == PageControl1->indexOf(TabSheet2)) {
            refreshErrors();
        }
    });

    Btn_Det = new QPushButton(QStringLiteral("Mas detalle"), this);
    Btn_Det->setObjectName(QStringLiteral("Btn_Det"));
    Btn_Det->setAutoDefault(false);
    Btn_Det->setVisible(false);
    Btn_Det->setEnabled(false);
    connect(Btn_Det, &QPushButton::clicked, this, &TFrmMensajesProcesos::Btn_DetClick);
    Boton_Cancelar_Salir = new QPushButton(QStringLiteral("&Cancelar"), this);
    Boton_Cancelar_Salir->setObjectName(QStringLiteral("Boton_Cancelar_Salir"));
    Boton_Cancelar_Salir->setAutoDefault(false);
    connect(Boton_Cancelar_Salir, &QPushButton::clicked, this,
            &TFrmMensajesProcesos::Boton_Cancelar_SalirClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_Det);
    buttons->addStretch();
    buttons->addWidget(Boton_Cancelar_Salir);

    Barra_de_Estado = new QStatusBar(this);
    Barra_de_Estado->setObjectName(QStringLiteral("Barra_de_Estado"));
    Barra_de_Estado->setSizeGripEnabled(false);
    panels_[0] = statusPanel(Barra_de_Estado, QStringLiteral("Mensaje"));
    panels_[0]->setFixedWidth(500);
    panels_[1] = statusPanel(Barra_de_Estado, QStringLiteral("Tiempo"));
    panels_[1]->setMinimumWidth(50);
    Barra_de_Estado->addPermanentWidget(panels_[0]);
    Barra_de_Estado->addPermanentWidget(panels_[1], 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    layout->addWidget(Barra_de_Estado);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFrmMensajesProcesos::Timer1Timer);
    Timer1->start();

    paced_ = std::make_unique<core::PacedProgress>(std::make_unique<reports::ProcessWindowPainter>(this));
    // A run may keep its window hidden until its work begins: a wait before that shows it too.
    lockWaitSign_ = std::make_unique<reports::LockWaitSign>(panels_[0], [this] { return !bTermino; }, true);
}

TFrmMensajesProcesos::~TFrmMensajesProcesos() = default;

QString TFrmMensajesProcesos::panelText(int panel) const {
    return panel == 0 || panel == 1 ? panels_[panel]->text() : QString();
}

void TFrmMensajesProcesos::setPanelText(int panel, const QString& text) {
    if (panel == 0 || panel == 1) {
        panels_[panel]->setText(text);
    }
}

void TFrmMensajesProcesos::refreshErrors() {
    errorsModel_->refresh();
}

void TFrmMensajesProcesos::Boton_Cancelar_SalirClick() {
    if (bTermino) {
        setPanelText(
            0, QStringLiteral("Proceso Terminado Normalmente TIEMPO :") + reports::timeOfDayText(elapsed_));
        Errores.close();
        refreshErrors();
        close();
    } else if (bCancelar) {
        setPanelText(0, QStringLiteral("Proceso Abortado  TIEMPO :") + reports::timeOfDayText(elapsed_));
        close();
    } else {
        Boton_Cancelar_Salir->setText(QStringLiteral("&Salir"));
        bCancelar = true;
        Boton_Cancelar_Salir->setEnabled(false);
    }
}

void TFrmMensajesProcesos::Btn_DetClick() {
    TDM_Global_Var& globals = DM_Global_Var();
    if (Btn_Det->text() == QStringLiteral("Mas detalle")) {
        globals.bDetalle_Reg = true;
        L_Reg_Count->setVisible(true);
        Btn_Det->setText(QStringLiteral("Ocultar detalle"));
    } else {
        globals.bDetalle_Reg = false;
        setPanelText(0, QString());
        L_Reg_Count->setVisible(false);
        Btn_Det->setText(QStringLiteral("Mas detalle"));
    }
}

void TFrmMensajesProcesos::Timer1Timer() {
    elapsed_ = clock_.elapsed();
    Mensajes_Procesos::TTranscurrido = elapsed_;
    setPanelText(1, QStringLiteral("Tiempo Transcurrido: ") + reports::timeOfDayText(elapsed_));
}

void TFrmMensajesProcesos::reject() {
    close();
}

bool TFrmMensajesProcesos::mayClose() const {
    // A window its run never showed (the run ended before its work began) is nobody's to keep.
    return bTermino || (bCancelar && Boton_Cancelar_Salir->isEnabled()) || !isVisible();
}

void TFrmMensajesProcesos::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown again when the run's end lets it leave the top: the run's time goes on from its start.
    if (!shownOnce_ && !bTermino) {
        shownOnce_ = true;
        clock_.restart();
    }
}

void TFrmMensajesProcesos::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        Timer1->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

void TFrmMensajesProcesos::Inicializar_Progreso(TDateTime dFecha_Inicio, TDateTime dFecha_Final) {
    paced_->showNow();  // nothing held from the last phase may paint over this one's first lines
    bCancelar = false;
    bTermino = false;
    Mensajes_Procesos::Fecha_Termino = dFecha_Final;
    PageControl1->setCurrentWidget(TabSheet1);

    Avance_Fecha->setVisible(dFecha_Inicio != dFecha_Final);
    L_fechas->setText(reports::dayLineText(dFecha_Inicio, dFecha_Final));
    L_Reg_Count->setText(QStringLiteral("Determinando"));
    clock_.restart();

    Avance_Fecha->setRange(0, reports::dayBarMaximum(dFecha_Inicio, dFecha_Final));
    Avance_Fecha->setValue(0);
    repaint();
}

void TFrmMensajesProcesos::Inicializar_Progreso_Reg(int iMax_regs) {
    recordsDone_ = 0;
    Mensajes_Procesos::iNro_Registros = iMax_regs;
    paced_->showNow();  // a message still held is the text the new phase keeps
    paced_->start(panelText(0), iMax_regs);
}

void TFrmMensajesProcesos::Mostrar_Progreso_Reg() {
    // Qt ignores a value beyond the maximum: past the last record the bar stays full.
    recordsDone_ = std::min(recordsDone_ + 1, Avance_Reg->maximum());
    paced_->setRecord(recordsDone_);
}

void TFrmMensajesProcesos::Mostrar_Mensaje(const QString& sMensaje, bool& bAbortar) {
    paced_->setText(sMensaje);
    paced_->cancelled();
    if (bCancelar) {
        bAbortar = true;
    }
}

void TFrmMensajesProcesos::Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso,
                                                     TDateTime dFecha_Hora, const QString& sUsuario,
                                                     const QString& sRegistro, const QString& sModulo_Error,
                                                     const QString& sDescripcion) {
    Errores.Insertar_Registro_Errores(sEmpresa, sProceso, dFecha_Hora, sUsuario, sRegistro, sModulo_Error,
                                      sDescripcion,
                                      reports::ProcessErrorList::copiesToDatabase(windowTitle()));
    if (PageControl1->currentWidget() == TabSheet2) {
        refreshErrors();
    }
}

void TFrmMensajesProcesos::Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso,
                                                          TDateTime dFecha_Hora, const QString& sUsuario,
                                                          const QString& sRegistro,
                                                          const QString& sModulo_Error,
                                                          const QString& sDescripcion,
                                                          const QString& sNivel) {
    Errores.Insertar_Registro_Errores_Mesa(sEmpresa, sProceso, dFecha_Hora, sUsuario, sRegistro,
                                           sModulo_Error, sDescripcion, sNivel);
}

void TFrmMensajesProcesos::Termino_proceso(Mensajes_Procesos::RunEnd fin) {
    paced_->showNow();
    const bool fallido = fin == Mensajes_Procesos::RunEnd::Failed;
    // Every day of a run that was neither stopped nor failed is done: the day bar says so.
    if (!bCancelar && !fallido) {
        Avance_Fecha->setValue(Avance_Fecha->maximum());
    }
    Boton_Cancelar_Salir->setText(QStringLiteral("&Salir"));
    Boton_Cancelar_Salir->setEnabled(true);
    bTermino = true;
    Timer1->stop();
    // The run's end is said beside its time, whatever the run's last message was (a step's
    // "Limpiando tablas paso"), and the window no longer stays above those that show the results.
    Timer1Timer();
    const QString desenlace = fallido     ? QStringLiteral("Proceso Fallido. ")
                              : bCancelar ? QStringLiteral("Proceso Abortado. ")
                                          : QStringLiteral("Proceso Terminado. ");
    setPanelText(1, desenlace + panelText(1));
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (visible)
            show();
    }
    raise();
    activateWindow();
}
