#pragma once
// The shares and fund units subscribed per ticker: a filtered list, entered, changed and deleted
// one figure at a time through the entry dialog, exported, and loaded from a separated file whose
// template the window writes.

#include <QWidget>

#include "core/db/MemTable.h"
#include "master_data/SubscribedShares.h"
#include "master_data/WindowControls.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmInputAccCuotas;

class TFrmAccCuotas_Suscritas : public QWidget, public RecordButtons {
    Q_OBJECT
  public:
    explicit TFrmAccCuotas_Suscritas(QWidget* parent = nullptr);
    ~TFrmAccCuotas_Suscritas() override;

    QLineEdit* edNemotecnico = nullptr;
    QPushButton* Btn_Nemotecnico = nullptr;
    QCheckBox* edNemotecnicoCHK = nullptr;
    QLineEdit* EdFecha_Desde = nullptr;
    QCheckBox* edFInicialCHK = nullptr;
    QLineEdit* EdFecha_Hasta = nullptr;
    QCheckBox* edFFinalCHK = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BTN_Excel = nullptr;
    QPushButton* BTN_Cargar = nullptr;
    QPushButton* BTN_Estructura = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTableView* Grid = nullptr;
    TFrmInputAccCuotas* FrmInputAccCuotas = nullptr;

    core::MemTable Qry_Suscritas;
    core::MemTable T_Paradox;  // errors of the last load
    QString sSeparador;
    QChar cSeparador;

    // The list again with the ticked filters; false when a ticked date is missing.
    bool refresh();
    void insertRow();
    void modifyRow();
    void deleteRow();
    // "Impresión" and "&Excel": the rows of the filters, exported.
    void exportList();
    void writeTemplate();
    void load();

  private:
    std::optional<SuscritasFilter> filter();
    std::optional<Suscrita> currentRow() const;
    void Inserta_Errores(const QString& text);
    reports::MemTableModel* model_ = nullptr;
};

}  // namespace master_data
