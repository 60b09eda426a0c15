#pragma once
// Controls the master-data list windows build alike: named buttons with their hints, a filter with
// the tick box that a change of its field ticks, the record buttons of a list and the closing
// buttons of an entry dialog, and the check that a ticked date filter holds a date.

#include "master_data/ListRows.h"

#include "core/QtForward.h"

namespace core {
class MemTable;
}
namespace reports {
class MemTableModel;
}

namespace master_data {

QPushButton* namedButton(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint = {});
QLineEdit* namedEdit(QWidget* parent, const char* name);
// A record button of a list window's bar, named, captioned and hinted alike in every window.
enum class RecordAction { Insertar, Eliminar, Modificar, Imprimir };
QPushButton* recordButton(QWidget* parent, QLayout* toolbar, RecordAction action);
// The first buttons of a list window's bar: insert, delete, edit, print. A list window holds them as
// members of its own.
struct RecordButtons {
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Imprimir = nullptr;
    void addRecordButtons(QWidget* parent, QLayout* toolbar);
};
// An entry dialog's column: its form over "&Aceptar" and "&Cancelar" at the right, wired to the
// dialog's accept and reject.
void formOverAcceptCancel(QDialog* dialog, QLayout* form, QPushButton*& aceptar, QPushButton*& cancelar);
// The rating filter of a limit's entry: a rating and its operation go together (with the agency
// too, when one is given), and including the unrated positions needs a rating. False after the
// refusal was shown under the caption.
bool checkRatingFilter(const QString& caption, QComboBox* clasif, QComboBox* operacion,
                       const QCheckBox* sinClasif, QComboBox* agencia = nullptr);
// The tick box of a filter field: a change of the field ticks it; the user may untick it.
QCheckBox* filterTick(QWidget* parent, QLineEdit* field, const char* name);
// The button beside a company field: the search over the companies of the session company's
// holding; a choice fills the field.
QPushButton* holdingCompanyButton(QWidget* parent, QLineEdit* field, const char* name);
// A text field kept in capitals, of at most maxLength characters.
QLineEdit* upperField(QWidget* parent, const char* name, int maxLength);

// A filter's field and its tick box on one row, a button between them when given.
QHBoxLayout* filterRow(QWidget* field, QCheckBox* tick, QWidget* extra = nullptr);

// The validity filters of a list ("Fecha Vig.Inicial", "Fecha Vig.Final") with their tick boxes,
// and its selection button: the last rows of its filters.
void validityFilters(QWidget* parent, QFormLayout* filters, QLineEdit*& desde, QCheckBox*& desdeTick,
                     QLineEdit*& hasta, QCheckBox*& hastaTick, QPushButton*& seleccionar);

// The list's rows read again, and its grid; a database error empties the list and is shown.
void reloadList(core::MemTable& table, std::span<const session::reg::Column> columns,
                const session::reg::FilteredSql& selection, reports::MemTableModel& model);

// The ticked validity filters of a list ("Fecha Vig.Inicial", "Fecha Vig.Final"); nothing, after
// the message that asks for it (focus on the field), when a ticked one holds no date.
std::optional<ValidityRange> tickedValidityRange(const QCheckBox* fromTick, QLineEdit* from, const QCheckBox* toTick, QLineEdit* to,
                                                 const QString& caption);

}  // namespace master_data
