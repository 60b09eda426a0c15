// unity-build: separate (its file-local names repeat those of a file beside it)
// The B1 read step through its window: input checks and questions, the scope its deletion
// replaces, a run over a small set of holdings, a cancel, and the error list report.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "B1IdentitiesFixture.h"
#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b1/B1ReadStep.h"
#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/support/PhaseRecorder.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::B1ReadOutcome;

namespace {

// The holdings of these tests: a table with the position row's columns that the step reads.
const QString kPosiciones =
    u"CREATE TABLE B1_POSICIONES (Empresa VARCHAR(10), Cartera VARCHAR(10), Transaccion VARCHAR(10),"
    " Folio_Interno VARCHAR(15), Item_Omd NUMERIC, Emisor VARCHAR(10), Instrumento VARCHAR(10), Serie "
    "VARCHAR(30),"
    " Nemotecnico VARCHAR(30), Valor_Nominal NUMERIC, Fecha_Operacion DATE, Fecha_Emision DATE, "
    "Fecha_Vencimiento DATE,"
    " Fecha_de_Pago DATE, Tipo_Vencimiento VARCHAR(2), Por_Valor_Par_Cpa NUMERIC, DURATION_MOD_TASA_EMI "
    "NUMERIC,"
    " Valor_Pte_UM_Cpa NUMERIC, Valor_Pte_MC_Cpa NUMERIC, Valor_Pte_UM_Mdo NUMERIC, Valor_Pte_MC_Mdo "
    "NUMERIC);"
    "INSERT INTO B1_POSICIONES VALUES ('CORDILLERA', 'VIDA01', 'CPA', '101', 1, 'BCENTRAL', 'BCU', "
    "'BCU0300130',"
    " 'BCU0300130', 10000, '2024-01-10', '2020-01-01', '2030-01-01', '2024-01-12', 'BU', 101.5, 4.2, 10100, "
    "380000000,"
    " 10050, 378000000);"
    "INSERT INTO B1_POSICIONES VALUES ('CORDILLERA', 'VIDA01', 'CPA', '102', 1, 'BESTADO', 'BB', 'D', "
    "'BEST-D',"
    " 300000000, '2024-02-01', '2021-09-01', '2031-09-01', '2024-02-02', 'AM', 99, 3.1, 1, 2, 3, 4);"
    "INSERT INTO B1_POSICIONES VALUES ('CORDILLERA', 'VIDA01', 'CPA', '103', 2, 'CMPC', 'BE', 'H', 'BCMPC-H',"
    " 5000, '2024-03-01', '2019-04-01', '2029-04-01', '2024-03-04', 'BU', 100, 2.5, 5, 6, 7, 8)"_s;

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

// Cancels once the given holding is being read, as the user's click on "&Cancelar" would.
class CancelaEn : public core::NullProgress {
  public:
    explicit CancelaEn(int registro) : registro_(registro) {}
    void setRecord(int done) override {
        NullProgress::setRecord(done);
        if (registro_ > 0 && done >= registro_)
            cancel();
    }

  private:
    int registro_;
};

// Keeps every text the step shows on its progress.
class AnotaTextos : public core::NullProgress {
  public:
    explicit AnotaTextos(QStringList& textos) : textos_(textos) {}
    void setText(const QString& text) override {
        NullProgress::setText(text);
        textos_ << text;
    }

  private:
    QStringList& textos_;
};

class B1ReadStepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
        env.exec(kPosiciones);
        test::completaPosicionesB1(env, u"B1_POSICIONES"_s);
        test::siembraReferenciasB1(env);
        env.exec(
            u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'TASABASE', "
            u"'TIR');"
            "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('FEC_TASASC', 'FEC_TASASC', '01/01/2020')"_s);
        window = std::make_unique<TFrmGeneracionb1>();
        window->opcionesLectura.cargaCaches = false;
        window->opcionesLectura.abreProgreso = [this](bool) {
            return std::make_unique<CancelaEn>(cancelaEn);
        };
        window->opcionesLectura.abrePosiciones = [](const circular1835::B1RunState&, core::Query& q) {
            q.prepare(u"SELECT * FROM B1_POSICIONES ORDER BY Emisor, Instrumento, Serie"_s);
            q.exec();
        };
        window->opcionesLectura.cuentaPosiciones = [this](const circular1835::B1RunState&, core::Database&) {
            return env.db().scalar(u"SELECT COUNT(*) FROM B1_POSICIONES"_s).toInt();
        };
        window->opcionesLectura.muestraErrores = [this] { ++reportesDeErrores; };
        window->Combo_Cartera->setEditText(u"VIDA01"_s);
        window->Fecha_Proceso->setText(u"28/06/2024"_s);
    }
    void TearDown() override { DM_Global_Var().bCierre = false; }

    // The step's progress is kept, and 'reloj' (started by the test) counts in 'turnos' its turns
    // while the progress says the holdings are being selected: before their count is known, or
    // once it is ('contadas').
    void cuentaTurnosAlSeleccionar(bool contadas) {
        window->opcionesLectura.abreProgreso = [this](bool) {
            auto nuevo = std::make_unique<core::NullProgress>();
            progreso = nuevo.get();
            return nuevo;
        };
        reloj.setInterval(0);
        QObject::connect(&reloj, &QTimer::timeout, [this, contadas] {
            if (progreso != nullptr && progreso->text() == u"Seleccionando Registros OMD's ..."_s &&
                (progreso->recordTotal() > 0) == contadas)
                ++turnos;
        });
    }
    core::NullProgress* progreso = nullptr;
    QTimer reloj;
    int turnos = 0;

    // A row of the work table from an earlier run.
    void filaPrevia(const QString& cartera, const QString& fecha, const QString& folio,
                    const QString& emisor) {
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, "
            u"Item_OMD, EMISOR)"
            " VALUES ('CORDILLERA', '%1', '%2', 'CPA', '%3', 1, '%4')"_s.arg(cartera, fecha, folio, emisor));
    }
    QStringList folios() {
        core::Query q = env.db().query();
        q.exec(
            u"SELECT Cartera, FECHA_PROCESO, Folio_interno FROM YQ_SUP_1835_B1 ORDER BY Cartera, FECHA_PROCESO, Folio_interno"_s);
        QStringList out;
        while (q.next())
            out << q.asString(0) + u" "_s + core::DateToStr(q.asDate(1)) + u" "_s + q.asString(2);
        return out;
    }
    // No projection exists for the date: the user goes on.
    void sigueSinProyeccion() { env.ui().answerQuestion(true); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    std::unique_ptr<TFrmGeneracionb1> window;
    int cancelaEn = 0;
    int reportesDeErrores = 0;
};

TEST_F(B1ReadStepTest, InputChecksStopBeforeAnythingIsWritten) {
    struct Caso {
        QString cartera, fecha, tsa, mensaje;
        circular1835::B1Control foco;
    } casos[] = {
        {u""_s, u"28/06/2024"_s, u"28/06/2024"_s, u"Seleccione una Cartera"_s,
         circular1835::B1Control::Cartera},
        {u"VIDA01"_s, u""_s, u"28/06/2024"_s, u"Seleccione Fecha Proceso"_s,
         circular1835::B1Control::FechaProceso},
        {u"VIDA01"_s, u"28/06/2024"_s, u"29/06/2024"_s, u"Fecha TSA no puede ser Mayor a Fecha de Proceso "_s,
         circular1835::B1Control::Ninguno},
    };
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    for (const Caso& c : casos) {
        env.ui().clear();
        window->Combo_Cartera->setEditText(c.cartera);
        window->Fecha_Proceso->setText(c.fecha);
        window->Fecha_TSA->setText(c.tsa);
        window->BtnLecturaClick();
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo B1 (1835)"_s);
        EXPECT_EQ(window->ultimaLectura.foco, c.foco) << c.mensaje.toStdString();
        EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Detenido);
        EXPECT_TRUE(env.ui().unexpected().isEmpty());
    }
    EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s});
}

TEST_F(B1ReadStepTest, ARunReplacesTheScopeAndWritesOneRowPerHolding) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);    // replaced
    filaPrevia(u"PATRIM01"_s, u"2024-06-28"_s, u"901"_s, u"X"_s);  // another portfolio
    filaPrevia(u"VIDA01"_s, u"2024-05-31"_s, u"902"_s, u"X"_s);    // another date
    // Without the company's regulator code the run records an error row and goes on.
    env.db().query().exec(
        u"DELETE FROM YQ_SYS_EQUIVALEN WHERE Codigo_Objeto = 'IDENTIDAD' AND Codigo_Sistema = 'CORDILLERA'"_s);
    sigueSinProyeccion();
    env.ui().answerQuestion(true);  // "Generación de Archivo Ya Existe, Reemplaza"
    window->BtnLecturaClick();

    EXPECT_TRUE(env.ui().contains(
        u"ADVERTENCIA: al No ingresar Fecha TSA todos los registros informaran \"NO\" en campo TSA "_s));
    EXPECT_TRUE(env.ui().contains(u"No Existe Proyeccion de Vctos. al 28/06/2024, Desea Procesar?"_s));
    EXPECT_TRUE(env.ui().contains(u"Generación de Archivo Ya Existe, Reemplaza"_s));
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    EXPECT_EQ(folios(), (QStringList{u"PATRIM01 28/06/2024 901"_s, u"VIDA01 31/05/2024 902"_s,
                                     u"VIDA01 28/06/2024 101"_s, u"VIDA01 28/06/2024 102"_s,
                                     u"VIDA01 28/06/2024 103"_s}));
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(window->BtnLectura->isEnabled());

    core::Query q = env.db().query();
    q.exec(
        u"SELECT Empresa, Nemotecnico, EMISOR, INSTRUMENTO, Item_OMD, Valor_Nominal, FECHA_VENCIMIENTO, TSA,"
        " Valor_Pte_MC_Mdo, PORCEN_VALOR_PAR, Fecha_Retasacion FROM YQ_SUP_1835_B1 WHERE Folio_interno = '101'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.asString(0), u"CORDILLERA"_s);
    EXPECT_EQ(q.asString(1), u"BCU0300130"_s);
    EXPECT_EQ(q.asString(2), u"BCENTRAL"_s);
    EXPECT_EQ(q.asString(3), u"BCU"_s);
    EXPECT_EQ(q.asDouble(4), 1);
    EXPECT_EQ(q.asDouble(5), 10000);
    EXPECT_EQ(q.asDate(6), core::EncodeDate(2030, 1, 1));
    EXPECT_EQ(q.asString(7), u"NO"_s);  // no TSA date given
    EXPECT_EQ(q.asDouble(8), 378000000);
    EXPECT_EQ(q.asDouble(9), 101.5);
    EXPECT_EQ(q.asDate(10), 0);  // a column no phase fills keeps the null date

    // The error row carries the first holding's keys.
    ASSERT_FALSE(window->T_Paradox.empty());
    const circular1835::B1Error& e = window->T_Paradox.rows().back();
    EXPECT_EQ(e.modulo, u"Equivalencia(SVS-1835): "_s);
    EXPECT_EQ(e.error, u"No existe Código de Equivalencia Para Empresa ;CORDILLERA Cod.Objeto : IDENTIDAD"_s);
    EXPECT_EQ(e.nemotecnico, u"BCU0300130"_s);
    EXPECT_EQ(e.emisor, u"BCENTRAL"_s);
    EXPECT_EQ(reportesDeErrores, 1);
}

TEST_F(B1ReadStepTest, RefusingAQuestionLeavesTheEarlierRows) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    for (const bool proyeccion : {false, true}) {
        env.ui().clear();
        if (proyeccion)
            sigueSinProyeccion();
        env.ui().answerQuestion(false);
        window->BtnLecturaClick();
        EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Detenido);
        EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s});
    }
}

TEST_F(B1ReadStepTest, TheDeletionKeepsToTheChosenIssuersAndInstruments) {
    struct Caso {
        const char* parametro;  // the filter chosen, empty for none
        const char* valor;
        QStringList quedan;
    } casos[] = {
        {"", "", {}},
        {"B1_EMISOR", "EMIA", {u"VIDA01 28/06/2024 902"_s}},
        {"B1_INST", "BB", {u"VIDA01 28/06/2024 901"_s}},
    };
    const QString pid = QString::number(session::RunId());
    // The run's own rows: the three holdings of the positions, beside the rows the filter keeps.
    const QStringList escritas{u"VIDA01 28/06/2024 101"_s, u"VIDA01 28/06/2024 102"_s,
                               u"VIDA01 28/06/2024 103"_s};
    for (const Caso& c : casos) {
        env.exec(
            u"DELETE FROM YQ_SUP_1835_B1; DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = '%1'"_s.arg(pid));
        filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"901"_s, u"EMIA"_s);
        env.exec(u"UPDATE YQ_SUP_1835_B1 SET INSTRUMENTO = 'BCU'"_s);
        filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"902"_s, u"EMIB"_s);
        env.exec(u"UPDATE YQ_SUP_1835_B1 SET INSTRUMENTO = 'BB' WHERE Folio_interno = '902'"_s);
        const QString parametro = QString::fromLatin1(c.parametro);
        window->Chk_Emisores->setChecked(parametro == u"B1_EMISOR"_s);
        window->Chk_Instrumentos->setChecked(parametro == u"B1_INST"_s);
        if (!parametro.isEmpty()) {
            env.exec(
                u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('%1', '%2', '%3')"_s
                    .arg(pid, parametro, QString::fromLatin1(c.valor)));
        }
        env.ui().clear();
        sigueSinProyeccion();
        env.ui().answerQuestion(true);
        window->BtnLecturaClick();
        EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
        EXPECT_TRUE(window->ultimaLectura.filasBorradas);
        EXPECT_EQ(folios(), escritas + c.quedan) << c.parametro;
        EXPECT_FALSE(env.db().InTransaction());
    }
}

TEST_F(B1ReadStepTest, AMissingBaseRateStopsWithTheEarlierRowsKept) {
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'SUPERB1'"_s);
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    sigueSinProyeccion();
    env.ui().answerQuestion(true);
    window->BtnLecturaClick();
    EXPECT_EQ(env.ui().lastMessage().text,
              u"No esta definida Tasa Base en Parametros de Proceso ('SUPERB1','TASABASE')"_s);
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Detenido);
    EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s});
    EXPECT_FALSE(env.db().InTransaction());
}

// The cost-free rate's cut-off must be a day of the calendar: a day it lacks used to leave the
// cut-off at zero, so every operation came after it.
TEST_F(B1ReadStepTest, ACostFreeCutOffThatIsNoDateStopsWithTheEarlierRowsKept) {
    struct Case {
        QString corte, mensaje;
    };
    const Case cases[] = {
        {u"31/02/2020"_s, u"'31/02/2020' no es una fecha válida"_s},
        {u"00/13/2020"_s, u"'00/13/2020' no es una fecha válida"_s},
        {u"aa/01/2020"_s, u"'aa/01/2020' no es un valor entero válido"_s},
    };
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    for (const Case& c : cases) {
        env.exec(u"UPDATE YQ_SYS_PARAM_PROCESO SET Valor = '%1' WHERE Proceso = 'FEC_TASASC'"_s.arg(c.corte));
        sigueSinProyeccion();
        env.ui().answerQuestion(true);
        window->BtnLecturaClick();
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Detenido) << c.corte.toStdString();
        EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s}) << c.corte.toStdString();
        EXPECT_FALSE(env.db().InTransaction());
    }
}

TEST_F(B1ReadStepTest, ACancelKeepsTheRowsWrittenSoFar) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    cancelaEn = 2;
    sigueSinProyeccion();
    env.ui().answerQuestion(true);
    window->BtnLecturaClick();
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Cancelado);
    EXPECT_EQ(folios(), (QStringList{u"VIDA01 28/06/2024 101"_s, u"VIDA01 28/06/2024 102"_s}));
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(window->BtnLectura->isEnabled());
    // The user is told how far it got and that the date's rows are incomplete.
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Warning);
    EXPECT_EQ(env.ui().lastMessage().title, window->windowTitle());
    EXPECT_EQ(env.ui().lastMessage().text,
              u"Proceso cancelado en el registro 2 de 3.\nLos registros de trabajo del 28/06/2024 quedan "
              "incompletos: procese de nuevo antes de generar el archivo B1."_s);
}

// A cancel noticed on the last holding finds nothing left to leave out: the run ends done.
TEST_F(B1ReadStepTest, ACancelOnTheLastHoldingEndsTheRunDone) {
    cancelaEn = 3;
    sigueSinProyeccion();
    window->BtnLecturaClick();
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    EXPECT_EQ(folios().size(), 3);
}

// No holdings to read: the run stops and the scope keeps its earlier rows, in either kind of run.
TEST_F(B1ReadStepTest, NoHoldingsStopTheRunWithTheEarlierRowsKept) {
    env.exec(u"DELETE FROM B1_POSICIONES"_s);
    for (const bool automatica : {false, true}) {
        SCOPED_TRACE(automatica);
        filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
        env.ui().clear();
        DM_Global_Var().bCierre = automatica;
        if (!automatica) {
            sigueSinProyeccion();
            env.ui().answerQuestion(true);
        }
        window->BtnLecturaClick();
        EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Detenido);
        EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s});
        EXPECT_EQ(env.ui().contains(u"No existen datos para Procesar (Valorización)"_s), !automatica);
        EXPECT_FALSE(env.db().InTransaction());
        env.exec(u"DELETE FROM YQ_SUP_1835_B1"_s);
    }
}

// After "Sí" to the replace question the window says what the step does before each slow statement
// (on a large portfolio they take seconds): the operation detail, the deletion of the earlier rows,
// then the selection of the holdings, said before it is opened and counted.
TEST_F(B1ReadStepTest, TheProgressSaysEachSlowStatementBeforeItRuns) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    QStringList fases;
    window->opcionesLectura.abreProgreso = [&](bool) {
        return std::make_unique<test::PhaseRecorder>(fases, [this] {
            return env.db()
                       .scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B1 WHERE Folio_interno = '900'"_s)
                       .toInt() > 0;
        });
    };
    QString dichoAlSeleccionar;
    const auto abrePosiciones = window->opcionesLectura.abrePosiciones;
    window->opcionesLectura.abrePosiciones = [&](const circular1835::B1RunState& r, core::Query& q) {
        dichoAlSeleccionar = fases.value(fases.size() - 1);
        abrePosiciones(r, q);
    };
    sigueSinProyeccion();
    env.ui().answerQuestion(true);  // "Generación de Archivo Ya Existe, Reemplaza"
    window->BtnLecturaClick();
    ASSERT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    EXPECT_EQ(fases, (QStringList{u"Preparando detalle de operaciones ... [fila previa]"_s,
                                  u"Eliminando registros anteriores del Archivo B1 ... [fila previa]"_s,
                                  u"Seleccionando Registros OMD's ..."_s}));
    EXPECT_EQ(dichoAlSeleccionar, u"Seleccionando Registros OMD's ..."_s);
}

// A selection that takes seconds in its first step (on a large portfolio: the union gathered and read
// ahead) lets the windows paint and their timers run while it goes: here a long subquery in front of
// the rows, and a timer that counts its turns while the holdings are being selected.
TEST_F(B1ReadStepTest, TheWindowsPaintWhileTheHoldingsAreSelected) {
    cuentaTurnosAlSeleccionar(false);
    window->opcionesLectura.abrePosiciones = [this](const circular1835::B1RunState&, core::Query& q) {
        q.prepare(u"SELECT * FROM B1_POSICIONES WHERE (SELECT COUNT(*) FROM (WITH RECURSIVE n(i) AS"
                  " (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) SELECT i FROM n)) > 0"
                  " ORDER BY Emisor, Instrumento, Serie"_s);
        reloj.start();
        q.exec();
    };
    sigueSinProyeccion();
    window->BtnLecturaClick();
    ASSERT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    EXPECT_EQ(turnos > 0, !env.db().throughOdbc()) << turnos;
}

// Once the holdings are counted, the run's registers read before the first holding (here the
// pledges of a margin operation with many items, all read at once) and the first holding's own
// look-ups let the windows paint too: on a large portfolio they take seconds.
TEST_F(B1ReadStepTest, TheWindowsPaintWhileTheRegistersOfTheFirstHoldingAreRead) {
    env.exec(u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Fecha_Vcto_Pacto)"
             " VALUES ('CORDILLERA', 'MARGEN', 'M1', '2024-06-01', '2024-12-31')"_s);
    env.exec(u"INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Empresa_Rel,"
             " Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
             " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
             " SELECT 'CORDILLERA', 'MARGEN', 'M1', i, 'CORDILLERA', 'CPA', 'P' || i, 1 FROM n"_s);
    cuentaTurnosAlSeleccionar(true);
    reloj.start();
    sigueSinProyeccion();
    window->BtnLecturaClick();
    ASSERT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    ASSERT_TRUE(window->ultimaLectura.run.bExisten_transacciones_en_Margen);
    EXPECT_EQ(turnos > 0, !env.db().throughOdbc()) << turnos;
}

TEST_F(B1ReadStepTest, AnAutomaticRunAsksNothing) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    DM_Global_Var().bCierre = true;
    window->BtnLecturaClick();
    EXPECT_TRUE(env.ui().messages().isEmpty());
    EXPECT_EQ(folios().size(), 3);
    EXPECT_EQ(reportesDeErrores, 0);
    EXPECT_FALSE(DM_Global_Var().bCierre);
}

// The caches load before the loop in their fixed order, each announced; the custody in force and
// the regulator's valuation methods among them, so the phases find both.
TEST_F(B1ReadStepTest, TheCachesLoadInTheirOrderBeforeTheLoop) {
    env.exec(
        u"INSERT INTO YQ_TRA_CUSTODIA VALUES ('CORDILLERA', 'CPA', '103', 2, '2024-01-01', 'BANCOA');"
        "INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde, Fecha_Hasta) VALUES ('SVS-1835', 'CORDILLERA', '', '', 'CMPC', 'BE', "
        "'', '',"
        " 'MERCADO', '2024-01-01', NULL)"_s);
    DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(0);  // nothing of an earlier test
    QStringList textos;
    window->opcionesLectura.cargaCaches = true;
    window->opcionesLectura.abreProgreso = [&textos](bool) { return std::make_unique<AnotaTextos>(textos); };
    DM_Global_Var().bCierre = true;
    window->BtnLecturaClick();
    ASSERT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);

    QStringList cargas;
    for (const QString& t : textos) {
        if (t.startsWith(u"Carga_"_s))
            cargas << t;
    }
    const QStringList orden = {u"Carga_Valores_Monedas_Periodo_Mem"_s,
                               u"Carga_UF_Mem"_s,
                               u"Carga_IpcBR_Mem"_s,
                               u"Carga_Descriptores_Mem"_s,
                               u"Carga_Instrumentos_Unicos_Mem"_s,
                               u"Carga_Valores_Redondeo_Monedas_Mem"_s,
                               u"Carga_Nemotecnicos_Mem"_s,
                               u"Carga_Excepcion_Cambiaria_Mem"_s,
                               u"Carga_Valores_Tasa_base_Mem"_s,
                               u"Carga_Valores_Equivalencia"_s,
                               u"Carga_Tasaciones_Mem"_s,
                               u"Carga_Folios_Impagos_Mem"_s,
                               u"Carga_Codigo_Externo_Mem"_s,
                               u"Carga_Emisor_Pagador_Mem"_s,
                               u"Carga_Identidad_Credencial_Mem"_s,
                               u"Carga_Prohibicion_Emisor_Nemotecnico"_s,
                               u"Carga_Prohibicion_Folios"_s,
                               u"Carga_Nro_Clasif_Riesgo"_s,
                               u"Carga_Valores_Clasif_Riesgo_Mem"_s,
                               u"Carga_Valores_Division_Geografica_Mem"_s,
                               u"Carga_Item_Direccion_Identidad_Mem"_s,
                               u"Carga_Custodias_Vigentes_Mem"_s,
                               u"Carga_Flujos_Flotante_Mem"_s,
                               u"Carga_Metodos_Valuacion_Super_Mem"_s};
    QStringList anunciadas;
    for (const QString& n : orden)
        anunciadas << n + u" ..."_s;
    EXPECT_EQ(cargas, anunciadas);

    EXPECT_EQ(window->ultimaLectura.run.cachesIdentidad->Custodia_Actual_Mem(u"CORDILLERA"_s, u"CPA"_s,
                                                                             u"103"_s, 2),
              u"BANCOA"_s);
    QString metodo;
    DM_SupervisorValuationCaches().Busca_Valor_Super_Mem(u"SVS-1835"_s, u"CORDILLERA"_s, u"VIDA01"_s, u"CL"_s,
                                                         u"CMPC"_s, u"BE"_s, u"H"_s, u""_s, metodo);
    EXPECT_EQ(metodo, u"MERCADO"_s);
}

TEST_F(B1ReadStepTest, AFailedInsertFailsTheRunAndKeepsTheEarlierRows) {
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    env.db().query().exec(
        u"CREATE TRIGGER b1_rechazo BEFORE INSERT ON YQ_SUP_1835_B1 WHEN NEW.Folio_interno = '102'"
        " BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END"_s);
    sigueSinProyeccion();
    env.ui().answerQuestion(true);  // replace the earlier rows
    window->BtnLecturaClick();
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Fallido);
    EXPECT_EQ(folios(), QStringList{u"VIDA01 28/06/2024 900"_s});
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(window->BtnLectura->isEnabled());
    // The holdings' own warnings (their final values are zero here) may stand beside it.
    const auto& filas = window->T_Paradox.rows();
    const auto fila = std::find_if(filas.begin(), filas.end(), [](const circular1835::B1Error& f) {
        return f.modulo.startsWith(u"BASE DE DATOS"_s);
    });
    ASSERT_NE(fila, filas.end());
    const circular1835::B1Error& e = *fila;
    EXPECT_EQ(e.moduloError, u"BASE DE DATOS :  : Error al Insertar Registro en Tabla YQ_SUP_1835_B1"_s);
    EXPECT_EQ(e.nemotecnico, u"BEST-D"_s);
    EXPECT_TRUE(env.ui().contains(u"fila rechazada"_s));
}

TEST_F(B1ReadStepTest, TheErrorReportShowsTheListUnderItsTitle) {
    for (const bool conErrores : {false, true}) {
        if (conErrores) {
            window->T_Paradox.setHolding(u"BEST-D"_s, u"BESTADO"_s, u"BB"_s, u"D"_s);
            window->T_Paradox.Inserta_Errores(u"Modulo"_s, u"mensaje"_s);
        }
        session::DialogScript script;
        QString titulo;
        bool exporta = false;
        int filas = -1;
        script.then([&](QDialog& d) {
            titulo = d.windowTitle();
            auto& preview = static_cast<TFrmRPreview&>(d);
            exporta = preview.Btn_Excel->isVisible();
            filas = preview.Table_Excel.recordCount();
        });
        window->BtnErroresClick();
        EXPECT_TRUE(titulo.contains(u"ERRORES EN GENERACION ARCHIVO B1"_s)) << titulo.toStdString();
        // "Exportar Data del reporte" exports the list itself.
        EXPECT_TRUE(exporta);
        EXPECT_EQ(filas, conErrores ? 1 : 0);
    }
}

// Flags the end of the run's progress: what follows is the run's error list.
class MarcaFin : public core::NullProgress {
  public:
    explicit MarcaFin(bool& fin) : fin_(fin) {}
    void finish() override {
        NullProgress::finish();
        fin_ = true;
    }

  private:
    bool& fin_;
};

// The error list a run shows before it ends is copied and laid out letting events through (on a
// large portfolio it takes seconds): events pass between the run's progress closing and the
// report's window being made.
TEST_F(B1ReadStepTest, TheRunsErrorListLetsEventsThroughBeforeItOpens) {
    bool fin = false;
    // The window's own hooks: its error report rather than the fixture's count.
    auto propia = std::make_unique<TFrmGeneracionb1>();
    propia->opcionesLectura.cargaCaches = false;
    propia->opcionesLectura.abreProgreso = [&fin](bool) { return std::make_unique<MarcaFin>(fin); };
    propia->opcionesLectura.abrePosiciones = window->opcionesLectura.abrePosiciones;
    propia->opcionesLectura.cuentaPosiciones = window->opcionesLectura.cuentaPosiciones;
    propia->Combo_Cartera->setEditText(u"VIDA01"_s);
    propia->Fecha_Proceso->setText(u"28/06/2024"_s);
    window = std::move(propia);
    int pasosAntesDelReporte = 0;
    QTimer cadaPaso;
    cadaPaso.setInterval(0);
    QObject::connect(&cadaPaso, &QTimer::timeout, [&] {
        const QWidgetList ventanas = QApplication::topLevelWidgets();
        if (fin && std::none_of(ventanas.begin(), ventanas.end(),
                                [](QWidget* w) { return qobject_cast<TFrmRPreview*>(w) != nullptr; }))
            ++pasosAntesDelReporte;
    });
    cadaPaso.start();
    session::DialogScript script;
    int filas = -1;
    script.then([&](QDialog& d) { filas = static_cast<TFrmRPreview&>(d).Table_Excel.recordCount(); });
    sigueSinProyeccion();
    window->BtnLecturaClick();
    ASSERT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    ASSERT_GT(filas, 0) << "the run lists no error";
    EXPECT_GT(pasosAntesDelReporte, 0);
}

TEST_F(B1ReadStepTest, TheProvisionButtonOpensTheProvisionRegister) {
    session::DialogScript script;
    QString titulo;
    script.then([&](QDialog& d) { titulo = d.windowTitle(); });
    window->Btn_Datos->click();
    EXPECT_EQ(titulo, u"Mantención de Valores Provision /Deterioro / Impairment"_s);
}

// Runs a check when the first holding is being read.
class AlPrimerRegistro : public core::NullProgress {
  public:
    explicit AlPrimerRegistro(std::function<void()> check) : check_(std::move(check)) {}
    void setRecord(int done) override {
        NullProgress::setRecord(done);
        if (done == 1 && check_)
            check_();
    }

  private:
    std::function<void()> check_;
};

TEST_F(B1ReadStepTest, TheWindowsActionsWaitWhileItsRunGoesOn) {
    bool probado = false;
    window->opcionesLectura.abreProgreso = [&](bool) {
        return std::make_unique<AlPrimerRegistro>([&] {
            for (QPushButton* b : {window->BtnLectura, window->BtnGenera, window->BtnGeneraVaR,
                                   window->BtnTXT, window->TransparentButton1}) {
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
                b->click();
            }
            // Reached by a shortcut or a queued click all the same: nothing starts.
            window->BtnGeneraClick();
            window->BtnLecturaClick();
            EXPECT_FALSE(window->FormCloseQuery());
            probado = true;
        });
    };
    sigueSinProyeccion();
    window->BtnLecturaClick();
    EXPECT_TRUE(probado);
    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Terminado);
    EXPECT_EQ(window->ultimaLectura.insertados, 3);
    EXPECT_FALSE(env.ui().contains(u"Seleccione Directorio destino"_s));  // "Genera SVS" never started
    for (QPushButton* b : {window->BtnLectura, window->BtnGenera, window->BtnGeneraVaR, window->BtnTXT,
                           window->TransparentButton1}) {
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
}

// The database fails under the run: the run fails with the error shown, the scope keeps its
// earlier rows, nothing reads as a normal end, and the window is usable again.
class B1ReadStepFaults : public B1ReadStepTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(B1ReadStepFaults, FailTheRunAndKeepTheEarlierRows) {
    const test::Fault& fault = GetParam();
    filaPrevia(u"VIDA01"_s, u"2024-06-28"_s, u"900"_s, u"X"_s);
    filaPrevia(u"PATRIM01"_s, u"2024-06-28"_s, u"901"_s, u"X"_s);
    // A custody choice of an earlier run, which this one replaces.
    env.exec(
        u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'CUSTODIA1', 'Custodiables')"_s);
    const test::TableSnapshot antes(env, {u"YQ_SUP_1835_B1"_s});
    test::inject(env, fault);
    sigueSinProyeccion();
    env.ui().answerQuestion(true);
    window->BtnLecturaClick();

    EXPECT_EQ(window->ultimaLectura.fin, B1ReadOutcome::Fin::Fallido);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(fault.shownText()));
    EXPECT_FALSE(env.ui().contains(u"No existen datos para Procesar (Valorización)"_s));
    EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_SUP_1835_B1"_s}) == antes);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(window->BtnLectura->isEnabled());
    const auto& filas = window->T_Paradox.rows();
    EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [](const circular1835::B1Error& e) {
        return e.modulo.startsWith(u"BASE DE DATOS"_s);
    }));
    // The custody choices are saved before the run asks anything: its answers go unused.
    if (fault.table == u"YQ_SYS_PARAM_PROCESO"_s)
        env.ui().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, B1ReadStepFaults,
    ::testing::Values(test::Fault::raise(u"YQ_SUP_1835_B1"_s, 1),               // the first row
                      test::Fault::raise(u"YQ_SUP_1835_B1"_s, 3),               // the third, after two rows
                      test::Fault::raise(u"YQ_SUP_1835_B1"_s, 1, u"DELETE"_s),  // the scope's deletion
                      test::Fault::failCommit(u"YQ_SUP_1835_B1"_s),             // the end's commit
                      test::Fault::dropTable(u"B1_POSICIONES"_s),               // the holdings cannot be read
                      test::Fault::dropTable(u"YQ_RES_MERCADO"_s),              // the hedge check
                      test::Fault::renameColumn(u"YQ_SUP_1835_B1"_s, u"Nemotecnico_txt"_s),  // the insert
                      // The custody choices saved before the run starts.
                      test::Fault::raise(u"YQ_SYS_PARAM_PROCESO"_s, 1, u"DELETE"_s),
                      test::Fault::raise(u"YQ_SYS_PARAM_PROCESO"_s, 1),
                      test::Fault::raise(u"YQ_SYS_PARAM_PROCESO"_s, 3)));

}  // namespace

namespace {

TEST(B1Window, AHoldingProfileWhoseCompanyHasNoHoldingListsNoPortfolio) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    env.exec(
        u"UPDATE YQ_SYS_PERFIL SET CONSOLIDA = 'HOLDING' WHERE COD_PERFIL = 'INVERSIONES';"
        "DELETE FROM YQ_SYS_DEF_HOLDING WHERE CODIGO_EMPRESA = 'CORDILLERA'"_s);
    TFrmGeneracionb1 window;
    EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Empresa CORDILLERA no pertenece a ningun holding"_s);
    EXPECT_EQ(window.Combo_Cartera->count(), 0);
}

TEST(B1Window, LeavingTheIssuerPickerWithoutAChoiceClearsTheFilter) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    TFrmGeneracionb1 window;
    EXPECT_GT(window.Combo_Cartera->count(), 0);
    session::DialogScript script;
    script.then([](QDialog& d) { d.reject(); });
    window.Chk_Emisores->click();
    EXPECT_FALSE(window.Chk_Emisores->isChecked());
}

}  // namespace
