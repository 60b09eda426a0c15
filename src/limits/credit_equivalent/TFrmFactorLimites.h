#pragma once
// The factor tables of the credit equivalent, read only: a version (process and start date) chosen
// in the search, then its rows. The tables are kept outside this program.

#include <QWidget>

#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace reports {
class MemTableModel;
}

namespace limits::credit {

class FactorLimitsWindow : public QWidget {
    Q_OBJECT
  public:
    QLineEdit* edProceso = nullptr;
    QLineEdit* edFecha_Desde = nullptr;
    QLineEdit* edFecha_Hasta = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* DBGrid1 = nullptr;
    core::MemTable Qry_Factores;

    void BTN_BuscarClick();
    // The chosen version's rows, when both its process and its date are given.
    void Executa_Query();

  protected:
    // table: the factor table whose versions the search lists.
    FactorLimitsWindow(const QString& caption, const QString& table, QWidget* parent);
    // The statement of a version's rows (":proceso", ":fecha").
    virtual QString rowsSql() const = 0;

  private:
    QString table_;
    reports::MemTableModel* model_ = nullptr;
};

// "Factores para Límites de Contratos sobre tasas de interés o inflación".
class TFrmFactorLimitesTasas : public FactorLimitsWindow {
    Q_OBJECT
  public:
    explicit TFrmFactorLimitesTasas(QWidget* parent = nullptr);

  protected:
    QString rowsSql() const override;
};

// "Factores para Límites  de Contratos sobre Monedas Extranjeras".
class TFrmFactorLimitesMonedas : public FactorLimitsWindow {
    Q_OBJECT
  public:
    explicit TFrmFactorLimitesMonedas(QWidget* parent = nullptr);

  protected:
    QString rowsSql() const override;
};

}  // namespace limits::credit
