#include "circular1835/b1/registers/FundClassWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "circular1835/b1/registers/RegisterInputs.h"
#include "session/DM_Comun.h"

namespace circular1835 {

FundClassWindow::FundClassWindow(const QString& objectName, const QString& caption, const QString& table,
                                 QWidget* parent)
    : QWidget(parent), T_ClaFon(QStringLiteral("T_ClaFon")), T_Busca_ClaFon(QStringLiteral("T_Busca_ClaFon")) {
    setObjectName(objectName);
    setWindowTitle(caption);
    editor_.show = [this](State state) { showState(state); };
    editor_.clear = [this] { clearScreen(); };
    editor_.validate = [this] { return checks(); };
    editor_.storeReady = [table] {
        QString owned = table;
        return DM_Comun().tableOwnerChecked(owned);
    };
}

QHBoxLayout* FundClassWindow::takeRecordButtons(const RecordHints& hints) {
    const RecordButtons buttons = recordButtons(this, hints);
    BTN_Insertar = buttons.insertar;
    BTN_Eliminar = buttons.eliminar;
    BTN_Modificar = buttons.modificar;
    BTN_Confirma = buttons.confirma;
    BTN_Cancela = buttons.cancela;
    BTN_Salir = buttons.salir;
    return buttons.bar;
}

void FundClassWindow::BTN_ModificarClick() {
    if (!editor_.beginEdit()) return;
    Combo_ClaFon->setFocus(Qt::OtherFocusReason);
}

void FundClassWindow::BTN_CancelaClick() { editor_.cancel(); }

void FundClassWindow::fillSearchList(qsizetype count, const std::function<void(qsizetype)>& fill) {
    T_Busca_ClaFon.clear();
    for (qsizetype i = 0; i < count; ++i) {
        T_Busca_ClaFon.append();
        T_Busca_ClaFon.field(QStringLiteral("Registro")).setValue(static_cast<int>(i + 1));
        fill(i);
        T_Busca_ClaFon.post();
    }
}

}  // namespace circular1835
