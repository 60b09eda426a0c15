#pragma once
// "Nombre Archivo a Cargar": other investments loaded into the B6 register from a ";"-separated
// file, one holding per line. A line that passes every check replaces the register's head of its
// investment and its detail of the same country and date; the first failing check of a line lists
// it and drops it. The file is one transaction: a database error undoes the whole load.

#include "reports/loads/FileLoadWindow.h"

namespace circular1835::other_investments {

class TfrmArchivoInversiones1835 : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    explicit TfrmArchivoInversiones1835(QWidget* parent = nullptr);

  protected:
    void loadLine(const Line& line) override;
    bool acceptsFile(const QString& fileName) override;
    bool oneTransaction() const override { return true; }
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    QString templateName() const override { return QStringLiteral("OtrasInversiones"); }
    QStringList separatedTemplate(const QString& separator) const override;
    bool separatedSampleEnds() const override { return true; }
    // The load splits at ";" whatever the settings say.
    QChar fileSeparator() const override { return QLatin1Char(';'); }
    QString progressText(int number, int total) const override;
};

}  // namespace circular1835::other_investments
