#include "mutual_runs/RunReads.h"

#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"

namespace mutual_runs {

QString firstText(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() ? q.asString(0) : QString();
}

QStringList allTexts(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.asString(0).trimmed();
    return out;
}

bool relatedIssuer(const QString& empresa, const QString& emisor) {
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa, emisor, razon, relacionado);
    return relacionado;
}

}  // namespace mutual_runs
