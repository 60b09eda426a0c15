// The export actions behind the "Excel" buttons, their settings and the download audit.

#include "core/Settings.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/export/ConsultaGeneracionExcel.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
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
    return DM_Comun().directorio_temp() + QStringLiteral("Libro") + QString::number(session::RunId()) +
           time.hms() + QStringLiteral(".Html");
}

// Asks about a large result when the settings say so; false when the user closed the question.
bool AskAboutLargeResult(int count, reports::ExcelExportSettings& settings) {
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

}  // namespace

namespace reports {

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

}  // namespace reports

void TRPreview::auditDownload(const QString& sTitulo, int recordCount, bool ownTransaction) {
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
        const double pid = static_cast<double>(session::RunId());
        const TDM_Variables_Menu& menu = DM_Variables_Menu();
        core::Query log = db.query();
        log.prepare(QStringLiteral(
            "INSERT INTO YQ_SYS_LOG (Pid, Fecha_hora, Proceso, Usuario_XJV, Perfil_XJV, Usuario_WIN, "
            "Nombre_MAQ, Direccion_IP, MAC, Tipo, Evento) VALUES (:pid, :fecha_hora, :proceso, :usuario_xjv, "
            ":perfil_xjv, :usuario_win, :nombre_maq, :direccion_ip, :mac, :tipo, :evento)"));
        log.bind(QStringLiteral(":pid"), pid);
        log.bindDate(QStringLiteral(":fecha_hora"), dfecha_descarga);
        log.bind(QStringLiteral(":proceso"), QStringLiteral("XJV - DESCARGAS DE DATOS"));
        log.bind(QStringLiteral(":usuario_xjv"), menu.sLogin_sistema);
        log.bind(QStringLiteral(":perfil_xjv"), menu.sperfil_usuario);
        log.bind(QStringLiteral(":usuario_win"), sUserName);
        log.bind(QStringLiteral(":nombre_maq"), sHostName);
        log.bind(QStringLiteral(":direccion_ip"), sIPaddr);
        log.bind(QStringLiteral(":mac"), sMacAddr);
        log.bind(QStringLiteral(":tipo"), QStringLiteral("P"));
        log.bind(QStringLiteral(":evento"), snombre_descarga.left(100));
        log.exec();

        core::Query detail = db.query();
        detail.prepare(
            QStringLiteral("INSERT INTO YQ_SYS_LOG_DET (Pid, Fecha_hora, Item, Campo, Valor) "
                           "VALUES (:pid, :fecha_hora, :item, :campo, :valor)"));
        detail.bind(QStringLiteral(":pid"), pid);
        detail.bindDate(QStringLiteral(":fecha_hora"), dfecha_descarga);
        detail.bind(QStringLiteral(":item"), 1);
        detail.bind(QStringLiteral(":campo"), snombre_descarga.left(60));
        detail.bind(QStringLiteral(":valor"), QStringLiteral("Registros Descargados: ") + QString::number(p));
        detail.exec();
    } catch (const core::DbError&) {
        // What this routine started it also undoes; a transaction of the caller is the caller's.
        if (started && db.InTransaction()) {
            db.Rollback();
        }
        throw;
    }
    bInsertado = true;
    // A transaction the caller had open is committed with the audit rows, as callers expect.
    if (ownTransaction && db.InTransaction()) {
        db.Commit();
    }
}

void TRPreview::Genera_Excel_Qry(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel) {
    core::MemTable& rows = Qry_Genera.rows;
    auditDownload(sTituloExcel, rows.recordCount(), true);
    if (DM_Global_Var().bExiste_Dll && rows.recordCount() < reports::kMaxWorkbookRecords) {
        bImprimeInvisible = true;
        Genera_excel_dll(Qry_Genera, sTituloExcel, false);
        return;
    }
    const ServerTime time = TakeServerTime();
    // Two exports in the same millisecond would share the file name.
    DM_Comun().Delay(1000);
    const QString temp = DM_Comun().directorio_temp();
    if (temp.size() + kNameRoom > kMaxTempPath) {
        DM_Comun().MensajeBox(QStringLiteral("Excel"),
                              QStringLiteral("Path del Temp excede maximo de caracteres permitidos"));
        return;
    }
    const QString name =
        core::Trim(DM_Comun().ValidaCaracteresArchivo(sTituloExcel).left(kMaxNameLength - temp.size()));
    const QString fileName = temp + name + QStringLiteral("--") + time.hmsz() + QStringLiteral(".Html");

    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(rows.recordCount(), settings)) {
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
}

void TRPreview::Genera_Excel_Qry_Sin_Ceros(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel) {
    core::MemTable& rows = Qry_Genera.rows;
    const ServerTime time = TakeServerTime();
    rows.last();
    const int count = rows.recordCount();
    rows.first();
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(count, settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    if (count < reports::kMaxWorkbookRecords && DM_Global_Var().bExiste_Dll) {
        Genera_excel_dll(Qry_Genera, sTituloExcel, true);
        return;
    }
    const QString fileName = LibroFileName(time);
    QueryToTxt_2(fileName, settings.Separador, Qry_Genera, false, QStringLiteral(" "));
    reports::OpenGeneratedFile(fileName);
}

void TRPreview::Genera_Excel_Qry_Sin_Cabezera(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel) {
    core::MemTable& rows = Qry_Genera.rows;
    if (DM_Global_Var().bExiste_Dll && rows.recordCount() < reports::kMaxWorkbookRecords) {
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
}

void TRPreview::Genera_Excel_Table(core::MemTable& Table_Genera, const QString& sTituloExcel,
                                   const reports::FieldDisplay& display) {
    auditDownload(sTituloExcel, Table_Genera.recordCount(), false);
    if (DM_Global_Var().bExiste_Dll && Table_Genera.recordCount() < reports::kMaxWorkbookRecords) {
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
}

void TRPreview::Genera_Excel_Qry_Con_Nombre(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel,
                                            const QString& sTituloArchivo) {
    core::MemTable& rows = Qry_Genera.rows;
    auditDownload(sTituloExcel, rows.recordCount(), true);
    if (DM_Global_Var().bExiste_Dll && rows.recordCount() < reports::kMaxWorkbookRecords) {
        bImprimeInvisible = true;
        Genera_excel_dll(Qry_Genera, sTituloExcel, false);
        return;
    }
    const ServerTime time = TakeServerTime();
    const QString fileName = DM_Comun().StrTran(
        DM_Comun().directorio_temp() + core::Trim(sTituloArchivo) + time.hms() + QStringLiteral(".Html"),
        QStringLiteral(" "), QStringLiteral("_"));
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!AskAboutLargeResult(rows.recordCount(), settings) || !settings.GeneraExcel) {
        return;
    }
    bImprimeInvisible = true;
    QueryToTxt_2(fileName, settings.Separador, Qry_Genera, true, sTituloExcel);
    reports::OpenGeneratedFile(fileName);
}
