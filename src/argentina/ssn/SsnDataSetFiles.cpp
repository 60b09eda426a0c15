#include "argentina/ssn/SsnDataSetFiles.h"

#include "argentina/ssn/SsnJsonFile.h"
#include "core/Ui.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace argentina::ssn {

namespace {

QString periodOf(TDateTime cierre, const char* pattern) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(cierre, y, m, d);
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("MM"), QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))
        .replace(QLatin1String("YYYY"), QString::number(y));
}

reports::ExportQuery open(const DataSetQuery& query) {
    return reports::OpenExportQuery(query.sql, query.params, query.types);
}

}  // namespace

QString textFileName(const QString& word, TDateTime cierre) {
    return word + companyCode(cierre).left(4) + periodOf(cierre, "YYYYMM");
}

bool writeTextReport(const DataSetOutputs& outputs, TDateTime cierre, const DataSetQuery& report,
                     const QString& caption) {
    const QString path = core::ui().saveFileName(
        QStringLiteral("Generación archivo de texto"), textFileName(outputs.textWord, cierre),
        QStringLiteral("Archivos de Texto (*.txt);;Todos los tipo de archivo (*.*)"));
    if (path.isEmpty())
        return false;
    reports::ExportQuery query = open(report);
    RPreview().QueryToTxtConParametros(path, QStringLiteral("|"), query, false, false, QString(),
                                       QStringLiteral("ddmmyyyy"));
    core::ui().information(caption, outputs.textFinalizado);
    return true;
}

void exportDataSetExcel(const DataSetOutputs& outputs, TDateTime cierre, const DataSetQuery& report,
                        const DataSetQuery& detail, const QString& caption) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString nombre = DM_Comun().StrTran(empresa, QStringLiteral(" "), QStringLiteral("_")) +
                           QLatin1Char('-') + periodOf(cierre, "MMYYYY");
    const QString periodo = empresa + QStringLiteral(" periodo ") + core::DateToStr(cierre);
    if (core::ui().question(caption, QStringLiteral("¿Solo info SSN?"))) {
        reports::ExportQuery query = open(report);
        RPreview().Genera_Excel_Qry_Con_Nombre(query, outputs.excelInfo + periodo, nombre);
        return;
    }
    reports::ExportQuery query = open(detail);
    RPreview().Genera_Excel_Qry_Con_Nombre(query, outputs.excelDetail + periodo,
                                           outputs.detailPrefix + nombre);
}

DataSetQuery companyQuery(const QString& columns, const char* table, const GaapClosing& closing,
                          const QStringList& dates) {
    const RunCondition where = companyCondition(closing);
    DataSetQuery query{
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, QLatin1String(table), where.sql),
        where.params,
        {}};
    for (const QString& date : dates)
        query.types.insert(date, core::FieldType::Date);
    return query;
}

}  // namespace argentina::ssn
