// Replaced when the projection selection is built.

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "session/DM_Comun.h"

namespace {
const QString kTitulo = QStringLiteral("Proyección de Vencimientos");
}

void Tdm_Proyeccion_Vctos::Seleccion_Datos(const TParametros&, const QString&, const QString&, const QString&, bool,
                                           bool& bAbortar) {
    DM_Comun().MensajeBox(kTitulo, QStringLiteral("Cálculo no disponible en esta versión: Seleccion_Datos"));
    bAbortar = true;
}
