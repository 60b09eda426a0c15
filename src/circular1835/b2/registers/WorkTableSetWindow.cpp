#include "circular1835/b2/registers/WorkTableSetWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/UnsavedChanges.h"

namespace circular1835 {

WorkTableSetWindow::WorkTableSetWindow(const char* objectName, const QString& caption, const QString& listName,
                                       QWidget* parent)
    : QDialog(parent), lista_(listName) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
}

WorkTableSetWindow::~WorkTableSetWindow() {
    // Boxes losing the focus as the window goes report to a window that is no longer this one.
    if (EdFecha) EdFecha->disconnect(this);
}

void WorkTableSetWindow::buildLayout(std::span<const GridColumn> grid, const QList<QPushButton*>& ownButtons) {
    Combo_Cartera = portfolioBox(this);
    EdFecha = session::fields::dateField(this, QStringLiteral("EdFecha"), QStringLiteral("Fecha Cierre"));
    BTN_Buscar = registerButton(this, "BTN_Buscar", QStringLiteral("Buscar Registros"));
    EditarCia = registerButton(this, "EditarCia", QString());
    EditarCia->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton1 = registerButton(this, "SpeedButton1", QStringLiteral("Grabar Datos"));
    BTN_Cancela = registerButton(this, "BTN_Cancela", QStringLiteral("Cancelar Datos"));
    BTN_Salir = registerButton(this, "BTN_Salir", QStringLiteral("&Salir"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* carteraLabel = new QLabel(QStringLiteral("Cartera"), this);
    top->addWidget(carteraLabel);
    top->addWidget(Combo_Cartera);
    carteraLabel->setVisible(!byDate_);
    Combo_Cartera->setVisible(!byDate_);
    top->addWidget(BTN_Buscar);
    top->addWidget(new QLabel(QStringLiteral("Fecha Cierre "), this));
    top->addWidget(EdFecha);
    top->addStretch();
    layout->addLayout(top);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : ownButtons) bar->addWidget(b);
    for (QPushButton* b : {EditarCia, SpeedButton1, BTN_Cancela}) bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(BTN_Salir);
    layout->addLayout(bar);
    wwDBGrid1 = valuesGrid(this, lista_, grid);
    Modificar1 = gridPopup(wwDBGrid1, "Modificar1", QStringLiteral("Modificar"));
    layout->addWidget(wwDBGrid1, 1);
    fillPortfolios(Combo_Cartera);

    connect(BTN_Buscar, &QPushButton::clicked, this, &WorkTableSetWindow::BTN_BuscarClick);
    connect(EditarCia, &QPushButton::clicked, this, &WorkTableSetWindow::EditarCiaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BTN_Cancela, &QPushButton::clicked, this, &WorkTableSetWindow::BTN_CancelaClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Modificar1, &QAction::triggered, this, &WorkTableSetWindow::Modificar1Click);
    connect(wwDBGrid1, &QTableView::doubleClicked, this, &WorkTableSetWindow::Modificar1Click);
    fitToGrid();
}

// Qt's default size for a dialog shows a handful of a register's thirty or fifty columns: each
// column gets the width of its title and the window the width of the columns, as far as the free
// area of the screen allows, and most of its height.
void WorkTableSetWindow::fitToGrid() {
    QHeaderView* header = wwDBGrid1->horizontalHeader();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        header->resizeSection(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
        columns += header->sectionSize(c);
    }
    const QMargins margins = layout()->contentsMargins();
    const int wanted = columns + wwDBGrid1->verticalHeader()->sizeHint().width() +
                       2 * wwDBGrid1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       margins.left() + margins.right();
    const QSize hint = sizeHint();
    // The title bar and the frame take their part of the free area too.
    const QRect room = screen()->availableGeometry().adjusted(0, 0, -16, -48);
    resize(std::clamp(wanted, hint.width(), std::max(hint.width(), room.width())),
           std::clamp(room.height() * 3 / 4, hint.height(), std::max(hint.height(), room.height())));
}

TDateTime WorkTableSetWindow::fechaProceso() const {
    return session::reg::fieldDate(EdFecha);
}

QString WorkTableSetWindow::cartera() const {
    return Combo_Cartera->currentText().trimmed();
}

bool WorkTableSetWindow::hasSet() const {
    return byDate_ || !cartera().isEmpty();
}

void WorkTableSetWindow::setEditing(bool editing) {
    editing_ = editing;
    Modificar1->setEnabled(editing);
}

void WorkTableSetWindow::lockInputs(bool locked) {
    Combo_Cartera->setEnabled(!locked);
    EdFecha->setEnabled(!locked);
}

void WorkTableSetWindow::emptyLists() {
    unsaved_ = false;
    lista_.clear();
    refreshGrid(wwDBGrid1);
}

void WorkTableSetWindow::showChanged(int row) {
    unsaved_ = true;
    refreshGrid(wwDBGrid1);
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(row, 0));
}

void WorkTableSetWindow::startNewSet() {
    if (!lista_.isEmpty() && !Combo_Cartera->isEnabled() &&
        !core::ui().question(windowTitle(), QStringLiteral("Desea Perder Valores en Pantalla "), false))
        return;
    lockInputs(false);
    Combo_Cartera->setCurrentIndex(-1);
    Combo_Cartera->setEditText(QString());
    EdFecha->clear();
    Combo_Cartera->setFocus(Qt::OtherFocusReason);
    setEditing(true);
    BTN_Buscar->setEnabled(false);
    emptyLists();
}

void WorkTableSetWindow::insertThroughDialog(const std::function<bool()>& enter) {
    if (!hasSet()) return;
    if (!session::fields::checkField(EdFecha, windowTitle())) return;
    if (fechaProceso() == core::kNullDate) {
        session::reg::refuse(windowTitle(), QStringLiteral(" Debe Ingresar Fecha Cierre"), EdFecha);
        return;
    }
    lockInputs(true);
    bool added = false;
    try {
        added = enter();
    } catch (const core::DbError& error) {
        if (lista_.state() != core::MemTable::State::Browse) lista_.cancel();
        DM_Comun().ShowError(error);
    }
    if (added) showChanged(lista_.rowCount() - 1);
}

void WorkTableSetWindow::deleteGridRow(const QString& guardField) {
    const int row = gridRow(wwDBGrid1, lista_);
    if (row < 0 || !editing_ || !hasSet()) return;
    if (lista_.at(row, guardField).asString().trimmed().isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    lista_.setRecNo(row + 1);
    lista_.deleteRow();
    // An emptied set cannot be saved (the set is deleted as a set): nothing is left to ask about.
    unsaved_ = !lista_.isEmpty();
    refreshGrid(wwDBGrid1);
}

bool WorkTableSetWindow::deleteShownSet(const QString& archivo, const SetWrite& remove, const QString& joiner) {
    return deleteShownSet(windowTitle(), QStringLiteral("Esta Seguro de borrar Valores Para Archivo ") + archivo + joiner,
                          remove, true);
}

bool WorkTableSetWindow::deleteShownSet(const QString& title, const QString& question, const SetWrite& remove,
                                        bool done) {
    if (lista_.isEmpty() || !hasSet()) return false;
    // Refused before the question while a run holds the session.
    if (!session::reg::mayWrite(this)) return false;
    if (!core::ui().question(title, question + EdFecha->text(), false)) return false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString elegida = cartera();
    const TDateTime fecha = fechaProceso();
    if (!session::reg::saveAtomically([&](core::Database& db) { remove(db, empresa, elegida, fecha); })) return false;
    if (done) core::ui().information(windowTitle(), QStringLiteral(" Valores Eliminados "));
    BTN_CancelaClick();
    return true;
}

void WorkTableSetWindow::BTN_BuscarClick() {
    emptyLists();
    const std::optional<QVariantList> chosen = session::searchRow(sets());
    if (chosen && chosen->size() >= (byDate_ ? 1 : 2)) {
        const QString elegida = byDate_ ? QString() : chosen->at(0).toString().trimmed();
        const TDateTime fecha = chosen->at(byDate_ ? 0 : 1).toDouble();
        Combo_Cartera->setEditText(elegida);
        EdFecha->setText(session::reg::dateText(fecha));
        bool found = false;
        try {
            found = readSet(DM_Variables_Menu().sEmpresa_Usuario, elegida, fecha);
        } catch (const core::DbError& error) {
            emptyLists();
            DM_Comun().ShowError(error);
        }
        refreshGrid(wwDBGrid1);
        // A set the user's company has no rows in stays open to another choice.
        if (!found) return;
        wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, 0));
    }
    lockInputs(true);
    setEditing(false);
}

void WorkTableSetWindow::EditarCiaClick() {
    if (lista_.isEmpty()) return;
    BTN_Buscar->setEnabled(false);
    lockInputs(true);
    setEditing(true);
}

void WorkTableSetWindow::Modificar1Click() {
    const int row = gridRow(wwDBGrid1, lista_);
    if (row < 0 || !editing_) return;
    lockInputs(true);
    bool changed = false;
    try {
        changed = changeRow(row);
    } catch (const core::DbError& error) {
        if (lista_.state() != core::MemTable::State::Browse) lista_.cancel();
        DM_Comun().ShowError(error);
    }
    if (changed) showChanged(row);
}

bool WorkTableSetWindow::SpeedButton1Click() {
    if (lista_.isEmpty() || !hasSet() || !editing_) return false;
    if (!session::fields::checkField(EdFecha, windowTitle())) return false;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString elegida = cartera();
    const TDateTime fecha = fechaProceso();
    // All or nothing: a failed statement leaves the work table as it was and says no success.
    if (!session::reg::saveAtomically([&](core::Database& db) { writeSet(db, empresa, elegida, fecha); })) return false;
    unsaved_ = false;
    core::ui().information(windowTitle(), QStringLiteral(" Valores Grabados con Exito "));
    return true;
}

void WorkTableSetWindow::BTN_CancelaClick() {
    lockInputs(false);
    Combo_Cartera->setCurrentIndex(-1);
    Combo_Cartera->setEditText(QString());
    EdFecha->clear();
    BTN_Buscar->setEnabled(true);
    setEditing(false);
    emptyLists();
}

void WorkTableSetWindow::done(int result) {
    if (!session::reg::mayClose(windowTitle(), unsaved_, [this] { return SpeedButton1Click(); })) return;
    QDialog::done(result);
}

}  // namespace circular1835
