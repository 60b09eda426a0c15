#pragma once
// "Generación Archivo Ventas SSN": the sales a GAAP closing recorded, with the supervisor's
// codes, and their weekly file.

#include "argentina/ssn/SsnDataSetWindow.h"

class TfrmGenera_Archivo_Ventas_SSN_Argentina : public argentina::ssn::SsnDataSetWindow {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_Ventas_SSN_Argentina(QWidget* parent = nullptr);

  protected:
    void computeDataSet(const argentina::ssn::RunContext& context) override;
    void writeText(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void exportExcel(const argentina::ssn::SsnInputs& inputs, const QStringList& carteras) override;
    void writeJson(const argentina::ssn::SsnInputs& inputs) override;
};
