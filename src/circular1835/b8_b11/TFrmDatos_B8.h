#pragma once
// "Mantención de Valores Archivo B8 (1835)": the B8 work rows of one portfolio and process date of
// the user's company, shown in a grid and kept there while rows are added, changed or removed
// through the entry dialog, then written back as a whole on "Grabar Datos". Rows added here are
// manual rows (INGRESO_MANUAL "S"), which the read step keeps. "&Traer Información" shows the sums
// per code and origin, of a consolidated selection too, which can then be seen but not saved.

#include "circular1835/b2/registers/WorkTableSetWindow.h"

class QCheckBox;

namespace circular1835 {

class TFrmDatos_B8 : public WorkTableSetWindow {
    Q_OBJECT
  public:
    explicit TFrmDatos_B8(QWidget* parent = nullptr);

    QCheckBox* CheckBoxConsolida = nullptr;
    QPushButton* BTN_Datos = nullptr;  // "&Traer Información"
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable& T_TmpDatosB8;

    void BTN_DatosClick();
    void Carga_Valores();
    void BTN_InsertarClick();
    void Insertar1Click();
    void Eliminar1Click();
    void BTN_EliminarClick();
    void CheckBoxConsolidaClick();
    // In editing mode closing asks before the changes are dropped.
    void done(int result) override;

  protected:
    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    bool changeRow(int row) override;
    void setEditing(bool editing) override;

  private:
    // The dialog for a new row (row -1) or the grid's row; true when the accepted values were written.
    bool enterRow(int row);
    // New set, delete set, edit and save: a consolidated sum is for looking at only.
    void enableSetButtons(bool enabled);
};

}  // namespace circular1835
