// unity-build: separate (its file-local names repeat those of a file beside it)
// The B2 values register and its entry dialog over the demo closing of 28/06/2024: every check of
// the dialog with its message, a row corrected and one added and written back, the regenerated file
// B2 carrying them, the values each derived field takes, and a database failure half way through a
// save or a delete leaving the work table as it was.
#include <gtest/gtest.h>

#include "session/shell/RunningForm.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "circular1835/b2/B2WriteStep.h"
#include "circular1835/b2/registers/TFrmCargaValores_B2.h"
#include "circular1835/b2/registers/TFrmIngresoB2.h"
#include "circular1835/b2/registers/TFrmIngresoValoresB2.h"
#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "circular1835/b3_b4_b6/registers/TFrmValoresB3_2007.h"
#include "circular1835/b5/TFrmFijaVariable_B5.h"
#include "circular1835/b5/TFrmFilial_B5.h"
#include "circular1835/b5/TFrmValores_B5.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmIngresoB2;
using circular1835::TFrmIngresoValoresB2;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const QString kDialog = u"Mantenedor Valores Archivo B2"_s;

class B2ValuesRegisterTest : public ::testing::Test {
  protected:
    B2ValuesRegisterTest() {
        test::B2DemoClosing demo(env);
        demo.read();
        // A custodian whose supervisor's code the file does not take, and one without a name.
        env.exec(u"INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('BOVEDA', 'Bóveda Ltda.');"
                 "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BOVEDA', 'CUSTODIA', '2000-01-01');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Codigo_Equiv)"
                 " VALUES ('SVS-1835', 'CUSTODIA', 'BOVEDA', '2000-01-01', 'BOV');"
                 "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('SINNOMBRE', NULL);"
                 "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('SINNOMBRE', 'CUSTODIA', '2000-01-01');"
                 // An instrument whose only equivalence ended before the closing.
                 "INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, Codigo_Instrumento, Pais)"
                 " VALUES ('VIEJO', '2000-01-01', 'SQM', 'ACCV', 'CL');"
                 "INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, Fecha_Hasta, Codigo_Equiv)"
                 " VALUES ('SVS-1835', 'INSTRUM', 'ACCV', '2000-01-01', '2024-06-27', 'ACC')"_s);
        window = std::make_unique<TFrmIngresoValoresB2>();
        window->show();
    }

    // Picks the set (VIDA01, 28/06/2024) and enters edit mode.
    void openSet(const QString& cartera = u"VIDA01"_s) {
        session::DialogScript script;
        script.then(test::pickSearchRow({cartera, u"28/06/2024"_s}));
        window->BTN_BuscarClick();
        window->EditarCiaClick();
    }

    // A complete entry of a national share held at the DCV.
    static void fillShare(QDialog& d, const QString& ticker = u"SQM-B"_s) {
        fill(d, u"Ed_Nemotecnico"_s, ticker);
        fill(d, u"Ed_Custodia"_s, u"DCV"_s);
        fill(d, u"Ed_Prohibicion"_s, u"N"_s);
        fill(d, u"Ed_Prestamo"_s, u"N"_s);
        fill(d, u"Ed_Margen"_s, u"N"_s);
        fill(d, u"Ed_Ajuste"_s, u"N"_s);
        fill(d, u"Ed_Susceptible"_s, u"S"_s);
        fill(d, u"ed_Moneda"_s, u"CLP"_s);
        fill(d, u"Ed_Unidades"_s, u"12345"_s);
        fill(d, u"Ed_ValorFinal"_s, u"250000"_s);
    }

    int gridRowOf(const QString& ticker) {
        for (int r : window->T_TmpDatosB2.rows())
            if (window->T_TmpDatosB2.at(r, u"Nemotecnico"_s).asString() == ticker) return r;
        return -1;
    }

    std::string stored(const QString& ticker, const QString& columns) {
        return test::rowsOf(env, u"SELECT "_s + columns + u" FROM YQ_SUP_1835_B2 WHERE Cartera = 'VIDA01' AND Nemotecnico = :t"_s,
                            {{u":t"_s, ticker}});
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmIngresoValoresB2> window;
};

TEST_F(B2ValuesRegisterTest, TheSearchShowsTheNationalEquityRowsAndSetsTheOthersAside) {
    openSet();
    QStringList shown, aside;
    for (int r : window->T_TmpDatosB2.rows()) shown << window->T_TmpDatosB2.at(r, u"Nemotecnico"_s).asString();
    for (int r : window->T_TmpDatosB2_Paso.rows()) aside << window->T_TmpDatosB2_Paso.at(r, u"Nemotecnico"_s).asString();
    // By instrument code, then ticker; the foreign share and fund stay out of the grid.
    EXPECT_EQ(shown, (QStringList{u"FALAB"_s, u"SQM-B"_s, u"CFIRENTA"_s}));
    EXPECT_EQ(aside, (QStringList{u"AAPL"_s, u"ISHEMERG"_s}));
    EXPECT_FALSE(window->Combo_Cartera->isEnabled());
    EXPECT_TRUE(window->Insertar1->isEnabled());
}

TEST_F(B2ValuesRegisterTest, ASetOfAnotherCompanyLoadsNothingAndLeavesTheInputsOpen) {
    env.exec(u"UPDATE YQ_SUP_1835_B2 SET Empresa = 'OTRA'"_s);
    openSet();
    EXPECT_EQ(window->T_TmpDatosB2.recordCount(), 0);
    EXPECT_EQ(window->Combo_Cartera->currentText(), u"VIDA01"_s);
    EXPECT_TRUE(window->Combo_Cartera->isEnabled());
    EXPECT_TRUE(window->EdFecha->isEnabled());
}

TEST_F(B2ValuesRegisterTest, EachCheckOfTheDialogRefusesWithItsMessageAndKeepsItOpen) {
    const struct {
        const char* field;
        const char* value;
        const char* message;
        const char* focus;
    } cases[] = {
        {"Ed_Nemotecnico", "", " Debe Ingresar Nemotécnico", "Ed_Nemotecnico"},
        {"Ed_Prohibicion", "", " Debe Ingresar Prohibición", "Ed_Prohibicion"},
        {"Ed_Prestamo", "", " Debe Ingresar Acción en Préstamo", "Ed_Prestamo"},
        {"Ed_Custodia", "", " Debe Ingresar Custodia", "Ed_Custodia"},
        {"Ed_Nemotecnico", "VIEJO", "No existe Código de Equivalencia(SVS-1835) Para Instrumento :ACCV", nullptr},
        {"Ed_Nemotecnico", "BSANTANDER", " Error en Dirección, No Existe Pais para Emisor : BSANTANDER", nullptr},
        {"Ed_Custodia", "SINNOMBRE", "No existe Razón Social Para Custodia SINNOMBRE", nullptr},
        {"Ed_Custodia", "BOVEDA", "Equivalencia(SVS-1835), para Custodia BOVEDA Incorrecta.", nullptr},
        {"Ed_Margen", "", " Debe Ingresar Activo en Margen", "Ed_Margen"},
        {"Ed_Susceptible", "", " Debe Ingresar Susceptible Custodia ", nullptr},
        {"Ed_Rut_Fondo_P", "1234567-1", " Rut Ingresado no es Correcto ", nullptr},
        {"Ed_Unidades", "12a", nullptr, "Ed_Unidades"},
    };
    openSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bool open = false;
        QString focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillShare(d);
            fill(d, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            open = d.result() != QDialog::Accepted;
            focus = focusedName(d);
        });
        window->Insertar1Click();
        EXPECT_TRUE(open);
        ASSERT_FALSE(env.ui().messages().isEmpty());
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        if (c.message) {
            EXPECT_EQ(env.ui().lastMessage().title, kDialog);
            EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        }
        if (c.focus) {
            EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        }
        EXPECT_EQ(window->T_TmpDatosB2.recordCount(), 3);
    }
}

TEST_F(B2ValuesRegisterTest, TheInstrumentCodeDecidesWhichMarksAreRequired) {
    const struct {
        const char* ticker;
        const char* blank;
        bool refused;
    } cases[] = {
        {"CFIRENTA", "Ed_Ajuste", true},   // a fund needs its economic-value adjustment
        {"CFIRENTA", "Ed_Margen", false},
        {"SQM-B", "Ed_Margen", true},      // a share needs its margin mark
        {"SQM-B", "Ed_Ajuste", false},
    };
    openSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ticker) + " " + c.blank);
        bool accepted = false;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillShare(d, QString::fromLatin1(c.ticker));
            fill(d, QString::fromLatin1(c.blank), QString());
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            accepted = d.result() == QDialog::Accepted;
        });
        window->Insertar1Click();
        EXPECT_EQ(accepted, !c.refused) << env.ui().lastMessage().text.toStdString();
    }
}

TEST_F(B2ValuesRegisterTest, UnknownCodesAreRefusedByTheirBoxes) {
    openSet();
    session::DialogScript script;
    script.then([&](QDialog& d) {
        env.ui().clear();
        fill(d, u"Ed_Nemotecnico"_s, u"NOEXISTE"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Nemotecnico Incorrecto!"_s);
        EXPECT_EQ(env.ui().lastMessage().title, u"Nemotecnicos"_s);
        EXPECT_EQ(d.findChild<QComboBox*>(u"Ed_Nemotecnico"_s)->currentText(), QString());
        fill(d, u"ed_Moneda"_s, u"XXX"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Monedaa Incorrecto!"_s);
        fill(d, u"ed_TSA"_s, u"Q"_s);
        EXPECT_EQ(env.ui().lastMessage().text, u"¡Código TSA  Incorrecto!"_s);
        click(d, u"BitBtn2"_s);
    });
    window->Insertar1Click();
}

TEST_F(B2ValuesRegisterTest, LeavingTheVoluntaryProvisionLowersTheFinalValueEachTime) {
    auto d = std::make_unique<TFrmIngresoB2>(core::FromQDate(QDate(2024, 6, 28)));
    d->Ed_ValorFinal->setText(u"100"_s);
    d->Ed_ProvisionVoluntaria->setText(u"5000"_s);
    d->Ed_ProvisionVoluntariaExit();
    d->Ed_ProvisionVoluntariaExit();
    EXPECT_EQ(d->Ed_ValorFinal->text(), u"90"_s);
}

TEST_F(B2ValuesRegisterTest, ACustodyCodeComesFromTheCustodianAndItsName) {
    const struct {
        const char* custodia;
        const char* inv;
        const char* nombre;
    } cases[] = {
        {"DCV", "DCV", ""},                  // the DCV needs no equivalence and no name
        {"PERSHING", "EXT", "Pershing LLC"},  // an equivalence of its own
    };
    openSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custodia);
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillShare(d);
            fill(d, u"Ed_Custodia"_s, QString::fromLatin1(c.custodia));
            click(d, u"BitBtn1"_s);
            auto& entry = static_cast<TFrmIngresoB2&>(d);
            EXPECT_EQ(entry.sCustodia_INV, QString::fromLatin1(c.inv));
            EXPECT_EQ(entry.sDescripcion_Custodia, QString::fromLatin1(c.nombre));
            EXPECT_EQ(entry.sPais_Equiv, u"CL"_s);
            EXPECT_EQ(entry.sInstrumento_Equiv, u"ACC"_s);
        });
        window->Insertar1Click();
    }
}

TEST_F(B2ValuesRegisterTest, ACorrectedAndAnAddedRowReachTheRegeneratedFile) {
    env.exec(u"DELETE FROM YQ_SUP_1835_B2 WHERE Nemotecnico = 'SQM-B' AND Cartera = 'VIDA01'"_s);
    openSet();
    // FALAB corrected: units and final value.
    session::reg::clickRow(*window, u"wwDBGrid1"_s, gridRowOf(u"FALAB"_s));
    session::DialogScript script;
    script.then([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QComboBox*>(u"Ed_Nemotecnico"_s)->currentText(), u"FALAB"_s);
        EXPECT_FALSE(d.findChild<QComboBox*>(u"Ed_Nemotecnico"_s)->isEnabled());
        EXPECT_EQ(d.findChild<QComboBox*>(u"ed_TSA"_s)->currentText(), u"N"_s);
        // Typed at the keyboard in Chilean format, whatever the system's locale.
        session::reg::type(d, u"Ed_Unidades"_s, u"12.345"_s);
        session::reg::type(d, u"Ed_ValorFinal"_s, u"61.000,00"_s);
        fill(d, u"Ed_Margen"_s, u"N"_s);
        fill(d, u"Ed_Susceptible"_s, u"S"_s);
        fill(d, u"Ed_Rut_Fondo_P"_s, u"1234567-4"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Modificar1Click();
    // SQM-B added again by hand.
    script.then([&](QDialog& d) {
        fillShare(d);
        fill(d, u"Ed_Rut_Fondo_P"_s, u"1234567-4"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Insertar1Click();
    ASSERT_EQ(window->T_TmpDatosB2.recordCount(), 3) << env.ui().lastMessage().text.toStdString();
    ASSERT_TRUE(window->SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);

    // The fund RUT: zero-padded on insert, without leading zeros on a correction.
    EXPECT_EQ(stored(u"FALAB"_s, u"Unidades, Valor_Final, INGRESO, RUT_FONDO_P, DV_RUT_FONDO_P, Nemotecnico_Txt"_s),
              "12345|61000|S|1234567|4|FALAB");
    // The currency goes as the supervisor's code ("$$" for the peso in the demo's equivalences).
    EXPECT_EQ(stored(u"SQM-B"_s, u"Instrumento_Equiv, Serie, RUT_TXT, DV_TXT, Pais, Custodia_INV, RELACIONADO, MONEDA,"
                                 " INGRESO, RUT_FONDO_P, PRECIO_MDO"_s),
              "ACC|B|093007000|9|CL|DCV|NR|$$|S|001234567|0");
    // The rows the grid does not show stay as they were.
    EXPECT_EQ(stored(u"AAPL"_s, u"INGRESO"_s), "");

    QTemporaryDir dir;
    generator::Inputs in;
    in.cartera = u"VIDA01"_s;
    in.fechaProceso = core::FromQDate(QDate(2024, 6, 28));
    in.directorioDestino = dir.path();
    core::NullProgress progress;
    const auto outcome = circular1835::generaArchivoB2(in, false, false, core::ui(), progress);
    QFile f(outcome.archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << outcome.archivo.toStdString();
    const QStringList lines = core::fromWindows1252(f.readAll()).split(u"\r\n"_s);
    const auto lineOf = [&](const QString& ticker) {
        for (const QString& l : lines)
            if (l.contains(test::fixed::text(ticker, 60))) return l;
        return QString();
    };
    EXPECT_TRUE(lineOf(u"FALAB"_s).contains(test::fixed::amount(12345, 13, 4))) << lineOf(u"FALAB"_s).toStdString();
    EXPECT_TRUE(lineOf(u"SQM-B"_s).contains(test::fixed::amount(12345, 13, 4))) << lineOf(u"SQM-B"_s).toStdString();
}

TEST(B2ValuesRegisterFaults, AFailedSaveOrDeleteLeavesTheWorkTableAsItWas) {
    const struct {
        test::Fault fault;
        bool save;
    } cases[] = {
        {test::Fault::raise(u"YQ_SUP_1835_B2"_s, 2), true},
        {test::Fault::raise(u"YQ_SUP_1835_B2"_s, 3, u"DELETE"_s), true},
        {test::Fault::raise(u"YQ_SUP_1835_B2"_s, 1, u"DELETE"_s), false},
    };
    for (const auto& c : cases) {
        test::TestEnv local{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo(local);
        demo.read();
        local.exec(u"UPDATE YQ_SUP_1835_B2 SET INGRESO = 'S'"_s);
        TFrmIngresoValoresB2 w;
        w.show();
        session::DialogScript script;
        script.then(test::pickSearchRow({u"VIDA01"_s}));
        w.BTN_BuscarClick();
        w.EditarCiaClick();
        test::expectUnchangedAfterFault(
            local, c.fault, {u"YQ_SUP_1835_B2"_s},
            [&] {
                if (c.save) {
                    EXPECT_FALSE(w.SpeedButton1Click());
                } else {
                    local.ui().answerQuestion(true);
                    w.BTN_EliminarClick();
                }
            },
            {u" Valores Grabados con Exito "_s, u" Valores Eliminados "_s});
    }
}

// While another window's run holds the session the deletion of the set is refused first: no question
// is asked of a delete that cannot be written, and the set stays.
TEST(B2ValuesRegisterFaults, ADeletionDuringAnotherWindowsRunIsRefusedBeforeItsQuestion) {
    test::TestEnv local{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo(local);
    demo.read();
    TFrmIngresoValoresB2 w;
    w.show();
    session::DialogScript script;
    script.then(test::pickSearchRow({u"VIDA01"_s}));
    w.BTN_BuscarClick();
    const test::TableSnapshot before(local, {u"YQ_SUP_1835_B2"_s});
    const int shown = w.T_TmpDatosB2.recordCount();
    ASSERT_GT(shown, 0);
    QWidget load;
    load.setWindowTitle(u"Carga Flujos Pasivos"_s);
    const session::RunningForm run(load);
    local.ui().clear();
    local.ui().answerQuestion(true);  // a question asked would be answered yes
    w.BTN_EliminarClick();
    ASSERT_EQ(local.ui().messages().size(), 1);
    EXPECT_EQ(local.ui().lastMessage().text, u"Hay un proceso en curso en «Carga Flujos Pasivos»: espere a que termine."_s);
    EXPECT_EQ(test::TableSnapshot(local, {u"YQ_SUP_1835_B2"_s}), before);
    EXPECT_EQ(w.T_TmpDatosB2.recordCount(), shown);
    local.ui().clear();
}

TEST(B2B3Registers, TheRegistersOpenFromTheMenuAndFromTheirGeneratorWindows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B2DemoClosing demo(env);
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_02_01", "XJV_SU_50_02_02", "XJV_SU_50_03_01"});
    QStringList opened;
    session::DialogScript script;
    for (int i = 0; i < 3; ++i) script.then([&](QDialog& d) { opened << d.objectName(); });
    click(*demo.window, u"Btn_Datos"_s);
    click(*demo.window, u"BitBtn1"_s);
    TFrmGeneracionb3 b3;
    click(b3, u"BTN_Mantenedor"_s);
    EXPECT_EQ(opened, (QStringList{u"FrmIngresoValoresB2"_s, u"FrmValoresProvisionB2"_s, u"FrmValoresB3_2007"_s}));
}

// The mass load: the template's own sample line loads and replaces its row; each refused line is
// listed by line and field, the latest first, and leaves the table as it was.
TEST_F(B2ValuesRegisterTest, TheMassLoadReadsItsTemplateAndListsRefusedLines) {
    QTemporaryDir dir;
    const test::TemporaryFolder temp(dir.path());
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    circular1835::TFrmCargaValores_B2 load;
    click(load, u"BtnTXT"_s);
    QFile templ(DM_Comun().directorio_temp() + u"Valores Archivo B2.csv"_s);
    ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
    QStringList lines = core::fromWindows1252(templ.readAll()).split(u"\r\n"_s);
    templ.close();
    ASSERT_GE(lines.size(), 2);
    const QString good = lines[1].trimmed();
    const auto spoil = [&](int field, const QString& value) {
        QStringList f = good.split(u';');
        f[field] = value;
        return f.join(u';');
    };
    const QString path = dir.filePath(u"b2.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QStringList file{lines[0].trimmed(),
                           good,
                           spoil(1, u"31062024"_s),
                           spoil(4, u"NOEXISTE"_s),
                           spoil(8, u"1.000,5"_s),
                           spoil(30, QString()),
                           spoil(49, u"5"_s),
                           spoil(55, u"XX"_s),
                           QString()};
    f.write(file.join(u"\r\n"_s).toLatin1());
    f.close();
    fill(load, u"FilenameEdit1"_s, path);
    session::DialogScript report;
    report.then([](QDialog& preview) { preview.reject(); });
    click(load, u"BitBtn1"_s);
    QStringList errors;
    for (int r : load.T_Paradox.rows()) errors << load.T_Paradox.at(r, u"Modulo_Error"_s).asString();
    EXPECT_EQ(errors, (QStringList{
                          u"Lectura Codigo Tipo Inmobiliario ( Línea 8) :  Datos Incorrectos Valores de B2 "_s,
                          u"Lectura Rut Fondo P ( Línea 7) :  Datos Incorrectos Valores de B2 "_s,
                          u"Lectura RUN Fondo ( Línea 6) :  Datos Incorrectos Valores de B2 "_s,
                          u"Lectura Unidades ( Línea 5) :  Datos Incorrectos Valores de B2 "_s,
                          u"Lectura Nemotecnico ( Línea 4) :  Nemotecnico NOEXISTE No existe "_s,
                          u"Lectura Fecha Proceso ( Línea 3) :  Datos Incorrectos de Fecha Proceso "_s,
                          u"Lectura Cartera ( Línea 1) :  Datos Incorrectos de Cartera "_s}))
        << env.ui().lastMessage().text.toStdString();
    // The sample replaced the read step's SQM-B row of the set: one row, as the file gives it.
    EXPECT_EQ(stored(u"SQM-B"_s, u"Unidades, DETERIORO, Valor_Final, RUT_FONDO_P, DV_RUT_FONDO_P, TIPO_GESTION, INGRESO"_s),
              "10000|0|18935|1234567|4|A|");
}

// The value windows of B2, B3 and B5 open as wide as their columns, or as the screen's free area
// when the columns need more, and never larger than that area; no column is titled with its
// database name.
TEST(WorkTableSetWindows, OpenWideEnoughForTheirColumnsWithinTheScreen) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    const auto check = [](QDialog& w) {
        SCOPED_TRACE(w.objectName().toStdString());
        w.show();
        auto* grid = w.findChild<QTableView*>(u"wwDBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        int columns = 0, shown = 0;
        QStringList namesShown;  // database names as titles
        for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
            if (!grid->isColumnHidden(c)) {
                columns += grid->columnWidth(c);
                ++shown;
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                if (title.contains(u'_') || (!title.contains(u' ') && !title.contains(u'\n') &&
                                             title.size() > 4 && title == title.toUpper()))
                    namesShown << title;
            }
        EXPECT_EQ(namesShown.join(u", "_s).toStdString(), std::string());
        const QRect room = w.screen()->availableGeometry();
        EXPECT_LE(w.width(), room.width());
        EXPECT_LE(w.height(), room.height());
        EXPECT_GE(w.height(), room.height() / 2);
        const bool allColumnsFit = columns <= grid->viewport()->width();
        EXPECT_TRUE(allColumnsFit || w.width() >= room.width() - 64)
            << w.width() << "x" << w.height() << " showing " << grid->viewport()->width() << " of " << columns
            << " pixels of " << shown << " columns on " << room.width() << "x" << room.height();
        w.close();
    };
    TFrmIngresoValoresB2 b2;
    check(b2);
    circular1835::TFrmValoresB3_2007 b3;
    check(b3);
    circular1835::b5::TFrmValores_B5 b5Acciones;
    check(b5Acciones);
    circular1835::b5::TFrmFijaVariable_B5 b5Deuda;
    check(b5Deuda);
    circular1835::b5::TFrmFilial_B5 b5Filiales;
    check(b5Filiales);
}

}  // namespace
