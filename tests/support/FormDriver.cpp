#include "support/FormDriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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

QString focusedName(QWidget& form) {
    QWidget* focus = form.focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

}  // namespace session::reg
