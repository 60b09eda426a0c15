#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/HoldingRoutines.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

QString CommonHoldingRoutines::Busca_Custodia_RV(const QString& sEmpresa, const QString& sCartera,
                                                 const QString& sTransaccion, TDateTime dFecha_Cierre,
                                                 const QString& sNemotecnico) {
    QString sistema;
    {
        core::Query q = prepareOnMainDb(
            QStringLiteral("SELECT Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'RV'"
                           " AND Codigo_Objeto = 'NEMOTEC' AND Codigo_Equiv = :nemo AND ") +
            validOnDay(QString(), QStringLiteral("dia")));
        q.bind(QStringLiteral(":nemo"), core::Trim(sNemotecnico));
        bindValidOnDay(q, QStringLiteral("dia"), dFecha_Cierre);
        q.exec();
        if (q.next()) sistema = q.asString(0).trimmed();
    }
    const bool conCartera = !sCartera.trimmed().isEmpty();
    const QString filtro = QStringLiteral(
        " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
        " AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
        " WHERE b.Nemotecnico IN (:nemo, :sistema) AND b.Transaccion = :tran AND b.Empresa = :emp"
        " AND a.Fecha_Operacion <= :fecha") +
        (conCartera ? QStringLiteral(" AND b.Cartera = :car") : QString());
    core::Query q = prepareOnMainDb(QStringLiteral("SELECT b.Custodia_Dest") + filtro +
                                    QStringLiteral(" ORDER BY a.Fecha_Operacion DESC, a.Folio_Interno"));
    q.bind(QStringLiteral(":nemo"), core::Trim(sNemotecnico));
    q.bind(QStringLiteral(":sistema"), sistema.isEmpty() ? core::Trim(sNemotecnico) : sistema);
    q.bind(QStringLiteral(":tran"), core::Trim(sTransaccion));
    q.bind(QStringLiteral(":emp"), core::Trim(sEmpresa));
    q.bindDate(QStringLiteral(":fecha"), dFecha_Cierre);
    if (conCartera) q.bind(QStringLiteral(":car"), core::Trim(sCartera));
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString CommonHoldingRoutines::Datos_Cobertura_Nemotecnico(const QString& sNemotecnico, const QString& sCartera,
                                                           TDateTime dFecha_Proceso) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT a.Valor FROM YQ_FIN_NEM_DATADI_UNI a WHERE a.Nemotecnico = :Nemotecnico"
                       " AND a.Cartera = :Cartera AND a.Tipo_Dato = 'TIPOCOB' AND ") +
        validOnDay(QStringLiteral("a"), QStringLiteral("dia")));
    q.bind(QStringLiteral(":Nemotecnico"), core::Trim(sNemotecnico));
    q.bind(QStringLiteral(":Cartera"), core::Trim(sCartera));
    bindValidOnDay(q, QStringLiteral("dia"), dFecha_Proceso);
    q.exec();
    if (q.next() && !q.asString(0).trimmed().isEmpty()) return q.asString(0).trimmed();
    return QStringLiteral("N");
}

QString CommonHoldingRoutines::Metodo_Clasificacion(const QString& sCartera, const QString& sNemotecnico) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
                       " WHERE a.OBJETO IN ('NEMOTECNIC', 'NEMRVAR') AND a.ELEMENTO = :Nemotecnico"
                       " AND a.CODIGO_CLASIF = 'MCV_EEFF' AND a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
                       " AND c.COD_EMPRESA = :empresa AND c.COD_CARTERA = :cartera"));
    q.bind(QStringLiteral(":Nemotecnico"), core::Trim(sNemotecnico));
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":cartera"), core::Trim(sCartera));
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}
