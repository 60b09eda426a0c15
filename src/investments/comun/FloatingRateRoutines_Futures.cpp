// Projection of floating coupons by the futures implied in a rate and its chain of longer rates,
// kept in two work tables of the local connection between the coupons of one run.

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "core/db/SqlName.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/CurrentCoupon.h"
#include "investments/comun/FloatingRateRoutines.h"
#include "investments/comun/FloatingRateSupport.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"

namespace {

struct FuturesRow {
    double Dias_Hasta = 0;
    double Valor = 0;
    double Base_Porcentual = 0;
    double Valor_Implicito = 0;
    double Dias_Desde = 0;
};

struct ChainLink {
    int validity = 0;
    double base = 0;
    QString next;
};

core::Database& localDb() {
    return dmBaseDatos().SQLLITEConnexion;
}

// The table names come from the program, never from the user; a quoted identifier keeps it so.
QString tableName(const QString& name) {
    return core::LocalSql::quoteIdentifier(core::requireSqlIdentifier(name, "futures table"));
}

// Validity in days, percent base and next, longer rate of a code; validity 0 when undefined.
ChainLink chainLinkOf(const QString& code) {
    ChainLink link;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT t.VIGENCIA_VALOR, c.Base_Porcentual, c.Tasa_Equiv"
                       "  FROM YQ_FIN_TASA_BASE t"
                       "  LEFT JOIN YQ_FIN_TASA_CONVER c ON c.Cod_Tasa_Base = t.cod_tasa_base"
                       " WHERE t.cod_tasa_base = :code"));
    q.bind(QStringLiteral(":code"), core::Trim(code));
    q.exec();
    if (q.next()) {
        link.validity = q.asInt(0);
        link.base = q.asDouble(1);
        link.next = core::Trim(q.asString(2));
    }
    return link;
}

std::vector<FuturesRow> readFutures(const QString& table) {
    std::vector<FuturesRow> rows;
    core::Query q(localDb());
    q.exec(QStringLiteral("SELECT Dias_Hasta, Valor, Base_Porcentual, Valor_Implicito, Dias_Desde FROM %1"
                          " ORDER BY Dias_Hasta")
               .arg(tableName(table)));
    while (q.next()) {
        rows.push_back({q.asDouble(0), q.asDouble(1), q.asDouble(2), q.asDouble(3), q.asDouble(4)});
    }
    return rows;
}

void writeFutures(const QString& table, const std::vector<FuturesRow>& rows) {
    core::Database& db = localDb();
    db.execute(QStringLiteral("DELETE FROM %1").arg(tableName(table)));
    core::Query q(db);
    q.prepare(QStringLiteral(
                  "INSERT INTO %1 (Item, Dias_Desde, Dias_Hasta, Valor, Valor_Implicito, Base_Porcentual)"
                  " VALUES (:item, :desde, :hasta, :valor, :implicito, :base)")
                  .arg(tableName(table)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        q.bind(QStringLiteral(":item"), static_cast<int>(i + 1));
        q.bind(QStringLiteral(":desde"), rows[i].Dias_Desde);
        q.bind(QStringLiteral(":hasta"), rows[i].Dias_Hasta);
        q.bind(QStringLiteral(":valor"), rows[i].Valor);
        q.bind(QStringLiteral(":implicito"), rows[i].Valor_Implicito);
        q.bind(QStringLiteral(":base"), rows[i].Base_Porcentual);
        q.exec();
    }
}

}  // namespace

void FloatingRateRoutines::Almacena_Valores_Futuros_Implicitos(
    const QString& sNombreTablaReferencia, const QString& sCodigo_Tasa, TDateTime dFecha_Valor,
    double fValor_Tasa, [[maybe_unused]] TDateTime dFecha_Desde, [[maybe_unused]] TDateTime dFecha_Hasta,
    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    if (sNombreTablaReferencia.isEmpty()) {
        return;
    }
    const auto noValidity = [&]() {
        sModulo_Err = QStringLiteral("Metodo Obtención de Tasa \"Futuros Implicitos\"");
        sString_Err = QStringLiteral("No existe definición de Vigencia") + QLatin1Char('\n') +
                      QStringLiteral("Para tasa : ") + sCodigo_Tasa;
        Result = false;
    };

    const ChainLink first = chainLinkOf(sCodigo_Tasa);
    if (first.validity == 0) {
        noValidity();
        return;
    }
    std::vector<FuturesRow> rows{{static_cast<double>(first.validity), fValor_Tasa, first.base, 0, 0}};

    // A chain that comes back to a code already read would never end: it stops there.
    QSet<QString> seen{core::Trim(sCodigo_Tasa)};
    double lastBase = first.base;
    for (QString code = first.next; !code.isEmpty() && !seen.contains(code);) {
        seen.insert(code);
        const ChainLink link = chainLinkOf(code);
        if (link.validity == 0) {
            noValidity();
            return;
        }
        lastBase = link.base;
        double value = 0;
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(code, code, QStringLiteral("BC"), dFecha_Valor, value,
                                                  found);
        if (found) {
            rows.push_back({static_cast<double>(link.validity), value, link.base, 0, 0});
        }
        code = link.next;
    }
    const auto byTerm = [](const FuturesRow& a, const FuturesRow& b) { return a.Dias_Hasta < b.Dias_Hasta; };
    std::stable_sort(rows.begin(), rows.end(), byTerm);

    // Every multiple of the first validity up to the longest term gets a row: the mean of its
    // neighbours.
    const double step = first.validity;
    const double longest = rows.back().Dias_Hasta;
    for (double d = step; d <= longest; d += step) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), FuturesRow{d, 0, 0, 0, 0}, byTerm);
        if (at != rows.end() && at->Dias_Hasta == d) {
            continue;
        }
        const double below = at != rows.begin() ? std::prev(at)->Valor : 0;
        const double above = at != rows.end() ? at->Valor : 0;
        rows.insert(at, FuturesRow{d, (below + above) / 2, lastBase, 0, 0});
    }

    if (first.base == 0) {
        Result = false;
        return;
    }
    double previousDays = 0;
    double previousValue = 0;
    double previousBase = 0;
    for (FuturesRow& row : rows) {
        const double now = std::pow(1 + row.Valor / row.Base_Porcentual, row.Dias_Hasta / step);
        const double before =
            previousBase == 0 ? 1 : std::pow(1 + previousValue / previousBase, previousDays / step);
        row.Valor_Implicito = (now / before - 1) * first.base;
        row.Dias_Desde = previousDays;
        previousDays = row.Dias_Hasta;
        previousValue = row.Valor;
        previousBase = row.Base_Porcentual;
    }
    try {
        writeFutures(sNombreTablaReferencia, rows);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        sModulo_Err = QStringLiteral("Metodo Obtención de Tasa \"Futuros Implicitos\"");
        sString_Err = error.driverText();
        Result = false;
    }
}

void FloatingRateRoutines::Registra_Datos_Tasa_Encontrada(const QString& sNombreTabla,
                                                          const QString& sCodigo_Tasa,
                                                          TDateTime dFecha_Calculo, double fValorTasa,
                                                          TDateTime dFecha_Inic_Periodo,
                                                          TDateTime dFecha_Vcto_Periodo) {
    try {
        core::Database& db = localDb();
        db.execute(QStringLiteral("DELETE FROM %1").arg(tableName(sNombreTabla)));
        core::Query q(db);
        q.prepare(QStringLiteral("INSERT INTO %1 (Codigo_Tasa, Fecha_Calculo, ValorTasa, Fecha_Inic_Periodo,"
                                 " Fecha_Vcto_Periodo) VALUES (:code, :fecha, :valor, :inicio, :vcto)")
                      .arg(tableName(sNombreTabla)));
        q.bind(QStringLiteral(":code"), sCodigo_Tasa);
        q.bindDate(QStringLiteral(":fecha"), dFecha_Calculo);
        q.bind(QStringLiteral(":valor"), fValorTasa);
        q.bindDate(QStringLiteral(":inicio"), dFecha_Inic_Periodo);
        q.bindDate(QStringLiteral(":vcto"), dFecha_Vcto_Periodo);
        q.exec();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void FloatingRateRoutines::Recupera_y_Almacena_Valores_Ult_Tasa(const QString& sNombreTabla) {
    try {
        core::Query q(localDb());
        q.exec(QStringLiteral(
                   "SELECT Codigo_Tasa, Fecha_Calculo, ValorTasa, Fecha_Inic_Periodo, Fecha_Vcto_Periodo"
                   "  FROM %1")
                   .arg(tableName(sNombreTabla + QStringLiteral("_Aux"))));
        if (!q.next()) {
            return;
        }
        const QString code = q.asString(0);
        const TDateTime date = q.asDate(1);
        const double value = q.asDouble(2);
        const TDateTime start = q.asDate(3);
        const TDateTime end = q.asDate(4);
        q.finish();
        QString title;
        QString message;
        bool ok = true;
        Almacena_Valores_Futuros_Implicitos(sNombreTabla, code, date, value, start, end, title, message, ok);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

namespace {

using floating_rate::slot;

// One run of the implied-futures projection: the call's arguments, then what the phases settle.
struct ImpliedFutures {
    const QString& referenceTable;
    const TRegistro_Fechas& fechas;
    int dayBase;
    const QString& interestType;
    const TReg_descriptor& des;
    TArray_Mem_Desarr& coupons;
    TRegistro_TasFlot& flot;
    QString& title;
    QString& message;
    bool& Result;

    QString code{};
    QString adjustment{};
    int decimals = 0;
    BaseRateDefinition codeBase{};
    floating_rate::RateForm codeForm{};
    floating_rate::RateForm parForm{};
    int current = 0;
    bool interpolate = false;
    std::vector<TInterpolacion> bands{};
    double validity = 0;
    std::vector<FuturesRow> futures{};

    double wholeValidities(double days) const { return core::RoundHalfAway(days / validity, 0); }
};

// Each phase returns whether the next one runs; Result false tells why not.
using ImpliedFuturesPhase = bool (*)(ImpliedFutures&);

bool refuseZeroValidity(ImpliedFutures& r) {
    r.title = QStringLiteral("Calculo de Futuros Implicitos");
    r.message = QStringLiteral("Vigencia Tasa no puede ser cero (") + r.code + QStringLiteral(").");
    r.Result = false;
    return false;
}

bool rateDefinition(ImpliedFutures& r) {
    if (DM_Global_Var().sValorizacion_Proceso == QLatin1String("SI")) {
        DM_FuncionesMemory().Leer_MonRedon_Mem(r.code, r.fechas.Fecha_Calculo, r.adjustment, r.decimals);
    } else {
        DM_Comun().Leer_MonRedon(r.code, r.fechas.Fecha_Calculo, r.adjustment, r.decimals);
    }
    DM_ComunInversiones().Obtener_Tasa_base(r.code, r.codeBase, r.title, r.message, r.Result);
    if (!r.Result) {
        return false;
    }
    return r.codeBase.iVigenciaValor != 0 || refuseZeroValidity(r);
}

bool rateForms(ImpliedFutures& r) {
    return floating_rate::readRateForm(r.code, r.codeForm, r.title, r.message, r.Result) &&
           floating_rate::readRateForm(r.des.TASA_VALOR_PAR, r.parForm, r.title, r.message, r.Result);
}

bool currentCoupon(ImpliedFutures& r) {
    coupon_table::Cupon_Vigente(r.coupons, r.des, r.fechas.Fecha_Calculo, false, r.current, r.title,
                                r.message, r.Result);
    return r.Result;
}

// Each coupon's term band in days from the calculation date, a running coupon's from day 0; a
// coupon maturing on that date leaves every band at its lower value.
bool couponBands(ImpliedFutures& r) {
    const int last = floating_rate::lastSlot(r.coupons);
    r.interpolate = r.fechas.Fecha_Emision != r.fechas.Fecha_Calculo;
    for (int i = std::max(r.current, 1); i <= last; ++i) {
        TRegArrayMemDesarr& c = slot(r.coupons, i);
        c.Dias_Al_Vcto = c.Fecha_Vcto - r.fechas.Fecha_Calculo;
        if (c.Dias_Al_Vcto == 0) {
            r.interpolate = false;
        }
    }
    for (int i = std::max(r.flot.Nro_Cupon, 1); i <= last; ++i) {
        r.bands.push_back({static_cast<double>(i),
                           coupon_table::daysToTermStart(r.coupons, i, r.fechas.Fecha_Calculo),
                           slot(r.coupons, i).Dias_Al_Vcto, 0});
    }
    return true;
}

bool validityInDays(ImpliedFutures& r) {
    const double monthlyBase = DM_ComunInversiones().Base_Mensual_Float(r.code);
    r.validity = monthlyBase > 0 ? monthlyBase * r.codeBase.iVigenciaMeses : r.codeBase.iVigenciaValor;
    return r.validity > 0 || refuseZeroValidity(r);
}

bool futuresTable(ImpliedFutures& r) {
    try {
        r.futures = readFutures(r.referenceTable);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        r.title = QStringLiteral("Calculo de Futuros Implicitos");
        r.message = error.driverText();
        r.Result = false;
        return false;
    }
    return true;
}

// The rate of one band: the implied value of the row its start falls in, moved towards the row of
// its end by the days it runs into that row. Once a start falls beyond the table, every later band
// takes the table's last value.
void interpolateBand(ImpliedFutures& r, TInterpolacion& band, bool& searching) {
    double lower = 0;
    double upper = 0;
    const FuturesRow* lowerRow = nullptr;
    const FuturesRow* upperRow = nullptr;
    if (searching) {
        const double from = band.Limite_Inf == 0 ? 1 : band.Limite_Inf;
        for (const FuturesRow& row : r.futures) {
            if (row.Dias_Desde < from && from <= row.Dias_Hasta) {
                lowerRow = &row;
                break;
            }
        }
        if (lowerRow != nullptr) {
            lower = lowerRow->Valor_Implicito;
        } else {
            searching = false;
            r.interpolate = false;
        }
        if (r.wholeValidities(band.Limite_Sup) - r.wholeValidities(band.Limite_Inf) > 1) {
            band.Limite_Sup = band.Limite_Inf + r.validity;
        }
        for (const FuturesRow& row : r.futures) {
            if (row.Dias_Desde <= band.Limite_Sup && band.Limite_Sup < row.Dias_Hasta) {
                upperRow = &row;
                break;
            }
        }
        if (upperRow != nullptr) {
            upper = upperRow->Valor_Implicito;
        } else {
            r.interpolate = false;
        }
    }
    if (!searching) {
        lower = r.futures.empty() ? 0 : r.futures.back().Valor_Implicito;
    }
    const bool bandsDiffer =
        lowerRow != nullptr && upperRow != nullptr &&
        (lowerRow->Dias_Desde != upperRow->Dias_Desde || lowerRow->Dias_Hasta != upperRow->Dias_Hasta);
    band.Tasa_Interpolada =
        r.interpolate && bandsDiffer
            ? lower + (band.Limite_Sup - core::Int(band.Limite_Sup / r.validity) * r.validity) *
                          (upper - lower) / r.validity
            : lower;
}

bool interpolatedRates(ImpliedFutures& r) {
    bool searching = true;
    for (TInterpolacion& band : r.bands) {
        interpolateBand(r, band, searching);
    }
    return true;
}

// Each coupon takes its band's rate, with its own operation, in the par rate's form.
bool couponRates(ImpliedFutures& r) {
    for (const TInterpolacion& band : r.bands) {
        TRegArrayMemDesarr& c = slot(r.coupons, static_cast<int>(band.Nro_Cupon));
        c.Valor_Tasa = band.Tasa_Interpolada;
        c.Tasa_Flujo = band.Tasa_Interpolada;
        c.Real_Estimado = QStringLiteral("FUTUROIMP");
        double operated = c.Valor_Tasa;
        bool ok = true;
        DM_Comun().aplica_operacion(c.Valor_Tasa, c.Factor, c.Operacion, r.codeForm.fBase_Porcen,
                                    r.adjustment, r.decimals, operated, r.title, r.message, ok);
        r.Result = ok;
        if (!r.Result) {
            return false;
        }
        c.Valor_Tasa = operated;
        if (!floating_rate::toParRate(c.Valor_Tasa, r.codeForm, r.parForm, r.codeBase, false, r.dayBase,
                                      r.interestType, r.title, r.message, r.Result)) {
            return false;
        }
    }
    return true;
}

constexpr ImpliedFuturesPhase kImpliedFuturesPhases[] = {rateDefinition,    rateForms,      currentCoupon,
                                                         couponBands,       validityInDays, futuresTable,
                                                         interpolatedRates, couponRates};

}  // namespace

void FloatingRateRoutines::Tasa_Futuros_Implicitos(
    const QString& sNombreTablaReferencia, const TRegistro_Fechas& Reg_Fechas, int iDiasBase_Descriptor,
    const QString& sTipoInteres_Descriptor, const TReg_descriptor& Reg_Des,
    TArray_Mem_Desarr& Array_Mem_Desarr, TRegistro_TasFlot& Reg_TasFlot, bool& bTasas_Cargadas,
    QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = false;
    if (sNombreTablaReferencia.isEmpty()) {
        return;
    }
    ImpliedFutures r{sNombreTablaReferencia,
                     Reg_Fechas,
                     iDiasBase_Descriptor,
                     sTipoInteres_Descriptor,
                     Reg_Des,
                     Array_Mem_Desarr,
                     Reg_TasFlot,
                     sModulo_Err,
                     sString_Err,
                     Result};
    r.code = Reg_TasFlot.Codigo_Tasa;
    for (const ImpliedFuturesPhase phase : kImpliedFuturesPhases) {
        if (!phase(r)) {
            return;
        }
    }
    Result = true;
    bTasas_Cargadas = true;
}
