// File B6 written by "Generacion" and read back: the demo file field by field against the work
// rows it comes from (the characters computed here from each field's rule, never by the writer),
// the rules of the amounts by kind, the as-written copy, an empty selection, and a database
// failure half way.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b3_b4_b6/B6Layout.h"
#include "circular1835/b3_b4_b6/B6WriteStep.h"
#include "circular1835/support/B6DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using test::fixed::digits;
using test::fixed::padded;
using test::fixed::text;

namespace {

QStringList lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out = core::fromWindows1252(f.readAll()).split(u"\r\n"_s);
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

struct WorkRow {
    QHash<QString, QVariant> v;
    QString s(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toString().trimmed(); }
    double n(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toDouble(); }
};

QList<WorkRow> workRows(test::TestEnv& env) {
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUP_1835_B6 WHERE FECHA_PROCESO = '2024-06-28' AND CARTERA = 'VIDA01'"
           " ORDER BY CODIGO_INVERSION, ITEM_ORDEN, NEMOTECNICO"_s);
    QList<WorkRow> rows;
    while (q.next()) {
        WorkRow r;
        const QStringList names = q.columnNames();
        for (int i = 0; i < names.size(); ++i) r.v.insert(names[i].toUpper(), q.value(i));
        rows << r;
    }
    return rows;
}

// The kinds whose amounts the file reports, as the supervisor lists them.
const QSet<QString> kListA{"ACCR", "IMEQ", "IMMM", "IMVH", "IMOT", "PCNP", "PLCP", "PPEN",
                           "PCOM", "PHIP", "OIIF", "OIND", "PSCO", "PSFI", "OTROF", "OIED"};
const QSet<QString> kListC{"ACCR", "CT",   "CTE",  "CJ",   "ATP",  "IMEQ", "IMMM", "IMVH", "IMOT", "PCNP", "PLCP",
                           "PPEN", "PCOM", "PHIP", "OIIF", "OIND", "PSCO", "PSFI", "OTROF", "PPNJ", "OIED"};

// The detail record of a work row, field after field; the regulator given by name.
QString expectedDetail(const WorkRow& r, const QString& regulador) {
    const QString tipo = r.s("TIPO_INVERSION");
    const bool a = kListA.contains(tipo), b = a && tipo != u"ACCR"_s, c = kListC.contains(tipo);
    const double provision = c ? std::trunc(r.n("PROVISION_VOLUNTARIA")) : 0;
    const QString clasif = r.s("CLASIFICACION_RIESGO").isEmpty() ? u"S/C"_s : r.s("CLASIFICACION_RIESGO");
    const QString informe = r.s("FECHA_INFORME").left(10).remove(u'-');
    const QString propio = r.s("MODELO_PROPIO_DETERIORO");
    return u"2"_s + text(r.s("CODIGO_INVERSION"), 20) + text(r.s("NEMOTECNICO"), 30) + text(r.s("PAIS"), 2) +
           text(tipo, 10) + text(r.s("UNIDAD_MONETARIA"), 6) + digits(a ? r.n("COSTO_ACUMULADO") : 0, 11) +
           digits(b ? r.n("DEPRECIACION_ACUM") : 0, 11) + digits(r.n("VALOR_MERCADO"), 13) +
           (provision < 0 ? u"-"_s : u"+"_s) + padded(qint64(std::fabs(provision)), 11) +
           digits(c ? r.n("VALOR_FINAL") : 0, 12) + text(c ? r.s("PROHIBICION") : QString(), 1) + text(clasif, 15) +
           text(r.s("FONDO"), 5) + text(r.s("DESCRIPCION_FONDO"), 30) + text(r.s("NOMBRE_CARTERA"), 30) +
           text(r.s("CUSTODIA_INV"), 3) +
           text(r.s("CUSTODIA_INV") == u"EXT"_s ? r.s("DESCRIPCION_CUSTODIA") : QString(), 60) +
           text(r.s("SUSCEPTIBLES_DE_CUSTODIA"), 1) + text(u"N"_s, 10) + text(r.s("TSA"), 2) +
           text(r.s("METOD_CLASIF_VALORIZ_EEFF"), 6) + text(r.s("CRITERIO_VALORIZACION"), 2) +
           text(r.s("MODELO_VALORACION"), 2) +
           text(propio == u"S"_s ? u"SI"_s : propio == u"N"_s ? u"NO"_s : propio, 2) +
           (informe.isEmpty() || informe.startsWith(u"1899"_s) ? u"00000000"_s : informe) +
           text(r.s("TIPO_ACTIVO"), 60) + text(r.s("COLIGADA_FILIAL_INMOB"), 1) +
           text(r.s("DESCRIPCION_ACTIVOS"), 100) + text(r.s("CLASIF_RIESGO_PAIS"), 4) + text(regulador, 40);
}

void compare(const QString& line, const QString& expected, int detail) {
    ASSERT_EQ(expected.size(), 510);
    for (int p = 0; p < 510; ++p) {
        if (line[p] != expected[p]) {
            ADD_FAILURE() << "detail " << detail << " differs from position " << p + 1 << ":\n  file     "
                          << line.mid(p, 30).toStdString() << "\n  expected " << expected.mid(p, 30).toStdString();
            return;
        }
    }
}

TEST(B6File, TheDemoFileReadsBackFieldByFieldAgainstItsWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B6DemoClosing demo;
    demo.read();
    QTemporaryDir dir;
    demo.window->DirectoryEdit1->setText(dir.path());
    demo.window->BtnGeneraClick();
    const generator::WriteOutcome& w = demo.window->ultimaEscritura;
    ASSERT_TRUE(w.ok) << env.ui().lastMessage().text.toStdString();
    // The group node "Seguros de Vida" of the first row's portfolio gives the letter.
    EXPECT_EQ(QFileInfo(w.archivo).fileName().toStdString(), "O240628S.TXT");

    const QList<WorkRow> rows = workRows(env);
    const QStringList file = lines(w.archivo);
    ASSERT_EQ(rows.size(), 5);
    ASSERT_EQ(file.size(), rows.size() + 2);
    for (const QString& line : file) EXPECT_EQ(line.size(), 510);
    EXPECT_EQ(file.first().left(1), u"1"_s);
    EXPECT_EQ(file.first().mid(71, 6), u"202406"_s);
    EXPECT_EQ(file.first().mid(77), QString(433, u' '));
    EXPECT_EQ(file.last(), u"3000007"_s + QString(503, u' '));
    for (int i = 0; i < rows.size(); ++i) {
        const QString regulador = rows[i].s("REGULADOR");
        compare(file[i + 1], expectedDetail(rows[i], regulador), i + 1);
    }

    // By hand: the receivable (kind CT) writes no cost and its provision 25.5 as +25; the foreign
    // fund's provision -1234.7 is -1234 with its fraction dropped, its custody described, its
    // regulator named; an empty classification is "S/C"; a report date never set is zeros.
    const QString cxc = file[1];
    EXPECT_EQ(cxc.mid(1, 13), u"CXC-ARRIENDOS"_s);
    EXPECT_EQ(cxc.mid(69, 22), QString(22, u'0'));
    EXPECT_EQ(cxc.mid(104, 12), u"+00000000025"_s);
    EXPECT_EQ(cxc.mid(116, 12), u"000000001475"_s);
    EXPECT_EQ(cxc.mid(129, 15), u"S/C"_s + QString(12, u' '));
    EXPECT_EQ(cxc.mid(297, 8), u"00000000"_s);
    EXPECT_EQ(cxc.mid(295, 2), u"SI"_s);
    const QString ext = file[3];
    EXPECT_EQ(ext.mid(104, 12), u"-00000001234"_s);
    EXPECT_EQ(ext.mid(91, 13), u"0000000005101"_s);
    EXPECT_EQ(ext.mid(63, 6), u"US$   "_s);
    EXPECT_EQ(ext.mid(209, 3), u"EXT"_s);
    EXPECT_EQ(ext.mid(212, 60).trimmed(), u"Pershing LLC custodio de los valores en el extranjero"_s);
    EXPECT_EQ(ext.mid(470, 40).trimmed(), u"Banco Santander-Chile"_s);
    EXPECT_EQ(ext.mid(297, 8), u"20240601"_s);
    EXPECT_EQ(file[2].mid(212, 60), QString(60, u' '));  // custody DCV: no description
    EXPECT_EQ(file[2].mid(273, 10), u"N"_s + QString(9, u' '));

    // The as-written copy: one row per record, the provision with its fraction, the classification
    // as stored.
    core::Query q = env.db().query();
    q.exec(u"SELECT codigo_o_nombre, valor_costo, provision, Clasificacion_Riesgo, MODELO_PROPIO_DETERIORO, REGULADOR"
           " FROM YQ_SUPER_B6 ORDER BY codigo_o_nombre, Nemotecnico"_s);
    QStringList copia;
    while (q.next()) {
        copia << QStringList{q.asString(0), QString::number(q.asDouble(1)), QString::number(q.asDouble(2)),
                             q.asString(3), q.asString(4), q.asString(5)}
                     .join(u'|');
    }
    EXPECT_EQ(copia, (QStringList{u"CXC-ARRIENDOS|0|25.5||SI|"_s, u"EQUIPOS-01|1000.4|50|AA|NO|"_s,
                                  u"FONDO-EXT-01|5000|-1234.7|BBB|NO|Banco Santander-Chile"_s,
                                  u"OTROS-FONDOS|300|0|A|NO|"_s, u"OTROS-FONDOS|120|0|AA|NO|"_s}));
}

// The kinds decide which amounts the file carries: a kind of no list writes zeros and "+", and
// keeps zeros and an empty prohibition in the copy.
TEST(B6File, TheKindDecidesWhichAmountsAreWritten) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    circular1835::B6WorkRow row;
    row.COSTO_ACUMULADO = 100;
    row.DEPRECIACION_ACUM = 20;
    row.VALOR_MERCADO = 90;
    row.PROVISION_VOLUNTARIA = -5.9;
    row.VALOR_FINAL = 75;
    row.PROHIBICION = u"S"_s;
    const auto same = [](const QString& c) { return c; };
    struct Case {
        const char* tipo;
        const char* montos;  // cost, depreciation, sign and provision, final value, prohibition
    };
    for (const Case& c : {Case{"ACCR", "00000000100|00000000000|-00000000005|000000000075|S"},
                          Case{"CT", "00000000000|00000000000|-00000000005|000000000075|S"},
                          Case{"IMEQ", "00000000100|00000000020|-00000000005|000000000075|S"},
                          Case{"XYZ", "00000000000|00000000000|+00000000000|000000000000| "}}) {
        row.TIPO_INVERSION = QString::fromLatin1(c.tipo);
        const circular1835::B6Detail d = circular1835::b6Detail(row, same);
        QString record, error;
        ASSERT_TRUE(core::renderRecord(circular1835::b6DetailLayout(), d.file, record, &error)) << error.toStdString();
        const QString montos = record.mid(69, 11) + u"|"_s + record.mid(80, 11) + u"|"_s + record.mid(104, 12) + u"|"_s +
                               record.mid(116, 12) + u"|"_s + record.mid(128, 1);
        EXPECT_EQ(montos.toStdString(), c.montos) << c.tipo;
        if (QLatin1String(c.tipo) == QLatin1String("XYZ")) {
            for (const char* col : {"valor_costo", "depreciacion_acumulada", "provision", "valor_final"})
                EXPECT_EQ(d.asWritten.value(QString::fromLatin1(col)).toDouble(), 0.0) << col;
            EXPECT_EQ(d.asWritten.value(u"prohibicion"_s).toString(), QString());
        }
    }
}

// No rows of the portfolio at the date: a file of header and trailer, without a group letter.
TEST(B6File, AnEmptySelectionWritesHeaderAndTrailerWithoutGroupLetter) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B6DemoClosing demo;
    QTemporaryDir dir;
    demo.window->DirectoryEdit1->setText(dir.path());
    demo.window->BtnGeneraClick();
    ASSERT_TRUE(demo.window->ultimaEscritura.ok);
    EXPECT_EQ(QFileInfo(demo.window->ultimaEscritura.archivo).fileName().toStdString(), "O240628.TXT");
    const QStringList file = lines(demo.window->ultimaEscritura.archivo);
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file[1], u"3000002"_s + QString(503, u' '));
}

// A database failure on the third copied record ends the write: the earlier file and copy stay.
TEST(B6File, AFailureHalfWayLeavesTheEarlierFileAndCopy) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B6DemoClosing demo;
    demo.read();
    QTemporaryDir dir;
    demo.window->DirectoryEdit1->setText(dir.path());
    demo.window->BtnGeneraClick();
    ASSERT_TRUE(demo.window->ultimaEscritura.ok);
    const QStringList before = lines(demo.window->ultimaEscritura.archivo);
    const test::TableSnapshot copia(env, {u"YQ_SUPER_B6"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B6"_s, 3));
    env.ui().answerQuestion(true);
    demo.window->BtnGeneraClick();
    EXPECT_FALSE(demo.window->ultimaEscritura.ok);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(lines(demo.window->ultimaEscritura.archivo), before);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B6"_s}), copia);
}

}  // namespace
