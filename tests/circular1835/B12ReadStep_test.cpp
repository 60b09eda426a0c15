// The B12 read step: the arrears brackets and tax-id splits as the rule's table gives them, the demo
// loan read at its closing (instalments, insurance in force, valuation and provision), the rows
// loaded by hand kept, a repeated run, the end message, and a database failure half way that keeps
// the earlier rows.
#include <gtest/gtest.h>

#include <memory>

#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/support/Pinned.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using generator::ReadOutcome;

namespace {

TEST(B12Arrears, BracketsFollowTheDaysThenTheYears) {
    const struct {
        int dias;
        double anos;
        const char* tramo;
    } cases[] = {
        {-1, 0, "0"},
        {0, 0, "0"},
        {1, 0, "1"},
        {29, 0, "1"},
        {30, 0, "2"},
        {59, 0, "2"},
        {60, 0, "3"},
        {89, 0, "3"},
        {90, 0, "4"},
        {179, 0, "4"},
        {180, 0, "5"},
        {364, 0.99, "5"},
        {400, 1, "6"},
        {800, 2, "7"},
        {1100, 3, "8"},
        {1500, 4, "9"},
        {3000, 8, "9"},
        // Years counted as calendar years ignore the days: 28 December to 3 January.
        {6, 1, "6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(circular1835::b12::morosidad(c.dias, c.anos), QLatin1String(c.tramo))
            << c.dias << " " << c.anos;
}

TEST(B12TaxIds, AreSplitAtTheirHyphen) {
    test::TestEnv env;
    const struct {
        const char* rut;
        double numero;
        const char* digito;
        bool ok;
    } cases[] = {
        {"12345678-K", 12345678, "K", true},
        {"K", 0, "K", true},
        {"-5", 0, "5", true},
        {"12.345.678-5", 0, "5", false},
    };
    for (const auto& c : cases) {
        double numero = -1;
        QString digito;
        EXPECT_EQ(circular1835::b12::splitRut(QString::fromLatin1(c.rut), numero, digito), c.ok) << c.rut;
        if (c.ok) {
            EXPECT_EQ(numero, c.numero) << c.rut;
        }
        EXPECT_EQ(digito, QLatin1String(c.digito)) << c.rut;
    }
    double rut = -1;
    QString dv = u"x"_s;
    circular1835::b12::Obtiene_Rut_Seguro(u"INCENDIO"_s, QString(), dv, rut, u"96571220-8"_s);
    EXPECT_EQ(rut, 0);
    EXPECT_EQ(dv, QString());
    circular1835::b12::Obtiene_Rut_Seguro(u"INCENDIO"_s, u"INCENDIO"_s, dv, rut, u"96571220-8"_s);
    EXPECT_EQ(rut, 96571220);
    EXPECT_EQ(dv, u"8"_s);
}

class B12ReadStepTest : public ::testing::Test {
  protected:
    B12ReadStepTest() {
        test::startDemoUserSession();
        DM_Global_Var().bCierre = true;  // no questions, no end messages
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 6, 30);
    }
    ReadOutcome run() { return circular1835::ejecutaLecturaB12(form, errores); }
    QString value(const QString& column, const QString& origen = u"PROCESO"_s) {
        return env.db()
            .scalar(u"SELECT "_s + column + u" FROM YQ_SUP_1835_B12 WHERE ORIGEN = :o"_s, {{u":o"_s, origen}})
            .toString();
    }
    int rows() { return env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B12"_s).toInt(); }

    test::TestEnv env{test::TestEnv::WithDemoData};
    generator::Inputs form;
    generator::ErrorList errores{60};
};

TEST_F(B12ReadStepTest, TheDemoLoanIsReadWithItsArrearsInsuranceAndResults) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B12 (EMPRESA, CARTERA, FECHA_PROCESO, CODIGO_PRESTAMO, ORIGEN)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-06-30', 'MANUAL1', 'CARGA')"_s);
    const ReadOutcome out = run();
    ASSERT_EQ(out.fin, ReadOutcome::Fin::Terminado);
    ASSERT_TRUE(errores.empty()) << errores.rows().front().moduloError.toStdString();
    EXPECT_EQ(out.insertados, 1);
    EXPECT_EQ(value(u"CODIGO_PRESTAMO"_s), u"PR2024001"_s);
    // 15 May and 15 June unpaid (8.5 UF each); the oldest 46 days overdue.
    EXPECT_EQ(value(u"CUOTAS_IMPAGAS_UM"_s).toDouble(), 17);
    EXPECT_EQ(value(u"MOROSIDAD"_s), u"2"_s);
    EXPECT_GT(value(u"CUOTAS_IMPAGAS_MC"_s).toDouble(), 17 * 30000);
    EXPECT_EQ(value(u"SALDO_INSOLUTO_DEUDA_UM"_s).toDouble(), 180.25);
    EXPECT_DOUBLE_EQ(value(u"VALOR_FINAL_B12"_s).toDouble(), 6950.4007);
    EXPECT_EQ(value(u"MONTO_PROVISION"_s).toDouble(), 125000);
    EXPECT_EQ(value(u"MONTO"_s).toDouble(), 199.5);
    // Issued 1 January 2020, maturing 1 January 2030.
    EXPECT_EQ(value(u"PLAZO_PRESTAMO"_s).toDouble(), 120);
    EXPECT_EQ(value(u"UNIDAD_REAJUSTE"_s), u"UF"_s);
    EXPECT_EQ(value(u"RUT_DEUDOR"_s).toDouble(), 12345678);
    EXPECT_EQ(value(u"VER_DEUDOR"_s), u"5"_s);
    EXPECT_EQ(value(u"SEG_DESGRAVAMEN"_s) + value(u"SEG_INVALIDEZ"_s), u"SN"_s);
    EXPECT_EQ(value(u"RUT_ASEG_DESGRAVAMEN"_s).toDouble(), 96571220);
    EXPECT_EQ(value(u"DV_ASEG_DESGRAVAMEN"_s), u"8"_s);
    EXPECT_EQ(value(u"RUT_ASEG_OTRO"_s).toDouble(), 0);
    EXPECT_EQ(value(u"MODELO_DETERIORO"_s), u"SI"_s);
    EXPECT_EQ(value(u"CODIGO_PRESTAMO"_s, u"CARGA"_s), u"MANUAL1"_s);
    test::expectPinned(
        test::tableRows(env, u"SELECT * FROM YQ_SUP_1835_B12 ORDER BY ORIGEN, CODIGO_PRESTAMO"_s),
        u"B12DemoWorkRows"_s);

    // Run again: still one row of the step's.
    EXPECT_EQ(run().fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(rows(), 2);
}

TEST_F(B12ReadStepTest, PaymentsAndInsuranceEndingOnTheDateCountAsOutOfForce) {
    env.exec(
        u"UPDATE YQ_TES_EGRING SET FECHA_PAGO = '2024-06-30' WHERE FOLIO_INTERNO_OMD = '9651' AND FECHA_MOV "
        u"= '2024-05-15';"
        "UPDATE YQ_TES_EGRING SET FECHA_PAGO = '2024-07-01' WHERE FOLIO_INTERNO_OMD = '9651' AND FECHA_MOV = "
        "'2024-06-15';"
        "UPDATE YQ_SUP_PRESTAMOS_SEGUROS SET FECHA_HASTA = '2024-06-30' WHERE CODIGO_PRESTAMO = 'PR2024001'"_s);
    ASSERT_EQ(run().fin, ReadOutcome::Fin::Terminado);
    // Only the June instalment is unpaid at the date: 15 days overdue.
    EXPECT_EQ(value(u"CUOTAS_IMPAGAS_UM"_s).toDouble(), 8.5);
    EXPECT_EQ(value(u"MOROSIDAD"_s), u"1"_s);
    EXPECT_EQ(value(u"SEG_DESGRAVAMEN"_s), u"N"_s);
    EXPECT_EQ(value(u"RUT_ASEG_DESGRAVAMEN"_s).toDouble(), 0);
}

TEST_F(B12ReadStepTest, ALoanWithoutItsSeriesIsListedAndLeftOut) {
    env.exec(
        u"UPDATE YQ_TRA_OMD_DET_RF SET Nemotecnico = 'NOEXISTE', Serie = 'NOEXISTE', Tipo_Instrum = 'N' WHERE Folio_Interno = '9651'"_s);
    EXPECT_EQ(run().fin, ReadOutcome::Fin::Terminado);
    EXPECT_EQ(rows(), 0);
    ASSERT_FALSE(errores.empty());
    EXPECT_EQ(errores.rows().front().nemotecnico, u"NOEXISTE"_s);
}

// A user's run tells by its end message whether it listed errors, before the error report opens.
TEST_F(B12ReadStepTest, TheEndMessageSaysWhenTheRunListedErrors) {
    DM_Global_Var().bCierre = false;
    const struct {
        bool sinSerie;
        const char* fin;
        bool reporte;
    } cases[] = {{false, "Proceso Finalizado", false}, {true, "Proceso Finalizado con errores", true}};
    for (const auto& c : cases) {
        if (c.sinSerie)
            env.exec(
                u"UPDATE YQ_TRA_OMD_DET_RF SET Nemotecnico = 'NOEXISTE', Serie = 'NOEXISTE',"
                " Tipo_Instrum = 'N' WHERE Folio_Interno = '9651'"_s);
        env.ui().clear();
        env.ui().answerQuestion(true);  // the second run replaces the first one's rows
        bool reporte = false;
        int mensajesAntesDelReporte = -1;
        generator::ReadOptions opciones;
        opciones.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        opciones.muestraErrores = [&] {
            reporte = true;
            mensajesAntesDelReporte = int(env.ui().messages().size());
        };
        EXPECT_EQ(circular1835::ejecutaLecturaB12(form, errores, opciones).fin, ReadOutcome::Fin::Terminado);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromLatin1(c.fin));
        EXPECT_EQ(env.ui().lastMessage().title, u"Generación Archivo B12 (1835)"_s);
        EXPECT_EQ(reporte, c.reporte);
        if (c.reporte)
            EXPECT_EQ(mensajesAntesDelReporte, int(env.ui().messages().size()));
    }
}

TEST_F(B12ReadStepTest, ADatabaseFailureHalfWayKeepsTheEarlierRows) {
    ASSERT_EQ(run().fin, ReadOutcome::Fin::Terminado);
    const test::TableSnapshot before(env, {u"YQ_SUP_1835_B12"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B12"_s, 1));
    EXPECT_EQ(run().fin, ReadOutcome::Fin::Fallido);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1835_B12"_s}), before);
}

}  // namespace
