// unity-build: separate (its file-local names repeat those of a file beside it)
// File B2 of the demo closing, written by "&Generacion" after the read step and read back: its
// name, header, trailer, encoding and line ends, and every field of every detail record against
// the characters its work row gives by the field's rule (computed here, never by the writer);
// then the voluntary-pension split, the foreign-share test and a database failure half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>

#include "circular1835/b2/B2ReadStep.h"
#include "circular1835/b2/B2WriteStep.h"
#include "circular1835/support/B2DemoClosing.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- the field kinds, written out from their rules ----

QString text(const QString& v, int n) { return v.left(n).leftJustified(n, QLatin1Char(' ')); }
QString clean(const QString& v) { return DM_Comun().ValidaCaracteresCirculares(v); }
QString padded(qint64 magnitude, int n) { return QStringLiteral("%1").arg(magnitude, n, 10, QLatin1Char('0')); }
// Rounded half away from zero to whole units.
QString digits(double v, int n) { return padded(std::llround(v), n); }
// A sign of its own, then the rounded magnitude.
QString signedDigits(double v, int n) {
    const qint64 r = std::llround(v);
    return (r < 0 ? u"-"_s : u"+"_s) + padded(std::llabs(r), n - 1);
}
// Rounded half away to d places; the whole part in i digits, then the d decimals.
QString amount(double v, int i, int d) {
    const qint64 scaled = std::llround(v * std::pow(10.0, d));
    const qint64 unit = qint64(std::pow(10.0, d));
    return padded(scaled / unit, i) + padded(scaled % unit, d);
}

struct WorkRow {
    QHash<QString, QVariant> v;
    QString s(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toString().trimmed(); }
    double n(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toDouble(); }
};

QList<WorkRow> workRows(test::TestEnv& env, const QString& cartera) {
    core::Query q = env.db().query();
    q.prepare(u"SELECT * FROM YQ_SUP_1835_B2 WHERE Cartera = :c AND Pais = 'CL' ORDER BY Instrumento_Equiv, RUT_TXT"_s);
    q.bind(u":c"_s, cartera);
    q.exec();
    QList<WorkRow> rows;
    while (q.next()) {
        WorkRow r;
        const QStringList names = q.columnNames();
        for (int i = 0; i < names.size(); ++i) r.v.insert(names[i].toUpper(), q.value(i));
        rows << r;
    }
    return rows;
}

// The detail record a work row gives, field after field.
QString expectedDetail(const WorkRow& r, bool tsa) {
    const QString rut = r.s("RUT_TXT");
    const bool rutDigits = !rut.isEmpty() && std::all_of(rut.begin(), rut.end(), [](QChar c) { return c.isDigit(); });
    const QString riesgo = r.s("CLASIFICACION_RIESGO").isEmpty() ? u"S/C"_s : r.s("CLASIFICACION_RIESGO");
    const QString modelo = r.s("MODELO_PROPIO_DETERIORO").toUpper();
    return u"2"_s + (rutDigits ? digits(rut.toDouble(), 9) : padded(0, 9)) + text(r.s("DV_TXT"), 1) +
           digits(r.s("RUN_TXT").toDouble(), 9) + text(r.s("DV_RUN_TXT"), 1) + digits(r.s("RUT_FONDO_P").toDouble(), 9) +
           text(r.s("DV_RUT_FONDO_P"), 1) + text(r.s("NOMBRE_FONDO_P"), 30) +
           text(clean(r.s("Instrumento_Equiv")), 10) + text(clean(r.s("Nemotecnico_Txt")), 60) +
           text(clean(r.s("Serie")), 30) + amount(r.n("Unidades"), 13, 4) + amount(r.n("PRESENCIA_BURSATIL"), 3, 2) +
           digits(r.n("COD_ACTIVIDAD_ECONOMICA"), 6) + digits(r.n("VALOR_COSTO"), 13) + digits(r.n("VALOR_LIBRO"), 13) +
           digits(r.n("Valor_Bolsa"), 13) + padded(qint64(std::trunc(r.n("Valor_Mercado"))), 13) + u"+"_s + padded(0, 13) +
           text(r.s("EFECTO_PATRIMONIO"), 2) + signedDigits(r.n("PROV_VOLUNTARIA"), 14) + digits(r.n("Valor_Final"), 13) +
           text(r.s("MONEDA"), 6) + text(r.s("AJUSTE_VALOR"), 1) + text(r.s("Prohibicion"), 1) +
           text(r.s("ACTIVO_MARGEN"), 10) + amount(r.n("UNIDADES_EN_MARGEN"), 13, 4) + text(r.s("ACCION_PRESTAMO"), 1) +
           digits(r.n("UNIDADES_EN_PRESTAMO"), 13) + text(r.s("ACTIVO_RESPALDA_FONDO"), 5) +
           text(clean(r.s("DESCRIPCION_FONDO")), 30) + text(clean(r.s("NOMBRE_CARTERA")), 30) +
           text(r.s("Custodia_INV"), 3) + text(r.s("Descripcion_Custodia"), 60) + text(r.s("SUSCEPTIBLE_CUSTODIA"), 1) +
           text(r.s("RELACIONADO"), 2) + text(r.s("FILIAL_COLIGADA"), 2) + amount(r.n("PARTICIPACION_PORCENTUAL"), 3, 2) +
           signedDigits(r.n("PATRIMONIO_FILIAL"), 14) + signedDigits(r.n("RESULTADO_SOCIEDAD_FILIAL"), 14) +
           text(riesgo, 15) + text(r.s("SIMULTANEA"), 3) + (tsa ? u"SI"_s : u"NO"_s) + text(r.s("COBERTURA"), 5) +
           text(r.s("METOD_CLASIF_VALORIZ_EEFF"), 6) + text(r.s("CRITERIO_VALORIZACION"), 2) +
           text(r.s("MODELO_VALORACION"), 2) + (modelo == u"S"_s || modelo == u"SI"_s ? u"SI"_s : u"NO"_s) +
           text(r.s("SUBYACENTE"), 10) + text(r.s("Tipo_Fondo"), 2) + text(r.s("SEGMENTO_FONDO"), 2) +
           text(r.s("TIPO_INMOBILIARIO"), 2) + digits(std::fabs(r.n("CUOTAS_SUSCRITAS")), 12) +
           amount(r.n("PORCENTAJE_PARTICIPACION"), 3, 2) + text(r.s("DESARROLLO_AVANCE"), 2) + text(r.s("TIPO_GESTION"), 1);
}

struct Written {
    generator::WriteOutcome outcome;
    QStringList lines;
    QByteArray bytes;
    int rowsAnnounced = 0;  // the progress's total
    int rowsRead = 0;
};

Written write(test::B2DemoClosing& demo, const QTemporaryDir& dir, bool tsa) {
    generator::Inputs in = demo.window->inputs();
    in.directorioDestino = dir.path();
    core::NullProgress progress;
    Written w;
    w.outcome = circular1835::generaArchivoB2(in, tsa, false, core::ui(), progress);
    w.rowsAnnounced = progress.recordTotal();
    w.rowsRead = progress.record();
    QFile f(w.outcome.archivo);
    if (f.open(QIODevice::ReadOnly)) w.bytes = f.readAll();
    w.lines = core::fromWindows1252(w.bytes).split(u"\r\n"_s);
    if (!w.lines.isEmpty() && w.lines.last().isEmpty()) w.lines.removeLast();
    return w;
}

TEST(B2DemoFile, TheDemoFileReadsBackFieldByFieldAgainstItsWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo{env};
    demo.read();
    QTemporaryDir dir;
    const Written w = write(demo, dir, true);
    ASSERT_TRUE(w.outcome.ok);
    // The life portfolio's 'GRUPO' node, "Seguros de Vida", gives the group letter.
    EXPECT_EQ(QFileInfo(w.outcome.archivo).fileName().toStdString(), "A240628S.TXT");
    EXPECT_FALSE(w.bytes.contains("\n\n"));
    EXPECT_EQ(w.bytes.count("\r\n"), w.lines.size());

    const QList<WorkRow> rows = workRows(env, u"VIDA01"_s);
    ASSERT_EQ(rows.size(), 3);  // the two national shares and the domestic fund; foreign ones stay out
    ASSERT_EQ(w.lines.size(), rows.size() + 2);
    EXPECT_EQ(w.rowsAnnounced, rows.size());
    EXPECT_EQ(w.rowsRead, rows.size());
    for (const QString& line : w.lines) EXPECT_EQ(line.size(), 572);
    EXPECT_EQ(w.lines.first(), u"1"_s + u"096812370"_s + u"K"_s +
                                   text(clean(u"Compañía de Seguros de Vida Cordillera S.A."_s), 60) +
                                   u"202406"_s + QString(495, u' '))
        << w.lines.first().left(80).toStdString();
    EXPECT_EQ(w.lines.last(), u"3000005"_s + QString(565, u' '));
    for (int i = 0; i < rows.size(); ++i) {
        const QString expected = expectedDetail(rows[i], true);
        const QString& line = w.lines[i + 1];
        for (int p = 0; p < 572; ++p) {
            if (line[p] != expected[p]) {
                ADD_FAILURE() << "detail " << i + 1 << " differs from position " << p + 1 << ":\n  file     "
                              << line.mid(p, 30).toStdString() << "\n  expected " << expected.mid(p, 30).toStdString();
                break;
            }
        }
    }
    // The as-written copy: one row per detail, figures as written.
    core::Query q = env.db().query();
    q.exec(u"SELECT nemotecnico, rut, unidades, DETERIORO, Clasificacion_de_Riesgo FROM YQ_SUPER_B2 ORDER BY tipo_instrumento, rut"_s);
    QStringList copia;
    while (q.next()) {
        copia << q.asString(0) + u" "_s + QString::number(q.asDouble(1), 'f', 0) + u" "_s +
                     QString::number(q.asDouble(2), 'f', 0) + u" "_s + QString::number(q.asDouble(3)) + u" "_s + q.asString(4);
    }
    EXPECT_EQ(copia.join(u" | "_s).toStdString(),
              "FALAB 90749000 20000 0 S/C | SQM-B 93007000 10000 0 S/C | CFIRENTA 76543210 50000 0 S/C");
}

// A holding of the voluntary-pension portfolio (its "PART-APV" price is 30) goes in two records:
// 30 % with its class as stored and 70 % with the class "APV" followed by the stored one's 4th
// and 5th characters.
TEST(B2DemoFile, AVoluntaryPensionHoldingIsSplitByItsParticipation) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo{env, u"CUI01"_s};
    demo.read();
    QTemporaryDir dir;
    const Written w = write(demo, dir, false);
    ASSERT_TRUE(w.outcome.ok);
    ASSERT_EQ(w.lines.size(), 4);
    const struct {
        QString unidades;
        QString respalda;
        QString valorFinal;
    } esperado[] = {
        {amount(300, 13, 4), u"OTRO "_s, digits(1894 * 0.3, 13)},   // 1,893,500 pesos: 1,894 thousand
        {amount(700, 13, 4), u"APVO "_s, digits(1894 * 0.7, 13)},
    };
    for (int i = 0; i < 2; ++i) {
        const QString& line = w.lines[i + 1];
        EXPECT_EQ(line.mid(161, 17), esperado[i].unidades);
        EXPECT_EQ(line.mid(333, 5), esperado[i].respalda);
        EXPECT_EQ(line.mid(271, 13), esperado[i].valorFinal);
        EXPECT_EQ(line.mid(517, 2), u"NO"_s);
    }
    EXPECT_EQ(w.lines.last().left(7), u"3000004"_s);
}

// What a holding of a fund-class portfolio gives: two records by its portfolio's participation
// price, else by its ticker's; one as it stands when neither has one; none when its portfolio is
// priced and its class is no "OTR" one.
TEST(B2DemoFile, AFundClassHoldingIsSplitByTheParticipationPriceItHas) {
    const QString nemo = u"(SELECT Nemotecnico FROM YQ_SUP_1835_B2 WHERE Cartera = 'CUI01')"_s;
    const struct {
        const char* caso;
        QString sql;  // on the demo between its read step and the file
        QList<QPair<QString, QString>> records;  // units and backing class of each detail
    } casos[] = {
        {"portfolio priced", {}, {{amount(300, 13, 4), u"OTRO "_s}, {amount(700, 13, 4), u"APVO "_s}}},
        {"ticker priced",
         u"UPDATE YQ_FIN_PRECIOS SET Nemotecnico = "_s + nemo +
             u", Precio = 25 WHERE Nemotecnico = 'CUI01' AND Tipo_Precio = 'PART-APV'"_s,
         {{amount(250, 13, 4), u"OTRO "_s}, {amount(750, 13, 4), u"APVO "_s}}},
        {"neither priced", u"DELETE FROM YQ_FIN_PRECIOS WHERE Nemotecnico = 'CUI01' AND Tipo_Precio = 'PART-APV'"_s,
         {{amount(1000, 13, 4), u"OTRO "_s}}},
        {"portfolio priced, class of no OTR", u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = 'APV' WHERE Codigo_Objeto = 'CLAFON-132'"_s,
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo{env, u"CUI01"_s};
        demo.read();
        if (!c.sql.isEmpty()) env.exec(c.sql);
        QTemporaryDir dir;
        const Written w = write(demo, dir, false);
        ASSERT_TRUE(w.outcome.ok);
        ASSERT_EQ(w.lines.size(), c.records.size() + 2);
        for (int i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(w.lines[i + 1].mid(161, 17), c.records[i].first) << i;
            EXPECT_EQ(w.lines[i + 1].mid(333, 5), c.records[i].second) << i;
        }
        EXPECT_EQ(w.lines.last().left(7), u"300000"_s + QString::number(c.records.size() + 2));
        EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B2"_s).toInt(), c.records.size());
        // The progress announces the one work row read, whatever records it gives.
        EXPECT_EQ(w.rowsAnnounced, 1);
        EXPECT_EQ(w.rowsRead, 1);
    }
}

// A ticker whose latest foreign-participation price on or before the date is above 60 is not
// reported: no record, no count, no copy.
TEST(B2DemoFile, AForeignParticipationAbove60AtItsLatestPriceLeavesTheHoldingOut) {
    const struct {
        const char* precios;
        bool escrito;
    } casos[] = {
        {"('2024-06-28', 60.5)", false},
        {"('2024-06-28', 60)", true},
        {"('2024-05-31', 80), ('2024-06-27', 40)", true},
        {"('2024-06-27', 75), ('2024-07-01', 10)", false},  // a later price does not count yet
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.precios);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo{env};
        demo.read();
        env.exec(u"CREATE TEMP TABLE p (f, v); INSERT INTO p VALUES "_s + QLatin1String(c.precios) +
                 u"; INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio)"
                 " SELECT 'FALAB', 'PART-EXT', f, v FROM p"_s);
        QTemporaryDir dir;
        const Written w = write(demo, dir, false);
        ASSERT_TRUE(w.outcome.ok);
        const bool falabella = std::any_of(w.lines.begin(), w.lines.end(),
                                           [](const QString& l) { return l.mid(71, 60).trimmed() == u"FALAB"_s; });
        EXPECT_EQ(falabella, c.escrito);
        EXPECT_EQ(w.lines.last().left(7), c.escrito ? u"3000005"_s : u"3000004"_s);
        EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B2 WHERE nemotecnico = 'FALAB'"_s).toInt(),
                  c.escrito ? 1 : 0);
    }
}

// The database fails half way through a step: the run fails with the error shown and no closing
// message, and what it replaces (work rows, file and as-written copy) stays as it was.
TEST(B2DemoFile, AFailureHalfWayLeavesEverythingAsItWas) {
    {
        SCOPED_TRACE("read step");
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo{env};
        demo.read();
        const test::TableSnapshot before(env, {u"YQ_SUP_1835_B2"_s});
        env.ui().clear();
        test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B2"_s, 2));
        env.ui().answerQuestion(true);  // replace the rows of the date
        demo.read();
        EXPECT_EQ(demo.window->ultimaLectura.fin, generator::ReadOutcome::Fin::Fallido);
        EXPECT_EQ(test::databaseErrorBoxes(env), 1);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_SUP_1835_B2"_s}) == before);
        EXPECT_FALSE(env.db().InTransaction());
    }
    {
        SCOPED_TRACE("write step");
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo{env};
        demo.read();
        QTemporaryDir dir;
        const Written first = write(demo, dir, false);
        ASSERT_TRUE(first.outcome.ok);
        const test::TableSnapshot before(env, {u"YQ_SUPER_B2"_s});
        env.ui().clear();
        test::inject(env, test::Fault::raise(u"YQ_SUPER_B2"_s, 2));
        env.ui().answerQuestion(true);  // the file exists: replace it
        const Written second = write(demo, dir, true);
        EXPECT_FALSE(second.outcome.ok);
        EXPECT_EQ(test::databaseErrorBoxes(env), 1);
        EXPECT_FALSE(env.ui().contains(u"exitósamente"_s));
        EXPECT_EQ(second.bytes, first.bytes);
        EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_SUPER_B2"_s}) == before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"A240628S.TXT"_s});
    }
}

TEST(B2ReadStep, TheActivityCodeIsTheNumberInTheFirstBrackets) {
    const struct {
        const char* descripcion;
        bool encontrado;
        double codigo;
    } casos[] = {
        {"Comercio [4711]", true, 4711},
        {"Comercio [47] [11]", true, 47},
        {"Comercio 4711", false, 0},
        {"Comercio [abc]", false, 0},
        {"Comercio ] [4711]", false, 0},
        {"[[12] 5]", true, 12},
        // Digits alone are read by hand; anything else as Qt reads a number.
        {"Comercio [ 04711 ]", true, 4711},
        {"Comercio [47.5]", true, 47.5},
        {"Comercio [1e3]", true, 1000},
        {"Comercio [-12]", true, -12},
        {"Comercio [12345678901234567]", true, 12345678901234567.0},
        {"Comercio []", false, 0},
    };
    for (const auto& c : casos) {
        double codigo = 0;
        EXPECT_EQ(circular1835::codigoActividadEconomica(QString::fromUtf8(c.descripcion), codigo), c.encontrado)
            << c.descripcion;
        EXPECT_EQ(codigo, c.codigo) << c.descripcion;
    }
}

}  // namespace
