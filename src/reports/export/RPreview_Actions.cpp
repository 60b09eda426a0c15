// The export actions behind the "Excel" buttons, their settings and the download audit.

#include "core/Settings.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ConsultaGeneracionExcel.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/processlog/SysLogTables.h"
#include "reports/export/ExportFailures.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/GeneralRoutines.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "session/tools/uSystemInfo.h"

namespace {

const QString kSection = QStringLiteral("Excel");
// A temporary folder longer than this, plus room for the name, is refused by the standard action.
constexpr int kMaxTempPath = 220;
constexpr int kNameRoom = 20;
constexpr int kMaxNameLength = 200;

struct ServerTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;

    QString hms() const { return QString::number(hour) + QString::number(minute) + QString::number(second); }
    QString hmsz() const { return hms() + QString::number(msec); }
};

ServerTime TakeServerTime() {
    ServerTime time;
    core::DecodeTime(DM_Comun().fecha_hora_Servidor(), time.hour, time.minute, time.second, time.msec);
    return time;
}

// temp + "Libro" + run id + h + m + s + ".Html": the name of the actions other than the standard one.
QString LibroFileName(const ServerTime& time) {
    return reports::ExportFolder() + QStringLiteral("Libro") + QString::number(session::RunId()) +
           time.hms() + QStringLiteral(".Html");
}

// The separated-text file chosen in a Save dialog; empty when the user cancels.
QString AskTextFileName() {
    return core::ui().saveFileName(QStringLiteral("Guardar archivo de texto"), QString(), QString());
}

// Holds bSincabezara true for one workbook call, whatever the call ends with.
class WithoutHeading {
  public:
    explicit WithoutHeading(TRPreview& module) : module_(module) { module_.bSincabezara = true; }
    ~WithoutHeading() { module_.bSincabezara = false; }
    WithoutHeading(const WithoutHeading&) = delete;
    WithoutHeading& operator=(const WithoutHeading&) = delete;

  private:
    TRPreview& module_;
};

int writeFailures = 0;

// The "Excel" buttons end here: a file they cannot write (a full or refused folder) is told with
// its name and the reason, and ends the export alone, not the window that asked for it. Called
// from a handler; any other exception goes on.
void TellWriteFailure() {
    ++writeFailures;
    try {
        throw;
    } catch (const reports::ExportError& e) {
        core::ui().error(kSection, e.message());
    } catch (const TextFileError& e) {
        core::ui().error(kSection, e.message());
    }
}

}  // namespace

namespace reports {

int exportWriteFailures() { return writeFailures; }

bool exportWrote(const std::function<void()>& exports) {
    const int before = writeFailures;
    exports();
    return writeFailures == before;
}

ExcelExportSettings ExcelExportSettings::read() {
    const core::IniSettings ini(DM_Variables_Menu().sArchivo_Ini);
    ExcelExportSettings settings;
    settings.Consulta = ini.readBool(kSection, QStringLiteral("Consulta"), true);
    settings.GeneraExcel = ini.readBool(kSection, QStringLiteral("GeneraExcel"), true);
    settings.MaxRows = ini.readInteger(kSection, QStringLiteral("MaxRows"), 200);
    settings.Separador = ini.readString(kSection, QStringLiteral("Separador"), QStringLiteral(";"));
    return settings;
}

void ExcelExportSettings::write() const {
    const QString path = DM_Variables_Menu().sArchivo_Ini;
    if (path.isEmpty()) {
        return;  // a session without a settings file keeps the defaults
    }
    core::IniSettings ini(path);
    if (!Consulta) {
        ini.writeBool(kSection, QStringLiteral("GeneraExcel"), GeneraExcel);
    }
    ini.writeBool(kSection, QStringLiteral("Consulta"), Consulta);
    ini.writeInteger(kSection, QStringLiteral("MaxRows"), MaxRows);
    ini.writeString(kSection, QStringLiteral("Separador"), Separador);
}

bool UsesWorkbook(int recordCount) {
    return DM_Global_Var().bExiste_Dll && recordCount < kMaxWorkbookRecords;
}

QString TimedHtmlFileName(const QString& sTituloExcel) {
    const ServerTime time = TakeServerTime();
    DM_Comun().Delay(1000);
    const QString temp = reports::ExportFolder();
    if (temp.size() + kNameRoom > kMaxTempPath) {
        DM_Comun().MensajeBox(QStringLiteral("Excel"),
                              QStringLiteral("Path del Temp excede maximo de caracteres permitidos"));
        return {};
    }
    const QString name =
        core::Trim(DM_Comun().ValidaCaracteresArchivo(sTituloExcel).left(kMaxNameLength - temp.size()));
    return temp + name + QStringLiteral("--") + time.hmsz() + QStringLiteral(".Html");
}

bool runShowingFailure(const QString& caption, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const std::exception& e) {
        core::ui().error(caption, QString::fromStdString(e.what()));
    }
    return false;
}

bool AskAboutLargeResult(int count, ExcelExportSettings& settings) {
    if (count > settings.MaxRows && settings.Consulta) {
        bool bSalir = false;
        settings.GeneraExcel =
            ConsultaGeneracionExcel::Consulta_Genera_Excel(settings.MaxRows, settings.Consulta, bSalir);
        if (bSalir) {
            return false;
        }
    }
    settings.write();
    return true;
}

}  // namespace reports

using reports::AskAboutLargeResult;
using reports::UsesWorkbook;

void TRPreview::auditDownload(const QString& sTitulo, int recordCount, bool ownTransaction,
                              const QString& detailText) {
    p = recordCount;
    dfecha_descarga = DM_Comun().fecha_hora_Servidor();
    snombre_descarga = DM_Comun().ValidaCaracteresCirculares(DM_Comun().ValidaCaracteresArchivo(sTitulo));
    uSystemInfo::GetMachineInfo(sHostName, sUserName, sIPaddr, sMacAddr);
    if (bInsertado) {
        return;
    }
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const bool started = ownTransaction && !db.InTransaction();
    if (started) {
        db.StartTransaction();
    }
    try {
        const TDM_Variables_Menu& menu = DM_Variables_Menu();
        reports::SysLogHeader header;
        header.Pid = static_cast<double>(session::RunId());
        header.Fecha_hora = dfecha_descarga;
        header.Proceso = QStringLiteral("XJV - DESCARGAS DE DATOS");
        header.Usuario_XJV = menu.sLogin_sistema;
        header.Perfil_XJV = menu.sperfil_usuario;
        header.Usuario_WIN = sUserName;
        header.Nombre_MAQ = sHostName;
        header.Direccion_IP = sIPaddr;
        header.MAC = sMacAddr;
        header.Evento = snombre_descarga.left(100);
        reports::InsertSysLogHeader(db, header);
        reports::SysLogDetailInsert(db).insert(header.Pid, dfecha_descarga, 1, snombre_descarga.left(60),
                                               detailText + QString::number(p));
    } catch (const core::DbError&) {
        // What this routine started it also undoes; a transaction of the caller is the caller's.
        if (started && db.InTransaction()) {
            db.Rollback();
        }
        throw;
    }
    // Only the transaction started here is committed. One found open belongs to whoever opened
    // it (a run that lets a preview or an export of its window through): the audit rows go in with
    // its rows, and its opener ends it. A failed commit leaves nothing open and the audit not
    // done, so the next export tries again.
    if (started && db.InTransaction()) {
        try {
            db.Commit();
        } catch (const core::DbError&) {
            try {
                if (db.InTransaction()) {
                    db.Rollback();
                }
            } catch (const core::DbError&) {
                // The commit's failure is the one to report.
            }
            throw;
        }
    }
    bInsertado = true;
}

bool TRPreview::auditThenWorkbook(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel) {
    const int count = Qry_Genera.rows.recordCount();
    auditDownload(sTituloExcel, count, true);
    if (!UsesWorkbook(count)) {
        return false;
    }
    bImprimeInvisible = true;
    Genera_excel_dll(Qry_Genera, sTituloExcel, false);
    return true;
}

void TRPreview::Genera_Excel_Qry(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel) try {
    if (auditThenWorkbook(Qry_Genera, sTituloExcel)) {
        return;
    }
    const QString fileName = reports::TimedHtmlFileName(sTituloExcel);
    if (fileName.isEmpty()) {
        return;
    }
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(Qry_Genera.rows.recordCount(), settings)) {
        return;
    }
    if (settings.GeneraExcel) {
        bImprimeInvisible = true;
        QueryToTxt_2(fileName, settings.Separador, Qry_Genera, true, sTituloExcel);
        reports::OpenGeneratedFile(fileName);
        return;
    }
    const QString textFile = AskTextFileName();
    if (!textFile.isEmpty()) {
        QueryToTxt(textFile, settings.Separador, Qry_Genera);
    }
} catch (...) {
    TellWriteFailure();
}

void TRPreview::Genera_Excel_Qry_Sin_Ceros(reports::ExportQuery& Qry_Genera,
                                           const QString& sTituloExcel) try {
    const ServerTime time = TakeServerTime();
    const int count = Qry_Genera.rows.recordCount();
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(count, settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    if (UsesWorkbook(count)) {
        Genera_excel_dll(Qry_Genera, sTituloExcel, true);
        return;
    }
    const QString fileName = LibroFileName(time);
    QueryToTxt_2(fileName, settings.Separador, Qry_Genera, false, QStringLiteral(" "));
    reports::OpenGeneratedFile(fileName);
} catch (...) {
    TellWriteFailure();
}

void TRPreview::Genera_Excel_Qry_Sin_Ceros(core::MemTable& Table_Genera, const QString& sTituloExcel) try {
    const ServerTime time = TakeServerTime();
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(Table_Genera.recordCount(), settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    if (UsesWorkbook(Table_Genera.recordCount())) {
        Genera_excel_dll(Table_Genera, sTituloExcel, true);
        return;
    }
    const QString fileName = LibroFileName(time);
    TableToTxt_2(fileName, settings.Separador, Table_Genera, false, sTituloExcel);
    reports::OpenGeneratedFile(fileName);
} catch (...) {
    TellWriteFailure();
}

void TRPreview::Genera_Excel_Qry_Sin_Cabezera(reports::ExportQuery& Qry_Genera,
                                              const QString& sTituloExcel) try {
    reports::ExportResult& rows = Qry_Genera.rows;
    if (UsesWorkbook(rows.recordCount())) {
        bImprimeInvisible = true;
        WithoutHeading noHeading(*this);
        Genera_excel_dll(Qry_Genera, sTituloExcel, false);
        return;
    }
    const QString fileName = LibroFileName(TakeServerTime());
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(rows.recordCount(), settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    QueryToTxt_3(fileName, settings.Separador, Qry_Genera);
    reports::OpenGeneratedFile(fileName);
} catch (...) {
    TellWriteFailure();
}

void TRPreview::Genera_Excel_Table(core::MemTable& Table_Genera, const QString& sTituloExcel,
                                   const reports::FieldDisplay& display) try {
    auditDownload(sTituloExcel, Table_Genera.recordCount(), false);
    if (UsesWorkbook(Table_Genera.recordCount())) {
        bImprimeInvisible = true;
        Genera_excel_dll(Table_Genera, sTituloExcel, false, display);
        return;
    }
    const QString fileName = LibroFileName(TakeServerTime());
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(Table_Genera.recordCount(), settings)) {
        return;
    }
    if (settings.GeneraExcel) {
        bImprimeInvisible = true;
        TableToTxt_2(fileName, settings.Separador, Table_Genera, true, sTituloExcel, display);
        reports::OpenGeneratedFile(fileName);
        return;
    }
    const QString textFile = AskTextFileName();
    if (!textFile.isEmpty()) {
        TableToTxt_4(textFile, settings.Separador, Table_Genera);
    }
} catch (...) {
    TellWriteFailure();
}

void TRPreview::Genera_Excel_Qry_Con_Nombre(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel,
                                            const QString& sTituloArchivo) try {
    if (auditThenWorkbook(Qry_Genera, sTituloExcel)) {
        return;
    }
    const ServerTime time = TakeServerTime();
    const QString fileName = DM_Comun().StrTran(
        reports::ExportFolder() + core::Trim(sTituloArchivo) + time.hms() + QStringLiteral(".Html"),
        QStringLiteral(" "), QStringLiteral("_"));
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(Qry_Genera.rows.recordCount(), settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    QueryToTxt_2(fileName, settings.Separador, Qry_Genera, true, sTituloExcel);
    reports::OpenGeneratedFile(fileName);
} catch (...) {
    TellWriteFailure();
}
