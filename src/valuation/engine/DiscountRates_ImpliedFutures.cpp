// Implied futures: each coupon's basic rate read off the term structure of a chain of equivalent
// rates, plus a constant margin fixed at purchase so that the purchase price is met.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Rounding.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/CurrentCoupon.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/engine/DiscountRates.h"
#include "valuation/engine/DiscountRates_Purchase.h"

namespace Funciones_Valorizacion {

namespace {

const QString kTituloEquivalentes = QStringLiteral("Metodo Obtención de Tasas Equivalentes");

// One band of the term structure.
struct TTasas_Equivalentes {
    double Limite_Inf = 0;
    double Limite_Sup = 0;  // 0 ends the table
    double Valor_Tasa = 0;
    double Valor_Implicito = 0;
    double Base_Porcentual = 0;
    double Vigencia_Valor = 0;
    double Vigencia_Meses = 0;
    double Base_Mensual_Tasa = 0;
    double Vigencia_Original = 0;
    double Vigencia_Meses_Original = 0;
    double Base_Porcentual_Original = 0;
};
using Bands = std::vector<TTasas_Equivalentes>;

// One coupon to interpolate, in days from the calculation date.
struct CouponBand {
    double Nro_Cupon = 0;
    double Limite_Inf = 0;
    double Valor_Inf = 0;
    double Limite_Sup = 0;  // 0 ends the table
    double Valor_Sup = 0;
    double Valor_Implicito = 0;
    double Tasa_Interpolada = 0;
};
using CouponBands = std::vector<CouponBand>;

// Every table keeps an end marker past its last possible entry, so no walk runs off it.
constexpr std::size_t kMinInterpolationEntries = 200;

void Completa_limites_Cupones(int iCupon_Desde, TDateTime dFecha_Calculo, TArray_Mem_Desarr& table,
                              CouponBands& interp) {
    const int last = coupons::lastSlot(table);
    std::fill(interp.begin(), interp.end(), CouponBand{});
    std::size_t j = 1;
    for (int i = std::max(iCupon_Desde, 1); i <= last; ++i) {
        TRegArrayMemDesarr& c = table[i];
        c.Dias_Al_Vcto = c.Fecha_Vcto - dFecha_Calculo;
        CouponBand& e = interp[j++];
        e.Nro_Cupon = c.Nro_Cupon;
        e.Limite_Inf = coupon_table::daysToTermStart(table, i, dFecha_Calculo);
        e.Limite_Sup = c.Dias_Al_Vcto;
    }
}

void Carga_Valores_Tasas_Equivalentes(const QString& sCodigo_Tasa, TDateTime dFecha, Bands& eq,
                                      QString& sModulo_Err, QString& sString_Err, bool& Result) {
    std::fill(eq.begin(), eq.end(), TTasas_Equivalentes{});
    QString code = sCodigo_Tasa;
    double previousEnd = 0, vigenciaOriginal = 0, baseOriginal = 0;
    for (std::size_t band = 1; !code.isEmpty(); ++band) {
        if (band + 1 >= eq.size()) {  // a chain longer than the table, or a circular one
            sModulo_Err = kTituloEquivalentes;
            sString_Err = QStringLiteral("Cadena de tasas equivalentes sin término. Para tasa : ") + sCodigo_Tasa;
            Result = false;
            return;
        }
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT a.Vigencia_Valor\n"
                                 "      ,a.Vigencia_Meses\n"
                                 "      ,a.Base_Mensual_Tasa\n"
                                 "      ,b.Base_Porcentual\n"
                                 "      ,b.Tasa_Equiv\n"
                                 "  FROM Yq_Fin_Tasa_Base a\n"
                                 "      ,Yq_Fin_Tasa_Conver b\n"
                                 " WHERE a.Cod_Tasa_Base = :Cod_Tasa_Base\n"
                                 "   AND b.Cod_Tasa_Base = a.Cod_Tasa_Base"));
        q.bind(QStringLiteral(":Cod_Tasa_Base"), code);
        q.exec();
        if (!q.next() || q.isNull(0) || q.asDouble(0) == 0) {
            q.finish();
            sModulo_Err = kTituloEquivalentes;
            sString_Err = QStringLiteral("No existe definición de Vigencia. Para tasa : ") + code;
            Result = false;
            return;
        }
        TTasas_Equivalentes& b = eq[band];
        b.Vigencia_Valor = q.asDouble(0);
        b.Vigencia_Meses = q.isNull(1) ? 0 : q.asDouble(1);
        b.Base_Mensual_Tasa = q.isNull(2) ? 0 : q.asDouble(2);
        b.Base_Porcentual = q.isNull(3) ? 0 : q.asDouble(3);
        if (band == 1) {
            b.Vigencia_Meses_Original = b.Vigencia_Meses;
            vigenciaOriginal = b.Vigencia_Valor;
            baseOriginal = b.Base_Porcentual;
        }
        b.Vigencia_Original = vigenciaOriginal;
        b.Base_Porcentual_Original = baseOriginal;
        b.Limite_Inf = previousEnd;
        b.Limite_Sup = b.Vigencia_Valor;
        previousEnd = b.Vigencia_Valor;
        const QString next = q.asString(4).trimmed();
        q.finish();
        double value = 0;
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(code, code, QStringLiteral("BC"), dFecha, value, found);
        b.Valor_Tasa = found ? value : 0;
        code = next;
    }
    for (std::size_t b = 1; eq[b].Limite_Sup != 0; ++b) {
        if (eq[b].Valor_Tasa == 0) {
            eq[b].Valor_Tasa = (eq[b - 1].Valor_Tasa + eq[b + 1].Valor_Tasa) / 2;
        }
    }
    Result = true;
}

void Selecciona_Tasas_Utilizadas(const Bands& eq, double fLimite_Inferior, double fLimite_Superior,
                                 bool bInterpola, double Periodo_Meses, const QString& Real_Estimado, Bands& sel) {
    std::fill(sel.begin(), sel.end(), TTasas_Equivalentes{});
    std::size_t j = 1, lastKept = 0;
    for (std::size_t i = 1; eq[i].Limite_Sup != 0; ++i) {
        const TTasas_Equivalentes& b = eq[i];
        if (b.Limite_Sup < fLimite_Inferior || b.Limite_Sup > fLimite_Superior ||
            !(bInterpola || Periodo_Meses <= b.Vigencia_Meses)) {
            continue;
        }
        if (!Real_Estimado.isEmpty() && j == 1 && i > 1 && !bInterpola) {
            sel[j++] = eq[i - 1];
        }
        sel[j++] = b;
        lastKept = i;
    }
    if (bInterpola && eq[lastKept + 1].Limite_Sup != 0) {
        sel[j] = eq[lastKept + 1];
    }
    for (std::size_t k = 1; sel[k].Limite_Sup != 0; ++k) {
        sel[k].Limite_Inf = k == 1 ? 0 : sel[k - 1].Limite_Sup;
    }
}

void Actualiza_Valores_Tasas_Implicitas(const QString& sReal_Estimado, double fVigencia_Meses, Bands& sel) {
    if (sReal_Estimado.isEmpty()) {
        for (std::size_t i = 1; sel[i].Limite_Sup != 0; ++i) {
            sel[i].Valor_Implicito = sel[i].Valor_Tasa;
        }
        return;
    }
    const double p = fVigencia_Meses != 0 ? fVigencia_Meses : sel[1].Vigencia_Meses_Original;
    double previous = 1;
    for (std::size_t i = 1; sel[i].Limite_Sup != 0; ++i) {
        TTasas_Equivalentes& b = sel[i];
        const double growth = std::pow(1 + b.Valor_Tasa / b.Base_Porcentual, b.Vigencia_Meses / p);
        b.Valor_Implicito = (growth / previous - 1) * b.Base_Porcentual_Original;
        previous = growth;
    }
}

std::size_t busca_tasa(const Bands& sel, double x) {
    for (std::size_t i = 1; sel[i].Limite_Sup != 0; ++i) {
        if (sel[i].Limite_Inf <= x && x < sel[i].Limite_Sup) {
            return i;
        }
    }
    return 0;
}

std::size_t Mayor_tasa(const Bands& sel) {
    std::size_t i = 0;
    while (sel[i + 1].Limite_Sup != 0) {
        ++i;
    }
    return i;
}

void Interpolacion_Array_Tasas(const QString& Real_Estimado, bool bInterpolar, const Bands& sel,
                               CouponBands& interp) {
    bool searching = true, interpolating = bInterpolar;
    double lower = 0, upper = 0;
    const double V = sel[1].Base_Mensual_Tasa > 0 ? sel[1].Base_Mensual_Tasa * sel[1].Vigencia_Meses
                                                  : sel[1].Vigencia_Valor;
    for (std::size_t e = 1; interp[e].Limite_Sup != 0; ++e) {
        CouponBand& entry = interp[e];
        if (searching) {
            const std::size_t a = busca_tasa(sel, entry.Limite_Inf);
            if (a == 0) {
                const std::size_t b = busca_tasa(sel, entry.Limite_Sup);
                if (b != 0) {
                    entry.Valor_Inf = sel[b].Valor_Implicito;
                } else {
                    searching = false;
                    interpolating = false;
                }
            } else {
                entry.Valor_Inf = sel[a].Valor_Implicito;
            }
            lower = entry.Valor_Inf;
            if (searching) {
                std::size_t b = busca_tasa(sel, entry.Limite_Sup);
                if (static_cast<long long>(b) - static_cast<long long>(a) - 1 > 0) {
                    entry.Limite_Sup = entry.Limite_Inf + sel[1].Vigencia_Original;
                    b = busca_tasa(sel, entry.Limite_Sup);
                }
                if (b == 0) {
                    upper = 0;
                    interpolating = false;
                } else {
                    entry.Valor_Sup = sel[b].Valor_Implicito;
                    upper = entry.Valor_Sup;
                }
            }
        }
        if (!searching) {
            lower = sel[Mayor_tasa(sel)].Valor_Implicito;
        }
        if (interpolating && searching && V != 0) {
            const double L = entry.Limite_Sup;
            entry.Tasa_Interpolada = lower + (L - core::Int(L / V) * V) * (upper - lower) / V;
        } else {
            entry.Tasa_Interpolada = lower;
        }
        if (Real_Estimado.isEmpty()) {
            break;
        }
    }
}

std::size_t busca_Cupon_Interpoladas(const CouponBands& interp, int k) {
    for (std::size_t e = 1; interp[e].Limite_Sup != 0; ++e) {
        if (interp[e].Nro_Cupon == k) {
            return e;
        }
    }
    return 0;
}

void Calcula_Tasa_Basica_Futuros_implicitos(const QString& sCodigo_Tasa, int n, const TReg_descriptor& RegDes,
                                            TDateTime dFecha, const TRegistro_Fechas& fechas,
                                            TArray_Mem_Desarr& table, bool& bTasas_Basicas_Cargadas,
                                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const int last = coupons::lastSlot(table);
    QString tipo, forma;
    double periodo = 0, basePct = 0;
    DM_ComunInversiones().Obtener_Base_Conversion(sCodigo_Tasa, tipo, periodo, forma, basePct, sModulo_Err,
                                                  sString_Err, Result);
    if (!Result) {
        return;
    }
    const QString realEstimado = table[n].Real_Estimado;
    if (periodo == RegDes.PERIODO_PAGO && !realEstimado.isEmpty()) {
        for (int k = n; k <= last; ++k) {
            table[k].Tasa_Basica = table[k].Tasa_Flujo;
        }
        bTasas_Basicas_Cargadas = true;
        return;
    }
    bool interpola = fechas.Fecha_Calculo != fechas.Fecha_Emision;
    for (int i = 1; interpola && i <= last && table[i].Nro_Cupon == i; ++i) {
        if (table[i].Fecha_Vcto == fechas.Fecha_Calculo) {
            interpola = false;
        }
    }
    const std::size_t nSlots = static_cast<std::size_t>(last) + 2;
    CouponBands interp(std::max(nSlots, kMinInterpolationEntries + 1));
    Bands eq(nSlots), sel(nSlots);
    Completa_limites_Cupones(n, fechas.Fecha_Calculo, table, interp);
    Carga_Valores_Tasas_Equivalentes(sCodigo_Tasa, dFecha, eq, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }
    Selecciona_Tasas_Utilizadas(eq, interp[1].Limite_Inf, interp[1].Limite_Sup, interpola, RegDes.PERIODO_PAGO,
                                realEstimado, sel);
    Actualiza_Valores_Tasas_Implicitas(realEstimado, RegDes.PERIODO_PAGO, sel);
    Interpolacion_Array_Tasas(realEstimado, interpola, sel, interp);
    if (!realEstimado.isEmpty()) {
        bTasas_Basicas_Cargadas = true;
    }
    for (int k = n; k <= last; ++k) {
        // A coupon without an entry keeps the basic rate it had.
        if (const std::size_t e = busca_Cupon_Interpoladas(interp, k); e != 0) {
            table[k].Tasa_Basica = interp[e].Tasa_Interpolada;
        }
        if (realEstimado.isEmpty()) {
            break;
        }
    }
}

}  // namespace

void Calcula_Tasa_Descuento_Futuro_Imp(const TRegFormulaPAR& RegFormulaPAR, const TRegFormulaTIR& RegFormulaTIR,
                                       const QString& sTipo_Instrumento, TArray_Mem_Desarr& Array_Mem_Desarr,
                                       const QString& sNemotecnico, const TReg_descriptor& RegDes,
                                       TRegistro_Fechas& Registro_Fechas, double fNominales_Compra,
                                       bool bConCupon, double fValor_Pte_UM_Compra, QString& sOrigen,
                                       QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const TDateTime dFecha_Calculo = Registro_Fechas.Fecha_Calculo;
    const TDateTime dFecha_Compra = Registro_Fechas.Fecha_Compra;
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    TArray_Mem_Desarr compra;
    int i = 0;
    double margen = 0, fTIR_Desarr = 0;
    const auto marginAtPurchase = [&]() {
        dm.Cupon_Vigente(compra, RegDes, dFecha_Compra, bConCupon, i, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return false;
        }
        const int last = coupons::lastSlot(compra);
        bool loaded = false;
        for (int k = std::max(i, 1); k <= last && compra[k].Nro_Cupon == k && !loaded; ++k) {
            Calcula_Tasa_Basica_Futuros_implicitos(compra[k].Tipo_Tasa, k, RegDes, dFecha_Compra, Registro_Fechas,
                                                   compra, loaded, sModulo_Err, sString_Err, Result);
            if (!Result) {
                return false;
            }
        }
        for (int k = 1; k <= last; ++k) {
            compra[k].Tasa_de_Descuento = compra[k].Tasa_Basica;
        }
        return detail::rateAtPurchase(RegFormulaPAR, RegFormulaTIR, sTipo_Instrumento, compra, sNemotecnico,
                                      RegDes, Registro_Fechas, fNominales_Compra, bConCupon, fValor_Pte_UM_Compra,
                                      sOrigen, margen, fTIR_Desarr, sModulo_Err, sString_Err, Result);
    };
    if (!detail::atPurchase(RegFormulaPAR, Array_Mem_Desarr, sNemotecnico, RegDes, Registro_Fechas, bConCupon,
                            compra, sModulo_Err, sString_Err, Result, marginAtPurchase)) {
        return;
    }
    if (dFecha_Calculo == dFecha_Compra) {
        Array_Mem_Desarr = std::move(compra);
    } else {
        // Only the coupon matters here: a failed search leaves the walk to start at the first.
        QString title, message;
        bool current = true;
        dm.Cupon_Vigente(Array_Mem_Desarr, RegDes, dFecha_Calculo, bConCupon, i, title, message, current);
        const int last = coupons::lastSlot(Array_Mem_Desarr);
        bool loaded = false;
        for (int k = std::max(i, 1); k <= last && !loaded; ++k) {
            Calcula_Tasa_Basica_Futuros_implicitos(Array_Mem_Desarr[k].Tipo_Tasa, k, RegDes, dFecha_Calculo,
                                                   Registro_Fechas, Array_Mem_Desarr, loaded, sModulo_Err,
                                                   sString_Err, Result);
            if (!Result) {
                return;
            }
        }
    }
    BaseRateDefinition definicion;
    DM_ComunInversiones().Obtener_Tasa_base(RegDes.TASA_VALOR_PTE, definicion, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return;
    }
    const int last = coupons::lastSlot(Array_Mem_Desarr);
    for (int k = std::max(i, 1); k <= last; ++k) {
        TRegArrayMemDesarr& c = Array_Mem_Desarr[k];
        c.Tasa_Riesgo = c.Tasa_Basica + margen;
        c.Tasa_de_Descuento = c.Tasa_Riesgo;
    }
}

}  // namespace Funciones_Valorizacion
