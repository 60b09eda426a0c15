#pragma once
// The shared seven-field error report. Its caller creates it (or uses the session's instance),
// copies its error list into T_Paradox (Error, Nemotecnico, Emisor, Instrumento, Serie, Modulo,
// Modulo_Error; a caller may redefine their widths), fills the heading texts and previews it.
// The report takes T_Paradox's rows as they are (a run's list may hold hundreds of thousands) and
// lets them go when its window closes: T_Paradox is empty after prepareReport() and Preview().

#include "core/db/MemTable.h"
#include "reports/errors/ErrorListReport.h"
#include "reports/preview/Report.h"

class TFrmReport_Errores : public reports::ErrorListHeading {
  public:
    TFrmReport_Errores();

    core::MemTable T_Paradox;
    // Column labels the caller may change.
    QString Lbl_Emisor = QStringLiteral("Emisor");
    QString Lbl_Instrumento = QStringLiteral("Instrumento");
    QString Lbl_Serie = QStringLiteral("Serie");
    QString Lbl_Nemotecnico = QStringLiteral("Nemotécnico");
    QString TituloReport;  // a line under the title, empty for none
    // The preview's "Exportar Data del reporte" exports the list as the caller filled it.
    bool exportRows = false;
    reports::Report frxReport1;

    reports::Report& prepareReport();
    int Preview();
};

TFrmReport_Errores& FrmReport_Errores();
