// The formula rules read from the database: validity by date, found and not found, and the cache
// twins answering the same.

#include <gtest/gtest.h>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "support/Dates.h"
#include "support/TestEnv.h"
#include "valuation/exceptions/FormulaExceptions.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using DM_Excepcion_Calculos::Metodo_Sin_Tasa_Referencia;
using DM_Excepcion_Calculos::Parametros_Margen;

using test::dmy;

TEST(FormulaExceptions, MethodWithoutReferenceRateByDate) {
    test::TestEnv env;
    // F1 changed method at the start of 2024; F2's only rule ended in 2022; F3's method is NULL; F4's
    // open rule of 2020 overlaps its rule of 2024 (the later start answers); F5's rule starts on a
    // date stored with a time of day, loaded from outside the program.
    env.exec(
        u"INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F1', '2020-01-01', '2023-12-31', 'ULTIMOVCTO');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F1', '2024-01-01', NULL, 'PROYSIMPLE');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F2', '2020-01-01', '2022-12-31', 'ULTIMOVCTO');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F3', '2020-01-01', NULL, NULL);"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F4', '2020-01-01', NULL, 'ULTIMOVCTO');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F4', '2024-01-01', NULL, 'PROYSIMPLE');"
        "INSERT INTO YQ_FIN_MET_SINTREF VALUES ('F5', '2024-06-28 00:00:00', NULL, 'PROYSIMPLE')"_s);
    struct Case {
        const char* formula;
        TDateTime day;
        const char* method;
    } cases[] = {
        {"F1", dmy(31, 12, 2019), ""},            // before any rule
        {"F1", dmy(1, 1, 2020), "ULTIMOVCTO"},    // first day of the first rule
        {"F1", dmy(31, 12, 2023), "ULTIMOVCTO"},  // its last day
        {"F1", dmy(1, 1, 2024), "PROYSIMPLE"},    // the open rule
        {"F1", dmy(1, 1, 2099), "PROYSIMPLE"},
        {"F2", dmy(1, 1, 2023), ""},  // the only rule ended before the date
        {"F2", dmy(30, 6, 2021), "ULTIMOVCTO"},
        {"F3", dmy(1, 1, 2024), ""},  // a NULL method
        {"F4", dmy(30, 6, 2023), "ULTIMOVCTO"},
        {"F4", dmy(30, 6, 2024), "PROYSIMPLE"},  // both in force: the later start
        {"F5", dmy(27, 6, 2024), ""},
        {"F5", dmy(28, 6, 2024), "PROYSIMPLE"},  // in force on its own day despite the time
        {"NADA", dmy(1, 1, 2024), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " " + core::DateToStr(c.day).toStdString());
        const QString formula = QString::fromUtf8(c.formula);
        const QString fromDatabase = Metodo_Sin_Tasa_Referencia(formula, c.day);
        EXPECT_EQ(fromDatabase, QString::fromUtf8(c.method));
        QString fromCache = u"-"_s;
        DM_FuncionesMemory().Metodo_Sin_Tasa_Referencia_Mem(formula, fromCache, c.day);
        EXPECT_EQ(fromCache, fromDatabase);
    }
}

class MarginParameters : public ::testing::Test {
  protected:
    void SetUp() override {
        // M1: every column filled, valid in 2023; then a second rule from 2024 on (open).
        env.exec(
            u"INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Fecha_Aplica_1, "
            "Cod_Valor1, Tasa_Base_1, Interpolacion_1, Periodo_Aplica_D_1, Periodo_Aplica_H_1, "
            "Aplica_Flujo_1,"
            " Fecha_Aplica_2, Cod_Valor2, Tasa_Base_2, Interpolacion_2, Periodo_Aplica_D_2, "
            "Periodo_Aplica_H_2,"
            " Aplica_Flujo_2, Operacion, Operacion_1, Operacion_2, Redondeo_Truncado, Numero_Decimales,"
            " Constante_1, Constante_2, Tasa_Conversion_1, Tasa_Conversion_2, Fecha_Carga) VALUES"
            " ('M1', '2023-01-01', '2023-12-31', 'FA1', 'CV1', 'TB1', 'IN1', 'PD1', 'PH1', 'S', 'FA2', 'CV2',"
            " 'TB2', 'IN2', 'PD2', 'PH2', 'N', '+', '*', '/', 'T', 6, 1.5, -0.25, 'TC1', 'TC2',"
            " '2023-01-02 10:00:00');"
            "INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Cod_Valor1, Operacion,"
            " Numero_Decimales) VALUES ('M1', '2024-01-01', NULL, 'NUEVO', '-', 2);"
            // M2: an open rule of 2020 overlapped by one of 2024 stored with a time of day.
            "INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Cod_Valor1, Fecha_Carga)"
            " VALUES ('M2', '2020-01-01', NULL, 'VIEJO', '2020-01-01');"
            "INSERT INTO YQ_FIN_MET_PMARGEN (Cod_Formula, Fecha_Desde, Fecha_Hasta, Cod_Valor1, Fecha_Carga)"
            " VALUES ('M2', '2024-06-28 00:00:00', '2024-12-31 00:00:00', 'NUEVO', '2024-06-27 18:30:00')"_s);
    }

    test::TestEnv env;
};

TEST_F(MarginParameters, EveryColumnCopied) {
    TRegParamMargen r;
    r.Fecha_Hasta = dmy(5, 5, 2005);
    bool found = false;
    Parametros_Margen(u"M1"_s, dmy(30, 6, 2023), r, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(r.Fecha_Aplica_1, u"FA1"_s);
    EXPECT_EQ(r.Cod_Valor1, u"CV1"_s);
    EXPECT_EQ(r.Tasa_Base_1, u"TB1"_s);
    EXPECT_EQ(r.Interpolacion_1, u"IN1"_s);
    EXPECT_EQ(r.Periodo_Aplica_D_1, u"PD1"_s);
    EXPECT_EQ(r.Periodo_Aplica_H_1, u"PH1"_s);
    EXPECT_EQ(r.Aplica_Flujo_1, u"S"_s);
    EXPECT_EQ(r.Fecha_Aplica_2, u"FA2"_s);
    EXPECT_EQ(r.Cod_Valor2, u"CV2"_s);
    EXPECT_EQ(r.Tasa_Base_2, u"TB2"_s);
    EXPECT_EQ(r.Interpolacion_2, u"IN2"_s);
    EXPECT_EQ(r.Periodo_Aplica_D_2, u"PD2"_s);
    EXPECT_EQ(r.Periodo_Aplica_H_2, u"PH2"_s);
    EXPECT_EQ(r.Aplica_Flujo_2, u"N"_s);
    EXPECT_EQ(r.Operacion, u"+"_s);
    EXPECT_EQ(r.Operacion_1, u"*"_s);
    EXPECT_EQ(r.Operacion_2, u"/"_s);
    EXPECT_EQ(r.Redondeo_Truncado, u"T"_s);
    EXPECT_EQ(r.Numero_Decimales, 6);
    EXPECT_EQ(r.Constante_1, 1.5);
    EXPECT_EQ(r.Constante_2, -0.25);
    EXPECT_EQ(r.Tasa_Conversion_1, u"TC1"_s);
    EXPECT_EQ(r.Tasa_Conversion_2, u"TC2"_s);
    // The dates as the cache fills them: the discount-rate selection copies Fecha_Desde onward.
    EXPECT_EQ(r.Fecha_Desde, dmy(1, 1, 2023));
    EXPECT_EQ(r.Fecha_Hasta, dmy(31, 12, 2023));
    EXPECT_EQ(r.Fecha_Carga, dmy(2, 1, 2023) + core::EncodeTime(10, 0, 0, 0));
}

TEST_F(MarginParameters, ValidityByDateAndAgreementWithTheCache) {
    struct Case {
        const char* formula;
        TDateTime day;
        bool found;
        const char* codValor1;  // tells the two rules apart
    } cases[] = {
        {"M1", dmy(31, 12, 2022), false, ""},     {"M1", dmy(1, 1, 2023), true, "CV1"},
        {"M1", dmy(31, 12, 2023), true, "CV1"},   {"M1", dmy(1, 1, 2024), true, "NUEVO"},
        {"M1", dmy(1, 1, 2099), true, "NUEVO"},   {"OTRA", dmy(1, 1, 2024), false, ""},
        {"M2", dmy(27, 6, 2024), true, "VIEJO"},  {"M2", dmy(28, 6, 2024), true, "NUEVO"},  // overlap
        {"M2", dmy(31, 12, 2024), true, "NUEVO"}, {"M2", dmy(1, 1, 2025), true, "VIEJO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " " + core::DateToStr(c.day).toStdString());
        const QString formula = QString::fromUtf8(c.formula);
        TRegParamMargen fromDatabase;
        fromDatabase.Cod_Valor1 = u"ANTES"_s;  // not found leaves the record as it was
        bool foundDatabase = !c.found;
        Parametros_Margen(formula, c.day, fromDatabase, foundDatabase);
        EXPECT_EQ(foundDatabase, c.found);
        EXPECT_EQ(fromDatabase.Cod_Valor1, c.found ? QString::fromUtf8(c.codValor1) : u"ANTES"_s);

        TRegParamMargen fromCache;
        fromCache.Cod_Valor1 = u"ANTES"_s;
        bool foundCache = !c.found;
        DM_FuncionesMemory().Parametros_Margen_Mem(formula, c.day, fromCache, foundCache);
        EXPECT_EQ(foundCache, foundDatabase);
        EXPECT_EQ(fromCache.Cod_Valor1, fromDatabase.Cod_Valor1);
        EXPECT_EQ(fromCache.Operacion, fromDatabase.Operacion);
        EXPECT_EQ(fromCache.Numero_Decimales, fromDatabase.Numero_Decimales);
        EXPECT_EQ(fromCache.Constante_2, fromDatabase.Constante_2);
        EXPECT_EQ(fromCache.Fecha_Desde, fromDatabase.Fecha_Desde);
        EXPECT_EQ(fromCache.Fecha_Hasta, fromDatabase.Fecha_Hasta);
        EXPECT_EQ(fromCache.Fecha_Carga, fromDatabase.Fecha_Carga);
    }
}

}  // namespace
