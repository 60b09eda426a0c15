// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/ResultadoInversion.h"

#include <QDate>

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "core/Strings.h"
#include "core/db/InList.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

namespace ifrs_notes {

namespace {

const QStringList kColumns = {
    QStringLiteral("PID"),         QStringLiteral("FECHA_CIERRE"),     QStringLiteral("EMPRESA"),
    QStringLiteral("CARTERA"),     QStringLiteral("TRANSACCION"),      QStringLiteral("FOLIO_INTERNO"),
    QStringLiteral("ITEM_OMD"),    QStringLiteral("FECHA_OPERACION"),  QStringLiteral("EMISOR"),
    QStringLiteral("INSTRUMENTO"), QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("NEMOTECNICO"),
    QStringLiteral("SERIE"),       QStringLiteral("DESCRIPCION"),      QStringLiteral("UTILIDAD"),
    QStringLiteral("INTERESES"),   QStringLiteral("CORR_MONETARIA"),   QStringLiteral("AJUSTE_MERCADO"),
    QStringLiteral("DIVIDENDOS"),  QStringLiteral("MOTIVO_INV")};

const QString kLeasing = QStringLiteral("LEASING");
const QString kNoLeasing = QStringLiteral("NO LEASING");

void exec(const QString& sql, const core::Params& params) {
    core::Query q = preparedQuery(sql);
    q.bindAll(params);
    q.exec();
}

class Gathering {
  public:
    Gathering(const NoteRun& run, const QString& clasifCui)
        : run_(run), clasifCui_(clasifCui), periodo_(resultadoPeriodo(run.closing)), pid_(session::RunId()) {
        carteras_ = core::makeInList(QStringLiteral("cartera"), run.portfolios);
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT DISTINCT f.Codigo_Sistema FROM YQ_SYS_EQUIVALEN f WHERE f.Codigo_Objeto = 'INSTRUM'"
            " AND f.Codigo_Proceso = 'SVS-1835' AND f.Codigo_Equiv IN ('CLEAS', 'LEASING')"));
        q.exec();
        QStringList codes;
        while (q.next())
            codes << q.asString(0).trimmed();
        leasing_ = core::makeInList(QStringLiteral("leasing"), codes);
        hayLeasing_ = !codes.isEmpty();
        if (!DM_Comun().Busca_param_proceso(run.company, QStringLiteral("LIBCONTAB"), libro_))
            libro_ = QStringLiteral(" ");
    }

    void execute() {
        int y = 0, mm = 0, d = 0;
        core::DecodeDate(run_.closing, y, mm, d);
        run_.progress->start(QStringLiteral(" "), mm);
        DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.closing);
        const bool diaria =
            DM_FuncionesMemory().transaccion_implica_Mem(run_.company, QStringLiteral("CONTAB_DIA"));

        // The previous year end, then every month of the closing year.
        const Window opening{periodo_.apertura, periodo_.apertura, false};
        fixedIncome(opening);
        equities(opening);
        std::vector<Window> months;
        for (int i = 1; i <= mm; ++i)
            months.push_back(
                {core::EncodeDate(y, i, 1), core::EncodeDate(y, i, DM_Comun().ultimo_dia_mes(i, y)), diaria});
        for (int i = 1; i <= mm; ++i) {
            if (run_.progress->cancelled())
                return;
            run_.progress->setRecord(i);
            run_.progress->setText(QStringLiteral("Obtención de Datos RF para el Mes %1.").arg(i));
            fixedIncome(months[i - 1]);
        }
        if (!valuationClasses())
            return;
        run_.progress->start(QStringLiteral(" "), mm);
        for (int j = 1; j <= mm; ++j) {
            if (run_.progress->cancelled())
                return;
            run_.progress->setRecord(j);
            run_.progress->setText(QStringLiteral("Obtención de Datos RV para el Mes %1.").arg(j));
            equities(months[j - 1]);
        }
        resultRows();
        run_.progress->start(QString(), 0);
    }

  private:
    struct Window {
        TDateTime desde = 0, hasta = 0;
        bool diaria = false;  // every day of the month, not only its last
    };

    // The book's rows of the window, kind and description, into the table.
    void source(const Window& w, const QString& kind, const QString& descripcion, const QString& table) {
        const bool rf = kind == QLatin1String("RF");
        QStringList select = {
            QStringLiteral(":pid"),
            QStringLiteral("a.Fecha_Cierre"),
            QStringLiteral("a.Empresa"),
            QStringLiteral("a.Cartera"),
            QStringLiteral("a.Transaccion"),
            QStringLiteral("a.Folio_Interno"),
            QStringLiteral("a.Item_Omd"),
            QStringLiteral("a.Fecha_Operacion"),
            QStringLiteral("a.Emisor"),
            QStringLiteral("a.Instrumento"),
            QStringLiteral("a.Tipo_Instrumento"),
            QStringLiteral("a.Nemotecnico"),
            QStringLiteral("a.Serie"),
            QStringLiteral(":descripcion"),
            QStringLiteral("a.Resultado_Ventas"),
            QStringLiteral("a.Intereses"),
            QStringLiteral("a.Correccion_Monetaria"),
            rf ? QStringLiteral("a.Ajuste_Mercado") : QStringLiteral("a.Provision_Acum_Actual"),
            QStringLiteral("a.Dividendo"),
            rf ? QStringLiteral("COALESCE(") +
                     motiveInForce(QStringLiteral("YQ_TRA_OMD_MOTIVO"), QStringLiteral("a.Fecha_Operacion")) +
                     QStringLiteral(", '')")
               : QStringLiteral("''")};
        QStringList columns = kColumns;
        if (!rf) {
            columns << QStringLiteral("VALORIZACION");
            select << QStringLiteral("'MERCADO'");
        }
        core::Params params{{QStringLiteral(":pid"), pid_},
                            {QStringLiteral(":descripcion"), descripcion},
                            {QStringLiteral(":empresa"), run_.company}};
        QString where;
        if (w.diaria) {
            where = QStringLiteral(" WHERE a.Fecha_Cierre BETWEEN :desde AND :hasta");
            params.append({QStringLiteral(":desde"), core::ToQDate(w.desde)});
        } else {
            where = QStringLiteral(" WHERE a.Fecha_Cierre = :hasta");
        }
        params.append({QStringLiteral(":hasta"), core::ToQDate(w.hasta)});
        where += QStringLiteral(" AND a.Tipo_Instrumento = '") + kind +
                 QStringLiteral("' AND a.Empresa = :empresa AND a.Cartera IN ") + carteras_.sql;
        params.append(carteras_.params);
        if (hayLeasing_) {
            where += (descripcion == kLeasing ? QStringLiteral(" AND a.Instrumento IN ")
                                              : QStringLiteral(" AND a.Instrumento NOT IN ")) +
                     leasing_.sql;
            params.append(leasing_.params);
        }
        if (!libro_.trimmed().isEmpty()) {
            where += QStringLiteral(" AND a.Tipo_Libro = :libro");
            params.append({QStringLiteral(":libro"), libro_});
        }
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                 columns.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                 select.join(QStringLiteral(", ")) + QStringLiteral(" FROM YQ_RES_CUADRATURA a") + where,
             params);
    }

    void fixedIncome(const Window& w) {
        if (hayLeasing_)
            source(w, QStringLiteral("RF"), kLeasing, QStringLiteral("YQ_TEMP_NOTA_35_PASO1"));
        source(w, QStringLiteral("RF"), kNoLeasing, QStringLiteral("YQ_TEMP_NOTA_35_PASO1"));
    }

    void equities(const Window& w) {
        if (hayLeasing_)
            source(w, QStringLiteral("RV"), kLeasing, QStringLiteral("YQ_TEMP_NOTA_35_PASO2"));
        source(w, QStringLiteral("RV"), kNoLeasing, QStringLiteral("YQ_TEMP_NOTA_35_PASO2"));
    }

    // Each fixed-income row with its supervisor valuation class ("COMPRA" when none is found).
    bool valuationClasses() {
        const QString list = kColumns.join(QStringLiteral(", "));
        core::Query read = preparedQuery(QStringLiteral("SELECT ") + list +
                                         QStringLiteral(" FROM YQ_TEMP_NOTA_35_PASO1 WHERE PID = :pid"));
        read.bind(QStringLiteral(":pid"), pid_);
        read.exec();
        std::vector<std::vector<QVariant>> rows;
        while (read.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i < kColumns.size(); ++i)
                row.push_back(read.value(i));
            rows.push_back(std::move(row));
        }
        read.finish();
        QStringList names;
        for (const QString& c : kColumns)
            names << QLatin1Char(':') + c;
        core::Query insert =
            preparedQuery(QStringLiteral("INSERT INTO YQ_TEMP_NOTA_35_PASO2 (") + list +
                          QStringLiteral(", VALORIZACION) VALUES (") + names.join(QStringLiteral(", ")) +
                          QStringLiteral(", :VALORIZACION)"));
        const auto text = [](const std::vector<QVariant>& row, int column) {
            return row[column].toString().trimmed();
        };
        for (const std::vector<QVariant>& row : rows) {
            if (run_.progress->cancelled())
                return false;
            run_.progress->setText(QStringLiteral("Obteniendo Datos, Instrumento ") + text(row, 9) +
                                   QStringLiteral(" Nemotecnico ") + text(row, 11) +
                                   QStringLiteral(" Folio ") + text(row, 5));
            QString valorizacion;
            DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(
                QStringLiteral("SVS"), text(row, 2), text(row, 3), DM_Variables_Menu().sPais_Usuario,
                text(row, 8), text(row, 9), text(row, 12), text(row, 19), valorizacion);
            if (valorizacion.trimmed().isEmpty())
                valorizacion = QStringLiteral("COMPRA");
            for (int i = 0; i < kColumns.size(); ++i)
                insert.bind(names[i], row[i]);
            insert.bind(QStringLiteral(":VALORIZACION"), valorizacion);
            insert.exec();
        }
        return true;
    }

    void resultRows() {
        exec(
            QStringLiteral(
                "INSERT INTO YQ_RESULTADO_INVERSION (FECHA_DESDE_CIERRE, FECHA_HASTA_CIERRE, FECHA_CIERRE, "
                "EMPRESA,"
                " CARTERA, TIPO_INSTRUMENTO, NEMOTECNICO, INSTRUMENTO, EMISOR, SERIE, MOTIVO_INV, "
                "FOLIO_INTERNO,"
                " ITEM_OMD, TRANSACCION, FECHA_OPERACION, DESCRIPCION, VALORIZACION, CODIGO_CLASIF, NODO, "
                "UTILIDAD,"
                " INTERESES, CORR_MONETARIA, AJUSTE_MERCADO, DIVIDENDOS)"
                " SELECT :desde, :hasta, a.FECHA_CIERRE, a.EMPRESA, a.CARTERA, a.TIPO_INSTRUMENTO, "
                "a.NEMOTECNICO,"
                " a.INSTRUMENTO, a.EMISOR, a.SERIE, a.MOTIVO_INV, a.FOLIO_INTERNO, a.ITEM_OMD, a.TRANSACCION,"
                " a.FECHA_OPERACION, a.DESCRIPCION, a.VALORIZACION, b.CODIGO_CLASIF, b.NODO, a.UTILIDAD, "
                "a.INTERESES,"
                " a.CORR_MONETARIA, a.AJUSTE_MERCADO, a.DIVIDENDOS FROM YQ_TEMP_NOTA_35_PASO2 a LEFT OUTER "
                "JOIN"
                " YQ_SYS_CLASIF_OBJ b ON b.Codigo_Clasif = :objeto AND b.Objeto = 'CARTERA' AND b.Elemento = "
                "a.CARTERA"
                " WHERE a.PID = :pid"),
            {{QStringLiteral(":desde"), core::ToQDate(periodo_.desde)},
             {QStringLiteral(":hasta"), core::ToQDate(periodo_.hasta)},
             {QStringLiteral(":objeto"), clasifCui_},
             {QStringLiteral(":pid"), pid_}});
    }

    const NoteRun& run_;
    QString clasifCui_;
    ResultadoPeriodo periodo_;
    qint64 pid_ = 0;
    core::InList carteras_, leasing_;
    bool hayLeasing_ = false;
    QString libro_;
};

// The run's rows of YQ_RESULTADO_INVERSION.
const QString kRunRows = QStringLiteral(
    " FROM YQ_RESULTADO_INVERSION a WHERE a.FECHA_DESDE_CIERRE = :desde AND a.FECHA_HASTA_CIERRE = :hasta"
    " AND a.EMPRESA = :empresa");

core::Params runParams(const NoteRun& run) {
    const ResultadoPeriodo p = resultadoPeriodo(run.closing);
    return {{QStringLiteral(":desde"), core::ToQDate(p.desde)},
            {QStringLiteral(":hasta"), core::ToQDate(p.hasta)},
            {QStringLiteral(":empresa"), run.company}};
}

// Sums per valuation class: a query's amounts, each class added into its column (fair value for
// "MERCADO", amortised cost for the others).
template <class Add>
void byColumn(const NoteRun& run, const QString& amounts, const QString& where, const core::Params& extra,
              Add add) {
    core::Query q = preparedQuery(QStringLiteral("SELECT a.VALORIZACION, ") + amounts + kRunRows + where +
                                  QStringLiteral(" GROUP BY a.VALORIZACION"));
    q.bindAll(runParams(run));
    q.bindAll(extra);
    q.exec();
    while (q.next())
        add(q.asString(0).trimmed() == QLatin1String("MERCADO"), q);
}

}  // namespace

ResultadoPeriodo resultadoPeriodo(TDateTime closing) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(closing, y, m, d);
    return {core::EncodeDate(y, 1, 1), core::EncodeDate(y, m, DM_Comun().ultimo_dia_mes(m, y)),
            core::EncodeDate(y - 1, 12, 31)};
}

void deleteResultadoInversionRows(const NoteRun& run) {
    for (const char* table : {"YQ_TEMP_NOTA_35_PASO1", "YQ_TEMP_NOTA_35_PASO2_2", "YQ_TEMP_NOTA_35_PASO2"})
        exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table) +
                 QStringLiteral(" WHERE EMPRESA = :empresa"),
             {{QStringLiteral(":empresa"), run.company}});
    exec(QStringLiteral(
             "DELETE FROM YQ_RESULTADO_INVERSION WHERE FECHA_DESDE_CIERRE = :desde AND FECHA_HASTA_CIERRE ="
             " :hasta AND EMPRESA = :empresa"),
         runParams(run));
}

void obtengo_datos(const NoteRun& run, const QString& clasifCui) {
    Gathering(run, clasifCui).execute();
}

ResultadoFiguras Datos_Tabla(const NoteRun& run, const QString& sDescripcion, ResultadoCartera cartera) {
    const ResultadoPeriodo p = resultadoPeriodo(run.closing);
    ResultadoFiguras f;
    const core::Params descripcion{{QStringLiteral(":descripcion"), sDescripcion}};
    // A CUI portfolio's result is the CUI line's own: the other lines leave its rows out.
    const QString rows = QStringLiteral(" AND a.DESCRIPCION = :descripcion") +
                         (cartera == ResultadoCartera::Cui ? QStringLiteral(" AND a.NODO <> 0")
                                                           : QStringLiteral(" AND COALESCE(a.NODO, 0) = 0"));
    const QString rf = rows + QStringLiteral(" AND a.TIPO_INSTRUMENTO = 'RF' AND a.FECHA_CIERRE = :fecha");
    const auto adjustment = [&](TDateTime fecha, double sign) {
        core::Params params = descripcion;
        params.append({QStringLiteral(":fecha"), core::ToQDate(fecha)});
        byColumn(
            run, unitSumSql(QStringLiteral("a.AJUSTE_MERCADO"), run.unit), rf, params,
            [&](bool mer, core::Query& q) { (mer ? f.mer : f.com).ajuste += sign * q.value(1).toDouble(); });
    };
    adjustment(p.apertura, -1);
    adjustment(run.closing, 1);
    core::Params year = descripcion;
    year.append({QStringLiteral(":apertura"), core::ToQDate(p.apertura)});
    byColumn(run,
             unitSumSql(QStringLiteral("a.UTILIDAD"), run.unit) + QStringLiteral(", ") +
                 unitSumSql(QStringLiteral("a.INTERESES"), run.unit) + QStringLiteral(", ") +
                 unitSumSql(QStringLiteral("a.CORR_MONETARIA"), run.unit) + QStringLiteral(", ") +
                 unitSumSql(QStringLiteral("a.DIVIDENDOS"), run.unit),
             rows + QStringLiteral(" AND a.FECHA_CIERRE > :apertura"), year, [&](bool mer, core::Query& q) {
                 ResultadoColumna& c = mer ? f.mer : f.com;
                 c.utilidad += q.value(1).toDouble();
                 c.interes += q.value(2).toDouble();
                 c.correccion += q.value(3).toDouble();
                 c.dividendo += q.value(4).toDouble();
             });
    byColumn(run, unitSumSql(QStringLiteral("a.AJUSTE_MERCADO"), run.unit, true),
             rows + QStringLiteral(" AND a.FECHA_CIERRE > :apertura AND a.TIPO_INSTRUMENTO = 'RV'"), year,
             [&](bool mer, core::Query& q) { (mer ? f.mer : f.com).ajuste += q.value(1).toDouble(); });
    return f;
}

void Datos_CUI(const NoteRun& run, double& fValor_Compra, double& fValor_Mercado) {
    fValor_Compra = 0;
    fValor_Mercado = 0;
    const auto result = [](const ResultadoColumna& c) {
        return c.utilidad + c.interes + c.correccion + c.ajuste + c.dividendo;
    };
    for (const QString& descripcion : {kLeasing, kNoLeasing}) {
        const ResultadoFiguras f = Datos_Tabla(run, descripcion, ResultadoCartera::Cui);
        fValor_Compra += result(f.com);
        fValor_Mercado += result(f.mer);
    }
}

bool writeResultadoWorkbook(const QString& path, AmountUnit unit, const ResultadoFiguras& L,
                            const ResultadoFiguras& N, double fValor_Compra, double fValor_Mercado,
                            QString* error) {
    enum Kind { G, S, D };
    struct Line {
        const char* label;
        Kind kind;
        double c, m;
    };
    // Every total is the sum of the lines under it, so each result counts once in each total; the
    // leasing adjustment and dividends, which have no line of their own, go to the "OTROS" lines.
    const double realizadasC = L.com.utilidad + N.com.utilidad, realizadasM = L.mer.utilidad + N.mer.utilidad;
    const double noRealizadasC = L.com.ajuste + N.com.ajuste, noRealizadasM = L.mer.ajuste + N.mer.ajuste;
    const double devengadasC =
        L.com.interes + L.com.dividendo + N.com.interes + N.com.dividendo + fValor_Compra;
    const double devengadasM =
        L.mer.interes + L.mer.dividendo + N.mer.interes + N.mer.dividendo + fValor_Mercado;
    const Line lines[] = {
        {"TOTAL RESULTADO NETO INVERSIONES REALIZADAS", G, realizadasC, realizadasM},
        {"TOTAL INVERSIONES REALIZADAS INMOBILIARIAS", S, L.com.utilidad, L.mer.utilidad},
        {"RESULTADO EN VENTA DE PROPIEDADES DE USO PROPIO", D, 0, 0},
        {"RESULTADO EN VENTA DE BIENES ENTREGADOS EN LEASING", D, L.com.utilidad, L.mer.utilidad},
        {"RESULTADO EN VENTA DE PROPIEDADES DE INVERSIÓN", D, 0, 0},
        {"OTROS", D, 0, 0},
        {"TOTAL INVERSIONES REALIZADAS FINANCIERAS", S, N.com.utilidad, N.mer.utilidad},
        {"RESULTADO EN VENTA INSTRUMENTOS FINANCIEROS", D, N.com.utilidad, N.mer.utilidad},
        {"OTROS", D, 0, 0},
        {"TOTAL RESULTADO NETO INVERSIONES NO REALIZADAS", G, noRealizadasC, noRealizadasM},
        {"TOTAL INVERSIONES NO REALIZADAS INMOBILIARIAS", S, L.com.ajuste, L.mer.ajuste},
        {"VARIACIONES EN EL VALOR DE MERCADO RESPECTO DEL VALOR COSTO CORREGIDO", D, 0, 0},
        {"OTROS", D, L.com.ajuste, L.mer.ajuste},
        {"TOTAL INVERSIONES NO REALIZADAS FINANCIERAS", S, N.com.ajuste, N.mer.ajuste},
        {"AJUSTE A MERCADO DE LA CARTERA", D, N.com.ajuste, N.mer.ajuste},
        {"OTROS", D, 0, 0},
        {"TOTAL RESULTADO NETO INVERSIONES DEVENGADAS", G, devengadasC, devengadasM},
        {"TOTAL INVERSIONES DEVENGADAS INMOBILIARIAS", S, L.com.interes + L.com.dividendo,
         L.mer.interes + L.mer.dividendo},
        {"INTERESES POR BIENES ENTREGADOS EN LEASING", D, L.com.interes, L.mer.interes},
        {"OTROS", D, L.com.dividendo, L.mer.dividendo},
        {"TOTAL INVERSIONES DEVENGADAS FINANCIERAS", S, N.com.interes + N.com.dividendo,
         N.mer.interes + N.mer.dividendo},
        {"INTERESES", D, N.com.interes, N.mer.interes},
        {"DIVIDENDOS", D, N.com.dividendo, N.mer.dividendo},
        {"OTROS", D, 0, 0},
        {"TOTAL DEPRECIACIÓN", S, 0, 0},
        {"DEPRECIACIÓN DE PROPIEDADES DE USO PROPIO", D, 0, 0},
        {"DEPRECIACIÓN DE PROPIEDADES DE INVERSIÓN", D, 0, 0},
        {"OTROS", D, 0, 0},
        {"TOTAL GASTOS DE GESTIÓN", S, 0, 0},
        {"BIENES RAÍCES DE INVERSIÓN", D, 0, 0},
        {"DISPONIBLES PARA LA VENTA", D, 0, 0},
        {"GASTOS ASOCIADOS A LA GESTIÓN DE LA CARTERA DE INVERSIONES", D, 0, 0},
        {"OTROS", D, 0, 0},
        {"RESULTADO INVERSIONES POR SEGUROS CON CUENTA ÚNICA DE INVERSIONES", S, fValor_Compra,
         fValor_Mercado},
        {"TOTAL DETERIORO DE INVERSIONES", S, 0, 0},
        {"PROPIEDADES DE INVERSIÓN", D, 0, 0},
        {"BIENES ENTREGADOS EN LEASING", D, 0, 0},
        {"PROPIEDADES DE USO PROPIO", D, 0, 0},
        {"INVERSIONES FINANCIERAS", D, 0, 0},
        {"PRÉSTAMOS", D, 0, 0},
        {"OTROS", D, 0, 0},
        {"TOTAL RESULTADO DE INVERSIONES", G, realizadasC + noRealizadasC + devengadasC,
         realizadasM + noRealizadasM + devengadasM},
    };
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(6, QStringLiteral("RESULTADO INVERSIONES"));
            sheet.row();
            sheet.heading(6, QStringLiteral("VALORES EN ") + unitText(unit));
            sheet.row();
            sheet.heading(3, QStringLiteral(" RESULTADO INVERSIONES"));
            sheet.heading(1, QStringLiteral("INVERSIONES A COSTO AMORTIZADO"));
            sheet.heading(1, QStringLiteral("INVERSIONES  A VALOR RAZONABLE"));
            sheet.heading(1, QStringLiteral("TOTAL"));
            for (const Line& l : lines) {
                sheet.row();
                const QString label = QString::fromUtf8(l.label);
                if (l.kind == G) {
                    sheet.title(label, 3);
                } else {
                    sheet.heading(l.kind == S ? 1 : 2, QStringLiteral(" "));
                    sheet.title(label, l.kind == S ? 2 : 1);
                }
                for (double value : {l.c, l.m, l.c + l.m})
                    sheet.value(value);
            }
        },
        error);
}

}  // namespace ifrs_notes
