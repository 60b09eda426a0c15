#include "circular1512/brackets/BracketSets.h"

#include <functional>

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/dmBaseDatos.h"
#include "session/register/RegisterChecks.h"

namespace circular1512 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// Every write has a transaction of its own, refused (and said) while a run holds the session: one
// joining the run's transaction would be kept or undone with the run, whatever the window shows.

// A write whose failure the maintainers pass over without a word (a duplicate code). False when
// refused or failed.
bool writeQuietly(const std::function<void(core::Database&)>& write) {
    if (!session::reg::mayWrite()) {
        return false;
    }
    try {
        core::TransactionGuard guard(db());
        write(db());
        guard.commit();
        return true;
    } catch (const core::DbError&) {
        return false;
    }
}

bool executeQuietly(const QString& sql, const core::Params& params) {
    return writeQuietly([&](core::Database& d) { d.execute(sql, params); });
}

// A statement whose failure is told ("Error SQL") and undone.
bool executeTold(const QString& sql, const core::Params& params) {
    return session::reg::saveAtomically([&](core::Database& d) { d.execute(sql, params); });
}

QList<BracketSet> readSets(const QString& sql) {
    QList<BracketSet> sets;
    core::Query q = db().query();
    q.exec(sql);
    while (q.next()) {
        sets.append({q.asString(0), q.asString(1)});
    }
    return sets;
}

int nextOrder(const QString& sql, const QString& codigo) {
    const QVariant max = db().scalar(sql, {{QStringLiteral(":Codigo"), codigo}});
    return max.isNull() ? 1 : static_cast<int>(max.toDouble()) + 1;
}

// The set and its brackets go together or not at all; a failure is told.
bool deleteSetWithBrackets(const QString& bracketTable, const QString& setTable, const QString& codeColumn,
                           const QString& codigo) {
    return session::reg::saveAtomically([&](core::Database& d) {
        const core::Params key{{QStringLiteral(":Codigo"), codigo}};
        d.execute(QStringLiteral("DELETE FROM ") + bracketTable + QStringLiteral(" WHERE ") + codeColumn +
                      QStringLiteral(" = :Codigo"),
                  key);
        d.execute(QStringLiteral("DELETE FROM ") + setTable + QStringLiteral(" WHERE ") + codeColumn +
                      QStringLiteral(" = :Codigo"),
                  key);
    });
}

}  // namespace

// ---- Term brackets ----------------------------------------------------------------------------

QList<BracketSet> TermBracketSets::sets() const {
    return readSets(QStringLiteral(
        "SELECT CODIGO_TRAMIFICA, DESCRIPCION FROM YQ_FIN_COD_TRAMOS WHERE CODIGO_TRAMIFICA NOT IN"
        " (SELECT CODIGO_TRANSACCION FROM YQ_SYS_TRAN_IMPLIC WHERE IMPLICANCIA IN ('GESTION', 'SUPERSBS'))"
        " ORDER BY CODIGO_TRAMIFICA"));
}

QList<TermBracket> TermBracketSets::brackets(const QString& codigoTramifica) const {
    QList<TermBracket> list;
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT CODIGO_TRAMIFICA, CODIGO_TRAMO, ITEM_ORDEN, UNIDAD_MEDIDA, NRO_DE_VECES"
                             " FROM YQ_FIN_DET_TRAMOS WHERE CODIGO_TRAMIFICA = :Codigo"
                             " ORDER BY CODIGO_TRAMIFICA, ITEM_ORDEN"));
    q.bind(QStringLiteral(":Codigo"), codigoTramifica);
    q.exec();
    while (q.next()) {
        list.append({q.asString(0), q.asString(1), q.asInt(2), q.asString(3), q.asInt(4)});
    }
    return list;
}

QList<QPair<QString, QString>> TermBracketSets::timeUnits() const {
    QList<QPair<QString, QString>> units;
    core::Query q = db().query();
    q.exec(QStringLiteral("SELECT D_TIPO_UNIDAD, DESCRIPCION FROM YQ_SYS_DET_MEDIDAS WHERE COD_UNIDAD = 'TIE'"
                          " ORDER BY COD_UNIDAD, D_TIPO_UNIDAD"));
    while (q.next()) {
        units.append({q.asString(0), q.asString(1)});
    }
    return units;
}

bool TermBracketSets::insertSet(const QString& codigo, const QString& descripcion) {
    if (core::Trim(codigo).isEmpty()) {
        return false;
    }
    executeQuietly(QStringLiteral("INSERT INTO YQ_FIN_COD_TRAMOS (CODIGO_TRAMIFICA, DESCRIPCION)"
                                  " VALUES (:Codigo, :Descripcion)"),
                   {{QStringLiteral(":Codigo"), codigo}, {QStringLiteral(":Descripcion"), descripcion}});
    return true;
}

void TermBracketSets::modifySet(const QString& codigo, const QString& descripcion) {
    executeQuietly(
        QStringLiteral("UPDATE YQ_FIN_COD_TRAMOS SET DESCRIPCION = :Descripcion WHERE CODIGO_TRAMIFICA = :Codigo"),
        {{QStringLiteral(":Codigo"), codigo}, {QStringLiteral(":Descripcion"), descripcion}});
}

bool TermBracketSets::deleteSet(const QString& codigo) {
    return deleteSetWithBrackets(QStringLiteral("YQ_FIN_DET_TRAMOS"), QStringLiteral("YQ_FIN_COD_TRAMOS"),
                          QStringLiteral("CODIGO_TRAMIFICA"), codigo);
}

int TermBracketSets::proposedOrder(const QString& codigoTramifica) const {
    return nextOrder(
        QStringLiteral("SELECT MAX(ITEM_ORDEN) FROM YQ_FIN_DET_TRAMOS WHERE CODIGO_TRAMIFICA = :Codigo"),
        codigoTramifica);
}

bool TermBracketSets::insertBracket(const QString& codigoTramifica, const QString& codigoTramo, int itemOrden,
                                    const QString& unidad, int nroDeVeces) {
    const QString codigo = core::Trim(codigoTramo);
    if (codigo.isEmpty()) {
        return false;
    }
    return executeTold(QStringLiteral("INSERT INTO YQ_FIN_DET_TRAMOS (CODIGO_TRAMIFICA, CODIGO_TRAMO, ITEM_ORDEN,"
                                      " UNIDAD_MEDIDA, NRO_DE_VECES) VALUES (:Set, :Tramo, :Orden, :Unidad, :Veces)"),
                       {{QStringLiteral(":Set"), codigoTramifica},
                        {QStringLiteral(":Tramo"), codigo},
                        {QStringLiteral(":Orden"), itemOrden},
                        {QStringLiteral(":Unidad"), unidad},
                        {QStringLiteral(":Veces"), nroDeVeces}});
}

void TermBracketSets::modifyBracket(const QString& codigoTramifica, int itemOrden, const QString& unidad,
                                    int nroDeVeces) {
    if (unidad.isEmpty()) {
        return;
    }
    executeQuietly(QStringLiteral("UPDATE YQ_FIN_DET_TRAMOS SET UNIDAD_MEDIDA = :Unidad, NRO_DE_VECES = :Veces"
                                  " WHERE CODIGO_TRAMIFICA = :Set AND ITEM_ORDEN = :Orden"),
                   {{QStringLiteral(":Unidad"), unidad},
                    {QStringLiteral(":Veces"), nroDeVeces},
                    {QStringLiteral(":Set"), codigoTramifica},
                    {QStringLiteral(":Orden"), itemOrden}});
}

bool TermBracketSets::deleteBracket(const QString& codigoTramifica, const QString& codigoTramo, int itemOrden) {
    return executeTold(QStringLiteral("DELETE FROM YQ_FIN_DET_TRAMOS WHERE CODIGO_TRAMIFICA = :Set"
                                  " AND CODIGO_TRAMO = :Tramo AND ITEM_ORDEN = :Orden"),
                   {{QStringLiteral(":Set"), codigoTramifica},
                    {QStringLiteral(":Tramo"), codigoTramo},
                    {QStringLiteral(":Orden"), itemOrden}});
}

// ---- Date brackets ----------------------------------------------------------------------------

QList<BracketSet> DateBracketSets::sets() const {
    return readSets(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM YQ_FIN_CALCE_FECHA"));
}

QList<DateBracket> DateBracketSets::brackets(const QString& codigo) const {
    QList<DateBracket> list;
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT CODIGO, CODIGO_TRAMO, ORDEN, FECHA_DESDE FROM YQ_FIN_CALCE_FECHA_DET"
                             " WHERE CODIGO = :Codigo ORDER BY ORDEN"));
    q.bind(QStringLiteral(":Codigo"), codigo);
    q.exec();
    while (q.next()) {
        list.append({q.asString(0), q.asString(1), q.asInt(2), q.asDate(3)});
    }
    return list;
}

bool DateBracketSets::insertSet(const QString& codigo, const QString& descripcion) {
    if (core::Trim(codigo).isEmpty()) {
        return false;
    }
    executeQuietly(QStringLiteral("INSERT INTO YQ_FIN_CALCE_FECHA (CODIGO, DESCRIPCION) VALUES (:Codigo, :Descripcion)"),
                   {{QStringLiteral(":Codigo"), codigo}, {QStringLiteral(":Descripcion"), descripcion}});
    return true;
}

void DateBracketSets::modifySet(const QString& codigo, const QString& descripcion) {
    executeQuietly(QStringLiteral("UPDATE YQ_FIN_CALCE_FECHA SET DESCRIPCION = :Descripcion WHERE CODIGO = :Codigo"),
                   {{QStringLiteral(":Codigo"), codigo}, {QStringLiteral(":Descripcion"), descripcion}});
}

bool DateBracketSets::deleteSet(const QString& codigo) {
    return deleteSetWithBrackets(QStringLiteral("YQ_FIN_CALCE_FECHA_DET"), QStringLiteral("YQ_FIN_CALCE_FECHA"),
                          QStringLiteral("CODIGO"), codigo);
}

int DateBracketSets::proposedOrder(const QString& codigo) const {
    return nextOrder(QStringLiteral("SELECT MAX(ORDEN) FROM YQ_FIN_CALCE_FECHA_DET WHERE CODIGO = :Codigo"), codigo);
}

bool DateBracketSets::insertBracket(const QString& codigo, const QString& codigoTramo, int orden,
                                    TDateTime fechaDesde) {
    const QString tramo = core::Trim(codigoTramo);
    if (tramo.isEmpty()) {
        return false;
    }
    return session::reg::saveAtomically([&](core::Database& d) {
        core::Query q = d.query();
        q.prepare(QStringLiteral("INSERT INTO YQ_FIN_CALCE_FECHA_DET (CODIGO, CODIGO_TRAMO, ORDEN, FECHA_DESDE)"
                                 " VALUES (:Codigo, :Tramo, :Orden, :Fecha)"));
        q.bind(QStringLiteral(":Codigo"), codigo);
        q.bind(QStringLiteral(":Tramo"), tramo);
        q.bind(QStringLiteral(":Orden"), orden);
        q.bindDate(QStringLiteral(":Fecha"), fechaDesde);
        q.exec();
    });
}

QString DateBracketSets::checkBracket(TDateTime fechaDesde, int orden) {
    if (fechaDesde == 0) {
        return QStringLiteral("Fecha Desde Incorrecta");
    }
    if (orden == 0) {
        return QStringLiteral("Orden Incorrecto");
    }
    return {};
}

bool DateBracketSets::modifyBracket(const QString& codigo, const QString& codigoTramo, int orden,
                                    TDateTime fechaDesde) {
    if (!checkBracket(fechaDesde, orden).isEmpty()) {
        return false;
    }
    return writeQuietly([&](core::Database& d) {
        core::Query q = d.query();
        q.prepare(QStringLiteral("UPDATE YQ_FIN_CALCE_FECHA_DET SET Fecha_Desde = :Fecha"
                                 " WHERE Codigo = :Codigo AND codigo_tramo = :Tramo AND Orden = :Orden"));
        q.bindDate(QStringLiteral(":Fecha"), fechaDesde);
        q.bind(QStringLiteral(":Codigo"), codigo);
        q.bind(QStringLiteral(":Tramo"), codigoTramo);
        q.bind(QStringLiteral(":Orden"), orden);
        q.exec();
    });
}

bool DateBracketSets::deleteBracket(const QString& codigo, const QString& codigoTramo, int orden) {
    return executeTold(QStringLiteral("DELETE FROM YQ_FIN_CALCE_FECHA_DET WHERE Codigo = :Codigo"
                                  " AND codigo_tramo = :Tramo AND Orden = :Orden"),
                   {{QStringLiteral(":Codigo"), codigo},
                    {QStringLiteral(":Tramo"), codigoTramo},
                    {QStringLiteral(":Orden"), orden}});
}

}  // namespace circular1512
