// The demo user's menu under the rights rule, which checks every entry whatever its name: the
// demo profile holds a row for every entry and named menu of the program, so the demo user still
// sees the whole menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "MenuWindows.h"
#include "support/TestEnv.h"

namespace {

TEST(DemoMenuRights, TheDemoUserSeesEveryEntryAndEveryNamedMenu) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    auto window = test::demoMainWindow(QSize(1366, 768));
    window->applyRights();

    for (const session::MenuEntry& entry : session::MenuCatalog::entries()) {
        const auto* action = window->findChild<QAction*>(entry.name);
        ASSERT_NE(action, nullptr) << entry.name.toStdString();
        EXPECT_TRUE(action->isVisible()) << entry.name.toStdString();
    }
    for (const session::MenuFolder& folder : session::MenuCatalog::menus()) {
        const auto* menu = window->findChild<QMenu*>(folder.name);
        ASSERT_NE(menu, nullptr) << folder.name.toStdString();
        // A named menu without entries yet stays out of sight whatever the rights say.
        EXPECT_EQ(menu->menuAction()->isVisible(), !menu->actions().isEmpty()) << folder.name.toStdString();
    }
    // Where the named menus hang.
    const struct {
        const char* name;
        const char* title;
        const char* parent;
    } placed[] = {{"XJV_SUS_01_01", "SUSESO", "Circulares"},
                  {"XJV_SU_70_12", "Nota 6 Herramientas de Administración de Riesgo", "XJV_SU_70_00"},
                  {"XJV_SU_70_12_1", "Análisis de Antigüedad en mora por tramos", "XJV_SU_70_12"}};
    for (const auto& p : placed) {
        const auto* menu = window->findChild<QMenu*>(QString::fromLatin1(p.name));
        ASSERT_NE(menu, nullptr) << p.name;
        EXPECT_EQ(menu->title(), QString::fromUtf8(p.title));
        EXPECT_EQ(menu->parent()->objectName(), QString::fromLatin1(p.parent));
    }
}

}  // namespace
