#include "core/db/LocalSql.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <optional>
#include <vector>

#include "core/DateTime.h"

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

QVariant BindableValue(const QVariant& value, bool sqlite) {
    if (!sqlite || !value.isValid() || value.isNull()) {
        return value;
    }
    // SQLite keeps dates as the program's ISO text; Qt would write QDateTime with a 'T'.
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().isValid() ? QVariant(ToIsoText(FromQDate(value.toDate())))
                                        : QVariant(QMetaType::fromType<QString>());
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().isValid() ? QVariant(ToIsoText(FromQDateTime(value.toDateTime())))
                                            : QVariant(QMetaType::fromType<QString>());
    }
    return value;
}

void Run(QSqlQuery& query, const QString& sql, const Params& params) {
    if (!query.prepare(sql)) {
        throw LocalSqlError(query.lastError().text(), sql);
    }
    for (const auto& [name, value] : params) {
        const QString placeholder = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
        query.bindValue(placeholder, value);
    }
    if (!query.exec()) {
        throw LocalSqlError(query.lastError().text(), sql);
    }
}

Params BindableParams(const Params& params, bool sqlite) {
    Params out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) {
        out.append({name, BindableValue(value, sqlite)});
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

using Rows = std::vector<std::vector<QVariant>>;

bool ValuesFit(FieldType type, const Rows& rows, int column) {
    for (const auto& row : rows) {
        const QVariant& v = row[column];
        if (IsNull(v)) {
            continue;
        }
        const int id = v.typeId();
        if (type == FieldType::Date) {
            TDateTime ignored = kNullDate;
            const bool isDate = id == QMetaType::QDate || id == QMetaType::QDateTime ||
                                (id == QMetaType::QString && TryFromIsoText(v.toString(), ignored));
            if (!isDate) {
                return false;
            }
        } else if (type == FieldType::Boolean) {
            const bool isFlag =
                id == QMetaType::Bool || (IsIntegralType(id) && (v.toLongLong() == 0 || v.toLongLong() == 1));
            if (!isFlag) {
                return false;
            }
        } else if (type == FieldType::Integer && !IsIntegralType(id) && id != QMetaType::Bool) {
            return false;
        } else if (type == FieldType::Float && !IsIntegralType(id) && !IsRealType(id)) {
            return false;
        }
    }
    return true;
}

FieldType InferType(const QSqlField& field, const Rows& rows, int column) {
    const int declared = field.metaType().id();
    if ((declared == QMetaType::QDate || declared == QMetaType::QDateTime) &&
        ValuesFit(FieldType::Date, rows, column)) {
        return FieldType::Date;
    }
    if (declared == QMetaType::Bool && ValuesFit(FieldType::Boolean, rows, column)) {
        return FieldType::Boolean;
    }
    bool anyText = false;
    bool anyReal = false;
    bool anyInteger = false;
    for (const auto& row : rows) {
        const QVariant& v = row[column];
        if (IsNull(v)) {
            continue;
        }
        const int id = v.typeId();
        anyReal = anyReal || IsRealType(id);
        anyInteger = anyInteger || IsIntegralType(id) || id == QMetaType::Bool;
        anyText = anyText || !(IsRealType(id) || IsIntegralType(id) || id == QMetaType::Bool);
    }
    if (anyText) {
        return FieldType::String;
    }
    if (anyReal || IsRealType(declared)) {
        return FieldType::Float;
    }
    if (anyInteger || IsIntegralType(declared)) {
        return FieldType::Integer;
    }
    return FieldType::String;
}

MemTable RunSelect(QSqlDatabase db, const QString& sql, const Params& params, const ColumnTypes& columnTypes,
                   const DeclaredTypeLookup& declaredType) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Run(query, sql, BindableParams(params, IsSqlite(db)));
    const QSqlRecord record = query.record();
    const int columns = record.count();
    Rows rows;
    while (query.next()) {
        std::vector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c) {
            row[c] = query.value(c);
        }
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        throw LocalSqlError(query.lastError().text(), sql);
    }
    query.finish();

    QHash<QString, FieldType> explicitTypes;
    for (auto it = columnTypes.constBegin(); it != columnTypes.constEnd(); ++it) {
        explicitTypes.insert(it.key().toLower(), it.value());
    }
    MemTable table;
    for (int c = 0; c < columns; ++c) {
        const QSqlField field = record.field(c);
        const QString base = field.name().isEmpty() ? QStringLiteral("Column%1").arg(c + 1) : field.name();
        QString name = base;
        for (int n = 1; table.fieldIndex(name) >= 0; ++n) {
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        }
        FieldType type = FieldType::String;
        const auto known = explicitTypes.constFind(base.toLower());
        if (known != explicitTypes.constEnd()) {
            type = known.value();
        } else if (const std::optional<FieldType> hint =
                       declaredType ? declaredType(field.tableName(), base) : std::nullopt;
                   hint && ValuesFit(*hint, rows, c)) {
            type = *hint;
        } else {
            type = InferType(field, rows, c);
        }
        table.addField(name, type);
    }
    for (const auto& row : rows) {
        table.append();
        for (int c = 0; c < columns; ++c) {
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
            QSqlQuery pragma(db_);
            if (pragma.exec(QStringLiteral("PRAGMA table_info(%1)").arg(LocalSql::quoteIdentifier(table)))) {
                while (pragma.next()) {
                    const QString declared = pragma.value(2).toString().trimmed().toUpper();
                    if (declared.startsWith(QLatin1String("DATE")) ||
                        declared.startsWith(QLatin1String("TIME"))) {
                        types.insert(pragma.value(1).toString().toLower(), FieldType::Date);
                    } else if (declared.startsWith(QLatin1String("BOOL"))) {
                        types.insert(pragma.value(1).toString().toLower(), FieldType::Boolean);
                    }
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
class TransactionGuard {
  public:
    explicit TransactionGuard(QSqlDatabase db) : db_(std::move(db)), own_(db_.transaction()) {}
    ~TransactionGuard() {
        if (own_) {
            db_.rollback();
        }
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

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

    TransactionGuard transaction(db);
    QSqlQuery query(db);
    Run(query, QStringLiteral("DROP TABLE IF EXISTS %1").arg(table), {});
    Run(query, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))), {});
    const QString insert =
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, placeholders.join(QLatin1Char(',')));
    if (!query.prepare(insert)) {
        throw LocalSqlError(query.lastError().text(), insert);
    }
    for (int r : t.rows()) {
        for (int f = 0; f < t.fieldCount(); ++f) {
            query.bindValue(f, CellForSqlite(t, r, f));
        }
        if (!query.exec()) {
            throw LocalSqlError(query.lastError().text(), insert);
        }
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
