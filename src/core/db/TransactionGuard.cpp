#include "core/db/TransactionGuard.h"

#include <QtGlobal>

#include "core/db/Database.h"
#include "core/db/DbError.h"

namespace core {

TransactionGuard::TransactionGuard(Database& db) : db_(db) {
    if (!db_.InTransaction()) {
        db_.StartTransaction();
        owns_ = true;
    }
}

TransactionGuard::~TransactionGuard() {
    if (!owns_ || committed_ || !db_.InTransaction()) {
        return;
    }
    try {
        db_.Rollback();
    } catch (const std::exception& error) {
        qWarning("Rollback failed: %s", error.what());
    } catch (...) {
        qWarning("Rollback failed");
    }
}

void TransactionGuard::commit() {
    if (committed_) {
        throw DbError(QStringLiteral("La transacción ya se confirmó"));
    }
    if (owns_) {
        db_.Commit();
    }
    committed_ = true;
}

}  // namespace core
