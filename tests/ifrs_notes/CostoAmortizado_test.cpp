// Note 9 over the demo's year-end closing: the workbook read back against the demo rows, the
// placement by ticker, the error list, the units, the common rate base that must be defined, the
// impairment of an item, a matured bond's impairment taken off once, and a run that fails half way.

#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Costo_Amortizado.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;
using test::countOf;

namespace {

double valueOf(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    return q.next() ? q.asDouble(0) : -1;
}

class CostoAmortizadoTest : public test::NoteWindowTest<TFrmCosto_Amortizado> {
  protected:
    void SetUp() override { open({u"VIDA01"_s, u"PATRIM01"_s, u"CUI01"_s}); }

    // The index of the demo's recognition bond's issue (June 1990), and its instrument in the
    // State's line.
    void placeTheRecognitionBond() {
        env.exec(
            u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
            u"Valor_Moneda) VALUES ('IPC', 'BC', 'IPC', '1990-06-30', 20.5)"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
            " VALUES ('CORDILLERA', 'INSTRUM', 'BR', 'NOTA9', 8)"_s);
    }
};

}  // namespace

TEST_F(CostoAmortizadoTest, TheDemoClosingGivesTheWorkbookWithWeightedRates) {
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"NOTA9"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(u"COSTO_AMORTIZADO_"_s));

    // The deposits held to maturity, by hand: 300 and 100 millions at 6 and 4 per cent in the
    // deposits' node, the first with an unpaid dividend of 500,000, the second with an impairment
    // of 2,000,000; the third deposit's ticker is classified by itself under "Otros".
    const double costo = 400000000, dividendo = 500000, deterioro = 2000000, razonable = 301000000 + 99500000;
    const double tasa = (300000000 * 6.0 + 100000000 * 4.0) / costo;  // 5.5
    using V = std::vector<double>;
    const V depositos{costo + dividendo, deterioro, costo - deterioro + dividendo, razonable};
    const V otros{50000000, 0, 50000000, 50200000};
    const V cero(4, 0.0);
    V total(4);
    for (int f = 0; f < 4; ++f)
        total[f] = depositos[f] + otros[f];
    struct Line {
        QString title;
        V values;
        std::vector<bool> subtotal;
    };
    const std::vector<bool> grey(4, true), plain(5, false);
    std::vector<bool> otrosGrey = grey;
    otrosGrey.push_back(false);
    const std::vector<Line> expected = {
        {u"Renta fija"_s, depositos, grey},              // parent 1: every line up to the next one
        {u"Instrumentos bancarios"_s, depositos, grey},  // parent 2: its children
        {u"Depósitos a plazo"_s, {}, plain},             // its own values and rate
        {u"Bonos bancarios"_s, V(5, 0.0), plain},
        {u"Instrumentos del Estado"_s, cero, grey},  // the bond in it has no rate: left out
        {u"Banco Central"_s, V(5, 0.0), plain},
        {u"Otros activos financieros"_s, {}, otrosGrey},  // parent 1 without lines below: own values
        {u"Total activos financieros"_s, total, grey},    // node 18: the running totals
    };
    const test::NoteBook book = test::readNoteBook(opener.opened().first());
    QStringList order;
    for (const Line& line : expected)
        order << line.title;
    EXPECT_EQ(book.order, order);
    for (const Line& line : expected) {
        const test::NoteBookLine& got = book.lines.at(line.title);
        EXPECT_EQ(got.subtotal, line.subtotal) << line.title.toStdString();
        if (!line.values.empty()) {
            EXPECT_EQ(got.values, line.values) << line.title.toStdString();
        }
    }
    const test::NoteBookLine& dep = book.lines.at(u"Depósitos a plazo"_s);
    ASSERT_EQ(dep.values.size(), 5u);
    EXPECT_EQ(V(dep.values.begin(), dep.values.begin() + 4), depositos);
    EXPECT_NEAR(dep.values[4], tasa, 1e-4);
    const test::NoteBookLine& otro = book.lines.at(u"Otros activos financieros"_s);
    ASSERT_EQ(otro.values.size(), 5u);
    EXPECT_EQ(V(otro.values.begin(), otro.values.begin() + 4), otros);
    EXPECT_NEAR(otro.values[4], 5.0, 1e-4);
    EXPECT_TRUE(book.all.contains(u"ACTIVOS FINANCIEROS A COSTO AMORTIZADO"_s));

    // Positions at market stay in note 8.1; the ticker's node wins over its instrument's.
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_COSTO_AMORTIZADO WHERE Fecha_Cierre = '2024-12-31'"_s), 3);
    EXPECT_EQ(countOf(u"SELECT Nodo FROM YQ_COSTO_AMORTIZADO WHERE Folio_Interno = '9113'"_s), 3);
    // The recognition bond of folio 8508, matured in May and not collected, is still held: the demo
    // has no index of its issue to value it with.
    EXPECT_EQ(test::errorRows(*window),
              QStringList({u"Generación de Archivo Excel Nota 9 | No existe definicion de valor tasa"
                           " para instrumento BCU Emisor BCENTRAL Serie BCU0500135"_s,
                           u"Valorización Bono | ¡No se encontró valor de IPC!  vigente al 30/06/1990"
                           " (por Fecha Emisión)"_s}))
        << test::errorRows(*window).join(u'\n').toStdString();
    EXPECT_TRUE(window->BTN_Error->isEnabled());
    window->Ed_Fecha->setText(u"30/12/2024"_s);
    EXPECT_FALSE(window->BTN_Error->isEnabled());
}

TEST_F(CostoAmortizadoTest, AmountsInThousandsAreRoundedAndTheDetailIsExported) {
    window->findChild<QRadioButton*>(u"Group_Resultados_1"_s)->setChecked(true);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(valueOf(u"SELECT Costo_Amortizado FROM YQ_COSTO_AMORTIZADO WHERE Folio_Interno = '9111'"_s),
              300000);
    EXPECT_EQ(valueOf(u"SELECT Deterioro FROM YQ_COSTO_AMORTIZADO WHERE Folio_Interno = '9112'"_s), 2000);
    EXPECT_EQ(valueOf(u"SELECT Dividendo_Impago FROM YQ_COSTO_AMORTIZADO WHERE Folio_Interno = '9111'"_s),
              500);
    const int opened = opener.opened().size();
    window->BTN_DetalleClick();
    EXPECT_EQ(opener.opened().size(), opened + 1);
}

TEST_F(CostoAmortizadoTest, WithoutACommonRateBaseNothingIsComputed) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_COSTO_AMORTIZADO"_s});
    struct Case {
        const char* name;
        QString sql;
        QString title, text;
    };
    const std::vector<Case> cases = {
        {"no parameter",
         u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'SUPERB1' AND Parametro = 'TASABASE'"_s,
         u"Generación de Archivo Excel Nota 9"_s,
         u"No esta definida Tasa Base en Parametros de Proceso ('SUPERB1','TASABASE')"_s},
        {"unknown rate", u"UPDATE YQ_SYS_PARAM_PROCESO SET Valor = 'NOEXISTE' WHERE Parametro = 'TASABASE'"_s,
         u"Obtener Tasa"_s, u"Definición incorrecta para Tasa Base: "_s},
    };
    for (const Case& c : cases) {
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'SUPERB1' AND Parametro = 'TASABASE'"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'TASABASE', 'TIR')"_s);
        env.exec(c.sql);
        window->Ed_Fecha->setText(u"31/12/2024"_s);
        EXPECT_EQ(run(), NoteRunOutcome::Refused) << c.name;
        EXPECT_EQ(env.ui().lastMessage().title, c.title) << c.name;
        EXPECT_TRUE(env.ui().lastMessage().text.startsWith(c.text)) << c.name;
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_COSTO_AMORTIZADO"_s}), before) << c.name;
    }
}

TEST_F(CostoAmortizadoTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_COSTO_AMORTIZADO"_s});
    const int files = opener.opened().size();
    test::inject(env, test::Fault::raise(u"YQ_COSTO_AMORTIZADO"_s, 2));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_COSTO_AMORTIZADO"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(opener.opened().size(), files);
}

// The impairment of an item: the impairment row of the date, with the closing's provision added
// or compared by its process.
TEST_F(CostoAmortizadoTest, TheImpairmentOfAnItemFollowsItsProcess) {
    struct Case {
        const char* proceso;  // nullptr: no impairment row
        double provision;     // < 0: no provision row
        double expected;
    };
    const Case cases[] = {
        {"DETERIORO", 300, 1000}, {"DET_ADIC", 300, 1300}, {"DET_TOTAL", 3000, 3000},
        {"DET_TOTAL", 300, 1000}, {nullptr, 300, 300},     {nullptr, -1, 0},
    };
    for (const Case& c : cases) {
        env.exec(u"DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Folio_Interno = 'T1'"_s);
        env.exec(u"DELETE FROM YQ_RES_PROVISION WHERE Folio_Interno = 'T1'"_s);
        if (c.proceso)
            env.exec(
                u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, "
                u"Fecha_Desde,"
                " Codigo_Proceso, Moneda, Valor) VALUES ('CORDILLERA', 'CRF', 'T1', 1, '2024-12-31', '%1',"
                " 'CLP', 1000)"_s.arg(QString::fromLatin1(c.proceso)));
        if (c.provision >= 0)
            env.exec(
                u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                " Item_Omd, PROVISION_MC) VALUES ('2024-12-31', 'CORDILLERA', 'VIDA01', 'CRF', 'T1', 1, %1)"_s
                    .arg(c.provision));
        EXPECT_EQ(DM_ComunInversiones().Deterioro_Provision(u"CORDILLERA"_s, u"CRF"_s, u"T1"_s,
                                                            core::EncodeDate(2024, 12, 31), 1),
                  c.expected)
            << (c.proceso ? c.proceso : "none") << " " << c.provision;
    }
}

// A closing that holds only the recognition bond of folio 8508 (800 nominal at 3.1 per cent),
// on its maturity day and not collected, with a provision of 5,000. Its value by hand: the index
// of April 2024 over that of June 1990, 136.47 / 20.5, times 800, times 4 per cent compounded over
// the 33 whole years from the end of June 1990 and simple over the 10 months beyond them:
// 20,077.70, 20,078 in pesos. The provision is its own column, so the net is taken off once.
TEST_F(CostoAmortizadoTest, AMaturedBondsImpairmentIsTakenOffOnce) {
    placeTheRecognitionBond();
    env.exec(
        u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
        " Item_Omd, PROVISION_MC) VALUES ('2024-05-15', 'CORDILLERA', 'VIDA01', 'CRF', '8508', 1, 5000)"_s);
    window->Ed_Fecha->setText(u"15/05/2024"_s);
    const double valor = std::round(136.47 / 20.5 * 800 * std::pow(1.04, 33) * (1 + 0.04 / 12 * 10));
    ASSERT_EQ(valor, 20078);
    using V = std::vector<double>;
    struct Case {
        int button;
        V values;  // amortised cost, impairment, net, fair value (the value less its provision)
        double tasa;
    };
    const Case cases[] = {
        {2, {valor, 5000, valor - 5000, valor - 5000}, 3.1},
        // Each amount rounded to the thousand by itself; the product of cost and rate too: 62 / 20.
        {1, {20, 5, 15, 15}, 3.1},
        {0, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        window->findChild<QRadioButton*>(u"Group_Resultados_%1"_s.arg(c.button))->setChecked(true);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << c.button;
        EXPECT_TRUE(test::errorRows(*window).isEmpty()) << test::errorRows(*window).join(u'\n').toStdString();
        const test::NoteBook book = test::readNoteBook(opener.opened().last());
        const test::NoteBookLine& bono = book.lines.at(u"Banco Central"_s);
        ASSERT_EQ(bono.values.size(), 5u) << c.button;
        EXPECT_EQ(V(bono.values.begin(), bono.values.begin() + 4), c.values) << c.button;
        EXPECT_NEAR(bono.values[4], c.tasa, 1e-4) << c.button;
        for (const QString& title :
             {u"Instrumentos del Estado"_s, u"Renta fija"_s, u"Total activos financieros"_s})
            EXPECT_EQ(book.lines.at(title).values, c.values) << c.button << " " << title.toStdString();
    }
}

// The same bond on the closings after its maturity, still not collected: held, so valued at its
// maturity (20,078, as above) on every closing until the day it is collected.
TEST_F(CostoAmortizadoTest, AMaturedBondStaysInTheNoteUntilItIsCollected) {
    placeTheRecognitionBond();
    window->findChild<QRadioButton*>(u"Group_Resultados_2"_s)->setChecked(true);
    const double valor = std::round(136.47 / 20.5 * 800 * std::pow(1.04, 33) * (1 + 0.04 / 12 * 10));
    const auto bancoCentral = [&](const QString& cierre) {
        window->Ed_Fecha->setText(cierre);
        EXPECT_EQ(run(), NoteRunOutcome::Done) << cierre.toStdString();
        const test::NoteBook book = test::readNoteBook(opener.opened().last());
        const std::vector<double>& v = book.lines.at(u"Banco Central"_s).values;
        return std::vector<double>(v.begin(), v.begin() + std::min<std::size_t>(v.size(), 4));
    };
    for (const QString& cierre : {u"15/05/2024"_s, u"16/05/2024"_s, u"31/05/2024"_s})
        EXPECT_EQ(bancoCentral(cierre), std::vector<double>({valor, 0, valor, valor}))
            << cierre.toStdString();
    env.exec(u"UPDATE YQ_TRA_OMD_DAT_ADI SET Fecha_Cobro = '2024-05-31' WHERE Folio_Interno = '8508'"_s);
    EXPECT_EQ(bancoCentral(u"31/05/2024"_s), std::vector<double>(4, 0.0));
    EXPECT_EQ(bancoCentral(u"30/05/2024"_s), std::vector<double>({valor, 0, valor, valor}));
}
