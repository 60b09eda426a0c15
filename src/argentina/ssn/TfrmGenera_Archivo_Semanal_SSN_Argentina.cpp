#include "argentina/ssn/TfrmGenera_Archivo_Semanal_SSN_Argentina.h"

#include "argentina/ssn/MonthlyFile.h"

TfrmGenera_Archivo_Semanal_SSN_Argentina::TfrmGenera_Archivo_Semanal_SSN_Argentina(QWidget* parent)
    : TfrmGenera_Archivo_Mensual_SSN_Argentina(QStringLiteral("frmGenera_Archivo_Semanal_SSN_Argentina"),
                                               QStringLiteral("Generación Archivo Semanal SSN"),
                                               argentina::ssn::writeWeeklyJson, parent) {}
