// Note 13.5 over a closing whose Circular 1835 work tables hold a few positions of every kind: the
// lines by category, the custody detail, the mortgage loans of further custodians, the workbook
// read back with its total row, and a run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Cartera_Inversiones.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::CarteraInversionLine;
using ifrs_notes::NoteRunOutcome;

namespace {

// The positions of 31/12/2024 as the 1835 read steps leave them, and what they are looked up in.
const char* const kFixture[] = {
    "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('CUSA', "
    "'J', 'Custodio A')",
    "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('CUSB', "
    "'J', 'Custodio B')",
    "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('CUSC', "
    "'J', 'Custodio C')",
    "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BESTADO', 'CUSTODIA', "
    "'2000-01-01')",
    "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Fecha_Desde) VALUES ('1A', 'Estado', "
    "'2024-01-01')",
    "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Fecha_Desde) VALUES ('1B', 'Bancos', "
    "'2024-01-01')",
    "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('1A', '2024-01-01', "
    "'BCU')",
    "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('1B', '2024-01-01', "
    "'DPF')",
    "INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', "
    "'DPF', 'CUSTODIA', 4)",
    // The demo's shares have their own custody class: this scenario gives them another.
    "DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'INSTRUM' AND Elemento = 'ACC' AND Codigo_Clasif = "
    "'CUSTODIA'",
    "INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'INSTRUM', "
    "'ACC', 'CUSTODIA', 1)",
    "INSERT INTO YQ_SYS_CLASIFICA (Codigo_Objeto, Descripcion_Objeto) VALUES ('CUI135', 'Carteras CUI')",
    "INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CORDILLERA', "
    "'CARTERA', 'CUI01', 'CUI135', 1)",
    "INSERT INTO YQ_SUP_EXCP_CUSTODIA (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd) VALUES "
    "('CORDILLERA', '2024-12-31', 'CRF', 'F3', 1)",
    "INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Cod_Motivo) "
    "VALUES ('CORDILLERA', 'CRF', 'F1', 1, '2024-01-01', 'NEGOC')",
    "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CUI01', 'CFI', 'COMPRA')",
};

struct B1 {
    const char *cartera, *folio, *instrumento, *equiv, *custodia, *inv;
    double valor, mdo;
};
// E1 valued at market (motive NEGOC), E2 in a CUI portfolio, E3 not custodiable by exception;
// a bank custodian; mortgage loans of the other custodians A, B, B and C.
const B1 kB1[] = {
    {"VIDA01", "F1", "BCU", "BCU", "DCV", "DCV", 1000000, 1100000},
    {"CUI01", "F2", "BCU", "BCU", "DCV", "DCV", 2000000, 2050000},
    {"PATRIM01", "F3", "BCU", "BCU", "CORDILLERA", "CIA", 500000, 0},
    {"VIDA01", "F4", "DPF", "DPF", "BESTADO", "EXT", 800000, 0},
    {"VIDA01", "M1", "MH", "MHA", "CUSA", "EXT", 500000, 0},
    {"CUI01", "M2", "MH", "MHA", "CUSB", "EXT", 300000, 0},
    {"VIDA01", "M3", "MH", "MHB", "CUSB", "EXT", 200000, 0},
    {"VIDA01", "M4", "MH", "MHA", "CUSC", "EXT", 100000, 0},
};

class CarteraInversionTest : public test::NoteWindowTest<TFrmCartera_Inversiones> {
  protected:
    void SetUp() override {
        for (const char* sql : kFixture)
            env.exec(QString::fromUtf8(sql));
        for (const B1& b : kB1)
            env.exec(
                u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, Fecha_Proceso, Transaccion, Folio_Interno, "
                u"Item_Omd,"
                " Emisor, Serie, Instrumento, Instrumento_Equiv, Pais, Custodia, Custodia_Inv, "
                "Valor_Final_MC,"
                " Valor_Pte_MC_Mdo, Fecha_Compra) VALUES ('CORDILLERA', '%1', '2024-12-31', 'CRF', '%2', 1,"
                " 'BCENTRAL', 'S', '%3', '%4', 'CL', '%5', '%6', %7, %8, '2024-06-01')"_s
                    .arg(QString::fromLatin1(b.cartera), QString::fromLatin1(b.folio),
                         QString::fromLatin1(b.instrumento), QString::fromLatin1(b.equiv),
                         QString::fromLatin1(b.custodia), QString::fromLatin1(b.inv))
                    .arg(b.valor, 0, 'f', 0)
                    .arg(b.mdo, 0, 'f', 0));
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Nemotecnico, Instrumento, "
            u"Instrumento_Equiv,"
            " Pais, Custodia, Custodia_Inv, Valor_Final) VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', "
            "'SQM-B', 'ACC',"
            " 'ACC', 'CL', 'DCV', 'DCV', 700000)"_s);
        // Custody kind neither DCV, CIA nor EXT: in the total only.
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B2 (Empresa, Cartera, Fecha_Proceso, Nemotecnico, Instrumento, "
            u"Instrumento_Equiv,"
            " Pais, Custodia, Custodia_Inv, Valor_Final) VALUES ('CORDILLERA', 'CUI01', '2024-12-31', "
            "'CFIRENTA', 'CFI',"
            " 'CFI', 'CL', 'X', 'OTR', 400000)"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B3 (Empresa, Cartera, Fecha_Proceso, Nemotecnico, Instrumento, "
            u"Custodia,"
            " Custodia_Inv, Valor_Final) VALUES ('CORDILLERA', 'VIDA01', '2024-12-31', 'FMX', 'CFM', 'DCV', 'DCV', 250000)"_s);
        open({u"VIDA01"_s, u"PATRIM01"_s, u"CUI01"_s});
        window->Ed_Fecha->setText(u"31/12/2024"_s);
        window->ed_CodigoClasif->setEditText(u"CUI135"_s);
    }
};

// fecu, cui, total, custodiable, %custodiable, dcv, %dcv, %dcv of custodiable, banco, %banco, otro,
// %otro, cia, %cia, costo, razonable; -1 for an empty value.
using Figures = std::vector<double>;

Figures figures(const CarteraInversionLine& l) {
    Figures f;
    for (const ifrs_notes::NoteAmount& a :
         {l.fecu, l.cui, l.total, l.custodiable, l.porcenCustodiable, l.dcv, l.porcenTotalDcv,
          l.porcenCustDcv, l.banco, l.porcenTotalBanco, l.otro, l.porcenTotalOtro, l.cia, l.porcenTotalCia,
          l.costo, l.razonable})
        f.push_back(a ? std::round(*a * 10000) / 10000 : -1);
    return f;
}

// Every line and the total row: cost + fair value is the total without the CUI part, that with
// the CUI part the total investment; the total row sums each amount column of the lines.
void expectColumnsAddUp(const std::vector<QStringList>& rows) {
    const int amounts[] = {1, 2, 3, 4, 5, 6, 8, 12, 15, 18};
    std::map<int, double> sums;
    for (std::size_t i = 4; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        ASSERT_EQ(r.size(), 20) << i;
        const auto v = [&r](int c) { return test::noteCellValue(r[c]); };
        EXPECT_EQ(v(3), v(1) + v(2)) << r[0].toStdString();
        EXPECT_EQ(v(5), v(3) + v(4)) << r[0].toStdString();
        if (i + 1 == rows.size()) {
            for (int c : amounts)
                EXPECT_EQ(v(c), sums[c]) << "total of column " << c;
        } else {
            for (int c : amounts)
                sums[c] += v(c);
        }
    }
}

double pct(double a, double b) {
    return std::round(a / b * 100 * 10000) / 10000;
}

}  // namespace

TEST_F(CarteraInversionTest, TheLinesFollowTheCategoriesAndTheirCustody) {
    ASSERT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Done);
    const auto& lines = window->T_CustodiaCartera;
    struct Expected {
        QString tipo;
        Figures f;
        QString dcv, banco, otro;
    };
    const double base = 1100000;  // every mortgage loan
    const std::vector<Expected> expected = {
        // CUI part 2,000,000 (E2); custodiable E1 and E2; cost E3 and fair value E1, each without
        // the CUI part: the two with it make the total.
        {u"INSTRUMENTOS DEL ESTADO"_s,
         {1500000, 2000000, 3500000, 3000000, pct(3, 3.5), 3000000, pct(3, 3.5), 100, 0, 0, 0, 0, 500000,
          pct(0.5, 3.5), 500000, 1000000},
         u"Depósito Central de Valores S."_s,
         QString(),
         QString()},
        {u"INSTRUMENTOS SISTEMA BANCARIO"_s,
         {800000, 0, 800000, 0, 0, 0, 0, -1, 800000, 100, 0, 0, 0, 0, 800000, 0},
         QString(),
         u"Banco del Estado de Chile"_s,
         QString()},
        {u"BONOS DE EMPRESA"_s, {0, 0, 0, 0, -1, 0, -1, -1, 0, -1, 0, -1, 0, -1, 0, 0}},
        // A stays; B and C leave for their own lines, their percentages over all the loans.
        {u"MUTUOS HIPOTECARIOS"_s,
         {500000, 0, 500000, 500000, 100, 0, 0, 0, 0, 0, 500000, pct(500000, base), 0, 0, 500000, 0},
         QString(),
         QString(),
         u"Custodio A"_s},
        {u"MUTUOS HIPOTECARIOS"_s,
         {200000, 300000, 500000, 500000, 100, -1, 0, -1, -1, 0, 500000, pct(500000, base), -1, 0, 200000, 0},
         QString(),
         QString(),
         u"Custodio B"_s},
        {u"MUTUOS HIPOTECARIOS"_s,
         {100000, 0, 100000, 100000, 100, -1, 0, -1, -1, 0, 100000, pct(100000, base), -1, 0, 100000, 0},
         QString(),
         QString(),
         u"Custodio C"_s},
        {u"ACCIONES S.A. ABIERTAS"_s,
         {700000, 0, 700000, 700000, 100, 700000, 100, 100, 0, 0, 0, 0, 0, 0, 0, 700000},
         u"Depósito Central de Valores S."_s,
         QString(),
         QString()},
        {u"ACCIONES S.A. CERRADAS"_s, {0, 0, 0, 0, -1, 0, -1, -1, 0, -1, 0, -1, 0, -1, 0, 0}},
        // Held in no custody column; the portfolio's parameter puts it at amortised cost, and all of it
        // is the CUI part.
        {u"FONDOS DE INVERSION"_s, {0, 400000, 400000, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"FONDOS MUTUOS"_s,
         {250000, 0, 250000, 250000, 100, 250000, 100, 100, 0, 0, 0, 0, 0, 0, 0, 250000},
         u"Depósito Central de Valores S."_s,
         QString(),
         QString()},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].tipo, expected[i].tipo) << i;
        EXPECT_EQ(figures(lines[i]), expected[i].f) << expected[i].tipo.toStdString() << " " << i;
        EXPECT_EQ(lines[i].nombreDcv, expected[i].dcv) << i;
        EXPECT_EQ(lines[i].nombreBanco, expected[i].banco) << i;
        EXPECT_EQ(lines[i].nombreOtro, expected[i].otro) << i;
    }
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_CARTERA_INVERSION WHERE Fecha_Cierre = '2024-12-31'"_s),
              10);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_CARTERA_INVERSION WHERE Porcen_Custodiable IS NULL"_s),
              2);
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());
    const int opened = opener.opened().size();
    window->BTN_DetalleClick();
    EXPECT_EQ(opener.opened().size(), opened + 1);
}

TEST_F(CarteraInversionTest, TheWorkbookHasTwentyColumnsAndATotalRow) {
    ASSERT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Done);
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(u"CARTERA_INVERSION_"_s));
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], QStringList({u"13.5 INFORMACIÓN CARTERA DE INVERSIONES"_s}));
    EXPECT_EQ(rows[2].at(1), u"MONTO AL 31/12/2024"_s);
    EXPECT_EQ(rows[3].size(), 20);
    // The headings, the lines, then the total row in the row the last line opened.
    ASSERT_EQ(rows.size(), 4u + 10u + 1u);
    const QStringList& estado = rows[4];
    ASSERT_EQ(estado.size(), 20);
    EXPECT_EQ(estado[0], u"INSTRUMENTOS DEL ESTADO"_s);
    EXPECT_EQ(test::noteCellValue(estado[1]), 500000);   // cost
    EXPECT_EQ(test::noteCellValue(estado[3]), 1500000);  // cost + fair value
    EXPECT_EQ(test::noteCellValue(estado[7]), 85.7143);  // percentages as stored, four decimals
    EXPECT_EQ(estado[11], u"Depósito Central de Valores S."_s);
    const QStringList& total = rows[14];
    ASSERT_EQ(total.size(), 20);
    EXPECT_EQ(total[0], u" TOTAL"_s);
    const double costo = 500000 + 800000 + 500000 + 200000 + 100000, razonable = 1000000 + 700000 + 250000;
    const double suma = 3500000 + 800000 + 500000 + 500000 + 100000 + 700000 + 400000 + 250000;
    const double custodiable = 3000000 + 500000 + 500000 + 100000 + 700000 + 250000;
    EXPECT_EQ(test::noteCellValue(total[1]), costo);
    EXPECT_EQ(test::noteCellValue(total[2]), razonable);
    EXPECT_EQ(test::noteCellValue(total[3]), costo + razonable);
    EXPECT_EQ(test::noteCellValue(total[5]), suma);
    EXPECT_EQ(test::noteCellValue(total[6]), custodiable);
    EXPECT_EQ(test::noteCellValue(total[7]), std::round(custodiable / suma * 100 * 10000) / 10000);
    const double dcv = 3000000 + 700000 + 250000;
    EXPECT_EQ(test::noteCellValue(total[8]), dcv);
    EXPECT_EQ(test::noteCellValue(total[9]), std::round(dcv / suma * 100));  // rounded by the peso's rule
    EXPECT_EQ(total[11], QString());
    expectColumnsAddUp(rows);
}

// Three Central Bank bonds: 235.5 millions at market and 100 at cost in VIDA01, 50 at market in the
// CUI portfolio PATRIM01. Each column in pesos; the CUI bond out of the fair-value column only.
TEST_F(CarteraInversionTest, TheCuiPartLeavesItsOwnColumnAndEveryColumnIsInPesos) {
    env.exec(u"DELETE FROM YQ_SUP_1835_B1"_s);
    env.exec(u"DELETE FROM YQ_SUP_1835_B2"_s);
    env.exec(u"DELETE FROM YQ_SUP_1835_B3"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES "
        u"('CORDILLERA',"
        " 'CARTERA', 'PATRIM01', 'CUI135', 1)"_s);
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_MOTIVO (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, "
        u"Cod_Motivo)"
        " VALUES ('CORDILLERA', 'CRF', 'G3', 1, '2024-01-01', 'NEGOC')"_s);
    const struct {
        const char *cartera, *folio;
        double valor;
    } bonos[] = {{"VIDA01", "F1", 235500000}, {"VIDA01", "G2", 100000000}, {"PATRIM01", "G3", 50000000}};
    for (const auto& b : bonos)
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, Fecha_Proceso, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Emisor, Serie, Instrumento, Instrumento_Equiv, Pais, Custodia, Custodia_Inv, Valor_Final_MC,"
            " Valor_Pte_MC_Mdo, Fecha_Compra) VALUES ('CORDILLERA', '%1', '2024-12-31', 'CRF', '%2', 1,"
            " 'BCENTRAL', 'S', 'BCU', 'BCU', 'CL', 'DCV', 'DCV', %3, %3, '2024-06-01')"_s
                .arg(QString::fromLatin1(b.cartera), QString::fromLatin1(b.folio))
                .arg(b.valor, 0, 'f', 0));
    ASSERT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Done);
    const CarteraInversionLine& estado = window->T_CustodiaCartera.front();
    ASSERT_EQ(estado.tipo, u"INSTRUMENTOS DEL ESTADO"_s);
    EXPECT_EQ(estado.costo.value_or(-1), 100000000);
    EXPECT_EQ(estado.razonable.value_or(-1), 235500000);
    EXPECT_EQ(estado.cui.value_or(-1), 50000000);
    EXPECT_EQ(estado.total.value_or(-1), 385500000);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().last());
    ASSERT_EQ(rows.size(), 4u + 8u + 1u);  // the categories and the total: no further custodians
    EXPECT_EQ(test::noteCellValue(rows[4][3]), 335500000);
    EXPECT_EQ(test::noteCellValue(rows[4][5]), 385500000);
    expectColumnsAddUp(rows);
}

TEST_F(CarteraInversionTest, ARunThatFailsHalfWayKeepsThePreviousLines) {
    ASSERT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_CARTERA_INVERSION"_s});
    const int files = opener.opened().size();
    test::inject(env, test::Fault::raise(u"YQ_CARTERA_INVERSION"_s, 4));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_CARTERA_INVERSION"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(opener.opened().size(), files);
}

TEST_F(CarteraInversionTest, ThePortfoliosAreAskedForBeforeTheDate) {
    window->Chk_Carteras->setChecked(false);
    window->Ed_Fecha->setText(u"31/02/2024"_s);
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Cartera"_s);
    window->Chk_Carteras->setChecked(true);
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha de Cierre no Válida"_s);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_CARTERA_INVERSION"_s), 0);
}
