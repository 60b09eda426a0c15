#include "ifrs_notes/Frm_Resultado_Inversiones.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "ifrs_notes/ResultadoInversion.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Variables_Menu.h"

using namespace ifrs_notes;

TFrmResultado_Inversiones::TFrmResultado_Inversiones(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmResultado_Inversiones"), QStringLiteral("Nota 35 Resultado Inversion"),
                QStringLiteral("NOTA35"), parent, NoteShape::Classified,
                QStringLiteral("Clasificación CUI :"), QStringLiteral("Clasificacion CUI")) {
    setOutputs({QStringLiteral("RESULTADO_INVERSION"), QStringLiteral("RESULTADO INVERSION"),
                QStringLiteral("Guardar Resultado Inversion")},
               QString());
    finish();
    Group_Resultados->setVisible(true);
    BTN_Error->setVisible(false);
}

void TFrmResultado_Inversiones::deleteOldRows(const NoteRun& run) {
    deleteResultadoInversionRows(run);
}

void TFrmResultado_Inversiones::compute(const NoteRun& run) {
    dFecha = run.closing;
    obtengo_datos(run, run.classification);
}

bool TFrmResultado_Inversiones::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                                  QString* error) {
    written = true;  // the fixed lines are written even when they are all 0
    double compra = 0, mercado = 0;
    Datos_CUI(run, compra, mercado);
    return writeResultadoWorkbook(path, run.unit, Datos_Tabla(run, QStringLiteral("LEASING")),
                                  Datos_Tabla(run, QStringLiteral("NO LEASING")), compra, mercado, error);
}

bool TFrmResultado_Inversiones::exportDetail(TDateTime, const QString&) {
    // The rows of the last run, whatever the window shows now.
    const ResultadoPeriodo p = resultadoPeriodo(dFecha);
    reports::ExportQuery rows = reports::OpenExportQuery(
        QStringLiteral("SELECT a.* FROM YQ_RESULTADO_INVERSION a WHERE a.FECHA_DESDE_CIERRE = :desde"
                       " AND a.FECHA_HASTA_CIERRE = :hasta AND a.EMPRESA = :empresa"),
        {{QStringLiteral(":desde"), core::ToQDate(p.desde)},
         {QStringLiteral(":hasta"), core::ToQDate(p.hasta)},
         {QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()}});
    RPreview().Genera_Excel_Qry(rows, QStringLiteral("Resultado Inversiones"));
    return true;
}
