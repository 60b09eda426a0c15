#include "session/common/SessionRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/Settings.h"
#include "core/Strings.h"
#include "core/db/Dialect.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/FatalError.h"

namespace {

QString sessionDriverKind() {
    const QString driver = core::UpperCase(core::Trim(DM_Variables_Menu().sDriver));
    if (!driver.isEmpty()) {
        return driver;
    }
    const core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    return db.isOpen() ? core::driverNameOf(db.kind()) : QString();
}

QString withTrailingSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) {
        return folder;
    }
    return folder + QLatin1Char('/');
}

// Writable means a file could be created and deleted in the folder. A "prueba.txt" the
// user already keeps there is left alone and a file of our own proves the same.
bool folderIsWritable(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    QFile probe(QDir(folder).filePath(QStringLiteral("prueba.txt")));
    if (probe.exists()) {
        QTemporaryFile other(QDir(folder).filePath(QStringLiteral("prueba_XXXXXX.txt")));
        return other.open();
    }
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    const bool written = probe.write("prueba") == 6;
    probe.close();
    return probe.remove() && written;
}

}  // namespace

QString CommonSessionRoutines::leer_Comando(const QString& sComando) {
    const QString driver = sessionDriverKind();
    core::Query query = dmBaseDatos().Conexion_BaseDatos.query();
    query.prepare(
        QStringLiteral("SELECT Texto_Comando FROM YQ_SYS_COMANDOS "
                       "WHERE Driver = :driver AND Comando = :comando"));
    query.bind(QStringLiteral(":driver"), driver);
    query.bind(QStringLiteral(":comando"), sComando);
    query.exec();
    const QString text = query.next() ? core::Trim(query.asString(0)) : QString();
    if (text.isEmpty()) {
        throw session::FatalError(
            QStringLiteral("Comando no definido"),
            QStringLiteral("No existe el comando \"%1\" para la base de datos \"%2\" en la tabla "
                           "YQ_SYS_COMANDOS. El programa terminará.")
                .arg(sComando, driver));
    }
    return text;
}

TDateTime CommonSessionRoutines::fecha_hora_Servidor() {
    if (core::UpperCase(core::Trim(DM_Variables_Menu().sDriver)) == QLatin1String("LOCAL")) {
        return core::Date();
    }
    const QString sql = leer_Comando(QStringLiteral("FECHAHORA"));
    core::Query query = dmBaseDatos().Conexion_BaseDatos.query();
    query.exec(sql);
    if (!query.next()) {
        return core::kNullDate;
    }
    return query.asDate(QStringLiteral("Fecha_Servidor"));
}

void CommonSessionRoutines::existe_dll_excel() {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    const core::IniSettings ini(menu.sArchivo_Ini);
    // DirApp only located a workbook library to load at run time; ours is linked into the program.
    const QString dirExcel = core::Trim(ini.readString(QStringLiteral("Excel"), QStringLiteral("DirExcel")));
    const QString extencion =
        core::Trim(ini.readString(QStringLiteral("Excel"), QStringLiteral("Extencion")));
    const QString tipoArchivo =
        core::Trim(ini.readString(QStringLiteral("Excel"), QStringLiteral("TipoArchivo")));
    const QString desplegar = core::Trim(
        ini.readString(QStringLiteral("Excel"), QStringLiteral("Desplegar"), QStringLiteral("SI")));

    const QString temporaryFolder = DM_Comun().directorio_temp();
    if (dirExcel.isEmpty()) {
        // The user's documents, where a user looks for a file; the temporary folder only when
        // there is none to write to.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        menu.sDirExcel = !documents.isEmpty() && QDir().mkpath(documents) && folderIsWritable(documents)
                             ? withTrailingSeparator(documents)
                             : temporaryFolder;
    } else if (folderIsWritable(dirExcel)) {
        menu.sDirExcel = withTrailingSeparator(dirExcel);
    } else {
        DM_Comun().MensajeBox(
            QStringLiteral("Directorio Excel"),
            QStringLiteral(
                "Directorio no existe o no tiene permiso de Escritura, se asigna Directorio Temporal"));
        menu.sDirExcel = temporaryFolder;
    }
    menu.sExtencion = extencion.isEmpty() ? QStringLiteral("XLS") : extencion;
    menu.sDesplegar = desplegar;
    DM_Global_Var().bExiste_Dll = core::UpperCase(tipoArchivo) != QLatin1String("HTLM");
}
