// Times the exports of a table of N rows x 30 columns (10 text, 10 double, 5 integer, 5 dates) beside
// their floors: the same rows read by one forward-only query and written by the bare libraries (a
// plain file for separated text; libxlsxwriter in its normal and in its constant-memory mode for the
// workbook). Every case runs in its own process, three times (the median is shown), and reports its
// time and its peak memory; each case also runs once on N/10 rows, and the difference of the two
// peaks gives the memory growth per 100,000 rows. Prints the figures; nothing is asserted.
//
//     bench_export [N]          (default 100,000)

#include <sys/resource.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/DateTime.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SqlScript.h"
#include "core/db/TransactionGuard.h"
#include "reports/ReportModules.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"

namespace {

constexpr int kText = 10;
constexpr int kDouble = 10;
constexpr int kInteger = 5;
constexpr int kDate = 5;
constexpr int kRuns = 3;

const char* const kCases[] = {
    "text", "text-floor", "html", "workbook", "workbook-floor-normal", "workbook-floor-constant"};

QString selectRows(int rows) {
    return QStringLiteral("SELECT * FROM T_BENCH WHERE Id < %1 ORDER BY Id").arg(rows);
}

void openDatabase(const QString& file) {
    core::ConnectionParams params;
    params.driverKind = QStringLiteral("SQLITE");
    params.database = file;
    params.createIfMissing = true;
    dmBaseDatos().Conexion_BaseDatos.open(params);
}

void fillDatabase(const QString& file, int rows) {
    openDatabase(file);
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::runSqlDirectory(db, QStringLiteral(XJV_SOURCE_DIR "/schema"));
    QStringList columns{QStringLiteral("Id INTEGER PRIMARY KEY")};
    QStringList values{QStringLiteral(":id")};
    for (int i = 0; i < kText; ++i) {
        columns << QStringLiteral("T%1 VARCHAR(20)").arg(i);
        values << QStringLiteral(":t%1").arg(i);
    }
    for (int i = 0; i < kDouble; ++i) {
        columns << QStringLiteral("D%1 NUMERIC").arg(i);
        values << QStringLiteral(":d%1").arg(i);
    }
    for (int i = 0; i < kInteger; ++i) {
        columns << QStringLiteral("I%1 INTEGER").arg(i);
        values << QStringLiteral(":i%1").arg(i);
    }
    for (int i = 0; i < kDate; ++i) {
        columns << QStringLiteral("F%1 DATE").arg(i);
        values << QStringLiteral(":f%1").arg(i);
    }
    core::Query ddl(db);
    ddl.exec(QStringLiteral("CREATE TABLE T_BENCH (%1)").arg(columns.join(QStringLiteral(", "))));
    ddl.exec(
        QStringLiteral("INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', "
                       "'FECHAHORA', 'SELECT ''2024-03-15 10:20:30'' AS Fecha_Servidor')"));
    core::TransactionGuard guard(db);
    core::Query insert(db);
    insert.prepare(QStringLiteral("INSERT INTO T_BENCH VALUES (%1)").arg(values.join(QStringLiteral(", "))));
    const TDateTime firstDay = core::EncodeDate(2010, 1, 1);
    for (int r = 0; r < rows; ++r) {
        insert.bind(QStringLiteral(":id"), r);
        for (int i = 0; i < kText; ++i) {
            insert.bind(QStringLiteral(":t%1").arg(i),
                        QStringLiteral("Texto %1-%2").arg(r).arg(i * 37 % 101));
        }
        for (int i = 0; i < kDouble; ++i) {
            insert.bind(QStringLiteral(":d%1").arg(i), (r * 7919 + i * 104729) % 1000003 / 100.0);
        }
        for (int i = 0; i < kInteger; ++i) {
            insert.bind(QStringLiteral(":i%1").arg(i), r * (i + 1));
        }
        for (int i = 0; i < kDate; ++i) {
            insert.bindDate(QStringLiteral(":f%1").arg(i), firstDay + (r + i * 30) % 5000);
        }
        insert.exec();
    }
    guard.commit();
}

// ---- The floors ---------------------------------------------------------------------------------

// The value as our separated text writes it, with the least work: the floor's output is the same.
QByteArray floorText(const QVariant& value, bool date) {
    if (value.isNull()) {
        return {};
    }
    if (date) {
        const QByteArray iso = value.toByteArray();  // yyyy-mm-dd
        return iso.mid(8, 2) + '/' + iso.mid(5, 2) + '/' + iso.left(4);
    }
    if (value.typeId() == QMetaType::Double) {
        return core::FormatGeneral(value.toDouble(), QLatin1Char('.')).toLatin1();
    }
    return value.toString().toLatin1();
}

void textFloor(const QString& file, int rows) {
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    QSqlQuery query(dmBaseDatos().Conexion_BaseDatos.handle());
    query.setForwardOnly(true);
    query.exec(selectRows(rows));
    const QSqlRecord record = query.record();
    QByteArray line;
    for (int c = 0; c < record.count(); ++c) {
        line += record.fieldName(c).toLatin1() + ';';
    }
    out.write(line + "\r\n");
    const int firstDate = 1 + kText + kDouble + kInteger;
    while (query.next()) {
        line.clear();
        for (int c = 0; c < record.count(); ++c) {
            line += floorText(query.value(c), c >= firstDate);
            line += ';';
        }
        line += "\r\n";
        out.write(line);
    }
}

void workbookFloor(const QString& file, int rows, bool constantMemory) {
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* detail = workbook_add_format(book);
    format_set_num_format_index(detail, 4);
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format_index(dateFormat, 14);
    QSqlQuery query(dmBaseDatos().Conexion_BaseDatos.handle());
    query.setForwardOnly(true);
    query.exec(selectRows(rows));
    const QSqlRecord record = query.record();
    for (int c = 0; c < record.count(); ++c) {
        worksheet_write_string(sheet, 0, c, record.fieldName(c).toUtf8().constData(), nullptr);
    }
    const int firstDate = 1 + kText + kDouble + kInteger;
    int row = 1;
    while (query.next()) {
        for (int c = 0; c < record.count(); ++c) {
            const QVariant value = query.value(c);
            if (c >= firstDate) {
                TDateTime day = 0;
                core::TryFromIsoText(value.toString(), day);
                worksheet_write_number(sheet, row, c, day, dateFormat);
            } else if (c >= 1 && c <= kText) {
                worksheet_write_string(sheet, row, c, value.toString().toUtf8().constData(), detail);
            } else {
                worksheet_write_number(sheet, row, c, value.toDouble(), detail);
            }
        }
        ++row;
    }
    workbook_close(book);
}

// ---- One case in its own process ---------------------------------------------------------------

int runCase(const QString& name, int rows, const QString& dbFile, const QString& outDir) {
    session::ModuleRegistry registry;
    session::addSessionModules(registry);
    reports::addReportModules(registry);
    openDatabase(dbFile);
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    menu.sDirExcel = outDir + QLatin1Char('/');
    menu.sExtencion = QStringLiteral("xlsx");
    menu.sDesplegar = QStringLiteral("SI");
    DM_Global_Var().bExiste_Dll = true;
    reports::ScopedFileOpener opener;  // nothing is launched
    RPreview().bImprimeInvisible = true;

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double cpuBefore = before.ru_utime.tv_sec + before.ru_stime.tv_sec +
                             (before.ru_utime.tv_usec + before.ru_stime.tv_usec) / 1e6;
    const auto start = std::chrono::steady_clock::now();
    if (name == QLatin1String("text")) {
        reports::ExportQuery query = reports::OpenExportQuery(selectRows(rows));
        RPreview().QueryToTxt(outDir + QStringLiteral("/ours.txt"), QStringLiteral(";"), query);
    } else if (name == QLatin1String("text-floor")) {
        textFloor(outDir + QStringLiteral("/floor.txt"), rows);
    } else if (name == QLatin1String("html")) {
        reports::ExportQuery query = reports::OpenExportQuery(selectRows(rows));
        RPreview().QueryToTxt_2(outDir + QStringLiteral("/ours.Html"), QStringLiteral(";"), query, true,
                                QStringLiteral("Bench"));
    } else if (name == QLatin1String("workbook")) {
        reports::ExportQuery query = reports::OpenExportQuery(selectRows(rows));
        RPreview().Genera_excel_dll(query, QStringLiteral("Bench"), false);
    } else if (name == QLatin1String("workbook-floor-normal")) {
        workbookFloor(outDir + QStringLiteral("/floor-normal.xlsx"), rows, false);
    } else if (name == QLatin1String("workbook-floor-constant")) {
        workbookFloor(outDir + QStringLiteral("/floor-constant.xlsx"), rows, true);
    } else {
        std::fprintf(stderr, "unknown case %s\n", qPrintable(name));
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6 - cpuBefore;
    std::printf("%.4f %ld %.4f\n", seconds, usage.ru_maxrss, cpu);  // kB on Linux
    return 0;
}

struct Figures {
    double seconds = 0;
    double peakMb = 0;
    double cpuSeconds = 0;
};

Figures runChild(const QString& self, const QString& name, int rows, const QString& dbFile,
                 const QString& outDir) {
    QProcess child;
    child.start(self, {QStringLiteral("--case"), name, QString::number(rows), dbFile, outDir});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "case %s failed: %s\n", qPrintable(name),
                     child.readAllStandardError().constData());
        return {};
    }
    const QStringList parts = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    return {parts.value(0).toDouble(), parts.value(1).toDouble() / 1024.0, parts.value(2).toDouble()};
}

}  // namespace

int main(int argc, char** argv) {
    // The report modules own windows: the cases run on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == QLatin1String("--case")) {
        return runCase(args[2], args[3].toInt(), args[4], args[5]);
    }
    const int rows = args.size() > 1 ? args[1].toInt() : 100000;
    const int small = std::max(rows / 10, 1);
    QTemporaryDir dir;
    const QString dbFile = dir.filePath(QStringLiteral("bench.sqlite"));
    {
        session::ModuleRegistry registry;
        session::addSessionModules(registry);
        const auto start = std::chrono::steady_clock::now();
        fillDatabase(dbFile, rows);
        dmBaseDatos().Conexion_BaseDatos.close();
        std::printf("%d rows x %d columns written in %.1f s\n", rows, 1 + kText + kDouble + kInteger + kDate,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    std::printf("%-24s %10s %10s %10s %14s\n", "case", "time s", "CPU s", "peak MB", "MB/100k rows");
    QHash<QString, double> median;
    QHash<QString, double> medianCpu;
    for (const char* name : kCases) {
        const QString outDir = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(outDir);
        std::vector<double> times;
        std::vector<double> cpu;
        double peak = 0;
        for (int run = 0; run < kRuns; ++run) {
            const Figures figures = runChild(args[0], QString::fromLatin1(name), rows, dbFile, outDir);
            times.push_back(figures.seconds);
            cpu.push_back(figures.cpuSeconds);
            peak = std::max(peak, figures.peakMb);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu.begin(), cpu.end());
        const Figures few = runChild(args[0], QString::fromLatin1(name), small, dbFile, outDir);
        const double growth = (peak - few.peakMb) * 100000.0 / std::max(rows - small, 1);
        median.insert(QString::fromLatin1(name), times[kRuns / 2]);
        medianCpu.insert(QString::fromLatin1(name), cpu[kRuns / 2]);
        std::printf("%-24s %10.3f %10.3f %10.1f %14.1f\n", name, times[kRuns / 2], cpu[kRuns / 2], peak,
                    growth);
    }
    for (const auto* figures : {&median, &medianCpu}) {
        const auto ratio = [&](const char* a, const char* b) {
            return figures->value(QString::fromLatin1(a)) /
                   std::max(figures->value(QString::fromLatin1(b)), 1e-9);
        };
        std::printf(
            "%s: separated text / floor %.2fx; workbook / constant-memory floor %.2fx, / normal floor "
            "%.2fx\n",
            figures == &median ? "time" : "CPU", ratio("text", "text-floor"),
            ratio("workbook", "workbook-floor-constant"), ratio("workbook", "workbook-floor-normal"));
    }
    const bool same = QFile(dir.filePath(QStringLiteral("text/ours.txt"))).open(QIODevice::ReadOnly) && [&] {
        QFile a(dir.filePath(QStringLiteral("text/ours.txt")));
        QFile b(dir.filePath(QStringLiteral("text-floor/floor.txt")));
        return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }();
    std::printf("separated text identical to the floor's: %s\n", same ? "yes" : "no");
    return 0;
}
