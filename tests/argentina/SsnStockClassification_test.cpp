// The classification of one stock work row into the supervisor's codes, case by case.

#include <gtest/gtest.h>

#include <functional>

#include "SsnStockFixture.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockClassification.h"

using namespace Qt::StringLiterals;
using generator::RunErrorList;
using argentina::ssn::StockClassifier;
using argentina::ssn::StockRow;
using argentina::ssn::StockWorkRow;

namespace {

StockWorkRow workRow() {
    StockWorkRow w;
    w.TIPO_LIQ = u"L"_s;
    w.EMPRESA = u"AR01"_s;
    w.TIPO_CONVERSION = u"Moneda_Cartera"_s;
    w.MONEDA_CONVERSION = u"ARS"_s;
    w.TRANSACCION = u"COMPRA"_s;
    w.FOLIO_INTERNO = u"100"_s;
    w.ITEM_OMD = 1;
    w.EMISOR = u"TESORO"_s;
    w.INSTRUMENTO = u"ACC"_s;
    w.SERIE = u"S1"_s;
    w.NEMOTECNICO = u"ACC1"_s;
    w.CARTERA = u"CART1"_s;
    w.VALOR_NOMINAL = 100;
    w.MARKET_VALUE = 1500.4;
    w.MONEDA_INSTRUM = u"ARS"_s;
    w.DATE_ACQUIRED = test::dmy(15, 6, 2023);
    w.MOTIVO = u"INV"_s;
    w.TIPO_INSTRUMENTO = u"RV"_s;
    return w;
}

QStringList errorTexts(const generator::RunErrorList& errors) {
    QStringList texts;
    for (int r : errors.T_Errores.rows())
        texts << errors.T_Errores.at(r, u"Modulo"_s).asString() + u" | "_s +
                     errors.T_Errores.at(r, u"Error"_s).asString();
    return texts;
}

}  // namespace

TEST(SsnStockClassification, RowsAreClassifiedIntoTheSupervisorCodes) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    // The bought government bond: nominal 1,000 for 985.
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
        " Valor_Invertido_UM, Valor_Invertido_MC) VALUES ('AR01', 'COMPRA', '100', 1, 1000, 985, 985000)"_s);
    const argentina::ssn::SsnInputs inputs = test::ssnInputs();

    struct Case {
        const char* name;
        std::function<void(StockWorkRow&)> change;
        std::function<void(const StockRow&)> check;
        QStringList errors;  // "Modulo | Error", newest first
    };
    const Case cases[] = {
        {"a settled equity is rounded to whole units, half away from zero",
         [](StockWorkRow& w) { w.VALOR_NOMINAL = 2.5; },
         [](const StockRow& r) {
             EXPECT_EQ(r.CANTIDAD_TOTAL, 3);
             EXPECT_EQ(r.CANTIDAD_REAL, 3);
             EXPECT_EQ(r.TIPO_DE_ESPECIE.str(), u"AC"_s);
             EXPECT_EQ(r.CODIGO_SSN.str(), u"A1"_s);
             EXPECT_EQ(r.CODIGO_AFECTACION.str(), u"1"_s);
             EXPECT_EQ(r.TIPO_DE_OPERACION.str(), u"I"_s);
             // No valuation equivalence for an equity: "V", quoted, not at technical value.
             EXPECT_EQ(r.TIPO_VALUACION.str(), u"V"_s);
             EXPECT_EQ(r.TIPO_VALUACION_XJV.str(), u"NA"_s);
             EXPECT_EQ(r.CON_COTIZACION, 1);
             EXPECT_EQ(r.LIBRE_DISPONIBILIDAD, 1);
             EXPECT_EQ(r.VALOR_CONTABLE, 1500);
             EXPECT_EQ(r.Date_Acquired, test::dmy(31, 3, 2024));  // not fixed income: the closing
             EXPECT_EQ(r.FECHA_PASE_VT, 0);
             EXPECT_EQ(r.PRECIO_PASE_VT.str(), QString());
         },
         {}},
        {"a negative half rounds away from zero too",
         [](StockWorkRow& w) { w.VALOR_NOMINAL = -2.5; },
         [](const StockRow& r) { EXPECT_EQ(r.CANTIDAD_TOTAL, -3); },
         {}},
        {"fund units keep six decimals",
         [](StockWorkRow& w) {
             w.INSTRUMENTO = u"FCI"_s;
             w.NEMOTECNICO = u"FCI1"_s;
             w.VALOR_NOMINAL = 12.3456789;
         },
         [](const StockRow& r) {
             EXPECT_DOUBLE_EQ(r.CANTIDAD_TOTAL, 12.345679);
             EXPECT_DOUBLE_EQ(r.CANTIDAD_REAL, 12.345679);
         },
         {}},
        {"an unsettled sale is still held and in custody",
         [](StockWorkRow& w) {
             w.TIPO_LIQ = u"N"_s;
             w.TRANSACCION = u"VENTA"_s;
         },
         [](const StockRow& r) {
             EXPECT_EQ(r.CANTIDAD_TOTAL, 0);
             EXPECT_EQ(r.CANTIDAD_REAL, 100);
             EXPECT_EQ(r.EN_CUSTODIA, 1);
             EXPECT_EQ(r.FINANCIERO, 0);
         },
         {}},
        {"an unsettled purchase is accrued, not received nor in custody",
         [](StockWorkRow& w) { w.TIPO_LIQ = u"N"_s; },
         [](const StockRow& r) {
             EXPECT_EQ(r.CANTIDAD_TOTAL, 100);
             EXPECT_EQ(r.CANTIDAD_REAL, 0);
             EXPECT_EQ(r.EN_CUSTODIA, 0);
         },
         {}},
        {"an empty custodian is in custody without a lookup",
         [](StockWorkRow& w) { w.CUSTODIA_DESTINO = QString(); },
         [](const StockRow& r) { EXPECT_EQ(r.EN_CUSTODIA, 1); },
         {}},
        {"a free-availability code 0",
         [](StockWorkRow& w) { w.MOTIVO = u"LIBRE"_s; },
         [](const StockRow& r) { EXPECT_EQ(r.LIBRE_DISPONIBILIDAD, 0); },
         {}},
        {"a species type of three characters is refused",
         [](StockWorkRow& w) { w.INSTRUMENTO = u"LARGO"_s; },
         [](const StockRow& r) { EXPECT_EQ(r.TIPO_DE_ESPECIE.str(), QString()); },
         {u"Equivalencia INSTRUM Tipo Especie SSN  | Tipo especie para instrumento: \"LARGO\" = \"ABC\" "
          u"Codigo Proceso:"
          " \"SSN_TIPESP\" No puede tener mas de 3 digitos"_s}},
        {"two characters are accepted; the instrument's valuation equivalence counts",
         [](StockWorkRow& w) { w.INSTRUMENTO = u"DOS"_s; },
         [](const StockRow& r) {
             EXPECT_EQ(r.TIPO_DE_ESPECIE.str(), u"AB"_s);
             EXPECT_EQ(r.TIPO_VALUACION.str(), u"V"_s);
         },
         {}},
        {"a purpose code that is no number is left empty",
         [](StockWorkRow& w) { w.CARTERA = u"MALA"_s; },
         [](const StockRow& r) { EXPECT_EQ(r.CODIGO_AFECTACION.str(), QString()); },
         {u"Equivalencia código de afectación  | Codigo de afectación para cartera: \"MALA\" Codigo Proceso:"
          " \"SSN_AFECTA\" DEBE SER NUMERICO"_s}},
        {"a purpose code too long becomes 000",
         [](StockWorkRow& w) { w.CARTERA = u"LARGA"_s; },
         [](const StockRow& r) { EXPECT_EQ(r.CODIGO_AFECTACION.str(), u"000"_s); },
         {u"Equivalencia código de afectación  | Codigo de afectación para cartera: \"LARGA\" Codigo Proceso:"
          " \"SSN_AFECTA\" No puede tener mas de 3 digitos"_s}},
        {"a quoted flag of 2 is refused and stored as 1",
         [](StockWorkRow& w) { w.NEMOTECNICO = u"COT2"_s; },
         [](const StockRow& r) { EXPECT_EQ(r.CON_COTIZACION, 1); },
         {u"Equivalencia \"METVALUAC\" Con Cotizacion | Codigo Con Cotizacion para tipo valuacion : \"NA\" "
          u"Codigo"
          " Proceso: \"SSNCOTIZ\", debe ser 0 o 1"_s}},
        {"a missing SSN code and exchange rate are listed, the row still classified",
         [](StockWorkRow& w) {
             w.NEMOTECNICO = u"OTRO"_s;
             w.MONEDA_CONVERSION = u"USD"_s;
         },
         [](const StockRow& r) {
             EXPECT_EQ(r.CODIGO_SSN.str(), QString());
             EXPECT_EQ(r.VALOR_CONTABLE, 0);
         },
         {u"Equivalencia NEMOTECNIC Codigo SSN | No existe equivalencia para: \"OTRO\" Codigo Proceso: \"SSN_CODSSN\""_s,
          u"Conversión Moneda | No existe tipo cambio de: \"USD\" a \"ARS\" Fecha: 31/03/2024"_s}},
        {"a government bond at technical value keeps its purchase price",
         [](StockWorkRow& w) {
             w.INSTRUMENTO = u"BONO"_s;
             w.NEMOTECNICO = u"BONO24"_s;
             w.TIPO_INSTRUMENTO = u"RF"_s;
         },
         [](const StockRow& r) {
             EXPECT_EQ(r.TIPO_VALUACION.str(), u"T"_s);  // no valuation method
             EXPECT_EQ(r.TIPO_VALUACION_XJV.str(), QString());
             EXPECT_EQ(r.CON_COTIZACION, 0);
             EXPECT_EQ(r.FECHA_PASE_VT, test::dmy(15, 6, 2023));
             EXPECT_EQ(r.Date_Acquired, test::dmy(15, 6, 2023));
             EXPECT_EQ(r.VALOR_NOMINAL_CPA, 1000);
             EXPECT_EQ(r.VALOR_INVERTIDO_CPA_MC, 985000);
             EXPECT_EQ(r.PRECIO_PASE_VT.str(), argentina::ssn::generalNumber(98.5));
             EXPECT_EQ(r.FINANCIERO, 0);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        generator::RunErrorList errors;
        StockClassifier classifier(inputs, {}, errors);
        StockWorkRow w = workRow();
        w.CUSTODIA_DESTINO = u"CAJA"_s;
        c.change(w);
        StockRow r;
        ASSERT_TRUE(classifier.classify(w, r));
        c.check(r);
        EXPECT_EQ(errorTexts(errors), c.errors);
    }
}

TEST(SsnStockClassification, FixedTermDepositsAreLeftOutButTheirRateIsChecked) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    generator::RunErrorList errors;
    StockClassifier classifier(test::ssnInputs(), {}, errors);
    StockWorkRow w = workRow();
    w.INSTRUMENTO = u"PLAZO"_s;
    w.MONEDA_CONVERSION = u"USD"_s;
    StockRow r;
    EXPECT_FALSE(classifier.classify(w, r));
    EXPECT_EQ(
        errorTexts(errors),
        QStringList{u"Conversión Moneda | No existe tipo cambio de: \"USD\" a \"ARS\" Fecha: 31/03/2024"_s});
}

// One classifier reads a run's rows one after the other: each row's economic group, purchase detail
// and financial datum are its own, whatever the rows before it found.
TEST(SsnStockClassification, EachRowOfARunGetsItsOwnLookups) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('G1', 'AR01');"
        "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('G1', 'TESORO');"
        "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('G2', 'OTRO');"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
        " Valor_Invertido_UM, Valor_Invertido_MC) VALUES ('AR01', 'COMPRA', '100', 1, 1000, 985, 985000);"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
        " Valor_Invertido_UM, Valor_Invertido_MC) VALUES ('AR01', 'COMPRA', '200', 1, 2000, 1960, 1960000);"
        // Folio 100: "1" from this year on, "0" before it. Folio 200: "1" only after the closing. Folio
        // 300: "1", its keys stored with trailing blanks. Item 100-2: "1" of another company only.
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
        " Fecha_Desde, Fecha_Hasta, Valor) VALUES ('AR01', 'COMPRA', '100', 1, 'FINANCIERO', '2020-01-01',"
        " '2023-12-31', '0');"
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
        " Fecha_Desde, Fecha_Hasta, Valor) VALUES ('AR01', 'COMPRA', '100', 1, 'FINANCIERO', '2024-01-01',"
        " NULL, '1');"
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
        " Fecha_Desde, Fecha_Hasta, Valor) VALUES ('AR01', 'COMPRA', '200', 1, 'FINANCIERO', '2024-04-01',"
        " NULL, '1');"
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
        " Fecha_Desde, Fecha_Hasta, Valor) VALUES ('AR01', 'COMPRA  ', '300 ', 1, 'FINANCIERO', '2024-01-01',"
        " NULL, '1');"
        "INSERT INTO YQ_TRA_OMD_DATADI_UNI (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Dato,"
        " Fecha_Desde, Fecha_Hasta, Valor) VALUES ('OTRA', 'COMPRA', '100', 2, 'FINANCIERO', '2024-01-01',"
        " NULL, '1')"_s);
    generator::RunErrorList errors;
    StockClassifier classifier(test::ssnInputs(), {}, errors);
    struct Row {
        const char* folio;
        double item;
        const char* emisor;
        int grupo;
        double nominalCompra;
        QString precio;
        int financiero;
    };
    // Government bonds at technical value: each looks its purchase up.
    const Row rows[] = {
        {"100", 1, "TESORO", 1, 1000, argentina::ssn::generalNumber(98.5), 1},
        {"200", 1, "OTRO", 0, 2000, argentina::ssn::generalNumber(98), 0},
        {"300", 1, "TESORO", 1, 0, QString(), 1},
        {"100", 2, "OTRO", 0, 0, QString(), 0},
        {"100", 1, "TESORO", 1, 1000, argentina::ssn::generalNumber(98.5), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromLatin1(row.folio).toStdString() + "-" + std::to_string(row.item));
        StockWorkRow w = workRow();
        w.INSTRUMENTO = u"BONO"_s;
        w.NEMOTECNICO = u"BONO24"_s;
        w.TIPO_INSTRUMENTO = u"RF"_s;
        w.CUSTODIA_DESTINO = u"CAJA"_s;
        w.FOLIO_INTERNO = QString::fromLatin1(row.folio);
        w.ITEM_OMD = row.item;
        w.EMISOR = QString::fromLatin1(row.emisor);
        StockRow r;
        ASSERT_TRUE(classifier.classify(w, r));
        EXPECT_EQ(r.PERTENECE_GRUPO_ECON, row.grupo);
        EXPECT_EQ(r.VALOR_NOMINAL_CPA, row.nominalCompra);
        EXPECT_EQ(r.PRECIO_PASE_VT.str(), row.precio);
        EXPECT_EQ(r.FINANCIERO, row.financiero);
    }
    // A financial government bond at technical value is valued at its market price: none here.
    const QString sinPrecio =
        u"Precio de Mercado | No se encontro Precio de Mercado al 31/03/2024, Nemotecnico : BONO24"_s;
    EXPECT_EQ(errorTexts(errors), (QStringList{sinPrecio, sinPrecio, sinPrecio}));
}
