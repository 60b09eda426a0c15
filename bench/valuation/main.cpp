// Values synthetic fixed-income positions the way a batch valuation does: the caches loaded, one
// output record kept per series, kind "AMBOS" (par and present value, converted into pesos) at a
// rate of its own for every position. The database is the schema and the demo data plus a few
// hundred series under new names: half copies of the demo's dollar bullet bond, peso amortising
// bond and UF bond, half dollar bullets of 1 to 60 coupons, so that kept coupon tables of mixed
// lengths alternate. Values one position of every series first (the loads), checks a sample of
// positions valued with the records kept against the same positions valued in a fresh record
// (exit 1 on a mismatch), then values N/10 and N further positions and prints the figures.
// Then the rate search (kind "TIR"): N/10 positions, each first valued at its rate (untimed), then
// its rate searched from that value; prints the time per position, the mean number of present
// values one search computed, and the largest distance between the rate found and the rate given.
// Then the market valuation (kind "VAL", the market rate of the day of each series) of N/10
// positions, each followed by its duration and convexity on the descriptor and table just used:
// the time per position of each.
//
//     bench_valuation [positions, default 100000] [series, default 300]

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "caches/CacheModules.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "investments/InvestmentModules.h"
#include "records/ValuationRecords.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"
#include "support/SyntheticSeries.h"
#include "valuation/ValuationModules.h"
#include "valuation/engine/Duration.h"
#include "valuation/entry/RateSearch.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const TDateTime kValuationDate = core::EncodeDate(2024, 6, 28);
// A process of the bench's own, whose one method discounts at the market rate of the day.
const QString kMarketProcess = QStringLiteral("BENCH_MERC");

// A demo bond the synthetic series copy, with a typical position in it.
struct Template {
    QString emisor, instrumento, serie, ticker;
    double nominal;
    double rate;
};

const Template kTemplates[] = {
    {u"CMPC"_s, u"BE"_s, u"U"_s, u"BCMPC-U"_s, 250000, 5.12},                  // dollars, bullet
    {u"BESTADO"_s, u"BB"_s, u"D"_s, u"BEST-D"_s, 300000000, 6.05},             // pesos, amortising
    {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"BCU0300130"_s, 10000, 2.33},  // UF, bullet
};
constexpr int kTemplateCount = sizeof(kTemplates) / sizeof(kTemplates[0]);

// The typical position of the synthetic series.
const Template kSyntheticTemplate = {u"CMPC"_s, u"BE"_s, QString(), QString(), 250000, 5.12};

struct Series {
    const Template* from;
    TRegistro_Valoriza_In in;  // the position's fields that do not change from one position to the next
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

QStringList columnsOf(core::Database& db, const QString& table) {
    core::Query q(db);
    q.exec(u"PRAGMA table_info("_s + table + u")"_s);
    QStringList columns;
    while (q.next()) {
        columns << q.asString(u"name"_s);
    }
    return columns;
}

// "INSERT INTO t (all columns) SELECT ... FROM t WHERE ...", the named columns taken from
// parameters. Table and column names come from the schema, never from outside.
QString copyStatement(core::Database& db, const QString& table,
                      const QList<QPair<QString, QString>>& replaced, const QString& where) {
    const QStringList columns = columnsOf(db, table);
    QStringList selected;
    for (const QString& column : columns) {
        QString value = column;
        for (const auto& [name, parameter] : replaced) {
            if (column.compare(name, Qt::CaseInsensitive) == 0) {
                value = parameter;
            }
        }
        selected << value;
    }
    return u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") SELECT "_s +
           selected.join(u", "_s) + u" FROM "_s + table + u" WHERE "_s + where;
}

// Copies each template's descriptor, coupon rows and ticker under the series names, in one
// transaction with each statement prepared once.
std::vector<Series> buildSeries(int count) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const QString key = u"Codigo_Emisor = :e AND Codigo_Instrumento = :i AND Serie = :s"_s;
    core::Query descriptor(db);
    descriptor.prepare(copyStatement(db, u"YQ_FIN_DESCRIPTOR"_s,
                                     {{u"Serie"_s, u":serie"_s}, {u"Serie_Bolsa"_s, u":ticker"_s}}, key));
    core::Query coupons(db);
    coupons.prepare(copyStatement(db, u"YQ_FIN_DESARR"_s, {{u"Serie"_s, u":serie"_s}}, key));
    core::Query ticker(db);
    ticker.prepare(copyStatement(db, u"YQ_FIN_NEM_RFIJA"_s,
                                 {{u"Codigo_Nemotecnico"_s, u":ticker"_s}, {u"Serie"_s, u":serie"_s}},
                                 u"Codigo_Nemotecnico = :t"_s));
    core::Query terms(db);
    terms.prepare(
        u"SELECT Fecha_Emision, Tasa_Emision, Unidad_Mon FROM YQ_FIN_DESCRIPTOR WHERE Codigo_Emisor = :e"
        " AND Codigo_Instrumento = :i AND Serie = :s ORDER BY Fecha_Vig DESC"_s);
    core::Query maturity(db);
    maturity.prepare(u"SELECT Fecha_Vencimiento FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :t"_s);

    core::Query marketRate(db);
    marketRate.prepare(u"INSERT INTO YQ_FIN_TASA_MERCAD (Codigo_Nemotecnico, Fecha, Origen, Valor, Tipo)"
                       " VALUES (:t, :f, 'BOLSA', :v, 'TIR')"_s);

    std::vector<Series> series;
    core::TransactionGuard guard(db);
    // The only method of the market process.
    core::Query rule(db);
    rule.exec(u"INSERT INTO YQ_FIN_MET_VALUAC (Proceso, Fecha_Desde, TIPO_VALUAC, BASE_PRECIO, MON_IND, ORIGEN)"
              " VALUES ('"_s + kMarketProcess + u"', '2000-01-01', 'TASAMERC', NULL, NULL, 'BOLSA')"_s);
    const auto addMarketRate = [&](const Series& s, int i) {
        marketRate.bindAll({{u":t"_s, s.in.Nemotecnico}, {u":v"_s, s.from->rate + (i % 9 - 4) * 0.05}});
        marketRate.bindDate(u":f"_s, kValuationDate);
        marketRate.exec();
    };
    for (int i = 0; i < count; ++i) {
        const QString name = u"SYN%1"_s.arg(i, 4, 10, QLatin1Char('0'));
        if (i % 2 == 1) {
            // n coupons maturing on 4 January 2034, issued at least twelve years before it.
            const int n = 1 + (i / 2) % 60;
            const int months = std::max(6, (144 + n - 1) / n);
            const test::SyntheticSeries synthetic{name, n, core::IncMonth(core::EncodeDate(2034, 1, 4), -n * months),
                                                  months};
            test::addSyntheticSeries(db, synthetic);
            Series s{&kSyntheticTemplate, test::syntheticPosition(synthetic, kValuationDate)};
            s.in.Folio_Interno.clear();
            s.in.Item_OMD = 0;
            addMarketRate(s, i);
            series.push_back(s);
            continue;
        }
        const Template& t = kTemplates[(i / 2) % kTemplateCount];
        for (core::Query* q : {&descriptor, &coupons}) {
            q->bindAll(
                {{u":e"_s, t.emisor}, {u":i"_s, t.instrumento}, {u":s"_s, t.serie}, {u":serie"_s, name}});
            if (q == &descriptor) {
                q->bind(u":ticker"_s, name);
            }
            q->exec();
        }
        ticker.bindAll({{u":t"_s, t.ticker}, {u":ticker"_s, name}, {u":serie"_s, name}});
        ticker.exec();

        terms.bindAll({{u":e"_s, t.emisor}, {u":i"_s, t.instrumento}, {u":s"_s, t.serie}});
        terms.exec();
        terms.next();
        maturity.bind(u":t"_s, t.ticker);
        maturity.exec();
        maturity.next();

        Series s{&t, {}};
        TRegistro_Valoriza_In& in = s.in;
        in.Tipo_Instrumento = u"S"_s;
        in.sEmisor = t.emisor;
        in.sInstrumento = t.instrumento;
        in.sSerie = name;
        in.dFecha_Vig = kValuationDate;
        in.Nemotecnico = name;
        in.Nemotecnico_Original = name;
        in.dTasaEmision = terms.asDouble(1);
        in.sUnidadMonetaria = terms.asString(2);
        in.sTipoNominales = u"F"_s;
        in.dFechaEmision = terms.asDate(0);
        in.dFechaVencimiento = maturity.asDate(0);
        in.dFechaCalculo = kValuationDate;
        in.dFechaCalculoOriginal = kValuationDate;
        in.sMoneda_Conversion = u"CLP"_s;
        in.Valoriza_Par_Pte = u"AMBOS"_s;
        in.Proceso_Valuacion = u"PRESENTE"_s;
        in.Cartera = u"VIDA01"_s;
        in.Emision_Implicita = u"N"_s;
        in.Transaccion = u"CRF"_s;
        in.Empresa = u"CORDILLERA"_s;
        addMarketRate(s, i);
        series.push_back(s);
        terms.finish();
        maturity.finish();
    }
    guard.commit();
    return series;
}

struct RunFigures {
    double seconds = 0;
    int failures = 0;
    double checksum = 0;  // sum of the values in pesos, so that no call can be left out
    QString firstFailure;
};

// What a batch process keeps between positions: one output record per series and the load flags
// the engine handed back for it.
struct KeptRecords {
    explicit KeptRecords(size_t series) : outputs(series), descriptorLoaded(series), tableLoaded(series) {}
    std::vector<TRegistro_Valoriza_Out> outputs;
    std::vector<QString> descriptorLoaded;
    std::vector<QString> tableLoaded;
};

// Position p belongs to series p mod the series count; its nominal amount and rate vary with p.
// The input carries the load flags kept for the series.
TRegistro_Valoriza_In positionInput(int p, const std::vector<Series>& series, const KeptRecords& kept,
                                    TRegistro_Valoriza_Out& out) {
    const int seriesCount = static_cast<int>(series.size());
    const TDateTime purchase = core::EncodeDate(2024, 3, 15);
    const int s = p % seriesCount;
    const Template& t = *series[s].from;
    TRegistro_Valoriza_In in = series[s].in;
    in.Folio_Interno = QString::number(p);
    in.Item_OMD = 1;
    in.dFechaCompra = purchase;
    in.dFechaPago = purchase;
    in.Descriptor_Cargado = kept.descriptorLoaded[s];
    in.Tabla_Desarr_Cargada = kept.tableLoaded[s];
    const double nominal = t.nominal * (1 + p % 7) / 4;
    in.Nominales_Compra = nominal;
    out.Nominales = nominal;
    out.TasaCalculo = t.rate + ((p / seriesCount) % 11 - 5) * 0.02;
    out.PorcentajePar = 0;
    return in;
}

// Position p valued into the kept record of its series, whose load flags are kept in turn.
TRegistro_Valoriza_Out& valueKept(int p, const std::vector<Series>& series, KeptRecords& kept,
                                  TRegistro_Valoriza_In& in, QString& title, QString& message, bool& ok) {
    const int s = p % static_cast<int>(series.size());
    TRegistro_Valoriza_Out& out = kept.outputs[s];
    in = positionInput(p, series, kept, out);
    Valoriza_General::Valoriza_Registro(in, out, title, message, ok);
    kept.descriptorLoaded[s] = in.Descriptor_Cargado;
    kept.tableLoaded[s] = in.Tabla_Desarr_Cargada;
    return out;
}

// Positions first .. first + count - 1, valued into the kept records.
RunFigures valuePositions(int first, int count, const std::vector<Series>& series, KeptRecords& kept) {
    RunFigures figures;
    TRegistro_Valoriza_In in;
    QString title, message;
    bool ok = false;
    const auto start = std::chrono::steady_clock::now();
    for (int p = first; p < first + count; ++p) {
        const TRegistro_Valoriza_Out& out = valueKept(p, series, kept, in, title, message, ok);
        if (ok) {
            figures.checksum += out.ValorInvertidoMC + out.Valor_Par_MC;
        } else if (figures.failures++ == 0) {
            figures.firstFailure = in.sSerie + u": "_s + title + u": "_s + message;
        }
    }
    figures.seconds = seconds(std::chrono::steady_clock::now() - start);
    return figures;
}

// Positions first .. first + count - 1 valued into the kept records and again, each alone, in a
// fresh record: the values must be the same. Prints each mismatch; returns how many there were.
int checkAgainstFreshRecords(int first, int count, const std::vector<Series>& series, KeptRecords& kept) {
    int mismatches = 0;
    TRegistro_Valoriza_In in;
    QString title, message;
    bool ok = false;
    const KeptRecords none(series.size());
    for (int p = first; p < first + count; ++p) {
        const TRegistro_Valoriza_Out& out = valueKept(p, series, kept, in, title, message, ok);
        const bool keptOk = ok;

        TRegistro_Valoriza_Out fresh;
        TRegistro_Valoriza_In alone = positionInput(p, series, none, fresh);
        Valoriza_General::Valoriza_Registro(alone, fresh, title, message, ok);
        if (keptOk != ok || out.Valor_Par_MC != fresh.Valor_Par_MC ||
            out.ValorInvertidoMC != fresh.ValorInvertidoMC) {
            if (mismatches++ < 10) {
                std::printf("    position %d of %s: kept record par %.4f present %.4f, fresh record par %.4f present %.4f\n",
                            p, in.sSerie.toLocal8Bit().constData(), out.Valor_Par_MC, out.ValorInvertidoMC,
                            fresh.Valor_Par_MC, fresh.ValorInvertidoMC);
            }
        }
    }
    return mismatches;
}

struct SearchFigures {
    RunFigures run;
    long long presentValues = 0;
    int maxPresentValues = 0;
    double maxRateError = 0;
};

// Positions first .. first + count - 1: each valued at its own rate, then (timed) its rate searched
// from the present value in UM that valuation gave.
SearchFigures searchRates(int first, int count, const std::vector<Series>& series, KeptRecords& kept) {
    std::vector<double> targets(static_cast<size_t>(count));
    std::vector<double> rates(static_cast<size_t>(count));
    TRegistro_Valoriza_In in;
    QString title, message;
    bool ok = false;
    for (int i = 0; i < count; ++i) {
        const TRegistro_Valoriza_Out& out = valueKept(first + i, series, kept, in, title, message, ok);
        targets[static_cast<size_t>(i)] = out.ValorInvertidoUM;
        rates[static_cast<size_t>(i)] = out.TasaCalculo;
    }
    SearchFigures figures;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        const int p = first + i;
        const int s = p % static_cast<int>(series.size());
        TRegistro_Valoriza_Out& out = kept.outputs[static_cast<size_t>(s)];
        in = positionInput(p, series, kept, out);
        in.Valoriza_Par_Pte = u"TIR"_s;
        out.ValorInvertidoUM = targets[static_cast<size_t>(i)];
        Valoriza_General::Valoriza_Registro(in, out, title, message, ok);
        kept.descriptorLoaded[static_cast<size_t>(s)] = in.Descriptor_Cargado;
        kept.tableLoaded[static_cast<size_t>(s)] = in.Tabla_Desarr_Cargada;
        const int presentValues = Funciones_Valorizacion::presentValuesOfLastSearch();
        figures.presentValues += presentValues;
        figures.maxPresentValues = std::max(figures.maxPresentValues, presentValues);
        if (ok) {
            figures.run.checksum += out.TasaCalculo;
            figures.maxRateError =
                std::max(figures.maxRateError, std::abs(out.TasaCalculo - rates[static_cast<size_t>(i)]));
        } else if (figures.run.failures++ == 0) {
            figures.run.firstFailure = in.sSerie + u": "_s + title + u": "_s + message;
        }
    }
    figures.run.seconds = seconds(std::chrono::steady_clock::now() - start);
    return figures;
}

struct MarketFigures {
    RunFigures valuation;
    RunFigures duration;
};

// Positions first .. first + count - 1 valued by the market (kind "VAL"), each followed by its
// duration and convexity on the descriptor and table the valuation kept in the record.
MarketFigures valueAtMarket(int first, int count, const std::vector<Series>& series, KeptRecords& kept) {
    MarketFigures figures;
    TRegistro_Valoriza_In in;
    QString title, message;
    bool ok = false;
    std::chrono::steady_clock::duration valuing{}, measuring{};
    for (int p = first; p < first + count; ++p) {
        const int s = p % static_cast<int>(series.size());
        TRegistro_Valoriza_Out& out = kept.outputs[static_cast<size_t>(s)];
        in = positionInput(p, series, kept, out);
        in.Valoriza_Par_Pte = u"VAL"_s;
        in.Proceso_Valuacion = kMarketProcess;
        auto start = std::chrono::steady_clock::now();
        Valoriza_General::Valoriza_Registro(in, out, title, message, ok);
        valuing += std::chrono::steady_clock::now() - start;
        kept.descriptorLoaded[static_cast<size_t>(s)] = in.Descriptor_Cargado;
        kept.tableLoaded[static_cast<size_t>(s)] = in.Tabla_Desarr_Cargada;
        if (!ok) {
            if (figures.valuation.failures++ == 0) {
                figures.valuation.firstFailure = in.sSerie + u": "_s + title + u": "_s + message;
            }
            continue;
        }
        figures.valuation.checksum += out.ValorInvertidoMC;

        double duration = 0, modified = 0, convexity = 0;
        start = std::chrono::steady_clock::now();
        Funciones_Valorizacion::Calculo_Duration(in.sEmisor, in.sInstrumento, in.sSerie, in.Nemotecnico,
                                                in.Tipo_Instrumento, in.dFechaEmision, in.dFechaVencimiento,
                                                in.dFechaCalculo, out.Nominales, out.TasaCalculo, in.dTasaEmision,
                                                in.sUnidadMonetaria, in, out, duration, modified, convexity,
                                                title, message, ok);
        measuring += std::chrono::steady_clock::now() - start;
        if (ok) {
            figures.duration.checksum += duration + convexity;
        } else if (figures.duration.failures++ == 0) {
            figures.duration.firstFailure = in.sSerie + u": "_s + title + u": "_s + message;
        }
    }
    figures.valuation.seconds = seconds(valuing);
    figures.duration.seconds = seconds(measuring);
    return figures;
}

void print(int positions, const RunFigures& f) {
    std::printf(
        "    %9d positions  %8.3f s  %10.0f positions/s  %8.2f us/position  failures %d  (checksum %.0f)\n",
        positions, f.seconds, positions / f.seconds, f.seconds * 1e6 / positions, f.failures, f.checksum);
    if (f.failures > 0) {
        std::printf("      first failure: %s\n", f.firstFailure.toLocal8Bit().constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int positions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int seriesCount = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    if (positions < 10 || seriesCount < 1) {
        std::fprintf(stderr, "usage: bench_valuation [positions >= 10] [series >= 1]\n");
        return 2;
    }

    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    investments::addInvestmentModules(registry);
    valuation::addValuationModules(registry);
    core::ConnectionParams params;
    params.driverKind = u"SQLITE"_s;
    params.database = u":memory:"_s;
    dmBaseDatos().Conexion_BaseDatos.open(params);
    dmBaseDatos().openLocalConnection();
    core::runSqlDirectory(dmBaseDatos().Conexion_BaseDatos, QStringLiteral(XJV_SOURCE_DIR "/schema"));
    core::runSqlDirectory(dmBaseDatos().Conexion_BaseDatos, QStringLiteral(XJV_SOURCE_DIR "/demo"));

    // The demo session: company, geographic division and country of run.sh.
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sEmpresa_Usuario = u"CORDILLERA"_s;
    menu.sCodigo_Div_Geo_Usuario = u"13114"_s;
    menu.sPais_Usuario = u"CL"_s;
    menu.smoneda_nacional_gen = u"CLP"_s;
    DM_Global_Var().Fecha_Nula = core::DateToStr(0);

    auto start = std::chrono::steady_clock::now();
    const std::vector<Series> series = buildSeries(seriesCount);
    std::printf(
        "Database: schema, demo data and %d synthetic series (copies of %d demo bonds, bullets of 1 to 60"
        " coupons) in %.2f s\n",
        seriesCount, kTemplateCount, seconds(std::chrono::steady_clock::now() - start));

    DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
    start = std::chrono::steady_clock::now();
    DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(
        kValuationDate, kValuationDate, kValuationDate, true, false, false, QString(), QString());
    std::printf("Caches loaded for batch mode in %.1f ms\n",
                seconds(std::chrono::steady_clock::now() - start) * 1000);

    std::printf("Valuation \"AMBOS\" into CLP on %s, one output record per series:\n",
                core::DateToStr(kValuationDate).toLocal8Bit().constData());
    // The first position of every series loads its descriptor and coupon table; the records
    // are then kept, so the timed runs below measure the valuations alone.
    KeptRecords kept(series.size());
    const RunFigures loads = valuePositions(0, seriesCount, series, kept);
    // A sample past the timed positions, so that these do not start from the sample's state.
    const int sampleFirst = seriesCount + positions / 10 + positions;
    const int sample = std::min(positions, 4 * seriesCount);
    const int mismatches = checkAgainstFreshRecords(sampleFirst, sample, series, kept);
    if (mismatches > 0) {
        std::printf("%d of %d sampled positions differ from their value in a fresh record\n", mismatches, sample);
        return 1;
    }
    std::printf("%d sampled positions agree with their value in a fresh record\n", sample);
    std::printf("  first position of each series (descriptor and coupon table loaded):\n");
    print(seriesCount, loads);
    std::printf("  further positions, records kept:\n");
    const RunFigures tenth = valuePositions(seriesCount, positions / 10, series, kept);
    print(positions / 10, tenth);
    const RunFigures all = valuePositions(seriesCount + positions / 10, positions, series, kept);
    print(positions, all);
    std::printf("Time ratio N / (N/10): %.2f (10 when the time grows linearly)\n",
                all.seconds / tenth.seconds);

    std::printf("Rate search \"TIR\" from the present value in UM, records kept:\n");
    const int searched = positions / 10;
    const SearchFigures tir = searchRates(seriesCount + positions / 10 + positions + sample, searched, series, kept);
    print(searched, tir.run);
    std::printf("    present values per search: mean %.1f, most %d; largest |rate found - rate given| %.2g %%\n",
                static_cast<double>(tir.presentValues) / searched, tir.maxPresentValues, tir.maxRateError);

    std::printf("Market valuation \"VAL\" (market rate of the day), records kept:\n");
    const MarketFigures market =
        valueAtMarket(seriesCount + positions / 10 + positions + sample + searched, searched, series, kept);
    print(searched, market.valuation);
    std::printf("  duration and convexity after each of those valuations:\n");
    print(searched, market.duration);
    return loads.failures == 0 && all.failures == 0 && tenth.failures == 0 && tir.run.failures == 0 &&
                   market.valuation.failures == 0 && market.duration.failures == 0
               ? 0
               : 1;
}
