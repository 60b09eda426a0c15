#include "session/register/RegisterChecks.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <limits>

#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/shell/RunningForm.h"

namespace session::reg {

bool refuse(const QString& title, const QString& text, QWidget* focus) {
    core::ui().error(title, text);
    if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
    return false;
}

TDateTime fieldDate(const QLineEdit* field) {
    TDateTime date = core::kNullDate;
    if (field == nullptr || !core::TryStrToDate(field->text().trimmed(), date)) return core::kNullDate;
    return date;
}

QString dateText(TDateTime date) {
    return date == core::kNullDate ? QString() : core::DateToStr(date);
}

double fieldAmount(const QLineEdit* field) {
    if (field == nullptr || field->text().trimmed().isEmpty()) return 0;
    return fields::parseNumber(field->text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

namespace {

struct StoreRefusal {
    QString title;
    QString text;
};

// The window whose button asked for a write: where the focus is, else the frame's active child.
const QWidget* askingWindow() {
    if (const QWidget* focus = QApplication::focusWidget()) return focus;
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr) return nullptr;
    if (const auto* area = active->findChild<QMdiArea*>())
        if (const QMdiSubWindow* child = area->activeSubWindow()) return child->widget();
    return active;
}

}  // namespace

bool mayWrite() {
    return mayWrite(askingWindow());
}

bool mayWrite(const QWidget* asking) {
    if (RunningForm::holder() == nullptr) return true;
    RunningForm::refuse(asking);
    return false;
}

bool saveAtomically(const std::function<void(core::Database&)>& write) {
    if (!mayWrite()) return false;
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    try {
        core::TransactionGuard guard(db);
        write(db);
        guard.commit();
        return true;
    } catch (const StoreRefusal& refusal) {
        return refuse(refusal.title, refusal.text);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void refuseOnError(const QString& title, const QString& text, const std::function<void()>& statement) {
    try {
        statement();
    } catch (const core::DbError&) {
        throw StoreRefusal{title, text};
    }
}

void keepUpperCase(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString upper = core::UpperCase(text);
        if (upper == text) return;
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

}  // namespace session::reg
