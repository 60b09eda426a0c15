// The value of an instrument without descriptor accumulated day by day from its issue date.
// Everything the days need is read before the loop, so the loop itself never reaches the database.

#include "valuation/engine/AccumulatedValuation.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/engine/RateDefinition.h"

namespace Funciones_Valorizacion {

namespace {

const QString kTitle = QStringLiteral("Valorización Acumulada");

// The daily trace: appended to accumulatedTracePath() in the program's text-file form (ANSI,
// CR LF). A trace that cannot be opened is left out: it must never stop a valuation. Written with
// QFile in append mode, not core::AnsiTextFile: that writer replaces its file atomically on commit,
// so appending would copy the whole growing trace on every valuation, and a valuation that fails
// half-way, the one worth tracing, would leave nothing.
class DailyTrace {
  public:
    void open(const TReg_descriptor& RegDes) {
        file_.setFileName(accumulatedTracePath());
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return;
        }
        const QString rule(69, QLatin1Char('='));
        line(QStringLiteral("Detalle Valoriza Acumulado"));
        line(rule);
        line(RegDes.CODIGO_EMISOR + QLatin1Char('-') + RegDes.CODIGO_INSTRUMENTO + QLatin1Char('-') +
             RegDes.SERIE);
        line(rule);
        line(
            QStringLiteral("Fecha,Tasa,Fecha de Tasa,Valor,Tipo Interes,Dias Base,Spread,Spread Operacion,"
                           "Spread Convertido,Tasa Convertida,Tasa Diaria,Interes,ISR,Acumulado,Nominales,"
                           "Dias Aplica,Fecha Hora,Valor Impuesto,Acc Impuesto"));
    }
    bool isOpen() const { return file_.isOpen(); }
    void line(const QString& text) { file_.write(core::toWindows1252(text + QStringLiteral("\r\n"))); }

    static QString number(double value) { return QString::number(value, 'g', 15); }

  private:
    QFile file_;
};

// The rate's published values as Busca_Valor finds them (the first entry of the date), read once
// for the day loop: readPublishedValues returns them in date order with a spare entry at the
// end, so a date is found by bisection instead of a scan of the whole history for every day.
class PublishedValues {
  public:
    PublishedValues() = default;
    PublishedValues(const QVariantList& fechas, const QVariantList& valores) {
        dates_.reserve(static_cast<std::size_t>(fechas.size()));
        values_.reserve(static_cast<std::size_t>(fechas.size()));
        for (qsizetype i = 0; i < fechas.size(); ++i) {
            dates_.push_back(fechas[i].toDouble());
            values_.push_back(i < valores.size() ? valores[i].toDouble() : 0);
        }
        ordered_ = std::is_sorted(dates_.cbegin(), rowsEnd());
    }

    bool find(TDateTime date, double& value) const {
        auto found = dates_.end();
        if (ordered_) {
            const auto it = std::lower_bound(dates_.begin(), rowsEnd(), date);
            if (it != rowsEnd() && *it == date) {
                found = it;
            } else if (!dates_.empty() && dates_.back() == date) {
                found = dates_.end() - 1;
            }
        } else {
            found = std::find(dates_.begin(), dates_.end(), date);
        }
        if (found == dates_.end()) {
            return false;
        }
        value = values_[static_cast<std::size_t>(found - dates_.begin())];
        return true;
    }

  private:
    // The loaded rows, without the spare entry.
    std::vector<double>::const_iterator rowsEnd() const {
        return dates_.empty() ? dates_.end() : dates_.end() - 1;
    }

    std::vector<double> dates_;
    std::vector<double> values_;
    bool ordered_ = false;
};

// The holidays of the division into the four holiday arrays, one spare entry at the end.
void loadHolidays(const QString& division) {
    QVariantList divisions;
    QVariantList years;
    QVariantList months;
    QVariantList days;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Codigo_Division, Ano_Feriado, Mes_Feriado, Dia_Feriado FROM YQ_SYS_FERIADOS"
                       " WHERE Codigo_Division = :Codigo_Division"));
    q.bind(QStringLiteral(":Codigo_Division"), division);
    q.exec();
    while (q.next()) {
        divisions.append(q.asString(0));
        years.append(q.asDouble(1));
        months.append(q.asDouble(2));
        days.append(q.asDouble(3));
    }
    divisions.append(QString());
    years.append(0.0);
    months.append(0.0);
    days.append(0.0);
    TDM_Global_Var& g = DM_Global_Var();
    g.Array_CodigoDivision = std::move(divisions);
    g.Array_AnoFeriado = std::move(years);
    g.Array_MesFeriado = std::move(months);
    g.Array_DiaFeriado = std::move(days);
}

// The treatment of the code into DM_Global_Var().Reg_Tratam; false when it is not defined.
bool loadTreatment(const QString& code) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Codigo_Tratam      ,Cantidad      ,Unidad      ,Habiles      ,Antes_Despues      ,Referencia"
        "      ,Codigo_Pais      ,dia  FROM YQ_SYS_TRATAM WHERE Codigo_Tratam = :Codigo_Tratam"));
    q.bind(QStringLiteral(":Codigo_Tratam"), code);
    q.exec();
    if (!q.next()) {
        return false;
    }
    TReg_Tratam& t = DM_Global_Var().Reg_Tratam;
    t.Codigo_Tratam = core::Trim(q.asString(0));
    t.Cantidad = q.asDouble(1);
    t.Unidad = core::Trim(q.asString(2));
    t.Habiles = core::Trim(q.asString(3));
    t.Antes_Despues = core::Trim(q.asString(4));
    t.Referencia = core::Trim(q.asString(5));
    t.Codigo_Pais = core::Trim(q.asString(6));
    t.Dia = q.asDouble(7);
    return true;
}

// The instrument's tax code valid at the date; empty when there is none.
QString taxCodeOf(const QString& instrument, TDateTime date) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT Cod_Impuesto FROM Yq_Fin_Instrum_Imp"
                       " WHERE Cod_Instrumento = :Cod_Instrumento AND Fecha_Desde <= :Fecha_Desde"
                       "   AND (Fecha_Hasta >= :Fecha_Hasta OR Fecha_Hasta IS NULL)"));
    q.bind(QStringLiteral(":Cod_Instrumento"), instrument);
    q.bindDate(QStringLiteral(":Fecha_Desde"), date);
    q.bindDate(QStringLiteral(":Fecha_Hasta"), date);
    q.exec();
    return q.next() ? core::Trim(q.asString(0)) : QString();
}

// The business day before the day, by the holidays loaded for the valuation: the rule of
// DM_Comun().dia_habil_anterior, which outside a batch valuation asks the database for every
// candidate day, answered from the arrays the day loop already tests its days against.
TDateTime previousBusinessDay(const QString& division, TDateTime day) {
    return core::StepOffNonBusinessDays(core::DateOf(day) - 1, -1,
                                        [&division](TDateTime d) { return Feriado_Memory(division, d); });
}

// What every day of the loop reads, resolved once before it.
struct Preparation {
    bool fromCaches = false;
    QString issuerGeo;  // geographic division of the issuer's default address, for the tax
    QString rateCode;
    bool hasRate = false;
    RateDefinition rate;
    RateDefinition spreadBase;
    QString division;  // whose holidays the days skip
    double ratePercentBase = 0;
    QString sTipo_Ajuste;
    int iDecimales = 0;
    PublishedValues published;
    QString treatment;
};

// Where the loop stands: the rate found for the last day and the amount so far.
struct LoopState {
    TRegistro_Fechas fechas;
    bool rateFixedForSearch = false;
    TDateTime rateDate = core::kNullDate;
    double rateValue = 0;
    double accumulated = 0;
};

// The figures of one day, as the trace shows them.
struct DayFigures {
    double spread = 0;
    int workingDayBase = 0;
    QString workingInterestType;
    double convertedSpread = 0;
    double convertedRate = 0;
    double dailyRate = 0;
    double interest = 0;
    double tax = 0;
    double daysApplied = 1;
};

// The geographic division of the issuer's default address at the date, for the tax.
QString issuerDivision(bool fromCaches, const QString& issuer, TDateTime date) {
    if (fromCaches) {
        TDM_FuncionesMemory& memory = DM_FuncionesMemory();
        return memory.Codigo_Geo_IdDir_Mem(issuer, memory.default_direccion_Mem(issuer, date));
    }
    TDM_Identidad_Direccion& addresses = DM_Identidad_Direccion();
    return addresses.Codigo_Geo_IdDir(issuer, addresses.default_direccion(issuer, date));
}

// The published rate's country, definition, percent base and rounding rule (without a rate, the
// rounding of the series' unit); false with the failure in the error fields.
bool readRate(const TReg_descriptor& RegDes, TDateTime calculationDate, Preparation& p, QString& sModulo_Err,
              QString& sString_Err, bool& Result) {
    TDataModule_Comun& common = DM_Comun();
    if (!p.hasRate) {
        common.Leer_MonRedon(RegDes.UNIDAD_MON, calculationDate, p.sTipo_Ajuste, p.iDecimales);
        return true;
    }
    bool found = false;
    if (p.fromCaches) {
        DM_FuncionesMemory().Pais_MonInd_Mem(p.rateCode, p.division, sModulo_Err, sString_Err, found);
    } else {
        common.Pais_MonInd(p.rateCode, p.division, sModulo_Err, found, sString_Err);
    }
    if (!found) {
        Result = false;
        return false;
    }
    const RateSource source = RateSource::CacheOrDatabase;
    if (!readRateDefinition(p.rateCode, source, p.rate, sModulo_Err, sString_Err, Result)) {
        return false;
    }
    p.division = p.rate.sPais_Tasa;
    if (!readPercentBase(p.rateCode, source, p.ratePercentBase, sModulo_Err, sString_Err, Result)) {
        return false;
    }
    if (p.fromCaches) {
        DM_FuncionesMemory().Leer_MonRedon_Mem(p.rateCode, calculationDate, p.sTipo_Ajuste, p.iDecimales);
    } else {
        common.Leer_MonRedon(p.rateCode, calculationDate, p.sTipo_Ajuste, p.iDecimales);
    }
    return true;
}

// The issuer's division, the rates, the published values, the holidays, the date treatment and
// the tax code; false with the failure in the error fields.
bool prepare(const QString& sTasa_Base_Spread, const QString& sCodigo_Tasa, const QString& sTratamiento,
             const QString& sDias_Habiles, const TRegistro_Fechas& Registro_Fechas,
             const TReg_descriptor& RegDes, Preparation& p, QString& sModulo_Err, QString& sString_Err,
             bool& Result) {
    TDM_Global_Var& g = DM_Global_Var();
    const RateSource source = RateSource::CacheOrDatabase;
    const TDateTime calculationDate = Registro_Fechas.Fecha_Calculo;
    p.fromCaches = g.sValorizacion_Proceso == QLatin1String("SI");
    p.issuerGeo = issuerDivision(p.fromCaches, RegDes.CODIGO_EMISOR, calculationDate);
    p.rateCode = core::Trim(sCodigo_Tasa);
    p.hasRate = !p.rateCode.isEmpty();
    if (!readRate(RegDes, calculationDate, p, sModulo_Err, sString_Err, Result)) {
        return false;
    }

    if (!readRateDefinition(sTasa_Base_Spread, source, p.spreadBase, sModulo_Err, sString_Err, Result)) {
        return false;
    }
    if (!p.hasRate) {
        p.rate = p.spreadBase;
        p.division = p.spreadBase.sPais_Tasa;
    }

    if (p.hasRate) {
        const PublishedRateValues values =
            readPublishedValues(p.rateCode, Registro_Fechas.Fecha_Emision - 7, calculationDate);
        p.published = PublishedValues(values.ArrayFechas, values.ArrayValores);
    }
    if (sDias_Habiles != QLatin1String("N")) {
        loadHolidays(p.division);
    }
    p.treatment = core::Trim(sTratamiento);
    if (p.hasRate) {
        if (!loadTreatment(p.treatment)) {
            sModulo_Err = QStringLiteral("Tratamiento Fechas");
            sString_Err = QStringLiteral("No se encontró definición para código ") + p.treatment;
            Result = false;
            return false;
        }
    } else {
        g.Reg_Tratam.Codigo_Tratam.clear();
    }
    g.sCodigo_Impuesto_Instrumento = taxCodeOf(RegDes.CODIGO_INSTRUMENTO, calculationDate);
    return true;
}

// The published rate that applies to the day, by the date treatment; from the purchase date on a
// rate search ("TIR") keeps the rate of the purchase date. False when the date has no value.
bool findRateOfDay(const Preparation& p, const TRegistro_Fechas& Registro_Fechas, const QString& sLLamado_Por,
                   TDateTime day, LoopState& s, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const TDateTime purchaseDate = Registro_Fechas.Fecha_Compra;
    if (purchaseDate <= day) {
        // The rate search values from the purchase on at the rate of the purchase date.
        s.rateFixedForSearch = sLLamado_Por == QLatin1String("TIR");
    }
    s.fechas.Fecha_Inic_Periodo = day;
    s.fechas.Fecha_Vcto_Periodo = day;
    DM_ComunInversiones().Tratamiento_Fecha_Memory(p.treatment, s.fechas, s.rateDate, sModulo_Err,
                                                   sString_Err, Result);
    if (!Result) {
        return false;
    }
    if (s.rateFixedForSearch && purchaseDate < s.rateDate) {
        s.rateDate = purchaseDate;
    }
    if (s.rateDate < Registro_Fechas.Fecha_Emision) {
        s.rateValue = 0;
    } else if (!p.published.find(s.rateDate, s.rateValue)) {
        sModulo_Err = kTitle;
        sString_Err = QStringLiteral("No se encontró valor para: ") + p.rateCode + QLatin1Char('\n') +
                      QStringLiteral("Con fecha : ") + core::DateToStr(s.rateDate);
        Result = false;
        return false;
    }
    return true;
}

// The day's rate with the spread applied, and the daily rate it gives: the spread is brought to
// the larger day base of the two before the operation.
bool dailyRateOf(const Preparation& p, const QString& sSpread_Operacion, bool spreadApplies, double rateValue,
                 DayFigures& f, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    TdmComunInversiones& comun = DM_ComunInversiones();
    f.workingDayBase = p.rate.iDiasBase;
    f.workingInterestType = p.rate.sTipoInteres;
    f.convertedSpread = f.spread;
    f.convertedRate = rateValue;
    if (f.spread != 0 && spreadApplies) {
        if (p.hasRate) {
            if (p.rate.iDiasBase > p.spreadBase.iDiasBase) {
                comun.Convierte_Base(p.spreadBase.iDiasBase, p.spreadBase.sTipoInteres, f.spread,
                                     p.rate.iDiasBase, p.rate.sTipoInteres, f.convertedSpread, sModulo_Err,
                                     sString_Err, Result);
            } else {
                f.workingDayBase = p.spreadBase.iDiasBase;
                f.workingInterestType = p.spreadBase.sTipoInteres;
                comun.Convierte_Base(p.rate.iDiasBase, p.rate.sTipoInteres, rateValue, f.workingDayBase,
                                     f.workingInterestType, f.convertedRate, sModulo_Err, sString_Err,
                                     Result);
            }
            if (!Result) {
                return false;
            }
            DM_Comun().aplica_operacion(f.convertedRate, f.convertedSpread, sSpread_Operacion,
                                        p.ratePercentBase, p.sTipo_Ajuste, p.iDecimales, f.convertedRate,
                                        sModulo_Err, sString_Err, Result);
            if (!Result) {
                return false;
            }
        } else {
            f.convertedRate = f.spread;
        }
    }
    comun.Convierte_Base(f.workingDayBase, f.workingInterestType, f.convertedRate, 1, f.workingInterestType,
                         f.dailyRate, sModulo_Err, sString_Err, Result);
    return Result;
}

// The day's interest and tax, rounded, onto the amount and the accumulated tax.
bool accrueDay(const Preparation& p, const TReg_descriptor& RegDes, TDateTime calculationDate,
               bool countsFromPreviousBusinessDay, TDateTime day, LoopState& s, DayFigures& f,
               double& acc_impuesto, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    TDataModule_Comun& common = DM_Comun();
    // Worked in extended precision as the rule was written for: an interest landing exactly on half
    // a cent (1025.00 at 0.02 %) must stay there until it is rounded.
    f.interest = static_cast<double>(static_cast<long double>(s.accumulated) * f.dailyRate / 100);
    f.daysApplied = countsFromPreviousBusinessDay ? day - previousBusinessDay(p.division, day) : 1;

    TRegistro_Montos montos;
    montos.fIntereses = f.interest;
    montos.fCapital = s.accumulated;
    f.tax = 0;
    DM_ComunInversiones().Impuesto_Instrumento_Memory(RegDes.CODIGO_INSTRUMENTO, p.issuerGeo, calculationDate,
                                                      montos, f.tax, sModulo_Err, sString_Err, Result);
    if (!Result) {
        return false;
    }

    f.interest = common.Redondeo(p.iDecimales, f.interest * f.daysApplied);
    f.tax = common.Redondeo(p.iDecimales, f.tax * f.daysApplied);
    acc_impuesto += f.tax;
    s.accumulated = common.Redondeo(p.iDecimales, s.accumulated + f.interest - f.tax);
    return true;
}

void traceDay(DailyTrace& trace, const Preparation& p, const QString& sSpread_Operacion, double fNominales,
              TDateTime day, const LoopState& s, const DayFigures& f, double acc_impuesto) {
    const QStringList fields{core::DateToStr(day),
                             p.rateCode,
                             core::DateToStr(s.rateDate),
                             DailyTrace::number(s.rateValue),
                             f.workingInterestType,
                             QString::number(f.workingDayBase),
                             DailyTrace::number(f.spread),
                             sSpread_Operacion,
                             DailyTrace::number(f.convertedSpread),
                             DailyTrace::number(f.convertedRate),
                             DailyTrace::number(f.dailyRate),
                             DailyTrace::number(f.interest),
                             DailyTrace::number(f.tax),
                             DailyTrace::number(s.accumulated),
                             DailyTrace::number(fNominales),
                             DailyTrace::number(f.daysApplied),
                             core::DateTimeToStr(core::Now()),
                             DailyTrace::number(f.tax),
                             DailyTrace::number(acc_impuesto)};
    trace.line(fields.join(QLatin1Char(',')));
}

void accumulate(const QString& sTasa_Base_Spread, const QString& sCodigo_Tasa, const QString& sTratamiento,
                const QString& sSpread_Operacion, double fSpread_Factor, const QString& sSpread_Variable,
                const QString& sDias_Habiles, double fNominales, const TRegistro_Fechas& Registro_Fechas,
                const TReg_descriptor& RegDes, const QString& sLLamado_Por, double& fValor_Acumulado,
                double& acc_impuesto, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    DailyTrace trace;
    if (DM_Variables_Menu().sDebug_Txt == QLatin1String("VALACUM")) {
        trace.open(RegDes);
    }
    Preparation p;
    if (!prepare(sTasa_Base_Spread, sCodigo_Tasa, sTratamiento, sDias_Habiles, Registro_Fechas, RegDes, p,
                 sModulo_Err, sString_Err, Result)) {
        return;
    }

    const TDateTime calculationDate = Registro_Fechas.Fecha_Calculo;
    const TDateTime purchaseDate = Registro_Fechas.Fecha_Compra;
    const bool skipsNonBusinessDays =
        sDias_Habiles == QLatin1String("S") || sDias_Habiles == QLatin1String("A");
    const bool countsFromPreviousBusinessDay = sDias_Habiles == QLatin1String("A");
    const bool spreadFromIssueRate = sSpread_Variable == QLatin1String("TAS_SPREAD");
    const bool spreadApplies = core::Trim(sSpread_Operacion) != QLatin1String("%");
    const InstrumentTaxRoutines::DefinitionReuse taxReuse;
    LoopState s;
    s.fechas = Registro_Fechas;
    s.accumulated = fNominales;

    TDateTime day = Registro_Fechas.Fecha_Emision;
    while (day < calculationDate && day < Registro_Fechas.Fecha_Vencimiento) {
        day += 1;
        if (skipsNonBusinessDays && (core::IsWeekend(day) || Feriado_Memory(p.division, day))) {
            continue;
        }
        if (p.hasRate && !s.rateFixedForSearch &&
            !findRateOfDay(p, Registro_Fechas, sLLamado_Por, day, s, sModulo_Err, sString_Err, Result)) {
            return;
        }
        DayFigures f;
        f.spread = fSpread_Factor;
        if (spreadFromIssueRate) {
            f.spread = day < purchaseDate ? 0 : RegDes.TASA_EMISION;
        }
        if (!dailyRateOf(p, sSpread_Operacion, spreadApplies, s.rateValue, f, sModulo_Err, sString_Err,
                         Result) ||
            !accrueDay(p, RegDes, calculationDate, countsFromPreviousBusinessDay, day, s, f, acc_impuesto,
                       sModulo_Err, sString_Err, Result)) {
            return;
        }
        if (trace.isOpen()) {
            traceDay(trace, p, sSpread_Operacion, fNominales, day, s, f, acc_impuesto);
        }
    }

    DM_Global_Var().sString_Avance_Informe.clear();
    fValor_Acumulado = DM_Comun().redondeo_moneda(p.rateCode, s.accumulated, calculationDate);
}

}  // namespace

void Valorizacion_Acumulada_Sin_Descriptor(const QString& sTasa_Base_Spread, const QString& sCodigo_Tasa,
                                           const QString& sTratamiento, const QString& sSpread_Operacion,
                                           double fSpread_Factor, const QString& sSpread_Variable,
                                           const QString& sDias_Habiles, double fNominales,
                                           const TRegistro_Fechas& Registro_Fechas,
                                           const TReg_descriptor& RegDes, const QString& sLLamado_Por,
                                           double& fValor_Acumulado, double& acc_impuesto,
                                           QString& sModulo_Err, QString& sString_Err, bool& Result) {
    Result = true;
    try {
        accumulate(sTasa_Base_Spread, sCodigo_Tasa, sTratamiento, sSpread_Operacion, fSpread_Factor,
                   sSpread_Variable, sDias_Habiles, fNominales, Registro_Fechas, RegDes, sLLamado_Por,
                   fValor_Acumulado, acc_impuesto, sModulo_Err, sString_Err, Result);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        sModulo_Err = kTitle;
        sString_Err = error.driverText();
        Result = false;
    }
}

}  // namespace Funciones_Valorizacion
