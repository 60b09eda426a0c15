#pragma once
// String tools shared by the reports and loaders.

#include <QString>

namespace QW_Tools {

// Each character equal to the one-character 'find' becomes the first character of 'replace'; a
// 'find' of any other length matches nothing, and an empty 'replace' drops the character.
QString StrTran(const QString& text, const QString& find, const QString& replace);

// The text without its blanks, preceded by copies of 'pad' until it is 'length' long; a longer text is
// not cut.
QString PadL(const QString& text, const QString& pad, int length);

// The text without any occurrence of the one-character 'character'.
QString StrRemove(const QString& text, const QString& character);

}  // namespace QW_Tools
