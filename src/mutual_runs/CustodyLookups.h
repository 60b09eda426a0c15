#pragma once
// The group "Parametros Clasificacion Custodia" of the fixed-income stock windows: the custodiable,
// exception and non-custodiable nodes of the "CUSTODIA" classification, remembered under "SUSESORF"
// by the stock forms that share them.

#include <QString>

#include "core/QtForward.h"

namespace mutual_runs {

struct CustodyLookups {
    QGroupBox* group = nullptr;
    QComboBox* Ed_Custodiable = nullptr;
    QComboBox* Ed_Excepciones = nullptr;
    QComboBox* Ed_NoCustodiable = nullptr;
};

// The group with its three lookups over the classification's nodes, each showing its last choice.
CustodyLookups makeCustodyLookups(QWidget* parent, const QString& caption);

}  // namespace mutual_runs
