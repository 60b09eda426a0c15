#include "ifrs_notes/InventarioInversion.h"

#include <map>
#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace ifrs_notes {

namespace {

const QString kInventarioReport = QStringLiteral("NOTA 48");
const QString kInventarioModulo = QStringLiteral("Generación de Archivo Excel NOTA 48");

const QString kInventarioWorkColumns = QStringLiteral(
    "Pid, Fecha_Cierre, Empresa, Cartera, Emisor, Serie, Tipo_Tasa_Precio_Mdo, Folio_Interno, Item_Omd,"
    " Transaccion, Fecha_Operacion, Instrumento, Nemotecnico, Motivo_Inv, Costo_Amortizado, Valor_Razonable");

// How a step of the valuation kinds matches a column of YQ_SUP_VALUAC.
enum class KindMatch { Equal, Blank, Svs, Country, Any, CountryOrAny, AnyOrBlank };

struct KindColumn {
    const char* rule;
    const char* position;  // the position's column an equal rule matches
};

constexpr KindColumn kKindColumns[8] = {
    {"Proceso", nullptr}, {"Empresa", "Empresa"},         {"Cartera", "Cartera"}, {"Pais", nullptr},
    {"Emisor", "Emisor"}, {"Instrumento", "Instrumento"}, {"Serie", "Serie"},     {"Motivo", "Motivo_Inv"}};

enum class KindSwitch { ProcessRules, CountryRules, PortfolioRules };

struct KindStep {
    KindSwitch runsWhen;
    KindMatch match[8];
};

// From the most specific rule to the least: the first step that finds a rule for a position gives
// its kind.
constexpr KindMatch kEq = KindMatch::Equal, kBl = KindMatch::Blank, kSv = KindMatch::Svs,
                    kCt = KindMatch::Country, kCA = KindMatch::CountryOrAny, kAB = KindMatch::AnyOrBlank;
constexpr KindStep kKindSteps[14] = {
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kCA, kEq, kEq, kEq, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kEq, kEq, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kEq, kEq, kBl}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kEq, kBl, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kEq, kBl, kBl}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kBl, kBl, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kBl, kEq, kBl, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kBl, kBl, kEq, kBl}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kEq, kBl, kBl, kBl}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kBl, kEq, kBl, kBl}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kAB, kBl, kBl, kBl, kEq}},
    {KindSwitch::ProcessRules, {kSv, kEq, kEq, kCA, kBl, kBl, kBl, kBl}},
    {KindSwitch::CountryRules, {kBl, kBl, kBl, kCt, kBl, kBl, kBl, kBl}},
    {KindSwitch::PortfolioRules, {kBl, kBl, kEq, kCA, kBl, kBl, kBl, kBl}},
};

// A position already given a kind. Operations without a date are the same operation all the same.
const QString kKindGiven = QStringLiteral(
    "EXISTS (SELECT 1 FROM YQ_TEMP_NOTA_48_PASO2 p WHERE p.Folio_Interno = a.Folio_Interno"
    " AND p.Item_Omd = a.Item_Omd AND p.Transaccion = a.Transaccion AND p.Empresa = a.Empresa"
    " AND (p.Fecha_Operacion = a.Fecha_Operacion OR (p.Fecha_Operacion IS NULL AND a.Fecha_Operacion IS "
    "NULL)))");

QString kindStepSql(const KindStep& step, bool countryRules, bool first) {
    QString rule, agree;
    for (int i = 0; i < 8; ++i) {
        const QString column = QString::fromLatin1(kKindColumns[i].rule);
        KindMatch match = step.match[i];
        if (match == KindMatch::CountryOrAny)
            match = countryRules ? KindMatch::Country : KindMatch::Any;
        else if (match == KindMatch::AnyOrBlank)
            match = countryRules ? KindMatch::Any : KindMatch::Blank;
        switch (match) {
            case KindMatch::Equal:
                rule += QStringLiteral(" AND b.%1 = a.%2")
                            .arg(column, QString::fromLatin1(kKindColumns[i].position));
                if (column == QLatin1String("Serie"))
                    rule += QStringLiteral(" AND b.Serie <> ''");
                break;
            case KindMatch::Blank:
                rule += QStringLiteral(" AND (b.%1 IS NULL OR b.%1 = '')").arg(column);
                break;
            case KindMatch::Svs:
                rule += QStringLiteral(" AND b.%1 = 'SVS'").arg(column);
                break;
            case KindMatch::Country:
                rule += QStringLiteral(" AND b.%1 = :pais").arg(column);
                break;
            default:
                break;
        }
        // The newest rule of the same key: a country always agrees with a rule for any country,
        // unless the step asks for the country's own rules.
        if (column == QLatin1String("Pais")) {
            agree += step.match[i] == KindMatch::Country
                         ? QStringLiteral(" AND c.Pais = b.Pais")
                         : QStringLiteral(" AND (c.Pais = b.Pais OR c.Pais IS NULL)");
        } else if (match == KindMatch::Blank) {
            agree += QStringLiteral(" AND (c.%1 = b.%1 OR c.%1 IS NULL)").arg(column);
        } else {
            agree += QStringLiteral(" AND c.%1 = b.%1").arg(column);
        }
    }
    QString sql =
        QStringLiteral("INSERT INTO YQ_TEMP_NOTA_48_PASO2 (") + kInventarioWorkColumns +
        QStringLiteral(", Valorizacion) SELECT a.") +
        QString(kInventarioWorkColumns).replace(QStringLiteral(", "), QStringLiteral(", a.")) +
        QStringLiteral(", b.Valorizacion FROM YQ_TEMP_NOTA_48_PASO1 a, YQ_SUP_VALUAC b WHERE 1 = 1") + rule +
        QStringLiteral(
            " AND b.Fecha_Desde = (SELECT MAX(c.Fecha_Desde) FROM YQ_SUP_VALUAC c"
            " WHERE c.Fecha_Desde <= a.Fecha_Cierre AND (c.Fecha_Hasta >= a.Fecha_Cierre"
            " OR c.Fecha_Hasta IS NULL)") +
        agree + QLatin1Char(')');
    if (!first)
        sql += QStringLiteral(" AND NOT ") + kKindGiven;
    return sql;
}

// The row of YQ_INVENTARIO_INVERSION, texts trimmed when bound.
struct InventarioRow {
    TDateTime fecha = 0, operacion = 0;
    QString empresa, cartera, emisor, serie, tipoPrecio, folio, transaccion, instrumento, equivalente,
        nemotecnico, motivo, valorizacion;
    double item = 0, nodo = 0, padre = 0, total = 0;
};

// The node of the row of a register whose section gives it, and its parent.
struct InventarioFixedNode {
    const char* value;
    double nodo;
};

constexpr InventarioFixedNode kB6Nodes[] = {{"ATP", 20},  {"CT", 27},   {"OIF", 29},
                                            {"PPEN", 30}, {"CJ", 32},   {"IMEQ", 33},
                                            {"IMMM", 33}, {"IMOT", 33}, {"IMVH", 33}};

class InventarioComputation : PositionPlacement {
  public:
    explicit InventarioComputation(const NoteRun& run) : PositionPlacement(run, QString()) {}

    void execute() {
        moneda_ = DM_Comun().moneda_nacional();
        run_.progress->start(QStringLiteral("Obteniendo Datos RF"), 0);
        insert_ = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_INVENTARIO_INVERSION (Fecha_Cierre, Empresa, Cartera, Emisor, Serie,"
            " Tipo_Tasa_Precio_Mdo, Folio_Interno, Item_Omd, Transaccion, Fecha_Operacion, Instrumento,"
            " Instrumento_Equiv, Nemotecnico, Motivo_Inv, Codigo_Clasif, Nodo, YQ_Nodo, Valorizacion, Total)"
            " VALUES (:Fecha_cierre, :Empresa, :Cartera, :Emisor, :Serie, :Tipo_tasa_precio_mdo,"
            " :Folio_Interno, :Item_Omd, :Transaccion, :Fecha_Operacion, :Instrumento, :Instrumento_equiv,"
            " :Nemotecnico, :MOTIVO_INV, :Codigo_Clasif, :Nodo, :YQ_Nodo, :Valorizacion, :Total)"));
        runSteps(false, {[this] { rentaFija(); }, [this] { valorizaciones(); }, [this] { rentaVariable(); },
                         [this] { posiciones(); }, [this] { registros(); }, [this] { bonosVencidos(); }});
    }

  private:
    QString purchases() const {
        return QStringLiteral(
            " AND a.Fecha_Cierre = :fecha AND a.Comprometido <> 'I' AND a.Transaccion IN"
            " (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t WHERE t.Implicancia = 'COMPRA')");
    }

    QString heldAndNoRepo() const {
        return QStringLiteral(" AND a.Cartera IN ") + carteras_.sql +
               QStringLiteral(
                   " AND a.Empresa = :empresa AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion"
                   " FROM YQ_SYS_TRAN_IMPLIC t WHERE t.Codigo_Transaccion = a.Transaccion AND"
                   " t.Implicancia = 'PACTO')");
    }

    // Fixed-income purchases; mortgage bonds only when endorsed, clearing instruments never.
    void rentaFija() {
        const QString select =
            QStringLiteral(
                "SELECT :pid, a.Fecha_Cierre, a.Empresa, a.Cartera, a.Emisor, a.Serie,"
                " a.Tipo_Tasa_Precio_Mdo, a.Folio_Interno, a.Item_Omd, a.Transaccion,"
                " a.Fecha_Operacion, a.Instrumento, a.Nemotecnico, ") +
            motiveInForce(QStringLiteral("YQ_TRA_OMD_MOTIVO"), QStringLiteral("a.Fecha_Operacion")) +
            QStringLiteral(", a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo");
        const QString superEquiv = QStringLiteral(
            "SELECT q.Codigo_Sistema FROM YQ_SYS_EQUIVALEN q WHERE q.Codigo_Proceso = 'SUPER'"
            " AND q.Codigo_Objeto = 'INSTRUM' AND q.Codigo_Sistema = a.Instrumento AND q.Codigo_Equiv");
        core::Query q = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_48_PASO1 (") + kInventarioWorkColumns +
            QStringLiteral(") ") + select + QStringLiteral(" FROM YQ_RES_MERCADO a WHERE 1 = 1") +
            purchases() + QStringLiteral(" AND NOT EXISTS (") + superEquiv +
            QStringLiteral(" IN ('MH', 'CLEAS'))") + heldAndNoRepo() + QStringLiteral(" UNION ") + select +
            QStringLiteral(" FROM YQ_RES_MERCADO a, YQ_TRA_OMD_DAT_BRAIZ b WHERE 1 = 1") + purchases() +
            QStringLiteral(" AND EXISTS (") + superEquiv +
            QStringLiteral(
                " = 'MH') AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd"
                " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa AND b.Endoso = 'S'") +
            heldAndNoRepo());
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
        q.exec();
    }

    bool anyRule(const QString& condition, bool portfolios) {
        core::Query q =
            preparedQuery(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_VALUAC a WHERE ") + condition);
        if (portfolios)
            bindPortfolios(q);
        else if (condition.contains(QLatin1String(":pais")))
            q.bind(QStringLiteral(":pais"), DM_Variables_Menu().sPais_Usuario);
        q.exec();
        return q.next() && q.asInt(0) > 0;
    }

    // The supervisor's valuation kind of each fixed-income position, 'COMPRA' where no rule applies.
    void valorizaciones() {
        const bool processRules = anyRule(QStringLiteral("a.Proceso = 'SVS'"), false);
        const bool portfolioRules = anyRule(QStringLiteral("a.Cartera IN ") + carteras_.sql, true);
        const bool countryRules = anyRule(QStringLiteral("a.Pais = :pais"), false);
        bool first = true;
        for (const KindStep& step : kKindSteps) {
            const bool runs = step.runsWhen == KindSwitch::ProcessRules   ? processRules
                              : step.runsWhen == KindSwitch::CountryRules ? countryRules
                                                                          : portfolioRules;
            if (runs) {
                const QString sql = kindStepSql(step, countryRules, first);
                core::Query q = preparedQuery(sql);
                if (sql.contains(QLatin1String(":pais")))
                    q.bind(QStringLiteral(":pais"), DM_Variables_Menu().sPais_Usuario);
                q.exec();
            }
            first = false;
        }
        core::Query q = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_48_PASO2 (") + kInventarioWorkColumns +
            QStringLiteral(", Valorizacion) SELECT a.") +
            QString(kInventarioWorkColumns).replace(QStringLiteral(", "), QStringLiteral(", a.")) +
            QStringLiteral(", 'COMPRA' FROM YQ_TEMP_NOTA_48_PASO1 a WHERE NOT ") + kKindGiven);
        q.exec();
    }

    // Equities, every one at market.
    void rentaVariable() {
        {
            core::Query q =
                preparedQuery(QStringLiteral("DELETE FROM YQ_TEMP_NOTA_48_PASO1 WHERE Pid = :pid"));
            q.bind(QStringLiteral(":pid"), pid_);
            q.exec();
        }
        {
            core::Query q = preparedQuery(
                QStringLiteral("INSERT INTO YQ_TEMP_NOTA_48_PASO1 (") + kInventarioWorkColumns +
                QStringLiteral(
                    ") SELECT :pid, a.Fecha_Cierre, a.Empresa, a.Cartera, b.Codigo_Identidad, b.Serie, "
                    "c.Tipo,"
                    " a.Folio_Interno, a.Item_Omd, a.Transaccion, e.Fecha_Operacion, a.Instrumento, "
                    "a.Nemotecnico,"
                    " '', a.Costo_Corregido, a.Total_Final"
                    " FROM YQ_RES_VALORIZA_RV a LEFT OUTER JOIN YQ_TRA_OMD e ON e.Folio_Interno = "
                    "a.Folio_Interno"
                    " AND e.Empresa = a.Empresa AND e.Cartera = a.Cartera AND e.Transaccion = a.Transaccion"
                    " LEFT OUTER JOIN YQ_FIN_PRECIOS c ON c.Tipo_Precio = 'SUPER' AND c.Nemotecnico = "
                    "a.Nemotecnico"
                    " AND c.Fecha_Precio = a.Fecha_Cierre, YQ_FIN_NEM_RVARI b"
                    " WHERE a.Fecha_Cierre = :fecha AND a.Empresa = :empresa"
                    " AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
                    " WHERE t.Codigo_Transaccion = a.Transaccion AND t.Implicancia IN ('PACTO', 'DERIVADO'))"
                    " AND a.Comprometido <> 'I' AND a.Instrumento = b.Codigo_Instrumento"
                    " AND a.Nemotecnico = b.Codigo_Nemotecnico AND a.Cartera IN ") +
                carteras_.sql);
            q.bind(QStringLiteral(":pid"), pid_);
            q.bindDate(QStringLiteral(":fecha"), run_.closing);
            q.bind(QStringLiteral(":empresa"), run_.company);
            bindPortfolios(q);
            q.exec();
        }
        core::Query q =
            preparedQuery(QStringLiteral("INSERT INTO YQ_TEMP_NOTA_48_PASO2 (") + kInventarioWorkColumns +
                          QStringLiteral(", Valorizacion) SELECT ") + kInventarioWorkColumns +
                          QStringLiteral(", 'MERCADO' FROM YQ_TEMP_NOTA_48_PASO1"));
        q.exec();
    }

    // The node and parent of an instrument, and the code that placed it; none when the
    // classification does not place it (said once per instrument).
    bool ubica(const QString& instrumento, const QString& emisor, const QString& serie,
               const QString& nemotecnico, InventarioRow& row) {
        const QString pais = paisEmisor(emisor);
        const QString tipo = tipoEmisor(emisor);
        if (nodoB5(nemotecnico, instrumento, pais, row.nodo, row.equivalente)) {
            core::Query q = preparedQuery(QStringLiteral(
                "SELECT a.YQ_Nodo FROM YQ_SYS_EST_CLA a WHERE a.Codigo_Objeto = :clasif AND a.Nodo = :nodo"));
            q.bind(QStringLiteral(":clasif"), run_.classification);
            q.bind(QStringLiteral(":nodo"), row.nodo);
            q.exec();
            row.padre = q.next() ? q.asDouble(0) : 0;
            return true;
        }
        row.equivalente = equivalente(instrumento, tipo, pais, emisor, serie);
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT b.Nodo, b.YQ_Nodo FROM YQ_SYS_EST_CLA b, YQ_SYS_CLASIF_OBJ a WHERE a.Objeto = 'INSTRUM'"
            " AND a.Codigo_Clasif = :clasif AND a.Elemento = :equiv AND a.Codigo_Clasif = b.Codigo_Objeto"
            " AND a.Nodo = b.Nodo"));
        q.bind(QStringLiteral(":clasif"), run_.classification);
        q.bind(QStringLiteral(":equiv"), row.equivalente);
        q.exec();
        if (!q.next()) {
            noClasificado(kInventarioReport, row.equivalente, instrumento,
                          QStringLiteral(", en equivalencia"));
            return false;
        }
        row.nodo = q.asDouble(0);
        row.padre = q.asDouble(1);
        return true;
    }

    void inserta(const InventarioRow& r) {
        insert_.bindDate(QStringLiteral(":Fecha_cierre"), r.fecha);
        insert_.bind(QStringLiteral(":Empresa"), r.empresa.trimmed());
        insert_.bind(QStringLiteral(":Cartera"), r.cartera.trimmed());
        insert_.bind(QStringLiteral(":Emisor"), r.emisor.trimmed());
        insert_.bind(QStringLiteral(":Serie"), r.serie.trimmed());
        insert_.bind(QStringLiteral(":Tipo_tasa_precio_mdo"), r.tipoPrecio.trimmed());
        insert_.bind(QStringLiteral(":Folio_Interno"), r.folio.trimmed());
        insert_.bind(QStringLiteral(":Item_Omd"), r.item);
        insert_.bind(QStringLiteral(":Transaccion"), r.transaccion.trimmed());
        insert_.bindDate(QStringLiteral(":Fecha_Operacion"), r.operacion);
        insert_.bind(QStringLiteral(":Instrumento"), r.instrumento.trimmed());
        insert_.bind(QStringLiteral(":Instrumento_equiv"), r.equivalente.trimmed());
        insert_.bind(QStringLiteral(":Nemotecnico"), r.nemotecnico.trimmed());
        insert_.bind(QStringLiteral(":MOTIVO_INV"), r.motivo.trimmed());
        insert_.bind(QStringLiteral(":Codigo_Clasif"), run_.classification);
        insert_.bind(QStringLiteral(":Nodo"), r.nodo);
        insert_.bind(QStringLiteral(":YQ_Nodo"), r.padre);
        insert_.bind(QStringLiteral(":Valorizacion"), r.valorizacion.trimmed());
        insert_.bind(QStringLiteral(":Total"), r.total);
        insert_.exec();
    }

    // The positions, each at fair value when valued at market and at amortised cost otherwise.
    void posiciones() {
        std::vector<InventarioRow> filas;
        {
            core::Query q = preparedQuery(QStringLiteral(
                "SELECT a.Cartera, a.Emisor, a.Serie, a.Tipo_Tasa_Precio_Mdo, a.Folio_Interno, a.Item_Omd,"
                " a.Transaccion, a.Fecha_Operacion, a.Instrumento, a.Nemotecnico, a.Motivo_Inv, "
                "a.Valorizacion,"
                " a.Costo_Amortizado, a.Valor_Razonable FROM YQ_TEMP_NOTA_48_PASO2 a ORDER BY "
                "a.Instrumento"));
            q.exec();
            while (q.next()) {
                InventarioRow r;
                r.fecha = run_.closing;
                r.empresa = run_.company;
                r.cartera = q.asString(QStringLiteral("Cartera"));
                r.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
                r.serie = q.asString(QStringLiteral("Serie")).trimmed();
                r.tipoPrecio = q.asString(QStringLiteral("Tipo_Tasa_Precio_Mdo"));
                r.folio = q.asString(QStringLiteral("Folio_Interno"));
                r.item = q.asDouble(QStringLiteral("Item_Omd"));
                r.transaccion = q.asString(QStringLiteral("Transaccion"));
                r.operacion = q.asDate(QStringLiteral("Fecha_Operacion"));
                r.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
                r.nemotecnico = q.asString(QStringLiteral("Nemotecnico")).trimmed();
                r.motivo = q.asString(QStringLiteral("Motivo_Inv"));
                r.valorizacion = q.asString(QStringLiteral("Valorizacion"));
                r.total = unidades(r.valorizacion.trimmed() == QLatin1String("MERCADO")
                                       ? q.asDouble(QStringLiteral("Valor_Razonable"))
                                       : q.asDouble(QStringLiteral("Costo_Amortizado")));
                filas.push_back(r);
            }
        }
        placeEach(filas, [this](InventarioRow r) {
            run_.progress->setText(QStringLiteral("Obteniendo Equivalencias de Instrumento ") +
                                   r.instrumento);
            if (ubica(r.instrumento, r.emisor, r.serie, r.nemotecnico, r))
                inserta(r);
        });
    }

    // An amount of the registers, kept in thousands of pesos.
    double enMiles(double valor) const {
        switch (run_.unit) {
            case AmountUnit::Millones:
                return DM_FuncionesMemory().Redondeo_moneda_Mem(moneda_, run_.closing, valor / 1000.0);
            case AmountUnit::Miles:
                return valor;
            case AmountUnit::Normal:
                break;
        }
        return valor * 1000.0;
    }

    core::Query registro(const QString& table, const QString& tipo = QString()) {
        core::Query q = preparedQuery(
            QStringLiteral("SELECT * FROM ") + table +
            QStringLiteral(" a WHERE a.Fecha_Proceso = :fecha AND a.Empresa = :empresa"
                           " AND a.Cartera IN ") +
            carteras_.sql + (tipo.isEmpty() ? QString() : QStringLiteral(" AND a.Tipo_Inversion = :tipo")));
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
        if (!tipo.isEmpty())
            q.bind(QStringLiteral(":tipo"), tipo);
        q.exec();
        return q;
    }

    InventarioRow filaRegistro(const core::Query& q, double padre) const {
        InventarioRow r;
        r.fecha = q.asDate(QStringLiteral("Fecha_Proceso"));
        r.empresa = q.asString(QStringLiteral("Empresa"));
        r.cartera = q.asString(QStringLiteral("Cartera"));
        r.nodo = nodoRegistro_;
        r.padre = padre;
        return r;
    }

    // Rows of the Circular 1835 work tables, each under the node its section gives it. A row outside
    // the table of nodes takes the node last given, as the classification numbers its lines so.
    void registros() {
        run_.progress->start(QString(), 0);
        std::vector<InventarioRow> filas;
        {
            core::Query q = registro(QStringLiteral("YQ_SUP_1835_B6"));
            while (q.next()) {
                const QString tipo = q.asString(QStringLiteral("Tipo_Inversion")).trimmed();
                for (const InventarioFixedNode& n : kB6Nodes) {
                    if (tipo == QLatin1String(n.value))
                        nodoRegistro_ = n.nodo;
                }
                InventarioRow r = filaRegistro(q, 1);
                r.nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
                r.total = enMiles(q.asDouble(QStringLiteral("Valor_Final")));
                filas.push_back(r);
            }
        }
        {
            core::Query q = registro(QStringLiteral("YQ_SUP_1835_B7_3"));
            nodoRegistro_ = 29;
            while (q.next()) {
                InventarioRow r = filaRegistro(q, 1);
                r.folio = q.isNull(QStringLiteral("Folio_Operacion"))
                              ? QString()
                              : QString::number(qRound64(q.asDouble(QStringLiteral("Folio_Operacion"))));
                r.item = q.asDouble(QStringLiteral("Item_Operacion"));
                r.transaccion = q.asString(QStringLiteral("Tipo_Operacion"));
                r.operacion = q.asDate(QStringLiteral("Fecha_Operacion"));
                r.instrumento = r.transaccion;
                r.equivalente = r.transaccion;
                r.total = unidades(q.asDouble(QStringLiteral("Valor_Razonable")));
                filas.push_back(r);
            }
        }
        for (const InventarioFixedNode& b8 :
             {InventarioFixedNode{"J00", 14}, InventarioFixedNode{"L00", 20}}) {
            core::Query q = registro(QStringLiteral("YQ_SUP_1835_B8"), QString::fromLatin1(b8.value));
            nodoRegistro_ = b8.nodo;
            while (q.next()) {
                InventarioRow r = filaRegistro(q, 1);
                r.total = enMiles(q.asDouble(QStringLiteral("Valor_Final")));
                filas.push_back(r);
            }
        }
        {
            core::Query q = registro(QStringLiteral("YQ_SUP_1835_B4"));
            while (q.next()) {
                const QString destino = q.asString(QStringLiteral("Destino"));
                const QString uso = q.asString(QStringLiteral("Uso"));
                const bool propio = uso == QLatin1String("P") || uso == QLatin1String("A");
                if (destino == QLatin1String("NH") && propio)
                    nodoRegistro_ = 16;
                else if (destino == QLatin1String("NH") && uso == QLatin1String("L"))
                    nodoRegistro_ = 17;
                else if (q.asString(QStringLiteral("Tipo_Inmueble")) == QLatin1String("UR") &&
                         destino == QLatin1String("HA") && (propio || uso == QLatin1String("L")))
                    nodoRegistro_ = 18;
                InventarioRow r = filaRegistro(q, 15);
                r.folio = q.asString(QStringLiteral("Folio_Interno"));
                r.item = q.asDouble(QStringLiteral("Item_Omd"));
                r.transaccion = q.asString(QStringLiteral("Transaccion"));
                r.instrumento = q.asString(QStringLiteral("Tipo_Instrumento"));
                r.equivalente = q.asString(QStringLiteral("Tipo_Instrumento_txt"));
                r.nemotecnico = q.asString(QStringLiteral("Nemotecnico_txt"));
                r.total = enMiles(q.asDouble(QStringLiteral("Valor_Final")));
                filas.push_back(r);
            }
        }
        for (const InventarioRow& r : filas) {
            if (cancelled())
                return;
            inserta(r);
        }
    }

    // Matured recognition bonds not yet collected, valued at their maturity.
    void bonosVencidos() {
        run_.progress->start(QStringLiteral("Obteniendo Datos RF"), 0);
        MaturedBondQuery how;
        how.userCompanyOnly = true;
        const std::vector<MaturedBond> bonos = maturedBonds(how);
        const QString nivel = DM_Codigos_generales().default_codgen(QStringLiteral("NIVELPREC"),
                                                                    QStringLiteral("FI"), QString());
        placeEach(bonos, [&](const MaturedBond& b) {
            run_.progress->setText(QStringLiteral("Obteniendo Datos RF, Instrumento ") + b.instrumento);
            const std::optional<double> valor = recognitionBondValue(b);
            if (!valor)
                return;
            InventarioRow r;
            r.fecha = run_.closing;
            r.empresa = run_.company;
            r.cartera = b.cartera;
            r.emisor = b.emisor;
            r.serie = b.serie;
            r.tipoPrecio = nivel;
            r.folio = b.folio;
            r.item = b.item;
            r.transaccion = b.transaccion;
            r.operacion = b.operacion;
            r.instrumento = b.instrumento;
            r.nemotecnico = b.nemotecnico;
            r.motivo = b.motivo;
            r.valorizacion = valuation(b.empresa, b.cartera, b.emisor, b.instrumento, b.serie, b.motivo);
            r.total = unidades(*valor);
            if (ubica(b.instrumento, b.emisor, b.serie, b.nemotecnico.trimmed(), r))
                inserta(r);
        });
    }

    core::Query insert_{dmBaseDatos().Conexion_BaseDatos};
    double nodoRegistro_ = 0;
};

}  // namespace

void deleteInventarioRows(const NoteRun& run) {
    core::Query q = preparedQuery(QStringLiteral(
        "DELETE FROM YQ_INVENTARIO_INVERSION WHERE Fecha_Cierre = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
    // The work tables hold no run key that the positions are read by: one run at a time.
    for (const QString& table :
         {QStringLiteral("YQ_TEMP_NOTA_48_PASO1"), QStringLiteral("YQ_TEMP_NOTA_48_PASO2")})
        preparedQuery(QStringLiteral("DELETE FROM ") + table).exec();
}

void Valida_Instrum_IFRS_Inventario(const NoteRun& run) {
    InventarioComputation(run).execute();
}

std::vector<InventarioLine> inventarioLines(const NoteRun& run) {
    // The rows are summed here, read once: a sum prepared once and executed per node comes back
    // through some drivers typed by its first result, whole numbers cutting the decimals of the next.
    struct Sums {
        double own = 0, children = 0, parent = 0;
        bool found = false;
    };
    std::map<double, Sums> byNode;
    {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT a.Nodo, a.YQ_Nodo, a.Total FROM YQ_INVENTARIO_INVERSION a WHERE a.Fecha_Cierre = :fecha"
            " AND a.Empresa = :empresa AND a.Codigo_Clasif = :clasif"));
        q.bindDate(QStringLiteral(":fecha"), run.closing);
        q.bind(QStringLiteral(":empresa"), run.company);
        q.bind(QStringLiteral(":clasif"), run.classification);
        q.exec();
        while (q.next()) {
            const double nodo = q.asDouble(0), padre = q.asDouble(1), total = q.asDouble(2);
            Sums& own = byNode[nodo];
            own.own += total;
            if (!own.found) {
                own.found = true;
                own.parent = padre;
            }
            byNode[padre].children += total;
        }
    }
    std::vector<InventarioLine> lines;
    {
        core::Query q = preparedQuery(
            QStringLiteral("SELECT a.Descripcion_Nodo, a.Nodo FROM YQ_SYS_EST_CLA a WHERE a.YQ_Nodo <> 0"
                           " AND a.Codigo_Objeto = :clasif ORDER BY a.Descripcion_Nodo"));
        q.bind(QStringLiteral(":clasif"), run.classification);
        q.exec();
        while (q.next())
            lines.push_back({q.asString(0), q.asDouble(1)});
    }
    double parciales = 0, totales = 0;
    for (InventarioLine& line : lines) {
        const Sums& sums = byNode[line.node];
        const double s = sums.children != 0 ? sums.children : sums.own;
        // The subtotal lines of the classification sum the lines written since the last one.
        if (line.node == 36 || line.node == 37) {
            line.parcial = parciales;
            line.total = totales;
            parciales = totales = 0;
            continue;
        }
        line.parcial = sums.parent <= 1 ? 0 : s;
        line.total = sums.parent <= 1 ? s : 0;
        parciales += line.parcial;
        totales += line.total;
    }
    return lines;
}

bool writeInventarioWorkbook(const QString& path, const NoteRun& run, QString* error) {
    const std::vector<InventarioLine> lines = inventarioLines(run);
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(3, QStringLiteral("INVENTARIO DE INVERSIONES"));
            sheet.row();
            sheet.heading(3, QStringLiteral("VALORES EN ") + unitText(run.unit));
            sheet.row();
            for (const QString& heading :
                 {QStringLiteral("ACTIVOS REPRESENTATIVOS DE RESERVAS TECNICAS Y PATRIMONIO"),
                  QStringLiteral("PARCIAL"), QStringLiteral("TOTAL")})
                sheet.heading(1, heading);
            for (const InventarioLine& l : lines) {
                sheet.row();
                sheet.title(l.text);
                sheet.value(l.parcial);
                sheet.value(l.total);
            }
        },
        error);
}

}  // namespace ifrs_notes
