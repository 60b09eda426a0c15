#pragma once
// The error list of the mutual, SUSESO and SVCI run windows (T_Paradox): one row per holding a run
// could not report, the newest first, with the holding's keys. Each run empties it.

#include <QString>

#include "core/db/MemTable.h"

namespace mutual_runs {

class MutualErrorList {
  public:
    // 'nemotecnicoWidth': 10 or 30, as the window defines its list.
    explicit MutualErrorList(int nemotecnicoWidth = 10);

    core::MemTable T_Paradox{QStringLiteral("T_Paradox")};

    // The holding whose keys go into every row added until the next one.
    void setHolding(const QString& nemotecnico, const QString& emisor, const QString& instrumento,
                    const QString& serie);
    void Inserta_Errores(const QString& modulo, const QString& error);
    void clear() { T_Paradox.clear(); }
    bool empty() const { return T_Paradox.isEmpty(); }

    // The shared error report, titled and named 'titulo', under the user's company heading.
    void preview(const QString& titulo);

  private:
    QString nemotecnico_, emisor_, instrumento_, serie_;
};

}  // namespace mutual_runs
