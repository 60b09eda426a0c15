#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "circular1835/b1/registers/TFrmCoberturaDerivados.h"
#include "circular1835/b1/registers/TFrmDetalleCobertura.h"
#include "circular1835/b1/registers/TFrm_InformeCobertura.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmCoberturaDerivados;
using circular1835::TFrmDetalleCobertura;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

// The demo company's bond purchase 1001/1 (VIDA01) hedged by a swap bought for this test.
class HedgeRegisterTest : public ::testing::Test {
  protected:
    HedgeRegisterTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SWP', 'DERIVADO');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera)"
                 " VALUES ('CORDILLERA', 'SWP', '5001', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Emisor,"
                 " Nemotecnico, Moneda_Instrum) VALUES ('CORDILLERA', 'SWP', '5001', 1, 'VIDA01', 'BESTADO',"
                 " 'SWAP-USD-01', 'USD')"_s);
        window = std::make_unique<TFrmCoberturaDerivados>();
        window->show();
    }

    // A complete pair in the detail dialog; the test then spoils a field.
    static void fillPair(QDialog& d, const QString& calce = u"SI"_s) {
        fill(d, u"Cbo_Cartera_Ori"_s, u"VIDA01"_s);
        fill(d, u"Ed_Folio_Interno_ori"_s, u"001001"_s);
        fill(d, u"Ed_Item_Omd_ori"_s, u"1"_s);
        fill(d, u"Cbo_Cartera_Cob"_s, u"VIDA01"_s);
        fill(d, u"Ed_Folio_Interno_cob"_s, u"5001"_s);
        fill(d, u"Ed_Item_Omd_cob"_s, u"1"_s);
        fill(d, u"Cbo_Activo_Calce"_s, calce);
    }

    void insertPair(const QString& calce = u"SI"_s) {
        session::DialogScript script;
        script.then([calce](QDialog& d) {
            fillPair(d, calce);
            click(d, u"BitBtn1"_s);
        });
        window->Insertar1Click();
    }

    QString stored(const QString& where = u"1 = 1"_s) {
        core::Query q = env.db().query();
        q.exec(u"SELECT Empresa || '|' || Cartera_Ori || '|' || Folio_Interno_Ori || '|' || Item_Omd_Ori || '|' ||"
               " Emisor_Ori || '|' || Nemotecnico_Ori || '|' || Moneda_Instrum_Ori || '|' || Cartera_Cob || '|' ||"
               " Folio_Interno_Cob || '|' || Item_Omd_Cob || '|' || Emisor_Cob || '|' || Nemotecnico_Cob || '|' ||"
               " Moneda_Instrum_Cob || '|' || Activo_Calce FROM YQ_TRA_OMD_COBERTURA WHERE "_s + where);
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    // Makes the database refuse a statement (a trigger body holds ';', which exec splits on).
    void failWith(const QString& trigger) { env.db().query().exec(trigger); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmCoberturaDerivados> window;
};

const QString kPair =
    u"CORDILLERA|VIDA01|1001|1|BCENTRAL|BCU0300130|UF|VIDA01|5001|1|BESTADO|SWAP-USD-01|USD|SI"_s;

TEST_F(HedgeRegisterTest, EachEmptyFieldOfTheDetailIsRefusedAndNothingIsSaved) {
    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"Cbo_Cartera_Ori", "Seleccione una Cartera Original"},
        {"Ed_Folio_Interno_ori", "Seleccione un Folio Original"},
        {"Ed_Item_Omd_ori", "Seleccione un Item de Folio Original"},
        {"Cbo_Cartera_Cob", "Seleccione una Cartera Cobertura"},
        {"Ed_Folio_Interno_cob", "Seleccione un Folio Cobertura"},
        {"Ed_Item_Omd_cob", "Seleccione un Item de Folio Cobertura"},
        {"Cbo_Activo_Calce", "Seleccione Activo Calce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        bool stayedOpen = false;
        QString focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillPair(d);
            if (auto* combo = d.findChild<QComboBox*>(field)) {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            } else {
                d.findChild<QLineEdit*>(field)->clear();
            }
            click(d, u"BitBtn1"_s);
            stayedOpen = d.result() != QDialog::Accepted;
            focus = focusedName(d);
        });
        env.ui().clear();
        window->Insertar1Click();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(focus, field);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(env.ui().lastMessage().title, u"Detalle Operaciones Cubiertas por Derivados"_s);
        EXPECT_EQ(stored(), QString());
    }
}

TEST_F(HedgeRegisterTest, APairIsInsertedChangedAndDeleted) {
    insertPair();
    // The folio typed 001001 is kept as 1001; issuer, ticker and currency come from each item.
    EXPECT_EQ(stored(), kPair);
    ASSERT_EQ(window->T_Tmp_Cobertura.recordCount(), 1);
    EXPECT_EQ(window->Grid_Detalle->currentIndex().row(), 0);

    session::DialogScript change;
    QString shownItem;
    change.then([&](QDialog& d) {
        shownItem = d.findChild<QLineEdit*>(u"Ed_Item_Omd_ori"_s)->text();
        fill(d, u"Cbo_Activo_Calce"_s, u"NO"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    EXPECT_EQ(shownItem, u"1"_s);
    EXPECT_EQ(stored(), QString(kPair).replace(u"|SI"_s, u"|NO"_s));

    env.ui().answerQuestion(false);
    window->Eliminar1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"Esta Seguro de borrar el Registro?"_s);
    EXPECT_NE(stored(), QString());
    env.ui().answerQuestion(true);
    window->Eliminar1Click();
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(window->T_Tmp_Cobertura.recordCount(), 0);
}

TEST_F(HedgeRegisterTest, ModifyWithoutARowAddsAPairAndDeleteRemovesEveryCopy) {
    QString shownFolio = u"?"_s;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        shownFolio = d.findChild<QLineEdit*>(u"Ed_Folio_Interno_ori"_s)->text();
        fillPair(d);
        click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    EXPECT_EQ(shownFolio, QString());
    insertPair();  // nothing stops the same pair twice
    EXPECT_EQ(stored(), kPair + u'\n' + kPair);

    env.ui().answerQuestion(true);
    window->Eliminar1Click();
    EXPECT_EQ(stored(), QString());
}

// Takes the operations search's row of that folio and item.
session::DialogDriver chooseOperation(const QString& folio, const QString& item) {
    return [=](QDialog& d) {
        auto& search = dynamic_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < search.visibleRowCount(); ++r) {
            if (search.visibleText(r, 0).trimmed() == folio && search.visibleText(r, 1).trimmed() == item) {
                search.setCurrentVisibleRow(r);
                search.accept();
                return;
            }
        }
    };
}

TEST_F(HedgeRegisterTest, AnOperationChosenInTheSearchIsLookedUpInTheSidesOwnPortfolio) {
    QString hedgedCartera = u"?"_s, hedgedFolio = u"?"_s, hedgingFolio, hedgingEmisor, hedgingCartera;
    session::DialogScript script;
    script
        .then([&](QDialog& d) {
            // The hedged side has no portfolio: every portfolio's operations are offered.
            click(d, u"BTN_buscar_Transacciones"_s);
            hedgedCartera = d.findChild<QLineEdit*>(u"Cbo_Cartera_Ori"_s)->text();
            hedgedFolio = d.findChild<QLineEdit*>(u"Ed_Folio_Interno_ori"_s)->text();
            fill(d, u"Cbo_Cartera_Cob"_s, u"VIDA01"_s);
            click(d, u"OvcAttachedButton1"_s);
            hedgingCartera = d.findChild<QComboBox*>(u"Cbo_Cartera_Cob"_s)->currentText();
            hedgingFolio = d.findChild<QLineEdit*>(u"Ed_Folio_Interno_cob"_s)->text();
            hedgingEmisor = d.findChild<QLineEdit*>(u"Ed_Emisor_Cob"_s)->text();
        })
        .then(chooseOperation(u"1001"_s, u"2"_s))
        .then(chooseOperation(u"5001"_s, u"1"_s));
    window->Insertar1Click();
    EXPECT_TRUE(env.ui().contains(u"Inconsistencia No Existe Folio 1001 Item : 2 Cartera : "_s));
    EXPECT_EQ(hedgedCartera, QString());
    EXPECT_EQ(hedgedFolio, QString());
    EXPECT_EQ(hedgingCartera, u"VIDA01"_s);
    EXPECT_EQ(hedgingFolio, u"5001"_s);
    EXPECT_EQ(hedgingEmisor, u"BESTADO"_s);
    EXPECT_EQ(session::pendingDialogDrivers(), 0);
}

TEST_F(HedgeRegisterTest, AChangeWhoseInsertFailsKeepsTheStoredPair) {
    insertPair();
    failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_TRA_OMD_COBERTURA BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    session::DialogScript change;
    change.then([](QDialog& d) {
        fill(d, u"Cbo_Activo_Calce"_s, u"NO"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(stored(), kPair);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(HedgeRegisterTest, AnItemTheSidesPortfolioDoesNotHoldIsToldAndCleared) {
    const struct {
        const char* cartera;
        const char* folio;
        const char* item;
        const char* message;
    } cases[] = {
        {"VIDA01", "9999", "1", "Inconsistencia No Existe Folio 9999 Item : 1 Cartera : VIDA01"},
        // Item 2 of 1001 was moved to PATRIM01.
        {"VIDA01", "1001", "2", "Inconsistencia No Existe Folio 1001 Item : 2 Cartera : VIDA01"},
        // The search offers every portfolio, but the look-up reads the empty one.
        {"", "1001", "1", "Inconsistencia No Existe Folio 1001 Item : 1 Cartera : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QString folio = u"?"_s, item = u"?"_s, emisor = u"?"_s;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fill(d, u"Cbo_Cartera_Ori"_s, QString::fromLatin1(c.cartera));
            fill(d, u"Ed_Folio_Interno_ori"_s, QString::fromLatin1(c.folio));
            fill(d, u"Ed_Item_Omd_ori"_s, QString::fromLatin1(c.item));
            folio = d.findChild<QLineEdit*>(u"Ed_Folio_Interno_ori"_s)->text();
            item = d.findChild<QLineEdit*>(u"Ed_Item_Omd_ori"_s)->text();
            emisor = d.findChild<QLineEdit*>(u"Ed_Emisor_ori"_s)->text();
        });
        env.ui().clear();
        window->Insertar1Click();
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromLatin1(c.message));
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(folio, QString());
        EXPECT_EQ(item, QString());
        EXPECT_EQ(emisor, QString());
    }
}

TEST_F(HedgeRegisterTest, TheSelectionAppliesTheTickedFiltersToTheCompanysPairs) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_COBERTURA VALUES ('CORDILLERA', 'VIDA01', '123', 1, 'BCENTRAL', 'BCU0300130',"
             " 'UF', 'VIDA01', '5001', 1, 'BESTADO', 'SWAP-USD-01', 'USD', 'SI');"
             "INSERT INTO YQ_TRA_OMD_COBERTURA VALUES ('CORDILLERA', 'PATRIM01', '1001', 2, 'BCENTRAL', 'BCU0300130',"
             " 'UF', 'PATRIM01', '5002', 1, 'BSANTANDER', 'SWAP-EUR-01', 'EUR', 'NO');"
             "INSERT INTO YQ_TRA_OMD_COBERTURA VALUES ('CORDGEN', 'GENERAL01', '2001', 1, 'BCENTRAL', 'BCU0300130',"
             " 'UF', 'GENERAL01', '6001', 1, 'BESTADO', 'SWAP-USD-02', 'USD', 'SI')"_s);
    const struct {
        const char* name;
        std::function<void(TFrmCoberturaDerivados&)> filters;
        QStringList folios;  // hedged folios returned, in stored order
    } cases[] = {
        {"no filter: the user's company only", [](TFrmCoberturaDerivados&) {}, {u"123"_s, u"1001"_s}},
        {"hedged portfolio", [](TFrmCoberturaDerivados& w) { fill(w, u"Cbo_Cartera_Ori"_s, u"PATRIM01"_s); }, {u"1001"_s}},
        {"folio typed with zeros and its item",
         [](TFrmCoberturaDerivados& w) {
             fill(w, u"edFolio_Ori"_s, u"00123"_s);
             fill(w, u"edItem_Ori"_s, u"1"_s);
         },
         {u"123"_s}},
        {"folio with another item", [](TFrmCoberturaDerivados& w) {
             fill(w, u"edFolio_Ori"_s, u"123"_s);
             fill(w, u"edItem_Ori"_s, u"2"_s);
         }, {}},
        {"hedging issuer with a wildcard", [](TFrmCoberturaDerivados& w) { fill(w, u"Cbo_Emisor"_s, u"BSAN%"_s); }, {u"1001"_s}},
        {"hedging ticker", [](TFrmCoberturaDerivados& w) { fill(w, u"edNemotecnico"_s, u"SWAP-USD%"_s); }, {u"123"_s}},
        {"hedging currency", [](TFrmCoberturaDerivados& w) { fill(w, u"Ed_Moneda"_s, u"USD"_s); }, {u"123"_s}},
        {"an untouched filter edit is not applied", [](TFrmCoberturaDerivados& w) {
             fill(w, u"Cbo_Emisor_Ori"_s, u"NADIE"_s);
             fill(w, u"Chk_Emisor_Ori"_s, u"N"_s);
         }, {u"123"_s, u"1001"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFrmCoberturaDerivados w;
        c.filters(w);
        ASSERT_TRUE(w.BTN_SeleccionClick());
        QStringList folios;
        for (int r : w.T_Tmp_Cobertura.rows()) folios << w.T_Tmp_Cobertura.at(r, u"Folio_Interno_Ori"_s).asString();
        EXPECT_EQ(folios, c.folios);
    }
}

TEST_F(HedgeRegisterTest, AConsolidatedSelectionReadsTheRunsPortfolios) {
    env.exec(u"INSERT INTO YQ_TRA_OMD_COBERTURA VALUES ('CORDILLERA', 'PATRIM01', '1001', 2, 'BCENTRAL', 'BCU0300130',"
             " 'UF', 'PATRIM01', '5002', 1, 'BSANTANDER', 'SWAP-EUR-01', 'EUR', 'NO')"_s);
    // Chosen for the run while the box was ticked (the choice itself is the shared dialog's).
    window->Cbo_Cartera_Ori->setEditText(u"CONSOLIDA"_s);
    {
        const QSignalBlocker blocker(window->CheckBoxConsolida_Ori);
        window->CheckBoxConsolida_Ori->setChecked(true);
    }
    ASSERT_TRUE(window->BTN_SeleccionClick());
    EXPECT_EQ(window->T_Tmp_Cobertura.recordCount(), 0);

    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (pid, empresa, cartera) VALUES (%1, 'CORDILLERA', 'PATRIM01')"_s.arg(
        session::RunId()));
    ASSERT_TRUE(window->BTN_SeleccionClick());
    EXPECT_EQ(window->T_Tmp_Cobertura.recordCount(), 1);
}

TEST_F(HedgeRegisterTest, UnlistedCodesInTheFiltersAreRefusedAndCleared) {
    const struct {
        const char* box;
        const char* title;
    } cases[] = {{"Cbo_Cartera_Ori", "Carteras"}, {"Cbo_Cartera", "Carteras"}, {"Ed_Moneda_Ori", "Monedas"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        fill(*window, QString::fromLatin1(c.box), u"XX"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, QString::fromLatin1(c.title));
        EXPECT_EQ(window->findChild<QComboBox*>(QString::fromLatin1(c.box))->currentText(), QString());
    }
}

TEST_F(HedgeRegisterTest, TheReportListsTheWorkingCopy) {
    insertPair();
    circular1835::TFrm_InformeCobertura report;
    report.Label_Razon_Social = u"Compañía"_s;
    const reports::Report& r = report.prepareReport(window->T_Tmp_Cobertura);
    EXPECT_EQ(r.name, u"OPERACIONES CUBIERTAS POR DERIVADOS"_s);
    EXPECT_EQ(r.columns.size(), 13u);
    EXPECT_EQ(r.rows().recordCount(), 1);
    EXPECT_EQ(r.pageLayout.orientation(), QPageLayout::Landscape);
}

// A change meets each fault a save can meet, from its first statement to the commit: the stored pair
// stays as it was and the error is shown.
class HedgeFaults : public HedgeRegisterTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(HedgeFaults, AChangeMeetingAFaultKeepsTheTableAsItWas) {
    insertPair();
    const test::TableSnapshot before(env, {u"YQ_TRA_OMD_COBERTURA"_s});
    test::inject(env, GetParam());
    session::DialogScript change;
    change.then([](QDialog& d) {
        fill(d, u"Cbo_Activo_Calce"_s, u"NO"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_TRA_OMD_COBERTURA"_s}), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, HedgeFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_TRA_OMD_COBERTURA"_s, 1, u"DELETE"_s),
                                           test::Fault::raise(u"YQ_TRA_OMD_COBERTURA"_s, 1),
                                           test::Fault::failCommit(u"YQ_TRA_OMD_COBERTURA"_s),
                                           test::Fault::renameColumn(u"YQ_TRA_OMD_COBERTURA"_s, u"Folio_Interno_Cob"_s)));

}  // namespace
