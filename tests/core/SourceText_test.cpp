// Every source text is UTF-8, and an accented literal reaches the program's texts as UTF-8: never
// read as Latin-1 (which turns "Emisión" into "EmisiÃ³n"), never stored already encoded twice.
// The sources are scanned here because the compiler accepts every one of these slips.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

using namespace Qt::Literals::StringLiterals;

struct Slip {
    QString where;
    QString what;
};

// Narrow literals holding a character beyond ASCII ('u'/'u8'/'U'/'L' literals are not narrow).
const QRegularExpression kAccentedLiteral(uR"re((?<![A-Za-z0-9_])"((?:[^"\\\n]|\\.)*[^\x00-\x7F](?:[^"\\\n]|\\.)*)")re"_s);

// The slips of one file's text; 'file' names it in the report.
QList<Slip> slipsOf(const QString& file, const QByteArray& bytes) {
    QList<Slip> slips;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return {{file, u"not UTF-8"_s}};
    }
    const QStringList lines = text.split(u'\n');
    auto where = [&](int line) { return file + u':' + QString::number(line + 1); };

    // Text encoded twice: the UTF-8 bytes of an accent read back as two Latin-1 characters.
    static const QRegularExpression twice(uR"re([ÃÂ][\x{80}-\x{BF}])re"_s);
    // A Latin-1 reading of a literal holding an accent.
    static const QRegularExpression latin1(
        uR"re((QLatin1String(View)?|QLatin1Char|fromLatin1)\s*\(\s*['"][^'"\n]*[^\x00-\x7F])re"_s);
    static const QRegularExpression latin1Suffix(uR"re("[^"\n]*[^\x00-\x7F][^"\n]*"_L1)re"_s);
    // A function or lambda whose narrow text parameter is read as Latin-1: what it is called with
    // must stay ASCII.
    static const QRegularExpression narrowParameter(
        uR"re((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*\bconst\s+char\s*\*\s*(\w+)[^()]*)\))re"_s);
    QHash<QString, QSet<QString>> latin1Parameters;  // function name -> its parameters read as Latin-1
    for (auto m = narrowParameter.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        const QString name = p.captured(1);
        static const QRegularExpression parameter(uR"re(const\s+char\s*\*\s*(\w+))re"_s);
        for (auto q = parameter.globalMatch(p.captured(2)); q.hasNext();) {
            const QString param = q.next().captured(1);
            const QRegularExpression read(u"(QLatin1String(View)?|fromLatin1)\\s*\\(\\s*"_s + param + u"\\s*\\)"_s);
            if (text.contains(read)) {
                latin1Parameters[name].insert(param);
            }
        }
    }

    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(twice)) {
            slips.append({where(i), u"text encoded twice: "_s + line.trimmed()});
        }
        if (line.contains(latin1) || line.contains(latin1Suffix)) {
            slips.append({where(i), u"accented literal read as Latin-1: "_s + line.trimmed()});
        }
        for (auto it = latin1Parameters.constBegin(); it != latin1Parameters.constEnd(); ++it) {
            const QRegularExpression call(u"\\b"_s + QRegularExpression::escape(it.key()) + u"\\s*\\(([^;]*)"_s);
            const QRegularExpressionMatch c = call.match(line);
            static const QRegularExpression wrapped(uR"re((QStringLiteral|fromUtf8|tr)\s*\(\s*"(?:[^"\\\n]|\\.)*")re"_s);
            if (c.hasMatch() && QString(c.captured(1)).remove(wrapped).contains(kAccentedLiteral) &&
                !line.contains(u"const char"_s)) {
                slips.append({where(i), u"accented literal passed to "_s + it.key() +
                                            u", which reads its text as Latin-1: "_s + line.trimmed()});
            }
        }
    }
    return slips;
}

QString report(const QList<Slip>& slips) {
    QStringList out;
    for (const Slip& s : slips) {
        out << s.where + u": "_s + s.what;
    }
    return out.join(u'\n');
}

TEST(SourceText, TheScanFindsEachKindOfSlip) {
    struct Case {
        const char* name;
        QByteArray source;
        int slips;
    };
    const Case cases[] = {
        {"an accent kept as UTF-8", "x = QStringLiteral(\"Emisi\xC3\xB3n\");\n", 0},
        {"a plain narrow literal, converted as UTF-8", "QString::fromUtf8(\"Emisi\xC3\xB3n\");\n", 0},
        {"encoded twice", "x = QStringLiteral(\"Emisi\xC3\x83\xC2\xB3n\");\n", 1},
        {"read as Latin-1", "x = QLatin1String(\" (por Fecha Emisi\xC3\xB3n)\");\n", 1},
        {"read as Latin-1 by suffix", "x = \"Cup\xC3\xB3n\"_L1;\n", 1},
        {"through a lambda's parameter",
         "auto missing = [&](int d, const char* ending) { s = QLatin1String(ending); };\n"
         "missing(1, \" (por Fecha Emisi\xC3\xB3n)\");\nmissing(2, \" (por Fecha Calculo)\");\n",
         1},
        {"through a method's parameter",
         "void traza(const char* paso) { log(QLatin1String(paso)); }\ntraza(\" Buscando Cup\xC3\xB3n Vigente\");\n", 1},
        {"a wrapped literal passed on",
         "void traza(const char* paso, const QString& t) { log(QLatin1String(paso) + t); }\n"
         "traza(\"x\", QStringLiteral(\"Cup\xC3\xB3n\"));\n",
         0},
        {"a parameter read as UTF-8",
         "void traza(const char* paso) { log(QString::fromUtf8(paso)); }\ntraza(\" Buscando Cup\xC3\xB3n\");\n", 0},
        {"not UTF-8", "x = \"Emisi\xF3n\";\n", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slipsOf(u"case.cpp"_s, c.source).size(), c.slips) << c.name << "\n"
                                                                     << report(slipsOf(u"case.cpp"_s, c.source)).toStdString();
    }
}

TEST(SourceText, NoSourceHoldsASlip) {
    QList<Slip> slips;
    int files = 0;
    for (const char* folder : {"src", "tests", "bench", "schema", "demo"}) {
        QDirIterator it(QStringLiteral(XJV_SOURCE_DIR "/") + QLatin1String(folder),
                        {u"*.cpp"_s, u"*.h"_s, u"*.sql"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(u"/tests/core/SourceText_test.cpp"_s)) continue;  // its cases hold the slips
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            slips += slipsOf(path.mid(qsizetype(sizeof(XJV_SOURCE_DIR))), f.readAll());
            ++files;
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(slips.isEmpty()) << report(slips).toStdString();
}

}  // namespace
