#include "core/db/WorkTable.h"

#include "core/db/SelectionRow.h"

#include <sqlite3.h>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/SqliteDirect.h"

namespace core {

namespace {

using detail::failSqlite;
using detail::KeptIsoDate;
using detail::prepareSqlite;
using detail::readIsoDate;
using detail::sqliteHandle;

QString insertSql(const WorkTable& table, bool named) {
    QString names;
    QString values;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) {
            names += QStringLiteral(", ");
            values += QStringLiteral(", ");
        }
        names += QString::fromLatin1(table.columns[i].name);
        values += named ? QStringLiteral(":c%1").arg(i) : QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QString::fromLatin1(table.name), names, values);
}

}  // namespace

class WorkTableWriter::Backend {
  public:
    virtual ~Backend() = default;
    virtual void text(int column, const QString& value) = 0;
    virtual void text(int column, QStringView value) { text(column, value.toString()); }
    virtual void number(int column, double value) = 0;
    virtual void date(int column, TDateTime value) = 0;
    virtual void integer(int column, qint64 value) = 0;
    virtual void null(int column) = 0;
    virtual void exec() = 0;
};

class WorkTableReader::Backend {
  public:
    virtual ~Backend() = default;
    virtual bool next() = 0;
    virtual QString text(int column) const = 0;
    virtual void text(int column, int width, QString& into) const {
        into = text(column).trimmed();
        if (into.size() > width) {
            into.truncate(width);
        }
    }
    virtual bool asciiText(int, int, QLatin1StringView&) const { return false; }
    virtual bool utf8(int, QByteArrayView&) const { return false; }
    virtual bool isNull(int column) const = 0;
    virtual bool isNumber(int column) const = 0;
    virtual double number(int column) const = 0;
    virtual TDateTime date(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    virtual WorkTableReader::Held held(int column, double& number, QByteArrayView& utf8) const {
        if (isNull(column)) {
            return WorkTableReader::Held::Null;
        }
        if (isNumber(column)) {
            number = this->number(column);
            return WorkTableReader::Held::Number;
        }
        this->utf8(column, utf8);
        return WorkTableReader::Held::Text;
    }
};

namespace {

class SqliteWriter final : public WorkTableWriter::Backend {
  public:
    SqliteWriter(sqlite3* db, const WorkTable& table)
        : db_(db),
          sql_(insertSql(table, false)),
          statement_(prepareSqlite(db, sql_)),
          bound_(table.columns.size()),
          keepsIntegers_(table.columns.size()) {
        for (size_t i = 0; i < table.columns.size(); ++i) {
            keepsIntegers_[i] = keepsIntegers(db, table.name, table.columns[i].name) ? 1 : 0;
        }
    }
    ~SqliteWriter() override { sqlite3_finalize(statement_); }

    // SQLite keeps a statement's values from one execution to the next: a column whose value is the
    // one it already holds (most of a row repeats the row before) is not bound again.
    void text(int column, const QString& value) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        if (bound.kind != Kind::Text || (!sharesKept(value, bound.kept) && !holdsAscii(value, bound.text))) {
            bindText(column, value, bound);
        }
    }
    // Plain ASCII, most texts, is compared with the bytes bound and copied without a conversion.
    void text(int column, QStringView value) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        const size_t size = static_cast<size_t>(value.size());
        const char16_t* chars = value.utf16();
        char16_t any = 0;
        char16_t differ = bound.kind == Kind::Text && bound.text.size() == size ? 0 : 1;
        const auto* held = reinterpret_cast<const unsigned char*>(bound.text.data());
        for (size_t i = 0; i < size; ++i) {
            any |= chars[i];
            if (differ == 0)
                differ |= chars[i] ^ held[i];
        }
        if (any >= 0x80) {
            text(column, value.toString());
            return;
        }
        if (differ == 0)
            return;
        bound.text.resize(size);
        for (size_t i = 0; i < size; ++i) bound.text[i] = static_cast<char>(chars[i]);
        bound.kind = Kind::Text;
        if (bound.kept.data_ptr().isMutable())
            bound.kept = QString();
        sqlite3_bind_text(statement_, column + 1, bound.text.data(), static_cast<int>(size), SQLITE_STATIC);
    }
    void number(int column, double value) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        if (bound.kind != Kind::Number || std::memcmp(&bound.number, &value, sizeof value) != 0) {
            bound.kind = Kind::Number;
            bound.number = value;
            // A whole number goes in as the integer such a column would turn it into on every row.
            // Within 2^51 every SQLite release makes that turn; beyond it, SQLite decides as before.
            if (keepsIntegers_[static_cast<size_t>(column)] != 0 && std::fabs(value) < 2251799813685248.0 &&
                static_cast<double>(static_cast<sqlite3_int64>(value)) == value) {
                sqlite3_bind_int64(statement_, column + 1, static_cast<sqlite3_int64>(value));
            } else {
                sqlite3_bind_double(statement_, column + 1, value);
            }
        }
    }
    void date(int column, TDateTime value) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        if (bound.kind != Kind::Date || std::memcmp(&bound.number, &value, sizeof value) != 0) {
            const QByteArray text = (value == kNullDate ? QStringLiteral("1899-12-30") : ToIsoText(value)).toLatin1();
            bound.text.assign(text.constData(), static_cast<size_t>(text.size()));
            bound.kind = Kind::Date;
            bound.number = value;
            sqlite3_bind_text(statement_, column + 1, bound.text.data(), static_cast<int>(bound.text.size()),
                              SQLITE_STATIC);
        }
    }
    void integer(int column, qint64 value) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        if (bound.kind != Kind::Integer || bound.integer != value) {
            bound.kind = Kind::Integer;
            bound.integer = value;
            sqlite3_bind_int64(statement_, column + 1, value);
        }
    }
    void null(int column) override {
        Bound& bound = bound_[static_cast<size_t>(column)];
        if (bound.kind != Kind::Null) {
            bound.kind = Kind::Null;
            sqlite3_bind_null(statement_, column + 1);
        }
    }
    void exec() override {
        const int rc = sqlite3_step(statement_);
        sqlite3_reset(statement_);
        if (rc != SQLITE_DONE) failSqlite(db_, sql_);
    }

  private:
    enum class Kind { None, Text, Number, Date, Integer, Null };
    // What the statement holds for a column. A text's or date's UTF-8 stays here while bound.
    struct Bound {
        Kind kind = Kind::None;
        double number = 0;  // a number's or a date's value
        qint64 integer = 0;
        std::string text;
        // The text last bound, when its buffer was shared already: while this copy holds it too,
        // nobody writes over it in place, so that buffer given again is the bound text.
        QString kept;
    };

    // An unchanged column of a typed row mostly hands over the very text it handed before.
    static bool sharesKept(const QString& value, const QString& kept) {
        // Asked of the kept text first: a column given its owner's own buffer keeps none.
        return kept.data_ptr().isSharedWith(value.data_ptr()) &&
               value.data_ptr().data() == kept.data_ptr().data() && value.size() == kept.size();
    }

    // True when 'held' is 'value' in plain ASCII, the common case of a column that repeats the row
    // before: checked inline, everything else is bindText's.
    static bool holdsAscii(const QString& value, const std::string& held) {
        const size_t size = static_cast<size_t>(value.size());
        if (held.size() != size) {
            return false;
        }
        const char16_t* chars = reinterpret_cast<const char16_t*>(value.constData());
        const auto* bytes = reinterpret_cast<const unsigned char*>(held.data());
        char16_t any = 0;  // every character or'd together: below 0x80 when all are ASCII
        char16_t differ = 0;
        for (size_t i = 0; i < size; ++i) {
            any |= chars[i];
            differ |= chars[i] ^ bytes[i];
        }
        return any < 0x80 && differ == 0;
    }
    // Each column keeps its own buffer until the next record, so SQLite need not copy the text.
    Q_NEVER_INLINE void bindText(int column, const QString& value, Bound& bound) {
        if (!sameText(value, bound) || bound.kind != Kind::Text) {
            bound.kind = Kind::Text;
            sqlite3_bind_text(statement_, column + 1, bound.text.data(), static_cast<int>(bound.text.size()),
                              SQLITE_STATIC);
        }
        // Only a buffer shared already is kept: one its owner holds alone stays its owner's to
        // write over in place (a reader reading the next row into it). A text without a buffer of
        // its own may view characters that change under it, so it is never kept.
        if (value.data_ptr().isMutable() && !value.isDetached()) {
            bound.kept = value;
        } else if (bound.kept.data_ptr().isMutable()) {
            bound.kept = QString();
        }
    }
    // Puts 'value' in UTF-8 in the column's buffer; true when the buffer held it already. Plain
    // ASCII, most of a work row, is copied without a conversion of its own: it differs from the
    // buffer, or holdsAscii would have found it there.
    static bool sameText(const QString& value, Bound& bound) {
        std::string& out = bound.text;
        const char16_t* chars = reinterpret_cast<const char16_t*>(value.constData());
        const size_t size = static_cast<size_t>(value.size());
        char16_t any = 0;  // every character or'd together: below 0x80 when all are ASCII
        for (size_t i = 0; i < size; ++i) any |= chars[i];
        if (any >= 0x80) {
            const QByteArray utf8 = value.toUtf8();
            const size_t length = static_cast<size_t>(utf8.size());
            if (out.size() == length && std::memcmp(out.data(), utf8.constData(), length) == 0) return true;
            out.assign(utf8.constData(), length);
            return false;
        }
        out.resize(size);
        for (size_t i = 0; i < size; ++i) out[i] = static_cast<char>(chars[i]);
        return false;
    }
    // True when the column's declared type gives it integer or numeric affinity, under which SQLite
    // stores a whole number bound as a double as the integer it is; false when it cannot say.
    static bool keepsIntegers(sqlite3* db, const char* table, const char* column) {
        const char* declared = nullptr;
        if (sqlite3_table_column_metadata(db, nullptr, table, column, &declared, nullptr, nullptr, nullptr,
                                          nullptr) != SQLITE_OK ||
            declared == nullptr) {
            return false;
        }
        // SQLite's own order of the rules: INT, then the texts, the blobs and the reals; else numeric.
        const QByteArray type = QByteArray(declared).toUpper();
        if (type.contains("INT"))
            return true;
        for (const char* other : {"CHAR", "CLOB", "TEXT", "BLOB", "REAL", "FLOA", "DOUB"}) {
            if (type.contains(other))
                return false;
        }
        return !type.isEmpty();
    }

    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* statement_;
    std::vector<Bound> bound_;
    std::vector<char> keepsIntegers_;
};

class QueryWriter final : public WorkTableWriter::Backend {
  public:
    QueryWriter(Database& db, const WorkTable& table) : query_(db) {
        for (size_t i = 0; i < table.columns.size(); ++i) names_.push_back(QStringLiteral(":c%1").arg(i));
        query_.prepare(insertSql(table, true));
    }
    void text(int column, const QString& value) override { query_.bind(names_[static_cast<size_t>(column)], value); }
    void number(int column, double value) override { query_.bind(names_[static_cast<size_t>(column)], value); }
    void date(int column, TDateTime value) override { query_.bindDate(names_[static_cast<size_t>(column)], value); }
    void integer(int column, qint64 value) override { query_.bind(names_[static_cast<size_t>(column)], value); }
    void null(int column) override { query_.bindNull(names_[static_cast<size_t>(column)]); }
    void exec() override { query_.exec(); }

  private:
    Query query_;
    std::vector<QString> names_;
};

class SqliteReader final : public WorkTableReader::Backend {
  public:
    SqliteReader(sqlite3* db, const QString& sql, const Params& params)
        : db_(db),
          sql_(sql),
          statement_(prepareSqlite(db, sql)),
          lastDates_(static_cast<size_t>(sqlite3_column_count(statement_))) {
        for (const auto& [name, value] : params) bind(name, value);
    }
    ~SqliteReader() override { sqlite3_finalize(statement_); }

    bool next() override {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) failSqlite(db_, sql_);
        return false;
    }
    QString text(int column) const override {
        sqlite3_value* value = valueAt(column);
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return chars == nullptr ? QString() : QString::fromUtf8(chars, sqlite3_value_bytes(value));
    }
    void text(int column, int width, QString& into) const override {
        // Plain ASCII, most of a work row, is copied straight into the kept buffer (a blank text is the
        // empty, not null, text trimming leaves); anything else (NULL, other characters) takes the
        // general way.
        sqlite3_value* value = valueAt(column);
        const unsigned char* begin = sqlite3_value_text(value);
        if (begin != nullptr) {
            const unsigned char* end = begin + sqlite3_value_bytes(value);
            trimAscii(begin, end);
            if (begin == end) {
                if (into.isEmpty() && !into.isNull()) {
                    return;  // blank already: most blank columns stay blank row after row
                }
                if (into.isDetached()) {
                    into.resize(0);
                } else {
                    into = QString(0, Qt::Uninitialized);
                }
                return;
            }
            const qsizetype size = std::min<qsizetype>(end - begin, width);
            // Mostly the buffer is this text's alone and of the row before's length already.
            if (into.size() != size || !into.isDetached()) {
                if (!into.isDetached() || into.capacity() < size) {
                    into = QString(size, Qt::Uninitialized);
                } else {
                    into.resize(size);
                }
            }
            // Copied as if ASCII while checking it is; the general way below writes over it if not.
            // The buffer is detached by now, so its characters are written without asking again.
            auto* out = reinterpret_cast<char16_t*>(const_cast<QChar*>(into.constData()));
            unsigned char any = 0;
            for (qsizetype i = 0; i < size; ++i) {
                any |= begin[i];
                out[i] = begin[i];
            }
            for (const unsigned char* p = begin + size; p < end; ++p) {
                any |= *p;
            }
            if (any < 0x80) {
                return;
            }
        }
        generalText(column, width, into);
    }
    bool asciiText(int column, int width, QLatin1StringView& out) const override {
        sqlite3_value* value = valueAt(column);
        const unsigned char* begin = sqlite3_value_text(value);
        if (begin == nullptr) {
            return false;
        }
        const unsigned char* end = begin + sqlite3_value_bytes(value);
        unsigned char any = 0;
        for (const unsigned char* p = begin; p < end; ++p) {
            any |= *p;
        }
        if (any >= 0x80) {
            return false;
        }
        trimAscii(begin, end);
        out = QLatin1StringView(reinterpret_cast<const char*>(begin), std::min<qsizetype>(end - begin, width));
        return true;
    }
    bool utf8(int column, QByteArrayView& out) const override {
        sqlite3_value* value = valueAt(column);
        const unsigned char* chars = sqlite3_value_text(value);
        if (chars == nullptr) {
            return false;
        }
        out = QByteArrayView(chars, sqlite3_value_bytes(value));
        return true;
    }
    QVariant value(int column) const override {
        sqlite3_value* stored = valueAt(column);
        switch (sqlite3_value_type(stored)) {
            case SQLITE_BLOB:
                return QByteArray(static_cast<const char*>(sqlite3_value_blob(stored)), sqlite3_value_bytes(stored));
            case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_value_int64(stored)));
            case SQLITE_FLOAT: return QVariant(sqlite3_value_double(stored));
            case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
            default: return text(column);
        }
    }
    WorkTableReader::Held held(int column, double& number, QByteArrayView& utf8) const override {
        sqlite3_value* value = valueAt(column);
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL: return WorkTableReader::Held::Null;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: number = sqlite3_value_double(value); return WorkTableReader::Held::Number;
            default: {
                const unsigned char* chars = sqlite3_value_text(value);
                if (chars != nullptr) {
                    utf8 = QByteArrayView(chars, sqlite3_value_bytes(value));
                }
                return WorkTableReader::Held::Text;
            }
        }
    }
    bool isNull(int column) const override { return sqlite3_value_type(valueAt(column)) == SQLITE_NULL; }
    bool isNumber(int column) const override {
        const int type = sqlite3_value_type(valueAt(column));
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    }
    double number(int column) const override {
        sqlite3_value* value = valueAt(column);
        switch (sqlite3_value_type(value)) {
            case SQLITE_NULL: return 0;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: return sqlite3_value_double(value);
            default:
                return numberOfText(column);
        }
    }
    TDateTime date(int column) const override {
        sqlite3_value* stored = valueAt(column);
        const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(stored));
        if (chars == nullptr) {
            return kNullDate;  // NULL
        }
        const int size = sqlite3_value_bytes(stored);
        // Consecutive rows mostly repeat a column's date: the same ten characters are the same day.
        if (size == 10 && static_cast<size_t>(column) < lastDates_.size()) {
            const KeptIsoDate& last = lastDates_[static_cast<size_t>(column)];
            if (last.same(chars, size)) {
                return last.value();
            }
        }
        return dateOfText(column, chars, size);
    }

  private:
    // QString::trimmed over bytes: no byte of a character beyond ASCII is a blank of ASCII. A stored
    // text is mostly trimmed already: both ends told at once.
    static void trimAscii(const unsigned char*& begin, const unsigned char*& end) {
        const auto isSpace = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        if (begin != end && (isSpace(*begin) || isSpace(end[-1]))) {
            while (begin < end && isSpace(*begin)) {
                ++begin;
            }
            while (end > begin && isSpace(end[-1])) {
                --end;
            }
        }
    }
    // A date not the row before's: read, and kept for the next row when it is a plain day.
    Q_NEVER_INLINE TDateTime dateOfText(int column, const char* chars, int size) const {
        TDateTime out = kNullDate;
        if (size == 10 && (static_cast<size_t>(column) < lastDates_.size()
                               ? lastDates_[static_cast<size_t>(column)].read(chars, size, out)
                               : readIsoDate(chars, size, out))) {
            return out;
        }
        const QString value = QString::fromUtf8(chars, size).trimmed();
        if (value.isEmpty()) return kNullDate;
        if (TryFromIsoText(value, out)) return out;
        throw DbError(QStringLiteral("La columna %1 no tiene una fecha: '%2'")
                          .arg(QString::fromUtf8(sqlite3_column_name(statement_, column)), value),
                      sql_);
    }
    // NULL or a text beyond ASCII, rare: out of line, so that an ASCII text costs no more.
    Q_NEVER_INLINE void generalText(int column, int width, QString& into) const {
        WorkTableReader::Backend::text(column, width, into);
    }
    // A number stored as text, rare: out of line, so that reading a stored number costs no more.
    Q_NEVER_INLINE double numberOfText(int column) const {
        const QString value = text(column).trimmed();
        bool ok = false;
        const double n = value.toDouble(&ok);
        if (ok || value.isEmpty())
            return ok ? n : 0;
        throw DbError(QStringLiteral("La columna %1 no tiene un número: '%2'")
                          .arg(QString::fromUtf8(sqlite3_column_name(statement_, column)), value),
                      sql_);
    }
    // The current row's column, read through its value's own accessors: one call into the statement
    // per column rather than one per question asked of it. The connection is this thread's alone.
    sqlite3_value* valueAt(int column) const { return sqlite3_column_value(statement_, column); }

    void bind(const QString& name, const QVariant& value) { detail::bindSqlite(db_, statement_, sql_, name, value); }

    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* statement_;
    mutable std::vector<KeptIsoDate> lastDates_;
};

class QueryReader final : public WorkTableReader::Backend {
  public:
    QueryReader(Database& db, const QString& sql, const Params& params) : query_(db) {
        query_.prepare(sql);
        query_.bindAll(params);
        query_.exec();
    }
    bool next() override { return query_.next(); }
    QString text(int column) const override { return query_.asString(column); }
    bool isNull(int column) const override { return query_.isNull(column); }
    bool isNumber(int column) const override {
        switch (query_.value(column).typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                return true;
            default:
                return false;
        }
    }
    double number(int column) const override { return query_.asDouble(column); }
    TDateTime date(int column) const override { return query_.asDate(column); }
    QVariant value(int column) const override { return query_.value(column); }

  private:
    Query query_;
};

}  // namespace

WorkTableWriter::WorkTableWriter(Database& db, const WorkTable& table) {
    if (sqlite3* handle = sqliteHandle(db)) {
        backend_ = std::make_unique<SqliteWriter>(handle, table);
    } else {
        backend_ = std::make_unique<QueryWriter>(db, table);
    }
}

WorkTableWriter::~WorkTableWriter() = default;

void WorkTableWriter::text(int column, const QString& value) { backend_->text(column, value); }
void WorkTableWriter::text(int column, QStringView value) { backend_->text(column, value); }
void WorkTableWriter::number(int column, double value) { backend_->number(column, value); }
void WorkTableWriter::date(int column, TDateTime value) { backend_->date(column, value); }
void WorkTableWriter::integer(int column, qint64 value) { backend_->integer(column, value); }
void WorkTableWriter::null(int column) { backend_->null(column); }
void WorkTableWriter::exec() { backend_->exec(); }

WorkTableReader::WorkTableReader(Database& db, const QString& sql, const Params& params) {
    if (sqlite3* handle = sqliteHandle(db)) {
        backend_ = std::make_unique<SqliteReader>(handle, sql, params);
    } else {
        backend_ = std::make_unique<QueryReader>(db, sql, params);
    }
}

WorkTableReader::~WorkTableReader() = default;

bool WorkTableReader::next() { return backend_->next(); }
QString WorkTableReader::text(int column) const { return backend_->text(column); }
void WorkTableReader::text(int column, int width, QString& into) const {
    backend_->text(column, width, into);
}
bool WorkTableReader::asciiText(int column, int width, QLatin1StringView& out) const {
    return backend_->asciiText(column, width, out);
}
bool WorkTableReader::utf8(int column, QByteArrayView& out) const { return backend_->utf8(column, out); }
bool WorkTableReader::isNull(int column) const { return backend_->isNull(column); }
bool WorkTableReader::isNumber(int column) const { return backend_->isNumber(column); }
double WorkTableReader::number(int column) const { return backend_->number(column); }
TDateTime WorkTableReader::date(int column) const { return backend_->date(column); }
QVariant WorkTableReader::value(int column) const { return backend_->value(column); }
WorkTableReader::Held WorkTableReader::held(int column, double& number, QByteArrayView& utf8) const {
    return backend_->held(column, number, utf8);
}

QString selectColumns(const WorkTable& table, const QString& prefix) {
    QString out;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) out += QStringLiteral(", ");
        out += prefix + QString::fromLatin1(table.columns[i].name);
    }
    return out;
}

QString selectColumns(const WorkTable& table, const QString& prefix, const QHash<QString, QString>& expressions) {
    QString out;
    qsizetype named = 0;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) out += QStringLiteral(", ");
        const QString name = QString::fromLatin1(table.columns[i].name);
        const auto expression = expressions.constFind(name);
        if (expression == expressions.cend()) {
            out += prefix + name;
        } else {
            out += *expression + QStringLiteral(" AS ") + name;
            ++named;
        }
    }
    if (named != expressions.size()) {
        for (auto it = expressions.cbegin(); it != expressions.cend(); ++it) {
            const bool isColumn = std::any_of(table.columns.begin(), table.columns.end(),
                                              [&](const WorkColumn& c) { return it.key() == QLatin1String(c.name); });
            if (!isColumn) throw std::invalid_argument("selectColumns: no column " + it.key().toStdString());
        }
    }
    return out;
}

}  // namespace core
