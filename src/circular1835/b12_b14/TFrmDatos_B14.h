#pragma once
// "Mantención de Valores Archivo B14 (1835)": the B14 work rows of the user's company and a closing
// date, kept by hand. A save replaces all the date's stored rows by the grid's, as rows of origin
// "CARGA" (rows of the read step among them); removing a row from the grid saves at once.

#include "circular1835/b12_b14/WorkRowsWindow.h"

namespace circular1835 {

class TFrmDatos_B14 : public WorkRowsWindow {
    Q_OBJECT
  public:
    explicit TFrmDatos_B14(QWidget* parent = nullptr);

    core::MemTable& T_MemDatosB14;

    void Eliminar1Click() override;

  protected:
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    void deleteRows(core::Database& db, int row) override;

  private:
    // The date's rows replaced by the grid's, but the grid's row leftOut (-1: none).
    void writeRows(core::Database& db, const QString& empresa, TDateTime fecha, int leftOut);
};

}  // namespace circular1835
