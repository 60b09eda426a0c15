#include "support/TypedInput.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "core/ScriptedUi.h"
#include "session/fields/TypedField.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace test {

QStringList notNumbersNorDates() {
    return {QStringLiteral("12abc"), QStringLiteral("4x0y"),       QStringLiteral("1e308"),
            QStringLiteral("-"),     QStringLiteral("32/13/2024"), QStringLiteral("29/02/2023")};
}

QString tablesSnapshot(TestEnv& env, const QStringList& tables) {
    QStringList out;
    for (const QString& table : tables) {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.columnNames().size(); ++c)
                cells << (q.isNull(c) ? QStringLiteral("null") : q.asString(c));
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        out << table + QLatin1Char(':') + rows.join(QLatin1Char('\n'));
    }
    return out.join(QLatin1Char('\n'));
}

void expectTypedInputRefused(TestEnv& env, const EntryWindow& window) {
    const QString before = tablesSnapshot(env, window.tables);
    for (const QString& name : window.fields) {
        for (const QString& input : notNumbersNorDates()) {
            SCOPED_TRACE((window.name + QLatin1Char(' ') + name + QStringLiteral(" <- ") + input).toStdString());
            std::unique_ptr<QWidget> form = window.open();
            auto* field = form->findChild<QLineEdit*>(name);
            ASSERT_NE(field, nullptr);
            ASSERT_NE(session::fields::kindOf(field), session::fields::Kind::Text) << "an unmarked field";
            field->window()->show();
            const bool enabled = field->isEnabled();
            env.ui().clear();
            session::reg::fill(*form, name, input);
            const bool typed = !session::fields::isBlank(field);
            session::reg::click(*form, window.save);
            if (typed) {
                const QString wanted = window.ownMessage.isEmpty() ? session::fields::labelOf(field) : window.ownMessage;
                bool named = false;
                for (const core::UiMessage& m : env.ui().messages())
                    named = named || (m.kind == core::UiMessageKind::Error && m.text.contains(wanted));
                EXPECT_TRUE(named) << "last message: " << env.ui().lastMessage().text.toStdString();
                if (window.ownMessage.isEmpty()) {
                    EXPECT_EQ(field->window()->focusWidget(), field);
                }
                EXPECT_EQ(field->isEnabled(), enabled);
            }
            EXPECT_EQ(tablesSnapshot(env, window.tables), before);
        }
    }
}

}  // namespace test
