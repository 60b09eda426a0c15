#include "investments/comun/EquivalenceRoutines.h"

#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

namespace {

// The wanted column of the first row of the process and object whose keyColumn holds the value,
// valid at the day; with latestStart only among the rows that started last.
QString firstEquivalence(const QString& wanted, const QString& keyColumn, const QString& value,
                         const QString& sCodigo_Proceso, const QString& sCodigo_Objeto, TDateTime dFecha,
                         bool latestStart) {
    QString sql = QStringLiteral("SELECT a.%1 FROM YQ_SYS_EQUIVALEN a"
                                 " WHERE a.Codigo_Objeto = :Codigo_Objeto AND a.Codigo_Proceso = :Codigo_Proceso"
                                 "   AND a.%2 = :Clave AND %3")
                      .arg(wanted, keyColumn, validOnDay(QStringLiteral("a"), QStringLiteral("fecha")));
    if (latestStart) {
        sql += QStringLiteral("   AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_SYS_EQUIVALEN b"
                              "        WHERE b.Codigo_Objeto = :Objeto_b AND b.Codigo_Proceso = :Proceso_b"
                              "          AND b.%1 = :Clave_b AND %2)")
                   .arg(keyColumn, validOnDay(QStringLiteral("b"), QStringLiteral("fecha_b")));
    }
    core::Query q = prepareOnMainDb(sql);
    q.bind(QStringLiteral(":Codigo_Objeto"), sCodigo_Objeto);
    q.bind(QStringLiteral(":Codigo_Proceso"), sCodigo_Proceso);
    q.bind(QStringLiteral(":Clave"), value);
    bindValidOnDay(q, QStringLiteral("fecha"), dFecha);
    if (latestStart) {
        q.bind(QStringLiteral(":Objeto_b"), sCodigo_Objeto);
        q.bind(QStringLiteral(":Proceso_b"), sCodigo_Proceso);
        q.bind(QStringLiteral(":Clave_b"), value);
        bindValidOnDay(q, QStringLiteral("fecha_b"), dFecha);
    }
    q.exec();
    return q.next() ? q.asString(0) : QString();
}

}  // namespace

void EquivalenceRoutines::Busca_Equivalencia(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                                             const QString& sCodigo_Sistema, TDateTime dFecha,
                                             QString& sEquivalencia) {
    // A code may change over time: of the rows in force, the one that started last.
    sEquivalencia = firstEquivalence(QStringLiteral("Codigo_Equiv"), QStringLiteral("Codigo_Sistema"),
                                     sCodigo_Sistema, sCodigo_Proceso, sCodigo_Objeto, dFecha, true);
}

void EquivalenceRoutines::Busca_Cod_Sistema_Equiv(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                                                  const QString& sEquivalencia, TDateTime dFecha,
                                                  QString& sCodigo_Sistema) {
    sCodigo_Sistema = firstEquivalence(QStringLiteral("Codigo_Sistema"), QStringLiteral("Codigo_Equiv"),
                                       sEquivalencia, sCodigo_Proceso, sCodigo_Objeto, dFecha, false);
}
