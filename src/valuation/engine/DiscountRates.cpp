// unity-build: separate (its file-local names repeat those of a file beside it)
// The margin method: each coupon's discount rate built from one or two value sources.

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "valuation/coupons/CouponTable.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/Duration.h"
#include "valuation/engine/OutstandingBalance.h"

namespace Funciones_Valorizacion {

namespace {

const QString kTitle = QStringLiteral("Tasa Descuento");
const QString kValorFecha = QStringLiteral("VALORFECHA");
const QString kTirRefer = QStringLiteral("TIRREFER");

// One leg's fields of the margin parameters.
struct Leg {
    const QString& Fecha_Aplica;
    const QString& Cod_Valor;
    const QString& Tasa_Base;
    const QString& Periodo_Aplica_D;
    const QString& Periodo_Aplica_H;
    const QString& Operacion;
    double Constante;
    const QString& Tasa_Conversion;
};

// What one call keeps from coupon to coupon.
class MarginSelection {
  public:
    MarginSelection(const TRegParamMargen& P, const QString& sTipo_Instrumento, TArray_Mem_Desarr& table,
                    const QString& sNemotecnico, const TReg_descriptor& RegDes, TRegistro_Fechas& fechas,
                    double fNominales_Compra, bool bConCupon, double dTasa_Compra, double fSpread,
                    QString& sOrigen, QString& sTipo_Valuac, QString& title, QString& message)
        : P_(P),
          legs_{Leg{P.Fecha_Aplica_1, P.Cod_Valor1, P.Tasa_Base_1, P.Periodo_Aplica_D_1, P.Periodo_Aplica_H_1,
                    P.Operacion_1, P.Constante_1, P.Tasa_Conversion_1},
                Leg{P.Fecha_Aplica_2, P.Cod_Valor2, P.Tasa_Base_2, P.Periodo_Aplica_D_2, P.Periodo_Aplica_H_2,
                    P.Operacion_2, P.Constante_2, P.Tasa_Conversion_2}},
          sTipo_Instrumento_(sTipo_Instrumento),
          table_(table),
          sNemotecnico_(sNemotecnico),
          RegDes_(RegDes),
          fechas_(fechas),
          fNominales_Compra_(fNominales_Compra),
          bConCupon_(bConCupon),
          dTasa_Compra_(dTasa_Compra),
          fSpread_(fSpread),
          sOrigen_(sOrigen),
          sTipo_Valuac_(sTipo_Valuac),
          title_(title),
          message_(message) {}

    bool run();

  private:
    bool fail(const QString& message) {
        title_ = kTitle;
        message_ = message;
        return false;
    }
    bool uses(int leg, const char* code) const { return legs_[leg].Cod_Valor == QLatin1String(code); }
    bool applicationDates();
    bool changed() const;
    bool couponRate(const TRegArrayMemDesarr& coupon);
    bool marketRate(int leg);
    bool instrumentRate(int leg);
    bool publishedRate(int leg);
    bool tickerBands(int leg);
    bool referenceTerm(int leg);
    bool durationRate(int leg);
    bool residualCapitalRate(int leg);
    bool adjust(int leg);
    bool convert(int leg);
    bool floatingFlow(const TRegArrayMemDesarr& coupon);
    bool operate(double first, double second, const QString& operation, double percentBase,
                 const QString& adjustment, double decimals) {
        bool ok = true;
        DM_Comun().aplica_operacion(first, second, operation, percentBase, adjustment, decimals, rate_, title_,
                                    message_, ok);
        return ok;
    }
    // Takes a leg-1 curve or source value into the discount rate, a leg-2 one into its value only.
    void take(int leg, double value) {
        value_[leg] = value;
        if (leg == 0) {
            rate_ = value;
        }
    }
    bool fromCaches() const { return DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI"); }

    const TRegParamMargen& P_;
    const Leg legs_[2];
    const QString& sTipo_Instrumento_;
    TArray_Mem_Desarr& table_;
    const QString& sNemotecnico_;
    const TReg_descriptor& RegDes_;
    TRegistro_Fechas& fechas_;
    double fNominales_Compra_;
    bool bConCupon_;
    double dTasa_Compra_;
    double fSpread_;
    QString& sOrigen_;
    QString& sTipo_Valuac_;
    QString& title_;
    QString& message_;

    double value_[2] = {0, 0};
    double curve_[2] = {0, 0};  // rate 1 and rate 2 of the last curve reading
    double days_ = 0;           // of the reference term
    double rate_ = 0;           // the discount rate being built, then the last one computed
    TDateTime application_[2] = {0, 0};
    TDateTime referenceStart_[2] = {0, 0};
    TDateTime referenceEnd_[2] = {0, 0};
    TDateTime previousApplication_[2] = {0, 0};
    TDateTime previousReferenceStart_[2] = {0, 0};
    TDateTime previousReferenceEnd_[2] = {0, 0};
};

bool MarginSelection::run() {
    if (DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario,
                                                     QStringLiteral("TASA_FPROC"))) {
        fechas_.Fecha_Calculo = fechas_.Fecha_Calculo_Original;
    }
    const int last = coupons::lastSlot(table_);
    for (int i = 1; i <= last; ++i) {
        TRegArrayMemDesarr& coupon = table_[static_cast<std::size_t>(i)];
        if (coupon.Fecha_Vcto < fechas_.Fecha_Calculo) {
            coupon.Tasa_de_Descuento = 0;
            coupon.Valor_Tasa_Descuento = 0;
            continue;
        }
        fechas_.Fecha_Inic_Periodo = coupon.Fecha_Vcto_Anterior;
        fechas_.Fecha_Vcto_Periodo = coupon.Fecha_Vcto;
        if (!applicationDates()) {
            return false;
        }
        const bool change = changed();
        for (int leg = 0; leg < 2; ++leg) {
            previousApplication_[leg] = application_[leg];
            previousReferenceStart_[leg] = referenceStart_[leg];
            previousReferenceEnd_[leg] = referenceEnd_[leg];
        }
        if (!change) {
            // The rate no longer moves: every coupon of the table takes the last one.
            for (int j = 1; j <= last; ++j) {
                table_[static_cast<std::size_t>(j)].Tasa_de_Descuento = rate_;
                table_[static_cast<std::size_t>(j)].Valor_Tasa_Descuento = rate_;
            }
            return true;
        }
        if (!couponRate(coupon)) {
            return false;
        }
        coupon.Tasa_de_Descuento = rate_;
        coupon.Valor_Tasa_Descuento = rate_;
    }
    return true;
}

bool blank(const QString& text) {
    return core::Trim(text).isEmpty();
}

bool MarginSelection::applicationDates() {
    for (int leg = 0; leg < 2; ++leg) {
        if (blank(legs_[leg].Fecha_Aplica)) {
            continue;
        }
        bool ok = true;
        DM_ComunInversiones().Tratamiento_Fecha(legs_[leg].Fecha_Aplica, fechas_, application_[leg], title_,
                                                message_, ok);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The reference-term dates compared are those of the previous evaluation.
bool MarginSelection::changed() const {
    for (int leg = 0; leg < 2; ++leg) {
        const Leg& l = legs_[leg];
        if (!blank(l.Fecha_Aplica) && application_[leg] != previousApplication_[leg]) {
            return true;
        }
        if (l.Cod_Valor == kTirRefer && !blank(l.Periodo_Aplica_D) &&
            (referenceStart_[leg] != previousReferenceStart_[leg] ||
             referenceEnd_[leg] != previousReferenceEnd_[leg])) {
            return true;
        }
    }
    return false;
}

bool MarginSelection::couponRate(const TRegArrayMemDesarr& coupon) {
    rate_ = 0;
    for (int leg = 0; leg < 2; ++leg) {
        if (uses(leg, "TIREMI")) {
            value_[leg] = RegDes_.TASA_EFECTIVA;
        } else if (uses(leg, "TIRCOMP")) {
            value_[leg] = dTasa_Compra_;
        } else if (uses(leg, "CONSTANTE")) {
            value_[leg] = legs_[leg].Constante;
        } else if (uses(leg, "SPREAD_OPE")) {
            value_[leg] = fSpread_;
        }
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (!marketRate(leg)) {
            return false;
        }
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (!instrumentRate(leg)) {
            return false;
        }
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (!publishedRate(leg)) {
            return false;
        }
    }
    for (const char* code : {"TIRPLANEM", "PREPLANEM"}) {
        for (int leg = 0; leg < 2; ++leg) {
            if (uses(leg, code) && !tickerBands(leg)) {
                return false;
            }
        }
    }
    if (!referenceTerm(0)) {
        return false;
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (uses(leg, "SPREAD")) {
            double spread = 0;
            DM_FuncionesMemory().Determina_Spread_Emisor_Instrumento_Mem(RegDes_.CODIGO_EMISOR,
                                                                         RegDes_.CODIGO_INSTRUMENTO, spread);
            if (spread != 0) {
                value_[leg] = spread;
            }
        }
    }
    if (!adjust(0) || !referenceTerm(1)) {
        return false;
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (!durationRate(leg)) {
            return false;
        }
    }
    for (int leg = 0; leg < 2; ++leg) {
        if (!residualCapitalRate(leg)) {
            return false;
        }
    }
    if (!adjust(1) || !convert(0) || !convert(1)) {
        return false;
    }
    if (!blank(P_.Operacion) &&
        !operate(value_[0], value_[1], P_.Operacion, 100, P_.Redondeo_Truncado, P_.Numero_Decimales)) {
        return false;
    }
    return floatingFlow(coupon);
}

bool MarginSelection::marketRate(int leg) {
    const bool bond = uses(leg, "BRTASAMERC");
    if (!uses(leg, "TIRMERC") && !uses(leg, "TASAMERC") && !bond) {
        return true;
    }
    if (legs_[leg].Fecha_Aplica == kValorFecha) {
        double value = DM_ComunInversiones().lee_tasa_mercado_a_Fecha(
            sNemotecnico_, bond ? QString() : sTipo_Instrumento_, fechas_.Fecha_Parametro, sOrigen_);
        if (value == 0) {
            value = dTasa_Compra_;
        }
        take(leg, value);
        return true;
    }
    QString sTipo;
    if (!DM_ComunInversiones().lee_tasa_mercado(sNemotecnico_, sTipo_Instrumento_, RegDes_.CODIGO_INSTRUMENTO,
                                                fechas_, sTipo_Valuac_, application_[leg], sOrigen_,
                                                value_[leg], sTipo)) {
        return fail(legs_[leg].Cod_Valor + QStringLiteral(": No se encontró Tasa de Mercado para :") +
                    QStringLiteral(" Nemotecnico : ") + sNemotecnico_ + QStringLiteral(" Con Fecha   : ") +
                    core::DateToStr(fechas_.Fecha_Calculo));
    }
    return true;
}

bool MarginSelection::instrumentRate(int leg) {
    if (!uses(leg, "TIRINSTRUM")) {
        return true;
    }
    const TDateTime date =
        legs_[leg].Fecha_Aplica == kValorFecha ? fechas_.Fecha_Parametro : fechas_.Fecha_Calculo;
    QString sTipo;
    const double value = DM_ComunInversiones().Leer_Tasa_Instrumento(RegDes_.CODIGO_INSTRUMENTO, date,
                                                                      fechas_.Fecha_Vencimiento, sOrigen_, sTipo);
    if (value == 0) {
        return fail(legs_[leg].Cod_Valor + QStringLiteral(": No se encontró Tasa por Instrumento para :") +
                    QStringLiteral(" Instrumento : ") + RegDes_.CODIGO_INSTRUMENTO +
                    QStringLiteral(" Nemotecnico : ") + sNemotecnico_ + QStringLiteral(" Con Fecha   : ") +
                    core::DateToStr(fechas_.Fecha_Calculo));
    }
    take(leg, value);
    return true;
}

bool MarginSelection::publishedRate(int leg) {
    if (!uses(leg, "TASA")) {
        return true;
    }
    const QString& base = legs_[leg].Tasa_Base;
    double value = 0;
    bool found = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(base, base, QStringLiteral("BC"), application_[leg], value, found);
    if (!found) {
        return fail(legs_[leg].Cod_Valor + QStringLiteral(": No se encontró Tasa :") + QLatin1Char('\'') + base +
                    QLatin1Char('\'') + QStringLiteral(" Con Fecha   : ") + core::DateToStr(application_[leg]));
    }
    take(leg, value);
    return true;
}

bool MarginSelection::tickerBands(int leg) {
    const double term = fechas_.Fecha_Vencimiento - fechas_.Fecha_Calculo;
    bool ok = true;
    DM_Leer_Valor_Cambio().Lee_Valores_Tramos(P_, QStringLiteral("T"), sNemotecnico_, application_[leg], term, true,
                                              curve_[0], curve_[1], title_, message_, ok);
    if (ok) {
        take(leg, curve_[leg]);
    }
    return ok;
}

bool MarginSelection::referenceTerm(int leg) {
    if (legs_[leg].Cod_Valor != kTirRefer) {
        return true;
    }
    const Leg& l = legs_[leg];
    bool ok = true;
    if (!blank(l.Periodo_Aplica_D)) {
        auto& comun = DM_ComunInversiones();
        comun.Tratamiento_Fecha(l.Periodo_Aplica_D, fechas_, referenceStart_[leg], title_, message_, ok);
        if (ok) {
            comun.Tratamiento_Fecha(l.Periodo_Aplica_H, fechas_, referenceEnd_[leg], title_, message_, ok);
        }
        BaseRateDefinition definition;
        if (ok) {
            comun.Obtener_Tasa_base(l.Tasa_Base, definition, title_, message_, ok);
        }
        if (!ok) {
            return false;
        }
        double years = 0;
        double yearFraction = 0;
        double months = 0;
        comun.calculo_de_dias(referenceStart_[leg], referenceEnd_[leg], definition.sTipoCalculoDias,
                              definition.sPais_Tasa, days_, years, yearFraction, months);
    }
    // Without a start treatment the days of the previous computation stand.
    curve_[0] = 0;
    if (days_ > 0) {
        DM_Leer_Valor_Cambio().Lee_Tasa_Tramos(P_, true, application_[leg], days_, curve_[0], curve_[1], title_,
                                               message_, ok);
        if (!ok) {
            return false;
        }
    }
    value_[leg] = curve_[leg];
    if (leg == 0) {
        rate_ = value_[0];
    }
    return true;
}

bool MarginSelection::durationRate(int leg) {
    const bool modified = uses(leg, "TIRDURMOD");
    if (!modified && !uses(leg, "TIRDURA")) {
        return true;
    }
    // The descriptor and table are loaded again for the duration.
    TRegistro_Valoriza_In in;
    in.Descriptor_Cargado = QStringLiteral("NO");
    in.Tabla_Desarr_Cargada = QStringLiteral("NO");
    TRegistro_Valoriza_Out out;
    double duration = 0;
    double modifiedDuration = 0;
    double convexity = 0;
    bool ok = true;
    Calculo_Duration(RegDes_.CODIGO_EMISOR, RegDes_.CODIGO_INSTRUMENTO, RegDes_.SERIE, sNemotecnico_,
                     sTipo_Instrumento_, fechas_.Fecha_Emision, fechas_.Fecha_Vencimiento, fechas_.Fecha_Calculo,
                     fNominales_Compra_, dTasa_Compra_, RegDes_.TASA_EMISION, RegDes_.UNIDAD_MON, in, out, duration,
                     modifiedDuration, convexity, title_, message_, ok);
    if (ok) {
        DM_Leer_Valor_Cambio().Lee_Tasa_Tramos(P_, true, application_[leg], modified ? modifiedDuration : duration,
                                               curve_[0], curve_[1], title_, message_, ok);
    }
    if (ok) {
        take(leg, curve_[leg]);
    }
    return ok;
}

bool MarginSelection::residualCapitalRate(int leg) {
    if (!uses(leg, "TIRCAPRES")) {
        return true;
    }
    double withoutReadjustment = 0;
    double capital = 0;
    bool ok = true;
    Saldo_Insoluto(sTipo_Instrumento_, RegDes_, fechas_.Fecha_Emision, fechas_.Fecha_Calculo, fechas_.Fecha_Compra,
                   fNominales_Compra_, table_, bConCupon_, withoutReadjustment, capital, title_, message_, ok);
    double rate = 0;
    if (ok) {
        DM_Leer_Valor_Cambio().Lee_Tasa_CapRes(RegDes_.CODIGO_INSTRUMENTO, RegDes_.UNIDAD_MON, application_[leg],
                                               capital, rate, title_, message_, ok);
    }
    if (ok) {
        curve_[leg] = rate;
        take(leg, rate);
    }
    return ok;
}

bool MarginSelection::adjust(int leg) {
    const Leg& l = legs_[leg];
    if (l.Constante == 0 || core::Trim(l.Operacion).isEmpty()) {
        return true;
    }
    if (!operate(value_[leg], l.Constante, l.Operacion, 100, P_.Redondeo_Truncado, P_.Numero_Decimales)) {
        return false;
    }
    value_[leg] = rate_;
    return true;
}

bool MarginSelection::convert(int leg) {
    const Leg& l = legs_[leg];
    if (blank(l.Tasa_Conversion)) {
        return true;
    }
    auto& comun = DM_ComunInversiones();
    QString fromType, fromPayment, toType, toPayment;
    double fromPeriod = 0, fromBase = 0, toPeriod = 0, toBase = 0;
    bool ok = true;
    comun.Obtener_Base_Conversion(l.Tasa_Base, fromType, fromPeriod, fromPayment, fromBase, title_, message_, ok);
    if (ok) {
        comun.Obtener_Base_Conversion(l.Tasa_Conversion, toType, toPeriod, toPayment, toBase, title_, message_, ok);
    }
    if (ok) {
        comun.conversion_tasas(fromType, fromPeriod, fromPayment, fromBase, toType, toPeriod, QString(), toBase,
                               value_[leg], title_, message_, ok);
    }
    if (ok) {
        rate_ = value_[leg];
    }
    return ok;
}

bool MarginSelection::floatingFlow(const TRegArrayMemDesarr& coupon) {
    if (RegDes_.TASA_FLOTANTE != QLatin1String("S") || P_.Aplica_Flujo_1 != QLatin1String("S")) {
        return true;
    }
    rate_ = curve_[0];
    QString adjustment;
    int decimals = 0;
    if (fromCaches()) {
        DM_FuncionesMemory().Leer_MonRedon_Mem(P_.Tasa_Base_1, fechas_.Fecha_Calculo, adjustment, decimals);
    } else {
        DM_Comun().Leer_MonRedon(P_.Tasa_Base_1, fechas_.Fecha_Calculo, adjustment, decimals);
    }
    QString type, payment;
    double period = 0;
    double percentBase = 0;
    bool ok = true;
    DM_ComunInversiones().Obtener_Base_Conversion(P_.Tasa_Base_1, type, period, payment, percentBase, title_,
                                                  message_, ok);
    return ok && operate(rate_, coupon.Tasa_Flujo, coupon.Operacion, percentBase, adjustment, decimals);
}

}  // namespace

void Calcula_Tasa_Descuento(const TRegParamMargen& RegParamMargen, const QString& sTipo_Instrumento,
                            TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sNemotecnico,
                            const TReg_descriptor& RegDes, TRegistro_Fechas& Registro_Fechas,
                            double fNominales_Compra, bool bConCupon, [[maybe_unused]] double fValor_Pte_UM_Compra,
                            double dTasa_Compra, double fSpread, QString& sOrigen, QString& sTipo_Valuac,
                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    MarginSelection selection(RegParamMargen, sTipo_Instrumento, Array_Mem_Desarr, sNemotecnico, RegDes,
                              Registro_Fechas, fNominales_Compra, bConCupon, dTasa_Compra, fSpread, sOrigen,
                              sTipo_Valuac, sModulo_Err, sString_Err);
    Result = selection.run();
}

}  // namespace Funciones_Valorizacion
