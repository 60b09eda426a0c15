#pragma once
// A matrix window whose ranges each carry a sub-matrix (the detail), edited from the grid's pop-up
// in the detail dialog and stored under the version's key and the range's two bounds. A range with
// a detail cannot be removed from the grid; deleting the version deletes the details stored under
// its key; saving the version carries its years over to its details.

#include <functional>

#include "core/db/MemTable.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/TFrmMatrizVersion.h"

namespace tsa::params {

struct RangeDetail {
    DetailTable table;
    QString memoryName;  // the detail's memory table
    const char* popupName;
    QString popupCaption;
    QString dialogName;
    QString dialogCaption;
    QString lower, lowerMissing;  // the range's bound columns and the refusals of a row without them
    QString upper, upperMissing;
    QString inUse;                 // the refusal of removing a range that has a detail
    bool upperInKey = true;        // false: the detail ties to its range by the lower bound alone
    QString saveHeaderFirst = {};  // when set, the refusal of opening a detail while the version is edited
    std::function<void(core::MemTable&)> propose = {};  // the rows offered for a range without a detail
};

class TFrmMatrizConDetalle : public TFrmMatrizVersion {
    Q_OBJECT
  public:
    TFrmMatrizConDetalle(MaintainerOptions options, RangeDetail detail, QWidget* parent = nullptr);

    core::MemTable Tbl_Saldos;
    // The detail of the current range, saved at once when accepted.
    void editCurrentDetail();

  protected:
    void afterReplace(core::Database& db) override;
    void afterDelete(core::Database& db) override;
    bool mayRemoveRow(int row) override;

  private:
    KeyValues rangeKey(int stored) const;
    RangeDetail detail_;
};

}  // namespace tsa::params
