// Replaced when the projection run and its selection are built.

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "session/DM_Comun.h"

namespace {
const QString kTitulo = QStringLiteral("Proyección de Vencimientos");
}

void Tdm_Proyeccion_Vctos::Proyeccion_Vencimientos(TDateTime, bool, bool, bool, const QString&, const QString&,
                                                   const TParametros&) {
    DM_Comun().MensajeBox(kTitulo, QStringLiteral("Cálculo no disponible en esta versión: Proyeccion_Vencimientos"));
}
