#pragma once
// What a user typing amounts into a number field finds wrong: the shared walk of the typed-amount
// tests over windows and the entry dialogs they open.

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <optional>

#include "core/ScriptedUi.h"
#include "session/fields/TypedField.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace test {

using namespace Qt::Literals::StringLiterals;

// What typing into field gets wrong, empty when nothing.
inline QStringList typingFaults(test::TestEnv& env, QLineEdit* field) {
    // Whether the window enables it now or only in insert or edit is its own affair.
    for (QWidget* w = field; w != nullptr && !w->isWindow(); w = w->parentWidget())
        w->setEnabled(true);
    field->setReadOnly(false);
    QStringList faults;
    const QString name = field->objectName();
    const struct {
        QString typed;
        std::optional<double> read;  // nothing: refused
    } cases[] = {
        {u"1.000,50"_s, 1000.5},
        {u"-1.234.567,8"_s, -1234567.8},
        {u"12,5"_s, 12.5},
        {u"1.500"_s, 1500},
        {u"1.5"_s, std::nullopt},
        {u"4x0y"_s, std::nullopt},
        {u"1,000.50"_s, std::nullopt},
    };
    // The keys alone: what the window does on leaving the field is its own tests' affair.
    const QSignalBlocker quiet(field);
    for (const auto& c : cases) {
        if (c.typed.size() > field->maxLength())
            continue;  // a field's width is its own
        session::reg::type(field, c.typed);
        if (field->text() != c.typed) {
            faults << name + u": typed "_s + c.typed + u", holds "_s + field->text();
            continue;
        }
        if (session::fields::numberOf(field) != c.read) {
            faults << name + u": "_s + c.typed + u" read wrongly"_s;
            continue;
        }
        if (c.read)
            continue;
        env.ui().clear();
        if (session::fields::checkField(field, u"t"_s) || !env.ui().contains(session::fields::labelOf(field)))
            faults << name + u": "_s + c.typed + u" not refused by name"_s;
    }
    return faults;
}

}  // namespace test
