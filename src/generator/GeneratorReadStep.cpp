// unity-build: separate (its file-local names repeat those of a file beside it)
#include "generator/GeneratorReadStep.h"

#include "generator/GeneratorFile.h"
#include "generator/WindowProgress.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace generator {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

class ReadStep {
  public:
    ReadStep(const ReadFile& file, const Inputs& form, ErrorList& errores, ReadBody& body,
             const ReadOptions& options)
        : file_(file), errores_(errores), body_(body), op_(options), bCierre_(DM_Global_Var().bCierre) {
        out_.run.form = form;
        out_.run.pid = session::RunId();
        out_.run.empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
    }

    ReadOutcome run() {
        try {
            if (!checks() || !body_.accepts(out_.run, out_.foco) || !setUpRun() || !body_.prepare(out_.run) ||
                !replaceAsked()) {
                closeProgress();
                return out_;
            }
        } catch (const core::DbError& e) {
            fail(e);
            closeProgress();
            return out_;
        }
        readRows();
        end();
        return out_;
    }

  private:
    bool checks();
    bool setUpRun();
    bool replaceAsked();
    void readRows();
    bool loop(core::Query& source);
    bool emptySelection();
    // The next source row, past the ends of the body's selections.
    bool nextRow(core::Query& source) {
        bool more = body_.nextRow(out_.run, source);
        while (!more && body_.nextPass(out_.run, source))
            more = body_.nextRow(out_.run, source);
        return more;
    }
    void tearDownAfterFailure(bool setUp);
    void afterRun();
    void end();
    // Shown once and listed: under the holding the rows' loop was at, else under none.
    void fail(const core::DbError& e) {
        DM_Comun().ShowError(e);
        if (!inLoop_)
            errores_.setHolding(QString(), QString(), QString(), QString());
        errores_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "), e.driverText());
        out_.fin = ReadOutcome::Fin::Fallido;
    }
    void openProgress() {
        if (progress_)
            return;
        progress_ = op_.abreProgreso ? op_.abreProgreso(bCierre_)
                                     : std::make_unique<WindowProgress>(WindowProgress::Paso::Lectura,
                                                                        bCierre_, nullptr, file_.archivo);
        out_.run.progress = progress_.get();
    }
    void closeProgress() {
        if (progress_)
            progress_->finish();
        progress_.reset();
        out_.run.progress = nullptr;
    }

    const ReadFile& file_;
    ErrorList& errores_;
    ReadBody& body_;
    const ReadOptions& op_;
    const bool bCierre_;
    ReadOutcome out_;
    std::unique_ptr<core::Progress> progress_;
    bool inLoop_ = false;  // the source rows are being read (a failure there leaves it set)
};

bool ReadStep::checks() {
    const Inputs& form = out_.run.form;
    if (form.cartera.trimmed().isEmpty()) {
        core::ui().error(file_.caption, file_.missingPortfolio);
        out_.foco = Control::Cartera;
        return false;
    }
    if (form.fechaProceso == 0) {
        core::ui().error(file_.caption, QStringLiteral("Seleccione Fecha Proceso"));
        out_.foco = Control::FechaProceso;
        return false;
    }
    return true;
}

// The saved folder, the consolidation check, the custody nodes and the scope's lists.
bool ReadStep::setUpRun() {
    ReadRun& run = out_.run;
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (!file_.folderProcess.isEmpty()) {
        DM_Comun().Graba_param_proceso(file_.folderProcess, QStringLiteral("DIRECTORIO"),
                                       run.form.directorioDestino.left(30));
    } else if (!ini.isEmpty()) {
        core::IniSettings(ini).writeString(QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"),
                                           run.form.directorioDestino);
    }
    if (run.form.consolida) {
        QStringList empresas = runPairs(QStringLiteral("Empresa"), run.pid);
        if (file_.consolidationSkipsGrupo)
            empresas.removeAll(QStringLiteral("GRUPO"));
        if (empresas.size() > 1 && !file_.consolidatesCompanies) {
            core::ui().information(
                QStringLiteral("Generación de Archivos"),
                QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
            return false;
        }
        run.empresas = runPairs(QStringLiteral("Empresa"), run.pid);
        run.carteras = runPairs(QStringLiteral("Cartera"), run.pid);
    } else {
        run.empresas = QStringList{run.empresaUsuario};
        run.carteras = QStringList{run.form.cartera.trimmed()};
    }
    if (!file_.custodyProcess.isEmpty()) {
        const QString textos[] = {run.form.custodiable, run.form.excepcion, run.form.noCustodiable};
        int* nodos[] = {&run.nodoCustodiable, &run.nodoExcepcion, &run.nodoNoCustodiable};
        for (int i = 0; i < 3; ++i) {
            DM_Comun().Graba_param_proceso(file_.custodyProcess, QStringLiteral("CUSTODIA%1").arg(i + 1),
                                           textos[i].left(30));
            // The picker's text ends in the node's level marker: three characters left out.
            core::Query q = db().query();
            q.prepare(
                QStringLiteral("SELECT NODO FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = 'CUSTODIA'"
                               " AND DESCRIPCION_NODO LIKE :patron ORDER BY NODO"));
            q.bind(QStringLiteral(":patron"),
                   textos[i].left(qMax(0, textos[i].size() - 3)) + QStringLiteral("%"));
            q.exec();
            *nodos[i] = q.next() ? q.asInt(0) : 0;
        }
    }
    if (bCierre_)
        openProgress();
    return true;
}

bool ReadStep::replaceAsked() {
    if (bCierre_)
        return true;
    const Scope scope = body_.scope(out_.run, QString(), false);
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM ") + file_.workTable +
              QStringLiteral(" WHERE Fecha_Proceso = :Fecha_Proceso") + scope.sql);
    q.bindAll(scope.params);
    q.bindDate(QStringLiteral(":Fecha_Proceso"), out_.run.form.fechaProceso);
    q.exec();
    const bool existen = q.next();
    q.finish();
    return !existen ||
           core::ui().question(file_.questionCaption.isEmpty() ? file_.caption : file_.questionCaption,
                               file_.replaceQuestion, false);
}

void ReadStep::readRows() {
    const ReadRun& run = out_.run;
    openProgress();
    bool setUp = false;
    // A transaction found open belongs to whoever opened it: this step joins it and ends only its own.
    std::optional<core::TransactionGuard> tx;
    try {
        errores_.clear();
        body_.beforeRun(run, errores_);
        tx.emplace(db());
        const Scope scope = body_.scope(run, QString(), true);
        // The deletion and the count take seconds on a large work table or selection: each is said
        // before it starts, so the window does not stand still after the replace question.
        progress_->start(QStringLiteral("Eliminando registros anteriores del Archivo ") + file_.archivo +
                             QStringLiteral(" ..."),
                         0);
        core::Query del = db().query();
        del.prepare(QStringLiteral("DELETE FROM ") + file_.workTable +
                    QStringLiteral(" WHERE Fecha_Proceso = :Fecha_Proceso") + scope.sql);
        del.bindAll(scope.params);
        del.bindDate(QStringLiteral(":Fecha_Proceso"), run.form.fechaProceso);
        del.exec();

        const QString reading =
            file_.reading.isEmpty() ? QStringLiteral("Procesando Archivo ") + file_.archivo : file_.reading;
        progress_->start(reading, 0);
        setUp = true;
        body_.setUp(run);
        const int total = body_.count(run);
        progress_->start(reading, total);
        core::Query source(db());
        body_.open(run, source);
        if (!nextRow(source)) {
            const bool keepsDeletion = emptySelection();
            body_.tearDown(run);
            if (keepsDeletion)
                tx->commit();
            else
                tx.reset();
            afterRun();
            return;
        }
        if (!body_.ready(run, source)) {
            out_.fin = ReadOutcome::Fin::Detenido;
            body_.tearDown(run);
            tx.reset();
            afterRun();
            return;
        }
        if (op_.habilitaControles)
            op_.habilitaControles(false);
        if (!loop(source)) {
            tx.reset();
            body_.tearDown(run);
            afterRun();
            return;
        }
        body_.tearDown(run);
        tx->commit();
        if (out_.fin != ReadOutcome::Fin::Cancelado)
            out_.fin = ReadOutcome::Fin::Terminado;
        afterRun();
    } catch (const ReadStopped& stop) {
        tx.reset();
        out_.fin = ReadOutcome::Fin::Detenido;
        closeProgress();
        core::ui().error(file_.caption, stop.message);
        tearDownAfterFailure(setUp);
    } catch (const ReadFailed&) {
        tx.reset();
        out_.fin = ReadOutcome::Fin::Fallido;
        tearDownAfterFailure(setUp);
    } catch (const core::DbError& e) {
        tx.reset();
        fail(e);
        tearDownAfterFailure(setUp);
    }
}

// The scope holds no rows now. True: the deletion is what the run leaves.
bool ReadStep::emptySelection() {
    if (file_.noRows.isEmpty()) {
        out_.fin = ReadOutcome::Fin::Terminado;
        return true;
    }
    out_.fin =
        file_.emptyKeepsEarlierRows || !bCierre_ ? ReadOutcome::Fin::Detenido : ReadOutcome::Fin::Terminado;
    if (!bCierre_)
        core::ui().information(file_.noRowsTitle, file_.noRows);
    return !file_.emptyKeepsEarlierRows;
}

void ReadStep::tearDownAfterFailure(bool setUp) {
    try {
        if (setUp)
            body_.tearDown(out_.run);
    } catch (const core::DbError& again) {
        DM_Comun().ShowError(again);
    }
    afterRun();
}

void ReadStep::afterRun() {
    try {
        body_.afterRun(out_.run);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

// False when the user cancelled and nothing of the run is kept; a database error throws.
bool ReadStep::loop(core::Query& source) {
    core::WorkTableWriter writer(db(), body_.table());
    inLoop_ = true;
    for (bool more = true; more;) {
        ++out_.leidos;
        progress_->setRecord(out_.leidos);
        if (body_.derive(source, errores_)) {
            body_.insert(writer);
            ++out_.insertados;
        }
        const bool cancelled = progress_->cancelled();
        more = nextRow(source);
        if (cancelled && (more || !file_.cancelKeepsRows)) {
            out_.fin = ReadOutcome::Fin::Cancelado;
            inLoop_ = false;
            return file_.cancelKeepsRows;
        }
    }
    inLoop_ = false;
    return true;
}

void ReadStep::end() {
    const bool terminado = out_.fin == ReadOutcome::Fin::Terminado;
    closeProgress();
    if (terminado && !bCierre_) {
        const QString& fin = !errores_.empty() && !file_.finishedWithErrors.isEmpty()
                                 ? file_.finishedWithErrors
                                 : file_.finished;
        if (!fin.isEmpty())
            core::ui().information(file_.caption, fin);
    }
    if (!errores_.empty()) {
        if (!bCierre_ && op_.muestraErrores)
            op_.muestraErrores();
        DM_Global_Var().bCierre = false;
    }
    if (op_.habilitaControles)
        op_.habilitaControles(true);
}

}  // namespace

ReadOutcome runReadStep(const ReadFile& file, const Inputs& form, ErrorList& errores, ReadBody& body,
                        const ReadOptions& options) {
    ReadStep step(file, form, errores, body, options);
    ReadOutcome out = step.run();
    if (form.pasos)
        form.pasos->record(out.fin == ReadOutcome::Fin::Terminado);
    return out;
}

Scope scopeOf(bool consolida, const QString& empresa, const QString& cartera, const QStringList& empresas,
              const QStringList& carteras, const QString& prefix, const QString& suffix) {
    Scope scope;
    if (!consolida) {
        const QString e = QStringLiteral(":scopeEmpresa") + suffix;
        const QString c = QStringLiteral(":scopeCartera") + suffix;
        scope.sql = QStringLiteral(" AND ") + prefix + QStringLiteral("EMPRESA = ") + e +
                    QStringLiteral(" AND ") + prefix + QStringLiteral("CARTERA = ") + c;
        scope.params.append({e, empresa});
        scope.params.append({c, cartera.trimmed()});
        return scope;
    }
    // Company and portfolio are each tested by themselves against the run's pairs.
    const core::InList e = core::makeInList(QStringLiteral("scopeEmp") + suffix + QLatin1Char('_'), empresas);
    const core::InList c = core::makeInList(QStringLiteral("scopeCar") + suffix + QLatin1Char('_'), carteras);
    scope.sql = QStringLiteral(" AND ") + prefix + QStringLiteral("EMPRESA IN ") + e.sql +
                QStringLiteral(" AND ") + prefix + QStringLiteral("CARTERA IN ") + c.sql;
    scope.params << e.params << c.params;
    return scope;
}

Scope ReadBody::scope(const ReadRun& run, const QString& prefix, bool) {
    return scopeOf(run, prefix);
}

Scope scopeOf(const ReadRun& run, const QString& prefix) {
    return scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas, run.carteras,
                   prefix, QString());
}

}  // namespace generator
