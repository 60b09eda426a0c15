// The B2 provision register over the demo database: the entry dialog's checks, a set of one closing
// date written whole under that date and read by the next B2 read step, the dates offered by the
// search, the template file, and a database failure half way leaving the table as it was.
#include <gtest/gtest.h>

#include "session/shell/RunningForm.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "circular1835/b2/registers/TFrmCargaValoresProvision_B2.h"
#include "circular1835/b2/registers/TFrmValoresProvisionB2.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/SaveDialogQuestions.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrmValoresProvisionB2;
using session::reg::click;
using session::reg::fill;
using session::reg::focusedName;

namespace {

const QString kDialog = u"Mantenedor Valores Provision B2"_s;

class B2ProvisionRegisterTest : public ::testing::Test {
  protected:
    B2ProvisionRegisterTest() {
        test::B2DemoClosing demo(env);  // the demo user's session and profile
        window = std::make_unique<TFrmValoresProvisionB2>();
        window->show();
    }

    static void fillValue(QDialog& d, const QString& nemo = u"FALAB"_s, const QString& valor = u"4500000"_s) {
        fill(d, u"Ed_Cartera"_s, u"VIDA01"_s);
        fill(d, u"ed_Nemotecnico"_s, nemo);
        fill(d, u"Ed_FechaDesde"_s, u"01/06/2024"_s);
        fill(d, u"Ed_FechaHasta"_s, u"28/06/2024"_s);
        fill(d, u"ed_CodigoProceso"_s, u"PROV-1629"_s);
        fill(d, u"Ed_Moneda"_s, u"CLP"_s);
        fill(d, u"Ed_Valor"_s, valor);
        fill(d, u"ed_ModeloPropio"_s, u"SI"_s);
    }

    void newSet(const QString& fecha) {
        window->BTN_InsertarClick();
        fill(*window, u"EdFecha"_s, fecha);
    }

    void insertValue(const QString& nemo = u"FALAB"_s) {
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillValue(d, nemo);
            click(d, u"BitBtn1"_s);
        });
        window->Insertar1Click();
    }

    std::string stored() {
        return test::rowsOf(env, u"SELECT Empresa || '|' || Cartera || '|' || Nemotecnico || '|' || Fecha_Desde || '|' || Fecha_Hasta"
               " || '|' || Codigo_Proceso || '|' || Moneda || '|' || Valor || '|' || Tipo_Carga || '|' || Modelo_Propio"
               " FROM YQ_RES_PROV_IMPAIRMENT_B2 ORDER BY Empresa, Fecha_Desde, Cartera, Nemotecnico"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmValoresProvisionB2> window;
};

TEST_F(B2ProvisionRegisterTest, EachMissingEntryIsRefusedInOrderAndKeepsTheDialogOpen) {
    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"Ed_Cartera", " Debe Ingresar Cartera"},
        {"ed_Nemotecnico", " Debe Ingresar Nemotecnico"},
        {"Ed_FechaDesde", " Debe Ingresar Fecha Desde"},
        {"ed_CodigoProceso", " Debe Ingresar Código de proceso"},
        {"Ed_Moneda", " Debe Ingresar Moneda"},
        {"Ed_Valor", " Debe Ingresar Valor"},
        {"ed_ModeloPropio", " Debe Ingresar Modelo Propio"},
    };
    newSet(u"28/06/2024"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        bool open = false;
        QString focus;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            fillValue(d);
            fill(d, QString::fromLatin1(c.field), QString());
            env.ui().clear();
            click(d, u"BitBtn1"_s);
            open = d.result() != QDialog::Accepted;
            focus = focusedName(d);
        });
        window->Insertar1Click();
        EXPECT_TRUE(open);
        EXPECT_EQ(focus, QString::fromLatin1(c.field));
        EXPECT_EQ(env.ui().lastMessage().title, kDialog);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.message));
        EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 0);
    }
}

TEST_F(B2ProvisionRegisterTest, AnEarlierEndDateIsOnlyAWarning) {
    newSet(u"28/06/2024"_s);
    session::DialogScript script;
    script.then([&](QDialog& d) {
        fillValue(d);
        fill(d, u"Ed_FechaHasta"_s, u"01/05/2024"_s);
        click(d, u"BitBtn1"_s);
    });
    window->Insertar1Click();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    EXPECT_EQ(env.ui().lastMessage().text, u"Atención Fecha Hasta es anterior a Fecha Desde"_s);
    EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 1);
}

TEST_F(B2ProvisionRegisterTest, ASetIsStoredUnderItsClosingDateAndReachesTheReadStep) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Proceso,"
             " Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('CORDILLERA', 'CUI01', 'SQM-B', '2024-06-28', '2024-06-28',"
             " 'PROV-1629', 'CLP', 1, '1', 'NO');"
             "INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Proceso,"
             " Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('OTRA', 'X', 'SQM-B', '2024-06-28', '2024-06-28',"
             " 'PROV-1629', 'CLP', 2, '1', 'NO')"_s);
    newSet(u"28/06/2024"_s);
    insertValue();
    ASSERT_TRUE(window->SpeedButton1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u" Valores Grabados con Exito "_s);
    // The company's earlier value of the date is replaced; another company's stays.
    EXPECT_EQ(stored(), "CORDILLERA|VIDA01|FALAB|2024-06-28|2024-06-28|PROV-1629|CLP|4500000|1|SI\n"
                                      "OTRA|X|SQM-B|2024-06-28|2024-06-28|PROV-1629|CLP|2|1|NO");

    test::B2DemoClosing demo(env);
    demo.read();
    core::Query q = env.db().query();
    q.exec(u"SELECT PROV_VOLUNTARIA, MODELO_PROPIO_DETERIORO FROM YQ_SUP_1835_B2 WHERE Cartera = 'VIDA01' AND Nemotecnico = 'FALAB'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asDouble(0), 4500000);
    EXPECT_EQ(q.asString(1).trimmed(), u"SI"_s);
}

TEST_F(B2ProvisionRegisterTest, TheSearchOffersEveryCompanysDatesAndLoadsOnlyTheUsersValues) {
    env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Proceso,"
             " Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('OTRA', 'X', 'SQM-B', '2024-05-31', '2024-05-31',"
             " 'PROV-1629', 'CLP', 2, '1', 'NO');"
             "INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Proceso,"
             " Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('CORDILLERA', 'VIDA01', 'FALAB', '2024-06-28', '2024-06-28',"
             " 'PROV-1629', 'CLP', 7, '2', 'SI')"_s);
    const auto search = [&](const QString& fecha, QStringList* shown = nullptr) {
        session::DialogScript script;
        script.then(test::pickSearchRow({fecha}, shown));
        window->BTN_BuscarClick();
    };
    QStringList dates;
    search(u"31/05/2024"_s, &dates);
    EXPECT_EQ(dates, (QStringList{u"31/05/2024"_s, u"28/06/2024"_s}));
    EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 0);
    EXPECT_TRUE(window->EdFecha->isEnabled());

    search(u"28/06/2024"_s);
    EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 1);
    EXPECT_FALSE(window->EdFecha->isEnabled());
    EXPECT_FALSE(window->Insertar1->isEnabled());
    // Read only until the edit button: saving does nothing.
    EXPECT_FALSE(window->SpeedButton1Click());
}

TEST_F(B2ProvisionRegisterTest, TheTemplateHoldsTheTitlesAndAnExampleLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ImpairmentB2.csv"_s);
    env.ui().answerFileName(path);
    ASSERT_EQ(window->BtnTXTClick(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(core::fromWindows1252(f.readAll()).toStdString(),
              "FECHA PROCESO;CARTERA;NEMOTECNICO;CODIGO PROCESO;MONEDA;VALOR;MODELO PROPIO;EMPRESA (OPCIONAL);"
              "RECUERDE ELIMINAR ESTA FILA DE TITULOS ANTES DE SUBIR EL ARCHIVO \r\n"
              "31122002;VIDA;NEMO-ABC1;PROV-1629;CLP;401505;SI;EMPRESAXYZ \r\n");
}

// Onto a file that exists: one question, the window's, naming the file alone; "No" keeps the file.
TEST_F(B2ProvisionRegisterTest, TheTemplateOntoAnExistingFileIsOneQuestionByTheFilesName) {
    QTemporaryDir dir;
    const test::TemplateOntoExistingFile outcome =
        test::writeTemplateOnto(dir.filePath(u"ImpairmentB2.csv"_s), [&] { window->BtnTXTClick(); });
    EXPECT_EQ(outcome.asked,
              QStringList{u"El archivo : ImpairmentB2.csv ya existe.\n¿Desea Reemplazarlo?"_s});
    EXPECT_TRUE(outcome.kept);
}

TEST(B2ProvisionRegisterFaults, AFailedSaveOrDeleteLeavesTheTableAsItWas) {
    const struct {
        test::Fault fault;
        bool save;
    } cases[] = {
        {test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT_B2"_s, 2), true},
        {test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT_B2"_s, 1, u"DELETE"_s), true},
        {test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT_B2"_s, 1, u"DELETE"_s), false},
    };
    for (const auto& c : cases) {
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B2DemoClosing demo(env);
        env.exec(u"INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (Empresa, Cartera, Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Proceso,"
                 " Moneda, Valor, Tipo_Carga, Modelo_Propio) VALUES ('CORDILLERA', 'VIDA01', 'SQM-B', '2024-06-28', '2024-06-28',"
                 " 'PROV-1629', 'CLP', 1, '1', 'NO')"_s);
        TFrmValoresProvisionB2 w;
        w.show();
        w.BTN_InsertarClick();
        fill(w, u"EdFecha"_s, u"28/06/2024"_s);
        for (const char* nemo : {"FALAB", "CFIRENTA"}) {
            session::DialogScript script;
            script.then([&](QDialog& d) {
                fill(d, u"Ed_Cartera"_s, u"VIDA01"_s);
                fill(d, u"ed_Nemotecnico"_s, QString::fromLatin1(nemo));
                fill(d, u"Ed_FechaDesde"_s, u"28/06/2024"_s);
                fill(d, u"ed_CodigoProceso"_s, u"PROV-1629"_s);
                fill(d, u"Ed_Moneda"_s, u"CLP"_s);
                fill(d, u"Ed_Valor"_s, u"10"_s);
                fill(d, u"ed_ModeloPropio"_s, u"N"_s);
                click(d, u"BitBtn1"_s);
            });
            w.Insertar1Click();
        }
        ASSERT_EQ(w.T_TmpDatosProvB2.recordCount(), 2);
        test::expectUnchangedAfterFault(
            env, c.fault, {u"YQ_RES_PROV_IMPAIRMENT_B2"_s},
            [&] {
                if (c.save) {
                    EXPECT_FALSE(w.SpeedButton1Click());
                } else {
                    env.ui().answerQuestion(true);
                    w.BTN_EliminarClick();
                }
            },
            {u" Valores Grabados con Exito "_s, u" Valores Eliminados "_s});
    }
}

// While another window's run holds the session the deletion is refused first (no question is asked
// of a delete that cannot be written); refused or failed, the values stay on the screen as stored.
TEST_F(B2ProvisionRegisterTest, ADeletionRefusedOrFailedIsRefusedFirstAndKeepsTheScreen) {
    newSet(u"28/06/2024"_s);
    insertValue();
    ASSERT_TRUE(window->SpeedButton1Click());
    const std::string before = stored();
    {
        QWidget load;
        load.setWindowTitle(u"Carga Flujos Pasivos"_s);
        const session::RunningForm run(load);
        env.ui().clear();
        env.ui().answerQuestion(true);  // a question asked would be answered yes
        window->BTN_EliminarClick();
        ASSERT_EQ(env.ui().messages().size(), 1);
        EXPECT_EQ(env.ui().lastMessage().text, u"Hay un proceso en curso en «Carga Flujos Pasivos»: espere a que termine."_s);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 1);
    }
    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT_B2"_s, 1, u"DELETE"_s));
    env.ui().answerQuestion(true);
    window->BTN_EliminarClick();
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window->T_TmpDatosProvB2.recordCount(), 1);
    EXPECT_EQ(window->fechaCierre(), core::EncodeDate(2024, 6, 28));
}

// The mass load: good lines replace their value of the date, portfolio, ticker, currency and company;
// each refused line is listed with its line and column, the latest first.
TEST_F(B2ProvisionRegisterTest, TheMassLoadReplacesValuesAndListsRefusedLines) {
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 7, 1);
    env.exec(u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento)"
             " VALUES ('VENCIDA', '2000-01-01', '2024-06-28', 'SQM', 'ACC')"_s);
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    const QString path = dir.filePath(u"ImpairmentB2.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FECHA PROCESO;CARTERA;NEMOTECNICO;CODIGO PROCESO;MONEDA;VALOR;MODELO PROPIO;EMPRESA (OPCIONAL)\r\n"
            "31122002;VIDA01;FALAB;PROV-1629;CLP;1000;SI\r\n"               // no company: the user's
            "31122002;VIDA01;FALAB;PROV-1629;CLP;2000; NO ;CORDILLERA\r\n"   // the same key: this value stays
            "31022024;VIDA01;FALAB;PROV-1629;CLP;1000;SI\r\n"
            "3112200x;VIDA01;FALAB;PROV-1629;CLP;1000;SI\r\n"
            "31122002;NOEXISTE;FALAB;PROV-1629;CLP;1000;SI\r\n"
            "31122002;VIDA01;VENCIDA;PROV-1629;CLP;1000;SI\r\n"               // ended before the start-up date
            "31122002;VIDA01;FALAB;PROV-1629;XXX;1000;SI\r\n"
            "31122002;VIDA01;FALAB;PROV-1629;CLP;mil;SI\r\n"
            "31122002;VIDA01;FALAB;PROV-1629;CLP;1000;si\r\n"
            "31122002;VIDA01;FALAB;PROV-1629;CLP;1000;SI;NADIE\r\n");
    f.close();
    session::DialogScript script;
    QStringList errors;
    script.then([&](QDialog& load) {
        fill(load, u"FilenameEdit1"_s, path);
        session::DialogScript report;
        report.then([](QDialog& preview) { preview.reject(); });
        click(load, u"BitBtn1"_s);
        auto& l = static_cast<circular1835::TFrmCargaValoresProvision_B2&>(load);
        for (int r : l.T_Paradox.rows()) errors << l.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        load.reject();
    });
    click(*window, u"Btn_Carga"_s);
    EXPECT_EQ(errors, (QStringList{
                          u" Linea (11) Columna (8) : Código identidad \"NADIE\" No existe."_s,
                          u" Linea (10) Columna (7) : Modelo Propio no válido \"si\" Debe ser SI o NO"_s,
                          u" Linea (9) Columna (6) : Valor Provision no válido \"mil\""_s,
                          u" Linea (8) Columna (5) : Moneda no válida \"XXX"_s,
                          u" Linea (7) Columna (3) : Nemotecnico no válido \"VENCIDA\""_s,
                          u" Linea (6) Columna (2) : Cartera no inválida \"NOEXISTE\""_s,
                          u" Linea (5) Columna (1) : Fecha no invalida \"3112200x\""_s,
                          u" Linea (4) Columna (1) : Fecha no invalida \"31022024\""_s,
                          u" Linea (1) Columna (8) : Código identidad \"EMPRESA (OPCIONAL)\" No existe."_s}));
    EXPECT_EQ(stored(), "CORDILLERA|VIDA01|FALAB|2002-12-31|2002-12-31|PROV-1629|CLP|2000|2|NO");
}

TEST_F(B2ProvisionRegisterTest, AFailingInsertEndsTheMassLoad) {
    DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 7, 1);
    test::inject(env, test::Fault::raise(u"YQ_RES_PROV_IMPAIRMENT_B2"_s, 2));
    QTemporaryDir dir;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    const QString path = dir.filePath(u"ImpairmentB2.csv"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("31122002;VIDA01;FALAB;PROV-1629;CLP;1000;SI\r\n31122002;VIDA01;SQM-B;PROV-1629;CLP;1000;SI\r\n");
    f.close();
    circular1835::TFrmCargaValoresProvision_B2 load;
    fill(load, u"FilenameEdit1"_s, path);
    click(load, u"BitBtn1"_s);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Terminado por Error de Base de Datos"_s);
    EXPECT_EQ(stored(), "CORDILLERA|VIDA01|FALAB|2002-12-31|2002-12-31|PROV-1629|CLP|1000|2|SI");
}

}  // namespace
