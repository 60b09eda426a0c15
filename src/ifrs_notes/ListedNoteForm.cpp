#include "ifrs_notes/ListedNoteForm.h"

#include <QPushButton>
#include <QStatusBar>

#include "core/Ui.h"
#include "ifrs_notes/NoteListing.h"

namespace ifrs_notes {

TListedNoteForm::TListedNoteForm(const QString& objectName, const QString& caption, const QString& processKey,
                                 QWidget* parent, bool withDetail)
    : TNoteForm(objectName, caption, processKey, parent, NoteShape::Listed) {
    finish();
    BTN_Detalle->setVisible(withDetail);
}

bool TListedNoteForm::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                        QString* error) {
    const bool ok = writeListedWorkbook(path, run, written, error);
    found_ = found_ || written;
    return ok;
}

bool TListedNoteForm::writeOutput(const NoteRun& run) {
    // Without rows of the date there is nothing to write: no file, and the one message.
    if (!hasListedRows(rowsTable(), rowsDateColumn(), run)) {
        sayWritten(false);
        return true;
    }
    found_ = false;
    if (!TNoteForm::writeOutput(run))
        return false;
    sayWritten(found_);
    return true;
}

void TListedNoteForm::sayWritten(bool found) {
    QString said = QStringLiteral("No Existen Datos para Generar Archivo");
    QString shown = said;
    if (found && bexiste_error) {
        shown = QStringLiteral("Archivo Generado con Errores");
        said = QStringLiteral("Archivo Excel Generado con Errores");
    } else if (found) {
        shown = QStringLiteral("Archivo Generado Exitosamente");
        said = QStringLiteral("Archivo Excel Generado Exitosamente");
    }
    status(shown);
    core::ui().information(windowTitle(), said);
}

}  // namespace ifrs_notes
