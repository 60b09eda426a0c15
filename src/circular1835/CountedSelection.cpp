#include "circular1835/CountedSelection.h"

#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {
// Last of the selection's columns, so that a column read by position reads what it read before.
const QString kTotalColumn = QStringLiteral("Total_Filas_Seleccion");
}  // namespace

int CountedSelection::open(const QString& sql, const std::function<void(core::Query&)>& bindAndRun,
                           const QString& order) {
    rows_.reset();
    rows_.emplace(dmBaseDatos().Conexion_BaseDatos);
    rows_->prepare(QStringLiteral("SELECT s.*, COUNT(*) OVER () AS ") + kTotalColumn + QStringLiteral(" FROM (") +
                   sql + QStringLiteral(") s") + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order));
    bindAndRun(*rows_);
    hasFirst_ = rows_->next();
    firstPending_ = true;
    return hasFirst_ ? rows_->asInt(kTotalColumn) : 0;
}

int CountedSelection::open(const QString& sql, const core::Params& params, const QString& order) {
    return open(
        sql,
        [&params](core::Query& q) {
            q.bindAll(params);
            q.exec();
        },
        order);
}

bool CountedSelection::next() {
    return rows_ && nextIn(*rows_);
}

void CountedSelection::handTo(core::Query& q) {
    if (rows_) {
        q = std::move(*rows_);
        rows_.reset();
    }
}

bool CountedSelection::nextIn(core::Query& q) {
    if (firstPending_) {
        firstPending_ = false;
        return hasFirst_;
    }
    return hasFirst_ && q.next();
}

}  // namespace circular1835
