// Transaction implications (YQ_SYS_TRAN_IMPLIC) and the user's rights (YQ_SYS_PERFIL_OPC).

#include <QScopeGuard>

#include "core/db/Database.h"
#include "core/db/InList.h"
#include "session/common/DatabaseRoutines.h"
#include "session/dmBaseDatos.h"

bool CommonDatabaseRoutines::transaccion_implica(const QString& sTransaccion, const QString& sImplicancia) {
    if (implicationCache_) {
        return implicationCache_(sTransaccion, sImplicancia);
    }
    return implicationInDatabase(sTransaccion, sImplicancia);
}

bool CommonDatabaseRoutines::Datos_Transaccion(const QString& sTransaccion, QString& sRelacion,
                                               QString& sCodigo_Sistema, QString& sDescripcion, QString& sTitulo,
                                               QString& sMensaje) {
    sRelacion.clear();
    sCodigo_Sistema.clear();
    sDescripcion.clear();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT Relacion, Codigo_Sistema, Descripcion FROM YQ_SYS_TRANSACCION"
                             " WHERE Codigo_Transaccion = :codigo"));
    q.bind(QStringLiteral(":codigo"), sTransaccion);
    q.exec();
    if (!q.next()) {
        sTitulo = QStringLiteral("Definición de Transacciones");
        sMensaje = QStringLiteral("¡Error en definición para transacción: ") + sTransaccion + QStringLiteral("!");
        return false;
    }
    sRelacion = q.asString(0);
    sCodigo_Sistema = q.asString(1);
    sDescripcion = q.asString(2);
    return true;
}

bool CommonDatabaseRoutines::implicationInDatabase(const QString& code, const QString& implication) {
    const QVariant count = dmBaseDatos().Conexion_BaseDatos.scalar(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_TRAN_IMPLIC"
                       " WHERE Codigo_Transaccion = :codigo AND Implicancia = :implicancia"),
        {{QStringLiteral(":codigo"), code}, {QStringLiteral(":implicancia"), implication}});
    return count.toInt() > 0;
}

QStringList CommonDatabaseRoutines::transactionsWithImplication(const QString& implication) {
    const auto closeQuery = qScopeGuard([this] { QRY_General.close(); });
    core::Query& q = QRY_General.prepare(
        QStringLiteral("SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = :implicancia"));
    q.bind(QStringLiteral(":implicancia"), implication);
    q.exec();
    QStringList codes;
    while (q.next()) {
        codes.append(q.asString(0));
    }
    return codes;
}

QString CommonDatabaseRoutines::LLena_String_Implicancia(const QString& sImplicancia) {
    const QStringList codes = transactionsWithImplication(sImplicancia);
    if (codes.isEmpty()) {
        return QStringLiteral("('X')");
    }
    QStringList quoted;
    quoted.reserve(codes.size());
    for (const QString& code : codes) {
        quoted.append(core::quoteSqlText(code));
    }
    return QStringLiteral(" ( ") + quoted.join(QLatin1Char(',')) + QStringLiteral(" )");
}

void CommonDatabaseRoutines::valida_permiso(const QString& sEmpresa, const QString& sPerfil,
                                            const QString& sPrograma, bool& bEjecuta, bool& bInserta,
                                            bool& bElimina, bool& bModifica) {
    Q_UNUSED(sEmpresa);
    bEjecuta = bInserta = bElimina = bModifica = false;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT ejecuta_sn, inserta_sn, elimina_sn, modifica_sn FROM YQ_SYS_PERFIL_OPC"
                       " WHERE nombre_programa = :programa AND cod_perfil = :perfil"));
    q.bind(QStringLiteral(":programa"), sPrograma);
    q.bind(QStringLiteral(":perfil"), sPerfil);
    q.exec();
    if (!q.next()) {
        return;
    }
    const auto granted = [&q](int column) { return q.asString(column).trimmed() == QLatin1String("S"); };
    bEjecuta = granted(0);
    bInserta = granted(1);
    bElimina = granted(2);
    bModifica = granted(3);
}
