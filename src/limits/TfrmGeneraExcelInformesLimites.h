#pragma once
// "Genera Excel Infomes Limites": the four workbooks of the stored limit results of a date chosen
// among the dates that have results.

#include <QWidget>

#include "core/db/MemTable.h"

#include "core/QtForward.h"

class TfrmGeneraExcelInformesLimites : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmGeneraExcelInformesLimites(QWidget* parent = nullptr);

    core::MemTable T_tmp_procesos;  // Fecha_Proceso: the dates with results, newest first
    QComboBox* edFecha_proceso = nullptr;
    QPushButton* btnGenerarExcel = nullptr;
    QPushButton* btnCC = nullptr;
    QLabel* lblEstado = nullptr;

    // "Generar  Excel": false when the text is no date or an export failed.
    bool btnGenerarExcelClick();

  private:
    void FormCreate();
};
