#include "support/QueryPlans.h"

#include <sqlite3.h>
#include <QRegularExpression>

#include <algorithm>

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

QString text(sqlite3_stmt* s, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)));
}

// What the plan check needs of a table: its columns and its unique keys (upper case).
struct TableShape {
    QSet<QString> columns;
    QList<QSet<QString>> uniqueKeys;
};

TableShape shapeOf(sqlite3* h, const QString& table) {
    TableShape shape;
    sqlite3_stmt* s = nullptr;
    QStringList key, keyTypes;
    sqlite3_prepare_v2(h, ("PRAGMA table_info(" + table + ")").toUtf8().constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        shape.columns.insert(text(s, 1).toUpper());
        if (sqlite3_column_int(s, 5) > 0) {
            key << text(s, 1).toUpper();
            keyTypes << text(s, 2).toUpper();
        }
    }
    sqlite3_finalize(s);
    if (keyTypes == QStringList{QStringLiteral("INTEGER")})  // the rowid itself, under its own name
        shape.uniqueKeys << QSet<QString>{key.front()} << QSet<QString>{QStringLiteral("ROWID")};
    QStringList unique;
    sqlite3_prepare_v2(h, ("PRAGMA index_list(" + table + ")").toUtf8().constData(), -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        if (sqlite3_column_int(s, 2) != 0 && sqlite3_column_int(s, 4) == 0)  // unique, not partial
            unique << text(s, 1);
    sqlite3_finalize(s);
    for (const QString& index : unique) {
        QSet<QString> columns;
        sqlite3_prepare_v2(h, ("PRAGMA index_info(\"" + index + "\")").toUtf8().constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            columns.insert(text(s, 2).toUpper());
        sqlite3_finalize(s);
        if (!columns.contains(QString()))  // a key over an expression is no column's
            shape.uniqueKeys << columns;
    }
    return shape;
}

// An equality the text states on a column, to a parameter or a literal, as a term of a conjunction
// of a WHERE or an ON: "a.Empresa = :e", "Folio_Interno = '8506'", "Item_Omd IN (:i1, :i2)".
struct Equality {
    QString qualifier;  // upper case; empty when the column is named alone
    QString column;     // upper case
};

QList<Equality> statedEqualities(const QString& sql) {
    static const QRegularExpression term(
        QStringLiteral(R"(\b(WHERE|ON|AND)\s+(?:(\w+)\.)?(\w+)\s*(?:=|\bIN\s*\()\s*(?::\w+|\?|'(?:[^']|'')*'|[-+]?\d[\d.]*))"
                       R"((?!\s*(?:OR\b|\|\||[-+*/])))"),
        QRegularExpression::CaseInsensitiveOption);
    QList<Equality> out;
    for (auto it = term.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        out.append(Equality{m.captured(2).toUpper(), m.captured(3).toUpper()});
    }
    return out;
}

// The columns a SEARCH step finds by equality: "(Empresa=? AND Folio_Interno=? AND Fecha>?)".
QSet<QString> searchedColumns(const QString& step) {
    QSet<QString> used;
    const qsizetype open = step.indexOf(QLatin1String(" ("));
    if (open < 0)
        return used;
    static const QRegularExpression equal(QStringLiteral(R"(^(\w+)=\?$)"));
    for (const QString& part : step.mid(open + 2).chopped(1).split(QStringLiteral(" AND "))) {
        const auto m = equal.match(part.trimmed());
        if (m.hasMatch())
            used.insert(m.captured(1).toUpper());
    }
    return used;
}

}  // namespace

QList<FullScan> fullScans(core::Database& db, const QStringList& texts, const QSet<QString>& allowed,
                          const QSet<QString>* growing) {
    QList<FullScan> out;
    sqlite3* h = core::detail::sqliteHandle(db);
    if (h == nullptr)
        return out;
    const QSet<QString> tables = tableNames(h);
    QHash<QString, TableShape> shapes;
    const auto shape = [&](const QString& table) -> const TableShape& {
        auto it = shapes.find(table);
        if (it == shapes.end())
            it = shapes.insert(table, shapeOf(h, table));
        return *it;
    };
    static const QRegularExpression step(QStringLiteral(R"(^(SCAN|SEARCH) (\w+))"));
    static const QRegularExpression word(QStringLiteral(R"(\b\w+\b)"));
    for (const QString& sql : texts) {
        sqlite3_stmt* plan = nullptr;
        const QByteArray explained = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
        if (sqlite3_prepare_v2(h, explained.constData(), -1, &plan, nullptr) != SQLITE_OK) {
            sqlite3_finalize(plan);  // a table of the run dropped since: nothing to read
            continue;
        }
        QSet<QString> named;  // the tables the text names
        for (auto it = word.globalMatch(sql); it.hasNext();)
            if (const QString w = it.next().captured().toUpper(); tables.contains(w))
                named.insert(w);
        const QList<Equality> stated = statedEqualities(sql);
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString detail = text(plan, 3);
            const auto m = step.match(detail);
            if (!m.hasMatch())
                continue;
            const QString alias = m.captured(2);
            const bool scan = m.captured(1) == QLatin1String("SCAN") || detail.contains(QLatin1String(" AUTOMATIC "));
            for (const QString& table : tablesOf(alias, sql, tables)) {
                if (allowed.contains(table))
                    continue;
                if (scan) {
                    out.append(FullScan{table, detail, sql, {}});
                    continue;
                }
                const TableShape& t = shape(table);
                const QSet<QString> used = searchedColumns(detail);
                if (std::any_of(t.uniqueKeys.begin(), t.uniqueKeys.end(),
                                [&used](const QSet<QString>& key) { return used.contains(key); }))
                    continue;
                if (growing && (!growing->contains(table) ||
                                std::any_of(used.begin(), used.end(), demo_copies::namesACopy)))
                    continue;
                QStringList unsearched;
                for (const Equality& e : stated) {
                    if (!t.columns.contains(e.column) || used.contains(e.column) || unsearched.contains(e.column))
                        continue;
                    const bool ours =
                        e.qualifier.isEmpty()
                            ? std::none_of(named.begin(), named.end(),
                                           [&](const QString& other) {
                                               return other != table && shape(other).columns.contains(e.column);
                                           })
                            : e.qualifier == alias.toUpper() || e.qualifier == table;
                    if (ours)
                        unsearched << e.column;
                }
                if (!unsearched.isEmpty())
                    out.append(FullScan{table, detail, sql, unsearched});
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
    QHash<QString, qint64> single;  // each table's rows in one copy
    QStringList out;
    const int more = std::max(2, qEnvironmentVariableIntValue("XJV_PLAN_COPIES"));
    for (int copies : {1, more}) {
        TestEnv env{TestEnv::WithDemoData};
        prepare(env);
        const QStringList refused = copyDemoPortfolio(env.db(), copies);
        EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
        QSet<QString> growing;
        for (const QString& table : demo_copies::texts(env.db(), QStringLiteral("SELECT name FROM sqlite_master"
                                                                                " WHERE type = 'table'"))) {
            const qint64 rows =
                demo_copies::texts(env.db(), QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toLongLong();
            if (copies == 1)
                single.insert(table.toUpper(), rows);
            else if (rows > single.value(table.toUpper()))
                growing.insert(table.toUpper());
        }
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
        for (const FullScan& s : fullScans(env.db(), grown, allowed, &growing))
            out << s.table + QStringLiteral(" | ") + s.step + QStringLiteral(" | ") + s.sql.simplified() +
                       (s.unsearched.isEmpty() ? QString()
                                               : QStringLiteral(" | not searched: ") +
                                                     s.unsearched.join(QStringLiteral(", ")));
    }
    out.removeDuplicates();
    return out;
}

}  // namespace test
