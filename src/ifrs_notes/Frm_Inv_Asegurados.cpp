#include "ifrs_notes/Frm_Inv_Asegurados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"
#include "ifrs_notes/InvAsegurados.h"
#include "reports/export/RPreview.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

using namespace ifrs_notes;

namespace {

const QString kInvAseguradosCaption =
    QStringLiteral("NOTA 13.6 INVERSIONES EN CUENTAS DE FONDOS POR PARTE DE LOS ASEGURADOS");

}  // namespace

TFrmInv_Asegurados::TFrmInv_Asegurados(QWidget* parent)
    : TExportedNoteForm(QStringLiteral("FrmInv_Asegurados"), kInvAseguradosCaption, QStringLiteral("NOTA13"),
                        parent, NoteShape::Fixed),
      Qry_Reporte(QStringLiteral("Qry_Reporte")) {
    edClasificacion = session::reg::lookupField(this, QStringLiteral("edCod_Clasif"));
    edClasificacion->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edClasificacion->lineEdit());
    edClasificacion->setProperty(
        "lookupSql", QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA ORDER BY Codigo_Objeto"));
    addInput(QStringLiteral("Clasificación :"), edClasificacion);
    finish();
    BTN_Excel->setText(QStringLiteral("&Genera Excel"));
    BTN_Detalle->setVisible(false);
}

QList<TNoteForm::Parameter> TFrmInv_Asegurados::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("CLASIFICA"), edClasificacion)};
}

bool TFrmInv_Asegurados::beforeRun() {
    if (asseguradosFundsExist(edClasificacion->currentText().trimmed()))
        return true;
    core::ui().error(kInvAseguradosCaption, QStringLiteral("No existen instrumentos para Clasificacion"));
    return false;
}

void TFrmInv_Asegurados::compute(const NoteRun& run) {
    Qry_Reporte = invAseguradosNote(run, edClasificacion->currentText().trimmed());
}

bool TFrmInv_Asegurados::writeOutput(const NoteRun& run) {
    if (Qry_Reporte.isEmpty()) {
        core::ui().error(kInvAseguradosCaption, QStringLiteral("No existen datos para Generar la Nota"));
        return true;
    }
    RPreview().Genera_Excel_Qry_Sin_Ceros(
        Qry_Reporte, QStringLiteral("INVERSIONES EN CUENTAS DE FONDOS POR PARTE DE LOS ASEGURADOS AL ") +
                         core::ToQDate(run.closing).toString(QStringLiteral("ddMMyy")));
    return true;
}
