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

}  // namespace

void CouponTableRoutines::Calcula_Valores_Tasa_Flotante(TReg_descriptor& RegDes,
                                                        const TRegistro_Fechas& Registro_Fechas,
                                                        const QString& sMetodo_Tasa_Referencia, bool bConCupon,
                                                        TArray_Mem_Desarr& Array_Mem_Desarr, QString& Modulo_Err,
                                                        QString& String_Err, bool& Result) {
    RegDes.bSin_Tasa_en_Flujos = true;
    if (!DM_Comun().fecha_valida(core::DateToStr(Registro_Fechas.Fecha_Calculo))) {
        Modulo_Err = kTitulo;
        String_Err = QStringLiteral("Fecha de cálculo no es una fecha válida (Mala)");
        Result = false;
        return;
    }
    const TDateTime c0 = Registro_Fechas.Fecha_Calculo;

    // Outside a run every call starts from fresh work tables; inside one they are only emptied
    // when implied futures are in use.
    auto& memory = DM_FuncionesMemory();
    const bool inRun = DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI");
    if (!inRun) {
        memory.Crea_Tablas_Temporales_Tasa_Flotante();
    }
    // Recreated tables are empty already: emptying them here only proves they exist.
    if ((!inRun || DM_Variables_Menu().bFuturas_implicitas) && !emptyWorkTables()) {
        Modulo_Err = kTitulo;
        String_Err = QStringLiteral("No se pudieron preparar las tablas de trabajo de tasa flotante");
        Result = false;
        return;
    }
    const QString futuresTable = TDM_FuncionesMemory::futuresTableName();

    RateTerms par;
    if (!readRateTerms(RegDes.TASA_VALOR_PAR, par, Modulo_Err, String_Err, Result)) {
        return;
    }
    QString tipoConversion, anualidad;
    double periodoPago = 0, basePorcentual = 0;
    memory.Obtener_Base_Conversion_Mem(RegDes.TASA_VALOR_PAR, tipoConversion, periodoPago, anualidad,
                                       basePorcentual, Modulo_Err, String_Err, Result);
    if (!Result) {
        return;
    }

    auto& comun = DM_Comun();
    const int decimals = static_cast<int>(core::Int(RegDes.DECIMAL_AJUSTE));
    const auto adjust = [&](double x) { return comun.ajusta_decimales(RegDes.TIPO_AJUSTE, decimals, x); };
    const int nroCupones = static_cast<int>(core::RoundHalfEven(RegDes.NRO_CUPONES));
    const double base = RegDes.BASE_ORIGINAL;
    const TDateTime compra = Registro_Fechas.Fecha_Compra;

    TRegistro_Fechas fechas = Registro_Fechas;
    bool loaded = false;
    QString previousCode;
    TDateTime previousMaturity = Registro_Fechas.Fecha_Emision;
    RateTerms flotante = par;
    int diasBaseFlotante = 0;

    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[i];
        const TRegArrayMemDesarr* prev = i > 1 ? &Array_Mem_Desarr[i - 1] : nullptr;
        if (!c.Tipo_Tasa.isEmpty()) {
            RegDes.bSin_Tasa_en_Flujos = false;
        }
        const int diasBaseDescriptor = c.Dias_Base_PAR;

        TRegistro_TasFlot def;
        def.Codigo_Tasa = c.Tipo_Tasa;
        def.Tratamiento = c.Tratamiento;
        def.Factor = c.Factor;
        def.Operacion = c.Operacion;
        def.Nro_Cupon = i;
        def.ConCupon = bConCupon;

        fechas.Fecha_Inic_Periodo = prev ? prev->Fecha_Vcto : Registro_Fechas.Fecha_Emision;
        fechas.Fecha_Vcto_Periodo = c.Fecha_Vcto;
        const bool calculoMovido = fechas.Fecha_Calculo > c.Fecha_Vcto;
        const TDateTime calculoGuardado = fechas.Fecha_Calculo;
        if (calculoMovido) {
            fechas.Fecha_Calculo = c.Fecha_Vcto;
        }

        double periodos = 1;
        if (!c.Tipo_Tasa.isEmpty() && c.Tipo_Tasa != QLatin1String(" ")) {
            if (c.Tipo_Tasa != previousCode) {
                previousCode = c.Tipo_Tasa;
                if (!readRateTerms(c.Tipo_Tasa, flotante, Modulo_Err, String_Err, Result)) {
                    return;
                }
                diasBaseFlotante = flotante.iDiasBase;
            }
            memory.Existe_Tasa_base_Mem(c.Tipo_Tasa.trimmed(), def.Base_TasFlot_Variable);
            if (def.Base_TasFlot_Variable) {
                DM_ComunInversiones().Obtener_Tasa_base_Variable(c.Tipo_Tasa, fechas, RegDes, Array_Mem_Desarr,
                                                                 flotante.sPais_Tasa, diasBaseFlotante, periodos,
                                                                 Modulo_Err, String_Err, Result);
                if (!Result) {
                    return;
                }
                c.Dias_Base_PAR = diasBaseFlotante;
            }
        } else {
            diasBaseFlotante = c.Dias_Base_PAR;
            periodos = c.Periodos_Tasa_Base_Variable;
            flotante.sTipoInteres = par.sTipoInteres;
            flotante.iBaseMensual = par.iBaseMensual;
            flotante.sTipoCalculoDias = par.sTipoCalculoDias;
            flotante.iVigenciaMeses = par.iVigenciaMeses;
            flotante.iVigenciaValor = 0;
        }

        if (!loaded) {
            double valorTasa = 0;
            DM_ComunInversiones().Obtiene_Tasa_Flotante(def, RegDes, fechas, sMetodo_Tasa_Referencia, futuresTable,
                                                        diasBaseDescriptor, par.sTipoInteres, Array_Mem_Desarr,
                                                        loaded, valorTasa, Modulo_Err, String_Err, Result);
            if (!Result) {
                return;
            }
            c.Fecha_Tasa = fechas.Fecha_Tasa;
            if (!loaded) {
                if (periodos == 0) {
                    periodos = 1;
                }
                c.Valor_Tasa = valorTasa / periodos;
                c.Tasa_Flujo = def.Tasa_Flujo;
                c.Real_Estimado = def.Real_Estimada;
            }
        }

        double interes = 0;
        Funciones_Valorizacion::Calcula_Interes(
            previousMaturity, c.Fecha_Vcto, RegDes, def, fechas, Array_Mem_Desarr, true, RegDes.TASA_VALOR_PAR,
            c.Valor_Tasa, diasBaseDescriptor, par.sTipoInteres, par.iBaseMensual, basePorcentual,
            par.sTipoCalculoDias, flotante.sPais_Tasa, flotante.iVigenciaValor, false, sMetodo_Tasa_Referencia,
            futuresTable, def.Real_Estimada, interes, Modulo_Err, String_Err, Result);
        if (!Result) {
            return;
        }
        interes = adjust(interes * (prev ? prev->Saldo_Insoluto : base));

        // A rate of zero capitalises nothing rather than dividing by it.
        double capitalizado = 0;
        if (c.Factor_cap == 9) {
            capitalizado = c.Valor_Tasa != 0 ? c.Tasa_Flujo * interes / c.Valor_Tasa : 0;
        } else if (c.Factor_cap == 8) {
            capitalizado = c.Valor_Tasa != 0 ? c.Factor * interes / c.Valor_Tasa : 0;
        } else {
            capitalizado = interes * c.Factor_cap;
        }
        c.Capitalizado_Cupon = adjust(capitalizado);
        c.Saldo_insoluto_Sin_Capitalizaciones = c.Saldo_Insoluto;
        c.Capitalizado = adjust((prev ? prev->Capitalizado : 0) + c.Capitalizado_Cupon);
        c.Saldo_Insoluto = adjust((prev ? prev->Saldo_Insoluto : base) + c.Capitalizado_Cupon);
        c.Interes = adjust(interes - c.Capitalizado_Cupon);
        c.Amortizacion = adjust(c.Amortizacion + c.Amortizacion * c.Capitalizado / base);
        if (i == nroCupones) {
            c.Amortizacion = c.Saldo_Insoluto;  // the last coupon repays the whole balance
        }
        if (c.Nro_Cupon == nroCupones && anualidad == QLatin1String("A")) {
            c.Valor_Cupon = c.Amortizacion;
            c.Interes = 0;
        } else {
            c.Valor_Cupon = c.Interes + c.Amortizacion;
        }
        c.Saldo_Insoluto -= c.Amortizacion;

        if (compra >= c.Fecha_Vcto) {
            c.Amortizaciones_Segun_Fecha_de_Compra = c.Amortizacion;
            c.Saldo_Insoluto_Segun_Fecha_de_Compra = c.Saldo_Insoluto;
            c.Capitalizado_Segun_Fecha_de_Compra = c.Capitalizado;
        } else if (!prev) {
            c.Saldo_Insoluto_Segun_Fecha_de_Compra = base - c.Amortizaciones_Segun_Fecha_de_Compra;
        } else {
            c.Capitalizado_Segun_Fecha_de_Compra = prev->Capitalizado_Segun_Fecha_de_Compra;
            c.Amortizaciones_Segun_Fecha_de_Compra *= 1 + c.Capitalizado_Segun_Fecha_de_Compra / base;
            if (i == nroCupones) {
                c.Amortizaciones_Segun_Fecha_de_Compra = prev->Saldo_Insoluto_Segun_Fecha_de_Compra;
            }
            c.Saldo_Insoluto_Segun_Fecha_de_Compra =
                prev->Saldo_Insoluto_Segun_Fecha_de_Compra - c.Amortizaciones_Segun_Fecha_de_Compra;
        }

        if (compra < c.Fecha_Vcto && c0 >= c.Fecha_Vcto) {
            if (!prev) {
                c.Capitalizado_Entre_Compra_y_Calculo = c.Capitalizado_Cupon;
                c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado = c.Capitalizado_Cupon;
            } else {
                c.Capitalizado_Entre_Compra_y_Calculo =
                    prev->Capitalizado_Entre_Compra_y_Calculo + c.Capitalizado_Cupon;
                c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo =
                    c.Amortizacion * c.Capitalizado_Entre_Compra_y_Calculo / (base + c.Capitalizado);
                c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
                    prev->Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado + c.Capitalizado_Cupon -
                    c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo;
            }
        } else if (prev) {
            c.Capitalizado_Entre_Compra_y_Calculo = prev->Capitalizado_Entre_Compra_y_Calculo;
            c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
                prev->Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado;
        }

        c.Amortizaciones_Segun_Fecha_de_Compra = adjust(c.Amortizaciones_Segun_Fecha_de_Compra);
        c.Saldo_Insoluto_Segun_Fecha_de_Compra = adjust(c.Saldo_Insoluto_Segun_Fecha_de_Compra);
        c.Capitalizado_Segun_Fecha_de_Compra = adjust(c.Capitalizado_Segun_Fecha_de_Compra);
        c.Capitalizado_Entre_Compra_y_Calculo = adjust(c.Capitalizado_Entre_Compra_y_Calculo);
        c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo =
            adjust(c.Amortizaciones_de_Capitalizado_Entre_Compra_y_Calculo);
        c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado =
            adjust(c.Capitalizado_Acumulado_Entre_Compra_y_Calculo_No_Amortizado);
        previousMaturity = c.Fecha_Vcto;
        if (calculoMovido) {
            fechas.Fecha_Calculo = calculoGuardado;
        }
    }
}
