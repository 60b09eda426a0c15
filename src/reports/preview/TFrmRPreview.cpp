#include "reports/preview/TFrmRPreview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/ChildSignals.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "core/db/Query.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/export/SpreadsheetCopy.h"
#include "reports/preview/PreviewIcons.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/shell/RunningForm.h"

namespace {

using reports::PreviewButton;

const QString kZoomPageWidth = QStringLiteral("Ancho de página");  // the entries 6 and 7 of ZoomCB
const QString kZoomWholePage = QStringLiteral("Página completa");
constexpr int kPageWidthEntry = 6;
constexpr int kWholePageEntry = 7;
constexpr double kZoomStep = 0.25;
// The window's message to itself after a zoom choice: the first user message number.
const QEvent::Type kZoomShownEvent = static_cast<QEvent::Type>(QEvent::User + 25);

QAction* button(QToolBar* bar, const char* name, const QString& hint, reports::PreviewIcon icon) {
    QAction* action = bar->addAction(reports::previewIcon(icon, *bar->style()), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setProperty("hint", hint);
    return action;
}

QAction* separator(QToolBar* bar, const char* name) {
    QAction* action = bar->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

// The bar's panel stands under the page while a work runs, and goes when it ends however it ends.
class ProgressShown {
  public:
    explicit ProgressShown(QProgressBar* bar) : bar_(bar) {
        bar_->setRange(0, 0);  // busy until the work sets its own range
        bar_->parentWidget()->show();
        bar_->repaint();
    }
    ~ProgressShown() {
        bar_->reset();
        bar_->parentWidget()->hide();
    }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

  private:
    QProgressBar* bar_;
};

// What the platform says when a text is no number, as the application shows it.
double toFloat(const QString& text) {
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok) {
        value = QLocale::c().toDouble(text, &ok);
    }
    if (!ok) {
        throw std::invalid_argument(
            QStringLiteral("'%1' no es un valor de punto flotante válido").arg(text).toStdString());
    }
    return value;
}

int toInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        throw std::invalid_argument(
            QStringLiteral("'%1' no es un valor entero válido").arg(text).toStdString());
    }
    return value;
}

}  // namespace

TFrmRPreview::TFrmRPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RPreview"));
    setWindowTitle(QStringLiteral("Vista Previa de:"));
    SaveDialog2.title = QStringLiteral("Generación archivo de texto");
    SaveDialog2.defaultExtension = QStringLiteral("txt");
    SaveDialog2.filter = QStringLiteral("Archivos de Texto (*.txt);;Todos los tipo de archivo (*.*)");
    SaveDialog2.overwritePrompt = true;
    FormCreate();
}

TFrmRPreview::~TFrmRPreview() {
    // The preview control's last resize still reports a zoom and a page, the tool bar's zoom box a
    // last activation.
    core::disconnectChildrenFrom(this);
}

QString TFrmRPreview::defaultCaption() {
    return QStringLiteral("Vista Previa");
}

QString TFrmRPreview::zoomText(double factor) {
    return QString::number(qRound(factor * 100)) + QLatin1Char('%');
}

template <class Handler>
void TFrmRPreview::guarded(Handler handler) {
    reports::runShowingFailure(windowTitle(), handler);
}

void TFrmRPreview::FormCreate() {
    RPreview().bImprimeInvisible = true;
    setWindowState(Qt::WindowMaximized);
    resize(1000, 720);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createToolBar();
    layout->addWidget(ToolBar1);

    ZoomCB->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                      QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"), kZoomPageWidth,
                      kZoomWholePage});
    ZoomCB->setEditText(QStringLiteral("100%"));

    frxPreview1 = new reports::ReportPreviewControl(this);
    frxPreview1->setObjectName(QStringLiteral("frxPreview1"));
    layout->addWidget(frxPreview1, 1);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(34);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    ProgressBar1 = new QProgressBar(bottom);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    bottomLayout->addWidget(ProgressBar1);
    layout->addWidget(bottom);
    bottom->hide();  // shown only while a work drives the bar

    RightMenu = new QMenu(this);
    RightMenu->setObjectName(QStringLiteral("RightMenu"));

    frxPreview1->setReport(&placeholder_);
    connect(frxPreview1, &reports::ReportPreviewControl::doubleClicked, this, [this] {
        if (FFullScreen) {
            FullScreenBtnClick();
        }
    });
    connect(frxPreview1, &reports::ReportPreviewControl::pageChanged, this, &TFrmRPreview::showPageNumber);
    connect(frxPreview1, &reports::ReportPreviewControl::zoomChanged, this,
            [this](double factor) { ZoomCB->setEditText(zoomText(factor)); });
    frxPreview1->setFocus();
}

void TFrmRPreview::createToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(32, 32));

    PrintB = button(ToolBar1, "PrintB", QStringLiteral("Imprimir"), reports::PreviewIcon::Print);
    openB = button(ToolBar1, "openB", QStringLiteral("Abrir Reporte "), reports::PreviewIcon::Open);
    saveB = button(ToolBar1, "saveB", QStringLiteral("Grabar Reporte"), reports::PreviewIcon::Save);
    ExportPopup = new QMenu(this);
    ExportPopup->setObjectName(QStringLiteral("ExportPopup"));
    saveB->setMenu(ExportPopup);
    if (auto* saveButton = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(saveB))) {
        saveButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    sepSave_ = separator(ToolBar1, "SepSave");
    PdfB = button(ToolBar1, "PdfB", QStringLiteral("Exportar a PDF"), reports::PreviewIcon::Pdf);
    Btn_Excel = button(ToolBar1, "Btn_Excel", QStringLiteral("Exportar Data del reporte"),
                       reports::PreviewIcon::DataExport);
    EmailB =
        button(ToolBar1, "EmailB", QStringLiteral("Enviar Reporte por Correo"), reports::PreviewIcon::Mail);
    sepExport_ = separator(ToolBar1, "SepExport");
    findB = button(ToolBar1, "findB", QStringLiteral("buscar Texto"), reports::PreviewIcon::Find);
    ZoomMinusB =
        button(ToolBar1, "ZoomMinusB", QStringLiteral("Disminuir Pantalla"), reports::PreviewIcon::ZoomOut);
    ZoomCB = new QComboBox(ToolBar1);
    ZoomCB->setObjectName(QStringLiteral("ZoomCB"));
    ZoomCB->setEditable(true);
    ZoomCB->setInsertPolicy(QComboBox::NoInsert);
    ZoomCB->setMinimumContentsLength(12);
    zoomCBAction_ = ToolBar1->addWidget(ZoomCB);
    ZoomPlusB =
        button(ToolBar1, "ZoomPlusB", QStringLiteral("Aumentar Pantalla"), reports::PreviewIcon::ZoomIn);
    FullScreenBtn =
        button(ToolBar1, "FullScreenBtn", QStringLiteral("Full Screen"), reports::PreviewIcon::FullScreen);
    OutLineB = button(ToolBar1, "OutLineB", QString(), reports::PreviewIcon::Outline);
    OutLineB->setCheckable(true);
    sepPageSetup_ = separator(ToolBar1, "SepPageSetup");
    PageSettingsB =
        button(ToolBar1, "PageSettingsB", QStringLiteral("Setear Pagina"), reports::PreviewIcon::PageSetup);
    sepNavigator_ = separator(ToolBar1, "SepNavigator");
    FirstB = button(ToolBar1, "FirstB", QStringLiteral("Primera Pagina"), reports::PreviewIcon::First);
    PriorB = button(ToolBar1, "PriorB", QStringLiteral("Pagina Anterior"), reports::PreviewIcon::Prior);
    PageE = new QLineEdit(QStringLiteral("1"), ToolBar1);
    PageE->setObjectName(QStringLiteral("PageE"));
    PageE->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), PageE));
    PageE->setMaximumWidth(60);
    pageEAction_ = ToolBar1->addWidget(PageE);
    OfNL = new QLabel(QStringLiteral("De "), ToolBar1);
    OfNL->setObjectName(QStringLiteral("OfNL"));
    OfNL->setContentsMargins(4, 0, 4, 0);
    ofNLAction_ = ToolBar1->addWidget(OfNL);
    nextB = button(ToolBar1, "nextB", QStringLiteral("Pagina Siguiente"), reports::PreviewIcon::Next);
    LastB = button(ToolBar1, "LastB", QStringLiteral("Ultima Pagina"), reports::PreviewIcon::Last);
    CancelB = button(ToolBar1, "CancelB", QStringLiteral("Salir"), reports::PreviewIcon::Close);

    connect(PrintB, &QAction::triggered, this, [this] {
        guarded([this] { frxPreview1->print(); });
        setEnabled(true);
    });
    connect(openB, &QAction::triggered, this, [this] {
        guarded([this] {
            if (frxPreview1->loadFromFile()) {
                const QString name = frxPreview1->report()->name;
                setWindowTitle(name.isEmpty() ? defaultCaption() : name);
            }
        });
    });
    connect(saveB, &QAction::triggered, this, [this] { guarded([this] { frxPreview1->saveToFile(); }); });
    connect(PdfB, &QAction::triggered, this, [this] {
        if (FPDFExport != nullptr) {
            guarded([this] { frxPreview1->exportTo(*FPDFExport); });
        }
    });
    connect(Btn_Excel, &QAction::triggered, this, [this] { guarded([this] { Btn_ExcelClick(); }); });
    connect(EmailB, &QAction::triggered, this, [this] {
        if (FEmailExport != nullptr) {
            guarded([this] { frxPreview1->exportTo(*FEmailExport); });
        }
    });
    connect(findB, &QAction::triggered, this, [this] {
        keepPageOnActivation_ = true;
        frxPreview1->find();
    });
    connect(ZoomMinusB, &QAction::triggered, this, &TFrmRPreview::ZoomMinusBClick);
    connect(ZoomPlusB, &QAction::triggered, this, &TFrmRPreview::ZoomPlusBClick);
    connect(ZoomCB, &QComboBox::activated, this, [this] { guarded([this] { ZoomCBClick(); }); });
    connect(FullScreenBtn, &QAction::triggered, this, &TFrmRPreview::FullScreenBtnClick);
    connect(OutLineB, &QAction::triggered, this, &TFrmRPreview::OutLineBClick);
    connect(PageSettingsB, &QAction::triggered, this,
            [this] { guarded([this] { frxPreview1->pageSetup(); }); });
    connect(FirstB, &QAction::triggered, this, &TFrmRPreview::FirstBClick);
    connect(PriorB, &QAction::triggered, this, &TFrmRPreview::PriorBClick);
    connect(nextB, &QAction::triggered, this, &TFrmRPreview::NextBClick);
    connect(LastB, &QAction::triggered, this, &TFrmRPreview::LastBClick);
    connect(CancelB, &QAction::triggered, this, &QDialog::close);

    ZoomCB->lineEdit()->installEventFilter(this);
    PageE->installEventFilter(this);
}

void TFrmRPreview::setReport(reports::Report* report) {
    frxPreview1->setReport(report != nullptr ? report : &placeholder_);
}

reports::Report* TFrmRPreview::report() const {
    return frxPreview1->report();
}

int TFrmRPreview::ShowReport(reports::Report& report) {
    setReport(&report);
    return session::execModal(*this);
}

// ---- Activation --------------------------------------------------------------------------------------

void TFrmRPreview::FormActivate() {
    reports::Report& rep = *report();
    const reports::PreviewOptions& options = rep.previewOptions;

    frxPreview1->setOutlineWidth(options.outlineWidth);
    frxPreview1->setOutlineVisible(options.outlineVisible);
    frxPreview1->setThumbnailsVisible(options.thumbnailsVisible);
    // A fitting mode decides the zoom itself; the factor applies to the plain mode.
    if (options.zoomMode == reports::ZoomMode::Default) {
        frxPreview1->setZoom(options.zoom);
    } else {
        frxPreview1->setZoomMode(options.zoomMode);
    }
    if (!keepPageOnActivation_) {
        frxPreview1->first();
    }
    keepPageOnActivation_ = false;
    showPageNumber(frxPreview1->pageNo());
    OfNL->setText(QStringLiteral("De ") + QString::number(frxPreview1->pageCount()));

    FFullScreen = false;
    FPDFExport = nullptr;
    FEmailExport = nullptr;

    showButtons();
    rebuildExportPopup();
    if (!rep.name.isEmpty()) {
        setWindowTitle(rep.name);
    }
    rebuildRightMenu();
    recordView();
}

void TFrmRPreview::showButtons() {
    const reports::PreviewButtons b = report()->previewOptions.buttons;
    bool pdfRegistered = false;
    bool mailRegistered = false;
    for (const reports::ExportFilter& filter : reports::exportFilters()) {
        pdfRegistered = pdfRegistered || filter.className == reports::kPdfExportClass;
        mailRegistered = mailRegistered || filter.className == reports::kMailExportClass;
    }
    const bool zoom = b.testFlag(PreviewButton::Zoom);
    const bool navigator = b.testFlag(PreviewButton::Navigator);
    const bool quick = b.testFlag(PreviewButton::QuickExport);

    PrintB->setVisible(b.testFlag(PreviewButton::Print));
    openB->setVisible(b.testFlag(PreviewButton::Load));
    saveB->setVisible(b.testFlag(PreviewButton::Save) || b.testFlag(PreviewButton::Export));
    sepSave_->setVisible(zoom);
    PdfB->setVisible(pdfRegistered && quick);
    Btn_Excel->setVisible(QList<int>{1, 2, 3, 11, 22, 33}.contains(Table_Qry));
    EmailB->setVisible(mailRegistered && quick && !b.testFlag(PreviewButton::NoEmail));
    findB->setVisible(b.testFlag(PreviewButton::Find));
    ZoomMinusB->setVisible(zoom);
    zoomCBAction_->setVisible(zoom);
    ZoomPlusB->setVisible(zoom);
    FullScreenBtn->setVisible(zoom && !b.testFlag(PreviewButton::NoFullScreen));
    OutLineB->setVisible(b.testFlag(PreviewButton::Outline));
    OutLineB->setChecked(frxPreview1->outlineVisible());
    PageSettingsB->setVisible(b.testFlag(PreviewButton::PageSetup));
    sepPageSetup_->setVisible(PageSettingsB->isVisible());
    sepNavigator_->setVisible(navigator);
    for (QAction* action : {FirstB, PriorB, pageEAction_, ofNLAction_, nextB, LastB}) {
        action->setVisible(navigator);
    }
    CancelB->setVisible(!b.testFlag(PreviewButton::NoClose));
}

void TFrmRPreview::rebuildExportPopup() {
    const reports::PreviewButtons b = report()->previewOptions.buttons;
    const bool save = b.testFlag(PreviewButton::Save);
    const bool exports = b.testFlag(PreviewButton::Export);
    ExportPopup->clear();
    if (save) {
        ExportPopup->addAction(QStringLiteral("Grabar Reporte"), this,
                               [this] { guarded([this] { frxPreview1->saveToFile(); }); });
        if (exports) {
            ExportPopup->addSeparator();
        }
    }
    for (const reports::ExportFilter& filter : reports::exportFilters()) {
        if (filter.className == reports::kDotMatrixExportClass) {
            continue;
        }
        if (exports && filter.className != reports::kMailExportClass) {
            const reports::ExportFilter* chosen = &filter;
            ExportPopup->addAction(filter.description + QStringLiteral("..."), this, [this, chosen] {
                guarded([this, chosen] { frxPreview1->exportTo(*chosen); });
                setEnabled(true);
            });
        }
        if (filter.className == reports::kPdfExportClass) {
            FPDFExport = &filter;
        }
        if (filter.className == reports::kMailExportClass && !b.testFlag(PreviewButton::NoEmail)) {
            FEmailExport = &filter;
        }
    }
}

void TFrmRPreview::rebuildRightMenu() {
    RightMenu->clear();
    int separators = 0;
    for (QAction* action : ToolBar1->actions()) {
        if (action->isSeparator()) {
            if (++separators == 1) {
                RightMenu->addSeparator();
                continue;
            }
            break;
        }
        if (action->isVisible() && !action->property("hint").toString().isEmpty()) {
            RightMenu->addAction(action);
        }
    }
}

int TFrmRPreview::sourceRecordCount() const {
    switch (Table_Qry) {
        case 2:
            return Qry_excel.rows.recordCount();
        case 3:
            return Table_ExcelFis.rows.recordCount();
        default:
            return Table_Excel.recordCount();
    }
}

void TFrmRPreview::recordView() {
    TRPreview& module = RPreview();
    const QString name = report()->name;
    const QString event =
        DM_Comun().ValidaCaracteresCirculares(DM_Comun().ValidaCaracteresArchivo(name)).left(100);
    // The audit routine writes only the first download of a run; a preview logs every report that
    // differs from the one a preview logged last.
    const bool logs = !(module.bInsertado && module.event_ant == event);
    // Another session's write lock makes the audit fail: tried again at every activation, it would
    // cover the report with the same error, the error's own box activating the window again. One
    // attempt per window and report; a busy database leaves the view unlogged without a word over
    // the report, and soon: the report opens without waiting out the other session (a run that
    // just failed on that lock would make the user wait for it twice before seeing its errors).
    if (logs && viewAuditFailed_ == event) {
        return;
    }
    const bool wasInserted = module.bInsertado;
    if (logs) {
        module.bInsertado = false;
    }
    try {
        const core::BriefLockWait brief(dmBaseDatos().Conexion_BaseDatos);
        module.auditDownload(name, sourceRecordCount(), true);
    } catch (const core::DbError& error) {
        module.bInsertado = wasInserted;
        viewAuditFailed_ = event;
        if (error.driverText() == core::failureSentence(core::DbKind::Sqlite, QStringLiteral("5"))) {
            return;
        }
        throw;
    } catch (...) {
        module.bInsertado = wasInserted;
        throw;
    }
    if (logs) {
        module.event_ant = event;
    }
}

// ---- Data export -------------------------------------------------------------------------------------

void TFrmRPreview::Btn_ExcelClick() {
    // The export lets the preview's events through: the preview stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::Report& rep = *report();
    if (rep.name.isEmpty()) {
        rep.name = QStringLiteral("LIBRO 1");
    }
    if (bPrueba) {
        return;
    }
    bPrueba = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{bPrueba};

    // Dates are always written dd/mm/yyyy here, so the session's date format needs no change.
    const QString title = rep.name;
    const QString fileName = reports::TimedHtmlFileName(title);
    if (fileName.isEmpty()) {
        return;
    }
    reports::ExcelExportSettings settings = reports::ExcelExportSettings::read();
    if (!reports::AskAboutLargeResult(sourceRecordCount(), settings)) {
        return;
    }

    switch (Table_Qry) {
        case 22:
            ExportToExcel(Qry_excel, title);
            return;
        case 33:
            ExportToExcel(Table_ExcelFis, title);
            return;
        case 11:
            ExportToExcel(Table_Excel, title);
            return;
        default:
            break;
    }

    TRPreview& module = RPreview();
    if (settings.GeneraExcel) {
        if (Table_Qry == 2) {
            if (reports::UsesWorkbook(Qry_excel.rows.recordCount())) {
                module.Genera_excel_dll(Qry_excel, title, false);
                return;
            }
            module.QueryToTxt_2(fileName, settings.Separador, Qry_excel, true, title);
        } else if (Table_Qry == 3) {
            if (reports::UsesWorkbook(Table_ExcelFis.rows.recordCount())) {
                module.Genera_excel_dll(Table_ExcelFis, title, false);
                return;
            }
            module.TableToTxt_3(fileName, settings.Separador, Table_ExcelFis, true, title);
        } else {
            if (reports::UsesWorkbook(Table_Excel.recordCount())) {
                module.Genera_excel_dll(Table_Excel, title, false, Table_ExcelDisplay);
                return;
            }
            module.TableToTxt_2(fileName, settings.Separador, Table_Excel, true, title, Table_ExcelDisplay);
        }
        reports::OpenGeneratedFile(fileName);
        return;
    }

    QString textFile = core::ui().saveFileName(SaveDialog2.title, QString(), SaveDialog2.filter);
    if (textFile.isEmpty()) {
        return;
    }
    if (QFileInfo(textFile).suffix().isEmpty()) {
        textFile += QLatin1Char('.') + SaveDialog2.defaultExtension;
    }
    if (Table_Qry == 2) {
        module.QueryToTxt(textFile, settings.Separador, Qry_excel);
    } else if (Table_Qry == 3) {
        module.TableToTxt(textFile, settings.Separador, Table_ExcelFis);
    } else {
        module.TableToTxt_4(textFile, settings.Separador, Table_Excel);
    }
}

namespace {

// The spreadsheet copy with the window's progress bar, opened with the desktop's program.
void ExportCopy(QProgressBar* bar, reports::ExportRows& rows, int recordCount, const reports::FieldDisplay& display,
                const QString& sTituloExcel, reports::EarlyDates earlyDates) {
    const ProgressShown progress(bar);
    bar->setRange(0, recordCount);
    bar->setValue(std::min(1, recordCount));
    const auto paint = core::pacedRecords([bar](int done, int) {
        bar->setValue(done);
        bar->repaint();
    });
    int done = bar->value();
    const QString file = reports::WriteSpreadsheetCopy(rows, display, sTituloExcel, earlyDates,
                                                       [&] { paint(std::min(++done, recordCount), recordCount); });
    reports::OpenGeneratedFile(file);
}

}  // namespace

void TFrmRPreview::ExportToExcel(reports::ExportQuery& Table_Genera, const QString& sTituloExcel) {
    ExportCopy(ProgressBar1, Table_Genera.rows, Table_Genera.rows.recordCount(), Table_Genera.display, sTituloExcel,
               reports::EarlyDates::Empty);
}

void TFrmRPreview::ExportToExcel(reports::ExportTable& Table_Genera, const QString& sTituloExcel) {
    ExportCopy(ProgressBar1, Table_Genera.rows, Table_Genera.rows.recordCount(), Table_Genera.display, sTituloExcel,
               reports::EarlyDates::Empty);
}

void TFrmRPreview::ExportToExcel(core::MemTable& Table_Genera, const QString& sTituloExcel) {
    reports::MemTableRows rows(Table_Genera);
    ExportCopy(ProgressBar1, rows, Table_Genera.recordCount(), Table_ExcelDisplay, sTituloExcel,
               reports::EarlyDates::AsText);
}

// ---- Zoom, pages, full screen ------------------------------------------------------------------------

void TFrmRPreview::ZoomMinusBClick() {
    frxPreview1->setZoom(frxPreview1->zoom() - kZoomStep);
    ZoomCB->setEditText(zoomText(frxPreview1->zoom()));
}

void TFrmRPreview::ZoomPlusBClick() {
    frxPreview1->setZoom(frxPreview1->zoom() + kZoomStep);
    ZoomCB->setEditText(zoomText(frxPreview1->zoom()));
}

void TFrmRPreview::ZoomCBClick() {
    const QString text = ZoomCB->currentText();
    if (text == ZoomCB->itemText(kPageWidthEntry)) {
        frxPreview1->setZoomMode(reports::ZoomMode::PageWidth);
    } else if (text == ZoomCB->itemText(kWholePageEntry)) {
        frxPreview1->setZoomMode(reports::ZoomMode::WholePage);
    } else {
        QString number = text;
        const qsizetype percent = number.indexOf(QLatin1Char('%'));
        if (percent >= 0) {
            number[percent] = QLatin1Char(' ');
        }
        number.remove(QLatin1Char(' '));
        if (!number.isEmpty()) {
            frxPreview1->setZoom(toFloat(number) / 100);
        }
    }
    QCoreApplication::postEvent(this, new QEvent(kZoomShownEvent));
}

void TFrmRPreview::customEvent(QEvent* event) {
    if (event->type() == kZoomShownEvent) {
        ZoomCB->setEditText(zoomText(frxPreview1->zoom()));
        return;
    }
    QDialog::customEvent(event);
}

void TFrmRPreview::showPageNumber(int pageNo) {
    PageE->setText(QString::number(pageNo));
}

void TFrmRPreview::PageEEnter() {
    OfNL->setText(QStringLiteral("De ") + QString::number(frxPreview1->pageCount()));
    frxPreview1->setPageNo(toInteger(PageE->text()));
    showPageNumber(frxPreview1->pageNo());
    frxPreview1->setFocus();
}

void TFrmRPreview::FirstBClick() {
    frxPreview1->first();
    showPageNumber(frxPreview1->pageNo());
}

void TFrmRPreview::PriorBClick() {
    frxPreview1->prior();
    showPageNumber(frxPreview1->pageNo());
}

void TFrmRPreview::NextBClick() {
    frxPreview1->next();
    showPageNumber(frxPreview1->pageNo());
}

void TFrmRPreview::LastBClick() {
    frxPreview1->last();
    showPageNumber(frxPreview1->pageCount());
}

void TFrmRPreview::FullScreenBtnClick() {
    if (!FFullScreen) {
        ToolBar1->hide();
        FOldBS = windowFlags();
        FOldState = windowState();
        setWindowState(FOldState | Qt::WindowFullScreen);
        FFullScreen = true;
    } else {
        // Full screen only changed the window state; the border style comes back with it.
        setWindowState(FOldState);
        ToolBar1->show();
        FFullScreen = false;
    }
}

void TFrmRPreview::OutLineBClick() {
    frxPreview1->setOutlineVisible(!frxPreview1->outlineVisible());
    OutLineB->setChecked(frxPreview1->outlineVisible());
}

// ---- Events ------------------------------------------------------------------------------------------

void TFrmRPreview::showEvent(QShowEvent* event) {
    if (!shownByRun_)
        shownByRun_.emplace(*this);
    QDialog::showEvent(event);
    guarded([this] { FormActivate(); });
}

void TFrmRPreview::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    shownByRun_.reset();
}

void TFrmRPreview::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        guarded([this] { FormActivate(); });
    }
}

void TFrmRPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            close();  // as "Salir"
            return;
        case Qt::Key_F11:
            FullScreenBtnClick();
            return;
        case Qt::Key_F1:
            core::ui().information(
                defaultCaption(),
                QStringLiteral(
                    "Re Pág / Av Pág: página anterior y siguiente\nF11: pantalla completa\nEsc: salir"));
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool TFrmRPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ZoomCB->lineEdit()) {
                guarded([this] { ZoomCBClick(); });
                return true;
            }
            if (watched == PageE) {
                guarded([this] { PageEEnter(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmRPreview::contextMenuEvent(QContextMenuEvent* event) {
    if (!RightMenu->isEmpty()) {
        RightMenu->exec(event->globalPos());
    }
}

void TFrmRPreview::done(int result) {
    reports::Report* rep = report();
    if (rep != nullptr && rep->onClosePreview) {
        rep->onClosePreview();
    }
    QDialog::done(result);
}
