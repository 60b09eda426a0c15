#include "ifrs_notes/Frm_Contratos_Swaps.h"

#include <QLineEdit>

#include "core/Ui.h"
#include "ifrs_notes/ContratosSwaps.h"
#include "session/DM_Comun.h"

using namespace ifrs_notes;

TFrmContratosSwaps::TFrmContratosSwaps(QWidget* parent)
    : TListedNoteForm(QStringLiteral("FrmContratosSwaps"), QStringLiteral("Nota 8.2.8 Contratos Swaps"),
                      QStringLiteral("NOTA828"), parent) {
    setOutputs({QStringLiteral("CONTRATOS_SWAPS_"), QStringLiteral("CONTRATOS_SWAPS"),
                QStringLiteral("Guardar Contratos Swaps")},
               QStringLiteral("ERRORES EN CONTRATOS SWAPS AL "));
}

// Asked for before anything is deleted, so that a missing origin leaves the last run's rows.
bool TFrmContratosSwaps::beforeRun() {
    origen_.clear();
    if (DM_Comun().Busca_param_proceso(QStringLiteral("1835-IFRS"), QStringLiteral("ORIGEN"), origen_))
        return true;
    core::ui().error(windowTitle(),
                     QStringLiteral("No existe definicion de parametro: '1835-IFRS' ,'ORIGEN' "));
    Ed_Fecha->setFocus();
    return false;
}

void TFrmContratosSwaps::deleteOldRows(const NoteRun& run) {
    deleteContratosSwapsRows(run);
}

void TFrmContratosSwaps::compute(const NoteRun& run) {
    Valida_Contratos_Swaps(run, origen_.trimmed());
}

bool TFrmContratosSwaps::writeListedWorkbook(const QString& path, const NoteRun& run, bool& found,
                                             QString* error) {
    return writeContratosSwapsWorkbook(path, run, found, error);
}
