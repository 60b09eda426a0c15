// The descriptor, formula and margin caches on their own: what they answer when nothing is loaded,
// which formula or margin row they pick, and their reload by the bulk load.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using core::EncodeDate;

class DescriptorCaches : public test::DbTest {
  protected:
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
};

const QString kDescriptor =
    u"INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Tasa_Emision)"
    " VALUES ('CMPC', 'BE', 'H', '2019-04-01', %1)"_s;

TEST_F(DescriptorCaches, DescriptorsAreNeverLoadedByTheLookUp) {
    env.exec(kDescriptor.arg(2.2));
    EXPECT_FALSE(m.descriptorsLoaded());
    TReg_descriptor r;
    QString title, message;
    bool result = true;
    m.Carga_Descriptor_Mem(u"CMPC"_s, u"BE"_s, u"H"_s, r, title, message, result);
    EXPECT_FALSE(result);
    EXPECT_EQ(title, u"Lectura de Descriptor"_s);
    EXPECT_EQ(message, u"No existe descriptor para: CMPC - BE - H"_s);
    m.Carga_Descriptor_Vig_Mem(u"CMPC"_s, u"BE"_s, u"H"_s, EncodeDate(2024, 6, 28), r, title, message,
                               result);
    EXPECT_FALSE(result);
    EXPECT_EQ(message, u"No existe descriptor para: CMPC - BE - H - 28/06/2024"_s);
    EXPECT_FALSE(m.descriptorsLoaded());
}

TEST_F(DescriptorCaches, EveryBulkLoadReadsTheDescriptorsAndFormulasAgain) {
    env.exec(kDescriptor.arg(2.2));
    env.exec(u"INSERT INTO YQ_FIN_FORMULAS (Codigo_Formula, Valoriza_Sobre) VALUES ('PARFIJA', 'FLUFUT')"_s);
    const TDateTime day = EncodeDate(2024, 6, 28);
    m.Carga_Valores_Memoria_Libros_Contables(day, day, day, false, false, false, QString(), QString());
    EXPECT_TRUE(m.descriptorsLoaded());
    env.exec(
        u"UPDATE YQ_FIN_DESCRIPTOR SET Tasa_Emision = 2.5; UPDATE YQ_FIN_FORMULAS SET Valoriza_Sobre = "
        "'SALINSOL'"_s);
    m.Carga_Valores_Memoria_Libros_Contables(day, day, day, false, false, false, QString(), QString());
    TReg_descriptor r;
    QString title, message;
    bool result = false;
    m.Carga_Descriptor_Mem(u"CMPC"_s, u"BE"_s, u"H"_s, r, title, message, result);
    ASSERT_TRUE(result);
    EXPECT_EQ(r.TASA_EMISION, 2.5);
    TRegFormulaPAR par;
    TRegFormulaTIR tir;
    m.carga_parametros_formulas_Mem(u"PARFIJA"_s, u"PARFIJA"_s, par, result, message, title, tir);
    EXPECT_EQ(par.Valoriza_Sobre, u"SALINSOL"_s);
}

TEST_F(DescriptorCaches, FormulaParametersOfBothCodesOrTheMissingOne) {
    env.exec(
        u"INSERT INTO YQ_FIN_FORMULAS VALUES ('PARFIJA', 'TASAEMI', 'TIR', 'PRECIO', 'TRAT1', '+', 0.5, "
        u"'SPV',"
        " 'N', 'S', 'FLUFUT', 'S', 'UF', 'INIPER', 'VCTPER', 'S', 'DEVEN', 'N', 's');"
        "INSERT INTO YQ_FIN_FORMULAS VALUES ('PTEFIJA', 'TASA_CERO', 'TAB30', 'PRECIO', 'TRAT2', '*', 1.5, "
        "NULL,"
        " 'S', 'N', 'PORCENPAR', 'N', NULL, NULL, NULL, 'N', NULL, 'S', 'S')"_s);
    TRegFormulaPAR par;
    TRegFormulaTIR tir;
    QString message, title;
    bool result = false;
    m.carga_parametros_formulas_Mem(u"PARFIJA"_s, u"PTEFIJA"_s, par, result, message, title, tir);
    ASSERT_TRUE(result);
    const QStringList parTexts = {par.Codigo_Formula,
                                  par.Cod_Utiliza_tasa,
                                  par.Codigo_Tasa,
                                  par.Cod_Utiliza_Precio,
                                  par.Tratamiento,
                                  par.Spread_Operacion,
                                  par.Spread_Variable,
                                  par.Valoriza_Acumulado,
                                  par.Dias_Habiles,
                                  par.Valoriza_Sobre,
                                  par.Aplica_Factor_Correccion,
                                  par.Mon_Ind_Correccion,
                                  par.Fecha_Desde_Corr,
                                  par.Fecha_Hasta_Corr,
                                  par.Aplica_Devengamiento,
                                  par.Tratam_Devengamiento,
                                  par.Aplica_Redondeo_UM,
                                  par.Ajuste_Calculo_Intereses};
    EXPECT_EQ(parTexts, QStringList({u"PARFIJA"_s, u"TASAEMI"_s, u"TIR"_s, u"PRECIO"_s, u"TRAT1"_s, u"+"_s,
                                     u"SPV"_s, u"N"_s, u"S"_s, u"FLUFUT"_s, u"S"_s, u"UF"_s, u"INIPER"_s,
                                     u"VCTPER"_s, u"S"_s, u"DEVEN"_s, u"N"_s, u"s"_s}));
    EXPECT_EQ(par.Spread_Factor, 0.5);
    EXPECT_EQ(tir.Codigo_Formula, u"PTEFIJA"_s);
    EXPECT_EQ(tir.Cod_Utiliza_tasa, u"TASA_CERO"_s);
    EXPECT_EQ(tir.Codigo_Tasa, u"TAB30"_s);
    EXPECT_EQ(tir.Cod_Utiliza_Precio, u"PRECIO"_s);
    EXPECT_EQ(tir.Spread_Factor, 1.5);
    EXPECT_EQ(tir.Valoriza_Sobre, u"PORCENPAR"_s);
    EXPECT_EQ(tir.Aplica_Redondeo_UM, u"S"_s);

    struct Case {
        QString par, tir, message;
    } cases[] = {
        {u"PARXX"_s, u"PTEFIJA"_s, u"No se encontro definición Fórmula PAR :PARXX"_s},
        {u"PARFIJA"_s, u"PTEXX"_s, u"No se encontro definición Fórmula TIR :PTEXX"_s},
        {u"PARXX"_s, u"PTEXX"_s, u"No se encontro definición Fórmula PAR :PARXX"_s},  // the par code first
    };
    for (const Case& c : cases) {
        TRegFormulaPAR keptPar;
        keptPar.Codigo_Formula = u"kept"_s;
        TRegFormulaTIR keptTir;
        keptTir.Codigo_Formula = u"kept"_s;
        m.carga_parametros_formulas_Mem(c.par, c.tir, keptPar, result, message, title, keptTir);
        EXPECT_FALSE(result);
        EXPECT_EQ(title, u"Parámetros para Formula"_s);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(keptPar.Codigo_Formula, u"kept"_s);
        EXPECT_EQ(keptTir.Codigo_Formula, u"kept"_s);
    }
}

TEST_F(DescriptorCaches, MarginParametersNewestRowValidAtTheDate) {
    const QString row =
        u"INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Cod_Valor1, Operacion, "
        "Numero_Decimales, constante_1, constante_2, Tasa_Conversion_2, Fecha_Carga) "
        "VALUES ('PTEMARG', '%1', %2, 'TIRMERC', '+', 4, %3, 0.25, 'TIR', '2020-01-02 09:30:00')"_s;
    env.exec(row.arg(u"2020-01-01"_s, u"'2020-12-31'"_s, u"1"_s));
    env.exec(row.arg(u"2021-01-01"_s, u"NULL"_s, u"2"_s));
    env.exec(row.arg(u"2022-06-01"_s, u"'2022-06-30'"_s, u"3"_s));
    env.exec(row.arg(u"2021-01-01"_s, u"NULL"_s, u"9"_s).replace(u"PTEMARG"_s, u"OTRA"_s));
    struct Case {
        TDateTime date;
        double constante;  // 0: none valid
    } cases[] = {
        {EncodeDate(2019, 12, 31), 0},      {EncodeDate(2020, 12, 31), 1}, {EncodeDate(2021, 6, 30), 2},
        {EncodeDate(2022, 6, 15) + 0.5, 3},  // the newest of two valid rows; the time does not count
        {EncodeDate(2022, 7, 1), 2},
    };
    for (const Case& c : cases) {
        TRegParamMargen p;
        p.Cod_Valor1 = u"kept"_s;
        bool found = false;
        m.Parametros_Margen_Mem(u"PTEMARG"_s, c.date, p, found);
        const std::string at = core::DateTimeToStr(c.date).toStdString();
        EXPECT_EQ(found, c.constante != 0) << at;
        EXPECT_EQ(p.Constante_1, c.constante) << at;
        EXPECT_EQ(p.Cod_Valor1, found ? u"TIRMERC"_s : u"kept"_s) << at;
    }
    TRegParamMargen p;
    bool found = false;
    m.Parametros_Margen_Mem(u"PTEMARG"_s, EncodeDate(2022, 6, 15), p, found);
    EXPECT_EQ(p.Operacion, u"+"_s);
    EXPECT_EQ(p.Numero_Decimales, 4);
    EXPECT_EQ(p.Constante_2, 0.25);
    EXPECT_EQ(p.Tasa_Conversion_2, u"TIR"_s);
    EXPECT_EQ(p.Fecha_Desde, EncodeDate(2022, 6, 1));
    EXPECT_EQ(p.Fecha_Hasta, EncodeDate(2022, 6, 30));
    EXPECT_EQ(core::DateTimeToStr(p.Fecha_Carga), u"02/01/2020 09:30:00"_s);
}

}  // namespace
