#pragma once
// The error list of a run that names each problem by its module: one row per problem (Error,
// Modulo), the newest first, emptied by each run and kept until the next one, and its printed
// report.

#include <QString>

#include "core/db/MemTable.h"

namespace generator {

class RunErrorList {
  public:
    RunErrorList();

    core::MemTable T_Errores{QStringLiteral("T_Errores")};

    // A problem that fails the run.
    void Inserta_Errores(const QString& modulo, const QString& error);
    // A problem listed for the user that lets the run commit.
    void Inserta_Aviso(const QString& modulo, const QString& error);
    void clear() {
        T_Errores.clear();
        raised_ = false;
    }
    bool empty() const { return T_Errores.isEmpty(); }
    // Some listed problem fails the run.
    bool raised() const { return raised_; }

  private:
    bool raised_ = false;
};

// How a member's report lists the errors: as the list holds them, or each distinct (Error, Modulo)
// pair once, ordered by Modulo, then Error.
enum class ErrorListing { AsListed, DistinctByModule };

// The rows the report prints, in its order.
core::MemTable errorReportRows(const RunErrorList& errors, ErrorListing listing);

// The report under the user's company heading, previewed modally; its export exports the rows.
// A database error of the heading is shown.
void previewErrors(const RunErrorList& errors, ErrorListing listing, const QString& title,
                   const QString& reportName);

}  // namespace generator
