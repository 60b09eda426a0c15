#pragma once
// The window both bracket maintainers stand on: a tool bar for the sets (insert, delete, modify,
// print without an action, exit), the read-only set grid under "Tramos" and, beside it under
// "Detalle de Tramos", three buttons and the read-only grid of the current set's brackets. Each
// grid has a pop-up menu "Insertar", "Modificar", "Eliminar"; a double click modifies.

#include <QWidget>
#include <functional>

#include "core/QtForward.h"

namespace circular1512 {

class BracketSetTable;

class BracketMaintainer : public QWidget {
    Q_OBJECT
  public:
    QToolButton* BTN_Insertar = nullptr;
    QToolButton* BTN_Eliminar = nullptr;
    QToolButton* BTN_Modificar = nullptr;
    QToolButton* BTN_Imprimir = nullptr;  // "Impresión": no function
    QToolButton* BTN_Salir = nullptr;
    QToolButton* SBInsertar = nullptr;
    QToolButton* SBEliminar = nullptr;
    QToolButton* SBModificar = nullptr;
    QTableView* GridTramos = nullptr;
    QTableView* GridDetalle = nullptr;

    void insertSet();
    void modifySet();
    void deleteSet();
    virtual void insertBracket() = 0;
    virtual void modifyBracket() = 0;
    virtual void deleteBracket() = 0;

    QString currentSet() const;  // empty when the set list is empty
    int currentBracketRow() const;  // -1 when none

  protected:
    BracketMaintainer(BracketSetTable& table, QWidget* parent);
    // The set grid's columns and the bracket grid's; the subclass then calls reloadSets().
    void setColumns(const QStringList& setColumns, const QStringList& bracketColumns);
    void reloadSets(const QString& keep = {});
    virtual void reloadBrackets() = 0;
    // Asks "Esta seguro de borrar el registro?" under the caption; true on OK.
    static bool confirmDelete(const QString& caption);

    QStandardItemModel* setModel = nullptr;
    QStandardItemModel* bracketModel = nullptr;

  private:
    void enableBracketButtons();
    QMenu* gridMenu(QTableView* grid, const std::function<void()>& insert, const std::function<void()>& modify,
                    const std::function<void()>& remove);
    BracketSetTable& table_;
};

}  // namespace circular1512
