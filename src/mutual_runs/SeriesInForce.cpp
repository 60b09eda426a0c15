#include "mutual_runs/SeriesInForce.h"

namespace mutual_runs {

QString seriesJoins(const QString& nemotecnicoColumn, const QString& fechaParam) {
    return QStringLiteral(
               " JOIN YQ_FIN_NEM_RFIJA c ON c.Codigo_Nemotecnico = %1"
               " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = c.Codigo_Instrumento"
               " JOIN YQ_FIN_DESCRIPTOR g ON g.Serie = c.Serie AND g.Codigo_Instrumento = "
               "c.Codigo_Instrumento"
               " AND g.Codigo_Emisor = c.Codigo_Identidad"
               " AND (c.Fecha_Vig IS NULL OR c.Fecha_Vig = COALESCE("
               "(SELECT MAX(c2.Fecha_Vig) FROM YQ_FIN_NEM_RFIJA c2 WHERE c2.Codigo_Nemotecnico = "
               "c.Codigo_Nemotecnico AND c2.Fecha_Vig <= %2),"
               " (SELECT MIN(c3.Fecha_Vig) FROM YQ_FIN_NEM_RFIJA c3 WHERE c3.Codigo_Nemotecnico = "
               "c.Codigo_Nemotecnico)))"
               " AND (g.Fecha_Vig IS NULL OR g.Fecha_Vig = COALESCE("
               "(SELECT MAX(g2.Fecha_Vig) FROM YQ_FIN_DESCRIPTOR g2 WHERE g2.Serie = g.Serie"
               " AND g2.Codigo_Instrumento = g.Codigo_Instrumento AND g2.Codigo_Emisor = g.Codigo_Emisor"
               " AND g2.Fecha_Vig <= %2),"
               " (SELECT MIN(g3.Fecha_Vig) FROM YQ_FIN_DESCRIPTOR g3 WHERE g3.Serie = g.Serie"
               " AND g3.Codigo_Instrumento = g.Codigo_Instrumento AND g3.Codigo_Emisor = g.Codigo_Emisor)))")
        .arg(nemotecnicoColumn, fechaParam);
}

}  // namespace mutual_runs
