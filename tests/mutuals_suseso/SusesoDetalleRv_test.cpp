// The SUSESO equity movements of a period: which movements the results of the final date and the
// operations of the period give (each equal movement once), the row problems, how a database
// failure leaves the table, and the file read back.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/PinnedOutput.h"
#include "mutuals_suseso/DetalleRvRows.h"
#include "mutuals_suseso/DetalleRvRun.h"
#include "mutuals_suseso/SusesoStockRfFile.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using mutual_runs::MutualRunOutcome;
using mutuals_suseso::SusDetalleRvRow;

namespace {

const QString kCaption = u"Operaciones  Renta Variable"_s;

// The demo's CMPC shares of VIDA01: purchases 9221 (1,000) and 9222 (500), sale 9223 (1,200).
// At the final date 31/01/2024 the purchase results repeat 9221 exactly as its operation gives it
// and 9222 with another collected amount; a result of 30/11/2023 is out of reach; the sale is
// cancelled, so only its result (without a motive) reports it.
const char* const kFixture[] = {
    "UPDATE YQ_TRA_OMD_DET_RF SET Porcen_Valor_PAR = 1750, Tipo_Cambio = 1750, Valor_Pte_Cpa_MC = 1750000"
    " WHERE Folio_Interno = '9221'",
    "UPDATE YQ_TRA_OMD_DET_RF SET Porcen_Valor_PAR = 1800, Tipo_Cambio = 1800, Valor_Pte_Cpa_MC = 900000"
    " WHERE Folio_Interno = '9222'",
    "INSERT INTO YQ_RES_COMPRAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    "Valor_Nominal)"
    " VALUES ('2024-01-31', 'CORDILLERA', 'VIDA01', 'CRV', '9221', 1, 1000),"
    " ('2024-01-31', 'CORDILLERA', 'VIDA01', 'CRV', '9222', 1, 500),"
    " ('2023-11-30', 'CORDILLERA', 'VIDA01', 'CRV', '9221', 1, 999)",
    "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
    " Valor_Pte_MC_Cpa) VALUES ('2024-01-31', 'CORDILLERA', 'VIDA01', 'CRV', '9221', 1, 1750000),"
    " ('2024-01-31', 'CORDILLERA', 'VIDA01', 'CRV', '9222', 1, 910000),"
    " ('2023-11-30', 'CORDILLERA', 'VIDA01', 'CRV', '9221', 1, 1750000)",
    "INSERT INTO YQ_RES_VENTAS (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
    " Valor_Nominal, Monto_MN) VALUES ('2024-01-31', 'CORDILLERA', 'VIDA01', 'VRV', '9223', 1, -1200, "
    "2250000)",
    "INSERT INTO YQ_CTR_ANULACION (Folio, Transaccion, Empresa) VALUES ('9223', 'VRV', 'CORDILLERA')",
};

class SusesoDetalleRv : public ::testing::Test {
  protected:
    SusesoDetalleRv() {
        test::startDemoUserSession();
        for (const char* sql : kFixture)
            exec(QString::fromUtf8(sql));
    }

    MutualRunOutcome run() {
        mutual_runs::MutualPeriodInputs in;
        in.cartera = u"VIDA01"_s;
        in.fechaInicial = core::EncodeDate(2023, 1, 1);
        in.fechaFinal = core::EncodeDate(2024, 1, 31);
        return mutuals_suseso::runDetalleRv(kCaption, in, errores, progress);
    }
    std::multimap<QString, SusDetalleRvRow> rows() {
        core::WorkTableReader reader(env.db(), u"SELECT "_s + core::selectColumns(SusDetalleRvRow::table()) +
                                                   u" FROM YQ_SUS_DETALLE_RV"_s);
        std::multimap<QString, SusDetalleRvRow> out;
        while (reader.next()) {
            SusDetalleRvRow r;
            reader.read(r);
            out.emplace(r.FOLIO_INTERNO.str() + u" "_s + r.TIPO_OPERACION.str(), r);
        }
        return out;
    }
    QString errorTexts() const {
        QStringList out;
        for (int r : errores.T_Paradox.rows())
            out << errores.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        return out.join(u"; "_s);
    }
    void exec(const QString& sql) {
        core::Query q(env.db());
        q.exec(sql);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    mutual_runs::MutualErrorList errores{30};
    core::NullProgress progress;
};

}  // namespace

TEST_F(SusesoDetalleRv, EachMovementOfThePeriodIsReportedOnceInTheSupervisorsCodes) {
    const MutualRunOutcome out = run();
    ASSERT_EQ(out.fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    const auto r = rows();
    // 9221: its result and its operation agree in every column; 9222: they differ in the amount
    // collected, so both are written.
    EXPECT_EQ(r.count(u"9221 OC"_s), 1u) << errorTexts().toStdString();
    EXPECT_EQ(r.count(u"9222 OC"_s), 2u);
    ASSERT_EQ(r.count(u"9223 OV"_s), 1u);  // a sale without a motive is no drawing
    EXPECT_EQ(r.size(), 4u);

    const SusDetalleRvRow& compra = r.find(u"9221 OC"_s)->second;
    EXPECT_EQ(compra.EMPRESA.str(), u"CORDILLERA"_s);
    EXPECT_EQ(compra.TIPO_FONDO.str(), u"A"_s);
    EXPECT_EQ(compra.FECHA_PROCESO, core::EncodeDate(2024, 1, 31));
    EXPECT_EQ(compra.FECHA_OPERACION, core::EncodeDate(2023, 3, 10));
    EXPECT_EQ(compra.RUT_EMISOR.str(), u"90222000-3"_s);
    EXPECT_EQ(compra.RUN_FONDO.str(), QString());
    EXPECT_EQ(compra.INSTRUMENTO.str(), u"ACC"_s);
    EXPECT_EQ(compra.SERIE.str(), u"UNICA"_s);
    EXPECT_EQ(compra.MONEDA_INSTRUM.str(), u"$$"_s);
    EXPECT_DOUBLE_EQ(compra.VALOR_NOMINAL, 1000);
    EXPECT_DOUBLE_EQ(compra.VALOR_OPERACION_MC, 1750000);
    EXPECT_DOUBLE_EQ(compra.PRECIO_UNITARIO, 1750);
    EXPECT_EQ(compra.PROHIBICION.str(), u"N"_s);
    EXPECT_EQ(compra.RELACIONADO.str(), u"NR"_s);

    const SusDetalleRvRow& venta = r.find(u"9223 OV"_s)->second;
    EXPECT_DOUBLE_EQ(venta.VALOR_NOMINAL, 1200);  // the result's nominal without its sign
    EXPECT_DOUBLE_EQ(venta.VALOR_OPERACION_MC, 2200000);
    EXPECT_EQ(venta.FECHA_OPERACION, core::EncodeDate(2023, 9, 20));
}

TEST_F(SusesoDetalleRv, TheRunKeepsItsWholeOutput) {
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado) << env.ui().lastMessage().text.toStdString();
    test::expectPinned(
        test::pinnedRows(env,
                         u"SELECT * FROM YQ_SUS_DETALLE_RV ORDER BY FOLIO_INTERNO, TIPO_OPERACION,"
                         " VALOR_OPERACION_MC"_s) +
            u"\n[errores]\n"_s + test::pinnedRows(errores.T_Paradox),
        u"tests/mutuals_suseso/data/DetalleRv.txt"_s);
}

TEST(SusesoDetalleRvErrors, MovementsItCannotReportAreListedAndLeftOut) {
    const struct {
        const char* name;
        const char* sql;
        const char* error;
        const char* missing;  // the movement left out
    } cases[] = {
        {"a fund unit without a RUN",
         "UPDATE YQ_TRA_OMD_DET_RF SET Instrumento = 'CFM' WHERE Folio_Interno = '9221'",
         "Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia Para RUNFONDO ;CMPC", "9221 OC"},
        {"a currency without code",
         "UPDATE YQ_TRA_OMD_DET_RF SET Moneda_Instrum = 'XXX' WHERE Folio_Interno = '9222'",
         "Codigo Equivalencia(SUSESO):  : No existe Código de Equivalencia Para Moneda ;XXX", "9222 OC"},
        {"an issuer without credential",
         "UPDATE YQ_SYS_IDENTIDAD SET Credencial = NULL WHERE Codigo_Identidad = 'CMPC'",
         "Datos Emisor :  : No existe Credencial,para Emisor ;CMPC", "9223 OV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv local{test::TestEnv::WithDemoData};
        test::startDemoUserSession();
        {
            core::Query q(local.db());
            for (const char* sql : kFixture)
                q.exec(QString::fromUtf8(sql));
            q.exec(QString::fromUtf8(c.sql));
        }
        mutual_runs::MutualErrorList lista{30};
        core::NullProgress p;
        mutual_runs::MutualPeriodInputs in{u"VIDA01"_s, core::EncodeDate(2023, 1, 1),
                                           core::EncodeDate(2024, 1, 31)};
        EXPECT_EQ(mutuals_suseso::runDetalleRv(kCaption, in, lista, p).fin, MutualRunOutcome::Fin::Terminado);
        QStringList textos;
        for (int r : lista.T_Paradox.rows())
            textos << lista.T_Paradox.at(r, u"Modulo_Error"_s).asString();
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.error))) << textos.join(u"; "_s).toStdString();
        const QStringList clave = QString::fromUtf8(c.missing).split(u' ');
        core::Query q(local.db());
        q.prepare(
            u"SELECT COUNT(*) FROM YQ_SUS_DETALLE_RV WHERE FOLIO_INTERNO = :f AND TIPO_OPERACION = :t"_s);
        q.bind(u":f"_s, clave[0]);
        q.bind(u":t"_s, clave[1]);
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.asInt(0), 0);
    }
}

TEST_F(SusesoDetalleRv, AFailedInsertLeavesTheTableAsItWas) {
    exec(
        u"INSERT INTO YQ_SUS_DETALLE_RV (EMPRESA, CARTERA, FECHA_PROCESO, FOLIO_INTERNO, ITEM_OMD)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-01-31', '1', 1)"_s);
    const test::TableSnapshot before(env, {u"YQ_SUS_DETALLE_RV"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUS_DETALLE_RV"_s, 2));
    const MutualRunOutcome out = run();
    EXPECT_EQ(out.fin, MutualRunOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUS_DETALLE_RV"_s}), before);
    EXPECT_NE(env.ui().lastMessage().text, u"Proceso Finalizado..."_s);
    EXPECT_TRUE(
        errorTexts().contains(u"BASE DE DATOS :  : ERROR al Insertar Registro en Tabla YQ_SUS_DETALLE_RV "_s))
        << errorTexts().toStdString();
}

TEST_F(SusesoDetalleRv, TheFileReadsBackFieldByField) {
    ASSERT_EQ(run().fin, MutualRunOutcome::Fin::Terminado);
    exec(u"DELETE FROM YQ_SUS_DETALLE_RV WHERE NOT (FOLIO_INTERNO = '9221')"_s);
    QTemporaryDir dir;
    const QString ruta = mutuals_suseso::writeSusesoStockFile(
        mutuals_suseso::SusesoStock::DetalleRentaVariable, dir.path(), core::EncodeDate(2024, 1, 31));
    EXPECT_TRUE(ruta.endsWith(u"/SUSDETRV240131.TXT"_s)) << ruta.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(
        lineas[0],
        u"TIPO_FONDO;FOLIO_INTERNO;ITEM_OMD;FECHA_OPERACION;TIPO_OPERACION;RUT_EMISOR;RUN_FONDO;INSTRUMENTO;"
        "NEMOTECNICO;SERIE;VALOR_NOMINAL;MONEDA_INSTRUM;VALOR_OPERACION_MC;PRECIO_UNITARIO;PROHIBICION;"
        "RELACIONADO;CLASIF_RIESGO"_s);
    const QStringList campos = lineas[1].split(u';');
    ASSERT_EQ(campos.size(), 17) << lineas[1].toStdString();
    const QStringList esperados = {
        u"A"_s,    u"9221"_s,  u"1"_s,    u"2023-03-10"_s, u"OC"_s,      u"90222000-3"_s, QString(), u"ACC"_s,
        u"CMPC"_s, u"UNICA"_s, u"1000"_s, u"$$"_s,         u"1750000"_s, u"1750"_s,       u"N"_s,    u"NR"_s};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(campos[i], esperados[i]) << "field " << i << ": " << lineas[1].toStdString();
}
