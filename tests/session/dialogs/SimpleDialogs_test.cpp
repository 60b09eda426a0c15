#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/Dlg1Date.h"
#include "session/dialogs/MensajesDialog.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmAvanceProceso.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ModalDialog, UndrivenDialogThrowsInsteadOfWaiting) {
    QDialog dialog;
    dialog.setWindowTitle(u"Sin guion"_s);
    EXPECT_THROW(session::execModal(dialog), session::UndrivenDialog);
}

TEST(ModalDialog, DialogTheDriverLeavesOpenIsRejected) {
    session::DialogScript script;
    bool seen = false;
    script.then([&seen](QDialog&) { seen = true; });
    QDialog dialog;
    EXPECT_EQ(session::execModal(dialog), QDialog::Rejected);
    EXPECT_TRUE(seen);
    EXPECT_EQ(session::pendingDialogDrivers(), 0);
}

TEST(Dlg1Date, ConfirmedReturnsTheDateShownAndCancelledKeepsTheVariable) {
    test::TestEnv env;
    session::DialogScript script;
    QString caption, label1, label2;
    TDateTime shown = 0;
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<TDlg1Date&>(d);
        caption = dialog.windowTitle();
        label1 = dialog.Label1->text();
        label2 = dialog.Label2->text();
        shown = dialog.date();
        dialog.Fecha->setDate(QDate(2024, 7, 15));
        session::acceptButton(dialog.Botones)->click();
    });
    // The user changes the date and cancels: nothing comes back.
    script.then([](QDialog& d) {
        auto& dialog = static_cast<TDlg1Date&>(d);
        dialog.Fecha->setDate(QDate(2020, 1, 1));
        session::cancelButton(dialog.Botones)->click();
    });

    TDateTime fecha = 0;
    bool ok = false;
    Dlg1Date::leer_1_date(test::dmy(30, 6, 2024), u"Fecha Proceso"_s, u"Ingrese"_s, u"la fecha"_s, fecha, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fecha, test::dmy(15, 7, 2024));
    EXPECT_EQ(shown, test::dmy(30, 6, 2024));
    EXPECT_EQ(caption, u"Fecha Proceso"_s);
    EXPECT_EQ(label1, u"Ingrese"_s);
    EXPECT_EQ(label2, u"la fecha"_s);

    Dlg1Date::leer_1_date(test::dmy(30, 6, 2024), u"Fecha Proceso"_s, QString(), QString(), fecha, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(fecha, test::dmy(15, 7, 2024));
}

// What a message dialog offered: captions in order, the default and the window's texts.
struct Shown {
    QStringList captions;
    QString defaultCaption;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

session::DialogDriver clickCaption(const QString& caption, Shown& shown) {
    return [caption, &shown](QDialog& d) {
        auto& box = static_cast<QMessageBox&>(d);
        shown.title = box.windowTitle();
        shown.text = box.text();
        shown.icon = box.icon();
        for (QAbstractButton* button : box.buttons()) {
            shown.captions.append(button->text());
        }
        shown.captions.sort();
        if (box.defaultButton() != nullptr) {
            shown.defaultCaption = box.defaultButton()->text();
        }
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == caption) {
                button->click();
            }
        }
    };
}

TEST(MyMessageDialog, SpanishButtonsDefaultsAndResults) {
    test::TestEnv env;
    struct Case {
        TMsgDlgButtons buttons;
        QString click;
        int result;
        QStringList captions;  // sorted
        QString defaultCaption;
    };
    const Case cases[] = {
        {TMsgDlgButtons(mbYes) | mbNo, u"Si"_s, mrYes, {u"No"_s, u"Si"_s}, u"Si"_s},
        {TMsgDlgButtons(mbYes) | mbNo, u"No"_s, mrNo, {u"No"_s, u"Si"_s}, u"Si"_s},
        {TMsgDlgButtons(mbOK) | mbCancel, u"Cancelar"_s, mrCancel, {u"Aceptar"_s, u"Cancelar"_s}, u"Aceptar"_s},
        {TMsgDlgButtons(mbYes) | mbOK, u"Aceptar"_s, mrOk, {u"Aceptar"_s, u"Si"_s}, u"Aceptar"_s},
        {TMsgDlgButtons(mbRetry) | mbAbort, u"Reintentar"_s, mrRetry, {u"Abortar"_s, u"Reintentar"_s},
         u"Reintentar"_s},
    };
    for (const Case& c : cases) {
        session::DialogScript script;
        Shown shown;
        script.then(clickCaption(c.click, shown));
        EXPECT_EQ(MensajesDialog::MyMessageDialog(u"¿Continúa?"_s, u"Proceso"_s, mtConfirmation, c.buttons),
                  c.result)
            << c.click.toStdString();
        EXPECT_EQ(shown.captions, c.captions);
        EXPECT_EQ(shown.defaultCaption, c.defaultCaption);
        EXPECT_EQ(shown.title, u"Proceso"_s);
        EXPECT_EQ(shown.text, u"¿Continúa?"_s);
        EXPECT_EQ(shown.icon, QMessageBox::Question);
    }

    // The long form takes the caller's default.
    session::DialogScript script;
    Shown shown;
    script.then(clickCaption(u"No"_s, shown));
    EXPECT_EQ(MensajesDialog::MyMessageDialog(u"x"_s, u"t"_s, mtWarning, TMsgDlgButtons(mbYes) | mbNo, mbNo), mrNo);
    EXPECT_EQ(shown.defaultCaption, u"No"_s);
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
}

TEST(AvanceProceso, CountsRecordsAndRefusesToCloseBeforeTheLast) {
    test::TestEnv env;
    {
        TFrmAvanceProceso window;
        EXPECT_EQ(Avance_Proceso::FrmAvanceProceso, &window);
        EXPECT_EQ(window.windowTitle(), u"Avance Proceso"_s);
        window.show();

        Avance_Proceso::Inicializar_Progreso_Reg(3);
        EXPECT_EQ(window.Label_Registros->text(), u"Procesando registro 0 de 3"_s);
        EXPECT_EQ(window.Avance_Reg->value(), 0);
        EXPECT_EQ(window.Avance_Reg->maximum(), 3);

        Avance_Proceso::Mostrar_Progreso_Reg();
        Avance_Proceso::Mostrar_Progreso_Reg();
        EXPECT_EQ(window.Label_Registros->text(), u"Procesando registro 2 de 3"_s);
        EXPECT_FALSE(window.close());
        window.reject();
        EXPECT_TRUE(window.isVisible());

        Avance_Proceso::Mostrar_Progreso_Reg();
        Avance_Proceso::Mostrar_Progreso_Reg();  // one too many: the bar stays full
        EXPECT_EQ(window.Label_Registros->text(), u"Procesando registro 3 de 3"_s);
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(Avance_Proceso::FrmAvanceProceso, nullptr);
    Avance_Proceso::Mostrar_Progreso_Reg();  // no window: nothing to do
}

}  // namespace
