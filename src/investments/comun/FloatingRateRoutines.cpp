// The rate of one floating coupon, and the last known value of a rate.

#include "investments/comun/FloatingRateRoutines.h"

#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/FloatingRateSupport.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"

namespace floating_rate {

bool readRateForm(const QString& code, RateForm& form, QString& sModulo_Err, QString& sString_Err,
                  bool& Result) {
    DM_ComunInversiones().Obtener_Base_Conversion(code, form.sTipo, form.fPeriodo, form.sAnualidad,
                                                  form.fBase_Porcen, sModulo_Err, sString_Err, Result);
    return Result;
}

bool toParRate(double& rate, const RateForm& codeForm, const RateForm& parForm,
               const BaseRateDefinition& codeBase, bool skipDayBase, int iDiasBase_Descriptor,
               const QString& sTipoInteres_Descriptor, QString& sModulo_Err, QString& sString_Err,
               bool& Result) {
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

using floating_rate::slot;

// One coupon's rate as its phases work it out: the call's arguments, then what the phases settle.
struct CouponRate {
    FloatingRateRoutines& routines;
    const FloatingRateRoutines::FormulaRateReader& formulaRate;
    TRegistro_TasFlot& flot;
    const TReg_descriptor& des;
    TRegistro_Fechas& fechas;
    const QString& method;
    const QString& referenceTable;
    int dayBase;
    const QString& interestType;
    TArray_Mem_Desarr& coupons;
    bool& allLoaded;
    double& fValorTasa;
    QString& title;
    QString& message;
    bool& Result;

    QString code{};
    bool hasCode = false;
    int coupon = 0;
    int last = 0;
    TRegArrayMemDesarr* current = nullptr;
    QString formula{};
    bool hasFormula = false;
    TDateTime fixing = 0;
    TDateTime now = 0;
    double rate = 0;
    bool found = false;
    floating_rate::RateForm parForm{};
    floating_rate::RateForm codeForm{};

    bool fixedByNow() const { return fixing <= fechas.Fecha_Calculo && fixing <= now; }
    QString auxTable() const { return referenceTable + QStringLiteral("_Aux"); }
};

// Each phase returns whether the next one runs; Result tells a failure from an early answer.
using CouponRatePhase = bool (*)(CouponRate&);

// Every path below reads or writes the coupon's own slot.
bool couponInTable(CouponRate& r) {
    if (r.coupon < 1 || r.coupon > r.last) {
        r.title = QStringLiteral("Obtención Valor Tasa");
        r.message = QStringLiteral("No existe cupón %1 en la tabla de desarrollo").arg(r.coupon);
        r.Result = false;
        return false;
    }
    r.current = &slot(r.coupons, r.coupon);
    return true;
}

bool fixingDate(CouponRate& r) {
    DM_FuncionesMemory().Busca_Formula_Tasas_Mem(r.code, r.formula, r.hasFormula, r.fechas.Fecha_Calculo);
    if (r.hasFormula) {
        r.fixing = r.current->Fecha_Vcto_Anterior;
    } else {
        DM_ComunInversiones().Tratamiento_Fecha(r.flot.Tratamiento, r.fechas, r.fixing, r.title, r.message,
                                                r.Result);
        if (!r.Result) {
            return false;
        }
    }
    r.current->Fecha_Tasa_Flotante = r.fixing;
    r.message.clear();
    r.now = DM_Global_Var().dfecha_hora;
    return true;
}

bool formulaValue(CouponRate& r) {
    if (r.fechas.Fecha_Calculo == r.fechas.Fecha_Emision) {
        r.rate = 0;
        r.found = true;
        return true;
    }
    const TRegArrayMemDesarr& c = *r.current;
    if (r.formulaRate) {
        r.formulaRate(r.code, c.Fecha_Vcto_Anterior, c.Fecha_Vcto, r.method, r.flot.ConCupon, r.des,
                      r.flot.ConCupon, r.fixing, r.fechas.Fecha_Calculo, r.formula, r.rate, r.title,
                      r.message, r.Result);
    } else {
        DM_Leer_Valor_Cambio().leer_valor_formula(
            r.code, c.Fecha_Vcto_Anterior, c.Fecha_Vcto, r.method, r.flot.ConCupon, r.des, r.flot.ConCupon,
            r.fixing, r.fechas.Fecha_Calculo, r.formula, r.rate, r.title, r.message, r.Result);
    }
    if (!r.Result) {
        return false;
    }
    if (r.rate == FloatingRateRoutines::kRateNotYetAvailable) {
        r.fixing = r.now;
    } else {
        r.found = true;
    }
    return true;
}

bool publishedValue(CouponRate& r) {
    if (!r.fixedByNow()) {
        return true;
    }
    if (r.hasFormula) {
        if (!formulaValue(r)) {
            return false;
        }
    } else {
        DM_Leer_Valor_Cambio().leer_valor_cambio2(r.code, r.code, QStringLiteral("BC"), r.fixing, r.rate,
                                                  r.found);
    }
    r.fechas.Fecha_Tasa = r.fixing;
    return true;
}

// The futures of later coupons start from the last value found.
bool keepValueForFutures(CouponRate& r) {
    if (r.found && r.method == kFuturoImp) {
        r.routines.Registra_Datos_Tasa_Encontrada(r.auxTable(), r.code, r.fixing, r.rate,
                                                  r.fechas.Fecha_Inic_Periodo, r.fechas.Fecha_Vcto_Periodo);
    }
    return true;
}

bool missingPastValue(CouponRate& r) {
    if (!r.found && r.fixedByNow() && r.rate != FloatingRateRoutines::kRateNotYetAvailable) {
        r.title = QStringLiteral("Obtención de Valores Tasa");
        if (r.message.isEmpty()) {
            r.message = QStringLiteral("No se encontro Valor para ") + r.code +
                        QStringLiteral(". Con Fecha :") + core::DateToStr(r.fixing);
        }
        r.Result = false;
        return false;
    }
    return true;
}

// The projection of a fixing date that has no published value yet.
bool projectSimple(CouponRate& r) {
    r.routines.Tasa_Proyeccion_Simple(r.code, std::min(r.fechas.Fecha_Calculo, r.now), r.fechas.Fecha_Tasa,
                                      r.flot.Real_Estimada, r.rate, r.title, r.message, r.Result);
    if (!r.Result && r.hasFormula) {
        r.message += QStringLiteral("(Calcular)");
    }
    r.found = r.Result;
    return r.Result;
}

// Always the last phase to run: the futures fill every remaining coupon.
bool projectByFutures(CouponRate& r) {
    if (r.fechas.Fecha_Calculo <= r.fechas.Fecha_Vcto_Periodo) {
        double value = 0;
        bool valueFound = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(r.code, r.code, QStringLiteral("BC"),
                                                  r.fechas.Fecha_Calculo, value, valueFound);
        if (valueFound) {
            r.fechas.Fecha_Tasa = r.fechas.Fecha_Calculo;
            r.routines.Registra_Datos_Tasa_Encontrada(r.auxTable(), r.code, r.fechas.Fecha_Calculo, value,
                                                      r.fechas.Fecha_Inic_Periodo,
                                                      r.fechas.Fecha_Vcto_Periodo);
        }
    }
    r.routines.Recupera_y_Almacena_Valores_Ult_Tasa(r.referenceTable);
    r.routines.Tasa_Futuros_Implicitos(r.referenceTable, r.fechas, r.dayBase, r.interestType, r.des,
                                       r.coupons, r.flot, r.allLoaded, r.title, r.message, r.Result);
    if (r.Result) {
        r.fValorTasa = r.current->Valor_Tasa;
    }
    return false;
}

// The previous coupon was projected already: this one takes its rate over.
void takeOverProjectedPrevious(CouponRate& r) {
    const TRegArrayMemDesarr& previous = slot(r.coupons, r.coupon - 1);
    TRegArrayMemDesarr& current = *r.current;
    r.rate = previous.Tasa_Flujo;
    r.fechas.Fecha_Tasa = previous.Fecha_Tasa;
    r.flot.Tasa_Flujo = previous.Tasa_Flujo;
    r.flot.Real_Estimada = previous.Real_Estimado;
    current.Valor_Tasa = r.rate;
    current.Fecha_Tasa = previous.Fecha_Tasa;
    current.Tasa_Flujo = previous.Tasa_Flujo;
    current.Real_Estimado = previous.Real_Estimado;
    r.found = true;
}

// The previous coupon's rate, carried to this coupon and every later one.
void carryPreviousToLater(CouponRate& r) {
    const TRegArrayMemDesarr previous = slot(r.coupons, r.coupon - 1);
    r.rate = previous.Valor_Tasa;
    r.fechas.Fecha_Tasa = previous.Fecha_Tasa;
    r.flot.Tasa_Flujo = previous.Tasa_Flujo;
    r.flot.Real_Estimada = r.method;
    for (int i = r.coupon; i <= r.last; ++i) {
        TRegArrayMemDesarr& later = slot(r.coupons, i);
        later.Valor_Tasa = r.rate;
        later.Fecha_Tasa = previous.Fecha_Tasa;
        later.Tasa_Flujo = previous.Tasa_Flujo;
        later.Real_Estimado = r.method;
    }
    r.allLoaded = true;
    r.found = true;
}

bool projectAhead(CouponRate& r) {
    if (r.fixing < r.fechas.Fecha_Calculo && r.fixing < r.now) {
        return true;
    }
    const bool carryPrevious = r.method == kUltimoVcto || (r.method == kProySimple && r.hasFormula);
    if (r.coupon > 1 && slot(r.coupons, r.coupon - 1).Real_Estimado == kProySimple) {
        takeOverProjectedPrevious(r);
    } else if (carryPrevious) {
        if (r.coupon > 1) {
            carryPreviousToLater(r);
        } else {
            return projectSimple(r);
        }
    } else if (r.current->Real_Estimado != kProySimple) {
        return projectSimple(r);
    }
    return true;
}

bool projection(CouponRate& r) {
    if (r.found) {
        return true;
    }
    if (r.method == kFuturoImp) {
        return projectByFutures(r);
    }
    if (r.method == QLatin1String("CURVAS") || r.method == QLatin1String("CURVA_FIJA")) {
        r.routines.Proyecta_Flujos_por_Curvas(r.des, r.fechas, r.coupon, r.method, r.coupons, r.title,
                                              r.message, r.Result);
        r.allLoaded = true;
        r.fValorTasa = r.current->Valor_Tasa;
        return false;
    }
    return projectAhead(r);
}

bool rateSettled(CouponRate& r) {
    if (!r.found) {
        r.title = QStringLiteral("Obtención Valor Tasa");
        r.message = (r.hasFormula ? QStringLiteral("No pudo calcular tasa ")
                                  : QStringLiteral("No pudo obtener tasa ")) +
                    r.code + QStringLiteral(" con fecha : ") + core::DateToStr(r.fixing);
        r.Result = false;
        return false;
    }
    if (r.allLoaded) {
        r.fValorTasa = r.rate;
        return false;
    }
    return true;
}

bool rateForms(CouponRate& r) {
    r.flot.Tasa_Flujo = r.rate;
    return !r.hasCode ||
           (floating_rate::readRateForm(r.des.TASA_VALOR_PAR, r.parForm, r.title, r.message, r.Result) &&
            floating_rate::readRateForm(r.code, r.codeForm, r.title, r.message, r.Result));
}

bool couponOperation(CouponRate& r) {
    double operated = r.rate;
    bool ok = true;
    DM_Comun().aplica_operacion(r.rate, r.flot.Factor, r.flot.Operacion, r.codeForm.fBase_Porcen,
                                r.des.TIPO_AJUSTE, r.des.DECIMAL_AJUSTE, operated, r.title, r.message, ok);
    r.Result = ok;
    r.rate = operated;
    r.fValorTasa = r.rate;
    return r.Result && r.hasCode;
}

bool parRateForm(CouponRate& r) {
    if (r.flot.Operacion != QLatin1String("F*F")) {
        BaseRateDefinition codeBase;
        DM_ComunInversiones().Obtener_Tasa_base(r.code, codeBase, r.title, r.message, r.Result);
        if (!r.Result ||
            !floating_rate::toParRate(r.rate, r.codeForm, r.parForm, codeBase, r.flot.Base_TasFlot_Variable,
                                      r.dayBase, r.interestType, r.title, r.message, r.Result)) {
            return false;
        }
    }
    r.rate = DM_Comun().ajusta_decimales(r.des.TIPO_AJUSTE, static_cast<int>(core::Int(r.des.DECIMAL_AJUSTE)),
                                         r.rate);
    r.fValorTasa = r.rate;
    return true;
}

// The rate of the code at its fixing date, read or projected; only for a coupon with a rate code.
constexpr CouponRatePhase kCodePhases[] = {couponInTable,    fixingDate, publishedValue, keepValueForFutures,
                                           missingPastValue, projection, rateSettled};
// The coupon's operation on that rate, in the par rate's form.
constexpr CouponRatePhase kRatePhases[] = {rateForms, couponOperation, parRateForm};

}  // namespace

void FloatingRateRoutines::Obtiene_Tasa_Flotante(
    TRegistro_TasFlot& Reg_TasFlot, const TReg_descriptor& Reg_Des, TRegistro_Fechas& Reg_Fechas,
    const QString& sMetodo_Tasa_Referencia, const QString& sTabla_Referencia, int iDiasBase_Descriptor,
    const QString& sTipoInteres_Descriptor, TArray_Mem_Desarr& Array_Mem_Desarr, bool& bTasas_Cargadas,
    double& fValorTasa, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    bTasas_Cargadas = false;
    Reg_Fechas.Fecha_Tasa = 0;
    CouponRate r{*this,
                 formulaRate_,
                 Reg_TasFlot,
                 Reg_Des,
                 Reg_Fechas,
                 sMetodo_Tasa_Referencia,
                 sTabla_Referencia,
                 iDiasBase_Descriptor,
                 sTipoInteres_Descriptor,
                 Array_Mem_Desarr,
                 bTasas_Cargadas,
                 fValorTasa,
                 sModulo_Err,
                 sString_Err,
                 Result};
    r.code = Reg_TasFlot.Codigo_Tasa;
    r.hasCode = !isBlankCode(r.code);
    r.coupon = Reg_TasFlot.Nro_Cupon;
    r.last = floating_rate::lastSlot(Array_Mem_Desarr);
    if (r.hasCode) {
        for (const CouponRatePhase phase : kCodePhases) {
            if (!phase(r)) {
                return;
            }
        }
    }
    for (const CouponRatePhase phase : kRatePhases) {
        if (!phase(r)) {
            return;
        }
    }
}

void FloatingRateRoutines::Tasa_Proyeccion_Simple(const QString& sCodigo_Tasa, TDateTime dFecha,
                                                  TDateTime& dFecha_Tasa, QString& sReal_Estimada,
                                                  double& fValor_Tasa, QString& sModulo_Err,
                                                  QString& sString_Err, bool& Result) {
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
        sString_Err =
            QStringLiteral("No se encontro valor para ") + sCodigo_Tasa + QLatin1Char('\n') + dateLine;
        return;
    }
    fValor_Tasa = q.asDouble(QStringLiteral("Valor_Moneda"));
    dFecha_Tasa = q.asDate(QStringLiteral("Fecha_Paridad"));
    sReal_Estimada = kProySimple;
    Result = true;
}
