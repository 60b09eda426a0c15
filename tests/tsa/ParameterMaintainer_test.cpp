// The frame every matrix window stands on, tried on the general prepayment matrix (code and dates)
// and the morosity matrix (keyed by instrument too): the context of the branch, the edit cycle of a
// version, what a save replaces, and a save that fails half way.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ParamsFixture.h"
#include "session/DM_Global_Var.h"
#include "session/fields/TypedField.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "support/FaultInjection.h"
#include "tsa/MenuEntries.h"
#include "tsa/params/PrepaymentWindows.h"
#include "tsa/params/WriteOffWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using tsa::params::TFrm_CastigoMorosidad;
using tsa::params::TFrm_PrepagoGeneral;
using State = session::reg::RecordEditor::State;

class ParameterMaintainer : public test::MatrixMaintainerTest {
  protected:
    QString stored() {
        return rows(u"SELECT PROCESO, FECHA_DESDE, COALESCE(FECHA_HASTA, 'open'), MESES_DESDE, COALESCE(MESES_HASTA, 'null'),"
                    " PTJE_CASTIGO FROM YQ_SUP_CAST_PREPAGO_GRL ORDER BY PROCESO, FECHA_DESDE, FECHA_HASTA, MESES_DESDE, PTJE_CASTIGO"_s);
    }
    // Two stored versions of PROC-TSA starting 01/01/2024: one open, one closed.
    void seedTwoVersions() {
        env.exec(u"INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('PROC-TSA', '2024-01-01', NULL, 0, 1, 2);"
                 "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('PROC-TSA', '2024-01-01', '2024-12-31', 0, NULL, 3);"
                 "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('OTRO', '2024-01-01', NULL, 0, NULL, 9)"_s);
    }
};

struct ContextCase {
    const char* name;
    const char* llamadoDesde;
    const char* setup;       // statements run before the window shows
    const char* callerCode;  // written into the combo by the caller
    const char* label;
    bool comboVisible;
    const char* code;
    bool closes;
};

class BranchContext : public ParameterMaintainer, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(BranchContext, ConfiguresTheCodeListLabelAndDefault) {
    const ContextCase c = GetParam();
    DM_Variables_Menu().sLlamado_Desde = QString::fromLatin1(c.llamadoDesde);
    if (*c.setup) env.exec(QString::fromLatin1(c.setup));
    TFrm_PrepagoGeneral window;
    if (*c.callerCode) window.setCode(QString::fromLatin1(c.callerCode));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.isVisible(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(env.ui().lastMessage().text, u"No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"_s);
        return;
    }
    EXPECT_EQ(window.Label_Proceso->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(window.ed_Cod_proceso->isVisible(), c.comboVisible);
    EXPECT_EQ(window.Label_Proceso->isVisible(), c.comboVisible);
    EXPECT_EQ(window.code(), QString::fromLatin1(c.code));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BranchContext,
    ::testing::Values(
        ContextCase{"TsaWithRight", "NCG188", "", "", "Proceso:", true, "PROC-TSA", false},
        ContextCase{"TsaWithoutRight", "NCG188",
                    "UPDATE YQ_SYS_PERFIL_OPC SET ejecuta_sn = 'N' WHERE nombre_programa = 'XJV_MD_90_01'", "", "Proceso:",
                    false, "PROC-TSA", false},
        ContextCase{"TsaKeepsTheCallersCode", "TSA", "", "CBR-BASE", "Proceso:", true, "CBR-BASE", false},
        ContextCase{"CbrHasNoDefault", "SUPERINTENDENCIA CBR", "", "", "Escenario:", true, "", false},
        ContextCase{"TsaWithoutDefaultCloses", "SUPERINTENDENCIA",
                    "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'PROC-TSA' AND Parametro = 'P_DEFECTO'", "", "", false,
                    "", true}),
    [](const ::testing::TestParamInfo<ContextCase>& info) { return std::string(info.param.name); });

TEST_F(ParameterMaintainer, TheCbrBranchOffersScenariosAndRefusesAnUnlistedCode) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    TFrm_PrepagoGeneral window;
    window.show();
    EXPECT_GE(window.ed_Cod_proceso->findText(u"CBR-BASE"_s), 0);
    fill(window, u"ed_Cod_proceso"_s, u"NOEXISTE"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Proceso Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Prepago General por Duración"_s);
    EXPECT_EQ(window.code(), QString());
    // Without a code neither a search nor a new version starts.
    env.ui().clear();
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe indicar código Escenario:"_s);
    EXPECT_EQ(window.state(), State::Empty);
}

TEST_F(ParameterMaintainer, BothBranchesOpenOneWindowThatKeepsItsFirstContext) {
    if (session::MenuCatalog::find(u"XJV_SU_24_02"_s) == nullptr) tsa::addMenuEntries();
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    QWidget* first = session::openMenuEntry(area, *session::MenuCatalog::find(u"XJV_SU_24_02"_s));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DM_Variables_Menu().sLlamado_Desde, u"NCG188"_s);
    session::openMenuEntry(area, *session::MenuCatalog::find(u"XJV_SU_62_02"_s));
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(session::mdiForm(area.subWindowList().first()), first);
    EXPECT_EQ(static_cast<TFrm_PrepagoGeneral*>(first)->Label_Proceso->text(), u"Proceso:"_s);
    EXPECT_EQ(static_cast<TFrm_PrepagoGeneral*>(first)->code(), u"PROC-TSA"_s);
    // Every entry of both branches has its form and its place under the branch's maintainers.
    for (const char* name : {"XJV_SU_23_01", "XJV_SU_23_02", "XJV_SU_23_03", "XJV_SU_24_01", "XJV_SU_24_02", "XJV_SU_24_03",
                             "XJV_SU_24_06", "XJV_SU_24_08", "XJV_SU_71_01", "XJV_SU_71_02", "XJV_SU_71_03", "XJV_SU_62_01",
                             "XJV_SU_62_02", "XJV_SU_62_03", "XJV_SU_62_05", "XJV_SU_62_08"}) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->path.contains(u"Mantenedores"_s)) << name;
        EXPECT_EQ(rows(u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES' AND nombre_programa = '%1'"_s
                           .arg(QString::fromLatin1(name))),
                  u"S"_s)
            << name;
    }
    area.closeAllSubWindows();
}

TEST_F(ParameterMaintainer, AVersionIsInsertedFoundClosedAndReopened) {
    TFrm_PrepagoGeneral window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(window.state(), State::Inserting);
    EXPECT_EQ(window.edFechaDesde->text(), session::reg::dateText(core::Date()));
    fill(window, u"edFechaDesde"_s, u"01/03/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"1,5"_s, u"2"_s}));
    ASSERT_TRUE(typeRow(window, {u"1,5"_s, u""_s, u"4"_s}));  // no upper bound: open
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(window.state(), State::Browse);
    EXPECT_EQ(stored(), u"PROC-TSA|2024-03-01|open|0|1.5|2,PROC-TSA|2024-03-01|open|1.5|null|4"_s);

    // Found again: the open bound comes back empty.
    TFrm_PrepagoGeneral other;
    other.show();
    pickVersion(0);
    click(other, u"BTN_Busca_Castigos"_s);
    EXPECT_EQ(other.edFechaDesde->text(), u"01/03/2024"_s);
    EXPECT_EQ(other.rowsModel()->rowCount(), 2);
    EXPECT_EQ(cell(other, 1, 1), QString());

    // Closed: loaded, modified with an end date and saved stores the same rows with it.
    click(other, u"BTN_Modificar"_s);
    EXPECT_TRUE(other.edFechaDesde->isReadOnly());
    fill(other, u"edFechaHasta"_s, u"30/06/2024"_s);
    click(other, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"PROC-TSA|2024-03-01|2024-06-30|0|1.5|2,PROC-TSA|2024-03-01|2024-06-30|1.5|null|4"_s);

    // Reopened: the end date cleared finds the closed version by its remembered end.
    click(other, u"BTN_Modificar"_s);
    fill(other, u"edFechaHasta"_s, u""_s);
    click(other, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"PROC-TSA|2024-03-01|open|0|1.5|2,PROC-TSA|2024-03-01|open|1.5|null|4"_s);
}

TEST_F(ParameterMaintainer, ANewVersionReplacesEveryStoredRowOfItsStartWhateverTheirEnd) {
    seedTwoVersions();
    TFrm_PrepagoGeneral window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"5"_s, u"6"_s, u"7"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9,PROC-TSA|2024-01-01|open|5|6|7"_s);
}

TEST_F(ParameterMaintainer, ModifyingAClosedVersionReplacesOnlyIt) {
    seedTwoVersions();
    TFrm_PrepagoGeneral window;
    window.show();
    pickVersion(0);  // newest start first; on equal starts the later end first, the open one last
    click(window, u"BTN_Busca_Castigos"_s);
    ASSERT_EQ(window.edFechaHasta->text(), u"31/12/2024"_s);
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(window.fFecha_Aux, test::dmy(31, 12, 2024));
    ASSERT_TRUE(typeCell(window, 0, 2, u"3,5"_s));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9,PROC-TSA|2024-01-01|open|0|1|2,PROC-TSA|2024-01-01|2024-12-31|0|null|3.5"_s);
    EXPECT_EQ(window.fFecha_Aux, 0);
}

TEST_F(ParameterMaintainer, AnEmptyGridDeletesTheVersionAndADeleteAsksFirst) {
    seedTwoVersions();
    TFrm_PrepagoGeneral window;
    window.show();
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    ASSERT_EQ(window.edFechaHasta->text(), u"31/12/2024"_s);
    click(window, u"BTN_Modificar"_s);
    // The pop-up removal asks; a row removed is gone from the save, and no row left deletes the version.
    env.ui().answerQuestion(true);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Está seguro de borrar item?"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9,PROC-TSA|2024-01-01|open|0|1|2"_s);

    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    env.ui().answerQuestion(false);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Está seguro de borrar el registro?"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9,PROC-TSA|2024-01-01|open|0|1|2"_s);
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9"_s);
    EXPECT_TRUE(session::fields::isBlank(window.edFechaDesde));
    EXPECT_EQ(window.rowsModel()->rowCount(), 0);
}

// An open version is found by its code and start alone, so it gathers the rows of every version of
// that start, and its save replaces them all.
TEST_F(ParameterMaintainer, AnOpenVersionTakesEveryVersionOfItsStart) {
    seedTwoVersions();
    TFrm_PrepagoGeneral window;
    window.show();
    pickVersion(1);
    click(window, u"BTN_Busca_Castigos"_s);
    ASSERT_TRUE(session::fields::isBlank(window.edFechaHasta));
    EXPECT_EQ(window.rowsModel()->rowCount(), 2);
    click(window, u"BTN_Modificar"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"OTRO|2024-01-01|open|0|null|9,PROC-TSA|2024-01-01|open|0|1|2,PROC-TSA|2024-01-01|open|0|null|3"_s)
        << stored().toStdString();
}

TEST_F(ParameterMaintainer, WhatTheUserTypesIsCheckedBeforeAnythingIsWritten) {
    TFrm_PrepagoGeneral window;
    window.show();
    // Nothing is removed or typed outside an edit.
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe estas en modo de edición"_s);
    EXPECT_FALSE(typeRow(window, {u"1"_s}));

    click(window, u"BTN_Insertar"_s);
    ASSERT_TRUE(typeRow(window, {u"1"_s, u"2"_s, u"3"_s}));
    // Letters in a number cell are refused and the cell keeps its value.
    EXPECT_FALSE(typeCell(window, 0, 2, u"1x"_s));
    EXPECT_EQ(cell(window, 0, 2), u"3"_s);
    // An empty new row has nothing to remove.
    window.rowsModel()->appendRow();
    window.Grilla->setCurrentIndex(window.rowsModel()->index(1, 0));
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe dato a eliminar"_s);

    fill(window, u"edFechaDesde"_s, u""_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Desde\nNo se Grabará Registro"_s);
    fill(window, u"edFechaDesde"_s, u"31/02/2024"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(window.state(), State::Inserting);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_PREPAGO_GRL"_s), u"0"_s);

    // "Cancela" writes nothing and empties the screen.
    click(window, u"BTN_Cancela"_s);
    EXPECT_EQ(window.state(), State::Empty);
    EXPECT_EQ(window.rowsModel()->rowCount(), 0);
    EXPECT_TRUE(window.edFechaHasta->isReadOnly());
}

TEST_F(ParameterMaintainer, ASaveThatFailsHalfWayLeavesTheStoredVersionWhole) {
    seedTwoVersions();
    const test::TableSnapshot before(env, {u"YQ_SUP_CAST_PREPAGO_GRL"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_CAST_PREPAGO_GRL"_s, 2));
    TFrm_PrepagoGeneral window;
    window.show();
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    click(window, u"BTN_Modificar"_s);
    ASSERT_TRUE(typeRow(window, {u"1"_s, u"2"_s, u"3"_s}));
    ASSERT_TRUE(typeRow(window, {u"2"_s, u"3"_s, u"4"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_CAST_PREPAGO_GRL"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    // The rows stay in memory, in the edit, for another try.
    EXPECT_EQ(window.state(), State::Editing);
    EXPECT_EQ(window.rowsModel()->rowCount(), 3);
}

TEST_F(ParameterMaintainer, AMatrixKeyedByInstrumentNeedsItsInstrument) {
    TFrm_CastigoMorosidad window;
    window.show();
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Instrumento "_s);
    click(window, u"BTN_Insertar"_s);
    EXPECT_FALSE(window.BTN_Busca->isEnabled());
    EXPECT_TRUE(session::fields::isBlank(window.edFechaDesde));  // this window starts without a date
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"3"_s, u"10"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Instrumento "_s);
    fill(window, u"EdInstrumento"_s, u"ZZZ"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Instrumento Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Morosidad"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_MOROSIDAD"_s), u"0"_s);
}

}  // namespace
