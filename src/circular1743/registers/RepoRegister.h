#pragma once
// The register of repos: its rows are loaded from the repo operations valued at the closing date
// ("Carga OMD", on a new register only) and completed by hand in the five fields the load leaves
// empty; the rejected positions of the last load are kept in its error list.

#include <QShowEvent>

#include "circular1743/registers/PositionEntryDialog.h"
#include "circular1743/registers/PositionRegister.h"
#include "core/db/MemTable.h"

class QStatusBar;

namespace circular1743 {

class TFrmIngPosMensual1743Tip7 : public PositionEntryDialog {
    Q_OBJECT
  public:
    TFrmIngPosMensual1743Tip7(TDateTime fechaProceso, QWidget* parent = nullptr);

  protected:
    bool checks() override { return true; }
    void showEvent(QShowEvent* event) override;
};

class TFrmPosMensual1743Tip7 : public PositionRegisterWindow {
    Q_OBJECT
  public:
    explicit TFrmPosMensual1743Tip7(QWidget* parent = nullptr);

    QPushButton* Btn_Omd = nullptr;      // "Carga OMD"; "Detener Carga" while a load runs
    QPushButton* BTN_Errores = nullptr;  // the last load's error list
    QStatusBar* StatusBar1 = nullptr;
    core::MemTable T_Paradox_Pactos;

    void Btn_OmdClick();
    // Appends the rows of the portfolio's repo positions at the closing date; bResultado false
    // when the load could not start or its last position was rejected.
    void Carga_OMD_Pactos(bool& bResultado);
    // The newest error first.
    void Inserta_Errores_Pactos(const QString& sNemotecnico, const QString& sEmisor,
                                const QString& sInstrumento, const QString& sSerie, const QString& sModulo,
                                const QString& sError);
    void BTN_ErroresClick();

  protected:
    std::unique_ptr<PositionEntryDialog> entryDialog() override;

  private:
    bool stop_ = false;
};

}  // namespace circular1743
