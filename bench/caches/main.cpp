// Loads the caches of a scaled-up database (100,000 exchange values, 10,000 holidays, 10,000
// rounding rules, equivalences and implications) and times one million look-ups of each kind.
// Prints the figures; nothing is asserted.
//
//     bench_caches [look-ups per kind]

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "caches/CacheModules.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"

namespace {

constexpr int kCurrencies = 40;
constexpr int kDays = 2500;  // 40 currencies x 2,500 days = 100,000 exchange values
constexpr int kDivisions = 100;
constexpr int kHolidaysPerDivision = 100;  // 10,000 holidays
constexpr int kRuleCodes = 2500;
constexpr int kRulesPerCode = 4;  // 10,000 rounding rules
constexpr int kEquivalences = 10000;
constexpr int kImplications = 10000;

const TDateTime kFirstDay = core::EncodeDate(2018, 1, 1);

QString currency(int i) {
    return QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
}
QString division(int i) {
    return QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
}
QString ruleCode(int i) {
    return QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
}
QString systemCode(int i) {
    return QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'));
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Runs one statement per row, prepared once, inside one transaction.
void insertRows(const QString& sql, int rows, const std::function<void(core::Query&, int)>& bind) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    core::Query q(db);
    q.prepare(sql);
    for (int i = 0; i < rows; ++i) {
        bind(q, i);
        q.exec();
    }
    guard.commit();
}

void fillDatabase() {
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_PERIODO VALUES ('TIEMPO', 'DIA', 'D')"), 1,
               [](core::Query&, int) {});
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda, Tipo_Moneda, Unidad_Conversion, "
                              "TIPO_UNI_VARIACION, UNIDAD_MEDIDA_MON) VALUES (:c, 'M', :u, 'TIEMPO', 'DIA')"),
               kCurrencies + 1, [](core::Query& q, int i) {
                   const QString code = i == kCurrencies ? QStringLiteral("CLP") : currency(i);
                   q.bind(QStringLiteral(":c"), code);
                   q.bind(QStringLiteral(":u"), code);
               });
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_VAL_CAMBIO VALUES (:c, 'BC', 'CLP', :f, :v, NULL)"),
               kCurrencies * kDays, [](core::Query& q, int i) {
                   q.bind(QStringLiteral(":c"), currency(i % kCurrencies));
                   q.bindDate(QStringLiteral(":f"), kFirstDay + i / kCurrencies);
                   q.bind(QStringLiteral(":v"), 100.0 + (i % 997) * 0.37);
               });
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_FERIADOS VALUES (:d, :a, :m, :dd)"),
               kDivisions * kHolidaysPerDivision, [](core::Query& q, int i) {
                   const int h = i % kHolidaysPerDivision;
                   q.bind(QStringLiteral(":d"), division(i / kHolidaysPerDivision));
                   q.bind(QStringLiteral(":a"), h < 20 ? 0 : 2018 + h % 7);  // 20 fixed days a year
                   q.bind(QStringLiteral(":m"), 1 + h % 12);
                   q.bind(QStringLiteral(":dd"), 1 + h / 4);
               });
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_MON_REDON VALUES (:c, :f, :t, :d)"),
               kRuleCodes * kRulesPerCode, [](core::Query& q, int i) {
                   q.bind(QStringLiteral(":c"), ruleCode(i / kRulesPerCode));
                   q.bindDate(QStringLiteral(":f"), kFirstDay + 365 * (i % kRulesPerCode));
                   q.bind(QStringLiteral(":t"), i % 2 == 0 ? QStringLiteral("R") : QStringLiteral("T"));
                   q.bind(QStringLiteral(":d"), i % 5);
               });
    insertRows(
        QStringLiteral("INSERT INTO YQ_SYS_EQUIVALEN VALUES ('SVS-1835', :o, :s, '2000-01-01', NULL, :e)"),
        kEquivalences, [](core::Query& q, int i) {
            q.bind(QStringLiteral(":o"), QStringLiteral("OBJ%1").arg(i % 10));
            q.bind(QStringLiteral(":s"), systemCode(i));
            q.bind(QStringLiteral(":e"), QStringLiteral("E%1").arg(i));
        });
    insertRows(QStringLiteral("INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES (:t, :i)"), kImplications,
               [](core::Query& q, int i) {
                   q.bind(QStringLiteral(":t"), QStringLiteral("T%1").arg(i / 10, 4, 10, QLatin1Char('0')));
                   q.bind(QStringLiteral(":i"), QStringLiteral("IMP%1").arg(i % 10));
               });
}

// Times 'count' calls of the look-up; each call's answer feeds a checksum so none is skipped.
void timeLookups(const char* name, int count, const std::function<double(int)>& lookup) {
    double checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        checksum += lookup(i);
    }
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    std::printf("  %-36s %9d  %8.1f ms  %7.0f ns/look-up  (checksum %.0f)\n", name, count, elapsed * 1000,
                elapsed * 1e9 / count, checksum);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int lookups = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;

    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    caches::addCacheModules(registry);
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = QStringLiteral(":memory:");
    dmBaseDatos().Conexion_BaseDatos.open(params);
    dmBaseDatos().openLocalConnection();
    core::runSqlDirectory(dmBaseDatos().Conexion_BaseDatos, QStringLiteral(XJV_SOURCE_DIR "/schema"));

    auto start = std::chrono::steady_clock::now();
    fillDatabase();
    std::printf(
        "Database filled in %.2f s: %d exchange values, %d holidays, %d rounding rules, %d equivalences, "
        "%d implications\n",
        seconds(std::chrono::steady_clock::now() - start), kCurrencies * kDays,
        kDivisions * kHolidaysPerDivision, kRuleCodes * kRulesPerCode, kEquivalences, kImplications);

    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    const TDateTime lastDay = kFirstDay + kDays - 1;
    std::printf("Loads:\n");
    const auto timeLoad = [](const char* name, const std::function<void()>& load) {
        const auto begin = std::chrono::steady_clock::now();
        load();
        std::printf("  %-36s %8.1f ms\n", name, seconds(std::chrono::steady_clock::now() - begin) * 1000);
    };
    timeLoad("Carga_Valores_de_Cambio_Mem",
             [&] { m.Carga_Valores_de_Cambio_Mem(QString(), kFirstDay, lastDay); });
    timeLoad("Carga_Valores_Monedas_Periodo_Mem", [&] { m.Carga_Valores_Monedas_Periodo_Mem(); });
    timeLoad("Carga_Dias_Feriados_Mem", [&] { m.Carga_Dias_Feriados_Mem(); });
    timeLoad("Carga_Valores_Redondeo_Monedas_Mem", [&] { m.Carga_Valores_Redondeo_Monedas_Mem(lastDay); });
    timeLoad("Carga_Valores_Equivalencia", [&] { m.Carga_Valores_Equivalencia(lastDay); });
    timeLoad("Carga_Tran_Implic_Mem", [&] { m.Carga_Tran_Implic_Mem(); });

    // The questions are drawn before the clock starts: the figures measure the look-ups alone.
    std::mt19937 random(20240628);
    const auto draw = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<QString> currencies, divisions, rules, systems, transactions, implications;
    std::vector<TDateTime> days;
    const int distinct = 4096;
    for (int i = 0; i < distinct; ++i) {
        currencies.push_back(currency(draw(kCurrencies + 5)));  // a few are absent
        divisions.push_back(division(draw(kDivisions)));
        rules.push_back(ruleCode(draw(kRuleCodes + 100)));
        systems.push_back(systemCode(draw(kEquivalences + 500)));
        transactions.push_back(
            QStringLiteral("T%1").arg(draw(kImplications / 10 + 50), 4, 10, QLatin1Char('0')));
        implications.push_back(QStringLiteral("IMP%1").arg(draw(12)));
        days.push_back(kFirstDay + draw(kDays));
    }
    const auto at = [distinct](int i) { return static_cast<size_t>(i % distinct); };

    std::printf("Look-ups:\n");
    const QString clp = QStringLiteral("CLP");
    const QString bc = QStringLiteral("BC");
    timeLookups("leer_valor_cambio2_Mem", lookups, [&](int i) {
        double value = 0;
        return m.leer_valor_cambio2_Mem(currencies[at(i)], clp, bc, days[at(i)], value) ? value : 0.0;
    });
    timeLookups("Feriado_Mem", lookups,
                [&](int i) { return m.Feriado_Mem(divisions[at(i)], days[at(i * 7)]) ? 1.0 : 0.0; });
    timeLookups("Redondeo_moneda_Mem", lookups,
                [&](int i) { return m.Redondeo_moneda_Mem(rules[at(i)], lastDay, 1234.56789); });
    const QString process = QStringLiteral("SVS-1835");
    const QStringList objects = {QStringLiteral("OBJ0"), QStringLiteral("OBJ1"), QStringLiteral("OBJ2"),
                                 QStringLiteral("OBJ3"), QStringLiteral("OBJ4"), QStringLiteral("OBJ5"),
                                 QStringLiteral("OBJ6"), QStringLiteral("OBJ7"), QStringLiteral("OBJ8"),
                                 QStringLiteral("OBJ9")};
    timeLookups("Busca_Equivalencia_Mem", lookups, [&](int i) {
        QString code;
        bool found = false;
        const QString& system = systems[at(i)];
        m.Busca_Equivalencia_Mem(process, objects[system.mid(1).toInt() % 10], system, lastDay, code, found);
        return found ? 1.0 : 0.0;
    });
    timeLookups("transaccion_implica_Mem", lookups, [&](int i) {
        return m.transaccion_implica_Mem(transactions[at(i)], implications[at(i * 3)]) ? 1.0 : 0.0;
    });

    const int databaseQuestions = std::max(1, lookups / 100);
    std::printf("The same questions asked of the database, for scale:\n");
    timeLookups("DM_Comun().feriado (database)", databaseQuestions,
                [&](int i) { return DM_Comun().feriado(divisions[at(i)], days[at(i * 7)]) ? 1.0 : 0.0; });
    timeLookups("implicationInDatabase", databaseQuestions, [&](int i) {
        return DM_Comun().implicationInDatabase(transactions[at(i)], implications[at(i * 3)]) ? 1.0 : 0.0;
    });
    return 0;
}
