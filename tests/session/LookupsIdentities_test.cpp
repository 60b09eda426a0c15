// unity-build: separate (its file-local names repeat those of a file beside it)
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDateTime day(int year, int month, int dayOfMonth) {
    return core::EncodeDate(year, month, dayOfMonth);
}

TEST(LeerIdentidadDireccion, DemoCompanyHeadingNamesTheCommuneAndItsCity) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QString name = u"stale"_s;
    QString address = u"stale"_s;
    QString place = u"stale"_s;
    bool ok = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(u"CORDILLERA"_s, 1, name, address, place, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name, u"Compañía de Seguros de Vida Cordillera S.A."_s);
    EXPECT_EQ(address, u"Av. Apoquindo 3500, piso 12"_s);
    // 13114 is Las Condes, whose parent division 131 is Santiago.
    EXPECT_EQ(place, u"Las Condes - Santiago"_s);
}

TEST(LeerIdentidadDireccion, MissingPartsLeaveEmptyTexts) {
    test::TestEnv env;
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion)
            VALUES ('CL', 'CL', 'TOP', 'Chile');
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion)
            VALUES ('CL', '5', 'CL', NULL);
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion)
            VALUES ('CL', '51', '5', 'Valparaíso  ');
        INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('A', 'Empresa A');
        INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Razon_Social_Pat) VALUES ('SINNOMBRE', NULL);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo) VALUES ('A', 1, 'Prat 827', 'CL');
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo) VALUES ('A', 2, 'Esmeralda 9', '51');
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo) VALUES ('A', 3, NULL, 'CL');
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo) VALUES ('A', 4, 'Sin comuna', 'ZZ');
    )"_s);
    struct Case {
        QString identity;
        double item;
        bool ok;
        QString name, address, place;
    };
    const Case cases[] = {
        // A country is its own top: no parent to add.
        {u"A"_s, 1, true, u"Empresa A"_s, u"Prat 827"_s, u"Chile"_s},
        // The parent division has no description: the place stays as read, untrimmed.
        {u"A"_s, 2, true, u"Empresa A"_s, u"Esmeralda 9"_s, u"Valparaíso  "_s},
        {u"A"_s, 3, false, u"Empresa A"_s, QString(), QString()},
        {u"A"_s, 9, false, u"Empresa A"_s, QString(), QString()},
        // An unknown division leaves the place empty but the heading is still good.
        {u"A"_s, 4, true, u"Empresa A"_s, u"Sin comuna"_s, QString()},
        {u" A "_s, 1, true, u"Empresa A"_s, u"Prat 827"_s, u"Chile"_s},
        {u"SINNOMBRE"_s, 1, false, QString(), QString(), QString()},
        {u"NADIE"_s, 1, false, QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        QString name = u"stale"_s;
        QString address = u"stale"_s;
        QString place = u"stale"_s;
        bool ok = !c.ok;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(c.identity, c.item, name, address, place, ok);
        SCOPED_TRACE((c.identity + u" item "_s + QString::number(c.item)).toStdString());
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(place, c.place);
    }
}

TEST(LeerIdentidad, KindFiltersUnlessBlankAndOutputsAreClearedFirst) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    struct Case {
        QString code, kind;
        bool found;
        QString name;
    };
    const Case cases[] = {
        {u"CORDILLERA"_s, u" "_s, true, u"Compañía de Seguros de Vida Cordillera S.A."_s},
        {u"CORDILLERA"_s, u"J"_s, true, u"Compañía de Seguros de Vida Cordillera S.A."_s},
        {u"CORDILLERA"_s, u"N"_s, false, QString()},
        {u"  JPEREZ "_s, u"N"_s, true, u"Pérez"_s},
        {u" "_s, u" "_s, false, QString()},
        {u"NADIE"_s, u" "_s, false, QString()},
    };
    for (const Case& c : cases) {
        QString rsp = u"stale"_s;
        QString nfm = u"stale"_s;
        QString names = u"stale"_s;
        QString credential = u"stale"_s;
        bool found = !c.found;
        DM_Identidad_Direccion().Leer_Identidad(c.code, c.kind, rsp, nfm, names, credential, found);
        SCOPED_TRACE((c.code + u"/"_s + c.kind).toStdString());
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(rsp, c.name);
        if (!c.found) {
            EXPECT_TRUE(nfm.isEmpty() && names.isEmpty() && credential.isEmpty());
        }
    }
    QString rsp, nfm, names, credential;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad(u"JPEREZ"_s, u" "_s, rsp, nfm, names, credential, found);
    EXPECT_EQ(nfm, u"Soto"_s);
    EXPECT_EQ(names, u"Juan Andrés"_s);
    EXPECT_EQ(credential, u"12345678-5"_s);
}

TEST(DefaultDireccion, LowestItemInForceAtTheDay) {
    test::TestEnv env;
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
            VALUES ('A', 1, '13101', '2010-01-01', '2023-12-31');
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
            VALUES ('A', 3, '13114', '2024-01-01', NULL);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
            VALUES ('A', 2, NULL, '2024-07-01', NULL);
    )"_s);
    struct Case {
        TDateTime date;
        double item;
    };
    const Case cases[] = {
        {day(2009, 12, 31), 0},  // before every address
        {day(2023, 12, 31), 1},  // last day of item 1
        {day(2024, 1, 1), 3},    // item 1 has ended, item 2 has not begun
        {day(2024, 7, 1), 2},    // item 2 begins and is the lowest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Identidad_Direccion().default_direccion(u" A"_s, c.date), c.item)
            << core::DateToStr(c.date).toStdString();
    }
    EXPECT_EQ(DM_Identidad_Direccion().default_direccion(u"B"_s, day(2024, 1, 1)), 0);

    EXPECT_EQ(DM_Identidad_Direccion().Codigo_Geo_IdDir(u"A"_s, 3), u"13114"_s);
    EXPECT_EQ(DM_Identidad_Direccion().Codigo_Geo_IdDir(u"A"_s, 2), QString());
    EXPECT_EQ(DM_Identidad_Direccion().Codigo_Geo_IdDir(u"A"_s, 9), QString());
}

TEST(PaisIdentidad, CountryOfTheDefaultAddressOrAMessage) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QString country = u"stale"_s;
    QString title;
    QString message;
    bool found = false;
    DM_Identidad_Direccion().pais_identidad(u"CORDILLERA"_s, country, title, found, message,
                                            day(2024, 6, 30));
    EXPECT_TRUE(found);
    EXPECT_EQ(country, u"CL"_s);
    EXPECT_TRUE(message.isEmpty());

    // Before the company's address existed.
    DM_Identidad_Direccion().pais_identidad(u"CORDILLERA"_s, country, title, found, message, day(1999, 1, 1));
    EXPECT_FALSE(found);
    EXPECT_TRUE(country.isEmpty());
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(message.contains(u"CORDILLERA"_s));
}

TEST(DireccionMatriz, ClimbsFromTheDefaultItemToTheHeadOffice) {
    test::TestEnv env;
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('A', 5, '2000-01-01', 6);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('A', 6, '2000-01-01', 7);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('A', 7, '2000-01-01', 0);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('B', 1, '2000-01-01', NULL);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('LOOP', 1, '2000-01-01', 2);
        INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Fecha_Desde, Item_Dir_Padre) VALUES ('LOOP', 2, '2000-01-01', 1);
    )"_s);
    const TDateTime at = day(2024, 6, 30);
    EXPECT_EQ(DM_Identidad_Direccion().direccion_matriz(u"A"_s, at), 7);
    EXPECT_EQ(DM_Identidad_Direccion().direccion_matriz(u"B"_s, at), 1);
    EXPECT_EQ(DM_Identidad_Direccion().direccion_matriz(u"C"_s, at), 0);
    // A hand-made loop ends instead of hanging.
    const double loop = DM_Identidad_Direccion().direccion_matriz(u"LOOP"_s, at);
    EXPECT_TRUE(loop == 1 || loop == 2);
}

TEST(Paises, ParentDivisionAndDescriptions) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS, Descripcion)
            VALUES ('AR', 'HUERFANA', NULL, 'Sin padre');
    )"_s);
    struct Case {
        QString code;
        bool found;
        QString after;
    };
    const Case cases[] = {
        {u"13114"_s, true, u"131"_s},
        {u"131"_s, true, u"13"_s},
        {u"13"_s, true, u"CL"_s},
        {u"CL"_s, false, u"CL"_s},  // parent "TOP"
        {u"HUERFANA"_s, false, u"HUERFANA"_s},
        {u"ZZ"_s, false, u"ZZ"_s},
    };
    for (const Case& c : cases) {
        QString code = c.code;
        bool found = !c.found;
        DM_Paises().Division_Geografica_Padre(code, found);
        EXPECT_EQ(found, c.found) << c.code.toStdString();
        EXPECT_EQ(code, c.after) << c.code.toStdString();
    }

    QString text = u"stale"_s;
    bool found = false;
    DM_Paises().Leer_Descripcion_Geo(u"13114"_s, text, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(text, u"Las Condes"_s);
    DM_Paises().Leer_Descripcion_Geo(u"ZZ"_s, text, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(text.isEmpty());

    DM_Paises().Leer_Descripcion_Pais(u"US"_s, found, text);
    EXPECT_TRUE(found);
    EXPECT_EQ(text, u"Estados Unidos"_s);
    DM_Paises().Leer_Descripcion_Pais(u"PE"_s, found, text);
    EXPECT_FALSE(found);

    EXPECT_EQ(DM_Paises().Nacion_Pais(u"CL"_s), u"N"_s);
    EXPECT_EQ(DM_Paises().Nacion_Pais(u"US"_s), u"E"_s);
    EXPECT_EQ(DM_Paises().Nacion_Pais(u"PE"_s), QString());
}

TEST(Paises, PaisParaCodGeoClimbsToTheTop) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS) VALUES ('XX', 'P', 'Q');
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS) VALUES ('XX', 'Q', 'P');
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS) VALUES ('XX', 'SELF', 'SELF');
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS) VALUES ('AR', 'C', NULL);
        INSERT INTO YQ_SYS_DESC_GEO (Cod_Pais, Cod_Desc_Division, IN__COD_DESC_DIVIS) VALUES ('AR', 'B', 'C');
    )"_s);
    struct Case {
        QString code, country;
    };
    const Case cases[] = {
        {u"13114"_s, u"CL"_s},                        // commune > city > region > country
        {u"13"_s, u"CL"_s},      {u"CL"_s, u"CL"_s},  // a country keeps its own code
        {u" 13101 "_s, u"CL"_s}, {u"US"_s, u"US"_s},
        {u"B"_s, u"C"_s},    // a null parent ends the climb like "TOP"
        {u"ZZ"_s, u"ZZ"_s},  // unknown: unchanged
        {QString(), QString()},  {u"SELF"_s, u"SELF"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Paises().Pais_Para_CodGeo(c.code), c.country) << c.code.toStdString();
    }
    // A loop ends on one of its members instead of hanging.
    const QString loop = DM_Paises().Pais_Para_CodGeo(u"P"_s);
    EXPECT_TRUE(loop == u"P"_s || loop == u"Q"_s);
}

}  // namespace
