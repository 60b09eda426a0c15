// File B8 written by "&Generación" from work rows seeded by hand: its name, header, details (the
// characters computed here from each field's rule) and trailer, the as-written copy, the external
// rows of the period, a figure too wide for its field, a database failure half way, and the
// separated-text copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b8_b11/B8WriteStep.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sign of its own, then the whole units zero-padded: the width counts the sign.
// The sign is the amount's own, also when its digits round to nothing.
QString signedDigits(double v, int width) {
    const qint64 units = std::llround(v);
    return (v < 0 ? u"-"_s : u"+"_s) + test::fixed::padded(std::llabs(units), width - 1);
}

// A work row: code, origin, portfolio, then the ten amounts.
struct Work {
    const char* tipo;
    const char* manual;
    const char* cartera;
    double v[10];
};

struct Fixture {
    test::TestEnv env;
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;

    Fixture() {
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, cod_ent_cli) VALUES "
            u"('CORDILLERA', 'C1',"
            " 'Cartera uno', 'IDCORD');"
            "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('IDCORD',"
            " 'Compania Cordillera', '96123456-7');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'C1', "
            "'GRUPO', 3);"
            "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GRUPO', 3, 'Generales')"_s);
        form.cartera = u"C1"_s;
        form.fechaProceso = core::EncodeDate(2024, 6, 28);
        form.directorioDestino = dir.path();
    }
    void insert(const Work& w) {
        core::Query q = env.db().query();
        q.prepare(
            u"INSERT INTO YQ_SUP_1835_B8 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INVERSION, INGRESO_MANUAL, "
            u"VALOR_FINAL,"
            " VALOR_RTPR, VALOR_NO_RTPR, VALOR_COSTO_AMORTIZADO, VALOR_RAZONABLE, VALOR_EEFF, VALOR_CUI, "
            "VALOR_OTRCLA,"
            " VALOR_FILIAL, VALOR_COLIGADA) VALUES ('CORDILLERA', :c, '2024-06-28', :t, :m, :v0, :v1, :v2, "
            ":v3, :v4,"
            " :v5, :v6, :v7, :v8, :v9)"_s);
        q.bind(u":c"_s, QString::fromLatin1(w.cartera));
        q.bind(u":t"_s, QString::fromLatin1(w.tipo));
        q.bind(u":m"_s, QString::fromLatin1(w.manual));
        for (int i = 0; i < 10; ++i)
            q.bind(u":v%1"_s.arg(i), w.v[i]);
        q.exec();
    }
    generator::WriteOutcome run(bool bCierre = true) {
        return circular1835::generaArchivoB8(form, bCierre, env.ui(), progress);
    }
    QStringList records() const {
        QFile f(QDir(dir.path()).filePath(u"C240628G.TXT"_s));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList out = core::fromWindows1252(bytes.chopped(2)).split(u"\r\n"_s);
        return out;
    }
    QStringList asWritten() {
        core::Query q = env.db().query();
        q.exec(u"SELECT * FROM YQ_SUPER_B8 ORDER BY tipo_de_inversion"_s);
        QStringList rows;
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 12; ++i)
                v << q.asString(i);
            rows << v.join(u'|');
        }
        return rows;
    }
};

// The detail of a code from its amounts, field after field.
QString detail(const QString& tipo, const double (&v)[10]) {
    QString r = u"2"_s + test::fixed::text(tipo, 3);
    for (int i = 0; i < 10; ++i)
        r += signedDigits(v[i], i < 3 ? 12 : 14);
    return r;
}

TEST(B8File, SumsTheScopesRowsPerCodeIntoSignedFieldsAndKeepsThemAsWritten) {
    Fixture fx;
    // A10 in two rows (the step's and a manual one); a row of another portfolio stays out.
    fx.insert({"A10", "N", "C1", {1000.2, 1000.2, 0, 1000.2, 0, 0, 0, 0, 0, 0}});
    fx.insert({"A10", "S", "C1", {234.2, 234.2, 0, 0, 234.2, 0, 0, 0, 0, 0}});
    fx.insert({"A10", "N", "C2", {99, 99, 0, 0, 0, 0, 0, 0, 0, 0}});
    // Negative parts, a half unit rounded away from zero, and -0.4 which rounds to nothing.
    fx.insert({"M10", "N", "C1", {-56, -56, 0, -0.4, -56, 0, 0, 0, -0.4, 12.5}});
    ASSERT_TRUE(fx.run().ok) << fx.env.ui().lastMessage().text.toStdString();

    const QStringList r = fx.records();
    ASSERT_EQ(r.size(), 4);
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 138);
    // Header: type, the RUT in nine digits, its check digit, the name in 60, the period, 61 blanks.
    EXPECT_EQ(r[0], u"1"_s + u"096123456"_s + u"7"_s + test::fixed::text(u"Compania Cordillera"_s, 60) +
                        u"202406"_s + QString(61, u' '));
    const QMap<QString, QString> details{{r[1].mid(1, 3), r[1]}, {r[2].mid(1, 3), r[2]}};
    EXPECT_EQ(details.value(u"A10"_s), detail(u"A10"_s, {1234.4, 1234.4, 0, 1000.2, 234.2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(details.value(u"A10"_s).mid(4, 12), u"+00000001234"_s);
    EXPECT_EQ(details.value(u"M10"_s), detail(u"M10"_s, {-56, -56, 0, -0.4, -56, 0, 0, 0, -0.4, 13}));
    EXPECT_EQ(details.value(u"M10"_s).mid(54, 14), u"-0000000000056"_s);
    // -0.4 at amortised cost is negative: its sign stays though its digits round to nothing.
    EXPECT_EQ(details.value(u"M10"_s).mid(40, 14), u"-0000000000000"_s);
    EXPECT_EQ(details.value(u"M10"_s).mid(28, 12), u"+00000000000"_s);
    // Trailer: the records of the file, header and trailer included.
    EXPECT_EQ(r[3], u"3000004"_s + QString(131, u' '));

    EXPECT_EQ(fx.asWritten(), (QStringList{u"2|A10|1234|1234|0|1000|234|0|0|0|0|0"_s,
                                           u"2|M10|-56|-56|0|0|-56|0|0|0|0|13"_s}));
    EXPECT_EQ(fx.env.ui().messages().size(), 0);  // the automatic run says nothing
}

TEST(B8File, WithoutRowsTheFileHoldsHeaderAndTrailer) {
    Fixture fx;
    ASSERT_TRUE(fx.run(false).ok);
    const QStringList r = fx.records();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], u"3000002"_s + QString(131, u' '));
    EXPECT_TRUE(fx.env.ui().lastMessage().text.startsWith(
        u"El archivo C240628G.TXT ha sido creado exitósamente\nen la carpeta: "_s))
        << fx.env.ui().lastMessage().text.toStdString();
}

TEST(B8File, TheExternalRowsOfThePeriodJoinOnlyForACompanyThatLoadsThem) {
    for (bool cargaExt : {false, true}) {
        SCOPED_TRACE(cargaExt);
        Fixture fx;
        fx.insert({"Z10", "N", "C1", {10, 10, 0, 0, 0, 10, 0, 0, 0, 0}});
        fx.insert({"B20", "N", "C1", {7, 7, 0, 7, 0, 0, 0, 0, 0, 0}});
        fx.env.exec(
            u"INSERT INTO YQ_EXTERNA_B8 VALUES (202406, 'Z10', 10, 10, 0, 0, 0, 10, 0, 0, 0, 0);"  // equal:
                                                                                                   // collapses
            "INSERT INTO YQ_EXTERNA_B8 VALUES (202406, 'B20', 3, 3, 0, 3, 0, 0, 0, 0, 0, 0);"
            "INSERT INTO YQ_EXTERNA_B8 VALUES (202406, 'A10', 5, 5, 0, 0, 5, 0, 0, 0, 0, 0);"
            "INSERT INTO YQ_EXTERNA_B8 VALUES (202405, 'A10', 9, 9, 0, 0, 9, 0, 0, 0, 0, 0)"_s);
        if (cargaExt)
            fx.env.exec(
                u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT')"_s);
        ASSERT_TRUE(fx.run().ok);
        QStringList codes;
        for (const QString& r : fx.records().mid(1, fx.records().size() - 2))
            codes << r.mid(1, 3) + r.mid(4, 12);
        if (!cargaExt) {
            codes.sort();
            EXPECT_EQ(codes, (QStringList{u"B20+00000000007"_s, u"Z10+00000000010"_s}));
            continue;
        }
        // In code order: B20 twice (the table's and the period's), Z10 once.
        EXPECT_EQ(codes, (QStringList{u"A10+00000000005"_s, u"B20+00000000003"_s, u"B20+00000000007"_s,
                                      u"Z10+00000000010"_s}));
    }
}

TEST(B8File, AFailureLeavesTheEarlierFileAndAsWrittenTable) {
    enum class How { TooWide, DatabaseFault };
    for (How how : {How::TooWide, How::DatabaseFault}) {
        SCOPED_TRACE(int(how));
        Fixture fx;
        fx.insert({"A10", "N", "C1", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}});
        fx.insert({"B10", "N", "C1", {2, 2, 0, 0, 0, 0, 0, 0, 0, 0}});
        ASSERT_TRUE(fx.run().ok);
        const QStringList earlier = fx.records();
        const test::TableSnapshot before(fx.env, {u"YQ_SUPER_B8"_s});
        if (how == How::TooWide) {
            // Eleven digits and a sign fill the field; twelve digits do not fit.
            fx.insert({"C10", "N", "C1", {1e11, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        } else {
            fx.insert({"C10", "N", "C1", {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}});
            test::inject(fx.env, test::Fault::raise(u"YQ_SUPER_B8"_s, 2));
        }
        EXPECT_FALSE(fx.run().ok);
        EXPECT_EQ(fx.env.ui().lastMessage().kind, core::UiMessageKind::Error);
        if (how == How::TooWide)
            EXPECT_TRUE(fx.env.ui().lastMessage().text.contains(u"C10"_s));
        if (how == How::DatabaseFault)
            EXPECT_TRUE(fx.env.ui().contains(test::kInjectedFault));
        EXPECT_EQ(fx.records(), earlier);
        EXPECT_EQ(test::TableSnapshot(fx.env, {u"YQ_SUPER_B8"_s}), before);
    }
}

TEST(B8File, MissingInputsAndAnUnknownIdentityWriteNothing) {
    Fixture fx;
    struct Case {
        QString cartera;
        TDateTime fecha;
        QString carpeta;
        QString message;
    };
    const QString dir = fx.dir.path();
    const TDateTime day = fx.form.fechaProceso;
    for (const Case& c : {Case{QString(), day, dir, u"Seleccione Cartera"_s},
                          Case{u"C1"_s, 0, dir, u"Seleccione Fecha Proceso"_s},
                          Case{u"C1"_s, day, QString(), u"Seleccione Directorio Destino"_s},
                          Case{u"C9"_s, day, dir, u"No Existe Información para Código de Identidad"_s}}) {
        fx.form.cartera = c.cartera;
        fx.form.fechaProceso = c.fecha;
        fx.form.directorioDestino = c.carpeta;
        EXPECT_FALSE(fx.run().ok);
        EXPECT_EQ(fx.env.ui().lastMessage().text, c.message);
        EXPECT_EQ(fx.env.ui().lastMessage().title, u"Generación Archivo B8 (1835)"_s);
    }
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}

TEST(B8File, TheSeparatedTextCopyListsTheAsWrittenTable) {
    Fixture fx;
    fx.insert({"A10", "N", "C1", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}});
    ASSERT_TRUE(fx.run().ok);
    const QString target = QDir(fx.dir.path()).filePath(u"B8.csv"_s);
    fx.env.ui().answerFileName(target);
    ASSERT_TRUE(circular1835::exportaArchivoB8Csv(QString(), fx.env.ui()));
    EXPECT_EQ(fx.env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(target, lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"tipo;tipo_de_inversion;valor_final;"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"2;A10;1;1;0;"_s)) << lines[1].toStdString();

    fx.env.ui().answerFileName(QString());
    QFile::remove(target);
    EXPECT_FALSE(circular1835::exportaArchivoB8Csv(QString(), fx.env.ui()));
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
