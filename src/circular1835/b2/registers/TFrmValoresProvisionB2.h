#pragma once
// "Mantención de Valores Provision /Deterioro / Impairment" of file B2: the user's company's values
// of one closing date, edited in a working copy and written back whole on "Grabar Datos".

#include <QDialog>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace circular1835 {

class TFrmValoresProvisionB2 : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmValoresProvisionB2(QWidget* parent = nullptr);
    ~TFrmValoresProvisionB2() override;

    QLineEdit* EdFecha = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Grabar Datos"
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* Btn_Carga = nullptr;  // "Carga Masiva"
    QPushButton* BtnTXT = nullptr;     // "&Estructura"
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable T_TmpDatosProvB2;

    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void EditarCiaClick();
    void Insertar1Click();
    void Modificar1Click();
    void Eliminar1Click();
    // False when nothing was written.
    bool SpeedButton1Click();
    void BTN_EliminarClick();
    void BTN_CancelaClick();
    void Btn_CargaClick();
    // The template file written, or empty when none was.
    QString BtnTXTClick();

    TDateTime fechaCierre() const;
    void done(int result) override;

  private:
    void buildLayout();
    void dateEntered();
    void setPopupEnabled(bool enabled);
    void emptyList();
    void enterValue(int row);

    bool unsaved_ = false;
};

}  // namespace circular1835
