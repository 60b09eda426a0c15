// unity-build: separate (its file-local names repeat those of a file beside it)
// The values of a floating-rate table: each coupon's rate, its interest on the outstanding
// balance, the part capitalised, the amortisations re-scaled by it, and the columns as seen at the
// purchase date and over the span between purchase and calculation.

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/db/Database.h"
#include "core/db/LocalSql.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/coupons/CouponTable.h"
#include "valuation/engine/Discounting.h"

namespace {

const QString kTitulo = QStringLiteral("Calcula Valores Tasa Flotante");

using RateTerms = BaseRateDefinition;

bool readRateTerms(const QString& code, RateTerms& t, QString& Modulo_Err, QString& String_Err, bool& Result) {
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(code, t.iDiasBase, t.sTipoInteres, t.iBaseMensual, t.sTipoCalculoDias,
                                               t.iVigenciaValor, t.iVigenciaMeses, t.sPais_Tasa, Modulo_Err, String_Err,
                                               Result);
    return Result;
}

// Empties the implied-futures table and its companion; false (the error shown) when either is
// missing or the local engine fails.
bool emptyWorkTables() {
    const QString futures = TDM_FuncionesMemory::futuresTableName();
    try {
        for (const QString& name : {futures, futures + QStringLiteral("_Aux")}) {
            dmBaseDatos().SQLLITEConnexion.execute(
                QStringLiteral("DELETE FROM %1").arg(core::LocalSql::quoteIdentifier(name)));
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    return true;
}

// What the phases of one table's computation share: the call's arguments, the par rate's terms
// read once, and what one coupon hands to the next.
struct FloatingRun {
    TReg_descriptor& RegDes;
    const TRegistro_Fechas& Registro_Fechas;
    const QString& sMetodo_Tasa_Referencia;
    bool bConCupon;
    TArray_Mem_Desarr& table;
    QString& Modulo_Err;
    QString& String_Err;
    bool& Result;

    QString futuresTable;
    RateTerms par;
    QString anualidad;
    double basePorcentual = 0;
    int decimals = 0;
    int nroCupones = 0;
    double base = 0;
    TDateTime compra = 0;
    TDateTime calculo = 0;

    // Carried from coupon to coupon.
    TRegistro_Fechas fechas;
    bool loaded = false;
    QString previousCode;
    TDateTime previousMaturity = 0;
    RateTerms flotante;
    int diasBaseFlotante = 0;

    // The coupon in hand.
    int i = 0;
    TRegistro_TasFlot def;
    int diasBaseDescriptor = 0;
    double periodos = 1;
    bool calculoMovido = false;
    TDateTime calculoGuardado = 0;
    double interes = 0;

    double adjust(double x) const { return DM_Comun().ajusta_decimales(RegDes.TIPO_AJUSTE, decimals, x); }
    TRegArrayMemDesarr& coupon() { return table[i]; }
    const TRegArrayMemDesarr* previous() const { return i > 1 ? &table[i - 1] : nullptr; }
    bool fail(const QString& message) {
        Modulo_Err = kTitulo;
        String_Err = message;
        return Result = false;
    }
};

bool checkCalculationDate(FloatingRun& r) {
    r.RegDes.bSin_Tasa_en_Flujos = true;
    if (!DM_Comun().fecha_valida(core::DateToStr(r.Registro_Fechas.Fecha_Calculo))) {
        return r.fail(QStringLiteral("Fecha de cálculo no es una fecha válida (Mala)"));
    }
    r.calculo = r.Registro_Fechas.Fecha_Calculo;
    return true;
}

// Outside a run every call starts from fresh work tables; inside one they are only emptied when
// implied futures are in use.
bool prepareWorkTables(FloatingRun& r) {
    const bool inRun = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
    if (!inRun) {
        DM_FuncionesMemory().Crea_Tablas_Temporales_Tasa_Flotante();
    }
    // Recreated tables are empty already: emptying them here only proves they exist.
    if ((!inRun || DM_Variables_Menu().bFuturas_implicitas) && !emptyWorkTables()) {
        return r.fail(QStringLiteral("No se pudieron preparar las tablas de trabajo de tasa flotante"));
    }
    r.futuresTable = TDM_FuncionesMemory::futuresTableName();
    return true;
}

bool readParTerms(FloatingRun& r) {
    if (!readRateTerms(r.RegDes.TASA_VALOR_PAR, r.par, r.Modulo_Err, r.String_Err, r.Result)) {
        return false;
    }
    QString tipoConversion;
    double periodoPago = 0;
    DM_FuncionesMemory().Obtener_Base_Conversion_Mem(r.RegDes.TASA_VALOR_PAR, tipoConversion, periodoPago,
                                                     r.anualidad, r.basePorcentual, r.Modulo_Err,
                                                     r.String_Err, r.Result);
    if (!r.Result) {
        return false;
    }
    r.decimals = static_cast<int>(core::Int(r.RegDes.DECIMAL_AJUSTE));
    r.nroCupones = static_cast<int>(core::RoundHalfEven(r.RegDes.NRO_CUPONES));
    r.base = r.RegDes.BASE_ORIGINAL;
    r.compra = r.Registro_Fechas.Fecha_Compra;
    r.fechas = r.Registro_Fechas;
    r.previousMaturity = r.Registro_Fechas.Fecha_Emision;
    r.flotante = r.par;
    return true;
}

// The coupon's period, its rate definition, and the calculation date held at its maturity when
// later.
void openPeriod(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    const TRegArrayMemDesarr* prev = r.previous();
    if (!c.Tipo_Tasa.isEmpty()) {
        r.RegDes.bSin_Tasa_en_Flujos = false;
    }
    r.diasBaseDescriptor = c.Dias_Base_PAR;

    r.def = TRegistro_TasFlot();
    r.def.Codigo_Tasa = c.Tipo_Tasa;
    r.def.Tratamiento = c.Tratamiento;
    r.def.Factor = c.Factor;
    r.def.Operacion = c.Operacion;
    r.def.Nro_Cupon = r.i;
    r.def.ConCupon = r.bConCupon;

    r.fechas.Fecha_Inic_Periodo = prev ? prev->Fecha_Vcto : r.Registro_Fechas.Fecha_Emision;
    r.fechas.Fecha_Vcto_Periodo = c.Fecha_Vcto;
    r.calculoMovido = r.fechas.Fecha_Calculo > c.Fecha_Vcto;
    r.calculoGuardado = r.fechas.Fecha_Calculo;
    if (r.calculoMovido) {
        r.fechas.Fecha_Calculo = c.Fecha_Vcto;
    }
    r.periodos = 1;
}

// The terms of the coupon's own base rate (read when the code changes), or the par rate's when the
// coupon names none.
bool readCouponRateTerms(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    if (c.Tipo_Tasa.isEmpty() || c.Tipo_Tasa == QLatin1String(" ")) {
        r.diasBaseFlotante = c.Dias_Base_PAR;
        r.periodos = c.Periodos_Tasa_Base_Variable;
        r.flotante.sTipoInteres = r.par.sTipoInteres;
        r.flotante.iBaseMensual = r.par.iBaseMensual;
        r.flotante.sTipoCalculoDias = r.par.sTipoCalculoDias;
        r.flotante.iVigenciaMeses = r.par.iVigenciaMeses;
        r.flotante.iVigenciaValor = 0;
        return true;
    }
    if (c.Tipo_Tasa != r.previousCode) {
        r.previousCode = c.Tipo_Tasa;
        if (!readRateTerms(c.Tipo_Tasa, r.flotante, r.Modulo_Err, r.String_Err, r.Result)) {
            return false;
        }
        r.diasBaseFlotante = r.flotante.iDiasBase;
    }
    DM_FuncionesMemory().Existe_Tasa_base_Mem(c.Tipo_Tasa.trimmed(), r.def.Base_TasFlot_Variable);
    if (r.def.Base_TasFlot_Variable) {
        DM_ComunInversiones().Obtener_Tasa_base_Variable(c.Tipo_Tasa, r.fechas, r.RegDes, r.table,
                                                         r.flotante.sPais_Tasa, r.diasBaseFlotante,
                                                         r.periodos, r.Modulo_Err, r.String_Err, r.Result);
        if (!r.Result) {
            return false;
        }
        c.Dias_Base_PAR = r.diasBaseFlotante;
    }
    return true;
}

// The coupon's rate from the fixing or the curve, until a source loads the rest of the table.
bool fixCouponRate(FloatingRun& r) {
    if (r.loaded) {
        return true;
    }
    TRegArrayMemDesarr& c = r.coupon();
    double valorTasa = 0;
    DM_ComunInversiones().Obtiene_Tasa_Flotante(
        r.def, r.RegDes, r.fechas, r.sMetodo_Tasa_Referencia, r.futuresTable, r.diasBaseDescriptor,
        r.par.sTipoInteres, r.table, r.loaded, valorTasa, r.Modulo_Err, r.String_Err, r.Result);
    if (!r.Result) {
        return false;
    }
    c.Fecha_Tasa = r.fechas.Fecha_Tasa;
    if (!r.loaded) {
        if (r.periodos == 0) {
            r.periodos = 1;
        }
        c.Valor_Tasa = valorTasa / r.periodos;
        c.Tasa_Flujo = r.def.Tasa_Flujo;
        c.Real_Estimado = r.def.Real_Estimada;
    }
    return true;
}

// The period's interest on the balance left by the coupon before.
bool computeInterest(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    const TRegArrayMemDesarr* prev = r.previous();
    r.interes = 0;
    Funciones_Valorizacion::Calcula_Interes(
        r.previousMaturity, c.Fecha_Vcto, r.RegDes, r.def, r.fechas, r.table, true, r.RegDes.TASA_VALOR_PAR,
        c.Valor_Tasa, r.diasBaseDescriptor, r.par.sTipoInteres, r.par.iBaseMensual, r.basePorcentual,
        r.par.sTipoCalculoDias, r.flotante.sPais_Tasa, r.flotante.iVigenciaValor, false,
        r.sMetodo_Tasa_Referencia, r.futuresTable, r.def.Real_Estimada, r.interes, r.Modulo_Err, r.String_Err,
        r.Result);
    if (!r.Result) {
        return false;
    }
    r.interes = r.adjust(r.interes * (prev ? prev->Saldo_Insoluto : r.base));
    return true;
}

// The part capitalised, the balance it raises, and the amortisation re-scaled by it.
void capitaliseAndAmortise(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    const TRegArrayMemDesarr* prev = r.previous();
    // A rate of zero capitalises nothing rather than dividing by it.
    double capitalizado = 0;
    if (c.Factor_cap == 9) {
        capitalizado = c.Valor_Tasa != 0 ? c.Tasa_Flujo * r.interes / c.Valor_Tasa : 0;
    } else if (c.Factor_cap == 8) {
        capitalizado = c.Valor_Tasa != 0 ? c.Factor * r.interes / c.Valor_Tasa : 0;
    } else {
        capitalizado = r.interes * c.Factor_cap;
    }
    c.Capitalizado_Cupon = r.adjust(capitalizado);
    c.Saldo_insoluto_Sin_Capitalizaciones = c.Saldo_Insoluto;
    c.Capitalizado = r.adjust((prev ? prev->Capitalizado : 0) + c.Capitalizado_Cupon);
    c.Saldo_Insoluto = r.adjust((prev ? prev->Saldo_Insoluto : r.base) + c.Capitalizado_Cupon);
    c.Interes = r.adjust(r.interes - c.Capitalizado_Cupon);
    c.Amortizacion = r.adjust(c.Amortizacion + c.Amortizacion * c.Capitalizado / r.base);
    if (r.i == r.nroCupones) {
        c.Amortizacion = c.Saldo_Insoluto;  // the last coupon repays the whole balance
    }
    if (c.Nro_Cupon == r.nroCupones && r.anualidad == QLatin1String("A")) {
        c.Valor_Cupon = c.Amortizacion;
        c.Interes = 0;
    } else {
        c.Valor_Cupon = c.Interes + c.Amortizacion;
    }
    c.Saldo_Insoluto -= c.Amortizacion;
}

void columnsAtPurchase(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    const TRegArrayMemDesarr* prev = r.previous();
    if (r.compra >= c.Fecha_Vcto) {
        c.Amortizaciones_Segun_Fecha_de_Compra = c.Amortizacion;
        c.Saldo_Insoluto_Segun_Fecha_de_Compra = c.Saldo_Insoluto;
        c.Capitalizado_Segun_Fecha_de_Compra = c.Capitalizado;
    } else if (!prev) {
        c.Saldo_Insoluto_Segun_Fecha_de_Compra = r.base - c.Amortizaciones_Segun_Fecha_de_Compra;
    } else {
        c.Capitalizado_Segun_Fecha_de_Compra = prev->Capitalizado_Segun_Fecha_de_Compra;
        c.Amortizaciones_Segun_Fecha_de_Compra *= 1 + c.Capitalizado_Segun_Fecha_de_Compra / r.base;
        if (r.i == r.nroCupones) {
            c.Amortizaciones_Segun_Fecha_de_Compra = prev->Saldo_Insoluto_Segun_Fecha_de_Compra;
        }
        c.Saldo_Insoluto_Segun_Fecha_de_Compra =
            prev->Saldo_Insoluto_Segun_Fecha_de_Compra - c.Amortizaciones_Segun_Fecha_de_Compra;
    }
}

void columnsBetweenPurchaseAndCalculation(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    const TRegArrayMemDesarr* prev = r.previous();
    if (r.compra < c.Fecha_Vcto && r.calculo >= c.Fecha_Vcto) {
        if (!prev) {
            c.Capitalizado_Entre_Compra_y_Calculo = c.Capitalizado_Cupon;
            c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado = c.Capitalizado_Cupon;
        } else {
            c.Capitalizado_Entre_Compra_y_Calculo =
                prev->Capitalizado_Entre_Compra_y_Calculo + c.Capitalizado_Cupon;
            c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo =
                c.Amortizacion * c.Capitalizado_Entre_Compra_y_Calculo / (r.base + c.Capitalizado);
            c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
                prev->Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado + c.Capitalizado_Cupon -
                c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo;
        }
    } else if (prev) {
        c.Capitalizado_Entre_Compra_y_Calculo = prev->Capitalizado_Entre_Compra_y_Calculo;
        c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
            prev->Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado;
    }
}

// Rounds the purchase and span columns and hands the maturity and calculation date to the next
// coupon.
void closeCoupon(FloatingRun& r) {
    TRegArrayMemDesarr& c = r.coupon();
    c.Amortizaciones_Segun_Fecha_de_Compra = r.adjust(c.Amortizaciones_Segun_Fecha_de_Compra);
    c.Saldo_Insoluto_Segun_Fecha_de_Compra = r.adjust(c.Saldo_Insoluto_Segun_Fecha_de_Compra);
    c.Capitalizado_Segun_Fecha_de_Compra = r.adjust(c.Capitalizado_Segun_Fecha_de_Compra);
    c.Capitalizado_Entre_Compra_y_Calculo = r.adjust(c.Capitalizado_Entre_Compra_y_Calculo);
    c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo =
        r.adjust(c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo);
    c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
        r.adjust(c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado);
    r.previousMaturity = c.Fecha_Vcto;
    if (r.calculoMovido) {
        r.fechas.Fecha_Calculo = r.calculoGuardado;
    }
}

bool computeCoupon(FloatingRun& r) {
    openPeriod(r);
    if (!readCouponRateTerms(r) || !fixCouponRate(r) || !computeInterest(r)) {
        return false;
    }
    capitaliseAndAmortise(r);
    columnsAtPurchase(r);
    columnsBetweenPurchaseAndCalculation(r);
    closeCoupon(r);
    return true;
}

}  // namespace

void CouponTableRoutines::Calcula_Valores_Tasa_Flotante(TReg_descriptor& RegDes,
                                                        const TRegistro_Fechas& Registro_Fechas,
                                                        const QString& sMetodo_Tasa_Referencia,
                                                        bool bConCupon, TArray_Mem_Desarr& Array_Mem_Desarr,
                                                        QString& Modulo_Err, QString& String_Err,
                                                        bool& Result) {
    FloatingRun r{
        RegDes,     Registro_Fechas, sMetodo_Tasa_Referencia, bConCupon, Array_Mem_Desarr, Modulo_Err,
        String_Err, Result};
    if (!checkCalculationDate(r) || !prepareWorkTables(r) || !readParTerms(r)) {
        return;
    }
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (r.i = 1; r.i <= last; ++r.i) {
        if (!computeCoupon(r)) {
            return;
        }
    }
}
