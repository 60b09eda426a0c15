// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciStockRv.h"

#include <QXmlStreamWriter>

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutuals_suseso/ConsolidatedLists.h"
#include "mutuals_suseso/MutualErrorList.h"
#include "mutuals_suseso/SusesoCustody.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "svci/SvciEquityCodes.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciRowRun.h"
#include "svci/SvciRows.h"
#include "svci/SvciService.h"
#include "svci/SvciSql.h"

namespace svci {

namespace {

using mutuals_suseso::equivalenciaSuseso;
using mutuals_suseso::StockRfInputs;
using mutuals_suseso::StockRfOutcome;

const QString kUnidades = QStringLiteral("############0.####");
const QString kSinRun = QStringLiteral("000000000-0");

class Run {
  public:
    Run(const QString& caption, const StockRfInputs& in, mutuals_suseso::MutualErrorList& errores,
        core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}
    StockRfOutcome run();

  private:
    // The row of a lot; false when a rule refused it (its error listed).
    bool derive(const EquityPurchase& c, SvciStockRvRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
    }
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    QString caption_;
    StockRfInputs in_;
    mutuals_suseso::MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;
    QString empresa_, origen_;
    std::array<int, 3> nodos_{0, 0, 0};
};

StockRfOutcome Run::run() {
    if (!equityInputsValid(caption_, in_, true, out_))
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    mutuals_suseso::ConsolidatedLists listas;
    RowRun<EquityPurchase, SvciStockRvRow> filas;
    filas.caption = caption_;
    filas.prepare = [this, &listas] {
        progress_.setText(QStringLiteral("Seleccionando :"));
        nodos_ = mutuals_suseso::custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
        origen_ = loadEquityCaches(in_.fechaCierre);
        listas = equityRunLists(in_);
        return companyRowsOfDate(in_.fechaCierre, empresa_, QStringLiteral("Generación STOCK RV"));
    };
    filas.select = [this, &listas] { return equityLots(EquityMarket::Nacional, listas, in_.fechaCierre); };
    filas.rows =
        oneRowEach<EquityPurchase, SvciStockRvRow>([this](const EquityPurchase& c, SvciStockRvRow& r) {
            if (!saldoVigente(c.saldo))
                return false;
            errores_.setHolding(c.nemotecnico, c.emisor, c.instrumento, c.serie);
            return derive(c, r);
        });
    // Without lots the run still ends as finished, with the date's rows gone.
    filas.avisaSinFilas = false;
    filas.errorInsercion = [](const EquityPurchase& c) {
        return QStringLiteral("Error al Insertar Registro en Tabla YQ_SVCI_STOCK_RV ") + c.folio +
               QStringLiteral("-") + QString::number(c.item);
    };
    replaceRows(filas, errores_, progress_, out_);
    return out_;
}

bool Run::derive(const EquityPurchase& c, SvciStockRvRow& r) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = in_.fechaCierre;
    QString tipoFondo, moneda, instrumento;
    bool ok = fundTypeAndCurrency(c.cartera, c.moneda, fecha, errores_, tipoFondo, moneda);
    if (!equivalencia(QStringLiteral("INSTRUM"), c.instrumento, instrumento))
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + c.instrumento);

    QString emisorM, instrumentoM, serieM, sector, pais, run, monedaM;
    bool enMaestro = false;
    DM_Comun_Gestion().Datos_Nemotecnico(c.nemotecnico, fecha, emisorM, instrumentoM, serieM, sector, pais,
                                         run, monedaM, enMaestro);
    run = run.trimmed();
    const bool fondo = instrumento == QLatin1String("CFM") || instrumento == QLatin1String("CFI");
    if (fondo && run.isEmpty() && !equivalencia(QStringLiteral("RUNFONDO"), c.nemotecnico, run))
        error(QStringLiteral("Codigo Equivalencia(SUSESO), Codigo Proceso (RUNFONDO): "),
              QStringLiteral("No existe Run Para Nemotecnico ;") + c.nemotecnico);
    if (run.isEmpty())
        run = kSinRun;
    const QString serie = enMaestro ? serieM.trimmed() : c.serie;

    QString emisor = payingIssuer(c.emisor, fecha);
    const bool prohibido =
        mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(emisor, c.nemotecnico) ||
        mem.Busca_Prohibicion_Folios_Mem(c.empresa, c.cartera, c.transaccion, c.folio, c.item);
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa_, emisor, razon, relacionado);

    const mutuals_suseso::CustodyItem item{
        c.transaccion,
        c.folio,
        c.instrumento,
        c.item,
        DM_Comun().Busca_Custodia_RV(c.empresa, c.cartera, c.transaccion, fecha, c.nemotecnico),
        c.custodiaDest};
    mutuals_suseso::HoldingCustody custodia;
    if (!mutuals_suseso::holdingCustody(item, fecha, nodos_, errores_, custodia))
        ok = false;

    QString rut;
    if (!reportingIssuer(emisor, c.nemotecnico, fecha, errores_, rut))
        ok = false;

    double precio = 0, beta = 0;
    QString monedaPrecio, monedaBeta;
    bool hayPrecio = false, hayBeta = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(c.nemotecnico, fecha, QStringLiteral("CIERRE"), precio,
                                                      monedaPrecio, hayPrecio);
    if (!hayPrecio) {
        error(QStringLiteral("Precio de Cierre :"),
              QStringLiteral("No Existe Precio de Cierre para: ") + c.nemotecnico);
        ok = false;
    }
    DM_ComunInversiones().Leer_Precios_Renta_Variable(c.nemotecnico, fecha, QStringLiteral("BETA"), beta,
                                                      monedaBeta, hayBeta);
    if (!hayBeta) {
        error(QStringLiteral("Precio BETA"),
              QStringLiteral("No Existe definicion de Precio BETA para: ") + c.nemotecnico);
        beta = 0;
        ok = false;
    }

    QString descripcion, identidad, monedaCartera, prorrateo;
    bool hayCartera = false;
    DM_Carteras().Leer_Cartera(c.empresa, c.cartera, descripcion, identidad, monedaCartera, prorrateo,
                               hayCartera);
    monedaPrecio = monedaPrecio.trimmed();
    monedaCartera = monedaCartera.trimmed();
    double valor = c.saldo;
    if (!monedaPrecio.isEmpty() && !monedaCartera.isEmpty()) {
        double convertido = precio;
        if (monedaPrecio != monedaCartera) {
            QString modulo, texto;
            bool convertida = false;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, monedaCartera, QStringLiteral("BC"),
                                                         fecha, precio, convertido, modulo, texto,
                                                         convertida);
            if (!convertida) {
                error(modulo, texto);
                convertido = 1;
                ok = false;
            }
        }
        valor = convertido * c.saldo;
    }

    // The run's agency (or the first one found) holds for every lot; the type is each lot's own.
    const QString categoria = riskCategory(emisor, instrumentoM, serie, c.nemotecnico, fecha, origen_);

    const mutuals_suseso::SvciGroups grupos =
        mutuals_suseso::svciGroups(emisor, c.cartera, c.instrumento, fecha, errores_);
    const TickerCodes codigos = tickerCodes(c.nemotecnico, serie, instrumento, fecha);
    if (!ok)
        return false;

    r.Empresa = c.empresa;
    r.Cartera = c.cartera;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = tipoFondo.left(1);
    r.TRANSACCION = c.transaccion;
    r.FOLIO_INTERNO = c.folio;
    r.ITEM_OMD = c.item;
    r.FECHA_OPERACION = c.fechaOperacion;
    r.FECHA_PAGO = c.fechaPago;
    r.RUT_EMISOR = rut;
    r.RUN_FONDO = run;
    r.INSTRUMENTO = codigos.instrumento;
    r.NEMOTECNICO = c.nemotecnico;
    r.NEMOTECNICO_EQUIV = codigos.nemotecnico;
    r.SERIE = serie;
    r.SERIE_EQUIV = codigos.serie;
    r.VALOR_NOMINAL = c.saldo;
    r.MONEDA_INSTRUM = moneda;
    r.PRECIO_MERCADO = precio;
    r.VALOR_MERCADO_MC = valor;
    r.VALOR_CONTABLE_MC = valor;
    r.PROHIBICION = prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CUSTODIA_INV = custodia.custodiaInv;
    r.NOMBRE_CUSTODIO = custodia.custodio;
    r.SUSCEPTIBLE_CUSTODIA = custodia.susceptible;
    r.RELACIONADO = relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIF_RIESGO = categoria;
    r.BETA = beta;
    r.GRUPO_EMPRESARIAL = grupos.grupo;
    r.GRUPO_EMPRESARIAL_EQUIV = grupos.grupoEquiv;
    r.GRUPO_CIRCULAR = grupos.circular;
    return true;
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
                          mutuals_suseso::MutualErrorList& errores, core::Progress& progress) {
    return Run(caption, in, errores, progress).run();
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
