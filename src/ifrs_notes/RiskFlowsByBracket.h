#pragma once
// The flows by bracket of a company's portfolio at a closing date (YQ_CL_RIESGO_ADIC): amounts per
// instrument that the risk classification adds as unrated. Each change is one transaction, so an
// entry replaced or modified is never lost to a failed write. Database errors reach the caller.

#include <QString>
#include <vector>

#include "core/DateTime.h"

namespace ifrs_notes {

struct FlowKey {
    QString empresa;
    QString cartera;  // "CONSOLIDA" for a consolidated run
    TDateTime fecha = 0;
};

struct FlowEntry {
    QString instrumento;
    double valor = 0;
};

std::vector<FlowEntry> readFlows(const FlowKey& key);
// Adds the instrument's entry, replacing the one it had.
void replaceFlow(const FlowKey& key, const FlowEntry& entry);
// The entry of the former instrument takes the new instrument and amount.
void modifyFlow(const FlowKey& key, const QString& formerInstrumento, const FlowEntry& entry);
void deleteFlow(const FlowKey& key, const QString& instrumento);

}  // namespace ifrs_notes
