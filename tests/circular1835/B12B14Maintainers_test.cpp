// The values maintainers of files B12 and B14 on rows of a closing date: the date's rows of the
// user's company shown, rows changed and added through the entry dialog (an unlisted code refused),
// saved by each file's rule in one transaction (a failure half way leaves the table as it was), the
// date's rows deleted, and the load refused without a date.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QTableView>
#include <memory>

#include "circular1835/b12_b14/TFrmDatos_B12.h"
#include "circular1835/b12_b14/TFrmDatos_B14.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/shell/RunningForm.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

class B12B14MaintainersTest : public ::testing::Test {
  protected:
    B12B14MaintainersTest() {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, TIPO_DEUDOR, "
            u"PENSIONADO,"
            " MONTO, ORIGEN, FOLIO_INTERNO, ITEM_OMD) VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', 'A1', "
            "'N', 'N', 100,"
            " 'PROCESO', '9651', 1);"
            "INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, TIPO_DEUDOR, "
            "PENSIONADO,"
            " MONTO, ORIGEN) VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', 'A2', 'N', 'S', 200, 'CARGA');"
            "INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, MONTO, ORIGEN)"
            " VALUES ('CORDGEN', 'GEN01', '2024-01-31', 'A1', 300, 'PROCESO')"_s);
    }
    void search(circular1835::WorkRowsWindow& w, const QString& date) {
        session::DialogScript script;
        script.then(test::pickSearchRow({date}));
        w.BTN_BuscarClick();
    }
    // The entry dialog filled by 'fill' and accepted; false (and cancelled) when it refused.
    bool enter(const std::function<void(QDialog&)>& values, const std::function<void()>& open) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            values(d);
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                click(d, u"BitBtn2"_s);
        });
        open();
        return accepted;
    }
    // A code typed into a look-up of the entry dialog: what the box keeps after leaving it.
    QString typed(const QString& editor, const QString& code, const std::function<void()>& open) {
        QString kept = u"?"_s;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fill(d, editor, code);
            kept = d.findChild<QComboBox*>(editor)->currentText();
            click(d, u"BitBtn2"_s);
        });
        open();
        return kept;
    }
    QStringList stored(const QString& sql) { return test::storedRows(env, sql); }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

const QString kB12 =
    u"SELECT EMPRESA, CODIGO_PRESTAMO, PENSIONADO, MONTO, ORIGEN, FOLIO_INTERNO FROM YQ_SUP_1835_B12"
    " ORDER BY EMPRESA, CODIGO_PRESTAMO"_s;

TEST_F(B12B14MaintainersTest, B12RowsChangedAndAddedReplaceTheirLoansAsManualRows) {
    circular1835::TFrmDatos_B12 w;
    w.show();
    search(w, u"31/01/2024"_s);
    ASSERT_EQ(w.T_MemDatosB12.recordCount(), 2);  // the other company's loan is not shown
    w.EditarCiaClick();
    ASSERT_TRUE(enter([](QDialog& d) { fill(d, u"MONTO"_s, u"150"_s); }, [&] { w.Modificar1Click(); }));
    // An unlisted debtor kind is refused with its own message; a listed one is taken.
    EXPECT_EQ(typed(u"Ed_Tipo_Deudor"_s, u"X"_s, [&] { w.BTN_InsertarClick(); }), QString());
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Tipo Deudor Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Datos B12"_s);
    ASSERT_TRUE(enter(
        [](QDialog& d) {
            fill(d, u"CODIGO_PRESTAMO"_s, u"A3"_s);
            fill(d, u"Ed_Tipo_Deudor"_s, u"J"_s);
            fill(d, u"Ed_Cbo_Cartera"_s, u"VIDA01"_s);
            fill(d, u"MONTO"_s, u"75"_s);
        },
        [&] { w.BTN_InsertarClick(); }));
    ASSERT_TRUE(w.SpeedButton1Click());
    // Each loan of the grid is now a manual row; a pensioner keeps "S", anyone else "N".
    EXPECT_EQ(stored(kB12), (QStringList{u"CORDGEN|A1||300|PROCESO|"_s, u"CORDILLERA|A1|N|150|CARGA|"_s,
                                         u"CORDILLERA|A2|S|200|CARGA|"_s, u"CORDILLERA|A3|N|75|CARGA|"_s}));
}

TEST_F(B12B14MaintainersTest, B12ASaveFailingHalfWayLeavesTheTableAsItWas) {
    circular1835::TFrmDatos_B12 w;
    w.show();
    search(w, u"31/01/2024"_s);
    w.EditarCiaClick();
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B12"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B12"_s, 2));
    EXPECT_FALSE(w.SpeedButton1Click());
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B12"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(B12B14MaintainersTest, B12DeletingTheDateTakesTheCompanysRowsOnly) {
    circular1835::TFrmDatos_B12 w;
    w.show();
    search(w, u"31/01/2024"_s);
    env.ui().answerQuestion(true);
    w.BTN_EliminarClick();
    EXPECT_EQ(env.ui().messages().value(0).text,
              u"Está seguro de borrar Valores para Archivo B12? con Fecha 31/01/2024"_s);
    EXPECT_EQ(env.ui().messages().value(0).title, u"Mantenedor Prestamo"_s);
    EXPECT_EQ(stored(kB12), (QStringList{u"CORDGEN|A1||300|PROCESO|"_s}));
    EXPECT_EQ(w.T_MemDatosB12.recordCount(), 0);
}

// The date's deletion that the database refuses names the table, and leaves table and screen as
// they were; the search window is the date's by its caption.
TEST_F(B12B14MaintainersTest, B12AFailedDeletionOfTheDateNamesItsTable) {
    circular1835::TFrmDatos_B12 w;
    w.show();
    QString caption;
    {
        session::DialogScript script;
        script.then([&caption](QDialog& d) {
            caption = d.windowTitle();
            test::pickSearchRow({u"31/01/2024"_s})(d);
        });
        w.BTN_BuscarClick();
    }
    EXPECT_EQ(caption, u"Busqueda de Valores Archivo B12"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B12"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B12"_s, 1, u"DELETE"_s));
    env.ui().answerQuestion(true);
    w.BTN_EliminarClick();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_SUP_1835_B12"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B12"_s}), before);
    EXPECT_EQ(w.T_MemDatosB12.recordCount(), 2);
}

TEST_F(B12B14MaintainersTest, B14AFailedDeletionOfThePortfoliosRowsNamesItsTable) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA,"
        " TIPO_GARANTIA, FOLIO_INSTRU_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G1', 'MI', 1001, 0, 'CARGA')"_s);
    circular1835::TFrmDatos_B14 w;
    w.show();
    search(w, u"29/03/2024"_s);
    ASSERT_EQ(w.T_MemDatosB14.recordCount(), 1);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B14"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B14"_s, 1, u"DELETE"_s));
    env.ui().answerQuestion(true);
    w.BTN_EliminarClick();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_SUP_1835_B14"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B14"_s}), before);
    EXPECT_EQ(w.T_MemDatosB14.recordCount(), 1);
}

TEST_F(B12B14MaintainersTest, TheLoadAsksForADateFirst) {
    circular1835::TFrmDatos_B12 b12;
    b12.Btn_CargaClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe seleccionar Fecha de Cierre’"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantencion de Valores B12"_s);
    circular1835::TFrmDatos_B14 b14;
    b14.Btn_CargaClick();
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantencion de Valores B14"_s);
}

TEST_F(B12B14MaintainersTest, B14ASaveRewritesTheDateAsManualRowsAndARemovedRowGoesAtOnce) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA,"
        " TIPO_GARANTIA, FOLIO_INSTRU_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, CONTRAPARTE, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G1', 'MI', 1001, 0, 'BESTADO', 'PROCESO');"
        "INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA,"
        " TIPO_GARANTIA, FOLIO_INSTRU_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G2', 'MV', 1001, 0, 'CARGA')"_s);
    const QString sql =
        u"SELECT IDENTIFICADOR_GARANTIA, TIPO_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, CONTRAPARTE,"
        " ORIGEN FROM YQ_SUP_1835_B14 ORDER BY IDENTIFICADOR_GARANTIA"_s;
    circular1835::TFrmDatos_B14 w;
    w.show();
    search(w, u"29/03/2024"_s);
    ASSERT_EQ(w.T_MemDatosB14.recordCount(), 2);
    w.EditarCiaClick();
    // An unlisted guarantee type is refused under its own title.
    EXPECT_EQ(typed(u"Ed_Tipo_Garantia"_s, u"ZZ"_s, [&] { w.Modificar1Click(); }), QString());
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Tipo Garantia  Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Tipo Garantia"_s);
    ASSERT_TRUE(enter([](QDialog& d) { fill(d, u"CUENTA_EEFF_REGISTRO_GARANTIA"_s, u"5113000"_s); },
                      [&] { w.Modificar1Click(); }));
    ASSERT_TRUE(w.SpeedButton1Click());
    EXPECT_EQ(stored(sql), (QStringList{u"G1|MI|5113000|BESTADO|CARGA"_s, u"G2|MV|0||CARGA"_s}));

    env.ui().answerQuestion(true);
    w.wwDBGrid1->setCurrentIndex(w.wwDBGrid1->model()->index(1, 0));
    w.Eliminar1Click();
    EXPECT_EQ(stored(sql), (QStringList{u"G1|MI|5113000|BESTADO|CARGA"_s}));
    env.ui().answerQuestion(true);
    w.wwDBGrid1->setCurrentIndex(w.wwDBGrid1->model()->index(0, 0));
    w.Eliminar1Click();
    EXPECT_TRUE(stored(sql).isEmpty());
}

// A row removed from the B14 grid leaves the screen only once the date's rows without it are
// stored: refused while another window's run holds the session (before its question), or failed,
// the screen and the table keep both guarantees, and a later save keeps G2 too.
TEST_F(B12B14MaintainersTest, B14ARowLeavesTheScreenOnlyOnceItsDeleteIsStored) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA,"
        " TIPO_GARANTIA, FOLIO_INSTRU_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G1', 'MI', 1001, 0, 'CARGA');"
        "INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA,"
        " TIPO_GARANTIA, FOLIO_INSTRU_GARANTIA, CUENTA_EEFF_REGISTRO_GARANTIA, ORIGEN) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G2', 'MV', 1001, 0, 'CARGA')"_s);
    const QString sql = u"SELECT IDENTIFICADOR_GARANTIA FROM YQ_SUP_1835_B14 ORDER BY 1"_s;
    const QStringList both{u"G1"_s, u"G2"_s};
    circular1835::TFrmDatos_B14 w;
    w.show();
    search(w, u"29/03/2024"_s);
    ASSERT_EQ(w.T_MemDatosB14.recordCount(), 2);
    const auto shown = [&w] {
        QStringList ids;
        for (int r : w.T_MemDatosB14.rows())
            ids << w.T_MemDatosB14.at(r, u"IDENTIFICADOR_GARANTIA"_s).asString().trimmed();
        return ids;
    };
    const auto removeG2 = [&w] {
        w.wwDBGrid1->setCurrentIndex(w.wwDBGrid1->model()->index(1, 0));
        w.Eliminar1Click();
    };

    {
        QWidget load;
        load.setWindowTitle(u"Carga Flujos Pasivos"_s);
        const session::RunningForm run(load);
        env.ui().clear();
        env.ui().answerQuestion(true);  // a question asked would be answered yes
        removeG2();
        ASSERT_EQ(env.ui().messages().size(), 1);
        EXPECT_EQ(env.ui().lastMessage().text,
                  u"Hay un proceso en curso en «Carga Flujos Pasivos»: espere a que termine."_s);
        EXPECT_EQ(shown(), both);
        EXPECT_EQ(stored(sql), both);
    }

    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B14"_s, 1));
    env.ui().answerQuestion(true);
    removeG2();
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(shown(), both);
    EXPECT_EQ(stored(sql), both);

    // The screen still says what the table holds: a save of both keeps both.
    env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_SUP_1835_B14_INSERT"_s);
    env.exec(u"DELETE FROM FAULT_COUNT"_s);
    w.EditarCiaClick();
    ASSERT_TRUE(w.SpeedButton1Click());
    EXPECT_EQ(stored(sql), both);
}

}  // namespace
