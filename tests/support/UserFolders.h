#pragma once
// Points the user's home and configuration folders at a folder of the test and puts the previous
// ones back however the test ends: what a developer or a user keeps in theirs (the program's WIN.INI,
// Qt's own settings) never changes a test's outcome, and what a test writes there goes with it.
// Where the standard folders do not come from the environment (Windows), Qt's test mode for standard
// paths, which every test program turns on, keeps them apart from the user's.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace test {

class UserFolders {
  public:
    explicit UserFolders(const QString& home) {
        point("HOME", home);
        point("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        point("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        point("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        point("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
    }
    ~UserFolders() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet) {
                qputenv(it->name, it->value);
            } else {
                qunsetenv(it->name);
            }
        }
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

  private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    void point(const char* name, const QString& folder) {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, QFile::encodeName(folder));
    }

    std::vector<Saved> saved_;
};

}  // namespace test
