#pragma once
// Points the system's temporary folder at a folder of the test and puts the previous one back
// however the test ends: the program writes its traces and exports there.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace test {

class TemporaryFolder {
  public:
    explicit TemporaryFolder(const QString& path)
        : hadTemp_(qEnvironmentVariableIsSet("TMPDIR")), previous_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder() {
        if (hadTemp_) {
            qputenv("TMPDIR", previous_);
        } else {
            qunsetenv("TMPDIR");
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  private:
    bool hadTemp_;
    QByteArray previous_;
};

}  // namespace test
