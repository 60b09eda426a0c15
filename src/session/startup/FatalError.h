#pragma once
// A failure after which the program cannot go on: a refused command line, a database that does not
// open, a named statement missing for the database kind. The routine that finds it throws; only
// main() (and the application's event dispatch) catches it, shows the message and ends the program
// with exitCode(). Handlers elsewhere must let it pass: catch DbError, not std::exception.

#include <QString>
#include <stdexcept>

namespace session {

class FatalError : public std::runtime_error {
  public:
    FatalError(const QString& title, const QString& text, int exitCode = 1);

    const QString& title() const { return title_; }
    const QString& text() const { return text_; }
    int exitCode() const { return exitCode_; }

  private:
    QString title_;
    QString text_;
    int exitCode_;
};

}  // namespace session
