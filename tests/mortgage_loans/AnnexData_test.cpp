// The annex window: a loan found by its purchase item, saved, refused, classified and deleted.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "LoanFixture.h"
#include "core/ScriptedUi.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

namespace {

using AnnexTest = test::LoanTest;
const QString kLoan = u"Transaccion = 'CRF' AND Folio_Interno = '8505' AND Item_Omd = 1"_s;

TEST_F(AnnexTest, ANewLoanIsSavedUnderTheUsersCompanyAndShown) {
    fresh();
    open();
    fillNewLoan();
    ASSERT_TRUE(window->save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Browse);
    EXPECT_FALSE(window->Ed_Folio_Interno->isEnabled());
    EXPECT_TRUE(window->BTN_Buscar->isEnabled());
    EXPECT_TRUE(window->BtnInforme->isEnabled());
    core::Query q = env.db().query();
    q.exec(u"SELECT Empresa, Transaccion, Nombre_Deudor, Credencial, Ub_Geografica, Direccion, Tipo_Vivienda,"
           " Rol_Inscripcion, Codigo_Externo, Tipo_Credito, Tipo_Deudor, Finalidad, Fecha_Escritura, Correlativo_Anual,"
           " Administradora, Endoso, Grupo_Empresarial FROM YQ_TRA_OMD_DAT_BRAIZ"_s);
    ASSERT_TRUE(q.next());
    QStringList row;
    for (int c = 0; c < 17; ++c) row << q.asString(c).trimmed();
    EXPECT_EQ(row, (QStringList{u"CORDILLERA"_s, u"CRF"_s, u"MARÍA SOTO"_s, u"12345678-5"_s, u"13114"_s,
                                u"APOQUINDO 3000"_s, u"DEPTO"_s, u"00412-0007"_s, u"8505"_s, u"VIV"_s, u"A"_s, u"C"_s,
                                u"2024-03-12"_s, u"27"_s, u"BESTADO"_s, u"S"_s, u"SIN CLASIF"_s}));
    EXPECT_FALSE(q.next());
}

// Each check stops the save with its message; nothing is written and the loan stays in edit.
TEST_F(AnnexTest, ASaveIsRefusedByItsChecksInOrder) {
    const struct {
        const char* field;
        const char* typed;
        QString message;
    } cases[] = {
        {"Ed_Folio_Interno", "", u"Debe ingresar Folio de OMD"_s},
        {"Ed_Item_Omd", "0", u"Debe ingresar Item de Folio"_s},
        {"Ed_Credencial", "12345678-9", u"Dígito Verificador incorrecto"_s},
        {"Ed_Folio_Interno", "9999", u" Folio : 9999 Item : 1 No Existe"_s},
        // A repo's item is no purchase of a loan.
        {"Ed_Folio_Interno", "8504", u" Folio : 8504 Item : 1 No Existe"_s},
        {"Ed_Folio_Interno", "8502", u" Instrumento para Folio : 8502 Item : 1 , no es MH"_s},
        {"Ed_Correlativo_Anual", "1a", u"Correlativo"_s},
        {"Ed_Fecha_Escritura", "31/02/2024", u"Fecha Escritura"_s},
    };
    fresh();
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        env.ui().clear();
        window->cancelRecord();
        fillNewLoan();
        fill(*window, QString::fromLatin1(c.field), QString::fromUtf8(c.typed));
        EXPECT_FALSE(window->save());
        EXPECT_TRUE(env.ui().lastMessage().text.contains(c.message)) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Inserting);
        EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s), 0);
    }
    // Unticked, the tax id is taken as typed.
    window->cancelRecord();
    fillNewLoan();
    fill(*window, u"Ed_Credencial"_s, u"CUALQUIERA"_s);
    window->Chk_Valida_Digito->setChecked(false);
    EXPECT_TRUE(window->save());
    EXPECT_EQ(value(u"SELECT Credencial FROM YQ_TRA_OMD_DAT_BRAIZ"_s), u"CUALQUIERA"_s);
}

// An empty deed date is kept as the null date and an empty serial as 0; a second save replaces the
// row; a loan found under another company is saved under the user's, the other left in place.
TEST_F(AnnexTest, SavingReplacesTheRowAndWritesTheUsersCompany) {
    fresh();
    open();
    fillNewLoan();
    fill(*window, u"Ed_Fecha_Escritura"_s, QString());
    fill(*window, u"Ed_Correlativo_Anual"_s, QString());
    ASSERT_TRUE(window->save());
    EXPECT_EQ(value(u"SELECT Fecha_Escritura FROM YQ_TRA_OMD_DAT_BRAIZ"_s), u"1899-12-30"_s);
    EXPECT_EQ(value(u"SELECT Correlativo_Anual FROM YQ_TRA_OMD_DAT_BRAIZ"_s), u"0"_s);
    window->modifyRecord();
    fill(*window, u"Ed_Deudor"_s, u"OTRO DEUDOR"_s);
    ASSERT_TRUE(window->save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s), 1);
    EXPECT_EQ(value(u"SELECT Nombre_Deudor FROM YQ_TRA_OMD_DAT_BRAIZ"_s), u"OTRO DEUDOR"_s);

    env.exec(u"UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Empresa = 'OTRA'"_s);
    ASSERT_TRUE(window->loadLoan({u"OTRA"_s, u"CRF"_s, u"8505"_s, 1}));
    window->modifyRecord();
    ASSERT_TRUE(window->save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"Empresa = 'OTRA'"_s), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"Empresa = 'CORDILLERA'"_s), 1);
}

// The search lists the loans of every company; the one chosen hands its own company to the pages.
TEST_F(AnnexTest, TheSearchFindsSavedLoansOfEveryCompany) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico)"
             " VALUES ('OTRA', 'CRF', '77', 2, 'MH-77');"
             "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Nombre_Deudor)"
             " VALUES ('OTRA', 'CRF', '77', 2, 'PEDRO')"_s);
    open();
    session::DialogScript script;
    script.then([](QDialog& d) {
        auto& search = static_cast<TFrmBusqueda&>(d);
        ASSERT_EQ(search.visibleRowCount(), 2);
        EXPECT_EQ(search.visibleText(0, 0), u"8505-1"_s);
        EXPECT_EQ(search.visibleText(1, 0), u"77-2"_s);
        search.setCurrentVisibleRow(1);
        search.accept();
    });
    window->searchLoans();
    EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Browse);
    EXPECT_EQ(window->Ed_Deudor->text(), u"PEDRO"_s);
    EXPECT_EQ(window->shownKey().empresa, u"OTRA"_s);
}

class ClassificationTest : public test::LoanTest {
  protected:
    ClassificationTest() {
        env.exec(u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TDEUDOR', 1, 'A - NATURAL');"
                 "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TDEUDOR', 2, 'C - JURIDICA');"
                 "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TCREDMH', 5, '2 FINES GENERALES');"
                 "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('TCREDMH', 6, '1 VIVIENDA');"
                 "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('INST-CONTA', 8, 'MUTUO HIPOTECARIO COMERCIAL');"
                 "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('INST-CONTA', 9, 'OTROS')"_s);
    }
    void parameters() {
        env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('LIMITES', 'TIPODEUDOR', 'TDEUDOR');"
                 "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('LIMITES', 'TIPOCREDMH', 'TCREDMH');"
                 "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('MAESTROMH', 'INST-CONTA', 'MUTUO HIPOTECARIO COMERCIAL')"_s);
    }
    QString node(const char* classification) {
        return value(u"SELECT Empresa || '/' || Nodo FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'NEMOTECNIC'"
                     " AND Elemento = 'MH-8505' AND Codigo_Clasif = '%1'"_s.arg(QLatin1String(classification)));
    }
};

// The debtor type and the credit type's equivalence (VIV is "1") choose their nodes; the commercial
// box writes and removes its mark.
TEST_F(ClassificationTest, ASaveClassifiesTheTickerByItsSwitches) {
    parameters();
    fresh();
    open();
    EXPECT_TRUE(window->Chk_Comercial->isVisibleTo(window.get()));
    fillNewLoan();
    window->Chk_Comercial->setChecked(true);
    ASSERT_TRUE(window->save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(node("TDEUDOR"), u"X/1"_s);
    EXPECT_EQ(node("TCREDMH"), u"X/6"_s);
    EXPECT_EQ(node("INST-CONTA"), u"X/8"_s);
    // Found again, the box shows the mark.
    window->cancelRecord();
    ASSERT_TRUE(window->loadLoan({u"CORDILLERA"_s, u"CRF"_s, u"8505"_s, 1}));
    EXPECT_TRUE(window->Chk_Comercial->isChecked());
    EXPECT_FALSE(window->Chk_Comercial->isEnabled());

    window->modifyRecord();
    fill(*window, u"Ed_Tipo_Deudor"_s, u"C"_s);
    window->Chk_Comercial->setChecked(false);
    ASSERT_TRUE(window->save());
    EXPECT_EQ(node("TDEUDOR"), u"X/2"_s);
    EXPECT_EQ(node("INST-CONTA"), u"<none>"_s);
}

TEST_F(ClassificationTest, WithoutSwitchesNothingIsClassified) {
    fresh();
    open();
    EXPECT_FALSE(window->Chk_Comercial->isVisibleTo(window.get()));
    fillNewLoan();
    ASSERT_TRUE(window->save());
    EXPECT_EQ(count(u"YQ_SYS_CLASIF_OBJ"_s, u"Elemento = 'MH-8505'"_s), 0);
}

// A failure half way through a save (the row's insert, or the commercial mark after it) leaves
// the stored loan and its classifications as they were, and the loan in edit.
TEST_F(ClassificationTest, AFailedSaveKeepsWhatWasStored) {
    parameters();
    const test::Fault faults[] = {test::Fault::raise(u"YQ_TRA_OMD_DAT_BRAIZ"_s, 1),
                                  test::Fault::raise(u"YQ_SYS_CLASIF_OBJ"_s, 3)};
    for (const test::Fault& f : faults) {
        SCOPED_TRACE(f.name().toStdString());
        open();
        ASSERT_TRUE(window->loadLoan({u"CORDILLERA"_s, u"CRF"_s, u"8505"_s, 1}));
        window->modifyRecord();
        window->Chk_Comercial->setChecked(true);
        window->Chk_Valida_Digito->setChecked(false);  // the demo debtor's tax id is not checked
        fill(*window, u"Ed_Deudor"_s, u"CAMBIADO"_s);
        const test::TableSnapshot before(env, {u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"YQ_SYS_CLASIF_OBJ"_s});
        test::inject(env, f);
        env.ui().clear();
        EXPECT_FALSE(window->save());
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_DAT_BRAIZ"_s, u"YQ_SYS_CLASIF_OBJ"_s}), before);
        EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Error al Insertar Registro"_s))
            << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Editing);
        env.exec(u"DROP TRIGGER IF EXISTS FAULT_%1_INSERT"_s.arg(f.table));
        window->cancelRecord();
    }
}

// A delete takes the general row and the appraisals together (or neither), and leaves the
// additional data, custody and classifications.
TEST_F(AnnexTest, DeletingALoanRemovesItsAppraisalsOnly) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_ADI_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Edad) VALUES ('CORDILLERA', 'CRF', '8505', 1, 40);"
             "INSERT INTO YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA (Empresa, Transaccion, Folio_interno, Item_omd, Fecha_Ingreso) VALUES ('CORDILLERA', 'CRF', '8505', 1, '2024-05-01');"
             "INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('X', 'NEMOTECNIC', 'MH-8505', 'TDEUDOR', 1)"_s);
    open();
    ASSERT_TRUE(window->loadLoan({u"CORDILLERA"_s, u"CRF"_s, u"8505"_s, 1}));
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_TAS_BRAIZ"_s, 1, u"DELETE"_s));
    env.ui().answerQuestion(true);
    EXPECT_FALSE(window->remove());
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_TRA_OMD_TAS_BRAIZ"_s);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, kLoan), 1);
    EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Browse);

    env.exec(u"DROP TRIGGER FAULT_YQ_TRA_OMD_TAS_BRAIZ_DELETE"_s);
    env.ui().answerQuestion(false);
    EXPECT_FALSE(window->remove());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, kLoan), 1);
    env.ui().answerQuestion(true);
    EXPECT_TRUE(window->remove());
    EXPECT_EQ(window->state(), mortgage_loans::TFrmBienRaiz::State::Empty);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_BRAIZ"_s, kLoan), 0);
    EXPECT_EQ(count(u"YQ_TRA_OMD_TAS_BRAIZ"_s, kLoan), 0);
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ"_s), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_ADI_BRAIZ_CUSTODIA"_s), 1);
    EXPECT_EQ(count(u"YQ_SYS_CLASIF_OBJ"_s, u"Elemento = 'MH-8505'"_s), 1);
}

}  // namespace
