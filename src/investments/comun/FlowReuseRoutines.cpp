// Ticker rewriting and the reuse check of a loaded descriptor and coupon table.

#include "investments/comun/FlowReuseRoutines.h"

#include "caches/DM_FuncionesMemory.h"
#include "caches/ImplicitIssueCaches.h"
#include "investments/DM_ComunInversiones.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace {

// The coupon slot n of a table, a slot the table does not reach reading as an empty coupon.
const TRegArrayMemDesarr& coupon(const TArray_Mem_Desarr& table, int n) {
    static const TRegArrayMemDesarr none;
    return n >= 1 && static_cast<size_t>(n) < table.size() ? table[static_cast<size_t>(n)] : none;
}

// Two digits of the year for the rewritten ticker.
QString yearDigits(TDateTime date) {
    return QStringLiteral("%1").arg(core::YearOf(date) % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

void FlowReuseRoutines::Cambia_Nemotecnico(const TArray_Mem_Desarr& Array_Mem_Desarr, TDateTime dFecha,
                                           TDateTime dFecha_Emision, bool bConCupon,
                                           const TReg_descriptor& RegDes, QString& sNemotecnico,
                                           QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    const QString wildcards = sNemotecnico.mid(6, 2);
    if (wildcards != QLatin1String("**") && wildcards != QLatin1String(" *") &&
        wildcards != QLatin1String(" &")) {
        return;
    }
    const int last = Array_Mem_Desarr.lastCoupon;
    if (dFecha > coupon(Array_Mem_Desarr, last).Fecha_Vcto) {
        sModulo_Err = QStringLiteral("Cupon vigente en Tabla de Desarrollo");
        sString_Err = QStringLiteral("No se encontro cupon vigente con fecha:") + core::DateToStr(dFecha) +
                      QStringLiteral("\nPara Emisor      : ") + RegDes.CODIGO_EMISOR +
                      QStringLiteral("\n     Instrumento : ") + RegDes.CODIGO_INSTRUMENTO +
                      QStringLiteral("\n     Serie       : ") + RegDes.SERIE + QStringLiteral(".");
        Result = false;
        return;
    }
    int i = 1;
    while (i < last && coupon(Array_Mem_Desarr, i).Fecha_Vcto < dFecha) {
        ++i;
    }
    // On a maturity date the coupon still belongs to a holder with coupon, unless it was cut.
    if (i < RegDes.NRO_CUPONES && dFecha == coupon(Array_Mem_Desarr, i).Fecha_Vcto &&
        (!bConCupon || coupon(Array_Mem_Desarr, i).Cupon_Cortado)) {
        ++i;
    }
    const bool cut = coupon(Array_Mem_Desarr, i).Cupon_Cortado;
    if (cut && coupon(Array_Mem_Desarr, i + 1).Cupon_Cortado) {
        return;
    }
    if (cut) {
        if (sNemotecnico.indexOf(QLatin1Char('&')) == 6 || sNemotecnico.indexOf(QLatin1Char('*')) == 6) {
            sNemotecnico[6] = QLatin1Char(' ');
        }
        return;
    }
    if (sNemotecnico.at(7) == QLatin1Char('&')) {
        if (!implicit_issue::decodable(dFecha_Emision)) {
            sString_Err = QStringLiteral("Error en fecha de emisión al convertir Nemotecnico");
            Result = false;
            return;
        }
        QString rewritten = sNemotecnico.leftJustified(10, QLatin1Char(' '));
        rewritten.replace(6, 2, rewritten.mid(8, 2));
        rewritten.replace(8, 2, yearDigits(dFecha_Emision));
        sNemotecnico = rewritten;
    }
    if (sNemotecnico.at(7) == QLatin1Char('*')) {
        sNemotecnico.replace(6, 2, QStringLiteral("01"));
    }
}

void FlowReuseRoutines::Valida_Descriptor_Flujos_Cargados(TRegistro_Valoriza_In& Reg_Val_In,
                                                          TRegistro_Valoriza_Out& Reg_Val_Out,
                                                          const QString& sNemotecnico, const QString& sEmisor,
                                                          const QString& sInstrumento, const QString& sSerie,
                                                          const QString& sTipo_Instrum,
                                                          const QString& sTransaccion) {
    Q_UNUSED(sTransaccion);
    const bool isSeries = sTipo_Instrum == QLatin1String("S");
    double cutCoupons = 0;
    if (isSeries) {
        const bool fromDatabase = DM_Variables_Menu().sImplica_NOMEM == QLatin1String("S");
        const auto cutOf = [fromDatabase](const QString& ticker) {
            return fromDatabase ? DM_ComunInversiones().Cupones_Cortados_Nemotecnico(ticker)
                                : DM_FuncionesMemory().Cupones_Cortados_Nemotecnico_Mem(ticker);
        };
        // Companies that keep descriptor versions ask the database at the position's date either way.
        if (DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario,
                                           QStringLiteral("FECHAVIG"))) {
            cutCoupons = DM_ComunInversiones().Cupones_Cortados_Nemotecnico_Vig(sNemotecnico,
                                                                                Reg_Val_In.dFechaCalculo);
        } else {
            cutCoupons = cutOf(sNemotecnico);
        }
        if (cutCoupons == 0 && !Reg_Val_In.Nemotecnico_Original.isEmpty()) {
            cutCoupons = cutOf(Reg_Val_In.Nemotecnico_Original);
        }
    }

    TReg_descriptor& held = Reg_Val_Out.RegDes;
    held.Codigo_Emisor_Old.clear();
    held.Codigo_Instrumento_Old.clear();
    held.Serie_Old.clear();
    const bool reusable = sNemotecnico == Reg_Val_Out.Nemotecnico && isSeries &&
                          sEmisor == Reg_Val_In.sEmisor && sInstrumento == Reg_Val_In.sInstrumento &&
                          sSerie == Reg_Val_In.sSerie && held.TASA_FLOTANTE == QLatin1String("N") &&
                          cutCoupons == 0;
    if (reusable) {
        held.Codigo_Emisor_Old = held.CODIGO_EMISOR;
        held.Codigo_Instrumento_Old = held.CODIGO_INSTRUMENTO;
        held.Serie_Old = held.SERIE;
    }
    Reg_Val_In.Tabla_Desarr_Cargada = reusable ? QStringLiteral("SI") : QStringLiteral("NO");
    Reg_Val_In.Descriptor_Cargado = QStringLiteral("NO");
}
