#include "circular1835/other_investments/InvestmentKinds.h"

#include <QSet>

namespace circular1835::other_investments {

double orderItemOf(const QString& descripcion) {
    const qsizetype fin = descripcion.indexOf(QLatin1Char(']'));
    if (fin < 0) return 0;
    const qsizetype abre = descripcion.indexOf(QLatin1Char('['));
    const qsizetype inicio = abre >= 0 && abre < fin ? abre + 1 : 0;
    bool ok = false;
    const double valor = descripcion.mid(inicio, fin - inicio).trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

KindGroup kindGroup(const QString& tipo) {
    static const QSet<QString> cost{"IMEQ", "IMMM", "OIND", "PSCO", "PSFI", "IMVH", "IMOT"};
    static const QSet<QString> full{"OIIF", "OTROF", "PCNP", "PLCP", "PPEN", "PCOM", "PHIP", "OIED"};
    static const QSet<QString> value{"CT", "CTE", "CJ", "ATP", "PPNJ"};
    const QString t = tipo.trimmed();
    if (cost.contains(t)) return KindGroup::Cost;
    if (full.contains(t)) return KindGroup::Full;
    if (value.contains(t)) return KindGroup::Value;
    return KindGroup::None;
}

}  // namespace circular1835::other_investments
