#include "support/FormDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <stdexcept>

#include "session/register/TreeLookup.h"

namespace session::reg {

namespace {

QWidget* child(QWidget& form, const QString& name) {
    auto* widget = form.findChild<QWidget*>(name);
    if (widget == nullptr) throw std::logic_error(("no widget " + name).toStdString());
    return widget;
}

}  // namespace

void fill(QWidget& form, const QString& name, const QString& text) {
    QWidget* widget = child(form, name);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(text == QLatin1String("S"));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
        emit line->editingFinished();
    } else if (auto* tree = qobject_cast<TreeLookup*>(widget)) {
        if (!tree->choose(text)) throw std::logic_error(("no node " + text + " in " + name).toStdString());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(text);
        if (index >= 0) combo->setCurrentIndex(index);
        if (combo->isEditable()) {
            combo->setEditText(text);
            emit combo->lineEdit()->editingFinished();
        }
    } else {
        throw std::logic_error(("cannot fill " + name).toStdString());
    }
}

void click(QWidget& form, const QString& name) {
    auto* button = qobject_cast<QAbstractButton*>(child(form, name));
    if (button == nullptr) throw std::logic_error(("no button " + name).toStdString());
    button->click();
}

void clickRow(QWidget& form, const QString& grid, int row) {
    auto* view = qobject_cast<QTableView*>(child(form, grid));
    if (view == nullptr)
        throw std::logic_error(("no grid " + grid).toStdString());
    const QModelIndex cell = view->model()->index(row, view->horizontalHeader()->logicalIndex(0));
    if (!cell.isValid())
        throw std::logic_error(("no row " + QString::number(row) + " in " + grid).toStdString());
    view->scrollTo(cell);
    const QPointF at = view->visualRect(cell).center();
    QWidget* viewport = view->viewport();
    const QPointF global = viewport->mapToGlobal(at);
    for (QEvent::Type kind : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(kind, at, global, Qt::LeftButton,
                          kind == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

void type(QWidget& form, const QString& name, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(child(form, name));
    if (line == nullptr)
        throw std::logic_error(("no line edit " + name).toStdString());
    type(line, text);
}

void type(QLineEdit* line, const QString& text) {
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(line, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &release);
    }
    emit line->editingFinished();
}

QString focusedName(QWidget& form) {
    QWidget* focus = form.focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

}  // namespace session::reg
