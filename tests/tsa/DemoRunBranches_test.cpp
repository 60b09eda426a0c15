// The adequacy test of 28/06/2024 as the demo ships it, every option of the run on: each branch it
// reaches with one figure worked out by hand, and Annex 4 and the summary over it without an error.

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "DemoRun.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/engine/MonthlyBuckets.h"
#include "tsa/reports/TFrmResumidos.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using core::UiMessageKind;

class DemoRunBranches : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        tsa::ArgumentosTSA a = argumentos(true);
        a.Castigo_Default = a.Castigo_Prepago = true;
        a.Incorpora_Flujos_Externos = a.Incorpora_RV = true;
        dm.Calcula_TSA(a);
        ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
        ASSERT_TRUE(errores().isEmpty()) << errores().join(u'\n').toStdString();
        librosEn(temp.path());
    }
    std::string rows(const QString& sql) { return test::tableRows(env, sql).toStdString(); }
    // Whether the messages said since 'desde' hold a warning or an error.
    bool avisoDesde(std::size_t desde) {
        const auto& m = env.ui().messages();
        for (std::size_t i = desde; i < m.size(); ++i)
            if (m[i].kind == UiMessageKind::Error || m[i].kind == UiMessageKind::Warning)
                return true;
        return false;
    }
    QTemporaryDir temp;
    reports::ScopedFileOpener opener;
};

TEST_F(DemoRunBranches, EachBranchCarriesItsFigure) {
    const struct {
        const char* rama;
        QString sql;
        const char* esperado;
    } casos[] = {
        // BEST-D is rated AA+ with a duration under 5: 0.10 % of its coupon of 01/09/2024,
        // 13,337,862.26 x 0.001 = 13,337.86, leaves 13,324,524.40.
        {"credit write-off",
         u"SELECT ROUND(VALOR_FLUJO_ORIGINAL_MC, 2), PTJE_DEFAULT_GENERAL, ROUND(MONTO_DEFAULT_GENERAL, 2),"
         " ROUND(FLUJO_AJUSTADO, 2) FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '8501' AND TRAMO = 4"_s,
         "13337862.26|0.1|13337.86|13324524.4"},
        // BCMPC-H prepays 10 % of its 5,000 UF at its next coupon (01/10/2024, month 5): at the UF of
        // 28/06/2024, 37,564.36, the balance is 187,821,800 pesos and the prepayment 18,782,180.
        {"prepayment",
         u"SELECT TRAMO, IDENTIFICACION_PREPAGO, PTJE_PREPAGO_PROMPREPAG, MONTO_PREPAGO, "
         u"SALDO_INSOLUTO_PREPAGO"
         " FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '8502' AND MONTO_PREPAGO <> 0"_s,
         "5|D|10|18782180|187821800"},
        // ... and its later coupons are 90 % of the contractual ones.
        {"prepaid coupons",
         u"SELECT DISTINCT ROUND(FLUJO_AJUSTADO / VALOR_FLUJO_ORIGINAL_MC, 4) FROM YQ_SUP_TSA_FLUJOS_DET"
         " WHERE FOLIO_INTERNO = '8502' AND TRAMO > 5"_s,
         "0.9"},
        // UF is an additional currency: the twelve coupons of 1001/1 left (01/07/2024 to 01/01/2030)
        // are developed, each in pesos at the UF of the date.
        {"developed UF coupons",
         u"SELECT COUNT(*), MIN(TRAMO), MAX(TRAMO), MIN(FACTOR_CONVERSION), MAX(FACTOR_CONVERSION),"
         " MAX(ABS(VALOR_FLUJO_ORIGINAL_MC - VALOR_FLUJO_ORIGINAL_UM * 37564.36)) < 1e-6, TIPO_INCORPORACION"
         " FROM YQ_SUP_TSA_FLUJOS_DET WHERE FOLIO_INTERNO = '1001' AND ITEM_OMD = 1 GROUP BY TIPO_INCORPORACION"_s,
         "12|2|68|37564.36|37564.36|1|F"},
        // The annuity follows the first three months: month 4 owes 7,600,000 plus 200,000 of expenses.
        {"liabilities",
         u"SELECT COUNT(*), SUM(PASIVO), MAX(CASE WHEN TRAMO = 4 THEN PASIVO END) FROM YQ_SUP_TSA_FLUJOS_RES"
         " WHERE PASIVO <> 0"_s,
         "96|847900000|7800000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(rows(c.sql), c.esperado) << c.rama;
}

TEST_F(DemoRunBranches, TheMonthDifferencesHaveAReturnRateOfAboutFourPercent) {
    // Worked out apart from the engine: the differences of the 96 months (assets less liabilities)
    // discounted at r compounded yearly over actual days / 365 add up to 0 at r = 4.1211 %.
    const double tir =
        test::tableRows(env, u"SELECT TIR FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s).toDouble();
    EXPECT_NEAR(tir, 4.1211, 1e-4);
    core::Query q(env.db());
    q.exec(u"SELECT TRAMO, DIFERENCIA FROM YQ_SUP_TSA_FLUJOS_RES ORDER BY TRAMO"_s);
    double descontado = 0;
    while (q.next()) {
        TDateTime dia = 0;
        tsa::ObtieneFechaPorTramo(tsa_test::kFecha, q.asInt(0), dia);
        descontado += q.asDouble(1) / std::pow(1 + tir / 100, (dia - tsa_test::kFecha) / 365);
    }
    EXPECT_NEAR(descontado, 0, 1);
}

TEST_F(DemoRunBranches, EveryAnnex4TableAndTheSummaryRunWithoutAWarning) {
    tsa::annex4::TFrmAnexo4 w;
    w.show();
    w.EdfechaProceso->setText(u"28/06/2024"_s);
    w.ed_Cod_proceso->setEditText(u"PROC-TSA"_s);
    for (int item = 0; item <= 7; ++item) {
        const std::size_t antes = env.ui().messages().size();
        w.setItem(item);
        EXPECT_TRUE(w.Button1Click())
            << "Excel " << item << ": " << env.ui().lastMessage().text.toStdString();
        EXPECT_FALSE(avisoDesde(antes))
            << "Excel " << item << ": " << env.ui().lastMessage().text.toStdString();
    }
    for (int item : {2, 3, 4, 7, 8}) {
        const std::size_t antes = env.ui().messages().size();
        w.setItem(item);
        env.ui().answerFileName(temp.filePath(u"anexo4_%1.xml"_s.arg(item)));
        EXPECT_TRUE(w.Button3Click()) << "XML " << item << ": " << env.ui().lastMessage().text.toStdString();
        EXPECT_FALSE(avisoDesde(antes))
            << "XML " << item << ": " << env.ui().lastMessage().text.toStdString();
    }
    EXPECT_EQ(w.datos.T_Paradox.recordCount(), 0);

    // The summary of the run: its prepayment detail lists BCMPC-H.
    tsa::TFrmResumidos r;
    r.show();
    session::reg::fill(r, u"EdfechaProceso"_s, u"28/06/2024"_s);
    const std::size_t antes = env.ui().messages().size();
    ASSERT_TRUE(r.Button1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_FALSE(avisoDesde(antes)) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "Proceso Finalizado ...");
    EXPECT_EQ(rows(u"SELECT substr(TEXTO_PROCESO, 1, 7) FROM YQ_SUP_TSA_RESUMEN WHERE TIPO_PROCESO = "
                   u"'DETALLES_OMD_PREPAGOS'"
                   " AND ITEM_PROCESO > 0"_s),
              "8502;1;");
}

// Table 7 joins the run's operations to file B1's rows of the date, which its read step writes: once
// they are there, each operation of the run is listed with its prepayment.
TEST_F(DemoRunBranches, Table7ListsTheRunsOperationsFileB1HoldsForTheDate) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
        " INSTRUMENTO_EQUIV, TRANSACCION_TXT) SELECT Empresa, Cartera, Fecha_Cierre, Transaccion, "
        "Folio_Interno,"
        " Item_Omd, Instrumento, 'CRF' FROM YQ_RES_MERCADO WHERE Fecha_Cierre = '2024-06-28'"
        " AND Transaccion = 'CRF'"_s);
    tsa::annex4::TFrmAnexo4 w;
    w.show();
    w.EdfechaProceso->setText(u"28/06/2024"_s);
    w.ed_Cod_proceso->setEditText(u"PROC-TSA"_s);
    w.setItem(7);
    ASSERT_FALSE(w.genera_datos(0));
    QStringList filas;
    core::MemTable& t = w.datos.Tbl_Tabla7;
    for (t.first(); !t.eof(); t.next())
        filas << t.asString(u"Folio_Interno"_s) + u'/' + QString::number(t.asFloat(u"Item"_s)) + u'|' +
                     t.asString(u"IDENTIFICACION_PREPAGO"_s) + u'|' +
                     QString::number(t.asFloat(u"TASA_PREPAGO_PROMEDIO"_s));
    // 1002/1 is kept out of the detail; BCMPC-H prepays by its own rate, 10 %.
    EXPECT_EQ(filas.join(u' ').toStdString(), "1001/1||0 1001/2||0 8501/1||0 8502/1|D|10");
}

}  // namespace
