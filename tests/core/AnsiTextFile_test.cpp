#include "core/AnsiTextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct EncodingCase {
    QString text;
    QByteArray bytes;
    int replaced;
};

TEST(Windows1252, EncodesByTheCodePageTable) {
    const EncodingCase cases[] = {
        {QStringLiteral("AZaz09 ~|;"), QByteArray("AZaz09 ~|;"), 0},
        {QStringLiteral("áéíóúñÑ"), QByteArray("\xE1\xE9\xED\xF3\xFA\xF1\xD1"), 0},
        {QStringLiteral("ü°ºª¿¡ÿ"), QByteArray("\xFC\xB0\xBA\xAA\xBF\xA1\xFF"), 0},
        {QStringLiteral("\u00A0"), QByteArray("\xA0"), 0},
        // From the 0x80-0x9F block, where Unicode and the code page differ.
        {QStringLiteral("€‚ƒ„…Š‹Œ"), QByteArray("\x80\x82\x83\x84\x85\x8A\x8B\x8C"), 0},
        {QStringLiteral("‘’“”•–—™šœžŸ"), QByteArray("\x91\x92\x93\x94\x95\x96\x97\x99\x9A\x9C\x9E\x9F"), 0},
        // Missing from the code page: one '?' per character, a surrogate pair counting as one.
        {QStringLiteral("a中b"), QByteArray("a?b"), 1},
        {QStringLiteral("x😀y"), QByteArray("x?y"), 1},
        {QStringLiteral("Ω\u0080"), QByteArray("??"), 2},  // U+0080 is not the byte 0x80 (that is €)
        {QString(QChar(0xD800)), QByteArray("?"), 1},      // a lone surrogate
    };
    for (const EncodingCase& c : cases) {
        int replaced = -1;
        EXPECT_EQ(core::toWindows1252(c.text, &replaced), c.bytes) << c.text.toStdString();
        EXPECT_EQ(replaced, c.replaced) << c.text.toStdString();
        EXPECT_EQ(core::fitsWindows1252(c.text), c.replaced == 0) << c.text.toStdString();
    }
}

// Long runs of ASCII are converted a block at a time: a character outside ASCII at any place of a
// line (inside a block, on either side of a block's edge, at the end) still takes its own byte.
TEST(Windows1252, ConvertsACharacterOutsideAsciiAnywhereInALongLine) {
    struct Special {
        QString text;
        QByteArray bytes;
        int replaced;
    };
    const Special specials[] = {
        {QStringLiteral("ñ"), QByteArray("\xF1"), 0},
        {QStringLiteral("€"), QByteArray("\x80"), 0},
        {QStringLiteral("\u0080"), QByteArray("?"), 1},
        {QStringLiteral("中"), QByteArray("?"), 1},
        {QStringLiteral("😀"), QByteArray("?"), 1},  // a surrogate pair, possibly across a block's edge
    };
    for (const Special& special : specials) {
        for (int at = 0; at <= 40; ++at) {
            QString text;
            QByteArray bytes;
            for (int i = 0; i < 40; ++i) {
                if (i == at) {
                    text += special.text;
                    bytes += special.bytes;
                }
                text += QChar(u'A' + i % 26);
                bytes += static_cast<char>('A' + i % 26);
            }
            if (at == 40) {
                text += special.text;
                bytes += special.bytes;
            }
            int replaced = -1;
            EXPECT_EQ(core::toWindows1252(text, &replaced), bytes) << at << " " << special.text.toStdString();
            EXPECT_EQ(replaced, special.replaced) << at;
        }
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString text = core::fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xD1), QChar(u'Ñ'));
    EXPECT_EQ(core::toWindows1252(text), all);
}

class AnsiTextFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(AnsiTextFileTest, WritesWindows1252WithCrLfAndNoByteOrderMark) {
    core::AnsiTextFile file(path("B1.txt"));
    QString error;
    ASSERT_TRUE(file.open(&error)) << error.toStdString();
    file.writeLine(QStringLiteral("Compañía 1"));
    file.write(QStringLiteral("€ 5"));
    file.write(QStringLiteral("中"));
    file.writeLine();
    ASSERT_TRUE(file.commit(&error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path("B1.txt")), QByteArray("Compa\xF1\xED"
                                                    "a 1\r\n\x80 5?\r\n"));
    EXPECT_EQ(file.replacedCharacters(), 1);
}

TEST_F(AnsiTextFileTest, UncommittedWriteLeavesNoFileBehind) {
    {
        core::AnsiTextFile file(path("B2.txt"));
        ASSERT_TRUE(file.open());
        file.writeLine(QStringLiteral("half a run"));
    }
    EXPECT_TRUE(entries().isEmpty()) << entries().join(u',').toStdString();
}

TEST_F(AnsiTextFileTest, AbandonedOrDiscardedRunKeepsThePreviousFile) {
    writeBytes(path("B3.txt"), "previous\r\n");
    {
        core::AnsiTextFile file(path("B3.txt"));
        ASSERT_TRUE(file.open());
        file.writeLine(QStringLiteral("new"));
    }
    EXPECT_EQ(fileBytes(path("B3.txt")), QByteArray("previous\r\n"));

    core::AnsiTextFile file(path("B3.txt"));
    ASSERT_TRUE(file.open());
    file.writeLine(QStringLiteral("new"));
    file.discard();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(fileBytes(path("B3.txt")), QByteArray("previous\r\n"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("B3.txt")});
}

TEST_F(AnsiTextFileTest, CommitReplacesThePreviousFile) {
    writeBytes(path("B4.txt"), "previous\r\nlonger than the new one\r\n");
    core::AnsiTextFile file(path("B4.txt"));
    ASSERT_TRUE(file.open());
    file.writeLine(QStringLiteral("new"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fileBytes(path("B4.txt")), QByteArray("new\r\n"));
}

TEST_F(AnsiTextFileTest, FolderThatDoesNotExistIsAnErrorNamingTheFile) {
    const QString target = path("missing/B5.txt");
    core::AnsiTextFile file(target);
    QString error;
    EXPECT_FALSE(file.open(&error));
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    file.writeLine(QStringLiteral("x"));  // harmless after a failed open
    EXPECT_FALSE(file.commit(&error));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(AnsiTextFileTest, ReadsLinesEndedByCrLfLfOrCrInTheirEncoding) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a;1\r\nb;2\nc;3", {"a;1", "b;2", "c;3"}},
        {"one\r\n", {"one"}},
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"", {}},
        {"Pe\xF1"
         "a\x80\r\n",
         {QStringLiteral("Peña€")}},
        {"\xEF\xBB\xBFPe\xC3\xB1"
         "a\n",
         {QStringLiteral("Peña")}},  // UTF-8 with its mark
        {"a;1\rb;2\rc;3\r", {"a;1", "b;2", "c;3"}},  // CR alone ends a line too
        {"a\r\rb\n\rc", {"a", "", "b", "", "c"}},
        {"PE\xC3\x91"
         "A\r\n",
         {QStringLiteral("PEÑA")}},  // valid UTF-8 without a mark
        {"PE\xD1"
         "A;\xC3\r\n",
         {QStringLiteral("PEÑA;Ã")}},  // not valid UTF-8: Windows-1252
        {"\xC3\x91\xC3", {QStringLiteral("Ã‘Ã")}},  // a cut sequence is no UTF-8
    };
    for (const Case& c : cases) {
        writeBytes(path("in.txt"), c.bytes);
        QStringList lines{QStringLiteral("stale")};
        ASSERT_TRUE(core::readAnsiLines(path("in.txt"), lines));
        EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
    }
}

TEST_F(AnsiTextFileTest, ReadingAMissingFileIsAnErrorNamingIt) {
    QStringList lines;
    QString error;
    EXPECT_FALSE(core::readAnsiLines(path("none.txt"), lines, &error));
    EXPECT_TRUE(error.contains(path("none.txt"))) << error.toStdString();
}

}  // namespace
