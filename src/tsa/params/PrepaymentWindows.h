#pragma once
// The prepayment matrices of the adequacy test: the instruments under the general prepayment, the
// general percentage by change of present value, the matrix by rate change with its months to the
// prepayment, and the matrices by outstanding balance and by average credit amount per instrument.

#include "core/db/MemTable.h"
#include "tsa/params/MatrixWithDetail.h"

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

class TFrm_PrepagoSaldoInsoluto : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoSaldoInsoluto(QWidget* parent = nullptr);

    // The balances still to amortise of the current range, saved at once when accepted.
    void Saldoporamortizardelcredito1Click() { editCurrentDetail(); }
};

// The twin by the average credit amount of the bank that issued the series.
class TFrm_PrepagoPromedioEmision : public TFrmMatrizConDetalle {
    Q_OBJECT
  public:
    explicit TFrm_PrepagoPromedioEmision(QWidget* parent = nullptr);

    void Montopromediodecreditos1Click() { editCurrentDetail(); }
};

}  // namespace tsa::params
