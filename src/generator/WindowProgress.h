#pragma once
// The progress of a generator step as the program shows it: the generator window's record bar and the
// program's progress windows, the small one in the automatic run and, for a user's read step, the
// process-messages window with its cancel button.

#include <QPointer>
#include <memory>

#include "core/Progress.h"

class QProgressBar;
class TfrmAvance_Proceso;
class TFrmMensajesProcesos;

namespace generator {

class WindowProgress : public core::Progress {
  public:
    enum class Paso { Lectura, Escritura };
    // 'barra' is the window's record bar, or null for a step run without the window; 'archivo'
    // names the file in the windows' captions ("B1", "B2" ...).
    WindowProgress(Paso paso, bool bCierre, QProgressBar* barra = nullptr, const QString& archivo = QStringLiteral("B1"));
    ~WindowProgress() override;

    void start(const QString& text, int total) override;
    void setRecord(int done) override;
    void setText(const QString& text) override;
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;
    bool cancelled() const override;  // lets pending events through: the windows repaint
    void cancel() override;
    // The end of the step: the small window and the process window close (the generator keeps the
    // step's errors in its own list, so the process window has nothing left to show).
    void finish() override;

  private:
    Paso paso_;
    std::unique_ptr<core::Progress> inner_;  // none for a user's write step: the bar is all it shows
    QPointer<TfrmAvance_Proceso> small_;
    QPointer<TFrmMensajesProcesos> proceso_;
    QPointer<QProgressBar> barra_;
    bool cancelled_ = false;
};

}  // namespace generator
