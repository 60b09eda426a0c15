#pragma once
// The read step of file B5 ("&Proceso"): the foreign holdings that the read steps of files B1, B2
// and B4 wrote for the date become the rows of record types 2 (debt), 3 (shares and funds) and 4
// (real estate), with the supervisor's codes, in one transaction. Rows kept by hand in types 2 and
// 3 stay; type 5 is never touched. A holding that lacks what the file needs is left out with its
// row in the error list. It stands on the generator frame's read step.

#include <QString>
#include <functional>
#include <vector>

#include "generator/GeneratorReadStep.h"

namespace circular1835::b5 {

inline const QString kCaptionGeneracionB5 = QStringLiteral("Generación Archivo B5 (1835)");

const generator::ReadFile& b5ReadFile();

// The window's inputs of this step alone.
struct B5Inputs {
    TDateTime fechaTsa = 0;  // "Fecha  ult. TSA", 0 when empty: nothing is listed
    bool tsaCfm = false;     // "Incluye CFM desde R.V.": every share and fund row is listed
};

generator::ReadOutcome ejecutaLecturaB5(const generator::Inputs& form, const B5Inputs& b5,
                                        generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones = {});

// The statements a run reads its debt and its share holdings through, as that run binds them: what
// the database alone costs the step, for its bench.
struct B5Selection {
    QString sql;
    core::Params params;
};
std::vector<B5Selection> b5Selections(const generator::ReadRun& run, const B5Inputs& b5);

// The 60 characters that name the issuer of a share or fund row: its trade name abbreviated word by
// word, cut or padded to 29, a hyphen, then the words of the ticker's description that differ from
// the name's at the same position, cut or padded to 30. 'abrevia' gives a word's abbreviation, or
// empty (or a single blank) for none.
QString nombreEmisorB5(const QString& razon, const QString& descripcion,
                       const std::function<QString(const QString&)>& abrevia);

}  // namespace circular1835::b5
