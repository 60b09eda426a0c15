// unity-build: separate (keeps the folder's other batches as they were)
// The rows a B5 selection reads ahead of its pass come back as they were kept: texts (the null one,
// the blank one, Latin-1 ones and one beyond, repeats kept once), numbers bit for bit, rows past a
// block of the store and one larger than a block, texts kept as the database's ASCII bytes, and the
// error the reading stopped at, rethrown where the row it could not read stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "circular1835/b5/B5ReadAheadRows.h"
#include "core/db/DbError.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b5::ReadAheadRows;

namespace {

struct Fila {
    QString texto;
    double numero;
    QString otro;
};

void guarda(ReadAheadRows& filas, const Fila& f) {
    filas.addText(f.texto);
    filas.addNumber(f.numero);
    filas.addText(f.otro);
    filas.endRow();
}

TEST(B5ReadAheadRows, RowsComeBackAsKept) {
    const std::vector<Fila> kept = {
        {u"CORDILLERA"_s, 455310460.5, QString()},
        {u"CORDILLERA"_s, -0.0, u""_s},               // the same text again; minus zero stays
        {u"Ñuñoa"_s, std::nan(""), u"CORDILLERA"_s},  // an equal text of another column
        {QString(), 1e300, u"UST4.25-34"_s},
        {u"Łódź"_s, 0.0, u"Ñuñoa €"_s},  // beyond Latin-1
    };
    ReadAheadRows filas;
    for (const Fila& f : kept)
        guarda(filas, f);
    ASSERT_EQ(filas.size(), 5);

    // Read twice: a text a phase still holds keeps its value when the buffer takes the next row's.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        filas.rewind();
        QString texto, otro;
        std::vector<QString> guardados;
        for (const Fila& f : kept) {
            ASSERT_TRUE(filas.next());
            filas.text(0, 30, texto);
            filas.text(2, 30, otro);
            EXPECT_EQ(texto, f.texto);
            EXPECT_EQ(texto.isNull(), f.texto.isNull());
            EXPECT_EQ(otro, f.otro);
            EXPECT_EQ(otro.isNull(), f.otro.isNull());
            const double n = filas.number(1);
            EXPECT_EQ(std::memcmp(&n, &f.numero, sizeof n), 0);
            // Only the repeated text holds the characters above it; null and blank are two texts.
            EXPECT_EQ(filas.sameAsAbove(0), &f == &kept[1]);
            EXPECT_FALSE(filas.sameAsAbove(2));
            guardados.push_back(texto);
        }
        EXPECT_FALSE(filas.next());
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(guardados[i], kept[i].texto);
    }
}

// Rows enough to fill several blocks, every value read back and compared with the row above: texts
// that change every few rows, numbers that repeat, one text beyond Latin-1 per row, and one row
// whose last text alone is larger than a block: the row, begun in one block, moves to another.
TEST(B5ReadAheadRows, ManyRowsComeBackAcrossBlocks) {
    const auto fila = [](int i) {
        Fila f{QStringLiteral("NEMO%1").arg(i / 3), static_cast<double>(i / 2),
               QStringLiteral("Ł%1").arg(i % 7 == 0 ? 0 : i)};
        if (i == 3000)  // its first two columns differ from the row above too
            f.otro = QString(100000, u'ł');
        if (i % 11 == 0)
            f.texto = QString();
        return f;
    };
    const int total = 6000;
    ReadAheadRows filas;
    for (int i = 0; i < total; ++i)
        guarda(filas, fila(i));
    filas.rewind();
    QString texto, otro;
    for (int i = 0; i < total; ++i) {
        ASSERT_TRUE(filas.next());
        const Fila f = fila(i);
        if (i > 0) {
            const Fila arriba = fila(i - 1);
            EXPECT_EQ(filas.sameAsAbove(0),
                      f.texto == arriba.texto && f.texto.isNull() == arriba.texto.isNull())
                << i;
            EXPECT_EQ(filas.sameAsAbove(1), f.numero == arriba.numero) << i;
            EXPECT_EQ(filas.sameAsAbove(2), f.otro == arriba.otro) << i;
        }
        filas.text(0, 30, texto);
        filas.text(2, 30, otro);
        ASSERT_EQ(texto, f.texto) << i;
        ASSERT_EQ(texto.isNull(), f.texto.isNull()) << i;
        ASSERT_EQ(otro, f.otro) << i;
        ASSERT_EQ(filas.number(1), f.numero) << i;
    }
    EXPECT_FALSE(filas.next());
}

// A text of plain ASCII kept as the database's bytes comes back as the same text kept as a QString
// does, and repeats the same: between them, and beside the null and blank texts. A row the reading
// stopped in the middle of is not read back.
TEST(B5ReadAheadRows, AsciiBytesComeBackAsTheTextTheyMake) {
    const std::vector<std::pair<QString, bool>> kept = {  // the text, and whether kept as bytes
        {u"CORDILLERA"_s, true},  {u"CORDILLERA"_s, false}, {u"CORDILLERA"_s, true}, {u""_s, true},
        {QString(), false},       {u""_s, true},            {u""_s, false},         {u"Ñuñoa"_s, false},
        {u"UST4.25-34"_s, true},  {u"UST4.25-3"_s, true},
    };
    ReadAheadRows comoTexto, mezcla;
    for (const auto& [texto, comoBytes] : kept) {
        comoTexto.addText(texto);
        comoTexto.addNumber(1);
        comoTexto.endRow();
        const QByteArray bytes = texto.toLatin1();
        if (comoBytes)
            mezcla.addAscii(QLatin1StringView(bytes.constData(), bytes.size()));
        else
            mezcla.addText(texto);
        mezcla.addNumber(1);
        mezcla.endRow();
    }
    mezcla.addAscii(QLatin1StringView("PARTIAL"));
    mezcla.failHere(std::make_exception_ptr(core::DbError(u"La columna X no tiene un número: 'x'"_s)));
    comoTexto.rewind();
    mezcla.rewind();
    QString a, b;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_TRUE(comoTexto.next());
        ASSERT_TRUE(mezcla.next());
        EXPECT_EQ(mezcla.sameAsAbove(0), comoTexto.sameAsAbove(0)) << i;
        comoTexto.text(0, 30, a);
        mezcla.text(0, 30, b);
        EXPECT_EQ(b, kept[i].first) << i;
        EXPECT_EQ(b.isNull(), kept[i].first.isNull()) << i;
        EXPECT_EQ(b, a) << i;
    }
    EXPECT_FALSE(comoTexto.next());
    EXPECT_THROW(mezcla.next(), core::DbError);
}

TEST(B5ReadAheadRows, TheErrorComesWhereTheRowItCouldNotReadStands) {
    ReadAheadRows filas;
    guarda(filas, {u"A"_s, 1, u"B"_s});
    filas.failHere(std::make_exception_ptr(core::DbError(u"La columna X no tiene una fecha: 'x'"_s)));
    ASSERT_TRUE(filas.next());
    try {
        filas.next();
        FAIL() << "the second row cannot be read";
    } catch (const core::DbError& e) {
        EXPECT_EQ(e.driverText(), u"La columna X no tiene una fecha: 'x'"_s);
    }
    filas.clear();
    EXPECT_EQ(filas.size(), 0);
    EXPECT_FALSE(filas.next());
}

}  // namespace
