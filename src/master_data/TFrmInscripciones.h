#pragma once
// The stock-exchange registrations: a filtered list, entered, changed and deleted one at a time
// through the entry dialog, printed, exported, the load file's template and its load windows.

#include <QWidget>

#include "core/db/MemTable.h"
#include "master_data/Registrations.h"
#include "master_data/WindowControls.h"

#include "core/QtForward.h"

namespace master_data {

class TFrmInputSeries;
class TFrm_CargaInscripcionBursatil;

class TFrmInscripciones : public QWidget, public RecordButtons {
    Q_OBJECT
  public:
    explicit TFrmInscripciones(QWidget* parent = nullptr);
    ~TFrmInscripciones() override;

    QLineEdit* edEmisor = nullptr;
    QPushButton* Btn_Emisor = nullptr;
    QCheckBox* edEmisorCHK = nullptr;
    QComboBox* edInstrumento = nullptr;
    QCheckBox* edInstrumentoCHK = nullptr;
    QLineEdit* edSerie = nullptr;
    QCheckBox* edSerieCHK = nullptr;
    QComboBox* edMoneda = nullptr;
    QCheckBox* edMonedaChk = nullptr;
    QLineEdit* EdFecha_Desde = nullptr;
    QCheckBox* edFInicialCHK = nullptr;
    QLineEdit* EdFecha_Hasta = nullptr;
    QCheckBox* edFFinalCHK = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BtnExcel = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* Btn_Carga = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* Grid = nullptr;
    TFrmInputSeries* FrmInputSeries = nullptr;

    core::MemTable Qry_Inscripcion;

    bool refresh();
    void insertRow();
    void modifyRow();
    void deleteRow();
    void print();
    void exportList();
    void writeTemplate();
    // A new load window, owned by this one and shown without blocking it.
    TFrm_CargaInscripcionBursatil* openLoad();

  private:
    std::optional<InscripcionFilter> filter();
    std::optional<Inscripcion> currentRow() const;
    reports::MemTableModel* model_ = nullptr;
    // The filters of the last selection, which the printed list shows.
    InscripcionFilter shown_;
};

}  // namespace master_data
