#include "tsa/params/DetailDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/register/RegisterChecks.h"
#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

TFrmDetalleMatriz::TFrmDetalleMatriz(const QString& name, const QString& caption, core::MemTable& rows,
                                     const std::vector<MatrixColumn>& columns, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    Grilla = new QTableView(this);
    Grilla->setObjectName(QStringLiteral("Grilla"));
    model = new MatrixRowsModel(rows, columns, this);
    model->setEditable(true);
    Grilla->setModel(model);
    Grilla->setItemDelegate(new MatrixCellDelegate(Grilla));
    Grilla->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Grilla->installEventFilter(this);
    Grilla->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(QStringLiteral("Elimina "), Grilla);
    remove->setObjectName(QStringLiteral("Elimina1"));
    connect(remove, &QAction::triggered, this, [this] { Elimina1Click(); });
    Grilla->addAction(remove);
    layout->addWidget(Grilla, 1);
    layout->addWidget(session::acceptCancelButtons(this));
}

void TFrmDetalleMatriz::Elimina1Click() {
    const QModelIndex current = Grilla->currentIndex();
    if (!current.isValid())
        return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¿Está seguro de borrar item?"), false))
        return;
    model->removeRow(current.row());
}

bool TFrmDetalleMatriz::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grilla && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool atLast = Grilla->currentIndex().row() == model->rowCount() - 1;
        if (key->key() == Qt::Key_Insert || (key->key() == Qt::Key_Down && atLast)) {
            Grilla->setCurrentIndex(model->index(model->appendRow(), 0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool editDetail(const DetailEdit& edit, core::MemTable& rows, QWidget* parent) {
    try {
        readDetail(edit.table, edit.key, rows);
        if (rows.recordCount() == 0 && edit.whenEmpty)
            edit.whenEmpty(rows);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    TFrmDetalleMatriz dialog(edit.dialogName, edit.caption, rows, edit.table.columns, parent);
    if (session::execModal(dialog) != QDialog::Accepted)
        return false;
    return session::reg::saveAtomically(
        [&](core::Database& db) { replaceDetail(db, edit.table, edit.key, edit.extra, rows); });
}

}  // namespace tsa::params
