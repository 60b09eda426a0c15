#pragma once
// Implicit issue dates: some tickers have no fixed issue date; a rule of YQ_FIN_NEM_EMI_DEF
// implies it from the purchase date, each element (day, month, year) fixed or taken from the
// purchase date and moved by a whole number. The derivation lives here once, so the database
// routine of the investment routines module and the cache below give the same date; only the
// cache of the rules is this module's own.

#include <QString>
#include <cstdint>
#include <vector>

#include "caches/ColumnSearch.h"
#include "core/DateTime.h"

struct TRegistro_Fechas;

namespace core {
class Query;
}

namespace implicit_issue {

// One rule. A fixed element that is NULL is kNoNumber: the element is then derived from the
// purchase date by its reference code ("DIA_COMPRA", "MES_COMPRA", "ANO_COMPRA") and offset.
struct Rule {
    double Dia = caches::kNoNumber;
    double Mes = caches::kNoNumber;
    double Ano = caches::kNoNumber;
    QString Dia_Refer;
    QString Mes_Refer;
    QString Ano_Refer;
    double Dia_Ant_Des = 0;
    double Mes_Ant_Des = 0;
    double Ano_Ant_Des = 0;
};

// The rule in the current row of q, from nine columns starting at firstColumn in the order Dia, Mes,
// Ano, Dia_Refer, Mes_Refer, Ano_Refer, Dia_Ant_Des, Mes_Ant_Des, Ano_Ant_Des: a NULL fixed
// element is kNoNumber, the references are trimmed and a NULL offset is 0.
Rule readRule(const core::Query& q, int firstColumn);

// The element of the purchase date named by sReferencia moved by fAntes_Despues (rounded, halves
// to the even number); a day or month of 0 becomes 1; another code leaves wElemento as it was.
// A purchase date that cannot be decoded: Result false, "Error en fecha de compra".
void Elemento_Fecha(const QString& sReferencia, double fAntes_Despues, const TRegistro_Fechas& Reg_Fechas,
                    std::uint16_t& wElemento, QString& sModulo_Err, QString& sString_Err, bool& Result);

// The issue date the rule implies for the purchase date of Reg_Fechas. A ticker without a rule
// passes a default Rule, whose elements stay zero and cannot form a date. invalidPurchase is the
// caller's text for a purchase date that cannot be decoded when the year is moved back.
void deriveIssueDate(const Rule& rule, const TRegistro_Fechas& Reg_Fechas, const QString& invalidPurchase,
                     TDateTime& dFecha_Emision_Implicita, QString& sModulo_Err, QString& sString_Err,
                     bool& Result);

// A date that names a calendar day (years 1 to 9999).
bool decodable(TDateTime date);

}  // namespace implicit_issue

namespace caches {

// The rules of YQ_FIN_NEM_EMI_DEF by trimmed ticker, one per ticker.
struct ImplicitIssueTable {
    LoadState state;
    std::vector<QString> Codigo_Nemotecnico;
    std::vector<implicit_issue::Rule> Regla;
};

}  // namespace caches

// The implicit-issue cache of the reference-data module.
class ImplicitIssueCaches {
  public:
    // Loads every rule once; asked again it does nothing until the rules are forgotten.
    void Carga_Emision_Implicita_Mem();
    // Loads the rules on first use. Failures as the database routine, but a purchase date that
    // cannot be decoded when the year is moved back gives "Fecha de Compra no valida".
    void Obtiene_Fecha_Emision_Implicita_Mem(const QString& sNemotecnico, const TRegistro_Fechas& Reg_Fechas,
                                             TDateTime& dFecha_Emision_Implicita, QString& sModulo_Err,
                                             QString& sString_Err, bool& Result);
    void forgetImplicitIssueRules() { implicitIssueRules_ = {}; }

  private:
    caches::ImplicitIssueTable implicitIssueRules_;
};
