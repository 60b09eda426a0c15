#pragma once
// The shared progress window of the automatic run, "Avance Proceso": one line and a record bar.
// Its caller creates it (it becomes Avance_Proceso::FrmAvanceProceso while it lives), captions,
// shows, moves and closes it, and drives it through the routines of Avance_Proceso. It refuses to
// close while the bar stands below the count given at initialisation, so a process advances it
// once for every record, skipped ones included.

#include <QDialog>

#include "core/QtForward.h"

class TFrmAvanceProceso : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmAvanceProceso(QWidget* parent = nullptr);
    ~TFrmAvanceProceso() override;

    QLabel* Label_Registros = nullptr;
    QProgressBar* Avance_Reg = nullptr;

    void Inicializar_Progreso_Reg(int iMax_regs);
    void Mostrar_Progreso_Reg();
    int count() const { return count_; }

  public slots:
    void reject() override;  // Escape goes through the same refusal as the close button

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool mayClose() const;
    int count_ = 0;
};

namespace Avance_Proceso {

// The window the routines below drive; nullptr while none is open.
extern TFrmAvanceProceso* FrmAvanceProceso;

void Inicializar_Progreso_Reg(int iMax_regs);
void Mostrar_Progreso_Reg();

}  // namespace Avance_Proceso
