#pragma once
// "Gestión Archivo B1 (1835)": the B1 work table of a closing date browsed for a portfolio or the
// consolidated portfolios, narrowed by the ticked filters; "&Informes" opens the control reports
// over the same selection. It writes nothing.

#include <QWidget>

#include "circular1835/WidgetForwards.h"
#include "circular1835/b1/management/B1Management.h"
#include "core/db/MemTable.h"
#include "session/dialogs/HoldingFilters.h"

class TFrmGestion_B1 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmGestion_B1(QWidget* parent = nullptr);

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* Chk_Carteras = nullptr;  // "Consolidación"
    QWidget* PanelMeses = nullptr;
    QLineEdit* EdFecha = nullptr;
    session::HoldingFilters* Filtros = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BotonInFormes = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* DBGridDetalle = nullptr;

    void Combo_CarteraCloseUp();
    void Chk_CarterasClick();
    void BTN_SeleccionarClick();
    void BotonInFormesClick();

    // The selection as the fields stand now.
    circular1835::B1ManagementSelection seleccion() const;
    const core::MemTable& Qry_General() const { return rows_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    core::MemTable rows_{QStringLiteral("Qry_General")};
    reports::MemTableModel* model_ = nullptr;
    bool shown_ = false;
};
