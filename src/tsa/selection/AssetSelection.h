#pragma once
// The operations of one closing date that take part in an adequacy-test process, page by page
// (fixed income, swaps, equities, real estate, other asset flows): each page lists the positions
// of the date, marked as stored for the process at the marks date; the user ticks them, sets their
// detail flag and an equity's percentage, with running totals per page; saving replaces the stored
// marks of the shown scope in YQ_SUP_TSA_INCLUYE, all or nothing.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace core {
class Ui;
}

namespace tsa {

enum class AssetPage { RentaFija, Swap, RentaVariable, BienesRaices, OtrosFlujos };
inline constexpr std::array<AssetPage, 5> kAssetPages{AssetPage::RentaFija, AssetPage::Swap,
                                                      AssetPage::RentaVariable, AssetPage::BienesRaices,
                                                      AssetPage::OtrosFlujos};

// A filter of the window: its text is matched with LIKE as typed, wildcards included.
struct AssetFilter {
    bool on = false;
    QString text;
};

struct AssetSelectionScope {
    QString empresa;  // the user's company
    QString cartera;  // the portfolio box; unused when consolidated
    bool consolida = false;
    qint64 pid = 0;  // keys the consolidated companies and portfolios in YQ_SYS_PARAM_EMPRESA
    TDateTime fechaCierre = 0;
    TDateTime fechaMarcas = 0;  // whose marks are shown checked: the closing date or an earlier one
    QString proceso;            // trimmed
    AssetFilter emisor, instrumento, serie, nemotecnico, moneda;
    bool soloMarcados = false;
};

class AssetSelection {
  public:
    AssetSelection();

    core::MemTable& table(AssetPage page) { return tables_[index(page)]; }
    const core::MemTable& table(AssetPage page) const { return tables_[index(page)]; }
    // The field whose checked rows a page totals.
    static QString valueField(AssetPage page);
    static QString tableName(AssetPage page);  // T_Paradox_inc ...

    // Told after each row a page load appends (done, and 0 as the total is not known ahead).
    std::function<void(int done, int total)> rowLoaded;

    // Fills a page from the database; false, with the message said, when a consolidation has no
    // pairs under the pid (the page stays empty). Throws DbError.
    bool load(AssetPage page, const AssetSelectionScope& scope, core::Ui& ui);
    // The five pages in order, with the totals recomputed at the end.
    void loadAll(const AssetSelectionScope& scope, core::Ui& ui);

    // Shown: some position page (not the other flows) has rows; the marking rules act only then.
    bool shown() const;
    double total(AssetPage page) const { return totals_[index(page)]; }
    double grandTotal() const;
    void recomputeTotals();

    // The marking rules of a row: a row unchecked loses its detail flag and leaves the totals; a
    // detail flag needs a checked row; an equity's percentage is 1 to 100 (else 100 after the
    // message) and gives its assigned value.
    void setChecked(AssetPage page, int row, bool checked);
    void setDetail(AssetPage page, int row, bool detail);
    void setPercentage(int row, double percentage, core::Ui& ui, const QString& caption);
    void markAll(AssetPage page, bool checked);
    void detailAll(AssetPage page, bool detail);
    // Empties the four position pages and their totals; the other flows stay.
    void cancel();

    // A position page as exported, every row in the page's order, its mark as "Seleccion"; and the
    // export's title ("Seleccion Renta Fija" ...).
    core::MemTable exportTable(AssetPage page) const;
    static QString exportTitle(AssetPage page);

    // The latest date before 'fecha' with marks of the process, or the null date.
    static TDateTime previousMarksDate(TDateTime fecha, const QString& proceso);
    static bool hasMarks(TDateTime fecha, const QString& proceso);

    // Replaces the stored marks of the scope by the checked rows of the pages, in one transaction:
    // a failure keeps the stored marks as they were and the pages as they are. False, with the
    // message said, when a consolidation has no portfolios. Throws DbError.
    using Progress = std::function<void(int done, int total)>;
    bool save(const AssetSelectionScope& scope, core::Ui& ui, const QString& caption,
              const Progress& progress = {});

  private:
    static int index(AssetPage page) { return static_cast<int>(page); }
    void addToTotals(AssetPage page, double amount);

    std::array<core::MemTable, 5> tables_;
    std::array<double, 5> totals_{};
    bool sumaTotales_ = true;  // off while a page loads or a bulk update runs
};

}  // namespace tsa
