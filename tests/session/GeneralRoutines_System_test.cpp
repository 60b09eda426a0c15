#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include "session/DM_Comun.h"
#include "session/common/GeneralRoutines.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

TEST(GeneralSystem, ReachedThroughTheCommonModule) {
    test::TestEnv env;
    EXPECT_DOUBLE_EQ(DM_Comun().Redondeo(2, 0.125), 0.13);
    EXPECT_EQ(DM_Comun().ultimo_dia_mes(2, 2024), 29);
}

TEST(GeneralSystem, DelayWaitsWithTheEventLoopRunning) {
    CommonGeneralRoutines g;
    bool fired = false;
    QTimer::singleShot(10, [&fired] { fired = true; });
    QElapsedTimer timer;
    timer.start();
    g.Delay(60);
    EXPECT_GE(timer.elapsed(), 60);
    EXPECT_TRUE(fired);  // a timer due during the wait was served
}

TEST(GeneralSystem, Folders) {
    CommonGeneralRoutines g;
    const QString temp = g.directorio_temp();
    EXPECT_EQ(temp, QDir::toNativeSeparators(QDir::tempPath()) + QDir::separator());

    const QString windows = g.directorio_windows();
    EXPECT_TRUE(QDir::isAbsolutePath(windows));
    EXPECT_FALSE(windows.endsWith(QDir::separator()));
    EXPECT_TRUE(windows.endsWith(QStringLiteral("xjv")));
}

TEST(GeneralSystem, GetLocaleInformationFollowsTheLocale) {
    CommonGeneralRoutines g;
    {
        test::LocaleGuard guard(QLocale(QLocale::Spanish, QLocale::Chile));
        EXPECT_EQ(g.GetLocaleInformation(14), QStringLiteral(","));
        EXPECT_EQ(g.GetLocaleInformation(15), QStringLiteral("."));
        EXPECT_EQ(g.GetLocaleInformation(12), QStringLiteral(";"));
        EXPECT_EQ(g.GetLocaleInformation(89), QStringLiteral("es"));
        EXPECT_EQ(g.GetLocaleInformation(90), QStringLiteral("CL"));
    }
    {
        test::LocaleGuard guard(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(g.GetLocaleInformation(14), QStringLiteral("."));
        EXPECT_EQ(g.GetLocaleInformation(12), QStringLiteral(","));
    }
    EXPECT_EQ(g.GetLocaleInformation(4242), QString());
}
