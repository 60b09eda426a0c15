// Term curves and rates by band (the curve routines of DM_Leer_Valor_Cambio): base-rate curves,
// a ticker's own bands, rates by residual capital and exchange values by term.

#include <optional>

#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/currency/CurveBands.h"
#include "investments/currency/MessageNumbers.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/LookupSupport.h"

using investments::curves::Bands;
using investments::curves::BelowFirstStart;
using investments::curves::CurveBand;

namespace {

const QString kTituloTramo = QStringLiteral("Valor Tasa Tramo : ");
const QString kInterpola = QStringLiteral("I");

// Each step rebuilds the module's free statement; it is closed however the routine ends, so that
// the next routine sharing it finds it free.
class ClosesGeneralQuery {
  public:
    explicit ClosesGeneralQuery(SharedQuery& query) : query_(query) {}
    ~ClosesGeneralQuery() { query_.close(); }
    ClosesGeneralQuery(const ClosesGeneralQuery&) = delete;
    ClosesGeneralQuery& operator=(const ClosesGeneralQuery&) = delete;

  private:
    SharedQuery& query_;
};

// "No se encontro valor para: R" and the date and days, or the interpolation's lead.
QString bandMessage(const QString& lead, const QString& code, TDateTime date, double days) {
    return lead + code + QLatin1Char('\n') + QStringLiteral("Con Fecha ") + core::DateToStr(date) +
           QStringLiteral(" para ") + investments::plainNumber(days) + QStringLiteral(" días");
}

QString noValueMessage(const QString& code, TDateTime date, double days) {
    return bandMessage(QStringLiteral("No se encontro valor para: "), code, date, days);
}

bool wantsInterpolation(const QString& interpolation) {
    return core::Trim(interpolation) == kInterpola;
}

// Rows of Dias_Desde, Dias_Hasta, Valor, in the order the statement gives them.
Bands readBands(core::Query& query) {
    query.exec();
    Bands bands;
    while (query.next()) {
        CurveBand band;
        band.Dias_Desde = query.asDouble(0);
        if (!query.isNull(1)) {
            band.Dias_Hasta = query.asDouble(1);
        }
        band.Valor = query.asDouble(2);
        bands.push_back(band);
    }
    return bands;
}

// ---- Base-rate curves ----------------------------------------------------------------------------

struct LegOutcome {
    bool ok = false;
    bool endsRoutine = false;  // the rest of the legs is not read
};

struct BaseRateLeg {
    QString code;
    QString interpolation;
    bool second = false;
};

// The latest date of the code on or before the day in a dated table: its curves, else its values.
std::optional<TDateTime> latestDateOf(SharedQuery& general, const QString& dateColumn,
                                      const QString& codeColumn, const QString& table, const QString& code,
                                      TDateTime day) {
    core::Query& q =
        general.prepare(QStringLiteral("SELECT MAX(%1) FROM %3 WHERE %1 <= :fecha AND %2 = :codigo")
                            .arg(dateColumn, codeColumn, table));
    q.bindDate(QStringLiteral(":fecha"), day);
    q.bind(QStringLiteral(":codigo"), code);
    q.exec();
    if (!q.next() || q.isNull(0)) {
        return std::nullopt;
    }
    return q.asDate(0);
}

Bands baseRateCurve(SharedQuery& general, const QString& code, TDateTime curveDate) {
    core::Query& q =
        general.prepare(QStringLiteral("SELECT Dias_desde, Dias_hasta, Valor FROM YQ_FIN_VALOR_TRAMO"
                                       " WHERE Fecha = :fecha AND Codigo = :codigo ORDER BY Dias_desde"));
    q.bindDate(QStringLiteral(":fecha"), curveDate);
    q.bind(QStringLiteral(":codigo"), code);
    return readBands(q);
}

// One leg of Lee_Tasa_Tramos: the first leg reads between band starts, the second between band
// ends; a code without curve is a single published value.
LegOutcome readBaseRateLeg(TDM_Leer_Valor_Cambio& module, const BaseRateLeg& leg, TDateTime dFecha,
                           double fDias, double& fTasa, QString& sModulo_Err, QString& sString_Err) {
    const QString code = core::Trim(leg.code);
    const TDateTime day = core::DateOf(dFecha);
    double days = fDias;
    if (leg.second) {
        QString tipoAjuste;
        int decimales = 0;
        DM_FuncionesMemory().Leer_MonRedon_Mem(code, dFecha, tipoAjuste, decimales);
        if (decimales > 0) {
            days = DM_Comun().Redondeo(decimales, days);
        }
    }

    if (const std::optional<TDateTime> curveDate =
            latestDateOf(module.Qry_General, QStringLiteral("Fecha"), QStringLiteral("Codigo"),
                         QStringLiteral("YQ_FIN_VALOR_TRAMO"), code, day)) {
        const Bands bands = baseRateCurve(module.Qry_General, code, *curveDate);
        module.Qry_General.close();
        if (!wantsInterpolation(leg.interpolation)) {
            if (const std::optional<double> value = investments::curves::bandValue(bands, days)) {
                fTasa = *value;
                return {true, false};
            }
            if (!leg.second && days == 0) {
                fTasa = 0;
                return {true, false};
            }
            sString_Err = noValueMessage(leg.code, dFecha, days);
            return {false, false};
        }
        if (leg.second) {
            // No message of its own: the caller's stands.
            const std::optional<double> value = investments::curves::betweenBandEnds(bands, days);
            if (value) {
                fTasa = *value;
            }
            return {value.has_value(), false};
        }
        const std::optional<double> value =
            investments::curves::betweenBandStarts(bands, days, BelowFirstStart::FromOrigin);
        if (!value) {
            sString_Err =
                bandMessage(QStringLiteral("No se pudo interpolar tasa : "), leg.code, dFecha, days);
            return {false, false};
        }
        fTasa = *value;
        return {true, false};
    }

    const std::optional<TDateTime> valueDate =
        latestDateOf(module.Qry_General, QStringLiteral("fecha_paridad"), QStringLiteral("Cod_Moneda"),
                     QStringLiteral("YQ_SYS_VAL_CAMBIO"), code, day);
    module.Qry_General.close();
    if (!valueDate) {
        sString_Err = noValueMessage(leg.code, dFecha, days);
        return {false, true};
    }
    // Read at the date asked: the latest date found only names a failure.
    double value = 0;
    bool found = false;
    module.leer_valor_cambio2(leg.code, leg.code, QStringLiteral("BC"), dFecha, value, found);
    if (!found) {
        sModulo_Err = QStringLiteral("Conversión de Unidad Monetaria");
        sString_Err = QStringLiteral("No se registra paridad de ") + code + QStringLiteral(" a ") + code +
                      QLatin1Char('\n') + QStringLiteral("con fecha: ") + core::DateToStr(*valueDate);
        return {false, true};
    }
    fTasa = value;
    return {true, false};
}

// ---- Exchange values by term ---------------------------------------------------------------------

struct TermValueQuery {
    QString unit;
    QString origin;
    QString parityType;
    QString parity;
    bool byParity = false;
    bool latest = false;  // the latest curve on or before the date, else the date's own
};

Bands termExchangeCurve(SharedQuery& general, const TermValueQuery& key, TDateTime day) {
    QString sql = QStringLiteral(
        "SELECT a.Dias_Desde, a.Dias_Hasta, a.Valor"
        "  FROM YQ_SYS_VAL_TRAMO a"
        "  JOIN YQ_SYS_MONEDAS b ON b.COD_MONEDA = a.Cod_Moneda"
        "  JOIN YQ_SYS_PERIODO c ON c.TIPO_UNIDAD = b.TIPO_UNI_VARIACION AND c.UNIDAD = b.UNIDAD_MEDIDA_MON"
        " WHERE c.Tipo_Variacion = 'D' AND a.Cod_Moneda = :moneda AND a.Tipo_Paridad = :tipo_paridad"
        "   AND a.Origen = :origen");
    if (key.byParity) {
        sql += QStringLiteral(" AND a.Moneda_Paridad = :moneda_paridad");
    }
    if (key.latest) {
        sql += QStringLiteral(
            " AND a.Fecha = (SELECT MAX(x.Fecha) FROM YQ_SYS_VAL_TRAMO x"
            "                 WHERE x.Cod_Moneda = a.Cod_Moneda AND x.Tipo_Paridad = a.Tipo_Paridad"
            "                   AND x.Moneda_Paridad = a.Moneda_Paridad AND x.Origen = a.Origen"
            "                   AND x.Fecha <= :fecha)");
    } else {
        sql += QStringLiteral(" AND a.Fecha = :fecha");
    }
    sql += QStringLiteral(" ORDER BY a.Dias_Desde");
    core::Query& q = general.prepare(sql);
    q.bind(QStringLiteral(":moneda"), key.unit);
    q.bind(QStringLiteral(":tipo_paridad"), key.parityType);
    q.bind(QStringLiteral(":origen"), key.origin);
    if (key.byParity) {
        q.bind(QStringLiteral(":moneda_paridad"), key.parity);
    }
    q.bindDate(QStringLiteral(":fecha"), day);
    return readBands(q);
}

void interpolateTermValue(SharedQuery& general, const TermValueQuery& key, TDateTime dFecha, double fDias,
                          double& fValor, bool& bEncontro) {
    fValor = 0;
    bEncontro = false;
    const ClosesGeneralQuery closed(general);
    const Bands bands = termExchangeCurve(general, key, core::DateOf(dFecha));
    if (const std::optional<double> value =
            investments::curves::betweenBandStarts(bands, fDias, BelowFirstStart::NoValue)) {
        fValor = *value;
        bEncontro = true;
    }
}

}  // namespace

void TDM_Leer_Valor_Cambio::Lee_Tasa_Tramos(const TRegParamMargen& RegParamMargen, bool /*bHabiles*/,
                                            TDateTime dFecha, double fDias, double& fTasa1, double& fTasa2,
                                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = kTituloTramo;
    Result = false;
    const ClosesGeneralQuery closed(Qry_General);
    const BaseRateLeg legs[] = {{RegParamMargen.Tasa_Base_1, RegParamMargen.Interpolacion_1, false},
                                {RegParamMargen.Tasa_Base_2, RegParamMargen.Interpolacion_2, true}};
    double* const rates[] = {&fTasa1, &fTasa2};
    bool allRead = true;
    for (int i = 0; i < 2; ++i) {
        if (core::IsBlank(legs[i].code)) {
            continue;
        }
        const LegOutcome outcome =
            readBaseRateLeg(*this, legs[i], dFecha, fDias, *rates[i], sModulo_Err, sString_Err);
        allRead = allRead && outcome.ok;
        if (outcome.endsRoutine) {
            return;
        }
    }
    Result = allRead;
}

void TDM_Leer_Valor_Cambio::Lee_Valores_Tramos(const TRegParamMargen& RegParamMargen, const QString& sTipo,
                                               const QString& sNemotecnico, TDateTime dFecha, double fDias,
                                               bool /*bHabiles*/, double& fTasa1, double& fTasa2,
                                               QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = kTituloTramo;
    Result = false;
    const ClosesGeneralQuery closed(Qry_General);
    const struct {
        const QString& code;
        const QString& interpolation;
        double& rate;
    } legs[] = {{RegParamMargen.Cod_Valor1, RegParamMargen.Interpolacion_1, fTasa1},
                {RegParamMargen.Cod_Valor2, RegParamMargen.Interpolacion_2, fTasa2}};

    std::optional<Bands> bands;
    bool allRead = true;
    for (const auto& leg : legs) {
        if (core::IsBlank(leg.code)) {
            continue;
        }
        if (!bands) {
            // The ticker's bands of that very date: an earlier date's are not carried forward.
            core::Query& q = Qry_General.prepare(QStringLiteral(
                "SELECT Dias_Desde, Dias_Hasta, Valor FROM YQ_FIN_NEM_VALOR_TRAMO"
                " WHERE Fecha = :fecha AND Codigo = :codigo AND Tipo = :tipo ORDER BY Dias_Desde"));
            q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
            q.bind(QStringLiteral(":codigo"), core::Trim(sNemotecnico));
            q.bind(QStringLiteral(":tipo"), core::Trim(sTipo));
            bands = readBands(q);
            Qry_General.close();
        }
        std::optional<double> value;
        if (wantsInterpolation(leg.interpolation)) {
            value = investments::curves::betweenBandEnds(*bands, fDias);
        } else {
            value = investments::curves::bandValue(*bands, fDias);
            if (!value) {
                sString_Err = noValueMessage(sNemotecnico, dFecha, fDias);
            }
        }
        if (value) {
            leg.rate = *value;
        }
        allRead = allRead && value.has_value();
    }
    Result = allRead;
}

void TDM_Leer_Valor_Cambio::Lee_Tasa_CapRes(const QString& sInstrumento, const QString& sMoneda,
                                            TDateTime dFecha, double fCapital, double& fTasa,
                                            QString& sModulo_Err, QString& sString_Err, bool& Result) {
    sModulo_Err = kTituloTramo;
    Result = false;
    if (fTasa != 0) {
        return;
    }
    const ClosesGeneralQuery closed(Qry_General);
    // The latest valid definition first, should several overlap.
    core::Query& q = Qry_General.prepare(QStringLiteral(
        "SELECT b.TASA FROM YQ_FIN_VALTRA_CAPRES a"
        "  JOIN YQ_FIN_VALTRA_CAPRES_DET b ON b.FECHA_DESDE = a.FECHA_DESDE AND b.INSTRUMENTO = a.INSTRUMENTO"
        "                                 AND b.MONEDA = a.MONEDA"
        " WHERE a.FECHA_DESDE <= :fecha AND (a.FECHA_HASTA >= :fecha OR a.FECHA_HASTA IS NULL)"
        "   AND a.INSTRUMENTO = :instrumento AND a.MONEDA = :moneda"
        "   AND b.TRAMO_DESDE <= :capital AND b.TRAMO_HASTA >= :capital"
        " ORDER BY a.FECHA_DESDE DESC, b.TRAMO_DESDE"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.bind(QStringLiteral(":instrumento"), core::Trim(sInstrumento));
    q.bind(QStringLiteral(":moneda"), core::Trim(sMoneda));
    q.bind(QStringLiteral(":capital"), fCapital);
    q.exec();
    if (q.next()) {
        fTasa = q.asDouble(0);
        Result = true;
        return;
    }
    sString_Err = QStringLiteral("No se encontro tasa para: ") + sInstrumento + QStringLiteral(" - ") +
                  sMoneda + QLatin1Char('\n') + QStringLiteral("Con Fecha ") + core::DateToStr(dFecha) +
                  QStringLiteral(" para Capital Residual ") + investments::plainNumber(fCapital);
}

void TDM_Leer_Valor_Cambio::Buscar_valor_cambio_tramo_interpola(
    const QString& sCod_Moneda, const QString& sOrigen, const QString& sTipo_Paridad,
    const QString& sMoneda_Paridad, const QString& sTipo_Moneda, TDateTime dFecha, double fDias,
    double& fValor, bool& bEncontro) {
    const TermValueQuery key{core::Trim(sCod_Moneda),
                             core::Trim(sOrigen),
                             core::Trim(sTipo_Paridad),
                             core::Trim(sMoneda_Paridad),
                             core::Trim(sTipo_Moneda) == QLatin1String("M"),
                             false};
    interpolateTermValue(Qry_General, key, dFecha, fDias, fValor, bEncontro);
}

void TDM_Leer_Valor_Cambio::Buscar_Lastvalor_cambio_tramo_interpola(
    const QString& sCod_Moneda, const QString& sTipo_Paridad, const QString& sMoneda_Paridad,
    const QString& sTipo_Moneda, TDateTime dFecha, double fDias, double& fValor, bool& bEncontro) {
    const QString origin = core::Trim(
        DM_Codigos_generales().default_codgen(QStringLiteral("ORIGEN"), QStringLiteral("FI"), QString()));
    const TermValueQuery key{core::Trim(sCod_Moneda),
                             origin,
                             core::Trim(sTipo_Paridad),
                             core::Trim(sMoneda_Paridad),
                             core::Trim(sTipo_Moneda) == QLatin1String("M"),
                             true};
    interpolateTermValue(Qry_General, key, dFecha, fDias, fValor, bEncontro);
}
