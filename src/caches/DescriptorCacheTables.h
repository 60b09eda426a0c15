#pragma once
// The caches of series descriptors and of the formulas that value them, column-wise like the
// other caches: element i of every column is row i.

#include <QString>
#include <vector>

#include "caches/ColumnSearch.h"
#include "core/DateTime.h"
#include "records/ValuationRecords.h"

// Every version of every series descriptor, by issuer, instrument and series (trimmed), then the
// newest Fecha_Vig first (a row without date, held as the null date, last). Holding a load means
// the descriptor routines ask this cache before the database.
struct TReg_Descriptores {
    std::vector<QString> CODIGO_EMISOR;
    std::vector<QString> CODIGO_INSTRUMENTO;
    std::vector<QString> SERIE;
    std::vector<TDateTime> FECHA_VIG;
    std::vector<QString> SERIE_BOLSA;
    std::vector<TDateTime> FECHA_EMISION;
    std::vector<double> TASA_EMISION;
    std::vector<double> TASA_EFECTIVA;  // as stored: the per-period rule applies on the way out
    std::vector<QString> TASA_VALOR_PAR;
    std::vector<QString> TASA_VALOR_PTE;
    std::vector<QString> UNIDAD_MON;
    std::vector<double> PLAZO_EN_ANOS;
    std::vector<QString> TIPO_AMORTIZAC;
    std::vector<double> NRO_CUPONES;
    std::vector<double> PERIODO_PAGO;
    std::vector<QString> TIPO_VENCIMIENTO;
    std::vector<double> DIA_VENCIMIENTO;
    std::vector<double> DECIMAL_AJUSTE;
    std::vector<QString> TIPO_AJUSTE;
    std::vector<double> BASE_ORIGINAL;
    std::vector<double> BASE_CONVERSION;
    std::vector<QString> COD_CALC_PAR_D;
    std::vector<QString> COD_CALC_TIR_D;
    std::vector<QString> OPCION_PREPAGO;
    std::vector<TDateTime> FECHA_PREPAGO;
    std::vector<double> PRECIO_PREPAGO;
    std::vector<QString> TASA_FLOTANTE;
    std::vector<QString> TIPO_NOMINALES;
    std::vector<QString> FECHAS_SINO;
    std::vector<QString> Tipo_pago;
    std::vector<double> Periodo_Gracia;
};

namespace caches {

// Series that have rows in a dated table (exchange-variation exceptions, floating-rate
// definitions with a rate type), by issuer, instrument, series and the row's day (null date: none).
struct DatedSeriesTable {
    std::vector<QString> Codigo_Emisor;
    std::vector<QString> Codigo_Instrumento;
    std::vector<QString> Serie;
    std::vector<TDateTime> Fecha_Vig;
};

// Coupon rows of each version of the series' coupon tables, by issuer, instrument and series, then
// the newest version day first.
struct CouponCountTable {
    std::vector<QString> Codigo_Emisor;
    std::vector<QString> Codigo_Instrumento;
    std::vector<QString> Serie;
    std::vector<TDateTime> Fecha_Vig;
    std::vector<long long> Cupones;
};

// The par and present-value formulas by code, each row's values kept as the par record (the
// present-value record is the same fields but one).
struct FormulaTable {
    LoadState state;
    std::vector<QString> Codigo_Formula;
    std::vector<TRegFormulaPAR> Parametros;
};

// Margin parameters by formula, the newest validity first.
struct MarginParameterTable {
    LoadState state;
    std::vector<QString> Cod_Formula;
    std::vector<TDateTime> Fecha_Desde;
    std::vector<TDateTime> Fecha_Hasta;
    std::vector<TRegParamMargen> Parametros;
};

struct DescriptorTables {
    LoadState state;  // the descriptor load: its date, and "VIG" for the version-aware one
    TReg_Descriptores Reg_Descriptores;
    DatedSeriesTable excepciones;
    DatedSeriesTable flotantes;
    CouponCountTable cuponesTabla;
    FormulaTable formulas;
    MarginParameterTable margenes;
};

}  // namespace caches
