#pragma once
// The stored matching of a key (company, portfolio or "CONSOLIDA", closing date, bracket set,
// currency) and liability group: the tranches in bracket order with their assets, liabilities and
// indices, and the edits the matching window makes to them. Every write raises core::DbError.

#include <QList>
#include <QString>

#include "circular1512/matching/MatchingTranches.h"
#include "core/DateTime.h"

namespace circular1512 {

struct MatchingKey {
    QString sEmpresa;
    QString sCartera;
    TDateTime dFecha_Cierre = 0;
    QString sCod_Tramifica = QStringLiteral("TRAMOSSVS");
    QString sMoneda;
    QString sGrupo;  // empty: the rows without a group
};

struct MatchingRow {
    QString tramo;
    double pasivos = 0;
    double pasivosFin = 0;
    double activos = 0;
    double cak = 0;
    double cpk = 0;
    bool conPasivos = false;  // the tranche has a liability row for the group
};

struct MatchingTotals {
    double pasivos = 0;
    double pasivosFin = 0;
    double activos = 0;
};

// The asset rows of the key joined with the group's liability rows, in bracket order.
QList<MatchingRow> filasDeCalce(const MatchingKey& clave);
MatchingTotals totalesDeCalce(const MatchingKey& clave);

// The asset rows of the tranche (every tranche when 'tramo' is empty) and the group's liability rows.
void borraTramo(const MatchingKey& clave, const QString& tramo);
// The tranche's asset row and the group's liability row.
void insertaTramo(const MatchingKey& clave, const MatchingRow& fila);
// The group's liability row of the tranche.
void insertaPasivos(const MatchingKey& clave, const QString& tramo, double pasivos, double pasivosFin,
                    const IndicesCalce& indices);

// "Ver": every tranche's indices recomputed from its amounts, a missing liability row added with
// zeros; one transaction. A database error is shown and leaves the rows as they were (false).
bool recalculaIndices(const MatchingKey& clave);
// A tranche entered or corrected in the dialog, then "Ver"; one transaction.
bool guardaTramo(const MatchingKey& clave, const MatchingRow& fila);
// A tranche's rows removed, then "Ver"; one transaction.
bool eliminaTramo(const MatchingKey& clave, const QString& tramo);

}  // namespace circular1512
