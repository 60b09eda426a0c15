#include "argentina/ssn/StockFiles.h"

#include <cmath>

#include "argentina/ssn/SsnDataSetFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "core/Strings.h"
#include "session/DM_Comun.h"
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

const DataSetOutputs& stockOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Stock_"), QStringLiteral("Generación de archivo SSN Stock Finalizado"),
        QStringLiteral("Archivo Stock SSN Formato Excel "),
        QStringLiteral("Detalle Archivo Stock SSN Formato Excel "), QStringLiteral("Detalle-SSN-")};
    return outputs;
}

DataSetQuery reportQuery(const GaapClosing& closing, const QStringList& carteras) {
    const RunCondition where = runCondition(closing, carteras);
    return {stockGroups(where, true),
            where.params,
            {{QStringLiteral("FECHA_PASE_VT"), core::FieldType::Date},
             {QStringLiteral("VALOR_COTIZACION_TP"), core::FieldType::Float}}};
}

}  // namespace

Json stockItems(const GaapClosing& closing) {
    const RunCondition where = companyCondition(closing);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(stockGroups(where, false));
    q.bindAll(where.params);
    q.exec();
    TDataModule_Comun& comun = DM_Comun();
    Json stocks = Json::array();
    while (q.next()) {
        Json item = Json::object();
        const auto text = [&](const char* member, const char* column) {
            addMembers(item, {{member, numberText(q, column)}});
        };
        const auto integer = [&](const char* member, const char* column) {
            addMembers(item, {{member, generalNumber(std::trunc(q.asDouble(QString::fromLatin1(column))))}});
        };
        const auto rounded = [&](const char* member, const char* column) {
            addMembers(item,
                       {{member, generalNumber(comun.RoundD(6, q.asDouble(QString::fromLatin1(column))))}});
        };
        const auto asText = [&](const char* member, const char* column) {
            addMembers(item, {{member, generalNumber(q.asDouble(QString::fromLatin1(column)))}});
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
        addMembers(item, {{"fechaPaseVT", pase == 0 ? QString() : ddmmyyyy(pase)}});
        const QString precio = numberText(q, "PRECIO_PASE_VT");
        const QChar separator = session::fields::numberLocale().decimalPoint().at(0);
        addMembers(item, {{"precioPaseVT",
                           precio.isEmpty() || precio == u"0"
                               ? QString()
                               : generalNumber(comun.RoundD(2, core::ParseNumber(precio, separator)))}});
        asText("enCustodia", "EN_CUSTODIA");
        asText("financiera", "FINANCIERO");
        text("valorFinanciero", "VALOR_COTIZACION_TP");
        stocks.push_back(std::move(item));
    }
    return stocks;
}

void writeStockJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(stockOutputs().textWord, EnvelopeOrder::CompanyDeliveryPeriod, Delivery::Mensual,
                     stockItems(closing), closing.cierre, caption);
}

QString stockTextFileName(TDateTime cierre) {
    return textFileName(stockOutputs().textWord, cierre);
}

bool writeStockText(const GaapClosing& closing, const QStringList& carteras, const QString& caption) {
    return writeTextReport(stockOutputs(), closing.cierre, reportQuery(closing, carteras), caption);
}

void exportStockExcel(const GaapClosing& closing, const QStringList& carteras, const QString& caption) {
    const RunCondition where = runCondition(closing, carteras);
    exportDataSetExcel(stockOutputs(), closing.cierre, reportQuery(closing, carteras),
                       {QStringLiteral("SELECT * FROM YQ_SSN_POSICION WHERE ") + where.sql, where.params, {}},
                       caption);
}

}  // namespace argentina::ssn
