// unity-build: separate (its file-local names repeat those of the loads' own tests)
// The loads whose file replaces the rows a date holds (swaps, forwards, B12, B13, B14): a file with
// nothing to store (empty, the template's heading alone, every line refused) deletes nothing and
// is told as not loaded; one with some refused lines keeps its good ones where the load does (B12
// to B14) and nothing where the file goes whole or not at all (swaps, forwards); a file that stores
// no line of the date (its lines of the date refused, or only a line of another date) leaves the
// date's rows; a database failure half way leaves the date as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "circular1835/b12_b14/TFrmCargaB12.h"
#include "circular1835/b12_b14/TFrmCargaB14.h"
#include "circular1835/b13/TFrmCargaB13.h"
#include "circular1835/b7/TFrmCargaForwards2007.h"
#include "circular1835/b7/TFrmCargaSwaps2007.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/B13DemoClosing.h"
#include "circular1835/support/LoadTemplateFiles.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using test::withFields;

// What replaces a date: the window, its template, a good line made of the template's sample (and
// the field that gives another line its own key), the rows the date holds before and what a good
// line leaves.
struct DateLoad {
    const char* name;
    std::function<std::unique_ptr<reports::FileLoadWindow>()> open;
    QString templateFile;
    std::function<QString(const QStringList& templateLines)> good;
    int keyField;
    QString otherKey;
    QString table;
    QString storedBefore;  // the date's rows, as SQL
    QString rows;          // the date's rows compared
    QStringList afterGood;
    bool passesOverHeading;  // the template's heading on the first line is no line of the file
    bool wholeOnly;          // a refused line refuses the file
    int dateField;           // a line's process date (none: every line is stored at the window's)
    int portfolioField;      // a dated line's portfolio
    bool storesOtherDates;   // a line of another date goes in under its own date
};

const DateLoad kLoads[] = {
    {"Swaps",
     [] { return std::make_unique<circular1835::b7::TFrmCargaSwaps2007>(core::EncodeDate(2024, 1, 31)); },
     u"CargaDatosB7_5SWAP.csv"_s,
     [](const QStringList& t) {
         return withFields(t[1].trimmed(),
                           {{2, u"VIDA01"_s}, {40, u"BI"_s}, {43, u"BA"_s}, {45, u"CG"_s}, {46, u"SI"_s}});
     },
     7,
     u"1001"_s,
     u"YQ_SUP_1835_B7_5"_s,
     u"INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
     " ('CORDILLERA', 'VIDA01', '2024-01-31', 77)"_s,
     u"SELECT CARTERA, FOLIO_OPERACION FROM YQ_SUP_1835_B7_5 WHERE FECHA_PROCESO = '2024-01-31'"
     " ORDER BY FOLIO_OPERACION"_s,
     {u"VIDA01|1000"_s},
     true,
     true,
     3,
     2,
     true},
    {"Forwards",
     [] { return std::make_unique<circular1835::b7::TFrmCargaForwards2007>(core::EncodeDate(2024, 1, 31)); },
     u"CargaDatosB7_3FWD.csv"_s,
     [](const QStringList& t) {
         return withFields(t[1].trimmed(),
                           {{2, u"VIDA01"_s}, {36, u"BI"_s}, {39, u"BA"_s}, {41, u"CG"_s}, {42, u"SI"_s}});
     },
     7,
     u"2025"_s,
     u"YQ_SUP_1835_B7_3"_s,
     u"INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
     " ('CORDILLERA', 'VIDA01', '2024-01-31', 77)"_s,
     u"SELECT CARTERA, FOLIO_OPERACION FROM YQ_SUP_1835_B7_3 WHERE FECHA_PROCESO = '2024-01-31'"
     " ORDER BY FOLIO_OPERACION"_s,
     {u"VIDA01|2024"_s},
     true,
     true,
     3,
     2,
     false},
    {"B12",
     [] { return std::make_unique<circular1835::TFrmCargaB12>(core::EncodeDate(2024, 1, 31)); },
     u"CargaDatosB12.csv"_s,
     [](const QStringList& t) {
         return withFields(t[1].trimmed(), {{5, u"VIDA01"_s}});
     },
     2,
     u"202400002"_s,
     u"YQ_SUP_1835_B12"_s,
     u"INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, ORIGEN)"
     " VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', '202400099', 'CARGA')"_s,
     u"SELECT CODIGO_PRESTAMO, ORIGEN FROM YQ_SUP_1835_B12 WHERE FECHA_PROCESO = '2024-01-31'"
     " ORDER BY CODIGO_PRESTAMO"_s,
     {u"202400001|CARGA"_s},
     false,
     false,
     1,
     5,
     false},
    // The read step's lease ANDES and a row an earlier load wrote, as the issue found them.
    {"B13",
     [] { return std::make_unique<circular1835::TFrmCargaB13>(core::EncodeDate(2024, 10, 31)); },
     u"CargaDatosB13.csv"_s,
     [](const QStringList& t) {
         return withFields(t[1].trimmed(), {{2, u"00967-00101"_s}, {34, u"AR"_s}});
     },
     3,
     u"MAIPU2"_s,
     u"YQ_SUP_1835_B13"_s,
     u"INSERT INTO YQ_SUP_1835_B13 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, ROL, COMUNA,"
     " NOMBRE_ARREN_DEUDOR, FACTURACION_MES) VALUES ('CORDILLERA', 'VIDA01', '2024-10-31', 'BZ',"
     " '00967-00101', '101', 'ANDES', 2500), ('CORDILLERA', NULL, '2024-10-31', 'BZ', '00967-00102',"
     " '114', 'CARGADO', 7)"_s,
     u"SELECT ROL, COMUNA, NOMBRE_ARREN_DEUDOR FROM YQ_SUP_1835_B13 WHERE FECHA_PROCESO = '2024-10-31'"
     " ORDER BY ROL, COMUNA"_s,
     {u"00967-00101|MAIPU|JUAN PEREZ"_s},
     false,
     false,
     0,
     0,
     false},
    {"B14",
     [] { return std::make_unique<circular1835::TFrmCargaB14>(core::EncodeDate(2024, 3, 29)); },
     u"CargaDatosB14.csv"_s,
     [](const QStringList& t) {
         return withFields(t[1].trimmed(), {{9, u"G2"_s}, {22, u"VIDA01"_s}, {23, u"BESTADO"_s}});
     },
     9,
     u"G3"_s,
     u"YQ_SUP_1835_B14"_s,
     u"INSERT INTO YQ_SUP_1835_B14 (EMPRESA, CARTERA, FECHA_PROCESO, IDENTIFICADOR_GARANTIA, TIPO_GARANTIA,"
     " FOLIO_INSTRU_GARANTIA, ITEM_INSTRU_GARANTIA, MONEDA_DENOMI_ACTIVO_GARANTIA, ORIGEN) VALUES"
     " ('CORDILLERA', 'VIDA01', '2024-03-29', 'G1', 'MI', 0, 0, 'CLP', 'CARGA')"_s,
     u"SELECT IDENTIFICADOR_GARANTIA, ORIGEN FROM YQ_SUP_1835_B14 WHERE FECHA_PROCESO = '2024-03-29'"
     " ORDER BY IDENTIFICADOR_GARANTIA"_s,
     {u"G2|CARGA"_s},
     false,
     false,
     0,
     0,
     false},
};

enum class FileCase { Empty, HeadingOnly, AllRefused, SomeRefused, RefusedLinesDate, OtherDateOnly, FailureMidFile };

const char* caseName(FileCase c) {
    switch (c) {
        case FileCase::Empty:
            return "Empty";
        case FileCase::HeadingOnly:
            return "HeadingOnly";
        case FileCase::AllRefused:
            return "AllRefused";
        case FileCase::SomeRefused:
            return "SomeRefused";
        case FileCase::RefusedLinesDate:
            return "RefusedLinesDate";
        case FileCase::OtherDateOnly:
            return "OtherDateOnly";
        case FileCase::FailureMidFile:
            return "FailureMidFile";
    }
    return "";
}

void PrintTo(FileCase c, std::ostream* os) {
    *os << caseName(c);
}

const QString kNotLoaded = u"El archivo no fue cargado: no tiene líneas válidas"_s;

class DateReplacingLoads : public ::testing::TestWithParam<std::tuple<int, FileCase>> {
  protected:
    DateReplacingLoads() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        test::insertB13Closing(env);
    }
    QString file(const QStringList& lines) {
        const QString path = dir.filePath(u"carga.csv"_s);
        test::writeLoadFile(path, lines);
        return path;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard pointDecimals{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    test::TemporaryFolder temp{dir.path()};
};

TEST_P(DateReplacingLoads, AFileWithNothingToStoreDeletesNothing) {
    const DateLoad& load = kLoads[std::get<0>(GetParam())];
    const FileCase fileCase = std::get<1>(GetParam());
    const std::unique_ptr<reports::FileLoadWindow> window = load.open();
    const QStringList t = test::loadTemplateLines(*window, load.templateFile);
    ASSERT_GE(t.size(), 2);
    const QString good = load.good(t);
    const QString other = withFields(good, {{load.keyField, load.otherKey}});
    // A spreadsheet saved with "," as separator: the line is one field, refused by every load.
    const QString refused = QString(good).replace(u';', u',');
    // A line of the next month's closing, and one of the window's date refused for its portfolio.
    const bool linesDated = load.dateField > 0;
    const QString otherDate = linesDated ? withFields(good, {{load.dateField, u"29/02/2024"_s}}) : QString();
    const QString refusedOfTheDate =
        linesDated ? withFields(good, {{load.portfolioField, u"NOEXISTE"_s}}) : QString();
    const QString otherDateRows = u"SELECT COUNT(*) FROM %1 WHERE FECHA_PROCESO = '2024-02-29'"_s.arg(load.table);
    const bool twoDates = fileCase == FileCase::RefusedLinesDate || fileCase == FileCase::OtherDateOnly;
    if (twoDates && !linesDated)
        GTEST_SKIP() << "its lines carry no date: every one is stored at the window's";
    env.exec(load.storedBefore);
    const QStringList before = test::storedRows(env, load.rows);
    ASSERT_FALSE(before.isEmpty());

    QStringList lines;
    switch (fileCase) {
        case FileCase::Empty:
            break;
        case FileCase::HeadingOnly:
            lines = {t[0]};
            break;
        case FileCase::AllRefused:
            lines = {refused, refused};
            break;
        case FileCase::SomeRefused:
            lines = {good, refused};
            break;
        case FileCase::RefusedLinesDate:
            lines = {otherDate, refusedOfTheDate};
            break;
        case FileCase::OtherDateOnly:
            lines = {otherDate};
            break;
        case FileCase::FailureMidFile:
            lines = {good, other};
            test::inject(env, test::Fault::raise(load.table, 2));
            break;
    }
    const QString path = file(lines);
    session::reg::fill(*window, u"FilenameEdit1"_s, path);
    session::DialogScript report;
    report.then([](QDialog& preview) { preview.reject(); });
    env.ui().clear();
    session::reg::click(*window, u"Btn_Carga"_s);

    const QString empty = u"El archivo está vacío: "_s + path;
    QString said;
    QStringList after = before;
    int listed = 0;
    int storedOtherDate = 0;
    switch (fileCase) {
        case FileCase::Empty:
            said = empty;
            break;
        case FileCase::HeadingOnly:
            said = load.passesOverHeading
                       ? u"El archivo : carga.csv solo contiene el encabezado: no tiene líneas que cargar"_s
                       : kNotLoaded;
            listed = load.passesOverHeading ? 0 : 1;
            break;
        // The date's lines refused: whatever else the file stores, the date keeps its rows.
        case FileCase::RefusedLinesDate:
            said = load.storesOtherDates ? u"Proceso Finalizado con Errores"_s : kNotLoaded;
            listed = load.storesOtherDates ? 1 : 2;
            break;
        // No line of the date: it keeps its rows, the line goes under its own date or is refused.
        case FileCase::OtherDateOnly:
            said = load.storesOtherDates ? u"Proceso Finalizado"_s : kNotLoaded;
            listed = load.storesOtherDates ? 0 : 1;
            storedOtherDate = load.storesOtherDates ? 1 : 0;
            break;
        case FileCase::AllRefused:
            said = kNotLoaded;
            listed = 2;
            break;
        case FileCase::SomeRefused:
            said = load.wholeOnly ? u"Proceso Finalizado con Errores"_s : u"Proceso Finalizado"_s;
            after = load.wholeOnly ? before : load.afterGood;
            listed = 1;
            break;
        case FileCase::FailureMidFile:
            said = u"Proceso Terminado por Error de Base de Datos"_s;
            EXPECT_GE(test::databaseErrorBoxes(env), 1);
            break;
    }
    EXPECT_TRUE(env.ui().contains(said)) << env.ui().lastMessage().text.toStdString();
    // A file that left the date as it was, and stored nothing elsewhere, is never told as loaded.
    if (after == before && storedOtherDate == 0) {
        for (const core::UiMessage& m : env.ui().messages())
            EXPECT_NE(m.text, u"Proceso Finalizado"_s);
    }
    EXPECT_EQ(window->T_Paradox.rowCount(), listed);
    EXPECT_EQ(test::storedRows(env, load.rows), after);
    EXPECT_EQ(test::storedRows(env, otherDateRows), QStringList{QString::number(storedOtherDate)});
}

INSTANTIATE_TEST_SUITE_P(Loads, DateReplacingLoads,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kLoads))),
                                            ::testing::Values(FileCase::Empty, FileCase::HeadingOnly,
                                                              FileCase::AllRefused, FileCase::SomeRefused,
                                                              FileCase::RefusedLinesDate,
                                                              FileCase::OtherDateOnly,
                                                              FileCase::FailureMidFile)),
                         [](const ::testing::TestParamInfo<std::tuple<int, FileCase>>& info) {
                             return std::string(kLoads[std::get<0>(info.param)].name) + "_" +
                                    caseName(std::get<1>(info.param));
                         });

}  // namespace
