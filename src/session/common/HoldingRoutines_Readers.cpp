#include "session/common/HoldingRoutines.h"

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/LookupSupport.h"
#include "session/startup/RunId.h"

using session::lookups::bindValidOnDay;
using session::lookups::mainDb;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

void CommonHoldingRoutines::Direccion_Padre(const QString& sCodigo_Identidad, double& fItem_Dir,
                                            bool& Result) {
    Result = false;
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Item_Dir_Padre FROM YQ_SYS_ID_DIR"
                       " WHERE Codigo_Identidad = :Codigo_Identidad AND Item_Dir = :Item_Dir"));
    query.bind(QStringLiteral(":Codigo_Identidad"), core::Trim(sCodigo_Identidad));
    query.bind(QStringLiteral(":Item_Dir"), fItem_Dir);
    query.exec();
    if (!query.next() || query.isNull(0)) {
        return;
    }
    const double parent = query.asDouble(0);
    if (parent == 0 || parent == fItem_Dir) {
        return;
    }
    fItem_Dir = parent;
    Result = true;
}

QString CommonHoldingRoutines::Busca_Cartera_Clasif(const QString& sObjeto, const QString& sCodigo_Clasif) {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT a.Elemento FROM YQ_SYS_CLASIF_OBJ a"
                       " WHERE a.Objeto = :Objeto AND a.Codigo_Clasif = :Codigo_Clasif"
                       "   AND EXISTS (SELECT 1 FROM YQ_FIN_CARTERAS c WHERE c.Cod_Cartera = a.Elemento)"
                       " ORDER BY a.Elemento"));
    query.bind(QStringLiteral(":Objeto"), core::Trim(sObjeto));
    query.bind(QStringLiteral(":Codigo_Clasif"), core::Trim(sCodigo_Clasif));
    query.exec();
    return query.next() ? core::Trim(query.asString(0)) : QString();
}

void CommonHoldingRoutines::Busca_Datos_Universales(const QString& sEmpresa, const QString& sTransaccion,
                                                    const QString& sFolio, TDateTime dFecha,
                                                    const QString& sTipo_Dato, double fItem_Omd,
                                                    QString& sValor) {
    sValor.clear();
    core::Query query = prepareOnMainDb(
        QStringLiteral(
            "SELECT Valor FROM YQ_TRA_OMD_DATADI_UNI"
            " WHERE Folio_Interno = :Folio_Interno AND Item_Omd = :Item_Omd"
            "   AND Transaccion = :Transaccion AND Empresa = :Empresa AND Tipo_Dato = :Tipo_Dato AND ") +
        validOnDay(QString(), QStringLiteral("fecha")) + QStringLiteral(" ORDER BY Fecha_Desde DESC"));
    query.bind(QStringLiteral(":Folio_Interno"), core::Trim(sFolio));
    query.bind(QStringLiteral(":Item_Omd"), fItem_Omd);
    query.bind(QStringLiteral(":Transaccion"), core::Trim(sTransaccion));
    query.bind(QStringLiteral(":Empresa"), core::Trim(sEmpresa));
    query.bind(QStringLiteral(":Tipo_Dato"), core::Trim(sTipo_Dato));
    bindValidOnDay(query, QStringLiteral("fecha"), dFecha);
    query.exec();
    if (query.next()) {
        sValor = query.asString(0);
    }
}

void CommonHoldingRoutines::Llena_Carteras_Lim(const QString& sProceso) {
    const qint64 pid = session::RunId();
    try {
        core::TransactionGuard guard(mainDb());
        core::Query clear =
            prepareOnMainDb(QStringLiteral("DELETE FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid"));
        clear.bind(QStringLiteral(":Pid"), pid);
        clear.exec();
        core::Query fill = prepareOnMainDb(
            QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera)"
                           " SELECT DISTINCT :Pid, :Empresa, Cartera FROM YQ_SUP_251_LIM_CARTERA"
                           " WHERE Proceso = :Proceso"));
        fill.bind(QStringLiteral(":Pid"), pid);
        fill.bind(QStringLiteral(":Empresa"), core::Trim(DM_Variables_Menu().sEmpresa_Usuario));
        fill.bind(QStringLiteral(":Proceso"), core::Trim(sProceso));
        fill.exec();
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}
