#pragma once
// "Mantención de Pactos Archivo B7 (1835)": the repos the B7 read step stored for a (portfolio,
// date) set, of which the user changes only whether each backs the asset adequacy test and its
// valuation method for the financial statements. No row is added or removed here.

#include "circular1835/b2/registers/WorkTableSetWindow.h"

namespace circular1835::b7 {

class TFrmPactos2007 : public WorkTableSetWindow {
    Q_OBJECT
  public:
    explicit TFrmPactos2007(QWidget* parent = nullptr);

    core::MemTable& T_TmpDatosB7_6;

  protected:
    session::SearchQuery sets() const override;
    bool readSet(const QString& empresa, const QString& cartera, TDateTime fecha) override;
    void writeSet(core::Database& db, const QString& empresa, const QString& cartera,
                  TDateTime fecha) override;
    bool changeRow(int row) override;
};

}  // namespace circular1835::b7
