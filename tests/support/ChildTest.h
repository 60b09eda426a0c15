#pragma once
// Runs one disabled test of this test program in a child process, for tests that need a process
// stopped as a kill would stop it:
//
//     const test::ChildRun run = test::runChildTest(QStringLiteral("Suite.DISABLED_Child"), {{"VAR",
//     "value"}});

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

namespace test {

struct ChildRun {
    int exitCode = -1;  // -1: it did not end in time
    QByteArray output;  // its standard output and error, for a failure's message
};

inline ChildRun runChildTest(const QString& test, const QList<QPair<QString, QString>>& environment,
                             int timeoutMilliseconds = 120000) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) {
        variables.insert(name, value);
    }
    child.setProcessEnvironment(variables);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test,
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
    ChildRun run;
    if (child.waitForFinished(timeoutMilliseconds)) {
        run.exitCode = child.exitCode();
    }
    run.output = child.readAll();
    return run;
}

}  // namespace test
