#include "core/db/StatementPool.h"

namespace core::detail {

bool StatementPool::keeps(const QString& sql) {
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace()) {
        ++i;
    }
    const QStringView rest = QStringView(sql).mid(i);
    for (const char* word : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"}) {
        const QLatin1StringView keyword(word);
        if (rest.startsWith(keyword, Qt::CaseInsensitive) &&
            (rest.size() == keyword.size() || !rest.at(keyword.size()).isLetterOrNumber())) {
            return true;
        }
    }
    return false;
}

bool StatementPool::take(const QString& sql, QSqlQuery& statement, QStringList& boundNames) {
    auto found = idle_.find(sql);
    if (found == idle_.end() || found->empty()) {
        return false;
    }
    Idle& last = found->back();
    statement = std::move(last.statement);
    boundNames = std::move(last.boundNames);
    found->pop_back();
    --count_;
    return true;
}

void StatementPool::put(const QString& sql, QSqlQuery&& statement, QStringList&& boundNames) {
    if (closed_) {
        return;
    }
    if (count_ >= kMaxIdle) {
        clear();
    }
    std::vector<Idle>& list = idle_[sql];
    if (static_cast<int>(list.size()) >= kPerText) {
        return;
    }
    list.push_back(Idle{std::move(statement), std::move(boundNames)});
    ++count_;
}

void StatementPool::clear(bool closing) {
    idle_.clear();
    count_ = 0;
    closed_ = closed_ || closing;
}

}  // namespace core::detail
