#include "core/db/MemTable.h"

#include "core/db/CivilDateTime.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace core {

namespace {

using Cell = detail::MemCell;

const Cell kNullCell{};

bool IsIntegralCellType(int id) {
    switch (id) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool IsFloatingType(int id) {
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool IsNullVariant(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QString FloatText(double d) {
    return QString::number(d, 'g', 15);
}

QString BoolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString DateText(TDateTime d) {
    return d == std::floor(d) ? DateToStr(d) : DateTimeToStr(d);
}

bool TryParseBool(const QString& text, bool& out) {
    static const QStringList kTrue = {"true", "t", "1", "s", "si", "sí", "y", "yes"};
    static const QStringList kFalse = {"false", "f", "0", "n", "no"};
    const QString folded = text.trimmed().toLower();
    if (kTrue.contains(folded)) {
        out = true;
        return true;
    }
    if (kFalse.contains(folded)) {
        out = false;
        return true;
    }
    return false;
}

// Half to even, the rule for turning amounts into whole numbers.
bool TryRoundToInteger(double d, qint64& out) {
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) {
        return false;
    }
    out = static_cast<qint64>(std::nearbyint(d));
    return true;
}

// Turns a value into the storage of a field type; false when it cannot be represented.
bool TryConvert(FieldType type, const QVariant& v, Cell& out) {
    if (IsNullVariant(v)) {
        out = std::monostate{};
        return true;
    }
    const int id = v.typeId();
    const bool isText = id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
    if (isText && type != FieldType::String && v.toString().trimmed().isEmpty()) {
        out = std::monostate{};  // empty text clears a number, date or flag
        return true;
    }
    switch (type) {
        case FieldType::String:
            if (id == QMetaType::Bool) {
                out = BoolText(v.toBool());
            } else if (IsFloatingType(id)) {
                out = FloatText(v.toDouble());
            } else if (id == QMetaType::QDate) {
                out = DateToStr(FromQDate(v.toDate()));
            } else if (id == QMetaType::QDateTime) {
                out = DateText(civilDateTime(v.toDateTime()));
            } else {
                out = v.toString();
            }
            return true;
        case FieldType::Integer: {
            if (id == QMetaType::Bool || IsIntegralCellType(id)) {
                out = v.toLongLong();
                return true;
            }
            qint64 n = 0;
            if (IsFloatingType(id)) {
                if (!TryRoundToInteger(v.toDouble(), n)) {
                    return false;
                }
                out = n;
                return true;
            }
            if (isText) {
                bool ok = false;
                n = v.toString().trimmed().toLongLong(&ok);
                if (ok) {
                    out = n;
                }
                return ok;
            }
            return false;
        }
        case FieldType::Float: {
            if (id == QMetaType::Bool || IsIntegralCellType(id) || IsFloatingType(id)) {
                const double d = v.toDouble();
                if (!std::isfinite(d)) {
                    return false;
                }
                out = d;
                return true;
            }
            if (isText) {
                bool ok = false;
                const double d = v.toString().trimmed().toDouble(&ok);  // '.' as the decimal point
                if (ok && std::isfinite(d)) {
                    out = d;
                    return true;
                }
            }
            return false;
        }
        case FieldType::Date: {
            TDateTime d = kNullDate;
            if (IsIntegralCellType(id) || IsFloatingType(id)) {
                d = v.toDouble();
                if (!std::isfinite(d)) {
                    return false;
                }
            } else if (id == QMetaType::QDate) {
                if (!v.toDate().isValid()) {
                    out = std::monostate{};
                    return true;
                }
                d = FromQDate(v.toDate());
            } else if (id == QMetaType::QDateTime) {
                if (!v.toDateTime().date().isValid()) {
                    out = std::monostate{};
                    return true;
                }
                d = civilDateTime(v.toDateTime());
            } else if (!isText ||
                       !(TryFromIsoText(v.toString(), d) || TryStrToDate(v.toString().trimmed(), d))) {
                return false;
            }
            out = d;
            return true;
        }
        case FieldType::Boolean: {
            if (id == QMetaType::Bool || IsIntegralCellType(id) || IsFloatingType(id)) {
                out = v.toDouble() != 0.0;
                return true;
            }
            bool b = false;
            if (isText && TryParseBool(v.toString(), b)) {
                out = b;
                return true;
            }
            return false;
        }
    }
    return false;
}

bool CellsEqual(const Cell& a, const Cell& b, Qt::CaseSensitivity cs) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const QString* s = std::get_if<QString>(&a)) {
        return QString::compare(*s, std::get<QString>(b), cs) == 0;
    }
    return a == b;
}

// NULL sorts first; cells of one field always hold the same alternative.
int CompareCells(const Cell& a, const Cell& b, Qt::CaseSensitivity cs) {
    const bool aNull = std::holds_alternative<std::monostate>(a);
    const bool bNull = std::holds_alternative<std::monostate>(b);
    if (aNull || bNull) {
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    }
    if (const QString* s = std::get_if<QString>(&a)) {
        return QString::compare(*s, std::get<QString>(b), cs);
    }
    if (const double* d = std::get_if<double>(&a)) {
        const double e = std::get<double>(b);
        return *d < e ? -1 : (e < *d ? 1 : 0);
    }
    if (const qint64* n = std::get_if<qint64>(&a)) {
        const qint64 m = std::get<qint64>(b);
        return *n < m ? -1 : (m < *n ? 1 : 0);
    }
    return static_cast<int>(std::get<bool>(a)) - static_cast<int>(std::get<bool>(b));
}

QStringList SplitFieldList(const QString& names) {
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) {
            out << name;
        }
    }
    return out;
}

}  // namespace

QString FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::String:
            return QStringLiteral("String");
        case FieldType::Integer:
            return QStringLiteral("Integer");
        case FieldType::Float:
            return QStringLiteral("Float");
        case FieldType::Date:
            return QStringLiteral("Date");
        case FieldType::Boolean:
            return QStringLiteral("Boolean");
    }
    return {};
}

// ---- ConstFieldRef / FieldRef

const Cell& ConstFieldRef::cell() const {
    return table_->cellAt(row_, field_);
}

QString ConstFieldRef::name() const {
    return table_->fields_[field_].name;
}

FieldType ConstFieldRef::type() const {
    return table_->fields_[field_].type;
}

bool ConstFieldRef::isNull() const {
    return std::holds_alternative<std::monostate>(cell());
}

QVariant ConstFieldRef::value() const {
    const Cell& c = cell();
    if (const QString* s = std::get_if<QString>(&c)) {
        return *s;
    }
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return QVariant::fromValue<qlonglong>(*n);
    }
    if (const double* d = std::get_if<double>(&c)) {
        return *d;
    }
    if (const bool* b = std::get_if<bool>(&c)) {
        return *b;
    }
    return {};
}

QString ConstFieldRef::asString() const {
    const Cell& c = cell();
    if (const QString* s = std::get_if<QString>(&c)) {
        return *s;
    }
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return QString::number(*n);
    }
    if (const double* d = std::get_if<double>(&c)) {
        return type() == FieldType::Date ? DateText(*d) : FloatText(*d);
    }
    if (const bool* b = std::get_if<bool>(&c)) {
        return BoolText(*b);
    }
    return {};
}

double ConstFieldRef::asFloat() const {
    const Cell& c = cell();
    if (const double* d = std::get_if<double>(&c)) {
        return *d;
    }
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return static_cast<double>(*n);
    }
    if (const bool* b = std::get_if<bool>(&c)) {
        return *b ? 1.0 : 0.0;
    }
    if (const QString* s = std::get_if<QString>(&c)) {
        Cell number;
        if (!TryConvert(FieldType::Float, *s, number)) {
            table_->fail(QStringLiteral("field '%1' value '%2' is not a number").arg(name(), *s));
        }
        return std::holds_alternative<double>(number) ? std::get<double>(number) : 0.0;
    }
    return 0.0;
}

qint64 ConstFieldRef::asLargeInt() const {
    const Cell& c = cell();
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return *n;
    }
    if (const bool* b = std::get_if<bool>(&c)) {
        return *b ? 1 : 0;
    }
    Cell number;
    if (const double* d = std::get_if<double>(&c)) {
        qint64 rounded = 0;
        if (!TryRoundToInteger(*d, rounded)) {
            table_->fail(
                QStringLiteral("field '%1' value %2 is not a whole number").arg(name(), FloatText(*d)));
        }
        return rounded;
    }
    if (const QString* s = std::get_if<QString>(&c)) {
        if (!TryConvert(FieldType::Integer, *s, number)) {
            table_->fail(QStringLiteral("field '%1' value '%2' is not an integer").arg(name(), *s));
        }
        return std::holds_alternative<qint64>(number) ? std::get<qint64>(number) : 0;
    }
    return 0;
}

int ConstFieldRef::asInteger() const {
    return static_cast<int>(asLargeInt());
}

TDateTime ConstFieldRef::asDate() const {
    const Cell& c = cell();
    if (const double* d = std::get_if<double>(&c)) {
        return *d;
    }
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return static_cast<double>(*n);
    }
    if (const QString* s = std::get_if<QString>(&c)) {
        Cell date;
        if (!TryConvert(FieldType::Date, *s, date)) {
            table_->fail(QStringLiteral("field '%1' value '%2' is not a date").arg(name(), *s));
        }
        return std::holds_alternative<double>(date) ? std::get<double>(date) : kNullDate;
    }
    if (std::holds_alternative<bool>(c)) {
        table_->fail(QStringLiteral("field '%1' (Boolean) cannot be read as a date").arg(name()));
    }
    return kNullDate;
}

bool ConstFieldRef::asBoolean() const {
    const Cell& c = cell();
    if (const bool* b = std::get_if<bool>(&c)) {
        return *b;
    }
    if (const qint64* n = std::get_if<qint64>(&c)) {
        return *n != 0;
    }
    if (const double* d = std::get_if<double>(&c)) {
        return *d != 0.0;
    }
    if (const QString* s = std::get_if<QString>(&c)) {
        Cell flag;
        if (!TryConvert(FieldType::Boolean, *s, flag)) {
            table_->fail(QStringLiteral("field '%1' value '%2' is not a boolean").arg(name(), *s));
        }
        return std::holds_alternative<bool>(flag) && std::get<bool>(flag);
    }
    return false;
}

void FieldRef::setValue(const QVariant& value) {
    mutable_->setCell(field_, mutable_->convert(field_, value));
}

void FieldRef::setAsDate(TDateTime value) {
    if (type() == FieldType::String) {
        setValue(DateText(value));
    } else {
        setValue(value);
    }
}

void FieldRef::clear() {
    mutable_->setCell(field_, std::monostate{});
}

// ---- RowRange

MemTable::RowRange::Iterator& MemTable::RowRange::Iterator::operator++() {
    const int next = table_->nextVisible(row_);
    row_ = next < 0 ? table_->rowCount() : next;
    return *this;
}

MemTable::RowRange::Iterator MemTable::RowRange::begin() const {
    const int first = table_->nextVisible(-1);
    return Iterator(table_, first < 0 ? table_->rowCount() : first);
}

MemTable::RowRange::Iterator MemTable::RowRange::end() const {
    return Iterator(table_, table_->rowCount());
}

// ---- Structure

void MemTable::fail(const QString& message) const {
    throw MemTableError(name_.isEmpty() ? message : QStringLiteral("%1: %2").arg(name_, message));
}

void MemTable::addField(const QString& name, FieldType type, int size) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        fail(QStringLiteral("a field needs a name"));
    }
    if (fieldIndex(trimmed) >= 0) {
        fail(QStringLiteral("field '%1' already exists").arg(trimmed));
    }
    fields_.push_back({trimmed, type, size});
    exactNames_.insert(trimmed, fieldCount() - 1);
    foldedNames_.insert(trimmed.toLower(), fieldCount() - 1);
    for (Row& row : rows_) {
        row.emplace_back();
    }
    if (state_ != State::Browse) {
        buffer_.emplace_back();
    }
}

void MemTable::rebuildNameIndex() {
    exactNames_.clear();
    foldedNames_.clear();
    for (int i = 0; i < fieldCount(); ++i) {
        exactNames_.insert(fields_[i].name, i);
        foldedNames_.insert(fields_[i].name.toLower(), i);
    }
}

int MemTable::fieldIndex(const QString& name) const {
    const auto exact = exactNames_.constFind(name);
    if (exact != exactNames_.constEnd()) {
        return exact.value();
    }
    return foldedNames_.value(name.trimmed().toLower(), -1);
}

int MemTable::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) {
        fail(QStringLiteral("field '%1' not found").arg(name));
    }
    return index;
}

void MemTable::checkFieldIndex(int index) const {
    if (index < 0 || index >= fieldCount()) {
        fail(QStringLiteral("field index %1 out of range").arg(index));
    }
}

QString MemTable::fieldName(int index) const {
    checkFieldIndex(index);
    return fields_[index].name;
}

FieldType MemTable::fieldType(int index) const {
    checkFieldIndex(index);
    return fields_[index].type;
}

int MemTable::fieldSize(int index) const {
    checkFieldIndex(index);
    return fields_[index].size;
}

QStringList MemTable::fieldNames() const {
    QStringList names;
    for (const Field& f : fields_) {
        names << f.name;
    }
    return names;
}

void MemTable::copyStructureFrom(const MemTable& other) {
    if (&other == this) {
        return;
    }
    fields_ = other.fields_;
    rebuildNameIndex();
    filter_ = {};
    index_.clear();
    indexNames_.clear();
    clear();
}

void MemTable::copyFrom(const MemTable& other) {
    if (&other == this) {
        return;
    }
    copyStructureFrom(other);
    rows_.reserve(other.recordCount());
    for (int r : other.rows()) {
        rows_.push_back(other.rows_[r]);
    }
    invalidateCount();
    first();
}

// ---- Rows and cursor

bool MemTable::isVisible(int row) const {
    return !filter_ || filter_(*this, row);
}

int MemTable::recordCount() const {
    if (!filter_) {
        return rowCount();
    }
    if (visibleCount_ < 0) {
        int count = 0;
        for (int r = 0; r < rowCount(); ++r) {
            count += isVisible(r) ? 1 : 0;
        }
        visibleCount_ = count;
    }
    return visibleCount_;
}

void MemTable::clear() {
    rows_.clear();
    buffer_.clear();
    state_ = State::Browse;
    modified_ = false;
    cur_ = -1;
    bof_ = eof_ = true;
    invalidateCount();
}

int MemTable::nextVisible(int from) const {
    for (int r = std::max(from + 1, 0); r < rowCount(); ++r) {
        if (isVisible(r)) {
            return r;
        }
    }
    return -1;
}

int MemTable::priorVisible(int from) const {
    for (int r = std::min(from, rowCount()) - 1; r >= 0; --r) {
        if (isVisible(r)) {
            return r;
        }
    }
    return -1;
}

void MemTable::placeCursor(int row) {
    cur_ = row;
    bof_ = eof_ = row < 0;
}

void MemTable::checkBrowseMode() {
    if (state_ == State::Browse) {
        return;
    }
    if (modified_) {
        post();
    } else {
        cancel();
    }
}

void MemTable::first() {
    checkBrowseMode();
    placeCursor(nextVisible(-1));
    bof_ = true;
}

void MemTable::last() {
    checkBrowseMode();
    placeCursor(priorVisible(rowCount()));
    eof_ = true;
}

void MemTable::next() {
    checkBrowseMode();
    const int row = cur_ < 0 ? -1 : nextVisible(cur_);
    if (row < 0) {
        eof_ = true;
        return;
    }
    cur_ = row;
    bof_ = eof_ = false;
}

void MemTable::prior() {
    checkBrowseMode();
    const int row = cur_ < 0 ? -1 : priorVisible(cur_);
    if (row < 0) {
        bof_ = true;
        return;
    }
    cur_ = row;
    bof_ = eof_ = false;
}

int MemTable::recNo() const {
    if (cur_ < 0) {
        return 0;
    }
    if (!filter_) {
        return cur_ + 1;
    }
    int position = 0;
    for (int r = 0; r <= cur_; ++r) {
        position += isVisible(r) ? 1 : 0;
    }
    return position;
}

void MemTable::setRecNo(int recNo) {
    checkBrowseMode();
    if (recNo < 1 || recNo > recordCount()) {
        fail(QStringLiteral("record %1 out of range 1..%2").arg(recNo).arg(recordCount()));
    }
    int row = filter_ ? -1 : recNo - 1;
    for (int seen = 0; filter_ && seen < recNo; ++seen) {
        row = nextVisible(row);
    }
    placeCursor(row);
}

// ---- Editing

void MemTable::beginInsert(int at) {
    checkBrowseMode();
    if (fields_.empty()) {
        fail(QStringLiteral("cannot add a row to a table without fields"));
    }
    curBeforeInsert_ = cur_;
    insertAt_ = at;
    buffer_.assign(fields_.size(), Cell{});
    state_ = State::Insert;
    modified_ = false;
    bof_ = eof_ = false;
}

void MemTable::append() {
    beginInsert(rowCount());
}

void MemTable::insert() {
    checkBrowseMode();
    beginInsert(cur_ >= 0 ? cur_ : rowCount());
}

void MemTable::edit() {
    if (state_ != State::Browse) {
        return;
    }
    if (cur_ < 0) {
        insert();
        return;
    }
    buffer_ = rows_[cur_];
    state_ = State::Edit;
    modified_ = false;
}

void MemTable::post() {
    if (state_ == State::Browse) {
        fail(QStringLiteral("not in edit or insert mode"));
    }
    int at = insertAt_;
    if (state_ == State::Edit) {
        const bool keysKept = std::all_of(index_.begin(), index_.end(), [&](const SortKey& k) {
            return CompareCells(buffer_[k.field], rows_[cur_][k.field], k.cs) == 0;
        });
        if (keysKept) {
            rows_[cur_] = std::move(buffer_);
            at = cur_;
        } else {
            rows_.erase(rows_.begin() + cur_);
            at = indexPosition(buffer_);
            rows_.insert(rows_.begin() + at, std::move(buffer_));
        }
    } else {
        if (!index_.empty()) {
            at = indexPosition(buffer_);
        }
        rows_.insert(rows_.begin() + at, std::move(buffer_));
    }
    buffer_.clear();
    state_ = State::Browse;
    modified_ = false;
    invalidateCount();
    placeCursor(at);
}

void MemTable::cancel() {
    if (state_ == State::Insert) {
        placeCursor(curBeforeInsert_);
    }
    buffer_.clear();
    state_ = State::Browse;
    modified_ = false;
}

void MemTable::deleteRow() {
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    state_ = State::Browse;
    buffer_.clear();
    modified_ = false;
    if (cur_ < 0) {
        fail(QStringLiteral("cannot delete: the table is empty"));
    }
    const int deleted = cur_;
    rows_.erase(rows_.begin() + deleted);
    invalidateCount();
    const int following = nextVisible(deleted - 1);
    if (following >= 0) {
        placeCursor(following);
        return;
    }
    placeCursor(priorVisible(deleted));
    eof_ = true;
}

// ---- Field access

FieldRef MemTable::field(const QString& name) {
    return FieldRef(this, requireField(name));
}

FieldRef MemTable::field(int index) {
    checkFieldIndex(index);
    return FieldRef(this, index);
}

ConstFieldRef MemTable::field(const QString& name) const {
    return ConstFieldRef(this, -1, requireField(name));
}

ConstFieldRef MemTable::field(int index) const {
    checkFieldIndex(index);
    return ConstFieldRef(this, -1, index);
}

ConstFieldRef MemTable::at(int row, const QString& field) const {
    return at(row, requireField(field));
}

ConstFieldRef MemTable::at(int row, int field) const {
    checkFieldIndex(field);
    if (row < 0 || row >= rowCount()) {
        fail(QStringLiteral("row %1 out of range 0..%2").arg(row).arg(rowCount() - 1));
    }
    return ConstFieldRef(this, row, field);
}

const Cell& MemTable::cellAt(int row, int field) const {
    if (row >= 0) {
        return rows_[row][field];
    }
    if (state_ != State::Browse) {
        return buffer_[field];
    }
    return cur_ < 0 ? kNullCell : rows_[cur_][field];
}

void MemTable::setCell(int field, Cell cell) {
    if (state_ == State::Browse) {
        fail(QStringLiteral("cannot set field '%1': not in edit or insert mode").arg(fields_[field].name));
    }
    buffer_[field] = std::move(cell);
    modified_ = true;
}

Cell MemTable::convert(int field, const QVariant& value) const {
    const Field& f = fields_[field];
    Cell cell;
    if (!TryConvert(f.type, value, cell)) {
        fail(QStringLiteral("field '%1' (%2) cannot take the value '%3'")
                 .arg(f.name, FieldTypeName(f.type), value.toString()));
    }
    return cell;
}

// ---- Search, order, filter

bool MemTable::locate(const QString& fields, const QVariantList& values, Qt::CaseSensitivity cs) {
    return locate(SplitFieldList(fields), values, cs);
}

bool MemTable::locate(const QStringList& fields, const QVariantList& values, Qt::CaseSensitivity cs) {
    if (fields.isEmpty() || fields.size() != values.size()) {
        fail(QStringLiteral("locate needs one value per field (%1 fields, %2 values)")
                 .arg(fields.size())
                 .arg(values.size()));
    }
    std::vector<std::pair<int, Cell>> wanted;
    for (int i = 0; i < fields.size(); ++i) {
        const int f = requireField(fields[i]);
        wanted.emplace_back(f, convert(f, values[i]));
    }
    checkBrowseMode();
    for (int r = nextVisible(-1); r >= 0; r = nextVisible(r)) {
        const Row& row = rows_[r];
        const bool match = std::all_of(wanted.begin(), wanted.end(), [&](const std::pair<int, Cell>& w) {
            return CellsEqual(row[w.first], w.second, cs);
        });
        if (match) {
            placeCursor(r);
            return true;
        }
    }
    return false;
}

bool MemTable::rowLess(const Row& a, const Row& b, const std::vector<SortKey>& keys) const {
    for (const SortKey& k : keys) {
        const int c = CompareCells(a[k.field], b[k.field], k.cs);
        if (c != 0) {
            return k.descending ? c > 0 : c < 0;
        }
    }
    return false;
}

void MemTable::sortRows(const std::vector<SortKey>& keys) {
    checkBrowseMode();
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rowLess(rows_[a], rows_[b], keys); });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    int current = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (order[i] == cur_) {
            current = i;
        }
        sorted.push_back(std::move(rows_[order[i]]));
    }
    rows_ = std::move(sorted);
    cur_ = current;  // the same row stays current, as it does when the original changes index
}

int MemTable::indexPosition(const Row& row) const {
    const auto it = std::upper_bound(rows_.begin(), rows_.end(), row,
                                     [&](const Row& a, const Row& b) { return rowLess(a, b, index_); });
    return static_cast<int>(it - rows_.begin());
}

void MemTable::sort(const QStringList& fields, const QList<bool>& descending, Qt::CaseSensitivity cs) {
    std::vector<SortKey> keys;
    for (int i = 0; i < fields.size(); ++i) {
        keys.push_back({requireField(fields[i]), i < descending.size() && descending[i], cs});
    }
    index_.clear();
    indexNames_.clear();
    sortRows(keys);
}

void MemTable::setIndexFieldNames(const QString& names) {
    std::vector<SortKey> keys;
    for (const QString& part : SplitFieldList(names)) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        SortKey key{requireField(pieces[0].trimmed()), false, Qt::CaseSensitive};
        const QString options = pieces.size() > 1 ? pieces[1].trimmed().toUpper() : QString();
        for (const QChar option : options) {
            if (option == QLatin1Char('D')) {
                key.descending = true;
            } else if (option == QLatin1Char('N')) {
                key.cs = Qt::CaseInsensitive;
            } else if (option != QLatin1Char('A')) {
                fail(QStringLiteral("unknown index option '%1' in '%2'").arg(option).arg(names));
            }
        }
        keys.push_back(key);
    }
    sortRows(keys);
    index_ = std::move(keys);
    indexNames_ = index_.empty() ? QString() : names;
}

void MemTable::setFilter(Filter filter) {
    checkBrowseMode();
    filter_ = std::move(filter);
    invalidateCount();
    first();
}

void MemTable::setFilter(const QString& field, const QVariant& value) {
    const int f = requireField(field);
    const Cell wanted = convert(f, value);
    setFilter([f, wanted](const MemTable& t, int row) {
        return CellsEqual(t.rows_[row][f], wanted, Qt::CaseSensitive);
    });
}

void MemTable::clearFilter() {
    checkBrowseMode();
    filter_ = {};
    invalidateCount();
    if (cur_ < 0) {
        first();
    }
}

}  // namespace core
