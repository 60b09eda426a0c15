// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciStockRvInt.h"

#include <QXmlStreamWriter>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/SusesoCustody.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "svci/SvciStockRun.h"
#include "valuation/holdings/InvestmentMotive.h"

namespace svci {

namespace {

const QString kUnidades = QStringLiteral("############0.####");

// The lot's classification "CLAFON-132": its ticker's, else its portfolio's, for a portfolio of the
// user's company.
const QString kClafon = QStringLiteral(
    "SELECT 1 FROM YQ_SYS_CLASIF_OBJ a JOIN YQ_SYS_EST_CLA b ON b.CODIGO_OBJETO = a.CODIGO_CLASIF"
    " AND b.NODO = a.NODO WHERE a.CODIGO_CLASIF = 'CLAFON-132' AND %1 AND EXISTS (SELECT 1 FROM "
    "YQ_FIN_CARTERAS c"
    " WHERE c.COD_EMPRESA = :emp AND c.COD_CARTERA = :car)");

// The date's rows are replaced without asking; a refused insert is shown, not listed, and the
// warning says the run stored nothing.
const EquityStock kExtranjero{EquityMarket::Extranjero, false, QString(),
                              [](const EquityPurchase&) { return QString(); },
                              QStringLiteral("Se Detecto Problemas al Obtener Datos")};

class Run : public EquityStockRun<SvciStockRvIntRow> {
  public:
    using EquityStockRun::EquityStockRun;

  private:
    struct Lot : LotValues {
        QString emisor{}, run{}, serieEquiv{};
        QString custodia{};
        mutual_runs::HoldingCustody custodiaInv{};
        QString monedaCartera{};
        double precio = 0, valor = 0;
        QString clasificacion{}, criterio{}, bolsa{}, clasificacionInv{};
        QString nemEquiv{}, riesgo{}, nombre{}, credencial{};
    };
    // The phases that derive a lot's row, in order (kPhases).
    void fondoMonedaEInstrumento(Lot& l);
    void maestroYRun(Lot& l);
    void prohibicionYRelacion(Lot& l);
    void custodia(Lot& l);
    void monedaDeCartera(Lot& l);
    void precioYValor(Lot& l);
    void clasificacionDeRiesgo(Lot& l);
    void criterioBolsaYMotivo(Lot& l);
    void nemotecnicoPaisYAdministradora(Lot& l);
    using Phase = void (Run::*)(Lot&);
    static const Phase kPhases[];

    void loadCaches() override;
    bool derive(const EquityPurchase& c, SvciStockRvIntRow& r) override;
    void fill(const Lot& l, SvciStockRvIntRow& r);
    QString cobertura(const QString& ticker, const QString& cartera);
    QString metodo(const QString& ticker, const QString& cartera);
    QString modelo(const QString& cartera, const QString& empresa);
    QString bolsa(const QString& ticker);
    QString riesgoPais(const QString& emisor);

    B1IdentityCaches identidad_;
};

void Run::loadCaches() {
    origen_ = loadEquityCaches(in_.fechaCierre);
    identidad_.Carga_Custodias_Vigentes_Mem(in_.fechaCierre);
}

QString Run::cobertura(const QString& ticker, const QString& cartera) {
    QString sistema;
    DM_ComunInversiones().Busca_Cod_Sistema_Equiv(QStringLiteral("SUSESO"), QStringLiteral("NEMRVAR"), ticker,
                                                  in_.fechaCierre, sistema);
    const std::pair<QString, QString> preguntas[] = {
        {ticker, cartera}, {ticker, QString()}, {sistema.trimmed(), cartera}, {sistema.trimmed(), QString()}};
    for (const auto& [nemo, car] : preguntas) {
        const QString tipo = DM_Comun().Datos_Cobertura_Nemotecnico(nemo, car, in_.fechaCierre);
        if (tipo != QLatin1String("N"))
            return QStringLiteral("S") + tipo.trimmed();
    }
    return QStringLiteral("N");
}

QString Run::metodo(const QString& ticker, const QString& cartera) {
    const core::Params p = {{QStringLiteral(":nemo"), ticker},
                            {QStringLiteral(":emp"), empresa_},
                            {QStringLiteral(":car"), cartera}};
    QString metodo;
    if (!firstText(
             kClafon.arg(QStringLiteral("a.OBJETO IN ('NEMOTECNIC', 'NEMRVAR') AND a.ELEMENTO = :nemo")), p)
             .isEmpty() ||
        !firstText(kClafon.arg(QStringLiteral("a.OBJETO = 'CARTERA' AND a.ELEMENTO = :car")), p).isEmpty())
        metodo = QStringLiteral("CUI");
    const QString clasificado = DM_Comun().Metodo_Clasificacion(cartera, ticker);
    return clasificado.trimmed().isEmpty() ? metodo : clasificado.trimmed();
}

QString Run::modelo(const QString& cartera, const QString& empresa) {
    QString valor;
    if (DM_Comun().Busca_param_proceso(cartera, QStringLiteral("MODELO-RV"), valor) ||
        DM_Comun().Busca_param_proceso(empresa, QStringLiteral("MODELO-RV"), valor))
        return valor.trimmed();
    return QStringLiteral("NO");
}

// The exchange of the ticker's latest purchase by the user's company up to the date.
QString Run::bolsa(const QString& ticker) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    return firstText(
               QStringLiteral("SELECT a.Codigo_Bolsa FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b"
                              " ON b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion"
                              " AND b.Empresa = a.Empresa WHERE a.Empresa = :emp AND a.Transaccion = 'CRV'"
                              " AND b.Nemotecnico = :nemo AND a.Fecha_Operacion <= :f"
                              " ORDER BY a.Fecha_Operacion DESC, ") +
                   db.dialect().numericOrder(QStringLiteral("a.Folio_Interno")) + QStringLiteral(" DESC"),
               {{QStringLiteral(":emp"), empresa_},
                {QStringLiteral(":nemo"), ticker},
                {QStringLiteral(":f"), core::ToIsoText(in_.fechaCierre)}})
        .trimmed();
}

QString Run::riesgoPais(const QString& emisor) {
    return firstText(
               QStringLiteral("SELECT c.CLASIF_RIESGO FROM YQ_SYS_ID_DIR a"
                              " JOIN YQ_SYS_DESC_GEO b ON b.COD_DESC_DIVISION = a.CODIGO_GEO"
                              " JOIN YQ_SYS_PAIS c ON c.COD_PAIS = b.COD_PAIS WHERE a.CODIGO_IDENTIDAD = :e"),
               {{QStringLiteral(":e"), emisor}})
        .trimmed();
}

const Run::Phase Run::kPhases[] = {
    &Run::fondoMonedaEInstrumento,
    &Run::maestroYRun,
    &Run::prohibicionYRelacion,
    &Run::custodia,
    &Run::monedaDeCartera,
    &Run::precioYValor,
    &Run::clasificacionDeRiesgo,
    &Run::criterioBolsaYMotivo,
    &Run::nemotecnicoPaisYAdministradora,
};

bool Run::derive(const EquityPurchase& c, SvciStockRvIntRow& r) {
    progress_.setText(QStringLiteral("Seleccionando Nemotecnico ") + c.nemotecnico);
    return deriveLot(kPhases, &Run::fill, c, r);
}

void Run::fondoMonedaEInstrumento(Lot& l) {
    const EquityPurchase& c = l.c;
    if (!equivalencia(QStringLiteral("TIPOFONDRV"), c.cartera, l.tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (TIPOFONDRV-SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + c.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDRV)"));
        l.ok = false;
    }
    if (!equivalencia(QStringLiteral("MONEDA"), c.moneda, l.moneda)) {
        error(QStringLiteral("Codigo Equivalencia(MONEDA - SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + c.moneda);
        l.ok = false;
    }
    if (!equivalencia(QStringLiteral("INSTRUMEXT"), c.instrumento, l.instrumento))
        l.instrumento = c.instrumento;
}

void Run::maestroYRun(Lot& l) {
    const QString& ticker = l.c.nemotecnico;
    l.maestro = tickerMaster(ticker, in_.fechaCierre);
    l.emisor = l.maestro.emisor.trimmed();
    l.run = fundRun(l.maestro.run, l.instrumento, ticker, in_.fechaCierre,
                    QStringLiteral("Codigo Equivalencia(RUNFONDO-SUSESO): "), errores_);
    if (!equivalencia(QStringLiteral("NEMSERIE"), ticker, l.serieEquiv))
        l.serieEquiv = l.c.serie;
}

void Run::prohibicionYRelacion(Lot& l) {
    l.prohibido = DM_FuncionesMemory().Busca_Prohibicion_Emisor_Nemotecnico_Mem(l.emisor, l.c.nemotecnico);
    l.relacionado = relatedIssuer(l.emisor);
}

void Run::custodia(Lot& l) {
    const EquityPurchase& c = l.c;
    l.custodia = identidad_.Custodia_Actual_Mem(c.empresa, c.transaccion, c.folio, c.item).trimmed();
    l.custodiaInv = mutual_runs::supervisorCustody(l.custodia, in_.fechaCierre);
    if (l.custodiaInv.custodiaInv == QLatin1String("EXT") && l.custodiaInv.custodio.trimmed().isEmpty()) {
        error(QStringLiteral(" Custodia : "), QStringLiteral("No existe Razón Social Para Custodia ;") +
                                                  l.custodia + QStringLiteral(" Nemotecnico ;") +
                                                  c.nemotecnico);
        l.ok = false;
    }
}

void Run::monedaDeCartera(Lot& l) {
    if (!portfolioCurrency(l.c.empresa, l.c.cartera, l.monedaCartera)) {
        error(QStringLiteral("Leer Cartera Mem:"),
              QStringLiteral("No Existe definicion de Cartera para: ") + l.c.cartera);
        l.ok = false;
    }
}

// The closing price times the balance, in the portfolio's currency when both are known.
void Run::precioYValor(Lot& l) {
    const QString& ticker = l.c.nemotecnico;
    QString monedaPrecio;
    bool hayPrecio = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(ticker, in_.fechaCierre, QStringLiteral("CIERRE"),
                                                      l.precio, monedaPrecio, hayPrecio);
    const bool conPrecio = hayPrecio && l.precio != 0;
    if (!conPrecio) {
        error(QStringLiteral("Precio de Cierre :"),
              QStringLiteral("No Existe Precio de Cierre para: ") + ticker);
        l.ok = false;
    }
    l.valor = l.precio * l.c.saldo;
    monedaPrecio = monedaPrecio.trimmed();
    if (!conPrecio || monedaPrecio.isEmpty() || l.monedaCartera.isEmpty() || monedaPrecio == l.monedaCartera)
        return;
    QString modulo, texto;
    bool convertida = false;
    double convertido = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, l.monedaCartera, QStringLiteral("BC"),
                                                 in_.fechaCierre, l.valor, convertido, modulo, texto,
                                                 convertida);
    if (convertida) {
        l.valor = convertido;
    } else {
        error(modulo, texto);
        l.valor = 1;
        l.ok = false;
    }
}

// The run's agency (or the first one found) holds for every lot; the type is each lot's own.
void Run::clasificacionDeRiesgo(Lot& l) {
    QString tipoClasif, pagador, categoria;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
        l.emisor, l.maestro.instrumento, l.c.serie, l.c.nemotecnico, in_.fechaCierre, origen_, tipoClasif,
        false, l.clasificacion, factor, pagador);
    l.clasificacion = l.clasificacion.trimmed();
    if (l.clasificacion.isEmpty())
        l.clasificacion = QStringLiteral("S/C");
    if (equivalencia(QStringLiteral("CATRIESGO"), l.clasificacion, categoria))
        l.clasificacion = categoria;
}

void Run::criterioBolsaYMotivo(Lot& l) {
    const EquityPurchase& c = l.c;
    const QString& ticker = c.nemotecnico;
    if (!DM_ComunInversiones().Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), ticker,
                                                          QStringLiteral("CRI-VALORI"), l.criterio) ||
        l.criterio.trimmed().isEmpty())
        l.criterio = QStringLiteral("VR");
    QString bolsaEquiv;
    l.bolsa = bolsa(ticker);
    if (equivalencia(QStringLiteral("BOLSA"), ticker, bolsaEquiv))
        l.bolsa = bolsaEquiv;
    const QString motivo = Rutinas_Informes::Busca_Motivo_Inv_RV(c.empresa, c.cartera, QStringLiteral("CRV"),
                                                                 ticker, in_.fechaCierre)
                               .trimmed();
    if (!equivalencia(QStringLiteral("MOTIVOINV"), motivo, l.clasificacionInv)) {
        l.clasificacionInv = motivo;
        error(QStringLiteral("Motivo Inversion (MOTIVOINV-SUSESO):"),
              QStringLiteral("No Existe Equivalencia para Motivo Inversion: ") + motivo);
        l.ok = false;
    }
}

void Run::nemotecnicoPaisYAdministradora(Lot& l) {
    const QString& ticker = l.c.nemotecnico;
    if (!equivalencia(QStringLiteral("NEMRVAR"), ticker, l.nemEquiv))
        l.nemEquiv = ticker;
    QString riesgoEquiv;
    l.riesgo = riesgoPais(l.emisor);
    if (equivalencia(QStringLiteral("CATRIESGO"), l.riesgo, riesgoEquiv))
        l.riesgo = riesgoEquiv;
    QString fantasia, nombres;
    bool hayEmisor = false;
    DM_Identidad_Direccion().Leer_Identidad(l.emisor, QStringLiteral(" "), l.nombre, fantasia, nombres,
                                            l.credencial, hayEmisor);
    if (!hayEmisor)
        l.nombre.clear(), l.credencial.clear();
    if (l.credencial.trimmed() == QLatin1String("1-9"))
        l.credencial = QStringLiteral("000000000-0");
}

void Run::fill(const Lot& l, SvciStockRvIntRow& r) {
    const EquityPurchase& c = l.c;
    const QString& ticker = c.nemotecnico;
    lotKeys(r, c, in_.fechaCierre, l.tipoFondo);
    r.INSTRUMENTO = c.instrumento;
    r.INSTRUMENTO_EQUIV = l.instrumento;
    r.PAIS = l.maestro.pais;
    r.BOLSA = l.bolsa;
    r.RUT_ADMINISTRADORA = l.credencial;
    r.RUN_FONDO = l.run;
    r.NOMBRE_EMISOR = l.nombre;
    r.NEMOTECNICO = ticker;
    r.NEMOTECNICO_EQUIV = l.nemEquiv;
    r.SERIE = c.serie;
    r.SERIE_EQUIV = l.serieEquiv;
    r.MONEDA = c.moneda;
    r.MONEDA_EQUIV = l.moneda;
    r.VALOR_NOMINAL = c.saldo;
    r.VALOR_BURSATIL_UNI = l.precio;
    r.VALOR_BURSATIL = l.valor;
    r.VALOR_CUOTA = l.precio;
    r.VALOR_RAZONABLE = l.valor;
    r.PROHIBICION = l.prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CLASIF_RIESGO = l.clasificacion;
    r.RELACIONADO = l.relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIFICACION_INV = l.clasificacionInv;
    r.COBERTURA = cobertura(ticker, c.cartera);
    r.METOD_CLASIF_VALORIZ_EEFF = metodo(ticker, c.cartera);
    r.CRITERIO_VALORIZACION = l.criterio.trimmed();
    r.MODELO_VALORACION = modelo(c.cartera, c.empresa);
    r.CUSTODIA = l.custodia;
    r.CUSTODIA_INV = l.custodiaInv.custodiaInv;
    r.DESCRIPCION_CUSTODIA = l.custodiaInv.custodio;
    r.CLASIF_RIESGO_PAIS = l.riesgo;
    r.REGULADOR = DM_ComunInversiones().leer_regulador(l.emisor, c.instrumento, in_.fechaCierre);
}

void writeDetalle(QXmlStreamWriter& w, const SvciStockRvIntRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO_EQUIV);
    writeText(w, QStringLiteral("PAIS"), r.PAIS);
    writeText(w, QStringLiteral("BOLSA"), r.BOLSA);
    writeText(w, QStringLiteral("RUT_ADMINISTRADORA"), r.RUT_ADMINISTRADORA);
    writeText(w, QStringLiteral("RUN_FONDO"), r.RUN_FONDO);
    writeText(w, QStringLiteral("NOMBRE_EMISOR"), r.NOMBRE_EMISOR);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO_EQUIV);
    writeText(w, QStringLiteral("SERIE"), r.SERIE_EQUIV);
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_EQUIV);
    writeText(w, QStringLiteral("UNIDADES"), formatMask(r.VALOR_NOMINAL, kUnidades));
    writeText(w, QStringLiteral("VALOR_BURSATIL_UNIT"), formatMask(r.VALOR_BURSATIL_UNI, kUnidades));
    writeText(w, QStringLiteral("VALOR_BURSATIL"),
              formatMask(r.VALOR_BURSATIL, QStringLiteral("##########0")));
    writeText(w, QStringLiteral("VALOR_CUOTA"), formatMask(r.VALOR_CUOTA, kUnidades));
    writeText(w, QStringLiteral("VALOR_RAZONABLE"),
              formatMask(r.VALOR_RAZONABLE, QStringLiteral("############0")));
    writeText(w, QStringLiteral("PROHIBICION"), r.PROHIBICION);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_INVERSION"), r.CLASIFICACION_INV);
    writeText(w, QStringLiteral("COBERTURA"), r.COBERTURA);
    writeText(w, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"), r.METOD_CLASIF_VALORIZ_EEFF);
    writeText(w, QStringLiteral("CRITERIO_VALORIZACION"), r.CRITERIO_VALORIZACION);
    writeText(w, QStringLiteral("MODELO_VALORACION"),
              r.MODELO_VALORACION.str() == QLatin1String("SI") ? QStringLiteral("S") : QStringLiteral("N"));
    writeText(w, QStringLiteral("CUSTODIA"), r.CUSTODIA_INV);
    writeText(w, QStringLiteral("NOMBRE_CUSTODIO"), r.DESCRIPCION_CUSTODIA);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO_PAIS"), r.CLASIF_RIESGO_PAIS);
    writeText(w, QStringLiteral("REGULADOR"), r.REGULADOR);
    w.writeEndElement();
}

const QString kAgrupadas = QStringLiteral(
    "b.CREDENCIAL, b.RAZON_SOCIAL_PAT, a.FECHA_PROCESO, a.TIPO_FONDO, a.INSTRUMENTO_EQUIV, a.PAIS, a.BOLSA,"
    " a.RUT_ADMINISTRADORA, a.RUN_FONDO, a.NOMBRE_EMISOR, a.NEMOTECNICO_EQUIV, a.SERIE_EQUIV, a.MONEDA_EQUIV,"
    " a.VALOR_BURSATIL_UNI, a.VALOR_CUOTA, a.PROHIBICION, a.CLASIF_RIESGO, a.RELACIONADO, "
    "a.CLASIFICACION_INV,"
    " a.COBERTURA, a.METOD_CLASIF_VALORIZ_EEFF, a.CRITERIO_VALORIZACION, a.MODELO_VALORACION, a.CUSTODIA_INV,"
    " a.DESCRIPCION_CUSTODIA, a.CLASIF_RIESGO_PAIS, a.REGULADOR");

}  // namespace

StockRfOutcome runStockRvInt(const QString& caption, const StockRfInputs& in,
                             mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Run(kExtranjero, caption, in, errores, progress).run();
}

DataSet stockRvIntDataSet() {
    DataSet set;
    set.tabla = QStringLiteral("YQ_SVCI_STOCK_RV_INT");
    set.prefijo = QStringLiteral("STKVARIABLE_INT_");
    set.formatoPeriodo = QStringLiteral("yyyyMM");
    set.archivoLog = QStringLiteral("Respuesta_Web_Service_Stock_RV_Ext.txt");
    set.servicio = &service(QStringLiteral("IWsStockRv1_Extranjero"));
    set.mensajeFinal = QStringLiteral("Informes Generados y enviados");
    set.detalles = [](const DocumentRows& filas) {
        return detailsOf<SvciStockRvIntRow>(filas, writeDetalle);
    };
    return set;
}

void exportStockRvInt(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    const QString titulo = QStringLiteral("Stock R.V. INT. (SUSESO) (");
    if (!formatoSvci) {
        exportRows(QStringLiteral("YQ_SVCI_STOCK_RV_INT"), QString(), false, true, carteras, fecha, titulo);
        return;
    }
    // The lots of one position that agree on every reported column become one line.
    const QString columnas = QStringLiteral(
        "b.CREDENCIAL AS RUT, b.RAZON_SOCIAL_PAT AS RAZON_SOCIAL, a.FECHA_PROCESO, a.TIPO_FONDO,"
        " a.INSTRUMENTO_EQUIV AS INSTRUMENTO, a.PAIS, a.BOLSA, a.RUT_ADMINISTRADORA, a.RUN_FONDO, "
        "a.NOMBRE_EMISOR,"
        " a.NEMOTECNICO_EQUIV AS NEMOTECNICO, a.SERIE_EQUIV AS SERIE, a.MONEDA_EQUIV AS UNIDAD_MONETARIA,"
        " SUM(a.VALOR_NOMINAL) AS UNIDADES, a.VALOR_BURSATIL_UNI, SUM(a.VALOR_BURSATIL) AS VALOR_BURSATIL,"
        " a.VALOR_CUOTA, SUM(a.VALOR_RAZONABLE) AS VALOR_RAZONABLE, a.PROHIBICION, a.CLASIF_RIESGO, "
        "a.RELACIONADO,"
        " a.CLASIFICACION_INV, a.COBERTURA, a.METOD_CLASIF_VALORIZ_EEFF, a.CRITERIO_VALORIZACION,"
        " a.MODELO_VALORACION, a.CUSTODIA_INV, a.DESCRIPCION_CUSTODIA, a.CLASIF_RIESGO_PAIS, a.REGULADOR");
    exportRows(QStringLiteral("YQ_SVCI_STOCK_RV_INT"), columnas, true, true, carteras, fecha, titulo,
               QStringLiteral(" GROUP BY ") + kAgrupadas);
}

}  // namespace svci
