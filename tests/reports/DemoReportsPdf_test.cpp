// Two reports on the demo data, printed to PDF and read back with pdftotext (poppler-utils): every
// figure of the data and every total is on the pages whole, never cut to another figure.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/db/Query.h"
#include "reports/preview/Report.h"
#include "session/DM_Variables_Menu.h"
#include "support/LocaleGuard.h"
#include "support/PdfText.h"
#include "support/TestEnv.h"

namespace {

using reports::ColumnFormat;
using reports::Report;

const QLocale kChile(QLocale::Spanish, QLocale::Chile);
constexpr double kNominal = 2500000000.0;

class DemoReportsPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("CORDILLERA");
        DM_Variables_Menu().fItem_Dir_Usuario = 1;
    }

    QString pdfText(const Report& report) {
        return test::pdfText(report.prepared(), dir.filePath(report.name + QStringLiteral(".pdf")));
    }
    static void expectWhole(const QString& text, const QString& figure) { test::expectWhole(text, figure); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard locale{kChile};
    QTemporaryDir dir;
};

using test::hasPdfReader;

TEST_F(DemoReportsPdf, AMonthOfExchangeValuesByCurrencyWithTotals) {
    if (!hasPdfReader()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    Report report(QStringLiteral("Valores de Cambio Mayo 2024"));
    report.title = QStringLiteral("Valores de Cambio de Mayo de 2024");
    report.addColumn(QStringLiteral("Cod_Moneda"), QStringLiteral("Moneda"), 8);
    report.addColumn(QStringLiteral("Moneda_Paridad"), QStringLiteral("Moneda Paridad"), 8);
    report.addColumn(QStringLiteral("Fecha_Paridad"), QStringLiteral("Fecha Paridad"), 10,
                     ColumnFormat::Date);
    report
        .addColumn(QStringLiteral("Valor_Moneda"), QStringLiteral("Valor Moneda"), 6, ColumnFormat::Number, 2)
        .setTotal();
    report.addGroup(QStringLiteral("Cod_Moneda"), QStringLiteral("Moneda: %1"), QStringLiteral("Total %1"));
    report.setRowsFromSql(
        QStringLiteral("SELECT Cod_Moneda, Moneda_Paridad, Fecha_Paridad, Valor_Moneda "
                       "FROM YQ_SYS_VAL_CAMBIO WHERE Tipo_De_Paridad = 'BC' AND "
                       "Fecha_Paridad BETWEEN '2024-05-01' AND '2024-05-31' AND Cod_Moneda <> 'ICP' "
                       "ORDER BY Cod_Moneda, Fecha_Paridad"));
    ASSERT_EQ(report.rows().recordCount(), 62);
    report.prepare();
    const QString text = pdfText(report);

    QStringList figures;
    core::Query q = env.db().query();
    q.exec(
        QStringLiteral("SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO WHERE Tipo_De_Paridad = 'BC' AND "
                       "Fecha_Paridad BETWEEN '2024-05-01' AND '2024-05-31' AND Cod_Moneda <> 'ICP'"));
    while (q.next()) {
        figures.append(kChile.toString(q.value(0).toDouble(), 'f', 2));
    }
    // The month's sums of the demo data (the overnight index ICP left out): UF 1 157 739,24, USD
    // 27 829,61, IPC 136,88; together 1 185 705,73.
    figures << QStringLiteral("1.157.739,24") << QStringLiteral("27.829,61") << QStringLiteral("136,88")
            << QStringLiteral("1.185.705,73");
    for (const QString& figure : figures) {
        expectWhole(text, figure);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("31/05/2024")));
    EXPECT_FALSE(text.contains(QStringLiteral("###")));
}

TEST_F(DemoReportsPdf, TheCouponTablesOfTheDemoBondsAtANominalOfTwoAndAHalfBillion) {
    if (!hasPdfReader()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    Report report(QStringLiteral("Tablas de Desarrollo"));
    report.title = QStringLiteral("Tablas de Desarrollo por un Nominal de 2.500.000.000");
    report.addColumn(QStringLiteral("Codigo_Emisor"), QStringLiteral("Emisor"), 8);
    report.addColumn(QStringLiteral("Codigo_Instrumento"), QStringLiteral("Instrumento"), 6);
    report.addColumn(QStringLiteral("Serie"), QStringLiteral("Serie"), 8);
    report.addColumn(QStringLiteral("Fecha_Vig"), QStringLiteral("Fecha Vigencia"), 7, ColumnFormat::Date);
    report.addColumn(QStringLiteral("Numero_de_Cupon"), QStringLiteral("Cupón"), 4, ColumnFormat::Number);
    report.addColumn(QStringLiteral("Interes_Cupon"), QStringLiteral("Interés"), 6, ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Amortiz_Cupon"), QStringLiteral("Amortización"), 6, ColumnFormat::Number,
                     4);
    report.addColumn(QStringLiteral("Saldo_Insol_Cupon"), QStringLiteral("Saldo Insoluto"), 6,
                     ColumnFormat::Number, 4);
    report
        .addColumn(QStringLiteral("Interes_Nominal"), QStringLiteral("Interés Nominal"), 8,
                   ColumnFormat::Number, 2)
        .setTotal();
    report
        .addColumn(QStringLiteral("Amortiz_Nominal"), QStringLiteral("Amortización Nominal"), 8,
                   ColumnFormat::Number, 2)
        .setTotal();
    report
        .addColumn(QStringLiteral("Flujo_Nominal"), QStringLiteral("Flujo Nominal"), 8, ColumnFormat::Number,
                   2)
        .setTotal();
    report.addGroup(QStringLiteral("Serie"), QStringLiteral("Serie: %1"), QStringLiteral("Total Serie %1"));
    const QString sql = QStringLiteral(
        "SELECT d.Codigo_Emisor, d.Codigo_Instrumento, d.Serie, d.Fecha_Vig, d.Numero_de_Cupon, "
        "d.Interes_Cupon, d.Amortiz_Cupon, d.Saldo_Insol_Cupon, "
        ":nominal * d.Interes_Cupon / x.Base_Conversion AS Interes_Nominal, "
        ":nominal * d.Amortiz_Cupon / x.Base_Conversion AS Amortiz_Nominal, "
        ":nominal * (d.Interes_Cupon + d.Amortiz_Cupon) / x.Base_Conversion AS Flujo_Nominal "
        "FROM YQ_FIN_DESARR d JOIN YQ_FIN_DESCRIPTOR x ON x.Codigo_Emisor = d.Codigo_Emisor AND "
        "x.Codigo_Instrumento = d.Codigo_Instrumento AND x.Serie = d.Serie AND x.Fecha_Vig = d.Fecha_Vig "
        "ORDER BY d.Serie, d.Numero_de_Cupon");
    report.setRowsFromSql(sql, {{QStringLiteral(":nominal"), kNominal}});
    ASSERT_GT(report.rows().recordCount(), 40);
    report.prepare();
    EXPECT_EQ(report.prepared().pageLayout.orientation(), QPageLayout::Landscape);  // 11 columns
    const QString text = pdfText(report);

    QStringList figures;
    const core::MemTable& rows = report.rows();
    for (int row : rows.rows()) {
        for (const char* field : {"Interes_Nominal", "Amortiz_Nominal", "Flujo_Nominal"}) {
            figures.append(
                kChile.toString(rows.at(row, rows.fieldIndex(QLatin1String(field))).asFloat(), 'f', 2));
        }
        figures.append(kChile.toString(
            rows.at(row, rows.fieldIndex(QStringLiteral("Interes_Cupon"))).asFloat(), 'f', 4));
    }
    // By hand: BCU0300130 pays 1,4889 per 100 twenty times, 2 500 000 000 * 0,014889 = 37 222 500
    // a coupon, 744 450 000 in all, and its capital with the last: a flow of 3 244 450 000. The
    // first coupon of BancoEstado D: 2 500 000 000 * 20 027,1735 / 1 000 000 = 50 067 933,75.
    figures << QStringLiteral("37.222.500,00") << QStringLiteral("744.450.000,00")
            << QStringLiteral("3.244.450.000,00") << QStringLiteral("50.067.933,75");
    // The grand totals, summed here from the rows.
    for (const char* field : {"Interes_Nominal", "Amortiz_Nominal", "Flujo_Nominal"}) {
        double sum = 0;
        for (int row : rows.rows()) {
            sum += rows.at(row, rows.fieldIndex(QLatin1String(field))).asFloat();
        }
        figures.append(kChile.toString(sum, 'f', 2));
    }
    for (const QString& figure : figures) {
        expectWhole(text, figure);
    }
    for (const char* label : {"Amortización", "Saldo", "Insoluto", "Flujo Nominal", "(continuación)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("###")));
}

}  // namespace
