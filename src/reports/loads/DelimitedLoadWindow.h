#pragma once
// The delimited-text loads of the registers' work tables: the user fills, in a spreadsheet, the
// template the window writes (the settings' separator, every field but the last followed by it);
// the file is split at ";" or TAB whatever that separator is, and every line, the heading too, is
// checked column by column in the file's order, the first failure becoming the line's error row
// ("<label><line>)" : reason). A load is its column table, where it writes and what a line or the
// file replaces; the rest (progress, abort, the transaction rule) is the frame's.

#include <memory>
#include <span>
#include <vector>

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"
#include "session/register/LoadNumber.h"

namespace core {
class Query;
}

namespace reports {

// An error row of a failed check: its label (the line number and ")" follow) and its reason.
struct LoadFailure {
    const char* label = nullptr;
    const char* reason = nullptr;
};

// One field of a delimited line, in the file's order.
struct DelimitedColumn {
    enum class Check {
        Text,       // trimmed
        Company,    // ignored: the user's company is stored
        Portfolio,  // trimmed; a portfolio of the user's company
        Date,       // dd?mm?yyyy by position; a date that exists
        Number,     // the session's regional format, a number of its kind; a blank is no number
        List,       // trimmed; a code of 'list'
        SiNo,       // trimmed; "SI" or "NO"
        Rut,        // trimmed; when not blank, a tax id whose check digit holds
        ForeignId,  // trimmed; stored blank for a counterparty of nationality "CL", required otherwise
        Issuer,     // trimmed; an identity
    };
    const char* heading;           // as the template writes it
    const char* column = nullptr;  // the table's column; none: checked, not stored
    Check check = Check::Text;
    int cut = 0;            // the characters of a text stored (0: all)
    LoadFailure bad;        // the check fails
    LoadFailure blank;      // a blank field, refused before the check
    LoadFailure negative;   // a negative number
    LoadFailure otherDate;  // a date other than the window's closing date
    const char* list = nullptr;
    session::reg::NumberKind kind = session::reg::NumberKind::amount();  // what a number stands for
    bool storedAsWritten = false;   // a number whose text is stored (a code written as digits)
    const char* sample = "";        // the template's first sample row ...
    const char* sample2 = nullptr;  // ... and its second where it differs
};

// The usual columns of a load's table, one line each.
namespace delimited {

constexpr DelimitedColumn text(const char* heading, const char* column, int cut, const char* sample,
                               const char* sample2 = nullptr) {
    return {.heading = heading, .column = column, .cut = cut, .sample = sample, .sample2 = sample2};
}
constexpr DelimitedColumn number(const char* heading, const char* column, LoadFailure bad, const char* sample,
                                 LoadFailure negative = {}, const char* sample2 = nullptr) {
    return {.heading = heading,
            .column = column,
            .check = DelimitedColumn::Check::Number,
            .bad = bad,
            .negative = negative,
            .sample = sample,
            .sample2 = sample2};
}
constexpr DelimitedColumn date(const char* heading, const char* column, LoadFailure bad, const char* sample,
                               LoadFailure otherDate = {}) {
    return {.heading = heading,
            .column = column,
            .check = DelimitedColumn::Check::Date,
            .bad = bad,
            .otherDate = otherDate,
            .sample = sample};
}
// A column of another check (a list's with its list), its text cut to 'cut'.
constexpr DelimitedColumn checked(DelimitedColumn::Check check, const char* heading, const char* column,
                                  int cut, LoadFailure bad, LoadFailure blank, const char* sample,
                                  const char* sample2 = nullptr, const char* list = nullptr) {
    return {.heading = heading,
            .column = column,
            .check = check,
            .cut = cut,
            .bad = bad,
            .blank = blank,
            .list = list,
            .sample = sample,
            .sample2 = sample2};
}

}  // namespace delimited

class DelimitedLoadWindow : public FileLoadWindow {
    Q_OBJECT
  public:
    // The closing date of the register the load belongs to (null for a load that takes any date).
    TDateTime closingDate() const { return closingDate_; }

  protected:
    DelimitedLoadWindow(const QString& caption, QWidget* parent, int errorWidth, const QString& table,
                        std::span<const DelimitedColumn> columns, TDateTime closingDate);
    ~DelimitedLoadWindow() override;

    // What a load replaces: the user's company's rows at the closing date, once, before the first
    // line of that date is written (a file without one leaves them), or each line's key (these
    // columns) before its insert.
    void replaceClosingDate();
    void replaceLineKey(const QStringList& keyColumns);
    // A column the file does not carry, stored with every line.
    void storeFixed(const QString& column, const QVariant& value);
    // The template's sample rows (1 or 2).
    int sampleRows = 2;

    QStringList separatedTemplate(const QString& separator) const override;
    QString progressText(int number, int total) const override;
    QChar fileSeparator() const override { return QLatin1Char(';'); }
    bool separatedSampleEnds() const override { return true; }
    // The file is one transaction on every database: a failure half way, or an abort, leaves the
    // table as it was.
    bool oneTransaction() const override { return true; }
    // The date's rows are replaced only by a file whose every line is read.
    bool wholeFileOnly() const override { return replacesClosingDate_; }
    // A file made from the template starts with its heading, which is no contract of the date.
    QStringList templateHeading() const override;
    void beforeLines(bool separated) override;
    void afterLines(bool separated) override;
    void loadLine(const Line& line) override;
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }

  private:
    QString table_;
    std::span<const DelimitedColumn> columns_;
    TDateTime closingDate_ = core::kNullDate;
    bool replacesClosingDate_ = false;
    QStringList keyColumns_;
    QList<QPair<QString, QVariant>> fixed_;
    std::unique_ptr<core::Query> delete_;
    std::unique_ptr<core::Query> insert_;
};

}  // namespace reports
