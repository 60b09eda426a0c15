// unity-build: separate (its file-local names repeat those of a file beside it)
// File B8 on the demo closing (VIDA01, 28/06/2024) after the read steps of files B1 to B4 and B6,
// with work rows of files B5 and B7 seeded by hand: each code's amount added up here from the work
// rows, the file read back field by field against the B8 rows, and the window from the menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b8_b11/TFrmGeneracionB8.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/B3DemoClosing.h"
#include "circular1835/support/B4DemoClosing.h"
#include "circular1835/support/B6DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kWhere =
    u" WHERE EMPRESA = 'CORDILLERA' AND CARTERA = 'VIDA01' AND FECHA_PROCESO = '2024-06-28'"_s;

// The rows of a statement over a work table, each as its columns' values.
QList<QVariantList> rows(test::TestEnv& env, const QString& sql) {
    core::Query q = env.db().query();
    q.exec(sql);
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < q.columnNames().size(); ++i)
            r << q.value(i);
        out << r;
    }
    return out;
}

// Each code's total from the work tables, by the rules of the summary file for the kinds of rows
// the demo holds (no ticker is classified aside and no fund has a price abroad in the demo).
QMap<QString, double> expectedTotals(test::TestEnv& env) {
    QMap<QString, double> t;
    const QMap<QString, QString> equivalences{{u"BCU"_s, u"A10"_s},
                                              {u"DPF"_s, u"B10"_s},
                                              {u"BB"_s, u"B20"_s},
                                              {u"BE"_s, u"C10"_s},
                                              {u"BR"_s, u"C20"_s}};
    for (const QVariantList& r :
         rows(env, u"SELECT Instrumento_Equiv, PAIS_EMISOR, Valor_Final_MC FROM YQ_SUP_1835_B1"_s + kWhere)) {
        const QString equiv = r[0].toString().trimmed();
        if (r[1].toString().trimmed() != u"CL"_s)
            continue;
        if (equiv == u"MHB"_s)
            t[u"D10"_s] += r[2].toDouble();
        else if (equiv == u"MHA"_s)
            t[u"D20"_s] += r[2].toDouble();
        else if (equivalences.contains(equiv))
            t[equivalences[equiv]] += r[2].toDouble();
    }
    for (const QVariantList& r :
         rows(env, u"SELECT Instrumento_Equiv, PAIS, FILIAL_COLIGADA, Valor_Final FROM YQ_SUP_1835_B2"_s +
                       kWhere)) {
        const QString equiv = r[0].toString().trimmed(), relacion = r[2].toString().trimmed();
        const bool chile = r[1].toString().trimmed() == u"CL"_s;
        const double v = r[3].toDouble();
        const QString affiliate = relacion == u"FI"_s ? u"X41"_s : relacion == u"CO"_s ? u"X42"_s : QString();
        if (equiv == u"ACCR"_s)
            t[affiliate.isEmpty() && relacion == u"NA"_s ? u"Z20"_s : affiliate] += v;
        else if (chile && (equiv == u"ACC"_s || equiv == u"ADRN"_s))
            t[relacion == u"NA"_s ? u"G10"_s : affiliate] += v;
        else if (chile && equiv == u"CFI"_s && relacion != u"FI"_s)
            t[relacion == u"NA"_s ? u"F11"_s : affiliate] += v;
        else if (chile && (equiv == u"CFIP"_s || equiv == u"CFIPOIND"_s))
            t[relacion == u"NA"_s ? u"F11"_s : affiliate] += v;
    }
    for (const QVariantList& r : rows(env, u"SELECT VALOR_FINAL FROM YQ_SUP_1835_B3"_s + kWhere))
        t[u"F31"_s] += r[0].toDouble();
    for (const QVariantList& r :
         rows(env, u"SELECT Uso, Porcen_Uso_Propio, Valor_Final FROM YQ_SUP_1835_B4"_s + kWhere)) {
        const QString uso = r[0].toString().trimmed();
        const double p = r[1].toDouble(), v = r[2].toDouble();
        if (uso == u"L"_s)
            t[u"Z70"_s] += v;
        if (uso == u"P"_s)
            t[u"X20"_s] += v;
        if (uso == u"A"_s || uso == u"D"_s || uso == u"S"_s)
            t[u"X10"_s] += v;
        if (uso == u"M"_s) {
            t[u"X20"_s] += v * p / 100;
            t[u"X10"_s] += v * (100 - p) / 100;
        }
    }
    const QMap<QString, QString> otherInvestments{
        {u"PSFI"_s, u"X41"_s},  {u"PSCO"_s, u"X42"_s}, {u"ATP"_s, u"LL0"_s},  {u"PHIP"_s, u"N10"_s},
        {u"PCNP"_s, u"N10"_s},  {u"PCOM"_s, u"N10"_s}, {u"PPEN"_s, u"N20"_s}, {u"PLCP"_s, u"N20"_s},
        {u"CT"_s, u"Z10"_s},    {u"CTE"_s, u"H91"_s},  {u"CJ"_s, u"Z30"_s},   {u"IMEQ"_s, u"Z50"_s},
        {u"IMVH"_s, u"Z50"_s},  {u"IMMM"_s, u"Z50"_s}, {u"IMOT"_s, u"Z50"_s}, {u"OIIF"_s, u"Z60"_s},
        {u"OTROF"_s, u"Z60"_s}, {u"OIED"_s, u"Z81"_s}, {u"OIND"_s, u"Z82"_s}};
    for (const QVariantList& r :
         rows(env, u"SELECT TIPO_INVERSION, VALOR_FINAL FROM YQ_SUP_1835_B6"_s + kWhere)) {
        const QString kind = r[0].toString().trimmed();
        if (otherInvestments.contains(kind))
            t[otherInvestments[kind]] += r[1].toDouble();
    }
    // Foreign fixed income by the type of its issuer.
    const QMap<QString, QString> issuerTypes{{u"1"_s, u"H10"_s}, {u"2"_s, u"H30"_s}, {u"3"_s, u"H40"_s}};
    for (const QVariantList& r : rows(env, u"SELECT EMISOR, VALOR_FINAL FROM YQ_SUP_1835_B5_2"_s + kWhere)) {
        for (const QVariantList& type : rows(env,
                                             u"SELECT DISTINCT Tipo_Emisor FROM YQ_FIN_EMISOR_TIPO WHERE"
                                             " Codigo_Identidad = '%1'"_s.arg(r[0].toString().trimmed()))) {
            const QString code = issuerTypes.value(type[0].toString().trimmed());
            if (!code.isEmpty())
                t[code] += r[1].toDouble();
        }
    }
    // The B5 and B7 rows seeded below.
    t[u"H50"_s] += 400;
    t[u"H61"_s] += 250;
    t[u"M10"_s] += 120 - 20;
    t[u"M20"_s] += 75;
    t.remove(QString());
    return t;
}

struct DemoB8 {
    std::unique_ptr<TFrmGeneracionB8> window;
    QTemporaryDir dir;

    explicit DemoB8(test::TestEnv& env) {
        test::B1DemoClosing b1(env);
        test::B2DemoClosing b2(env);
        b2.read();
        test::B3DemoClosing b3(env, u"VIDA01"_s);
        b3.read();
        test::B4DemoClosing b4;
        b4.read();
        test::B6DemoClosing b6;
        b6.read();
        // The demo's own B5 and B7 rows of the date give way to these, whose figures are set here.
        for (const char* table : {"YQ_SUP_1835_B5_3", "YQ_SUP_1835_B5_5", "YQ_SUP_1835_B7_3", "YQ_SUP_1835_B7_5",
                                  "YQ_SUP_1835_B7_6"})
            env.exec(u"DELETE FROM "_s + QLatin1String(table) + u" WHERE FECHA_PROCESO = '2024-06-28'"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO, "
            u"FILIAL_COLIGADA,"
            " METOD_CLASIF_VALORIZ_EEFF, VALOR_FINAL) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'ACE', "
            "'AAPL', 'NA', 'VR', 400);"
            "INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO, "
            "FILIAL_COLIGADA,"
            " METOD_CLASIF_VALORIZ_EEFF, VALOR_FINAL) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'CFIE', "
            "'ISHEMERG', 'NA', 'VR', 250);"
            "INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
            "VALOR_RAZONABLE)"
            " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'VR', 120);"
            "INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
            "EFECTOS_RESULTADOS)"
            " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'VR', -20);"
            "INSERT INTO YQ_SUP_1835_B7_6 (EMPRESA, CARTERA, FECHA_PROCESO, METOD_CLASIF_VALORIZ_EEFF, "
            "VALORIZACION_FECHA_CIERRE)"
            " VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'CA', 75)"_s);
        env.ui().clear();
        window = std::make_unique<TFrmGeneracionB8>();
        window->opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        window->Combo_Cartera->setEditText(u"VIDA01"_s);
        window->Fecha_Proceso->setText(u"28/06/2024"_s);
        window->DirectoryEdit1->setText(dir.path());
    }
};

TEST(B8DemoRun, EachCodeIsTheSumOfItsWorkRowsAndTheFileReadsBackFieldByField) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    DemoB8 demo(env);
    demo.window->BtnLecturaClick();
    ASSERT_EQ(demo.window->ultimaLectura.fin, generator::ReadOutcome::Fin::Terminado)
        << env.ui().lastMessage().text.toStdString();

    const QMap<QString, double> expected = expectedTotals(env);
    QMap<QString, double> got;
    QMap<QString, QVariantList> b8;
    for (const QVariantList& r :
         rows(env,
              u"SELECT TIPO_INVERSION, VALOR_FINAL, VALOR_RTPR, VALOR_NO_RTPR,"
              " VALOR_COSTO_AMORTIZADO, VALOR_RAZONABLE, VALOR_EEFF, VALOR_CUI, VALOR_OTRCLA,"
              " VALOR_FILIAL, VALOR_COLIGADA FROM YQ_SUP_1835_B8"_s +
                  kWhere)) {
        ASSERT_FALSE(b8.contains(r[0].toString())) << "one row per code";
        b8.insert(r[0].toString(), r);
        got.insert(r[0].toString(), r[1].toDouble());
    }
    ASSERT_GE(expected.size(), 8) << "the demo closing reaches most kinds of rows";
    ASSERT_EQ(got.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_NEAR(got[it.key()], it.value(), 1e-6) << it.key().toStdString();

    demo.window->BtnGeneraClick();
    const generator::WriteOutcome& w = demo.window->ultimaEscritura;
    ASSERT_TRUE(w.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(demo.window->BtnTXT->isEnabled());
    QFile f(w.archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = core::fromWindows1252(bytes.chopped(2)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), b8.size() + 2);
    EXPECT_EQ(lines.last(), u"3"_s + test::fixed::padded(b8.size() + 2, 6) + QString(131, u' '));
    for (const QString& line : lines.mid(1, b8.size())) {
        ASSERT_EQ(line.size(), 138);
        const QVariantList r = b8.value(line.mid(1, 3).trimmed());
        ASSERT_FALSE(r.isEmpty()) << line.toStdString();
        QString want = u"2"_s + test::fixed::text(r[0].toString(), 3);
        for (int i = 1; i <= 10; ++i) {
            const qint64 units = std::llround(r[i].toDouble());
            want += (units < 0 ? u"-"_s : u"+"_s) + test::fixed::padded(std::llabs(units), i <= 3 ? 11 : 13);
        }
        EXPECT_EQ(line, want);
    }
}

TEST(B8DemoRun, TheWindowOpensFromTheMenu) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_08"});
}

}  // namespace
