#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

TEST(Messages, ShowErrorCountsAndListsTheEngineMessage) {
    test::TestEnv env;
    DM_Comun().ShowError(core::DbError(QStringLiteral("no such table: YQ_X"), QStringLiteral("SELECT 1")));
    ASSERT_EQ(env.ui().messages().size(), 1);
    const core::UiMessage shown = env.ui().lastMessage();
    EXPECT_EQ(shown.kind, core::UiMessageKind::Error);
    EXPECT_EQ(shown.title, QStringLiteral("Error SQL"));
    EXPECT_EQ(shown.text, QStringLiteral("Número de errores: 1\nMensaje.........: no such table: YQ_X\n"));
    EXPECT_EQ(env.ui().beeps(), 1);

    // What failed, in Spanish, comes before the driver's own text.
    DM_Comun().ShowError(core::DbError(QStringLiteral("attempt to write a readonly database"), QString(),
                                       QStringLiteral("La base de datos es de solo lectura")));
    EXPECT_EQ(env.ui().lastMessage().text,
              QStringLiteral("Número de errores: 1\nMensaje.........: La base de datos es de solo lectura: "
                             "attempt to write a readonly database\n"));
}

TEST(Messages, ShowErrorSqlAddsTheStatementAndTheExtraText) {
    test::TestEnv env;
    try {
        env.db().execute(QStringLiteral("SELECT * FROM YQ_NO_EXISTE"));
        FAIL() << "the statement should fail";
    } catch (const core::DbError& error) {
        DM_Comun().ShowError_SQL(error, {QStringLiteral("SELECT *"), QStringLiteral("  FROM YQ_NO_EXISTE")},
                                 QStringLiteral("Lectura B1"));
        const core::UiMessage shown = env.ui().lastMessage();
        EXPECT_EQ(shown.title, QStringLiteral("Error en Base de Datos"));
        EXPECT_FALSE(error.context().isEmpty());
        EXPECT_EQ(shown.text, QStringLiteral("Número de errores: 1\nMensaje.........: ") + error.context() +
                                  QStringLiteral(": ") + error.driverText() +
                                  QStringLiteral("\nEl error se produjo en la instrucción\n\n"
                                                 "SELECT *\n  FROM YQ_NO_EXISTE\nLectura B1"));
        EXPECT_TRUE(error.driverText().contains(QStringLiteral("YQ_NO_EXISTE")));

        // Without lines of its own the statement the error carries is shown.
        DM_Comun().ShowError_SQL(error, {}, QString());
        EXPECT_TRUE(env.ui().lastMessage().text.endsWith(QStringLiteral("\n\nSELECT * FROM YQ_NO_EXISTE\n")));
    }
    EXPECT_EQ(env.ui().beeps(), 2);
}

TEST(Messages, InformationAndQuestionBoxes) {
    test::TestEnv env;
    EXPECT_TRUE(DM_Comun().MensajeBox(QStringLiteral("Archivo B1"), QStringLiteral("Proceso Terminado")));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Information);
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Archivo B1"));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Proceso Terminado"));

    env.ui().answerQuestion(true);
    env.ui().answerQuestion(false);
    EXPECT_TRUE(DM_Comun().DialogoBox(QStringLiteral("Archivo B1"), QStringLiteral("¿Desea Reemplazarlo?")));
    EXPECT_FALSE(DM_Comun().DialogoBox(QStringLiteral("Archivo B1"), QStringLiteral("¿Desea Reemplazarlo?")));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Question);
}

TEST(ProcessLog, OneLinePerMessageAndTheClosingDateOnDailyClosings) {
    test::TestEnv env;
    core::MemTable& log = DM_Comun().Tabla_Log;
    const TDateTime before = core::Now();
    DM_Comun().Add_Log_Message(QStringLiteral("F-1"), QStringLiteral("CRF"),
                               QStringLiteral("Sin precio\r\nSin tasa\nrevisar"),
                               QStringLiteral("Archivo RI"), 2);
    ASSERT_EQ(log.recordCount(), 1);
    log.first();
    EXPECT_GE(log.asDate(QStringLiteral("Fecha")), before);
    EXPECT_EQ(log.asString(QStringLiteral("Folio")), QStringLiteral("F-1"));
    EXPECT_EQ(log.asString(QStringLiteral("Transaccion")), QStringLiteral("CRF"));
    EXPECT_EQ(log.asFloat(QStringLiteral("Item_Omd")), 2);
    EXPECT_EQ(log.asString(QStringLiteral("Mensaje")), QStringLiteral("Sin precio,Sin tasa,revisar"));
    EXPECT_EQ(log.asString(QStringLiteral("Modulo")), QStringLiteral("Archivo RI"));

    DM_Global_Var().bCierres_Diarios = true;
    DM_Global_Var().dFechaCierre = core::EncodeDate(2024, 6, 28);
    DM_Comun().Add_Log_Message(QStringLiteral("F-2"), QStringLiteral("CRF"), QStringLiteral("x"),
                               QStringLiteral("Archivo CI"), 1);
    log.last();
    EXPECT_EQ(log.asString(QStringLiteral("Modulo")), QStringLiteral("28/06/2024 Archivo CI"));
}

TEST(DatabaseHelpers, TableExistsByDriverKind) {
    test::TestEnv env;
    bool ok = false;
    bool exists = false;
    QString title;
    QString message;
    for (const QString& driver :
         {QStringLiteral("SQLITE"), QStringLiteral("ORACLE"), QStringLiteral("MSSQL")}) {
        DM_Comun().Existe_Tabla_en_Base_de_datos(driver, QStringLiteral("yq_sys_pais"), ok, exists, title,
                                                 message);
        EXPECT_TRUE(ok && exists) << driver.toStdString();
        DM_Comun().Existe_Tabla_en_Base_de_datos(driver, QStringLiteral("YQ_NO_EXISTE"), ok, exists, title,
                                                 message);
        EXPECT_TRUE(ok && !exists) << driver.toStdString();
    }
    // The count takes the name into its statement: a name that is no table name is not tried.
    DM_Comun().Existe_Tabla_en_Base_de_datos(QStringLiteral("ORACLE"),
                                             QStringLiteral("YQ_SYS_PAIS; DROP TABLE YQ_SYS_PAIS"), ok,
                                             exists, title, message);
    EXPECT_TRUE(ok && !exists);
    EXPECT_TRUE(core::tableExists(env.db(), QStringLiteral("YQ_SYS_PAIS")));

    DM_Comun().Existe_Tabla_en_Base_de_datos(QStringLiteral("DB2"), QStringLiteral("YQ_SYS_PAIS"), ok, exists,
                                             title, message);
    EXPECT_FALSE(ok);
    EXPECT_EQ(title, QStringLiteral("Sistema"));
    EXPECT_EQ(message, QStringLiteral("No existe driver (Tipo de Base de Datos) o no esta definido DB2"));
}

TEST(DatabaseHelpers, SharedQueryIsRebuiltAndClosed) {
    test::TestEnv env;
    SharedQuery& shared = DM_Comun().QRY_General;
    EXPECT_THROW(shared.query(), std::logic_error);
    shared.prepare(QStringLiteral("SELECT 1 AS Uno")).exec();
    ASSERT_TRUE(shared.query().next());
    EXPECT_EQ(shared.query().asInt(QStringLiteral("Uno")), 1);
    shared.prepare(QStringLiteral("SELECT 2 AS Dos")).exec();  // replaces the open one
    ASSERT_TRUE(shared.query().next());
    EXPECT_EQ(shared.query().asInt(0), 2);
    shared.close();
    EXPECT_FALSE(shared.isOpen());
}

}  // namespace
