#pragma once
// The desktop's save dialog as the program meets it, for a test that counts the questions the user
// hears: a file chosen that exists makes the dialog ask its own replace question (the user says
// yes), unless the caller asks its own (saveFileNameAskedByCaller). Installed for its lifetime; the
// caller's questions are answered from the script as ScriptedUi answers them.

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

#include "core/ScriptedUi.h"

namespace test {

class SaveDialogQuestions : public core::ScriptedUi {
  public:
    SaveDialogQuestions() : previous_(core::currentUi()) { core::setUi(this); }
    ~SaveDialogQuestions() override { core::setUi(previous_); }
    SaveDialogQuestions(const SaveDialogQuestions&) = delete;
    SaveDialogQuestions& operator=(const SaveDialogQuestions&) = delete;

    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
        const QString path = ScriptedUi::saveFileName(title, dir, filter);
        if (!path.isEmpty() && QFileInfo::exists(path))
            asked_ << QStringLiteral("(the dialog) ") + QFileInfo(path).fileName() + QStringLiteral(" already exists");
        return path;
    }
    QString saveFileNameAskedByCaller(const QString& title, const QString& dir, const QString& filter) override {
        return ScriptedUi::saveFileName(title, dir, filter);
    }
    bool question(const QString& title, const QString& text, bool defaultYes = true) override {
        asked_ << text;
        return ScriptedUi::question(title, text, defaultYes);
    }

    // Every question the user heard, the dialog's and the program's, in order.
    const QStringList& questionsAsked() const { return asked_; }

  private:
    core::Ui* previous_;
    QStringList asked_;
};

// A template written by 'write' onto 'path', a file that exists, the user choosing it and answering
// "No" to every question of the program's: the questions heard, and whether the file kept its text.
struct TemplateOntoExistingFile {
    QStringList asked;
    bool kept = false;
};
inline TemplateOntoExistingFile writeTemplateOnto(const QString& path, const std::function<void()>& write) {
    const QByteArray before = "written before";
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(before);
    }
    SaveDialogQuestions ui;
    ui.answerFileName(path);
    ui.answerQuestion(false);
    ui.answerQuestion(false);
    write();
    QFile f(path);
    return {ui.questionsAsked(), f.open(QIODevice::ReadOnly) && f.readAll() == before};
}

}  // namespace test
