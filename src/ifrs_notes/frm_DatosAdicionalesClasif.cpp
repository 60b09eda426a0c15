#include "ifrs_notes/frm_DatosAdicionalesClasif.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "ifrs_notes/FormButtons.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

using namespace ifrs_notes;

namespace {

const QString kFlowDialogTitle = QStringLiteral("Definición de Datos Adicionales");

}  // namespace

TfrmDatosAdicionalesClasifDlg::TfrmDatosAdicionalesClasifDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDatosAdicionalesClasifDlg"));
    setWindowTitle(QStringLiteral("Definición de Tramos"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    edInstrumento = session::reg::lookupFieldRefusing(this, QStringLiteral("edInstrumento"),
                                                      QStringLiteral("¡Código Incorrecto!"),
                                                      QStringLiteral("Instrumentos"));
    edInstrumento->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(edInstrumento->lineEdit());
    form->addRow(QStringLiteral("Instrumento : "), edInstrumento);
    EdValor = session::fields::numberField(this, QStringLiteral("EdValor"), QStringLiteral("Valor"));
    form->addRow(QStringLiteral("Valor : "), EdValor);
    auto* buttons = new QHBoxLayout;
    BTN_Confirmar = new QPushButton(QStringLiteral("&Grabar"), this);
    BTN_Confirmar->setObjectName(QStringLiteral("BTN_Confirmar"));
    BTN_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BTN_Cancelar->setObjectName(QStringLiteral("BTN_Cancelar"));
    buttons->addStretch();
    buttons->addWidget(BTN_Confirmar);
    buttons->addWidget(BTN_Cancelar);
    layout->addLayout(buttons);
    connect(BTN_Confirmar, &QPushButton::clicked, this, [this] { BTN_ConfirmarClick(); });
    connect(BTN_Cancelar, &QPushButton::clicked, this, [this] { BTN_CancelarClick(); });
    try {
        session::reg::fillLookup(
            edInstrumento,
            QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TfrmDatosAdicionalesClasifDlg::setEntry(const FlowEntry& entry) {
    edInstrumento->setEditText(entry.instrumento);
    EdValor->setText(QLocale().toString(entry.valor, 'f', 2));
}

FlowEntry TfrmDatosAdicionalesClasifDlg::entry() const {
    return {edInstrumento->currentText().trimmed(), session::fields::numberOf(EdValor).value_or(0)};
}

bool TfrmDatosAdicionalesClasifDlg::validar_DatosAdicionalesdlg() {
    if (edInstrumento->currentText().trimmed().isEmpty()) {
        core::ui().information(kFlowDialogTitle, QStringLiteral("¡Instrumento no puede ser nulo!"));
        return false;
    }
    const std::optional<double> valor = session::fields::numberOf(EdValor);
    if (!valor || *valor <= 0) {
        core::ui().information(kFlowDialogTitle, QStringLiteral("¡Valor no puede ser menor o igual a Cero!"));
        return false;
    }
    return true;
}

void TfrmDatosAdicionalesClasifDlg::BTN_ConfirmarClick() {
    SCerrarForm = true;
    if (validar_DatosAdicionalesdlg()) {
        done(QDialog::Accepted);
        return;
    }
    SCerrarForm = false;
}

void TfrmDatosAdicionalesClasifDlg::BTN_CancelarClick() {
    SCerrarForm = true;
    done(QDialog::Rejected);
}

void TfrmDatosAdicionalesClasifDlg::closeEvent(QCloseEvent* event) {
    if (!SCerrarForm) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmDatosAdicionalesClasifDlg::reject() {
    // Escape is the close box's equal.
    if (SCerrarForm)
        QDialog::reject();
}

TfrmDatosAdicionalesClasif::TfrmDatosAdicionalesClasif(std::function<FlowKey()> key,
                                                       TfrmDatosAdicionalesClasifDlg* dialog, QWidget* parent)
    : QDialog(parent),
      QRY_DatosAdicClasif(QStringLiteral("QRY_DatosAdicClasif")),
      key_(std::move(key)),
      dialog_(dialog) {
    setObjectName(QStringLiteral("frmDatosAdicionalesClasif"));
    setWindowTitle(QStringLiteral("Definicion de Flujos por Tramos"));
    QRY_DatosAdicClasif.addField(QStringLiteral("instrumento"), core::FieldType::String, 10);
    QRY_DatosAdicClasif.addField(QStringLiteral("valor"), core::FieldType::Float);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    BTN_Insertar = ifrs_notes::rowButton(this, buttons, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = ifrs_notes::rowButton(this, buttons, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = ifrs_notes::rowButton(this, buttons, "BTN_Modificar", QStringLiteral("Modificar"));
    buttons->addStretch();
    BTN_Salir = ifrs_notes::rowButton(this, buttons, "BTN_Salir", QStringLiteral("Salir"));
    layout->addLayout(buttons);
    DBGrid_Adicionales = new QTableView(this);
    DBGrid_Adicionales->setObjectName(QStringLiteral("DBGrid_Adicionales"));
    DBGrid_Adicionales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Adicionales->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Adicionales->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new reports::MemTableModel(QRY_DatosAdicClasif, this);
    model_->setColumn(QStringLiteral("instrumento"), QStringLiteral("Instrumento"));
    model_->setColumn(QStringLiteral("valor"), QStringLiteral("Valor"), 2);
    DBGrid_Adicionales->setModel(model_);
    layout->addWidget(DBGrid_Adicionales, 1);
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] { BTN_InsertarClick(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] { BTN_ModificarClick(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(DBGrid_Adicionales, &QTableView::doubleClicked, this, [this] { BTN_ModificarClick(); });
    connect(BTN_Salir, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void TfrmDatosAdicionalesClasif::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Traer_Datos();
}

void TfrmDatosAdicionalesClasif::Traer_Datos() {
    QRY_DatosAdicClasif.clear();
    try {
        for (const FlowEntry& e : readFlows(key_())) {
            QRY_DatosAdicClasif.append();
            QRY_DatosAdicClasif.setValue(QStringLiteral("instrumento"), e.instrumento);
            QRY_DatosAdicClasif.setValue(QStringLiteral("valor"), e.valor);
            QRY_DatosAdicClasif.post();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    model_->refresh();
    if (!QRY_DatosAdicClasif.isEmpty())
        DBGrid_Adicionales->selectRow(0);
}

FlowEntry TfrmDatosAdicionalesClasif::current() const {
    const QModelIndex index = DBGrid_Adicionales->currentIndex();
    const int row = index.isValid() ? index.row() : (QRY_DatosAdicClasif.isEmpty() ? -1 : 0);
    if (row < 0 || row >= QRY_DatosAdicClasif.rowCount())
        return {};
    return {QRY_DatosAdicClasif.at(row, QStringLiteral("instrumento")).asString(),
            QRY_DatosAdicClasif.at(row, QStringLiteral("valor")).asFloat()};
}

void TfrmDatosAdicionalesClasif::BTN_InsertarClick() {
    // Each of these writes; while a run holds the session it would join the run's transaction.
    if (!session::reg::mayWrite(this))
        return;
    dialog_->setEntry({});
    dialog_->edInstrumento->setEditText(QString());
    if (session::execModal(*dialog_) == QDialog::Accepted) {
        try {
            replaceFlow(key_(), dialog_->entry());
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Traer_Datos();
}

void TfrmDatosAdicionalesClasif::BTN_ModificarClick() {
    const FlowEntry row = current();
    if (row.instrumento.isEmpty() || !session::reg::mayWrite(this))
        return;
    dialog_->setEntry(row);
    if (session::execModal(*dialog_) == QDialog::Accepted) {
        try {
            modifyFlow(key_(), row.instrumento, dialog_->entry());
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Traer_Datos();
}

void TfrmDatosAdicionalesClasif::BTN_EliminarClick() {
    const FlowEntry row = current();
    if (row.instrumento.isEmpty() || !session::reg::mayWrite(this))
        return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false))
        return;
    try {
        deleteFlow(key_(), row.instrumento);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    Traer_Datos();
}
