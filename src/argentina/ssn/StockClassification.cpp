#include "argentina/ssn/StockClassification.h"

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnSupervisorCodes.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/db/SelectionRow.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/SessionRoutines.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/LookupSupport.h"
#include "session/startup/RunId.h"

namespace argentina::ssn {

namespace {

const QString kConversion = QStringLiteral("Conversión Moneda");

QString noEquivalence(const QString& codigo, const QString& proceso) {
    return QStringLiteral("No existe equivalencia para: ") + quoted(codigo) +
           QStringLiteral(" Codigo Proceso: ") + quoted(proceso);
}

QString tooLong(const QString& campo, const QString& value, int width) {
    return campo + QStringLiteral(" : ") + value +
           QStringLiteral(", debe ser de largo máximo %1.").arg(width);
}

bool isInteger(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

// The look-ups' parameters, in the order each names them.
enum GrupoParam { kGrupoEmpresa, kGrupoEmisor };
enum CompraParam { kCompraFolio, kCompraItem, kCompraTransaccion, kCompraEmpresa };

// Trailing blanks not counted, as the database compares the keys.
QString rtrimmed(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return n == text.size() ? text : text.left(n);
}

// Busca_Datos_Universales's answers for the user's company at the closing, all read at once: of
// each item the "FINANCIERO" datum in force with the latest start.
QHash<FinancialKey, QString> financialData(TDateTime cierre) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT Folio_Interno, Item_Omd, Transaccion, Valor FROM YQ_TRA_OMD_DATADI_UNI"
                             " WHERE Empresa = :Empresa AND Tipo_Dato = :Tipo_Dato AND ") +
              session::lookups::validOnDay(QString(), QStringLiteral("fecha")) +
              QStringLiteral(" ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":Empresa"), core::Trim(DM_Variables_Menu().sEmpresa_Usuario));
    q.bind(QStringLiteral(":Tipo_Dato"), QStringLiteral("FINANCIERO"));
    session::lookups::bindValidOnDay(q, QStringLiteral("fecha"), cierre);
    q.exec();
    QHash<FinancialKey, QString> out;
    while (q.next()) {
        // An item that is no number matches no holding's item, as the look-up by item found nothing.
        bool numero = false;
        const double item = q.value(1).toDouble(&numero);
        if (!numero)
            continue;
        FinancialKey key{rtrimmed(q.asString(0)), item, rtrimmed(q.asString(2))};
        if (!out.contains(key))
            out.insert(std::move(key), q.asString(3));
    }
    return out;
}

}  // namespace

StockClassifier::StockClassifier(const SsnInputs& inputs, const StockSwitches& switches, generator::RunErrorList& errors)
    : inputs_(inputs),
      switches_(switches),
      errors_(errors),
      grupo_(dmBaseDatos().Conexion_BaseDatos,
             QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_DEF_HOLDING h JOIN YQ_SYS_DEF_HOLDING e ON "
                            "e.Codigo_Holding = h.Codigo_Holding"
                            " WHERE h.Codigo_Empresa = :empresa AND e.Codigo_Empresa = :emisor"),
             {QStringLiteral(":empresa"), QStringLiteral(":emisor")}),
      compra_(dmBaseDatos().Conexion_BaseDatos,
              QStringLiteral("SELECT Valor_Nominal, Valor_Invertido_UM, Valor_Invertido_MC FROM YQ_TRA_OMD_DET_RF "
                             "WHERE Folio_Interno = :folio"
                             " AND Item_Omd = :item AND Transaccion = :transaccion AND Empresa = :empresa"),
              {QStringLiteral(":folio"), QStringLiteral(":item"), QStringLiteral(":transaccion"),
               QStringLiteral(":empresa")}),
      financieros_(financialData(inputs.closing.cierre)) {
    origenPrecio_ =
        DM_Codigos_generales().default_codgen(QStringLiteral("ORIGEN"), QStringLiteral("FI"), QString());
}

bool StockClassifier::inEconomicGroup(const QString& empresa, const QString& emisor) {
    const std::pair<QString, QString> key{empresa, emisor};
    if (const auto known = enGrupo_.constFind(key); known != enGrupo_.cend())
        return *known;
    grupo_.bind(kGrupoEmpresa, empresa);
    grupo_.bind(kGrupoEmisor, emisor);
    const bool enGrupo = grupo_.first() && grupo_.asDouble(0) > 0;
    grupo_.finish();
    enGrupo_.insert(key, enGrupo);
    return enGrupo;
}

// The item's "FINANCIERO" universal datum in force at the closing, as Busca_Datos_Universales reads it.
QString StockClassifier::financialDatum(const StockWorkRow& w) {
    return financieros_.value({core::Trim(w.FOLIO_INTERNO.str()), w.ITEM_OMD, core::Trim(w.TRANSACCION.str())});
}

QString StockClassifier::equivalence(Equivalent which, const QString& codigo, bool& found) {
    static const std::pair<QString, QString> kAsked[kEquivalents] = {
        {QStringLiteral("SSN_TIPESP"), QStringLiteral("INSTRUM")},
        {QStringLiteral("SSN_CODSSN"), QStringLiteral("NEMOTECNIC")},
        {QStringLiteral("SSN_AFECTA"), QStringLiteral("CARTERA")},
        {QStringLiteral("SSNVALUAC"), QStringLiteral("INSTRUM")},
        {QStringLiteral("SSNCOTIZ"), QStringLiteral("NEMOTECNIC")},
        {QStringLiteral("SSNCOTIZ"), QStringLiteral("METVALUAC")},
        {QStringLiteral("SSNMOTDISP"), QStringLiteral("NEMOTECNIC")},
        {QStringLiteral("SSNMOTDISP"), QStringLiteral("MOTIVO")},
        {QStringLiteral("SSN_CUSTOD"), QStringLiteral("IDENTIDAD")},
        {QStringLiteral("FINANCIERO"), QStringLiteral("NEMOTECNIC")},
        {QStringLiteral("FINANCIERO"), QStringLiteral("INSTRUM")}};
    QHash<QString, Equivalence>& answers = equivalences_[which];
    auto known = answers.constFind(codigo);
    if (known == answers.cend()) {
        Equivalence e;
        e.code = ssnEquivalence(kAsked[which].first, kAsked[which].second, codigo, inputs_.closing.cierre,
                                e.found);
        known = answers.insert(codigo, std::move(e));
    }
    found = known->found;
    return known->code;
}

// 1 in 'from' as 'to' at the closing ("BC"); 0, with the error listed, when no value exists.
double StockClassifier::factor(const QString& from, const QString& to) {
    double result = 0;
    QString modulo, mensaje;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, QStringLiteral("BC"), inputs_.closing.cierre, 1.0,
                                                 result, modulo, mensaje, ok);
    if (ok)
        return result;
    errors_.Inserta_Errores(kConversion, QStringLiteral("No existe tipo cambio de: ") + quoted(from) +
                                             QStringLiteral(" a ") + quoted(to) + QStringLiteral(" Fecha: ") +
                                             core::DateToStr(inputs_.closing.cierre));
    return 0;
}

const StockClassifier::Phase StockClassifier::kPhases[] = {
    &StockClassifier::codigoSsn,       &StockClassifier::cantidades,
    &StockClassifier::afectacion,      &StockClassifier::tipoValuacion,
    &StockClassifier::cotizacion,      &StockClassifier::libreDisponibilidad,
    &StockClassifier::grupoEconomico,  &StockClassifier::paseValorTecnico,
    &StockClassifier::custodia,        &StockClassifier::financiero,
    &StockClassifier::valorFinanciero,
};

bool StockClassifier::classify(const StockWorkRow& w, StockRow& r) {
    r = StockRow();
    Classification c{w, r};
    c.settled = w.TIPO_LIQ == u"L";
    c.fixedIncome = w.TIPO_INSTRUMENTO == u"RF";
    claves(c);
    if (!especie(c))
        return false;
    for (const Phase phase : kPhases)
        (this->*phase)(c);
    return true;
}

// The row's first values: its keys as the work set has them, and the conversion factors.
void StockClassifier::claves(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    const bool nothingToConvert =
        w.MONEDA_CONVERSION.isEmpty() && w.MARKET_VALUE == 0 && w.VALOR_FINANCIERO == 0;
    c.factor = nothingToConvert ? 0 : factor(w.MONEDA_CONVERSION, inputs_.monedaInforme);
    c.valorFinanciero = w.VALOR_FINANCIERO;
    if (switches_.mixedOrFinancial() && w.TIPO_CONVERSION == u"Moneda_Conversion" &&
        w.MONEDA_INSTRUM.str() != w.MONEDA_CONVERSION.str())
        c.valorFinanciero *= factor(w.MONEDA_INSTRUM, w.MONEDA_CONVERSION);

    r.EMPRESA = w.EMPRESA.str();
    r.CARTERA = w.CARTERA.str();
    r.FECHA_DE_CIERRE = inputs_.closing.cierre;
    r.FECHA_CIERRE_ANTERIOR = inputs_.closing.anterior;
    r.FECHA_INICIO_ANTERIOR = inputs_.closing.inicioAnterior;
    r.TIPO_CONVERSION = w.TIPO_CONVERSION.str();
    r.MONEDA_CONVERSION = w.MONEDA_CONVERSION.str();
    r.MONEDA_CONVERSION_INFORME = inputs_.monedaInforme;
    r.TRANSACCION = w.TRANSACCION.str();
    r.FOLIO_INTERNO = w.FOLIO_INTERNO.str();
    r.ITEM_OMD = w.ITEM_OMD;
    r.EMISOR = w.EMISOR.str();
    r.INSTRUMENTO = w.INSTRUMENTO.str();
    r.SERIE = w.SERIE.str();
    r.NEMOTECNICO = w.NEMOTECNICO.str();
    r.Valor_Nominal = w.VALOR_NOMINAL;
    r.Market_Value = w.MARKET_VALUE;
    r.Date_Acquired = c.fixedIncome ? w.DATE_ACQUIRED : inputs_.closing.cierre;
    r.MOTIVO = w.MOTIVO.str();
    r.TIPO_INSTRUMENTO = w.TIPO_INSTRUMENTO.str();
    r.CUSTODIA = w.CUSTODIA_DESTINO.str();
    r.TIPO_DE_OPERACION = QStringLiteral("I");
}

// Species type: a species the supervisor does not take leaves the row out.
bool StockClassifier::especie(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& t = c.especie;
    bool found = false;
    t = equivalence(kTipoEspecie, w.INSTRUMENTO, found);
    if (!found)
        errors_.Inserta_Errores(QStringLiteral("Equivalencia INSTRUM Tipo Especie SSN"),
                                noEquivalence(w.INSTRUMENTO, QStringLiteral("SSN_TIPESP")));
    if (t == u"PF" || t == u"PAG" || t == u"NO_SSN")
        return false;
    if (t.size() > 2) {
        errors_.Inserta_Errores(
            QStringLiteral("Equivalencia INSTRUM Tipo Especie SSN "),
            QStringLiteral("Tipo especie para instrumento: ") + quoted(w.INSTRUMENTO) +
                QStringLiteral(" = ") + quoted(t) +
                QStringLiteral(" Codigo Proceso: \"SSN_TIPESP\" No puede tener mas de 3 digitos"));
        t.clear();
    }
    r.TIPO_DE_ESPECIE = t;
    return true;
}

// SSN code.
void StockClassifier::codigoSsn(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    bool found = false;
    QString codigo = equivalence(kCodigoSsn, w.NEMOTECNICO, found);
    if (!found) {
        errors_.Inserta_Errores(QStringLiteral("Equivalencia NEMOTECNIC Codigo SSN"),
                                noEquivalence(w.NEMOTECNICO, QStringLiteral("SSN_CODSSN")));
    } else if (codigo.size() > 20) {
        errors_.Inserta_Errores(QStringLiteral("Campo CODIGO SSN Inválido."),
                                tooLong(QStringLiteral("CODIGO SSN"), codigo, 20));
        codigo.clear();
    }
    r.CODIGO_SSN = codigo;
}

// Quantities: a sale not yet settled is still held, a purchase not yet settled is not yet received.
void StockClassifier::cantidades(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& t = c.especie;
    TDataModule_Comun& comun = DM_Comun();
    c.venta = comun.transaccion_implica(w.TRANSACCION, QStringLiteral("VENTA"));
    if (c.settled) {
        const double q = comun.Redondeo(t == u"FC" ? 6 : 0, w.VALOR_NOMINAL);
        r.CANTIDAD_TOTAL = q;
        r.CANTIDAD_REAL = q;
    } else if (c.venta) {
        r.CANTIDAD_REAL = comun.Redondeo(0, w.VALOR_NOMINAL);
    } else {
        r.CANTIDAD_TOTAL = comun.Redondeo(0, w.VALOR_NOMINAL);
    }
}

// Purpose code of the portfolio.
void StockClassifier::afectacion(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    bool found = false;
    TDataModule_Comun& comun = DM_Comun();
    QString a = equivalence(kAfectacion, w.CARTERA, found);
    const QString modulo = QStringLiteral("Equivalencia código de afectación ");
    if (!found) {
        errors_.Inserta_Errores(QStringLiteral("Equivalencia CARTERA Codigo Afectación SSN"),
                                noEquivalence(w.CARTERA, QStringLiteral("SSN_AFECTA")));
        a = QStringLiteral("000");
    } else if (!comun.Str_Is_Num(a)) {
        errors_.Inserta_Errores(modulo,
                                QStringLiteral("Codigo de afectación para cartera: ") + quoted(w.CARTERA) +
                                    QStringLiteral(" Codigo Proceso: \"SSN_AFECTA\" DEBE SER NUMERICO"));
        a.clear();
    } else if (a.size() > 3) {
        errors_.Inserta_Errores(
            modulo, QStringLiteral("Codigo de afectación para cartera: ") + quoted(w.CARTERA) +
                        QStringLiteral(" Codigo Proceso: \"SSN_AFECTA\" No puede tener mas de 3 digitos"));
        a = QStringLiteral("000");
    }
    r.CODIGO_AFECTACION = a;
}

// Valuation type: fixed income by its valuation method, the rest by instrument; an instrument's
// own equivalence has the last word.
void StockClassifier::tipoValuacion(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& v = c.tipoValuacion;
    QString& m = c.metodo;
    bool found = false;
    const TDateTime cierre = inputs_.closing.cierre;
    ValuationKey key{w.CARTERA.str(), w.SERIE.str(), w.EMISOR.str(), w.INSTRUMENTO.str(), w.MOTIVO.str(),
                     c.fixedIncome};
    auto known = valuations_.constFind(key);
    if (known == valuations_.cend()) {
        Valuation answer;
        answer.tipo = valuationType({inputs_.procesoValuacion, key.cartera, key.serie, key.emisor,
                                     key.instrumento, key.motivo, cierre, key.fixedIncome},
                                    inputs_.closing.cierre, answer.interno);
        known = valuations_.insert(std::move(key), std::move(answer));
    }
    v = known->tipo;
    m = known->interno;
    if (v.size() > 1) {
        errors_.Inserta_Errores(QStringLiteral("Campo TIPO_VALUACION Inválido."),
                                tooLong(QStringLiteral("TIPO_VALUACION"), v, 1));
        v.clear();
    }
    const QString e = equivalence(kValuacionInstrumento, w.INSTRUMENTO, found);
    if (found) {
        v = e;
        if (e.size() > 1)
            errors_.Inserta_Errores(QStringLiteral("Campo TIP_VALUAC_EQUIV Inválido."),
                                    tooLong(QStringLiteral("TIP_VALUAC_EQUIV"), e, 1));
    }
    r.TIPO_VALUACION_XJV = m;
    r.TIPO_VALUACION = v;
}

// Quoted: never at technical value.
void StockClassifier::cotizacion(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& v = c.tipoValuacion;
    QString& m = c.metodo;
    QString& q = c.cotizacion;
    bool found = false;
    q = QStringLiteral("0");
    if (v != u"T") {
        q = equivalence(kCotizacionNemotecnico, w.NEMOTECNICO, found);
        if (!found)
            q = equivalence(kCotizacionMetodo, m, found);
        if (!found)
            q = QStringLiteral("1");
    }
    // The error's text is made only for a row that has the error.
    const auto refuse = [&](const char* why) {
        errors_.Inserta_Errores(QStringLiteral("Equivalencia \"METVALUAC\" Con Cotizacion"),
                                QStringLiteral("Codigo Con Cotizacion para tipo valuacion : ") + quoted(m) +
                                    QStringLiteral(" Codigo Proceso: \"SSNCOTIZ\", ") + QString::fromUtf8(why));
        q = QStringLiteral("1");
    };
    if (!isInteger(q)) {
        refuse("Debe ser numerico");
    } else if (const int n = q.trimmed().toInt(); n < 0 || n > 1) {
        refuse("debe ser 0 o 1");
    }
    r.CON_COTIZACION = q.trimmed().toInt();
}

// Free availability.
void StockClassifier::libreDisponibilidad(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    bool found = false;
    QString d = equivalence(kDisponibilidadNemotecnico, w.NEMOTECNICO, found);
    if (!found)
        d = equivalence(kDisponibilidadMotivo, w.MOTIVO, found);
    if (!found) {
        const QString text =
            noEquivalence(w.MOTIVO, QStringLiteral("SSNMOTDISP")) +
            (w.TIPO_INSTRUMENTO == u"RV" ? QStringLiteral(" para nemotecnico ") + w.NEMOTECNICO.str()
                                         : QStringLiteral(" para folio ") + w.FOLIO_INTERNO.str() +
                                               QLatin1Char('-') + QString::number(w.ITEM_OMD, 'g', 15));
        errors_.Inserta_Errores(QStringLiteral("Equivalencia \"MOTIVO\" Libre Disponibilidad SSN"), text);
        d.clear();
    } else if (d.size() > 1) {
        errors_.Inserta_Errores(QStringLiteral("Campo LIBRE_DISPONIBILIDAD Inválido."),
                                tooLong(QStringLiteral("LIBRE_DISPONIBILIDAD"), d, 1));
        d.clear();
    }
    r.LIBRE_DISPONIBILIDAD = d == u"0" ? 0 : 1;
}

// Issuer in the company's holding.
void StockClassifier::grupoEconomico(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    TDataModule_Comun& comun = DM_Comun();
    r.PERTENECE_GRUPO_ECON = inEconomicGroup(w.EMPRESA.str(), w.EMISOR.str()) ? 1 : 0;

    r.ES_ART_RET_AFJP = 0;
    r.PREVISION_DESVALORIZACION = 0;
    r.VALOR_CONTABLE = comun.Redondeo(0, w.MARKET_VALUE * c.factor);
}

// A government bond at technical value keeps the price it was bought at.
void StockClassifier::paseValorTecnico(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& t = c.especie;
    QString& v = c.tipoValuacion;
    TDataModule_Comun& comun = DM_Comun();
    double precio = 0;
    if (t == u"TP" && v == u"T") {
        r.FECHA_PASE_VT = w.DATE_ACQUIRED;
        compra_.bind(kCompraFolio, w.FOLIO_INTERNO.str());
        compra_.bind(kCompraItem, w.ITEM_OMD);
        compra_.bind(kCompraTransaccion, w.TRANSACCION.str());
        compra_.bind(kCompraEmpresa, w.EMPRESA.str());
        if (compra_.first() && !compra_.isNull(0)) {
            r.VALOR_NOMINAL_CPA = compra_.asDouble(0);
            r.VALOR_INVERTIDO_CPA_UM = compra_.asDouble(1);
            r.VALOR_INVERTIDO_CPA_MC = compra_.asDouble(2);
            if (r.VALOR_NOMINAL_CPA != 0)
                precio = r.VALOR_INVERTIDO_CPA_UM / r.VALOR_NOMINAL_CPA * 100;
        }
        compra_.finish();
    }
    r.PRECIO_PASE_VT = precio != 0 ? generalNumber(comun.Redondeo(2, precio)) : QString();
}

// Custody.
void StockClassifier::custodia(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    bool found = false;
    const QString modulo = QStringLiteral("Equivalencia \"IDENTIDAD\" Custodia SSN");
    if (!c.settled) {
        r.EN_CUSTODIA = c.venta ? 1 : 0;
    } else if (w.CUSTODIA_DESTINO.isEmpty()) {
        r.EN_CUSTODIA = 1;
    } else {
        QString k = equivalence(kCustodia, w.CUSTODIA_DESTINO, found);
        if (!found) {
            errors_.Inserta_Errores(modulo, noEquivalence(w.CUSTODIA_DESTINO, QStringLiteral("SSN_CUSTOD")));
            k = QStringLiteral("0");
        }
        if (!isInteger(k)) {
            errors_.Inserta_Errores(modulo,
                                    QStringLiteral("Custodia SSN para: ") + quoted(w.CUSTODIA_DESTINO) +
                                        QStringLiteral(" = ") + quoted(k) +
                                        QStringLiteral(" Codigo Proceso: \"SSN_CUSTOD\" DEBE SER NUMERICO"));
            r.EN_CUSTODIA = 0;
        } else if (k.size() > 1) {
            errors_.Inserta_Errores(
                modulo,
                QStringLiteral("Custodia SSN: ") + quoted(w.CUSTODIA_DESTINO) + QStringLiteral(" = \"") + k +
                    QStringLiteral(" \" Codigo Proceso: \"SSN_CUSTOD\" No puede tener mas de 1 caracter"));
            r.EN_CUSTODIA = 0;
        } else {
            r.EN_CUSTODIA = k.toInt();
        }
    }
}

// Financial flag: the item's own datum, else by ticker, else by instrument, else as quoted.
void StockClassifier::financiero(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& q = c.cotizacion;
    bool found = false;
    TDataModule_Comun& comun = DM_Comun();
    if (c.settled) {
        QString fin = financialDatum(w);
        if (fin.isEmpty() || fin == u" ") {
            fin = equivalence(kFinancieroNemotecnico, w.NEMOTECNICO, found);
            if (!found)
                fin = equivalence(kFinancieroInstrumento, w.INSTRUMENTO, found);
            if (!found)
                fin = q;
        }
        if (!comun.Str_Is_Num(fin) || fin.size() > 1) {
            errors_.Inserta_Errores(
                QStringLiteral("Campo FINANCIERO Inválido."),
                QStringLiteral("Financiero : ") + fin + QStringLiteral(", debe ser numérico de largo 1."));
            r.FINANCIERO = 0;
        } else {
            r.FINANCIERO = fin.toInt();
        }
    }
}

// Financial value.
void StockClassifier::valorFinanciero(Classification& c) {
    const StockWorkRow& w = c.w;
    StockRow& r = c.r;
    QString& t = c.especie;
    QString& v = c.tipoValuacion;
    TDataModule_Comun& comun = DM_Comun();
    if (switches_.valFin) {
        c.valorFinanciero = comun.Redondeo(0, c.valorFinanciero * c.factor);
        if (c.fixedIncome && r.VALOR_CONTABLE != c.valorFinanciero)
            r.TIPO_VALUACION = QStringLiteral("T");
    } else if (t == u"TP" && v == u"T" && r.FINANCIERO == 1) {
        QString tipo;
        if (!DM_ComunInversiones().lee_precio_mercado(w.NEMOTECNICO, inputs_.closing.cierre, false,
                                                      origenPrecio_, c.valorFinanciero, tipo)) {
            errors_.Inserta_Errores(QStringLiteral("Precio de Mercado"),
                                    QStringLiteral("No se encontro Precio de Mercado al ") +
                                        core::DateToStr(inputs_.closing.cierre) +
                                        QStringLiteral(", Nemotecnico : ") + w.NEMOTECNICO.str());
            c.valorFinanciero = 0;
        }
    }
    r.VALOR_COTIZACION_TP = c.valorFinanciero > 0 ? generalNumber(c.valorFinanciero) : QString();
}

void computeStock(const RunContext& ctx) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    WorkSetKey key;
    key.closing = ctx.inputs.closing;
    // The work set's statements take the currency the window shows for the closing.
    key.closing.monedaConversion = ctx.inputs.monedaConversionText;
    key.carteras = ctx.carteras;
    key.pid = QString::number(session::RunId());
    key.creacion = DM_Comun().fecha_hora_Servidor();
    const StockSwitches switches = stockSwitches();

    ctx.progress.start(QStringLiteral("Generación registros SSN Stock"), 0);
    StockClassifier classifier(ctx.inputs, switches, ctx.errors);
    DM_FuncionesMemory().Carga_Metodos_Valuacion_Mem();
    deleteWorkRows(key);
    int total = insertWorkSet(key, switches);

    const QString where = QStringLiteral(" FROM YQ_SSN_TEMP_POSICION WHERE PID = :pid");
    if (total < 0) {
        total = 0;
        core::Query count = db.query();
        count.prepare(QStringLiteral("SELECT COUNT(*)") + where);
        count.bind(QStringLiteral(":pid"), key.pid);
        count.exec();
        if (count.next())
            total = count.asInt(0);
    }
    ctx.progress.start(QStringLiteral("Generación registros SSN Stock"), total);
    // The classification never reads the row's run id nor its creation time: neither is converted
    // row by row.
    core::WorkTableReader reader(db,
                                 QStringLiteral("SELECT ") +
                                     core::selectColumns(StockWorkRow::table(), QString(),
                                                         {{QStringLiteral("PID"), QStringLiteral("NULL")},
                                                          {QStringLiteral("FECHA_CREACION"), QStringLiteral("NULL")}}) +
                                     where,
                                 {{QStringLiteral(":pid"), key.pid}});
    core::WorkTableWriter writer(db, StockRow::table());
    StockWorkRow work;
    StockRow row;
    int done = 0;
    while (reader.next()) {
        if (ctx.progress.cancelled())
            return;
        reader.read(work);
        if (classifier.classify(work, row))
            writer.insert(row);
        ctx.progress.setRecord(++done);
    }
    deleteWorkRows(key);
}

const DataSetMember& stockMember() {
    static const DataSetMember member{
        QStringLiteral("Generación de Archivo de Stock SSN"),
        QStringLiteral("YQ_SSN_POSICION"),
        true,
        false,
        QStringLiteral("Generación de Archivo stock SSN ya existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros SSN Stock con errores"),
        QStringLiteral("Generación registros SSN Stock Finalizado")};
    return member;
}

}  // namespace argentina::ssn
