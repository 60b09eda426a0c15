#pragma once
// The lines the progress windows show and the line of the web front end's progress file, kept out
// of the widgets so that each rule is written once and tested on its own.

#include <QString>

#include "core/DateTime.h"
#include "core/Progress.h"

namespace reports {

// "Procesando dia dd/mm/yyyy", with " de dd/mm/yyyy" when the run spans more than one day.
QString dayLineText(TDateTime from, TDateTime to);
// Whole days from 'from' to 'to' (fractions cut), 1 when that is not positive.
int dayBarMaximum(TDateTime from, TDateTime to);
using core::recordLineText;
// "hh:mm:ss" of the time-of-day part: of an elapsed time, whole days are dropped.
QString timeOfDayText(TDateTime value);
// done * 100 / total rounded to a whole number, halves to the even neighbour; 0 for no total.
int progressPercent(int done, int total);
// "<done> de <total> - <percent>%".
QString processedText(int done, int total);
// The single line of the web front end's progress file.
QString webProgressLine(const QString& title, const QString& status, int done, int total);

}  // namespace reports
