#pragma once
// SQL pieces the position-fact lookups share.

#include <QString>

#include "core/db/Query.h"
#include "investments/comun/PositionFactRoutines.h"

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

// The statements of the appraisal (of a mortgage loan, or of a CLEAS item's register) and of the
// closing's unpaid dividends, and the look-ups that bind and read a statement prepared with them:
// a run that asks for every holding keeps one prepared and passes it on each call.
const QString& appraisalSql(bool cleas);
double appraisal(core::Query& q, const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                 double fItem_Omd, TDateTime dFecha, TDateTime& dFecha_Retasacion, QString& sMoneda_Tasacion);
const QString& unpaidDividendsSql();
void unpaidDividends(core::Query& q, const QString& sEmpresa, const QString& sCARTERA, const QString& sTransaccion,
                     const QString& sFolio_Interno, double fItem_Omd, TDateTime dFECHA, UnpaidDividendFacts& f);

}  // namespace position_facts
