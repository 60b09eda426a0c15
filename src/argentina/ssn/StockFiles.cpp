#include "argentina/ssn/StockFiles.h"

#include <QJsonArray>
#include <cmath>

#include "argentina/ssn/SsnJsonFile.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"

namespace argentina::ssn {

namespace {

// The stock groups of the file and of the report; the report sums the financial value, the file
// tells its values apart.
QString stockGroups(const RunCondition& where, bool sumFinancialValue) {
    const QString grouped = QStringLiteral(
        "TIPO_DE_OPERACION, TIPO_DE_ESPECIE, CODIGO_SSN, CODIGO_AFECTACION, TIPO_VALUACION, CON_COTIZACION,"
        " LIBRE_DISPONIBILIDAD, PERTENECE_GRUPO_ECON, ES_ART_RET_AFJP, PREVISION_DESVALORIZACION, "
        "FECHA_PASE_VT,"
        " PRECIO_PASE_VT, EN_CUSTODIA, FINANCIERO");
    // The texts carry the program's decimal separator: a comma would end the number early.
    const QString financial =
        sumFinancialValue
            ? QStringLiteral(
                  "SUM(CAST(REPLACE(VALOR_COTIZACION_TP, ',', '.') AS FLOAT)) AS VALOR_COTIZACION_TP")
            : QStringLiteral("VALOR_COTIZACION_TP");
    return QStringLiteral(
               "SELECT TIPO_DE_OPERACION, TIPO_DE_ESPECIE, CODIGO_SSN, SUM(CANTIDAD_TOTAL) AS CANTIDAD_TOTAL,"
               " SUM(CANTIDAD_REAL) AS CANTIDAD_REAL, CODIGO_AFECTACION, TIPO_VALUACION, CON_COTIZACION,"
               " LIBRE_DISPONIBILIDAD, PERTENECE_GRUPO_ECON, ES_ART_RET_AFJP, PREVISION_DESVALORIZACION,"
               " SUM(VALOR_CONTABLE) AS VALOR_CONTABLE, FECHA_PASE_VT, PRECIO_PASE_VT, EN_CUSTODIA, "
               "FINANCIERO, %1"
               " FROM YQ_SSN_POSICION WHERE %2 GROUP BY %3%4"
               " HAVING SUM(CANTIDAD_TOTAL) > 0 OR SUM(CANTIDAD_REAL) > 0")
        .arg(financial, where.sql, grouped,
             sumFinancialValue ? QString() : QStringLiteral(", VALOR_COTIZACION_TP"));
}

QString numberText(const core::Query& q, const char* column) {
    return q.asString(QString::fromLatin1(column)).trimmed();
}

QString periodOf(TDateTime cierre, const char* pattern) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(cierre, y, m, d);
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("MM"), QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))
        .replace(QLatin1String("YYYY"), QString::number(y));
}

reports::ExportQuery reportQuery(const GaapClosing& closing, const QStringList& carteras) {
    const RunCondition where = runCondition(closing, carteras);
    return reports::OpenExportQuery(stockGroups(where, true), where.params,
                                    {{QStringLiteral("FECHA_PASE_VT"), core::FieldType::Date},
                                     {QStringLiteral("VALOR_COTIZACION_TP"), core::FieldType::Float}});
}

}  // namespace

bool stockJson(const GaapClosing& closing, QJsonObject& json) {
    const RunCondition where = companyCondition(closing);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(stockGroups(where, false));
    q.bindAll(where.params);
    q.exec();
    TDataModule_Comun& comun = DM_Comun();
    QJsonArray stocks;
    while (q.next()) {
        QJsonObject item;
        const auto text = [&](const char* member, const char* column) {
            item.insert(QString::fromLatin1(member), numberText(q, column));
        };
        const auto integer = [&](const char* member, const char* column) {
            item.insert(QString::fromLatin1(member),
                        generalNumber(std::trunc(q.asDouble(QString::fromLatin1(column)))));
        };
        const auto rounded = [&](const char* member, const char* column) {
            item.insert(QString::fromLatin1(member),
                        generalNumber(comun.RoundD(6, q.asDouble(QString::fromLatin1(column)))));
        };
        const auto asText = [&](const char* member, const char* column) {
            item.insert(QString::fromLatin1(member), generalNumber(q.asDouble(QString::fromLatin1(column))));
        };
        text("tipo", "TIPO_DE_OPERACION");
        text("tipoEspecie", "TIPO_DE_ESPECIE");
        text("codigoEspecie", "CODIGO_SSN");
        integer("cantidadDevengadoEspecies", "CANTIDAD_TOTAL");
        integer("cantidadPercibidoEspecies", "CANTIDAD_REAL");
        text("codigoAfectacion", "CODIGO_AFECTACION");
        text("tipoValuacion", "TIPO_VALUACION");
        asText("conCotizacion", "CON_COTIZACION");
        asText("libreDisponibilidad", "LIBRE_DISPONIBILIDAD");
        asText("emisorGrupoEconomico", "PERTENECE_GRUPO_ECON");
        asText("emisorArtRet", "ES_ART_RET_AFJP");
        rounded("previsionDesvalorizacion", "PREVISION_DESVALORIZACION");
        rounded("valorContable", "VALOR_CONTABLE");
        const TDateTime pase = q.asDate(QStringLiteral("FECHA_PASE_VT"));
        item.insert(QStringLiteral("fechaPaseVT"), pase == 0 ? QString() : ddmmyyyy(pase));
        const QString precio = numberText(q, "PRECIO_PASE_VT");
        const QChar separator = session::fields::numberLocale().decimalPoint().at(0);
        item.insert(QStringLiteral("precioPaseVT"),
                    precio.isEmpty() || precio == u"0"
                        ? QString()
                        : generalNumber(comun.RoundD(2, core::ParseNumber(precio, separator))));
        asText("enCustodia", "EN_CUSTODIA");
        asText("financiera", "FINANCIERO");
        text("valorFinanciero", "VALOR_COTIZACION_TP");
        stocks.append(item);
    }
    if (stocks.isEmpty())
        return false;
    json = envelope(companyCode(closing.cierre), Delivery::Mensual,
                    cronograma(Delivery::Mensual, closing.cierre), QStringLiteral("stocks"), stocks);
    return true;
}

void writeStockJson(const GaapClosing& closing, const QString& caption) {
    QJsonObject json;
    if (!stockJson(closing, json))
        return;
    saveJsonFile(json,
                 jsonFileName(QStringLiteral("Stock_"),
                              json.value(QStringLiteral("codigoCompania")).toString(), closing.cierre),
                 caption);
}

QString stockTextFileName(TDateTime cierre) {
    return QStringLiteral("Stock_") + companyCode(cierre).left(4) + periodOf(cierre, "YYYYMM");
}

bool writeStockText(const GaapClosing& closing, const QStringList& carteras, const QString& caption) {
    const QString path = core::ui().saveFileName(
        QStringLiteral("Generación archivo de texto"), stockTextFileName(closing.cierre),
        QStringLiteral("Archivos de Texto (*.txt);;Todos los tipo de archivo (*.*)"));
    if (path.isEmpty())
        return false;
    reports::ExportQuery query = reportQuery(closing, carteras);
    RPreview().QueryToTxtConParametros(path, QStringLiteral("|"), query, false, false, QString(),
                                       QStringLiteral("ddmmyyyy"));
    core::ui().information(caption, QStringLiteral("Generación de archivo SSN Stock Finalizado"));
    return true;
}

void exportStockExcel(const GaapClosing& closing, const QStringList& carteras, const QString& caption) {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString nombre = DM_Comun().StrTran(empresa, QStringLiteral(" "), QStringLiteral("_")) +
                           QLatin1Char('-') + periodOf(closing.cierre, "MMYYYY");
    if (core::ui().question(caption, QStringLiteral("¿Solo info SSN?"))) {
        reports::ExportQuery query = reportQuery(closing, carteras);
        RPreview().Genera_Excel_Qry_Con_Nombre(query,
                                               QStringLiteral("Archivo Stock SSN Formato Excel ") + empresa +
                                                   QStringLiteral(" periodo ") +
                                                   core::DateToStr(closing.cierre),
                                               nombre);
        return;
    }
    const RunCondition where = runCondition(closing, carteras);
    reports::ExportQuery query = reports::OpenExportQuery(
        QStringLiteral("SELECT * FROM YQ_SSN_POSICION WHERE ") + where.sql, where.params);
    RPreview().Genera_Excel_Qry_Con_Nombre(query,
                                           QStringLiteral("Detalle Archivo Stock SSN Formato Excel ") +
                                               empresa + QStringLiteral(" periodo ") +
                                               core::DateToStr(closing.cierre),
                                           QStringLiteral("Detalle-SSN-") + nombre);
}

}  // namespace argentina::ssn
