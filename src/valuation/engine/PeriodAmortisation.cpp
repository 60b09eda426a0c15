// What the coupons maturing within a period repaid and capitalised on a holding.

#include "valuation/engine/PeriodAmortisation.h"

#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Global_Var.h"
#include "valuation/coupons/CouponTable.h"
#include "valuation/engine/OutstandingBalance.h"

namespace Rutinas_Informes {

namespace {

const QString kTitulo = QStringLiteral("Amortización del período");

// An amount in UM, readjusted into MC, with the readjustments and exchange difference between.
struct Readjusted {
    double um = 0;
    double mc = 0;
    double indexado = 0;
    double noIndexado = 0;
    double diferenciaTC = 0;
};

// Everything one Reajuste_Valor call needs besides the amount and the date it runs to.
struct Readjustment {
    const QString& sInstrumento;
    const QString& sMoneda_Instrum;
    const QString& sMoneda_Conver;
    TDateTime dFecha_Compra;
    TDateTime dFecha_Emision;
    const TReg_descriptor& RegDes;
    TArray_Mem_Desarr& table;

    // The amount's readjustment from the purchase to the date; false with the failure's texts.
    bool run(double amount, TDateTime hasta, Readjusted& r, QString& sModulo_Err, QString& sString_Err) const {
        QString indice;
        double noIndexadoUM = 0;
        bool ok = true;
        r.um = amount;
        Reajuste_Valor(sInstrumento, sMoneda_Instrum, sMoneda_Conver, dFecha_Compra, hasta, amount, dFecha_Compra,
                       dFecha_Emision, RegDes, false, table, indice, r.indexado, noIndexadoUM, r.noIndexado, r.mc,
                       r.diferenciaTC, sModulo_Err, sString_Err, ok);
        return ok;
    }
};

void add(Readjusted& total, const Readjusted& r) {
    total.um += r.um;
    total.mc += r.mc;
    total.indexado += r.indexado;
    total.noIndexado += r.noIndexado;
    total.diferenciaTC += r.diferenciaTC;
}

}  // namespace

void Amortizacion_Periodo(const QString& sInstrumento, const QString& sTipo_Instrumento, const QString& /*sCartera*/,
                          const TReg_descriptor& RegDes, TDateTime dFecha_Desde, TDateTime dFecha_Hasta,
                          TDateTime dFecha_Compra, TDateTime dFecha_Emision, double fValor_Nominal_Original,
                          double fValor_Nominal_Vigente, const QString& sMoneda_Instrum,
                          const QString& sMoneda_Conver, const QString& sEmpresa, const QString& sTransaccion,
                          const QString& sFolio_Interno, double fItem_Omd, TArray_Mem_Desarr& Array_Mem_Desarr,
                          double& fMonto_Amort_UM, double& fMonto_Amort_MC, double& fReajuste_Indexado_Amort,
                          double& fReajuste_No_Indexado_Amort, double& fMonto_Amort_Pagado_UM,
                          double& fMonto_Amort_Pagado_MC, double& fReajuste_Indexado_Amort_Pagado,
                          double& fReajuste_No_Indexado_Amort_Pagado, double& fMonto_Capitalizado_UM,
                          double& fMonto_Capitalizado_MC, double& fReajuste_Indexado_Capitalizado,
                          double& fReajuste_No_Indexado_Capitalizado, double& fDiferencia_TC_Amort_Cupon,
                          double& fDiferencia_TC_Amort_Cupon_Pagado, double& fDiferencia_TC_Capit_Cupon,
                          double fProporcion_ActualCost_SalInsol, double& fMonto_Amort_Actual_Cost_UM,
                          double& fMonto_Amort_Actual_Cost_MC, double& fReajuste_Indexado_Actual_Cost,
                          double& fReajuste_No_Indexado_Actual_Cost, double& fDiferencia_TC_Actual_Cost,
                          QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    Readjusted amort;
    Readjusted pagado;
    Readjusted capitalizado;
    Readjusted costo;

    const TDateTime desde = dFecha_Compra > dFecha_Desde ? dFecha_Compra : dFecha_Desde;
    const double B = RegDes.BASE_CONVERSION;
    const auto& global = DM_Global_Var();
    const bool costoPorCupon = global.SAmortizacion_Actual_Cost_base ==
                                   QLatin1String("Amortizacion_Capital_TIR_Capital") &&
                               sTipo_Instrumento == QLatin1String("S");

    if (B == 0) {
        sModulo_Err = kTitulo;
        sString_Err = QStringLiteral("Base Conversión de instrumento no puede ser igual a cero") +
                      QLatin1Char('\n') + RegDes.CODIGO_EMISOR + QLatin1Char('/') + RegDes.CODIGO_INSTRUMENTO +
                      QLatin1Char('/') + RegDes.SERIE;
        Result = false;
    } else {
        const Readjustment reajuste{sInstrumento,   sMoneda_Instrum, sMoneda_Conver,  dFecha_Compra,
                                    dFecha_Emision, RegDes,          Array_Mem_Desarr};
        const int last = coupons::lastSlot(Array_Mem_Desarr);
        for (int i = 1; i <= last && Result; ++i) {
            // Copied: the readjustments are handed the table.
            const TRegArrayMemDesarr& cupon = Array_Mem_Desarr[static_cast<std::size_t>(i)];
            const TDateTime d = cupon.Fecha_Vcto;
            const double amortizacion = cupon.Amortizacion_Original;
            const double capitalizadoCupon = cupon.Capitalizado_Cupon;
            if (d <= desde || d > dFecha_Hasta || (amortizacion == 0 && capitalizadoCupon == 0)) {
                continue;
            }

            double vendido = 0;
            DM_ComunInversiones().Determina_Nominales_Vendidos(d, sEmpresa, sTransaccion, sFolio_Interno, fItem_Omd,
                                                               vendido);
            const double tenido = fValor_Nominal_Original - vendido;

            Readjusted r;
            Result = reajuste.run(amortizacion * fValor_Nominal_Vigente / B, d, r, sModulo_Err, sString_Err);
            if (!Result) {
                break;
            }
            add(amort, r);

            Result = reajuste.run(amortizacion * tenido / B, d, r, sModulo_Err, sString_Err);
            if (!Result) {
                break;
            }
            add(pagado, r);

            if (costoPorCupon) {
                const auto& costos = global.Array_Mem_Amortizacion_Actual_Cost;
                // The discounting of this holding did not reach the coupon: no figure to give.
                if (static_cast<std::size_t>(i) >= costos.size()) {
                    sModulo_Err = kTitulo;
                    sString_Err = QStringLiteral("No existe valor presente de la amortización del cupón ") +
                                  QString::number(i) + QLatin1Char('\n') + RegDes.CODIGO_EMISOR +
                                  QLatin1Char('/') + RegDes.CODIGO_INSTRUMENTO + QLatin1Char('/') + RegDes.SERIE;
                    Result = false;
                    break;
                }
                Result = reajuste.run(costos[static_cast<std::size_t>(i)].ValorPteCupon * fValor_Nominal_Vigente / B,
                                      d, r, sModulo_Err, sString_Err);
                if (!Result) {
                    break;
                }
                add(costo, r);
            }

            const double k = capitalizadoCupon * fValor_Nominal_Vigente / B;
            double convertido = 0;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(sMoneda_Instrum, sMoneda_Conver, QStringLiteral("BC"), d, k,
                                                         convertido, sModulo_Err, sString_Err, Result);
            if (!Result) {
                break;
            }
            Result = reajuste.run(k, d, r, sModulo_Err, sString_Err);
            if (!Result) {
                break;
            }
            // Capitalised interest is taken into MC at each maturity's own value, not readjusted.
            r.mc = convertido;
            add(capitalizado, r);
        }
    }

    fMonto_Amort_UM = amort.um;
    fMonto_Amort_MC = amort.mc;
    fReajuste_Indexado_Amort = amort.indexado;
    fReajuste_No_Indexado_Amort = amort.noIndexado;
    fDiferencia_TC_Amort_Cupon = amort.diferenciaTC;
    fMonto_Amort_Pagado_UM = pagado.um;
    fMonto_Amort_Pagado_MC = pagado.mc;
    fReajuste_Indexado_Amort_Pagado = pagado.indexado;
    fReajuste_No_Indexado_Amort_Pagado = pagado.noIndexado;
    fDiferencia_TC_Amort_Cupon_Pagado = pagado.diferenciaTC;
    fMonto_Capitalizado_UM = capitalizado.um;
    fMonto_Capitalizado_MC = capitalizado.mc;
    fReajuste_Indexado_Capitalizado = capitalizado.indexado;
    fReajuste_No_Indexado_Capitalizado = capitalizado.noIndexado;
    fDiferencia_TC_Capit_Cupon = capitalizado.diferenciaTC;
    if (!costoPorCupon) {
        const double p = fProporcion_ActualCost_SalInsol;
        costo = {amort.um * p, amort.mc * p, amort.indexado * p, amort.noIndexado * p, amort.diferenciaTC * p};
    }
    fMonto_Amort_Actual_Cost_UM = costo.um;
    fMonto_Amort_Actual_Cost_MC = costo.mc;
    fReajuste_Indexado_Actual_Cost = costo.indexado;
    fReajuste_No_Indexado_Actual_Cost = costo.noIndexado;
    fDiferencia_TC_Actual_Cost = costo.diferenciaTC;
}

}  // namespace Rutinas_Informes
