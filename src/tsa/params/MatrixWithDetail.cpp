#include "tsa/params/MatrixWithDetail.h"

#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/register/RegisterChecks.h"
#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

TFrmMatrizConDetalle::TFrmMatrizConDetalle(MaintainerOptions options, RangeDetail detail, QWidget* parent)
    : TFrmMatrizVersion(std::move(options), parent),
      Tbl_Saldos(detail.memoryName),
      detail_(std::move(detail)) {
    defineRows(Tbl_Saldos, detail_.table.columns);
    addPopupEntry(detail_.popupName, detail_.popupCaption, [this] { editCurrentDetail(); });
}

KeyValues TFrmMatrizConDetalle::rangeKey(int stored) const {
    KeyValues key = versionKeyValues(options_.table, currentKey());
    key.append({detail_.lower, Tbl_Filas.at(stored, detail_.lower).asFloat()});
    if (detail_.upperInKey)
        key.append({detail_.upper, Tbl_Filas.at(stored, detail_.upper).asFloat()});
    return key;
}

void TFrmMatrizConDetalle::editCurrentDetail() {
    if (!detail_.saveHeaderFirst.isEmpty() && editor_.open()) {
        session::reg::refuse(windowTitle(), detail_.saveHeaderFirst);
        return;
    }
    const int stored =
        rowWithBounds(detail_.lower, detail_.lowerMissing, detail_.upper, detail_.upperMissing);
    if (stored < 0)
        return;
    KeyValues extra;
    if (options_.table.withYears) {
        const Years years = currentYears();
        extra = {{QStringLiteral("ANOS_EMI_DESDE"), years.desde},
                 {QStringLiteral("ANOS_EMI_HASTA"), years.hasta}};
    }
    editDetail(
        {detail_.dialogName, detail_.dialogCaption, detail_.table, rangeKey(stored), extra, detail_.propose},
        Tbl_Saldos, this);
}

void TFrmMatrizConDetalle::afterReplace(core::Database& db) {
    if (!options_.table.withYears)
        return;
    // The details keep joining their version when its years change.
    const Years years = currentYears();
    KeyValues version = versionKeyValues(options_.table, currentKey());
    updateDetail(
        db, detail_.table.table, version,
        {{QStringLiteral("ANOS_EMI_DESDE"), years.desde}, {QStringLiteral("ANOS_EMI_HASTA"), years.hasta}});
}

void TFrmMatrizConDetalle::afterDelete(core::Database& db) {
    deleteDetail(db, detail_.table.table, versionKeyValues(options_.table, currentKey()));
}

bool TFrmMatrizConDetalle::mayRemoveRow(int row) {
    try {
        if (!detailExists(detail_.table, rangeKey(model_->storedRow(row))))
            return true;
        session::reg::refuse(windowTitle(), detail_.inUse);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    return false;
}

}  // namespace tsa::params
