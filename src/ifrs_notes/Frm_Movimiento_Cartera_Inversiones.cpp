#include "ifrs_notes/Frm_Movimiento_Cartera_Inversiones.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ifrs_notes/MovimientoCartera.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/dialogs/RadioGroup.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

using namespace ifrs_notes;

namespace {

QGroupBox* group(QWidget* parent, const QString& objectName, const QString& caption,
                 const QList<std::pair<QString, QWidget*>>& rows) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(objectName);
    auto* layout = new QGridLayout(box);
    for (int i = 0; i < rows.size(); ++i) {
        layout->addWidget(new QLabel(rows[i].first, box), i, 0);
        layout->addWidget(rows[i].second, i, 1);
    }
    return box;
}

}  // namespace

TFrmMovCartera_Inversiones::TFrmMovCartera_Inversiones(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmMovCartera_Inversiones"),
                QStringLiteral("Nota 13.1 Movimiento de la Cartera de Inversiones"), QStringLiteral("NOTA13"),
                parent, NoteShape::Fixed) {
    Ed_Motivo_Sorteo = generalCodeLookup(QStringLiteral("Ed_Motivo_Sorteo"), QStringLiteral("Sorteo"),
                                         QStringLiteral("MOTIVCFIN"));
    Ed_Motivo_Prepago = generalCodeLookup(QStringLiteral("Ed_Motivo_Prepago"), QStringLiteral("Prepago"),
                                          QStringLiteral("MOTIVCFIN"));
    addWideInput(group(
        this, QStringLiteral("Group_Motivos"), QStringLiteral("Motivos"),
        {{QStringLiteral("Sorteo :"), Ed_Motivo_Sorteo}, {QStringLiteral(" Prepago :"), Ed_Motivo_Prepago}}));

    Ed_Clasif = classificationLookup(QStringLiteral("Ed_Clasif"), QStringLiteral("Clasificacion"));
    addWideInput(group(this, QStringLiteral("Group_Clasificacion"), QStringLiteral("Clasificacion"),
                       {{QStringLiteral("Resultado :"), Ed_Clasif}}));
    edCod_Clasif_Filial =
        classificationLookup(QStringLiteral("edCod_Clasif_Filial"), QStringLiteral("Empresa Filial"));
    addWideInput(group(this, QStringLiteral("Group_Filial"), QStringLiteral("Empresa Filial"),
                       {{QStringLiteral("Clasificación :"), edCod_Clasif_Filial}}));

    // Only the classifications that classify portfolios.
    edCod_Clasif_CUI = session::reg::lookupField(this, QStringLiteral("edCod_Clasif_CUI"),
                                                 QStringLiteral("Tipo de Clasificacion"),
                                                 QStringLiteral("Tipo de Clasificacion"));
    edCod_Clasif_CUI->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edCod_Clasif_CUI->lineEdit());
    edCod_Clasif_CUI->setProperty(
        "lookupSql",
        QStringLiteral("SELECT Codigo_Objeto FROM YQ_SYS_CLASIFICA WHERE Codigo_Objeto IN (SELECT "
                       "Codigo_Clasif FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA') ORDER BY "
                       "Codigo_Objeto"));
    addWideInput(group(this, QStringLiteral("Group_CUI"), QStringLiteral("Clasificacion Cartera CUI"),
                       {{QStringLiteral("Tipo Clasif. :"), edCod_Clasif_CUI}}));

    RG_Detalle = session::radioGroup(
        this, QStringLiteral("RG_Detalle"), QStringLiteral("Opciones Detalle"),
        {QStringLiteral("Valor Razonable"), QStringLiteral("Costo Amortizado"), QStringLiteral("CUI")},
        detailButtons);
    detailButtons[0]->setChecked(true);
    addWideInput(RG_Detalle);
    finish();
    Group_Resultados->setVisible(true);
    BTN_Excel->setToolTip(QStringLiteral("Nota 13.1 Movimiento de la Cartera de Inversiones"));
    BTN_Detalle->setToolTip(QStringLiteral("Detalle Nota 13.1 Movimiento de la Cartera de Inversiones"));
}

QList<TNoteForm::Parameter> TFrmMovCartera_Inversiones::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("MOTIVO1"), Ed_Motivo_Sorteo),
            comboParameter(QStringLiteral("MOTIVO2"), Ed_Motivo_Prepago),
            comboParameter(QStringLiteral("CLASIF"), Ed_Clasif),
            comboParameter(QStringLiteral("FILIAL"), edCod_Clasif_Filial),
            comboParameter(QStringLiteral("CUI"), edCod_Clasif_CUI)};
}

void TFrmMovCartera_Inversiones::deleteOldRows(const NoteRun&) {
    deleteMovimientoRows();
}

void TFrmMovCartera_Inversiones::compute(const NoteRun& run) {
    MovimientoOptions options;
    options.motivoSorteo = Ed_Motivo_Sorteo->currentText().trimmed();
    options.motivoPrepago = Ed_Motivo_Prepago->currentText().trimmed();
    options.clasifResultado = Ed_Clasif->currentText().trimmed();
    options.clasifFilial = edCod_Clasif_Filial->currentText().trimmed();
    options.clasifCui = edCod_Clasif_CUI->currentText().trimmed();
    options.caption = windowTitle();
    Genera_Movimiento_Cartera(run, options);
}

bool TFrmMovCartera_Inversiones::writeOutput(const NoteRun& run) {
    reports::ExportQuery rows = reports::OpenExportQuery(movimientoLinesSql(run.unit));
    for (const char* field : {"ITEM", "DESCRIPCION", "COLUMNA"})
        rows.display.setLabel(QString::fromLatin1(field), QStringLiteral(" "));
    rows.display.setLabel(QStringLiteral("VALOR_RAZONABLE"), QStringLiteral("Valor Razonable"));
    rows.display.setLabel(QStringLiteral("COSTO_AMORTIZADO"), QStringLiteral("Costo Amortizado"));
    rows.display.setLabel(QStringLiteral("CUI"), QStringLiteral("CUI"));
    RPreview().Genera_Excel_Qry_Sin_Ceros(rows, movimientoTitle(run.closing, run.unit));
    return true;
}

bool TFrmMovCartera_Inversiones::exportDetail(TDateTime closing, const QString&) {
    int option = 0;
    for (int i = 0; i < detailButtons.size(); ++i) {
        if (detailButtons[i]->isChecked())
            option = i;
    }
    core::MemTable rows = movimientoDetalle(closing, option, Ed_Clasif->currentText().trimmed(), &progress());
    progress().start(QStringLiteral(" "), 0);
    RPreview().Genera_Excel_Qry_Sin_Ceros(rows, movimientoDetalleTitle(closing, option));
    return true;
}
