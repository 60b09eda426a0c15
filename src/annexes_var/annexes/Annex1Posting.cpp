#include "annexes_var/annexes/Annex1Posting.h"

#include "annexes_var/accounting/TFrmParametros_Cont.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/common/AccountingClosing.h"
#include "session/lookups/LookupSupport.h"

namespace annexes_var {

using session::lookups::prepareOnMainDb;

void fillAnnex1PostingRows(const AnnexScope& scope, TDateTime fecha, core::MemTable& T_Contab) {
    fillAnnexPostingRows(1, scope, fecha, T_Contab);
}

void fillAnnexPostingRows(int anexo, const AnnexScope& scope, TDateTime fecha, core::MemTable& T_Contab) {
    using core::FieldType;
    T_Contab.setName(QStringLiteral("T_Contab"));
    for (const char* name : {"Empresa", "Cartera", "TRANSACCION", "Folio_Interno", "Nemotecnico", "Emisor",
                             "Instrumento", "Serie", "Moneda_Instrum", "Contraparte", "Custodia_Destino"}) {
        T_Contab.addField(QString::fromLatin1(name), FieldType::String, 30);
    }
    T_Contab.addField(QStringLiteral("Item_Omd"), FieldType::Float);
    T_Contab.addField(QStringLiteral("FECHA_OPERACION"), FieldType::Date);
    // Annexes 1 and 2 post the market adjustment of each operation item; Annex 3 accrues the
    // provision of each holding.
    const QString monto = anexo == 3 ? QStringLiteral("Provision") : QStringLiteral("Ajuste_Mercado");
    T_Contab.addField(monto, FieldType::Float);
    const QString sql =
        anexo == 3
            ? QStringLiteral(
                  "SELECT a.Empresa, a.Cartera, 'DEVENGA', a.Cartera, 0, a.Nemotecnico, a.Emisor, "
                  "a.Instrumento,"
                  " a.Serie, b.Moneda, a.FECHA_PROCESO, a.CUSTODIA, '', a.Provision"
                  " FROM YQ_SUP_1122_ANEXO3 a, YQ_FIN_NEM_RVARI b WHERE a.FECHA_PROCESO = :fecha AND ") +
                  scope.filter(QStringLiteral("a.Empresa"), QStringLiteral("a.Cartera")) +
                  QStringLiteral(
                      " AND b.Codigo_Nemotecnico = a.Nemotecnico ORDER BY a.Cuenta_Fecu, a.Cartera,"
                      " a.Nemotecnico")
            : QStringLiteral(
                  "SELECT a.Empresa, a.Cartera, a.Transaccion, a.Folio_interno, a.Item_OMD, a.Nemotecnico,"
                  " a.Emisor, a.Instrumento, a.Serie, a.Moneda_Instrum, a.FECHA_PROCESO, a.CUSTODIA,"
                  " d.Contraparte, a.Ajuste_Mercado"
                  " FROM YQ_SUP_1122_ANEXO%1 a, YQ_TRA_OMD d WHERE a.FECHA_PROCESO = :fecha AND ")
                      .arg(anexo) +
                  scope.filter(QStringLiteral("a.Empresa"), QStringLiteral("a.Cartera")) +
                  QStringLiteral(
                      " AND d.Empresa = a.Empresa AND d.Transaccion = a.Transaccion"
                      " AND d.Folio_Interno = a.Folio_interno ORDER BY a.Cuenta_Fecu, a.Cartera, "
                      "a.Folio_interno,"
                      " a.Item_OMD");
    core::Query q = prepareOnMainDb(sql);
    q.bindDate(QStringLiteral(":fecha"), fecha);
    scope.bind(q);
    q.exec();
    while (q.next()) {
        T_Contab.append();
        T_Contab.setValue(QStringLiteral("Empresa"), q.asString(0));
        T_Contab.setValue(QStringLiteral("Cartera"), q.asString(1));
        T_Contab.setValue(QStringLiteral("TRANSACCION"), q.asString(2));
        T_Contab.setValue(QStringLiteral("Folio_Interno"), q.asString(3));
        T_Contab.setValue(QStringLiteral("Item_Omd"), q.asDouble(4));
        T_Contab.setValue(QStringLiteral("Nemotecnico"), q.asString(5));
        T_Contab.setValue(QStringLiteral("Emisor"), q.asString(6));
        T_Contab.setValue(QStringLiteral("Instrumento"), q.asString(7));
        T_Contab.setValue(QStringLiteral("Serie"), q.asString(8));
        T_Contab.setValue(QStringLiteral("Moneda_Instrum"), q.asString(9));
        T_Contab.field(QStringLiteral("FECHA_OPERACION")).setAsDate(q.asDate(10));
        T_Contab.setValue(QStringLiteral("Custodia_Destino"), q.asString(11));
        T_Contab.setValue(QStringLiteral("Contraparte"), q.asString(12));
        T_Contab.setValue(monto, q.asDouble(13));
        T_Contab.post();
    }
}

AnnexOutcome postAnnex1(const Annex1Inputs& in, core::Progress& progress) {
    return postAnnex(1, in, progress);
}

AnnexOutcome postAnnex(int anexo, const Annex1Inputs& in, core::Progress& progress) {
    const QString kProceso = QStringLiteral("ANEXO%1").arg(anexo);  // NOLINT: the process posted
    if (const std::optional<AnnexOutcome> missing = missingInput(in))
        return *missing;
    AnnexScope scope = in.scope;
    scope.cartera = core::Trim(scope.cartera);
    const TDateTime fecha = core::DateOf(in.fechaProceso);
    core::MemTable T_Contab;
    QString sTipo_Contabilidad, sClasificacion;
    try {
        core::Query closings =
            prepareOnMainDb(QStringLiteral("SELECT DISTINCT Empresa, Cartera FROM YQ_SUP_1122_ANEXO%1 WHERE "
                                           "FECHA_PROCESO = :fecha AND ")
                                .arg(anexo) +
                            scope.filter(QStringLiteral("Empresa"), QStringLiteral("Cartera")));
        closings.bindDate(QStringLiteral(":fecha"), fecha);
        scope.bind(closings);
        closings.exec();
        while (closings.next()) {
            TDateTime cierre = fecha;
            if (session::Busca_Cierre_Contable(QStringLiteral("CONTAB"), closings.asString(0),
                                               closings.asString(1), cierre)) {
                core::ui().error(in.caption, QStringLiteral("La Contabilidad Se encuentra Cerrada al ") +
                                                 core::DateToStr(fecha) +
                                                 QStringLiteral("\nPara la Cartera ") +
                                                 core::Trim(closings.asString(1)) +
                                                 QStringLiteral(", No Puede Contabilizar... \n"));
                return AnnexOutcome::NotRun;
            }
        }
        closings.finish();

        DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("TIPCONTAB"), sTipo_Contabilidad);
        DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("CLASIFICA"), sClasificacion);
        bool aceptado = DM_Global_Var().bCierre;
        if (!aceptado) {
            leer_param_proceso(sTipo_Contabilidad, sClasificacion, aceptado);
            DM_Comun().Graba_param_proceso(kProceso, QStringLiteral("TIPCONTAB"), sTipo_Contabilidad);
            DM_Comun().Graba_param_proceso(kProceso, QStringLiteral("CLASIFICA"), sClasificacion);
        }
        if (!aceptado)
            return AnnexOutcome::NotRun;
        fillAnnexPostingRows(anexo, scope, fecha, T_Contab);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return AnnexOutcome::Failed;
    }
    PostingRunInputs run;
    run.caption = QStringLiteral("Contabilizando Anexo %1").arg(anexo);
    run.proceso = kProceso;
    run.sTipo_Oper = anexo == 3 ? QStringLiteral("F") : QStringLiteral("T");
    run.tituloErrores = QStringLiteral("Errores al contabilizar Anexo %1 : ").arg(anexo);
    // Annex 3 adds its errors to the list as it stands and does not show it.
    run.headsErrorList = anexo != 3;
    run.tipoContab = sTipo_Contabilidad;
    run.clasificacion = sClasificacion;
    run.fecha = fecha;
    run.sFileError = QStringLiteral("ERR_") + kProceso +
                     core::ToIsoText(fecha).left(7).remove(QLatin1Char('-')) +
                     (anexo == 1 ? QString() : QStringLiteral(".DB"));
    switch (runPosting(run, T_Contab, progress)) {
        case PostingOutcome::Done:
            return AnnexOutcome::Done;
        case PostingOutcome::Stopped:
            return AnnexOutcome::Stopped;
        case PostingOutcome::Failed:
            break;
    }
    return AnnexOutcome::Failed;
}

}  // namespace annexes_var
