#pragma once
// A drop-down tree of coded nodes (key, parent key, text): the user opens it, picks a node at any
// depth, and the field shows the node's text and keeps its key. Nodes whose parent is not in the
// list are roots.

#include <QComboBox>
#include <QPersistentModelIndex>

class QStandardItemModel;

namespace session::reg {

struct TreeNode {
    QString key;
    QString parent;
    QString text;
};

class TreeLookup : public QComboBox {
    Q_OBJECT
  public:
    explicit TreeLookup(QWidget* parent = nullptr);

    void load(const QList<TreeNode>& nodes);
    // Positions on the node of that key (an empty key clears the choice) without announcing it;
    // false when no node has it.
    bool position(const QString& key);
    // As the user choosing it: positions and announces the choice.
    bool choose(const QString& key);
    QString key() const { return key_; }

    void showPopup() override;
    void hidePopup() override;

  signals:
    void chosen(const QString& key);

  private:
    void select(const QModelIndex& index);
    QStandardItemModel* model_ = nullptr;
    QString key_;
};

// The rows of a statement whose first three columns are key, parent and text, trimmed.
QList<TreeNode> readTreeNodes(const QString& sql);
// The geographic divisions (YQ_SYS_DESC_GEO): country, region, city, commune, parents selectable.
QList<TreeNode> geographyNodes();

}  // namespace session::reg
