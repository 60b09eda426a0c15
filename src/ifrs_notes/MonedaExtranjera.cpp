#include "ifrs_notes/MonedaExtranjera.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/InList.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace ifrs_notes {

namespace {

const char* const kForeignValues[] = {"Valor_Moneda_1", "Valor_Moneda_2", "Valor_Otras_Monedas"};

// One select of the union: the column summed (0, 1, 2), by node or unclassified.
QString foreignSelect(int column, bool byNode, const QString& carteras, int n) {
    QString values;
    for (int c = 0; c < 3; ++c)
        values +=
            c == column
                ? QStringLiteral(", SUM(a.Valor_Pte_MC_Mdo) AS %1").arg(QLatin1String(kForeignValues[c]))
                : QStringLiteral(", 0 AS %1").arg(QLatin1String(kForeignValues[c]));
    QString sql = QStringLiteral("SELECT ") +
                  (byNode ? QStringLiteral("c.Descripcion_Nodo") : QStringLiteral("'SIN CLASIFICACION'")) +
                  QStringLiteral(" AS Descripcion_Nodo") + values + QStringLiteral(" FROM YQ_RES_MERCADO a") +
                  (byNode ? QStringLiteral(", YQ_SYS_CLASIF_OBJ b, YQ_SYS_EST_CLA c") : QString()) +
                  QStringLiteral(" WHERE a.Fecha_Cierre = :fecha%1 AND a.Cartera IN ").arg(n) + carteras;
    if (column < 2) {
        sql += QStringLiteral(" AND a.Moneda_Instrum = :moneda%1_%2").arg(column + 1).arg(n);
    } else {
        // The currencies that other units convert to; a filter, so no holding counts twice.
        sql += QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM YQ_SYS_MONEDAS d WHERE d.Unidad_Conversion ="
                   " a.Moneda_Instrum) AND a.Moneda_Instrum NOT IN (:otra1_%1, :otra2_%1, :otra3_%1)")
                   .arg(n);
    }
    if (byNode) {
        sql += QStringLiteral(
                   " AND b.Objeto = 'INSTRUM' AND b.Codigo_Clasif = :clasif%1 AND b.Elemento ="
                   " a.Instrumento AND c.Codigo_Objeto = b.Codigo_Clasif AND c.Nodo = b.Nodo"
                   " GROUP BY c.Descripcion_Nodo")
                   .arg(n);
    } else {
        sql += QStringLiteral(
                   " AND a.Instrumento NOT IN (SELECT e.Elemento FROM YQ_SYS_CLASIF_OBJ e WHERE"
                   " e.Objeto = 'INSTRUM' AND e.Codigo_Clasif = :clasif%1)")
                   .arg(n);
    }
    return sql;
}

}  // namespace

QComboBox* noteCurrencyLookup(QWidget* form, const QString& objectName) {
    QComboBox* field = session::reg::lookupFieldRefusing(
        form, objectName, QStringLiteral("¡Código Incorrecto!"), QStringLiteral("Monedas"));
    field->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(field->lineEdit());
    field->setProperty(
        "lookupSql",
        QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda = 'M' ORDER BY Cod_Moneda"));
    return field;
}

core::MemTable monedaExtranjeraNote(const NoteRun& run, const QString& moneda1, const QString& moneda2) {
    core::MemTable T_Reporte(QStringLiteral("T_Reporte"));
    T_Reporte.addField(QStringLiteral("Activo"), core::FieldType::String, 60);
    for (const char* f : kForeignValues)
        T_Reporte.addField(QString::fromLatin1(f), core::FieldType::Float);
    T_Reporte.addField(QStringLiteral("Consolidado"), core::FieldType::Float);
    const auto append = [&T_Reporte](const QString& activo, double v1, double v2, double v3) {
        T_Reporte.append();
        T_Reporte.setValue(QStringLiteral("Activo"), activo);
        T_Reporte.setValue(QStringLiteral("Valor_Moneda_1"), v1);
        T_Reporte.setValue(QStringLiteral("Valor_Moneda_2"), v2);
        T_Reporte.setValue(QStringLiteral("Valor_Otras_Monedas"), v3);
        T_Reporte.post();
    };
    append(QStringLiteral(" INVERSIONES :"), 0, 0, 0);
    core::Query nodes = preparedQuery(QStringLiteral(
        "SELECT Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :clasif AND YQ_Nodo > 0"));
    nodes.bind(QStringLiteral(":clasif"), run.classification);
    nodes.exec();
    while (nodes.next())
        append(nodes.asString(0), 0, 0, 0);

    const QString nacional = DM_Comun().moneda_nacional();
    QStringList selects;
    std::vector<core::InList> carteras;
    for (int n = 0; n < 6; ++n) {
        // Each placeholder is bound once: every select has its own names for the portfolios.
        carteras.push_back(core::makeInList(QStringLiteral("cartera%1_").arg(n), run.portfolios));
        selects << foreignSelect(n % 3, n < 3, carteras.back().sql, n);
    }
    core::Query q = preparedQuery(selects.join(QStringLiteral(" UNION ")));
    for (int n = 0; n < 6; ++n) {
        q.bindAll(carteras[n].params);
        q.bindDate(QStringLiteral(":fecha%1").arg(n), run.closing);
        q.bind(QStringLiteral(":clasif%1").arg(n), run.classification);
        if (n % 3 < 2) {
            q.bind(QStringLiteral(":moneda%1_%2").arg(n % 3 + 1).arg(n), n % 3 == 0 ? moneda1 : moneda2);
        } else {
            q.bind(QStringLiteral(":otra1_%1").arg(n), moneda1);
            q.bind(QStringLiteral(":otra2_%1").arg(n), moneda2);
            q.bind(QStringLiteral(":otra3_%1").arg(n), nacional);
        }
    }
    q.exec();
    double totals[3] = {0, 0, 0};
    while (q.next()) {
        const double v[3] = {q.asDouble(1), q.asDouble(2), q.asDouble(3)};
        const QString activo = q.asString(0);
        if (activo == QLatin1String("SIN CLASIFICACION") && v[0] == 0 && v[1] == 0 && v[2] == 0)
            continue;
        append(activo, v[0], v[1], v[2]);
        for (int c = 0; c < 3; ++c)
            totals[c] += v[c];
    }
    append(QStringLiteral("TOTAL ACTIVOS :"), totals[0], totals[1], totals[2]);

    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(T_Reporte.name(), T_Reporte);
    return local.select(
        QStringLiteral(
            "SELECT Activo, SUM(Valor_Moneda_1) / 1000.0 AS Valor_Moneda_1, SUM(Valor_Moneda_2) / 1000.0"
            " AS Valor_Moneda_2, SUM(Valor_Otras_Monedas) / 1000.0 AS Valor_Otras_Monedas,"
            " SUM(Valor_Moneda_1 + Valor_Moneda_2 + Valor_Otras_Monedas) / 1000.0 AS Consolidado"
            " FROM T_Reporte GROUP BY Activo ORDER BY Activo"),
        {},
        {{QStringLiteral("Valor_Moneda_1"), core::FieldType::Float},
         {QStringLiteral("Valor_Moneda_2"), core::FieldType::Float},
         {QStringLiteral("Valor_Otras_Monedas"), core::FieldType::Float},
         {QStringLiteral("Consolidado"), core::FieldType::Float}});
}

}  // namespace ifrs_notes
