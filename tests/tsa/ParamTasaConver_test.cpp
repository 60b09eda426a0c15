// "Parametros TSA": the conversion and reinvestment parameters of the test kept under "CIR-188".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"
#include "tsa/process/TFrm_ParamTasaConver.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

class ParamTasaConver : public ::testing::Test {
  protected:
    void SetUp() override { test::startDemoUserSession(); }
    std::unique_ptr<TFrm_ParamTasaConver> abre() {
        auto w = std::make_unique<TFrm_ParamTasaConver>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }
    QStringList parametros() {
        core::Query q(env.db());
        // The Annex 4 column definitions under the same code are not this window's.
        q.exec(
            u"SELECT Parametro, Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188'"
            " AND Parametro NOT LIKE 'COL%' AND Parametro NOT LIKE 'TITCOL%' ORDER BY Parametro, Valor"_s);
        QStringList r;
        while (q.next())
            r << q.asString(0) + u'=' + q.asString(1).trimmed();
        return r;
    }
    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(ParamTasaConver, StoresEveryParameterWithoutProjection) {
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'PORCENTAJE'"_s);
    auto w = abre();
    EXPECT_EQ(w->EdPorcentaje->text(), u"3"_s);  // the default rate
    EXPECT_EQ(w->Mon_Proces->currentText(), u"CLP"_s);
    EXPECT_FALSE(w->Mon_Conver->isEnabled());
    fill(*w, u"EdTasaBase"_s, u"TAB30"_s);
    click(*w, u"Button1"_s);
    EXPECT_EQ(parametros(), (QStringList{u"BCP10="_s, u"BCP5="_s, u"BCU10="_s, u"BCU5="_s, u"MON_ADIC=UF"_s,
                                         u"Mon_Conver="_s, u"Mon_Proces=CLP"_s, u"PORCENTAJE=3"_s,
                                         u"TASA_BASE=TAB30"_s, u"Utiliza_Pr=N"_s}))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ParamTasaConver, WithProjectionEveryBenchmarkRateIsRequired) {
    auto w = abre();
    const QStringList antes = parametros();
    w->CheckUtilizaProy->click();
    ASSERT_TRUE(w->CheckUtilizaProy->isChecked());
    fill(*w, u"Mon_Conver"_s, u"UF"_s);
    fill(*w, u"BCP5"_s, u"TAB30"_s);
    fill(*w, u"BCU5"_s, u"TAB180"_s);
    fill(*w, u"BCP10"_s, u"TABUF360"_s);
    click(*w, u"Button1"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Tasa para  BCU10"_s);
    EXPECT_EQ(parametros(), antes);
    // A code not in the rates' list is refused and cleared.
    fill(*w, u"BCU10"_s, u"UF"_s);
    click(*w, u"Button1"_s);
    EXPECT_TRUE(env.ui().contains(u"¡Código Tasa Para BCU10 Incorrecto!"_s));
    EXPECT_EQ(parametros(), antes);
    fill(*w, u"BCU10"_s, u"SOFR"_s);
    click(*w, u"Button1"_s);
    EXPECT_TRUE(parametros().contains(u"Utiliza_Pr=S"_s));
    EXPECT_TRUE(parametros().contains(u"BCU10=SOFR"_s));
    EXPECT_TRUE(parametros().contains(u"Mon_Conver=UF"_s));
}

TEST_F(ParamTasaConver, ComingBackShowsWhatIsStored) {
    auto w = abre();
    fill(*w, u"EdPorcentaje"_s, u"7"_s);
    fill(*w, u"Mon_Proces"_s, u"UF"_s);
    w->FormActivate();
    EXPECT_EQ(w->EdPorcentaje->text(), u"3"_s);
    EXPECT_EQ(w->Mon_Proces->currentText(), u"CLP"_s);
}

TEST_F(ParamTasaConver, TheAdditionalCurrenciesAreWrittenAtOnce) {
    // The demo's UF is the one additional currency.
    auto w = abre();
    ASSERT_EQ(w->wwDBGrid1->rowCount(), 1);
    click(*w, u"BTN_Insertar"_s);
    auto* codigo = w->wwDBGrid1->findChild<QComboBox*>(u"VALOR"_s);
    ASSERT_TRUE(codigo);
    codigo->setEditText(u"USD"_s);
    click(*w, u"confirmar"_s);
    EXPECT_TRUE(parametros().contains(u"MON_ADIC=USD"_s));
    // A new row left without a code is dropped and the list still rewritten.
    click(*w, u"BTN_Insertar"_s);
    click(*w, u"confirmar"_s);
    EXPECT_EQ(w->wwDBGrid1->rowCount(), 2);
    // Deleting asks first; No keeps the row.
    w->wwDBGrid1->setCurrentCell(0, 0);
    env.ui().answerQuestion(false);
    click(*w, u"BTN_Eliminar"_s);
    EXPECT_EQ(w->wwDBGrid1->rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        w->wwDBGrid1->setCurrentCell(0, 0);
        env.ui().answerQuestion(true);
        click(*w, u"BTN_Eliminar"_s);
    }
    EXPECT_TRUE(parametros().filter(u"MON_ADIC"_s).isEmpty());
    // Leaving with a row being entered asks; No keeps the window open.
    click(*w, u"BTN_Insertar"_s);
    env.ui().answerQuestion(false);
    w->close();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ParamTasaConver, ASaveThatFailsHalfWayStoresNothing) {
    auto w = abre();
    fill(*w, u"EdTasaBase"_s, u"TAB30"_s);
    fill(*w, u"EdPorcentaje"_s, u"4"_s);
    const QStringList antes = parametros();
    test::inject(env, test::Fault::raise(u"YQ_SYS_PARAM_PROCESO"_s, 5));
    click(*w, u"Button1"_s);
    EXPECT_EQ(parametros(), antes);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(ParamTasaConver, LettersInTheRateAreRefused) {
    test::expectTypedInputRefused(env, {u"TFrm_ParamTasaConver"_s,
                                        [] {
                                            auto w = std::make_unique<TFrm_ParamTasaConver>();
                                            w->setAttribute(Qt::WA_DeleteOnClose, false);
                                            w->show();
                                            w->EdTasaBase->setEditText(u"TAB30"_s);
                                            return std::unique_ptr<QWidget>(std::move(w));
                                        },
                                        {u"EdPorcentaje"_s},
                                        u"Button1"_s,
                                        {u"YQ_SYS_PARAM_PROCESO"_s}});
}

}  // namespace
