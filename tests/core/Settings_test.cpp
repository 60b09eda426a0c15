#include "core/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// As a Windows program leaves it: Windows-1252, CR LF, backslashes in paths, ';' as a value.
const QByteArray kWindowsIni =
    "; Archivo de configuraci\xF3n\r\n"
    "[General]\r\n"
    "DirApp=C:\\x\\\r\n"
    "Ruta Datos = C:\\Program Files\\Datos\\ \r\n"
    "Empresa=Compa\xF1\xED"
    "a\r\n"
    "\r\n"
    "[Excel]\r\n"
    "Separador=;\r\n"
    "MaxRows=65000\r\n"
    "Decimal=1,5\r\n"
    "Activo=1\r\n"
    "Hex=0x1F\r\n"
    "Texto=abc\r\n"
    "\r\n"
    "[Parametros Empresa 01]\r\n"
    "Cartera Uno=\"  con blancos  \"\r\n";

class IniSettingsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("xjv.ini"));

    void writeFile(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(IniSettingsTest, ReadsAFileWrittenOnWindows) {
    writeFile(kWindowsIni);
    const core::IniSettings ini(path);
    EXPECT_EQ(ini.readString("General", "DirApp"), QStringLiteral("C:\\x\\"));
    EXPECT_EQ(ini.readString("general", "DIRAPP"), QStringLiteral("C:\\x\\"));  // names ignore case
    EXPECT_EQ(ini.readString("General", "Ruta Datos"), QStringLiteral("C:\\Program Files\\Datos\\"));
    EXPECT_EQ(ini.readString("General", "Empresa"), QStringLiteral("Compañía"));
    EXPECT_EQ(ini.readString("Excel", "Separador", ","), QStringLiteral(";"));
    EXPECT_EQ(ini.readString("Parametros Empresa 01", "Cartera Uno"), QStringLiteral("  con blancos  "));
    EXPECT_EQ(ini.readString("Excel", "Falta", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.readString("Falta", "Separador", "def"), QStringLiteral("def"));

    EXPECT_EQ(ini.readInteger("Excel", "MaxRows", 0), 65000);
    EXPECT_EQ(ini.readInteger("Excel", "Hex", 0), 31);
    EXPECT_EQ(ini.readInteger("Excel", "Texto", -1), -1);
    EXPECT_EQ(ini.readInteger("Excel", "Falta", 7), 7);
    EXPECT_DOUBLE_EQ(ini.readFloat("Excel", "Decimal", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.readFloat("Excel", "Texto", 2.5), 2.5);
    EXPECT_TRUE(ini.readBool("Excel", "Activo", false));
    EXPECT_TRUE(ini.readBool("Excel", "Texto", true));

    EXPECT_TRUE(ini.sectionExists("EXCEL"));
    EXPECT_FALSE(ini.sectionExists("Falta"));
    EXPECT_TRUE(ini.valueExists("Excel", "separador"));
    EXPECT_FALSE(ini.valueExists("Excel", "Falta"));
    EXPECT_EQ(ini.readSection("Excel"),
              QStringList({"Separador", "MaxRows", "Decimal", "Activo", "Hex", "Texto"}));
    EXPECT_EQ(ini.readSections(), QStringList({"General", "Excel", "Parametros Empresa 01"}));
}

TEST_F(IniSettingsTest, RewriteKeepsCommentsOrderAndEncoding) {
    writeFile(kWindowsIni);
    core::IniSettings ini(path);
    ini.writeString("General", "Clave Nueva", QStringLiteral("Sí"));
    ini.writeString("excel", "separador", "|");  // the spelling already in the file stays
    ini.writeString(QStringLiteral("Sección Nueva"), "k", "v");
    ASSERT_TRUE(ini.sync());
    EXPECT_EQ(fileBytes(), QByteArray("; Archivo de configuraci\xF3n\r\n"
                                      "[General]\r\n"
                                      "DirApp=C:\\x\\\r\n"
                                      "Ruta Datos = C:\\Program Files\\Datos\\ \r\n"
                                      "Empresa=Compa\xF1\xED"
                                      "a\r\n"
                                      "Clave Nueva=S\xED\r\n"
                                      "\r\n"
                                      "[Excel]\r\n"
                                      "Separador=|\r\n"
                                      "MaxRows=65000\r\n"
                                      "Decimal=1,5\r\n"
                                      "Activo=1\r\n"
                                      "Hex=0x1F\r\n"
                                      "Texto=abc\r\n"
                                      "\r\n"
                                      "[Parametros Empresa 01]\r\n"
                                      "Cartera Uno=\"  con blancos  \"\r\n"
                                      "\r\n"
                                      "[Secci\xF3n Nueva]\r\n"
                                      "k=v\r\n"));
}

TEST_F(IniSettingsTest, ValuesAndNamesRoundTrip) {
    struct Case {
        QString section;
        QString key;
        QString value;
    };
    const Case cases[] = {
        {"General", "DirApp", "C:\\dir\\"},
        {"General", "Clave con espacios", "  padded  "},
        {QStringLiteral("Sección Ñ"), "Quoted", "\"quoted\""},
        {QStringLiteral("Sección Ñ"), "Single", "'single'"},
        {"Parametros Empresa 01", "Marks", "a;b#c=d [x]"},
        {"Parametros Empresa 01", "Empty", ""},
        {"Parametros Empresa 01", "Accents", QStringLiteral("Año €")},
    };
    {
        core::IniSettings ini(path);
        for (const Case& c : cases) {
            ini.writeString(c.section, c.key, c.value);
        }
        ini.writeString("Excel", "Lines", "a\r\nb\nc");
        ini.writeInteger("Excel", "Negative", -5);
        ini.writeFloat("Excel", "Float", 1234.5678);
        ini.writeBool("Excel", "On", true);
        ini.writeBool("Excel", "Off", false);
        ASSERT_TRUE(ini.sync());
    }
    EXPECT_TRUE(fileBytes().startsWith("[General]\r\nDirApp=C:\\dir\\\r\nClave con espacios="));
    const core::IniSettings ini(path);
    for (const Case& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key, "absent"), c.value) << c.key.toStdString();
    }
    EXPECT_EQ(ini.readString("Excel", "Lines"), QStringLiteral("a b c"));
    EXPECT_EQ(ini.readInteger("Excel", "Negative", 0), -5);
    EXPECT_DOUBLE_EQ(ini.readFloat("Excel", "Float", 0), 1234.5678);
    EXPECT_TRUE(ini.readBool("Excel", "On", false));
    EXPECT_FALSE(ini.readBool("Excel", "Off", true));
}

TEST_F(IniSettingsTest, Utf8FileStaysUtf8AndTextOutsideTheCodePageSwitchesToIt) {
    writeFile("[S]\r\nk=A\xC3\xB1o\r\n");
    core::IniSettings ini(path);
    EXPECT_EQ(ini.readString("S", "k"), QStringLiteral("Año"));
    ini.writeString("S", "k2", QStringLiteral("é"));
    EXPECT_EQ(fileBytes(), QByteArray("[S]\r\nk=A\xC3\xB1o\r\nk2=\xC3\xA9\r\n"));

    writeFile("[S]\r\nk=A\xF1o\r\n");
    ini.writeString("S", "k2", QStringLiteral("中"));
    EXPECT_EQ(fileBytes(), QByteArray("[S]\r\nk=A\xC3\xB1o\r\nk2=\xE4\xB8\xAD\r\n"));
    EXPECT_EQ(ini.readString("S", "k2"), QStringLiteral("中"));
}

TEST_F(IniSettingsTest, InstancesOnTheSameFileDoNotOverwriteEachOther) {
    core::IniSettings a(path);
    core::IniSettings b(path);
    a.writeString("S", "fromA", "1");
    b.writeString("S", "fromB", "2");
    EXPECT_EQ(a.readString("S", "fromB"), QStringLiteral("2"));
    EXPECT_EQ(b.readString("S", "fromA"), QStringLiteral("1"));
}

TEST_F(IniSettingsTest, DeleteKeyAndEraseSection) {
    writeFile(kWindowsIni);
    core::IniSettings ini(path);
    ini.deleteKey("Excel", "MAXROWS");
    EXPECT_FALSE(ini.valueExists("Excel", "MaxRows"));
    EXPECT_TRUE(ini.valueExists("Excel", "Separador"));
    ini.eraseSection("excel");
    EXPECT_FALSE(ini.sectionExists("Excel"));
    EXPECT_EQ(ini.readSections(), QStringList({"General", "Parametros Empresa 01"}));
    EXPECT_EQ(ini.readString("Parametros Empresa 01", "Cartera Uno"), QStringLiteral("  con blancos  "));
}

TEST_F(IniSettingsTest, MissingFileReadsDefaultsAndAFailedWriteIsReportedBySync) {
    const QString unwritable = dir.filePath(QStringLiteral("missing/xjv.ini"));
    core::IniSettings ini(unwritable);
    EXPECT_EQ(ini.readString("General", "DirApp", "def"), QStringLiteral("def"));
    EXPECT_FALSE(ini.sectionExists("General"));
    ini.writeString("General", "DirApp", "x");
    QString error;
    EXPECT_FALSE(ini.sync(&error));
    EXPECT_TRUE(error.contains(unwritable)) << error.toStdString();
    EXPECT_TRUE(ini.sync());  // reported once
}

}  // namespace
