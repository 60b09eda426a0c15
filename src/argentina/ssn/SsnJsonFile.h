#pragma once
// What the SSN JSON deliveries share: the value conventions (every member a string; numbers in the
// general number format with the program's decimal separator; dates as ddmmyyyy), the envelope
// (company code, delivery kind, period, the array of items) and the file (one line of compact
// JSON, CR LF, the ANSI code page, written whole or not at all).

#include <QString>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/DateTime.h"

namespace argentina::ssn {

// The supervisor reads the members in a fixed order per file: objects keep the order in which
// their members are added.
using Json = nlohmann::ordered_json;

// Up to 15 significant digits, no thousands separator, no trailing zeros, the program's decimal
// separator; exponent notation only below 0.00001 in magnitude or from 15 integer digits on.
QString generalNumber(double value);
// "ddmmyyyy".
QString ddmmyyyy(TDateTime date);

// Text members added to 'object' in the order given.
using Members = std::initializer_list<std::pair<const char*, QString>>;
void addMembers(Json& object, Members members);
Json members(Members members);
// A string member's text ("" when absent or not a string).
QString memberText(const Json& object, const char* member);

enum class Delivery { Mensual, Semanal };

// The supervisor's code of the user's company ("SSNCODCIA" equivalence at the date), the company
// code itself when there is none.
QString companyCode(TDateTime cierre);
// "YYYY-MM" monthly; weekly "YYYY-WW", the ISO week before the closing's with that week's own ISO
// year (a closing in the first week of a year reports the last week of the year before).
QString cronograma(Delivery delivery, TDateTime cierre);
// <word> + code + "_" + YYYY + MM + ".json".
QString jsonFileName(const QString& word, const QString& codigoCompania, TDateTime cierre);

// The order of the envelope's first three members, which differs from file to file; the array of
// items ("stocks" monthly, "operaciones" weekly) always comes last.
enum class EnvelopeOrder {
    CompanyDeliveryPeriod,  // codigoCompania, tipoEntrega, cronograma
    CompanyPeriodDelivery,  // codigoCompania, cronograma, tipoEntrega
    PeriodCompanyDelivery,  // cronograma, codigoCompania, tipoEntrega
};

// The envelope of the closing's delivery around 'items' (an array). Throws core::DbError.
Json envelope(EnvelopeOrder order, Delivery delivery, TDateTime cierre, Json items);

// Asks for the file (proposing <word> + the envelope's company code + the closing's period) and
// writes 'json' compact on one line and CR LF to it atomically, then says "Archivo <name> generado
// exitosamente." under 'caption'. A cancelled dialog writes and says nothing; a file that cannot be
// written is told to the user. True when written.
bool saveJsonFile(const Json& json, const QString& word, TDateTime cierre, const QString& caption);

// A data set's file: its items in the envelope, saved under <word> + code + period; nothing is asked
// nor said when there is no item. Throws core::DbError.
void writeDataSetFile(const QString& word, EnvelopeOrder order, Delivery delivery, Json items,
                      TDateTime cierre, const QString& caption);

}  // namespace argentina::ssn
