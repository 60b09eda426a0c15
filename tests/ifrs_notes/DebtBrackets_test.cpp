// The debt-ageing brackets maintenance: a new period saved with an upper month of 0 stored empty,
// a new period replacing a stored one of the same start, a modified end date replacing the rows of
// the former one, the refusals, the default process and its right, and a save that fails half way.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "NoteTestSupport.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ifrs_notes/DebtBrackets.h"
#include "ifrs_notes/Frm_TramosAntiguedadDeuda.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::DebtPeriod;

namespace {

class DebtBracketsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
        env.exec(u"DELETE FROM YQ_SUP_TRAMOS_DEUDA"_s);
        window = std::make_unique<TFrm_TramosAntiguedadDeuda>();
        ASSERT_TRUE(window->FormShow());
    }

    void type(const QStringList& rows) {
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(u' ');
            for (int c = 0; c < cells.size(); ++c) {
                if (window->Grilla->rowCount() <= r)
                    window->Grilla->insertRow(r);
                window->Grilla->setItem(r, c, new QTableWidgetItem(cells[c]));
            }
        }
    }

    // "desde..hasta: tramo from-to" of every stored row, in order.
    static QString stored() {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(
            u"SELECT Fecha_Desde, COALESCE(Fecha_Hasta, '-'), tramo, meses_desde, COALESCE(meses_hasta, -1)"
            " FROM YQ_SUP_TRAMOS_DEUDA ORDER BY Fecha_Desde, Fecha_Hasta, tramo"_s);
        QStringList out;
        while (q.next())
            out << u"%1..%2: %3 %4-%5"_s.arg(q.asString(0), q.asString(1))
                       .arg(q.asDouble(2))
                       .arg(q.asDouble(3))
                       .arg(q.asDouble(4));
        return out.join(u" | "_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<TFrm_TramosAntiguedadDeuda> window;
};

TEST_F(DebtBracketsTest, SavesReplacesAndModifiesPeriods) {
    EXPECT_EQ(window->ed_Cod_proceso->currentText(), u"PROC-TSA"_s);
    ifrs_notes::saveDebtPeriod(u"PROC-TSA"_s, {core::EncodeDate(2025, 1, 1), core::EncodeDate(2025, 6, 30)},
                               0, {{1, 0, 6}});
    window->BTN_InsertarClick();
    EXPECT_TRUE(window->editing());
    window->edFechaDesde->setText(u"01/01/2025"_s);
    type({u"1 0 3"_s, u"2 3 0"_s});
    window->BTN_ConfirmaClick();
    EXPECT_FALSE(window->editing());
    // The stored period of the same start goes whatever its end; "Hasta" 0 is stored empty.
    EXPECT_EQ(stored(), u"2025-01-01..-: 1 0-3 | 2025-01-01..-: 2 3--1"_s);

    window->showPeriod({core::EncodeDate(2025, 1, 1), 0});
    EXPECT_EQ(window->Grilla->item(1, 2)->text(), QString());
    window->BTN_ModificarClick();
    window->edFechaHasta->setText(u"31/12/2025"_s);
    window->BTN_ConfirmaClick();
    EXPECT_EQ(stored(), u"2025-01-01..2025-12-31: 1 0-3 | 2025-01-01..2025-12-31: 2 3--1"_s);

    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    EXPECT_EQ(stored(), QString());
}

TEST_F(DebtBracketsTest, RefusesWhatCannotBeSaved) {
    window->BTN_InsertarClick();
    window->edFechaDesde->clear();
    window->BTN_ConfirmaClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Desde\nNo se Grabará Registro"_s);
    window->edFechaDesde->setText(u"01/01/2025"_s);
    type({u"1 0 x3"_s});
    window->BTN_ConfirmaClick();
    EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Valor no numérico en la fila 1"_s));
    EXPECT_EQ(stored(), QString());

    window->BTN_CancelaClick();
    window->Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe estar en modo de edición"_s);
    window->BTN_ModificarClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha Desde "_s);
}

TEST_F(DebtBracketsTest, DefaultProcessAndItsRight) {
    env.exec(u"DELETE FROM YQ_SYS_PERFIL_OPC WHERE nombre_programa = 'XJV_SU_100_01'"_s);
    EXPECT_TRUE(window->FormShow());
    EXPECT_TRUE(window->ed_Cod_proceso->isHidden());
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'TRANTDEUDA'"_s);
    EXPECT_FALSE(window->FormShow());
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No existe proceso definido por defecto para TSA (TRANTDEUDA,P_DEFECTO)"_s);
}

TEST_F(DebtBracketsTest, FailedSaveKeepsThePeriod) {
    const DebtPeriod period{core::EncodeDate(2025, 1, 1), 0};
    ifrs_notes::saveDebtPeriod(u"PROC-TSA"_s, period, 0, {{1, 0, 6}});
    const test::TableSnapshot before(env, {u"YQ_SUP_TRAMOS_DEUDA"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_TRAMOS_DEUDA"_s, 2));
    EXPECT_THROW(ifrs_notes::saveDebtPeriod(u"PROC-TSA"_s, period, 0, {{1, 0, 3}, {2, 3, 0}}), core::DbError);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_TRAMOS_DEUDA"_s}), before);
}

}  // namespace
