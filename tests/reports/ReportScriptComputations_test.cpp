// The report figures of the script functions: value under a classification node by rate type,
// portfolio selection and instrument filter; the treasury comparison with TQW; the housing count;
// the totals of an equity-sale ticket line. Expected values are the sums of the rows each case sets up.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "reports/preview/Report.h"
#include "reports/script/DM_Funciones_Report.h"
#include "reports/script/ReportScript.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

namespace {

TDateTime day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

// Stock of VIDA01 on 28/06/2024 (market | purchase | par): RF1 classified under node 5
// (100 | 90 | 80), RF2 under node 7 (40 | 30 | 20), RF3 unclassified (100 | 90 | 80), RF4 pending
// (1000), RF5 matured (1000), RF6 of PATRIM01 under node 5 (7 | 6 | 5). Node 9 is a repo node.
class GraphValue : public test::DbTest {
  protected:
    GraphValue() {
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VPEND', 'PENDIENTE');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'RF1', 'DISTCAR', 5);"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'RF2', 'DISTCAR', 7);"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'RF6', 'DISTCAR', 5);"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'RF3', 'OTRA', 5);"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('DISTCAR', 9, 'PACTOS DE RETROVENTA');"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('DISTCAR', 5, 'BONOS');"));
        stock("VIDA01", "1", "RF1", "2030-01-01", 100, 90, 80);
        stock("VIDA01", "2", "RF2", "2030-01-01", 40, 30, 20);
        stock("VIDA01", "3", "RF3", "2030-01-01", 100, 90, 80);
        stock("VIDA01", "4", "RF1", "2030-01-01", 1000, 1000, 1000, "VPEND");
        stock("VIDA01", "5", "RF1", "2024-06-28", 1000, 1000, 1000);
        stock("PATRIM01", "6", "RF6", "2030-01-01", 7, 6, 5);
    }

    void stock(const char* cartera, const char* folio, const char* instrumento, const char* vencimiento,
               double mercado, double compra, double par, const char* transaccion = "CRF") {
        const QString key = QStringLiteral("'CORDILLERA', '%1', '%2', '%3', 1, '%4', 'UF'")
                                .arg(QString::fromLatin1(cartera), QString::fromLatin1(transaccion),
                                     QString::fromLatin1(folio), QString::fromLatin1(instrumento));
        env.exec(QStringLiteral("INSERT INTO YQ_TRA_OMD_STK_RF (Fecha_Stock, Empresa, Cartera, Transaccion, Folio_Interno,"
                                " Item_Omd, Instrumento, Moneda_Instrum, Fecha_Vencimiento, Valor_Nominal_Calculo,"
                                " Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo) VALUES ('2024-06-28', %1, '%2', 1000, %3, %4);"
                                "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno,"
                                " Item_Omd, Instrumento, Moneda_Instrum, Valor_Par_MC) VALUES ('2024-06-28', %1, %5)")
                     .arg(key, QString::fromLatin1(vencimiento))
                     .arg(compra)
                     .arg(mercado)
                     .arg(par));
    }

    double value(double node, double rateType, bool selection = false, bool instruments = false,
                 const QString& cartera = QStringLiteral("VIDA01")) {
        const double v = frm_funciones_report().valor_pte_grafico(cartera, day(2024, 6, 28), node, rateType, selection,
                                                                  instruments, 77);
        EXPECT_EQ(frm_funciones_report().valor_pte_grafico_emisor(cartera, day(2024, 6, 28), node, rateType, selection,
                                                                  instruments, 77),
                  v);
        return v;
    }
};

TEST_F(GraphValue, SumsTheNodeAndTheUnclassifiedByRateType) {
    // Node 5: RF1 plus the unclassified RF3, equal sums both counted.
    EXPECT_EQ(value(5, 0), 200);
    EXPECT_EQ(value(5, 1), 180);
    EXPECT_EQ(value(5, 2), 160);  // par values of the market results at the stock date
    EXPECT_EQ(value(7, 0), 140);
    // A repo node takes every live row in its second part, and the unclassified in its third.
    EXPECT_EQ(value(9, 0), 100 + 40 + 100 + 100);
    EXPECT_EQ(value(5, 0, false, false, QStringLiteral("PATRIM01")), 7);
    EXPECT_EQ(value(42, 0, false, false, QStringLiteral("NADA")), 0);
}

TEST_F(GraphValue, ParValuesNeedAMarketResultOfTheStockDate) {
    env.exec(QStringLiteral("UPDATE YQ_RES_MERCADO SET Fecha_Cierre = '2024-06-27' WHERE Folio_Interno = '3';"
                            "UPDATE YQ_RES_MERCADO SET Valor_Par_MC = 0 WHERE Folio_Interno = '2'"));
    EXPECT_EQ(value(5, 2), 80);
    EXPECT_EQ(value(7, 2), 0);
    EXPECT_EQ(value(7, 0), 140);
}

TEST_F(GraphValue, SelectionOfTheRunAndInstrumentFilter) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (77, 'CORDILLERA', 'PATRIM01');"
                            "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (77, 'CORDILLERA', 'VIDA01');"
                            "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (78, 'CORDILLERA', 'OTRA');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('77', 'DIST_INST', 'RF1');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('77', 'DIST_INST', 'RF6');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('78', 'DIST_INST', 'RF3')"));
    EXPECT_EQ(value(5, 0, true, false, QStringLiteral("IGNORADA")), 100 + 100 + 7);
    EXPECT_EQ(value(5, 0, true, true), 100 + 7);
    EXPECT_EQ(value(5, 0, false, true), 100);
}

class TreasuryComparison : public test::DbTest {
  protected:
    TreasuryComparison() {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CORDILLERA");
        // Importe, origin, operation date, value date, budget code.
        env.exec(QStringLiteral(
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('CORDILLERA', 'XJV', '2024-06-10', '2024-06-12', 'P1', 1);"
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('CORDILLERA', 'XJV', '2024-06-20', '2024-06-20', 'P1', 10);"
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('CORDILLERA', 'XJV', '2024-06-30', '2024-06-30', ' ', 1000);"
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('CORDILLERA', 'TQW', '2024-06-05', '2024-06-21', 'P2', 100);"
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('CORDILLERA', 'TQW', '2024-06-15', '2024-06-19', 'P2', 200);"
            "INSERT INTO YQ_TQW_MOVIMIENTOS VALUES ('OTRA', 'TQW', '2024-06-01', '2024-06-01', 'P2', 5000)"));
    }
};

TEST_F(TreasuryComparison, OpeningAndClosingTotals) {
    struct Case {
        TDateTime inicio, analisis;
        double xjv, tqw;
    };
    const Case openings[] = {
        // Same dates: operation dates of both products before the start.
        {day(2024, 6, 20), day(2024, 6, 20), 1, 300},
        {day(2024, 6, 10), day(2024, 6, 10), 0, 100},
        // Different dates: TQW by value date before the analysis date.
        {day(2024, 6, 1), day(2024, 6, 20), 1, 200},
        {day(2024, 6, 1), day(2024, 6, 22), 11, 300},
    };
    for (const Case& c : openings) {
        double xjv = -1, tqw = -1;
        frm_funciones_report().aperturaComparativoXJV_TQW(c.inicio, c.analisis, xjv, tqw);
        EXPECT_EQ(xjv, c.xjv) << core::DateToStr(c.analisis).toStdString();
        EXPECT_EQ(tqw, c.tqw) << core::DateToStr(c.analisis).toStdString();
    }
    double xjv = -1, tqw = -1;
    frm_funciones_report().cierreComparativoXJV_TQW(day(2024, 6, 21), xjv, tqw);
    EXPECT_EQ(xjv, 11);  // the blank budget code never counts
    EXPECT_EQ(tqw, 300);
    frm_funciones_report().cierreComparativoXJV_TQW(day(2024, 6, 20), xjv, tqw);
    EXPECT_EQ(tqw, 200);
    frm_funciones_report().cierreComparativoXJV_TQW(day(2024, 1, 1), xjv, tqw);
    EXPECT_EQ(xjv, 0);
    EXPECT_EQ(tqw, 0);
}

class HousingCount : public test::DbTest {};

TEST_F(HousingCount, CountsAppraisedHousingAndNeverGivesZero) {
    double count = -1;
    frm_funciones_report().Total_viviendas_cartera(day(2024, 6, 30), QStringLiteral("MH01"), count);
    EXPECT_EQ(count, 1);  // none: 1, the figure divides

    for (const char* folio : {"1", "2", "3", "4"}) {
        env.exec(QStringLiteral("INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd)"
                                " VALUES ('2024-06-30', 'CORDILLERA', 'MH01', 'CMH', '%1', 1);"
                                "INSERT INTO YQ_TRA_OMD_DAT_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd) VALUES ('CORDILLERA', 'CMH', '%1', 1)")
                     .arg(QString::fromLatin1(folio)));
    }
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CMH', '1', 1, '2024-01-01', NULL, NULL, NULL);"
        "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CMH', '2', 1, '2024-01-01', '2024-06-30', NULL, NULL);"
        "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CMH', '3', 1, '2024-01-01', '2024-06-29', NULL, NULL);"
        "INSERT INTO YQ_TRA_OMD_TAS_BRAIZ (Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde, Fecha_Hasta, Tasacion_1, Moneda_Tas) VALUES ('CORDILLERA', 'CMH', '4', 1, '2024-07-01', NULL, NULL, NULL)"));
    for (int call = 0; call < 2; ++call) {  // the statement is built afresh: the same answer twice
        frm_funciones_report().Total_viviendas_cartera(day(2024, 6, 30), QStringLiteral("MH01"), count);
        EXPECT_EQ(count, 2);
    }
}

class SaleTicket : public ::testing::Test {
  protected:
    SaleTicket() {
        test::startDemoUserSession();
        env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('CORDILLERA', 'MONDETUNIC')"));
    }

    struct Totals {
        double pactadoMc = -1, pactado = -1, comisiones = -1, impuestos = -1;
        QString mask;
    };
    Totals line(const QString& monedaInstrum, const QString& monedaOperacion, double tasa) {
        Totals t;
        frm_funciones_report().com_imp_boleta_venta_rv(monedaInstrum, monedaOperacion, day(2024, 6, 28), 1000, 20, 4,
                                                       tasa, t.pactadoMc, t.pactado, t.comisiones, t.impuestos, t.mask);
        return t;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(SaleTicket, DividesByTheRateOnlyForASingleSettlementCurrency) {
    Totals t = line(QStringLiteral("USD"), QStringLiteral("CLP"), 8);
    EXPECT_EQ(t.pactadoMc, 1000);
    EXPECT_EQ(t.pactado, 125);
    EXPECT_EQ(t.comisiones, 2.5);
    EXPECT_EQ(t.impuestos, 0.5);

    t = line(QStringLiteral("USD"), QStringLiteral("CLP"), 0);  // no rate: undivided
    EXPECT_EQ(t.pactado, 1000);
    EXPECT_EQ(t.comisiones, 20);
    EXPECT_EQ(t.impuestos, 4);

    t = line(QStringLiteral("UF"), QStringLiteral("CLP"), 8);  // UF converts into CLP: no division
    EXPECT_EQ(t.pactado, 1000);
    EXPECT_EQ(t.mask, QStringLiteral("###,###,###,##0.0000"));

    DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("SINIMPLIC");  // without "MONDETUNIC": undivided
    t = line(QStringLiteral("USD"), QStringLiteral("CLP"), 8);
    EXPECT_EQ(t.pactado, 1000);
    EXPECT_EQ(t.comisiones, 20);
    EXPECT_EQ(t.mask, QStringLiteral("###,###,###,##0.00"));  // USD has 2 decimals
}

TEST_F(SaleTicket, ScriptGetsEveryTotalBack) {
    reports::Report report(QStringLiteral("Boleta"));
    reports::ReportScript script(QStringLiteral(R"JS(
        var a = Ref(0), b = Ref(0), c = Ref(0), d = Ref(0), mask = Ref("");
        com_imp_boleta_venta_rv("USD", "CLP", "2024-06-28", 1000, 20, 4, 8, a, b, c, d, mask);
        Report.notes.push([a.value, b.value, c.value, d.value, mask.value].join(" "));
        var n = Ref(-1);
        Total_viviendas_cartera("30/06/2024", "MH01", n);
        Report.notes.push(n.value);
    )JS"));
    ASSERT_TRUE(script.run(report)) << script.error().toStdString();
    EXPECT_EQ(report.notes, QStringList({"1000 125 2.5 0.5 ###,###,###,##0.00", "1"}));
}

}  // namespace
