#pragma once
// File B11: the read step ("&Proceso") copies the asset amounts in UF per tranche of the matching
// indices of the process date (scheme "TRAMOSSVS") into YQ_SUP_1835_B11, with the external rows of
// the period for a company with the implication "CARGAEXT"; the write step ("&Generacion") sums
// them per instrument type and tranche into file E<yymmdd><G>.TXT. Both stand on the generator
// frame: the read step is all or nothing, the file replaces an earlier one only when complete.

#include <QString>
#include <QStringList>

#include "generator/GeneratorReadStep.h"
#include "generator/GeneratorWriteStep.h"

namespace circular1835 {

inline const QString kCaptionGeneracionB11 = QStringLiteral("Generación Archivo B11 (1835)");

// The companies and portfolios a B11 run replaces and writes: the companies the matching run left
// as parameter "EMPRESA" of the run's process (else the user's), the run's portfolios of those
// companies and the portfolio box's text, under which the external rows are stored. Throws DbError.
struct B11Lists {
    QStringList empresas;
    QStringList carteras;
};
B11Lists b11Lists(qint64 pid, const QString& empresaUsuario, const QString& cartera);

generator::ReadOutcome ejecutaLecturaB11(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones = {});

generator::WriteOutcome generaArchivoB11(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress);

}  // namespace circular1835
