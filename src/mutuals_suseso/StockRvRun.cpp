// unity-build: separate (its file-local names repeat those of a file beside it)
#include "mutuals_suseso/StockRvRun.h"

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/RowRun.h"
#include "mutual_runs/RunReads.h"
#include "mutual_runs/SusesoCustody.h"
#include "mutuals_suseso/StockRvRows.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Comun_Gestion.h"

namespace mutuals_suseso {

namespace {

const QString kSuseso = QStringLiteral("SUSESO");

enum class Paso { Lote, Posicion };

// A purchase lot or a valued position with what the rules read of it.
struct Tenencia {
    Paso paso = Paso::Posicion;
    QString empresa, cartera, transaccion, folio, instrumento, nemotecnico, emisor, serie, moneda,
        custodiaDest;
    QString clasifRiesgo;
    double item = 0, nominal = 0, valorMdo = 0;
    TDateTime fechaOperacion = 0, fechaPago = 0;
};

Tenencia tenenciaOf(const core::Query& q) {
    const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
    Tenencia t;
    t.empresa = s("Empresa");
    t.cartera = s("Cartera");
    t.transaccion = s("Transaccion");
    t.folio = s("Folio_Interno");
    t.item = q.asDouble(QStringLiteral("Item_Omd"));
    t.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion"));
    t.fechaPago = q.asDate(QStringLiteral("Fecha_de_Pago"));
    t.instrumento = s("Instrumento");
    t.nemotecnico = s("Nemotecnico");
    t.emisor = s("Emisor");
    t.serie = s("Serie");
    t.nominal = q.asDouble(QStringLiteral("Valor_Nominal"));
    t.moneda = s("Moneda_Instrum");
    t.custodiaDest = s("Custodia_Dest");
    return t;
}

// Operations of the transactions that carry the implication and not that of a pact, not
// cancelled, of the lists' companies and portfolios, up to the closing.
QString operaciones(const QString& implicancia) {
    return QStringLiteral(
               " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
               " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
               " WHERE a.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
               " WHERE t.Implicancia = '%1')"
               " AND a.Transaccion NOT IN (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p"
               " WHERE p.Implicancia = 'PACTO')"
               " AND a.Fecha_Operacion <= :Fecha AND b.Tipo_Instrum = 'R'"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = b.Folio_Interno"
               " AND n.Transaccion = b.Transaccion AND n.Empresa = b.Empresa)")
        .arg(implicancia);
}

class Run {
  public:
    Run(const QString& caption, const mutual_runs::StockRfInputs& in, mutual_runs::MutualErrorList& errores,
        core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}
    mutual_runs::StockRfOutcome run();

  private:
    mutual_runs::RowsOfDate prepare();
    // The purchase lots still open at the closing.
    std::vector<Tenencia> lotes();
    std::vector<Tenencia> posiciones();
    // The row of a lot or position; false when a rule refused it (its error listed).
    bool derive(const Tenencia& t, SusStockRvRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv);
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    QString caption_;
    mutual_runs::StockRfInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    mutual_runs::StockRfOutcome out_;
    B1IdentityCaches identidad_;
    mutual_runs::ConsolidatedLists listas_;
    QString empresaUsuario_;
    std::array<int, 3> nodos_{0, 0, 0};
};

mutual_runs::StockRfOutcome Run::run() {
    if (!mutual_runs::stockInputsValid(caption_, in_, out_))
        return out_;
    empresaUsuario_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    mutual_runs::RowRun<Tenencia, SusStockRvRow> filas;
    filas.caption = caption_;
    filas.prepare = [this] { return prepare(); };
    // The lots go in whole before the valued positions, which alone show progress and can stop.
    filas.previas = [this] { return lotes(); };
    filas.select = [this] { return posiciones(); };
    filas.rows = mutual_runs::oneRowEach<Tenencia, SusStockRvRow>(
        [this](const Tenencia& t, SusStockRvRow& r) { return derive(t, r); });
    filas.errorInsercion = [](const Tenencia& t) {
        decltype(SusStockRvRow::FOLIO_INTERNO) folio;  // as the row holds it
        folio = t.folio;
        return QStringLiteral("ERROR al Insertar Registro en Tabla YQ_SUS_Stock_rv ") + folio.str() +
               QStringLiteral("-") + QString::number(t.item);
    };
    mutual_runs::replaceRows(filas, errores_, progress_, out_);
    return out_;
}

mutual_runs::RowsOfDate Run::prepare() {
    nodos_ = mutual_runs::custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Prohibicion_Emisor_Nemotecnico(in_.fechaCierre);
    mem.Carga_Prohibicion_Folios(in_.fechaCierre);
    identidad_.Carga_Custodias_Vigentes_Mem(in_.fechaCierre);
    mem.Carga_Identidad_Credencial_Mem();
    listas_ = mutual_runs::stockLists(in_.cartera);
    return mutual_runs::companyRowsOfDate(in_.fechaCierre, empresaUsuario_, QString());
}

std::vector<Tenencia> Run::lotes() {
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)}};
    const QString filtro = listas_.condition(QStringLiteral("a"), params);
    const QString orden = QStringLiteral(" ORDER BY b.Nemotecnico, a.Fecha_Operacion, b.Valor_Nominal");
    std::vector<Tenencia> compras;
    std::vector<mutual_runs::EquityLot> saldos, ventas;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
                      "SELECT b.Empresa, b.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd,"
                      " a.Fecha_Operacion, a.Fecha_de_Pago, b.Instrumento, b.Nemotecnico, b.Emisor, b.Serie,"
                      " b.Valor_Nominal, b.Moneda_Instrum, b.Custodia_Dest") +
                  operaciones(QStringLiteral("COMPRA")) + filtro + orden);
        q.bindAll(params);
        q.exec();
        while (q.next()) {
            compras.push_back(tenenciaOf(q));
            saldos.push_back(
                {compras.back().nemotecnico, compras.back().nominal, compras.back().nominal, true});
        }
    }
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT b.Nemotecnico, b.Valor_Nominal") +
                  operaciones(QStringLiteral("VENTA")) + filtro + orden);
        q.bindAll(params);
        q.exec();
        while (q.next())
            ventas.push_back({q.asString(0).trimmed(), q.asDouble(1), 0, true});
    }
    mutual_runs::matchEquityLots(saldos, ventas);
    std::vector<Tenencia> abiertos;
    for (size_t i = 0; i < compras.size(); ++i) {
        if (saldos[i].saldo <= 0)
            continue;
        Tenencia t = compras[i];
        t.paso = Paso::Lote;
        t.nominal = saldos[i].saldo;
        abiertos.push_back(std::move(t));
    }
    return abiertos;
}

std::vector<Tenencia> Run::posiciones() {
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)}};
    QString filtro;
    if (in_.consolida) {
        filtro = listas_.condition(QStringLiteral("x"), params);
    } else {
        filtro = QStringLiteral(" AND x.Empresa = :Empresa AND x.Cartera = :Cartera");
        params.append({QStringLiteral(":Empresa"), empresaUsuario_});
        params.append({QStringLiteral(":Cartera"), in_.cartera.trimmed()});
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral(
            "SELECT DISTINCT b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd, b.Emisor, b.Instrumento,"
            " b.Serie, b.Nemotecnico, b.Moneda_Instrum, b.Custodia_Dest, a.Cartera, a.Fecha_Operacion,"
            " a.Fecha_de_Pago, x.Valor_Nominal, x.Clasif_Riesgo, x.Valor_Pte_MC_Mdo"
            " FROM YQ_RES_MERCADO x"
            " JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = x.Folio_Interno AND b.Item_Omd = x.Item_Omd"
            " AND b.Transaccion = x.Transaccion AND b.Empresa = x.Empresa"
            " JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion"
            " AND a.Empresa = b.Empresa"
            " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"
            " WHERE x.Fecha_Cierre = :Fecha"
            " AND a.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t WHERE "
            "t.Implicancia = 'COMPRA')"
            " AND a.Transaccion NOT IN (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p"
            " WHERE p.Implicancia = 'PACTO')"
            " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = a.Folio_Interno"
            " AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa)"
            // Shares and fund units carry no maturity: only a past one leaves them out.
            " AND a.Folio_Preimpreso <> ' ' AND b.Tipo_Instrum <> 'S'"
            " AND (b.Fecha_Vencimiento >= :Fecha OR b.Fecha_Vencimiento IS NULL)"
            " AND h.Tipo_Instrumento = 'RV'") +
        filtro + QStringLiteral(" ORDER BY b.Empresa, a.Cartera, b.Folio_Interno, b.Item_Omd"));
    q.bindAll(params);
    q.exec();
    std::vector<Tenencia> filas;
    while (q.next()) {
        Tenencia t = tenenciaOf(q);
        t.clasifRiesgo = q.asString(QStringLiteral("Clasif_Riesgo")).trimmed();
        t.valorMdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
        filas.push_back(t);
    }
    return filas;
}

bool Run::equivalencia(const QString& objeto, const QString& codigo, QString& equiv) {
    bool encontro = false;
    equiv.clear();
    DM_FuncionesMemory().Busca_Equivalencia_Mem(kSuseso, objeto, codigo, in_.fechaCierre, equiv, encontro);
    return encontro && !equiv.trimmed().isEmpty();
}

bool Run::derive(const Tenencia& t, SusStockRvRow& r) {
    const Paso paso = t.paso;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = in_.fechaCierre;
    errores_.setHolding(QString(), QString(), QString(), QString());
    QString tipoFondo, moneda, instrumento, run;
    if (!equivalencia(QStringLiteral("TIPOFONDO"), t.cartera, tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + t.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDO)"));
        return false;
    }
    if (!equivalencia(QStringLiteral("MONEDA"), t.moneda, moneda)) {
        error(QStringLiteral("Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + t.moneda);
        return false;
    }
    if (!equivalencia(QStringLiteral("INSTRUM"), t.instrumento, instrumento)) {
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + t.instrumento);
        return false;
    }
    instrumento = instrumento.trimmed();
    // The ticker master gives the rating's keys and the fund's RUN.
    QString emisorM, instrumentoM, serieM, sector, pais, monedaM;
    bool enMaestro = false;
    DM_Comun_Gestion().Datos_Nemotecnico(t.nemotecnico, fecha, emisorM, instrumentoM, serieM, sector, pais,
                                         run, monedaM, enMaestro);
    run = run.trimmed();
    const bool pideRun =
        paso == Paso::Lote ? instrumento != QLatin1String("ACC") : instrumento == QLatin1String("CFM");
    if (pideRun && run.isEmpty() && !equivalencia(QStringLiteral("RUNFONDO"), t.nemotecnico, run)) {
        error(QStringLiteral("Codigo Equivalencia(SUSESO), Codigo Proceso (RUNFONDO): "),
              QStringLiteral("No existe Run Para Nemotecnico ;") + t.nemotecnico);
        return false;
    }
    const QString serie = enMaestro ? serieM.trimmed() : t.serie;
    const QString empresaFolio = paso == Paso::Lote ? t.empresa : empresaUsuario_;
    const bool prohibido =
        mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(t.emisor, t.nemotecnico) ||
        mem.Busca_Prohibicion_Folios_Mem(empresaFolio, t.cartera, t.transaccion, t.folio, t.item);
    const bool relacionado = mutual_runs::relatedIssuer(empresaUsuario_, t.emisor);
    const mutual_runs::CustodyItem item{
        t.transaccion,
        t.folio,
        t.instrumento,
        t.item,
        identidad_.Custodia_Actual_Mem(t.empresa, t.transaccion, t.folio, t.item),
        t.custodiaDest};
    mutual_runs::HoldingCustody custodia;
    if (!mutual_runs::holdingCustody(item, fecha, nodos_, errores_, custodia))
        return false;
    QString rut;
    mem.Busca_Identidad_Credencial_Mem(t.emisor, rut);
    if (rut.trimmed().isEmpty()) {
        error(QStringLiteral("Datos Emisor : "),
              QStringLiteral("No existe Credencial,para Emisor ;") + t.emisor);
        return false;
    }

    double precio = 0, valor = t.valorMdo;
    QString clasificacion = t.clasifRiesgo;
    QString modulo, texto;
    bool ok = true;
    if (paso == Paso::Posicion) {
        // The price reported is one unit of the instrument's currency in pesos.
        DM_Leer_Valor_Cambio().conversion_unidad_mon(t.moneda, QStringLiteral("CLP"), QStringLiteral("BC"),
                                                     fecha, 1, precio, modulo, texto, ok);
        if (!ok) {
            error(QStringLiteral("Valor de Cambio :"),
                  QStringLiteral("No Existe definicion de Valor de Cambio para: ") + t.moneda);
            return false;
        }
    } else {
        QString monedaPrecio;
        DM_ComunInversiones().Leer_Precios_Renta_Variable(t.nemotecnico, fecha, QStringLiteral("CIERRE"),
                                                          precio, monedaPrecio, ok);
        if (precio == 0) {
            error(QStringLiteral("Precio de Cierre :"),
                  QStringLiteral("No Existe Precio de Cierre para: ") + t.nemotecnico);
            return false;
        }
        // Valued in the portfolio's currency; an unknown portfolio or conversion leaves the value at 0.
        QString descripcion, identidad, monedaCartera, prorrateo;
        bool hayCartera = false;
        DM_Carteras().Leer_Cartera(t.empresa, t.cartera, descripcion, identidad, monedaCartera, prorrateo,
                                   hayCartera);
        double convertido = precio;
        if (monedaPrecio.trimmed() != monedaCartera.trimmed()) {
            ok = true;
            convertido = 0;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio.trimmed(), monedaCartera.trimmed(),
                                                         QStringLiteral("BC"), fecha, precio, convertido,
                                                         modulo, texto, ok);
        }
        valor = convertido * t.nominal;
        // Each lot looks its own rating up, whatever agency rated the lot before it.
        QString origen, tipoClasif, pagador;
        double factor = 0;
        clasificacion.clear();
        mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisorM, instrumentoM, serieM, t.nemotecnico, fecha, origen,
                                                tipoClasif, false, clasificacion, factor, pagador);
    }
    double beta = 0;
    QString monedaBeta;
    ok = false;
    DM_ComunInversiones().Leer_Precios_Renta_Variable(t.nemotecnico, fecha, QStringLiteral("BETA"), beta,
                                                      monedaBeta, ok);
    if (!ok && beta == 0)
        error(QStringLiteral("Precio BETA"),
              QStringLiteral("No Existe definicion de Precio BETA para: ") + t.nemotecnico);

    r.EMPRESA = t.empresa;
    r.CARTERA = t.cartera;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = tipoFondo;
    r.FOLIO_INTERNO = t.folio;
    r.ITEM_OMD = t.item;
    r.FECHA_OPERACION = t.fechaOperacion;
    r.FECHA_PAGO = t.fechaPago;
    r.RUT_EMISOR = rut;
    r.RUN_FONDO = run;
    r.INSTRUMENTO = instrumento;
    r.NEMOTECNICO = t.nemotecnico;
    r.SERIE = serie;
    r.VALOR_NOMINAL = t.nominal;
    r.MONEDA_INSTRUM = moneda;
    r.PRECIO_MERCADO = precio;
    r.VALOR_MERCADO_MC = valor;
    r.VALOR_CONTABLE_MC = valor;
    r.PROHIBICION = prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CUSTODIA_INV = custodia.custodiaInv;
    r.NOMBRE_CUSTODIO = custodia.custodio;
    r.SUSCEPTIBLE_CUSTODIA = custodia.susceptible;
    r.RELACIONADO = relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIF_RIESGO = clasificacion;
    r.BETA = beta;
    return true;
}

}  // namespace

mutual_runs::StockRfOutcome runStockRv(const QString& caption, const mutual_runs::StockRfInputs& in,
                                       mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Run(caption, in, errores, progress).run();
}

}  // namespace mutuals_suseso
