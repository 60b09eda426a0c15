#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <memory>

#include "circular1835/b1/registers/TFrmClasifFondoOMD.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmClasifFondoOMD;
using State = circular1835::TFrmClasifFondoOMD::State;
using session::reg::click;
using session::reg::fill;

namespace {

// Takes the search's row whose column holds text (and, when given, whose next column holds next).
session::DialogDriver choose(int column, const QString& text, const QString& next = {}) {
    return [=](QDialog& d) {
        auto& search = dynamic_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < search.visibleRowCount(); ++r) {
            if (search.visibleText(r, column).trimmed() == text &&
                (next.isEmpty() || search.visibleText(r, column + 1).trimmed() == next)) {
                search.setCurrentVisibleRow(r);
                search.accept();
                return;
            }
        }
    };
}

// Besides the demo purchases (CRF): a repo bought under a transaction that is both a purchase and
// a repo, and a sale.
class FundClassTest : public ::testing::Test {
  protected:
    FundClassTest() {
        test::startDemoUserSession();
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPA', 'COMPRA');"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPA', 'PACTO');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera) VALUES ('CORDILLERA', 'CPA', '7001', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Instrumento)"
                 " VALUES ('CORDILLERA', 'CPA', '7001', 1, 'VIDA01', 'PDBC');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera) VALUES ('CORDILLERA', 'VRF', '8001', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Instrumento)"
                 " VALUES ('CORDILLERA', 'VRF', '8001', 1, 'VIDA01', 'BCU')"_s);
        window = std::make_unique<TFrmClasifFondoOMD>();
        window->show();
    }

    // A new assignment of the operation item chosen in the operations search.
    void startNew(const QString& folio, const QString& item) {
        click(*window, u"BTN_Insertar"_s);
        session::DialogScript script;
        script.then(choose(0, folio, item));
        click(*window, u"BTN_buscar_Transacciones"_s);
    }

    QString stored() {
        core::Query q = env.db().query();
        q.exec(u"SELECT Empresa || '|' || Transaccion || '|' || Folio_Interno || '|' || Item_Omd || '|' || ClaFon"
               " FROM YQ_TRA_OMD_CLAFON ORDER BY Empresa, Folio_Interno"_s);
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    // Makes the database refuse a statement (a trigger body holds ';', which exec splits on).
    void failWith(const QString& trigger) { env.db().query().exec(trigger); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmClasifFondoOMD> window;
};

TEST_F(FundClassTest, AnAssignmentIsSavedChangedAndDeleted) {
    startNew(u"1001"_s, u"1"_s);
    EXPECT_EQ(window->Ed_Folio_Interno->text(), u"1001"_s);
    EXPECT_EQ(window->Ed_Item_Omd->text(), u"1"_s);
    fill(*window, u"Combo_ClaFon"_s, u"fm"_s);  // typed in lower case
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|FM"_s);
    EXPECT_EQ(window->state(), State::Browse);

    click(*window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window->BTN_buscar_Transacciones->isEnabled());
    EXPECT_FALSE(window->BTN_Buscar->isEnabled());
    fill(*window, u"Combo_ClaFon"_s, u"FI"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|FI"_s);

    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Está seguro de borrar el registro?"_s);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(window->state(), State::Empty);
    EXPECT_EQ(window->Ed_Folio_Interno->text(), QString());
}

TEST_F(FundClassTest, EachFailedCheckIsToldAndWritesNothing) {
    const struct {
        const char* name;
        const char* folio;
        const char* item;
        const char* claFon;
        const char* message;
    } cases[] = {
        {"no folio", "", "1", "FM", "Debe ingresar Folio de OMD"},
        {"no item", "1001", "0", "FM", "Debe ingresar Item de Folio"},
        {"no class", "1001", "1", "", "Debe ingresar Clasificacion de Fondo ..."},
        {"a repo", "7001", "1", "FM", " Folio : 7001 Item : 1 No Existe"},
        {"a sale", "8001", "1", "FM", " Folio : 8001 Item : 1 No Existe"},
        {"no such item", "1001", "9", "FM", " Folio : 1001 Item : 9 No Existe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(*window, u"BTN_Cancela"_s);
        click(*window, u"BTN_Insertar"_s);
        window->Ed_Folio_Interno->setText(QString::fromLatin1(c.folio));
        window->Ed_Item_Omd->setText(QString::fromLatin1(c.item));
        fill(*window, u"Combo_ClaFon"_s, QString::fromLatin1(c.claFon));
        env.ui().clear();
        click(*window, u"BTN_Confirma"_s);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromLatin1(c.message));
        EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
        EXPECT_EQ(window->state(), State::Inserting);
        EXPECT_EQ(stored(), QString());
    }
}

TEST_F(FundClassTest, AnUnlistedClassIsRefusedAndEmptied) {
    click(*window, u"BTN_Insertar"_s);
    fill(*window, u"Combo_ClaFon"_s, u"ZZ"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Clasificacion Fondo"_s);
    EXPECT_EQ(window->Combo_ClaFon->currentText(), QString());
}

TEST_F(FundClassTest, ASaveOrDeleteFailingHalfWayKeepsTheStoredClass) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
             " VALUES ('CORDILLERA', 'CRF', '1001', 1, 'FM')"_s);
    session::DialogScript script;
    script.then(choose(2, u"1001"_s, u"1"_s));
    click(*window, u"BTN_Buscar"_s);
    ASSERT_EQ(window->state(), State::Browse);

    failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_TRA_OMD_CLAFON BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Combo_ClaFon"_s, u"FI"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_TRA_OMD_CLAFON"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|FM"_s);
    EXPECT_EQ(window->state(), State::Editing);
    EXPECT_FALSE(env.db().InTransaction());

    click(*window, u"BTN_Cancela"_s);
    EXPECT_EQ(window->state(), State::Empty);
    session::DialogScript again;
    again.then(choose(2, u"1001"_s, u"1"_s));
    click(*window, u"BTN_Buscar"_s);
    failWith(u"CREATE TRIGGER fail_del BEFORE DELETE ON YQ_TRA_OMD_CLAFON BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_TRA_OMD_CLAFON"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|FM"_s);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(FundClassTest, TheFindListHoldsEveryCompanysAssignmentsWhoseItemExists) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
             " VALUES ('CORDILLERA', 'CRF', '1001', 1, 'FM');"
             "INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
             " VALUES ('CORDGEN', 'CRF', '2001', 1, 'FI');"
             "INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
             " VALUES ('CORDILLERA', 'CRF', '1001', 5, 'FI')"_s);
    QStringList listed;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& search = dynamic_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < search.visibleRowCount(); ++r)
            listed << search.visibleText(r, 0).trimmed() + u'/' + search.visibleText(r, 2).trimmed() + u'/' +
                          search.visibleText(r, 3).trimmed();
        search.setCurrentVisibleRow(listed.indexOf(u"CORDGEN/2001/1"_s));
        search.accept();
    });
    click(*window, u"BTN_Buscar"_s);
    // The search list keeps the offered rows in their order, numbered from 1, with their class.
    QStringList kept;
    const core::MemTable& busca = window->T_Busca_ClaFon;
    for (int r = 0; r < busca.rowCount(); ++r) {
        QStringList fields;
        for (const char* f : {"Registro", "Empresa", "Transaccion", "Folio_Interno", "Item_Omd", "ClaFon"})
            fields << busca.at(r, QString::fromLatin1(f)).asString().trimmed();
        kept << fields.join(u'|');
    }
    const QStringList expected = listed.indexOf(u"CORDGEN/2001/1"_s) == 0
                                     ? QStringList{u"1|CORDGEN|CRF|2001|1|FI"_s, u"2|CORDILLERA|CRF|1001|1|FM"_s}
                                     : QStringList{u"1|CORDILLERA|CRF|1001|1|FM"_s, u"2|CORDGEN|CRF|2001|1|FI"_s};
    EXPECT_EQ(kept, expected);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"CORDGEN/2001/1"_s, u"CORDILLERA/1001/1"_s}));
    EXPECT_EQ(window->state(), State::Browse);
    EXPECT_EQ(window->Combo_ClaFon->currentText(), u"FI"_s);
}

// A change meets each fault a save can meet, from its first statement to the commit: the stored class
// stays as it was, the error is shown and the entry stays open.
class FundClassFaults : public FundClassTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(FundClassFaults, AChangeMeetingAFaultKeepsTheTableAsItWas) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_CLAFON (Empresa, Transaccion, Folio_Interno, Item_Omd, ClaFon)"
             " VALUES ('CORDILLERA', 'CRF', '1001', 1, 'FM')"_s);
    session::DialogScript script;
    script.then(choose(2, u"1001"_s, u"1"_s));
    click(*window, u"BTN_Buscar"_s);
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Combo_ClaFon"_s, u"FI"_s);
    const test::TableSnapshot before(env, {u"YQ_TRA_OMD_CLAFON"_s});
    test::inject(env, GetParam());
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_CLAFON"_s}), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(window->state(), State::Editing);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, FundClassFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_TRA_OMD_CLAFON"_s, 1, u"DELETE"_s),
                                           test::Fault::raise(u"YQ_TRA_OMD_CLAFON"_s, 1),
                                           test::Fault::failCommit(u"YQ_TRA_OMD_CLAFON"_s),
                                           test::Fault::renameColumn(u"YQ_TRA_OMD_CLAFON"_s, u"ClaFon"_s)));

}  // namespace
