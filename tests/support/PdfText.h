#pragma once
// A prepared report printed to PDF and read back with pdftotext (poppler-utils), and the check that
// a figure stands in that text whole, never cut or glued to another figure.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "reports/preview/PreparedReport.h"
#include "reports/preview/ReportRenderer.h"

namespace test {

inline bool hasPdfReader() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The PDF's text in its layout. XJV_KEEP_PDF names a folder that keeps a copy to look at.
inline QString pdfText(const reports::PreparedReport& report, const QString& file) {
    EXPECT_TRUE(reports::exportToPdf(report, file));
    if (qEnvironmentVariableIsSet("XJV_KEEP_PDF")) {
        const QString kept = QDir(qEnvironmentVariable("XJV_KEEP_PDF")).filePath(QFileInfo(file).fileName());
        QFile::remove(kept);
        QFile::copy(file, kept);
    }
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The figure stands in the text with no digit or separator glued to either side.
inline void expectWhole(const QString& text, const QString& figure) {
    const QRegularExpression whole(QStringLiteral("(?<![0-9.,])") + QRegularExpression::escape(figure) +
                                   QStringLiteral("(?![0-9]|[.,][0-9])"));
    EXPECT_TRUE(text.contains(whole)) << "not whole in the PDF: " << figure.toStdString();
}

}  // namespace test
