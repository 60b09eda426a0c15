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
// for the day loop: Carga_Valores_Tasa_Memory keeps them in date order with a spare entry at the
// end, so a date is found by bisection instead of a scan of the whole history for every day.
class PublishedValues {
  public:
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

void accumulate(const QString& sTasa_Base_Spread, const QString& sCodigo_Tasa, const QString& sTratamiento,
                const QString& sSpread_Operacion, double fSpread_Factor, const QString& sSpread_Variable,
                const QString& sDias_Habiles, double fNominales, const TRegistro_Fechas& Registro_Fechas,
                const TReg_descriptor& RegDes, const QString& sLLamado_Por, double& fValor_Acumulado,
                double& acc_impuesto, QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const auto fail = [&](const QString& title, const QString& message) {
        sModulo_Err = title;
        sString_Err = message;
        Result = false;
    };
    TDM_Global_Var& g = DM_Global_Var();
    TdmComunInversiones& comun = DM_ComunInversiones();
    TDataModule_Comun& common = DM_Comun();
    const bool fromCaches = g.sValorizacion_Proceso == QLatin1String("SI");
    const RateSource source = RateSource::CacheOrDatabase;
    const TDateTime calculationDate = Registro_Fechas.Fecha_Calculo;
    const TDateTime issueDate = Registro_Fechas.Fecha_Emision;
    const TDateTime purchaseDate = Registro_Fechas.Fecha_Compra;

    DailyTrace trace;
    if (DM_Variables_Menu().sDebug_Txt == QLatin1String("VALACUM")) {
        trace.open(RegDes);
    }
    bool rateFixedForSearch = false;

    QString issuerGeo;
    if (fromCaches) {
        TDM_FuncionesMemory& memory = DM_FuncionesMemory();
        const double item = memory.default_direccion_Mem(RegDes.CODIGO_EMISOR, calculationDate);
        issuerGeo = memory.Codigo_Geo_IdDir_Mem(RegDes.CODIGO_EMISOR, item);
    } else {
        TDM_Identidad_Direccion& addresses = DM_Identidad_Direccion();
        const double item = addresses.default_direccion(RegDes.CODIGO_EMISOR, calculationDate);
        issuerGeo = addresses.Codigo_Geo_IdDir(RegDes.CODIGO_EMISOR, item);
    }

    double accumulated = fNominales;

    const QString rateCode = core::Trim(sCodigo_Tasa);
    const bool hasRate = !rateCode.isEmpty();
    RateDefinition rate;
    QString division;
    double ratePercentBase = 0;
    QString sTipo_Ajuste;
    int iDecimales = 0;
    if (hasRate) {
        bool found = false;
        if (fromCaches) {
            DM_FuncionesMemory().Pais_MonInd_Mem(rateCode, division, sModulo_Err, sString_Err, found);
        } else {
            common.Pais_MonInd(rateCode, division, sModulo_Err, found, sString_Err);
        }
        if (!found) {
            Result = false;
            return;
        }
        if (!readRateDefinition(rateCode, source, rate, sModulo_Err, sString_Err, Result)) {
            return;
        }
        division = rate.sPais_Tasa;
        if (!readPercentBase(rateCode, source, ratePercentBase, sModulo_Err, sString_Err, Result)) {
            return;
        }
        if (fromCaches) {
            DM_FuncionesMemory().Leer_MonRedon_Mem(rateCode, calculationDate, sTipo_Ajuste, iDecimales);
        } else {
            common.Leer_MonRedon(rateCode, calculationDate, sTipo_Ajuste, iDecimales);
        }
    } else {
        common.Leer_MonRedon(RegDes.UNIDAD_MON, calculationDate, sTipo_Ajuste, iDecimales);
    }

    RateDefinition spreadBase;
    if (!readRateDefinition(sTasa_Base_Spread, source, spreadBase, sModulo_Err, sString_Err, Result)) {
        return;
    }
    if (!hasRate) {
        rate = spreadBase;
        division = spreadBase.sPais_Tasa;
    }

    if (hasRate) {
        Carga_Valores_Tasa_Memory(rateCode, issueDate - 7, calculationDate);
    }
    const PublishedValues published = hasRate ? PublishedValues(g.ArrayFechas, g.ArrayValores)
                                              : PublishedValues(QVariantList(), QVariantList());
    if (sDias_Habiles != QLatin1String("N")) {
        loadHolidays(division);
    }
    const QString treatment = core::Trim(sTratamiento);
    if (hasRate) {
        if (!loadTreatment(treatment)) {
            fail(QStringLiteral("Tratamiento Fechas"),
                 QStringLiteral("No se encontró definición para código ") + treatment);
            return;
        }
    } else {
        g.Reg_Tratam.Codigo_Tratam.clear();
    }
    g.sCodigo_Impuesto_Instrumento = taxCodeOf(RegDes.CODIGO_INSTRUMENTO, calculationDate);

    const bool skipsNonBusinessDays =
        sDias_Habiles == QLatin1String("S") || sDias_Habiles == QLatin1String("A");
    const bool countsFromPreviousBusinessDay = sDias_Habiles == QLatin1String("A");
    const bool spreadFromIssueRate = sSpread_Variable == QLatin1String("TAS_SPREAD");
    const bool spreadApplies = core::Trim(sSpread_Operacion) != QLatin1String("%");
    const InstrumentTaxRoutines::DefinitionReuse taxReuse;
    TRegistro_Fechas fechas = Registro_Fechas;
    TDateTime rateDate = core::kNullDate;
    double rateValue = 0;

    TDateTime day = issueDate;
    while (day < calculationDate && day < Registro_Fechas.Fecha_Vencimiento) {
        day += 1;
        if (skipsNonBusinessDays && (core::IsWeekend(day) || Feriado_Memory(division, day))) {
            continue;
        }

        if (hasRate && !rateFixedForSearch) {
            if (purchaseDate <= day) {
                // The rate search values from the purchase on at the rate of the purchase date.
                rateFixedForSearch = sLLamado_Por == QLatin1String("TIR");
            }
            fechas.Fecha_Inic_Periodo = day;
            fechas.Fecha_Vcto_Periodo = day;
            comun.Tratamiento_Fecha_Memory(treatment, fechas, rateDate, sModulo_Err, sString_Err, Result);
            if (!Result) {
                return;
            }
            if (rateFixedForSearch && purchaseDate < rateDate) {
                rateDate = purchaseDate;
            }
            if (rateDate < issueDate) {
                rateValue = 0;
            } else if (!published.find(rateDate, rateValue)) {
                fail(kTitle, QStringLiteral("No se encontró valor para: ") + rateCode + QLatin1Char('\n') +
                                 QStringLiteral("Con fecha : ") + core::DateToStr(rateDate));
                return;
            }
        }

        double spread = fSpread_Factor;
        if (spreadFromIssueRate) {
            spread = day < purchaseDate ? 0 : RegDes.TASA_EMISION;
        }

        int workingDayBase = rate.iDiasBase;
        QString workingInterestType = rate.sTipoInteres;
        double convertedSpread = spread;
        double convertedRate = rateValue;
        if (spread != 0 && spreadApplies) {
            if (hasRate) {
                if (rate.iDiasBase > spreadBase.iDiasBase) {
                    comun.Convierte_Base(spreadBase.iDiasBase, spreadBase.sTipoInteres, spread,
                                         rate.iDiasBase, rate.sTipoInteres, convertedSpread, sModulo_Err,
                                         sString_Err, Result);
                } else {
                    workingDayBase = spreadBase.iDiasBase;
                    workingInterestType = spreadBase.sTipoInteres;
                    comun.Convierte_Base(rate.iDiasBase, rate.sTipoInteres, rateValue, workingDayBase,
                                         workingInterestType, convertedRate, sModulo_Err, sString_Err,
                                         Result);
                }
                if (!Result) {
                    return;
                }
                common.aplica_operacion(convertedRate, convertedSpread, sSpread_Operacion, ratePercentBase,
                                        sTipo_Ajuste, iDecimales, convertedRate, sModulo_Err, sString_Err,
                                        Result);
                if (!Result) {
                    return;
                }
            } else {
                convertedRate = spread;
            }
        }

        double dailyRate = 0;
        comun.Convierte_Base(workingDayBase, workingInterestType, convertedRate, 1, workingInterestType,
                             dailyRate, sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }
        // Worked in extended precision as the rule was written for: an interest landing exactly on half
        // a cent (1025.00 at 0.02 %) must stay there until it is rounded.
        double interest = static_cast<double>(static_cast<long double>(accumulated) * dailyRate / 100);
        const double daysApplied =
            countsFromPreviousBusinessDay ? day - previousBusinessDay(division, day) : 1;

        TRegistro_Montos montos;
        montos.fIntereses = interest;
        montos.fCapital = accumulated;
        double tax = 0;
        comun.Impuesto_Instrumento_Memory(RegDes.CODIGO_INSTRUMENTO, issuerGeo, calculationDate, montos, tax,
                                          sModulo_Err, sString_Err, Result);
        if (!Result) {
            return;
        }

        interest = common.Redondeo(iDecimales, interest * daysApplied);
        tax = common.Redondeo(iDecimales, tax * daysApplied);
        acc_impuesto += tax;
        accumulated = common.Redondeo(iDecimales, accumulated + interest - tax);

        if (trace.isOpen()) {
            const QStringList fields{core::DateToStr(day),
                                     rateCode,
                                     core::DateToStr(rateDate),
                                     DailyTrace::number(rateValue),
                                     workingInterestType,
                                     QString::number(workingDayBase),
                                     DailyTrace::number(spread),
                                     sSpread_Operacion,
                                     DailyTrace::number(convertedSpread),
                                     DailyTrace::number(convertedRate),
                                     DailyTrace::number(dailyRate),
                                     DailyTrace::number(interest),
                                     DailyTrace::number(tax),
                                     DailyTrace::number(accumulated),
                                     DailyTrace::number(fNominales),
                                     DailyTrace::number(daysApplied),
                                     core::DateTimeToStr(core::Now()),
                                     DailyTrace::number(tax),
                                     DailyTrace::number(acc_impuesto)};
            trace.line(fields.join(QLatin1Char(',')));
        }
    }

    g.sString_Avance_Informe.clear();
    fValor_Acumulado = common.redondeo_moneda(rateCode, accumulated, calculationDate);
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
