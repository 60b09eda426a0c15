#include "argentina/ssn/SsnRunKey.h"

#include <QDir>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/db/InList.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace argentina::ssn {

namespace {

const QString kProceso = QStringLiteral("SSN");

QString dateText(TDateTime d) {
    return d == 0 ? QString() : core::DateToStr(d);
}

}  // namespace

void saveProcessParameters(const SsnInputs& in) {
    const std::pair<const char*, QString> values[] = {{"MONCONV", in.monedaInforme},
                                                      {"FECCIERRE", dateText(in.closing.cierre)},
                                                      {"FECCIERREA", dateText(in.closing.anterior)},
                                                      {"FECINICIAN", dateText(in.closing.inicioAnterior)},
                                                      {"TIPOCONVCI", in.tipoConversionLabel},
                                                      {"TIPOCONSTR", in.closing.tipoConversion},
                                                      {"MONCIERRE", in.monedaConversionText},
                                                      {"PROCESO", in.procesoValuacion}};
    for (const auto& [name, value] : values)
        DM_Comun().Graba_param_proceso(kProceso, QString::fromLatin1(name), value);
}

void restoreProcessParameters(SsnInputs& in, bool dataSet) {
    const auto read = [](const char* name) {
        QString value;
        DM_Comun().Busca_param_proceso(kProceso, QString::fromLatin1(name), value);
        return value;
    };
    const auto date = [&](const char* name, TDateTime& into) {
        TDateTime d = 0;
        if (core::TryStrToDate(read(name), d))
            into = d;
    };
    date("FECCIERRE", in.closing.cierre);
    date("FECCIERREA", in.closing.anterior);
    date("FECINICIAN", in.closing.inicioAnterior);
    in.tipoConversionLabel = read("TIPOCONVCI");
    in.closing.tipoConversion = read("TIPOCONSTR");
    in.monedaConversionText = read("MONCIERRE");
    in.closing.monedaConversion = in.monedaConversionText;
    if (dataSet) {
        in.monedaInforme = read("MONCONV");
        in.procesoValuacion = read("PROCESO");
    }
}

QStringList runPortfolios(const SsnInputs& in, const QString& empresa) {
    if (!in.consolida)
        return in.cartera.trimmed().isEmpty() ? QStringList() : QStringList{in.cartera.trimmed()};
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid") +
              (empresa.isEmpty() ? QString() : QStringLiteral(" AND Empresa = :empresa")));
    q.bind(QStringLiteral(":pid"), session::RunId());
    if (!empresa.isEmpty())
        q.bind(QStringLiteral(":empresa"), empresa);
    q.exec();
    QStringList carteras;
    while (q.next())
        if (!q.isNull(0))
            carteras << q.asString(0).trimmed();
    return carteras;
}

QString ssnEquivalence(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                       bool& found) {
    QString code;
    found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, codigo, fecha, code, found);
    return found ? code.trimmed() : QString();
}

RunCondition runCondition(const GaapClosing& closing, const QStringList& carteras, const QString& alias) {
    RunCondition out = closingCondition(closing, alias);
    const core::InList list = core::makeInList(QStringLiteral("cartera"), carteras);
    out.sql += QStringLiteral(" AND %1CARTERA IN ").arg(alias) + list.sql;
    out.params.append(list.params);
    return out;
}

RunCondition companyCondition(const GaapClosing& closing, const QString& alias) {
    RunCondition out = closingCondition(closing, alias);
    out.sql += QStringLiteral(" AND %1EMPRESA = :empresa").arg(alias);
    out.params.append({QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario});
    return out;
}

QString gaapSelection(const SsnInputs& inputs, const QStringList& carteras, const QStringList& tables,
                      const QString& columns, const QString& extra, core::Params& params) {
    QString sql;
    for (int i = 0; i < tables.size(); ++i) {
        const QString tag = QString::number(i);
        const RunCondition closing = closingCondition(inputs.closing, {}, tag);
        const core::InList list = core::makeInList(QStringLiteral("cartera") + tag, carteras);
        if (i > 0)
            sql += QStringLiteral(" UNION ");
        sql += QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND Empresa = :empresa%4 AND Cartera IN %5")
                   .arg(columns, tables[i], closing.sql, tag, list.sql) +
               extra;
        params.append(closing.params);
        params.append({QStringLiteral(":empresa") + tag, DM_Variables_Menu().sEmpresa_Usuario});
        params.append(list.params);
    }
    return sql;
}

void keepSelectionText(const QString& sql) {
    core::AnsiTextFile file(QDir::temp().filePath(QStringLiteral("tmp.sql")));
    if (!file.open())
        return;
    file.writeLine(sql);
    file.commit();
}

}  // namespace argentina::ssn
