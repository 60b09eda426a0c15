#pragma once
// Qt's own buttons (message boxes, button boxes, input dialogs) and dialogs in the program's
// Spanish: without it a Qt dialog offers "Yes", "Cancel", "OK" or "Look in" in the middle of
// Spanish windows.

#include <QTranslator>

namespace core {

class SpanishButtons : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs Qt's own Spanish catalogue (file dialogs, input dialogs, context menus) as the
// installed Qt ships it; false when it is not installed (Debian: qt6-translations-l10n).
bool installQtSpanish();

// Installs Qt's Spanish catalogue and one SpanishButtons on the running application (again:
// nothing happens).
void installSpanishButtons();

}  // namespace core
