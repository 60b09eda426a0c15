#pragma once
// Tab through the windows of the mutual, SUSESO and SVCI forms as the menu opens them: each step
// goes right along a row or down to a later one, never back up or left.

#include <gtest/gtest.h>

#include <QList>
#include <QScopeGuard>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "session/shell/MenuCatalog.h"

namespace test {

// The controls Tab stops at, in the order it reaches them from the window's first one (disabled
// ones too: they take their place once enabled).
inline QList<QWidget*> tabChain(QWidget& form) {
    QList<QWidget*> chain;
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr &&
            w->isVisibleTo(&form))
            chain << w;
    return chain;
}

// The steps of Tab that go against the screen, as "from -> to".
inline QStringList stepsAgainstTheScreen(QWidget& form) {
    const QList<QWidget*> chain = tabChain(form);
    const auto rect = [&form](QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
    QStringList wrong;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a = rect(chain[i - 1]);
        const QRect b = rect(chain[i]);
        const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
        const bool forward = sameRow ? b.left() > a.left() : b.top() > a.bottom();
        if (!forward)
            wrong << chain[i - 1]->objectName() + QStringLiteral(" -> ") + chain[i]->objectName();
    }
    return wrong;
}

// Every window of the entries 'addEntries' puts in the menu, shown, Tab walked through it; the
// entries leave the menu afterwards.
inline void expectTabFollowsTheScreen(const std::function<void()>& addEntries) {
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries())
        before << e.name;
    for (const session::MenuFolder& f : session::MenuCatalog::menus())
        before << f.name;
    addEntries();
    QList<session::MenuEntry> added;
    for (const session::MenuEntry& e : session::MenuCatalog::entries())
        if (!before.contains(e.name))
            added << e;
    QStringList folders;
    for (const session::MenuFolder& f : session::MenuCatalog::menus())
        if (!before.contains(f.name))
            folders << f.name;
    const auto remove = qScopeGuard([&added, &folders] {
        for (const session::MenuEntry& e : added)
            session::MenuCatalog::remove(e.name);
        for (const QString& f : folders)
            session::MenuCatalog::remove(f);
    });
    ASSERT_FALSE(added.isEmpty());
    for (const session::MenuEntry& e : added) {
        SCOPED_TRACE(e.name.toStdString() + " " + e.formName.toStdString());
        std::unique_ptr<QWidget> form(e.create());
        if (e.size.isValid())
            form->resize(e.size);
        form->show();
        EXPECT_GT(tabChain(*form).size(), 2);
        EXPECT_EQ(stepsAgainstTheScreen(*form).join(QStringLiteral(", ")).toStdString(), "");
    }
}

}  // namespace test
