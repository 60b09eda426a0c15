#include "mutual_runs/DetalleRfRun.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/DetalleRfRows.h"
#include "mutual_runs/SeriesInForce.h"
#include "mutual_runs/StockRfRun.h"
#include "mutual_runs/SusesoDetalleRun.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace mutual_runs {

namespace {

// One part of the selection: the closing results a of the period with their operation b and item
// d; series (d.Tipo_Instrum 'S') through their ticker master c, instrument h and descriptor g.
struct ParteRf {
    const char* tabla;
    const char* tipo;
    bool serie;
    const char* motivo;  // the further condition on the operation's motive
};

QString parteSql(const ParteRf& p, const QString& filtro) {
    const bool vencimiento = QLatin1String(p.tipo) == QLatin1String("OF");
    const bool venta = QLatin1String(p.tabla) == QLatin1String("YQ_RES_VENTAS");
    const QString nemotecnico =
        vencimiento ? QStringLiteral("a.Nemotecnico") : QStringLiteral("d.Nemotecnico");
    // Maturities keep the amount matured as Monto_UM and Monto_MN, sales the proceeds as Monto_MN.
    QString sql =
        QStringLiteral(
            "SELECT b.Empresa, a.Cartera, a.Transaccion, d.Tipo_Instrum, %1 AS Folio_Interno,"
            " %2 AS Item_Omd, %3 AS Valor_Nominal, b.Fecha_Operacion, '%4' AS Tipo_Operacion,"
            " %5 AS Nemotecnico, d.Moneda_Instrum, d.Porcen_Valor_PAR, d.Tasa_Mercado,"
            " %6 AS Valor_Presente, %7 AS Valor_Cobrado, b.Fecha_de_Pago, d.Tipo_Nominales,"
            " b.Moneda_Operacion, a.Folio_Interno AS Folio_Interno_Orig, a.Item_Omd AS Item_Orig,"
            " a.Valor_Nominal AS Nominal_Orig, ")
            .arg(venta ? QStringLiteral("d.Folio_Interno_Rel") : QStringLiteral("a.Folio_Interno"),
                 venta ? QStringLiteral("d.Item_Omd_Rel") : QStringLiteral("a.Item_Omd"),
                 vencimiento ? QStringLiteral("a.Monto_UM") : QStringLiteral("a.Valor_Nominal"),
                 QLatin1String(p.tipo), nemotecnico,
                 vencimiento ? QStringLiteral("a.Monto_MN") : QStringLiteral("d.Valor_Invertido_MC"),
                 vencimiento ? QStringLiteral("a.Monto_MN")
                             : (venta ? QStringLiteral("a.Monto_MN") : QStringLiteral("0")));
    sql += p.serie
               ? QStringLiteral(
                     "c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento, c.Serie AS Serie,"
                     " c.Fecha_Emision, c.Fecha_Vencimiento, h.SI_NO_DESCRIPTOR AS Si_No_Descriptor,"
                     " g.Tasa_Emision, g.Tasa_Valor_PAR AS Tasa_Base_Par, c.Emision_Implicita")
               : QStringLiteral(
                     "d.Emisor, d.Instrumento, d.Serie, d.Fecha_Emision, d.Fecha_Vencimiento,"
                     " 'N' AS Si_No_Descriptor, d.Tasa_Emision, h.Tip_Tas_Valor_PAR AS Tasa_Base_Par,"
                     " 'N' AS Emision_Implicita");
    sql += QStringLiteral(
               " FROM %1 a JOIN YQ_TRA_OMD b ON b.Folio_Interno = a.Folio_Interno AND b.Transaccion = "
               "a.Transaccion"
               " AND b.Empresa = a.Empresa"
               " JOIN YQ_TRA_OMD_DET_RF d ON d.Folio_Interno = a.Folio_Interno AND d.Item_Omd = a.Item_Omd"
               " AND d.Transaccion = a.Transaccion AND d.Empresa = a.Empresa")
               .arg(QLatin1String(p.tabla));
    sql += p.serie ? seriesJoins(nemotecnico, QStringLiteral(":Fecha_Final"))
                   : QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = d.Instrumento");
    sql += QStringLiteral(
        " WHERE a.Fecha_Cierre BETWEEN :Fecha_Inicial AND :Fecha_Final AND b.Folio_Preimpreso <> ' '");
    sql +=
        p.serie
            ? QStringLiteral(
                  " AND d.Tipo_Instrum = 'S' AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S')")
            : QStringLiteral(" AND COALESCE(d.Tipo_Instrum, ' ') <> 'S'");
    return sql + QLatin1String(p.motivo) + filtro;
}

// A sale without a motive is a sale, not a drawing.
const char* const kVenta = " AND (b.Motivo IS NULL OR b.Motivo <> 'SORTEOS')";
const char* const kSorteo = " AND b.Motivo = 'SORTEOS'";

const ParteRf kPartes[] = {
    {"YQ_RES_VCTOS_AC", "OF", true, ""},    {"YQ_RES_VCTOS_AC", "OF", false, ""},
    {"YQ_RES_COMPRAS", "OC", true, ""},     {"YQ_RES_COMPRAS", "OC", false, ""},
    {"YQ_RES_VENTAS", "OV", true, kVenta},  {"YQ_RES_VENTAS", "OS", true, kSorteo},
    {"YQ_RES_VENTAS", "OV", false, kVenta}, {"YQ_RES_VENTAS", "OS", false, kSorteo},
};

}  // namespace

MutualRunOutcome DetalleRf::run() {
    return replaceWith(&DetalleRf::rowsOf);
}

void DetalleRf::loadCaches() {
    SusesoDetalleRun::loadCaches();
    tipoClasif_.clear();
    contador_ = 1;
    folioOrig_ = DM_Comun().transaccion_implica(QStringLiteral("SUSESO"), QStringLiteral("FOLIOORIG"));
}

std::vector<MutualPosition> DetalleRf::select() {
    core::Params p{{QStringLiteral(":Fecha_Inicial"), core::ToIsoText(pin_.fechaInicial)},
                   {QStringLiteral(":Fecha_Final"), core::ToIsoText(pin_.fechaFinal)}};
    QString filtro;
    if (pin_.consolida) {
        filtro = stockLists(pin_.cartera).condition(QStringLiteral("a"), p);
    } else {
        filtro = QStringLiteral(" AND a.Empresa = :Empresa AND a.Cartera = :Cartera");
        p.append({QStringLiteral(":Empresa"), empresa_});
        p.append({QStringLiteral(":Cartera"), pin_.cartera});
    }
    QStringList partes;
    for (const ParteRf& parte : kPartes)
        partes << parteSql(parte, filtro);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(partes.join(QStringLiteral(" UNION ALL ")));
    q.bindAll(p);
    q.exec();
    std::vector<MutualPosition> filas;
    while (q.next()) {
        const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
        const auto n = [&q](const char* c) { return q.asDouble(QString::fromLatin1(c)); };
        const auto d = [&q](const char* c) { return q.asDate(QString::fromLatin1(c)); };
        MutualPosition m;
        m.empresa = s("Empresa");
        m.cartera = s("Cartera");
        m.transaccion = s("Transaccion");
        m.tipoInstrum = s("Tipo_Instrum");
        m.folio = s("Folio_Interno");
        m.item = n("Item_Omd");
        m.valorNominal = n("Valor_Nominal");
        m.fechaOperacion = d("Fecha_Operacion");
        m.tipoOperacion = s("Tipo_Operacion");
        m.nemotecnico = s("Nemotecnico");
        m.monedaInstrum = s("Moneda_Instrum");
        m.porcenValorPar = n("Porcen_Valor_PAR");
        m.tasaMercado = n("Tasa_Mercado");
        m.valorPresente = n("Valor_Presente");
        m.valorCobrado = n("Valor_Cobrado");
        m.fechaPago = d("Fecha_de_Pago");
        m.tipoNominales = s("Tipo_Nominales");
        m.monedaOperacion = s("Moneda_Operacion");
        m.folioOrig = s("Folio_Interno_Orig");
        m.itemOrig = n("Item_Orig");
        m.nominalOrig = n("Nominal_Orig");
        m.emisor = s("Emisor");
        m.instrumento = s("Instrumento");
        m.serie = s("Serie");
        m.fechaEmision = d("Fecha_Emision");
        m.fechaVencimiento = d("Fecha_Vencimiento");
        m.siNoDescriptor = s("Si_No_Descriptor");
        m.tasaEmision = n("Tasa_Emision");
        m.tasaBasePar = s("Tasa_Base_Par");
        m.emisionImplicita = s("Emision_Implicita");
        filas.push_back(m);
    }
    return filas;
}

bool DetalleRf::valorizarMovimiento(const MutualPosition& p, double& valorPresente) {
    DM_ComunInversiones().Valida_Descriptor_Flujos_Cargados(in_, val_, p.nemotecnico, p.emisor, p.instrumento,
                                                            p.serie, p.tipoInstrum, p.transaccion);
    fillValuationInput(p, p.fechaOperacion, in_);
    in_.Valoriza_Par_Pte = QStringLiteral("AMBOS");
    val_.Nominales = p.valorNominal;
    if (!valorizar())
        return false;
    in_.Tabla_Desarr_Cargada = QStringLiteral("SI");
    in_.Descriptor_Cargado = QStringLiteral("SI");
    if (p.tipoOperacion == QLatin1String("OC"))
        valorPresente = val_.ValorInvertidoMC;
    return true;
}

bool DetalleRf::nominalDelCliente(const MutualPosition& p, double& nominal) {
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = p.fechaEmision;
    fechas.Fecha_Vencimiento = p.fechaVencimiento;
    fechas.Fecha_Calculo = std::min(pin_.fechaFinal, p.fechaVencimiento);
    fechas.Fecha_Compra = p.fechaOperacion;
    TDateTime vencimiento = p.fechaVencimiento;
    QString metodo, modulo, mensaje;
    bool ok = false;
    in_.Tabla_Desarr_Cargada = QStringLiteral("NO");
    Valoriza_General::Carga_TabDesarr(p.tipoInstrum, p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                      p.tipoNominales, nominal, p.tasaEmision, p.fechaEmision, vencimiento,
                                      fechas.Fecha_Calculo, p.tasaBasePar, true, val_.Array_Mem_Desarr,
                                      val_.RegDes, fechas, metodo, TRegFormulaPAR(), modulo, mensaje, ok);
    if (!ok) {
        error(modulo, mensaje);
        return false;
    }
    in_.Tabla_Desarr_Cargada = QStringLiteral("SI");
    if (p.tipoNominales == QLatin1String("I") && val_.Array_Mem_Desarr.size() > 1)
        nominal = std::fabs(p.valorNominal) * val_.Array_Mem_Desarr[1].Valor_Cupon / 100;
    return true;
}

QString DetalleRf::descriptorFlag(const MutualPosition& p) {
    if (p.siNoDescriptor == QLatin1String("N") &&
        (p.tipoInstrum == QLatin1String("B") || p.tipoInstrum == QLatin1String("U")))
        return p.tipoInstrum;
    return p.siNoDescriptor;
}

bool DetalleRf::customerRuleAndTickerCheck(const MutualPosition& p, bool valorada, const QString& descriptor,
                                           double& nominal) {
    const bool reglaCliente = empresa_ == QLatin1String("KOVA") && descriptor == QLatin1String("U") &&
                              p.tipoOperacion == QLatin1String("OC");
    if (reglaCliente && !nominalDelCliente(p, nominal))
        return false;
    // The check reads the coupon table of the output, which is this row's only when the row was
    // valued or loaded here; a sale's would be another position's.
    if (valorada || reglaCliente) {
        QString nemotecnico = p.nemotecnico, modulo, mensaje;
        bool ok = true;
        DM_ComunInversiones().Cambia_Nemotecnico(val_.Array_Mem_Desarr, pin_.fechaFinal, p.fechaEmision, true,
                                                 val_.RegDes, nemotecnico, modulo, mensaje, ok);
        if (!ok) {
            error(modulo, mensaje);
            return false;
        }
    }
    return true;
}

void DetalleRf::rowsOf(const MutualPosition& p, std::vector<SusDetalleRfRow>& filas) {
    double valorPresente = p.valorCobrado;
    const bool valorada = p.tipoOperacion == QLatin1String("OC") || p.tipoOperacion == QLatin1String("OF");
    if (valorada && !valorizarMovimiento(p, valorPresente))
        return;
    CodigosSuseso c;
    if (!codigosSuseso(p, c))
        return;
    const QString descriptor = descriptorFlag(p);
    QString rut;
    if (!rutEmisor(p, rut))
        return;
    // The agency and rating type found first hold for the rest of the run.
    QString clasificacion, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                                             pin_.fechaFinal, origen_, tipoClasif_, false,
                                                             clasificacion, factor, pagador);
    double nominal = std::fabs(p.valorNominal);
    if (!customerRuleAndTickerCheck(p, valorada, descriptor, nominal))
        return;
    QString modulo, mensaje;
    bool ok = true;
    const QString instrumento = depositCode(c.instrumento, p.fechaOperacion, p.fechaVencimiento);
    TDateTime fechaOperacion = p.fechaOperacion, fechaPago = p.fechaPago;
    if (p.tipoOperacion == QLatin1String("OF")) {
        if (descriptor == QLatin1String("U")) {
            fechaOperacion = fechaPago = p.fechaVencimiento;
        } else {
            int vigente = 0;
            DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(val_.Array_Mem_Desarr, val_.RegDes, pin_.fechaInicial,
                                                      true, vigente, modulo, mensaje, ok);
            if (!ok || vigente < 1 || vigente >= static_cast<int>(val_.Array_Mem_Desarr.size())) {
                error(QStringLiteral("Cupon vigente en Tabla de Desarrollo"), mensaje);
                return;
            }
            fechaOperacion = fechaPago = val_.Array_Mem_Desarr[static_cast<std::size_t>(vigente)].Fecha_Vcto;
        }
    }
    SusDetalleRfRow r;
    movementKeys(r, p, c.tipoFondo);
    r.FECHA_OPERACION = fechaOperacion;
    r.TIPO_OPERACION = p.tipoOperacion;
    r.RUT_EMISOR = rut;
    r.INSTRUMENTO = instrumento;
    r.NEMOTECNICO = p.nemotecnico;
    r.SERIE = p.serie;
    movementValues(r, p,
                   {nominal, c.moneda, prohibido(p), descriptor, relacionado(p), clasificacion, valorPresente,
                    fechaPago});
    if (folioOrig_)
        r.FOLIO_INTERNO_ORIG = folioOrigen(p.folioOrig, contador_++);
    filas.push_back(r);
}

QString folioOrigen(const QString& folio, int contador) {
    return (folio + QString::number(contador)).left(10);
}

MutualRunOutcome runDetalleRf(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                              core::Progress& progress) {
    return DetalleRf(caption, in, errores, progress).run();
}

}  // namespace mutual_runs
