#include "circular1835/b1/B1PositionQuery.h"

#include "core/db/DbError.h"
#include <QStringList>

namespace circular1835 {

void abrePosicionesB1(const B1RunState&, core::Query&) {
    throw core::DbError(QStringLiteral("Selección de posiciones B1 no disponible en esta versión"));
}

int cuentaPosicionesB1(const B1RunState&, core::Database&) {
    throw core::DbError(QStringLiteral("Selección de posiciones B1 no disponible en esta versión"));
}

bool instrumentoExcluidoB1(const QString& instrumentoEquiv) {
    static const QStringList excluidos{QStringLiteral("PARC"), QStringLiteral("PCOM"), QStringLiteral("PCOMP"),
                                       QStringLiteral("PHIP"), QStringLiteral("PHIPP"), QStringLiteral("PCNP"),
                                       QStringLiteral("PPEN")};
    return excluidos.contains(instrumentoEquiv.trimmed());
}

}  // namespace circular1835
