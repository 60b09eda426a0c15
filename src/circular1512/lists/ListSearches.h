#pragma once
// The search dialogs the holding-list windows offer beside the issuer and ticker filters. They
// are shared dialogs of the session; until the program installs them the windows show no search
// button.

#include <QString>
#include <functional>

#include "core/DateTime.h"

namespace circular1512 {

struct ListSearches {
    // Identities of a type valid at a date ("EMI": issuers); true and the code when confirmed.
    std::function<bool(QString& code, const QString& identityType, TDateTime date)> tipoEmpresa;
    // Fixed-income tickers, of the issuer unless it is a single blank; true and the ticker when confirmed.
    std::function<bool(QString& ticker, const QString& issuer)> nemotecnico;
};

ListSearches& listSearches();

}  // namespace circular1512
