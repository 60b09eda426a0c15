#pragma once
// The position registers over the demo database, whose Vida portfolio holds one register of each
// type at 28/06/2024: the window opened, a stored register picked in its search, an entry dialog
// driven through a scripted modal loop, and the rows of a position table read back.

#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/db/Query.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/DemoSession.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

namespace test {

// Takes the search's row whose leading columns read texts; cancels when none does.
inline session::DialogDriver pickRegister(const QStringList& texts) {
    return [texts](QDialog& d) {
        auto& pick = static_cast<TFrmBusqueda&>(d);
        for (int r = 0; r < pick.visibleRowCount(); ++r) {
            bool same = true;
            for (int c = 0; c < texts.size(); ++c)
                same = same && pick.visibleText(r, c) == texts[c];
            if (same) {
                pick.setCurrentVisibleRow(r);
                pick.accept();
                return;
            }
        }
        pick.reject();
    };
}

template <typename Window>
class PositionFixture : public ::testing::Test {
  protected:
    PositionFixture() {
        startDemoUserSession();
        window = std::make_unique<Window>();
        window->show();
    }

    // The stored register picked and opened for edit.
    void openRegister(const QString& cartera = QStringLiteral("VIDA01"),
                      const QString& fecha = QStringLiteral("28/06/2024")) {
        session::DialogScript script;
        script.then(pickRegister({cartera, fecha}));
        window->BTN_BuscarClick();
        window->wwDBGrid1->setCurrentIndex(window->wwDBGrid1->model()->index(0, 0));
        window->EditarCiaClick();
    }

    // A new register of the portfolio and date.
    void startRegister(const QString& cartera, const QString& fecha) {
        window->BTN_InsertarClick();
        session::reg::fill(*window, QStringLiteral("Combo_Cartera"), cartera);
        session::reg::fill(*window, QStringLiteral("EdFecha"), fecha);
    }

    // Adds a row through the dialog as fill leaves it, pressing "&Aceptar" once; whether the
    // dialog accepted.
    bool addRow(const std::function<void(QDialog&)>& fill) {
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fill(d);
            env.ui().clear();
            session::reg::click(d, QStringLiteral("BitBtn1"));
            accepted = d.result() == QDialog::Accepted;
        });
        window->Insertar1Click();
        return accepted;
    }

    QString stored(const QString& table, const QString& columns,
                   const QString& where = QStringLiteral("1 = 1")) {
        return tableRows(
            env, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY Cartera, Fecha_Proceso, Folio_Operacion")
                     .arg(columns, table, where));
    }

    TestEnv env{TestEnv::WithDemoData};
    std::unique_ptr<Window> window;
};

}  // namespace test
