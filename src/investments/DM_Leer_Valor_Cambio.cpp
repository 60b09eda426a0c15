#include "investments/DM_Leer_Valor_Cambio.h"

#include <algorithm>
#include <cstddef>

#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

TDM_Leer_Valor_Cambio& DM_Leer_Valor_Cambio() {
    return session::ModuleRegistry::get<TDM_Leer_Valor_Cambio>();
}

namespace investments {

TDM_FuncionesMemory::PeriodReference valueReaderPeriodReference() {
    return [](const QString& sTipo_Unidad, const QString& sUnidad, const QString& sTipo_Variacion,
              TDateTime dFecha, TDateTime& dFecha_Periodo) {
        return DM_Leer_Valor_Cambio().periodReference(sTipo_Unidad, sUnidad, sTipo_Variacion, dFecha,
                                                      dFecha_Periodo);
    };
}

}  // namespace investments

namespace {

const QString kMoneda = QStringLiteral("M");
const QString kTasa = QStringLiteral("T");
const QString kDiaria = QStringLiteral("D");
const QString kAnual = QStringLiteral("A");
const QString kSi = QStringLiteral("SI");

bool runFromCaches() {
    return DM_Global_Var().sValorizacion_Proceso == kSi;
}

// ---- The value cache (Reg_Monedas) -----------------------------------------------------------------

// Creates the cache with its one empty row; true when it did not exist yet.
bool createValueCache() {
    TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
    if (!cache.COD_MONEDA.empty()) {
        return false;
    }
    cache.COD_MONEDA.emplace_back();
    cache.TIPO_DE_PARIDAD.emplace_back();
    cache.MONEDA_PARIDAD.emplace_back();
    cache.FECHA_PARIDAD.push_back(0);
    cache.VALOR_MONEDA.push_back(0);
    cache.TIPO.emplace_back();
    return true;
}

// The first cached row of the key, the parity currency compared only when asked; -1 when none.
int findCachedValue(const QString& unit, const QString& parityType, const QString& parity, bool byParity,
                    TDateTime date) {
    const TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
    for (std::size_t i = 0; i < cache.COD_MONEDA.size(); ++i) {
        if (cache.COD_MONEDA[i] == unit && cache.TIPO_DE_PARIDAD[i] == parityType &&
            cache.FECHA_PARIDAD[i] == date && (!byParity || cache.MONEDA_PARIDAD[i] == parity)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void appendCachedValue(const QString& unit, const QString& parityType, const QString& parity, TDateTime date,
                       double value, const QString& kind, bool intoEmptyRow) {
    TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
    if (intoEmptyRow && !cache.COD_MONEDA.empty()) {
        cache.COD_MONEDA[0] = unit;
        cache.TIPO_DE_PARIDAD[0] = parityType;
        cache.MONEDA_PARIDAD[0] = parity;
        cache.FECHA_PARIDAD[0] = date;
        cache.VALOR_MONEDA[0] = value;
        cache.TIPO[0] = kind;
        return;
    }
    cache.COD_MONEDA.push_back(unit);
    cache.TIPO_DE_PARIDAD.push_back(parityType);
    cache.MONEDA_PARIDAD.push_back(parity);
    cache.FECHA_PARIDAD.push_back(date);
    cache.VALOR_MONEDA.push_back(value);
    cache.TIPO.push_back(kind);
}

// ---- Statements ---------------------------------------------------------------------------------

using session::lookups::prepareOnMainDb;

// The largest reference month or day of the period detail under the condition; 0 when none.
int largestReference(const QString& column, const QString& condition, const QString& sTipo_Unidad,
                     const QString& sUnidad, int bound) {
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT MAX(%1) FROM YQ_SYS_PERIODO_DET"
                                       " WHERE Tipo_Unidad = :tipo_unidad AND Unidad = :unidad%2")
                            .arg(column, condition));
    query.bind(QStringLiteral(":tipo_unidad"), sTipo_Unidad);
    query.bind(QStringLiteral(":unidad"), sUnidad);
    if (!condition.isEmpty()) {
        query.bind(QStringLiteral(":bound"), bound);
    }
    query.exec();
    return query.next() ? query.asInt(0) : 0;
}

// Clears re_llamado however the reversed read ends, a database error included.
class ReversedRead {
  public:
    explicit ReversedRead(bool& flag) : flag_(flag) { flag_ = true; }
    ~ReversedRead() { flag_ = false; }
    ReversedRead(const ReversedRead&) = delete;
    ReversedRead& operator=(const ReversedRead&) = delete;

  private:
    bool& flag_;
};

// A currency against itself is worth one.
double sameCurrency(double& fValor, bool& bEncontro) {
    fValor = 1;
    bEncontro = true;
    return fValor;
}

}  // namespace

// ---- Periods ------------------------------------------------------------------------------------

bool TDM_Leer_Valor_Cambio::leer_fecha_periodo(const QString& sTipo_Unidad, const QString& sUnidad,
                                               const QString& sTipo_Variacion, TDateTime dFecha) {
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha, year, month, day);
    const QString mes = QStringLiteral("Mes_Referencia");
    const QString dia = QStringLiteral("Dia_Referencia");

    if (sTipo_Variacion == kAnual) {
        int refMonth = largestReference(mes, QStringLiteral(" AND Mes_Referencia < :bound"), sTipo_Unidad,
                                        sUnidad, month);
        if (refMonth == 0) {
            --year;
            refMonth = largestReference(mes, QString(), sTipo_Unidad, sUnidad, 0);
            if (refMonth == 0) {
                return false;
            }
        }
        int refDay = largestReference(dia, QStringLiteral(" AND Mes_Referencia = :bound"), sTipo_Unidad,
                                      sUnidad, refMonth);
        if (refDay == 0) {
            return false;
        }
        refDay = std::min(refDay, DM_Comun().ultimo_dia_mes(refMonth, year));
        dfecha_periodo = core::EncodeDate(year, refMonth, refDay);
        if (refMonth == 2 && refDay == 28 && core::IsLeapYear(year)) {
            dfecha_periodo += 1;
        }
        return true;
    }

    int refDay =
        largestReference(dia, QStringLiteral(" AND Dia_Referencia < :bound"), sTipo_Unidad, sUnidad, day);
    if (refDay == 0) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        refDay = largestReference(dia, QString(), sTipo_Unidad, sUnidad, 0);
        if (refDay == 0) {
            return false;
        }
    }
    refDay = std::min(refDay, DM_Comun().ultimo_dia_mes(month, year));
    dfecha_periodo = core::EncodeDate(year, month, refDay);
    return true;
}

bool TDM_Leer_Valor_Cambio::periodReference(const QString& sTipo_Unidad, const QString& sUnidad,
                                            const QString& sTipo_Variacion, TDateTime dFecha,
                                            TDateTime& dFecha_Periodo) {
    if (!leer_fecha_periodo(sTipo_Unidad, sUnidad, sTipo_Variacion, dFecha)) {
        return false;
    }
    dFecha_Periodo = dfecha_periodo;
    return true;
}

bool TDM_Leer_Valor_Cambio::fixedRateOf(const QString& unit, const QString& parity, const QString& parityType,
                                        TDateTime date, double& rate) {
    double fixedRate = 0;
    bool fixed = false;
    DM_FuncionesMemory().Buscar_Tipo_Cambio_Fijo_Mem(unit, parity, parityType, date, fixedRate, fixed);
    if (fixed) {
        rate = fixedRate;
    }
    return fixed;
}

TDM_Leer_Valor_Cambio::UnitDefinition TDM_Leer_Valor_Cambio::unitDefinition(const QString& code) {
    UnitDefinition unit;
    DM_FuncionesMemory().Busca_Valores_Monedas_Periodo_Mem(
        code, unit.Unidad_Conversion, unit.Tipo_Moneda, unit.Tipo_Unidad, unit.Unidad, unit.Tipo_Variacion);
    return unit;
}

bool TDM_Leer_Valor_Cambio::referenceDateOf(const UnitDefinition& unit, const QString& code, TDateTime date) {
    if (unit.Tipo_Variacion == kDiaria) {
        dfecha_periodo = date;
        return true;
    }
    if (leer_fecha_periodo(unit.Tipo_Unidad, unit.Unidad, unit.Tipo_Variacion, date)) {
        return true;
    }
    if (showsPeriodErrors) {
        DM_Comun().MensajeBox(QStringLiteral("Valor Paridad"),
                              QStringLiteral("Error en definición de período para : '") + code +
                                  QStringLiteral("'\n") + QStringLiteral("con fecha: ") + core::DateToStr(date));
    }
    return false;
}

// ---- Values -------------------------------------------------------------------------------------

double TDM_Leer_Valor_Cambio::leer_valor_cambio2(const QString& sCod_Moneda, const QString& sMoneda_Paridad,
                                                 const QString& sTipo_Paridad, TDateTime dFecha,
                                                 double& fValor, bool& bEncontro) {
    bEncontro = false;
    if (fixedRateOf(sCod_Moneda, sMoneda_Paridad, sTipo_Paridad, dFecha, fValor)) {
        bEncontro = true;
        return fValor;
    }
    const UnitDefinition unit = unitDefinition(sCod_Moneda);
    const bool currency = unit.Tipo_Moneda == kMoneda;
    if (currency && sCod_Moneda == sMoneda_Paridad)
        return sameCurrency(fValor, bEncontro);
    const bool fromCaches = runFromCaches();
    if (fromCaches && !createValueCache()) {
        const int row = findCachedValue(sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, currency, dFecha);
        if (row >= 0) {
            fValor = DM_Global_Var().Reg_Monedas.VALOR_MONEDA[static_cast<std::size_t>(row)];
            bEncontro = true;
            return fValor;
        }
    }
    fValor = 0;
    if (!referenceDateOf(unit, sCod_Moneda, dFecha)) {
        return fValor;
    }

    if (currency) {
        core::Query query = prepareOnMainDb(
            QStringLiteral("SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO"
                           " WHERE Fecha_Paridad = :pfecha AND Cod_moneda = :cod_moneda"
                           "   AND Tipo_De_Paridad = :tipo_paridad AND Moneda_Paridad = :mon_paridad"));
        query.bindDate(QStringLiteral(":pfecha"), core::DateOf(dfecha_periodo));
        query.bind(QStringLiteral(":cod_moneda"), sCod_Moneda);
        query.bind(QStringLiteral(":tipo_paridad"), sTipo_Paridad);
        query.bind(QStringLiteral(":mon_paridad"), sMoneda_Paridad);
        query.exec();
        if (query.next() && !query.isNull(0) && query.asDouble(0) != 0) {
            fValor = query.asDouble(0);
        } else if (!re_llamado) {
            query.finish();
            double reversed = 0;
            bool found = false;
            {
                ReversedRead guard(re_llamado);
                leer_valor_cambio2(sMoneda_Paridad, sCod_Moneda, sTipo_Paridad, dFecha, reversed, found);
            }
            if (found) {
                fValor = reversed != 0 ? 1 / reversed : 0;
            }
        }
        bEncontro = fValor != 0;
    } else {
        core::Query query =
            prepareOnMainDb(QStringLiteral("SELECT Valor_Moneda FROM YQ_SYS_VAL_CAMBIO"
                                           " WHERE Fecha_Paridad = :pfecha AND Cod_moneda = :cod_moneda AND "
                                           "Tipo_De_Paridad = :tipo_paridad"));
        query.bindDate(QStringLiteral(":pfecha"), core::DateOf(dfecha_periodo));
        query.bind(QStringLiteral(":cod_moneda"), sCod_Moneda);
        query.bind(QStringLiteral(":tipo_paridad"), sTipo_Paridad);
        query.exec();
        if (query.next() && !query.isNull(0)) {
            fValor = query.asDouble(0);
            bEncontro = true;
        }
    }

    if (fromCaches && bEncontro) {
        Carga_Reg_Monedas(sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, dFecha, fValor);
    }
    return fValor;
}

double TDM_Leer_Valor_Cambio::leer_valor_cambio_con_tipo(const QString& sCod_Moneda,
                                                         const QString& sMoneda_Paridad,
                                                         const QString& sTipo_Paridad, TDateTime dFecha,
                                                         double& fValor, QString& sTipo, bool& bEncontro) {
    bEncontro = false;
    const UnitDefinition unit = unitDefinition(sCod_Moneda);
    const bool currency = unit.Tipo_Moneda == kMoneda;
    if (currency && sCod_Moneda == sMoneda_Paridad)
        return sameCurrency(fValor, bEncontro);
    if (fixedRateOf(sCod_Moneda, sMoneda_Paridad, sTipo_Paridad, dFecha, fValor)) {
        bEncontro = true;
        return fValor;
    }
    const bool fromCaches = runFromCaches();
    bool createdHere = false;
    if (fromCaches) {
        createdHere = createValueCache();
        const int row =
            createdHere ? -1 : findCachedValue(sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, true, dFecha);
        if (row >= 0) {
            const TReg_Monedas& cache = DM_Global_Var().Reg_Monedas;
            fValor = cache.VALOR_MONEDA[static_cast<std::size_t>(row)];
            if (!core::Trim(cache.TIPO[static_cast<std::size_t>(row)]).isEmpty()) {
                sTipo = cache.TIPO[static_cast<std::size_t>(row)];
            }
            bEncontro = true;
            return fValor;
        }
    }
    fValor = 0;
    if (!referenceDateOf(unit, sCod_Moneda, dFecha)) {
        sTipo.clear();
        return fValor;
    }

    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Valor_Moneda AS Valor_Moneda, Tipo AS Tipo FROM YQ_SYS_VAL_CAMBIO"
                       " WHERE Fecha_Paridad = :pfecha AND Cod_moneda = :cod_moneda"
                       "   AND Tipo_De_Paridad = :tipo_paridad") +
        (currency ? QStringLiteral(" AND Moneda_Paridad = :mon_paridad") : QString()));
    query.bindDate(QStringLiteral(":pfecha"), core::DateOf(dfecha_periodo));
    query.bind(QStringLiteral(":cod_moneda"), sCod_Moneda);
    query.bind(QStringLiteral(":tipo_paridad"), sTipo_Paridad);
    if (currency) {
        query.bind(QStringLiteral(":mon_paridad"), sMoneda_Paridad);
    }
    query.exec();
    // The value cache keeps the kind of the row read, not the kind the caller handed in: a later hit
    // must leave the caller's kind exactly as a read of that row would.
    QString rowKind;
    const bool stored = query.next() && !query.isNull(0);
    if (stored && query.asDouble(0) != 0) {
        fValor = query.asDouble(0);
        rowKind = query.asString(1);
        if (!core::Trim(rowKind).isEmpty()) {
            sTipo = rowKind;
        }
        bEncontro = true;
    } else if (currency && !re_llamado) {
        query.finish();
        double reversed = 0;
        bool found = false;
        {
            ReversedRead guard(re_llamado);
            leer_valor_cambio_con_tipo(sMoneda_Paridad, sCod_Moneda, sTipo_Paridad, dFecha, reversed, rowKind,
                                       found);
        }
        if (found) {
            fValor = reversed != 0 ? 1 / reversed : 0;
            if (!core::Trim(rowKind).isEmpty()) {
                sTipo = rowKind;
            }
        } else {
            sTipo.clear();
        }
        bEncontro = found;
    } else if (stored && unit.Tipo_Moneda == kTasa) {
        bEncontro = true;  // a rate may well be zero
    } else {
        sTipo.clear();
    }
    if (currency && fValor == 0) {
        bEncontro = false;
    }

    if (fromCaches && bEncontro) {
        appendCachedValue(sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, dFecha, fValor, rowKind, createdHere);
    }
    return fValor;
}

void TDM_Leer_Valor_Cambio::Carga_Reg_Monedas(const QString& sCod_Moneda, const QString& sTipo_Paridad,
                                              const QString& sMoneda_Paridad, TDateTime dFecha,
                                              double fValor) {
    createValueCache();
    appendCachedValue(sCod_Moneda, sTipo_Paridad, sMoneda_Paridad, dFecha, fValor, QString(), false);
}

double TDM_Leer_Valor_Cambio::Leer_Valor_Indice(const QString& sCod_Indice, TDateTime dFecha, double& fValor,
                                                bool& bEncontro) {
    QString sTipo_Moneda;
    QString sDescripcion;
    QString sUnidad_Conversion;
    DM_FuncionesMemory().Datos_Moneda_Mem(sCod_Indice, sTipo_Moneda, sDescripcion, sUnidad_Conversion);
    if (sUnidad_Conversion.isEmpty()) {
        fValor = 0;
        bEncontro = false;
        return fValor;
    }
    return leer_valor_cambio2(sCod_Indice, sUnidad_Conversion, QStringLiteral("BC"), dFecha, fValor,
                              bEncontro);
}
