#include "SsnStockFixture.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

using namespace Qt::StringLiterals;

namespace test {

void ssnReferenceRows(TestEnv& env) {
    DM_Variables_Menu().sEmpresa_Usuario = u"AR01"_s;
    const std::tuple<const char*, const char*, const char*, const char*> equivalences[] = {
        {"SSN_TIPESP", "INSTRUM", "BONO", "TP"},       {"SSN_TIPESP", "INSTRUM", "ACC", "AC"},
        {"SSN_TIPESP", "INSTRUM", "FCI", "FC"},        {"SSN_TIPESP", "INSTRUM", "PLAZO", "PF"},
        {"SSN_TIPESP", "INSTRUM", "LARGO", "ABC"},     {"SSN_TIPESP", "INSTRUM", "DOS", "AB"},
        {"SSN_CODSSN", "NEMOTECNIC", "BONO24", "B24"}, {"SSN_CODSSN", "NEMOTECNIC", "ACC1", "A1"},
        {"SSN_CODSSN", "NEMOTECNIC", "FCI1", "F1"},    {"SSN_CODSSN", "NEMOTECNIC", "COT2", "C2"},
        {"SSN_AFECTA", "CARTERA", "CART1", "1"},       {"SSN_AFECTA", "CARTERA", "MALA", "12A"},
        {"SSN_AFECTA", "CARTERA", "LARGA", "1234"},    {"SSNMOTDISP", "MOTIVO", "INV", "1"},
        {"SSNMOTDISP", "MOTIVO", "LIBRE", "0"},        {"SSNMOTDISP", "MOTIVO", "BCBA", "1"},
        {"SSNCOTIZ", "NEMOTECNIC", "COT2", "2"},       {"SSN_CUSTOD", "IDENTIDAD", "CAJA", "1"},
        {"SSNVALUAC", "INSTRUM", "DOS", "V"}};
    for (const auto& [proceso, objeto, sistema, equiv] : equivalences)
        env.exec(
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            u"Codigo_Equiv)"
            " VALUES ('%1', '%2', '%3', '2020-01-01', '%4')"_s.arg(
                QLatin1String(proceso), QLatin1String(objeto), QLatin1String(sistema), QLatin1String(equiv)));
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VENTA', 'VENTA');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('COMPRA', 'COMPRA');"
        "INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
        " 'SELECT ''2024-04-01 10:00:00'' AS Fecha_Servidor')"_s);
}

void gaapRow(TestEnv& env, const QString& table, const QString& transaccion, const QString& folio,
             double item, const QString& instrumento, const QString& nemotecnico, const QString& tipo,
             double nominal, double market, const QString& cartera) {
    env.exec(
        u"INSERT INTO %1 (Empresa, Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
        " Tipo_conversion, Moneda_conversion, Transaccion, Folio_Interno, Item_OMD, Emisor, Instrumento, "
        "Serie,"
        " Nemotecnico, Cartera, Valor_Nominal, Market_Value, MONEDA_INSTRUM, Date_Acquired, MOTIVO,"
        " TIPO_INSTRUMENTO, CUSTODIA_DESTINO) VALUES ('AR01', '2024-03-31', '2023-12-31', '2023-10-01',"
        " 'Moneda_Cartera', 'ARS', '%2', '%3', %4, 'TESORO', '%5', 'S1', '%6', '%7', %8, %9, 'ARS',"
        " '2023-06-15', 'INV', '%10', 'CAJA')"_s
            .arg(table, transaccion, folio, QString::number(item), instrumento, nemotecnico, cartera,
                 QString::number(nominal, 'g', 15), QString::number(market, 'g', 15))
            .arg(tipo));
}

void operation(TestEnv& env, const QString& transaccion, const QString& folio, const QString& fechaOperacion,
               const QString& fechaPago, const QString& instrumento, const QString& nemotecnico,
               double nominal, const QString& tipoInstrum, const QString& relFolio) {
    env.exec(
        u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera, "
        u"Fecha_De_Pago,"
        " Codigo_Bolsa, Custodia_Destino) VALUES ('AR01', '%1', '%2', '%3', 'CART1', '%4', 'BCBA', 'CAJA')"_s
            .arg(transaccion, folio, fechaOperacion, fechaPago));
    env.exec(
        u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Nemotecnico,"
        " Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum, Valor_Nominal, Valor_Invertido_UM,"
        " Valor_Invertido_MC, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel) VALUES ('AR01', "
        "'%1',"
        " '%2', 1, 'CART1', '%3', '%4', 'TESORO', '%5', 'S1', 'ARS', %6, %7, %7, 'AR01', 'COMPRA', '%8', 1)"_s
            .arg(transaccion, folio, nemotecnico, tipoInstrum, instrumento, QString::number(nominal, 'g', 15),
                 QString::number(nominal * 0.985, 'g', 15), relFolio));
}

QStringList ssnRows(const QString& sql) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.columnNames().size(); ++c)
            values << (q.value(c).typeId() == QMetaType::Double ? QString::number(q.asDouble(c), 'g', 15)
                                                                : q.asString(c).trimmed());
        out << values.join(u'|');
    }
    return out;
}

QStringList ssnErrors(const generator::RunErrorList& errors) {
    QStringList texts;
    for (int r : errors.T_Errores.rows())
        texts << errors.T_Errores.at(r, u"Modulo"_s).asString() + u" / "_s +
                     errors.T_Errores.at(r, u"Error"_s).asString();
    return texts;
}

QJsonObject savedJson(TestEnv& env, const std::function<void()>& write) {
    QTemporaryDir folder;
    const QString path = folder.path() + u"/file.json"_s;
    env.ui().answerFileName(path);
    write();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    return root;
}

argentina::ssn::Json savedJsonInOrder(TestEnv& env, const std::function<void()>& write) {
    QTemporaryDir folder;
    const QString path = folder.path() + u"/file.json"_s;
    env.ui().answerFileName(path);
    write();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read as the ANSI text it is; the parser takes UTF-8.
    return argentina::ssn::Json::parse(QString::fromLatin1(file.readAll()).toStdString());
}

QStringList memberNames(const argentina::ssn::Json& object) {
    QStringList names;
    for (const auto& [name, value] : object.items())
        names << QString::fromStdString(name);
    return names;
}

}  // namespace test
