#pragma once
// The table of main-menu entries. Each library that brings forms adds its entries here before the
// main window is built; the window turns the table into menus, applies the rights rule to it and
// opens the forms through it. A regular entry is one row of its library's table and no code of its
// own; entries added after the window is built show only in a window built later.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;
class TFRM_MenuSuper;

namespace session {

// How an entry opens its form.
enum class OpenMode {
    MdiChild,         // one instance: the open one comes to the front, else a new MDI child
    NewMdiChildEach,  // a new MDI child at every use
    Modal,            // a modal window, freed when closed
};

struct MenuEntry {
    QString name;     // item name, the action's objectName: "XJV_SU_50_01"
    QString caption;  // "&Generación de Archivo"
    // Captions of the parent menus, top first: {"&Circulares", "Circular 1835", "Archivo B1"}.
    // '&' marks are ignored when captions are compared.
    QStringList path;
    QString formName;                     // objectName of the form's window, looked up among MDI children
    std::function<QWidget*()> create;     // builds the form, parentless; the dispatcher adopts it
    QSize size;                           // width, height; invalid keeps the designed size
    std::optional<QString> llamadoDesde;  // set into sLlamado_Desde first when given
    bool checkRights = true;              // false: opens without the profile's rights (maintenance)
    bool clearsCierre = false;            // generator forms: the automatic-run flag is cleared first
    bool placeWhenOpen = false;           // an open instance is also moved to the top left and sized
    OpenMode mode = OpenMode::MdiChild;
    // Irregular handlers replace the whole dispatch with their own code.
    std::function<void(TFRM_MenuSuper&)> action;
};

// One leaf of a library's menu table: the regular entries of a library are a table of these rows,
// added in order by MenuCatalog::addAll. An entry with code of its own stays a MenuEntry.
struct MenuRow {
    enum Flag : unsigned {
        PlaceWhenOpen = 1u << 0,
        ClearsCierre = 1u << 1,
        Modal = 1u << 2,
        NoRightsCheck = 1u << 3,
    };
    QString name;
    QString caption;
    QStringList path;
    QString formName;
    std::function<QWidget*()> create;
    QSize size = {};
    unsigned flags = 0;
    std::optional<QString> llamadoDesde = {};

    MenuEntry entry() const;
};

// The factory of a form built without arguments: newForm<TFrmGeneracionb1>.
template <class Form>
QWidget* newForm() {
    return new Form;
}

// A menu (top level or nested) that carries an item name, so the rights rule can hide it.
struct MenuFolder {
    QString name;      // "XJV_SU_70_00"
    QStringList path;  // its own caption last: {"Revelaciones IFRS"}
};

class MenuCatalog {
  public:
    // Throws std::logic_error for an entry without name, caption, path or a way to open it, and
    // for a name used twice.
    static void add(MenuEntry entry);
    static void addAll(std::initializer_list<MenuRow> rows);
    static void addMenu(MenuFolder folder);
    // Takes an entry or a folder out (tests, or a library that withdraws one); false when unknown.
    static bool remove(const QString& name);

    static const QList<MenuEntry>& entries();
    static const QList<MenuFolder>& menus();
    static const MenuEntry* find(const QString& name);  // case-insensitive; nullptr when unknown
};

// The product families' top-level menus, in menu-bar order. They exist even while empty.
struct MenuFamily {
    QString name;
    QString caption;
};
const QList<MenuFamily>& menuFamilies();

// Captions compared the way the menu shows them: without '&' marks.
QString plainCaption(const QString& caption);

}  // namespace session
