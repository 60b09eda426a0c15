// The option positions' register and, through it, what every position register does: the search of
// a stored register, a new register entered and saved, the entry dialog's checks with their
// messages, the counterparty's country, a save or a deletion that fails half way leaving the table
// as it was, and typed input that is no number or date refused by name.
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "circular1743/PositionFixture.h"
#include "circular1743/registers/OptionsRegister.h"
#include "core/db/Database.h"
#include "session/DM_Variables_Menu.h"
#include "support/FaultInjection.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using circular1743::TFrmPosMensual1743Tip2;
using session::reg::click;
using session::reg::fill;

namespace {

const QString kTable = u"YQ_SUP_1743_TIPO2"_s;

class OptionsRegisterTest : public test::PositionFixture<TFrmPosMensual1743Tip2> {
  protected:
    // A call on SQM-B bought from Banco Estado, typed as a Chilean user does.
    static void fillOption(QDialog& d) {
        fill(d, u"Ed_Instrumento"_s, u"OPC"_s);
        fill(d, u"ed_Folio_Interno"_s, u"7002"_s);
        fill(d, u"ed_Item_omd"_s, u"2"_s);
        fill(d, u"Ed_FechaCompra"_s, u"03/06/2024"_s);
        fill(d, u"Ed_FechaVcto"_s, u"03/12/2024"_s);
        fill(d, u"Ed_Plazo"_s, u"183"_s);
        fill(d, u"Ed_Contraparte"_s, u"BESTADO"_s);
        fill(d, u"Ed_Relacionado"_s, u"NR"_s);
        fill(d, u"Ed_ClasifRiesgo"_s, u"AA"_s);
        fill(d, u"Ed_MontoPosLarga"_s, u"1.250.000,50"_s);
        fill(d, u"Ed_Moneda"_s, u"CLP"_s);
        fill(d, u"ed_DeltaOpcion"_s, u"0,35"_s);
        fill(d, u"ed_Vertice"_s, u"AÑO 1"_s);
        fill(d, u"ed_MonedaPrima"_s, u"USD"_s);
        fill(d, u"ed_NemotecnicoPosLarga"_s, u"SQM-B"_s);
    }
};

TEST_F(OptionsRegisterTest, ANewRegisterIsEnteredSavedAndFoundAgain) {
    startRegister(u"PATRIM01"_s, u"28/06/2024"_s);
    EXPECT_TRUE(addRow(fillOption)) << env.ui().lastMessage().text.toStdString();
    // The key is fixed from the first row on.
    EXPECT_FALSE(window->Combo_Cartera->isEnabled());
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    ASSERT_TRUE(window->SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    // Texts cleaned of accents; the typed amount read in the regional format; no fund: own portfolio.
    EXPECT_EQ(
        stored(kTable,
               u"Empresa, Instrumento, Folio_Operacion, Fecha_Compra, Nombre_Contraparte, Nacionalidad,"
               " Monto_Activo_PosLarga, Delta_Opcion, Nombre_Vertice, Fondo, Nombre_Fondo"_s,
               u"Cartera = 'PATRIM01'"_s),
        u"CORDILLERA|OPC|7002|2024-06-03|Banco del Estado de Chile|CL|1250000.5|0.35|ANO 1||CARTERA PROPIA"_s);

    // A second save needs a row picked again.
    env.ui().clear();
    EXPECT_FALSE(window->SpeedButton1Click());
    window->BTN_CancelaClick();
    session::DialogScript script;
    script.then(test::pickRegister({u"PATRIM01"_s, u"28/06/2024"_s}));
    window->BTN_BuscarClick();
    EXPECT_EQ(window->rows().recordCount(), 1);
    EXPECT_EQ(window->rows().at(0, u"NOMBRE_VERTICE"_s).asString(), u"ANO 1"_s);
    EXPECT_FALSE(window->Insertar1->isEnabled());
}

TEST_F(OptionsRegisterTest, ARegisterOfAnotherCompanyShowsItsKeyAndNoRows) {
    env.exec(u"UPDATE YQ_SUP_1743_TIPO2 SET Empresa = 'OTRA'"_s);
    session::DialogScript script;
    script.then(test::pickRegister({u"VIDA01"_s, u"28/06/2024"_s}));
    window->BTN_BuscarClick();
    EXPECT_EQ(window->rows().recordCount(), 0);
    EXPECT_EQ(window->Combo_Cartera->currentText(), u"VIDA01"_s);
    EXPECT_EQ(window->EdFecha->text(), u"28/06/2024"_s);
}

TEST_F(OptionsRegisterTest, EachCheckRefusesWithItsMessageAndKeepsTheDialogOpen) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Ed_Instrumento", "", " Debe Ingresar Instrumento", "Ed_Instrumento"},
        {"ed_Folio_Interno", "0", " Debe Ingresar Folio Interno", "ed_Folio_Interno"},
        {"ed_Item_omd", "", " Debe Ingresar Item", "ed_Item_omd"},
        {"Ed_FechaCompra", "", " Debe Ingresar Fecha de Compra", "Ed_FechaCompra"},
        {"Ed_FechaVcto", "", " Debe Ingresar Fecha de Vencimiento", "Ed_FechaVcto"},
        {"Ed_FechaCompra", "04/12/2024", "Fecha de Compra Incorrecta", "Ed_FechaCompra"},
        {"Ed_Plazo", "0", " Debe Ingresar Plazo", "Ed_Plazo"},
        {"Ed_Relacionado", "", " Debe Ingresar Relacion", "Ed_Relacionado"},
        {"Ed_ClasifRiesgo", "", " Debe Ingresar Clasifiacion de Riesgo", "Ed_ClasifRiesgo"},
        {"Ed_Moneda", "UF", "No existe Código de Equivalencia(SUPER) Para Moneda :UF", "Ed_Moneda"},
        {"ed_MonedaPrima", "UF", "No existe Código de Equivalencia(SUPER) Para Moneda Prima :UF",
         "ed_MonedaPrima"},
        {"ed_NemotecnicoPosCorta", "FALAB", "No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:FALAB",
         nullptr},
        // A delta refused when typed is refused again on accepting: it is never stored.
        {"ed_DeltaOpcion", "1,5", " Delta Debe ser 1 o Cero", "ed_DeltaOpcion"},
        {"ed_DeltaOpcion", "-0,1", " Delta Debe ser 1 o Cero", "ed_DeltaOpcion"},
        {"Ed_Plazo", "12a", "Plazo", "Ed_Plazo"},
    };
    env.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUPER' AND Codigo_Sistema = 'UF'"_s);
    openRegister();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value);
        QString focus;
        const bool accepted = addRow([&](QDialog& d) {
            fillOption(d);
            fill(d, QString::fromLatin1(c.field), QString::fromUtf8(c.value));
        });
        EXPECT_FALSE(accepted);
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(env.ui().lastMessage().title, u"Mantención Opciones"_s);
        EXPECT_TRUE(env.ui().lastMessage().text.startsWith(QString::fromUtf8(c.message)))
            << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(window->rows().recordCount(), 1);
    }
}

TEST_F(OptionsRegisterTest, TheBoundsOfTheDatesAndTheDeltaPass) {
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"Ed_FechaCompra", "03/12/2024"},  // bought on the day it matures
        {"ed_DeltaOpcion", "0"},
        {"ed_DeltaOpcion", "1"},
        {"ed_Folio_Interno", "-5"},  // only zero is refused
        {"Ed_Moneda", ""},           // an empty currency is not looked up
    };
    openRegister();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value);
        EXPECT_TRUE(addRow([&](QDialog& d) {
            fillOption(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
        })) << env.ui().lastMessage().text.toStdString();
    }
    EXPECT_EQ(window->rows().recordCount(), 1 + static_cast<int>(std::size(cases)));
}

TEST_F(OptionsRegisterTest, TheCounterpartyTakesItsCountryOrIsRefusedAndCleared) {
    env.exec(
        u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES "
        u"('SINDIR', 'J', 'Sin Dirección S.A.');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('JPM', "
        "'J', 'JP Morgan');"
        "INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde) VALUES ('JPM', 1, 'Park Av.', 'US', '2000-01-01')"_s);
    const struct {
        const char* code;
        const char* message;
        const char* name;
        const char* country;
    } cases[] = {
        {"BESTADO", nullptr, "Banco del Estado de Chile", "CL"},
        {"SINDIR", " Error en Dirección, No Existe Pais para Contraparte : SINDIR", "", ""},
        {"JPM", "No existe Código de Equivalencia(SUPER) Para Pais :US", "", ""},
    };
    openRegister();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QString shown[3];
        session::DialogScript script;
        script.then([&](QDialog& d) {
            env.ui().clear();
            fill(d, u"Ed_Contraparte"_s, QString::fromLatin1(c.code));
            shown[0] = d.findChild<QComboBox*>(u"Ed_Contraparte"_s)->currentText();
            shown[1] = d.findChild<QLineEdit*>(u"ed_NombreContraparte"_s)->text();
            shown[2] = d.findChild<QLineEdit*>(u"Ed_Nacionalidad"_s)->text();
        });
        window->Insertar1Click();
        if (c.message) {
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
            EXPECT_EQ(shown[0], QString());
        } else {
            EXPECT_TRUE(env.ui().messages().isEmpty());
        }
        EXPECT_EQ(shown[1], QString::fromUtf8(c.name));
        EXPECT_EQ(shown[2], QString::fromLatin1(c.country));
    }
}

TEST_F(OptionsRegisterTest, ASaveOrADeletionFailingHalfWayLeavesTheStoredRegister) {
    openRegister();
    ASSERT_TRUE(addRow(fillOption));
    window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
    const test::TableSnapshot before(env, {kTable});
    // The old rows are deleted and the first new one inserted before the second insert fails.
    test::inject(env, test::Fault::raise(kTable, 2));
    env.ui().clear();
    EXPECT_FALSE(window->SpeedButton1Click());
    EXPECT_EQ(test::TableSnapshot(env, {kTable}), before);
    EXPECT_FALSE(env.ui().contains(u"Valores Grabados con Exito"_s));
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    // The rows stay on screen to be saved again.
    EXPECT_EQ(window->rows().recordCount(), 2);

    test::inject(env, test::Fault::raise(kTable, 1, u"DELETE"_s));
    env.ui().clear();
    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    EXPECT_EQ(test::TableSnapshot(env, {kTable}), before);
    EXPECT_FALSE(env.ui().contains(u"Valores Eliminados"_s));
}

TEST_F(OptionsRegisterTest, ClosingWithRowsNotSavedAsksFirst) {
    openRegister();
    ASSERT_TRUE(addRow(fillOption));
    env.ui().answerChoice(2);  // "Cancelar": the window stays
    window->reject();
    EXPECT_TRUE(window->isVisible());
    env.ui().answerChoice(0);  // "Sí": saved, then closed
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(kTable, u"Folio_Operacion"_s), u"7001,7002"_s);
}

TEST_F(OptionsRegisterTest, ModifyAndRemoveNeedTheRowsIdentifyingFields) {
    openRegister();
    ASSERT_EQ(window->rows().recordCount(), 1);
    window->rows().setRecNo(1);
    window->rows().edit();
    window->rows().field(u"NOMBRE_FONDO"_s).clear();
    window->rows().post();
    // No dialog is scripted: opening one would throw.
    window->Modificar1Click();
    env.ui().answerQuestion(true);
    window->Eliminar1Click();
    EXPECT_EQ(window->rows().recordCount(), 0);
}

TEST_F(OptionsRegisterTest, TypedNumbersAndDatesThatAreNeitherAreRefusedByName) {
    window.reset();
    test::expectTypedInputRefused(
        env, {u"Opciones"_s,
              [] {
                  auto d = std::make_unique<circular1743::TFrmIngPosMensual1743Tip2>(
                      core::EncodeDate(2024, 6, 28));
                  d->openLists();
                  return std::unique_ptr<QWidget>(std::move(d));
              },
              {u"ed_Folio_Interno"_s, u"Ed_FechaCompra"_s, u"Ed_MontoPosLarga"_s, u"ed_PrecioEjercicio"_s},
              u"BitBtn1"_s,
              {kTable}});
}

}  // namespace
