#include "ifrs_notes/Frm_Compromiso_Instrum.h"

#include <QPushButton>

#include "core/Ui.h"
#include "ifrs_notes/CompromisoInstrum.h"

using namespace ifrs_notes;

TFrmOp_Compromiso_Instrum_Financiero::TFrmOp_Compromiso_Instrum_Financiero(QWidget* parent)
    : TListedNoteForm(QStringLiteral("FrmOp_Compromiso_Instrum_Financiero"),
                      QStringLiteral("Nota 9.2 Op. de Comp. Efectuados Sobre Instrumentos Financieros"),
                      QStringLiteral("COMPROMISO"), parent, true) {
    setOutputs(
        {QStringLiteral("OPERACIONES_COMPROMISOS_"), QStringLiteral("OPERACIONES_COMPROMISOS"),
         QStringLiteral("Guardar Operaciones Compromisos")},
        QStringLiteral("ERRORES EN OPERACIONES DE COMPROMISOS EFECTUADOS SOBRE INSTRUMENTOS FINANCIERO AL "));
    BTN_Detalle->setToolTip(
        QStringLiteral("Detalle Nota 9.2 Op. de Comp. Efectuados Sobre Instrumentos Financieros"));
    disableErrorsOnDateChange();
}

void TFrmOp_Compromiso_Instrum_Financiero::deleteOldRows(const NoteRun& run) {
    status(QStringLiteral("Limpiando Tabla... "));
    deleteCompromisoRows(run);
}

void TFrmOp_Compromiso_Instrum_Financiero::compute(const NoteRun& run) {
    Valida_Instrum_IFRS_Compromiso(run);
}

bool TFrmOp_Compromiso_Instrum_Financiero::writeListedWorkbook(const QString& path, const NoteRun& run,
                                                               bool& found, QString* error) {
    status(QStringLiteral("Generando Archivo"));
    return Crea_Informe(path, run, found, error);
}

void TFrmOp_Compromiso_Instrum_Financiero::sayWritten(bool found) {
    const QString said = found ? QStringLiteral("Archivo Excel Generado")
                               : QStringLiteral("No Existen Datos para Generar Archivo");
    status(found ? QStringLiteral("Archivo Generado") : said);
    core::ui().information(windowTitle(), said);
}

bool TFrmOp_Compromiso_Instrum_Financiero::exportDetail(TDateTime closing, const QString&) {
    return exportRows(
        QString(),
        QStringLiteral("SELECT * FROM YQ_COMPROMISO_INSTRUM a WHERE a.Fecha_Cierre = :Fecha_cierre"
                       " AND a.Empresa = :Empresa"),
        closing, QString(), QStringLiteral("Operaciones de Compromisos"));
}
