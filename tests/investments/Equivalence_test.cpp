// Code equivalences from the database, both ways, and the cache's answer to the same questions.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// DPF was reported as "DP" until 2019; BCU had a second code for 2022 only, which overlaps the
// open row: the later start wins while both are in force.
const char* const kRows = R"(
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2000-01-01', '2019-12-31', 'DP');
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'DPF', '2020-01-01', NULL, 'DPF');
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2010-01-01', NULL, 'BCU');
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'INSTRUM', 'BCU', '2022-01-01', '2022-12-31', 'BCX');
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', 'MONEDA', 'BCU', '2010-01-01', NULL, 'XX');
INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SUPER', 'INSTRUM', 'BCU', '2010-01-01', NULL, 'B');
)";

class Equivalence : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromLatin1(kRows)); }
    TdmComunInversiones& dm = DM_ComunInversiones();
};

struct Case {
    const char* process;
    const char* object;
    const char* code;
    TDateTime day;
    const char* other;  // the other side, empty when none
};

const Case kForward[] = {
    {"SVS-1835", "INSTRUM", "DPF", dmy(30, 6, 2019), "DP"},
    {"SVS-1835", "INSTRUM", "DPF", dmy(28, 6, 2024), "DPF"},
    {"SVS-1835", "INSTRUM", "DPF", dmy(31, 12, 1999), ""},  // before any row
    {"SVS-1835", "INSTRUM", "BCU", dmy(30, 6, 2022), "BCX"},  // both in force: the later start
    {"SVS-1835", "INSTRUM", "BCU", dmy(28, 6, 2024), "BCU"},  // the later one ended
    {"SVS-1835", "MONEDA", "BCU", dmy(28, 6, 2024), "XX"},
    {"SUPER", "INSTRUM", "BCU", dmy(28, 6, 2024), "B"},
    {"SVS-1835", "INSTRUM", "ACC", dmy(28, 6, 2024), ""},
};

TEST_F(Equivalence, SystemCodeToEquivalent) {
    for (const Case& c : kForward) {
        QString code = QStringLiteral("old");
        dm.Busca_Equivalencia(QString::fromLatin1(c.process), QString::fromLatin1(c.object),
                              QString::fromLatin1(c.code), c.day, code);
        EXPECT_EQ(code, QString::fromLatin1(c.other)) << c.process << " " << c.object << " " << c.code;
    }
}

TEST_F(Equivalence, EquivalentBackToSystemCode) {
    const Case cases[] = {
        {"SVS-1835", "INSTRUM", "DP", dmy(30, 6, 2019), "DPF"},
        {"SVS-1835", "INSTRUM", "DP", dmy(28, 6, 2024), ""},  // no longer in force
        {"SVS-1835", "INSTRUM", "BCX", dmy(30, 6, 2022), "BCU"},
        {"SUPER", "INSTRUM", "B", dmy(28, 6, 2024), "BCU"},
        {"SUPER", "MONEDA", "B", dmy(28, 6, 2024), ""},
    };
    for (const Case& c : cases) {
        QString code = QStringLiteral("old");
        dm.Busca_Cod_Sistema_Equiv(QString::fromLatin1(c.process), QString::fromLatin1(c.object),
                                   QString::fromLatin1(c.code), c.day, code);
        EXPECT_EQ(code, QString::fromLatin1(c.other)) << c.process << " " << c.object << " " << c.code;
    }
}

TEST_F(Equivalence, CacheAgreesWithDatabase) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    for (const Case& c : kForward) {
        QString database;
        dm.Busca_Equivalencia(QString::fromLatin1(c.process), QString::fromLatin1(c.object),
                              QString::fromLatin1(c.code), c.day, database);
        QString cached = QStringLiteral("kept");
        bool found = false;
        m.Busca_Equivalencia_Mem(QString::fromLatin1(c.process), QString::fromLatin1(c.object),
                                 QString::fromLatin1(c.code), c.day, cached, found);
        EXPECT_EQ(found, !database.isEmpty()) << c.code;
        EXPECT_EQ(found ? cached : QString(), database) << c.code;
    }
}

}  // namespace
