// Text files 25 and 26 written from their windows on the demo as shipped, at portfolio VIDA's
// closing of 30 August 2024, and read back against the records worked out by hand from its two
// BancoEstado deposits.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <map>

#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutuals_suseso/Cuadro3Run.h"
#include "mutuals_suseso/MutualFileForm.h"
#include "mutuals_suseso/MutualPeriodRun.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFondo = u"VIDA"_s;

// A detail record of file 25 from its fields; file 26 drops the first two. A deposit's series is
// its ticker, twelve characters written whole in the ten-wide field.
QString demoRecord(const QStringList& kinds, const QString& categoria, const QString& fechas,
                   const QString& unidades, const QString& invertido, const QString& folio,
                   const QString& nemotecnico, const QString& tasas, const QString& valores) {
    QStringList f = kinds;
    f << u"2"_s << u"1"_s << categoria << u"1"_s << u"97030000-7"_s
      << u"Banco del Estado de Chile"_s.leftJustified(60) << fechas << unidades << u"1"_s << invertido
      << folio << nemotecnico.leftJustified(20) << nemotecnico << u"C"_s.leftJustified(20) << tasas
      << valores;
    return f.join(u';');
}

// The records of file 25 by their kind of operation and folio.
std::map<std::string, std::string> byFolio(const QStringList& lines) {
    std::map<std::string, std::string> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u';');
        out[(f[0] + u'/' + f[14]).toStdString()] = lines[i].toStdString();
    }
    return out;
}

class MutualFilesDemoClosing : public ::testing::Test {
  protected:
    MutualFilesDemoClosing() { test::startDemoUserSession(); }

    // "&Proceso" of the window as the user presses it: the fund typed in, the folder chosen.
    QStringList process(mutuals_suseso::MutualFileForm& form, const QString& nombre) {
        session::reg::fill(form, u"Combo_Cartera"_s, kFondo);
        form.DirectoryEdit1->setText(dir.path());
        session::reg::click(form, u"BTN_Calculo"_s);
        const QString ruta = QDir(dir.path()).filePath(nombre);
        EXPECT_EQ(env.ui().lastMessage().text, u"Archivo "_s + ruta + u" Generado ..."_s);
        QStringList lines;
        QString error;
        EXPECT_TRUE(core::readAnsiLines(ruta, lines, &error)) << error.toStdString();
        return lines;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
};

}  // namespace

TEST_F(MutualFilesDemoClosing, BothWindowsWriteTheFundsAugustInTheSupervisorsCodes) {
    mutuals_suseso::TFrmArchivo25 archivo25;
    EXPECT_EQ(archivo25.EdFecha_Inicial->text(), u"01/08/2024"_s);
    EXPECT_EQ(archivo25.EdFecha_Calculo->text(), u"30/08/2024"_s);
    const QStringList l25 = process(archivo25, u"4225.AGO"_s);
    ASSERT_EQ(l25.size(), 4);
    EXPECT_EQ(l25[0], u"00042CIFINCIFIN202408 202408 202408 00000003.N"_s);
    // Both purchases (transaction kind 1, no sale kind), rated AAA and AA+ by the default agency:
    // categories 1 and 2; their units are what they pay at maturity, 80,000,000 x 1.054^(21/365) =
    // 80,242,436 and 120,000,000 x 1.0552^(21/365) = 120,371,534. The first one, paid at maturity,
    // is a redemption (kind 2, sale kind 3) without percentage of par.
    const std::map<std::string, QString> esperado25 = {
        {"1/0000098001", demoRecord({u"1"_s, u" "_s}, u"1"_s, u"20240805;20240805;20240826"_s,
                                    u"000080242436"_s, u"000080000000"_s, u"0000098001"_s, u"FNBES-260824"_s,
                                    u"00540;00540;10000"_s, u"000080000000;000080000000;000080000000"_s)},
        {"1/0000098002", demoRecord({u"1"_s, u" "_s}, u"2"_s, u"20240812;20240812;20240902"_s,
                                    u"000120371534"_s, u"000120000000"_s, u"0000098002"_s, u"FNBES-020924"_s,
                                    u"00552;00552;10000"_s, u"000120000000;000120000000;000120000000"_s)},
        {"2/0000098001", demoRecord({u"2"_s, u"3"_s}, u"1"_s, u"20240805;20240805;20240826"_s,
                                    u"000080242436"_s, u"000080242436"_s, u"0000098001"_s, u"FNBES-260824"_s,
                                    u"00540;00540;00000"_s, u"000000000000;000000000000;000000000000"_s)},
    };
    // The series is two characters wider than its field: 259 + 2.
    for (qsizetype i = 1; i < l25.size(); ++i)
        EXPECT_EQ(l25[i].size(), 261) << i;
    const auto escritos = byFolio(l25);
    ASSERT_EQ(escritos.size(), esperado25.size());
    for (const auto& [clave, registro] : esperado25)
        EXPECT_EQ(escritos.count(clave) ? escritos.at(clave) : std::string(), registro.toStdString())
            << clave;

    mutuals_suseso::TFrmArchivo26 archivo26;
    EXPECT_EQ(archivo26.EdFecha_Calculo->text(), u"30/08/2024"_s);
    const QStringList l26 = process(archivo26, u"4226.AGO"_s);
    ASSERT_EQ(l26.size(), 2);
    EXPECT_EQ(l26[0], u"00042CIFINCARTE202408 202408 202408 00000001.N"_s);
    // The deposit held: the 120,000,000 paid as invested value; par and book value at the closing,
    // 120,000,000 x 1.0552^(18/365) = 120,318,387; a deposit has no market value.
    EXPECT_EQ(l26[1].size(), 255 + 2);
    EXPECT_TRUE(
        l26[1].contains(u";0000098002;FNBES-020924        ;FNBES-020924;C                   ;00552;"_s))
        << l26[1].toStdString();
    EXPECT_EQ(l26[1].toStdString(),
              demoRecord({}, u"2"_s, u"20240812;20240812;20240902"_s, u"000120371534"_s, u"000120000000"_s,
                         u"0000098002"_s, u"FNBES-020924"_s, u"00552;00552;10000"_s,
                         u"000120318387;000000000000;000120318387"_s)
                  .toStdString());

    // The demo's tables are what their runs store: running them again writes the same files.
    mutual_runs::MutualErrorList errores;
    core::NullProgress progress;
    mutual_runs::MutualPeriodInputs periodo{kFondo, core::EncodeDate(2024, 8, 1),
                                            core::EncodeDate(2024, 8, 30)};
    mutuals_suseso::runCuadro1(u"1"_s, periodo, errores, progress);
    mutuals_suseso::runCuadro2(u"2"_s, periodo, errores, progress);
    mutuals_suseso::runCuadro3(u"3"_s, {kFondo, core::EncodeDate(2024, 8, 30)}, errores, progress);
    EXPECT_TRUE(errores.empty());
    env.ui().answerQuestion(true);
    EXPECT_EQ(process(archivo25, u"4225.AGO"_s).join(u'\n').toStdString(), l25.join(u'\n').toStdString());
    env.ui().answerQuestion(true);
    EXPECT_EQ(process(archivo26, u"4226.AGO"_s).join(u'\n').toStdString(), l26.join(u'\n').toStdString());
}
