#pragma once
// "Generación de Archivo de Stock SSN": the investments held at a GAAP closing in the chosen
// portfolios, classified into the supervisor's stock codes, and the monthly stock file.

#include "argentina/ssn/SsnDataSetWindow.h"

class TfrmGenera_Archivo_Posicion_SSN_Argentina : public argentina::ssn::SsnDataSetWindow {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_Posicion_SSN_Argentina(QWidget* parent = nullptr);

  protected:
    void computeDataSet(const argentina::ssn::RunContext& context) override;
    void writeText(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void exportExcel(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void writeJson(const argentina::ssn::SsnInputs& inputs) override;
};
