#include <gtest/gtest.h>

#include "circular1835/b1/B1Run.h"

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
