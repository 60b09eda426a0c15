#include "ifrs_notes/Frm_Meses_en_Mora.h"

#include <QGroupBox>
#include <QLineEdit>

#include "ifrs_notes/MesesEnMora.h"

using namespace ifrs_notes;

TFrmMeses_en_Mora::TFrmMeses_en_Mora(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmMeses_en_Mora"), QStringLiteral("Informe Meses en Mora"),
                QStringLiteral("MESESMORA"), parent) {
    setOutputs({QStringLiteral("MESES_EN_MORA_"), QStringLiteral("MESES_EN_MORA"),
                QStringLiteral("Guardar Meses en Mora")},
               QStringLiteral("ERRORES EN MESES EN MORA AL "));
    finish();
    // Amounts are written as stored.
    Group_Resultados->setVisible(false);
    disableErrorsOnDateChange();
}

void TFrmMeses_en_Mora::deleteOldRows(const NoteRun& run) {
    deleteMesesEnMoraRows(run);
}

void TFrmMeses_en_Mora::compute(const NoteRun& run) {
    status(QStringLiteral("Carga Método Valuación"));
    Valida_Instrum_IFRS_Amortizado(run, QStringLiteral("Meses en Mora"));
}

bool TFrmMeses_en_Mora::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                          QString* error) {
    return writeMesesEnMoraWorkbook(path, run, Ed_Fecha->text().trimmed(), lines, written, error);
}

bool TFrmMeses_en_Mora::exportDetail(TDateTime closing, const QString& classification) {
    return exportRows(
        QString(),
        QStringLiteral(
            "SELECT a.FECHA_CIERRE, a.EMPRESA, a.INSTRUMENTO, a.INSTRUMENTO_EQUIV, a.CARTERA, a.TRANSACCION,"
            " a.FOLIO_INTERNO, a.ITEM_OMD, a.EMISOR, a.SERIE, a.MOTIVO, a.CODIGO_CLASIF, a.NODO, "
            "b.DESCRIPCION_NODO,"
            " a.MESES_DESDE, a.MESES_HASTA, a.MONTO_IMPAGO FROM YQ_IFRS_MESES_EN_MORA a, YQ_SYS_EST_CLA b"
            " WHERE a.FECHA_CIERRE = :Fecha_cierre AND a.EMPRESA = :Empresa AND b.Codigo_Objeto = "
            ":Codigo_Objeto"
            " AND a.NODO = b.NODO"),
        closing, classification, QStringLiteral("Meses en Mora"));
}
