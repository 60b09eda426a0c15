#pragma once
// The records of a supervisor file as written: Windows-1252, each line ended by CR LF, the last
// one too. A file that cannot be read has none.

#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>

#include "core/AnsiTextFile.h"

namespace test {

inline QStringList fileRecords(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
    return core::fromWindows1252(bytes.chopped(2)).split(QStringLiteral("\r\n"));
}

}  // namespace test
