#pragma once
// The result tables of an adequacy-test run. A regulatory run writes the YQ_SUP_TSA_ family; a
// risk-based capital run (bEjecuta_Proceso) writes the YQ_RES_ family, whose rows also carry the
// process code, so runs of different processes for one date stay apart.

#include <QString>
#include <QStringList>

#include "core/WorkRow.h"

namespace tsa {

struct TsaFamily {
    bool proceso = false;  // the YQ_RES_ family

    QString flujos() const;   // aggregated flows (_NEW)
    QString detalle() const;  // one row per flow
    QString incluye() const;  // operation items that entered the run
    QString aporte() const;   // contribution per operation item
    QString resumen() const;  // monthly summary

    // The columns of each insert, in the table's order; PROCESO (and the three rating write-off
    // columns of the detail) only in the process family.
    QStringList columnasFlujos() const;
    QStringList columnasDetalle() const;
    QStringList columnasIncluye() const;
    QStringList columnasAporte() const;

    // The inclusion table as its one writer takes it.
    core::WorkTable tablaIncluye() const;

    // "INSERT INTO t (c, ...) VALUES (:c, ...)"
    static QString insertSql(const QString& tabla, const QStringList& columnas);
};

}  // namespace tsa
