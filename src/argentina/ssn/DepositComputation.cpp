#include "argentina/ssn/DepositComputation.h"

#include <cmath>

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnSupervisorCodes.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/db/WorkTable.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"

namespace argentina::ssn {

namespace {

QString folioItem(const GaapHoldingRow& h) {
    return h.Folio_Interno.str() + QLatin1Char('-') + generalNumber(h.Item_OMD);
}

template <class Row>
void fillKey(const GaapHoldingRow& h, const QString& monedaInforme, Row& r) {
    r.EMPRESA = h.Empresa.str();
    r.FECHA_DE_CIERRE = h.FECHA_DE_CIERRE;
    r.FECHA_CIERRE_ANTERIOR = h.FECHA_CIERRE_ANTERIOR;
    r.FECHA_INICIO_ANTERIOR = h.FECHA_INICIO_ANTERIOR;
    r.TIPO_CONVERSION = h.TIPO_CONVERSION.str();
    r.MONEDA_CONVERSION = h.MONEDA_CONVERSION.str();
    r.MONEDA_CONVERSION_INFORME = monedaInforme;
    r.TRANSACCION = h.Transaccion.str();
    r.FOLIO_INTERNO = h.Folio_Interno.str();
    r.ITEM_OMD = h.Item_OMD;
    r.EMISOR = h.Emisor.str();
    r.INSTRUMENTO = h.Instrumento.str();
    r.SERIE = h.Serie.str();
    r.NEMOTECNICO = h.Nemotecnico.str();
    r.CARTERA = h.Cartera.str();
}

QStringList holdingTables() {
    return {QStringLiteral("YQ_GAAP_DPART1"), QStringLiteral("YQ_GAAP_DAPART1")};
}

template <class Row>
void runDeposits(const RunContext& ctx, const QString& text, bool keepText, const QStringList& tables,
                 bool (DepositClassifier::*classify)(const GaapHoldingRow&, Row&)) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    ctx.progress.start(text, 0);
    DepositClassifier classifier(ctx.inputs, ctx.errors);
    core::Params params;
    const QString sql = gaapSelection(ctx.inputs, ctx.carteras, tables,
                                      core::selectColumns(GaapHoldingRow::table()), {}, params);
    if (keepText && DM_Variables_Menu().bDesarrollo)
        keepSelectionText(sql);
    core::WorkTableReader reader(db, sql, params);
    core::WorkTableWriter writer(db, Row::table());
    GaapHoldingRow holding;
    Row row;
    int done = 0;
    while (reader.next()) {
        if (ctx.progress.cancelled())
            return;
        reader.read(holding);
        if ((classifier.*classify)(holding, row))
            writer.insert(row);
        ctx.progress.setRecord(++done);
    }
}

}  // namespace

QString issueRateText(double rate) {
    const double rounded = DM_Comun().Redondeo(3, rate);
    const qint64 thousandths = std::llround(std::fabs(rounded) * 1000);
    QString decimals = QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    while (decimals.size() > 1 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return (rounded < 0 ? QStringLiteral("-") : QString()) + QString::number(thousandths / 1000) +
           QLatin1Char(',') + decimals;
}

DepositClassifier::DepositClassifier(const SsnInputs& inputs, generator::RunErrorList& errors)
    : inputs_(inputs),
      errors_(errors),
      grupo_(dmBaseDatos().Conexion_BaseDatos.query()),
      adquisicion_(dmBaseDatos().Conexion_BaseDatos.query()) {
    grupo_.prepare(
        QStringLiteral("SELECT A.CODIGO_HOLDING FROM YQ_SYS_DEF_HOLDING A WHERE A.CODIGO_EMPRESA = :empresa"
                       " AND EXISTS (SELECT 1 FROM YQ_SYS_DEF_HOLDING B WHERE B.CODIGO_HOLDING = "
                       "A.CODIGO_HOLDING AND B.CODIGO_EMPRESA = :emisor)"));
    adquisicion_.prepare(
        QStringLiteral("SELECT VALOR_INVERTIDO_UM FROM YQ_TRA_OMD_DET_RF WHERE FOLIO_INTERNO = :folio"
                       " AND ITEM_OMD = :item AND TRANSACCION = :transaccion AND EMPRESA = :empresa"));
}

QString DepositClassifier::equivalence(const QString& proceso, const QString& objeto, const QString& codigo,
                                       bool& found) const {
    return ssnEquivalence(proceso, objeto, codigo, inputs_.closing.cierre, found);
}

double DepositClassifier::convert(const QString& from, const QString& to, double amount, bool& ok) {
    return convertToReport(from, to, inputs_.closing.cierre, amount, errors_, ok);
}

QString DepositClassifier::extraDatum(const GaapHoldingRow& h, const QString& tipo, const QString& what,
                                      int width) {
    QString value;
    DM_Comun().Busca_Datos_Universales(DM_Variables_Menu().sEmpresa_Usuario, h.Transaccion, h.Folio_Interno,
                                       inputs_.closing.cierre, tipo, h.Item_OMD, value);
    const QString modulo = QStringLiteral("Datos Anexos OMD");
    if (value.trimmed().isEmpty()) {
        errors_.Inserta_Errores(modulo, QStringLiteral("No existe definicion ") + what +
                                            QStringLiteral(" para Folio: ") + folioItem(h));
    } else if (value.size() > width) {
        errors_.Inserta_Errores(
            modulo, QStringLiteral("Definicion ") + what + QStringLiteral(" para Folio: \"") + folioItem(h) +
                        QStringLiteral(" No puede tener mas de %1 caracteres").arg(width));
        value.clear();
    }
    return value;
}

bool DepositClassifier::common(const GaapHoldingRow& h, const QString& clase, Common& c) {
    bool ok = true;
    c.rate = convert(h.MONEDA_CONVERSION, inputs_.monedaInforme, 1.0, ok);

    bool found = false;
    c.clase = speciesType(h.Instrumento, inputs_.closing.cierre, errors_);
    if (c.clase != clase)
        return false;

    grupo_.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    grupo_.bind(QStringLiteral(":emisor"), h.Emisor.str());
    grupo_.exec();
    c.grupo = grupo_.next() && !grupo_.isNull(0) ? 1 : 0;
    grupo_.finish();

    const QString motivo =
        equivalence(QStringLiteral("SSNMOTDISP"), QStringLiteral("MOTIVO"), h.MOTIVO, found);
    if (!found)
        errors_.Inserta_Errores(QStringLiteral("Equivalencia MOTIVO LIBRE DISPONIBILIDAD SSN"),
                                QStringLiteral("No existe equivalencia para motivo: ") + quoted(h.MOTIVO) +
                                    procesoText("SSNMOTDISP"));
    c.libre = found && motivo == u"0" ? 0 : 1;

    c.custodia = 0;
    if (!h.CUSTODIA_DESTINO.isEmpty()) {
        const QString modulo = QStringLiteral("Equivalencia IDENTIDAD Custodia SSN");
        QString k =
            equivalence(QStringLiteral("SSN_CUSTOD"), QStringLiteral("IDENTIDAD"), h.CUSTODIA_DESTINO, found);
        if (!found) {
            errors_.Inserta_Aviso(modulo, QStringLiteral("No existe equivalencia para custodia: ") +
                                              quoted(h.CUSTODIA_DESTINO) + procesoText("SSN_CUSTOD") +
                                              QStringLiteral(" (Se asume 0)"));
            k = QStringLiteral("0");
        }
        if (!isNumericCode(k)) {
            errors_.Inserta_Errores(QStringLiteral("Equivalencia Custodia SSN "),
                                    QStringLiteral("Custodia SSN para: ") + quoted(h.CUSTODIA_DESTINO) +
                                        QStringLiteral(" = ") + quoted(k) + procesoText("SSN_CUSTOD") +
                                        QStringLiteral(" DEBE SER NUMERICO"));
        } else {
            c.custodia = core::ParseNumber(k, session::fields::numberLocale().decimalPoint().at(0));
            if (k.size() > 1)
                errors_.Inserta_Errores(modulo, QStringLiteral("Custodia SSN: ") +
                                                    quoted(h.CUSTODIA_DESTINO) + QStringLiteral(" = \"") + k +
                                                    QStringLiteral(" \"") + procesoText("SSN_CUSTOD") +
                                                    QStringLiteral(" No puede tener mas de 1 caracter"));
        }
    }

    c.afectacion = affectationCode(h.Cartera, inputs_.closing.cierre, errors_);

    c.tasa = issueRateText(h.TASA_EMISION);
    // Calendar days to maturity; a maturity on or before the closing counts as none.
    const double days = std::max(0.0, std::floor(h.FECHA_VENCIMIENTO) - std::floor(inputs_.closing.cierre));
    c.financiero = days <= 120 ? 1 : 0;
    return true;
}

QString DepositClassifier::limitedCode(const CodeRule& rule, const QString& codigo) {
    bool found = false;
    const QString proceso = QLatin1String(rule.proceso);
    QString code = equivalence(proceso, QLatin1String(rule.objeto), codigo, found);
    if (!found && !rule.missingModule.isEmpty()) {
        errors_.Inserta_Errores(rule.missingModule, QStringLiteral("No existe equivalencia para ") +
                                                        rule.missingWhat + QStringLiteral(": ") +
                                                        quoted(codigo) + QStringLiteral(" Codigo Proceso: ") +
                                                        quoted(proceso));
        return {};
    }
    if (!found)
        code = codigo;
    if (code.size() > rule.width) {
        errors_.Inserta_Errores(
            rule.longModule,
            QStringLiteral("Equivalencia para ") + rule.longWhat + QStringLiteral(": ") + quoted(codigo) +
                QStringLiteral(" = ") + quoted(code) + QStringLiteral(" Codigo Proceso: ") + quoted(proceso) +
                QStringLiteral(" No puede tener mas de %1 %2")
                    .arg(rule.width)
                    .arg(rule.width == 1 ? QStringLiteral("caracter") : QStringLiteral("caracteres")));
        return {};
    }
    return code;
}

template <class Row>
void DepositClassifier::depositColumns(const GaapHoldingRow& h, double rate, Row& r) {
    TDataModule_Comun& comun = DM_Comun();
    r.TIPO_DE_PLAZO_FIJO =
        limitedCode({"SSN_TIPPFI", "NEMOTECNIC", 12, QStringLiteral("Equivalencia Tipo Plazo Fijo"),
                     QStringLiteral("NEMOTECNIC"), QStringLiteral("Equivalencia SSN_TIPPFI  "),
                     QStringLiteral("nemotecnico")},
                    h.Nemotecnico);

    r.BIC = limitedCode(
        {"SSN_BANCO", "IDENTIDAD", 12, QStringLiteral("Equivalencia BIC"), QStringLiteral("identidad"),
         QStringLiteral("Equivalencia BIC  "), QStringLiteral("emisor")},
        h.Emisor);
    r.CDF = extraDatum(h, QStringLiteral("CDF"), QStringLiteral("CDF"), 20);
    r.FECHA_CONSTITUCION = h.FECHA_EMISION;
    r.FECHA_VENCIMIENTO = h.FECHA_VENCIMIENTO;
    bool found = false;
    const QString moneda =
        equivalence(QStringLiteral("SSN_MONEDA"), QStringLiteral("MONEDA"), h.MONEDA_INSTRUM, found);
    r.MONEDA_ORIGEN = found ? moneda : h.MONEDA_INSTRUM.str();
    r.VALOR_NOMINAL_MON_ORIGEN = comun.Redondeo(0, h.Valor_Nominal);
    r.VALOR_NOMINAL_MON_CONVER = comun.Redondeo(0, h.Valor_Nominal * rate);
}

QString DepositClassifier::tipoTasa(const GaapHoldingRow& h) {
    return limitedCode({"SSN_TIPTAS", "NEMOTECNIC", 1, QStringLiteral("Equivalencia Tipo Tasa"),
                        QStringLiteral("nemotécnico"), QStringLiteral("Equivalencia Tipo Tasa  "),
                        QStringLiteral("Nemotecnico")},
                       h.Nemotecnico);
}

bool DepositClassifier::plazoFijo(const GaapHoldingRow& h, PlazoFijoRow& r) {
    Common c;
    if (!common(h, QStringLiteral("PF"), c))
        return false;
    TDataModule_Comun& comun = DM_Comun();
    r = PlazoFijoRow();
    fillKey(h, inputs_.monedaInforme, r);
    r.Valor_Nominal = h.Valor_Nominal;
    r.Market_Value = h.Market_Value;
    r.Date_Acquired = h.Date_Acquired;
    r.MOTIVO = h.MOTIVO.str();
    r.TIPO_INSTRUMENTO = h.TIPO_INSTRUMENTO.str();
    r.CUSTODIA = h.CUSTODIA_DESTINO.str();

    depositColumns(h, c.rate, r);
    r.PERTENECE_GRUPO_ECON = c.grupo;
    r.LIBRE_DISPONIBILIDAD = c.libre;
    r.EN_CUSTODIA = c.custodia;
    r.CODIGO_AFECTACION = c.afectacion;
    r.TIPO_TASA = tipoTasa(h);
    r.TASA = c.tasa;
    r.CONCRE_CON_TIT_DEUDA_PUB = 0;
    r.CODIGO_SSN = QString();
    r.VALOR_CONTABLE = comun.Redondeo(0, h.Market_Value * c.rate);
    r.FINANCIERO = c.financiero;
    return true;
}

bool DepositClassifier::cheque(const GaapHoldingRow& h, ChequeRow& r) {
    Common c;
    if (!common(h, QStringLiteral("PAG"), c))
        return false;
    TDataModule_Comun& comun = DM_Comun();
    r = ChequeRow();
    fillKey(h, inputs_.monedaInforme, r);

    r.CODIGO_SGR = limitedCode(
        {"SSN_CODSGR", "EMISOR", 3, QStringLiteral("Equivalencia Codigo SGR"), QStringLiteral("EMISOR"),
         QStringLiteral("Equivalencia SSN_CODSGR  "), QStringLiteral("emisor")},
        h.Emisor);
    r.CODIGO_CHEQUE = extraDatum(h, QStringLiteral("CODCHEQUE"), QStringLiteral("codigo Cheque"), 16);
    r.FECHA_EMISION = h.FECHA_EMISION;
    r.FECHA_VENCIMIENTO = h.FECHA_VENCIMIENTO;
    r.MONEDA_INSTRUM = h.MONEDA_INSTRUM.str();
    // Without an equivalence the instrument's own currency, held to the same length.
    r.MONEDA = limitedCode({"SSN_MONEDA", "MONEDA", 3, QString(), QString(),
                            QStringLiteral("Equivalencia SSN_MONEDA  "), QStringLiteral("Moneda")},
                           h.MONEDA_INSTRUM);
    r.VALOR_NOMINAL_MON_ORIGEN = comun.Redondeo(0, h.Valor_Nominal);
    r.VALOR_NOMINAL = comun.Redondeo(0, h.Valor_Nominal * c.rate);

    double adquisicion = 0;
    adquisicion_.bind(QStringLiteral(":folio"), h.Folio_Interno.str());
    adquisicion_.bind(QStringLiteral(":item"), h.Item_OMD);
    adquisicion_.bind(QStringLiteral(":transaccion"), h.Transaccion.str());
    adquisicion_.bind(QStringLiteral(":empresa"), h.Empresa.str());
    adquisicion_.exec();
    if (adquisicion_.next() && !adquisicion_.isNull(0))
        adquisicion = adquisicion_.asDouble(0);
    adquisicion_.finish();
    r.VALOR_ADQUISICION_MON_ORIGEN = comun.Redondeo(0, adquisicion);
    // The acquisition value is in the instrument's unit: in the closing's currency it takes the
    // closing's rate, in any other it is converted on its own.
    bool ok = true;
    const double enInforme = h.MONEDA_INSTRUM.str() == h.MONEDA_CONVERSION.str()
                                 ? adquisicion * c.rate
                                 : convert(h.MONEDA_INSTRUM, inputs_.monedaInforme, adquisicion, ok);
    r.VALOR_ADQUISICION = comun.Redondeo(0, enInforme);

    r.PERTENECE_GRUPO_ECON = c.grupo;
    r.MOTIVO = h.MOTIVO.str();
    r.LIBRE_DISPONIBILIDAD = c.libre;
    r.CUSTODIA = h.CUSTODIA_DESTINO.str();
    r.EN_CUSTODIA = c.custodia;
    r.CODIGO_AFECTACION = c.afectacion;
    r.TIPO_TASA = QStringLiteral("F");
    r.TASA = c.tasa;
    r.MARKET_VALUE = h.Market_Value;
    r.VALOR_CONTABLE = comun.Redondeo(0, h.Market_Value * c.rate);
    r.FINANCIERO = c.financiero;
    r.FECHA_ADQUISICION = h.Date_Acquired;
    return true;
}

bool DepositClassifier::constitucion(const GaapHoldingRow& h, ConstitucionRow& r) {
    bool ok = true;
    const double rate = convert(h.MONEDA_CONVERSION, inputs_.monedaInforme, 1.0, ok);
    if (speciesType(h.Instrumento, inputs_.closing.cierre, errors_) != u"PF")
        return false;
    r = ConstitucionRow();
    fillKey(h, inputs_.monedaInforme, r);
    r.Valor_Nominal = h.Valor_Nominal;
    r.Date_Acquired = h.Date_Acquired;
    r.MOTIVO = h.MOTIVO.str();
    r.TIPO_INSTRUMENTO = h.TIPO_INSTRUMENTO.str();
    r.CUSTODIA = h.CUSTODIA_DESTINO.str();
    r.TIPO_DE_OPERACION = QStringLiteral("P");
    depositColumns(h, rate, r);
    r.CODIGO_AFECTACION = affectationCode(h.Cartera, inputs_.closing.cierre, errors_);
    r.TIPO_TASA = tipoTasa(h);
    r.TASA = issueRateText(h.TASA_EMISION);
    r.CONCRE_CON_TIT_DEUDA_PUB = 0;
    r.CODIGO_SSN = QString();
    return true;
}

void computePlazoFijo(const RunContext& context) {
    runDeposits<PlazoFijoRow>(context, QStringLiteral("Generación registros SSN Plazo Fijo"), true,
                              holdingTables(), &DepositClassifier::plazoFijo);
}

void computeCheques(const RunContext& context) {
    runDeposits<ChequeRow>(context, QStringLiteral("Generación registros SSN Cheque Pago Diferido"), false,
                           holdingTables(), &DepositClassifier::cheque);
}

void computeConstituciones(const RunContext& context) {
    runDeposits<ConstitucionRow>(context, QStringLiteral("Generación registros SSN Constitución"), false,
                                 {QStringLiteral("YQ_GAAP_DPART3"), QStringLiteral("YQ_GAAP_DAPART3")},
                                 &DepositClassifier::constitucion);
}

const DataSetMember& plazoFijoMember() {
    static const DataSetMember member{
        QStringLiteral("Generación archivo Plazo Fijo SSN"),
        QStringLiteral("YQ_SSN_PLAZO_FIJO"),
        false,
        false,
        QStringLiteral("Generación de Archivo Plazo de la SSN ya Existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros SSN Plazo Fijo con errores"),
        QStringLiteral("Generación registros SSN Plazo Fijo Finalizado")};
    return member;
}

const DataSetMember& chequeMember() {
    static const DataSetMember member{
        QStringLiteral("Generación archivo Cheque Pago Diferido"),
        QStringLiteral("YQ_SSN_CHEQUE_PAGO_DIFERIDO"),
        false,
        false,
        QStringLiteral("Generación de Archivo Cheque Pago Diferido de la SSN ya Existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros SSN Cheque Pago Diferido con errores"),
        QStringLiteral("Generación registros SSN Cheque Pago Diferido Finalizado")};
    return member;
}

const DataSetMember& constitucionMember() {
    static const DataSetMember member{
        QStringLiteral("Generación de Archivo Constitución SSN"),
        QStringLiteral("YQ_SSN_CONSTITUCION"),
        true,
        false,
        QStringLiteral("Generación de Archivo Constitución SSN ya existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros SSN Constitución con errores"),
        QStringLiteral("Generación registros SSN Constitución Finalizado")};
    return member;
}

}  // namespace argentina::ssn
