// The rate of one floating coupon, and the last known value of a rate.

#include "investments/comun/FloatingRateRoutines.h"

#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/FloatingRateSupport.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"

namespace floating_rate {

bool readRateForm(const QString& code, RateForm& form, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    DM_ComunInversiones().Obtener_Base_Conversion(code, form.sTipo, form.fPeriodo, form.sAnualidad,
                                                  form.fBase_Porcen, sModulo_Err, sString_Err, Result);
    return Result;
}

bool toParRate(double& rate, const RateForm& codeForm, const RateForm& parForm, const BaseRateDefinition& codeBase,
               bool skipDayBase, int iDiasBase_Descriptor, const QString& sTipoInteres_Descriptor,
               QString& sModulo_Err, QString& sString_Err, bool& Result) {
    TdmComunInversiones& comun = DM_ComunInversiones();
    comun.conversion_tasas(codeForm.sTipo, codeForm.fPeriodo, codeForm.sAnualidad, codeForm.fBase_Porcen,
                           parForm.sTipo, parForm.fPeriodo, parForm.sAnualidad, parForm.fBase_Porcen, rate,
                           sModulo_Err, sString_Err, Result);
    if (!Result || skipDayBase) {
        return Result;
    }
    double converted = 0;
    comun.Convierte_Base(codeBase.iDiasBase, codeBase.sTipoInteres, rate, iDiasBase_Descriptor,
                         sTipoInteres_Descriptor, converted, sModulo_Err, sString_Err, Result);
    if (Result) {
        rate = converted;
    }
    return Result;
}

}  // namespace floating_rate

namespace {

const QString kProySimple = QStringLiteral("PROYSIMPLE");
const QString kUltimoVcto = QStringLiteral("ULTIMOVCTO");
const QString kFuturoImp = QStringLiteral("FUTUROIMP");

bool isBlankCode(const QString& code) {
    return code.isEmpty() || code == QLatin1String(" ");
}

}  // namespace

void FloatingRateRoutines::Obtiene_Tasa_Flotante(
    TRegistro_TasFlot& Reg_TasFlot, const TReg_descriptor& Reg_Des, TRegistro_Fechas& Reg_Fechas,
    const QString& sMetodo_Tasa_Referencia, const QString& sTabla_Referencia, int iDiasBase_Descriptor,
    const QString& sTipoInteres_Descriptor, TArray_Mem_Desarr& Array_Mem_Desarr, bool& bTasas_Cargadas,
    double& fValorTasa, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    using floating_rate::slot;
    Result = true;
    bTasas_Cargadas = false;
    Reg_Fechas.Fecha_Tasa = 0;
    const QString code = Reg_TasFlot.Codigo_Tasa;
    const bool hasCode = !isBlankCode(code);
    const int coupon = Reg_TasFlot.Nro_Cupon;
    const int last = floating_rate::lastSlot(Array_Mem_Desarr);
    double rate = 0;

    if (hasCode) {
        // Every path below reads or writes the coupon's own slot.
        if (coupon < 1 || coupon > last) {
            sModulo_Err = QStringLiteral("Obtención Valor Tasa");
            sString_Err = QStringLiteral("No existe cupón %1 en la tabla de desarrollo").arg(coupon);
            Result = false;
            return;
        }
        TRegArrayMemDesarr& current = slot(Array_Mem_Desarr, coupon);

        QString sFormula;
        bool hasFormula = false;
        try {
            DM_FuncionesMemory().Busca_Formula_Tasas_Mem(code, sFormula, hasFormula, Reg_Fechas.Fecha_Calculo);
        } catch (const core::DbError&) {
            hasFormula = false;
        }

        TDateTime fixing = 0;
        if (hasFormula) {
            fixing = current.Fecha_Vcto_Anterior;
        } else {
            DM_ComunInversiones().Tratamiento_Fecha(Reg_TasFlot.Tratamiento, Reg_Fechas, fixing, sModulo_Err,
                                                    sString_Err, Result);
            if (!Result) {
                return;
            }
        }
        current.Fecha_Tasa_Flotante = fixing;
        sString_Err.clear();

        const TDateTime now = DM_Global_Var().dfecha_hora;
        bool found = false;
        if (fixing <= Reg_Fechas.Fecha_Calculo && fixing <= now) {
            if (hasFormula) {
                if (Reg_Fechas.Fecha_Calculo == Reg_Fechas.Fecha_Emision) {
                    rate = 0;
                    found = true;
                } else {
                    if (formulaRate_) {
                        formulaRate_(code, current.Fecha_Vcto_Anterior, current.Fecha_Vcto, sMetodo_Tasa_Referencia,
                                     Reg_TasFlot.ConCupon, Reg_Des, Reg_TasFlot.ConCupon, fixing,
                                     Reg_Fechas.Fecha_Calculo, sFormula, rate, sModulo_Err, sString_Err, Result);
                    } else {
                        DM_Leer_Valor_Cambio().leer_valor_formula(
                            code, current.Fecha_Vcto_Anterior, current.Fecha_Vcto, sMetodo_Tasa_Referencia,
                            Reg_TasFlot.ConCupon, Reg_Des, Reg_TasFlot.ConCupon, fixing, Reg_Fechas.Fecha_Calculo,
                            sFormula, rate, sModulo_Err, sString_Err, Result);
                    }
                    if (!Result) {
                        return;
                    }
                    if (rate == kRateNotYetAvailable) {
                        fixing = now;
                    } else {
                        found = true;
                    }
                }
            } else {
                DM_Leer_Valor_Cambio().leer_valor_cambio2(code, code, QStringLiteral("BC"), fixing, rate, found);
            }
            Reg_Fechas.Fecha_Tasa = fixing;
        }

        if (found && sMetodo_Tasa_Referencia == kFuturoImp) {
            Registra_Datos_Tasa_Encontrada(sTabla_Referencia + QStringLiteral("_Aux"), code, fixing, rate,
                                           Reg_Fechas.Fecha_Inic_Periodo, Reg_Fechas.Fecha_Vcto_Periodo);
        }

        if (!found && fixing <= Reg_Fechas.Fecha_Calculo && fixing <= now && rate != kRateNotYetAvailable) {
            sModulo_Err = QStringLiteral("Obtención de Valores Tasa");
            if (sString_Err.isEmpty()) {
                sString_Err = QStringLiteral("No se encontro Valor para ") + code + QStringLiteral(". Con Fecha :") +
                              core::DateToStr(fixing);
            }
            Result = false;
            return;
        }

        // The projection of a fixing date that has no published value yet.
        const auto projectSimple = [&]() {
            Tasa_Proyeccion_Simple(code, std::min(Reg_Fechas.Fecha_Calculo, now), Reg_Fechas.Fecha_Tasa,
                                   Reg_TasFlot.Real_Estimada, rate, sModulo_Err, sString_Err, Result);
            if (!Result && hasFormula) {
                sString_Err += QStringLiteral("(Calcular)");
            }
            found = Result;
            return Result;
        };
        if (!found) {
            if (sMetodo_Tasa_Referencia == kFuturoImp) {
                if (Reg_Fechas.Fecha_Calculo <= Reg_Fechas.Fecha_Vcto_Periodo) {
                    double value = 0;
                    bool valueFound = false;
                    DM_Leer_Valor_Cambio().leer_valor_cambio2(code, code, QStringLiteral("BC"),
                                                              Reg_Fechas.Fecha_Calculo, value, valueFound);
                    if (valueFound) {
                        Reg_Fechas.Fecha_Tasa = Reg_Fechas.Fecha_Calculo;
                        Registra_Datos_Tasa_Encontrada(sTabla_Referencia + QStringLiteral("_Aux"), code,
                                                       Reg_Fechas.Fecha_Calculo, value, Reg_Fechas.Fecha_Inic_Periodo,
                                                       Reg_Fechas.Fecha_Vcto_Periodo);
                    }
                }
                Recupera_y_Almacena_Valores_Ult_Tasa(sTabla_Referencia);
                Tasa_Futuros_Implicitos(sTabla_Referencia, Reg_Fechas, iDiasBase_Descriptor, sTipoInteres_Descriptor,
                                        Reg_Des, Array_Mem_Desarr, Reg_TasFlot, bTasas_Cargadas, sModulo_Err,
                                        sString_Err, Result);
                if (!Result) {
                    return;
                }
                fValorTasa = current.Valor_Tasa;
                return;
            }
            if (sMetodo_Tasa_Referencia == QLatin1String("CURVAS") ||
                sMetodo_Tasa_Referencia == QLatin1String("CURVA_FIJA")) {
                Proyecta_Flujos_por_Curvas(Reg_Des, Reg_Fechas, coupon, sMetodo_Tasa_Referencia, Array_Mem_Desarr,
                                           sModulo_Err, sString_Err, Result);
                bTasas_Cargadas = true;
                fValorTasa = current.Valor_Tasa;
                return;
            }
            if (fixing >= Reg_Fechas.Fecha_Calculo || fixing >= now) {
                const bool carryPrevious = sMetodo_Tasa_Referencia == kUltimoVcto ||
                                           (sMetodo_Tasa_Referencia == kProySimple && hasFormula);
                if (coupon > 1 && slot(Array_Mem_Desarr, coupon - 1).Real_Estimado == kProySimple) {
                    const TRegArrayMemDesarr& previous = slot(Array_Mem_Desarr, coupon - 1);
                    rate = previous.Tasa_Flujo;
                    Reg_Fechas.Fecha_Tasa = previous.Fecha_Tasa;
                    Reg_TasFlot.Tasa_Flujo = previous.Tasa_Flujo;
                    Reg_TasFlot.Real_Estimada = previous.Real_Estimado;
                    current.Valor_Tasa = rate;
                    current.Fecha_Tasa = previous.Fecha_Tasa;
                    current.Tasa_Flujo = previous.Tasa_Flujo;
                    current.Real_Estimado = previous.Real_Estimado;
                    found = true;
                } else if (carryPrevious) {
                    if (coupon > 1) {
                        const TRegArrayMemDesarr previous = slot(Array_Mem_Desarr, coupon - 1);
                        rate = previous.Valor_Tasa;
                        Reg_Fechas.Fecha_Tasa = previous.Fecha_Tasa;
                        Reg_TasFlot.Tasa_Flujo = previous.Tasa_Flujo;
                        Reg_TasFlot.Real_Estimada = sMetodo_Tasa_Referencia;
                        for (int i = coupon; i <= last; ++i) {
                            TRegArrayMemDesarr& later = slot(Array_Mem_Desarr, i);
                            later.Valor_Tasa = rate;
                            later.Fecha_Tasa = previous.Fecha_Tasa;
                            later.Tasa_Flujo = previous.Tasa_Flujo;
                            later.Real_Estimado = sMetodo_Tasa_Referencia;
                        }
                        bTasas_Cargadas = true;
                        found = true;
                    } else if (!projectSimple()) {
                        return;
                    }
                } else if (current.Real_Estimado != kProySimple && !projectSimple()) {
                    return;
                }
            }
        }

        if (!found) {
            sModulo_Err = QStringLiteral("Obtención Valor Tasa");
            sString_Err = (hasFormula ? QStringLiteral("No pudo calcular tasa ") : QStringLiteral("No pudo obtener tasa ")) +
                          code + QStringLiteral(" con fecha : ") + core::DateToStr(fixing);
            Result = false;
            return;
        }
        if (bTasas_Cargadas) {
            fValorTasa = rate;
            return;
        }
    }

    Reg_TasFlot.Tasa_Flujo = rate;
    floating_rate::RateForm parForm;
    floating_rate::RateForm codeForm;
    if (hasCode && (!floating_rate::readRateForm(Reg_Des.TASA_VALOR_PAR, parForm, sModulo_Err, sString_Err, Result) ||
                    !floating_rate::readRateForm(code, codeForm, sModulo_Err, sString_Err, Result))) {
        return;
    }

    double operated = rate;
    bool ok = true;
    DM_Comun().aplica_operacion(rate, Reg_TasFlot.Factor, Reg_TasFlot.Operacion, codeForm.fBase_Porcen,
                                Reg_Des.TIPO_AJUSTE, Reg_Des.DECIMAL_AJUSTE, operated, sModulo_Err, sString_Err, ok);
    Result = ok;
    rate = operated;
    fValorTasa = rate;
    if (!Result || !hasCode) {
        return;
    }

    if (Reg_TasFlot.Operacion != QLatin1String("F*F")) {
        BaseRateDefinition codeBase;
        DM_ComunInversiones().Obtener_Tasa_base(code, codeBase, sModulo_Err, sString_Err, Result);
        if (!Result || !floating_rate::toParRate(rate, codeForm, parForm, codeBase, Reg_TasFlot.Base_TasFlot_Variable,
                                                 iDiasBase_Descriptor, sTipoInteres_Descriptor, sModulo_Err,
                                                 sString_Err, Result)) {
            return;
        }
    }
    rate = DM_Comun().ajusta_decimales(Reg_Des.TIPO_AJUSTE, static_cast<int>(core::Int(Reg_Des.DECIMAL_AJUSTE)), rate);
    fValorTasa = rate;
}

void FloatingRateRoutines::Tasa_Proyeccion_Simple(const QString& sCodigo_Tasa, TDateTime dFecha,
                                                  TDateTime& dFecha_Tasa, QString& sReal_Estimada,
                                                  double& fValor_Tasa, QString& sModulo_Err, QString& sString_Err,
                                                  bool& Result) {
    Result = false;
    QString unit;
    QString unitType;
    QString periodType;
    QString period;
    QString variation;
    DM_FuncionesMemory().Busca_Valores_Monedas_Periodo_Mem(sCodigo_Tasa, unit, unitType, periodType, period,
                                                           variation);
    const QString dateLine = QStringLiteral("Con Fecha : ") + core::DateToStr(dFecha) + QStringLiteral(".");
    if (core::Trim(variation).isEmpty()) {
        sModulo_Err = QStringLiteral("Obtención Valor (PROYECCION SIMPLE)");
        sString_Err = QStringLiteral("No se encontro el tipo variación (periodos) para ") + sCodigo_Tasa +
                      QLatin1Char('\n') + dateLine;
        return;
    }

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    // A yearly value is published for the period before: the date's own value is not yet the rate.
    const QString comparison = variation == QLatin1String("A") ? QStringLiteral("<") : QStringLiteral("<=");
    core::Query q(db);
    q.prepare(db.dialect().topN(QStringLiteral("SELECT Valor_Moneda, Fecha_Paridad FROM YQ_SYS_VAL_CAMBIO"
                                               " WHERE Cod_Moneda = :code AND Moneda_Paridad = :unit"
                                               "   AND Tipo_De_Paridad = 'BC' AND Fecha_Paridad %1 :date"
                                               " ORDER BY Fecha_Paridad DESC")
                                    .arg(comparison),
                                1));
    q.bind(QStringLiteral(":code"), core::Trim(sCodigo_Tasa));
    q.bind(QStringLiteral(":unit"), unit);
    q.bindDate(QStringLiteral(":date"), core::DateOf(dFecha));
    q.exec();
    if (!q.next()) {
        sModulo_Err = QStringLiteral("Obtención Valor Tasa (PROYECCION SIMPLE)");
        sString_Err = QStringLiteral("No se encontro valor para ") + sCodigo_Tasa + QLatin1Char('\n') + dateLine;
        return;
    }
    fValor_Tasa = q.asDouble(QStringLiteral("Valor_Moneda"));
    dFecha_Tasa = q.asDate(QStringLiteral("Fecha_Paridad"));
    sReal_Estimada = kProySimple;
    Result = true;
}
