// The limits window around stored runs: the two searches (the run found again, its portfolios
// chosen under the run id, and what happens when it is gone or the database fails), the reset, the
// reaction to the process code, the GAAP closing choice and the printed error list.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "core/db/Query.h"
#include "limits/TFrmCalculoLimites.h"
#include "reports/errors/TFrmReportErrores.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void demoSession(test::TestEnv& env) {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'TLIM', 'Prueba')"_s);
}

// The search window as shown (caption and rows), then the row taken; -1 cancels. before runs
// while the window is open.
struct Search {
    explicit Search(int row, std::function<void()> whileOpen = [] {}) : take(row), before(std::move(whileOpen)) {}
    int take;
    std::function<void()> before;
    QString caption;
    QList<QStringList> shown;

    session::DialogDriver driver() {
        return [this](QDialog& d) {
            auto& dialog = dynamic_cast<TFrmBusqueda&>(d);
            caption = dialog.windowTitle();
            for (int r = 0; r < dialog.visibleRowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < dialog.Grid->model()->columnCount(); ++c) row << dialog.visibleText(r, c);
                shown << row;
            }
            before();
            if (take < 0) return d.reject();
            dialog.setCurrentVisibleRow(take);
            session::acceptButton(dialog.Botones)->click();
        };
    }
};

QStringList runPortfolios() {
    QStringList pairs;
    for (const session::CompanyPortfolio& p : session::runPairs()) pairs << p.text();
    return pairs;
}

QStringList companyPortfolios() {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(u"SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = 'CORDILLERA' ORDER BY Cod_Cartera"_s);
    QStringList pairs;
    while (q.next()) pairs << session::CompanyPortfolio{u"CORDILLERA"_s, q.asString(0).trimmed()}.text();
    return pairs;
}

}  // namespace

TEST(CalculoLimitesSearches, ByProcessDate) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    // "Seguros de" is how a run chosen through the group "Seguros de Vida" is labelled.
    env.exec(u"INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite) VALUES"
             " ('CORDILLERA', 'CONSOLIDA', '2024-05-31', 'TLIM', 'L1'),"
             " ('CORDILLERA', 'Seguros de', '2024-06-28', 'TLIM', 'L1'),"
             " ('OTRA', 'CONSOLIDA', '2024-06-28', 'TLIM', 'L1')"_s);

    struct Case {
        const char* name;
        int take;
        QString cartera, fecha;
        QStringList portfolios;
    };
    const Case cases[] = {
        {"a group's run", 1, u"Seguros de"_s, u"28/06/2024"_s,
         {u"CORDILLERA - CUI01"_s, u"CORDILLERA - VIDA01"_s}},
        {"a consolidated run", 0, u"CONSOLIDA"_s, u"31/05/2024"_s, companyPortfolios()},
    };
    for (const Case& c : cases) {
        TFrmCalculoLimites form;
        session::DialogScript script;
        Search search{c.take};
        script.then(search.driver());
        form.BTN_BuscarClick();
        EXPECT_EQ(search.caption, u"Busqueda de Límites Calculados"_s);
        EXPECT_EQ(search.shown, (QList<QStringList>{{u"TLIM"_s, u"CONSOLIDA"_s, u"31/05/2024"_s},
                                                    {u"TLIM"_s, u"Seguros de"_s, u"28/06/2024"_s}}));
        EXPECT_TRUE(form.Chk_Carteras->isChecked()) << c.name;
        EXPECT_EQ(form.Combo_Cartera->currentText(), c.cartera) << c.name;
        EXPECT_EQ(form.Ed_Fecha->text(), c.fecha) << c.name;
        EXPECT_EQ(form.Ed_Proceso->currentText(), u"TLIM"_s) << c.name;
        EXPECT_EQ(core::DateToStr(form.dFecha_Cierre), c.fecha) << c.name;
        EXPECT_TRUE(form.BTN_Gestion->isEnabled()) << c.name;
        EXPECT_EQ(runPortfolios(), c.portfolios) << c.name;
    }

    // The run is gone by the time it is chosen: the process code stays as it was.
    {
        TFrmCalculoLimites form;
        session::DialogScript script;
        Search search{1, [&] { env.exec(u"DELETE FROM YQ_SUP_251 WHERE Cartera = 'Seguros de'"_s); }};
        script.then(search.driver());
        const QStringList before = runPortfolios();
        form.BTN_BuscarClick();
        EXPECT_EQ(form.Ed_Proceso->currentText(), QString());
        EXPECT_FALSE(form.BTN_Gestion->isEnabled());
        EXPECT_EQ(runPortfolios(), before);
    }
    // Cancelled: the viewer may still be opened on what the window holds.
    {
        TFrmCalculoLimites form;
        session::DialogScript script;
        Search search{-1};
        script.then(search.driver());
        form.BTN_BuscarClick();
        EXPECT_EQ(form.Ed_Proceso->currentText(), QString());
        EXPECT_TRUE(form.BTN_Gestion->isEnabled());
    }
    // A database error is shown and no window opens.
    {
        test::inject(env, test::Fault::renameColumn(u"YQ_SUP_251"_s, u"Grupo_Cartera"_s));
        TFrmCalculoLimites form;
        env.ui().clear();
        form.BTN_BuscarClick();
        EXPECT_GT(test::databaseErrorBoxes(env), 0);
        EXPECT_FALSE(form.BTN_Gestion->isEnabled());
    }
}

TEST(CalculoLimitesSearches, ByClosingDateAndTheReset) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    env.exec(u"INSERT INTO YQ_SUP_251_PROCESO (Empresa, Grupo_Cartera, Proceso, Fecha_de_Cierre, Fecha_cierre_anterior,"
             " Fecha_Inicio_anterior, Tipo_conversion, Moneda_conversion, Moneda_Conversion_Informe) VALUES"
             " ('CORDILLERA', 'Patrimonio', 'SBS-1041', '2024-06-28', '2024-05-31', '2024-05-01', 'Moneda_Conversion', 'USD', 'USD'),"
             " ('CORDILLERA', 'CONSOLIDA', 'TLIM', '2024-06-28', '2024-05-31', '2024-05-01', 'Moneda_Caja', NULL, 'CLP'),"
             " ('OTRA', 'CONSOLIDA', 'TLIM', '2024-06-28', NULL, NULL, NULL, NULL, 'CLP');"
             "INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Moneda_Conversion_Informe)"
             " VALUES ('CORDILLERA', 'Patrimonio', '2024-06-28', 'SBS-1041', 'L1', 'USD')"_s);
    TFrmCalculoLimites form;
    session::DialogScript script;
    Search search{0};
    script.then(search.driver());
    form.BTN_Buscar_InverClick();
    // Only the supervisor's processes show the previous closing they were converted against.
    EXPECT_EQ(search.shown,
              (QList<QStringList>{{u"SBS-1041"_s, u"Patrimonio"_s, u"28/06/2024"_s, u"31/05/2024"_s, u"01/05/2024"_s,
                                   u"Moneda_Conversion"_s, u"USD"_s},
                                  {u"TLIM"_s, u"CONSOLIDA"_s, u"28/06/2024"_s, QString(), QString(), QString(), QString()}}));
    EXPECT_EQ(form.Combo_Cartera->currentText(), u"Patrimonio"_s);
    EXPECT_EQ(form.edFecha_Cierre->text(), u"28/06/2024"_s);
    EXPECT_EQ(form.Ed_Fecha->text(), u"28/06/2024"_s);
    EXPECT_EQ(form.edFecha_Cierre_Anterior->text(), u"31/05/2024"_s);
    EXPECT_EQ(form.edFecha_Inicio_Cierre_Anterior->text(), u"01/05/2024"_s);
    EXPECT_EQ(form.edTipo_Conversion->text(), u"Moneda_Conversion"_s);
    EXPECT_EQ(form.edMoneda_Conversion->text(), u"USD"_s);
    EXPECT_EQ(form.Ed_Proceso->currentText(), u"SBS-1041"_s);
    EXPECT_EQ(form.sNorma, u"1041"_s);
    EXPECT_FALSE(form.Panel5->isHidden());
    EXPECT_TRUE(form.Ed_Fecha->isHidden());
    EXPECT_FALSE(form.Chk_Carteras->isEnabled());
    EXPECT_FALSE(form.Chk_SBS11052->isEnabled());
    // Stored in dollars, not in the country's currency.
    EXPECT_TRUE(form.rbConversion->isChecked());
    EXPECT_EQ(form.edMoneda->currentText(), u"USD"_s);
    EXPECT_EQ(form.dFecha_Cierre, core::EncodeDate(2024, 6, 28));
    EXPECT_EQ(form.dFecha_Cierre_Anterior, core::EncodeDate(2024, 5, 31));
    EXPECT_EQ(form.dFecha_Inicio_Cierre_Anterior, core::EncodeDate(2024, 5, 1));
    EXPECT_EQ(form.sTipo_Conversion, u"Moneda_Conversion"_s);
    EXPECT_EQ(form.sMoneda_Conversion, u"USD"_s);
    EXPECT_TRUE(form.BTN_Gestion->isEnabled());
    EXPECT_EQ(runPortfolios(), QStringList{u"CORDILLERA - PATRIM01"_s});

    // A run listed without outcome rows: the viewer stays closed and the selection as it was.
    Search other{1};
    script.then(other.driver());
    form.BTN_Buscar_InverClick();
    EXPECT_EQ(form.Ed_Proceso->currentText(), u"TLIM"_s);
    EXPECT_EQ(form.edTipo_Conversion->text(), QString());
    EXPECT_TRUE(form.rbMonedaNacional->isChecked());
    EXPECT_FALSE(form.BTN_Gestion->isEnabled());
    EXPECT_EQ(runPortfolios(), QStringList{u"CORDILLERA - PATRIM01"_s});

    // The reset empties the run, its errors and the inputs.
    form.Inserta_Errores(u"Limites"_s, u"Sin precio"_s);
    form.T_TmpDatosLimite.append();
    form.T_TmpDatosLimite.post();
    form.BTN_CancelarClick();
    EXPECT_FALSE(form.unsavedResults());
    EXPECT_EQ(FrmReportErrores().T_Paradox.recordCount(), 0);
    for (QLineEdit* field : {form.edFecha_Cierre, form.edFecha_Cierre_Anterior, form.edFecha_Inicio_Cierre_Anterior,
                             form.edTipo_Conversion, form.edMoneda_Conversion}) {
        EXPECT_TRUE(field->text().remove(u'/').trimmed().isEmpty()) << field->objectName().toStdString();
    }
    EXPECT_TRUE(form.Ed_Fecha->text().remove(u'/').trimmed().isEmpty());
    EXPECT_EQ(form.Ed_Proceso->currentText(), QString());
    EXPECT_EQ(form.Combo_Cartera->currentText(), QString());
    EXPECT_FALSE(form.Chk_Carteras->isChecked());
    EXPECT_TRUE(form.Chk_Carteras->isEnabled());
    EXPECT_FALSE(form.BTN_Gestion->isEnabled());
    EXPECT_FALSE(form.BTN_Imprimir->isEnabled());
    EXPECT_TRUE(form.bMuestra);
    EXPECT_EQ(form.BTN_Buscar->isHidden(), form.bSBS);
    EXPECT_EQ(form.BTN_Buscar_Inver->isHidden(), !form.bSBS);
}

TEST(CalculoLimitesSearches, TheProcessCodeSetsTheLayoutAndThePortfolioRule) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'NORMATIVO', 'Normativo');"
             "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'FIJO', 'Cartera fija');"
             "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('NOGRUPO', 'CORDILLERA', 'FIJO');"
             "INSERT INTO YQ_SUP_251_LIM_CARTERA (Proceso, Codigo_Limite, Fecha_Desde, Cartera)"
             " VALUES ('FIJO', 'L1', '2024-01-01', 'PATRIM01')"_s);
    struct Case {
        QString proceso;
        QString message;  // "" none
        QString norma;
        bool porCierre;
        bool fixedPortfolios;
    };
    const Case cases[] = {
        {u"NORMATIVO"_s, u"Proceso Normativo Requiere Archivos B de SVS"_s, QString(), false, false},
        {u"SBS-11052"_s, QString(), u"11052"_s, true, false},
        {u"SBS-1041"_s, QString(), u"1041"_s, true, false},
        {u"TLIM"_s, QString(), QString(), false, false},
        {u"FIJO"_s, QString(), QString(), false, true},
    };
    TFrmCalculoLimites form;
    for (const Case& c : cases) {
        const std::string name = c.proceso.toStdString();
        env.ui().clear();
        session::reg::fill(form, u"Ed_Proceso"_s, c.proceso);
        EXPECT_EQ(env.ui().messages().size(), c.message.isEmpty() ? 0 : 1) << name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(env.ui().lastMessage().title, u"Procesos"_s);
            EXPECT_EQ(env.ui().lastMessage().text, c.message);
        }
        EXPECT_EQ(form.sProceso, c.proceso) << name;
        EXPECT_EQ(form.sNorma, c.norma) << name;
        EXPECT_EQ(form.Panel5->isHidden(), !c.porCierre) << name;
        EXPECT_EQ(form.Panel5->isEnabled(), c.porCierre) << name;
        EXPECT_EQ(form.Ed_Fecha->isHidden(), c.porCierre) << name;
        EXPECT_EQ(form.BTN_Buscar_Inver->isHidden(), !(c.porCierre || form.bSBS)) << name;
        EXPECT_NE(form.BTN_Buscar->isHidden(), form.BTN_Buscar_Inver->isHidden()) << name;
        // A process on its definitions' own portfolios takes them, consolidated, and locks the choice.
        EXPECT_EQ(form.bNoGrupo, c.fixedPortfolios) << name;
        EXPECT_EQ(form.Chk_Carteras->isChecked(), c.fixedPortfolios) << name;
        EXPECT_EQ(form.Chk_Carteras->isEnabled(), !c.fixedPortfolios) << name;
        if (c.fixedPortfolios) {
            EXPECT_EQ(form.Combo_Cartera->currentText(), u"CONSOLIDA"_s);
            EXPECT_EQ(runPortfolios(), QStringList{u"CORDILLERA - PATRIM01"_s});
        }
        if (c.fixedPortfolios) form.BTN_CancelarClick();
    }
    // While the window itself sets the code, nothing reacts.
    form.bMuestra = false;
    env.ui().clear();
    session::reg::fill(form, u"Ed_Proceso"_s, u"NORMATIVO"_s);
    EXPECT_TRUE(env.ui().messages().isEmpty());
}

TEST(CalculoLimitesSearches, TheGaapClosingChosen) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    struct Case {
        QString tipo, moneda;
        QString words;
        QString edMoneda;  // the presentation currency afterwards
    };
    const Case cases[] = {
        {u"Moneda_Conversion"_s, u"USD"_s, u"MONEDA CONVERSION"_s, u"USD"_s},
        {u"Moneda_Caja"_s, u"USD"_s, u"MONEDA CAJA"_s, QString()},
        {u"Moneda_Cartera"_s, QString(), u"MONEDA CARTERA"_s, QString()},
        {u"Otra"_s, QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        env.exec(u"DELETE FROM YQ_GAAP_DPART5"_s);
        env.exec(u"INSERT INTO YQ_GAAP_DPART5 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('E', '2024-12-31', '2024-09-30', '2024-07-01', '%1', '%2')"_s.arg(
            c.tipo, c.moneda));
        TFrmCalculoLimites form;
        session::DialogScript script;
        Search search{0};
        script.then(search.driver());
        form.BtnBuscaFechaCierreClick();
        const std::string name = c.tipo.toStdString();
        EXPECT_EQ(search.caption, u"Fechas Cierre Procesos GAAP"_s) << name;
        EXPECT_EQ(form.edFecha_Cierre->text(), u"31/12/2024"_s) << name;
        EXPECT_EQ(form.Ed_Fecha->text(), u"31/12/2024"_s) << name;
        EXPECT_EQ(form.edFecha_Cierre_Anterior->text(), u"30/09/2024"_s) << name;
        EXPECT_EQ(form.edFecha_Inicio_Cierre_Anterior->text(), u"01/07/2024"_s) << name;
        EXPECT_EQ(form.edTipo_Conversion->text(), c.words) << name;
        EXPECT_EQ(form.edMoneda->currentText(), c.edMoneda) << name;
        EXPECT_EQ(form.sTipo_Conversion, c.tipo) << name;
        EXPECT_EQ(form.dFecha_Cierre_Anterior, core::EncodeDate(2024, 9, 30)) << name;
    }
    // Cancelled: the closing held stays.
    TFrmCalculoLimites form;
    form.dFecha_Cierre = core::EncodeDate(2024, 6, 28);
    session::DialogScript script;
    Search cancel{-1};
    script.then(cancel.driver());
    form.BtnBuscaFechaCierreClick();
    EXPECT_EQ(form.dFecha_Cierre, core::EncodeDate(2024, 6, 28));
    EXPECT_TRUE(form.edFecha_Cierre->text().remove(u'/').trimmed().isEmpty());
}

TEST(CalculoLimitesSearches, ThePrintedErrorList) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    demoSession(env);
    TFrmCalculoLimites form;
    form.Inserta_Errores(u"Clasificación"_s, u"Emisor sin clasificación: BSANT"_s);
    form.Inserta_Errores(u"Precios"_s, u"Sin precio: BCU0300"_s);
    form.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    session::reg::fill(form, u"Ed_Fecha"_s, u"28/06/2024"_s);
    QString name;
    int rows = -1, exported = -1;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& preview = dynamic_cast<TFrmRPreview&>(d);
        name = preview.report()->name;
        rows = preview.report()->rows().recordCount();
        exported = preview.Table_Excel.recordCount();
        d.reject();
    });
    form.BTN_Imprimir->click();
    EXPECT_EQ(name, u"Errores Limites de Inversión Cartera CONSOLIDA al 28/06/2024"_s);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(exported, 2);
    EXPECT_EQ(FrmReportErrores().T_Paradox.recordCount(), 2) << "the run's list stays";
}
