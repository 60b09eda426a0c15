#pragma once
// The stock-exchange registrations of issues (YQ_FIN_INSCRIPCION): per validity date, issuer,
// instrument and series, the registration's number and date, amount and currency, and the series
// it covers.

#include "master_data/ListRows.h"

namespace master_data {

struct Inscripcion {
    TDateTime FECHA_VIGENCIA = core::kNullDate;
    QString CODIGO_EMISOR;
    QString CODIGO_INSTRUMENTO;
    QString SERIE;
    double NRO_INSCRIPCION = 0;
    TDateTime FECHA_INSCRIPCION = core::kNullDate;
    double MONTO_INSCRIPCION = 0;
    QString MONEDA_INSCRIPCION;
    QString SERIES;  // blank: the row's own series is stored
};

extern const Column kInscripcionColumns[9];

struct InscripcionFilter {
    ValidityRange vigencia;
    std::optional<QString> emisor;
    std::optional<QString> instrumento;
    std::optional<QString> serie;
    std::optional<QString> moneda;
};
FilteredSql inscripcionesSelection(const InscripcionFilter& filter);

// The registration of the four key values replaced (deleted and inserted again).
void replaceInscripcion(core::Database& db, const Inscripcion& row);
// The stored registration of the key takes the row's number, date, amount, currency and series.
void updateInscripcion(core::Database& db, const Inscripcion& row);
void deleteInscripcion(core::Database& db, const Inscripcion& key);
// The series' issue date from its descriptor; the null date when there is none.
TDateTime issueDate(const QString& emisor, const QString& instrumento, const QString& serie);

}  // namespace master_data
