#include "circular1512/forms/TFrmDefTramosFechas.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "circular1512/forms/BracketInputDialogs.h"
#include "circular1512/forms/DialogRunner.h"
#include "core/Strings.h"
#include "core/Ui.h"

using circular1512::runDialog;

TFrmDefTramosFechas::TFrmDefTramosFechas(QWidget* parent) : BracketMaintainer(sets_, parent) {
    setObjectName(QStringLiteral("FrmDefTramosFechas"));
    setWindowTitle(QStringLiteral("Definición de Tramos para Calce Por Fechas"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(584, 340);
    setColumns({QStringLiteral("Código"), QStringLiteral("Descripción")},
               {QStringLiteral("Tramo"), QStringLiteral("Orden"), QStringLiteral("Fecha Inicial")});
    reloadSets();
}

void TFrmDefTramosFechas::reloadBrackets() {
    bracketModel->removeRows(0, bracketModel->rowCount());
    brackets_ = currentSet().isEmpty() ? QList<circular1512::DateBracket>{} : sets_.brackets(currentSet());
    for (const auto& b : brackets_) {
        bracketModel->appendRow({new QStandardItem(b.codigoTramo), new QStandardItem(QString::number(b.orden)),
                                 new QStandardItem(b.fechaDesde == 0 ? QString() : core::DateToStr(b.fechaDesde))});
    }
    if (!brackets_.isEmpty()) {
        GridDetalle->setCurrentIndex(bracketModel->index(0, 0));
    }
}

void TFrmDefTramosFechas::insertBracket() {
    const QString set = currentSet();
    if (set.isEmpty()) {
        return;
    }
    const int orden = sets_.proposedOrder(set);
    TFrmInputDetalleFechas dialog(this);
    dialog.EdItem->setText(QString::number(orden));
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    // The order typed is not stored: the proposed one is.
    if (sets_.insertBracket(set, dialog.edCodTramo->text(), orden, dialog.fechaDesde())) {
        reloadBrackets();
    }
}

void TFrmDefTramosFechas::modifyBracket() {
    const int row = currentBracketRow();
    if (row < 0 || row >= brackets_.size() || core::Trim(brackets_.at(row).codigoTramo).isEmpty()) {
        return;
    }
    const auto b = brackets_.at(row);
    TFrmInputDetalleFechas dialog(this);
    dialog.EdItem->setText(QString::number(b.orden));
    dialog.edCodTramo->setText(b.codigoTramo);
    dialog.edCodTramo->setEnabled(false);
    dialog.Ed_FechaDesde->setText(b.fechaDesde == 0 ? QString() : core::DateToStr(b.fechaDesde));
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const QString problem = circular1512::DateBracketSets::checkBracket(dialog.fechaDesde(), dialog.orden());
    if (!problem.isEmpty()) {
        core::ui().error(windowTitle(), problem);
        return;
    }
    sets_.modifyBracket(b.codigo, b.codigoTramo, b.orden, dialog.fechaDesde());
    reloadBrackets();
    GridDetalle->setCurrentIndex(bracketModel->index(row, 0));
}

void TFrmDefTramosFechas::deleteBracket() {
    const int row = currentBracketRow();
    if (row < 0 || row >= brackets_.size() || core::Trim(brackets_.at(row).codigoTramo).isEmpty() ||
        !confirmDelete(windowTitle())) {
        return;
    }
    const auto b = brackets_.at(row);
    sets_.deleteBracket(b.codigo, b.codigoTramo, b.orden);
    reloadBrackets();
}
