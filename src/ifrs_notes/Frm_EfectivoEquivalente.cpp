#include "ifrs_notes/Frm_EfectivoEquivalente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ifrs_notes/EfectivoEquivalente.h"
#include "ifrs_notes/MonedaExtranjera.h"
#include "reports/export/RPreview.h"

using namespace ifrs_notes;

TFrmEfectivoEquivalente::TFrmEfectivoEquivalente(QWidget* parent)
    : TExportedNoteForm(QStringLiteral("FrmEfectivoEquivalente"),
                        QStringLiteral("Nota 7 Efectivo y Efevtivo Equivalente"),
                        QStringLiteral("EFECTEQUIV"), parent, NoteShape::Listed),
      Qry_Reporte(QStringLiteral("Qry_Reporte")) {
    Ed_Moneda1 = noteCurrencyLookup(this, QStringLiteral("Ed_Moneda1"));
    addInput(QStringLiteral("Moneda 1 :"), Ed_Moneda1);
    Ed_Moneda2 = noteCurrencyLookup(this, QStringLiteral("Ed_Moneda2"));
    addInput(QStringLiteral("Moneda 2 :"), Ed_Moneda2);
    Ed_Moneda3 = noteCurrencyLookup(this, QStringLiteral("Ed_Moneda3"));
    addInput(QStringLiteral("Moneda 3 :"), Ed_Moneda3);
    Ed_Motivo =
        generalCodeLookup(QStringLiteral("Ed_Motivo"), QStringLiteral("Motivo"), QStringLiteral("MOTINV"));
    addInput(QStringLiteral("Motivo  \nEfectivo Equivalente :"), Ed_Motivo);
    auto* group = new QGroupBox(QStringLiteral("clasificación de Renta Variables a incluir"), this);
    group->setObjectName(QStringLiteral("Panel_Clasificacion"));
    auto* layout = new QGridLayout(group);
    Ed_ObjetoClasificado =
        classificationLookup(QStringLiteral("Ed_ObjetoClasificado"), QStringLiteral("Clasificacion"));
    layout->addWidget(new QLabel(QStringLiteral("Tipo Clasificación :"), group), 0, 0);
    layout->addWidget(Ed_ObjetoClasificado, 0, 1);
    addWideInput(group);
    finish();
    Group_Resultados->setVisible(false);
    BTN_Detalle->setVisible(false);
}

QList<TNoteForm::Parameter> TFrmEfectivoEquivalente::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("MOTIVO"), Ed_Motivo),
            comboParameter(QStringLiteral("MONEDA1"), Ed_Moneda1),
            comboParameter(QStringLiteral("MONEDA2"), Ed_Moneda2),
            comboParameter(QStringLiteral("MONEDA3"), Ed_Moneda3),
            comboParameter(QStringLiteral("CLASIF"), Ed_ObjetoClasificado)};
}

void TFrmEfectivoEquivalente::compute(const NoteRun& run) {
    EfectivoInputs in;
    in.monedas = {Ed_Moneda1->currentText().trimmed(), Ed_Moneda2->currentText().trimmed(),
                  Ed_Moneda3->currentText().trimmed()};
    in.motivo = Ed_Motivo->currentText().trimmed();
    in.clasificacion = Ed_ObjetoClasificado->currentText().trimmed();
    Qry_Reporte = efectivoEquivalenteNote(run, in);
}

bool TFrmEfectivoEquivalente::writeOutput(const NoteRun& run) {
    // The export heads each column with its field's name: a copy named as the columns show.
    QStringList labels = {QStringLiteral("EFECTIVO Y EFECTIVO EQUIVALENTE"),
                          Ed_Moneda1->currentText().trimmed(),
                          Ed_Moneda2->currentText().trimmed(),
                          Ed_Moneda3->currentText().trimmed(),
                          QStringLiteral("OTRA"),
                          QStringLiteral("TOTAL")};
    core::MemTable exported(QStringLiteral("Qry_Reporte"));
    for (int i = 0; i < labels.size(); ++i) {
        // An empty or repeated code keeps the field's own name.
        if (labels[i].isEmpty() || labels.indexOf(labels[i]) != i)
            labels[i] = Qry_Reporte.fieldName(i);
        exported.addField(labels[i], Qry_Reporte.fieldType(i), Qry_Reporte.fieldSize(i));
    }
    for (int r : Qry_Reporte.rows()) {
        exported.append();
        for (int i = 0; i < labels.size(); ++i)
            exported.setValue(labels[i], Qry_Reporte.at(r, i).value());
        exported.post();
    }
    RPreview().Genera_Excel_Qry_Sin_Ceros(exported,
                                          QStringLiteral("EFECTIVO Y EFECTIVO EQUIVALENTE AL ") +
                                              core::ToQDate(run.closing).toString(QStringLiteral("ddMMyy")));
    return true;
}
