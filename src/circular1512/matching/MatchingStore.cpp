// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1512/matching/MatchingStore.h"

#include <functional>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/register/RegisterChecks.h"

namespace circular1512 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

QString grupo(const MatchingKey& k, const QString& alias) {
    return k.sGrupo.trimmed().isEmpty() ? alias + QStringLiteral("grupo_pasivos IS NULL")
                                        : alias + QStringLiteral("grupo_pasivos = :Grupo");
}

void bindClave(core::Query& q, const MatchingKey& k) {
    q.bindDate(QStringLiteral(":Fecha"), k.dFecha_Cierre);
    q.bind(QStringLiteral(":Cartera"), k.sCartera);
    q.bind(QStringLiteral(":Empresa"), k.sEmpresa);
    q.bind(QStringLiteral(":Moneda"), k.sMoneda);
    q.bind(QStringLiteral(":Tramifica"), k.sCod_Tramifica);
    if (q.sql().contains(QStringLiteral(":Grupo"))) {
        q.bind(QStringLiteral(":Grupo"), k.sGrupo.trimmed());
    }
}

QString desdeClave(const MatchingKey& k) {
    return QStringLiteral(
               " FROM YQ_FIN_IND_CALCE a LEFT OUTER JOIN YQ_FIN_IND_CALCE_PASIVOS c ON c.fecha_cierre = a.fecha_cierre"
               " AND c.moneda = a.moneda AND c.cartera = a.cartera AND c.empresa = a.empresa"
               " AND c.codigo_tramifica = a.codigo_tramifica AND c.Codigo_tramo = a.Codigo_tramo AND ") +
           grupo(k, QStringLiteral("c.")) +
           QStringLiteral(
               " INNER JOIN YQ_FIN_DET_TRAMOS b ON b.Codigo_tramifica = a.Codigo_tramifica"
               " AND b.Codigo_tramo = a.Codigo_tramo"
               " WHERE a.fecha_cierre = :Fecha AND a.cartera = :Cartera AND a.empresa = :Empresa"
               " AND a.moneda = :Moneda AND a.codigo_tramifica = :Tramifica");
}

// The key's condition on one table, the tranche's too when given.
QString dondeClave(const QString& tramo) {
    QString sql = QStringLiteral(" WHERE fecha_cierre = :Fecha AND Codigo_tramifica = :Tramifica AND moneda = :Moneda"
                                 " AND cartera = :Cartera AND empresa = :Empresa");
    if (!tramo.isEmpty()) {
        sql += QStringLiteral(" AND Codigo_tramo = :Tramo");
    }
    return sql;
}

bool enTransaccion(const std::function<void()>& escribe) {
    // The window's record buttons write here; during its calculation they would join its transaction.
    if (!session::reg::mayWrite()) return false;
    try {
        core::TransactionGuard guard(db());
        escribe();
        guard.commit();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
}

void recalcula(const MatchingKey& k) {
    core::Query actualiza = db().query();
    for (const MatchingRow& fila : filasDeCalce(k)) {
        if (!fila.conPasivos) {
            insertaPasivos(k, fila.tramo, 0, 0, IndicesCalce{});
            continue;
        }
        const IndicesCalce indices = indicesDeCalce(fila.activos, fila.pasivos, fila.pasivosFin);
        actualiza.prepare(QStringLiteral("UPDATE YQ_FIN_IND_CALCE_PASIVOS SET Pasivos = :Pasivos,"
                                         " Pasivos_Fin = :PasivosFin, cak = :Cak, cpk = :Cpk") +
                          dondeClave(fila.tramo) + QStringLiteral(" AND ") + grupo(k, QString()));
        bindClave(actualiza, k);
        actualiza.bind(QStringLiteral(":Tramo"), fila.tramo);
        actualiza.bind(QStringLiteral(":Pasivos"), fila.pasivos);
        actualiza.bind(QStringLiteral(":PasivosFin"), fila.pasivosFin);
        actualiza.bind(QStringLiteral(":Cak"), indices.cak);
        actualiza.bind(QStringLiteral(":Cpk"), indices.cpk);
        actualiza.exec();
    }
}

}  // namespace

void insertaPasivos(const MatchingKey& k, const QString& tramo, double pasivos, double pasivosFin,
                    const IndicesCalce& indices) {
    const bool conGrupo = !k.sGrupo.trimmed().isEmpty();
    core::Query q = db().query();
    q.prepare(QStringLiteral("INSERT INTO YQ_FIN_IND_CALCE_PASIVOS (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA,"
                             " CODIGO_TRAMO, PASIVOS, PASIVOS_FIN, CAK, CPK, ") +
              (conGrupo ? QStringLiteral("GRUPO_PASIVOS, ") : QString()) +
              QStringLiteral("MONEDA) VALUES (:Empresa, :Cartera, :Fecha, :Tramifica, :Tramo, :Pasivos, :PasivosFin,"
                             " :Cak, :Cpk, ") +
              (conGrupo ? QStringLiteral(":Grupo, ") : QString()) + QStringLiteral(":Moneda)"));
    bindClave(q, k);
    q.bind(QStringLiteral(":Tramo"), tramo);
    q.bind(QStringLiteral(":Pasivos"), pasivos);
    q.bind(QStringLiteral(":PasivosFin"), pasivosFin);
    q.bind(QStringLiteral(":Cak"), indices.cak);
    q.bind(QStringLiteral(":Cpk"), indices.cpk);
    q.exec();
}

QList<MatchingRow> filasDeCalce(const MatchingKey& k) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT a.Codigo_Tramo, c.Pasivos, c.Pasivos_Fin, a.Activos, c.Cak, c.Cpk,"
                             " c.Codigo_Tramo") +
              desdeClave(k) + QStringLiteral(" ORDER BY b.Item_Orden"));
    bindClave(q, k);
    q.exec();
    QList<MatchingRow> filas;
    while (q.next()) {
        MatchingRow f;
        f.tramo = q.asString(0).trimmed();
        f.pasivos = q.asDouble(1);
        f.pasivosFin = q.asDouble(2);
        f.activos = q.asDouble(3);
        f.cak = q.asDouble(4);
        f.cpk = q.asDouble(5);
        f.conPasivos = !q.isNull(6);
        filas << f;
    }
    return filas;
}

// Summed here rather than by the database: an ODBC driver may hand a SUM back as a whole number.
MatchingTotals totalesDeCalce(const MatchingKey& k) {
    MatchingTotals t;
    for (const MatchingRow& f : filasDeCalce(k)) {
        t.pasivos += f.pasivos;
        t.pasivosFin += f.pasivosFin;
        t.activos += f.activos;
    }
    return t;
}

void borraTramo(const MatchingKey& k, const QString& tramo) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_IND_CALCE") + dondeClave(tramo));
    bindClave(q, k);
    if (!tramo.isEmpty()) {
        q.bind(QStringLiteral(":Tramo"), tramo);
    }
    q.exec();
    q.prepare(QStringLiteral("DELETE FROM YQ_FIN_IND_CALCE_PASIVOS") + dondeClave(tramo) + QStringLiteral(" AND ") +
              grupo(k, QString()));
    bindClave(q, k);
    if (!tramo.isEmpty()) {
        q.bind(QStringLiteral(":Tramo"), tramo);
    }
    q.exec();
}

void insertaTramo(const MatchingKey& k, const MatchingRow& fila) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("INSERT INTO YQ_FIN_IND_CALCE (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA,"
                             " CODIGO_TRAMO, ACTIVOS, MONEDA) VALUES (:Empresa, :Cartera, :Fecha, :Tramifica, :Tramo,"
                             " :Activos, :Moneda)"));
    bindClave(q, k);
    q.bind(QStringLiteral(":Tramo"), fila.tramo);
    q.bind(QStringLiteral(":Activos"), fila.activos);
    q.exec();
    insertaPasivos(k, fila.tramo, fila.pasivos, fila.pasivosFin, IndicesCalce{fila.cak, fila.cpk});
}

bool recalculaIndices(const MatchingKey& k) {
    return enTransaccion([&] { recalcula(k); });
}

bool guardaTramo(const MatchingKey& k, const MatchingRow& fila) {
    return enTransaccion([&] {
        borraTramo(k, fila.tramo);
        insertaTramo(k, fila);
        recalcula(k);
    });
}

bool eliminaTramo(const MatchingKey& k, const QString& tramo) {
    return enTransaccion([&] {
        borraTramo(k, tramo);
        recalcula(k);
    });
}

}  // namespace circular1512
