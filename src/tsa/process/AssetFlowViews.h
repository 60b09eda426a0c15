#pragma once
// The projected asset flows of a run as the process window shows them: drilled down from
// instrument to operation to single flow, and laid out by month in the columns of Annex 4's table
// 1A under the four write-off assumptions, with the instruments no column claims apart.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/LocalSql.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"

namespace reports {
class FieldDisplay;
}

namespace tsa::annex4 {
struct ColumnDefinition;
}

namespace tsa {

// The run a view reads: its date and, for the risk-based capital family, its process code.
struct CorridaFlujos {
    TDateTime fecha = 0;
    bool cbr = false;
    QString proceso;
};

// The dates among the flows' columns.
extern const core::ColumnTypes kFechasFlujo;

// The titles of the single-flow level's columns, in their order ("\n" breaks a title in two).
const QStringList& titulosFlujo();
// The same titles on one line, for a workbook of those columns.
void rotulaFlujos(reports::FieldDisplay& display);

// A statement with its values, for the grid and for the workbook alike.
struct ConsultaFlujos {
    QString sql;
    core::Params params;
    core::MemTable lee() const;
};

// Deletes the drill-down rows of this run id and those of any id older than a day.
void Borra_Temp_Flujos();

// Refills the drill-down work tables of this run id; the instruments with fixed-income flows, or
// an empty statement when there is none.
ConsultaFlujos Seleccion_Flujos_de_Activos_Detallado(const CorridaFlujos& corrida);
// The operations of an instrument of the first level.
ConsultaFlujos Flujos_Por_Folio(const CorridaFlujos& corrida, const QString& instrumento);
// Every flow of one operation.
ConsultaFlujos Flujos_De_Operacion(const CorridaFlujos& corrida, const QString& folio, const QVariant& item,
                                   const QString& transaccion);
// Every flow of an instrument, all columns.
ConsultaFlujos Flujos_De_Instrumento(const CorridaFlujos& corrida, const QString& instrumento);

enum class PaginaResumida { Normativo, SinCastigos, CastigoDefault, CastigoPrepago };

// A column of table 1A below the total has no title.
struct FaltaTitulo {
    int columna = 0;
};

// One row per month that received a flow, one field per titled column; column 18 takes the
// instruments without a column and column 19 the month's total. Throws FaltaTitulo,
// MonthGridError, annex4::ColumnError.
core::MemTable Flujos_Resumidos(PaginaResumida pagina, const CorridaFlujos& corrida,
                                const annex4::ColumnDefinition& columnas);
// The instruments no column claims, each in a column of its own, as "Normativo" counts them.
core::MemTable Flujos_Detalle_Otros(const CorridaFlujos& corrida);

QString tituloResumido(PaginaResumida pagina);  // the page's workbook title

}  // namespace tsa
