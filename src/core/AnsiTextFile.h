#pragma once
// Supervisor text files: Windows-1252 (the ANSI code page the supervisors' loaders expect), CR LF line
// ends, no byte-order mark. Written through QSaveFile so a failed or abandoned run leaves no partial
// file and keeps the previous one.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>

namespace core {

// Characters Windows-1252 lacks become '?'; a character outside the Basic Multilingual Plane counts
// as one. 'replaced' (optional) receives how many were replaced.
QByteArray toWindows1252(const QString& text, int* replaced = nullptr);
QString fromWindows1252(const QByteArray& bytes);
bool fitsWindows1252(const QString& text);

// A text file's bytes as text: UTF-8 after a UTF-8 byte-order mark (spreadsheets save "CSV UTF-8"
// that way) or when the bytes are valid UTF-8 with some non-ASCII character; Windows-1252 otherwise.
QString decodeTextFile(const QByteArray& bytes);
// Reads a text file line by line, decoded as decodeTextFile says; CR LF, LF and a lone CR each end a
// line.
bool readAnsiLines(const QString& path, QStringList& lines, QString* error = nullptr);

class AnsiTextFile {
  public:
    explicit AnsiTextFile(const QString& path);
    // Written straight to stagingPath, which the caller later puts at path: commit() leaves it whole
    // and on disk there, and a failure removes it. Messages name path.
    AnsiTextFile(const QString& path, const QString& stagingPath);
    ~AnsiTextFile();  // discards everything written unless commit() succeeded
    AnsiTextFile(const AnsiTextFile&) = delete;
    AnsiTextFile& operator=(const AnsiTextFile&) = delete;

    bool open(QString* error = nullptr);
    void write(const QString& text);
    void writeLine(const QString& line = QString());  // appends CR LF
    // Replaces the target file atomically. A full disk gives "No se pudo grabar el archivo <path>: el
    // disco está lleno".
    bool commit(QString* error = nullptr);
    void discard();

    // From the next open() on, the BLAKE2b-256 of the bytes is taken as they are written, so that a
    // caller who records it need not read the file again; digest() gives it once commit() succeeded.
    void hashWhileWriting();
    QByteArray digest() const;

    bool isOpen() const { return file_->isOpen(); }
    const QString& path() const { return path_; }
    int replacedCharacters() const { return replaced_; }  // written as '?'

  private:
    void writeBytes(const QByteArray& bytes);
    void noteWriteFailure();
    bool finishWriting();

    QString path_;
    std::unique_ptr<QFileDevice> file_;
    bool staged_ = false;
    QByteArray line_;  // kept between lines so a line needs no allocation of its own
    class Hash;
    std::unique_ptr<Hash> hash_;

    int replaced_ = 0;
    bool writeFailed_ = false;
    int writeErrno_ = 0;  // why the first failed write failed
};

}  // namespace core
