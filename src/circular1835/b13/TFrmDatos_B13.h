#pragma once
// "Mantención de Valores Archivo B13 (1835)": the B13 work rows of the user's company and a closing
// date, kept by hand. A save replaces, for each grid row, the stored row of its roll, commune and
// kind, in one transaction; a row whose key was changed is added beside the old one. A row keeps
// the portfolio, folio and item it was read with.

#include "circular1835/b12_b14/WorkRowsWindow.h"

namespace circular1835 {

class TFrmDatos_B13 : public WorkRowsWindow {
    Q_OBJECT
  public:
    explicit TFrmDatos_B13(QWidget* parent = nullptr);

    core::MemTable& T_MemDatosB13;

    void Eliminar1Click() override;

  protected:
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
};

}  // namespace circular1835
