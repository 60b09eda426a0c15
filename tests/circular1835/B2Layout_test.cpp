// The B2 detail kept from one row to the next, as the file step keeps it, works out again only what a
// changed text of the row gives: every record and as-written row must be what a detail that never
// saw another row gives.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "circular1835/b2/B2Layout.h"
#include "generator/GeneratorWriteStep.h"
#include "core/db/Query.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using circular1835::B2Detail;
using circular1835::B2WorkRow;

// The texts the detail derives values from, in this order: tax numbers, the cleaned names, the
// risk class and the own-impairment model, and the custody and relation marks.
void setTexts(B2WorkRow& row, const QStringList& t) {
    row.RUT_TXT = t[0];
    row.RUN_TXT = t[1];
    row.RUT_FONDO_P = t[2];
    row.Instrumento_Equiv = t[3];
    row.Nemotecnico_Txt = t[4];
    row.Serie = t[5];
    row.DESCRIPCION_FONDO = t[6];
    row.NOMBRE_CARTERA = t[7];
    row.CLASIFICACION_RIESGO = t[8];
    row.MODELO_PROPIO_DETERIORO = t[9];
    row.Descripcion_Custodia = t[10];
    row.SUSCEPTIBLE_CUSTODIA = t[11];
    row.RELACIONADO = t[12];
    row.SIMULTANEA = t[13];
    row.FILIAL_COLIGADA = t[14];
}

TEST(B2Detail, ADetailKeptFromRowToRowGivesWhatAFreshOneGives) {
    test::TestEnv env;
    const QStringList first{u"90749000"_s,     u"0"_s,           u""_s,        u"ACC"_s, u"SQM-B"_s,
                            u"UNICA"_s,        u"Fondo Ñandú"_s, u"Vida 01"_s, u""_s,    u"S"_s,
                            u"DCV Depósito"_s, u"S"_s,           u"NO"_s,      u"NO"_s,  u"NO"_s};
    // Each row changes some of those texts (to others, to blank, to accented ones) or none.
    const QStringList rows[] = {
        first,
        first,
        {u"93007000"_s, u"12345678"_s, u"76543210"_s, u"CFI"_s, u"FALAB"_s, u"B"_s, u""_s, u"Cartera (2)"_s,
         u"AA+"_s, u"si"_s, u""_s, u"N"_s, u"SI"_s, u"SI"_s, u"CO"_s},
        {u"K12"_s, u""_s, u"76543210"_s, u"ACC"_s, u"FALAB"_s, u"UNICA"_s, u"Fondo Ñandú"_s, u"Vida 01"_s,
         u" "_s, u"no"_s, u"Banco #1"_s, u""_s, u""_s, u""_s, u""_s},
        first,
    };
    // Each its own insert: the kept detail binds again only what changed since its last row.
    generator::AsWrittenInsert keptInsert(u"YQ_SUPER_B2"_s, circular1835::b2AsWrittenColumns());
    generator::AsWrittenInsert freshInsert(u"YQ_SUPER_B2"_s, circular1835::b2AsWrittenColumns());
    B2Detail kept(true);
    B2WorkRow row;  // written over row after row, as the reader does
    row.Unidades = 1000;
    for (const QStringList& texts : rows) {
        setTexts(row, texts);
        kept.set(row);
        QString keptRecord;
        ASSERT_TRUE(core::renderRecord(circular1835::b2DetailLayout(), kept.file(), keptRecord));
        kept.insertAsWritten(keptInsert);

        B2Detail fresh(true);
        fresh.set(row);
        QString freshRecord;
        ASSERT_TRUE(core::renderRecord(circular1835::b2DetailLayout(), fresh.file(), freshRecord));
        fresh.insertAsWritten(freshInsert);
        EXPECT_EQ(keptRecord, freshRecord) << texts.join(u'|').toStdString();
    }

    // The as-written rows in pairs: the kept detail's, then the fresh one's.
    core::Query q = env.db().query();
    q.exec(u"SELECT * FROM YQ_SUPER_B2 ORDER BY rowid"_s);
    int pairs = 0;
    while (q.next()) {
        QVariantList keptRow;
        for (int c = 0; c < circular1835::b2AsWrittenColumns().size(); ++c)
            keptRow << q.value(c);
        ASSERT_TRUE(q.next());
        for (int c = 0; c < keptRow.size(); ++c) {
            EXPECT_EQ(keptRow[c], q.value(c)) << "row " << pairs << ", " << q.columnNames()[c].toStdString();
        }
        ++pairs;
    }
    EXPECT_EQ(pairs, static_cast<int>(std::size(rows)));
}

}  // namespace
