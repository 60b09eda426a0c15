// Annex 1 computed over the demo's closing of 29 November 2024 (four holdings of VIDA01), and posted.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "annexes_var/accounting/TFrmParametros_Cont.h"
#include "annexes_var/annexes/Annex1Compute.h"
#include "annexes_var/annexes/Annex1Posting.h"
#include "annexes_var/annexes/TFrmGeneraAnexo1.h"
#include "core/ScriptedUi.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace {

using annexes_var::AnnexOutcome;

const TDateTime kCierre = core::EncodeDate(2024, 11, 29);
const QString kTable = QStringLiteral("YQ_SUP_1122_ANEXO1");

annexes_var::Annex1Inputs inputs(const QString& cartera = QStringLiteral("VIDA01")) {
    annexes_var::Annex1Inputs in;
    in.caption = QStringLiteral("Generación Anexo 1");
    in.scope.empresa = QStringLiteral("CORDILLERA");
    in.scope.cartera = cartera;
    in.fechaProceso = kCierre;
    return in;
}

class Annex1 : public ::testing::Test {
  protected:
    Annex1() : env(test::TestEnv::WithDemoData) { test::startDemoUserSession(); }

    AnnexOutcome compute(const annexes_var::Annex1Inputs& in) {
        core::NullProgress progress;
        return annexes_var::computeAnnex1(in, errores, progress);
    }

    QString rows(const QString& columns) {
        return test::tableRows(
            env, QStringLiteral("SELECT %1 FROM YQ_SUP_1122_ANEXO1 ORDER BY Folio_interno").arg(columns));
    }

    QStringList errorTexts() const {
        QStringList out;
        for (int r : errores.T_Paradox.rows())
            out << errores.T_Paradox.at(r, QStringLiteral("Modulo_Error")).asString();
        return out;
    }

    test::TestEnv env;
    annexes_var::AnnexErrorList errores;
};

TEST_F(Annex1, TheDemoClosingGivesOneRowPerHoldingWithItsSupervisorCodes) {
    EXPECT_EQ(compute(inputs()), AnnexOutcome::Done);
    EXPECT_EQ(
        rows(QStringLiteral("Folio_interno, Rut_txt, Dv_txt, Cuenta_Fecu, Moneda_Equiv, Tipo_Instrum,"
                            " INSTRUMENTO_EQUIV, Clasif_Inv, Prohibicion, Sujeto_Pacto, CUSTODIA_INV, PAIS")),
        QStringLiteral("8502|090222000|3|5113020|UF|11|BE|M|N|N|DCV|CL,"
                       "8503|097030000|7|5113020|$$|12|BB|D|N|N|DCV|CL,"
                       "8505|097030000|7|5113020|UF|13|MH|M|N|N|DCV|CL,"
                       "8506|090222000|3|5113020|UF|14|CLEAS|M|N|N|DCV|CL"));
    EXPECT_TRUE(env.ui().contains(QStringLiteral("Proceso Finalizado")));
    // Only warnings of missing purchase ratings may remain: no holding is left out.
    for (const QString& e : errorTexts())
        EXPECT_TRUE(e.startsWith(QStringLiteral("Clasificación de Riesgo"))) << e.toStdString();
}

TEST_F(Annex1, AmountsAreInThousandsAndTheAdjustmentIsTheirRoundedDifference) {
    env.exec(
        QStringLiteral("UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Cpa = 1234567, Valor_Pte_MC_Mdo = 1300400,"
                       " Valor_Final_SVS_MC = 1300600, Valor_Nominal = 2000, Saldo_Insoluto = 75,"
                       " Fecha_Emision = '2020-01-01', Fecha_Vcto = '2030-01-01'"
                       " WHERE Fecha_Cierre = '2024-11-29' AND Folio_Interno = '8503'"));
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    // Pesos round to whole units: 1234.567 -> 1235, 1300.6 -> 1301, 1300.4 -> 1300;
    // adjustment 1000 x (1301 - 1235); 3653 days / 365; 2000 x 75%.
    EXPECT_EQ(test::tableRows(env, QStringLiteral("SELECT Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Valor_Final_MC,"
                                                  " Ajuste_Mercado, ROUND(Plazo_Vcto, 6), Nominal_Vigente"
                                                  " FROM YQ_SUP_1122_ANEXO1 WHERE Folio_interno = '8503'")),
              QStringLiteral("1235|1300|1301|66000|10.008219|1500"));
}

TEST(Annex1Errors, ARowThatFailsAStepIsLeftOutWithItsError) {
    struct Case {
        const char* name;
        const char* sql;
        const char* error;
    };
    const Case cases[] = {
        {"issuer without RUT",
         "UPDATE YQ_SYS_IDENTIDAD SET Credencial = '0-0' WHERE Codigo_Identidad = 'CMPC'",
         "Datos Emisor :  : No existe Credencial,para Emisor CMPC"},
        {"custody without class",
         "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'BOVEDA' WHERE Folio_Interno = '8502'",
         "No Existe Equivalencia(SUPER):  : Para Custodia ;BOVEDA Folio ;8502 Item ;1 Transacción ;CRF"},
        {"no motive", "DELETE FROM YQ_TRA_OMD_MOTIVO WHERE Folio_Interno = '8502'",
         "Definición de Transacciones : ¡Error en definición para transacción: CRF!"},
    };
    for (const Case& c : cases) {
        test::TestEnv local(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        local.exec(QString::fromUtf8(c.sql));
        annexes_var::AnnexErrorList list;
        core::NullProgress progress;
        ASSERT_EQ(annexes_var::computeAnnex1(inputs(), list, progress), AnnexOutcome::Done) << c.name;
        EXPECT_EQ(test::tableRows(
                      local,
                      QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_1122_ANEXO1 WHERE Folio_interno = '8502'")),
                  QStringLiteral("0"))
            << c.name;
        QStringList texts;
        for (int r : list.T_Paradox.rows())
            texts << list.T_Paradox.at(r, QStringLiteral("Modulo_Error")).asString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.error))) << c.name << "\n"
                                                                << texts.join('\n').toStdString();
    }
}

TEST_F(Annex1, AMotiveOtherThanPcOrPiIsKeptWholeAndACustodyTakesItsClass) {
    env.exec(QStringLiteral(
        "UPDATE YQ_TRA_OMD_MOTIVO SET Cod_Motivo = 'NEGOC' WHERE Folio_Interno = '8505';"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
        " Codigo_Equiv) VALUES ('SUPER', 'CUSTODIA', 'BOVEDA', '2024-01-01', 'CIA');"
        "UPDATE YQ_TRA_OMD_DET_RF SET Custodia_Dest = 'BOVEDA' WHERE Folio_Interno = '8506'"));
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("Folio_interno, Clasif_Inv, CUSTODIA, CUSTODIA_INV")),
              QStringLiteral("8502|M|DCV|DCV,8503|D|DCV|DCV,8505|NEGOC|DCV|DCV,8506|M|BOVEDA|CIA"));
}

TEST_F(Annex1, EarlierRowsAreReplacedOnlyWhenTheUserConfirms) {
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    env.exec(QStringLiteral("UPDATE YQ_SUP_1122_ANEXO1 SET Serie = 'ANTES'"));
    env.ui().answerQuestion(false);
    EXPECT_EQ(compute(inputs()), AnnexOutcome::NotRun);
    EXPECT_EQ(rows(QStringLiteral("DISTINCT Serie")), QStringLiteral("ANTES"));
    env.ui().answerQuestion(true);
    EXPECT_EQ(compute(inputs()), AnnexOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("COUNT(*)")), QStringLiteral("4"));
    EXPECT_EQ(
        test::tableRows(env, QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_1122_ANEXO1 WHERE Serie = 'ANTES'")),
        QStringLiteral("0"));
}

TEST_F(Annex1, MissingInputsAreRefusedBeforeAnythingChanges) {
    EXPECT_EQ(compute(inputs(QString())), AnnexOutcome::MissingCartera);
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Seleccione una Cartera"));
    annexes_var::Annex1Inputs sinFecha = inputs();
    sinFecha.fechaProceso = 0;
    EXPECT_EQ(compute(sinFecha), AnnexOutcome::MissingFecha);
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Seleccione Fecha Proceso"));
    EXPECT_EQ(rows(QStringLiteral("COUNT(*)")), QStringLiteral("0"));
}

TEST_F(Annex1, ADatabaseErrorOrACancelLeavesTheEarlierRows) {
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    const test::TableSnapshot before(env, {kTable});
    env.ui().clear();
    env.ui().answerQuestion(true);
    test::inject(env, test::Fault::raise(kTable, 2));
    EXPECT_EQ(compute(inputs()), AnnexOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {kTable}), before);
    EXPECT_FALSE(env.ui().contains(QStringLiteral("Proceso Finalizado")));

    struct CancelAtOnce : core::NullProgress {
        bool cancelled() const override { return true; }
    } cancel;
    env.exec(QStringLiteral("DROP TRIGGER FAULT_YQ_SUP_1122_ANEXO1_INSERT"));
    env.ui().answerQuestion(true);
    EXPECT_EQ(annexes_var::computeAnnex1(inputs(), errores, cancel), AnnexOutcome::Stopped);
    EXPECT_EQ(test::TableSnapshot(env, {kTable}), before);
}

TEST_F(Annex1, ConsolidatingSeveralCompaniesIsRefused) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (7, 'CORDILLERA', 'VIDA01'),"
        " (7, 'CORDGEN', 'GENERAL01')"));
    annexes_var::Annex1Inputs in = inputs(QString());
    in.scope.consolida = true;
    in.scope.pid = 7;
    EXPECT_EQ(compute(in), AnnexOutcome::NotRun);
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
}

// Every entry the demo posts balances, the earlier posting of the date is replaced, and the
// accounting type chosen in the dialog is the one written.
TEST_F(Annex1, TheDemoPostingWritesBalancedEntriesOfTheChosenType) {
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_COD_DET VALUES ('TIPCONTAB', 'LOCAL', 'Contabilidad local');"
        "INSERT INTO YQ_CON_ENLACE (Cod_contabilidad, Tipo_operacion, Proceso, Operacion) VALUES ('LOCAL', "
        "'T', 'ANEXO1', 'CRF');"
        "INSERT INTO YQ_CON_ENL_INSTRUM (Cod_contabilidad, Tipo_operacion, Proceso, Operacion, Fecha_Desde, "
        "Hecho_Econ,"
        " Instrumento) SELECT 'LOCAL', Tipo_operacion, Proceso, Operacion, Fecha_Desde, Hecho_Econ, "
        "Instrumento"
        " FROM YQ_CON_ENL_INSTRUM WHERE Cod_contabilidad = 'IFRS';"
        "INSERT INTO YQ_CON_ASIENTO (Cod_Contabilidad, Proceso, Empresa, Transaccion, Folio_Interno, "
        "Item_OMD, Columna,"
        " Fecha_Cierre) VALUES ('LOCAL', 'ANEXO1', 'CORDILLERA', 'CRF', 'VIEJO', 1, 'x', '2024-11-29')"));
    session::DialogScript script;
    script.then([](QDialog& d) {
        auto& dialog = static_cast<TFrmParametros_Cont&>(d);
        EXPECT_EQ(dialog.EditValor1->currentText(), QStringLiteral("IFRS"));
        dialog.EditValor1->setEditText(QStringLiteral("LOCAL"));
        dialog.accept();
    });
    core::NullProgress progress;
    EXPECT_EQ(annexes_var::postAnnex1(inputs(), progress), AnnexOutcome::Done);
    EXPECT_EQ(
        test::tableRows(env, QStringLiteral("SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'ANEXO1'"
                                            " AND Parametro = 'TIPCONTAB'")),
        QStringLiteral("LOCAL"));
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral("SELECT COUNT(*) FROM YQ_CON_ASIENTO WHERE Folio_Interno = 'VIEJO'")),
              QStringLiteral("0"));
    // Per entry (event of an operation item): debits equal credits. The leasing contract (8506) is
    // valued at its purchase value: no adjustment, no entry.
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral("SELECT Folio_Interno, Cod_Contabilidad,"
                                      " SUM(CASE WHEN Debe_Haber = 'D' THEN Monto ELSE 0 END) -"
                                      " SUM(CASE WHEN Debe_Haber = 'H' THEN Monto ELSE 0 END), COUNT(*)"
                                      " FROM YQ_CON_ASIENTO GROUP BY Folio_Interno, Item_OMD, Hecho_Econ,"
                                      " Cod_Contabilidad ORDER BY Folio_Interno")),
              QStringLiteral("8502|LOCAL|0|2,8503|LOCAL|0|2,8505|LOCAL|0|2"));
    // The adjustment of each row is what the journal carries.
    EXPECT_EQ(test::tableRows(
                  env, QStringLiteral(
                           "SELECT COUNT(*) FROM YQ_CON_ASIENTO c, YQ_SUP_1122_ANEXO1 a"
                           " WHERE a.Folio_interno = c.Folio_Interno AND c.Monto <> ABS(a.Ajuste_Mercado)")),
              QStringLiteral("0"));
}

TEST_F(Annex1, ClosedBooksOrACancelledDialogPostNothing) {
    ASSERT_EQ(compute(inputs()), AnnexOutcome::Done);
    core::NullProgress progress;
    {
        session::DialogScript script;
        script.then([](QDialog& d) { d.reject(); });
        EXPECT_EQ(annexes_var::postAnnex1(inputs(), progress), AnnexOutcome::NotRun);
    }
    env.exec(
        QStringLiteral("INSERT INTO YQ_CON_CIERRE (Proceso, Empresa, Cartera, Fecha_Cierre, Estado)"
                       " VALUES ('CONTAB', 'CORDILLERA', NULL, '2024-12-31', 'VIGENTE')"));
    EXPECT_EQ(annexes_var::postAnnex1(inputs(), progress), AnnexOutcome::NotRun);
    EXPECT_EQ(
        env.ui().lastMessage().text,
        QStringLiteral("La Contabilidad Se encuentra Cerrada al 29/11/2024\nPara la Cartera VIDA01, No Puede "
                       "Contabilizar... \n"));
    EXPECT_EQ(test::tableRows(env, QStringLiteral("SELECT COUNT(*) FROM YQ_CON_ASIENTO")),
              QStringLiteral("0"));
}

TEST(ParametrosCont, AcceptReturnsTheBoxesInUpperCaseAndCancelKeepsTheValues) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QString tipo = QStringLiteral("NOLISTADO");
    QString clasif = QStringLiteral("PLANCTA");
    bool cambio = false;
    {
        session::DialogScript script;
        script.then([](QDialog& d) { d.accept(); });
        leer_param_proceso(tipo, clasif, cambio);
    }
    EXPECT_TRUE(cambio);
    EXPECT_EQ(tipo, QStringLiteral("NOLISTADO"));
    EXPECT_EQ(clasif, QStringLiteral("PLANCTA"));
    {
        session::DialogScript script;
        script.then([](QDialog& d) {
            auto& dialog = static_cast<TFrmParametros_Cont&>(d);
            EXPECT_GE(dialog.EditValor1->findText(QStringLiteral("IFRS")), 0);
            dialog.Editvalor2->setEditText(QStringLiteral("otra"));
            d.reject();
        });
        leer_param_proceso(tipo, clasif, cambio);
    }
    EXPECT_FALSE(cambio);
    EXPECT_EQ(clasif, QStringLiteral("PLANCTA"));
    {
        session::DialogScript script;
        script.then([](QDialog& d) {
            auto& dialog = static_cast<TFrmParametros_Cont&>(d);
            dialog.Editvalor2->setEditText(QStringLiteral("nota9"));
            d.accept();
        });
        leer_param_proceso(tipo, clasif, cambio);
    }
    EXPECT_EQ(clasif, QStringLiteral("NOTA9"));
}

TEST(GeneraAnexo1Window, PostingModeShowsContabilizarAndTheComputeAsksForItsInputs) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    annexes_var::TFrmGeneraAnexo1 file;
    EXPECT_TRUE(file.Btn_Contabiliza->isHidden());
    annexes_var::TFrmGeneraAnexo1 posting(true);
    EXPECT_FALSE(posting.Btn_Contabiliza->isHidden());
    EXPECT_TRUE(posting.BtnErrores->isHidden());
    EXPECT_GE(posting.Combo_Cartera->findText(QStringLiteral("VIDA01")), 0);
    posting.BtnLectura->click();
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Seleccione una Cartera"));
}

}  // namespace
