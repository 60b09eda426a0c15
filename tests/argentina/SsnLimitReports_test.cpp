// The Argentine limit reports over the stored results of a limits run, printed to PDF and read
// back: the SSN reports by issuer, ticker, instrument and rating, the management-control report
// and the head-office reports on equity and currencies.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "argentina/limits/HeadOfficeLimitReports.h"
#include "argentina/limits/SsnLimitReports.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/Dates.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"

using namespace Qt::StringLiterals;
using namespace argentina::limits;

namespace {

// One run of process SSNAR on 31/01/2025 for AR01's portfolio CART1: issuer limits ("_E"), ticker
// limits ("_S"), an instrument limit, the management-control issuer limits and two head-office
// limits; a row of another portfolio that no report of CART1 counts.
void storedRun(test::TestEnv& env) {
    DM_Variables_Menu().sEmpresa_Usuario = u"AR01"_s;
    env.exec(
        u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('TESORO', 'Tesoro "
        u"Nacional');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('ENERGIA', 'Energia SA');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tipo_Instrumento) VALUES ('BONO', 'RF');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tipo_Instrumento) VALUES ('ACC', 'RV');"
        "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('ACC1', "
        "'CIERRE', '2025-01-31', 50);"
        "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Fecha_Desde) VALUES ('TP', "
        "'Titulos Publicos', 'de la Nacion', '2020-01-01');"
        "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Fecha_Desde) VALUES ('ON', "
        "'Obligaciones Negociables', '', '2020-01-01');"
        "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Descripcion, Descripcion2, Fecha_Desde) VALUES ('AC', 'Acciones', '', '2020-01-01');"_s);
    const std::pair<const char*, double> limites[] = {
        {"TP_E", 50}, {"ONE", 20},    {"ON_E", 20},   {"TP_S", 30}, {"AC_S", 10},
        {"INS1", 40}, {"G1EMI1", 25}, {"GXEMI2", 15}, {"CM_B", 5},  {"CM_D", 0}};
    for (const auto& [codigo, porcentaje] : limites)
        env.exec(
            u"INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Porcentaje, Fecha_Desde) VALUES ('SSNAR', "
            u"'%1', %2,"
            " '2020-01-01')"_s.arg(QLatin1String(codigo))
                .arg(porcentaje));
    struct Limit {
        const char* codigo;
        const char* tipo;
        const char* emisor;
        const char* moneda;
        double valor, maximo;
    };
    const Limit limits[] = {{"INS1", "INSTRUMENT", "", "", 200000, 0},
                            {"G1EMI1", "EMISOR", "TESORO", "", 600000, 500000},
                            {"GXEMI2", "EMISOR", "ENERGIA", "", 300000, 300000},
                            {"CM_B", "EMISOR", "TESORO", "", 600000, 500000},
                            {"CM_D", "MONEDA", "", "USD", 1500, 1000}};
    for (const Limit& l : limits)
        env.exec(
            u"INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, "
            u"Emisor,"
            " Moneda_Instrum, Valor_Pte_Cartera, Maximo_Permitido) VALUES ('AR01', 'CART1', '2025-01-31', "
            "'SSNAR',"
            " '%1', '%2', '%3', '%4', %5, %6)"_s
                .arg(QLatin1String(l.codigo), QLatin1String(l.tipo), QLatin1String(l.emisor),
                     QLatin1String(l.moneda))
                .arg(l.valor)
                .arg(l.maximo));
    struct Detail {
        const char* cartera;
        const char* codigo;
        const char* rtpr;
        const char* emisor;
        const char* instrumento;
        const char* nemotecnico;
        double inscrito, valor;
        const char* clasif;
        const char* moneda;
    };
    const Detail details[] = {
        {"CART1", "TP_E", "TP", "TESORO", "BONO", "BONO24", 0, 600000, "AA", "ARS"},
        {"CART1", "ONE", "ON", "ENERGIA", "BONO", "ON27", 0, 300000, "A", "ARS"},
        {"CART1", "ON_E", "ZZ", "TESORO", "BONO", "BONO24", 0, 100000, "AA", "ARS"},  // no investment type
        {"CART2", "TP_E", "TP", "TESORO", "BONO", "BONO24", 0, 50000, "AA", "ARS"},   // another portfolio
        {"CART1", "TP_S", "TP", "TESORO", "BONO", "BONO24", 2000000, 500000, "AA", "ARS"},
        {"CART1", "AC_S", "AC", "ENERGIA", "ACC", "ACC1", 1000, 10000, "A", "ARS"},
        {"CART1", "INS1", "TP", "TESORO", "BONO", "BONO24", 0, 200000, "AA", "ARS"},
        {"CART1", "G1EMI1", "TP", "TESORO", "BONO", "BONO24", 0, 400000, "AA", "ARS"},
        {"CART1", "G1EMI1", "TP", "TESORO", "BONO", "BONO25", 0, 200000, "A", "ARS"},
        {"CART1", "GXEMI2", "ON", "ENERGIA", "BONO", "ON27", 0, 300000, "BBB", "ARS"},
        {"CART1", "CM_B", "TP", "TESORO", "BONO", "BONO24", 0, 600000, "AA", "ARS"},
        {"CART1", "CM_D", "TP", "TESORO", "BONO", "BONOUSD", 0, 1500, "AA", "USD"}};
    for (const Detail& d : details)
        env.exec(
            u"INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, "
            u"Codigo_RtPr, Emisor,"
            " Instrumento, Nemotecnico, Monto_Inscrito, Valor_Pte_MC_Cpa, Clasif_Riesgo, Moneda_Instrum) "
            "VALUES"
            " ('AR01', '%1', 'SSNAR', '2025-01-31', '%2', '%3', '%4', '%5', '%6', %7, %8, '%9', '%10')"_s.arg(
                QLatin1String(d.cartera), QLatin1String(d.codigo), QLatin1String(d.rtpr),
                QLatin1String(d.emisor), QLatin1String(d.instrumento), QLatin1String(d.nemotecnico),
                QString::number(d.inscrito), QString::number(d.valor), QLatin1String(d.clasif),
                QLatin1String(d.moneda)));
}

LimitReportInputs runInputs() {
    return {u"SSNAR"_s, u"CART1"_s, false, test::dmy(31, 1, 2025)};
}

QString number(double value, int decimals) {
    return reports::reportLocale().toString(value, 'f', decimals);
}

QString printed(std::optional<reports::Report> report, const QTemporaryDir& dir) {
    if (!report)
        return {};
    report->heading = reports::ReportHeading{};
    report->prepare();
    return test::pdfText(report->prepared(), dir.filePath(report->name.replace(u'/', u'-') + u".pdf"_s));
}

}  // namespace

TEST(SsnLimitReports, TheIssuerReportIsPrintedFromTheWindow) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TestEnv env;
    storedRun(env);
    QTemporaryDir dir;
    LimitReportWindow window(ssnLimitKind(0));
    window.FormShow();
    // The checks, in their order, before anything is read.
    EXPECT_FALSE(window.BTN_ImprimirClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Código de Proceso"_s);
    window.Ed_Proceso->setEditText(u"SSNAR"_s);
    EXPECT_FALSE(window.BTN_ImprimirClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Cartera Válida"_s);
    window.Combo_Cartera->setEditText(u"CART1"_s);
    EXPECT_FALSE(window.BTN_ImprimirClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha de Cierre Válida"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Informe de Limites por Emisor"_s);

    window.Ed_Fecha->setText(u"31/01/2025"_s);
    QString text;
    session::DialogScript script;
    script.then([&](QDialog& dialog) {
        text = test::pdfText(dynamic_cast<TFrmRPreview&>(dialog).report()->prepared(),
                             dir.filePath(u"emisor.pdf"_s));
        dialog.reject();
    });
    ASSERT_TRUE(window.BTN_ImprimirClick()) << env.ui().lastMessage().text.toStdString();
    QString saved;
    DM_Comun().Busca_param_proceso(u"SSNEMISOR"_s, u"PROCESO"_s, saved);
    EXPECT_EQ(saved, u"SSNAR"_s);

    // T = 600,000 + 300,000 + 100,000 (the row without investment type counts in the total only);
    // "ONE" ends in E like "TP_E"; the other portfolio's row is out.
    EXPECT_TRUE(text.contains(u"LIMITES POR EMISOR AL 31/01/2025"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Expresado en Milles $"_s));
    EXPECT_TRUE(text.contains(u"Titulos Publicos"_s));
    EXPECT_TRUE(text.contains(u"Tesoro Nacional"_s));
    EXPECT_TRUE(text.contains(u"Energia SA"_s));
    for (double figure : {600.0, 300.0, 60.0, 30.0, 900.0, 90.0})
        test::expectWhole(text, number(figure, 0));
}

TEST(SsnLimitReports, TickerInstrumentAndRatingReports) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TestEnv env;
    storedRun(env);
    QTemporaryDir dir;
    // T = 500,000 + 10,000. The bond: 25% of its issue of 2,000,000; the shares: 1,000 at the
    // closing price of 50 make an issue of 50,000, of which 10,000 is 20%.
    EXPECT_DOUBLE_EQ(ssnTickerTotal(runInputs()), 510000);
    const QString ticker = printed(limiteNemotecnico(runInputs()), dir);
    EXPECT_TRUE(ticker.contains(u"LIMITES POR NEMOTECNICO AL 31/01/2025"_s)) << ticker.toStdString();
    for (double figure :
         {500.0, 10.0, 2000000.0, 50000.0, 25.0, 20.0, 500000.0 * 100 / 510000, 10000.0 * 100 / 510000})
        test::expectWhole(ticker, number(figure, 4));

    const QString instrumento = printed(limiteInstrumento(runInputs()), dir);
    EXPECT_TRUE(instrumento.contains(u"LIMITES POR INSTRUMENTO AL 31/01/2025"_s));
    EXPECT_TRUE(instrumento.contains(u"BONO"_s));
    for (double figure : {200.0, 100.0, 40.0})
        test::expectWhole(instrumento, number(figure, 4));

    const QString calificacion = printed(limiteCalificacion(runInputs()), dir);
    EXPECT_TRUE(calificacion.contains(u"LIMITES POR CALIFICACION AL 31/01/2025"_s));
    EXPECT_TRUE(calificacion.contains(u"ACC1"_s));
    EXPECT_TRUE(calificacion.contains(u"BONO24"_s));
}

TEST(SsnLimitReports, ManagementAndHeadOfficeReports) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TestEnv env;
    storedRun(env);
    QTemporaryDir dir;
    // G1EMI1 exceeds its maximum by 100,000, held at ratings AA (400,000) and A (200,000): each
    // line takes its part of the excess, the total the whole; GXEMI2 is at its maximum: no excess.
    const QString gestion = printed(limiteGestionEmisor(runInputs()), dir);
    EXPECT_TRUE(gestion.contains(u"LIMITE POR EMISOR / GRUPO DE INSTRUMENTO AL 31/01/2025"_s))
        << gestion.toStdString();
    EXPECT_TRUE(gestion.contains(u"TESORO"_s));  // the issuer's code, not its name
    for (double figure :
         {400000.0, 200000.0, 300000.0, 900000.0, 66666.67, 33333.33, 100000.0, 44.44, 22.22, 33.33})
        test::expectWhole(gestion, number(figure, 2));

    // Without a balance the company-equity report stops with its message.
    EXPECT_FALSE(limiteCMEmisorPatrimonioCia(runInputs()).has_value());
    EXPECT_EQ(
        env.ui().lastMessage().text,
        u"No se pued obtener el Patrimonio Neto de la Cia. al 31/01/2025\nSe aborta ejecucion del informe."_s);
    // The latest balance by the date: 2,000,000; the issuer's 600,000 is 30% of it and 100,000 over.
    env.exec(
        u"INSERT INTO YQ_FIN_BALANCE (Codigo_Identidad, codigo_cartera, Fecha_Cierre, Neto) VALUES"
        " ('AR01', 'CART1', '2024-06-30', 1000000);"
        "INSERT INTO YQ_FIN_BALANCE (Codigo_Identidad, codigo_cartera, Fecha_Cierre, Neto) VALUES"
        " ('AR01', 'CART1', '2024-12-31', 2000000)"_s);
    EXPECT_DOUBLE_EQ(companyEquity(runInputs()), 2000000);
    const QString cia = printed(limiteCMEmisorPatrimonioCia(runInputs()), dir);
    for (double figure : {2000000.0, 600000.0, 30.0, 5.0, 100000.0})
        test::expectWhole(cia, number(figure, 2));

    // The issuer's own equity in force at the date, in thousands: 3,000 of 31/12/2024, not the
    // older 1,000; 600,000 is 20% of it.
    env.exec(
        u"INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Porcentaje, Fecha_Desde) VALUES ('SSNAR', "
        u"'CM_C', 10,"
        " '2020-01-01');"
        "INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Emisor,"
        " Valor_Pte_Cartera, Maximo_Permitido) VALUES ('AR01', 'CART1', '2025-01-31', 'SSNAR', 'CM_C', "
        "'TESORO',"
        " 600000, 700000);"
        "INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Codigo_RtPr, "
        "Emisor,"
        " Valor_Pte_MC_Cpa, Clasif_Riesgo) VALUES ('AR01', 'CART1', 'SSNAR', '2025-01-31', 'CM_C', 'TP', "
        "'TESORO',"
        " 600000, 'AA');"
        "INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, PATRIMONIO) VALUES ('TESORO', '2024-06-30', "
        "1000);"
        "INSERT INTO YQ_FIN_ESTADO_EMI (EMISOR, FECHA_DESDE, PATRIMONIO) VALUES ('TESORO', '2024-12-31', 3000)"_s);
    const QString emisor = printed(limiteCMEmisorPatrimonioEmisor(runInputs()), dir);
    for (double figure : {3000000.0, 600000.0, 20.0, 10.0, 0.0})
        test::expectWhole(emisor, number(figure, 2));

    const QString divisas = printed(limiteCMDivisas(runInputs()), dir);
    EXPECT_TRUE(divisas.contains(QRegularExpression(u"LIMITES POR DIVISAS +AL 31/01/2025"_s)));
    EXPECT_TRUE(divisas.contains(u"USD"_s));
    for (double figure : {1500.0, 1000.0, 500.0})
        test::expectWhole(divisas, number(figure, 2));
}

TEST(SsnLimitReports, DirectEquityAgainstTheTotalPosition) {
    if (!test::hasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TestEnv env;
    storedRun(env);
    DM_Variables_Menu().sPais_Usuario = u"AR"_s;
    env.exec(
        u"INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Descripcion_Moneda, Tipo_Moneda, nacion_moneda) VALUES "
        u"('ARS', 'Peso',"
        " 'M', 'AR');"
        "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Moneda_Cartera) VALUES ('AR01', 'CART1', "
        "'ARS');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PACTO1', 'PACTO');"
        "INSERT INTO YQ_FIN_NEM_RVARI_EST (Codigo_Nemotecnico, Fecha_Desde, Codigo_Estado) VALUES ('ACC1', "
        "'2020-01-01',"
        " 'COTIZADO')"_s);
    // Counted: a holding held at the date, a listed share and a share without any state. Left out:
    // a repurchase agreement, a holding that matures on the date and one bought after it.
    const std::tuple<const char*, const char*, const char*, const char*, double> mercado[] = {
        {"COMPRA", "1", "2026-01-01", "2024-01-01", 1000000},
        {"PACTO1", "2", "2026-01-01", "2024-01-01", 500000},
        {"COMPRA", "3", "2025-01-31", "2024-01-01", 300000},
        {"COMPRA", "4", "2026-01-01", "2025-02-03", 200000}};
    for (const auto& [transaccion, folio, vencimiento, operacion, valor] : mercado)
        env.exec(
            u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Fecha_Vcto, Fecha_Operacion, Valor_Pte_MC_Cpa) VALUES ('2025-01-31', 'AR01', 'CART1', '%1', "
            "'%2', 1,"
            " '%3', '%4', %5)"_s
                .arg(QLatin1String(transaccion), QLatin1String(folio), QLatin1String(vencimiento),
                     QLatin1String(operacion))
                .arg(valor));
    env.exec(
        u"INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
        u"COSTO_CORREGIDO)"
        " VALUES ('AR01', 'CART1', '2025-01-31', 'COMPRA', 'ACC1', 250000);"
        "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, "
        "COSTO_CORREGIDO)"
        " VALUES ('AR01', 'CART1', '2025-01-31', 'COMPRA', 'ACCX', 50000);"
        "INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Porcentaje, Fecha_Desde) VALUES ('SSNAR', "
        "'CM_A', 8,"
        " '2020-01-01');"
        "INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Valor_Pte_Cartera,"
        " Maximo_Permitido) VALUES ('AR01', 'CART1', '2025-01-31', 'SSNAR', 'CM_A', 130000, 100000);"
        "INSERT INTO YQ_SUP_251_DET (Empresa, Cartera, Proceso, Fecha_Proceso, Codigo_Limite, Codigo_RtPr,"
        " Valor_Pte_MC_Cpa) VALUES ('AR01', 'CART1', 'SSNAR', '2025-01-31', 'CM_A', 'AC', 130000)"_s);
    EXPECT_DOUBLE_EQ(totalPosition(runInputs()), 1300000);
    QTemporaryDir dir;
    // 130,000 of 1,300,000 is 10%, 30,000 over the maximum.
    const QString grupo = printed(limiteCMGrupo(runInputs()), dir);
    EXPECT_TRUE(grupo.contains(u"RENTA VARIABLE DIRECTA"_s)) << grupo.toStdString();
    for (double figure : {1300000.0, 130000.0, 10.0, 8.0, 30000.0})
        test::expectWhole(grupo, number(figure, 2));
}
