// The flows by bracket kept from the risk classification window: an instrument entered again
// replaces its amount, the entry dialog refuses an empty instrument or an amount not above zero,
// modify and delete work on the current row, and a replacement whose insert fails keeps the
// former entry.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "NoteTestSupport.h"
#include "core/db/DbError.h"
#include "ifrs_notes/Clasificacion_de_Riesgo_por_Instrumento.h"
#include "ifrs_notes/frm_DatosAdicionalesClasif.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::FlowEntry;
using ifrs_notes::FlowKey;

namespace {

class RiskFlowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        window = std::make_unique<TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento>();
        window->Combo_Cartera->setEditText(u"RSK1"_s);
        window->edFecha_Cierre->setText(u"31/12/2025"_s);
    }

    static QString flows() {
        QStringList out;
        for (const FlowEntry& e :
             ifrs_notes::readFlows({u"CORDILLERA"_s, u"RSK1"_s, core::EncodeDate(2025, 12, 31)}))
            out << e.instrumento + u"="_s + QString::number(e.valor);
        return out.join(u' ');
    }

    // A driver of the entry dialog that types the instrument and the amount and presses "&Grabar".
    static session::DialogDriver enter(const QString& instrumento, const QString& valor) {
        return [instrumento, valor](QDialog& d) {
            auto& dlg = static_cast<TfrmDatosAdicionalesClasifDlg&>(d);
            dlg.edInstrumento->setEditText(instrumento);
            dlg.EdValor->setText(valor);
            dlg.BTN_ConfirmarClick();
        };
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<TfrmInforme_Clasificacion_de_Riesgo_por_Instrumento> window;
};

TEST_F(RiskFlowsTest, EnteredFromTheRiskWindowAndReplacedByInstrument) {
    session::DialogScript script;
    script.then([](QDialog& d) {
        auto& list = static_cast<TfrmDatosAdicionalesClasif&>(d);
        list.BTN_InsertarClick();
        list.BTN_InsertarClick();
        list.BTN_InsertarClick();
        list.BTN_Salir->click();
    });
    script.then(enter(u"DPF"_s, u"50"_s)).then(enter(u"BCU"_s, u"10.5"_s)).then(enter(u"DPF"_s, u"75"_s));
    window->CheckBoxDatosAdicionales->setChecked(true);
    window->CheckBoxDatosAdicionalesClick();
    EXPECT_EQ(flows(), u"BCU=10.5 DPF=75"_s);
    EXPECT_EQ(window->frmDatosAdicionalesClasif->QRY_DatosAdicClasif.recordCount(), 2);
}

TEST_F(RiskFlowsTest, DialogRefusesBadEntries) {
    TfrmDatosAdicionalesClasifDlg dlg;
    struct Case {
        QString instrumento, valor, message;
    };
    const Case cases[] = {
        {u""_s, u"10"_s, u"¡Instrumento no puede ser nulo!"_s},
        {u"DPF"_s, u"0"_s, u"¡Valor no puede ser menor o igual a Cero!"_s},
        {u"DPF"_s, u"-3"_s, u"¡Valor no puede ser menor o igual a Cero!"_s},
        {u"DPF"_s, u"abc"_s, u"¡Valor no puede ser menor o igual a Cero!"_s},
    };
    for (const Case& c : cases) {
        dlg.edInstrumento->setEditText(c.instrumento);
        dlg.EdValor->setText(c.valor);
        env.ui().clear();
        dlg.BTN_ConfirmarClick();
        EXPECT_EQ(env.ui().lastMessage().text, c.message) << c.valor.toStdString();
        EXPECT_EQ(env.ui().lastMessage().title, u"Definición de Datos Adicionales"_s);
        EXPECT_FALSE(dlg.SCerrarForm);
    }
}

TEST_F(RiskFlowsTest, ModifyAndDeleteTheCurrentRow) {
    const FlowKey key{u"CORDILLERA"_s, u"RSK1"_s, core::EncodeDate(2025, 12, 31)};
    ifrs_notes::replaceFlow(key, {u"DPF"_s, 50});
    TfrmDatosAdicionalesClasif& list = *window->frmDatosAdicionalesClasif;
    list.Traer_Datos();
    session::DialogScript script;
    script.then(enter(u"BCU"_s, u"60"_s));
    list.BTN_ModificarClick();
    EXPECT_EQ(flows(), u"BCU=60"_s);

    env.ui().answerQuestion(false);
    list.BTN_EliminarClick();
    EXPECT_EQ(flows(), u"BCU=60"_s);
    env.ui().answerQuestion(true);
    list.BTN_EliminarClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta Seguro de borrar el Registro?"_s);
    EXPECT_EQ(flows(), QString());
    list.BTN_EliminarClick();  // no current row: nothing asked
}

TEST_F(RiskFlowsTest, FailedReplacementKeepsTheFormerEntry) {
    const FlowKey key{u"CORDILLERA"_s, u"RSK1"_s, core::EncodeDate(2025, 12, 31)};
    ifrs_notes::replaceFlow(key, {u"DPF"_s, 50});
    test::inject(env, test::Fault::raise(u"YQ_CL_RIESGO_ADIC"_s, 1));
    EXPECT_THROW(ifrs_notes::replaceFlow(key, {u"DPF"_s, 80}), core::DbError);
    EXPECT_EQ(flows(), u"DPF=50"_s);
}

}  // namespace
