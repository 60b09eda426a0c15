#include "mutuals_suseso/MutualTableRun.h"

#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "mutuals_suseso/MutualErrorList.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/entry/Valoriza_General.h"

namespace mutuals_suseso {

MutualTableRun::MutualTableRun(const QString& caption, MutualErrorList& errores, core::Progress& progress)
    : caption_(caption), errores_(errores), progress_(progress) {}

bool MutualTableRun::refuse(const QString& message, MutualControl control) {
    core::ui().warning(caption_, message);
    out_.foco = control;
    return false;
}

void MutualTableRun::error(const QString& modulo, const QString& texto) {
    errores_.Inserta_Errores(modulo, texto);
}

bool MutualTableRun::valorizar() {
    QString modulo, mensaje;
    bool ok = false;
    Valoriza_General::Valoriza_Registro(in_, val_, modulo, mensaje, ok);
    if (!ok && !val_.Result_Inst_Vencido)
        error(modulo, mensaje);
    return ok;
}

void MutualTableRun::insertRow(core::WorkTableWriter& writer, const std::function<void()>& bind,
                               const MutualPosition& p) {
    try {
        bind();
        writer.exec();
    } catch (const core::DbError&) {
        error(QStringLiteral("BASE DE DATOS : "),
              QStringLiteral("ERROR al Insertar Registro en Tabla ") + QString::fromLatin1(table().name) +
                  QStringLiteral(" ") + p.folio + QStringLiteral("-") + QString::number(p.item));
        throw;
    }
    ++out_.insertados;
}

MutualRunOutcome MutualTableRun::run() {
    if (!checks())
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    errores_.clear();
    try {
        core::TransactionGuard guard(db);
        try {
            deletePrevious();
        } catch (const core::DbError&) {
            // The rows of the key are replaced below; an insert that meets one fails the run.
        }
        const std::vector<MutualPosition> filas = select();
        if (filas.empty()) {
            guard.commit();  // the earlier rows of the key stay deleted
            core::ui().information(caption_, QStringLiteral("No Existe Información para datos Ingresados"));
            return out_;
        }
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
        loadCaches();
        core::WorkTableWriter writer(db, table());
        progress_.start(QStringLiteral("Registro :"), static_cast<int>(filas.size()));
        bool abortado = false;
        for (const MutualPosition& p : filas) {
            if (progress_.cancelled()) {
                abortado = true;
                break;
            }
            ++out_.leidos;
            progress_.setRecord(out_.leidos);
            errores_.setHolding(p.nemotecnico, p.emisor, p.instrumento, p.serie);
            process(p, writer);
        }
        guard.commit();
        progress_.finish();
        out_.fin = abortado ? MutualRunOutcome::Fin::Abortado : MutualRunOutcome::Fin::Terminado;
        if (abortado)
            core::ui().warning(caption_, QStringLiteral("Proceso Abortado ..."));
        else
            core::ui().information(caption_, QStringLiteral("Proceso Finalizado..."));
    } catch (const core::DbError& e) {
        progress_.finish();
        DM_Comun().ShowError(e);
        out_.fin = MutualRunOutcome::Fin::Fallido;
        out_.insertados = 0;
    }
    return out_;
}

std::vector<MutualPosition> selectPositions(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    std::vector<MutualPosition> filas;
    while (q.next())
        filas.push_back(positionOf(q));
    return filas;
}

}  // namespace mutuals_suseso
