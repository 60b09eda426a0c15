#pragma once
// The bare floor of a bench: the same rows read and written through SQLite's own interface on the
// connection Qt's driver opened (one bare query, one prepared insert per table binding UTF-8, one
// transaction) and the same file's bytes through plain stdio, with none of the program's code
// between them.

#include <sqlite3.h>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace bench_floor {

// A value as SQLite gives it back, to be bound again as it came.
struct Value {
    int type = SQLITE_NULL;
    double number = 0;
    std::string text;
};
using Row = std::vector<Value>;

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
            if (v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT)
                v.number = sqlite3_column_double(s, i);
            if (v.type == SQLITE_TEXT)
                v.text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        }
    }
    sqlite3_finalize(s);
    return rows;
}

// Gives the database's free pages back, so the next writes grow it as a first run's would. False
// when SQLite refused.
inline bool releaseFreePages(const core::Database& db) {
    return sqlite3_exec(handle(db), "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Rows to write into a table, its columns in order as SELECT * gave them.
struct TableRows {
    const char* table;
    const std::vector<Row>* rows;
};

// Writes 'rows' into 'table' through one prepared insert, each value bound by position.
inline void insertRows(sqlite3* h, const TableRows& into) {
    if (into.rows->empty())
        return;
    std::string sql = std::string("INSERT INTO ") + into.table + " VALUES (?";
    for (size_t i = 1; i < into.rows->front().size(); ++i)
        sql += ", ?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &insert, nullptr);
    for (const Row& row : *into.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const Value& v = row[i];
            const int k = static_cast<int>(i) + 1;
            if (v.type == SQLITE_TEXT) {
                sqlite3_bind_text(insert, k, v.text.data(), static_cast<int>(v.text.size()),
                                  SQLITE_TRANSIENT);
            } else if (v.type == SQLITE_NULL) {
                sqlite3_bind_null(insert, k);
            } else {
                sqlite3_bind_double(insert, k, v.number);
            }
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// Reads every row of readSql (each column touched) and writes each table's rows, in one
// transaction. The bytes read.
inline size_t copyThrough(const core::Database& db, const char* readSql,
                          std::initializer_list<TableRows> tables) {
    sqlite3* h = handle(db);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    size_t read = 0;
    sqlite3_stmt* reader = nullptr;
    sqlite3_prepare_v2(h, readSql, -1, &reader, nullptr);
    while (sqlite3_step(reader) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(reader); ++i)
            read += static_cast<size_t>(sqlite3_column_bytes(reader, i));
    }
    sqlite3_finalize(reader);
    for (const TableRows& into : tables)
        insertRows(h, into);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return read;
}

inline size_t copyThrough(const core::Database& db, const char* readSql, const char* table,
                          const std::vector<Row>& rows) {
    return copyThrough(db, readSql, {TableRows{table, &rows}});
}

// The file's bytes written through plain stdio; false when they could not all be written.
inline bool writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && whole;
}

}  // namespace bench_floor
