// unity-build: separate (its file-local names repeat those of a file beside it)
// The repos register of file B7 over the demo closing of 28/06/2024 (portfolio VIDA01, two repos):
// only the TSA mark and the valuation method change, the save waits for the edit button, and a
// database failure half way through a save leaves the table as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "circular1835/b7/TFrmIngPactos2007.h"
#include "circular1835/b7/TFrmPactos2007.h"
#include "circular1835/support/RegisterChecks.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmIngPactos2007;
using circular1835::b7::TFrmPactos2007;
using session::reg::click;
using session::reg::fill;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

class B7ReposRegisterTest : public ::testing::Test {
  protected:
    B7ReposRegisterTest() : window((startSession(), nullptr)) { window.show(); }

    void openDemoSet(bool edit = true) {
        session::DialogScript script;
        script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
        window.BTN_BuscarClick();
        if (edit)
            window.EditarCiaClick();
    }

    // The dialog on the grid's row of the folio, answered by 'driver'.
    void modify(const QString& folio, const std::function<void(TFrmIngPactos2007&)>& driver) {
        for (int r = 0; r < window.T_TmpDatosB7_6.rowCount(); ++r)
            if (window.T_TmpDatosB7_6.at(r, u"FOLIO_OPERACION"_s).asString() == folio)
                window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(r, 0));
        session::DialogScript script;
        script.then([&](QDialog& d) { driver(static_cast<TFrmIngPactos2007&>(d)); });
        window.Modificar1Click();
    }

    std::string stored(const QString& columns) {
        return test::rowsOf(
            env, u"SELECT "_s + columns +
                     u" FROM YQ_SUP_1835_B7_6 WHERE Cartera = 'VIDA01' ORDER BY Folio_Operacion"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmPactos2007 window;
};

TEST_F(B7ReposRegisterTest, OnlyTheMarkAndTheMethodChangeAndOnlyAfterEdit) {
    openDemoSet(false);
    ASSERT_EQ(window.T_TmpDatosB7_6.recordCount(), 2);
    EXPECT_FALSE(window.Combo_Cartera->isEnabled());
    EXPECT_FALSE(window.Modificar1->isEnabled());
    // Shown, not edited: neither the dialog nor the save.
    window.Modificar1Click();
    EXPECT_FALSE(window.SpeedButton1Click());
    EXPECT_TRUE(env.ui().messages().isEmpty());

    window.EditarCiaClick();
    const std::string before = stored(u"VALOR_PACTADO, TASA_PACTO, NOMBRE"_s);
    modify(u"9501"_s, [&](TFrmIngPactos2007& d) {
        // The stored "SI" shows as its code; the other inputs only show.
        EXPECT_EQ(d.Ed_TSA->currentText(), u"S"_s);
        EXPECT_EQ(d.Ed_Metodo_Valoriz->currentText(), u"CA"_s);
        EXPECT_TRUE(d.findChild<QLineEdit*>(u"Ed_VALOR_PACTADO"_s)->isReadOnly());
        fill(d, u"Ed_TSA"_s, u"N"_s);
        fill(d, u"Ed_Metodo_Valoriz"_s, u"VR"_s);
        click(d, u"BitBtn1"_s);
    });
    // Accepted unchanged, the other repo keeps its "NO".
    modify(u"9502"_s, [](TFrmIngPactos2007& d) {
        EXPECT_EQ(d.Ed_TSA->currentText(), u"N"_s);
        click(d, u"BitBtn1"_s);
    });
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    EXPECT_EQ(stored(u"FOLIO_OPERACION, TSA, METOD_CLASIF_VALORIZ_EEFF"_s), "9501|NO|VR\n9502|NO|CA");
    EXPECT_EQ(stored(u"VALOR_PACTADO, TASA_PACTO, NOMBRE"_s), before);
}

TEST_F(B7ReposRegisterTest, AnUnlistedCodeIsRefusedAndARowWithoutOperationTypeIsNotOpened) {
    openDemoSet();
    modify(u"9501"_s, [&](TFrmIngPactos2007& d) {
        fill(d, u"Ed_Metodo_Valoriz"_s, u"XX"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Metodo Clasif. Valorizacion Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Metodo Clasif. Valorizacion"_s);
        EXPECT_TRUE(d.Ed_Metodo_Valoriz->currentText().isEmpty());
        click(d, u"BitBtn2"_s);
    });
    EXPECT_EQ(window.T_TmpDatosB7_6.at(0, u"METOD_CLASIF_VALORIZ_EEFF"_s).asString(), u"CA"_s);

    env.exec(u"UPDATE YQ_SUP_1835_B7_6 SET TIPO_OPERACION = NULL WHERE FOLIO_OPERACION = '9502'"_s);
    openDemoSet();
    modify(u"9502"_s, [](TFrmIngPactos2007& d) {
        ADD_FAILURE() << "the row without operation type opened";
        d.reject();
    });
}

TEST(B7ReposRegisterFaults, AFailedSaveLeavesTheMarksAsTheyWere) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmPactos2007 w;
    w.show();
    session::DialogScript script;
    script.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
    w.BTN_BuscarClick();
    w.EditarCiaClick();
    for (int r = 0; r < 2; ++r) {
        w.T_TmpDatosB7_6.setRecNo(r + 1);
        w.T_TmpDatosB7_6.edit();
        w.T_TmpDatosB7_6.field(u"TSA"_s).setAsString(u"NO"_s);
        w.T_TmpDatosB7_6.field(u"METOD_CLASIF_VALORIZ_EEFF"_s).setAsString(u"VR"_s);
        w.T_TmpDatosB7_6.post();
    }
    test::expectUnchangedAfterFault(env, test::Fault::raise(u"YQ_SUP_1835_B7_6"_s, 2, u"UPDATE"_s),
                                    {u"YQ_SUP_1835_B7_6"_s}, [&] { EXPECT_FALSE(w.SpeedButton1Click()); },
                                    {u" Valores Grabados con Exito "_s});
}

}  // namespace
