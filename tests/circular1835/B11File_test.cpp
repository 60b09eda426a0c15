// File B11: the read step copies the matching detail in UF of the process date into the work table
// (one portfolio, or the consolidated pairs with the external rows of the period), and the write
// step sums the work rows per instrument type and tranche into file E<yymmdd><G>.TXT, read back
// here field by field against the work rows; a failure half way keeps the earlier work rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <array>

#include "circular1835/b8_b11/B11Steps.h"
#include "circular1835/b8_b11/B11WorkRow.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace fixed = test::fixed;

namespace {

struct Fixture {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::ErrorList errores;
    generator::Inputs form;

    Fixture() {
        test::startDemoUserSession();
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 3, 31);
        form.directorioDestino = dir.path();
    }
    // A row of the matching detail as the matching leaves it.
    void calce(const char* cartera, const char* tramo, const char* instrumento, double activos,
               const char* moneda = "UF", const char* tramifica = "TRAMOSSVS") {
        core::Query q = env.db().query();
        q.prepare(
            u"INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, "
            u"CODIGO_TRAMO,"
            " INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES ('CORDILLERA', :c, '2024-03-31', :f, :t, :i, :a, :m)"_s);
        q.bind(u":c"_s, QString::fromLatin1(cartera));
        q.bind(u":f"_s, QString::fromLatin1(tramifica));
        q.bind(u":t"_s, QString::fromLatin1(tramo));
        q.bind(u":i"_s, QString::fromLatin1(instrumento));
        q.bind(u":a"_s, activos);
        q.bind(u":m"_s, QString::fromLatin1(moneda));
        q.exec();
    }
    void consolidado(const QStringList& carteras) {
        for (const QString& c : carteras)
            env.exec(
                u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', '%2')"_s
                    .arg(session::RunId())
                    .arg(c));
        form.consolida = true;
        form.cartera = u"CONSOLIDA"_s;
    }
    generator::ReadOutcome lee() {
        generator::ReadOptions options;
        options.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        return circular1835::ejecutaLecturaB11(form, errores, options);
    }
    generator::WriteOutcome genera() {
        escrito = circular1835::generaArchivoB11(form, true, env.ui(), progress);
        return escrito;
    }
    generator::WriteOutcome escrito;
    // Work rows as "CARTERA|INSTRUMENTO|TRAMO|VALOR".
    QStringList trabajo() {
        core::Query q = env.db().query();
        q.exec(
            u"SELECT CARTERA, INSTRUMENTO, TRAMO, VALOR_VENCIMIENTO, MONEDA FROM YQ_SUP_1835_B11"
            " ORDER BY CARTERA, INSTRUMENTO, TRAMO"_s);
        QStringList out;
        while (q.next())
            out << u"%1|%2|%3|%4|%5"_s.arg(q.asString(0), q.asString(1))
                       .arg(q.asInt(2))
                       .arg(q.asDouble(3))
                       .arg(q.asString(4));
        return out;
    }
    QStringList records() const { return test::fileRecords(escrito.archivo); }
    // The details expected from the work rows of the date: per instrument type, each tranche's sum.
    QStringList expectedDetails() {
        QMap<QString, std::array<double, 10>> sums;
        core::Query q = env.db().query();
        q.exec(
            u"SELECT INSTRUMENTO, TRAMO, VALOR_VENCIMIENTO FROM YQ_SUP_1835_B11 WHERE FECHA_PROCESO = '2024-03-31'"_s);
        while (q.next())
            sums[q.asString(0)][static_cast<size_t>(q.asInt(1) - 1)] += q.asDouble(2);
        QStringList out;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            QString r = u"21512FAC"_s + fixed::text(it.key(), 10);
            for (double v : it.value())
                r += fixed::amount(v, 13, 3);
            out << r;
        }
        return out;
    }
};

TEST(B11File, CopiesTheUfTranchesOfThePortfolioAndWritesTheirSums) {
    Fixture fx;
    fx.calce("VIDA01", "TRAMO03", "BB", 10.5);
    fx.calce("VIDA01", "TRAMO10", "BE", 7.9996);
    fx.calce("VIDA01", "TRAMO09", "BE", 3);
    fx.calce("VIDA01", "TRAMO11", "BE", 99);                // no tranche of the scheme: refused with its row
    fx.calce("VIDA01", "TRAMO01", "BB", 50, "CLP");         // another currency
    fx.calce("VIDA01", "TRAMO01", "BB", 50, "UF", "OTRA");  // another scheme
    fx.calce("PATRIM01", "TRAMO01", "BB", 50);              // another portfolio
    const auto leido = fx.lee();
    ASSERT_EQ(leido.fin, generator::ReadOutcome::Fin::Terminado);
    EXPECT_EQ(fx.trabajo(),
              (QStringList{u"VIDA01|BB|3|10.5|UF"_s, u"VIDA01|BE|9|3|UF"_s, u"VIDA01|BE|10|7.9996|UF"_s}));
    ASSERT_EQ(fx.errores.rows().size(), 1u);
    EXPECT_TRUE(fx.errores.rows().front().error.contains(u"TRAMO11"_s));

    ASSERT_TRUE(fx.genera().ok) << fx.env.ui().lastMessage().text.toStdString();
    const QStringList r = fx.records();
    ASSERT_EQ(r.size(), 4);
    EXPECT_TRUE(fx.escrito.archivo.endsWith(u"/E240331S.TXT"_s));
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 178);
    EXPECT_EQ(r[0].mid(71, 6), u"202403"_s);
    EXPECT_EQ(r[0].mid(77), QString(101, u' '));
    EXPECT_EQ(r.mid(1, 2), fx.expectedDetails());
    // 7.9996 UF rounds to 8.000; a tranche without amount is sixteen zeros.
    EXPECT_EQ(r[2].mid(18 + 16 * 9, 16), u"0000000000008000"_s);
    EXPECT_EQ(r[2].mid(18, 16), QString(16, u'0'));
    EXPECT_EQ(r[3], u"3000004"_s + QString(171, u' '));
}

TEST(B11File, AConsolidatedRunAddsThePortfoliosAndTheExternalRows) {
    Fixture fx;
    fx.consolidado({u"VIDA01"_s, u"PATRIM01"_s});
    fx.calce("VIDA01", "TRAMO03", "BB", 10.5);
    fx.calce("PATRIM01", "TRAMO03", "BB", 2.25);
    fx.env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT');"
        "INSERT INTO YQ_EXTERNA_B11 VALUES (202403, 'BB', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);"
        "INSERT INTO YQ_EXTERNA_B11 VALUES (202402, 'BB', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)"_s);
    ASSERT_EQ(fx.lee().fin, generator::ReadOutcome::Fin::Terminado);
    const QStringList w = fx.trabajo();
    ASSERT_EQ(w.size(), 12);
    EXPECT_EQ(w.filter(u"CONSOLIDA|BB|"_s).size(), 10);
    EXPECT_TRUE(w.contains(u"CONSOLIDA|BB|10|10|UF"_s));

    ASSERT_TRUE(fx.genera().ok) << fx.env.ui().lastMessage().text.toStdString();
    const QStringList r = fx.records();
    ASSERT_EQ(r.size(), 3) << fx.escrito.archivo.toStdString();
    EXPECT_EQ(r[1], fx.expectedDetails().value(0));
    // 10.5 + 2.25 from the matching and 3 from the external row.
    EXPECT_EQ(r[1].mid(18 + 16 * 2, 16), u"0000000000015750"_s);

    // A second read replaces the scope's rows, it does not add to them.
    ASSERT_EQ(fx.lee().fin, generator::ReadOutcome::Fin::Terminado);
    EXPECT_EQ(fx.trabajo(), w);
}

TEST(B11File, AFailureHalfWayKeepsTheEarlierWorkRowsAndAnEmptyTableWritesHeaderAndTrailer) {
    Fixture fx;
    ASSERT_TRUE(fx.genera().ok);
    EXPECT_EQ(fx.records().value(1), u"3000002"_s + QString(171, u' '));

    fx.calce("VIDA01", "TRAMO01", "BB", 1);
    fx.calce("VIDA01", "TRAMO02", "BB", 2);
    ASSERT_EQ(fx.lee().fin, generator::ReadOutcome::Fin::Terminado);
    const QStringList before = fx.trabajo();
    fx.calce("VIDA01", "TRAMO03", "BB", 3);
    test::inject(fx.env, test::Fault::raise(u"YQ_SUP_1835_B11"_s, 2));
    EXPECT_EQ(fx.lee().fin, generator::ReadOutcome::Fin::Fallido);
    EXPECT_TRUE(fx.env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(fx.trabajo(), before);
}

TEST(B11File, MissingInputsAreRefused) {
    Fixture fx;
    struct Case {
        QString cartera;
        TDateTime fecha;
        QString carpeta;
        QString message;
    };
    const QString dir = fx.dir.path();
    const TDateTime day = fx.form.fechaProceso;
    for (const Case& c : {Case{QString(), day, dir, u" Debe Seleccionar una Cartera"_s},
                          Case{u"VIDA01"_s, 0, dir, u"Seleccione Fecha Proceso"_s},
                          Case{u"VIDA01"_s, day, QString(), u"Seleccione Directorio Destino"_s}}) {
        fx.form.cartera = c.cartera;
        fx.form.fechaProceso = c.fecha;
        fx.form.directorioDestino = c.carpeta;
        EXPECT_FALSE(fx.genera().ok);
        EXPECT_EQ(fx.env.ui().lastMessage().text, c.message);
        EXPECT_EQ(fx.env.ui().lastMessage().title, u"Generación Archivo B11 (1835)"_s);
    }
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}

TEST(B11File, TheTrancheOfATrancheCode) {
    EXPECT_EQ(circular1835::b11Tramo(u"TRAMO09"_s), 9);
    EXPECT_EQ(circular1835::b11Tramo(u"TRAMO10"_s), 10);
    EXPECT_EQ(circular1835::b11Tramo(u"TRAMO00"_s), 0);
    EXPECT_EQ(circular1835::b11Tramo(u"TRAMO1"_s), 1);  // one digit left: still its number
    EXPECT_EQ(circular1835::b11Tramo(u"TRAMOXX"_s), 0);
}

}  // namespace
