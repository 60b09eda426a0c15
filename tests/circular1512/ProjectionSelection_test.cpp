// The projection's holding selection on a small book: bought bonds and deposits, repos, a sale
// before and one after the cut-off date, and the valuation's positions of that date.

#include <gtest/gtest.h>

#include <QSet>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

namespace {

class ProjectionSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        DM_Variables_Menu().sEmpresa_Usuario = QStringLiteral("EMP");
        DM_Variables_Menu().sDriver = QStringLiteral("SQLITE");
        DM_Global_Var().dfecha_hora = core::EncodeDate(2024, 7, 1) + 0.5;
        pid = QString::number(session::RunId());
        env.exec(QStringLiteral(
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('VTA', 'VENTA');"
            "INSERT INTO YQ_SYS_TRAN_IMPLIC VALUES ('PAC', 'PACTO');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento, Tip_Tas_Valor_PAR, Tip_Tas_Valor_PTE) VALUES ('DPF', 'S360', 'S365');"
            "INSERT INTO YQ_FIN_NEM_RFIJA VALUES ('BONO1', '2020-01-01', 'ISS', 'BCU', 'A', '2020-01-01', '2030-01-01', 'N', 0);"
            "INSERT INTO YQ_FIN_NEM_RFIJA VALUES ('BONO2', '2020-01-01', 'ISS', 'BCU', 'B', '2019-01-01', '2024-01-01', 'S', 0);"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Unidad_Mon, Tasa_Emision,"
            " Nro_Cupones, Tipo_Vencimiento) VALUES ('ISS', 'BCU', 'A', '2020-01-01', 'UF', 5, 20, 'SD');"
            "INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Unidad_Mon, Tasa_Emision,"
            " Nro_Cupones, Tipo_Vencimiento) VALUES ('ISS', 'BCU', 'B', '2020-01-01', 'UF', 4, 10, 'SD')"));
        // folio, transaction, portfolio, operation date, repo maturity, ticker or instrument, maturity, nominal
        holding("F1", "CPA", "C1", "2024-01-10", "", "BONO1", "", 1000);  // bond, partly sold
        holding("F2", "CPA", "C2", "2024-02-01", "", "", "2024-12-31", 500);  // deposit
        holding("F3", "CPA", "C2", "2024-02-01", "", "", "2024-06-30", 400);  // deposit due on the cut-off
        holding("F4", "PAC", "C1", "2024-06-01", "2024-06-30", "BONO1", "", 700);  // repo ending on the cut-off
        holding("F5", "PAC", "C1", "2024-06-01", "2024-07-15", "BONO1", "", 800);  // repo still open
        holding("F6", "CPA", "C1", "2024-07-02", "", "BONO1", "", 900);  // bought after the cut-off
        holding("F7", "CPA", "C1", "2024-01-10", "", "BONO2", "", 100);  // implicit issue, ticker matured
        sale("V1", "2024-03-01", 300);
        sale("V2", "2024-07-05", 100);  // after the cut-off: does not reduce the holding
        env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO VALUES ('%1', 'EMPRESA', 'EMP')").arg(pid));
    }

    void holding(const char* folio, const char* transaccion, const char* cartera, const char* fecha,
                 const char* vctoPacto, const char* nemo, const char* vcto, double nominal) {
        const bool serie = *nemo != 0;
        env.exec(QStringLiteral("INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
                                " Moneda_Operacion, Folio_Preimpreso, Fecha_De_Pago, Fecha_Vcto_Pacto)"
                                " VALUES ('EMP', '%1', '%2', '%3', '%4', 'CLP', '1', '%3', %5)")
                     .arg(QLatin1String(transaccion), QLatin1String(folio), QLatin1String(fecha),
                          QLatin1String(cartera),
                          *vctoPacto ? QStringLiteral("'%1'").arg(QLatin1String(vctoPacto)) : QStringLiteral("NULL")));
        env.exec(QStringLiteral("INSERT INTO YQ_TEMP_OMD_DET_RF (Pid, Empresa, Transaccion, Folio_Interno, Item_Omd,"
                                " Cartera, Nemotecnico, Tipo_Instrum, Emisor, Instrumento, Serie, Moneda_Instrum,"
                                " Fecha_Vencimiento, Valor_Nominal, Tasa_Mercado, Valor_Invertido_MC)"
                                " VALUES ('%1', 'EMP', '%2', '%3', 1, '%4', '%5', '%6', 'BAN', '%7', '', '$$', %8, %9,"
                                " 3, 10)")
                     .arg(pid, QLatin1String(transaccion), QLatin1String(folio), QLatin1String(cartera),
                          QLatin1String(nemo), serie ? QStringLiteral("S") : QStringLiteral("N"),
                          serie ? QStringLiteral("BCU") : QStringLiteral("DPF"),
                          serie ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(QLatin1String(vcto)))
                     .arg(nominal));
    }

    void sale(const char* folio, const char* fecha, double nominal) {
        env.exec(QStringLiteral("INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera,"
                                " Folio_Preimpreso, Fecha_De_Pago) VALUES ('EMP', 'VTA', '%1', '%2', 'C1', '2', '%2');"
                                "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd,"
                                " Valor_Nominal, Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
                                " VALUES ('EMP', 'VTA', '%1', 1, %3, 'EMP', 'CPA', 'F1', 1)")
                     .arg(QLatin1String(folio), QLatin1String(fecha))
                     .arg(nominal));
    }

    bool select(TParametros p, const QString& carteras = {}, const QString& instrumentos = {}, bool incluye = false) {
        Tdm_Proyeccion_Vctos dm;
        dm.dFecha_Proceso = core::EncodeDate(2024, 6, 30);
        bool abortar = true;
        dm.Seleccion_Datos(p, carteras, instrumentos, QStringLiteral("PROYECCION_VENCIMIENTOS"), incluye, abortar);
        return !abortar;
    }

    // folio -> "nominal/sold" of the run's rows of the table.
    QMap<QString, QString> rows(const QString& table, const QString& sold = QStringLiteral("0")) {
        QMap<QString, QString> out;
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT Folio_Interno, Valor_Nominal, %1 FROM %2 WHERE PID = %3").arg(sold, table, pid));
        while (q.next()) {
            out[q.asString(0)] = QStringLiteral("%1/%2").arg(q.asDouble(1)).arg(q.asDouble(2));
        }
        return out;
    }

    int count(const QString& sql) { return env.db().scalar(sql.arg(pid)).toInt(); }

    test::TestEnv env;
    QString pid;
};

TEST_F(ProjectionSelection, RecomputedPositionsNetTheSalesUpToTheCutOffAndApplyTheEligibilityRules) {
    TParametros p;
    p.bRecalcula_Posicion = true;
    ASSERT_TRUE(select(p));
    const QMap<QString, QString> expected{
        {"F1", "1000/300"}, {"F2", "500/0"}, {"F5", "800/0"}, {"F7", "100/0"}};
    EXPECT_EQ(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2"), QStringLiteral("Nominales_Vendidos")), expected);
    // Series rows take the descriptor's data, the others the instrument's and the fixed terms.
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Moneda_Instrum || Instrumento || Emision_Implicita FROM"
                                             " YQ_TEMP_PROYVCTO_SUPER2 WHERE Folio_Interno = 'F7'")),
              QStringLiteral("UFBCUS"));
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Tipo_Vencimiento || Base_Conversion || Tasa_Base_Par FROM"
                                             " YQ_TEMP_PROYVCTO_SUPER2 WHERE Folio_Interno = 'F2'")),
              QStringLiteral("SD100S360"));
    // The intermediate rows of the run are gone; the work table stays for the projection.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM YQ_TEMP_PROYVCTO_SUPER WHERE PID = %1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM YQ_TEMP_PROYVCTO_SUPER1 WHERE PID = %1")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM YQ_TRA_OMD_VENTAS WHERE PID = '%1'")), 0);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(ProjectionSelection, PortfolioAndInstrumentFilters) {
    TParametros p;
    p.bRecalcula_Posicion = true;
    p.bCarteras = true;
    ASSERT_TRUE(select(p, QStringLiteral(" ('C2') ")));
    EXPECT_EQ(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")).keys(), QStringList{"F2"});

    env.exec(QStringLiteral("DELETE FROM YQ_TEMP_PROYVCTO_SUPER2"));
    p.bCarteras = false;
    p.bInstrumentos = true;
    ASSERT_TRUE(select(p, {}, QStringLiteral("('BCU')")));
    EXPECT_EQ(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")).keys(), (QStringList{"F1", "F5", "F7"}));
}

TEST_F(ProjectionSelection, ARepoPrepaidOnOrBeforeTheCutOffIsDroppedUnlessThePrepaymentWasAnnulled) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_PREPAGO_PACTO VALUES ('EMP', 'PRE', 'P1', 'EMP', 'PAC', 'F5', '2024-06-30')"));
    TParametros p;
    p.bRecalcula_Posicion = true;
    ASSERT_TRUE(select(p));
    EXPECT_FALSE(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")).contains(QStringLiteral("F5")));

    env.exec(QStringLiteral("DELETE FROM YQ_TEMP_PROYVCTO_SUPER2;"
                            "INSERT INTO YQ_CTR_ANULACION VALUES ('EMP', 'PRE', 'P1')"));
    ASSERT_TRUE(select(p));
    EXPECT_TRUE(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")).contains(QStringLiteral("F5")));
}

TEST_F(ProjectionSelection, ValuationPositionsOnlyCommittedOnesAndTheInclusionList) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Valor_Nominal, Instrumento, Comprometido, Fecha_Vcto, Motivo_Inv)"
        " VALUES ('2024-06-30', 'EMP', 'C1', 'CPA', 'F1', 1, 700, 'BCU', 'T', '2030-01-01', 'NEG');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Valor_Nominal, Instrumento, Comprometido) VALUES ('2024-06-30', 'EMP', 'C2', 'CPA', 'F2', 1, 500, 'DPF', 'T');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Valor_Nominal, Instrumento, Comprometido) VALUES ('2024-06-30', 'EMP', 'C2', 'CPA', 'F3', 1, 400, 'DPF', 'N');"
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " Valor_Nominal, Instrumento, Comprometido) VALUES ('2024-05-31', 'EMP', 'C1', 'PAC', 'F5', 1, 800, 'BCU', 'T')"));
    TParametros p;
    ASSERT_TRUE(select(p));
    const QMap<QString, QString> expected{{"F1", "700/1000"}, {"F2", "500/500"}};
    EXPECT_EQ(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER3"), QStringLiteral("Nominal_Cpa")), expected);
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT Moneda_Instrum || Motivo FROM YQ_TEMP_PROYVCTO_SUPER3"
                                             " WHERE Folio_Interno = 'F1'")),
              QStringLiteral("UFNEG"));

    env.exec(QStringLiteral("DELETE FROM YQ_TEMP_PROYVCTO_SUPER3;"
                            "INSERT INTO YQ_SUP_PVCTO_INCLUYE VALUES ('2023-12-31', 'EMP', 'CPA', 'F2', 1)"));
    ASSERT_TRUE(select(p, {}, {}, true));
    EXPECT_EQ(rows(QStringLiteral("YQ_TEMP_PROYVCTO_SUPER3")).keys(), QStringList{"F2"});
}

TEST_F(ProjectionSelection, FailuresAreReportedAndLeaveNothingBehind) {
    TParametros p;
    p.bRecalcula_Posicion = true;
    p.bCarteras = true;
    // A list that is not quoted codes would change the statement.
    EXPECT_FALSE(select(p, QStringLiteral("('C1') OR 1=1")));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);

    p.bCarteras = false;
    env.exec(QStringLiteral("DROP TABLE YQ_TEMP_PROYVCTO_SUPER1"));
    EXPECT_FALSE(select(p));
    EXPECT_EQ(env.ui().lastMessage().title, QStringLiteral("Error en Base de Datos"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM YQ_TEMP_PROYVCTO_SUPER WHERE PID = %1")), 0);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(ProjectionSelection, OldWorkRowsAreClearedByAnyRun) {
    env.exec(QStringLiteral("INSERT INTO YQ_TEMP_PROYVCTO_SUPER (Folio_Interno, PID, Fecha_Creacion)"
                            " VALUES ('OLD', 1, '2024-06-28');"
                            "INSERT INTO YQ_TEMP_PROYVCTO_SUPER (Folio_Interno, PID, Fecha_Creacion)"
                            " VALUES ('NEW', 1, '2024-06-30')"));
    TParametros p;
    ASSERT_TRUE(select(p));
    EXPECT_EQ(env.db().scalar(QStringLiteral("SELECT GROUP_CONCAT(Folio_Interno) FROM YQ_TEMP_PROYVCTO_SUPER")),
              QStringLiteral("NEW"));
}

}  // namespace
