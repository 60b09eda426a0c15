// The B1 work row, its one writer over consecutive rows and its reader: what a phase sets is what the
// table stores and what the renderer gets back.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "circular1835/b1/B1Layout.h"
#include "circular1835/b1/B1WorkRow.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteDirect.h"
#include "core/db/WorkTable.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using namespace circular1835;

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);
const TDateTime kVencimiento = core::EncodeDate(2029, 4, 1);

B1WorkRow fila(const QString& folio) {
    B1WorkRow row;
    row.Empresa = u"CORDILLERA"_s;
    row.FECHA_PROCESO = kFecha;
    row.Folio_interno = folio;
    return row;
}

// A column that repeats, goes back to its empty value or comes back must be stored as each row set
// it, never as the row before left it; texts keep their accents and are stored trimmed and cut.
TEST(B1WorkTableWriter, EachRowIsStoredAndReadBackAsItWasSet) {
    test::TestEnv env;
    std::vector<B1WorkRow> rows{fila(u"1"_s), fila(u"2"_s), fila(u"3"_s)};
    rows[0].Nemotecnico = u"  BCMPC-H  "_s;
    rows[0].Valor_Nominal = 5000.25;
    rows[0].FECHA_VENCIMIENTO = kVencimiento;
    rows[0].NOMBRE_CARTERA = u"Compañía de Seguros Cordillera Vida y más allá"_s;  // cut to 30
    rows[2].Nemotecnico = u"BCMPC-H"_s;
    rows[2].Valor_Nominal = 5000.25;
    rows[2].FECHA_VENCIMIENTO = kVencimiento;
    {
        core::WorkTableWriter writer(env.db(), B1WorkRow::table());
        for (const B1WorkRow& row : rows) writer.insert(row);
    }
    EXPECT_EQ(rows[0].Nemotecnico.str(), u"BCMPC-H"_s);
    EXPECT_EQ(rows[0].NOMBRE_CARTERA.str(), u"Compañía de Seguros Cordillera"_s);

    core::WorkTableReader reader(env.db(),
                                 u"SELECT "_s + core::selectColumns(B1WorkRow::table()) +
                                     u" FROM YQ_SUP_1835_B1 WHERE FECHA_PROCESO = :fecha ORDER BY Folio_interno"_s,
                                 {{u":fecha"_s, core::ToQDate(kFecha)}});
    for (const B1WorkRow& expected : rows) {
        ASSERT_TRUE(reader.next()) << expected.Folio_interno.str().toStdString();
        B1WorkRow back;
        reader.read(back);
        const QString folio = expected.Folio_interno;
        EXPECT_EQ(back.Folio_interno.str(), folio);
        EXPECT_EQ(back.Empresa.str(), u"CORDILLERA"_s) << folio.toStdString();
        EXPECT_EQ(back.FECHA_PROCESO, kFecha) << folio.toStdString();
        EXPECT_EQ(back.Nemotecnico.str(), expected.Nemotecnico.str()) << folio.toStdString();
        EXPECT_EQ(back.NOMBRE_CARTERA.str(), expected.NOMBRE_CARTERA.str()) << folio.toStdString();
        EXPECT_EQ(back.Valor_Nominal, expected.Valor_Nominal) << folio.toStdString();
        EXPECT_DOUBLE_EQ(back.FECHA_VENCIMIENTO, expected.FECHA_VENCIMIENTO) << folio.toStdString();
        EXPECT_EQ(back.Fecha_Prepago, core::kNullDate) << folio.toStdString();
    }
    EXPECT_FALSE(reader.next());
}

// A row reused for the next holding starts from every column's empty value: set everywhere, blank
// texts among them, then reset, it is stored as a new row is.
TEST(B1WorkRow, AResetRowIsStoredAsANewRow) {
    test::TestEnv env;
    B1WorkRow usada;
#define B1_SET_TEXT(name, width, field) usada.name = u"  x"_s;
#define B1_SET_NUMBER(name, field) usada.name = 7;
    XJV_B1_WORK_COLUMNS(B1_SET_TEXT, B1_SET_NUMBER, B1_SET_NUMBER)
#undef B1_SET_TEXT
#undef B1_SET_NUMBER
    usada.Nemotecnico = u""_s;
    usada.SERIE = u"   "_s;
    usada.reset();
    usada.Folio_interno = u"1"_s;
    B1WorkRow nueva;
    nueva.Folio_interno = u"2"_s;
    {
        core::WorkTableWriter writer(env.db(), B1WorkRow::table());
        writer.insert(usada);
        writer.insert(nueva);
    }
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    ASSERT_TRUE(q.next());
    const int folio = q.columnIndex(u"Folio_interno"_s);
    QVariantList primera;
    for (int c = 0; c < static_cast<int>(B1WorkRow::table().columns.size()); ++c)
        primera << q.value(c);
    ASSERT_TRUE(q.next());
    for (int c = 0; c < static_cast<int>(B1WorkRow::table().columns.size()); ++c) {
        if (c == folio)
            continue;
        EXPECT_EQ(primera[c], q.value(c)) << B1WorkRow::table().columns[size_t(c)].name;
        EXPECT_EQ(primera[c].isNull(), q.isNull(c)) << B1WorkRow::table().columns[size_t(c)].name;
    }
}

// Reading a text column back stores it as setting it does: trimmed, cut to its width, a NULL as null;
// row after row into the same work row, longer and shorter, plain and accented. Its bytes read as
// plain ASCII give the same text.
TEST(B1WorkTableReader, TextsAreReadBackTrimmedAndCutRowAfterRow) {
    test::TestEnv env;
    const QString texts[] = {u"  BCMPC-H\t"_s, u"BB"_s,
                             u"   "_s,         u""_s,
                             u"Compañía"_s,    u"\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s,
                             u"X"_s,           u" a b "_s,
                             // Beyond ASCII past the width, or blank beyond ASCII around it.
                             u"ABCDEFGHIJ ñ"_s, u"AB  \u00A0"_s,
                             u"\u00A0AB"_s,     u"ABCDEFGH \u3000 "_s};
    int folio = 0;
    for (const QString& text : texts) {
        core::Query q(env.db());
        q.prepare(
            u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, "
            u"Item_OMD,"
            " Nemotecnico, Rut_txt) VALUES ('E', 'C', '2024-06-28', 'CPA', :f, 1, :t, :t)"_s);
        q.bind(u":f"_s, QString::number(++folio).rightJustified(2, u'0'));
        q.bind(u":t"_s, text);
        q.exec();
    }
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
        " Nemotecnico) VALUES ('E', 'C', '2024-06-28', 'CPA', '99', 1, NULL)"_s);
    core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(B1WorkRow::table()) +
                                               u" FROM YQ_SUP_1835_B1 ORDER BY Folio_interno"_s);
    B1WorkRow back;
    for (size_t i = 0; i <= std::size(texts); ++i) {
        ASSERT_TRUE(reader.next());
        reader.read(back);
        const QString raw = reader.text(7);  // Nemotecnico, 30
        EXPECT_EQ(back.Nemotecnico.str(), raw.trimmed().left(30)) << i;
        EXPECT_EQ(back.Nemotecnico.str().isNull(), raw.trimmed().isNull()) << i;
        EXPECT_EQ(back.Rut_txt.str(), reader.text(11).trimmed().left(9)) << i;
        // The database's own bytes, when they are plain ASCII: the same text, not yet a QString. Over
        // ODBC there are none to view.
        QLatin1StringView bytes;
        const bool ascii = !raw.isNull() && std::all_of(raw.cbegin(), raw.cend(), [](QChar c) { return c < u'\x80'; });
        const bool direct = core::detail::sqliteHandle(env.db()) != nullptr;
        ASSERT_EQ(reader.asciiText(7, 30, bytes), ascii && direct) << i;
        if (ascii && direct) {
            EXPECT_EQ(QString(bytes), back.Nemotecnico.str()) << i;
        }
    }
    EXPECT_TRUE(back.Nemotecnico.str().isNull());
}

// The column table is the work table's and feeds only fields the detail layout has.
TEST(B1WorkRow, TheColumnTableMatchesTheWorkTableAndTheLayout) {
    test::TestEnv env;
    core::Query q(env.db());
    q.exec(u"SELECT * FROM YQ_SUP_1835_B1 WHERE 1 = 0"_s);
    QSet<QString> schema;
    for (const QString& c : q.columnNames()) schema.insert(c.toUpper());
    QSet<QString> fields;
    for (const core::RecordField& f : b1DetailLayout().fields) fields.insert(f.source);
    QSet<QString> table;
    for (const core::WorkColumn& c : B1WorkRow::table().columns) {
        table.insert(QString::fromLatin1(c.name).toUpper());
        if (*c.layoutField != '\0') {
            EXPECT_TRUE(fields.contains(QString::fromLatin1(c.layoutField))) << c.name << " feeds " << c.layoutField;
        }
    }
    EXPECT_EQ(table, schema);
}

TEST(B1WorkTableWriter, WritingIntoATableTheDatabaseLacksIsADatabaseError) {
    test::TestEnv env;
    const core::WorkTable missing{"NO_EXISTE", {{"Empresa", core::WorkColumnKind::Text, 10, ""}}};
    // Preparing may succeed (ODBC defers it); writing never does.
    EXPECT_THROW(
        {
            core::WorkTableWriter writer(env.db(), missing);
            writer.text(0, u"CORDILLERA"_s);
            writer.exec();
        },
        core::DbError);
}

}  // namespace
