#pragma once
// The loads of provision and impairment values from a separated file (file B1's by purchase, B2's
// by ticker): one window frame and the checks both make alike. A refused line is listed with its
// line and column (" Linea (n) Columna (c)") and the reason.

#include <QString>
#include <optional>

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"

namespace circular1835 {

class ProvisionLoadWindow : public reports::FileLoadWindow {
    Q_OBJECT
  protected:
    // loadButton: the object name of "Cargar"; errorsTitle: the title of the refused lines' report.
    ProvisionLoadWindow(const char* objectName, const char* loadButton, const QString& errorsTitle,
                        QWidget* parent);

    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }
    // The template is written by the provision register.
    QString templateName() const override { return QString(); }
    QStringList separatedTemplate(const QString&) const override { return {}; }

    // Where in the file: " Linea (n) Columna " and the columns, as "(7)".
    static QString where(const Line& line, const QString& columns);
    static QString where(const Line& line, int column);
    static QString quoted(const QString& text);

    // Each check lists the refusal and gives nothing when the field fails it.
    // The first checks of every line: its company in field 'companyIndex' (the user's when blank,
    // else an identity that exists), then the first field's date.
    struct LineStart {
        QString empresa;
        TDateTime fecha = 0;
    };
    std::optional<LineStart> lineStart(const Line& line, int companyIndex);
    // An amount; 'refusal' begins the reason ("Valor ... no valido ").
    std::optional<double> amount(const Line& line, int index, const QString& refusal);
    // "SI" or "NO"; 'refusal' begins the reason.
    std::optional<QString> ownModel(const Line& line, int index, const QString& refusal);
};

}  // namespace circular1835
