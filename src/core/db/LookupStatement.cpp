#include "core/db/LookupStatement.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QLocale>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SqliteDirect.h"

namespace core {

class LookupStatement::Backend {
  public:
    virtual ~Backend() = default;
    virtual void bind(int parameter, const QString& value) = 0;
    virtual void bind(int parameter, double value) = 0;
    virtual void bindDate(int parameter, TDateTime value) = 0;
    virtual void bindNull(int parameter) = 0;
    virtual void run() = 0;
    virtual bool first() = 0;
    virtual void finish() = 0;
    virtual bool isNull(int column) const = 0;
    virtual QString asString(int column) const = 0;
    virtual double asDouble(int column) const = 0;
};

namespace {

QString withColon(const QString& name) {
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

class SqliteLookup final : public LookupStatement::Backend {
  public:
    SqliteLookup(sqlite3* db, const QString& sql, const QStringList& parameters)
        : db_(db), sql_(sql), statement_(detail::prepareSqlite(db, sql)), texts_(size_t(parameters.size())) {
        for (const QString& name : parameters)
            places_.push_back(sqlite3_bind_parameter_index(statement_, withColon(name).toUtf8().constData()));
    }
    ~SqliteLookup() override { sqlite3_finalize(statement_); }

    void bind(int parameter, const QString& value) override {
        const int place = places_.at(size_t(parameter));
        if (place == 0) return;
        finish();
        std::string& utf8 = texts_[size_t(parameter)];
        detail::toUtf8(value, utf8);
        check(sqlite3_bind_text(statement_, place, utf8.data(), int(utf8.size()), SQLITE_STATIC));
    }
    void bind(int parameter, double value) override {
        const int place = places_.at(size_t(parameter));
        if (place == 0) return;
        finish();
        check(sqlite3_bind_double(statement_, place, value));
    }
    void bindDate(int parameter, TDateTime value) override {
        bind(parameter, value == kNullDate ? QStringLiteral("1899-12-30") : ToIsoText(value));
    }
    void bindNull(int parameter) override {
        const int place = places_.at(size_t(parameter));
        if (place == 0) return;
        finish();
        check(sqlite3_bind_null(statement_, place));
    }
    void run() override {
        first();
        finish();
    }
    bool first() override {
        finish();
        stepped_ = true;
        const int rc = sqlite3_step(statement_);
        onRow_ = rc == SQLITE_ROW;
        if (!onRow_ && rc != SQLITE_DONE) detail::failSqlite(db_, sql_);
        return onRow_;
    }
    // A statement stepped takes new values only once reset.
    void finish() override {
        if (stepped_) sqlite3_reset(statement_);
        stepped_ = false;
        onRow_ = false;
    }
    bool isNull(int column) const override { return sqlite3_value_type(value(column)) == SQLITE_NULL; }
    QString asString(int column) const override {
        sqlite3_value* stored = value(column);
        switch (sqlite3_value_type(stored)) {
            case SQLITE_NULL: return QString();
            case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(stored));
            case SQLITE_FLOAT:
                return QString::number(sqlite3_value_double(stored), 'g', QLocale::FloatingPointShortest);
            case SQLITE_BLOB:
                return QString::fromUtf8(static_cast<const char*>(sqlite3_value_blob(stored)),
                                         sqlite3_value_bytes(stored));
            default: return text(stored);
        }
    }
    double asDouble(int column) const override {
        sqlite3_value* stored = value(column);
        switch (sqlite3_value_type(stored)) {
            case SQLITE_NULL: return 0;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: return sqlite3_value_double(stored);
            default: break;
        }
        const QString text = asString(column);
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok || text.trimmed().isEmpty()) return ok ? number : 0;
        throw DbError(QStringLiteral("La columna %1 no tiene un número: '%2'")
                          .arg(QString::fromUtf8(sqlite3_column_name(statement_, column)), text),
                      sql_);
    }

  private:
    void check(int rc) const {
        if (rc != SQLITE_OK) detail::failSqlite(db_, sql_);
    }
    sqlite3_value* value(int column) const {
        if (!onRow_) throw DbError(QStringLiteral("La consulta no está en una fila"), sql_);
        if (column < 0 || column >= sqlite3_column_count(statement_))
            throw DbError(QStringLiteral("No existe la columna número %1").arg(column), sql_);
        return sqlite3_column_value(statement_, column);
    }
    // As Query reads a text: plain ASCII widened, anything else through SQLite's UTF-16.
    static QString text(sqlite3_value* stored) {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(stored));
        const int size = sqlite3_value_bytes(stored);
        if (utf8 != nullptr) {
            static const QChar none;
            if (size == 0) return QString(&none, 0);  // empty, not null
            unsigned char any = 0;
            for (int i = 0; i < size; ++i) any |= static_cast<unsigned char>(utf8[i]);
            if (any < 0x80) return QString::fromLatin1(utf8, size);
        }
        return QString(static_cast<const QChar*>(sqlite3_value_text16(stored)), sqlite3_value_bytes16(stored) / 2);
    }

    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* statement_;
    std::vector<int> places_;                // by parameter; 0 when the statement lacks it
    std::vector<std::string> texts_;         // a text parameter's UTF-8, SQLite's while bound
    bool stepped_ = false;
    bool onRow_ = false;
};

class QueryLookup final : public LookupStatement::Backend {
  public:
    QueryLookup(const Database& db, const QString& sql, const QStringList& parameters) : query_(db) {
        for (const QString& name : parameters) names_ << withColon(name);
        query_.prepare(sql);
    }
    void bind(int parameter, const QString& value) override { query_.bind(names_.at(parameter), value); }
    void bind(int parameter, double value) override { query_.bind(names_.at(parameter), value); }
    void bindDate(int parameter, TDateTime value) override { query_.bindDate(names_.at(parameter), value); }
    void bindNull(int parameter) override { query_.bind(names_.at(parameter), QVariant()); }
    void run() override { query_.exec(); }
    bool first() override {
        query_.exec();
        return query_.next();
    }
    void finish() override { query_.finish(); }
    bool isNull(int column) const override { return query_.isNull(column); }
    QString asString(int column) const override { return query_.asString(column); }
    double asDouble(int column) const override { return query_.asDouble(column); }

  private:
    Query query_;
    QStringList names_;
};

}  // namespace

LookupStatement::LookupStatement(const Database& db, const QString& sql, const QStringList& parameters) {
    if (sqlite3* handle = detail::sqliteHandle(db)) {
        backend_ = std::make_unique<SqliteLookup>(handle, sql, parameters);
    } else {
        backend_ = std::make_unique<QueryLookup>(db, sql, parameters);
    }
}

LookupStatement::~LookupStatement() = default;

void LookupStatement::bind(int parameter, const QString& value) { backend_->bind(parameter, value); }
void LookupStatement::bind(int parameter, double value) { backend_->bind(parameter, value); }
void LookupStatement::bindDate(int parameter, TDateTime value) { backend_->bindDate(parameter, value); }
void LookupStatement::bindNull(int parameter) { backend_->bindNull(parameter); }
void LookupStatement::run() { backend_->run(); }
bool LookupStatement::first() { return backend_->first(); }
void LookupStatement::finish() { backend_->finish(); }
bool LookupStatement::isNull(int column) const { return backend_->isNull(column); }
QString LookupStatement::asString(int column) const { return backend_->asString(column); }
double LookupStatement::asDouble(int column) const { return backend_->asDouble(column); }

}  // namespace core
