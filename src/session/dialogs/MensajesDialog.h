#pragma once
// The modal message box with Spanish button captions. Types, buttons and results keep the values
// the program's callers compare against (mrYes, mrNo ...).

#include <QFlags>
#include <QString>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Modal results.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

namespace MensajesDialog {

// Default button: OK when the set holds it, else Yes, else Retry.
int MyMessageDialog(const QString& sMensaje, const QString& sTitulo, TMsgDlgType DlgType,
                    TMsgDlgButtons Buttons);
int MyMessageDialog(const QString& sMensaje, const QString& sTitulo, TMsgDlgType DlgType,
                    TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton);

// The caption a button shows.
QString buttonCaption(TMsgDlgBtn button);

}  // namespace MensajesDialog
