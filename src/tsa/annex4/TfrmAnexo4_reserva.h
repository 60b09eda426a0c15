#pragma once
// "Mantenedor de Reservas Técnicas y Patrimonio": the technical reserves and the equity of the
// user's company for a period, in UF, one record at a time; Table 4 of Annex 4 reads them.

#include <QWidget>

#include "core/DateTime.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace tsa::annex4 {

class TfrmAnexo4_reserva : public QWidget {
    Q_OBJECT
  public:
    // periodo: the date of the Annex 4 window it is opened for (0: none).
    explicit TfrmAnexo4_reserva(TDateTime periodo = 0, QWidget* parent = nullptr);

    QLineEdit* edFecha_Periodo = nullptr;
    QPushButton* BTN_Busca_Periodo = nullptr;
    QLineEdit* DBE_Total_Reserva = nullptr;  // RT_TSA
    QLineEdit* DBE_Patrimonio = nullptr;     // PATRIMONIO_NETO
    QLineEdit* DBE_Monto_Reserva = nullptr;  // RT_EEFF
    QLineEdit* DBE_Reserva_Valor = nullptr;  // RESERVA_VALOR_FONDO
    QLineEdit* DBE_Monto_Total = nullptr;    // TOTAL_ACTIVOS_TSA
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* btnCC = nullptr;

    void BTN_Busca_PeriodoClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    // Writes the user's company's record of the period in place of the stored one; false when not
    // written (refused, or the database failed and the screen stays for another try).
    bool BTN_ConfirmarClick();
    bool BTN_EliminarClick();
    void BTN_CancelarClick();

  private:
    QList<QLineEdit*> montos() const;
    session::reg::RecordEditor editor_;
};

}  // namespace tsa::annex4
