// Files B16 and DP written from the six derivative position registers: the demo closing read back
// field by field, the codes without equivalence, the amounts' forms, the checks, and runs that fail
// half way leaving the earlier file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

#include "circular1743/files/PositionCopies.h"
#include "circular1743/files/PositionFileLayouts.h"
#include "circular1743/files/PositionFileWrite.h"
#include "circular1743/files/TFrmGeneracionB16.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using circular1743::PositionFile;
namespace gen = generator;

namespace {

constexpr TDateTime kCierre = 45471;  // 28/06/2024, the demo closing
constexpr TDateTime kJulio = 45504;   // 31/07/2024: the tests' own rows

QString at(const QString& record, int pos, int width) {
    return record.mid(pos - 1, width);
}
QString pad(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '));
}
QString zeros(int width) {
    return QString(width, QLatin1Char('0'));
}

struct FileRun {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    gen::ErrorList errores{60};
    gen::Inputs form;

    FileRun() {
        test::startDemoUserSession();
        form.cartera = QStringLiteral("VIDA01");
        form.fechaProceso = kCierre;
        form.directorioDestino = dir.path();
    }
    gen::WriteOutcome write(PositionFile file) {
        return circular1743::writePositionFile(file, form, errores, env.ui(), progress);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList records(const QString& name) const {
        QString text = QString::fromLatin1(bytes(name));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    void writeEarlier(const QString& name) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
};

// One expected field: position, the characters.
struct Expected {
    int pos;
    QString text;
};

void expectFields(const QString& record, std::initializer_list<Expected> fields) {
    for (const Expected& e : fields)
        EXPECT_EQ(at(record, e.pos, static_cast<int>(e.text.size())), e.text) << "position " << e.pos;
}

}  // namespace

TEST(PositionFileLayouts, EveryRecordIsContiguousAndOfItsLength) {
    struct Case {
        const circular1743::PositionFileLayouts& layouts;
        int header;
        int details[6];
    } const cases[] = {
        {circular1743::b16Layouts(), 468, {438, 440, 438, 438, 438, 438}},
        {circular1743::dpLayouts(), 413, {413, 413, 413, 413, 413, 413}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::layoutProblem(*c.layouts.header), QString());
        EXPECT_EQ(core::layoutProblem(*c.layouts.trailer), QString());
        EXPECT_EQ(c.layouts.header->length, c.header);
        EXPECT_EQ(c.layouts.trailer->length, c.header);
        for (int tipo = 2; tipo <= 7; ++tipo) {
            SCOPED_TRACE(c.layouts.detailOf(tipo).name.toStdString());
            EXPECT_EQ(core::layoutProblem(c.layouts.detailOf(tipo)), QString());
            EXPECT_EQ(c.layouts.detailOf(tipo).length, c.details[tipo - 2]);
        }
    }
}

// The demo closing of the Vida portfolio: one option, two currency forwards, one rate forward,
// one equity forward, two swaps and one repo.
TEST(PositionFiles, TheB16FileOfTheDemoClosingReadsBackFieldByField) {
    FileRun run;
    const gen::WriteOutcome outcome = run.write(PositionFile::B16);
    ASSERT_TRUE(outcome.ok) << run.env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("DP240628S.TXT"));
    EXPECT_TRUE(run.errores.empty());
    EXPECT_EQ(run.env.ui().lastMessage().text,
              QStringLiteral("El archivo DP240628S.TXT ha sido creado\nen la carpeta: ") +
                  QDir::toNativeSeparators(QDir(run.dir.path()).absolutePath() + QLatin1Char('/')));

    const QStringList r = run.records(QStringLiteral("DP240628S.TXT"));
    ASSERT_EQ(r.size(), 10);
    QString tipos;
    for (const QString& rec : r)
        tipos += rec.left(1);
    EXPECT_EQ(tipos, QStringLiteral("1233456678"));
    const int lengths[] = {468, 438, 440, 440, 438, 438, 438, 438, 438, 468};
    for (int i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i].size(), lengths[i]) << "record " << i + 1;

    // RUT 96812370-K of the company behind the portfolio.
    expectFields(
        r[0], {{2, QStringLiteral("096812370K")}, {72, QStringLiteral("202406")}, {78, QString(391, u' ')}});
    EXPECT_TRUE(at(r[0], 12, 60).startsWith(QStringLiteral("Compa")));

    // Option 7001: instrument OPC, long amount 450000000, a zero short amount, delta 0.42, beta 1.1.
    expectFields(r[1], {{2, pad(QStringLiteral("OPC"), 10)},
                        {12, QStringLiteral("0000007001")},
                        {22, QStringLiteral("001")},
                        {25, QStringLiteral("2024041520241015")},
                        {41, QStringLiteral("00183")},
                        {46, pad(QStringLiteral("Banco del Estado de Chile"), 60)},
                        {106, QStringLiteral("CLNR")},
                        {110, pad(QStringLiteral("AA"), 15)},
                        {125, pad(QStringLiteral("SQM-B"), 30)},
                        {185, QStringLiteral("00000045000000000")},
                        {202, QStringLiteral("-") + zeros(17)},
                        {220, QStringLiteral("0000010000")},
                        {230, pad(QStringLiteral("$$"), 6)},
                        {236, QStringLiteral("00000465000000")},
                        {250, QStringLiteral("00000448000000")},
                        {264, QStringLiteral("04200")},
                        {269, QStringLiteral("+0110")},
                        {274, pad(QStringLiteral("180D"), 10)},
                        {320, QStringLiteral("000000350000000")},
                        {341, QStringLiteral("00000044800000000")},
                        {358, QStringLiteral("000010")},
                        {364, pad(QStringLiteral("RT"), 5)},
                        {369, pad(QStringLiteral("CARTERA PROPIA"), 30)},
                        {399, QString(40, u' ')}});
    // Currency forward 7101: USD against CLP; the stored short amount 935000000 is written negative.
    expectFields(r[2], {{2, pad(QStringLiteral("FWD"), 10)},
                        {12, QStringLiteral("0000007101")},
                        {160, QStringLiteral("USD   CLP   ")},
                        {172, QStringLiteral("00000000100000000")},
                        {189, QStringLiteral("-00000093500000000")},
                        {207, QStringLiteral("00093500")},
                        {215, QStringLiteral("00094120")},
                        {239, QStringLiteral("00094434")},
                        {247, QStringLiteral("000002610000000002520000")},
                        {271, QString(170, u' ')}});
    // Rate forward 7201: no fund named, so the own portfolio; the rates as typed.
    expectFields(r[4], {{2, pad(QStringLiteral("FWT"), 10)},
                        {130, pad(QStringLiteral("CARTERA PROPIA"), 30)},
                        {160, pad(QStringLiteral("BCU0300325"), 30)},
                        {190, QStringLiteral("00000000002000000")},
                        {207, pad(QStringLiteral("UF"), 6)},
                        {213, pad(QStringLiteral("TAB 5,10%"), 30) + pad(QStringLiteral("4,95%"), 30)},
                        {289, pad(QStringLiteral("1A"), 10)},
                        {299, QStringLiteral("075000000000")}});
    // Equity forward 7301.
    expectFields(r[5], {{2, pad(QStringLiteral("FWA"), 10)},
                        {160, pad(QStringLiteral("COPEC"), 30)},
                        {213, QStringLiteral("000000705000") + QStringLiteral("000000712000")},
                        {253, pad(QStringLiteral("ACC"), 10)}});
    // Swap 7401 (7403 follows): rates of the legs with four decimals, the fund last.
    expectFields(r[6], {{2, pad(QStringLiteral("SWP"), 10)},
                        {12, QStringLiteral("0000007401")},
                        {185, QStringLiteral("00000000001000000")},
                        {202, QStringLiteral("-00000000037000000")},
                        {220, pad(QStringLiteral("UF"), 6) + pad(QStringLiteral("$$"), 6)},
                        {232, pad(QStringLiteral("UF+2,10%"), 30)},
                        {292, QStringLiteral("03750000") + QStringLiteral("021000") +
                                  QStringLiteral("056000") + QStringLiteral("03762000")},
                        {404, pad(QStringLiteral("RT"), 5) + pad(QStringLiteral("CARTERA PROPIA"), 30)}});
    EXPECT_EQ(at(r[7], 12, 10), QStringLiteral("0000007403"));
    // Repo 8504: the transaction's code, the issuer's RUT, the market currency in four characters.
    expectFields(r[8], {{2, pad(QStringLiteral("PC"), 10)},
                        {12, QStringLiteral("0000008504")},
                        {25, QStringLiteral("2024061420240715")},
                        {108, QStringLiteral("RE")},
                        {110, pad(QStringLiteral("BCU0300130"), 30)},
                        {140, QStringLiteral("00000011650000000")},
                        {157, pad(QStringLiteral("UF"), 6)},
                        {193, QStringLiteral("0970290001")},
                        {203, QStringLiteral("000000030000000")},
                        {218, QStringLiteral("024000") + QStringLiteral("030000")},
                        {258, QStringLiteral("00000000") + QStringLiteral("00094317")},
                        {320, zeros(14) + QStringLiteral("$$  ") + QStringLiteral("000000116186")},
                        {350, QString(89, u' ')}});
    expectFields(r[9], {{1, QStringLiteral("80000010")}, {9, QString(460, u' ')}});
}

TEST(PositionFiles, TheDPFileOfTheDemoClosingReadsBackFieldByField) {
    FileRun run;
    const gen::WriteOutcome outcome = run.write(PositionFile::DP);
    ASSERT_TRUE(outcome.ok) << run.env.ui().lastMessage().text.toStdString();
    // The period only: no day and no group letter.
    EXPECT_EQ(QFileInfo(outcome.archivo).fileName(), QStringLiteral("DP2406.TXT"));

    const QStringList r = run.records(QStringLiteral("DP2406.TXT"));
    ASSERT_EQ(r.size(), 10);
    for (const QString& rec : r)
        EXPECT_EQ(rec.size(), 413) << rec.left(1).toStdString();
    expectFields(r[0], {{1, QStringLiteral("1096812370K")}, {72, QStringLiteral("202406")}});
    expectFields(r[1], {{1, QStringLiteral("2OPC  00007001")},
                        {15, QStringLiteral("01")},
                        {17, QStringLiteral("2024041520241015")},
                        {102, QStringLiteral("AA   ")},
                        {167, QStringLiteral("00000045000000000")},
                        {184, QStringLiteral("-") + zeros(17)},
                        {212, QStringLiteral("$$  ")},
                        {244, QStringLiteral("04200") + QStringLiteral("0110")},
                        {299, QStringLiteral("0000003500000") + QStringLiteral("$$  ")},
                        {339, QStringLiteral("RT") + pad(QStringLiteral("CARTERA PROPIA"), 30)},
                        {371, QString(43, u' ')}});
    expectFields(r[2], {{1, QStringLiteral("3FWD  00007101")},
                        {107, QStringLiteral("RT")},
                        {139, QStringLiteral("USD CLP ")},
                        {164, QStringLiteral("-00000093500000000")},
                        {206, QStringLiteral("094120")},
                        {212, QStringLiteral("00094434")}});
    expectFields(r[4], {{1, QStringLiteral("4FWT  00007201")}, {186, QStringLiteral("UF  ")}});
    expectFields(r[6], {{1, QStringLiteral("6SWP  00007401")},
                        {202, QStringLiteral("UF  $$  ")},
                        {270, QStringLiteral("03750000021000056000")},
                        {382, QStringLiteral("RT") + pad(QStringLiteral("CARTERA PROPIA"), 30)}});
    expectFields(r[8], {{1, QStringLiteral("7PC   00008504")},
                        {149, QStringLiteral("UF  ")},
                        {183, QStringLiteral("0970290001")},
                        {310, zeros(14) + QStringLiteral("$$  000000116186")},
                        {340, QString(74, u' ')}});
    expectFields(r[9], {{1, QStringLiteral("80000010")}, {9, QString(405, u' ')}});
}

// Rows of the tests' own date: codes without equivalence, empty currencies, funds and the amounts'
// rounding and signs.
TEST(PositionFiles, UntranslatedCodesAreWrittenAsStoredAndListed) {
    FileRun run;
    run.form.fechaProceso = kJulio;
    run.env.exec(QStringLiteral(
        // An equivalence that starts after the closing date is not used.
        "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
        "Fecha_Hasta,"
        " Codigo_Equiv) VALUES ('SUPER', 'MONEDA', 'EUR', '2024-08-01', NULL, 'EU');"
        "INSERT INTO YQ_SUP_1743_TIPO2 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion,"
        " Item_Operacion, Monto_Activo_PosCorta, Moneda_Derivado, Moneda_Prima_opcion, Beta_ActivoSub, "
        "Monto_Vertice,"
        " Fondo, Nombre_Fondo) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', 'XOP', 1, 1, -1234.5, 'EUR', "
        "'', -1.25,"
        " 12.996, ' ', 'FONDO OCULTO');"
        "INSERT INTO YQ_SUP_1743_TIPO3 (Empresa, Cartera, Fecha_Proceso, Instrumento, Folio_Operacion,"
        " Item_Operacion, Monto_Activo_PosCorta, Fondo, Nombre_Fondo) VALUES ('CORDILLERA', 'VIDA01', "
        "'2024-07-31',"
        " 'FWM', 2, 1, 1234.5, 'F1', 'FONDO UNO');"
        "INSERT INTO YQ_SUP_1743_TIPO7 (Empresa, Cartera, Fecha_Proceso, Tipo_Operacion, Folio_Operacion,"
        " Item_Operacion, Moneda_Mdo) VALUES ('CORDILLERA', 'VIDA01', '2024-07-31', ' VPX ', 3, 1, '')"));
    const gen::WriteOutcome outcome = run.write(PositionFile::B16);
    ASSERT_TRUE(outcome.ok) << run.env.ui().lastMessage().text.toStdString();
    const QStringList r = run.records(QStringLiteral("DP240731S.TXT"));
    ASSERT_EQ(r.size(), 5);
    expectFields(r[1], {{2, pad(QStringLiteral("XOP"), 10)},
                        {202, QStringLiteral("-00000000000123450")},
                        {230, pad(QStringLiteral("EUR"), 6)},
                        {269, QStringLiteral("-0125")},
                        {284, QStringLiteral("000000001300")},
                        {335, QString(6, u' ')},
                        {369, pad(QStringLiteral("CARTERA PROPIA"), 30)}});
    expectFields(r[2],
                 {{189, QStringLiteral("-00000000000123450")}, {130, pad(QStringLiteral("FONDO UNO"), 30)}});
    expectFields(r[3], {{2, pad(QStringLiteral("VPX"), 10)}, {334, QStringLiteral("    ")}});

    // Newest first; the empty currencies gave none.
    QStringList listed;
    for (const gen::ErrorRow& e : run.errores.rows())
        listed << e.moduloError;
    EXPECT_EQ(
        listed,
        (QStringList{
            QStringLiteral("Equivalencia(SUPERVAR) :  : No existe Código de Equivalencia Para "
                           "Transaccion :VPX"),
            QStringLiteral("Equivalencia(SUPER) :  : No existe Código de Equivalencia Para Moneda :EUR"),
            QStringLiteral("Equivalencia(SUPER) :  : No existe Código de Equivalencia Para "
                           "Instrumento :XOP"),
        }));
}

TEST(PositionFiles, AClosingWithoutRowsGivesTheHeaderAndTheTrailer) {
    FileRun run;
    run.form.fechaProceso = kJulio;
    ASSERT_TRUE(run.write(PositionFile::DP).ok);
    const QStringList r = run.records(QStringLiteral("DP2407.TXT"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], QStringLiteral("80000002") + QString(405, u' '));
}

TEST(PositionFiles, AConsolidatedRunTestsCompanyAndPortfolioEachByItself) {
    FileRun run;
    const qint64 pid = session::RunId();
    run.env.exec(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA',"
                       " 'VIDA01'), (%1, 'OTRA', 'P2');"
                       "INSERT INTO YQ_SUP_1743_TIPO2 (Empresa, Cartera, Fecha_Proceso, Instrumento,"
                       " Folio_Operacion, Item_Operacion) VALUES ('CORDILLERA', 'P2', '2024-07-31', 'OPC',"
                       " 11, 1), ('OTRA', 'VIDA01', '2024-07-31', 'OPC', 12, 1), ('OTRA', 'P3',"
                       " '2024-07-31', 'OPC', 13, 1)")
            .arg(pid));
    run.form.cartera = QStringLiteral("CONSOLIDA");
    run.form.consolida = true;
    run.form.fechaProceso = kJulio;
    ASSERT_TRUE(run.write(PositionFile::DP).ok) << run.env.ui().lastMessage().text.toStdString();
    const QStringList r = run.records(QStringLiteral("DP2407.TXT"));
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(at(r[1], 7, 8) + at(r[2], 7, 8), QStringLiteral("0000001100000012"));
}

TEST(PositionFiles, MissingInputsAndIdentityWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(FileRun&)> change;
        QString message;
    } const cases[] = {
        {"no portfolio", [](FileRun& r) { r.form.cartera.clear(); },
         QStringLiteral(" Debe Seleccionar Cartera")},
        {"no date", [](FileRun& r) { r.form.fechaProceso = 0; },
         QStringLiteral("Debe Seleccionar Fecha Proceso")},
        {"no folder", [](FileRun& r) { r.form.directorioDestino.clear(); },
         QStringLiteral("Seleccione Directorio Destino")},
        {"no identity",
         [](FileRun& r) {
             r.env.exec(QStringLiteral("DELETE FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = 'CORDILLERA'"));
         },
         QStringLiteral("No Existe Información para Códigio de Identidad")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileRun run;
        c.change(run);
        EXPECT_FALSE(run.write(PositionFile::B16).ok);
        EXPECT_EQ(run.env.ui().lastMessage().text, c.message);
        EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::Files), QStringList());
    }
}

// A row that cannot be written and a table gone half way through the file: the run fails and the
// earlier file stays as it was.
TEST(PositionFiles, ARunThatFailsHalfWayKeepsTheEarlierFile) {
    {
        FileRun run;
        run.writeEarlier(QStringLiteral("DP240628S.TXT"));
        run.env.ui().answerQuestion(true);
        // Eleven digits do not fit the folio's ten: no digit is dropped silently.
        run.env.exec(
            QStringLiteral("UPDATE YQ_SUP_1743_TIPO5 SET Folio_Operacion = 12345678901"
                           " WHERE Fecha_Proceso = '2024-06-28'"));
        EXPECT_FALSE(run.write(PositionFile::B16).ok);
        EXPECT_TRUE(run.env.ui().lastMessage().text.contains(QStringLiteral("FOLIO_OPERACION")));
        EXPECT_TRUE(run.env.ui().lastMessage().text.startsWith(QStringLiteral("Tipo 5, folio 12345678901")));
        EXPECT_EQ(run.bytes(QStringLiteral("DP240628S.TXT")), QByteArray("anterior\r\n"));
    }
    {
        FileRun run;
        run.writeEarlier(QStringLiteral("DP2406.TXT"));
        run.env.ui().answerQuestion(true);
        test::inject(run.env, test::Fault::dropTable(QStringLiteral("YQ_SUP_1743_TIPO6")));
        EXPECT_FALSE(run.write(PositionFile::DP).ok);
        EXPECT_GE(test::databaseErrorBoxes(run.env), 1);
        EXPECT_FALSE(run.env.ui().contains(QStringLiteral("ha sido creado")));
        EXPECT_EQ(run.bytes(QStringLiteral("DP2406.TXT")), QByteArray("anterior\r\n"));
    }
    {
        // The user cancels after the third record.
        struct CancelsAtThree : core::NullProgress {
            void setRecord(int done) override {
                NullProgress::setRecord(done);
                if (done == 3)
                    cancel();
            }
        };
        FileRun run;
        CancelsAtThree progress;
        run.writeEarlier(QStringLiteral("DP2406.TXT"));
        run.env.ui().answerQuestion(true);
        EXPECT_FALSE(
            circular1743::writePositionFile(PositionFile::DP, run.form, run.errores, run.env.ui(), progress)
                .ok);
        EXPECT_EQ(run.env.ui().lastMessage().text,
                  QStringLiteral("Generación cancelada: el archivo DP2406.TXT no se modificó"));
        EXPECT_EQ(run.bytes(QStringLiteral("DP2406.TXT")), QByteArray("anterior\r\n"));
    }
}

TEST(PositionFiles, TheCopiesWriteEachRegisterAndACancelSkipsOnlyItsType) {
    FileRun run;
    const QString copia2 = run.path(QStringLiteral("b16_2.csv"));
    const QString copia7 = run.path(QStringLiteral("b16_7.csv"));
    run.env.ui().answerFileName(copia2);
    for (int tipo = 3; tipo <= 6; ++tipo)
        run.env.ui().answerFileName(QString());
    run.env.ui().answerFileName(copia7);
    EXPECT_TRUE(circular1743::copyPositionTables(PositionFile::B16, run.form, run.env.ui()));
    EXPECT_TRUE(run.env.ui().contains(QStringLiteral("El Archivo (Tipo 2) se Genero exitosamente")));

    QFile f2(copia2);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QStringList lines2 = QString::fromLatin1(f2.readAll())
                                   .remove(QLatin1Char('\r'))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines2.size(), 2);
    EXPECT_TRUE(lines2[0].startsWith(QStringLiteral("TIPO;INSTRUMENTO;FOLIO_OPERACION;")))
        << lines2[0].toStdString();
    EXPECT_TRUE(lines2[1].startsWith(QStringLiteral("2;OPC;7001;")));
    QFile f7(copia7);
    ASSERT_TRUE(f7.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f7.readAll().startsWith("TIPO;FECHA_PROCESO;EMPRESA;CARTERA;TIPO_OPERACION;"));
}

TEST(PositionFiles, TheWindowOpensTheChosenRegisterAndOffersCopiesAfterAFile) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    TFrmGeneracionB16 window;
    EXPECT_FALSE(window.BtnTXT->isEnabled());
    const char* const names[] = {"FrmPosMensual1743Tip2", "FrmPosMensual1743Tip3", "FrmPosMensual1743Tip4",
                                 "FrmPosMensual1743Tip5", "FrmPosMensual1743Tip6", "FrmPosMensual1743Tip7"};
    for (int i = 0; i < 6; ++i) {
        window.RG_MantItems[i]->setChecked(true);
        QString opened;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            opened = d.objectName();
            d.reject();
        });
        window.BTN_DatsoClick();
        EXPECT_EQ(opened, QString::fromLatin1(names[i]));
    }

    QTemporaryDir dir;
    window.Combo_Cartera->setEditText(QStringLiteral("VIDA01"));
    window.Fecha_Proceso->setText(QStringLiteral("28/06/2024"));
    window.DirectoryEdit1->setText(dir.path());
    window.BtnGeneraClick();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("DP240628S.TXT"))));
    EXPECT_TRUE(window.BtnTXT->isEnabled());
    EXPECT_TRUE(window.Combo_Cartera->isEnabled());
}
