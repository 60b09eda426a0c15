// The preview window: buttons and menus from the report's options, zoom and page fields, the view
// audit and the data export.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/db/Database.h"
#include "core/db/LockWait.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/preview/PreviewIcons.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

namespace {

using reports::PreviewButton;
using reports::Report;

core::MemTable positions(int count) {
    core::MemTable table;
    table.addField(QStringLiteral("Nemotecnico"), core::FieldType::String);
    table.addField(QStringLiteral("Nominal"), core::FieldType::Float);
    for (int i = 0; i < count; ++i) {
        table.append();
        table.setValue(QStringLiteral("Nemotecnico"), QStringLiteral("BCU%1").arg(i));
        table.setValue(QStringLiteral("Nominal"), 100.0 * (i + 1));
        table.post();
    }
    return table;
}

Report positionsReport(const QString& name, int rows) {
    Report report(name);
    report.title = name;
    report.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("Nemotécnico"), 20);
    report.addColumn(QStringLiteral("Nominal"), QStringLiteral("Nominal"), 10, reports::ColumnFormat::Number,
                     2);
    report.setRows(positions(rows));
    return report;
}

QStringList captions(const QMenu* menu) {
    QStringList list;
    for (const QAction* action : menu->actions()) {
        list.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return list;
}

// The demo session of the user of CORDILLERA, with a scratch folder as the temporary folder and
// the settings file, and a file opener that only records.
class PreviewWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CORDILLERA");
        DM_Variables_Menu().fItem_Dir_Usuario = 1;
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(QStringLiteral("xjv.ini"));
        DM_Global_Var().bExiste_Dll = false;
    }

    void writeSettings(const QByteArray& text) {
        QFile file(dir.filePath(QStringLiteral("xjv.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList loggedEvents() {
        QStringList events;
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT Evento FROM YQ_SYS_LOG ORDER BY rowid"));
        while (q.next()) {
            events.append(q.asString(0));
        }
        return events;
    }

    QStringList scratchFiles(const QString& pattern) const {
        return QDir(dir.path()).entryList({pattern}, QDir::Files);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    reports::ScopedFileOpener opener;
};

TEST_F(PreviewWindow, ActivationShowsTheFirstPageTheButtonsAndTheMenusOfTheReport) {
    Report report = positionsReport(QStringLiteral("Cartera Vida"), 150);
    TFrmRPreview window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vista Previa de:"));
    EXPECT_TRUE(RPreview().bImprimeInvisible);
    window.setReport(&report);
    window.frxPreview1->setPageNo(2);
    window.FormActivate();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Cartera Vida"));
    EXPECT_EQ(window.frxPreview1->pageNo(), 1);
    EXPECT_EQ(window.PageE->text(), QStringLiteral("1"));
    EXPECT_EQ(window.OfNL->text(), QStringLiteral("De 3"));
    EXPECT_FALSE(window.Btn_Excel->isVisible());  // Table_Qry left at 0
    EXPECT_TRUE(window.PdfB->isVisible());
    EXPECT_FALSE(window.EmailB->isVisible());  // no e-mail filter is registered
    EXPECT_NE(window.FPDFExport, nullptr);
    EXPECT_EQ(captions(window.ExportPopup),
              (QStringList{QStringLiteral("Grabar Reporte"), QStringLiteral("-"),
                           QStringLiteral("Archivo PDF...")}));
    // The right-click menu: the print, open and save group, a line, the export group.
    EXPECT_EQ(captions(window.RightMenu),
              (QStringList{QStringLiteral("Imprimir"), QStringLiteral("Abrir Reporte "),
                           QStringLiteral("Grabar Reporte"), QStringLiteral("-"),
                           QStringLiteral("Exportar a PDF")}));

    window.Table_Qry = 22;
    window.FormActivate();
    EXPECT_TRUE(window.Btn_Excel->isVisible());
    EXPECT_EQ(captions(window.RightMenu).last(), QStringLiteral("Exportar Data del reporte"));
}

TEST_F(PreviewWindow, TheReportsButtonSetShowsAndHidesTheButtons) {
    Report report = positionsReport(QStringLiteral("Cartera"), 3);
    TFrmRPreview window;
    window.setReport(&report);

    struct Case {
        const char* what;
        std::function<void(reports::PreviewOptions&, int&)> set;
        QStringList shown;
        QStringList hidden;
    };
    const std::vector<Case> cases = {
        {"data export for 1, 2, 3, 11, 22, 33", [](auto&, int& q) { q = 33; }, {"Btn_Excel"}, {}},
        {"no data export for 4", [](auto&, int& q) { q = 4; }, {}, {"Btn_Excel"}},
        {"no zoom",
         [](auto& o, int&) { o.buttons &= ~reports::PreviewButtons(PreviewButton::Zoom); },
         {},
         {"ZoomMinusB", "ZoomPlusB", "FullScreenBtn", "SepSave"}},
        {"no full screen",
         [](auto& o, int&) { o.buttons |= PreviewButton::NoFullScreen; },
         {"ZoomPlusB"},
         {"FullScreenBtn"}},
        {"no navigator",
         [](auto& o, int&) { o.buttons &= ~reports::PreviewButtons(PreviewButton::Navigator); },
         {},
         {"FirstB", "PriorB", "nextB", "LastB", "SepNavigator"}},
        {"no page setup",
         [](auto& o, int&) { o.buttons &= ~reports::PreviewButtons(PreviewButton::PageSetup); },
         {},
         {"PageSettingsB", "SepPageSetup"}},
        {"no quick export",
         [](auto& o, int&) { o.buttons &= ~reports::PreviewButtons(PreviewButton::QuickExport); },
         {},
         {"PdfB"}},
        {"export without save",
         [](auto& o, int&) { o.buttons &= ~reports::PreviewButtons(PreviewButton::Save); },
         {"saveB"},
         {}},
    };
    for (const Case& c : cases) {
        report.previewOptions = reports::PreviewOptions{};
        window.Table_Qry = 0;
        c.set(report.previewOptions, window.Table_Qry);
        window.FormActivate();
        auto action = [&window](const QString& name) { return window.ToolBar1->findChild<QAction*>(name); };
        for (const QString& name : c.shown) {
            ASSERT_NE(action(name), nullptr) << name.toStdString();
            EXPECT_TRUE(action(name)->isVisible()) << c.what << ": " << name.toStdString();
        }
        for (const QString& name : c.hidden) {
            ASSERT_NE(action(name), nullptr) << name.toStdString();
            EXPECT_FALSE(action(name)->isVisible()) << c.what << ": " << name.toStdString();
        }
    }
    // No print and no close: the print entry leaves the right-click menu, Salir leaves the bar.
    report.previewOptions.buttons =
        (reports::PreviewOptions{}.buttons & ~reports::PreviewButtons(PreviewButton::Print)) |
        PreviewButton::NoClose;
    window.FormActivate();
    EXPECT_FALSE(window.PrintB->isVisible());
    EXPECT_FALSE(window.CancelB->isVisible());
    EXPECT_FALSE(captions(window.RightMenu).contains(QStringLiteral("Imprimir")));
}

TEST_F(PreviewWindow, EachActivationLogsTheReportUnlessAPreviewLoggedItLast) {
    Report a = positionsReport(QStringLiteral("Reporte A"), 5);
    Report b = positionsReport(QStringLiteral("Reporte B"), 5);
    TFrmRPreview window;
    window.Table_Excel = positions(5);
    window.setReport(&a);
    window.FormActivate();
    window.FormActivate();
    EXPECT_EQ(loggedEvents(), QStringList{QStringLiteral("Reporte_A")});
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Valor FROM YQ_SYS_LOG_DET")).toString(),
              QStringLiteral("Registros Descargados: 5"));

    window.setReport(&b);
    window.FormActivate();
    // An export of the Excel buttons in between writes nothing (the run's audit is written) and
    // does not change which report a preview logged last.
    RPreview().auditDownload(QStringLiteral("Otra descarga"), 1, true);
    window.setReport(&a);
    window.FormActivate();
    window.FormActivate();
    EXPECT_EQ(loggedEvents(), (QStringList{QStringLiteral("Reporte_A"), QStringLiteral("Reporte_B"),
                                           QStringLiteral("Reporte_A")}));
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(PreviewWindow, TheFirstViewIsLoggedEvenAfterAnExportWroteTheRunsAudit) {
    RPreview().auditDownload(QStringLiteral("Descarga"), 1, true);
    Report a = positionsReport(QStringLiteral("Reporte A"), 1);
    TFrmRPreview window;
    window.setReport(&a);
    window.FormActivate();
    EXPECT_EQ(loggedEvents(), (QStringList{QStringLiteral("Descarga"), QStringLiteral("Reporte_A")}));
}

// A view audit the database refuses is told once: the error box itself activates the window again.
TEST_F(PreviewWindow, AFailedViewAuditIsToldOnceByTheWindow) {
    env.exec("DROP TABLE YQ_SYS_LOG_DET;");
    Report a = positionsReport(QStringLiteral("Reporte A"), 1);
    TFrmRPreview window;
    window.setReport(&a);
    EXPECT_THROW(window.FormActivate(), core::DbError);
    EXPECT_NO_THROW(window.FormActivate());
    EXPECT_NO_THROW(window.FormActivate());
    EXPECT_TRUE(loggedEvents().isEmpty());
    EXPECT_FALSE(env.db().InTransaction());
}

// Two sessions on one database file: while the other holds its write lock, the window shows the
// report with nothing over it and without waiting out the lock, on either connection, however
// often it is activated; the audit is not written, and a later window of the report logs it.
TEST(PreviewWindowOfASharedDatabase, AnotherSessionsLockLeavesTheViewUnloggedWithoutAWord) {
    test::TestEnv env;
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, QStringLiteral("compartida.sqlite"), 200);
    params.createIfMissing = true;
    env.db().open(params);
    core::runSqlDirectory(env.db(), test::sourcePath(QStringLiteral("schema")));
    core::runSqlScript(env.db(), test::sourcePath(QStringLiteral("demo/070_commands.sql")));
    env.db().execute(QStringLiteral("CREATE TABLE T_OTRA (X INTEGER)"));
    const auto logged = [&env] {
        return env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_LOG")).toInt();
    };

    core::Database other(QStringLiteral("otra_sesion"));
    params.createIfMissing = false;
    other.open(params);
    other.StartTransaction();
    other.execute(QStringLiteral("INSERT INTO T_OTRA VALUES (1)"));
    Report a = positionsReport(QStringLiteral("Errores B2"), 2);
    TFrmRPreview window;
    window.setReport(&a);
    env.ui().clear();
    const core::detail::LockWaitClock* clock = env.db().lockWait();
    ASSERT_NE(clock, nullptr);
    const int waitsBefore = clock->fullWaits();
    for (int activation = 0; activation < 3; ++activation)
        EXPECT_NO_THROW(window.FormActivate());
    EXPECT_EQ(clock->fullWaits(), waitsBefore);
    EXPECT_TRUE(env.ui().messages().empty());
    EXPECT_FALSE(env.db().InTransaction());
    other.Rollback();
    window.FormActivate();
    EXPECT_EQ(logged(), 0);

    TFrmRPreview next;
    next.setReport(&a);
    next.FormActivate();
    EXPECT_EQ(logged(), 1);
}

TEST_F(PreviewWindow, ZoomButtonsAndTheZoomBoxSetTheFactor) {
    Report report = positionsReport(QStringLiteral("Zoom"), 3);
    TFrmRPreview window;
    window.setReport(&report);
    window.FormActivate();
    ASSERT_DOUBLE_EQ(window.frxPreview1->zoom(), 1.0);

    window.ZoomMinusBClick();
    EXPECT_DOUBLE_EQ(window.frxPreview1->zoom(), 0.75);
    EXPECT_EQ(window.ZoomCB->currentText(), QStringLiteral("75%"));
    window.ZoomPlusBClick();
    window.ZoomPlusBClick();
    EXPECT_EQ(window.ZoomCB->currentText(), QStringLiteral("125%"));

    window.ZoomCB->setEditText(QStringLiteral("150 %"));
    window.ZoomCBClick();
    EXPECT_DOUBLE_EQ(window.frxPreview1->zoom(), 1.5);
    window.ZoomCB->setEditText(QStringLiteral("   "));
    window.ZoomCBClick();
    EXPECT_DOUBLE_EQ(window.frxPreview1->zoom(), 1.5);
    // The window's message to itself writes the factor back.
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.ZoomCB->currentText(), QStringLiteral("150%"));

    window.ZoomCB->setEditText(window.ZoomCB->itemText(6));
    window.ZoomCBClick();
    EXPECT_EQ(window.frxPreview1->zoomMode(), reports::ZoomMode::PageWidth);
    EXPECT_EQ(window.ZoomCB->count(), 8);
    EXPECT_EQ(window.ZoomCB->itemText(0), QStringLiteral("25%"));
}

TEST_F(PreviewWindow, ThePageFieldAndTheNavigationButtons) {
    Report report = positionsReport(QStringLiteral("Paginas"), 150);
    TFrmRPreview window;
    window.setReport(&report);
    window.FormActivate();

    window.PageE->setText(QStringLiteral("2"));
    window.PageEEnter();
    EXPECT_EQ(window.frxPreview1->pageNo(), 2);
    window.PageE->setText(QString());
    EXPECT_THROW(window.PageEEnter(), std::invalid_argument);
    EXPECT_EQ(window.frxPreview1->pageNo(), 2);

    window.LastBClick();
    EXPECT_EQ(window.frxPreview1->pageNo(), 3);
    EXPECT_EQ(window.PageE->text(), QStringLiteral("3"));
    window.PriorBClick();
    EXPECT_EQ(window.PageE->text(), QStringLiteral("2"));
    window.FirstBClick();
    window.PriorBClick();  // stays on the first page
    EXPECT_EQ(window.PageE->text(), QStringLiteral("1"));
}

TEST_F(PreviewWindow, FullScreenHidesTheToolbarAndClosingRaisesTheReportsEvent) {
    Report report = positionsReport(QStringLiteral("Pantalla"), 3);
    int closed = 0;
    report.onClosePreview = [&closed] { ++closed; };
    TFrmRPreview window;
    window.setReport(&report);
    window.FullScreenBtnClick();
    EXPECT_TRUE(window.FFullScreen);
    EXPECT_TRUE(window.ToolBar1->isHidden());
    window.FullScreenBtnClick();
    EXPECT_FALSE(window.FFullScreen);
    EXPECT_FALSE(window.ToolBar1->isHidden());

    window.show();
    window.close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(window.frxPreview1->report(), &report);  // hidden, not destroyed
}

TEST_F(PreviewWindow, AnUnnamedReportsDataGoesToAnHtmlSheetAsLibro1AndIsAuditedSo) {
    Report report = positionsReport(QString(), 3);
    TFrmRPreview window;
    window.Table_Qry = 1;
    window.Table_Excel = positions(3);
    window.setReport(&report);
    window.Btn_ExcelClick();

    EXPECT_EQ(report.name, QStringLiteral("LIBRO 1"));
    const QStringList sheets = scratchFiles(QStringLiteral("LIBRO_1--*.Html"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(opener.opened(), QStringList{dir.filePath(sheets.first())});
    EXPECT_FALSE(window.bPrueba);
    // Back in the window, the activation logs the report under its new name.
    window.FormActivate();
    EXPECT_EQ(loggedEvents(), QStringList{QStringLiteral("LIBRO_1")});
}

TEST_F(PreviewWindow, TheQuestionCountsTheSourceThatTableQrySelects) {
    writeSettings("[Excel]\nMaxRows=2\nConsulta=1\n");
    Report report = positionsReport(QStringLiteral("Fuentes"), 3);
    TFrmRPreview window;
    window.setReport(&report);
    window.Table_Excel = positions(3);
    window.Qry_excel = reports::OpenExportQuery(QStringLiteral("SELECT 'PATRIM01' AS Cartera"));

    // 22 counts Table_Excel (3 > 2): the question comes; closing it ends the export.
    window.Table_Qry = 22;
    env.ui().answerChoice(-1);
    window.Btn_ExcelClick();
    EXPECT_EQ(env.ui().messages().size(), 1);
    EXPECT_TRUE(scratchFiles(QStringLiteral("*.Html")).isEmpty());

    // 2 counts Qry_excel (1): no question, the HTML sheet is written.
    env.ui().clear();
    window.Table_Qry = 2;
    window.Btn_ExcelClick();
    EXPECT_TRUE(env.ui().messages().isEmpty());
    EXPECT_EQ(scratchFiles(QStringLiteral("Fuentes--*.Html")).size(), 1);
}

TEST_F(PreviewWindow, WithTextChosenTheDataGoesToTheFileOfTheSaveDialog) {
    writeSettings("[Excel]\nConsulta=0\nGeneraExcel=0\nSeparador=|\n");
    Report report = positionsReport(QStringLiteral("Texto"), 2);
    TFrmRPreview window;
    window.setReport(&report);
    window.Table_Qry = 1;
    window.Table_Excel = positions(2);
    env.ui().answerFileName(dir.filePath(QStringLiteral("datos")));
    window.Btn_ExcelClick();

    QFile file(dir.filePath(QStringLiteral("datos.txt")));  // the dialog's default extension
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine(), QByteArray("Nemotecnico|Nominal|\r\n"));
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Generación archivo de texto"));
}

TEST_F(PreviewWindow, ASecondDataExportWhileOneRunsDoesNothing) {
    Report report = positionsReport(QString(), 1);
    TFrmRPreview window;
    window.setReport(&report);
    window.Table_Qry = 1;
    window.bPrueba = true;
    window.Btn_ExcelClick();
    EXPECT_EQ(report.name, QStringLiteral("LIBRO 1"));
    EXPECT_TRUE(scratchFiles(QStringLiteral("*.Html")).isEmpty());
    EXPECT_TRUE(window.bPrueba);
}

// Records that a widget was shown.
class ShowWatcher : public QObject {
  public:
    bool shown = false;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// A long copy paints its bar a few times a second, not once a record, and ends on the last record.
TEST_F(PreviewWindow, TheSpreadsheetCopysBarIsPaintedAtAUsersPace) {
    DM_Variables_Menu().sDirExcel = dir.path() + QLatin1Char('/');
    constexpr int kRecords = 3000;
    Report report = positionsReport(QStringLiteral("Cartera"), 3);
    TFrmRPreview window;
    window.Table_Excel = positions(kRecords);
    window.setReport(&report);
    window.show();
    QCoreApplication::processEvents();  // the window on screen, so that a repaint paints
    int last = -1;
    QObject::connect(window.ProgressBar1, &QProgressBar::valueChanged, [&last](int value) { last = value; });
    ShowWatcher watcher;
    window.ProgressBar1->installEventFilter(&watcher);

    window.ExportToExcel(window.Table_Excel, QStringLiteral("Cartera"));
    EXPECT_EQ(last, kRecords);
    EXPECT_GE(watcher.paints, 1);
    EXPECT_LT(watcher.paints, kRecords / 10);
    window.hide();
}

TEST_F(PreviewWindow, TheProgressBarStandsUnderThePageOnlyWhileAWorkRuns) {
    DM_Variables_Menu().sDirExcel = dir.path() + QLatin1Char('/');
    Report report = positionsReport(QStringLiteral("Cartera"), 3);
    TFrmRPreview window;
    window.Table_Excel = positions(3);
    window.setReport(&report);
    window.show();
    QWidget* panel = window.ProgressBar1->parentWidget();
    EXPECT_FALSE(panel->isVisible());
    ShowWatcher watcher;
    panel->installEventFilter(&watcher);

    window.ExportToExcel(window.Table_Excel, QStringLiteral("Cartera"));
    EXPECT_TRUE(watcher.shown);
    EXPECT_FALSE(panel->isVisible());
    window.hide();
}

TEST_F(PreviewWindow, ButtonsShowTheThemesIconsOrElseImagesOfTheSameMeaning) {
    using reports::PreviewIcon;
    // A small icon theme of our own, so the test does not depend on the desktop's.
    QTemporaryDir themes;
    const QString folder = themes.filePath(QStringLiteral("xjvprueba/32x32/actions"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.filePath(QStringLiteral("xjvprueba/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=xjvprueba\nDirectories=32x32/actions\n\n"
        "[32x32/actions]\nSize=32\nType=Fixed\n");
    index.close();
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    const PreviewIcon all[] = {PreviewIcon::Print,      PreviewIcon::Open,       PreviewIcon::Save,
                               PreviewIcon::Pdf,        PreviewIcon::DataExport, PreviewIcon::Mail,
                               PreviewIcon::Find,       PreviewIcon::ZoomOut,    PreviewIcon::ZoomIn,
                               PreviewIcon::FullScreen, PreviewIcon::Outline,    PreviewIcon::PageSetup,
                               PreviewIcon::First,      PreviewIcon::Prior,      PreviewIcon::Next,
                               PreviewIcon::Last,       PreviewIcon::Close};
    for (PreviewIcon icon : all) {
        ASSERT_TRUE(image.save(
            QDir(folder).filePath(reports::previewIconThemeNames(icon).first() + QStringLiteral(".png"))));
    }
    const QStringList previousPaths = QIcon::themeSearchPaths();
    const QString previousTheme = QIcon::themeName();
    struct Restore {
        QStringList paths;
        QString theme;
        ~Restore() {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(theme);
        }
    } restore{previousPaths, previousTheme};
    QIcon::setThemeSearchPaths({themes.path()});

    for (const char* theme : {"xjvprueba", "ninguno"}) {
        SCOPED_TRACE(theme);
        QIcon::setThemeName(QLatin1String(theme));
        const bool themed = QLatin1String(theme) == QLatin1String("xjvprueba");
        TFrmRPreview window;
        const struct {
            QAction* action;
            PreviewIcon icon;
            const char* hint;
        } buttons[] = {
            {window.PrintB, PreviewIcon::Print, "Imprimir"},
            {window.saveB, PreviewIcon::Save, "Grabar Reporte"},
            {window.PdfB, PreviewIcon::Pdf, "Exportar a PDF"},
            {window.findB, PreviewIcon::Find, "buscar Texto"},
            {window.ZoomMinusB, PreviewIcon::ZoomOut, "Disminuir Pantalla"},
            {window.ZoomPlusB, PreviewIcon::ZoomIn, "Aumentar Pantalla"},
            {window.PageSettingsB, PreviewIcon::PageSetup, "Setear Pagina"},
            {window.nextB, PreviewIcon::Next, "Pagina Siguiente"},
        };
        for (const auto& b : buttons) {
            EXPECT_EQ(b.action->toolTip(), QString::fromUtf8(b.hint));
            EXPECT_FALSE(b.action->icon().isNull()) << b.hint;
            EXPECT_EQ(b.action->icon().name(),
                      themed ? reports::previewIconThemeNames(b.icon).first() : QString())
                << b.hint;
        }
        if (!themed) {
            // The zoom buttons still differ from each other and from the paging arrows.
            const auto image = [](QAction* a) { return a->icon().pixmap(32, 32).toImage(); };
            EXPECT_NE(image(window.ZoomMinusB), image(window.ZoomPlusB));
            EXPECT_NE(image(window.ZoomPlusB), image(window.nextB));
        }
    }
}

}  // namespace

#include "WorkbookReader_test.h"

namespace {

TEST_F(PreviewWindow, SpreadsheetCopyHasTheAutomationLayoutAndOpensOnTheDesktop) {
    core::MemTable table;
    table.addField(QStringLiteral("Codigo"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Nominal"), core::FieldType::Float);
    table.addField(QStringLiteral("Fecha"), core::FieldType::Date);
    table.addField(QStringLiteral("Oculto"), core::FieldType::String, 5);
    table.append();
    table.setValue(QStringLiteral("Codigo"), QStringLiteral("0123"));
    table.setValue(QStringLiteral("Nominal"), 1234.5);
    table.setValue(QStringLiteral("Fecha"), core::FromQDate(QDate(2024, 3, 15)));
    table.setValue(QStringLiteral("Oculto"), QStringLiteral("x"));
    table.post();
    table.append();  // nulls
    table.post();
    TFrmRPreview window;
    window.Table_Excel = table;
    window.Table_ExcelDisplay.setLabel(QStringLiteral("Nominal"), QStringLiteral("Valor Nominal"));
    window.Table_ExcelDisplay.setVisible(QStringLiteral("Oculto"), false);
    window.ExportToExcel(window.Table_Excel, QStringLiteral("Cartera al 31/12"));

    ASSERT_EQ(opener.opened().size(), 1);
    const QString file = opener.opened().first();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());  // the temporary folder
    const exports_test::Sheet sheet = exports_test::ReadSheet(file);
    EXPECT_EQ(sheet.sheetName, QStringLiteral("Cartera al 31-12"));  // "/" is no sheet-name character
    // Rows 1 to 3 the company, 5 the title unchanged, 6 every label (the hidden field too), bold blue.
    EXPECT_EQ(sheet.text("A1"), QStringLiteral("Compañía de Seguros de Vida Cordillera S.A."));
    EXPECT_EQ(sheet.text("A2"), QStringLiteral("Av. Apoquindo 3500, piso 12"));
    EXPECT_EQ(sheet.at("A4").kind, QStringLiteral("none"));
    EXPECT_EQ(sheet.text("A5"), QStringLiteral("Cartera al 31/12"));
    EXPECT_EQ(sheet.text("B6"), QStringLiteral("Valor Nominal"));
    EXPECT_EQ(sheet.text("D6"), QStringLiteral("Oculto"));
    for (const char* ref : {"A1", "A5", "A6", "D6"}) {
        EXPECT_EQ(sheet.font(QString::fromLatin1(ref)), QStringLiteral("b FF0000FF")) << ref;
    }
    // Records from row 7: digits stay text, numbers show 8 decimals (a null as 0), dates are dates;
    // in the in-memory table a null date is a text cell.
    EXPECT_EQ(sheet.at("A7").kind, QStringLiteral("s"));
    EXPECT_EQ(sheet.text("A7"), QStringLiteral("0123"));
    EXPECT_EQ(sheet.numFormat("A7"), 49);
    EXPECT_EQ(sheet.text("B7"), QStringLiteral("1234.5"));
    EXPECT_EQ(sheet.numFormatCode("B7"), QStringLiteral("#,##0.00000000"));
    EXPECT_EQ(sheet.text("B8"), QStringLiteral("0"));
    EXPECT_EQ(sheet.text("C7"), QStringLiteral("45366"));
    EXPECT_EQ(sheet.numFormat("C7"), 14);
    EXPECT_EQ(sheet.numFormat("C8"), 49);
    EXPECT_EQ(sheet.text("D7"), QStringLiteral("x"));
    EXPECT_EQ(sheet.at("A9").kind, QStringLiteral("none"));
    // Every column fitted; the first one to the company name above the records.
    EXPECT_EQ(sheet.widths.keys(), (QList<int>{1, 2, 3, 4}));
    EXPECT_GT(sheet.widths.value(1), 40);
}

TEST_F(PreviewWindow, SpreadsheetCopyOfAQueryLeavesNullDatesEmpty) {
    TFrmRPreview window;
    window.Qry_excel = reports::OpenExportQuery(QStringLiteral("SELECT '0042' AS Folio, '1899-12-30' AS Fecha"), {},
                                                {{QStringLiteral("Fecha"), core::FieldType::Date}});
    window.ExportToExcel(window.Qry_excel, QStringLiteral("Vacío"));
    ASSERT_EQ(opener.opened().size(), 1);
    const exports_test::Sheet sheet = exports_test::ReadSheet(opener.opened().first());
    EXPECT_EQ(sheet.text("A7"), QStringLiteral("0042"));
    EXPECT_EQ(sheet.at("B7").kind, QStringLiteral("none"));
    EXPECT_EQ(sheet.text("B6"), QStringLiteral("Fecha"));
}

}  // namespace
