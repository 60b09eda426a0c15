#include "circular1835/b12_b14/LoanStore.h"

#include <QStringList>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/register/RegisterChecks.h"
#include "session/register/RowColumns.h"

namespace circular1835::b12 {

namespace {

using K = LoanKind;

constexpr LoanColumn kColumns[] = {
    {"EMPRESA", K::Text, 10},
    {"CARTERA", K::Text, 10},
    {"CODIGO_PRESTAMO", K::Text, 30},
    {"FECHA_PRESTAMO", K::Date},
    {"FECHA_VENCIMIENTO", K::Date},
    {"TIPO_DEUDOR", K::Text, 1},
    {"CODIGO_ACTIVIDAD_ECONOMICA", K::Text, 10},
    {"PRESTAMOS_TRABAJADORES", K::Text, 2},
    {"CLASE_DEUDOR", K::Text, 1},
    {"RUT_DEUDOR", K::Text, 20},
    {"RAZON_SOCIAL_DEUDOR", K::Text, 100},
    {"NOMBRE_DEUDOR", K::Text, 80},
    {"PRIMER_APELLIDO_DEUDOR", K::Text, 20},
    {"SEGUNDO_APELLIDO_DEUDOR", K::Text, 20},
    {"PENSIONADO", K::Text, 1},
    {"DESCUENTO_PENSION", K::Text, 1},
    {"MONTO_PENSION", K::Number},
    {"TIPO_PRESTAMO", K::Text, 2},
    {"MONTO_ASEGURADO", K::Number},
    {"PRESTAMO_REPRESENTATIVO", K::Text, 1},
    {"ORIGEN_PRESTAMO", K::Text, 1},
    {"FECHA_ORIGINA_RENEGO_ANT", K::Text, 10},
    {"CODIGO_RENEGOCIADO_MAYOR", K::Number},
    {"CODIGO_RENEGOCIADO_2_ORDEN", K::Number},
    {"CODIGO_RENEGOCIADO_3_ORDEN", K::Number},
    {"RUT_VENDEDORA_PRESTAMO", K::Text, 20},
    {"CATEGORIA_RIESGO_VENDEDOR", K::Text, 3},
    {"PORCENTAJE_PROVISION_VENDEDOR", K::Number},
    {"CATEGORIA_RIESGO_ADQUIRIDO", K::Text, 2},
    {"PORCENTAJE_PROVISION_ADQUIRIDO", K::Number},
    {"CATEGORIA_RIESGO_OTORGADO", K::Text, 3},
    {"PORCENTAJE_PROVISION_OTORGADO", K::Number},
    {"VENDEDORA_RELACIONADA", K::Text, 1},
    {"CODIGO_PRESTAMO_ADQUIRIDO", K::Text, 15},
    {"PERIODO_PAGO_CUOTA", K::Text, 2},
    {"GARANTIAS", K::Text, 2},
    {"PLAZO_GRACIA", K::Number},
    {"TIPO_TASA_MORA", K::Text, 1},
    {"TASA_MORA", K::Number},
    {"COMISION_PREPAGO", K::Text, 1},
    {"OTRO_PREPAGO", K::Text, 50},
    {"FOLIO_INTERNO", K::Text, 15},
    {"ITEM_OMD", K::Number},
};

QString name(const LoanColumn& c) {
    return QString::fromLatin1(c.name);
}

QList<InsurancePeriodRow> readRows(core::Query& q) {
    q.exec();
    QList<InsurancePeriodRow> rows;
    while (q.next()) {
        rows.append({q.asString(QStringLiteral("SEGURO")).trimmed(), q.asDate(QStringLiteral("FECHA_DESDE")),
                     q.asDate(QStringLiteral("FECHA_HASTA")),
                     q.asString(QStringLiteral("ASEGURADORA")).trimmed(),
                     q.asString(QStringLiteral("RUT_ASEGURADORA")).trimmed()});
    }
    return rows;
}

const QString kInsuranceColumns =
    QStringLiteral("SEGURO, FECHA_DESDE, FECHA_HASTA, ASEGURADORA, RUT_ASEGURADORA");

}  // namespace

std::span<const LoanColumn> loanColumns() {
    return kColumns;
}

LoanValues readLoan(const QString& empresa, const QString& codigo) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT * FROM YQ_SUP_PRESTAMOS WHERE EMPRESA = :Empresa AND CODIGO_PRESTAMO = :codigo"));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":codigo"), codigo);
    q.exec();
    LoanValues loan;
    if (!q.next())
        return loan;
    for (const LoanColumn& c : kColumns) {
        const QString n = name(c);
        switch (c.kind) {
            case K::Text:
                loan[n] = q.asString(n).trimmed();
                break;
            case K::Number:
                loan[n] = q.asDouble(n);
                break;
            case K::Date:
                loan[n] = q.asDate(n);
                break;
        }
    }
    return loan;
}

QList<InsurancePeriodRow> readLatestInsurance(const QString& empresa, const QString& codigo) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
                  "SELECT %1 FROM YQ_SUP_PRESTAMOS_SEGUROS WHERE EMPRESA = :Empresa"
                  " AND CODIGO_PRESTAMO = :codigo AND FECHA_DESDE = (SELECT MAX(FECHA_DESDE)"
                  " FROM YQ_SUP_PRESTAMOS_SEGUROS WHERE EMPRESA = :Empresa AND CODIGO_PRESTAMO = :codigo)"
                  " ORDER BY SEGURO")
                  .arg(kInsuranceColumns));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":codigo"), codigo);
    return readRows(q);
}

QList<InsurancePeriodRow> readInsurancePeriod(const QString& empresa, const QString& codigo, TDateTime desde,
                                              TDateTime hasta) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT %1 FROM YQ_SUP_PRESTAMOS_SEGUROS WHERE EMPRESA = :Empresa"
                       " AND CODIGO_PRESTAMO = :codigo AND FECHA_DESDE = :desde%2 ORDER BY SEGURO")
            .arg(kInsuranceColumns, hasta != 0 ? QStringLiteral(" AND FECHA_HASTA = :hasta") : QString()));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":codigo"), codigo);
    q.bindDate(QStringLiteral(":desde"), desde);
    if (hasta != 0)
        q.bindDate(QStringLiteral(":hasta"), hasta);
    return readRows(q);
}

void replaceLoan(core::Database& db, const LoanValues& loan) {
    core::Query del = db.query();
    del.prepare(QStringLiteral(
        "DELETE FROM YQ_SUP_PRESTAMOS WHERE EMPRESA = :Empresa AND CODIGO_PRESTAMO = :codigo"));
    del.bind(QStringLiteral(":Empresa"), loan.value(QStringLiteral("EMPRESA")).toString());
    del.bind(QStringLiteral(":codigo"), loan.value(QStringLiteral("CODIGO_PRESTAMO")).toString());
    del.exec();
    QStringList names;
    for (const LoanColumn& c : kColumns)
        names << name(c);
    core::Query ins = db.query();
    ins.prepare(session::reg::insertStatement(QStringLiteral("YQ_SUP_PRESTAMOS"), names));
    for (const LoanColumn& c : kColumns) {
        const QString n = name(c);
        const QString mark = QLatin1Char(':') + n;
        const QVariant v = loan.value(n);
        switch (c.kind) {
            case K::Text:
                ins.bind(mark, v.toString().trimmed());
                break;
            case K::Number:
                ins.bind(mark, v.toDouble());
                break;
            case K::Date:
                if (v.toDouble() == 0) {
                    ins.bindNull(mark);
                } else {
                    ins.bindDate(mark, v.toDouble());
                }
                break;
        }
    }
    ins.exec();
}

void replaceInsurance(core::Database& db, const QString& empresa, const QString& codigo,
                      const InsurancePeriodRow& row) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_PRESTAMOS_SEGUROS WHERE EMPRESA = :Empresa"
                       " AND CODIGO_PRESTAMO = :codigo AND SEGURO = :seguro AND FECHA_DESDE = :desde"));
    del.bind(QStringLiteral(":Empresa"), empresa);
    del.bind(QStringLiteral(":codigo"), codigo);
    del.bind(QStringLiteral(":seguro"), row.seguro);
    del.bindDate(QStringLiteral(":desde"), row.fechaDesde);
    del.exec();
    core::Query ins = db.query();
    ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_PRESTAMOS_SEGUROS (EMPRESA, CODIGO_PRESTAMO, %1)"
                               " VALUES (:Empresa, :codigo, :seguro, :desde, :hasta, :aseguradora, :rut)")
                    .arg(kInsuranceColumns));
    ins.bind(QStringLiteral(":Empresa"), empresa);
    ins.bind(QStringLiteral(":codigo"), codigo);
    ins.bind(QStringLiteral(":seguro"), row.seguro);
    ins.bindDate(QStringLiteral(":desde"), row.fechaDesde);
    if (row.fechaHasta == 0) {
        ins.bindNull(QStringLiteral(":hasta"));
    } else {
        ins.bindDate(QStringLiteral(":hasta"), row.fechaHasta);
    }
    ins.bind(QStringLiteral(":aseguradora"), row.aseguradora);
    ins.bind(QStringLiteral(":rut"), row.rutAseguradora);
    ins.exec();
}

void deleteLoan(core::Database& db, const QString& empresa, const QString& codigo) {
    const QString title = QStringLiteral("ERROR de BASE de DATOS");
    const auto run = [&](const QString& table, const QString& shown) {
        session::reg::refuseOnError(title, QStringLiteral("Error al Borrar Registro de Tabla ") + shown, [&] {
            core::Query q = db.query();
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE EMPRESA = :Empresa AND CODIGO_PRESTAMO = :codigo")
                          .arg(table));
            q.bind(QStringLiteral(":Empresa"), empresa);
            q.bind(QStringLiteral(":codigo"), codigo);
            q.exec();
        });
    };
    // The first message names the table without its final "S", as the users know it.
    run(QStringLiteral("YQ_SUP_PRESTAMOS"), QStringLiteral("YQ_SUP_PRESTAMO"));
    run(QStringLiteral("YQ_SUP_PRESTAMOS_SEGUROS"), QStringLiteral("YQ_SUP_PRESTAMOS_SEGUROS"));
}

}  // namespace circular1835::b12
