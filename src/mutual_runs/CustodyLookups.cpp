#include "mutual_runs/CustodyLookups.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace mutual_runs {

CustodyLookups makeCustodyLookups(QWidget* parent, const QString& caption) {
    CustodyLookups c;
    c.group = new QGroupBox(caption, parent);
    auto* form = new QFormLayout(c.group);
    QStringList nodos;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(QStringLiteral(
            "SELECT DESCRIPCION_NODO FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = 'CUSTODIA' ORDER BY NODO"));
        while (q.next())
            nodos << q.asString(0).trimmed();
    } catch (const core::DbError& e) {
        core::ui().error(caption, e.message());
    }
    const std::pair<QComboBox**, const char*> lookups[] = {{&c.Ed_Custodiable, "Ed_Custodiable"},
                                                           {&c.Ed_Excepciones, "Ed_Excepciones"},
                                                           {&c.Ed_NoCustodiable, "Ed_NoCustodiable"}};
    const QString labels[] = {QStringLiteral("Custodiable :"), QStringLiteral("Excepcion :"),
                              QStringLiteral("No Custodiable :")};
    for (int i = 0; i < 3; ++i) {
        auto* combo = new QComboBox(c.group);
        combo->setObjectName(QString::fromLatin1(lookups[i].second));
        combo->setEditable(true);
        combo->addItems(nodos);
        QString valor;
        try {
            DM_Comun().Busca_param_proceso(QStringLiteral("SUSESORF"),
                                           QStringLiteral("CUSTODIA%1").arg(i + 1), valor);
        } catch (const core::DbError&) {
        }
        combo->setEditText(valor.trimmed());
        form->addRow(labels[i], combo);
        *lookups[i].first = combo;
    }
    return c;
}

}  // namespace mutual_runs
