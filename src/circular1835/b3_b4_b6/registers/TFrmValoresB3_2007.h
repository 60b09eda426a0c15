#pragma once
// "Mantención de Valores Archivo B3 (1835).": the rows of one (portfolio, date) set of the B3 work
// table, corrected one at a time through the entry dialog and written back whole on "Grabar Datos".

#include "circular1835/b2/registers/WorkTableSetWindow.h"

namespace circular1835 {

class TFrmIngValoresB3_2007;

class TFrmValoresB3_2007 : public WorkTableSetWindow {
    Q_OBJECT
  public:
    explicit TFrmValoresB3_2007(QWidget* parent = nullptr);

    QAction* otalRegistros1 = nullptr;  // "Total Registros"
    core::MemTable& T_TmpDatosB3;

    void otalRegistros1Click();

  protected:
    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) override;
    bool changeRow(int row) override;

  private:
    void applyDialog(const TFrmIngValoresB3_2007& dialog, int row);
};

}  // namespace circular1835
