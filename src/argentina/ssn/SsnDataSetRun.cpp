#include "argentina/ssn/SsnDataSetRun.h"

#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/SqlName.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace argentina::ssn {

namespace {

RunCondition keyOf(const DataSetMember& member, const SsnInputs& inputs, const QStringList& carteras) {
    return member.portfolioScope ? runCondition(inputs.closing, carteras) : companyCondition(inputs.closing);
}

const QString kCarteraNoValida = QStringLiteral(" Debe Ingresar Cartera Válida");

}  // namespace

MissingInput refuseMissingInput(const SsnInputs& inputs, const QString& caption) {
    const auto refuse = [&](MissingInput missing, const QString& text) {
        core::ui().error(caption, text);
        return missing;
    };
    if (inputs.cartera.trimmed().isEmpty())
        return refuse(MissingInput::Cartera, kCarteraNoValida);
    if (refuseNoClosing(inputs.closing, caption))
        return MissingInput::FechaCierre;
    if (inputs.monedaInforme.trimmed().isEmpty())
        return refuse(MissingInput::Moneda, QStringLiteral("Moneda no Válida"));
    return MissingInput::None;
}

bool refuseNoClosing(const GaapClosing& closing, const QString& caption) {
    if (closing.cierre != 0)
        return false;
    core::ui().error(caption, QStringLiteral("Fecha Cierre no Válida"));
    return true;
}

bool refuseNoPortfolio(const QStringList& carteras, const QString& caption) {
    if (!carteras.isEmpty())
        return false;
    core::ui().error(caption, kCarteraNoValida);
    return true;
}

RunResult runDataSet(const DataSetMember& member, const SsnInputs& inputs, generator::RunErrorList& errors,
                     core::Progress& progress, const ComputeDataSet& compute) {
    errors.clear();
    if (const MissingInput missing = refuseMissingInput(inputs, member.caption);
        missing != MissingInput::None)
        return {RunOutcome::Refused, missing};

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    QStringList carteras;
    try {
        saveProcessParameters(inputs);
        carteras =
            runPortfolios(inputs, member.pairsOfCompany ? DM_Variables_Menu().sEmpresa_Usuario : QString());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return {RunOutcome::Failed};
    }
    // A consolidated choice that left no portfolio under the run id would select nothing.
    if (refuseNoPortfolio(carteras, member.caption))
        return {RunOutcome::Refused, MissingInput::Cartera};

    const RunCondition key = keyOf(member, inputs, carteras);
    const QString table = core::requireSqlTableName(member.table, "result table");
    try {
        core::Query q = db.query();
        q.prepare(QStringLiteral("SELECT Empresa FROM %1 WHERE %2").arg(table, key.sql));
        q.bindAll(key.params);
        q.exec();
        if (q.next() && !q.isNull(0)) {
            q.finish();
            if (core::ui().choice(member.caption, member.replaceQuestion,
                                  {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}) != 0)
                return {RunOutcome::Cancelled};
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return {RunOutcome::Failed};
    }

    try {
        core::TransactionGuard guard(db);
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, key.sql));
        del.bindAll(key.params);
        del.exec();
        compute(RunContext{inputs, carteras, errors, progress});
        progress.finish();
        if (progress.cancelled())
            return {RunOutcome::Stopped};
        if (errors.raised()) {
            core::ui().information(member.caption, member.conErrores);
            return {RunOutcome::WithErrors};
        }
        guard.commit();
    } catch (const core::DbError& error) {
        progress.finish();
        DM_Comun().ShowError(error);
        return {RunOutcome::Failed};
    }
    core::ui().information(member.caption, member.finalizado);
    return {RunOutcome::Done};
}

}  // namespace argentina::ssn
