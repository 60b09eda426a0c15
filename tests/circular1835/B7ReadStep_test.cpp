// unity-build: separate (its file-local names repeat those of a file beside it)
// The B7 read step on the demo closing of 28 June 2024 (portfolio VIDA01), with a repo of the test:
// a purchase under resale agreement (folio 9650) of 3,000 UF of the Central Bank's BCU0300130 for
// 100,000,000 pesos to be resold for 100,450,000, worth 100,210,000 at the closing, backed by a
// committed holding (folio 9651) worth 116,000,000.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "circular1835/b7/B7Derivations.h"
#include "circular1835/b7/B7ForwardRows.h"
#include "circular1835/b7/B7ReadStep.h"
#include "core/db/Database.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using circular1835::b7::B7ReadInputs;
using circular1835::b7::runB7ReadStep;
using Fin = generator::ReadOutcome::Fin;
using test::dmy;

const TDateTime kFecha = dmy(28, 6, 2024);

class B7ReadStep : public ::testing::Test {
  protected:
    test::TestEnv env{test::TestEnv::WithDemoData};
    generator::ErrorList errores{60};
    B7ReadInputs in;

    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        in.form.cartera = u"VIDA01"_s;
        in.form.fechaProceso = kFecha;
        repo(u"9650"_s, u"CPC"_s, u"I"_s);
    }
    // A repo item with its market valuation at the closing and the holding it commits.
    void repo(const QString& folio, const QString& transaccion, const QString& comprometido,
              const QString& contraparte = u"BESTADO"_s) {
        const QString rel = QString::number(folio.toInt() + 1);
        env.exec(
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, "
            u"Contraparte, "
            "Moneda_Operacion, Fecha_Vcto_Pacto, Valor_Invertido_UM, Valor_Invertido_MC, Tasa_Pacto) VALUES "
            "('CORDILLERA', '%2', '%1', '2024-06-14', 'VIDA01', '%4', 'CLP', '2024-07-15', 100000000, "
            "100000000, 0.45);"
            "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, "
            "Nemotecnico, "
            "Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Mercado, Tasa_Emision, "
            "Valor_Invertido_MC, Valor_Invertido_UM, Moneda_Pacto, Valor_Pactado_UM, Valor_Pactado_MC, "
            "Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel) VALUES ('CORDILLERA', '%2', "
            "'%1', 1, "
            "'VIDA01', 'BCU0300130', 'BCENTRAL', 'BCU', 'BCU0300130', 'UF', 3000, 2.4, 3.0, 100000000, "
            "100000000, "
            "'CLP', 100450000, 100450000, 'CORDILLERA', 'CRF', '%3', 1);"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            "Item_Omd, "
            "Emisor, Instrumento, Serie, Nemotecnico, Moneda_Instrum, Fecha_Vcto, Valor_Nominal, "
            "Tasa_Emision, "
            "Tasa_Mercado_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Comprometido) VALUES "
            "('2024-06-28', 'CORDILLERA', 'VIDA01', '%2', '%1', 1, 'BCENTRAL', 'BCU', 'BCU0300130', "
            "'BCU0300130', "
            "'UF', '2030-01-01', 3000, 3.0, 2.33, 100210000, 100210000, 100215000, 'N');"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            "Item_Omd, "
            "Emisor, Instrumento, Serie, Nemotecnico, Valor_Pte_MC_Cpa, Comprometido) VALUES ('2024-06-28', "
            "'CORDILLERA', 'VIDA01', 'CRF', '%3', 1, 'BCENTRAL', 'BCU', 'BCU0300130', 'BCU0300130', 116000000, '%5')"_s
                .arg(folio, transaccion, rel, contraparte, comprometido));
    }
    // A cross-currency swap (folio 9690): a leg of 1,000,000 pesos at 5 % against one of 32 UF worth
    // 1,200,000 pesos at purchase rate.
    void swap() {
        env.exec(
            u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SWP', 'DERIVADO');"
            "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            "Fecha_Hasta, "
            "Codigo_Equiv) VALUES ('SVS-1835', 'TRANSAC', 'SWP', '2000-01-01', NULL, 'CCS');"
            "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, Contraparte, "
            "Moneda_Pacto, Fecha_Vcto_Pacto, Valor_Invertido_UM, Tipo_Documento) VALUES ('CORDILLERA', 'SWP', "
            "'9690', "
            "'2024-05-02', 'VIDA01', 'BESTADO', 'CLP', '2027-05-31', 1000, 'SWAP-CC');"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
            "Emisor, "
            "Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa, "
            "Valor_Pte_MC_Mdo, Motivo_Inv) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'SWP', '9690', 1, "
            "'BCENTRAL', "
            "'BCU', 'BCU0300130', 'CLP', 1000000, 5, 5, 1000000, 1010000, 'COBERTURA');"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
            "Emisor, "
            "Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Tasa_Compra, Tasa_Emision, Valor_Pte_MC_Cpa, "
            "Valor_Pte_MC_Mdo) VALUES ('2024-06-28', 'CORDILLERA', 'VIDA01', 'SWP', '9690', 2, 'BCENTRAL', "
            "'BCU', "
            "'BCU0300130', 'UF', 32, 2.1, 0, 1200000, 1190000)"_s);
    }
    // The demo holds repos, forwards and swaps of the date: each question is asked.
    void replaceAll() {
        for (int i = 0; i < 3; ++i)
            env.ui().answerQuestion(true);
    }
    QStringList rows(const QString& table, const QString& columns) {
        core::Query q = env.db().query();
        q.exec(u"SELECT "_s + columns + u" FROM "_s + table +
               u" WHERE FECHA_PROCESO = '2024-06-28' ORDER BY 1"_s);
        QStringList out;
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.columnNames().size(); ++i) {
                // Numbers read the same through either driver ("3000.0" and "3000" alike).
                const QVariant v = q.value(i);
                const QString text = q.asString(i);
                const bool number = v.typeId() == QMetaType::Double ||
                                    QRegularExpression(u"^-?\\d+\\.\\d+$"_s).match(text).hasMatch();
                r << (number ? QString::number(v.toDouble(), 'g', 15) : text);
            }
            out << r.join(u'|');
        }
        return out;
    }
};

TEST_F(B7ReadStep, ARepoBecomesItsTypeSixRowAndTheForwardsAreValued) {
    replaceAll();
    const auto out = runB7ReadStep(in, errores);
    ASSERT_EQ(out.fin, Fin::Terminado);
    EXPECT_TRUE(errores.empty()) << errores.rows().front().modulo.toStdString()
                                 << errores.rows().front().error.toStdString();
    // The demo's typed rows of the date were replaced.
    EXPECT_EQ(
        rows(u"YQ_SUP_1835_B7_6"_s,
             u"FOLIO_OPERACION, TRANSACCION, TIPO_OPERACION, ITEM_OPERACION, FECHA_OPERACION, "
             u"FECHA_VENCIMIENTO, "
             "TASA_PACTO, NOMBRE, NACIONALIDAD, RELACIONADO, ACTIVO_OBJETO_NOMBRE, SERIE_ACTIVO_OBJETO, "
             "VALOR_NOMINAL, TIR_COMPRA, TASA_EMISION, ACTIVO_OBJETO_MONTO, MONEDA, TASA_PRECIO_MERCADO, "
             "VALOR_MERCADO_FEC_SUS, VALOR_INICIAL, VALOR_PACTADO, INTERES_DEVENGADO, "
             "VALORIZACION_FECHA_CIERRE, VALOR_MERCADO_FEC_INF, TSA, METOD_CLASIF_VALORIZ_EEFF"_s),
        QStringList{
            u"9650|CPC|PCCV|1|2024-06-14|2024-07-15|0.45|Banco del Estado de Chile|CL|NR|BCU0300130|"
            "BCU0300130|3000|2.4|3|116000000|UF|2.33|0|100000000|100450000|210|100210|100215|NO|OTRCLA"_s});
    // The valuation ran in the step and was committed with it.
    core::Query q = env.db().query();
    q.exec(
        u"SELECT Folio_Interno FROM YQ_RES_VALORIZA_FORWARD WHERE Fecha_Cierre = '2024-06-28'"
        " AND Fecha_Cierre_Anterior = '2024-05-31'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"9604"_s);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
}

TEST_F(B7ReadStep, TheDemoForwardBecomesItsTypeThreeRow) {
    replaceAll();
    ASSERT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
    // Bought at 940, at the closing 943.17 spot and 949.57 for its 60 days: the dollars' leg is worth
    // 949,570,000 pesos against the 940,000,000 agreed, 9,570 thousands.
    EXPECT_EQ(
        rows(
            u"YQ_SUP_1835_B7_3"_s,
            u"FOLIO_OPERACION, CONTRAPARTE, OBJETIVO_CONTRATO, TIPO_OPERACION, ITEM_OPERACION, "
            u"FECHA_OPERACION, "
            "FECHA_VENCIMIENTO, NOMBRE, NACIONALIDAD, RELACIONADO, ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, "
            "NOMBRE_CARTERA, NOM_ACT_OBJ_POS_LAR, NOM_ACT_OBJ_POS_COR, MON_ACT_OBJ_POS_LAR, "
            "MON_ACT_OBJ_POS_COR, MONEDA, MONEDA_EQUIV, PRECIO_FORWARD_CON, VALOR_MERCADO_ACTIVO, "
            "PRECIO_SPOT_ACTIVO, PRECIO_FORWARD_MER, VALOR_RAZONABLE, ORIGEN_INFORMACION, "
            "MONTO_ACTIVO_MARGEN, "
            "MONTO_ACTIVO, MONTO_PASIVO, EFECTOS_RESULTADOS, TSA, METOD_CLASIF_VALORIZ_EEFF, TIPO_CONTRATO, "
            "LEI_CONTRAPARTE_EXTRANJERA, TIPO_CONTRAPARTE, CM_COMPENSACION_BILATERAL, TIPO_DOCUMENTACION, "
            "ANEXO_GARANTIA, NOCIONAL_POSICION_LARGA, NOCIONAL_POSICION_CORTA, VALOR_RAZON_FECHA_INFORM_EC"_s),
        QStringList{
            u"9604|BESTADO|CBE|C|1|2024-06-03|2024-08-27|BEST|CL|NR|GRAL|NO APLICA|NO APLICA|US$|$$|"
            "1000000|940000000|USD|US$|940|943170|943.17|949.57|9570|VALORIZA|0|9570|0|9570|NO|VR|02||"
            "BA|SI|01|NO|943170|940000|9570"_s});
}

TEST_F(B7ReadStep, ASwapIsWorthItsLongLegLessItsShortLeg) {
    // A peso leg of 1,000,000 at 5 % against a leg worth 1,200,000 at purchase rate: no supervisor
    // method marks either at market, so the purchase values count: 200 thousands in favour.
    swap();
    replaceAll();
    ASSERT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
    EXPECT_EQ(
        rows(u"YQ_SUP_1835_B7_5"_s,
             u"FOLIO_OPERACION, TIPO_OPERACION, OBJETIVO_CONTRATO, NOMBRE, MON_ACT_OBJ_POS_LAR, "
             "MON_ACT_OBJ_POS_COR, MONEDA_POS_LAR, MONEDA_POS_LAR_EQUIV, MONEDA_POS_COR, "
             "MONEDA_POS_COR_EQUIV, "
             "TASA_FUTURO_POS_LAR, TASA_FUTURO_POS_COR, TC_FUTURO, TC_MERCADO, VALOR_PTE_POS_LAR, "
             "VALOR_PTE_POS_COR, VAL_RAZONABLE_ACT_OBJ, VAL_RAZONABLE_CONTRATO, MONTO_ACTIVO, MONTO_PASIVO, "
             "EFECTOS_RESULTADOS, METOD_CLASIF_VALORIZ_EEFF, TIPO_CONTRATO, NOCIONAL_POSICION_LARGA, "
             "TASA_FUT_CONTRA_POS_LARGA_EC, VAL_RAZ_CONTRA_FEC_INFOR_EC"_s),
        QStringList{u"9690|CCS|CBE|BancoEstado|32|1000000|UF|UF|CLP|$$||FIJA 5|1|1|1200|1000|1|"
                    "200|200|0|200|VR|02|1000|01|-180000"_s});
}

// A UF corrected between two reads of the session counts in the second, though an earlier
// valuation left the conversions reading through their value cache and no forward valuation of
// this step empties it: the swap's 32 UF at 40,000 are 1,280 thousands.
TEST_F(B7ReadStep, ARerunTakesTheUfAsCorrectedSinceTheLastRun) {
    swap();
    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    DM_Variables_Menu().bDesarrollo = true;
    const auto nocional = [&] {
        replaceAll();
        EXPECT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
        env.ui().clear();  // unvalued, the forwards leave no rows for the next read to replace
        return env.db()
            .scalar(u"SELECT NOCIONAL_POSICION_CORTA FROM YQ_SUP_1835_B7_5 WHERE FOLIO_OPERACION = '9690'"_s)
            .toDouble();
    };
    ASSERT_NEAR(nocional(), 32 * 37564.36 / 1000, 0.5);
    env.exec(u"UPDATE YQ_SYS_VAL_CAMBIO SET Valor_Moneda = 40000"
             " WHERE Cod_Moneda = 'UF' AND Fecha_Paridad = '2024-06-28'"_s);
    EXPECT_NEAR(nocional(), 1280, 0.5);
}

TEST_F(B7ReadStep, ARepoItemTakesItsShareOfTheOperationWithItsFraction) {
    // The operation paid 400,000,000 of which this item took 100,000,000: a quarter of its
    // 100,000,000 UM, 25,000,000, never the 0 of a division of whole numbers; worth 100,210,000 at
    // the closing, it has earned 75,210 thousands.
    env.exec(u"UPDATE YQ_TRA_OMD SET Valor_Invertido_MC = 400000000 WHERE Folio_Interno = '9650'"_s);
    replaceAll();
    ASSERT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
    EXPECT_EQ(rows(u"YQ_SUP_1835_B7_6"_s, u"FOLIO_OPERACION, VALOR_INICIAL, INTERES_DEVENGADO"_s),
              QStringList{u"9650|25000000|75210"_s});
}

TEST(B7Margin, AContractTakesItsShareOfTheMarginWithItsFraction) {
    test::TestEnv env;
    // Forward F1 owes 300 of the 400 its counterparty is owed by the run's contracts; the margin is
    // 250 nominal of a holding of 1,000 nominal worth 8,000: 2,000, of which F1 takes 3/4, 1,500.
    // Whole nominals must not divide as integers (250 / 1000 = 0).
    env.exec(
        u"INSERT INTO YQ_TEMP_B7_MARGEN_PASO1 (PID, EMPRESA, TRANSACCION, FOLIO_INTERNO, CONTRAPARTE,"
        " Valor_Razonable_Por_Pagar) VALUES (7, 'EMP', 'FWD', 'F1', 'BANCO', 300);"
        "INSERT INTO YQ_TEMP_B7_MARGEN_PASO1 (PID, EMPRESA, TRANSACCION, FOLIO_INTERNO, CONTRAPARTE,"
        " Valor_Razonable_Por_Pagar) VALUES (7, 'EMP', 'FWD', 'F2', 'BANCO', 100);"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Contraparte)"
        " VALUES ('EMP', 'MARGEN', 'M1', 'BANCO');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
        " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
        " VALUES ('EMP', 'MARGEN', 'M1', 1, 250, 'EMP', 'CPA', 'H1', 1);"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Valor_Nominal, Valor_Pte_MC_Cpa, Comprometido) VALUES ('2024-06-28', 'EMP', 'C1', 'CPA', 'H1', 1, "
        "1000,"
        " 8000, 'M')"_s);
    EXPECT_DOUBLE_EQ(circular1835::b7::margenAsignado(7, kFecha, u"EMP"_s, u"FWD"_s, u"F1"_s, u"BANCO"_s),
                     1500);
}

TEST(B7ForwardPrices, OneSideInTermsOfTheOther) {
    test::TestEnv env;
    // Either orientation of a purchase gives the price of the dollar; a quotient below a unit keeps
    // five decimals.
    EXPECT_EQ(circular1835::b7::masked(circular1835::b7::quotient(950, 1), 5), 950);
    EXPECT_EQ(circular1835::b7::masked(circular1835::b7::quotient(1, 950), 5), 0.00105);
    EXPECT_EQ(circular1835::b7::quotient(950, 0), 950);
}

TEST_F(B7ReadStep, RowsThatCannotBeReportedAreErrorRows) {
    repo(u"9660"_s, u"CPC"_s, u"N"_s);              // its holding is not committed: not selected
    repo(u"9670"_s, u"CPC"_s, u"I"_s, u"NADIE"_s);  // a counterparty without a name
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VPC', 'PACTO');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VPC', 'VENTA')"_s);
    repo(u"9680"_s, u"VPC"_s, u"I"_s);  // a sale under repurchase agreement
    replaceAll();
    ASSERT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
    EXPECT_EQ(rows(u"YQ_SUP_1835_B7_6"_s, u"FOLIO_OPERACION, TIPO_OPERACION"_s),
              (QStringList{u"9650|PCCV"_s, u"9680|PVCC"_s}));
    ASSERT_EQ(errores.rows().size(), 1u);
    EXPECT_EQ(errores.rows().front().modulo, u"Datos Contraparte : "_s);
    EXPECT_EQ(errores.rows().front().error, u"No existe Razón Social Para Contraparte NADIE"_s);
    EXPECT_EQ(errores.rows().front().nemotecnico, u"BCU0300130"_s);
}

TEST_F(B7ReadStep, ChecksAndQuestionsEndTheStepWithNothingChanged) {
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B7_6"_s, u"YQ_RES_VALORIZA_FORWARD"_s});
    struct Case {
        const char* name;
        QString cartera;
        TDateTime fecha;
        TDateTime fechaTSA;
        bool answer;
        QString said;
    };
    const Case cases[] = {
        {"no portfolio", u""_s, kFecha, 0, true, u"Seleccione una Cartera"_s},
        {"no date", u"VIDA01"_s, 0, 0, true, u"Seleccione Fecha Proceso"_s},
        {"a TSA date after the process date", u"VIDA01"_s, kFecha, kFecha + 1, true,
         u"Fecha TSA no puede ser Mayor a Fecha de Proceso "_s},
        {"the repos kept", u"VIDA01"_s, kFecha, 0, false,
         u"Generacion de Archivo de Pactos Ya Existe, Reemplaza"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.ui().clear();
        in.form.cartera = c.cartera;
        in.form.fechaProceso = c.fecha;
        in.fechaTSA = c.fechaTSA;
        if (c.answer == false)
            env.ui().answerQuestion(false);
        EXPECT_EQ(runB7ReadStep(in, errores).fin, Fin::Detenido);
        EXPECT_TRUE(env.ui().contains(c.said));
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B7_6"_s, u"YQ_RES_VALORIZA_FORWARD"_s}), before);
        EXPECT_FALSE(env.db().InTransaction());
    }
}

// A failure of the repo rows, of the forward valuation, or of the forward or swap rows after it
// undoes the whole step: the date's earlier rows of every type and valuation stay as they were.
void expectFailureKeepsEarlierRows(test::TestEnv& env, generator::ErrorList& errores,
                                   const B7ReadInputs& in, const QString& table) {
    const QStringList tables{u"YQ_SUP_1835_B7_6"_s, u"YQ_SUP_1835_B7_3"_s, u"YQ_SUP_1835_B7_5"_s,
                             u"YQ_RES_VALORIZA_FORWARD"_s};
    const test::TableSnapshot before(env, tables);
    test::inject(env, test::Fault::raise(table, 1));
    for (int i = 0; i < 3; ++i)
        env.ui().answerQuestion(true);
    EXPECT_EQ(runB7ReadStep(in, errores).fin, Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(B7ReadStep, AFailingRepoRowKeepsTheEarlierRows) {
    expectFailureKeepsEarlierRows(env, errores, in, u"YQ_SUP_1835_B7_6"_s);
}

TEST_F(B7ReadStep, AFailingForwardValuationKeepsTheEarlierRows) {
    expectFailureKeepsEarlierRows(env, errores, in, u"YQ_RES_VALORIZA_FORWARD"_s);
}

TEST_F(B7ReadStep, AFailingForwardRowKeepsTheEarlierRows) {
    expectFailureKeepsEarlierRows(env, errores, in, u"YQ_SUP_1835_B7_3"_s);
}

TEST_F(B7ReadStep, AFailingSwapRowKeepsTheEarlierRows) {
    swap();
    expectFailureKeepsEarlierRows(env, errores, in, u"YQ_SUP_1835_B7_5"_s);
}

TEST_F(B7ReadStep, InDevelopmentTheForwardsAreNotValued) {
    DM_Variables_Menu().bDesarrollo = true;
    replaceAll();
    EXPECT_EQ(runB7ReadStep(in, errores).fin, Fin::Terminado);
    DM_Variables_Menu().bDesarrollo = false;
    core::Query q = env.db().query();
    q.exec(u"SELECT COUNT(*) FROM YQ_RES_VALORIZA_FORWARD"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 0);
    EXPECT_EQ(rows(u"YQ_SUP_1835_B7_6"_s, u"FOLIO_OPERACION"_s), QStringList{u"9650"_s});
}

}  // namespace
