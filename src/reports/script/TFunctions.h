#pragma once
// The program's own functions in every report script: reference data (names, addresses,
// portfolios, general codes, geographic names, instruments, tickers, bank accounts), currency
// conversion and the report figures of Tfrm_funciones_report. Each call is answered by the
// program's routine; what a routine does not find is not written back, so a script should give
// its references a value before the call.

#include <QObject>
#include <QString>
#include <QVariant>

#include "reports/script/ReportScript.h"

namespace reports {

class TFunctions : public ScriptModule {
  public:
    // Registers the 28 functions with the script.
    explicit TFunctions(ReportScript& script);

    // Runs the function named (upper case); Params holds the inputs in declared order and receives
    // the var parameters the routine gives back.
    QVariant CallMethod(QObject* Instance, const QString& ClassName, const QString& MethodName, QVariantList& Params);
};

}  // namespace reports
