// The liability and external asset flows kept one row at a time, read back as the adequacy test
// reads them.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ParamsFixture.h"
#include "support/FaultInjection.h"
#include "tsa/params/ExternalFlowMaintainers.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using tsa::params::TFrm_MantenedorBienesRaices;
using tsa::params::TFrm_MantenedorDatosPasivos;

class FlowMaintainers : public test::MatrixMaintainerTest {
  protected:
    std::string stored(const QString& sql) { return test::tableRows(env, sql).toStdString(); }
};

TEST_F(FlowMaintainers, ALiabilityRowIsInsertedModifiedAndItsDateDeleted) {
    TFrm_MantenedorDatosPasivos w;
    w.show();
    // The TSA branch shows its default process.
    EXPECT_EQ(w.code().toStdString(), "PROC-TSA");
    click(w, u"BTN_Insertar"_s);
    EXPECT_EQ(w.EdORIGEN_FLUJO->currentText().toStdString(), "PASIVOS");
    EXPECT_FALSE(w.BTN_Busca->isEnabled());
    fill(w, u"EdFECHA_PROCESO"_s, u"31/12/2024"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "Debe Ingresar Valor Tramo\nNo se Grabará Registro");
    fill(w, u"EdTRAMO"_s, u"4"_s);
    fill(w, u"EdVALOR_FLUJO_ORIGINAL"_s, u"100,5"_s);
    fill(w, u"EdVALOR_FLUJO_AJUSTADO"_s, u"7"_s);  // the maintainer does not ask them to add up
    fill(w, u"EdAJUSTES"_s, u"uno"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());  // letters are no amount
    fill(w, u"EdAJUSTES"_s, u"-1"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_TRUE(w.BTN_Busca->isEnabled());
    const QString sql =
        u"SELECT PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, VALOR_FLUJO_ORIGINAL, AJUSTES,"
        " VALOR_FLUJO_AJUSTADO FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = '2024-12-31'"_s;
    EXPECT_EQ(stored(sql), "PROC-TSA|2024-12-31|PASIVOS|PASIVOS|4|100.5|-1|7");

    // The same key again is refused; nothing is written.
    click(w, u"BTN_Insertar"_s);
    fill(w, u"EdFECHA_PROCESO"_s, u"31/12/2024"_s);
    fill(w, u"EdTRAMO"_s, u"4"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(),
              "Registro ya Existe, vuelva a intentar...\nNo se Grabará Registro");
    click(w, u"BTN_Cancela"_s);

    ASSERT_TRUE(w.showRow(test::dmy(31, 12, 2024), u"PASIVOS"_s, u"PASIVOS"_s, 4));
    click(w, u"BTN_Modificar"_s);
    EXPECT_TRUE(w.EdTRAMO->isReadOnly());
    fill(w, u"EdVALOR_FLUJO_AJUSTADO"_s, u"99,5"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(stored(sql), "PROC-TSA|2024-12-31|PASIVOS|PASIVOS|4|100.5|-1|99.5");

    // Deleting the date removes every code's rows of it.
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO)"
        " VALUES ('OTRO', '2024-12-31', 'PASIVOS', 'PASIVOS', 1)"_s);
    env.ui().answerQuestion(true);
    EXPECT_TRUE(w.SpeedButton1Click());
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = '2024-12-31'"_s),
              "0");
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = '2024-06-28'"_s),
              "96");  // the demo's months 1 to 96
}

TEST_F(FlowMaintainers, AModifiedAssetRowReplacesItsKeyWholeOrNotAtAll) {
    TFrm_MantenedorBienesRaices w;
    w.show();
    ASSERT_TRUE(w.showRow(test::dmy(28, 6, 2024), u"BRAIZ"_s, u"ARRIENDO"_s, 2));
    EXPECT_EQ(w.amounts[1]->text().toStdString(), "4800000");
    click(w, u"BTN_Modificar"_s);
    fill(w, u"EdVALOR_FLUJO"_s, u"4900000"_s);
    test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_BRAIZ"_s, 1));
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    const QString sql =
        u"SELECT ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, CAST(VALOR_FLUJO_ORIGINAL_MC AS INTEGER), "
        u"CAST(VALOR_FLUJO AS INTEGER)"
        " FROM YQ_SUP_TSA_FLUJOS_BRAIZ"_s;
    EXPECT_EQ(stored(sql), "BRAIZ|ARRIENDO|2|5000000|4800000");

    // An asset row needs its origin, code, bucket and both amounts.
    env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_SUP_TSA_FLUJOS_BRAIZ_INSERT"_s);
    click(w, u"BTN_Cancela"_s);
    click(w, u"BTN_Insertar"_s);
    EXPECT_TRUE(w.EdORIGEN_FLUJO->currentText().isEmpty());
    fill(w, u"EdFECHA_PROCESO"_s, u"28/06/2024"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(),
              "Debe Ingresar Origen Flujo \nNo se Grabará Registro");
    fill(w, u"EdORIGEN_FLUJO"_s, u"BRAIZ"_s);
    fill(w, u"EdCODIGO_FLUJO"_s, u"ARRIENDO"_s);
    fill(w, u"EdTRAMO"_s, u"3"_s);
    fill(w, u"edVALOR_FLUJO_Original"_s, u"10"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(),
              "Debe Ingresar Valor Flujo Ajustado Tramo\nNo se Grabará Registro");
    fill(w, u"EdVALOR_FLUJO"_s, u"9"_s);
    EXPECT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(stored(sql + u" ORDER BY TRAMO"_s), "BRAIZ|ARRIENDO|2|5000000|4800000,BRAIZ|ARRIENDO|3|10|9");
}

}  // namespace
