#pragma once
// The custody of a holding as the SUSESO stock files report it: the custody code (the item's
// current custody, else its destination), "DCV", the supervisor's code or "EXT" with the
// custodian's name, and whether it is eligible for custody by the nodes of the classification
// "CUSTODIA" that the custody group of the stock windows names.

#include <QString>
#include <array>

#include "core/DateTime.h"

namespace mutual_runs {

class MutualErrorList;

// Keeps the group's three texts under "SUSESORF" and reads their nodes: custodiable, exceptions,
// non-custodiable (0 when none matches). Throws core::DbError.
std::array<int, 3> custodyNodes(const QString& custodiable, const QString& excepcion,
                                const QString& noCustodiable);

struct HoldingCustody {
    QString custodiaInv, custodio, susceptible;
};

// "DCV", the supervisor's code of the custody, or "EXT" with the custodian's name (empty when the
// custodian has none). Throws core::DbError.
HoldingCustody supervisorCustody(const QString& custodia, TDateTime fecha);

// "N" for an item the custody exceptions leave out, else the mark ("S", "S", "N") of the node of
// 'nodos' (custodiable, exceptions, non-custodiable) that the instrument's "CUSTODIA" node is;
// empty when it is none of them. Throws core::DbError.
QString custodyMark(const QString& transaccion, const QString& folio, double item, const QString& instrumento,
                    TDateTime fecha, const std::array<int, 3>& nodos);

struct CustodyItem {
    QString transaccion, folio, instrumento;
    double item = 0;
    QString custodiaActual;  // the item's custody in force
    QString custodiaDest;    // the operation's destination, when none is in force
};

// False when the custodian has no name or the instrument no custody class: the row is in
// 'errores' then. Throws core::DbError.
bool holdingCustody(const CustodyItem& h, TDateTime fecha, const std::array<int, 3>& nodos,
                    MutualErrorList& errores, HoldingCustody& out);

}  // namespace mutual_runs
