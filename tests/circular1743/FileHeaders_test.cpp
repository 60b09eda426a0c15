// The header of files DP, B16, PI and VA: the portfolio's client as its identity stores it, the name
// with its accents ("Compañía"), not cleaned as the circular 1835 files write it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "circular1743/files/InitialPositionFile.h"
#include "circular1743/files/OperationsFile.h"
#include "circular1743/files/PositionFileWrite.h"
#include "circular1835/support/FileRecords.h"
#include "core/Progress.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace gen = generator;

namespace {

TEST(FileHeaders, TheCompanyNameIsWrittenAsItsIdentityStoresIt) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    QTemporaryDir dir;
    core::NullProgress progress;
    gen::ErrorList errores{60};
    gen::Inputs form;
    form.cartera = u"VIDA01"_s;
    form.fechaProceso = core::EncodeDate(2024, 11, 30);  // no rows in any of them: header and trailer
    form.directorioDestino = dir.path();
    using Write = std::function<gen::WriteOutcome()>;
    const struct {
        const char* file;
        Write write;
        int length;
    } cases[] = {
        {"DP",
         [&] {
             return circular1743::writePositionFile(circular1743::PositionFile::DP, form, errores, env.ui(),
                                                    progress);
         },
         413},
        {"B16",
         [&] {
             return circular1743::writePositionFile(circular1743::PositionFile::B16, form, errores, env.ui(),
                                                    progress);
         },
         468},
        {"PI", [&] { return circular1743::writeInitialPositionFile(form, errores, env.ui(), progress); },
         227},
        {"VA", [&] { return circular1743::writeOperationsFile(form, errores, env.ui(), progress); }, 148},
    };
    // "1", the RUT 96812370 in 9 digits, "K", the name in 60, the period 202411, blanks.
    const QString expected =
        (u"1096812370K"_s + u"Compañía de Seguros de Vida Cordillera S.A."_s.leftJustified(60) + u"202411"_s);
    for (const auto& c : cases) {
        const gen::WriteOutcome out = c.write();
        ASSERT_TRUE(out.ok) << c.file << ": " << env.ui().lastMessage().text.toStdString();
        const QStringList r = test::fileRecords(out.archivo);
        ASSERT_FALSE(r.isEmpty()) << c.file;
        EXPECT_EQ(r.front(), expected.leftJustified(c.length)) << c.file;
    }
}

}  // namespace
