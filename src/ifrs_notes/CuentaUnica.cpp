#include "ifrs_notes/CuentaUnica.h"

#include <map>

#include "caches/SupervisorValuationCaches.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

const QString kCuiReport = QStringLiteral("NOTA 11");
const QString kCuiModulo = QStringLiteral("Generación de Archivo Excel Nota 11");
const QString kCuiWorkColumns = QStringLiteral(
    "Pid, Fecha_Cierre, Empresa, Instrumento, Cartera, Emisor, Serie, Motivo_Inv, Tipo_Tasa_Precio_Mdo,"
    " Folio_Interno, Item_Omd, Transaccion, Nemotecnico, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo");

struct CuiPosition : PlacedPosition {
    QString empresa, tipoPrecio, valorizacion;
    double pid = 0, cpa = 0, mdo = 0;
    TDateTime fecha = 0;
};

class CuentaUnicaComputation : PositionPlacement {
  public:
    CuentaUnicaComputation(const NoteRun& run, const CuentaUnicaInputs& in)
        : PositionPlacement(run, QString()), in_(in) {}

    void execute() {
        clasificaCarteras();
        DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.closing);
        identidades_.Carga_Tipo_Emisor_Mem(run_.closing);
        moneda_ = DM_Comun().moneda_nacional();
        run_.progress->start(QStringLiteral("Obteniendo Datos RF"), 0);
        for (auto step : {&CuentaUnicaComputation::rentaFija, &CuentaUnicaComputation::rentaVariable,
                          &CuentaUnicaComputation::cuentasCorrientes, &CuentaUnicaComputation::valorizaciones,
                          &CuentaUnicaComputation::ubicaPosiciones}) {
            if (cancelled())
                return;
            (this->*step)();
        }
        // The run's work rows go with it; those of a run that ended early too.
        for (const QString& table :
             {QStringLiteral("YQ_TEMP_NOTA_11_PASO1"), QStringLiteral("YQ_TEMP_NOTA_11_PASO2_2"),
              QStringLiteral("YQ_TEMP_NOTA_11_PASO2")}) {
            core::Query q =
                preparedQuery(QStringLiteral("DELETE FROM ") + table +
                              QStringLiteral(" WHERE (Pid = :pid OR Pid = 0) AND Empresa = :empresa"));
            q.bind(QStringLiteral(":pid"), pid_);
            q.bind(QStringLiteral(":empresa"), run_.company);
            q.exec();
        }
        run_.progress->start(QStringLiteral(" "), 0);
    }

  private:
    // The run's portfolios that the fund-type classification classifies; the others are said and
    // left out.
    void clasificaCarteras() {
        QStringList clasificadas;
        QStringList carteras = run_.portfolios;
        carteras.sort();
        carteras.removeDuplicates();
        for (const QString& cartera : carteras) {
            if (clasificada(cartera))
                clasificadas << cartera;
            else
                run_.error(QStringLiteral("Generación de Archivo Excel ") + kCuiReport,
                           QStringLiteral("Cartera ") + cartera + QStringLiteral(" no esta clasificada (") +
                               in_.tipoFondo + QLatin1Char(')'));
        }
        carteras_ = core::makeInList(QStringLiteral("cartera"), clasificadas);
    }

    bool clasificada(const QString& cartera) const {
        double ignored = 0;
        return nodo(QStringLiteral("CARTERA"), in_.tipoFondo, cartera, ignored);
    }

    double nodoCartera(const QString& cartera) const {
        double n = 0;
        nodo(QStringLiteral("CARTERA"), in_.tipoFondo, cartera, n);
        return n;
    }

    QString heldBy() const {
        return QStringLiteral(" AND a.Cartera IN ") + carteras_.sql +
               QStringLiteral(" AND a.Empresa = :empresa");
    }

    void bindRun(core::Query& q) const {
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
    }

    void rentaFija() {
        core::Query q = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_11_PASO1 (") + kCuiWorkColumns +
            QStringLiteral(
                ") SELECT :pid, a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Cartera, a.Emisor, a.Serie,"
                " a.Motivo_Inv, a.Tipo_Tasa_Precio_Mdo, a.Folio_Interno, a.Item_Omd, a.Transaccion,"
                " a.Nemotecnico, a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo FROM YQ_RES_MERCADO a"
                " WHERE a.Fecha_Cierre = :fecha AND a.Comprometido = 'T' AND a.Transaccion IN"
                " (SELECT d.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC d WHERE d.Codigo_Transaccion ="
                " a.Transaccion AND d.Implicancia = 'COMPRA')") +
            heldBy());
        bindRun(q);
        q.exec();
    }

    void rentaVariable() {
        core::Query q = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_11_PASO2 (") + kCuiWorkColumns +
            QStringLiteral(
                ", Valorizacion) SELECT :pid, a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Cartera,"
                " b.Codigo_Identidad, b.Serie, '', c.Tipo, a.Folio_Interno, a.Item_Omd, a.Transaccion,"
                " a.Nemotecnico, a.Costo_Corregido, a.Total_Final, 'MERCADO'"
                " FROM YQ_RES_VALORIZA_RV a LEFT OUTER JOIN YQ_FIN_PRECIOS c ON c.Tipo_Precio = 'SUPER'"
                " AND c.Nemotecnico = a.Nemotecnico AND c.Fecha_Precio = a.Fecha_Cierre"
                " LEFT OUTER JOIN YQ_FIN_NEM_RVARI b ON b.Codigo_Instrumento = a.Instrumento"
                " AND b.Codigo_Nemotecnico = a.Nemotecnico"
                " WHERE a.Fecha_Cierre = :fecha AND a.Transaccion NOT IN (SELECT d.Codigo_Transaccion"
                " FROM YQ_SYS_TRAN_IMPLIC d WHERE d.Codigo_Transaccion = a.Transaccion"
                " AND d.Implicancia = 'DERIVADO') AND a.Comprometido = 'T'") +
            heldBy());
        bindRun(q);
        q.exec();
    }

    // The current accounts of the other investments, at their market value.
    void cuentasCorrientes() {
        core::Query q = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_11_PASO2 (") + kCuiWorkColumns +
            QStringLiteral(
                ", Valorizacion) SELECT :pid, a.Fecha_Proceso, a.Empresa, a.Tipo_Inversion, a.Cartera,"
                " '', '', '', 'NIVEL1    ', '', 0, '', a.Nemotecnico, SUM(a.Valor_Mercado),"
                " SUM(a.Valor_Final), 'COMPRA' FROM YQ_SUP_1835_B6 a"
                " WHERE a.Fecha_Proceso = :fecha AND a.Tipo_Inversion LIKE 'CT%'") +
            heldBy() +
            QStringLiteral(
                " GROUP BY a.Fecha_Proceso, a.Empresa, a.Tipo_Inversion, a.Cartera, a.Nemotecnico"));
        bindRun(q);
        q.exec();
    }

    // The supervisor's valuation kind of each fixed-income item, bought when none applies.
    void valorizaciones() {
        std::vector<CuiPosition> filas;
        {
            core::Query q = preparedQuery(QStringLiteral("SELECT ") + kCuiWorkColumns +
                                          QStringLiteral(" FROM YQ_TEMP_NOTA_11_PASO1"));
            q.exec();
            while (q.next())
                filas.push_back(leePosicion(q));
        }
        core::Query insert = preparedQuery(
            QStringLiteral("INSERT INTO YQ_TEMP_NOTA_11_PASO2 (") + kCuiWorkColumns +
            QStringLiteral(
                ", Valorizacion) VALUES (:pid, :fecha, :empresa, :instrumento, :cartera, :emisor, :serie,"
                " :motivo, :tipo, :folio, :item, :transaccion, :nemo, :cpa, :mdo, :valorizacion)"));
        placeEach(filas, [&](const CuiPosition& p) {
            run_.progress->setText(QStringLiteral("Obteniendo Datos, Instrumento ") + p.instrumento +
                                   QStringLiteral(" Nemotecnico ") + p.nemotecnico +
                                   QStringLiteral(" Folio ") + p.folio.trimmed());
            QString valorizacion =
                valuation(p.empresa, p.cartera, p.emisor, p.instrumento, p.serie, p.motivo);
            if (valorizacion.trimmed().isEmpty())
                valorizacion = QStringLiteral("COMPRA");
            insert.bind(QStringLiteral(":pid"), p.pid);
            insert.bindDate(QStringLiteral(":fecha"), p.fecha);
            insert.bind(QStringLiteral(":empresa"), p.empresa);
            insert.bind(QStringLiteral(":instrumento"), p.instrumento);
            insert.bind(QStringLiteral(":cartera"), p.cartera);
            insert.bind(QStringLiteral(":emisor"), p.emisor);
            insert.bind(QStringLiteral(":serie"), p.serie);
            insert.bind(QStringLiteral(":motivo"), p.motivo);
            insert.bind(QStringLiteral(":tipo"), p.tipoPrecio);
            insert.bind(QStringLiteral(":folio"), p.folio);
            insert.bind(QStringLiteral(":item"), p.item);
            insert.bind(QStringLiteral(":transaccion"), p.transaccion);
            insert.bind(QStringLiteral(":nemo"), p.nemotecnico);
            insert.bind(QStringLiteral(":cpa"), p.cpa);
            insert.bind(QStringLiteral(":mdo"), p.mdo);
            insert.bind(QStringLiteral(":valorizacion"), valorizacion);
            insert.exec();
        });
    }

    CuiPosition leePosicion(const core::Query& q) const {
        CuiPosition p;
        p.pid = q.asDouble(QStringLiteral("Pid"));
        p.fecha = q.asDate(QStringLiteral("Fecha_Cierre"));
        p.empresa = q.asString(QStringLiteral("Empresa"));
        p.instrumento = q.asString(QStringLiteral("Instrumento"));
        p.cartera = q.asString(QStringLiteral("Cartera"));
        p.emisor = q.asString(QStringLiteral("Emisor"));
        p.serie = q.asString(QStringLiteral("Serie"));
        p.motivo = q.asString(QStringLiteral("Motivo_Inv"));
        p.tipoPrecio = q.asString(QStringLiteral("Tipo_Tasa_Precio_Mdo"));
        p.folio = q.asString(QStringLiteral("Folio_Interno"));
        p.item = q.asDouble(QStringLiteral("Item_Omd"));
        p.transaccion = q.asString(QStringLiteral("Transaccion"));
        p.nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
        p.cpa = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
        p.mdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
        return p;
    }

    // The side of a portfolio: the insured's when its own node of the fund-type classification is
    // marked so.
    bool asegurado(const QString& cartera) const {
        const double n = nodoCartera(cartera);
        return n != 0 && in_.asegurados.count(n) > 0;
    }

    void inserta(const CuiPosition& p, const std::array<double, 5>& montos, bool deAsegurado) {
        bindPlaced(insert_, p);
        insert_.bind(QStringLiteral(":tipo"), p.tipoPrecio.trimmed());
        for (int i = 0; i < 5; ++i) {
            insert_.bind(QStringLiteral(":e%1").arg(i), deAsegurado ? 0.0 : unidades(montos[i]));
            insert_.bind(QStringLiteral(":p%1").arg(i), deAsegurado ? unidades(montos[i]) : 0.0);
        }
        insert_.exec();
    }

    void ubicaPosiciones() {
        insert_ = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_INVERSIONES_CUI (Fecha_Cierre, Empresa, Folio_Interno, Item_Omd, Transaccion,"
            " Instrumento, Instrumento_Equiv, Nemotecnico, Cartera, Emisor, Serie, Motivo, "
            "Tipo_Tasa_Precio_Mdo,"
            " Codigo_Clasif, Nodo, Valor_Nivel1_Emp, Valor_Nivel2_Emp, Valor_Nivel3_Emp, "
            "Costo_Amortizado_Emp,"
            " Deterioro_Emp, Valor_Nivel1_Per, Valor_Nivel2_Per, Valor_Nivel3_Per, Costo_Amortizado_Per,"
            " Deterioro_Per) VALUES (:fecha, :empresa, :folio, :item, :transaccion, :instrumento, :equiv, "
            ":nemo,"
            " :cartera, :emisor, :serie, :motivo, :tipo, :clasif, :nodo, :e0, :e1, :e2, :e3, :e4, :p0, :p1, "
            ":p2,"
            " :p3, :p4)"));
        std::vector<CuiPosition> filas;
        {
            core::Query q =
                preparedQuery(QStringLiteral("SELECT ") + kCuiWorkColumns +
                              QStringLiteral(", Valorizacion FROM YQ_TEMP_NOTA_11_PASO2 WHERE Pid = :pid"));
            q.bind(QStringLiteral(":pid"), pid_);
            q.exec();
            while (q.next()) {
                CuiPosition p = leePosicion(q);
                p.valorizacion = q.asString(QStringLiteral("Valorizacion")).trimmed();
                filas.push_back(p);
            }
        }
        const QString niveles[3] = {in_.nivel1, in_.nivel2, in_.nivel3};
        placeEach(filas, [&](CuiPosition p) {
            p.instrumento = p.instrumento.trimmed();
            p.emisor = p.emisor.trimmed();
            p.serie = p.serie.trimmed();
            p.nemotecnico = p.nemotecnico.trimmed();
            run_.progress->setText(QStringLiteral("Obteniendo Datos Instrumento ") + p.instrumento);
            const bool mercado = p.valorizacion == QLatin1String("MERCADO");
            if (!mercado && p.valorizacion != QLatin1String("COMPRA"))
                run_.error(kCuiModulo, QStringLiteral("No Tiene Valorizacion MERCADO/COMPRA, Cartera ") +
                                           p.cartera.trimmed() + QStringLiteral(" Motivo ") +
                                           p.motivo.trimmed() + QLatin1Char('.'));
            const QString pais = paisEmisor(p.emisor);
            const QString tipo = tipoEmisor(p.emisor);
            if (!nodoB5(p.nemotecnico, p.instrumento, pais, p.nodo, p.equivalente)) {
                p.equivalente = equivalente(p.instrumento, tipo, pais, p.emisor, p.serie);
                if (!nodo(QStringLiteral("INSTRUM"), run_.classification, p.equivalente, p.nodo)) {
                    noClasificado(kCuiReport, p.equivalente, p.instrumento,
                                  QStringLiteral(", en equivalencia"));
                    return;
                }
            }
            const double deterioro = DM_ComunInversiones().Deterioro_Provision(
                run_.company, p.transaccion.trimmed(), p.folio.trimmed(), run_.closing, p.item);
            std::array<double, 5> montos{};  // the three levels, the cost and the impairment
            int nivel = -1;
            if (mercado) {
                for (int n = 0; n < 3 && nivel < 0; ++n) {
                    if (p.tipoPrecio.trimmed() == niveles[n])
                        nivel = n;
                }
            }
            if (nivel >= 0) {
                montos[nivel] = p.mdo;
            } else {
                montos[3] = p.cpa;
                montos[4] = deterioro;
            }
            inserta(p, montos, asegurado(p.cartera.trimmed()));
            if (mercado && nivel < 0)
                errorOncePerInstrument(p.instrumento, kCuiModulo,
                                       QStringLiteral("Nivel de precio ") + p.tipoPrecio.trimmed() +
                                           QStringLiteral(" para instrumento ") + p.instrumento +
                                           QStringLiteral(" no esta seleccionado"));
        });
    }

    const CuentaUnicaInputs& in_;
    core::Query insert_{dmBaseDatos().Conexion_BaseDatos};
};

}  // namespace

void deleteCuentaUnicaRows(const NoteRun& run) {
    deleteNoteRows(run,
                   {QStringLiteral("YQ_TEMP_NOTA_11_PASO1"), QStringLiteral("YQ_TEMP_NOTA_11_PASO2_2"),
                    QStringLiteral("YQ_TEMP_NOTA_11_PASO2")},
                   QStringLiteral("YQ_INVERSIONES_CUI"));
}

void Valida_Instrum_IFRS_CUI(const NoteRun& run, const CuentaUnicaInputs& inputs) {
    CuentaUnicaComputation(run, inputs).execute();
}

std::vector<CuentaUnicaAmounts> cuentaUnicaAmounts(const NoteRun& run, const std::vector<NoteLine>& lines) {
    // Summed here from one read: a sum prepared once and executed per node comes back through some
    // drivers typed by its first result, whole numbers cutting the decimals of the next.
    std::map<double, std::array<double, 10>> byNode;
    {
        core::Query q =
            preparedQuery(QStringLiteral("SELECT a.Nodo, a.Valor_Nivel1_Emp, a.Valor_Nivel2_Emp, "
                                         "a.Valor_Nivel3_Emp, a.Costo_Amortizado_Emp,"
                                         " a.Deterioro_Emp, a.Valor_Nivel1_Per, a.Valor_Nivel2_Per, "
                                         "a.Valor_Nivel3_Per, a.Costo_Amortizado_Per,"
                                         " a.Deterioro_Per FROM YQ_INVERSIONES_CUI a WHERE a.Fecha_Cierre = "
                                         ":fecha AND a.Empresa = :empresa"
                                         " AND a.Codigo_Clasif = :clasif"));
        q.bindDate(QStringLiteral(":fecha"), run.closing);
        q.bind(QStringLiteral(":empresa"), run.company);
        q.bind(QStringLiteral(":clasif"), run.classification);
        q.exec();
        while (q.next()) {
            std::array<double, 10>& sums = byNode[q.asDouble(0)];
            for (int i = 0; i < 10; ++i)
                sums[i] += q.asDouble(i + 1);
        }
    }
    std::vector<CuentaUnicaAmounts> amounts;
    for (const NoteLine& line : lines) {
        if (run.progress)
            run.progress->setText(QStringLiteral("Cargando Datos para Detalle ") + line.title);
        const std::array<double, 10>& sums = byNode[line.node];
        CuentaUnicaAmounts a{};
        for (int side = 0; side < 2; ++side) {
            double* v = a.data() + side * 8;
            for (int i = 0; i < 3; ++i)
                v[i] = sums[side * 5 + i];
            v[3] = v[0] + v[1] + v[2];
            v[4] = sums[side * 5 + 3];
            v[5] = sums[side * 5 + 4];
            v[6] = v[4] - v[5];
            v[7] = v[3] + v[6];
        }
        amounts.push_back(a);
    }
    return amounts;
}

NoteWorkbook cuentaUnicaWorkbook(const NoteRun& run, const std::vector<NoteLine>& lines) {
    NoteWorkbook book;
    book.title = QStringLiteral("INVERSIÓN SEGUROS CON CUENTA ÚNICA DE INVERSIÓN(CUI)");
    book.unit = run.unit;
    book.columnCount = 18;
    const QString razonable = QStringLiteral("ACTIVOS A VALOR RAZONABLE");
    const QString costo = QStringLiteral("ACTIVOS A COSTO AMORTIZADO");
    const QString blank = QStringLiteral(" ");
    book.groups = {
        {{1, blank},
         {8, QStringLiteral(
                 "INVERSIONES QUE RESPALDAN RESERVAS DEL VALOR DEL FONDO DE SEGUROS EN QUE LA COMPAÑÍA "
                 "ASUME EL RIESGO DEL VALOR PÓLIZA")},
         {8, QStringLiteral(
                 "INVERSIONES QUE RESPALDAN RESERVAS DEL VALOR DEL FONDO DE SEGUROS EN QUE LOS ASEGURADOS "
                 "ASUMEN EL RIESGO DEL VALOR PÓLIZA")},
         {1, blank}},
        {{1, blank}, {4, razonable}, {3, costo}, {1, blank}, {4, razonable}, {3, costo}, {2, blank}},
    };
    const QStringList side = {QStringLiteral("Nivel 1"),
                              QStringLiteral("Nivel 2"),
                              QStringLiteral("Nivel 3"),
                              QStringLiteral("TOTAL ACTIVOS A VALOR RAZONABLE"),
                              QStringLiteral("COSTO AMORTIZADO"),
                              QStringLiteral("DETERIORO"),
                              QStringLiteral("TOTAL ACTIVOS A COSTO AMORTIZADO")};
    book.headings = side;
    book.headings << QStringLiteral("TOTAL INVERSIONES ADMINISTRADAS POR LA COMPAÑÍA") << side
                  << QStringLiteral("TOTAL INVERSIONES A CUENTA DEL ASEGURADO")
                  << QStringLiteral("TOTAL INVERSION POR SEGUROS CON CUENTA ÚNICA DE INVERSIÓN");
    const std::vector<CuentaUnicaAmounts> amounts = cuentaUnicaAmounts(run, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double parent = lines[i].parent;
        CuentaUnicaAmounts shown = amounts[i];
        const auto add = [&shown](const CuentaUnicaAmounts& more) {
            for (std::size_t k = 0; k < shown.size(); ++k)
                shown[k] += more[k];
        };
        if (parent == 1) {
            // The line and every line below it, up to the next line under the root node 1.
            for (std::size_t j = i + 1; j < lines.size() && lines[j].parent != 1; ++j)
                add(amounts[j]);
        } else if (parent == 2 || parent == 5) {
            // Its children that follow it directly, not its own rows.
            shown.fill(0);
            for (std::size_t j = i + 1; j < lines.size() && lines[j].parent == lines[i].node; ++j)
                add(amounts[j]);
        }
        NoteWorkbookRow row;
        row.title = lines[i].title;
        for (double v : shown)
            row.cells.push_back({v, false});
        row.cells.push_back({shown[7] + shown[15], false});
        book.rows.push_back(row);
        if (run.progress)
            run.progress->setRecord(static_cast<int>(i + 1));
    }
    return book;
}

}  // namespace ifrs_notes
