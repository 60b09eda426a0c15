// Note 13.1 over the demo year: its lines by column and their balance, the corrections of draws,
// prepayments and cash equivalents, the units, the detail by position, the refusals and a run that
// fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "NoteTestSupport.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Movimiento_Cartera_Inversiones.h"
#include "ifrs_notes/MovimientoCartera.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/PinnedOutput.h"
#include "support/StepFault.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::AmountUnit;
using ifrs_notes::NoteRunOutcome;

namespace {

struct Amounts {
    double vr = 0, ca = 0, cui = 0;
};

std::map<int, Amounts> noteLines(AmountUnit unit = AmountUnit::Normal) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(ifrs_notes::movimientoLinesSql(unit));
    std::map<int, Amounts> lines;
    while (q.next())
        lines[q.asInt(0)] = {q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
    return lines;
}

class MovimientoCarteraTest : public test::NoteWindowTest<TFrmMovCartera_Inversiones> {
  protected:
    void SetUp() override { open({u"VIDA01"_s, u"PATRIM01"_s}); }
};

}  // namespace

TEST_F(MovimientoCarteraTest, TheDemoYearOpensPlusItsMovementsAndCloses) {
    EXPECT_EQ(window->Ed_Fecha->text(), u"31/12/2024"_s);
    EXPECT_EQ(window->edCod_Clasif_CUI->currentText(), u"CUI13"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());
    ASSERT_EQ(opener.opened().size(), 1);

    const std::map<int, Amounts> lines = noteLines();
    ASSERT_EQ(lines.size(), 16u);
    // Fair value: the deposit at market (1,000,000) and the shares (500,000); at cost the UF bond's
    // January opening; CUI the PATRIM01 deposit.
    const std::map<int, Amounts> expected = {
        {1, {1500000, 2000000, 300000}},
        {2, {100000, 0, 0}},         // shares bought
        {3, {-200000, 0, 0}},        // the deposit's sale; the bond's sale is a draw
        {4, {0, -300000, 0}},        // the bond's maturities
        {5, {60000, 80000, 15000}},  // interest
        {8, {0, -100000, 0}},        // the draw
        {10, {60000, 0, 0}},         // sales result 10,000 and the shares' change of 50,000
        {11, {15000, 0, 0}},         // the deposit's adjustment 20,000 less 5,000 of the previous year end
        {14, {0, 90000, 0}},         // the UF bond's indexation
        {16, {1535000, 1770000, 315000}},
    };
    Amounts movements;
    for (const auto& [item, a] : lines) {
        const auto it = expected.find(item);
        const Amounts want = it == expected.end() ? Amounts{} : it->second;
        EXPECT_EQ(a.vr, want.vr) << item;
        EXPECT_EQ(a.ca, want.ca) << item;
        EXPECT_EQ(a.cui, want.cui) << item;
        if (item >= 2 && item <= 15) {
            movements.vr += a.vr;
            movements.ca += a.ca;
            movements.cui += a.cui;
        }
    }
    EXPECT_EQ(lines.at(1).vr + movements.vr, lines.at(16).vr);
    EXPECT_EQ(lines.at(1).ca + movements.ca, lines.at(16).ca);
    EXPECT_EQ(lines.at(1).cui + movements.cui, lines.at(16).cui);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_TMP_NOTA13_PASO2 WHERE Valuacion = 'CUI-A'"_s), 2);
}

TEST_F(MovimientoCarteraTest, ADrawAndAPrepaymentOfOneMotiveCountAsADrawAndCashEquivalentsLeave) {
    // The same motive in both fields: the draw takes the whole sale.
    window->Ed_Motivo_Prepago->setEditText(u"SORTEO"_s);
    // The deposit sold in September becomes a cash equivalent.
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('IFRS', 'EFECTEQUIV', 'NEGOC')"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const std::map<int, Amounts> lines = noteLines();
    EXPECT_EQ(lines.at(8).ca, -100000);
    EXPECT_EQ(lines.at(6).ca, 0);
    EXPECT_EQ(lines.at(3).vr, 0);
    // Its rows by item go; its opening at market has the motive of the previous year end and goes too.
    EXPECT_EQ(lines.at(1).vr, 500000);
    EXPECT_EQ(lines.at(16).vr, 650000);
}

TEST_F(MovimientoCarteraTest, EachStoredRowIsRoundedToTheUnitBeforeTheLineIsAdded) {
    env.exec(
        u"INSERT INTO YQ_TMP_NOTA13_PASO3 (ITEM, DESCRIPCION, COLUMNA, VALOR_RAZONABLE, COSTO_AMORTIZADO,"
        " VALOR_RAZONABLE_DOS, COSTO_AMORTIZADO_DOS, CUI, CUI_DOS) VALUES (10, ' ', 'Resultado', 400000, 0, "
        "0,"
        " 2600000, 0, 0), (10, ' ', 'Resultado', 400000, 0, 0, 0, 0, 0)"_s);
    const struct {
        AmountUnit unit;
        double vr, ca;
    } cases[] = {{AmountUnit::Millones, 0, -3},
                 {AmountUnit::Miles, 800, -2600},
                 {AmountUnit::Normal, 800000, -2600000}};
    for (const auto& c : cases) {
        const std::map<int, Amounts> lines = noteLines(c.unit);
        EXPECT_EQ(lines.at(10).vr, c.vr) << int(c.unit);
        EXPECT_EQ(lines.at(10).ca, c.ca) << int(c.unit);
    }
    EXPECT_EQ(ifrs_notes::movimientoTitle(core::EncodeDate(2024, 12, 31), AmountUnit::Miles),
              u"Movimiento Cartera Inversiones al 311224  (en Miles de Pesos)"_s);
}

TEST_F(MovimientoCarteraTest, TheDetailOfEachColumnBalancesPositionByPosition) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const struct {
        int option;
        QStringList folios;
        double opening, closing;
    } cases[] = {{0, {u"9132"_s, u"0"_s}, 1500000, 1535000},
                 {1, {u"9131"_s}, 2000000, 1770000},
                 {2, {u"9134"_s}, 300000, 315000}};
    core::NullProgress progress;
    for (const auto& c : cases) {
        const core::MemTable rows = ifrs_notes::movimientoDetalle(core::EncodeDate(2024, 12, 31), c.option,
                                                                  u"NOTA13RES"_s, &progress);
        QStringList folios;
        double opening = 0, closing = 0;
        for (int r : rows.rows()) {
            folios << rows.at(r, u"Folio_Interno"_s).asString();
            opening += rows.at(r, u"Saldo_Inicial"_s).asFloat();
            closing += rows.at(r, u"Saldo_Final"_s).asFloat();
            EXPECT_EQ(rows.at(r, u"Diferencia"_s).asFloat(), 0) << folios.last().toStdString();
        }
        EXPECT_EQ(folios, c.folios) << c.option;
        EXPECT_EQ(opening, c.opening) << c.option;
        EXPECT_EQ(closing, c.closing) << c.option;
        test::pinned::expect(test::pinned::rows(rows),
                             u"ifrs_notes/data/movimiento_detalle_%1.txt"_s.arg(c.option));
    }
    window->detailButtons[2]->setChecked(true);
    window->BTN_DetalleClick();
    EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(MovimientoCarteraTest, BadInputIsRefusedBeforeAnythingIsSaved) {
    window->Chk_Carteras->setChecked(false);
    window->Ed_Fecha->setText(u"30/06/2024"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    window->Chk_Carteras->setChecked(true);
    window->Ed_Fecha->setText(u"31/02/2024"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    EXPECT_EQ(
        test::countOf(
            u"SELECT COUNT(*) FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'NOTA13' AND Valor = '30/06/2024'"_s),
        0);
    // An unknown code is refused by its own message and emptied.
    window->edCod_Clasif_CUI->setEditText(u"NOEXISTE"_s);
    emit window->edCod_Clasif_CUI->lineEdit()->editingFinished();
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Tipo de Clasificacion Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Tipo de Clasificacion"_s);
    EXPECT_EQ(window->edCod_Clasif_CUI->currentText(), QString());
}

TEST_F(MovimientoCarteraTest, ARunThatFailsHalfWayKeepsTheLastRunsPositions) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const QStringList tables = {u"YQ_TMP_NOTA13_PASO2"_s, u"YQ_TMP_NOTA13_PASO3"_s};
    const test::TableSnapshot before(env, tables);
    test::inject(env, test::Fault::raise(u"YQ_TMP_NOTA13_PASO2"_s, 3));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(opener.opened().size(), 1);  // no export of the failed run
}

TEST_F(MovimientoCarteraTest, ABookWithoutItsProvisionColumnIsWarnedAboutAndReadWithoutIt) {
    test::inject(env, test::Fault::renameColumn(u"YQ_RES_CUADRATURA"_s, u"PROVISION_ACUM_ACTUAL"_s));
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(
        env.ui().contains(u"Falta Actualizacion del Libro Cuadratura, contactese con Soporte XJV. "_s));
    // Without the seven columns there is no closing balance and no change of the shares' value.
    const std::map<int, Amounts> lines = noteLines();
    EXPECT_EQ(lines.at(16).vr, 0);
    EXPECT_EQ(lines.at(10).vr, 10000);
    EXPECT_EQ(lines.at(5).ca, 80000);
}

// A failed read of the book's columns is the run's failure, never a book without the column.
TEST_F(MovimientoCarteraTest, AFailedReadOfTheBooksColumnsFailsTheRun) {
    const test::StepFault fault(u"FROM YQ_RES_CUADRATURA WHERE 1 = 0"_s, 1);
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(fault.fired());
    EXPECT_FALSE(env.ui().contains(u"Falta Actualizacion del Libro Cuadratura"_s));
}

TEST_F(MovimientoCarteraTest, SharesOfAnAffiliateOfTheHoldingAreLeftOut) {
    env.exec(
        u"INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('GRUPOCORD', 'CMPC')"_s);
    window->edCod_Clasif_Filial->setEditText(u"NOTA13RES"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const std::map<int, Amounts> lines = noteLines();
    EXPECT_EQ(lines.at(1).vr, 1000000);
    EXPECT_EQ(lines.at(2).vr, 0);
    EXPECT_EQ(lines.at(16).vr, 885000);
}

TEST_F(MovimientoCarteraTest, ACompanyInTwoHoldingsCannotTellItsAffiliatesAndTheRunFails) {
    env.exec(
        u"INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('H2', 'CORDILLERA')"_s);
    window->edCod_Clasif_Filial->setEditText(u"NOTA13RES"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(u"pertenece a más de un holding"_s));
    EXPECT_EQ(opener.opened().size(), 0);
}

TEST_F(MovimientoCarteraTest, ClosingTheWindowDuringARunStopsItAndKeepsTheLastRunsPositions) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_TMP_NOTA13_PASO2"_s});
    window->Ed_Fecha->setText(u"30/06/2024"_s);
    // The first time the run lets the window process its events, the user tries to close it (the
    // window stays while its run goes), then presses "&Salir", which stops the run.
    QTimer::singleShot(0, window.get(), [this] {
        EXPECT_FALSE(window->close());
        window->BTN_Salir->click();
    });
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Cancelled);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TMP_NOTA13_PASO2"_s}), before);
    EXPECT_EQ(opener.opened().size(), 1);
    EXPECT_FALSE(window->running());
}

// A folder that refuses the export (full, or without rights) fails the run with a message naming
// the file; the window stays usable.
TEST_F(MovimientoCarteraTest, AnExportTheFolderRefusesFailsTheRunWithAMessage) {
    const test::RefusingFolder folder(files.path());
    EXPECT_EQ(run(), NoteRunOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(folder.path())) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(window->BTN_Excel->isEnabled());
}
