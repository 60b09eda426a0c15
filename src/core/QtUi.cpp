#include "core/QtUi.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "core/db/DatabaseFiles.h"

namespace core {

// A box opened while a modal window runs (the idle lock, a form's dialog) belongs to that window.
QWidget* startingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

namespace {

RunGate& installedGate() {
    static RunGate gate;
    return gate;
}

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
    // The program's boxes answer with "Aceptar", as its users know them.
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::NoButton, startingWindow());
    QPushButton* ok = box->addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    if (askingDuringRun() != nullptr) {
        showWithoutLoop(box.release());
        return;
    }
    showAboveStayOnTop(*box);
    box->exec();
}

// Icons and type names from the file's name alone. Qt's own provider reads the first bytes of a
// file it cannot name by extension (a database's -wal and -shm files); the read opens and closes a
// second descriptor of the open database, and that close drops the process's locks on it.
class NameOnlyIconProvider : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) {
            return icon(info.isRoot() ? Drive : Folder);
        }
        const QIcon themed = QIcon::fromTheme(byName(info).iconName());
        return themed.isNull() ? icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        const QMimeType mime = byName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

  private:
    QMimeType byName(const QFileInfo& info) const {
        return mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase mimes_;
};

// The dialog's list in the program's Spanish. Qt's file model writes sizes and dates in the
// system's locale ("1.28 KiB", "16 Dec 2026" under C.UTF-8), whatever the program speaks.
class SpanishFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        if (index.column() == 1)
            return info.isFile() ? spanish().formattedDataSize(info.size()) : QString();
        return info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }

    static QLocale spanish() { return QLocale(QLocale::Spanish, QLocale::Chile); }
};

// While a dialog is open the program's default locale is Spanish, which names the files' types
// ("documento CSV"); the locale the program had comes back when the dialog has gone.
class SpanishWhileOpen {
  public:
    SpanishWhileOpen() : before_(QLocale()) {
        if (before_.language() != QLocale::Spanish)
            QLocale::setDefault(SpanishFileColumns::spanish());
    }
    ~SpanishWhileOpen() { QLocale::setDefault(before_); }
    SpanishWhileOpen(const SpanishWhileOpen&) = delete;
    SpanishWhileOpen& operator=(const SpanishWhileOpen&) = delete;

  private:
    QLocale before_;
};

// Every file dialog of the program. Qt's own dialog, never the desktop's: a desktop dialog runs in
// this process too and sniffs file contents for their types, which a provider cannot stop.
QStringList runFileDialog(const QString& title, const QString& dir, const QString& filter,
                          QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode,
                          QFileDialog::Options more = {}) {
    if (refusedDuringRun())
        return {};
    static NameOnlyIconProvider provider;
    QString start = dir;
    for (;;) {
        const SpanishWhileOpen spanish;
        QFileDialog dialog(QApplication::activeWindow(), title, start, filter);
        dialog.setObjectName(QStringLiteral("xjvFileDialog"));
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons |
                          (fileMode == QFileDialog::Directory ? QFileDialog::ShowDirsOnly
                                                               : QFileDialog::Options()) |
                          more);
        dialog.setIconProvider(&provider);
        dialog.setProxyModel(new SpanishFileColumns(&dialog));
        dialog.setAcceptMode(acceptMode);
        dialog.setFileMode(fileMode);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        const QStringList chosen = dialog.selectedFiles();
        const auto database = std::find_if(chosen.cbegin(), chosen.cend(), isFileOfOpenDatabase);
        if (database == chosen.cend()) {
            return chosen;
        }
        // Reading or replacing it would break the open connection's locks, or the data itself.
        showBox(QMessageBox::Warning, title,
                QStringLiteral("El archivo \"%1\" es la base de datos que el programa tiene abierta. "
                               "Elija otro archivo.")
                    .arg(QDir::toNativeSeparators(*database)));
        start = QFileInfo(*database).absolutePath();
    }
}

QString firstOf(const QStringList& files) {
    return files.isEmpty() ? QString() : files.constFirst();
}

}  // namespace

void setRunGate(RunGate gate) {
    installedGate() = gate;
}

QWidget* askingDuringRun() {
    const RunGate& gate = installedGate();
    return gate.askingDuringRun != nullptr ? gate.askingDuringRun() : nullptr;
}

bool refusedDuringRun() {
    QWidget* asking = askingDuringRun();
    if (asking == nullptr)
        return false;
    if (installedGate().refuse != nullptr)
        installedGate().refuse(asking);
    return true;
}

void showWithoutLoop(QMessageBox* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QPointer<QMessageBox> shown(box);
    const auto show = [shown] {
        if (shown.isNull())
            return;
        showAboveStayOnTop(*shown);
        shown->show();
    };
    const RunGate& gate = installedGate();
    if (gate.afterInput != nullptr && askingDuringRun() != nullptr)
        gate.afterInput(show);
    else
        show();
}

void showAboveStayOnTop(QWidget& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible() && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
    }
}

void QtUi::information(const QString& title, const QString& text) {
    showBox(QMessageBox::Information, title, text);
}

void QtUi::plain(const QString& title, const QString& text) {
    showBox(QMessageBox::NoIcon, title, text);
}

void QtUi::warning(const QString& title, const QString& text) {
    showBox(QMessageBox::Warning, title, text);
}

void QtUi::error(const QString& title, const QString& text) {
    showBox(QMessageBox::Critical, title, text);
}

bool QtUi::question(const QString& title, const QString& text, bool defaultYes) {
    if (refusedDuringRun())
        return false;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, startingWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    showAboveStayOnTop(box);
    box.exec();
    return box.clickedButton() == yes;
}

int QtUi::choice(const QString& title, const QString& text, const QStringList& buttons) {
    if (refusedDuringRun())
        return -1;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, startingWindow());
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons) {
        added.append(box.addButton(caption, QMessageBox::AcceptRole));
    }
    showAboveStayOnTop(box);
    box.exec();
    return added.indexOf(box.clickedButton());
}

QString QtUi::openFileName(const QString& title, const QString& dir, const QString& filter) {
    return firstOf(runFileDialog(title, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile));
}

QStringList QtUi::openFileNames(const QString& title, const QString& dir, const QString& filter) {
    return runFileDialog(title, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString QtUi::saveFileName(const QString& title, const QString& dir, const QString& filter) {
    return firstOf(runFileDialog(title, dir, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile));
}

QString QtUi::saveFileNameAskedByCaller(const QString& title, const QString& dir, const QString& filter) {
    return firstOf(runFileDialog(title, dir, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile,
                                 QFileDialog::DontConfirmOverwrite));
}

QString QtUi::folderName(const QString& title, const QString& dir) {
    return firstOf(runFileDialog(title, dir, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory));
}

void QtUi::beep() {
    QApplication::beep();
}

}  // namespace core
