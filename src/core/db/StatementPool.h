#pragma once
// Prepared statements of one connection kept for reuse: a routine that prepares the same text on
// every call (a look-up per holding) then pays the parse once per connection. Only Query uses it.

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <vector>

namespace core::detail {

class StatementPool {
  public:
    // Only row statements are kept: a PRAGMA or a schema change may act when it is prepared.
    static bool keeps(const QString& sql);

    // An idle statement prepared for sql, with the names bound on it before; false when none.
    bool take(const QString& sql, QSqlQuery& statement, QStringList& boundNames);
    // The statement must be finished; it is dropped when the pool is closed or full.
    void put(const QString& sql, QSqlQuery&& statement, QStringList&& boundNames);
    // Drops every idle statement; with closing, later puts are dropped too (the connection goes).
    void clear(bool closing = false);

  private:
    struct Idle {
        QSqlQuery statement;
        QStringList boundNames;
    };
    static constexpr int kPerText = 4;
    static constexpr int kMaxIdle = 512;

    QHash<QString, std::vector<Idle>> idle_;
    int count_ = 0;
    bool closed_ = false;
};

}  // namespace core::detail
