// A formula with an accrual start of its own values nothing before that date: the purchase and
// valuation dates are moved forward to it, never back.

#include "investments/DM_ComunInversiones.h"
#include "valuation/entry/Valoriza_General.h"

namespace Valoriza_General {

void Cambio_fecha_Devengamiento(TRegistro_Valoriza_In& Reg_Val_In, const TRegFormulaPAR& Reg_Formula_PAR,
                                const TRegFormulaTIR& Reg_Formula_TIR, TRegistro_Fechas& Reg_Fechas,
                                QString& Modulo_Err, QString& String_Err, bool& Result) {
    Result = true;
    const QString applies = QStringLiteral("S");
    if (Reg_Val_In.sInstrumento.contains(QLatin1String("FW-")) ||
        (Reg_Formula_PAR.Aplica_Devengamiento != applies &&
         Reg_Formula_TIR.Aplica_Devengamiento != applies)) {
        return;
    }
    const QString& sCodigo_Tratam = Reg_Formula_PAR.Tratam_Devengamiento.trimmed().isEmpty()
                                        ? Reg_Formula_TIR.Tratam_Devengamiento
                                        : Reg_Formula_PAR.Tratam_Devengamiento;
    TDateTime dFecha_Devengamiento = 0;
    DM_ComunInversiones().Tratamiento_Fecha(sCodigo_Tratam, Reg_Fechas, dFecha_Devengamiento, Modulo_Err,
                                            String_Err, Result);
    if (!Result) {
        return;
    }
    if (Reg_Val_In.Modulo_Llamado != QLatin1String("LIBRO VENTAS") &&
        Reg_Val_In.dFechaCompra < dFecha_Devengamiento) {
        Reg_Val_In.dFechaCompra = dFecha_Devengamiento;
    }
    if (Reg_Val_In.dFechaCalculo < dFecha_Devengamiento) {
        Reg_Val_In.dFechaCalculo = dFecha_Devengamiento;
        Reg_Fechas.Fecha_Calculo = dFecha_Devengamiento;
    }
}

}  // namespace Valoriza_General
