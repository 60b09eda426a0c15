// unity-build: separate (its file-local names repeat those of a file beside it)
// The SSN weekly operations: the purchases, sales and fixed-term constitutions of a closing coded,
// stored all or nothing, and written as their weekly JSON files and the one weekly file.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "SsnStockFixture.h"
#include "argentina/ssn/DepositComputation.h"
#include "argentina/ssn/DepositFiles.h"
#include "argentina/ssn/MonthlyFile.h"
#include "argentina/ssn/OperationComputation.h"
#include "argentina/ssn/OperationFiles.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/TfrmGenera_Archivo_Semanal_SSN_Argentina.h"
#include "core/Progress.h"
#include "session/fields/NumberText.h"
#include "session/startup/RunId.h"
#include "support/FaultInjection.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

QString sep() {
    return session::fields::numberLocale().decimalPoint();
}

// Sorted: the source rows come in no fixed order.
QStringList listed(const generator::RunErrorList& errors) {
    QStringList texts = test::ssnErrors(errors);
    texts.sort();
    return texts;
}

// A fixed-income detail of an order item of the fixture's company.
void detail(test::TestEnv& env, const QString& transaccion, const QString& folio, const QString& nominal,
            const QString& invertido, const QString& porcenPar, const QString& sucio = u"NULL"_s) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
        " Valor_Invertido_UM, Porcen_Valor_PAR, Precio_Sucio) VALUES ('AR01', '%1', '%2', 1, %3, %4, %5, %6)"_s
            .arg(transaccion, folio, nominal, invertido, porcenPar, sucio));
}

// A bond bought at 98 per 100, a share at 101.5 % of par in the second table, a bond whose detail
// has no nominal, a deposit (the deposits' own) and a bond of another portfolio.
void purchaseRows(test::TestEnv& env) {
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"200"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 10000,
                  0);
    test::gaapRow(env, u"YQ_GAAP_DAPART3"_s, u"COMPRA"_s, u"201"_s, 1, u"ACC"_s, u"ACC1"_s, u"RV"_s,
                  150.1234567, 0);
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"202"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 5, 0);
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"203"_s, 1, u"PLAZO"_s, u"PLAZO1"_s, u"RF"_s, 7, 0);
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"204"_s, 1, u"BONO"_s, u"BONO24"_s, u"RF"_s, 9, 0,
                  u"CART2"_s);
    env.exec(
        u"UPDATE YQ_GAAP_DPART3 SET SETTLEMENT_DATE = '2024-03-20';"
        "UPDATE YQ_GAAP_DAPART3 SET SETTLEMENT_DATE = '2024-03-21', Date_Acquired = '2024-03-18'"_s);
    detail(env, u"COMPRA"_s, u"200"_s, u"10000"_s, u"9800"_s, u"NULL"_s);
    detail(env, u"COMPRA"_s, u"201"_s, u"NULL"_s, u"NULL"_s, u"101.5"_s);
    detail(env, u"COMPRA"_s, u"202"_s, u"0"_s, u"500"_s, u"99"_s);
}

void purchases(test::TestEnv& env) {
    test::ssnReferenceRows(env);
    purchaseRows(env);
}

QJsonObject writtenJson(test::TestEnv& env, void (*write)(const GaapClosing&, const QString&),
                        const QString& name) {
    const QJsonObject root = test::savedJson(env, [&] { write(test::ssnInputs().closing, u"caption"_s); });
    EXPECT_TRUE(env.ui().contains(name));
    return root;
}

QJsonObject itemOf(const QJsonArray& items, const char* member, const QString& value) {
    for (const QJsonValue& item : items)
        if (item.toObject().value(QLatin1String(member)).toString() == value)
            return item.toObject();
    return {};
}

}  // namespace

TEST(SsnPurchases, ThePurchasesOfTheClosingAreStoredAndWrittenAsTheWeeklyFile) {
    test::TestEnv env;
    purchases(env);
    // A row of an earlier run in another portfolio goes with the replace: the key is the company.
    env.exec(
        u"INSERT INTO YQ_SSN_COMPRAS (EMPRESA, CARTERA, FECHA_DE_CIERRE, FECHA_CIERRE_ANTERIOR,"
        " FECHA_INICIO_ANTERIOR, TIPO_CONVERSION, FOLIO_INTERNO) VALUES ('AR01', 'CART2', '2024-03-31',"
        " '2023-12-31', '2023-10-01', 'Moneda_Cartera', 'VIEJO')"_s);
    generator::RunErrorList errors;
    core::NullProgress progress;
    env.ui().answerChoice(0);
    ASSERT_EQ(runDataSet(comprasMember(), test::ssnInputs(), errors, progress, computeCompras).outcome,
              RunOutcome::Done)
        << listed(errors).join(u'\n').toStdString();
    EXPECT_TRUE(env.ui().contains(u"Generación de Archivo Compras para la SSN ya Existe. ¿Reemplazar?"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros Compras SSN Finalizado"_s);

    // The bond without valuation method is "T" with no internal type; the share "V", "NA". A detail
    // without nominal gives no price; the deposit and the other portfolio are not reported.
    EXPECT_EQ(
        test::ssnRows(
            u"SELECT FOLIO_INTERNO, TIPO_DE_OPERACION, TIPO_DE_ESPECIE, CODIGO_SSN, CANTIDAD_ESPECIES,"
            " CODIGO_AFECTACION, TIPO_VALUACION_XJV, TIPO_VALUACION, FECHA_DE_MOVIMIENTO, PRECIO_COMPRA,"
            " FECHA_LIQUIDACION FROM YQ_SSN_COMPRAS ORDER BY FOLIO_INTERNO"_s),
        (QStringList{u"200|C|TP|B24|10000|1||T|2023-06-15|0"_s + sep() + u"98|2024-03-20"_s,
                     u"201|C|AC|A1|150.1234567|1|NA|V|2024-03-18|101"_s + sep() + u"5|2024-03-21"_s,
                     u"202|C|TP|B24|5|1||T|2023-06-15||2024-03-20"_s}));

    const QJsonObject root = writtenJson(env, writeComprasJson, u"Compras_AR01_202403.json"_s);
    // 31/03/2024 is a Sunday of ISO week 13.
    EXPECT_EQ(root.value(u"cronograma"_s).toString(), u"2024-12"_s);
    EXPECT_EQ(root.value(u"tipoEntrega"_s).toString(), u"Semanal"_s);
    EXPECT_EQ(root.value(u"codigoCompania"_s).toString(), u"AR01"_s);
    const QJsonArray operaciones = root.value(u"operaciones"_s).toArray();
    ASSERT_EQ(operaciones.size(), 3);
    const QJsonObject share = itemOf(operaciones, "codigoEspecie", u"A1"_s);
    const std::pair<const char*, QString> expected[] = {{"tipoOperacion", u"C"_s},
                                                        {"tipoEspecie", u"AC"_s},
                                                        {"cantEspecies", u"150"_s + sep() + u"123457"_s},
                                                        {"codigoAfectacion", u"1"_s},
                                                        {"tipoValuacion", u"V"_s},
                                                        {"fechaMovimiento", u"18032024"_s},
                                                        {"fechaLiquidacion", u"21032024"_s},
                                                        {"precioCompra", u"101"_s + sep() + u"5"_s}};
    EXPECT_EQ(share.size(), 9);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(share.value(QLatin1String(key)).toString(), value) << key;
    QStringList precios;
    for (const QJsonValue& item : operaciones)
        precios << item.toObject().value(u"precioCompra"_s).toString();
    precios.sort();
    EXPECT_EQ(precios, (QStringList{u"0"_s, u"0"_s + sep() + u"98"_s, u"101"_s + sep() + u"5"_s}));
}

TEST(SsnPurchases, EveryCodeProblemIsListedAndTheRunKeepsThePreviousRows) {
    test::TestEnv env;
    purchases(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(comprasMember(), test::ssnInputs(), errors, progress, computeCompras).outcome,
              RunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_SSN_COMPRAS"_s});

    // A species type of three characters, a ticker without code, the portfolios whose affectation
    // code is no number or too long; and a report currency without exchange value, an error on the
    // deposit too although it is not reported.
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"300"_s, 1, u"LARGO"_s, u"SINCOD"_s, u"RV"_s, 1, 0);
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"301"_s, 1, u"DOS"_s, u"ACC1"_s, u"RV"_s, 1, 0,
                  u"MALA"_s);
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"302"_s, 1, u"DOS"_s, u"ACC1"_s, u"RV"_s, 1, 0,
                  u"LARGA"_s);
    const struct {
        const char* cartera;
        QStringList errors;
    } cases[] = {
        {"CART1",
         {u"Equivalencia NEMOTECNIC Codigo SSN / No existe equivalencia para: \"SINCOD\""
          " Codigo Proceso: \"SSN_CODSSN\""_s,
          u"Equivalencia tipo especie  / Tipo especie para instrumento: \"LARGO\" = \"ABC\""
          " Codigo Proceso: \"SSN_TIPESP\" No puede tener mas de 3 digitos"_s}},
        {"MALA",
         {u"Equivalencia código de afectación  / Codigo de afectación para cartera: \"MALA\""
          " Codigo Proceso: \"SSN_AFECTA\" DEBE SER NUMERICO"_s}},
        {"LARGA",
         {u"Equivalencia código de afectación  / Codigo de afectación para cartera: \"LARGA\""
          " Codigo Proceso: \"SSN_AFECTA\" No puede tener mas de 3 digitos"_s}},
    };
    for (const auto& c : cases) {
        SsnInputs in = test::ssnInputs();
        in.cartera = QLatin1String(c.cartera);
        env.ui().answerChoice(0);
        EXPECT_EQ(runDataSet(comprasMember(), in, errors, progress, computeCompras).outcome,
                  RunOutcome::WithErrors)
            << c.cartera;
        EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros Compras SSN con errores"_s);
        EXPECT_EQ(listed(errors), c.errors) << c.cartera;
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_COMPRAS"_s}), before) << c.cartera;
    }

    env.exec(u"DELETE FROM YQ_GAAP_DPART3 WHERE Folio_Interno IN ('300', '301', '302')"_s);
    SsnInputs usd = test::ssnInputs();
    usd.monedaInforme = u"USD"_s;
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(comprasMember(), usd, errors, progress, computeCompras).outcome,
              RunOutcome::WithErrors);
    EXPECT_EQ(listed(errors).size(), 4);  // the three purchases and the deposit
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_COMPRAS"_s}), before);

    // A database failure on the second insert ends the run as failed with nothing of it kept.
    test::inject(env, test::Fault::raise(u"YQ_SSN_COMPRAS"_s, 2));
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(comprasMember(), test::ssnInputs(), errors, progress, computeCompras).outcome,
              RunOutcome::Failed);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_COMPRAS"_s}), before);
}

TEST(SsnPurchases, AClosingWithoutPurchasesEmptiesTheRunAndWritesNoFile) {
    test::TestEnv env;
    purchases(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(comprasMember(), test::ssnInputs(), errors, progress, computeCompras).outcome,
              RunOutcome::Done);
    env.exec(u"DELETE FROM YQ_GAAP_DPART3; DELETE FROM YQ_GAAP_DAPART3"_s);
    env.ui().answerChoice(0);
    ASSERT_EQ(runDataSet(comprasMember(), test::ssnInputs(), errors, progress, computeCompras).outcome,
              RunOutcome::Done);
    EXPECT_TRUE(test::ssnRows(u"SELECT * FROM YQ_SSN_COMPRAS"_s).isEmpty());
    const int messages = env.ui().messages().size();
    writeComprasJson(test::ssnInputs().closing, u"caption"_s);
    EXPECT_EQ(env.ui().messages().size(), messages);
}

namespace {

// A sale of part 4 or 5 of the fixture's closing, closing the purchase 'compra'.
void sale(test::TestEnv& env, const QString& table, const QString& folio, const QString& instrumento,
          const QString& nemotecnico, const QString& tipo, const QString& operacion, const QString& compra,
          const QString& cartera = u"CART1"_s) {
    test::gaapRow(env, table, u"VENTA"_s, folio, 1, instrumento, nemotecnico, tipo, 400, 0, cartera);
    env.exec(
        u"UPDATE %1 SET Operacion = '%2', DISPOSAL_DATE = '2024-03-25', SETTLEMENT_DATE = '2024-03-27',"
        " TRANSACCION_COMPRA = 'COMPRA', FOLIO_INTERNO_COMPRA = '%3', ITEM_OMD_COMPRA = 1"
        " WHERE Folio_Interno = '%4'"_s.arg(table, operacion, compra, folio));
}

// A bond bought at 98 per 100 of nominal and sold at a dirty price of 101.25; a share sold without
// fixed-income detail; a part-4 row that is no sale.
void sales(test::TestEnv& env) {
    test::ssnReferenceRows(env);
    sale(env, u"YQ_GAAP_DPART4"_s, u"400"_s, u"BONO"_s, u"BONO24"_s, u"RF"_s, u"VENTA"_s, u"200"_s);
    sale(env, u"YQ_GAAP_DAPART5"_s, u"401"_s, u"ACC"_s, u"ACC1"_s, u"RV"_s, u"VENTA"_s, u"201"_s);
    sale(env, u"YQ_GAAP_DPART4"_s, u"402"_s, u"BONO"_s, u"BONO24"_s, u"RF"_s, u"RESCATE"_s, u"200"_s);
    detail(env, u"COMPRA"_s, u"200"_s, u"10000"_s, u"9800"_s, u"NULL"_s);
    detail(env, u"VENTA"_s, u"400"_s, u"400"_s, u"NULL"_s, u"NULL"_s, u"101.25"_s);
}

}  // namespace

TEST(SsnSales, TheSalesCarryTheirPricesAndThePaseVtOfTheirValuation) {
    test::TestEnv env;
    sales(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(ventasMember(), test::ssnInputs(), errors, progress, computeVentas).outcome,
              RunOutcome::Done)
        << listed(errors).join(u'\n').toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros Ventas SSN Finalizado"_s);
    EXPECT_EQ(
        test::ssnRows(
            u"SELECT FOLIO_INTERNO, TIPO_DE_OPERACION, FOLIO_INTERNO_COMPRA, TIPO_VALUACION,"
            " FECHA_DE_MOVIMIENTO, FECHA_PASE_VT IS NULL OR FECHA_PASE_VT < '1900-01-01', PRECIO_PASE_VT,"
            " PRECIO_VENTA FROM YQ_SSN_VENTAS ORDER BY FOLIO_INTERNO"_s),
        (QStringList{u"400|V|200|T|2024-03-25|0|98|1.0125"_s, u"401|V|201|V|2024-03-25|1||0"_s}));

    const QJsonObject root = writtenJson(env, writeVentasJson, u"Ventas_AR01_202403.json"_s);
    EXPECT_EQ(root.value(u"cronograma"_s).toString(), u"2024-12"_s);
    const QJsonArray operaciones = root.value(u"operaciones"_s).toArray();
    ASSERT_EQ(operaciones.size(), 2);
    const QJsonObject bond = itemOf(operaciones, "codigoEspecie", u"B24"_s);
    EXPECT_EQ(bond.size(), 11);
    EXPECT_EQ(bond.value(u"fechaPaseVT"_s).toString(), u"15062023"_s);
    EXPECT_EQ(bond.value(u"precioPaseVT"_s).toString(), u"98"_s);
    EXPECT_EQ(bond.value(u"precioVenta"_s).toString(), u"1"_s + sep() + u"01"_s);
    EXPECT_EQ(bond.value(u"fechaMovimiento"_s).toString(), u"25032024"_s);
    const QJsonObject share = itemOf(operaciones, "codigoEspecie", u"A1"_s);
    EXPECT_EQ(share.value(u"fechaPaseVT"_s).toString(), QString());
    EXPECT_EQ(share.value(u"precioPaseVT"_s).toString(), QString());
    EXPECT_EQ(share.value(u"precioVenta"_s).toString(), u"0"_s);
}

TEST(SsnSales, AConsolidatedSetTakesItsPortfoliosWhateverTheirCompanyUnlikeThePurchases) {
    test::TestEnv env;
    sales(env);
    // The run's set names CART1 only for another company.
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'OTRA', 'CART1')"_s.arg(
        session::RunId()));
    SsnInputs in = test::ssnInputs();
    in.consolida = true;
    in.cartera = u"CONSOLIDA"_s;
    generator::RunErrorList errors;
    core::NullProgress progress;
    EXPECT_EQ(runDataSet(ventasMember(), in, errors, progress, computeVentas).outcome, RunOutcome::Done);
    EXPECT_EQ(test::ssnRows(u"SELECT COUNT(*) FROM YQ_SSN_VENTAS"_s), QStringList{u"2"_s});
    EXPECT_EQ(runDataSet(comprasMember(), in, errors, progress, computeCompras).outcome, RunOutcome::Refused);
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Ingresar Cartera Válida"_s);

    // A failure on the second sale's insert keeps the run's rows.
    const test::TableSnapshot before(env, {u"YQ_SSN_VENTAS"_s});
    test::inject(env, test::Fault::raise(u"YQ_SSN_VENTAS"_s, 2));
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(ventasMember(), in, errors, progress, computeVentas).outcome, RunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_VENTAS"_s}), before);
}

namespace {

// The fixture's purchases with the deposit's codes: its bank, type, rate type, issue and maturity,
// a rate of 7 and a CDF of exactly 20 characters; and a deposit bought for another portfolio.
void constitutions(test::TestEnv& env) {
    purchases(env);
    const std::tuple<const char*, const char*, const char*, const char*> equivalences[] = {
        {"SSN_TIPPFI", "NEMOTECNIC", "PLAZO1", "T"},
        {"SSN_BANCO", "IDENTIDAD", "TESORO", "NACNARBAXXXX"},
        {"SSN_TIPTAS", "NEMOTECNIC", "PLAZO1", "F"},
        {"SSN_AFECTA", "CARTERA", "CART2", "2"}};
    for (const auto& [proceso, objeto, sistema, equiv] : equivalences)
        env.exec(
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde,"
            " Codigo_Equiv) VALUES ('%1', '%2', '%3', '2020-01-01', '%4')"_s.arg(
                QLatin1String(proceso), QLatin1String(objeto), QLatin1String(sistema), QLatin1String(equiv)));
    test::gaapRow(env, u"YQ_GAAP_DPART3"_s, u"COMPRA"_s, u"205"_s, 1, u"PLAZO"_s, u"PLAZO1"_s, u"RF"_s, 3, 0,
                  u"CART2"_s);
    env.exec(
        u"UPDATE YQ_GAAP_DPART3 SET FECHA_EMISION = '2024-03-01', FECHA_VENCIMIENTO = '2024-06-01',"
        " TASA_EMISION = 7 WHERE Instrumento = 'PLAZO'"_s);
    for (const char* folio : {"203", "205"})
        env.exec(
            u"INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
            " Fecha_Desde, Valor) VALUES ('AR01', 'COMPRA', '%1', 1, 'CDF', '2024-01-01',"
            " '12345678901234567890')"_s.arg(QLatin1String(folio)));
}

SsnInputs forPortfolio(const char* cartera) {
    SsnInputs in = test::ssnInputs();
    in.cartera = QLatin1String(cartera);
    return in;
}

}  // namespace

TEST(SsnConstitutions, TheDepositsBoughtInThePeriodAreStoredPerPortfolioAndWrittenForTheCompany) {
    test::TestEnv env;
    constitutions(env);
    generator::RunErrorList errors;
    core::NullProgress progress;
    ASSERT_EQ(runDataSet(constitucionMember(), forPortfolio("CART2"), errors, progress, computeConstituciones)
                  .outcome,
              RunOutcome::Done)
        << listed(errors).join(u'\n').toStdString();
    ASSERT_EQ(runDataSet(constitucionMember(), forPortfolio("CART1"), errors, progress, computeConstituciones)
                  .outcome,
              RunOutcome::Done)
        << listed(errors).join(u'\n').toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Constitución Finalizado"_s);
    // The rerun for CART1 keeps CART2's row; only the deposits are constitutions.
    EXPECT_EQ(
        test::ssnRows(u"SELECT FOLIO_INTERNO, CARTERA, TIPO_DE_OPERACION, TIPO_DE_PLAZO_FIJO, BIC, CDF,"
                      " VALOR_NOMINAL_MON_ORIGEN, CODIGO_AFECTACION, TIPO_TASA, TASA FROM YQ_SSN_CONSTITUCION"
                      " ORDER BY FOLIO_INTERNO"_s),
        (QStringList{u"203|CART1|P|T|NACNARBAXXXX|12345678901234567890|7|1|F|7,0"_s,
                     u"205|CART2|P|T|NACNARBAXXXX|12345678901234567890|3|2|F|7,0"_s}));

    const QJsonObject root = writtenJson(env, writeConstitucionJson, u"Constitucion_AR01_202403.json"_s);
    EXPECT_EQ(root.value(u"cronograma"_s).toString(), u"2024-12"_s);
    EXPECT_EQ(root.value(u"tipoEntrega"_s).toString(), u"Semanal"_s);
    const QJsonArray operaciones = root.value(u"operaciones"_s).toArray();
    ASSERT_EQ(operaciones.size(), 2);
    const QJsonObject item = itemOf(operaciones, "valorNominalOrigen", u"7"_s);
    EXPECT_EQ(item.size(), 14);
    const std::pair<const char*, QString> expected[] = {
        {"tipoOperacion", u"P"_s}, {"fechaConstitucion", u"01032024"_s}, {"fechaVencimiento", u"01062024"_s},
        {"moneda", u"ARS"_s},      {"valorNominalNacional", u"7"_s},     {"tasa", u"7,0"_s},
        {"tituloDeuda", u"0"_s},   {"codigoTitulo", QString()}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(item.value(QLatin1String(key)).toString(), value) << key;

    // A CDF of 21 characters is refused and the run keeps the stored rows.
    const test::TableSnapshot before(env, {u"YQ_SSN_CONSTITUCION"_s});
    env.exec(
        u"UPDATE YQ_TRA_OMD_DATADI_UNI SET Valor = '123456789012345678901' WHERE Folio_Interno = '203'"_s);
    env.ui().answerChoice(0);
    EXPECT_EQ(runDataSet(constitucionMember(), forPortfolio("CART1"), errors, progress, computeConstituciones)
                  .outcome,
              RunOutcome::WithErrors);
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación registros SSN Constitución con errores"_s);
    EXPECT_EQ(listed(errors),
              QStringList{u"Datos Anexos OMD / Definicion CDF para Folio: \"203-1 No puede tener"
                          " mas de 20 caracteres"_s});
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SSN_CONSTITUCION"_s}), before);
}

TEST(SsnWeeklyFile, ThePurchasesSalesAndConstitutionsGoInOneFileAsTheirOwnFilesHaveThem) {
    test::TestEnv env;
    constitutions(env);
    sale(env, u"YQ_GAAP_DPART4"_s, u"400"_s, u"BONO"_s, u"BONO24"_s, u"RF"_s, u"VENTA"_s, u"200"_s);
    const SsnInputs in = test::ssnInputs();
    generator::RunErrorList errors;
    core::NullProgress progress;
    // Only the constitutions first: the array holds their items alone.
    ASSERT_EQ(runDataSet(constitucionMember(), in, errors, progress, computeConstituciones).outcome,
              RunOutcome::Done);
    Json operaciones = weeklyJson(in.closing).at("operaciones");
    ASSERT_EQ(operaciones.size(), 1u);
    EXPECT_EQ(memberText(operaciones[0], "tipoOperacion"), u"P"_s);

    ASSERT_EQ(runDataSet(ventasMember(), in, errors, progress, computeVentas).outcome, RunOutcome::Done);
    ASSERT_EQ(runDataSet(comprasMember(), in, errors, progress, computeCompras).outcome, RunOutcome::Done);
    saveProcessParameters(in);
    TfrmGenera_Archivo_Semanal_SSN_Argentina form;
    form.FormShow();
    const Json root = test::savedJsonInOrder(env, [&] { form.Btn_JSONClick(); });
    EXPECT_TRUE(env.ui().contains(u"Semanal_AR01_202403.json"_s));
    EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo Semanal SSN"_s);
    EXPECT_EQ(memberText(root, "cronograma"), u"2024-12"_s);
    EXPECT_EQ(memberText(root, "tipoEntrega"), u"Semanal"_s);
    operaciones = root.at("operaciones");
    // Each item as its own file has it, members and their order alike.
    Json expected = compraItems(in.closing);
    for (const Json& more : {ventaItems(in.closing), constitucionItems(in.closing)})
        expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(operaciones, expected);
    QString tipos;
    for (const Json& item : operaciones)
        tipos += memberText(item, "tipoOperacion");
    EXPECT_EQ(tipos, u"CCCVP"_s);

    // Each file of the weekly family, its envelope and every item in the order the supervisor
    // reads them.
    const QStringList period = {u"cronograma"_s, u"codigoCompania"_s, u"tipoEntrega"_s, u"operaciones"_s};
    const QStringList company = {u"codigoCompania"_s, u"cronograma"_s, u"tipoEntrega"_s, u"operaciones"_s};
    const struct {
        const char* name;
        void (*write)(const GaapClosing&, const QString&);
        QStringList envelope;
    } files[] = {{"compras", writeComprasJson, period},
                 {"ventas", writeVentasJson, company},
                 {"constitucion", writeConstitucionJson, company},
                 {"semanal", writeWeeklyJson, period}};
    const QMap<QString, QStringList> items = {
        {u"C"_s, test::kCompraMembers}, {u"V"_s, test::kVentaMembers}, {u"P"_s, test::kConstitucionMembers}};
    for (const auto& f : files) {
        const Json json = test::savedJsonInOrder(env, [&] { f.write(in.closing, u"caption"_s); });
        EXPECT_EQ(test::memberNames(json), f.envelope) << f.name;
        ASSERT_FALSE(json.at("operaciones").empty()) << f.name;
        for (const Json& item : json.at("operaciones"))
            EXPECT_EQ(test::memberNames(item), items.value(memberText(item, "tipoOperacion"))) << f.name;
    }

    // A closing with nothing stored still offers the file, with an empty array.
    GaapClosing otro = in.closing;
    otro.cierre = test::dmy(2, 1, 2026);
    const Json empty = weeklyJson(otro);
    EXPECT_TRUE(empty.at("operaciones").empty());
    EXPECT_EQ(memberText(empty, "cronograma"), u"2025-52"_s);  // week 1 of 2026 reports the last of 2025
}
