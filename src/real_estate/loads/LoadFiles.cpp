#include "real_estate/loads/LoadFiles.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

bool generalCodeExists(const QString& list, const QString& code) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SYS_COD_DET WHERE COD_GENERAL = :l AND COD_DETAIL = :c"));
    q.bind(QStringLiteral(":l"), list);
    q.bind(QStringLiteral(":c"), code);
    q.exec();
    return q.next();
}

bool rolInRegister(const QString& rol, const QString& empresa) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_SUP_BRAIZ WHERE Rol = :r AND Empresa = :e"));
    q.bind(QStringLiteral(":r"), rol);
    q.bind(QStringLiteral(":e"), empresa);
    q.exec();
    return q.next();
}

QString rolNotInForce(int line, const QString& rol, const QString& empresa, const QString& cartera, const QString& desde) {
    return QStringLiteral("Lectura ROL ( Linea ") + QString::number(line) + QStringLiteral(") No existe ROL :") + rol +
           QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera + QStringLiteral(" Fecha Desde :") +
           desde;
}

}  // namespace real_estate
