#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "circular1835/b1/registers/ProvisionRegister.h"
#include "circular1835/b1/registers/TFrmCargaValoresProvision_B1.h"
#include "circular1835/b1/registers/TFrmIngValoresProvision_B1.h"
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"
#include "core/AnsiTextFile.h"
#include "reports/export/GeneratedFiles.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/shell/RunningForm.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"
#include "support/TypedInput.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmValoresProvisionB1;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const QString kDialogTitle = u"Mantenedor Inst. de Deuda Fija y Variable Archivo B5"_s;
const QString kWindowTitle = u"Mantención de Valores Provision /Deterioro / Impairment"_s;

// The demo closing of 28/06/2024 holds the company's provision of the UF bullet (CRF 8502/1,
// PROV-1629); the test adds a purchase under the demo's operation code "C", which the entry
// dialog offers. The demo's year-end impairment (of the IFRS notes) is left out, so the register
// holds that one set.
class ProvisionRegisterTest : public ::testing::Test {
  protected:
    ProvisionRegisterTest() {
        test::startDemoUserSession();
        env.exec(u"DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = '2024-12-31';"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Emisor,"
                 " Nemotecnico, Moneda_Instrum) VALUES ('CORDILLERA', 'C', '7001', 1, 'VIDA01', 'BESTADO', 'BEST-D',"
                 " 'CLP')"_s);
        window = std::make_unique<TFrmValoresProvisionB1>();
        window->show();
    }

    // A complete entry; the test then spoils a field.
    static void fillValue(QDialog& d, const QString& folio = u"7001"_s, const QString& valor = u"1.500,25"_s) {
        fill(d, u"Ed_Folio_Interno"_s, folio);
        fill(d, u"Ed_Item_Omd"_s, u"1"_s);
        fill(d, u"Cbo_Codigo_Proceso"_s, u"DET_ADIC"_s);
        fill(d, u"Cbo_Moneda"_s, u"CLP"_s);
        fill(d, u"Ed_Valor"_s, valor);
        fill(d, u"Cbo_Modelo_Propio"_s, u"S"_s);
        fill(d, u"Ed_Stage"_s, u"2"_s);
        fill(d, u"Ed_Precio"_s, u"97,52"_s);
    }

    void newSet(const QString& fecha) {
        window->BTN_NuevoClick();
        fill(*window, u"Fecha_Cierre"_s, fecha);
    }

    void insertValue(std::function<void(QDialog&)> extra = {}, const QString& folio = u"7001"_s) {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillValue(d, folio);
            if (extra) extra(d);
            click(d, u"BTN_Aceptar"_s);
        });
        window->Insertar1Click();
    }

    // Picks the pair of the search list whose date reads fecha; cancels when none does.
    void search(const QString& fecha, QStringList* shown = nullptr) {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            auto& pick = static_cast<TFrmBusqueda&>(d);
            for (int r = 0; r < pick.visibleRowCount(); ++r) {
                if (shown) *shown << pick.visibleText(r, 0) + u' ' + pick.visibleText(r, 1);
                if (pick.visibleText(r, 0) == fecha) {
                    pick.setCurrentVisibleRow(r);
                    pick.accept();
                    return;
                }
            }
            pick.reject();
        });
        window->BTN_BuscarClick();
    }

    QString stored(const QString& where = u"1 = 1"_s) {
        core::Query q = env.db().query();
        QStringList columns;
        for (const char* c : {"Empresa", "Transaccion", "Folio_Interno", "Item_Omd", "Fecha_Desde", "Fecha_Hasta",
                              "Codigo_Proceso", "Moneda", "Valor", "Tipo_Carga", "Modelo_Propio", "Stage", "Precio",
                              "DETERIORO_UNITARIO"})
            columns << u"COALESCE(%1, '-')"_s.arg(QString::fromLatin1(c));
        q.exec(u"SELECT "_s + columns.join(u" || '|' || "_s) + u" FROM YQ_RES_PROV_IMPAIRMENT WHERE "_s + where +
               u" ORDER BY Empresa, Fecha_Desde, Codigo_Proceso, Folio_Interno"_s);
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmValoresProvisionB1> window;
};

const QString kDemoRow = u"CORDILLERA|CRF|8502|1|2024-06-28|2024-06-28|PROV-1629|CLP|3756436|1|SI|2|-|0.02"_s;

TEST_F(ProvisionRegisterTest, EachMissingEntryIsRefusedInOrderAndKeepsTheDialogOpen) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Ed_Folio_Interno", "", " Folio Interno Incorrecto"},
        {"Ed_Item_Omd", "", " Debe Ingresar Item OMD"},
        {"Ed_Fecha_Desde", "", " Debe Ingresar Fecha Desde"},
        {"Ed_Fecha_Desde", "31/02/2024", " Debe Ingresar Fecha Desde"},
        {"Cbo_Codigo_Proceso", nullptr, " Debe Ingresar Código de proceso"},
        {"Cbo_Moneda", nullptr, " Debe Ingresar Moneda"},
        {"Ed_Valor", "0", " Debe Ingresar Valor"},
        {"Cbo_Modelo_Propio", "", " Debe Ingresar Modelo Propio"},
    };
    newSet(u"30/06/2024"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        bool stayedOpen = false;
        QString focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillValue(d);
            if (c.value == nullptr) {
                d.findChild<QComboBox*>(field)->setCurrentIndex(-1);
            } else {
                fill(d, field, QString::fromLatin1(c.value));
            }
            env.ui().clear();
            click(d, u"BTN_Aceptar"_s);
            stayedOpen = d.result() != QDialog::Accepted;
            focus = focusedName(d);
        });
        window->Insertar1Click();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(focus, field);
        ASSERT_EQ(env.ui().messages().size(), 1);
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(env.ui().lastMessage().title, kDialogTitle);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(window->T_Provision.recordCount(), 0);
    }
}

TEST_F(ProvisionRegisterTest, AnEarlierEndDateIsOnlyAWarning) {
    newSet(u"30/06/2024"_s);
    insertValue([](QDialog& d) {
        fill(d, u"Ed_Fecha_Desde"_s, u"10/06/2024"_s);
        fill(d, u"Ed_Fecha_Hasta"_s, u"01/06/2024"_s);
    });
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    EXPECT_EQ(env.ui().lastMessage().text, u"Atención Fecha Hasta es anterior a Fecha Desde"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 1);
}

TEST_F(ProvisionRegisterTest, LeavingTheItemChecksThePurchaseOfTheDialogsOperation) {
    const struct {
        const char* folio;
        const char* item;
        bool exists;
    } cases[] = {
        {"7001", "1", true},
        {"7001", "2", false},
        {"8502", "1", false},  // a purchase, but under CRF: the dialog's operation is "C"
    };
    newSet(u"30/06/2024"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folio);
        QString focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(u"Ed_Transaccion"_s)->text(), u"C"_s);
            fill(d, u"Ed_Folio_Interno"_s, QString::fromLatin1(c.folio));
            env.ui().clear();
            fill(d, u"Ed_Item_Omd"_s, QString::fromLatin1(c.item));
            focus = focusedName(d);
        });
        window->Insertar1Click();
        if (c.exists) {
            EXPECT_TRUE(env.ui().messages().isEmpty());
        } else {
            EXPECT_EQ(env.ui().lastMessage().text, u" Folio/Item Incorrectos, No existe operación"_s);
            EXPECT_EQ(focus, u"Ed_Folio_Interno"_s);
        }
    }
}

TEST_F(ProvisionRegisterTest, ASetIsStoredUnderTheWindowDateAndSavingAgainGivesTheSameRows) {
    // Rows the set of CORDILLERA at 30/06 must leave alone: another company's, another date's,
    // and one of a process code that is no provision process.
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('OTRA', 'C', '1', 1, '2024-06-30', 'PROV-1629', 5);"
             "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('CORDILLERA', 'C', '1', 1, '2024-06-30', 'IFRS9', 6);"
             "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('CORDILLERA', 'C', '9', 1, '2024-06-30', 'DET_TOTAL', 7)"_s);
    const QString kSetOfTheDay =
        u"Empresa = 'CORDILLERA' AND Fecha_Desde = '2024-06-30' AND Codigo_Proceso IN ('PROV-1629', 'DET_ADIC', 'DET_TOTAL')"_s;
    const QString others = stored(u"NOT ("_s + kSetOfTheDay + u')');

    newSet(u"30/06/2024"_s);
    insertValue([](QDialog& d) {
        fill(d, u"Ed_Fecha_Desde"_s, u"01/01/2020"_s);
        fill(d, u"Ed_Fecha_Hasta"_s, u"15/03/2021"_s);
    });
    insertValue([](QDialog& d) {
        fill(d, u"Cbo_Codigo_Proceso"_s, u"PROV-1629"_s);
        fill(d, u"Ed_Tipo_Carga"_s, u"x"_s);
        fill(d, u"Ed_Stage"_s, QString());
        fill(d, u"Ed_Precio"_s, QString());
        fill(d, u"Ed_Deterioro_Unitario"_s, u"0,0012"_s);
    });
    ASSERT_EQ(window->T_Provision.recordCount(), 2);
    EXPECT_FALSE(window->Fecha_Cierre->isEnabled());

    const QString expected =
        u"CORDILLERA|C|7001|1|2024-06-30|2024-06-30|DET_ADIC|CLP|1500.25|1|S|2|97.52|-\n"
        "CORDILLERA|C|7001|1|2024-06-30|2024-06-30|PROV-1629|CLP|1500.25|X|S|-|-|0.0012"_s;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        env.ui().clear();
        click(*window, u"BTN_Grabar"_s);
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Information);
        EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
        EXPECT_EQ(stored(kSetOfTheDay), expected);
        EXPECT_EQ(stored(u"NOT ("_s + kSetOfTheDay + u')'), others);
        EXPECT_EQ(window->T_Provision.recordCount(), 2);
    }
}

TEST_F(ProvisionRegisterTest, AFailedSaveKeepsTheStoredSetWhole) {
    search(u"28/06/2024"_s);
    click(*window, u"BTN_Modificar"_s);
    // The same holding and process twice: the second insertion is refused by the table's key.
    insertValue();
    insertValue();
    env.ui().clear();
    click(*window, u"BTN_Grabar"_s);
    EXPECT_EQ(stored(), kDemoRow);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(env.ui().contains(u"Valores Grabados con Exito"_s));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(window->T_Provision.recordCount(), 3);
}

TEST_F(ProvisionRegisterTest, ASearchLoadsTheCompanysSetOfThePickedDateLocked) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Moneda, Valor) VALUES ('OTRA', 'C', '1', 1, '2024-05-31', 'PROV-1629', 'CLP', 5)"_s);
    QStringList shown;
    search(u"28/06/2024"_s, &shown);
    EXPECT_EQ(shown, (QStringList{u"31/05/2024 PROV-1629"_s, u"28/06/2024 PROV-1629"_s}));
    ASSERT_EQ(window->T_Provision.recordCount(), 1);
    const circular1835::ProvisionValue v = circular1835::provisionAt(window->T_Provision, 0);
    EXPECT_EQ(v.transaccion, u"CRF"_s);
    EXPECT_EQ(v.folioInterno, u"8502"_s);
    EXPECT_EQ(v.valor, 3756436);
    EXPECT_EQ(v.stage, 2);
    EXPECT_FALSE(v.precio.has_value());
    EXPECT_EQ(v.fechaHasta, core::EncodeDate(2024, 6, 28));
    // The grid writes amounts as the printed reports do: Chilean on a bare system, else the desktop's.
    EXPECT_EQ(window->Grid_Valores->model()->index(0, 7).data().toString(), u"3.756.436,00"_s);
    {
        const test::LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(window->Grid_Valores->model()->index(0, 7).data().toString(), u"3,756,436.00"_s);
    }
    EXPECT_EQ(window->Grid_Valores->model()->headerData(7, Qt::Horizontal).toString(), u"Valor"_s);
    EXPECT_FALSE(window->Fecha_Cierre->isEnabled());
    EXPECT_FALSE(window->Insertar1->isEnabled());
    EXPECT_TRUE(window->BTN_Grabar->isEnabled());

    // Only another company has values that day: the date is taken, the list stays empty.
    search(u"31/05/2024"_s);
    EXPECT_EQ(window->Fecha_Cierre->text(), u"31/05/2024"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 0);
    EXPECT_FALSE(window->Fecha_Cierre->isEnabled());

    // The valuation parameter narrows the dates to its process.
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('VALORIZA', 'CODPROCDET', 'DET_ADIC')"_s);
    shown.clear();
    search(u"none"_s, &shown);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u", "_s).toStdString();
    EXPECT_EQ(window->sCodigo_Proceso_Deterioro, u"DET_ADIC"_s);
}

TEST_F(ProvisionRegisterTest, ASearchedSetOfSeveralProcessesIsSavedWhole) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Fecha_Hasta, Codigo_Proceso, Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('CORDILLERA', 'C',"
             " '7001', 1, '2024-06-28', '2024-06-28', 'DET_ADIC', 'UF', 10, '2', 'NO')"_s);
    const QString before = stored();
    search(u"28/06/2024"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 2);
    // Saving needs the edit button first.
    click(*window, u"BTN_Grabar"_s);
    EXPECT_FALSE(env.ui().contains(u"Valores Grabados con Exito"_s));
    click(*window, u"BTN_Modificar"_s);
    click(*window, u"BTN_Grabar"_s);
    EXPECT_TRUE(env.ui().contains(u"Valores Grabados con Exito"_s));
    EXPECT_EQ(stored(), before);
}

TEST_F(ProvisionRegisterTest, ModifyingARowKeepsItsOperationAndDeletingOneTouchesOnlyTheList) {
    search(u"28/06/2024"_s);
    click(*window, u"BTN_Modificar"_s);
    window->Grid_Valores->setCurrentIndex(window->Grid_Valores->model()->index(0, 0));
    QString shownTransaccion;
    {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            shownTransaccion = d.findChild<QLineEdit*>(u"Ed_Transaccion"_s)->text();
            env.ui().clear();
            fill(d, u"Ed_Item_Omd"_s, u"1"_s);  // CRF 8502/1 is a purchase: no complaint
            EXPECT_TRUE(env.ui().messages().isEmpty());
            fill(d, u"Ed_Valor"_s, u"4.000.000"_s);
            click(d, u"BTN_Aceptar"_s);
        });
        window->Modificar1Click();
    }
    EXPECT_EQ(shownTransaccion, u"CRF"_s);
    click(*window, u"BTN_Grabar"_s);
    EXPECT_EQ(stored(), QString(kDemoRow).replace(u"3756436"_s, u"4000000"_s));

    env.ui().answerQuestion(false);
    window->Eliminar1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta Seguro de borrar el Registro?"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 1);
    env.ui().answerQuestion(true);
    window->Eliminar1Click();
    EXPECT_EQ(window->T_Provision.recordCount(), 0);
    EXPECT_NE(stored(), QString());
}

TEST_F(ProvisionRegisterTest, DeletingADateAsksAndThenReturnsToIdle) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('OTRA', 'C', '1', 1, '2024-06-28', 'PROV-1629', 5)"_s);
    search(u"28/06/2024"_s);
    env.ui().answerQuestion(false);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta Seguro de borrar Valores Para Archivo Provision B1  con Fecha 28/06/2024"_s);
    EXPECT_NE(stored(u"Empresa = 'CORDILLERA'"_s), QString());

    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(u"Empresa = 'CORDILLERA'"_s), QString());
    EXPECT_NE(stored(u"Empresa = 'OTRA'"_s), QString());
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Eliminados "_s);
    EXPECT_TRUE(window->Fecha_Cierre->isEnabled());
    EXPECT_EQ(window->fechaCierre(), core::kNullDate);
    EXPECT_EQ(window->T_Provision.recordCount(), 0);
    EXPECT_TRUE(window->BTN_Buscar->isEnabled());
}

TEST_F(ProvisionRegisterTest, AFailedDeletionSaysSoAndKeepsTheSet) {
    env.db().query().exec(u"CREATE TRIGGER no_delete BEFORE DELETE ON YQ_RES_PROV_IMPAIRMENT"
                          " BEGIN SELECT RAISE(ABORT, 'borrado rechazado'); END"_s);
    search(u"28/06/2024"_s);
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Eliminar"_s);
    EXPECT_TRUE(env.ui().contains(u"borrado rechazado"_s));
    EXPECT_FALSE(env.ui().contains(u"Valores Eliminados"_s));
    EXPECT_EQ(stored(), kDemoRow);
    EXPECT_EQ(window->T_Provision.recordCount(), 1);
}

// While another window's run holds the session the deletion is refused first: no question is asked
// of a delete that cannot be written, and the set stays stored and shown.
TEST_F(ProvisionRegisterTest, ADeletionDuringAnotherWindowsRunIsRefusedBeforeItsQuestion) {
    search(u"28/06/2024"_s);
    QWidget load;
    load.setWindowTitle(u"Carga Flujos Pasivos"_s);
    const session::RunningForm run(load);
    env.ui().clear();
    env.ui().answerQuestion(true);  // a question asked would be answered yes
    click(*window, u"BTN_Eliminar"_s);
    ASSERT_EQ(env.ui().messages().size(), 1);
    EXPECT_EQ(env.ui().lastMessage().text, u"Hay un proceso en curso en «Carga Flujos Pasivos»: espere a que termine."_s);
    EXPECT_EQ(stored(), kDemoRow);
    EXPECT_EQ(window->T_Provision.recordCount(), 1);
    env.ui().clear();
}

TEST_F(ProvisionRegisterTest, ANewSetAsksBeforeDroppingTheSetOnScreen) {
    EXPECT_FALSE(window->BTN_Grabar->isEnabled());
    EXPECT_FALSE(window->BTN_Eliminar->isEnabled());
    EXPECT_FALSE(window->BTN_Modificar->isEnabled());
    search(u"28/06/2024"_s);
    env.ui().answerQuestion(false);
    click(*window, u"BTN_Nuevo"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Desea Perder Valores en Pantalla "_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 1);
    env.ui().answerQuestion(true);
    click(*window, u"BTN_Nuevo"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 0);
    EXPECT_TRUE(window->Fecha_Cierre->isEnabled());
    EXPECT_TRUE(window->Fecha_Cierre->text().remove(u'/').trimmed().isEmpty());
    EXPECT_TRUE(window->Insertar1->isEnabled());
    EXPECT_FALSE(window->BTN_Buscar->isEnabled());
}

TEST_F(ProvisionRegisterTest, TheListingTakesEveryCompanysRowsOfTheDate) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('OTRA', 'C', '1', 1, '2024-06-28', 'IFRS9', 5);"
             "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde,"
             " Codigo_Proceso, Valor) VALUES ('OTRA', 'C', '2', 1, '2024-06-27', 'IFRS9', 5)"_s);
    core::Query q = env.db().query();
    q.prepare(circular1835::provisionReportSql());
    q.bindAll(circular1835::provisionReportParams(core::EncodeDate(2024, 6, 28)));
    q.exec();
    QStringList rows;
    while (q.next()) rows << q.asString(u"Empresa"_s) + u'/' + q.asString(u"Folio_Interno"_s);
    EXPECT_EQ(rows, (QStringList{u"CORDILLERA/8502"_s, u"OTRA/1"_s}));
    EXPECT_EQ(circular1835::provisionReportTitle(core::EncodeDate(2024, 6, 28)),
              u"Mantención de Valores Provision /Deterioro / Impairment al 28/06/2024"_s);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DM_Variables_Menu().sDirExcel = dir.path() + u'/';
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    reports::ScopedFileOpener opener;
    fill(*window, u"Fecha_Cierre"_s, u"28/06/2024"_s);
    click(*window, u"BTN_Informe"_s);
    EXPECT_EQ(opener.opened().size(), 1);
}


TEST_F(ProvisionRegisterTest, TheTemplateUsesTheProgramsSeparatorAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const test::TemporaryFolder temp(dir.path());
    QFile ini(dir.filePath(u"xjv.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Excel]\nSeparador=|x\n");
    ini.close();
    DM_Variables_Menu().sArchivo_Ini = ini.fileName();
    reports::ScopedFileOpener opener;

    const QString path = window->BTN_EstructuraClick();
    ASSERT_EQ(QFileInfo(path).fileName(), u"Impairment.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("FECHA PROCESO|TRANSACCION|FOLIO INTERNO|ITEM OMD|CODIGO PROCESO|MONEDA|VALOR|MODELO PROPIO|"
                         "STAGE (OPCIONAL)|PRECIO (OPCIONAL)|DETERIORO UNITARIO (OPCIONAL)|EMPRESA (OPCIONAL)"
                         "RECUERDE ELIMINAR ESTA FILA DE TITULOS ANTES DE SUBIR EL ARCHIVO \r\n"
                         "31122002|C|39084|2|PROV-1629|CLP|405980|SI|1|97.52|0.00056368|EMPRESAXYZ \r\n"));
    f.close();
    EXPECT_EQ(opener.opened(), QStringList{path});
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);

    // An existing file is kept when the user says no.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mine");
    f.close();
    env.ui().answerQuestion(false);
    EXPECT_EQ(window->BTN_EstructuraClick(), QString());
    EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"El archivo : "_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
    f.close();
    env.ui().answerQuestion(true);
    EXPECT_EQ(window->BTN_EstructuraClick(), path);
    EXPECT_EQ(opener.opened().size(), 2);
}

// The template made under either decimal separator loads its sample back under the same one (the
// demo's holding, process and company in place of the sample's).
TEST_F(ProvisionRegisterTest, TheTemplatesSampleLoadsUnderEitherDecimalSeparator) {
    QTemporaryDir dir;
    const test::TemporaryFolder temp(dir.path());
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    reports::ScopedFileOpener opener;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Chile)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const test::LocaleGuard guard(locale);
        env.exec(u"DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Folio_Interno = '7001'"_s);
        QFile::remove(dir.filePath(u"Impairment.csv"_s));
        QFile written(window->BTN_EstructuraClick());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QStringList sample = core::fromWindows1252(written.readAll()).split(u"\r\n"_s).value(1).split(u';');
        ASSERT_EQ(sample.size(), 12);
        sample[2] = u"7001"_s;
        sample[3] = u"1"_s;
        sample[4] = u"DET_ADIC"_s;
        sample[11] = u"CORDILLERA"_s;
        const QString path = dir.filePath(u"carga.csv"_s);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(core::toWindows1252(sample.join(u';') + u"\r\n"_s));
        f.close();
        circular1835::TFrmCargaValoresProvision_B1 load;
        fill(load, u"FilenameEdit1"_s, path);
        session::DialogScript report;
        report.then([](QDialog& preview) { preview.reject(); });
        click(load, u"Btn_Cargar"_s);
        QStringList errors;
        for (int r : load.T_Paradox.rows())
            errors << load.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        EXPECT_EQ(errors, QStringList{});
        core::Query q = env.db().query();
        q.exec(
            u"SELECT Valor, Stage, Precio, DETERIORO_UNITARIO FROM YQ_RES_PROV_IMPAIRMENT"
            " WHERE Folio_Interno = '7001'"_s);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asDouble(0), 405980);
        EXPECT_EQ(q.asDouble(1), 1);
        EXPECT_EQ(q.asDouble(2), 97.52);
        EXPECT_EQ(q.asDouble(3), 0.00056368);
    }
}

// The mass load from the register: good lines replace their holding's value of the date and process,
// each refused line is listed with its line and column, the latest first.
TEST_F(ProvisionRegisterTest, TheMassLoadReplacesValuesAndListsRefusedLines) {
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    const QString path = dir.filePath(u"impairment.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FECHA PROCESO;TRANSACCION;FOLIO INTERNO;ITEM OMD;CODIGO PROCESO;MONEDA;VALOR;MODELO PROPIO;STAGE;PRECIO;"
            "DETERIORO UNITARIO;EMPRESA (OPCIONAL)\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;SI\r\n"                    // no company: the user's
            "30062024;C;7001;1;DET_ADIC;CLP;2000;NO;2;97;5;CORDILLERA\r\n"  // the same holding: this value stays
            "\r\n"
            "31022024;C;7001;1;DET_ADIC;CLP;1000;SI\r\n"
            "30062024;C;7001;x;DET_ADIC;CLP;1000;SI\r\n"
            "30062024;C;9999;1;DET_ADIC;CLP;1000;SI\r\n"
            "30062024;C;7001;1;NADA;CLP;1000;SI\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;mil;SI\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;si\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;SI;dos\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;SI; ;x\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;SI;;;x\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1000;SI;;;;NADIE\r\n"
            "30062024;C;7001;1;DET_ADIC;CLP;1e308;SI\r\n");  // no amount keeps 309 digits
    f.close();
    session::DialogScript script;
    QStringList errors;
    script.then([&](QDialog& load) {
        fill(load, u"FilenameEdit1"_s, path);
        session::DialogScript report;
        report.then([](QDialog& preview) { preview.reject(); });
        click(load, u"Btn_Cargar"_s);
        auto& l = static_cast<circular1835::TFrmCargaValoresProvision_B1&>(load);
        for (int r : l.T_Paradox.rows()) errors << l.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        load.reject();
    });
    click(*window, u"BTN_Carga_Masiva"_s);
    EXPECT_EQ(errors, (QStringList{
                          u" Linea (15) Columna (7) : Valor deterioro no valido \"1e308\""_s,
                          u" Linea (14) Columna (12) : Código identidad \"NADIE\" No existe."_s,
                          u" Linea (13) Columna (11) : Deterioro unitario\"x\" Debe ser numérico"_s,
                          u" Linea (12) Columna (10) : Precio Deterioro \"x\" Debe ser numérico"_s,
                          u" Linea (11) Columna (9) : Stage \"dos\" Debe ser numérico"_s,
                          u" Linea (10) Columna (8) : Modelo Propio no valido \"si\" Debe ser SI o NO"_s,
                          u" Linea (9) Columna (7) : Valor deterioro no valido \"mil\""_s,
                          u" Linea (8) Columna (5) : Codigo proceso no valido \"NADA\" para Cod. General PROCPROV"_s,
                          u" Linea (7) Columna (12) (2) (3) (4) : Operación no existe \"CORDILLERA\"-\"C\" \"9999\"-\"1\" \""_s,
                          u" Linea (6) Columna (4) : Item OMD no valido \"x\""_s,
                          u" Linea (5) Columna (1) : Fecha no invalida \"31022024\""_s,
                          u" Linea (4) Columna (1) : Fecha no invalida \"\""_s,
                          u" Linea (1) Columna (12) : Código identidad \"EMPRESA (OPCIONAL)\" No existe."_s}));
    core::Query q = env.db().query();
    q.exec(u"SELECT Empresa, Valor, Modelo_Propio, Stage, Precio, DETERIORO_UNITARIO, Tipo_Carga, Fecha_Hasta"
           " FROM YQ_RES_PROV_IMPAIRMENT WHERE Folio_Interno = '7001'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0).trimmed() + u'/' + q.asString(1) + u'/' + q.asString(2) + u'/' + q.asString(3) + u'/' +
                  q.asString(4) + u'/' + q.asString(5) + u'/' + q.asString(6) + u'/' + q.asString(7),
              u"CORDILLERA/2000/NO/2/97/5/2/2024-06-30"_s);
    EXPECT_FALSE(q.next());
}

// A database error ends the load as failed: the lines before it stay, the line it struck leaves nothing.
TEST_F(ProvisionRegisterTest, AFailingInsertEndsTheMassLoad) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera) VALUES"
             " ('CORDILLERA', 'C', '7002', 1, 'VIDA01')"_s);
    test::inject(env, test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT"_s, 2));
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    const QString path = dir.filePath(u"impairment.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("30062024;C;7001;1;DET_ADIC;CLP;1000;SI\r\n30062024;C;7002;1;DET_ADIC;CLP;1000;SI\r\n");
    f.close();
    circular1835::TFrmCargaValoresProvision_B1 load;
    fill(load, u"FilenameEdit1"_s, path);
    click(load, u"Btn_Cargar"_s);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
    core::Query q = env.db().query();
    q.exec(u"SELECT Folio_Interno FROM YQ_RES_PROV_IMPAIRMENT WHERE Folio_Interno IN ('7001', '7002')"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0).trimmed(), u"7001"_s);
    EXPECT_FALSE(q.next());
}

TEST_F(ProvisionRegisterTest, TheEntrysNumbersAndDatesRefuseWhatIsNone) {
    const auto open = [] {
        auto dialog = std::make_unique<circular1835::TFrmIngValoresProvision_B1>();
        dialog->openLists();
        circular1835::ProvisionValue fresh;
        fresh.empresa = u"CORDILLERA"_s;
        fresh.transaccion = u"C"_s;
        fresh.fechaDesde = core::EncodeDate(2024, 6, 30);
        fresh.fechaHasta = fresh.fechaDesde;
        fresh.tipoCarga = u"1"_s;
        dialog->showValue(fresh);
        return std::unique_ptr<QWidget>(std::move(dialog));
    };
    test::expectTypedInputRefused(env, {u"provision values"_s, open,
                                        {u"Ed_Item_Omd"_s, u"Ed_Fecha_Desde"_s, u"Ed_Fecha_Hasta"_s, u"Ed_Valor"_s, u"Ed_Stage"_s,
                                         u"Ed_Precio"_s, u"Ed_Deterioro_Unitario"_s},
                                        u"BTN_Aceptar"_s, {u"YQ_RES_PROV_IMPAIRMENT"_s}});
}

TEST_F(ProvisionRegisterTest, AnOperationThatDoesNotExistIsNeitherAcceptedNorStored) {
    newSet(u"30/06/2024"_s);
    bool accepted = true;
    QString focus;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        fillValue(d, u"99999"_s);
        env.ui().clear();
        click(d, u"BTN_Aceptar"_s);
        accepted = d.result() == QDialog::Accepted;
        focus = focusedName(d);
    });
    window->Insertar1Click();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(env.ui().lastMessage().text, u" Folio/Item Incorrectos, No existe operación"_s);
    EXPECT_EQ(focus, u"Ed_Folio_Interno"_s);
    EXPECT_EQ(window->T_Provision.recordCount(), 0);
    const QString before = stored();
    click(*window, u"BTN_Grabar"_s);
    EXPECT_EQ(stored(), before);
}

TEST_F(ProvisionRegisterTest, ClosingWithAListNotStoredAsksFirst) {
    newSet(u"30/06/2024"_s);
    insertValue();
    ASSERT_EQ(window->T_Provision.recordCount(), 1);
    env.ui().answerChoice(2);  // Cancelar
    click(*window, u"BTN_Salir"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¿Desea grabar los cambios?"_s);
    EXPECT_TRUE(window->isVisible());

    env.ui().answerChoice(0);  // Sí: stored, then closed
    click(*window, u"BTN_Salir"_s);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(u"Folio_Interno = '7001'"_s).split(u'\n', Qt::SkipEmptyParts).size(), 1);
}

// A set of three rows meets each fault a save can meet, the second insertion and the commit among
// them: the stored set stays whole, no success is told and the list on screen is kept.
class ProvisionFaults : public ProvisionRegisterTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(ProvisionFaults, ASaveMeetingAFaultKeepsTheStoredSetWhole) {
    search(u"28/06/2024"_s);
    click(*window, u"BTN_Modificar"_s);
    insertValue();
    const test::TableSnapshot before(env, {u"YQ_RES_PROV_IMPAIRMENT"_s});
    test::inject(env, GetParam());
    env.ui().clear();
    click(*window, u"BTN_Grabar"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_RES_PROV_IMPAIRMENT"_s}), before);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_FALSE(env.ui().contains(u"Valores Grabados con Exito"_s));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(window->T_Provision.recordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, ProvisionFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT"_s, 1, u"DELETE"_s),
                                           test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT"_s, 2),
                                           test::Fault::failCommit(u"YQ_RES_PROV_IMPAIRMENT"_s),
                                           test::Fault::renameColumn(u"YQ_RES_PROV_IMPAIRMENT"_s, u"Valor"_s)));

}  // namespace
