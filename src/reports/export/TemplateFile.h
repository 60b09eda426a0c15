#pragma once
// The template of a load file, written for the user to fill: the replace question when the file
// exists, Windows-1252 lines ending in CR LF, the file opened and the success message.

#include <QString>
#include <QStringList>

namespace reports {

// Writes the lines as given (the last one ends too only when lastLineEnds). False when the user
// keeps the existing file or it cannot be written ("No se Puede accesar el archivo", shown under
// caption). The replace question names shownName (the path when empty).
bool writeTemplateFile(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds = true,
                       const QString& shownName = {});

}  // namespace reports
