#include "mutual_runs/StockRfRun.h"

#include <QStringList>
#include <optional>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/RowRun.h"
#include "mutual_runs/RunReads.h"
#include "mutual_runs/SeriesInForce.h"
#include "mutual_runs/StockRfRows.h"
#include "mutual_runs/SusesoCustody.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace mutual_runs {

QString stockResultsJoin() {
    return QStringLiteral(
        " FROM YQ_RES_MERCADO x"
        " JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = x.Folio_Interno AND b.Item_Omd = x.Item_Omd"
        " AND b.Transaccion = x.Transaccion AND b.Empresa = x.Empresa"
        " JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion"
        " AND a.Empresa = b.Empresa");
}

QString stockPurchasesWhere() {
    return QStringLiteral(
        " WHERE x.Fecha_Cierre = :Fecha"
        " AND a.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t WHERE t.Implicancia = "
        "'COMPRA')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = a.Folio_Interno"
        " AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa)"
        " AND a.Folio_Preimpreso <> ' '");
}

QString pactCondition(bool conPacto) {
    const QString pacto = QStringLiteral(
        " AND a.Transaccion %1 (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Implicancia = "
        "'PACTO')");
    return conPacto ? pacto.arg(QStringLiteral("IN")) + QStringLiteral(" AND a.Fecha_Vcto_Pacto >= :Fecha")
                    : pacto.arg(QStringLiteral("NOT IN"));
}

namespace {

const QString kSuseso = QStringLiteral("SUSESO");

// One row of the selection.
struct Holding {
    QString empresa, transaccion, folio, emisor, instrumento, serie, nemotecnico, tipoInstrum;
    QString monedaInstrum, tipoNominales, tasaBasePar, cartera, opcionPrepago, siNoDescriptor;
    QString clasifRiesgo, custodiaDest;
    double item = 0, valorNominal = 0, tasaCompra = 0, tasaEmision = 0, valorInvertidoMC = 0;
    double porValorParCpa = 0, valorPteUMCpa = 0, valorPteMCCpa = 0, tirMercado = 0, valorPteMCMdo = 0;
    double valorContable = 0, duration = 0, durationMod = 0;
    TDateTime fechaEmision = 0, fechaVencimiento = 0, fechaOperacion = 0, fechaPago = 0, fechaPrepago = 0;
};

Holding holdingOf(const core::Query& q) {
    Holding h;
    h.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
    h.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
    h.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
    h.item = q.asDouble(QStringLiteral("Item_Omd"));
    h.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
    h.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
    h.serie = q.asString(QStringLiteral("Serie")).trimmed();
    h.nemotecnico = q.asString(QStringLiteral("Nemotecnico")).trimmed();
    h.tipoInstrum = q.asString(QStringLiteral("Tipo_Instrum")).trimmed();
    h.valorNominal = q.asDouble(QStringLiteral("Valor_Nominal"));
    h.tasaCompra = q.asDouble(QStringLiteral("Tasa_Compra"));
    h.tasaEmision = q.asDouble(QStringLiteral("Tasa_Emision"));
    h.fechaEmision = q.asDate(QStringLiteral("Fecha_Emision"));
    h.fechaVencimiento = q.asDate(QStringLiteral("Fecha_Vencimiento"));
    h.monedaInstrum = q.asString(QStringLiteral("Moneda_Instrum")).trimmed();
    h.tipoNominales = q.asString(QStringLiteral("Tipo_Nominales")).trimmed();
    h.tasaBasePar = q.asString(QStringLiteral("Tasa_Base_Par")).trimmed();
    h.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
    h.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion"));
    h.fechaPago = q.asDate(QStringLiteral("Fecha_de_Pago"));
    h.valorInvertidoMC = q.asDouble(QStringLiteral("Valor_Invertido_MC"));
    h.opcionPrepago = q.asString(QStringLiteral("Opcion_Prepago")).trimmed();
    h.fechaPrepago = q.asDate(QStringLiteral("Fecha_Prepago"));
    h.siNoDescriptor = q.asString(QStringLiteral("SI_NO_Descriptor")).trimmed();
    h.clasifRiesgo = q.asString(QStringLiteral("Clasif_Riesgo")).trimmed();
    h.porValorParCpa = q.asDouble(QStringLiteral("Por_Valor_Par_Cpa"));
    h.valorPteUMCpa = q.asDouble(QStringLiteral("Valor_Pte_UM_Cpa"));
    h.valorPteMCCpa = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
    h.tirMercado = q.asDouble(QStringLiteral("Tir_Mercado"));
    h.valorPteMCMdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
    h.custodiaDest = q.asString(QStringLiteral("Custodia_Dest")).trimmed();
    h.valorContable = q.asDouble(QStringLiteral("Valor_Contable"));
    h.duration = q.asDouble(QStringLiteral("Duration"));
    h.durationMod = q.asDouble(QStringLiteral("Duration_Mod"));
    return h;
}

// The six branches: series or not, bought outright or under a pact, and the implicit issues of
// series, which are held whatever their maturity says.
QString selectionSql(const QString& filtro, const QString& excluidos) {
    const QString comunes = QStringLiteral(
        "b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd, %1, b.Tipo_Instrum, b.Moneda_Pacto, "
        "b.Tasa_Pacto,"
        " b.Tasa_Base_Pacto, b.Fecha_Vcto_Pacto, %2, a.Cartera, a.Fecha_Operacion, a.Fecha_de_Pago,"
        " h.Tipo_Instrumento, %3, a.Moneda_Operacion, b.Valor_Invertido_UM, b.Valor_Invertido_MC, %4,"
        " h.SI_NO_Descriptor, x.Clasif_Riesgo, x.Por_Valor_Par_Cpa, x.Valor_Pte_UM_Cpa, x.Valor_Pte_MC_Cpa,"
        " x.Tasa_Mercado_Mdo AS Tir_Mercado, x.Valor_Pte_MC_Mdo, b.Custodia_Dest, x.Valor_Final_Svs_Mc AS "
        "Valor_Contable,"
        " x.Duration, x.Duration_Mod, x.Valor_Nominal, x.Tasa_Compra, x.Nemotecnico");
    const QString serie =
        comunes.arg(QStringLiteral("c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento,"
                                   " c.Serie AS Serie"),
                    QStringLiteral("g.Tasa_Emision, c.Fecha_Emision, c.Fecha_Vencimiento,"
                                   " g.Unidad_Mon AS Moneda_Instrum, g.Tipo_Nominales,"
                                   " g.Tasa_Valor_PAR AS Tasa_Base_Par, g.Tasa_Valor_PTE AS Tasa_Base_Pte"),
                    QStringLiteral("g.Cod_Calc_TIR_D AS Formula_Pte, %1 AS Emision_Implicita"),
                    QStringLiteral("g.Opcion_Prepago, g.Fecha_Prepago"));
    const QString otro = comunes.arg(
        QStringLiteral("b.Emisor, b.Instrumento, b.Serie"),
        QStringLiteral(
            "b.Tasa_Emision, b.Fecha_Emision, b.Fecha_Vencimiento, b.Moneda_Instrum, b.Tipo_Nominales,"
            " h.Tip_Tas_Valor_PAR AS Tasa_Base_Par, h.Tip_Tas_Valor_PTE AS Tasa_Base_Pte"),
        QStringLiteral("h.COD_CALC_PTE_INS AS Formula_Pte, 'N' AS Emision_Implicita"),
        QStringLiteral("' ' AS Opcion_Prepago, a.Fecha_Operacion AS Fecha_Prepago"));
    const QString base = stockResultsJoin();
    const QString series = seriesJoins(QStringLiteral("x.Nemotecnico"), QStringLiteral(":Fecha"));
    const QString noSeries = QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento");
    const QString donde = stockPurchasesWhere();
    const QString conPacto = pactCondition(true);
    const QString sinPacto = pactCondition(false);
    const QString vigenteSerie = QStringLiteral(
        " AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S') AND c.Fecha_Vencimiento >= :Fecha");
    const QString implicita = QStringLiteral(" AND c.Emision_Implicita = 'S'");
    const QString vigenteOtro = QStringLiteral(" AND b.Fecha_Vencimiento >= :Fecha");
    const QString esSerie = QStringLiteral(" AND b.Tipo_Instrum = 'S'");
    const QString noSerie = QStringLiteral(" AND b.Tipo_Instrum <> 'S'");

    const QString selSerieN =
        QStringLiteral("SELECT ") + serie.arg(QStringLiteral("'N'")) + base + series + donde + esSerie;
    const QString selSerieC = QStringLiteral("SELECT ") + serie.arg(QStringLiteral("c.Emision_Implicita")) +
                              base + series + donde + esSerie;
    const QString selOtro = QStringLiteral("SELECT ") + otro + base + noSeries + donde + noSerie;
    const QStringList ramas = {
        selSerieN + sinPacto + vigenteSerie, selOtro + sinPacto + vigenteOtro,  // bought outright
        selSerieN + conPacto + vigenteSerie, selOtro + conPacto + vigenteOtro,  // under a pact
        selSerieC + sinPacto + implicita,    selSerieC + conPacto + implicita,  // implicit issues
    };
    QStringList conFiltro;
    for (const QString& rama : ramas) {
        QString sql = rama + filtro;
        if (!excluidos.isEmpty()) {
            const bool serie = rama.contains(QStringLiteral("YQ_FIN_NEM_RFIJA"));
            sql += QStringLiteral(" AND %1 NOT IN %2")
                       .arg(serie ? QStringLiteral("c.Codigo_Instrumento") : QStringLiteral("b.Instrumento"),
                            excluidos);
        }
        conFiltro << sql;
    }
    return conFiltro.join(QStringLiteral(" UNION "));
}

int fechaPrepagoColumn() {
    static const int column = [] {
        const auto& cols = SvciStockRfRow::table().columns;
        for (size_t i = 0; i < cols.size(); ++i)
            if (qstrcmp(cols[i].name, "FECHA_PREPAGO") == 0)
                return static_cast<int>(i);
        return -1;
    }();
    return column;
}

QString parametro(const QString& proceso, const QString& nombre) {
    QString valor;
    DM_Comun().Busca_param_proceso(proceso, nombre, valor);
    return valor.trimmed();
}

// The values both stock tables hold, under the same column names, and what a phase of the
// derivation leaves for a later one.
struct Derived {
    QString emisor, instrumento;  // the issuer reported and the supervisor's instrument code
    QString moneda, pais;         // the conversion currency; the issuer's country
    QString tipoFondo, rut, monedaEquiv, opcion, descriptor, custodiaInv, custodio, susceptible;
    bool prohibido = false, relacionado = false;
    TDateTime fechaPrepago = 0;
    double tasaMercado = 0, tirLva = 0, tirRa = 0;
};

template <class Row>
void fillCommon(Row& r, const Holding& h, const Derived& d, TDateTime fecha, bool sinSerie) {
    r.Empresa = h.empresa;
    r.Cartera = h.cartera;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = d.tipoFondo;
    r.Folio_interno = h.folio;
    r.Item_OMD = h.item;
    r.FECHA_OPERACION = h.fechaOperacion;
    r.FECHA_PAGO = h.fechaPago;
    r.RUT_EMISOR = d.rut;
    r.NEMOTECNICO = h.nemotecnico;
    r.SERIE = sinSerie ? QString() : h.serie;
    r.FECHA_EMISION = h.fechaEmision;
    r.VALOR_NOMINAL = h.valorNominal;
    r.MONEDA_INSTRUM = d.monedaEquiv;
    r.PROHIBICION = d.prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.INST_VENCIDO = QStringLiteral("N");
    r.OPCION_PREPAGO = d.opcion;
    r.FECHA_PREPAGO = d.fechaPrepago;
    r.CON_DESCRIPTOR = d.descriptor;
    r.RELACIONADO = d.relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIF_RIESGO = h.clasifRiesgo;
    r.FECHA_VENCIMIENTO = h.fechaVencimiento;
    r.TIPO_NOMINALES = h.tipoNominales;
    r.TASA_EMISION = h.tasaEmision;
    r.TASA_BASE = h.tasaBasePar;
    r.PORC_VALOR_PAR = h.porValorParCpa;
    r.VALOR_COMPRA_MC = h.valorInvertidoMC;
    r.TIR_COMPRA = h.tasaCompra;
    r.VALOR_PTE_COMPRA_UM = h.valorPteUMCpa;
    r.VALOR_PTE_COMPRA_MC = h.valorPteMCCpa;
    r.TASA_MERCADO = d.tasaMercado;
    r.VALOR_PTE_MDO_MC = h.valorPteMCMdo;
    r.VALOR_CONTABLE_MC = h.valorContable;
    r.CUSTODIA_INV = d.custodiaInv;
    r.NOMBRE_CUSTODIO = d.custodio;
    r.SUSCEPTIBLE_CUSTODIA = d.susceptible;
    r.DURATION = h.duration;
    r.DURATION_MOD = h.durationMod;
    r.TIR_LVA = d.tirLva;
    r.TIR_RA = d.tirRa;
}

class Run {
  public:
    Run(StockRfKind kind, const QString& caption, const StockRfInputs& in, MutualErrorList& errores,
        core::Progress& progress)
        : kind_(kind), caption_(caption), in_(in), errores_(errores), progress_(progress) {}

    StockRfOutcome run();

  private:
    bool svci() const { return kind_ == StockRfKind::Svci; }
    template <class Row>
    RowRun<Holding, Row> rowRun();
    void prepare();
    void lists();
    std::vector<Holding> select();
    // What a holding's row holds; false when a rule refused it (its error row added).
    bool derive(const Holding& h, Derived& d);
    // The phases of derive, in order (kPhases); each false when a rule refuses the holding.
    bool emisorPagador(const Holding& h, Derived& d);
    bool monedaDeConversion(const Holding& h, Derived& d);
    bool fondoYMoneda(const Holding& h, Derived& d);
    bool instrumentoSupervisor(const Holding& h, Derived& d);
    bool prohibicionDescriptorYPrepago(const Holding& h, Derived& d);
    bool relacionYCustodia(const Holding& h, Derived& d);
    bool rutYPais(const Holding& h, Derived& d);
    bool valorDeCambio(const Holding& h, Derived& d);
    bool tasas(const Holding& h, Derived& d);
    using Phase = bool (Run::*)(const Holding&, Derived&);
    static const Phase kPhases[];
    QString sistema() const { return svci() ? QStringLiteral("SVCI") : kSuseso; }
    void fill(const Holding& h, const Derived& d, SusStockRfRow& r);
    void fill(const Holding& h, const Derived& d, SvciStockRfRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv);
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    StockRfKind kind_;
    QString caption_;
    StockRfInputs in_;
    MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;

    B1IdentityCaches identidad_;  // issuer types, instrument codes and custodies of the run
    QString empresaUsuario_;
    std::array<int, 3> nodos_{0, 0, 0};  // custodiable, exceptions, non-custodiable
    QString monedaOverride_, origenLva_, origenRa_;
    QStringList empresas_, carteras_, excluidos_;
    QString carteraAnterior_, monedaConversion_;
    bool carteraConMoneda_ = false;
};

StockRfOutcome Run::run() {
    if (!stockInputsValid(caption_, in_, out_))
        return out_;
    empresaUsuario_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    if (svci()) {
        RowRun<Holding, SvciStockRfRow> filas = rowRun<SvciStockRfRow>();
        filas.inserta = [](core::WorkTableWriter& writer, const SvciStockRfRow& r) {
            r.bindInto(writer);
            // No prepayment date: the column stays null.
            if (r.FECHA_PREPAGO <= 0)
                writer.null(fechaPrepagoColumn());
            writer.exec();
        };
        replaceRows(filas, errores_, progress_, out_);
    } else {
        replaceRows(rowRun<SusStockRfRow>(), errores_, progress_, out_);
    }
    return out_;
}

template <class Row>
RowRun<Holding, Row> Run::rowRun() {
    RowRun<Holding, Row> filas;
    filas.caption = caption_;
    filas.prepare = [this] {
        prepare();
        lists();
        return companyRowsOfDate(in_.fechaCierre, empresaUsuario_,
                                 svci() ? QStringLiteral("Generación STOCK RF") : QString());
    };
    filas.select = [this] { return select(); };
    filas.rows = oneRowEach<Holding, Row>([this](const Holding& h, Row& r) {
        errores_.setHolding(h.nemotecnico, h.emisor, h.instrumento, h.serie);
        Derived d;
        if (!derive(h, d))
            return false;
        fill(h, d, r);
        return true;
    });
    filas.errorInsercion = [](const Holding&) {
        return QStringLiteral("Error al Insertar Registro en Tabla YQ_SUS_STOCK_RF_TXT");
    };
    return filas;
}

void Run::prepare() {
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    nodos_ = custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
    monedaOverride_ = parametro(QStringLiteral("VALORIZA"), QStringLiteral("MON_CONVER"));
    origenLva_ = parametro(QStringLiteral("SUCESO"), QStringLiteral("OR_TIR_LVA"));
    origenRa_ = parametro(QStringLiteral("SUCESO"), QStringLiteral("ORI_TIR_RA"));
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Prohibicion_Emisor_Nemotecnico(in_.fechaCierre);
    mem.Carga_Prohibicion_Folios(in_.fechaCierre);
    identidad_.Carga_Custodias_Vigentes_Mem(in_.fechaCierre);
    mem.Carga_Identidad_Credencial_Mem();
}

void Run::lists() {
    const ConsolidatedLists listas = stockLists(in_.cartera);
    empresas_ = listas.empresas;
    carteras_ = listas.carteras;
    if (svci()) {
        excluidos_ =
            allTexts(QStringLiteral("SELECT DISTINCT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = 'SUSESO'"
                                    " AND parametro = 'INSTEXT'"),
                     {});
    }
}

std::vector<Holding> Run::select() {
    core::Params params;
    const QString filtro =
        holdingsFilter(in_.consolida, empresas_, carteras_, empresaUsuario_, in_.cartera.trimmed(), params);
    // The excluded instruments never reach the table, whichever branch selects them.
    QString excluidos;
    if (!excluidos_.isEmpty()) {
        const core::InList x = core::makeInList(QStringLiteral("ext"), excluidos_);
        excluidos = x.sql;
        params << x.params;
    }
    const QString sql = selectionSql(filtro, excluidos);
    params.append({QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)});
    return selectAll(sql, params, holdingOf);
}

bool Run::equivalencia(const QString& objeto, const QString& codigo, QString& equiv) {
    return equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
}

const Run::Phase Run::kPhases[] = {
    &Run::emisorPagador,
    &Run::monedaDeConversion,
    &Run::fondoYMoneda,
    &Run::instrumentoSupervisor,
    &Run::prohibicionDescriptorYPrepago,
    &Run::relacionYCustodia,
    &Run::rutYPais,
    &Run::valorDeCambio,
    &Run::tasas,
};

bool Run::derive(const Holding& h, Derived& d) {
    for (const Phase phase : kPhases)
        if (!(this->*phase)(h, d))
            return false;
    return true;
}

// The paying issuer stands for the issuer in the SVCI rows.
bool Run::emisorPagador(const Holding& h, Derived& d) {
    d.emisor = h.emisor;
    if (!svci())
        return true;
    bool pagador = false;
    QString emisorPagador;
    DM_FuncionesMemory().Emisor_Pagador_Mem(h.emisor, QString(), emisorPagador, pagador, in_.fechaCierre);
    if (pagador && !emisorPagador.trimmed().isEmpty())
        d.emisor = emisorPagador.trimmed();
    return true;
}

// 1 conversion currency, looked up only when the portfolio changes
bool Run::monedaDeConversion(const Holding& h, Derived& d) {
    d.moneda = monedaOverride_;
    if (!d.moneda.isEmpty())
        return true;
    if (h.cartera != carteraAnterior_) {
        carteraAnterior_ = h.cartera;
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT MONEDA_CARTERA FROM YQ_FIN_CARTERAS WHERE COD_CARTERA = :c ORDER BY COD_EMPRESA"));
        q.bind(QStringLiteral(":c"), h.cartera);
        q.exec();
        carteraConMoneda_ = q.next();
        monedaConversion_ = carteraConMoneda_ ? q.asString(0).trimmed() : QString();
    }
    if (!carteraConMoneda_) {
        error(QStringLiteral(" Datos Cartera "),
              QStringLiteral("No existe Moneda Conversion Para Cartera ;") + h.cartera);
        return false;
    }
    d.moneda = monedaConversion_;
    return true;
}

// 2 fund type, 3 currency
bool Run::fondoYMoneda(const Holding& h, Derived& d) {
    if (!equivalencia(QStringLiteral("TIPOFONDO"), h.cartera, d.tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (%1): ").arg(sistema()),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + h.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDO)"));
        return false;
    }
    if (!equivalencia(QStringLiteral("MONEDA"), h.monedaInstrum, d.monedaEquiv)) {
        error(QStringLiteral("Codigo Equivalencia(%1): ").arg(sistema()),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + h.monedaInstrum);
        return false;
    }
    return true;
}

// 4 issuer data, 5 instrument code
bool Run::instrumentoSupervisor(const Holding& h, Derived& d) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = in_.fechaCierre;
    QString tipoEmisor, descripcion;
    bool hallado = false;
    identidad_.Tipo_Emisor_Mem(d.emisor, fecha, tipoEmisor, descripcion, hallado);
    const double itemDir = mem.default_direccion_Mem(d.emisor, fecha);
    mem.Pais_Para_CodGeo_Mem(mem.Codigo_Geo_IdDir_Mem(d.emisor, itemDir), d.pais);
    if (!identidad_.Busca_Equivalencia_Instrum_Mem(kSuseso, h.instrumento, tipoEmisor, fecha, h.serie,
                                                   d.emisor, d.pais, d.instrumento) ||
        d.instrumento.trimmed().isEmpty()) {
        if (!equivalencia(QStringLiteral("INSTRUM"), h.instrumento, d.instrumento)) {
            error(QStringLiteral(" Codigo Equivalencia(%1): ").arg(sistema()),
                  QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + h.instrumento);
            return false;
        }
    }
    d.instrumento = d.instrumento.trimmed();
    return true;
}

// 6 prohibition, 7 descriptor flag, 8 prepayment: only series have one
bool Run::prohibicionDescriptorYPrepago(const Holding& h, Derived& d) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    d.prohibido =
        mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(d.emisor, h.nemotecnico) ||
        mem.Busca_Prohibicion_Folios_Mem(empresaUsuario_, h.cartera, h.transaccion, h.folio, h.item);
    d.descriptor = h.siNoDescriptor;
    if (d.descriptor == QLatin1String("N") &&
        (h.tipoInstrum == QLatin1String("B") || h.tipoInstrum == QLatin1String("U")))
        d.descriptor = h.tipoInstrum;
    d.fechaPrepago = h.fechaPrepago;
    d.opcion = (h.opcionPrepago == QLatin1String("F") || h.opcionPrepago == QLatin1String("N"))
                   ? QStringLiteral("N")
                   : QStringLiteral("S");
    if (h.tipoInstrum != QLatin1String("S")) {
        d.fechaPrepago = 0;
        d.opcion = QStringLiteral("N");
    }
    return true;
}

// 9 related party, 10 custody, 11 custody eligibility
bool Run::relacionYCustodia(const Holding& h, Derived& d) {
    d.relacionado = relatedIssuer(empresaUsuario_, d.emisor);
    CustodyItem item{h.transaccion,
                     h.folio,
                     h.instrumento,
                     h.item,
                     identidad_.Custodia_Actual_Mem(h.empresa, h.transaccion, h.folio, h.item),
                     h.custodiaDest};
    HoldingCustody custodia;
    if (!holdingCustody(item, in_.fechaCierre, nodos_, errores_, custodia))
        return false;
    d.custodiaInv = custodia.custodiaInv;
    d.custodio = custodia.custodio;
    d.susceptible = custodia.susceptible;
    return true;
}

// 12 issuer RUT, 13 user's country and deposit term
bool Run::rutYPais(const Holding& h, Derived& d) {
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(d.emisor, d.rut);
    if (d.rut.trimmed().isEmpty()) {
        error(QStringLiteral("Datos Emisor : "),
              QStringLiteral("No existe Credencial,para Emisor ;") + d.emisor);
        return false;
    }
    if (DM_Variables_Menu().sPais_Usuario.trimmed().isEmpty()) {
        error(QStringLiteral("Dirección, Pais Emisor :"),
              QStringLiteral("Error en definición de dirección para Emisor: ") + d.emisor +
                  QStringLiteral(".") + QStringLiteral("No se Encuentra país para Dirección. "));
        return false;
    }
    d.instrumento = depositCode(d.instrumento, h.fechaOperacion, h.fechaVencimiento);
    return true;
}

// 14 the instrument currency must have a value in the conversion currency; silently skipped
bool Run::valorDeCambio(const Holding& h, Derived& d) {
    double valor = 0;
    bool conValor = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(h.monedaInstrum, d.moneda, QStringLiteral("BC"),
                                              in_.fechaCierre, valor, conValor);
    return conValor;
}

// 16 origin rates (a multi-origin setting keeps the origin the first rate came from), 15 market rate
bool Run::tasas(const Holding& h, Derived& d) {
    const TDateTime fecha = in_.fechaCierre;
    QString tipo;
    const TRegistro_Fechas sinFechas{};
    DM_ComunInversiones().lee_tasa_mercado(h.nemotecnico, h.tipoInstrum, h.instrumento, sinFechas, QString(),
                                           fecha, origenLva_, d.tirLva, tipo);
    DM_ComunInversiones().lee_tasa_mercado(h.nemotecnico, h.tipoInstrum, h.instrumento, sinFechas, QString(),
                                           fecha, origenRa_, d.tirRa, tipo);
    d.tasaMercado = h.tirMercado;
    if (svci()) {
        d.tasaMercado = svciMarketRate(d.tirLva, d.tirRa);
        return true;
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Valor FROM YQ_FIN_TASA_MERCAD WHERE Codigo_Nemotecnico = :n AND Fecha = :f"
                       " AND Origen = 'TIR_PROM'"));
    q.bind(QStringLiteral(":n"), h.nemotecnico);
    q.bindDate(QStringLiteral(":f"), fecha);
    q.exec();
    if (q.next() && !q.isNull(0))
        d.tasaMercado = q.asDouble(0);
    return true;
}

void Run::fill(const Holding& h, const Derived& d, SusStockRfRow& r) {
    // 17 series
    fillCommon(r, h, d, in_.fechaCierre,
               DM_Comun().Existe_param_proceso(kSuseso, QStringLiteral("INSTRUM"), h.instrumento));
    r.INSTRUMENTO = d.instrumento;
}

void Run::fill(const Holding& h, const Derived& d, SvciStockRfRow& r) {
    const TDateTime fecha = in_.fechaCierre;
    // 16 business and circular groups
    const SvciGroups grupos = svciGroups(d.emisor, h.cartera, h.instrumento, fecha, errores_);
    // 16c ticker and series codes
    QString nemEquiv, serieEquiv;
    if (!equivalencia(QStringLiteral("NEMOTECNIC"), h.nemotecnico, nemEquiv))
        nemEquiv = h.nemotecnico;
    if (!equivalencia(QStringLiteral("NEMSERIE"), h.nemotecnico, serieEquiv))
        serieEquiv = h.serie;
    // 17 series
    const bool sinSerie = DM_Comun().Existe_param_proceso(kSuseso, QStringLiteral("EMIBC"), h.instrumento);

    fillCommon(r, h, d, fecha, sinSerie);
    r.TRANSACCION = h.transaccion;
    r.EMISOR = d.emisor;
    r.TIPO_INSTRUMENTO = h.tipoInstrum;
    r.INSTRUMENTO = h.instrumento;
    r.INSTRUMENTO_EQUIV = d.instrumento;
    r.NEMOTECNICO_EQUIV = nemEquiv;
    r.SERIE_EQUIV = sinSerie ? QString() : serieEquiv;
    r.GRUPO_EMPRESARIAL = grupos.grupo;
    r.GRUPO_EMPRESARIAL_EQUIV = grupos.grupoEquiv;
    r.GRUPO_CIRCULAR = grupos.circular;
}

}  // namespace

bool equivalencia(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                  QString& equiv) {
    bool encontro = false;
    equiv.clear();
    DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, codigo, fecha, equiv, encontro);
    equiv = equiv.trimmed();
    return encontro && !equiv.isEmpty();
}

bool equivalenciaSuseso(const QString& objeto, const QString& codigo, TDateTime fecha, QString& equiv) {
    return equivalencia(kSuseso, objeto, codigo, fecha, equiv);
}

SvciGroups svciGroups(const QString& emisor, const QString& cartera, const QString& instrumento,
                      TDateTime fecha, MutualErrorList& errores) {
    SvciGroups g;
    const QString grupoEmisor =
        firstText(QStringLiteral(
                      "SELECT GRUPO_EMISOR FROM YQ_FIN_ESTADO_EMI WHERE EMISOR = :e AND FECHA_DESDE <= :f"
                      " AND (FECHA_HASTA >= :f OR FECHA_HASTA IS NULL) ORDER BY FECHA_DESDE"),
                  {{QStringLiteral(":e"), emisor}, {QStringLiteral(":f"), core::ToIsoText(fecha)}})
            .trimmed();
    if (!grupoEmisor.isEmpty()) {
        g.grupo = grupoEmisor;
        if (!equivalenciaSuseso(QStringLiteral("GRPEMISOR"), g.grupo, fecha, g.grupoEquiv))
            g.grupoEquiv = g.grupo.mid(6, 9).trimmed();
        if (g.grupo == QLatin1String("SIN CLASIF"))
            g.grupoEquiv = QStringLiteral("0");
    }
    // Only the portfolios listed under the process report a circular group.
    QString listada;
    if (DM_Comun().Busca_param_proceso(kSuseso, cartera, listada)) {
        g.circular.clear();
        double nodo = 0;
        DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), instrumento,
                                                           QStringLiteral("GRCIRCULAR"), nodo);
        QString desc;
        if (nodo != 0)
            DM_ComunInversiones().Busca_Descripcion_Clasificacion(QStringLiteral("GRCIRCULAR"), nodo, desc);
        if (nodo != 0 && !desc.trimmed().isEmpty() &&
            !DM_ComunInversiones().Obtiene_Cuenta(desc, g.circular)) {
            g.circular.clear();
            errores.Inserta_Errores(QStringLiteral("Grupo Circular"),
                                    QStringLiteral("Instrumento no Clasificado ") + instrumento);
        }
    }
    return g;
}

StockRfOutcome runStockRf(StockRfKind kind, const QString& caption, const StockRfInputs& in,
                          MutualErrorList& errores, core::Progress& progress) {
    return Run(kind, caption, in, errores, progress).run();
}

bool stockInputsValid(const QString& caption, const StockRfInputs& in, StockRfOutcome& out) {
    if (in.cartera.trimmed().isEmpty()) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar una Cartera Válida"));
        out.foco = StockRfControl::Cartera;
        return false;
    }
    if (in.fechaCierre == core::kNullDate) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        out.foco = StockRfControl::FechaCierre;
        return false;
    }
    return true;
}

void stockRunEnded(const QString& caption, bool abortado, RunOutcome& out) {
    out.fin = abortado ? RunOutcome::Fin::Abortado : RunOutcome::Fin::Terminado;
    if (abortado)
        core::ui().warning(caption, QStringLiteral("Proceso Abortado ..."));
    else
        core::ui().information(caption, QStringLiteral("Proceso Finalizado..."));
}

void stockRunFailed(RunOutcome& out) {
    out.fin = RunOutcome::Fin::Fallido;
    out.insertados = 0;
}

double svciMarketRate(double tirLva, double tirRa) {
    if (tirLva == 0)
        return tirRa;
    if (tirRa == 0)
        return tirLva;
    return (tirLva + tirRa) / 2;
}

QString depositCode(const QString& codigo, TDateTime fechaOperacion, TDateTime fechaVencimiento) {
    if (codigo != QLatin1String("DPC") && codigo != QLatin1String("DPL"))
        return codigo;
    return fechaVencimiento - fechaOperacion > 365 ? QStringLiteral("DPL") : QStringLiteral("DPC");
}

}  // namespace mutual_runs
