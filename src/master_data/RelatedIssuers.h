#pragma once
// The issuers related to a company of the group (YQ_SUP_EMISOR_REL), from a start date until an
// optional end.

#include <QString>

#include "core/DateTime.h"

namespace core {
class Database;
}

namespace master_data {

struct EmisorRelacionado {
    QString Empresa;
    QString Emisor;
    TDateTime Fecha_Desde = core::kNullDate;
    TDateTime Fecha_Hasta = core::kNullDate;  // null: open-ended
};

// The relation of the company, issuer and start replaced (deleted and inserted again).
void replaceEmisorRelacionado(core::Database& db, const EmisorRelacionado& row);
void deleteEmisorRelacionado(core::Database& db, const EmisorRelacionado& key);

}  // namespace master_data
