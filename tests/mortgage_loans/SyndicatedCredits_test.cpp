// The credit identifier register and the syndicated credits of purchase items, in both forms.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "LoanFixture.h"
#include "core/ScriptedUi.h"
#include "mortgage_loans/MenuEntries.h"
#include "mortgage_loans/TFrmCreditosSindicados.h"
#include "mortgage_loans/TFrmIDCredito.h"
#include "session/shell/MenuCatalog.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

namespace {

using CreditTest = test::LoanTest;

TEST_F(CreditTest, AnIdentifierIsSavedReplacedAndDeleted) {
    mortgage_loans::TFrmIDCredito form;
    form.show();
    form.insertRecord();
    EXPECT_FALSE(form.save());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar ID Crédito"_s);
    fill(form, u"Ed_ID_Credito"_s, u"cs-2025-07"_s);
    EXPECT_TRUE(form.save());  // nothing but the identifier is required
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados con Exito"_s);
    EXPECT_EQ(form.state(), mortgage_loans::TFrmIDCredito::State::Browse);
    EXPECT_EQ(value(u"SELECT COALESCE(Descripcion, '') || '|' || Monto_Prestamo FROM YQ_FIN_CREDITOS WHERE ID_Credito = 'CS-2025-07'"_s),
              u"|0"_s);

    form.modifyRecord();
    EXPECT_FALSE(form.Ed_ID_Credito->isEnabled());
    fill(form, u"Ed_Descripcion"_s, u"credito puente"_s);
    fill(form, u"Ed_Monto_Prestamo"_s, u"2500000"_s);
    fill(form, u"Ed_Moneda_Prestamo"_s, u"UF"_s);
    ASSERT_TRUE(form.save());
    EXPECT_EQ(count(u"YQ_FIN_CREDITOS"_s, u"ID_Credito = 'CS-2025-07'"_s), 1);
    EXPECT_EQ(value(u"SELECT Descripcion || '|' || Monto_Prestamo || '|' || Moneda_Prestamo FROM YQ_FIN_CREDITOS"
                    " WHERE ID_Credito = 'CS-2025-07'"_s),
              u"CREDITO PUENTE|2500000|UF"_s);

    // A failed insert keeps the stored row.
    form.modifyRecord();
    fill(form, u"Ed_Descripcion"_s, u"perdida"_s);
    test::inject(env, test::Fault::raise(u"YQ_FIN_CREDITOS"_s, 1));
    EXPECT_FALSE(form.save());
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_FIN_CREDITOS"_s);
    EXPECT_EQ(value(u"SELECT Descripcion FROM YQ_FIN_CREDITOS WHERE ID_Credito = 'CS-2025-07'"_s), u"CREDITO PUENTE"_s);

    // A row being edited with its identifier keeps the window open.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(env.ui().lastMessage().text, u"No se han confirmado los cambios"_s);
    form.cancelRecord();
    ASSERT_TRUE(form.showCredit(u"CS-2025-07"_s));
    env.ui().answerQuestion(true);
    EXPECT_TRUE(form.remove());
    EXPECT_EQ(count(u"YQ_FIN_CREDITOS"_s, u"ID_Credito = 'CS-2025-07'"_s), 0);
    EXPECT_TRUE(form.close());
}

// The menu entry opens the older form while the register is empty, the newer one after.
TEST_F(CreditTest, TheMenuChoosesTheFormByTheRegister) {
    env.exec(u"DELETE FROM YQ_FIN_CREDITOS"_s);
    EXPECT_EQ(mortgage_loans::creditFormEntry().formName, u"FrmCreditosSindicados_Anterior"_s);
    std::unique_ptr<QWidget> older(mortgage_loans::creditFormEntry().create());
    EXPECT_NE(dynamic_cast<mortgage_loans::TFrmCreditosSindicados_Anterior*>(older.get()), nullptr);
    mortgage_loans::TFrmIDCredito form;
    form.insertRecord();
    fill(form, u"Ed_ID_Credito"_s, u"CS-1"_s);
    ASSERT_TRUE(form.save());
    EXPECT_EQ(mortgage_loans::creditFormEntry().formName, u"FrmCreditosSindicados"_s);
}

// The demo's own credit row (of folio 8502) stays out of the counts.
const QString kFolio9001 = u"Folio_Interno = '9001'"_s;

class SyndicatedTest : public test::LoanTest {
  protected:
    SyndicatedTest() {
        // A syndicated credit bought by the company (folio 9001), and a bond that is none (8502).
        env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Instrumento, Nemotecnico)"
                 " VALUES ('CORDILLERA', 'CRF', '9001', 1, 'CS', 'CS-9001');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv)"
                 " VALUES ('SUPER', 'INSTRUM', 'CS', '2000-01-01', NULL, 'CS')"_s);
    }
    // A new row of item 9001-1 for the demo credit; the test then spoils one field.
    void fillNew(mortgage_loans::TFrmCreditosSindicados& form) {
        form.insertRecord();
        fill(form, u"Ed_Folio_Interno"_s, u"9001"_s);
        fill(form, u"Ed_Item_Omd"_s, u"1"_s);
        if (form.Ed_ID_Credito != nullptr) {
            fill(form, u"Ed_ID_Credito"_s, u"CMPC-2024-01"_s);
        } else {
            fill(form, u"Ed_Deudor"_s, u"Empresas CMPC S.A."_s);
            fill(form, u"Ed_Credencial"_s, u"90222000-3"_s);
            fill(form, u"Ed_Monto_Prestamo"_s, u"1500000"_s);
            fill(form, u"Combo_Moneda"_s, u"UF"_s);
            fill(form, u"Ed_Lider"_s, u"BESTADO"_s);
        }
        fill(form, u"Ed_Porcentaje"_s, u"12,5"_s);
        fill(form, u"Combo_Clasif_Bco_Lider"_s, u"S"_s);
    }
    QString stored() {
        return value(u"SELECT Empresa || '|' || COALESCE(ID_Credito, '') || '|' || Nombre_Deudor || '|' || Credencial || '|' ||"
                     " Porc_Participacion || '|' || Monto_Prestamo || '|' || Moneda || '|' || Lider || '|' ||"
                     " Clasificacion_bco_lider FROM YQ_TRA_OMD_DAT_CRESIN WHERE "_s + kFolio9001);
    }
};

// The identifier fills the debtor, amount, currency and leader from the register and the identities.
TEST_F(SyndicatedTest, TheNewerFormTakesTheCreditsTermsFromItsIdentifier) {
    mortgage_loans::TFrmCreditosSindicados form;
    form.show();
    fillNew(form);
    EXPECT_EQ(form.Ed_Deudor->text(), u"Empresas CMPC S.A."_s);
    ASSERT_TRUE(form.save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(stored(), u"CORDILLERA|CMPC-2024-01|Empresas CMPC S.A.|90222000-3|12.5|1500000|UF|BESTADO|S"_s);
    // Saving the item again replaces its row.
    form.modifyRecord();
    fill(form, u"Ed_Porcentaje"_s, u"20"_s);
    ASSERT_TRUE(form.save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, kFolio9001), 1);
    EXPECT_EQ(value(u"SELECT Porc_Participacion FROM YQ_TRA_OMD_DAT_CRESIN WHERE "_s + kFolio9001), u"20"_s);
}

TEST_F(SyndicatedTest, TheOlderFormTakesWhatIsTypedAndNoIdentifier) {
    mortgage_loans::TFrmCreditosSindicados_Anterior form;
    form.show();
    EXPECT_EQ(form.Ed_ID_Credito, nullptr);
    fillNew(form);
    ASSERT_TRUE(form.save()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(stored(), u"CORDILLERA||Empresas CMPC S.A.|90222000-3|12.5|1500000|UF|BESTADO|S"_s);
}

TEST_F(SyndicatedTest, ASaveIsRefusedByItsChecksInOrder) {
    const struct {
        bool older;
        const char* field;
        const char* typed;
        QString message;
    } cases[] = {
        {false, "Ed_Folio_Interno", "", u"Debe ingresar Folio de OMD"_s},
        {false, "Ed_Item_Omd", "0", u"Debe ingresar Item de Folio"_s},
        {false, "Ed_ID_Credito", "", u"Debe ingresar ID Credito ..."_s},
        {false, "Ed_Porcentaje", "0", u"Debe ingresar Porcentaje de Participacion ..."_s},
        {false, "Ed_Porcentaje", "doce", u"% Participacion"_s},
        {false, "Ed_Folio_Interno", "9002", u" Folio : 9002 Item : 1 No Existe"_s},
        {false, "Ed_Folio_Interno", "8502", u" Instrumento para Folio : 8502 Item : 1 , no es CS"_s},
        {true, "Ed_Credencial", "90222000-4", u"Dígito Verificador incorrecto"_s},
        {true, "Ed_Monto_Prestamo", "0", u"Debe ingresar Monto Total Prestamo ..."_s},
        {true, "Combo_Moneda", "", u"Debe ingresar Moneda ..."_s},
        {true, "Ed_Lider", "", u"Debe ingresar Lider"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::unique_ptr<mortgage_loans::TFrmCreditosSindicados> form;
        if (c.older) form = std::make_unique<mortgage_loans::TFrmCreditosSindicados_Anterior>();
        else form = std::make_unique<mortgage_loans::TFrmCreditosSindicados>();
        form->show();
        fillNew(*form);
        fill(*form, QString::fromLatin1(c.field), QString::fromUtf8(c.typed));
        EXPECT_FALSE(form->save());
        EXPECT_TRUE(env.ui().lastMessage().text.contains(c.message)) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, kFolio9001), 0);
    }
}

// A failed insert keeps the item's row; the search finds rows of every company, a save of another
// company's row writes the user's, and a delete takes the shown row's own.
TEST_F(SyndicatedTest, RowsOfOtherCompaniesAndFailedSaves) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Instrumento, Nemotecnico)"
             " VALUES ('OTRA', 'CRF', '9001', 1, 'CS', 'CS-9001');"
             "INSERT INTO YQ_TRA_OMD_DAT_CRESIN (Empresa, Transaccion, Folio_Interno, Item_Omd, ID_Credito, Nombre_Deudor,"
             " Porc_Participacion, Monto_Prestamo, Moneda, Lider) VALUES ('OTRA', 'CRF', '9001', 1, 'CMPC-2024-01', 'X', 5, 1, 'UF', 'BESTADO')"_s);
    mortgage_loans::TFrmCreditosSindicados form;
    form.show();
    ASSERT_TRUE(form.showItem({u"OTRA"_s, u"CRF"_s, u"9001"_s, 1}));
    form.modifyRecord();
    const test::TableSnapshot before(env, {u"YQ_TRA_OMD_DAT_CRESIN"_s});
    test::inject(env, test::Fault::raise(u"YQ_TRA_OMD_DAT_CRESIN"_s, 1));
    EXPECT_FALSE(form.save());
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_TRA_OMD_DAT_CRESINZ"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_DAT_CRESIN"_s}), before);
    env.exec(u"DROP TRIGGER FAULT_YQ_TRA_OMD_DAT_CRESIN_INSERT"_s);

    ASSERT_TRUE(form.save());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, u"Empresa = 'CORDILLERA' AND "_s + kFolio9001), 1);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, u"Empresa = 'OTRA'"_s), 1);
    ASSERT_TRUE(form.showItem({u"OTRA"_s, u"CRF"_s, u"9001"_s, 1}));
    env.ui().answerQuestion(true);
    EXPECT_TRUE(form.remove());
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, u"Empresa = 'OTRA'"_s), 0);
    EXPECT_EQ(count(u"YQ_TRA_OMD_DAT_CRESIN"_s, u"Empresa = 'CORDILLERA' AND "_s + kFolio9001), 1);
}

}  // namespace
