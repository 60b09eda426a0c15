#include "core/RecordLayout.h"

#include "core/RecordRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/DateTime.h"
#include "core/FixedWidth.h"
#include "core/Rounding.h"

namespace core {

namespace {

using namespace field_rule;

bool has(const RecordField& f, unsigned rule) {
    return (f.rules & rule) != 0;
}

QString fieldName(const RecordField& f) {
    return QStringLiteral("%1 (posición %2, largo %3)").arg(f.source).arg(f.pos).arg(f.width);
}

// Numbers held as text are mostly plain ASCII: read those without Qt's general parser, and leave
// anything else (signs, blanks, other characters) to it so both accept the same texts.
double textToDouble(QStringView text, bool* ok) {
    char buffer[64];
    const qsizetype n = text.size();
    if (n > 0 && n < static_cast<qsizetype>(sizeof buffer) && text[0] != QLatin1Char('+')) {
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i) {
            const char16_t c = text[i].unicode();
            ascii = c > 0x20 && c < 0x7f;
            buffer[i] = static_cast<char>(c);
        }
        double value = 0;
        if (ascii) {
            const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
            if (ec == std::errc() && end == buffer + n) {
                *ok = true;
                return value;
            }
        }
    }
    return text.toDouble(ok);
}

// A field's value as renderField reads it: a text, a number, missing or null, or (from RecordValues
// only) a QVariant of any other type, read through QVariant's own conversions.
struct Input {
    FieldValue value;
    const QVariant* other = nullptr;
};

Input inputOf(const QVariant& v) {
    if (!v.isValid()) {
        return {};
    }
    if (v.isNull()) {
        return {FieldValue::ofNull()};
    }
    switch (v.typeId()) {
        case QMetaType::QString:
            return {FieldValue::ofText(*static_cast<const QString*>(v.constData()))};
        case QMetaType::Double:
            return {FieldValue::ofNumber(*static_cast<const double*>(v.constData()))};
        default:
            return {{}, &v};
    }
}

// The field's value among values by key: none for the layout's own characters.
Input keyedInput(const RecordField& f, const RecordValues& values) {
    if (f.kind == FieldKind::Constant || f.kind == FieldKind::Blanks) {
        return {};
    }
    const auto it = values.constFind(f.source);
    return it == values.constEnd() ? Input{} : inputOf(it.value());
}

bool isEmpty(const Input& in) {
    return in.other == nullptr &&
           (in.value.kind == FieldValue::Kind::Missing || in.value.kind == FieldValue::Kind::Null);
}

QString textOf(const Input& in) {
    if (in.other) {
        return in.other->toString();
    }
    if (in.value.kind == FieldValue::Kind::Number) {
        return QVariant(in.value.number).toString();
    }
    return in.value.text.toString();
}

bool numberOf(const RecordField& f, const Input& in, double& out, QString* error) {
    if (isEmpty(in)) {
        out = 0;
        return true;
    }
    bool ok = false;
    if (in.other) {
        out = in.other->toDouble(&ok);
    } else if (in.value.kind == FieldValue::Kind::Number) {
        out = in.value.number;
        ok = true;
    } else {
        const QStringView text = in.value.text.trimmed();
        if (text.isEmpty()) {
            out = 0;
            ok = true;
        } else {
            out = textToDouble(text, &ok);
        }
    }
    if (!ok || !std::isfinite(out)) {
        if (error) {
            *error =
                QStringLiteral("El valor \"%1\" del campo %2 no es un número").arg(textOf(in), fieldName(f));
        }
        return false;
    }
    if (has(f, Absolute)) {
        out = std::fabs(out);
    }
    return true;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr auto kUnsignedPowersOfTen = [] {
    std::array<unsigned long long, 20> powers{};
    unsigned long long power = 1;
    for (unsigned long long& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The place a field's value is rounded at before its digits past 'decimals' are cut.
int roundingPlaces(const RecordField& f, int decimals) {
    if (f.places > 0) {
        return std::clamp(f.places, decimals, 15);
    }
    if (has(f, TruncatedDecimals)) {
        return has(f, TruncatedFrom10) ? 10 : 8;
    }
    return decimals;
}

// The value rounded half away from zero at 'places' decimals and then cut to 'decimals' (fewer), as a
// whole number of the last kept decimal; not finite when that leaves the range a field can hold.
// The rounded value is the double nearest a decimal of 'places' places, so writing it with that
// many places gives exactly those digits.
double roundedThenCut(double value, int decimals, int places) {
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value) || std::fabs(value) * kPowersOfTen[decimals] >= 1e18) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double rounded = std::fabs(RoundHalfAway(value, places));
    // Below 2^50 units of its last place the rounded value times 10^places lies within a quarter of
    // the whole number of those units, which are then its written digits exactly: no need to write them.
    if (const double units = rounded * kPowersOfTen[places]; units < 1125899906842624.0) {
        const auto digits = static_cast<unsigned long long>(std::nearbyint(units));
        const double magnitude =
            static_cast<double>(digits / kUnsignedPowersOfTen[static_cast<size_t>(places - decimals)]);
        return value < 0 ? -magnitude : magnitude;
    }
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, places);
    if (ec == std::errc()) {
        unsigned long long digits = 0;
        const char* p = text;
        for (; p < end && *p != '.'; ++p) {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
        }
        for (int kept = 0; kept < decimals && ++p < end; ++kept) {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
        }
        const double magnitude = static_cast<double>(digits);
        return value < 0 ? -magnitude : magnitude;
    }
    const QString written = QString::number(rounded, 'f', places);
    const qsizetype dot = written.indexOf(QLatin1Char('.'));
    const double magnitude = (written.left(dot) + written.mid(dot + 1, decimals)).toDouble();
    return value < 0 ? -magnitude : magnitude;
}

// 'count' copies of 'c' from 'at', four characters a store; the end of them. Most of a record's
// text fields is padding and most of its figures leading zeros: short runs, not worth a call.
Q_ALWAYS_INLINE char16_t* filled(char16_t* at, qsizetype count, char16_t c) {
    char16_t* const end = at + count;
    if (count < 4) {
        for (; at < end; ++at) {
            *at = c;
        }
        return end;
    }
    const std::uint64_t four = 0x0001000100010001ULL * c;
    for (; end - at > 4; at += 4) {
        std::memcpy(at, &four, sizeof four);
    }
    std::memcpy(end - 4, &four, sizeof four);  // the last four, over some already written
    return end;
}

char16_t* blankFilled(char16_t* at, qsizetype count) {
    return filled(at, count, u' ');
}

}  // namespace

namespace record_writing {  // not unnamed: a renderer keeps a line

// The record's characters as its fields are written, in a buffer kept from one record to the next
// and copied into the record once: a field costs no call into QString.
class Line {
  public:
    void clear() { size_ = 0; }
    qsizetype size() const { return size_; }
    void truncate(qsizetype size) { size_ = size; }
    const char16_t* at(qsizetype pos) const { return buffer_.data() + pos; }
    Q_ALWAYS_INLINE char16_t* grow(qsizetype n) {
        if (size_ + n > static_cast<qsizetype>(buffer_.size())) {
            widen(n);
        }
        char16_t* at = buffer_.data() + size_;
        size_ += n;
        return at;
    }
    void append(QStringView text) { std::copy_n(text.utf16(), text.size(), grow(text.size())); }
    void append(QLatin1StringView text) {
        char16_t* at = grow(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            at[i] = static_cast<unsigned char>(text[i].toLatin1());
        }
    }
    void fill(char16_t c, qsizetype n) { filled(grow(n), n, c); }
    void copyTo(QString& record) const {
        record.resize(size_);
        std::copy_n(buffer_.data(), size_, reinterpret_cast<char16_t*>(record.data()));
    }

  private:
    // Room for 'n' more characters; rare: the buffer serves every record after the first.
    Q_NEVER_INLINE void widen(qsizetype n) {
        buffer_.resize(static_cast<size_t>(std::max<qsizetype>(2 * size_ + n, 1024)));
    }

    std::vector<char16_t> buffer_;
    qsizetype size_ = 0;
};

}  // namespace record_writing

namespace {

using record_writing::Line;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 'count' zeros from 'at'; the end of them.
char16_t* zeroFilled(char16_t* at, int count) {
    return filled(at, count, u'0');
}

// The two digits of 'value' (below 100) at 'at'.
void putPair(char16_t* at, unsigned value) {
    at[0] = static_cast<char16_t>(kDigitPairs[2 * value]);
    at[1] = static_cast<char16_t>(kDigitPairs[2 * value + 1]);
}

// Appends the number as fwNumber writes it (rounded half away to 'decimals', implied decimals,
// zero-padded, the character 'sign' first when the field has one of its own, else '-' inside the
// width for a negative); false, and nothing appended, when it does not fit.
bool appendNumber(Line& out, double value, int width, int decimals, char16_t sign) {
    if (value == 0) {  // the most common figure: its sign, if any, and zeros
        const int room = width - (sign != 0 ? 1 : 0);
        if (room < 1) {
            return false;
        }
        char16_t* at = out.grow(width);
        if (sign != 0) {
            *at++ = sign;
        }
        zeroFilled(at, room);
        return true;
    }
    decimals = std::clamp(decimals, 0, 15);
    const double unit = kPowersOfTen[decimals];
    if (!std::isfinite(value) || std::fabs(value) * unit >= 1e18) {
        return false;
    }
    // A whole value scales exactly below 2^53, where rounding it gives it back; most figures of a
    // record are whole (zero above all).
    const double whole = value * unit;
    const long long scaled = value == std::trunc(value) && std::fabs(whole) < 9007199254740992.0
                                 ? static_cast<long long>(whole)
                                 : std::llround(RoundHalfAway(value, decimals) * unit);
    const bool negative = scaled < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
    if (sign == 0 && negative) {
        sign = u'-';
    }
    const int room = width - (sign != 0 ? 1 : 0);
    // Its digits from its bits: log10(2) is close to 1233 / 4096, one comparison settles the rest.
    const int bits = 64 - std::countl_zero(magnitude | 1);
    const int below = (bits * 1233) >> 12;
    const int n =
        std::max(1, below + (magnitude >= kUnsignedPowersOfTen[static_cast<size_t>(below)] ? 1 : 0));
    if (n > room) {
        return false;
    }
    char16_t* at = out.grow(width);
    if (sign != 0) {
        *at++ = sign;
    }
    at = zeroFilled(at, room - n) + n;
    // Two digits a division, from the right.
    while (magnitude >= 100) {
        const unsigned pair = static_cast<unsigned>(magnitude % 100) * 2;
        magnitude /= 100;
        *--at = static_cast<char16_t>(kDigitPairs[pair + 1]);
        *--at = static_cast<char16_t>(kDigitPairs[pair]);
    }
    if (magnitude >= 10) {
        const unsigned pair = static_cast<unsigned>(magnitude) * 2;
        *--at = static_cast<char16_t>(kDigitPairs[pair + 1]);
        *--at = static_cast<char16_t>(kDigitPairs[pair]);
    } else {
        *--at = static_cast<char16_t>(u'0' + magnitude);
    }
    return true;
}

// Copies 'count' characters, four a move: a field's text is short, not worth a call.
Q_ALWAYS_INLINE void copyChars(char16_t* to, const char16_t* from, qsizetype count) {
    if (count < 4) {
        for (qsizetype i = 0; i < count; ++i) {
            to[i] = from[i];
        }
        return;
    }
    std::uint64_t four;
    for (qsizetype i = 0; count - i > 4; i += 4) {
        std::memcpy(&four, from + i, sizeof four);
        std::memcpy(to + i, &four, sizeof four);
    }
    std::memcpy(&four, from + count - 4, sizeof four);  // the last four, over some already copied
    std::memcpy(to + count - 4, &four, sizeof four);
}

// Appends 'text' cut to 'width' and blank-padded, as fwText writes it; under Whole a longer text is
// kept whole.
Q_ALWAYS_INLINE void appendText(Line& out, QStringView text, int width, bool whole) {
    if (whole && text.size() > width) {
        out.append(text);
        return;
    }
    const qsizetype kept = std::min<qsizetype>(text.size(), width);
    char16_t* at = out.grow(width);
    copyChars(at, text.utf16(), kept);
    blankFilled(at + kept, width - kept);
}

void appendDate(Line& out, const RecordField& f, double d) {
    if (std::trunc(d) == 0) {
        out.append(has(f, ZeroDateAsZeros) ? QLatin1String("00000000") : QLatin1String("18991230"));
        return;
    }
    int year = 0, month = 0, day = 0;
    DecodeDate(d, year, month, day);
    if (year < 0 || year > 9999) {
        out.append(fwDateYmd(d));  // a year beyond four digits: the general writer's form
        return;
    }
    char16_t* at = out.grow(8);
    putPair(at, static_cast<unsigned>(year / 100));
    putPair(at + 2, static_cast<unsigned>(year % 100));
    putPair(at + 4, static_cast<unsigned>(month));
    putPair(at + 6, static_cast<unsigned>(day));
}

bool isFigure(FieldKind kind) {
    return kind == FieldKind::Digits || kind == FieldKind::Amount || kind == FieldKind::Rate ||
           kind == FieldKind::Date || kind == FieldKind::Sign;
}

// A figure's field (isFigure) from its number as numberOf reads it.
bool renderFigure(const RecordField& f, double value, Line& out, QString* error) {
    switch (f.kind) {
        case FieldKind::Date:
            appendDate(out, f, value);
            return true;
        case FieldKind::Sign:
            *out.grow(1) = signOf(value);
            return true;
        default:
            break;
    }
    const bool rate = f.kind == FieldKind::Rate;
    const int decimals = rate ? 4 : (f.kind == FieldKind::Amount ? f.decimals : 0);
    const bool withSign = rate || has(f, Signed);
    const auto signFor = [&f](double v) {
        return has(f, PlusAboveZeroOnly) ? (v > 0 ? u'+' : u'-') : signOf(v);
    };
    // Rounded as a whole, so a carry reaches the integer part (12.996 to 2 places is 13.00); only an
    // integer part is truncated, and its sign is then that of what is written.
    bool fits = false;
    if (f.kind == FieldKind::Digits && has(f, IntegerPart)) {
        const double whole = std::trunc(value);
        fits = appendNumber(out, whole, f.width, 0, withSign ? signFor(whole) : char16_t(0));
    } else if (const int places = roundingPlaces(f, decimals); places > decimals) {
        const double scaled = roundedThenCut(value, decimals, places);
        fits = std::isfinite(scaled) &&
               appendNumber(out, scaled, f.width, 0, withSign ? signFor(value) : char16_t(0));
    } else {
        fits = appendNumber(out, value, f.width, decimals, withSign ? signFor(value) : char16_t(0));
    }
    if (!fits) {
        if (error) {
            *error = QStringLiteral("El valor %1 no cabe en el campo %2")
                         .arg(QString::number(value, 'f', decimals), fieldName(f));
        }
        return false;
    }
    return true;
}

bool renderField(const RecordField& f, const Input& in, Line& out, QString* error) {
    const FieldValue& v = in.value;
    switch (f.kind) {
        case FieldKind::Constant:
            out.append(f.source);
            return true;
        case FieldKind::Blanks:
            out.fill(u' ', f.width);
            return true;
        case FieldKind::Text:
            if (in.other == nullptr && v.kind != FieldValue::Kind::Number) {
                appendText(out, v.text, f.width, has(f, Whole));  // empty when missing or null
            } else {
                appendText(out, textOf(in), f.width, has(f, Whole));
            }
            return true;
        case FieldKind::Date:
            if (in.other == nullptr && v.kind == FieldValue::Kind::Missing) {
                out.append(QLatin1String("00000000"));
                return true;
            }
            if (in.other == nullptr && v.kind == FieldValue::Kind::Null) {
                out.append(has(f, ZeroDateAsZeros) && !has(f, NullDateAsDate) ? QLatin1String("00000000")
                                                                              : QLatin1String("18991230"));
                return true;
            }
            break;
        case FieldKind::Sign:
        case FieldKind::Digits:
        case FieldKind::Amount:
        case FieldKind::Rate:
            break;
    }
    double value = 0;
    return numberOf(f, in, value, error) && renderFigure(f, value, out, error);
}

// A field from its value by position: texts and figures, most of a record's fields, straight into the
// line; every other field as renderField writes it.
Q_ALWAYS_INLINE bool renderTyped(const RecordField& f, const FieldValue& value, Line& line, QString* error) {
    if (f.kind == FieldKind::Text && value.kind != FieldValue::Kind::Number) {
        appendText(line, value.text, f.width, has(f, Whole));
        return true;
    }
    if (isFigure(f.kind) && (f.kind != FieldKind::Date || value.kind == FieldValue::Kind::Number ||
                             value.kind == FieldValue::Kind::Text)) {
        double figure = value.number;  // a finite number as numberOf reads it, anything else through it
        if (value.kind == FieldValue::Kind::Number && std::isfinite(figure)) {
            figure = has(f, Absolute) ? std::fabs(figure) : figure;
        } else if (!numberOf(f, Input{value}, figure, error)) {
            return false;
        }
        return renderFigure(f, figure, line, error);
    }
    return renderField(f, Input{value}, line, error);
}

int minimumWidth(const RecordField& f) {
    switch (f.kind) {
        case FieldKind::Constant:
            return static_cast<int>(f.source.size());
        case FieldKind::Rate:
        case FieldKind::Date:
            return 8;
        case FieldKind::Sign:
            return 1;
        case FieldKind::Amount:
            return f.decimals + 1;
        default:
            return 1;
    }
}

std::vector<const RecordLayout*>& registry() {
    static std::vector<const RecordLayout*> layouts;
    return layouts;
}

// This thread's line, kept from one record to the next. Fetched once a record: in a shared library
// each use of a thread's own variable would look it up again.
Q_NEVER_INLINE Line& threadLine() {
    thread_local Line line;
    return line;
}

bool failed(const RecordLayout& layout, QString& record, QString* error) {
    if (error) {
        error->prepend(layout.name + QStringLiteral(": "));
    }
    record.clear();
    return false;
}

}  // namespace

QString layoutProblem(const RecordLayout& layout) {
    int next = 1;
    for (const RecordField& f : layout.fields) {
        if (f.pos != next) {
            return QStringLiteral("%1: el campo %2 empieza en %3, se esperaba %4")
                .arg(layout.name, f.source)
                .arg(f.pos)
                .arg(next);
        }
        const bool exact = f.kind == FieldKind::Constant || f.kind == FieldKind::Rate ||
                           f.kind == FieldKind::Date || f.kind == FieldKind::Sign;
        if (exact ? f.width != minimumWidth(f) : f.width < minimumWidth(f)) {
            return QStringLiteral("%1: el campo %2 tiene largo %3, que no sirve a su tipo")
                .arg(layout.name, f.source)
                .arg(f.width);
        }
        next += f.width;
    }
    if (next - 1 != layout.length) {
        return QStringLiteral("%1: los campos suman %2 caracteres, el registro tiene %3")
            .arg(layout.name)
            .arg(next - 1)
            .arg(layout.length);
    }
    return QString();
}

bool renderRecord(const RecordLayout& layout, const RecordValues& values, QString& record, QString* error) {
    Line& line = threadLine();
    line.clear();
    for (const RecordField& f : layout.fields) {
        if (!renderField(f, keyedInput(f, values), line, error)) {
            return failed(layout, record, error);
        }
    }
    line.copyTo(record);
    return true;
}

bool renderRecord(const RecordLayout& layout, const FieldValues& values, QString& record, QString* error) {
    Line& line = threadLine();
    line.clear();
    static const FieldValue kMissing;
    const size_t count = layout.fields.size();
    for (size_t i = 0; i < count; ++i) {
        if (!renderTyped(layout.fields[i], i < values.size() ? values[i] : kMissing, line, error)) {
            return failed(layout, record, error);
        }
    }
    line.copyTo(record);
    return true;
}

namespace record_writing {

// What a field was written from in the record before, when its characters there follow from it alone.
struct KeptValue {
    bool valid = false;
    FieldValue::Kind kind = FieldValue::Kind::Missing;
    double number = 0;
    QString text;

    bool holds(const FieldValue& v) const {
        if (!valid || kind != v.kind) {
            return false;
        }
        switch (v.kind) {
            case FieldValue::Kind::Number:  // by its bits: -0 is not 0, its sign may print
                return std::memcmp(&number, &v.number, sizeof number) == 0;
            case FieldValue::Kind::Text:
                return sameText(v.text);
            default:
                return true;
        }
    }
    // Most texts of a record are short codes: compared a character at a time, without a call.
    bool sameText(QStringView other) const {
        const qsizetype size = text.size();
        if (other.size() != size) {
            return false;
        }
        if (size > 16) {
            return QStringView(text) == other;
        }
        const char16_t* a = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* b = other.utf16();
        for (qsizetype i = 0; i < size; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    void keep(const FieldValue& v) {
        valid = true;
        kind = v.kind;
        number = v.number;
        if (v.kind == FieldValue::Kind::Text) {
            text.resize(v.text.size());  // over its own buffer: a text field changes often
            std::copy_n(v.text.utf16(), v.text.size(), reinterpret_cast<char16_t*>(text.data()));
        }
    }
};

// The last few numbers a figure's field was written from, with the characters each gave: a field that
// takes turns among a few values (the series of a file, mixed in its order) copies them.
class RecentFigures {
  public:
    // The characters 'number' was written as in a field of 'width'; null when not among the kept.
    const char16_t* find(double number, int width) const {
        for (int slot = 0; slot < count_; ++slot) {
            if (std::memcmp(&numbers_[static_cast<size_t>(slot)], &number, sizeof number) == 0) {
                return chars_.data() + static_cast<size_t>(slot) * static_cast<size_t>(width);
            }
        }
        return nullptr;
    }
    // Keeps 'number' written as 'written', over the one kept longest.
    void keep(double number, const char16_t* written, int width) {
        chars_.resize(kSlots * static_cast<size_t>(width));
        numbers_[static_cast<size_t>(next_)] = number;
        std::copy_n(written, width, chars_.data() + static_cast<size_t>(next_) * static_cast<size_t>(width));
        next_ = (next_ + 1) % static_cast<int>(kSlots);
        count_ = std::min(count_ + 1, static_cast<int>(kSlots));
    }

  private:
    static constexpr size_t kSlots = 4;
    std::array<double, kSlots> numbers_{};
    std::vector<char16_t> chars_;
    int count_ = 0;
    int next_ = 0;
};

}  // namespace record_writing

struct RecordRenderer::State {
    explicit State(const RecordLayout& layout) : kept(layout.fields.size()), recent(layout.fields.size()) {}
    record_writing::Line line;  // the record before, whose characters a repeated field keeps
    std::vector<record_writing::KeptValue> kept;
    std::vector<record_writing::RecentFigures> recent;
};

namespace {

const FieldValue& valueOf(const FieldValue& value) {
    return value;
}
const FieldValue& valueOf(const Input& in) {
    return in.value;
}
bool isOther(const FieldValue&) {
    return false;
}
bool isOther(const Input& in) {
    return in.other != nullptr;
}

// Renders the layout's fields from 'inputAt' through 'render', leaving alone each field whose value
// its record before was written from: its characters lie in the line already, where the field
// starts when every field before it stood at its own position.
template <class InputAt, class Render>
bool renderKeeping(const RecordLayout& layout, RecordRenderer::State& state, InputAt inputAt, Render render,
                   QString& record, QString* error) {
    Line& line = state.line;
    line.clear();
    const RecordField* const fields = layout.fields.data();
    const size_t count = layout.fields.size();
    record_writing::KeptValue* const kept = state.kept.data();
    bool inPlace = true;
    for (size_t i = 0; i < count; ++i) {
        const RecordField& f = fields[i];
        const qsizetype start = line.size();
        inPlace = inPlace && start == f.pos - 1;
        decltype(auto) in = inputAt(i);
        const FieldValue& value = valueOf(in);
        // A value of another type is read through QVariant each time.
        const bool keepable = inPlace && !isOther(in);
        if (keepable && kept[i].holds(value)) {
            line.grow(f.width);
            continue;
        }
        // A number written as a figure depends on nothing else: written lately, it is copied.
        const bool figure = keepable && value.kind == FieldValue::Kind::Number && isFigure(f.kind);
        if (figure) {
            if (const char16_t* written = state.recent[i].find(value.number, f.width)) {
                std::copy_n(written, f.width, line.grow(f.width));
                kept[i].keep(value);
                continue;
            }
        }
        if (!render(f, in, line, error)) {
            for (size_t k = 0; k < count; ++k) {
                kept[k].valid = false;
            }
            return failed(layout, record, error);
        }
        if (keepable && line.size() == start + f.width) {
            if (figure) {
                state.recent[i].keep(value.number, line.at(start), f.width);
            }
            kept[i].keep(value);
        } else {
            kept[i].valid = false;  // and a field written out of place writes over those after it
        }
    }
    line.copyTo(record);
    return true;
}

}  // namespace

RecordRenderer::RecordRenderer(const RecordLayout& layout)
    : layout_(layout), state_(std::make_unique<State>(layout)) {}

RecordRenderer::~RecordRenderer() = default;

bool RecordRenderer::render(const FieldValues& values, QString& record, QString* error) {
    return renderKeeping(
        layout_, *state_,
        [&values](size_t i) -> const FieldValue& {
            static const FieldValue kMissing;
            return i < values.size() ? values[i] : kMissing;
        },
        [](const RecordField& f, const FieldValue& value, Line& line, QString* e) {
            return renderTyped(f, value, line, e);
        },
        record, error);
}

bool RecordRenderer::render(const RecordValues& values, QString& record, QString* error) {
    return renderKeeping(
        layout_, *state_, [this, &values](size_t i) { return keyedInput(layout_.fields[i], values); },
        renderField, record, error);
}

int fieldPosition(const RecordLayout& layout, QStringView source) {
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        const RecordField& f = layout.fields[i];
        if (f.kind != FieldKind::Constant && f.kind != FieldKind::Blanks && f.source == source) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::vector<const RecordLayout*>& registeredLayouts() {
    return registry();
}

void registerLayout(const RecordLayout* layout) {
    registry().push_back(layout);
}

}  // namespace core
