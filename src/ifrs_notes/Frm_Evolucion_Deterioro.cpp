#include "ifrs_notes/Frm_Evolucion_Deterioro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ifrs_notes/EvolucionDeterioro.h"
#include "session/DM_Variables_Menu.h"

using namespace ifrs_notes;

TFrmEvolucion_Deterioro::TFrmEvolucion_Deterioro(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmEvolucion_Deterioro"), QStringLiteral("Evolución Deterioro"),
                QStringLiteral("DETERIORO"), parent, NoteShape::Classified) {
    setOutputs({QStringLiteral("EVOLUCION_DETERIORO"), QStringLiteral("EVOLUCION DETERIORO"),
                QStringLiteral("Guardar Evolucion Deterioro")},
               QStringLiteral("ERRORES EN EVOLUCION DETERIORO AL "));
    finish();
    BTN_Excel->setToolTip(QStringLiteral("Genera Excel Evolución Deterioro"));
    BTN_Detalle->setToolTip(QStringLiteral("Genera Detalle Evolución Deterioro"));
    disableErrorsOnDateChange();
}

void TFrmEvolucion_Deterioro::deleteOldRows(const NoteRun& run) {
    deleteEvolucionDeterioroRows(run);
}

void TFrmEvolucion_Deterioro::compute(const NoteRun& run) {
    dFecha = run.closing;
    Valida_Instrum_Deterioro(run);
}

bool TFrmEvolucion_Deterioro::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                                QString* error) {
    status(QStringLiteral("Preparando Informe"));
    written = true;  // the totals are written even when they are all 0
    return writeEvolucionWorkbook(path, run.closing, leo_sumo_datos(run), error);
}

bool TFrmEvolucion_Deterioro::exportDetail(TDateTime, const QString& classification) {
    const QString grouped = QStringLiteral(
        "a.Fecha_Cierre, a.Empresa, a.Cartera, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Instrumento,"
        " a.Instrumento_Equiv, a.Nemotecnico, a.Emisor, a.Serie, a.Motivo, a.Codigo_Clasif, a.Nodo, "
        "b.Descripcion_Nodo,"
        " a.Tipo_Moneda, a.Valor_Cambio_Inicial, a.Valor_Cambio_Final");
    // The date of the last run, whatever the window shows now.
    return exportRows(
        QString(),
        QStringLiteral("SELECT ") + grouped +
            QStringLiteral(
                ", SUM(a.Saldo_Inicial_UM) AS Saldo_Inicial_UM, SUM(a.Saldo_Inicial_MC) AS Saldo_Inicial_MC,"
                " SUM(a.Saldo_Final_MC) AS Saldo_Final_MC, SUM(a.Disminucion_Aumento) AS Disminucion_Aumento,"
                " SUM(a.Castigo) AS Castigo, SUM(a.Otros) AS Otros, SUM(a.Variacion) AS Variacion"
                " FROM YQ_EVOLUCION_DETERIORO a, YQ_SYS_EST_CLA b WHERE a.Fecha_Cierre = :Fecha_cierre"
                " AND a.Empresa = :Empresa AND b.Codigo_Objeto = :Codigo_Objeto AND a.Nodo = b.Nodo GROUP "
                "BY ") +
            grouped,
        dFecha, classification, QStringLiteral("EVOLUCION DETERIORO"));
}
