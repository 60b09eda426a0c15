// The demo bonds during a batch valuation: their descriptors, formulas and instruments come from
// the caches the run loads.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using core::EncodeDate;

class DescriptorDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(day - 31, day, day, false, false, false,
                                                                    QString(), QString());
        // Whatever is answered from here on comes from the caches.
        env.exec(
            u"DELETE FROM YQ_FIN_DESCRIPTOR; DELETE FROM YQ_FIN_FORMULAS; DELETE FROM YQ_FIN_MET_PMARGEN"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    const TDateTime day = EncodeDate(2024, 6, 28);
};

TEST_F(DescriptorDemo, BondsOfTheDemoFromTheCache) {
    struct Case {
        QString emisor, instrumento, serie;
        QString unidad;
        double tasa;
        double base;
        QString amortizacion;
    } cases[] = {
        {u"BCENTRAL"_s, u"BCU"_s, u"BCU0300130"_s, u"UF"_s, 3.00, 100, u"BULLET"_s},
        {u"CMPC"_s, u"BE"_s, u"H"_s, u"UF"_s, 2.20, 1000, u"BULLET"_s},
        {u"BESTADO"_s, u"BB"_s, u"D"_s, u"CLP"_s, 4.50, 1000000, u"AMORT"_s},
        {u"CMPC"_s, u"BE"_s, u"U"_s, u"USD"_s, 4.375, 1000, u"BULLET"_s},
    };
    for (const Case& c : cases) {
        TReg_descriptor r;
        QString title, message;
        bool result = false;
        DM_ComunInversiones().Carga_Descriptor(c.emisor, c.instrumento, c.serie, r, title, message, result);
        ASSERT_TRUE(result) << c.serie.toStdString();
        EXPECT_EQ(r.UNIDAD_MON, c.unidad);
        EXPECT_EQ(r.TASA_EMISION, c.tasa);
        EXPECT_EQ(r.BASE_CONVERSION, c.base);
        EXPECT_EQ(r.TIPO_AMORTIZAC, c.amortizacion);
        EXPECT_EQ(r.NRO_CUPONES, 20);
        EXPECT_EQ(r.PERIODO_PAGO, 6);
        EXPECT_TRUE(r.bSin_Tasa_en_Flujos);  // all fixed-rate

        TRegFormulaPAR par;
        TRegFormulaTIR tir;
        DM_FuncionesMemory().carga_parametros_formulas_Mem(r.COD_CALC_PAR_D, r.COD_CALC_TIR_D, par, result,
                                                           message, title, tir);
        EXPECT_TRUE(result) << c.serie.toStdString();
        EXPECT_EQ(par.Valoriza_Sobre, u"FLUFUT"_s);
        EXPECT_EQ(tir.Aplica_Redondeo_UM, u"S"_s);
    }
}

TEST_F(DescriptorDemo, TheCmpcBondGainedItsEarlyRedemptionInOctober2023) {
    TReg_descriptor r;
    QString title, message;
    bool result = false;
    DM_ComunInversiones().Carga_Descriptor(u"CMPC"_s, u"BE"_s, u"H"_s, r, title, message, result);
    EXPECT_EQ(r.OPCION_PREPAGO, u"S"_s);  // the latest version
    EXPECT_EQ(r.FECHA_PREPAGO, EncodeDate(2026, 4, 1));
    EXPECT_EQ(r.PRECIO_PREPAGO, 100.5);
    DM_ComunInversiones().Carga_Descriptor_Vig(u"CMPC"_s, u"BE"_s, u"H"_s, EncodeDate(2022, 12, 30), r, title,
                                               message, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(r.FECHA_VIG, EncodeDate(2019, 4, 1));
    EXPECT_EQ(r.OPCION_PREPAGO, u"N"_s);
    EXPECT_EQ(r.FECHA_PREPAGO, 0);
    EXPECT_EQ(r.PRECIO_PREPAGO, 0);
    DM_ComunInversiones().Carga_Descriptor_Vig(u"CMPC"_s, u"BE"_s, u"H"_s, EncodeDate(2019, 3, 29), r, title,
                                               message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(message, u"No existe descriptor para: CMPC - BE - H - 29/03/2019"_s);
}

TEST_F(DescriptorDemo, DiscountNotesHaveNoDescriptorAndAMarginFormulaIsDefined) {
    QString siNo, par, tir, formulaPar, formulaTir;
    bool result = false;
    DM_FuncionesMemory().Leer_Instrumento_Mem(u"PDBC"_s, siNo, par, tir, result, formulaPar, formulaTir);
    EXPECT_TRUE(result);
    EXPECT_EQ(siNo, u"N"_s);
    EXPECT_EQ(formulaTir, u"PTEDESC"_s);
    TReg_descriptor r;
    QString title, message;
    DM_ComunInversiones().Carga_Descriptor(u"BCENTRAL"_s, u"PDBC"_s, u"PDBC-250925"_s, r, title, message,
                                           result);
    EXPECT_FALSE(result);

    TRegParamMargen margen;
    DM_FuncionesMemory().Parametros_Margen_Mem(u"PTEMARG"_s, day, margen, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(margen.Cod_Valor1, u"TIREMI"_s);
    EXPECT_EQ(margen.Cod_Valor2, u"CONSTANTE"_s);
    EXPECT_EQ(margen.Operacion, u"+"_s);
    EXPECT_EQ(margen.Constante_2, 0.75);
    EXPECT_EQ(margen.Fecha_Desde, EncodeDate(2020, 1, 1));
}

}  // namespace
