#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1Run.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"

namespace circular1835 {

B1MarginPledges::B1MarginPledges(QHash<QString, QString> kindByKey) : kindByKey_(std::move(kindByKey)) {
    for (auto it = kindByKey_.cbegin(); it != kindByKey_.cend(); ++it) {
        const QStringList parts = it.key().split(QChar(0x1f));
        if (parts.size() > 2)
            folios_.insert(parts.at(2).trimmed());
    }
}

QString B1MarginPledges::kind(const QString& empresa, const QString& transaccion, const QString& folio,
                              double item) const {
    if (!folios_.contains(core::Trimmed(folio)))
        return QStringLiteral("N");
    return kindByKey_.value(PositionFactRoutines::activoEnMargenClave(empresa, transaccion, folio, item),
                            QStringLiteral("N"));
}

}  // namespace circular1835
