#pragma once
// Qt's own buttons (message boxes, button boxes, input dialogs) in the program's Spanish: without
// it a Qt dialog offers "Yes", "Cancel" and "OK" in the middle of Spanish windows.

#include <QTranslator>

namespace core {

class SpanishButtons : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs one SpanishButtons on the running application (again: nothing happens).
void installSpanishButtons();

}  // namespace core
