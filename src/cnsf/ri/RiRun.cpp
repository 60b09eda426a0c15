#include "cnsf/ri/RiRun.h"

#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QVariant>
#include <optional>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "cnsf/ri/RiLayout.h"
#include "cnsf/ri/RiWorkRow.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/Rounding.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/lookups/DMAce.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace cnsf {

namespace {

const QString kModulo = QStringLiteral("Archivo RI");
const QString kXs = QStringLiteral("XXXXXXXXXXXXXXXXXXXX");

QString selectionHalf(const QString& gaapTable, const generator::RunCondition& closing, const QString& tag) {
    return QStringLiteral(
               "SELECT z.FOLIO_INTERNO, z.TRANSACCION, z.MONEDA_OPERACION, z.DATE_ACQUIRED AS "
               "FECHA_OPERACION,"
               " z.CUSTODIA_DESTINO, z.CARTERA, z.CONTRAPARTE, z.ITEM_OMD, z.EMISOR, z.INSTRUMENTO, "
               "z.NEMOTECNICO,"
               " z.FECHA_EMISION, z.FECHA_VENCIMIENTO, z.VALOR_NOMINAL, z.TASA_COMPRA, z.TASA_EMISION,"
               " z.MONEDA_INSTRUM, b.TIPO_NOMINALES, b.TIPO_INSTRUM, z.SERIE, a.FECHA_DE_PAGO,"
               " z.DEVENG_DESDE_EL_VCTO_ACT, z.RATE_OF, z.RATE_USED_VALUE, z.ACTUAL_COST_RESIDUAL, "
               "z.MARKET_VALUE,"
               " z.VALOR_EXPOSICION, z.BOOK_VALUE, a.TIPO_DOCUMENTO, z.MOTIVO, b.SERIE AS SERIE_UNICOS"
               " FROM %1 z, YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b"
               " WHERE %2 AND z.Folio_Interno = b.Folio_Interno AND z.Item_OMD = b.Item_Omd"
               " AND z.Transaccion = b.Transaccion AND z.Empresa = b.Empresa AND a.Folio_Interno = "
               "b.Folio_Interno"
               " AND a.Transaccion = b.Transaccion AND a.Empresa = b.Empresa AND a.Empresa = :empresa%3"
               " AND a.folio_preimpreso <> ''")
        .arg(gaapTable, closing.sql, tag);
}

QList<Position> selectPositions(const GaapClosing& closing) {
    return selectGaapPart1(closing, selectionHalf);
}

QHash<QString, QString> valueColumnsByMotive() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT PARAMETRO, VALOR FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = 'COL_VAL_RI'"));
    QHash<QString, QString> columns;
    while (q.next())
        columns.insert(q.asString(0).trimmed(), q.asString(1).trimmed());
    return columns;
}

// Busca_Clasif_EmisorInstrumentoMotivo: the first row in force whose issuer, instrument and motive
// match, an empty one matching any.
std::optional<QString> issuerInstrumentMotiveClass(TDateTime fecha, const QString& emisor,
                                                   const QString& instrumento, const QString& motivo) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT CLASIFICACION FROM YQ_BORVEN_CLASIFICACION WHERE FECHA_DESDE <= :d1"
                       " AND (FECHA_HASTA >= :d2 OR FECHA_HASTA IS NULL)"
                       " AND (EMISOR = :e OR EMISOR = '') AND (INSTRUMENTO = :i OR INSTRUMENTO = '') AND "
                       "(MOTIVO = :m OR MOTIVO = '')"
                       " ORDER BY FECHA_DESDE, EMISOR DESC, INSTRUMENTO DESC, MOTIVO DESC"));
    q.bindDate(QStringLiteral(":d1"), fecha);
    q.bindDate(QStringLiteral(":d2"), fecha);
    q.bind(QStringLiteral(":e"), emisor);
    q.bind(QStringLiteral(":i"), instrumento);
    q.bind(QStringLiteral(":m"), motivo);
    q.exec();
    if (!q.next())
        return std::nullopt;
    return q.asString(0).trimmed();
}

// The title's price of a valuation that quotes one, else its projected price; 0 without either.
double titlePrice(const QString& nemotecnico, const QString& tipoValuacion, const QString& origen,
                  TDateTime fecha) {
    if (tipoValuacion != QLatin1String("PRECTITULO") && tipoValuacion != QLatin1String("PRECTIT+i") &&
        tipoValuacion != QLatin1String("VPT-LIMPIO"))
        return 0;
    TdmComunInversiones& inv = DM_ComunInversiones();
    const double precio = inv.lee_precio_titulo(nemotecnico, fecha, origen, false);
    if (precio != 0)
        return precio;
    double valor = 0;
    QString tipoProy;
    bool hay = false;
    inv.lee_proy_precio(QString(), nemotecnico, QStringLiteral("YQ_FIN_PREC_TITULO"), fecha, origen, valor,
                        tipoProy, hay);
    return hay ? valor : 0;
}

class RiRun {
  public:
    RiRun(const RiInputs& in, const QString& credencial, const QString& agencia)
        : in_(in),
          fecha_(in.closing.cierre),
          credencial_(credencial),
          agencia_(agencia),
          empresa_(DM_Variables_Menu().sEmpresa_Usuario),
          columnas_(valueColumnsByMotive()) {
        identidades_.Carga_Tipo_Emisor_Mem(fecha_);
    }

    // The row of a position, or nothing when it is left out.
    std::optional<RiWorkRow> compute(const Position& p, int consecutivo);

  private:
    // One position's values its phases share: its keys as read, its series, what a phase leaves
    // for a later one, and the routines' last module and text, which a later error may repeat.
    struct Derivation {
        const Position& p;
        QString folio{}, transaccion{}, nemotecnico{}, emisor{}, instrumento{}, serie{}, motivo{}, custodia{};
        QString moneda{};
        double item = 0;
        PositionSeries series{};
        double titulos = 0;
        QString columna{};  // the motive's total quoted value column
        QString modulo{}, texto{};
        RiWorkRow row{};
    };
    // The phases that derive the row, in order (kPhases); each false when the position is left out.
    bool serieYCupones(Derivation& d);
    bool compania(Derivation& d);
    bool cuenta(Derivation& d);
    bool monedaEmisorYSerie(Derivation& d);
    bool custodioLiquidezYContrato(Derivation& d);
    bool titulos(Derivation& d);
    bool monedaBaseEInversion(Derivation& d);
    bool valorCotizacionTotal(Derivation& d);
    bool precioUnitario(Derivation& d);
    bool adquisicionYTasa(Derivation& d);
    bool costos(Derivation& d);
    bool calificacion(Derivation& d);
    bool plazosYDegradacion(Derivation& d);
    bool contraparteEIdentificador(Derivation& d);
    using Phase = bool (RiRun::*)(Derivation&);
    static const Phase kPhases[];

    void error(const Position& p, const QString& texto, const QString& modulo = kModulo) {
        rowError(p.text("FOLIO_INTERNO"), p.text("TRANSACCION"),
                 p.text("NEMOTECNICO") + QStringLiteral(" : ") + texto, modulo, p.number("ITEM_OMD"));
    }
    QString code(const Position& p, const QString& proceso, const QString& objeto, const QString& codigo,
                 const QString& mensaje, const QString& placeholder) {
        QString found;
        if (equivalence(proceso, objeto, codigo, fecha_, found))
            return found;
        error(p, mensaje);
        return placeholder;
    }
    QString datum(const Position& p, const QString& codigo) {
        return Busca_Datos_Universales(empresa_, p.text("FOLIO_INTERNO"), p.number("ITEM_OMD"), codigo,
                                       fecha_)
            .trimmed();
    }
    // A datum that is no number is an error row, never a quiet 0; an empty one gives fallback.
    double datumNumber(const Position& p, const QString& codigo, double fallback = 0) {
        const QString valor = datum(p, codigo);
        if (valor.isEmpty())
            return fallback;
        if (const std::optional<double> number = session::fields::parseNumber(valor))
            return *number;
        error(p, QStringLiteral("El dato adicional %1 no es numérico: '%2'").arg(codigo, valor));
        return 0;
    }

    RiInputs in_;
    TDateTime fecha_;
    QString credencial_;
    QString agencia_;
    QString empresa_;
    QHash<QString, QString> columnas_;
    B1IdentityCaches identidades_;
};

const RiRun::Phase RiRun::kPhases[] = {
    &RiRun::serieYCupones,
    &RiRun::compania,
    &RiRun::cuenta,
    &RiRun::monedaEmisorYSerie,
    &RiRun::custodioLiquidezYContrato,
    &RiRun::titulos,
    &RiRun::monedaBaseEInversion,
    &RiRun::valorCotizacionTotal,
    &RiRun::precioUnitario,
    &RiRun::adquisicionYTasa,
    &RiRun::costos,
    &RiRun::calificacion,
    &RiRun::plazosYDegradacion,
    &RiRun::contraparteEIdentificador,
};

std::optional<RiWorkRow> RiRun::compute(const Position& p, int consecutivo) {
    Derivation d{p};
    d.folio = p.text("FOLIO_INTERNO");
    d.transaccion = p.text("TRANSACCION");
    d.item = p.number("ITEM_OMD");
    d.nemotecnico = p.text("NEMOTECNICO");
    d.emisor = p.text("EMISOR");
    d.instrumento = p.text("INSTRUMENTO");
    d.serie = p.text("SERIE");
    d.motivo = p.text("MOTIVO");
    d.custodia = p.text("CUSTODIA_DESTINO");
    for (const Phase phase : kPhases)
        if (!(this->*phase)(d))
            return std::nullopt;
    d.row.Consecutivo_RI = consecutivo;
    return d.row;
}

// A. B. C. The descriptor, the coupon rule and the coupon table.
bool RiRun::serieYCupones(Derivation& d) {
    if (!loadPositionSeries(d.p, d.p.number("VALOR_NOMINAL"), fecha_, d.series, d.modulo, d.texto)) {
        error(d.p, d.texto, d.modulo);
        return false;
    }
    d.row.REGLA_CUPON = d.series.descriptor.NRO_CUPONES <= 1 ? QStringLiteral("S") : QStringLiteral("N");
    return true;
}

// D. The company.
bool RiRun::compania(Derivation& d) {
    d.row.Tipo_Compania = companyType(credencial_);
    d.row.Clave_Compania = companyKey(credencial_);
    d.row.Fecha_Reporte = fecha_;
    return true;
}

// E. The account: from the accounting of the purchase, else from the equivalences.
bool RiRun::cuenta(Derivation& d) {
    const Position& p = d.p;
    RiWorkRow& row = d.row;
    if (!in_.tipoContabilidad.isEmpty()) {
        QString cuenta, subcuenta;
        if (Busca_Cuenta_Costo_Folio(empresa_, d.transaccion, d.folio, d.item, in_.tipoContabilidad, cuenta,
                                     subcuenta)) {
            row.Cuenta = cuenta;
            row.Sub_Cuenta = subcuenta;
        } else {
            error(p, QStringLiteral("No se encontro contabilización para folio: ") + d.folio);
            row.Cuenta = kXs;
        }
        return true;
    }
    row.Cuenta =
        code(p, QStringLiteral("CUENTA"), QStringLiteral("INSTRUM"), d.instrumento,
             QStringLiteral("Equivalencia CUENTA no existe para instrumento '%1'").arg(d.instrumento), kXs);
    QString subcuenta;
    equivalence(QStringLiteral("SUBCUENTA"), QStringLiteral("MOTIVO"), d.motivo, fecha_, subcuenta);
    if (const std::optional<QString> clase =
            issuerInstrumentMotiveClass(fecha_, d.emisor, d.instrumento, d.motivo))
        subcuenta = *clase;
    if (subcuenta.isEmpty()) {
        error(p, QStringLiteral("Equivalencia SUBCUENTA no existe para MOTIVO '%1'").arg(d.motivo));
        subcuenta = QStringLiteral("XX");
    }
    row.Sub_Cuenta = subcuenta;
    return true;
}

// F. to I. Currency, issuer, type of value and series.
bool RiRun::monedaEmisorYSerie(Derivation& d) {
    d.moneda = d.p.text("MONEDA_INSTRUM");
    d.row.Clave_Moneda =
        code(d.p, QStringLiteral("TIPOMONEDA"), QStringLiteral("MONEDA"), d.moneda,
             QStringLiteral("Equivalencia TIPOMONEDA no existe para moneda '%1'").arg(d.moneda), kXs);
    const SupervisorTitle title = supervisorTitle(d.p, d.series.descriptor, fecha_);
    d.row.Clave_Emisor = title.claveEmisor;
    d.row.Tipo_Valor = title.tipoValor;
    d.row.Serie_Instrumento = title.serie;
    return true;
}

// J. K. L. Custodian, liquidity and contract.
bool RiRun::custodioLiquidezYContrato(Derivation& d) {
    const Position& p = d.p;
    RiWorkRow& row = d.row;
    const QString& custodia = d.custodia;
    row.Tipo_Organismo = code(
        p, QStringLiteral("TIPOORGAN"), QStringLiteral("IDENTIDAD"), custodia,
        QStringLiteral("Equivalencia TIPOORGAN no existe para custodia destino '%1'").arg(custodia), kXs);
    row.Clave_Organismo = code(
        p, QStringLiteral("CLAVEORGAN"), QStringLiteral("IDENTIDAD"), custodia,
        QStringLiteral("Equivalencia CLAVEORGAN no existe para custodia destino '%1'").arg(custodia), kXs);
    row.Liquidez =
        DMAce().Largo_Plazo(fecha_, d.series.vencimiento) ? QStringLiteral("L") : QStringLiteral("C");
    row.Plazo_Intereses = row.Liquidez.str();
    QString found;
    row.Numero_Contrato =
        equivalence(QStringLiteral("CONTRATO"), QStringLiteral("IDENTIDAD"), custodia, fecha_, found)
            ? found
            : p.text("TIPO_DOCUMENTO");
    return true;
}

// M. Titles: those held less those sold by the date, else the nominal.
bool RiRun::titulos(Derivation& d) {
    TdmComunInversiones& inv = DM_ComunInversiones();
    d.titulos = inv.Numero_Titulos(empresa_, d.transaccion, d.folio, d.item);
    if (d.titulos != 0)
        d.titulos -= inv.Determina_Titulos_Vendidos(empresa_, d.transaccion, d.folio, d.item, fecha_);
    if (d.titulos == 0)
        d.titulos = d.p.number("VALOR_NOMINAL");
    d.row.Numero_Titulos = session::fields::numberText(d.titulos);
    return true;
}

// N. O. Base currency, type of investment, interest receivable.
bool RiRun::monedaBaseEInversion(Derivation& d) {
    const Position& p = d.p;
    const QString monedaBase = datum(p, QStringLiteral("MONBAS"));
    d.row.Moneda_Base = monedaBase.isEmpty() ? d.row.Clave_Moneda.str() : monedaBase;
    QString tipoInversion = datum(p, QStringLiteral("TIPO INVER"));
    if (tipoInversion.isEmpty())
        tipoInversion = DM_FuncionesMemory()
                            .default_codgen_Mem(QStringLiteral("TIPO INVER"), QStringLiteral("FI"), QString())
                            .trimmed();
    if (tipoInversion.isEmpty()) {
        error(p, QStringLiteral(
                     "Problemas con el Tipo de Inversion, NO EXISTE en Mantenedor de Datos Universales...!"));
        tipoInversion = kXs;
    }
    d.row.Tipo_Inversion = tipoInversion;
    d.row.Deudores_Interes = p.number("DEVENG_DESDE_EL_VCTO_ACT");
    return true;
}

// P. The total quoted value from the motive's column.
bool RiRun::valorCotizacionTotal(Derivation& d) {
    const Position& p = d.p;
    d.columna = columnas_.value(d.motivo);
    if (d.columna.isEmpty()) {
        error(p, QStringLiteral("No existe definición de columna cotización total para motivo (%1)")
                     .arg(d.motivo));
    } else {
        const QString key = d.columna.toUpper();
        if (!p.columns.contains(key) || p.columns.value(key).isNull())
            error(
                p,
                QStringLiteral("Campo '%1' definido para motivo (%2) no es válido").arg(d.columna, d.motivo));
        else
            d.row.Valor_Cotiz_Total = p.columns.value(key).toDouble();
    }
    d.row.Campo_Valor = d.columna;
    return true;
}

// Q. The unit price of the exposure: the title's price where its valuation quotes one, else the
// exposure over the titles.
bool RiRun::precioUnitario(Derivation& d) {
    const Position& p = d.p;
    double precio = 0;
    if (d.columna.compare(QLatin1String("VALOR_EXPOSICION"), Qt::CaseInsensitive) == 0) {
        TRegistro_Valoriza_In in;
        in.Proceso_Valuacion = in_.procesoExposicion;
        in.Cartera = p.text("CARTERA");
        in.Pais_Titulo = DM_Variables_Menu().sPais_Usuario;
        in.sEmisor = d.emisor;
        in.sInstrumento = d.instrumento;
        in.sSerie = d.serie;
        in.Motivo_Operacion = d.motivo;
        in.Transaccion = d.transaccion;
        in.sUnidadMonetaria = d.moneda;
        in.dFechaCalculo = fecha_;
        QString tipoValuac, formula, monInd, origen, tasaBase, formulaCodigo;
        double basePrecio = 0;
        bool valuacion = false;
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, tipoValuac, formula, basePrecio, monInd, origen,
                                                 tasaBase, formulaCodigo, valuacion);
        if (valuacion) {
            d.row.TIPO_VALUACION = tipoValuac;
            d.row.ORIGEN_PRECIO = origen;
            precio = titlePrice(d.nemotecnico, tipoValuac.trimmed(), origen, fecha_);
        }
    }
    // Without titles there is no price to derive: it stays 0.
    if (precio == 0 && d.titulos != 0)
        precio = DM_Comun().Redondeo(12, p.number("VALOR_EXPOSICION") / d.titulos);
    d.row.Precio_Unitario = precio;
    return true;
}

// R. S. Acquisition date and valuation rate.
bool RiRun::adquisicionYTasa(Derivation& d) {
    const Position& p = d.p;
    const TReg_descriptor& descriptor = d.series.descriptor;
    d.row.Fecha_Adquisicion = p.date("FECHA_DE_PAGO");
    if (d.columna.compare(QLatin1String("BOOK_VALUE"), Qt::CaseInsensitive) == 0 ||
        !descriptor.bSin_Tasa_en_Flujos) {
        d.row.Tasa_Valuacion = datumNumber(p, QStringLiteral("TASACOMPRA"), p.number("TASA_COMPRA"));
        return true;
    }
    const TArray_Mem_Desarr& cupones = d.series.cupones;
    int cupon = 0;
    bool ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(cupones, descriptor, fecha_, false, cupon, d.modulo, d.texto,
                                              ok);
    // The coupon table counts its coupons from 1.
    if (ok && cupon >= 1 && cupon < static_cast<int>(cupones.size()))
        d.row.Tasa_Valuacion = cupones[cupon].Valor_Tasa;
    else
        error(p, d.texto);
    return true;
}

// T. Costs by what they are assigned to.
bool RiRun::costos(Derivation& d) {
    QString afecto = datum(d.p, QStringLiteral("AFECTO A"));
    if (afecto.isEmpty())
        afecto = DM_FuncionesMemory()
                     .default_codgen_Mem(QStringLiteral("AFECTO A"), QStringLiteral("FI"), QString())
                     .trimmed();
    if (afecto.isEmpty())
        error(d.p, QStringLiteral("Problemas con el Codigo Interno (AFECTO A), NO EXISTE en Mantenedor de "
                                  "Datos Universales...! "));
    const double costo = d.p.number("ACTUAL_COST_RESIDUAL");
    if (afecto == QLatin1String("RT"))
        d.row.Costo_Afecto_Reservas = costo;
    else if (afecto == QLatin1String("CMG RMCBO"))
        d.row.Costo_Inversion = costo;
    else if (afecto == QLatin1String("OTROS"))
        d.row.Costo_Afecto_Otros = costo;
    return true;
}

// U. The rating, unless the issuer is of type "1".
bool RiRun::calificacion(Derivation& d) {
    d.row.Calificacion_Instrumento = QStringLiteral("0");
    d.row.Clave_Clasificadora = QStringLiteral("0");
    QString tipoEmisor, descripcion;
    bool hayTipo = false;
    identidades_.Tipo_Emisor_Mem(d.emisor, fecha_, tipoEmisor, descripcion, hayTipo);
    if (hayTipo && tipoEmisor.trimmed() == QLatin1String("1"))
        return true;
    QString origen = agencia_, tipoClasif, clasificacion, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(d.emisor, d.instrumento, d.serie, d.nemotecnico,
                                                             fecha_, origen, tipoClasif, false, clasificacion,
                                                             factor, pagador);
    if (!clasificacion.trimmed().isEmpty()) {
        d.row.Calificacion_Instrumento = clasificacion;
        // The agency that gave the rating.
        d.row.Clave_Clasificadora = origen;
    }
    return true;
}

// V. The issue term, the degradations and a repo's term.
bool RiRun::plazosYDegradacion(Derivation& d) {
    const Position& p = d.p;
    RiWorkRow& row = d.row;
    const TDateTime vencimiento = d.series.vencimiento;
    row.Plazo_Emision = DMAce().Largo_Plazo(p.date("FECHA_OPERACION"), vencimiento) ? QStringLiteral("L")
                                                                                    : QStringLiteral("C");
    row.Porc_Degradacion_RT = datumNumber(p, QStringLiteral("PORCEN RT"));
    row.Porc_Degradacion_CMG = datumNumber(p, QStringLiteral("PORCEN CMG"));
    if (row.Tipo_Inversion != QLatin1String("R"))
        return true;
    int base = 0, baseMensual = 0, vigencia = 0, vigenciaMeses = 0;
    QString tipoInteres, tipoDias, pais;
    bool ok = true;
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(d.series.descriptor.TASA_VALOR_PAR, base, tipoInteres,
                                               baseMensual, tipoDias, vigencia, vigenciaMeses, pais, d.modulo,
                                               d.texto, ok);
    if (!ok) {
        error(p, d.texto);
        return false;
    }
    double dias = 0, anos = 0, fraccion = 0, meses = 0;
    DM_ComunInversiones().calculo_de_dias(p.date("FECHA_OPERACION"), vencimiento, tipoDias, pais, dias, anos,
                                          fraccion, meses);
    row.Plazo_Reporto = dias;
    return true;
}

// V. The matching percentage, the counterparty of the classified instruments, the keys.
bool RiRun::contraparteEIdentificador(Derivation& d) {
    const Position& p = d.p;
    RiWorkRow& row = d.row;
    row.Porcentaje_Calce_Vida = Busca_Porcen_Calce(d.nemotecnico, fecha_);
    row.Tipo_Organismo_Contraparte = QStringLiteral("0");
    row.Organismo_Contraparte = QStringLiteral("0");
    if (DM_ComunInversiones().Determina_Objeto_Clasificado(empresa_, QStringLiteral("INSTRUM"), d.instrumento,
                                                           in_.clasificacion, in_.nodoClasificacion, true)) {
        row.Tipo_Organismo_Contraparte =
            code(p, QStringLiteral("TIPORGCNSF"), QStringLiteral("EMISOR"), d.emisor,
                 QStringLiteral("Equivalencia TIPORGCNSF no existe para EMISOR '%1'").arg(d.emisor),
                 QStringLiteral("XX"));
        row.Organismo_Contraparte =
            code(p, QStringLiteral("ORCON_CNSF"), QStringLiteral("EMISOR"), d.emisor,
                 QStringLiteral("Equivalencia ORCON_CNSF no existe para EMISOR '%1'").arg(d.emisor),
                 QStringLiteral("XXX"));
    }
    row.Identificador_XJV =
        QStringList{empresa_, d.transaccion, d.folio, QString::number(d.item, 'g', 15)}.join(u'-');
    row.Nemotecnico = d.nemotecnico;
    row.Motivo = d.motivo;
    return true;
}

QVariantList lineValues(const RiWorkRow& row) {
    core::RecordValues values;
    row.recordValues(values);
    QVariantList line;
    for (const SeparatedField& field : riLayout().fields)
        line << values.value(QString::fromLatin1(field.name));
    return line;
}

}  // namespace

double Busca_Porcen_Calce(const QString& sNemotecnico, TDateTime dFecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT PORCEN_CALCE, FECHA_DESDE, FECHA_HASTA FROM YQ_MEXICO_NEMOTECNICO_PCALCE "
                       "WHERE NEMOTECNICO = :n"
                       " AND FECHA_DESDE = (SELECT MAX(FECHA_DESDE) FROM YQ_MEXICO_NEMOTECNICO_PCALCE WHERE "
                       "NEMOTECNICO = :n2)"));
    q.bind(QStringLiteral(":n"), sNemotecnico);
    q.bind(QStringLiteral(":n2"), sNemotecnico);
    q.exec();
    if (!q.next())
        return 0;
    const TDateTime hasta = q.asDate(2);
    if (q.asDate(1) > dFecha || (hasta != core::kNullDate && hasta < dFecha))
        return 0;
    return q.asDouble(0);
}

QString Busca_Datos_Universales(const QString& sEmpresa, const QString& sFolio, double fItem,
                                const QString& sCodigo, TDateTime dFecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT VALOR FROM YQ_TRA_OMD_DATADI_UNI WHERE empresa = :e AND Folio_Interno = :f AND item_omd = :i"
        " AND tipo_dato = :t AND Fecha_Desde <= :d1 AND (Fecha_Hasta >= :d2 OR Fecha_Hasta IS NULL)"));
    q.bind(QStringLiteral(":e"), sEmpresa);
    q.bind(QStringLiteral(":f"), sFolio);
    q.bind(QStringLiteral(":i"), fItem);
    q.bind(QStringLiteral(":t"), sCodigo);
    q.bindDate(QStringLiteral(":d1"), dFecha);
    q.bindDate(QStringLiteral(":d2"), dFecha);
    q.exec();
    return q.next() ? q.asString(0) : QString();
}

bool Busca_Cuenta_Costo_Folio(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                              double fItem, const QString& sTipo_Contabilidad, QString& sCuenta,
                              QString& sSubCuenta) {
    const core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const QString nodo = QStringLiteral("c.DESCRIPCION_NODO");
    core::Query q = db.query();
    q.prepare(QStringLiteral(
                  "SELECT a.Folio_Interno, %1 AS Cuenta, %2 AS SubCuenta"
                  " FROM YQ_CON_ASIENTO a, YQ_SYS_EST_CLA c, YQ_CON_H_ECON_DET d"
                  " WHERE a.Cod_Contabilidad = :tipo AND a.Columna IN ('VALOR_COMPRA', 'ACTUAL_COST')"
                  " AND a.Empresa = :e AND a.Transaccion = :t AND a.Folio_Interno = :f AND a.Item_OMD = :i"
                  " AND a.Proceso IN ('D-PART3', 'DA-PART3') AND c.CODIGO_OBJETO = a.Plan_Cuenta AND c.NODO "
                  "= a.Cuenta"
                  " AND d.Hecho_Econ = a.Hecho_Econ AND d.Codigo = a.Cod_Columna AND d.Cuenta = a.Cuenta"
                  " AND d.CUENTA_BANCO <> 'S' AND a.Debe_Haber = 'D'")
                  .arg(db.dialect().substring(nodo, 1, 4), db.dialect().substring(nodo, 5, 2)));
    q.bind(QStringLiteral(":tipo"), sTipo_Contabilidad);
    q.bind(QStringLiteral(":e"), sEmpresa);
    q.bind(QStringLiteral(":t"), sTransaccion);
    q.bind(QStringLiteral(":f"), sFolio);
    q.bind(QStringLiteral(":i"), fItem);
    q.exec();
    if (!q.next()) {
        sCuenta.clear();
        sSubCuenta.clear();
        return false;
    }
    sCuenta = q.asString(1);
    sSubCuenta = q.asString(2);
    return true;
}

FileRunOutcome Generacion_Var_Mexico_RI(const RiInputs& in, core::Progress& progress) {
    const TDateTime fecha = in.closing.cierre;
    const FileRunScope scope;
    QString credencial;
    QList<Position> positions;
    QString agencia;
    try {
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        mem.Carga_Nro_Clasif_Riesgo();
        mem.Carga_Valores_Clasif_Riesgo_Mem(fecha);
        mem.Carga_Emisor_Pagador_Mem(fecha);
        mem.Carga_Nemotecnicos_Mem(fecha);
        mem.Crea_Tablas_Temporales_Tasa_Flotante();
        const TDM_Variables_Menu& menu = DM_Variables_Menu();
        agencia = DM_Ayuda_Tipo_Empresas().Default_TipEmp(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario,
                                                          QStringLiteral("AGENCIACLA"));
        credencial = companyCredential(menu.sEmpresa_Usuario);
        positions = selectPositions(in.closing);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return FileRunOutcome::Failed;
    }

    const QString path = cnsfFileName(in.carpeta, QStringLiteral("RI"), credencial, fecha);
    const FileRunFrame frame{path, QFileInfo(path).fileName(), QStringLiteral("Genera archivos"),
                             QStringLiteral("YQ_MEXICO_VAR_RI")};
    progress.start(QString(), static_cast<int>(positions.size()));
    const auto finish = qScopeGuard([&] { progress.finish(); });
    return replaceFileAndTable(frame, [&](core::Database& db, core::AnsiTextFile& file) {
        core::WorkTableWriter writer(db, RiWorkRow::table());
        RiRun run(in, credencial, agencia);
        int escritos = 0;
        for (int i = 0; i < positions.size(); ++i) {
            if (!positionProgress(progress, positions[i], i + 1))
                return false;
            const std::optional<RiWorkRow> row = run.compute(positions[i], escritos + 1);
            if (!row)
                continue;
            file.writeLine(separatedLine(riLayout(), lineValues(*row)));
            writer.insert(*row);
            ++escritos;
        }
        return true;
    });
}

}  // namespace cnsf
