#include "svci/SvciSql.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/InList.h"
#include "mutual_runs/MutualErrorList.h"
#include "session/dmBaseDatos.h"

namespace svci {

QString listedInstruments(const QString& columna, core::Params& params) {
    const QStringList lista = allTexts(QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO"
                                                      " WHERE Proceso = 'SUSESO' AND Parametro = 'INSTEXT'"),
                                       {});
    if (lista.isEmpty())
        return {};
    const core::InList x = core::makeInList(QStringLiteral("ins"), lista);
    params << x.params;
    return QStringLiteral(" AND ") + columna + QStringLiteral(" IN ") + x.sql;
}

QString holdingsOfRun(bool consolida, const mutual_runs::ConsolidatedLists& listas, const QString& empresa,
                      const QString& cartera, core::Params& params) {
    if (!consolida) {
        params.append({QStringLiteral(":Empresa"), empresa});
        params.append({QStringLiteral(":Cartera"), cartera.trimmed()});
        return QStringLiteral(" AND x.Empresa = :Empresa AND x.Cartera = :Cartera");
    }
    QString filtro;
    if (!listas.empresas.isEmpty()) {
        const core::InList e = core::makeInList(QStringLiteral("emp"), listas.empresas);
        filtro += QStringLiteral(" AND x.Empresa IN ") + e.sql;
        params << e.params;
    }
    if (!listas.carteras.isEmpty()) {
        const core::InList c = core::makeInList(QStringLiteral("car"), listas.carteras);
        filtro += QStringLiteral(" AND x.Cartera IN ") + c.sql;
        params << c.params;
    }
    return filtro;
}

bool inputsValid(const QString& caption, const QString& cartera, TDateTime fecha,
                 mutual_runs::StockRfOutcome& out) {
    if (cartera.trimmed().isEmpty()) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar una Cartera Válida"));
        out.foco = mutual_runs::StockRfControl::Cartera;
        return false;
    }
    if (fecha == core::kNullDate) {
        core::ui().warning(caption, QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        out.foco = mutual_runs::StockRfControl::FechaCierre;
        return false;
    }
    return true;
}

QString payingIssuer(const QString& emisor, TDateTime fecha) {
    QString pagador;
    bool hayPagador = false;
    DM_FuncionesMemory().Emisor_Pagador_Mem(emisor, QString(), pagador, hayPagador, fecha);
    return hayPagador && !pagador.trimmed().isEmpty() ? pagador.trimmed() : emisor;
}

bool issuerCredential(const QString& emisor, mutual_runs::MutualErrorList& errores, QString& rut) {
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(emisor, rut);
    if (!rut.trimmed().isEmpty())
        return true;
    errores.Inserta_Errores(QStringLiteral("Datos Emisor : "),
                            QStringLiteral("No existe Credencial,para Emisor ;") + emisor);
    return false;
}

}  // namespace svci
