#pragma once
// The one exception of the database layer: what the driver said and the statement it refused.

#include <QString>
#include <stdexcept>

namespace core {

class DbError : public std::runtime_error {
  public:
    // context names where it happened (a script file and statement) when the caller knows it.
    explicit DbError(const QString& driverText, const QString& sql = {}, const QString& context = {});

    const QString& driverText() const { return driverText_; }
    const QString& sql() const { return sql_; }
    const QString& context() const { return context_; }
    // The text shown to the user: context, driver text, then the SQL on its own line.
    QString message() const;

  private:
    QString driverText_;
    QString sql_;
    QString context_;
};

}  // namespace core
