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

QString selectionHalf(const QString& gaapTable, const argentina::ssn::RunCondition& closing) {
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
        .arg(gaapTable, closing.sql,
             gaapTable.endsWith(QLatin1String("DAPART1")) ? QStringLiteral("2") : QString());
}

QList<Position> selectPositions(const GaapClosing& closing) {
    const auto first = argentina::ssn::closingCondition(closing, QStringLiteral("z."), QStringLiteral("1"));
    const auto second = argentina::ssn::closingCondition(closing, QStringLiteral("z."), QStringLiteral("2"));
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(selectionHalf(QStringLiteral("YQ_GAAP_DPART1"), first) + QStringLiteral(" UNION ") +
              selectionHalf(QStringLiteral("YQ_GAAP_DAPART1"), second) + QStringLiteral(" ORDER BY 1"));
    q.bindAll(first.params);
    q.bindAll(second.params);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":empresa2"), DM_Variables_Menu().sEmpresa_Usuario);
    q.exec();
    return readPositions(q);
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

std::optional<RiWorkRow> RiRun::compute(const Position& p, int consecutivo) {
    const QString folio = p.text("FOLIO_INTERNO");
    const QString transaccion = p.text("TRANSACCION");
    const double item = p.number("ITEM_OMD");
    const QString nemotecnico = p.text("NEMOTECNICO");
    const QString emisor = p.text("EMISOR");
    const QString instrumento = p.text("INSTRUMENTO");
    const QString serie = p.text("SERIE");
    const QString tipoInstrum = p.text("TIPO_INSTRUM");
    const QString motivo = p.text("MOTIVO");
    const QString custodia = p.text("CUSTODIA_DESTINO");

    // A. B. C. The descriptor, the coupon rule and the coupon table.
    PositionSeries series;
    QString modulo, texto;
    if (!loadPositionSeries(p, p.number("VALOR_NOMINAL"), fecha_, series, modulo, texto)) {
        error(p, texto, modulo);
        return std::nullopt;
    }
    const TReg_descriptor& descriptor = series.descriptor;
    const TArray_Mem_Desarr& cupones = series.cupones;
    const TDateTime vencimiento = series.vencimiento;
    bool ok = true;
    RiWorkRow row;
    row.REGLA_CUPON = descriptor.NRO_CUPONES <= 1 ? QStringLiteral("S") : QStringLiteral("N");

    // D. The company.
    row.Tipo_Compania = companyType(credencial_);
    row.Clave_Compania = companyKey(credencial_);
    row.Fecha_Reporte = fecha_;

    // E. The account.
    if (!in_.tipoContabilidad.isEmpty()) {
        QString cuenta, subcuenta;
        if (Busca_Cuenta_Costo_Folio(empresa_, transaccion, folio, item, in_.tipoContabilidad, cuenta,
                                     subcuenta)) {
            row.Cuenta = cuenta;
            row.Sub_Cuenta = subcuenta;
        } else {
            error(p, QStringLiteral("No se encontro contabilización para folio: ") + folio);
            row.Cuenta = kXs;
        }
    } else {
        row.Cuenta =
            code(p, QStringLiteral("CUENTA"), QStringLiteral("INSTRUM"), instrumento,
                 QStringLiteral("Equivalencia CUENTA no existe para instrumento '%1'").arg(instrumento), kXs);
        QString subcuenta;
        equivalence(QStringLiteral("SUBCUENTA"), QStringLiteral("MOTIVO"), motivo, fecha_, subcuenta);
        if (const std::optional<QString> clase =
                issuerInstrumentMotiveClass(fecha_, emisor, instrumento, motivo))
            subcuenta = *clase;
        if (subcuenta.isEmpty()) {
            error(p, QStringLiteral("Equivalencia SUBCUENTA no existe para MOTIVO '%1'").arg(motivo));
            subcuenta = QStringLiteral("XX");
        }
        row.Sub_Cuenta = subcuenta;
    }

    // F. to I. Currency, issuer, type of value and series.
    const QString moneda = p.text("MONEDA_INSTRUM");
    row.Clave_Moneda =
        code(p, QStringLiteral("TIPOMONEDA"), QStringLiteral("MONEDA"), moneda,
             QStringLiteral("Equivalencia TIPOMONEDA no existe para moneda '%1'").arg(moneda), kXs);
    const SupervisorTitle title = supervisorTitle(p, descriptor, fecha_);
    row.Clave_Emisor = title.claveEmisor;
    row.Tipo_Valor = title.tipoValor;
    row.Serie_Instrumento = title.serie;

    // J. K. L. Custodian, liquidity and contract.
    row.Tipo_Organismo = code(
        p, QStringLiteral("TIPOORGAN"), QStringLiteral("IDENTIDAD"), custodia,
        QStringLiteral("Equivalencia TIPOORGAN no existe para custodia destino '%1'").arg(custodia), kXs);
    row.Clave_Organismo = code(
        p, QStringLiteral("CLAVEORGAN"), QStringLiteral("IDENTIDAD"), custodia,
        QStringLiteral("Equivalencia CLAVEORGAN no existe para custodia destino '%1'").arg(custodia), kXs);
    row.Liquidez = DMAce().Largo_Plazo(fecha_, vencimiento) ? QStringLiteral("L") : QStringLiteral("C");
    row.Plazo_Intereses = row.Liquidez.str();
    QString found;
    row.Numero_Contrato =
        equivalence(QStringLiteral("CONTRATO"), QStringLiteral("IDENTIDAD"), custodia, fecha_, found)
            ? found
            : p.text("TIPO_DOCUMENTO");

    // M. Titles: those held less those sold by the date, else the nominal.
    TdmComunInversiones& inv = DM_ComunInversiones();
    double titulos = inv.Numero_Titulos(empresa_, transaccion, folio, item);
    if (titulos != 0)
        titulos -= inv.Determina_Titulos_Vendidos(empresa_, transaccion, folio, item, fecha_);
    if (titulos == 0)
        titulos = p.number("VALOR_NOMINAL");
    row.Numero_Titulos = session::fields::numberText(titulos);

    // N. O. Base currency, type of investment, interest receivable.
    const QString monedaBase = datum(p, QStringLiteral("MONBAS"));
    row.Moneda_Base = monedaBase.isEmpty() ? row.Clave_Moneda.str() : monedaBase;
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
    row.Tipo_Inversion = tipoInversion;
    row.Deudores_Interes = p.number("DEVENG_DESDE_EL_VCTO_ACT");

    // P. The total quoted value from the motive's column.
    const QString columna = columnas_.value(motivo);
    if (columna.isEmpty()) {
        error(
            p,
            QStringLiteral("No existe definición de columna cotización total para motivo (%1)").arg(motivo));
    } else {
        const QString key = columna.toUpper();
        if (!p.columns.contains(key) || p.columns.value(key).isNull())
            error(p,
                  QStringLiteral("Campo '%1' definido para motivo (%2) no es válido").arg(columna, motivo));
        else
            row.Valor_Cotiz_Total = p.columns.value(key).toDouble();
    }
    row.Campo_Valor = columna;

    // Q. The unit price of the exposure.
    double precio = 0;
    if (columna.compare(QLatin1String("VALOR_EXPOSICION"), Qt::CaseInsensitive) == 0) {
        TRegistro_Valoriza_In in;
        in.Proceso_Valuacion = in_.procesoExposicion;
        in.Cartera = p.text("CARTERA");
        in.Pais_Titulo = DM_Variables_Menu().sPais_Usuario;
        in.sEmisor = emisor;
        in.sInstrumento = instrumento;
        in.sSerie = serie;
        in.Motivo_Operacion = motivo;
        in.Transaccion = transaccion;
        in.sUnidadMonetaria = moneda;
        in.dFechaCalculo = fecha_;
        QString tipoValuac, formula, monInd, origen, tasaBase, formulaCodigo;
        double basePrecio = 0;
        bool valuacion = false;
        DM_FuncionesMemory().Busca_Valuacion_Mem(in, tipoValuac, formula, basePrecio, monInd, origen,
                                                 tasaBase, formulaCodigo, valuacion);
        if (valuacion) {
            row.TIPO_VALUACION = tipoValuac;
            row.ORIGEN_PRECIO = origen;
            const QString tipo = tipoValuac.trimmed();
            if (tipo == QLatin1String("PRECTITULO") || tipo == QLatin1String("PRECTIT+i") ||
                tipo == QLatin1String("VPT-LIMPIO")) {
                precio = inv.lee_precio_titulo(nemotecnico, fecha_, origen, false);
                if (precio == 0) {
                    double valor = 0;
                    QString tipoProy;
                    bool hay = false;
                    inv.lee_proy_precio(QString(), nemotecnico, QStringLiteral("YQ_FIN_PREC_TITULO"), fecha_,
                                        origen, valor, tipoProy, hay);
                    if (hay)
                        precio = valor;
                }
            }
        }
    }
    // Without titles there is no price to derive: it stays 0.
    if (precio == 0 && titulos != 0)
        precio = DM_Comun().Redondeo(12, p.number("VALOR_EXPOSICION") / titulos);
    row.Precio_Unitario = precio;

    // R. S. Acquisition date and valuation rate.
    row.Fecha_Adquisicion = p.date("FECHA_DE_PAGO");
    if (columna.compare(QLatin1String("BOOK_VALUE"), Qt::CaseInsensitive) == 0 ||
        !descriptor.bSin_Tasa_en_Flujos) {
        row.Tasa_Valuacion = datumNumber(p, QStringLiteral("TASACOMPRA"), p.number("TASA_COMPRA"));
    } else {
        int cupon = 0;
        ok = true;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(cupones, descriptor, fecha_, false, cupon, modulo, texto,
                                                  ok);
        // The coupon table counts its coupons from 1.
        if (ok && cupon >= 1 && cupon < static_cast<int>(cupones.size()))
            row.Tasa_Valuacion = cupones[cupon].Valor_Tasa;
        else
            error(p, texto);
    }

    // T. Costs by what they are assigned to.
    QString afecto = datum(p, QStringLiteral("AFECTO A"));
    if (afecto.isEmpty())
        afecto = DM_FuncionesMemory()
                     .default_codgen_Mem(QStringLiteral("AFECTO A"), QStringLiteral("FI"), QString())
                     .trimmed();
    if (afecto.isEmpty())
        error(p, QStringLiteral("Problemas con el Codigo Interno (AFECTO A), NO EXISTE en Mantenedor de "
                                "Datos Universales...! "));
    const double costo = p.number("ACTUAL_COST_RESIDUAL");
    if (afecto == QLatin1String("RT"))
        row.Costo_Afecto_Reservas = costo;
    else if (afecto == QLatin1String("CMG RMCBO"))
        row.Costo_Inversion = costo;
    else if (afecto == QLatin1String("OTROS"))
        row.Costo_Afecto_Otros = costo;

    // U. The rating, unless the issuer is of type "1".
    row.Calificacion_Instrumento = QStringLiteral("0");
    row.Clave_Clasificadora = QStringLiteral("0");
    QString tipoEmisor, descripcion;
    bool hayTipo = false;
    identidades_.Tipo_Emisor_Mem(emisor, fecha_, tipoEmisor, descripcion, hayTipo);
    if (!(hayTipo && tipoEmisor.trimmed() == QLatin1String("1"))) {
        QString origen = agencia_, tipoClasif, clasificacion, pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisor, instrumento, serie, nemotecnico,
                                                                 fecha_, origen, tipoClasif, false,
                                                                 clasificacion, factor, pagador);
        if (!clasificacion.trimmed().isEmpty()) {
            row.Calificacion_Instrumento = clasificacion;
            // The agency that gave the rating.
            row.Clave_Clasificadora = origen;
        }
    }

    // V. The other values.
    row.Plazo_Emision = DMAce().Largo_Plazo(p.date("FECHA_OPERACION"), vencimiento) ? QStringLiteral("L")
                                                                                    : QStringLiteral("C");
    row.Porc_Degradacion_RT = datumNumber(p, QStringLiteral("PORCEN RT"));
    row.Porc_Degradacion_CMG = datumNumber(p, QStringLiteral("PORCEN CMG"));
    if (row.Tipo_Inversion == QLatin1String("R")) {
        int base = 0, baseMensual = 0, vigencia = 0, vigenciaMeses = 0;
        QString tipoInteres, tipoDias, pais;
        ok = true;
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(descriptor.TASA_VALOR_PAR, base, tipoInteres, baseMensual,
                                                   tipoDias, vigencia, vigenciaMeses, pais, modulo, texto,
                                                   ok);
        if (!ok) {
            error(p, texto);
            return std::nullopt;
        }
        double dias = 0, anos = 0, fraccion = 0, meses = 0;
        inv.calculo_de_dias(p.date("FECHA_OPERACION"), vencimiento, tipoDias, pais, dias, anos, fraccion,
                            meses);
        row.Plazo_Reporto = dias;
    }
    row.Porcentaje_Calce_Vida = Busca_Porcen_Calce(nemotecnico, fecha_);
    row.Tipo_Organismo_Contraparte = QStringLiteral("0");
    row.Organismo_Contraparte = QStringLiteral("0");
    if (inv.Determina_Objeto_Clasificado(empresa_, QStringLiteral("INSTRUM"), instrumento, in_.clasificacion,
                                         in_.nodoClasificacion, true)) {
        row.Tipo_Organismo_Contraparte =
            code(p, QStringLiteral("TIPORGCNSF"), QStringLiteral("EMISOR"), emisor,
                 QStringLiteral("Equivalencia TIPORGCNSF no existe para EMISOR '%1'").arg(emisor),
                 QStringLiteral("XX"));
        row.Organismo_Contraparte =
            code(p, QStringLiteral("ORCON_CNSF"), QStringLiteral("EMISOR"), emisor,
                 QStringLiteral("Equivalencia ORCON_CNSF no existe para EMISOR '%1'").arg(emisor),
                 QStringLiteral("XXX"));
    }
    row.Consecutivo_RI = consecutivo;
    row.Identificador_XJV =
        QStringList{empresa_, transaccion, folio, QString::number(item, 'g', 15)}.join(u'-');
    row.Nemotecnico = nemotecnico;
    row.Motivo = motivo;
    return row;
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
