#include "ifrs_notes/Frm_Contratos_Forward.h"

#include "ifrs_notes/ContratosForward.h"

using namespace ifrs_notes;

TFrmContratosdeForward::TFrmContratosdeForward(QWidget* parent)
    : TListedNoteForm(QStringLiteral("FrmContratosdeForward"),
                      QStringLiteral("Nota 8.2.6 Contratos de Forward"), QStringLiteral("NOTA826"), parent) {
    setOutputs({QStringLiteral("CONTRATOS_FORWARDS_"), QStringLiteral("CONTRATOS_FORWARDS"),
                QStringLiteral("Guardar Contratos Forwards")},
               QStringLiteral("ERRORES EN CONTRATOS DE FORWARD AL "));
}

void TFrmContratosdeForward::deleteOldRows(const NoteRun& run) {
    deleteContratosForwardRows(run);
}

void TFrmContratosdeForward::compute(const NoteRun& run) {
    Valida_Contratos_Forward(run);
}

bool TFrmContratosdeForward::writeListedWorkbook(const QString& path, const NoteRun& run, bool& found,
                                                 QString* error) {
    return writeContratosForwardWorkbook(path, run, found, error);
}
