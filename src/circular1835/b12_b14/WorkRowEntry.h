#pragma once
// The entry dialog of a work-row maintainer: one box per column of the work table that the user
// keeps (texts cut at their width, numbers and dates typed in the session's format), look-up
// columns listing their codes and, where the maintainer says so, refusing a code outside the list.

#include <span>

#include "circular1835/b2/registers/RegisterEntryDialog.h"
#include "core/WorkRow.h"

class QComboBox;

namespace circular1835 {

// A column that picks its value from a list: the box's name, the general code list ("" for the
// currencies, "*" for the portfolios), the refusal of an unlisted code (null: any code is taken)
// whether typed text turns to capitals and the refusal's own title (null: the maintainer's).
struct EntryLookup {
    const char* column;
    const char* editor;
    const char* list;
    const char* refusal = nullptr;
    bool upper = true;
    const char* title = nullptr;
};

class WorkRowEntry : public RegisterEntryDialog {
    Q_OBJECT
  public:
    // columns: the boxes in order (names of the table's columns); refusalTitle titles the refusals.
    WorkRowEntry(const char* objectName, const QString& caption, const core::WorkTable& table,
                 const QStringList& columns, std::span<const EntryLookup> lookups,
                 const QString& refusalTitle, QWidget* parent = nullptr);

    QWidget* box(const QString& column) const { return boxes_.value(column); }
    // Fills the look-up lists. Throws DbError.
    void openLists();
    // Boxes shown but not changed (the row's key while editing).
    void lock(const QStringList& columns);
    // After the row was shown: the codes it holds are taken as they are, only typed ones are asked.
    void markShown();

  protected:
    bool checks() override;

  private:
    QHash<QString, QWidget*> boxes_;
    QList<QPair<QComboBox*, QString>> lists_;
    struct Refusing {
        QComboBox* combo;
        QString message;
        QString title;
        QString shown;
    };
    QList<Refusing> refusing_;
};

}  // namespace circular1835
