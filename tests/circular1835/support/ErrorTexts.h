#pragma once
// The messages of an error list, in its order, for the tests that compare them or print them when
// a run went wrong.

#include <QStringList>

#include "generator/GeneratorErrorList.h"

namespace test {

inline QStringList errorTexts(const generator::ErrorList& errores) {
    QStringList texts;
    for (const auto& row : errores.rows())
        texts << row.error;
    return texts;
}

}  // namespace test
