#pragma once
// "Generación de Archivo Constitución SSN": the fixed-term deposits constituted in the period of a
// GAAP closing, with the supervisor's codes, and their weekly file.

#include "argentina/ssn/SsnDataSetWindow.h"

class TfrmGenera_Archivo_SSN_Constitucion : public argentina::ssn::SsnDataSetWindow {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_SSN_Constitucion(QWidget* parent = nullptr);

  protected:
    void computeDataSet(const argentina::ssn::RunContext& context) override;
    void writeText(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void exportExcel(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void writeJson(const argentina::ssn::SsnInputs& inputs) override;
};
