#include "session/register/TreeLookup.h"

#include <QHash>
#include <QStandardItemModel>
#include <QTreeView>

#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace session::reg {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;

QModelIndex findKey(const QStandardItemModel* model, const QString& key) {
    const QModelIndexList found =
        model->match(model->index(0, 0), kKeyRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

}  // namespace

TreeLookup::TreeLookup(QWidget* parent) : QComboBox(parent) {
    model_ = new QStandardItemModel(this);
    setModel(model_);
    auto* tree = new QTreeView(this);
    tree->setHeaderHidden(true);
    tree->setItemsExpandable(true);
    setView(tree);
    setCurrentIndex(-1);
}

void TreeLookup::load(const QList<TreeNode>& nodes) {
    model_->clear();
    key_.clear();
    QHash<QString, QStandardItem*> items;
    for (const TreeNode& node : nodes) {
        auto* item = new QStandardItem(node.text);
        item->setData(node.key, kKeyRole);
        item->setEditable(false);
        items.insert(node.key, item);
    }
    for (const TreeNode& node : nodes) {
        QStandardItem* item = items.value(node.key);
        QStandardItem* parent = node.parent == node.key ? nullptr : items.value(node.parent);
        // A node listed twice under one key keeps its first place.
        if (item == nullptr || item->model() != nullptr || item->parent() != nullptr) continue;
        (parent != nullptr ? parent : model_->invisibleRootItem())->appendRow(item);
    }
    setRootModelIndex(QModelIndex());
    setCurrentIndex(-1);
}

void TreeLookup::select(const QModelIndex& index) {
    setRootModelIndex(index.parent());
    setCurrentIndex(index.isValid() ? index.row() : -1);
    setRootModelIndex(QModelIndex());
    key_ = index.isValid() ? index.data(kKeyRole).toString() : QString();
}

bool TreeLookup::position(const QString& key) {
    if (key.trimmed().isEmpty()) {
        select(QModelIndex());
        return true;
    }
    const QModelIndex index = findKey(model_, key.trimmed());
    if (!index.isValid()) return false;
    select(index);
    return true;
}

bool TreeLookup::choose(const QString& key) {
    if (!position(key)) return false;
    emit chosen(key_);
    return true;
}

void TreeLookup::showPopup() {
    setRootModelIndex(QModelIndex());
    if (auto* tree = qobject_cast<QTreeView*>(view())) {
        tree->expandAll();
        const QModelIndex current = findKey(model_, key_);
        if (current.isValid()) tree->setCurrentIndex(current);
    }
    QComboBox::showPopup();
}

void TreeLookup::hidePopup() {
    const QModelIndex picked = view()->currentIndex();
    QComboBox::hidePopup();
    if (picked.isValid() && picked.data(kKeyRole).toString() != key_) {
        select(picked);
        emit chosen(key_);
    } else {
        position(key_);
    }
}

QList<TreeNode> readTreeNodes(const QString& sql) {
    QList<TreeNode> nodes;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(sql);
    while (q.next()) nodes.append({q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed()});
    return nodes;
}

QList<TreeNode> geographyNodes() {
    return readTreeNodes(QStringLiteral(
        "SELECT Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion FROM YQ_SYS_DESC_GEO ORDER BY NIVEL_DIV, Descripcion"));
}

}  // namespace session::reg
