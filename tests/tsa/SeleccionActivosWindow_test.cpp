// The asset selection window as the process window opens it (all portfolios of the run, the
// closing of 28/06/2024, process "PROC-TSA"): a selection locks the parameters, a tick changes the
// totals shown, "Aceptar" stores the marks and returns to the parameters, and a failed save says so
// and keeps both the stored marks and the pages.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "DemoPortfolios.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/selection/TFrmSeleccionActivos.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

class SeleccionActivosWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        tsa_test::sinBonosDeLaCorrida(env);
        DM_Global_Var().sCarteraTSA = u"VIDA01"_s;
        DM_Global_Var().dFechaCierreTSA = test::dmy(28, 6, 2024);
        DM_Global_Var().sTipo_Proceso_TSA = u"PROC-TSA "_s;
    }
    void TearDown() override {
        DM_Global_Var().sCarteraTSA.clear();
        DM_Global_Var().dFechaCierreTSA = 0;
        DM_Global_Var().sTipo_Proceso_TSA.clear();
    }
    // Ticks or unticks the Checked box of a fixed-income row as the grid does.
    void tick(TFrmSeleccionActivos& w, const QString& folio, bool on) {
        QAbstractItemModel* m = w.Grillas[0]->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == folio)
                m->setData(m->index(r, 2), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    QString marcasVida() {
        return test::tableRows(env,
                               u"SELECT Folio_Interno, Item_Omd, Incluye_en_Detalle FROM YQ_SUP_TSA_INCLUYE"
                               " WHERE Transaccion = 'CRF' ORDER BY Folio_Interno, Item_Omd"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(SeleccionActivosWindow, ASelectionIsMarkedAndStored) {
    TFrmSeleccionActivos w;
    EXPECT_EQ(w.windowTitle(), u"Incluye OMD. (Proceso: PROC-TSA)"_s);
    EXPECT_FALSE(w.Cbo_Cartera->isEnabled());  // fixed by the process window
    EXPECT_EQ(w.Ed_Fecha_Cierre->text(), u"28/06/2024"_s);
    EXPECT_FALSE(w.BTN_Marca->isEnabled());

    click(w, u"BTN_Seleccionar"_s);
    EXPECT_FALSE(w.BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(w.edEmisor->isEnabled());
    EXPECT_TRUE(w.BTN_Marca->isEnabled());
    EXPECT_EQ(w.EdTotales[0]->text(), u"233.161.983,00"_s);

    tick(w, u"8501"_s, true);
    EXPECT_EQ(w.EdTotales[0]->text(), u"427.001.983,00"_s);
    tick(w, u"1001"_s, false);
    EXPECT_EQ(w.EdTotales[0]->text(), u"193.840.000,00"_s);

    click(w, u"BTN_Marca"_s);
    EXPECT_TRUE(w.BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(w.BTN_Marca->isEnabled());
    EXPECT_EQ(w.EdTotal->text(), u"0,00"_s);
    EXPECT_EQ(marcasVida(), u"1001|2|S,1002|1|N,8501|1|N"_s);
}

TEST_F(SeleccionActivosWindow, AFailedSaveSaysSoAndKeepsMarksAndPages) {
    TFrmSeleccionActivos w;
    click(w, u"BTN_Seleccionar"_s);
    tick(w, u"8501"_s, true);
    tick(w, u"8502"_s, true);
    const QString antes = marcasVida();
    test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_INCLUYE"_s, 2));
    click(w, u"BTN_Marca"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(marcasVida(), antes);
    EXPECT_TRUE(w.BTN_Marca->isEnabled());
    EXPECT_EQ(w.seleccion().table(tsa::AssetPage::RentaFija).rowCount(), 6);
}

TEST_F(SeleccionActivosWindow, CopyOfEarlierMarksAsksBeforeReplacingTheDatesMarks) {
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_INCLUYE (Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, "
        u"Proceso,"
        " Incluye_en_Detalle) VALUES ('2024-05-31', 'CORDILLERA', 'CRF', '8503', 1, 'PROC-TSA', 'S')"_s);
    TFrmSeleccionActivos w;
    env.ui().answerQuestion(false);
    click(w, u"BTN_Copia_Marca"_s);
    EXPECT_TRUE(env.ui().contains(
        u"Existen Activos Seleccionados al 28/06/2024, ¿Desea remplazarlos por los del proceso anterior?"_s));
    EXPECT_TRUE(w.BTN_Seleccionar->isEnabled());

    env.ui().answerQuestion(true);
    click(w, u"BTN_Copia_Marca"_s);
    const core::MemTable& rf = w.seleccion().table(tsa::AssetPage::RentaFija);
    QStringList marcados;
    for (int r : rf.rows())
        if (rf.at(r, u"Checked"_s).asString() == u"S"_s)
            marcados << rf.at(r, u"Folio_Interno"_s).asString();
    EXPECT_EQ(marcados, QStringList{u"8503"_s});
}

TEST_F(SeleccionActivosWindow, MissingParametersAreAskedFor) {
    DM_Global_Var().sCarteraTSA = u"CONSOLIDA"_s;
    TFrmSeleccionActivos w;
    EXPECT_TRUE(w.Cbo_Cartera->isEnabled());
    click(w, u"BTN_Seleccionar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Cartera "_s);
    EXPECT_TRUE(w.BTN_Seleccionar->isEnabled());
}

// Left by "Salir" or its frame while its pages fill (they let the window's events through), the
// window shown as the process window shows it stays until they are filled, and closes after.
TEST_F(SeleccionActivosWindow, StaysWhileItsPagesFill) {
    for (const bool salir : {true, false}) {
        SCOPED_TRACE(salir ? "Salir" : "frame");
        QMdiArea area;
        area.show();
        QPointer<TFrmSeleccionActivos> w = new TFrmSeleccionActivos;
        QPointer<QMdiSubWindow> sub = session::showAsMdiChild(area, w);
        ASSERT_TRUE(test::leaveMidRun(*w, [&] { w->BTN_Seleccionar->click(); }, [&] {
            if (salir)
                w->btnCC->click();
            else
                sub->close();
        }));
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(w->BTN_Seleccionar->isEnabled());  // the pages are shown
        EXPECT_GT(w->Grillas[0]->model()->rowCount(), 1);
        sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

}  // namespace
