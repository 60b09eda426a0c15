#include <gtest/gtest.h>

#include <QStringList>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "reports/processlog/Registro_Log.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

namespace {

using core::EncodeDate;
using core::EncodeTime;

struct DetailRow {
    int item;
    QString campo;
    QString valor;
    double pid;
    TDateTime fechaHora;
};

// The packed DOS date and time of 15/03/2024 14:30:20, written out from the layout: year - 1980,
// month and day in the high word; hours, minutes and seconds / 2 in the low word.
constexpr int kFileDate = (((2024 - 1980) << 9 | 3 << 5 | 15) << 16) | (14 << 11 | 30 << 5 | 20 / 2);

class ProcessLog : public test::DbTest {
  protected:
    void SetUp() override {
        // A fixed server clock: the run below started 25 hours before it.
        env.exec(
            "INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
            " 'SELECT ''2024-03-02 11:00:00'' AS Fecha_Servidor')");
        TDM_Global_Var& globals = DM_Global_Var();
        globals.fPid = 4711;
        globals.dfecha_hora = start;
        globals.sPrograma = QStringLiteral("  SU - Proyeccion de Vencimientos ");
        globals.sEvento = QStringLiteral(" Proyección ");
        TDM_Variables_Menu& session = DM_Variables_Menu();
        session.sLogin_sistema = QStringLiteral(" jperez ");
        session.sperfil_usuario = QStringLiteral("ADMIN ");
        session.sEmpresa_Usuario = QStringLiteral("CIA01");
        session.fileName_Log = QStringLiteral("/opt/xjv/xjv");
        session.fileDate_Log = kFileDate;
    }

    void fill(int index, const QString& campo, const QString& valor) {
        TRegArrayLog& entry = DM_Global_Var().Array_Reg_Log[static_cast<size_t>(index)];
        entry.Pid = 4711;
        entry.Fecha_hora = start;
        entry.Campo = campo;
        entry.Valor = valor;
    }

    QList<DetailRow> details() {
        QList<DetailRow> rows;
        core::Query query = env.db().query();
        query.exec("SELECT Pid, Fecha_hora, Item, Campo, Valor FROM YQ_SYS_LOG_DET ORDER BY Item");
        while (query.next()) {
            rows.append({query.asInt("Item"), query.asString("Campo"), query.asString("Valor"),
                         query.asDouble("Pid"), query.asDate("Fecha_hora")});
        }
        return rows;
    }

    QStringList itemsAndFields() {
        QStringList list;
        for (const DetailRow& row : details()) {
            list << QStringLiteral("%1 %2").arg(row.item).arg(row.campo);
        }
        return list;
    }

    int headerCount() { return env.db().scalar("SELECT COUNT(*) FROM YQ_SYS_LOG").toInt(); }

    const TDateTime start = EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0);
};

}  // namespace

TEST_F(ProcessLog, RunIsLoggedWithItsParametersAndClosingState) {
    fill(1, QStringLiteral("Fecha de Proceso"), QStringLiteral("01/03/2024"));
    fill(2, QString(70, QLatin1Char('C')), QStringLiteral("largo"));
    fill(3, QStringLiteral("Cartera"), QStringLiteral("C01"));

    Registro_Log::Inserta_Log(true);
    Registro_Log::carga_estado(1);
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_TRUE(env.ui().messages().isEmpty());

    core::Query header = env.db().query();
    header.exec("SELECT * FROM YQ_SYS_LOG");
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.asDouble("Pid"), 4711);
    EXPECT_EQ(header.asDate("Fecha_hora"), start);
    EXPECT_EQ(header.asString("Proceso"), QStringLiteral("SU - Proyeccion de Vencimientos"));
    EXPECT_EQ(header.asString("Usuario_XJV"), QStringLiteral("jperez"));
    EXPECT_EQ(header.asString("Perfil_XJV"), QStringLiteral("ADMIN"));
    EXPECT_EQ(header.asString("Tipo"), QStringLiteral("P"));
    EXPECT_EQ(header.asString("Evento"), QStringLiteral("Proyección"));
    EXPECT_FALSE(header.next());
    header.finish();

    const QList<DetailRow> rows = details();
    ASSERT_EQ(rows.size(), 8);
    const QStringList expected = {
        "1 Fecha de Proceso", "2 " + QString(60, QLatin1Char('C')),  // Campo cut to 60
        "3 Cartera",          "4 Modulo y Fecha Archivo",
        "5 Empresa",          "997 FECHA HORA DE TERMINO",
        "998 TIEMPO PROCESO", "999 ESTADO DE TERMINO",
    };
    EXPECT_EQ(itemsAndFields(), expected);
    EXPECT_EQ(rows[0].valor, QStringLiteral("01/03/2024"));
    EXPECT_EQ(rows[3].valor, QStringLiteral("/opt/xjv/xjv 15/03/2024 14:30"));
    EXPECT_EQ(rows[4].valor, QStringLiteral("CIA01"));
    EXPECT_EQ(rows[5].valor, QStringLiteral("02/03/2024 11:00:00"));
    EXPECT_EQ(rows[6].valor, QStringLiteral("01:00:00"));  // 25 hours: the whole day is dropped
    EXPECT_EQ(rows[7].valor, QStringLiteral("Proceso Terminado Normalmente"));
    for (const DetailRow& row : rows) {
        EXPECT_EQ(row.pid, 4711) << row.item;
        EXPECT_EQ(row.fechaHora, start) << row.item;
    }
}

TEST_F(ProcessLog, WithoutEntriesOnlyTheCompanyIsLogged) {
    Registro_Log::Inserta_Log(false);
    EXPECT_EQ(headerCount(), 1);
    EXPECT_EQ(itemsAndFields(), QStringList({"1 Empresa"}));
}

TEST_F(ProcessLog, ExecutableDateRowFollowsTheFileDate) {
    struct Case {
        int fileDate;
        QString expected;  // empty: no row
    } cases[] = {
        {kFileDate, QStringLiteral("/opt/xjv/xjv 15/03/2024 14:30")},
        {999, QStringLiteral("/opt/xjv/xjv")},  // no date to show
        {-1, QString()},                        // the file has no date
    };
    for (const Case& c : cases) {
        env.exec("DELETE FROM YQ_SYS_LOG; DELETE FROM YQ_SYS_LOG_DET");
        DM_Variables_Menu().fileDate_Log = c.fileDate;
        fill(1, QStringLiteral("Fecha"), QStringLiteral("x"));
        Registro_Log::Inserta_Log(false);
        const QList<DetailRow> rows = details();
        if (c.expected.isEmpty()) {
            EXPECT_EQ(itemsAndFields(), QStringList({"1 Fecha", "2 Empresa"}));
        } else {
            ASSERT_EQ(rows.size(), 3) << c.fileDate;
            EXPECT_EQ(rows[1].campo, QStringLiteral("Modulo y Fecha Archivo"));
            EXPECT_EQ(rows[1].valor, c.expected);
        }
    }
}

TEST_F(ProcessLog, EndStatesAndTheirItems) {
    struct Case {
        int estado;
        int item;
        QString text;
    } cases[] = {
        {0, 999, QStringLiteral("Proceso Abortado")},
        {1, 999, QStringLiteral("Proceso Terminado Normalmente")},
        {2, 999, QStringLiteral("Proceso Abortado")},
        {3, 1000, QStringLiteral("Proceso Terminado con Errores")},
        {4, 999, QStringLiteral("Proceso Terminado Sin Informacion")},
    };
    fill(1, QStringLiteral("Fecha"), QStringLiteral("x"));
    for (const Case& c : cases) {
        env.exec("DELETE FROM YQ_SYS_LOG_DET");
        Registro_Log::carga_estado(c.estado);
        const QList<DetailRow> rows = details();
        ASSERT_EQ(rows.size(), 3) << c.estado;
        EXPECT_EQ(rows[2].item, c.item) << c.estado;
        EXPECT_EQ(rows[2].valor, c.text) << c.estado;
    }
}

TEST_F(ProcessLog, CallersOpenTransactionIsCommittedAndOpenedAgain) {
    fill(1, QStringLiteral("Fecha"), QStringLiteral("x"));
    env.db().StartTransaction();
    Registro_Log::Inserta_Log(true);
    EXPECT_TRUE(env.db().InTransaction());
    env.db().Rollback();  // the caller's own end finds a transaction and keeps the log
    EXPECT_EQ(headerCount(), 1);
    EXPECT_EQ(itemsAndFields(), QStringList({"1 Fecha", "2 Modulo y Fecha Archivo", "3 Empresa"}));
}

TEST_F(ProcessLog, DatabaseErrorIsShownAndTheRunsRowsRolledBack) {
    env.exec("DROP TABLE YQ_SYS_LOG_DET");
    fill(1, QStringLiteral("Fecha"), QStringLiteral("x"));
    Registro_Log::Inserta_Log(true);
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Error SQL"));
    EXPECT_FALSE(env.db().InTransaction());
    EXPECT_EQ(headerCount(), 0);

    Registro_Log::carga_estado(1);
    EXPECT_EQ(env.ui().messages().size(), 2);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(ProcessLog, ChosenPortfoliosAreAppendedAfterTheLastEntry) {
    const qint64 pid = session::RunId();
    env.exec(QStringLiteral(
                 "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CIA01', 'C01 ');"
                 "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CIA01', 'C02');"
                 "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%2, 'CIA01', 'C09')")
                 .arg(pid)
                 .arg(pid + 1));
    DM_Global_Var().dfecha_hora = start;
    int x = 4;
    Registro_Log::agrega_datosarray_cartera(x);
    EXPECT_EQ(x, 6);
    const std::vector<TRegArrayLog>& entries = DM_Global_Var().Array_Reg_Log;
    EXPECT_EQ(entries[5].Campo, QStringLiteral("CARTERA"));
    EXPECT_EQ(entries[5].Valor, QStringLiteral("C01"));
    EXPECT_EQ(entries[6].Valor, QStringLiteral("C02"));
    EXPECT_EQ(entries[6].Pid, 4711);
    EXPECT_EQ(entries[6].Fecha_hora, start);
    EXPECT_TRUE(entries[7].Campo.isEmpty());
}
