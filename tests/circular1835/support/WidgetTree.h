#pragma once
// A window's widgets and layouts as one text: each layout with its items in place (grid cells,
// box order, form rows), each widget with its class, object name, caption and the settings a user
// sees. Pins what a window builds, so that rebuilding it another way shows every difference.

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace test {

namespace widget_tree_detail {

inline QString describe(const QWidget* w) {
    QString s = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        s += QStringLiteral(" '%1'").arg(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        s += QStringLiteral(" '%1' tip='%2' checkable=%3").arg(b->text(), b->toolTip()).arg(b->isCheckable());
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        s += QStringLiteral(" text='%1' max=%2 ro=%3 ph='%4' tip='%5' echo=%6")
                 .arg(e->text())
                 .arg(e->maxLength())
                 .arg(e->isReadOnly())
                 .arg(e->placeholderText(), e->toolTip())
                 .arg(static_cast<int>(e->echoMode()));
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        s += QStringLiteral(" editable=%1 items=[%2]").arg(c->isEditable()).arg(items.join(QLatin1Char(';')));
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        s += QStringLiteral(" '%1'").arg(g->title());
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        QStringList tabs;
        for (int i = 0; i < t->count(); ++i)
            tabs << t->tabText(i);
        s += QStringLiteral(" tabs=[%1]").arg(tabs.join(QLatin1Char(';')));
    }
    s += QStringLiteral(" visible=%1 enabled=%2 min=%3x%4 max=%5x%6")
             .arg(!w->isHidden())
             .arg(w->isEnabled())
             .arg(w->minimumWidth())
             .arg(w->minimumHeight())
             .arg(w->maximumWidth())
             .arg(w->maximumHeight());
    return s;
}

inline void walkWidget(const QWidget* w, int depth, QStringList& out);

inline void walkLayout(const QLayout* layout, int depth, QStringList& out, QList<const QWidget*>& placed) {
    const QString pad(depth * 2, QLatin1Char(' '));
    out << pad + QString::fromLatin1(layout->metaObject()->className()) +
               QStringLiteral(" spacing=%1 margins=%2,%3,%4,%5")
                   .arg(layout->spacing())
                   .arg(layout->contentsMargins().left())
                   .arg(layout->contentsMargins().top())
                   .arg(layout->contentsMargins().right())
                   .arg(layout->contentsMargins().bottom());
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    const auto* form = qobject_cast<const QFormLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString place;
        if (grid != nullptr) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            place = QStringLiteral("[%1,%2 %3x%4]").arg(row).arg(column).arg(rows).arg(columns);
        } else if (form != nullptr) {
            int row = 0;
            QFormLayout::ItemRole role{};
            form->getItemPosition(i, &row, &role);
            place = QStringLiteral("[%1,%2]").arg(row).arg(static_cast<int>(role));
        } else if (const auto* box = qobject_cast<const QBoxLayout*>(layout)) {
            place = QStringLiteral("[stretch %1]").arg(box->stretch(i));
        }
        if (item->widget() != nullptr) {
            out << pad + QStringLiteral("  ") + place;
            placed << item->widget();
            walkWidget(item->widget(), depth + 2, out);
        } else if (item->layout() != nullptr) {
            out << pad + QStringLiteral("  ") + place + QStringLiteral(" layout");
            walkLayout(item->layout(), depth + 2, out, placed);
        } else if (item->spacerItem() != nullptr) {
            out << pad + QStringLiteral("  ") + place + QStringLiteral(" spacer");
        }
    }
}

// Each widget once: those a layout places where the layout puts them, the others after, in the
// order of their names.
inline void walkWidget(const QWidget* w, int depth, QStringList& out) {
    out << QString(depth * 2, QLatin1Char(' ')) + describe(w);
    QList<const QWidget*> placed;
    if (w->layout() != nullptr)
        walkLayout(w->layout(), depth + 1, out, placed);
    QList<const QWidget*> loose;
    for (const QObject* child : w->children())
        if (const auto* cw = qobject_cast<const QWidget*>(child);
            cw != nullptr && !cw->isWindow() && !placed.contains(cw))
            loose << cw;
    std::stable_sort(loose.begin(), loose.end(),
                     [](const QWidget* a, const QWidget* b) { return describe(a) < describe(b); });
    for (const QWidget* cw : loose)
        walkWidget(cw, depth + 1, out);
}

}  // namespace widget_tree_detail

// The tree, then the order in which Tab walks the window's widgets that take the focus.
inline QString widgetTree(const QWidget& window) {
    QStringList out;
    widget_tree_detail::walkWidget(&window, 0, out);
    out << QStringLiteral("focus:");
    const QWidget* start = &window;
    for (const QWidget* w = start->nextInFocusChain(); w != nullptr && w != start; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            out << QStringLiteral("  ") + w->objectName() + QLatin1Char(' ') +
                       QString::fromLatin1(w->metaObject()->className());
    return out.join(QLatin1Char('\n'));
}

}  // namespace test
