#include "generator/WindowProgress.h"

#include <QApplication>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>

#include "reports/progress/Genera_Informe_Super.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Global_Var.h"

namespace generator {

namespace {

// Paints every report into the windows; WindowProgress paces it.
class WindowPainter : public core::Progress {
  public:
    WindowPainter(WindowProgress::Paso paso, bool bCierre, QProgressBar* barra, const QString& archivo);
    ~WindowPainter() override;

    void start(const QString& text, int total) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;
    bool cancelled() const override;  // lets pending events through: the windows repaint
    void cancel() override;
    void finish() override;

  private:
    WindowProgress::Paso paso_;
    std::unique_ptr<core::Progress> inner_;  // none for a user's write step: the bar is all it shows
    QPointer<TfrmAvance_Proceso> small_;
    QPointer<TFrmMensajesProcesos> proceso_;
    QPointer<QProgressBar> barra_;
    bool cancelled_ = false;
};

WindowPainter::WindowPainter(WindowProgress::Paso paso, bool bCierre, QProgressBar* barra, const QString& archivo)
    : paso_(paso), barra_(barra) {
    using Paso = WindowProgress::Paso;
    // The progress windows belong to the window that started the run: they go with it, even when
    // the user never closes them. The automatic run's file windows never show: its windows belong
    // to the one the run started from, and open centred on it.
    QWidget* dueno = barra && barra->window()->isVisible() ? barra->window() : nullptr;
    if (bCierre) {
        // The window's timer shows what the step publishes: nothing of an earlier step's count.
        DM_Global_Var().iNum_Reg = 0;
        DM_Global_Var().iMax_Num_Regs = 0;
        const QString titulo = paso == Paso::Lectura
                                   ? QStringLiteral("Procesando Archivo ") + archivo + QStringLiteral(" (1835)")
                                   : QStringLiteral("Procesando");
        auto* avance = Genera_Informe_Super::Despliega_Avance(titulo, dueno);
        avance->setWindowTitle(titulo);
        avance->move(avance->x() + 110, avance->y());
        small_ = avance;
        inner_ = std::make_unique<reports::PublishedProgress>();
    } else if (paso == Paso::Lectura) {
        auto* ventana = new TFrmMensajesProcesos(dueno);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->setWindowTitle(QStringLiteral("Proceso ") + archivo + QStringLiteral(" (1835)"));
        Mensajes_Procesos::FrmMensajesProcesos = ventana;
        ventana->show();
        proceso_ = ventana;
        inner_ = std::make_unique<reports::ProcessWindowPainter>(ventana);
    }
}

WindowPainter::~WindowPainter() {
    if (small_) small_->close();
}

void WindowPainter::start(const QString& text, int total) {
    // The write step names its file only when it starts: the small window takes that as its caption.
    if (small_ && paso_ == WindowProgress::Paso::Escritura) {
        small_->setWindowTitle(text);
        small_->Label_Procesando->setText(text);
        Genera_Informe_Super::xTitulo = text;
    }
    if (barra_) {
        barra_->setMaximum(total > 0 ? total : 1);
        barra_->setValue(0);
    }
    if (inner_) inner_->start(text, total);
}

void WindowPainter::setRecord(int done) {
    if (barra_) barra_->setValue(done);
    if (inner_) inner_->setRecord(done);
}

void WindowPainter::setText(const QString& text) {
    if (inner_) inner_->setText(text);
}

void WindowPainter::setDays(TDateTime from, TDateTime current, TDateTime to) {
    if (inner_) inner_->setDays(from, current, to);
}

bool WindowPainter::cancelled() const {
    if (inner_) return cancelled_ || inner_->cancelled();
    QCoreApplication::processEvents();
    return cancelled_;
}

void WindowPainter::cancel() {
    cancelled_ = true;
    if (inner_) inner_->cancel();
}

void WindowPainter::finish() {
    if (inner_) inner_->finish();
    if (proceso_)
        proceso_->close();
}

}  // namespace

WindowProgress::WindowProgress(Paso paso, bool bCierre, QProgressBar* barra, const QString& archivo)
    : PacedProgress(std::make_unique<WindowPainter>(paso, bCierre, barra, archivo)) {}

}  // namespace generator
