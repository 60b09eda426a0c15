// unity-build: separate (its file-local names repeat those of a file beside it)
// File B14: the demo's committed bond, with its B1 row, read at its closing of 29 March 2024 into two work
// rows (one per open margin operation pledging it) and its file read back field by field against them (the
// characters computed here from each field's rule, and the prorated values by hand), the rows the
// read step refuses, a database failure half way through the write, and the csv copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "circular1835/b12_b14/B14ReadStep.h"
#include "circular1835/b12_b14/B14WriteStep.h"
#include "circular1835/support/ErrorTexts.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace fx = test::fixed;

namespace {

// The B1 read step's row of the committed bond at the closing, which file B14 takes its ticker,
// currency and provision from.
void insertB1Row(test::TestEnv& env) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
        " Nemotecnico, Nemotecnico_txt, Moneda_Equiv, Valor_Nominal, Provision_UM, Provision_MC) VALUES"
        " ('CORDILLERA', 'VIDA01', '2024-03-29', 'CRF', '1001', 1, 'BCU0300130', 'BCU0300130', 'UF', 10000,"
        " 10, 372000)"_s);
}

// The detail's fields 2 to 22: column, width and kind (t text, n integer part, a 13+4 amount).
struct Field {
    const char* column;
    int width;
    char kind;
};
const Field kFields[] = {
    {"RUT_CONTRAPARTE_NACIONAL", 9, 'n'},
    {"DV_CONTRAPARTE_NACIONAL", 1, 't'},
    {"LEI_CONTRAPARTE_EXTRANJERA", 20, 't'},
    {"NOMBRE_CONTRAPARTE_GARANTIA", 100, 't'},
    {"NACION_CONTRAPARTE_GARANTIA", 2, 't'},
    {"RELACIONADO", 2, 't'},
    {"POSICION_COMPANIA", 2, 't'},
    {"TIPO_GARANTIA", 2, 't'},
    {"IDENTIFICADOR_GARANTIA", 14, 't'},
    {"TIPO_ACTIVO_EN_GARANTIA", 10, 't'},
    {"FOLIO_INSTRU_GARANTIA", 10, 'n'},
    {"ITEM_INSTRU_GARANTIA", 3, 'n'},
    {"VALOR_NOMINAL_INSTRU_GARANTIA", 17, 'a'},
    {"CODIGO_IDENTI_INSTRU_GARANTIA", 30, 't'},
    {"MONEDA_DENOMI_ACTIVO_GARANTIA", 6, 't'},
    {"CLASIF_RIESGO_PAIS", 4, 't'},
    {"VALOR_CONTAB_ACTIVO_GARAN_UM", 17, 'a'},
    {"VALOR_CONTAB_ACTIVO_GARAN_MC", 13, 'n'},
    {"VALOR_RAZO_ACTIVO_GARAN_UM", 17, 'a'},
    {"VALOR_RAZO_ACTIVO_GARAN_MC", 13, 'n'},
    {"CUENTA_EEFF_REGISTRO_GARANTIA", 7, 'n'},
};

class B14FileTest : public ::testing::Test {
  protected:
    B14FileTest() {
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 3, 29);
        form.directorioDestino = dir.path();
        insertB1Row(env);
    }
    generator::ReadOutcome read() { return circular1835::ejecutaLecturaB14(form, errores); }
    generator::WriteOutcome write() {
        return circular1835::generaArchivoB14(form, true, env.ui(), progress);
    }
    QStringList records(const QString& path) { return test::fileRecords(path); }
    QStringList errorTexts() const { return test::errorTexts(errores); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::Inputs form;
    generator::ErrorList errores;
};

TEST_F(B14FileTest, TheDemoFileReadsBackFieldByFieldAsItsWorkRows) {
    ASSERT_EQ(read().insertados, 2) << errorTexts().join(u'\n').toStdString();
    const auto out = write();
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(QFileInfo(out.archivo).fileName().left(7), u"G240329"_s);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 4);
    for (const QString& line : r)
        EXPECT_EQ(line.size(), 300);
    EXPECT_EQ(r[0].left(11), u"1096812370K"_s);
    EXPECT_EQ(r[0].mid(71, 6), u"202403"_s);
    EXPECT_EQ(r[0].mid(77), QString(223, u' '));
    EXPECT_EQ(r[3], u"3000004"_s + QString(293, u' '));

    core::Query w = env.db().query();
    w.exec(u"SELECT * FROM YQ_SUP_1835_B14 ORDER BY IDENTIFICADOR_GARANTIA"_s);
    QStringList identifiers;
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(w.next());
        const QString& line = r[i];
        identifiers << w.asString(u"IDENTIFICADOR_GARANTIA"_s);
        EXPECT_EQ(line.left(1), u"2"_s);
        int at = 1;
        for (const Field& f : kFields) {
            const QString c = QString::fromLatin1(f.column);
            QString expected;
            if (f.kind == 't')
                expected = fx::text(w.asString(c).trimmed(), f.width);
            else if (f.kind == 'n')
                expected = fx::padded(qint64(std::trunc(w.asDouble(c))), f.width);
            else
                expected = fx::amount(w.asDouble(c), 13, 4);
            EXPECT_EQ(line.mid(at, f.width).toStdString(), expected.toStdString()) << f.column;
            at += f.width;
        }
    }
    // Written in the identifiers' order: the foreign bank's 000501, then BancoEstado's 000502.
    EXPECT_EQ(identifiers, (QStringList{u"202403CG000501"_s, u"202403CG000502"_s}));

    // By hand, BancoEstado pledges 4,000 of 10,000 (p = 0.4): book value in UF
    // 0.4 x (9950.1234 - 10 x 4000 / 10000) = 3978.44936, written 3978.4494; in thousands
    // round(0.4 x (372600000 - 372000 x 0.4)) / 1000 = 148980.48, written truncated; fair value
    // round(0.4 x 373001600 / 1000) = 149201.
    const QString estado = r[2];
    EXPECT_EQ(estado.mid(1, 10),
              u"097030000"
              "7"_s);
    EXPECT_EQ(estado.mid(11, 20), QString(20, u' '));
    EXPECT_EQ(estado.mid(131, 8), u"CLNRCGMI"_s);
    EXPECT_EQ(estado.mid(176, 17), u"00000000040000000"_s);
    EXPECT_EQ(estado.mid(229, 4), u"A   "_s);
    EXPECT_EQ(estado.mid(233, 17), u"00000000039784494"_s);
    EXPECT_EQ(estado.mid(250, 13), u"0000000148980"_s);
    EXPECT_EQ(estado.mid(280, 13), u"0000000149201"_s);
    // The foreign bank (p = 0.15): no RUT, a blank check digit, its LEI; round(0.15 x 373001600 /
    // 1000) = round(55950.24) = 55950.
    const QString extranjero = r[1];
    EXPECT_EQ(extranjero.mid(1, 30), u"000000000 7H6GLXDRUGQFU57RNE97"_s);
    EXPECT_EQ(extranjero.mid(131, 8), u"USNRCGMV"_s);
    EXPECT_EQ(extranjero.mid(280, 13), u"0000000055950"_s);

    core::Query kept = env.db().query();
    kept.exec(
        u"SELECT EMPRESA, CARTERA, TIPO_REGISTRO, VALOR_CONTAB_ACTIVO_GARAN_MC FROM YQ_SUPER_B14"
        " ORDER BY IDENTIFICADOR_GARANTIA"_s);
    QStringList rows;
    while (kept.next())
        rows << kept.asString(0) + u"|"_s + kept.asString(1) + u"|"_s + kept.asString(2) + u"|"_s +
                    QString::number(kept.asDouble(3), 'f', 2);
    EXPECT_EQ(rows, (QStringList{u"CORDILLERA|VIDA01|2|55881.63"_s, u"CORDILLERA|VIDA01|2|148980.48"_s}));
}

// Each case spoils one thing the read step needs; the message names the counterparty, the
// identifier or the folio, and the refused guarantee is not written.
TEST(B14ReadStep, ARowItCannotReportIsListedAndLeftOut) {
    struct Case {
        const char* name;
        const char* spoil;
        int rows;
        const char* message;
    };
    const Case cases[] = {
        {"national credential without its hyphen",
         "UPDATE YQ_SYS_IDENTIDAD SET Credencial = '970300007' WHERE Codigo_Identidad = 'BESTADO'", 1,
         "No existe o es errorneo  Rut para Contraparte: BESTADO"},
        {"foreign counterparty without its LEI",
         "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'LEI' AND Codigo_Sistema = 'JPMCB'", 1,
         "No existe Equivalencia (LEI- IDENTIDAD) para Contraparte: JPMCB"},
        {"guarantee code of 7 characters",
         "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = '0005011' WHERE Codigo_Proceso = 'B14-GARAN'"
         " AND Codigo_Sistema = 'JPMCB'",
         1,
         "No existe Equivalencia Identificador de Garantia o es mayor a 6 caracteres (B14-GARAN - IDENTIDAD )"
         " para Contraparte: JPMCB Iden.de Garantia: 202403CG0005011"},
        {"no guarantee type", "DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'TIPGARAB14'", 0,
         "No existe Equivalencia Tipo Garantia (TIPGARAB14 - IDENTIDAD) para Contraparte: BESTADO"},
        {"margin operation prepaid",
         "INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO (Empresa, Transaccion, Folio_Interno, Empresa_Rel,"
         " Transaccion_Rel, Folio_Interno_Rel, Fecha_Prepago) VALUES ('CORDILLERA', 'PREPAGO', '9663',"
         " 'CORDILLERA', 'MARGEN', '9662', '2024-03-28')",
         1, nullptr},
        {"position without its B1 row", "DELETE FROM YQ_SUP_1835_B1 WHERE FECHA_PROCESO = '2024-03-29'", 0,
         "Folio Interno no existe en el B1, Folio Interno: 1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;
        insertB1Row(env);
        env.exec(QString::fromLatin1(c.spoil));
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 3, 29);
        generator::ErrorList errores;
        circular1835::ejecutaLecturaB14(form, errores);
        EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B14"_s).toInt(), c.rows);
        const QStringList texts = test::errorTexts(errores);
        if (c.message)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.message))) << texts.join(u'\n').toStdString();
        else
            EXPECT_TRUE(texts.isEmpty()) << texts.join(u'\n').toStdString();
    }
}

TEST_F(B14FileTest, ADatabaseFailureHalfWayLeavesNeitherFileNorTable) {
    ASSERT_EQ(read().insertados, 2);
    ASSERT_TRUE(write().ok);
    const test::TableSnapshot before(env, {u"YQ_SUPER_B14"_s});
    env.exec(u"UPDATE YQ_SUP_1835_B14 SET CUENTA_EEFF_REGISTRO_GARANTIA = 5113000"_s);
    const QString earlier =
        records(dir.filePath(QDir(dir.path()).entryList({u"G*.TXT"_s}).value(0))).join(u'\n');
    test::inject(env, test::Fault::raise(u"YQ_SUPER_B14"_s, 2));
    const auto out = write();
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(records(out.archivo).join(u'\n'), earlier);  // the earlier file stays whole
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUPER_B14"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
}

TEST_F(B14FileTest, WithoutRowsTheFileHasItsHeaderAndTrailerOnly) {
    form.fechaProceso = core::EncodeDate(2024, 3, 28);
    const auto out = write();
    ASSERT_TRUE(out.ok);
    const QStringList r = records(out.archivo);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], u"3000002"_s + QString(293, u' '));
}

TEST_F(B14FileTest, TheCsvCopyTakesTheLastFileOfItsDate) {
    ASSERT_EQ(read().insertados, 2);
    ASSERT_TRUE(write().ok);
    EXPECT_FALSE(circular1835::exportaArchivoB14Csv(core::EncodeDate(2024, 3, 28), env.ui()));
    const QString csv = dir.filePath(u"B14.csv"_s);
    env.ui().answerFileName(csv);
    EXPECT_TRUE(circular1835::exportaArchivoB14Csv(form.fechaProceso, env.ui()));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts).size(), 3);
}

}  // namespace
