#include "mutual_runs/MutualTableRun.h"

#include "core/Ui.h"
#include "mutual_runs/MutualErrorList.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/entry/Valoriza_General.h"

namespace mutual_runs {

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

bool MutualTableRun::start() {
    if (!checks())
        return false;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    return true;
}

void MutualTableRun::startValuation() {
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    loadCaches();
}

void MutualTableRun::setHolding(const MutualPosition& p) {
    errores_.setHolding(p.nemotecnico, p.emisor, p.instrumento, p.serie);
}

QString MutualTableRun::insertError(const char* tabla, const MutualPosition& p) {
    return QStringLiteral("ERROR al Insertar Registro en Tabla ") + QString::fromLatin1(tabla) +
           QStringLiteral(" ") + p.folio + QStringLiteral("-") + QString::number(p.item);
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

}  // namespace mutual_runs
