#include "argentina/ssn/DepositFiles.h"

#include "argentina/ssn/DepositRows.h"
#include "argentina/ssn/SsnDataSetFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/common/GeneralRoutines.h"
#include "session/dmBaseDatos.h"

namespace argentina::ssn {

namespace {

const DataSetOutputs& plazoFijoOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Plazo_Fijo_"), QStringLiteral("Generación de archivo SSN Plazo Fijo Finalizado"),
        QStringLiteral("Archivo SSN Plazo Fijo Formato Excel "),
        QStringLiteral("Detalle Archivo Plazo Fijo SSN Formato Excel "), QStringLiteral("Detalle-SSN-")};
    return outputs;
}

const DataSetOutputs& constitucionOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Constitucion_"), QStringLiteral("Generación de archivo SSN Constitucón Finalizado"),
        QStringLiteral("Archivo SSN Constitucón Formato Excel "),
        QStringLiteral("Detalle Archivo Constitución SSN Formato Excel "), QStringLiteral("Detalle-SSN-")};
    return outputs;
}

const DataSetOutputs& chequeOutputs() {
    static const DataSetOutputs outputs{
        QStringLiteral("Cheque_Pago_Diferido_"),
        QStringLiteral("Generación de archivo SSN Cheque Pago Diferido Finalizado"),
        QStringLiteral("Archivo SSN Cheque Pago Diferido Formato Excel "),
        QStringLiteral("Detalle Archivo Cheque Pago Diferido SSN Formato Excel "),
        QStringLiteral("Detalle-SSN-")};
    return outputs;
}

DataSetQuery plazoFijoReport(const GaapClosing& closing) {
    return companyQuery(
        QStringLiteral("TIPO_DE_PLAZO_FIJO, BIC, CDF, FECHA_CONSTITUCION, FECHA_VENCIMIENTO, MONEDA_ORIGEN,"
                       " VALOR_NOMINAL_MON_ORIGEN, VALOR_NOMINAL_MON_CONVER, PERTENECE_GRUPO_ECON,"
                       " LIBRE_DISPONIBILIDAD, EN_CUSTODIA, CODIGO_AFECTACION, TIPO_TASA, TASA,"
                       " CONCRE_CON_TIT_DEUDA_PUB, CODIGO_SSN, VALOR_CONTABLE, FINANCIERO"),
        "YQ_SSN_PLAZO_FIJO", closing,
        {QStringLiteral("FECHA_CONSTITUCION"), QStringLiteral("FECHA_VENCIMIENTO")});
}

DataSetQuery constitucionReport(const GaapClosing& closing) {
    return companyQuery(
        QStringLiteral(
            "TIPO_DE_PLAZO_FIJO, BIC, CDF, FECHA_CONSTITUCION, FECHA_VENCIMIENTO, MONEDA_ORIGEN,"
            " VALOR_NOMINAL_MON_ORIGEN, VALOR_NOMINAL_MON_CONVER, CODIGO_AFECTACION, TIPO_TASA, TASA,"
            " CONCRE_CON_TIT_DEUDA_PUB, CODIGO_SSN"),
        "YQ_SSN_CONSTITUCION", closing,
        {QStringLiteral("FECHA_CONSTITUCION"), QStringLiteral("FECHA_VENCIMIENTO")});
}

DataSetQuery chequeReport(const GaapClosing& closing) {
    return companyQuery(
        QStringLiteral(
            "'C' AS TIPO_DE_OPERACION, CODIGO_SGR, CODIGO_CHEQUE, FECHA_EMISION, FECHA_VENCIMIENTO,"
            " MONEDA, VALOR_NOMINAL, VALOR_ADQUISICION, PERTENECE_GRUPO_ECON, LIBRE_DISPONIBILIDAD,"
            " EN_CUSTODIA, CODIGO_AFECTACION, TIPO_TASA, TASA, VALOR_CONTABLE, FINANCIERO,"
            " FECHA_ADQUISICION"),
        "YQ_SSN_CHEQUE_PAGO_DIFERIDO", closing,
        {QStringLiteral("FECHA_EMISION"), QStringLiteral("FECHA_VENCIMIENTO"),
         QStringLiteral("FECHA_ADQUISICION")});
}

// The run of members a deposit and a cheque carry alike, after their own first ones.
template <class Row>
void addHoldingTerms(Json& item, const Row& r) {
    addMembers(item, {{"emisorGrupoEconomico", generalNumber(r.PERTENECE_GRUPO_ECON)},
                      {"libreDisponibilidad", generalNumber(r.LIBRE_DISPONIBILIDAD)},
                      {"enCustodia", generalNumber(r.EN_CUSTODIA)},
                      {"codigoAfectacion", r.CODIGO_AFECTACION.str()},
                      {"tipoTasa", r.TIPO_TASA.str()},
                      {"tasa", generalNumber(storedRate(r.TASA))}});
}

// What a deposit held and a deposit constituted say alike of the deposit, after the kind.
template <class Row>
void addDepositTerms(Json& item, const Row& r) {
    addMembers(item, {{"tipoPF", r.TIPO_DE_PLAZO_FIJO.str()},
                      {"bic", r.BIC.str()},
                      {"cdf", r.CDF.str()},
                      {"fechaConstitucion", ddmmyyyy(r.FECHA_CONSTITUCION)},
                      {"fechaVencimiento", ddmmyyyy(r.FECHA_VENCIMIENTO)},
                      {"moneda", r.MONEDA_ORIGEN.str()},
                      {"valorNominalOrigen", generalNumber(r.VALOR_NOMINAL_MON_ORIGEN)},
                      {"valorNominalNacional", generalNumber(r.VALOR_NOMINAL_MON_CONVER)}});
}

template <class Row>
void addDebtTitle(Json& item, const Row& r) {
    addMembers(item, {{"tituloDeuda", generalNumber(r.CONCRE_CON_TIT_DEUDA_PUB)},
                      {"codigoTitulo", r.CODIGO_SSN.str()}});
}

}  // namespace

double storedRate(const QString& tasa) {
    try {
        return DM_Comun().RoundD(3, DM_Comun().Convierte_a_punto(tasa));
    } catch (const NumberConversionError&) {
        return 0;
    }
}

Json plazoFijoItems(const GaapClosing& closing) {
    return storedItems<PlazoFijoRow>(closing, [](const PlazoFijoRow& r) {
        Json item = members({{"tipo", QStringLiteral("P")}});
        addDepositTerms(item, r);
        addHoldingTerms(item, r);
        addDebtTitle(item, r);
        addMembers(item, {{"valorContable", generalNumber(r.VALOR_CONTABLE)},
                          {"financiera", generalNumber(r.FINANCIERO)}});
        return item;
    });
}

Json chequeItems(const GaapClosing& closing) {
    return storedItems<ChequeRow>(closing, [](const ChequeRow& r) {
        Json item = members({{"tipo", QStringLiteral("C")},
                             {"codigoSGR", r.CODIGO_SGR.str()},
                             {"codigoCheque", r.CODIGO_CHEQUE.str()},
                             {"fechaEmision", ddmmyyyy(r.FECHA_EMISION)},
                             {"fechaVencimiento", ddmmyyyy(r.FECHA_VENCIMIENTO)},
                             {"moneda", r.MONEDA.str()},
                             {"valorNominal", generalNumber(r.VALOR_NOMINAL)},
                             {"valorAdquisicion", generalNumber(r.VALOR_ADQUISICION)}});
        addHoldingTerms(item, r);
        addMembers(item, {{"valorContable", generalNumber(r.VALOR_CONTABLE)},
                          {"financiera", generalNumber(r.FINANCIERO)},
                          {"fechaAdquisicion", ddmmyyyy(r.FECHA_ADQUISICION)}});
        return item;
    });
}

Json constitucionItems(const GaapClosing& closing) {
    return storedItems<ConstitucionRow>(closing, [](const ConstitucionRow& r) {
        // Both dates as they stand: a missing one is day 0.
        Json item = members({{"tipoOperacion", r.TIPO_DE_OPERACION.str()}});
        addDepositTerms(item, r);
        // The rate as stored, with its comma.
        addMembers(item, {{"codigoAfectacion", r.CODIGO_AFECTACION.str()},
                          {"tipoTasa", r.TIPO_TASA.str()},
                          {"tasa", r.TASA.str()}});
        addDebtTitle(item, r);
        return item;
    });
}

void writeConstitucionJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(constitucionOutputs().textWord, EnvelopeOrder::CompanyPeriodDelivery, Delivery::Semanal,
                     constitucionItems(closing), closing.cierre, caption);
}

bool writeConstitucionText(const GaapClosing& closing, const QString& caption) {
    return writeTextReport(constitucionOutputs(), closing.cierre, constitucionReport(closing), caption);
}

void exportConstitucionExcel(const GaapClosing& closing, const QString& caption) {
    exportDataSetExcel(constitucionOutputs(), closing.cierre, constitucionReport(closing),
                       companyQuery(QStringLiteral("*"), "YQ_SSN_CONSTITUCION", closing, {}), caption);
}

void writePlazoFijoJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(plazoFijoOutputs().textWord, EnvelopeOrder::CompanyPeriodDelivery, Delivery::Mensual,
                     plazoFijoItems(closing), closing.cierre, caption);
}

void writeChequeJson(const GaapClosing& closing, const QString& caption) {
    writeDataSetFile(chequeOutputs().textWord, EnvelopeOrder::CompanyPeriodDelivery, Delivery::Mensual,
                     chequeItems(closing), closing.cierre, caption);
}

bool writePlazoFijoText(const GaapClosing& closing, const QString& caption) {
    return writeTextReport(plazoFijoOutputs(), closing.cierre, plazoFijoReport(closing), caption);
}

bool writeChequeText(const GaapClosing& closing, const QString& caption) {
    return writeTextReport(chequeOutputs(), closing.cierre, chequeReport(closing), caption);
}

void exportPlazoFijoExcel(const GaapClosing& closing, const QString& caption) {
    exportDataSetExcel(plazoFijoOutputs(), closing.cierre, plazoFijoReport(closing),
                       companyQuery(QStringLiteral("*"), "YQ_SSN_PLAZO_FIJO", closing, {}), caption);
}

void exportChequeExcel(const GaapClosing& closing, const QString& caption) {
    exportDataSetExcel(chequeOutputs(), closing.cierre, chequeReport(closing),
                       companyQuery(QStringLiteral("*"), "YQ_SSN_CHEQUE_PAGO_DIFERIDO", closing, {}),
                       caption);
}

}  // namespace argentina::ssn
