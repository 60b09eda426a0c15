// Note 11 over the demo's closing of 31 May 2023: the result rows by side, the workbook read back,
// its lines and columns in every unit, the fund-type grid, the error list, the refused inputs and a
// run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Cta_Unica_Inversion.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

using test::countOf;
using CuiValues = std::vector<double>;

// The demo rows of the closing, in pesos.
constexpr double kCuiBcu = 102500000;   // VIDA01, at market, level 1
constexpr double kCuiDpf = 50000000;    // CUI01, bought: amortised cost
constexpr double kCuiAcc = 20000000;    // VIDA01, equity at level 2 (cost 18,000,000)
constexpr double kCuiCuenta = 3000000;  // CUI01, B6 current account: its market value as cost

// The seventeen cells of a line: the company's eight, the insured's eight and the sum of both.
CuiValues cuiCells(const CuiValues& company, const CuiValues& insured) {
    const auto side = [](const CuiValues& v) {  // levels 1 to 3, cost, impairment
        const double razonable = v[0] + v[1] + v[2], costo = v[3] - v[4];
        return CuiValues{v[0], v[1], v[2], razonable, v[3], v[4], costo, razonable + costo};
    };
    CuiValues cells = side(company);
    const CuiValues other = side(insured);
    cells.insert(cells.end(), other.begin(), other.end());
    cells.push_back(cells[7] + cells[15]);
    return cells;
}

CuiValues cuiSum(const CuiValues& a, const CuiValues& b) {
    CuiValues sum = a;
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += b[i];
    return sum;
}

class CuentaUnicaTest : public test::NoteWindowTest<TFrmCta_Unica_Inversion> {
  protected:
    void SetUp() override { open({u"VIDA01"_s, u"CUI01"_s}); }

    int gridRowOf(double node) const {
        for (int row = 0; row < window->Grilla_Clasif->rowCount(); ++row) {
            if (window->Grilla_Clasif->item(row, 3)->text().toDouble() == node)
                return row;
        }
        return -1;
    }

    double amount(const QString& column, const QString& folio) {
        return test::amountOf(u"SELECT SUM("_s + column +
                              u") FROM YQ_INVERSIONES_CUI WHERE Folio_Interno = '"_s + folio + u"'"_s);
    }
};

}  // namespace

TEST_F(CuentaUnicaTest, TheDemoClosingGivesBothSidesByPriceLevel) {
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"NOTA11"_s);
    EXPECT_EQ(window->ed_CodigoClasif->currentText(), u"FONDOS11"_s);
    ASSERT_EQ(window->Grilla_Clasif->rowCount(), 2);  // restored from the flags saved
    EXPECT_EQ(window->Grilla_Clasif->item(gridRowOf(3), 2)->text(), u"S"_s);

    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado"_s);
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().startsWith(DM_Variables_Menu().sDirExcel + u"INVERSION(CUI)_"_s));

    const CuiValues bcu = cuiCells({kCuiBcu, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    const CuiValues dpf = cuiCells({0, 0, 0, 0, 0}, {0, 0, 0, kCuiDpf, 0});
    const CuiValues acc = cuiCells({0, kCuiAcc, 0, 0, 0}, {0, 0, 0, 0, 0});
    const CuiValues cuenta = cuiCells({0, 0, 0, 0, 0}, {0, 0, 0, kCuiCuenta, 0});
    // A line under node 1 sums itself and the lines below it; one under node 2 its children only.
    const std::vector<std::pair<QString, CuiValues>> expected = {
        {u"Renta fija"_s, cuiSum(bcu, dpf)}, {u"Instrumentos nacionales"_s, cuiSum(bcu, dpf)},
        {u"Banco Central"_s, bcu},           {u"Depósitos a plazo"_s, dpf},
        {u"Renta variable"_s, acc},          {u"Acciones"_s, acc},
        {u"Otras inversiones"_s, cuenta},    {u"Cuentas corrientes"_s, cuenta},
    };
    const test::NoteBook book = test::readNoteBook(opener.opened().first());
    QStringList order;
    for (const auto& [title, values] : expected)
        order << title;
    EXPECT_EQ(book.order, order);
    for (const auto& [title, values] : expected)
        EXPECT_EQ(book.lines.at(title).values, values) << title.toStdString();
    EXPECT_TRUE(book.all.contains(u"INVERSIÓN SEGUROS CON CUENTA ÚNICA DE INVERSIÓN(CUI)"_s));
    EXPECT_TRUE(book.all.contains(u"ACTIVOS A VALOR RAZONABLE"_s));
    EXPECT_TRUE(book.all.contains(u"TOTAL INVERSION POR SEGUROS CON CUENTA ÚNICA DE INVERSIÓN"_s));

    EXPECT_EQ(
        test::errorRows(*window),
        QStringList({u"Generación de Archivo Excel NOTA 11 | Instrumento SVS LH / LH no esta clasificado"
                     " (NOTA11), en equivalencia"_s}));
    // The work rows go with the run.
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_TEMP_NOTA_11_PASO2"_s), 0);
    window->BTN_DetalleClick();
    EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(CuentaUnicaTest, TheGridDecidesTheSideOfAPortfolio) {
    // Marking the insured's node as the company's clears its other flag; the run saves the grid.
    const int row = gridRowOf(3);
    window->Grilla_Clasif->item(row, 1)->setText(u"s"_s);
    EXPECT_EQ(window->Grilla_Clasif->item(row, 1)->text(), u"S"_s);
    EXPECT_EQ(window->Grilla_Clasif->item(row, 2)->text(), u"N"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(amount(u"Costo_Amortizado_Emp"_s, u"48102"_s), kCuiDpf);
    EXPECT_EQ(amount(u"Costo_Amortizado_Per"_s, u"48102"_s), 0);
    QString saved;
    DM_Comun().Busca_param_proceso(u"FONDOS11"_s, u"3"_s, saved);
    EXPECT_EQ(saved, u"N"_s);

    // Choosing the classification again starts every node on the company's side.
    window->Grilla_Clasif->item(row, 2)->setText(u"S"_s);
    window->ed_CodigoClasifCloseUp();
    ASSERT_EQ(window->Grilla_Clasif->rowCount(), 2);
    EXPECT_EQ(window->Grilla_Clasif->item(0, 0)->text(), u"Fondos de los asegurados"_s);  // descending text
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(window->Grilla_Clasif->item(r, 2)->text(), u"N"_s);
}

TEST_F(CuentaUnicaTest, WhatCannotBePlacedIsListed) {
    struct Case {
        const char* name;
        std::function<void()> set;
        QString error;
        double accCost;  // the equity's cost on the company's side
        int cuiRows;     // rows of CUI01
    };
    const std::vector<Case> cases = {
        {"a price level not chosen: at amortised cost", [&] { window->Cbo_Nivel2->setEditText(u"NIVEL3"_s); },
         u"Generación de Archivo Excel Nota 11 | Nivel de precio NIVEL2 para instrumento ACC no esta seleccionado"_s,
         18000000, 2},
        {"a portfolio out of the fund types",
         [&] {
             env.exec(
                 u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = 'FONDOS11' AND Elemento = 'CUI01'"_s);
         },
         u"Generación de Archivo Excel NOTA 11 | Cartera CUI01 no esta clasificada (FONDOS11)"_s, 0, 0},
    };
    for (const Case& c : cases) {
        window->FormActivate();
        window->Cbo_Nivel2->setEditText(u"NIVEL2"_s);  // a run saves the levels it took
        c.set();
        ASSERT_EQ(run(), NoteRunOutcome::Done) << c.name;
        EXPECT_TRUE(test::errorRows(*window).contains(c.error))
            << c.name << test::errorRows(*window).join(u'\n').toStdString();
        EXPECT_EQ(amount(u"Costo_Amortizado_Emp"_s, u"48201"_s), c.accCost) << c.name;
        EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVERSIONES_CUI WHERE Cartera = 'CUI01'"_s), c.cuiRows)
            << c.name;
    }
}

TEST_F(CuentaUnicaTest, AmountsInThousandsAreRoundedByThePeso) {
    window->findChild<QRadioButton*>(u"Group_Resultados_1"_s)->setChecked(true);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(amount(u"Costo_Amortizado_Per"_s, u"48102"_s), kCuiDpf / 1000);
    EXPECT_EQ(amount(u"Valor_Nivel1_Emp"_s, u"48101"_s), 102500);
    const test::NoteBook book = test::readNoteBook(opener.opened().first());
    EXPECT_TRUE(book.all.contains(u"VALORES EN MILES DE PESOS"_s));
}

TEST_F(CuentaUnicaTest, BadInputIsRefusedButTheGridIsKept) {
    struct Case {
        const char* name;
        std::function<void()> set;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no date", [&] { window->Ed_Fecha->clear(); }, u"Fecha de Cierre no Válida"_s},
        {"portfolios", [&] { window->Chk_Carteras->setChecked(false); }, u"Debe Seleccionar Cartera"_s},
        {"classification", [&] { window->edCod_Clasif->setEditText(QString()); },
         u"Debe Ingresar Clasificación"_s},
        {"level 1", [&] { window->Cbo_Nivel1->setEditText(QString()); },
         u"Debe Ingresar Nivel 1 de Precio"_s},
        {"level 3", [&] { window->Cbo_Nivel3->setEditText(QString()); },
         u"Debe Ingresar Nivel 3 de Precio"_s},
    };
    for (const Case& c : cases) {
        window->FormActivate();
        window->Chk_Carteras->setChecked(true);
        window->Grilla_Clasif->item(gridRowOf(2), 2)->setText(u"S"_s);
        c.set();
        EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Refused) << c.name;
        EXPECT_EQ(env.ui().lastMessage().text, c.message) << c.name;
        EXPECT_EQ(env.ui().lastMessage().title,
                  u"Nota 11 Inversión Seguros con Cuenta Única de Inversión (CUI)"_s)
            << c.name;
        QString saved;
        DM_Comun().Busca_param_proceso(u"FONDOS11"_s, u"2"_s, saved);
        EXPECT_EQ(saved, u"S"_s) << c.name;
        env.exec(
            u"UPDATE YQ_SYS_PARAM_PROCESO SET Valor = 'N' WHERE Proceso = 'FONDOS11' AND Parametro = '2'"_s);
    }
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVERSIONES_CUI"_s), 0);
}

TEST_F(CuentaUnicaTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_INVERSIONES_CUI"_s, u"YQ_TEMP_NOTA_11_PASO2"_s});
    const int files = opener.opened().size();
    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_INVERSIONES_CUI"_s, 2));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_INVERSIONES_CUI"_s, u"YQ_TEMP_NOTA_11_PASO2"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Archivo Excel Generado"_s));
    EXPECT_EQ(opener.opened().size(), files);
}

// The demo closing with the two kinds it lacks: an impairment on each side (345,678 on the
// company's mortgage bond, placed on the fixed-income line itself and held at amortised cost as it
// has no motive; 1,234,567 on the insured's deposit). By hand, in every unit each amount is rounded
// by itself (102.5 millions to 103, 345.678 thousands to 346), and the columns and lines add the
// amounts as stored: a line under node 1 itself and every line below it, one under node 2 its
// children.
TEST_F(CuentaUnicaTest, EveryLineAndColumnAddsUpInEveryUnit) {
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('CORDILLERA', 'INSTRUM', 'LH', 'NOTA11', 2)"_s);
    env.exec(
        u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " PROVISION_MC) VALUES ('2023-05-31', 'CORDILLERA', 'VIDA01', 'CRF', '48103', 1, 345678),"
        " ('2023-05-31', 'CORDILLERA', 'CUI01', 'CRF', '48102', 1, 1234567)"_s);
    constexpr double kLh = 17000000;  // VIDA01's mortgage bond at amortised cost
    struct Unit {
        int button;
        double bcu, lh, lhDeterioro, dpf, dpfDeterioro, acc, cuenta;
    };
    const Unit units[] = {
        {2, kCuiBcu, kLh, 345678, kCuiDpf, 1234567, kCuiAcc, kCuiCuenta},
        {1, 102500, 17000, 346, 50000, 1235, 20000, 3000},
        {0, 103, 17, 0, 50, 1, 20, 3},
    };
    for (const Unit& u : units) {
        window->findChild<QRadioButton*>(u"Group_Resultados_%1"_s.arg(u.button))->setChecked(true);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << u.button;
        EXPECT_TRUE(test::errorRows(*window).isEmpty()) << test::errorRows(*window).join(u'\n').toStdString();
        const CuiValues bcu = cuiCells({u.bcu, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        const CuiValues lh = cuiCells({0, 0, 0, u.lh, u.lhDeterioro}, {0, 0, 0, 0, 0});
        const CuiValues dpf = cuiCells({0, 0, 0, 0, 0}, {0, 0, 0, u.dpf, u.dpfDeterioro});
        const CuiValues acc = cuiCells({0, u.acc, 0, 0, 0}, {0, 0, 0, 0, 0});
        const CuiValues cuenta = cuiCells({0, 0, 0, 0, 0}, {0, 0, 0, u.cuenta, 0});
        const std::vector<std::pair<QString, CuiValues>> expected = {
            {u"Renta fija"_s, cuiSum(lh, cuiSum(bcu, dpf))},
            {u"Instrumentos nacionales"_s, cuiSum(bcu, dpf)},
            {u"Banco Central"_s, bcu},
            {u"Depósitos a plazo"_s, dpf},
            {u"Renta variable"_s, acc},
            {u"Acciones"_s, acc},
            {u"Otras inversiones"_s, cuenta},
            {u"Cuentas corrientes"_s, cuenta},
        };
        const test::NoteBook book = test::readNoteBook(opener.opened().last());
        for (const auto& [title, values] : expected)
            EXPECT_EQ(book.lines.at(title).values, values) << u.button << " " << title.toStdString();
        if (u.button == 2) {
            // In pesos: the company's 102,500,000 and 17,000,000 - 345,678 = 16,654,322, the insured's
            // 50,000,000 - 1,234,567 = 48,765,433.
            const std::vector<double>& rentaFija = book.lines.at(u"Renta fija"_s).values;
            ASSERT_EQ(rentaFija.size(), 17u);
            EXPECT_EQ(rentaFija[6], 16654322);
            EXPECT_EQ(rentaFija[7], 119154322);
            EXPECT_EQ(rentaFija[14], 48765433);
            EXPECT_EQ(rentaFija[16], 167919755);
        }
    }
}
