#pragma once
// The work behind the two holding-list windows: the exclusion list (holdings whose projected
// flows never count for matching) and the inclusion list (the holdings a projection run on the
// valuation positions is restricted to), both kept per closing date. A selection lists the
// committed valuation positions of a portfolio, each marked "S" when it is on the list; accepting
// replaces, key by key, exactly the rows shown.

#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Progress;
}

namespace circular1512 {

enum class HoldingListKind { Exclusion, Inclusion };

// A filter field and its tick box; the text is matched with LIKE as typed, wildcards included.
struct ListFilter {
    bool on = false;
    QString text;
};

struct HoldingListSelection {
    QString empresa;  // the user's company
    QString cartera;
    TDateTime fechaCierre = 0;
    ListFilter emisor;
    ListFilter instrumento;
    ListFilter serie;
    ListFilter nemotecnico;
    ListFilter moneda;
    double folio = 0;  // inclusion list only; 0 = no folio filter
    bool soloMarcados = false;
    // Exclusion list only: also mark the holdings listed at the end of the previous month.
    bool cargaMesAnterior = false;
    TDateTime fechaMesAnterior = 0;
};

class HoldingList {
  public:
    explicit HoldingList(HoldingListKind kind) : kind_(kind) {}

    HoldingListKind kind() const { return kind_; }
    QString tableName() const;  // YQ_SUP_EXCLOMD_CALCE or YQ_SUP_PVCTO_INCLUYE

    // The empty working table: Checked, Empresa, Transaccion, Folio_Interno, Item_Omd, Nemotecnico,
    // Tasa_Compra, Valor_Pte_Mc_Cpa, Tasa_Mercado_Mdo, Valor_Pte_Mc_Mdo.
    static void defineWorkingTable(core::MemTable& table);
    // Empties the working table and fills it with the selection, ordered by folio and item.
    // Throws DbError.
    void select(const HoldingListSelection& selection, core::MemTable& table) const;
    // Exclusion list: some holding of the portfolio is already listed at the date.
    bool hasPreselection(const QString& empresa, TDateTime fechaCierre, const QString& cartera) const;
    // The last day of the month before the date's month.
    static TDateTime previousMonthEnd(TDateTime fechaCierre);
    // For every row: its list row at the date is deleted, and inserted again when marked "S". One
    // transaction: all rows or none. Throws DbError.
    void accept(const core::MemTable& table, TDateTime fechaCierre, core::Progress* progress = nullptr) const;

  private:
    HoldingListKind kind_;
};

}  // namespace circular1512
