// The appraisal in force per item and the debtor code of financial-leasing items of the
// real-estate register.
#include <gtest/gtest.h>

#include "caches/B1OperationCaches.h"
#include "core/DateTime.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

using test::dmy;

// Item EMP/CRF/77/1: 1,000 UF from 2023, replaced by 1,200 UF from 01/06/2024 until 30/06/2024,
// then nothing. Item 2 of the same folio: an open appraisal in CLP from 2024. Another company's
// row with the same folio and item is not theirs.
TEST(B1OperationCaches, AnItemGetsTheLatestAppraisalInForceAtTheDate) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta,"
        " Tasacion_1, Moneda_Tas) VALUES"
        " ('EMP', 'CRF', '77', 1, '2023-01-01', NULL, 1000, 'UF'),"
        " ('EMP', 'CRF', '77', 1, '2024-06-01', '2024-06-30', 1200, 'UF'),"
        " ('EMP', 'CRF', '77', 2, '2024-01-01', NULL, 50000000, 'CLP'),"
        " ('OTRA', 'CRF', '77', 1, '2024-01-01', NULL, 9, 'USD')"));
    const struct {
        TDateTime fecha;
        const char* folio;
        double item;
        bool encontro;
        double valor;
        TDateTime desde;
    } casos[] = {
        {dmy(31, 5, 2024), "77", 1, true, 1000, dmy(1, 1, 2023)},    // before the newer one starts
        {dmy(1, 6, 2024), "77", 1, true, 1200, dmy(1, 6, 2024)},     // the newer one wins from its start
        {dmy(30, 6, 2024), "077", 1, true, 1200, dmy(1, 6, 2024)},   // its last day; a numeric folio as text
        {dmy(1, 7, 2024), "77", 1, true, 1000, dmy(1, 1, 2023)},     // closed: the open older one again
        {dmy(31, 12, 2022), "77", 1, false, -1, 0},                  // nothing in force yet
        {dmy(1, 6, 2024), "77", 2, true, 50000000, dmy(1, 1, 2024)},
        {dmy(1, 6, 2024), "77", 3, false, -1, 0},
    };
    B1OperationCaches c;
    for (const auto& k : casos) {
        c.Carga_Tasaciones_Mem(k.fecha);
        QString moneda = QStringLiteral("?");
        TDateTime desde = 0;
        double valor = -1;
        const bool encontro = c.Tasacion_Omd_Braiz_Mem(QStringLiteral("EMP"), QStringLiteral("CRF"),
                                                        QString::fromLatin1(k.folio), k.item, moneda, desde, valor);
        SCOPED_TRACE((core::DateToStr(k.fecha) + QStringLiteral(" item ") + QString::number(k.item)).toStdString());
        EXPECT_EQ(encontro, k.encontro);
        EXPECT_EQ(valor, k.valor);
        EXPECT_EQ(desde, k.desde);
        if (!k.encontro) {
            EXPECT_EQ(moneda, QStringLiteral("?"));
        }
    }
}

// Leasing register rows: an instrument the regulator calls CLEAS, another instrument, a
// cancelled operation, and a direct holding without folio.
TEST(B1OperationCaches, ExternalCodesComeOnlyFromLiveFinancialLeases) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SUPER', 'INSTRUM', 'LEASFIN', '2000-01-01', NULL, 'CLEAS');"
        "INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SUPER', 'INSTRUM', 'MH', '2000-01-01', NULL, 'MH');"
        "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('EMP', 'CLE', '12');"
        "INSERT INTO YQ_SUP_BRAIZ (Empresa, Cartera, Rol, Fecha_Desde, Tipo_Instrumento, Transaccion, Folio_Interno,"
        " Item_Omd, Tipo_Deudor, Codigo_Externo) VALUES"
        " ('EMP', 'VIDA01', 'R-1', '2020-01-01', 'LEASFIN', 'CLE', '11', 1, 'P', '0001'),"
        " ('EMP', 'VIDA01', 'R-2', '2020-01-01', 'MH', 'CLE', '13', 1, 'P', '0003'),"
        " ('EMP', 'VIDA01', 'R-3', '2020-01-01', 'LEASFIN', 'CLE', '12', 1, 'P', '0002'),"
        " ('EMP', 'VIDA01', 'R-4', '2020-01-01', 'LEASFIN', 'CLE', NULL, 1, 'P', '0004')"));
    B1OperationCaches c;
    c.Carga_Codigo_Externo_Mem();
    const struct {
        const char* folio;
        double item;
        bool encontro;
        const char* codigo;
    } casos[] = {
        {"11", 1, true, "0001"},  // a live financial lease
        {"11", 2, false, "-"},    // another item of it
        {"12", 1, false, "-"},    // cancelled
        {"13", 1, false, "-"},    // not a financial lease
        {"", 1, false, "-"},      // direct holding
    };
    for (const auto& k : casos) {
        bool encontro = !k.encontro;
        QString codigo = QStringLiteral("-");
        c.Codigo_Externo_Folio_Mem(QStringLiteral("EMP"), QStringLiteral("CLE"), k.item, QString::fromLatin1(k.folio),
                                   encontro, codigo);
        SCOPED_TRACE(std::string("folio ") + k.folio);
        EXPECT_EQ(encontro, k.encontro);
        EXPECT_EQ(codigo, QString::fromLatin1(k.codigo));
    }
}
