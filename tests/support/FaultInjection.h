#pragma once
// Faults injected into a test's database to see how a run ends when the database fails under it:
//
//     for (const test::Fault& f : faults) {
//         test::TestEnv env{...};
//         const test::TableSnapshot before(env, {"YQ_RES_PROY_VCTOS"});
//         test::inject(env, f);
//         ... run ...
//         EXPECT_EQ(test::TableSnapshot(env, {"YQ_RES_PROY_VCTOS"}), before) << f.name();
//     }
//
// Every run and write step joins its own table of faults: the outcome is "failed" with the error,
// the tables are as before (or as the run promises to leave them) and no success message is shown.

#include <QString>
#include <QStringList>
#include <map>
#include <ostream>

namespace test {

class TestEnv;

struct Fault {
    enum class Kind {
        Raise,         // a trigger raises on the nth 'statement' (INSERT, UPDATE, DELETE) on 'table'
        DropTable,     // 'table' is gone
        RenameColumn,  // 'column' of 'table' is renamed
        FailCommit,    // the commit fails after any row was inserted into 'table'
    };
    Kind kind = Kind::Raise;
    QString table;
    QString statement = QStringLiteral("INSERT");
    int nth = 1;
    QString column;

    static Fault raise(const QString& table, int nth, const QString& statement = QStringLiteral("INSERT"));
    static Fault dropTable(const QString& table);
    static Fault renameColumn(const QString& table, const QString& column);
    static Fault failCommit(const QString& table);

    QString name() const;  // for the test's messages, e.g. "INSERT nº 2 on YQ_SUPER_B1 raises"
    // A piece of the database's message for the fault, which the run's error must show.
    QString shownText() const;
};

inline void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name().toStdString(); }

// The database error boxes said through the scripted Ui ("Error SQL", "Error en Base de Datos").
int databaseErrorBoxes(TestEnv& env);

// The text every injected raise gives; a run's error message carries it.
inline const QString kInjectedFault = QStringLiteral("falla inyectada");

void inject(TestEnv& env, const Fault& fault);

// The rows of some tables, each as a text, to compare a table's content before and after a run.
class TableSnapshot {
  public:
    TableSnapshot(TestEnv& env, const QStringList& tables);
    bool operator==(const TableSnapshot& other) const { return rows_ == other.rows_; }
    const std::map<QString, QStringList>& rows() const { return rows_; }

  private:
    std::map<QString, QStringList> rows_;
};

// A failed comparison shows the rows, not the object's bytes.
inline void PrintTo(const TableSnapshot& snapshot, std::ostream* os) {
    for (const auto& [table, rows] : snapshot.rows())
        *os << '\n' << table.toStdString() << ":\n  " << rows.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace test
