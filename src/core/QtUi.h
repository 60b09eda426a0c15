#pragma once
// The program's Ui: modal Qt message boxes and file dialogs over the active window. The file dialogs
// name files by their extension and never open them, and refuse the open database's own files.

#include "core/Ui.h"

class QWidget;

namespace core {

// A window about to open (a message box, an error report) that must not open behind a window that
// stays on top, such as the progress window of a run: while one shows, this one stays on top too,
// and being the newer it comes in front. Call before showing it.
void showAboveStayOnTop(QWidget& window);

// The window a window opened by a run belongs to: the modal window in front, else the active one;
// null when the program shows none (an automatic run, a test).
QWidget* startingWindow();

class QtUi : public Ui {
  public:
    void information(const QString& title, const QString& text) override;
    void plain(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes = true) override;
    int choice(const QString& title, const QString& text, const QStringList& buttons) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileNameAskedByCaller(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;
    void beep() override;
};

}  // namespace core
