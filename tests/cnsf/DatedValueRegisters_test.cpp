// The issuer keys and matching percentages as a user keeps them: a record inserted, found, edited,
// rewritten and deleted; the checks of a save in their order; a failed save keeps the stored row.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "cnsf/registers/TFrmEquiv_Emisor_CNSF.h"
#include "cnsf/registers/TFrmNemotecnico_Porc_Calce.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using cnsf::TFrmEquiv_Emisor_CNSF;
using cnsf::TFrmNemotecnico_Porc_Calce;
using State = cnsf::DatedValueRegister::State;
using session::reg::click;
using session::reg::fill;

namespace {

class RegisterTest : public ::testing::Test {
  protected:
    RegisterTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
        // Each test starts from empty registers.
        env.exec(u"DELETE FROM YQ_MEXICO_EMISOR_CNSF; DELETE FROM YQ_MEXICO_NEMOTECNICO_PCALCE"_s);
    }

    QString stored(const QString& sql) {
        core::Query q = env.db().query();
        q.exec(sql);
        QStringList rows;
        while (q.next())
            rows << q.asString(0);
        return rows.join(u'\n');
    }
    QString issuerKeys() {
        return stored(
            u"SELECT EMISOR || '|' || INSTRUMENTO || '|' || FECHA_DESDE || '|' || CODIGO_EQUIV || '|'"
            " || COALESCE(FECHA_HASTA, 'null') FROM YQ_MEXICO_EMISOR_CNSF ORDER BY 1"_s);
    }
    QString percentages() {
        return stored(
            u"SELECT NEMOTECNICO || '|' || FECHA_DESDE || '|' || PORCEN_CALCE || '|'"
            " || COALESCE(FECHA_HASTA, 'null') FROM YQ_MEXICO_NEMOTECNICO_PCALCE ORDER BY 1"_s);
    }
    // Picks the search row whose first column is key and whose start date is desde.
    void found(QWidget& window, const QString& key, const QString& desde, int dateColumn) {
        session::DialogScript script;
        script.then([=](QDialog& d) {
            auto& search = dynamic_cast<TFrmBusqueda&>(d);
            EXPECT_EQ(search.windowTitle(), u"Busca Equivalencias "_s);
            for (int r = 0; r < search.visibleRowCount(); ++r) {
                if (search.visibleText(r, 0) == key && search.visibleText(r, dateColumn) == desde) {
                    search.setCurrentVisibleRow(r);
                    search.accept();
                    return;
                }
            }
            search.reject();
        });
        click(window, u"BTN_Busca_Tipo_Emisor"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(RegisterTest, AnIssuerKeyIsInsertedRefusedTwiceEditedAndDeleted) {
    TFrmEquiv_Emisor_CNSF window;
    window.show();
    EXPECT_TRUE(window.BTN_Insertar->isEnabled());  // the demo profile's rights
    EXPECT_FALSE(window.ed_Emisor->isEnabled());

    // The start date left at its reset value is stored as such.
    click(window, u"BTN_Insertar"_s);
    EXPECT_EQ(window.fecha_desde->text(), u"01/01/1900"_s);
    EXPECT_FALSE(window.BTN_Busca_Tipo_Emisor->isEnabled());
    fill(window, u"ed_Emisor"_s, u"bcentral"_s);
    fill(window, u"edInstrumento"_s, u"BCU"_s);
    fill(window, u"Cod_Equivalencia"_s, u"bmx"_s);
    fill(window, u"fecha_hasta"_s, u"31/12/2030"_s);
    EXPECT_TRUE(window.BTN_ConfirmarClick());
    EXPECT_EQ(issuerKeys(), u"BCENTRAL|BCU|1900-01-01|BMX|2030-12-31"_s);
    EXPECT_EQ(window.state(), State::Browse);
    EXPECT_TRUE(window.BTN_Busca_Tipo_Emisor->isEnabled());

    // The same key again is refused before anything is written.
    click(window, u"BTN_Insertar"_s);
    fill(window, u"ed_Emisor"_s, u"BCENTRAL"_s);
    fill(window, u"edInstrumento"_s, u"BCU"_s);
    fill(window, u"Cod_Equivalencia"_s, u"OTRA"_s);
    EXPECT_FALSE(window.BTN_ConfirmarClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Definición ya existe en la base de datos"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantención Equivalencia Emisores"_s);
    EXPECT_EQ(issuerKeys(), u"BCENTRAL|BCU|1900-01-01|BMX|2030-12-31"_s);
    click(window, u"BTN_Cancelar"_s);

    // Found, confirmed as shown: rewritten unchanged. Then the end date cleared: open-ended.
    found(window, u"BCENTRAL"_s, u"01/01/1900"_s, 2);
    EXPECT_EQ(window.Cod_Equivalencia->text(), u"BMX"_s);
    EXPECT_TRUE(window.BTN_ConfirmarClick());
    EXPECT_EQ(issuerKeys(), u"BCENTRAL|BCU|1900-01-01|BMX|2030-12-31"_s);
    click(window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window.ed_Emisor->isEnabled());
    EXPECT_FALSE(window.fecha_desde->isEnabled());
    EXPECT_TRUE(window.fecha_hasta->isEnabled());
    fill(window, u"fecha_hasta"_s, QString());
    fill(window, u"Cod_Equivalencia"_s, u"BMX2"_s);
    EXPECT_TRUE(window.BTN_ConfirmarClick());
    EXPECT_EQ(issuerKeys(), u"BCENTRAL|BCU|1900-01-01|BMX2|null"_s);

    env.ui().answerQuestion(false);
    EXPECT_FALSE(window.BTN_EliminarClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Confirma eliminación del registro?"_s);
    env.ui().answerQuestion(true);
    EXPECT_TRUE(window.BTN_EliminarClick());
    EXPECT_EQ(issuerKeys(), QString());
    EXPECT_EQ(window.ed_Emisor->text(), QString());

    // Nothing shown: nothing to edit or delete.
    env.ui().clear();
    click(window, u"BTN_Modificar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡No existe Registro a Editar.!"_s);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡No existe Registro a Eliminar.!"_s);
}

TEST_F(RegisterTest, EachIssuerCheckIsToldInItsOrder) {
    TFrmEquiv_Emisor_CNSF window;
    window.show();
    const struct {
        QString emisor, instrumento, desde, codigo, message;
    } cases[] = {
        {u""_s, u"BCU"_s, u"01/01/2024"_s, u"X"_s, u"¡Debe ingresar Código Emisor.!"_s},
        {u"BCENTRAL"_s, u""_s, u"01/01/2024"_s, u"X"_s, u"¡Debe ingresar Código Instrumento.!"_s},
        {u"BCENTRAL"_s, u"BCU"_s, u""_s, u"X"_s, u"¡Debe ingresar Fecha Desde.!"_s},
        {u"BCENTRAL"_s, u"BCU"_s, u"01/01/2024"_s, u""_s, u"¡Debe ingresar Código Equivalencia.!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        click(window, u"BTN_Insertar"_s);
        fill(window, u"ed_Emisor"_s, c.emisor);
        fill(window, u"edInstrumento"_s, c.instrumento);
        fill(window, u"fecha_desde"_s, c.desde);
        fill(window, u"Cod_Equivalencia"_s, c.codigo);
        env.ui().clear();
        EXPECT_FALSE(window.BTN_ConfirmarClick());
        EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(window.state(), State::Inserting);
    }
    EXPECT_EQ(issuerKeys(), QString());
}

TEST_F(RegisterTest, PercentagesRefuseZeroKeepNegativesAndShowTheEndDateOfTheRowFound) {
    TFrmNemotecnico_Porc_Calce window;
    window.show();
    const struct {
        QString porcentaje, message;
    } refused[] = {
        {u"0"_s, u"¡Debe ingresar Porcentaje Calce.!"_s},
        {u"12abc"_s, QString()},  // refused as no number, never stored as 0
    };
    for (const auto& c : refused) {
        click(window, u"BTN_Insertar"_s);
        fill(window, u"edNemotecnico"_s, u"BONOMX30"_s);
        fill(window, u"edPorcen_Calce"_s, c.porcentaje);
        env.ui().clear();
        EXPECT_FALSE(window.BTN_ConfirmarClick()) << c.porcentaje.toStdString();
        if (!c.message.isEmpty())
            EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(percentages(), QString());
    }
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edNemotecnico"_s, u"BONOMX30"_s);
    fill(window, u"fecha_desde"_s, u"01/01/2024"_s);
    fill(window, u"edPorcen_Calce"_s, u"-12,5"_s);
    fill(window, u"fecha_hasta"_s, u"31/12/2024"_s);
    EXPECT_TRUE(window.BTN_ConfirmarClick());
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edNemotecnico"_s, u"BONOMX30"_s);
    fill(window, u"fecha_desde"_s, u"01/01/2025"_s);
    fill(window, u"edPorcen_Calce"_s, u"80"_s);
    EXPECT_TRUE(window.BTN_ConfirmarClick());
    EXPECT_EQ(percentages(), u"BONOMX30|2024-01-01|-12.5|2024-12-31\nBONOMX30|2025-01-01|80|null"_s);

    // The row without end date, found after the one with it, shows no end date.
    found(window, u"BONOMX30"_s, u"01/01/2024"_s, 1);
    EXPECT_EQ(window.fecha_hasta->text(), u"31/12/2024"_s);
    found(window, u"BONOMX30"_s, u"01/01/2025"_s, 1);
    EXPECT_TRUE(session::fields::isBlank(window.fecha_hasta));
    EXPECT_EQ(window.state(), State::Browse);
}

TEST_F(RegisterTest, AFailedRewriteKeepsTheStoredRowAndTheFields) {
    env.exec(
        u"INSERT INTO YQ_MEXICO_NEMOTECNICO_PCALCE (NEMOTECNICO, FECHA_DESDE, PORCEN_CALCE)"
        " VALUES ('BONOMX30', '2024-01-01', 40)"_s);
    TFrmNemotecnico_Porc_Calce window;
    window.show();
    found(window, u"BONOMX30"_s, u"01/01/2024"_s, 1);
    click(window, u"BTN_Modificar"_s);
    fill(window, u"edPorcen_Calce"_s, u"55"_s);
    test::inject(env, test::Fault::raise(u"YQ_MEXICO_NEMOTECNICO_PCALCE"_s, 1));
    EXPECT_FALSE(window.BTN_ConfirmarClick());
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(percentages(), u"BONOMX30|2024-01-01|40|null"_s);  // the delete was rolled back
    EXPECT_EQ(window.state(), State::Editing);
    EXPECT_EQ(window.edPorcen_Calce->text(), u"55"_s);
}

}  // namespace
