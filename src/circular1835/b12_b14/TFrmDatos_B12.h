#pragma once
// "Mantención de Valores Archivo B12 (1835)": the B12 work rows of the user's company and a closing
// date, read by the file's read step or loaded, reviewed and corrected before the file is written.
// A save replaces, loan by loan, the stored row of each loan in the grid by the grid's (of origin
// "CARGA", which later read steps keep); a row removed from the grid stays stored, and only
// "Eliminar" deletes the date's rows.

#include "circular1835/b12_b14/WorkRowsWindow.h"

namespace circular1835 {

class TFrmDatos_B12 : public WorkRowsWindow {
    Q_OBJECT
  public:
    explicit TFrmDatos_B12(QWidget* parent = nullptr);

    core::MemTable& T_MemDatosB12;

  protected:
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
};

}  // namespace circular1835
