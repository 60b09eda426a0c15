// The SSN fixed-term deposits and deferred-payment cheques: the holdings of a closing classified,
// stored all or nothing, and written as their JSON files; the monthly file of the demo closing.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include "SsnStockFixture.h"
#include "argentina/ssn/DepositComputation.h"
#include "argentina/ssn/DepositFiles.h"
#include "argentina/ssn/MonthlyFile.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockClassification.h"
#include "argentina/ssn/StockFiles.h"
#include "argentina/ssn/TfrmGenera_Archivo_Mensual_SSN_Argentina.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

QString sep() {
    return session::fields::numberLocale().decimalPoint();
}

QStringList rows(const QString& sql) {
    return test::ssnRows(sql);
}

QString listed(const generator::RunErrorList& errors) {
    return test::ssnErrors(errors).join(u'\n');
}

void equivalence(test::TestEnv& env, const char* proceso, const char* objeto, const QString& sistema,
                 const QString& equiv) {
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Codigo_Equiv)"
        " VALUES ('%1', '%2', '%3', '2020-01-01', '%4')"_s.arg(QLatin1String(proceso), QLatin1String(objeto),
                                                               sistema, equiv));
}

// A holding of the fixture's closing (31/03/2024) with its maturity, issue rate, motive and
// custodian, and its item datum.
void holding(test::TestEnv& env, const QString& folio, const QString& instrumento, double nominal,
             double market, const QString& vencimiento, double tasa, const QString& motivo,
             const QString& custodia, const QString& tipoDato = {}, const QString& dato = {}) {
    test::gaapRow(env, u"YQ_GAAP_DPART1"_s, u"COMPRA"_s, folio, 1, instrumento, instrumento + u"1"_s, u"RF"_s,
                  nominal, market);
    env.exec(
        u"UPDATE YQ_GAAP_DPART1 SET FECHA_EMISION = '2024-02-01', FECHA_VENCIMIENTO = '%1', TASA_EMISION = "
        u"%2,"
        " MOTIVO = '%3', CUSTODIA_DESTINO = '%4' WHERE Folio_Interno = '%5'"_s.arg(
            vencimiento, QString::number(tasa, 'g', 15), motivo, custodia, folio));
    if (!tipoDato.isEmpty())
        env.exec(
            u"INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
            " Fecha_Desde, Valor) VALUES ('AR01', 'COMPRA', '%1', 1, '%2', '2024-01-01', '%3')"_s.arg(
                folio, tipoDato, dato));
}

// Two deposits, one 120 and one 121 days from the closing; a bond and a cheque that are no
// deposits.
void deposits(test::TestEnv& env) {
    test::ssnReferenceRows(env);
    equivalence(env, "SSN_TIPESP", "INSTRUM", u"CHEQUE"_s, u"PAG"_s);
    equivalence(env, "SSN_TIPPFI", "NEMOTECNIC", u"PLAZO1"_s, u"T"_s);
    equivalence(env, "SSN_BANCO", "IDENTIDAD", u"TESORO"_s, u"NACNARBAXXX"_s);
    equivalence(env, "SSN_TIPTAS", "NEMOTECNIC", u"PLAZO1"_s, u"F"_s);
    equivalence(env, "SSN_CODSGR", "EMISOR", u"TESORO"_s, u"114"_s);
    holding(env, u"100"_s, u"PLAZO"_s, 1234.5, 1300.4, u"2024-07-29"_s, 35.05, u"LIBRE"_s, u"CAJA"_s,
            u"CDF"_s, u"CDF-100"_s);
    holding(env, u"101"_s, u"PLAZO"_s, -1234.5, 0, u"2024-07-30"_s, 12.3456, u"INV"_s, u"BOVEDA"_s, u"CDF"_s,
            u"X"_s);
    holding(env, u"102"_s, u"BONO"_s, 10, 10, u"2026-01-01"_s, 5, u"INV"_s, u"CAJA"_s);
    holding(env, u"103"_s, u"CHEQUE"_s, 1000, 990.5, u"2024-03-15"_s, 7, u"INV"_s, QString(), u"CODCHEQUE"_s,
            u"1234567890123456"_s);
}

QJsonObject written(test::TestEnv& env, void (*write)(const GaapClosing&, const QString&)) {
    return test::savedJson(env, [&] { write(test::ssnInputs().closing, u"caption"_s); });
}

}  // namespace

TEST(SsnDeposits, IssueRateTextAndItsJsonNumber) {
    test::TestEnv env;
    const struct {
        double tasa;
        const char* text;
        double json;
    } cases[] = {
        {5, "5,0", 5},      {5.25, "5,25", 5.25},  {5.05, "5,05", 5.05},        {5.1234, "5,123", 5.123},
        {5.9996, "6,0", 6}, {35.0004, "35,0", 35}, {12.3456, "12,346", 12.346}, {-2.5, "-2,5", -2.5},
        {0, "0,0", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(issueRateText(c.tasa), QLatin1String(c.text)) << c.tasa;
        EXPECT_DOUBLE_EQ(storedRate(issueRateText(c.tasa)), c.json) << c.tasa;
    }
    EXPECT_EQ(storedRate(u"tres"_s), 0);
}

TEST(SsnDeposits, TheDepositsOfTheClosingAreStoredWithTheSupervisorsCodes) {
    test::TestEnv env;
    deposits(env);
    // A row of an earlier run in another portfolio goes with the replace: the key is the company.
    env.exec(
        u"INSERT INTO YQ_SSN_PLAZO_FIJO (EMPRESA, CARTERA, FECHA_DE_CIERRE, FECHA_CIERRE_ANTERIOR,"
        " FECHA_INICIO_ANTERIOR, TIPO_CONVERSION, FOLIO_INTERNO) VALUES ('AR01', 'CART2', '2024-03-31',"
        " '2023-12-31', '2023-10-01', 'Moneda_Cartera', 'VIEJO')"_s);
    generator::RunErrorList errors;
    core::NullProgress progress;
    env.ui().answerChoice(0);
    ASSERT_EQ(runDataSet(plazoFijoMember(), test::ssnInputs(), errors, progress, computePlazoFijo).outcome,
              RunOutcome::Done)
        << listed(errors).toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Plazo Fijo Finalizado"_s);
    // A custodian without equivalence is told but lets the run commit.
    EXPECT_EQ(listed(errors),
              u"Equivalencia IDENTIDAD Custodia SSN / No existe equivalencia para custodia: "
              "\"BOVEDA\" Codigo Proceso: \"SSN_CUSTOD\" (Se asume 0)"_s);
    EXPECT_FALSE(errors.raised());

    // Nominals rounded half away from zero; 120 days to maturity is financial, 121 is not.
    EXPECT_EQ(
        rows(u"SELECT FOLIO_INTERNO, TIPO_DE_PLAZO_FIJO, BIC, CDF, MONEDA_ORIGEN, VALOR_NOMINAL_MON_ORIGEN,"
             " VALOR_NOMINAL_MON_CONVER, LIBRE_DISPONIBILIDAD, EN_CUSTODIA, CODIGO_AFECTACION, TIPO_TASA,"
             " TASA, VALOR_CONTABLE, FINANCIERO FROM YQ_SSN_PLAZO_FIJO ORDER BY FOLIO_INTERNO"_s),
        (QStringList{u"100|T|NACNARBAXXX|CDF-100|ARS|1235|1235|0|1|1|F|35,05|1300|1"_s,
                     u"101|T|NACNARBAXXX|X|ARS|-1235|-1235|1|0|1|F|12,346|0|0"_s}));

    const QJsonObject root = written(env, writePlazoFijoJson);
    EXPECT_TRUE(env.ui().contains(u"Plazo_Fijo_AR01_202403.json"_s));
    EXPECT_EQ(root.value(u"tipoEntrega"_s).toString(), u"Mensual"_s);
    const QJsonArray stocks = root.value(u"stocks"_s).toArray();
    ASSERT_EQ(stocks.size(), 2);
    QJsonObject first = stocks[0].toObject();
    if (first.value(u"cdf"_s).toString() != u"CDF-100"_s)
        first = stocks[1].toObject();
    EXPECT_EQ(first.size(), 19);
    const std::pair<const char*, QString> expected[] = {{"tipo", u"P"_s},
                                                        {"tipoPF", u"T"_s},
                                                        {"bic", u"NACNARBAXXX"_s},
                                                        {"fechaConstitucion", u"01022024"_s},
                                                        {"fechaVencimiento", u"29072024"_s},
                                                        {"valorNominalOrigen", u"1235"_s},
                                                        {"valorNominalNacional", u"1235"_s},
                                                        {"libreDisponibilidad", u"0"_s},
                                                        {"enCustodia", u"1"_s},
                                                        {"codigoAfectacion", u"1"_s},
                                                        {"tipoTasa", u"F"_s},
                                                        {"tasa", u"35"_s + sep() + u"05"_s},
                                                        {"tituloDeuda", u"0"_s},
                                                        {"codigoTitulo", QString()},
                                                        {"valorContable", u"1300"_s},
                                                        {"financiera", u"1"_s}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(first.value(QLatin1String(key)).toString(), value) << key;
}

TEST(SsnDeposits, ARowErrorOrAFailureHalfWayKeepsThePreviousRun) {
    test::TestEnv env;
    deposits(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(plazoFijoMember(), test::ssnInputs(), errors, progress, computePlazoFijo).outcome,
              RunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_SSN_PLAZO_FIJO"_s});

    // The bond has no exchange value into the report currency: no deposit, but the run fails.
    SsnInputs usd = test::ssnInputs();
    usd.monedaInforme = u"USD"_s;
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(plazoFijoMember(), usd, errors, progress, computePlazoFijo).outcome,
              RunOutcome::WithErrors);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Plazo Fijo con errores"_s);
    EXPECT_TRUE(listed(errors).contains(
        u"Conversión Moneda / No existe valor de cambio para: \"ARS\" a \"USD\" Fecha: 31/03/2024"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_PLAZO_FIJO"_s}), before);

    // A database failure on the second insert ends the run as failed with nothing of it kept.
    test::inject(env, test::Fault::raise(u"YQ_SSN_PLAZO_FIJO"_s, 2));
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(plazoFijoMember(), test::ssnInputs(), errors, progress, computePlazoFijo).outcome,
              RunOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.ui().lastMessage().text.contains(u"Finalizado"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_PLAZO_FIJO"_s}), before);
}

TEST(SsnDeposits, CodesMissingOrTooLongAreListedAndFailTheRun) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    // No fixed-term type; a BIC of 13 characters; a rate type of 2; a portfolio code that is no
    // number; a custodian code of two digits.
    equivalence(env, "SSN_BANCO", "IDENTIDAD", u"TESORO"_s, u"NACNARBAXXXXX"_s);
    equivalence(env, "SSN_TIPTAS", "NEMOTECNIC", u"PLAZO1"_s, u"FV"_s);
    equivalence(env, "SSN_CUSTOD", "IDENTIDAD", u"DOBLE"_s, u"12"_s);
    holding(env, u"100"_s, u"PLAZO"_s, 10, 10, u"2024-05-01"_s, 1, u"INV"_s, u"DOBLE"_s, u"CDF"_s, u"C1"_s);
    env.exec(u"UPDATE YQ_GAAP_DPART1 SET Cartera = 'MALA'"_s);
    SsnInputs in = test::ssnInputs();
    in.cartera = u"MALA"_s;
    generator::RunErrorList errors;
    core::NullProgress progress;
    EXPECT_EQ(runDataSet(plazoFijoMember(), in, errors, progress, computePlazoFijo).outcome,
              RunOutcome::WithErrors);
    QStringList expected{
        u"Equivalencia Tipo Plazo Fijo / No existe equivalencia para NEMOTECNIC: \"PLAZO1\" Codigo Proceso: \"SSN_TIPPFI\""_s,
        u"Equivalencia BIC   / Equivalencia para emisor: \"TESORO\" = \"NACNARBAXXXXX\" Codigo Proceso: "
        u"\"SSN_BANCO\" No "
        "puede tener mas de 12 caracteres"_s,
        u"Equivalencia Tipo Tasa   / Equivalencia para Nemotecnico: \"PLAZO1\" = \"FV\" Codigo Proceso: "
        u"\"SSN_TIPTAS\" No "
        "puede tener mas de 1 caracter"_s,
        u"Equivalencia código de afectación  / Codigo de afectación para cartera: \"MALA\" Codigo Proceso: "
        u"\"SSN_AFECTA\" "
        "DEBE SER NUMERICO"_s,
        u"Equivalencia IDENTIDAD Custodia SSN / Custodia SSN: \"DOBLE\" = \"12 \" Codigo Proceso: "
        u"\"SSN_CUSTOD\" No puede "
        "tener mas de 1 caracter"_s};
    QStringList got = listed(errors).split(u'\n');
    got.sort();
    expected.sort();
    EXPECT_EQ(got, expected);
}

TEST(SsnCheques, TheChequesAreStoredAndACodeTooLongFailsTheRun) {
    test::TestEnv env;
    deposits(env);
    // The cheque was bought for 985.4 in its own currency.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Invertido_UM)"
        " VALUES ('AR01', 'COMPRA', '103', 1, 985.4)"_s);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(chequeMember(), test::ssnInputs(), errors, progress, computeCheques).outcome,
              RunOutcome::Done)
        << listed(errors).toStdString();
    // A code of 16 characters is kept; a maturity before the closing is financial.
    EXPECT_EQ(
        rows(u"SELECT FOLIO_INTERNO, CODIGO_SGR, CODIGO_CHEQUE, MONEDA, VALOR_NOMINAL, "
             u"VALOR_ADQUISICION_MON_ORIGEN,"
             " VALOR_ADQUISICION, EN_CUSTODIA, TIPO_TASA, TASA, MARKET_VALUE, VALOR_CONTABLE, FINANCIERO"
             " FROM YQ_SSN_CHEQUE_PAGO_DIFERIDO"_s),
        QStringList{u"103|114|1234567890123456|ARS|1000|985|985|0|F|7,0|990.5|991|1"_s});
    const QJsonObject root = written(env, writeChequeJson);
    EXPECT_TRUE(env.ui().contains(u"Cheque_Pago_Diferido_AR01_202403.json"_s));
    const QJsonObject item = root.value(u"stocks"_s).toArray().at(0).toObject();
    EXPECT_EQ(item.size(), 17);
    EXPECT_EQ(item.value(u"tipo"_s).toString(), u"C"_s);
    EXPECT_EQ(item.value(u"tipoTasa"_s).toString(), u"F"_s);
    EXPECT_EQ(item.value(u"valorAdquisicion"_s).toString(), u"985"_s);
    EXPECT_EQ(item.value(u"fechaAdquisicion"_s).toString(), u"15062023"_s);

    // A second cheque with a code of 17 characters and no operation item: listed, rolled back.
    const test::TableSnapshot before(env, {u"YQ_SSN_CHEQUE_PAGO_DIFERIDO"_s});
    holding(env, u"104"_s, u"CHEQUE"_s, 5, 5, u"2024-05-01"_s, 7, u"INV"_s, u"CAJA"_s, u"CODCHEQUE"_s,
            u"12345678901234567"_s);
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(chequeMember(), test::ssnInputs(), errors, progress, computeCheques).outcome,
              RunOutcome::WithErrors);
    EXPECT_EQ(listed(errors),
              u"Datos Anexos OMD / Definicion codigo Cheque para Folio: \"104-1 No puede tener mas de "
              "16 caracteres"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_CHEQUE_PAGO_DIFERIDO"_s}), before);
}

TEST(SsnMonthlyFile, TheDemoClosingDeliversStockDepositAndChequeInOneFile) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    const SsnInputs in = test::demoInputs();
    generator::RunErrorList errors;
    core::NullProgress progress;
    // Only the deposit first: the monthly array holds its item alone.
    ASSERT_EQ(runDataSet(plazoFijoMember(), in, errors, progress, computePlazoFijo).outcome, RunOutcome::Done)
        << listed(errors).toStdString();
    Json stocks = monthlyJson(in.closing).at("stocks");
    ASSERT_EQ(stocks.size(), 1u);
    EXPECT_EQ(memberText(stocks[0], "tipo"), u"P"_s);
    EXPECT_EQ(memberText(stocks[0], "cdf"), u"0011-4477120"_s);
    EXPECT_EQ(memberText(stocks[0], "tasa"), u"36"_s + sep() + u"5"_s);

    ASSERT_EQ(runDataSet(chequeMember(), in, errors, progress, computeCheques).outcome, RunOutcome::Done)
        << listed(errors).toStdString();
    ASSERT_EQ(runDataSet(stockMember(), in, errors, progress, computeStock).outcome, RunOutcome::Done)
        << listed(errors).toStdString();
    const Json root = test::savedJsonInOrder(
        env, [&] { writeMonthlyJson(in.closing, u"Generación Archivo Mensual SSN"_s); });
    EXPECT_TRUE(env.ui().contains(u"Mensual_0744_202501.json"_s));
    EXPECT_TRUE(env.ui().lastMessage().text.endsWith(u" generado exitosamente."_s));
    EXPECT_EQ(memberText(root, "cronograma"), u"2025-01"_s);
    stocks = root.at("stocks");
    QString tipos;
    for (const Json& item : stocks)
        tipos += memberText(item, "tipo");
    // The stock's items first, then the deposit's, then the cheque's; each as its own file has it,
    // members and their order alike.
    EXPECT_EQ(tipos, u"IIIIIIPC"_s);
    EXPECT_EQ(stocks[6], plazoFijoItems(in.closing)[0]);
    const Json& cheque = stocks[7];
    EXPECT_EQ(cheque, chequeItems(in.closing)[0]);
    EXPECT_EQ(memberText(cheque, "codigoSGR"), u"114"_s);
    EXPECT_EQ(memberText(cheque, "codigoCheque"), u"80512345"_s);
    EXPECT_EQ(memberText(cheque, "valorNominal"), u"800000"_s);
    EXPECT_EQ(memberText(cheque, "valorAdquisicion"), u"0"_s);  // no operation item in the demo

    // Each file of the monthly family, its envelope and every item in the order the supervisor
    // reads them.
    const QStringList company = {u"codigoCompania"_s, u"cronograma"_s, u"tipoEntrega"_s, u"stocks"_s};
    const struct {
        const char* name;
        void (*write)(const GaapClosing&, const QString&);
        QStringList envelope;
    } files[] = {
        {"stock", writeStockJson, {u"codigoCompania"_s, u"tipoEntrega"_s, u"cronograma"_s, u"stocks"_s}},
        {"plazo fijo", writePlazoFijoJson, company},
        {"cheque", writeChequeJson, company},
        {"mensual", writeMonthlyJson, company}};
    const QMap<QString, QStringList> items = {
        {u"I"_s, test::kStockMembers}, {u"P"_s, test::kPlazoFijoMembers}, {u"C"_s, test::kChequeMembers}};
    for (const auto& f : files) {
        const Json json = test::savedJsonInOrder(env, [&] { f.write(in.closing, u"caption"_s); });
        EXPECT_EQ(test::memberNames(json), f.envelope) << f.name;
        ASSERT_FALSE(json.at("stocks").empty()) << f.name;
        for (const Json& item : json.at("stocks"))
            EXPECT_EQ(test::memberNames(item), items.value(memberText(item, "tipo"))) << f.name;
    }

    // A closing with nothing stored still offers the file, with an empty array.
    GaapClosing otro = in.closing;
    otro.cierre = test::dmy(28, 2, 2025);
    EXPECT_TRUE(monthlyJson(otro).at("stocks").empty());
}

TEST(SsnMonthlyFile, TheWindowOpensOnTheLastClosingAndOffersTheFileWithoutRows) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    saveProcessParameters(test::ssnInputs());
    TfrmGenera_Archivo_Mensual_SSN_Argentina form;
    form.FormShow();
    EXPECT_EQ(form.edFecha_Cierre->text(), u"31/03/2024"_s);
    EXPECT_EQ(form.closing().tipoConversion, u"Moneda_Cartera"_s);
    const Json root = test::savedJsonInOrder(env, [&] { form.Btn_JSONClick(); });
    EXPECT_TRUE(env.ui().contains(u"Mensual_AR01_202403.json"_s));
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo Mensual SSN"_s);
    EXPECT_EQ(memberText(root, "cronograma"), u"2024-03"_s);
    EXPECT_TRUE(root.at("stocks").empty());
}
