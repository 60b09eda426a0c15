#include "session/shell/ConnectingWindow.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace session {

ConnectingWindow::ConnectingWindow(const QString& server, const QString& database, int timeoutSeconds)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("FrmConectando"));
    setWindowTitle(caption());
    setAttribute(Qt::WA_ShowWithoutActivating);
    label_ = new QLabel(QStringLiteral("Conectando con el servidor %1, base de datos %2…\n"
                                       "Se esperará hasta %3 segundos.")
                            .arg(server, database, QString::number(timeoutSeconds)),
                        this);
    label_->setObjectName(QStringLiteral("LblConectando"));
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(label_);
}

QString ConnectingWindow::text() const {
    return label_->text();
}

QString ConnectingWindow::caption() {
    return QStringLiteral("Conectando…");
}

void ConnectingWindow::showNow() {
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

}  // namespace session
