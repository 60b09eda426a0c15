#include "circular1835/b5/B5SetWindow.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5EntryFields.h"
#include "circular1835/b5/B5SetStore.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace circular1835::b5 {

B5SetWindow::B5SetWindow(const char* objectName, const QString& caption, const QString& listName,
                         const B5Table& table, QString changeGuard, QString deleteGuard, QWidget* parent)
    : WorkTableSetWindow(objectName, caption, listName, parent),
      table_(table),
      changeGuard_(std::move(changeGuard)),
      deleteGuard_(std::move(deleteGuard)) {
    defineB5Fields(table_, lista_);
}

void B5SetWindow::buildB5Layout(const QList<QPushButton*>& ownButtons) {
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"),
                                  QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"),
                                  QStringLiteral("Elimina Registros de la tabla"));
    buildLayout(table_.grid, QList<QPushButton*>{BTN_Insertar, BTN_Eliminar} + ownButtons);
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    otalRegistros1 = gridPopup(wwDBGrid1, "otalRegistros1", QStringLiteral("Total Registros"));
    setEditing(false);
    // The set's header is chosen by the search or opened by "Insertar".
    lockInputs(true);
    connect(BTN_Insertar, &QPushButton::clicked, this, &B5SetWindow::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &B5SetWindow::BTN_EliminarClick);
    connect(Insertar1, &QAction::triggered, this, &B5SetWindow::Insertar1Click);
    connect(Eliminar1, &QAction::triggered, this, &B5SetWindow::Eliminar1Click);
    connect(otalRegistros1, &QAction::triggered, this, &B5SetWindow::otalRegistros1Click);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] { lockInputs(true); });
}

void B5SetWindow::loadIdentityCache() {
    // The profile's messages leave the list empty, and nothing is worth loading then.
    if (Combo_Cartera->count() == 0)
        return;
    try {
        DM_FuncionesMemory().Carga_Identidad_Credencial_Mem();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

session::SearchQuery B5SetWindow::sets() const {
    return b5Sets(table_);
}

bool B5SetWindow::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return readB5Set(table_, empresa, elegida, fecha, lista_);
}

void B5SetWindow::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                           TDateTime fecha) {
    replaceB5Set(table_, db, empresa, elegida, fecha, lista_);
}

QStringList B5SetWindow::codesOf(const QString& field) const {
    QStringList codes;
    for (int row : lista_.rows())
        codes << lista_.at(row, field).asString().trimmed();
    return codes;
}

bool B5SetWindow::runEntryDialog(B5EntryDialog& dialog, int row) {
    dialog.openLists();
    if (row >= 0) {
        lista_.setRecNo(row + 1);
        dialog.campos().show(lista_);
        dialog.lockIdentity();
    }
    return session::execModal(dialog) == QDialog::Accepted;
}

void B5SetWindow::editRow(int row) {
    if (row < 0) {
        lista_.append();
    } else {
        lista_.setRecNo(row + 1);
        lista_.edit();
    }
}

void B5SetWindow::setEditing(bool editing) {
    WorkTableSetWindow::setEditing(editing);
    if (Insertar1)
        Insertar1->setEnabled(editing);
    if (Eliminar1)
        Eliminar1->setEnabled(editing);
}

void B5SetWindow::BTN_InsertarClick() {
    startNewSet();
}

void B5SetWindow::BTN_EliminarClick() {
    if (deleteShownSet(QStringLiteral("B5"),
                       [this](core::Database& db, const QString& empresa, const QString& cartera,
                              TDateTime fecha) { deleteB5Set(table_, db, empresa, cartera, fecha); }))
        lockInputs(true);
}

void B5SetWindow::Eliminar1Click() {
    if (Eliminar1->isEnabled())
        deleteGridRow(deleteGuard_);
}

void B5SetWindow::Insertar1Click() {
    if (Insertar1->isEnabled())
        insertThroughDialog([this] { return enterRow(-1); });
}

bool B5SetWindow::changeRow(int row) {
    if (lista_.at(row, changeGuard_).asString().trimmed().isEmpty())
        return false;
    return enterRow(row);
}

void B5SetWindow::otalRegistros1Click() {
    core::ui().information(QStringLiteral("Datos B12"),
                           QStringLiteral("Total Registros: ") + QString::number(lista_.recordCount()));
}

}  // namespace circular1835::b5
