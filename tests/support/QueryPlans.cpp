#include "support/QueryPlans.h"

#include <sqlite3.h>
#include <QRegularExpression>

#include "core/db/SqliteDirect.h"
#include "support/DemoCopies.h"
#include "support/TestEnv.h"

namespace test {

StatementLog::StatementLog(core::Database& db) : handle_(core::detail::sqliteHandle(db)) {
    if (handle_)
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementLog::record, this);
}

StatementLog::~StatementLog() {
    if (handle_)
        sqlite3_trace_v2(handle_, 0, nullptr, nullptr);
}

int StatementLog::record(unsigned, void* self, void* statement, void*) {
    auto* log = static_cast<StatementLog*>(self);
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql == nullptr)
        return 0;
    const QString text = QString::fromUtf8(sql);
    if (text.startsWith(QLatin1String("--")))  // a trigger's own statements
        return 0;
    int& runs = log->runs_[text];
    if (runs++ == 0)
        log->texts_ << text;
    return 0;
}

namespace {

QSet<QString> tableNames(sqlite3* h) {
    QSet<QString> names;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).toUpper());
    sqlite3_finalize(s);
    return names;
}

// The tables the text reads under 'alias': the alias itself when it is a table, and every table
// written before it ("YQ_X a", "YQ_X AS a").
QSet<QString> tablesOf(const QString& alias, const QString& sql, const QSet<QString>& tables) {
    QSet<QString> out;
    if (tables.contains(alias.toUpper()))
        out.insert(alias.toUpper());
    static const QRegularExpression named(QStringLiteral(R"((\w+)(?=\s+(?:AS\s+)?(\w+)\b))"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (auto it = named.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).compare(alias, Qt::CaseInsensitive) == 0 &&
            tables.contains(m.captured(1).toUpper()))
            out.insert(m.captured(1).toUpper());
    }
    return out;
}

}  // namespace

QList<FullScan> fullScans(core::Database& db, const QStringList& texts, const QSet<QString>& allowed) {
    QList<FullScan> out;
    sqlite3* h = core::detail::sqliteHandle(db);
    if (h == nullptr)
        return out;
    const QSet<QString> tables = tableNames(h);
    static const QRegularExpression scan(QStringLiteral(R"(^SCAN (\w+))"));
    for (const QString& sql : texts) {
        sqlite3_stmt* plan = nullptr;
        const QByteArray text = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
        if (sqlite3_prepare_v2(h, text.constData(), -1, &plan, nullptr) != SQLITE_OK) {
            sqlite3_finalize(plan);  // a table of the run dropped since: nothing to read
            continue;
        }
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString step =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            const auto m = scan.match(step);
            if (!m.hasMatch())
                continue;
            for (const QString& table : tablesOf(m.captured(1), sql, tables)) {
                if (!allowed.contains(table))
                    out.append(FullScan{table, step, sql});
            }
        }
        sqlite3_finalize(plan);
    }
    return out;
}

QStringList perHoldingFullScans(const std::function<void(TestEnv&)>& prepare,
                                const std::function<void(TestEnv&)>& run, bool* watched,
                                const QSet<QString>& allowed) {
    QHash<QString, int> once;
    QStringList out;
    for (int copies : {1, 2}) {
        TestEnv env{TestEnv::WithDemoData};
        prepare(env);
        const QStringList refused = copyDemoPortfolio(env.db(), copies);
        EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
        StatementLog log(env.db());
        if (watched)
            *watched = log.watching();
        if (!log.watching())
            return out;
        run(env);
        if (copies == 1) {
            for (const QString& sql : log.texts())
                once.insert(sql, log.runs(sql));
            continue;
        }
        QStringList grown;
        for (const QString& sql : log.texts())
            if (log.runs(sql) > once.value(sql))
                grown << sql;
        for (const FullScan& s : fullScans(env.db(), grown, allowed))
            out << s.table + QStringLiteral(" | ") + s.step + QStringLiteral(" | ") + s.sql.simplified();
    }
    out.removeDuplicates();
    return out;
}

}  // namespace test
