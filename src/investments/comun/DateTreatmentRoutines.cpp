// Date treatments and the holidays of the run's holiday cache.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "investments/comun/DateTreatmentRoutines.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"

namespace {

const QString kNoDate = QStringLiteral("No existe fecha para: ");

// The reference codes both routines know; Tratamiento_Fecha also knows the three below.
TDateTime sharedReference(const QString& code, const TRegistro_Fechas& f) {
    if (code == QLatin1String("FECCALC")) {
        return f.Fecha_Calculo;
    }
    if (code == QLatin1String("FECCOMP")) {
        return f.Fecha_Compra;
    }
    if (code == QLatin1String("FECEMIS")) {
        return f.Fecha_Emision;
    }
    if (code == QLatin1String("FECVCTPER")) {
        return f.Fecha_Vcto_Periodo;
    }
    if (code == QLatin1String("FECINIPER")) {
        return f.Fecha_Inic_Periodo;
    }
    if (code == QLatin1String("FECPAGO")) {
        return f.Fecha_Pago;
    }
    return core::kNullDate;
}

TDateTime fullReference(const QString& code, const TRegistro_Fechas& f) {
    if (code == QLatin1String("FECOPERAC")) {
        return f.Fecha_Compra;
    }
    if (code == QLatin1String("FECVCTO")) {
        return f.Fecha_Vencimiento;
    }
    if (code == QLatin1String("FECHA")) {
        return f.Fecha_Parametro;
    }
    return sharedReference(code, f);
}

int wholeNumber(double value) {
    return static_cast<int>(core::RoundHalfEven(value));
}

}  // namespace

TDateTime DateTreatmentRoutines::IncDate(TDateTime date, int days, int months, int years) {
    try {
        return core::IncMonth(date, years * 12 + months) + days;
    } catch (const std::invalid_argument&) {
        return date + days;  // beyond the calendar: only the days move
    }
}

TDateTime DateTreatmentRoutines::forceDay(TDateTime date, int iDia) {
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(date, year, month, day);
    TDateTime forced = 0;
    if (!core::TryEncodeDate(year, month, std::min(iDia, core::DaysInMonth(year, month)), forced)) {
        return date;
    }
    return forced + (date - core::DateOf(date));
}

void DateTreatmentRoutines::Tratamiento_Fecha(const QString& sCodigo_Tratam,
                                              const TRegistro_Fechas& Registro_Fechas,
                                              TDateTime& Fecha_Result, QString& Modulo_Err,
                                              QString& String_Err, bool& Result) {
    Result = true;
    Fecha_Result = core::kNullDate;
    double fCantidad = 0;
    QString sUnidad;
    QString sHabiles;
    QString sAntes_Despues;
    QString sReferencia;
    QString sCodigo_Pais;
    double fDia = 0;
    QString sCondicion_Mes_Siguiente;
    DM_FuncionesMemory().Busca_Tratamiento_Fechas_Mem(core::Trim(sCodigo_Tratam), fCantidad, sUnidad,
                                                      sHabiles, sAntes_Despues, sReferencia, sCodigo_Pais,
                                                      fDia, sCondicion_Mes_Siguiente);
    Fecha_Result = fullReference(sReferencia, Registro_Fechas);
    if (Fecha_Result < 1) {
        Modulo_Err = QStringLiteral("Tratamiento Fecha (Modulo Comun Inversiones)");
        String_Err = kNoDate + sCodigo_Tratam;
        Result = false;
        return;
    }
    const TDateTime reference = Fecha_Result;
    if (fDia != 0) {
        Fecha_Result = forceDay(Fecha_Result, wholeNumber(fDia));
    }

    const bool backwards = sAntes_Despues == QLatin1String("A");
    const int count = wholeNumber(backwards ? -fCantidad : fCantidad);
    if (sUnidad == QLatin1String("DIA") && sHabiles == QLatin1String("S")) {
        Fecha_Result = backwards ? DM_Comun().Resta_dias_habiles(sCodigo_Pais, Fecha_Result, std::abs(count))
                                 : DM_Comun().suma_dias_habiles(sCodigo_Pais, Fecha_Result, std::abs(count));
    } else {
        Fecha_Result =
            IncDate(Fecha_Result, sUnidad == QLatin1String("DIA") ? count : 0,
                    sUnidad == QLatin1String("MES") ? count : 0, sUnidad == QLatin1String("ANO") ? count : 0);
    }
    if (sHabiles == QLatin1String("N")) {
        return;
    }

    Fecha_Result = core::StepOffNonBusinessDays(
        Fecha_Result, backwards ? -1 : 1,
        [&sCodigo_Pais](TDateTime day) { return DM_FuncionesMemory().Feriado_Mem(sCodigo_Pais, day); });
    // Only the month numbers count, so a move from December into January stays.
    if (sCondicion_Mes_Siguiente == QLatin1String("S") &&
        core::MonthOf(Fecha_Result) > core::MonthOf(reference)) {
        Fecha_Result = DM_Comun().Resta_dias_habiles(sCodigo_Pais, reference, 1);
    }
}

void DateTreatmentRoutines::Tratamiento_Fecha_Memory(const QString& sCodigo_Tratam,
                                                     const TRegistro_Fechas& Registro_Fechas,
                                                     TDateTime& Fecha_Result, QString& Modulo_Err,
                                                     QString& String_Err, bool& Result) {
    Result = true;
    const TReg_Tratam& tratam = DM_Global_Var().Reg_Tratam;
    Fecha_Result = sharedReference(core::Trim(tratam.Referencia), Registro_Fechas);
    if (Fecha_Result == core::kNullDate) {
        Modulo_Err = QStringLiteral("Tratamiento Fecha (ComunInversiones)");
        String_Err = kNoDate + sCodigo_Tratam;
        Result = false;
        return;
    }
    if (tratam.Dia != 0) {
        Fecha_Result = forceDay(Fecha_Result, wholeNumber(tratam.Dia));
    }
    if (tratam.Cantidad == 0) {
        return;
    }
    const bool backwards = tratam.Antes_Despues == QLatin1String("A");
    const int count = wholeNumber(backwards ? -tratam.Cantidad : tratam.Cantidad);
    Fecha_Result = IncDate(Fecha_Result, tratam.Unidad == QLatin1String("DIA") ? count : 0,
                           tratam.Unidad == QLatin1String("MES") ? count : 0,
                           tratam.Unidad == QLatin1String("ANO") ? count : 0);
    if (tratam.Habiles == QLatin1String("N")) {
        return;
    }
    Fecha_Result = core::StepOffNonBusinessDays(
        Fecha_Result, backwards ? -1 : 1,
        [this, &tratam](TDateTime day) { return Feriado_Memory(tratam.Codigo_Pais, day); });
}

bool DateTreatmentRoutines::Feriado_Memory(const QString& sCodigo_Division, TDateTime dFecha) {
    if (core::Trim(sCodigo_Division).isEmpty()) {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha, year, month, day);
    const TReg_Feriados& feriados = DM_Global_Var().Reg_Feriados;
    for (std::size_t i = 0; i < feriados.Ano_Feriado.size(); ++i) {
        if ((feriados.Ano_Feriado[i] == 0 || feriados.Ano_Feriado[i] == year) &&
            feriados.Mes_Feriado[i] == month && feriados.Dia_Feriado[i] == day) {
            return true;
        }
    }
    return false;
}
