#include "ifrs_notes/CarteraInversion.h"

#include <algorithm>
#include <map>

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "core/DateTime.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace ifrs_notes {

namespace {

const QString kMutuos = QStringLiteral("MUTUOS HIPOTECARIOS");

enum class Source { B1, B2, B3 };

struct Category {
    QString tipo;
    Source source;
    QString filter;             // on the work table as a
    QString status;             // the status text's start; empty: none
    bool byInstrument = false;  // the status names the instrument, not the folio
};

const QString kNotCorporate = QStringLiteral(
    " AND a.Pais = 'CL' AND a.Instrumento_Equiv NOT IN ('BE', 'BS', 'PE', 'EC') AND a.Instrumento IN"
    " (SELECT d.Instrumento FROM YQ_SUP_251_RTPR_DET d WHERE d.Codigo_RTPR IN %1"
    " AND EXISTS (SELECT 1 FROM YQ_SUP_251_RTPR r WHERE r.Codigo_RTPR = d.Codigo_RTPR))");

const std::vector<Category>& categories() {
    static const std::vector<Category> list = {
        {QStringLiteral("INSTRUMENTOS DEL ESTADO"), Source::B1, kNotCorporate.arg(QStringLiteral("('1A')")),
         QStringLiteral("Procesando Instrumentos del Estado Folio ")},
        {QStringLiteral("INSTRUMENTOS SISTEMA BANCARIO"), Source::B1,
         kNotCorporate.arg(QStringLiteral("('1B', '1B_DEP')")),
         QStringLiteral("Procesando Instrumentos Sistema Bancario Folio ")},
        {QStringLiteral("BONOS DE EMPRESA"), Source::B1,
         QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv IN ('BE', 'BS', 'PE', 'EC')"),
         QStringLiteral("Procesando Bonos de Empresa Folio ")},
        {kMutuos, Source::B1, QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv IN ('MHA', 'MHB')"),
         QStringLiteral("Procesando Mutuo Hipotecario Folio ")},
        {QStringLiteral("ACCIONES S.A. ABIERTAS"), Source::B2,
         QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv = 'ACC'"),
         QStringLiteral("Procesando Acciones Abiertas Instrumento "), true},
        {QStringLiteral("ACCIONES S.A. CERRADAS"), Source::B2,
         QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv = 'ACCR'"),
         QStringLiteral("Procesando Acciones Cerradas Instrumento "), true},
        {QStringLiteral("FONDOS DE INVERSION"), Source::B2,
         QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv = 'CFI'"), QString()},
        {QStringLiteral("FONDOS MUTUOS"), Source::B3, QString(), QString()},
    };
    return list;
}

// One position row of a category's query.
struct Row {
    QString cartera, emisor, serie, custodia, custodiaInv, transaccion, folio, instrumento, motivo;
    double item = 0, valor = 0;
};

// What a category adds up. The amortised-cost and fair-value sums leave out the CUI positions,
// which have their own column: the two with the CUI amount make the line's total.
struct Sums {
    double total = 0, cui = 0, custodiable = 0, dcv = 0, banco = 0, otro = 0, cia = 0, costo = 0,
           razonable = 0;
    double base = 0;  // mortgage loans: every position, none taken off
    QString nombreDcv, nombreBanco, nombreOtro;
};

// A mortgage-loan position of a further other custodian.
struct OtroCustodio {
    QString valorizacion, nombre;
    double fecu = 0, cui = 0, total = 0, custodiable = 0;
};

class Computation {
  public:
    Computation(const NoteRun& run, const QString& cui) : run_(run), cui_(cui) {
        carteras_ = core::makeInList(QStringLiteral("cartera"), run.portfolios);
    }

    std::vector<CarteraInversionLine> execute() {
        DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.closing);
        for (const Category& c : categories()) {
            if (run_.progress->cancelled())
                break;
            const std::vector<Row> rows = read(c);
            run_.progress->start(QStringLiteral(" "), static_cast<int>(rows.size()));
            if (c.source == Source::B1)
                fixedIncome(c, rows);
            else
                equity(c, rows);
        }
        return lines_;
    }

  private:
    std::vector<Row> read(const Category& c) {
        QString sql;
        if (c.source == Source::B1) {
            sql = QStringLiteral(
                "SELECT a.Cartera, a.Empresa, a.Fecha_Compra, a.Emisor, a.Serie, a.Custodia, a.Custodia_Inv,"
                " a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Instrumento, a.Tipo_Fondo,"
                " SUM(a.Valor_Pte_MC_Mdo) AS Mdo, SUM(a.Valor_Pte_MC_Cpa) AS Cpa, SUM(a.Valor_Final_MC) AS "
                "Valor,"
                " (SELECT m.Cod_Motivo FROM YQ_TRA_OMD_MOTIVO m WHERE m.Folio_Interno = a.Folio_Interno"
                " AND m.Item_Omd = a.Item_Omd AND m.Transaccion = a.Transaccion AND m.Empresa = a.Empresa"
                " AND m.Fecha_Desde = (SELECT MAX(n.Fecha_Desde) FROM YQ_TRA_OMD_MOTIVO n"
                " WHERE n.Folio_Interno = a.Folio_Interno AND n.Item_Omd = a.Item_Omd"
                " AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa AND n.Fecha_Desde <= "
                "a.Fecha_Compra"
                " AND (n.Fecha_Hasta IS NULL OR n.Fecha_Hasta >= a.Fecha_Compra))) AS Motivo_Inv"
                " FROM YQ_SUP_1835_B1 a WHERE a.Fecha_Proceso = :Fecha_Cierre");
            sql += c.filter + QStringLiteral(" AND a.Cartera IN ") + carteras_.sql +
                   QStringLiteral(
                       " GROUP BY a.Cartera, a.Empresa, a.Fecha_Compra, a.Emisor, a.Serie, a.Custodia,"
                       " a.Custodia_Inv, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Instrumento,"
                       " a.Tipo_Fondo");
            if (c.tipo == kMutuos)
                sql += QStringLiteral(" ORDER BY a.Custodia");
        } else {
            sql = QStringLiteral(
                      "SELECT a.Cartera, a.Custodia, a.Custodia_Inv, a.Instrumento, a.Tipo_Fondo,"
                      " SUM(a.Valor_Final) AS Valor FROM ") +
                  (c.source == Source::B2 ? QStringLiteral("YQ_SUP_1835_B2")
                                          : QStringLiteral("YQ_SUP_1835_B3")) +
                  QStringLiteral(" a WHERE a.Fecha_Proceso = :Fecha_Cierre") + c.filter +
                  QStringLiteral(" AND a.Cartera IN ") + carteras_.sql +
                  QStringLiteral(
                      " GROUP BY a.Cartera, a.Custodia, a.Custodia_Inv, a.Instrumento, a.Tipo_Fondo");
        }
        core::Query q = preparedQuery(sql);
        q.bindDate(QStringLiteral(":Fecha_Cierre"), run_.closing);
        q.bindAll(carteras_.params);
        q.exec();
        std::vector<Row> rows;
        while (q.next()) {
            Row r;
            r.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
            r.custodia = q.asString(QStringLiteral("Custodia")).trimmed();
            r.custodiaInv = q.asString(QStringLiteral("Custodia_Inv")).trimmed();
            r.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
            r.valor = q.asDouble(QStringLiteral("Valor"));
            if (c.source == Source::B1) {
                r.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
                r.serie = q.asString(QStringLiteral("Serie")).trimmed();
                r.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
                r.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
                r.item = q.asDouble(QStringLiteral("Item_Omd"));
                r.motivo = q.asString(QStringLiteral("Motivo_Inv")).trimmed();
            }
            rows.push_back(r);
        }
        return rows;
    }

    bool esCui(const QString& cartera) {
        const auto found = cui_cache_.find(cartera);
        if (found != cui_cache_.end())
            return found->second;
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT a.Nodo FROM YQ_SYS_CLASIF_OBJ a WHERE a.Codigo_Clasif = :clasif AND a.Objeto = 'CARTERA'"
            " AND a.Elemento = :cartera"));
        q.bind(QStringLiteral(":clasif"), cui_);
        q.bind(QStringLiteral(":cartera"), cartera);
        q.exec();
        const bool cui = !cui_.isEmpty() && q.next();
        cui_cache_[cartera] = cui;
        return cui;
    }

    bool noCustodiable(const Row& r) const {
        core::Query q =
            preparedQuery(QStringLiteral("SELECT Folio_Interno FROM YQ_SUP_EXCP_CUSTODIA WHERE Fecha_Cierre "
                                         "= :fecha AND Transaccion = :transaccion"
                                         " AND Folio_Interno = :folio AND Item_Omd = :item"));
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":transaccion"), r.transaccion);
        q.bind(QStringLiteral(":folio"), r.folio);
        q.bind(QStringLiteral(":item"), r.item);
        q.exec();
        return q.next() && !q.isNull(0);
    }

    static double nodoCustodia(const QString& instrumento) {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT Nodo FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'INSTRUM' AND Codigo_Clasif = 'CUSTODIA'"
            " AND Elemento = :instrumento"));
        q.bind(QStringLiteral(":instrumento"), instrumento);
        q.exec();
        return q.next() && !q.isNull(0) ? q.asDouble(0) : 0;
    }

    bool custodiable(const Row& r, bool fixedIncome) {
        const double nodo = nodoCustodia(r.instrumento);
        return nodo != 0 && nodo != 4 && !(fixedIncome && noCustodiable(r));
    }

    static QString nombre(const QString& identidad) {
        double rut = 0;
        QString digito, razon;
        DM_ComunInversiones().Valores_Identidad(identidad, rut, digito, razon);
        return razon.trimmed().left(30);
    }

    bool banco(const QString& custodia) const {
        return DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(custodia, QStringLiteral("CUSTODIA"),
                                                          run_.closing) &&
               DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(custodia, QStringLiteral("BCO"), run_.closing);
    }

    // The custody of a position outside the mortgage loans' further custodians.
    void custodia(const Row& r, Sums& s) {
        if (r.custodiaInv == QLatin1String("DCV")) {
            s.dcv += r.valor;
            s.nombreDcv = nombre(r.custodia);
        } else if (r.custodiaInv == QLatin1String("CIA")) {
            s.cia += r.valor;
        } else if (r.custodiaInv == QLatin1String("EXT")) {
            if (banco(r.custodia)) {
                s.banco += r.valor;
                s.nombreBanco = nombre(r.custodia);
            } else {
                s.otro += r.valor;
                s.nombreOtro = nombre(r.custodia);
            }
        }
    }

    void step(const Category& c, const Row& r, std::size_t k) {
        run_.progress->setRecord(static_cast<int>(k + 1));
        if (!c.status.isEmpty())
            run_.progress->setText(c.status + (c.byInstrument ? r.instrumento : r.folio));
    }

    CarteraInversionLine complete(const QString& tipo, const Sums& s, double divisor) const {
        CarteraInversionLine l;
        l.tipo = tipo;
        l.fecu = s.total - s.cui;
        l.cui = s.cui;
        l.total = s.total;
        l.custodiable = s.custodiable;
        if (s.total != 0) {
            l.porcenCustodiable = s.custodiable / s.total * 100;
            if (divisor != 0) {
                l.porcenTotalDcv = s.dcv / divisor * 100;
                l.porcenTotalBanco = s.banco / divisor * 100;
                l.porcenTotalOtro = s.otro / divisor * 100;
                l.porcenTotalCia = s.cia / divisor * 100;
            }
        }
        if (s.custodiable != 0)
            l.porcenCustDcv = s.dcv / s.custodiable * 100;
        l.dcv = s.dcv;
        l.banco = s.banco;
        l.otro = s.otro;
        l.cia = s.cia;
        l.nombreDcv = s.nombreDcv;
        l.nombreBanco = s.nombreBanco;
        l.nombreOtro = s.nombreOtro;
        return l;
    }

    void fixedIncome(const Category& c, const std::vector<Row>& rows) {
        const bool mutuos = c.tipo == kMutuos;
        Sums s;
        QString primero;
        bool hayPrimero = false;
        std::vector<OtroCustodio> otros;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (run_.progress->cancelled())
                return;
            const Row& r = rows[k];
            step(c, r, k);
            QString codigo;
            DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(
                QStringLiteral("SVS"), DM_Variables_Menu().sEmpresa_Usuario.trimmed(), r.cartera,
                DM_Variables_Menu().sPais_Usuario, r.emisor, r.instrumento, r.serie, r.motivo, codigo);
            codigo = codigo.trimmed();
            const bool mercado = codigo == QLatin1String("MERCADO");
            if (!mercado && mutuos)
                codigo = QStringLiteral("COMPRA");
            const bool cui = esCui(r.cartera);
            const bool guardable = custodiable(r, true);
            const bool otroCustodio = r.custodiaInv == QLatin1String("EXT") && !banco(r.custodia);
            s.base += r.valor;
            if (mutuos && otroCustodio && hayPrimero && r.custodia != primero) {
                // A further other custodian gets a line of its own, the position's amounts with it.
                OtroCustodio o;
                o.valorizacion = codigo;
                o.nombre = nombre(r.custodia);
                o.total = r.valor;
                (cui ? o.cui : o.fecu) = r.valor;
                if (guardable)
                    o.custodiable = r.valor;
                otros.push_back(o);
                continue;
            }
            s.total += r.valor;
            if (cui)
                s.cui += r.valor;
            else
                (mercado ? s.razonable : s.costo) += r.valor;
            if (guardable)
                s.custodiable += r.valor;
            if (mutuos && otroCustodio) {
                // The first other custodian stays on the category's line.
                hayPrimero = true;
                primero = r.custodia;
                s.otro += r.valor;
                s.nombreOtro = nombre(r.custodia);
            } else {
                custodia(r, s);
            }
        }
        CarteraInversionLine l = complete(c.tipo, s, mutuos ? s.base : s.total);
        l.costo = s.costo;
        l.razonable = s.razonable;
        lines_.push_back(l);
        if (mutuos)
            otrosCustodios(otros, s.base);
    }

    // One line per further other custodian's name and valuation, in the order first met.
    void otrosCustodios(const std::vector<OtroCustodio>& otros, double base) {
        std::vector<OtroCustodio> grupos;
        for (const OtroCustodio& o : otros) {
            auto g = std::find_if(grupos.begin(), grupos.end(), [&o](const OtroCustodio& x) {
                return x.nombre == o.nombre && x.valorizacion == o.valorizacion;
            });
            if (g == grupos.end()) {
                grupos.push_back(o);
                continue;
            }
            g->fecu += o.fecu;
            g->cui += o.cui;
            g->total += o.total;
            g->custodiable += o.custodiable;
        }
        for (const OtroCustodio& g : grupos) {
            CarteraInversionLine l;
            l.tipo = kMutuos;
            l.fecu = g.fecu;
            l.cui = g.cui;
            l.total = g.total;
            l.custodiable = g.custodiable;
            l.otro = g.total;
            l.nombreOtro = g.nombre;
            if (g.total != 0)
                l.porcenCustodiable = g.custodiable / g.total * 100;
            l.porcenTotalDcv = 0;
            l.porcenTotalBanco = 0;
            l.porcenTotalCia = 0;
            const bool mercado = g.valorizacion == QLatin1String("MERCADO");
            l.costo = mercado ? 0 : g.fecu;
            l.razonable = mercado ? g.fecu : 0;
            if (base != 0)
                l.porcenTotalOtro = g.total / base * 100;
            lines_.push_back(l);
        }
    }

    void equity(const Category& c, const std::vector<Row>& rows) {
        Sums s;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (run_.progress->cancelled())
                return;
            const Row& r = rows[k];
            step(c, r, k);
            s.total += r.valor;
            if (esCui(r.cartera))
                s.cui += r.valor;
            if (custodiable(r, false))
                s.custodiable += r.valor;
            custodia(r, s);
        }
        CarteraInversionLine l = complete(c.tipo, s, s.total);
        // The last position's parameter decides the whole line.
        QString valor;
        const bool found = !rows.empty() && DM_Comun().Busca_param_proceso(rows.back().cartera,
                                                                           rows.back().instrumento, valor);
        const bool amortizado = found && valor.trimmed() != QLatin1String("MERCADO");
        l.costo = amortizado ? s.total - s.cui : 0;
        l.razonable = amortizado ? 0 : s.total - s.cui;
        lines_.push_back(l);
    }

    const NoteRun& run_;
    QString cui_;
    core::InList carteras_;
    std::map<QString, bool> cui_cache_;
    std::vector<CarteraInversionLine> lines_;
};

QVariant amount(const NoteAmount& a) {
    return a ? QVariant(*a) : QVariant();
}

QVariant text(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

std::vector<CarteraInversionLine> carteraInversionLines(const NoteRun& run,
                                                        const QString& cuiClassification) {
    return Computation(run, cuiClassification).execute();
}

void deleteCarteraInversionRows(const NoteRun& run) {
    deleteNoteRows(run, {}, QStringLiteral("YQ_CARTERA_INVERSION"));
}

void storeCarteraInversion(const NoteRun& run, const std::vector<CarteraInversionLine>& lines) {
    core::Query q = preparedQuery(QStringLiteral(
        "INSERT INTO YQ_CARTERA_INVERSION (Fecha_Cierre, Empresa, Tipo_Inversion, Monto_Fecu, Monto_Cui,"
        " Total_Inversion, Inversion_Custodiable, Porcen_Custodiable, Monto_DCV, Porcen_Total_Inv_DCV,"
        " Porcen_Inv_Cust_DCV, Nombre_DCV, Monto_Banco, Porcen_Total_Inv_Banco, Nombre_Banco, Monto_Otro,"
        " Porcen_Total_Inv_Otro, Nombre_Otro, Monto_Cia, Porcen_Total_Inv_Cia, Costo_Amortizado, "
        "Valor_Razonable)"
        " VALUES (:fecha, :empresa, :tipo, :fecu, :cui, :total, :custodiable, :pcust, :dcv, :ptdcv, :pcdcv, "
        ":ndcv,"
        " :banco, :pbanco, :nbanco, :otro, :potro, :notro, :cia, :pcia, :costo, :razonable)"));
    for (const CarteraInversionLine& l : lines) {
        q.bindDate(QStringLiteral(":fecha"), run.closing);
        q.bind(QStringLiteral(":empresa"), run.company);
        q.bind(QStringLiteral(":tipo"), l.tipo);
        q.bind(QStringLiteral(":fecu"), amount(l.fecu));
        q.bind(QStringLiteral(":cui"), amount(l.cui));
        q.bind(QStringLiteral(":total"), amount(l.total));
        q.bind(QStringLiteral(":custodiable"), amount(l.custodiable));
        q.bind(QStringLiteral(":pcust"), amount(l.porcenCustodiable));
        q.bind(QStringLiteral(":dcv"), amount(l.dcv));
        q.bind(QStringLiteral(":ptdcv"), amount(l.porcenTotalDcv));
        q.bind(QStringLiteral(":pcdcv"), amount(l.porcenCustDcv));
        q.bind(QStringLiteral(":ndcv"), text(l.nombreDcv));
        q.bind(QStringLiteral(":banco"), amount(l.banco));
        q.bind(QStringLiteral(":pbanco"), amount(l.porcenTotalBanco));
        q.bind(QStringLiteral(":nbanco"), text(l.nombreBanco));
        q.bind(QStringLiteral(":otro"), amount(l.otro));
        q.bind(QStringLiteral(":potro"), amount(l.porcenTotalOtro));
        q.bind(QStringLiteral(":notro"), text(l.nombreOtro));
        q.bind(QStringLiteral(":cia"), amount(l.cia));
        q.bind(QStringLiteral(":pcia"), amount(l.porcenTotalCia));
        q.bind(QStringLiteral(":costo"), amount(l.costo));
        q.bind(QStringLiteral(":razonable"), amount(l.razonable));
        q.exec();
    }
}

namespace {

double of(const NoteAmount& a) {
    return a.value_or(0);
}

}  // namespace

bool writeCarteraInversionWorkbook(const QString& path, TDateTime closing,
                                   const std::vector<CarteraInversionLine>& lines, QString* error) {
    const QString moneda = DM_Comun().moneda_nacional();
    const auto round = [&](double v) { return DM_FuncionesMemory().Redondeo_moneda_Mem(moneda, closing, v); };
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(20, QStringLiteral("13.5 INFORMACIÓN CARTERA DE INVERSIONES"));
            sheet.row();
            sheet.heading(8, QStringLiteral(" "));
            sheet.heading(12, QStringLiteral("Detalle de Custodia de Inversiones (Columna N°3"));
            sheet.row();
            sheet.heading(1, QStringLiteral(" "));
            sheet.heading(3, QStringLiteral("MONTO AL ") + core::DateToStr(closing));
            sheet.heading(4, QStringLiteral(" "));
            sheet.heading(4, QStringLiteral("Empresa de Depósito y Custodia de Valores"));
            sheet.heading(3, QStringLiteral("Banco"));
            sheet.heading(3, QStringLiteral("Otro"));
            sheet.heading(2, QStringLiteral("Compañía"));
            sheet.row();
            for (const QString& h :
                 {QStringLiteral("Tipo de Inversión (Titulos del N°1 y 2 del Art N°21 del DFL 251"),
                  QStringLiteral("Costo Amortizado"),
                  QStringLiteral("Valor Razonable"),
                  QStringLiteral("Total"),
                  QStringLiteral("Monto por Tipo de Instrumento (Seguros CUI)"),
                  QStringLiteral("Total Inversiones"),
                  QStringLiteral("Inversiones Custodiables en M$"),
                  QStringLiteral("% Inversiones Custodiables"),
                  QStringLiteral("Monto"),
                  QStringLiteral("% c/r Total Inv"),
                  QStringLiteral("% c/r Inversiones Custodiables"),
                  QStringLiteral("Nombre de la Empresa Custodia de Valores"),
                  QStringLiteral("Monto"),
                  QStringLiteral("% c/r Total Inv"),
                  QStringLiteral("Nombre Banco Custodio"),
                  QStringLiteral("Monto"),
                  QStringLiteral("%"),
                  QStringLiteral("Nombre del Custodio"),
                  QStringLiteral("Monto"),
                  QStringLiteral("%")})
                sheet.heading(1, h);
            // Every amount is shown rounded, and the sums (the line's totals and the total row) add
            // the amounts as shown, so that the columns and the lines add up.
            double costo = 0, razonable = 0, cui = 0, custodiable = 0, dcv = 0, banco = 0, otro = 0, cia = 0;
            for (const CarteraInversionLine& l : lines) {
                const double c = round(of(l.costo)), r = round(of(l.razonable)), u = round(of(l.cui));
                sheet.row();
                sheet.title(l.tipo);
                for (double v : {c, r, c + r, u, c + r + u, round(of(l.custodiable))})
                    sheet.value(v);
                sheet.value(of(l.porcenCustodiable));
                sheet.value(round(of(l.dcv)));
                sheet.value(of(l.porcenTotalDcv));
                sheet.value(of(l.porcenCustDcv));
                sheet.text(l.nombreDcv);
                sheet.value(round(of(l.banco)));
                sheet.value(of(l.porcenTotalBanco));
                sheet.text(l.nombreBanco);
                sheet.value(round(of(l.otro)));
                sheet.value(of(l.porcenTotalOtro));
                sheet.text(l.nombreOtro);
                sheet.value(round(of(l.cia)));
                sheet.value(of(l.porcenTotalCia));
                costo += c;
                razonable += r;
                cui += u;
                custodiable += round(of(l.custodiable));
                dcv += round(of(l.dcv));
                banco += round(of(l.banco));
                otro += round(of(l.otro));
                cia += round(of(l.cia));
            }
            if (lines.empty())
                return;
            const auto ratio = [](double a, double b) { return b != 0 ? a / b * 100 : 0.0; };
            const double total = costo + razonable + cui;
            sheet.row();
            sheet.title(QStringLiteral(" TOTAL"));
            for (double v : {costo, razonable, costo + razonable, cui, total, custodiable})
                sheet.value(v);
            sheet.value(ratio(custodiable, total));
            sheet.value(dcv);
            sheet.value(round(ratio(dcv, total)));
            sheet.value(round(ratio(dcv, custodiable)));
            sheet.empty();
            sheet.value(banco);
            sheet.value(round(ratio(banco, total)));
            sheet.empty();
            sheet.value(otro);
            sheet.value(round(ratio(otro, total)));
            sheet.empty();
            sheet.value(cia);
            sheet.value(round(ratio(cia, total)));
        },
        error);
}

}  // namespace ifrs_notes
