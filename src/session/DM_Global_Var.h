#pragma once
// Process globals: the state of the run in progress. One instance, owned by the module registry.
// Records and arrays of the valuation caches are added by the subsystems that fill them.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

#include "core/DateTime.h"
#include "records/CacheRecords.h"

struct TRegArrayLog {
    double Pid = 0;
    TDateTime Fecha_hora = 0;
    int Item = 0;
    QString Campo;
    QString Valor;
};

struct TArrayMemAmortizacionActualCost {
    double Nro_Cupon = 0;
    double ValorPteCupon = 0;
};

struct TReg_Tratam {
    QString Codigo_Tratam;
    double Cantidad = 0;
    QString Unidad;
    QString Habiles;
    QString Antes_Despues;
    QString Referencia;
    QString Codigo_Pais;
    double Dia = 0;
};

struct TReg_CodMonto {
    QStringList Cod_Detail;
    QStringList Desc_Detail;
};

struct TReg_Nodo {
    std::array<double, 8> Valor{};
};

// The cache records the valuation reads (Reg_Monedas, Reg_Feriados ...) come from TCacheRecords.
struct TDM_Global_Var : TCacheRecords {
    // Run and its log
    double fPid = 0;
    TDateTime dfecha_hora = 0;  // server date-time taken at start-up
    QString sPrograma;
    QString sEvento;
    std::vector<TRegArrayLog> Array_Reg_Log = std::vector<TRegArrayLog>(1001);  // used from index 1

    // Automatic run and files
    bool bCierre = false;  // automatic run: no questions, files replaced
    QString sTituloCierre;
    QString sCartera;
    TDateTime dFechaCierre = 0;
    TDateTime dFechaCierreAnterior = 0;
    QString Fecha_Nula;  // 30/12/1899 in the regional short date format

    // Error report and progress
    bool bError_Informe = false;
    bool bExiste_Dll = false;  // the workbook library is available
    bool bDetalle_Reg = false;
    bool bCierres_Diarios = false;
    TDateTime fFecha_Inicio = 0;
    TDateTime fInicio_Periodo = 0;
    TDateTime fFin_periodo = 0;
    int iNum_Reg = 0;
    int iMax_Num_Regs = 0;
    QString sString_Avance_Informe;
    QString sQuienPide;  // "WEB" when the web front end started the run
    QString sArchivoAvancesGaap;

    // Valuation
    QString sValorizacion_Proceso;  // "SI": caches loaded; "FW": forward method globals below
    QString sTIPO_VALUACION;
    QString sCODIGO_CALCULO;
    QString sMON_IND_PRECIO;
    QString sORIGEN_PRECIO;
    double fBASE_TASA_PRECIO = 0;
    QString sBuscar_Tabla_Desarrollo_Pdrx;
    QString sNombre_Tabla_Flujos_Pdrx;
    QString sCodigo_Impuesto_Instrumento;
    QString SAmortizacion_Actual_Cost_base;
    std::vector<TArrayMemAmortizacionActualCost> Array_Mem_Amortizacion_Actual_Cost;
    QVariantList Array_CodigoDivision;
    QVariantList Array_AnoFeriado;
    QVariantList Array_MesFeriado;
    QVariantList Array_DiaFeriado;
    QVariantList ArrayFechas;
    QVariantList ArrayValores;
    bool bBusca_Dias_Efectivos_Pago = false;
    TReg_Tratam Reg_Tratam;
    double wValor_IPC_Calculo = 0;

    // Hand-overs between windows
    QString sTipo_Proceso_TSA;
    QString sCarteraTSA;
    TDateTime dFechaCierreTSA = 0;
    QString sCarteraPYV;
    TDateTime dFechaCierrePYV = 0;
    std::vector<TReg_Nodo> Array_Nodo = std::vector<TReg_Nodo>(1000);
    QString sTipo_Contab;
    QString sClasif_Contab;
    TReg_CodMonto Reg_CodMonto;
};

TDM_Global_Var& DM_Global_Var();
