#include "core/ScriptedUi.h"

#include <QDebug>

namespace core {

UnexpectedQuestion::UnexpectedQuestion(const QString& title, const QString& text)
    : std::logic_error(QStringLiteral("Unanswered question \"%1\": %2").arg(title, text).toStdString()),
      title_(title),
      text_(text) {}

void ScriptedUi::record(UiMessageKind kind, const QString& title, const QString& text) {
    messages_.append(UiMessage{kind, title, text});
    if (echo_ == Echo::ToLog) {
        if (kind == UiMessageKind::Error || kind == UiMessageKind::Warning) {
            qWarning().noquote() << title << "-" << text;
        } else {
            qInfo().noquote() << title << "-" << text;
        }
    }
}

void ScriptedUi::fail(const QString& title, const QString& text) {
    unexpected_.append(messages_.last());
    throw UnexpectedQuestion(title, text);
}

void ScriptedUi::information(const QString& title, const QString& text) {
    record(UiMessageKind::Information, title, text);
}

void ScriptedUi::plain(const QString& title, const QString& text) {
    record(UiMessageKind::Plain, title, text);
}

void ScriptedUi::warning(const QString& title, const QString& text) {
    record(UiMessageKind::Warning, title, text);
}

void ScriptedUi::error(const QString& title, const QString& text) {
    record(UiMessageKind::Error, title, text);
}

bool ScriptedUi::question(const QString& title, const QString& text, bool /*defaultYes*/) {
    record(UiMessageKind::Question, title, text);
    if (questions_.isEmpty()) {
        fail(title, text);
    }
    return questions_.dequeue();
}

int ScriptedUi::choice(const QString& title, const QString& text, const QStringList& buttons) {
    record(UiMessageKind::Choice, title, text);
    if (choices_.isEmpty()) {
        fail(title, text);
    }
    const int index = choices_.dequeue();
    if (index < -1 || index >= buttons.size()) {
        throw std::logic_error(QStringLiteral("Scripted choice %1 is not a button of \"%2\"")
                                   .arg(index)
                                   .arg(title)
                                   .toStdString());
    }
    return index;
}

QString ScriptedUi::nextFileName(UiMessageKind kind, const QString& title, const QString& dir) {
    record(kind, title, dir);
    if (fileNames_.isEmpty()) {
        fail(title, dir);
    }
    return fileNames_.dequeue();
}

QString ScriptedUi::openFileName(const QString& title, const QString& dir, const QString&) {
    return nextFileName(UiMessageKind::OpenFileName, title, dir);
}

QStringList ScriptedUi::openFileNames(const QString& title, const QString& dir, const QString&) {
    record(UiMessageKind::OpenFileNames, title, dir);
    if (fileNameLists_.isEmpty()) {
        fail(title, dir);
    }
    return fileNameLists_.dequeue();
}

QString ScriptedUi::saveFileName(const QString& title, const QString& dir, const QString&) {
    return nextFileName(UiMessageKind::SaveFileName, title, dir);
}

QString ScriptedUi::folderName(const QString& title, const QString& dir) {
    return nextFileName(UiMessageKind::FolderName, title, dir);
}

bool ScriptedUi::hasPendingAnswers() const {
    return !questions_.isEmpty() || !choices_.isEmpty() || !fileNames_.isEmpty() || !fileNameLists_.isEmpty();
}

UiMessage ScriptedUi::lastMessage() const {
    return messages_.isEmpty() ? UiMessage{} : messages_.last();
}

bool ScriptedUi::contains(const QString& fragment) const {
    for (const UiMessage& m : messages_) {
        if (m.title.contains(fragment) || m.text.contains(fragment)) {
            return true;
        }
    }
    return false;
}

void ScriptedUi::clear() {
    messages_.clear();
    unexpected_.clear();
    questions_.clear();
    choices_.clear();
    fileNames_.clear();
    fileNameLists_.clear();
    beeps_ = 0;
}

}  // namespace core
