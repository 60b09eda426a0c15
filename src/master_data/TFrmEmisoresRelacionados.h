#pragma once
// The issuers related to the companies of the group, one relation at a time: found with the
// search, entered, its end date changed, deleted.

#include <QWidget>

#include "master_data/RelatedIssuers.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmEmisoresRelacionados : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;
    explicit TFrmEmisoresRelacionados(QWidget* parent = nullptr);

    QLineEdit* Ed_Empresa = nullptr;
    QPushButton* Ed_EmpresaBtn = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QLineEdit* EdFechaDesde = nullptr;
    QLineEdit* Ed_FechaHasta = nullptr;
    QComboBox* Ed_Emisor = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Salir = nullptr;

    State state() const { return editor_.state(); }
    void showFound(const EmisorRelacionado& row);
    EmisorRelacionado rowOnScreen() const;

  private:
    void search();
    bool checkFields();
    void clearScreen();

    session::reg::RecordEditor editor_;
};

}  // namespace master_data
