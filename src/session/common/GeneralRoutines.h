#pragma once
// The routines of the common data module that need neither the database nor the user: calendar
// arithmetic without holidays, rounding and decimals, text and file-name helpers, number parsing,
// folders and locale facts. Every process reaches them through DM_Comun().
//
// Implemented by area: GeneralRoutines_Dates.cpp, _Numbers.cpp, _Text.cpp, _System.cpp.

#include <QList>
#include <QString>
#include <array>
#include <stdexcept>

#include "core/DateTime.h"

class QAbstractItemModel;
namespace core {
class MemTable;
}

// The 200 text slots that the line splitter fills and the currency lists are kept in.
using StringArray200 = std::array<QString, 200>;

// A text that is still no number after Convierte_a_punto's adjustments; the loaders catch it and
// report the field.
class NumberConversionError : public std::runtime_error {
  public:
    explicit NumberConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// A text file that could not be written.
class TextFileError : public std::runtime_error {
  public:
    explicit TextFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

class CommonGeneralRoutines {
  public:
    // ---- Dates (no holidays) ----

    TDateTime solo_fecha(TDateTime dateTime);  // the day, time of day dropped
    int mes(TDateTime date);                   // 1 .. 12
    int ano(TDateTime date);
    // Last day number (28 .. 31) of the month, leap years included; 0 for a month outside 1 .. 12.
    int ultimo_dia_mes(int month, int year);
    // True when the text is a dd/mm/yyyy date other than the null date 30/12/1899.
    bool fecha_valida(const QString& dateText);

    // 30/360 whole days from start to end; 0 unless end is a later day. European: a day 31 counts as
    // 30 at both ends. US: a start on its month's last day counts as 30; an end on day 31 counts as
    // 30 when the start day (so adjusted) is 30 or more, else as day 1 of the next month. The result
    // is a 16-bit count, as it always was: spans beyond about 91 years wrap.
    int dias360(bool european, TDateTime startDate, TDateTime endDate);

    // Years, months and days from the earlier to the later date (either order). When the later day
    // is smaller, a month is borrowed and the later day grows by the length of the month before the
    // later date's month.
    void DateDiff(TDateTime date1, TDateTime date2, int& days, int& months, int& years);
    // Whole months between the dates (either order) plus a quarter step for the days left over:
    // 0-1 days add 0, 2-6 add 0.25, 7-14 add 0.5, 15-20 add 0.75, 21 or more add 1.
    double MonthsBetween(TDateTime date1, TDateTime date2);

    // End of a bracket of n units from the start: "DIA" n days later; "ANO" the same day n years
    // later (a February 29 or later becomes that February's last day); "MES" n months later, a start
    // day of 28 or more becoming the target month's last day. Any other unit leaves endDate alone.
    void Fechas_Tramos(TDateTime startDate, const QString& unit, int n, TDateTime& endDate);

    // ---- Numbers and rounding ----

    // Half away from zero to 'decimals' places; 0 when the arithmetic fails (overflow, NaN).
    double Redondeo(int decimals, double value);
    // (Int(c) + Int(Frac(c) * 2)) / b with b = 10^decimals, c = value * b: the same rounding.
    double RoundD(int decimals, double value);
    // Cut toward zero to 'decimals' places.
    double Truncado(double value, int decimals);
    // "N": unchanged; "R": Redondeo; any other type: Truncado.
    double ajusta_decimales(const QString& adjustmentType, int decimals, double value);

    // Applies an operation of a rate definition: "+", "-", "*", "/", "%" (first + |first| * second /
    // 100 - |first|), ">" (larger), "<" (smaller) and "F*F" (compounding of the two on 'percentBase',
    // adjusted by ajusta_decimales to the whole part of 'decimals'). Title is always "Aplica
    // Operación"; a division by zero sets ok false with its message. Any other operator leaves
    // result and ok as they were.
    void aplica_operacion(double first, double second, const QString& operation, double percentBase,
                          const QString& adjustmentType, double decimals, double& result, QString& title,
                          QString& message, bool& ok);
    // x op y for "=", "<", "<=", ">", ">=", "<>"; false for any other operator.
    bool Aplica_Operacion_lim(const QString& operation, double x, double y);

    // The mask cut at its first "." followed by "." and 'decimals' fill texts (15 beyond 14); no
    // decimal part for 0 decimals.
    void mascara_decimales(QString& mask, int decimals, const QString& fill);

    // Reads a number written with "." or "," as its decimal mark, whatever the locale: a blank text
    // or "-" is 0; the first mark becomes the locale's decimal separator and at most 10 characters
    // after it are kept. No thousands separators. Throws NumberConversionError for anything else.
    double Convierte_a_punto(const QString& text);
    // Not empty and only the digits 0 to 9.
    bool Str_Is_Num(const QString& text);
    // False when the currency is one of the list's entries before its first empty one (at most the
    // first 100 are compared); true otherwise.
    bool CastigaMoneda_Tsa(const QString& currency, const StringArray200& currencies);

    // ---- Text and files ----

    // The pattern occurs in the text; never in an empty text.
    bool BuscaStr(const QString& text, const QString& pattern);
    // Each character equal to the one-character 'find' becomes the first character of 'replace'.
    QString StrTran(const QString& text, const QString& find, const QString& replace);
    // Lower case with the first letter capitalised; after each "." (and each blank when flag is "1")
    // the next letter is capitalised and that "." or blank becomes "_".
    QString StrFormatoMin(const QString& text, const QString& flag);
    // Same length, fit for a file name: a blank becomes "_", the characters " * / : < > [ \ ] { | }
    // become "-".
    QString ValidaCaracteresArchivo(const QString& text);
    // Same length, fit for the supervisors' files: accented vowels and Ñ lose their accent; any
    // character other than a digit, a letter A-Z/a-z or one of + - _ # & % " . , : ; * ( ) / $ < > ! =
    // becomes a blank.
    QString ValidaCaracteresCirculares(const QString& text);
    // Clears the 200 slots, then fills them in order with the line's fields: a field ends at a TAB,
    // at the separator or at the end of the line; every 'strip' character is removed from it (so a
    // quoted separator still splits); fields are not trimmed; fields beyond the 200th are dropped.
    void Separa_Campos_String(QChar separator, QChar strip, const QString& line, StringArray200& fields);

    // A header line of the labels ("~" shown as a blank), then one line per row; every value is
    // followed by a TAB and every line by a line feed. The table is walked with its cursor and left
    // at its end.
    QString Query_a_String(core::MemTable& table);
    // The same for a grid's model, its horizontal header giving the labels; 'columns' lists the shown
    // columns in order (all when empty). Rows still to fetch are fetched first.
    QString Query_a_String(QAbstractItemModel& model, const QList<int>& columns = {});

    // Creates or replaces the file with the trimmed text as its only line (Windows-1252, CR LF).
    // Throws TextFileError when it cannot be written.
    void Graba_Archivo_Texto(const QString& fileName, const QString& text);
    // Kept for its callers: writes nothing and returns true.
    bool Escribe_Pdox(const QString& fileName, const QString& text, bool deleteFirst);

    // ---- System ----

    // Waits the given milliseconds while the event loop keeps running (the window stays responsive).
    void Delay(int milliseconds);
    // The user's temporary folder, ending with a path separator.
    QString directorio_temp();
    // The folder where the program looks for its WIN.INI (section [intl], key sList: the list
    // separator of the separated-text copies): the per-user configuration folder of the program,
    // <generic config location>/xjv (~/.config/xjv on Linux, %LOCALAPPDATA%\xjv on Windows). No final
    // separator; the folder is not created.
    QString directorio_windows();
    // A fact of the user's locale (the program's default QLocale) by its Windows LCTYPE number; empty
    // for any other number. Supported: 12 list separator (";" where the decimal separator is ",",
    // else ","), 14 decimal separator, 15 thousands separator, 20 currency symbol, 81 negative sign,
    // 89 ISO 639 language code, 90 ISO 3166 country code.
    QString GetLocaleInformation(int lcType);
};
