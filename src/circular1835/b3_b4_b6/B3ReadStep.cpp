#include "circular1835/b3_b4_b6/B3ReadStep.h"

#include <QDate>
#include <QRegularExpression>
#include <span>
#include <utility>

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/RowRefusal.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b1/B1Run.h"
#include "circular1835/b3_b4_b6/B3WorkRow.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/ReAllocationItems.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Comun_Gestion.h"

namespace circular1835 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");
const QString kSinFechaTsa = QStringLiteral("Advertencia, no indicó Fecha TSA");

// A holding is skipped when it is not reported (managed or listed abroad, mostly foreign).
using refusal::Refusal;
using refusal::Skip;

// The run's scope with parameter names of their own, so that each part of a union binds its own.
generator::Scope partScope(const ReadRun& run, const QString& prefix, const QString& suffix) {
    generator::Scope scope = generator::scopeOf(run, prefix);
    static const QRegularExpression names(QStringLiteral(":(scope\\w+)"));
    scope.sql.replace(names, QStringLiteral(":\\1_") + suffix);
    for (auto& p : scope.params)
        p.first = p.first + QLatin1Char('_') + suffix;
    return scope;
}

// The run's operation items as held at the date (purchases, no derivatives, alive), of its
// companies: the run's copy holds only the items of folios with a re-allocation, as mended; every
// other item is read where it stands. 'item' is the operation item, joined on the key of 'keyOf';
// 'header' its operation, when the statement joins it already (else the join adds it); the copy's
// row of the item, if any, is 'item'_c, which gives the mended amounts.
struct RunItems {
    QString joins;      // the item, its header and its copied row
    QString condition;  // " AND ...": the item is held
    core::Params params;
};

RunItems runItems(const QString& item, const QString& keyOf, QString header, const QString& pid,
                  const QString& companies, TDateTime fecha) {
    const QString copy = item + QStringLiteral("_c");
    const auto sameKey = [](const QString& x, const QString& y) {
        return QStringLiteral("%1.Empresa = %2.Empresa AND %1.Transaccion = %2.Transaccion"
                              " AND %1.Folio_Interno = %2.Folio_Interno")
            .arg(x, y);
    };
    RunItems r;
    r.joins = QStringLiteral(" JOIN YQ_TRA_OMD_DET_RF ") + item + QStringLiteral(" ON ") + sameKey(item, keyOf) +
              QStringLiteral(" AND ") + item + QStringLiteral(".Item_Omd = ") + keyOf + QStringLiteral(".Item_Omd");
    if (header.isEmpty()) {
        header = item + QStringLiteral("_h");
        r.joins += QStringLiteral(" JOIN YQ_TRA_OMD ") + header + QStringLiteral(" ON ") + sameKey(header, item);
    }
    r.joins += QStringLiteral(" LEFT JOIN YQ_TEMP_OMD_DET_RF ") + copy + QStringLiteral(" ON ") + copy +
               QStringLiteral(".Pid = ") + pid + QStringLiteral(" AND ") + sameKey(copy, item) + QStringLiteral(" AND ") +
               copy + QStringLiteral(".Item_Omd = ") + item + QStringLiteral(".Item_Omd");
    const session::HeldItemConditions held = session::heldItemConditions(header, item, true, true, false, fecha);
    r.condition = QStringLiteral(" AND (") + copy + QStringLiteral(".Pid IS NOT NULL OR (NOT ") +
                  session::reAllocatedFolioCondition(item) + QStringLiteral(" AND ") + held.sql +
                  QStringLiteral(" AND ") + item + QStringLiteral(".Empresa IN ") + companies + QStringLiteral("))");
    r.params = held.params;
    return r;
}

// The five custody parts every selection is the union of: the flag and the condition on the
// instrument's 'CUSTODIA' classification g (none in the last part).
struct CustodyPart {
    const char* flag;
    int nodo;  // 0 custodiable, 1 not custodiable, 2 exception; -1 none
    enum { Todos, Listado, NoListado } excepcion;
};
const CustodyPart kParts[] = {
    {"S", 0, CustodyPart::Todos},     {"N", 1, CustodyPart::Todos},  {"N", 2, CustodyPart::Listado},
    {"S", 2, CustodyPart::NoListado}, {" ", -1, CustodyPart::Todos},
};

struct Selection {
    QString sql;
    core::Params params;
};

// Both sides in one statement, the fixed-income rows (side 'F') before the equity rows ('Q'),
// with the columns either side's rules read.
Selection selectionB3(const ReadRun& run, const QString& companies) {
    Selection s;
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    const int nodos[] = {run.nodoCustodiable, run.nodoNoCustodiable, run.nodoExcepcion};
    const QString cfm = QStringLiteral(
        " AND a.Instrumento IN (SELECT e.Codigo_Sistema FROM YQ_SYS_EQUIVALEN e WHERE e.Codigo_Proceso = "
        "'SVS-1835'"
        " AND e.Codigo_Objeto = 'INSTRUM' AND e.Codigo_Equiv = 'CFM')");
    // Every fixed-income part reads the same items, with the same values bound.
    const RunItems items = runItems(QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                                    QStringLiteral(":pid"), companies, run.form.fechaProceso);
    s.params << items.params;
    s.params.append({QStringLiteral(":pid"), QString::number(run.pid)});
    QStringList renta, variable;
    for (int side = 0; side < 2; ++side) {
        const bool fija = side == 0;
        for (int i = 0; i < 5; ++i) {
            const CustodyPart& part = kParts[i];
            const QString n = (fija ? QStringLiteral("f") : QStringLiteral("q")) + QString::number(i + 1);
            const auto p = [&n](const char* name) { return QStringLiteral(":") + QLatin1String(name) + n; };
            const generator::Scope scope = partScope(run, QStringLiteral("a."), n);
            QString sql = QStringLiteral("SELECT '%1' AS Lado, '%2' AS Custodiable, a.Empresa, a.Cartera, ")
                              .arg(fija ? QLatin1Char('F') : QLatin1Char('Q'))
                              .arg(QLatin1String(part.flag));
            if (fija) {
                sql += QStringLiteral(
                    "a.Emisor, a.Instrumento, a.Moneda_Instrum, a.Nemotecnico, c.Moneda_Operacion, "
                    "b.Custodia_Dest,"
                    " a.Serie, a.Serie AS Serie_rv, a.Motivo_Inv, '' AS Pais, 0.0 AS Precio_Mdo,"
                    " 1.0 * SUM(a.Valor_Nominal) AS Valor_Nominal, 1.0 * SUM(a.Valor_Pte_MC_Cpa) AS "
                    "Valor_Pte_MC_Cpa"
                    " FROM YQ_RES_MERCADO a"
                    " JOIN YQ_TRA_OMD c ON a.Empresa = c.Empresa AND a.Transaccion = c.Transaccion"
                    " AND a.Folio_Interno = c.Folio_Interno") +
                       items.joins;
            } else {
                sql += QStringLiteral(
                           "b.Codigo_Identidad AS Emisor, b.Codigo_Instrumento AS Instrumento, b.Moneda AS "
                           "Moneda_Instrum,"
                           " a.Nemotecnico, '' AS Moneda_Operacion, '' AS Custodia_Dest, b.Run AS Serie, "
                           "b.Serie AS Serie_rv,"
                           " '' AS Motivo_Inv, b.Pais AS Pais, 1.0 * a.Precio_Mdo AS Precio_Mdo,"
                           " 1.0 * SUM(a.Cantidad) AS Valor_Nominal, 1.0 * SUM(a.Valor_Mercado_MC) AS "
                           "Valor_Pte_MC_Cpa"
                           " FROM YQ_RES_VALORIZA_RV a JOIN YQ_FIN_NEM_RVARI b ON a.Nemotecnico = "
                           "b.Codigo_Nemotecnico"
                           // The master's row in force: a ticker with a history would count its units twice.
                           " AND b.Fecha_Desde <= ") +
                       p("fdesde") + QStringLiteral(" AND (b.Fecha_Hasta IS NULL OR b.Fecha_Hasta >= ") +
                       p("fhasta") + QStringLiteral(")");
                s.params.append({p("fdesde"), fecha});
                s.params.append({p("fhasta"), fecha});
            }
            if (part.nodo >= 0) {
                sql += QStringLiteral(
                           " JOIN YQ_SYS_CLASIF_OBJ g ON g.Elemento = a.Instrumento AND g.OBJETO = 'INSTRUM'"
                           " AND g.CODIGO_CLASIF = 'CUSTODIA' AND g.NODO = ") +
                       p("nodo");
                s.params.append({p("nodo"), nodos[part.nodo]});
            }
            sql += QStringLiteral(" WHERE a.Fecha_Cierre = ") + p("fecha") + scope.sql + cfm;
            s.params.append({p("fecha"), fecha});
            s.params << scope.params;
            if (fija)
                sql += items.condition;
            const QString listado =
                fija ? QStringLiteral(
                           "EXISTS (SELECT 1 FROM YQ_SUP_EXCP_CUSTODIA z WHERE z.Empresa = a.Empresa"
                           " AND z.Fecha_Cierre = a.Fecha_Cierre AND z.Transaccion = a.Transaccion"
                           " AND z.Folio_Interno = a.Folio_Interno AND z.Item_Omd = a.Item_Omd)")
                     // An equity holding is listed by its ticker with folio 0.
                     : QStringLiteral(
                           "EXISTS (SELECT 1 FROM YQ_SUP_EXCP_CUSTODIA z WHERE z.Empresa = a.Empresa"
                           " AND z.Fecha_Cierre = a.Fecha_Cierre AND z.Nemotecnico = a.Nemotecnico"
                           " AND z.Folio_Interno = '0')");
            if (part.excepcion == CustodyPart::Listado)
                sql += QStringLiteral(" AND ") + listado;
            if (part.excepcion == CustodyPart::NoListado)
                sql += QStringLiteral(" AND NOT ") + listado;
            if (part.nodo < 0) {
                sql += QStringLiteral(
                    " AND NOT EXISTS (SELECT 1 FROM YQ_SYS_CLASIF_OBJ g WHERE g.Elemento = a.Instrumento"
                    " AND g.OBJETO = 'INSTRUM' AND g.CODIGO_CLASIF = 'CUSTODIA')");
            }
            sql += fija ? QStringLiteral(
                              " GROUP BY a.Empresa, a.Cartera, a.Emisor, a.Instrumento, a.Moneda_Instrum,"
                              " a.Nemotecnico, c.Moneda_Operacion, b.Custodia_Dest, a.Serie, a.Motivo_Inv")
                        : QStringLiteral(
                              " GROUP BY a.Empresa, a.Cartera, b.Codigo_Identidad, b.Codigo_Instrumento,"
                              " a.Nemotecnico, b.Run, b.Serie, a.Precio_Mdo, b.Moneda, b.Pais");
            (fija ? renta : variable) << sql;
        }
    }
    // The figures are decimals in every part ("1.0 *"): through ODBC the first row's kind is the
    // column's, and a whole number there would cut the decimals of the rows after it.
    // UNION within a side: an instrument under two chosen nodes with the same flag gives one row.
    s.sql = QStringLiteral("SELECT * FROM (") + renta.join(QStringLiteral(" UNION ")) +
            QStringLiteral(") rf UNION ALL SELECT * FROM (") + variable.join(QStringLiteral(" UNION ")) +
            QStringLiteral(") rv");
    return s;
}

class B3ReadBody : public WorkRowReadBody<B3WorkRow> {
  public:
    explicit B3ReadBody(B3Tsa& tsa) : tsa_(tsa) {}

    bool accepts(const ReadRun& run, generator::Control& foco) override;
    void beforeRun(const ReadRun& run, ErrorList& errores) override;
    void setUp(const ReadRun& run) override;
    int count(const ReadRun& run) override;
    void open(const ReadRun&, core::Query& q) override { filas_.handTo(q); }
    bool nextRow(const ReadRun&, core::Query& q) override { return filas_.nextIn(q); }
    bool derive(const core::Query& row, ErrorList& errores) override;
    void tearDown(const ReadRun& run) override {
        filas_.close();
        DM_Comun().Borra_OMD_Re_Allocation(run.form.fechaProceso);
    }

  private:
    // One holding's values its phases share: the source row, what both sides read of it, and what
    // a phase leaves for a later one.
    struct Holding {
        const core::Query& r;
        bool fija = true;
        QString empresa{}, cartera{}, emisor{}, instrumento{}, moneda{}, nemo{}, serie{}, serieRv{},
            paisNemo{};
        QString custodiable{};
        double unidades = 0, total = 0;
        QString paisEmisor{};
        QString monedaCartera{};
        QString instrumentoSup{};  // the supervisor's instrument (fixed income: before its suffix)
    };

    QString param(const QString& proceso, const QString& parametro, bool& found) const {
        QString valor;
        found = DM_Comun().Busca_param_proceso(proceso, parametro, valor);
        return found ? valor : QString();
    }
    QString equivMem(const QString& proceso, const QString& objeto, const QString& sistema,
                     bool& found) const {
        QString valor;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, sistema.trimmed(), fecha_, valor, found);
        found = found && !valor.trimmed().isEmpty();
        return found ? valor.trimmed() : QString();
    }
    QString equiv(const QString& objeto, const QString& sistema) const {
        QString valor;
        DM_ComunInversiones().Busca_Equivalencia(kSvs, objeto, sistema.trimmed(), fecha_, valor);
        return valor.trimmed();
    }
    QString limpio(const QString& text) const { return DM_Comun().ValidaCaracteresCirculares(text); }
    // A RUN written "number-digit", each part cleaned; both empty without the dash.
    std::pair<QString, QString> partesRun(const QString& run) const {
        const qsizetype guion = run.indexOf(QLatin1Char('-'));
        if (guion < 0)
            return {};
        return {limpio(run.left(guion)).trimmed(), limpio(run.mid(guion + 1, 1)).trimmed()};
    }
    // The node description and, through 'c', the portfolio's description and kind.
    bool clase(const QString& objetos, const QString& elemento, const QString& clasif, bool conCartera,
               QString& nodo, QString& descripcion, QString& tipoCartera);
    // The run's date and id and the holding's issuer, instrument, currency and portfolio.
    void bindHolding(core::Query& q, const Holding& h) const;
    double valorAlCierreAnterior(const Holding& h, double unidades);
    double comprasPeriodo(const Holding& h, const QString& monedaOperacion);
    double correccionMonetaria(const Holding& h, const QString& custodiaDest);
    QString custodioItems(const Holding& h);

    // The phases that derive the work row, in order: the fixed-income side's (kRentaFija) and the
    // equity side's (kRentaVariable). Each throws Refusal or Skip to leave the holding out, or
    // ReadStopped to end the run.
    void claves(Holding& h);
    void paisYTsa(Holding& h);
    void claseDeFondoNemotecnico(Holding& h);
    void monedaDeCartera(Holding& h);
    void runRentaFija(Holding& h);
    void valorRentaFija(Holding& h);
    void nemotecnicoRentaFija(Holding& h);
    void metodoRentaFija(Holding& h);
    void runRentaVariable(Holding& h);
    void custodiaRentaVariable(Holding& h);
    void clasificacionRentaVariable(Holding& h);
    void valorFinal(Holding& h);
    using Phase = void (B3ReadBody::*)(Holding&);
    static const Phase kRentaFija[];
    static const Phase kRentaVariable[];

    double valorUnidad(const Holding& h);
    void pais(Holding& h);
    void fondo(const Holding& h, bool desdeNemotecnico);
    void custodia(const Holding& h, const QString& custodio);
    void administradora(const Holding& h);
    void unidad(const Holding& h);
    void susceptible(const Holding& h, const QString& custodiable);
    void clasificacion(const Holding& h, const QString& serie);
    void modelos(const Holding& h, int largoCriterio);
    QString relacionado(const Holding& h);
    QString simultanea(const Holding& h, const QString& nemotecnico);
    QString razonSocial(const QString& identidad);

    B3Tsa& tsa_;
    TDateTime fecha_ = 0;
    qint64 pid_ = 0;
    QString empresaUsuario_;
    QString companies_;  // the run's items' companies, as a list for IN
    // The run's items as held (runItems) in a statement on one holding, the item joined on 'keyOf'.
    RunItems holdingItems(const QString& item, const QString& keyOf) const {
        return runItems(item, keyOf, QString(), QStringLiteral(":pid"), companies_, fecha_);
    }
    // The run filter on d (the general ledger) and e (the market valuation).
    core::Params scopeD_, scopeE_;
    QString scopeDSql_, scopeESql_;
    QString metodoDefecto_;
    bool hayMetodoDefecto_ = false;
    QString origen_, tipoClasif_;  // the rating lookups' origin and kind, kept from row to row
    B1Statements sentencias_;
    CountedSelection filas_;
    bool avisoSinFechaTsa_ = false;  // the automatic run's warning, listed once the list is emptied
};

bool B3ReadBody::accepts(const ReadRun& run, generator::Control& foco) {
    tsa_.bProceso_TSA = false;
    avisoSinFechaTsa_ = false;
    if (tsa_.fechaTsa == 0) {
        // The automatic run never fills the TSA date and asks nothing: its warning is a row of the
        // run's error list, not a box that stops the run until someone closes it.
        if (DM_Global_Var().bCierre)
            avisoSinFechaTsa_ = true;
        else
            core::ui().error(kCaptionGeneracionB3, kSinFechaTsa);
        return true;
    }
    if (tsa_.fechaTsa > run.form.fechaProceso) {
        core::ui().error(kCaptionGeneracionB3,
                         QStringLiteral("Fecha TSA no puede ser Mayor a Fecha de Proceso "));
        foco = generator::Control::FechaProceso;
        return false;
    }
    if (!DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                        tsa_.sProceso_TSA)) {
        core::ui().error(kCaptionGeneracionB3,
                         QStringLiteral("No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "));
        foco = generator::Control::FechaProceso;
        return false;
    }
    tsa_.bProceso_TSA = true;
    return true;
}

void B3ReadBody::beforeRun(const ReadRun&, ErrorList& errores) {
    if (!avisoSinFechaTsa_)
        return;
    errores.setHolding(QString(), QString(), QString(), QString());
    errores.Inserta_Errores(QStringLiteral("Fecha TSA"), kSinFechaTsa);
}

void B3ReadBody::setUp(const ReadRun& run) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    fecha_ = run.form.fechaProceso;
    pid_ = run.pid;
    empresaUsuario_ = run.empresaUsuario.trimmed();
    const generator::Scope d = partScope(run, QStringLiteral("d."), QStringLiteral("d"));
    const generator::Scope e = partScope(run, QStringLiteral("e."), QStringLiteral("e"));
    scopeDSql_ = d.sql;
    scopeD_ = d.params;
    scopeESql_ = e.sql;
    scopeE_ = e.params;
    metodoDefecto_ = param(QStringLiteral("PROC-EEFF"), QStringLiteral("P_DEFECTO"), hayMetodoDefecto_);
    origen_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(empresaUsuario_, menu.fItem_Dir_Usuario,
                                                      QStringLiteral("AGENCIACLA"));
    tipoClasif_.clear();
    DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(fecha_);
    // The operation items as held at the date, purchases only, re-allocations applied.
    // Every statement on the copy keeps to the scope's companies or the user's own: the others'
    // items are left out.
    QStringList empresas = run.form.consolida ? run.empresas : QStringList{run.empresaUsuario};
    empresas << empresaUsuario_;
    // Only the items the copy mends are copied; every statement reads the others where they stand.
    companies_ = core::quotedInList(empresas);
    DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("b.Empresa IN ") + companies_ + QStringLiteral(" AND ") +
                                             session::reAllocatedItems(),
                                         true, true, true, false, false, fecha_);
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    m.Carga_Valores_Equivalencia(fecha_);
    m.Carga_Prohibicion_Emisor_Nemotecnico(fecha_);
    m.Carga_Prohibicion_Folios(fecha_);
    m.Carga_Item_Direccion_Identidad_Mem(fecha_);
    m.Carga_Valores_Division_Geografica_Mem();
    m.Carga_Emisor_Pagador_Mem(fecha_);
    m.Carga_Nro_Clasif_Riesgo();
    m.Carga_Valores_Clasif_Riesgo_Mem(fecha_);
}

int B3ReadBody::count(const ReadRun& run) {
    const Selection s = selectionB3(run, companies_);
    return filas_.open(s.sql, s.params, QStringLiteral("Lado"));
}

const B3ReadBody::Phase B3ReadBody::kRentaFija[] = {
    &B3ReadBody::claves,
    &B3ReadBody::paisYTsa,
    &B3ReadBody::claseDeFondoNemotecnico,
    &B3ReadBody::monedaDeCartera,
    &B3ReadBody::runRentaFija,
    &B3ReadBody::valorRentaFija,
    &B3ReadBody::nemotecnicoRentaFija,
    &B3ReadBody::metodoRentaFija,
    &B3ReadBody::valorFinal,
};
const B3ReadBody::Phase B3ReadBody::kRentaVariable[] = {
    &B3ReadBody::claves,
    &B3ReadBody::paisYTsa,
    &B3ReadBody::claseDeFondoNemotecnico,
    &B3ReadBody::monedaDeCartera,
    &B3ReadBody::runRentaVariable,
    &B3ReadBody::custodiaRentaVariable,
    &B3ReadBody::clasificacionRentaVariable,
    &B3ReadBody::valorFinal,
};

bool B3ReadBody::derive(const core::Query& row, ErrorList& errores) {
    row_.reset();
    errores.setHolding(row.asString(QStringLiteral("Nemotecnico")).trimmed(), QString(),
                       row.asString(QStringLiteral("Instrumento")).trimmed(), QString());
    return refusal::derivesRow(errores, [&] {
        Holding h{row};
        h.fija = row.asString(QStringLiteral("Lado")) == QLatin1String("F");
        const std::span<const Phase> phases =
            h.fija ? std::span<const Phase>(kRentaFija) : std::span<const Phase>(kRentaVariable);
        for (const Phase phase : phases)
            (this->*phase)(h);
    });
}

bool B3ReadBody::clase(const QString& objetos, const QString& elemento, const QString& clasif,
                       bool conCartera, QString& nodo, QString& descripcion, QString& tipoCartera) {
    const QString sql =
        conCartera ? QStringLiteral(
                         "SELECT b.DESCRIPCION_NODO, c.DESCRIPCION, c.TIPO_CARTERA FROM YQ_SYS_CLASIF_OBJ a"
                         " JOIN YQ_SYS_EST_CLA b ON a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
                         " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = :emp AND c.COD_CARTERA = :car"
                         " WHERE a.OBJETO IN (:obj1, :obj2) AND a.ELEMENTO = :elemento AND a.CODIGO_CLASIF = "
                         ":clasif")
                   : QStringLiteral(
                         "SELECT b.DESCRIPCION_NODO, '', '' FROM YQ_SYS_CLASIF_OBJ a"
                         " JOIN YQ_SYS_EST_CLA b ON a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
                         " WHERE a.OBJETO IN (:obj1, :obj2) AND a.ELEMENTO = :elemento AND a.CODIGO_CLASIF = "
                         ":clasif");
    core::Query& q = sentencias_.consulta(sql);
    const QStringList obj = objetos.split(QLatin1Char(','));
    if (conCartera) {
        q.bind(QStringLiteral(":emp"), empresaUsuario_);
        q.bind(QStringLiteral(":car"), row_.CARTERA.str());
    }
    q.bind(QStringLiteral(":obj1"), obj.first());
    q.bind(QStringLiteral(":obj2"), obj.last());
    q.bind(QStringLiteral(":elemento"), elemento.trimmed());
    q.bind(QStringLiteral(":clasif"), clasif);
    q.exec();
    if (!q.next())
        return false;
    nodo = q.asString(0).trimmed();
    descripcion = q.asString(1);
    tipoCartera = q.asString(2).trimmed();
    return true;
}

void B3ReadBody::claves(Holding& h) {
    const core::Query& r = h.r;
    h.empresa = r.asString(QStringLiteral("Empresa")).trimmed();
    h.cartera = r.asString(QStringLiteral("Cartera")).trimmed();
    h.emisor = r.asString(QStringLiteral("Emisor")).trimmed();
    h.instrumento = r.asString(QStringLiteral("Instrumento")).trimmed();
    h.moneda = r.asString(QStringLiteral("Moneda_Instrum")).trimmed();
    h.nemo = r.asString(QStringLiteral("Nemotecnico")).trimmed();
    h.serie = r.asString(QStringLiteral("Serie")).trimmed();
    h.serieRv = r.asString(QStringLiteral("Serie_rv")).trimmed();
    h.paisNemo = r.asString(QStringLiteral("Pais")).trimmed();
    h.custodiable = r.asString(QStringLiteral("Custodiable")).trimmed();
    h.unidades = r.asDouble(QStringLiteral("Valor_Nominal"));
    h.total = r.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));

    row_.EMPRESA = limpio(h.empresa);
    row_.CARTERA = h.cartera;
    row_.FECHA_PROCESO = fecha_;
    row_.EMISOR = limpio(h.emisor);
    row_.INSTRUMENTO = limpio(h.instrumento);
    row_.MONEDA_INSTRUM = limpio(h.moneda);
    row_.UNIDADES = h.unidades;
    row_.VALOR_TOTAL = h.total;
    row_.PROVISION = 0;
    row_.PROVISION_VOLUNTARIA = 0;
}

void B3ReadBody::paisYTsa(Holding& h) {
    if (!h.fija) {
        pais(h);
        return;
    }
    row_.METOD_CLASIF_VALORIZ_EEFF = hayMetodoDefecto_ ? metodoDefecto_ : QStringLiteral("XX");
    pais(h);
    row_.TSA = DM_ComunInversiones().Existe_en_TSA(tsa_.fechaTsa, QString(), QString(), QString(), 0, h.nemo,
                                                   tsa_.bProceso_TSA, tsa_.sProceso_TSA)
                   ? QStringLiteral("SI")
                   : QStringLiteral("NO");
}

// The ticker's fund class; a fund mostly of foreign participation is not reported.
void B3ReadBody::claseDeFondoNemotecnico(Holding& h) {
    QString tipoFondoNem;
    if (!DM_ComunInversiones().Determina_Objeto_Clasificado(empresaUsuario_, QStringLiteral("NEMRVAR"),
                                                            h.nemo, QStringLiteral("TIPFON2202"), 0, false)) {
        throw Refusal{
            QStringLiteral(" Clasificación (Nemotécnico R.V.): "),
            QStringLiteral("No existe Código de Clasificación : TIPFON2202 Asociado a Nemotécnico :") +
                h.nemo};
    }
    DM_ComunInversiones().Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), h.nemo,
                                                     QStringLiteral("TIPFON2202"), tipoFondoNem);
    row_.Tipo_Fondo_Nem = limpio(tipoFondoNem.trimmed().left(2));

    if (DM_ComunInversiones().Participacion_Extranjera(h.nemo, fecha_))
        throw Skip{};
}

void B3ReadBody::monedaDeCartera(Holding& h) {
    QString descripcion, identidad, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresaUsuario_, h.cartera, descripcion, identidad, h.monedaCartera, prorrateo,
                               found);
    h.monedaCartera = h.monedaCartera.trimmed();
}

// One unit of the fund's currency in the portfolio's currency.
double B3ReadBody::valorUnidad(const Holding& h) {
    double resultado = 0;
    QString modulo, texto;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(h.moneda, h.monedaCartera, QStringLiteral("BC"), fecha_, 1,
                                                 resultado, modulo, texto, ok);
    if (!ok) {
        throw Refusal{QStringLiteral(" Valor de Conversión : "),
                      QStringLiteral(" No Existe Paridad de ") + h.moneda + QStringLiteral(" a ") +
                          h.monedaCartera + QStringLiteral(" Con Fecha ") +
                          core::ToQDate(fecha_).toString(QStringLiteral("dd/MM/yyyy"))};
    }
    return resultado;
}

// The fund's RUN: the equivalence of its unit of account; its instrument and unit value.
void B3ReadBody::runRentaFija(Holding& h) {
    const QString run = equiv(QStringLiteral("MONEDA"), h.moneda);
    if (run.isEmpty()) {
        throw Refusal{QStringLiteral(" Equiv.(SVS-1835): "),
                      QStringLiteral("No Existe Cód.Equiv. Moneda(Conversión a RUN):") + h.moneda};
    }
    const auto [numero, digito] = partesRun(run);
    if (numero.isEmpty() || digito.isEmpty()) {
        throw Refusal{QStringLiteral("Equivalencia(SVS-1835): "),
                      QStringLiteral("Equivalencia No Válida Para Moneda (Conversión a RUN): ") + h.moneda};
    }
    row_.RUN = numero.left(10);
    row_.DIG_RUN = digito;
    row_.MONEDA_EQUIV = limpio(run);

    h.instrumentoSup = equiv(QStringLiteral("INSTRUM"), h.instrumento);
    if (h.instrumentoSup.isEmpty()) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia Para Instrumento :") + h.instrumento};
    }
    row_.VALOR_CUOTA = valorUnidad(h);
}

// The fund data, the updated investment value, custody, prohibition and the fund manager.
void B3ReadBody::valorRentaFija(Holding& h) {
    fondo(h, true);
    const QString monedaOperacion = h.r.asString(QStringLiteral("Moneda_Operacion")).trimmed();
    const QString custodiaDest = h.r.asString(QStringLiteral("Custodia_Dest")).trimmed();
    double valor = valorAlCierreAnterior(h, h.unidades);
    if (valor == 0)
        valor = comprasPeriodo(h, monedaOperacion);
    valor += correccionMonetaria(h, custodiaDest);
    row_.VALOR_INVERSION_ACTUALIZADO = valor;

    QString custodio = custodioItems(h);
    if (custodio.isEmpty())
        custodio = limpio(custodiaDest);
    custodia(h, custodio);
    row_.PROHIBICION = DM_FuncionesMemory().Busca_Prohibicion_Emisor_Nemotecnico_Mem(h.emisor, QString())
                           ? QStringLiteral("S")
                           : QStringLiteral("N");
    administradora(h);
}

// The ticker and series as reported, the unit, custodiability, relation, rating and the
// instrument with its other-investment suffix.
void B3ReadBody::nemotecnicoRentaFija(Holding& h) {
    bool found = false;
    QString reportado = equivMem(kSvs, QStringLiteral("NEMOTECNIC"), h.nemo, found);
    if (!found)
        reportado = h.nemo;
    row_.Nemotecnico = reportado.left(10);
    QString serie = h.serie;
    {
        QString e, i, s, sector, p, runM, mon;
        bool ok = false;
        DM_Comun_Gestion().Datos_Nemotecnico(h.nemo, fecha_, e, i, s, sector, p, runM, mon, ok);
        if (!s.isEmpty() && s != QLatin1String(" "))
            serie = s;
    }
    if (serie.trimmed().isEmpty())
        serie = QStringLiteral("UNICA");
    unidad(h);
    susceptible(h, h.custodiable);
    row_.Relacionado = relacionado(h);
    clasificacion(h, h.serie);

    const QString sufijo = equivMem(QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"), h.nemo, found);
    if (found)
        h.instrumentoSup += sufijo;
    row_.TIPO_INSTRUMENTO = limpio(h.instrumentoSup);
    const QString serieEquiv = equivMem(kSvs, QStringLiteral("NEMSERIE"), reportado.trimmed(), found);
    row_.Serie = (found ? serieEquiv : serie.trimmed()).left(30);
    row_.SIMULTANEA = simultanea(h, reportado.trimmed());
}

// The statement method from the investment motive or the supervisor's valuation, and the models.
void B3ReadBody::metodoRentaFija(Holding& h) {
    const QString motivo = h.r.asString(QStringLiteral("Motivo_Inv")).trimmed();
    if (motivo == QLatin1String("EE"))
        row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("EE");
    if (row_.METOD_CLASIF_VALORIZ_EEFF == QLatin1String("XX")) {
        QString valorizacion;
        DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(QStringLiteral("SVS"), h.empresa, h.cartera,
                                                             h.paisEmisor, h.emisor, h.instrumento, h.serie,
                                                             motivo, valorizacion);
        valorizacion = valorizacion.trimmed();
        if (valorizacion.isEmpty() || valorizacion == QLatin1String("COMPRA")) {
            row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("CA");
        } else if (valorizacion == QLatin1String("MERCADO")) {
            row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("VR");
        }
    }
    modelos(h, 2);
}

// The RUN of the ticker master, the instrument, the unit value and cost, prohibition and fund data.
void B3ReadBody::runRentaVariable(Holding& h) {
    const QString run = h.serie;
    if (run.isEmpty()) {
        throw Refusal{QStringLiteral(" RUN CFM "),
                      QStringLiteral("No Existe Campo RUN, Nemotécnico R.V. :") + h.nemo};
    }
    const auto [numero, digito] = partesRun(run);
    if (numero.isEmpty() || digito.isEmpty()) {
        throw Refusal{QStringLiteral("RUN CFM "),
                      QStringLiteral("RUN de Nemotécnico R.V. no es válido ") + h.nemo};
    }
    row_.RUN = numero;
    row_.DIG_RUN = digito;
    row_.MONEDA_EQUIV = limpio(run);

    h.instrumentoSup = equiv(QStringLiteral("INSTRUM"), h.instrumento);
    if (h.instrumentoSup.isEmpty()) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Cód. Equiv.Instrum.:") + h.instrumento};
    }
    row_.TIPO_INSTRUMENTO = limpio(h.instrumentoSup);
    const double precio = h.r.asDouble(QStringLiteral("Precio_Mdo"));
    if (precio == 0) {
        throw Refusal{QStringLiteral(" Valor Cuota CFM : "),
                      QStringLiteral(" No Existe Valor Cuota de ") + h.nemo + QStringLiteral(" al ") +
                          core::ToQDate(fecha_).toString(QStringLiteral("dd/MM/yyyy"))};
    }
    row_.VALOR_CUOTA = precio * valorUnidad(h);
    {
        core::Query& q = sentencias_.consulta(
            QStringLiteral("SELECT COSTO_CORREGIDO FROM YQ_RES_VALORIZA_RV WHERE Fecha_Cierre = :fecha"
                           " AND Nemotecnico = :nemo AND Cartera = :car AND Empresa = :emp"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":nemo"), h.nemo);
        q.bind(QStringLiteral(":car"), h.cartera);
        q.bind(QStringLiteral(":emp"), h.empresa);
        q.exec();
        row_.VALOR_INVERSION_ACTUALIZADO = q.next() ? q.asDouble(0) : 0;
        q.finish();
    }
    row_.PROHIBICION = DM_FuncionesMemory().Busca_Prohibicion_Emisor_Nemotecnico_Mem(h.emisor, QString())
                           ? QStringLiteral("S")
                           : QStringLiteral("N");
    row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("VR");
    fondo(h, false);
}

// Custody, the fund manager, the ticker and series as reported, the unit and the TSA flag.
void B3ReadBody::custodiaRentaVariable(Holding& h) {
    QString custodio = custodioItems(h);
    if (custodio.trimmed().isEmpty()) {
        custodio =
            DM_Comun().Busca_Custodia_RV(empresaUsuario_, QString(), QStringLiteral("CRV"), fecha_, h.nemo);
    }
    if (custodio.trimmed().isEmpty()) {
        custodio =
            DM_Comun().Busca_Custodia_RV(empresaUsuario_, h.cartera, QStringLiteral("CRV"), fecha_, h.nemo);
    }
    custodia(h, custodio.trimmed());
    administradora(h);
    bool found = false;
    QString reportado = equivMem(kSvs, QStringLiteral("NEMOTECNIC"), h.nemo, found);
    if (!found)
        reportado = h.nemo;
    row_.Nemotecnico = reportado.left(10);
    row_.Serie = (h.serieRv.isEmpty() ? QStringLiteral("UNICA") : h.serieRv).left(30);
    unidad(h);
    if (row_.Custodia == QLatin1String("EXT")) {
        row_.Nombre_Custodio = razonSocial(QStringLiteral("EXT"));
        if (row_.Nombre_Custodio.isEmpty()) {
            throw Refusal{QStringLiteral(" Custodia : "),
                          QStringLiteral("No existe Razón Social Para Custodia (3);") + row_.Custodia.str() +
                              QStringLiteral(" Nemotécnico ;") + h.nemo};
        }
    }
    row_.TSA = tsa_.incluyeCfm ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Custodiability, relation, rating, simultaneous operation, the statement method and the models.
void B3ReadBody::clasificacionRentaVariable(Holding& h) {
    susceptible(h, h.custodiable);
    row_.Relacionado = relacionado(h);
    clasificacion(h, h.serieRv);
    row_.SIMULTANEA = simultanea(h, h.nemo);
    QString motivo;
    if (DM_ComunInversiones().Motivo_Nemotecnico_RV(h.empresa, h.cartera, QStringLiteral("CRV"), fecha_,
                                                    h.nemo, motivo) &&
        motivo.trimmed() == QLatin1String("EE")) {
        row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("EE");
    }
    modelos(h, 5);
}

void B3ReadBody::valorFinal(Holding& h) {
    row_.activo_en_margen = QStringLiteral("N");
    row_.unidades_en_margen = 0;
    row_.VALOR_FINAL = DM_Comun().Redondeo(0, h.total / 1000);
}

// The issuer's country and its supervisor code; only Chilean fund managers (and, on the equity
// side, tickers of Chile) are reported.
void B3ReadBody::pais(Holding& h) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    m.Pais_Para_CodGeo_Mem(m.Codigo_Geo_IdDir_Mem(h.emisor, m.default_direccion_Mem(h.emisor, fecha_)),
                           h.paisEmisor);
    h.paisEmisor = h.paisEmisor.trimmed();
    if (h.paisEmisor.isEmpty()) {
        throw Refusal{QStringLiteral("Datos Emisor : "),
                      QStringLiteral("No existe Pais,para Emisor ") + h.emisor};
    }
    bool found = false;
    const QString codigo = equivMem(kSvs, QStringLiteral("PAISES"), h.paisEmisor, found);
    if (!found) {
        throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia Para Pais :") + h.paisEmisor +
                          QStringLiteral(" Emisor :") + h.emisor};
    }
    QString codigoNemo = QStringLiteral("CL");
    if (!h.fija) {
        codigoNemo = equivMem(kSvs, QStringLiteral("PAISES"), h.paisNemo, found);
        if (!found) {
            throw Refusal{QStringLiteral(" Equivalencia(SVS-1835): "),
                          QStringLiteral("No existe Código de Equivalencia Para Pais Nemotecnico :") +
                              h.paisNemo + QStringLiteral("-") + h.nemo};
        }
    }
    if (codigo != QLatin1String("CL") || codigoNemo != QLatin1String("CL"))
        throw Skip{};
}

// The fund type, the fund's and the sub-portfolio's names: the ticker's or the portfolio's class of
// unit-linked funds, else the portfolio's group.
void B3ReadBody::fondo(const Holding& h, bool desdeNemotecnico) {
    const QString clafon = QStringLiteral("CLAFON-132");
    QString nodo, descripcion, tipo, dummy1, dummy2;
    row_.Tipo_fondo = QString();
    row_.descripcion_fondo = QString();
    row_.nombre_cartera = QString();
    const auto vidaOGral = [](const QString& n) {
        return n.trimmed() == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
    };
    if (desdeNemotecnico &&
        clase(QStringLiteral("NEMOTECNIC,NEMRVAR"), h.nemo, clafon, true, nodo, descripcion, tipo)) {
        row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("CUI");
        row_.Tipo_fondo = nodo;
        row_.descripcion_fondo = limpio(descripcion).left(30);
        row_.nombre_cartera = QStringLiteral("NO APLICA");
        // A unit-linked fund held by a portfolio of no such class reports the portfolio's group.
        if (!clase(QStringLiteral("CARTERA,CARTERA"), h.cartera, clafon, false, nodo, dummy1, dummy2) &&
            clase(QStringLiteral("CARTERA,CARTERA"), h.cartera, QStringLiteral("GRUPO"), false, nodo, dummy1,
                  dummy2)) {
            row_.Tipo_fondo = vidaOGral(nodo);
            row_.descripcion_fondo = QStringLiteral("NO APLICA");
            row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("XX");
        }
        return;
    }
    if (clase(QStringLiteral("CARTERA,CARTERA"), h.cartera, clafon, true, nodo, descripcion, tipo)) {
        row_.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("CUI");
        row_.Tipo_fondo = nodo;
        row_.descripcion_fondo = limpio(descripcion).left(30);
        row_.nombre_cartera = QStringLiteral("NO APLICA");
        return;
    }
    if (!clase(QStringLiteral("CARTERA,CARTERA"), h.cartera, QStringLiteral("GRUPO"), true, nodo, descripcion,
               tipo)) {
        throw Refusal{QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                      QStringLiteral("No Existe Clasificacion de cartera ;") + h.cartera};
    }
    row_.Tipo_fondo = vidaOGral(nodo);
    row_.descripcion_fondo = QStringLiteral("NO APLICA");
    row_.nombre_cartera =
        tipo == QLatin1String("SUBCAR") ? limpio(descripcion).left(30) : QStringLiteral("NO APLICA");
}

void B3ReadBody::bindHolding(core::Query& q, const Holding& h) const {
    q.bindDate(QStringLiteral(":fecha"), fecha_);
    q.bind(QStringLiteral(":pid"), QString::number(pid_));
    q.bind(QStringLiteral(":emisor"), h.emisor);
    q.bind(QStringLiteral(":instrumento"), h.instrumento);
    q.bind(QStringLiteral(":moneda"), h.moneda);
    q.bind(QStringLiteral(":cartera"), h.cartera);
}

// The updated investment value at the previous month's close, for the units held now.
double B3ReadBody::valorAlCierreAnterior(const Holding& h, double unidades) {
    const QDate inicio = core::ToQDate(fecha_);
    const QDate cierre = QDate(inicio.year(), inicio.month(), 1).addDays(-1);
    const RunItems items = holdingItems(QStringLiteral("e"), QStringLiteral("d"));
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT SUM(d.Valor_Nominal), SUM(d.VALOR_INVERTIDO_MC) FROM YQ_RES_MAYOR d") +
              items.joins +
              QStringLiteral(
                  " WHERE d.Fecha_Cierre = :cierre") + items.condition + QStringLiteral(" AND e.Emisor = "
                  ":emisor"
                  " AND e.Instrumento = :instrumento AND e.Moneda_Instrum = :moneda AND e.Cartera = :cartera"
                  " AND EXISTS (SELECT 1 FROM YQ_RES_MAYOR f WHERE f.Fecha_Cierre = :fecha AND "
                  "f.Folio_Interno = d.Folio_Interno"
                  " AND f.Item_Omd = d.Item_Omd AND f.Transaccion = d.Transaccion AND f.Empresa = d.Empresa"
                  " AND f.Cartera = d.Cartera)") +
              scopeDSql_ + QStringLiteral(" GROUP BY e.Custodia_Dest ORDER BY e.Custodia_Dest"));
    q.bindAll(scopeD_);
    q.bindAll(items.params);
    q.bindDate(QStringLiteral(":cierre"), core::FromQDate(cierre));
    bindHolding(q, h);
    q.exec();
    if (!q.next() || q.isNull(1))
        return 0;
    const double nominal = q.asDouble(0);
    if (unidades == 0 || nominal == 0)
        return 0;
    return q.asDouble(1) * unidades / nominal;
}

// A holding bought within the month: what it cost, for the units still held.
double B3ReadBody::comprasPeriodo(const Holding& h, const QString& monedaOperacion) {
    // The amounts a re-allocation mends are the copy's where it holds the item.
    const RunItems items = holdingItems(QStringLiteral("d"), QStringLiteral("e"));
    core::Query q = db().query();
    q.prepare(QStringLiteral(
                  "SELECT SUM(COALESCE(d_c.VALOR_INVERTIDO_MC, d.VALOR_INVERTIDO_MC)), SUM(e.Valor_Nominal),"
                  " SUM(COALESCE(d_c.Valor_Nominal, d.Valor_Nominal))"
                  " FROM YQ_RES_MERCADO e") +
              items.joins +
              QStringLiteral(
                  " WHERE e.Fecha_Cierre = :fecha AND (e.Comprometido IS NULL OR e.Comprometido <> 'E')"
                  " AND e.Emisor = :emisor AND e.Instrumento = :instrumento AND e.Moneda_Instrum = :moneda"
                  " AND e.Cartera = :cartera") +
              items.condition + scopeESql_ + QStringLiteral(" GROUP BY d.Custodia_Dest ORDER BY d.Custodia_Dest"));
    q.bindAll(scopeE_);
    q.bindAll(items.params);
    bindHolding(q, h);
    q.exec();
    if (!q.next() || q.isNull(0))
        return 0;
    const double invertido = q.asDouble(0);
    const double nominalMercado = q.asDouble(1);
    const double nominalCompra = q.asDouble(2);
    if (nominalMercado == nominalCompra || nominalCompra == 0)
        return invertido;
    return DM_Comun().redondeo_moneda(monedaOperacion, invertido * nominalMercado / nominalCompra, fecha_);
}

double B3ReadBody::correccionMonetaria(const Holding& h, const QString& custodiaDest) {
    const RunItems items = holdingItems(QStringLiteral("e"), QStringLiteral("d"));
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT SUM(d.CORR_MONETARIA) FROM YQ_RES_MAYOR d") + items.joins +
              QStringLiteral(
                  " WHERE d.Fecha_Cierre = :fecha AND e.Emisor = :emisor"
                  " AND e.Instrumento = :instrumento AND e.Moneda_Instrum = :moneda AND e.Custodia_Dest = :custodia"
                  " AND e.Cartera = :cartera") +
              items.condition + scopeDSql_);
    q.bindAll(scopeD_);
    q.bindAll(items.params);
    bindHolding(q, h);
    q.bind(QStringLiteral(":custodia"), custodiaDest);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

// The custodian of the holding's items of the run at their latest custody change: on the
// fixed-income side those of its issuer and instrument under an equity-implied transaction, on the
// equity side any of its ticker.
QString B3ReadBody::custodioItems(const Holding& h) {
    const RunItems items = holdingItems(QStringLiteral("a"), QStringLiteral("b"));
    QString sql = QStringLiteral("SELECT b.Custodia FROM YQ_TRA_CUSTODIA b") + items.joins + QStringLiteral(
        " WHERE a.Empresa = :emp") + items.condition + QStringLiteral(" AND a.Moneda_Instrum = :moneda AND a.Nemotecnico = :nemo"
        " AND b.Fecha = (SELECT MAX(x.Fecha) FROM YQ_TRA_CUSTODIA x WHERE x.Fecha <= :fecha AND x.Empresa = "
        ":emp2"
        " AND x.Folio_Interno = b.Folio_Interno AND x.Item_Omd = b.Item_Omd AND x.Transaccion = "
        "b.Transaccion)");
    if (h.fija) {
        sql += QStringLiteral(
            " AND a.Emisor = :emisor AND a.Instrumento = :instrumento"
            " AND a.Transaccion IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i WHERE "
            "i.Implicancia = 'RV')");
    }
    core::Query& q = sentencias_.consulta(sql);
    q.bindAll(items.params);
    q.bind(QStringLiteral(":pid"), QString::number(pid_));
    q.bind(QStringLiteral(":emp"), empresaUsuario_);
    q.bind(QStringLiteral(":emp2"), empresaUsuario_);
    q.bind(QStringLiteral(":moneda"), h.moneda);
    q.bind(QStringLiteral(":nemo"), h.nemo);
    q.bindDate(QStringLiteral(":fecha"), fecha_);
    if (h.fija) {
        q.bind(QStringLiteral(":emisor"), h.emisor);
        q.bind(QStringLiteral(":instrumento"), h.instrumento);
    }
    q.exec();
    const QString custodio = q.next() && !q.isNull(0) ? limpio(q.asString(0)) : QString();
    q.finish();
    return custodio;
}

QString B3ReadBody::razonSocial(const QString& identidad) {
    core::Query& q = sentencias_.consulta(
        QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :id"));
    q.bind(QStringLiteral(":id"), identidad);
    q.exec();
    const QString razon = q.next() ? limpio(q.asString(0)).trimmed() : QString();
    q.finish();
    return razon;
}

// The supervisor's custody code: the central depository, the company itself, or abroad with the
// custodian's name.
void B3ReadBody::custodia(const Holding& h, const QString& custodio) {
    row_.Custodia = custodio;
    QString codigo = QStringLiteral("DCV");
    if (custodio != QLatin1String("DCV")) {
        codigo = QStringLiteral("EXT");
        const QString e = equiv(QStringLiteral("CUSTODIA"), custodio);
        if (!e.isEmpty())
            codigo = e;
    }
    row_.Descripcion_Custodia = QString();
    row_.Nombre_Custodio = QString();
    if (codigo == QLatin1String("EXT")) {
        const QString razon = razonSocial(custodio);
        row_.Descripcion_Custodia = razon;
        row_.Nombre_Custodio = razon;
        if (razon.isEmpty()) {
            throw Refusal{QStringLiteral(" Custodia : "),
                          (h.fija ? QStringLiteral("No existe Razón Social Para Custodia (1) ;")
                                  : QStringLiteral("No existe Razón Social Para Custodia (2);")) +
                              custodio + QStringLiteral(" Nemotécnico ;") + h.nemo};
        }
    } else if (codigo != QLatin1String("DCV") && codigo != QLatin1String("CIA")) {
        throw Refusal{QStringLiteral("Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia Para Custodia ;") + custodio +
                          QStringLiteral(" Instrumento ;") + h.instrumento +
                          QStringLiteral(" Nemotécnico ;") + h.nemo};
    }
    row_.Custodia_INV = codigo;
}

// The fund manager's RUT; a manager the identities do not know stops the whole run.
void B3ReadBody::administradora(const Holding& h) {
    double rut = 0;
    QString dv, nombre;
    if (!DM_ComunInversiones().Valores_Identidad(h.emisor, rut, dv, nombre)) {
        throw generator::ReadStopped{
            QStringLiteral("No Existe Información para Códigio de Identidad (Credencial) ") + h.emisor};
    }
    dv = limpio(dv).trimmed();
    if (rut == 0 || dv.isEmpty()) {
        throw Refusal{QStringLiteral("Información Códigio de Identidad(Emisor) : "),
                      QStringLiteral("No se encontro RUT del la Administradora : ") + h.emisor};
    }
    row_.rut_administradora = rut;
    row_.verificador_administradora = dv;
}

// The supervisor's code of the fund's currency of account.
void B3ReadBody::unidad(const Holding& h) {
    core::Query& q = sentencias_.consulta(
        QStringLiteral("SELECT UNIDAD_CONVERSION FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :moneda"));
    q.bind(QStringLiteral(":moneda"), h.moneda);
    q.exec();
    const QString conversion = q.next() ? q.asString(0).trimmed() : QString();
    q.finish();
    if (conversion.isEmpty()) {
        throw Refusal{QStringLiteral("Unidad de Conversion"),
                      QStringLiteral("No se encontro unidad de conversion para la moneda: ") + h.moneda};
    }
    const QString codigo = equiv(QStringLiteral("MONEDA"), conversion);
    if (codigo.isEmpty()) {
        throw Refusal{QStringLiteral(" Equiv.(SVS-1835): "),
                      QStringLiteral("No Existe Cód.Equiv. Moneda Conversion:") + conversion};
    }
    row_.unidad_monetaria = limpio(codigo);
}

void B3ReadBody::susceptible(const Holding& h, const QString& custodiable) {
    if (custodiable.isEmpty()) {
        throw Refusal{
            QStringLiteral("Clasificación de instrumento"),
            QStringLiteral(" Problemas con Custodia Susceptible del instrumento :") + h.instrumento};
    }
    row_.Susceptible_de_Custodia = custodiable;
}

QString B3ReadBody::relacionado(const Holding& h) {
    QString razon;
    bool relacionada = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresaUsuario_, h.emisor, razon, relacionada);
    return relacionada ? QStringLiteral("RE") : QStringLiteral("NR");
}

void B3ReadBody::clasificacion(const Holding& h, const QString& serie) {
    QString clasif, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
        h.emisor, h.instrumento, serie, h.nemo, fecha_, origen_, tipoClasif_, false, clasif, factor, pagador);
    clasif = clasif.trimmed();
    if (clasif.isEmpty())
        clasif = QStringLiteral("S/C");
    bool found = false;
    const QString e = equivMem(kSvs, QStringLiteral("RSGO1835-F"), clasif, found);
    row_.Clasificacion_de_riesgo = limpio(found ? e : clasif);
}

// The ticker's simultaneous-operation datum for the portfolio at its latest start.
QString B3ReadBody::simultanea(const Holding& h, const QString& nemotecnico) {
    core::Query& q = sentencias_.consulta(QStringLiteral(
        "SELECT c.VALOR FROM YQ_FIN_NEM_DATADI_UNI c WHERE c.Nemotecnico = :nemo AND c.Cartera = :car"
        " AND c.Tipo_Dato = 'SIMULTANEA' AND c.Fecha_Desde = (SELECT MAX(f.Fecha_Desde) FROM "
        "YQ_FIN_NEM_DATADI_UNI f"
        " WHERE f.Nemotecnico = c.Nemotecnico AND f.Cartera = c.Cartera AND f.Tipo_Dato = c.Tipo_Dato"
        " AND f.Fecha_Desde <= :fdesde AND (f.Fecha_Hasta >= :fhasta OR f.Fecha_Hasta IS NULL))"));
    q.bind(QStringLiteral(":nemo"), nemotecnico);
    q.bind(QStringLiteral(":car"), h.cartera);
    q.bindDate(QStringLiteral(":fdesde"), fecha_);
    q.bindDate(QStringLiteral(":fhasta"), fecha_);
    q.exec();
    const QString valor = q.next() ? q.asString(0).trimmed() : QString();
    q.finish();
    return limpio(valor.isEmpty() ? QStringLiteral("NVS") : valor.left(3));
}

void B3ReadBody::modelos(const Holding& h, int largoCriterio) {
    bool found = false;
    QString modelo = param(h.cartera, QStringLiteral("MODELO-RV"), found);
    if (!found)
        modelo = param(h.empresa, QStringLiteral("MODELO-RV"), found);
    row_.MODELO_VALORACION = found ? modelo.trimmed() : QStringLiteral("NO");
    row_.MODELO_PROPIO_DETERIORO = QStringLiteral("NO");
    QString criterio;
    DM_ComunInversiones().Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), h.nemo,
                                                     QStringLiteral("CRI-VALORI"), criterio);
    criterio = criterio.trimmed();
    row_.CRITERIO_VALORIZACION = (criterio.isEmpty() ? QStringLiteral("VR") : criterio).left(largoCriterio);
    QString cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(h.nemo, h.cartera, fecha_);
    if (cobertura == QLatin1String("N"))
        cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(h.nemo, QString(), fecha_);
    row_.COBERTURA = cobertura.trimmed().left(5);
}

}  // namespace

const generator::ReadFile& b3ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B3");
        f.caption = kCaptionGeneracionB3;
        f.workTable = QStringLiteral("YQ_SUP_1835_B3");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.noRows = QStringLiteral("No Existen Datos para procesar Lectura(Valorización Mercado)");
        f.custodyProcess = QStringLiteral("SUPERB3");
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB3(const generator::Inputs& form, B3Tsa& tsa,
                                        generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B3ReadBody body(tsa);
    return generator::runReadStep(b3ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
