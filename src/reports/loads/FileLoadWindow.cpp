#include "reports/loads/FileLoadWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/register/LoadRun.h"
#include "session/shell/RunningForm.h"

namespace reports {

namespace {

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& text,
                    const QString& hint = QString()) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint.isEmpty() ? text : hint);
    layout->addWidget(b);
    return b;
}

}  // namespace

FileLoadWindow::FileLoadWindow(const QString& caption, QWidget* parent, int errorWidth, Forms forms)
    : QDialog(parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    file->addWidget(FilenameEdit1);
    Btn_Buscar_Archivo = button(this, file, "Btn_Buscar_Archivo", QStringLiteral("..."));
    layout->addLayout(file);

    auto* buttons = new QHBoxLayout;
    const QString structure = QStringLiteral("Estructura de Archivo");
    Btn_Carga_Csv = button(this, buttons, "Btn_Carga_Csv", QStringLiteral("&Cargar csv"));
    Btn_Carga_Txt = button(this, buttons, "Btn_Carga_Txt", QStringLiteral("&Cargar txt"));
    Btn_Estru_Csv = button(this, buttons, "Btn_Estru_Csv", QStringLiteral("&Estructura csv"), structure);
    Btn_Estru_Txt = button(this, buttons, "Btn_Estru_Txt", QStringLiteral("&Estructura txt"), structure);
    BTN_Abortar = button(this, buttons, "BTN_Abortar", QStringLiteral("&Abortar"));
    BtnErrores = button(this, buttons, "BtnErrores", QStringLiteral("&Errores"),
                        QStringLiteral("Impresión de Errores Generados en Lectura"));
    BTN_Salir = button(this, buttons, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(buttons);
    BTN_Abortar->setEnabled(false);
    BtnErrores->setEnabled(false);
    if (forms == Forms::SeparatedOnly) {
        Btn_Carga_Txt->hide();
        Btn_Estru_Txt->hide();
        Btn_Carga_Csv->setText(QStringLiteral("&Cargar"));
        Btn_Estru_Csv->setText(QStringLiteral("&Estructura"));
    }

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    Lbl_Proceso = new QLabel(this);
    Lbl_Proceso->setObjectName(QStringLiteral("Lbl_Proceso"));
    layout->addWidget(Lbl_Proceso);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);

    T_Paradox.setName(QStringLiteral("T_Paradox"));
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, errorWidth);

    connect(Btn_Buscar_Archivo, &QPushButton::clicked, this, [this] {
        const QString name = core::ui().openFileName(windowTitle(), FilenameEdit1->text(), browseFilter);
        if (!name.isEmpty())
            FilenameEdit1->setText(name);
    });
    connect(Btn_Carga_Csv, &QPushButton::clicked, this, &FileLoadWindow::loadSeparated);
    connect(Btn_Carga_Txt, &QPushButton::clicked, this, &FileLoadWindow::loadFixed);
    connect(Btn_Estru_Csv, &QPushButton::clicked, this, &FileLoadWindow::writeSeparatedTemplate);
    connect(Btn_Estru_Txt, &QPushButton::clicked, this, &FileLoadWindow::writeFixedTemplate);
    connect(BtnErrores, &QPushButton::clicked, this, [this] { showErrors(); });
    connect(BTN_Abortar, &QPushButton::clicked, this, [this] { bAbortar = true; });
    // Accepting hides the window without a close: while a load runs it would leave the load behind.
    connect(BTN_Salir, &QPushButton::clicked, this, [this] {
        if (!session::RunningForm::refuseWhileRunning(this))
            accept();
    });
}

void FileLoadWindow::nameControls(const char* loadSeparated, const char* loadFixed,
                                  const char* separatedTemplate, const char* fixedTemplate,
                                  const char* exit) {
    const std::pair<QPushButton*, const char*> names[] = {{Btn_Carga_Csv, loadSeparated},
                                                          {Btn_Carga_Txt, loadFixed},
                                                          {Btn_Estru_Csv, separatedTemplate},
                                                          {Btn_Estru_Txt, fixedTemplate},
                                                          {BTN_Salir, exit}};
    for (const auto& [b, name] : names)
        if (*name != '\0')
            b->setObjectName(QString::fromLatin1(name));
}

void FileLoadWindow::Inserta_Errores(const QString& sMensaje) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Error"), sMensaje);
    T_Paradox.post();
    fCont_Errores += 1;
}

void FileLoadWindow::useModuleErrors(const QString& reportTitle, bool preview) {
    moduleReportTitle_ = reportTitle;
    previewModuleErrors_ = preview;
    for (const auto& [name, width] : {std::pair{"Nemotecnico", 30},
                                      {"Emisor", 10},
                                      {"Instrumento", 10},
                                      {"Serie", 30},
                                      {"Modulo", 60},
                                      {"Modulo_Error", 250}})
        T_Paradox.addField(QString::fromLatin1(name), core::FieldType::String, width);
}

void FileLoadWindow::addModuleError(const QString& modulo, const QString& error) {
    T_Paradox.first();
    T_Paradox.insert();
    T_Paradox.setValue(QStringLiteral("Error"), error);
    T_Paradox.setValue(QStringLiteral("Modulo"), modulo);
    T_Paradox.setValue(QStringLiteral("Modulo_Error"), modulo + QStringLiteral(" : ") + error);
    T_Paradox.post();
    fCont_Errores += 1;
}

void FileLoadWindow::showErrors() {
    if (T_Paradox.isEmpty())
        return;
    if (previewModuleErrors_ && !moduleReportTitle_.isEmpty())
        previewErrorList(T_Paradox, moduleReportTitle_, true);
    else
        runShowingFailure(windowTitle(), [this] { RPreview().Genera_Excel_Table(T_Paradox, errorTitle()); });
}

void FileLoadWindow::setRunning(bool running) {
    // Both forms: a second start while a run goes on would read the file twice.
    for (QPushButton* b : {Btn_Carga_Csv, Btn_Carga_Txt, Btn_Estru_Csv, Btn_Estru_Txt})
        b->setEnabled(!running);
}

QChar FileLoadWindow::fileSeparator() const {
    return loadSeparator();
}

void FileLoadWindow::run(bool separated) {
    // The lines let the window's events through: it stays, and starts nothing else, until the end.
    const session::RunningForm running(*this);
    if (!running)
        return;
    if (!acceptsFile(FilenameEdit1->text().trimmed()))
        return;
    // On Oracle the run is one transaction (an abort undoes it); elsewhere each line's delete and
    // insert stand or fall together and the lines before stay.
    const bool whole = wholeFileOnly() || oneTransaction() || replacesStoredRows ||
                       DM_Variables_Menu().sDriver == QLatin1String("ORACLE");
    session::reg::LoadRun load(windowTitle(), wholeFileOnly() ? session::reg::LoadTransaction::WholeFile
                                              : whole         ? session::reg::LoadTransaction::PerLine
                                                              : session::reg::LoadTransaction::PerRecord);
    load.separator = fileSeparator();
    load.needsAcceptedLine = replacesStoredRows;
    running_ = &load;
    const auto notRunning = qScopeGuard([this] { running_ = nullptr; });
    if (separated)
        load.heading = templateHeading();
    else
        load.widths = fixedWidths();
    bool started = false;
    int total = 0;
    int done = 0;
    load.started = [&](int lines) {
        started = true;
        total = lines;
        ProgressBar1->setMaximum(qMax(total, 1));
        BTN_Abortar->setEnabled(total > 0);
        setRunning(true);
        bAbortar = false;
        if (!keepErrorsAcrossRuns)
            T_Paradox.clear();
        ProgressBar1->setValue(0);
        fCont_Grabados = 0;
        fCont_Errores = 0;
        beforeLines(separated);
    };
    // The bar counts every line read; the label names the last line loaded.
    int read = 0;
    int loaded = 0;
    const auto showCount = [&] {
        ProgressBar1->setValue(read);
        if (separated && loaded > 0)
            Lbl_Proceso->setText(progressText(loaded, total));
    };
    // A line the run passed over (the template's heading) is read too.
    load.progress = [&](int lines, int) {
        done = lines;
        read = qMax(read, lines);
    };
    load.paint = [&](int, int) { showCount(); };
    load.controlCharacter = [&](int number, int field) {
        ++read;
        controlCharacterRefused(number, field);
    };
    // The flag is read before every line; the window's events go through at the paint's pace.
    load.cancelled = [&, events = core::pacedCancel([this] {
                          QCoreApplication::processEvents();
                          return bAbortar;
                      })] {
        if (beforeLine)
            beforeLine(done + 1);
        return bAbortar || events();
    };
    const session::reg::LoadOutcome outcome =
        load.run(FilenameEdit1->text().trimmed(), [&](const session::reg::LoadLine& text, core::Database&) {
            ++read;
            loaded = text.number;
            // The load lists its own refusals; the run counts them where one refuses the file, or
            // where a file must have a line written.
            const double listed = fCont_Errores;
            const double written = fCont_Grabados;
            loadLine(Line{text.number, separated, text.fields});
            const bool refusedLine = (wholeFileOnly() && fCont_Errores > listed) ||
                                     (replacesStoredRows && fCont_Grabados == written);
            return refusedLine ? QStringLiteral("refused") : QString();
        });
    if (!started)
        return;  // the file's checks told the user
    showCount();
    BTN_Abortar->setEnabled(false);
    if (whole && outcome != session::reg::LoadOutcome::Loaded)
        fCont_Grabados = 0;  // undone with the run

    const auto totals = [this] {
        Label2->setText(QStringLiteral("Registros Grabados: %1    Registros con Errores: %2")
                            .arg(qRound64(fCont_Grabados))
                            .arg(qRound64(fCont_Errores)));
    };
    if (separated)
        totals();
    if (outcome != session::reg::LoadOutcome::Failed)
        afterLines(separated);
    if (!separated)
        totals();

    if (outcome == session::reg::LoadOutcome::Cancelled)
        core::ui().error(windowTitle(), QStringLiteral("Proceso Abortado por Usuario"));
    else if (outcome == session::reg::LoadOutcome::Failed)
        core::ui().error(windowTitle(), QStringLiteral("Proceso Terminado por Error de Base de Datos"));
    else if (outcome == session::reg::LoadOutcome::Refused)
        core::ui().error(windowTitle(), load.accepted() == 0 ? session::reg::LoadRun::notLoaded()
                                                             : QStringLiteral("Proceso Finalizado con Errores"));
    else
        core::ui().information(finishedTitle.isEmpty() ? windowTitle() : finishedTitle,
                               QStringLiteral("Proceso Finalizado"));
    if (!T_Paradox.isEmpty()) {
        if (separated)
            BtnErrores->setEnabled(true);
        if (showsErrorsAtEnd)
            showErrors();
    }
    setRunning(false);
}

void FileLoadWindow::controlCharacterRefused(int line, int field) {
    if (moduleReportTitle_.isEmpty())
        Inserta_Errores(session::reg::LoadRun::controlCharacterRefusal(line, field));
    else
        addModuleError(QStringLiteral("Lectura Campo %1 ( Línea %2)").arg(field).arg(line),
                       QStringLiteral(" Caracter de control no permitido "));
}

void FileLoadWindow::writeRow(const std::function<void(core::Database&)>& deleteAndInsert) {
    deleteAndInsert(dmBaseDatos().Conexion_BaseDatos);
    fCont_Grabados += 1;
}

void FileLoadWindow::replaceWhenWritten(const QString& key, std::function<void(core::Database&)> remove) {
    Q_ASSERT(running_);
    running_->replaces(key, std::move(remove));
}

void FileLoadWindow::writeRow(const QString& key, const std::function<void(core::Database&)>& deleteAndInsert) {
    Q_ASSERT(running_);
    running_->storing(key, dmBaseDatos().Conexion_BaseDatos);
    writeRow(deleteAndInsert);
}

QString FileLoadWindow::amountText(double value) {
    return QLocale().toString(value, 'g', 15);
}

QString FileLoadWindow::dateText(TDateTime date) {
    return core::DateToStr(date);
}

// The replace question names the template without its folder.
void FileLoadWindow::writeSeparatedTemplate() {
    const QString separator = reports::ExcelExportSettings::read().Separador;
    const QString name = separatedTemplateName() + QStringLiteral(".csv");
    writeBlankEndedTemplate(windowTitle(), DM_Comun().directorio_temp() + name, separatedTemplate(separator),
                            separatedSampleEnds(), name);
}

void FileLoadWindow::writeFixedTemplate() {
    const QString path = core::ui().saveFileNameAskedByCaller(
        templateName(), templateName() + QStringLiteral(".txt"), QStringLiteral("Archivos txt (*.txt)"));
    if (path.isEmpty())
        return;
    writeBlankEndedTemplate(windowTitle(), path, fixedTemplate(), false, QFileInfo(path).fileName());
}

}  // namespace reports
