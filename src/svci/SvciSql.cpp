#include "svci/SvciSql.h"

#include "session/dmBaseDatos.h"

namespace svci {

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

}  // namespace svci
