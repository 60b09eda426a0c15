// unity-build: separate (its file-local names repeat those of a file beside it)
// The mutual's text files 25 and 26 written from tables 1 to 3 and read back field by field: the
// header, the supervisor's codes of each record, the refusals that leave no file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/MutualPositionsFixture.h"
#include "mutuals_suseso/Cuadro3Run.h"
#include "mutuals_suseso/MutualPeriodRun.h"
#include "mutuals_suseso/MutualTextFile.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;
using mutuals_suseso::MutualFile;

namespace {

const TDateTime kJunio1 = core::EncodeDate(2024, 6, 1);
const TDateTime kJunio28 = core::EncodeDate(2024, 6, 28);

// The fields of a detail record, split at its separators.
QStringList fields(const QString& record) {
    return record.split(u';');
}

class MutualTextFiles : public ::testing::Test {
  protected:
    MutualTextFiles() {
        test::startDemoUserSession();
        // The tests' portfolio is a reserve fund, and the Central Bank an "AAA" of the company's
        // default agency.
        core::Query q(env.db());
        q.exec(
            u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
            u" VALUES ('X', 'CARTERA', 'MUT3', 'CARTMUTUAL', 1)"_s);
        q.exec(
            u"INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, "
            u"ORIGEN,"
            u" TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE) VALUES ('BCENTRAL', ' ', ' ', '2020-01-01', "
            u"'FELLERRATE',"
            u" 'LP', NULL, 'AAA')"_s);
        test::buyBond(env, u"92101"_s, 1000, kJunio1);
        test::sellBond(env, u"92102"_s, u"92101"_s, 400, core::EncodeDate(2024, 6, 20));
    }

    void tables() {
        mutual_runs::MutualPeriodInputs periodo;
        periodo.cartera = test::kMutualPortfolio;
        periodo.fechaInicial = kJunio1;
        periodo.fechaFinal = kJunio28;
        ASSERT_EQ(mutuals_suseso::runCuadro1(u"1"_s, periodo, errores, progress).fin,
                  MutualRunOutcome::Fin::Terminado);
        ASSERT_EQ(mutuals_suseso::runCuadro2(u"2"_s, periodo, errores, progress).fin,
                  MutualRunOutcome::Fin::Terminado);
        mutuals_suseso::Cuadro3Inputs cierre;
        cierre.cartera = test::kMutualPortfolio;
        cierre.fechaCierre = kJunio28;
        ASSERT_EQ(mutuals_suseso::runCuadro3(u"3"_s, cierre, errores, progress).fin,
                  MutualRunOutcome::Fin::Terminado);
        errores.clear();
        env.ui().clear();
    }

    mutuals_suseso::MutualFileOutcome write(MutualFile archivo, bool corregido = false) {
        mutuals_suseso::MutualFileInputs in;
        in.cartera = test::kMutualPortfolio;
        in.fechaInicial = kJunio1;
        in.fechaCierre = kJunio28;
        in.carpeta = dir.path();
        in.corregido = corregido;
        return mutuals_suseso::runMutualFile(archivo, u"Generación Archivo"_s, in, errores, progress);
    }

    QStringList lines(const QString& nombre) {
        QStringList out;
        QString error;
        EXPECT_TRUE(core::readAnsiLines(dir.filePath(nombre), out, &error)) << error.toStdString();
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(MutualTextFiles, File25HoldsThePeriodsPurchaseAndSaleInTheSupervisorsCodes) {
    tables();
    const auto out = write(MutualFile::Archivo25);
    ASSERT_EQ(out.run.fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(QDir(dir.path()).relativeFilePath(out.ruta), u"4225.JUN"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo "_s + out.ruta + u" Generado ..."_s);
    const QStringList l = lines(u"4225.JUN"_s);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], u"00042CIFINCIFIN202406 202406 202406 00000002.N"_s);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(l[i].size(), 259) << i;
    // The records come in the selection's order: the purchase (kind 1, no sale kind), then the sale.
    const QStringList compra = fields(l[1]);
    const QStringList venta = fields(l[2]);
    ASSERT_EQ(compra.size(), 24);
    ASSERT_EQ(venta.size(), 24);
    const QStringList esperado = {u"1"_s,          u" "_s,
                                  u"1"_s,          u"1"_s,
                                  u"1"_s,          u"1"_s,
                                  u"97029000-1"_s, u"Banco Central de Chile"_s.leftJustified(60),
                                  u"20200101"_s,   u"20240601"_s,
                                  u"20300101"_s,   u"000000001000"_s,
                                  u"2"_s,          u"000037000000"_s,
                                  u"0000092101"_s, u"BCU0300130"_s.leftJustified(20),
                                  u"BCU0300130"_s, u"L"_s.leftJustified(20),
                                  u"00300"_s,      u"00235"_s,
                                  u"09876"_s};
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(compra[i], esperado[i]) << "field " << i + 1;
    EXPECT_EQ(compra[22], u"000037000000"_s);  // market and book value: the amount paid
    EXPECT_EQ(compra[23], u"000037000000"_s);
    EXPECT_EQ(venta[0], u"2"_s);
    EXPECT_EQ(venta[1], u"1"_s);  // a sale that is no drawing nor redemption
    EXPECT_EQ(venta[9], u"20240620"_s);
    EXPECT_EQ(venta[11], u"000000000400"_s);
    EXPECT_EQ(venta[13], u"000015200000"_s);  // 400 at 38,000
    EXPECT_EQ(venta[14], u"0000092102"_s);
    EXPECT_EQ(venta[19], u"00210"_s);
}

TEST_F(MutualTextFiles, File26HoldsTheClosingsPortfolio) {
    tables();
    const auto out = write(MutualFile::Archivo26, true);
    ASSERT_EQ(out.run.fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    const QStringList l = lines(u"4226.JUN"_s);
    ASSERT_EQ(l.size(), 2);
    // "CARTE", the closing's year and month three times, "Archivo Corregido".
    EXPECT_EQ(l[0], u"00042CIFINCARTE202406 202406 202406 00000001.E"_s);
    EXPECT_EQ(l[1].size(), 255);
    const QStringList f = fields(l[1]);
    ASSERT_EQ(f.size(), 22);
    EXPECT_EQ(f[0], u"1"_s);  // instrument class
    EXPECT_EQ(f[4], u"97029000-1"_s);
    EXPECT_EQ(f[8], u"20300101"_s);
    EXPECT_EQ(f[9], u"000000000600"_s);  // the 600 still held
    EXPECT_EQ(f[12], u"0000092101"_s);
    EXPECT_EQ(f[18], u"09876"_s);  // the percentage of par as stored
    core::Query q(env.db());
    q.exec(u"SELECT Valor_Contable_MC FROM YQ_SUP_CUADRO_3 WHERE Folio_interno = '92101'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(f[21], QStringLiteral("%1").arg(qRound64(q.asDouble(0)), 12, 10, QLatin1Char('0')));
}

TEST_F(MutualTextFiles, AMissingTranslationLeavesNoFile) {
    tables();
    core::Query q(env.db());
    q.exec(u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'MUTUAL' AND Codigo_Objeto = 'CATRIESGO'"_s);
    const auto out = write(MutualFile::Archivo26);
    EXPECT_TRUE(out.ruta.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"4226.JUN"_s)));
    EXPECT_EQ(env.ui().lastMessage().text, u"No se genero el Archivo !!!"_s);
    ASSERT_FALSE(errores.empty());
    for (int r : errores.T_Paradox.rows())
        EXPECT_EQ(errores.T_Paradox.at(r, u"Modulo_Error"_s).asString(),
                  u"Equivalencia Mutual :  : No existe Equivalencia, para Categoría de Riesgo AAA"_s);
}

TEST_F(MutualTextFiles, ARefusedReplacementOrMissingInputsTouchNothing) {
    tables();
    QFile previo(dir.filePath(u"4225.JUN"_s));
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("anterior");
    previo.close();
    env.ui().answerQuestion(false);
    const auto out = write(MutualFile::Archivo25);
    EXPECT_EQ(out.run.fin, MutualRunOutcome::Fin::Detenido);
    EXPECT_EQ(lines(u"4225.JUN"_s), QStringList{u"anterior"_s});

    // Nothing to write before tables 1 and 2 ran for the period.
    mutuals_suseso::MutualFileInputs in;
    in.cartera = test::kMutualPortfolio;
    in.fechaInicial = core::EncodeDate(2024, 5, 1);
    in.fechaCierre = kJunio28;
    in.carpeta = dir.path();
    mutuals_suseso::runMutualFile(MutualFile::Archivo25, u"x"_s, in, errores, progress);
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No Existe Información para Valores Ingresados\n(Procesar Cuadro 1 y 2 antes)"_s);
    in.carpeta = u" "_s;
    EXPECT_EQ(mutuals_suseso::runMutualFile(MutualFile::Archivo26, u"x"_s, in, errores, progress).run.foco,
              mutual_runs::MutualControl::Carpeta);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Seleccionar Directorio Destino"_s);
}

TEST(MutualTextFileRules, NamesRutsAndLayouts) {
    EXPECT_EQ(mutuals_suseso::mutualFileName(u"7"_s, MutualFile::Archivo25, core::EncodeDate(2024, 12, 31)),
              u"725.DIC"_s);
    EXPECT_EQ(mutuals_suseso::mutualFileName(u"42"_s, MutualFile::Archivo26, core::EncodeDate(2024, 3, 31)),
              u"4226.MAR"_s);
    // credential -> RUT field ("" : refused)
    const std::pair<QString, QString> ruts[] = {
        {u"97029000-1"_s, u"97029000-1"_s},
        {u"9702900-K"_s, u"09702900-K"_s},
        {u"97029000"_s, QString()},
        {u"ABC-1"_s, QString()},
        {u"-1"_s, QString()},
    };
    for (const auto& [credencial, rut] : ruts)
        EXPECT_EQ(mutuals_suseso::rutField(credencial), rut) << credencial.toStdString();
    // A rate of 4.996 is written 00500.
    core::RecordValues v;
    v.insert(u"tasa_emision"_s, 4.996);
    QString record;
    ASSERT_TRUE(core::renderRecord(mutuals_suseso::mutualDetailLayout(MutualFile::Archivo26), v, record));
    EXPECT_EQ(fields(record)[16], u"00500"_s);
    EXPECT_TRUE(core::layoutProblem(mutuals_suseso::mutualHeaderLayout()).isEmpty());
    EXPECT_TRUE(core::layoutProblem(mutuals_suseso::mutualDetailLayout(MutualFile::Archivo25)).isEmpty());
}
