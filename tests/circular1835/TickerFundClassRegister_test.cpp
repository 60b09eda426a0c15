// The fund class per equity ticker as a user keeps it: a class assigned at a date, replaced, found
// among every company's rows and deleted; the checks of a save in their order; a save or a delete
// failing half way keeps the stored class.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "circular1835/b2/registers/TFrmClasifFondoNemotecnico.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/shell/MenuCatalog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmClasifFondoNemotecnico;
using State = circular1835::TFrmClasifFondoNemotecnico::State;
using session::reg::click;
using session::reg::fill;

namespace {

class TickerFundClassTest : public ::testing::Test {
  protected:
    TickerFundClassTest() {
        test::startDemoUserSession();
        window = std::make_unique<TFrmClasifFondoNemotecnico>();
        window->show();
    }

    void entered(const QString& fecha, const QString& nemo, const QString& claFon) {
        click(*window, u"BTN_Insertar"_s);
        fill(*window, u"Fecha_Proceso"_s, fecha);
        fill(*window, u"Ed_Nemotecnico"_s, nemo);
        fill(*window, u"Combo_ClaFon"_s, claFon);
        click(*window, u"BTN_Confirma"_s);
    }

    // Takes the search's row of the company and ticker.
    void found(const QString& empresa, const QString& nemo) {
        session::DialogScript script;
        script.then([=](QDialog& d) {
            auto& search = dynamic_cast<TFrmBusqueda&>(d);
            for (int r = 0; r < search.visibleRowCount(); ++r) {
                if (search.visibleText(r, 0).trimmed() == empresa && search.visibleText(r, 2).trimmed() == nemo) {
                    search.setCurrentVisibleRow(r);
                    search.accept();
                    return;
                }
            }
            search.reject();
        });
        click(*window, u"BTN_Buscar"_s);
    }

    QString stored() {
        core::Query q = env.db().query();
        q.exec(u"SELECT Empresa || '|' || Fecha_Proceso || '|' || Nemotecnico || '|' || ClaFon"
               " FROM YQ_TRA_OMD_NEM_CLAFON ORDER BY Empresa, Fecha_Proceso, Nemotecnico"_s);
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmClasifFondoNemotecnico> window;
};

TEST_F(TickerFundClassTest, AClassIsSavedReplacedAndDeleted) {
    entered(u"28/06/2024"_s, u"falab"_s, u"fm"_s);  // typed in lower case
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FM"_s);
    EXPECT_EQ(window->state(), State::Browse);
    EXPECT_FALSE(window->Ed_Nemotecnico->isEnabled());
    EXPECT_TRUE(window->BTN_Buscar->isEnabled());

    // The same date and ticker entered again replaces the class.
    entered(u"28/06/2024"_s, u"FALAB"_s, u"FI"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FI"_s);

    click(*window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window->Fecha_Proceso->isEnabled());
    EXPECT_FALSE(window->Ed_Nemotecnico->isEnabled());
    EXPECT_TRUE(window->Combo_ClaFon->isEnabled());
    fill(*window, u"Combo_ClaFon"_s, u"FM"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FM"_s);

    // Declined, then confirmed: the row just saved carries the user's company and goes at once.
    env.ui().answerQuestion(false);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Está seguro de borrar el registro?"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantenedor de Mutuos Hipotecarios"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FM"_s);
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(window->state(), State::Empty);
}

TEST_F(TickerFundClassTest, EachFailedCheckIsToldAndWritesNothing) {
    const struct {
        const char* name;
        QString fecha, nemo, claFon, title, message;
    } cases[] = {
        {"no date", u""_s, u"FALAB"_s, u"FM"_s, u"ERROR AL GRABAR"_s, u"Debe ingresar Fecha de Proceso"_s},
        {"no ticker", u"28/06/2024"_s, u""_s, u"FM"_s, u"ERROR AL GRABAR"_s, u"Debe ingresar Folio de OMD"_s},
        {"unknown ticker", u"28/06/2024"_s, u"NOEXISTE"_s, u"FM"_s, u"Nemotecnico"_s, u"¡Código Incorrecto!"_s},
        {"no class", u"28/06/2024"_s, u"FALAB"_s, u""_s, u"ERROR AL GRABAR"_s,
         u"Debe ingresar Clasificacion de Fondo ..."_s},
        {"unknown class", u"28/06/2024"_s, u"FALAB"_s, u"ZZ"_s, u"Clasificacion Fondo"_s, u"¡Código Incorrecto!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(*window, u"BTN_Cancela"_s);
        env.ui().clear();
        entered(c.fecha, c.nemo, c.claFon);
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().messages().first().text, c.message);
        EXPECT_EQ(env.ui().messages().first().title, c.title);
        EXPECT_EQ(window->state(), State::Inserting);
        EXPECT_EQ(stored(), QString());
    }
}

TEST_F(TickerFundClassTest, ADateThatIsNoneIsRefusedNotSavedAsNoDate) {
    test::expectTypedInputRefused(env, {u"fund class per ticker"_s,
                                        [] {
                                            auto w = std::make_unique<TFrmClasifFondoNemotecnico>();
                                            click(*w, u"BTN_Insertar"_s);
                                            fill(*w, u"Ed_Nemotecnico"_s, u"FALAB"_s);
                                            fill(*w, u"Combo_ClaFon"_s, u"FM"_s);
                                            return std::unique_ptr<QWidget>(std::move(w));
                                        },
                                        {u"Fecha_Proceso"_s}, u"BTN_Confirma"_s, {u"YQ_TRA_OMD_NEM_CLAFON"_s}});
}

TEST_F(TickerFundClassTest, ARowOfAnotherCompanyChangedIsSavedUnderTheUsersCompany) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_NEM_CLAFON (Empresa, Fecha_Proceso, Nemotecnico, ClaFon)"
             " VALUES ('CORDGEN', '2024-06-28', 'SQM-B', 'FI')"_s);
    found(u"CORDGEN"_s, u"SQM-B"_s);
    ASSERT_EQ(window->state(), State::Browse);
    EXPECT_EQ(window->Fecha_Proceso->text(), u"28/06/2024"_s);
    EXPECT_EQ(window->Combo_ClaFon->currentText(), u"FI"_s);
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Combo_ClaFon"_s, u"FM"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDGEN|2024-06-28|SQM-B|FI\nCORDILLERA|2024-06-28|SQM-B|FM"_s);

    // Closing the search without a choice changes nothing.
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });
    click(*window, u"BTN_Buscar"_s);
    EXPECT_EQ(window->state(), State::Browse);
    EXPECT_EQ(window->Combo_ClaFon->currentText(), u"FM"_s);
}

TEST_F(TickerFundClassTest, ASaveOrDeleteFailingHalfWayKeepsTheStoredClass) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_NEM_CLAFON (Empresa, Fecha_Proceso, Nemotecnico, ClaFon)"
             " VALUES ('CORDILLERA', '2024-06-28', 'FALAB', 'FM')"_s);
    found(u"CORDILLERA"_s, u"FALAB"_s);
    env.db().query().exec(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_TRA_OMD_NEM_CLAFON"
                          " BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Combo_ClaFon"_s, u"FI"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_TRA_OMD_NEM_CLAFON"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FM"_s);
    EXPECT_EQ(window->state(), State::Editing);
    EXPECT_FALSE(env.db().InTransaction());

    click(*window, u"BTN_Cancela"_s);
    found(u"CORDILLERA"_s, u"FALAB"_s);
    env.db().query().exec(u"CREATE TRIGGER fail_del BEFORE DELETE ON YQ_TRA_OMD_NEM_CLAFON"
                          " BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_TRA_OMD_NEM_CLAFON"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|2024-06-28|FALAB|FM"_s);
}

}  // namespace
