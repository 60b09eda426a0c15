#include "circular1835/b8_b11/B8ValuesStore.h"

#include <array>

#include "circular1835/b2/registers/WorkTableSetStore.h"
#include "circular1835/b8_b11/B8Selection.h"
#include "circular1835/b8_b11/B8WorkRow.h"
#include "generator/GeneratorReadStep.h"
#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RowColumns.h"

namespace circular1835 {

namespace {

using core::FieldType;
using session::reg::Column;

constexpr std::array kColumns{
    Column{"TIPO_INVERSION", FieldType::String, 3},
    Column{"VALOR_FINAL", FieldType::Float},
    Column{"VALOR_RTPR", FieldType::Float},
    Column{"VALOR_NO_RTPR", FieldType::Float},
    Column{"VALOR_COSTO_AMORTIZADO", FieldType::Float},
    Column{"VALOR_RAZONABLE", FieldType::Float},
    Column{"VALOR_EEFF", FieldType::Float},
    Column{"VALOR_CUI", FieldType::Float},
    Column{"VALOR_OTRCLA", FieldType::Float},
    Column{"VALOR_FILIAL", FieldType::Float},
    Column{"VALOR_COLIGADA", FieldType::Float},
    Column{"INGRESO_MANUAL", FieldType::String, 1},
};

constexpr std::array kGrid{
    GridColumn{"TIPO_INVERSION", "Tipo\nInversión"},
    GridColumn{"VALOR_FINAL", "Valor\nFinal", 0},
    GridColumn{"VALOR_RTPR", "Inversiones\nRepresentativas", 0},
    GridColumn{"VALOR_NO_RTPR", "Inversiones\nNo Representativas", 0},
    GridColumn{"VALOR_COSTO_AMORTIZADO", "Costo Amortizado", 0},
    GridColumn{"VALOR_RAZONABLE", "Valor Razonable", 0},
    GridColumn{"VALOR_EEFF", "Valor EEFF", 0},
    GridColumn{"VALOR_CUI", "Valor CUI", 0},
    GridColumn{"VALOR_OTRCLA", "Valor Otras\nClasificaciones", 0},
    GridColumn{"VALOR_FILIAL", "Valor Filial", 0},
    GridColumn{"VALOR_COLIGADA", "Valor Coligada", 0},
    GridColumn{"INGRESO_MANUAL", "Ingreso\nManual"},
};

QString amountSums() {
    QString sums;
    for (const Column& c : kColumns) {
        if (c.type == FieldType::Float)
            sums += QStringLiteral(", ") + b8Sum(QLatin1String(c.name)) + QStringLiteral(" AS ") +
                    QLatin1String(c.name);
    }
    return sums;
}

}  // namespace

const std::span<const GridColumn> kB8ValueGrid{kGrid};

void defineB8ValueFields(core::MemTable& list) {
    session::reg::defineFields(list, kColumns);
}

session::SearchQuery b8ValueSets() {
    return workTableSets(QStringLiteral("YQ_SUP_1835_B8"), QStringLiteral("Busqueda de Valores Archivo B8"),
                         false);
}

bool readB8ValueSet(const QString& empresa, const QString& cartera, TDateTime fecha, core::MemTable& list) {
    session::reg::FilteredSql s;
    s.sql = QStringLiteral("SELECT ") + session::reg::columnNames(kColumns).join(QStringLiteral(", ")) +
            QStringLiteral(
                " FROM YQ_SUP_1835_B8 WHERE EMPRESA = :empresa AND CARTERA = :cartera"
                " AND FECHA_PROCESO = :fecha ORDER BY TIPO_INVERSION");
    s.params = {{QStringLiteral(":empresa"), empresa}, {QStringLiteral(":cartera"), cartera}};
    s.days = {{QStringLiteral(":fecha"), core::DateOf(fecha)}};
    session::reg::readRows(list, kColumns, s);
    return !list.isEmpty();
}

void sumB8ValueSet(bool consolida, const QString& empresa, const QString& cartera,
                   const QStringList& empresas, const QStringList& carteras, TDateTime fecha,
                   core::MemTable& list) {
    const generator::Scope scope =
        generator::scopeOf(consolida, empresa, cartera, empresas, carteras, QString(), QString());
    session::reg::FilteredSql s;
    s.sql =
        QStringLiteral("SELECT TIPO_INVERSION") + amountSums() +
        QStringLiteral(", INGRESO_MANUAL FROM YQ_SUP_1835_B8 WHERE FECHA_PROCESO = :fecha") + scope.sql +
        QStringLiteral(" GROUP BY TIPO_INVERSION, INGRESO_MANUAL ORDER BY TIPO_INVERSION, INGRESO_MANUAL");
    s.params = scope.params;
    s.days = {{QStringLiteral(":fecha"), core::DateOf(fecha)}};
    session::reg::readRows(list, kColumns, s);
}

void writeB8ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha,
                     const core::MemTable& list) {
    deleteB8ValueSet(db, empresa, cartera, fecha);
    QStringList names = session::reg::columnNames(kColumns);
    core::Query insert = db.query();
    insert.prepare(QStringLiteral("INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, ") +
                   names.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (:empresa, :cartera, :fecha, :") +
                   names.join(QStringLiteral(", :")) + QLatin1Char(')'));
    for (int row : list.rows()) {
        session::reg::bindColumns(insert, list, row, kColumns);
        if (b8NotRepresentative(list.at(row, QStringLiteral("TIPO_INVERSION")).asString(), false))
            insert.bind(QStringLiteral(":VALOR_RTPR"), 0.0);
        insert.bind(QStringLiteral(":empresa"), empresa);
        insert.bind(QStringLiteral(":cartera"), cartera);
        insert.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
        insert.exec();
    }
}

void deleteB8ValueSet(core::Database& db, const QString& empresa, const QString& cartera, TDateTime fecha) {
    deleteCompanySet(db, QStringLiteral("YQ_SUP_1835_B8"), empresa, cartera, fecha);
}

}  // namespace circular1835
