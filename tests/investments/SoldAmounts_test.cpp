// Nominals and shares sold out of a purchase item up to a date, and the voluntary provision of a
// ticker: which sales count (annulled, repo and later ones do not) and which provision row is read.

#include <gtest/gtest.h>

#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

// Purchase CPA/100 item 1 of 10 January 2024 and what later operations did with it.
class SoldAmounts : public test::DbTest {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CPA', 'COMPRA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VTA', 'VENTA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VPC', 'VENTA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VPC', 'PACTO');"
            "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion)"
            " VALUES ('CORD', 'CPA', '100', '2024-01-10');"
            "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal)"
            " VALUES ('CORD', 'CPA', '100', 1, 1000)"_s);
        // folio, transaction, operation date, nominal, shares
        sale("200", "VTA", "2024-02-01", 100, 1000, 1);
        sale("201", "VTA", "2024-03-01", 50.00000000004, 500.25, 1);
        sale("202", "VTA", "2024-02-15", 7, 70, 1);  // annulled
        env.exec(u"INSERT INTO YQ_CTR_ANULACION VALUES ('CORD', 'VTA', '202')"_s);
        sale("203", "VTA", "2024-05-01", 11, 110, 1);  // after the first dates asked
        sale("204", "VPC", "2024-02-10", 13, 130, 1);  // a repo
        sale("205", "VTA", "2024-02-10", 17, 170, 2);  // of another item
        sale("206", "CPA", "2024-02-10", 19, 190, 1);  // not a sale
    }

    void sale(const char* folio, const char* transaction, const char* date, double nominal, double shares,
              int relatedItem) {
        env.exec(
            u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion)"
            " VALUES ('CORD', '%2', '%1', '%3');"
            "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal,"
            " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
            " VALUES ('CORD', '%2', '%1', 1, %4, 'CORD', 'CPA', '100', %6);"
            "INSERT INTO YQ_TRA_OMD_DET_PP (Empresa, Transaccion, Folio_Interno, Item_Omd, Numero_Titulos)"
            " VALUES ('CORD', '%2', '%1', 1, %5)"_s.arg(QLatin1String(folio), QLatin1String(transaction),
                                                        QLatin1String(date))
                .arg(nominal, 0, 'g', 17)
                .arg(shares, 0, 'g', 17)
                .arg(relatedItem));
    }

    TdmComunInversiones& dm = DM_ComunInversiones();
};

TEST_F(SoldAmounts, SalesUpToTheDate) {
    struct Case {
        TDateTime date;
        double nominal;  // rounded to 10 decimals
        double shares;   // not rounded
    } cases[] = {
        {dmy(31, 1, 2024), 0, 0},
        {dmy(1, 2, 2024), 100, 1000},                // a sale on the date counts
        {dmy(1, 2, 2024) + 0.75, 100, 1000},         // whatever the time of day
        {dmy(30, 4, 2024), 150, 1500.25},            // 100 + 50.00000000004
        {dmy(30, 6, 2024), 161, 1610.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::DateToStr(c.date).toStdString());
        double sold = -1;
        dm.Determina_Nominales_Vendidos(c.date, u"CORD"_s, u"CPA"_s, u"100"_s, 1, sold);
        EXPECT_EQ(sold, c.nominal);
        EXPECT_DOUBLE_EQ(dm.Determina_Titulos_Vendidos(u"CORD"_s, u"CPA"_s, u"100"_s, 1, c.date), c.shares);
    }
    double sold = -1;
    dm.Determina_Nominales_Vendidos(dmy(30, 6, 2024), u"CORD"_s, u"CPA"_s, u"999"_s, 1, sold);
    EXPECT_EQ(sold, 0);
    EXPECT_EQ(dm.Determina_Titulos_Vendidos(u"CORD"_s, u"CPA"_s, u"100"_s, 3, dmy(30, 6, 2024)), 0);
}

TEST_F(SoldAmounts, ASaleWithoutSharesAddsNone) {
    env.exec(u"DELETE FROM YQ_TRA_OMD_DET_PP WHERE Folio_Interno = '201'"_s);
    EXPECT_DOUBLE_EQ(dm.Determina_Titulos_Vendidos(u"CORD"_s, u"CPA"_s, u"100"_s, 1, dmy(30, 4, 2024)), 1000);
}

class VoluntaryProvision : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta,"
            " Codigo_Proceso, Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES"
            " ('CORD', 'C1', 'ACCION', '2024-01-01', NULL, 'PROV-1629', 'CLP', 1000, '1', 'NO'),"
            " ('CORD', 'C1', 'ACCION', '2024-06-01', NULL, 'PROV-1629', 'CLP ', 2000, '1', 'SI'),"
            " ('CORD', 'C1', 'ACCION', '2024-06-15', NULL, 'OTRO', 'CLP', 9999, '1', 'NO'),"
            " ('CORD', 'C1', 'ACCION', '2024-06-20', '2024-06-21', 'PROV-1629', 'USD', 9999, '1', 'NO'),"
            " ('CORD', 'C1', 'ENUF', '2024-06-01', NULL, 'PROV-1629', 'UF', 2, '2', 'SI'),"
            " ('CORD', 'C1', 'SINVALOR', '2024-06-01', NULL, 'PROV-1629', 'XXX', 5, '2', 'SI')"_s);
    }

    struct Read {
        double value = -1;
        QString model = u"x"_s;
        bool found = false;
    };
    Read read(const QString& ticker, TDateTime date, const QString& process = u"PROV-1629"_s) {
        Read r;
        DM_ComunInversiones().Leer_PROV_VOLUNTARIA_B2(process, u"CORD"_s, u"C1"_s, ticker, date, u"CLP"_s, r.value,
                                                      r.model, r.found);
        return r;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(VoluntaryProvision, TheLatestRowOfTheProcessValidAtTheDate) {
    struct Case {
        const char* ticker;
        TDateTime date;
        double value;
        const char* model;
        bool found;
    } cases[] = {
        {"ACCION", dmy(30, 6, 2024), 2000, "SI", true},  // another process's later row does not hide it
        {"ACCION", dmy(31, 5, 2024), 1000, "NO", true},
        {"ACCION", dmy(31, 12, 2023), 0, "", false},
        {"ENUF", dmy(24, 6, 2024), 2 * 37549.36, "SI", true},  // converted at the date's UF
        {"SINVALOR", dmy(24, 6, 2024), 0, "", false},          // no exchange value: not found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticker);
        const Read r = read(QString::fromLatin1(c.ticker), c.date);
        EXPECT_DOUBLE_EQ(r.value, c.value);
        EXPECT_EQ(r.model, QString::fromLatin1(c.model));
        EXPECT_EQ(r.found, c.found);
    }
    EXPECT_EQ(read(u"ACCION"_s, dmy(30, 6, 2024), u"OTRO"_s).value, 9999);
}

}  // namespace
