// Note 35 over the demo year: the workbook's lines by column and their totals, the figures of the
// valuation classes in a unit, the refusals and a run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "NoteTestSupport.h"
#include "ifrs_notes/Frm_Resultado_Inversiones.h"
#include "ifrs_notes/ResultadoInversion.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::AmountUnit;
using ifrs_notes::NoteRunOutcome;

namespace {

class ResultadoInversionTest : public test::NoteWindowTest<TFrmResultado_Inversiones> {
  protected:
    void SetUp() override { open({u"VIDA01"_s, u"PATRIM01"_s}); }
};

// The kind of each of the 42 lines: a group total (G), a section total (S) or a detail (D).
const char kKinds[] = "GSDDDDSDDGSDDSDDGSDDSDDDSDDDSDDDDSSDDDDDDG";

// Each section is the sum of its details, each group of its sections and the last line of the
// groups: every result counts once in each total.
void expectTotalsAddUp(const std::vector<QStringList>& rows, const char* unit) {
    std::vector<std::pair<double, double>> v(43);
    for (int line = 1; line <= 42; ++line) {
        const QStringList& cells = rows[std::size_t(2 + line)];
        ASSERT_GE(cells.size(), 4) << unit << " " << line;
        v[line] = {test::noteCellValue(cells[cells.size() - 3]),
                   test::noteCellValue(cells[cells.size() - 2])};
        EXPECT_EQ(test::noteCellValue(cells.last()), v[line].first + v[line].second) << unit << " " << line;
    }
    const auto expectSum = [&](int total, char part, char stop) {
        double c = 0, m = 0;
        bool any = false;
        for (int l = total + 1; l <= 41 && kKinds[l - 1] != stop && kKinds[l - 1] != 'G'; ++l) {
            if (kKinds[l - 1] == part) {
                c += v[l].first;
                m += v[l].second;
                any = true;
            }
        }
        if (any) {
            EXPECT_EQ(v[total].first, c) << unit << " line " << total;
            EXPECT_EQ(v[total].second, m) << unit << " line " << total;
        }
    };
    for (int line = 1; line < 42; ++line) {
        if (kKinds[line - 1] != 'D')
            expectSum(line, kKinds[line - 1] == 'G' ? 'S' : 'D', kKinds[line - 1] == 'G' ? 'G' : 'S');
    }
    EXPECT_EQ(v[42].first, v[1].first + v[10].first + v[17].first) << unit;
    EXPECT_EQ(v[42].second, v[1].second + v[10].second + v[17].second) << unit;
}

}  // namespace

TEST_F(ResultadoInversionTest, TheDemoYearsResultByLineAndColumn) {
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"CUI13"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());
    ASSERT_EQ(opener.opened().size(), 1);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    ASSERT_EQ(rows.size(), 3u + 42u);
    EXPECT_EQ(rows[0], QStringList({u"RESULTADO INVERSIONES"_s}));
    EXPECT_EQ(rows[1], QStringList({u"VALORES EN PESOS"_s}));
    // Amortised cost: the UF bond's 80,000 of interest, and the CUI deposit's 15,000 on the CUI
    // line only, so that lines 17 and 42 hold 95,000. Fair value: the traded deposit's sale result
    // of 10,000 and interest of 60,000, its adjustment from 5,000 to 20,000 and the shares' 50,000.
    const std::map<int, std::pair<double, double>> expected = {
        {1, {0, 10000}},      {7, {0, 10000}},  {8, {0, 10000}},      {10, {0, 65000}},
        {14, {0, 65000}},     {15, {0, 65000}}, {17, {95000, 60000}}, {21, {80000, 60000}},
        {22, {80000, 60000}}, {34, {15000, 0}}, {42, {95000, 135000}}};
    for (int line = 1; line <= 42; ++line) {
        const QStringList& cells = rows[2 + line];
        ASSERT_GE(cells.size(), 4) << line;
        const double c = test::noteCellValue(cells[cells.size() - 3]);
        const double m = test::noteCellValue(cells[cells.size() - 2]);
        const auto it = expected.find(line);
        const std::pair<double, double> want = it == expected.end() ? std::pair{0.0, 0.0} : it->second;
        EXPECT_EQ(c, want.first) << line;
        EXPECT_EQ(m, want.second) << line;
    }
    expectTotalsAddUp(rows, "pesos");
    EXPECT_EQ(rows[3][0], u"TOTAL RESULTADO NETO INVERSIONES REALIZADAS"_s);
    EXPECT_EQ(rows[2 + 34][1], u"RESULTADO INVERSIONES POR SEGUROS CON CUENTA ÚNICA DE INVERSIONES"_s);
}

// In thousands and in millions each row is rounded to the unit before it is added, and the totals
// still add the lines as shown.
TEST_F(ResultadoInversionTest, TheTotalsAddUpInEveryUnit) {
    const struct {
        const char* button;
        const char* unit;
        double line17c, line42m;
    } cases[] = {{"Group_Resultados_1", "miles", 95, 135}, {"Group_Resultados_0", "millones", 0, 0}};
    for (const auto& c : cases) {
        window->findChild<QRadioButton*>(QString::fromLatin1(c.button))->setChecked(true);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << c.unit;
        const std::vector<QStringList> rows = test::readNoteRows(opener.opened().last());
        ASSERT_EQ(rows.size(), 3u + 42u) << c.unit;
        expectTotalsAddUp(rows, c.unit);
        EXPECT_EQ(test::noteCellValue(rows[2 + 17][1]), c.line17c) << c.unit;
        EXPECT_EQ(test::noteCellValue(rows[2 + 42][2]), c.line42m) << c.unit;
    }
}

// The rows of a CUI portfolio count on the CUI line only, read as the other lines read theirs
// (sales, interest, monetary correction, adjustment and dividends), each in its valuation's column.
TEST_F(ResultadoInversionTest, TheCuiPortfoliosResultCountsOnItsLineOnly) {
    const char* const rowsOf[][6] = {
        // cartera, nodo, valorizacion, tipo, utilidad, intereses
        {"VIDA01", "NULL", "COMPRA", "RF", "0", "80000"},
        {"PATRIM01", "1", "COMPRA", "RF", "0", "15000"},
        {"CUI02", "2", "MERCADO", "RV", "3000", "0"},
    };
    for (const auto& r : rowsOf)
        env.exec(
            u"INSERT INTO YQ_RESULTADO_INVERSION (FECHA_DESDE_CIERRE, FECHA_HASTA_CIERRE, FECHA_CIERRE, "
            u"EMPRESA,"
            " CARTERA, NODO, TIPO_INSTRUMENTO, DESCRIPCION, VALORIZACION, UTILIDAD, INTERESES, "
            "CORR_MONETARIA,"
            " AJUSTE_MERCADO, DIVIDENDOS) VALUES ('2024-01-01', '2024-06-30', '2024-03-31', 'CORDILLERA',"
            " '%1', %2, '%4', 'NO LEASING', '%3', %5, %6, 700, 0, %7)"_s.arg(
                QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                QString::fromLatin1(r[3]), QString::fromLatin1(r[4]), QString::fromLatin1(r[5]),
                r[3] == QLatin1String("RV") ? u"2000"_s : u"0"_s));
    ifrs_notes::NoteRun run;
    run.closing = core::EncodeDate(2024, 6, 30);
    run.company = u"CORDILLERA"_s;
    const ifrs_notes::ResultadoFiguras general = ifrs_notes::Datos_Tabla(run, u"NO LEASING"_s);
    EXPECT_EQ(general.com.interes, 80000);
    EXPECT_EQ(general.mer.utilidad + general.mer.dividendo, 0);
    double compra = 0, mercado = 0;
    ifrs_notes::Datos_CUI(run, compra, mercado);
    EXPECT_EQ(compra, 15000 + 700);         // PATRIM01's interest and correction
    EXPECT_EQ(mercado, 3000 + 2000 + 700);  // CUI02's sale, dividend and correction

    // Lines 17, 34 and 42 carry the CUI figures; VIDA01's own correction is on no line.
    const QString path = files.path() + u"/cui.xls"_s;
    QString error;
    ASSERT_TRUE(ifrs_notes::writeResultadoWorkbook(path, AmountUnit::Normal,
                                                   ifrs_notes::Datos_Tabla(run, u"LEASING"_s), general,
                                                   compra, mercado, &error))
        << error.toStdString();
    const std::vector<QStringList> rows = test::readNoteRows(path);
    ASSERT_EQ(rows.size(), 3u + 42u);
    const auto cells = [&](int line) {
        const QStringList& c = rows[std::size_t(2 + line)];
        return std::pair{test::noteCellValue(c[c.size() - 3]), test::noteCellValue(c[c.size() - 2])};
    };
    EXPECT_EQ(cells(34), std::pair(15700.0, 5700.0));
    EXPECT_EQ(cells(17), std::pair(80000.0 + 15700, 5700.0));
    EXPECT_EQ(cells(42), std::pair(80000.0 + 15700, 5700.0));

    // In thousands each row is rounded first: the correction of 700 is one thousand on each side.
    run.unit = AmountUnit::Miles;
    ifrs_notes::Datos_CUI(run, compra, mercado);
    EXPECT_EQ(compra, 15 + 1);
    EXPECT_EQ(mercado, 3 + 2 + 1);
}

TEST_F(ResultadoInversionTest, EveryValuationClassAddsItsRowsEachRoundedToTheUnit) {
    // Two classes at cost and rows of 400 pesos at market.
    const char* const rowsOf[][3] = {{"COMPRA", "1600", "RF"},
                                     {"TIR_EMI", "2000", "RF"},
                                     {"MERCADO", "400", "RF"},
                                     {"MERCADO", "400", "RV"}};
    for (const auto& r : rowsOf) {
        env.exec(
            u"INSERT INTO YQ_RESULTADO_INVERSION (FECHA_DESDE_CIERRE, FECHA_HASTA_CIERRE, FECHA_CIERRE, "
            u"EMPRESA,"
            " CARTERA, TIPO_INSTRUMENTO, DESCRIPCION, VALORIZACION, UTILIDAD, INTERESES, CORR_MONETARIA,"
            " AJUSTE_MERCADO, DIVIDENDOS) VALUES ('2024-01-01', '2024-06-30', '2024-03-31', 'CORDILLERA',"
            " 'VIDA01', '%3', 'NO LEASING', '%1', %2, 0, 0, 0, 0)"_s.arg(
                QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])));
    }
    ifrs_notes::NoteRun run;
    run.closing = core::EncodeDate(2024, 6, 30);
    run.company = u"CORDILLERA"_s;
    const struct {
        AmountUnit unit;
        double com, mer;
    } cases[] = {{AmountUnit::Miles, 4, 0}, {AmountUnit::Normal, 3600, 800}};
    for (const auto& c : cases) {
        run.unit = c.unit;
        const ifrs_notes::ResultadoFiguras f = ifrs_notes::Datos_Tabla(run, u"NO LEASING"_s);
        EXPECT_EQ(f.com.utilidad, c.com) << int(c.unit);
        EXPECT_EQ(f.mer.utilidad, c.mer) << int(c.unit);
    }
}

TEST_F(ResultadoInversionTest, TheInputsAreCheckedInTheirOrder) {
    window->edCod_Clasif->setEditText(QString());
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Clasificación"_s);
    window->Chk_Carteras->setChecked(false);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    window->Ed_Fecha->setText(u"31/02/2024"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    window->edCod_Clasif->setEditText(u"NOEXISTE"_s);
    emit window->edCod_Clasif->lineEdit()->editingFinished();
    EXPECT_EQ(env.ui().lastMessage().title, u"Clasificacion CUI"_s);
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST_F(ResultadoInversionTest, ARunThatFailsHalfWayKeepsThePreviousRowsAndWritesNoWorkbook) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_RESULTADO_INVERSION"_s});
    test::inject(env, test::Fault::raise(u"YQ_TEMP_NOTA_35_PASO2"_s, 3));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_RESULTADO_INVERSION"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(ResultadoInversionTest, TheLeasingInstrumentsFillTheirOwnLines) {
    env.exec(
        u"UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = 'CLEAS' WHERE Codigo_Proceso = 'SVS-1835'"
        " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = 'DPF'"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    const auto fairValue = [&rows](int line) {
        const QStringList& cells = rows[2 + line];
        return test::noteCellValue(cells[cells.size() - 2]);
    };
    // The traded deposit is a leasing instrument now: its sale and interest move to the leasing
    // lines, its adjustment of 15,000 to the leasing section's "OTROS".
    EXPECT_EQ(fairValue(4), 10000);
    EXPECT_EQ(fairValue(8), 0);
    EXPECT_EQ(fairValue(19), 60000);
    EXPECT_EQ(fairValue(13), 15000);
    EXPECT_EQ(fairValue(10), 65000);
    EXPECT_EQ(fairValue(42), 135000);
    expectTotalsAddUp(rows, "leasing");
}
