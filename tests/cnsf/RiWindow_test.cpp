// The RI window: its checks before a run, the inputs it keeps in the settings file, a run from
// the closing it restored, and the window a run keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "cnsf/MenuEntries.h"
#include "cnsf/ri/TFrmGeneracion_Archivos_VAR_RI.h"
#include "core/Settings.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using cnsf::FileRunOutcome;

namespace {

// The closing of March 2025 the window keeps in its settings, with its folder when given.
void keepClosing(const QString& ini, const QString& folder = QString()) {
    core::IniSettings settings(ini);
    const QString s = u"VARMEXICO_RI"_s;
    settings.writeString(s, u"Fecha Cierre"_s, u"31/03/2025"_s);
    settings.writeString(s, u"Fecha Cierre Anterior"_s, u"28/02/2025"_s);
    settings.writeString(s, u"Fecha Inicio Cierre Anterior"_s, u"01/02/2025"_s);
    settings.writeString(s, u"Tipo Conversion"_s, u"MONEDA CARTERA"_s);
    settings.writeString(s, u"Tipo Conversion String"_s, u"Moneda_Cartera"_s);
    settings.writeString(s, u"Moneda Conversion"_s, u"MXN"_s);
    if (!folder.isEmpty())
        settings.writeString(s, u"Directorio"_s, folder);
}

// The demo's Mexican company with settings of the test's own.
class RiWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sEmpresa_Usuario = u"MEXVIDA"_s;
        DM_Variables_Menu().sArchivo_Ini = ini;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    const QString ini = QDir(dir.path()).filePath(u"xjv.ini"_s);
};

TEST_F(RiWindow, RefusesWithoutClosingOrFolderThenRunsTheKeptClosing) {

    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries())
        before << e.name;
    cnsf::addMenuEntries();
    // The catalogue is the program's: the entries this test added go when it ends.
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name))
                session::MenuCatalog::remove(e.name);
    });
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_95_02"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, (QStringList{u"Circulares"_s, u"Mexico"_s}));
    std::unique_ptr<QWidget> created(entry->create());
    auto* window = qobject_cast<cnsf::TFrmGeneracion_Archivos_VAR_RI*>(created.get());
    ASSERT_NE(window, nullptr);
    window->show();
    EXPECT_EQ(window->windowTitle(), u"Generación Archivos VAR RI"_s);
    EXPECT_EQ(window->Btn_GenerarClick(), FileRunOutcome::Declined);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);

    keepClosing(ini);
    window->FormActivate();
    EXPECT_EQ(window->closingPanel().edFecha_Cierre->text(), u"31/03/2025"_s);
    EXPECT_EQ(window->Btn_GenerarClick(), FileRunOutcome::Declined);
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Directorio destino"_s);

    session::reg::fill(*window, u"DirectoryEdit1"_s, dir.path());
    EXPECT_EQ(window->Btn_GenerarClick(), FileRunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().title, u"Generacion Archivos VAR"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado"_s);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(u"RI04213103.25S"_s)));
    EXPECT_EQ(core::IniSettings(ini).readString(u"VARMEXICO_RI"_s, u"Directorio"_s),
              dir.path());  // as typed, never in capitals
}

// Between two of its run's event passes the user clicks "&Generar" again, "&Salir" and the frame's
// X: the run goes on alone and the window, shown as the menu shows it, stays until it ends.
TEST_F(RiWindow, StaysAndRunsOnceWhileItsRunGoes) {
    keepClosing(ini, dir.path());
    QMdiArea area;
    area.show();
    QPointer<cnsf::TFrmGeneracion_Archivos_VAR_RI> window = new cnsf::TFrmGeneracion_Archivos_VAR_RI(nullptr);
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, window);
    // A second run would be asked to replace the file the first one writes.
    env.ui().answerQuestion(true);
    bool clickedInRun = false;
    QTimer::singleShot(0, window, [&] {
        clickedInRun = true;
        window->BtnGenerar->click();
        window->BBtn_Salir->click();
        sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_EQ(window->Btn_GenerarClick(), FileRunOutcome::Done);
    ASSERT_TRUE(clickedInRun);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(sub->isVisible());
    QStringList said;
    for (const core::UiMessage& m : env.ui().messages()) said << m.text;
    // Each refused: the second run, the exit button and the frame's close.
    const QString busy = u"Hay un proceso en curso en «"_s + window->windowTitle() + u"»: espere a que termine."_s;
    EXPECT_EQ(said, (QStringList{busy, busy, busy, u"Proceso Terminado"_s}));
    EXPECT_TRUE(env.ui().hasPendingAnswers());
    env.ui().clear();

    window->BBtn_Salir->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(sub.isNull());
}

}  // namespace
