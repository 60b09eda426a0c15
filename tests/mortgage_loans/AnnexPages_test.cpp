// The appraisal and additional-data pages of the loan shown in the annex window.
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>

#include "LoanFixture.h"
#include "core/ScriptedUi.h"
#include "mortgage_loans/TFrmAdicionalBienR.h"
#include "mortgage_loans/TFrmTasacionBienR.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

namespace {

class PagesTest : public test::LoanTest {
  protected:
    PagesTest() {
        open();
        EXPECT_TRUE(window->loadLoan({u"CORDILLERA"_s, u"CRF"_s, u"8505"_s, 1}));
        appraisals = window->FrmTasacionBienR;
        additional = window->FrmAdicionalBienR;
    }
    // A new appraisal from 01/06/2024 of 3500 UF by one appraiser; the test spoils a field.
    void fillAppraisal() {
        appraisals->insertRecord();
        fill(*appraisals, u"edFecha_Desde"_s, u"01/06/2024"_s);
        fill(*appraisals, u"Ed_Tasacion1"_s, u"3500"_s);
        fill(*appraisals, u"Ed_Observacion1"_s, u"tasador uno"_s);
        fill(*appraisals, u"Cbo_Moneda"_s, u"UF"_s);
    }
    // Adds a custody period through its dialog; proposed receives the entry date the dialog opened with.
    void addPeriod(const QString& ingreso, const QString& retiro, QString* proposed = nullptr) {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& dialog = static_cast<mortgage_loans::TfrmDatadiIngCustodia&>(d);
            if (proposed != nullptr)
                *proposed = session::fields::isBlank(dialog.edfecha_Ingreso) ? QString() : dialog.edfecha_Ingreso->text();
            fill(dialog, u"edfecha_Ingreso"_s, ingreso);
            fill(dialog, u"edFecha_Retiro"_s, retiro);
            fill(dialog, u"Combo_Custodia"_s, u"DCV"_s);
            dialog.BTN_Grabar->click();
        });
        additional->addCustody();
    }
    const QString kAppraisal = u"Transaccion = 'CRF' AND Folio_Interno = '8505' AND Fecha_Desde = '2024-06-01'"_s;
    mortgage_loans::TFrmTasacionBienR* appraisals = nullptr;
    mortgage_loans::TFrmAdicionalBienR* additional = nullptr;
};

TEST_F(PagesTest, ThePageButtonsHandTheShownLoanOver) {
    session::DialogScript script;
    script.then([](QDialog& d) {
        auto& page = static_cast<mortgage_loans::TFrmTasacionBienR&>(d);
        EXPECT_EQ(page.sTransaccion, u"CRF"_s);
        EXPECT_EQ(page.Ed_Folio_Interno->text(), u"8505"_s);
        EXPECT_EQ(page.Ed_Item_Omd->text(), u"1"_s);
        EXPECT_EQ(page.state(), mortgage_loans::TFrmTasacionBienR::State::Empty);
    });
    window->openAppraisals();
    EXPECT_EQ(session::pendingDialogDrivers(), 0);
    // While the loan is edited, neither page opens.
    window->modifyRecord();
    window->openAppraisals();
    window->openAdditionalData();
}

TEST_F(PagesTest, AnAppraisalIsSavedOpenAndReplacedOnlyWhenTheUserSays) {
    appraisals->setLoan(window->shownKey());
    fillAppraisal();
    ASSERT_TRUE(appraisals->save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(appraisals->state(), mortgage_loans::TFrmTasacionBienR::State::Empty);
    EXPECT_EQ(value(u"SELECT Empresa || '|' || Tasacion_1 || '|' || Observacion_1 || '|' || Moneda_Tas || '|' ||"
                    " COALESCE(Fecha_Hasta, 'abierta') FROM YQ_TRA_OMD_TAS_BRAIZ WHERE "_s + kAppraisal),
              u"CORDILLERA|3500|TASADOR UNO|UF|abierta"_s);

    fillAppraisal();
    fill(*appraisals, u"Ed_Tasacion1"_s, u"3700"_s);
    fill(*appraisals, u"EdFecha_Hasta"_s, u"31/05/2024"_s);  // before the start: taken as typed
    env.ui().answerQuestion(false);
    EXPECT_FALSE(appraisals->save());
    EXPECT_EQ(value(u"SELECT Tasacion_1 FROM YQ_TRA_OMD_TAS_BRAIZ WHERE "_s + kAppraisal), u"3500"_s);
    env.ui().answerQuestion(true);
    ASSERT_TRUE(appraisals->save());
    EXPECT_EQ(value(u"SELECT Tasacion_1 || '|' || Fecha_Hasta FROM YQ_TRA_OMD_TAS_BRAIZ WHERE "_s + kAppraisal),
              u"3700|2024-05-31"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s), 2);  // the demo's April appraisal stays

    // Shown again, it is changed but its start is not.
    ASSERT_TRUE(appraisals->showAppraisal(core::EncodeDate(2024, 6, 1)));
    EXPECT_EQ(appraisals->Ed_Observacion1->text(), u"TASADOR UNO"_s);
    appraisals->modifyRecord();
    EXPECT_FALSE(appraisals->edFecha_Desde->isEnabled());
    EXPECT_TRUE(appraisals->EdFecha_Hasta->isEnabled());
}

TEST_F(PagesTest, AnAppraisalSaveIsRefusedByItsChecks) {
    appraisals->setLoan(window->shownKey());
    const struct {
        const char* field;
        const char* typed;
        QString message;
    } cases[] = {
        {"edFecha_Desde", "", u"No se ha ingresado Fecha Desde correcta "_s},
        {"Ed_Observacion1", "", u" Debe Ingresar Tasador 1"_s},
        {"Ed_Tasacion2", "10", u" Debe Ingresar Tasador 2"_s},
        {"Cbo_Moneda", "", u" Debe Ingresar Moneda de Tasacion"_s},
        {"Ed_Tasacion1", "tres mil", u"Tasación 1"_s},
        {"EdFecha_Hasta", "45/13/2024", u"Fecha Hasta"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        appraisals->reset();
        fillAppraisal();
        fill(*appraisals, QString::fromLatin1(c.field), QString::fromUtf8(c.typed));
        EXPECT_FALSE(appraisals->save());
        EXPECT_TRUE(env.ui().lastMessage().text.contains(c.message)) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, kAppraisal), 0);
    }
    // An appraisal of 0 needs no appraiser.
    appraisals->reset();
    fillAppraisal();
    fill(*appraisals, u"Ed_Tasacion1"_s, u"0"_s);
    fill(*appraisals, u"Ed_Observacion1"_s, QString());
    EXPECT_TRUE(appraisals->save());
}

// Replacing an appraisal whose insert fails keeps the stored one; a delete removes it.
TEST_F(PagesTest, AFailedReplaceKeepsTheAppraisalAndADeleteRemovesIt) {
    appraisals->setLoan(window->shownKey());
    fillAppraisal();
    ASSERT_TRUE(appraisals->save());
    const test::TableSnapshot before(env, {u"YQ_TRA_OMD_TAS_BRAIZ"_s});
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_TAS_BRAIZ"_s, 1));
    fillAppraisal();
    fill(*appraisals, u"Ed_Tasacion1"_s, u"9999"_s);
    env.ui().answerQuestion(true);
    EXPECT_FALSE(appraisals->save());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_TAS_BRAIZ"_s}), before);

    appraisals->reset();
    ASSERT_TRUE(appraisals->showAppraisal(core::EncodeDate(2024, 6, 1)));
    env.ui().answerQuestion(true);
    EXPECT_TRUE(appraisals->remove());
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, kAppraisal), 0);
    EXPECT_EQ(appraisals->state(), mortgage_loans::TFrmTasacionBienR::State::Empty);
}

// The page writes under the user's company whatever company the loan was found under.
TEST_F(PagesTest, AppraisalsAreKeptUnderTheUsersCompany) {
    appraisals->setLoan({u"OTRA"_s, u"CRF"_s, u"8505"_s, 1});
    fillAppraisal();
    ASSERT_TRUE(appraisals->save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, u"Empresa = 'CORDILLERA' AND "_s + kAppraisal), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, u"Empresa = 'OTRA'"_s), 0);
}

TEST_F(PagesTest, AdditionalDataAndCustodyPeriodsAreSavedTogether) {
    additional->setLoan(window->shownKey());
    EXPECT_TRUE(additional->Ed_Edad->text().isEmpty());
    EXPECT_EQ(additional->Ed_Activos->text(), u"0"_s);
    EXPECT_FALSE(additional->Ed_Edad->isEnabled());
    additional->modify();
    fill(*additional, u"Ed_Edad"_s, u"45"_s);
    fill(*additional, u"Ed_Profesion"_s, u"ingeniero"_s);
    fill(*additional, u"Ed_Estado_Civil"_s, u"CASADO"_s);
    fill(*additional, u"Ed_Activos"_s, u"120000"_s);
    fill(*additional, u"Ed_Mts_Construccion"_s, u"85"_s);
    fill(*additional, u"Ed_Fecha_Dominio"_s, u"10/04/2024"_s);

    QString proposed = u"?"_s;
    addPeriod(u"01/05/2024"_s, QString(), &proposed);
    EXPECT_EQ(proposed, QString());
    // A new period closes the open one on the day before it starts.
    addPeriod(u"01/08/2024"_s, u"30/09/2024"_s);
    addPeriod(u"01/08/2024"_s, QString());
    EXPECT_EQ(env.ui().lastMessage().text, u" Fecha Ingreso ya Existe "_s);
    addPeriod(u"05/10/2024"_s, QString(), &proposed);
    EXPECT_EQ(proposed, u"01/10/2024"_s);
    ASSERT_EQ(additional->Grid_Custodia->rowCount(), 3);
    EXPECT_EQ(additional->Grid_Custodia->item(0, 1)->text(), u"31/07/2024"_s);

    ASSERT_TRUE(additional->save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_FALSE(additional->Ed_Edad->isEnabled());
    EXPECT_EQ(value(u"SELECT Edad || '|' || Profesion || '|' || Estado_Civil || '|' || Activos || '|' || Mts_Construccion"
                    " || '|' || Fecha_Dominio || '|' || COALESCE(Fecha_Inscripcion, 'sin fecha') FROM YQ_TRA_OMD_ADI_BRAIZ"_s),
              u"45|INGENIERO|CASADO|120000|85|2024-04-10|sin fecha"_s);
    core::Query q = env.db().query();
    q.exec(u"SELECT Fecha_Ingreso, COALESCE(Fecha_Retiro, '-'), Custodia FROM YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"
           " WHERE Empresa = 'CORDILLERA' AND Folio_interno = '8505' ORDER BY Fecha_Ingreso"_s);
    QStringList periods;
    while (q.next()) periods << q.asString(0) + u" "_s + q.asString(1) + u" "_s + q.asString(2);
    EXPECT_EQ(periods, (QStringList{u"2024-05-01 2024-07-31 DCV"_s, u"2024-08-01 2024-09-30 DCV"_s,
                                    u"2024-10-05 - DCV"_s}));

    // Shown again, a removed period is gone only once saved.
    additional->setLoan(window->shownKey());
    EXPECT_EQ(additional->Ed_Edad->text(), u"45"_s);
    additional->Grid_Custodia->setCurrentCell(2, 0);
    env.ui().answerQuestion(true);
    additional->removeCustody();
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s), 3);
    ASSERT_TRUE(additional->save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s), 2);
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ"_s), 1);
}

// Read under the loan's company, written under the user's; the notary a load wrote survives.
TEST_F(PagesTest, AdditionalDataOfAnotherCompanyIsCopiedToTheUsers) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_ADI_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Edad, Notaria)"
             " VALUES ('OTRA', 'CRF', '8505', 1, 61, 'NOT1');"
             "INSERT INTO YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA (Empresa, Transaccion, Folio_interno, Item_omd, Fecha_Ingreso)"
             " VALUES ('OTRA', 'CRF', '8505', 1, '2024-05-01')"_s);
    additional->setLoan({u"OTRA"_s, u"CRF"_s, u"8505"_s, 1});
    EXPECT_EQ(additional->Ed_Edad->text(), u"61"_s);
    ASSERT_TRUE(additional->save());
    EXPECT_EQ(value(u"SELECT Edad || '|' || Notaria FROM YQ_TRA_OMD_ADI_BRAIZ WHERE Empresa = 'CORDILLERA'"_s), u"61|NOT1"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s, u"Empresa = 'CORDILLERA'"_s), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ"_s, u"Empresa = 'OTRA'"_s), 1);
}

// A custody row that cannot be written leaves both tables as they were, the fields still open.
TEST_F(PagesTest, AFailedAdditionalSaveKeepsWhatWasStored) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_ADI_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Edad)"
             " VALUES ('CORDILLERA', 'CRF', '8505', 1, 50);"
             "INSERT INTO YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA (Empresa, Transaccion, Folio_interno, Item_omd, Fecha_Ingreso)"
             " VALUES ('CORDILLERA', 'CRF', '8505', 1, '2024-05-01')"_s);
    additional->setLoan(window->shownKey());
    additional->modify();
    fill(*additional, u"Ed_Edad"_s, u"51"_s);
    addPeriod(u"01/09/2024"_s, QString());
    const QStringList tables{u"YQ_TRA_OMD_ADI_BRAIZ"_s, u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s};
    const test::TableSnapshot before(env, tables);
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s, 2));
    EXPECT_FALSE(additional->save());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
    EXPECT_TRUE(additional->Ed_Edad->isEnabled());
    // An age that is no number is refused before anything is touched.
    env.exec(u"DROP TRIGGER FAULT_YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA_INSERT"_s);
    fill(*additional, u"Ed_Edad"_s, u"cuarenta"_s);
    EXPECT_FALSE(additional->save());
    EXPECT_EQ(test::TableSnapshot(env, tables), before);
}

}  // namespace
