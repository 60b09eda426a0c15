#pragma once
// The closing of property periods from a file: each line names a row of YQ_SUP_BRAIZ (company,
// portfolio, ROL, start) and gives its end, never before the start. A rejected line goes to the
// error list, newest first, and the run goes on; every closure of the file is committed together at
// the end, and a database error undoes them all (the register kit's load loop, rule PerLine).

#include <QString>
#include <QStringList>
#include <functional>

#include "core/db/MemTable.h"

namespace real_estate {

class ValidityClose {
  public:
    // errors: the register's T_Paradox (Error, Nemotecnico, Emisor, Instrumento, Serie, Modulo,
    // Modulo_Error), emptied at the start of each run.
    explicit ValidityClose(core::MemTable& errors) : errors_(errors) {}

    // The lines done and the total as the window's bar shows them, at a pace a user can follow.
    std::function<void(int done, int total)> progress;
    // Called when a line is rejected (the window enables its error button).
    std::function<void()> rejected;

    // False when the run itself failed: no file, unreadable file, database error (all told).
    bool run(const QString& fileName, const QString& caption);

    // The template's two lines (titles and a sample) with the separator.
    static QStringList templateLines(const QString& separator);

  private:
    void reject(int line, const QString& error);
    core::MemTable& errors_;
};

// The register's error list for the closing run.
void defineValidityErrors(core::MemTable& table);

}  // namespace real_estate
