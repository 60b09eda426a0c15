#pragma once
// The instrument (or transaction) groups the limits count holdings through: a version of a group
// is one YQ_SUP_251_RTPR row (code, start) with its members in YQ_SUP_251_RTPR_DET, written and
// removed as a whole.

#include <QString>
#include <optional>
#include <span>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "session/register/RowColumns.h"

namespace core {
class Database;
}

namespace master_data {

inline const QString kTipoGrupoInstrumento = QStringLiteral("INSTRUMENT");
inline const QString kTipoGrupoTransaccion = QStringLiteral("TRANSACCIO");

struct RtprHeader {
    QString Codigo;
    QString Descripcion;  // the whole memo, up to 500 characters; stored as two halves of 250
    QString Clasif_251;
    double Nodo = 0;
    QString Nacion;
    TDateTime Fecha_Desde = core::kNullDate;
    TDateTime Fecha_Hasta = core::kNullDate;
    QString Tipo_Grupo = kTipoGrupoInstrumento;

    bool transaccion() const { return Tipo_Grupo.trimmed() == kTipoGrupoTransaccion; }
};

// The member columns after the group key.
std::span<const session::reg::Column> rtprMemberColumns();
// T_TmpRTPRDet: Codigo, Fecha_Desde and the member columns.
void defineRtprMembers(core::MemTable& members);

// The stored version (header and members); false when there is none.
bool loadRtprGroup(const QString& codigo, TDateTime desde, RtprHeader& header, core::MemTable& members);
// The start of the version in force at the date (start not after it, end null or not before it;
// the latest start among them).
std::optional<TDateTime> rtprVersionInForce(const QString& codigo, TDateTime date);
// True when a version of the code ends on or after the date (an open version never does).
bool rtprStillInForce(const QString& codigo, TDateTime desde);

// Replaces the version: header and members of (code, start) deleted, then inserted again.
void writeRtprGroup(core::Database& db, const RtprHeader& header, const core::MemTable& members);
void deleteRtprGroup(core::Database& db, const QString& codigo, TDateTime desde);

}  // namespace master_data
