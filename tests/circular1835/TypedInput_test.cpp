// The B1 registers and the B1 window take numbers and dates only as such; an operation that does
// not exist is never accepted; a list changed and not stored is not dropped without asking.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b1/registers/ProvisionRegister.h"
#include "circular1835/b1/registers/TFrmIngValoresProvision_B1.h"
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"
#include "core/DateTime.h"
#include "session/dialogs/ModalDialog.h"
#include "session/register/FormDriver.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmValoresProvisionB1;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const TDateTime kClosing = core::EncodeDate(2024, 6, 30);

class B1TypedInput : public ::testing::Test {
  protected:
    B1TypedInput() {
        test::startDemoUserSession();
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('C', 'COMPRA');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Emisor,"
                 " Nemotecnico, Moneda_Instrum) VALUES ('CORDILLERA', 'C', '7001', 1, 'VIDA01', 'BESTADO', 'BEST-D',"
                 " 'CLP')"_s);
    }

    static std::unique_ptr<QWidget> provisionDialog() {
        auto dialog = std::make_unique<circular1835::TFrmIngValoresProvision_B1>();
        dialog->openLists();
        circular1835::ProvisionValue fresh;
        fresh.empresa = u"CORDILLERA"_s;
        fresh.transaccion = u"C"_s;
        fresh.fechaDesde = kClosing;
        fresh.fechaHasta = kClosing;
        fresh.tipoCarga = u"1"_s;
        dialog->showValue(fresh);
        return dialog;
    }

    // A complete entry of the demo purchase but for the folio.
    static void fillValue(QDialog& d, const QString& folio) {
        fill(d, u"Ed_Folio_Interno"_s, folio);
        fill(d, u"Ed_Item_Omd"_s, u"1"_s);
        fill(d, u"Cbo_Codigo_Proceso"_s, u"DET_ADIC"_s);
        fill(d, u"Cbo_Moneda"_s, u"CLP"_s);
        fill(d, u"Ed_Valor"_s, u"1,500.25"_s);
        fill(d, u"Cbo_Modelo_Propio"_s, u"S"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(B1TypedInput, EveryNumberAndDateFieldRefusesWhatIsNone) {
    const QList<test::EntryWindow> windows = {
        {u"provision values"_s, provisionDialog,
         {u"Ed_Item_Omd"_s, u"Ed_Fecha_Desde"_s, u"Ed_Fecha_Hasta"_s, u"Ed_Valor"_s, u"Ed_Stage"_s, u"Ed_Precio"_s,
          u"Ed_Deterioro_Unitario"_s},
         u"BTN_Aceptar"_s, {u"YQ_RES_PROV_IMPAIRMENT"_s}},
        {u"B1 file"_s, [] { return std::unique_ptr<QWidget>(std::make_unique<TFrmGeneracionb1>()); },
         {u"Fecha_Proceso"_s, u"Fecha_TSA"_s}, u"BtnLectura"_s, {u"YQ_SUP_1835_B1"_s}},
    };
    for (const test::EntryWindow& window : windows) test::expectTypedInputRefused(env, window);
}

TEST_F(B1TypedInput, AProcessDateTypedAsDigitsIsTheDateShown) {
    TFrmGeneracionb1 window;
    fill(window, u"Fecha_Proceso"_s, u"28062024"_s);
    EXPECT_EQ(window.Fecha_Proceso->text(), u"28/06/2024"_s);
    EXPECT_EQ(window.entradas().fechaProceso, core::EncodeDate(2024, 6, 28));
    fill(window, u"Fecha_TSA"_s, u"abc"_s);  // letters never reach a date field
    EXPECT_EQ(window.entradas().fechaTsa, core::kNullDate);
}

TEST_F(B1TypedInput, AnOperationThatDoesNotExistIsNeitherAcceptedNorStored) {
    TFrmValoresProvisionB1 window;
    window.show();
    window.BTN_NuevoClick();
    fill(window, u"Fecha_Cierre"_s, u"30/06/2024"_s);
    bool accepted = true;
    QString focus;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        fillValue(d, u"99999"_s);
        env.ui().clear();
        click(d, u"BTN_Aceptar"_s);
        accepted = d.result() == QDialog::Accepted;
        focus = focusedName(d);
    });
    window.Insertar1Click();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(env.ui().lastMessage().text, u" Folio/Item Incorrectos, No existe operación"_s);
    EXPECT_EQ(focus, u"Ed_Folio_Interno"_s);
    EXPECT_EQ(window.T_Provision.recordCount(), 0);
    const int before = env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROV_IMPAIRMENT"_s).toInt();
    click(window, u"BTN_Grabar"_s);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROV_IMPAIRMENT"_s).toInt(), before);
}

TEST_F(B1TypedInput, ClosingWithAListNotStoredAsksFirst) {
    TFrmValoresProvisionB1 window;
    window.show();
    window.BTN_NuevoClick();
    fill(window, u"Fecha_Cierre"_s, u"30/06/2024"_s);
    session::DialogScript script;
    script.then([](QDialog& d) {
        fillValue(d, u"7001"_s);
        click(d, u"BTN_Aceptar"_s);
    });
    window.Insertar1Click();
    ASSERT_EQ(window.T_Provision.recordCount(), 1);

    env.ui().answerChoice(2);  // Cancelar
    click(window, u"BTN_Salir"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Desea grabar los cambios?"_s);
    EXPECT_TRUE(window.isVisible());

    env.ui().answerChoice(0);  // Sí: stored, then closed
    click(window, u"BTN_Salir"_s);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_RES_PROV_IMPAIRMENT WHERE Folio_Interno = '7001'"_s).toInt(), 1);
}

}  // namespace
