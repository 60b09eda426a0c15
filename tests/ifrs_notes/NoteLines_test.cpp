// The note lines walked from a classification tree and their titles.

#include <gtest/gtest.h>

#include "ifrs_notes/NoteLines.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList titles(const std::vector<ifrs_notes::NoteLine>& lines) {
    QStringList out;
    for (const auto& line : lines)
        out << u"%1:%2"_s.arg(line.level).arg(line.title);
    return out;
}

}  // namespace

TEST(NoteLines, TitleDropsTheAccountNumber) {
    test::TestEnv env;
    const std::pair<QString, QString> cases[] = {
        {u"4101-Renta fija"_s, u"Renta fija"_s},       // hyphen before the first blank
        {u"4101_Renta_fija"_s, u"Renta_fija"_s},       // underscore when there is no hyphen
        {u"Renta fija-estatal"_s, u"fija-estatal"_s},  // the blank comes first
        {u"TOTAL"_s, u"TOTAL"_s},                      // no separator: the whole text
        {u"-TOTAL"_s, u"-TOTAL"_s},                    // a leading hyphen separates nothing
    };
    for (const auto& [text, title] : cases)
        EXPECT_EQ(ifrs_notes::noteLineTitle(text), title) << text.toStdString();
}

TEST(NoteLines, WalksEveryNodeInPreOrderFromTheLowestRoot) {
    test::TestEnv env;
    // Two roots (5 and 9): only the lower one counts. Siblings go by their text, so "10" before "2".
    env.exec(
        u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES"
        " ('T', 9, 0, 'Otra raiz'), ('T', 5, 0, 'Raiz'), ('T', 20, 9, 'Fuera'),"
        " ('T', 11, 5, '2-Dos'), ('T', 12, 5, '10-Diez'),"
        " ('T', 13, 12, '101-Hijo'), ('T', 14, 13, '1011-Nieto'), ('T', 15, 14, '10111-Bisnieto')"_s);
    const double root = ifrs_notes::classificationRoot(u"T"_s);
    EXPECT_EQ(root, 5);
    int steps = 0;
    const auto one =
        ifrs_notes::walkClassification(u"T"_s, root, ifrs_notes::LineLevels::One, [&] { ++steps; });
    EXPECT_EQ(titles(one),
              QStringList({u"1:Diez"_s, u"1:Hijo"_s, u"1:Nieto"_s, u"1:Bisnieto"_s, u"1:Dos"_s}));
    EXPECT_EQ(one[1].node, 13);
    EXPECT_EQ(one[1].parent, 12);
    EXPECT_EQ(steps, 6);  // once per node walked, leaves included

    const auto deep = ifrs_notes::walkClassification(u"T"_s, root, ifrs_notes::LineLevels::ByDepth);
    EXPECT_EQ(titles(deep),
              QStringList({u"1:Diez"_s, u"2:Hijo"_s, u"3:Nieto"_s, u"4:Bisnieto"_s, u"1:Dos"_s}));
    EXPECT_EQ(ifrs_notes::titleLevels(deep), 4);
}

TEST(NoteLines, AClassificationWithoutRootHasNone) {
    test::TestEnv env;
    env.exec(
        u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('T', 1, 1, 'Raiz')"_s);
    EXPECT_EQ(ifrs_notes::classificationRoot(u"T"_s), 0);
}
