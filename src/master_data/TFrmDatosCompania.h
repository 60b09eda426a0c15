#pragma once
// The company's technical reserves, one value at a time: found with the search, entered, changed,
// deleted, and the whole table exported.

#include <QWidget>

#include "master_data/TechnicalReserves.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmDatosCompania : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;
    explicit TFrmDatosCompania(QWidget* parent = nullptr);

    QLineEdit* edEmpresa = nullptr;
    QPushButton* edEmpresaBtn = nullptr;
    QPushButton* OvcAttachedButton1 = nullptr;
    QComboBox* edCodigo = nullptr;
    QLineEdit* ed_desde = nullptr;
    QComboBox* edCartera = nullptr;
    QComboBox* edMoneda = nullptr;
    QLineEdit* edValor = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Salir = nullptr;

    State state() const { return editor_.state(); }
    void showFound(const ReservaTecnica& row);
    ReservaTecnica rowOnScreen() const;
    // What becoming the active window does: the look-ups again, the fields emptied and locked.
    void restart();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void search();
    bool checkFields();
    void clearScreen();

    session::reg::RecordEditor editor_;
    bool followsActivation_ = false;
};

}  // namespace master_data
