// The prepayment matrices and the rate and reference tables of a run: what each loader takes from
// its tables at the process date and scenario, and the rules of their lookups.

#include <gtest/gtest.h>

#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "tsa/engine/PrepaymentTables.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

const TDateTime kFecha = dmy(30, 6, 2024);

TEST(PrepaymentLoaders, TakeTheValidVersionOfTheScenario) {
    test::TestEnv env;
    env.exec(u"INSERT INTO YQ_SUP_CAST_PREPAGO_INST VALUES ('P', 'MH', '2024-01-01', NULL);"
             "INSERT INTO YQ_SUP_CAST_PREPAGO_INST VALUES ('P', 'LH', '2024-01-01', NULL);"
             "INSERT INTO YQ_SUP_CAST_PREPAGO_INST VALUES ('Q', 'BE', '2024-01-01', NULL);"
             // An older version of the general matrix and a row of 0 % are left out.
             "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('P', '2023-01-01', NULL, 0, NULL, 99);"
             "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('P', '2024-03-01', NULL, 2, NULL, 30);"
             "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('P', '2024-03-01', NULL, 0, 2, 10);"
             "INSERT INTO YQ_SUP_CAST_PREPAGO_GRL VALUES ('P', '2024-03-01', NULL, -5, 0, 0);"
             // Rates by source: the latest date of the table for the prepayable tickers only; none of
             // the process date itself.
             "INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Codigo_Instrumento, Codigo_Identidad, Serie)"
             " VALUES ('MH-A', 'MH', 'BANCO', 'A');"
             "INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE VALUES ('P', 'TASAPREPAG', 'MH-A', '2024-06-29', 4.1);"
             "INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE VALUES ('P', 'TASAPREPAG', 'MH-A', '2024-06-01', 3.9);"
             "INSERT INTO YQ_FIN_TASA_SEGUN_FUENTE VALUES ('P', 'TASAPREPAG', 'OTRO', '2024-06-29', 5.5);"
             "INSERT INTO YQ_SUP_CAST_TASA_REINVERSION VALUES ('P', '2024-01-01', NULL, 0, 1, 2);"
             "INSERT INTO YQ_SUP_CAST_TASA_REINVERSION VALUES ('P', '2024-01-01', NULL, 1, 3, 4);"
             "INSERT INTO YQ_SUP_CAST_TASA_REINVERSION VALUES ('P', '2023-01-01', NULL, 0, 99, 7)"_s);
    tsa::TPrepagoDuration dur;
    tsa::Carga_Prepagos_Por_Duration(kFecha, u"P"_s, dur);
    ASSERT_EQ(dur.filas.size(), 4u);  // every listed instrument gets the whole matrix
    EXPECT_EQ(dur.filas[0].Instrumento, u"LH"_s);
    EXPECT_EQ(dur.filas[0].castigo, 10);
    double castigo = 0;
    bool ok = false;
    QString rango;
    tsa::Busca_Prepagos_Por_Duration(dur, u"MH"_s, 250, castigo, ok, rango);  // an empty top is open
    EXPECT_TRUE(ok);
    EXPECT_EQ(castigo, 30);
    EXPECT_EQ(rango, u" Desde 2 Hasta 0"_s);

    tsa::TPrepagoTasaSegunFuente ultima, exacta;
    tsa::Carga_Prepagos_Por_TasaSegunFuente(kFecha, u"P"_s, ultima);
    tsa::Carga_Prepagos_Por_TasaSegunFuent1(kFecha, u"P"_s, exacta);
    ASSERT_EQ(ultima.filas.size(), 1u);
    EXPECT_EQ(ultima.filas[0].Valor, 4.1);
    EXPECT_TRUE(exacta.filas.empty());

    tsa::TTasa_Reinversion_Anos anos;
    tsa::Carga_Tasa_Reinversion_Anos(u"TSA_COMPANIAS_NEW"_s, kFecha, u"P"_s, anos);
    ASSERT_EQ(anos.filas.size(), 2u);
    EXPECT_EQ(anos.filas[1].Tasa, 4);
}

TEST(PrepaymentLookups, FirstMatchWithTheirOwnRangeRules) {
    using F = tsa::TPrepagoTasaSegunFuente::Fila;
    tsa::TPrepagoTasaSegunFuente ultima{{F{u"TASAPREPAG"_s, u"A"_s, 0, 4}}};
    tsa::TPrepagoTasaSegunFuente exacta{{F{u"TASAPREPAG"_s, u"A"_s, 0, 5}}};
    tsa::TPrepagoTasaEspeciales especiales;
    especiales.filas.push_back({0, 0, u"T"_s, u"1"_s, 12, u"B"_s, 1, 3});
    especiales.filas.push_back({0, 0, u"T"_s, u"1"_s, 14, u"A"_s, 2, 6});
    struct Caso {
        const char* fuente;
        const char* nemo;
        bool ok;
        double tasa, desde, hasta;
    };
    for (const Caso& c : {Caso{"TASAPREPAG", "A", true, 5, 2, 6},   // exact date wins, years from the special table
                          Caso{"PROMPREPAG", "B", true, 12, 1, 3},  // only special: its percentage, any source
                          Caso{"TASAPREPAG", "C", false, 0, 0, 0}}) {
        double desde = -1, hasta = -1, tasa = -1;
        bool ok = !c.ok;
        tsa::Busca_Prepagos_Por_TasaSegunFuente(ultima, especiales, exacta, QString::fromLatin1(c.fuente),
                                                QString::fromLatin1(c.nemo), desde, hasta, tasa, ok);
        EXPECT_EQ(ok, c.ok) << c.nemo;
        EXPECT_EQ(tasa, c.tasa) << c.nemo;
        EXPECT_EQ(desde, c.desde) << c.nemo;
        EXPECT_EQ(hasta, c.hasta) << c.nemo;
    }

    // The balance matrix ignores the years: a position outside them still matches.
    tsa::TPrepagoSaldoInsoluto saldo;
    saldo.filas.push_back({u"MH"_s, 0, 10, 20, 0, 5, 0, 0, 7});
    double a1, a2, p1, p2, s1, s2, ptje;
    bool ok = false;
    tsa::Busca_Prepagos_Por_SaldoInsoluto(saldo, u"MH"_s, 3, 1e9, a1, a2, p1, p2, s1, s2, ptje, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ptje, 7);

    // Rate change: a closed spread range, an open months range.
    tsa::TPrepagoDeltaTasas delta;
    delta.filas.push_back({u"MH"_s, 0, 1, 12, 0, 8});
    QString rango;
    double d = 0;
    tsa::Busca_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(delta, u"MH"_s, 1.5, 40, d, ok, rango);
    EXPECT_FALSE(ok);
    tsa::Busca_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(delta, u"MH"_s, 1, 40, d, ok, rango);
    EXPECT_TRUE(ok);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(rango, u"%DT:0/1 - 12/0"_s);
}

TEST(MortgageLetterRate, OnceARankTestHoldsLaterRowsAreTriedOnTheirYears) {
    using F = tsa::TTasaMercadoLetras::Fila;
    tsa::TTasaMercadoLetras t;
    t.filas = {F{u"LH"_s, 0, u"AA"_s, 2, u"<="_s, 0, 5, 3.1}, F{u"LH"_s, 0, u"A"_s, 3, u"=="_s, 20, 30, 9},
               F{u"MH"_s, 0, u"A"_s, 3, u">"_s, 10, 0, 4.2}};
    struct Caso {
        double rango, anos;
        bool ok;
        double tasa;
    };
    for (const Caso& c : {Caso{1, 4, true, 3.1},     // its own row
                          Caso{2, 12, true, 4.2},    // no own row fits the term: the next instrument's does
                          Caso{3, 4, false, 0}}) {   // "==" is no operation: no rank test ever holds
        double tasa = -1;
        bool ok = false;
        tsa::Busca_TasaMercado_por_Clasificacion_de_Riesgo(t, u"LH"_s, c.rango, c.anos, tasa, ok);
        EXPECT_EQ(ok, c.ok) << c.rango;
        EXPECT_EQ(tasa, c.tasa) << c.rango;
    }
}

TEST(AverageIssuePrepayment, StopsAtTheFirstMissingReferenceValue) {
    test::TestEnv env;
    test::startDemoUserSession();
    auto* ventana = new TFrmMensajesProcesos;
    Mensajes_Procesos::FrmMensajesProcesos = ventana;
    tsa::TPrepagoPromedioEmision m;
    // Spread (6 - 4) x 3 x -1 = -6; amounts in units of the process currency.
    m.filas.push_back({u"MH"_s, 0, 0, 0, -10, -7, 0, 0, 11});
    m.filas.push_back({u"MH"_s, 0, 1, 2, -10, 0, 1000, 0, 22});
    tsa::TNroClasifRiesgo nros{{{u"AA"_s, 2}}};
    tsa::TTasaMercadoLetras letras;
    letras.filas.push_back({u"MH"_s, 0, u"AA"_s, 2, u"="_s, 0, 0, 6});
    tsa::TMontoPromedioEmision montos;
    montos.filas.push_back({u"BANCO"_s, 0.5, 1500});
    struct Caso {
        const char* instrumento;
        const char* emisor;
        bool conTasa;
        bool ok;
        double ptje;
        int errores;
    };
    for (const Caso& c : {Caso{"MH", "BANCO", true, true, 22, 0}, Caso{"MH", "OTRO", true, false, 0, 1},
                          Caso{"MH", "BANCO", false, false, 0, 1}, Caso{"LH", "BANCO", false, false, 0, 0}}) {
        ventana->T_Errores.clear();
        const tsa::TTasaMercadoLetras sinTasas;
        const tsa::ReferenciasPromedioEmision ref{nros, c.conTasa ? letras : sinTasas, montos, {u"PROCESO TSA"_s, 0}};
        double monto, a1, a2, p1, p2, m1, m2, ptje = -1, tasa;
        bool ok = !c.ok;
        tsa::Busca_Prepagos_Por_PromedioEmision(m, ref, QString::fromLatin1(c.instrumento),
                                                QString::fromLatin1(c.emisor), u"AA"_s, 12.7, 4, 3, 0, monto, a1, a2,
                                                p1, p2, m1, m2, ptje, tasa, ok);
        EXPECT_EQ(ok, c.ok) << c.emisor << c.conTasa;
        EXPECT_EQ(ptje, c.ptje) << c.emisor << c.conTasa;
        EXPECT_EQ(ventana->T_Errores.rowCount(), c.errores) << c.emisor << c.conTasa;
    }
    // Both found and no row in range: found, at 0 %.
    montos.filas[0].Promedio_Convertido = 10;
    const tsa::ReferenciasPromedioEmision ref{nros, letras, montos, {u"PROCESO TSA"_s, 0}};
    double monto, a1, a2, p1, p2, m1, m2, ptje = -1, tasa;
    bool ok = false;
    tsa::Busca_Prepagos_Por_PromedioEmision(m, ref, u"MH"_s, u"BANCO"_s, u"AA"_s, 12.7, 4, 3, 0, monto, a1, a2, p1, p2,
                                            m1, m2, ptje, tasa, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ptje, 0);
    EXPECT_EQ(tasa, 6);
    delete ventana;
}

}  // namespace
