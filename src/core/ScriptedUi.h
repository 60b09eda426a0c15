#pragma once
// A Ui for tests and headless runs: records everything said and asked, in order, and answers from
// queues the test fills. A question nobody scripted is a fault of the test or of the code: it throws
// UnexpectedQuestion and is kept in unexpected() so a fixture can also check afterwards.

#include <QList>
#include <QQueue>
#include <stdexcept>

#include "core/Ui.h"

namespace core {

enum class UiMessageKind {
    Information,
    Warning,
    Error,
    Question,
    Choice,
    OpenFileName,
    OpenFileNames,
    SaveFileName,
    FolderName,
    Plain
};

struct UiMessage {
    UiMessageKind kind = UiMessageKind::Information;
    QString title;
    QString text;  // for file and folder dialogs: the starting folder
};

class UnexpectedQuestion : public std::logic_error {
  public:
    UnexpectedQuestion(const QString& title, const QString& text);
    const QString& title() const { return title_; }
    const QString& text() const { return text_; }

  private:
    QString title_;
    QString text_;
};

class ScriptedUi : public Ui {
  public:
    enum class Echo { Off, ToLog };  // ToLog also writes every message to Qt's log (headless runs)
    explicit ScriptedUi(Echo echo = Echo::Off) : echo_(echo) {}

    void information(const QString& title, const QString& text) override;
    void plain(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool question(const QString& title, const QString& text, bool defaultYes = true) override;
    int choice(const QString& title, const QString& text, const QStringList& buttons) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QStringList openFileNames(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;
    void beep() override { ++beeps_; }

    // The script: answers are used first in, first out. File names serve the open, save and folder
    // dialogs alike; an empty name is the user cancelling. Lists of names serve the dialog that
    // chooses several files; an empty list is the user cancelling.
    void answerQuestion(bool yes) { questions_.enqueue(yes); }
    void answerChoice(int index) { choices_.enqueue(index); }
    void answerFileName(const QString& name) { fileNames_.enqueue(name); }
    void answerFileNames(const QStringList& names) { fileNameLists_.enqueue(names); }
    bool hasPendingAnswers() const;

    const QList<UiMessage>& messages() const { return messages_; }
    UiMessage lastMessage() const;                 // an empty Information when nothing was said
    bool contains(const QString& fragment) const;  // in any title or text
    const QList<UiMessage>& unexpected() const { return unexpected_; }
    int beeps() const { return beeps_; }
    void clear();  // messages, unexpected questions, beeps and the script

  private:
    void record(UiMessageKind kind, const QString& title, const QString& text);
    [[noreturn]] void fail(const QString& title, const QString& text);
    QString nextFileName(UiMessageKind kind, const QString& title, const QString& dir);

    Echo echo_;
    QList<UiMessage> messages_;
    QList<UiMessage> unexpected_;
    QQueue<bool> questions_;
    QQueue<int> choices_;
    QQueue<QString> fileNames_;
    QQueue<QStringList> fileNameLists_;
    int beeps_ = 0;
};

}  // namespace core
