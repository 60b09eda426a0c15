#pragma once
// What the mortgage loans' file loads share on top of the property loads' frame: one "&Cargar" for
// ";"-separated files, lines checked in order with the first failure listed (its module and error,
// the latest first), dates as eight digits DDMMYYYY, the two write modes and the error report under
// the company heading.

#include <QString>

#include "core/DateTime.h"
#include "reports/loads/FileLoadWindow.h"

#include "core/QtForward.h"

namespace mortgage_loans {

class LoanLoadWindow : public reports::FileLoadWindow {
    Q_OBJECT
  public:
    QGroupBox* Radio_Datos = nullptr;  // null for a load without write modes
    QRadioButton* Radio_Actualiza = nullptr;
    QRadioButton* Radio_Borra = nullptr;

    // "Borra y agrega datos" chosen.
    bool deletesFirst() const;

  protected:
    enum class Modes { None, UpdateOrDelete, UpdateOrDeleteAsked };
    LoanLoadWindow(const QString& caption, const QString& reportTitle, Modes modes, QWidget* parent);

    // A line's first failed check: its module text and its error text.
    void addError(const QString& modulo, const QString& error) { addModuleError(modulo, error); }
    QChar fileSeparator() const override { return QLatin1Char(';'); }
    QString progressText(int number, int total) const override {
        return QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(number).arg(total);
    }
    // Only separated files are read: the fixed-width form has no layout here.
    QList<int> fixedWidths() const override { return {}; }
    QStringList fixedTemplate() const override { return {}; }

    // "( Línea n)" as the messages close.
    static QString lineTag(int number) { return QStringLiteral(" ( Línea %1)").arg(number); }
    // A number of the file in the session's regional format.
    static bool number(const QString& field, double& value);
    // DDMMYYYY by position, each part trimmed; the null date when it is none.
    static TDateTime date(const QString& field);
    // Whether the general code list holds the code.
    static bool inList(const QString& list, const QString& code);
    // The item as messages write it: without decimals when whole.
    static QString itemText(double item);
};

}  // namespace mortgage_loans
