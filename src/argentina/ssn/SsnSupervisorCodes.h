#pragma once
// The supervisor's codes every SSN data set derives alike from a GAAP row, each with its error
// rows: the exchange check into the report currency, the species type of the instrument, the
// affectation code of the portfolio and the valuation types of the holding.

#include <QString>

#include "generator/RunErrorList.h"
#include "core/DateTime.h"

namespace argentina::ssn {

// 'text' in double quotes, as the error rows show a value.
QString quoted(const QString& text);
// " Codigo Proceso: "<code>"", as the error rows name an equivalence.
QString procesoText(const char* code);
// The code reads as a number with the user's decimal separator.
bool isNumericCode(const QString& text);

// 'amount' in 'from' as 'to' (parity "BC") at 'fecha'; 0, with the "Conversión Moneda" error row,
// when no exchange value exists.
double convertToReport(const QString& from, const QString& to, TDateTime fecha, double amount,
                       generator::RunErrorList& errors, bool& ok);

// The SSN species type of the instrument; missing, its error row and an empty type.
QString speciesType(const QString& instrumento, TDateTime fecha, generator::RunErrorList& errors);
// A species type the supervisor accepts: at most two characters, else its error row and empty.
QString checkedSpeciesType(const QString& tipo, const QString& instrumento, generator::RunErrorList& errors);
// Operations of these species types are reported by their own data sets.
bool speciesOfOtherDataSet(const QString& tipo);

// The SSN affectation code of the portfolio: missing, "000"; not a number, empty; longer than
// three characters, "000"; each with its error row.
QString affectationCode(const QString& cartera, TDateTime fecha, generator::RunErrorList& errors);

// The holding whose valuation types are asked.
struct ValuedHolding {
    QString procesoValuacion;
    QString cartera;
    QString serie;
    QString emisor;
    QString instrumento;
    QString motivo;
    TDateTime fecha = 0;
    bool fixedIncome = false;
};
// The SSN valuation type: fixed income by the holding's valuation method ("T" without method or
// equivalence), the rest by the instrument ("V" without equivalence). 'interno' gets the internal
// valuation type: the method's, empty without one, "NA" for other instruments. Needs the valuation
// methods loaded.
QString valuationType(const ValuedHolding& holding, TDateTime equivalenceDate, QString& interno);

}  // namespace argentina::ssn
