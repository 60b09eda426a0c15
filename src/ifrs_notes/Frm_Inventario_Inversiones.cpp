#include "ifrs_notes/Frm_Inventario_Inversiones.h"

#include "ifrs_notes/InventarioInversion.h"

using namespace ifrs_notes;

TFrmInventarioInversiones::TFrmInventarioInversiones(QWidget* parent)
    : TNoteForm(QStringLiteral("FrmInventarioInversiones"),
                QStringLiteral("Nota 48.4 Inventario de Inversiones"), QStringLiteral("INVENTARIO"), parent) {
    setOutputs({QStringLiteral("INVENTARIO_INVERSION"), QStringLiteral("INVENTARIO INVERSION"),
                QStringLiteral("Guardar Inventario Inversion")},
               QStringLiteral("ERRORES EN INVENTARIO DE INVERSIONES AL "));
    finish();
}

void TFrmInventarioInversiones::deleteOldRows(const NoteRun& run) {
    deleteInventarioRows(run);
}

void TFrmInventarioInversiones::compute(const NoteRun& run) {
    Valida_Instrum_IFRS_Inventario(run);
}

// Every line of the tree is written, with zeros where nothing was placed.
bool TFrmInventarioInversiones::writeWorkbookFile(const QString& path, const NoteRun& run, bool& written,
                                                  QString* error) {
    written = true;
    return writeInventarioWorkbook(path, run, error);
}

bool TFrmInventarioInversiones::exportDetail(TDateTime closing, const QString& classification) {
    exportRows(QString(),
               QStringLiteral(
                   "SELECT a.Fecha_Cierre, a.Empresa, a.Cartera, a.Emisor, a.Serie, a.Tipo_Tasa_Precio_Mdo,"
                   " a.Folio_Interno, a.Item_Omd, a.Transaccion, a.Fecha_Operacion, a.Instrumento,"
                   " a.Instrumento_Equiv, a.Nemotecnico, a.Motivo_Inv, a.Codigo_Clasif, a.Nodo,"
                   " b.Descripcion_Nodo, a.Valorizacion, a.Total"
                   " FROM YQ_INVENTARIO_INVERSION a, YQ_SYS_EST_CLA b WHERE a.Fecha_Cierre = :Fecha_cierre"
                   " AND a.Empresa = :Empresa AND b.Codigo_Objeto = :Codigo_Objeto AND a.Nodo = b.Nodo"),
               closing, classification, QStringLiteral("INVENTARIO DE INVERSIONES"));
    return true;
}
