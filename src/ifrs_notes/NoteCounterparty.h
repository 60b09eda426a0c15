#pragma once
// What the forward and swap notes share about a contract: the supervisor's codes of its
// transaction, currencies and counterparty's country, the counterparty's risk classification from
// the company's default rating agency, and the check that its portfolio has a group. A code that
// cannot be found is an error row of the run and leaves the contract out.

#include <QString>
#include <optional>

#include "ifrs_notes/NotePositions.h"

namespace ifrs_notes {

class CounterpartyPlacement : protected PositionPlacement {
  protected:
    // Loads the ratings of the closing date and the exchange curves the valuations read around it.
    explicit CounterpartyPlacement(const NoteRun& run);

    // The code of ("SVS-1835", object, code) at the closing date; none when there is none.
    std::optional<QString> equivalencia(const QString& objeto, const QString& codigo) const;
    // The supervisor's code of the transaction, or an error row.
    std::optional<QString> tipoOperacion(const QString& transaccion) const;
    // The supervisor's code of a currency, or an error row.
    std::optional<QString> monedaSupervisor(const QString& moneda) const;
    // The supervisor's code of the counterparty's country, or an error row; where names the
    // contract in the error text (" Folio :..." and, for a forward, its item).
    std::optional<QString> nacionalidad(const QString& contraparte, const QString& where) const;
    // The agency's rating of the counterparty, else the fallback, else "S/C"; then its
    // "RIESGO1835" code when there is one.
    QString clasificacion(const QString& contraparte, const QString& fallback) const;
    // Whether the company's portfolio is in a node of the classification "GRUPO"; an error row
    // when not.
    bool grupoCartera(const QString& empresa, const QString& cartera) const;

  private:
    QString agencia_;
};

}  // namespace ifrs_notes
