#include "core/db/Query.h"

#include <sqlite3.h>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/db/CivilDateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/LockWait.h"
#include "core/db/SqliteDirect.h"
#include "core/db/StatementEvents.h"
#include "core/db/StatementPool.h"

namespace core {

namespace {

QString placeholder(const QString& name) {
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

// A QString that is empty but not null: drivers bind a null QString as NULL.
const QString& emptyText() {
    static const QString empty = QStringLiteral("");
    return empty;
}

// An ODBC driver types its values by the column; the callers read them as they come from the
// embedded database: dates as the program's ISO text, whole numbers as qlonglong, NULL as a null
// text whatever the column's type.
QVariant fromOdbc(const QVariant& v) {
    if (v.isNull()) {
        return QVariant(QMetaType::fromType<QString>());
    }
    switch (v.typeId()) {
        case QMetaType::QDate:
            return ToIsoText(FromQDate(v.toDate()));
        case QMetaType::QDateTime:
            return ToIsoText(civilDateTime(v.toDateTime()));
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return v.toLongLong();
        default:
            return v;
    }
}

}  // namespace

namespace detail {

// One column's value on the current row: the statement's own, or the one kept when the rows were
// read ahead, which answers as the statement's did. A kept value is a tag byte and its contents:
// a whole or real number's 8 bytes; a text's or blob's length and bytes, and a text that is not
// plain ASCII also as SQLite's UTF-16 gave it. (ReadAheadRows keeps a record's field values, every
// number as a double: a query must still tell a whole number from a real one, and a blob from a text.)
class HeldValue {
  public:
    enum Tag : unsigned char { Null, Integer, Float, Ascii, Wide, Blob };

    explicit HeldValue(sqlite3_value* live) : live_(live) {}
    explicit HeldValue(const char* kept) : kept_(kept) {}

    int type() const {
        if (live_ != nullptr)
            return sqlite3_value_type(live_);
        switch (tag()) {
            case Integer: return SQLITE_INTEGER;
            case Float: return SQLITE_FLOAT;
            case Ascii:
            case Wide: return SQLITE_TEXT;
            case Blob: return SQLITE_BLOB;
            default: return SQLITE_NULL;
        }
    }
    // A text's UTF-8 (a blob's bytes); null for a kept value of another kind.
    const unsigned char* text() const {
        if (live_ != nullptr)
            return sqlite3_value_text(live_);
        return tag() >= Ascii ? reinterpret_cast<const unsigned char*>(kept_ + 1 + sizeof(int)) : nullptr;
    }
    int bytes() const { return live_ != nullptr ? sqlite3_value_bytes(live_) : tag() >= Ascii ? length(1) : 0; }
    const void* text16() const {
        if (live_ != nullptr)
            return sqlite3_value_text16(live_);
        if (tag() == Ascii)
            return nullptr;  // never asked: plain ASCII is widened from its UTF-8
        return kept_ + 1 + 2 * sizeof(int) + length(1);
    }
    int bytes16() const {
        if (live_ != nullptr)
            return sqlite3_value_bytes16(live_);
        return tag() == Wide ? length(1 + sizeof(int) + length(1)) : 0;
    }
    const void* blob() const { return live_ != nullptr ? sqlite3_value_blob(live_) : text(); }
    sqlite3_int64 integer() const {
        if (live_ != nullptr)
            return sqlite3_value_int64(live_);
        if (tag() == Integer)
            return number<sqlite3_int64>();
        // As SQLite turns a real into a whole number: out of range, the nearest end.
        const double real = tag() == Float ? number<double>() : 0.0;
        if (real <= double(std::numeric_limits<sqlite3_int64>::min()))
            return std::numeric_limits<sqlite3_int64>::min();
        if (real >= double(std::numeric_limits<sqlite3_int64>::max()))
            return std::numeric_limits<sqlite3_int64>::max();
        return static_cast<sqlite3_int64>(real);
    }
    double real() const {
        if (live_ != nullptr)
            return sqlite3_value_double(live_);
        return tag() == Integer ? static_cast<double>(number<sqlite3_int64>()) : number<double>();
    }

    // How many bytes the kept value takes.
    size_t keptSize() const {
        switch (tag()) {
            case Integer:
            case Float: return 1 + 8;
            case Ascii:
            case Blob: return 1 + sizeof(int) + size_t(length(1));
            case Wide: return 1 + 2 * sizeof(int) + size_t(length(1)) + size_t(bytes16());
            default: return 1;
        }
    }

    // The statement's value, kept at the end of 'into'.
    static void keep(sqlite3_value* value, std::vector<char>& into) {
        const auto put = [&into](const void* from, size_t size) {
            const auto* bytes = static_cast<const char*>(from);
            into.insert(into.end(), bytes, bytes + size);
        };
        const auto putLength = [&put](int size) { put(&size, sizeof size); };
        switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER: {
                into.push_back(char(Integer));
                const sqlite3_int64 whole = sqlite3_value_int64(value);
                put(&whole, sizeof whole);
                return;
            }
            case SQLITE_FLOAT: {
                into.push_back(char(Float));
                const double real = sqlite3_value_double(value);
                put(&real, sizeof real);
                return;
            }
            case SQLITE_TEXT: {
                const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
                const int size = sqlite3_value_bytes(value);
                unsigned char any = 0;
                for (int i = 0; i < size; ++i)
                    any |= static_cast<unsigned char>(chars[i]);
                into.push_back(char(any < 0x80 ? Ascii : Wide));
                putLength(size);
                put(chars, size_t(size));
                if (any >= 0x80) {
                    const void* wide = sqlite3_value_text16(value);
                    const int wideSize = sqlite3_value_bytes16(value);
                    putLength(wideSize);
                    put(wide, size_t(wideSize));
                }
                return;
            }
            case SQLITE_BLOB: {
                into.push_back(char(Blob));
                const int size = sqlite3_value_bytes(value);
                putLength(size);
                put(sqlite3_value_blob(value), size_t(size));
                return;
            }
            default: into.push_back(char(Null)); return;
        }
    }

  private:
    Tag tag() const { return static_cast<Tag>(static_cast<unsigned char>(*kept_)); }
    int length(size_t at) const {
        int size = 0;
        std::memcpy(&size, kept_ + at, sizeof size);
        return size;
    }
    template <class T>
    T number() const {
        T value{};
        std::memcpy(&value, kept_ + 1, sizeof value);
        return value;
    }

    sqlite3_value* live_ = nullptr;
    const char* kept_ = nullptr;
};

// A statement stepped on the connection's SQLite handle; its columns read as Qt's driver reads them.
class DirectRows {
  public:
    DirectRows(sqlite3* db, const QString& sql)
        : db_(db),
          sql_(sql),
          statement_(prepareSqlite(db, sql)),
          columns_(sqlite3_column_count(statement_)),
          last_(static_cast<size_t>(columns_)),
          parameters_(db, statement_, sql) {}
    ~DirectRows() { sqlite3_finalize(statement_); }
    DirectRows(const DirectRows&) = delete;
    DirectRows& operator=(const DirectRows&) = delete;

    void bind(const QString& name, const QVariant& value) {
        finish();  // a statement already stepped takes new values only once reset
        parameters_.bind(name, value);
    }
    void exec() {
        sqlite3_reset(statement_);
        forgetKept();
        onRow_ = false;
        done_ = false;
    }
    bool next() {
        if (done_)
            return false;
        if (keptRows_ >= 0) {
            onRow_ = ++current_ < keptRows_;
            done_ = !onRow_;
            if (onRow_) {
                size_t at = keptRowAt_[size_t(current_)];
                for (size_t c = 0; c < keptColumnAt_.size(); ++c) {
                    keptColumnAt_[c] = at;
                    at += HeldValue(kept_.data() + at).keptSize();
                }
            }
            return onRow_;
        }
        const int rc = sqlite3_step(statement_);
        onRow_ = rc == SQLITE_ROW;
        if (onRow_)
            return true;
        done_ = true;
        if (rc != SQLITE_DONE)
            failSqlite(db_, sql_);
        return false;
    }
    void finish() {
        sqlite3_reset(statement_);
        forgetKept();
        onRow_ = false;
        done_ = true;
    }
    // Every row still to come, read now and kept; the statement's read ends. Their count.
    int keepRows() {
        std::vector<char> kept;
        std::vector<size_t> rowAt;
        int rows = 0;
        for (;;) {
            const int rc = done_ ? SQLITE_DONE : sqlite3_step(statement_);
            if (rc != SQLITE_ROW) {
                if (rc != SQLITE_DONE) {
                    finish();
                    failSqlite(db_, sql_);
                }
                break;
            }
            rowAt.push_back(kept.size());
            for (int c = 0; c < columns_; ++c)
                HeldValue::keep(sqlite3_column_value(statement_, c), kept);
            ++rows;
        }
        sqlite3_reset(statement_);
        kept_ = std::move(kept);
        keptRowAt_ = std::move(rowAt);
        keptColumnAt_.assign(size_t(columns_), 0);
        keptRows_ = rows;
        current_ = -1;
        onRow_ = false;
        done_ = false;
        return rows;
    }
    bool onRow() const { return onRow_; }
    bool active() const { return !done_; }

    QStringList columnNames() const {
        QStringList names;
        for (int i = 0; i < columns_; ++i) {
            // As Qt's driver names them: without quotes or the table's prefix.
            QString name = QString::fromUtf8(sqlite3_column_name(statement_, i)).remove(QLatin1Char('"'));
            names << name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        }
        return names;
    }
    // The current row's column: one call into the statement, its type and contents read from it,
    // or the value kept for it.
    HeldValue stored(int column) const {
        if (keptRows_ >= 0)
            return HeldValue(kept_.data() + keptColumnAt_[size_t(column)]);
        return HeldValue(sqlite3_column_value(statement_, column));
    }
    QString text(int column, const HeldValue& value) const {
        // Plain ASCII, most texts, is widened straight from SQLite's UTF-8; any other text comes
        // through SQLite's UTF-16 as Qt's driver reads it.
        const auto* utf8 = value.text();
        const int size = value.bytes();
        if (utf8 != nullptr) {
            static const QChar none;
            if (size == 0)
                return QString(&none, 0);  // empty, not null, as Qt's driver gives it
            if (const QString* same = plainText(column, reinterpret_cast<const char*>(utf8), size))
                return *same;
        }
        const void* chars = value.text16();
        return QString(static_cast<const QChar*>(chars), value.bytes16() / 2);
    }
    // A NULL or a stored date form read without a QVariant; false for anything else.
    bool date(int column, const HeldValue& value, TDateTime& out) const {
        switch (value.type()) {
            case SQLITE_NULL:
                out = kNullDate;
                return true;
            case SQLITE_TEXT: {
                const char* chars = reinterpret_cast<const char*>(value.text());
                const int size = value.bytes();
                // The column's date of the row before, most often the same day, is not read again.
                Last* last = kept(column);
                if (last == nullptr)
                    return readIsoDate(chars, size, out);
                if (last->date.same(chars, size)) {
                    out = last->date.value();
                    return true;
                }
                return last->date.read(chars, size, out);
            }
            default:
                return false;
        }
    }
    QVariant value(int column) const {
        const HeldValue stored = this->stored(column);
        switch (stored.type()) {
            case SQLITE_BLOB:
                return QByteArray(static_cast<const char*>(stored.blob()), stored.bytes());
            case SQLITE_INTEGER:
                return QVariant(static_cast<qlonglong>(stored.integer()));
            case SQLITE_FLOAT:
                return QVariant(stored.real());
            case SQLITE_NULL:
                return QVariant(QMetaType::fromType<QString>());
            default:
                return text(column, stored);
        }
    }

  private:
    // What a column gave last: its plain text, as characters and as bytes, and its last date.
    struct Last {
        QString text;
        std::string bytes;
        KeptIsoDate date;
    };
    Last* kept(int column) const {
        return column >= 0 && column < columns_ ? &last_[static_cast<size_t>(column)] : nullptr;
    }

    // A column's text the row before gave is given again, shared: the texts that repeat from row to
    // row (a company, a portfolio, a code) are not made anew for every row. Null when the text is not
    // plain ASCII.
    const QString* plainText(int column, const char* chars, int size) const {
        Last* last = kept(column);
        if (last != nullptr && last->bytes.size() == size_t(size) &&
            std::memcmp(last->bytes.data(), chars, size_t(size)) == 0)
            return &last->text;
        unsigned char any = 0;
        for (int i = 0; i < size; ++i)
            any |= static_cast<unsigned char>(chars[i]);
        if (any >= 0x80)
            return nullptr;
        if (last == nullptr) {
            spare_ = QString::fromLatin1(chars, size);
            return &spare_;
        }
        last->text = QString::fromLatin1(chars, size);
        last->bytes.assign(chars, size_t(size));
        return &last->text;
    }

    void forgetKept() {
        kept_ = {};
        keptRowAt_ = {};
        keptColumnAt_ = {};
        keptRows_ = -1;
        current_ = -1;
    }

    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* statement_;
    int columns_;
    bool onRow_ = false;
    bool done_ = true;
    std::vector<char> kept_;             // the rows read ahead, their values one after the other
    std::vector<size_t> keptRowAt_;      // where each row starts in kept_
    std::vector<size_t> keptColumnAt_;   // where each column of the current row starts
    int keptRows_ = -1;           // -1: rows come from the statement
    int current_ = -1;
    mutable std::vector<Last> last_;    // by column
    mutable QString spare_;             // for a column the statement did not announce
    StatementParameters parameters_;
};

}  // namespace detail

namespace {

// A known column of a direct statement on its row, the common case, checked without a call out.
bool onKnownColumn(const detail::DirectRows& rows, bool known, qsizetype count, int column) {
    return known && column >= 0 && column < count && rows.onRow();
}

// The statement run by 'attempt', tried again while another session holds the lock, up to the
// connection's busy time-out; false when it failed.
template <class Attempt>
bool execWaitingForLocks(const Database& db, const QSqlQuery& query, Attempt&& attempt) {
    detail::LockWaitClock* clock = db.lockWait();
    if (clock == nullptr)
        return attempt();
    return clock->run(attempt, [&query] { return detail::isBusyCode(query.lastError().nativeErrorCode()); });
}

}  // namespace

// SQLite's primary result codes say what failed; the ODBC drivers' codes differ by vendor and get the
// general sentence.
QString failureSentence(DbKind kind, const QString& nativeCode) {
    if (kind == DbKind::Sqlite) {
        bool numeric = false;
        const int code = nativeCode.toInt(&numeric) & 0xFF;
        if (numeric) {
            switch (code) {
                case 5:
                case 6:
                    return QStringLiteral("La base de datos está ocupada por otro proceso");
                case 8:
                    return QStringLiteral("La base de datos es de solo lectura: no se pudo grabar");
                case 10:
                case 14:
                    return QStringLiteral("No se pudo leer o grabar el archivo de la base de datos");
                case 11:
                case 26:
                    return QStringLiteral("El archivo no es una base de datos válida");
                case 13:
                    return QStringLiteral("El disco de la base de datos está lleno");
                case 19:
                    return QStringLiteral("Los datos no cumplen una restricción de la base de datos");
                default:
                    break;
            }
        }
    }
    return QStringLiteral("La base de datos rechazó la instrucción");
}

DbError detail::statementFailure(DbKind kind, const QString& nativeCode, const QString& driverText,
                                 const QString& sql) {
    const QString sentence = failureSentence(kind, nativeCode);
    const int code = nativeCode.toInt() & 0xFF;
    if (kind == DbKind::Sqlite && (code == 5 || code == 6)) {
        return DbError(sentence, sql);
    }
    return DbError(driverText, sql, sentence);
}

Query::Query(const Database& db) {
    if (!db.isOpen()) {
        throw DbError(
            QStringLiteral("La conexión a base de datos %1 no está abierta").arg(db.connectionName()));
    }
    db_ = &db;
    pool_ = db.statementPool();
    kind_ = db.kind();
    odbc_ = db.throughOdbc();
    freshStatement();
}

Query::~Query() {
    giveBack();
}

Query::Query(Query&& other) noexcept
    : query_(std::move(other.query_)),
      direct_(std::move(other.direct_)),
      wantsDirect_(other.wantsDirect_),
      db_(other.db_),
      pool_(std::move(other.pool_)),
      pooled_(std::exchange(other.pooled_, false)),
      forwardOnly_(other.forwardOnly_),
      boundNames_(std::move(other.boundNames_)),
      kind_(other.kind_),
      odbc_(other.odbc_),
      sql_(std::move(other.sql_)),
      columnList_(std::move(other.columnList_)),
      columnsExact_(std::move(other.columnsExact_)),
      columnsFolded_(std::move(other.columnsFolded_)),
      columnsKnown_(other.columnsKnown_) {}

Query& Query::operator=(Query&& other) noexcept {
    if (this != &other) {
        giveBack();
        query_ = std::move(other.query_);
        direct_ = std::move(other.direct_);
        wantsDirect_ = other.wantsDirect_;
        db_ = other.db_;
        pool_ = std::move(other.pool_);
        pooled_ = std::exchange(other.pooled_, false);
        forwardOnly_ = other.forwardOnly_;
        boundNames_ = std::move(other.boundNames_);
        kind_ = other.kind_;
        odbc_ = other.odbc_;
        sql_ = std::move(other.sql_);
        columnList_ = std::move(other.columnList_);
        columnsExact_ = std::move(other.columnsExact_);
        columnsFolded_ = std::move(other.columnsFolded_);
        columnsKnown_ = other.columnsKnown_;
    }
    return *this;
}

void Query::giveBack() {
    if (!pooled_) {
        return;
    }
    pooled_ = false;
    query_.finish();
    if (pool_) {
        pool_->put(sql_, std::move(query_), QStringList(boundNames_.cbegin(), boundNames_.cend()));
    }
    boundNames_.clear();
}

void Query::freshStatement() {
    query_ = QSqlQuery(db_->handle());
    query_.setForwardOnly(forwardOnly_);
}

void Query::setForwardOnly(bool forwardOnly) {
    forwardOnly_ = forwardOnly;
    // A statement that may move backwards is this query's own: it never goes back to the pool.
    if (!forwardOnly) {
        pooled_ = false;
    }
    query_.setForwardOnly(forwardOnly);
}

void Query::setDirect(bool direct) { wantsDirect_ = direct; }

bool Query::readsDirect() const { return wantsDirect_ && forwardOnly_ && detail::sqliteHandle(*db_) != nullptr; }

int Query::keepRows() {
    if (!direct_)
        return -1;
    return direct_->keepRows();
}

bool Query::isActive() const { return direct_ ? direct_->active() : query_.isActive(); }

void Query::requireConnection() const {
    const QSqlDriver* driver = query_.driver();
    if (driver == nullptr || !driver->isOpen()) {
        throw DbError(QStringLiteral("La conexión a base de datos está cerrada"), sql_);
    }
}

// A statement started from inside another's turn (a window's timer while a run's selection is
// gathered) would run inside that statement's step, which SQLite does not allow.
static void refuseInsideTurn(const Database& db, const QString& sql) {
    if (StatementEvents::inTurn(db))
        throw DbError(QStringLiteral("La base de datos está ocupada por un proceso en curso"), sql);
}

void Query::prepare(const QString& sql) {
    refuseInsideTurn(*db_, sql);
    const bool wasPooled = pooled_;
    giveBack();
    direct_.reset();
    sql_ = sql;
    columnsKnown_ = false;
    if (readsDirect()) {
        if (wasPooled) freshStatement();
        direct_ = std::make_unique<detail::DirectRows>(detail::sqliteHandle(*db_), sql);
        return;
    }
    const bool rowStatement = detail::StatementPool::keeps(sql);
    if (pool_ && !rowStatement) {
        // A schema change may leave kept statements naming what is gone.
        pool_->clear();
    }
    const bool keeps = pool_ && forwardOnly_ && rowStatement;
    QStringList lastBound;
    if (keeps && pool_->take(sql, query_, lastBound)) {
        boundNames_ = QSet<QString>(lastBound.cbegin(), lastBound.cend());
        requireConnection();
        // Values bound by the statement's last user must not leak into this one.
        for (const QString& name : std::as_const(boundNames_)) {
            query_.bindValue(name, QVariant());
        }
        pooled_ = true;
        return;
    }
    if (wasPooled) {
        freshStatement();
    }
    requireConnection();
    if (!query_.prepare(sql)) {
        fail();
    }
    boundNames_.clear();
    pooled_ = keeps;
}

void Query::bindValue(const QString& name, const QVariant& value) {
    const QString key = placeholder(name);
    if (direct_) {
        direct_->bind(key, value);
        return;
    }
    if (pooled_) boundNames_.insert(key);
    query_.bindValue(key, value);
}

void Query::bind(const QString& name, const QVariant& value) {
    if (!value.isNull() && value.metaType() == QMetaType::fromType<QString>()) {
        bind(name, value.toString());
        return;
    }
    bindValue(name, value);
}

void Query::bind(const QString& name, const QString& value) {
    bindValue(name, value.isNull() ? emptyText() : value);
}

void Query::bind(const QString& name, const char* value) {
    bind(name, value == nullptr ? emptyText() : QString::fromUtf8(value));
}

void Query::bind(const QString& name, int value) {
    bindValue(name, value);
}

void Query::bind(const QString& name, qint64 value) {
    bindValue(name, value);
}

void Query::bind(const QString& name, double value) {
    bindValue(name, value);
}

void Query::bindDate(const QString& name, TDateTime value) {
    if (kind_ == DbKind::Sqlite) {
        bind(name, value == kNullDate ? QStringLiteral("1899-12-30") : ToIsoText(value));
        return;
    }
    if (value == kNullDate) {
        bindValue(name, QDate(1899, 12, 30));
        return;
    }
    const QDateTime dateTime = civilQDateTime(value);
    if (dateTime.time() == QTime(0, 0)) {
        bindValue(name, dateTime.date());
    } else {
        bindValue(name, dateTime);
    }
}

void Query::bindNull(const QString& name, QMetaType type) {
    bindValue(name, QVariant(type));
}

// A list of values may carry days and stamps: they bind as bindDate does, so a filter built once
// compares the same way on every database.
void Query::bindAll(const Params& params) {
    for (const auto& [name, value] : params) {
        const QMetaType type = value.metaType();
        if (type == QMetaType::fromType<QDate>()) {
            bindDate(name, FromQDate(value.toDate()));
        } else if (type == QMetaType::fromType<QDateTime>()) {
            bindDate(name, civilDateTime(value.toDateTime()));
        } else {
            bind(name, value);
        }
    }
}

void Query::exec() {
    refuseInsideTurn(*db_, sql_);
    if (direct_) {
        // The same statement again: its columns, known since it was prepared, stay as they are.
        direct_->exec();
        return;
    }
    columnsKnown_ = false;
    requireConnection();
    if (!execWaitingForLocks(*db_, query_, [this] { return query_.exec(); })) {
        fail();
    }
}

void Query::exec(const QString& sql) {
    refuseInsideTurn(*db_, sql);
    direct_.reset();
    if (pooled_) {
        giveBack();
        freshStatement();
    }
    if (pool_ && !detail::StatementPool::keeps(sql)) {
        pool_->clear();
    }
    sql_ = sql;
    columnsKnown_ = false;
    requireConnection();
    if (!execWaitingForLocks(*db_, query_, [this, &sql] { return query_.exec(sql); })) {
        fail();
    }
}

void Query::finish() {
    if (direct_) direct_->finish();
    query_.finish();
}

// Qt's drivers answer a step that fails after the first row as the end of the rows, the error left
// in lastError(): read that way, a failing disk would pass for a shorter result.
bool Query::next() {
    if (direct_)
        return direct_->next();
    if (query_.next())
        return true;
    if (query_.lastError().isValid())
        fail();
    return false;
}

bool Query::first() {
    if (direct_) {
        if (direct_->onRow() || !direct_->active()) {
            throw DbError(QStringLiteral("Una consulta de solo avance no puede volver a su primera fila"), sql_);
        }
        return direct_->next();
    }
    if (query_.isForwardOnly() && query_.at() != QSql::BeforeFirstRow) {
        throw DbError(QStringLiteral("Una consulta de solo avance no puede volver a su primera fila"), sql_);
    }
    if (query_.first())
        return true;
    if (query_.lastError().isValid())
        fail();
    return false;
}

void Query::knowColumns() const {
    if (columnsKnown_) {
        return;
    }
    columnList_.clear();
    columnsExact_.clear();
    columnsFolded_.clear();
    const QStringList names = direct_ ? direct_->columnNames() : QStringList();
    const QSqlRecord record = direct_ ? QSqlRecord() : query_.record();
    const int count = direct_ ? static_cast<int>(names.size()) : record.count();
    for (int i = 0; i < count; ++i) {
        const QString name = direct_ ? names.at(i) : record.fieldName(i);
        columnList_ << name;
        // With two columns of one name the first wins, as it does in the drivers.
        if (!columnsExact_.contains(name)) {
            columnsExact_.insert(name, i);
        }
        const QString folded = name.toCaseFolded();
        if (!columnsFolded_.contains(folded)) {
            columnsFolded_.insert(folded, i);
        }
    }
    columnsKnown_ = true;
}

int Query::columnIndex(const QString& column) const {
    knowColumns();
    auto exact = columnsExact_.constFind(column);
    if (exact != columnsExact_.constEnd()) {
        return *exact;
    }
    auto folded = columnsFolded_.constFind(column.toCaseFolded());
    if (folded != columnsFolded_.constEnd()) {
        return *folded;
    }
    throw DbError(QStringLiteral("No existe la columna %1").arg(column), sql_);
}

void Query::checkColumn(int column) const {
    knowColumns();
    if (column < 0 || column >= columnList_.size()) {
        throw DbError(QStringLiteral("No existe la columna número %1").arg(column), sql_);
    }
    if (direct_ ? !direct_->onRow() : !query_.isValid()) {
        throw DbError(QStringLiteral("La consulta no está en una fila"), sql_);
    }
}

inline detail::HeldValue Query::directValue(int column) const {
    if (!onKnownColumn(*direct_, columnsKnown_, columnList_.size(), column)) {
        checkColumn(column);
    }
    return direct_->stored(column);
}

QVariant Query::value(const QString& column) const {
    return value(columnIndex(column));
}

QVariant Query::value(int column) const {
    checkColumn(column);
    if (direct_) return direct_->value(column);
    return odbc_ ? fromOdbc(query_.value(column)) : query_.value(column);
}

bool Query::isNull(const QString& column) const {
    return isNull(columnIndex(column));
}

bool Query::isNull(int column) const {
    if (direct_)
        return directValue(column).type() == SQLITE_NULL;
    checkColumn(column);
    return query_.isNull(column);
}

QString Query::asString(const QString& column) const {
    return asString(columnIndex(column));
}

QString Query::asString(int column) const {
    if (direct_) {
        const detail::HeldValue stored = directValue(column);
        switch (stored.type()) {
            case SQLITE_TEXT:
                return direct_->text(column, stored);
            case SQLITE_NULL: return QString();
            // Numbers written as QVariant writes them.
            case SQLITE_INTEGER:
                return QString::number(stored.integer());
            case SQLITE_FLOAT:
                return QString::number(stored.real(), 'g', QLocale::FloatingPointShortest);
            default: break;
        }
    }
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

double Query::asDouble(const QString& column) const {
    return asDouble(columnIndex(column));
}

double Query::asDouble(int column) const {
    if (direct_) {
        const detail::HeldValue stored = directValue(column);
        switch (stored.type()) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                return stored.real();
            case SQLITE_NULL: return 0.0;
            default: break;
        }
    }
    const QVariant v = value(column);
    if (v.isNull()) {
        return 0.0;
    }
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!ok) {
        if (v.toString().trimmed().isEmpty()) {
            return 0.0;
        }
        throw DbError(QStringLiteral("La columna %1 no tiene un número: '%2'")
                          .arg(columnList_.at(column), v.toString()),
                      sql_);
    }
    return number;
}

int Query::asInt(const QString& column) const {
    return asInt(columnIndex(column));
}

int Query::asInt(int column) const {
    return static_cast<int>(asInt64(column));
}

qint64 Query::asInt64(const QString& column) const {
    return asInt64(columnIndex(column));
}

qint64 Query::asInt64(int column) const {
    if (direct_) {
        const detail::HeldValue stored = directValue(column);
        switch (stored.type()) {
            case SQLITE_INTEGER:
                return stored.integer();
            case SQLITE_NULL:
                return 0;
            default:
                break;
        }
    }
    const QVariant v = value(column);
    if (v.isNull()) {
        return 0;
    }
    bool ok = false;
    const qint64 whole = v.toLongLong(&ok);
    if (ok && v.metaType() != QMetaType::fromType<double>()) {
        return whole;
    }
    // Numbers that come back as doubles or decimal text round to the nearest, ties to even.
    return static_cast<qint64>(std::nearbyint(asDouble(column)));
}

TDateTime Query::asDate(const QString& column) const {
    return asDate(columnIndex(column));
}

TDateTime Query::asDate(int column) const {
    if (direct_) {
        TDateTime date = kNullDate;
        if (direct_->date(column, directValue(column), date))
            return date;
    }
    return toDate(value(column), column);
}

TDateTime Query::toDate(const QVariant& v, int column) const {
    if (v.isNull()) {
        return kNullDate;
    }
    switch (v.metaType().id()) {
        case QMetaType::QDateTime:
            return civilDateTime(v.toDateTime());
        case QMetaType::QDate:
            return FromQDate(v.toDate());
        case QMetaType::QString: {
            const QString text = v.toString().trimmed();
            TDateTime date = kNullDate;
            if (text.isEmpty()) {
                return kNullDate;
            }
            if (TryFromIsoText(text, date)) {
                return date;
            }
            break;
        }
        default:
            break;
    }
    throw DbError(
        QStringLiteral("La columna %1 no tiene una fecha: '%2'").arg(columnList_.at(column), v.toString()),
        sql_);
}

QStringList Query::columnNames() const {
    knowColumns();
    return columnList_;
}

void Query::fail() const {
    const QSqlError error = query_.lastError();
    const QString text = error.text().trimmed();
    throw detail::statementFailure(kind_, error.nativeErrorCode(),
                                   text.isEmpty() ? QStringLiteral("sin detalle del driver") : text, sql_);
}

}  // namespace core
