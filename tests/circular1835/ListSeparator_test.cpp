// The list separator of the separated-text copies, from the WIN.INI of the program's folder as
// Windows writes it: the value as it stands on the line, one pair of quotes dropped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "generator/GeneratorFile.h"
#include "session/DM_Comun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void winIni(const QByteArray& intl) {
    const QString folder = DM_Comun().directorio_windows();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(u"WIN.INI"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[windows]\r\nload=\r\n[intl]\r\nsCountry=Chile\r\n" + intl + "sDecimal=,\r\n");
}

TEST(ListSeparator, IsTheFirstCharacterOfTheValueAsWindowsWritesIt) {
    test::TestEnv env;
    struct Case {
        const char* line;  // of [intl]; null: no WIN.INI at all
        const char* separator;
        const char* whole;
    };
    const Case cases[] = {
        {"sList=,\r\n", ",", ","},  // Qt's own reader takes this for a list of two empty values
        {"sList=\",\"\r\n", ",", ","},
        {"sList=;\r\n", ";", ";"},  // no comment after the '='
        {"SLIST = |\r\n", "|", "|"},
        {"sList=\r\n", ";", ";"},
        {"", ";", ";"},
        {nullptr, ";", ";"},
    };
    for (const Case& c : cases) {
        const QString name = c.line ? QString::fromLatin1(c.line).trimmed() : u"no WIN.INI"_s;
        QFile::remove(QDir(DM_Comun().directorio_windows()).filePath(u"WIN.INI"_s));
        if (c.line)
            ASSERT_NO_FATAL_FAILURE(winIni(c.line));
        EXPECT_EQ(generator::csvSeparator().toStdString(), c.separator) << name.toStdString();
        EXPECT_EQ(generator::csvSeparatorText().toStdString(), c.whole) << name.toStdString();
    }
}

}  // namespace
