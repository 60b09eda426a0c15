#pragma once
// A file about to be replaced together with database rows, kept aside until both are in place:
//
//     core::KeptFile previous(path);     // a copy of the file there now, when there is one
//     file.commit();                     // the new file takes its place
//     guard.commit();                    // the rows
//     previous.release();                // both done: the copy goes
//
// Leaving the scope without release() puts the previous file back (or removes the new one when
// there was none), so a failed commit leaves the old file beside the old rows.

#include <QString>

namespace core {

class KeptFile {
  public:
    explicit KeptFile(const QString& path);
    ~KeptFile();  // puts the previous file back unless released; never throws
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    bool ok() const { return error_.isEmpty(); }  // false: no copy could be made (see error())
    const QString& error() const { return error_; }
    void release();

  private:
    QString path_;
    QString copy_;  // empty: there was no file
    QString error_;
    bool released_ = false;
};

}  // namespace core
