// The swap note over the demo closing of 4 July 2024: the legs as long and short positions, the
// exchange rates, the supervisor's valuation type that puts a position at market, the workbook's
// total line, the agreed rate of a liability swap and a missing origin parameter.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/ContratosSwaps.h"
#include "ifrs_notes/Frm_Contratos_Swaps.h"
#include "session/dmBaseDatos.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

double leg(int item, const QString& column) {
    return test::amountOf(
        u"SELECT %1 FROM YQ_RES_MERCADO WHERE Fecha_Cierre = '2024-07-04' AND Folio_Interno = '9702'"
        " AND Item_Omd = %2"_s.arg(column)
            .arg(item));
}

double uf(const QString& date) {
    return test::amountOf(
        u"SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Cod_Moneda = 'UF' AND Moneda_Paridad = 'CLP'"
        " AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad = '%1'"_s.arg(date));
}

class ContratosSwapsTest : public test::NoteWindowTest<TFrmContratosSwaps> {
  protected:
    void SetUp() override {
        open({u"VIDA01"_s});
        window->Ed_Fecha->setText(u"04/07/2024"_s);
    }
};

}  // namespace

TEST_F(ContratosSwapsTest, TheDemoSwapIsWrittenLegByLeg) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(test::errorRows(*window).isEmpty());
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(u"CONTRATOS_SWAPS_"_s));
    const std::vector<QStringList> rows = test::readNoteRows(opener.opened().first());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], QStringList{u"CONTRATOS SWAPS"_s});
    ASSERT_EQ(rows[3].size(), 23);
    const QStringList& line = rows[4];
    ASSERT_EQ(line.size(), 23);
    EXPECT_EQ(line[1], u"9702"_s);
    EXPECT_EQ(test::noteCellValue(line[2]), 1);  // the item, a number
    EXPECT_EQ(line[4], u"CL"_s);
    EXPECT_EQ(test::noteCellValue(line[6]), leg(2, u"Valor_Nominal"_s));
    EXPECT_EQ(test::noteCellValue(line[7]), leg(1, u"Valor_Nominal"_s));
    EXPECT_EQ(line[8], u"UF"_s);
    EXPECT_EQ(line[9], u"$$"_s);
    // The UF in pesos (the agreed currency) at the payment date and at the closing.
    EXPECT_NEAR(test::noteCellValue(line[10]), uf(u"2024-07-01"_s), 0.00005);
    EXPECT_EQ(line[11], u"FIJA 2.1"_s);
    EXPECT_EQ(line[12], u"FIJA 5.9"_s);
    EXPECT_EQ(line[13], u"01/07/2024"_s);
    EXPECT_EQ(line[14], u"01/07/2027"_s);
    EXPECT_NEAR(test::noteCellValue(line[16]), uf(u"2024-07-04"_s), 0.00005);
    EXPECT_EQ(line[22], u"VALORIZA"_s);

    // The long leg valued at market by the supervisor's type of its key (motive: the operation's
    // exchange code); the short leg at purchase rate; the fair value from both purchase values.
    const double activo =
        test::amountOf(u"SELECT Valor_Invertido_UM FROM YQ_TRA_OMD WHERE Folio_Interno = '9702'"_s);
    const double larga = leg(2, u"Valor_Pte_MC_Mdo"_s);
    const double corta = leg(1, u"Valor_Pte_MC_Cpa"_s);
    const double razonable = leg(2, u"Valor_Pte_MC_Cpa"_s) - leg(1, u"Valor_Pte_MC_Cpa"_s);
    const QStringList& total = rows[5];
    ASSERT_EQ(total.size(), 7);
    EXPECT_EQ(test::noteCellValue(total[1]), activo);
    EXPECT_EQ(test::noteCellValue(total[3]), larga);
    EXPECT_EQ(test::noteCellValue(total[4]), corta);
    EXPECT_EQ(test::noteCellValue(total[5]), razonable);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado Exitosamente"_s);
}

TEST_F(ContratosSwapsTest, TheAgreedRateOfALiabilitySwapIsTheOtherWayRound) {
    struct Case {
        bool pasivo;
        double largo, pacto, rate;
    };
    for (const Case& c : {Case{true, 0.8, 1.2, 1.5}, Case{false, 0.8, 1.2, 0.8 / 1.2},
                          Case{true, 0, 1.2, 1.2}, Case{false, 0.8, 0, 0.8}})
        EXPECT_DOUBLE_EQ(ifrs_notes::swapExchangeRate(c.pasivo, c.largo, c.pacto), c.rate)
            << c.pasivo << c.largo;
}

TEST_F(ContratosSwapsTest, TheValuationTypeComesFromTheFirstPassThatMatches) {
    const auto tipo = [] {
        return ifrs_notes::Tipo_Valuacion(u"SVS"_s, u"CORDILLERA"_s, u"VIDA01"_s, u"CL"_s, u"BESTADO"_s,
                                          u"SWCLP"_s, QString(), u"OTC"_s, core::EncodeDate(2024, 7, 4));
    };
    EXPECT_EQ(tipo(), QString());
    // Found only through the row of empty keys; a null key is never found.
    env.exec(
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde) VALUES ('', '', NULL, '', '', '', '', '', 'NULA', '2024-01-01')"_s);
    EXPECT_EQ(tipo(), QString());
    env.exec(
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde) VALUES ('', '', '', '', '', '', '', '', 'GENERAL', '2024-01-01')"_s);
    EXPECT_EQ(tipo(), u"GENERAL"_s);
    // The issuer's row of the portfolio comes first; its latest start in force wins.
    env.exec(
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde) VALUES ('SVS', 'CORDILLERA', 'VIDA01', '', 'BESTADO', '', '', '', "
        "'COMPRA',"
        " '2024-01-01'), ('SVS', 'CORDILLERA', 'VIDA01', '', 'BESTADO', '', '', '', 'MERCADO', '2024-07-01'),"
        " ('SVS', 'CORDILLERA', 'VIDA01', '', 'BESTADO', '', '', '', 'FUTURO', '2024-08-01')"_s);
    EXPECT_EQ(tipo(), u"MERCADO"_s);
    // A row of another country counts as the issuer's only once some row names the user's country.
    env.exec(
        u"DELETE FROM YQ_SUP_VALUAC WHERE Emisor = 'BESTADO';"
        "INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde) VALUES ('SVS', 'CORDILLERA', 'VIDA01', 'AR', 'BESTADO', '', '', '',"
        " 'EXTRANJ', '2024-01-01')"_s);
    EXPECT_EQ(tipo(), u"GENERAL"_s);
    env.exec(
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde) VALUES ('SVS', 'OTRA', '', 'CL', '', '', '', '', 'OTRA', '2024-01-01')"_s);
    EXPECT_EQ(tipo(), u"EXTRANJ"_s);
}

TEST_F(ContratosSwapsTest, AMissingOriginStopsTheRunBeforeAnythingIsDeleted) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = '1835-IFRS' AND Parametro = 'ORIGEN'"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe definicion de parametro: '1835-IFRS' ,'ORIGEN' "_s);
    EXPECT_EQ(test::countOf(u"SELECT COUNT(*) FROM YQ_TEMP_NOTA_8_2_8"_s), 1);
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(ContratosSwapsTest, AClosingWithoutContractsWritesNoFileAndSaysSoOnce) {
    window->Ed_Fecha->setText(u"31/12/2024"_s);
    env.ui().clear();
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    test::expectNoDataAndNoFile(env, opener, files.path());
}
