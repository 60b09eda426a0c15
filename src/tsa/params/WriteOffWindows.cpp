#include "tsa/params/WriteOffWindows.h"

#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

namespace {

using Kind = MatrixColumn::Kind;
using Modify = MaintainerOptions::ModifyNeeds;

MaintainerOptions defaultInstruments() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_DefaultInstrumento");
    o.caption = QStringLiteral("Instrumentos en Default General.");
    o.notInListTitle = QStringLiteral("Instrumentos en Default General");
    o.table.table = QStringLiteral("YQ_SUP_CAST_DEFGEN_INST");
    o.table.columns = {{"INSTRUMENTO", "Instrumento", Kind::Text, 10}};
    o.table.rowOrder = QStringLiteral("INSTRUMENTO");
    o.rowsName = QStringLiteral("Tbl_Instrumentos");
    o.editor = MaintainerOptions::Editor::InstrumentLists;
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    return o;
}

MaintainerOptions defaultByClassification() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_CastigoDefault");
    o.caption = QStringLiteral("Default General (Clasificaciones de Riesgo)");
    o.notInListTitle = o.caption;
    o.table.table = QStringLiteral("YQ_SUP_CAS_DEFGEN");
    o.table.columns = {{"CLASIFICACION", "Clasificación", Kind::Text, 10},
                       {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2}};
    o.table.rowOrder = QStringLiteral("CLASIFICACION");
    o.rowsName = QStringLiteral("Tbl_Clasif");
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.searchClearsKeys = true;
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar una Fecha Desde");
    o.deleteNeedsStartMessage = o.modifyMessage;
    o.rowsStayAfterDelete = true;
    o.rowRemovalAsks = false;
    o.rowRemovalCaption = QStringLiteral("Eliminar");
    return o;
}

MaintainerOptions capitalFactors() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_FactorCapitalMorosidadDeudaGarantia");
    o.caption = QStringLiteral("Factores de Capital MHE por morosidad y relación deuda/garantía");
    o.notInListTitle = QStringLiteral("Procesos");
    o.table.table = QStringLiteral("YQ_SUP_CBR_MRSDAD_DEUDA_GTIA");
    o.table.keyedByInstrument = true;
    o.table.columns = {{"PORC_CAMBIO_DESDE", "Porcentaje Variación Desde", Kind::Number, 12, 2},
                       {"PORC_CAMBIO_HASTA", "Porcentaje Variación Hasta", Kind::Number, 12, 2, true}};
    o.table.rowOrder = QStringLiteral("PORC_CAMBIO_DESDE, PORC_CAMBIO_HASTA");
    o.table.searchOrder = QStringLiteral("FECHA_DESDE DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral(" % Morosidad en relacion a Deuda/Garantia");
    o.modifyNeeds = Modify::Instrument;
    o.modifyMessage = QStringLiteral("Debe Ingresar Instrumento ");
    o.editModeMessage = QStringLiteral("Debe estar en modo de edición");
    return o;
}

RangeDetail capitalFactorMonths() {
    return {{QStringLiteral("YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D"),
             {{"MESES_DESDE", "Desde", Kind::Number, 10, 2},
              {"MESES_HASTA", "Hasta", Kind::Number, 10, 2, true},
              {"PTJE_CASTIGO", "% Castigo", Kind::Number, 10, 2}},
             QStringLiteral("MESES_DESDE")},
            QStringLiteral("Tbl_Meses"),
            "MesesrestantesafechaMorosidado1",
            QStringLiteral("Meses restantes a fecha Morosidad"),
            QStringLiteral("Frm_FactorCapitalMorosidadDeudaGarantiaDet"),
            QStringLiteral("Meses restantes a la fecha de morosidad"),
            QStringLiteral("PORC_CAMBIO_DESDE"),
            QStringLiteral("Debe ingresar porcentaje variación Desde"),
            QStringLiteral("PORC_CAMBIO_HASTA"),
            QStringLiteral("Debe ingresar porcentaje variación Hasta"),
            QStringLiteral("No se puede eliminar, existen Meses restantes a fecha Morosidad.")};
}

// The write-off of credits by days of delinquency, per instrument and date, with no process.
MaintainerOptions creditDelinquency() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_MatrizMorosidadcreditosF251");
    o.caption = QStringLiteral("Matriz Morosidad Créditos Letra F 251");
    o.notInListTitle = QStringLiteral("Instrumentos");
    o.table.table = QStringLiteral("YQ_SUP_MATRIZ_MOROSIDAD_CRED");
    o.table.withProcess = false;
    o.table.keyedByInstrument = true;
    o.table.startColumn = QStringLiteral("FECHA");
    o.table.withEnd = false;
    o.table.columns = {{"DIAS_DESDE", "Desde", Kind::Number, 10, 0},
                       {"DIAS_HASTA", "Hasta", Kind::Number, 10, 0},
                       {"PORC_CASTIGO", "Porc.Castigo", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("DIAS_DESDE");
    o.table.searchOrder = QStringLiteral("FECHA DESC, INSTRUMENTO DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Morosidad (días)");
    o.startLabel = QStringLiteral("Fecha Desde ");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento\nNo se Grabará Registro");
    o.editModeMessage = QStringLiteral("Debe estar en modo de edición");
    return o;
}

MaintainerOptions morosity() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_CastigoMorosidad");
    o.caption = QStringLiteral("Morosidad.");
    o.notInListTitle = QStringLiteral("Morosidad");
    o.table.table = QStringLiteral("YQ_SUP_CAST_MOROSIDAD");
    o.table.keyedByInstrument = true;
    o.table.columns = {{"MESES_DESDE", "Mes Desde", Kind::Number, 10},
                       {"MESES_HASTA", "Mes Hasta", Kind::Number, 10, -1, true},
                       {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2},
                       {"VALOR_ASIGNA", "Valor Asigna Primer Flujo", Kind::Text, 10, -1, false, "TIPVALSUP", "Tipo Valor"}};
    o.table.rowOrder = QStringLiteral("MESES_DESDE, MESES_HASTA");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Meses de atraso en pagos de cuotas.");
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.searchClearsKeys = true;
    o.modifyNeeds = Modify::Instrument;
    o.modifyMessage = QStringLiteral("Debe Ingresar Instrumento ");
    return o;
}

}  // namespace

TFrm_DefaultInstrumento::TFrm_DefaultInstrumento(QWidget* parent) : TFrmMatrizVersion(defaultInstruments(), parent) {}

TFrm_CastigoDefault::TFrm_CastigoDefault(QWidget* parent) : TFrmMatrizVersion(defaultByClassification(), parent) {
    model_->setReadOnlyColumn(0, true);
}

void TFrm_CastigoDefault::fillNewVersion() {
    Tbl_Filas.clear();
    for (const QString& code : generalCodes(QStringLiteral("SERIES"))) {
        Tbl_Filas.append();
        Tbl_Filas.setValue(QStringLiteral("CLASIFICACION"), code);
        Tbl_Filas.setValue(QStringLiteral("PTJE_CASTIGO"), 0.0);
        Tbl_Filas.post();
    }
}

TFrm_FactorCapitalMorosidadDeudaGarantia::TFrm_FactorCapitalMorosidadDeudaGarantia(QWidget* parent)
    : TFrmMatrizConDetalle(capitalFactors(), capitalFactorMonths(), parent) {}

TFrm_MatrizMorosidadcreditosF251::TFrm_MatrizMorosidadcreditosF251(QWidget* parent)
    : TFrmMatrizVersion(creditDelinquency(), parent) {}

TFrm_CastigoMorosidad::TFrm_CastigoMorosidad(QWidget* parent) : TFrmMatrizVersion(morosity(), parent) {
    // A row carries either a percentage or a kind of value for its first flow.
    connect(model_, &MatrixRowsModel::cellChanged, this, [this](int row, int column) {
        if (column != 3 || model_->index(row, 3).data().toString().isEmpty()) return;
        model_->setData(model_->index(row, 2), QStringLiteral("0"));
    });
}

}  // namespace tsa::params
