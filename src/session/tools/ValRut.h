#pragma once
// The check of a Chilean tax id (RUT) written "digits-check digit", as the windows that take one use
// it: put the text in DCaption, call Execute(); a wrong id is reported to the user by the component.

#include <QChar>
#include <QString>

class TValRut {
  public:
    enum class MessageKind { None, Information, Warning, Error };

    QString DCaption;                               // the RUT to check
    MessageKind DialogoError = MessageKind::Error;  // the box that reports a wrong RUT
    bool SonidoError = false;                       // beep before that box
    bool AvisarRutCorrecto = false;                 // also tell the user when the RUT is right

    // True for a valid RUT. DCaption is trimmed, upper-cased and cut to 10 characters; it must be
    // longer than 2 characters and hold "-" followed by the check digit of the digits before it.
    bool Execute();

    // Modulo-11 check digit of the digits: weights 2, 3, 4, 5, 6, 7, 2, 3 ... from the right, r the
    // sum mod 11: "0" for r = 0, "K" for r = 1, else the digit 11 - r. A null QChar when 'digits' is
    // empty or holds anything but 0-9.
    static QChar CheckDigit(const QString& digits);

  private:
    bool fail(const QString& text) const;  // always false
    void report(MessageKind kind, const QString& text) const;
};
