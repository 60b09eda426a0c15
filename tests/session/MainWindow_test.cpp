#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/QtUi.h"
#include "session/shell/LockWindow.h"

#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/TFRM_MenuSuper.h"
#include "session/shell/FakeAccountChecker.h"
#include "session/shell/IdleLock.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/StatusPanels.h"
#include "support/TestEnv.h"

namespace {

using session::MenuCatalog;
using session::MenuEntry;

// Entries registered for one test and taken out again, whatever the test's outcome.
class CatalogEntries {
  public:
    ~CatalogEntries() {
        for (const QString& name : names_) {
            MenuCatalog::remove(name);
        }
    }
    void add(MenuEntry entry) {
        names_ << entry.name;
        MenuCatalog::add(std::move(entry));
    }
    void addMenu(session::MenuFolder folder) {
        names_ << folder.name;
        MenuCatalog::addMenu(std::move(folder));
    }

  private:
    QStringList names_;
};

int formsCreated = 0;

MenuEntry formEntry(const QString& name, const QStringList& path, const QString& formName,
                    std::function<QWidget*()> make = [] { return new QWidget; }) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = name + QStringLiteral(" caption");
    entry.path = path;
    entry.formName = formName;
    entry.create = [formName, make] {
        ++formsCreated;
        QWidget* form = make();
        form->setObjectName(formName);
        return form;
    };
    return entry;
}

std::unique_ptr<TFRM_MenuSuper> makeWindow() {
    auto window = std::make_unique<TFRM_MenuSuper>(
        nullptr, std::make_unique<session::FakeAccountChecker>(QStringLiteral("x")));
    window->setSessionEndHandler([] {});
    return window;
}

bool shown(const TFRM_MenuSuper& window, const QString& name) {
    auto* action = window.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action != nullptr && action->isVisible();
}

QAction* topMenu(const TFRM_MenuSuper& window, const QString& name) {
    auto* menu = window.findChild<QMenu*>(name);
    return menu == nullptr ? nullptr : menu->menuAction();
}

QMenu* menuTitled(const TFRM_MenuSuper& window, const QString& title) {
    for (auto* menu : window.findChildren<QMenu*>()) {
        if (menu->title() == title) {
            return menu;
        }
    }
    return nullptr;
}

// Counts the key presses that reach it.
class KeyProbe : public QWidget {
  public:
    int keys = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        event->accept();
    }
};

class MainWindowRights : public ::testing::Test {
  protected:
    void SetUp() override {
        // Circulares > Prueba holds one allowed and one refused entry; Circulares > Oculto only
        // a refused one; the maintenance entry and Anexo99 have no rows, Anexo98 has one. The
        // named menu Prueba > Sub, registered first, has no row; its one entry has.
        const QStringList prueba{QStringLiteral("&Circulares"), QStringLiteral("Prueba")};
        entries.addMenu({QStringLiteral("XJV_SU_99_60"), prueba + QStringList{QStringLiteral("Sub")}});
        entries.add(formEntry(QStringLiteral("XJV_SU_99_01"), prueba, QStringLiteral("FrmUno")));
        entries.add(formEntry(QStringLiteral("XJV_SU_99_02"), prueba, QStringLiteral("FrmDos")));
        entries.add(formEntry(QStringLiteral("XJV_SU_99_03"),
                              {QStringLiteral("Circulares"), QStringLiteral("Oculto")},
                              QStringLiteral("FrmTres")));
        MenuEntry maintenance =
            formEntry(QStringLiteral("XJV_SU_10_99"), {QStringLiteral("Mantención de Tablas")},
                      QStringLiteral("FrmMant"));
        maintenance.checkRights = false;
        entries.add(maintenance);
        entries.add(formEntry(QStringLiteral("Anexo99"), prueba, QStringLiteral("FrmAnexo")));
        entries.add(formEntry(QStringLiteral("Anexo98"), prueba, QStringLiteral("FrmAnexoOcho")));
        entries.add(formEntry(QStringLiteral("XJV_SU_99_61"), prueba + QStringList{QStringLiteral("Sub")},
                              QStringLiteral("FrmSub")));
        env.exec(
            QStringLiteral("INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn) VALUES "
                           "('PRUEBA', 'Anexo98', 'S'), ('PRUEBA', 'XJV_SU_99_61', 'S');"
                           "INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn) VALUES "
                           "('PRUEBA', 'XJV_SU_99_01', 'S');"
                           "INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn) VALUES "
                           "('PRUEBA', 'XJV_SU_99_02', 'N');"
                           "INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn) VALUES "
                           "('OTRO', 'XJV_SU_99_02', 'S');"
                           "INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn) VALUES "
                           "('OTRO', 'XJV_SU_99_03', 'S');"));
        DM_Variables_Menu().sperfil_usuario = QStringLiteral("PRUEBA");
    }

    test::TestEnv env;
    CatalogEntries entries;
};

TEST_F(MainWindowRights, ProfileShowsOnlyEnabledItems) {
    auto window = makeWindow();
    window->applyRights();

    EXPECT_TRUE(shown(*window, QStringLiteral("XJV_SU_99_01")));
    EXPECT_FALSE(shown(*window, QStringLiteral("XJV_SU_99_02")));  // row with ejecuta_sn 'N'
    EXPECT_FALSE(shown(*window, QStringLiteral("XJV_SU_99_03")));  // another profile's row only
    EXPECT_TRUE(shown(*window, QStringLiteral("XJV_SU_10_99")));   // maintenance: no rights check
    // Every entry is checked, whatever its name.
    EXPECT_FALSE(shown(*window, QStringLiteral("Anexo99")));
    EXPECT_TRUE(shown(*window, QStringLiteral("Anexo98")));

    // The named menu without a row hides with its allowed entry; it sits after the entries that
    // came before it in its parent, not first.
    QMenu* sub = window->findChild<QMenu*>(QStringLiteral("XJV_SU_99_60"));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->menuAction()->isVisible());
    const QList<QAction*> inPrueba = menuTitled(*window, QStringLiteral("Prueba"))->actions();
    EXPECT_GT(inPrueba.indexOf(sub->menuAction()),
              inPrueba.indexOf(window->findChild<QAction*>(QStringLiteral("XJV_SU_99_01"))));

    // A nested menu left without items disappears; the family keeps its place and stays usable.
    QMenu* oculto = menuTitled(*window, QStringLiteral("Oculto"));
    ASSERT_NE(oculto, nullptr);
    EXPECT_FALSE(oculto->menuAction()->isVisible());
    EXPECT_TRUE(menuTitled(*window, QStringLiteral("Prueba"))->menuAction()->isVisible());
    QAction* circulares = topMenu(*window, QStringLiteral("Circulares"));
    ASSERT_NE(circulares, nullptr);
    EXPECT_TRUE(circulares->isVisible());
    EXPECT_TRUE(circulares->isEnabled());

    // The named IFRS family falls under the rule too: no row for this profile.
    EXPECT_FALSE(topMenu(*window, QStringLiteral("XJV_SU_70_00"))->isVisible());
}

TEST_F(MainWindowRights, DevelopmentSessionShowsEverything) {
    DM_Variables_Menu().bDesarrollo = true;
    // Rights are not read at all: a broken rights table must not matter.
    env.exec(QStringLiteral("DROP TABLE YQ_SYS_PERFIL_OPC"));
    auto window = makeWindow();
    window->applyRights();

    for (const char* name :
         {"XJV_SU_99_01", "XJV_SU_99_02", "XJV_SU_99_03", "XJV_SU_10_99", "Anexo99", "XJV_SU_99_61"}) {
        EXPECT_TRUE(shown(*window, QLatin1String(name))) << name;
    }
    EXPECT_TRUE(topMenu(*window, QStringLiteral("XJV_SU_70_00"))->isVisible());
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST_F(MainWindowRights, UnreadableRightsHideEveryGuardedItem) {
    env.exec(QStringLiteral("DROP TABLE YQ_SYS_PERFIL_OPC"));
    auto window = makeWindow();
    window->applyRights();

    EXPECT_FALSE(shown(*window, QStringLiteral("XJV_SU_99_01")));
    EXPECT_FALSE(shown(*window, QStringLiteral("Anexo98")));
    EXPECT_TRUE(shown(*window, QStringLiteral("XJV_SU_10_99")));
    EXPECT_TRUE(env.ui().contains(QStringLiteral("Error SQL")));
}

TEST(MainWindowMenu, FamiliesWithoutEntriesAreDisabledAndSalirIsLast) {
    test::TestEnv env;
    auto window = makeWindow();
    window->applyRights();

    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), session::menuFamilies().size() + 1);
    for (qsizetype i = 0; i < session::menuFamilies().size(); ++i) {
        EXPECT_EQ(bar[i]->text(), session::menuFamilies()[i].caption);
        EXPECT_FALSE(bar[i]->isEnabled()) << bar[i]->text().toStdString();
    }
    EXPECT_EQ(bar.last()->objectName(), QStringLiteral("Salir"));
}

TEST(MainWindowMenu, DemoProfileSeesTheIfrsFamily) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
    auto window = makeWindow();
    window->applyRights();

    EXPECT_TRUE(topMenu(*window, QStringLiteral("XJV_SU_70_00"))->isVisible());
    // Read when the window was built: the demo session never locks, so its user is never asked
    // for an operating-system password they may not know.
    EXPECT_EQ(DM_Variables_Menu().iLimite_Inactividad, 0);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST(MainWindowDispatch, CreatesOnceThenBringsToFront) {
    test::TestEnv env;
    CatalogEntries entries;
    MenuEntry first = formEntry(QStringLiteral("XJV_SU_99_10"), {QStringLiteral("Deterioros")},
                                QStringLiteral("FrmPrueba"));
    first.size = QSize(400, 300);
    first.llamadoDesde = QStringLiteral("TSA");
    first.clearsCierre = true;
    entries.add(first);
    entries.add(
        formEntry(QStringLiteral("XJV_SU_99_11"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmOtra")));
    auto window = makeWindow();
    formsCreated = 0;
    DM_Global_Var().bCierre = true;

    window->findChild<QAction*>(QStringLiteral("XJV_SU_99_10"))->trigger();
    EXPECT_EQ(formsCreated, 1);
    EXPECT_EQ(DM_Variables_Menu().sLlamado_Desde, QStringLiteral("TSA"));
    EXPECT_FALSE(DM_Global_Var().bCierre);
    EXPECT_TRUE(window->ExisteMDIChild(QStringLiteral("frmPRUEBA")));
    QMdiSubWindow* sub = window->mdiArea()->subWindowList().value(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->size(), QSize(400, 300));

    window->openEntry(QStringLiteral("XJV_SU_99_11"));
    EXPECT_EQ(session::mdiForm(window->mdiArea()->activeSubWindow())->objectName(), QStringLiteral("FrmOtra"));

    // The second use finds the open form: no new instance, and it comes to the front.
    DM_Variables_Menu().sLlamado_Desde.clear();
    window->findChild<QAction*>(QStringLiteral("XJV_SU_99_10"))->trigger();
    EXPECT_EQ(formsCreated, 2);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(DM_Variables_Menu().sLlamado_Desde, QStringLiteral("TSA"));

    // Closing frees the child, so the next use creates it again.
    sub->close();
    EXPECT_FALSE(window->ExisteMDIChild(QStringLiteral("FrmPrueba")));
    window->openEntry(QStringLiteral("XJV_SU_99_10"));
    EXPECT_EQ(formsCreated, 3);
}

// A form that may refuse to close (a run still going, unsaved changes).
class GuardedForm : public QWidget {
  public:
    bool mayClose = true;

  protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(mayClose); }
};

// A window opens ready for typing: the keyboard on its first input in Tab order, past a button and
// a read-only text.
TEST(MainWindowDispatch, AWindowOpensWithTheKeyboardOnItsFirstInput) {
    test::TestEnv env;
    CatalogEntries entries;
    const auto makeForm = [] {
        auto* form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        auto* button = new QPushButton(QStringLiteral("Buscar"), form);
        auto* shown = new QLineEdit(QStringLiteral("solo lectura"), form);
        shown->setReadOnly(true);
        auto* first = new QLineEdit(form);
        first->setObjectName(QStringLiteral("EdPrimero"));
        auto* second = new QLineEdit(form);
        second->setObjectName(QStringLiteral("EdSegundo"));
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(shown), static_cast<QWidget*>(first),
                           static_cast<QWidget*>(second)})
            layout->addWidget(w);
        return form;
    };
    entries.add(formEntry(QStringLiteral("XJV_SU_99_41"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmFoco"),
                          makeForm));
    auto window = makeWindow();
    window->show();
    QWidget* form = window->openEntry(QStringLiteral("XJV_SU_99_41"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("EdPrimero"));
}

// A folder field shows the start of a long path, as given on opening and as chosen later.
TEST(MainWindowDispatch, AFolderFieldShowsTheStartOfItsPath) {
    test::TestEnv env;
    CatalogEntries entries;
    const QString path = QStringLiteral("/home/usuario/informes/superintendencia/2024/junio/archivos");
    entries.add(formEntry(QStringLiteral("XJV_SU_99_42"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmCarpeta"),
                          [path] {
                              auto* form = new QWidget;
                              auto* layout = new QVBoxLayout(form);
                              layout->addWidget(new QLineEdit(form));  // where the keyboard goes
                              auto* folder = new QLineEdit(path, form);
                              folder->setObjectName(QStringLiteral("DirectoryEdit1"));
                              layout->addWidget(folder);
                              return form;
                          }));
    auto window = makeWindow();
    window->show();
    QWidget* form = window->openEntry(QStringLiteral("XJV_SU_99_42"));
    ASSERT_NE(form, nullptr);
    auto* folder = form->findChild<QLineEdit*>(QStringLiteral("DirectoryEdit1"));
    EXPECT_EQ(folder->cursorPosition(), 0);
    folder->setText(path + QStringLiteral("/otra"));  // a folder chosen with its button
    EXPECT_EQ(folder->cursorPosition(), 0);
}

// The form's own "Salir" closes its MDI frame too, and closing the frame asks the form first.
TEST(MainWindowDispatch, ClosingTheFormClosesItsFrameAndTheFrameAsksTheForm) {
    test::TestEnv env;
    CatalogEntries entries;
    entries.add(formEntry(QStringLiteral("XJV_SU_99_40"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmSalir"), [] {
        auto* form = new GuardedForm;
        form->setWindowTitle(QStringLiteral("Salida"));
        return form;
    }));
    auto window = makeWindow();
    window->show();

    auto* form = static_cast<GuardedForm*>(window->openEntry(QStringLiteral("XJV_SU_99_40")));
    ASSERT_NE(form, nullptr);
    QPointer<QMdiSubWindow> sub = window->mdiArea()->subWindowList().value(0);
    ASSERT_FALSE(sub.isNull());
    EXPECT_EQ(session::mdiForm(sub), form);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Salida"));
    form->setWindowTitle(QStringLiteral("Salida 2"));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Salida 2"));

    form->mayClose = false;
    EXPECT_FALSE(sub->close());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(form->isVisible());

    form->mayClose = true;
    EXPECT_TRUE(form->close());  // the form's own "Salir"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(window->ExisteMDIChild(QStringLiteral("FrmSalir")));

    // Minimising the frame hides the form with it, but closes nothing.
    window->openEntry(QStringLiteral("XJV_SU_99_40"));
    sub = window->mdiArea()->subWindowList().value(0);
    sub->showMinimized();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sub.isNull());
    EXPECT_TRUE(window->ExisteMDIChild(QStringLiteral("FrmSalir")));
}

// A form larger than the screen's area is shown in a frame no larger than the area; it scrolls.
TEST(MainWindowDispatch, AFormLargerThanTheAreaGetsAFrameThatFitsAndScrolls) {
    test::TestEnv env;
    CatalogEntries entries;
    MenuEntry entry =
        formEntry(QStringLiteral("XJV_SU_99_41"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmGrande"), [] {
            auto* form = new QWidget;
            form->setMinimumSize(2000, 1500);
            return form;
        });
    entry.size = QSize(2100, 1600);
    entries.add(entry);
    auto window = makeWindow();
    window->resize(1366, 768);
    window->show();
    window->openEntry(QStringLiteral("XJV_SU_99_41"));
    QMdiSubWindow* sub = window->mdiArea()->subWindowList().value(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(window->mdiArea()->viewport()->rect().contains(sub->geometry()));
    EXPECT_EQ(session::mdiForm(sub)->size(), QSize(2000, 1500));
}

TEST(MainWindowDispatch, NewEachTimeEntryAlwaysCreates) {
    test::TestEnv env;
    CatalogEntries entries;
    MenuEntry entry =
        formEntry(QStringLiteral("XJV_SU_99_20"), {QStringLiteral("Límites")}, QStringLiteral("FrmCalc"));
    entry.mode = session::OpenMode::NewMdiChildEach;
    entries.add(entry);
    auto window = makeWindow();
    formsCreated = 0;

    window->openEntry(QStringLiteral("XJV_SU_99_20"));
    window->openEntry(QStringLiteral("XJV_SU_99_20"));
    EXPECT_EQ(formsCreated, 2);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 2);
}

TEST(MainWindowCatalog, RefusesIncompleteAndDuplicateEntries) {
    CatalogEntries entries;
    entries.add(
        formEntry(QStringLiteral("XJV_SU_99_30"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmA")));
    EXPECT_THROW(MenuCatalog::add(formEntry(QStringLiteral("xjv_su_99_30"), {QStringLiteral("Deterioros")},
                                            QStringLiteral("FrmB"))),
                 std::logic_error);
    MenuEntry noForm =
        formEntry(QStringLiteral("XJV_SU_99_31"), {QStringLiteral("Deterioros")}, QStringLiteral("FrmC"));
    noForm.create = nullptr;
    EXPECT_THROW(MenuCatalog::add(noForm), std::logic_error);
    EXPECT_THROW(MenuCatalog::add(formEntry(QStringLiteral("XJV_SU_99_32"), {}, QStringLiteral("FrmD"))),
                 std::logic_error);
}

TEST(MainWindowStatus, OneTickShowsUserCompanyDateAndCountsIdleTime) {
    test::TestEnv env;
    DM_Variables_Menu().sNombre_Usuario = QStringLiteral("JPEREZ");
    DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CORDILLERA");
    auto window = makeWindow();
    EXPECT_EQ(window->timer()->interval(), 1000);
    EXPECT_TRUE(window->timer()->isActive());

    window->onTimerTick();

    const session::StatusPanels& panels = window->statusPanels();
    EXPECT_TRUE(panels.usuario()->text().contains(QStringLiteral("JPEREZ")));
    EXPECT_TRUE(panels.empresa()->text().contains(QStringLiteral("CORDILLERA")));
    // dd/mm/yyyy: ten characters with the separators in place.
    const QString date = panels.fecha()->text();
    EXPECT_EQ(date.size(), 10);
    EXPECT_EQ(QDate::fromString(date, QStringLiteral("dd/MM/yyyy")), QDate::currentDate());
    EXPECT_EQ(DM_Variables_Menu().iSegundos_Inactivo, 1);
}

TEST(MainWindowIdle, InputResetsWithinLimitAndLocksAfterIt) {
    test::TestEnv env;
    auto window = makeWindow();
    DM_Variables_Menu().iLimite_Inactividad = 3;
    KeyProbe probe;
    auto press = [&probe] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&probe, &key);
    };

    window->onTimerTick();
    window->onTimerTick();
    press();
    EXPECT_EQ(probe.keys, 1);
    EXPECT_EQ(DM_Variables_Menu().iSegundos_Inactivo, 0);
    EXPECT_FALSE(window->idleLock().locked());

    for (int i = 0; i < 3; ++i) {
        window->onTimerTick();
    }
    press();  // the first input after the limit opens the lock and goes nowhere else
    EXPECT_TRUE(window->idleLock().locked());
    press();
    EXPECT_EQ(probe.keys, 1);
}

// The lock window's own message boxes under the main window's real input filter: Qt's message
// boxes, closed the way a user closes them (Return, or a click on "Aceptar"). A box the filter
// swallowed would stay open; the watchdog then closes everything so that the test fails, not hangs.
TEST(MainWindowIdle, TheLockWindowsMessageBoxesCanBeClosed) {
    struct Case {
        const char* what;
        QStringList passwords;  // typed one after another into the lock window
        std::optional<session::AccountCheck> verdict;
        bool clickBox;  // close the boxes with the mouse instead of Return
        QStringList boxes;
        bool ended;
    };
    const QString wrong = QStringLiteral("Contraseña incorrecta.");
    const Case cases[] = {
        {"wrong then right", {QStringLiteral("otra"), QStringLiteral("x")}, {}, false, {wrong}, false},
        {"wrong, clicked", {QStringLiteral("otra"), QStringLiteral("x")}, {}, true, {wrong}, false},
        {"too many attempts",
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         {},
         false,
         {wrong, wrong, QStringLiteral("Demasiados intentos fallidos. El programa se cerrará.")},
         true},
        {"account locked",
         {QStringLiteral("x")},
         session::AccountCheck::Locked,
         true,
         {QStringLiteral("La cuenta está bloqueada. El programa se cerrará.")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEnv env;
        core::QtUi qtUi;
        core::setUi(&qtUi);
        auto checker = std::make_unique<session::FakeAccountChecker>(QStringLiteral("x"));
        if (c.verdict) {
            checker->setVerdict(*c.verdict);
        }
        TFRM_MenuSuper window(nullptr, std::move(checker));
        bool ended = false;
        window.setSessionEndHandler([&ended] { ended = true; });
        window.show();
        DM_Variables_Menu().iLimite_Inactividad = 1;
        window.onTimerTick();

        QStringList boxes;
        QStringList passwords = c.passwords;
        bool watchdogFired = false;
        bool typing = false;
        QEventLoop loop;
        auto sendKey = [](QWidget* target, int key) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        };
        QTimer driver;
        driver.setInterval(10);
        // Ends the nested loops of whatever is still open, then the test's own.
        auto giveUp = [&] {
            driver.stop();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) {
                    dialog->done(QDialog::Rejected);
                }
            }
            loop.quit();
        };
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!box->isVisible()) {
                    return;
                }
                boxes << box->text();
                if (c.clickBox) {
                    QAbstractButton* button = box->buttons().value(0);
                    const QPointF at = QRectF(button->rect()).center();
                    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(button, &press);
                    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(button, &release);
                } else {
                    sendKey(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
                }
                if (box->isVisible()) {
                    boxes << QStringLiteral("(still open)");
                    giveUp();
                }
            } else if (auto* lock = qobject_cast<session::LockWindow*>(modal)) {
                if (!passwords.isEmpty() && lock->isVisible() && !typing) {
                    // From the event loop: the box it opens runs a loop of its own, and this timer
                    // does not fire again while its handler has not returned.
                    typing = true;
                    QTimer::singleShot(0, lock, [&, lock] {
                        typing = false;
                        lock->passwordEdit()->setText(passwords.takeFirst());
                        sendKey(lock->passwordEdit(), Qt::Key_Return);
                    });
                }
            } else if (modal == nullptr && !window.idleLock().locked()) {
                loop.quit();
            } else if (modal == nullptr && ended) {
                loop.quit();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            giveUp();
        });

        // The first input after the limit locks the session.
        sendKey(window.mdiArea(), Qt::Key_A);
        ASSERT_TRUE(window.idleLock().locked());
        driver.start();
        watchdog.start(10000);
        loop.exec();
        QCoreApplication::processEvents();

        EXPECT_FALSE(watchdogFired);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(window.idleLock().locked(), c.ended);
    }
}

TEST(MainWindowDevelopment, TheTitleAndTheStatusBarShowDevelopmentMode) {
    for (const bool development : {false, true}) {
        test::TestEnv env;
        DM_Variables_Menu().bDesarrollo = development;
        auto window = makeWindow();
        window->show();
        window->onTimerTick();
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral("MODO DESARROLLO")), development);
        EXPECT_EQ(window->statusPanels().desarrollo()->isVisible(), development);
        EXPECT_EQ(window->statusPanels().desarrollo()->text(),
                  QStringLiteral("MODO DESARROLLO: sin control de derechos"));
    }
}

TEST(MainWindowExit, SalirClosesTheWindowAndClearsTheContext) {
    test::TestEnv env;
    auto window = makeWindow();
    window->show();
    DM_Variables_Menu().sLlamado_Desde = QStringLiteral("NCG188");

    window->findChild<QAction*>(QStringLiteral("Salir"))->trigger();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(DM_Variables_Menu().sLlamado_Desde.isEmpty());
    EXPECT_FALSE(window->timer()->isActive());
}

}  // namespace
