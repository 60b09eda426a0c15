#pragma once
// "Generación Archivo Semanal SSN": the purchases, sales and fixed-term constitutions of a GAAP
// closing, as their windows stored them, delivered in one weekly file.

#include "argentina/ssn/TfrmGenera_Archivo_Mensual_SSN_Argentina.h"

class TfrmGenera_Archivo_Semanal_SSN_Argentina : public TfrmGenera_Archivo_Mensual_SSN_Argentina {
    Q_OBJECT
  public:
    explicit TfrmGenera_Archivo_Semanal_SSN_Argentina(QWidget* parent = nullptr);
};
