// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciStockRv.h"

#include <QXmlStreamWriter>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/SusesoCustody.h"
#include "session/DM_Comun.h"
#include "svci/SvciStockRun.h"

namespace svci {

namespace {

const QString kUnidades = QStringLiteral("############0.####");

const EquityStock kNacional{
    EquityMarket::Nacional, true, QStringLiteral("Generación STOCK RV"),
    [](const EquityPurchase& c) {
        return QStringLiteral("Error al Insertar Registro en Tabla YQ_SVCI_STOCK_RV ") + c.folio +
               QStringLiteral("-") + QString::number(c.item);
    },
    QString()};

class Run : public EquityStockRun<SvciStockRvRow> {
  public:
    using EquityStockRun::EquityStockRun;

  private:
    struct Lot : LotValues {
        QString run{}, serie{};
        QString emisor{};  // the paying issuer, then as the supervisor knows it
        mutual_runs::HoldingCustody custodia{};
        QString rut{};
        double precio = 0, beta = 0, valor = 0;
        QString monedaPrecio{};
        QString categoria{};
        mutual_runs::SvciGroups grupos{};
        TickerCodes codigos{};
    };
    // The phases that derive a lot's row, in order (kPhases).
    void fondoMonedaEInstrumento(Lot& l);
    void maestroYRun(Lot& l);
    void emisorProhibicionYRelacion(Lot& l);
    void custodia(Lot& l);
    void rutDelEmisor(Lot& l);
    void precioYBeta(Lot& l);
    void valorEnMonedaDeCartera(Lot& l);
    void clasificacionGruposYCodigos(Lot& l);
    using Phase = void (Run::*)(Lot&);
    static const Phase kPhases[];

    void loadCaches() override;
    bool derive(const EquityPurchase& c, SvciStockRvRow& r) override;
    void fill(const Lot& l, SvciStockRvRow& r) const;

    std::array<int, 3> nodos_{0, 0, 0};
};

void Run::loadCaches() {
    nodos_ = mutual_runs::custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
    origen_ = loadEquityCaches(in_.fechaCierre);
}

const Run::Phase Run::kPhases[] = {
    &Run::fondoMonedaEInstrumento,
    &Run::maestroYRun,
    &Run::emisorProhibicionYRelacion,
    &Run::custodia,
    &Run::rutDelEmisor,
    &Run::precioYBeta,
    &Run::valorEnMonedaDeCartera,
    &Run::clasificacionGruposYCodigos,
};

bool Run::derive(const EquityPurchase& c, SvciStockRvRow& r) {
    return deriveLot(kPhases, &Run::fill, c, r);
}

void Run::fondoMonedaEInstrumento(Lot& l) {
    l.ok = fundTypeAndCurrency(l.c.cartera, l.c.moneda, in_.fechaCierre, errores_, l.tipoFondo, l.moneda);
    if (!equivalencia(QStringLiteral("INSTRUM"), l.c.instrumento, l.instrumento))
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + l.c.instrumento);
}

void Run::maestroYRun(Lot& l) {
    l.maestro = tickerMaster(l.c.nemotecnico, in_.fechaCierre);
    l.run = fundRun(l.maestro.run, l.instrumento, l.c.nemotecnico, in_.fechaCierre,
                    QStringLiteral("Codigo Equivalencia(SUSESO), Codigo Proceso (RUNFONDO): "), errores_);
    l.serie = l.maestro.enMaestro ? l.maestro.serie.trimmed() : l.c.serie;
}

void Run::emisorProhibicionYRelacion(Lot& l) {
    const EquityPurchase& c = l.c;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    l.emisor = payingIssuer(c.emisor, in_.fechaCierre);
    l.prohibido = mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(l.emisor, c.nemotecnico) ||
                  mem.Busca_Prohibicion_Folios_Mem(c.empresa, c.cartera, c.transaccion, c.folio, c.item);
    l.relacionado = relatedIssuer(l.emisor);
}

void Run::custodia(Lot& l) {
    const EquityPurchase& c = l.c;
    const TDateTime fecha = in_.fechaCierre;
    const mutual_runs::CustodyItem item{
        c.transaccion,
        c.folio,
        c.instrumento,
        c.item,
        DM_Comun().Busca_Custodia_RV(c.empresa, c.cartera, c.transaccion, fecha, c.nemotecnico),
        c.custodiaDest};
    if (!mutual_runs::holdingCustody(item, fecha, nodos_, errores_, l.custodia))
        l.ok = false;
}

void Run::rutDelEmisor(Lot& l) {
    if (!reportingIssuer(l.emisor, l.c.nemotecnico, in_.fechaCierre, errores_, l.rut))
        l.ok = false;
}

void Run::precioYBeta(Lot& l) {
    const QString& nemo = l.c.nemotecnico;
    QString monedaBeta;
    bool hayPrecio = false, hayBeta = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(nemo, in_.fechaCierre, QStringLiteral("CIERRE"),
                                                      l.precio, l.monedaPrecio, hayPrecio);
    if (!hayPrecio) {
        error(QStringLiteral("Precio de Cierre :"),
              QStringLiteral("No Existe Precio de Cierre para: ") + nemo);
        l.ok = false;
    }
    DM_ComunInversiones().Leer_Precios_Renta_Variable(nemo, in_.fechaCierre, QStringLiteral("BETA"), l.beta,
                                                      monedaBeta, hayBeta);
    if (!hayBeta) {
        error(QStringLiteral("Precio BETA"),
              QStringLiteral("No Existe definicion de Precio BETA para: ") + nemo);
        l.beta = 0;
        l.ok = false;
    }
}

// The closing price in the portfolio's currency times the lot's balance; the balance alone when
// either currency is unknown.
void Run::valorEnMonedaDeCartera(Lot& l) {
    QString monedaCartera;
    portfolioCurrency(l.c.empresa, l.c.cartera, monedaCartera);
    const QString monedaPrecio = l.monedaPrecio.trimmed();
    l.valor = l.c.saldo;
    if (monedaPrecio.isEmpty() || monedaCartera.isEmpty())
        return;
    double convertido = l.precio;
    if (monedaPrecio != monedaCartera) {
        QString modulo, texto;
        bool convertida = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, monedaCartera, QStringLiteral("BC"),
                                                     in_.fechaCierre, l.precio, convertido, modulo, texto,
                                                     convertida);
        if (!convertida) {
            error(modulo, texto);
            convertido = 1;
            l.ok = false;
        }
    }
    l.valor = convertido * l.c.saldo;
}

void Run::clasificacionGruposYCodigos(Lot& l) {
    const EquityPurchase& c = l.c;
    const TDateTime fecha = in_.fechaCierre;
    // The run's agency (or the first one found) holds for every lot; the type is each lot's own.
    l.categoria = riskCategory(l.emisor, l.maestro.instrumento, l.serie, c.nemotecnico, fecha, origen_);
    l.grupos = mutual_runs::svciGroups(l.emisor, c.cartera, c.instrumento, fecha, errores_);
    l.codigos = tickerCodes(c.nemotecnico, l.serie, l.instrumento, fecha);
}

void Run::fill(const Lot& l, SvciStockRvRow& r) const {
    const EquityPurchase& c = l.c;
    lotKeys(r, c, in_.fechaCierre, l.tipoFondo);
    r.FECHA_OPERACION = c.fechaOperacion;
    r.FECHA_PAGO = c.fechaPago;
    r.RUT_EMISOR = l.rut;
    r.RUN_FONDO = l.run;
    r.INSTRUMENTO = l.codigos.instrumento;
    r.NEMOTECNICO = c.nemotecnico;
    r.NEMOTECNICO_EQUIV = l.codigos.nemotecnico;
    r.SERIE = l.serie;
    r.SERIE_EQUIV = l.codigos.serie;
    r.VALOR_NOMINAL = c.saldo;
    r.MONEDA_INSTRUM = l.moneda;
    r.PRECIO_MERCADO = l.precio;
    r.VALOR_MERCADO_MC = l.valor;
    r.VALOR_CONTABLE_MC = l.valor;
    r.PROHIBICION = l.prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CUSTODIA_INV = l.custodia.custodiaInv;
    r.NOMBRE_CUSTODIO = l.custodia.custodio;
    r.SUSCEPTIBLE_CUSTODIA = l.custodia.susceptible;
    r.RELACIONADO = l.relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIF_RIESGO = l.categoria;
    r.BETA = l.beta;
    r.GRUPO_EMPRESARIAL = l.grupos.grupo;
    r.GRUPO_EMPRESARIAL_EQUIV = l.grupos.grupoEquiv;
    r.GRUPO_CIRCULAR = l.grupos.circular;
}

void writeDetalle(QXmlStreamWriter& w, const SvciStockRvRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("FOLIO_OPERACION"), r.FOLIO_INTERNO);
    writeText(w, QStringLiteral("ITEM_OPERACION"), formatMask(r.ITEM_OMD, kUnidades));
    writeDate(w, QStringLiteral("FECHA_COMPRA"), r.FECHA_OPERACION);
    writeDate(w, QStringLiteral("FECHA_DE_PAGO"), r.FECHA_PAGO);
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_EMISOR);
    writeText(w, QStringLiteral("RUN_FONDO"), r.RUN_FONDO);
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO_EQUIV);
    writeText(w, QStringLiteral("SERIE"), r.SERIE_EQUIV);
    writeText(w, QStringLiteral("UNIDADES"), formatMask(r.VALOR_NOMINAL, kUnidades));
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_INSTRUM);
    writeText(w, QStringLiteral("PRECIO_MERCADO_O_VALOR_CUOTA"),
              formatMask(r.PRECIO_MERCADO, QStringLiteral("############0.#####")));
    writeText(w, QStringLiteral("VALOR_DE_MERCADO_O_RESCATE"),
              formatMask(r.VALOR_MERCADO_MC, QStringLiteral("############0")));
    writeText(w, QStringLiteral("VALOR_CONTABLE"),
              formatMask(r.VALOR_CONTABLE_MC, QStringLiteral("############0")));
    writeText(w, QStringLiteral("PROHIBICION_O_GRAVAMEN"), r.PROHIBICION);
    writeText(w, QStringLiteral("CUSTODIA_INV"), r.CUSTODIA_INV);
    writeText(w, QStringLiteral("NOMBRE_CUSTODIO"), r.NOMBRE_CUSTODIO);
    writeText(w, QStringLiteral("SUSCEPTIBLES_DE_CUSTODIA"), r.SUSCEPTIBLE_CUSTODIA);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeText(w, QStringLiteral("BETA"), QString::number(r.BETA, 'g', 15));
    const QString grupo = r.GRUPO_EMPRESARIAL_EQUIV.str();
    writeText(w, QStringLiteral("GRUPO_EMPRESARIAL"), grupo.isEmpty() ? QStringLiteral(" ") : grupo);
    writeText(w, QStringLiteral("GRUPO_CIRCULAR"), r.GRUPO_CIRCULAR);
    w.writeEndElement();
}

const QString kFormatoSvci = QStringLiteral(
    "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO, a.TIPO_FONDO,"
    " a.FOLIO_INTERNO AS FOLIO_OPERACION, a.ITEM_OMD AS ITEM_OPERACION, a.FECHA_OPERACION AS Fecha_Compra,"
    " a.FECHA_PAGO AS FECHA_DE_PAGO, a.RUT_EMISOR, a.RUN_FONDO, a.INSTRUMENTO AS TIPO_INSTRUMENTO,"
    " a.NEMOTECNICO_EQUIV AS NEMOTECNICO, a.SERIE_EQUIV AS SERIE, a.VALOR_NOMINAL AS UNIDADES,"
    " a.MONEDA_INSTRUM AS UNIDAD_MONETARIA, a.PRECIO_MERCADO, a.VALOR_MERCADO_MC AS VALOR_DE_MERCADO,"
    " a.VALOR_CONTABLE_MC AS VALOR_CONTABLE, a.PROHIBICION, a.CUSTODIA_INV, a.NOMBRE_CUSTODIO,"
    " a.SUSCEPTIBLE_CUSTODIA, a.RELACIONADO, a.CLASIF_RIESGO AS CLASIFICACION_RIESGO, a.BETA,"
    " a.GRUPO_EMPRESARIAL_EQUIV AS GRUPO_EMPRESARIAL, a.GRUPO_CIRCULAR");

}  // namespace

StockRfOutcome runStockRv(const QString& caption, const StockRfInputs& in,
                          mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Run(kNacional, caption, in, errores, progress).run();
}

DataSet stockRvDataSet() {
    DataSet set;
    set.tabla = QStringLiteral("YQ_SVCI_STOCK_RV");
    set.prefijo = QStringLiteral("STKVARIABLE_NAC_");
    set.formatoPeriodo = QStringLiteral("yyyy-MM");
    set.archivoLog = QStringLiteral("Respuesta_Web_Service_Stock_RV.txt");
    set.servicio = &service(QStringLiteral("IWsStockRv1_Nacional"));
    set.mensajeFinal = QStringLiteral("Informes Generados y enviados");
    set.detalles = [](const DocumentRows& filas) { return detailsOf<SvciStockRvRow>(filas, writeDetalle); };
    return set;
}

void exportStockRv(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(QStringLiteral("YQ_SVCI_STOCK_RV"), kFormatoSvci, formatoSvci, true, carteras, fecha,
               QStringLiteral("Stock R.V. NAC. (SUSESO) ("));
}

}  // namespace svci
