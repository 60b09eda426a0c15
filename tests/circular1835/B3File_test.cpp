// File B3 written by "&Generacion" and read back: the demo file field by field against the work
// rows it comes from (the characters computed here from each field's rule, never by the writer);
// the voluntary-pension split of the rows by their participation prices; the figures' formats;
// an empty selection; a database failure half way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "circular1835/b3_b4_b6/B3WorkRow.h"
#include "circular1835/b3_b4_b6/B3WriteStep.h"
#include "circular1835/support/B3DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using test::fixed::amount;
using test::fixed::digits;
using test::fixed::padded;
using test::fixed::text;

namespace {

struct Written {
    generator::WriteOutcome outcome;
    QStringList lines;
    QByteArray bytes;
};

Written write(const generator::Inputs& form, const QTemporaryDir& dir) {
    generator::Inputs in = form;
    in.directorioDestino = dir.path();
    core::NullProgress progress;
    Written w;
    w.outcome = circular1835::generaArchivoB3(in, false, core::ui(), progress);
    QFile f(w.outcome.archivo);
    if (f.open(QIODevice::ReadOnly)) w.bytes = f.readAll();
    w.lines = core::fromWindows1252(w.bytes).split(u"\r\n"_s);
    if (!w.lines.isEmpty() && w.lines.last().isEmpty()) w.lines.removeLast();
    return w;
}

generator::Inputs inputs(const QString& cartera) {
    generator::Inputs in;
    in.cartera = cartera;
    in.fechaProceso = core::FromQDate(QDate(2024, 6, 28));
    return in;
}

struct WorkRow {
    QHash<QString, QVariant> v;
    QString s(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toString().trimmed(); }
    double n(const char* c) const { return v.value(QString::fromLatin1(c).toUpper()).toDouble(); }
};

// The detail record a work row reported whole gives, field after field.
QString expectedDetail(const WorkRow& r) {
    return u"2"_s + digits(r.n("rut_administradora"), 9) + text(r.s("verificador_administradora"), 1) +
           digits(r.s("RUN").toDouble(), 9) + text(r.s("DIG_RUN"), 1) + text(r.s("TIPO_INSTRUMENTO"), 10) +
           text(r.s("Nemotecnico"), 10) + text(r.s("Tipo_Fondo_Nem"), 2) + text(r.s("Serie"), 30) +
           amount(r.n("UNIDADES"), 13, 4) + text(r.s("unidad_monetaria"), 6) + amount(r.n("VALOR_CUOTA"), 13, 4) +
           digits(r.n("VALOR_INVERSION_ACTUALIZADO"), 13) + digits(r.n("VALOR_TOTAL"), 13) + u"+"_s + padded(0, 13) +
           digits(r.n("VALOR_FINAL"), 12) + text(r.s("PROHIBICION"), 1) + text(r.s("activo_en_margen"), 10) +
           amount(r.n("unidades_en_margen"), 13, 4) + text(r.s("Tipo_fondo"), 5) + text(r.s("descripcion_fondo"), 30) +
           text(r.s("nombre_cartera"), 30) + text(r.s("Custodia_INV"), 3) + text(r.s("Nombre_Custodio"), 60) +
           text(r.s("Susceptible_de_Custodia"), 1) + text(r.s("Relacionado"), 2) +
           text(r.s("Clasificacion_de_riesgo"), 15) + text(r.s("TSA"), 2) + text(r.s("COBERTURA"), 5) +
           text(r.s("SIMULTANEA"), 3) + text(r.s("METOD_CLASIF_VALORIZ_EEFF"), 6) +
           text(r.s("CRITERIO_VALORIZACION"), 2) + text(r.s("MODELO_VALORACION"), 2) +
           text(r.s("MODELO_PROPIO_DETERIORO"), 2);
}

TEST(B3File, TheDemoFileReadsBackFieldByFieldAgainstItsWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B3DemoClosing demo{env};
    demo.read();
    QTemporaryDir dir;
    const Written w = write(demo.window->inputs(), dir);
    ASSERT_TRUE(w.outcome.ok);
    // The portfolio's 'GRUPO' node, "Patrimonio", gives the group letter.
    EXPECT_EQ(QFileInfo(w.outcome.archivo).fileName().toStdString(), "F240628P.TXT");
    EXPECT_EQ(w.bytes.count("\r\n"), w.lines.size());

    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUP_1835_B3 WHERE CARTERA = 'PATRIM01' ORDER BY Nemotecnico"_s);
    QList<WorkRow> rows;
    while (q.next()) {
        WorkRow r;
        const QStringList names = q.columnNames();
        for (int i = 0; i < names.size(); ++i) r.v.insert(names[i].toUpper(), q.value(i));
        rows << r;
    }
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(w.lines.size(), rows.size() + 2);
    for (const QString& line : w.lines) EXPECT_EQ(line.size(), 361);
    EXPECT_EQ(w.lines.first().left(16), u"1"_s + u"096812370"_s + u"K"_s + u"Compa"_s);
    EXPECT_EQ(w.lines.first().mid(71, 6), u"202406"_s);
    EXPECT_EQ(w.lines.last(), u"3000004"_s + QString(354, u' '));
    for (int i = 0; i < rows.size(); ++i) {
        const QString expected = expectedDetail(rows[i]);
        const QString& line = w.lines[i + 1];
        for (int p = 0; p < 361; ++p) {
            if (line[p] != expected[p]) {
                ADD_FAILURE() << "detail " << i + 1 << " differs from position " << p + 1 << ":\n  file     "
                              << line.mid(p, 30).toStdString() << "\n  expected " << expected.mid(p, 30).toStdString();
                break;
            }
        }
    }
    // The as-written copy: one row per record, its figures unrounded.
    q.exec(u"SELECT nemotecnico, run, verificador, unidades, valor_de_inversion, activo_respalda FROM YQ_SUP_1835_B3_PASO"
           " ORDER BY nemotecnico"_s);
    QStringList copia;
    while (q.next()) {
        copia << q.asString(0) + u" "_s + q.asString(1) + u"-"_s + q.asString(2) + u" "_s +
                     QString::number(q.asDouble(3), 'f', 5) + u" "_s + QString::number(q.asDouble(4), 'f', 0) + u" "_s +
                     q.asString(5);
    }
    EXPECT_EQ(copia.join(u" | "_s).toStdString(),
              "CFMAHORRO 8401-K 1234.56789 1962500 GRAL | CFMRENTA 9555-2 20000.00000 29800000 GRAL");
}

// "Archivo .csv" waits for a file of the window; then it copies the as-written table in the file's
// field order, the voluntary provision left out.
TEST(B3File, TheWindowsSeparatedTextCopyFollowsItsFile) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B3DemoClosing demo{env};
    demo.read();
    QTemporaryDir dir;
    demo.window->DirectoryEdit1->setText(dir.path());
    EXPECT_FALSE(demo.window->BtnTXT->isEnabled());
    demo.window->BtnGeneraClick();
    ASSERT_TRUE(demo.window->BtnTXT->isEnabled()) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(env.ui().contains(u"El archivo F240628P.TXT ha sido creado exitósamente"_s));
    const QString target = QDir(dir.path()).filePath(u"B3.csv"_s);
    env.ui().answerFileName(target);
    demo.window->BtnTXTClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(target, lines));
    ASSERT_EQ(lines.size(), 3);
    const QStringList columnas = lines[0].toUpper().split(u';', Qt::SkipEmptyParts);
    EXPECT_EQ(columnas.size(), 34);
    EXPECT_EQ(columnas.mid(0, 4).join(u' ').toStdString(), "TIPO RUT_ADMINISTRADORA VERIFICADOR_ADMINISTRADORA RUN");
    EXPECT_FALSE(columnas.contains(u"PROVISION_VOLUNTARIA"_s));
    EXPECT_TRUE(lines[1].startsWith(u"2;76543210;3;8401;K;CFM;CFMAHORRO;RF;"_s)) << lines[1].toStdString();
}

// One work row of a fund in a portfolio, stored as the read step would.
void workRow(const QString& cartera, const QString& nemo, double unidades, double total,
             const std::function<void(circular1835::B3WorkRow&)>& more = {}) {
    circular1835::B3WorkRow r;
    r.EMPRESA = u"CORDILLERA"_s;
    r.CARTERA = cartera;
    r.FECHA_PROCESO = core::FromQDate(QDate(2024, 6, 28));
    r.EMISOR = u"AGFANDES"_s;
    r.RUN = u"9555"_s;
    r.DIG_RUN = u"2"_s;
    r.TIPO_INSTRUMENTO = u"CFM"_s;
    r.Nemotecnico = nemo;
    r.Serie = u"A"_s;
    r.UNIDADES = unidades;
    r.VALOR_TOTAL = total;
    r.VALOR_FINAL = total / 1000;
    r.Tipo_fondo = u"OTROS"_s;
    r.rut_administradora = 76543210;
    r.verificador_administradora = u"3"_s;
    if (more) more(r);
    core::WorkTableWriter writer(dmBaseDatos().Conexion_BaseDatos, circular1835::B3WorkRow::table());
    writer.insert(r);
}

// The participation prices of the date decide what share of a row goes in which record: the
// portfolio's own price for a portfolio classed "APV..." or "OTR...", else the fund's price for an
// "OTR..." portfolio; a portfolio without the class is written whole.
TEST(B3File, TheVoluntaryPensionShareSplitsTheRows) {
    const struct {
        const char* caso;
        const char* nodo;           // description of the portfolio's node in CLAFON-132, "" none
        const char* precioCartera;  // the portfolio's PART-APV price, "" none
        const char* precioFondo;    // the fund's, "" none
        const char* registros;      // units and fund type of each record
    } casos[] = {
        {"OTR with its price: only its APV share", "OTROS APV", "40", "", "400 APVOS"},
        {"APV with its price: only the rest", "APV VOLUNTARIO", "40", "", "600 OTROS"},
        {"OTR without its price, the fund priced: both shares", "OTROS APV", "", "30", "300 APVOS | 700 OTROS"},
        {"APV without its price, the fund priced: nothing", "APV VOLUNTARIO", "", "30", ""},
        {"another class with its price: nothing", "SEGUROS", "40", "", ""},
        {"another class, nothing priced: whole", "SEGUROS", "", "", "1000 OTROS"},
        {"not classified: whole, whatever the prices", "", "40", "30", "1000 OTROS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'CUI01' AND Codigo_Clasif = 'CLAFON-132'"_s);
        env.exec(u"DELETE FROM YQ_FIN_PRECIOS WHERE Tipo_Precio = 'PART-APV'"_s);
        if (*c.nodo) {
            env.exec(u"UPDATE YQ_SYS_EST_CLA SET Descripcion_Nodo = '"_s + QLatin1String(c.nodo) +
                     u"' WHERE Codigo_Objeto = 'CLAFON-132' AND Nodo = 870"_s);
            env.exec(u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
                     " VALUES ('X', 'CARTERA', 'CUI01', 'CLAFON-132', 870)"_s);
        }
        const auto precio = [&env](const char* nemo, const char* valor) {
            if (!*valor) return;
            env.exec(u"INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('"_s +
                     QLatin1String(nemo) + u"', 'PART-APV', '2024-06-28', "_s + QLatin1String(valor) + u")"_s);
        };
        precio("CUI01", c.precioCartera);
        precio("CFMRENTA", c.precioFondo);
        workRow(u"CUI01"_s, u"CFMRENTA"_s, 1000, 1500000);
        QTemporaryDir dir;
        const Written w = write(inputs(u"CUI01"_s), dir);
        ASSERT_TRUE(w.outcome.ok);
        QStringList registros;
        for (int i = 1; i + 1 < w.lines.size(); ++i) {
            const QString& line = w.lines[i];
            registros << QString::number(line.mid(73, 13).toLongLong()) + u" "_s + line.mid(193, 5).trimmed();
            // The amounts take the same share as the units.
            EXPECT_EQ(line.mid(126, 13), digits(1500.0 * line.mid(73, 13).toLongLong(), 13));
        }
        EXPECT_EQ(registros.join(u" | "_s).toStdString(), c.registros);
        EXPECT_EQ(w.lines.last().left(7), u"3"_s + padded(registros.size() + 2, 6));
        EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B3_PASO"_s).toInt(), registros.size());
    }
}

// Units and quota values carry four decimals rounded as a whole; the provision is written as zero
// whatever the row holds (the copy keeps it); texts are cut to their field; rows of two
// portfolios that agree on every reported column become one record in a consolidated run.
TEST(B3File, TheFiguresAndTextsKeepTheirFields) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    workRow(u"PATRIM01"_s, u"CFMRENTA"_s, 1234.56789, 2000000, [](circular1835::B3WorkRow& r) {
        r.VALOR_CUOTA = 12.99996;
        r.PROVISION = 500;
        r.MODELO_VALORACION = u"ABCD"_s;
    });
    QTemporaryDir dir;
    const Written w = write(inputs(u"PATRIM01"_s), dir);
    ASSERT_TRUE(w.outcome.ok);
    ASSERT_EQ(w.lines.size(), 3);
    const QString& line = w.lines[1];
    EXPECT_EQ(line.size(), 361);
    EXPECT_EQ(line.mid(73, 17), u"0000000001234"_s + u"5679"_s);
    EXPECT_EQ(line.mid(96, 17), u"0000000000013"_s + u"0000"_s);
    EXPECT_EQ(line.mid(139, 14), u"+0000000000000"_s);
    EXPECT_EQ(line.mid(357, 4), u"AB  "_s);  // the model cut to 2, no impairment model
    EXPECT_EQ(env.db().scalar(u"SELECT provision FROM YQ_SUP_1835_B3_PASO"_s).toDouble(), 500);
    EXPECT_EQ(env.db().scalar(u"SELECT MODELO_VALORACION FROM YQ_SUP_1835_B3_PASO"_s).toString(), u"ABCD"_s);

    // Consolidated: the pairs of the run cover both portfolios of the company.
    workRow(u"VIDA01"_s, u"CFMRENTA"_s, 100, 150000, [](circular1835::B3WorkRow& r) {
        r.VALOR_CUOTA = 12.99996;
        r.PROVISION = 500;
        r.MODELO_VALORACION = u"ABCD"_s;
    });
    const QString pid = QString::number(session::RunId());
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s + pid +
             u", 'CORDILLERA', 'PATRIM01'), ("_s + pid + u", 'CORDILLERA', 'VIDA01')"_s);
    generator::Inputs consolidado = inputs(u"CONSOLIDA"_s);
    consolidado.consolida = true;
    QTemporaryDir otra;
    const Written c = write(consolidado, otra);
    ASSERT_TRUE(c.outcome.ok);
    ASSERT_EQ(c.lines.size(), 3);
    EXPECT_EQ(c.lines[1].mid(73, 17), amount(1334.56789, 13, 4));
    EXPECT_EQ(c.lines[1].mid(126, 13), digits(2150000, 13));
}

// No rows: the header and a trailer counting 2; the copy left empty.
TEST(B3File, AnEmptySelectionWritesHeaderAndTrailer) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    env.exec(u"INSERT INTO YQ_SUP_1835_B3_PASO (tipo, nemotecnico) VALUES (2, 'VIEJO')"_s);
    QTemporaryDir dir;
    const Written w = write(inputs(u"PATRIM01"_s), dir);
    ASSERT_TRUE(w.outcome.ok);
    ASSERT_EQ(w.lines.size(), 2);
    EXPECT_EQ(w.lines.last(), u"3000002"_s + QString(354, u' '));
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B3_PASO"_s).toInt(), 0);
}

// The database fails on the second record's copy: no file, the copy as it was, no closing message.
TEST(B3File, AFailureHalfWayLeavesNoFileAndTheCopyAsItWas) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B3DemoClosing demo{env};
    demo.read();
    env.exec(u"INSERT INTO YQ_SUP_1835_B3_PASO (tipo, nemotecnico) VALUES (2, 'VIEJO')"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B3_PASO"_s});
    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B3_PASO"_s, 2));
    QTemporaryDir dir;
    const Written w = write(demo.window->inputs(), dir);
    EXPECT_FALSE(w.outcome.ok);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_FALSE(env.ui().contains(u"exitósamente"_s));
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_SUP_1835_B3_PASO"_s}) == before);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
