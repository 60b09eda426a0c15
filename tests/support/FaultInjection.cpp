#include "support/FaultInjection.h"

#include <algorithm>

#include "core/db/Query.h"
#include "support/TestEnv.h"

namespace test {

Fault Fault::raise(const QString& table, int nth, const QString& statement) {
    Fault f;
    f.kind = Kind::Raise;
    f.table = table;
    f.nth = nth;
    f.statement = statement;
    return f;
}

Fault Fault::dropTable(const QString& table) {
    Fault f;
    f.kind = Kind::DropTable;
    f.table = table;
    return f;
}

Fault Fault::renameColumn(const QString& table, const QString& column) {
    Fault f;
    f.kind = Kind::RenameColumn;
    f.table = table;
    f.column = column;
    return f;
}

Fault Fault::failCommit(const QString& table) {
    Fault f;
    f.kind = Kind::FailCommit;
    f.table = table;
    return f;
}

QString Fault::name() const {
    switch (kind) {
        case Kind::Raise: return QStringLiteral("%1 nº %2 on %3 raises").arg(statement).arg(nth).arg(table);
        case Kind::DropTable: return QStringLiteral("%1 dropped").arg(table);
        case Kind::RenameColumn: return QStringLiteral("%1.%2 renamed").arg(table, column);
        case Kind::FailCommit: return QStringLiteral("commit fails after an insert into %1").arg(table);
    }
    return {};
}

QString Fault::shownText() const {
    switch (kind) {
        case Kind::Raise: return kInjectedFault;
        case Kind::DropTable: return table;
        case Kind::RenameColumn: return column;
        case Kind::FailCommit: return QStringLiteral("FOREIGN KEY");
    }
    return {};
}

int databaseErrorBoxes(TestEnv& env) {
    const auto& messages = env.ui().messages();
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const core::UiMessage& m) {
        return m.title == QStringLiteral("Error SQL") || m.title == QStringLiteral("Error en Base de Datos");
    }));
}

void inject(TestEnv& env, const Fault& f) {
    switch (f.kind) {
        case Fault::Kind::Raise:
            // The counter counts the statements of the run's transaction; a raise undoes its own
            // count, so every statement from the nth on raises.
            env.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS FAULT_COUNT (Tabla TEXT PRIMARY KEY, N INTEGER)"));
            env.exec(QStringLiteral("INSERT OR REPLACE INTO FAULT_COUNT VALUES ('%1', 0)").arg(f.table));
            env.db().query().exec(QStringLiteral(
                "CREATE TRIGGER FAULT_%1_%2 BEFORE %2 ON %1 BEGIN"
                " UPDATE FAULT_COUNT SET N = N + 1 WHERE Tabla = '%1';"
                " SELECT RAISE(ABORT, '%3') WHERE (SELECT N FROM FAULT_COUNT WHERE Tabla = '%1') >= %4;"
                " END")
                                      .arg(f.table, f.statement, kInjectedFault)
                                      .arg(f.nth));
            break;
        case Fault::Kind::DropTable:
            env.exec(QStringLiteral("DROP TABLE %1").arg(f.table));
            break;
        case Fault::Kind::RenameColumn:
            env.exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %2_X").arg(f.table, f.column));
            break;
        case Fault::Kind::FailCommit:
            // A deferred foreign key that an insert breaks: SQLite refuses the COMMIT, not the insert.
            // (The pragma does nothing inside a transaction: it goes on its own.)
            env.db().query().exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            env.exec(QStringLiteral("CREATE TABLE FAULT_PARENT (Id INTEGER PRIMARY KEY)"));
            env.exec(QStringLiteral("CREATE TABLE FAULT_CHILD (Id INTEGER REFERENCES FAULT_PARENT (Id)"
                                    " DEFERRABLE INITIALLY DEFERRED)"));
            env.db().query().exec(QStringLiteral("CREATE TRIGGER FAULT_COMMIT_%1 AFTER INSERT ON %1 BEGIN"
                                                 " INSERT INTO FAULT_CHILD VALUES (-1); END")
                                      .arg(f.table));
            break;
    }
}

TableSnapshot::TableSnapshot(TestEnv& env, const QStringList& tables) {
    for (const QString& table : tables) {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList rows;
        const int columns = static_cast<int>(q.columnNames().size());
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < columns; ++c) {
                values << (q.isNull(c) ? QStringLiteral("∅") : q.asString(c));
            }
            rows << values.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        rows_[table] = rows;
    }
}

}  // namespace test
