#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "RealEstateFixture.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

using FieldHandlers = test::RealEstateTest;

// Takes the row of the search whose first column is take (cancels when absent) and keeps what it listed.
struct Pick {
    QString take;
    QStringList shown;
    session::DialogDriver driver() {
        return [this](QDialog& d) {
            auto& dialog = static_cast<TFrmBusqueda&>(d);
            for (int r = 0; r < dialog.visibleRowCount(); ++r)
                shown << dialog.visibleText(r, 0) + u'/' + dialog.visibleText(r, 1);
            for (int r = 0; r < dialog.visibleRowCount(); ++r) {
                if (dialog.visibleText(r, 0) == take) {
                    dialog.setCurrentVisibleRow(r);
                    session::acceptButton(dialog.Botones)->click();
                    return;
                }
            }
            session::cancelButton(dialog.Botones)->click();
        };
    }
};

TEST_F(FieldHandlers, LeavingTheInstrumentChecksItsKindAndOpensThePurchaseSearch) {
    window->insertRecord();
    fill(*window, u"Ed_Folio"_s, u"1001"_s);
    fill(*window, u"Ed_Item"_s, u"1"_s);
    fill(*window, u"Cbo_Instrumento"_s, u""_s);
    EXPECT_TRUE(window->Ed_Folio->text().isEmpty());
    EXPECT_TRUE(window->Ed_Item->text().isEmpty());
    EXPECT_FALSE(window->BTN_buscar_Transacciones->isEnabled());

    env.ui().clear();
    fill(*window, u"Cbo_Instrumento"_s, u"BRAIZ"_s);
    EXPECT_TRUE(env.ui().messages().isEmpty());
    EXPECT_TRUE(window->BTN_buscar_Transacciones->isEnabled());
    EXPECT_TRUE(window->Ed_Folio->isEnabled());

    fill(*window, u"Cbo_Instrumento"_s, u"BCU"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe Equivalencia Para Instrumento : BCU"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
    EXPECT_FALSE(window->BTN_buscar_Transacciones->isEnabled());
}

TEST_F(FieldHandlers, ThePurchaseSearchListsThePortfoliosLinesOfTheInstrument) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
             " Tipo_Instrum, Instrumento) VALUES ('CORDILLERA', 'CRF', '1001', 3, 'VIDA01', 'BRAIZ-01', 'S', 'BRAIZ');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
             " Tipo_Instrum, Instrumento) VALUES ('CORDILLERA', 'CRF', '1001', 4, 'VIDA01', 'BCU0300130', 'S', 'BCU');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
             " Tipo_Instrum, Instrumento) VALUES ('CORDILLERA', 'CRF', '1002', 2, 'CUI01', 'BRAIZ-02', 'S', 'BRAIZ')"_s);
    session::DialogScript script;
    Pick pick{u"1001"_s, {}};
    script.then(pick.driver());
    fillNewProperty();
    click(*window, u"BTN_buscar_Transacciones"_s);
    EXPECT_EQ(pick.shown, QStringList{u"1001/3"_s});
    EXPECT_EQ(window->Ed_Folio->text(), u"1001"_s);
    EXPECT_EQ(window->Ed_Item->text(), u"3"_s);
}

TEST_F(FieldHandlers, APropertyAbroadAsksForItsRegulatorFromTheLegalPersons) {
    env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
             " VALUES ('SMV', 'J', 'Superintendencia del Mercado de Valores');"
             "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat)"
             " VALUES ('RNATURAL', 'N', 'Juan Pérez')"_s);
    fillNewProperty();
    EXPECT_TRUE(window->Ed_Regulador->isHidden());
    EXPECT_TRUE(window->Lbl_Regulador->isHidden());
    fill(*window, u"Tree_Pais"_s, u"US"_s);
    ASSERT_FALSE(window->Ed_Regulador->isHidden());
    EXPECT_TRUE(window->Btn_Regulador->isEnabled());

    session::DialogScript script;
    Pick legal{u"SMV"_s, {}};
    Pick natural{u"RNATURAL"_s, {}};
    script.then(legal.driver()).then(natural.driver());
    click(*window, u"Btn_Regulador"_s);
    EXPECT_EQ(window->Ed_Regulador->text(), u"SMV"_s);
    click(*window, u"Btn_Regulador"_s);  // a natural person is not offered: nothing taken
    EXPECT_FALSE(natural.shown.join(u',').contains(u"RNATURAL"_s));
    EXPECT_EQ(window->Ed_Regulador->text(), u"SMV"_s);

    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(value(u"SELECT REGULADOR FROM YQ_SUP_BRAIZ WHERE Rol = '00999-00001'"_s), u"SMV"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00999-00001"_s, core::EncodeDate(2025, 1, 1)));
    EXPECT_FALSE(window->Ed_Regulador->isHidden());

    fill(*window, u"Tree_Pais"_s, u"CL"_s);  // browsing: leaving the field changes nothing
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Tree_Pais"_s, u"CL"_s);
    EXPECT_TRUE(window->Ed_Regulador->isHidden());
    window->cancelRecord();
    EXPECT_TRUE(window->Ed_Regulador->isHidden());
}

}  // namespace
