#include <QAbstractItemModel>

#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "core/db/MemTable.h"
#include "session/common/GeneralRoutines.h"
#include "session/tools/QW_Tools.h"

namespace {

bool IsAsciiLetterOrDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The signs the supervisors' loaders accept besides letters and digits.
bool IsRegulatorSign(QChar c) {
    static const QString kSigns = QStringLiteral("+-_#&%\".,:;*()/$<>!=");
    return kSigns.contains(c);
}

QChar WithoutAccent(QChar c) {
    switch (c.unicode()) {
        case u'Á':
            return u'A';
        case u'É':
            return u'E';
        case u'Í':
            return u'I';
        case u'Ñ':
            return u'N';
        case u'Ó':
            return u'O';
        case u'Ú':
            return u'U';
        case u'á':
            return u'a';
        case u'é':
            return u'e';
        case u'í':
            return u'i';
        case u'ñ':
            return u'n';
        case u'ó':
            return u'o';
        case u'ú':
            return u'u';
        default:
            return c;
    }
}

QString HeaderLabel(const QString& label) {
    return QW_Tools::StrTran(label, QStringLiteral("~"), QStringLiteral(" "));
}

}  // namespace

bool CommonGeneralRoutines::BuscaStr(const QString& text, const QString& pattern) {
    return !text.isEmpty() && text.contains(pattern);
}

QString CommonGeneralRoutines::StrTran(const QString& text, const QString& find, const QString& replace) {
    return QW_Tools::StrTran(text, find, replace);
}

QString CommonGeneralRoutines::StrFormatoMin(const QString& text, const QString& flag) {
    const bool blanksToo = flag.trimmed() == QLatin1String("1");
    const QString lower = core::LowerCase(text);
    QString result;
    result.reserve(lower.size());
    bool capitalise = true;
    for (const QChar c : lower) {
        if (c == u'.' || (blanksToo && c == u' ')) {
            result += u'_';
            capitalise = true;
        } else {
            result += capitalise ? c.toUpper() : c;
            capitalise = false;
        }
    }
    return result;
}

QString CommonGeneralRoutines::ValidaCaracteresArchivo(const QString& text) {
    static const QString kReserved = QStringLiteral("\"*/:<>[\\]{|}");
    QString result = text;
    for (QChar& c : result) {
        if (c == u' ') {
            c = u'_';
        } else if (kReserved.contains(c)) {
            c = u'-';
        }
    }
    return result;
}

QString CommonGeneralRoutines::ValidaCaracteresCirculares(const QString& text) {
    const auto accepted = [](QChar c) {
        if (c == u' ' || IsAsciiLetterOrDigit(c)) {
            return c;
        }
        c = WithoutAccent(c);
        return IsAsciiLetterOrDigit(c) || IsRegulatorSign(c) ? c : QChar(u' ');
    };
    // Most texts hold nothing to change: they are given back as they are, without a copy.
    qsizetype i = 0;
    while (i < text.size() && accepted(text[i]) == text[i]) {
        ++i;
    }
    if (i == text.size()) {
        return text;
    }
    QString result = text;
    for (QChar* c = result.data() + i, *end = result.data() + result.size(); c != end; ++c) {
        *c = accepted(*c);
    }
    return result;
}

void CommonGeneralRoutines::Separa_Campos_String(QChar separator, QChar strip, const QString& line,
                                                 StringArray200& fields) {
    fields.fill(QString());
    std::size_t slot = 0;
    QString field;
    auto store = [&] {
        if (slot < fields.size()) {
            fields[slot] = field;
        }
        ++slot;
        field.clear();
    };
    for (const QChar c : line) {
        if (c == u'\t' || c == separator) {
            store();
        } else if (c != strip) {
            field += c;
        }
    }
    store();
}

QString CommonGeneralRoutines::Query_a_String(core::MemTable& table) {
    QString text;
    for (int i = 0; i < table.fieldCount(); ++i) {
        text += HeaderLabel(table.fieldName(i)) + u'\t';
    }
    text += u'\n';
    table.first();
    while (!table.eof()) {
        for (int i = 0; i < table.fieldCount(); ++i) {
            text += table.field(i).asString() + u'\t';
        }
        text += u'\n';
        table.next();
    }
    return text;
}

QString CommonGeneralRoutines::Query_a_String(QAbstractItemModel& model, const QList<int>& columns) {
    // A query model holds only the rows fetched so far; the copy takes them all.
    while (model.canFetchMore(QModelIndex())) {
        model.fetchMore(QModelIndex());
    }
    QList<int> shown = columns;
    if (shown.isEmpty()) {
        for (int c = 0; c < model.columnCount(); ++c) {
            shown.append(c);
        }
    }
    QString text;
    for (const int c : shown) {
        text += HeaderLabel(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + u'\t';
    }
    text += u'\n';
    for (int r = 0; r < model.rowCount(); ++r) {
        for (const int c : shown) {
            text += model.data(model.index(r, c), Qt::DisplayRole).toString() + u'\t';
        }
        text += u'\n';
    }
    return text;
}

void CommonGeneralRoutines::Graba_Archivo_Texto(const QString& fileName, const QString& text) {
    core::AnsiTextFile file(fileName);
    QString error;
    if (!file.open(&error)) {
        throw TextFileError(error);
    }
    file.writeLine(core::Trim(text));
    if (!file.commit(&error)) {
        throw TextFileError(error);
    }
}

bool CommonGeneralRoutines::Escribe_Pdox(const QString& /*fileName*/, const QString& /*text*/,
                                         bool /*deleteFirst*/) {
    return true;
}
