#include "annexes_var/accounting/AnnexPostingRun.h"

#include <QCoreApplication>

#include "annexes_var/accounting/Registros_Contables.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace annexes_var {

PostingOutcome runPosting(const PostingRunInputs& in, core::MemTable& T_Contab, core::Progress& progress) {
    TDM_Global_Var& global = DM_Global_Var();
    global.sClasif_Contab = in.clasificacion;
    global.sTipo_Contab = in.tipoContab;
    if (in.headsErrorList) {
        Frm_Lista_Errores().T_Paradox.clear();
        Inf_Lista_Errores::Insert_Error_Conta(in.tituloErrores + core::DateToStr(in.fecha));
    }
    global.iMax_Num_Regs = T_Contab.recordCount();
    global.iNum_Reg = 0;
    progress.start(in.caption, T_Contab.recordCount());
    try {
        core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
        Registros_Contables::Borra_Asientos(in.proceso, in.fecha);
        int done = 0;
        for (T_Contab.first(); !T_Contab.eof(); T_Contab.next()) {
            QCoreApplication::processEvents();
            if (progress.cancelled()) {
                progress.finish();
                return PostingOutcome::Stopped;
            }
            Registros_Contables::Registra_Hecho_Econ(
                T_Contab, in.tipoContab, in.sTipo_Oper, T_Contab.asString(QStringLiteral("TRANSACCION")),
                in.proceso, in.fecha, DM_Variables_Menu().sEmpresa_Usuario, in.sFileError);
            global.iNum_Reg = ++done;
            progress.setRecord(done);
        }
        guard.commit();
    } catch (const core::DbError& e) {
        progress.finish();
        DM_Comun().ShowError(e);
        return PostingOutcome::Failed;
    }
    progress.finish();
    return PostingOutcome::Done;
}

}  // namespace annexes_var
