// Holidays and business days. A day is a business day unless it is a Saturday, a Sunday or a
// holiday of the division.

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Global_Var.h"
#include "session/common/DatabaseRoutines.h"
#include "session/dmBaseDatos.h"

namespace {

// The day reached from 'origin' stepping by 'step' days until 'count' business days are passed;
// like core::StepOffNonBusinessDays it gives up after core::kMaxNonBusinessRun non-business days
// in a row.
template <typename Holiday>
TDateTime passBusinessDays(TDateTime origin, double count, int step, Holiday isHoliday) {
    TDateTime day = origin;
    int run = 0;
    for (double passed = 0; passed < count && run < core::kMaxNonBusinessRun;) {
        day += step;
        if (core::IsWeekend(day) || isHoliday(day)) {
            ++run;
        } else {
            passed += 1;
            run = 0;
        }
    }
    return day;
}

}  // namespace

bool CommonDatabaseRoutines::feriado(const QString& sCodigo_Division, TDateTime dFecha) {
    if (sCodigo_Division.trimmed().isEmpty()) {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha, year, month, day);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_FERIADOS"
                       " WHERE Codigo_Division = :division AND Mes_Feriado = :mes AND Dia_Feriado = :dia"
                       "   AND (Ano_Feriado = 0 OR Ano_Feriado = :ano)"));
    q.bind(QStringLiteral(":division"), sCodigo_Division);
    q.bind(QStringLiteral(":mes"), month);
    q.bind(QStringLiteral(":dia"), day);
    q.bind(QStringLiteral(":ano"), year);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

bool CommonDatabaseRoutines::holidayFromCache(const QString& division, TDateTime date) {
    return holidayCache_ ? holidayCache_(division, date) : feriado(division, date);
}

bool CommonDatabaseRoutines::holidayOfRun(const QString& division, TDateTime date) {
    if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI")) {
        return holidayFromCache(division, date);
    }
    return feriado(division, date);
}

TDateTime CommonDatabaseRoutines::dia_habil_anterior(const QString& sCodigo_Division, TDateTime dFecha) {
    // The walk starts the day before the date, its time dropped.
    return core::StepOffNonBusinessDays(core::DateOf(dFecha) - 1, -1,
                                        [&](TDateTime day) { return holidayOfRun(sCodigo_Division, day); });
}

TDateTime CommonDatabaseRoutines::dia_habil_antes_despues(const QString& sCodigo_Division,
                                                          const QString& sDireccion, TDateTime dFecha) {
    const int step = sDireccion == QLatin1String("-") ? -1 : 1;
    // The walk starts at the date itself, its time kept. It never fails: a holiday that cannot be
    // read is reported and that day taken as a business day, so the walk still ends on a weekday.
    return core::StepOffNonBusinessDays(dFecha, step, [&](TDateTime day) {
        try {
            return holidayOfRun(sCodigo_Division, day);
        } catch (const core::DbError& error) {
            ShowError(error);
            return false;
        }
    });
}

int CommonDatabaseRoutines::diasHabiles(const QString& sCodigo_Division, TDateTime dFecha_Inicio,
                                        TDateTime dFecha_Termino) {
    const TDateTime start = core::DateOf(dFecha_Inicio);
    const TDateTime end = core::DateOf(dFecha_Termino);
    if (end < start) {
        return 0;
    }
    // Every non-business day from the start to the end, both included, is taken off the plain
    // difference: a start on a weekend or holiday is taken off although the difference never
    // counted it, as the callers' day counts expect.
    int days = static_cast<int>(end - start);
    for (TDateTime day = start; day <= end; day += 1) {
        if (core::IsWeekend(day) || holidayFromCache(sCodigo_Division, day)) {
            --days;
        }
    }
    return days;
}

TDateTime CommonDatabaseRoutines::suma_dias_habiles(const QString& sCodigo_Division, TDateTime dFecha_Origen,
                                                    double fDias_Suma) {
    return passBusinessDays(dFecha_Origen, fDias_Suma, 1,
                            [&](TDateTime day) { return feriado(sCodigo_Division, day); });
}

TDateTime CommonDatabaseRoutines::Resta_dias_habiles(const QString& sCodigo_Division, TDateTime dFecha_Origen,
                                                     double fDias_Suma) {
    return passBusinessDays(dFecha_Origen, fDias_Suma, -1,
                            [&](TDateTime day) { return holidayFromCache(sCodigo_Division, day); });
}
