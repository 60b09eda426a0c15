// The roll selections of file B4 from their windows on the demo: the rolls of a portfolio listed
// with the marks of the date (or, proposed, of the latest earlier one), marked by hand or all at
// once, stored per company and date for the rolls listed only, all or nothing; the twins differ
// in their table and in the rolls of supervisor code 'BZOIND'.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "circular1835/b3_b4_b6/TfrmSeleccionB4Roles.h"
#include "circular1835/support/B4DemoClosing.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList listed(const TfrmSeleccionB4Roles& w) {
    QStringList out;
    for (const auto& c : w.seleccion().candidatos()) out << c.rol + (c.checked ? u"*"_s : QString());
    return out;
}

QStringList stored(test::TestEnv& env, const QString& table, const QString& fecha) {
    core::Query q = env.db().query();
    q.prepare(u"SELECT Rol FROM "_s + table + u" WHERE Fecha_Cierre = :f ORDER BY Rol"_s);
    q.bind(u":f"_s, fecha);
    q.exec();
    QStringList out;
    while (q.next()) out << q.asString(0);
    return out;
}

template <class Window>
std::unique_ptr<Window> open(const QString& fecha) {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    auto w = std::make_unique<Window>();
    w->Cbo_Cartera->setEditText(u"VIDA01"_s);
    w->Ed_Fecha_Cierre->setText(fecha);
    return w;
}

TEST(B4RollSelection, TheTwinsListTheRollsWithTheMarksOfTheirOwnTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    auto var = open<TfrmSeleccionB4VAR>(u"28/06/2024"_s);
    var->BTN_SeleccionarClick();
    // Rolls in force with their values row of the date (the register's others have theirs at
    // December), and the leased office of the B1 leasing contract with its valuation result.
    EXPECT_EQ(listed(*var).join(u" "_s).toStdString(), "00555-00021 00555-00022* 00555-00023 00555-00024 00789-00033");
    EXPECT_FALSE(var->BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(var->Cbo_Cartera->isEnabled());
    EXPECT_TRUE(var->BTN_Marca->isEnabled());
    EXPECT_EQ(var->wwDBGrid1->rowCount(), 5);
    // The leased office's ticker comes from its valuation; the others have none.
    EXPECT_FALSE(var->seleccion().candidatos().back().nemotecnico.isEmpty());
    EXPECT_TRUE(var->seleccion().candidatos().front().nemotecnico.isEmpty());

    auto tsa = open<TfrmSeleccionB4TSA>(u"28/06/2024"_s);
    tsa->BTN_SeleccionarClick();
    EXPECT_EQ(listed(*tsa).join(u" "_s).toStdString(), "00555-00021* 00555-00022 00555-00023 00555-00024 00789-00033");

    // A roll whose instrument the supervisor codes 'BZOIND' is a VaR candidate only.
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta,"
             " Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'BRAIZIND', '2000-01-01', NULL, 'BZOIND')"_s);
    env.exec(u"UPDATE YQ_SUP_BRAIZ SET Tipo_Instrumento = 'BRAIZIND' WHERE Rol = '00555-00024'"_s);
    var->BTN_CancelaClick();
    var->BTN_SeleccionarClick();
    tsa->BTN_CancelaClick();
    tsa->BTN_SeleccionarClick();
    EXPECT_TRUE(listed(*var).contains(u"00555-00024"_s));
    EXPECT_FALSE(listed(*tsa).contains(u"00555-00024"_s));
}

// A date without a selection proposes the latest earlier one; OK stores it under the new date,
// and leaving without OK stores nothing.
TEST(B4RollSelection, AnEarlierSelectionIsProposedForANewDate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    env.exec(u"INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Fecha_Desde)"
             " SELECT Cartera, Rol, '2024-07-31', Costo_Actualizado, Fecha_Desde FROM YQ_SUP_BRAIZ_DAT"
             " WHERE Fecha_Vigencia = '2024-06-28'"_s);
    {
        auto w = open<TfrmSeleccionB4VAR>(u"31/07/2024"_s);
        w->BTN_SeleccionarClick();
        EXPECT_TRUE(env.ui().contains(u"No existe Seleccion de Activos a esta Fecha, se obtendrá la última existente"_s));
        EXPECT_EQ(listed(*w).join(u" "_s).toStdString(), "00555-00021 00555-00022* 00555-00023 00555-00024");
    }
    EXPECT_TRUE(stored(env, u"YQ_SUP_148_ROLES"_s, u"2024-07-31"_s).isEmpty());

    auto w = open<TfrmSeleccionB4VAR>(u"31/07/2024"_s);
    w->BTN_SeleccionarClick();
    w->BTN_MarcaClick();
    EXPECT_EQ(stored(env, u"YQ_SUP_148_ROLES"_s, u"2024-07-31"_s), QStringList{u"00555-00022"_s});
    EXPECT_TRUE(w->BTN_Seleccionar->isEnabled());
    EXPECT_EQ(w->wwDBGrid1->rowCount(), 0);
    // The date has its own selection now: no message.
    env.ui().clear();
    w->BTN_SeleccionarClick();
    EXPECT_FALSE(env.ui().contains(u"No existe Seleccion"_s));
}

// Marks by hand and all at once replace those of the listed rolls; a roll filtered out keeps its own.
TEST(B4RollSelection, OkReplacesTheMarksOfTheListedRollsOnly) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    auto w = open<TfrmSeleccionB4TSA>(u"28/06/2024"_s);
    w->edRol->setText(u"%2"_s);
    w->edRolCHK->setChecked(true);  // the shop only, not the office marked for TSA
    w->BTN_SeleccionarClick();
    ASSERT_EQ(listed(*w).join(u" "_s).toStdString(), "00555-00022");
    w->CheckBox1->setChecked(true);
    w->CheckBox1Click();
    w->BTN_MarcaClick();
    EXPECT_EQ(stored(env, u"YQ_SUP_TSA_ROLES"_s, u"2024-06-28"_s).join(u" "_s).toStdString(), "00555-00021 00555-00022");
    EXPECT_FALSE(w->CheckBox1->isChecked());

    w->edRolCHK->setChecked(false);
    w->BTN_SeleccionarClick();
    ASSERT_EQ(listed(*w).join(u" "_s).toStdString(), "00555-00021* 00555-00022* 00555-00023 00555-00024 00789-00033");
    w->wwDBGrid1->item(0, 0)->setCheckState(Qt::Unchecked);  // the office unmarked by hand
    w->BTN_MarcaClick();
    EXPECT_EQ(stored(env, u"YQ_SUP_TSA_ROLES"_s, u"2024-06-28"_s).join(u" "_s).toStdString(), "00555-00022");
}

// A database failure while storing: the marks of the date stay as they were and the list stays.
TEST(B4RollSelection, AFailedOkStoresNothing) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    auto w = open<TfrmSeleccionB4VAR>(u"28/06/2024"_s);
    w->BTN_SeleccionarClick();
    w->CheckBox1->setChecked(true);
    w->CheckBox1Click();
    const test::TableSnapshot before(env, {u"YQ_SUP_148_ROLES"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_148_ROLES"_s, 2));
    w->BTN_MarcaClick();
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_148_ROLES"_s}), before);
    EXPECT_EQ(listed(*w).size(), 5);
    EXPECT_TRUE(w->BTN_Marca->isEnabled());
}

TEST(B4RollSelection, MissingInputsAndEmptyListsAreSaid) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    const struct {
        const char* cartera;
        const char* fecha;
        const char* mensaje;
    } casos[] = {
        {"", "28/06/2024", "Debe Ingresar Cartera "},
        {"VIDA01", "", "Debe Ingresar Fecha Cierre "},
        {"PATRIM01", "28/06/2024", "No se Encontraron Datos, seleccione nuevamente "},
    };
    for (const auto& c : casos) {
        env.ui().clear();
        auto w = open<TfrmSeleccionB4VAR>(QString::fromLatin1(c.fecha));
        w->Cbo_Cartera->setEditText(QString::fromLatin1(c.cartera));
        w->BTN_SeleccionarClick();
        EXPECT_EQ(env.ui().lastMessage().text.toStdString(), c.mensaje);
        EXPECT_TRUE(w->BTN_Seleccionar->isEnabled());
        EXPECT_FALSE(w->BTN_Marca->isEnabled());
    }
}

}  // namespace
