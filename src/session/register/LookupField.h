#pragma once
// A look-up field of a register window: an editable combo box listing the codes it accepts. A code
// typed that is not listed is refused with "¡Código <kind> Incorrecto!" titled with the kind, and
// the field is cleared.

#include <QString>
#include <QStringList>

#include "core/db/Query.h"

#include "core/QtForward.h"

namespace session::reg {

QComboBox* lookupField(QWidget* parent, const QString& objectName);
// The same, refusing an unlisted code when the user leaves the field (see lookupCode).
QComboBox* lookupField(QWidget* parent, const QString& objectName, const QString& kind, const QString& title);
// The same with the refusal's whole text, for a list whose message words the kind its own way.
QComboBox* lookupFieldRefusing(QWidget* parent, const QString& objectName, const QString& message,
                               const QString& title);
// The first column of the statement's rows, trimmed: the codes a look-up lists.
QStringList readCodes(const QString& sql, const core::Params& params = {});
// Lists the first column of the statement's rows (trimmed) after an empty entry.
void fillLookup(QComboBox* field, const QString& sql, const core::Params& params = {});
// The same from codes already read.
void fillLookup(QComboBox* field, const QStringList& codes);
// The codes of a general code list of YQ_SYS_COD_DET.
void fillGeneralCodes(QComboBox* field, const QString& codGeneral);
// The field's code, trimmed; an unlisted code is refused (message, field cleared) and gives "".
QString lookupCode(QComboBox* field, const QString& kind, const QString& title);
// The same refusing with the whole message given.
QString lookupCodeRefusing(QComboBox* field, const QString& message, const QString& title);

}  // namespace session::reg
