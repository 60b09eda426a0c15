#pragma once
// "Generación archivo Cheque Pago Diferido": the deferred-payment cheques held at a GAAP closing,
// with the supervisor's codes, and their monthly file.

#include "argentina/ssn/SsnDataSetWindow.h"

class TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina : public argentina::ssn::SsnDataSetWindow {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina(QWidget* parent = nullptr);

  protected:
    void computeDataSet(const argentina::ssn::RunContext& context) override;
    void writeText(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void exportExcel(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void writeJson(const argentina::ssn::SsnInputs& inputs) override;
};
