#pragma once
// The frame of a property page, on the register kit's edit cycle: a dialog that edits the dated rows of one table for the record
// its owner window shows. It holds the tool bar (insert, delete, modify, confirm, cancel, search),
// the read-only identity of the record, the three modes and the shared save and delete:
//
//   save:   the page's checks -> "Ya existe un registro a esta fecha, desea reemplazarlo?" when the
//           key is stored -> delete the key and insert the row in one transaction -> cancel
//   delete: the page's checks -> "Está seguro de borrar el registro?" -> delete in one transaction
//
// A page gives its entry fields (key or not), its checks, its key condition and its insert. Unlike
// the registers' records, a page deletes the key it shows in any mode.

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QVariantList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "real_estate/PropertyStore.h"
#include "session/register/Condition.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace core {
class Database;
}

namespace real_estate {

using session::reg::Condition;

// The record a page hangs on: a property period.
using PageOwnerRecord = PropertyKey;

class PageFrame : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Browsing, New, Changing };

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* Btn_Rol = nullptr;
    QPushButton* BTN_Excel1 = nullptr;
    QPushButton* BTN_Cargar = nullptr;
    QLineEdit* Ed_Cartera = nullptr;
    QLineEdit* Ed_Rol = nullptr;
    QLineEdit* edFecha_Desde_Owner = nullptr;  // the record's start, disabled

    // Takes the record's identity and empties the page (what showing the page does).
    void setOwnerRecord(const PageOwnerRecord& record);
    const PageOwnerRecord& ownerRecord() const { return owner_; }
    Mode mode() const;

    // "¿Obtener Solo los del Rol?": yes, the table's rows of the shown ROL (nothing without one);
    // no, every row.
    virtual void exportRows();
    // The page's load window, shown modally (a page without loads leaves the button hidden).
    virtual void openLoad() {}
    // What a page shows once its fields are emptied by Cancel.
    virtual void afterCancel() {}

    void insertRow();
    void changeRow();
    void cancel();
    bool save();
    bool remove();

  protected:
    PageFrame(const QString& caption, QWidget* parent);

    // An entry field in the grid under the identity, labelled; key fields stay disabled on change.
    QLineEdit* addField(const QString& objectName, const QString& label, bool key = false);
    // A number or a date field (see session/fields/TypedField.h) named by its label in messages.
    QLineEdit* addNumber(const QString& objectName, const QString& label);
    QLineEdit* addDate(const QString& objectName, const QString& label, bool key = false);
    // A look-up field (an editable combo of codes) in the same grid.
    QComboBox* addLookup(const QString& objectName, const QString& label, bool key = false);
    // One that refuses an unlisted code as "¡Código <kind> Incorrecto!" titled title.
    QComboBox* addLookup(const QString& objectName, const QString& label, const QString& kind, const QString& title);
    // A read-only field in the same grid that the page fills itself (no entry: never emptied).
    QLineEdit* addShown(const QString& objectName, const QString& label);
    // The row's first key date (Change and Delete do nothing without it), the field New focuses
    // and the one Change focuses.
    virtual QLineEdit* keyDateField() const = 0;
    virtual QWidget* newFocusField() const { return keyDateField(); }
    virtual QWidget* firstChangeField() const = 0;
    // The search: "SELECT <searchColumns> FROM <table> WHERE <searchCondition>"; the chosen row
    // fills the fields in fillFound().
    virtual QString searchColumns() const = 0;
    virtual Condition searchCondition() const = 0;
    virtual void fillFound(const QVariantList& row) = 0;
    virtual QStringList searchDateColumns() const { return {}; }
    void search();
    // The page's checks in its order: false after refuse() showed the first failure.
    virtual bool checkSave() = 0;
    virtual bool checkDelete();  // "! Cartera Incorrecta !" / "! Rol Incorrecto !"
    // The stored rows of the shown key: a table and a WHERE condition with its values.
    virtual QString table() const = 0;
    virtual Condition keyCondition() const = 0;
    // What Delete removes: the key unless the page narrows it further.
    virtual Condition deleteCondition() const { return keyCondition(); }
    // The rows a page's exports are limited to besides the ROL (none: every row); text columns only.
    virtual Condition exportScope() const { return {}; }
    virtual void insert(core::Database& db) = 0;
    // Titles of the replace question, the delete question and the delete checks.
    virtual QString replaceTitle() const { return windowTitle(); }
    virtual QString deleteTitle() const { return QStringLiteral("Mantenedor Bienes Raices"); }
    virtual QString checkTitle() const { return windowTitle(); }
    virtual QString deleteQuestion() const { return QStringLiteral("Está seguro de borrar el registro?"); }
    // The title of the page's export, and the export itself (the frame's library writes no files).
    virtual QString exportText() const = 0;
    virtual void exportQuery(const QString& sql, const core::Params& params, const QString& title) = 0;
    // The steps before which a page has its table's owner checked (SQL Server only).
    enum class OwnerStep { Search, Save, Delete };
    virtual bool checksOwner(OwnerStep) const { return false; }
    // Fills the page's look-up lists; run on every show.
    virtual void openLookups() {}
    // What a page adds to New once its fields are emptied (a proposed value).
    virtual void proposeNew() {}

    // A row being entered or changed is not dropped without asking.
    void done(int result) override;
    void setVisible(bool visible) override;

  private:
    void showMode(session::reg::RecordEditor::State state);
    bool keyStored();
    void deleteKey(core::Database& db, bool removing);
    bool ownerChecked(OwnerStep step) const;

    PageOwnerRecord owner_;
    session::reg::RecordEditor editor_;
    QGridLayout* grid_ = nullptr;
    QScrollArea* fieldsArea_ = nullptr;  // scrolls the grid
    void addEntry(QWidget* field, const QString& label, bool key);
    QList<QWidget*> fields_;
    QList<QWidget*> keyFields_;
};

}  // namespace real_estate
