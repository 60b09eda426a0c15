#pragma once
// The coupon development table of a series: coupon n at index n (index 0 exists and stays unused),
// walked from 1 to its own lastCoupon. A std::vector sized once and reused: resetting overwrites
// fields in place and copying into an existing table reuses its capacity.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/DateTime.h"

struct TRegArrayMemDesarr {
    double Nro_Cupon = 0;
    QString Tipo_Tasa;
    QString Tratamiento;
    QString Operacion;
    double Factor = 0;
    double Interes = 0;
    double Amortizacion = 0;
    double Reajuste_Capital_Pagado = 0;
    double Valor_Cupon = 0;
    double Valor_Cupon_Descontado = 0;
    double Saldo_Insoluto = 0;
    double Valor_Tasa = 0;
    double Tasa_Flujo = 0;
    double Factor_cap = 0;
    double Capitalizado = 0;
    double Capitalizado_Cupon = 0;
    TDateTime Fecha_Vcto_Anterior = 0;
    TDateTime Fecha_Vcto = 0;
    double Dias_Al_Vcto = 0;
    QString Real_Estimado;
    double Tasa_Basica = 0;
    double Tasa_Riesgo = 0;
    double Tasa_de_Descuento = 0;
    double Factor_Descuento = 0;
    QString Valoriza_Con_TDesc = QStringLiteral("N");
    double Interes_Original = 0;
    double Amortizacion_Original = 0;
    double Valor_Cupon_Original = 0;
    double Saldo_Insoluto_Original = 0;
    TDateTime Fecha_Tasa = 0;
    bool Cupon_Cortado = false;
    QString Codigo_Tratam;
    double Cantidad = 0;
    QString Unidad;
    QString Habiles;
    QString Antes_Despues;
    QString Referencia;
    QString Codigo_Pais;
    double Factor_Varcam = 1.0;
    QString Cod_Moneda_Ind;
    QString Cod_Tratam_Inicio;
    QString Cod_Tratam_Termino;
    double Valor_Ind_Inicio = 0;
    double Valor_Ind_Termino = 0;
    TDateTime Fecha_Inicio = 0;
    TDateTime Fecha_Termino = 0;
    std::int32_t Dias_Base_PAR = 0;
    double Periodos_Tasa_Base_Variable = 0;
    double Saldo_insoluto_Sin_Capitalizaciones = 0;
    TDateTime Fecha_Tipo_Cambio = 0;
    double Amortizaciones_Segun_Fecha_de_Compra = 0;
    double Saldo_Insoluto_Segun_Fecha_de_Compra = 0;
    double Capitalizado_Segun_Fecha_de_Compra = 0;
    double Capitalizado_Entre_Compra_y_Calculo = 0;
    double Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo = 0;
    double Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado = 0;
    TDateTime Fecha_Tasa_Flotante = 0;
    QString Curva_Proy_utilizada;
    double Dias_Proyeccion = 0;
    double Tasa_Proyeccion = 0;
    double FD_Proyeccion_fin = 0;
    double FD_Proyeccion_Inicio = 0;
    double Valor_Tasa_Descuento = 0;
    TDateTime Fecha_Liquidacion = 0;
};

// The table is only ever grown, so its size says nothing of the series it holds: it carries the
// last coupon of that series, which the session's bound only describes for the table loaded last.
struct TArray_Mem_Desarr : std::vector<TRegArrayMemDesarr> {
    using std::vector<TRegArrayMemDesarr>::vector;
    int lastCoupon = 0;
};

// The floating-rate definition of one coupon handed to the floating-rate lookup.
struct TRegistro_TasFlot {
    std::int32_t Nro_Cupon = 0;
    QString Codigo_Tasa;
    QString Tratamiento;
    double Factor = 0;
    QString Operacion;
    QString Real_Estimada;
    bool ConCupon = false;
    double Tasa_Flujo = 0;
    bool Base_TasFlot_Variable = false;
};
