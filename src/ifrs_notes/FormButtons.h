#pragma once
// A push button of a window's row of buttons: its object name, text and hint (its text when none).

#include <QBoxLayout>
#include <QPushButton>

namespace ifrs_notes {

inline QPushButton* rowButton(QWidget* owner, QBoxLayout* row, const char* name, const QString& text,
                              const QString& hint) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    row->addWidget(b);
    return b;
}

inline QPushButton* rowButton(QWidget* owner, QBoxLayout* row, const char* name, const QString& text) {
    return rowButton(owner, row, name, text, text);
}

}  // namespace ifrs_notes
