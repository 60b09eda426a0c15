// Next maturities by maturity type and the variable maturity dates of tickers.

#include <optional>
#include <stdexcept>

#include "core/Rounding.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/MaturityDateRoutines.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace {

core::Database& database() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString dayOf(const QString& column) {
    return database().dialect().dateToDay(column);
}

// The rows of the ticker's version valid at the day: the latest Fecha_Vig on or before it among
// the rows that carry a date. Binds :nemotecnico, :nemotecnico_v and :fecha_vig.
QString validVersionFilter() {
    return QStringLiteral(
               " AND %1 = (SELECT MAX(%2) FROM YQ_FIN_NEM_FECHAS v"
               "            WHERE v.Codigo_Nemotecnico = :nemotecnico_v"
               "              AND v.Fecha_Vencimiento IS NOT NULL AND %2 <= :fecha_vig)")
        .arg(dayOf(QStringLiteral("Fecha_Vig")), dayOf(QStringLiteral("v.Fecha_Vig")));
}

void bindValidVersion(core::Query& q, const QString& sNemotecnico, TDateTime dfecha_Vig) {
    q.bind(QStringLiteral(":nemotecnico_v"), sNemotecnico);
    q.bindDate(QStringLiteral(":fecha_vig"), core::DateOf(dfecha_Vig));
}

// Coupon iNro_Cupon's variable date: from the version valid at the day when one is given, else
// from the latest version (a company without versions has only one).
std::optional<TDateTime> variableDate(const QString& sNemotecnico, double fNro_Cupon,
                                      const TDateTime* dfecha_Vig) {
    core::Query q(database());
    q.prepare(QStringLiteral("SELECT Fecha_Vencimiento FROM YQ_FIN_NEM_FECHAS"
                             " WHERE Codigo_Nemotecnico = :nemotecnico AND Nro_Cupon = :cupon"
                             "   AND Fecha_Vencimiento IS NOT NULL") +
              (dfecha_Vig ? validVersionFilter()
                          : QStringLiteral(" ORDER BY CASE WHEN Fecha_Vig IS NULL THEN 1 ELSE 0 END,"
                                           " Fecha_Vig DESC")));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":cupon"), fNro_Cupon);
    if (dfecha_Vig) {
        bindValidVersion(q, sNemotecnico, *dfecha_Vig);
    }
    q.exec();
    if (!q.next()) {
        return std::nullopt;
    }
    return q.asDate(0);
}

}  // namespace

bool MaturityDateRoutines::calendarMaturity(const QString& sTipo_vencimiento, std::uint16_t wDia_Vencimiento,
                                            std::uint16_t wPeriodo_Pago, TDateTime& dfecha) {
    if (sTipo_vencimiento == QLatin1String("UD") || sTipo_vencimiento == QLatin1String("SD")) {
        const TDateTime moved = DM_ComunInversiones().suma_lapso(dfecha, wPeriodo_Pago, 1);
        int year = 0;
        int month = 0;
        int day = 0;
        core::DecodeDate(moved, year, month, day);
        const int lastDay = DM_Comun().ultimo_dia_mes(month, year);
        if (sTipo_vencimiento == QLatin1String("UD")) {
            dfecha = core::EncodeDate(year, month, lastDay);
            return true;
        }
        if (wDia_Vencimiento == 0) {
            throw std::invalid_argument("payment day 0 forms no maturity date");
        }
        dfecha = core::EncodeDate(year, month, wDia_Vencimiento > lastDay ? lastDay : wDia_Vencimiento);
        return true;
    }
    if (sTipo_vencimiento == QLatin1String("CD")) {
        dfecha = dfecha + wDia_Vencimiento;
        return true;
    }
    return false;
}

bool MaturityDateRoutines::siguiente_periodo(const QString& sNemotecnico, const QString& sTipo_vencimiento,
                                             int iNro_Cupon, std::uint16_t wDia_Vencimiento,
                                             std::uint16_t wPeriodo_Pago,
                                             [[maybe_unused]] const QString& sTasa_Flotante,
                                             TDateTime dfecha) {
    if (sTipo_vencimiento == QLatin1String("UD") || sTipo_vencimiento == QLatin1String("SD")) {
        std::uint16_t day = wDia_Vencimiento;
        if (sTipo_vencimiento == QLatin1String("UD")) {
            int year = 0;
            int month = 0;
            int startDay = 0;
            core::DecodeDate(dfecha, year, month, startDay);
            day = static_cast<std::uint16_t>(DM_Comun().ultimo_dia_mes(month, year));
        }
        dFecha_Siguiente_Periodo = DM_ComunInversiones().suma_lapso(dfecha, wPeriodo_Pago, day);
        return true;
    }
    // A date that cannot be read is no date found.
    try {
        const std::optional<TDateTime> date = variableDate(sNemotecnico, iNro_Cupon, nullptr);
        if (!date) {
            return false;
        }
        dFecha_Siguiente_Periodo = *date;
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

void MaturityDateRoutines::Proximo_vencimiento(const QString& sNemotecnico, const QString& sTipo_vencimiento,
                                               int iNro_Cupon, std::uint16_t wDia_Vencimiento,
                                               std::uint16_t wPeriodo_Pago,
                                               [[maybe_unused]] const QString& sTasa_Flotante,
                                               TDateTime& dfecha, bool& Result) {
    Result = true;
    if (calendarMaturity(sTipo_vencimiento, wDia_Vencimiento, wPeriodo_Pago, dfecha)) {
        return;
    }
    try {
        const std::optional<TDateTime> date = variableDate(sNemotecnico, iNro_Cupon, nullptr);
        if (date) {
            dfecha = *date;
        } else {
            Result = false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void MaturityDateRoutines::Proximo_vencimiento_Vig(const QString& sNemotecnico,
                                                   const QString& sTipo_vencimiento, int iNro_Cupon,
                                                   std::uint16_t wDia_Vencimiento,
                                                   std::uint16_t wPeriodo_Pago,
                                                   [[maybe_unused]] const QString& sTasa_Flotante,
                                                   TDateTime& dfecha, TDateTime dfecha_Vig,
                                                   QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = QStringLiteral("Proximo Vencimiento Vigente");
    Result = true;
    if (calendarMaturity(sTipo_vencimiento, wDia_Vencimiento, wPeriodo_Pago, dfecha)) {
        return;
    }
    try {
        const std::optional<TDateTime> date = variableDate(sNemotecnico, iNro_Cupon, &dfecha_Vig);
        if (date) {
            dfecha = *date;
            return;
        }
        Result = false;
        sString_Err = QStringLiteral("No se encontraron fechas variables para nemotecnico: ") + sNemotecnico +
                      QStringLiteral(" al ") + core::DateToStr(dfecha_Vig);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void MaturityDateRoutines::leer_fecha_variable(const QString& sNemotecnico, double fNRO_CUPONES,
                                               TDateTime& dFecha, bool& Result) {
    Result = true;
    try {
        const std::optional<TDateTime> date = variableDate(sNemotecnico, fNRO_CUPONES, nullptr);
        if (date) {
            dFecha = *date;
        } else {
            Result = false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void MaturityDateRoutines::Carga_Fechas_Variables_Vig(const QString& sNemotecnico, TDateTime dfecha_Vig,
                                                      TArray_Mem_Desarr& Array_Mem_Desarr,
                                                      QString& Modulo_Err, QString& sString_Err,
                                                      bool& Result) {
    Modulo_Err = QStringLiteral("Carga_Fechas_Variables_Vig");
    try {
        core::Query q(database());
        q.prepare(
            QStringLiteral("SELECT Nro_Cupon, Fecha_Vencimiento FROM YQ_FIN_NEM_FECHAS"
                           " WHERE Codigo_Nemotecnico = :nemotecnico AND Fecha_Vencimiento IS NOT NULL") +
            validVersionFilter() + QStringLiteral(" ORDER BY Nro_Cupon"));
        q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
        bindValidVersion(q, sNemotecnico, dfecha_Vig);
        q.exec();
        for (std::size_t k = 1; q.next(); ++k) {
            if (core::Int(q.asDouble(0)) != static_cast<double>(k)) {
                sString_Err = QStringLiteral("Error en secuencia fechas variables para nemotecnico: ") +
                              sNemotecnico + QStringLiteral(" al ") + core::DateToStr(dfecha_Vig);
                Result = false;
                return;
            }
            if (Array_Mem_Desarr.size() <= k) {
                Array_Mem_Desarr.resize(k + 1);
            }
            Array_Mem_Desarr[k].Fecha_Vcto = q.asDate(1);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}
