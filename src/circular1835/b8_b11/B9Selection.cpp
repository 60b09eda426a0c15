// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b8_b11/B9Selection.h"

#include "generator/GeneratorReadStep.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kColumns = QStringLiteral(
    "SELECT DISTINCT b.Emisor, b.Instrumento, b.Instrumento_Equiv, b.Serie, b.Nemotecnico_Txt, b.Nemotecnico,"
    " b.Fecha_Emision, b.Rut_Txt, b.Dv_Txt, b.PAIS_EMISOR FROM YQ_SUP_1835_B1 b");

// An equivalence of "1835-B9" for one of 'objetos' of the code 'sistema' in force at the date.
QString enVigor(const QString& objetos, const QString& sistema) {
    return QStringLiteral(
               " EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN q WHERE q.CODIGO_PROCESO = '1835-B9' AND "
               "q.CODIGO_OBJETO IN (") +
           objetos + QStringLiteral(") AND q.CODIGO_SISTEMA = ") + sistema +
           QStringLiteral(" AND q.FECHA_DESDE <= :fp AND (q.FECHA_HASTA IS NULL OR q.FECHA_HASTA >= :fp))");
}

// Reported every month: an equivalence of the code that started on or before the process date on
// the latest start among its "MES" equivalences in force at the row's date.
QString cadaMes(const QString& objetos, const QString& sistema) {
    return QStringLiteral(
               " EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN q WHERE q.CODIGO_PROCESO = '1835-B9' AND "
               "q.CODIGO_OBJETO IN (") +
           objetos + QStringLiteral(") AND q.CODIGO_SISTEMA = ") + sistema +
           QStringLiteral(
               " AND q.FECHA_DESDE <= :fp AND q.FECHA_DESDE = (SELECT MAX(m.FECHA_DESDE) FROM "
               "YQ_SYS_EQUIVALEN m"
               " WHERE m.CODIGO_PROCESO = '1835-B9' AND m.CODIGO_OBJETO IN (") +
           objetos + QStringLiteral(") AND m.CODIGO_SISTEMA = ") + sistema +
           QStringLiteral(
               " AND m.Codigo_Equiv = 'MES' AND m.FECHA_DESDE <= b.FECHA_PROCESO"
               " AND (m.FECHA_HASTA IS NULL OR m.FECHA_HASTA >= b.FECHA_PROCESO)))");
}

}  // namespace

B9Statement b9Selection(const B9Scope& s) {
    const core::Dialect& dialect = dmBaseDatos().Conexion_BaseDatos.dialect();
    const QString operacion = dialect.dateToDay(QStringLiteral("o.Fecha_Operacion"));
    const QString enPeriodo = QStringLiteral(" BETWEEN :fi AND :fp");
    const QString transaccion =
        QStringLiteral(
            " EXISTS (SELECT 1 FROM YQ_TRA_OMD o WHERE o.Folio_Interno = b.Folio_Interno"
            " AND o.Transaccion = b.Transaccion AND o.Empresa = b.Empresa AND ") +
        operacion + enPeriodo + QLatin1Char(')');
    const QString detalle = QStringLiteral(
        " EXISTS (SELECT 1 FROM YQ_TRA_OMD_DET_RF r WHERE r.Folio_Interno = b.Folio_Interno"
        " AND r.Item_Omd = b.Item_OMD AND r.Transaccion = b.Transaccion AND r.Empresa = b.Empresa");

    // Each reason a row is reported, its equivalence (a small table) tested before the look-ups
    // into the operations, which grow with the holdings.
    QStringList branches;
    if (s.mhCleas) {
        branches << QStringLiteral("b.Instrumento_Equiv IN ('MHA', 'MHB') AND ") +
                        dialect.dateToDay(QStringLiteral("b.Fecha_Compra")) + enPeriodo +
                        QStringLiteral(
                            " AND EXISTS (SELECT 1 FROM YQ_SYS_ID_TIPO t WHERE t.Codigo_Identidad = b.Emisor"
                            " AND t.Tipo_Empresa = 'BCO')");
        branches << QStringLiteral("b.Instrumento_Equiv = 'CLEAS' AND") + transaccion;
    }
    if (s.inversionExtranjera) {
        branches << QStringLiteral("(b.Pais <> 'CL' OR b.Pais_Emisor <> 'CL') AND") + detalle +
                        QStringLiteral(" AND r.Tipo_Instrum = 'S') AND") + transaccion +
                        QStringLiteral(
                            " AND NOT EXISTS (SELECT 1 FROM YQ_SUP_1835_B1 p WHERE p.Nemotecnico = b.Nemotecnico"
                            " AND p.FECHA_PROCESO < b.FECHA_PROCESO)");
    }
    branches << enVigor(QStringLiteral("'INSTRUM'"), QStringLiteral("b.INSTRUMENTO")) + QStringLiteral(" AND") +
                    detalle + QStringLiteral(") AND") + transaccion;
    branches << enVigor(QStringLiteral("'NEMOTEC'"), QStringLiteral("b.Nemotecnico")) + QStringLiteral(" AND") +
                    transaccion;
    branches << cadaMes(QStringLiteral("'INSTRUM'"), QStringLiteral("b.INSTRUMENTO"));
    branches << cadaMes(QStringLiteral("'NEMOTECNIC', 'NEMOTEC'"), QStringLiteral("b.Nemotecnico"));

    // One pass over the rows of the date, each kept once whatever the reasons it meets: a union of
    // one pass per reason reads every row as many times. The order names every column, so that rows
    // of one series that differ further on come in the same order on every database.
    const generator::Scope scope = generator::scopeOf(s.consolida, s.empresa, s.cartera, s.empresas, s.carteras,
                                                      QStringLiteral("b."), QString());
    B9Statement out;
    out.sql = kColumns + QStringLiteral(" WHERE b.FECHA_PROCESO = :fecha") + scope.sql + QStringLiteral(" AND ((") +
              branches.join(QStringLiteral(") OR (")) +
              QStringLiteral(")) ORDER BY 1, 2, 4, 3, 5, 6, 7, 8, 9, 10");
    out.params.append({QStringLiteral(":fi"), core::ToQDate(s.fechaInicial)});
    out.params.append({QStringLiteral(":fp"), core::ToQDate(s.fechaProceso)});
    out.params.append({QStringLiteral(":fecha"), core::ToQDate(s.fechaProceso)});
    out.params << scope.params;
    return out;
}

B9SelectionRows readB9Selection(const B9Statement& statement) {
    B9SelectionRows out;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(statement.sql);
    q.bindAll(statement.params);
    q.exec();
    try {
        while (q.next()) {
            B9SelectionRow& r = out.rows.emplace_back();
            r.Emisor = q.asString(0);
            r.Instrumento = q.asString(1);
            r.Instrumento_Equiv = q.asString(2);
            r.Serie = q.asString(3);
            r.Nemotecnico_Txt = q.asString(4);
            r.Nemotecnico = q.asString(5);
            r.Rut_Txt = q.asString(7);
            r.Dv_Txt = q.asString(8);
            r.PAIS_EMISOR = q.asString(9);
            try {
                r.Fecha_Emision = q.asDate(6);
            } catch (const core::DbError&) {
                r.error = std::current_exception();
            }
        }
    } catch (const core::DbError&) {
        out.error = std::current_exception();
    }
    return out;
}

}  // namespace circular1835
