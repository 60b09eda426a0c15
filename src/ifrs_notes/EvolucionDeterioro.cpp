// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/EvolucionDeterioro.h"

#include <QDate>
#include <QHash>

#include "caches/SupervisorValuationCaches.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

namespace ifrs_notes {

namespace {

const QString kModulo = QStringLiteral("Generación de Archivo Excel Evolucion Deterioro");
const QString kTables[] = {QStringLiteral("YQ_TEMP_EVOLUCION_DETERIORO_1"),
                           QStringLiteral("YQ_TEMP_EVOLUCION_DETERIORO_2"),
                           QStringLiteral("YQ_TEMP_EVOLUCION_DETERIORO_3")};
const QString kBalanceColumns = QStringLiteral(
    "Pid, Fecha_Hoy, Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Unidad_Mon, Saldo_Inicial_UM,"
    " Saldo_Inicial_MC, Saldo_Final_MC");
// A provision and an impairment of the same item: the transaction is not compared.
const QString kMatch = QStringLiteral(
    "i.Pid = p.Pid AND i.Empresa = p.Empresa AND i.Cartera = p.Cartera AND i.Folio_Interno = p.Folio_Interno"
    " AND i.Item_Omd = p.Item_Omd AND i.Unidad_Mon = p.Unidad_Mon");

TDateTime today() {
    return core::EncodeDate(QDate::currentDate().year(), QDate::currentDate().month(),
                            QDate::currentDate().day());
}

// An impairment of the date with the provision it matches, if any.
struct Impairment {
    QString empresa, transaccion, folio, cartera, unidad, moneda, proceso;
    double item = 0, valor = 0;
    bool provision = false;
    double provUm = 0, provMc = 0;
};

class Computation : PositionPlacement {
  public:
    explicit Computation(const NoteRun& run) : PositionPlacement(run, QString()) {
        nacional_ = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario).trimmed();
        apertura_ = openingDate(run.closing);
    }

    void execute() {
        run_.progress->start(QStringLiteral(" "), 0);
        balances(apertura_, true);
        if (cancelled())
            return;
        for (int t = 0; t < 2; ++t) {
            core::Query q = preparedQuery(QStringLiteral("DELETE FROM ") + kTables[t] +
                                          QStringLiteral(" WHERE Pid = :pid"));
            q.bind(QStringLiteral(":pid"), pid_);
            q.exec();
        }
        balances(run_.closing, false);
        if (cancelled())
            return;
        resultRows();
        run_.progress->start(QStringLiteral(" "), 0);
    }

  private:
    void bindRun(core::Query& q, TDateTime fecha) const {
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":hoy"), today());
        q.bindDate(QStringLiteral(":fecha"), fecha);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
    }

    // Converted from one unit into another with parity "BC" at the date; an error row when it
    // cannot be.
    std::optional<double> convierte(const QString& de, const QString& a, TDateTime fecha,
                                    double valor) const {
        if (de == a)
            return valor;
        double resultado = 0;
        QString titulo, mensaje;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(de, a, QStringLiteral("BC"), fecha, valor, resultado,
                                                     titulo, mensaje, ok);
        if (!ok) {
            run_.error(titulo, mensaje);
            return std::nullopt;
        }
        return resultado;
    }

    void insertaSaldo(const Impairment& i, double um, double mc, bool apertura) {
        core::Query q =
            preparedQuery(QStringLiteral("INSERT INTO YQ_TEMP_EVOLUCION_DETERIORO_3 (") + kBalanceColumns +
                          QStringLiteral(") VALUES (:pid, :hoy, :empresa, :transaccion, :folio, :item,"
                                         " :cartera, :unidad, :um, :mc, :final)"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":hoy"), today());
        q.bind(QStringLiteral(":empresa"), i.empresa);
        q.bind(QStringLiteral(":transaccion"), i.transaccion);
        q.bind(QStringLiteral(":folio"), i.folio);
        q.bind(QStringLiteral(":item"), i.item);
        q.bind(QStringLiteral(":cartera"), i.cartera);
        q.bind(QStringLiteral(":unidad"), i.unidad);
        q.bind(QStringLiteral(":um"), apertura ? um : 0.0);
        q.bind(QStringLiteral(":mc"), apertura ? mc : 0.0);
        q.bind(QStringLiteral(":final"), apertura ? 0.0 : mc);
        q.exec();
    }

    // The balances of one date into the third work table: at the opening date as opening amounts,
    // at the closing date as closing amounts.
    void balances(TDateTime fecha, bool apertura) {
        const QString itemJoin = QStringLiteral(
            " AND b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion AND b.Item_Omd = "
            "a.Item_Omd"
            " AND b.Empresa = a.Empresa AND b.Tipo_Instrum IN ('U', 'S')");
        {
            core::Query q = preparedQuery(
                QStringLiteral("INSERT INTO YQ_TEMP_EVOLUCION_DETERIORO_1 (") + kBalanceColumns +
                QStringLiteral(
                    ") SELECT :pid, :hoy, a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Cartera,"
                    " b.Moneda_Instrum, ") +
                (apertura ? QStringLiteral("a.Provision_UM, a.Provision_MC, 0")
                          : QStringLiteral("0, 0, a.Provision_MC")) +
                QStringLiteral(" FROM YQ_RES_PROVISION a, YQ_TRA_OMD_DET_RF b WHERE a.Fecha_Cierre = :fecha"
                               " AND a.Empresa = :empresa AND a.Cartera IN ") +
                carteras_.sql + itemJoin);
            bindRun(q, fecha);
            q.exec();
        }
        {
            core::Query q = preparedQuery(
                QStringLiteral(
                    "INSERT INTO YQ_TEMP_EVOLUCION_DETERIORO_2 (Pid, Fecha_Hoy, Empresa, Transaccion,"
                    " Folio_Interno, Item_Omd, Cartera, Unidad_Mon, Moneda, Codigo_Proceso, Valor)"
                    " SELECT :pid, :hoy, a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, b.Cartera,"
                    " b.Moneda_Instrum, a.Moneda, a.Codigo_Proceso, a.Valor"
                    " FROM YQ_RES_PROV_IMPAIRMENT a, YQ_TRA_OMD_DET_RF b WHERE a.Fecha_Desde = :fecha"
                    " AND a.Empresa = :empresa AND b.Cartera IN ") +
                carteras_.sql + itemJoin);
            bindRun(q, fecha);
            q.exec();
        }
        {
            core::Query q = preparedQuery(
                QStringLiteral("INSERT INTO YQ_TEMP_EVOLUCION_DETERIORO_3 (") + kBalanceColumns +
                QStringLiteral(") SELECT ") + kBalanceColumns +
                QStringLiteral(" FROM YQ_TEMP_EVOLUCION_DETERIORO_1 p WHERE p.Pid = :pid AND NOT EXISTS"
                               " (SELECT 1 FROM YQ_TEMP_EVOLUCION_DETERIORO_2 i WHERE ") +
                kMatch + QLatin1Char(')'));
            q.bind(QStringLiteral(":pid"), pid_);
            q.exec();
        }
        // Only the impairments need a conversion, one by one.
        core::Query q = preparedQuery(
            QStringLiteral(
                "SELECT i.Empresa, i.Transaccion, i.Folio_Interno, i.Item_Omd, i.Cartera, i.Unidad_Mon, "
                "i.Moneda,"
                " i.Codigo_Proceso, i.Valor, p.Saldo_Inicial_UM, p.Saldo_Inicial_MC, p.Saldo_Final_MC, p.Pid"
                " FROM YQ_TEMP_EVOLUCION_DETERIORO_2 i LEFT OUTER JOIN YQ_TEMP_EVOLUCION_DETERIORO_1 p ON ") +
            kMatch + QStringLiteral(" WHERE i.Pid = :pid"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.exec();
        std::vector<Impairment> impairments;
        while (q.next()) {
            Impairment i;
            i.empresa = q.asString(0).trimmed();
            i.transaccion = q.asString(1).trimmed();
            i.folio = q.asString(2).trimmed();
            i.item = q.asDouble(3);
            i.cartera = q.asString(4).trimmed();
            i.unidad = q.asString(5).trimmed();
            i.moneda = q.asString(6).trimmed();
            i.proceso = q.asString(7).trimmed();
            i.valor = q.asDouble(8);
            i.provision = !q.isNull(12);
            i.provUm = apertura ? q.asDouble(9) : q.asDouble(11);
            i.provMc = apertura ? q.asDouble(10) : q.asDouble(11);
            impairments.push_back(i);
        }
        q.finish();
        for (const Impairment& i : impairments) {
            if (cancelled())
                return;
            const bool sinProvision = !i.provision || (i.provUm == 0 && i.valor > 0);
            const bool adicional = i.provision && i.provUm != 0 && i.proceso == QLatin1String("DET_ADIC");
            const bool total = i.provision && i.provUm != 0 && i.proceso == QLatin1String("DET_TOTAL");
            if (!sinProvision && !adicional && !total)
                continue;
            const std::optional<double> mc = convierte(i.moneda, nacional_, fecha, i.valor);
            if (!mc)
                continue;
            double um = 0;
            if (apertura) {
                const std::optional<double> enUnidad = convierte(i.moneda, i.unidad, fecha, i.valor);
                if (!enUnidad)
                    continue;
                um = *enUnidad;
            }
            if (sinProvision)
                insertaSaldo(i, um, *mc, apertura);
            else if (adicional)
                insertaSaldo(i, i.provUm + um, i.provMc + *mc, apertura);
            else if (i.provMc > *mc)
                insertaSaldo(i, i.provUm, i.provMc, apertura);
            else
                insertaSaldo(i, um, *mc, apertura);
        }
    }

    // The unit's value on the day; read once per unit and day of the run.
    double valorCambio(const QString& moneda, TDateTime fecha) {
        const QString key = moneda + QLatin1Char('|') + QString::number(fecha, 'g', 17);
        if (const auto known = valores_.constFind(key); known != valores_.cend())
            return *known;
        core::Query q =
            preparedQuery(QStringLiteral("SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = "
                                         ":moneda AND Fecha_Paridad = :fecha"));
        q.bind(QStringLiteral(":moneda"), moneda);
        q.bindDate(QStringLiteral(":fecha"), fecha);
        q.exec();
        const double valor = q.next() ? q.asDouble(0) : 0;
        valores_.insert(key, valor);
        return valor;
    }

    // The unit's type; read once per unit of the run.
    QString tipoMoneda(const QString& moneda) {
        if (const auto known = tipos_.constFind(moneda); known != tipos_.cend())
            return *known;
        core::Query q = preparedQuery(
            QStringLiteral("SELECT Tipo_Moneda FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :moneda"));
        q.bind(QStringLiteral(":moneda"), moneda);
        q.exec();
        const QString tipo = q.next() ? q.asString(0).trimmed() : QString();
        tipos_.insert(moneda, tipo);
        return tipo;
    }

    // One fixed-income item of the selection, with its balances.
    struct Fila {
        QString transaccion, folio, cartera, unidad, instrumento, serie, emisor, nemotecnico, motivo;
        double item = 0, inicialUm = 0, inicialMc = 0, final = 0;
    };

    std::vector<Fila> readResultRows() {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Cartera, a.Unidad_Mon, "
            "b.Fecha_Operacion,"
            " c.Instrumento, c.Serie, c.Emisor, c.Nemotecnico, a.Saldo_Inicial_UM, a.Saldo_Inicial_MC, "
            "a.Saldo_Final_MC,"
            " (SELECT m.Cod_Motivo FROM YQ_TRA_OMD_MOTIVO m WHERE m.Folio_Interno = a.Folio_Interno"
            " AND m.Item_Omd = a.Item_Omd AND m.Transaccion = a.Transaccion AND m.Empresa = a.Empresa"
            " AND m.Fecha_Desde = (SELECT MAX(n.Fecha_Desde) FROM YQ_TRA_OMD_MOTIVO n WHERE n.Folio_Interno "
            "= a.Folio_Interno"
            " AND n.Item_Omd = a.Item_Omd AND n.Transaccion = a.Transaccion AND n.Empresa = a.Empresa"
            " AND n.Fecha_Desde <= b.Fecha_Operacion AND (n.Fecha_Hasta IS NULL OR n.Fecha_Hasta >= "
            "b.Fecha_Operacion)))"
            " FROM YQ_TEMP_EVOLUCION_DETERIORO_3 a, YQ_TRA_OMD b, YQ_TRA_OMD_DET_RF c WHERE a.Pid = :pid"
            " AND a.Transaccion NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t WHERE "
            "t.Implicancia = 'RV')"
            " AND b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion AND b.Empresa = "
            "a.Empresa"
            " AND c.Folio_Interno = a.Folio_Interno AND c.Transaccion = a.Transaccion AND c.Item_Omd = "
            "a.Item_Omd"
            " AND c.Empresa = a.Empresa ORDER BY c.Instrumento"));
        q.bind(QStringLiteral(":pid"), pid_);
        q.exec();
        std::vector<Fila> filas;
        while (q.next()) {
            Fila f;
            f.transaccion = q.asString(1).trimmed();
            f.folio = q.asString(2).trimmed();
            f.item = q.asDouble(3);
            f.cartera = q.asString(4).trimmed();
            f.unidad = q.asString(5).trimmed();
            f.instrumento = q.asString(7).trimmed();
            f.serie = q.asString(8).trimmed();
            f.emisor = q.asString(9).trimmed();
            f.nemotecnico = q.asString(10).trimmed();
            f.inicialUm = q.asDouble(11);
            f.inicialMc = q.asDouble(12);
            f.final = q.asDouble(13);
            f.motivo = q.asString(14).trimmed();
            filas.push_back(f);
        }
        q.finish();
        return filas;
    }

    // The item's row: its balances, the change of its unit's value between the opening and the
    // closing as indexation (indexed units) or exchange effect (the rest), and the movement left.
    void insertResultRow(core::Query& insert, const Fila& f, const QString& equiv, double nodoEquiv) {
        const QString tipo = tipoMoneda(f.unidad);
        const double inicial = valorCambio(f.unidad, apertura_);
        const double final = valorCambio(f.unidad, run_.closing);
        const double efecto = f.inicialUm * (final - inicial);
        const bool indexada = tipo == QLatin1String("I");
        insert.bindDate(QStringLiteral(":fecha"), run_.closing);
        insert.bind(QStringLiteral(":empresa"), run_.company);
        insert.bind(QStringLiteral(":cartera"), f.cartera);
        insert.bind(QStringLiteral(":transaccion"), f.transaccion);
        insert.bind(QStringLiteral(":folio"), f.folio);
        insert.bind(QStringLiteral(":item"), f.item);
        insert.bind(QStringLiteral(":instrumento"), f.instrumento);
        insert.bind(QStringLiteral(":equiv"), equiv.trimmed());
        insert.bind(QStringLiteral(":nemo"), f.nemotecnico);
        insert.bind(QStringLiteral(":emisor"), f.emisor);
        insert.bind(QStringLiteral(":serie"), f.serie);
        insert.bind(QStringLiteral(":motivo"), f.motivo);
        insert.bind(QStringLiteral(":clasif"), run_.classification);
        insert.bind(QStringLiteral(":nodo"), nodoEquiv);
        insert.bind(QStringLiteral(":tipo"), tipo);
        insert.bind(QStringLiteral(":inicial"), inicial);
        insert.bind(QStringLiteral(":final"), final);
        insert.bind(QStringLiteral(":um"), f.inicialUm);
        insert.bind(QStringLiteral(":mc"), f.inicialMc);
        insert.bind(QStringLiteral(":saldo"), f.final);
        insert.bind(QStringLiteral(":movimiento"), f.final - f.inicialMc - efecto);
        insert.bind(QStringLiteral(":otros"), indexada ? efecto : 0.0);
        insert.bind(QStringLiteral(":variacion"), indexada ? 0.0 : efecto);
        insert.exec();
    }

    void resultRows() {
        DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.closing);
        identidades_.Carga_Tipo_Emisor_Mem(run_.closing);
        const std::vector<Fila> filas = readResultRows();
        core::Query insert = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_EVOLUCION_DETERIORO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            "Item_Omd,"
            " Instrumento, Instrumento_Equiv, Nemotecnico, Emisor, Serie, Motivo, Codigo_Clasif, Nodo, "
            "Tipo_Moneda,"
            " Valor_Cambio_Inicial, Valor_Cambio_Final, Saldo_Inicial_UM, Saldo_Inicial_MC, Saldo_Final_MC,"
            " Disminucion_Aumento, Castigo, Otros, Variacion) VALUES (:fecha, :empresa, :cartera, "
            ":transaccion, :folio,"
            " :item, :instrumento, :equiv, :nemo, :emisor, :serie, :motivo, :clasif, :nodo, :tipo, :inicial, "
            ":final,"
            " :um, :mc, :saldo, :movimiento, 0, :otros, :variacion)"));
        run_.progress->start(QStringLiteral(" "), static_cast<int>(filas.size()));
        for (std::size_t k = 0; k < filas.size(); ++k) {
            if (cancelled())
                return;
            const Fila& f = filas[k];
            run_.progress->setRecord(static_cast<int>(k + 1));
            run_.progress->setText(QStringLiteral("Obteniendo Datos RF, Folio ") + f.folio);
            if (valuation(run_.company, f.cartera, f.emisor, f.instrumento, f.serie, f.motivo) ==
                QLatin1String("MERCADO"))
                continue;
            const QString equiv =
                equivalente(f.instrumento, tipoEmisor(f.emisor), paisEmisor(f.emisor), f.emisor, f.serie);
            double nodoEquiv = 0;
            if (!nodo(QStringLiteral("INSTRUM"), run_.classification, equiv, nodoEquiv)) {
                errorOncePerInstrument(f.instrumento, kModulo,
                                       QStringLiteral("Instrumento SVS ") + equiv +
                                           QStringLiteral(" no esta clasificado (") + run_.classification +
                                           QStringLiteral("), en equivalencia"));
                continue;
            }
            insertResultRow(insert, f, equiv, nodoEquiv);
        }
    }

    QString nacional_;
    TDateTime apertura_ = 0;
    QHash<QString, QString> tipos_;
    QHash<QString, double> valores_;
};

}  // namespace

TDateTime openingDate(TDateTime closing) {
    return core::EncodeDate(core::ToQDate(closing).year() - 1, 12, 31);
}

void deleteEvolucionDeterioroRows(const NoteRun& run) {
    core::Query q = preparedQuery(QStringLiteral(
        "DELETE FROM YQ_EVOLUCION_DETERIORO WHERE Fecha_Cierre = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
    for (const QString& table : kTables) {
        core::Query d =
            preparedQuery(QStringLiteral("DELETE FROM ") + table +
                          QStringLiteral(" WHERE Empresa = :empresa AND (Pid = :pid OR Fecha_Hoy < :hoy)"));
        d.bind(QStringLiteral(":empresa"), run.company);
        d.bind(QStringLiteral(":pid"), static_cast<qint64>(session::RunId()));
        d.bindDate(QStringLiteral(":hoy"), today());
        d.exec();
    }
}

void Valida_Instrum_Deterioro(const NoteRun& run) {
    Computation(run).execute();
}

EvolucionTotals leo_sumo_datos(const NoteRun& run) {
    core::Query q = preparedQuery(QStringLiteral(
        "SELECT SUM(Saldo_Inicial_MC), SUM(Disminucion_Aumento), SUM(Saldo_Final_MC), SUM(Otros), "
        "SUM(Variacion),"
        " SUM(Castigo) FROM YQ_EVOLUCION_DETERIORO WHERE Fecha_Cierre = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
    EvolucionTotals t;
    if (q.next()) {
        t.inicial = q.asDouble(0);
        t.movimiento = q.asDouble(1);
        t.final = q.asDouble(2);
        t.otros = q.asDouble(3);
        t.variacion = q.asDouble(4);
        t.castigo = q.asDouble(5);
    }
    return t;
}

bool writeEvolucionWorkbook(const QString& path, TDateTime closing, const EvolucionTotals& t,
                            QString* error) {
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(2, QStringLiteral("EVOLUCION DE DETERIORO"));
            sheet.row();
            for (const QString& h :
                 {QStringLiteral("CUADRO DE EVOLUCIÓN DEL DETERIORO"), QStringLiteral("TOTAL")})
                sheet.heading(1, h);
            const std::pair<QString, double> rows[] = {
                {QStringLiteral("Saldo Inicial al ") + core::DateToStr(openingDate(closing)), t.inicial},
                {QStringLiteral("Disminución y Aumento de la Provisión por Deterioro (+/-)"), t.movimiento},
                {QStringLiteral("Castigo de Inversiones (+)"), t.castigo},
                {QStringLiteral("Variación por Efecto Tipo de Cambio (+/-)"), t.variacion},
                {QStringLiteral("Otros"), t.otros},
                {QStringLiteral("TOTAL"), t.final},
            };
            for (const auto& [label, value] : rows) {
                sheet.row();
                sheet.title(label);
                sheet.value(value, true);
            }
        },
        error);
}

}  // namespace ifrs_notes
