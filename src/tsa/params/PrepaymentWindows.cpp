#include "tsa/params/PrepaymentWindows.h"

#include <QLineEdit>
#include <QMenu>

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/register/RegisterChecks.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

namespace {

using Kind = MatrixColumn::Kind;
using Modify = MaintainerOptions::ModifyNeeds;

const QString kEditMode = QStringLiteral("Debe estar en modo de edición");

MaintainerOptions prepaymentInstruments() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_PrepagoInstrumento");
    o.caption = QStringLiteral("Instrumentos en Prepago General");
    o.notInListTitle = o.caption;
    o.table.table = QStringLiteral("YQ_SUP_CAST_PREPAGO_INST");
    o.table.columns = {{"INSTRUMENTO", "Instrumento", Kind::Text, 10}};
    o.table.rowOrder = QStringLiteral("INSTRUMENTO");
    o.rowsName = QStringLiteral("Tbl_Instrumentos");
    o.editor = MaintainerOptions::Editor::InstrumentLists;
    return o;
}

MaintainerOptions generalPrepayment() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_PrepagoGeneral");
    o.caption = QStringLiteral("Prepago General por Duración.");
    o.notInListTitle = QStringLiteral("Prepago General por Duración");
    o.table.table = QStringLiteral("YQ_SUP_CAST_PREPAGO_GRL");
    o.table.columns = {{"MESES_DESDE", "Desde", Kind::Number, 10, 2},
                       {"MESES_HASTA", "Hasta", Kind::Number, 10, 2, true},
                       {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2}};
    o.table.rowOrder = QStringLiteral("MESES_DESDE, MESES_HASTA");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral(" % Cambio del Valor Presente ");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    return o;
}

MaintainerOptions deltaRate() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_PrepagoGeneralDeltaTasaMeses");
    o.caption = QStringLiteral("Castigo Prepago General segun Delta Tasa y Meses restantes al Prepago");
    o.notInListTitle =
        QStringLiteral("Castigo Prepago General Según Delta Tasa y Meses Restantes al Prepago");
    o.table.table = QStringLiteral("YQ_SUP_CAST_PPAGO_DELTA_TASA");
    o.table.columns = {{"PORC_CAMBIO_DESDE", "Variación Desde", Kind::Number, 35},
                       {"PORC_CAMBIO_HASTA", "Variación Hasta", Kind::Number, 25, -1, true}};
    o.table.rowOrder = QStringLiteral("PORC_CAMBIO_DESDE, PORC_CAMBIO_HASTA");
    o.rowsName = QStringLiteral("Tbl_Prepag");
    o.gridCaption = QStringLiteral(" % Cambio Duración Modificada por Delta Tasa de Interes");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.editModeMessage = kEditMode;
    return o;
}

const DetailTable kMonthsDetail{QStringLiteral("YQ_SUP_CAST_PPAGO_DEL_TAS_MES"),
                                {{"MESES_DESDE", "Desde", Kind::Number, 10, 2},
                                 {"MESES_HASTA", "Hasta", Kind::Number, 10, 2, true},
                                 {"PTJE_CASTIGO", "% Castigo", Kind::Number, 10, 2}},
                                QStringLiteral("MESES_DESDE, MESES_HASTA")};

MaintainerOptions outstandingBalance() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_PrepagoSaldoInsoluto");
    o.caption = QStringLiteral("Matriz de Prepagos por Saldo Insoluto.");
    o.notInListTitle = QStringLiteral("Matriz de Prepagos por Saldo Insoluto");
    o.table.table = QStringLiteral("YQ_SUP_CAST_PPGO_SALINSOL");
    o.table.keyedByInstrument = true;
    o.table.withYears = true;
    // The upper bound is written even when zero: the details join their range on it.
    o.table.columns = {{"PTJE_PTE_DESDE", "Desde", Kind::Number, 10, 2},
                       {"PTJE_PTE_HASTA", "Hasta", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("PTJE_PTE_DESDE, PTJE_PTE_HASTA");
    o.table.searchOrder = QStringLiteral("INSTRUMENTO, FECHA_DESDE DESC, FECHA_HASTA DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral(" % Cambio del Valor Presente ");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento\nNo se Grabará Registro");
    o.endNotBeforeStart = true;
    o.editModeMessage = kEditMode;
    return o;
}

RangeDetail balanceDetail() {
    return {{QStringLiteral("YQ_SUP_CAST_PPGO_SALINSOL_DET"),
             {{"SALDO_DESDE", "Desde", Kind::Number, 10, 2},
              {"SALDO_HASTA", "Hasta", Kind::Number, 10, 2, true},
              {"PTJE_CASTIGO", "% Castigo", Kind::Number, 10, 2}},
             QStringLiteral("SALDO_DESDE, SALDO_HASTA")},
            QStringLiteral("Tbl_Saldos"),
            "Saldoporamortizardelcredito1",
            QStringLiteral("Saldo por amortizar del credito"),
            QStringLiteral("Frm_PrepagoSaldoInsolutoDet"),
            QStringLiteral("Saldo por amortizar del credito."),
            QStringLiteral("PTJE_PTE_DESDE"),
            QStringLiteral("Debe ingresar Cambio % Desde"),
            QStringLiteral("PTJE_PTE_HASTA"),
            QStringLiteral("Debe ingresar Cambio % Hasta"),
            QStringLiteral("No se puede eliminar, existen Saldo por amortizar del credito.")};
}

MaintainerOptions averageCredit() {
    MaintainerOptions o = outstandingBalance();
    o.formName = QStringLiteral("Frm_PrepagoPromedioEmision");
    o.caption = QStringLiteral("Matriz de Prepagos por Monto promedio de créditos.");
    o.notInListTitle = QStringLiteral("Matriz de Prepagos por Monto Promedio de Créditos");
    o.table.table = QStringLiteral("YQ_SUP_CAST_PPGO_PROMEMI");
    return o;
}

RangeDetail averageCreditDetail() {
    RangeDetail d = balanceDetail();
    // The upper amount is always written, 0 when left empty.
    d.table = {QStringLiteral("YQ_SUP_CAST_PPGO_PROMEMI_DET"),
               {{"MONTOEMI_DESDE", "Desde", Kind::Number, 10, 2},
                {"MONTOEMI_HASTA", "Hasta", Kind::Number, 10, 2},
                {"PTJE_CASTIGO", "% Castigo", Kind::Number, 10, 2}},
               QStringLiteral("MONTOEMI_DESDE")};
    d.popupName = "Montopromediodecreditos1";
    d.popupCaption = QStringLiteral("Monto promedio de créditos");
    d.dialogName = QStringLiteral("Frm_PrepagoPromedioEmisionDet");
    d.dialogCaption = QStringLiteral("Monto promedio de créditos del banco emisor de la serie");
    d.inUse = QStringLiteral("No se puede eliminar, existen Monto promedio de créditos.");
    return d;
}

}  // namespace

TFrm_PrepagoInstrumento::TFrm_PrepagoInstrumento(QWidget* parent)
    : TFrmMatrizVersion(prepaymentInstruments(), parent) {}

TFrm_PrepagoGeneral::TFrm_PrepagoGeneral(QWidget* parent) : TFrmMatrizVersion(generalPrepayment(), parent) {}

TFrm_PrepagoGeneralDeltaTasaMeses::TFrm_PrepagoGeneralDeltaTasaMeses(QWidget* parent)
    : TFrmMatrizVersion(deltaRate(), parent), Tbl_Prepag_Det(QStringLiteral("Tbl_Prepag_Det")) {
    defineRows(Tbl_Prepag_Det, kMonthsDetail.columns);
    addPopupEntry("Mesesrestantesafechaprepago1", QStringLiteral("Meses restantes a fecha prepago"),
                  [this] { Mesesrestantesafechaprepago1Click(); });
}

void TFrm_PrepagoGeneralDeltaTasaMeses::Mesesrestantesafechaprepago1Click() {
    const int stored = rowWithBounds(
        QStringLiteral("PORC_CAMBIO_DESDE"), QStringLiteral("Debe ingresar porcentaje variación Desde"),
        QStringLiteral("PORC_CAMBIO_HASTA"), QStringLiteral("Debe ingresar porcentaje variación Hasta"));
    if (stored < 0)
        return;
    const VersionKey key = currentKey();
    DetailEdit edit{QStringLiteral("FrmPrepagoGeneralDeltaTasaMesesDet"),
                    QStringLiteral("Meses restantes a la fecha de prepago"),
                    kMonthsDetail,
                    {{QStringLiteral("FECHA_DESDE"), key.desde, true},
                     {QStringLiteral("PORC_CAMBIO_DESDE"),
                      Tbl_Filas.at(stored, QStringLiteral("PORC_CAMBIO_DESDE")).asFloat()},
                     {QStringLiteral("PORC_CAMBIO_HASTA"),
                      Tbl_Filas.at(stored, QStringLiteral("PORC_CAMBIO_HASTA")).asFloat()},
                     {QStringLiteral("PROCESO"), key.proceso}},
                    {}};
    editDetail(edit, Tbl_Prepag_Det, this);
}

TFrm_PrepagoSaldoInsoluto::TFrm_PrepagoSaldoInsoluto(QWidget* parent)
    : TFrmMatrizConDetalle(outstandingBalance(), balanceDetail(), parent) {}

TFrm_PrepagoPromedioEmision::TFrm_PrepagoPromedioEmision(QWidget* parent)
    : TFrmMatrizConDetalle(averageCredit(), averageCreditDetail(), parent) {}

}  // namespace tsa::params
