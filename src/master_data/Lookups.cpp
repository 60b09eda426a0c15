#include "master_data/Lookups.h"

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace master_data {

namespace {

QString firstText(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

}  // namespace

QString classificationObjectsSql() {
    return QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA WHERE :Uso = :Uso ORDER BY Codigo_Objeto");
}

QList<session::reg::TreeNode> classificationNodes(const QString& objeto) {
    if (objeto.trimmed().isEmpty()) return {};
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Nodo, YQ_Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :o ORDER BY Nodo"));
    q.bind(QStringLiteral(":o"), objeto.trimmed());
    q.exec();
    QList<session::reg::TreeNode> nodes;
    while (q.next()) {
        const QString key = QString::number(q.asDouble(0), 'g', 15);
        QString parent = q.isNull(1) ? QString() : QString::number(q.asDouble(1), 'g', 15);
        if (parent == key) parent.clear();
        nodes.append({key, parent, q.asString(2).trimmed()});
    }
    return nodes;
}

QStringList ratingAgencies(TDateTime date) {
    // A null date offers the agencies of today.
    const TDateTime day = date == core::kNullDate ? core::Date() : date;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Codigo_Identidad FROM YQ_SYS_ID_TIPO WHERE Tipo_Empresa = 'AGENCIACLA'"
                             " AND Fecha_Desde <= :f AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :f2) ORDER BY Codigo_Identidad"));
    q.bindDate(QStringLiteral(":f"), day);
    q.bindDate(QStringLiteral(":f2"), day);
    q.exec();
    QStringList codes;
    while (q.next()) codes << q.asString(0).trimmed();
    codes.removeDuplicates();
    return codes;
}

QString generalCodeDescription(const QString& list, const QString& code) {
    if (code.trimmed().isEmpty()) return {};
    return firstText(QStringLiteral("SELECT Desc_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = :l AND Cod_Detail = :c"),
                     {{QStringLiteral(":l"), list}, {QStringLiteral(":c"), code.trimmed()}});
}

QString instrumentName(const QString& code) {
    if (code.trimmed().isEmpty()) return {};
    return firstText(QStringLiteral("SELECT Nom_Instrumento FROM YQ_FIN_INSTRUM WHERE Cod_Instrumento = :c"),
                     {{QStringLiteral(":c"), code.trimmed()}});
}

bool isGeneralCode(const QString& list, const QString& code) {
    if (code.trimmed().isEmpty()) return false;
    return !firstText(QStringLiteral("SELECT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = :l AND Cod_Detail = :c"),
                      {{QStringLiteral(":l"), list}, {QStringLiteral(":c"), code.trimmed()}})
                .isEmpty();
}

bool isCurrency(const QString& code) {
    if (code.trimmed().isEmpty()) return false;
    return !firstText(QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :c"), {{QStringLiteral(":c"), code.trimmed()}})
                .isEmpty();
}

}  // namespace master_data
