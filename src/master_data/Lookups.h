#pragma once
// The look-up lists the master-data windows share: classification objects and their node trees,
// rating agencies in force at a date, descriptions of codes.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/register/TreeLookup.h"

namespace master_data {

// Objects that may classify elements of a kind (bound as :Uso). No table says which object serves
// which kind, so every object is offered.
QString classificationObjectsSql();
QList<session::reg::TreeNode> classificationNodes(const QString& objeto);
// Rating agencies (identities of type "AGENCIACLA") in force at the date.
QStringList ratingAgencies(TDateTime date);
QString generalCodeDescription(const QString& list, const QString& code);
QString instrumentName(const QString& code);
// True when the code is a row of the general list.
bool isGeneralCode(const QString& list, const QString& code);
// True when the code is a currency or unit of YQ_SYS_MONEDAS, of any type.
bool isCurrency(const QString& code);

}  // namespace master_data
