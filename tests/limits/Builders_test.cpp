// The builders of the working tables: derivative legs netted per operation, the supervisor tables
// of the SBS norms and the supervisor-file origins.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const TDateTime kCierre = core::EncodeDate(2024, 6, 28);
const QStringList kCarteras{u"C"_s};
const QStringList kEmpresas{u"E"_s};

QStringList rows(const QString& sql) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(sql);
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.columnNames().size(); ++i) values << q.value(i).toString().trimmed();
        out << values.join(u'|');
    }
    return out;
}

void group(test::TestEnv& env, const QString& codigo, const QString& tipo, const QStringList& instrumentos,
           const QString& origen = {}) {
    env.exec(u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Moneda_Cartera) SELECT 'E', 'C', 'CLP'"
             " WHERE NOT EXISTS (SELECT 1 FROM YQ_FIN_CARTERAS);"
             "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Fecha_Desde, Tipo_Grupo) VALUES ('%1', '2024-01-01', '%2')"_s.arg(
                 codigo, tipo));
    for (const QString& i : instrumentos) {
        env.exec(u"INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, origen_posicion)"
                 " VALUES ('%1', '2024-01-01', '%2', '%3')"_s.arg(codigo, i, origen));
    }
}

}  // namespace

TEST(DerivativeBuilder, ForwardLegsAreConvertedAndNettedPerOperation) {
    for (const bool withRate : {true, false}) {
        test::TestEnv env;
        group(env, u"FWDS"_s, u"TRANSACCIO"_s, {u"FWD"_s, u"SWP"_s});
        // An older version of the group must not write the operation twice.
        env.exec(u"INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Fecha_Desde, Fecha_Hasta, Tipo_Grupo)"
                 " VALUES ('FWDS', '2023-01-01', '2023-12-31', 'TRANSACCIO');"
                 "INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento) VALUES ('FWDS', '2023-01-01', 'FWD');"
                 "INSERT INTO YQ_TRA_FWD (Empresa, Transaccion, Folio_Interno, Cartera, Contraparte, Moneda_Conversion)"
                 " VALUES ('E', 'FWD', '1', 'C', 'BANCO', 'USD');"
                 "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                 " Valor_Pte_UM_Mdo, Comprometido, Clasif_Riesgo) VALUES ('2024-06-28', 'E', 'C', 'FWD', '1', 1, -1500, 'N', 'AA');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Contraparte) VALUES ('E', 'SWP', '2', 'BANCO2');"
                 "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                 " Moneda_Instrum, Valor_Final_SVS_UM, Comprometido) VALUES ('2024-06-28', 'E', 'C', 'SWP', '2', 2, 'CLP', 1000, 'N');"
                 "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
                 " Moneda_Instrum, Valor_Final_SVS_UM, Comprometido) VALUES ('2024-06-28', 'E', 'C', 'SWP', '2', 1, 'CLP', 400, 'N')"_s);
        if (withRate) {
            env.exec(u"INSERT INTO YQ_SYS_PERIODO (TIPO_UNIDAD, UNIDAD, Tipo_Variacion) VALUES ('TIEMPO', 'DIA', 'D');"
                     "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION,"
                     " UNIDAD_MEDIDA_MON) VALUES ('CLP', 'M', 'CLP', 'TIEMPO', 'DIA');"
                     "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, TIPO_UNI_VARIACION,"
                     " UNIDAD_MEDIDA_MON) VALUES ('USD', 'M', 'USD', 'TIEMPO', 'DIA');"
                     "INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
                     " VALUES ('USD', 'BC', 'CLP', '2024-06-28', 900)"_s);
        }
        QString modulo, error;
        bool converted = false;
        ASSERT_TRUE(TDM_Rutinas_CalculoLimites({3, kCierre}).Genera_Tabla_con_Transacciones(
            kCarteras, kEmpresas, kCierre, u"FWDS"_s, modulo, error, converted));
        EXPECT_EQ(converted, withRate) << error.toStdString();
        EXPECT_EQ(modulo.isEmpty(), withRate);
        // A negative market value is what the forward pays.
        EXPECT_EQ(rows(u"SELECT FOLIO_INTERNO, VALOR_PTE_UM_RECIBO, VALOR_PTE_UM_PAGO FROM YQ_TEMP_LIM_DERIV"
                       " WHERE PID = 3 ORDER BY FOLIO_INTERNO"_s),
                  (QStringList{u"1|0|1500"_s, u"2|1000|400"_s}));
        const QString net = withRate ? u"-1350000"_s : u"-1500"_s;
        EXPECT_EQ(rows(u"SELECT FOLIO_INTERNO, EMISOR, MONEDA_INSTRUM, VALOR_FINAL_SVS_MC, VALOR_PTE_MC_MIX, TIPO_GRUPO,"
                       " ITEM_OMD FROM YQ_TEMP_LIMITE WHERE PID = 3 ORDER BY FOLIO_INTERNO"_s),
                  (QStringList{u"1|BANCO|CLP|"_s + net + u"|"_s + net + u"|TRANSACCIO|"_s,
                               u"2|BANCO2|CLP|600|600|TRANSACCIO|"_s}))
            << "with rate " << withRate;
    }
}

TEST(DerivativeBuilder, AGroupWithoutTransactionsWritesNothing) {
    test::TestEnv env;
    group(env, u"VACIO"_s, u"TRANSACCIO"_s, {});
    env.exec(u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
             " Comprometido) VALUES ('2024-06-28', 'E', 'C', '', '1', 1, 'N')"_s);
    QString modulo, error;
    bool converted = false;
    ASSERT_TRUE(TDM_Rutinas_CalculoLimites({3, kCierre}).Genera_Tabla_con_Transacciones(
        kCarteras, kEmpresas, kCierre, u"VACIO"_s, modulo, error, converted));
    EXPECT_TRUE(converted);
    EXPECT_TRUE(rows(u"SELECT * FROM YQ_TEMP_LIMITE"_s).isEmpty());
}

TEST(SupervisorTableBuilders, ConversionCurrencyFallbackAndUnions) {
    struct Case {
        const char* name;
        bool norma1041;
        const char* tipo;
        const char* informe;
        QStringList expected;  // FOLIO_INTERNO|MONEDA_INFORME of the rows written
    };
    const Case cases[] = {
        // Only the rows converted into the conversion currency, each part written (UNION ALL keeps twins).
        {"11052 by conversion currency", false, "Moneda_Conversion", "CLP", {u"10|CLP"_s, u"10|CLP"_s}},
        // Another type ignores the conversion currency.
        {"11052 other type", false, "Otro", "CLP", {u"10|CLP"_s, u"10|CLP"_s, u"11|CLP"_s}},
        // 11052 has no fallback to other report currencies.
        {"11052 without rows in the currency", false, "Otro", "PEN", {}},
        // 1041 falls back to every report currency, and its UNION writes twins once.
        {"1041 fallback", true, "Otro", "PEN", {u"10|CLP"_s, u"11|CLP"_s, u"12|USD"_s}},
        {"1041 in the currency", true, "Otro", "USD", {u"12|USD"_s}},
    };
    for (const Case& c : cases) {
        test::TestEnv env;
        group(env, u"SBS"_s, u"INSTRUMENT"_s, {u"BONO"_s});
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CRF', 'COMPRA');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Serie)"
                 " VALUES ('E', 'CRF', '10', 1, 'F', 'A');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Serie)"
                 " VALUES ('E', 'CRF', '11', 1, 'F', 'A');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum, Serie)"
                 " VALUES ('E', 'CRF', '12', 1, 'F', 'A')"_s);
        const QString table = c.norma1041 ? u"YQ_SBS_1041_ANX1_INVERTOTAL"_s : u"YQ_SBS_TOTAL_INVERSIONES"_s;
        const QString ingreso = c.norma1041 ? u", INGRESO"_s : QString();
        const QString a = c.norma1041 ? u", 'A'"_s : QString();
        const std::tuple<const char*, const char*, const char*> held[] = {
            {"10", "UF", "CLP"}, {"10", "UF", "CLP"}, {"11", "USD", "CLP"}, {"12", "UF", "USD"}};
        for (const auto& [folio, conversion, informe] : held) {
            env.exec(u"INSERT INTO %1 (EMPRESA, CARTERA, FECHA_DE_CIERRE, FECHA_CIERRE_ANTERIOR, FECHA_INICIO_ANTERIOR,"
                     " TIPO_CONVERSION, MONEDA_CONVERSION, MONEDA_CONVERSION_INFORME, TRANSACCION, FOLIO_INTERNO, ITEM_OMD,"
                     " EMISOR, INSTRUMENTO%2) VALUES ('E', 'C', '2024-06-28', '2024-05-31', '2024-01-01', '%3', '%4', '%5',"
                     " 'CRF', '%6', 1, 'EMI', 'BONO'%7)"_s.arg(table, ingreso, QString::fromLatin1(c.tipo),
                                                                QString::fromLatin1(conversion), QString::fromLatin1(informe),
                                                                QString::fromLatin1(folio), a));
        }
        TDM_Rutinas_CalculoLimites builder({4, kCierre});
        const TDateTime anterior = core::EncodeDate(2024, 5, 31);
        const TDateTime inicio = core::EncodeDate(2024, 1, 1);
        const bool ok = c.norma1041
                            ? builder.Genera_Tabla_1041(kCarteras, kEmpresas, kCierre, anterior, inicio,
                                                        QString::fromLatin1(c.tipo), u"UF"_s,
                                                        QString::fromLatin1(c.informe), u"SBS"_s)
                            : builder.Genera_Tabla_11052(kCarteras, kEmpresas, kCierre, anterior, inicio,
                                                         QString::fromLatin1(c.tipo), u"UF"_s,
                                                         QString::fromLatin1(c.informe), u"SBS"_s);
        ASSERT_TRUE(ok) << c.name;
        EXPECT_EQ(rows(u"SELECT FOLIO_INTERNO, MONEDA_INFORME FROM YQ_TEMP_LIMITE WHERE PID = 4"
                       " ORDER BY FOLIO_INTERNO, MONEDA_INFORME"_s),
                  c.expected)
            << c.name;
    }
}

TEST(StockPositionBuilder, PropertiesOfAnOperationAlreadyWrittenAreNotWrittenAgain) {
    test::TestEnv env;
    group(env, u"INMOB"_s, u"INSTRUMENT"_s, {u"BR"_s, u"MHE"_s}, u"B4"_s);
    env.exec(u"UPDATE YQ_SUP_251_RTPR_DET SET origen_posicion = 'B1' WHERE Instrumento = 'MHE';"
             "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CMH', 'COMPRA');"
             "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Tipo_Instrum)"
             " VALUES ('E', 'CMH', '50', 1, 'H');"
             "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD, EMISOR,"
             " INSTRUMENTO, Valor_Final_MC, Saldo_Insoluto_mc) VALUES ('E', 'C', '2024-06-28', 'CMH', '50', 1, 'DEUDOR', 'MHE', 12.5, 10);"
             // The same operation as a property, and a property bought without an operation.
             "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Transaccion, Folio_Interno, Item_Omd,"
             " Tipo_Instrumento, Valor_Final, Destino) VALUES ('E', 'C', '2024-06-28', '100-1', 'CMH', '50', 1, 'MHE', 20, 'HA');"
             "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Tipo_Instrumento, Valor_Final, Destino)"
             " VALUES ('E', 'C', '2024-06-28', '200-2', 'BR', 30, 'OF');"
             "INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Tipo_Instrumento, Valor_Final, Destino)"
             " VALUES ('E', 'C', '2024-06-28', '300-3', 'BR', 40, 'HA')"_s);
    // The destination filter of the group keeps the offices only.
    env.exec(u"UPDATE YQ_SUP_251_RTPR_DET SET DESTINO = 'OF' WHERE Instrumento = 'BR'"_s);
    ASSERT_TRUE(TDM_Rutinas_CalculoLimites({6, kCierre}).Genera_Tabla_Stock(kCarteras, kEmpresas, kCierre, u"INMOB"_s,
                                                                           u"B4"_s));
    EXPECT_EQ(rows(u"SELECT TRANSACCION, FOLIO_INTERNO, INSTRUMENTO, VALOR_FINAL_SVS_MC, SALDO_INSOLUTO FROM YQ_TEMP_LIMITE"
                   " WHERE PID = 6 ORDER BY FOLIO_INTERNO"_s),
                  (QStringList{u"ROL|200-2|BR|30000|0"_s, u"CMH|50|MHE|12500|10000"_s}));
}
