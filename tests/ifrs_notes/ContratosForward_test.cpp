// The forward note over the demo closing of 4 July 2024 and a few more contracts: the valuation at
// the day's spot, the fair value made positive, the totals after each operation type in the unit
// chosen, the contracts left out with their error rows, and a run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Contratos_Forward.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

class ContratosForwardTest : public test::NoteWindowTest<TFrmContratosdeForward> {
  protected:
    void SetUp() override {
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"04/07/2024"_s);
    }

    // A dollar contract of VIDA01 valued at the closing at its spot.
    void contract(const QString& table, const QString& transaccion, const QString& folio, double monto,
                  double valorMdo, const QString& origen = u"USD"_s) {
        env.exec(
            u"INSERT INTO %1 (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion, Contraparte,"
            " Moneda_Origen, Moneda_Conversion, Fecha_Vcto, Monto_Ope_UM, Tipo_Cambio_FWD) VALUES "
            "('CORDILLERA',"
            " '%2', '%3', 'VIDA01', '2024-07-01', 'BESTADO', '%4', 'CLP', '2024-09-30', %5, 935)"_s.arg(
                table, transaccion, folio, origen, QString::number(monto, 'f', 2)));
        valuation(transaccion, folio, valorMdo);
    }
    void valuation(const QString& transaccion, const QString& folio, double valorMdo) {
        env.exec(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
            " Item_Omd, Instrumento, Fecha_Operacion, Fecha_Vcto, Valor_Pte_MC_Mdo, Motivo_Inv, Origen_Mdo,"
            " Tipo_Valuac_Mdo) VALUES ('2024-07-04', 'CORDILLERA', 'VIDA01', '%1', '%2', 1, 'FW-USD-CLP',"
            " '2024-07-01', '2024-09-30', %3, 'INV', 'VALORIZA', 'FW TC')"_s.arg(
                transaccion, folio, QString::number(valorMdo, 'f', 2)));
    }
};

}  // namespace

TEST_F(ContratosForwardTest, TheDemoForwardIsValuedAtTheDaysSpot) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const double spot = test::amountOf(
        u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
        " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = '2024-07-04'"_s);
    const double nominal =
        test::amountOf(u"SELECT Monto_Ope_UM FROM YQ_TRA_FWD WHERE Folio_Interno = '9604'"_s);
    const double valor = test::amountOf(
        u"SELECT Valor_Pte_MC_Mdo FROM YQ_RES_MERCADO WHERE Folio_Interno = '9604' AND Fecha_Cierre = '2024-07-04'"_s);
    ASSERT_GT(spot, 0);
    ASSERT_LT(valor, 0);

    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(u"CONTRATOS_FORWARDS_"_s));
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    // Title, unit, groups, headings, the contract and the total of its operation type.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], QStringList{u"CONTRATOS DE FORWARDS"_s});
    EXPECT_EQ(rows[1], QStringList{u"VALORES EN PESOS"_s});
    ASSERT_EQ(rows[3].size(), 19);
    const QStringList& line = rows[4];
    ASSERT_EQ(line.size(), 19);
    EXPECT_EQ(line[0], u"CBE"_s);
    EXPECT_EQ(line[1], u"C"_s);
    EXPECT_EQ(line[2], u"9604"_s);
    EXPECT_EQ(line[5], u"CL"_s);
    EXPECT_EQ(line[7], u"USD"_s);
    EXPECT_EQ(line[9], u"$$"_s);
    EXPECT_EQ(test::noteCellValue(line[8]), nominal);
    EXPECT_EQ(test::noteCellValue(line[10]), 940);
    EXPECT_EQ(line[11], u"03/06/2024"_s);
    EXPECT_NEAR(test::noteCellValue(line[13]), nominal * spot, 0.0001);
    EXPECT_NEAR(test::noteCellValue(line[14]), spot, 0.0001);
    EXPECT_NEAR(test::noteCellValue(line[15]), spot, 0.0001);  // valued at the spot ("FW TC")
    EXPECT_EQ(test::noteCellValue(line[17]), -valor);
    EXPECT_EQ(line[18], u"VALORIZA"_s);
    const QStringList& total = rows[5];
    ASSERT_EQ(total.size(), 9);
    EXPECT_EQ(total[1], u"TOTAL"_s);
    EXPECT_EQ(test::noteCellValue(total[3]), nominal);
    EXPECT_NEAR(test::noteCellValue(total[5]), nominal * spot, 0.0001);
    EXPECT_EQ(test::noteCellValue(total[7]), -valor);

    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado Exitosamente"_s);
    EXPECT_FALSE(window->BTN_Error->isEnabled());
}

// A dollar corrected between two runs of the session counts in the second, though an earlier
// valuation left the conversions reading through their value cache: the contract's spot is 950.
TEST_F(ContratosForwardTest, ARerunTakesTheDollarAsCorrectedSinceTheLastRun) {
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    env.exec(
        u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 950 WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
        " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = '2024-07-04'"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const double nominal =
        test::amountOf(u"SELECT Monto_Ope_UM FROM YQ_TRA_FWD WHERE Folio_Interno = '9604'"_s);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().last());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NEAR(test::noteCellValue(rows[4][14]), 950, 0.0001);
    EXPECT_NEAR(test::noteCellValue(rows[4][13]), nominal * 950, 0.0001);
}

// Valued with forward points, the note reads the curve of its closing day, which is the latest curve
// of the vendor up to it: 4 July's 6.50 for the 54 days to 27 August, not 1 July's 9.99.
TEST_F(ContratosForwardTest, TheForwardPointsAreThoseOfTheClosingDaysCurve) {
    env.exec(
        u"UPDATE YQ_RES_MERCADO SET Tipo_Valuac_Mdo = 'FW TC+FX' WHERE Folio_Interno = '9604'"
        " AND Fecha_Cierre = '2024-07-04';"
        "INSERT INTO YQ_SYS_VAL_TRAMO (Cod_Moneda, Tipo_Paridad, Moneda_Paridad, Origen, Fecha, Dias_Desde,"
        " Dias_Hasta, Valor) VALUES ('USD', 'BC', 'CLP', 'VALORIZA', '2024-07-04', 31, 90, 6.5),"
        " ('USD', 'BC', 'CLP', 'VALORIZA', '2024-07-01', 31, 90, 9.99)"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const double spot = test::amountOf(
        u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
        " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = '2024-07-04'"_s);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().last());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NEAR(test::noteCellValue(rows[4][14]), spot, 0.0001);
    EXPECT_NEAR(test::noteCellValue(rows[4][15]), spot + 6.5, 0.0001);
}

TEST_F(ContratosForwardTest, EachOperationTypeHasItsTotalInThousands) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('FWDV', 'FORWARD');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Codigo_Equiv)"
        " VALUES ('SVS-1835', 'TRANSAC', 'FWDV', '2000-01-01', 'V');"
        // The demo contract again in the table of contracts on a curve: listed once.
        "INSERT INTO YQ_TRA_FWD_CURVA (Empresa, Transaccion, Folio_Interno, Cartera, Contraparte, "
        "Moneda_Origen,"
        " Moneda_Conversion, Monto_Ope_UM, Tipo_Cambio_FWD) SELECT Empresa, Transaccion, Folio_Interno, "
        "Cartera,"
        " Contraparte, Moneda_Origen, Moneda_Conversion, Monto_Ope_UM, Tipo_Cambio_FWD FROM YQ_TRA_FWD"
        " WHERE Folio_Interno = '9604'"_s);
    contract(u"YQ_TRA_FWD"_s, u"FWDC"_s, u"F2"_s, 500000, -2000000);
    contract(u"YQ_TRA_FWD_CURVA"_s, u"FWDV"_s, u"F3"_s, 200000, -1500.25);
    contract(u"YQ_TRA_FWD"_s, u"FWDV"_s, u"F4"_s, 100000, 3000.75);
    contract(u"YQ_TRA_FWD"_s, u"FWDV"_s, u"F5"_s, 100000, 10, u"EUR"_s);  // no euro at the closing
    window->findChild<QRadioButton*>(u"Group_Resultados_1"_s)->setChecked(true);

    QString reportTitle;
    ASSERT_EQ(run(&reportTitle), NoteRunOutcome::Done);
    EXPECT_EQ(reportTitle, u"ERRORES EN CONTRATOS DE FORWARD AL 04/07/2024"_s);
    EXPECT_EQ(
        test::errorRows(*window),
        QStringList{
            u"Cálculo Forward | No se encontró valor de cambio de EUR a CLP. Con fecha : 04/07/2024"_s});
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado con Errores"_s);
    // The table keeps the full values, the fair value made positive.
    EXPECT_EQ(
        test::amountOf(u"SELECT VALOR_RAZONABLE FROM YQ_TEMP_NOTA_8_2_6 WHERE FOLIO_OPERACION = 'F3'"_s),
        1500.25);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_TEMP_NOTA_8_2_6"_s), 4);

    const double spot = test::amountOf(
        u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'USD' AND Moneda_Paridad = 'CLP'"
        " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = '2024-07-04'"_s);
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    EXPECT_EQ(rows[1], QStringList{u"VALORES EN MILES DE PESOS"_s});
    // C: 9604 and F2, total, empty row; V: F3 and F4, total.
    ASSERT_EQ(rows.size(), 4u + 7u);
    EXPECT_EQ(rows[4][2], u"9604"_s);
    EXPECT_EQ(rows[5][2], u"F2"_s);
    EXPECT_EQ(rows[6][1], u"TOTAL"_s);
    EXPECT_TRUE(rows[7].isEmpty());
    EXPECT_EQ(rows[8][2], u"F3"_s);
    EXPECT_EQ(rows[9][2], u"F4"_s);
    EXPECT_EQ(rows[10][1], u"TOTAL"_s);
    // Nominal amounts and prices undivided; market and fair values in thousands.
    EXPECT_EQ(test::noteCellValue(rows[5][8]), 500000);
    EXPECT_NEAR(test::noteCellValue(rows[5][13]), 500 * spot, 0.0001);
    EXPECT_NEAR(test::noteCellValue(rows[5][14]), spot, 0.0001);
    struct Total {
        std::size_t row;
        double nominal, mercado, razonable;
    };
    for (const Total& t :
         {Total{6, 1500000, 1500 * spot, 10160 + 2000}, Total{10, 300000, 300 * spot, 4.501}}) {
        EXPECT_EQ(test::noteCellValue(rows[t.row][3]), t.nominal) << t.row;
        EXPECT_NEAR(test::noteCellValue(rows[t.row][5]), t.mercado, 0.00005) << t.row;
        EXPECT_NEAR(test::noteCellValue(rows[t.row][7]), t.razonable, 0.00005) << t.row;
    }
}

TEST_F(ContratosForwardTest, ContractsThatCannotBePlacedAreLeftOut) {
    env.exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SVS-1835' AND Codigo_Objeto = 'TRANSAC'"
        " AND Codigo_Sistema = 'FWDC'"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(
        test::errorRows(*window),
        QStringList{u"Equivalencia(SVS-1835):  | No existe Código de Equivalencia Para Transaccion ;FWDC"_s});
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_TEMP_NOTA_8_2_6"_s), 0);
    // Nothing to write: no file, and the message that says so.
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existen Datos para Generar Archivo"_s);
    EXPECT_TRUE(window->BTN_Error->isEnabled());
}

TEST_F(ContratosForwardTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    contract(u"YQ_TRA_FWD"_s, u"FWDC"_s, u"F2"_s, 500000, -2000000);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_TEMP_NOTA_8_2_6"_s});
    test::inject(env, test::Fault::raise(u"YQ_TEMP_NOTA_8_2_6"_s, 2));
    const int files = int(opener.opened().size());
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TEMP_NOTA_8_2_6"_s}), before);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(int(opener.opened().size()), files);
}

TEST_F(ContratosForwardTest, SalirDuringARunStopsItAndKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_TEMP_NOTA_8_2_6"_s});
    const int files = int(opener.opened().size());
    env.exec(u"UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Mdo = 1 WHERE Fecha_Cierre = '2024-07-04'"_s);
    // The first time the run lets the window process its events, the user presses "Salir".
    QTimer::singleShot(0, window.get(), [this] {
        EXPECT_FALSE(window->close());  // the window stays while its run goes, and says why
        window->BTN_Salir->click();
    });
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Cancelled);
    EXPECT_TRUE(env.ui().contains(u"Hay un proceso en curso en «"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TEMP_NOTA_8_2_6"_s}), before);
    EXPECT_EQ(int(opener.opened().size()), files);
    EXPECT_FALSE(window->running());
}

TEST_F(ContratosForwardTest, AClosingWithoutContractsWritesNoFileAndSaysSoOnce) {
    window->Ed_Fecha->setText(u"31/12/2024"_s);
    env.ui().clear();
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    test::expectNoDataAndNoFile(env, opener, files.path());
}
