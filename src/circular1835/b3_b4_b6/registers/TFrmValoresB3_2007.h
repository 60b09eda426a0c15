#pragma once
// "Mantención de Valores Archivo B3 (1835).": the rows of one (portfolio, date) set of the B3 work
// table, corrected one at a time through the entry dialog and written back whole on "Grabar Datos".

#include <QDialog>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace circular1835 {

class TFrmIngValoresB3_2007;

class TFrmValoresB3_2007 : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmValoresB3_2007(QWidget* parent = nullptr);
    ~TFrmValoresB3_2007() override;

    QComboBox* Combo_Cartera = nullptr;
    QLineEdit* EdFecha = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* EditarCia = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Grabar Datos"
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* otalRegistros1 = nullptr;  // "Total Registros"

    core::MemTable T_TmpDatosB3;

    void BTN_BuscarClick();
    void EditarCiaClick();
    void Modificar1Click();
    // False when nothing was written (not in edit, or a database error).
    bool SpeedButton1Click();
    void BTN_CancelaClick();
    void otalRegistros1Click();

    TDateTime fechaProceso() const;
    QString cartera() const;
    void done(int result) override;

  private:
    void buildLayout();
    void lockInputs(bool locked);
    void emptyList();
    void applyDialog(const TFrmIngValoresB3_2007& dialog, int row);

    bool editing_ = false;
    bool unsaved_ = false;
};

}  // namespace circular1835
