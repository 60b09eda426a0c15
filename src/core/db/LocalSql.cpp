#include "core/db/LocalSql.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "core/db/CivilDateTime.h"
#include "core/db/SqliteDirect.h"

namespace core {

namespace {

using Params = QList<QPair<QString, QVariant>>;
// (table, column) as the driver reports them -> a type SQLite's declared types cannot carry.
using DeclaredTypeLookup =
    std::function<std::optional<FieldType>(const QString& table, const QString& column)>;

// Qt drops '"' from the table and column names it reports, so names are compared without them.
QString FoldName(const QString& name) {
    QString folded = name.toLower();
    folded.remove(QLatin1Char('"'));
    return folded;
}

bool IsSqlite(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QSQLITE");
}

// Dates bind as the program's ISO text on SQLite, whichever driver reaches it.
bool StoresDatesAsText(const QSqlDatabase& db) {
    return detail::kindOf(db.driver()) == DbKind::Sqlite;
}

bool IsOdbc(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QODBC");
}

QVariant BindableValue(const QVariant& value, bool asText) {
    if (!value.isValid() || value.isNull()) {
        return value;
    }
    if (!asText) {
        // The stamp's own date and time, as Query binds one: a whole day as the day.
        if (value.typeId() != QMetaType::QDateTime || !value.toDateTime().date().isValid()) {
            return value;
        }
        const QDateTime civil = civilQDateTime(civilDateTime(value.toDateTime()));
        return civil.time() == QTime(0, 0) ? QVariant(civil.date()) : QVariant(civil);
    }
    // SQLite keeps dates as the program's ISO text; Qt would write QDateTime with a 'T'.
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().isValid() ? QVariant(ToIsoText(FromQDate(value.toDate())))
                                        : QVariant(QMetaType::fromType<QString>());
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().date().isValid() ? QVariant(ToIsoText(civilDateTime(value.toDateTime())))
                                                   : QVariant(QMetaType::fromType<QString>());
    }
    return value;
}

// A statement's error as the database layer tells it: what failed, the driver's text, the SQL.
[[noreturn]] void Fail(const QSqlQuery& query, const QString& sql) {
    const QSqlError error = query.lastError();
    const QString text = error.text().trimmed();
    const DbError told = detail::statementFailure(detail::kindOf(query.driver()), error.nativeErrorCode(),
                                                  text.isEmpty() ? QStringLiteral("sin detalle del driver") : text,
                                                  sql);
    throw LocalSqlError(told.context().isEmpty() ? told.driverText() : told.context() + QStringLiteral(": ") +
                                                                           told.driverText(),
                        sql);
}

// The next row; a step that fails is an error, never the end of the rows.
bool Next(QSqlQuery& query, const QString& sql) {
    if (query.next()) {
        return true;
    }
    if (query.lastError().isValid()) {
        Fail(query, sql);
    }
    return false;
}

// Prepared and bound; throws LocalSqlError when the database refuses the statement.
void Prepare(QSqlQuery& query, const QString& sql, const Params& params) {
    if (!query.prepare(sql)) {
        Fail(query, sql);
    }
    for (const auto& [name, value] : params) {
        const QString placeholder = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
        query.bindValue(placeholder, value);
    }
}

void Execute(QSqlQuery& query, const QString& sql) {
    if (!query.exec()) {
        Fail(query, sql);
    }
}

void Run(QSqlQuery& query, const QString& sql, const Params& params) {
    Prepare(query, sql, params);
    Execute(query, sql);
}

Params BindableParams(const Params& params, bool asText) {
    Params out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) {
        out.append({name, BindableValue(value, asText)});
    }
    return out;
}

bool IsIntegralType(int id) {
    return id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong ||
           id == QMetaType::ULongLong || id == QMetaType::Short || id == QMetaType::UShort;
}

bool IsRealType(int id) {
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool IsNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

bool IsDateType(int id) {
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

// What a result column's values say about its type, gathered one value at a time, so that a
// result read whole and one read forward-only type their fields alike.
class ColumnEvidence {
  public:
    ColumnEvidence(int declared, std::optional<FieldType> hint, std::optional<FieldType> explicitType)
        : declared_(declared),
          hint_(hint),
          explicit_(explicitType),
          checkDates_(hint == FieldType::Date || IsDateType(declared)) {}

    // 'isoDate' gets the date of an ISO text when the value had to be read as one.
    void add(const QVariant& v, TDateTime* isoDate = nullptr) {
        if (IsNull(v) || explicit_) {
            return;
        }
        const int id = v.typeId();
        const bool real = IsRealType(id);
        const bool integral = IsIntegralType(id);
        const bool flag = id == QMetaType::Bool;
        anyReal_ = anyReal_ || real;
        anyIntegral_ = anyIntegral_ || integral;
        anyBool_ = anyBool_ || flag;
        anyText_ = anyText_ || !(real || integral || flag);
        flagsFit_ = flagsFit_ && (flag || (integral && (v.toLongLong() == 0 || v.toLongLong() == 1)));
        if (checkDates_ && datesFit_) {
            TDateTime date = kNullDate;
            datesFit_ = IsDateType(id) || (id == QMetaType::QString && TryFromIsoText(v.toString(), date));
            if (isoDate != nullptr && datesFit_ && !IsDateType(id)) {
                *isoDate = date;
            }
        }
    }

    FieldType type() const {
        if (explicit_) {
            return *explicit_;
        }
        if (hint_ && fits(*hint_)) {
            return *hint_;
        }
        if (IsDateType(declared_) && datesFit_) {
            return FieldType::Date;
        }
        if (declared_ == QMetaType::Bool && flagsFit_) {
            return FieldType::Boolean;
        }
        if (anyText_) {
            return FieldType::String;
        }
        if (anyReal_ || IsRealType(declared_)) {
            return FieldType::Float;
        }
        if (anyIntegral_ || anyBool_ || IsIntegralType(declared_)) {
            return FieldType::Integer;
        }
        return FieldType::String;
    }

  private:
    // Every value so far can be held by a field of this type.
    bool fits(FieldType type) const {
        switch (type) {
            case FieldType::Date:
                return datesFit_;
            case FieldType::Boolean:
                return flagsFit_;
            case FieldType::Integer:
                return !anyText_ && !anyReal_;
            case FieldType::Float:
                return !anyText_ && !anyBool_;
            case FieldType::String:
                break;
        }
        return true;
    }

    int declared_;
    std::optional<FieldType> hint_;
    std::optional<FieldType> explicit_;
    bool checkDates_;
    bool anyText_ = false;
    bool anyReal_ = false;
    bool anyIntegral_ = false;
    bool anyBool_ = false;
    bool datesFit_ = true;
    bool flagsFit_ = true;
};

// The fields of a result, named as the driver reports them ("ColumnN" when unnamed, "_n" added to a
// repeated name), with the evidence each starts from.
struct ResultColumns {
    QStringList names;
    std::vector<ColumnEvidence> evidence;
};

// The type a driver reports for a result column. Qt's ODBC driver reports a BIT column as a
// number; it is the database's flag, as a BOOLEAN column is on SQLite.
int DriverType(const QSqlField& field, bool odbc) {
    constexpr int kSqlBit = -7;  // SQL_BIT
    return odbc && field.typeID() == kSqlBit ? QMetaType::Bool : field.metaType().id();
}

ResultColumns DescribeColumns(const QSqlRecord& record, const ColumnTypes& columnTypes,
                              const DeclaredTypeLookup& declaredType, bool odbc) {
    QHash<QString, FieldType> explicitTypes;
    for (auto it = columnTypes.constBegin(); it != columnTypes.constEnd(); ++it) {
        explicitTypes.insert(it.key().toLower(), it.value());
    }
    ResultColumns columns;
    QSet<QString> taken;
    for (int c = 0; c < record.count(); ++c) {
        const QSqlField field = record.field(c);
        const QString base = field.name().isEmpty() ? QStringLiteral("Column%1").arg(c + 1) : field.name();
        QString name = base;
        for (int n = 1; taken.contains(name.toLower()); ++n) {
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        }
        taken.insert(name.toLower());
        columns.names << name;
        const auto known = explicitTypes.constFind(base.toLower());
        const std::optional<FieldType> explicitType =
            known != explicitTypes.constEnd() ? std::optional<FieldType>(known.value()) : std::nullopt;
        const std::optional<FieldType> hint =
            explicitType || !declaredType ? std::nullopt : declaredType(field.tableName(), base);
        columns.evidence.emplace_back(DriverType(field, odbc), hint, explicitType);
    }
    return columns;
}

MemTable RunSelect(QSqlDatabase db, const QString& sql, const Params& params, const ColumnTypes& columnTypes,
                   const DeclaredTypeLookup& declaredType) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Run(query, sql, BindableParams(params, StoresDatesAsText(db)));
    ResultColumns columns = DescribeColumns(query.record(), columnTypes, declaredType, IsOdbc(db));
    const int count = static_cast<int>(columns.names.size());
    std::vector<std::vector<QVariant>> rows;
    while (Next(query, sql)) {
        std::vector<QVariant> row(count);
        for (int c = 0; c < count; ++c) {
            row[c] = query.value(c);
            columns.evidence[c].add(row[c]);
        }
        rows.push_back(std::move(row));
    }
    query.finish();

    MemTable table;
    for (int c = 0; c < count; ++c) {
        table.addField(columns.names[c], columns.evidence[c].type());
    }
    for (const auto& row : rows) {
        table.append();
        for (int c = 0; c < count; ++c) {
            table.field(c).setValue(row[c]);
        }
        table.post();
    }
    table.first();
    return table;
}

// SQLite says TEXT or NUMERIC for dates and flags; the declared type in the schema says more.
class DeclaredSqliteTypes {
  public:
    explicit DeclaredSqliteTypes(QSqlDatabase db) : db_(std::move(db)) {}

    std::optional<FieldType> lookup(const QString& table, const QString& column) {
        if (table.isEmpty() || !IsSqlite(db_)) {
            return std::nullopt;
        }
        const QString key = table.toLower();
        if (!tables_.contains(key)) {
            QHash<QString, FieldType> types;
            // A column list that cannot be read is an error: a date column missed would come back as text.
            QSqlQuery pragma(db_);
            const QString sql = QStringLiteral("PRAGMA table_info(%1)").arg(LocalSql::quoteIdentifier(table));
            if (!pragma.exec(sql)) {
                Fail(pragma, sql);
            }
            while (Next(pragma, sql)) {
                const QString declared = pragma.value(2).toString().trimmed().toUpper();
                if (declared.startsWith(QLatin1String("DATE")) || declared.startsWith(QLatin1String("TIME"))) {
                    types.insert(pragma.value(1).toString().toLower(), FieldType::Date);
                } else if (declared.startsWith(QLatin1String("BOOL"))) {
                    types.insert(pragma.value(1).toString().toLower(), FieldType::Boolean);
                }
            }
            tables_.insert(key, types);
        }
        const auto& types = tables_[key];
        const auto it = types.constFind(column.toLower());
        return it == types.constEnd() ? std::nullopt : std::optional<FieldType>(it.value());
    }

  private:
    QSqlDatabase db_;
    QHash<QString, QHash<QString, FieldType>> tables_;
};

QVariant CellForSqlite(const MemTable& t, int row, int field) {
    const ConstFieldRef cell = t.at(row, field);
    if (cell.isNull()) {
        return QVariant(QMetaType::fromType<QString>());
    }
    switch (t.fieldType(field)) {
        case FieldType::String:
            return cell.asString();
        case FieldType::Integer:
            return QVariant::fromValue<qlonglong>(cell.asLargeInt());
        case FieldType::Float:
            return cell.asFloat();
        case FieldType::Date:
            return ToIsoText(cell.asDate());
        case FieldType::Boolean:
            return cell.asBoolean() ? 1 : 0;
    }
    return {};
}

QString SqliteColumnType(FieldType type) {
    switch (type) {
        case FieldType::Integer:
        case FieldType::Boolean:
            return QStringLiteral("INTEGER");
        case FieldType::Float:
            return QStringLiteral("REAL");
        case FieldType::String:
        case FieldType::Date:
            break;
    }
    return QStringLiteral("TEXT");
}

// Rolls back unless committed; joins the caller's transaction when one is already open.
class LocalTransaction {
  public:
    explicit LocalTransaction(QSqlDatabase db) : db_(std::move(db)), own_(db_.transaction()) {}
    ~LocalTransaction() {
        if (own_) {
            db_.rollback();
        }
    }
    LocalTransaction(const LocalTransaction&) = delete;
    LocalTransaction& operator=(const LocalTransaction&) = delete;

    void commit() {
        if (own_ && !db_.commit()) {
            throw LocalSqlError(db_.lastError().text(), QStringLiteral("COMMIT"));
        }
        own_ = false;
    }

  private:
    QSqlDatabase db_;
    bool own_;
};

}  // namespace

MemTable selectFrom(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params,
                    const ColumnTypes& columnTypes) {
    DeclaredSqliteTypes declared(db);
    return RunSelect(db, sql, params, columnTypes, [&declared](const QString& table, const QString& column) {
        return declared.lookup(table, column);
    });
}

struct SelectCursor::State {
    QSqlQuery query;
    std::vector<ColumnEvidence> evidence;  // kept across readings: what was learnt stays learnt
    std::vector<QVariant> values;
};

SelectCursor::SelectCursor(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params,
                           const ColumnTypes& columnTypes)
    : db_(std::move(db)),
      sql_(sql),
      params_(BindableParams(params, StoresDatesAsText(db_))),
      columnTypes_(columnTypes) {}

SelectCursor::~SelectCursor() = default;

void SelectCursor::first() {
    const bool described = state_ != nullptr;
    if (!described) {
        state_ = std::make_unique<State>();
    }
    state_->query = QSqlQuery(db_);
    state_->query.setForwardOnly(true);
    Run(state_->query, sql_, params_);
    if (!described) {
        DeclaredSqliteTypes declared(db_);
        ResultColumns columns = DescribeColumns(state_->query.record(), columnTypes_,
                                                [&declared](const QString& table, const QString& column) {
                                                    return declared.lookup(table, column);
                                                },
                                                IsOdbc(db_));
        state_->evidence = std::move(columns.evidence);
        state_->values.resize(state_->evidence.size());
        MemTable fields;
        for (int c = 0; c < columns.names.size(); ++c) {
            fields.addField(columns.names[c], FieldType::String);
        }
        row_ = std::move(fields);
    }
    MemTable fields;
    for (int c = 0; c < row_.fieldCount(); ++c) {
        fields.addField(row_.fieldName(c), state_->evidence[c].type());
    }
    row_ = std::move(fields);
    eof_ = false;
    fetch();
}

void SelectCursor::next() {
    if (!eof_) {
        fetch();
    }
}

void SelectCursor::fetch() {
    QSqlQuery& query = state_->query;
    bool onRow = false;
    try {
        onRow = Next(query, sql_);
    } catch (const LocalSqlError&) {
        eof_ = true;
        query.finish();
        throw;
    }
    if (!onRow) {
        eof_ = true;
        query.finish();
        return;
    }
    const int count = row_.fieldCount();
    bool changed = false;
    for (int c = 0; c < count; ++c) {
        QVariant& value = state_->values[c];
        value = query.value(c);
        ColumnEvidence& evidence = state_->evidence[c];
        TDateTime isoDate = -1;
        evidence.add(value, &isoDate);
        const FieldType type = row_.fieldType(c);
        changed = changed || evidence.type() != type;
        if (type == FieldType::Date && isoDate != -1) {
            value = isoDate;  // the text is read once, not again by the field
        }
    }
    if (changed) {
        eof_ = true;
        query.finish();
        throw ResultTypesChanged();
    }
    if (row_.rowCount() == 0) {
        row_.append();
    } else {
        row_.edit();
    }
    for (int c = 0; c < count; ++c) {
        row_.field(c).setValue(state_->values[c]);
    }
    row_.post();
}

int countSelect(QSqlDatabase db, const QString& sql, const QList<QPair<QString, QVariant>>& params) {
    const Params bound = BindableParams(params, StoresDatesAsText(db));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM (%1) xjv_count").arg(sql);
    bool counted = true;
    try {
        Run(query, count, bound);
    } catch (const LocalSqlError&) {
        // The database would not take the statement as a derived table (some tell it only as it
        // runs): count it as it comes, which tells any other failure again.
        counted = false;
    }
    if (counted) {
        return Next(query, count) ? query.value(0).toInt() : 0;
    }
    query = QSqlQuery(db);
    query.setForwardOnly(true);
    Run(query, sql, bound);
    int rows = 0;
    while (Next(query, sql)) {
        ++rows;
    }
    return rows;
}

LocalSql::LocalSql(const QString& connectionName) : connectionName_(connectionName) {
    const QSqlDatabase db = database();
    if (!IsSqlite(db)) {
        throw LocalSqlError(QStringLiteral("local SQL needs a QSQLITE connection, '%1' uses '%2'")
                                .arg(connectionName, db.driverName()),
                            {});
    }
}

QSqlDatabase LocalSql::database() const {
    if (!QSqlDatabase::contains(connectionName_)) {
        throw LocalSqlError(QStringLiteral("no connection named '%1'").arg(connectionName_), {});
    }
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (!db.isOpen()) {
        throw LocalSqlError(QStringLiteral("connection '%1' is not open").arg(connectionName_), {});
    }
    return db;
}

QString LocalSql::quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void LocalSql::registerTable(const QString& name, const MemTable& t) {
    if (t.fieldCount() == 0) {
        throw LocalSqlError(QStringLiteral("table '%1' has no fields").arg(name), {});
    }
    QSqlDatabase db = database();
    const QString table = quoteIdentifier(name);
    QStringList columns;
    QStringList placeholders;
    QHash<QString, FieldType> types;
    for (int f = 0; f < t.fieldCount(); ++f) {
        columns << quoteIdentifier(t.fieldName(f)) + QLatin1Char(' ') + SqliteColumnType(t.fieldType(f));
        placeholders << QStringLiteral("?");
        types.insert(FoldName(t.fieldName(f)), t.fieldType(f));
    }

    LocalTransaction transaction(db);
    QSqlQuery query(db);
    Run(query, QStringLiteral("DROP TABLE IF EXISTS %1").arg(table), {});
    Run(query, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))), {});
    const QString insert =
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, placeholders.join(QLatin1Char(',')));
    if (!query.prepare(insert)) {
        Fail(query, insert);
    }
    for (int r : t.rows()) {
        for (int f = 0; f < t.fieldCount(); ++f) {
            query.bindValue(f, CellForSqlite(t, r, f));
        }
        Execute(query, insert);
    }
    transaction.commit();
    registered_.insert(FoldName(name), types);
}

MemTable LocalSql::select(const QString& sql, const Params& params, const ColumnTypes& columnTypes) {
    QSqlDatabase db = database();
    DeclaredSqliteTypes declared(db);
    const auto lookup = [this, &declared](const QString& table,
                                          const QString& column) -> std::optional<FieldType> {
        const QString folded = FoldName(column);
        if (!table.isEmpty()) {
            const auto it = registered_.constFind(FoldName(table));
            if (it == registered_.constEnd()) {
                return declared.lookup(table, column);  // a table made through execute()
            }
            const auto type = it->constFind(folded);
            return type == it->constEnd() ? std::nullopt : std::optional<FieldType>(type.value());
        }
        // A computed column ("MAX(Fecha) AS Fecha"): the registered column of that name, when all agree.
        std::optional<FieldType> found;
        for (const auto& types : registered_) {
            const auto type = types.constFind(folded);
            if (type == types.constEnd()) {
                continue;
            }
            if (found && *found != type.value()) {
                return std::nullopt;
            }
            found = type.value();
        }
        return found;
    };
    return RunSelect(db, sql, params, columnTypes, lookup);
}

void LocalSql::execute(const QString& sql, const Params& params) {
    QSqlDatabase db = database();
    QSqlQuery query(db);
    Run(query, sql, BindableParams(params, true));
}

}  // namespace core
