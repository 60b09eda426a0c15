#include "circular1835/b7/TfrmValorizacionForwards.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmValorizacionForwards* frmValorizacionForwards = nullptr;

TfrmValorizacionForwards::TfrmValorizacionForwards(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("frmValorizacionForwards"));
    setWindowTitle(QStringLiteral("Valorizando Forwards"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(8);
    layout->addWidget(ProgressBar1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);
    resize(420, 70);
    move(0, 0);
    frmValorizacionForwards = this;
    connect(this, &QObject::destroyed, [] { frmValorizacionForwards = nullptr; });
}

void TfrmValorizacionForwards::start(const QString& text, int recordTotal) {
    ProgressBar1->setMaximum(recordTotal > 0 ? recordTotal : 1);
    ProgressBar1->setValue(0);
    setText(text);
}

void TfrmValorizacionForwards::setRecord(int done) {
    ProgressBar1->setValue(done);
}

void TfrmValorizacionForwards::setText(const QString& text) {
    StatusBar1->showMessage(text);
    QCoreApplication::processEvents();
}
