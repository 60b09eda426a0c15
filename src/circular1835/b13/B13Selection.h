#pragma once
// The set-based statements that fill a B13 read step's two temporary tables: the lease units of
// the property rolls with their contract in force (or none), one candidate row per lease unit, per
// leasing contract and per mortgage loan, with the month's billing, collections and arrears in the
// position's unit. Each statement only adds rows of the run; the order A to F is fixed because the
// later ones read what the earlier wrote.

#include <QString>

#include "generator/GeneratorReadStep.h"
#include "core/DateTime.h"

namespace circular1835::b13 {

struct SelectionRun {
    qint64 pid = 0;
    TDateTime fechaCreacion = 0;
    TDateTime fechaProceso = 0;
    generator::Scope scopeB4;  // the run's companies and portfolios on alias b4
    generator::Scope scopeB1;  // the same on alias b1
    // The user's company carries the implication "DEUDOR": a leasing tenant's tax number is that
    // of the property's register row, not that of the issuer of the operation that bought it.
    bool deudor = false;
};

// Each runs its statements in order; a database error throws DbError.
void cargaContratos(const SelectionRun& run);            // A and B
void seleccionaBraizContratos(const SelectionRun& run);  // C
void seleccionaArriendosCleas(const SelectionRun& run);  // D and E
void seleccionaArriendosMH(const SelectionRun& run);     // F

}  // namespace circular1835::b13
