// The delimited-text loads of the swaps, forwards and foreign shares registers: each writes its
// template, loads a good line of it, lists every bad line with its number (the heading line too),
// replaces what it promises to replace, and keeps all or nothing of a file: the derivatives' loads
// replace their date only with a file whose every line is read, the shares' load keeps its good
// lines together.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "circular1835/b5/TFrmCargaValores_B5.h"
#include "circular1835/b5/TFrmValores_B5.h"
#include "circular1835/b7/TFrmCargaForwards2007.h"
#include "circular1835/b7/TFrmCargaSwaps2007.h"
#include "circular1835/b7/TFrmForwards2007.h"
#include "circular1835/support/B12B14StoredRows.h"
#include "circular1835/support/LoadTemplateFiles.h"
#include "core/AnsiTextFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

using test::withFields;

class DelimitedLoadsTest : public ::testing::Test {
  protected:
    DelimitedLoadsTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    }
    ~DelimitedLoadsTest() override { DM_Variables_Menu().sDriver = u"SQLITE"_s; }

    QStringList templateLines(QDialog& load, const QString& name) {
        return test::loadTemplateLines(load, name);
    }
    QString file(const QStringList& lines) {
        const QString path = dir.filePath(u"carga%1.csv"_s.arg(++files_));
        test::writeLoadFile(path, lines);
        return path;
    }
    // Presses "&Abortar" before the second line.
    static void abortAtSecondLine(reports::FileLoadWindow& window) {
        window.beforeLine = [&window](int line) {
            if (line == 2)
                window.bAbortar = true;
        };
    }
    // Runs the load on the lines, closing the error report it may show.
    void run(reports::FileLoadWindow& window, const QStringList& lines) {
        fill(window, u"FilenameEdit1"_s, file(lines));
        session::DialogScript report;
        report.then([](QDialog& preview) { preview.reject(); });
        click(window, u"Btn_Carga"_s);
    }
    // The error rows, first line first.
    static QStringList errors(const reports::FileLoadWindow& window) {
        QStringList texts;
        for (int r : window.T_Paradox.rows())
            texts.prepend(window.T_Paradox.at(r, u"Modulo_Error"_s).asString());
        return texts;
    }
    QStringList stored(const QString& sql) { return test::storedRows(env, sql); }
    // The run's closing message (an error one for a file not loaded).
    QString ended() {
        for (const core::UiMessage& m : env.ui().messages())
            if (m.text.startsWith(u"Proceso Finalizado"_s))
                return m.kind == core::UiMessageKind::Error ? m.text : m.text + u" (information)"_s;
        return {};
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    test::LocaleGuard pointDecimals{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    test::TemporaryFolder temp{dir.path()};
    int files_ = 0;
    const TDateTime closing = core::EncodeDate(2024, 1, 31);
};

// The demo's portfolio and code lists in place of the swaps template's first sample.
QString goodSwap(const QStringList& t) {
    return withFields(t[1].trimmed(),
                      {{2, u"VIDA01"_s}, {40, u"BI"_s}, {43, u"BA"_s}, {45, u"CG"_s}, {46, u"SI"_s}});
}

const char* const kSwapsSql =
    "SELECT EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION, ITEM_OPERACION, FECHA_VENCIMIENTO, NOMBRE,"
    " MON_ACT_OBJ_POS_LAR, TC_FUTURO, RUT_CONTRAPARTE_NACIONAL, LEI_CONTRAPARTE_EXTRANJERA,"
    " TASA_FUT_CONTRA_POS_LARGA_EC, VAL_RAZ_CONTRA_FEC_INFOR_EC, TSA FROM YQ_SUP_1835_B7_5"
    " WHERE FECHA_PROCESO < '2024-06-01' ORDER BY EMPRESA, FECHA_PROCESO, FOLIO_OPERACION";

TEST_F(DelimitedLoadsTest, SwapsTheTemplateLoadsAndEachBadLineIsListedWithItsNumber) {
    circular1835::b7::TFrmCargaSwaps2007 load(closing);
    const QStringList t = templateLines(load, u"CargaDatosB7_5SWAP.csv"_s);
    ASSERT_EQ(t.size(), 3);
    // 53 fields, every one but the last followed by the separator, one blank before the line end.
    EXPECT_EQ(t[0].split(u';').size(), 53);
    EXPECT_TRUE(t[0].startsWith(u"EMPRESA;CARTERA ;FECHA PROCESO ;"_s));
    EXPECT_TRUE(t[0].endsWith(u";IDENTIFICADOR DE GARANTIA  "_s));
    EXPECT_TRUE(t[1].startsWith(u"CORDILLERA;DERIVADOS ;31/01/2024 ;"_s));

    // The date's rows of every portfolio of the company go; another company's and another date's stay.
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
        " ('CORDILLERA', 'VIDA02', '2024-01-31', 77), ('OTRA', 'VIDA01', '2024-01-31', 78),"
        " ('CORDILLERA', 'VIDA01', '2024-01-30', 79)"_s);
    const QString good = goodSwap(t);
    const QString comma = QString(good).replace(u';', u',');
    run(load,
        {t[0].trimmed(), good, comma, good.section(u';', 0, 38), withFields(good, {{16, u"15x00"_s}}),
         withFields(good, {{9, u"31/02/2024"_s}}), withFields(good, {{7, u"A12"_s}}),
         withFields(good, {{44, u"XX"_s}}), withFields(good, {{41, u"12345678-9"_s}}),
         withFields(good, {{48, u"-5"_s}}), withFields(good, {{45, u"ZZ"_s}}),
         withFields(good, {{3, u"1/1/2024"_s}}),
         // Another process date (its separators any character) is stored under that date.
         withFields(good, {{3, u"29-02-2024"_s}, {7, u"1001"_s}, {41, u"12345678-5"_s}, {42, QString()}})});
    const QString value = u" :  Datos Incorrectos Valores de Swaps "_s;
    // Every refused line is listed, and the file is not loaded: the date keeps its rows.
    EXPECT_EQ(errors(load),
              (QStringList{
                  u"Lectura Fecha Proceso ( Línea 3) :  Datos Incorrectos de Cartera "_s,
                  u"Lectura Tipo Contrato ( Línea 4) :  Datos no puede ser Blanco "_s,
                  u"Lectura ACTIVO OBJETO POS CORTA ( Línea 5)"_s + value,
                  u"Lectura Fecha Operacion ( Línea 6) :  Datos Incorrectos de Fecha Operacion "_s,
                  u"Lectura Folio Operacion ( Línea 7)"_s + value,
                  u"Lectura Compensacion Bilateral ( Línea 8) :  Datos Incorrectos para Opciones (SI/NO) "_s,
                  u"Lectura Rut Contraparte Nac. ( Línea 9) :  Datos Incorrectos "_s,
                  u"Lectura Nocional Posicion Corta ( Línea 10) :  Dato no puede ser Negativo "_s,
                  u"Lectura Tipo de Documentacion ( Línea 11) :  Datos Incorrectos para Opciones "_s,
                  u"Lectura Fecha Proceso ( Línea 12) :  Datos Incorrectos de Fecha Proceso "_s}))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 10"_s);
    EXPECT_EQ(load.Lbl_Proceso->text(), u"Regsitros Procesador: 13 de un Total de: 13"_s);
    EXPECT_EQ(ended(), u"Proceso Finalizado con Errores"_s);
    EXPECT_EQ(stored(QString::fromLatin1(kSwapsSql)),
              (QStringList{u"CORDILLERA|VIDA01|2024-01-30|79||||||||||"_s,
                           u"CORDILLERA|VIDA02|2024-01-31|77||||||||||"_s,
                           u"OTRA|VIDA01|2024-01-31|78||||||||||"_s}));

    // The good lines alone replace the date.
    run(load, {good, withFields(good, {{3, u"29-02-2024"_s}, {7, u"1001"_s}, {41, u"12345678-5"_s}, {42, QString()}})});
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 0"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado"_s);
    // Texts trimmed, numbers converted, the rate codes kept as written, TSA left null.
    EXPECT_EQ(
        stored(QString::fromLatin1(kSwapsSql)),
        (QStringList{
            u"CORDILLERA|VIDA01|2024-01-30|79||||||||||"_s,
            u"CORDILLERA|VIDA01|2024-01-31|1000|2|2025-01-31|JUAN PEREZ SOTO|1000|998.56||254900ABCDEFGHIJKL12|01|-1000|"_s,
            u"CORDILLERA|VIDA01|2024-02-29|1001|2|2025-01-31|JUAN PEREZ SOTO|1000|998.56|12345678-5||01|-1000|"_s,
            u"OTRA|VIDA01|2024-01-31|78||||||||||"_s}));
}

// With a comma as the decimal separator a point decimal is no number.
TEST_F(DelimitedLoadsTest, SwapsAmountsFollowTheRegionalSettings) {
    const test::LocaleGuard chile(QLocale(QLocale::Spanish, QLocale::Chile));
    circular1835::b7::TFrmCargaSwaps2007 load(closing);
    const QString good = goodSwap(templateLines(load, u"CargaDatosB7_5SWAP.csv"_s));
    const QString chilean = withFields(good, {{15, u"1000,5"_s},
                                              {16, u"15000"_s},
                                              {23, u"998,56"_s},
                                              {24, u"100"_s},
                                              {25, u"100"_s},
                                              {26, u"1051,22"_s}});
    run(load, {withFields(chilean, {{15, u"1000.5"_s}}), chilean});
    EXPECT_EQ(
        errors(load),
        QStringList{u"Lectura ACTIVO OBJETO POS LARGA ( Línea 1) :  Datos Incorrectos Valores de Swaps "_s});
    run(load, {chilean});
    EXPECT_EQ(
        stored(
            u"SELECT MON_ACT_OBJ_POS_LAR, TC_FUTURO FROM YQ_SUP_1835_B7_5 WHERE FECHA_PROCESO = '2024-01-31'"_s),
        QStringList{u"1000.5|998.56"_s});
}

// The question before an existing template is replaced names the file, not its folder.
TEST_F(DelimitedLoadsTest, TheTemplateQuestionNamesTheFileWithoutItsFolder) {
    circular1835::b7::TFrmCargaSwaps2007 load(closing);
    ASSERT_FALSE(templateLines(load, u"CargaDatosB7_5SWAP.csv"_s).isEmpty());
    env.ui().answerQuestion(false);
    click(load, u"Btn_Estructura"_s);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Question);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga de Swaps 2007"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"El archivo : CargaDatosB7_5SWAP.csv ya existe.\n¿Desea Reemplazarlo?"_s);
}

// The demo's portfolio and code lists in place of the forwards template's first sample (a domestic
// counterparty without foreign identifier).
QString goodForward(const QStringList& t) {
    return withFields(t[1].trimmed(),
                      {{2, u"VIDA01"_s}, {36, u"BI"_s}, {39, u"BA"_s}, {41, u"CG"_s}, {42, u"SI"_s}});
}

TEST_F(DelimitedLoadsTest, ForwardsTakeOnlyTheClosingDateAndCheckTheForeignCounterparty) {
    circular1835::b7::TFrmCargaForwards2007 load(closing);
    const QStringList t = templateLines(load, u"CargaDatosB7_3FWD.csv"_s);
    ASSERT_EQ(t.size(), 3);
    // The heading line and the second sample keep a separator after their last field.
    EXPECT_TRUE(t[0].endsWith(u";IDENTIFICADOR GARANTIA ; "_s));
    EXPECT_EQ(t[1].split(u';').size(), 46);
    EXPECT_EQ(t[2].split(u';').size(), 47);
    const QString good = goodForward(t);
    const QString foreign =
        withFields(t[2].trimmed(), {{2, u"VIDA01"_s}, {36, u"BI"_s}, {39, u"BA"_s}, {41, u"CG"_s}});
    const QString domestic = withFields(good, {{7, u"2025"_s}, {38, u"LEI-DOMESTICO"_s}});
    run(load, {t[0].trimmed(), good, domestic, foreign,
               withFields(foreign, {{37, u"12345678-5"_s}}), withFields(good, {{3, u"29/01/2024"_s}}),
               withFields(good, {{24, u"-1"_s}}), withFields(good, {{40, QString()}}),
               withFields(good, {{8, u"uno"_s}}), withFields(good, {{39, QString()}})});
    EXPECT_EQ(errors(load),
              (QStringList{u"Lectura Rut Contraparte Nac. ( Línea 4) :  Datos Incorrectos "_s,
                           u"Lectura Lei Contraparte Ext. ( Línea 5) :  No puede ser Blanco "_s,
                           u"Lectura Fecha Proceso ( Línea 6) :  No Coincide con Fecha de Cierre (Master) "_s,
                           u"Precio Forward  ( Línea 7) :  Dato no puede ser negativo "_s,
                           u"Lectura Compensacion Bilateral ( Línea 8) :  No puede ser Blanco el Dato "_s,
                           u"Lectura Item Operacion ( Línea 9) :  Datos Incorrectos Valores de Forwards "_s,
                           u"Lectura Tipo de Contraparte ( Línea 10) :  Datos Incorrectos para Forward "_s}))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 7"_s);
    EXPECT_EQ(ended(), u"Proceso Finalizado con Errores"_s);
    EXPECT_TRUE(stored(u"SELECT CARTERA FROM YQ_SUP_1835_B7_3 WHERE FECHA_PROCESO = '2024-01-31'"_s).isEmpty());

    run(load, {good, domestic});
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 2    Registros con Errores: 0"_s);
    // A domestic counterparty's foreign identifier is dropped; texts cut to their columns.
    EXPECT_EQ(stored(u"SELECT CARTERA, FOLIO_OPERACION, ITEM_OPERACION, NACIONALIDAD, RELACIONADO,"
                     " LEI_CONTRAPARTE_EXTRANJERA, PRECIO_FORWARD_CON, TIPO_OPERACION FROM YQ_SUP_1835_B7_3"
                     " WHERE FECHA_PROCESO = '2024-01-31' ORDER BY FOLIO_OPERACION"_s),
              (QStringList{u"VIDA01|2024|1|CL|RE||100.52|FWD"_s, u"VIDA01|2025|1|CL|RE||100.52|FWD"_s}));
}

// The clearing of the date and the lines are one transaction on every database: an abort or a
// database failure half way leaves the date's earlier rows as they were.
TEST_F(DelimitedLoadsTest, ForwardsAndSwapsKeepTheDateWholeWhenALoadFailsOrIsAborted) {
    circular1835::b7::TFrmCargaForwards2007 forwards(closing);
    circular1835::b7::TFrmCargaSwaps2007 swaps(closing);
    const QString forward = goodForward(templateLines(forwards, u"CargaDatosB7_3FWD.csv"_s));
    const QString swap = goodSwap(templateLines(swaps, u"CargaDatosB7_5SWAP.csv"_s));
    struct Case {
        reports::FileLoadWindow& load;
        QString table;
        QString good;
    };
    for (const Case& c :
         {Case{forwards, u"YQ_SUP_1835_B7_3"_s, forward}, Case{swaps, u"YQ_SUP_1835_B7_5"_s, swap}}) {
        SCOPED_TRACE(c.table.toStdString());
        env.exec(
            u"INSERT INTO %1 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
            " ('CORDILLERA', 'VIDA02', '2024-01-31', 77)"_s.arg(c.table));
        const test::TableSnapshot before(env, {c.table});
        const QStringList lines{c.good, withFields(c.good, {{7, u"2025"_s}}),
                                withFields(c.good, {{7, u"2026"_s}})};

        env.ui().clear();
        abortAtSecondLine(c.load);
        run(c.load, lines);
        EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
        EXPECT_EQ(test::TableSnapshot(env, {c.table}), before);

        c.load.beforeLine = {};
        test::inject(env, test::Fault::raise(c.table, 2));
        run(c.load, lines);
        EXPECT_GE(test::databaseErrorBoxes(env), 1);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_EQ(test::TableSnapshot(env, {c.table}), before);
    }
}

// A file replaces the date only when every line of it is read: with any line refused nothing is
// deleted or stored, the error list names every refused line and the run says so.
TEST_F(DelimitedLoadsTest, ForwardsAndSwapsLoadNoFileWithARefusedLine) {
    circular1835::b7::TFrmCargaForwards2007 forwards(closing);
    circular1835::b7::TFrmCargaSwaps2007 swaps(closing);
    struct Case {
        reports::FileLoadWindow& load;
        QString table;
        QString good;
        int amountField;
    };
    for (const Case& c : {Case{forwards, u"YQ_SUP_1835_B7_3"_s,
                               goodForward(templateLines(forwards, u"CargaDatosB7_3FWD.csv"_s)), 20},
                          Case{swaps, u"YQ_SUP_1835_B7_5"_s,
                               goodSwap(templateLines(swaps, u"CargaDatosB7_5SWAP.csv"_s)), 15}}) {
        SCOPED_TRACE(c.table.toStdString());
        env.exec(
            u"INSERT INTO %1 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
            " ('CORDILLERA', 'VIDA01', '2024-01-31', 77)"_s.arg(c.table));
        const test::TableSnapshot before(env, {c.table});
        const QStringList everyLineRefused{
            u"PK\u0003\u0004\u0014\u0000\u00ff\u00fe binario"_s,
            QString(c.good).replace(u';', u','),
            c.good.section(u';', 0, 22),
            withFields(c.good, {{c.amountField, u"12x"_s}}),
            withFields(c.good, {{9, u"31/02/2024"_s}}),
            withFields(c.good, {{7, u"1e308"_s}}),
            withFields(c.good, {{7, u"12.5"_s}}),
        };
        for (const QStringList& lines : {everyLineRefused, QStringList{c.good, everyLineRefused[5], c.good}}) {
            env.ui().clear();
            run(c.load, lines);
            // A file without a good line is told as not loaded; one with some, as ended with errors.
            if (lines.size() == 3) {
                EXPECT_EQ(ended(), u"Proceso Finalizado con Errores"_s);
            } else {
                EXPECT_EQ(env.ui().lastMessage().text, u"El archivo no fue cargado: no tiene líneas válidas"_s);
            }
            EXPECT_EQ(c.load.T_Paradox.rowCount(), lines.size() == 3 ? 1 : lines.size());
            EXPECT_EQ(c.load.Label2->text(),
                      u"Registros Grabados: 0    Registros con Errores: %1"_s.arg(c.load.T_Paradox.rowCount()));
            EXPECT_EQ(test::TableSnapshot(env, {c.table}), before);
        }
    }
}

TEST_F(DelimitedLoadsTest, ForwardsAndSwapsTakeAFileMadeFromTheirTemplateWithItsHeading) {
    circular1835::b7::TFrmCargaForwards2007 forwards(closing);
    circular1835::b7::TFrmCargaSwaps2007 swaps(closing);
    for (auto [load, table, name] : {std::tuple<reports::FileLoadWindow*, QString, QString>{
                                         &forwards, u"YQ_SUP_1835_B7_3"_s, u"CargaDatosB7_3FWD.csv"_s},
                                     {&swaps, u"YQ_SUP_1835_B7_5"_s, u"CargaDatosB7_5SWAP.csv"_s}}) {
        SCOPED_TRACE(table.toStdString());
        const QStringList t = templateLines(*load, name);
        const QString good = load == &forwards ? goodForward(t) : goodSwap(t);
        env.exec(u"INSERT INTO %1 (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_OPERACION) VALUES"
                 " ('CORDILLERA', 'VIDA01', '2024-01-31', 77)"_s.arg(table));
        // The heading as the template writes it, its trailing separator and blank included.
        env.ui().clear();
        run(*load, {t[0], good});
        EXPECT_EQ(ended(), u"Proceso Finalizado (information)"_s);
        EXPECT_EQ(load->T_Paradox.rowCount(), 0);
        const QStringList rows =
            stored(u"SELECT FOLIO_OPERACION FROM %1 WHERE FECHA_PROCESO = '2024-01-31'"_s.arg(table));
        EXPECT_EQ(rows.size(), 1);
        EXPECT_FALSE(rows.contains(u"77"_s));
        // Anywhere but on the first line the heading is a refused line like any other.
        env.ui().clear();
        run(*load, {good, t[0]});
        EXPECT_EQ(ended(), u"Proceso Finalizado con Errores"_s);
        EXPECT_EQ(load->T_Paradox.rowCount(), 1);
    }
}

TEST_F(DelimitedLoadsTest, ForeignSharesEachLineReplacesItsOwnRow) {
    circular1835::b5::TFrmCargaValores_B5 load;
    const QStringList t = templateLines(load, u"CargaDatosB5_3.csv"_s);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].split(u';').size(), 51);
    EXPECT_TRUE(t[0].startsWith(u"CARTERA;FECHA PROCESO;TIPO INSTRUMENTO;"_s));
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO,"
        " UNIDADES, INGRESO) VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', 'C', 'AAPL', 1, 'S'),"
        " ('CORDILLERA', 'VIDA01', '2024-01-31', 'C', 'MSFT', 9, 'S')"_s);
    const QString good = t[1].trimmed();
    run(load,
        {t[0].trimmed(), good, withFields(good, {{13, u"600"_s}}), withFields(good, {{2, u"31/02/2024"_s}}),
         withFields(good, {{7, u"NOEXISTE"_s}}), withFields(good, {{13, QString()}}),
         good.section(u';', 0, 29), withFields(good, {{49, u"5%"_s}}),
         // A text longer than its column goes as written; the line's date separators are free.
         withFields(good, {{2, u"31-01-2024"_s}, {6, u"BOLSA DE VALORES DE NUEVA YORK"_s}, {9, u"GOOG"_s}}),
         // Numbers no column of the register can use: units beyond an amount, a share beyond 100 %.
         withFields(good, {{13, u"1e308"_s}}), withFields(good, {{49, u"100.5"_s}}),
         withFields(good, {{49, u"-1"_s}})});
    const QString values = u" :  Datos Incorrectos Valores de B5 Acciones Ext. "_s;
    EXPECT_EQ(errors(load),
              (QStringList{u"Lectura Cartera ( Línea 1) :  Datos Incorrectos de Cartera "_s,
                           u"Lectura Fecha Proceso ( Línea 4) :  Datos Incorrectos de Fecha Proceso "_s,
                           u"Lectura Fecha Proceso ( Línea 5) :  Datos Incorrectos de Emisor "_s,
                           u"Lectura Unidades ( Línea 6)"_s + values,
                           u"Lectura Unidades en Margen ( Línea 7)"_s + values,
                           u"Lectura Porcentaje Participacion ( Línea 8)"_s + values,
                           u"Lectura Unidades ( Línea 10)"_s + values,
                           u"Lectura Porcentaje Participacion ( Línea 11)"_s + values,
                           u"Lectura Porcentaje Participacion ( Línea 12)"_s + values}))
        << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 3    Registros con Errores: 9"_s);
    EXPECT_EQ(stored(u"SELECT EMPRESA, NEMOTECNICO, UNIDADES, INGRESO, VALOR_LIBRO, BOLSA, VALOR_BURSATIL_UNI"
                     " FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2024-01-31' ORDER BY NEMOTECNICO"_s),
              (QStringList{u"CORDILLERA|AAPL|600|N|0|NASDAQ|175.92"_s,
                           u"CORDILLERA|GOOG|500|N|0|BOLSA DE VALORES DE NUEVA YORK|175.92"_s,
                           u"CORDILLERA|MSFT|9|S|||"_s}));
}

// Each load's template, made under either decimal separator, loads its first sample back under the
// same one (the demo's portfolio and codes in place of the sample's, its numbers as written).
TEST_F(DelimitedLoadsTest, EachTemplatesSampleLoadsUnderEitherDecimalSeparator) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<reports::FileLoadWindow>()> window;
        QString file;
        std::function<QString(const QStringList&)> sample;
    } loads[] = {
        {"forwards", [&] { return std::make_unique<circular1835::b7::TFrmCargaForwards2007>(closing); },
         u"CargaDatosB7_3FWD.csv"_s, goodForward},
        {"swaps", [&] { return std::make_unique<circular1835::b7::TFrmCargaSwaps2007>(closing); },
         u"CargaDatosB7_5SWAP.csv"_s, goodSwap},
        {"foreign shares", [] { return std::make_unique<circular1835::b5::TFrmCargaValores_B5>(); },
         u"CargaDatosB5_3.csv"_s, [](const QStringList& t) { return t.value(1).trimmed(); }},
    };
    for (const auto& l : loads) {
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Chile)}) {
            SCOPED_TRACE(l.name + (u" "_s + locale.name()).toStdString());
            const test::LocaleGuard guard(locale);
            QFile::remove(DM_Comun().directorio_temp() + l.file);
            const std::unique_ptr<reports::FileLoadWindow> load = l.window();
            const QStringList t = templateLines(*load, l.file);
            ASSERT_GE(t.size(), 2);
            run(*load, {l.sample(t)});
            EXPECT_EQ(errors(*load), QStringList{});
            EXPECT_EQ(load->Label2->text(), u"Registros Grabados: 1    Registros con Errores: 0"_s);
        }
    }
}

// The file is one transaction: a failure or an abort half way leaves the register as it was.
TEST_F(DelimitedLoadsTest, ForeignSharesKeepTheRegisterWholeWhenALoadFailsOrIsAborted) {
    circular1835::b5::TFrmCargaValores_B5 load;
    const QString good = templateLines(load, u"CargaDatosB5_3.csv"_s).value(1).trimmed();
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, TIPO_INSTRUMENTO, NEMOTECNICO,"
        " UNIDADES) VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', 'C', 'AAPL', 1)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B5_3"_s});
    const QStringList lines{good, withFields(good, {{9, u"MSFT"_s}}), withFields(good, {{9, u"GOOG"_s}})};

    abortAtSecondLine(load);
    run(load, lines);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Abortado por Usuario"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B5_3"_s}), before);

    load.beforeLine = {};
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B5_3"_s, 2));
    run(load, lines);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(load.Label2->text(), u"Registros Grabados: 0    Registros con Errores: 0"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B5_3"_s}), before);
}

// The ticker is the key of a share's row, and no column takes a control character: either refuses
// its line, with the line and the field.
TEST_F(DelimitedLoadsTest, ForeignSharesABlankTickerOrAControlCharacterRefusesItsLine) {
    circular1835::b5::TFrmCargaValores_B5 load;
    const QString good = templateLines(load, u"CargaDatosB5_3.csv"_s).value(1).trimmed();
    run(load, {withFields(good, {{9, u"  "_s}}), withFields(good, {{9, u"AAPL"_s + QChar(u'\0')}}), good});
    EXPECT_EQ(errors(load),
              (QStringList{u"Lectura Nemotecnico ( Línea 1) :  Dato no puede ser Blanco "_s,
                           u"Lectura Campo 9 ( Línea 2) :  Caracter de control no permitido "_s}));
    EXPECT_EQ(stored(u"SELECT NEMOTECNICO FROM YQ_SUP_1835_B5_3 WHERE FECHA_PROCESO = '2024-01-31'"_s),
              QStringList{u"AAPL"_s});
}

// The registers open their loads: the derivatives' only with a closing date, which the load takes.
TEST_F(DelimitedLoadsTest, TheRegistersOpenTheirLoads) {
    circular1835::b7::TFrmForwards2007 forwards;
    ASSERT_TRUE(forwards.BTN_Carga->isEnabled());
    click(forwards, u"BTN_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u" Mantencion de Forwards"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"! Debe Ingresar Fecha de Cierre !"_s);

    fill(forwards, u"EdFecha"_s, u"31/01/2024"_s);
    TDateTime taken = core::kNullDate;
    QStringList opened;
    session::DialogScript script;
    script.then([&](QDialog& d) {
        opened << d.windowTitle();
        if (auto* load = qobject_cast<circular1835::b7::TFrmCargaForwards2007*>(&d))
            taken = load->closingDate();
        d.reject();
    });
    click(forwards, u"BTN_Carga"_s);
    EXPECT_EQ(taken, closing);

    circular1835::b5::TFrmValores_B5 shares;
    script.then([&](QDialog& d) {
        opened << d.windowTitle();
        d.reject();
    });
    click(shares, u"Btn_Carga"_s);
    EXPECT_EQ(opened, (QStringList{u"Carga de Forwards"_s, u"Carga de Acciones Extranjeras"_s}));
}

}  // namespace
