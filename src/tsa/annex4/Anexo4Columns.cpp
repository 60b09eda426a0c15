#include "tsa/annex4/Anexo4Columns.h"

#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace tsa::annex4 {

namespace {

// The rows of the parameters of the process whose names start with the prefix, as the database
// returns them.
QList<QPair<QString, QString>> parameters(const QString& proceso, const QString& prefix) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT parametro, valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso"
                       " AND Parametro LIKE :Parametro"));
    q.bind(QStringLiteral(":Proceso"), proceso);
    q.bind(QStringLiteral(":Parametro"), prefix + QLatin1Char('%'));
    q.exec();
    QList<QPair<QString, QString>> rows;
    while (q.next())
        rows.append({q.asString(0), q.asString(1)});
    return rows;
}

int columnNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Outside the layout's 200 columns a number is as unusable as no number.
    if (!ok || n < 1 || n > kColumns)
        throw ColumnError{QStringLiteral("'%1' no es un número de columna válido").arg(text)};
    return n;
}

}  // namespace

void Busca_Columnas_Anexo4_TSA(const QString& sProceso, Slots& String_Instrumentos, bool& ok,
                               Slots& String_NombreColumnas, Slots& String_Columnas) {
    ok = false;
    int k = 0;
    for (const auto& [parametro, valor] : parameters(sProceso, QStringLiteral("COL_"))) {
        if (++k > kColumns)
            break;
        String_Instrumentos[k] += valor;
        String_Columnas[k] = parametro.mid(4).trimmed();
        ok = !String_Instrumentos[k].trimmed().isEmpty();
    }
    String_NombreColumnas[1] = QStringLiteral("PERIODO (1)");
    for (const auto& [parametro, valor] : parameters(sProceso, QStringLiteral("TITCOL_"))) {
        const int n = columnNumber(parametro.mid(7));
        String_NombreColumnas[n] += valor;
        ok = !String_NombreColumnas[n].trimmed().isEmpty();
    }
}

void ColumnDefinition::read(const QString& proceso) {
    instrumentos = titulos = columnas = Slots{};
    Busca_Columnas_Anexo4_TSA(proceso, instrumentos, ok, titulos, columnas);
}

int ColumnDefinition::columnOf(const QString& instrumento, int fallback) const {
    for (int k = 1; k <= kColumns; ++k)
        if (!instrumentos[k].isEmpty() && instrumentos[k] == instrumento)
            return columnNumber(columnas[k]);
    return fallback;
}

}  // namespace tsa::annex4
