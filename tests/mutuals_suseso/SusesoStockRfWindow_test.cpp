// The SUSESO stock window: a run from the window, its output buttons, and the last choices kept
// from one opening to the next.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "core/db/Query.h"
#include "mutual_runs/ScreenOrder.h"
#include "mutuals_suseso/MenuEntries.h"
#include "mutuals_suseso/TFrmSusesoStockRf.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(SusesoStockRfWindow, RunsFromTheWindowAndRemembersItsChoices) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    {
        auto form = std::make_unique<mutuals_suseso::TFrmSusesoStockRf>();
        // The demo's last choices and custody nodes are restored.
        EXPECT_EQ(form->Combo_Cartera->currentText(), u"VIDA01"_s);
        EXPECT_EQ(form->EdFecha_Calculo->text(), u"28/06/2024"_s);
        EXPECT_EQ(form->custodia.Ed_Custodiable->currentText(), u"Custodiables"_s);
        EXPECT_FALSE(form->BtnGenera->isEnabled());

        session::reg::fill(*form, u"Combo_Cartera"_s, u"PATRIM01"_s);
        session::reg::click(*form, u"BTN_Calculo"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
        EXPECT_EQ(form->BTN_Calculo->text(), u"&Proceso"_s);
        EXPECT_TRUE(form->BtnGenera->isEnabled());
        core::Query q(env.db());
        // The portfolio's one holding: the Central Bank bond bought for both portfolios together.
        q.exec(u"SELECT Folio_interno, Item_OMD FROM YQ_SUS_STOCK_RF"_s);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asString(0), u"1001"_s);
        EXPECT_EQ(q.asInt(1), 2);
        EXPECT_FALSE(q.next());
        form->close();
    }
    auto reopened = std::make_unique<mutuals_suseso::TFrmSusesoStockRf>();
    EXPECT_EQ(reopened->Combo_Cartera->currentText(), u"PATRIM01"_s);
    EXPECT_EQ(reopened->EdFecha_Calculo->text(), u"28/06/2024"_s);
}

TEST(SusesoStockRfWindow, ADateThatIsNoDateIsRefused) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmSusesoStockRf form;
    form.EdFecha_Calculo->setText(u"31/02/2024"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Fecha de Cierre Válida"_s);
    core::Query q(env.db());
    q.exec(u"SELECT COUNT(*) FROM YQ_SUS_STOCK_RF"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 0);
}

// The Excel copy says "Archivo Generado" only when its workbook was written: a folder it cannot
// write into is told, and nothing is said to be generated.
TEST(SusesoStockRfWindow, TheExcelCopyIsGeneratedOnlyWhenItsWorkbookIsWritten) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QTemporaryDir dir;
    QFile plainFile(dir.filePath(u"lleno"_s));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    reports::ScopedFileOpener opener;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    DM_Global_Var().bExiste_Dll = true;
    mutuals_suseso::TFrmSusesoStockRf form;
    session::reg::click(form, u"BTN_Calculo"_s);
    ASSERT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);

    struct Case {
        const char* name;
        QString folder;
        bool written;
    };
    const Case cases[] = {
        {"a folder it can write into", dir.path() + u"/"_s, true},
        {"a folder under a plain file", dir.filePath(u"lleno/"_s), false},
    };
    for (const Case& c : cases) {
        DM_Variables_Menu().sDirExcel = c.folder;
        env.ui().clear();
        const qsizetype before = opener.opened().size();
        session::reg::click(form, u"BtnExcel"_s);
        EXPECT_EQ(opener.opened().size() - before, c.written ? 1 : 0) << c.name;
        EXPECT_EQ(env.ui().contains(u"Archivo Generado"_s), c.written) << c.name;
        EXPECT_EQ(env.ui().contains(u"No se pudo grabar el libro"_s), !c.written) << c.name;
    }
}

// Shown as the menu shows it, the window is left by "&Salir" and by its frame while its Excel copy
// of a long stock lets the events through: it stays, the copy ends as it would, and "&Salir" closes
// it once the copy ended.
TEST(SusesoStockRfWindow, StaysUntilItsExcelCopyEnds) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
    DM_Global_Var().bExiste_Dll = true;
    // More rows than the export writes between two of its event passes.
    env.exec(u"INSERT INTO YQ_SUS_STOCK_RF (Empresa, Cartera, FECHA_PROCESO, TIPO_FONDO, Folio_interno, Item_OMD)"
             u" WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
             u" SELECT 'CORDILLERA', 'VIDA01', '2024-06-28', 'A', i, 1 FROM n"_s);

    QMdiArea area;
    area.show();
    QPointer<mutuals_suseso::TFrmSusesoStockRf> form = new mutuals_suseso::TFrmSusesoStockRf;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    ASSERT_EQ(form->EdFecha_Calculo->text(), u"28/06/2024"_s);
    const bool leftMidWay = test::leaveMidRun(*form, [&] { form->BtnExcel->click(); }, [&] {
        form->BTN_Salir->click();
        sub->close();
    });
    ASSERT_TRUE(leftMidWay);
    ASSERT_FALSE(form.isNull());
    ASSERT_FALSE(sub.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(opener.opened().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Generado"_s);
    EXPECT_TRUE(form->BtnExcel->isEnabled());
    EXPECT_TRUE(form->BTN_Calculo->isEnabled());

    form->BTN_Salir->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
}

// Tab goes down the window as it stands on screen: the inputs, the row of buttons left to right,
// then the custody group below them; the same in every SUSESO and mutual window of the frame.
TEST(SusesoStockRfWindow, TabFollowsTheScreenInEveryWindowOfTheFrame) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    mutuals_suseso::TFrmSusesoStockRf form;
    form.show();
    QStringList chain;
    for (QWidget* w : test::tabChain(form))
        chain << w->objectName();
    const qsizetype proceso = chain.indexOf(u"BTN_Calculo"_s);
    ASSERT_GE(proceso, 0);
    EXPECT_EQ(chain.mid(proceso), (QStringList{u"BTN_Calculo"_s, u"BTN_Errores"_s, u"BtnGenera"_s, u"BtnExcel"_s,
                                               u"BTN_Salir"_s, u"Ed_Custodiable"_s, u"Ed_Excepciones"_s,
                                               u"Ed_NoCustodiable"_s}));
    form.close();

    test::expectTabFollowsTheScreen(mutuals_suseso::addMenuEntries);
}
