#include "mortgage_loans/Controls.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    if (layout != nullptr) layout->addWidget(b);
    return b;
}

QLineEdit* textField(QWidget* parent, const char* name, int maxLength, bool upperCase) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) e->setMaxLength(maxLength);
    if (upperCase) session::reg::keepUpperCase(e);
    return e;
}

QLineEdit* digitsField(QWidget* parent, const char* name, int maxLength) {
    QLineEdit* e = textField(parent, name, maxLength);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxLength)), e));
    return e;
}

QString text(const QLineEdit* field) { return field->text().trimmed(); }

}  // namespace mortgage_loans
