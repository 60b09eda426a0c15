#pragma once
// The separated-text copies of the B7 work tables ("Archivo .csv"): record types 2 to 5 of the
// process date and the run's portfolios, then the repos of the last file written, each to its own
// file ("B7_2.csv" to "B7_6.csv"); a cancelled save skips that type only.

#include <QString>

#include "generator/GeneratorReadStep.h"
#include "core/db/Query.h"

namespace core {
class Ui;
}

namespace circular1835::b7 {

struct CopyQuery {
    QString sql;
    core::Params params;
};

// The copy of a record type (2 to 6); throws core::DbError.
CopyQuery copyQuery(int tipo, const generator::Inputs& form);
// Every copy in turn; false when the inputs are refused.
bool copyWorkTables(const generator::Inputs& form, const QString& caption, core::Ui& ui);

}  // namespace circular1835::b7
