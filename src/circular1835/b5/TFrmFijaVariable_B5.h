#pragma once
// "Mantención de Instrumentos de Deuda Fija y Variable Extranjeros Archivo B5 (1835)": the rows of
// record type 2 of file B5 of one (portfolio, date) set, added, changed and deleted through the
// entry dialog and written back whole on "Grabar Datos". A row that went through the dialog is
// marked INGRESO 'S', which the read step leaves alone.

#include "circular1835/b2/registers/WorkTableSetWindow.h"

namespace circular1835::b5 {

class TFrmIngFijaVariable_B5;

class TFrmFijaVariable_B5 : public WorkTableSetWindow {
    Q_OBJECT
  public:
    explicit TFrmFijaVariable_B5(QWidget* parent = nullptr);

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Eliminar1 = nullptr;
    QAction* otalRegistros1 = nullptr;  // "Total Registros"

    core::MemTable& T_TmpDatosB5_2;

    void BTN_InsertarClick();
    void BTN_EliminarClick();
    void Insertar1Click();
    void Eliminar1Click();
    void otalRegistros1Click();

  protected:
    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    bool changeRow(int row) override;
    void setEditing(bool editing) override;

  private:
    // The dialog for a new row (row -1) or the list's row; true when the row was written.
    bool enterRow(int row);
    void applyDialog(const TFrmIngFijaVariable_B5& dialog, int row);
};

}  // namespace circular1835::b5
