#pragma once
// The data sets the exports read. Every export takes the rows of a MemTable; what kind of data set
// the rows came from (a query, a database table or an in-memory table) decides a few value rules,
// so each kind has its own type and the export routines are overloaded on it:
//
//     reports::ExportQuery qry = reports::OpenExportQuery("SELECT ... WHERE Cartera = :c", {{":c", c}});
//     qry.display.setLabel("Valor_Mercado", "Valor de mercado");
//     RPreview().Genera_Excel_Qry(qry, "Cartera " + c);
//
// An in-memory table is passed as core::MemTable itself, with an optional FieldDisplay.

#include <QHash>
#include <QSet>
#include <QString>

#include "core/db/LocalSql.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"

namespace reports {

// What a bound grid tells an export about each field: the label its column shows (the field name
// when it has none) and whether it is shown at all. Field names match in any case.
class FieldDisplay {
  public:
    void setLabel(const QString& field, const QString& label);
    void setVisible(const QString& field, bool visible);

    QString label(const QString& field) const;  // the label, or the field name itself
    bool isVisible(const QString& field) const;

  private:
    QHash<QString, QString> labels_;
    QSet<QString> hidden_;
};

// A query's result: the rows and the display of its fields.
struct ExportQuery {
    core::MemTable rows;
    FieldDisplay display;
};

// A database table read whole.
struct ExportTable {
    core::MemTable rows;
    FieldDisplay display;
};

// Runs a SELECT on the program's connection (dmBaseDatos().Conexion_BaseDatos); field types as
// core::selectFrom gives them (columnTypes names those it cannot tell, e.g. a date under an alias).
// Throws core::DbError.
ExportQuery OpenExportQuery(const QString& sql, const core::Params& params = {},
                            const core::ColumnTypes& columnTypes = {});

// Every row of a table of the program's database. Only a plain name (letters, digits, _ $ #, an
// optional owner prefix) is accepted, so it can never change the statement. Throws core::DbError.
ExportTable OpenExportTable(const QString& tableName);

}  // namespace reports
