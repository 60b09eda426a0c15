#include "circular1512/forms/BracketMaintainer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "circular1512/brackets/BracketSets.h"
#include "circular1512/forms/BracketInputDialogs.h"
#include "circular1512/forms/DialogRunner.h"
#include "core/Ui.h"
#include "session/register/RegisterChecks.h"

namespace circular1512 {

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QTableView* readOnlyGrid(QWidget* parent, const char* name, QStandardItemModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

QLabel* boldLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

BracketMaintainer::BracketMaintainer(BracketSetTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    setModel = new QStandardItemModel(this);
    bracketModel = new QStandardItemModel(this);

    BTN_Insertar = toolButton(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = toolButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = toolButton(this, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Imprimir = toolButton(this, "BTN_Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Impresión"));
    BTN_Salir = toolButton(this, "BTN_Salir", QStringLiteral("Salir"), QStringLiteral("Salir"));
    SBInsertar = toolButton(this, "SBInsertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    SBEliminar = toolButton(this, "SBEliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    SBModificar = toolButton(this, "SBModificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    GridTramos = readOnlyGrid(this, "GridTramos", setModel);
    GridDetalle = readOnlyGrid(this, "GridDetalle", bracketModel);

    auto* top = new QHBoxLayout;
    for (QToolButton* button : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Imprimir}) {
        top->addWidget(button);
    }
    top->addStretch();
    top->addWidget(BTN_Salir);

    auto* left = new QVBoxLayout;
    left->addWidget(boldLabel(this, QStringLiteral("Tramos")));
    left->addWidget(GridTramos);
    auto* right = new QVBoxLayout;
    right->addWidget(boldLabel(this, QStringLiteral("Detalle de Tramos")));
    auto* bracketButtons = new QHBoxLayout;
    for (QToolButton* button : {SBInsertar, SBEliminar, SBModificar}) {
        bracketButtons->addWidget(button);
    }
    bracketButtons->addStretch();
    right->addLayout(bracketButtons);
    right->addWidget(GridDetalle);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(body);

    // Whatever reaches a write (a button, a grid's menu, a double click) is refused before its dialog
    // or question while a run holds the session; the store refuses it again should one start meanwhile.
    const auto write = [this](void (BracketMaintainer::*operation)()) {
        return [this, operation] {
            if (session::reg::mayWrite(this)) {
                (this->*operation)();
            }
        };
    };
    connect(BTN_Insertar, &QToolButton::clicked, this, write(&BracketMaintainer::insertSet));
    connect(BTN_Modificar, &QToolButton::clicked, this, write(&BracketMaintainer::modifySet));
    connect(BTN_Eliminar, &QToolButton::clicked, this, write(&BracketMaintainer::deleteSet));
    connect(BTN_Salir, &QToolButton::clicked, this, [this] { close(); });
    connect(SBInsertar, &QToolButton::clicked, this, write(&BracketMaintainer::insertBracket));
    connect(SBModificar, &QToolButton::clicked, this, write(&BracketMaintainer::modifyBracket));
    connect(SBEliminar, &QToolButton::clicked, this, write(&BracketMaintainer::deleteBracket));
    connect(GridTramos, &QTableView::doubleClicked, this, write(&BracketMaintainer::modifySet));
    connect(GridDetalle, &QTableView::doubleClicked, this, write(&BracketMaintainer::modifyBracket));
    gridMenu(GridTramos, write(&BracketMaintainer::insertSet), write(&BracketMaintainer::modifySet),
             write(&BracketMaintainer::deleteSet));
    gridMenu(GridDetalle, write(&BracketMaintainer::insertBracket), write(&BracketMaintainer::modifyBracket),
             write(&BracketMaintainer::deleteBracket));
}

QMenu* BracketMaintainer::gridMenu(QTableView* grid, const std::function<void()>& insert,
                                   const std::function<void()>& modify, const std::function<void()>& remove) {
    auto* menu = new QMenu(grid);
    menu->setObjectName(grid->objectName() + QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("Insertar"), this, insert)->setObjectName(QStringLiteral("Insertar1"));
    menu->addAction(QStringLiteral("Modificar"), this, modify)->setObjectName(QStringLiteral("Modificar1"));
    menu->addAction(QStringLiteral("Eliminar"), this, remove)->setObjectName(QStringLiteral("Eliminar1"));
    connect(grid, &QTableView::customContextMenuRequested, menu,
            [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}

void BracketMaintainer::setColumns(const QStringList& setColumns, const QStringList& bracketColumns) {
    setModel->setHorizontalHeaderLabels(setColumns);
    bracketModel->setHorizontalHeaderLabels(bracketColumns);
    connect(GridTramos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { reloadBrackets(); });
}

QString BracketMaintainer::currentSet() const {
    const int row = GridTramos->currentIndex().isValid() ? GridTramos->currentIndex().row() : -1;
    return row < 0 ? QString() : setModel->item(row, 0)->text();
}

int BracketMaintainer::currentBracketRow() const {
    return GridDetalle->currentIndex().isValid() ? GridDetalle->currentIndex().row() : -1;
}

void BracketMaintainer::reloadSets(const QString& keep) {
    const QString current = keep.isNull() ? currentSet() : keep;
    setModel->removeRows(0, setModel->rowCount());
    int currentRow = 0;
    for (const BracketSet& set : table_.sets()) {
        if (set.codigo == current) {
            currentRow = setModel->rowCount();
        }
        setModel->appendRow({new QStandardItem(set.codigo), new QStandardItem(set.descripcion)});
    }
    if (setModel->rowCount() > 0) {
        GridTramos->setCurrentIndex(setModel->index(currentRow, 0));
    }
    reloadBrackets();
    enableBracketButtons();
}

void BracketMaintainer::enableBracketButtons() {
    const bool any = setModel->rowCount() > 0;
    for (QToolButton* button : {SBInsertar, SBEliminar, SBModificar}) {
        button->setEnabled(any);
    }
}

bool BracketMaintainer::confirmDelete(const QString& caption) {
    return core::ui().question(caption, QStringLiteral("Esta seguro de borrar el registro?"), false);
}

void BracketMaintainer::insertSet() {
    TfrmInputCod_des dialog(this);
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const QString codigo = dialog.EDCODIGO->text();
    if (table_.insertSet(codigo, dialog.EDDESCRIPCION->text())) {
        reloadSets(codigo);
    }
}

void BracketMaintainer::modifySet() {
    const QString codigo = currentSet();
    if (codigo.isEmpty()) {
        return;
    }
    TfrmInputCod_des dialog(this);
    dialog.EDCODIGO->setText(codigo);
    dialog.EDCODIGO->setEnabled(false);
    dialog.EDDESCRIPCION->setText(setModel->item(GridTramos->currentIndex().row(), 1)->text());
    if (runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    table_.modifySet(codigo, dialog.EDDESCRIPCION->text());
    reloadSets(codigo);
}

void BracketMaintainer::deleteSet() {
    const QString codigo = currentSet();
    if (codigo.isEmpty() || !confirmDelete(QStringLiteral("Definición de Tramos"))) {
        return;
    }
    // A refused or failed delete leaves the set on the screen as it is in the table.
    table_.deleteSet(codigo);
    reloadSets(QString());
}

}  // namespace circular1512
