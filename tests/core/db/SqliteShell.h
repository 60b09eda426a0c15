#pragma once
// Another process on a test's database file: SQLite's own shell, fed statements one batch at a
// time while it stays open, as a second session or a backup tool would hold the file.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace test {

class SqliteShell {
  public:
    explicit SqliteShell(const QString& database) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        EXPECT_FALSE(program.isEmpty()) << "the sqlite3 shell is not installed (scripts/install-deps.sh)";
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, {QStringLiteral("-batch"), database});
        EXPECT_TRUE(process_.waitForStarted(5000));
    }
    ~SqliteShell() {
        process_.write(".quit\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(1000);
        }
    }
    SqliteShell(const SqliteShell&) = delete;
    SqliteShell& operator=(const SqliteShell&) = delete;

    // What the shell printed for sql, its errors included.
    QString run(const QString& sql) {
        static const QByteArray marker("xjv-batch-done");
        process_.write(sql.toUtf8() + "\nSELECT '" + marker + "';\n");
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(marker) && clock.elapsed() < 20000) {
            process_.waitForReadyRead(200);
            output += process_.readAll();
        }
        EXPECT_TRUE(output.contains(marker)) << "the shell did not answer: " << output.toStdString();
        return QString::fromUtf8(output.left(output.indexOf(marker)));
    }

  private:
    QProcess process_;
};

}  // namespace test
