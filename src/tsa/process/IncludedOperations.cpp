#include "tsa/process/IncludedOperations.h"

#include "core/db/InList.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace tsa {

int includedOperations(TDateTime fecha, const QString& proceso, const QString& empresa,
                       const QStringList& carteras) {
    const core::InList lista = core::makeInList(QStringLiteral("car"), carteras);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_TSA_INCLUYE a, YQ_TRA_OMD_DET_RF b"
                             " WHERE a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion"
                             " AND a.Item_Omd = b.Item_Omd AND a.Empresa = b.Empresa AND a.Fecha_Cierre = :f"
                             " AND a.Proceso = :p AND a.Empresa = :e AND b.Cartera IN ") +
              lista.sql);
    q.bindAll(lista.params);
    q.bindDate(QStringLiteral(":f"), fecha);
    q.bind(QStringLiteral(":p"), proceso);
    q.bind(QStringLiteral(":e"), empresa);
    q.exec();
    return q.next() ? q.asInt(0) : 0;
}

}  // namespace tsa
