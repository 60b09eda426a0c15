#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "RealEstateFixture.h"
#include "support/FaultInjection.h"
#include "caches/DM_FuncionesMemory.h"
#include "real_estate/MenuEntries.h"
#include "session/shell/MenuCatalog.h"
#include "session/DM_Variables_Menu.h"
#include "core/DateTime.h"
#include "session/fields/TypedField.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

using RegisterTest = test::RealEstateTest;

// A field that the company's switches hide takes its label with it, and comes back with it.
TEST_F(RegisterTest, LabelsHideAndShowWithTheirFields) {
    const struct {
        const char* field;
        const char* label;
        const char* implication;
    } rows[] = {{"Ed_Credencial", "Credencial :", "DEUDOR"},
                {"Ed_Reg_Publico", "Registro Público :", "BRAIZ"},
                {"Ed_Porcentaje_Terreno", "% Terreno :", "PORC_TERRE"}};
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        for (const auto& row : rows) {
            env.exec(shown ? u"INSERT OR IGNORE INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', '%1')"_s.arg(QLatin1String(row.implication))
                           : u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = '%1'"_s.arg(QLatin1String(row.implication)));
        }
        DM_FuncionesMemory().clearAll();  // the switches are read again
        real_estate::TFrmBienesRaices form;
        form.show();
        for (const auto& row : rows) {
            const auto* field = form.findChild<QWidget*>(QString::fromLatin1(row.field));
            const QLabel* label = nullptr;
            for (const QLabel* l : form.findChildren<QLabel*>()) {
                if (l->text() == QString::fromUtf8(row.label)) label = l;
            }
            ASSERT_NE(field, nullptr) << row.field;
            ASSERT_NE(label, nullptr) << row.label;
            EXPECT_EQ(field->isVisibleTo(&form), shown) << row.field;
            EXPECT_EQ(label->isVisibleTo(&form), shown) << row.label;
        }
    }
}

TEST_F(RegisterTest, ANewPropertyIsSavedWithItsColumnsAndShown) {
    fillNewProperty();
    fill(*window, u"Ed_M2_Construccion"_s, u"1.250,5"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Datos Grabados con Exito"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00999-00001'"_s), 1);
    EXPECT_EQ(value(u"SELECT Empresa || '|' || Cartera || '|' || Fecha_Desde || '|' || Oficina || Local || '|' ||"
                    " Tipo_Instrumento || '|' || COALESCE(Folio_Interno, 'null') || '|' || Total_M2_Construccion ||"
                    " '|' || COALESCE(Fecha_Hasta, 'open') FROM YQ_SUP_BRAIZ WHERE Rol = '00999-00001'"_s),
              u"CORDILLERA|VIDA01|2025-01-01|SN|BRAIZ|null|1250.5|open"_s);
    EXPECT_EQ(window->state(), real_estate::TFrmBienesRaices::State::Browse);
}

// The search joins a leased property's folio and item as text, in each database's own way: SQL
// Server's "+" (it knows no "||"), which would add a number, so the item is made text first.
TEST_F(RegisterTest, TheSearchJoinsFolioAndItemInTheDatabasesOwnWay) {
    const QString joined = u"b.Folio_Interno%1'-'%1CAST(b.Item_Omd AS VARCHAR(20))"_s;
    const std::pair<core::DbKind, QString> kinds[] = {{core::DbKind::MsSql, joined.arg(u" + "_s)},
                                                      {core::DbKind::Oracle, joined.arg(u" || "_s)},
                                                      {core::DbKind::Sqlite, joined.arg(u" || "_s)}};
    for (const auto& [kind, expected] : kinds) {
        const QString sql = real_estate::propertySearchSql(core::Dialect::forKind(kind));
        EXPECT_TRUE(sql.contains(expected)) << sql.toStdString();
        if (kind == core::DbKind::MsSql) {
            EXPECT_FALSE(sql.contains(u"||"_s)) << sql.toStdString();
        }
    }
    env.exec(u"UPDATE YQ_SUP_BRAIZ SET Uso = 'L', Folio_Interno = '555', Item_Omd = 2 WHERE Rol = '00123-00045'"_s);
    core::Query q = env.db().query();
    q.prepare(real_estate::propertySearchSql(env.db().dialect()));
    q.bind(u":empresa"_s, u"CORDILLERA"_s);
    q.exec();
    QStringList found;
    while (q.next()) found << q.asString(0).trimmed() + u'=' + q.asString(QStringLiteral("Folio_Item")).trimmed();
    EXPECT_TRUE(found.contains(u"00123-00045=555-2"_s)) << found.join(u',').toStdString();
}

TEST_F(RegisterTest, AChangedPropertyReplacesItsRow) {
    // Written by the register loads only; the window does not show them.
    env.exec(u"UPDATE YQ_SUP_BRAIZ SET Prohibicion_Gravamen = 'S', CUENTA_ANALITICA = '3310-07'"
             " WHERE Rol = '00123-00045'"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    EXPECT_EQ(window->Ed_Ubicacion->text(), u"Av. Apoquindo 3000, piso 12"_s);
    click(*window, u"BTN_Modificar"_s);
    EXPECT_FALSE(window->Ed_Rol->isEnabled());
    fill(*window, u"Ed_Ubicacion"_s, u"Av. Apoquindo 3000, piso 14"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00123-00045'"_s), 1);
    EXPECT_EQ(value(u"SELECT Ubicacion || '/' || Arrendatario FROM YQ_SUP_BRAIZ WHERE Rol = '00123-00045'"_s),
              u"Av. Apoquindo 3000, piso 14/COMERCIAL ANDINA SPA"_s);
    EXPECT_EQ(value(u"SELECT Prohibicion_Gravamen || '/' || CUENTA_ANALITICA FROM YQ_SUP_BRAIZ"
                    " WHERE Rol = '00123-00045'"_s),
              u"S/3310-07"_s);
}

TEST_F(RegisterTest, AClosedPropertyIsReusedForANewPeriodAndKeepsTheOldRow) {
    env.exec(u"UPDATE YQ_SUP_BRAIZ SET Fecha_Hasta = '2023-06-30' WHERE Rol = '00456-00012'"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00456-00012"_s, core::EncodeDate(2021, 7, 1)));
    ASSERT_FALSE(window->Btn_Reutilizar->isHidden());
    click(*window, u"Btn_Reutilizar"_s);
    EXPECT_EQ(window->edFecha_Desde->text(), u"01/07/2023"_s);
    EXPECT_TRUE(session::fields::isBlank(window->edFecha_Hasta));
    // A start before the closed period is refused.
    fill(*window, u"edFecha_Desde"_s, u"30/06/2021"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Desde es Menor a Fecha Desde de Periodo Anterior (cerrado)"_s);
    fill(*window, u"edFecha_Desde"_s, u"01/07/2023"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(value(u"SELECT GROUP_CONCAT(Fecha_Desde || '-' || COALESCE(Fecha_Hasta, 'open'), ',') FROM"
                    " (SELECT * FROM YQ_SUP_BRAIZ WHERE Rol = '00456-00012' ORDER BY Fecha_Desde)"_s),
              u"2021-07-01-2023-06-30,2023-07-01-open"_s);
}

TEST_F(RegisterTest, AnOpenPropertyOffersNoReuse) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00456-00012"_s, core::EncodeDate(2021, 7, 1)));
    EXPECT_TRUE(window->Btn_Reutilizar->isHidden());
}

struct Spoil {
    const char* field;
    const char* text;
    const char* message;
    const char* focus;  // "" when no field is focused
};

class RegisterChecks : public test::RealEstateTest, public ::testing::WithParamInterface<Spoil> {};

TEST_P(RegisterChecks, RefuseWithTheirMessageFocusTheFieldAndWriteNothing) {
    const Spoil spoil = GetParam();
    fillNewProperty();
    fill(*window, QString::fromLatin1(spoil.field), QString::fromUtf8(spoil.text));
    const int before = count(u"YQ_SUP_BRAIZ"_s);
    env.ui().clear();
    click(*window, u"BTN_Confirma"_s);
    ASSERT_FALSE(env.ui().messages().isEmpty());
    EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(spoil.message));
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
    if (*spoil.focus != '\0') {
        EXPECT_EQ(focusedName(*window), QString::fromLatin1(spoil.focus));
    }
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s), before);
    EXPECT_EQ(window->state(), real_estate::TFrmBienesRaices::State::Inserting);
}

INSTANTIATE_TEST_SUITE_P(
    Save, RegisterChecks,
    ::testing::Values(
        Spoil{"Ed_Rol", "", "Debe Ingresar Rol", "Ed_Rol"},
        Spoil{"edFecha_Desde", "31/02/2025", "Fecha Desde Incorrecta", "edFecha_Desde"},
        Spoil{"edFecha_Hasta", "xx/01/2025", "Fecha Hasta Incorrecta", "edFecha_Hasta"},
        Spoil{"edFecha_Hasta", "31/12/2024", "Fecha Hasta es Menor a Fecha Desde", "edFecha_Desde"},
        Spoil{"Cbo_Tipo_Inmueble", "", "Debe ingresar Tipo Inmueble ", "Cbo_Tipo_Inmueble"},
        Spoil{"Cbo_Destino", "", "Debe ingresar Destino ", "Cbo_Destino"},
        Spoil{"Cbo_Uso", "", "Debe ingresar Codigo de Uso", "Cbo_Uso"},
        Spoil{"Cbo_Uso", "M", "Debe ingresar % Uso Propio", "Ed_Porcen_Uso_Propio"},
        Spoil{"Ed_Rol", "00123-00045", "Ya existe Rol vigente para esta fecha, verifique Rol ", "edFecha_Desde"},
        Spoil{"Cbo_Instrumento", "", "Debe Ingresar Tipo Instrumento", "Cbo_Instrumento"},
        Spoil{"Ed_Folio", "1001", "Debe ingresar datos Correctos de OMD", "Ed_Folio"},
        Spoil{"Cbo_Instrumento", "BCU", "No existe Equivalencia Para Instrumento : BCU", "Cbo_Instrumento"},
        Spoil{"Ed_Ubicacion", "", "Debe Ingresar Ubicación", "Ed_Ubicacion"},
        Spoil{"Tree_Comuna", "", "Debe Ingresar Comuna Válida", "Tree_Comuna"},
        Spoil{"Tree_Ciudad", "", "Debe Ingresar Ciudad Válida", "Tree_Ciudad"},
        Spoil{"Tree_Pais", "", "Debe Ingresar Pais Válido", "Tree_Pais"},
        Spoil{"edFecha_Compra", "15/13/2024", "Fecha de Compra Incorrecta", "edFecha_Compra"},
        Spoil{"Chk_Oficina", "N", "Debe Seleccionar un Tipo de Bien Raíz", ""}));

TEST_F(RegisterTest, AnInstrumentOfAnotherKindIsRefused) {
    env.exec(u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Nom_Instrumento, Tipo_Instrumento) VALUES ('TERRENO', 'x', 'BR');"
             "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
             " VALUES ('SUPER', 'INSTRUM', 'TERRENO', '2000-01-01', 'RF')"_s);
    window = std::make_unique<real_estate::TFrmBienesRaices>();
    window->show();
    fillNewProperty();
    fill(*window, u"Cbo_Instrumento"_s, u"TERRENO"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Equivalencia Para Instrumento : TERRENO es Diferente a CLEAS,BZ"_s);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, u"Rol = '00999-00001'"_s), 0);
}

TEST_F(RegisterTest, DeleteTakesValuesAndAppraisalsButLeavesLeaseAndRents) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    const QString rol = u"Rol = '00123-00045'"_s;
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, rol), 0);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, rol), 0);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_TAS"_s, rol), 0);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_CONTRATO"_s, rol), 1);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_ARRIENDO"_s, rol), 12);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s), 7);
}

// A database error half way leaves every table as it was.
TEST_F(RegisterTest, ADeleteFailingAtItsLastTableChangesNothing) {
    failWith(u"CREATE TRIGGER fail_tas BEFORE DELETE ON YQ_SUP_BRAIZ_TAS BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_SUP_BRAIZ_TAS"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    const QString rol = u"Rol = '00123-00045'"_s;
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ"_s, rol), 1);
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, rol), 1);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(RegisterTest, AChangeWhoseInsertFailsKeepsTheStoredRow) {
    failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_SUP_BRAIZ BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Ed_Ubicacion"_s, u"otra"_s);
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Error SQL"_s);
    EXPECT_EQ(value(u"SELECT Ubicacion FROM YQ_SUP_BRAIZ WHERE Rol = '00123-00045'"_s), u"Av. Apoquindo 3000, piso 12"_s);
    EXPECT_EQ(window->state(), real_estate::TFrmBienesRaices::State::Editing);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(RegisterTest, ACommuneGivesItsCityAndCountry) {
    window->insertRecord();
    fill(*window, u"Tree_Comuna"_s, u"13114"_s);
    EXPECT_EQ(window->Ed_Ciudad->text(), u"131"_s);
    EXPECT_EQ(window->Ed_Pais->text(), u"CL"_s);
}

TEST_F(RegisterTest, AnUnlistedCodeIsRefusedAndCleared) {
    window->insertRecord();
    fill(*window, u"Cbo_Uso"_s, u"ZZ"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Uso Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Uso"_s);
    EXPECT_TRUE(window->Cbo_Uso->currentText().isEmpty());
    fill(*window, u"Cbo_Cartera"_s, u"OTRA"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carteras"_s);
}

TEST_F(RegisterTest, PagesOpenOnlyForABrowsedProperty) {
    window->insertRecord();
    click(*window, u"BTN_Vigencia"_s);  // an undriven page would throw
    window->cancelRecord();
    click(*window, u"BTN_Vigencia"_s);
    SUCCEED();
}

// The portfolios offered follow the profile's consolidation level.
TEST_F(RegisterTest, AHoldingProfileListsThePortfoliosOfEveryCompanyOfTheHolding) {
    const auto portfolios = [&] {
        QStringList items;
        for (int i = 0; i < window->Cbo_Cartera->count(); ++i) items << window->Cbo_Cartera->itemText(i);
        return items;
    };
    EXPECT_EQ(portfolios(),
              (QStringList{QString(), u"ARGVIDA01"_s, u"CUI01"_s, u"PATRIM01"_s, u"VIDA"_s, u"VIDA01"_s}));

    env.exec(u"INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('GRUPO', 'HOLDING');"
             "INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('RARO', 'PAIS')"_s);
    DM_Variables_Menu().sperfil_usuario = u"GRUPO"_s;
    window = std::make_unique<real_estate::TFrmBienesRaices>();
    EXPECT_EQ(portfolios(), (QStringList{QString(), u"ARGVIDA01"_s, u"CUI01"_s, u"GENERAL01"_s, u"PATRIM01"_s,
                                         u"VIDA"_s, u"VIDA01"_s}));

    struct Refused {
        const char* perfil;
        const char* message;
    };
    env.exec(u"DELETE FROM YQ_SYS_DEF_HOLDING WHERE Codigo_Empresa = 'CORDILLERA'"_s);
    for (const Refused& r : {Refused{"GRUPO", "Empresa CORDILLERA no pertenece a ningun holding"},
                             Refused{"RARO", "No se ha definido nivel de consolidación para este perfil de usuario "}}) {
        env.ui().clear();
        DM_Variables_Menu().sperfil_usuario = QString::fromLatin1(r.perfil);
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(r.message));
        EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
        EXPECT_LE(window->Cbo_Cartera->count(), 1);
        EXPECT_FALSE(window->BTN_Insertar->isEnabled());
    }
}

TEST_F(RegisterTest, TheMenuEntryOpensTheRegister) {
    real_estate::addMenuEntries();
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_10_07"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, QStringList{u"Mantención de Tablas"_s});
    EXPECT_EQ(entry->caption, u"Bienes Raices"_s);
    std::unique_ptr<QWidget> created(entry->create());
    EXPECT_NE(qobject_cast<real_estate::TFrmBienesRaices*>(created.get()), nullptr);
    EXPECT_EQ(created->objectName(), entry->formName);
    session::MenuCatalog::remove(u"XJV_SU_10_07"_s);
}

// A change meets each fault a save can meet, from its first statement to the commit: the stored
// property stays as it was, the error is shown and the entry stays open.
class PropertyFaults : public RegisterTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(PropertyFaults, AChangeMeetingAFaultKeepsTheTableAsItWas) {
    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    click(*window, u"BTN_Modificar"_s);
    fill(*window, u"Ed_Ubicacion"_s, u"otra"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_BRAIZ"_s});
    test::inject(env, GetParam());
    click(*window, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_BRAIZ"_s}), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(window->state(), real_estate::TFrmBienesRaices::State::Editing);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, PropertyFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_BRAIZ"_s, 1, u"DELETE"_s),
                                           test::Fault::raise(u"YQ_SUP_BRAIZ"_s, 1),
                                           test::Fault::failCommit(u"YQ_SUP_BRAIZ"_s),
                                           test::Fault::renameColumn(u"YQ_SUP_BRAIZ"_s, u"Ubicacion"_s)));

}  // namespace
