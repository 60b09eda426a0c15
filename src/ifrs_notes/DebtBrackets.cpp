#include "ifrs_notes/DebtBrackets.h"

#include <QDate>

#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

void deletePeriodRows(const QString& proceso, TDateTime desde, TDateTime hasta) {
    core::Query del(dmBaseDatos().Conexion_BaseDatos);
    del.prepare(
        QStringLiteral(
            "DELETE FROM YQ_SUP_TRAMOS_DEUDA WHERE Fecha_Desde = :Fecha_Desde AND Proceso = :Proceso") +
        (hasta != 0 ? QStringLiteral(" AND Fecha_Hasta = :Fecha_Hasta") : QString()));
    del.bindDate(QStringLiteral(":Fecha_Desde"), desde);
    del.bind(QStringLiteral(":Proceso"), proceso);
    if (hasta != 0)
        del.bindDate(QStringLiteral(":Fecha_Hasta"), hasta);
    del.exec();
}

}  // namespace

std::vector<DebtPeriod> debtPeriods(const QString& proceso) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT DISTINCT Fecha_Desde, Fecha_Hasta FROM YQ_SUP_TRAMOS_DEUDA WHERE Proceso = :Proceso"
        " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":Proceso"), proceso);
    q.exec();
    std::vector<DebtPeriod> periods;
    while (q.next())
        periods.push_back({q.asDate(0), q.isNull(1) ? 0 : q.asDate(1)});
    return periods;
}

std::vector<DebtBracket> debtBrackets(const QString& proceso, const DebtPeriod& period) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT tramo, meses_desde, meses_hasta FROM YQ_SUP_TRAMOS_DEUDA WHERE Fecha_Desde ="
                       " :Fecha_Desde AND Proceso = :Proceso") +
        (period.hasta != 0 ? QStringLiteral(" AND Fecha_Hasta = :Fecha_Hasta") : QString()) +
        QStringLiteral(" ORDER BY meses_desde, meses_hasta"));
    q.bindDate(QStringLiteral(":Fecha_Desde"), period.desde);
    q.bind(QStringLiteral(":Proceso"), proceso);
    if (period.hasta != 0)
        q.bindDate(QStringLiteral(":Fecha_Hasta"), period.hasta);
    q.exec();
    std::vector<DebtBracket> brackets;
    while (q.next())
        brackets.push_back({q.asDouble(0), q.asDouble(1), q.asDouble(2)});
    return brackets;
}

void saveDebtPeriod(const QString& proceso, const DebtPeriod& period, TDateTime formerHasta,
                    const std::vector<DebtBracket>& brackets) {
    core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
    deletePeriodRows(proceso, period.desde, formerHasta);
    core::Query ins(dmBaseDatos().Conexion_BaseDatos);
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_SUP_TRAMOS_DEUDA (Fecha_Desde, Fecha_Hasta, meses_desde, meses_hasta,"
                       " tramo, Proceso) VALUES (:Fecha_Desde, :Fecha_Hasta, :meses_desde, :meses_hasta,"
                       " :tramo, :Proceso)"));
    for (const DebtBracket& b : brackets) {
        ins.bindDate(QStringLiteral(":Fecha_Desde"), period.desde);
        if (period.hasta != 0)
            ins.bindDate(QStringLiteral(":Fecha_Hasta"), period.hasta);
        else
            ins.bindNull(QStringLiteral(":Fecha_Hasta"), QMetaType::fromType<QDate>());
        ins.bind(QStringLiteral(":meses_desde"), b.mesesDesde);
        if (b.mesesHasta != 0)
            ins.bind(QStringLiteral(":meses_hasta"), b.mesesHasta);
        else
            ins.bindNull(QStringLiteral(":meses_hasta"), QMetaType::fromType<double>());
        ins.bind(QStringLiteral(":tramo"), b.tramo);
        ins.bind(QStringLiteral(":Proceso"), proceso);
        ins.exec();
    }
    guard.commit();
}

void deleteDebtPeriod(const QString& proceso, const DebtPeriod& period) {
    core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
    deletePeriodRows(proceso, period.desde, period.hasta);
    guard.commit();
}

}  // namespace ifrs_notes
