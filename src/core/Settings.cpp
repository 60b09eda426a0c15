#include "core/Settings.h"

#include <atomic>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/AnsiTextFile.h"

namespace core {

namespace {

struct Line {
    QString text;  // the line as read, for comments, blanks and anything that is not key=value
    QString key;
    QString value;
    bool isEntry = false;
};

struct Section {
    QString name;  // null for the lines before the first section
    QList<Line> lines;
};

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
            return value.mid(1, value.size() - 2);
        }
    }
    return value;
}

// Quotes a value that reading would otherwise change: surrounding blanks, or enclosing quotes of its own.
QString quotedIfNeeded(const QString& value) {
    if (value.isEmpty()) {
        return value;
    }
    const bool blanks = value.front().isSpace() || value.back().isSpace();
    if (blanks || unquoted(value) != value) {
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

Line entryLine(const QString& key, QString value) {
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Line line;
    line.isEntry = true;
    line.key = key.trimmed();
    line.value = value;
    line.text = line.key + QLatin1Char('=') + quotedIfNeeded(value);
    return line;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder(bytes);
    return !decoder.hasError();
}

bool isAscii(const QByteArray& bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

struct DecodedText {
    QString text;
    bool utf8 = false;
    bool bom = false;
};

DecodedText decodeIni(const QByteArray& bytes) {
    DecodedText decoded;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        decoded.utf8 = decoded.bom = true;
        decoded.text = QString::fromUtf8(bytes.mid(3));
    } else if (!isAscii(bytes) && isValidUtf8(bytes)) {
        decoded.utf8 = true;
        decoded.text = QString::fromUtf8(bytes);
    } else {
        decoded.text = fromWindows1252(bytes);
    }
    return decoded;
}

// The lines of the text without their line ends; nothing after the final line end.
QStringList iniLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

enum class LineKind { Blank, Comment, Section, Entry, Other };

LineKind lineKind(const QString& trimmed) {
    if (trimmed.isEmpty()) {
        return LineKind::Blank;
    }
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
        return LineKind::Section;
    }
    if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) {
        return LineKind::Comment;
    }
    return trimmed.indexOf(QLatin1Char('=')) > 0 ? LineKind::Entry : LineKind::Other;
}

}  // namespace

IniFileCheck checkIniFile(const QString& path) {
    IniFileCheck check;
    const QFileInfo info(path);
    if (!info.exists()) {
        check.state = IniFileCheck::Missing;
        return check;
    }
    if (info.isDir()) {
        check.state = IniFileCheck::Folder;
        return check;
    }
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        check.state = IniFileCheck::Unreadable;
        check.reason = file.errorString();
        return check;
    }
    const QStringList lines = iniLines(decodeIni(bytes).text);
    bool anything = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        const LineKind kind = lineKind(trimmed);
        if (kind == LineKind::Other || trimmed.contains(QChar(0))) {
            check.state = IniFileCheck::Malformed;
            check.line = static_cast<int>(i + 1);
            QString shown = trimmed;
            shown.replace(QChar(0), QChar(0xFFFD));
            check.lineText = shown.size() > 60 ? shown.left(60) + QStringLiteral("...") : shown;
            return check;
        }
        anything = anything || kind == LineKind::Section || kind == LineKind::Entry;
    }
    if (!anything) {
        check.state = IniFileCheck::Empty;
    }
    return check;
}

struct IniSettings::Document {
    QList<Section> sections;
    bool utf8 = false;
    bool bom = false;

    const Section* find(const QString& name) const {
        for (const Section& s : sections) {
            if (!s.name.isNull() && sameName(s.name, name)) {
                return &s;
            }
        }
        return nullptr;
    }
    Section* find(const QString& name) {
        return const_cast<Section*>(static_cast<const Document*>(this)->find(name));
    }
    const Line* find(const QString& section, const QString& key) const {
        if (const Section* s = find(section)) {
            for (const Line& line : s->lines) {
                if (line.isEntry && sameName(line.key, key)) {
                    return &line;
                }
            }
        }
        return nullptr;
    }
};

IniSettings::IniSettings(const QString& path) : path_(path) {}

IniSettings::Document IniSettings::load() const {
    Document doc;
    doc.sections.append(Section{});
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return doc;  // a missing file reads as empty, as on Windows
    }
    const DecodedText decoded = decodeIni(file.readAll());
    doc.utf8 = decoded.utf8;
    doc.bom = decoded.bom;
    for (const QString& raw : iniLines(decoded.text)) {
        const QString trimmed = raw.trimmed();
        Line line;
        line.text = raw;
        switch (lineKind(trimmed)) {
            case LineKind::Section: {
                Section section;
                section.name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
                doc.sections.append(section);
                continue;
            }
            case LineKind::Entry: {
                const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
                line.isEntry = true;
                line.key = trimmed.left(eq).trimmed();
                line.value = unquoted(trimmed.mid(eq + 1).trimmed());
                break;
            }
            default:
                break;
        }
        doc.sections.last().lines.append(line);
    }
    return doc;
}

namespace {
std::atomic<quint64> savesCount{0};
}  // namespace

quint64 IniSettings::saves() {
    return savesCount.load();
}

void IniSettings::save(const Document& doc) {
    QString text;
    for (const Section& section : doc.sections) {
        if (!section.name.isNull()) {
            text += QLatin1Char('[') + section.name + QStringLiteral("]\r\n");
        }
        for (const Line& line : section.lines) {
            text += line.text + QStringLiteral("\r\n");
        }
    }
    QByteArray bytes;
    if (doc.utf8 || !fitsWindows1252(text)) {
        bytes = (doc.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    } else {
        bytes = toWindows1252(text);
    }
    QSaveFile file(path_);
    ++savesCount;  // a failed save may have changed the file too
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("No se pudo grabar el archivo %1: %2").arg(path_, file.errorString());
        }
    }
}

QString IniSettings::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const Document doc = load();
    const Line* line = doc.find(section, key);
    return line ? line->value : defaultValue;
}

int IniSettings::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString text = readString(section, key).trimmed();
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (!ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        value = text.mid(2).toInt(&ok, 16);
    }
    return ok ? value : defaultValue;
}

double IniSettings::readFloat(const QString& section, const QString& key, double defaultValue) const {
    QString text = readString(section, key).trimmed();
    if (!text.contains(QLatin1Char('.'))) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));  // written with a regional decimal comma
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : defaultValue;
}

bool IniSettings::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const QString text = readString(section, key).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void IniSettings::writeString(const QString& section, const QString& key, const QString& value) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty()) {
        return;  // an INI line cannot name them
    }
    Document doc = load();
    Section* s = doc.find(section);
    if (!s) {
        Section& last = doc.sections.last();
        if (!last.lines.isEmpty() && !last.lines.last().text.trimmed().isEmpty()) {
            last.lines.append(Line{});  // a blank line between sections, as Windows leaves it
        }
        doc.sections.append(Section{section.trimmed(), {}});
        s = &doc.sections.last();
    }
    qsizetype insertAt = 0;
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        Line& line = s->lines[i];
        if (line.isEntry && sameName(line.key, key)) {
            line = entryLine(line.key, value);
            save(doc);
            return;
        }
        if (!line.text.trimmed().isEmpty()) {
            insertAt = i + 1;  // after the section's last entry or comment, before its trailing blanks
        }
    }
    s->lines.insert(insertAt, entryLine(key, value));
    save(doc);
}

void IniSettings::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniSettings::writeFloat(const QString& section, const QString& key, double value) {
    writeString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void IniSettings::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniSettings::sectionExists(const QString& section) const {
    return load().find(section) != nullptr;
}

bool IniSettings::valueExists(const QString& section, const QString& key) const {
    return load().find(section, key) != nullptr;
}

QStringList IniSettings::readSection(const QString& section) const {
    QStringList keys;
    const Document doc = load();
    if (const Section* s = doc.find(section)) {
        for (const Line& line : s->lines) {
            if (line.isEntry) {
                keys.append(line.key);
            }
        }
    }
    return keys;
}

QStringList IniSettings::readSections() const {
    QStringList names;
    for (const Section& s : load().sections) {
        if (!s.name.isNull()) {
            names.append(s.name);
        }
    }
    return names;
}

void IniSettings::deleteKey(const QString& section, const QString& key) {
    Document doc = load();
    Section* s = doc.find(section);
    if (!s) {
        return;
    }
    const auto removed =
        s->lines.removeIf([&](const Line& line) { return line.isEntry && sameName(line.key, key); });
    if (removed > 0) {
        save(doc);
    }
}

void IniSettings::eraseSection(const QString& section) {
    Document doc = load();
    const auto removed = doc.sections.removeIf(
        [&](const Section& s) { return !s.name.isNull() && sameName(s.name, section); });
    if (removed > 0) {
        save(doc);
    }
}

bool IniSettings::sync(QString* error) {
    const bool ok = failure_.isEmpty();
    if (error) {
        *error = failure_;
    }
    failure_.clear();
    return ok;
}

}  // namespace core
