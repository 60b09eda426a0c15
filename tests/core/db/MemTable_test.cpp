#include "core/db/MemTable.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cmath>

using core::FieldType;
using core::MemTable;
using core::MemTableError;

namespace {

// Codigo;Serie;Monto rows appended in the given order; a null Monto is written as NAN.
MemTable MakeTable(const QList<std::tuple<QString, int, double>>& rows) {
    MemTable t(QStringLiteral("T_Test"));
    t.addField(QStringLiteral("Codigo"), FieldType::String, 10);
    t.addField(QStringLiteral("Serie"), FieldType::Integer);
    t.addField(QStringLiteral("Monto"), FieldType::Float);
    for (const auto& [codigo, serie, monto] : rows) {
        t.append();
        t.setValue(QStringLiteral("Codigo"), codigo);
        t.setValue(QStringLiteral("Serie"), serie);
        if (!std::isnan(monto)) {
            t.setValue(QStringLiteral("Monto"), monto);
        }
        t.post();
    }
    return t;
}

// The rows in cursor order, as "Codigo/Serie" for short expectations.
QStringList Walk(MemTable& t) {
    QStringList seen;
    for (t.first(); !t.eof(); t.next()) {
        seen << t.asString(QStringLiteral("Codigo")) + QLatin1Char('/') + t.asString(QStringLiteral("Serie"));
    }
    return seen;
}

}  // namespace

TEST(MemTable, FieldsAreFoundByNameIgnoringCase) {
    MemTable t;
    t.addField(QStringLiteral("Monto"), FieldType::Float);
    t.addField(QStringLiteral("Fecha"), FieldType::Date);
    EXPECT_EQ(t.fieldCount(), 2);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("FECHA")), 1);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("nada")), -1);
    EXPECT_EQ(t.fieldName(0), QStringLiteral("Monto"));
    EXPECT_EQ(t.fieldType(1), FieldType::Date);
    EXPECT_THROW(t.addField(QStringLiteral("monto"), FieldType::String), MemTableError);
    EXPECT_THROW(t.field(QStringLiteral("nada")), MemTableError);
}

TEST(MemTable, AppendPostAndWalkWithEof) {
    MemTable t = MakeTable({});
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    t.first();
    EXPECT_TRUE(t.eof());  // a loop over an empty table does not start

    t = MakeTable({{"A", 1, 10.0}, {"B", 2, 20.0}, {"C", 3, 30.0}});
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.recNo(), 3);  // the posted row stays current
    EXPECT_EQ(Walk(t), QStringList({"A/1", "B/2", "C/3"}));
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")),
              QStringLiteral("C"));  // next() at the end stays on the last row

    t.first();
    EXPECT_TRUE(t.bof());
    t.next();
    EXPECT_FALSE(t.bof());
    EXPECT_EQ(t.recNo(), 2);

    QStringList backwards;
    for (t.last(); !t.bof(); t.prior()) {
        backwards << t.asString(QStringLiteral("Codigo"));
    }
    EXPECT_EQ(backwards, QStringList({"C", "B", "A"}));

    t.setRecNo(2);
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("B"));
    EXPECT_THROW(t.setRecNo(4), MemTableError);
}

TEST(MemTable, EditPostCancelAndTheStateRules) {
    MemTable t = MakeTable({{"A", 1, 10.0}, {"B", 2, 20.0}});
    t.first();
    EXPECT_THROW(t.setValue(QStringLiteral("Monto"), 1.0), MemTableError);  // browsing

    t.edit();
    t.setValue(QStringLiteral("Monto"), 11.0);
    EXPECT_DOUBLE_EQ(t.asFloat(QStringLiteral("Monto")), 11.0);          // the edit buffer is read back
    EXPECT_DOUBLE_EQ(t.at(0, QStringLiteral("Monto")).asFloat(), 10.0);  // not stored before post
    t.cancel();
    EXPECT_DOUBLE_EQ(t.asFloat(QStringLiteral("Monto")), 10.0);

    t.edit();
    t.field(QStringLiteral("Monto")).setAsFloat(12.0);
    t.next();  // moving posts a modified row
    EXPECT_EQ(t.state(), MemTable::State::Browse);
    EXPECT_DOUBLE_EQ(t.at(0, QStringLiteral("Monto")).asFloat(), 12.0);

    t.append();
    t.cancel();
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("B"));  // back where it was

    t.append();
    t.first();  // an appended row nobody wrote to is dropped, as the original does
    EXPECT_EQ(t.recordCount(), 2);

    t.first();
    t.insert();
    t.setValue(QStringLiteral("Codigo"), QStringLiteral("Z"));
    t.post();
    EXPECT_EQ(Walk(t), QStringList({"Z/", "A/1", "B/2"}));  // insert goes before the current row
    EXPECT_THROW(t.post(), MemTableError);
}

TEST(MemTable, DeleteMakesTheFollowingRowCurrent) {
    MemTable t = MakeTable({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {"D", 4, 4}});
    t.setRecNo(2);
    t.deleteRow();
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("C"));
    EXPECT_FALSE(t.eof());

    t.last();
    t.deleteRow();  // the last row: the new last row is current and the loop ends
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("C"));
    EXPECT_TRUE(t.eof());

    // The usual purge loop visits every row once: drop the even series.
    t = MakeTable({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}, {"D", 4, 4}, {"E", 6, 6}});
    t.first();
    while (!t.eof()) {
        if (t.asInteger(QStringLiteral("Serie")) % 2 == 0) {
            t.deleteRow();
        } else {
            t.next();
        }
    }
    EXPECT_EQ(Walk(t), QStringList({"A/1", "C/3"}));

    t.first();
    while (!t.eof()) {
        t.deleteRow();
    }
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.bof());
    EXPECT_THROW(t.deleteRow(), MemTableError);
}

TEST(MemTable, LocateOnTwoFields) {
    MemTable t = MakeTable({{"BCU", 1, 1}, {"BCU", 2, 2}, {"Btu", 2, 3}});
    EXPECT_TRUE(t.locate(QStringLiteral("Codigo;Serie"), {QStringLiteral("BCU"), 2}));
    EXPECT_EQ(t.recNo(), 2);
    // Values are converted to the field's type: text "2" finds the Integer 2.
    EXPECT_TRUE(t.locate(QStringList{"codigo", "serie"}, {QStringLiteral("BTU"), QStringLiteral("2")},
                         Qt::CaseInsensitive));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_FALSE(t.locate(QStringLiteral("Codigo;Serie"), {QStringLiteral("BTU"), 2}));
    EXPECT_EQ(t.recNo(), 3);  // not found: the cursor does not move
    EXPECT_THROW(t.locate(QStringLiteral("Codigo;Serie"), {QStringLiteral("BCU")}), MemTableError);

    t.setRecNo(1);
    t.edit();
    t.setValue(QStringLiteral("Monto"), QVariant());
    t.post();
    EXPECT_TRUE(t.locate(QStringLiteral("Monto"), {QVariant()}));  // NULL finds NULL
    EXPECT_EQ(t.recNo(), 1);
}

TEST(MemTable, FilterLimitsNavigationCountAndRows) {
    MemTable t = MakeTable({{"A", 1, 5}, {"B", 2, 50}, {"C", 3, 7}, {"D", 4, 70}});
    t.setFilter([](const MemTable& m, int row) { return m.at(row, QStringLiteral("Monto")).asFloat() > 10; });
    EXPECT_TRUE(t.isFiltered());
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("B"));  // moved to the first match
    EXPECT_EQ(Walk(t), QStringList({"B/2", "D/4"}));
    t.last();
    EXPECT_EQ(t.recNo(), 2);

    QStringList ranged;
    for (int r : t.rows()) {
        ranged << t.at(r, QStringLiteral("Codigo")).asString();
    }
    EXPECT_EQ(ranged, QStringList({"B", "D"}));

    EXPECT_TRUE(t.locate(QStringLiteral("Codigo"), {QStringLiteral("D")}));
    EXPECT_FALSE(t.locate(QStringLiteral("Codigo"), {QStringLiteral("C")}));  // hidden

    t.setFilter(QStringLiteral("Codigo"), QStringLiteral("C"));
    EXPECT_EQ(Walk(t), QStringList({"C/3"}));
    t.setFilter(QStringLiteral("Codigo"), QStringLiteral("X"));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof() && t.bof());

    t.clearFilter();
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.recNo(), 1);
}

TEST(MemTable, SortIsStableWithNullsSmallest) {
    const double kNull = NAN;
    MemTable t = MakeTable({{"a", 2, 1}, {"B", 1, kNull}, {"c", 2, 3}, {"D", 1, 1}, {"e", 3, kNull}});
    t.setRecNo(3);  // "c"

    // Ascending Monto: NULLs first, ties keep their order (B before e; a before D).
    t.sort({QStringLiteral("Monto")});
    EXPECT_EQ(Walk(t), QStringList({"B/1", "e/3", "a/2", "D/1", "c/2"}));

    t.setRecNo(5);
    t.sort({QStringLiteral("Monto")}, {true});  // descending: NULLs last, ties still in order
    EXPECT_EQ(t.asString(QStringLiteral("Codigo")), QStringLiteral("c"));  // the current row follows the sort
    EXPECT_EQ(Walk(t), QStringList({"c/2", "a/2", "D/1", "B/1", "e/3"}));

    // Serie descending, then Codigo: upper case sorts before lower case unless asked otherwise.
    t.sort({QStringLiteral("Serie"), QStringLiteral("Codigo")}, {true, false});
    EXPECT_EQ(Walk(t), QStringList({"e/3", "a/2", "c/2", "B/1", "D/1"}));
    t.sort({QStringLiteral("Codigo")});
    EXPECT_EQ(Walk(t), QStringList({"B/1", "D/1", "a/2", "c/2", "e/3"}));
    t.sort({QStringLiteral("Codigo")}, {}, Qt::CaseInsensitive);
    EXPECT_EQ(Walk(t), QStringList({"a/2", "B/1", "c/2", "D/1", "e/3"}));
}

TEST(MemTable, IndexKeepsTheOrderThroughAppendAndEdit) {
    MemTable t = MakeTable({{"C", 1, 0}, {"A", 1, 0}, {"B", 2, 0}});
    t.setIndexFieldNames(QStringLiteral("Serie:D;Codigo"));
    EXPECT_EQ(Walk(t), QStringList({"B/2", "A/1", "C/1"}));

    t.append();
    t.setValue(QStringLiteral("Codigo"), QStringLiteral("B"));
    t.setValue(QStringLiteral("Serie"), 1);
    t.post();
    EXPECT_EQ(t.recNo(), 3);  // the cursor follows the row to its place
    t.append();
    t.setValue(QStringLiteral("Codigo"), QStringLiteral("B"));
    t.setValue(QStringLiteral("Serie"), 1);
    t.setValue(QStringLiteral("Monto"), 9);
    t.post();
    EXPECT_EQ(t.recNo(), 4);  // after the equal key already there
    EXPECT_EQ(Walk(t), QStringList({"B/2", "A/1", "B/1", "B/1", "C/1"}));

    t.first();
    t.edit();
    t.setValue(QStringLiteral("Serie"), 0);  // the key changed: the row moves to the end
    t.post();
    EXPECT_EQ(t.recNo(), 5);
    EXPECT_EQ(Walk(t), QStringList({"A/1", "B/1", "B/1", "C/1", "B/0"}));
    EXPECT_EQ(t.indexFieldNames(), QStringLiteral("Serie:D;Codigo"));

    t.sort({QStringLiteral("Codigo")});  // a one-off sort drops the index
    EXPECT_TRUE(t.indexFieldNames().isEmpty());
    EXPECT_THROW(t.setIndexFieldNames(QStringLiteral("Serie:X")), MemTableError);
}

TEST(MemTable, SettingConvertsToTheFieldType) {
    MemTable t;
    t.addField(QStringLiteral("S"), FieldType::String);
    t.addField(QStringLiteral("I"), FieldType::Integer);
    t.addField(QStringLiteral("F"), FieldType::Float);
    t.addField(QStringLiteral("D"), FieldType::Date);
    t.addField(QStringLiteral("B"), FieldType::Boolean);
    const TDateTime kDay = 45322;  // 31/01/2024: 45292 is 01/01/2024, plus 30 days
    struct Case {
        const char* field;
        QVariant input;
        QString asString;
        double asFloat;
    };
    const Case cases[] = {
        {"S", 12.5, "12.5", 12.5},
        {"S", QVariant(), "", 0},  // NULL reads as the empty value
        {"I", QStringLiteral(" 42 "), "42", 42},
        {"I", 2.5, "2", 2},  // whole numbers round half to even
        {"I", 3.5, "4", 4},
        {"I", true, "1", 1},
        {"F", QStringLiteral("12.5"), "12.5", 12.5},
        {"F", QStringLiteral(""), "", 0},  // empty text clears a number
        {"F", 7, "7", 7},
        {"D", QStringLiteral("2024-01-31"), "31/01/2024", kDay},
        {"D", QStringLiteral("31/01/2024"), "31/01/2024", kDay},
        {"D", QDate(2024, 1, 31), "31/01/2024", kDay},
        {"D", kDay + 0.5, "31/01/2024 12:00:00", kDay + 0.5},
        {"B", QStringLiteral("S"), "True", 1},
        {"B", 0, "False", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(c.field, c.input.toString()).toStdString());
        t.append();
        t.setValue(QString::fromLatin1(c.field), c.input);
        t.post();
        EXPECT_EQ(t.asString(QString::fromLatin1(c.field)), c.asString);
        EXPECT_DOUBLE_EQ(t.asFloat(QString::fromLatin1(c.field)), c.asFloat);
        EXPECT_EQ(t.isNull(QString::fromLatin1(c.field)),
                  !c.input.isValid() || c.input == QVariant(QString()));
    }
    t.first();
    t.edit();
    t.setValue(QStringLiteral("S"), QStringLiteral("2024-01-31"));
    EXPECT_DOUBLE_EQ(t.asDate(QStringLiteral("S")), kDay);  // text read as a date when it is one
    EXPECT_EQ(t.field(QStringLiteral("I")).asInteger(), 0);
    EXPECT_FALSE(t.asBoolean(QStringLiteral("B")));
}

TEST(MemTable, BadValuesNameTheFieldAndTheValue) {
    MemTable t(QStringLiteral("T_Errores"));
    t.addField(QStringLiteral("Monto"), FieldType::Float);
    t.addField(QStringLiteral("Cantidad"), FieldType::Integer);
    t.addField(QStringLiteral("Fecha"), FieldType::Date);
    t.addField(QStringLiteral("Nota"), FieldType::String);
    t.append();
    const QList<std::pair<QString, QVariant>> bad = {{"Monto", QStringLiteral("12,5x")},
                                                     {"Cantidad", QStringLiteral("12.5")},
                                                     {"Fecha", QStringLiteral("2024-02-30")},
                                                     {"Fecha", QStringLiteral("mañana")}};
    for (const auto& [field, value] : bad) {
        try {
            t.setValue(field, value);
            ADD_FAILURE() << field.toStdString() << " accepted " << value.toString().toStdString();
        } catch (const MemTableError& e) {
            EXPECT_TRUE(e.message().contains(field)) << e.what();
            EXPECT_TRUE(e.message().contains(value.toString())) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("T_Errores"))) << e.what();
        }
    }
    t.setValue(QStringLiteral("Nota"), QStringLiteral("abc"));
    EXPECT_THROW(t.field(QStringLiteral("Nota")).asFloat(), MemTableError);  // text that is no number
}

TEST(MemTable, CopyStructureAndRows) {
    MemTable source = MakeTable({{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}});
    source.setFilter(
        [](const MemTable& m, int row) { return m.at(row, QStringLiteral("Serie")).asInteger() != 2; });

    MemTable copy;
    copy.copyFrom(source);
    EXPECT_FALSE(copy.isFiltered());
    EXPECT_EQ(copy.fieldNames(), QStringList({"Codigo", "Serie", "Monto"}));
    EXPECT_EQ(copy.fieldSize(0), 10);
    EXPECT_EQ(Walk(copy), QStringList({"A/1", "C/3"}));  // what the source shows

    MemTable shape;
    shape.copyStructureFrom(source);
    EXPECT_EQ(shape.fieldCount(), 3);
    EXPECT_TRUE(shape.isEmpty());

    copy.emptyDataSet();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.fieldCount(), 3);
}
