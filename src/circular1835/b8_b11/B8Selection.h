#pragma once
// What file B8 takes from the work tables of files B1 to B7 for a process date and a run's scope:
// the totals per investment-type code, the seven statements that split them by accounting class and
// into subsidiaries and associates, and both added up per company, portfolio and code. The
// database filters, joins and sums; every block's rows count, also when two blocks give equal rows.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace circular1835 {

// "SUM(expr)" read as a figure with decimals: SQLite's ODBC driver types a column without a declared
// type by its first row, so a whole first sum would cut the decimals of every later one.
QString b8Sum(const QString& expr);

// The rows a statement takes: the date and one portfolio of the user's company, or the companies
// and portfolios of a consolidated run (each tested by itself, not as a pair).
struct B8Scope {
    TDateTime fechaProceso = 0;
    bool consolida = false;
    QString empresa;
    QString cartera;
    QStringList empresas;
    QStringList carteras;
};

// A statement whose rows are Empresa, Cartera, Tipo_Inversion, Valor_Final, Valor_Costo_Amortizado,
// Valor_Razonable, Valor_Efectivo_Equiv, Valor_Cui, Valor_OtrCla, Valor_Filial, Valor_Coligada.
struct B8Statement {
    QString sql;
    core::Params params;
};

// The amounts of one column of the split: 1 "CA", 2 "VR", 3 "EE", 4 "CUI", 5 "OTRCLA" compare the
// accounting class; 6 "FI" and 7 "CO" the relation with the issuer, as codes "X41" and "X42".
B8Statement Seleccion_datos_2078(int iNro_Campo, const QString& sCodigo_Campo, const B8Scope& scope);

// The seven pairs of the split, in the order the read step calls them.
struct B8SplitCall {
    int iNro_Campo;
    const char* sCodigo_Campo;
};
inline constexpr B8SplitCall kB8SplitCalls[] = {{1, "CA"},     {2, "VR"}, {3, "EE"}, {4, "CUI"},
                                                {5, "OTRCLA"}, {6, "FI"}, {7, "CO"}};

// The totals and the seven split statements added up per company, portfolio and code: Empresa,
// Cartera, Tipo_Inversion, Valor_Final, Valor_Costo_Amortizado, Valor_Razonable, Valor_EEFF,
// Valor_Cui, Valor_OtrCla, Valor_Filial, Valor_Coligada, and Hay_Totales: on every row, 1 when the
// totals give any row and 0 when only the split does.
B8Statement b8SummedStatement(const B8Scope& scope);

}  // namespace circular1835
