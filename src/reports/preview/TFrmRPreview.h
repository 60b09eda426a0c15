#pragma once
// The report preview window: every report of the program is shown here, page by page, and from
// here printed, saved, loaded, searched, exported through the export filters (PDF ...) and, with
// "Exportar Data del reporte", its data sent to a workbook, an HTML sheet or a separated-text file.
// Each activation records the viewed report in the download audit.
//
// A report unit uses it so:
//
//     TFrmRPreview preview;
//     preview.Table_Qry = 1;                 // the data behind the report may be exported
//     preview.Table_Excel.copyFrom(rows);
//     preview.ShowReport(report);            // attaches, prepares and shows the window modally
//
// Closing only hides the window; the unit that created it frees it.

#include <QDialog>
#include <QString>
#include <optional>

#include "core/db/MemTable.h"
#include "reports/export/ExportDataSet.h"
#include "reports/preview/ExportFilters.h"
#include "reports/preview/Report.h"
#include "reports/preview/ReportPreviewControl.h"
#include "session/shell/RunningForm.h"

#include "core/QtForward.h"

class TFrmRPreview : public QDialog {
    Q_OBJECT

  public:
    explicit TFrmRPreview(QWidget* parent = nullptr);
    ~TFrmRPreview() override;

    // ---- Parts of the window ----------------------------------------------------------------------
    reports::ReportPreviewControl* frxPreview1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QAction* PrintB = nullptr;
    QAction* openB = nullptr;
    QAction* saveB = nullptr;
    QAction* PdfB = nullptr;
    QAction* Btn_Excel = nullptr;
    QAction* EmailB = nullptr;
    QAction* findB = nullptr;
    QAction* ZoomMinusB = nullptr;
    QComboBox* ZoomCB = nullptr;
    QAction* ZoomPlusB = nullptr;
    QAction* FullScreenBtn = nullptr;
    QAction* OutLineB = nullptr;
    QAction* PageSettingsB = nullptr;
    QAction* FirstB = nullptr;
    QAction* PriorB = nullptr;
    QLineEdit* PageE = nullptr;
    QLabel* OfNL = nullptr;
    QAction* nextB = nullptr;
    QAction* LastB = nullptr;
    QAction* CancelB = nullptr;
    QMenu* ExportPopup = nullptr;
    QMenu* RightMenu = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The Save dialog of the data export.
    struct SaveDialogSettings {
        QString title;
        QString defaultExtension;
        QString filter;
        bool overwritePrompt = true;
    };
    SaveDialogSettings SaveDialog2;

    // ---- Data behind the report, for "Exportar Data del reporte" -------------------------------------
    // Table_Qry: 1, 2, 3 export Table_Excel, Qry_excel, Table_ExcelFis with the export rules of the
    // Excel buttons; 11, 22, 33 send the same sources to ExportToExcel; any other value hides the
    // button.
    int Table_Qry = 0;
    reports::ExportQuery Qry_excel;
    reports::ExportTable Table_ExcelFis;
    core::MemTable Table_Excel;
    reports::FieldDisplay Table_ExcelDisplay;  // labels and visibility of Table_Excel's fields

    bool bPrueba = false;  // a data export of this window runs
    bool FFullScreen = false;
    Qt::WindowFlags FOldBS;
    Qt::WindowStates FOldState;
    const reports::ExportFilter* FPDFExport = nullptr;
    const reports::ExportFilter* FEmailExport = nullptr;

    // ---- Use by report units -----------------------------------------------------------------------
    // Attaches the report (not owned; it must outlive the window's use of it) and prepares it.
    void setReport(reports::Report* report);
    reports::Report* report() const;
    // setReport, then the window shown modally.
    int ShowReport(reports::Report& report);

    // ---- Operations ----------------------------------------------------------------------------------
    // Options of the report, buttons, menus, caption and the view audit. Shown and activated windows
    // run it; database errors of the audit reach the caller.
    void FormActivate();
    // "Exportar Data del reporte". Errors of the writers and of the database reach the caller.
    void Btn_ExcelClick();
    // The spreadsheet path of the sources marked 11, 22 and 33: every field, under the company
    // heading, title and labels in blue, into a workbook of the temporary folder that the
    // desktop's spreadsheet program opens; the progress bar counts the records. Errors of the
    // writer (no file is left) and of the database reach the caller.
    void ExportToExcel(reports::ExportQuery& Table_Genera, const QString& sTituloExcel);
    void ExportToExcel(reports::ExportTable& Table_Genera, const QString& sTituloExcel);
    void ExportToExcel(core::MemTable& Table_Genera, const QString& sTituloExcel);

    // Zoom: the buttons step by 0.25; the combo box takes an entry or a typed percentage.
    void ZoomMinusBClick();
    void ZoomPlusBClick();
    void ZoomCBClick();
    // Enter in PageE: go to the page typed. Throws std::invalid_argument for a text that is no
    // whole number (the page does not change).
    void PageEEnter();
    void FirstBClick();
    void PriorBClick();
    void NextBClick();
    void LastBClick();
    void FullScreenBtnClick();
    void OutLineBClick();

    // The caption before a report names the window, and after loading a report without a name.
    static QString defaultCaption();
    static QString zoomText(double factor);  // "150%"

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void customEvent(QEvent* event) override;

  public slots:
    void done(int result) override;

  private:
    void FormCreate();
    void createToolBar();
    void showButtons();
    void rebuildExportPopup();
    void rebuildRightMenu();
    void recordView();
    int sourceRecordCount() const;
    void showPageNumber(int pageNo);
    // Runs a handler of the window the way the application reports what it raises.
    template <class Handler>
    void guarded(Handler handler);

    reports::Report placeholder_;  // shown until a report is attached
    QAction* zoomCBAction_ = nullptr;
    QAction* pageEAction_ = nullptr;
    QAction* ofNLAction_ = nullptr;
    QAction* sepSave_ = nullptr;
    QAction* sepExport_ = nullptr;
    QAction* sepPageSetup_ = nullptr;
    QAction* sepNavigator_ = nullptr;
    bool keepPageOnActivation_ = false;
    QString viewAuditFailed_;  // the report whose view audit this window tried and could not write
    // The report a run shows before it ends is part of that run: its export goes inside it.
    std::optional<session::RunningForm::Shown> shownByRun_;
};
