#pragma once
// The small progress window of the report processes. The process publishes its progress in the
// process globals (records done and in total, a status text); the window's timer reads them every
// 500 ms. For a run that the web front end asked for, the window stays hidden and the timer writes
// the progress to the front end's progress file instead. Closing destroys the window.

#include <QDialog>
#include <memory>

#include "core/QtForward.h"

namespace reports {
class LockWaitSign;
}

class TfrmAvance_Proceso : public QDialog {
    Q_OBJECT
  public:
    // Without a parent it belongs to the window the run started from (reports::progressOwner()).
    explicit TfrmAvance_Proceso(QWidget* parent = nullptr);
    ~TfrmAvance_Proceso() override;

    QLabel* Label_Procesando = nullptr;
    QLabel* Label_Procesados = nullptr;
    QLabel* Label_Avance = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;  // records
    QProgressBar* ProgressBar2 = nullptr;  // days, shown with daily closings
    QTimer* Timer1 = nullptr;

  public slots:
    void Timer1Timer();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void writeWebProgress(const QString& line);

    std::unique_ptr<reports::LockWaitSign> lockWaitSign_;  // the status line says when the run waits
};
