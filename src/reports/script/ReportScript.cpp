#include "reports/script/ReportScript.h"

#include <QJSEngine>
#include <QJSValue>
#include <QJSValueIterator>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "reports/preview/Report.h"
#include "reports/script/TFunctions.h"

namespace reports {

namespace script_detail {

// The one object a script reaches the registered functions through: the case-insensitive
// function table of the script's scope forwards every call to call().
class Bridge : public QObject {
    Q_OBJECT
  public:
    Bridge(ReportScript& script, QJSEngine& engine) : script_(script), engine_(engine) {}

    Q_INVOKABLE QJSValue call(const QString& name, const QJSValue& args);

    QVariant toParameter(const QJSValue& value, ScriptType type, QString& problem) const;
    QJSValue toScript(const QVariant& value, ScriptType type) const;

  private:
    QJSValue fail(const QString& message) {
        engine_.throwError(QJSValue::TypeError, message);
        return QJSValue(QJSValue::UndefinedValue);
    }

    ReportScript& script_;
    QJSEngine& engine_;
};

}  // namespace script_detail

namespace {

using script_detail::Bridge;

// The scope the script runs in: a name of a registered function (in any case) is that function.
const char* const kFunctionScope = R"JS(
(function (bridge, names) {
    var known = function (key) {
        return typeof key === 'string' && Object.prototype.hasOwnProperty.call(names, key.toUpperCase());
    };
    return new Proxy({}, {
        has: function (target, key) { return known(key); },
        get: function (target, key) {
            if (!known(key)) return undefined;
            var name = key.toUpperCase();
            return function () { return bridge.call(name, Array.prototype.slice.call(arguments)); };
        }
    });
})
)JS";

const char* const kRef = "(function (value) { return { value: value }; })";

QString describe(const QJSValue& value) {
    if (value.isUndefined()) {
        return QStringLiteral("undefined");
    }
    if (value.isString()) {
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    }
    return value.toString();
}

bool isReference(const QJSValue& value) {
    return value.isObject() && !value.isArray() && !value.isDate() && !value.isCallable() &&
           !value.isRegExp() && !value.isQObject();
}

bool toNumber(const QJSValue& value, double& out) {
    if (value.isNumber()) {
        out = value.toNumber();
    } else if (value.isBool()) {
        out = value.toBool() ? 1 : 0;
    } else if (value.isString()) {
        bool ok = false;
        out = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok) {
            return false;
        }
    } else {
        return false;
    }
    return std::isfinite(out);
}

QString scriptError(const QJSValue& error) {
    const int line = error.property(QStringLiteral("lineNumber")).toInt();
    return line > 0 ? QStringLiteral("Error del script, línea %1: %2").arg(line).arg(error.toString())
                    : QStringLiteral("Error del script: %1").arg(error.toString());
}

QJSValue stringArray(QJSEngine& engine, const QStringList& texts) {
    QJSValue array = engine.newArray(static_cast<uint>(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        array.setProperty(static_cast<quint32>(i), texts[i]);
    }
    return array;
}

QStringList textsOf(const QJSValue& array) {
    QStringList texts;
    const int length = array.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i) {
        texts << array.property(static_cast<quint32>(i)).toString();
    }
    return texts;
}

QJSValue cellToScript(const core::MemTable& rows, int field) {
    const core::ConstFieldRef cell = rows.field(field);
    if (cell.isNull()) {
        return QJSValue(QJSValue::NullValue);
    }
    switch (cell.type()) {
        case core::FieldType::String:
            return QJSValue(cell.asString());
        case core::FieldType::Integer:
            return QJSValue(static_cast<double>(cell.asLargeInt()));
        case core::FieldType::Float:
        case core::FieldType::Date:
            return QJSValue(cell.asFloat());
        case core::FieldType::Boolean:
            return QJSValue(cell.asBoolean());
    }
    return QJSValue(QJSValue::NullValue);
}

core::FieldType fieldTypeFor(const QJSValue& value) {
    if (value.isBool()) {
        return core::FieldType::Boolean;
    }
    if (value.isNumber()) {
        return core::FieldType::Float;
    }
    if (value.isDate()) {
        return core::FieldType::Date;
    }
    return core::FieldType::String;
}

ScriptType scriptTypeOf(core::FieldType type) {
    switch (type) {
        case core::FieldType::String:
            return ScriptType::String;
        case core::FieldType::Integer:
            return ScriptType::Integer;
        case core::FieldType::Float:
            return ScriptType::Double;
        case core::FieldType::Date:
            return ScriptType::DateTime;
        case core::FieldType::Boolean:
            return ScriptType::Boolean;
    }
    return ScriptType::Other;
}

}  // namespace

namespace script_detail {

QVariant Bridge::toParameter(const QJSValue& value, ScriptType type, QString& problem) const {
    double number = 0;
    switch (type) {
        case ScriptType::String:
            if (value.isUndefined() || (value.isObject() && !value.isDate())) {
                problem = QStringLiteral("se esperaba un texto y llegó %1").arg(describe(value));
                return {};
            }
            return value.isNull() ? QString() : value.toString();
        case ScriptType::Double:
            if (!toNumber(value, number)) {
                problem = QStringLiteral("se esperaba un número y llegó %1").arg(describe(value));
                return {};
            }
            return number;
        case ScriptType::Integer:
            if (!toNumber(value, number) || std::fabs(number) > std::numeric_limits<int>::max()) {
                problem = QStringLiteral("se esperaba un número entero y llegó %1").arg(describe(value));
                return {};
            }
            return static_cast<int>(std::nearbyint(number));  // halves to the even neighbour
        case ScriptType::Boolean:
            if (value.isBool()) {
                return value.toBool();
            }
            if (value.isNumber() && std::isfinite(value.toNumber())) {
                return value.toNumber() != 0;
            }
            problem = QStringLiteral("se esperaba true o false y llegó %1").arg(describe(value));
            return {};
        case ScriptType::DateTime: {
            if (value.isDate()) {
                return core::FromQDateTime(value.toDateTime().toLocalTime());
            }
            if (value.isNumber() && std::isfinite(value.toNumber())) {
                return value.toNumber();
            }
            TDateTime date = 0;
            if (value.isString() && (core::TryStrToDate(value.toString().trimmed(), date) ||
                                     core::TryFromIsoText(value.toString().trimmed(), date))) {
                return date;
            }
            problem = QStringLiteral("se esperaba una fecha y llegó %1").arg(describe(value));
            return {};
        }
        case ScriptType::Other:
            break;
    }
    return value.toVariant();
}

QJSValue Bridge::toScript(const QVariant& value, ScriptType type) const {
    switch (type) {
        case ScriptType::String:
            return QJSValue(value.toString());
        case ScriptType::Double:
        case ScriptType::DateTime:
            return QJSValue(value.toDouble());
        case ScriptType::Integer:
            return QJSValue(value.toInt());
        case ScriptType::Boolean:
            return QJSValue(value.toBool());
        case ScriptType::Other:
            break;
    }
    return value.isValid() ? engine_.toScriptValue(value) : QJSValue(QJSValue::UndefinedValue);
}

QJSValue Bridge::call(const QString& name, const QJSValue& args) {
    const ScriptMethod* method = script_.findMethod(name);
    if (method == nullptr) {
        return fail(QStringLiteral("%1: función desconocida").arg(name));
    }
    const ScriptDeclaration& declaration = method->declaration;
    const auto& parameters = declaration.parameters;
    const int given = args.property(QStringLiteral("length")).toInt();
    if (given != static_cast<int>(parameters.size())) {
        return fail(QStringLiteral("%1: se esperaban %2 argumentos y llegaron %3")
                        .arg(declaration.name)
                        .arg(parameters.size())
                        .arg(given));
    }

    QVariantList values;
    std::vector<QJSValue> references(parameters.size());
    for (int i = 0; i < given; ++i) {
        const ScriptParameter& parameter = parameters[static_cast<size_t>(i)];
        QJSValue argument = args.property(static_cast<quint32>(i));
        QString problem;
        if (parameter.byReference) {
            if (!isReference(argument)) {
                problem = QStringLiteral("es var: pase una referencia Ref(valor)");
            } else {
                references[static_cast<size_t>(i)] = argument;
                argument = argument.property(QStringLiteral("value"));
                if (argument.isUndefined() || argument.isNull()) {
                    // Unset: the routine reads the kind's empty value; anything it writes counts as a change.
                    values << QVariant();
                    continue;
                }
            }
        } else if (isReference(argument)) {
            problem = QStringLiteral("no es var: pase el valor, no una referencia");
        }
        QVariant converted;
        if (problem.isEmpty()) {
            converted = toParameter(argument, parameter.type, problem);
        }
        if (!problem.isEmpty()) {
            return fail(QStringLiteral("%1, argumento %2 (%3): %4").arg(declaration.name).arg(i + 1).arg(parameter.name, problem));
        }
        values << converted;
    }

    const QVariantList before = values;
    QVariant result;
    try {
        result = method->callback(nullptr, QString(), declaration.name.toUpper(), values);
    } catch (const std::exception& e) {
        return fail(QStringLiteral("%1: %2").arg(declaration.name, QString::fromUtf8(e.what())));
    }
    // What the routine left as it was stays as the script had it.
    for (size_t i = 0; i < parameters.size() && i < static_cast<size_t>(values.size()); ++i) {
        const QVariant& after = values[static_cast<int>(i)];
        if (parameters[i].byReference && after.isValid() && after != before[static_cast<int>(i)]) {
            references[i].setProperty(QStringLiteral("value"), toScript(after, parameters[i].type));
        }
    }
    return declaration.isFunction ? toScript(result, declaration.resultType) : QJSValue(QJSValue::UndefinedValue);
}

}  // namespace script_detail

std::vector<ScriptModuleFactory>& fsRTTIModules() {
    static std::vector<ScriptModuleFactory> modules{
        [](ReportScript& script) -> std::unique_ptr<ScriptModule> { return std::make_unique<TFunctions>(script); }};
    return modules;
}

ReportScript::ReportScript() {
    for (const ScriptModuleFactory& create : fsRTTIModules()) {
        modules_.push_back(create(*this));
    }
}

ReportScript::ReportScript(const QString& text) : ReportScript() {
    source = text;
}

ReportScript::~ReportScript() = default;

void ReportScript::AddMethod(const QString& declaration, ScriptCallback callback, const QString& category,
                             const QString& description) {
    ScriptMethod method{declaration, ScriptDeclaration::parse(declaration), std::move(callback), category,
                        description};
    for (ScriptMethod& existing : methods_) {
        if (existing.declaration.name.compare(method.declaration.name, Qt::CaseInsensitive) == 0) {
            existing = std::move(method);
            return;
        }
    }
    methods_.push_back(std::move(method));
}

const ScriptMethod* ReportScript::findMethod(const QString& name) const {
    for (const ScriptMethod& method : methods_) {
        if (method.declaration.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &method;
        }
    }
    return nullptr;
}

bool ReportScript::run(Report& report) {
    error_.clear();
    QJSEngine engine;
    Bridge bridge(*this, engine);
    QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);

    QJSValue names = engine.newObject();
    for (const ScriptMethod& method : methods_) {
        names.setProperty(method.declaration.name.toUpper(), true);
    }
    QJSValue global = engine.globalObject();
    global.setProperty(QStringLiteral("__xjv_funciones"),
                       engine.evaluate(QString::fromUtf8(kFunctionScope)).call({engine.newQObject(&bridge), names}));
    global.setProperty(QStringLiteral("Ref"), engine.evaluate(QString::fromUtf8(kRef)));

    QJSValue reportObject = engine.newObject();
    reportObject.setProperty(QStringLiteral("name"), report.name);
    reportObject.setProperty(QStringLiteral("title"), report.title);
    reportObject.setProperty(QStringLiteral("subtitles"), stringArray(engine, report.subtitles));
    reportObject.setProperty(QStringLiteral("notes"), stringArray(engine, report.notes));
    reportObject.setProperty(QStringLiteral("totalLabel"), report.totalLabel);
    global.setProperty(QStringLiteral("Report"), reportObject);

    // The opening shares the script's first line, so that error lines are the script's own. A
    // function declared in the block is not global: OnRow is taken out of it.
    const QJSValue done = engine.evaluate(
        QStringLiteral("with (__xjv_funciones) {") + source +
            QStringLiteral("\n;if (typeof OnRow === 'function') __xjv_OnRow = OnRow;\n}"),
        QStringLiteral("script"), 1);
    if (done.isError()) {
        error_ = scriptError(done);
        return false;
    }

    core::MemTable rows;
    rows.copyFrom(report.rows());
    const QJSValue onRow = global.property(QStringLiteral("__xjv_OnRow"));
    if (onRow.isCallable()) {
        int rowNumber = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            ++rowNumber;
            QJSValue row = engine.newObject();
            std::vector<QJSValue> shown;
            for (int f = 0; f < rows.fieldCount(); ++f) {
                shown.push_back(cellToScript(rows, f));
                row.setProperty(rows.fieldName(f), shown.back());
            }
            const QJSValue answer = onRow.call({row});
            if (answer.isError()) {
                error_ = scriptError(answer) + QStringLiteral(" (OnRow, fila %1)").arg(rowNumber);
                return false;
            }
            try {
                bool editing = false;
                QJSValueIterator it(row);
                while (it.hasNext()) {
                    it.next();
                    const QJSValue value = it.value();
                    int field = rows.fieldIndex(it.name());
                    if (field >= 0 && field < static_cast<int>(shown.size()) && value.strictlyEquals(shown[field])) {
                        continue;
                    }
                    if (field < 0) {
                        if (value.isNull() || value.isUndefined()) {
                            continue;
                        }
                        rows.addField(it.name(), fieldTypeFor(value));
                        field = rows.fieldIndex(it.name());
                    }
                    if (!editing) {
                        rows.edit();
                        editing = true;
                    }
                    if (value.isNull() || value.isUndefined()) {
                        rows.field(field).clear();
                        continue;
                    }
                    QString problem;
                    const QVariant converted = bridge.toParameter(value, scriptTypeOf(rows.fieldType(field)), problem);
                    if (!problem.isEmpty()) {
                        throw core::MemTableError(it.name() + QStringLiteral(": ") + problem);
                    }
                    rows.field(field).setValue(converted);
                }
                if (editing) {
                    rows.post();
                }
            } catch (const std::exception& e) {
                error_ = QStringLiteral("Error del script (OnRow, fila %1): %2").arg(rowNumber).arg(QString::fromUtf8(e.what()));
                return false;
            }
        }
        report.setRows(rows);
    }

    report.name = reportObject.property(QStringLiteral("name")).toString();
    report.title = reportObject.property(QStringLiteral("title")).toString();
    report.subtitles = textsOf(reportObject.property(QStringLiteral("subtitles")));
    report.notes = textsOf(reportObject.property(QStringLiteral("notes")));
    report.totalLabel = reportObject.property(QStringLiteral("totalLabel")).toString();
    return true;
}

}  // namespace reports

#include "ReportScript.moc"
