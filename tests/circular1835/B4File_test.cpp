// unity-build: separate (its file-local names repeat those of a file beside it)
// File B4 written by "&SVS" and "&VAR" and read back: the demo file field by field against the work
// rows it comes from (the characters computed here from each field's rule, never by the writer);
// the VaR variant of the rolls picked at the date; the external rows of a company that loads them;
// the rules of the fields; a database failure half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b3_b4_b6/B4Layout.h"
#include "circular1835/b3_b4_b6/B4WriteStep.h"
#include "circular1835/support/B4DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using test::fixed::amount;
using test::fixed::digits;
using test::fixed::text;

namespace {

struct Written {
    generator::WriteOutcome outcome;
    QStringList lines;
};

Written write(const generator::Inputs& form, const QTemporaryDir& dir,
              const circular1835::B4WriteOptions& options = {}) {
    generator::Inputs in = form;
    in.directorioDestino = dir.path();
    core::NullProgress progress;
    Written w;
    w.outcome = circular1835::generaArchivoB4(in, options, false, core::ui(), progress);
    QFile f(w.outcome.archivo);
    if (f.open(QIODevice::ReadOnly)) w.lines = core::fromWindows1252(f.readAll()).split(u"\r\n"_s);
    if (!w.lines.isEmpty() && w.lines.last().isEmpty()) w.lines.removeLast();
    return w;
}

struct WorkRow {
    QHash<QString, QVariant> v;
    QString s(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toString().trimmed(); }
    double n(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toDouble(); }
    QString date(const char* c, bool zeros) const {
        const QString d = s(c).left(10).remove(u'-');
        return zeros && (d.isEmpty() || d == u"18991230"_s) ? u"00000000"_s : d;
    }
};

QList<WorkRow> workRows(test::TestEnv& env, const QString& where) {
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUP_1835_B4 WHERE "_s + where + u" ORDER BY Rol"_s);
    QList<WorkRow> rows;
    while (q.next()) {
        WorkRow r;
        const QStringList names = q.columnNames();
        for (int i = 0; i < names.size(); ++i) r.v.insert(names[i].toUpper(), q.value(i));
        rows << r;
    }
    return rows;
}

// The detail record a work row gives, field after field, appraisals in thousands.
QString expectedDetail(const WorkRow& r) {
    QString flags;
    for (const char* f : {"Local_b4", "Oficina", "Bodega", "Estacionamiento", "Terreno", "Casa", "Edificio",
                          "Piso_Completo", "Piso_InCompleto", "Departamento", "Obra_en_Construcci", "Otros"}) {
        flags += r.s(f);
    }
    const QString uso = r.s("Uso");
    // Own use: rounded to four places, then its first two decimals.
    const double propio = uso == u"M"_s ? std::round(r.n("Porcen_Uso_Propio") * 10000) / 10000 : 0;
    const QString usoPropio = amount(std::trunc(propio * 100 + 1e-9) / 100, 3, 2);
    return u"2"_s + text(r.s("Rol"), 11) + text(flags, 12) + text(r.s("DESARROLLO_AVANCE"), 2) +
           text(r.s("TIPO_GESTION"), 1) + text(r.s("Tipo_Inmueble"), 2) + text(r.s("Destino"), 2) + text(uso, 1) +
           usoPropio + text(r.s("Tipo_Instrumento_txt"), 10) + text(uso == u"L"_s ? r.s("Nemotecnico_txt") : QString(), 30) +
           text(uso == u"P"_s ? QString() : r.s("Arrendatario"), 60) + text(r.s("Relacion"), 2) +
           digits(r.n("SALDO_PLAZO_ARRIENDO"), 3) + amount(r.n("MONTO_ARRIENDO"), 4, 2) + text(r.s("Ubicacion"), 40) +
           text(r.s("Comuna"), 3) + text(r.s("Ciudad"), 30) + r.date("Fecha_de_Compra", false) +
           text(r.s("Compra_Entidad_Rel"), 1) + digits(r.n("Costo_Actualizado"), 11) +
           digits(r.n("Depreciacion_Acumu"), 11) + digits(r.n("PLAZO_VIDA_UTIL"), 4) + digits(r.n("Valor_Contable"), 11) +
           digits(r.n("Tasacion_1") / 1000, 11) + digits(r.n("Tasacion_2") / 1000, 11) +
           text(r.s("Nombre_Tasador_1"), 40) + text(r.s("Nombre_Tasador_2"), 40) + r.date("Fecha_Tasacion_1", true) +
           r.date("Fecha_Tasacion_2", true) + digits(r.n("TOTAL_M2_TERRENO"), 7) +
           digits(r.n("TOTAL_M2_CONSTRUCCION"), 7) + amount(r.n("VALOR_TASACION_TERRENO_M2"), 4, 2) +
           amount(r.n("VALOR_TASACION_CONSTRU_M2"), 4, 2) + digits(std::fabs(r.n("Provision")), 11) +
           digits(r.n("Valor_Final"), 12) + amount(r.n("Copropietaria"), 2, 2) + text(r.s("Prohibicion_Gravamen"), 1) +
           text(r.s("Tipo_fondo"), 5) + text(r.s("descripcion_fondo"), 30) + text(r.s("nombre_cartera"), 30) +
           text(r.s("TSA"), 2);
}

void compare(const QString& line, const QString& expected, int detail) {
    ASSERT_EQ(expected.size(), 506);
    for (int p = 0; p < 506; ++p) {
        if (line[p] != expected[p]) {
            ADD_FAILURE() << "detail " << detail << " differs from position " << p + 1 << ":\n  file     "
                          << line.mid(p, 30).toStdString() << "\n  expected " << expected.mid(p, 30).toStdString();
            return;
        }
    }
}

TEST(B4File, TheDemoFileReadsBackFieldByFieldAgainstItsWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    QTemporaryDir dir;
    const Written w = write(demo.window->inputs(), dir);
    ASSERT_TRUE(w.outcome.ok) << env.ui().lastMessage().text.toStdString();
    // The portfolio's group node "Seguros de Vida" gives the letter.
    EXPECT_EQ(QFileInfo(w.outcome.archivo).fileName().toStdString(), "B240628S.TXT");

    const QList<WorkRow> rows = workRows(env, u"Fecha_Proceso = '2024-06-28' AND Cartera = 'VIDA01'"_s);
    ASSERT_EQ(rows.size(), 5);
    ASSERT_EQ(w.lines.size(), rows.size() + 2);
    for (const QString& line : w.lines) EXPECT_EQ(line.size(), 506);
    EXPECT_EQ(w.lines.first().left(1), u"1"_s);
    EXPECT_EQ(w.lines.first().mid(71, 6), u"202406"_s);
    EXPECT_EQ(w.lines.first().mid(77), QString(429, u' '));
    EXPECT_EQ(w.lines.last(), u"3000007"_s + QString(499, u' '));
    for (int i = 0; i < rows.size(); ++i) compare(w.lines[i + 1], expectedDetail(rows[i]), i + 1);

    // The mixed-use shop: 12.345% own use, and the own-use office writes no lessee.
    EXPECT_EQ(w.lines[4].mid(32, 5), u"01234"_s);
    EXPECT_EQ(w.lines[3].mid(77, 60), QString(60, u' '));

    // The as-written copy: one row per record, the appraisals in thousands, the provision signed.
    core::Query q = env.db().query();
    q.exec(u"SELECT rol, descripcion_del_inmueble, tasacion_1, porcentaje_uso_propio, fecha_tasacion_2 FROM YQ_SUPER_B4"
           " ORDER BY rol"_s);
    QStringList copia;
    while (q.next()) {
        copia << q.asString(0) + u" "_s + q.asString(1) + u" "_s + QString::number(q.asDouble(2), 'f', 0) + u" "_s +
                     QString::number(q.asDouble(3)) + u" "_s + q.asString(4);
    }
    ASSERT_EQ(copia.size(), 5);
    EXPECT_EQ(copia[3].toStdString(),
              (u"00555-00022 SNNNNNNNNNNN "_s + QString::number(std::round(rows[3].n("Tasacion_1") / 1000), 'f', 0) +
               u" 12.345 1899-12-30"_s)
                  .toStdString());
}

// "&VAR" writes the rolls picked for VaR at the process date only, under its own name; the next
// "&SVS" writes the whole file again.
TEST(B4File, TheVarVariantKeepsThePickedRolls) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    QTemporaryDir dir;
    demo.window->DirectoryEdit1->setText(dir.path());
    demo.window->BtnVarClick();
    ASSERT_TRUE(demo.window->ultimaEscritura.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(demo.window->ultimaEscritura.archivo).fileName().toStdString(), "B240628S_Var.TXT");
    EXPECT_EQ(demo.window->ultimaEscritura.registros, 1);
    EXPECT_EQ(env.db().scalar(u"SELECT rol FROM YQ_SUPER_B4"_s).toString(), u"00555-00022"_s);
    EXPECT_FALSE(demo.window->bSel_Var);

    demo.window->BtnGeneraClick();
    EXPECT_EQ(QFileInfo(demo.window->ultimaEscritura.archivo).fileName().toStdString(), "B240628S.TXT");
    EXPECT_EQ(demo.window->ultimaEscritura.registros, 5);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B4"_s).toInt(), 5);

    // No roll picked at the date: header and trailer only.
    env.exec(u"DELETE FROM YQ_SUP_148_ROLES"_s);
    env.ui().answerQuestion(true);
    demo.window->BtnVarClick();
    ASSERT_TRUE(demo.window->ultimaEscritura.ok);
    QFile f(demo.window->ultimaEscritura.archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].left(7), u"3000002"_s);
}

namespace {

// EXT-1 of the process month (June 2024) and EXT-MAYO of the month before.
void insertExternalRows(test::TestEnv& env) {
    env.exec(u"INSERT INTO YQ_EXTERNA_B4 (PERIODO, Rol, Local, Oficina, Bodega, Estacionamiento, Terreno, Casa, Edificio,"
             " Piso_Completo, Piso_InCompleto, Departamento, OBRA_EN_CONSTRUCCION, Otros, Tipo_de_Inmueble, Destino, Uso,"
             " Porcentaje_Uso_Propio, Tipo_Instrumento, Codigo_Nemotecnico, Arrendatario, Relacionado, Ubicacion, Comuna,"
             " Ciudad, Fecha_de_Compra, Compra_Entidad_Relacionada, Costo_Actualizado, Depreciacion_Acumulada,"
             " Costo_Corregido_y_depreciado, Deterioro, Valor_Final, Copropietaria, Prohibicion_o_Gravamen, Tasacion_1,"
             " Tasacion_2, Nombre_del_Tasador_1, Nombre_del_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2,"
             " ACTIVO_RESPALDA_RESERVA_VALOR_DE_FONDO, NOMBRE_DEL_FONDO, Nombre_Cartera, TSA, SALDO_PLAZO_ARRIENDO,"
             " MONTO_ARRIENDO, PLAZO_VIDA_UTIL, REGULADOR, TOTAL_M2_TERRENO, TOTAL_M2_CONSTRUCCION,"
             " VALOR_TASACION_TERRENO_M2, VALOR_TASACION_CONSTRU_M2, DESARROLLO_AVANCE, TIPO_GESTION) VALUES"
             " (202406, 'EXT-1', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '01', 'OF', 'A', 0, 'BZ',"
             " '', 'ARRENDATARIO EXTERNO', 'NR', 'Calle Externa 1', '114', 'Santiago', 20200115, 'N', 1000, 100, 900, -15,"
             " 915, 0, 'N', 900, 0, 'TASADOR', '', 20240301, 0, 'GRAL', 'NO APLICA', 'NO APLICA', 'NO', 0, 234.5, 120,"
             " 'CMF', 100, 200, 0.999, 0, '', 'I'),"
             " (202405, 'EXT-MAYO', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', '01', 'OF', 'A', 0, 'BZ',"
             " '', '', 'NR', '', '114', 'Santiago', 20200115, 'N', 0, 0, 0, 0, 0, 0, 'N', 0, 0, '', '', 0, 0, 'GRAL', '',"
             " '', 'NO', 0, 0, 0, '', 0, 0, 0, 0, '', 'I')"_s);
}

}  // namespace

// A company that loads external rows adds those of the month after its own, in both variants, and
// writes every appraisal as stored.
TEST(B4File, ExternalRowsOfTheMonthFollowTheWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    insertExternalRows(env);
    QTemporaryDir dir;
    circular1835::B4WriteOptions options;
    options.bCarga_Externa = true;
    const Written w = write(demo.window->inputs(), dir, options);
    ASSERT_TRUE(w.outcome.ok) << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(w.lines.size(), 5 + 1 + 2);
    const QString& ext = w.lines[6];
    EXPECT_EQ(ext.mid(1, 11), u"EXT-1      "_s);
    EXPECT_EQ(ext.mid(142, 6), u"023450"_s);                 // lease amount 234.5
    EXPECT_EQ(ext.mid(221, 8), u"20200115"_s);               // purchase date from its yyyymmdd number
    EXPECT_EQ(ext.mid(267, 11), u"00000000900"_s);           // appraisal as stored
    EXPECT_EQ(ext.mid(369, 16), u"2024030100000000"_s);      // appraisal dates, the second zero
    EXPECT_EQ(ext.mid(399, 6), u"000100"_s);                 // 0.999 per m² of land rounds to 1.00
    EXPECT_EQ(ext.mid(411, 11), u"00000000015"_s);           // provision -15 written positive
    EXPECT_EQ(env.db().scalar(u"SELECT provision FROM YQ_SUPER_B4 WHERE rol = 'EXT-1'"_s).toDouble(), -15.0);
    // The work rows' appraisals are written as stored too.
    const QList<WorkRow> rows = workRows(env, u"Rol = '00555-00021'"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(w.lines[3].mid(267, 11), digits(rows[0].n("Tasacion_1"), 11));

    // The VaR variant keeps the external rows of the month.
    options.bSel_Var = true;
    const Written var = write(demo.window->inputs(), dir, options);
    ASSERT_TRUE(var.outcome.ok);
    ASSERT_EQ(var.lines.size(), 1 + 1 + 2);
    EXPECT_EQ(var.lines[2].mid(1, 5), u"EXT-1"_s);
}

// Identical external rows (a month loaded twice) are one detail: 5 work rows + EXT-1 once + header
// and trailer give 8 records, and the VaR file 1 picked roll + EXT-1 + 2 = 4.
TEST(B4File, IdenticalExternalRowsAreWrittenOnce) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    insertExternalRows(env);
    env.exec(u"INSERT INTO YQ_EXTERNA_B4 SELECT * FROM YQ_EXTERNA_B4 WHERE Rol = 'EXT-1'"_s);
    QTemporaryDir dir;
    circular1835::B4WriteOptions options;
    options.bCarga_Externa = true;
    const Written w = write(demo.window->inputs(), dir, options);
    ASSERT_TRUE(w.outcome.ok) << env.ui().lastMessage().text.toStdString();
    ASSERT_EQ(w.lines.size(), 8);
    EXPECT_EQ(w.lines[7].left(7), u"3000008"_s);
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUPER_B4 WHERE rol = 'EXT-1'"_s).toInt(), 1);

    options.bSel_Var = true;
    const Written var = write(demo.window->inputs(), dir, options);
    ASSERT_TRUE(var.outcome.ok);
    ASSERT_EQ(var.lines.size(), 4);
    EXPECT_EQ(var.lines[3].left(7), u"3000004"_s);
}

// The rules of the fields a work row of its own shows: own-use percentage only for mixed use, the
// ticker only for leasing, no lessee for own use, the split amounts, the provision's sign.
TEST(B4File, TheDetailFieldsFollowTheirRules) {
    circular1835::B4WorkRow row;
    row.Rol = u"99-1"_s;
    row.Oficina = u"S"_s;  // the other flags empty: the flags close up to the left
    row.Otros = u"N"_s;
    row.Porcen_Uso_Propio = 12.345;
    row.Nemotecnico_txt = u"LEASING-TICKER"_s;
    row.Arrendatario = u"ARRENDATARIO"_s;
    row.MONTO_ARRIENDO = 0.999;
    row.Provision = -15;
    row.Tasacion_1 = 900;
    row.Copropietaria = 33.335;
    const struct {
        const char* uso;
        bool externas;
        int pos, width;
        const char* expected;
    } casos[] = {
        {"M", false, 33, 5, "01234"},  {"A", false, 33, 5, "00000"},
        {"L", false, 48, 14, "LEASING-TICKER"}, {"A", false, 48, 14, "              "},
        {"P", false, 78, 12, "            "},  {"A", false, 78, 12, "ARRENDATARIO"},
        {"A", false, 13, 12, "SN          "},  {"A", false, 143, 6, "000100"},
        {"A", false, 268, 11, "00000000001"},  {"A", true, 268, 11, "00000000900"},
        {"A", false, 378, 8, "00000000"},      {"A", false, 412, 11, "00000000015"},
        {"A", false, 435, 4, "3334"},
    };
    for (const auto& c : casos) {
        row.Uso = QString::fromLatin1(c.uso);
        const circular1835::B4Detail d = circular1835::b4Detail(row, c.externas);
        QString record, error;
        ASSERT_TRUE(core::renderRecord(circular1835::b4DetailLayout(), d.file, record, &error)) << error.toStdString();
        ASSERT_EQ(record.size(), 506);
        EXPECT_EQ(record.mid(c.pos - 1, c.width).toStdString(), c.expected) << c.uso << " at " << c.pos;
    }
}

// A database failure on the second as-written row: no file, and the table as it was.
TEST(B4File, AFailureHalfWayLeavesNoFileAndTheTableAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B4DemoClosing demo;
    demo.read();
    QTemporaryDir dir;
    ASSERT_TRUE(write(demo.window->inputs(), dir).outcome.ok);
    QFile::remove(QDir(dir.path()).filePath(u"B240628S.TXT"_s));
    const test::TableSnapshot before(env, {u"YQ_SUPER_B4"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B4"_s, 2));
    const Written w = write(demo.window->inputs(), dir);
    EXPECT_FALSE(w.outcome.ok);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(u"B240628S.TXT"_s)));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B4"_s}), before);
}

}  // namespace
