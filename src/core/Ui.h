#pragma once
// The one way the program talks to the user. Work code calls core::ui(); the program shows Qt
// dialogs, tests and headless runs install a ScriptedUi that records and answers from a script.

#include <QString>
#include <QStringList>

namespace core {

class Ui {
  public:
    virtual ~Ui() = default;

    virtual void information(const QString& title, const QString& text) = 0;
    virtual void plain(const QString& title, const QString& text) = 0;  // a box without an icon
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;
    // true for "Sí"; defaultYes chooses the button Enter presses.
    virtual bool question(const QString& title, const QString& text, bool defaultYes = true) = 0;
    // The index of the button chosen, -1 when the box is closed without one.
    virtual int choice(const QString& title, const QString& text, const QStringList& buttons) = 0;
    // Filters in Qt's form: "Texto (*.txt);;Todos (*)". An empty result means cancelled.
    virtual QString openFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    // Several existing files, in the order chosen; an empty list means cancelled.
    virtual QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    // The same for a caller that asks its own question when the chosen file exists: the dialog asks
    // none, so that the user hears one.
    virtual QString saveFileNameAskedByCaller(const QString& title, const QString& dir, const QString& filter) {
        return saveFileName(title, dir, filter);
    }
    virtual QString folderName(const QString& title, const QString& dir) = 0;
    virtual void beep() = 0;
};

// The current instance. Until setUi() is called: a QtUi when a QApplication exists, otherwise a
// ScriptedUi that echoes messages to the log and fails on any question.
Ui& ui();
// Not owned; nullptr goes back to the default.
void setUi(Ui* instance);
// What setUi() installed (nullptr for the default), so a fixture can put it back.
Ui* currentUi();

}  // namespace core
