#include "ifrs_notes/Frm_Cartera_Inversiones.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"

using namespace ifrs_notes;

TFrmCartera_Inversiones::TFrmCartera_Inversiones(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmCartera_Inversiones"),
                QStringLiteral("Nota 13.5 Información Cartera de Inversiones"), QStringLiteral("CARTERAINV"),
                parent, NoteShape::Fixed) {
    setOutputs({QStringLiteral("CARTERA_INVERSION_"), QStringLiteral("CARTERA_INVERSION"),
                QStringLiteral("Guardar Cartera Inversion")},
               QString());
    auto* group = new QGroupBox(QStringLiteral("Código Clasificación CUI"), this);
    group->setObjectName(QStringLiteral("Group_CUI"));
    auto* layout = new QGridLayout(group);
    ed_CodigoClasif =
        classificationLookup(QStringLiteral("ed_CodigoClasif"), QStringLiteral("Clasificacion CUI"));
    layout->addWidget(ed_CodigoClasif, 0, 0);
    addWideInput(group);
    finish();
}

QList<TNoteForm::Parameter> TFrmCartera_Inversiones::parameters() {
    return {comboParameter(QStringLiteral("TIPOFONDO"), ed_CodigoClasif),
            dateParameter(QStringLiteral("FECHACIERR"))};
}

void TFrmCartera_Inversiones::deleteOldRows(const NoteRun& run) {
    deleteCarteraInversionRows(run);
}

void TFrmCartera_Inversiones::compute(const NoteRun& run) {
    T_CustodiaCartera = carteraInversionLines(run, ed_CodigoClasif->currentText().trimmed());
    storeCarteraInversion(run, T_CustodiaCartera);
}

bool TFrmCartera_Inversiones::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                                QString* error) {
    written = !T_CustodiaCartera.empty();
    return writeCarteraInversionWorkbook(path, run.closing, T_CustodiaCartera, error);
}

void TFrmCartera_Inversiones::openWorkbook(const QString& path) {
    // Opened however the file was named.
    reports::OpenGeneratedFile(path);
}

bool TFrmCartera_Inversiones::exportDetail(TDateTime closing, const QString& classification) {
    return exportRows(
        QString(),
        QStringLiteral("SELECT * FROM YQ_CARTERA_INVERSION a WHERE a.Fecha_Cierre = :Fecha_cierre"
                       " AND a.Empresa = :Empresa"),
        closing, classification, QStringLiteral("Información Cartera de Inversiones"));
}
