// The analysis groups for matching, kept one group and start date at a time.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>

#include "circular1512/MenuEntries.h"
#include "circular1512/matching/forms/TFrmGrupoAnalisis.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRows = u"SELECT Codigo_Grupo, Descripcion, Fecha_Desde, COALESCE(Fecha_Hasta, 'null'), Prioridad,"
                      " Factor_Utilizacion FROM YQ_FIN_GRUPO_ANALISIS ORDER BY 1, 3"_s;

void fill(TFrmGrupoAnalisis& w, const QString& grupo, const QString& desde, const QString& hasta) {
    w.Ed_Grupo->setText(grupo);
    w.Ed_Descripcion->setText(u"GRUPO "_s + grupo);
    w.Ed_Desde->setText(desde);
    w.Ed_Hasta->setText(hasta);
    w.Ed_Prioridad->setText(u"2"_s);
    w.Ed_Factor->setText(u"1,5"_s);
}

TEST(AnalysisGroups, AGroupIsSavedReplacedAndDeleted) {
    test::TestEnv env;
    test::startDemoUserSession();
    TFrmGrupoAnalisis w;
    w.BTN_InsertarClick();
    fill(w, QString(), u"01/01/2024"_s, QString());
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Código de Grupo"_s);
    fill(w, u"G1"_s, QString(), QString());
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Desde"_s);
    fill(w, u"G1"_s, u"01/01/2024"_s, QString());
    ASSERT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados con Exito"_s);
    EXPECT_EQ(test::tableRows(env, kRows), u"G1|GRUPO G1|2024-01-01|null|2|1.5"_s);

    // A new group on a stored code and start replaces it; while modifying, the key stays.
    w.BTN_InsertarClick();
    fill(w, u"G1"_s, u"01/01/2024"_s, u"31/12/2024"_s);
    ASSERT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(test::tableRows(env, kRows), u"G1|GRUPO G1|2024-01-01|2024-12-31|2|1.5"_s);
    ASSERT_TRUE(w.muestra(u"G1"_s, core::EncodeDate(2024, 1, 1)));
    w.BTN_ModificarClick();
    EXPECT_FALSE(w.Ed_Grupo->isEnabled());
    EXPECT_FALSE(w.Ed_Desde->isEnabled());
    w.Ed_Factor->setText(u"dos"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());  // letters are refused, nothing stored
    w.Ed_Factor->setText(u"3"_s);
    ASSERT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(test::tableRows(env, kRows), u"G1|GRUPO G1|2024-01-01|2024-12-31|2|3"_s);

    env.ui().answerQuestion(true);
    ASSERT_TRUE(w.BTN_EliminarClick());
    EXPECT_EQ(test::tableRows(env, kRows), QString());
}

TEST(AnalysisGroups, AFailedInsertKeepsTheStoredGroup) {
    test::TestEnv env;
    test::startDemoUserSession();
    env.exec(u"INSERT INTO YQ_FIN_GRUPO_ANALISIS VALUES ('G1', 'VIEJO', '2024-01-01', NULL, 1, 1)"_s);
    test::inject(env, test::Fault::raise(u"YQ_FIN_GRUPO_ANALISIS"_s, 1));
    TFrmGrupoAnalisis w;
    w.BTN_InsertarClick();
    fill(w, u"G1"_s, u"01/01/2024"_s, QString());
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_FIN_GRUPO_ANALISIS"_s);
    EXPECT_EQ(test::tableRows(env, kRows), u"G1|VIEJO|2024-01-01|null|1|1"_s);
}

TEST(AnalysisGroups, TheMainWindowOpensOneWindowThatRefusesToCloseOnUnsavedWork) {
    test::TestEnv env;
    test::startDemoUserSession();
    QMdiArea area;
    QWidget* first = circular1512::openGrupoAnalisis(area);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(circular1512::openGrupoAnalisis(area), first);
    auto* w = qobject_cast<TFrmGrupoAnalisis*>(first);
    ASSERT_NE(w, nullptr);
    w->BTN_InsertarClick();
    w->Ed_Grupo->setText(u"G9"_s);
    QCloseEvent close;
    QCoreApplication::sendEvent(w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(env.ui().lastMessage().text, u"No se han confirmado los cambios"_s);
    w->Ed_Grupo->clear();  // with no code it closes without a question
    QCloseEvent again;
    QCoreApplication::sendEvent(w, &again);
    EXPECT_TRUE(again.isAccepted());
}

}  // namespace
