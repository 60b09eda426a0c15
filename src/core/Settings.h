#pragma once
// INI settings files, read and written the way Windows reads and writes them, so a settings file
// taken from a Windows installation works unchanged:
// - section and key names match without regard to case and surrounding blanks; the spelling first
//   written is kept;
// - a value is the rest of the line after the first '=', blanks trimmed, one pair of enclosing quotes
//   removed; backslashes and ';' are plain characters (C:\dir\ and Separador=; are read as written);
// - lines starting with ';' or '#' are comments; comments and order survive a rewrite;
// - the file is Windows-1252, or UTF-8 when it already is (or a value needs it); lines end in CR LF.
// QSettings is not used: it takes backslashes as escapes, ';' as a comment, percent-escapes blanks,
// keeps [General] apart and is case-sensitive, and misreads such files.
//
// Every call reads the file and every write saves it at once (atomically), as the Windows calls do,
// so several IniSettings on the same file never overwrite each other's changes.

#include <QString>
#include <QStringList>

namespace core {

// Why a settings file cannot be used as one. The readers of IniSettings take a missing or unreadable
// file as empty, as Windows does; a program that needs the file checks it first.
struct IniFileCheck {
    enum State { Ok, Missing, Folder, Unreadable, Empty, Malformed };
    State state = Ok;
    QString reason;    // Unreadable: what the system answered
    int line = 0;      // Malformed: the first line that is no section, key, comment or blank
    QString lineText;  // that line, cut to a readable length
};

// Empty: no section and no key. Malformed: a line that reading would skip as noise.
IniFileCheck checkIniFile(const QString& path);

class IniSettings {
  public:
    explicit IniSettings(const QString& path);

    const QString& path() const { return path_; }

    // The default when the key is absent; readInteger/readFloat/readBool also when the text is not a
    // number. readFloat accepts '.' or ',' as the decimal separator; readBool takes a non-zero integer,
    // "true" or "false".
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    int readInteger(const QString& section, const QString& key, int defaultValue = 0) const;
    double readFloat(const QString& section, const QString& key, double defaultValue = 0.0) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue = false) const;

    // Line breaks in a value are written as blanks: an INI line cannot hold them.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeFloat(const QString& section, const QString& key, double value);  // '.' as separator
    void writeBool(const QString& section, const QString& key, bool value);     // "1" / "0"

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const;  // the keys, in file order
    QStringList readSections() const;
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Writes are already on disk; false (with the message) when one since the last sync() failed.
    bool sync(QString* error = nullptr);

    // How many times the program saved a settings file: a reader that keeps what it read reads again
    // once this moves.
    static quint64 saves();

  private:
    struct Document;
    Document load() const;
    void save(const Document& doc);

    QString path_;
    QString failure_;
};

}  // namespace core
