// The run's selection as IN-list texts, the process parameters written from it, and the portfolio
// of a company in the run.

#include <gtest/gtest.h>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

namespace {

const QString kRun = QString::number(session::RunId());

class RunSelection : public test::DbTest {
  protected:
    TdmComunInversiones& dm = DM_ComunInversiones();
    const double pid = static_cast<double>(session::RunId());

    // The run selects two real companies, a classification code that is also an identity, a
    // company that is no identity and a code with a quote; another run selects its own.
    void selectRun() {
        env.exec(QStringLiteral(
                     "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad) VALUES ('CORDILLERA');"
                     "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad) VALUES ('CORDGEN');"
                     "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad) VALUES ('GRUPO');"
                     "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad) VALUES ('O''HIGGINS');"
                     "INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad) VALUES ('OTRA');"
                     "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo) VALUES ('GRUPO', 1, 1);"
                     "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDILLERA', 'VIDA01');"
                     "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('CORDGEN', 'GENERAL01');"
                     "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('OTRA', 'OTRA01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'CORDILLERA', 'VIDA01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'CORDILLERA', 'PATRIM01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'CORDGEN', 'GENERAL01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'GRUPO', 'VIDA01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'NOEXISTE', 'VIDA01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (%1, 'O''HIGGINS', 'VIDA01');"
                     "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (7, 'OTRA', 'OTRA01')")
                     .arg(kRun));
    }

    // How many identities the list selects when pasted after IN, as callers do.
    int identitiesIn(const QString& list) {
        core::Query q(env.db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad IN ") + list);
        q.next();
        return q.asInt(0);
    }
};

TEST_F(RunSelection, EmptySelectionGivesTheBlankEntryAlone) {
    EXPECT_EQ(dm.String_Empresas(pid), QStringLiteral("(' ')"));
    EXPECT_EQ(dm.String_Carteras(pid), QStringLiteral("(' ')"));
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("EMPRESA")), QStringLiteral("(' ')"));
    EXPECT_EQ(identitiesIn(dm.String_Empresas(pid)), 0);
}

TEST_F(RunSelection, CompaniesAndPortfoliosOfTheRun) {
    selectRun();
    // GRUPO is a classification code and NOEXISTE no identity: both left out; the quote is doubled.
    const QString companies = dm.String_Empresas(pid);
    EXPECT_EQ(companies, QStringLiteral("(' ','CORDGEN','CORDILLERA','O''HIGGINS')"));
    EXPECT_EQ(identitiesIn(companies), 3);
    // PATRIM01 is missing from the portfolio master; OTRA01 belongs to another run.
    EXPECT_EQ(dm.String_Carteras(pid), QStringLiteral("(' ','GENERAL01','VIDA01')"));
    // Whatever the caller passes, the current run is read.
    EXPECT_EQ(dm.String_Carteras(7), QStringLiteral("(' ','GENERAL01','VIDA01')"));
}

TEST_F(RunSelection, SelectionOfAProcessParameter) {
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'INSTRUM', 'DPF');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'INSTRUM', 'BCU');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'INSTRUM', 'BCU');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'CARTERA', 'VIDA01');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1.0', 'INSTRUM', 'ACC');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('B1', 'INSTRUM', 'X''Y')")
                 .arg(kRun));
    // Under the run id written without decimals, each value once, ordered.
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("INSTRUM")), QStringLiteral("(' ','BCU','DPF')"));
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("B1"), QStringLiteral("INSTRUM")), QStringLiteral("(' ','X''Y')"));
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("B1"), QStringLiteral("CARTERA")), QStringLiteral("(' ')"));
}

TEST_F(RunSelection, CompaniesWrittenAsProcessParameters) {
    selectRun();
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'EMPRESA', 'VIEJA');"
                            "INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'OTRO', 'KEEP')")
                 .arg(kRun));
    dm.Graba_Empresas_param_proceso(kRun, QStringLiteral("EMPRESA"));
    // Every company selected in the run, whether identity or not; the old row is gone.
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("EMPRESA")),
              QStringLiteral("(' ','CORDGEN','CORDILLERA','GRUPO','NOEXISTE','O''HIGGINS')"));
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("OTRO")), QStringLiteral("(' ','KEEP')"));

    // A process that is no run id is refused before anything is deleted.
    EXPECT_THROW(dm.Graba_Empresas_param_proceso(QStringLiteral("abc"), QStringLiteral("EMPRESA")), core::DbError);
    dm.Graba_Empresas_param_proceso(QStringLiteral("7"), QStringLiteral("EMPRESA"));
    EXPECT_EQ(dm.String_Seleccion(QStringLiteral("7"), QStringLiteral("EMPRESA")), QStringLiteral("(' ','OTRA')"));
}

TEST_F(RunSelection, PortfolioOfACompanyInTheRun) {
    selectRun();
    struct Case {
        const char* company;
        double pid;
        QString portfolio;
    } cases[] = {
        {"CORDGEN", pid, QStringLiteral("GENERAL01")},
        {"OTRA", 7, QStringLiteral("OTRA01")},
        {"OTRA", pid, QString()},  // selected in another run only
        {"NADIE", pid, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Determina_Cartera_Pid(QString::fromLatin1(c.company), c.pid), c.portfolio) << c.company;
    }
    // Two portfolios selected: one of them.
    const QString either = dm.Determina_Cartera_Pid(QStringLiteral("CORDILLERA"), pid);
    EXPECT_TRUE(either == u"VIDA01" || either == u"PATRIM01") << either.toStdString();
}

}  // namespace
