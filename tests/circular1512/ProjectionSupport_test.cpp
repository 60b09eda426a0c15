// unity-build: separate (its file-local names repeat those of a file beside it)
// The projection's small routines: the final value of a unique instrument, the morosity write-off
// value, the item holding a line after re-allocations, and the trace file.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "support/TestEnv.h"

namespace {

TDateTime day(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

double finalValue(const QString& tipo, const QString& tasaBase) {
    Tdm_Proyeccion_Vctos dm;
    double value = -1;
    // 01/01/2024 to 01/07/2024: 180 days on 30-day months.
    dm.Valor_Final_Inst_Unicos(day(2024, 6, 28), tipo, day(2024, 1, 1), day(2024, 7, 1), tasaBase, 6.0, 1000000.0,
                               QStringLiteral("SINFORMULA"), value);
    return value;
}

TEST(UniqueInstrumentFinalValue, GrowsTheNominalByTheIssueRateOnTheBaseRatesTerms) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA)"
        " VALUES ('S360', 360, 'S', 30);"
        "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA)"
        " VALUES ('C360', 360, 'C', 30);"
        "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA)"
        " VALUES ('CERO', 0, 'C', 31);"
        "INSERT INTO YQ_FIN_TASA_BASE (cod_tasa_base, DIAS_BASE_TASA, TIPO_INTERES_TASA, BASE_MENSUAL_TASA)"
        " VALUES ('ACT', 365, 'S', 0)"));
    EXPECT_NEAR(finalValue(QStringLiteral("I"), QStringLiteral("S360")), 1030000.0, 1e-6);
    EXPECT_NEAR(finalValue(QStringLiteral("I"), QStringLiteral("C360")), 1000000.0 * std::sqrt(1.06), 1e-6);
    // A base without days falls back to 360 days, simple, 30-day months.
    EXPECT_NEAR(finalValue(QStringLiteral("I"), QStringLiteral("CERO")), 1030000.0, 1e-6);
    EXPECT_NEAR(finalValue(QStringLiteral("I"), QStringLiteral("NOEXISTE")), 1030000.0, 1e-6);
    // Calendar days: 182 from 01/01/2024 to 01/07/2024.
    EXPECT_NEAR(finalValue(QStringLiteral("I"), QStringLiteral("ACT")), 1000000.0 * (1 + 0.06 * 182 / 365), 1e-6);
}

TEST(UniqueInstrumentFinalValue, OtherNominalTypesKeepTheNominalWithoutTheDatabase) {
    test::TestEnv env;
    env.db().close();  // any statement would now fail
    EXPECT_EQ(finalValue(QStringLiteral("N"), QStringLiteral("S360")), 1000000.0);
}

TEST(DayDifference, ThreeKinds) {
    test::TestEnv env;
    const struct {
        TDateTime from, to;
        int kind;
        double days;
    } cases[] = {
        {day(2024, 1, 31), day(2024, 3, 1), 0, 30},
        {day(2024, 1, 31), day(2024, 3, 1), 1, 31},  // 30/01 to 01/03 on 30-day months
        {day(2024, 1, 1), day(2025, 1, 1), 2, 365},  // the leap day is not counted
        {day(2024, 1, 1), day(2025, 1, 1), 0, 366},
    };
    for (const auto& c : cases) {
        double days = -1;
        DM_Comun_Gestion().Diferencia_Dias(c.from, c.to, c.kind, days);
        EXPECT_EQ(days, c.days) << core::DateToStr(c.from).toStdString() << " kind " << c.kind;
    }
}

TEST(MorosityWriteOff, TheLatestVersionInForceAndTheRangeOfUnpaidCoupons) {
    test::TestEnv env;
    // Columns named: the matrix also holds the percentage written off the flows.
    for (const char* fila : {"'P1', '2023-01-01', NULL, 'BONO', 0, 99, 'VIEJO'",
                             "'P1', '2024-01-01', NULL, 'BONO', 1, 3, 'COMPRA'",
                             "'P1', '2024-01-01', NULL, 'BONO', 4, NULL, 'MERCADO'",
                             "'P1', '2024-06-01', '2024-06-10', 'BONO', 0, 99, 'VENCIDO'",
                             "'P2', '2024-01-01', NULL, 'BONO', 0, 99, 'OTRO'"}) {
        env.exec(QStringLiteral("INSERT INTO YQ_SUP_CAST_MOROSIDAD (PROCESO, FECHA_DESDE, FECHA_HASTA, INSTRUMENTO,"
                                " MESES_DESDE, MESES_HASTA, VALOR_ASIGNA) VALUES (%1)")
                     .arg(QLatin1String(fila)));
    }
    Tdm_Proyeccion_Vctos dm;
    const TDateTime at = day(2024, 6, 28);
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("BONO"), at, QStringLiteral("P1"), 2), u"COMPRA");
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("BONO"), at, QStringLiteral("P1"), 3), u"COMPRA");
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("BONO"), at, QStringLiteral("P1"), 40), u"MERCADO");
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("BONO"), at, QStringLiteral("P1"), 0), u"");
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("LETRA"), at, QStringLiteral("P1"), 2), u"");
    EXPECT_EQ(dm.Morosidad_Mdo_Cpa(QStringLiteral("BONO"), day(2023, 6, 1), QStringLiteral("P1"), 2), u"VIEJO");
}

TEST(ItemAfterReallocations, FollowsTheTraceToTheLastItem) {
    test::TestEnv env;
    env.exec(QStringLiteral(
        "INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento,"
        " Fecha_Movimiento, Empresa) VALUES ('EMP', 'CPA', '10', 3, 1, '2024-02-01', 'EMP');"
        "INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento,"
        " Fecha_Movimiento, Empresa) VALUES ('EMP', 'CPA', '10', 7, 3, '2024-03-01', 'EMP');"
        // A trace leading back to an earlier item.
        "INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento,"
        " Fecha_Movimiento, Empresa) VALUES ('EMP', 'CPA', '20', 2, 1, '2024-02-01', 'EMP');"
        "INSERT INTO YQ_TRA_OMD_TRAZA (Empresa_Omd, Transaccion_Omd, Folio_Interno_Omd, Item_Omd, Item_Movimiento,"
        " Fecha_Movimiento, Empresa) VALUES ('EMP', 'CPA', '20', 1, 2, '2024-03-01', 'EMP')"));
    Tdm_Proyeccion_Vctos dm;
    double item = -1;
    dm.recursivo_ventas(QStringLiteral("10"), 1, QStringLiteral("CPA"), QStringLiteral("EMP"), day(2024, 1, 1), item);
    EXPECT_EQ(item, 7.0);
    dm.recursivo_ventas(QStringLiteral("10"), 1, QStringLiteral("CPA"), QStringLiteral("EMP"), day(2024, 2, 15), item);
    EXPECT_EQ(item, 1.0);  // moved before the date: the line stays where it is
    dm.recursivo_ventas(QStringLiteral("10"), 5, QStringLiteral("CPA"), QStringLiteral("EMP"), day(2024, 1, 1), item);
    EXPECT_EQ(item, 5.0);
    dm.recursivo_ventas(QStringLiteral("20"), 1, QStringLiteral("CPA"), QStringLiteral("EMP"), day(2024, 1, 1), item);
    EXPECT_EQ(item, 2.0);  // ends instead of going round
}

TEST(ProjectionTrace, OneLinePerStepPaddedTo100InWindows1252) {
    test::TestEnv env(test::TestEnv::WithDemoData);  // the server-time command
    QTemporaryDir dir;
    EXPECT_EQ(Tdm_Proyeccion_Vctos::Nombre_Archivo_Log(dir.path(), QStringLiteral("28/06/2024")),
              dir.path() + QStringLiteral("/ProyVctos280624.TXT"));
    Tdm_Proyeccion_Vctos dm;
    dm.bImplica_LOG = true;
    dm.sArchivo_Log = Tdm_Proyeccion_Vctos::Nombre_Archivo_Log(dir.path(), QStringLiteral("28/06/2024"));
    dm.Abre_Log();
    dm.Log_Paso(QStringLiteral("1001"), 2, QStringLiteral(" Cargando Descriptor"));
    dm.sMensaje_Log = QString(120, u'x') + QStringLiteral("ñ");
    dm.Escribe_Log();
    EXPECT_FALSE(QFile::exists(dm.sArchivo_Log));  // in place only when the run ends
    dm.Cierra_Log();

    QFile file(dm.sArchivo_Log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 101);
    EXPECT_TRUE(lines[0].endsWith('\r'));
    EXPECT_TRUE(lines[0].contains(" Folio 1001 Item  2 Cargando Descriptor")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QByteArray(120, 'x') + "\xf1\r");
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST(ProjectionTrace, NothingIsWrittenWithoutTheSettingAndAClosedFileRaises) {
    test::TestEnv env;
    QTemporaryDir dir;
    Tdm_Proyeccion_Vctos dm;
    dm.sArchivo_Log = dir.filePath(QStringLiteral("ProyVctos280624.TXT"));
    dm.Abre_Log();
    dm.Log_Paso(QStringLiteral("1"), 1, QStringLiteral(" Paso"));
    dm.Cierra_Log();
    EXPECT_FALSE(QFile::exists(dm.sArchivo_Log));
    dm.sMensaje_Log = QStringLiteral("x");
    EXPECT_THROW(dm.Escribe_Log(), TextFileError);
}

}  // namespace
