#include "session/shell/MenuCatalog.h"

#include <stdexcept>

namespace session {

namespace {

QList<MenuEntry>& entryList() {
    static QList<MenuEntry> list;
    return list;
}

QList<MenuFolder>& folderList() {
    static QList<MenuFolder> list;
    return list;
}

bool nameTaken(const QString& name) {
    for (const auto& entry : entryList()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    for (const auto& folder : folderList()) {
        if (folder.name.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void refuse(const QString& name, const char* why) {
    throw std::logic_error("menu entry " + name.toStdString() + ": " + why);
}

}  // namespace

void MenuCatalog::add(MenuEntry entry) {
    if (entry.name.isEmpty() || entry.caption.isEmpty() || entry.path.isEmpty()) {
        refuse(entry.name, "needs a name, a caption and a parent menu");
    }
    if (!entry.action && !(entry.create && !entry.formName.isEmpty())) {
        refuse(entry.name, "needs a form (name and factory) or an action");
    }
    if (nameTaken(entry.name)) {
        refuse(entry.name, "name used twice");
    }
    entryList().append(std::move(entry));
}

MenuEntry MenuRow::entry() const {
    MenuEntry e;
    e.name = name;
    e.caption = caption;
    e.path = path;
    e.formName = formName;
    e.create = create;
    e.size = size;
    e.llamadoDesde = llamadoDesde;
    e.checkRights = (flags & NoRightsCheck) == 0;
    e.clearsCierre = (flags & ClearsCierre) != 0;
    e.placeWhenOpen = (flags & PlaceWhenOpen) != 0;
    if (flags & Modal)
        e.mode = OpenMode::Modal;
    return e;
}

void MenuCatalog::addAll(std::initializer_list<MenuRow> rows) {
    for (const MenuRow& row : rows)
        add(row.entry());
}

void MenuCatalog::addMenu(MenuFolder folder) {
    if (folder.name.isEmpty() || folder.path.isEmpty()) {
        refuse(folder.name, "a named menu needs a name and a path");
    }
    if (nameTaken(folder.name)) {
        refuse(folder.name, "name used twice");
    }
    folderList().append(std::move(folder));
}

bool MenuCatalog::remove(const QString& name) {
    auto matches = [&name](const auto& item) { return item.name.compare(name, Qt::CaseInsensitive) == 0; };
    return entryList().removeIf(matches) + folderList().removeIf(matches) > 0;
}

const QList<MenuEntry>& MenuCatalog::entries() {
    return entryList();
}

const QList<MenuFolder>& MenuCatalog::menus() {
    return folderList();
}

const MenuEntry* MenuCatalog::find(const QString& name) {
    for (const auto& entry : entryList()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

const QList<MenuFamily>& menuFamilies() {
    // The families the product's menu paths start from; the IFRS notes menu carries an item name
    // and so falls under the rights rule like any entry.
    static const QList<MenuFamily> families = {
        {QStringLiteral("Circulares"), QStringLiteral("&Circulares")},
        {QStringLiteral("TestSuficiencia"), QStringLiteral("Test de Suficiencia de activos")},
        {QStringLiteral("CapitalBasadoRiesgo"), QStringLiteral("CBR Capital Basado en Riesgo")},
        {QStringLiteral("XJV_SU_70_00"), QStringLiteral("Revelaciones IFRS")},
        {QStringLiteral("Deterioros"), QStringLiteral("Deterioros")},
        {QStringLiteral("Limites"), QStringLiteral("Límites")},
        {QStringLiteral("MantencionTablas"), QStringLiteral("Mantención de Tablas")},
    };
    return families;
}

QString plainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "&&" is a literal ampersand.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

}  // namespace session
