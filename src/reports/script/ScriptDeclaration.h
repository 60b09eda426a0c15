#pragma once
// A routine as declared to report scripts, in the declaration language of the report templates:
//
//     "procedure Leer_Cartera(sEmpresa : String; sCartera : String; var sDescripcion : String)"
//     "function decimales_moneda(sCod_Moneda : String; dFecha : TDateTime): Integer;"
//     "function moneda_nacional : String;"

#include <QString>
#include <vector>

namespace reports {

// The kinds a script value is converted to; Other passes the value through as it comes.
enum class ScriptType { String, Double, Integer, Boolean, DateTime, Other };

struct ScriptParameter {
    QString name;
    ScriptType type = ScriptType::Other;
    QString typeName;  // as declared
    bool byReference = false;  // var or out: the routine writes it back
};

struct ScriptDeclaration {
    QString name;
    std::vector<ScriptParameter> parameters;
    bool isFunction = false;
    ScriptType resultType = ScriptType::Other;  // a function without a declared type gives Other

    // Names, kinds and var/const/out markers; within a parameter group only the first type word
    // counts. Throws std::invalid_argument for a text that declares no procedure or function.
    static ScriptDeclaration parse(const QString& declaration);
};

ScriptType scriptTypeNamed(const QString& typeName);  // any case; Other for an unknown name

}  // namespace reports
