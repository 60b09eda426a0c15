#pragma once
// What the SSN JSON deliveries share: the value conventions (every member a string; numbers in the
// general number format with the program's decimal separator; dates as ddmmyyyy), the envelope
// (company code, delivery kind, period, the array of items) and the file (one line of compact
// JSON, CR LF, the ANSI code page, written whole or not at all).

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "core/DateTime.h"

namespace argentina::ssn {

// Up to 15 significant digits, no thousands separator, no trailing zeros, the program's decimal
// separator; exponent notation only below 0.00001 in magnitude or from 15 integer digits on.
QString generalNumber(double value);
// "ddmmyyyy".
QString ddmmyyyy(TDateTime date);

enum class Delivery { Mensual, Semanal };

// The supervisor's code of the user's company ("SSNCODCIA" equivalence at the date), the company
// code itself when there is none.
QString companyCode(TDateTime cierre);
// "YYYY-MM" monthly; weekly "YYYY-WW", the ISO week of the closing less one (52 for week 1).
QString cronograma(Delivery delivery, TDateTime cierre);
// <word> + code + "_" + YYYY + MM + ".json".
QString jsonFileName(const QString& word, const QString& codigoCompania, TDateTime cierre);

// The envelope: "codigoCompania", "tipoEntrega" ("Mensual"/"Semanal"), "cronograma" and the
// array of items under 'arrayName' ("stocks" or "operaciones"). Qt's JSON object writes its members
// in the order of their names, not in the order they were added.
QJsonObject envelope(const QString& codigoCompania, Delivery delivery, const QString& cronograma,
                     const QString& arrayName, const QJsonArray& items);

// Asks for the file (proposing 'proposed') and writes 'json' compact on one line and CR LF to it atomically,
// then says "Archivo <name> generado exitosamente." under 'caption'. A cancelled dialog writes and says
// nothing; a file that cannot be written is told to the user. True when written.
bool saveJsonFile(const QJsonObject& json, const QString& proposed, const QString& caption);

// A data set's file: its items in the envelope, saved under <word> + code + period; nothing is asked
// nor said when there is no item.
void writeDataSetFile(const QString& word, Delivery delivery, const QString& arrayName,
                      const QJsonArray& items, TDateTime cierre, const QString& caption);

}  // namespace argentina::ssn
