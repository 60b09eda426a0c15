// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/CostoRazonable.h"

#include "ifrs_notes/NotePositions.h"

#include <QDate>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "core/DateTime.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/startup/RunId.h"
#include "valuation/entry/Valoriza_General.h"

namespace ifrs_notes {

namespace {

const QString kReportName = QStringLiteral("NOTA 8.1");
const QString kModulo = QStringLiteral("Generación de Archivo Excel Nota 8.1");

// One position as placed in the note.
struct Position : PlacedPosition {
    QString tipoPrecio;
    double nivel[3] = {0, 0, 0};
    double libro = 0;
    bool enResultados = false;
};

class Computation : PositionPlacement {
  public:
    Computation(const NoteRun& run, const CostoRazonableInputs& in)
        : PositionPlacement(run, in.motivo), in_(in) {}

    void execute() {
        moneda_ = DM_Comun().moneda_nacional();
        run_.progress->start(QStringLiteral("Obteniendo Datos"), 0);
        insert_ = preparedQuery(
            QStringLiteral("INSERT INTO YQ_COSTO_RAZONABLE (Fecha_Cierre, Empresa, Folio_Interno, "
                           "Item_Omd, Transaccion, Instrumento,"
                           " Instrumento_Equiv, Nemotecnico, Cartera, Emisor, Serie, Motivo, "
                           "Tipo_Tasa_Precio_Mdo, Codigo_Clasif, Nodo,"
                           " Valor_Nivel1, Valor_Nivel2, Valor_Nivel3, Valor_Libro, Efecto_RV, "
                           "Efecto_RF) VALUES (:fecha, :empresa,"
                           " :folio, :item, :transaccion, :instrumento, :equiv, :nemo, :cartera, "
                           ":emisor, :serie, :motivo, :tipo,"
                           " :clasif, :nodo, :n1, :n2, :n3, :libro, :rv, :rf)"));
        runSteps(false, {[this] { bonosVencidos(); }, [this] { rentaFija(); }, [this] { rentaVariable(); },
                         [this] { ubicaPosiciones(); }});
    }

  private:
    void noClasificado(const QString& equiv, const QString& instrumento) {
        PositionPlacement::noClasificado(kReportName, equiv, instrumento);
    }

    void inserta(Position p) {
        for (double& v : p.nivel)
            v = unidades(v);
        p.libro = unidades(p.libro);
        const double efecto = p.nivel[0] + p.nivel[1] + p.nivel[2] - p.libro;
        bindPlaced(insert_, p);
        insert_.bind(QStringLiteral(":tipo"), p.tipoPrecio);
        insert_.bind(QStringLiteral(":n1"), p.nivel[0]);
        insert_.bind(QStringLiteral(":n2"), p.nivel[1]);
        insert_.bind(QStringLiteral(":n3"), p.nivel[2]);
        insert_.bind(QStringLiteral(":libro"), p.libro);
        insert_.bind(QStringLiteral(":rv"), p.enResultados ? efecto : 0.0);
        insert_.bind(QStringLiteral(":rf"), p.enResultados ? 0.0 : efecto);
        insert_.exec();
    }

    bool enExcepcion(const QString& instrumento) const {
        double ignored = 0;
        return nodo(QStringLiteral("INSTRUM"), in_.excepcion, instrumento, ignored);
    }

    // Matured recognition bonds that are not collected yet: valued at their maturity.
    void bonosVencidos() {
        run_.progress->start(QStringLiteral("Obteniendo Datos BR"), 0);
        const std::vector<MaturedBond> bonos = maturedBonds({});
        run_.progress->start(QStringLiteral("Obteniendo Datos BR"), static_cast<int>(bonos.size()));
        for (std::size_t k = 0; k < bonos.size(); ++k) {
            if (cancelled())
                return;
            const MaturedBond& b = bonos[k];
            Position p;
            static_cast<PlacedPosition&>(p) = b;
            p.tipoPrecio = QStringLiteral("NIVEL1");
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Datos RF, Instrumento ") + p.instrumento);
            if (valuation(run_.company, p.cartera, p.emisor, p.instrumento, p.serie, p.motivo) !=
                QLatin1String("MERCADO"))
                continue;
            const std::optional<double> valor = recognitionBondValue(b);
            if (!valor)
                continue;
            p.nivel[0] = *valor;
            p.libro = p.nivel[0];
            const QString pais = paisEmisor(p.emisor);
            p.equivalente = equivalente(p.instrumento, tipoEmisor(p.emisor), pais, p.emisor, p.serie);
            if (!nodo(QStringLiteral("INSTRUM"), run_.classification, p.equivalente, p.nodo)) {
                noClasificado(p.equivalente, p.instrumento);
                continue;
            }
            p.enResultados = enExcepcion(p.instrumento);
            inserta(p);
        }
    }

    void rentaFija() {
        run_.progress->start(QStringLiteral("Obteniendo Datos RF"), 0);
        MarketRowsCopy copy;
        copy.insertHead = QStringLiteral(
            "INSERT INTO YQ_TEMP_NOTA_8_PASO2 (Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, "
            "Serie,"
            " Motivo_Inv, Tipo_Tasa_Precio_Mdo, Folio_Interno, Item_Omd, Transaccion, Nemotecnico, "
            "Valor_Pte_MC_Cpa,"
            " Valor_Pte_MC_Mdo, Valorizacion, Tipo_Operacion) ");
        copy.columns = QStringLiteral(
            "a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Cartera, a.Emisor, a.Serie, a.Motivo_Inv,"
            " a.Tipo_Tasa_Precio_Mdo, a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Nemotecnico");
        copy.values = QStringLiteral(", a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo, '', 'RF'");
        copy.negatedValues = QStringLiteral(", -a.Valor_Pte_MC_Cpa, -a.Valor_Pte_MC_Mdo, '', 'RF'");
        copyMarketRows(copy);
        const QString agrupadas = QStringLiteral(
            "Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, Serie, Motivo_Inv, "
            "Tipo_Tasa_Precio_Mdo,"
            " Folio_Interno, Item_Omd, Transaccion, Nemotecnico");
        {
            core::Query q = preparedQuery(
                QStringLiteral("INSERT INTO YQ_TEMP_NOTA_8_PASO1 (") + agrupadas +
                QStringLiteral(", Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Tipo_Operacion) SELECT ") + agrupadas +
                QStringLiteral(", SUM(Valor_Pte_MC_Cpa), SUM(Valor_Pte_MC_Mdo), Tipo_Operacion"
                               " FROM YQ_TEMP_NOTA_8_PASO2 WHERE Pid = :pid GROUP BY ") +
                agrupadas + QStringLiteral(", Tipo_Operacion"));
            q.bind(QStringLiteral(":pid"), static_cast<qint64>(pid_));
            q.exec();
        }
        core::Query q = preparedQuery(QStringLiteral("DELETE FROM YQ_TEMP_NOTA_8_PASO2 WHERE Pid = :pid"));
        q.bind(QStringLiteral(":pid"), static_cast<qint64>(pid_));
        q.exec();
    }

    void rentaVariable() {
        core::Query q = preparedQuery(
            QStringLiteral(
                "INSERT INTO YQ_TEMP_NOTA_8_PASO2 (Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, "
                "Serie,"
                " Motivo_Inv, Tipo_Tasa_Precio_Mdo, Folio_Interno, Item_Omd, Transaccion, Nemotecnico, "
                "Valor_Pte_MC_Cpa,"
                " Valor_Pte_MC_Mdo, Valorizacion, Tipo_Operacion)"
                " SELECT :pid, a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Cartera, b.Codigo_Identidad, "
                "b.Serie, '',"
                " c.Tipo, a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Nemotecnico, a.Costo_Corregido, "
                "a.Total_Final,"
                " 'MERCADO', 'RV'"
                " FROM YQ_RES_VALORIZA_RV a LEFT OUTER JOIN YQ_FIN_PRECIOS c ON c.Tipo_Precio = 'SUPER'"
                " AND c.Nemotecnico = a.Nemotecnico AND c.Fecha_Precio = a.Fecha_Cierre,"
                " YQ_FIN_NEM_RVARI b"
                " WHERE a.Instrumento = b.Codigo_Instrumento AND a.Nemotecnico = b.Codigo_Nemotecnico"
                " AND a.Fecha_Cierre = :fecha AND a.Empresa = :empresa"
                " AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
                " WHERE t.Implicancia IN ('PACTO', 'DERIVADO'))"
                " AND a.Comprometido <> 'I' AND a.Cartera IN ") +
            carteras_.sql);
        q.bind(QStringLiteral(":pid"), static_cast<qint64>(pid_));
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
        q.exec();
    }

    // The price level of an equity without a price type: the parameter of the ticker's state.
    bool nivelRentaVariable(const Position& p, QString& nivel) {
        const QString estado =
            DM_Codigos_generales()
                .default_codgen(QStringLiteral("ESTNEMVAR"), QStringLiteral("FI"), QString())
                .trimmed();
        bool valido = false;
        if (!estado.isEmpty()) {
            core::Query q = preparedQuery(QStringLiteral(
                "SELECT a.Codigo_Estado FROM YQ_FIN_NEM_RVARI_EST a WHERE a.Codigo_Nemotecnico = :nemotecnico"
                " AND a.Codigo_Estado = :estado AND a.Fecha_Desde <= :fecha"
                " AND (a.Fecha_Hasta >= :fecha OR a.Fecha_Hasta IS NULL)"));
            q.bind(QStringLiteral(":nemotecnico"), p.nemotecnico);
            q.bind(QStringLiteral(":estado"), estado);
            q.bindDate(QStringLiteral(":fecha"), run_.closing);
            q.exec();
            valido = q.next();
        }
        if (valido)
            DM_Comun().Busca_param_proceso(QStringLiteral("ESTNEMVAR"), estado, nivel);
        if (!valido || nivel.trimmed().isEmpty()) {
            run_.error(kModulo, QStringLiteral("No existe nivel de precio para instrumento ") +
                                    p.instrumento + QStringLiteral(" Nemotecnico ") + p.nemotecnico +
                                    QStringLiteral(" en precios RV"));
            return false;
        }
        nivel = nivel.trimmed();
        return true;
    }

    void ubicaPosiciones() {
        const QString columnas = QStringLiteral(
            "Empresa, Instrumento, Cartera, Emisor, Serie, Motivo_Inv, Tipo_Tasa_Precio_Mdo, Folio_Interno, "
            "Item_Omd,"
            " Transaccion, Nemotecnico, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo");
        core::Query q = preparedQuery(
            QStringLiteral("SELECT ") + columnas +
            QStringLiteral(", Valorizacion, Tipo_Operacion FROM YQ_TEMP_NOTA_8_PASO2"
                           " WHERE Pid = :pid AND Valorizacion = 'MERCADO' AND Valor_Pte_MC_Cpa <> 0"
                           " UNION ALL SELECT ") +
            columnas +
            QStringLiteral(", '' AS Valorizacion, Tipo_Operacion FROM YQ_TEMP_NOTA_8_PASO1"
                           " WHERE Pid = :pid"));
        q.bind(QStringLiteral(":pid"), static_cast<qint64>(pid_));
        q.exec();
        struct Fila {
            Position p;
            QString empresa, valorizacion, operacion;
            double cpa = 0, mdo = 0;
        };
        std::vector<Fila> filas;
        while (q.next()) {
            Fila f;
            f.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
            f.p.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
            f.p.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
            f.p.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
            f.p.serie = q.asString(QStringLiteral("Serie")).trimmed();
            f.p.motivo = q.asString(QStringLiteral("Motivo_Inv")).trimmed();
            f.p.tipoPrecio = q.asString(QStringLiteral("Tipo_Tasa_Precio_Mdo")).trimmed();
            f.p.folio = q.asString(QStringLiteral("Folio_Interno"));
            f.p.item = q.asDouble(QStringLiteral("Item_Omd"));
            f.p.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
            f.p.nemotecnico = q.asString(QStringLiteral("Nemotecnico")).trimmed();
            f.cpa = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
            f.mdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
            f.valorizacion = q.asString(QStringLiteral("Valorizacion")).trimmed();
            f.operacion = q.asString(QStringLiteral("Tipo_Operacion")).trimmed();
            filas.push_back(f);
        }
        q.finish();
        run_.progress->start(QStringLiteral(" "), static_cast<int>(filas.size()));
        const QString niveles[3] = {in_.nivel1, in_.nivel2, in_.nivel3};
        for (std::size_t k = 0; k < filas.size(); ++k) {
            if (cancelled())
                return;
            Fila& f = filas[k];
            Position& p = f.p;
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Datos, Instrumento ") + p.instrumento +
                                   QStringLiteral(" Nemotecnico ") + p.nemotecnico +
                                   QStringLiteral(" Folio ") + p.folio.trimmed());
            const QString metodo = f.valorizacion.isEmpty() ? valuation(f.empresa, p.cartera, p.emisor,
                                                                        p.instrumento, p.serie, p.motivo)
                                                            : f.valorizacion;
            if (metodo != QLatin1String("MERCADO"))
                continue;
            const QString pais = paisEmisor(p.emisor);
            const QString tipo = tipoEmisor(p.emisor);
            if (!nodoB5(p.nemotecnico, p.instrumento, pais, p.nodo, p.equivalente)) {
                p.equivalente = equivalente(p.instrumento, tipo, pais, p.emisor, p.serie);
                double ignored = 0;
                if (nodo(QStringLiteral("INSTRUM"), in_.filial, p.equivalente, ignored)) {
                    QString razon;
                    bool enHolding = false;
                    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(run_.company, p.emisor, razon, enHolding);
                    if (enHolding)
                        continue;
                }
                if (!nodo(QStringLiteral("INSTRUM"), run_.classification, p.equivalente, p.nodo) &&
                    !nodo(QStringLiteral("INSTRUM"), run_.classification, p.instrumento, p.nodo)) {
                    noClasificado(p.equivalente, p.instrumento);
                    continue;
                }
            }
            const bool rentaVariable = f.operacion == QLatin1String("RV");
            p.enResultados = rentaVariable || enExcepcion(p.instrumento);
            QString nivel = p.tipoPrecio;
            if (rentaVariable && nivel.isEmpty() && !nivelRentaVariable(p, nivel))
                continue;
            if (!DM_FuncionesMemory().transaccion_implica_Mem(p.transaccion, QStringLiteral("DERIVADO"))) {
                int columna = -1;
                for (int n = 0; n < 3 && columna < 0; ++n) {
                    if (nivel == niveles[n])
                        columna = n;
                }
                if (columna < 0) {
                    errorOncePerInstrument(p.instrumento, kModulo,
                                           QStringLiteral("Instrumento ") + p.instrumento +
                                               QStringLiteral(" no tiene Nivel de Precio"));
                    continue;
                }
                p.nivel[columna] = f.mdo;
            }
            p.libro = f.cpa != 0 ? f.cpa : Nvo_Valor_Razonable(p.emisor, p.instrumento, p.cartera);
            p.libro = DM_FuncionesMemory().Redondeo_moneda_Mem(moneda_, run_.closing, p.libro);
            inserta(p);
        }
    }

    // The book value of a position whose value at the purchase rate is 0: the ledger's invested
    // amount of last month, in proportion to the nominal held now.
    double Nvo_Valor_Razonable(const QString& emisor, const QString& instrumento, const QString& cartera) {
        const QDate cierre = core::ToQDate(run_.closing);
        const QDate mesAnterior = cierre.addMonths(-1);
        const TDateTime finMesAnterior =
            core::EncodeDate(mesAnterior.year(), mesAnterior.month(), mesAnterior.daysInMonth());
        core::Query actual = preparedQuery(QStringLiteral(
            "SELECT SUM(a.Valor_Nominal) FROM YQ_RES_MERCADO a WHERE a.Fecha_Cierre = :fecha_cierre"
            " AND a.Cartera = :cartera AND a.Emisor = :emisor AND a.Instrumento = :instrumento"));
        actual.bindDate(QStringLiteral(":fecha_cierre"), run_.closing);
        actual.bind(QStringLiteral(":cartera"), cartera);
        actual.bind(QStringLiteral(":emisor"), emisor);
        actual.bind(QStringLiteral(":instrumento"), instrumento);
        actual.exec();
        const double nominalActual = actual.next() ? actual.asDouble(0) : 0;
        actual.finish();

        core::Query mayor = preparedQuery(
            QStringLiteral("SELECT SUM(d.Valor_Nominal), SUM(d.Valor_Invertido_MC), SUM(d.Corr_Monetaria)"
                           " FROM YQ_RES_MAYOR d, YQ_TEMP_OMD_DET_RF e"
                           " WHERE d.Folio_Interno = e.Folio_Interno AND d.Item_Omd = e.Item_Omd AND "
                           "d.Transaccion = e.Transaccion"
                           " AND d.Empresa = e.Empresa AND e.Pid = :pid AND e.Emisor = :emisor AND "
                           "e.Instrumento = :instrumento"
                           " AND d.Fecha_Cierre = :anterior AND d.Cartera = :cartera AND d.Empresa = :empresa"
                           " AND EXISTS (SELECT 1 FROM YQ_RES_MAYOR m WHERE m.Fecha_Cierre = :fecha_cierre"
                           " AND m.Folio_Interno = d.Folio_Interno AND m.Item_Omd = d.Item_Omd AND "
                           "m.Transaccion = d.Transaccion"
                           " AND m.Empresa = d.Empresa)"));
        mayor.bind(QStringLiteral(":pid"), QString::number(pid_));
        mayor.bind(QStringLiteral(":emisor"), emisor);
        mayor.bind(QStringLiteral(":instrumento"), instrumento);
        mayor.bindDate(QStringLiteral(":anterior"), finMesAnterior);
        mayor.bind(QStringLiteral(":cartera"), cartera);
        mayor.bind(QStringLiteral(":empresa"), run_.company);
        mayor.bindDate(QStringLiteral(":fecha_cierre"), run_.closing);
        mayor.exec();
        double libro = 0;
        if (mayor.next() && !mayor.isNull(1)) {
            const double nominalAnterior = mayor.asDouble(0);
            // A ledger without nominal gives no proportion: the fallback below decides.
            if (nominalActual != 0 && nominalAnterior != 0)
                libro = nominalActual * mayor.asDouble(1) / nominalAnterior;
            if (!mayor.isNull(2))
                libro += mayor.asDouble(2);
        }
        mayor.finish();
        if (libro != 0)
            return libro;

        core::Query items = preparedQuery(QStringLiteral(
            "SELECT SUM(d.Valor_Invertido_MC), SUM(d.Valor_Nominal) FROM YQ_TEMP_OMD_DET_RF d, "
            "YQ_RES_MERCADO e"
            " WHERE d.Pid = :pid AND d.Empresa = :empresa AND e.Fecha_Cierre = :fecha_cierre AND e.Cartera = "
            ":cartera"
            " AND e.Emisor = :emisor AND e.Instrumento = :instrumento AND d.Folio_Interno = e.Folio_Interno"
            " AND d.Item_Omd = e.Item_Omd AND d.Transaccion = e.Transaccion AND d.Empresa = e.Empresa"));
        items.bind(QStringLiteral(":pid"), QString::number(pid_));
        items.bind(QStringLiteral(":empresa"), run_.company);
        items.bindDate(QStringLiteral(":fecha_cierre"), run_.closing);
        items.bind(QStringLiteral(":cartera"), cartera);
        items.bind(QStringLiteral(":emisor"), emisor);
        items.bind(QStringLiteral(":instrumento"), instrumento);
        items.exec();
        if (!items.next() || items.isNull(0))
            return 0;
        const double invertido = items.asDouble(0);
        const double nominal = items.asDouble(1);
        if (nominalActual != nominal && nominal != 0)
            return nominalActual * invertido / nominal;
        return invertido;
    }

    const CostoRazonableInputs& in_;
    core::Query insert_{dmBaseDatos().Conexion_BaseDatos};
};

}  // namespace

void deleteCostoRazonableRows(const NoteRun& run) {
    deleteNoteRows(run,
                   {QStringLiteral("YQ_TEMP_NOTA_8_PASO1"), QStringLiteral("YQ_TEMP_NOTA_8_PASO2_2"),
                    QStringLiteral("YQ_TEMP_NOTA_8_PASO2")},
                   QStringLiteral("YQ_COSTO_RAZONABLE"));
}

void Valida_Instrum_IFRS_Razonable(const NoteRun& run, const CostoRazonableInputs& inputs) {
    Computation(run, inputs).execute();
}

std::vector<LineValues> costoRazonableValues(const NoteRun& run, const std::vector<NoteLine>& lines) {
    core::Query q =
        preparedQuery(QStringLiteral("SELECT SUM(a.Valor_Nivel1), SUM(a.Valor_Nivel2), SUM(a.Valor_Nivel3), "
                                     "SUM(a.Valor_Libro), SUM(a.Efecto_RV),"
                                     " SUM(a.Efecto_RF) FROM YQ_COSTO_RAZONABLE a WHERE a.Fecha_Cierre = "
                                     ":Fecha_cierre AND a.Empresa = :Empresa"
                                     " AND a.Codigo_Clasif = :Codigo_Objeto AND a.Nodo = :Nodo"));
    std::vector<LineValues> values;
    values.reserve(lines.size());
    for (const NoteLine& line : lines) {
        if (run.progress)
            run.progress->setText(QStringLiteral("Cargando Datos para Detalle ") + line.title);
        q.bindDate(QStringLiteral(":Fecha_cierre"), run.closing);
        q.bind(QStringLiteral(":Empresa"), run.company);
        q.bind(QStringLiteral(":Codigo_Objeto"), run.classification);
        q.bind(QStringLiteral(":Nodo"), line.node);
        q.exec();
        LineValues v{};
        v[0] = line.parent;
        if (q.next()) {
            v[1] = q.asDouble(0);
            v[2] = q.asDouble(1);
            v[3] = q.asDouble(2);
            v[4] = v[1] + v[2] + v[3];
            v[5] = q.asDouble(3);
            v[6] = q.asDouble(5);
            v[7] = q.asDouble(4);
        }
        q.finish();
        values.push_back(v);
    }
    return values;
}

NoteWorkbook costoRazonableWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines) {
    NoteWorkbook book;
    book.title = QStringLiteral("ACTIVOS FINANCIEROS A VALOR RAZONABLE");
    book.unit = run.unit;
    book.columnCount = 8;
    book.headings = {QStringLiteral("Nivel 1 (*)"),
                     QStringLiteral("Nivel 2 (*)"),
                     QStringLiteral("Nivel 3 (*)"),
                     QStringLiteral("TOTAL"),
                     QStringLiteral("Costo Amortizado"),
                     QStringLiteral("Efecto en  Resultados"),
                     QStringLiteral("Efecto en OCI (Other Comprensive Income) (1)")};
    const std::vector<LineValues> values = costoRazonableValues(run, lines);
    // Cells in the workbook's order: the levels, total, book value, results, OCI.
    constexpr int kFields[] = {1, 2, 3, 4, 5, 7, 6};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double parent = lines[i].parent;
        LineValues shown = values[i];
        const bool subtotal = parent == 1 || parent == 2 || parent == 16;
        if (subtotal) {
            shown.fill(0);
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const double p = lines[j].parent;
                if (parent == 1 ? (p == 1 || p == 0) : p != lines[i].node)
                    break;
                for (int f = 1; f < 8; ++f)
                    shown[f] += values[j][f];
            }
        }
        NoteWorkbookRow row;
        row.title = lines[i].title;
        for (int f : kFields)
            row.cells.push_back({shown[f], subtotal});
        book.rows.push_back(row);
        if (run.progress)
            run.progress->setRecord(static_cast<int>(i + 1));
    }
    return book;
}

}  // namespace ifrs_notes
