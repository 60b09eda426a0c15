#pragma once
// The default write-off matrices of the adequacy test: the instruments under the general default,
// the percentage per risk classification and the write-off by months in arrears.

#include "tsa/params/TFrmMatrizVersion.h"

namespace tsa::params {

class TFrm_DefaultInstrumento : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_DefaultInstrumento(QWidget* parent = nullptr);
};

class TFrm_CastigoDefault : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_CastigoDefault(QWidget* parent = nullptr);

  protected:
    // One row per classification of the list "SERIES", at 0.
    void fillNewVersion() override;
};

// "Matriz Morosidad Créditos Letra F 251", from file B1's menu; no other part reads it.
class TFrm_MatrizMorosidadcreditosF251 : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_MatrizMorosidadcreditosF251(QWidget* parent = nullptr);
};

class TFrm_CastigoMorosidad : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_CastigoMorosidad(QWidget* parent = nullptr);
};

}  // namespace tsa::params
