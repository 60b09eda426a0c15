// The B1 management view over the demo closing, as a user browses it, and its control reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "circular1835/b1/management/A6Report.h"
#include "circular1835/b1/management/TFrmGestion_B1.h"
#include "circular1835/b1/management/TFrmInformeControl_B1.h"
#include "circular1835/support/B1DemoClosing.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList column(const core::MemTable& t, const QString& field) {
    QStringList values;
    for (int r : t.rows()) values << t.at(r, field).asString().trimmed();
    return values;
}

struct ManagementView {
    TFrmGestion_B1 window;

    ManagementView() {
        window.show();
        window.Combo_Cartera->setEditText(u"VIDA01"_s);
        window.EdFecha->setText(u"28/06/2024"_s);
    }
    QStringList folios() const { return column(window.Qry_General(), u"Folio_interno"_s); }
};

TEST(B1Management, TheViewListsTheValuedWorkRowsAndItsTickedFiltersNarrowThem) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    EXPECT_FALSE(view.window.BotonInFormes->isEnabled());
    view.window.BTN_SeleccionarClick();
    EXPECT_TRUE(view.window.BotonInFormes->isEnabled());
    // Every work row of the demo closing is valued at the date; ordered by issuer code then instrument.
    QStringList all = view.folios();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (QStringList{u"1001"_s, u"8501"_s, u"8502"_s, u"8504"_s, u"8505"_s, u"8506"_s, u"8507"_s}));

    // Typing ticks the filter; the pattern is taken as typed, so "%" is a wildcard.
    view.window.Filtros->edNemotecnico->setText(u"BCU%"_s);
    emit view.window.Filtros->edNemotecnico->textEdited(u"BCU%"_s);
    ASSERT_TRUE(view.window.Filtros->edNemotecnicoCHK->isChecked());
    view.window.BTN_SeleccionarClick();
    QStringList bcu = view.folios();
    std::sort(bcu.begin(), bcu.end());
    EXPECT_EQ(bcu, (QStringList{u"1001"_s, u"8504"_s}));
    // A ticked filter left empty matches only an empty column; unticked it no longer applies.
    view.window.Filtros->edNemotecnico->clear();
    view.window.BTN_SeleccionarClick();
    EXPECT_TRUE(view.folios().isEmpty());
    view.window.Filtros->edNemotecnicoCHK->setChecked(false);
    view.window.BTN_SeleccionarClick();
    EXPECT_EQ(view.folios().size(), 7);

    // A valuation row committed "I", or without a committed flag, hides its holding: the file B1
    // itself reads no such row, and the view shows what the file holds.
    env.exec(u"UPDATE YQ_RES_MERCADO SET Comprometido = 'I' WHERE Folio_Interno = '8502'"_s);
    env.exec(u"UPDATE YQ_RES_MERCADO SET Comprometido = NULL WHERE Folio_Interno = '8505'"_s);
    view.window.BTN_SeleccionarClick();
    all = view.folios();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (QStringList{u"1001"_s, u"8501"_s, u"8504"_s, u"8506"_s, u"8507"_s}));
}

TEST(B1Management, ASelectionWithoutPortfolioOrValidDateIsRefused) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    const struct {
        const char* cartera;
        const char* fecha;
        const char* title;
        const char* text;
    } cases[] = {
        {"", "28/06/2024", " Ingreso de Cartera", "! Debe Ingresar Cartera !"},
        {"VIDA01", "", " Ingreso de Periodo", "! Debe Ingresar Periodo Válido !"},
        {"VIDA01", "31/02/2024", " Ingreso de Periodo", "! Debe Ingresar Periodo Válido !"},
        {"VIDA01", "ab/cd/efgh", " Ingreso de Periodo", "! Debe Ingresar Periodo Válido !"},
    };
    for (const auto& c : cases) {
        env.ui().clear();
        view.window.Combo_Cartera->setEditText(QString::fromUtf8(c.cartera));
        view.window.EdFecha->setText(QString::fromUtf8(c.fecha));
        view.window.BTN_SeleccionarClick();
        EXPECT_EQ(env.ui().lastMessage().title, QString::fromUtf8(c.title)) << c.fecha;
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.text)) << c.fecha;
        EXPECT_FALSE(view.window.BotonInFormes->isEnabled()) << c.fecha;
    }
}

// The report the control window shows for the chosen item, through the window's own buttons.
reports::Report printed(TFrmGestion_B1& window, int item, core::MemTable* excel = nullptr) {
    reports::Report shown;
    session::DialogScript script;
    script.then([&](QDialog& d) {
              auto& informes = dynamic_cast<TFrmInformeControl_B1&>(d);
              informes.Informes[item]->setChecked(true);
              informes.BtnImprimir->click();
              d.reject();
          })
        .then([&](QDialog& d) {
            auto& preview = dynamic_cast<TFrmRPreview&>(d);
            shown = *preview.report();
            if (excel) excel->copyFrom(preview.Table_Excel);
            d.reject();
        });
    window.BotonInFormes->click();
    return shown;
}

TEST(B1Management, TheControlReportsFollowTheViewsSelection) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    view.window.BTN_SeleccionarClick();
    // A foreign issuer, and a fund share by its equivalence, stay out of the detail and the summary.
    env.exec(u"UPDATE YQ_SUP_1835_B1 SET Pais_Emisor = 'US' WHERE Folio_interno = '8507'"_s);
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
             " VALUES ('SVS-1835', 'INSTRUM', 'ZZCFM', '2000-01-01', 'CFM')"_s);
    env.exec(u"UPDATE YQ_SUP_1835_B1 SET Instrumento_Equiv = 'CFM' WHERE Folio_interno = '8506'"_s);

    const reports::Report detalle = printed(view.window, TFrmInformeControl_B1::DetalleB1);
    EXPECT_EQ(detalle.title, u"INFORME DETALLE ARCHIVO B1 AL 28/06/2024"_s);
    ASSERT_EQ(detalle.subtitles.size(), 1);
    EXPECT_TRUE(detalle.subtitles[0].startsWith(u"CARTERA : "_s));
    EXPECT_EQ(column(detalle.rows(), u"Operacion"_s),
              (QStringList{u"1001-1"_s, u"8501-1"_s, u"8502-1"_s, u"8504-1"_s, u"8505-1"_s}));
    EXPECT_EQ(detalle.totalLabel, u"TOTALES :"_s);

    // VIDA01 is classified under "CLAFON-132" by the demo only through CUI01; here it is not, so it
    // is summed under its group node.
    const reports::Report resumen = printed(view.window, TFrmInformeControl_B1::ResumenInstrumento);
    EXPECT_EQ(resumen.title, u"INFORME RESUMEN ARCHIVO B1 AL 28/06/2024"_s);
    const QStringList tipos = column(resumen.rows(), u"Tipo_Fondo"_s);
    ASSERT_FALSE(tipos.isEmpty());
    for (const QString& t : tipos) EXPECT_EQ(t, u"Seguros de Vida"_s);
    // Classified "CLAFON-132" as well, the portfolio is summed under that label, each fund type apart.
    env.exec(u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
             " VALUES ('X', 'CARTERA', 'VIDA01', 'CLAFON-132', 870)"_s);
    env.exec(u"UPDATE YQ_SUP_1835_B1 SET Tipo_Fondo = 'A' WHERE Folio_interno = '1001'"_s);
    env.exec(u"UPDATE YQ_SUP_1835_B1 SET Tipo_Fondo = 'B' WHERE Folio_interno = '8504'"_s);
    const reports::Report clafon = printed(view.window, TFrmInformeControl_B1::ResumenInstrumento);
    const core::MemTable& r = clafon.rows();
    QStringList bcu;
    for (int row : r.rows()) {
        EXPECT_EQ(r.at(row, u"Tipo_Fondo"_s).asString(), u"CLAFON-132"_s);
        if (r.at(row, u"Instrumento_Equiv"_s).asString().trimmed() ==
            env.db().scalar(u"SELECT Instrumento_Equiv FROM YQ_SUP_1835_B1 WHERE Folio_interno = '1001'"_s).toString().trimmed())
            bcu << r.at(row, u"Valor_Pte_MC_Cpa"_s).asString();
    }
    EXPECT_EQ(bcu.size(), 2);  // the two fund types of one instrument

    // The instrument filter narrows the detail; a consolidated choice names no portfolio.
    view.window.Filtros->edInstrumentoCHK->setChecked(true);
    view.window.Filtros->edInstrumento->setEditText(u"ZZZ"_s);
    EXPECT_TRUE(printed(view.window, TFrmInformeControl_B1::DetalleB1).rows().isEmpty());
    view.window.Filtros->edInstrumentoCHK->setChecked(false);
    view.window.Chk_Carteras->setChecked(true);
    view.window.Combo_Cartera->setEditText(u"CONSOLIDA"_s);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s +
             QString::number(view.window.seleccion().pid) + u", 'CORDILLERA', 'VIDA01')"_s);
    const reports::Report consolidado = printed(view.window, TFrmInformeControl_B1::DetalleB1);
    EXPECT_EQ(consolidado.subtitles, QStringList{u"CARTERA : CONSOLIDACION"_s});
    EXPECT_EQ(consolidado.rows().recordCount(), 5);
}

TEST(B1Management, TheCreditProvisionReportListsTheCreditsWithTheirWriteOff) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    view.window.BTN_SeleccionarClick();
    const QString instrumento =
        env.db().scalar(u"SELECT Instrumento FROM YQ_RES_MERCADO WHERE Folio_Interno = '8501'"_s).toString().trimmed();
    env.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUPER' AND Codigo_Objeto = 'INSTRUM' AND Codigo_Sistema = '"_s +
             instrumento + u"'"_s);
    env.exec(u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
             " VALUES ('SUPER', 'INSTRUM', '"_s + instrumento + u"', '2000-01-01', 'CH')"_s);
    env.exec(u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
             " PROVISION_MC, MOROSIDAD_DIAS, PORCENTAJE_PREPAGO)"
             " SELECT Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, 1500, 95, 12.5"
             " FROM YQ_RES_MERCADO WHERE Folio_Interno = '8501' AND Fecha_Cierre = '2024-06-28'"_s);
    const reports::Report r = printed(view.window, TFrmInformeControl_B1::ProvisionCreditos);
    EXPECT_EQ(r.title, u"INFORME CASTIGO MOROSIDAD CREDITOS LETRA F DFL 251  AL 28/06/2024"_s);
    ASSERT_EQ(r.rows().recordCount(), 1);
    EXPECT_EQ(r.rows().at(0, u"Operacion"_s).asString(), u"8501-1"_s);
    EXPECT_DOUBLE_EQ(r.rows().at(0, u"Provision"_s).asFloat(), 1500);
    EXPECT_DOUBLE_EQ(r.rows().at(0, u"Dias_Castigo"_s).asFloat(), 95);
    EXPECT_DOUBLE_EQ(r.rows().at(0, u"Porc_Castigo"_s).asFloat(), 12.5);
}

TEST(B1Management, TheA6ReportComputesTheLoansAndKeepsThemForTheViews) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    view.window.BTN_SeleccionarClick();
    env.ui().clear();
    core::MemTable excel;
    const reports::Report a6 = printed(view.window, TFrmInformeControl_B1::CuadroA6, &excel);
    EXPECT_EQ(a6.title, u"CUADRO A-6 INVERSION EN MUTUOS HIPOTECARIOS (1835) AL :28/06/2024"_s);
    EXPECT_EQ(a6.subtitles, QStringList{u"VIDA01"_s});
    const core::MemTable& rows = a6.rows();
    ASSERT_EQ(column(rows, u"Folio_interno"_s), QStringList{u"8505"_s});
    const QString code = rows.at(0, u"Nemotecnico_Txt"_s).asString();
    EXPECT_TRUE(code.startsWith(u"MH"_s)) << code.toStdString();
    EXPECT_EQ(rows.at(0, u"Codigo_Agencia"_s).asString(), code.mid(2, 4));
    // Par value from the purchase's present value and its percentage of par.
    const double pct = rows.at(0, u"Por_Valor_Par_Cpa"_s).asFloat();
    ASSERT_NE(pct, 0);
    EXPECT_NEAR(rows.at(0, u"Valor_Par_MC"_s).asFloat(), rows.at(0, u"Valor_Pte_MC_Cpa"_s).asFloat() / pct * 100, 1e-6);
    // The demo company carries "VISTAS": the rows are stored and are the preview's data.
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_GESTION_B1 WHERE Fecha_Proceso = '2024-06-28'"
                              " AND Empresa = 'CORDILLERA'"_s).toInt(), 1);
    EXPECT_EQ(column(excel, u"Nemotecnico_Txt"_s), QStringList{code.trimmed()});
    EXPECT_TRUE(env.ui().messages().isEmpty());
    // Without a provision row the loan's arrears figures are 0 and every coupon due counts as paid.
    EXPECT_DOUBLE_EQ(rows.at(0, u"Provision_MC"_s).asFloat(), 0);
    EXPECT_DOUBLE_EQ(rows.at(0, u"Valor_Retasacion_MC"_s).asFloat(), 0);
    const double pagadas = rows.at(0, u"Nro_Cuotas_Pagadas"_s).asFloat();
    EXPECT_EQ(rows.at(0, u"Tipo_Credito"_s).asString(), u"Vivienda"_s);

    // With one, its figures come in, and the appraisal in UF is converted at the date's UF.
    env.exec(u"INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
             " DIVIDENDO_IMPAGO_UM, DIVIDENDO_IMPAGO_MC, PROVISION_UM, PROVISION_MC, VALOR_TASACION_UM, NRO_DIVIDENDOS_IMP)"
             " SELECT Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, 2, 75129, 1, 37564, 3400, 2"
             " FROM YQ_RES_MERCADO WHERE Folio_Interno = '8505' AND Fecha_Cierre = '2024-06-28'"_s);
    const reports::Report conProvision = printed(view.window, TFrmInformeControl_B1::CuadroA6);
    const core::MemTable& p = conProvision.rows();
    EXPECT_DOUBLE_EQ(p.at(0, u"Provision_MC"_s).asFloat(), 37564);
    EXPECT_DOUBLE_EQ(p.at(0, u"Dividendo_Impago_MC"_s).asFloat(), 75129);
    EXPECT_DOUBLE_EQ(p.at(0, u"Nro_cuotas_Impagas"_s).asFloat(), 2);
    EXPECT_DOUBLE_EQ(p.at(0, u"Nro_Cuotas_Pagadas"_s).asFloat(), pagadas - 2);
    EXPECT_NEAR(p.at(0, u"Valor_Retasacion_MC"_s).asFloat(), 3400 * 37564.36, 0.01);
    // A second run replaces the date's rows.
    printed(view.window, TFrmInformeControl_B1::CuadroA6);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_GESTION_B1"_s).toInt(), 1);
}

TEST(B1Management, AFailedWriteOfTheA6RowsLeavesTheStoredRowsAndShowsNoReport) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    ManagementView view;
    view.window.BTN_SeleccionarClick();
    printed(view.window, TFrmInformeControl_B1::CuadroA6);
    const test::TableSnapshot before(env, {u"YQ_GESTION_B1"_s});
    test::inject(env, test::Fault::raise(u"YQ_GESTION_B1"_s, 1));
    env.ui().clear();
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& informes = dynamic_cast<TFrmInformeControl_B1&>(d);
        informes.BtnImprimir->click();  // no preview is queued: none may be shown
        d.reject();
    });
    view.window.BotonInFormes->click();
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_GESTION_B1"_s}), before);
    EXPECT_TRUE(env.ui().contains(u"Error al Insertar Registro en Tabla YQ_GESTION_B1 "_s));
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
}

TEST(B1Management, TheMortgageLoanCodeCarriesIssuerCompanyTermRateIssueAndGrace) {
    const struct {
        const char* emisor;
        const char* empresa;
        double cupones, periodo, tasa;
        int year, month;
        double gracia;
        const char* code;
    } cases[] = {
        {"BESTX", "968", 240, 1, 4.5, 2024, 4, 0, "MHBEST968240045000042024 "},
        {"BE", "12", 20, 6, 10.1234, 2019, 11, 2, "MHBE12120101234112019G"},
        {"CORP", "", 360, 1, 3.99996, 2021, 1, 0, "MHCORP360030000012021 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(circular1835::mortgageLoanCode(QString::fromLatin1(c.emisor), QString::fromLatin1(c.empresa), c.cupones,
                                                 c.periodo, c.tasa, core::EncodeDate(c.year, c.month, 15), c.gracia),
                  QString::fromLatin1(c.code))
            << c.code;
}

}  // namespace
