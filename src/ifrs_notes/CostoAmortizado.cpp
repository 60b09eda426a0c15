// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/CostoAmortizado.h"

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "ifrs_notes/NotePositions.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

const QString kReportName = QStringLiteral("NOTA 9");
const QString kModulo = QStringLiteral("Generación de Archivo Excel Nota 9");

// One position as it goes into the note.
struct Position : PlacedPosition {
    double tasaCompra = 0;
    double deterioro = 0, costo = 0, razonable = 0, dividendo = 0, costoxTasa = 0;
};

class Computation : PositionPlacement {
  public:
    Computation(const NoteRun& run, const QString& motivo, CommonRateBase& base)
        : PositionPlacement(run, motivo), base_(base) {}

    void execute() {
        moneda_ = DM_Comun().moneda_nacional();
        insert_ = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_COSTO_AMORTIZADO (Fecha_Cierre, Empresa, Instrumento, Instrumento_Equiv, "
            "Nemotecnico,"
            " Cartera, Emisor, Serie, Motivo, Folio_Interno, Item_Omd, Transaccion, Tasa_Compra, "
            "Codigo_Clasif,"
            " Nodo, Tasa_Mdo_New, CostoxTasa, Deterioro, Costo_Amortizado, Valor_Razonable, Dividendo_Impago)"
            " VALUES (:fecha, :empresa, :instrumento, :equiv, :nemo, :cartera, :emisor, :serie, :motivo, "
            ":folio,"
            " :item, :transaccion, :tasa, :clasif, :nodo, :tasanew, :costoxtasa, :deterioro, :costo, "
            ":razonable,"
            " :dividendo)"));
        run_.progress->start(QStringLiteral("Carga Método Valuación"), 0);
        runSteps(true, {[this] { bonosVencidos(); }, [this] { rentaFija(); }, [this] { valorizaciones(); },
                        [this] { ubicaPosiciones(); }});
    }

  private:
    // Amounts in the run's unit; pesos are still rounded by the national currency's rule.
    double monto(double valor) const {
        return run_.unit == AmountUnit::Normal
                   ? DM_FuncionesMemory().Redondeo_moneda_Mem(moneda_, run_.closing, valor)
                   : unidades(valor);
    }

    void inserta(const Position& p) {
        bindPlaced(insert_, p);
        insert_.bind(QStringLiteral(":tasa"), p.tasaCompra);
        insert_.bind(QStringLiteral(":tasanew"), base_.tasaMdoNew);
        insert_.bind(QStringLiteral(":costoxtasa"), unidades(p.costoxTasa));
        insert_.bind(QStringLiteral(":deterioro"), monto(p.deterioro));
        insert_.bind(QStringLiteral(":costo"), monto(p.costo));
        insert_.bind(QStringLiteral(":razonable"), monto(p.razonable));
        insert_.bind(QStringLiteral(":dividendo"), monto(p.dividendo));
        insert_.exec();
    }

    void noClasificado(const Position& p) {
        PositionPlacement::noClasificado(kReportName, p.equivalente, p.instrumento,
                                         QStringLiteral(", en equivalencia"));
    }

    // Converts the position's purchase rate to the common base into base_.tasaMdoNew. A blank rate
    // code converts nothing. False, with its error row, when the rate cannot be converted.
    bool convierteTasa(const Position& p) {
        core::Query q =
            preparedQuery(QStringLiteral("SELECT SI_NO_DESCRIPTOR, TIP_TAS_VALOR_PAR FROM YQ_FIN_INSTRUM "
                                         "WHERE Cod_Instrumento = :instrumento"));
        q.bind(QStringLiteral(":instrumento"), p.instrumento);
        q.exec();
        const bool hay = q.next();
        const QString descriptor = hay ? q.asString(0).trimmed() : QString();
        QString codigo = hay ? q.asString(1).trimmed() : QString();
        q.finish();
        if (descriptor != QLatin1String("N")) {
            core::Query d = preparedQuery(QStringLiteral(
                "SELECT TASA_VALOR_PAR FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = :emisor"
                " AND Codigo_Instrumento = :instrumento AND Serie = :serie ORDER BY Fecha_Vig DESC"));
            d.bind(QStringLiteral(":emisor"), p.emisor);
            d.bind(QStringLiteral(":instrumento"), p.instrumento);
            d.bind(QStringLiteral(":serie"), p.serie);
            d.exec();
            codigo = d.next() ? d.asString(0).trimmed() : QString();
            if (codigo.isEmpty()) {
                run_.error(kModulo, QStringLiteral("No existe definicion de valor tasa para instrumento ") +
                                        p.instrumento + QStringLiteral(" Emisor ") + p.emisor +
                                        QStringLiteral(" Serie ") + p.serie);
                return false;
            }
        }
        if (codigo.isEmpty())
            return true;
        BaseRateDefinition tasa;
        QString modulo, error;
        bool ok = false;
        DM_ComunInversiones().Obtener_Tasa_base(codigo, tasa, modulo, error, ok);
        if (ok) {
            DM_ComunInversiones().Convierte_Base(tasa.iDiasBase, tasa.sTipoInteres, p.tasaCompra,
                                                 base_.diasBase, base_.tipoInteres, base_.tasaMdoNew, modulo,
                                                 error, ok);
        }
        if (!ok)
            run_.error(modulo, error);
        return ok;
    }

    double deterioro(const Position& p) const {
        return DM_ComunInversiones().Deterioro_Provision(run_.company, p.transaccion.trimmed(),
                                                         p.folio.trimmed(), run_.closing, p.item);
    }

    void bonosVencidos() {
        run_.progress->start(QStringLiteral("Obteniendo Datos BR"), 0);
        MaturedBondQuery how;
        how.excludeRepos = false;
        how.userCompanyOnly = true;
        how.treasuryCollections =
            DM_FuncionesMemory().transaccion_implica_Mem(run_.company, QStringLiteral("BRVENCIDOS"));
        const std::vector<MaturedBond> bonos = maturedBonds(how);
        run_.progress->start(QStringLiteral("Obteniendo Datos BR"), static_cast<int>(bonos.size()));
        for (std::size_t k = 0; k < bonos.size(); ++k) {
            if (cancelled())
                return;
            const MaturedBond& b = bonos[k];
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Datos RF, Instrumento ") + b.instrumento +
                                   QStringLiteral(" Folio ") + b.folio.trimmed());
            // A bond valued at market belongs to note 8.1.
            if (valuation(run_.company, b.cartera, b.emisor, b.instrumento, b.serie, b.motivo) ==
                QLatin1String("MERCADO"))
                continue;
            const std::optional<double> valor = recognitionBondValue(b);
            if (!valor)
                continue;
            Position p;
            static_cast<PlacedPosition&>(p) = b;
            p.tasaCompra = b.tasa;
            p.equivalente =
                equivalente(p.instrumento, tipoEmisor(p.emisor), paisEmisor(p.emisor), p.emisor, p.serie);
            if (!nodo(QStringLiteral("INSTRUM"), run_.classification, p.equivalente, p.nodo)) {
                noClasificado(p);
                continue;
            }
            p.deterioro = deterioro(p);
            if (!convierteTasa(p))
                continue;
            p.costoxTasa = *valor * base_.tasaMdoNew;
            // The impairment is its own column: the net amortised cost takes it off once.
            p.costo = *valor;
            p.razonable = *valor - p.deterioro;
            inserta(p);
        }
    }

    void rentaFija() {
        run_.progress->start(QStringLiteral("Obteniendo Datos RF"), 0);
        const QString columnas = QStringLiteral(
            "Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, Serie, Motivo_Inv, Folio_Interno, Item_Omd,"
            " Transaccion, Tasa_Compra, Nemotecnico");
        MarketRowsCopy copy;
        copy.insertHead = QStringLiteral("INSERT INTO YQ_TEMP_NOTA_9_PASO2_2 (Pid, ") + columnas +
                          QStringLiteral(", Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Valorizacion) ");
        copy.columns = QStringLiteral(
            "a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Cartera, a.Emisor, a.Serie, a.Motivo_Inv, "
            "a.Folio_Interno,"
            " a.Item_Omd, a.Transaccion, a.Tasa_Compra, a.Nemotecnico");
        copy.values = QStringLiteral(", a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo, ''");
        copy.negatedValues = QStringLiteral(", -a.Valor_Pte_MC_Cpa, -a.Valor_Pte_MC_Mdo, ''");
        copy.excludeRepos = false;
        copyMarketRows(copy);
        {
            core::Query q = preparedQuery(
                QStringLiteral("INSERT INTO YQ_TEMP_NOTA_9_PASO1 (Pid, ") + columnas +
                QStringLiteral(", Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo) SELECT Pid, ") + columnas +
                QStringLiteral(", SUM(Valor_Pte_MC_Cpa), SUM(Valor_Pte_MC_Mdo) FROM YQ_TEMP_NOTA_9_PASO2_2"
                               " WHERE Pid = :pid GROUP BY Pid, ") +
                columnas);
            q.bind(QStringLiteral(":pid"), pid_);
            q.exec();
        }
        core::Query q = preparedQuery(QStringLiteral("DELETE FROM YQ_TEMP_NOTA_9_PASO2_2 WHERE Pid = :pid"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.exec();
    }

    static const QString& columnasPaso() {
        static const QString columnas = QStringLiteral(
            "Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, Serie, Motivo_Inv, Folio_Interno, "
            "Item_Omd,"
            " Transaccion, Tasa_Compra, Nemotecnico, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo");
        return columnas;
    }

    static Position leePaso(const core::Query& q) {
        Position p;
        p.instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
        p.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
        p.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
        p.serie = q.asString(QStringLiteral("Serie")).trimmed();
        p.motivo = q.asString(QStringLiteral("Motivo_Inv")).trimmed();
        p.folio = q.asString(QStringLiteral("Folio_Interno"));
        p.item = q.asDouble(QStringLiteral("Item_Omd"));
        p.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
        p.tasaCompra = q.asDouble(QStringLiteral("Tasa_Compra"));
        p.nemotecnico = q.asString(QStringLiteral("Nemotecnico")).trimmed();
        p.costo = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
        p.razonable = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
        return p;
    }

    // The positions not valued at market, with their valuation code ("COMPRA" when none).
    void valorizaciones() {
        core::Query q = preparedQuery(QStringLiteral("SELECT ") + columnasPaso() +
                                      QStringLiteral(" FROM YQ_TEMP_NOTA_9_PASO1 WHERE Pid = :pid"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.exec();
        core::Query insert = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_TEMP_NOTA_9_PASO2 (Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, "
            "Serie,"
            " Motivo_Inv, Folio_Interno, Item_Omd, Transaccion, Tasa_Compra, Nemotecnico, Valor_Pte_MC_Cpa,"
            " Valor_Pte_MC_Mdo, Valorizacion) VALUES (:pid, :fecha, :empresa, :instrumento, :cartera, "
            ":emisor,"
            " :serie, :motivo, :folio, :item, :transaccion, :tasa, :nemo, :cpa, :mdo, :valorizacion)"));
        std::vector<std::pair<Position, QString>> filas;
        while (q.next()) {
            const Position p = leePaso(q);
            filas.emplace_back(p, q.asString(QStringLiteral("Empresa")).trimmed());
        }
        q.finish();
        run_.progress->start(QStringLiteral(" "), static_cast<int>(filas.size()));
        for (std::size_t k = 0; k < filas.size(); ++k) {
            if (cancelled())
                return;
            const Position& p = filas[k].first;
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Valorizacion, Instrumento ") + p.instrumento +
                                   QStringLiteral(" Nemotecnico ") + p.nemotecnico +
                                   QStringLiteral(" Folio ") + p.folio.trimmed());
            const QString codigo =
                valuation(filas[k].second, p.cartera, p.emisor, p.instrumento, p.serie, p.motivo).trimmed();
            if (codigo == QLatin1String("MERCADO"))
                continue;
            insert.bind(QStringLiteral(":valorizacion"),
                        codigo.isEmpty() ? QStringLiteral("COMPRA") : codigo);
            insert.bind(QStringLiteral(":pid"), pid_);
            insert.bindDate(QStringLiteral(":fecha"), run_.closing);
            insert.bind(QStringLiteral(":empresa"), filas[k].second);
            insert.bind(QStringLiteral(":instrumento"), p.instrumento);
            insert.bind(QStringLiteral(":cartera"), p.cartera);
            insert.bind(QStringLiteral(":emisor"), p.emisor);
            insert.bind(QStringLiteral(":serie"), p.serie);
            insert.bind(QStringLiteral(":motivo"), p.motivo);
            insert.bind(QStringLiteral(":folio"), p.folio);
            insert.bind(QStringLiteral(":item"), p.item);
            insert.bind(QStringLiteral(":transaccion"), p.transaccion);
            insert.bind(QStringLiteral(":tasa"), p.tasaCompra);
            insert.bind(QStringLiteral(":nemo"), p.nemotecnico);
            insert.bind(QStringLiteral(":cpa"), p.costo);
            insert.bind(QStringLiteral(":mdo"), p.razonable);
            insert.exec();
        }
    }

    double dividendoImpago(const Position& p) const {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT a.dividendo_impago_mc FROM YQ_RES_PROVISION a WHERE a.empresa = :empresa"
            " AND a.cartera = :cartera AND a.fecha_cierre = :fecha_cierre AND a.transaccion = :transaccion"
            " AND a.folio_interno = :folio_interno AND a.item_omd = :item_omd"));
        q.bind(QStringLiteral(":empresa"), run_.company);
        q.bind(QStringLiteral(":cartera"), p.cartera);
        q.bindDate(QStringLiteral(":fecha_cierre"), run_.closing);
        q.bind(QStringLiteral(":transaccion"), p.transaccion);
        q.bind(QStringLiteral(":folio_interno"), p.folio.trimmed());
        q.bind(QStringLiteral(":item_omd"), p.item);
        q.exec();
        return q.next() && !q.isNull(0) ? q.asDouble(0) : 0;
    }

    void ubicaPosiciones() {
        core::Query q =
            preparedQuery(QStringLiteral("SELECT ") + columnasPaso() +
                          QStringLiteral(" FROM YQ_TEMP_NOTA_9_PASO2 WHERE Pid = :pid"
                                         " AND Valorizacion <> 'MERCADO' AND Valor_Pte_MC_Cpa <> 0"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.exec();
        std::vector<Position> filas;
        while (q.next())
            filas.push_back(leePaso(q));
        q.finish();
        run_.progress->start(QStringLiteral(" "), static_cast<int>(filas.size()));
        for (std::size_t k = 0; k < filas.size(); ++k) {
            if (cancelled())
                return;
            Position& p = filas[k];
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Datos, Instrumento ") + p.instrumento +
                                   QStringLiteral(" Nemotecnico ") + p.nemotecnico +
                                   QStringLiteral(" Folio ") + p.folio.trimmed());
            p.equivalente =
                equivalente(p.instrumento, tipoEmisor(p.emisor), paisEmisor(p.emisor), p.emisor, p.serie);
            if (!nodo(QStringLiteral("NEMOTECNIC"), run_.classification, p.nemotecnico, p.nodo) &&
                !nodo(QStringLiteral("INSTRUM"), run_.classification, p.equivalente, p.nodo)) {
                noClasificado(p);
                continue;
            }
            p.deterioro = deterioro(p);
            if (!convierteTasa(p))
                continue;
            p.dividendo = dividendoImpago(p);
            p.costoxTasa = p.costo * base_.tasaMdoNew;
            inserta(p);
        }
    }

    CommonRateBase& base_;
    core::Query insert_{dmBaseDatos().Conexion_BaseDatos};
};

}  // namespace

bool readCommonRateBase(CommonRateBase& base) {
    if (!DM_Comun().Busca_param_proceso(QStringLiteral("SUPERB1"), QStringLiteral("TASABASE"), base.code) ||
        base.code.trimmed().isEmpty()) {
        DM_Comun().MensajeBox(
            kModulo,
            QStringLiteral("No esta definida Tasa Base en Parametros de Proceso ('SUPERB1','TASABASE')"));
        return false;
    }
    BaseRateDefinition tasa;
    QString modulo, error;
    bool ok = false;
    DM_ComunInversiones().Obtener_Tasa_base(base.code.trimmed(), tasa, modulo, error, ok);
    if (!ok) {
        DM_Comun().MensajeBox(QStringLiteral("Obtener Tasa"), error);
        return false;
    }
    base.diasBase = tasa.iDiasBase;
    base.tipoInteres = tasa.sTipoInteres;
    return true;
}

void deleteCostoAmortizadoRows(const NoteRun& run) {
    deleteNoteRows(run,
                   {QStringLiteral("YQ_TEMP_NOTA_9_PASO1"), QStringLiteral("YQ_TEMP_NOTA_9_PASO2_2"),
                    QStringLiteral("YQ_TEMP_NOTA_9_PASO2")},
                   QStringLiteral("YQ_COSTO_AMORTIZADO"));
}

void Valida_Instrum_IFRS_Amortizado(const NoteRun& run, const QString& motivo, CommonRateBase& base) {
    Computation(run, motivo, base).execute();
}

std::vector<LineValues> costoAmortizadoValues(const NoteRun& run, const std::vector<NoteLine>& lines) {
    const QString where = QStringLiteral(
        " FROM YQ_COSTO_AMORTIZADO a WHERE a.Fecha_Cierre = :Fecha_cierre AND a.Empresa = :Empresa"
        " AND a.Codigo_Clasif = :Codigo_Objeto AND a.Nodo = :Nodo");
    core::Query sums =
        preparedQuery(QStringLiteral("SELECT SUM(a.Costo_Amortizado), SUM(a.Valor_Razonable)") + where);
    core::Query groups = preparedQuery(
        QStringLiteral("SELECT a.Instrumento, a.Tasa_Mdo_New, SUM(a.Dividendo_Impago), SUM(a.Deterioro),"
                       " SUM(a.CostoxTasa)") +
        where + QStringLiteral(" GROUP BY a.Instrumento, a.Tasa_Mdo_New"));
    const auto bind = [&](core::Query& q, const NoteLine& line) {
        q.bindDate(QStringLiteral(":Fecha_cierre"), run.closing);
        q.bind(QStringLiteral(":Empresa"), run.company);
        q.bind(QStringLiteral(":Codigo_Objeto"), run.classification);
        q.bind(QStringLiteral(":Nodo"), line.node);
        q.exec();
    };
    std::vector<LineValues> values;
    values.reserve(lines.size());
    for (const NoteLine& line : lines) {
        if (run.progress)
            run.progress->setText(QStringLiteral("Cargando Datos para Detalle ") + line.title);
        bind(sums, line);
        double costo = 0, razonable = 0;
        if (sums.next()) {
            costo = sums.asDouble(0);
            razonable = sums.asDouble(1);
        }
        sums.finish();
        double dividendo = 0, deterioro = 0, tasa = 0;
        if (costo > 0) {
            bind(groups, line);
            while (groups.next()) {
                if (run.progress)
                    run.progress->setText(QStringLiteral("Calculo Tasa y Deterioro para Instrumento ") +
                                          groups.asString(0).trimmed());
                dividendo += groups.asDouble(2);
                deterioro += groups.asDouble(3);
                tasa += groups.asDouble(4) / costo;
            }
            groups.finish();
        }
        LineValues v{};
        v[0] = line.parent;
        v[1] = costo + dividendo;
        v[2] = deterioro;
        v[3] = costo - deterioro + dividendo;
        v[4] = razonable;
        v[5] = tasa;
        values.push_back(v);
    }
    return values;
}

NoteWorkbook costoAmortizadoWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines) {
    NoteWorkbook book;
    book.title = QStringLiteral("ACTIVOS FINANCIEROS A COSTO AMORTIZADO");
    book.unit = run.unit;
    book.columnCount = 8;
    book.levels = titleLevels(lines);
    book.headings = {QStringLiteral("COSTO AMORTIZADO"), QStringLiteral("DETERIORO"),
                     QStringLiteral("COSTO AMORTIZADO NETO"), QStringLiteral("VALOR RAZONABLE"),
                     QStringLiteral("TASA EFECTIVA PROMEDIO")};
    const std::vector<LineValues> values = costoAmortizadoValues(run, lines);
    double totals[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const NoteLine& line = lines[i];
        NoteWorkbookRow row;
        row.level = line.level;
        row.title = line.title;
        const auto sumFollowing = [&](const auto& stop, double* sums) {
            bool any = false;
            for (std::size_t j = i + 1; j < lines.size() && !stop(lines[j].parent); ++j) {
                any = true;
                for (int f = 1; f <= 4; ++f)
                    sums[f] += values[j][f];
            }
            return any;
        };
        if (line.parent == 1) {
            double sums[5] = {0, 0, 0, 0, 0};
            const bool own = !sumFollowing([](double p) { return p == 1 || p == 0; }, sums);
            if (own) {
                for (int f = 1; f <= 4; ++f)
                    sums[f] = values[i][f];
            }
            for (int f = 1; f <= 4; ++f)
                totals[f] += sums[f];
            const double* shown = line.node == 18 ? totals : sums;
            for (int f = 1; f <= 4; ++f)
                row.cells.push_back({shown[f], true});
            if (own && line.node != 18)
                row.cells.push_back({values[i][5], false});
        } else if (line.parent == 2 || line.parent == 3) {
            double sums[5] = {0, 0, 0, 0, 0};
            sumFollowing([&line](double p) { return p != line.node; }, sums);
            for (int f = 1; f <= 4; ++f)
                row.cells.push_back({sums[f], true});
        } else {
            for (int f = 1; f <= 5; ++f)
                row.cells.push_back({values[i][f], false});
        }
        book.rows.push_back(row);
        if (run.progress)
            run.progress->setRecord(static_cast<int>(i + 1));
    }
    return book;
}

}  // namespace ifrs_notes
