#include "circular1512/forms/TfrmDefTramos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include "circular1512/forms/BracketInputDialogs.h"
#include "circular1512/forms/DialogRunner.h"

using circular1512::runDialog;

TfrmDefTramos::TfrmDefTramos(QWidget* parent) : BracketMaintainer(sets_, parent) {
    setObjectName(QStringLiteral("frmDefTramos"));
    setWindowTitle(QStringLiteral("Definición de Tramos para Calce"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(618, 340);
    setColumns({QStringLiteral("Código"), QStringLiteral("Descripción")},
               {QStringLiteral("Código Tramo"), QStringLiteral("Tipo Unidad"), QStringLiteral("Cantidad")});
    reloadSets();
}

void TfrmDefTramos::reloadBrackets() {
    bracketModel->removeRows(0, bracketModel->rowCount());
    brackets_ = currentSet().isEmpty() ? QList<circular1512::TermBracket>{} : sets_.brackets(currentSet());
    for (const auto& b : brackets_) {
        bracketModel->appendRow({new QStandardItem(b.codigoTramo), new QStandardItem(b.unidadMedida),
                                 new QStandardItem(QString::number(b.nroDeVeces))});
    }
    if (!brackets_.isEmpty()) {
        GridDetalle->setCurrentIndex(bracketModel->index(0, 0));
    }
}

void TfrmDefTramos::insertBracket() {
    const QString set = currentSet();
    if (set.isEmpty()) {
        return;
    }
    const int orden = sets_.proposedOrder(set);
    TfrmInputDet_med dialog(sets_.timeUnits(), this);
    dialog.edItem->setText(QString::number(orden));
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    if (sets_.insertBracket(set, dialog.edCodTramo->text(), orden, dialog.edTipo_Unidad->currentText(),
                            dialog.edCantidad->value())) {
        reloadBrackets();
    }
}

void TfrmDefTramos::modifyBracket() {
    const int row = currentBracketRow();
    if (row < 0 || row >= brackets_.size()) {
        return;
    }
    const auto b = brackets_.at(row);
    TfrmInputDet_med dialog(sets_.timeUnits(), this);
    dialog.edItem->setText(QString::number(b.itemOrden));
    dialog.edCodTramo->setText(b.codigoTramo);
    dialog.edCodTramo->setEnabled(false);
    dialog.edTipo_Unidad->setCurrentIndex(dialog.edTipo_Unidad->findText(b.unidadMedida));
    if (dialog.edTipo_Unidad->currentIndex() < 0) {
        dialog.edTipo_Unidad->setEditText(b.unidadMedida);
    }
    dialog.edCantidad->setValue(b.nroDeVeces);
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    sets_.modifyBracket(b.codigoTramifica, b.itemOrden, dialog.edTipo_Unidad->currentText(),
                        dialog.edCantidad->value());
    reloadBrackets();
    GridDetalle->setCurrentIndex(bracketModel->index(row, 0));
}

void TfrmDefTramos::deleteBracket() {
    const int row = currentBracketRow();
    if (row < 0 || row >= brackets_.size() || !confirmDelete(windowTitle())) {
        return;
    }
    const auto b = brackets_.at(row);
    sets_.deleteBracket(b.codigoTramifica, b.codigoTramo, b.itemOrden);
    reloadBrackets();
}
