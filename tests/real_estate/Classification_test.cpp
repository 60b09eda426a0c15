#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "session/dialogs/ClasificaObjetos.h"
#include "session/dialogs/ModalDialog.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

using ClassificationTest = test::RealEstateTest;

// Picks a node as the user does: the choice, then the handler of the closing tree.
void chooseNode(session::TfrmClasifObjDlg& dialog, const QString& description) {
    dialog.Cbo_Clasificacion->setCurrentIndex(dialog.Cbo_Clasificacion->findText(description));
    dialog.nodeChosen();
}

TEST_F(ClassificationTest, APropertyIsClassifiedFromTheRegisterUnderCompanyX) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00456-00012"_s, core::EncodeDate(2021, 7, 1)));
    session::DialogScript script;
    QString caption;
    int rowsAfter = -1;
    script
        .then([&](QDialog& d) {
            auto& list = static_cast<session::TfrmClasificaObjetos&>(d);
            caption = list.windowTitle();
            EXPECT_EQ(list.Grid->rowCount(), 0);
            click(list, u"Btn_Insertar"_s);
            rowsAfter = list.Grid->rowCount();
        })
        .then([&](QDialog& d) {
            auto& dialog = static_cast<session::TfrmClasifObjDlg&>(d);
            EXPECT_EQ(dialog.windowTitle(), u"Ingreso de Clasificaciones para: ROL: 00456-00012"_s);
            click(dialog, u"Btn_Aceptar"_s);
            EXPECT_EQ(env.ui().lastMessage().text, u"Código de Clasificación no es válido"_s);
            fill(dialog, u"Cbo_Codigo"_s, u"ZONA_BZ"_s);
            click(dialog, u"Btn_Aceptar"_s);
            EXPECT_EQ(env.ui().lastMessage().text, u"No se a ingresado clasificación"_s);
            // The classification takes leaves only: the root with its branches is refused.
            chooseNode(dialog, u"Chile"_s);
            EXPECT_EQ(env.ui().lastMessage().text,
                      u"Clasificación no válida, debe seleccionar el último nodo de cada rama."_s);
            EXPECT_EQ(dialog.Cbo_Clasificacion->currentIndex(), -1);
            chooseNode(dialog, u"Regiones"_s);
            click(dialog, u"Btn_Aceptar"_s);
        });
    click(*window, u"Btn_Clasificacion"_s);
    EXPECT_EQ(caption, u"Clasificaciones para: ROL: 00456-00012"_s);
    EXPECT_EQ(rowsAfter, 1);
    EXPECT_EQ(value(u"SELECT Empresa || '|' || Objeto || '|' || Codigo_Clasif || '|' || Nodo FROM YQ_SYS_CLASIF_OBJ"
                    " WHERE Elemento = '00456-00012'"_s),
              u"X|BRAIZ|ZONA_BZ|3"_s);
}

TEST_F(ClassificationTest, ANewAssignmentOfAClassificationAlreadyGivenIsRefusedAndAChangeReplacesIt) {
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<session::TfrmClasifObjDlg&>(d);
        fill(dialog, u"Cbo_Codigo"_s, u"ZONA_BZ"_s);
        chooseNode(dialog, u"Regiones"_s);
        click(dialog, u"Btn_Aceptar"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"Ya existe clasificación para 00123-00045\n para codigo de clasificacion ZONA_BZ"_s);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(session::Asigna_Clasificacion_Dlg(u"X"_s, u"BRAIZ"_s, u"00123-00045"_s, u"ROL: 00123-00045"_s, {}, 0));
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<session::TfrmClasifObjDlg&>(d);
        EXPECT_FALSE(dialog.Cbo_Codigo->isEnabled());
        EXPECT_EQ(dialog.Cbo_Clasificacion->currentText(), u"Región Metropolitana"_s);
        chooseNode(dialog, u"Regiones"_s);
        click(dialog, u"Btn_Aceptar"_s);
    });
    EXPECT_TRUE(session::Asigna_Clasificacion_Dlg(u"X"_s, u"BRAIZ"_s, u"00123-00045"_s, u"ROL: 00123-00045"_s,
                                                  u"ZONA_BZ"_s, 2));
    EXPECT_EQ(count(u"YQ_SYS_CLASIF_OBJ"_s, u"Elemento = '00123-00045'"_s), 1);
    EXPECT_EQ(value(u"SELECT Nodo FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = '00123-00045'"_s), u"3"_s);
}

}  // namespace
