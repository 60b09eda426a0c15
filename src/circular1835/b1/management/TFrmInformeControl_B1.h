#pragma once
// "Selección de Informes (1835)": the control reports of file B1 over the management view's
// selection, read when "&Imprimir" is pressed, shown in the preview.

#include <QDialog>
#include <QList>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

#include "core/QtForward.h"
class TFrmGestion_B1;

class TFrmInformeControl_B1 : public QDialog {
    Q_OBJECT
  public:
    enum Informe { CuadroA6, DetalleB1, ResumenInstrumento, ProvisionCreditos };

    TFrmInformeControl_B1(TFrmGestion_B1* gestion, QWidget* parent = nullptr);

    QList<QRadioButton*> Informes;  // "Informes"
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnCerrar = nullptr;

    int informe() const;
    // The chosen report and the data behind its Excel button; false when it could not be made
    // (the user has been told).
    bool prepara(reports::Report& report, core::MemTable& excel);
    void BtnImprimirClick();

  private:
    TFrmGestion_B1* gestion_;
};
