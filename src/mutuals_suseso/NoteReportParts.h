#pragma once
// What the printed IFRS notes of the mutual and of Circular 3717 share: lines selected into memory
// tables, the weighted averages of their rates and days, the matured and unpaid investments, and
// the detail report's page per kind of line, portfolio and date.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/LocalSql.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/preview/Report.h"

namespace mutuals_suseso {

QString fechaTexto(TDateTime fecha);
// The rows of a statement: the first five columns as texts (the line's keys), the rest as sums.
// Throws core::DbError.
core::MemTable selectLineas(const QString& sql, const core::Params& params);
void addFields(core::MemTable& t, const QStringList& texts, const QStringList& numbers);

// Matured items not yet paid at the bound :Fecha: Tipo 'IV', Cartera, Detalle, Moneda, a blank,
// then 'columnas' over a (YQ_TES_EGRING), b (the item) and c (its instrument); 'conMercado' also
// joins d, the item's valuation at the closing when there is one. Append the lists' condition and
// kVencidasGrupo.
QString vencidasSql(bool conMercado, const QString& columnas);
extern const QString kVencidasGrupo;
// :Fecha and the null date's :FechaNula for vencidasSql.
core::Params fechaParams(TDateTime cierre);

QString clave(const QString& tipo, const QString& cartera, TDateTime cierre);
// Rate and days are averages weighted by the value they are summed against; none without it.
double promedio(double suma, double peso, bool conPeso = true);

reports::Report landscape(const QString& nombre, const QString& titulo);
// 'sql' over 'tabla' registered as 'nombre' on the in-memory connection.
core::MemTable local(const core::MemTable& tabla, const QString& nombre, const QString& sql,
                     const core::LocalSql::Params& params = {}, const core::ColumnTypes& tipos = {});

// A detail table's keys, then each amount of 'lado' on the current side and on the non-current
// side, each side after its currency.
void detalleFields(core::MemTable& t, const QStringList& lado, QStringList& corr, QStringList& noCorr);
// The detail lines on a page per kind of line, portfolio and date, each page under its subtitle.
void paginasPorClave(reports::Report& r, core::MemTable& filas);

}  // namespace mutuals_suseso
