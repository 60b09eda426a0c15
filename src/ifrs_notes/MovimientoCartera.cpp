#include "ifrs_notes/MovimientoCartera.h"

#include <map>

#include "caches/SupervisorValuationCaches.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

const QStringList kKeys = {
    QStringLiteral("EMPRESA"),        QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("CARTERA"),
    QStringLiteral("FECHA_CIERRE"),   QStringLiteral("TRANSACCION"),      QStringLiteral("FOLIO_INTERNO"),
    QStringLiteral("ITEM_OMD"),       QStringLiteral("EMISOR"),           QStringLiteral("INSTRUMENTO"),
    QStringLiteral("SERIE"),          QStringLiteral("NEMOTECNICO"),      QStringLiteral("MONEDA_INSTRUM"),
    QStringLiteral("FECHA_OPERACION")};

// Written as 0 by a reconciliation book that predates its provision column.
const QStringList kProvisionAmounts = {
    QStringLiteral("PROVISION_ACUM_ACTUAL"), QStringLiteral("DIVIDENDO"),
    QStringLiteral("VALOR_PAR_ANT"),         QStringLiteral("VALOR_PAR_MES"),
    QStringLiteral("SOBRE_BAJO_PRECIO"),     QStringLiteral("VALOR_PTE_MERCADO"),
    QStringLiteral("AJUSTE_MERCADO")};

const QStringList kAcumAmounts = {QStringLiteral("VALOR_PTE_MES_ANT"),
                                  QStringLiteral("COMPRAS"),
                                  QStringLiteral("DIFERENCIA_EN_COMPRA"),
                                  QStringLiteral("VENCIMIENTOS"),
                                  QStringLiteral("VENTAS"),
                                  QStringLiteral("SORTEO"),
                                  QStringLiteral("PREPAGO"),
                                  QStringLiteral("INTERESES"),
                                  QStringLiteral("CORRECCION_MONETARIA"),
                                  QStringLiteral("VALOR_PTE_MES"),
                                  QStringLiteral("RESULTADO_VENTAS"),
                                  QStringLiteral("DIFERENCIA_VCTO"),
                                  QStringLiteral("DIFERENCIA_CAMBIO"),
                                  QStringLiteral("DIFERENCIA"),
                                  QStringLiteral("DIFERENCIA_PRECIO_AMORT"),
                                  QStringLiteral("PROVISION_ACUM_ACTUAL"),
                                  QStringLiteral("DIVIDENDO"),
                                  QStringLiteral("VALOR_PAR_ANT"),
                                  QStringLiteral("VALOR_PAR_MES"),
                                  QStringLiteral("SOBRE_BAJO_PRECIO"),
                                  QStringLiteral("VALOR_ANT_MERCADO"),
                                  QStringLiteral("VALOR_PTE_MERCADO"),
                                  QStringLiteral("AJUSTE_MERCADO")};

// The book's amounts: the accumulation's but the draws, prepayments and the opening at market, which
// the note derives.
QStringList bookAmounts() {
    QStringList amounts = kAcumAmounts;
    for (const char* derived : {"SORTEO", "PREPAGO", "VALOR_ANT_MERCADO"})
        amounts.removeOne(QString::fromLatin1(derived));
    return amounts;
}

const QStringList kTail = {QStringLiteral("TIPO_LIBRO"), QStringLiteral("CUPON_POR_COBRAR_ACT"),
                           QStringLiteral("CUPON_POR_COBRAR_ANT")};

const QString kCopy = QStringLiteral("YQ_TEMP_RES_CUADRATURA_NOTA13");
const QString kAcum = QStringLiteral("YQ_TEMP_RES_CUADRATURA_ACUM");
const QString kPaso1 = QStringLiteral("YQ_TMP_NOTA13_PASO1");
const QString kPaso2 = QStringLiteral("YQ_TMP_NOTA13_PASO2");
const QString kPaso2_2 = QStringLiteral("YQ_TMP_NOTA13_PASO2_2");
const QString kPaso3 = QStringLiteral("YQ_TMP_NOTA13_PASO3");

// The 39 columns the labelled positions keep.
QStringList positionColumns() {
    return kKeys + kAcumAmounts + kTail;
}

// INSERT INTO table (columns) SELECT each column's expression (0 when not given) + the rest.
void insertSelect(const QString& table, const QStringList& columns, const std::map<QString, QString>& exprs,
                  const QString& fromWhere, const core::Params& params) {
    QStringList values;
    for (const QString& c : columns) {
        const auto it = exprs.find(c);
        values << (it == exprs.end() ? QStringLiteral("0") : it->second);
    }
    core::Query q = preparedQuery(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                  columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                                  values.join(QStringLiteral(", ")) + QLatin1Char(' ') + fromWhere);
    q.bindAll(params);
    q.exec();
}

void exec(const QString& sql, const core::Params& params = {}) {
    core::Query q = preparedQuery(sql);
    q.bindAll(params);
    q.exec();
}

QVariant date(TDateTime d) {
    return core::ToQDate(d);
}

class Movimiento {
  public:
    Movimiento(const NoteRun& run, const MovimientoOptions& options)
        : run_(run),
          options_(options),
          carteras_(core::makeInList(QStringLiteral("cartera"), run.portfolios)) {
        cierre_ = run.closing;
        anterior_ = core::EncodeDate(core::YearOf(cierre_) - 1, 12, 31);
        primer_ = firstMonthEnd(cierre_);
    }

    void execute() {
        run_.progress->start(QStringLiteral(" "), 14);
        step();
        DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(cierre_);
        QString libro;
        if (!DM_Comun().Busca_param_proceso(run_.company, QStringLiteral("LIBCONTAB"), libro))
            libro = QStringLiteral(" ");
        const bool provision = hasProvisionColumn();
        if (!provision)
            core::ui().error(options_.caption,
                             QStringLiteral("¡ADVERTENCIA!\nFalta Actualizacion del Libro Cuadratura, "
                                            "contactese con Soporte XJV. "));
        copyBook(libro, provision);
        if (stopped())
            return;
        accumulate();
        if (stopped())
            return;
        correct();
        group();
        step();
        label();
        if (stopped())
            return;
        lines();
        step();
    }

  private:
    void step() { run_.progress->setRecord(++steps_); }
    bool stopped() const { return run_.progress->cancelled(); }

    core::Params withPortfolios(core::Params params) const {
        params.append(carteras_.params);
        return params;
    }

    static bool hasProvisionColumn() {
        // Read through a statement, not the driver's table record, which answers a failed read with
        // no columns: a missing table is then said as such here.
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(QStringLiteral("SELECT * FROM YQ_RES_CUADRATURA WHERE 1 = 0"));
        return q.columnNames().contains(QStringLiteral("PROVISION_ACUM_ACTUAL"), Qt::CaseInsensitive);
    }

    void copyBook(const QString& libro, bool provision) {
        const int year = core::YearOf(cierre_);
        int y = 0, month = 0, d = 0;
        core::DecodeDate(cierre_, y, month, d);
        std::vector<TDateTime> fechas{anterior_};
        for (int m = 1; m <= month; ++m)
            fechas.push_back(core::EncodeDate(year, m, DM_Comun().ultimo_dia_mes(m, year)));
        const QString bookCondition =
            libro.trimmed().isEmpty() ? QStringLiteral(" AND (a.Tipo_libro = :libro OR a.Tipo_libro IS NULL)")
                                      : QStringLiteral(" AND a.Tipo_libro = :libro");
        const QStringList columns = kKeys + bookAmounts() + kTail;
        for (std::size_t i = 0; i < fechas.size(); ++i) {
            std::map<QString, QString> exprs;
            for (const QString& c : kKeys + kTail)
                exprs[c] = QStringLiteral("a.") + c;
            for (const QString& c : bookAmounts()) {
                // Only January brings the value of the month before: the opening at cost.
                const bool zero = (c == QLatin1String("VALOR_PTE_MES_ANT") && i != 1) ||
                                  (!provision && kProvisionAmounts.contains(c));
                if (!zero)
                    exprs[c] = QStringLiteral("a.") + c;
            }
            insertSelect(kCopy, columns, exprs,
                         QStringLiteral("FROM YQ_RES_CUADRATURA a WHERE a.Fecha_Cierre = :fecha") +
                             bookCondition + QStringLiteral(" AND a.Cartera IN ") + carteras_.sql +
                             QStringLiteral(" AND a.Transaccion NOT IN ('CRVNC', 'VRCNC')"),
                         withPortfolios({{QStringLiteral(":fecha"), date(fechas[i])},
                                         {QStringLiteral(":libro"), libro}}));
            if (stopped())
                return;
        }
        step();
        step();  // the accumulation table was emptied with the other work tables
    }

    static QStringList acumColumns() {
        return kKeys + kAcumAmounts + kTail +
               QStringList{QStringLiteral("MOTIVO_INVERSION"), QStringLiteral("MOTIVO_OMD")};
    }

    std::map<QString, QString> bookRow(const QStringList& amounts) const {
        std::map<QString, QString> exprs;
        for (const QString& c : kKeys + kTail + amounts)
            exprs[c] = QStringLiteral("a.") + c;
        exprs[QStringLiteral("MOTIVO_INVERSION")] =
            motiveInForce(QStringLiteral("YQ_TRA_OMD_MOTIVO"), QStringLiteral("a.Fecha_Cierre"));
        exprs[QStringLiteral("MOTIVO_OMD")] =
            motiveInForce(QStringLiteral("YQ_TRA_OMD_MOTIVO_OMD"), QStringLiteral("a.Fecha_Cierre"));
        return exprs;
    }

    void accumulate() {
        const QString fromCopy = QStringLiteral("FROM ") + kCopy + QStringLiteral(" a WHERE a.Cartera IN ") +
                                 carteras_.sql + QStringLiteral(" AND ");
        // L1: the movements of the year, the previous year end's included.
        std::map<QString, QString> movements =
            bookRow({QStringLiteral("COMPRAS"), QStringLiteral("DIFERENCIA_EN_COMPRA"),
                     QStringLiteral("VENCIMIENTOS"), QStringLiteral("VENTAS"), QStringLiteral("INTERESES"),
                     QStringLiteral("CORRECCION_MONETARIA"), QStringLiteral("RESULTADO_VENTAS"),
                     QStringLiteral("DIFERENCIA_VCTO"), QStringLiteral("DIFERENCIA_CAMBIO"),
                     QStringLiteral("DIFERENCIA"), QStringLiteral("DIFERENCIA_PRECIO_AMORT"),
                     QStringLiteral("PROVISION_ACUM_ACTUAL"), QStringLiteral("DIVIDENDO"),
                     QStringLiteral("SOBRE_BAJO_PRECIO")});
        movements[QStringLiteral("AJUSTE_MERCADO")] =
            QStringLiteral("COALESCE(a.AJUSTE_MERCADO, 0) + COALESCE(a.PROVISION_ACUM_ACTUAL, 0)");
        insertSelect(kAcum, acumColumns(), movements,
                     fromCopy + QStringLiteral("a.Fecha_Cierre BETWEEN :desde AND :hasta"),
                     withPortfolios({{QStringLiteral(":desde"), date(anterior_)},
                                     {QStringLiteral(":hasta"), date(cierre_)}}));
        step();
        // L2: the opening at cost; L3: the closing.
        insertSelect(kAcum, acumColumns(),
                     bookRow({QStringLiteral("VALOR_PTE_MES_ANT"), QStringLiteral("VALOR_PAR_ANT")}),
                     fromCopy + QStringLiteral("a.Fecha_Cierre = :fecha"),
                     withPortfolios({{QStringLiteral(":fecha"), date(primer_)}}));
        step();
        insertSelect(kAcum, acumColumns(),
                     bookRow({QStringLiteral("VALOR_PTE_MES"), QStringLiteral("VALOR_PAR_MES"),
                              QStringLiteral("VALOR_PTE_MERCADO")}),
                     fromCopy + QStringLiteral("a.Fecha_Cierre = :fecha"),
                     withPortfolios({{QStringLiteral(":fecha"), date(cierre_)}}));
        step();
        if (stopped())
            return;

        // L4: fixed income at market at the previous year end, dated the first month end.
        std::map<QString, QString> market;
        for (const QString& c : kKeys)
            market[c] = QStringLiteral("a.") + c;
        market[QStringLiteral("TIPO_INSTRUMENTO")] = QStringLiteral("'RF'");
        market[QStringLiteral("FECHA_CIERRE")] = QStringLiteral(":primer");
        market[QStringLiteral("TIPO_LIBRO")] = QStringLiteral("'TIPO_LIBRO'");
        market[QStringLiteral("VALOR_ANT_MERCADO")] = QStringLiteral("a.Valor_Pte_MC_Mdo");
        market[QStringLiteral("MOTIVO_INVERSION")] = motiveInForce(
            QStringLiteral("YQ_TRA_OMD_MOTIVO"), QStringLiteral(":ant1"), QStringLiteral(":ant4"));
        market[QStringLiteral("MOTIVO_OMD")] = motiveInForce(
            QStringLiteral("YQ_TRA_OMD_MOTIVO_OMD"), QStringLiteral(":ant2"), QStringLiteral(":ant5"));
        insertSelect(kAcum, acumColumns(), market,
                     QStringLiteral("FROM YQ_RES_MERCADO a WHERE a.Fecha_Cierre = :ant3 AND a.Cartera IN ") +
                         carteras_.sql,
                     withPortfolios({{QStringLiteral(":primer"), date(primer_)},
                                     {QStringLiteral(":ant1"), date(anterior_)},
                                     {QStringLiteral(":ant2"), date(anterior_)},
                                     {QStringLiteral(":ant3"), date(anterior_)},
                                     {QStringLiteral(":ant4"), date(anterior_)},
                                     {QStringLiteral(":ant5"), date(anterior_)}}));
        step();

        // L5: equities at the previous year end. A ticker's latest descriptor gives its issuer and
        // series, so that a ticker described twice still counts once.
        const QString latest = QStringLiteral(
            "(SELECT b.%1 FROM YQ_FIN_NEM_RVARI b WHERE b.Codigo_Nemotecnico = a.Nemotecnico AND "
            "b.Fecha_Desde ="
            " (SELECT MAX(c.Fecha_Desde) FROM YQ_FIN_NEM_RVARI c WHERE c.Codigo_Nemotecnico = "
            "a.Nemotecnico))");
        std::map<QString, QString> equity = {
            {QStringLiteral("EMPRESA"), QStringLiteral("a.Empresa")},
            {QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("'RV'")},
            {QStringLiteral("CARTERA"), QStringLiteral("a.Cartera")},
            {QStringLiteral("FECHA_CIERRE"), QStringLiteral(":primer")},
            {QStringLiteral("TRANSACCION"), QStringLiteral("'CRV'")},
            {QStringLiteral("FOLIO_INTERNO"), QStringLiteral("'0'")},
            {QStringLiteral("ITEM_OMD"), QStringLiteral("0")},
            {QStringLiteral("EMISOR"), latest.arg(QStringLiteral("Codigo_Identidad"))},
            {QStringLiteral("INSTRUMENTO"), QStringLiteral("a.Instrumento")},
            {QStringLiteral("SERIE"), latest.arg(QStringLiteral("Serie"))},
            {QStringLiteral("NEMOTECNICO"), QStringLiteral("a.Nemotecnico")},
            {QStringLiteral("MONEDA_INSTRUM"), QStringLiteral("a.Moneda_Precio_Mdo")},
            {QStringLiteral("FECHA_OPERACION"), QStringLiteral("a.Fecha_Cierre")},
            {QStringLiteral("TIPO_LIBRO"), QStringLiteral("'TIPO_LIBRO'")},
            {QStringLiteral("VALOR_ANT_MERCADO"), QStringLiteral("a.Total_Final")},
            {QStringLiteral("MOTIVO_INVERSION"), QStringLiteral("'          '")},
            {QStringLiteral("MOTIVO_OMD"), QStringLiteral("'          '")}};
        insertSelect(
            kAcum, acumColumns(), equity,
            QStringLiteral("FROM YQ_RES_VALORIZA_RV a WHERE a.Fecha_Cierre = :ant AND a.Cartera IN ") +
                carteras_.sql +
                QStringLiteral(" AND EXISTS (SELECT 1 FROM YQ_FIN_NEM_RVARI b WHERE b.Codigo_Nemotecnico = "
                               "a.Nemotecnico)"),
            withPortfolios(
                {{QStringLiteral(":primer"), date(primer_)}, {QStringLiteral(":ant"), date(anterior_)}}));
        affiliates();
        step();
    }

    void affiliates() {
        if (options_.clasifFilial.isEmpty())
            return;  // no instrument is an affiliate's
        const QString holding = QStringLiteral(
            "SELECT DISTINCT Codigo_Holding FROM YQ_SYS_DEF_HOLDING WHERE Codigo_Empresa = :empresa");
        core::Query q =
            preparedQuery(QStringLiteral("SELECT COUNT(*) FROM (") + holding + QStringLiteral(") h"));
        q.bind(QStringLiteral(":empresa"), run_.company);
        q.exec();
        // Whose holding's companies are affiliates is undecided when the company is in two.
        if (q.next() && q.asInt(0) > 1)
            throw core::DbError(
                QStringLiteral("La empresa ") + run_.company +
                QStringLiteral(" pertenece a más de un holding: no se pueden determinar sus filiales"));
        q.finish();
        exec(
            QStringLiteral("DELETE FROM ") + kAcum +
                QStringLiteral(
                    " WHERE Instrumento IN (SELECT Elemento FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'INSTRUM'"
                    " AND Codigo_Clasif = :clasif) AND Emisor IN (SELECT Codigo_Empresa FROM "
                    "YQ_SYS_DEF_HOLDING WHERE Codigo_Holding IN (") +
                holding + QStringLiteral("))"),
            {{QStringLiteral(":clasif"), options_.clasifFilial}, {QStringLiteral(":empresa"), run_.company}});
    }

    void correct() {
        // A motive given as both draw and prepayment counts as a draw: the draw update runs first.
        const std::pair<QString, QString> motives[] = {{QStringLiteral("SORTEO"), options_.motivoSorteo},
                                                       {QStringLiteral("PREPAGO"), options_.motivoPrepago}};
        for (const auto& [column, motivo] : motives) {
            exec(QStringLiteral("UPDATE ") + kAcum + QStringLiteral(" SET ") + column +
                     QStringLiteral(" = VENTAS, VENTAS = 0 WHERE MOTIVO_OMD = :motivo"),
                 {{QStringLiteral(":motivo"), motivo}});
        }
        exec(QStringLiteral("UPDATE ") + kAcum +
                 QStringLiteral(
                     " SET INTERESES = INTERESES + CORRECCION_MONETARIA, CORRECCION_MONETARIA = 0"
                     " WHERE MONEDA_INSTRUM = :nacional1 OR (MONEDA_INSTRUM IN (SELECT Cod_Moneda FROM"
                     " YQ_SYS_MONEDAS WHERE Tipo_Moneda = 'I' AND Unidad_Conversion = :nacional2) AND"
                     " INSTRUMENTO IN (SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CUADRATURA'"
                     " AND Parametro = 'CUADRATURA'))"),
             {{QStringLiteral(":nacional1"), DM_Comun().moneda_nacional().trimmed()},
              {QStringLiteral(":nacional2"), DM_Comun().moneda_nacional().trimmed()}});
        step();
        QString equivalente;
        DM_Comun().Busca_param_proceso(QStringLiteral("IFRS"), QStringLiteral("EFECTEQUIV"), equivalente);
        if (!equivalente.trimmed().isEmpty()) {
            exec(QStringLiteral("DELETE FROM ") + kAcum +
                     QStringLiteral(" WHERE MOTIVO_OMD = :motivo1 OR MOTIVO_INVERSION = :motivo2"),
                 {{QStringLiteral(":motivo1"), equivalente.trimmed()},
                  {QStringLiteral(":motivo2"), equivalente.trimmed()}});
        }
        step();
    }

    void group() {
        const QStringList groupBy =
            kKeys + QStringList{QStringLiteral("TIPO_LIBRO"), QStringLiteral("MOTIVO_INVERSION")};
        QStringList select;
        const QStringList columns =
            kKeys + kAcumAmounts + kTail + QStringList{QStringLiteral("MOTIVO_INVERSION")};
        for (const QString& c : columns)
            select << (groupBy.contains(c) ? c : QStringLiteral("SUM(") + c + QLatin1Char(')'));
        exec(QStringLiteral("INSERT INTO ") + kPaso1 + QStringLiteral(" (") +
             columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
             select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + kAcum +
             QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", ")));
    }

    void label() {
        const QStringList columns = positionColumns();
        const QString list = columns.join(QStringLiteral(", "));
        exec(QStringLiteral("INSERT INTO ") + kPaso2 + QStringLiteral(" (") + list +
             QStringLiteral(", VALUACION) SELECT ") + list + QStringLiteral(", 'MERCADO' FROM ") + kPaso1 +
             QStringLiteral(" p WHERE p.TIPO_INSTRUMENTO = 'RV' AND NOT EXISTS (SELECT 1 FROM ") + kPaso2_2 +
             QStringLiteral(
                 " x WHERE x.FOLIO_INTERNO = p.FOLIO_INTERNO AND x.ITEM_OMD = p.ITEM_OMD AND x.TRANSACCION ="
                 " p.TRANSACCION AND x.EMPRESA = p.EMPRESA AND x.FECHA_CIERRE = p.FECHA_CIERRE)"));

        // Fixed income, one position at a time: the supervisor's method from the cache.
        core::Query read =
            preparedQuery(QStringLiteral("SELECT ") + list + QStringLiteral(", MOTIVO_INVERSION FROM ") +
                          kPaso1 + QStringLiteral(" WHERE TIPO_INSTRUMENTO = 'RF'"));
        read.exec();
        std::vector<std::vector<QVariant>> rows;
        while (read.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i <= columns.size(); ++i)
                row.push_back(read.value(i));
            rows.push_back(std::move(row));
        }
        read.finish();
        QStringList names;
        for (const QString& c : columns)
            names << QLatin1Char(':') + c;
        core::Query insert =
            preparedQuery(QStringLiteral("INSERT INTO ") + kPaso2 + QStringLiteral(" (") + list +
                          QStringLiteral(", VALUACION) VALUES (") + names.join(QStringLiteral(", ")) +
                          QStringLiteral(", :VALUACION)"));
        const auto text = [&columns](const std::vector<QVariant>& row, const char* column) {
            return row[columns.indexOf(QString::fromLatin1(column))].toString().trimmed();
        };
        for (const std::vector<QVariant>& row : rows) {
            if (stopped())
                return;
            run_.progress->setText(QStringLiteral("Método Valuación para Folio ") + row[5].toString());
            QString sVALORIZACION;
            DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(
                QStringLiteral("SVS"), text(row, "EMPRESA"), text(row, "CARTERA"),
                DM_Variables_Menu().sPais_Usuario, text(row, "EMISOR"), text(row, "INSTRUMENTO"),
                text(row, "SERIE"), row[columns.size()].toString().trimmed(), sVALORIZACION);
            if (sVALORIZACION.trimmed().isEmpty())
                sVALORIZACION = QStringLiteral("SIN_VALUAC");
            for (int i = 0; i < columns.size(); ++i)
                insert.bind(names[i], row[i]);
            insert.bind(QStringLiteral(":VALUACION"), sVALORIZACION);
            insert.exec();
        }
        run_.progress->setText(QStringLiteral(" "));
        step();

        const QString cui = QStringLiteral(
            " AND CARTERA IN (SELECT Elemento FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA' AND "
            "Codigo_Clasif = :cui)");
        exec(QStringLiteral("UPDATE ") + kPaso2 +
                 QStringLiteral(" SET VALUACION = 'CUI-R' WHERE VALUACION = 'MERCADO'") + cui,
             {{QStringLiteral(":cui"), options_.clasifCui}});
        exec(QStringLiteral("UPDATE ") + kPaso2 +
                 QStringLiteral(" SET VALUACION = 'CUI-A' WHERE VALUACION NOT IN ('MERCADO', 'CUI-R')") + cui,
             {{QStringLiteral(":cui"), options_.clasifCui}});
        step();
    }

    // One line's amount of one kind of position into its column.
    struct Branch {
        QString label;   // the valuation condition
        QString column;  // the amount column it feeds
    };

    void insertLine(int item, const QString& descripcion, const QString& columna, const Branch& branch,
                    const QString& measure, const QString& where, const core::Params& params) {
        QStringList amounts;
        for (const char* c : {"VALOR_RAZONABLE", "COSTO_AMORTIZADO", "VALOR_RAZONABLE_DOS",
                              "COSTO_AMORTIZADO_DOS", "CUI", "CUI_DOS"})
            amounts << (branch.column == QLatin1String(c) ? measure : QStringLiteral("0"));
        core::Params all = params;
        all.append({QStringLiteral(":item"), item});
        all.append({QStringLiteral(":descripcion"), descripcion});
        all.append({QStringLiteral(":columna"), columna});
        exec(QStringLiteral("INSERT INTO ") + kPaso3 +
                 QStringLiteral(
                     " (ITEM, DESCRIPCION, COLUMNA, VALOR_RAZONABLE, COSTO_AMORTIZADO, VALOR_RAZONABLE_DOS,"
                     " COSTO_AMORTIZADO_DOS, CUI, CUI_DOS) SELECT :item, :descripcion, :columna, ") +
                 amounts.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + kPaso2 +
                 QStringLiteral(" a WHERE ") + branch.label + where,
             all);
    }

    void lines() {
        const Branch mercado{QStringLiteral("a.VALUACION = 'MERCADO'"), QStringLiteral("VALOR_RAZONABLE")};
        const Branch costo{QStringLiteral("a.VALUACION NOT IN ('MERCADO', 'CUI-A', 'CUI-R')"),
                           QStringLiteral("COSTO_AMORTIZADO")};
        const Branch cui{QStringLiteral("a.VALUACION LIKE 'CUI%'"), QStringLiteral("CUI")};
        const Branch cuiA{QStringLiteral("a.VALUACION = 'CUI-A'"), QStringLiteral("CUI")};
        const Branch cuiR{QStringLiteral("a.VALUACION = 'CUI-R'"), QStringLiteral("CUI")};
        const QString year = QStringLiteral(" AND a.FECHA_CIERRE BETWEEN :desde AND :hasta");
        const core::Params yearParams{{QStringLiteral(":desde"), date(primer_)},
                                      {QStringLiteral(":hasta"), date(cierre_)}};
        const QString blank10(10, QLatin1Char(' '));
        const auto padded = [](const char* text) {
            return QString::fromUtf8(text).leftJustified(50, QLatin1Char(' '));
        };

        // Opening and closing: the CUI column's two kinds each with their own measure.
        const std::pair<Branch, QString> opening[] = {{mercado, QStringLiteral("SUM(a.VALOR_ANT_MERCADO)")},
                                                      {costo, QStringLiteral("SUM(a.VALOR_PTE_MES_ANT)")},
                                                      {cuiA, QStringLiteral("SUM(a.VALOR_PTE_MES_ANT)")},
                                                      {cuiR, QStringLiteral("SUM(a.VALOR_ANT_MERCADO)")}};
        for (const auto& [branch, measure] : opening)
            insertLine(1, padded("SALDO INICIAL"), blank10, branch, measure, year, yearParams);

        const std::pair<int, std::pair<const char*, QString>> movements[] = {
            {2, {"Adiciones", QStringLiteral("SUM(a.COMPRAS)")}},
            {3, {"Ventas", QStringLiteral("SUM(a.VENTAS) * -1")}},
            {4, {"Vencimientos", QStringLiteral("SUM(a.VENCIMIENTOS) * -1")}},
            {5, {"Devengo de Interes", QStringLiteral("SUM(a.INTERESES)")}},
            // Prepayments and draws are sales taken apart: they leave the portfolio as sales do.
            {6, {"Prepagos", QStringLiteral("SUM(a.PREPAGO) * -1")}},
            {7, {"Dividendos", QStringLiteral("SUM(a.DIVIDENDO)")}},
            {8, {"Sorteo", QStringLiteral("SUM(a.SORTEO) * -1")}},
            {13, {"Diferencia de Tipo de cambio", QStringLiteral("SUM(a.DIFERENCIA_CAMBIO)")}},
            {14,
             {"Utilidad o perdida por unidad reajustable", QStringLiteral("SUM(a.CORRECCION_MONETARIA)")}}};
        for (const auto& [item, line] : movements) {
            for (const Branch& branch : {mercado, costo, cui})
                insertLine(item, padded(line.first), blank10, branch, line.second, year, yearParams);
        }
        if (stopped())
            return;

        const QString resultado = QStringLiteral("Resultado");
        const QString patrimonio = QStringLiteral("Patrimonio");
        const QString blank50(50, QLatin1Char(' '));
        for (const Branch& branch : {mercado, costo, cui})
            insertLine(10, blank50, resultado, branch,
                       QStringLiteral(
                           "SUM(a.RESULTADO_VENTAS) + SUM(a.DIFERENCIA_VCTO) + SUM(a.DIFERENCIA_EN_COMPRA)"),
                       year, yearParams);

        // The fair-value change: fixed income as the closing adjustment less the previous year end's,
        // equities as the adjustments of the year; into the result when the classification holds the
        // instrument, into equity otherwise.
        const QString inClass = QStringLiteral(
            " AND a.INSTRUMENTO %1 (SELECT Elemento FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'INSTRUM' AND "
            "Codigo_Clasif = "
            ":clasif)");
        const std::pair<QString, QString> targets[] = {{resultado, QStringLiteral("IN")},
                                                       {patrimonio, QStringLiteral("NOT IN")}};
        for (const auto& [columna, in] : targets) {
            const int item = columna == resultado ? 10 : 11;
            const QString descripcion = blank50;
            for (const Branch& branch : {mercado, costo, cui}) {
                const Branch previous{branch.label, branch.column + QStringLiteral("_DOS")};
                for (const auto& [b, fecha] : {std::pair{branch, cierre_}, std::pair{previous, anterior_}}) {
                    insertLine(item, descripcion, columna, b, QStringLiteral("SUM(a.AJUSTE_MERCADO)"),
                               QStringLiteral(" AND a.TIPO_INSTRUMENTO = 'RF' AND a.FECHA_CIERRE = :fecha") +
                                   inClass.arg(in),
                               {{QStringLiteral(":fecha"), date(fecha)},
                                {QStringLiteral(":clasif"), options_.clasifResultado}});
                }
                core::Params params = yearParams;
                params.append({QStringLiteral(":clasif"), options_.clasifResultado});
                insertLine(item, descripcion, columna, branch, QStringLiteral("SUM(a.AJUSTE_MERCADO)"),
                           QStringLiteral(" AND a.TIPO_INSTRUMENTO = 'RV'") + year + inClass.arg(in), params);
            }
        }

        const std::pair<Branch, QString> closing[] = {{mercado, QStringLiteral("SUM(a.VALOR_PTE_MERCADO)")},
                                                      {costo, QStringLiteral("SUM(a.VALOR_PTE_MERCADO)")},
                                                      {cuiA, QStringLiteral("SUM(a.VALOR_PTE_MERCADO)")},
                                                      {cuiR, QStringLiteral("SUM(a.VALOR_PTE_MERCADO)")}};
        for (const auto& [branch, measure] : closing)
            insertLine(16, padded("SALDO FINAL"), blank10, branch, measure, year, yearParams);

        // Headings and lines this note leaves empty.
        const std::pair<int, const char*> fixed[] = {{9, "Valor razonable Utilidad/Perdida reconocida en"},
                                                     {12, "Deterioro"},
                                                     {15, "Reclasificación (1)"}};
        for (const auto& [item, text] : fixed) {
            exec(
                QStringLiteral("INSERT INTO ") + kPaso3 +
                    QStringLiteral(" (ITEM, DESCRIPCION, COLUMNA, VALOR_RAZONABLE, COSTO_AMORTIZADO, "
                                   "VALOR_RAZONABLE_DOS,"
                                   " COSTO_AMORTIZADO_DOS, CUI, CUI_DOS) VALUES (:item, :descripcion, ' ', "
                                   "0, 0, 0, 0, 0, 0)"),
                {{QStringLiteral(":item"), item}, {QStringLiteral(":descripcion"), QString::fromUtf8(text)}});
        }
    }

    const NoteRun& run_;
    const MovimientoOptions& options_;
    core::InList carteras_;
    TDateTime cierre_ = 0, anterior_ = 0, primer_ = 0;
    int steps_ = 0;
};

}  // namespace

TDateTime firstMonthEnd(TDateTime closing) {
    return core::EncodeDate(core::YearOf(closing), 1, 31);
}

void deleteMovimientoRows() {
    for (const QString& table : {kCopy, kAcum, kPaso1, kPaso2, kPaso2_2, kPaso3})
        exec(QStringLiteral("DELETE FROM ") + table);
}

void Genera_Movimiento_Cartera(const NoteRun& run, const MovimientoOptions& options) {
    Movimiento(run, options).execute();
}

QString movimientoLinesSql(AmountUnit unit) {
    QStringList amounts;
    for (const char* c : {"VALOR_RAZONABLE", "COSTO_AMORTIZADO", "CUI"}) {
        const QString name = QString::fromLatin1(c);
        amounts << unitSumSql(QStringLiteral("(%1 - %1_DOS)").arg(name), unit) + QStringLiteral(" AS ") +
                       name;
    }
    return QStringLiteral("SELECT ITEM, DESCRIPCION, COLUMNA, ") + amounts.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + kPaso3 +
           QStringLiteral(" GROUP BY ITEM, DESCRIPCION, COLUMNA ORDER BY ITEM");
}

QString movimientoTitle(TDateTime closing, AmountUnit unit) {
    QString text = QStringLiteral("  (en Pesos)");
    if (unit == AmountUnit::Millones)
        text = QStringLiteral("  (en Millones de Pesos)");
    else if (unit == AmountUnit::Miles)
        text = QStringLiteral("  (en Miles de Pesos)");
    return QStringLiteral("Movimiento Cartera Inversiones al ") +
           core::ToQDate(closing).toString(QStringLiteral("ddMMyy")) + text;
}

QString movimientoDetalleTitle(TDateTime closing, int option) {
    static const char* const titles[] = {"Detalle Valor Razonable al ", "Detalle Costo Amortizado al ",
                                         "Detalle CUI al "};
    return QString::fromLatin1(titles[option]) + core::ToQDate(closing).toString(QStringLiteral("ddMMyy"));
}

namespace {

// One position of the detail as the movements table sums it.
struct DetailPosition {
    QStringList texts;  // Empresa .. Nemotecnico, Valuacion
    double item = 0;
    std::map<QString, double> amounts;
    double amount(const char* name) const { return amounts.at(QString::fromLatin1(name)); }
};

const char* const kDetailAmounts[] = {"Saldo_Inicial",
                                      "Adiciones",
                                      "Ventas",
                                      "Vencimientos",
                                      "Devengo_Interes",
                                      "Prepago",
                                      "Dividendos",
                                      "Sorteo",
                                      "Dif_Tipo_Cambio",
                                      "Utilidad_Perdida_Uni_Rea",
                                      "Utilidad_Perdida_Ventas",
                                      "Utilidad_Perdida_Compras",
                                      "Dif_Vencimiento",
                                      "Saldo_Final"};

// What the steps of one detail share: the column chosen, its dates, and the positions read.
struct DetailRun {
    TDateTime closing;
    int option;
    QString clasifResultado;
    TDateTime primer = firstMonthEnd(closing);
    TDateTime anterior = core::EncodeDate(core::YearOf(closing) - 1, 12, 31);
    std::vector<DetailPosition> positions{};
};

const char* const kDetailConditions[] = {" AND a.Valuacion = 'MERCADO' ",
                                         " AND a.Valuacion NOT IN ('MERCADO','CUI-A','CUI-R') ",
                                         " AND a.Valuacion like 'CUI%' "};

// The positions of the column with their movements of the year: one branch per kind of instrument
// and opening measure; equities have no series.
QString detailPositionsSql(const DetailRun& run, core::Params& params) {
    const QString sums = QStringLiteral(
        ", SUM(a.COMPRAS) AS Adiciones, SUM(a.VENTAS) * -1 AS Ventas, SUM(a.VENCIMIENTOS) * -1 AS "
        "Vencimientos,"
        " SUM(a.INTERESES) AS Devengo_Interes, SUM(a.PREPAGO) * -1 AS Prepago, SUM(a.DIVIDENDO) AS "
        "Dividendos,"
        " SUM(a.SORTEO) * -1 AS Sorteo, SUM(a.DIFERENCIA_CAMBIO) AS Dif_Tipo_Cambio,"
        " SUM(a.CORRECCION_MONETARIA) AS Utilidad_Perdida_Uni_Rea, SUM(a.RESULTADO_VENTAS) AS "
        "Utilidad_Perdida_Ventas,"
        " SUM(a.DIFERENCIA_EN_COMPRA) AS Utilidad_Perdida_Compras, SUM(a.DIFERENCIA_VCTO) AS Dif_Vencimiento,"
        " SUM(a.VALOR_PTE_MERCADO) AS Saldo_Final FROM YQ_TMP_NOTA13_PASO2 a WHERE a.Fecha_Cierre BETWEEN "
        ":desde%1 AND :hasta%1"
        " AND a.Tipo_Instrumento = '%2' AND ");
    const auto branch = [&](const QString& kind, const QString& labels, const QString& opening, int n) {
        const QString serie = kind == QLatin1String("RF")
                                  ? QStringLiteral("a.Serie")
                                  : QStringLiteral("'%1'").arg(QString(30, QLatin1Char(' ')));
        const QString grouped = QStringLiteral(
            "a.Empresa, a.Cartera, a.Transaccion, a.Folio_Interno, a.Item_OMD, a.Emisor, a.Tipo_Instrumento, "
            "a.Instrumento,"
            " a.Nemotecnico, a.Valuacion");
        return QStringLiteral(
                   "SELECT a.Empresa, a.Cartera, a.Transaccion, a.Folio_Interno, a.Item_OMD, a.Emisor,"
                   " a.Tipo_Instrumento, a.Instrumento, ") +
               serie + QStringLiteral(" AS Serie, a.Nemotecnico, a.Valuacion, SUM(a.") + opening +
               QStringLiteral(") AS Saldo_Inicial") + sums.arg(n).arg(kind) + labels +
               QStringLiteral(" GROUP BY ") + grouped +
               (kind == QLatin1String("RF") ? QStringLiteral(", a.Serie") : QString());
    };
    QStringList branches;
    int n = 0;
    const auto add = [&](const QString& labels, const QString& opening) {
        for (const char* kind : {"RF", "RV"}) {
            branches << branch(QString::fromLatin1(kind), labels, opening, n);
            params.append({QStringLiteral(":desde%1").arg(n), core::ToQDate(run.primer)});
            params.append({QStringLiteral(":hasta%1").arg(n), core::ToQDate(run.closing)});
            ++n;
        }
    };
    if (run.option == 0) {
        add(QStringLiteral("a.Valuacion = 'MERCADO'"), QStringLiteral("VALOR_ANT_MERCADO"));
    } else if (run.option == 1) {
        add(QStringLiteral("a.Valuacion NOT IN ('MERCADO', 'CUI-A', 'CUI-R')"),
            QStringLiteral("VALOR_PTE_MES_ANT"));
    } else {
        add(QStringLiteral("a.Valuacion = 'CUI-A'"), QStringLiteral("VALOR_PTE_MES_ANT"));
        add(QStringLiteral("a.Valuacion = 'CUI-R'"), QStringLiteral("VALOR_ANT_MERCADO"));
    }
    return branches.join(QStringLiteral(" UNION ALL "));
}

void readDetailPositions(DetailRun& run) {
    core::Params params;
    core::Query positions = preparedQuery(detailPositionsSql(run, params));
    positions.bindAll(params);
    positions.exec();
    while (positions.next()) {
        DetailPosition r;
        for (const char* c : {"Empresa", "Cartera", "Transaccion", "Folio_Interno", "Emisor",
                              "Tipo_Instrumento", "Instrumento", "Serie", "Nemotecnico", "Valuacion"})
            r.texts << positions.asString(QString::fromLatin1(c));
        r.item = positions.value(QStringLiteral("Item_OMD")).toDouble();
        for (const char* c : kDetailAmounts)
            r.amounts[QString::fromLatin1(c)] =
                positions.value(QString::fromLatin1(c)).toDouble();  // NULL counts as 0
        run.positions.push_back(std::move(r));
    }
    positions.finish();
}

core::MemTable detailTable() {
    core::MemTable T_Excel_Detalle(QStringLiteral("T_Excel_Detalle"));
    const std::pair<const char*, int> textFields[] = {
        {"Empresa", 10}, {"Cartera", 10}, {"Transaccion", 10}, {"Folio_Interno", 15}};
    for (const auto& [name, size] : textFields)
        T_Excel_Detalle.addField(QString::fromLatin1(name), core::FieldType::String, size);
    T_Excel_Detalle.addField(QStringLiteral("Item_OMD"), core::FieldType::Float);
    const std::pair<const char*, int> moreText[] = {
        {"Emisor", 10}, {"Instrumento", 10}, {"Serie", 30}, {"Nemotecnico", 30}};
    for (const auto& [name, size] : moreText)
        T_Excel_Detalle.addField(QString::fromLatin1(name), core::FieldType::String, size);
    const QStringList numbers = {QStringLiteral("Saldo_Inicial"),
                                 QStringLiteral("Adiciones"),
                                 QStringLiteral("Ventas"),
                                 QStringLiteral("Vencimientos"),
                                 QStringLiteral("Devengo_Interes"),
                                 QStringLiteral("Prepago"),
                                 QStringLiteral("Dividendos"),
                                 QStringLiteral("Sorteo"),
                                 QStringLiteral("Resultado"),
                                 QStringLiteral("Patrimonio"),
                                 QStringLiteral("Deterioro"),
                                 QStringLiteral("Dif_Tipo_Cambio"),
                                 QStringLiteral("Utilidad_Perdida_Uni_Rea"),
                                 QStringLiteral("Reclasificacion"),
                                 QStringLiteral("Saldo_Final"),
                                 QStringLiteral("Control")};
    for (const QString& name : numbers)
        T_Excel_Detalle.addField(name, core::FieldType::Float);
    T_Excel_Detalle.addField(QStringLiteral("Valuacion"), core::FieldType::String, 10);

    return T_Excel_Detalle;
}

// The fair-value change of a position: fixed income by operation item at the closing date less
// the previous year end, equities by portfolio and ticker over the year; in the result (its
// classification) or in equity (the rest of the position's own measure).
class FairValueChanges {
  public:
    struct Change {
        double resultado = 0, resultadoAnterior = 0, patrimonio = 0;
    };

    explicit FairValueChanges(const DetailRun& run)
        : run_(run),
          resultFixed_(query(kFixedItem, QString::fromLatin1(kDetailConditions[run.option]), "IN")),
          resultEquity_(query(kEquityItem, QString::fromLatin1(kDetailConditions[run.option]), "IN")),
          equityFixed_(query(kFixedItem, QStringLiteral(" AND a.Valuacion = :valuacion"), "NOT IN")),
          equityEquity_(query(kEquityItem, QStringLiteral(" AND a.Valuacion = :valuacion"), "NOT IN")) {}

    Change of(const DetailPosition& r) {
        return r.texts[5] == QLatin1String("RF") ? fixedIncome(r) : equity(r);
    }

  private:
    static inline const QString kFixedItem = QStringLiteral(
        "SELECT SUM(a.AJUSTE_MERCADO) FROM YQ_TMP_NOTA13_PASO2 a WHERE a.Empresa = :empresa AND "
        "a.Transaccion = :transaccion"
        " AND a.Folio_Interno = :folio AND a.Item_OMD = :item AND a.Tipo_Instrumento = 'RF' AND "
        "a.Fecha_Cierre = :fecha");
    static inline const QString kEquityItem = QStringLiteral(
        "SELECT SUM(a.AJUSTE_MERCADO) FROM YQ_TMP_NOTA13_PASO2 a WHERE a.Empresa = :empresa AND "
        "a.Cartera = :cartera"
        " AND a.Transaccion = :transaccion AND a.Nemotecnico = :nemo AND a.Tipo_Instrumento = 'RV'"
        " AND a.Fecha_Cierre BETWEEN :desde AND :hasta");

    // The item's sum, of the instruments in (or out of) the result's classification.
    static core::Query query(const QString& item, const QString& condition, const char* inClass) {
        return preparedQuery(
            item + condition +
            QStringLiteral(" AND a.Instrumento %1 (SELECT Elemento FROM YQ_SYS_CLASIF_OBJ WHERE"
                           " Objeto = 'INSTRUM' AND Codigo_Clasif = :clasif)")
                .arg(QString::fromLatin1(inClass)));
    }

    static double sum(core::Query& q) {
        q.exec();
        const double value = q.next() ? q.value(0).toDouble() : 0;
        q.finish();
        return value;
    }

    Change fixedIncome(const DetailPosition& r) {
        for (core::Query* q : {&resultFixed_, &equityFixed_}) {
            q->bind(QStringLiteral(":empresa"), r.texts[0]);
            q->bind(QStringLiteral(":transaccion"), r.texts[2]);
            q->bind(QStringLiteral(":folio"), r.texts[3]);
            q->bind(QStringLiteral(":item"), r.item);
            q->bind(QStringLiteral(":clasif"), run_.clasifResultado);
        }
        equityFixed_.bind(QStringLiteral(":valuacion"), r.texts[9]);
        Change c;
        resultFixed_.bindDate(QStringLiteral(":fecha"), run_.closing);
        c.resultado = sum(resultFixed_);
        resultFixed_.bindDate(QStringLiteral(":fecha"), run_.anterior);
        c.resultadoAnterior = sum(resultFixed_);
        equityFixed_.bindDate(QStringLiteral(":fecha"), run_.closing);
        c.patrimonio = sum(equityFixed_);
        equityFixed_.bindDate(QStringLiteral(":fecha"), run_.anterior);
        c.patrimonio -= sum(equityFixed_);
        return c;
    }

    Change equity(const DetailPosition& r) {
        for (core::Query* q : {&resultEquity_, &equityEquity_}) {
            q->bind(QStringLiteral(":empresa"), r.texts[0]);
            q->bind(QStringLiteral(":cartera"), r.texts[1]);
            q->bind(QStringLiteral(":transaccion"), r.texts[2]);
            q->bind(QStringLiteral(":nemo"), r.texts[8]);
            q->bindDate(QStringLiteral(":desde"), run_.primer);
            q->bindDate(QStringLiteral(":hasta"), run_.closing);
            q->bind(QStringLiteral(":clasif"), run_.clasifResultado);
        }
        equityEquity_.bind(QStringLiteral(":valuacion"), r.texts[9]);
        Change c;
        c.resultado = sum(resultEquity_);
        c.patrimonio = sum(equityEquity_);
        return c;
    }

    const DetailRun& run_;
    core::Query resultFixed_, resultEquity_, equityFixed_, equityEquity_;
};

void appendDetailRow(core::MemTable& T_Excel_Detalle, const DetailPosition& r,
                     const FairValueChanges::Change& change) {
    const auto a = [&r](const char* name) { return r.amount(name); };
    const double resultado = a("Utilidad_Perdida_Ventas") + a("Utilidad_Perdida_Compras") +
                             a("Dif_Vencimiento") + change.resultado - change.resultadoAnterior;
    const double p = change.patrimonio;
    // Dividends are paid out of the position, so they are no part of its balance.
    const double control = a("Saldo_Inicial") + a("Adiciones") + a("Ventas") + a("Vencimientos") +
                           a("Devengo_Interes") + a("Prepago") + a("Sorteo") + resultado + p +
                           a("Dif_Tipo_Cambio") + a("Utilidad_Perdida_Uni_Rea");
    T_Excel_Detalle.append();
    for (int i = 0; i < 4; ++i)
        T_Excel_Detalle.setValue(T_Excel_Detalle.fieldName(i), r.texts[i]);
    T_Excel_Detalle.setValue(QStringLiteral("Item_OMD"), r.item);
    T_Excel_Detalle.setValue(QStringLiteral("Emisor"), r.texts[4]);
    T_Excel_Detalle.setValue(QStringLiteral("Instrumento"), r.texts[6]);
    T_Excel_Detalle.setValue(QStringLiteral("Serie"), r.texts[7]);
    T_Excel_Detalle.setValue(QStringLiteral("Nemotecnico"), r.texts[8]);
    for (const char* c :
         {"Saldo_Inicial", "Adiciones", "Ventas", "Vencimientos", "Devengo_Interes", "Prepago", "Dividendos",
          "Sorteo", "Dif_Tipo_Cambio", "Utilidad_Perdida_Uni_Rea", "Saldo_Final"})
        T_Excel_Detalle.setValue(QString::fromLatin1(c), a(c));
    T_Excel_Detalle.setValue(QStringLiteral("Resultado"), resultado);
    T_Excel_Detalle.setValue(QStringLiteral("Patrimonio"), p);
    T_Excel_Detalle.setValue(QStringLiteral("Deterioro"), 0.0);
    T_Excel_Detalle.setValue(QStringLiteral("Reclasificacion"), 0.0);
    T_Excel_Detalle.setValue(QStringLiteral("Control"), control);
    T_Excel_Detalle.setValue(QStringLiteral("Valuacion"), r.texts[9]);
    T_Excel_Detalle.post();
}

core::MemTable selectDetail(const core::MemTable& table, int option) {
    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(table.name(), table);
    static const char* const where[] = {" WHERE a.Valuacion = 'MERCADO' ",
                                        " WHERE a.Valuacion NOT IN ('MERCADO','CUI-A','CUI-R') ",
                                        " WHERE a.Valuacion like 'CUI%' "};
    return local.select(
        QStringLiteral(
            "SELECT Empresa, Cartera, Transaccion, Folio_Interno, Item_OMD, Emisor, Instrumento, Serie,"
            " Nemotecnico, Saldo_Inicial, Adiciones, Ventas, Vencimientos, Devengo_Interes, Prepago,"
            " Dividendos, Sorteo, Resultado, Patrimonio, Deterioro, Dif_Tipo_Cambio,"
            " Utilidad_Perdida_Uni_Rea, Reclasificacion, Saldo_Final, Control,"
            " Saldo_Final - Control AS Diferencia FROM ") +
        table.name() + QStringLiteral(" a") + QString::fromLatin1(where[option]) +
        QStringLiteral(" ORDER BY a.Empresa, a.Cartera, a.Transaccion, a.Folio_Interno, a.Item_OMD"));
}

}  // namespace

core::MemTable movimientoDetalle(TDateTime closing, int option, const QString& clasifResultado,
                                 core::Progress* progress) {
    DetailRun run{closing, option, clasifResultado};
    readDetailPositions(run);
    core::MemTable T_Excel_Detalle = detailTable();
    FairValueChanges changes(run);
    progress->start(QStringLiteral(" "), static_cast<int>(run.positions.size()));
    int done = 0;
    for (const DetailPosition& r : run.positions) {
        progress->setRecord(++done);
        appendDetailRow(T_Excel_Detalle, r, changes.of(r));
    }
    return selectDetail(T_Excel_Detalle, option);
}

}  // namespace ifrs_notes
