#include "session/dialogs/TwoListPicker.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/dialogs/DialogButtons.h"

namespace session {

namespace {

QPushButton* moveButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QListWidget* listOf(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(true);
    return list;
}

}  // namespace

TwoListPicker::TwoListPicker(QWidget* parent) : QWidget(parent) {
    Lista_Disponibles = listOf(this, QStringLiteral("Lista_Disponibles"));
    Lista_Seleccionados = listOf(this, QStringLiteral("Lista_Seleccionados"));
    BtnAgregar = moveButton(this, QStringLiteral("BtnAgregar"), QStringLiteral(">"));
    BtnAgregarTodos = moveButton(this, QStringLiteral("BtnAgregarTodos"), QStringLiteral(">>"));
    BtnQuitar = moveButton(this, QStringLiteral("BtnQuitar"), QStringLiteral("<"));
    BtnQuitarTodos = moveButton(this, QStringLiteral("BtnQuitarTodos"), QStringLiteral("<<"));

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {BtnAgregar, BtnAgregarTodos, BtnQuitar, BtnQuitarTodos}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Lista_Disponibles);
    layout->addLayout(buttons);
    layout->addWidget(Lista_Seleccionados);

    connect(BtnAgregar, &QPushButton::clicked, this,
            [this] { moveSelected(Lista_Disponibles, Lista_Seleccionados); });
    connect(BtnAgregarTodos, &QPushButton::clicked, this,
            [this] { moveAll(Lista_Disponibles, Lista_Seleccionados); });
    connect(BtnQuitar, &QPushButton::clicked, this,
            [this] { moveSelected(Lista_Seleccionados, Lista_Disponibles); });
    connect(BtnQuitarTodos, &QPushButton::clicked, this,
            [this] { moveAll(Lista_Seleccionados, Lista_Disponibles); });
    connect(Lista_Disponibles, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { moveValues(Lista_Disponibles, Lista_Seleccionados,
                                                       {item->data(Qt::UserRole).toString()}); });
    connect(Lista_Seleccionados, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { moveValues(Lista_Seleccionados, Lista_Disponibles,
                                                       {item->data(Qt::UserRole).toString()}); });
}

void TwoListPicker::setItems(const QList<PickItem>& available, const QList<PickItem>& chosen) {
    fill(Lista_Disponibles, available);
    fill(Lista_Seleccionados, chosen);
}

QStringList TwoListPicker::chosenValues() const {
    return values(Lista_Seleccionados);
}

QStringList TwoListPicker::availableValues() const {
    return values(Lista_Disponibles);
}

void TwoListPicker::choose(const QStringList& values) {
    moveValues(Lista_Disponibles, Lista_Seleccionados, values);
}

void TwoListPicker::unchoose(const QStringList& values) {
    moveValues(Lista_Seleccionados, Lista_Disponibles, values);
}

void TwoListPicker::fill(QListWidget* list, const QList<PickItem>& items) {
    list->clear();
    for (const PickItem& item : items) {
        auto* row = new QListWidgetItem(item.text);
        row->setData(Qt::UserRole, item.value);
        list->addItem(row);
    }
}

QStringList TwoListPicker::values(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result.append(list->item(i)->data(Qt::UserRole).toString());
    }
    return result;
}

void TwoListPicker::moveSelected(QListWidget* from, QListWidget* to) {
    for (QListWidgetItem* item : from->selectedItems()) {
        to->addItem(from->takeItem(from->row(item)));
    }
}

void TwoListPicker::moveAll(QListWidget* from, QListWidget* to) {
    while (from->count() > 0) {
        to->addItem(from->takeItem(0));
    }
}

void TwoListPicker::moveValues(QListWidget* from, QListWidget* to, const QStringList& values) {
    for (int i = from->count() - 1; i >= 0; --i) {
        if (values.contains(from->item(i)->data(Qt::UserRole).toString())) {
            to->addItem(from->takeItem(i));
        }
    }
}

TwoListDialog::TwoListDialog(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    Seleccion = new TwoListPicker(this);
    Seleccion->setObjectName(QStringLiteral("Seleccion"));
    Botones = acceptCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Seleccion);
    layout->addWidget(Botones);
    resize(520, 360);
}

}  // namespace session
