#include "ifrs_notes/Frm_Costo_Razonable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Ui.h"
#include "ifrs_notes/CostoRazonable.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"

using namespace ifrs_notes;

namespace {

const QString kCaption = QStringLiteral("Nota 8.1 Activo Financiero a Valor Razonable");

QString text(const QComboBox* field) {
    return field->currentText().trimmed();
}

}  // namespace

TFrmCosto_Razonable::TFrmCosto_Razonable(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmCosto_Razonable"), kCaption, QStringLiteral("RAZONABLE"), parent) {
    setOutputs({QStringLiteral("VALOR_RAZONABLE_"), QStringLiteral("VALOR RAZONABLE"),
                QStringLiteral("Guardar Valor Razonable")},
               QStringLiteral("ERRORES EN ACTIVOS FINANCIEROS A VALOR RAZONABLE AL "));
    edExcep_Clasif = classificationLookup(QStringLiteral("edExcep_Clasif"), QStringLiteral("Excepcion OCI"));
    addInput(QStringLiteral("Excepción\nEfectos OCI:"), edExcep_Clasif);
    Cbo_Motivo =
        generalCodeLookup(QStringLiteral("Cbo_Motivo"), QStringLiteral("Motivo"), QStringLiteral("MOTINV"));
    addInput(QStringLiteral("Excep. Motivo:"), Cbo_Motivo);

    addPriceLevels(Cbo_Nivel1, Cbo_Nivel2, Cbo_Nivel3);

    auto* filial = new QGroupBox(QStringLiteral("Empresa Filial"), this);
    filial->setObjectName(QStringLiteral("Group_Filial"));
    auto* filialLayout = new QGridLayout(filial);
    edCod_Clasif_Filial =
        classificationLookup(QStringLiteral("edCod_Clasif_Filial"), QStringLiteral("Empresa Filial"));
    filialLayout->addWidget(new QLabel(QStringLiteral("Clasificación :"), filial), 0, 0);
    filialLayout->addWidget(edCod_Clasif_Filial, 0, 1);
    addWideInput(filial);
    finish();
}

QList<TNoteForm::Parameter> TFrmCosto_Razonable::parameters() {
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("CLASIFICA"), edCod_Clasif),
            comboParameter(QStringLiteral("NIVEL1"), Cbo_Nivel1),
            comboParameter(QStringLiteral("NIVEL2"), Cbo_Nivel2),
            comboParameter(QStringLiteral("NIVEL3"), Cbo_Nivel3),
            comboParameter(QStringLiteral("EXCEPCION"), edExcep_Clasif)};
}

bool TFrmCosto_Razonable::checkInputs() {
    return checkPriceLevels(Cbo_Nivel1, Cbo_Nivel2, Cbo_Nivel3);
}

void TFrmCosto_Razonable::deleteOldRows(const NoteRun& run) {
    deleteCostoRazonableRows(run);
}

void TFrmCosto_Razonable::compute(const NoteRun& run) {
    CostoRazonableInputs inputs;
    inputs.nivel1 = text(Cbo_Nivel1);
    inputs.nivel2 = text(Cbo_Nivel2);
    inputs.nivel3 = text(Cbo_Nivel3);
    inputs.excepcion = text(edExcep_Clasif);
    inputs.motivo = text(Cbo_Motivo);
    inputs.filial = text(edCod_Clasif_Filial);
    Valida_Instrum_IFRS_Razonable(run, inputs);
}

NoteWorkbook TFrmCosto_Razonable::workbook(const NoteRun& run) {
    return costoRazonableWorkbook(run, lines);
}

bool TFrmCosto_Razonable::exportDetail(TDateTime closing, const QString& classification) {
    const QString from = QStringLiteral(
        " FROM YQ_COSTO_RAZONABLE a, YQ_SYS_EST_CLA b WHERE a.Fecha_Cierre = :Fecha_cierre AND a.Empresa = "
        ":Empresa"
        " AND a.Codigo_Clasif = :Codigo_Objeto AND b.Nodo = a.Nodo AND b.Codigo_Objeto = a.Codigo_Clasif");
    return exportRows(
        QStringLiteral("SELECT SUM(a.Valor_Nivel1)") + from,
        QStringLiteral(
            "SELECT a.Fecha_Cierre, a.Empresa, a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Instrumento,"
            " a.Instrumento_Equiv, a.Nemotecnico, a.Cartera, a.Emisor, a.Serie, a.Motivo,"
            " a.Tipo_Tasa_Precio_Mdo, a.Codigo_Clasif, a.Nodo, b.Descripcion_Nodo, a.Valor_Nivel1,"
            " a.Valor_Nivel2, a.Valor_Nivel3, a.Valor_Libro AS Costo_Amortizado, a.Efecto_RV, a.Efecto_RF") +
            from,
        closing, classification, QStringLiteral("Costo Razonable"));
}
