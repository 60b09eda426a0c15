#pragma once
// The VaR selection of B1 holdings: which holdings of the valuation results (YQ_RES_MERCADO) of a
// closing date enter the VaR variant of file B1, kept in YQ_SUP_148_FOLIOS. The window gathers the
// filters and shows the candidates; this class builds the list, stores the marks and loads them
// from a marking file.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "session/dialogs/HoldingFilters.h"

namespace core {
class Ui;
}

namespace circular1835 {

// The window's selection parameters; a filter applies only when it holds a value (its tick).
struct VarSelectionFilters : session::HoldingFilterValues {
    QString cartera;
    bool consolida = false;
    qint64 pid = 0;  // keys the consolidated companies and portfolios in YQ_SYS_PARAM_EMPRESA
    TDateTime fechaCierre = 0;
    std::optional<double> plazoMayor, plazoMenor;
    std::optional<double> tasaEmisionMayor, tasaEmisionMenor;
    std::optional<double> tasaCompraMayor, tasaCompraMenor;  // compared with Tasa_Mercado
};

// One row of the candidate list (T_Paradox_var).
struct VarCandidate {
    bool checked = false;  // "S" / "N"
    QString folioInterno;
    double itemOmd = 0;
    QString nemotecnico;
    double tasaCompra = 0;
    double valorPteMcCpa = 0;
    double tasaMercadoMdo = 0;
    double valorPteMcMdo = 0;
    QString empresa;
    QString transaccion;
};

struct VarTotals {
    double valorPteCompra = 0;
    double valorPteMercado = 0;
};

// What tells one file's VaR selection from another's: its caption, the table of its marks, which
// valued holdings are candidates, and the width of the item in the marking file.
struct VarSelectionKind {
    QString caption;
    QString foliosTable;
    QString candidates;  // more conditions on YQ_RES_MERCADO r
    int itemWidth = 3;   // characters after the folio's six
};

// File B1's: every valued holding of the portfolios, marked in YQ_SUP_148_FOLIOS.
const VarSelectionKind& b1VarKind();

// A line of the marking file that stored nothing, and why.
struct VarMarkingError {
    int line = 0;  // 1-based
    QString text;
    QString error;
};

class B1VarSelection {
  public:
    explicit B1VarSelection(const VarSelectionKind& kind = b1VarKind()) : kind_(&kind) {}
    static const QString& caption();  // "Seleccion VAR"
    const VarSelectionKind& kind() const { return *kind_; }

    // "&Seleccionar": the candidates of the closing date, marked as stored at the reference date
    // (the date itself, else the latest earlier one). Messages go to 'ui'; false ends the step
    // with the list empty.
    bool seleccionar(const VarSelectionFilters& filters, core::Ui& ui);

    std::vector<VarCandidate>& candidatos() { return candidatos_; }
    const std::vector<VarCandidate>& candidatos() const { return candidatos_; }
    TDateTime fechaReferencia() const { return fechaReferencia_; }

    // Sums over the chosen rows.
    VarTotals totales() const;
    void marcarTodo(bool checked);

    // OK: for every listed holding the mark of the closing date is replaced by its tick, in one
    // transaction; holdings not in the list keep theirs. The list is emptied.
    void guardarMarcas(TDateTime fechaCierre);
    void cancelar() { candidatos_.clear(); }

    // "&Marca Automatica": every mark of the company at the date is replaced by the holdings the file
    // lists (folio in characters 1-6, item in 7-9), in one transaction once the whole file is
    // checked. Lines that store nothing are listed in 'errors'. False, with nothing changed, when the
    // file cannot be read or marks no valued holding; a database error throws, nothing changed.
    static bool marcaAutomatica(const QString& path, const QString& empresa, TDateTime fechaCierre,
                                std::vector<VarMarkingError>& errors, core::Ui& ui,
                                const VarSelectionKind& kind = b1VarKind());

    // "&Excel": the holdings stored for the date within the portfolio condition.
    static bool exportaExcel(const VarSelectionFilters& filters, core::Ui& ui);

  private:
    const VarSelectionKind* kind_;
    std::vector<VarCandidate> candidatos_;
    TDateTime fechaReferencia_ = 0;
};

}  // namespace circular1835
