// Whose identity heads files B12, B13 and B14 when the portfolio's client entity is a second company:
// loans and guarantees are reported by the user's company, the B13 contracts by the portfolio's
// client.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "circular1835/b12_b14/B12WriteStep.h"
#include "circular1835/b12_b14/B14WriteStep.h"
#include "circular1835/b13/B13WriteStep.h"
#include "circular1835/support/FileRecords.h"
#include "core/Progress.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace gen = generator;

namespace {

using WriteFn = gen::WriteOutcome (*)(const gen::Inputs&, bool, core::Ui&, core::Progress&);

class FileHeaderCompany : public ::testing::Test {
  protected:
    FileHeaderCompany() {
        test::startDemoUserSession();
        // VIDA01 is held for a second company of the group, AUSTRAL.
        env.exec(
            u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat,"
            " Credencial) VALUES ('AUSTRAL', 'J', 'Aseguradora Austral S.A.', '76543210-3');"
            "UPDATE YQ_FIN_CARTERAS SET cod_ent_cli = 'AUSTRAL' WHERE Cod_Cartera = 'VIDA01'"_s);
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 7, 31);  // no rows: header and trailer only
        form.directorioDestino = dir.path();
    }
    // "1", RUT in 9 digits, check digit, the name cleaned in 60, the period, blanks to the length.
    static QString header(const QString& rut, const QString& dv, const QString& nombre, int length) {
        return (u"1"_s + rut + dv + nombre.leftJustified(60) + u"202407"_s).leftJustified(length);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    gen::Inputs form;
};

TEST_F(FileHeaderCompany, LoansAndGuaranteesAreTheUsersCompanysContractsThePortfolios) {
    const QString cordillera =
        header(u"096812370"_s, u"K"_s, u"Compania de Seguros de Vida Cordillera S.A."_s, 0);
    const QString austral = header(u"076543210"_s, u"3"_s, u"Aseguradora Austral S.A."_s, 0);
    const struct {
        const char* file;
        WriteFn write;
        int length;
        QString expected;
    } cases[] = {
        {"B12", circular1835::generaArchivoB12, 658, cordillera},
        {"B14", circular1835::generaArchivoB14, 300, cordillera},
        {"B13", circular1835::generaArchivoB13, 443, austral},
    };
    for (const auto& c : cases) {
        const gen::WriteOutcome out = c.write(form, true, env.ui(), progress);
        ASSERT_TRUE(out.ok) << c.file << ": " << env.ui().lastMessage().text.toStdString();
        const QStringList r = test::fileRecords(out.archivo);
        ASSERT_EQ(r.size(), 2) << c.file;
        EXPECT_EQ(r[0], c.expected.leftJustified(c.length)) << c.file;
    }
}

TEST_F(FileHeaderCompany, B14StillNeedsThePortfoliosClientToBeKnown) {
    env.exec(u"UPDATE YQ_FIN_CARTERAS SET cod_ent_cli = 'NADIE' WHERE Cod_Cartera = 'VIDA01'"_s);
    const gen::WriteOutcome out = circular1835::generaArchivoB14(form, true, env.ui(), progress);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existe Información para Código de IdentidadCORDILLERA"_s);
    EXPECT_TRUE(test::fileRecords(out.archivo).isEmpty());
}

}  // namespace
