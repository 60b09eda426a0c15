#include "session/fields/TypedField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "session/fields/NumberText.h"
#include "session/register/RegisterChecks.h"

namespace session::fields {

namespace {

const char* const kKindProperty = "xjvFieldKind";
const char* const kLabelProperty = "xjvFieldLabel";
const char* const kRefusalProperty = "xjvFieldRefusal";
const QString kDateMask = QStringLiteral("99/99/9999;_");

void mark(QLineEdit* field, Kind kind, const QString& label, const QString& refusal) {
    field->setProperty(kKindProperty, static_cast<int>(kind));
    field->setProperty(kLabelProperty, label);
    field->setProperty(kRefusalProperty, refusal);
}

void pickDate(QLineEdit* field) {
    auto* popup = new QWidget(field, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(popup);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar);
    if (const std::optional<TDateTime> shown = dateOf(field); shown && *shown != core::kNullDate) {
        int year = 0, month = 0, day = 0;
        core::DecodeDate(*shown, year, month, day);
        calendar->setSelectedDate(QDate(year, month, day));
    }
    QObject::connect(calendar, &QCalendarWidget::clicked, field, [field, popup](const QDate& date) {
        field->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
        popup->close();
        field->setFocus(Qt::PopupFocusReason);
        emit field->editingFinished();
    });
    popup->move(field->mapToGlobal(QPoint(0, field->height())));
    popup->show();
}

}  // namespace

void makeNumber(QLineEdit* field, const QString& label, const QString& refusal) {
    mark(field, Kind::Number, label, refusal);
    // No keystroke filter: it drops what it refuses without a word; the save refuses it instead.
    field->setValidator(nullptr);
}

void makeDate(QLineEdit* field, const QString& label, const QString& refusal) {
    mark(field, Kind::Date, label, refusal);
    field->setInputMask(kDateMask);
    QAction* pick = field->addAction(field->style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    pick->setToolTip(QStringLiteral("Calendario"));
    QObject::connect(pick, &QAction::triggered, field, [field] {
        if (field->isEnabled() && !field->isReadOnly()) pickDate(field);
    });
}

QLineEdit* numberField(QWidget* parent, const QString& objectName, const QString& label) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    makeNumber(field, label);
    return field;
}

QLineEdit* dateField(QWidget* parent, const QString& objectName, const QString& label) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    makeDate(field, label);
    return field;
}

Kind kindOf(const QLineEdit* field) {
    const QVariant kind = field->property(kKindProperty);
    return kind.isValid() ? static_cast<Kind>(kind.toInt()) : Kind::Text;
}

QString labelOf(const QLineEdit* field) { return field->property(kLabelProperty).toString(); }

QList<QLineEdit*> typedFields(const QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (kindOf(field) != Kind::Text) fields << field;
    return fields;
}

bool isBlank(const QLineEdit* field) {
    QString text = field->text();
    if (kindOf(field) == Kind::Date) text.remove(QLatin1Char('/'));
    return text.trimmed().isEmpty();
}

std::optional<double> numberOf(const QLineEdit* field) {
    if (isBlank(field)) return 0.0;
    return parseNumber(field->text());
}

std::optional<TDateTime> dateOf(const QLineEdit* field) {
    if (isBlank(field)) return core::kNullDate;
    TDateTime date = core::kNullDate;
    if (!core::TryStrToDate(field->text().trimmed(), date)) return std::nullopt;
    return date;
}

QString refusalText(const QLineEdit* field) {
    const QString own = field->property(kRefusalProperty).toString();
    if (!own.isEmpty()) return own;
    const QString text = field->text().trimmed();
    if (kindOf(field) == Kind::Date)
        return QStringLiteral("%1: '%2' no es una fecha válida (dd/mm/aaaa)").arg(labelOf(field), text);
    return QStringLiteral("%1: '%2' no es un número válido").arg(labelOf(field), text);
}

bool checkField(QLineEdit* field, const QString& title) {
    switch (kindOf(field)) {
        case Kind::Text:
            return true;
        case Kind::Number:
            if (numberOf(field)) return true;
            break;
        case Kind::Date:
            if (dateOf(field)) return true;
            break;
    }
    return reg::refuse(title, refusalText(field), field);
}

bool checkFields(const QWidget* window, const QString& title) {
    for (QLineEdit* field : typedFields(window)) {
        // Fields of the window's own dialogs (a register's pages) are theirs to check.
        if (field->window() != window->window() || !field->isVisibleTo(window)) continue;
        if (!checkField(field, title)) return false;
    }
    return true;
}

}  // namespace session::fields
