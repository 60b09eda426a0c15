#pragma once
// The "|" text report and the two Excel exports every SSN data set writes from its result table:
// the names, titles and messages a data set gives, the queries it reads.

#include <QString>

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnRunKey.h"
#include "core/db/LocalSql.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace argentina::ssn {

struct DataSetOutputs {
    QString textWord;        // the text file's first word, e.g. "Stock_"
    QString textFinalizado;  // said once the text file is written
    QString excelInfo;       // title of the export of the report's rows
    QString excelDetail;     // title of the export of every column
    QString detailPrefix;    // name prefix of the detail export
};

// A data set's query: its SQL, parameters and the column types the driver cannot tell.
struct DataSetQuery {
    QString sql;
    core::Params params;
    core::ColumnTypes types;
};

// 'columns' of the closing's rows of the user's company in 'table'; 'dates' the date columns.
DataSetQuery companyQuery(const QString& columns, const char* table, const GaapClosing& closing,
                          const QStringList& dates);

// The stored rows of the closing of the user's company, each handed to 'item', in the order the
// database returns them. Throws core::DbError.
template <class Row, class Item>
Json storedItems(const GaapClosing& closing, Item item) {
    const RunCondition where = companyCondition(closing);
    core::WorkTableReader reader(
        dmBaseDatos().Conexion_BaseDatos,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(core::selectColumns(Row::table()), QLatin1String(Row::table().name), where.sql),
        where.params);
    Json out = Json::array();
    Row row;
    while (reader.next()) {
        reader.read(row);
        out.push_back(item(row));
    }
    return out;
}

// <word> + the first four characters of the company code + YYYY + MM.
QString textFileName(const QString& word, TDateTime cierre);
// Asks where and writes the report's rows ("|", dates ddmmyyyy); false when cancelled. Throws
// core::DbError.
bool writeTextReport(const DataSetOutputs& outputs, TDateTime cierre, const DataSetQuery& report,
                     const QString& caption);
// "¿Solo info SSN?": yes, the report's rows; no, the detail. Throws core::DbError.
void exportDataSetExcel(const DataSetOutputs& outputs, TDateTime cierre, const DataSetQuery& report,
                        const DataSetQuery& detail, const QString& caption);

}  // namespace argentina::ssn
