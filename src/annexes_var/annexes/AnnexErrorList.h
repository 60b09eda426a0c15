#pragma once
// The row errors of an annex computation: the newest first, each with the keys of the holding the
// computation was on.

#include <QString>

#include "core/db/MemTable.h"

namespace annexes_var {

struct HoldingKeys {
    QString Nemotecnico;
    QString Emisor;
    QString Instrumento;
    QString Serie;
};

class AnnexErrorList {
  public:
    AnnexErrorList();
    void clear() { T_Paradox.clear(); }
    bool isEmpty() const { return T_Paradox.isEmpty(); }
    void Inserta_Errores(const QString& sModulo, const QString& sError, const HoldingKeys& keys);
    // Previews the list in the shared error report titled with the annex and the date as typed.
    void preview(const QString& title) const;

    core::MemTable T_Paradox;
};

}  // namespace annexes_var
