#include "core/db/LocalSql.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

using core::FieldType;
using core::LocalSql;
using core::LocalSqlError;
using core::MemTable;

namespace {

const TDateTime kJan31 = 45322;  // 31/01/2024: 45292 is 01/01/2024, plus 30 days
const TDateTime kFeb29 = 45351;  // 29/02/2024: 31/01 plus 29 days

class LocalSqlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override {
        QSqlDatabase::database(kConnection, false).close();
        QSqlDatabase::removeDatabase(kConnection);
    }

    // Positions: Cartera, Instrumento, Fecha, Monto, Vigente
    static MemTable Positions() {
        MemTable t;
        t.addField(QStringLiteral("Cartera"), FieldType::String, 10);
        t.addField(QStringLiteral("Instrumento"), FieldType::String, 20);
        t.addField(QStringLiteral("Fecha"), FieldType::Date);
        t.addField(QStringLiteral("Monto"), FieldType::Float);
        t.addField(QStringLiteral("Vigente"), FieldType::Boolean);
        const struct {
            const char* cartera;
            const char* instrumento;
            TDateTime fecha;
            double monto;
            bool vigente;
        } rows[] = {
            {"C1", "BCU", kJan31, 100.5, true},
            {"C1", "BTU", kFeb29, 200.25, true},
            {"C2", "BCU", kFeb29, 50.0, false},
            {"C2", "PDBC", kJan31, 10.0, true},
        };
        for (const auto& r : rows) {
            t.append();
            t.setValue(QStringLiteral("Cartera"), QString::fromLatin1(r.cartera));
            t.setValue(QStringLiteral("Instrumento"), QString::fromLatin1(r.instrumento));
            t.setValue(QStringLiteral("Fecha"), r.fecha);
            t.setValue(QStringLiteral("Monto"), r.monto);
            t.setValue(QStringLiteral("Vigente"), r.vigente);
            t.post();
        }
        return t;
    }

    static MemTable Instruments() {
        MemTable t;
        t.addField(QStringLiteral("Instrumento"), FieldType::String);
        t.addField(QStringLiteral("Familia"), FieldType::String);
        for (const auto& [code, family] :
             {std::pair{"BCU", "Bonos"}, {"BTU", "Bonos"}, {"PDBC", "Pagarés"}}) {
            t.append();
            t.setValue(QStringLiteral("Instrumento"), QString::fromLatin1(code));
            t.setValue(QStringLiteral("Familia"), QString::fromUtf8(family));
            t.post();
        }
        return t;
    }

    static inline const QString kConnection = QStringLiteral("local_sql_test");
};

}  // namespace

TEST_F(LocalSqlTest, JoinWithGroupByKeepsDatesAndTypes) {
    LocalSql sql(kConnection);
    sql.registerTable(QStringLiteral("Posiciones"), Positions());
    sql.registerTable(QStringLiteral("Instrumentos"), Instruments());

    const MemTable result = sql.select(QStringLiteral(
        "SELECT i.Familia, p.Fecha, SUM(p.Monto) AS Total, COUNT(*) AS N, MAX(p.Fecha) AS Fecha2, "
        "MAX(p.Vigente) AS Vigente "
        "FROM Posiciones p JOIN Instrumentos i ON i.Instrumento = p.Instrumento "
        "GROUP BY i.Familia, p.Fecha ORDER BY i.Familia, p.Fecha"));

    ASSERT_EQ(result.fieldNames(), QStringList({"Familia", "Fecha", "Total", "N", "Fecha2", "Vigente"}));
    EXPECT_EQ(result.fieldType(0), FieldType::String);
    EXPECT_EQ(result.fieldType(1), FieldType::Date);  // a registered Date column comes back as a date
    EXPECT_EQ(result.fieldType(2), FieldType::Float);
    EXPECT_EQ(result.fieldType(3), FieldType::Integer);
    EXPECT_EQ(result.fieldType(4), FieldType::String);   // an alias nobody declared stays text
    EXPECT_EQ(result.fieldType(5), FieldType::Boolean);  // computed, named like a registered flag

    // BCU and BTU are Bonos, PDBC is Pagarés. Bonos 31/01 = C1 BCU 100.5; Bonos 29/02 = C1 BTU 200.25
    // + C2 BCU 50.0 = 250.25 (one of them vigente, so MAX is 1); Pagarés 31/01 = C2 PDBC 10.0.
    struct Expected {
        QString familia;
        TDateTime fecha;
        double total;
        int n;
        bool vigente;
    };
    const Expected expected[] = {
        {"Bonos", kJan31, 100.5, 1, true},
        {"Bonos", kFeb29, 250.25, 2, true},
        {QString::fromUtf8("Pagarés"), kJan31, 10.0, 1, true},
    };
    ASSERT_EQ(result.recordCount(), 3);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(result.at(r, "Familia").asString(), expected[r].familia);
        EXPECT_DOUBLE_EQ(result.at(r, "Fecha").asDate(), expected[r].fecha);
        EXPECT_DOUBLE_EQ(result.at(r, "Total").asFloat(), expected[r].total);
        EXPECT_EQ(result.at(r, "N").asInteger(), expected[r].n);
        EXPECT_EQ(result.at(r, "Vigente").asBoolean(), expected[r].vigente);
    }
    EXPECT_EQ(result.recNo(), 1);  // ready to walk
}

TEST_F(LocalSqlTest, ParametersAreBoundByName) {
    LocalSql sql(kConnection);
    sql.registerTable(QStringLiteral("Posiciones"), Positions());
    // A QDate binds as the ISO text the dates are kept in; the ':' of a name is optional.
    const MemTable result = sql.select(
        QStringLiteral(
            "SELECT Instrumento, Monto FROM Posiciones WHERE Cartera = :cartera AND Fecha = :fecha"),
        {{QStringLiteral(":cartera"), QStringLiteral("C2")}, {QStringLiteral("fecha"), QDate(2024, 2, 29)}});
    ASSERT_EQ(result.recordCount(), 1);
    EXPECT_EQ(result.at(0, "Instrumento").asString(), QStringLiteral("BCU"));
    EXPECT_DOUBLE_EQ(result.at(0, "Monto").asFloat(), 50.0);

    // Text that looks like SQL stays a value.
    const MemTable none = sql.select(QStringLiteral("SELECT * FROM Posiciones WHERE Cartera = :c"),
                                     {{QStringLiteral("c"), QStringLiteral("C1' OR '1'='1")}});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.fieldCount(), 5);
    EXPECT_EQ(none.fieldType(2), FieldType::Date);  // types known even without rows
}

TEST_F(LocalSqlTest, RegisterReplacesQuotesNamesAndKeepsNulls) {
    LocalSql sql(kConnection);
    MemTable t;
    t.addField(QStringLiteral("Código raro"), FieldType::String);
    t.addField(QStringLiteral("Valor"), FieldType::Float);
    t.addField(QStringLiteral("Dia"), FieldType::Date);
    t.append();
    t.setValue(QStringLiteral("Código raro"), QStringLiteral("x"));
    t.post();
    t.append();
    t.setValue(QStringLiteral("Valor"), 1.5);
    t.setValue(QStringLiteral("Dia"), 0.0);  // the null date is a value, not NULL
    t.post();

    sql.registerTable(QStringLiteral("Tabla \"A\""), Positions());
    sql.registerTable(QStringLiteral("Tabla \"A\""), t);  // replaced, with another shape
    const MemTable back = sql.select(QStringLiteral("SELECT * FROM \"Tabla \"\"A\"\"\" ORDER BY rowid"));
    ASSERT_EQ(back.fieldNames(), QStringList({QStringLiteral("Código raro"), "Valor", "Dia"}));
    ASSERT_EQ(back.recordCount(), 2);
    EXPECT_EQ(back.fieldType(1), FieldType::Float);
    EXPECT_EQ(back.fieldType(2), FieldType::Date);
    EXPECT_TRUE(back.at(0, 1).isNull());
    EXPECT_TRUE(back.at(0, 2).isNull());
    EXPECT_TRUE(back.at(1, 0).isNull());
    EXPECT_FALSE(back.at(1, 2).isNull());
    EXPECT_DOUBLE_EQ(back.at(1, 2).asDate(), 0.0);

    const MemTable stored =
        sql.select(QStringLiteral("SELECT Dia FROM \"Tabla \"\"A\"\"\" WHERE Dia IS NOT NULL"), {},
                   {{QStringLiteral("dia"), FieldType::String}});
    EXPECT_EQ(stored.at(0, 0).asString(), QStringLiteral("1899-12-30"));  // caller's type wins; ISO text kept
}

TEST_F(LocalSqlTest, FilteredRowsOnlyAndExecute) {
    LocalSql sql(kConnection);
    MemTable positions = Positions();
    positions.setFilter(QStringLiteral("Cartera"), QStringLiteral("C1"));
    sql.registerTable(QStringLiteral("P"), positions);
    sql.execute(QStringLiteral("UPDATE P SET Monto = Monto * :f"), {{QStringLiteral("f"), 2}});
    const MemTable result = sql.select(QStringLiteral("SELECT SUM(Monto) AS S FROM P"));
    EXPECT_DOUBLE_EQ(result.at(0, 0).asFloat(), (100.5 + 200.25) * 2);  // C2's rows were not copied
}

TEST_F(LocalSqlTest, FailuresCarryTheDriverTextAndSql) {
    LocalSql sql(kConnection);
    const QString bad = QStringLiteral("SELECT * FROM NoExiste");
    try {
        sql.select(bad);
        FAIL() << "no error";
    } catch (const LocalSqlError& e) {
        EXPECT_EQ(e.sql(), bad);
        EXPECT_TRUE(e.driverText().contains(QStringLiteral("NoExiste"))) << e.what();
    }
    EXPECT_THROW(LocalSql(QStringLiteral("no_such_connection")), LocalSqlError);
    EXPECT_THROW(sql.registerTable(QStringLiteral("Vacia"), MemTable()), LocalSqlError);
}

TEST_F(LocalSqlTest, SelectFromReadsDeclaredDates) {
    QSqlDatabase db = QSqlDatabase::database(kConnection);
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE VALOR_UF (FECHA DATE, VALOR NUMERIC, NOTA VARCHAR(10))")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO VALOR_UF VALUES ('2024-01-31', 36000, NULL), "
                              "('2024-02-29', 36100.55, 'fin')")));
    const MemTable t =
        core::selectFrom(db, QStringLiteral("SELECT * FROM VALOR_UF WHERE FECHA >= :desde ORDER BY FECHA"),
                         {{QStringLiteral("desde"), QDate(2024, 1, 1)}});
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.fieldType(0), FieldType::Date);
    EXPECT_EQ(t.fieldType(1), FieldType::Float);  // NUMERIC holding a whole number is still an amount
    EXPECT_EQ(t.fieldType(2), FieldType::String);
    EXPECT_DOUBLE_EQ(t.at(1, "FECHA").asDate(), kFeb29);
    EXPECT_DOUBLE_EQ(t.at(0, "VALOR").asFloat(), 36000.0);
    EXPECT_TRUE(t.at(0, "NOTA").isNull());
}
