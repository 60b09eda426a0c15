// The adequacy test run while another session holds the database's write lock: the progress
// window says the run waits for that session, and the failure it ends with is listed without a
// holding.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "DemoPortfolios.h"
#include "core/db/Database.h"
#include "core/db/LockWait.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/DatabaseBuilder.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/engine/Tdm_calcula_tsa.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using Wait = core::LockWaitListener::Wait;

TEST(TsaUnderAnotherSessionsLock, TheWindowSaysTheRunWaitsAndTheFailureNamesNoHolding) {
    test::TestEnv env;
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, u"demo.sqlite"_s, 300);
    session::buildDatabaseFile(params.database, test::sourcePath(u"schema"_s), test::sourcePath(u"demo"_s));
    env.db().open(params);
    test::startDemoUserSession();
    DM_Variables_Menu().sDriver = u"SQLITE"_s;
    DM_Variables_Menu().sLlamado_Desde = u"NCG188"_s;
    tsa_test::eligeCarterasDemo(env);

    core::Database other(u"otra_sesion"_s);
    other.open(params);
    other.StartTransaction();
    other.execute(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('OTRO', 'X', '1')"_s);
    // What the progress window's message line and its visibility were while the run waited.
    QStringList dicho;
    const core::LockWaitListener oye([&dicho](Wait wait) {
        TFrmMensajesProcesos* ventana = Mensajes_Procesos::FrmMensajesProcesos;
        if (wait == Wait::Continues && ventana != nullptr && ventana->isVisible())
            dicho << ventana->panelText(0);
    });

    tsa::ArgumentosTSA a;
    a.sOrigen_Llamada = u"TSA_COMPANIAS_NEW"_s;
    a.dFecha_Cierre = test::dmy(28, 6, 2024);
    a.sCartera = u"CONSOLIDA"_s;
    a.sProceso = u"PROC-TSA"_s;
    a.CalculoSuficienciaInSuficiencia = true;
    tsa::Tdm_calcula_tsa dm;
    dm.Calcula_TSA(a);
    other.Rollback();

    EXPECT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Fallido);
    if (!test::testsRunThroughOdbc()) {  // over ODBC the driver waits without a word
        ASSERT_FALSE(dicho.isEmpty());
        EXPECT_EQ(dicho.front(), core::lockWaitText());
    }
    TFrmMensajesProcesos* ventana = Mensajes_Procesos::FrmMensajesProcesos;
    ASSERT_NE(ventana, nullptr);
    QStringList filas;
    core::MemTable& t = ventana->T_Errores;
    for (t.first(); !t.eof(); t.next())
        filas << t.asString(u"REGISTRO"_s) + u" | "_s + t.asString(u"DESCRIPCION"_s);
    EXPECT_EQ(filas, QStringList{u" | La base de datos está ocupada por otro proceso"_s});
    delete ventana;
    DM_Variables_Menu().sLlamado_Desde.clear();
}

}  // namespace
