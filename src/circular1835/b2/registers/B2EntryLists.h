#pragma once
// The code lists of the B2 values entry dialog, read from the tables that hold them.

#include <QStringList>

namespace circular1835 {

class TFrmIngresoB2;

// Throws core::DbError.
void fillB2EntryLists(TFrmIngresoB2& dialog);
// The node descriptions of a classification, its root left out, in order.
QStringList classificationNodes(const QString& clasificacion);
// The fund types: the first two characters of the nodes of 'TIPFON2202', each once, in order.
QStringList fundTypes();

}  // namespace circular1835
