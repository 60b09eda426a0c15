// The reinvestment rate of the risk-based capital runs, kept one row at a time as a user does it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"
#include "tsa/params/TFrmTasaReinversion.h"

using namespace Qt::Literals::StringLiterals;
using tsa::params::TFrmTasaReinversion;

namespace {

const QStringList kTable{u"YQ_SUP_CBR_TASA_REINVERSION"_s};

void fill(TFrmTasaReinversion& w, const QString& escenario, const QString& desde, const QString& tasa, const QString& base) {
    w.ed_Cod_proceso->setEditText(escenario);
    w.edFechaDesde->setText(desde);
    w.EdPorcentaje->setText(tasa);
    w.EdTasaBase->setEditText(base);
}

TEST(TasaReinversion, ARowIsInsertedOnlyWhenCompleteThenChangedAndDeleted) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    TFrmTasaReinversion w;
    const struct {
        const char* escenario;
        const char* desde;
        const char* tasa;
        const char* base;
        const char* refusal;
    } refused[] = {
        {"", "01/01/2025", "3,5", "TAB180", "Debe ingresar Proceso"},
        {"CBR-BASE", "", "3,5", "TAB180", "Debe ingresar Fecha Desde"},
        {"CBR-BASE", "01/01/2025", "0", "TAB180", "Debe ingresar Valor Tasa"},
        {"CBR-BASE", "01/01/2025", "-1", "TAB180", "Debe ingresar Valor Tasa"},
        {"CBR-BASE", "01/01/2025", "99,5", "TAB180", "Valor Tasa no puede ser mayor que 99"},
        {"CBR-BASE", "01/01/2025", "3,5", "", "Debe ingresar Codigo Tasa Base"},
    };
    const test::TableSnapshot before(env, kTable);
    w.BTN_InsertarClick();
    for (const auto& c : refused) {
        fill(w, QString::fromUtf8(c.escenario), QString::fromUtf8(c.desde), QString::fromUtf8(c.tasa), QString::fromUtf8(c.base));
        env.ui().clear();
        EXPECT_FALSE(w.BTN_ConfirmaClick()) << c.refusal;
        EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(w.state(), TFrmTasaReinversion::State::Inserting);  // kept for the user to complete
    }
    // Letters in the value are refused, never stored as 0.
    fill(w, u"CBR-BASE"_s, u"01/01/2025"_s, u"tres"_s, u"TAB180"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(test::TableSnapshot(env, kTable), before);

    fill(w, u"CBR-BASE"_s, u"01/01/2025"_s, u"3,5"_s, u"TAB180"_s);
    w.Chk_EquivRiesgo->setChecked(true);
    ASSERT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(w.state(), TFrmTasaReinversion::State::Empty);
    EXPECT_EQ(w.EdPorcentaje->text(), u"0"_s);
    EXPECT_FALSE(w.Chk_EquivRiesgo->isChecked());
    const auto stored = [&] {
        return env.db()
            .scalar(u"SELECT TASA_REINVERSION || '/' || TASA_BASE || '/' || EQUIV_RIESGO FROM YQ_SUP_CBR_TASA_REINVERSION"
                    " WHERE PROCESO = 'CBR-BASE' AND FECHA_DESDE = '2025-01-01'"_s)
            .toString();
    };
    EXPECT_EQ(stored(), u"3.5/TAB180/S"_s);

    // Found again, changed: the key stays, the value and the base change.
    ASSERT_TRUE(w.muestra(u"CBR-BASE"_s, core::EncodeDate(2025, 1, 1)));
    EXPECT_TRUE(w.Chk_EquivRiesgo->isChecked());
    EXPECT_FALSE(w.ed_Cod_proceso->isEnabled());
    w.BTN_ModificarClick();
    EXPECT_FALSE(w.edFechaDesde->isEnabled());
    EXPECT_TRUE(w.EdPorcentaje->isEnabled());
    w.EdPorcentaje->setText(u"4"_s);
    w.Chk_EquivRiesgo->setChecked(false);
    ASSERT_TRUE(w.BTN_ConfirmaClick());
    EXPECT_EQ(stored(), u"4/TAB180/N"_s);

    ASSERT_TRUE(w.muestra(u"CBR-BASE"_s, core::EncodeDate(2025, 1, 1)));
    env.ui().answerQuestion(true);
    ASSERT_TRUE(w.BTN_EliminarClick());
    EXPECT_EQ(test::TableSnapshot(env, kTable), before);
}

TEST(TasaReinversion, ACancelledOrFailedInsertLeavesTheTable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    TFrmTasaReinversion w;
    const test::TableSnapshot before(env, kTable);
    w.BTN_InsertarClick();
    fill(w, u"CBR-BASE"_s, u"01/01/2025"_s, u"3,5"_s, u"TAB180"_s);
    w.BTN_CancelaClick();
    EXPECT_EQ(test::TableSnapshot(env, kTable), before);

    test::inject(env, test::Fault::raise(u"YQ_SUP_CBR_TASA_REINVERSION"_s, 1));
    w.BTN_InsertarClick();
    fill(w, u"CBR-BASE"_s, u"01/01/2025"_s, u"3,5"_s, u"TAB180"_s);
    EXPECT_FALSE(w.BTN_ConfirmaClick());
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(test::TableSnapshot(env, kTable), before);
}

TEST(TasaReinversion, TheListAtADateHoldsTheLatestStartOnly) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    // The demo's PROC-TSA from 2024, open; CBR-BASE from 2024-06, open; CBR-BASE ended before 2024-03.
    env.exec(u"INSERT INTO YQ_SUP_CBR_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA, TASA_REINVERSION, TASA_BASE,"
             " EQUIV_RIESGO) VALUES ('CBR-BASE', '2024-06-01', NULL, 3, 'TAB180', 'N')"_s);
    env.exec(u"INSERT INTO YQ_SUP_CBR_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA, TASA_REINVERSION, TASA_BASE,"
             " EQUIV_RIESGO) VALUES ('OTRO', '2023-01-01', '2024-02-28', 2, 'TAB180', 'N')"_s);
    const auto listed = [](int y, int m, int d) {
        reports::ExportQuery q = TFrmTasaReinversion::vigentes(core::EncodeDate(y, m, d));
        QStringList procesos;
        for (q.rows.first(); !q.rows.eof(); q.rows.next()) procesos << q.rows.table().asString(u"PROCESO"_s).trimmed();
        return procesos;
    };
    EXPECT_EQ(listed(2024, 3, 31), QStringList{u"PROC-TSA"_s});
    EXPECT_EQ(listed(2024, 7, 31), QStringList{u"CBR-BASE"_s});
    EXPECT_EQ(listed(2024, 1, 31), QStringList{u"PROC-TSA"_s});
}

}  // namespace
