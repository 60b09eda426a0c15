#pragma once
// Two lists side by side: what may still be chosen on the left, what is chosen on the right, and
// buttons (or a double click) to move the selected or all items across. Each item shows a text and
// carries a value; both lists keep their items sorted by text.

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include "core/QtForward.h"

namespace session {

struct PickItem {
    QString text;
    QString value;
};

class TwoListPicker : public QWidget {
    Q_OBJECT
  public:
    explicit TwoListPicker(QWidget* parent = nullptr);

    QListWidget* Lista_Disponibles = nullptr;
    QListWidget* Lista_Seleccionados = nullptr;
    QPushButton* BtnAgregar = nullptr;
    QPushButton* BtnAgregarTodos = nullptr;
    QPushButton* BtnQuitar = nullptr;
    QPushButton* BtnQuitarTodos = nullptr;

    void setItems(const QList<PickItem>& available, const QList<PickItem>& chosen);
    QStringList chosenValues() const;
    QStringList availableValues() const;

    // Moves the items whose value is in the list (the others stay where they are).
    void choose(const QStringList& values);
    void unchoose(const QStringList& values);

  private:
    static void fill(QListWidget* list, const QList<PickItem>& items);
    static QStringList values(const QListWidget* list);
    static void moveSelected(QListWidget* from, QListWidget* to);
    static void moveAll(QListWidget* from, QListWidget* to);
    static void moveValues(QListWidget* from, QListWidget* to, const QStringList& values);
};

// A dialog made of the two lists and "Aceptar" / "Cancelar".
class TwoListDialog : public QDialog {
    Q_OBJECT
  public:
    TwoListDialog(const QString& name, const QString& caption, QWidget* parent);

    TwoListPicker* Seleccion = nullptr;
    QDialogButtonBox* Botones = nullptr;
};

}  // namespace session
