#pragma once
// The cache records that the valuation routines read or write directly, kept column-wise: one
// array per column, element i of every array being row i. The reference-data caches fill and
// clear them; nothing here has behaviour of its own.

#include <QString>
#include <vector>

#include "core/DateTime.h"

// Values read while a batch valuation runs (written by the value routines, cleared with the caches).
struct TReg_Monedas {
    std::vector<QString> COD_MONEDA;
    std::vector<QString> TIPO_DE_PARIDAD;
    std::vector<QString> MONEDA_PARIDAD;
    std::vector<TDateTime> FECHA_PARIDAD;  // the date asked for, not the period's reference date
    std::vector<double> VALOR_MONEDA;
    std::vector<QString> TIPO;
};

// The currency master with its period data, sorted by code.
struct TReg_Monedas_Periodo {
    std::vector<QString> Cod_Moneda;
    std::vector<QString> Unidad_Conversion;
    std::vector<QString> Tipo_Moneda;  // "M" currency, "I" index, "T" rate
    std::vector<QString> Tipo_Unidad;
    std::vector<QString> Unidad;
    std::vector<QString> Tipo_Variacion;  // "D" daily, "A" yearly, other: monthly
    std::vector<QString> Descripcion_Moneda;
};

// Fixed exchange rates; filled by whoever fixes them, never loaded by the look-up.
struct TReg_Tipo_Cambio_Fijo {
    std::vector<QString> Mon_Origen;
    std::vector<QString> Mon_Paridad;
    std::vector<TDateTime> Fecha;
    std::vector<double> Tipo_Cambio;
};

// Base-rate definitions with their conversion data, sorted by code. Loaded means Cod_Tasa_Base
// holds rows (the database routine then asks the cache).
struct TReg_Base_Conversion {
    std::vector<QString> Cod_Tasa_Base;
    std::vector<QString> Tipo;
    std::vector<double> Periodo_Pago;
    std::vector<QString> Anualidad;
    std::vector<double> Base_Porcentual;
    std::vector<int> Dias_Base;
    std::vector<QString> Tipo_interes;
    std::vector<int> Base_Mensual;
    std::vector<int> Vigencia_Valor;
    std::vector<int> Vigencia_Meses;
    std::vector<QString> Tipo_Calculo_Dias;
    std::vector<QString> Pais_Tasa;
};

// Conversion definitions of rates, sorted by code.
struct TReg_Tasa_Conver {
    std::vector<QString> Cod_Tasa_Base;
    std::vector<QString> Tipo;
    std::vector<double> Periodo_Pago;
    std::vector<QString> Anualidad;
    std::vector<double> Base_Porcentual;
};

// Holidays, sorted by division, month, day and year. Year 0 repeats every year.
struct TReg_Feriados {
    std::vector<QString> Codigo_Division;
    std::vector<int> Ano_Feriado;
    std::vector<int> Mes_Feriado;
    std::vector<int> Dia_Feriado;
};

// The records above as one group, the way the process globals will hold them.
struct TCacheRecords {
    TReg_Monedas Reg_Monedas;
    TReg_Monedas_Periodo Reg_Monedas_Periodo;
    TReg_Tipo_Cambio_Fijo Reg_Tipo_Cambio_Fijo;
    TReg_Base_Conversion Reg_Base_Conversion;
    TReg_Tasa_Conver Reg_Tasa_Conver;
    TReg_Feriados Reg_Feriados;
    bool bCierre_VarMem_Cargadas = false;  // the bulk load of the valuation caches completed
};
