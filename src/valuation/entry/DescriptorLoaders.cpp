// unity-build: separate (its file-local names repeat those of a file beside it)
// The descriptor of a position: the series' own, or one put together from the instrument's or the
// ticker's definition for positions valued without descriptor ("U", "N").

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

const QString kTitle = QStringLiteral("Valoriza General");

void setIdentity(TReg_descriptor& RegDes, const QString& sEmisor, const QString& sInstrumento,
                 const QString& sSerie) {
    RegDes.CODIGO_EMISOR = sEmisor;
    RegDes.CODIGO_INSTRUMENTO = sInstrumento;
    RegDes.SERIE = sSerie;
}

// One coupon on a base of 100 at the position's own unit and issue rate.
void setSingleCoupon(TReg_descriptor& RegDes, const QString& sUnidadMonetaria, double fTasaEmision) {
    RegDes.UNIDAD_MON = sUnidadMonetaria;
    RegDes.TASA_EMISION = fTasaEmision;
    RegDes.BASE_ORIGINAL = 100;
    RegDes.BASE_CONVERSION = 100;
    RegDes.NRO_CUPONES = 1;
    RegDes.COD_CALC_PAR_D_Old = RegDes.COD_CALC_PAR_D;
    RegDes.COD_CALC_TIR_D_Old = RegDes.COD_CALC_TIR_D;
}

void fromInstrument(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                    const QString& sUnidadMonetaria, double fTasaEmision, TReg_descriptor& RegDes,
                    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    QString sSi_No_Descriptor;
    if (valuation_entry::batchMode()) {
        DM_FuncionesMemory().Leer_Instrumento_Mem(sInstrumento, sSi_No_Descriptor, RegDes.TASA_VALOR_PAR,
                                                  RegDes.TASA_VALOR_PTE, Result, RegDes.COD_CALC_PAR_D,
                                                  RegDes.COD_CALC_TIR_D);
    } else {
        DM_ComunInversiones().Leer_Instrumento(sInstrumento, sSi_No_Descriptor, RegDes.TASA_VALOR_PAR,
                                               RegDes.TASA_VALOR_PTE, RegDes.COD_CALC_PAR_D,
                                               RegDes.COD_CALC_TIR_D, Result);
    }
    if (!Result) {
        sModulo_Err = kTitle;
        sString_Err = QStringLiteral("No existe definición para instrumento: ") + sInstrumento;
        return;
    }
    setIdentity(RegDes, sEmisor, sInstrumento, sSerie);
    setSingleCoupon(RegDes, sUnidadMonetaria, fTasaEmision);
    RegDes.OPCION_PREPAGO = QStringLiteral("N");
}

void fromTicker(const QString& sNemotecnico, const QString& sEmisor, const QString& sInstrumento,
                const QString& sSerie, const QString& sUnidadMonetaria, double fTasaEmision,
                TReg_descriptor& RegDes, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    QString sEmisor_Nemotecnico;
    DM_ComunInversiones().Leer_Nemotecnico_Sin_Descriptor(sNemotecnico, RegDes.TASA_VALOR_PAR,
                                                          RegDes.COD_CALC_PAR_D, sEmisor_Nemotecnico, Result);
    if (!Result) {
        sModulo_Err = kTitle;
        sString_Err = QStringLiteral("No existe definición para nemotecnico: ") + sNemotecnico;
        return;
    }
    RegDes.COD_CALC_TIR_D = RegDes.COD_CALC_PAR_D;
    RegDes.TASA_VALOR_PTE = RegDes.TASA_VALOR_PAR;
    setIdentity(RegDes, sEmisor, sInstrumento, sSerie);
    setSingleCoupon(RegDes, sUnidadMonetaria, fTasaEmision);
    RegDes.Variacion_Cambiaria = false;
    RegDes.TASA_FLOTANTE = QStringLiteral("N");
}

// dFecha_Vig null: the current descriptor.
void loadDescriptor(const QString& sTipo_Instrumento, const QString& sNemotecnico, const QString& sEmisor,
                    const QString& sInstrumento, const QString& sSerie, const TDateTime* dFecha_Vig,
                    const QString& sUnidadMonetaria, double fTasaEmision, TReg_descriptor& RegDes,
                    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    setIdentity(RegDes, sEmisor, sInstrumento, sSerie);
    if (!dFecha_Vig) {
        RegDes.Fecha_Carga_Array_Mem = 0;
    }
    if (sTipo_Instrumento == QLatin1String("U")) {
        fromInstrument(sEmisor, sInstrumento, sSerie, sUnidadMonetaria, fTasaEmision, RegDes, sModulo_Err,
                       sString_Err, Result);
    } else if (sTipo_Instrumento == QLatin1String("N")) {
        fromTicker(sNemotecnico, sEmisor, sInstrumento, sSerie, sUnidadMonetaria, fTasaEmision, RegDes,
                   sModulo_Err, sString_Err, Result);
    } else if (dFecha_Vig) {
        DM_ComunInversiones().Carga_Descriptor_Vig(sEmisor, sInstrumento, sSerie, *dFecha_Vig, RegDes,
                                                   sModulo_Err, sString_Err, Result);
    } else {
        DM_ComunInversiones().Carga_Descriptor(sEmisor, sInstrumento, sSerie, RegDes, sModulo_Err,
                                               sString_Err, Result);
    }
}

}  // namespace

namespace Valoriza_General {

void Carga_RegDes(const QString& sTipo_Instrumento, const QString& sNemotecnico, const QString& sEmisor,
                  const QString& sInstrumento, const QString& sSerie, const QString& sUnidadMonetaria,
                  double fTasaEmision, TReg_descriptor& RegDes, QString& sModulo_Err, QString& sString_Err,
                  bool& Result) {
    loadDescriptor(sTipo_Instrumento, sNemotecnico, sEmisor, sInstrumento, sSerie, nullptr, sUnidadMonetaria,
                   fTasaEmision, RegDes, sModulo_Err, sString_Err, Result);
}

void Carga_RegDes_Vig(const QString& sTipo_Instrumento, const QString& sNemotecnico, const QString& sEmisor,
                      const QString& sInstrumento, const QString& sSerie, TDateTime dFecha_Vig,
                      const QString& sUnidadMonetaria, double fTasaEmision, TReg_descriptor& RegDes,
                      QString& sModulo_Err, QString& sString_Err, bool& Result) {
    loadDescriptor(sTipo_Instrumento, sNemotecnico, sEmisor, sInstrumento, sSerie, &dFecha_Vig,
                   sUnidadMonetaria, fTasaEmision, RegDes, sModulo_Err, sString_Err, Result);
}

}  // namespace Valoriza_General
