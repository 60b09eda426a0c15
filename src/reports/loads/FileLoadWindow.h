#pragma once
// The frame of the load windows: a file of separated or fixed-width lines (or one form only) read
// line by line, each line checked by the load and written (delete of its key, insert) or listed in
// the error list; an abort between lines; the template files of both forms.
//
// The run is the register kit's load loop: on Oracle, or for a load that asks for it, the run is one
// transaction (an abort or a database error undoes it); elsewhere each line's writes are one
// transaction, so an abort keeps the lines already written. A database error ends the run as failed.
// A load whose file replaces stored rows replaces them only with a file that has a line to store.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace core {
class Database;
}
namespace session::reg {
class LoadRun;
}

namespace reports {

class FileLoadWindow : public QDialog {
    Q_OBJECT
  public:
    QLineEdit* FilenameEdit1 = nullptr;
    QPushButton* Btn_Buscar_Archivo = nullptr;
    QPushButton* Btn_Carga_Csv = nullptr;
    QPushButton* Btn_Carga_Txt = nullptr;
    QPushButton* Btn_Estru_Csv = nullptr;
    QPushButton* Btn_Estru_Txt = nullptr;
    QPushButton* BtnErrores = nullptr;
    QPushButton* BTN_Abortar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Lbl_Proceso = nullptr;
    QLabel* Label2 = nullptr;

    bool bAbortar = false;
    double fCont_Grabados = 0;
    double fCont_Errores = 0;
    core::MemTable T_Paradox;  // Error

    void loadSeparated() { run(true); }
    void loadFixed() { run(false); }
    void writeSeparatedTemplate();
    void writeFixedTemplate();
    virtual void showErrors();
    void Inserta_Errores(const QString& sMensaje);

    // Runs once per line, before the line is read: a test's way of pressing "&Abortar" mid-run.
    std::function<void(int lineNumber)> beforeLine;

  protected:
    // A load of separated files only has one "&Cargar" and one "&Estructura" (the fixed-width
    // buttons are hidden).
    enum class Forms { SeparatedAndFixed, SeparatedOnly };
    // errorWidth: the error list's column width, as the load's list declares it.
    FileLoadWindow(const QString& caption, QWidget* parent, int errorWidth = 80,
                   Forms forms = Forms::SeparatedAndFixed);

    // One line of the file: its number (from 1) and its fields, trimmed only where the load says.
    struct Line {
        int number = 0;
        bool separated = true;
        QStringList fields;
    };
    QString browseFilter = QStringLiteral("Archivos csv (*.*)");
    // Widths of the fixed-width record's fields, in order from position 1.
    virtual QList<int> fixedWidths() const = 0;
    // The load's checks in order (the first failure goes to the error list) and its write.
    virtual void loadLine(const Line& line) = 0;
    // A line the reader refused before loadLine: its field (from 1) holds a control character. By
    // default it goes to the error list as the load's own refusals do.
    virtual void controlCharacterRefused(int line, int field);
    // After the file was read and the run's state reset, before the first line.
    virtual void beforeLines(bool separated) { Q_UNUSED(separated); }
    // After the last line (also after an abort).
    virtual void afterLines(bool separated) { Q_UNUSED(separated); }
    // The error list's title; that of the seven-field report when the load uses it.
    virtual QString errorTitle() const { return moduleReportTitle_; }
    // The fixed name of both templates, without extension, and their two lines.
    virtual QString templateName() const = 0;
    // The separated template's name when it differs from the fixed one's.
    virtual QString separatedTemplateName() const { return templateName(); }
    virtual QStringList separatedTemplate(const QString& separator) const = 0;
    virtual QStringList fixedTemplate() const = 0;
    // What the progress label says while a separated file is read.
    virtual QString progressText(int number, int total) const {
        return QStringLiteral("Registros Procesados: %1 de un Total de: %2").arg(number).arg(total);
    }
    // Whether the separated template's sample line ends with a line end too.
    virtual bool separatedSampleEnds() const { return false; }
    // The separator of a separated file: the settings' one unless the load has its own.
    virtual QChar fileSeparator() const;
    // Whether the file is one transaction on every database, so that a database error undoes the
    // lines written before it (otherwise only on Oracle, see the class comment).
    virtual bool oneTransaction() const { return false; }
    // Whether a refused line refuses the whole file (one transaction): nothing of it is written, the
    // error list names every refused line and the run ends "Proceso Finalizado con Errores".
    virtual bool wholeFileOnly() const { return false; }
    // The title of the box that says the run finished (the caption when empty).
    QString finishedTitle;
    // A file refused by its name before it is read (the load tells the user why).
    virtual bool acceptsFile(const QString& fileName) { Q_UNUSED(fileName); return true; }
    // The shared seven-field error list (Error, Nemotecnico, Emisor, Instrumento, Serie, Modulo,
    // Modulo_Error), previewed under the user's company heading with reportTitle and its rows for
    // export; the window's own list is kept otherwise. With preview false the list is exported as
    // a table under reportTitle instead.
    void useModuleErrors(const QString& reportTitle, bool preview = true);
    // A refused line in that list: its module text and its error, the latest first.
    void addModuleError(const QString& modulo, const QString& error);
    // A load whose beforeLines deletes the rows its file replaces: the file is one transaction on
    // every database, and one with no line written (the template's heading alone, every line
    // refused) deletes nothing and is told as not loaded.
    bool replacesStoredRows = false;
    // The headings of the separated template when a file's first line holding them is no line of
    // the file (none: every line is read as data).
    virtual QStringList templateHeading() const { return {}; }
    // A load whose error list grows over its runs until the window closes.
    bool keepErrorsAcrossRuns = false;
    // Whether the error list is shown when a run ends with errors (else only "&Errores" shows it).
    bool showsErrorsAtEnd = true;

    // The names a load gives its controls (an empty name keeps the frame's).
    void nameControls(const char* loadSeparated, const char* loadFixed, const char* separatedTemplate,
                      const char* fixedTemplate, const char* exit);
    // Amounts and dates as messages write them.
    static QString amountText(double value);
    static QString dateText(TDateTime date);
    // The line's key deleted and its row inserted, counted as written. A database error (of a check
    // too) ends the run as failed, the line's delete undone.
    void writeRow(const std::function<void(core::Database&)>& deleteAndInsert);
    // What the file replaces, from beforeLines: remove deletes what the key (a date's text) holds,
    // once and only when a line of that key is written (the writeRow that names it), just before it.
    void replaceWhenWritten(const QString& key, std::function<void(core::Database&)> remove);
    void writeRow(const QString& key, const std::function<void(core::Database&)>& deleteAndInsert);

  private:
    void run(bool separated);
    session::reg::LoadRun* running_ = nullptr;
    QString moduleReportTitle_;
    bool previewModuleErrors_ = true;
    void setRunning(bool running);
};

}  // namespace reports
