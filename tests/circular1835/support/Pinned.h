#pragma once
// A whole output compared with its pinned text (tests/circular1835/data/pins/<name>.txt, UTF-8,
// worked from the program's output and read against what the code means to write). On a
// difference the whole output is printed between markers, so that a changed pin can be read
// and taken over on purpose.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <iostream>

#include "support/TestEnv.h"

namespace test {

inline QString pinnedText(const QString& name) {
    QFile file(sourcePath(QStringLiteral("tests/circular1835/data/pins/%1.txt").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no pin %1)").arg(name);
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

inline void expectPinned(const QString& actual, const QString& name) {
    const QString pinned = pinnedText(name);
    EXPECT_TRUE(actual == pinned) << "the output differs from the pin " << name.toStdString();
    if (actual != pinned)
        std::cout << "--- pin " << name.toStdString() << "\n" << actual.toStdString() << "\n--- end pin\n";
}

}  // namespace test
