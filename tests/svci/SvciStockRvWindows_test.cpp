// The SVCI equity stock windows: every missing input said at once, a calculation on the demo that
// makes the outputs usable, and the send from the window: its waiting window and its save dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "FakeSvciServer.h"
#include "core/Settings.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"

#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "svci/TFrmSusesoSVCIStockRv.h"
#include "svci/TFrmSusesoSVCIStockRvInt.h"

using namespace Qt::Literals::StringLiterals;

TEST(SvciStockRvWindows, EveryMissingInputIsSaidAndNothingRuns) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCIStockRv form;
    form.Combo_Cartera->setEditText(QString());
    form.EdFecha_Calculo->clear();
    form.DirectoryEdit1->clear();
    for (QComboBox* c :
         {form.custodia.Ed_Custodiable, form.custodia.Ed_Excepciones, form.custodia.Ed_NoCustodiable})
        c->setCurrentIndex(-1);
    session::reg::click(form, u"BTN_Calculo"_s);
    QStringList dichos;
    for (const auto& m : env.ui().messages())
        dichos << m.text;
    EXPECT_EQ(dichos,
              (QStringList{u"Debe Seleccionar una Cartera Válida"_s,
                           u"Debe Seleccionar Fecha de Cierre Válida"_s, u"Debe indicar Directorio Válido"_s,
                           u"Debe indicar Clasificacion Custodia Custodiable Válido"_s,
                           u"Debe indicar Clasificacion Custodia Excepcion Válido"_s,
                           u"Debe indicar Clasificacion Custodia no Custodiable Válido"_s}));
    EXPECT_FALSE(form.BtnExcel->isEnabled());

    svci::TFrmSusesoSVCIStockRvInt extranjero;
    env.ui().clear();
    extranjero.Combo_Cartera->setEditText(QString());
    extranjero.EdFecha_Calculo->clear();
    extranjero.DirectoryEdit1->clear();
    session::reg::click(extranjero, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().messages().size(), 3);
}

TEST(SvciStockRvWindows, TheDemoLotIsCalculatedFromTheWindow) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    svci::TFrmSusesoSVCIStockRv form;
    EXPECT_EQ(form.windowTitle(), u"Stock RV Nacional"_s);
    EXPECT_FALSE(form.Btn_GeneraXML->isEnabled());
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    form.DirectoryEdit1->setText(u"/tmp"_s);
    session::reg::click(form, u"BTN_Calculo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(form.BtnExcel->isEnabled());
    EXPECT_TRUE(form.Btn_GeneraXML->isEnabled());
    core::Query q(env.db());
    // The demo's CMPC shares: 1,000 and 500 bought, 1,200 sold, 300 still held.
    q.exec(u"SELECT FOLIO_INTERNO, VALOR_NOMINAL FROM YQ_SVCI_STOCK_RV"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"9222"_s);
    EXPECT_DOUBLE_EQ(q.asDouble(1), 300);
    EXPECT_FALSE(q.next());
}

namespace {

// The demo's national stock of VIDA01 at 28/06/2024, calculated from the window with the portfolio
// chosen in the combo ("Consolida" not ticked), and the SVCI server at 'servidor'.
void calculateDemoStock(svci::TFrmSusesoSVCIStockRv& form, test::TestEnv& env, const QTemporaryDir& dir,
                        const QString& servidor) {
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    core::IniSettings(DM_Variables_Menu().sArchivo_Ini).writeString(u"SVCI"_s, u"Servidor"_s, servidor);
    session::reg::fill(form, u"Combo_Cartera"_s, u"VIDA01"_s);
    form.EdFecha_Calculo->setText(u"28/06/2024"_s);
    form.DirectoryEdit1->setText(dir.path());
    session::reg::click(form, u"BTN_Calculo"_s);
    ASSERT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    ASSERT_FALSE(form.CheckBoxConsolida->isChecked());
    env.ui().clear();
}

}  // namespace

TEST(SvciStockRvWindows, ThePortfolioChosenInTheWindowIsWrittenAndSent) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    // An earlier consolidation of the session left PATRIM01 under the run id: without the tick the
    // window's own portfolio holds.
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s +
             QString::number(session::RunId()) + u", 'CORDILLERA', 'PATRIM01')"_s);
    test::FakeSvciServer server;
    QTemporaryDir dir;
    svci::TFrmSusesoSVCIStockRv form;
    calculateDemoStock(form, env, dir, server.address());
    env.ui().answerFileName(dir.filePath(u"nac.XML"_s));
    session::reg::click(form, u"Btn_GeneraXML"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Informes Generados y enviados"_s);
    ASSERT_EQ(server.requests.size(), 1);
    const QString xml = test::soapRequest(server.requests[0].body).valores.value(u"sXml"_s);
    // The demo's CMPC lot: 300 units still held, one row, so the total says 2.
    EXPECT_TRUE(xml.contains(u"<UNIDADES>300</UNIDADES>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<TOTAL_REGISTRO>2</TOTAL_REGISTRO>"_s));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"nac.XML"_s)));
}

TEST(SvciStockRvWindows, TheWindowShowsTheSendToItsServerAndAnyWayOfClosingItCancels) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    test::FakeSvciServer server;
    server.modo = test::FakeSvciServer::Modo::Mudo;  // accepts the call and never answers
    QTemporaryDir dir;
    svci::TFrmSusesoSVCIStockRv form;
    calculateDemoStock(form, env, dir, server.address());
    // Were the window only hidden, the call would end by this time-out instead.
    core::IniSettings(DM_Variables_Menu().sArchivo_Ini).writeString(u"SVCI"_s, u"TiempoEspera"_s, u"10"_s);
    struct Case {
        const char* name;
        std::function<void(QProgressDialog&)> cierra;
    };
    const Case cases[] = {
        {"its Cancelar",
         [](QProgressDialog& d) {
             for (QPushButton* b : d.findChildren<QPushButton*>())
                 if (b->text() == u"Cancelar"_s)
                     b->click();
         }},
        {"Esc",
         [](QProgressDialog& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &esc);
         }},
        // Esc that reaches the window itself, when no shortcut took it first (a window manager
        // that has not made it the active window): the dialog's own reject.
        {"Esc taken by the window", [](QProgressDialog& d) { d.reject(); }},
        {"the title bar", [](QProgressDialog& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype llamadas = server.requests.size();
        env.ui().clear();
        if (QFile::exists(dir.filePath(u"Respuesta_Web_Service_Stock_RV.txt"_s)))
            env.ui().answerQuestion(true);  // the previous send's log
        env.ui().answerFileName(dir.filePath(u"nac.XML"_s));
        bool visible = false, botonesGrises = false;
        QString texto;
        QTimer::singleShot(300, [&] {
            auto* espera = form.findChild<QProgressDialog*>(u"SendProgress"_s);
            ASSERT_NE(espera, nullptr);
            visible = espera->isVisible();
            texto = espera->labelText();
            botonesGrises = !form.Btn_GeneraXML->isEnabled() && !form.BtnExcel->isEnabled();
            c.cierra(*espera);
        });
        session::reg::click(form, u"Btn_GeneraXML"_s);
        EXPECT_TRUE(visible);
        EXPECT_TRUE(botonesGrises);
        EXPECT_EQ(texto, u"Enviando nac.XML al servidor SVCI "_s + server.address());
        EXPECT_TRUE(env.ui().lastMessage().text.contains(u"cancelado por el usuario"_s))
            << env.ui().lastMessage().text.toStdString();
        EXPECT_FALSE(env.ui().contains(u"Informes Generados y enviados"_s));
        EXPECT_FALSE(form.findChild<QProgressDialog*>(u"SendProgress"_s));  // gone with the send
        EXPECT_TRUE(form.Btn_GeneraXML->isEnabled());
        EXPECT_EQ(server.requests.size(), llamadas + 1);
    }
}

namespace {

// A save dialog that the user reads for a while before saving: a real modal window, answered after
// Qt's minimum duration for a progress window, which must stay the window on top all that time.
class SlowSaveDialogUi : public core::ScriptedUi {
  public:
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override {
        QDialog guardar;
        QTimer::singleShot(QProgressDialog().minimumDuration() + 500, &guardar, [&] {
            encimaDelGuardar = QApplication::activeModalWidget() != &guardar;
            guardar.accept();
        });
        guardar.exec();
        return core::ScriptedUi::saveFileName(title, dir, filter);
    }
    bool encimaDelGuardar = false;  // another modal window took the save dialog's place
};

}  // namespace

TEST(SvciStockRvWindows, ASaveDialogReadAtLeisureIsNeitherCoveredNorCancelled) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    test::FakeSvciServer server;
    QTemporaryDir dir;
    svci::TFrmSusesoSVCIStockRv form;
    calculateDemoStock(form, env, dir, server.address());
    SlowSaveDialogUi ui;
    core::setUi(&ui);
    ui.answerFileName(dir.filePath(u"nac.XML"_s));
    session::reg::click(form, u"Btn_GeneraXML"_s);
    core::setUi(&env.ui());
    EXPECT_FALSE(ui.encimaDelGuardar);
    EXPECT_EQ(ui.lastMessage().text, u"Informes Generados y enviados"_s);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"nac.XML"_s)));
}
