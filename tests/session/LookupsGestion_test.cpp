// unity-build: separate (its file-local names repeat those of a file beside it)
#include <gtest/gtest.h>

#include <vector>

#include "core/DateTime.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDateTime day(int year, int month, int dayOfMonth) {
    return core::EncodeDate(year, month, dayOfMonth);
}

TEST(DatosNemotecnico, RowInForceOrTheAbsentMarks) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_FIN_NEM_RVARI (Codigo_Nemotecnico, Fecha_Desde, Fecha_Hasta, Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda)
            VALUES ('FALABELLA', '2010-01-01', '2019-12-31', 'FALABELLA', 'ACC', 'UNICA', 'COMERCIO', 'CL', '90749000-9', 'CLP');
    )"_s);
    QString issuer, instrument, series, sector, country, run, currency;
    bool found = false;
    DM_Comun_Gestion().Datos_Nemotecnico(u"CMPC"_s, day(2024, 6, 30), issuer, instrument, series, sector,
                                         country, run, currency, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(issuer, u"CMPC"_s);
    EXPECT_EQ(instrument, u"ACC"_s);
    EXPECT_EQ(series, u"UNICA"_s);
    EXPECT_EQ(sector, u"FORESTAL"_s);
    EXPECT_EQ(country, u"CL"_s);
    EXPECT_EQ(run, u"90222000-3"_s);
    EXPECT_EQ(currency, u"CLP"_s);

    // Out of force on the day, and unknown: the same marks.
    for (const QString& ticker : {u"FALABELLA"_s, u"NINGUNO"_s}) {
        country = run = currency = u"stale"_s;
        DM_Comun_Gestion().Datos_Nemotecnico(ticker, day(2024, 6, 30), issuer, instrument, series, sector,
                                             country, run, currency, found);
        EXPECT_FALSE(found);
        EXPECT_EQ(issuer + instrument + series + sector, u"************"_s);
        EXPECT_TRUE(country.isEmpty() && run.isEmpty() && currency.isEmpty());
    }
}

TEST(PrecioRv, PriceOfTheDayOrOfThePreviousBusinessDay) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    DM_Variables_Menu().sCodigo_Div_Geo_Usuario = u"13114"_s;
    struct Case {
        TDateTime date;
        QString type;
        double price;
    };
    const Case cases[] = {
        {day(2024, 6, 27), u"CIERRE"_s, 1872.00},
        // Saturday 29 June (also a holiday) and Sunday 30 June: Friday 28 June's price.
        {day(2024, 6, 29), u"CIERRE"_s, 1893.50},
        {day(2024, 6, 30), u"CIERRE"_s, 1893.50},
        {day(2024, 7, 1), u"PRESENCIA"_s, 100},  // Monday without one: back over the weekend
        {day(2024, 6, 27), u"PRESENCIA"_s, 0},   // neither the day nor the one before has one
        {day(2024, 6, 24), u"CIERRE"_s, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DM_Comun_Gestion().Precio_Rv(u"CMPC"_s, c.type, c.date), c.price)
            << core::DateToStr(c.date).toStdString() << " " << c.type.toStdString();
    }
}

TEST(FechaFinTramo, MonthEndRulesOfTheBrackets) {
    test::TestEnv env;
    struct Case {
        TDateTime start;
        QString unit;
        int count;
        TDateTime end;
    };
    const Case cases[] = {
        {day(2024, 6, 10), u"DIA"_s, 25, day(2024, 7, 5)},
        {day(2024, 3, 15), u"MES"_s, 14, day(2025, 5, 15)},  // one year and two months
        {day(2024, 1, 31), u"MES"_s, 1, day(2024, 2, 29)},   // month end stays month end
        {day(2024, 3, 31), u"MES"_s, 1, day(2024, 4, 30)},
        {day(2024, 11, 30), u"MES"_s, 3, day(2025, 2, 28)},  // 30 Nov is a month end
        {day(2023, 1, 30), u"MES"_s, 1, day(2023, 2, 28)},   // February day 29 or more
        {day(2024, 1, 29), u"MES"_s, 1, day(2024, 2, 29)},
        {day(2024, 10, 15), u"MES"_s, 3, day(2025, 1, 15)},  // carry into the next year
        {day(2024, 8, 31), u"MES"_s, -2, day(2024, 6, 30)},
        {day(2024, 2, 29), u"ANO"_s, 1, day(2025, 2, 28)},
        {day(2024, 2, 29), u"ANO"_s, 4, day(2028, 2, 29)},
        {day(2024, 6, 30), u"ANO"_s, 3, day(2027, 6, 30)},
    };
    for (const Case& c : cases) {
        TDateTime end = 0;
        DM_Comun_Gestion().Fecha_Fin_Tramo(c.start, c.unit, c.count, end);
        EXPECT_EQ(core::DateToStr(end), core::DateToStr(c.end))
            << core::DateToStr(c.start).toStdString() << " + " << c.count << " " << c.unit.toStdString();
    }
    TDateTime untouched = day(2000, 1, 1);
    DM_Comun_Gestion().Fecha_Fin_Tramo(day(2024, 6, 30), u"SEM"_s, 2, untouched);
    EXPECT_EQ(untouched, day(2000, 1, 1));
}

TEST(FechasTramificacion, EndDatesAreChained) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    std::vector<TDateTime> ends;
    int count = -1;
    DM_Comun_Gestion().Fechas_Tramificacion(u"PLAZOS"_s, day(2024, 6, 30), ends, count);
    ASSERT_EQ(count, 4);
    // 30 June is a month end: +3 months, then +9 months from that end, then +1 and +3 years.
    EXPECT_EQ(ends[1], day(2024, 9, 30));
    EXPECT_EQ(ends[2], day(2025, 6, 30));
    EXPECT_EQ(ends[3], day(2026, 6, 30));
    EXPECT_EQ(ends[4], day(2029, 6, 30));

    std::vector<TDateTime> kept(3, 7.0);
    DM_Comun_Gestion().Fechas_Tramificacion(u"NINGUNA"_s, day(2024, 6, 30), kept, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kept, std::vector<TDateTime>(3, 7.0));
}

TEST(ClasificacionesRiesgos, PositionInTheOrderedList) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"AAA"_s), 40);  // nothing loaded yet
    DM_Comun_Gestion().Carga_Clasificaciones_Riesgos();
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"AAA"_s), 1);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"BBB-"_s), 10);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"N-2 "_s), 12);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"C"_s), 40);

    // Only the first 39 ranks have a position.
    env.exec(u"DELETE FROM YQ_FIN_NRO_RIESGOS"_s);
    for (int rank = 1; rank <= 45; ++rank) {
        env.exec(u"INSERT INTO YQ_FIN_NRO_RIESGOS (Codigo, Nro_Riesgo) VALUES ('R%1', %1)"_s.arg(rank));
    }
    DM_Comun_Gestion().Carga_Clasificaciones_Riesgos();
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"R2"_s), 2);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"R39"_s), 39);
    EXPECT_EQ(DM_Comun_Gestion().Valor(u"R40"_s), 40);
}

}  // namespace
