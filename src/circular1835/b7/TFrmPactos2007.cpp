// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/TFrmPactos2007.h"

#include <QAction>
#include <QComboBox>
#include <memory>

#include "circular1835/b7/B7RegisterStore.h"
#include "circular1835/b7/TFrmIngPactos2007.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace circular1835::b7 {

namespace {

const GridColumn kGrid[] = {
    {"EMPRESA", "EMPRESA"},
    {"CARTERA", "CARTERA"},
    {"FECHA_PROCESO", "FECHA_PROCESO"},
    {"TRANSACCION", "TRANSACCION"},
    {"TIPO_OPERACION", "TIPO_OPERACION"},
    {"FOLIO_OPERACION", "FOLIO_OPERACION"},
    {"ITEM_OPERACION", "ITEM_OPERACION", 0},
    {"FECHA_OPERACION", "FECHA_OPERACION"},
    {"FECHA_VENCIMIENTO", "FECHA_VENCIMIENTO"},
    {"TASA_PACTO", "TASA_PACTO", 4},
    {"NOMBRE", "NOMBRE"},
    {"NACIONALIDAD", "NACIONALIDAD"},
    {"RELACIONADO", "RELACIONADO"},
    {"ACTIVO_OBJETO_NOMBRE", "ACTIVO_OBJETO_NOMBRE"},
    {"SERIE_ACTIVO_OBJETO", "SERIE_ACTIVO_OBJETO"},
    {"NRO_RUT_ACTIVO_OBJETO", "NRO_RUT_ACTIVO_OBJETO", 0},
    {"DIG_RUT_ACTIVO_OBJETO", "DIG_RUT_ACTIVO_OBJETO"},
    {"VALOR_NOMINAL", "VALOR_NOMINAL", 4},
    {"TIR_COMPRA", "TIR_COMPRA", 4},
    {"TASA_EMISION", "TASA_EMISION", 4},
    {"ACTIVO_OBJETO_MONTO", "ACTIVO_OBJETO_MONTO", 4},
    {"MONEDA", "MONEDA"},
    {"TASA_PRECIO_MERCADO", "TASA_PRECIO_MERCADO", 2},
    {"VALOR_MERCADO_FEC_SUS", "VALOR_MERCADO_FEC_SUS", 4},
    {"VALOR_INICIAL", "VALOR_INICIAL", 4},
    {"INTERES_DEVENGADO", "INTERES_DEVENGADO", 4},
    {"VALORIZACION_FECHA_CIERRE", "VALORIZACION_FECHA_CIERRE", 4},
    {"VALOR_PACTADO", "VALOR_PACTADO", 4},
    {"VALOR_MERCADO_FEC_INF", "VALOR_MERCADO_FEC_INF", 4},
    {"TSA", "TSA"},
    {"METOD_CLASIF_VALORIZ_EEFF", "METODO\nCLASIF. VALORIZACION"},
};

}  // namespace

TFrmPactos2007::TFrmPactos2007(QWidget* parent)
    : WorkTableSetWindow("FrmPactos2007", QStringLiteral("Mantención de Pactos Archivo B7 (1835)"),
                         QStringLiteral("T_TmpDatosB7_6"), parent),
      T_TmpDatosB7_6(lista_) {
    defineFields(reposTable(), T_TmpDatosB7_6);
    buildLayout(kGrid, {});
    setEditing(false);
}

session::SearchQuery TFrmPactos2007::sets() const {
    return storedSets(reposTable());
}

bool TFrmPactos2007::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return b7::readSet(reposTable(), empresa, elegida, fecha, T_TmpDatosB7_6);
}

void TFrmPactos2007::writeSet(core::Database& db, const QString&, const QString&, TDateTime fecha) {
    // The header's date keys the update; the search set it to the rows' own and locked it.
    updateRepoMarks(db, fecha, T_TmpDatosB7_6);
}

bool TFrmPactos2007::changeRow(int row) {
    if (T_TmpDatosB7_6.at(row, QStringLiteral("TIPO_OPERACION")).isNull() || cartera().isEmpty())
        return false;
    auto dialog = std::make_unique<TFrmIngPactos2007>(this);
    dialog->openLists();
    T_TmpDatosB7_6.setRecNo(row + 1);
    dialog->campos().show(T_TmpDatosB7_6);
    const QString stored = T_TmpDatosB7_6.asString(QStringLiteral("TSA"));
    dialog->showTsa(stored);
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    T_TmpDatosB7_6.edit();
    T_TmpDatosB7_6.field(QStringLiteral("TSA")).setAsString(dialog->tsa(stored));
    T_TmpDatosB7_6.field(QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"))
        .setAsString(dialog->Ed_Metodo_Valoriz->currentText().trimmed());
    T_TmpDatosB7_6.post();
    return true;
}

}  // namespace circular1835::b7
