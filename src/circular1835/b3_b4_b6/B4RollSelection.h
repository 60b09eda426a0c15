#pragma once
// The roll selections of file B4: which real-estate rolls of a portfolio take part, at a closing
// date, in the VaR variant of the file (YQ_SUP_148_ROLES) or in the asset adequacy test
// (YQ_SUP_TSA_ROLES), kept per company and date. The windows gather the filters and show the
// candidates; this class builds the list with the marks of the date (or of the latest earlier
// one, as a proposal) and stores the marks.

#include <QString>
#include <optional>
#include <vector>

#include "core/DateTime.h"

namespace core {
class Ui;
}

namespace circular1835 {

enum class RollTable { Var, Tsa };

struct RollFilters {
    QString cartera;
    bool consolida = false;
    qint64 pid = 0;  // keys the consolidated companies and portfolios in YQ_SYS_PARAM_EMPRESA
    TDateTime fechaCierre = 0;
    std::optional<QString> rol;                 // LIKE pattern as typed
    std::optional<QString> folio;               // LIKE pattern, with the item below
    double item = 0;
    std::optional<QString> nemotecnico;         // LIKE pattern; rolls without folio ignore it
};

// One row of the list (T_Paradox_var4 / T_Paradox_b4tsa).
struct RollCandidate {
    bool checked = false;  // "S" / "N"
    QString empresa;
    QString rol;
    QString tipoInmueble;
    QString destino;
    QString uso;
    QString tipoInstrumento;
    QString folioInterno;
    double itemOmd = 0;
    QString nemotecnico;
    TDateTime fechaCompra = 0;
    QString monedaBraiz;
};

class B4RollSelection {
  public:
    explicit B4RollSelection(RollTable table) : table_(table) {}

    QString caption() const;    // "Seleccion B4 VAR" / "Seleccion B4 TSA"
    QString tableName() const;  // YQ_SUP_148_ROLES / YQ_SUP_TSA_ROLES

    // "&Seleccionar": the candidates, marked as stored at the marks date. Messages go to 'ui';
    // false when there is no list. Throws DbError.
    bool seleccionar(const RollFilters& filters, core::Ui& ui);

    std::vector<RollCandidate>& candidatos() { return candidatos_; }
    const std::vector<RollCandidate>& candidatos() const { return candidatos_; }
    TDateTime fechaMarcas() const { return fechaMarcas_; }
    void marcarTodo(bool checked);

    // OK: for every listed roll the mark of the closing date is replaced by its tick, all in one
    // transaction (a failure keeps the marks as they were, and the list); rolls not listed keep
    // theirs. Then the list is emptied. Throws DbError.
    void guardarMarcas(TDateTime fechaCierre);
    void cancelar() { candidatos_.clear(); }

  private:
    RollTable table_;
    std::vector<RollCandidate> candidatos_;
    TDateTime fechaMarcas_ = 0;
};

}  // namespace circular1835
