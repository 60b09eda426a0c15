#pragma once
// "Generación Archivos VAR CI": the CI catalogue of a GAAP closing.

#include "cnsf/ci/CiRun.h"
#include "cnsf/files/CnsfFileWindow.h"

namespace cnsf {

class TFrmGeneracion_Archivos_VAR_CI : public CnsfFileWindow {
    Q_OBJECT
  public:
    explicit TFrmGeneracion_Archivos_VAR_CI(QWidget* parent = nullptr);

  protected:
    FileRunOutcome run(core::Progress& progress) override;
};

}  // namespace cnsf
