// The exception cache answers what the database routine answers, coupon by coupon and date by date.
#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "session/dmBaseDatos.h"
#include "support/TestEnv.h"

namespace {

struct Answer {
    bool found = false;
    double ptje = 0;
    QString indice;
    QString pagaReajuste;
};

Answer fromCache(double cupon, TDateTime fecha) {
    Answer a;
    QString t0, t1, noInteres, soloVctos, noNegativos;
    TDateTime d0 = 0, d1 = 0;
    DM_FuncionesMemory().Verifica_Excepcion_Variacion_Cambiaria_Vigente_Mem(
        QStringLiteral("CMPC"), QStringLiteral("BE"), QStringLiteral("Z"), cupon, fecha, a.ptje, a.indice, t0,
        t1, d0, d1, a.pagaReajuste, noInteres, soloVctos, noNegativos, a.found);
    return a;
}

// The series' rows read straight from the table, without the module's cache.
Answer fromDatabase(double cupon, TDateTime fecha) {
    Answer a;
    ExchangeVariationCache rows;
    rows.loadSeries(dmBaseDatos().Conexion_BaseDatos, QStringLiteral("CMPC"), QStringLiteral("BE"),
                    QStringLiteral("Z"));
    TReg_Excepcion_Variacion_Cambiaria e;
    a.found = rows.find(QStringLiteral("CMPC"), QStringLiteral("BE"), QStringLiteral("Z"), cupon, fecha, e);
    a.ptje = e.fPtje_Aplica_Reajuste;
    a.indice = e.sCodigo_MondInd;
    a.pagaReajuste = e.sPaga_Reajuste_Capital;
    return a;
}

}  // namespace

TEST(ExchangeVariationCache, AgreesWithTheDatabaseAndKnowsOperationDependence) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Cupon_Desde, Cupon_Hasta, "
        "Fecha_Desde, Fecha_Hasta, Ptje_Aplica_Reajuste, Codigo_MondInd, Paga_Reajuste_Capital, "
        "Depende_de_Operacion) VALUES ('CMPC', 'BE', 'Z', 3, 5, '2024-01-01', NULL, 80, 'USD', 'SI', "
        "'SI');"));
    const TDateTime inForce = core::EncodeDate(2024, 6, 28);
    const TDateTime before = core::EncodeDate(2023, 12, 31);
    struct Case {
        double cupon;
        TDateTime fecha;
        bool found;
    } cases[] = {
        {2, inForce, false}, {3, inForce, true}, {5, inForce, true}, {6, inForce, false}, {4, before, false}};
    for (const Case& c : cases) {
        const Answer db = fromDatabase(c.cupon, c.fecha);
        const Answer mem = fromCache(c.cupon, c.fecha);
        EXPECT_EQ(db.found, c.found) << "coupon " << c.cupon;
        EXPECT_EQ(mem.found, c.found) << "coupon " << c.cupon;
        if (c.found) {
            EXPECT_DOUBLE_EQ(mem.ptje, 80);
            EXPECT_DOUBLE_EQ(mem.ptje, db.ptje);
            EXPECT_EQ(mem.indice, db.indice);
            EXPECT_EQ(mem.pagaReajuste.trimmed(), db.pagaReajuste.trimmed());
        }
    }
    EXPECT_TRUE(DM_FuncionesMemory().VarCamb_Depende_de_Operacion_Mem(
        QStringLiteral("CMPC"), QStringLiteral("BE"), QStringLiteral("Z")));
    EXPECT_FALSE(DM_FuncionesMemory().VarCamb_Depende_de_Operacion_Mem(
        QStringLiteral("CMPC"), QStringLiteral("BE"), QStringLiteral("H")));
}
