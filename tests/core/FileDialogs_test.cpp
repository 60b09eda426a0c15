// The program's file dialogs on the folder of the open database: they list its files without
// opening them, so the connection keeps the locks that guard the file from other processes.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "core/QtUi.h"
#include "core/db/Database.h"
#include "core/db/TransactionGuard.h"
#include "db/SqliteShell.h"
#include "support/TestEnv.h"

using namespace core;

namespace {

// This process's entries in the kernel's list of POSIX locks on the database or its -shm file.
int locksHeldOn(const QString& database) {
    QList<QByteArray> inodes;
    for (const QString& file : {database, database + QStringLiteral("-shm")}) {
        struct stat info {};
        if (::stat(QFile::encodeName(file).constData(), &info) == 0) {
            inodes << ":" + QByteArray::number(static_cast<qulonglong>(info.st_ino));
        }
    }
    QFile list(QStringLiteral("/proc/locks"));
    if (!list.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no /proc/locks";
        return 0;
    }
    const QByteArray pid = QByteArray::number(::getpid());
    int held = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        // "1: POSIX  ADVISORY  READ 1234 08:01:5678 128 128"
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields.at(1) == "POSIX" && fields.at(4) == pid) {
            for (const QByteArray& inode : inodes) {
                held += fields.at(5).endsWith(inode) ? 1 : 0;
            }
        }
    }
    return held;
}

// Answers the modal windows the call opens, one step per window, and gives up after 10 s.
class ModalScript {
  public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(QList<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
        clock_.start();
    }
    bool finished() const { return steps_.isEmpty(); }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > 10000 && modal) {
            ADD_FAILURE() << "a window stayed open: " << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (!modal || modal == last_ || steps_.isEmpty()) {
            return;
        }
        Step step = steps_.takeFirst();
        last_ = modal;
        step(modal);
    }

    QList<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    QWidget* last_ = nullptr;
};

// Lets the file dialog list the folder, and look at every entry as it does for the type column.
void waitForListing(QWidget* modal, const QString& folder) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QElapsedTimer clock;
    clock.start();
    while (model->rowCount(model->index(folder)) == 0 && clock.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_GT(model->rowCount(model->index(folder)), 0) << "the dialog did not list the folder";
    while (clock.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

ModalScript::Step listThenCancel(const QString& folder) {
    return [folder](QWidget* modal) {
        waitForListing(modal, folder);
        static_cast<QDialog*>(modal)->reject();
    };
}

class FileDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("salida"));
        ConnectionParams params;
        params.driverKind = QStringLiteral("SQLITE");
        params.database = database;
        params.createIfMissing = true;
        params.throughOdbc = test::testsRunThroughOdbc();
        db.open(params);
        db.execute(QStringLiteral("CREATE TABLE T (A INTEGER)"));
        db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
        ASSERT_TRUE(QFile::exists(database + QStringLiteral("-wal")));
        ASSERT_GT(locksHeldOn(database), 0);
    }

    QTemporaryDir dir;
    QString database = dir.filePath(QStringLiteral("demo.sqlite"));
    Database db{QStringLiteral("dialog_locks")};
    QtUi ui;
};

TEST_F(FileDialogsTest, DialogsOnTheDatabaseFolderLeaveItsLocksHeld) {
    const struct {
        const char* name;
        std::function<QString()> open;
    } dialogs[] = {
        {"open",
         [&] { return ui.openFileName(QStringLiteral("Abrir"), dir.path(), QStringLiteral("Todos (*)")); }},
        {"open several",
         [&] { return ui.openFileNames(QStringLiteral("Archivos"), dir.path(), QString()).join(u'|'); }},
        {"B1 text copy",
         [&] {
             return ui.saveFileName(QStringLiteral("Archivo B1"), dir.filePath(QStringLiteral("B1.csv")),
                                    QStringLiteral("Archivos .csv (*.csv);;Todos los archivos (*.*)"));
         }},
        {"B1 folder", [&] { return ui.folderName(QStringLiteral("Directorio Destino"), dir.path()); }},
    };
    for (const auto& d : dialogs) {
        ModalScript script({listThenCancel(dir.path())});
        EXPECT_EQ(d.open(), QString()) << d.name;
        EXPECT_TRUE(script.finished()) << d.name;
        EXPECT_GT(locksHeldOn(database), 0) << "after the dialog " << d.name;
    }

    {
        // A second session comes and goes: with the locks lost it would take the files for unused
        // and remove them under this connection.
        test::SqliteShell other(database);
        EXPECT_EQ(other.run(QStringLiteral("SELECT COUNT(*) FROM T;")).trimmed(), QStringLiteral("1"));
    }
    ASSERT_TRUE(QFile::exists(database + QStringLiteral("-wal")));

    TransactionGuard guard(db);
    db.execute(QStringLiteral("INSERT INTO T (A) VALUES (2)"));
    test::SqliteShell other(database);
    EXPECT_TRUE(other.run(QStringLiteral(".timeout 0\nBEGIN EXCLUSIVE;")).contains(QStringLiteral("locked")))
        << "another process got the database while this one writes";
    other.run(QStringLiteral("ROLLBACK;"));
    guard.commit();
    EXPECT_EQ(other.run(QStringLiteral("SELECT COUNT(*) FROM T; PRAGMA integrity_check;")).simplified(),
              QStringLiteral("2 ok"));
}

// The dialog's list speaks Spanish whatever the system's locale: sizes with a decimal comma, the
// types' Spanish names, dates as the program writes them; the program's own locale is kept.
TEST_F(FileDialogsTest, TheListShowsSizesTypesAndDatesInSpanish) {
    QFile csv(dir.filePath(QStringLiteral("B8.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QByteArray(1310, 'x'));  // 1310 / 1024 = 1.279... KiB
    csv.close();
    const QString fecha = QFileInfo(csv).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    const QLocale before;
    QStringList shown;
    ModalScript script({[&](QWidget* modal) {
        waitForListing(modal, dir.path());
        auto* list = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel* model = list->model();
        const QModelIndex root = list->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r)
            if (model->index(r, 0, root).data().toString() == QStringLiteral("B8.csv"))
                for (int c = 1; c <= 3; ++c)
                    shown << model->index(r, c, root).data().toString();
        static_cast<QDialog*>(modal)->reject();
    }});
    ui.saveFileName(QStringLiteral("Archivo B8"), dir.filePath(QStringLiteral("B8.csv")),
                    QStringLiteral("Archivos .csv (*.csv);;Todos los archivos (*.*)"));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1,28 KiB"), QStringLiteral("documento CSV"), fecha}));
    EXPECT_EQ(QLocale(), before);
}

TEST_F(FileDialogsTest, TheOpenDatabaseCannotBeChosenInADialog) {
    QFile other(dir.filePath(QStringLiteral("notas.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const QString name = QFileInfo(database).fileName();
    const struct {
        QString typed;
        std::function<QString()> open;
    } cases[] = {
        {name, [&] { return ui.openFileName(QStringLiteral("Abrir"), dir.path(), QString()); }},
        {name + QStringLiteral("-wal"),
         [&] { return ui.openFileName(QStringLiteral("Abrir"), dir.path(), QString()); }},
        // One of several files is enough to refuse the choice.
        {QStringLiteral("\"notas.txt\" \"%1\"").arg(name),
         [&] { return ui.openFileNames(QStringLiteral("Abrir"), dir.path(), QString()).join(u'|'); }},
    };
    for (const auto& c : cases) {
        QString warning;
        ModalScript script({
            [&](QWidget* modal) {
                waitForListing(modal, dir.path());
                auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                edit->setText(c.typed);
                static_cast<QDialog*>(modal)->accept();  // QFileDialog makes it protected
            },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr) << modal->metaObject()->className();
                warning = box->text();
                box->accept();
            },
            [&](QWidget* modal) {
                ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
                static_cast<QDialog*>(modal)->reject();
            },
        });
        EXPECT_EQ(c.open(), QString()) << c.typed.toStdString();
        EXPECT_TRUE(script.finished()) << c.typed.toStdString();
        EXPECT_TRUE(warning.contains(QStringLiteral("es la base de datos que el programa tiene abierta")))
            << warning.toStdString();
        EXPECT_GT(locksHeldOn(database), 0);
    }
    EXPECT_TRUE(QFile::exists(database + QStringLiteral("-wal")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
}

}  // namespace
