// The technical reserves and equity of Annex 4, kept one record per company and period.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/annex4/TfrmAnexo4_reserva.h"

using namespace Qt::Literals::StringLiterals;
using tsa::annex4::TfrmAnexo4_reserva;

namespace {

const QString kStored =
    u"SELECT EMPRESA, PERIODO, RT_TSA, PATRIMONIO_NETO, RT_EEFF, RESERVA_VALOR_FONDO, TOTAL_ACTIVOS_TSA"
    " FROM YQ_SUP_TSA_RESTECPAT ORDER BY EMPRESA, PERIODO"_s;

TEST(Anexo4Reserva, TheCompanysRecordOfAPeriodIsWrittenReplacedAndDeleted) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(u"INSERT INTO YQ_SUP_TSA_RESTECPAT VALUES ('OTRA', '2024-06-30', 1, 2, 3, 4, 5)"_s);
    TfrmAnexo4_reserva w(core::EncodeDate(2024, 6, 30));
    EXPECT_EQ(w.edFecha_Periodo->text(), u"30/06/2024"_s);
    EXPECT_FALSE(w.DBE_Patrimonio->isEnabled());
    w.BTN_InsertarClick();
    ASSERT_TRUE(w.DBE_Patrimonio->isEnabled());
    // Letters in an amount are refused, nothing stored.
    w.DBE_Patrimonio->setText(u"mil"_s);
    EXPECT_FALSE(w.BTN_ConfirmarClick());
    w.DBE_Total_Reserva->setText(u"100,5"_s);
    w.DBE_Patrimonio->setText(u"200"_s);
    w.DBE_Monto_Reserva->setText(u"300"_s);
    w.DBE_Reserva_Valor->setText(u"400"_s);
    w.DBE_Monto_Total->setText(u"500"_s);
    ASSERT_TRUE(w.BTN_ConfirmarClick());
    EXPECT_FALSE(w.DBE_Patrimonio->isEnabled());
    EXPECT_EQ(test::tableRows(env, kStored),
              u"CORDILLERA|2024-06-28|21500|9800|22100|0|23400,CORDILLERA|2024-06-30|100.5|200|300|400|500,"
              "OTRA|2024-06-30|1|2|3|4|5"_s);
    // Confirmed again, the period's record is replaced, never doubled.
    w.BTN_ModificarClick();
    w.DBE_Monto_Total->setText(u"600"_s);
    ASSERT_TRUE(w.BTN_ConfirmarClick());
    EXPECT_EQ(test::tableRows(env, kStored),
              u"CORDILLERA|2024-06-28|21500|9800|22100|0|23400,CORDILLERA|2024-06-30|100.5|200|300|400|600,"
              "OTRA|2024-06-30|1|2|3|4|5"_s);

    env.ui().answerQuestion(true);
    ASSERT_TRUE(w.BTN_EliminarClick());
    // Only the period shown goes; the demo's own period of 28/06/2024 stays.
    EXPECT_EQ(test::tableRows(env, kStored),
              u"CORDILLERA|2024-06-28|21500|9800|22100|0|23400,OTRA|2024-06-30|1|2|3|4|5"_s);
    EXPECT_TRUE(w.edFecha_Periodo->text().remove(u'/').trimmed().isEmpty());
    w.BTN_ModificarClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"¡No existe Registro a Editar.!"_s);
}

TEST(Anexo4Reserva, AFailedWriteLeavesTheRecordAndTheScreen) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(u"INSERT INTO YQ_SUP_TSA_RESTECPAT VALUES ('CORDILLERA', '2024-06-30', 1, 2, 3, 4, 5)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_TSA_RESTECPAT"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_RESTECPAT"_s, 1));
    TfrmAnexo4_reserva w(core::EncodeDate(2024, 6, 30));
    w.BTN_InsertarClick();
    w.DBE_Patrimonio->setText(u"9"_s);
    EXPECT_FALSE(w.BTN_ConfirmarClick());
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_TSA_RESTECPAT"_s}), before);
    EXPECT_TRUE(w.DBE_Patrimonio->isEnabled());
}

}  // namespace
