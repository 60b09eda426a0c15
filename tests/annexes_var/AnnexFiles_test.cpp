// The annex files of Circular 1122 read back field by field, and the annex report's order and
// subtotals, over the demo's closing of 29 November 2024.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "annexes_var/annexes/Annex1Compute.h"
#include "annexes_var/annexes/AnnexFileWrite.h"
#include "annexes_var/annexes/AnnexReport.h"
#include "core/AnsiTextFile.h"
#include "core/ScriptedUi.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace {

using annexes_var::AnnexFileKind;
namespace gen = generator;

const TDateTime kCierreAnexos = core::EncodeDate(2024, 11, 29);

// The field of a record at its 1-based position, as the supervisor's tables give it.
QString at(const QString& record, int pos, int width) {
    return record.mid(pos - 1, width);
}

class AnnexFile : public ::testing::Test {
  protected:
    AnnexFile() : env(test::TestEnv::WithDemoData) {
        test::startDemoUserSession();
        annexes_var::Annex1Inputs in;
        in.caption = QStringLiteral("Generación Anexo 1");
        in.scope.empresa = QStringLiteral("CORDILLERA");
        in.scope.cartera = QStringLiteral("VIDA01");
        in.fechaProceso = kCierreAnexos;
        core::NullProgress progress;
        EXPECT_EQ(annexes_var::computeAnnex1(in, errores, progress), annexes_var::AnnexOutcome::Done);
        env.ui().clear();
    }

    gen::Inputs form() const {
        gen::Inputs f;
        f.cartera = QStringLiteral("VIDA01");
        f.fechaProceso = kCierreAnexos;
        f.directorioDestino = dir.path();
        return f;
    }

    gen::WriteOutcome write(AnnexFileKind kind, const gen::Inputs& f) {
        core::NullProgress progress;
        return annexes_var::writeAnnexFile(kind, QStringLiteral("Generación Anexo 1"), f, errores, env.ui(),
                                           progress);
    }

    QStringList lines(const QString& name) const {
        QStringList out;
        EXPECT_TRUE(core::readAnsiLines(QDir(dir.path()).filePath(name), out));
        return out;
    }

    test::TestEnv env;
    QTemporaryDir dir;
    annexes_var::AnnexErrorList errores;
};

TEST_F(AnnexFile, EveryLayoutIsContiguousAndOfItsLength) {
    for (AnnexFileKind kind : {AnnexFileKind::A1, AnnexFileKind::A2, AnnexFileKind::A3, AnnexFileKind::A1Var,
                               AnnexFileKind::A2Var, AnnexFileKind::A3Var}) {
        const annexes_var::AnnexFileLayouts& l = annexes_var::annexFileLayouts(kind);
        for (const core::RecordLayout* layout : {l.header, l.detail, l.trailer})
            EXPECT_EQ(core::layoutProblem(*layout), QString()) << layout->name.toStdString();
    }
}

TEST_F(AnnexFile, A1DetailFieldsReadBackAsTheRowHolds) {
    // Hand-set figures: a 4.5 purchase rate, a market rate of 0, a final value below the purchase
    // value (adjustment -34), a term and a nominal that round to two decimals, an 8-letter series.
    env.exec(QStringLiteral(
        "UPDATE YQ_SUP_1122_ANEXO1 SET Tir_Cpa = 4.5, Tir_Mdo = 0, Valor_Pte_MC_Cpa = 1235, Valor_Final_MC = "
        "1201,"
        " Valor_Pte_MC_Mdo = 1190, Plazo_Vcto = 10.008219, Valor_Nominal = 2000.555, Nominal_Vigente = "
        "1500.4,"
        " Serie = 'ABCDEFGH', Valor_Invertido_MC = 987654, Clasif_Riesgo_Cpa = 'AA', Clasif_Riesgo_Cierre = "
        "'A',"
        " Fecha_Emision = '2020-01-01', Fecha_Compra = '2024-06-03' WHERE Folio_interno = '8503'"));
    const gen::WriteOutcome out = write(AnnexFileKind::A1, form());
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(out.archivo.endsWith(QStringLiteral("A12411.TXT")));
    const QStringList file = lines(QStringLiteral("A12411.TXT"));
    ASSERT_EQ(file.size(), 6);
    for (const QString& line : file)
        EXPECT_EQ(line.size(), 178) << line.toStdString();
    QString detail;
    for (const QString& line : file)
        if (line.startsWith(QLatin1Char('2')) && line.contains(QStringLiteral("ABCDEF")))
            detail = line;
    ASSERT_FALSE(detail.isEmpty());
    const struct {
        int pos, width;
        const char* expected;
    } fields[] = {
        {2, 7, "5113020"},
        {9, 9, "097030000"},
        {18, 1, "7"},
        {19, 2, "12"},
        {41, 6, "ABCDEF"},
        {47, 8, "20200101"},
        {55, 8, "20240603"},
        {63, 2, "10"},
        {65, 2, "01"},
        {67, 12, "000000002000"},
        {79, 2, "56"},
        {81, 2, "$$"},
        {83, 12, "000000987654"},
        {95, 1, "+"},
        {96, 3, "004"},
        {99, 2, "50"},
        {101, 12, "000000001235"},
        {113, 13, "-000000000034"},
        {126, 1, "-"},
        {127, 3, "000"},
        {130, 2, "00"},
        {132, 12, "000000001190"},
        {144, 12, "000000001201"},
        {156, 1, "N"},
        {157, 3, "AA "},
        {160, 3, "A  "},
        {163, 1, "N"},
        {164, 1, "D"},
        {165, 12, "000000001500"},
        {177, 2, "40"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(at(detail, f.pos, f.width), QString::fromLatin1(f.expected)) << "position " << f.pos;
}

TEST_F(AnnexFile, A1HeaderAndTrailerCarryTheCompanyTotalsAndCount) {
    const gen::WriteOutcome out = write(AnnexFileKind::A1, form());
    ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
    const QStringList file = lines(QStringLiteral("A12411.TXT"));
    ASSERT_EQ(file.size(), 6);
    EXPECT_EQ(at(file.first(), 1, 1), QStringLiteral("1"));
    EXPECT_EQ(at(file.first(), 72, 6), QStringLiteral("202411"));
    // The trailer's totals are the sums of the detail fields written above it.
    double cpa = 0, ajuste = 0, mdo = 0, finalMc = 0;
    for (int i = 1; i <= 4; ++i) {
        cpa += at(file[i], 101, 12).toDouble();
        ajuste += at(file[i], 113, 13).toDouble();
        mdo += at(file[i], 132, 12).toDouble();
        finalMc += at(file[i], 144, 12).toDouble();
    }
    const QString trailer = file.last();
    EXPECT_EQ(at(trailer, 1, 1), QStringLiteral("3"));
    EXPECT_EQ(at(trailer, 2, 13).toDouble(), cpa);
    EXPECT_EQ(at(trailer, 15, 14).toDouble(), ajuste);
    EXPECT_EQ(at(trailer, 29, 13).toDouble(), mdo);
    EXPECT_EQ(at(trailer, 42, 13).toDouble(), finalMc);
    EXPECT_EQ(at(trailer, 55, 6), QStringLiteral("000006"));
    EXPECT_TRUE(env.ui().contains(QStringLiteral("El archivo A12411.TXT ha sido creado exitósamente")));
}

// "1", the RUT 96812370 in 9 digits, "K", then the name as the identity stores it, accents and all.
TEST_F(AnnexFile, EveryHeaderWritesTheCompanyNameAsStored) {
    const QString lead = QStringLiteral("1096812370K") +
                         QStringLiteral("Compañía de Seguros de Vida Cordillera S.A.").leftJustified(60);
    for (AnnexFileKind kind : {AnnexFileKind::A1, AnnexFileKind::A2, AnnexFileKind::A3, AnnexFileKind::A1Var,
                               AnnexFileKind::A2Var, AnnexFileKind::A3Var}) {
        if (QFileInfo::exists(dir.filePath(annexes_var::annexFileName(kind, kCierreAnexos))))
            env.ui().answerQuestion(true);  // a variant replaces its annex's file
        const gen::WriteOutcome out = write(kind, form());
        ASSERT_TRUE(out.ok) << env.ui().lastMessage().text.toStdString();
        const QStringList file = lines(QFileInfo(out.archivo).fileName());
        ASSERT_FALSE(file.isEmpty()) << out.archivo.toStdString();
        EXPECT_EQ(at(file.first(), 1, 71), lead) << out.archivo.toStdString();
        EXPECT_EQ(at(file.first(), 72, 6), QStringLiteral("202411"));
    }
}

TEST_F(AnnexFile, AnEmptyAnnexGivesHeaderAndZeroTrailer) {
    env.exec(QStringLiteral("DELETE FROM YQ_SUP_1122_ANEXO1"));
    ASSERT_TRUE(write(AnnexFileKind::A1, form()).ok);
    const QStringList file = lines(QStringLiteral("A12411.TXT"));
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file.last(), QStringLiteral("3") + QString(13, QLatin1Char('0')) + QStringLiteral("+") +
                               QString(13, QLatin1Char('0')) + QString(26, QLatin1Char('0')) +
                               QStringLiteral("000002") + QString(118, QLatin1Char(' ')));
}

TEST_F(AnnexFile, InputsAndAnExistingFileAreCheckedBeforeWriting) {
    struct Case {
        const char* cartera;
        TDateTime fecha;
        const char* carpeta;
        const char* message;
        gen::Control foco;
    };
    const Case cases[] = {
        {"", kCierreAnexos, "x", "Seleccione una Cartera", gen::Control::Cartera},
        {"VIDA01", 0, "x", "Seleccione Fecha Proceso", gen::Control::FechaProceso},
        {"VIDA01", kCierreAnexos, "", "Seleccione Directorio destino", gen::Control::Ninguno},
    };
    for (const Case& c : cases) {
        gen::Inputs f = form();
        f.cartera = QString::fromLatin1(c.cartera);
        f.fechaProceso = c.fecha;
        f.directorioDestino = QString::fromLatin1(c.carpeta);
        const gen::WriteOutcome out = write(AnnexFileKind::A1, f);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.foco, c.foco);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromLatin1(c.message));
    }
    QFile old(QDir(dir.path()).filePath(QStringLiteral("A12411.TXT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ANTERIOR");
    old.close();
    env.ui().answerQuestion(false);
    EXPECT_FALSE(write(AnnexFileKind::A1, form()).ok);
    EXPECT_TRUE(
        env.ui().contains(QStringLiteral("El archivo : A12411.TXT ya existe.\n¿Desea Reemplazarlo?")));
    EXPECT_EQ(lines(QStringLiteral("A12411.TXT")), QStringList{QStringLiteral("ANTERIOR")});
}

// A type that is not a number, or a database error half way, leaves the earlier file whole.
TEST_F(AnnexFile, ABadValueOrADatabaseErrorLeavesTheEarlierFile) {
    ASSERT_TRUE(write(AnnexFileKind::A1, form()).ok);
    const QStringList before = lines(QStringLiteral("A12411.TXT"));
    env.exec(
        QStringLiteral("UPDATE YQ_SUP_1122_ANEXO1 SET Tipo_Instrum = 'BE' WHERE Folio_interno = '8505'"));
    env.ui().answerQuestion(true);
    EXPECT_FALSE(write(AnnexFileKind::A1, form()).ok);
    EXPECT_TRUE(env.ui().lastMessage().text.contains(QStringLiteral("\"BE\"")))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(lines(QStringLiteral("A12411.TXT")), before);

    test::inject(env,
                 test::Fault::renameColumn(QStringLiteral("YQ_SUP_1122_ANEXO1"), QStringLiteral("Tir_Mdo")));
    env.ui().answerQuestion(true);
    EXPECT_FALSE(write(AnnexFileKind::A1, form()).ok);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(lines(QStringLiteral("A12411.TXT")), before);
}

TEST_F(AnnexFile, TheReportKeepsTheChosenLevelAndShowsTheAdjustmentInThousands) {
    env.exec(
        QStringLiteral("UPDATE YQ_SUP_1122_ANEXO1 SET Valor_Pte_MC_Cpa = 100, Valor_Final_MC = 130"
                       " WHERE Folio_interno = '8502'"));
    annexes_var::AnnexReportInputs in;
    in.anexo = 1;
    in.scope.empresa = QStringLiteral("CORDILLERA");
    in.scope.cartera = QStringLiteral("VIDA01");
    in.carteraTexto = QStringLiteral("VIDA01");
    in.fechaProceso = kCierreAnexos;
    in.fechaTexto = QStringLiteral("29/11/2024");
    in.totalizado = 2;
    reports::Report report;
    annexes_var::buildAnnexReport(in, report);
    EXPECT_EQ(report.name, QStringLiteral("CIRCULAR #1122 al 29/11/2024"));
    EXPECT_EQ(report.subtitles.first(), QStringLiteral("INSTRUMENTOS DE DEUDA SERIADOS"));
    ASSERT_EQ(report.groups.size(), 1u);
    EXPECT_EQ(report.groups[0].field, QStringLiteral("Rut_Txt"));
    EXPECT_EQ(report.groups[0].footer, QStringLiteral("Total Emisor"));
    EXPECT_EQ(report.totalLabel, QStringLiteral("Total Final"));
    QStringList ruts;
    double ajuste8502 = -1;
    const core::MemTable& rows = report.rows();
    for (int r : rows.rows()) {
        ruts << rows.at(r, QStringLiteral("Rut_Txt")).asString();
        if (rows.at(r, QStringLiteral("Folio_interno")).asString() == QLatin1String("8502"))
            ajuste8502 = rows.at(r, QStringLiteral("Ajuste_Mercado")).asFloat();
    }
    EXPECT_EQ(ruts.join(','), QStringLiteral("090222000,090222000,097030000,097030000"));
    EXPECT_EQ(ajuste8502, 30);
}

}  // namespace
