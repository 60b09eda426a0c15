#pragma once
// The clean failure of a routine the engine calls before that routine exists in this version.

#include <QString>

namespace not_yet_built {

inline void fail(const char* routine, QString& Modulo_Err, QString& String_Err, bool& Result) {
    Modulo_Err = QStringLiteral("Valoriza General");
    String_Err = QStringLiteral("Cálculo no disponible en esta versión: ") + QLatin1String(routine);
    Result = false;
}

}  // namespace not_yet_built
