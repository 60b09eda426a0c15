#include "core/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace core {

namespace {

// A box opened while a modal window runs (the idle lock, a form's dialog) belongs to that window.
QWidget* boxParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
    // The program's boxes answer with "Aceptar", as its users know them.
    QMessageBox box(icon, title, text, QMessageBox::NoButton, boxParent());
    showAboveStayOnTop(box);
    QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void showAboveStayOnTop(QWidget& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible() && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
    }
}

void QtUi::information(const QString& title, const QString& text) {
    showBox(QMessageBox::Information, title, text);
}

void QtUi::warning(const QString& title, const QString& text) {
    showBox(QMessageBox::Warning, title, text);
}

void QtUi::error(const QString& title, const QString& text) {
    showBox(QMessageBox::Critical, title, text);
}

bool QtUi::question(const QString& title, const QString& text, bool defaultYes) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, boxParent());
    QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    showAboveStayOnTop(box);
    box.exec();
    return box.clickedButton() == yes;
}

int QtUi::choice(const QString& title, const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, boxParent());
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons) {
        added.append(box.addButton(caption, QMessageBox::AcceptRole));
    }
    showAboveStayOnTop(box);
    box.exec();
    return added.indexOf(box.clickedButton());
}

QString QtUi::openFileName(const QString& title, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, filter);
}

QString QtUi::saveFileName(const QString& title, const QString& dir, const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, dir, filter);
}

QString QtUi::folderName(const QString& title, const QString& dir) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, dir);
}

void QtUi::beep() {
    QApplication::beep();
}

}  // namespace core
