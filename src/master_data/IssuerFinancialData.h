#pragma once
// The issuers' financial data: one YQ_FIN_ESTADO_EMI row per issuer and validity period (equity,
// subscribed shares, deposits, mortgage bonds, fund units, group, parent company, credit totals).

#include "core/db/Query.h"
#include "master_data/ListRows.h"

namespace master_data {

struct EstadoEmisor {
    QString EMISOR;
    TDateTime FECHA_DESDE = core::kNullDate;
    TDateTime FECHA_HASTA = core::kNullDate;  // null: open-ended
    double PATRIMONIO = 0;
    double PATRIMONIO_CON = 0;
    double ACC_SUSCRITAS = 0;
    double DEP_Y_CAP = 0;
    double LH_DE_CREDITO = 0;
    double CUOTAS_SUSCRITAS = 0;
    QString MON_PATRIMONIO;
    QString GRUPO_EMISOR;
    QString MATRIZ;
    double MONTO_CREDITO = 0;
    double NUMERO_CREDITO = 0;
    double PROMEDIO_CREDITO = 0;
};

// The filters of the list; a null date or an unset text does not filter.
struct EstadoEmisorFilter {
    TDateTime desde = core::kNullDate;
    TDateTime hasta = core::kNullDate;
    std::optional<QString> grupo;
    std::optional<QString> emisor;
};

FilteredSql estadoEmisorSelection(const EstadoEmisorFilter& filter);

// The row with this issuer and start replaced (deleted and inserted again).
void replaceEstadoEmisor(core::Database& db, const EstadoEmisor& row);
// The stored row of the key changed in place (the key stays).
void updateEstadoEmisor(core::Database& db, const EstadoEmisor& row);
void deleteEstadoEmisor(core::Database& db, const QString& emisor, TDateTime desde);
std::optional<EstadoEmisor> readEstadoEmisor(const QString& emisor, TDateTime desde);
// The row in force at the date: the latest start not after it, its end null or not before it.
std::optional<EstadoEmisor> estadoEmisorInForce(const QString& emisor, TDateTime date);

// The average credit the total and the number give: total / number rounded to 2 decimals, 0 when
// there is no credit.
double expectedAverageCredit(double total, double number);

}  // namespace master_data
