#pragma once
// Report scripts: JavaScript that Qt's QJSEngine runs on a report before it is laid out. A script
// sets the report's texts, computes fields of its rows and calls the program's own functions,
// which every script gets from the modules of fsRTTIModules() (TFunctions):
//
//     function OnRow(row) { row.Nombre = Nom_Instrumento(row.Instrumento); }
//     var desc = Ref(""), ok = Ref(false);
//     Leer_Codigo_General("MONEDA", "CLP", desc, ok);
//     if (ok.value) Report.subtitles.push("Moneda: " + desc.value);
//
// - Function names are matched without regard to case (Nom_Instrumento, NOM_INSTRUMENTO ...).
// - A var parameter takes a reference made with Ref(value): the function reads its value and, when
//   it writes the parameter back, stores the new value there.
// - Dates go in as JavaScript dates, as the program's day numbers (whole days since 30/12/1899) or
//   as "dd/mm/yyyy" or "yyyy-mm-dd" texts; row dates come as day numbers.
// - The script sees Report.name, .title, .subtitles, .notes and .totalLabel; OnRow(row), when the
//   script defines it, runs once per row and may change the row's fields or add new ones.
// - A call with the wrong number of arguments or an argument that is not of the declared kind is
//   an error of the script, as is an exception of the routine called (a database error).

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "reports/script/ScriptDeclaration.h"

namespace reports {

class Report;
class ReportScript;

// Answers a call of a registered function: the parameters in declared order, var ones written
// back into the list; a function's result is the return value. The method name comes in upper case.
using ScriptCallback = std::function<QVariant(QObject* instance, const QString& className,
                                              const QString& methodName, QVariantList& params)>;

struct ScriptMethod {
    QString declarationText;
    ScriptDeclaration declaration;
    ScriptCallback callback;
    QString category;
    QString description;
};

// A set of functions a module adds to a script; the script owns it and it lives as long as the script.
class ScriptModule {
  public:
    virtual ~ScriptModule() = default;
};
using ScriptModuleFactory = std::function<std::unique_ptr<ScriptModule>(ReportScript& script)>;

// The modules every new script creates, in order; TFunctions is there from the start.
std::vector<ScriptModuleFactory>& fsRTTIModules();

class ReportScript {
  public:
    ReportScript();
    explicit ReportScript(const QString& source);
    ~ReportScript();
    ReportScript(const ReportScript&) = delete;
    ReportScript& operator=(const ReportScript&) = delete;

    QString source;

    // Registers a function under its declared name; a name already registered (any case) is
    // replaced. Throws std::invalid_argument for a declaration that cannot be read.
    void AddMethod(const QString& declaration, ScriptCallback callback, const QString& category = {},
                   const QString& description = {});
    const std::vector<ScriptMethod>& methods() const { return methods_; }
    const ScriptMethod* findMethod(const QString& name) const;  // any case; nullptr when unknown

    // Runs the source on the report. False when the script fails, with error(); the report is
    // then left as it was.
    bool run(Report& report);
    const QString& error() const { return error_; }

  private:
    class Engine;
    friend class Engine;

    std::vector<ScriptMethod> methods_;
    std::vector<std::unique_ptr<ScriptModule>> modules_;
    QString error_;
};

}  // namespace reports
