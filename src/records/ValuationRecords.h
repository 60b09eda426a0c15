#pragma once
// The records a valuation travels in: what is wanted of one position (TRegistro_Valoriza_In), what
// comes back together with the descriptor and coupon table kept between calls
// (TRegistro_Valoriza_Out), and the parameter records the engine hands around. Plain values: a
// field nobody sets reads 0, false or empty, and a date 0 is the null date.

#include <QString>

#include "core/DateTime.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

struct TRegistro_Valoriza_In {
    QString Tipo_Instrumento;  // "S" series, "U" instrument and "N" ticker without descriptor, "B", "R"
    QString sEmisor;
    QString sInstrumento;
    QString sSerie;
    TDateTime dFecha_Vig = 0;  // selects the descriptor version (companies with "FECHAVIG")
    QString Nemotecnico;
    QString Nemotecnico_Original;
    double dTasaEmision = 0;
    QString sUnidadMonetaria;  // UM
    QString sTipoNominales;
    TDateTime dFechaEmision = 0;
    TDateTime dFechaVencimiento = 0;
    TDateTime dFechaCalculo = 0;
    TDateTime dFechaCalculoOriginal = 0;
    TDateTime dFechaCompra = 0;
    TDateTime dFechaOperacion = 0;
    TDateTime dFechaPago = 0;
    QString sMoneda_Conversion;  // MC
    bool Con_Cupon = false;
    QString Valoriza_Par_Pte;  // "PAR", "PTE", "AMBOS", "TIR", "VAL", "TIR_VALUACION"
    double Numero_Titulos = 0;
    QString Forzar_Uso_Formula_PAR;  // "SI": Formula_PAR replaces the descriptor's
    QString Formula_PAR;
    QString Forzar_Uso_Formula_PTE;  // "SI": Formula_PTE replaces the descriptor's
    QString Formula_PTE;
    QString Tabla_Desarr_Cargada;  // "SI": the output's coupon table belongs to this position
    QString Pais_Titulo;
    QString Motivo_Operacion;
    double Nominales_Compra = 0;
    double ValorInvertidoUM_Compra = 0;
    QString Re_Llamado;  // empty, "SI" inside a re-derivation, other: derive first
    QString Tipo_Proceso;
    double Tasa_Compra = 0;
    double Spread = 0;
    QString Descriptor_Cargado;  // "SI": the output's descriptor belongs to this position
    QString Proceso_Valuacion;
    QString Cartera;
    QString LLamado_por;
    QString Tasa_Base_Pacto;
    QString Emision_Implicita;
    QString sValor_Cupon_Original;
    QString sComponentes_Descuento;
    double fCupones_Cortados = 0;
    bool bIncluye_CC = false;
    QString Considera_Devengamiento_Formula;
    QString Modulo_Llamado;
    QString Fuerza_Tasa_Cero;
    QString Transaccion;
    QString Empresa;
    QString Folio_Interno;
    double Item_OMD = 0;
    QString Tipo_Cambio;
};

struct TRegistro_Valoriza_Out {
    double Nominales = 0;
    double TasaCalculo = 0;
    double PorcentajePar = 0;
    double ValorInvertidoUM = 0;
    double ValorInvertidoMC = 0;
    double TasaEstimada = 0;
    double Valor_Par_UM_Sin_Reajuste = 0;
    double Valor_Par_UM = 0;
    double Valor_Par_MC = 0;
    double fValor_Final_UM = 0;
    double Valor_Par_Base = 0;
    TArray_Mem_Desarr Array_Mem_Desarr;  // kept between calls with RegDes
    double Precio_Titulo = 0;
    double TIR_Desarr = 0;
    TReg_descriptor RegDes;
    QString Tipo_Valuacion;
    double Rate_Used_Valuacion = 0;
    double Impuestos_Acc = 0;
    double Precio = 0;
    QString Nemotecnico;
    bool Result_Inst_Vencido = false;
    double Precio_Limpio = 0;
    double Precio_Sucio = 0;
    bool Valor_Par_ya_Calculado = false;
    QString Tipo_Tasa_Precio;
    double Tipo_cambio = 0;
    double FX_Points = 0;
    double Tipo_cambio_fwd = 0;
    QString Origen;
    double Valor_Razonable_Pos_Larga = 0;
    double Valor_Razonable_Pos_Corta = 0;
};

// The parameters of a par-value formula.
struct TRegFormulaPAR {
    QString Codigo_Formula;
    QString Cod_Utiliza_tasa;
    QString Codigo_Tasa;
    QString Cod_Utiliza_Precio;
    QString Tratamiento;
    QString Spread_Operacion;
    double Spread_Factor = 0;
    QString Spread_Variable;
    QString Valoriza_Acumulado;
    QString Dias_Habiles;
    QString Valoriza_Sobre;
    QString Aplica_Factor_Correccion;
    QString Mon_Ind_Correccion;
    QString Fecha_Desde_Corr;
    QString Fecha_Hasta_Corr;
    QString Aplica_Devengamiento;
    QString Tratam_Devengamiento;
    QString Aplica_Redondeo_UM;
    QString Ajuste_Calculo_Intereses;
};

// The parameters of a present-value formula: the par formula's without the interest adjustment,
// Cod_Utiliza_Precio coming before Codigo_Tasa.
struct TRegFormulaTIR {
    QString Codigo_Formula;
    QString Cod_Utiliza_tasa;
    QString Cod_Utiliza_Precio;
    QString Codigo_Tasa;
    QString Tratamiento;
    QString Spread_Operacion;
    double Spread_Factor = 0;
    QString Spread_Variable;
    QString Valoriza_Acumulado;
    QString Dias_Habiles;
    QString Valoriza_Sobre;
    QString Aplica_Factor_Correccion;
    QString Mon_Ind_Correccion;
    QString Fecha_Desde_Corr;
    QString Fecha_Hasta_Corr;
    QString Aplica_Devengamiento;
    QString Tratam_Devengamiento;
    QString Aplica_Redondeo_UM;
};

// The margin-method parameters of a present-value formula: two legs, how each is adjusted and
// how they combine.
struct TRegParamMargen {
    QString Fecha_Aplica_1;
    QString Cod_Valor1;
    QString Tasa_Base_1;
    QString Interpolacion_1;
    QString Periodo_Aplica_D_1;
    QString Periodo_Aplica_H_1;
    QString Aplica_Flujo_1;
    QString Fecha_Aplica_2;
    QString Cod_Valor2;
    QString Tasa_Base_2;
    QString Interpolacion_2;
    QString Periodo_Aplica_D_2;
    QString Periodo_Aplica_H_2;
    QString Aplica_Flujo_2;
    QString Operacion;
    QString Operacion_1;
    QString Operacion_2;
    QString Redondeo_Truncado;
    double Numero_Decimales = 0;
    double Constante_1 = 0;
    double Constante_2 = 0;
    QString Tasa_Conversion_1;
    QString Tasa_Conversion_2;
    TDateTime Fecha_Desde = 0;
    TDateTime Fecha_Hasta = 0;
    TDateTime Fecha_Carga = 0;
};

// The dates handed to date treatments and formulas.
// Run parameters of the position processes (projection, matching, adequacy test). The processes
// work on a copy.
struct TParametros {
    QString sEmpresa;
    QString sCartera;  // a portfolio code, or "CONSOLIDA"
    TDateTime dFecha_Cierre = 0;
    bool bCarteras = false;     // the portfolios stored under the run's pid in YQ_SYS_PARAM_EMPRESA
    bool bInstrumentos = false;  // only the instruments chosen for the run
    QString sTipo_de_Proceso;    // "M" manual, "A" automatic (no closing message box)
    bool bRecalcula_Posicion = false;  // rebuild the positions from the operations
};

struct TRegistro_Fechas {
    TDateTime Fecha_Tasa = 0;
    TDateTime Fecha_Calculo = 0;
    TDateTime Fecha_Emision = 0;
    TDateTime Fecha_Compra = 0;
    TDateTime Fecha_Inic_Periodo = 0;
    TDateTime Fecha_Vcto_Periodo = 0;
    TDateTime Fecha_Desde = 0;
    TDateTime Fecha_Hasta = 0;
    TDateTime Fecha_Parametro = 0;
    TDateTime Fecha_Vencimiento = 0;
    TDateTime Fecha_Pago = 0;
    TDateTime Fecha_Calculo_Original = 0;
};
