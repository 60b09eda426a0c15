// The positions a group admits into the run: nation, motive, report currency and the issuer's
// business group, over equity holdings of the closing.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "limits/LimitsRun.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Fixture {
    const char* nacion = " ";           // of the group
    const char* monedaCartera = "CLP";  // the positions' report currency
    const char* sumaInversion = "EMIINSTRUM";
    const char* operadorMotivo = nullptr;
    const char* motivoInv = nullptr;
    const char* paisNacion = "N";  // nation of the tickers' country
    bool rate = false;             // USD in CLP at the closing
};

struct Outcome {
    QStringList tickers;  // admitted, with their final value
    QStringList errors;
};

Outcome runOver(const Fixture& f) {
    test::TestEnv env;
    env.exec(u"INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando) VALUES ('SQLITE', 'FECHAHORA',"
             " 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor')"_s);
    env.exec(u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Moneda_Cartera) VALUES ('E', 'C', '%1');"
             "INSERT INTO YQ_SYS_PAIS (Cod_Pais, DESC_PAIS, Nacion_Pais) VALUES ('CL', 'Chile', '%2');"
             "INSERT INTO YQ_SUP_251_RTPR (Codigo_RTPR, Nacion, Fecha_Desde, Tipo_Grupo) VALUES ('G', '%3', '2024-01-01', 'INSTRUMENT');"
             "INSERT INTO YQ_SUP_251_LIM (Proceso, Codigo_Limite, Suma_Inversion, Fecha_Desde) VALUES ('TLIM', 'L1', '%4', '2024-01-01');"
             "INSERT INTO YQ_SUP_251_LIM_DET (Proceso, Codigo_Limite, Fecha_Desde, Codigo_RTPR) VALUES ('TLIM', 'L1', '2024-01-01', 'G')"_s
                 .arg(QString::fromLatin1(f.monedaCartera), QString::fromLatin1(f.paisNacion), QString::fromLatin1(f.nacion),
                      QString::fromLatin1(f.sumaInversion)));
    env.exec(u"INSERT INTO YQ_SUP_251_RTPR_DET (CODIGO_RTPR, Fecha_Desde, Instrumento, OPERADOR_MOTIVO, MOTIVO_INV)"
             " VALUES ('G', '2024-01-01', 'ACC', %1, %2)"_s.arg(
                 f.operadorMotivo ? u"'%1'"_s.arg(QString::fromLatin1(f.operadorMotivo)) : u"NULL"_s,
                 f.motivoInv ? u"'%1'"_s.arg(QString::fromLatin1(f.motivoInv)) : u"NULL"_s));
    for (const char* ticker : {"T1", "T2"}) {
        env.exec(u"INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Codigo_Identidad, Codigo_Instrumento, Pais, Moneda)"
                 " VALUES ('%1', '2020-01-01', 'EMI', 'ACC', 'CL', 'CLP');"
                 "INSERT INTO YQ_RES_VALORIZA_RV (Empresa, Cartera, Fecha_Cierre, Transaccion, Nemotecnico, Instrumento,"
                 " Cantidad, Valor_Super, Comprometido) VALUES ('E', 'C', '2024-06-28', 'CRV', '%1', 'ACC', 10, 2, 'N')"_s.arg(
                     QString::fromLatin1(ticker)));
    }
    if (f.rate) {
        env.exec(u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, Valor_Moneda)"
                 " VALUES ('USD', 'BC', 'CLP', '2024-06-28', 900)"_s);
    }
    TCalculoLimitesRun run;
    Outcome out;
    run.Inserta_Errores = [&](const QString& m, const QString& t, const QString&) { out.errors << m + u"|"_s + t; };
    run.in.sProceso = u"TLIM"_s;
    run.in.dFecha_Cierre = core::EncodeDate(2024, 6, 28);
    run.in.carteras = {u"C"_s};
    run.in.empresas = {u"E"_s};
    run.in.sMoneda_Nacional = u"CLP"_s;
    run.stamp.pid = 9;
    EXPECT_EQ(run.run(), limits::RunOutcome::Done);
    for (int r : run.T_TmpDatos.rows()) {
        out.tickers << run.T_TmpDatos.at(r, u"Nemotecnico"_s).asString().trimmed() + u"="_s +
                           QString::number(run.T_TmpDatos.at(r, u"Valor_Final_svs_mc"_s).asFloat());
    }
    return out;
}

}  // namespace

TEST(GroupSelection, NationOfTheGroup) {
    EXPECT_EQ(runOver({}).tickers, (QStringList{u"T1=2"_s, u"T2=2"_s})) << "a blank nation compares none";
    Fixture national;
    national.nacion = "N";
    EXPECT_EQ(runOver(national).tickers.size(), 2);
    Fixture foreign;
    foreign.nacion = "E";
    EXPECT_TRUE(runOver(foreign).tickers.isEmpty()) << "national tickers without foreign participation";
    Fixture noNation;
    noNation.paisNacion = "";
    const Outcome out = runOver(noNation);
    EXPECT_TRUE(out.tickers.isEmpty());
    ASSERT_EQ(out.errors.size(), 2);
    EXPECT_EQ(out.errors[0], u" Nación Pais :| Error en Definición de Nación para Pais : CL Emisor : EMI"_s);
}

TEST(GroupSelection, MotiveOfTheDetail) {
    // The equity rows carry a blank motive.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"=", "CP", 0}, {"IN", "CP,NP", 0}, {"OTRO", "CP", 2}};
    for (const auto& [op, motivos, admitted] : cases) {
        Fixture f;
        f.operadorMotivo = op;
        f.motivoInv = motivos;
        EXPECT_EQ(runOver(f).tickers.size(), admitted) << op;
    }
}

TEST(GroupSelection, ReportCurrencyAndBusinessGroup) {
    Fixture noRate;
    noRate.monedaCartera = "USD";
    const Outcome skipped = runOver(noRate);
    EXPECT_TRUE(skipped.tickers.isEmpty());
    EXPECT_TRUE(skipped.errors.contains(u"Proceso Limite|No se encontro Tipo Cambio, Fecha - Moneda 28/06/2024 - USD"_s))
        << skipped.errors.join(u'\n').toStdString();

    Fixture byGroup;
    byGroup.sumaInversion = "EMIGRUPO";
    const Outcome out = runOver(byGroup);
    EXPECT_EQ(out.tickers.size(), 2) << "kept without a business group";
    EXPECT_EQ(out.errors.size(), 2) << "the form keeps one per issuer";
    EXPECT_TRUE(out.errors[0].startsWith(u"Clasif.Grupo Emisor| No existe clasif. de grupo para emisor: EMI"_s));
}

TEST(GroupSelection, DebtLimitDateMovesTheIssueDateOnce) {
    const struct {
        QDate emision;
        int meses;
        QDate limite;
    } cases[] = {{QDate(2023, 11, 15), 3, QDate(2024, 2, 15)},
                 {QDate(2024, 1, 10), 0, QDate(2024, 1, 10)},
                 {QDate(2024, 6, 30), 6, QDate(2024, 12, 30)},
                 {QDate(2023, 11, 30), 3, QDate(2024, 2, 29)}};
    for (const auto& c : cases) {
        EXPECT_EQ(core::ToQDate(limits::debtLimitDate(core::FromQDate(c.emision), c.meses)), c.limite)
            << c.emision.toString().toStdString();
    }
    EXPECT_EQ(limits::debtLimitDate(0, 3), 0);
}
