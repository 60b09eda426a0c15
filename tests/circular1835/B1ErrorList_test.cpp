#include <gtest/gtest.h>

#include "circular1835/b1/B1Run.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using circular1835::B1ErrorList;

TEST(B1ErrorList, NewestRowFirstWithTheHoldingAndModuleText) {
    B1ErrorList list;
    list.setHolding(QStringLiteral("BCP0800917"), QStringLiteral("BCCH"), QStringLiteral("BCP"), QStringLiteral("S1"));
    list.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835): "), QStringLiteral("primero"));
    list.setHolding(QStringLiteral("OTRO"), QStringLiteral("EMI"), QStringLiteral("INS"), QString());
    list.Inserta_Errores(QStringLiteral("Modulo"), QStringLiteral("segundo"));

    ASSERT_EQ(list.rows().size(), 2u);
    EXPECT_EQ(list.rows()[0].error, QStringLiteral("segundo"));
    EXPECT_EQ(list.rows()[0].nemotecnico, QStringLiteral("OTRO"));
    EXPECT_EQ(list.rows()[1].emisor, QStringLiteral("BCCH"));
    EXPECT_EQ(list.rows()[1].moduloError, QStringLiteral("Equivalencia(SVS-1835):  : primero"));
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(B1ErrorList, TextsAreCutToTheTableFieldLengths) {
    B1ErrorList list;
    list.setHolding(QString(40, 'N'), QString(20, 'E'), QString(20, 'I'), QString(40, 'S'));
    list.Inserta_Errores(QString(70, 'M'), QString(300, 'x'));
    const auto& e = list.rows().front();
    EXPECT_EQ(e.error.size(), 250);
    EXPECT_EQ(e.nemotecnico.size(), 30);
    EXPECT_EQ(e.emisor.size(), 10);
    EXPECT_EQ(e.instrumento.size(), 10);
    EXPECT_EQ(e.serie.size(), 30);
    EXPECT_EQ(e.modulo.size(), 60);
    EXPECT_EQ(e.moduloError.size(), 250);
}

// The holding's columns are found by name in every execution of the position query, whatever
// their order or case there.
TEST(B1ErrorList, TheHoldingComesFromThePositionRowOfEachExecution) {
    test::TestEnv env;
    B1ErrorList list;
    core::Query q = env.db().query();
    q.exec(QStringLiteral("SELECT 'N1' AS Nemotecnico, 'E1' AS Emisor, 'I1' AS Instrumento, 'S1' AS Serie"));
    ASSERT_TRUE(q.next());
    list.setHolding(q);
    list.Inserta_Errores(QStringLiteral("M"), QStringLiteral("uno"));
    q.exec(QStringLiteral("SELECT 'S2' AS SERIE, 'x' AS Otra, 'I2' AS instrumento, 'N2' AS Nemotecnico,"
                          " 'E2' AS Emisor"));
    ASSERT_TRUE(q.next());
    list.setHolding(q);
    list.Inserta_Errores(QStringLiteral("M"), QStringLiteral("dos"));

    ASSERT_EQ(list.rows().size(), 2u);
    const auto& dos = list.rows()[0];
    EXPECT_EQ(dos.nemotecnico + dos.emisor + dos.instrumento + dos.serie, QStringLiteral("N2E2I2S2"));
    const auto& uno = list.rows()[1];
    EXPECT_EQ(uno.nemotecnico + uno.emisor + uno.instrumento + uno.serie, QStringLiteral("N1E1I1S1"));
}
