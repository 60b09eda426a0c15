#pragma once
// "Mantención de Valores Archivo B2 (1835)": the national equity rows of one (portfolio, date) set of
// the B2 work table, corrected or completed one row at a time through the entry dialog and written
// back on "Grabar Datos". Rows entered or changed here are marked INGRESO 'S'.

#include "circular1835/b2/registers/WorkTableSetWindow.h"

namespace circular1835 {

class TFrmIngresoB2;

class TFrmIngresoValoresB2 : public WorkTableSetWindow {
    Q_OBJECT
  public:
    explicit TFrmIngresoValoresB2(QWidget* parent = nullptr);

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* Btn_Carga = nullptr;  // "Carga Masiva"
    QAction* Insertar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable& T_TmpDatosB2;
    core::MemTable T_TmpDatosB2_Paso;  // the set's rows the grid does not show

    void BTN_InsertarClick();
    void Insertar1Click();
    void Eliminar1Click();
    void BTN_EliminarClick();
    void Btn_CargaClick();

  protected:
    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) override;
    bool changeRow(int row) override;
    void setEditing(bool editing) override;
    void emptyLists() override;

  private:
    // The dialog for a new row (row -1) or the list's row; true when the accepted values were written.
    bool enterRow(int row);
    // The row values the dialog gives, after the checks of the ticker's issuer and RUN; false after
    // a refusal, the list untouched.
    bool applyDialog(const TFrmIngresoB2& dialog, int row);
};

}  // namespace circular1835
