#pragma once
// The read step of file B12 ("&Proceso"): the work rows of origin "PROCESO" of YQ_SUP_1835_B12 for
// the date and the run's portfolios rebuilt from the loans in force at the date, their valuation and
// provision results, their overdue unpaid instalments and the insurance in force. Rows of origin
// "CARGA" stay. It stands on the generator frame's read step.

#include <QString>

#include "generator/GeneratorReadStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB12 = QStringLiteral("Generación Archivo B12 (1835)");

const generator::ReadFile& b12ReadFile();

generator::ReadOutcome ejecutaLecturaB12(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones = {});

namespace b12 {

// "S" when an insurance of the kind was found, else "N".
void Si_No_Seguro(const QString& sSeguro, QString& sRespuesta);
// The insurer's tax id of a kind: 0 and no check digit when none of that kind was found.
void Obtiene_Rut_Seguro(const QString& sTipo, const QString& sSeguro, QString& sDigito, double& fRut,
                        const QString& sRut);
// A tax id written digits, "-", check digit: its number (0 when blank) and its check digit; a text
// without "-" gives 0 and its first character. False when the number part is no whole number.
bool splitRut(const QString& rut, double& numero, QString& digito);

// The arrears bracket "0" to "9" of the days and years since the oldest overdue unpaid instalment
// (days < 0: none overdue).
QString morosidad(int dias, double anos);

}  // namespace b12

}  // namespace circular1835
