#pragma once
// The one reading of a number in a load file: the field read as the file writes it, then kept only
// when what the field stands for can hold it. A folio read as 1e308, a share of 250 % or an amount
// no column keeps whole is no number of its field: the load refuses it with its line and field
// rather than store it.

#include <QChar>
#include <QString>
#include <optional>

namespace session::reg {

// What a number of a load stands for.
class NumberKind {
  public:
    // An amount keeps at most 15 significant digits before its decimal point (what a double keeps
    // whole, and what the files and reports write without an exponent).
    static constexpr NumberKind amount() { return NumberKind(Is::Amount, 0); }
    // A whole number (a folio, a tranche) of at most 'digits' digits: what its column holds.
    static constexpr NumberKind whole(int digits) { return NumberKind(Is::Whole, digits); }
    // An amount from 0 to 100.
    static constexpr NumberKind percentage() { return NumberKind(Is::Percentage, 0); }

    bool takes(double value) const;

  private:
    enum class Is { Amount, Whole, Percentage };
    constexpr NumberKind(Is is, int digits) : is_(is), digits_(digits) {}
    Is is_;
    int digits_;
};

// An operation's folio: the registers and the supervisors' files give it ten digits.
inline constexpr NumberKind kFolioNumber = NumberKind::whole(10);

// How a file writes its numbers.
struct NumberWriting {
    // The one decimal mark, no thousands separators ...
    QChar decimal = QLatin1Char('.');
    // ... or the first point or comma is the decimal mark, whatever the session's, and a blank or
    // "-" reads 0.
    bool eitherMark = false;
    // A text that is no number reads 0 (a number its kind cannot hold is still refused).
    bool otherTextIsZero = false;
};

// The field's number; none when it holds no number (unless otherTextIsZero) or one its kind cannot
// hold. An infinity or a NaN is never a number of a load.
std::optional<double> readLoadNumber(const QString& field, NumberKind kind, NumberWriting writing);

// Why a line is refused whose field (from 1) holds a number its field cannot hold, for a load that has
// no wording of its own for that field.
QString numberRefusal(int line, int field);

}  // namespace session::reg
