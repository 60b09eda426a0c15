#pragma once
// A B5 register window over the demo data as a user drives it: the demo set (VIDA01 at the closing
// of 28/06/2024) picked in the search, a new set of PATRIM01 at the same closing, a row entered
// through the entry dialog, and the work table's rows of a portfolio read back.

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "circular1835/support/RegisterChecks.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

namespace test {

inline void startB5Session() {
    startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = QStringLiteral("INVERSIONES");
}

template <class Window>
struct B5RegisterDriver {
    TestEnv& env;
    Window& window;
    QString table;

    void openDemoSet(bool edit = true) {
        session::DialogScript script;
        script.then(pickSearchRow({QStringLiteral("VIDA01"), QStringLiteral("28/06/2024")}));
        window.BTN_BuscarClick();
        if (edit)
            window.EditarCiaClick();
    }

    void newSet() {
        window.BTN_InsertarClick();
        window.Combo_Cartera->setEditText(QStringLiteral("PATRIM01"));
        window.EdFecha->setText(QStringLiteral("28/06/2024"));
    }

    // A row through the dialog answered by 'driver', then "&Aceptar" (and "&Cancelar" when it was
    // refused); true when accepted.
    bool insert(const std::function<void(QDialog&)>& driver) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            driver(d);
            env.ui().clear();
            session::reg::click(d, QStringLiteral("BitBtn1"));
            accepted = d.result() == QDialog::Accepted;
            if (!accepted)
                session::reg::click(d, QStringLiteral("BitBtn2"));
        });
        window.Insertar1Click();
        return accepted;
    }

    // "Grabar Datos" with the fault injected: it fails, says no success and leaves the table as it was.
    void expectSaveUndone(const Fault& fault) {
        expectUnchangedAfterFault(env, fault, {table}, [&] { EXPECT_FALSE(window.SpeedButton1Click()); },
                                  {QStringLiteral(" Valores Grabados con Exito ")});
    }

    // The columns of the portfolio's rows at the closing, ordered by orderBy.
    std::string stored(const QString& columns, const QString& orderBy,
                       const QString& cartera = QStringLiteral("PATRIM01")) {
        return rowsOf(env,
                      QStringLiteral(
                          "SELECT %1 FROM %2 WHERE Cartera = :c AND Fecha_Proceso = '2024-06-28' ORDER BY %3")
                          .arg(columns, table, orderBy),
                      {{QStringLiteral(":c"), cartera}});
    }
};

}  // namespace test
