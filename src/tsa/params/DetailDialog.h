#pragma once
// The sub-matrix of one row of a version, edited in a modal dialog over the parent window's second
// memory table and saved at once on "Aceptar" (not at the parent's save, and not undone by its
// "Cancela"), in one transaction.

#include <QDialog>
#include <functional>

#include "core/db/MemTable.h"
#include "tsa/params/MatrixVersion.h"

class QTableView;

namespace tsa::params {

class MatrixRowsModel;

class TFrmDetalleMatriz : public QDialog {
    Q_OBJECT
  public:
    TFrmDetalleMatriz(const QString& name, const QString& caption, core::MemTable& rows,
                      const std::vector<MatrixColumn>& columns, QWidget* parent);

    QTableView* Grilla = nullptr;
    MatrixRowsModel* model = nullptr;

    void Elimina1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct DetailEdit {
    QString dialogName;
    QString caption;
    DetailTable table;
    KeyValues key;                                        // the rows it replaces
    KeyValues extra;                                      // written on every row besides the key
    std::function<void(core::MemTable&)> whenEmpty = {};  // the rows offered when the key has none
};

// Reads the rows of the key into rows, shows the dialog and, when accepted, replaces them. True
// when saved.
bool editDetail(const DetailEdit& edit, core::MemTable& rows, QWidget* parent);

}  // namespace tsa::params
