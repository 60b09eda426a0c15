#include "session/shell/MenuDispatch.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/MenuCatalog.h"

namespace session {

namespace {

void place(QMdiSubWindow* sub, QSize size) {
    sub->move(0, 0);
    if (size.isValid()) {
        sub->resize(size);
    }
}

void bringToFront(QMdiArea& area, QMdiSubWindow* sub) {
    if (sub->isMinimized()) {
        sub->showNormal();
    }
    sub->show();
    sub->raise();
    area.setActiveSubWindow(sub);
}

QWidget* showModal(QWidget* form) {
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        std::unique_ptr<QDialog> owned(dialog);
        owned->exec();
        return nullptr;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    return form;
}

}  // namespace

QMdiSubWindow* findMdiChild(const QMdiArea& area, const QString& formName) {
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (sub->widget() != nullptr &&
            sub->widget()->objectName().compare(formName, Qt::CaseInsensitive) == 0) {
            return sub;
        }
    }
    return nullptr;
}

QMdiSubWindow* showAsMdiChild(QMdiArea& area, QWidget* form, QSize size) {
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    place(sub, size);
    form->show();
    bringToFront(area, sub);
    return sub;
}

QWidget* openMenuEntry(QMdiArea& area, const MenuEntry& entry) {
    if (entry.llamadoDesde) {
        DM_Variables_Menu().sLlamado_Desde = *entry.llamadoDesde;
    }
    if (entry.mode == OpenMode::MdiChild) {
        if (QMdiSubWindow* open = findMdiChild(area, entry.formName)) {
            if (entry.placeWhenOpen) {
                place(open, entry.size);
            }
            bringToFront(area, open);
            return open->widget();
        }
    }
    if (entry.clearsCierre) {
        DM_Global_Var().bCierre = false;
    }
    QWidget* form = entry.create();
    if (form == nullptr) {
        return nullptr;
    }
    if (form->objectName().isEmpty()) {
        form->setObjectName(entry.formName);
    }
    if (entry.mode == OpenMode::Modal) {
        return showModal(form);
    }
    showAsMdiChild(area, form, entry.size);
    return form;
}

}  // namespace session
