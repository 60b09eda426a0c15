#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "core/db/MemTable.h"
#include "session/common/GeneralRoutines.h"

namespace {

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TEST(GeneralText, BuscaStr) {
    CommonGeneralRoutines g;
    EXPECT_TRUE(g.BuscaStr(S("FW-USD-2024"), S("FW-")));
    EXPECT_TRUE(g.BuscaStr(S("SIN CLASIF"), S("CLASIF")));  // at the end
    EXPECT_FALSE(g.BuscaStr(S("FWUSD"), S("FW-")));
    EXPECT_FALSE(g.BuscaStr(S("abc"), S("abcd")));
    EXPECT_FALSE(g.BuscaStr(S("abc"), S("B")));  // case matters
    EXPECT_TRUE(g.BuscaStr(S("abc"), QString()));
    EXPECT_FALSE(g.BuscaStr(QString(), QString()));  // never in an empty text
}

TEST(GeneralText, StrTranReplacesOneCharacter) {
    CommonGeneralRoutines g;
    EXPECT_EQ(g.StrTran(S("a\nb\nc"), S("\n"), S(" ")), S("a b c"));
    EXPECT_EQ(g.StrTran(S("Tasa~Mercado"), S("~"), S("XY")), S("TasaXMercado"));  // first character only
    EXPECT_EQ(g.StrTran(S("abab"), S("ab"), S("x")), S("abab"));  // a longer find matches nothing
    EXPECT_EQ(g.StrTran(S("a.b.c"), S("."), QString()), S("abc"));
}

TEST(GeneralText, StrFormatoMin) {
    CommonGeneralRoutines g;
    EXPECT_EQ(g.StrFormatoMin(S("TASA.DE INTERES"), S("1")), S("Tasa_De_Interes"));
    EXPECT_EQ(g.StrFormatoMin(S("TASA.DE INTERES"), S("0")), S("Tasa_De interes"));  // blanks stay
    EXPECT_EQ(g.StrFormatoMin(S("valor presente"), S("1")), S("Valor_Presente"));
    EXPECT_EQ(g.StrFormatoMin(S("ÑANDÚ.áRBOL"), S("")), S("Ñandú_Árbol"));
    EXPECT_EQ(g.StrFormatoMin(QString(), S("1")), QString());
}

TEST(GeneralText, ValidaCaracteresArchivo) {
    CommonGeneralRoutines g;
    const QString in = S("Informe: A/B \"x\" [1]{2}|<3>*\\?");
    const QString out = g.ValidaCaracteresArchivo(in);
    EXPECT_EQ(out, S("Informe-_A-B_-x-_-1--2---3---?"));
    EXPECT_EQ(out.size(), in.size());
}

TEST(GeneralText, ValidaCaracteresCirculares) {
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"ÁÉÍÑÓÚáéíñóú", "AEINOUaeinou"},
        {"Ñandú São Paulo #1 @x", "Nandu S o Paulo #1  x"},  // ã is not in the list: blank
        {"¿Qué?", " Que "},
        {"Pingüino\tñ", "Ping ino n"},
        {"+-_#&%\".,:;*()/$<>!=", "+-_#&%\".,:;*()/$<>!="},  // the allowed signs are kept
        {"AZaz09", "AZaz09"},
        {"", ""},
    };
    CommonGeneralRoutines g;
    for (const Case& c : cases) {
        const QString out = g.ValidaCaracteresCirculares(S(c.in));
        EXPECT_EQ(out, S(c.out)) << c.in;
        EXPECT_EQ(out.size(), S(c.in).size()) << c.in;
    }
}

TEST(GeneralText, SeparaCamposStringSplitsAtSeparatorAndTabAndStrips) {
    CommonGeneralRoutines g;
    StringArray200 fields;
    fields[10] = S("left over");
    // The quotes are stripped, not honoured: the ";" between them still splits.
    g.Separa_Campos_String(u';', u'"', S("\"a;b\";c\td;; e ;"), fields);
    EXPECT_EQ(fields[0], S("a"));
    EXPECT_EQ(fields[1], S("b"));
    EXPECT_EQ(fields[2], S("c"));
    EXPECT_EQ(fields[3], S("d"));
    EXPECT_EQ(fields[4], QString());   // empty field kept in its place
    EXPECT_EQ(fields[5], S(" e "));    // not trimmed
    EXPECT_EQ(fields[6], QString());   // the empty field after the last separator
    EXPECT_EQ(fields[10], QString());  // cleared first

    g.Separa_Campos_String(u'\t', u'"', S("x\ty"), fields);
    EXPECT_EQ(fields[0], S("x"));
    EXPECT_EQ(fields[1], S("y"));
    EXPECT_EQ(fields[2], QString());

    g.Separa_Campos_String(u';', u'"', QString(), fields);
    for (const QString& f : fields) {
        EXPECT_TRUE(f.isEmpty());
    }
}

TEST(GeneralText, SeparaCamposStringDropsFieldsBeyond200) {
    CommonGeneralRoutines g;
    QStringList parts;
    for (int i = 0; i < 205; ++i) {
        parts << QString::number(i);
    }
    StringArray200 fields;
    g.Separa_Campos_String(u';', u'"', parts.join(u';'), fields);
    EXPECT_EQ(fields[0], S("0"));
    EXPECT_EQ(fields[199], S("199"));
}

TEST(GeneralText, QueryAStringOfAMemTableLeavesItAtTheEnd) {
    core::MemTable table;
    table.addField(S("Cod~Moneda"), core::FieldType::String);
    table.addField(S("Orden"), core::FieldType::Integer);
    for (const auto& [code, order] : {std::pair{"CLP", 1}, std::pair{"USD", 2}}) {
        table.append();
        table.setValue(S("Cod~Moneda"), S(code));
        table.setValue(S("Orden"), order);
        table.post();
    }
    CommonGeneralRoutines g;
    EXPECT_EQ(g.Query_a_String(table), S("Cod Moneda\tOrden\t\nCLP\t1\t\nUSD\t2\t\n"));
    EXPECT_TRUE(table.eof());
}

TEST(GeneralText, QueryAStringOfAModelTakesTheShownColumns) {
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({S("A~1"), S("Oculta"), S("C")});
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(r).arg(c)));
        }
    }
    CommonGeneralRoutines g;
    EXPECT_EQ(g.Query_a_String(model, {0, 2}), S("A 1\tC\t\n00\t02\t\n10\t12\t\n"));
    EXPECT_EQ(g.Query_a_String(model), S("A 1\tOculta\tC\t\n00\t01\t02\t\n10\t11\t12\t\n"));
}

TEST(GeneralText, GrabaArchivoTextoWritesOneTrimmedLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(S("avance.txt"));
    CommonGeneralRoutines g;
    g.Graba_Archivo_Texto(path, S("old text that is longer"));
    g.Graba_Archivo_Texto(path, S("  75% de avance, año  \n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("75% de avance, a\xf1o\r\n"));  // Windows-1252, replaced whole

    EXPECT_THROW(g.Graba_Archivo_Texto(dir.filePath(S("missing/folder/x.txt")), S("x")), TextFileError);
}

TEST(GeneralText, EscribePdoxWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(S("log.db"));
    CommonGeneralRoutines g;
    EXPECT_TRUE(g.Escribe_Pdox(path, S("Errores al contabilizar"), true));
    EXPECT_FALSE(QFile::exists(path));
}
