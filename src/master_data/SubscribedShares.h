#pragma once
// The shares or fund units subscribed per ticker from a validity date (YQ_FIN_SUSCRITAS): the
// list's statement, the writes of the window and the reading of one line of its load file.

#include <QStringList>

#include "master_data/ListRows.h"

namespace master_data {

struct Suscrita {
    TDateTime FECHA_VIGENCIA = core::kNullDate;
    QString NEMOTECNICO;
    double MONTO_SUSCRITO = 0;
};

extern const Column kSuscritasColumns[3];

// The ticked filters of the list; an unset one does not filter.
struct SuscritasFilter {
    ValidityRange vigencia;
    std::optional<QString> nemotecnico;
};
FilteredSql suscritasSelection(const SuscritasFilter& filter);

// The row of the date and ticker replaced (deleted and inserted again).
void replaceSuscrita(core::Database& db, const Suscrita& row);
// Only the amount of the stored row changes: date and ticker are its key.
void updateMontoSuscrito(core::Database& db, const Suscrita& row);
void deleteSuscrita(core::Database& db, TDateTime fecha, const QString& nemotecnico);

// A date written dd/mm/yyyy, read by position (day, month and year each a whole number); nothing
// for any other writing, 1/2/2020 among them.
std::optional<TDateTime> positionalDate(const QString& text);
// A ticker of the fixed-income descriptors, or an equity ticker in force at the date (any validity
// when the date is null).
bool tickerInForce(const QString& nemotecnico, TDateTime date);
// The line's row, or the reasons it is refused (one per field in error) in the load's wording.
QStringList readSuscritaLine(const QStringList& fields, int line, Suscrita& row);

}  // namespace master_data
