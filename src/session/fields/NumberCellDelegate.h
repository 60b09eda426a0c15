#pragma once
// A grid whose cells take numbers typed in place: each such cell is edited in a number field named
// after its column, so it reads the regional format, drops nothing typed, and refuses by name what
// is no number when the cell is left (the cell keeps its value). The model gets the text as typed
// and reads it with parseNumber.

#include <QStyledItemDelegate>

namespace session::fields {

class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace session::fields
