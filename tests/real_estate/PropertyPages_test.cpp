#include <QComboBox>
#include <QLineEdit>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/pages/TFrmArriendosBRaiz.h"
#include "real_estate/pages/TFrmContratoBRaiz.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "real_estate/pages/TFrmVigenciaBRaiz.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

// The pages of the demo's first property, opened from the register as the user does.
class PagesTest : public test::RealEstateTest {
  protected:
    PagesTest() { EXPECT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1))); }

    // Opens the page through its button and lets driver work on it while it is shown.
    void onPage(const QString& button, const std::function<void(QDialog&)>& driver) {
        session::DialogScript script;
        bool ran = false;
        script.then([&](QDialog& page) {
            ran = true;
            driver(page);
            // A row left half entered is cancelled here: closing would ask about it.
            click(page, u"BTN_Cancela"_s);
        });
        click(*window, button);
        EXPECT_TRUE(ran) << button.toStdString();
    }
};

TEST_F(PagesTest, APageShowsThePropertyAndSavesAValuesRow) {
    onPage(u"BTN_Vigencia"_s, [&](QDialog& page) {
        auto& v = static_cast<real_estate::TFrmVigenciaBRaiz&>(page);
        EXPECT_EQ(v.Ed_Cartera->text(), u"VIDA01"_s);
        EXPECT_EQ(v.Ed_Rol->text(), u"00123-00045"_s);
        EXPECT_EQ(v.edFecha_Desde_Owner->text(), u"01/03/2020"_s);
        EXPECT_FALSE(v.Ed_Costo->isEnabled());
        click(page, u"BTN_Insertar"_s);
        fill(page, u"edFecha_Vigencia"_s, u"31/12/2025"_s);
        fill(page, u"Ed_Costo"_s, u"1000"_s);
        fill(page, u"Ed_Depreciacion"_s, u"200"_s);
        fill(page, u"Ed_Valor_Contable"_s, u"800"_s);
        fill(page, u"EdProvision"_s, u"50"_s);
        fill(page, u"ed_Iva_Credito"_s, u"10"_s);
        fill(page, u"Ed_Valor_Final"_s, u"760"_s);
        fill(page, u"Cbo_Prohibicion"_s, u"N"_s);
        EXPECT_TRUE(env.ui().messages().isEmpty());
        click(page, u"BTN_Confirma"_s);
        EXPECT_EQ(v.mode(), real_estate::PageFrame::Mode::Browsing);
    });
    EXPECT_EQ(value(u"SELECT Cartera || '|' || Fecha_Desde || '|' || Costo_Actualizado || '|' || Valor_Final || '|' ||"
                    " Prohibicion_Gravamen || '|' || Iva_Credito FROM YQ_SUP_BRAIZ_DAT WHERE Fecha_Vigencia = '2025-12-31'"_s),
              u"VIDA01|2020-03-01|1000|760|N|10"_s);
}

TEST_F(PagesTest, TheBookValueAndFinalValueChecksRunOnLeavingTheirFields) {
    onPage(u"BTN_Vigencia"_s, [&](QDialog& page) {
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_Costo"_s, u"1000"_s);
        fill(page, u"Ed_Depreciacion"_s, u"200"_s);
        fill(page, u"Ed_Valor_Contable"_s, u"799"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"! Valor Contable Incorrecto !"_s);
        EXPECT_EQ(focusedName(page), u"Ed_Costo"_s);
        fill(page, u"Ed_Valor_Final"_s, u"700"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"! Valor Final podría estar incorrecto, verifique tasaciones !"_s);
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    });
}

TEST_F(PagesTest, AnExistingKeyIsReplacedOnlyWhenTheUserAgrees) {
    auto save = [&](const QString& costo) {
        onPage(u"BTN_Vigencia"_s, [&](QDialog& page) {
            click(page, u"BTN_Insertar"_s);
            fill(page, u"edFecha_Vigencia"_s, u"31/12/2024"_s);
            fill(page, u"Ed_Costo"_s, costo);
            fill(page, u"Cbo_Prohibicion"_s, u"S"_s);
            click(page, u"BTN_Confirma"_s);
        });
    };
    env.ui().answerQuestion(false);
    save(u"1"_s);
    EXPECT_EQ(env.ui().messages().last().title, u"Vigencia Bienes Raices"_s);
    EXPECT_EQ(value(u"SELECT Costo_Actualizado FROM YQ_SUP_BRAIZ_DAT WHERE Rol = '00123-00045'"_s), u"120000"_s);
    env.ui().answerQuestion(true);
    save(u"2"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, u"Rol = '00123-00045'"_s), 1);
    EXPECT_EQ(value(u"SELECT Costo_Actualizado || Prohibicion_Gravamen FROM YQ_SUP_BRAIZ_DAT WHERE Rol = '00123-00045'"_s),
              u"2S"_s);
}

struct PageCheck {
    const char* button;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* message;  // "" when the save is silently ignored
    const char* focus;
    const char* table;
};

class PageChecks : public PagesTest, public ::testing::WithParamInterface<PageCheck> {};

TEST_P(PageChecks, RefuseWithTheirMessageAndWriteNothing) {
    const PageCheck check = GetParam();
    const QString table = QString::fromLatin1(check.table);
    const int before = count(table);
    onPage(QString::fromLatin1(check.button), [&](QDialog& page) {
        click(page, u"BTN_Insertar"_s);
        for (const auto& [field, text] : check.fields) fill(page, QString::fromLatin1(field), QString::fromUtf8(text));
        env.ui().clear();
        click(page, u"BTN_Confirma"_s);
        if (*check.message == '\0') {
            EXPECT_TRUE(env.ui().messages().isEmpty());
        } else {
            ASSERT_FALSE(env.ui().messages().isEmpty());
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(check.message));
            EXPECT_EQ(env.ui().lastMessage().title, page.windowTitle());
        }
        if (*check.focus != '\0') {
            EXPECT_EQ(focusedName(page), QString::fromLatin1(check.focus));
        }
    });
    EXPECT_EQ(count(table), before);
}

const char* const kVigencia = "BTN_Vigencia";
const char* const kTasacion = "BTN_Tasacion";
const char* const kContrato = "Btn_Contrato";
const char* const kRecaudacion = "Btn_Recaudacion";

INSTANTIATE_TEST_SUITE_P(
    Save, PageChecks,
    ::testing::Values(
        PageCheck{kVigencia, {{"Cbo_Prohibicion", "N"}}, " Debe Ingresar Fecha de Vigencia", "edFecha_Vigencia",
                  "YQ_SUP_BRAIZ_DAT"},
        PageCheck{kVigencia, {{"edFecha_Vigencia", "31/12/2025"}}, " Debe Ingresar Prohibición", "Cbo_Prohibicion",
                  "YQ_SUP_BRAIZ_DAT"},
        PageCheck{kTasacion, {{"Ed_Tasacion1", "5000"}}, "", "", "YQ_SUP_BRAIZ_TAS"},
        PageCheck{kTasacion, {{"edFecha_Desde", "01/01/2025"}, {"Ed_Tasacion1", "5000"}}, " Debe Ingresar Tasador 1",
                  "Ed_Tasador1", "YQ_SUP_BRAIZ_TAS"},
        PageCheck{kTasacion, {{"edFecha_Desde", "01/01/2025"}, {"Ed_Tasacion2", "10"}}, " Debe Ingresar Tasador 2",
                  "Ed_Tasador2", "YQ_SUP_BRAIZ_TAS"},
        PageCheck{kContrato, {{"edFecha_Desde_Con", "01/01/2025"}}, "No se ha ingresado Fecha Hasta Contrato correcta ", "",
                  "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kContrato, {{"edFecha_Desde_Con", "01/01/2025"}, {"edFecha_Hasta_Con", "31/12/2024"}},
                  " Fecha desde no puede ser mayor a fecha hasta", "edFecha_Desde_Con", "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kContrato, {{"edFecha_Desde_Con", "01/01/2019"}, {"edFecha_Hasta_Con", "31/12/2024"}},
                  " Fecha desde del Contrato no puede ser Menor a fecha desde del Rol", "edFecha_Desde_Con",
                  "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kContrato, {{"edFecha_Desde_Con", "01/01/2025"}, {"edFecha_Hasta_Con", "31/12/2025"}},
                  " Debe Ingresar Nombre de Arrendador o Deudor", "Ed_Nombre_Arrendador_Deudor", "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kContrato,
                  {{"edFecha_Desde_Con", "01/01/2025"}, {"edFecha_Hasta_Con", "31/12/2025"}, {"Ed_Nombre_Arrendador_Deudor", "X"}},
                  " Debe Ingresar Rut de Arrendador o Deudor", "Ed_Rut_Arrendador_Deudor", "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kContrato,
                  {{"edFecha_Desde_Con", "01/01/2025"},
                   {"edFecha_Hasta_Con", "31/12/2025"},
                   {"Ed_Nombre_Arrendador_Deudor", "X"},
                   {"Ed_Rut_Arrendador_Deudor", "76086428-4"}},
                  " Rut ingreso es Erroneo", "Ed_Rut_Arrendador_Deudor", "YQ_SUP_BRAIZ_CONTRATO"},
        PageCheck{kRecaudacion, {{"Ed_Unidad", "L1"}, {"Ed_fecha_Pago", "99/99/2025"}}, "! Debe Ingresar Fecha de Pago !",
                  "Ed_fecha_Pago", "YQ_SUP_BRAIZ_ARRIENDO"}));

TEST_F(PagesTest, AnAppraisalWithoutAmountsNeedsNoAppraiser) {
    onPage(u"BTN_Tasacion"_s, [&](QDialog& page) {
        click(page, u"BTN_Insertar"_s);
        fill(page, u"edFecha_Desde"_s, u"01/01/2025"_s);
        fill(page, u"Ed_Tasacion1"_s, u"0"_s);
        click(page, u"BTN_Confirma"_s);
    });
    EXPECT_EQ(value(u"SELECT COALESCE(Fecha_Hasta, 'open') || '|' || Fecha_Desde_Master FROM YQ_SUP_BRAIZ_TAS"
                    " WHERE Fecha_Desde = '2025-01-01'"_s),
              u"open|2020-03-01"_s);
}

TEST_F(PagesTest, ALeaseIsSavedPerUnit) {
    onPage(u"Btn_Contrato"_s, [&](QDialog& page) {
        click(page, u"BTN_Insertar"_s);
        EXPECT_EQ(focusedName(page), u"Ed_Unidad"_s);
        fill(page, u"Ed_Unidad"_s, u"PISO 13"_s);
        fill(page, u"edFecha_Desde_Con"_s, u"01/01/2023"_s);
        fill(page, u"edFecha_Hasta_Con"_s, u"01/01/2023"_s);
        fill(page, u"Ed_Monto_Arriendo"_s, u"150,5"_s);
        fill(page, u"ed_Moneda"_s, u"UF"_s);
        fill(page, u"Ed_Nombre_Arrendador_Deudor"_s, u"estudio jurídico sur"_s);
        fill(page, u"Ed_Rut_Arrendador_Deudor"_s, u"76086428-5"_s);
        click(page, u"BTN_Confirma"_s);
    });
    // The demo's whole-property lease of the same start stays beside the unit's.
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_CONTRATO"_s, u"Rol = '00123-00045' AND Fecha_Desde_Con = '2023-01-01'"_s), 2);
    EXPECT_EQ(value(u"SELECT Nombre_Arrendatario_Deudor || '|' || Monto_Contrato || Moneda FROM YQ_SUP_BRAIZ_CONTRATO"
                    " WHERE Unidad = 'PISO 13'"_s),
              u"ESTUDIO JURÍDICO SUR|150.5UF"_s);
}

TEST_F(PagesTest, RentsAreKeptPerMonthEndWithoutPortfolio) {
    onPage(u"Btn_Recaudacion"_s, [&](QDialog& page) {
        auto& r = static_cast<real_estate::TFrmArriendosBRaiz&>(page);
        EXPECT_TRUE(r.Ed_Cartera->isHidden());
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_fecha_Pago"_s, u"15/02/2025"_s);
        EXPECT_EQ(r.Ed_fecha_Pago->text(), u"28/02/2025"_s);
        fill(page, u"Ed_facturacion_Mes"_s, u"4.500"_s);
        fill(page, u"Ed_valor_M2_Esperado"_s, u"3,75"_s);
        click(page, u"BTN_Confirma"_s);
    });
    EXPECT_EQ(value(u"SELECT FACTURACION_MES || '|' || VALOR_M2_ESPERADO || '|' || UNIDAD || '|' || FECHA_DESDE"
                    " FROM YQ_SUP_BRAIZ_ARRIENDO WHERE FECHA_PAGO = '2025-02-28'"_s),
              u"4500|3.75||2020-03-01"_s);
}

TEST_F(PagesTest, ARentSaveWhoseInsertFailsLeavesTheMonthAsItWas) {
    failWith(u"CREATE TRIGGER fail_rent BEFORE INSERT ON YQ_SUP_BRAIZ_ARRIENDO BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    env.ui().answerQuestion(true);
    onPage(u"Btn_Recaudacion"_s, [&](QDialog& page) {
        auto& r = static_cast<real_estate::TFrmArriendosBRaiz&>(page);
        click(page, u"BTN_Insertar"_s);
        fill(page, u"Ed_fecha_Pago"_s, u"31/03/2024"_s);
        fill(page, u"Ed_facturacion_Mes"_s, u"1"_s);
        click(page, u"BTN_Confirma"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL"_s);
        EXPECT_EQ(r.mode(), real_estate::PageFrame::Mode::New);
        EXPECT_EQ(r.figures[0]->text(), u"1"_s);
    });
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_ARRIENDO"_s, u"ROL = '00123-00045'"_s), 12);
    EXPECT_EQ(value(u"SELECT FACTURACION_MES FROM YQ_SUP_BRAIZ_ARRIENDO WHERE ROL = '00123-00045'"
                    " AND FECHA_PAGO = '2024-03-31'"_s),
              u"129500"_s);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(PagesTest, ASearchedRowIsChangedAndDeleted) {
    onPage(u"BTN_Vigencia"_s, [&](QDialog& page) {
        auto& v = static_cast<real_estate::TFrmVigenciaBRaiz&>(page);
        click(page, u"BTN_Modificar"_s);  // nothing shown: nothing happens
        EXPECT_EQ(v.mode(), real_estate::PageFrame::Mode::Browsing);
        session::DialogScript search;
        search.then([](QDialog& dialog) { dialog.accept(); });
        click(page, u"Btn_Rol"_s);
        EXPECT_EQ(v.edFecha_Vigencia->text(), u"31/12/2024"_s);
        EXPECT_EQ(v.Ed_Valor_Contable->text(), u"95000,00"_s);
        click(page, u"BTN_Modificar"_s);
        EXPECT_FALSE(v.edFecha_Vigencia->isEnabled());
        EXPECT_EQ(focusedName(page), u"Ed_Costo"_s);
        env.ui().answerQuestion(true);
        click(page, u"BTN_Eliminar"_s);
    });
    EXPECT_EQ(env.ui().messages().last().text, u"Está seguro de borrar el registro?"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, u"Rol = '00123-00045'"_s), 0);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s), 7);  // the other properties' values stay
}

TEST_F(PagesTest, ANewContractOfALeasedPropertyProposesItsPurchasesMaturity) {
    env.exec(u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Fecha_Vencimiento) VALUES ('BZLEASE01', '2020-01-01', '2030-06-30');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico, Instrumento)"
             " VALUES ('CORDILLERA', 'C', '5001', 2, 'VIDA01', 'BZLEASE01', 'BRAIZ');"
             "UPDATE YQ_SUP_BRAIZ SET Folio_Interno = '5001', Item_Omd = 2 WHERE Rol = '00123-00045'"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    onPage(u"Btn_Contrato"_s, [&](QDialog& page) {
        auto& c = static_cast<real_estate::TFrmContratoBRaiz&>(page);
        click(c, u"BTN_Insertar"_s);
        EXPECT_EQ(c.edFecha_Hasta_Con->text(), u"30/06/2030"_s);
    });
    // A direct holding (no folio) proposes nothing.
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00456-00012"_s, core::EncodeDate(2021, 7, 1)));
    onPage(u"Btn_Contrato"_s, [&](QDialog& page) {
        auto& c = static_cast<real_estate::TFrmContratoBRaiz&>(page);
        click(c, u"BTN_Insertar"_s);
        EXPECT_TRUE(session::fields::isBlank(c.edFecha_Hasta_Con));
    });
}

}  // namespace
