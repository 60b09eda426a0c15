#pragma once
// Input rules the operation registers share: internal folios kept in their number form, typed
// numbers, capitals, code boxes that refuse a code their list does not hold, and named buttons.

#include <QString>
#include <functional>
#include <optional>

#include "session/register/RegisterChecks.h"

#include "core/QtForward.h"

namespace core {
class MemTable;
}

namespace circular1835 {

// The text read as a number and written back ("000123" -> "123"); nothing for a text that is no
// number (an empty one included).
std::optional<QString> canonicalFolio(const QString& text);
std::optional<double> numberOf(const QString& text);

// The same, a text that is no number shown as a conversion error (titled title) with the focus
// moved to focus.
std::optional<QString> canonicalFolioOrRefuse(const QString& text, const QString& title, QWidget* focus = nullptr);
std::optional<double> numberOrRefuse(const QString& text, const QString& title, QWidget* focus = nullptr);

// An editable code box, upper case, that refuses an unlisted code with "¡Código Incorrecto!"
// titled title and empties itself when the user leaves it. An empty entry is no error.
QComboBox* codeBox(QWidget* parent, const QString& objectName, const QString& title, int maxLength);
// The box's code, trimmed and upper case.
QString codeOf(const QComboBox* box);

using session::reg::keepUpperCase;

// The operation item a save names (folio and item, as typed or chosen), as the registers of
// operation items check it: a folio and an item greater than zero; false after the refusal was shown
// (titled "ERROR AL GRABAR").
bool itemGiven(const QString& folio, double item);
// The item's transaction when it is a purchase that is not a repo; nothing after " Folio : <folio>
// Item : <itemText> No Existe" was shown. A database error is thrown.
std::optional<QString> purchasedItem(const QString& empresa, const QString& folio, double item, const QString& itemText);

// The operation item chosen for a new row: its folio in number form and its item go to the edits
// and to the row on screen (opened for change when it was posted).
void showChosenItem(core::MemTable& shown, QLineEdit* folioEdit, QLineEdit* itemEdit, const QString& folio, double item);

// The key of the row on screen (its Empresa, Transaccion, Folio_Interno and Item_Omd).
struct ShownItem {
    QString empresa;
    QString transaccion;
    QString folio;
    double item = 0;
};
ShownItem shownItem(core::MemTable& shown);

// The save of an operation item's row: its key's row deleted and the row inserted, each statement's
// database error named as the register names it; run inside the save's one transaction.
void replaceItemRow(const QString& table, const std::function<void()>& deleteKey, const std::function<void()>& insertRow);
// The delete of an operation item's row, its database error named as the register names it.
void deleteItemRow(const QString& table, const std::function<void()>& deleteKey);

// A button found by its object name, with a hint when one is given.
QPushButton* namedButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint = {});

// The tool bar of a one-record register: Insertar, Eliminar, Modificar, Confirmar and Cancelar,
// then Salir at the right, each with its hint when one is given.
struct RecordButtons {
    QPushButton* insertar = nullptr;
    QPushButton* eliminar = nullptr;
    QPushButton* modificar = nullptr;
    QPushButton* confirma = nullptr;
    QPushButton* cancela = nullptr;
    QPushButton* salir = nullptr;
    QHBoxLayout* bar = nullptr;
};
struct RecordHints {
    QString insertar, eliminar, modificar, confirma, cancela;
};
RecordButtons recordButtons(QWidget* parent, const RecordHints& hints = {});

}  // namespace circular1835
