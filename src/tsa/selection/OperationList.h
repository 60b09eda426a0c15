#pragma once
// The fixed-income operations of a closing date included in an adequacy-test process
// (YQ_SUP_TSA_INCLUYE) or kept out of its candidate lists (YQ_SUP_TSA_EXCLUYE): the list of the
// shown scope with each operation's mark, the running totals of the marked present values, and the
// save that replaces the marks of the listed operations, all or nothing.

#include <QString>
#include <functional>

#include "core/db/MemTable.h"
#include "session/register/LoadRun.h"
#include "tsa/selection/AssetSelection.h"

namespace core {
class Ui;
}

namespace tsa {

enum class OperationListKind { Incluye, Excluye };

class OperationList {
  public:
    explicit OperationList(OperationListKind kind);

    OperationListKind kind() const { return kind_; }
    core::MemTable& table() { return table_; }  // T_Paradox_inc / T_Paradox_exc
    const core::MemTable& table() const { return table_; }

    // Fills the list: the candidates (neither included nor excluded) and the marked ones, ordered
    // by folio and item. False, with the message said, when a consolidation has no pairs; an
    // empty result says "No se Encontraron Datos, seleccione nuevamente ". Throws DbError.
    bool select(const AssetSelectionScope& scope, core::Ui& ui);

    double totalCompra() const { return totalCompra_; }
    double totalMercado() const { return totalMercado_; }
    // A row unchecked leaves the totals and the detail; a detail needs a checked row.
    void setChecked(int row, bool checked);
    void setDetail(int row, bool detail);
    void markAll(bool checked);
    void detailAll(bool detail);
    void clear();

    // The inclusions: the CFM rule, then the marks of the listed scope replaced by the checked
    // rows. The exclusions: each listed operation's exclusion replaced by its tick. One
    // transaction: a failure keeps the stored marks and the list. False (nothing written) when a
    // consolidation has no portfolios. Throws DbError.
    bool save(const AssetSelectionScope& scope, core::Ui& ui, const QString& caption,
              const std::function<void(int done, int total)>& progress = {});

    // "&Marca Automática ": every inclusion of the company, date and process replaced by the
    // operations of a file of folio;item lines that have a valuation row at the date (detail "N").
    // All or nothing: a line whose folio or item is not a number undoes the marking.
    static session::reg::LoadOutcome marcaAutomatica(const QString& fileName,
                                                     const AssetSelectionScope& scope,
                                                     const QString& caption);

  private:
    void recompute();

    OperationListKind kind_;
    core::MemTable table_;
    double totalCompra_ = 0;
    double totalMercado_ = 0;
};

}  // namespace tsa
