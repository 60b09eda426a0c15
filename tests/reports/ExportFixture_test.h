#pragma once
// What the export tests share: a session with a known company heading and server clock, a
// scratch folder that is also the temporary folder and the workbook folder, a settings file, and
// a file opener that only records.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

namespace exports_test {

// The server clock of every test: 15/03/2024 10:20:30.
inline const char* const kServerTime = "2024-03-15 10:20:30";

class ExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        env.exec(
            QStringLiteral(
                "INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', "
                "'FECHAHORA', 'SELECT ''%1'' AS Fecha_Servidor');"
                "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) "
                "VALUES ('CIA', 'J', 'Seguros Andes S.A.');"
                "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo) "
                "VALUES ('CIA', 1, 'Av. Apoquindo 3500', '13114');"
                "INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion) "
                "VALUES ('CL', '13114', 'TOP', 'Las Condes');")
                .arg(QLatin1String(kServerTime)));
        TDM_Variables_Menu& menu = DM_Variables_Menu();
        menu.sEmpresa_Usuario = QStringLiteral("CIA");
        menu.fItem_Dir_Usuario = 1;
        menu.sLogin_sistema = QStringLiteral("jperez");
        menu.sperfil_usuario = QStringLiteral("ADMIN");
        menu.sArchivo_Ini = path(QStringLiteral("xjv.ini"));
        menu.sDirExcel = dir.path() + QLatin1Char('/');
        menu.sExtencion = QStringLiteral("XLSX");
        menu.sDesplegar = QStringLiteral("SI");
        DM_Global_Var().bExiste_Dll = true;
    }


    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    static QByteArray readBytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Files of the scratch folder whose names match the pattern, e.g. "*.Html".
    QStringList files(const QString& pattern) const {
        return QDir(dir.path()).entryList({pattern}, QDir::Files | QDir::Hidden);
    }

    void writeSettings(const QByteArray& text) {
        QFile f(path(QStringLiteral("xjv.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    test::LocaleGuard locale{QLocale()};  // the tests' locale changes end with the test
    test::TestEnv env;
    reports::ScopedFileOpener opener;
};

}  // namespace exports_test
