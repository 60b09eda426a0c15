// unity-build: separate (its file-local names repeat those of a file beside it)
// The swaps register of file B7: a swap entered and saved with both legs' supervisor's codes, a row
// changed without changes taking the codes valid at the closing, and the checks of its dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "circular1835/b7/TFrmIngSwaps2007.h"
#include "circular1835/b7/TFrmSwaps2007.h"
#include "circular1835/support/RegisterChecks.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::TFrmIngSwaps2007;
using circular1835::b7::TFrmSwaps2007;
using session::reg::click;
using session::reg::fill;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

// A peso against UF swap with BancoEstado, as a user enters it.
void enterSwap(QDialog& dialog) {
    auto& d = static_cast<TFrmIngSwaps2007&>(dialog);
    fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
    d.Ed_ContraparteCloseUp();
    const std::pair<const char*, const char*> values[] = {
        {"Ed_Objetivo_Contrato", "CBE"},
        {"Ed_Tipo_Operacion", "CCS"},
        {"Ed_Folio_Operacion", "9711"},
        {"Ed_Item_Operacion", "1"},
        {"Ed_Fecha_Operacion", "02/05/2024"},
        {"Ed_Fecha_Vencimiento", "31/05/2027"},
        {"Ed_Rut_Contraparte", "97030000-7"},
        {"Ed_Clasif_Riesgo", "AAA"},
        {"Ed_Mon_Pos_Larga", "27.000"},
        {"Ed_Mon_Pos_Corta", "1.000.000.000"},
        {"Ed_Moneda_Larga", "UF"},
        {"Ed_Moneda_Corta", "CLP"},
        {"Ed_Tasa_Futuro_Larga", "uf + 2,10%"},
        {"Ed_Tasa_Futuro_Corta", "CLP 5,90%"},
        {"Ed_Tasa_Mercado_Larga", "2,05"},
        {"Ed_Tasa_Mercado_Corta", "5,8"},
        {"Ed_TC_Mercado", "37.571"},
        {"Ed_Valor_Pte_Larga", "1.018.200"},
        {"Ed_Valor_Pte_Corta", "1.008.400"},
        {"Ed_Val_Razonable_Act", "1.018.200"},
        {"Ed_Val_Razonable_Contrato", "9.800"},
        {"Ed_Resultados", "-1.250"},
        {"Ed_Origen_Informacion", "VALORIZACIÓN"},
        {"Ed_TSA", "S"},
        {"Ed_Tasa_Fut_Larga_EC", "FI"},
    };
    for (const auto& [field, value] : values)
        fill(d, QString::fromLatin1(field), QString::fromUtf8(value));
}

class B7SwapsRegisterTest : public ::testing::Test {
  protected:
    B7SwapsRegisterTest() : window((startSession(), nullptr)) { window.show(); }

    bool runDialog(const std::function<void(QDialog&)>& driver, const std::function<void()>& open) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            driver(d);
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        open();
        return accepted;
    }

    bool insertInNewSet(const std::function<void(QDialog&)>& driver) {
        window.BTN_InsertarClick();
        window.Combo_Cartera->setEditText(u"PATRIM01"_s);
        window.EdFecha->setText(u"28/06/2024"_s);
        return runDialog(driver, [this] { window.Insertar1Click(); });
    }

    std::string stored(const QString& columns, const QString& cartera = u"PATRIM01"_s) {
        return test::rowsOf(env, u"SELECT "_s + columns + u" FROM YQ_SUP_1835_B7_5 WHERE Cartera = :c"_s,
                            {{u":c"_s, cartera}});
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    TFrmSwaps2007 window;
};

TEST_F(B7SwapsRegisterTest, ASwapEnteredThroughTheDialogIsStoredWithBothLegsCodes) {
    ASSERT_TRUE(insertInNewSet(enterSwap)) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(
        stored(u"CONTRAPARTE, NACIONALIDAD, MONEDA_POS_LAR, MONEDA_POS_LAR_EQUIV, MONEDA_POS_COR_EQUIV"_s),
        "BESTADO|CL|UF|UF|$$");
    // The realised results keep what was typed; the future rate goes as typed, the source cleaned.
    EXPECT_EQ(
        stored(
            u"EFECTOS_RESULTADOS, TASA_FUTURO_POS_LAR, ORIGEN_INFORMACION, TASA_FUT_CONTRA_POS_LARGA_EC"_s),
        "-1250|UF + 2,10%|VALORIZACION|FI");
    // The group "Patrimonio" names the reserve by its node, cleaned and cut to the column.
    EXPECT_EQ(stored(u"ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, NOMBRE_CARTERA"_s), "Patri|NO APLICA|NO APLICA");
}

TEST_F(B7SwapsRegisterTest, ARowChangedWithoutChangesTakesTheCodesOfTheClosing) {
    env.exec(u"UPDATE YQ_SUP_1835_B7_5 SET MONEDA_POS_LAR_EQUIV = 'X' WHERE FOLIO_OPERACION = 9701"_s);
    session::DialogScript search;
    search.then(test::pickSearchRow({u"VIDA01"_s, u"28/06/2024"_s}));
    window.BTN_BuscarClick();
    window.EditarCiaClick();
    window.wwDBGrid1->setCurrentIndex(window.wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(runDialog([](QDialog&) {}, [this] { window.Modificar1Click(); }))
        << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window.SpeedButton1Click());
    EXPECT_EQ(stored(u"FOLIO_OPERACION, MONEDA_POS_LAR_EQUIV, MONEDA_POS_COR_EQUIV, EMPRESA, FECHA_PROCESO"_s,
                     u"VIDA01"_s),
              "9701|UF|$$|CORDILLERA|2024-06-28");
}

TEST_F(B7SwapsRegisterTest, TheChecksOfAceptarNameWhatIsWrong) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Ed_Mon_Pos_Larga", "0", " Debe Ingresar Monto Activo Objeto Posición Larga"},
        {"Ed_Moneda_Corta", "", " Debe Ingresar Moneda"},
        {"Ed_Tasa_Futuro_Corta", "", " Debe Ingresar Tasa Futuro Posición Corta"},
        {"Ed_Tasa_Mercado_Corta", "0", " Debe Ingresar Debe Ingresar Tasa Mercado Posición Corta"},
        {"Ed_Val_Razonable_Contrato", "", " Debe Ingresar Valor Razonable Contrato"},
        {"Ed_TSA", "", " Debe Ingresar SI o NO para TSA"},
        {"Ed_Rut_Contraparte", "", " Rut ingreso es Erroneo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_FALSE(insertInNewSet([&](QDialog& d) {
            enterSwap(d);
            fill(d, QString::fromLatin1(c.field), QString::fromUtf8(c.value));
        }));
        EXPECT_EQ(window.T_TmpDatosB7_5.recordCount(), 0);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
    }
    // Without a fund classification the dialog opens with its texts empty and refuses the row.
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'PATRIM01'"_s);
    window.BTN_CancelaClick();
    EXPECT_FALSE(insertInNewSet(enterSwap));
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Activo Respalda Reserva"_s);
}

}  // namespace
