// The commitments note over the demo repo of 4 July 2024 (two items of one operation): each
// item's share of the invested amount, the accrued interest, the amounts in the unit chosen, the
// workbook read back, an undefined transaction, and a run that fails half way.

#include <gtest/gtest.h>

#include <QDir>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Compromiso_Instrum.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

// What the demo rows give for one item of the repo, in pesos.
struct Expected {
    double nominal, inicial, pactado, interes, mercado, valorizacion;
};

Expected expected(int item) {
    const QString where = u" WHERE Folio_Interno = '9391' AND Item_Omd = %1"_s.arg(item);
    const double share =
        test::amountOf(u"SELECT Valor_Invertido_MC FROM YQ_TRA_OMD_DET_RF"_s + where) /
        test::amountOf(u"SELECT Valor_Invertido_MC FROM YQ_TRA_OMD WHERE Folio_Interno = '9391'"_s) *
        test::amountOf(u"SELECT Valor_Invertido_UM FROM YQ_TRA_OMD WHERE Folio_Interno = '9391'"_s);
    const QString market = u" FROM YQ_RES_MERCADO"_s + where + u" AND Fecha_Cierre = '2024-07-04'"_s;
    return {test::amountOf(u"SELECT Valor_Nominal"_s + market),
            share,
            test::amountOf(u"SELECT Valor_Pactado_UM FROM YQ_TRA_OMD_DET_RF"_s + where),
            test::amountOf(u"SELECT Valor_Pte_UM_Cpa"_s + market) - share,
            test::amountOf(u"SELECT Valor_Pte_MC_Mdo"_s + market),
            test::amountOf(u"SELECT Valor_Pte_MC_Cpa"_s + market)};
}

class CompromisoInstrumTest : public test::NoteWindowTest<TFrmOp_Compromiso_Instrum_Financiero> {
  protected:
    void SetUp() override {
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"04/07/2024"_s);
    }
};

}  // namespace

TEST_F(CompromisoInstrumTest, EachItemHasItsShareOfTheOperation) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(test::errorRows(*window).isEmpty());
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado"_s);
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(u"OPERACIONES_COMPROMISOS_"_s));
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    // Title, unit, groups, headings and the two items.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
              QStringList{u"OPERACIONES DE COMPROMISOS EFECTUADOS SOBRE INSTRUMENTOS FINANCIEROS"_s});
    ASSERT_EQ(rows[3].size(), 17);
    const QString nacion = [] {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(u"SELECT nacional_pais FROM YQ_SYS_PAIS WHERE Cod_Pais = 'CL'"_s);
        return q.next() ? q.asString(0).trimmed() : QString();
    }();
    double inicial = 0;
    for (int item = 1; item <= 2; ++item) {
        const QStringList& line = rows[std::size_t(3 + item)];
        ASSERT_EQ(line.size(), 17) << item;
        // The transaction's description stands on the first item only.
        EXPECT_EQ(line[0], item == 1 ? u"Compra con pacto de retroventa"_s : QString()) << item;
        EXPECT_EQ(line[1], u"9391"_s);
        EXPECT_EQ(line[2], QString::number(item));
        EXPECT_EQ(line[4], nacion);
        const Expected e = expected(item);
        const double values[] = {test::noteCellValue(line[7]),  test::noteCellValue(line[8]),
                                 test::noteCellValue(line[9]),  test::noteCellValue(line[14]),
                                 test::noteCellValue(line[15]), test::noteCellValue(line[16])};
        const double wanted[] = {e.nominal, e.inicial, e.pactado, e.interes, e.mercado, e.valorizacion};
        for (int v = 0; v < 6; ++v)
            EXPECT_NEAR(values[v], wanted[v], 0.00005) << item << " " << v;
        EXPECT_EQ(test::noteCellValue(line[11]), 0.5);
        EXPECT_EQ(line[12], u"01/07/2024"_s);
        EXPECT_EQ(line[13], u"31/07/2024"_s);
        inicial += test::noteCellValue(line[8]);
        if (item == 1) {
            // In pesos, like the other amounts: the underlying at market and the pact at its rate.
            EXPECT_EQ(test::noteCellValue(line[15]), 188000000);
            EXPECT_EQ(test::noteCellValue(line[16]), 200100000);
        }
    }
    EXPECT_EQ(inicial,
              test::amountOf(u"SELECT Valor_Invertido_UM FROM YQ_TRA_OMD WHERE Folio_Interno = '9391'"_s));
}

TEST_F(CompromisoInstrumTest, TheUnitIsAppliedWhenTheRowsAreStored) {
    window->findChild<QRadioButton*>(u"Group_Resultados_1"_s)->setChecked(true);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const Expected e = expected(2);
    const QString item2 = u" FROM YQ_COMPROMISO_INSTRUM WHERE Item_Omd = 2"_s;
    EXPECT_EQ(test::amountOf(u"SELECT Valor_Nominal"_s + item2), std::round(e.nominal / 1000));
    EXPECT_EQ(test::amountOf(u"SELECT Interes_Devengado"_s + item2), std::round(e.interes / 1000));
    // The values at market and at the pact's rate in the same unit as the others.
    EXPECT_EQ(test::amountOf(u"SELECT Valor_Mercado_Fec_Inf"_s + item2), std::round(e.mercado / 1000));
    EXPECT_EQ(test::amountOf(u"SELECT Valorizacion_Fecha_Cierre"_s + item2),
              std::round(e.valorizacion / 1000));
    const QString item1 = u" FROM YQ_COMPROMISO_INSTRUM WHERE Item_Omd = 1"_s;
    EXPECT_EQ(test::amountOf(u"SELECT Valor_Mercado_Fec_Inf"_s + item1), 188000);
    EXPECT_EQ(test::amountOf(u"SELECT Valorizacion_Fecha_Cierre"_s + item1), 200100);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    EXPECT_EQ(rows[1], QStringList{u"VALORES EN MILES DE PESOS"_s});
}

TEST_F(CompromisoInstrumTest, AnUndefinedTransactionLeavesItsRowsOutOfTheWorkbook) {
    env.exec(u"DELETE FROM YQ_SYS_TRANSACCION WHERE Codigo_Transaccion = 'CPAC'"_s);
    QString reportTitle;
    ASSERT_EQ(run(&reportTitle), NoteRunOutcome::Done);
    EXPECT_EQ(
        reportTitle,
        u"ERRORES EN OPERACIONES DE COMPROMISOS EFECTUADOS SOBRE INSTRUMENTOS FINANCIERO AL 04/07/2024"_s);
    EXPECT_EQ(
        test::errorRows(*window),
        QStringList{u"Generación de Archivo Excel Nota 9.2 | No existe definicion de transaccion CPAC"_s});
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_COMPROMISO_INSTRUM"_s), 2);
    EXPECT_EQ(test::readNoteRows(opener.opened().first()).size(), 4u);
    EXPECT_TRUE(window->BTN_Error->isEnabled());
}

// The rows of the last run stay when an insert fails: the delete is part of the run's transaction.
TEST_F(CompromisoInstrumTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_COMPROMISO_INSTRUM"_s});
    test::inject(env, test::Fault::raise(u"YQ_COMPROMISO_INSTRUM"_s, 2));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_COMPROMISO_INSTRUM"_s}), before);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_COMPROMISO_INSTRUM"_s), 2);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_TRUE(window->BTN_Excel->isEnabled());
}

// A closing without commitments writes no file and says so once.
TEST_F(CompromisoInstrumTest, AClosingWithoutRowsWritesNoFileAndSaysSoOnce) {
    window->Ed_Fecha->setText(u"31/12/2024"_s);
    env.ui().clear();
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    test::expectNoDataAndNoFile(env, opener, files.path());
}
