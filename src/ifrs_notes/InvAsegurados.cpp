#include "ifrs_notes/InvAsegurados.h"

#include <QDate>

#include "core/db/InList.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

const char* const kFundValues[] = {
    "CUOTA_POR_FONDO", "VALOR_CUOTA_AL",      "TOTAL_FINAL",           "EGRESO",
    "INGRESO",         "NRO_POLIZAS_VIGENTE", "NRO_POLIZAS_ASEGURADOS"};

// The fund's identifier; a ticker has one row per period of validity.
QString fundRunSql(const QString& ticker) {
    return QStringLiteral("(SELECT MAX(c.Run) FROM YQ_FIN_NEM_RVARI c WHERE c.Codigo_Nemotecnico = %1)")
        .arg(ticker);
}

QString fundMovementsSql(int n, bool purchases) {
    return QStringLiteral(
               "SELECT a.Cartera AS FONDO, b.Nemotecnico AS NEMOTECNICO, %1 AS RUN, 0 AS CANTIDAD, 0 AS "
               "PRECIO_MDO,"
               " 0 AS VALOR_FINAL, %2 AS EGRESO, %3 AS INGRESO, 0 AS POLIZAS_VIGENTES, 0 AS "
               "POLIZAS_ASEGURADOS"
               " FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b WHERE a.Fecha_Operacion BETWEEN :mes%4 AND :fecha%4"
               " AND a.Cartera IN %5 AND b.Nemotecnico IN (SELECT e.Elemento FROM YQ_SYS_CLASIF_OBJ e WHERE"
               " e.Codigo_Clasif = :clasif%4) AND EXISTS (SELECT 1 FROM YQ_FIN_NEM_RVARI d WHERE"
               " d.Codigo_Nemotecnico = b.Nemotecnico) AND a.Empresa = b.Empresa AND a.Transaccion = "
               "b.Transaccion"
               " AND a.Folio_Interno = b.Folio_Interno AND b.Tipo_Instrum = 'R' AND a.Transaccion IN (SELECT"
               " i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Implicancia = '%6') AND NOT EXISTS "
               "(SELECT 1"
               " FROM YQ_CTR_ANULACION x WHERE x.Empresa = b.Empresa AND x.Transaccion = b.Transaccion AND"
               " x.Folio = b.Folio_Interno) GROUP BY a.Cartera, b.Nemotecnico")
        .arg(fundRunSql(QStringLiteral("b.Nemotecnico")),
             purchases ? QStringLiteral("SUM(b.Valor_Invertido_MC)") : QStringLiteral("0"),
             purchases ? QStringLiteral("0") : QStringLiteral("SUM(b.Valor_Invertido_MC)"),
             QString::number(n), QStringLiteral("%5"),
             purchases ? QStringLiteral("COMPRA") : QStringLiteral("VENTA"));
}

}  // namespace

bool asseguradosFundsExist(const QString& clasificacion) {
    core::Query q =
        preparedQuery(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = :clasif"));
    q.bind(QStringLiteral(":clasif"), clasificacion);
    q.exec();
    return q.next() && q.asDouble(0) > 0;
}

core::MemTable invAseguradosNote(const NoteRun& run, const QString& clasificacion) {
    const QDate d = core::ToQDate(run.closing);
    const QDate m(d.year(), d.month(), 1);
    std::vector<core::InList> carteras;
    for (int n = 0; n < 3; ++n)
        carteras.push_back(core::makeInList(QStringLiteral("cartera%1_").arg(n), run.portfolios));
    const QString holdings =
        QStringLiteral(
            "SELECT a.Cartera AS FONDO, a.Nemotecnico AS NEMOTECNICO, %1 AS RUN, a.Cantidad AS CANTIDAD,"
            " a.Precio_Mdo AS PRECIO_MDO, a.Total_Final AS VALOR_FINAL, 0 AS EGRESO, 0 AS INGRESO,"
            " 0 AS POLIZAS_VIGENTES, 0 AS POLIZAS_ASEGURADOS FROM YQ_RES_VALORIZA_RV a WHERE"
            " a.Fecha_Cierre = :fecha0 AND a.Cartera IN %2 AND a.Nemotecnico IN (SELECT e.Elemento FROM"
            " YQ_SYS_CLASIF_OBJ e WHERE e.Codigo_Clasif = :clasif0) AND EXISTS (SELECT 1 FROM"
            " YQ_FIN_NEM_RVARI d WHERE d.Codigo_Nemotecnico = a.Nemotecnico)")
            .arg(fundRunSql(QStringLiteral("a.Nemotecnico")), carteras[0].sql);
    // UNION ALL: two holdings alike in every column are two holdings.
    core::Query q = preparedQuery(
        holdings + QStringLiteral(" UNION ALL ") + fundMovementsSql(1, true).arg(carteras[1].sql) +
        QStringLiteral(" UNION ALL ") + fundMovementsSql(2, false).arg(carteras[2].sql));
    for (int n = 0; n < 3; ++n) {
        q.bindAll(carteras[n].params);
        q.bindDate(QStringLiteral(":fecha%1").arg(n), run.closing);
        q.bind(QStringLiteral(":clasif%1").arg(n), clasificacion);
        if (n > 0)
            q.bindDate(QStringLiteral(":mes%1").arg(n), core::FromQDate(m));
    }
    q.exec();

    core::MemTable T_Reporte(QStringLiteral("T_Reporte"));
    T_Reporte.addField(QStringLiteral("FONDO"), core::FieldType::String, 60);
    T_Reporte.addField(QStringLiteral("NEMOTECNICO"), core::FieldType::String, 30);
    T_Reporte.addField(QStringLiteral("RUN"), core::FieldType::String, 30);
    for (const char* f : kFundValues)
        T_Reporte.addField(QString::fromLatin1(f), core::FieldType::Float);
    double totals[3] = {0, 0, 0};  // final value, purchases, sales
    const auto append = [&T_Reporte](const QString& fondo, const QString& nemo, const QString& runCode,
                                     const std::array<double, 7>& v) {
        T_Reporte.append();
        T_Reporte.setValue(QStringLiteral("FONDO"), fondo);
        T_Reporte.setValue(QStringLiteral("NEMOTECNICO"), nemo);
        T_Reporte.setValue(QStringLiteral("RUN"), runCode);
        for (int i = 0; i < 7; ++i)
            T_Reporte.setValue(QString::fromLatin1(kFundValues[i]), v[i]);
        T_Reporte.post();
    };
    while (q.next()) {
        const std::array<double, 7> v = {q.asDouble(3), q.asDouble(4), q.asDouble(5), q.asDouble(6),
                                         q.asDouble(7), q.asDouble(8), q.asDouble(9)};
        append(q.asString(0), q.asString(1), q.asString(2), v);
        totals[0] += v[2];
        totals[1] += v[3];
        totals[2] += v[4];
    }
    if (T_Reporte.isEmpty())
        return T_Reporte;
    append(QStringLiteral("TOTAL GENERAL"), QString(), QString(),
           {0, 0, totals[0], totals[1], totals[2], 0, 0});

    core::LocalSql local(dmBaseDatos().SQLLITEConnexion.connectionName());
    local.registerTable(T_Reporte.name(), T_Reporte);
    const QString valorCuota = QStringLiteral("VALOR_CUOTA_AL_") + d.toString(QStringLiteral("dd_MM_yyyy"));
    core::ColumnTypes types;
    for (const char* f : kFundValues)
        types.insert(QString::fromLatin1(f), core::FieldType::Float);
    types.insert(valorCuota, core::FieldType::Float);
    return local.select(
        QStringLiteral(
            "SELECT FONDO, RUN, SUM(CUOTA_POR_FONDO) AS CUOTA_POR_FONDO, SUM(VALOR_CUOTA_AL) AS %1,"
            " SUM(TOTAL_FINAL) AS TOTAL_FINAL, SUM(EGRESO) AS EGRESO, SUM(INGRESO) AS INGRESO,"
            " SUM(NRO_POLIZAS_VIGENTE) AS NRO_POLIZAS_VIGENTE, SUM(NRO_POLIZAS_ASEGURADOS) AS"
            " NRO_POLIZAS_ASEGURADOS FROM T_Reporte GROUP BY FONDO, RUN ORDER BY FONDO, RUN")
            .arg(core::LocalSql::quoteIdentifier(valorCuota)),
        {}, types);
}

}  // namespace ifrs_notes
