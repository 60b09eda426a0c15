#pragma once
// What the forward and swap rows of the B7 read step derive alike from a contract: its operation
// type, its counterparty (country, nationality, relation, rating, identification), the fund
// classification of its portfolio, the contract's objective and valuation method, and its share of
// the margin pledged to the counterparty. A derivation that fails adds its error row and answers
// false: the contract is left out. Database errors throw core::DbError.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/DateTime.h"

namespace core {
class Progress;
class Query;
}  // namespace core

namespace generator {
class ErrorList;
}

namespace circular1835::b7 {

struct B7Contract {
    QString empresa, cartera, transaccion, folio, contraparte, credencial, motivo;
    double item = 1;
};

struct B7CounterpartyTexts {
    QString moduloTransac = QStringLiteral("Equivalencia(SVS-1835): ");
    QString moduloPaises = QStringLiteral(" Equivalencia(SVS-1835): ");
    bool paisConItem = true;  // the forwards' country message names the item
    QString moduloMotivo = QStringLiteral("Lectura : ");
    QString textoMotivo;
    QString textoLei;
    QString textoTipo;
    bool garantiaSC = true;  // forwards: a guarantee equivalence "SC" is no guarantee
};

struct B7Derived {
    QString tipoOperacion, pais, nacionalidad, relacionado, clasifRiesgo;
    QString actRespaldaRes, nombreDelFondo, nombreCartera;
    QString objetivo, metodo;
    QString rut, lei, tipoContraparte, cmCompensacion, tipoDocumentacion, anexoGarantia;
};

class B7Derivations {
  public:
    B7Derivations(TDateTime fecha, bool otrcla, generator::ErrorList& errores);

    // S1 to S8 and S10 in the order the rows ask for them; false: an error row was added.
    bool operacion(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d);
    bool clasificacionCartera(const B7Contract& c, B7Derived& d);
    void objetivo(const B7Contract& c, B7Derived& d);  // a warning only
    bool metodo(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d);
    bool identificacion(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d);

    QString equivalence(const QString& proceso, const QString& objeto, const QString& codigo,
                        bool* found = nullptr);

  private:
    TDateTime fecha_;
    bool otrcla_;
    generator::ErrorList& errores_;
    QString origenClasif_;
};

// The contract's share of the margin pledged to its counterparty at the date (S11), 0 when it has
// no payable entry of the run or the counterparty has no margin.
double margenAsignado(qint64 pid, TDateTime fecha, const QString& empresa, const QString& transaccion,
                      const QString& folio, const QString& contraparte);

// The contract's own columns as a derivative selection gives them, its motive under 'motivo'.
B7Contract contractOf(const core::Query& q, const QString& motivo);

// Hands each row of the selection to 'row' with the record progress, its count read with its first
// row; 'bindAndRun' binds the statement and runs it. The rows 'row' wrote.
int walkContracts(const QString& selectSql,
                  const std::function<void(core::Query&)>& bindAndRun, core::Progress* progress,
                  const std::function<bool(const core::Query&)>& row);

}  // namespace circular1835::b7
