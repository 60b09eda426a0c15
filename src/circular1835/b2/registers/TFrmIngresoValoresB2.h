#pragma once
// "Mantención de Valores Archivo B2 (1835)": the national equity rows of one (portfolio, date) set of
// the B2 work table, corrected or completed one row at a time through the entry dialog and written
// back on "Grabar Datos". Rows entered or changed here are marked INGRESO 'S'.

#include <QDialog>
#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace circular1835 {

class TFrmIngresoB2;

class TFrmIngresoValoresB2 : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmIngresoValoresB2(QWidget* parent = nullptr);
    ~TFrmIngresoValoresB2() override;

    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* EdFecha = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Grabar Datos"
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable T_TmpDatosB2;
    core::MemTable T_TmpDatosB2_Paso;  // the set's rows the grid does not show

    void BTN_BuscarClick();
    void EditarCiaClick();
    void BTN_InsertarClick();
    void Insertar1Click();
    void Modificar1Click();
    void Eliminar1Click();
    // False when nothing was written (not in edit, refused or a database error).
    bool SpeedButton1Click();
    void BTN_EliminarClick();
    void BTN_CancelaClick();

    TDateTime fechaProceso() const;
    QString cartera() const;

    // A grid changed and not written is not dropped without asking.
    void done(int result) override;

  private:
    void buildLayout();
    void setPopupEnabled(bool enabled);
    void lockInputs(bool locked);
    void emptyLists();
    // Shows the dialog for a new row (row -1) or the grid's row; writes the accepted values into it.
    void enterRow(int row);
    // The row values the dialog gives, after the checks of the ticker's issuer and RUN; false after
    // a refusal, the list untouched.
    bool applyDialog(const TFrmIngresoB2& dialog, int row);

    bool unsaved_ = false;
};

}  // namespace circular1835
