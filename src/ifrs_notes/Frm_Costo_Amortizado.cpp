#include "ifrs_notes/Frm_Costo_Amortizado.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "session/DM_Variables_Menu.h"

using namespace ifrs_notes;

TFrmCosto_Amortizado::TFrmCosto_Amortizado(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmCosto_Amortizado"),
                QStringLiteral("Nota 9 Activos Financieros a Costo Amortizado"), QStringLiteral("AMORTIZADO"),
                parent) {
    setOutputs({QStringLiteral("COSTO_AMORTIZADO_"), QStringLiteral("COSTO AMORTIZADO"),
                QStringLiteral("Guardar Costo Amortizado")},
               QStringLiteral("ERRORES EN ACTIVOS FINANCIEROS A COSTO AMORTIZADO AL "));
    Cbo_Motivo =
        generalCodeLookup(QStringLiteral("Cbo_Motivo"), QStringLiteral("Motivo"), QStringLiteral("MOTINV"));
    addInput(QStringLiteral("Excep. Motivo:"), Cbo_Motivo);
    finish();
    disableErrorsOnDateChange();
}

bool TFrmCosto_Amortizado::beforeRun() {
    return readCommonRateBase(base_);
}

void TFrmCosto_Amortizado::deleteOldRows(const NoteRun& run) {
    deleteCostoAmortizadoRows(run);
}

void TFrmCosto_Amortizado::compute(const NoteRun& run) {
    Valida_Instrum_IFRS_Amortizado(run, Cbo_Motivo->currentText().trimmed(), base_);
}

NoteWorkbook TFrmCosto_Amortizado::workbook(const NoteRun& run) {
    return costoAmortizadoWorkbook(run, lines);
}

bool TFrmCosto_Amortizado::exportDetail(TDateTime closing, const QString& classification) {
    const QString from = QStringLiteral(
        " FROM YQ_COSTO_AMORTIZADO a, YQ_SYS_EST_CLA b WHERE a.Fecha_Cierre = :Fecha_cierre"
        " AND a.Empresa = :Empresa AND b.Codigo_Objeto = :Codigo_Objeto AND a.Nodo = b.Nodo");
    return exportRows(
        QStringLiteral("SELECT SUM(a.Costo_Amortizado)") + from,
        QStringLiteral(
            "SELECT a.Fecha_Cierre, a.Empresa, a.Instrumento, a.Instrumento_Equiv, a.Nemotecnico,"
            " a.Cartera, a.Emisor, a.Serie, a.Motivo, a.Folio_Interno, a.Item_Omd, a.Transaccion,"
            " a.Tasa_Compra, a.Codigo_Clasif, a.Nodo, b.Descripcion_Nodo, a.Tasa_Mdo_New, a.CostoxTasa,"
            " a.Deterioro, a.Costo_Amortizado, a.Valor_Razonable, a.Dividendo_Impago") +
            from,
        closing, classification, QStringLiteral("Costo Amortizado"));
}
