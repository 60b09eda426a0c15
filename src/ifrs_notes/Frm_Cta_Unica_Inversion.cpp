#include "ifrs_notes/Frm_Cta_Unica_Inversion.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ifrs_notes/CuentaUnica.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

using namespace ifrs_notes;

namespace {

const QString kCuiCaption = QStringLiteral("Nota 11 Inversión Seguros con Cuenta Única de Inversión (CUI)");
constexpr int kColClasificacion = 0, kColCompania = 1, kColAsegurado = 2, kColNodo = 3;

QString cuiText(const QComboBox* field) {
    return field->currentText().trimmed();
}

}  // namespace

TFrmCta_Unica_Inversion::TFrmCta_Unica_Inversion(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmCta_Unica_Inversion"), kCuiCaption, QStringLiteral("CUI"), parent) {
    setOutputs({QStringLiteral("INVERSION(CUI)_"), QStringLiteral("INVERSION(CUI)"),
                QStringLiteral("Guardar Inversiones (CUI)")},
               QStringLiteral("ERRORES EN INVERSIÓN SEGUROS CON CUENTA ÚNICA DE INVERSIÓN (CUI) AL "));
    addPriceLevels(Cbo_Nivel1, Cbo_Nivel2, Cbo_Nivel3);

    auto* fondos = new QGroupBox(QStringLiteral("Código Clasificación Tipo Fondo"), this);
    fondos->setObjectName(QStringLiteral("Group_TipoFondo"));
    auto* fondosLayout = new QVBoxLayout(fondos);
    ed_CodigoClasif =
        classificationLookup(QStringLiteral("ed_CodigoClasif"), QStringLiteral("Clasificacion"));
    fondosLayout->addWidget(ed_CodigoClasif);
    connect(ed_CodigoClasif, &QComboBox::activated, this, [this] { ed_CodigoClasifCloseUp(); });
    Grilla_Clasif = new QTableWidget(0, 4, fondos);
    Grilla_Clasif->setObjectName(QStringLiteral("Grilla_Clasif"));
    Grilla_Clasif->setHorizontalHeaderLabels({QStringLiteral("Clasificacion"), QStringLiteral("COMPANIA"),
                                              QStringLiteral("ASEGURADO"), QStringLiteral("Nodo")});
    Grilla_Clasif->setColumnHidden(kColNodo, true);
    Grilla_Clasif->horizontalHeader()->setSectionResizeMode(kColClasificacion, QHeaderView::Stretch);
    Grilla_Clasif->verticalHeader()->hide();
    Grilla_Clasif->setMinimumHeight(90);
    Grilla_Clasif->setEnabled(false);
    connect(Grilla_Clasif, &QTableWidget::cellChanged, this, &TFrmCta_Unica_Inversion::flagChanged);
    fondosLayout->addWidget(Grilla_Clasif);
    addWideInput(fondos);
    finish();
    BTN_Excel->setToolTip(
        QStringLiteral("Nota 11 Excel Inversión Seguros con Cuenta Única de Inversión (CUI)"));
    BTN_Detalle->setToolTip(QStringLiteral("Genera Detalle Nota 11 Inversión Seguros con CUI"));
}

QList<TNoteForm::Parameter> TFrmCta_Unica_Inversion::parameters() {
    // The grid follows the fund-type classification restored, when it is still empty.
    Parameter tipoFondo = comboParameter(QStringLiteral("TIPOFONDO"), ed_CodigoClasif);
    tipoFondo.setText = [this](const QString& value) {
        ed_CodigoClasif->setEditText(value);
        if (!value.trimmed().isEmpty())
            Llena_Grilla();
    };
    return {dateParameter(QStringLiteral("FECHACIERR")),
            comboParameter(QStringLiteral("CLASIFICA"), edCod_Clasif),
            comboParameter(QStringLiteral("NIVEL1"), Cbo_Nivel1),
            comboParameter(QStringLiteral("NIVEL2"), Cbo_Nivel2),
            comboParameter(QStringLiteral("NIVEL3"), Cbo_Nivel3),
            tipoFondo};
}

void TFrmCta_Unica_Inversion::appendGridRow(double nodo, const QString& clasificacion, bool asegurado) {
    const QSignalBlocker quiet(Grilla_Clasif);
    const int row = Grilla_Clasif->rowCount();
    Grilla_Clasif->insertRow(row);
    auto* titulo = new QTableWidgetItem(clasificacion.left(40));
    titulo->setFlags(titulo->flags() & ~Qt::ItemIsEditable);
    Grilla_Clasif->setItem(row, kColClasificacion, titulo);
    Grilla_Clasif->setItem(row, kColCompania,
                           new QTableWidgetItem(asegurado ? QStringLiteral("N") : QStringLiteral("S")));
    Grilla_Clasif->setItem(row, kColAsegurado,
                           new QTableWidgetItem(asegurado ? QStringLiteral("S") : QStringLiteral("N")));
    Grilla_Clasif->setItem(row, kColNodo, new QTableWidgetItem(QString::number(nodo, 'g', 15)));
}

// A node is the company's or the insured's, never both.
void TFrmCta_Unica_Inversion::flagChanged(int row, int column) {
    if (column != kColCompania && column != kColAsegurado)
        return;
    QTableWidgetItem* changed = Grilla_Clasif->item(row, column);
    if (!changed)
        return;
    const QString value = changed->text().trimmed().toUpper().left(1);
    const QSignalBlocker quiet(Grilla_Clasif);
    changed->setText(value);
    if (value == QLatin1String("S"))
        Grilla_Clasif->item(row, column == kColCompania ? kColAsegurado : kColCompania)
            ->setText(QStringLiteral("N"));
}

void TFrmCta_Unica_Inversion::ed_CodigoClasifCloseUp() {
    const QString codigo = cuiText(ed_CodigoClasif);
    if (codigo.isEmpty())
        return;
    try {
        Grilla_Clasif->setRowCount(0);
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT a.Nodo, a.Descripcion_Nodo FROM YQ_SYS_EST_CLA a WHERE a.Codigo_Objeto = :codigo"
            " AND a.YQ_Nodo <> 0 ORDER BY a.Descripcion_Nodo DESC"));
        q.bind(QStringLiteral(":codigo"), codigo);
        q.exec();
        while (q.next())
            appendGridRow(q.asDouble(0), q.asString(1), false);
        Grilla_Clasif->setEnabled(true);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmCta_Unica_Inversion::Graba_Grilla() {
    const QString codigo = cuiText(ed_CodigoClasif);
    for (int row = 0; row < Grilla_Clasif->rowCount(); ++row)
        DM_Comun().Graba_param_proceso(codigo, Grilla_Clasif->item(row, kColNodo)->text(),
                                       Grilla_Clasif->item(row, kColAsegurado)->text());
}

void TFrmCta_Unica_Inversion::Llena_Grilla() {
    if (Grilla_Clasif->rowCount() > 0)
        return;
    const QString codigo = cuiText(ed_CodigoClasif);
    struct Flag {
        double nodo;
        bool asegurado;
    };
    std::vector<Flag> flags;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT a.Parametro, a.Valor FROM YQ_SYS_PARAM_PROCESO a WHERE a.Proceso = :codigo"
                           " ORDER BY a.Parametro DESC"));
        q.bind(QStringLiteral(":codigo"), codigo);
        q.exec();
        while (q.next())
            flags.push_back(
                {q.asString(0).trimmed().toDouble(), q.asString(1).trimmed() == QLatin1String("S")});
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT a.Descripcion_Nodo FROM YQ_SYS_EST_CLA a WHERE a.Codigo_Objeto = :codigo AND "
                       "a.Nodo = :nodo"));
    for (const Flag& f : flags) {
        q.bind(QStringLiteral(":codigo"), codigo);
        q.bind(QStringLiteral(":nodo"), f.nodo);
        q.exec();
        appendGridRow(f.nodo, q.next() ? q.asString(0) : QString(), f.asegurado);
        q.finish();
    }
    Grilla_Clasif->setEnabled(Grilla_Clasif->rowCount() > 0);
}

bool TFrmCta_Unica_Inversion::checkInputs() {
    return checkPriceLevels(Cbo_Nivel1, Cbo_Nivel2, Cbo_Nivel3);
}

void TFrmCta_Unica_Inversion::deleteOldRows(const NoteRun& run) {
    deleteCuentaUnicaRows(run);
}

void TFrmCta_Unica_Inversion::compute(const NoteRun& run) {
    CuentaUnicaInputs inputs;
    inputs.nivel1 = cuiText(Cbo_Nivel1);
    inputs.nivel2 = cuiText(Cbo_Nivel2);
    inputs.nivel3 = cuiText(Cbo_Nivel3);
    inputs.tipoFondo = cuiText(ed_CodigoClasif);
    for (int row = 0; row < Grilla_Clasif->rowCount(); ++row) {
        if (Grilla_Clasif->item(row, kColAsegurado)->text() == QLatin1String("S"))
            inputs.asegurados.insert(Grilla_Clasif->item(row, kColNodo)->text().toDouble());
    }
    Valida_Instrum_IFRS_CUI(run, inputs);
}

NoteWorkbook TFrmCta_Unica_Inversion::workbook(const NoteRun& run) {
    return cuentaUnicaWorkbook(run, lines);
}

bool TFrmCta_Unica_Inversion::exportDetail(TDateTime closing, const QString& classification) {
    exportRows(
        QString(),
        QStringLiteral(
            "SELECT a.Fecha_Cierre, a.Empresa, a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Instrumento,"
            " a.Instrumento_Equiv, a.Nemotecnico, a.Cartera, a.Emisor, a.Serie, a.Motivo,"
            " a.Tipo_Tasa_Precio_Mdo, a.Codigo_Clasif, a.Nodo, b.Descripcion_Nodo, a.Valor_Nivel1_Emp,"
            " a.Valor_Nivel2_Emp, a.Valor_Nivel3_Emp, a.Costo_Amortizado_Emp, a.Deterioro_Emp,"
            " a.Valor_Nivel1_Per, a.Valor_Nivel2_Per, a.Valor_Nivel3_Per, a.Costo_Amortizado_Per,"
            " a.Deterioro_Per FROM YQ_INVERSIONES_CUI a, YQ_SYS_EST_CLA b WHERE a.Fecha_Cierre = "
            ":Fecha_cierre"
            " AND a.Empresa = :Empresa AND b.Codigo_Objeto = :Codigo_Objeto AND a.Nodo = b.Nodo"),
        closing, classification, QStringLiteral("Inversión Seguros con CUI"));
    return true;
}
