#pragma once
// The prepayment matrices of the adequacy test: the instruments under the general prepayment, the
// general percentage by change of present value, the matrix by rate change with its months to the
// prepayment, and the matrix by outstanding balance per instrument.

#include "core/db/MemTable.h"
#include "tsa/params/TFrmMatrizVersion.h"

namespace tsa::params {

class TFrm_PrepagoInstrumento : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoInstrumento(QWidget* parent = nullptr);
};

class TFrm_PrepagoGeneral : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoGeneral(QWidget* parent = nullptr);
};

class TFrm_PrepagoGeneralDeltaTasaMeses : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoGeneralDeltaTasaMeses(QWidget* parent = nullptr);

    core::MemTable Tbl_Prepag_Det;
    // The months remaining to the prepayment of the current range, saved at once when accepted.
    void Mesesrestantesafechaprepago1Click();
};

class TFrm_PrepagoSaldoInsoluto : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoSaldoInsoluto(QWidget* parent = nullptr);

    core::MemTable Tbl_Saldos;
    // The balances still to amortise of the current range, saved at once when accepted.
    void Saldoporamortizardelcredito1Click();

  protected:
    // The details follow the years of their version and go with it.
    void afterReplace(core::Database& db) override;
    void afterDelete(core::Database& db) override;
    bool mayRemoveRow(int row) override;

  private:
    KeyValues rangeKey(int row) const;
};

}  // namespace tsa::params
