// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciStockRfInt.h"

#include <QXmlStreamWriter>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/SeriesInForce.h"
#include "mutual_runs/SusesoCustody.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "svci/SvciStockRun.h"

namespace svci {

namespace {

const QString kSuseso = QStringLiteral("SUSESO");
const QString kTabla = QStringLiteral("YQ_SVCI_STOCK_RF_INT");

struct Holding {
    QString empresa, cartera, transaccion, folio, tipoInstrum, emisor, nemotecnico, instrumento, moneda;
    QString tipoNominales, tasaBase, clasifRiesgo, custodiaDest, motivoInv, serie;
    double item = 0, valorNominal = 0, tasaEmision = 0, tasaInteres = 0, valorCompra = 0, tirCompra = 0;
    double valorPteCompra = 0, tirMercado = 0, valorRazonable = 0, valorFinal = 0;
    TDateTime fechaOperacion = 0, fechaEmision = 0, fechaVencimiento = 0;
};

Holding holdingOf(const core::Query& q) {
    auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
    auto n = [&q](const char* c) { return q.asDouble(QString::fromLatin1(c)); };
    auto d = [&q](const char* c) { return q.asDate(QString::fromLatin1(c)); };
    Holding h;
    h.empresa = s("Empresa");
    h.cartera = s("Cartera");
    h.transaccion = s("Transaccion");
    h.folio = s("Folio_Interno");
    h.item = n("Item_Omd");
    h.tipoInstrum = s("Tipo_Instrum");
    h.valorNominal = n("Valor_Nominal");
    h.emisor = s("Emisor");
    h.nemotecnico = s("Nemotecnico");
    h.instrumento = s("Instrumento");
    h.moneda = s("Moneda_Instrum");
    h.fechaOperacion = d("Fecha_Operacion");
    h.fechaEmision = d("Fecha_Emision");
    h.fechaVencimiento = d("Fecha_Vencimiento");
    h.tipoNominales = s("Tipo_Nominales");
    h.tasaEmision = n("Tasa_Emision");
    h.tasaInteres = n("Tasa_de_Interes");
    h.tasaBase = s("Tasa_Base");
    h.valorCompra = n("Valor_Compra");
    h.tirCompra = n("Tir_Compra");
    h.valorPteCompra = n("Valor_Pte_MC_Cpa");
    h.tirMercado = n("Tir_Mercado");
    h.valorRazonable = n("Valor_Razonable");
    h.valorFinal = n("Valor_Final");
    h.clasifRiesgo = s("Clasif_Riesgo");
    h.custodiaDest = s("Custodia_Dest");
    h.motivoInv = s("Motivo_Inv");
    h.serie = s("Serie");
    return h;
}

// Six branches: series or not, outright or under a pact, and the implicit issues of series (held
// whatever their maturity says); only the series under a pact must have a foreign issuer.
QString selectionSql(const QString& filtro, const QString& instrumentos) {
    const QString columnas =
        QStringLiteral(
            "SELECT b.Empresa, a.Cartera, b.Transaccion, b.Folio_Interno, b.Item_Omd, b.Tipo_Instrum,"
            " x.Valor_Nominal, %1, x.Nemotecnico, a.Fecha_Operacion, x.Tasa_Emision AS Tasa_de_Interes,"
            " b.Valor_Invertido_MC AS Valor_Compra, x.Tasa_Compra AS Tir_Compra, x.Valor_Pte_MC_Cpa,"
            " x.Tasa_Mercado_Mdo AS Tir_Mercado, x.Valor_Pte_MC_Mdo AS Valor_Razonable,"
            " x.Valor_Final_SVS_MC AS Valor_Final, x.Clasif_Riesgo, b.Custodia_Dest, a.Codigo_Bolsa AS "
            "Motivo_Inv,"
            " b.Serie") +
        mutual_runs::stockResultsJoin();
    const QString serie = QStringLiteral(
        "c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento, g.Unidad_Mon AS Moneda_Instrum,"
        " c.Fecha_Emision, c.Fecha_Vencimiento, g.Tipo_Nominales, g.Tasa_Emision, %1 AS Tasa_Base");
    const QString otro = QStringLiteral(
        "b.Emisor, b.Instrumento, b.Moneda_Instrum, b.Fecha_Emision, b.Fecha_Vencimiento, b.Tipo_Nominales,"
        " b.Tasa_Emision, b.Tasa_Base_Pacto AS Tasa_Base");
    const QString donde = mutual_runs::stockPurchasesWhere();
    const QString sinPacto = mutual_runs::pactCondition(false);
    const QString conPacto = mutual_runs::pactCondition(true);
    // An address in a division of a foreign country, or one in force in a foreign country itself.
    const QString extranjero = QStringLiteral(
        " AND b.Emisor IN (SELECT d.Codigo_Identidad FROM YQ_SYS_ID_DIR d WHERE d.Codigo_Geo IN"
        " (SELECT e.Cod_Desc_Division FROM YQ_SYS_DESC_GEO e JOIN YQ_SYS_PAIS f ON f.Cod_Pais = e.Cod_Pais"
        " WHERE f.Nacion_Pais = 'E')"
        " OR (d.Codigo_Geo IN (SELECT f2.Cod_Pais FROM YQ_SYS_PAIS f2 WHERE f2.Nacion_Pais = 'E')"
        " AND (d.Fecha_Desde IS NULL OR d.Fecha_Desde <= :Fecha)"
        " AND (d.Fecha_Hasta IS NULL OR d.Fecha_Hasta >= :Fecha)))");
    const QString joinsSerie =
        mutual_runs::seriesJoins(QStringLiteral("x.Nemotecnico"), QStringLiteral(":Fecha"));
    const QString joinOtro = QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento");
    const auto enLista = [&instrumentos](const QString& columna) {
        return instrumentos.isEmpty()
                   ? QString()
                   : QStringLiteral(" AND ") + columna + QStringLiteral(" IN ") + instrumentos;
    };
    const QString listaSerie = enLista(QStringLiteral("c.Codigo_Instrumento"));
    const QString listaOtro = enLista(QStringLiteral("b.Instrumento"));
    const QString noImplicita = QStringLiteral(
        " AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S') AND c.Fecha_Vencimiento >= :Fecha");
    const QString implicita = QStringLiteral(" AND c.Emision_Implicita = 'S'");

    const QString serieBase =
        columnas.arg(serie) + joinsSerie + donde + QStringLiteral(" AND b.Tipo_Instrum = 'S'");
    const QString otroBase = columnas.arg(otro) + joinOtro + donde +
                             QStringLiteral(" AND b.Tipo_Instrum <> 'S'") +
                             QStringLiteral(" AND b.Fecha_Vencimiento >= :Fecha") + listaOtro;
    const QString valorPar = QStringLiteral("g.Tasa_Valor_PAR");
    const QString basePacto = QStringLiteral("b.Tasa_Base_Pacto");
    const QStringList ramas = {
        serieBase.arg(valorPar) + sinPacto + listaSerie + noImplicita,
        otroBase + sinPacto,
        serieBase.arg(basePacto) + conPacto + listaSerie + noImplicita + extranjero,
        otroBase + conPacto,
        serieBase.arg(basePacto) + sinPacto + listaSerie + implicita,
        serieBase.arg(basePacto) + conPacto + listaSerie + implicita,
    };
    QStringList conFiltro;
    for (const QString& rama : ramas)
        conFiltro << rama + filtro;
    return conFiltro.join(QStringLiteral(" UNION "));
}

class Run : StockRun {
  public:
    using StockRun::StockRun;

    StockRfOutcome run();

  private:
    void prepare();
    std::vector<Holding> select();
    bool equivalencia(const QString& proceso, const QString& objeto, const QString& codigo, QString& equiv);
    QString rating(const QString& clasificacion);
    QString razonSocial(const QString& identidad);

    // One holding's values its phases share: the holding and what a phase leaves for a later one.
    struct Derivation {
        const Holding& h;
        QString moneda{};  // the conversion currency
        QString tipoFondo{}, monedaEquiv{};
        QString codigoGeo{}, pais{};  // of the issuer's default address
        bool prohibido = false, relacionado = false;
        QString clasif{}, susceptible{}, custodio{}, nombreCustodio{}, nemEquiv{}, cobertura{};
        QString clasificacion{}, nombreEmisor{}, regulador{}, riesgoPais{};
    };
    // The phases that derive a holding's row, in order (kPhases); each false when a rule refuses
    // the holding (its error listed, except for a currency without a value, left out silently).
    bool monedaDeConversion(Derivation& d);
    bool fondoYMoneda(Derivation& d);
    bool paisEInstrumento(Derivation& d);
    bool prohibicionRelacionYRiesgo(Derivation& d);
    bool susceptibleDeCustodia(Derivation& d);
    bool custodia(Derivation& d);
    bool credencialYDireccion(Derivation& d);
    bool valorDeCambio(Derivation& d);
    bool nemotecnicoYCobertura(Derivation& d);
    bool clasificacionDeInversion(Derivation& d);
    bool nombreDelEmisor(Derivation& d);
    bool reguladorYRiesgoPais(Derivation& d);
    using Phase = bool (Run::*)(Derivation&);
    static const Phase kPhases[];

    bool derive(const Holding& h, SvciStockRfIntRow& r);
    void fill(const Derivation& d, SvciStockRfIntRow& r) const;

    B1IdentityCaches identidad_;
    QString monedaConver_;
    std::array<int, 3> nodos_{0, 0, 0};  // custodiable, exception, non-custodiable
    QStringList empresas_, carteras_, instrumentos_;
    bool riesgoComoEsta_ = false;
    bool hayCobertura_ = false;
};

StockRfOutcome Run::run() {
    if (!inputsValid(caption_, in_.cartera, in_.fechaCierre, out_))
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    RowRun<Holding, SvciStockRfIntRow> filas;
    filas.caption = caption_;
    filas.prepare = [this] {
        progress_.setText(QStringLiteral("Seleccionando :"));
        prepare();
        // Every portfolio of the company goes: the run reports the date anew.
        return companyRowsOfDate(in_.fechaCierre, empresa_, QStringLiteral("Generación Stock RF INT"));
    };
    filas.select = [this] { return select(); };
    filas.rows = oneRowEach<Holding, SvciStockRfIntRow>([this](const Holding& h, SvciStockRfIntRow& r) {
        errores_.setHolding(h.nemotecnico, h.emisor, h.instrumento, h.serie);
        return derive(h, r);
    });
    replaceRows(filas, errores_, progress_, out_);
    return out_;
}

void Run::prepare() {
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    nodos_ = mutual_runs::custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
    DM_Comun().Busca_param_proceso(QStringLiteral("VALORIZA"), QStringLiteral("MON_CONVER"), monedaConver_);
    monedaConver_ = monedaConver_.trimmed();
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Prohibicion_Emisor_Nemotecnico(in_.fechaCierre);
    mem.Carga_Prohibicion_Folios(in_.fechaCierre);
    identidad_.Carga_Custodias_Vigentes_Mem(in_.fechaCierre);
    mem.Carga_Identidad_Credencial_Mem();

    const QString pid = QString::number(session::RunId());
    empresas_ = allTexts(QStringLiteral("SELECT DISTINCT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :pid"
                                        " AND parametro = 'EMPRESA'"),
                         {{QStringLiteral(":pid"), pid}});
    if (empresas_.isEmpty())
        empresas_ = QStringList{empresa_};
    const core::InList enEmpresas = core::makeInList(QStringLiteral("e"), empresas_);
    core::Params params = enEmpresas.params;
    params.append({QStringLiteral(":pid"), session::RunId()});
    carteras_ =
        allTexts(QStringLiteral("SELECT DISTINCT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Empresa IN %1"
                                " AND Pid = :pid")
                     .arg(enEmpresas.sql),
                 params);
    if (carteras_.isEmpty())
        carteras_ = QStringList{in_.cartera.trimmed()};
    instrumentos_ =
        allTexts(QStringLiteral("SELECT DISTINCT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = 'SUSESO'"
                                " AND parametro = 'INSTEXT'"),
                 {});
    riesgoComoEsta_ =
        DM_Comun().Existe_param_proceso(kSuseso, QStringLiteral("CATRIESGO"), QStringLiteral("RIESGO"));
    hayCobertura_ = Existen_Registros_para_cobertura(in_.fechaCierre);
}

std::vector<Holding> Run::select() {
    core::Params params;
    const QString filtro = mutual_runs::holdingsFilter(in_.consolida, empresas_, carteras_, empresa_,
                                                       in_.cartera.trimmed(), params);
    QString instrumentos;
    if (!instrumentos_.isEmpty()) {
        const core::InList x = core::makeInList(QStringLiteral("ins"), instrumentos_);
        instrumentos = x.sql;
        params << x.params;
    }
    params.append({QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)});
    return mutual_runs::selectAll(selectionSql(filtro, instrumentos), params, holdingOf);
}

bool Run::equivalencia(const QString& proceso, const QString& objeto, const QString& codigo, QString& equiv) {
    return mutual_runs::equivalencia(proceso, objeto, codigo, in_.fechaCierre, equiv);
}

QString Run::rating(const QString& clasificacion) {
    if (riesgoComoEsta_)
        return clasificacion;
    QString equiv;
    return equivalencia(kSuseso, QStringLiteral("CATRIESGO"), clasificacion, equiv) ? equiv : clasificacion;
}

QString Run::razonSocial(const QString& identidad) {
    return DM_Comun()
        .ValidaCaracteresCirculares(
            firstText(
                QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :c"),
                {{QStringLiteral(":c"), identidad}})
                .trimmed())
        .trimmed();
}

const Run::Phase Run::kPhases[] = {
    &Run::monedaDeConversion,         &Run::fondoYMoneda,          &Run::paisEInstrumento,
    &Run::prohibicionRelacionYRiesgo, &Run::susceptibleDeCustodia, &Run::custodia,
    &Run::credencialYDireccion,       &Run::valorDeCambio,         &Run::nemotecnicoYCobertura,
    &Run::clasificacionDeInversion,   &Run::nombreDelEmisor,       &Run::reguladorYRiesgoPais,
};

bool Run::derive(const Holding& h, SvciStockRfIntRow& r) {
    Derivation d{h};
    for (const Phase phase : kPhases)
        if (!(this->*phase)(d))
            return false;
    fill(d, r);
    return true;
}

bool Run::monedaDeConversion(Derivation& d) {
    d.moneda = monedaConver_;
    if (!d.moneda.isEmpty())
        return true;
    d.moneda = firstText(QStringLiteral("SELECT MONEDA_CARTERA FROM YQ_FIN_CARTERAS WHERE COD_CARTERA = :c"
                                        " ORDER BY COD_EMPRESA"),
                         {{QStringLiteral(":c"), d.h.cartera}})
                   .trimmed();
    if (!d.moneda.isEmpty())
        return true;
    error(QStringLiteral(" Datos Cartera "),
          QStringLiteral("No existe Moneda Conversion Para Cartera ;") + d.h.cartera);
    return false;
}

bool Run::fondoYMoneda(Derivation& d) {
    if (!equivalencia(kSuseso, QStringLiteral("TIPOFONDO"), d.h.cartera, d.tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + d.h.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDO)"));
        return false;
    }
    if (!equivalencia(kSuseso, QStringLiteral("MONEDA"), d.h.moneda, d.monedaEquiv)) {
        error(QStringLiteral("Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + d.h.moneda);
        return false;
    }
    return true;
}

// The issuer's country; the instrument must have a supervisor's code, though the row does not
// keep it.
bool Run::paisEInstrumento(Derivation& d) {
    const Holding& h = d.h;
    const TDateTime fecha = in_.fechaCierre;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    QString tipoEmisor, descripcion;
    bool hallado = false;
    identidad_.Tipo_Emisor_Mem(h.emisor, fecha, tipoEmisor, descripcion, hallado);
    const double itemDir = mem.default_direccion_Mem(h.emisor, fecha);
    d.codigoGeo = mem.Codigo_Geo_IdDir_Mem(h.emisor, itemDir).trimmed();
    mem.Pais_Para_CodGeo_Mem(d.codigoGeo, d.pais);
    d.pais = d.pais.trimmed();
    QString instrumento;
    if ((identidad_.Busca_Equivalencia_Instrum_Mem(kSuseso, h.instrumento, tipoEmisor, fecha, h.serie,
                                                   h.emisor, d.pais, instrumento) &&
         !instrumento.trimmed().isEmpty()) ||
        equivalencia(kSuseso, QStringLiteral("INSTRUM"), h.instrumento, instrumento))
        return true;
    error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
          QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + h.instrumento);
    return false;
}

bool Run::prohibicionRelacionYRiesgo(Derivation& d) {
    const Holding& h = d.h;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    d.prohibido = mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(h.emisor, h.nemotecnico) ||
                  mem.Busca_Prohibicion_Folios_Mem(empresa_, h.cartera, h.transaccion, h.folio, h.item);
    d.relacionado = relatedIssuer(h.emisor);
    d.clasif = rating(h.clasifRiesgo).trimmed();
    return true;
}

bool Run::susceptibleDeCustodia(Derivation& d) {
    const Holding& h = d.h;
    d.susceptible =
        mutual_runs::custodyMark(h.transaccion, h.folio, h.item, h.instrumento, in_.fechaCierre, nodos_);
    if (!d.susceptible.isEmpty())
        return true;
    error(QStringLiteral("Lectura : "), QStringLiteral("Instrumento ") + h.instrumento +
                                            QStringLiteral(" No tiene clasificacion de custodia;"));
    return false;
}

bool Run::custodia(Derivation& d) {
    const Holding& h = d.h;
    QString custodia = identidad_.Custodia_Actual_Mem(h.empresa, h.transaccion, h.folio, h.item).trimmed();
    if (custodia.isEmpty())
        custodia = DM_Comun().ValidaCaracteresCirculares(h.custodiaDest).trimmed();
    d.custodio = QStringLiteral("DCV");
    if (custodia != QLatin1String("DCV")) {
        if (!equivalencia(kSuseso, QStringLiteral("CUSTODIA"), custodia, d.custodio))
            d.custodio = QStringLiteral("EXT");
        if (d.custodio == QLatin1String("EXT"))
            d.nombreCustodio = razonSocial(custodia);
    }
    return true;
}

bool Run::credencialYDireccion(Derivation& d) {
    const Holding& h = d.h;
    QString rut;
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(h.emisor, rut);
    if (rut.trimmed().isEmpty()) {
        error(QStringLiteral("Datos Emisor : "),
              QStringLiteral("No existe Credencial,para Emisor ;") + h.emisor);
        return false;
    }
    if (d.codigoGeo.isEmpty()) {
        error(QStringLiteral("Dirección, Pais Emisor :"),
              QStringLiteral("Error en definición de dirección para Emisor: ") + h.emisor +
                  QStringLiteral(".") + QStringLiteral("No se Encuentra país para Dirección. "));
        return false;
    }
    return true;
}

// A currency without a value in the conversion currency is left out, silently.
bool Run::valorDeCambio(Derivation& d) {
    double valor = 0;
    bool conValor = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(d.h.moneda, d.moneda, QStringLiteral("BC"), in_.fechaCierre,
                                              valor, conValor);
    return conValor;
}

bool Run::nemotecnicoYCobertura(Derivation& d) {
    const Holding& h = d.h;
    if (!equivalencia(kSuseso, QStringLiteral("NEMOTECNIC"), h.nemotecnico, d.nemEquiv))
        d.nemEquiv = h.nemotecnico;
    QString dato;
    d.cobertura = QStringLiteral("N");
    DM_Comun().Busca_Datos_Universales(h.empresa, h.transaccion, h.folio, in_.fechaCierre,
                                       QStringLiteral("TIPOCOB"), h.item, dato);
    if (!dato.trimmed().isEmpty()) {
        d.cobertura = QStringLiteral("S") + dato.trimmed();
    } else if (hayCobertura_) {
        QString tipo;
        DM_ComunInversiones().Busca_Cobertura_XJV(h.empresa, h.transaccion, h.folio, h.item, tipo);
        if (!tipo.trimmed().isEmpty() && tipo.trimmed() != QLatin1String("N"))
            d.cobertura = QStringLiteral("S") + tipo.trimmed();
    }
    return true;
}

bool Run::clasificacionDeInversion(Derivation& d) {
    const QString& motivo = d.h.motivoInv;
    d.clasificacion = QStringLiteral("M");
    if (motivo.isEmpty() ||
        equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("MOTIVO"), motivo, d.clasificacion))
        return true;
    error(QStringLiteral("Lectura : "), QStringLiteral("No existe Código de Equivalencia Para Motivo ;") +
                                            motivo +
                                            QStringLiteral(" Cod.Proceso SVS-1835 y Cod.Objeto MOTIVO "));
    return false;
}

bool Run::nombreDelEmisor(Derivation& d) {
    const Holding& h = d.h;
    d.nombreEmisor = razonSocial(h.emisor);
    if (!d.nombreEmisor.isEmpty())
        return true;
    error(QStringLiteral(" Custodia : "), QStringLiteral("No existe Razón Social Para Custodia ;") +
                                              h.emisor + QStringLiteral(" Transacción ;") + h.transaccion +
                                              QStringLiteral(" Folio ;") + h.folio +
                                              QStringLiteral(" Item ;") + QString::number(h.item));
    return false;
}

bool Run::reguladorYRiesgoPais(Derivation& d) {
    d.regulador =
        DM_ComunInversiones().leer_regulador(d.h.emisor, d.h.instrumento, in_.fechaCierre).trimmed();
    if (d.regulador.isEmpty())
        d.regulador = QStringLiteral("S/Registro");
    d.riesgoPais = firstText(QStringLiteral("SELECT CLASIF_RIESGO FROM YQ_SYS_PAIS WHERE Cod_Pais = :p"),
                             {{QStringLiteral(":p"), d.pais}})
                       .trimmed();
    if (!d.riesgoPais.isEmpty())
        d.riesgoPais = rating(d.riesgoPais).trimmed();
    return true;
}

void Run::fill(const Derivation& d, SvciStockRfIntRow& r) const {
    const Holding& h = d.h;
    r.Empresa = h.empresa.left(10);
    r.Cartera = h.cartera.left(10);
    r.FECHA_PROCESO = in_.fechaCierre;
    r.TIPO_FONDO = d.tipoFondo.left(1).trimmed();
    r.TRANSACCION = h.transaccion.left(10);
    r.Folio_interno = h.folio.left(10);
    r.Item_OMD = h.item;
    r.TIPO_INSTRUMENTO = h.instrumento.left(10);
    r.VALOR_NOMINAL = h.valorNominal;
    r.PAIS = d.pais.left(2).trimmed();
    r.EMISOR = h.emisor.left(10).trimmed();
    r.NOMBRE_EMISOR = d.nombreEmisor.left(60);
    r.NEMOTECNICO = h.nemotecnico.left(30);
    r.NEMOTECNICO_EQUIV = d.nemEquiv.left(30);
    r.MONEDA_INSTRUM = d.monedaEquiv.left(10);
    r.FECHA_OPERACION = h.fechaOperacion;
    r.FECHA_COMPRA = h.fechaOperacion;
    r.FECHA_EMISION = h.fechaEmision;
    r.FECHA_VENCIMIENTO = h.fechaVencimiento;
    r.TIPO_NOMINALES = h.tipoNominales.left(1).trimmed();
    r.TRATAMIENTO = h.tipoInstrum == QLatin1String("S") ? QStringLiteral("CC") : QStringLiteral("SC");
    r.TASA_EMISION = h.tasaEmision;
    r.TASA_DE_INTERES = h.tasaInteres;
    r.TASA_BASE = h.tasaBase.left(10);
    r.VALOR_COMPRA_MC = h.valorCompra;
    r.TIR_COMPRA = h.tirCompra;
    r.VALOR_PTE_COMPRA_MC = h.valorPteCompra;
    r.TIR_MERCADO = h.tirMercado;
    r.VALOR_RAZONABLE = h.valorRazonable;
    r.VALOR_FINAL = h.valorFinal / 1000;  // in thousands
    r.PROHIBICION = d.prohibido ? QStringLiteral("S") : QStringLiteral("N");
    r.CLASIF_RIESGO = (d.clasif.isEmpty() ? QStringLiteral("S/C") : d.clasif).left(15);
    r.RELACIONADO = d.relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
    r.CLASIFICACION_INVERSION = d.clasificacion.left(1);
    r.COBERTURA = d.cobertura.left(10);
    r.SUSCEPTIBLE_CUSTODIA = d.susceptible;
    r.CUSTODIO = d.custodio.left(10);
    r.NOMBRE_CUSTODIO = d.nombreCustodio.left(60);
    r.CLASIF_RIESGO_PAIS = d.riesgoPais.left(15);
    r.REGULADOR = d.regulador.left(60);
}

const QString kMonto = QStringLiteral("############0.####");
const QString kTasa = QStringLiteral("##0.####");

void writeDetalle(QXmlStreamWriter& w, const SvciStockRfIntRow& r) {
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("FOLIO_OPERACION"), r.Folio_interno);
    writeText(w, QStringLiteral("ITEM_OPERACION"), formatMask(r.Item_OMD, kMonto));
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.TIPO_INSTRUMENTO);
    writeText(w, QStringLiteral("VALOR_NOMINAL"), formatMask(r.VALOR_NOMINAL, kMonto));
    writeText(w, QStringLiteral("PAIS"), r.PAIS);
    writeText(w, QStringLiteral("NOMBRE_EMISOR"), r.NOMBRE_EMISOR);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO);
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.MONEDA_INSTRUM);
    writeDate(w, QStringLiteral("FECHA_EMISION"), r.FECHA_EMISION);
    writeDate(w, QStringLiteral("FECHA_COMPRA"), r.FECHA_OPERACION);
    writeDate(w, QStringLiteral("FECHA_VENCIMIENTO"), r.FECHA_VENCIMIENTO);
    writeText(w, QStringLiteral("TIPO_NOMINALES"), r.TIPO_NOMINALES);
    writeText(w, QStringLiteral("TRATAMIENTO"), r.TRATAMIENTO);
    writeText(w, QStringLiteral("TASA_EMISION"), formatMask(r.TASA_EMISION, kTasa));
    writeText(w, QStringLiteral("TASA_DE_INTERES"), formatMask(r.TASA_DE_INTERES, kTasa));
    writeText(w, QStringLiteral("TASA_BASE"), r.TASA_BASE);
    writeText(w, QStringLiteral("VALOR_COMPRA"), formatMask(r.VALOR_COMPRA_MC, kMonto));
    writeText(w, QStringLiteral("TIR_COMPRA"), formatMask(r.TIR_COMPRA, QStringLiteral("##0.############")));
    writeText(w, QStringLiteral("VALOR_PRESENTE_A_TIR_COMPRA_MC"), formatMask(r.VALOR_PTE_COMPRA_MC, kMonto));
    writeText(w, QStringLiteral("TIR_MERCADO"), formatMask(r.TIR_MERCADO, kTasa));
    writeText(w, QStringLiteral("VALOR_RAZONABLE"), formatMask(r.VALOR_RAZONABLE, kMonto));
    writeText(w, QStringLiteral("VALOR_FINAL"), formatMask(r.VALOR_FINAL, QStringLiteral("############0")));
    writeText(w, QStringLiteral("PROHIBICION"), r.PROHIBICION);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO"), r.CLASIF_RIESGO);
    writeText(w, QStringLiteral("RELACIONADO"), r.RELACIONADO);
    writeText(w, QStringLiteral("CLASIFICACION_INVERSION"), r.CLASIFICACION_INVERSION);
    writeText(w, QStringLiteral("COBERTURA"), r.COBERTURA);
    writeText(w, QStringLiteral("CUSTODIA_INV"), r.CUSTODIO);
    writeText(w, QStringLiteral("NOMBRE_CUSTODIO"), r.NOMBRE_CUSTODIO);
    writeText(w, QStringLiteral("CLASIFICACION_RIESGO_PAIS"), r.CLASIF_RIESGO_PAIS);
    writeText(w, QStringLiteral("REGULADOR"), r.REGULADOR);
    w.writeEndElement();
}

const QString kFormatoSvci = QStringLiteral(
    "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO, a.TIPO_FONDO,"
    " a.FOLIO_INTERNO AS FOLIO_OPERACION, a.ITEM_OMD AS ITEM_OPERACION, a.TIPO_INSTRUMENTO, a.VALOR_NOMINAL,"
    " a.PAIS, a.NOMBRE_EMISOR, a.NEMOTECNICO, a.MONEDA_INSTRUM AS UNIDAD_MONETARIA, a.FECHA_EMISION,"
    " a.FECHA_COMPRA, a.FECHA_VENCIMIENTO, a.TIPO_NOMINALES, a.TRATAMIENTO, a.TASA_EMISION, "
    "a.TASA_DE_INTERES,"
    " a.TASA_BASE, a.VALOR_COMPRA_MC AS VALOR_COMPRA, a.TIR_COMPRA,"
    " a.VALOR_PTE_COMPRA_MC AS VALOR_PRESENTE_A_TIR_COMPRA_MC, a.TIR_MERCADO, a.VALOR_RAZONABLE, "
    "a.VALOR_FINAL,"
    " a.PROHIBICION, a.CLASIF_RIESGO AS CLASIFICACION_RIEGO, a.RELACIONADO, a.CLASIFICACION_INVERSION,"
    " a.COBERTURA, a.CUSTODIO AS custodia_Inv, a.NOMBRE_CUSTODIO, a.CLASIF_RIESGO_PAIS AS "
    "CLASIFICACION_RIESGO_PAIS,"
    " a.REGULADOR");

}  // namespace

StockRfOutcome runStockRfInt(const QString& caption, const StockRfInputs& in,
                             mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Run(caption, in, errores, progress).run();
}

bool Existen_Registros_para_cobertura(TDateTime fecha) {
    QStringList transacciones = DM_Comun().transactionsWithImplication(QStringLiteral("FORWARD"));
    transacciones << DM_Comun().transactionsWithImplication(QStringLiteral("DERIVADO"));
    const core::InList lista = core::makeInList(QStringLiteral("tr"), transacciones);
    core::Params params = lista.params;
    params.append({QStringLiteral(":Fecha"), core::ToIsoText(fecha)});
    params.append({QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()});
    return firstText(
               QStringLiteral(
                   "SELECT COUNT(*) FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :Fecha AND Empresa = :Empresa"
                   " AND Transaccion IN ") +
                   lista.sql,
               params)
               .toInt() > 0;
}

DataSet stockRfIntDataSet() {
    DataSet set;
    set.tabla = kTabla;
    set.prefijo = QStringLiteral("STOCKRFINT_");
    set.formatoPeriodo = QStringLiteral("yyyy-MM");
    set.archivoLog = QStringLiteral("Web_Service_StockInt_RF.txt");
    set.servicio = &service(QStringLiteral("IWsStockRfExtranjera1"));
    set.mensajeFinal = QStringLiteral("Archivos Generados ...");
    set.mensajeConExclamacion = true;
    set.detalles = [](const DocumentRows& filas) {
        return detailsOf<SvciStockRfIntRow>(filas, writeDetalle);
    };
    return set;
}

void exportStockRfInt(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(kTabla, kFormatoSvci, formatoSvci, true, carteras, fecha,
               QStringLiteral("Stock R.F. INT. (SVCI) ("));
}

}  // namespace svci
