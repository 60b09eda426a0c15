#include "session/dialogs/MensajesDialog.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "core/QtUi.h"
#include "session/dialogs/ModalDialog.h"

namespace MensajesDialog {

namespace {

struct ButtonKind {
    TMsgDlgBtn button;
    int result;
    QMessageBox::ButtonRole role;
};

// In the order the buttons are laid out.
const ButtonKind kButtons[] = {
    {mbYes, mrYes, QMessageBox::YesRole},
    {mbNo, mrNo, QMessageBox::NoRole},
    {mbOK, mrOk, QMessageBox::AcceptRole},
    {mbCancel, mrCancel, QMessageBox::RejectRole},
    {mbAbort, mrAbort, QMessageBox::RejectRole},
    {mbRetry, mrRetry, QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, QMessageBox::AcceptRole},
    {mbAll, mrAll, QMessageBox::AcceptRole},
    {mbNoToAll, mrNoToAll, QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, QMessageBox::YesRole},
    {mbHelp, mrHelp, QMessageBox::HelpRole},
    {mbClose, mrClose, QMessageBox::RejectRole},
};

QMessageBox::Icon iconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        case mtConfirmation:
            return QMessageBox::Question;
        case mtCustom:
            break;
    }
    return QMessageBox::NoIcon;
}

TMsgDlgBtn defaultOf(TMsgDlgButtons buttons) {
    if (buttons.testFlag(mbOK)) {
        return mbOK;
    }
    if (buttons.testFlag(mbYes)) {
        return mbYes;
    }
    return mbRetry;
}

}  // namespace

QString buttonCaption(TMsgDlgBtn button) {
    switch (button) {
        case mbYes:
            return QStringLiteral("Si");
        case mbNo:
            return QStringLiteral("No");
        case mbOK:
            return QStringLiteral("Aceptar");
        case mbCancel:
            return QStringLiteral("Cancelar");
        case mbAbort:
            return QStringLiteral("Abortar");
        case mbRetry:
            return QStringLiteral("Reintentar");
        case mbIgnore:
            return QStringLiteral("Ignorar");
        case mbAll:
            return QStringLiteral("Todos");
        case mbNoToAll:
            return QStringLiteral("No a todos");
        case mbYesToAll:
            return QStringLiteral("Si a todos");
        case mbHelp:
            return QStringLiteral("Ayuda");
        case mbClose:
            return QStringLiteral("Cerrar");
    }
    return {};
}

int MyMessageDialog(const QString& sMensaje, const QString& sTitulo, TMsgDlgType DlgType,
                    TMsgDlgButtons Buttons) {
    return MyMessageDialog(sMensaje, sTitulo, DlgType, Buttons, defaultOf(Buttons));
}

int MyMessageDialog(const QString& sMensaje, const QString& sTitulo, TMsgDlgType DlgType,
                    TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton) {
    auto owned = std::make_unique<QMessageBox>(iconOf(DlgType), sTitulo, sMensaje, QMessageBox::NoButton,
                                               QApplication::activeWindow());
    QMessageBox& box = *owned;
    box.setObjectName(QStringLiteral("MyMessageDialog"));
    QHash<QAbstractButton*, int> results;
    QPushButton* escape = nullptr;
    for (const ButtonKind& kind : kButtons) {
        if (!Buttons.testFlag(kind.button)) {
            continue;
        }
        QPushButton* added = box.addButton(buttonCaption(kind.button), kind.role);
        added->setObjectName(buttonCaption(kind.button));
        results.insert(added, kind.result);
        if (kind.button == DefaultButton) {
            box.setDefaultButton(added);
        }
        if (kind.button == mbCancel || (escape == nullptr && kind.button == mbNo)) {
            escape = added;
        }
    }
    if (escape != nullptr) {
        box.setEscapeButton(escape);
    }
    // A message that only asks to be read, raised by another window during a run, shows without
    // holding the run; one that asks for an answer is refused by execModal and answers as a cancel.
    if (Buttons == TMsgDlgButtons(mbOK) && core::askingDuringRun() != nullptr) {
        core::showWithoutLoop(owned.release());
        return mrOk;
    }
    session::execModal(box);
    // Closed without a button (only possible when no button offers an escape).
    return results.value(box.clickedButton(), mrCancel);
}

}  // namespace MensajesDialog
