#pragma once
// The export module: every "Excel" and ".csv" button of the program ends here. It writes a data set
// as separated text, as an HTML file that spreadsheets open as a sheet, or as a native workbook, and
// records the first download of a program run in YQ_SYS_LOG / YQ_SYS_LOG_DET.
//
// One instance, owned by the module registry, reached through RPreview(); its public fields are
// the module's switches and the state of the download audit.
//
// Errors: a text or HTML file that cannot be written throws TextFileError (session/common/
// GeneralRoutines.h); a workbook that cannot be written throws reports::ExportError; database
// errors of the audit, of the heading look-up and of the rows read throw core::DbError. Every file
// is written under a temporary name and replaces its target only when complete, so a failed export
// leaves the previous file, or none. Rows are written as they are read: memory does not grow with
// the result, and window events pass every 100 ms or so.
//
// Implemented by area: RPreview_SeparatedText.cpp, RPreview_Html.cpp, RPreview_Workbook.cpp,
// RPreview_Actions.cpp.

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "reports/export/ExportDataSet.h"

namespace core {
class AnsiTextFile;
}

namespace reports {

// A workbook that could not be written, and why.
class ExportError : public std::runtime_error {
  public:
    explicit ExportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// Section "Excel" of the settings file (DM_Variables_Menu().sArchivo_Ini), read at every export.
struct ExcelExportSettings {
    bool Consulta = true;     // ask before a large result is exported
    bool GeneraExcel = true;  // the standing answer: true HTML-as-Excel, false separated text
    int MaxRows = 200;        // record count above which the question is asked
    QString Separador = QStringLiteral(";");

    static ExcelExportSettings read();
    // Consulta, MaxRows and Separador always; GeneraExcel only when Consulta is false.
    void write() const;
};

// Separated text has no quoting: a separator that is the session's decimal mark would split every
// number with decimals into two fields. The message that refuses it (the writers of separated text
// throw it as an ExportError before they open their file); empty when the separator may be used.
QString separatorRefusal(const QString& sSeparador);

// The workbook kind's record limit: results of this many records or more go to HTML-as-Excel.
constexpr int kMaxWorkbookRecords = 65000;

// Steps shared by the export actions and the preview window's data export.

// The workbook path applies: the library is present (DM_Global_Var().bExiste_Dll) and the result
// has fewer than kMaxWorkbookRecords records.
bool UsesWorkbook(int recordCount);
// The HTML-as-Excel file of the standard action: takes the server's time, waits one second (two
// exports in the same millisecond would share the name), then gives temp + the title cleaned and
// cut + "--" + h m s ms + ".Html". Empty, after the message "Path del Temp excede maximo de
// caracteres permitidos", when the temporary folder's path is too long.
QString TimedHtmlFileName(const QString& sTituloExcel);
// Asks about a result of more than MaxRows records when Consulta says so, then writes the settings
// back; false, with nothing written, when the user closed the question.
bool AskAboutLargeResult(int count, ExcelExportSettings& settings);
// The extension a workbook file takes from the session's setting: the library writes the XML kind
// only, so "XLS" becomes "XLSX".
QString workbookExtension();
// Runs what a window's button started (an export, a print). Its failure (a database error of the
// audit, a file or book that cannot be written) is shown, titled caption, and the window stays usable;
// false then, so that no success follows it.
bool runShowingFailure(const QString& caption, const std::function<void()>& action);

}  // namespace reports

class TRPreview {
  public:
    TRPreview();
    ~TRPreview();
    TRPreview(const TRPreview&) = delete;
    TRPreview& operator=(const TRPreview&) = delete;

    // ---- Module switches and audit state --------------------------------------------------------
    bool bInsertado = false;         // the download audit of this run is written
    bool bImprimeInvisible = false;  // hidden fields are written too
    bool bSincabezara = false;       // workbooks without the company heading and title rows
    QString snombre_descarga;        // cleaned title of the last audited export
    TDateTime dfecha_descarga = 0;   // server date-time of the last audited export
    int p = 0;                       // record count of the audit detail row
    // The name of the report that a preview window last logged in the download audit (first 100
    // characters of its cleaned name), shared by every preview window of the run.
    QString event_ant;
    QString sUserName;
    QString sHostName;
    QString sIPaddr;
    QString sMacAddr;

    // ---- Separated text ---------------------------------------------------------------------------
    // A column line of field names, then one line per record; every value is followed by the
    // separator, and a separator inside a text value is written as a blank; the session's decimal
    // mark as separator is refused (separatorRefusal) before anything is written. QueryToTxt writes a zero
    // date as "0"; TableToTxt_4 writes numbers in the general float format (a null as 0). A query or
    // database table is read as the file is written; an in-memory table is left on its first record.
    void QueryToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportQuery& Query);
    void TableToTxt(const QString& sFileName, const QString& sSeparador, reports::ExportTable& Table);
    void TableToTxt_4(const QString& sFileName, const QString& sSeparador, core::MemTable& Table);
    // Optional first line (sTitulo not empty), optional column line, dates in sFormatoFecha (a
    // FormatDateTime pattern such as "YYYY-MM-DD"; a zero date is empty); without bUltimoSeparador
    // the separator is left out after the last value only, so every line has as many fields as
    // the query has columns.
    void QueryToTxtConParametros(const QString& sFileName, const QString& sSeparador,
                                 reports::ExportQuery& Query, bool bTitulosColumnas, bool bUltimoSeparador,
                                 const QString& sTitulo, const QString& sFormatoFecha);
    // The column line of the writers above, to the file a writer has open.
    void EscribeQueryNombresColumnas(const QString& sSeparador, reports::ExportQuery& Query);
    void EscribeTableNombresColumnas(const QString& sSeparador, reports::ExportTable& TableExcel);
    void EscribeTableMemNombresColumnas(const QString& sSeparador, core::MemTable& TableExcel);

    // ---- HTML-as-Excel files ----------------------------------------------------------------------
    // The separator is not written. sin_ceros false blanks the zeros of QueryToTxt_2; a title
    // "Title|Footer" gives QueryToTxt_2 a footer table.
    void QueryToTxt_2(const QString& sFileName, const QString& sSeparador, reports::ExportQuery& Query,
                      bool sin_ceros, const QString& sTituloExcel);
    void TableToTxt_2(const QString& sFileName, const QString& sSeparador, core::MemTable& TableExcel,
                      bool sin_ceros, const QString& Titulo, const reports::FieldDisplay& display = {});
    void TableToTxt_3(const QString& sFileName, const QString& sSeparador, reports::ExportTable& TableExcel,
                      bool sin_ceros, const QString& Titulo);
    void QueryToTxt_3(const QString& sFileName, const QString& sSeparador, reports::ExportQuery& Query);

    // ---- Native workbook (.xlsx) ------------------------------------------------------------------
    // Company heading, title, labels and typed cells; named automatically in DM_Variables_Menu()
    // .sDirExcel and opened, or saved where the user chooses when sDesplegar is "NO". sin_cero
    // writes zeros as empty cells.
    void Genera_excel_dll(reports::ExportQuery& qry_genera, const QString& sTituloExcel, bool sin_cero);
    void Genera_excel_dll(reports::ExportTable& Table_Genera, const QString& sTituloExcel, bool sin_cero);
    void Genera_excel_dll(core::MemTable& Table_Genera, const QString& sTituloExcel, bool sin_cero,
                          const reports::FieldDisplay& display = {});

    // ---- Workbooks of several sheets --------------------------------------------------------------
    // Adds one sheet, always with the company heading, to the workbook sArchivo_Excel (created when
    // missing, extended after its last sheet when present); the caller names the file and opens it.
    // The sheet is named after sTituloExcel (the fourth form: sTituloPestana); zeros are always the
    // number 0 (sin_cero is accepted for the callers' sake). Every form but the third writes hidden
    // fields and leaves bImprimeInvisible true; the third writes them when its own
    // bImprimeInvisible says so. The first download of the run is audited first. An existing file
    // that is no readable workbook, or a failed write, leaves the file as it was.
    void Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel, bool sin_cero,
                                      const QString& sArchivo_Excel);
    void Genera_excel_dll_libro_hojas(core::MemTable& Table_Genera, const QString& sTituloExcel, bool sin_cero,
                                      const QString& sArchivo_Excel, const reports::FieldDisplay& display = {});
    // A memory table's sheet under its own name (the heading says more).
    void Genera_excel_dll_libro_hojas(core::MemTable& Table_Genera, const QString& sTituloExcel,
                                      const QString& sTituloPestana, const QString& sArchivo_Excel);
    void Genera_excel_dll_libro_hojas(core::MemTable&, const QString&, const char*, const QString&) = delete;
    void Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel, bool sin_cero,
                                      bool bImprimeInvisible, const QString& sArchivo_Excel);
    void Genera_excel_dll_libro_hojas(reports::ExportQuery& qry_genera, const QString& sTituloExcel,
                                      const QString& sTituloPestana, bool sin_cero, const QString& sArchivo_Excel);
    // A sheet name given as a bare literal would convert to the third form's bool.
    void Genera_excel_dll_libro_hojas(reports::ExportQuery&, const QString&, const char*, bool,
                                      const QString&) = delete;

    // ---- Export actions (the "Excel" buttons) -----------------------------------------------------
    // A workbook when the library is present (DM_Global_Var().bExiste_Dll) and the result has
    // fewer than 65000 records; otherwise HTML-as-Excel in the temporary folder, or separated text,
    // after asking about results above MaxRows (settings, section "Excel").
    void Genera_Excel_Qry(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel);
    void Genera_Excel_Qry_Sin_Ceros(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel);
    // The same for rows gathered in memory (a local SQL result).
    void Genera_Excel_Qry_Sin_Ceros(core::MemTable& Table_Genera, const QString& sTituloExcel);
    void Genera_Excel_Qry_Sin_Cabezera(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel);
    void Genera_Excel_Table(core::MemTable& Table_Genera, const QString& sTituloExcel,
                            const reports::FieldDisplay& display = {});
    void Genera_Excel_Qry_Con_Nombre(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel,
                                     const QString& sTituloArchivo);

    // The download audit, written once per program run (until bInsertado): sets dfecha_descarga,
    // snombre_descarga and p, then inserts the YQ_SYS_LOG and YQ_SYS_LOG_DET rows. With
    // ownTransaction the inserts run in a transaction that is committed at the end (a transaction
    // the caller had open takes them, and stays the caller's to end); otherwise in the connection's
    // current mode.
    // detailText goes before the count in the detail row.
    void auditDownload(const QString& sTitulo, int recordCount, bool ownTransaction,
                       const QString& detailText = QStringLiteral("Registros Descargados: "));

  private:
    // The audit with its own transaction, then the workbook when it applies (steps 1 to 4 of the
    // standard action); true when the workbook was written and the action is done.
    bool auditThenWorkbook(reports::ExportQuery& Qry_Genera, const QString& sTituloExcel);

    // The one open text file of the writers; a second writer while one runs is refused.
    std::unique_ptr<core::AnsiTextFile> F;
    void openF(const QString& sFileName);
    void writeF(const QString& text);
    void writeLnF(const QString& line = QString());
    void closeF();    // replaces the target with what was written
    void discardF();  // after a failure: the target stays as it was
    // openF, write, closeF; after a failure discardF, and the error goes on.
    void writeFileF(const QString& sFileName, const std::function<void()>& write);
};

TRPreview& RPreview();
