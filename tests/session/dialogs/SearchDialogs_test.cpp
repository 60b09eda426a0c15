#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QPushButton>

#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/Frm_AyudaCierres.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Ayuda_Transacciones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The user types into the search line, reads what is left and takes one row (or cancels).
struct SearchRun {
    QString typed;
    QString take;  // the first column of the row to take; empty: cancel
    QString caption = {};
    QStringList shownBefore = {};  // first column of every row, before typing
    QStringList shown = {};        // ... after typing
    QString startRow = {};         // first column of the current row when the window opened

    session::DialogDriver driver() {
        return [this](QDialog& d) {
            auto& dialog = static_cast<TFrmBusqueda&>(d);
            caption = dialog.windowTitle();
            if (auto row = dialog.chosenRow()) {
                startRow = row->value(0).toString().trimmed();
            }
            shownBefore = firstColumn(dialog);
            dialog.EdBuscar->setText(typed);
            shown = firstColumn(dialog);
            const int at = shown.indexOf(take);
            if (take.isEmpty() || at < 0) {
                session::cancelButton(dialog.Botones)->click();
                return;
            }
            dialog.setCurrentVisibleRow(at);
            session::acceptButton(dialog.Botones)->click();
        };
    }
    static QStringList firstColumn(const TFrmBusqueda& dialog) {
        QStringList values;
        for (int r = 0; r < dialog.visibleRowCount(); ++r) {
            values.append(dialog.visibleText(r, 0));
        }
        return values;
    }
};

class SearchDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('BCHILE', 'J', 'Banco de Chile');"
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('BESTADO', 'J', 'Banco del Estado');"
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('JPEREZ', 'N', 'Pérez');"
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('SEGVIDA', 'J', 'Seguros Vida');"
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat) VALUES ('SEGGRAL', 'J', 'Seguros Generales');"
            "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('GRUPO', 'SEGVIDA');"
            "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('GRUPO', 'SEGGRAL');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BCHILE', 'EMI', '2000-01-01', NULL);"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BESTADO', 'EMI', '2000-01-01', '2023-12-31');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('SEGVIDA', 'EMI', '2025-01-01', NULL);"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde, Fecha_Hasta) VALUES ('BESTADO', 'BCO', '2000-01-01', NULL)"_s);
    }
    test::TestEnv env;
};

TEST_F(SearchDialogs, IdentitiesFilteredByKindAndByTyping) {
    session::DialogScript script;
    SearchRun legal{u"chile"_s, u"BCHILE"_s};
    SearchRun cancelled{QString(), QString()};
    script.then(legal.driver()).then(cancelled.driver());

    QString code = u"BESTADO"_s;
    bool ok = false;
    DM_Ayuda_Identidades().Ayuda_Identidades(code, u"J"_s, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(code, u"BCHILE"_s);
    EXPECT_EQ(legal.caption, u"Identidades"_s);
    EXPECT_EQ(legal.startRow, u"BESTADO"_s);  // the window opens on the caller's code
    EXPECT_EQ(legal.shownBefore, (QStringList{u"BCHILE"_s, u"BESTADO"_s, u"SEGGRAL"_s, u"SEGVIDA"_s}));
    EXPECT_EQ(legal.shown, QStringList{u"BCHILE"_s});  // "Banco de Chile" holds the text, any case

    EXPECT_FALSE(DM_Ayuda_Identidades().Ayuda_Identidades(code, u" "_s));
    EXPECT_EQ(cancelled.shownBefore.size(), 5);  // any kind
    EXPECT_EQ(code, u"BCHILE"_s);
}

TEST_F(SearchDialogs, CompaniesOfATypeInForceAtTheDay) {
    session::DialogScript script;
    SearchRun run{QString(), u"BESTADO"_s};
    script.then(run.driver());
    QString code;
    bool ok = false;
    DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(code, u"EMI"_s, ok, test::dmy(31, 12, 2023) + 0.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(code, u"BESTADO"_s);
    EXPECT_EQ(run.caption, u"Empresas segun tipo :EMI"_s);
    EXPECT_EQ(run.shown, (QStringList{u"BCHILE"_s, u"BESTADO"_s}));

    SearchRun later{QString(), u"SEGVIDA"_s};
    script.then(later.driver());
    EXPECT_TRUE(DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(code, u"EMI"_s, test::dmy(1, 1, 2025)));
    EXPECT_EQ(later.shown, (QStringList{u"BCHILE"_s, u"SEGVIDA"_s}));
    EXPECT_EQ(code, u"SEGVIDA"_s);
}

TEST_F(SearchDialogs, HoldingMembersOrTheCompanyAlone) {
    session::DialogScript script;
    SearchRun members{u"gener"_s, u"SEGGRAL"_s};
    SearchRun alone{QString(), QString()};
    script.then(members.driver()).then(alone.driver());

    QString code = u"SEGVIDA"_s;
    QString name = u"antes"_s;
    bool ok = false;
    DM_Ayuda_Empresas_Holding().Ayuda_EmpHolding(u"SEGVIDA"_s, code, name, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(members.shownBefore, (QStringList{u"SEGGRAL"_s, u"SEGVIDA"_s}));
    EXPECT_EQ(code, u"SEGGRAL"_s);
    EXPECT_EQ(name, u"Seguros Generales"_s);

    DM_Ayuda_Empresas_Holding().Ayuda_EmpHolding(u"BCHILE"_s, code, name, ok);
    EXPECT_EQ(alone.shownBefore, QStringList{u"BCHILE"_s});
    EXPECT_FALSE(ok);  // cancelled: nothing changes
    EXPECT_EQ(code, u"SEGGRAL"_s);
    EXPECT_EQ(name, u"Seguros Generales"_s);
}

TEST_F(SearchDialogs, TickerSearches) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Fecha_Emision) VALUES ('BCU0500', '2010-01-01', 'BCENTRAL', 'BCU', '2010-01-01');"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento, Fecha_Emision) VALUES ('BCU0500', '2015-01-01', 'BCENTRAL', 'BCU', '2015-03-01');"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Codigo_Instrumento) VALUES ('BCHI-A1', '2010-01-01', 'BCHILE', 'BB');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico, Tipo_Instrum, Emisor, Instrumento) VALUES ('E', 'CP', '1', 1, 'PAGARE1', 'P', 'BCHILE', 'PDBC');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico, Tipo_Instrum, Emisor, Instrumento) VALUES ('E', 'CP', '2', 1, 'PACTO1', 'R', 'BCHILE', 'PDBC');"
        "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, Codigo_Instrumento) VALUES ('CHILE', '2000-01-01', 'BCHILE', 'ACC')"_s);

    struct Case {
        const char* name;
        std::function<bool(QString&)> search;
        QStringList offered;
    };
    const Case cases[] = {
        {"fixed income, issuer not used",
         [](QString& t) { return DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(t, u"BCHILE"_s); },
         {u"BCHI-A1"_s, u"BCU0500"_s}},
        {"all kinds, by issuer",
         [](QString& t) { bool ok = false; DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico2(t, u"BCHILE"_s, ok); return ok; },
         {u"BCHI-A1"_s, u"CHILE"_s, u"PACTO1"_s, u"PAGARE1"_s}},
        {"all kinds, any issuer",
         [](QString& t) { bool ok = false; DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico2(t, u" "_s, ok); return ok; },
         {u"BCHI-A1"_s, u"BCU0500"_s, u"CHILE"_s, u"PACTO1"_s, u"PAGARE1"_s}},
        {"by issuer and instrument",
         [](QString& t) { bool ok = false; DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico_Instrumento(t, u"BCHILE"_s, u"PDBC"_s, ok); return ok; },
         {u"PACTO1"_s, u"PAGARE1"_s}},
        {"operations not S/R/B and equities",
         [](QString& t) { bool ok = false; DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico4(t, u" "_s, ok); return ok; },
         {u"CHILE"_s, u"PAGARE1"_s}},
    };
    for (const Case& c : cases) {
        session::DialogScript script;
        SearchRun run{QString(), c.offered.last()};
        script.then(run.driver());
        QString ticker = u"X"_s;
        EXPECT_TRUE(c.search(ticker)) << c.name;
        EXPECT_EQ(run.shown, c.offered) << c.name;
        EXPECT_EQ(ticker, c.offered.last()) << c.name;
    }
}

TEST_F(SearchDialogs, FixedIncomeSearchShowsTheLatestVersionOfATicker) {
    env.exec(
        u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Fecha_Emision) VALUES ('BCU0500', '2010-01-01', 'BCENTRAL', '2010-01-01');"
        "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, Fecha_Emision) VALUES ('BCU0500', '2015-01-01', 'BCENTRAL', '2015-03-01')"_s);
    session::DialogScript script;
    QStringList issueDates;
    script.then([&issueDates](QDialog& d) {
        auto& dialog = static_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < dialog.visibleRowCount(); ++r) {
            issueDates.append(dialog.visibleText(r, 4));
        }
    });
    QString ticker;
    EXPECT_FALSE(DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(ticker, QString()));
    EXPECT_EQ(issueDates, QStringList{u"01/03/2015"_s});
}

TEST_F(SearchDialogs, OperationItems) {
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CP', 'COMPRA');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('SWAP', 'DERIVADO');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VT', 'VENTA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('E', 'CP', '100', '2024-03-01', 'VIDA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('E', 'CP', '200', '2024-04-01', 'PATRIM');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('E', 'CP', '300', '2024-05-01', 'VIDA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('E', 'SWAP', '400', '2024-06-01', 'VIDA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('E', 'VT', '500', '2024-06-01', 'VIDA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera) VALUES ('OTRA', 'CP', '600', '2024-06-01', 'VIDA');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'CP', '100', 1, 'B', 'BCU');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'CP', '100', 2, 'B', 'BTU');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'CP', '200', 1, 'R', 'BCU');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'CP', '300', 1, 'B', 'BCU');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'SWAP', '400', 1, 'D', 'SWP');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('E', 'VT', '500', 1, 'B', 'BCU');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Instrumento) VALUES ('OTRA', 'CP', '600', 1, 'B', 'BCU');"
        "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('E', 'CP', '300');"
        "INSERT INTO YQ_TRA_FWD (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion) VALUES ('E', 'FWDC', '700', 'VIDA', '2024-07-01');"
        "INSERT INTO YQ_TRA_FWD_CURVA (Empresa, Transaccion, Folio_Interno, Cartera, Fecha_Operacion) VALUES ('E', 'FWDV', '800', 'PATRIM', '2024-08-01');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'BCU', '2000-01-01', 'BONO');"
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv) VALUES ('SUPER', 'INSTRUM', 'BTU', '2000-01-01', 'BONO')"_s);

    session::DialogScript script;
    {  // purchases and derivatives with the forwards, of a portfolio
        SearchRun run{QString(), u"700"_s};
        script.then(run.driver());
        QString cartera = u"VIDA"_s, folio, transaccion;
        double item = -1;
        TDateTime fecha = 0;
        EXPECT_TRUE(DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item(u"login"_s, u"E"_s, cartera, u"p"_s, folio,
                                                                          item, transaccion, fecha));
        EXPECT_EQ(run.shown, (QStringList{u"100"_s, u"100"_s, u"400"_s, u"700"_s}));
        EXPECT_EQ(folio, u"700"_s);
        EXPECT_EQ(item, 1);
        EXPECT_EQ(transaccion, u"FWDC"_s);
        EXPECT_EQ(fecha, test::dmy(1, 7, 2024));
        EXPECT_EQ(cartera, u"VIDA"_s);
    }
    {  // purchase items, type R left out, by instrument
        SearchRun run{QString(), u"100"_s};
        script.then(run.driver());
        QString folio;
        double item = -1;
        bool ok = false;
        DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_e_Instrumento(u"l"_s, u" "_s, u"E"_s, u" "_s, u"p"_s,
                                                                            u"BCU"_s, folio, item, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(run.shown, QStringList{u"100"_s});
        EXPECT_EQ(item, 1);
    }
    {  // by supervisor's instrument: item 1 of each folio, item returned as 0
        SearchRun run{QString(), u"200"_s};
        script.then(run.driver());
        QString cartera = u" "_s, folio = u" "_s, transaccion;
        double item = -1;
        TDateTime fecha = 0;
        bool found = false;
        DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_Instrum(u"l"_s, u"E"_s, cartera, u"p"_s, u"BONO"_s,
                                                                      folio, item, transaccion, fecha, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(run.shown, (QStringList{u"100"_s, u"200"_s}));
        EXPECT_EQ(folio, u"200"_s);
        EXPECT_EQ(item, 0);
        EXPECT_EQ(cartera, u"PATRIM"_s);
    }
    {  // ... and every item of a given folio
        SearchRun run{QString(), QString()};
        script.then(run.driver());
        QString cartera, folio = u"100"_s, transaccion = u"keep"_s;
        double item = -1;
        TDateTime fecha = 0;
        bool found = true;
        DM_Ayuda_Transacciones().Ayuda_Transacciones_Con_Item_Instrum(u"l"_s, u"E"_s, cartera, u"p"_s, u"BONO"_s,
                                                                      folio, item, transaccion, fecha, found);
        EXPECT_FALSE(found);
        EXPECT_EQ(run.shown, (QStringList{u"100"_s, u"100"_s}));
        EXPECT_EQ(transaccion, u"keep"_s);
    }
}

// A search opens wide enough to show its last column without scrolling, as far as the screen goes.
TEST(Busqueda, TheWindowIsAsWideAsItsColumnsWithinTheScreen) {
    test::TestEnv env;
    const QString largo(60, u'M');
    const QStringList columns{u"Uno"_s, u"Dos"_s, u"Tres"_s, u"Cuatro"_s};
    int width = 0, needed = 0, screen = 0;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<TFrmBusqueda&>(d);
        width = dialog.width();
        needed = dialog.Grid->horizontalHeader()->length();
        screen = dialog.screen()->availableGeometry().width();
        session::cancelButton(dialog.Botones)->click();
    });
    EXPECT_FALSE(session::chooseRow(u"Cierres"_s, columns, {QVariantList{largo, largo, largo, largo}}).has_value());
    ASSERT_GT(needed, 640);  // more than the window's own width
    EXPECT_GE(width, std::min(needed, screen));
}

TEST(AyudaCierres, ClosingsOfThePartsAskedFor) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('E', '2024-06-30', '2024-03-31', '2024-01-01', 'Moneda_Origen', 'USD');"
        "INSERT INTO YQ_GAAP_DAPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('E', '2024-06-30', '2024-03-31', '2024-01-01', 'Moneda_Origen', 'USD');"
        "INSERT INTO YQ_GAAP_DPART1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('E', '2024-03-31', '2023-12-31', '2023-10-01', 'Moneda_Conversion', 'USD');"
        "INSERT INTO YQ_GAAP_DAPART3 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('OTRA', '2024-09-30', '2024-06-30', '2024-04-01', 'Moneda_Caja', 'CLP');"
        "INSERT INTO YQ_GAAP_DPART5 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion) VALUES ('E', '2024-12-31', '2024-09-30', '2024-07-01', 'Moneda_Cartera', NULL)"_s);

    session::DialogScript script;
    SearchRun withCompany{QString(), u"E"_s};
    script.then(withCompany.driver());
    QString empresa = u"E"_s, tipo, moneda;
    TDateTime cierre = 0, anterior = 0, inicio = 0;
    // Parts 1 and 5: the company's closings, newest first; the first row is taken.
    EXPECT_TRUE(Frm_AyudaCierres::Leer_FechaCierreGAAP(empresa, cierre, anterior, inicio, tipo, moneda, true, false,
                                                       false, false, true));
    EXPECT_EQ(withCompany.caption, u"Fechas Cierre Procesos GAAP"_s);
    EXPECT_EQ(withCompany.shown, (QStringList{u"E"_s, u"E"_s, u"E"_s}));  // the two tables of part 1 count once
    EXPECT_EQ(cierre, test::dmy(31, 12, 2024));
    EXPECT_EQ(anterior, test::dmy(30, 9, 2024));
    EXPECT_EQ(inicio, test::dmy(1, 7, 2024));
    EXPECT_EQ(tipo, u"Moneda_Cartera"_s);
    EXPECT_EQ(empresa, u"E"_s);

    // Without company, part 1 and the third: the currency comes only with "Moneda_Conversion".
    struct Case {
        QStringList types;
        int rows;
        QString moneda;
    };
    const Case cases[] = {
        {{}, 3, QString()},                          // first row: OTRA's part-3 closing, "Moneda_Caja"
        {{u"Moneda_Conversion"_s}, 1, u"USD"_s},
    };
    for (const Case& c : cases) {
        int rows = 0;
        script.then([&rows](QDialog& d) {
            auto& dialog = static_cast<TFrmBusqueda&>(d);
            rows = dialog.visibleRowCount();
            session::acceptButton(dialog.Botones)->click();
        });
        moneda = u"antes"_s;
        EXPECT_TRUE(Frm_AyudaCierres::Leer_FechaCierreGAAP_Sin_Empresa(cierre, anterior, inicio, tipo, moneda, true,
                                                                       false, true, false, false, c.types));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(moneda, c.moneda);
    }

    // No part asked for: nothing to offer, no window.
    EXPECT_FALSE(Frm_AyudaCierres::Leer_FechaCierreGAAP_Sin_Empresa(cierre, anterior, inicio, tipo, moneda, false,
                                                                    false, false, false, false, {}));
}

}  // namespace
