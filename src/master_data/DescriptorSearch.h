#pragma once
// The search of a series for a registration: the descriptors and the series of fixed-income
// purchases that have none (not of sale or repo instruments, not equities, not of annulled
// operations), each listed once.

#include <QList>
#include <QString>
#include <QVariantList>

#include "core/DateTime.h"

namespace master_data {

// The rows the search lists: issuer, instrument, series, issue date, issue rate, coupons, term.
QList<QVariantList> descriptorRows();

// The chosen series' issuer, instrument, series and issue date with found true; found false when
// nothing was chosen (or there is nothing to choose).
void Ayuda_Descriptores(QString& sEmisor, QString& sInstrumento, QString& sSerie, bool& bEncontro, TDateTime& dFecha_Emision);

}  // namespace master_data
