#include "circular1512/forms/BracketInputDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Strings.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace circular1512 {

namespace {

// The form layout and the two buttons every input dialog ends with; OK closes only when the
// dialog's typed fields hold what their kind allows.
QFormLayout* buildFrame(QDialog* dialog, const QString& caption) {
    dialog->setWindowTitle(caption);
    auto* outer = new QVBoxLayout(dialog);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // A date or number that is none is refused here, with the dialog left open on what was typed:
    // the maintainer would read it as no value and store that.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog] {
        if (session::fields::checkFields(dialog, dialog->windowTitle()))
            dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    outer->addWidget(buttons);
    return form;
}

QLineEdit* namedEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}  // namespace

}  // namespace circular1512

using session::reg::keepUpperCase;

TfrmInputCod_des::TfrmInputCod_des(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputCod_des"));
    QFormLayout* form = circular1512::buildFrame(this, QStringLiteral("Codigo y descripción"));
    EDCODIGO = circular1512::namedEdit(this, "EDCODIGO");
    EDCODIGO->setMaxLength(10);
    EDDESCRIPCION = circular1512::namedEdit(this, "EDDESCRIPCION");
    EDDESCRIPCION->setMaxLength(60);
    keepUpperCase(EDCODIGO);
    keepUpperCase(EDDESCRIPCION);
    form->addRow(QStringLiteral("Código"), EDCODIGO);
    form->addRow(QStringLiteral("Descripción"), EDDESCRIPCION);
}

TfrmInputDet_med::TfrmInputDet_med(const QList<QPair<QString, QString>>& units, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputDet_med"));
    QFormLayout* form = circular1512::buildFrame(this, QStringLiteral("Definición de Tramos"));
    edItem = circular1512::namedEdit(this, "edItem");
    edItem->setReadOnly(true);
    edCodTramo = circular1512::namedEdit(this, "edCodTramo");
    edCodTramo->setMaxLength(10);
    keepUpperCase(edCodTramo);

    // The drop-down shows the unit and its description in columns; its text is the unit code.
    edTipo_Unidad = new QComboBox(this);
    edTipo_Unidad->setObjectName(QStringLiteral("edTipo_Unidad"));
    auto* model = new QStandardItemModel(0, 2, edTipo_Unidad);
    model->setHorizontalHeaderLabels({QStringLiteral("Unidad"), QStringLiteral("Descripción")});
    for (const auto& [code, description] : units) {
        model->appendRow({new QStandardItem(core::Cut(code, 10)), new QStandardItem(description)});
    }
    auto* view = new QTableView(edTipo_Unidad);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    edTipo_Unidad->setModel(model);
    edTipo_Unidad->setView(view);
    edTipo_Unidad->setModelColumn(0);
    edTipo_Unidad->setCurrentIndex(-1);

    edCantidad = new QSpinBox(this);
    edCantidad->setObjectName(QStringLiteral("edCantidad"));
    edCantidad->setRange(1, 1000);
    edCantidad->setValue(1);

    form->addRow(QStringLiteral("Orden del Tramo"), edItem);
    form->addRow(QStringLiteral("Código Tramo"), edCodTramo);
    form->addRow(QStringLiteral("Tipo Unidad"), edTipo_Unidad);
    form->addRow(QStringLiteral("Cantidad"), edCantidad);
}

TFrmInputDetalleFechas::TFrmInputDetalleFechas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmInputDetalleFechas"));
    QFormLayout* form = circular1512::buildFrame(this, QStringLiteral("Definición de Tramos"));
    edCodTramo = circular1512::namedEdit(this, "edCodTramo");
    edCodTramo->setMaxLength(10);
    keepUpperCase(edCodTramo);
    Ed_FechaDesde = circular1512::namedEdit(this, "Ed_FechaDesde");
    session::fields::makeDate(Ed_FechaDesde, QStringLiteral("Fecha Desde"));
    EdItem = circular1512::namedEdit(this, "EdItem");
    EdItem->setValidator(new QIntValidator(0, 9999, EdItem));
    form->addRow(QStringLiteral("Código Tramo"), edCodTramo);
    form->addRow(QStringLiteral("Fecha Desde"), Ed_FechaDesde);
    form->addRow(QStringLiteral("Orden"), EdItem);
}

TDateTime TFrmInputDetalleFechas::fechaDesde() const {
    TDateTime date = 0;
    return core::TryStrToDate(core::Trim(Ed_FechaDesde->text()), date) ? date : 0;
}

int TFrmInputDetalleFechas::orden() const {
    return core::Trim(EdItem->text()).toInt();
}
