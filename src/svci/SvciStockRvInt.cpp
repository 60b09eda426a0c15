// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciStockRvInt.h"

#include <QXmlStreamWriter>

#include "caches/B1IdentityCaches.h"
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
#include "session/lookups/DM_Identidad_Direccion.h"
#include "svci/SvciEquityCodes.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciRowRun.h"
#include "svci/SvciRows.h"
#include "svci/SvciService.h"
#include "svci/SvciSql.h"
#include "valuation/holdings/InvestmentMotive.h"

namespace svci {

namespace {

using mutuals_suseso::equivalenciaSuseso;
using mutuals_suseso::StockRfInputs;
using mutuals_suseso::StockRfOutcome;

const QString kUnidades = QStringLiteral("############0.####");

// The lot's classification "CLAFON-132": its ticker's, else its portfolio's, for a portfolio of the
// user's company.
const QString kClafon = QStringLiteral(
    "SELECT 1 FROM YQ_SYS_CLASIF_OBJ a JOIN YQ_SYS_EST_CLA b ON b.CODIGO_OBJETO = a.CODIGO_CLASIF"
    " AND b.NODO = a.NODO WHERE a.CODIGO_CLASIF = 'CLAFON-132' AND %1 AND EXISTS (SELECT 1 FROM "
    "YQ_FIN_CARTERAS c"
    " WHERE c.COD_EMPRESA = :emp AND c.COD_CARTERA = :car)");

class Run {
  public:
    Run(const QString& caption, const StockRfInputs& in, mutuals_suseso::MutualErrorList& errores,
        core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}
    StockRfOutcome run();

  private:
    bool derive(const EquityPurchase& c, SvciStockRvIntRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
    }
    QString cobertura(const QString& ticker, const QString& cartera);
    QString metodo(const QString& ticker, const QString& cartera);
    QString modelo(const QString& cartera, const QString& empresa);
    QString bolsa(const QString& ticker);
    QString riesgoPais(const QString& emisor);
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    QString caption_;
    StockRfInputs in_;
    mutuals_suseso::MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;
    B1IdentityCaches identidad_;
    QString empresa_, origen_;
};

StockRfOutcome Run::run() {
    if (!equityInputsValid(caption_, in_, false, out_))
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    mutuals_suseso::ConsolidatedLists listas;
    RowRun<EquityPurchase, SvciStockRvIntRow> filas;
    filas.caption = caption_;
    filas.prepare = [this, &listas] {
        progress_.setText(QStringLiteral("Seleccionando :"));
        origen_ = loadEquityCaches(in_.fechaCierre);
        identidad_.Carga_Custodias_Vigentes_Mem(in_.fechaCierre);
        listas = equityRunLists(in_);
        // The date's rows are replaced without asking.
        return companyRowsOfDate(in_.fechaCierre, empresa_, QString());
    };
    filas.select = [this, &listas] { return equityLots(EquityMarket::Extranjero, listas, in_.fechaCierre); };
    filas.rows =
        oneRowEach<EquityPurchase, SvciStockRvIntRow>([this](const EquityPurchase& c, SvciStockRvIntRow& r) {
            progress_.setText(QStringLiteral("Seleccionando Nemotecnico ") + c.nemotecnico);
            if (!saldoVigente(c.saldo))
                return false;
            errores_.setHolding(c.nemotecnico, c.emisor, c.instrumento, c.serie);
            return derive(c, r);
        });
    filas.avisaSinFilas = false;
    // A refused insert is shown, not listed; the warning says the run stored nothing.
    filas.errorInsercion = [](const EquityPurchase&) { return QString(); };
    filas.avisoFallo = QStringLiteral("Se Detecto Problemas al Obtener Datos");
    replaceRows(filas, errores_, progress_, out_);
    return out_;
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

bool Run::derive(const EquityPurchase& c, SvciStockRvIntRow& r) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = in_.fechaCierre;
    const QString& ticker = c.nemotecnico;
    bool ok = true;
    QString tipoFondo, moneda, instrumento;
    if (!equivalencia(QStringLiteral("TIPOFONDRV"), c.cartera, tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (TIPOFONDRV-SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + c.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDRV)"));
        ok = false;
    }
    if (!equivalencia(QStringLiteral("MONEDA"), c.moneda, moneda)) {
        error(QStringLiteral("Codigo Equivalencia(MONEDA - SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + c.moneda);
        ok = false;
    }
    if (!equivalencia(QStringLiteral("INSTRUMEXT"), c.instrumento, instrumento))
        instrumento = c.instrumento;

    QString emisor, instrumentoM, serieM, sector, pais, run, monedaM;
    bool enMaestro = false;
    DM_Comun_Gestion().Datos_Nemotecnico(ticker, fecha, emisor, instrumentoM, serieM, sector, pais, run,
                                         monedaM, enMaestro);
    emisor = emisor.trimmed();
    run = run.trimmed();
    const bool fondo = instrumento == QLatin1String("CFM") || instrumento == QLatin1String("CFI");
    if (fondo && run.isEmpty() && !equivalencia(QStringLiteral("RUNFONDO"), ticker, run))
        error(QStringLiteral("Codigo Equivalencia(RUNFONDO-SUSESO): "),
              QStringLiteral("No existe Run Para Nemotecnico ;") + ticker);
    if (run.isEmpty())
        run = QStringLiteral("000000000-0");
    QString serieEquiv;
    if (!equivalencia(QStringLiteral("NEMSERIE"), ticker, serieEquiv))
        serieEquiv = c.serie;

    const bool prohibido = mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(emisor, ticker);
    QString razon;
    bool relacionado = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa_, emisor, razon, relacionado);

    const QString custodia =
        identidad_.Custodia_Actual_Mem(c.empresa, c.transaccion, c.folio, c.item).trimmed();
    const mutuals_suseso::HoldingCustody custodiaInv = mutuals_suseso::supervisorCustody(custodia, fecha);
    if (custodiaInv.custodiaInv == QLatin1String("EXT") && custodiaInv.custodio.trimmed().isEmpty()) {
        error(QStringLiteral(" Custodia : "), QStringLiteral("No existe Razón Social Para Custodia ;") +
                                                  custodia + QStringLiteral(" Nemotecnico ;") + ticker);
        ok = false;
    }

    QString descripcion, identidad, monedaCartera, prorrateo;
    bool hayCartera = false;
    DM_Carteras().Leer_Cartera(c.empresa, c.cartera, descripcion, identidad, monedaCartera, prorrateo,
                               hayCartera);
    if (!hayCartera) {
        error(QStringLiteral("Leer Cartera Mem:"),
              QStringLiteral("No Existe definicion de Cartera para: ") + c.cartera);
        monedaCartera.clear();
        ok = false;
    }

    double precio = 0;
    QString monedaPrecio;
    bool hayPrecio = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(ticker, fecha, QStringLiteral("CIERRE"), precio,
                                                      monedaPrecio, hayPrecio);
    const bool conPrecio = hayPrecio && precio != 0;
    if (!conPrecio) {
        error(QStringLiteral("Precio de Cierre :"),
              QStringLiteral("No Existe Precio de Cierre para: ") + ticker);
        ok = false;
    }
    double valor = precio * c.saldo;
    monedaPrecio = monedaPrecio.trimmed();
    monedaCartera = monedaCartera.trimmed();
    if (conPrecio && !monedaPrecio.isEmpty() && !monedaCartera.isEmpty() && monedaPrecio != monedaCartera) {
        QString modulo, texto;
        bool convertida = false;
        double convertido = 0;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, monedaCartera, QStringLiteral("BC"), fecha,
                                                     valor, convertido, modulo, texto, convertida);
        if (convertida) {
            valor = convertido;
        } else {
            error(modulo, texto);
            valor = 1;
            ok = false;
        }
    }

    // The run's agency (or the first one found) holds for every lot; the type is each lot's own.
    QString tipoClasif, clasificacion, pagador, categoria;
    double factor = 0;
    mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisor, instrumentoM, c.serie, ticker, fecha, origen_, tipoClasif,
                                            false, clasificacion, factor, pagador);
    clasificacion = clasificacion.trimmed();
    if (clasificacion.isEmpty())
        clasificacion = QStringLiteral("S/C");
    if (equivalencia(QStringLiteral("CATRIESGO"), clasificacion, categoria))
        clasificacion = categoria;

    QString criterio;
    if (!DM_ComunInversiones().Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), ticker,
                                                          QStringLiteral("CRI-VALORI"), criterio) ||
        criterio.trimmed().isEmpty())
        criterio = QStringLiteral("VR");
    QString bolsaEquiv, bolsaTicker = bolsa(ticker);
    if (equivalencia(QStringLiteral("BOLSA"), ticker, bolsaEquiv))
        bolsaTicker = bolsaEquiv;
    const QString motivo =
        Rutinas_Informes::Busca_Motivo_Inv_RV(c.empresa, c.cartera, QStringLiteral("CRV"), ticker, fecha)
            .trimmed();
    QString clasificacionInv;
    if (!equivalencia(QStringLiteral("MOTIVOINV"), motivo, clasificacionInv)) {
        clasificacionInv = motivo;
        error(QStringLiteral("Motivo Inversion (MOTIVOINV-SUSESO):"),
              QStringLiteral("No Existe Equivalencia para Motivo Inversion: ") + motivo);
        ok = false;
    }
    QString nemEquiv;
    if (!equivalencia(QStringLiteral("NEMRVAR"), ticker, nemEquiv))
        nemEquiv = ticker;
    QString riesgo = riesgoPais(emisor), riesgoEquiv;
    if (equivalencia(QStringLiteral("CATRIESGO"), riesgo, riesgoEquiv))
        riesgo = riesgoEquiv;
    QString nombre, fantasia, nombres, credencial;
    bool hayEmisor = false;
    DM_Identidad_Direccion().Leer_Identidad(emisor, QStringLiteral(" "), nombre, fantasia, nombres,
                                            credencial, hayEmisor);
    if (!hayEmisor)
        nombre.clear(), credencial.clear();
    if (credencial.trimmed() == QLatin1String("1-9"))
        credencial = QStringLiteral("000000000-0");
    if (!ok)
        return false;

    r.Empresa = c.empresa;
    r.Cartera = c.cartera;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = tipoFondo.left(1);
    r.TRANSACCION = c.transaccion;
    r.FOLIO_INTERNO = c.folio;
    r.ITEM_OMD = c.item;
    r.INSTRUMENTO = c.instrumento;
    r.INSTRUMENTO_EQUIV = instrumento;
    r.PAIS = pais;
    r.BOLSA = bolsaTicker;
    r.RUT_ADMINISTRADORA = credencial;
    r.RUN_FONDO = run;
    r.NOMBRE_EMISOR = nombre;
    r.NEMOTECNICO = ticker;
    r.NEMOTECNICO_EQUIV = nemEquiv;
    r.SERIE = c.serie;
    r.SERIE_EQUIV = serieEquiv;
    r.MONEDA = c.moneda;
    r.MONEDA_EQUIV = moneda;
    r.VALOR_NOMINAL = c.saldo;
    r.VALOR_BURSATIL_UNI = precio;
    r.VALOR_BURSATIL = valor;
    r.VALOR_CUOTA = precio;
    r.VALOR_RAZONABLE = valor;
    r.PROHIBICION = prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CLASIF_RIESGO = clasificacion;
    r.RELACIONADO = relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIFICACION_INV = clasificacionInv;
    r.COBERTURA = cobertura(ticker, c.cartera);
    r.METOD_CLASIF_VALORIZ_EEFF = metodo(ticker, c.cartera);
    r.CRITERIO_VALORIZACION = criterio.trimmed();
    r.MODELO_VALORACION = modelo(c.cartera, c.empresa);
    r.CUSTODIA = custodia;
    r.CUSTODIA_INV = custodiaInv.custodiaInv;
    r.DESCRIPCION_CUSTODIA = custodiaInv.custodio;
    r.CLASIF_RIESGO_PAIS = riesgo;
    r.REGULADOR = DM_ComunInversiones().leer_regulador(emisor, c.instrumento, fecha);
    return true;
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
                             mutuals_suseso::MutualErrorList& errores, core::Progress& progress) {
    return Run(caption, in, errores, progress).run();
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
