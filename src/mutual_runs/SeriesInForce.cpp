#include "mutual_runs/SeriesInForce.h"

#include "session/common/VersionInForce.h"

namespace mutual_runs {

QString seriesJoins(const QString& nemotecnicoColumn, const QString& fechaParam) {
    return QStringLiteral(
               " JOIN YQ_FIN_NEM_RFIJA c ON c.Codigo_Nemotecnico = %1"
               " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = c.Codigo_Instrumento"
               " JOIN YQ_FIN_DESCRIPTOR g ON g.Serie = c.Serie AND g.Codigo_Instrumento = "
               "c.Codigo_Instrumento"
               " AND g.Codigo_Emisor = c.Codigo_Identidad")
               .arg(nemotecnicoColumn) +
           session::versionInForceCondition(QStringLiteral("c"), QStringLiteral("YQ_FIN_NEM_RFIJA"),
                                            {QStringLiteral("Codigo_Nemotecnico")}, fechaParam) +
           session::versionInForceCondition(
               QStringLiteral("g"), QStringLiteral("YQ_FIN_DESCRIPTOR"),
               {QStringLiteral("Serie"), QStringLiteral("Codigo_Instrumento"), QStringLiteral("Codigo_Emisor")},
               fechaParam);
}

}  // namespace mutual_runs
