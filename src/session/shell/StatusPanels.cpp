#include "session/shell/StatusPanels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>

#include "session/DM_Variables_Menu.h"

namespace session {

namespace {

QLabel* addPanel(QStatusBar& bar, const char* name, int stretch) {
    auto* label = new QLabel(&bar);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    bar.addPermanentWidget(label, stretch);
    return label;
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar& bar)
    : bar_(&bar), lockWait_([this](core::LockWaitListener::Wait wait) { told(wait); }) {
    // The panels take what their texts need; the rest of the bar is where its messages show (a
    // refusal during a run, a wait for another session's lock).
    usuario_ = addPanel(bar, "Panel_Usuario", 0);
    empresa_ = addPanel(bar, "Panel_Empresa", 0);
    fecha_ = addPanel(bar, "Panel_Fecha", 0);
    hora_ = addPanel(bar, "Panel_Hora", 0);
    version_ = addPanel(bar, "Panel_Version", 0);
    desarrollo_ = addPanel(bar, "Panel_Desarrollo", 0);
    desarrollo_->setText(developmentModeText());
    desarrollo_->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: #b00020; font-weight: bold; }"));
    desarrollo_->setVisible(false);
}

void StatusPanels::told(core::LockWaitListener::Wait wait) {
    using Wait = core::LockWaitListener::Wait;
    // A wait may begin inside another (a timer's statement let through during the first).
    waits_ += wait == Wait::Begins ? 1 : wait == Wait::Ends ? -1 : 0;
    if (bar_ == nullptr)
        return;
    const QString text = core::lockWaitText();
    if (wait == Wait::Begins || (wait == Wait::Continues && bar_->currentMessage().isEmpty()))
        bar_->showMessage(text);
    else if (wait == Wait::Ends && waits_ == 0 && bar_->currentMessage() == text)  // a message given since stays
        bar_->clearMessage();
}

QString StatusPanels::developmentModeText() {
    return QStringLiteral("MODO DESARROLLO: sin control de derechos");
}

void StatusPanels::refresh(const QDateTime& now) {
    const TDM_Variables_Menu& session = DM_Variables_Menu();
    const QString user = session.sNombre_Usuario.isEmpty() ? session.sLogin_sistema : session.sNombre_Usuario;
    usuario_->setText(QStringLiteral("Usuario: ") + user);
    empresa_->setText(QStringLiteral("Empresa: ") + session.sEmpresa_Usuario);
    fecha_->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
    hora_->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
    version_->setText(QStringLiteral("Versión ") + QCoreApplication::applicationVersion());
    desarrollo_->setVisible(session.bDesarrollo);
}

}  // namespace session
