#include "generator/WindowProgress.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>

#include "reports/progress/Genera_Informe_Super.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "reports/progress/WindowProgress.h"
#include "session/DM_Global_Var.h"
#include "session/shell/RunningForm.h"

namespace generator {

namespace {

// Centred on the window it belongs to (else on the screen), 110 pixels to the right.
QPoint placeOf(const QWidget& w) {
    const QWidget* dueno = w.parentWidget() ? w.parentWidget()->window() : nullptr;
    QPoint centro;
    if (dueno) {
        centro = dueno->mapToGlobal(dueno->rect().center());
    } else if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        centro = pantalla->availableGeometry().center();
    }
    return centro - QPoint(w.width() / 2, w.height() / 2) + QPoint(110, 0);
}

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
    void showText(const QString& text);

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
    // to the one that holds the run, and open centred on it, whichever window was active last (the
    // previous step's window, gone by now).
    QWidget* dueno = barra && barra->window()->isVisible() ? barra->window() : nullptr;
    if (QWidget* corrida = session::RunningForm::holder(); !dueno && corrida && corrida->isVisible())
        dueno = corrida->window();
    if (bCierre) {
        // The window's timer shows what the step publishes: nothing of an earlier step's count.
        DM_Global_Var().iNum_Reg = 0;
        DM_Global_Var().iMax_Num_Regs = 0;
        const QString titulo = paso == Paso::Lectura
                                   ? QStringLiteral("Procesando Archivo ") + archivo + QStringLiteral(" (1835)")
                                   : QStringLiteral("Procesando");
        small_ = Genera_Informe_Super::Despliega_Avance(titulo, dueno, [&titulo](TfrmAvance_Proceso& w) {
            w.setWindowTitle(titulo);
            w.move(placeOf(w));
            // The user's active window stays so: the next step's window finds its owner there.
            w.setAttribute(Qt::WA_ShowWithoutActivating);
        });
        inner_ = std::make_unique<reports::PublishedProgress>();
        // A read step's window is painted as it opens, under its file's name: what the step does
        // before its first report can take seconds. A write step's names its file when it starts,
        // and is painted then.
        if (paso == Paso::Lectura) {
            DM_Global_Var().sString_Avance_Informe = QStringLiteral("Procesando Archivo ") + archivo;
            showText(DM_Global_Var().sString_Avance_Informe);
        }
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
    showText(text);
}

// A phase is said before its work, which may be one long statement: the small window shows it at
// once, not at its next tick, and an event pass paints it.
void WindowPainter::showText(const QString& text) {
    if (!small_)
        return;
    small_->Label_Avance->setText(text);
    QCoreApplication::processEvents();
}

void WindowPainter::setRecord(int done) {
    if (barra_) barra_->setValue(done);
    if (inner_) inner_->setRecord(done);
}

void WindowPainter::setText(const QString& text) {
    if (inner_) inner_->setText(text);
    showText(text);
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
    // The process window closes at once: its end is said (its texts and state) but never painted.
    if (proceso_)
        proceso_->setUpdatesEnabled(false);
    if (inner_) inner_->finish();
    if (proceso_)
        proceso_->close();
}

}  // namespace

WindowProgress::WindowProgress(Paso paso, bool bCierre, QProgressBar* barra, const QString& archivo)
    : PacedProgress(std::make_unique<WindowPainter>(paso, bCierre, barra, archivo)) {}

}  // namespace generator
