#pragma once
// SQL pieces the position-fact lookups share.

#include <QString>

#include "core/db/Query.h"

namespace position_facts {

// Binds :Empresa, :Transaccion, :Folio_Interno and :Item_Omd.
void bindKey(core::Query& q, const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
             double fItem_Omd);
// "<alias>.Empresa = :Empresa AND ... <alias>.Item_Omd = :Item_Omd".
QString keyIs(const QString& alias);
// No row of YQ_CTR_ANULACION (under the alias given) for the operation's columns.
// Runs the statement and moves to its first row.
bool anyRow(core::Query& q);
QString notAnnulled(const QString& alias, const QString& folio, const QString& transaction, const QString& company);

}  // namespace position_facts
