// unity-build: separate (its file-local names repeat those of a file beside it)
// File B1 written from a small work table: which rows reach the file and in what order, the
// characters of a few fields against the work rows, the file's name, encoding and line ends, the
// as-written table, the VaR variant, the external rows, and runs that fail or are refused.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "circular1835/b1/B1Layout.h"
#include "circular1835/b1/B1WriteStep.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace {

using circular1835::B1FormInputs;
using circular1835::generaArchivoB1;

const TDateTime kDate = core::EncodeDate(2024, 6, 28);

// One holding of the work table with its operation, operation item and instrument.
struct Holding {
    QString folio;
    int item;
    QString instrumento;  // Instrumento_Equiv
    QString nemotecnico;
    double nominal;      // Valor_Nominal of the work row
    double nominalOrig;  // Valor_Nominal_Original
    double nominalCpa;   // the operation item's nominal
    double invertido;    // the item's Valor_Invertido_MC
    double valorFinal;
    QString pais = QStringLiteral("CL");
    QString transaccion = QStringLiteral("CPA");
    QString cartera = QStringLiteral("C1");
    bool withOperation = true;
};

void insertHolding(test::TestEnv& env, const Holding& h) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
        " Transaccion_txt, Nemotecnico, Nemotecnico_txt, Rut_txt, Dv_txt, INSTRUMENTO, Instrumento_Equiv, PAIS,"
        " PAIS_EMISOR, Valor_Nominal, VALOR_NOMINAL_ORIGINAL, Valor_Final_MC, FECHA_COMPRA, Moneda_Equiv)"
        " VALUES ('CORDILLERA', :cartera, :fecha, :tr, :folio, :item, :tr, :nemo, :nemo, '97004000', '5', :ins,"
        " :ins, 'CL', :pais, :nominal, :orig, :final, '2020-01-01', 'UF')"));
    q.bind(QStringLiteral(":cartera"), h.cartera);
    q.bindDate(QStringLiteral(":fecha"), kDate);
    q.bind(QStringLiteral(":tr"), h.transaccion);
    q.bind(QStringLiteral(":folio"), h.folio);
    q.bind(QStringLiteral(":item"), h.item);
    q.bind(QStringLiteral(":nemo"), h.nemotecnico);
    q.bind(QStringLiteral(":ins"), h.instrumento);
    q.bind(QStringLiteral(":pais"), h.pais);
    q.bind(QStringLiteral(":nominal"), h.nominal);
    q.bind(QStringLiteral(":orig"), h.nominalOrig);
    q.bind(QStringLiteral(":final"), h.valorFinal);
    q.exec();
    if (!h.withOperation) {
        return;
    }
    env.exec(QStringLiteral("INSERT OR IGNORE INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('%1')").arg(h.instrumento));
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Instrumento, Valor_Nominal,"
        " Valor_Invertido_MC) VALUES ('CORDILLERA', :tr, :folio, :item, :ins, :nominal, :inv)"));
    q.bind(QStringLiteral(":tr"), h.transaccion);
    q.bind(QStringLiteral(":folio"), h.folio);
    q.bind(QStringLiteral(":item"), h.item);
    q.bind(QStringLiteral(":ins"), h.instrumento);
    q.bind(QStringLiteral(":nominal"), h.nominalCpa);
    q.bind(QStringLiteral(":inv"), h.invertido);
    q.exec();
    q.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Moneda_Operacion)"
        " VALUES ('CORDILLERA', :tr, :folio, '2024-03-05', 'CLP')"));
    q.bind(QStringLiteral(":tr"), h.transaccion);
    q.bind(QStringLiteral(":folio"), h.folio);
    q.exec();
}

// The company's identity behind portfolio C1, and its group letter "A".
void insertCompany(test::TestEnv& env) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, cod_ent_cli) VALUES ('CORDILLERA', 'C1', "
        "'Cartera uno', 'IDCORD');"
        "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat, Credencial) VALUES ('IDCORD', "
        "'Compañía Cordillera', '96123456-7');"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'C1', 'GRUPO', 3);"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('GRUPO', 3, 'Accionistas')"));
}

// The company loads external rows, and these are loaded (an INSERT INTO YQ_EXTERNA_B1).
void loadExternalRows(test::TestEnv& env, const QString& insert) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT')"));
    env.exec(insert);
}

struct Fixture {
    test::TestEnv env;
    QTemporaryDir dir;
    core::NullProgress progress;
    B1FormInputs form;

    Fixture() {
        test::startDemoUserSession();
        insertCompany(env);
        form.cartera = QStringLiteral("C1");
        form.fechaProceso = kDate;
        form.directorioDestino = dir.path();
    }
    circular1835::B1WriteOutcome run(bool var = false, bool cierre = true) {
        return generaArchivoB1(form, var, cierre, env.ui(), progress);
    }
    QByteArray bytes(const QString& name) const {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList records(const QString& name) const {
        QString text = QString::fromLatin1(bytes(name));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    QStringList asWrittenFolios() const {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.exec(QStringLiteral("SELECT folio_operacion FROM YQ_SUPER_B1 ORDER BY folio_operacion"));
        QStringList folios;
        while (q.next()) {
            folios << QString::number(q.asInt64(0));
        }
        return folios;
    }
};

QString at(const QString& record, int pos, int width) {
    return record.mid(pos - 1, width);
}
QString digits(double value, int width) {
    return QStringLiteral("%1").arg(qint64(std::llround(value)), width, 10, QLatin1Char('0'));
}
QString text(const QString& value, int width) {
    return value.leftJustified(width, QLatin1Char(' '), true);
}
QString amount(double value, int integers, int decimals) {
    const qint64 scaled = std::llround(value * std::pow(10.0, decimals));
    return QStringLiteral("%1").arg(scaled, integers + decimals, 10, QLatin1Char('0'));
}

const Holding kBond{QStringLiteral("120"), 1, QStringLiteral("BCU"), QStringLiteral("BONO-ÑANDÚ"),
                    1500.25, 1000, 4000, 2000000.0, 1234567};
const Holding kRepo{QStringLiteral("95"), 2, QStringLiteral("BR"), QStringLiteral("BR-REPO"),
                    300, 999, 600, 900000.0, 7654321};

TEST(B1WriteStep, WritesTheSelectedRowsFieldByFieldInWindows1252WithCrLf) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    insertHolding(fx.env, kRepo);
    // Never in the file: a foreign issuer, an excluded fund, a holding without its operation.
    Holding foreign = kBond;
    foreign.folio = QStringLiteral("121");
    foreign.pais = QStringLiteral("US");
    Holding fund = kBond;
    fund.folio = QStringLiteral("122");
    fund.instrumento = QStringLiteral("CFIE");
    Holding orphan = kBond;
    orphan.folio = QStringLiteral("123");
    orphan.withOperation = false;
    for (const Holding& h : {foreign, fund, orphan}) {
        insertHolding(fx.env, h);
    }

    const auto outcome = fx.run(false, false);
    ASSERT_TRUE(outcome.ok) << fx.env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("I240628A.TXT"));
    EXPECT_EQ(outcome.registros, 2);

    const QByteArray raw = fx.bytes(QStringLiteral("I240628A.TXT"));
    EXPECT_TRUE(raw.contains(QByteArray("BONO-") + char(0xD1) + "AND" + char(0xDA)));  // one byte per letter
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));           // every line ends in CR LF
    const QStringList records = fx.records(QStringLiteral("I240628A.TXT"));
    ASSERT_EQ(records.size(), 4);
    for (const QString& r : records) {
        EXPECT_EQ(r.size(), circular1835::kB1RecordLength);
    }
    EXPECT_EQ(at(records[0], 1, 16), QStringLiteral("1096123456") + QStringLiteral("7Compa"));
    EXPECT_EQ(at(records[0], 72, 6), QStringLiteral("202406"));
    EXPECT_EQ(at(records[3], 1, 7), QStringLiteral("3000004"));

    // In instrument order: "BCU" before "BR".
    struct Case {
        const Holding& h;
        double nominalDet;  // grouped rows sum the original nominal, repos keep their own
    };
    const Case cases[] = {{kBond, kBond.nominalOrig}, {kRepo, kRepo.nominal}};
    for (int i = 0; i < 2; ++i) {
        const Holding& h = cases[i].h;
        const QString& r = records[i + 1];
        SCOPED_TRACE(h.folio.toStdString());
        EXPECT_EQ(at(r, 1, 4), QStringLiteral("2CPA"));
        EXPECT_EQ(at(r, 5, 10), digits(h.folio.toDouble(), 10));
        EXPECT_EQ(at(r, 15, 3), digits(h.item, 3));
        EXPECT_EQ(at(r, 18, 8), QStringLiteral("20240305"));  // the operation's date
        EXPECT_EQ(at(r, 44, 10), text(h.instrumento, 10));
        EXPECT_EQ(at(r, 54, 30), text(h.nemotecnico, 30));
        EXPECT_EQ(at(r, 117, 17), amount(h.nominal, 13, 4));
        // purchase value prorated to the nominal reported
        EXPECT_EQ(at(r, 802, 13), digits(h.invertido * cases[i].nominalDet / h.nominalCpa, 13));
        EXPECT_EQ(at(r, 894, 13), digits(h.valorFinal, 13));
    }
    // The name once, without its folder, and the folder on a line of its own.
    EXPECT_TRUE(fx.env.ui().contains(
        QStringLiteral("El archivo I240628A.TXT ha sido creado exitósamente\nen la carpeta: ") +
        QDir::toNativeSeparators(QDir(fx.dir.path()).absolutePath() + QLatin1Char('/'))));

    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT tipo, folio_operacion, nemotecnico, fecha_compra, valor_nominal, valor_compra,"
                          " tipo_instrumento FROM YQ_SUPER_B1 ORDER BY folio_operacion DESC"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asInt(0), 2);
    EXPECT_EQ(q.asInt(1), 120);
    EXPECT_EQ(q.asString(2), kBond.nemotecnico);
    EXPECT_EQ(q.asDate(3), core::EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(q.asDouble(4), kBond.nominal);
    EXPECT_DOUBLE_EQ(q.asDouble(5), kBond.invertido * kBond.nominalOrig / kBond.nominalCpa);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(6), QStringLiteral("BR"));
    EXPECT_FALSE(q.next());
}

TEST(B1WriteStep, AFailedCancelledOrRefusedRunLeavesTheEarlierFileAndTable) {
    enum class How { Cancelled, UnwritableRow, Refused };
    for (How how : {How::Cancelled, How::UnwritableRow, How::Refused}) {
        SCOPED_TRACE(int(how));
        Fixture fx;
        insertHolding(fx.env, kBond);
        ASSERT_TRUE(fx.run().ok);
        const QByteArray before = fx.bytes(QStringLiteral("I240628A.TXT"));

        // A second run over more rows, the last of which cannot be written.
        insertHolding(fx.env, kRepo);
        Holding huge = kBond;
        huge.folio = QStringLiteral("900");
        huge.instrumento = QStringLiteral("ZZZ");  // last in the file's order
        huge.nominal = how == How::UnwritableRow ? 1e15 : 1;
        insertHolding(fx.env, huge);
        bool cierre = true;
        if (how == How::Cancelled) {
            fx.progress.cancel();
        } else if (how == How::Refused) {
            cierre = false;
            fx.env.ui().answerQuestion(false);
        }
        EXPECT_FALSE(fx.run(false, cierre).ok);
        EXPECT_EQ(fx.bytes(QStringLiteral("I240628A.TXT")), before);
        EXPECT_EQ(fx.asWrittenFolios(), QStringList{QStringLiteral("120")});
        EXPECT_EQ(QDir(fx.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("I240628A.TXT")});
    }
}

// The database fails under "Genera SVS": the run fails with the error shown and no success message,
// and the earlier file and as-written table stay as they were, together.
TEST(B1WriteStep, ADatabaseFailureLeavesTheEarlierFileBesideTheEarlierTable) {
    const test::Fault faults[] = {
        test::Fault::raise(QStringLiteral("YQ_SUPER_B1"), 1),
        test::Fault::raise(QStringLiteral("YQ_SUPER_B1"), 2),
        test::Fault::raise(QStringLiteral("YQ_SUPER_B1"), 1, QStringLiteral("DELETE")),
        test::Fault::failCommit(QStringLiteral("YQ_SUPER_B1")),  // after the file was put in place
        test::Fault::renameColumn(QStringLiteral("YQ_SUP_1835_B1"), QStringLiteral("Instrumento_Equiv")),
        test::Fault::dropTable(QStringLiteral("YQ_TRA_OMD_DET_RF")),
    };
    for (const test::Fault& fault : faults) {
        SCOPED_TRACE(fault.name().toStdString());
        Fixture fx;
        insertHolding(fx.env, kBond);
        ASSERT_TRUE(fx.run().ok);
        const QByteArray before = fx.bytes(QStringLiteral("I240628A.TXT"));
        insertHolding(fx.env, kRepo);
        const test::TableSnapshot table(fx.env, {QStringLiteral("YQ_SUPER_B1")});
        fx.env.ui().clear();
        test::inject(fx.env, fault);

        fx.env.ui().answerQuestion(true);  // the file exists: replace it
        EXPECT_FALSE(fx.run(false, false).ok);
        EXPECT_EQ(test::databaseErrorBoxes(fx.env), 1);
        EXPECT_TRUE(fx.env.ui().contains(fault.shownText()));
        EXPECT_FALSE(fx.env.ui().contains(QStringLiteral("exitósamente")));
        EXPECT_EQ(fx.bytes(QStringLiteral("I240628A.TXT")), before);
        EXPECT_TRUE(test::TableSnapshot(fx.env, {QStringLiteral("YQ_SUPER_B1")}) == table);
        EXPECT_EQ(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("I240628A.TXT")});
        EXPECT_FALSE(fx.env.db().InTransaction());
    }
}

// The step says which file it generates before it counts the selection, which takes seconds on a
// large one: a count that fails finds it said.
TEST(B1WriteStep, TheFileIsSaidBeforeTheSelectionIsCounted) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    test::inject(fx.env, test::Fault::dropTable(QStringLiteral("YQ_TRA_OMD_DET_RF")));
    EXPECT_FALSE(fx.run().ok);
    EXPECT_EQ(test::databaseErrorBoxes(fx.env), 1);
    EXPECT_TRUE(fx.progress.started());
    EXPECT_EQ(fx.progress.text(), QStringLiteral("Generando Archivo ") +
                                      QDir(fx.dir.path()).filePath(QStringLiteral("I240628A.TXT")));
}

TEST(B1WriteStep, AFailedCommitOfTheFirstRunLeavesNoFile) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    test::inject(fx.env, test::Fault::failCommit(QStringLiteral("YQ_SUPER_B1")));
    EXPECT_FALSE(fx.run().ok);
    EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(B1WriteStep, TheVaRVariantKeepsOnlyTheFoliosMarkedForTheDate) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    insertHolding(fx.env, kRepo);
    ASSERT_TRUE(fx.run().ok);

    const QStringList ordinary = fx.asWrittenFolios();
    ASSERT_EQ(ordinary.size(), 2);

    // Nothing marked at the date (a mark of another date, or of another company, does not count):
    // the user is told, no VaR file is written and the as-written rows of the last file stay.
    fx.env.exec(QStringLiteral("INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '95', 2, '2024-05-31');"
                               "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('OTRA', 'CPA', '95', 2, '2024-06-28')"));
    for (bool cierre : {true, false}) {
        EXPECT_FALSE(fx.run(true, cierre).ok);
        EXPECT_EQ(fx.env.ui().lastMessage().text,
                  QStringLiteral("No existen activos seleccionados para VaR al 28/06/2024, márquelos en Seleccion de "
                                 "Activos VAR"));
        EXPECT_FALSE(QFileInfo::exists(QDir(fx.dir.path()).filePath(QStringLiteral("I240628A_VaR.TXT"))));
        EXPECT_EQ(fx.asWrittenFolios(), ordinary);
    }

    // Marked twice, the repo is written once.
    for (int mark = 0; mark < 2; ++mark)
        fx.env.exec(QStringLiteral("INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '95', 2, '2024-06-28')"));
    const auto outcome = fx.run(true);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("I240628A_VaR.TXT"));
    QStringList records = fx.records(QStringLiteral("I240628A_VaR.TXT"));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(at(records[1], 5, 10), QStringLiteral("0000000095"));
    EXPECT_EQ(fx.asWrittenFolios(), QStringList{QStringLiteral("95")});
    // The ordinary file of the same date is another file and stays as it was.
    EXPECT_EQ(fx.records(QStringLiteral("I240628A.TXT")).size(), 4);
}

TEST(B1WriteStep, ExternalRowsOfTheMonthJoinWhenTheCompanyLoadsThem) {
    for (bool cargaExt : {false, true}) {
        SCOPED_TRACE(cargaExt);
        Fixture fx;
        insertHolding(fx.env, kBond);
        fx.env.exec(QStringLiteral(
            "INSERT INTO YQ_EXTERNA_B1 (PERIODO, CODIGO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, NEMOTECNICO, NRO_RUT,"
            " DIG_RUT, TIPO_INSTRUMENTO, PAIS, VALOR_COMPRA, VALOR_NOMINAL, FECHA_COMPRA, FECHA_VENCIMIENTO,"
            " VALOR_FINAL_B1, PORCENTAJE_VALOR_PAR) VALUES (202406, 'EXT', '777', 1, 'EXTNEMO', '76000111', 'K', 'BE',"
            " 'CL', 5000, 10, 20240131, 20241399, 42, 101.25);"
            "INSERT INTO YQ_EXTERNA_B1 (PERIODO, FOLIO_OPERACION, ITEM_OPERACION, TIPO_INSTRUMENTO)"
            " VALUES (202405, '778', 1, 'BE')"));
        if (cargaExt) {
            fx.env.exec(QStringLiteral(
                "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT')"));
        }
        ASSERT_TRUE(fx.run().ok) << fx.env.ui().lastMessage().text.toStdString();
        if (!cargaExt) {
            EXPECT_EQ(fx.asWrittenFolios(), QStringList{QStringLiteral("120")});
            continue;
        }
        EXPECT_EQ(fx.asWrittenFolios(), (QStringList{QStringLiteral("120"), QStringLiteral("777")}));
        const QStringList records = fx.records(QStringLiteral("I240628A.TXT"));
        ASSERT_EQ(records.size(), 4);
        const QString& r = records[2];  // "BCU" before "BE"
        EXPECT_EQ(at(r, 1, 17), QStringLiteral("2EXT0000000777001"));
        EXPECT_EQ(at(r, 18, 8), QStringLiteral("20240131"));  // dates written as their numbers
        EXPECT_EQ(at(r, 267, 8), QStringLiteral("20241399"));
        EXPECT_EQ(at(r, 34, 10), QStringLiteral("076000111K"));
        EXPECT_EQ(at(r, 802, 13), digits(5000, 13));  // the purchase value as given
        EXPECT_EQ(at(r, 894, 13), digits(42, 13));
        EXPECT_EQ(at(r, 795, 7), QStringLiteral("1012500"));  // the loaded par percentage

        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.exec(QStringLiteral("SELECT fecha_compra, fecha_vencimiento FROM YQ_SUPER_B1 WHERE folio_operacion = 777"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asDate(0), core::EncodeDate(2024, 1, 31));
        EXPECT_EQ(q.asDate(1), 0);  // month 13: no date
    }
}

// Rows of one instrument, folio and item follow the order of their other columns: the holding of
// portfolio C1 before the external rows (portfolio "XX"), those by operation code whatever order
// they were loaded in; an external row loaded twice is written once.
TEST(B1WriteStep, RowsOfOneInstrumentFolioAndItemFollowTheOrderOfTheirOtherColumns) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    loadExternalRows(fx.env, QStringLiteral(
        "INSERT INTO YQ_EXTERNA_B1 (PERIODO, CODIGO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, TIPO_INSTRUMENTO, PAIS)"
        " VALUES (202406, 'ZZZ', '120', 1, 'BCU', 'CL'), (202406, 'AAA', '120', 1, 'BCU', 'CL'),"
        " (202406, 'MMM', '120', 1, 'BCU', 'CL'), (202406, 'AAA', '120', 1, 'BCU', 'CL'),"
        " (202406, 'BBB', '119', 1, 'BCU', 'CL')"));
    ASSERT_TRUE(fx.run().ok) << fx.env.ui().lastMessage().text.toStdString();
    QStringList operations;
    for (const QString& r : fx.records(QStringLiteral("I240628A.TXT")))
        operations << at(r, 2, 16);
    EXPECT_EQ(operations.mid(1, 5), (QStringList{QStringLiteral("BBB0000000119001"), QStringLiteral("CPA0000000120001"),
                                                 QStringLiteral("AAA0000000120001"), QStringLiteral("MMM0000000120001"),
                                                 QStringLiteral("ZZZ0000000120001")}));
    EXPECT_EQ(operations.size(), 7);
}

// The selection comes in the file's order from the work table's index: over one portfolio merged
// with no sort, over several sorting only the rows of one instrument, folio and item.
TEST(B1WriteStep, TheSelectionIsReadInOrderFromTheIndex) {
    Fixture fx;
    if (dmBaseDatos().Conexion_BaseDatos.kind() != core::DbKind::Sqlite)
        GTEST_SKIP() << "plans are the embedded database's";
    insertHolding(fx.env, kBond);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, 'CORDILLERA', 'C1')"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.exec();
    for (bool consolida : {false, true}) {
        SCOPED_TRACE(consolida);
        fx.form.consolida = consolida;
        fx.form.cartera = consolida ? QStringLiteral("CONSOLIDA") : QStringLiteral("C1");
        const circular1835::B1WriteSelection s = circular1835::b1WriteSelection(fx.form, false);
        core::Query p = dmBaseDatos().Conexion_BaseDatos.query();
        p.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql);
        p.bindAll(s.params);
        p.exec();
        QStringList steps;
        while (p.next())
            steps << p.asString(3);
        const std::string plan = steps.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(steps.filter(QStringLiteral("USING INDEX YQ_SUP_1835_B1_ORDEN")).size(), 2) << plan;
        EXPECT_TRUE(steps.filter(consolida ? QStringLiteral("USE TEMP B-TREE FOR ORDER BY") : QStringLiteral("ORDER BY"))
                        .isEmpty())
            << plan;
    }
}

// A date the work row leaves null is the null date: "18991230", or zeros where the field's rule
// says so; a field the row's kind does not fill (the repo date of a bond) stays zeros.
TEST(B1WriteStep, ANullDatePrintsTheNullDate) {
    Fixture fx;
    fx.env.exec(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('PCT', 'PACTO')"));
    Holding repo = kBond;
    repo.folio = QStringLiteral("130");
    repo.transaccion = QStringLiteral("PCT");
    insertHolding(fx.env, kBond);  // every date but the purchase's left null
    insertHolding(fx.env, repo);   // a repo whose Fecha_Vcto_Pacto is null
    ASSERT_TRUE(fx.run().ok) << fx.env.ui().lastMessage().text.toStdString();
    const QStringList records = fx.records(QStringLiteral("I240628A.TXT"));
    ASSERT_EQ(records.size(), 4);
    struct Field {
        const char* name;
        int pos;
        const char* bond;
        const char* repo;
    };
    const Field fields[] = {
        {"6 fecha_pago", 26, "18991230", "18991230"},
        {"11 fecha_emision", 84, "18991230", "18991230"},
        {"13 fecha_inscripcion", 97, "18991230", "18991230"},
        {"24 fecha_de_prepago", 171, "00000000", "00000000"},
        {"34 fecha_vencimiento", 267, "18991230", "18991230"},
        {"58 fecha_venc_pacto", 403, "00000000", "18991230"},
        {"70 fecha_primer_dividendo", 464, "00000000", "00000000"},
        {"78 fecha_tasacion", 569, "00000000", "00000000"},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(at(records[1], f.pos, 8), QLatin1String(f.bond)) << f.name << " of the bond";
        EXPECT_EQ(at(records[2], f.pos, 8), QLatin1String(f.repo)) << f.name << " of the repo";
    }
}

// An external leasing row's appraisal reaches the file; the as-written copy keeps 0 as its value in
// units and the whole pesos as its value in pesos.
TEST(B1WriteStep, AnExternalLeasingKeepsItsAppraisalOutOfTheUnitColumn) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    loadExternalRows(fx.env, QStringLiteral(
        "INSERT INTO YQ_EXTERNA_B1 (PERIODO, CODIGO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, TIPO_INSTRUMENTO, PAIS,"
        " VALOR_COMERCIAL_UM, VALOR_COMERCIAL_PESOS) VALUES (202406, 'EXT', '779', 1, 'LEASING', 'CL', 1234.5678,"
        " 45678901.75)"));
    ASSERT_TRUE(fx.run().ok) << fx.env.ui().lastMessage().text.toStdString();
    const QStringList records = fx.records(QStringLiteral("I240628A.TXT"));
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(at(records[2], 539, 17), amount(1234.5678, 13, 4));  // "BCU" before "LEASING"
    EXPECT_EQ(at(records[2], 556, 13), digits(45678901, 13));
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT valor_comercial_um, valor_comercial_mc FROM YQ_SUPER_B1 WHERE folio_operacion = 779"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asDouble(0), 0);
    EXPECT_EQ(q.asDouble(1), 45678901);
}

// A numeric column of an external row holding a text that is no number stops the file, naming the
// row, the value and the column, on either connection; whether the row's kind writes the column or
// not, and whatever the text starts with.
TEST(B1WriteStep, AnExternalNumericColumnHoldingNoNumberStopsTheFile) {
    const struct {
        const char* column;
        const char* text;
    } cases[] = {
        {"TASA_EMISION", "3,5"},
        {"VALOR_FINAL_B1", "12abc"},
        {"TIR_COMPRA", "4,25"},
        {"TIR_MERCADO", "x"},
        {"Valor_Nominal_Vigente", "1.000,5"},
        {"COSTO_AMORTIZADO_UM", "s/i"},
        {"FECHA_COMPRA", "2024-01-31"},
        {"valor_pactado", "uno"},
        {"RUT_DEUDOR_MH_LEAS", "1-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        Fixture fx;
        insertHolding(fx.env, kBond);
        loadExternalRows(
            fx.env, QStringLiteral("INSERT INTO YQ_EXTERNA_B1 (PERIODO, CODIGO_OPERACION, FOLIO_OPERACION,"
                                   " ITEM_OPERACION, TIPO_INSTRUMENTO, PAIS, %1) VALUES (202406, 'EXT',"
                                   " '777', 1, 'BE', 'CL', '%2')")
                        .arg(QLatin1String(c.column), QLatin1String(c.text)));
        EXPECT_FALSE(fx.run().ok);
        const QString said = fx.env.ui().lastMessage().text;
        EXPECT_EQ(
            said.section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("Folio 777 ítem 1: YQ_EXTERNA_B1: El valor \"%1\" del campo %2 no es un número")
                .arg(QLatin1String(c.text), QString::fromLatin1(c.column).toUpper()));
        EXPECT_TRUE(said.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("No se generó el archivo ")))
            << said.toStdString();
        EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST(B1WriteStep, MissingInputsEndTheStepWithTheirMessage) {
    struct Case {
        void (*blank)(B1FormInputs&);
        const char* message;
    };
    const Case cases[] = {
        {[](B1FormInputs& f) { f.cartera.clear(); }, "Seleccione una Cartera"},
        {[](B1FormInputs& f) { f.fechaProceso = 0; }, "Seleccione Fecha Proceso"},
        {[](B1FormInputs& f) { f.directorioDestino.clear(); }, "Seleccione Directorio destino"},
    };
    for (const Case& c : cases) {
        Fixture fx;
        c.blank(fx.form);
        EXPECT_FALSE(fx.run().ok);
        EXPECT_EQ(fx.env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST(B1WriteStep, AnUnknownCompanyIdentityWritesNothing) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    fx.env.exec(QStringLiteral("DELETE FROM YQ_SYS_IDENTIDAD"));
    EXPECT_FALSE(fx.run().ok);
    EXPECT_EQ(fx.env.ui().lastMessage().text, QStringLiteral("No Existe Información para Código de IdentidadCORDILLERA"));
    EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace

namespace {

TEST(B1WriteStep, TheSeparatedTextCopyListsTheAsWrittenRowsInFileOrder) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    insertHolding(fx.env, kRepo);
    ASSERT_TRUE(fx.run().ok);
    const QString target = QDir(fx.dir.path()).filePath(QStringLiteral("B1.csv"));
    fx.env.ui().answerFileName(target);
    ASSERT_TRUE(circular1835::exportaArchivoB1Csv(fx.form, fx.env.ui()));
    EXPECT_EQ(fx.env.ui().lastMessage().text, QStringLiteral("El Archivo se Genero exitosamente"));
    QStringList lines;
    ASSERT_TRUE(core::readAnsiLines(target, lines));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("tipo;codigo_operacion;folio_operacion;item_operacion;fecha_compra;")))
        << lines[0].toStdString();
    // Ordered by instrument: the bond, then the repo.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2;CPA;120;1;"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2;CPA;95;2;"))) << lines[2].toStdString();

    // A cancelled save dialog writes nothing.
    fx.env.ui().answerFileName(QString());
    QFile::remove(target);
    EXPECT_FALSE(circular1835::exportaArchivoB1Csv(fx.form, fx.env.ui()));
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace

#include "session/startup/RunId.h"

namespace {

TEST(B1WriteStep, UnderConsolidationTheRunsCompaniesAndPortfoliosAreWritten) {
    Fixture fx;
    Holding inC2 = kRepo;
    inC2.cartera = QStringLiteral("C2");
    Holding inC3 = kBond;
    inC3.folio = QStringLiteral("300");
    inC3.cartera = QStringLiteral("C3");
    for (const Holding& h : {kBond, inC2, inC3}) {
        insertHolding(fx.env, h);
    }
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:pid, 'CORDILLERA', :c)"));
    for (const char* cartera : {"C1", "C2"}) {
        q.bind(QStringLiteral(":pid"), session::RunId());
        q.bind(QStringLiteral(":c"), cartera);
        q.exec();
    }
    fx.form.consolida = true;
    fx.form.cartera = QStringLiteral("CONSOLIDA");
    const auto outcome = fx.run();
    ASSERT_TRUE(outcome.ok) << fx.env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("I240628A.TXT"));  // C1's group
    EXPECT_EQ(fx.asWrittenFolios(), (QStringList{QStringLiteral("95"), QStringLiteral("120")}));
}

}  // namespace

// An insert that fails mid-file, on an internal row after external ones: the run fails with the one
// database error box, which names the as-written insert by its columns' parameters, and leaves no
// file and the earlier as-written rows.
TEST(B1WriteStep, AnInsertFailingMidFileSaysTheAsWrittenInsertAndKeepsTheEarlierRows) {
    Fixture fx;
    insertHolding(fx.env, kBond);
    ASSERT_TRUE(fx.run().ok);
    QFile::remove(QDir(fx.dir.path()).filePath(QStringLiteral("I240628A.TXT")));
    insertHolding(fx.env, kRepo);
    for (const char* folio : {"121", "122", "123"}) {
        Holding more = kBond;
        more.folio = QLatin1String(folio);
        insertHolding(fx.env, more);
    }
    loadExternalRows(fx.env, QStringLiteral(
        "INSERT INTO YQ_EXTERNA_B1 (PERIODO, CODIGO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, TIPO_INSTRUMENTO, PAIS)"
        " VALUES (202406, 'EXT', '1', 1, 'BCU', 'CL'), (202406, 'EXT', '2', 1, 'BCU', 'CL')"));
    const test::TableSnapshot table(fx.env, {QStringLiteral("YQ_SUPER_B1")});
    fx.env.ui().clear();
    // The file's order: the external BCU 1 and 2, then the bonds 120 to 123, then the repo.
    test::inject(fx.env, test::Fault::raise(QStringLiteral("YQ_SUPER_B1"), 4));

    EXPECT_FALSE(fx.run().ok);
    const auto& said = fx.env.ui().messages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.front().title, QStringLiteral("Error en Base de Datos"));
    QStringList parameters;
    for (const QString& c : circular1835::b1AsWrittenColumns())
        parameters << QLatin1Char(':') + c;
    const QString insert = QStringLiteral("INSERT INTO YQ_SUPER_B1 (%1) VALUES (%2)")
                               .arg(circular1835::b1AsWrittenColumns().join(QStringLiteral(", ")),
                                    parameters.join(QStringLiteral(", ")));
    EXPECT_TRUE(said.front().text.startsWith(QStringLiteral("Número de errores: 1\nMensaje.........: ")));
    EXPECT_TRUE(said.front().text.contains(test::kInjectedFault));
    EXPECT_TRUE(said.front().text.endsWith(QStringLiteral("\nEl error se produjo en la instrucción\n\n") + insert +
                                           QLatin1Char('\n')))
        << said.front().text.toStdString();
    EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(test::TableSnapshot(fx.env, {QStringLiteral("YQ_SUPER_B1")}) == table);
    EXPECT_FALSE(fx.env.db().InTransaction());
}

namespace {

// The purchase value is the item's invested amount times the holding's original nominal over the
// item's nominal: 2,000,000 x 1,000 / 4,000 = 500,000 for the bond. The original nominal is summed
// over the holding's rows, one in the ordinary file, so a NULL gives no nominal (0) and a text that
// is no number reads as 0; in the VaR variant a holding marked twice for the date sums it twice.
TEST(B1WriteStep, ThePurchaseValueTakesTheHoldingsOriginalNominal) {
    struct Case {
        const char* name;
        const char* original;  // SQL of VALOR_NOMINAL_ORIGINAL
        int marks;             // VaR marks of the date; 0: the ordinary file
        qint64 valorCompra;
    };
    const Case cases[] = {
        {"a number", "1000", 0, 500000},
        {"NULL", "NULL", 0, 0},
        {"a text that is no number", "'n/a'", 0, 0},
        {"a text that is a number, stored as one", "'2000'", 0, 1000000},
        {"marked once for VaR", "1000", 1, 500000},
        {"marked twice for VaR", "1000", 2, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fx;
        insertHolding(fx.env, kBond);
        fx.env.exec(QStringLiteral("UPDATE YQ_SUP_1835_B1 SET VALOR_NOMINAL_ORIGINAL = %1").arg(QLatin1String(c.original)));
        for (int m = 0; m < c.marks; ++m)
            fx.env.exec(QStringLiteral("INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '120', 1, '2024-06-28')"));
        const auto outcome = fx.run(c.marks > 0);
        ASSERT_TRUE(outcome.ok) << fx.env.ui().lastMessage().text.toStdString();
        const QStringList records = fx.records(QFileInfo(outcome.archivo).fileName());
        ASSERT_EQ(records.size(), 3);
        EXPECT_EQ(at(records[1], 802, 13), digits(double(c.valorCompra), 13));
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.exec(QStringLiteral("SELECT valor_compra FROM YQ_SUPER_B1"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asDouble(0), double(c.valorCompra));
    }
}

}  // namespace
