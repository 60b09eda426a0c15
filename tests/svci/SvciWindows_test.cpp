// The SVCI windows: a calculation from the window and the output buttons it makes usable; every
// window's send and Excel copy over nothing to send and into a folder that refuses writes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "FakeSvciServer.h"
#include "core/Settings.h"
#include "mutual_runs/MutualForm.h"
#include "mutual_runs/ScreenOrder.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"

#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"
#include "svci/MenuEntries.h"
#include "svci/TFrmDescriptorRf.h"
#include "svci/TFrmSVCIStockRf.h"
#include "svci/TFrmSVCIStockRf_Int.h"
#include "svci/TFrmSVCI_DetalleRF.h"
#include "svci/TFrmSusesoSVCIOperRv.h"
#include "svci/TFrmSusesoSVCIStockRv.h"
#include "svci/TFrmSusesoSVCIStockRvInt.h"
#include "svci/TFrmSusesoSVCITablaDesarrollo.h"

using namespace Qt::Literals::StringLiterals;

TEST(SvciWindows, TheForeignStockSendsFromTheStartAndExportsAfterACalculation) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Fecha_Hasta,"
        u" Codigo_Equiv) VALUES ('SVS-1835', 'MOTIVO', 'BCS', '2000-01-01', NULL, 'N')"_s);
    auto* form = new svci::TFrmSVCIStockRf_Int;
    EXPECT_EQ(form->windowTitle(), u"Stock RF (Valorización Cartera) SVCI (Int)"_s);
    EXPECT_TRUE(form->BtnGenera->isEnabled());
    EXPECT_FALSE(form->BtnExcel->isEnabled());
    session::reg::fill(*form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form->EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::click(*form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_EQ(form->BTN_Calculo->text(), u"&Proceso"_s);
    EXPECT_TRUE(form->BtnExcel->isEnabled());
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(DM_Global_Var().sValorizacion_Proceso, u"NO"_s);
    delete form;
}

TEST(SvciWindows, TheDevelopmentTablesOutputsWaitForACalculation) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCITablaDesarrollo form;
    EXPECT_EQ(form.windowTitle(), u"Tabla de Desarrollo SVCI "_s);
    EXPECT_FALSE(form.BtnGenera->isEnabled());
    EXPECT_FALSE(form.BtnExcel->isEnabled());
    EXPECT_FALSE(form.BTN_Errores->isEnabled());
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BTN_Calculo->isEnabled());
    EXPECT_TRUE(form.BtnGenera->isEnabled());
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    core::Query q(env.db());
    // The demo's three bonds not reported in May.
    q.exec(
        u"SELECT COUNT(DISTINCT NEMOTECNICO) FROM YQ_SVCI_TABLA_DESARROLLO WHERE FECHA_PROCESO = '2024-06-28'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 3);
}

TEST(SvciWindows, EveryWindowSaysWhenItHasNothingToSendAndWhenItsCopyCannotBeWritten) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    test::FakeSvciServer server;
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    core::IniSettings(DM_Variables_Menu().sArchivo_Ini)
        .writeString(u"SVCI"_s, u"Servidor"_s, server.address());
    // A folder under a plain file refuses every write, whoever runs the test.
    QFile tapon(dir.filePath(u"lleno"_s));
    ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
    tapon.close();
    DM_Variables_Menu().sDirExcel = dir.filePath(u"lleno/"_s);
    DM_Global_Var().bExiste_Dll = true;

    using Maker = std::function<mutual_runs::MutualForm*()>;
    const struct {
        const char* ventana;
        Maker crea;
        const char* xml;
        bool porCartera;  // its documents hold the portfolio's rows
    } ventanas[] = {
        {"stock RV", [] { return new svci::TFrmSusesoSVCIStockRv; }, "Btn_GeneraXML", true},
        {"stock RV int", [] { return new svci::TFrmSusesoSVCIStockRvInt; }, "Btn_GeneraXML", true},
        {"operations RV", [] { return new svci::TFrmSusesoSVCIOperRv; }, "BtnGenera", true},
        {"stock RF", [] { return new svci::TFrmSVCIStockRf; }, "BtnGenera", true},
        {"stock RF int", [] { return new svci::TFrmSVCIStockRf_Int; }, "BtnGenera", true},
        {"detail RF", [] { return new svci::TFrmSVCI_DetalleRF; }, "BtnGenera", true},
        {"descriptors", [] { return new svci::TFrmDescriptorRf; }, "BtnGenera", false},
        {"development tables", [] { return new svci::TFrmSusesoSVCITablaDesarrollo; }, "BtnGenera", false},
    };
    for (const auto& v : ventanas) {
        SCOPED_TRACE(v.ventana);
        std::unique_ptr<mutual_runs::MutualForm> form(v.crea());
        session::reg::fill(*form, u"Combo_Cartera"_s, u"VIDA01"_s);
        form->EdFecha_Calculo->setText(u"31/01/2030"_s);  // no rows of any data set
        if (form->DirectoryEdit1)
            form->DirectoryEdit1->setText(dir.path());
        for (auto* b : form->findChildren<QPushButton*>())
            b->setEnabled(true);

        env.ui().clear();
        const qsizetype enviados = server.requests.size();
        if (v.porCartera) {
            session::reg::click(*form, QString::fromLatin1(v.xml));
            EXPECT_EQ(
                env.ui().lastMessage().text,
                u"No existen registros del 31/01/2030 para la cartera VIDA01: no se generó ni envió ningún archivo"_s);
            EXPECT_EQ(server.requests.size(), enviados);
        } else {
            // Its one document goes even empty: the supervisor learns there is nothing new.
            env.ui().answerFileName(dir.filePath(u"vacio.XML"_s));
            session::reg::click(*form, QString::fromLatin1(v.xml));
            EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Generado ..."_s);
            EXPECT_EQ(server.requests.size(), enviados + 1);
        }

        env.ui().clear();
        env.ui().answerQuestion(false);  // "¿Obtener Formato SVCI?"
        session::reg::click(*form, u"BtnExcel"_s);
        const core::UiMessage dicho = env.ui().lastMessage();
        EXPECT_EQ(dicho.kind, core::UiMessageKind::Error);
        EXPECT_FALSE(dicho.text.isEmpty());
        EXPECT_FALSE(env.ui().contains(u"Archivo Generado"_s));
        EXPECT_TRUE(form->BTN_Calculo->isEnabled());  // the window is usable again
    }
}

// Shown as the menu shows it, the development tables' window is left by "&Salir" and by its frame
// while its Excel copy of a long table lets the events through: it stays, the copy ends as it
// would, and "&Salir" closes it once the copy ended.
TEST(SvciWindows, TheDevelopmentTablesWindowStaysUntilItsExcelCopyEnds) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    DM_Variables_Menu().sDirExcel = dir.path() + u"/"_s;
    DM_Global_Var().bExiste_Dll = true;
    // More rows than the export writes between two of its event passes.
    env.exec(u"INSERT INTO YQ_SVCI_TABLA_DESARROLLO (Empresa, FECHA_PROCESO, NEMOTECNICO, NRO_CUPON)"
             u" WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
             u" SELECT 'CORDILLERA', '2024-06-28', 'BONO', i FROM n"_s);

    QMdiArea area;
    area.show();
    QPointer<svci::TFrmSusesoSVCITablaDesarrollo> form = new svci::TFrmSusesoSVCITablaDesarrollo;
    QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, form);
    form->EdFecha_Calculo->setText(u"28/06/2024"_s);
    form->BtnExcel->setEnabled(true);
    env.ui().answerQuestion(false);  // "¿Obtener Formato SVCI?"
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

    form->BTN_Salir->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
}

// Tab goes down every SVCI window as it stands on screen.
TEST(SvciWindows, TabFollowsTheScreen) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    test::expectTabFollowsTheScreen(svci::addMenuEntries);
}
