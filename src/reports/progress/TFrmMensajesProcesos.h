#pragma once
// The progress window of the long engines: day and record bars, a message line, the elapsed time,
// a cancel button and a tab collecting the run's errors. The engine creates it, puts it in
// Mensajes_Procesos::FrmMensajesProcesos and drives it only through the routines of that unit;
// the process learns of a cancel request when it polls Mensajes_Procesos::Mostrar_Mensaje.
//
// The routines are also members, for a caller that holds its window (see WindowProgress.h).
//
// Closing destroys the window. It cannot be closed while the process runs: only after the process
// declared its end, or after a cancel request once the button is enabled again.

#include <QDialog>
#include <memory>

#include "core/DateTime.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/ProcessErrorList.h"
#include "reports/progress/RunClock.h"

#include "core/QtForward.h"

namespace core {
class PacedProgress;
}
namespace reports {
class LockWaitSign;
class MemTableModel;
}

class TFrmMensajesProcesos : public QDialog {
    Q_OBJECT
  public:
    // Without a parent it belongs to the window the run started from (reports::progressOwner()).
    explicit TFrmMensajesProcesos(QWidget* parent = nullptr);
    ~TFrmMensajesProcesos() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Progreso"
    QWidget* TabSheet2 = nullptr;  // "Errores"
    QLabel* L_fechas = nullptr;
    QProgressBar* Avance_Fecha = nullptr;
    QLabel* L_Reg_Count = nullptr;
    QProgressBar* Avance_Reg = nullptr;
    QPushButton* Boton_Cancelar_Salir = nullptr;
    QPushButton* Btn_Det = nullptr;
    QTableView* Grid_Errores = nullptr;
    QStatusBar* Barra_de_Estado = nullptr;
    QTimer* Timer1 = nullptr;

    reports::ProcessErrorList Errores;
    core::MemTable& T_Errores = Errores.T_Errores;
    core::MemTable& T_Errores_Mesa = Errores.T_Errores_Mesa;

    bool bCancelar = false;  // the user asked to cancel
    bool bTermino = false;   // the process declared its end

    // Status panels: 0 "Mensaje", 1 "Tiempo".
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    // The grid reads the error table again (rows posted since the last refresh show).
    void refreshErrors();

    // The routines of Mensajes_Procesos on this window.
    void Inicializar_Progreso(TDateTime dFecha_Inicio, TDateTime dFecha_Final);
    void Inicializar_Progreso_Reg(int iMax_regs);
    void Mostrar_Progreso_Reg();
    void Mostrar_Mensaje(const QString& sMensaje, bool& bAbortar);
    void Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                                   const QString& sUsuario, const QString& sRegistro,
                                   const QString& sModulo_Error, const QString& sDescripcion);
    void Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso,
                                        TDateTime dFecha_Hora, const QString& sUsuario,
                                        const QString& sRegistro, const QString& sModulo_Error,
                                        const QString& sDescripcion, const QString& sNivel);
    void Termino_proceso(Mensajes_Procesos::RunEnd fin = Mensajes_Procesos::RunEnd::Done);

  public slots:
    void Boton_Cancelar_SalirClick();
    void Btn_DetClick();
    void Timer1Timer();
    void reject() override;  // Escape goes through the same refusal as the close button

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool mayClose() const;

    QLabel* panels_[2] = {nullptr, nullptr};
    reports::MemTableModel* errorsModel_ = nullptr;
    int recordsDone_ = 0;
    // The run's time: from the window's creation, again when it first shows (a run may ask its
    // questions first) and at Inicializar_Progreso; frozen at the run's end.
    reports::RunClock clock_;
    bool shownOnce_ = false;
    TDateTime elapsed_ = 0;
    // The routines' records and messages reach the window at the pace a user can follow.
    std::unique_ptr<core::PacedProgress> paced_;
    std::unique_ptr<reports::LockWaitSign> lockWaitSign_;  // the message line says when the run waits
};
