#include "generator/WindowProgress.h"

#include <QApplication>
#include <QProgressBar>

#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "reports/progress/TfrmAvance_Proceso.h"
#include "reports/progress/WindowProgress.h"

namespace generator {

WindowProgress::WindowProgress(Paso paso, bool bCierre, QProgressBar* barra, const QString& archivo)
    : paso_(paso), barra_(barra) {
    // The progress windows belong to the window that started the run: they go with it, even when
    // the user never closes them.
    QWidget* dueno = barra ? barra->window() : QApplication::activeWindow();
    if (bCierre) {
        auto* avance = new TfrmAvance_Proceso(dueno);
        avance->setAttribute(Qt::WA_DeleteOnClose);
        if (paso == Paso::Lectura) avance->setWindowTitle(QStringLiteral("Procesando Archivo ") + archivo + QStringLiteral(" (1835)"));
        avance->show();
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
        inner_ = std::make_unique<reports::ProcessWindowProgress>(ventana);
    }
}

WindowProgress::~WindowProgress() {
    if (small_) small_->close();
}

void WindowProgress::start(const QString& text, int total) {
    // The write step names its file only when it starts: the small window takes that as its caption.
    if (small_ && paso_ == Paso::Escritura) small_->setWindowTitle(text);
    if (barra_) {
        barra_->setMaximum(total > 0 ? total : 1);
        barra_->setValue(0);
    }
    if (inner_) inner_->start(text, total);
}

void WindowProgress::setRecord(int done) {
    if (barra_) barra_->setValue(done);
    if (inner_) inner_->setRecord(done);
}

void WindowProgress::setText(const QString& text) {
    if (inner_) inner_->setText(text);
}

void WindowProgress::setDays(TDateTime from, TDateTime current, TDateTime to) {
    if (inner_) inner_->setDays(from, current, to);
}

bool WindowProgress::cancelled() const {
    if (inner_) return cancelled_ || inner_->cancelled();
    QCoreApplication::processEvents();
    return cancelled_;
}

void WindowProgress::cancel() {
    cancelled_ = true;
    if (inner_) inner_->cancel();
}

void WindowProgress::finish() {
    if (inner_) inner_->finish();
    if (proceso_)
        proceso_->close();
}

}  // namespace generator
