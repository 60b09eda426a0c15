#include "ifrs_notes/Frm_Contratos_Forward.h"

#include "ifrs_notes/ContratosForward.h"

using namespace ifrs_notes;

TFrmContratosdeForward::TFrmContratosdeForward(QWidget* parent)
    : TListedNoteForm(QStringLiteral("FrmContratosdeForward"),
                      QStringLiteral("Nota 8.2.6 Contratos de Forward"), QStringLiteral("NOTA826"), parent) {}

void TFrmContratosdeForward::deleteOldRows(const NoteRun& run) {
    deleteContratosForwardRows(run);
}

void TFrmContratosdeForward::compute(const NoteRun& run) {
    Valida_Contratos_Forward(run);
}

NoteWorkbookFile TFrmContratosdeForward::workbookFile() const {
    NoteWorkbookFile file;
    file.prefix = QStringLiteral("CONTRATOS_FORWARDS_");
    file.dialogName = QStringLiteral("CONTRATOS_FORWARDS");
    file.dialogTitle = QStringLiteral("Guardar Contratos Forwards");
    return file;
}

bool TFrmContratosdeForward::writeListedWorkbook(const QString& path, const NoteRun& run, bool& found,
                                                 QString* error) {
    return writeContratosForwardWorkbook(path, run, found, error);
}

QString TFrmContratosdeForward::errorTitle() const {
    return QStringLiteral("ERRORES EN CONTRATOS DE FORWARD AL ");
}
