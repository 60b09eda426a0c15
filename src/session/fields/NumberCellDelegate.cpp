#include "session/fields/NumberCellDelegate.h"

#include <QLineEdit>

#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"

namespace session::fields {

QWidget* NumberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    makeNumber(edit, index.model()->headerData(index.column(), Qt::Horizontal).toString().simplified());
    return edit;
}

void NumberCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const QVariant value = index.data(Qt::EditRole);
    if (edit == nullptr || kindOf(edit) != Kind::Number || value.typeId() == QMetaType::QString) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    edit->setText(value.isNull() ? QString() : numberText(value.toDouble()));
}

void NumberCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor);
        edit != nullptr && !checkField(edit, editor->window()->windowTitle()))
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace session::fields
