#pragma once
// The bare floor of a bench: the rows the timed run wrote, written again through SQLite's own
// interface on the connection Qt's driver opened, from the database state the timed run started
// from: one prepared insert per table, each value bound as it is stored (integers as integers,
// texts without a copy), in one transaction, and nothing else inside the timing.
//
// A bench keeps its run's rows (keepRows), deletes them, times its run, keeps nothing of it
// (deleteRows), and times the floor: both then start from the same pages, the run's first rows
// gone. The run is timed second by none: the floor is timed after it, on the same state.

#include <sqlite3.h>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace bench_floor {

// A value as SQLite stores it, to be bound again as it is.
struct Value {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double number = 0;
    std::string bytes;  // text or blob
};
using Row = std::vector<Value>;

// Wall-clock and process CPU seconds. On a shared machine the CPU time is the steadier figure: the
// database is in memory, so a run waits on nothing else.
struct Seconds {
    double wall = 0;
    double cpu = 0;
};

inline double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <class Work>
Seconds timed(Work&& work) {
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = cpuNow();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(), cpuNow() - cpu};
}

inline sqlite3* handle(const core::Database& db) {
    const QVariant v = db.handle().driver()->handle();
    return *static_cast<sqlite3* const*>(v.constData());
}

// Every row of the statement, kept to be written again.
inline std::vector<Row> readRows(const core::Database& db, const char* sql) {
    std::vector<Row> rows;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(handle(db), sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        Row& row = rows.emplace_back(static_cast<size_t>(sqlite3_column_count(s)));
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            Value& v = row[static_cast<size_t>(i)];
            v.type = sqlite3_column_type(s, i);
            if (v.type == SQLITE_INTEGER)
                v.integer = sqlite3_column_int64(s, i);
            else if (v.type == SQLITE_FLOAT)
                v.number = sqlite3_column_double(s, i);
            else if (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB)
                v.bytes.assign(static_cast<const char*>(sqlite3_column_blob(s, i)),
                               static_cast<size_t>(sqlite3_column_bytes(s, i)));
        }
    }
    sqlite3_finalize(s);
    return rows;
}

// Rows to write into a table, its columns in order as SELECT * gives them.
struct TableRows {
    std::string table;
    std::vector<Row> rows;
};

inline void exec(const core::Database& db, const std::string& sql) {
    if (sqlite3_exec(handle(db), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench floor: %s: %s\n", sql.c_str(), sqlite3_errmsg(handle(db)));
    }
}

// The rows of each table that 'where' selects ("" for all), kept.
inline std::vector<TableRows> keepRows(const core::Database& db, std::initializer_list<const char*> tables,
                                       const std::string& where = std::string()) {
    std::vector<TableRows> kept;
    for (const char* table : tables)
        kept.push_back({table, readRows(db, ("SELECT * FROM " + std::string(table) + " " + where).c_str())});
    return kept;
}

inline void deleteRows(const core::Database& db, const std::vector<TableRows>& tables,
                       const std::string& where = std::string()) {
    for (const TableRows& t : tables)
        exec(db, "DELETE FROM " + t.table + " " + where);
}

// Writes every kept row again: one prepared insert per table, one transaction.
inline void insert(const core::Database& db, const std::vector<TableRows>& tables) {
    sqlite3* h = handle(db);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (const TableRows& into : tables) {
        if (into.rows.empty())
            continue;
        std::string sql = "INSERT INTO " + into.table + " VALUES (?";
        for (size_t i = 1; i < into.rows.front().size(); ++i)
            sql += ", ?";
        sql += ")";
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(h, sql.c_str(), -1, &insert, nullptr);
        for (const Row& row : into.rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                const Value& v = row[i];
                const int k = static_cast<int>(i) + 1;
                switch (v.type) {
                    case SQLITE_INTEGER:
                        sqlite3_bind_int64(insert, k, v.integer);
                        break;
                    case SQLITE_FLOAT:
                        sqlite3_bind_double(insert, k, v.number);
                        break;
                    case SQLITE_TEXT:
                        sqlite3_bind_text(insert, k, v.bytes.data(), static_cast<int>(v.bytes.size()),
                                          SQLITE_STATIC);
                        break;
                    case SQLITE_BLOB:
                        sqlite3_bind_blob(insert, k, v.bytes.data(), static_cast<int>(v.bytes.size()),
                                          SQLITE_STATIC);
                        break;
                    default:
                        sqlite3_bind_null(insert, k);
                        break;
                }
            }
            if (sqlite3_step(insert) != SQLITE_DONE)
                std::fprintf(stderr, "bench floor: insert into %s: %s\n", into.table.c_str(),
                             sqlite3_errmsg(h));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

inline Seconds timedInsert(const core::Database& db, const std::vector<TableRows>& tables) {
    return timed([&] { insert(db, tables); });
}

// Of every value in order, to see that a faster run wrote the same rows.
inline size_t fingerprint(const std::vector<TableRows>& tables) {
    size_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i)
            h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    for (const TableRows& t : tables) {
        for (const Row& row : t.rows) {
            for (const Value& v : row) {
                mix(&v.type, sizeof v.type);
                mix(&v.integer, sizeof v.integer);
                mix(&v.number, sizeof v.number);
                mix(v.bytes.data(), v.bytes.size());
            }
        }
    }
    return h;
}

inline size_t rowCount(const std::vector<TableRows>& tables) {
    size_t n = 0;
    for (const TableRows& t : tables)
        n += t.rows.size();
    return n;
}

}  // namespace bench_floor
