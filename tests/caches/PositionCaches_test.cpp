// What became of a purchase item: repo legs counted over their life, sales by date, and unpaid
// instalments from the latest provision on or before the date. Expected nominals are the legs'
// own amounts added by hand.
#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/Dates.h"
#include "support/TestEnv.h"

namespace {

using test::dmy;

// Purchase CRF 77 item 1 of EMP. Repo legs (VTP) against it: 300 from 10/06 to 20/06, 200 from
// 15/06 to 30/06; one against item 2, one of another company and one annulled, all of 1,000.
// Sales (VRF): 100 on 05/06 paid 07/06, 50 on 12/06 paid 14/06.
void operaciones(test::TestEnv& env) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VTP', 'PACTO');"
        "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('VRF', 'VENTA');"
        "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Fecha_De_Pago, Fecha_Vcto_Pacto)"
        " VALUES ('EMP', 'VTP', '501', '2024-06-10', '2024-06-10', '2024-06-20'),"
        "        ('EMP', 'VTP', '502', '2024-06-15', '2024-06-15', NULL),"
        "        ('EMP', 'VTP', '503', '2024-06-01', '2024-06-01', '2024-12-31'),"
        "        ('OTRA', 'VTP', '504', '2024-06-01', '2024-06-01', '2024-12-31'),"
        "        ('EMP', 'VTP', '505', '2024-06-01', '2024-06-01', '2024-12-31'),"
        "        ('EMP', 'VRF', '601', '2024-06-05', '2024-06-07', NULL),"
        "        ('EMP', 'VRF', '602', '2024-06-12', '2024-06-14', NULL);"
        "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Valor_Nominal, Fecha_Vcto_Pacto,"
        " Empresa_Rel, Transaccion_Rel, Folio_Interno_Rel, Item_Omd_Rel)"
        " VALUES ('EMP', 'VTP', '501', 1, 300, NULL, 'EMP', 'CRF', '77', 1),"
        "        ('EMP', 'VTP', '502', 1, 200, '2024-06-30', 'EMP', 'CRF', '77', 1),"
        "        ('EMP', 'VTP', '503', 1, 1000, NULL, 'EMP', 'CRF', '77', 2),"
        "        ('OTRA', 'VTP', '504', 1, 1000, NULL, 'OTRA', 'CRF', '77', 1),"
        "        ('EMP', 'VTP', '505', 1, 1000, NULL, 'EMP', 'CRF', '77', 1),"
        "        ('EMP', 'VRF', '601', 1, 100, NULL, 'EMP', 'CRF', '77', 1),"
        "        ('EMP', 'VRF', '602', 1, 50, NULL, 'EMP', 'CRF', '77', 1);"
        "INSERT INTO YQ_CTR_ANULACION (Empresa, Transaccion, Folio) VALUES ('EMP', 'VTP', '505');"));
}

}  // namespace

TEST(RepoNominals, ALegCountsFromItsOperationDayUntilTheDayBeforeItsMaturity) {
    test::TestEnv env;
    operaciones(env);
    struct Caso {
        TDateTime fecha;
        double pactados;
    } casos[] = {
        {dmy(9, 6, 2024), 0},     // before both legs
        {dmy(10, 6, 2024), 300},  // the first leg's operation day
        {dmy(15, 6, 2024), 500},  // both (the second leg's maturity is its own, not the header's)
        {dmy(20, 6, 2024), 200},  // the first leg matures: no longer committed
        {dmy(30, 6, 2024), 0},
    };
    DM_FuncionesMemory().Carga_Nominales_Pactados_Mem(QStringLiteral("EMP"), dmy(30, 6, 2024));
    for (const Caso& c : casos) {
        double pactados = -1, reales = -1;
        // The server date asks the same legs at another date.
        DM_FuncionesMemory().Determina_Nominales_Pactados_Mem(c.fecha, dmy(15, 6, 2024), QStringLiteral("EMP"),
                                                              QStringLiteral("CRF"), QStringLiteral("77"), 1, pactados,
                                                              reales);
        EXPECT_DOUBLE_EQ(pactados, c.pactados) << core::DateToStr(c.fecha).toStdString();
        EXPECT_DOUBLE_EQ(reales, 500);
    }
    // A folio that is not a number, and a purchase without legs.
    for (const char* folio : {"77A", "78", ""}) {
        double pactados = -1, reales = -1;
        DM_FuncionesMemory().Determina_Nominales_Pactados_Mem(dmy(15, 6, 2024), dmy(15, 6, 2024), QStringLiteral("EMP"),
                                                              QStringLiteral("CRF"), QString::fromLatin1(folio), 1,
                                                              pactados, reales);
        EXPECT_EQ(pactados, 0) << folio;
        EXPECT_EQ(reales, 0) << folio;
    }
}

TEST(SoldNominals, ByOperationDateAndTheSalesStillInSettlement) {
    test::TestEnv env;
    operaciones(env);
    // A run loads the sales up to its last date; the look-up then asks any earlier one.
    DM_FuncionesMemory().Carga_Nominales_Vendidos_Mem(QStringLiteral("EMP"), dmy(30, 6, 2024));
    double vendidos = -1, reales = -1, enLiquidacion = -1;
    DM_FuncionesMemory().Determina_Nominales_Vendidos_Mem(dmy(6, 6, 2024), dmy(30, 6, 2024), dmy(13, 6, 2024),
                                                          QStringLiteral("EMP"), QStringLiteral("CRF"),
                                                          QStringLiteral("77"), 1, vendidos, reales, enLiquidacion);
    EXPECT_DOUBLE_EQ(vendidos, 100);     // sold by 06/06
    EXPECT_DOUBLE_EQ(reales, 150);       // sold by 30/06: the repo legs are not sales
    EXPECT_DOUBLE_EQ(enLiquidacion, 50); // sold by 13/06 and paid on 14/06
}

TEST(UnpaidInstalments, TheLatestProvisionOnOrBeforeTheDate) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_RES_PROVISION (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd,"
        " DIVIDENDO_IMPAGO_UM, NRO_DIVIDENDOS_IMP)"
        " VALUES ('2024-04-30', 'EMP', 'C1', 'CRF', '90', 1, 12.5, 1),"
        "        ('2024-05-31', 'EMP', 'C1', 'CRF', '90', 1, 30.25, 3),"
        "        ('2024-07-31', 'EMP', 'C1', 'CRF', '90', 1, 99, 9),"
        "        ('2024-05-31', 'EMP', 'C1', 'CRF', '90', 2, NULL, 4);"));
    struct Caso {
        TDateTime fecha;
        double item;
        double monto;
        double cuotas;
    } casos[] = {
        {dmy(30, 6, 2024), 1, 30.25, 3},  // May's closing, not July's
        {dmy(30, 4, 2024), 1, 12.5, 1},
        {dmy(31, 3, 2024), 1, 0, 0},      // nothing closed yet
        {dmy(30, 6, 2024), 2, 0, 0},      // a provision without unpaid amount is none
    };
    for (const Caso& c : casos) {
        DM_FuncionesMemory().Carga_Folios_Impagos_Mem(c.fecha);
        double monto = -1, cuotas = -1;
        DM_FuncionesMemory().Cupones_Impagos_Mem(QStringLiteral("EMP"), QStringLiteral("CRF"), QStringLiteral("90"),
                                                 c.item, c.fecha, monto, cuotas);
        EXPECT_DOUBLE_EQ(monto, c.monto) << core::DateToStr(c.fecha).toStdString();
        EXPECT_DOUBLE_EQ(cuotas, c.cuotas) << core::DateToStr(c.fecha).toStdString();
    }
}
