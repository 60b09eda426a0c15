#include "ifrs_notes/Frm_ActivosPasivosMonedaExtranjera.h"

#include <QComboBox>
#include <QPushButton>

#include "core/DateTime.h"
#include "ifrs_notes/MonedaExtranjera.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"

using namespace ifrs_notes;

TFrmActivosPasivosMonedaExtranjera::TFrmActivosPasivosMonedaExtranjera(QWidget* parent)
    : TExportedNoteForm(QStringLiteral("FrmActivosPasivosMonedaExtranjera"),
                        QStringLiteral("Nota 44.1 Posicion de Activos y Pasivos en Moneda Extranjera"),
                        QStringLiteral("ACTPASMOEX"), parent, NoteShape::Classified),
      Qry_Reporte(QStringLiteral("Qry_Reporte")) {
    Ed_Moneda1 = noteCurrencyLookup(this, QStringLiteral("Ed_Moneda1"));
    addInput(QStringLiteral("Moneda 1 :"), Ed_Moneda1);
    Ed_Moneda2 = noteCurrencyLookup(this, QStringLiteral("Ed_Moneda2"));
    addInput(QStringLiteral("Moneda 2 :"), Ed_Moneda2);
    finish();
    BTN_Detalle->setVisible(false);
}

QList<TNoteForm::Parameter> TFrmActivosPasivosMonedaExtranjera::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("CLASIFICA"), edCod_Clasif),
            comboParameter(QStringLiteral("MONEDA1"), Ed_Moneda1),
            comboParameter(QStringLiteral("MONEDA2"), Ed_Moneda2)};
}

void TFrmActivosPasivosMonedaExtranjera::compute(const NoteRun& run) {
    Qry_Reporte =
        monedaExtranjeraNote(run, Ed_Moneda1->currentText().trimmed(), Ed_Moneda2->currentText().trimmed());
}

bool TFrmActivosPasivosMonedaExtranjera::writeOutput(const NoteRun& run) {
    reports::FieldDisplay display;
    display.setLabel(QStringLiteral("Activo"), QStringLiteral("ACTIVOS:"));
    display.setLabel(QStringLiteral("Valor_Moneda_1"),
                     Ed_Moneda1->currentText().trimmed() + QStringLiteral(" expresado en M$"));
    display.setLabel(QStringLiteral("Valor_Moneda_2"),
                     Ed_Moneda2->currentText().trimmed() + QStringLiteral(" expresado en M$"));
    display.setLabel(QStringLiteral("Valor_Otras_Monedas"), QStringLiteral("Otras Monedas"));
    display.setLabel(QStringLiteral("Consolidado"), QStringLiteral("Consolidado (M$)"));
    const QDate d = core::ToQDate(run.closing);
    RPreview().Genera_Excel_Table(Qry_Reporte,
                                  QStringLiteral("POSICION DE ACTICVOS Y PASIVOS EN MONEDA EXTRANJERA AL ") +
                                      d.toString(QStringLiteral("ddMMyy")),
                                  display);
    return true;
}
