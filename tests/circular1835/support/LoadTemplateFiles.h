#pragma once
// The files of the load tests: the template a load window's "&Estructura" writes, read back by
// lines, and a file of lines to load (Windows-1252, CR LF), the line's fields replaced first.

#include <QDialog>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "core/AnsiTextFile.h"
#include "session/DM_Comun.h"
#include "support/FormDriver.h"

namespace test {

inline QStringList loadTemplateLines(QDialog& load, const QString& name) {
    session::reg::click(load, QStringLiteral("Btn_Estructura"));
    QFile f(DM_Comun().directorio_temp() + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = core::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline void writeLoadFile(const QString& path, const QStringList& lines) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    if (!lines.isEmpty())
        f.write(core::toWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// The ";"-separated line with fields (numbered from 1) replaced.
inline QString withFields(const QString& line, const QList<QPair<int, QString>>& fields) {
    QStringList f = line.split(u';');
    for (const auto& [n, value] : fields)
        f[n - 1] = value;
    return f.join(u';');
}

}  // namespace test
