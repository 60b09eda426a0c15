#include "core/RecordLayout.h"

#include <cmath>

#include "core/DateTime.h"
#include "core/FixedWidth.h"

namespace core {

namespace {

using namespace field_rule;

bool has(const RecordField& f, unsigned rule) {
    return (f.rules & rule) != 0;
}

QString fieldName(const RecordField& f) {
    return QStringLiteral("%1 (posición %2, largo %3)").arg(f.source).arg(f.pos).arg(f.width);
}

bool numberOf(const RecordField& f, const QVariant& v, double& out, QString* error) {
    if (!v.isValid() || v.isNull()) {
        out = 0;
        return true;
    }
    bool ok = false;
    out = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
        out = 0;
        ok = true;
    }
    if (!ok || !std::isfinite(out)) {
        if (error) {
            *error = QStringLiteral("El valor \"%1\" del campo %2 no es un número").arg(v.toString(), fieldName(f));
        }
        return false;
    }
    if (has(f, Absolute)) {
        out = std::fabs(out);
    }
    return true;
}

// The value with its decimals cut (not rounded) after first being written with 8 or 10 places, as a
// whole number of the last kept decimal.
double truncatedScaled(double value, int decimals, bool from10) {
    const QString text = QString::number(std::fabs(value), 'f', from10 ? 10 : 8);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString digits = text.left(dot) + text.mid(dot + 1, decimals);
    const double magnitude = digits.toDouble();
    return value < 0 ? -magnitude : magnitude;
}

// Zero-padded whole number of the last decimal, with a sign of its own when asked; empty on overflow.
QString scaledDigits(double scaled, int width, bool withSign) {
    bool overflow = false;
    const QString out = fwNumber(scaled, width, 0, withSign, &overflow);
    return overflow ? QString() : out;
}

QString dateText(const RecordField& f, double d) {
    if (std::trunc(d) == 0) {
        return has(f, ZeroDateAsZeros) ? QStringLiteral("00000000") : QStringLiteral("18991230");
    }
    return fwDateYmd(d);
}

bool renderField(const RecordField& f, const QVariant& v, QString& out, QString* error) {
    const bool missing = !v.isValid() || v.isNull();
    switch (f.kind) {
        case FieldKind::Constant:
            out = f.source;
            return true;
        case FieldKind::Blanks:
            out = QString(f.width, QLatin1Char(' '));
            return true;
        case FieldKind::Text:
            out = fwText(missing ? QString() : v.toString(), f.width);
            return true;
        case FieldKind::Date: {
            double d = 0;
            if (missing) {
                out = QStringLiteral("00000000");
                return true;
            }
            if (!numberOf(f, v, d, error)) {
                return false;
            }
            out = dateText(f, d);
            return true;
        }
        case FieldKind::Digits:
        case FieldKind::Amount:
        case FieldKind::Rate: {
            double value = 0;
            if (!numberOf(f, v, value, error)) {
                return false;
            }
            const bool rate = f.kind == FieldKind::Rate;
            const int decimals = rate ? 4 : (f.kind == FieldKind::Amount ? f.decimals : 0);
            const bool withSign = rate || has(f, Signed);
            double scaled = 0;
            if (f.kind == FieldKind::Digits && has(f, IntegerPart)) {
                scaled = std::trunc(value);
            } else if (has(f, TruncatedDecimals)) {
                scaled = truncatedScaled(value, decimals, has(f, TruncatedFrom10));
            } else {
                // Rounded as a whole, so a carry reaches the integer part (12.996 to 2 places is 13.00).
                bool overflow = false;
                out = fwNumber(value, f.width, decimals, withSign, &overflow);
                if (!overflow) {
                    return true;
                }
                scaled = HUGE_VAL;
            }
            out = std::isfinite(scaled) ? scaledDigits(scaled, f.width, withSign) : QString();
            if (out.isEmpty()) {
                if (error) {
                    *error = QStringLiteral("El valor %1 no cabe en el campo %2")
                                 .arg(QString::number(value, 'f', decimals), fieldName(f));
                }
                return false;
            }
            return true;
        }
    }
    return false;
}

int minimumWidth(const RecordField& f) {
    switch (f.kind) {
        case FieldKind::Constant:
            return static_cast<int>(f.source.size());
        case FieldKind::Rate:
        case FieldKind::Date:
            return 8;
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
        const bool exact = f.kind == FieldKind::Constant || f.kind == FieldKind::Rate || f.kind == FieldKind::Date;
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
    record.clear();
    record.reserve(layout.length);
    QString text;
    for (const RecordField& f : layout.fields) {
        const QVariant v = f.kind == FieldKind::Constant || f.kind == FieldKind::Blanks ? QVariant() : values.value(f.source);
        if (!renderField(f, v, text, error)) {
            if (error) {
                error->prepend(layout.name + QStringLiteral(": "));
            }
            record.clear();
            return false;
        }
        record += text;
    }
    return true;
}

const std::vector<const RecordLayout*>& registeredLayouts() {
    return registry();
}

void registerLayout(const RecordLayout* layout) {
    registry().push_back(layout);
}

}  // namespace core
