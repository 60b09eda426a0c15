// The property register and its pages take numbers and dates only as such, codes only from their
// lists, and texts no longer than their columns.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/pages/TFrmArriendosBRaiz.h"
#include "real_estate/pages/TFrmContratoBRaiz.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "real_estate/pages/TFrmVigenciaBRaiz.h"
#include "session/dialogs/ModalDialog.h"
#include "support/SchemaWidths.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const TDateTime kStart = core::EncodeDate(2020, 3, 1);

template <class Page>
std::unique_ptr<QWidget> newPageRow() {
    auto page = std::make_unique<Page>(nullptr);
    page->setOwnerRecord({u"VIDA01"_s, u"00123-00045"_s, kStart});
    click(*page, u"BTN_Insertar"_s);
    return page;
}

class RealEstateTypedInput : public test::RealEstateTest {};

TEST_F(RealEstateTypedInput, EveryNumberAndDateFieldRefusesWhatIsNone) {
    const QList<test::EntryWindow> windows = {
        {u"property register"_s,
         [] {
             auto window = std::make_unique<real_estate::TFrmBienesRaices>();
             window->insertRecord();
             fill(*window, u"Cbo_Uso"_s, u"M"_s);  // mixed use opens "% Uso Propio" to typing
             return std::unique_ptr<QWidget>(std::move(window));
         },
         {u"edFecha_Desde"_s, u"edFecha_Hasta"_s, u"edFecha_Compra"_s, u"Ed_Porcen_Uso_Propio"_s, u"Ed_Plazo"_s, u"Ed_Item"_s,
          u"Ed_M2_Terreno"_s, u"Ed_M2_Construccion"_s},
         u"BTN_Confirma"_s, {u"YQ_SUP_BRAIZ"_s}},
        {u"values in force"_s, newPageRow<real_estate::TFrmVigenciaBRaiz>,
         {u"edFecha_Vigencia"_s, u"Ed_Costo"_s, u"Ed_Depreciacion"_s, u"Ed_Valor_Contable"_s, u"EdProvision"_s, u"ed_Iva_Credito"_s,
          u"Ed_Valor_Final"_s, u"Ed_Copropietaria"_s},
         u"BTN_Confirma"_s, {u"YQ_SUP_BRAIZ_DAT"_s}},
        {u"appraisals"_s, newPageRow<real_estate::TFrmTasacionBRaiz>,
         {u"edFecha_Desde"_s, u"EdFecha_Hasta"_s, u"Ed_Tasacion1"_s, u"edFecha_Tasacion1"_s, u"Ed_Tasacion2"_s,
          u"EdFecha_Tasacion2"_s},
         u"BTN_Confirma"_s, {u"YQ_SUP_BRAIZ_TAS"_s}},
        {u"lease contract"_s, newPageRow<real_estate::TFrmContratoBRaiz>,
         {u"edFecha_Desde_Con"_s, u"edFecha_Hasta_Con"_s, u"Ed_Monto_Arriendo"_s}, u"BTN_Confirma"_s,
         {u"YQ_SUP_BRAIZ_CONTRATO"_s}},
        {u"rent collection"_s, newPageRow<real_estate::TFrmArriendosBRaiz>,
         {u"Ed_fecha_Pago"_s, u"Ed_facturacion_Mes"_s, u"Ed_Morosidad_entre_2_3_anos"_s}, u"BTN_Confirma"_s,
         {u"YQ_SUP_BRAIZ_ARRIENDO"_s}},
    };
    for (const test::EntryWindow& window : windows) test::expectTypedInputRefused(env, window);
}

TEST_F(RealEstateTypedInput, AUsefulLifeThatIsNoNumberIsRefusedNotStoredAsZero) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, kStart));
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Ed_Plazo"_s, u"960a"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Vida Util Total: '960a' no es un número válido"_s);
    EXPECT_EQ(focusedName(*window), u"Ed_Plazo"_s);
    EXPECT_EQ(value(u"SELECT Plazo_vida_util FROM YQ_SUP_BRAIZ WHERE Rol = '00123-00045'"_s), u"960"_s);
    fill(*window, u"Ed_Plazo"_s, u"600"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(value(u"SELECT Plazo_vida_util FROM YQ_SUP_BRAIZ WHERE Rol = '00123-00045'"_s), u"600"_s);
}

TEST_F(RealEstateTypedInput, EveryLookUpRefusesAnUnlistedCodeAndClearsIt) {
    struct Case {
        const char* field;
        const char* kind;
    } cases[] = {{"Cbo_Relacion", "Relacion"},
                 {"Cbo_Tipo_Deudor", "Tipo Deudor"},
                 {"Cbo_Compra_Entidad_Rel", "Entidad Relacionada Compra"},
                 {"Cbo_Tipo_Gestion", "Tipo Gestion"}};
    window->insertRecord();
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        fill(*window, field, u"ZZ"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código %1 Incorrecto!"_s.arg(QString::fromLatin1(c.kind))) << c.field;
        EXPECT_TRUE(window->findChild<QComboBox*>(field)->currentText().isEmpty()) << c.field;
    }
}

TEST_F(RealEstateTypedInput, TheBookValueIsCheckedAtTheAmountsTwoDecimals) {
    auto page = newPageRow<real_estate::TFrmVigenciaBRaiz>();
    fill(*page, u"Ed_Costo"_s, u"1000,30"_s);
    fill(*page, u"Ed_Depreciacion"_s, u"200,10"_s);
    fill(*page, u"Ed_Valor_Contable"_s, u"800,20"_s);
    EXPECT_TRUE(env.ui().messages().isEmpty()) << env.ui().lastMessage().text.toStdString();
    fill(*page, u"Ed_Valor_Contable"_s, u"800,21"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"! Valor Contable Incorrecto !"_s);
}

// A text longer than its column is cut to it or refused, whichever field the window stores it from.
TEST_F(RealEstateTypedInput, NoFieldTakesMoreThanItsColumnHolds) {
    struct Field {
        const char* name;
        const char* table;
        const char* column;
    };
    const Field registerFields[] = {
        {"Ed_Rol", "YQ_SUP_BRAIZ", "Rol"},
        {"Cbo_Tipo_Inmueble", "YQ_SUP_BRAIZ", "Tipo_Inmueble"},
        {"Cbo_Destino", "YQ_SUP_BRAIZ", "Destino"},
        {"Cbo_Uso", "YQ_SUP_BRAIZ", "Uso"},
        {"Cbo_Tipo_Deudor", "YQ_SUP_BRAIZ", "Tipo_Deudor"},
        {"Cbo_Instrumento", "YQ_SUP_BRAIZ", "Tipo_Instrumento"},
        {"Ed_Folio", "YQ_SUP_BRAIZ", "Folio_Interno"},
        {"Ed_Codigo_Externo", "YQ_SUP_BRAIZ", "Codigo_Externo"},
        {"Ed_Arrendatario", "YQ_SUP_BRAIZ", "Arrendatario"},
        {"Cbo_Relacion", "YQ_SUP_BRAIZ", "Relacion"},
        {"Ed_Ubicacion", "YQ_SUP_BRAIZ", "Ubicacion"},
        {"Cbo_Compra_Entidad_Rel", "YQ_SUP_BRAIZ", "Compra_Entidad_Rel"},
        {"Cbo_Moneda_Braiz", "YQ_SUP_BRAIZ", "Moneda_Braiz"},
        {"Ed_Credencial", "YQ_SUP_BRAIZ", "Credencial"},
        {"Ed_Reg_Publico", "YQ_SUP_BRAIZ", "reg_publico"},
        {"Ed_Regulador", "YQ_SUP_BRAIZ", "REGULADOR"},
    };
    const Field leaseFields[] = {
        {"Ed_Unidad", "YQ_SUP_BRAIZ_CONTRATO", "Unidad"},
        {"ed_Moneda", "YQ_SUP_BRAIZ_CONTRATO", "Moneda"},
        {"Ed_Nombre_Arrendador_Deudor", "YQ_SUP_BRAIZ_CONTRATO", "Nombre_Arrendatario_Deudor"},
        {"Ed_Rut_Arrendador_Deudor", "YQ_SUP_BRAIZ_CONTRATO", "Rut_Arrendatario_Deudor"},
        {"Ed_Tipo_Contrato", "YQ_SUP_BRAIZ_CONTRATO", "Tipo_Contrato"},
        {"Ed_Actividad_Economica", "YQ_SUP_BRAIZ_CONTRATO", "Codigo_Actividad_Economica"},
        {"Ed_Relacion", "YQ_SUP_BRAIZ_CONTRATO", "Relacion"},
    };
    const Field appraisalFields[] = {
        {"Ed_Tasador1", "YQ_SUP_BRAIZ_TAS", "Nombre_Tasador_1"},
        {"Ed_Tasador2", "YQ_SUP_BRAIZ_TAS", "Nombre_Tasador_2"},
    };
    window->insertRecord();
    const auto check = [](QWidget& form, const Field& f) {
        SCOPED_TRACE(f.name);
        const int width = test::columnWidth(QString::fromLatin1(f.table), QString::fromLatin1(f.column));
        ASSERT_GT(width, 0);
        fill(form, QString::fromLatin1(f.name), QString(width + 5, u'Q'));
        QWidget* field = form.findChild<QWidget*>(QString::fromLatin1(f.name));
        auto* line = qobject_cast<QLineEdit*>(field);
        if (auto* combo = qobject_cast<QComboBox*>(field)) line = combo->lineEdit();
        ASSERT_NE(line, nullptr);
        EXPECT_LE(line->text().size(), width);
    };
    for (const Field& f : registerFields) check(*window, f);
    auto lease = newPageRow<real_estate::TFrmContratoBRaiz>();
    for (const Field& f : leaseFields) check(*lease, f);
    auto appraisal = newPageRow<real_estate::TFrmTasacionBRaiz>();
    for (const Field& f : appraisalFields) check(*appraisal, f);
}

TEST_F(RealEstateTypedInput, ALeaseStoresItsCodesCutToTheirColumns) {
    auto lease = newPageRow<real_estate::TFrmContratoBRaiz>();
    auto& page = static_cast<real_estate::TFrmContratoBRaiz&>(*lease);
    fill(page, u"edFecha_Desde_Con"_s, u"01/02/2024"_s);
    fill(page, u"edFecha_Hasta_Con"_s, u"31/01/2026"_s);
    fill(page, u"Ed_Monto_Arriendo"_s, u"150,5"_s);
    fill(page, u"ed_Moneda"_s, u"UF"_s);
    fill(page, u"Ed_Nombre_Arrendador_Deudor"_s, u"estudio sur"_s);
    fill(page, u"Ed_Rut_Arrendador_Deudor"_s, u"76086428-5"_s);
    // What a stored row or a list may still hand the fields past the typing limit.
    page.Ed_Actividad_Economica->lineEdit()->setMaxLength(32767);
    page.Ed_Relacion->lineEdit()->setMaxLength(32767);
    page.Ed_Actividad_Economica->setEditText(u"4711ABCDEFGH"_s);
    page.Ed_Relacion->setEditText(u"NRX"_s);
    click(page, u"BTN_Confirma"_s);
    EXPECT_EQ(value(u"SELECT Codigo_Actividad_Economica || '|' || Relacion FROM YQ_SUP_BRAIZ_CONTRATO"
                    " WHERE Fecha_Desde_Con = '2024-02-01'"_s),
              u"4711ABCDEF|NR"_s);
}

}  // namespace
