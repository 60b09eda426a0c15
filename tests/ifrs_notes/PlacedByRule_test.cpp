// Positions of note 8.1 placed by rule: deposits that mature within 90 days of the closing are cash
// equivalents (without the parameter ('SUPERB1', 'EFECTEQUIV') their values cancel out), and a
// derivative has no price level.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "ifrs_notes/CostoRazonable.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Note 8.1 at 31/01/2025 over VIDA01, classified by IFRS81; the errors it listed.
QStringList computeNote() {
    core::NullProgress progress;
    ifrs_notes::NoteRun run;
    run.closing = core::EncodeDate(2025, 1, 31);
    run.company = u"CORDILLERA"_s;
    run.portfolios = {u"VIDA01"_s};
    run.classification = u"IFRS81"_s;
    run.progress = &progress;
    QStringList errors;
    run.error = [&](const QString& modulo, const QString& texto) { errors << modulo + u": "_s + texto; };
    ifrs_notes::CostoRazonableInputs inputs{u"NIVEL1"_s, u"NIVEL2"_s, u"NIVEL3"_s, {}, {}, {}};
    ifrs_notes::Valida_Instrum_IFRS_Razonable(run, inputs);
    return errors;
}

const QString kPosition =
    u"INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, "
    u"Emisor,"
    " Instrumento, Serie, Nemotecnico, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo,"
    " Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo) VALUES ('2025-01-31', 'CORDILLERA', 'VIDA01', '%1',"
    " '5001', 1, 'BESTADO', '%2', 'X', 'X-1', '%3', 1000, 1000, 1010, 'N', 'NEGOC', 'NIVEL1')"_s;

}  // namespace

TEST(PlacedByRule, ADerivativeHasNoLevelAndItsEffectIsMinusItsBookValue) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CFWX', 'COMPRA'), ('CFWX', 'DERIVADO');"_s +
        kPosition.arg(u"CFWX"_s, u"BCU"_s, u"2030-01-01"_s));
    const QStringList errors = computeNote();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.exec(
        u"SELECT Valor_Nivel1 + Valor_Nivel2 + Valor_Nivel3, Valor_Libro, Efecto_RV, Efecto_RF FROM YQ_COSTO_RAZONABLE"_s);
    ASSERT_TRUE(q.next()) << errors.join(u"; "_s).toStdString();
    EXPECT_EQ(q.asDouble(0), 0);
    EXPECT_EQ(q.asDouble(1), 1000);
    EXPECT_EQ(q.asDouble(2), 0);
    EXPECT_EQ(q.asDouble(3), -1000);  // OCI: BCU is not in an exception classification
}

TEST(PlacedByRule, ADepositWithin90DaysCancelsOutUnlessTheParameterExists) {
    struct Case {
        const char* maturity;
        bool parameter;
        double nivel1;
        double libro;
    };
    // Closing 31/01/2025: 89 days later is 30/04/2025.
    const Case cases[] = {
        {"2025-04-30", false, 0, 0},  // reversed: both values sum to 0 and no ledger gives a book value
        {"2025-05-01", false, 1010, 1000},
        {"2025-04-30", true, 1010, 1000},
    };
    for (const Case& c : cases) {
        test::TestEnv env(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        env.exec(
            u"INSERT INTO YQ_SYS_EQUIVALEN (Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, Fecha_Desde, "
            u"Codigo_Equiv)"
            " VALUES ('SVS-1835', 'INSTRUM', 'DPX', '2000-01-01', 'DPC');"
            "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'DPC', "
            "'IFRS81', 8);"
            "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            "Item_Omd, Emisor,"
            " Instrumento, Serie, Nemotecnico, Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo,"
            " Comprometido, Motivo_Inv, Tipo_Tasa_Precio_Mdo) VALUES ('2025-01-31', 'CORDILLERA', 'VIDA01', "
            "'CRF',"
            " '5001', 1, 'BESTADO', 'DPX', 'X', 'DPX-1', '%1', 1000, 1000, 1010, 'N', 'NEGOC', 'NIVEL1')"_s
                .arg(QString::fromLatin1(c.maturity)));
        if (c.parameter)
            env.exec(
                u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('SUPERB1', 'EFECTEQUIV', '')"_s);
        const QStringList errors = computeNote();

        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(u"SELECT Valor_Nivel1, Valor_Libro, Nodo, Instrumento_Equiv FROM YQ_COSTO_RAZONABLE"_s);
        ASSERT_TRUE(q.next()) << c.maturity << errors.join(u"; "_s).toStdString();
        EXPECT_EQ(q.asDouble(0), c.nivel1) << c.maturity << " " << c.parameter;
        EXPECT_EQ(q.asDouble(1), c.libro) << c.maturity << " " << c.parameter;
        EXPECT_EQ(q.asDouble(2), 8);
        EXPECT_EQ(q.asString(3), u"DPC"_s);
        EXPECT_FALSE(q.next());
    }
}
