// unity-build: separate (its file-local names repeat those of a file beside it)
// The SSN JSON conventions and the stock file, read back as the supervisor reads it.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QTemporaryDir>
#include "SsnStockFixture.h"
#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/StockFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/NumberText.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

QString sep() {
    return session::fields::numberLocale().decimalPoint();
}

// One YQ_SSN_POSICION row of the fixture's closing.
void stockRow(test::TestEnv& env, const QString& empresa, const QString& cartera, const QString& codigo,
              double total, double real, double contable, const QString& fechaPase = u"1899-12-30"_s,
              const QString& precioPase = {}, const QString& cotizacion = {}) {
    env.exec(
        u"INSERT INTO YQ_SSN_POSICION (EMPRESA, CARTERA, FECHA_DE_CIERRE, FECHA_CIERRE_ANTERIOR,"
        " FECHA_INICIO_ANTERIOR, TIPO_CONVERSION, MONEDA_CONVERSION, TIPO_DE_OPERACION, TIPO_DE_ESPECIE, "
        "CODIGO_SSN,"
        " CANTIDAD_TOTAL, CANTIDAD_REAL, CODIGO_AFECTACION, TIPO_VALUACION, CON_COTIZACION, "
        "LIBRE_DISPONIBILIDAD,"
        " PERTENECE_GRUPO_ECON, ES_ART_RET_AFJP, PREVISION_DESVALORIZACION, VALOR_CONTABLE, FECHA_PASE_VT,"
        " PRECIO_PASE_VT, EN_CUSTODIA, FINANCIERO, VALOR_COTIZACION_TP) VALUES ('%1', '%2', '2024-03-31',"
        " '2023-12-31', '2023-10-01', 'Moneda_Cartera', 'ARS', 'I', 'TP', '%3', %4, %5, '1', 'T', 0, 1, 1, "
        "0, 0,"
        " %6, '%7', '%8', 1, 0, '%9')"_s.arg(
            empresa, cartera, codigo, QString::number(total, 'g', 17), QString::number(real, 'g', 17),
            QString::number(contable, 'g', 17), fechaPase, precioPase, cotizacion));
}

}  // namespace

TEST(SsnJsonConventions, NumbersDatesAndPeriods) {
    test::TestEnv env;
    const struct {
        double value;
        QString text;
    } numbers[] = {{1234567, u"1234567"_s},
                   {0.5, u"0"_s + sep() + u"5"_s},
                   {-12.25, u"-12"_s + sep() + u"25"_s},
                   {0.00005, u"0"_s + sep() + u"00005"_s},
                   {0.000001, u"1E-6"_s},
                   {1e15, u"1E15"_s},
                   {0, u"0"_s}};
    for (const auto& n : numbers)
        EXPECT_EQ(generalNumber(n.value), n.text) << n.value;

    EXPECT_EQ(ddmmyyyy(test::dmy(5, 1, 2024)), u"05012024"_s);
    EXPECT_EQ(cronograma(Delivery::Mensual, test::dmy(31, 3, 2024)), u"2024-03"_s);
    EXPECT_EQ(jsonFileName(u"Semanal_"_s, u"AR01"_s, test::dmy(31, 12, 2024)), u"Semanal_AR01_202412.json"_s);
}

TEST(SsnJsonConventions, TheWeekReportedIsTheIsoWeekBeforeTheClosingsWithItsOwnYear) {
    const struct {
        TDateTime cierre;
        const char* week;
    } weeks[] = {
        {test::dmy(3, 1, 2025), "2024-52"},    // Friday of week 1 of 2025: the last week of 2024
        {test::dmy(5, 1, 2024), "2023-52"},    // 2024 starts on a Monday
        {test::dmy(12, 1, 2024), "2024-01"},   // week 2
        {test::dmy(31, 3, 2024), "2024-12"},   // a Sunday, week 13
        {test::dmy(31, 12, 2024), "2024-52"},  // a Tuesday already in week 1 of 2025
        {test::dmy(29, 12, 2025), "2025-52"},  // the Monday that starts week 1 of 2026
        {test::dmy(2, 1, 2026), "2025-52"},
        {test::dmy(20, 2, 2026), "2026-07"},
        // Years of 53 weeks: 2020 and 2026.
        {test::dmy(1, 1, 2021), "2020-52"},    // in week 53 of 2020
        {test::dmy(8, 1, 2021), "2020-53"},    // week 1 of 2021 reports week 53
        {test::dmy(28, 12, 2026), "2026-52"},  // week 53
        {test::dmy(1, 1, 2027), "2026-52"},
        {test::dmy(4, 1, 2027), "2026-53"},
    };
    for (const auto& w : weeks)
        EXPECT_EQ(cronograma(Delivery::Semanal, w.cierre).toStdString(), w.week)
            << core::DateToStr(w.cierre).toStdString();
}

TEST(SsnStockFile, EveryGroupOfTheCompanyIsWrittenAndReadBack) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    // 150.75 in two rows of two portfolios: one group, quantities cut to whole units.
    stockRow(env, u"AR01"_s, u"CART1"_s, u"B24"_s, 100.5, 100.5, 1234567.0000004, u"2023-06-15"_s, u"98,5"_s);
    stockRow(env, u"AR01"_s, u"CART2"_s, u"B24"_s, 50.25, 50.25, 0, u"2023-06-15"_s, u"98,5"_s);
    stockRow(env, u"AR01"_s, u"CART1"_s, u"A1"_s, 10, 10, 0.5, u"1899-12-30"_s, u"0"_s, u"1500"_s);
    stockRow(env, u"AR01"_s, u"CART1"_s, u"A1"_s, 10, 10, 0.5, u"1899-12-30"_s, u"0"_s, u"1600"_s);
    stockRow(env, u"AR01"_s, u"CART1"_s, u"NEG"_s, 0, -5, 1);  // nothing held: left out
    stockRow(env, u"OTRA"_s, u"CART1"_s, u"X"_s, 1, 1, 1);     // another company's
    // The stored price text carries the program's separator.
    env.exec(u"UPDATE YQ_SSN_POSICION SET PRECIO_PASE_VT = REPLACE(PRECIO_PASE_VT, ',', '%1')"_s.arg(sep()));

    QTemporaryDir folder;
    const QString path = folder.path() + u"/Stock.json"_s;
    env.ui().answerFileName(path);
    writeStockJson(test::ssnInputs().closing, u"Generación de Archivo de Stock SSN"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo "_s + path + u" generado exitosamente."_s);
    EXPECT_EQ(env.ui().messages().first().text, u"Stock_AR01_202403.json"_s);  // proposed name

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);  // one line of compact JSON
    EXPECT_FALSE(bytes.contains(": "));
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);

    // The members in the order the supervisor reads them, not by name.
    const Json ordered = Json::parse(QString::fromLatin1(bytes).toStdString());
    EXPECT_EQ(test::memberNames(ordered),
              (QStringList{u"codigoCompania"_s, u"tipoEntrega"_s, u"cronograma"_s, u"stocks"_s}));
    for (const Json& item : ordered.at("stocks"))
        EXPECT_EQ(test::memberNames(item), test::kStockMembers);
    EXPECT_EQ(root.value(u"codigoCompania"_s).toString(), u"AR01"_s);  // no equivalence: the company itself
    EXPECT_EQ(root.value(u"tipoEntrega"_s).toString(), u"Mensual"_s);
    EXPECT_EQ(root.value(u"cronograma"_s).toString(), u"2024-03"_s);
    const QJsonArray stocks = root.value(u"stocks"_s).toArray();
    ASSERT_EQ(stocks.size(), 3);

    QMap<QString, QJsonObject> byValue;
    for (const QJsonValue& item : stocks) {
        const QJsonObject o = item.toObject();
        EXPECT_EQ(o.size(), 18);
        for (const QString& key : o.keys())
            EXPECT_TRUE(o.value(key).isString()) << key.toStdString();
        byValue.insert(o.value(u"codigoEspecie"_s).toString() + o.value(u"valorFinanciero"_s).toString(), o);
    }
    const QJsonObject bono = byValue.value(u"B24"_s);
    const std::pair<const char*, QString> expected[] = {{"tipo", u"I"_s},
                                                        {"tipoEspecie", u"TP"_s},
                                                        {"codigoEspecie", u"B24"_s},
                                                        {"cantidadDevengadoEspecies", u"150"_s},
                                                        {"cantidadPercibidoEspecies", u"150"_s},
                                                        {"codigoAfectacion", u"1"_s},
                                                        {"tipoValuacion", u"T"_s},
                                                        {"conCotizacion", u"0"_s},
                                                        {"libreDisponibilidad", u"1"_s},
                                                        {"emisorGrupoEconomico", u"1"_s},
                                                        {"emisorArtRet", u"0"_s},
                                                        {"previsionDesvalorizacion", u"0"_s},
                                                        {"valorContable", u"1234567"_s},
                                                        {"fechaPaseVT", u"15062023"_s},
                                                        {"precioPaseVT", u"98"_s + sep() + u"5"_s},
                                                        {"enCustodia", u"1"_s},
                                                        {"financiera", u"0"_s},
                                                        {"valorFinanciero", QString()}};
    for (const auto& [member, value] : expected)
        EXPECT_EQ(bono.value(QLatin1String(member)).toString(), value) << member;
    // Groups told apart by their financial value; a null transfer date and a price of 0 are empty.
    for (const QString& cotizacion : {u"1500"_s, u"1600"_s}) {
        const QJsonObject accion = byValue.value(u"A1"_s + cotizacion);
        EXPECT_EQ(accion.value(u"valorContable"_s).toString(), u"0"_s + sep() + u"5"_s);
        EXPECT_EQ(accion.value(u"fechaPaseVT"_s).toString(), QString());
        EXPECT_EQ(accion.value(u"precioPaseVT"_s).toString(), QString());
    }
}

TEST(SsnStockFile, NothingIsWrittenWithoutRowsOrWhenCancelled) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    writeStockJson(test::ssnInputs().closing, u"caption"_s);  // no rows: no dialog, no message
    EXPECT_TRUE(env.ui().messages().isEmpty());
    stockRow(env, u"AR01"_s, u"CART1"_s, u"B24"_s, 1, 1, 1);
    env.ui().answerFileName(QString());
    writeStockJson(test::ssnInputs().closing, u"caption"_s);
    EXPECT_EQ(env.ui().messages().size(), 1);  // the dialog only
}

TEST(SsnStockText, TheReportSumsThePortfoliosGroupsSeparatedByBars) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        u"Codigo_Equiv)"
        " VALUES ('SSNCODCIA', 'IDENTIDAD', 'AR01', '2020-01-01', 'ARG12345')"_s);
    stockRow(env, u"AR01"_s, u"CART1"_s, u"A1"_s, 10, 10, 100, u"1899-12-30"_s, QString(), u"1500"_s);
    stockRow(env, u"OTRA"_s, u"CART1"_s, u"A1"_s, 5, 5, 50, u"1899-12-30"_s, QString(), u"1600"_s);
    stockRow(env, u"AR01"_s, u"CART2"_s, u"A1"_s, 7, 7, 70);  // not among the portfolios

    EXPECT_EQ(stockTextFileName(test::dmy(31, 3, 2024)), u"Stock_ARG1202403"_s);
    QTemporaryDir folder;
    const QString path = folder.path() + u"/Stock.txt"_s;
    env.ui().answerFileName(path);
    ASSERT_TRUE(writeStockText(test::ssnInputs().closing, {u"CART1"_s}, u"caption"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u"Generación de archivo SSN Stock Finalizado"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QStringList fields = text.trimmed().split(u'|');
    ASSERT_EQ(fields.size(), 18) << text.toStdString();
    EXPECT_EQ(fields[3], u"15"_s);
    EXPECT_EQ(fields[12], u"150"_s);
    EXPECT_EQ(fields[13], QString());  // the null transfer date
    EXPECT_EQ(fields[17], u"3100"_s);
}
