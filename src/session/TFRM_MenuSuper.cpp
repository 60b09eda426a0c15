#include "session/TFRM_MenuSuper.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

TFRM_MenuSuper::TFRM_MenuSuper(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FRM_MenuSuper"));
    setWindowTitle(programTitle());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdiArea_);
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    resize(1024, 700);
}

QString TFRM_MenuSuper::programTitle() {
    return QStringLiteral("Superintendencia XJV");
}
