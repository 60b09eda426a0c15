// unity-build: separate (its file-local names repeat those of a file beside it)
#include "real_estate/book_value/BookValueCalculation.h"

#include <QMap>
#include <algorithm>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "real_estate/book_value/IdentifierStore.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

namespace {

double round0(double value) { return DM_Comun().Redondeo(0, value); }
double round4(double value) { return DM_Comun().Redondeo(4, value); }

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

TDateTime lastDayOfPreviousMonth(TDateTime date) {
    int year = 0, month = 0, day = 0;
    core::DecodeDate(date, year, month, day);
    if (--month == 0) {
        month = 12;
        --year;
    }
    return core::EndOfMonth(core::EncodeDate(year, month, 1));
}

QString identifierText(const QString& identificador) { return QStringLiteral("Identificador: ") + identificador; }

QString missingIndex(const QString& identificador, TDateTime date) {
    return identifierText(identificador) + QStringLiteral(", No se encontro Valor IPC al ") + core::DateToStr(date);
}

}  // namespace

BookValueDates BookValueDates::of(TDateTime proceso) {
    int year = 0, month = 0, day = 0;
    core::DecodeDate(proceso, year, month, day);
    BookValueDates dates;
    dates.proceso = proceso;
    dates.periodoAnt = core::EncodeDate(year - 1, 12, 31);
    dates.ipcAnt = core::EncodeDate(year - 1, 11, 30);
    dates.ipc = lastDayOfPreviousMonth(proceso);
    return dates;
}

int monthDifference(TDateTime from, TDateTime to) {
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    core::DecodeDate(from, y1, m1, d1);
    core::DecodeDate(to, y2, m2, d2);
    return 12 * (y2 - y1) + (m2 - m1);
}

BookValueOutcome computeBookValue(const BookValueInput& in, const BookValueDates& dates, const BookValueLookups& lookups) {
    const auto fail = [&](const QString& text) { return BookValueOutcome{std::nullopt, text}; };
    const bool opening = in.fechaCompra <= dates.periodoAnt;
    if (opening && !in.depreciacionAcumuladaAnt)
        return fail(identifierText(in.identificador) + QStringLiteral(", No se encontro Informacion del Periodo Anterior"));
    if (in.tipo != QLatin1String("TERINL") && in.vidaAsignada == 0)
        return fail(identifierText(in.identificador) + QStringLiteral(", No se encontro Vida Util Asignada"));
    if (in.ipcPeriodo.value_or(0) == 0) return fail(missingIndex(in.identificador, dates.ipc));
    if (in.ipcPeriodoAnt.value_or(0) == 0) return fail(missingIndex(in.identificador, dates.ipcAnt));

    const double depAnt = opening ? *in.depreciacionAcumuladaAnt : 0;
    const double cormonAnt = opening ? in.cormonAcumAnt : 0;
    const double cormonDepAnt = opening ? in.cormonAcumDepreciacionAnt : 0;
    BookValueResult r;

    // Life used: at most the assigned life; a life that ended before the date runs no months this year.
    double meses = in.vidaPeriodo;
    if (in.vidaUtilizada <= in.vidaAsignada) {
        r.vidaUtilizada = in.vidaUtilizada;
    } else {
        r.vidaUtilizada = in.vidaAsignada;
        meses = 0;
    }
    r.vidaPorUsar = std::max(0.0, in.vidaAsignada - r.vidaUtilizada);

    double base = 0, vidaApertura = 0;
    if (opening) {
        base = *in.ipcPeriodoAnt;
        vidaApertura = in.vidaPorUsarAnt;
    } else {
        // A purchase of the year: indexed from the end of its purchase month, over the months it ran.
        const TDateTime finMesCompra = core::EndOfMonth(in.fechaCompra);
        const std::optional<double> value = lookups.ipcAt(finMesCompra);
        if (!value) return fail(missingIndex(in.identificador, finMesCompra));
        base = *value;
        vidaApertura = in.vidaAsignada;
        meses = r.vidaUtilizada;
    }

    double depreciacion = 0;  // of the year, also when not stored
    if (*in.ipcPeriodo <= 0 || base <= 0) {
        r.depreciacionAcumulada = round0(depAnt);
    } else {
        r.variacionIpc = round4(*in.ipcPeriodo / base - 1);
        if (vidaApertura <= 0) {
            r.depreciacionAcumulada = round0(depAnt);
        } else {
            const double mensual = round0((in.valorCompra + cormonAnt - cormonDepAnt - depAnt) / vidaApertura);
            if (meses != 0) {
                depreciacion = mensual * meses;
            } else {
                // The life ended within the year: the months from the opening to its last month.
                const TDateTime fin = lookups.fechaVidaUtil(in.identificador.trimmed(), 0);
                depreciacion = fin == core::kNullDate ? 0 : mensual * DM_Comun().MonthsBetween(dates.periodoAnt, fin);
            }
            if (lookups.noDeprecia(in.tipo.trimmed())) depreciacion = 0;
            r.depreciacionAcumulada = round0(depAnt + depreciacion);
            r.depreciacionEjercicio = meses != 0 ? depreciacion : 0;
        }
    }

    const double costoApertura = in.valorCompra + cormonAnt;
    const double depApertura = depAnt + cormonDepAnt;
    if (r.vidaPorUsar > 0 || isLand(in.tipo)) {
        r.cormonEjercicio = round0(costoApertura * r.variacionIpc);
        r.cormonEjercicioDepreciacion = round0(depApertura * r.variacionIpc);
        r.cormonAcum = round0(cormonAnt + r.cormonEjercicio);
        r.cormonDepreciacionEjercicio = round0(r.depreciacionEjercicio * r.variacionIpc);
        r.cormonAcumDepreciacion = round0(cormonDepAnt + r.cormonEjercicioDepreciacion + r.cormonDepreciacionEjercicio);
    } else {
        // The life is exhausted: the correction runs up to the end of the life only.
        const TDateTime fin = lookups.fechaVidaUtil(in.identificador.trimmed(), 1);
        if (fin == core::kNullDate) {
            r.cormonAcum = round0(cormonAnt);
            r.cormonDepreciacionEjercicio = round0(r.depreciacionEjercicio * r.variacionIpc);
            r.cormonAcumDepreciacion = round0(cormonDepAnt + r.cormonDepreciacionEjercicio);
        } else {
            const std::optional<double> value = lookups.ipcAt(fin);
            if (!value) return fail(missingIndex(in.identificador, fin));
            const double variacionFin = round4(*value / base - 1);
            const double correccionCosto = round0(costoApertura * variacionFin);
            const double correccionDep = round0(depApertura * variacionFin);
            r.cormonAcum = round0(cormonAnt + correccionCosto);
            r.cormonDepreciacionEjercicio = round0(depreciacion * variacionFin);
            r.cormonAcumDepreciacion = round0(cormonDepAnt + correccionDep + r.cormonDepreciacionEjercicio);
            if (meses == 0) r.cormonDepreciacionEjercicio = 0;
        }
    }
    r.valorNetoContable = round0(in.valorCompra + r.cormonAcum - r.depreciacionAcumulada - r.cormonAcumDepreciacion);
    r.vidaUtilizadaPeriodo = meses;
    return {r, {}};
}

BookValueCalculation::BookValueCalculation() {
    errors.setName(QStringLiteral("T_Paradox"));
    errors.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    errors.addField(QStringLiteral("Error"), core::FieldType::String, 200);
}

void BookValueCalculation::addError(const QString& text) {
    errors.append();
    errors.setValue(QStringLiteral("Modulo"), module);
    errors.setValue(QStringLiteral("Error"), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    errors.post();
}

namespace {

std::vector<BookValueInput> selectIdentifiers(const BookValueDates& dates) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT b.IDENTIFICADOR, b.TIPO, b.FECHA_COMPRA, b.VALOR_COMPRA, b.VIDA_UTIL_ASIGNADA,"
        " v.DEPRECIACION_ACUMULADA, v.CORMON_ACUM, v.CORMON_ACUM_DEPRECIACION, v.VIDA_UTIL_POR_USAR,"
        " (SELECT MAX(c.Valor_Moneda) FROM YQ_SYS_VAL_CAMBIO c WHERE c.Cod_Moneda = 'IPC' AND c.Tipo_De_Paridad = 'BC'"
        " AND c.Fecha_Paridad = :ipcAnt) AS IPC_PERIODO_ANT,"
        " (SELECT MAX(c.Valor_Moneda) FROM YQ_SYS_VAL_CAMBIO c WHERE c.Cod_Moneda = 'IPC' AND c.Tipo_De_Paridad = 'BC'"
        " AND c.Fecha_Paridad = :ipc) AS IPC_PERIODO"
        " FROM YQ_BRAIZ b LEFT JOIN YQ_BRAIZ_VALORES v ON v.IDENTIFICADOR = b.IDENTIFICADOR AND v.FECHA = :ant"
        " WHERE b.FECHA_COMPRA <= :proceso AND (b.FECHA_BAJA IS NULL OR b.FECHA_BAJA > :baja)"
        " ORDER BY b.IDENTIFICADOR"));
    q.bindDate(QStringLiteral(":ipcAnt"), dates.ipcAnt);
    q.bindDate(QStringLiteral(":ipc"), dates.ipc);
    q.bindDate(QStringLiteral(":ant"), dates.periodoAnt);
    q.bindDate(QStringLiteral(":proceso"), dates.proceso);
    q.bindDate(QStringLiteral(":baja"), dates.proceso);
    q.exec();
    const auto optional = [&q](int column) { return q.isNull(column) ? std::nullopt : std::optional<double>(q.asDouble(column)); };
    std::vector<BookValueInput> rows;
    while (q.next()) {
        BookValueInput in;
        in.identificador = q.asString(0).trimmed();
        in.tipo = q.asString(1).trimmed();
        in.fechaCompra = q.asDate(2);
        in.valorCompra = q.asDouble(3);
        in.vidaAsignada = q.asDouble(4);
        in.depreciacionAcumuladaAnt = optional(5);
        in.cormonAcumAnt = q.asDouble(6);
        in.cormonAcumDepreciacionAnt = q.asDouble(7);
        in.vidaPorUsarAnt = q.asDouble(8);
        in.ipcPeriodoAnt = optional(9);
        in.ipcPeriodo = optional(10);
        in.vidaUtilizada = monthDifference(in.fechaCompra, dates.proceso) + 1;
        in.vidaPeriodo = monthDifference(dates.periodoAnt, dates.proceso);
        rows.push_back(in);
    }
    return rows;
}

TDateTime firstDateWithLifeLeft(const QString& identificador, double vidaPorUsar) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT MIN(FECHA) FROM YQ_BRAIZ_VALORES WHERE IDENTIFICADOR = :id AND VIDA_UTIL_POR_USAR = :v"));
    q.bind(QStringLiteral(":id"), identificador);
    q.bind(QStringLiteral(":v"), vidaPorUsar);
    q.exec();
    return q.next() && !q.isNull(0) ? q.asDate(0) : core::kNullDate;
}

void insertResult(const QString& identificador, const BookValueInput& in, const BookValueResult& r, TDateTime fecha) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "INSERT INTO YQ_BRAIZ_VALORES (IDENTIFICADOR, FECHA, VALOR_COMPRA, DEPRECIACION_EJERCICIO, DEPRECIACION_ACUMULADA,"
        " CORMON_EJERCICIO, CORMON_ACUM, CORMON_ACUM_DEPRECIACION, CORMON_EJERCICIO_DEPRECIACION,"
        " CORMON_DEPRECIACION_EJERCICIO, VALOR_NETO_CONTABLE, VIDA_UTIL_ASIGNADA, VIDA_UTIL_UTILIZADA,"
        " VIDA_UTIL_UTILIZADA_PERIODO, VIDA_UTIL_POR_USAR, VARIACION_IPC_PERIODO) VALUES (:id, :f, :vc, :de, :da, :ce, :ca,"
        " :cad, :ced, :cde, :vnc, :vua, :vuu, :vup, :vpu, :var)"));
    q.bind(QStringLiteral(":id"), identificador);
    q.bindDate(QStringLiteral(":f"), fecha);
    const std::pair<const char*, double> values[] = {
        {":vc", in.valorCompra},          {":de", r.depreciacionEjercicio},         {":da", r.depreciacionAcumulada},
        {":ce", r.cormonEjercicio},       {":ca", r.cormonAcum},                    {":cad", r.cormonAcumDepreciacion},
        {":ced", r.cormonEjercicioDepreciacion}, {":cde", r.cormonDepreciacionEjercicio}, {":vnc", r.valorNetoContable},
        {":vua", in.vidaAsignada},        {":vuu", r.vidaUtilizada},                {":vup", r.vidaUtilizadaPeriodo},
        {":vpu", r.vidaPorUsar},          {":var", r.variacionIpc}};
    for (const auto& [name, value] : values) q.bind(QString::fromLatin1(name), value);
    q.exec();
}

}  // namespace

BookValueCalculation::Outcome BookValueCalculation::run() {
    const BookValueDates dates = BookValueDates::of(fechaProceso);
    try {
        core::Query exists = db().query();
        exists.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_BRAIZ_VALORES WHERE FECHA = :f"));
        exists.bindDate(QStringLiteral(":f"), fechaProceso);
        exists.exec();
        if (exists.next() && exists.asInt(0) > 0 &&
            !core::ui().question(QStringLiteral("Advertencia"),
                                 QStringLiteral("Existe informacion al ") + core::DateToStr(fechaProceso) +
                                     QStringLiteral(", Reemplaza Datos? "),
                                 false))
            return Outcome::Cancelled;
        errors.clear();

        // The date's results and the values in force change together or not at all.
        core::TransactionGuard transaction(db());
        core::Query del = db().query();
        del.prepare(QStringLiteral("DELETE FROM YQ_BRAIZ_VALORES WHERE FECHA = :f"));
        del.bindDate(QStringLiteral(":f"), fechaProceso);
        del.exec();

        const std::vector<BookValueInput> rows = selectIdentifiers(dates);
        const int maximum = static_cast<int>(rows.size()) + (actualizaBR ? 2 : 0);
        int position = 0;
        BookValueLookups lookups;
        lookups.ipcAt = [](TDateTime date) -> std::optional<double> {
            double value = 0;
            bool found = false;
            DM_Leer_Valor_Cambio().Leer_Valor_Indice(QStringLiteral("IPC"), date, value, found);
            return found ? std::optional<double>(value) : std::nullopt;
        };
        lookups.fechaVidaUtil = firstDateWithLifeLeft;
        lookups.noDeprecia = [](const QString& tipo) {
            bool found = false;
            DM_FuncionesMemory().Valida_Param_Proceso_Mem(QStringLiteral("BRAIZ"), tipo, QStringLiteral("NO DEPRECI"), found);
            return found;
        };
        for (const BookValueInput& in : rows) {
            if (cancelled && cancelled()) return Outcome::Cancelled;
            if (progress) progress(++position, maximum, QStringLiteral("Procesando : ") + in.identificador);
            const BookValueOutcome outcome = computeBookValue(in, dates, lookups);
            if (!outcome.result) {
                addError(outcome.error);
                continue;
            }
            insertResult(in.identificador, in, *outcome.result, fechaProceso);
        }
        if (actualizaBR) rollUp(dates, position, maximum);
        transaction.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return Outcome::Failed;
    }
    return errors.isEmpty() ? Outcome::Done : Outcome::DoneWithErrors;
}

void BookValueCalculation::rollUp(const BookValueDates& dates, int& position, int maximum) {
    const QString status = QStringLiteral("Procesando : Actualiza resultados en Bienes Raíces Agrupados por Rol");
    // The ROL's sums of the date's results, in thousands.
    struct Sums {
        double costo = 0, depreciacion = 0;
    };
    QMap<QString, Sums> sums;
    {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT b.ROL_AGRUPA, SUM(v.VALOR_COMPRA + v.CORMON_ACUM), SUM(v.DEPRECIACION_ACUMULADA + v.CORMON_ACUM_DEPRECIACION)"
            " FROM YQ_BRAIZ_VALORES v, YQ_BRAIZ b WHERE b.IDENTIFICADOR = v.IDENTIFICADOR AND v.FECHA = :f"
            " GROUP BY b.ROL_AGRUPA"));
        q.bindDate(QStringLiteral(":f"), dates.proceso);
        q.exec();
        while (q.next())
            sums.insert(q.asString(0).trimmed(), {round0(q.asDouble(1) / 1000), round0(q.asDouble(2) / 1000)});
    }
    // The property records of each ROL in force at the date.
    const auto inForce = [&](const QString& rol) {
        QList<QPair<QString, TDateTime>> records;
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT Cartera, Fecha_Desde FROM YQ_SUP_BRAIZ WHERE Rol = :r AND Fecha_Desde <= :d"
                                 " AND (Fecha_Hasta > :h OR Fecha_Hasta IS NULL) ORDER BY Cartera, Fecha_Desde"));
        q.bind(QStringLiteral(":r"), rol);
        q.bindDate(QStringLiteral(":d"), dates.proceso);
        q.bindDate(QStringLiteral(":h"), dates.proceso);
        q.exec();
        while (q.next()) records.append({q.asString(0).trimmed(), q.asDate(1)});
        return records;
    };

    if (progress) progress(++position, maximum, status);
    QStringList updated;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const double valor = it->costo - it->depreciacion;
        for (const auto& [cartera, desde] : inForce(it.key())) {
            core::Query q = db().query();
            q.prepare(QStringLiteral("UPDATE YQ_SUP_BRAIZ_DAT SET Costo_Actualizado = :c, Depreciacion_Acumu = :d,"
                                     " Valor_Contable = :vc, Valor_Final = :vf WHERE Rol = :r AND Fecha_Desde = :fd"
                                     " AND Fecha_Vigencia = :fv"));
            q.bind(QStringLiteral(":c"), it->costo);
            q.bind(QStringLiteral(":d"), it->depreciacion);
            q.bind(QStringLiteral(":vc"), valor);
            q.bind(QStringLiteral(":vf"), valor);
            q.bind(QStringLiteral(":r"), it.key());
            q.bindDate(QStringLiteral(":fd"), desde);
            q.bindDate(QStringLiteral(":fv"), dates.proceso);
            q.exec();
            if (q.numRowsAffected() > 0) updated << it.key();
        }
    }

    if (progress) progress(++position, maximum, status);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        if (updated.contains(it.key())) continue;
        const double valor = it->costo - it->depreciacion;
        // A ROL in force in several portfolios gets a row in each, with the ROL's full sums.
        for (const auto& [cartera, desde] : inForce(it.key())) {
            core::Query q = db().query();
            q.prepare(QStringLiteral(
                "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu,"
                " Valor_Contable, Provision, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde, Iva_Credito)"
                " VALUES (:ca, :r, :fv, :c, :d, :vc, 0, :vf, 0, 'N', :fd, 0)"));
            q.bind(QStringLiteral(":ca"), cartera);
            q.bind(QStringLiteral(":r"), it.key());
            q.bindDate(QStringLiteral(":fv"), dates.proceso);
            q.bind(QStringLiteral(":c"), it->costo);
            q.bind(QStringLiteral(":d"), it->depreciacion);
            q.bind(QStringLiteral(":vc"), valor);
            q.bind(QStringLiteral(":vf"), valor);
            q.bindDate(QStringLiteral(":fd"), desde);
            q.exec();
        }
    }
}

}  // namespace real_estate
