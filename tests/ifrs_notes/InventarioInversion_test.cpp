// Note 48.4 over the demo's closing of 31 May 2023: the inventory rows, the workbook read back, the
// supervisor's valuation kinds, the positions left out, the refused inputs and a run that fails
// half way.

#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Inventario_Inversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

using test::countOf;

// The demo rows of the closing and the test's B7 and B8 rows, in pesos (the registers' amounts
// are kept in thousands).
constexpr double kBcuMdo = 102500000, kBcuCpa = 100000000;  // VIDA01, trading motive: at market
constexpr double kDpfCpa = 50000000;                        // CUI01, no motive: at amortised cost
constexpr double kAcciones = 20000000;                      // equity, always at market
constexpr double kB6Atp = 1234.5 * 1000, kB6Ct = 3000.0 * 1000, kB7 = 750000;
constexpr double kB8J00 = 5000.0 * 1000, kB8L00 = 2000.0 * 1000;
constexpr double kB4Propio = 80000.0 * 1000, kB4Arrendado = 40000.0 * 1000;

// Puts the tables back as they were when it goes out of scope, so that each case of a table starts
// from the demo.
class KeptTables {
  public:
    KeptTables(test::TestEnv& env, QStringList tables) : env_(env), tables_(std::move(tables)) {
        for (const QString& t : tables_)
            env_.exec(u"CREATE TEMP TABLE kept_"_s + t + u" AS SELECT * FROM "_s + t);
    }
    ~KeptTables() {
        for (const QString& t : tables_) {
            env_.exec(u"DELETE FROM "_s + t);
            env_.exec(u"INSERT INTO "_s + t + u" SELECT * FROM kept_"_s + t);
            env_.exec(u"DROP TABLE kept_"_s + t);
        }
    }

  private:
    test::TestEnv& env_;
    QStringList tables_;
};

const QStringList kChangedTables = {u"YQ_SUP_VALUAC"_s,      u"YQ_SYS_EQUIVALEN"_s, u"YQ_TRA_OMD_DAT_BRAIZ"_s,
                                    u"YQ_SYS_TRAN_IMPLIC"_s, u"YQ_RES_MERCADO"_s,   u"YQ_RES_VALORIZA_RV"_s};

class InventarioTest : public test::NoteWindowTest<TFrmInventarioInversiones> {
  protected:
    void SetUp() override {
        open({u"VIDA01"_s, u"CUI01"_s});
        // A forward (B7), mortgage loans and policy advances (B8) of the closing: their registers keep
        // whole sets, so the demo leaves them out.
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_OPERACION, FOLIO_OPERACION,"
            " ITEM_OPERACION, FECHA_OPERACION, VALOR_RAZONABLE)"
            " VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', 'FWD', 48301, 1, '2023-04-03', 750000)"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, VALOR_FINAL, "
            u"INGRESO_MANUAL)"
            " VALUES ('CORDILLERA', 'VIDA01', '2023-05-31', 'J00', 5000, 'N'),"
            " ('CORDILLERA', 'VIDA01', '2023-05-31', 'L00', 2000, 'N')"_s);
    }

    // The valuation kinds the run gave the Central Bank bond of folio 48101.
    QStringList kindsOfTheBond() {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(
            u"SELECT Valorizacion FROM YQ_INVENTARIO_INVERSION WHERE Folio_Interno = '48101'"
            " ORDER BY Valorizacion"_s);
        QStringList kinds;
        while (q.next())
            kinds << q.asString(0);
        return kinds;
    }
};

}  // namespace

TEST_F(InventarioTest, TheDemoClosingGivesTheInventoryByNode) {
    EXPECT_EQ(window->Ed_Fecha->text(), u"31/05/2023"_s);
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"INV484"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado"_s);
    ASSERT_EQ(opener.opened().size(), 1);
    const QString path = opener.opened().first();
    EXPECT_TRUE(path.startsWith(DM_Variables_Menu().sDirExcel + u"INVENTARIO_INVERSION"_s))
        << path.toStdString();

    // A line whose rows hang from the root shows its amount under TOTAL, one whose rows hang
    // deeper under PARCIAL; a parent line without rows of its own sums the rows it is parent of;
    // the subtotal lines 36 and 37 sum the lines since the previous one.
    const double propios = kBcuMdo + kDpfCpa + kAcciones + kB8J00 + (kB4Propio + kB4Arrendado);
    const std::vector<std::tuple<QString, double, double>> expected = {
        {u"01 Instrumentos del Estado"_s, 0, kBcuMdo},
        {u"02 Instrumentos bancarios"_s, 0, kDpfCpa},
        {u"02.1 Depósitos a plazo"_s, kDpfCpa, 0},
        {u"03 Acciones"_s, 0, kAcciones},
        {u"04 Mutuos hipotecarios"_s, 0, kB8J00},
        {u"05 Bienes raíces"_s, 0, kB4Propio + kB4Arrendado},
        {u"05.1 Bienes raíces no habitacionales de uso propio"_s, kB4Propio, 0},
        {u"05.2 Bienes raíces no habitacionales arrendados"_s, kB4Arrendado, 0},
        {u"05.3 Bienes raíces habitacionales"_s, 0, 0},
        {u"06 Subtotal inversiones financieras e inmobiliarias"_s, kDpfCpa + kB4Propio + kB4Arrendado,
         propios},
        {u"07 Avance a tenedores de pólizas"_s, 0, kB6Atp + kB8L00},
        {u"08 Cuentas corrientes"_s, 0, kB6Ct},
        {u"09 Otras inversiones y derivados"_s, 0, kB7},
        {u"10 Subtotal otras inversiones"_s, 0, kB6Atp + kB8L00 + kB6Ct + kB7},
    };
    const test::NoteBook book = test::readNoteBook(path);
    QStringList order;
    for (const auto& [title, parcial, total] : expected)
        order << title;
    EXPECT_EQ(book.order, order);
    for (const auto& [title, parcial, total] : expected)
        EXPECT_EQ(book.lines.at(title).values, std::vector<double>({parcial, total})) << title.toStdString();
    EXPECT_TRUE(book.all.contains(u"INVENTARIO DE INVERSIONES"_s));
    EXPECT_TRUE(book.all.contains(u"VALORES EN PESOS"_s));
    EXPECT_TRUE(book.all.contains(u"PARCIAL"_s));

    // The mortgage bond is in no node: one error row, and the error report.
    EXPECT_EQ(
        test::errorRows(*window),
        QStringList({u"Generación de Archivo Excel NOTA 48 | Instrumento SVS LH / LH no esta clasificado"
                     " (INV484), en equivalencia"_s}));
    EXPECT_TRUE(window->BTN_Error->isEnabled());
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION WHERE Fecha_Cierre = '2023-05-31'"_s),
              10);
    // The position keeps its kind, its motive and its operation date; a register row its own.
    EXPECT_EQ(
        countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION WHERE Folio_Interno = '48101'"
                " AND Valorizacion = 'MERCADO' AND Motivo_Inv = 'NEGOC' AND Fecha_Operacion = '2023-01-10'"
                " AND Instrumento_Equiv = 'BCU' AND YQ_Nodo = 1"_s),
        1);
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION WHERE Folio_Interno = '48301'"
                      " AND Transaccion = 'FWD' AND Instrumento = 'FWD' AND Nodo = 29"_s),
              1);

    // The detail exports the stored rows.
    window->BTN_DetalleClick();
    EXPECT_EQ(opener.opened().size(), 2);
}

TEST_F(InventarioTest, AmountsInThousandsKeepTheRegistersAsStored) {
    window->findChild<QRadioButton*>(u"Group_Resultados_1"_s)->setChecked(true);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::NoteBook book = test::readNoteBook(opener.opened().first());
    EXPECT_EQ(book.lines.at(u"01 Instrumentos del Estado"_s).values,
              std::vector<double>({0, kBcuMdo / 1000}));
    EXPECT_EQ(book.lines.at(u"07 Avance a tenedores de pólizas"_s).values,
              std::vector<double>({0, 1234.5 + 2000}));
    EXPECT_TRUE(book.all.contains(u"VALORES EN MILES DE PESOS"_s));
}

TEST_F(InventarioTest, TheSupervisorsRulesGiveTheKindOfAFixedIncomePosition) {
    const QString rule =
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie,"
        " Motivo, Valorizacion, Fecha_Desde, Fecha_Hasta) VALUES "_s;
    struct Case {
        const char* name;
        QStringList rows;
        QStringList kinds;  // of the bond of folio 48101, sorted
    };
    const std::vector<Case> cases = {
        {"the demo's rule of the portfolio and motive", {}, {u"MERCADO"_s}},
        {"no rule at all: bought", {u"DELETE FROM YQ_SUP_VALUAC"_s}, {u"COMPRA"_s}},
        {"a rule of the issuer, instrument, series and motive comes first",
         {rule +
          u"('SVS', 'CORDILLERA', 'VIDA01', '', 'BCENTRAL', 'BCU', 'BCU0300130', 'NEGOC', 'TIR', '2023-01-01', NULL)"_s},
         {u"TIR"_s}},
        {"a rule without series never serves the steps that ask for one",
         {rule +
          u"('SVS', 'CORDILLERA', 'VIDA01', '', 'BCENTRAL', 'BCU', '', 'NEGOC', 'TIR', '2023-01-01', NULL)"_s},
         {u"TIR"_s}},
        {"the newest rule of a key wins",
         {rule + u"('SVS', 'CORDILLERA', 'VIDA01', '', '', 'BCU', '', '', 'VIEJA', '2022-01-01', NULL)"_s,
          rule + u"('SVS', 'CORDILLERA', 'VIDA01', '', '', 'BCU', '', '', 'NUEVA', '2023-02-01', NULL)"_s,
          u"DELETE FROM YQ_SUP_VALUAC WHERE Motivo = 'NEGOC'"_s},
         {u"NUEVA"_s}},
        {"two rules of one step and date: one row each",
         {rule +
              u"('SVS', 'CORDILLERA', 'VIDA01', '', 'BCENTRAL', 'BCU', '', 'NEGOC', 'TIR', '2023-01-01', NULL)"_s,
          rule +
              u"('SVS', 'CORDILLERA', 'VIDA01', '', 'BCENTRAL', 'BCU', '', 'NEGOC', 'PAR', '2023-01-01', NULL)"_s},
         {u"PAR"_s, u"TIR"_s}},
        {"without the country's own rules a rule of another country does not serve",
         {rule +
          u"('SVS', 'CORDILLERA', 'VIDA01', 'AR', 'BCENTRAL', 'BCU', '', 'NEGOC', 'TIR', '2023-01-01', NULL)"_s},
         {u"MERCADO"_s}},
        {"with them it does",
         {rule +
              u"('SVS', 'CORDILLERA', 'VIDA01', 'AR', 'BCENTRAL', 'BCU', '', 'NEGOC', 'TIR', '2023-01-01', NULL)"_s,
          rule + u"('', '', '', 'CL', '', '', '', '', 'PAIS', '2023-01-01', NULL)"_s},
         {u"TIR"_s}},
        {"a rule of the country alone, when no rule of the process applies",
         {u"DELETE FROM YQ_SUP_VALUAC WHERE Cartera = 'VIDA01'"_s,
          rule + u"('', '', '', 'CL', '', '', '', '', 'PAIS', '2023-01-01', NULL)"_s},
         {u"PAIS"_s}},
        {"a rule out of force at the closing does not serve",
         {rule +
          u"('SVS', 'CORDILLERA', 'VIDA01', '', 'BCENTRAL', 'BCU', '', 'NEGOC', 'TIR', '2023-01-01', '2023-05-30')"_s},
         {u"MERCADO"_s}},
    };
    for (const Case& c : cases) {
        const KeptTables kept(env, kChangedTables);
        for (const QString& row : c.rows)
            env.exec(row);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << c.name;
        EXPECT_EQ(kindsOfTheBond(), c.kinds) << c.name;
    }
}

TEST_F(InventarioTest, PositionsLeftOutOfTheInventory) {
    struct Case {
        const char* name;
        QStringList rows;
        int fixedIncome;  // rows of folios 48101 and 48102
        int equities;     // rows of folio 48201
    };
    const QString superEquiv =
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema,"
        " Fecha_Desde, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'DPF', '2000-01-01', "_s;
    const std::vector<Case> cases = {
        {"the demo", {}, 2, 1},
        {"a mortgage bond not endorsed", {superEquiv + u"'MH')"_s}, 1, 1},
        {"a mortgage bond endorsed",
         {superEquiv + u"'MH')"_s,
          u"INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Endoso)"
          " VALUES ('CORDILLERA', 'CRF', '48102', 1, 'S')"_s},
         2,
         1},
        {"a clearing instrument", {superEquiv + u"'CLEAS')"_s}, 1, 1},
        {"no purchase transaction", {u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'COMPRA'"_s}, 0, 1},
        {"a repo",
         {u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CRF', 'PACTO')"_s},
         0,
         1},
        {"uncommitted positions",
         {u"UPDATE YQ_RES_MERCADO SET Comprometido = 'I' WHERE Folio_Interno = '48101'"_s,
          u"UPDATE YQ_RES_VALORIZA_RV SET Comprometido = 'I' WHERE Folio_Interno = '48201'"_s},
         1,
         0},
    };
    for (const Case& c : cases) {
        const KeptTables kept(env, kChangedTables);
        for (const QString& row : c.rows)
            env.exec(row);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << c.name;
        EXPECT_EQ(
            countOf(
                u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION WHERE Folio_Interno IN ('48101', '48102')"_s),
            c.fixedIncome)
            << c.name;
        EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION WHERE Folio_Interno = '48201'"_s),
                  c.equities)
            << c.name;
    }
}

TEST_F(InventarioTest, BadInputIsRefusedBeforeAnythingIsDeleted) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const int rows = countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION"_s);
    struct Case {
        const char* name;
        std::function<void()> set;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no date", [&] { window->Ed_Fecha->clear(); }, u"Fecha de Cierre no Válida"_s},
        {"portfolios", [&] { window->Chk_Carteras->setChecked(false); }, u"Debe Seleccionar Cartera"_s},
        {"classification", [&] { window->edCod_Clasif->setEditText(u" "_s); },
         u"Debe Ingresar Clasificación"_s},
    };
    for (const Case& c : cases) {
        window->FormActivate();
        window->Chk_Carteras->setChecked(true);
        c.set();
        EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Refused) << c.name;
        EXPECT_EQ(env.ui().lastMessage().text, c.message) << c.name;
        EXPECT_EQ(env.ui().lastMessage().title, u"Nota 48.4 Inventario de Inversiones"_s) << c.name;
    }
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_INVENTARIO_INVERSION"_s), rows);
}

// A database error ends the run as failed with nothing of it kept, not with a workbook of whatever
// was left and "Archivo Excel Generado".
TEST_F(InventarioTest, ARunThatFailsHalfWayKeepsThePreviousRowsAndWritesNoWorkbook) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_INVENTARIO_INVERSION"_s});
    const int files = opener.opened().size();
    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_INVENTARIO_INVERSION"_s, 6));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_INVENTARIO_INVERSION"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Archivo Excel Generado"_s));
    EXPECT_EQ(opener.opened().size(), files);
}

// The demo's recognition bond of folio 8508 (800 nominal) matured on 15/05/2024 and was not collected:
// at the closing of 28/06/2024 it is valued at its maturity, on the nominal not sold by then. By
// hand: the index of April 2024 over that of June 1990, 136.47 / 20.5, times the nominal, times 4
// per cent compounded over the 33 whole years from the end of June 1990 and simple over the 10
// months beyond them: 20,077.70 for 800, 12,548.56 for 500, rounded to the peso.
TEST_F(InventarioTest, AMaturedRecognitionBondIsValuedAtItsMaturity) {
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        u"Valor_Moneda)"
        " VALUES ('IPC', 'BC', 'IPC', '1990-06-30', 20.5)"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('CORDILLERA', 'INSTRUM', 'BR', 'INV484', 2)"_s);
    window->Ed_Fecha->setText(u"28/06/2024"_s);
    const auto bond = [&] {
        EXPECT_EQ(run(), NoteRunOutcome::Done);
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(
            u"SELECT Total, Nodo, Instrumento_Equiv, Fecha_Operacion FROM YQ_INVENTARIO_INVERSION"
            " WHERE Folio_Interno = '8508'"_s);
        return q.next() ? std::optional<std::tuple<double, double, QString, QString>>(
                              {q.asDouble(0), q.asDouble(1), q.asString(2), q.asString(3)})
                        : std::nullopt;
    };
    const auto whole = bond();
    ASSERT_TRUE(whole) << test::errorRows(*window).join(u'\n').toStdString();
    const auto& [valor, nodo, equiv, operacion] = *whole;
    const double porNominal = 136.47 / 20.5 * std::pow(1.04, 33) * (1 + 0.04 / 12 * 10);
    EXPECT_EQ(valor, 20078);
    EXPECT_EQ(valor, std::round(800 * porNominal));
    EXPECT_EQ(nodo, 2);
    EXPECT_EQ(equiv, u"BR"_s);
    EXPECT_EQ(operacion, u"2019-08-12"_s);

    // 300 sold in 2020: the 500 left.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, "
        u"Moneda_Operacion)"
        " VALUES ('CORDILLERA', 'VRF', '9508', '2020-03-02', 'VIDA01', 'CLP')"_s);
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Valor_Nominal, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
        " VALUES ('CORDILLERA', 'VRF', '9508', 1, 'VIDA01', 'AL60150524', 300, 'CORDILLERA', 'CRF', '8508', 1)"_s);
    const auto left = bond();
    ASSERT_TRUE(left);
    EXPECT_EQ(std::get<0>(*left), 12549);
    EXPECT_EQ(std::get<0>(*left), std::round(500 * porNominal));

    // Its line beside the closing's two other State bonds at amortised cost (232,936,596 and
    // 50,007,554), each amount rounded to the unit by itself; the subtotal adds the lines as shown.
    const struct {
        int button;
        double estado;
    } units[] = {{2, 232936596 + 50007554 + 12549}, {1, 232937 + 50008 + 13}, {0, 233 + 50 + 0}};
    for (const auto& u : units) {
        window->findChild<QRadioButton*>(u"Group_Resultados_%1"_s.arg(u.button))->setChecked(true);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << u.button;
        const test::NoteBook book = test::readNoteBook(opener.opened().last());
        EXPECT_EQ(book.lines.at(u"01 Instrumentos del Estado"_s).values, std::vector<double>({0, u.estado}))
            << u.button;
        std::vector<double> sum(2, 0.0);
        for (const QString& title : book.order) {
            if (title.startsWith(u"06"_s))
                break;
            for (int c = 0; c < 2; ++c)
                sum[c] += book.lines.at(title).values[c];
        }
        EXPECT_EQ(book.lines.at(u"06 Subtotal inversiones financieras e inmobiliarias"_s).values, sum)
            << u.button;
    }
    window->findChild<QRadioButton*>(u"Group_Resultados_2"_s)->setChecked(true);

    // Collected on the closing date: no longer in the note.
    env.exec(u"UPDATE YQ_TRA_OMD_DAT_ADI SET Fecha_Cobro = '2024-06-28' WHERE Folio_Interno = '8508'"_s);
    EXPECT_FALSE(bond());
}

TEST_F(InventarioTest, SalirDuringARunStopsItAndKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_INVENTARIO_INVERSION"_s});
    const int files = opener.opened().size();
    env.exec(u"UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Mdo = 1 WHERE Fecha_Cierre = '2023-05-31'"_s);
    // The first time the run lets the window process its events, the user presses "Salir".
    QTimer::singleShot(0, window.get(), [this] { window->BTN_Salir->click(); });
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Cancelled);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_INVENTARIO_INVERSION"_s}), before);
    EXPECT_EQ(opener.opened().size(), files);
}

// In every unit each subtotal line is the sum of the lines since the previous one, column by column.
TEST_F(InventarioTest, TheSubtotalsAddTheirLinesInEveryUnit) {
    for (int button = 0; button < 3; ++button) {
        window->findChild<QRadioButton*>(u"Group_Resultados_%1"_s.arg(button))->setChecked(true);
        ASSERT_EQ(run(), NoteRunOutcome::Done) << button;
        const test::NoteBook book = test::readNoteBook(opener.opened().last());
        double parcial = 0, total = 0;
        int subtotals = 0;
        for (const QString& title : book.order) {
            const std::vector<double>& v = book.lines.at(title).values;
            ASSERT_EQ(v.size(), 2u) << title.toStdString();
            if (title.contains(u"Subtotal"_s)) {
                EXPECT_EQ(v[0], parcial) << button << " " << title.toStdString();
                EXPECT_EQ(v[1], total) << button << " " << title.toStdString();
                parcial = total = 0;
                ++subtotals;
            } else {
                parcial += v[0];
                total += v[1];
            }
        }
        EXPECT_EQ(subtotals, 2) << button;
    }
}
