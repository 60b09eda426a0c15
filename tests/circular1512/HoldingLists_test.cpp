// unity-build: separate (its file-local names repeat those of a file beside it)
// The exclusion and inclusion lists of holdings, kept per closing date: the selection with its
// marks, accepting (key by key, other dates untouched), the previous month's carry-forward, and
// the windows driven through their widgets.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "circular1512/lists/HoldingListModel.h"
#include "circular1512/lists/HoldingListWindow.h"
#include "circular1512/lists/HoldingLists.h"
#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/TestEnv.h"

namespace {

using circular1512::HoldingList;
using circular1512::HoldingListKind;
using circular1512::HoldingListSelection;

const TDateTime kCierre = core::EncodeDate(2024, 6, 30);

// Four committed positions of portfolio CART1 and one of another portfolio on 30/06/2024; the
// repo (PAC) and the uncommitted one are never listed by the exclusion window.
void fixture(test::TestEnv& env) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CPA', 'COMPRA');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PAC', 'PACTO');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
        "Emisor,"
        " Instrumento, Serie, Nemotecnico, Moneda_Instrum, Tasa_Compra, Valor_Pte_MC_Cpa, Tasa_Mercado_Mdo,"
        " Valor_Pte_MC_Mdo, Comprometido) VALUES"
        " ('2024-06-30', 'EMP', 'CART1', 'CPA', '100', 1, 'ALFA', 'BONO', 'A', 'BALFA-A', 'UF', 3, 100, 3.1, "
        "90, 'T'),"
        " ('2024-06-30', 'EMP', 'CART1', 'CPA', '101', 1, 'BETA', 'BONO', 'B', 'BBETA-B', 'UF', 4, 200, 4.1, "
        "190, 'T'),"
        " ('2024-06-30', 'EMP', 'CART1', 'CPA', '102', 2, 'ALGA', 'LETRA', 'C', 'LALGA-C', 'CLP', 5, 300, "
        "5.1, 290, 'T'),"
        " ('2024-06-30', 'EMP', 'CART1', 'PAC', '103', 1, 'ALFA', 'BONO', 'A', 'BALFA-A', 'UF', 6, 400, 6.1, "
        "390, 'T'),"
        " ('2024-06-30', 'EMP', 'CART1', 'CPA', '104', 1, 'ALFA', 'BONO', 'A', 'BALFA-A', 'UF', 7, 500, 7.1, "
        "490, 'F'),"
        " ('2024-06-30', 'EMP', 'CART2', 'CPA', '105', 1, 'ALFA', 'BONO', 'A', 'BALFA-A', 'UF', 8, 600, 8.1, "
        "590, 'T');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera) VALUES"
        " ('EMP', 'CPA', '100', 1, 'CART1'), ('EMP', 'CPA', '101', 1, 'CART1'), ('EMP', 'CPA', '102', 2, "
        "'CART1')"));
}

HoldingListSelection selection() {
    HoldingListSelection s;
    s.empresa = QStringLiteral("EMP");
    s.cartera = QStringLiteral("CART1");
    s.fechaCierre = kCierre;
    return s;
}

// "folio:mark" per row of the working table.
QStringList marks(const core::MemTable& t) {
    QStringList list;
    for (int r : t.rows()) {
        list << t.at(r, "Folio_Interno").asString() + QLatin1Char(':') + t.at(r, "Checked").asString();
    }
    return list;
}

QStringList listed(test::TestEnv& env, const QString& table) {
    QStringList rows;
    core::Query q = env.db().query();
    q.exec(QStringLiteral("SELECT Fecha_Cierre, Folio_Interno FROM ") + table +
           QStringLiteral(" ORDER BY 1, 2"));
    while (q.next()) {
        rows << q.asString(0) + QLatin1Char(' ') + q.asString(1);
    }
    return rows;
}

TEST(HoldingListWork, MarksTheListedHoldingsAndAcceptReplacesOnlyTheRowsShown) {
    test::TestEnv env;
    fixture(env);
    env.exec(
        QStringLiteral("INSERT INTO YQ_SUP_EXCLOMD_CALCE VALUES ('2024-06-30', 'EMP', 'CPA', '101', 1);"
                       "INSERT INTO YQ_SUP_EXCLOMD_CALCE VALUES ('2024-05-31', 'EMP', 'CPA', '100', 1)"));
    const HoldingList list(HoldingListKind::Exclusion);
    core::MemTable t;
    HoldingList::defineWorkingTable(t);
    list.select(selection(), t);
    EXPECT_EQ(marks(t), (QStringList{u"100:N"_qs, u"101:S"_qs, u"102:N"_qs}));

    circular1512::HoldingListModel model(t);
    model.setMarksEditable(true);
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    list.accept(t, kCierre);
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")),
              (QStringList{u"2024-05-31 100"_qs, u"2024-06-30 100"_qs}));

    // Only the listed ones, and accepting them unchanged rewrites the same rows.
    HoldingListSelection solo = selection();
    solo.soloMarcados = true;
    list.select(solo, t);
    EXPECT_EQ(marks(t), QStringList{u"100:S"_qs});
    list.accept(t, kCierre);
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")),
              (QStringList{u"2024-05-31 100"_qs, u"2024-06-30 100"_qs}));
}

TEST(HoldingListWork, TransactionsAndFiltersOfEachList) {
    test::TestEnv env;
    fixture(env);
    core::MemTable t;
    HoldingList::defineWorkingTable(t);
    // The inclusion list shows every committed position but repos.
    HoldingList(HoldingListKind::Inclusion).select(selection(), t);
    EXPECT_EQ(marks(t), (QStringList{u"100:N"_qs, u"101:N"_qs, u"102:N"_qs}));

    const HoldingList exclusion(HoldingListKind::Exclusion);
    HoldingListSelection s = selection();
    s.emisor = {true, QStringLiteral("AL%")};
    exclusion.select(s, t);
    EXPECT_EQ(marks(t), (QStringList{u"100:N"_qs, u"102:N"_qs}));
    s.emisor = {true, QStringLiteral("AL")};  // no wildcard: exact
    exclusion.select(s, t);
    EXPECT_TRUE(marks(t).isEmpty());
    s.emisor = {false, QStringLiteral("AL")};  // unticked: ignored
    s.moneda = {true, QStringLiteral("CLP")};
    exclusion.select(s, t);
    EXPECT_EQ(marks(t), QStringList{u"102:N"_qs});

    HoldingListSelection byFolio = selection();
    byFolio.folio = 101;
    HoldingList(HoldingListKind::Inclusion).select(byFolio, t);
    EXPECT_EQ(marks(t), QStringList{u"101:N"_qs});
}

TEST(HoldingListWork, ThePreviousMonthsExclusionsAreCarriedForward) {
    test::TestEnv env;
    fixture(env);
    env.exec(
        QStringLiteral("INSERT INTO YQ_SUP_EXCLOMD_CALCE VALUES ('2024-05-31', 'EMP', 'CPA', '102', 2)"));
    const HoldingList list(HoldingListKind::Exclusion);
    EXPECT_FALSE(list.hasPreselection(QStringLiteral("EMP"), kCierre, QStringLiteral("CART1")));
    EXPECT_EQ(HoldingList::previousMonthEnd(kCierre), core::EncodeDate(2024, 5, 31));
    EXPECT_EQ(HoldingList::previousMonthEnd(core::EncodeDate(2024, 1, 31)), core::EncodeDate(2023, 12, 31));
    EXPECT_EQ(HoldingList::previousMonthEnd(core::EncodeDate(2024, 3, 31)), core::EncodeDate(2024, 2, 29));

    HoldingListSelection s = selection();
    s.cargaMesAnterior = true;
    s.fechaMesAnterior = HoldingList::previousMonthEnd(kCierre);
    core::MemTable t;
    HoldingList::defineWorkingTable(t);
    list.select(s, t);
    EXPECT_EQ(marks(t), (QStringList{u"100:N"_qs, u"101:N"_qs, u"102:S"_qs}));
    list.accept(t, kCierre);
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")),
              (QStringList{u"2024-05-31 102"_qs, u"2024-06-30 102"_qs}));
    EXPECT_TRUE(list.hasPreselection(QStringLiteral("EMP"), kCierre, QStringLiteral("CART1")));

    // The projection asks the list per holding and cut-off date.
    bool excluded = false;
    DM_ComunInversiones().Excluye_omd_ProyVctos(QStringLiteral("EMP"), QStringLiteral("CPA"),
                                                QStringLiteral("102"), 2, kCierre, excluded);
    EXPECT_TRUE(excluded);
    DM_ComunInversiones().Excluye_omd_ProyVctos(QStringLiteral("EMP"), QStringLiteral("CPA"),
                                                QStringLiteral("100"), 1, kCierre, excluded);
    EXPECT_FALSE(excluded);
}

TEST(HoldingListWork, AFailedAcceptWritesNothing) {
    test::TestEnv env;
    fixture(env);
    const HoldingList list(HoldingListKind::Inclusion);
    core::MemTable t;
    HoldingList::defineWorkingTable(t);
    list.select(selection(), t);
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setRecNo(r + 1);
        t.edit();
        t.setValue("Checked", QStringLiteral("S"));
        t.post();
    }
    // The last row's insert fails: the rows before it are rolled back with it.
    env.db().execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON YQ_SUP_PVCTO_INCLUYE WHEN NEW.Folio_Interno = '102'"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(list.accept(t, kCierre), core::DbError);
    EXPECT_TRUE(listed(env, QStringLiteral("YQ_SUP_PVCTO_INCLUYE")).isEmpty());
}

// ---- The windows ------------------------------------------------------------------------------

class HoldingListWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture(env);
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("EMP");
    }
    test::TestEnv env;
};

TEST_F(HoldingListWindows, MissingPortfolioOrDateIsRefusedWithItsMessage) {
    DM_Global_Var().sCarteraPYV = QStringLiteral("CONSOLIDA");
    DM_Global_Var().dFechaCierrePYV = kCierre;
    TFrm_SeleccionExcluyePVctos form;
    form.show();
    EXPECT_TRUE(form.Cbo_Cartera->isEnabled());
    EXPECT_EQ(form.Cbo_Cartera->currentText(), u"");
    form.BTN_Seleccionar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Cartera ");
    EXPECT_EQ(env.ui().lastMessage().title, u"Excluye OMD.");
    EXPECT_TRUE(form.focusWidget() == form.Cbo_Cartera || form.focusWidget() == form.Cbo_Cartera->lineEdit());

    DM_Global_Var().sCarteraPYV = QStringLiteral("CART1");
    DM_Global_Var().dFechaCierrePYV = 0;
    TFrm_SeleccionExcluyePVctos noDate;
    noDate.show();
    EXPECT_FALSE(noDate.Cbo_Cartera->isEnabled());
    noDate.BTN_Seleccionar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Cierre ");
    EXPECT_EQ(noDate.focusWidget(), noDate.Ed_Fecha_Cierre);
    EXPECT_TRUE(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")).isEmpty());
}

TEST_F(HoldingListWindows, MarksMoveTheTotalsAndAcceptWritesThem) {
    DM_Global_Var().sCarteraPYV = QStringLiteral("CART1");
    DM_Global_Var().dFechaCierrePYV = kCierre;
    TFrm_SeleccionExcluyePVctos form;
    env.ui().answerQuestion(false);  // no preselection: the previous month is not wanted
    form.BTN_Seleccionar->click();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No existen registros preseleccionados, desea cargar mes anterior ?");
    ASSERT_TRUE(form.listLoaded());
    EXPECT_FALSE(form.BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(form.edEmisor->isEnabled());
    EXPECT_TRUE(form.BTN_Marca->isEnabled());

    auto& model = form.model();
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);  // 100 and 90
    EXPECT_EQ(form.EdTotal->text(), u"100,00");
    EXPECT_EQ(form.EdTotal2->text(), u"90,00");
    model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(form.EdTotal->text(), u"300,00");
    form.CheckBox1->click();
    EXPECT_EQ(form.EdTotal->text(), u"600,00");
    form.CheckBox1->click();
    EXPECT_EQ(form.EdTotal->text(), u"0,00");
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);

    form.BTN_Marca->click();
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")), QStringList{u"2024-06-30 101"_qs});
    EXPECT_FALSE(form.listLoaded());
    EXPECT_EQ(form.workingTable().rowCount(), 0);
    EXPECT_EQ(form.EdTotal->text(), u"0,00");
    EXPECT_TRUE(form.Cbo_Cartera->isEnabled());

    // A list loaded and cancelled writes nothing.
    form.BTN_Seleccionar->click();  // preselection now exists: no question
    form.model().setData(form.model().index(0, 0), Qt::Checked, Qt::CheckStateRole);
    form.BTN_Cancela->click();
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_EXCLOMD_CALCE")), QStringList{u"2024-06-30 101"_qs});
}

TEST_F(HoldingListWindows, TheInclusionWindowOnConsolidaFindsNothing) {
    DM_Global_Var().sCarteraTSA = QStringLiteral("CONSOLIDA");
    DM_Global_Var().dFechaCierreTSA = kCierre;
    TFrm_SeleccionIncluyePVctos form;
    EXPECT_EQ(form.Cbo_Cartera->currentText(), u"CONSOLIDA");
    EXPECT_TRUE(form.Cbo_Cartera->isEnabled());
    form.BTN_Seleccionar->click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se Encontraron Datos, seleccione nuevamente ");
    EXPECT_EQ(env.ui().lastMessage().title, u"Seleccion");
    EXPECT_FALSE(form.listLoaded());
    EXPECT_EQ(form.Label16->text(), u"Total Seleccionado  ...");

    form.Cbo_Cartera->setEditText(QStringLiteral("CART1"));
    form.edFolio->setText(QStringLiteral("102"));
    form.BTN_Seleccionar->click();
    ASSERT_TRUE(form.listLoaded());
    EXPECT_EQ(marks(form.workingTable()), QStringList{u"102:N"_qs});
    EXPECT_EQ(form.edFolio->text(), u"0");
    form.CheckBox1->click();
    form.BTN_Marca->click();
    EXPECT_EQ(listed(env, QStringLiteral("YQ_SUP_PVCTO_INCLUYE")), QStringList{u"2024-06-30 102"_qs});
}

// The issuer search beside the filter is the session's search of identities of type "EMI" at the
// closing date: a chosen issuer fills and ticks the filter, a cancel leaves it as it was.
TEST_F(HoldingListWindows, TheIssuerSearchFillsTheFilter) {
    env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) "
                       "VALUES ('ALFA', 'J', 'Alfa');"
                       "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, "
                       "Fecha_Hasta) VALUES ('ALFA', 'EMI', '2000-01-01', NULL)"));
    DM_Global_Var().sCarteraPYV = QStringLiteral("CART1");
    DM_Global_Var().dFechaCierrePYV = kCierre;
    TFrm_SeleccionExcluyePVctos form;
    form.show();
    ASSERT_TRUE(form.BTN_BuscaEmisor->isVisible());

    QString caption;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<TFrmBusqueda&>(d);
        caption = dialog.windowTitle();
        session::cancelButton(dialog.Botones)->click();
    });
    form.BTN_BuscaEmisor->click();
    EXPECT_EQ(caption, QStringLiteral("Empresas segun tipo :EMI"));
    EXPECT_EQ(form.edEmisor->text(), QString());
    EXPECT_FALSE(form.edEmisorCHK->isChecked());

    script.then([&](QDialog& d) {
        auto& dialog = static_cast<TFrmBusqueda&>(d);
        dialog.EdBuscar->setText(QStringLiteral("alfa"));
        ASSERT_EQ(dialog.visibleRowCount(), 1);
        dialog.setCurrentVisibleRow(0);
        session::acceptButton(dialog.Botones)->click();
    });
    form.BTN_BuscaEmisor->click();
    EXPECT_EQ(form.edEmisor->text(), QStringLiteral("ALFA"));
    EXPECT_TRUE(form.edEmisorCHK->isChecked());
}

}  // namespace
