#pragma once
// "Generación Archivos VAR RI": the RI report of a GAAP closing, its inputs (accounting type,
// valuation process of the exposure, the classification and node of the repos) and the motives'
// value columns.

#include "cnsf/files/CnsfFileWindow.h"
#include "cnsf/ri/RiRun.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace session::reg {
class TreeLookup;
}

namespace cnsf {

class TFrmGeneracion_Archivos_VAR_RI : public CnsfFileWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracion_Archivos_VAR_RI(QWidget* parent = nullptr);

    QComboBox* edTipo_Contabilidad = nullptr;
    QComboBox* edProceso_Valor_Exposicion = nullptr;
    QComboBox* Ed_Objeto = nullptr;
    session::reg::TreeLookup* Ed_Clasif = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    core::MemTable T_Campos{QStringLiteral("T_Campos")};

    void FormShow();
    void Ed_ObjetoCloseUp();

  protected:
    void restoreOwn(const core::IniSettings& settings) override;
    void saveOwn(core::IniSettings& settings) override;
    FileRunOutcome run(core::Progress& progress) override;

  private:
    RiInputs inputs() const;
};

}  // namespace cnsf
