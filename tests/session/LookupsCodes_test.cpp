#include <gtest/gtest.h>

#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Clasificacion.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Holding_Empresas.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(LeerCartera, CompanyConditionOnlyWhenGiven) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        uR"(
        INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion, cod_ent_cli, Moneda_Cartera, prorrateo_valores)
            VALUES ('CORDGEN', 'SINMON', 'Sin moneda', 'CORDGEN', NULL, 'S');
        INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES ('CORDGEN', 'SINDESC', NULL);
    )"_s);
    struct Case {
        QString company, portfolio;
        bool found;
        QString description, client, currency, prorating;
    };
    const Case cases[] = {
        {u"CORDILLERA"_s, u"VIDA01"_s, true, u"Reservas Técnicas Vida"_s, u"CORDILLERA"_s, u"CLP"_s, u"N"_s},
        {QString(), u" GENERAL01 "_s, true, u"Reservas Técnicas Generales"_s, u"CORDGEN"_s, u"CLP"_s, u"N"_s},
        {u"CORDGEN"_s, u"SINMON"_s, true, u"Sin moneda"_s, u"CORDGEN"_s, QString(), u"S"_s},
        // Not found: the description is one blank and the other outputs keep what they held.
        {u"CORDGEN"_s, u"VIDA01"_s, false, u" "_s, u"old"_s, u"old"_s, u"old"_s},
        {u"CORDGEN"_s, u"SINDESC"_s, false, u" "_s, u"old"_s, u"old"_s, u"old"_s},
        {QString(), u"NINGUNA"_s, false, u" "_s, u"old"_s, u"old"_s, u"old"_s},
    };
    for (const Case& c : cases) {
        QString description = u"old"_s;
        QString client = u"old"_s;
        QString currency = u"old"_s;
        QString prorating = u"old"_s;
        bool found = !c.found;
        DM_Carteras().Leer_Cartera(c.company, c.portfolio, description, client, currency, prorating, found);
        SCOPED_TRACE((c.company + u"/"_s + c.portfolio).toStdString());
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(client, c.client);
        EXPECT_EQ(currency, c.currency);
        EXPECT_EQ(prorating, c.prorating);
    }
}

TEST(EmpresaCartera, OwnerOfThePortfolioAlsoKeptInTheSession) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    QString company = u"CORDILLERA"_s;
    DM_Carteras().Empresa_Cartera(u"GENERAL01"_s, company);
    EXPECT_EQ(company, u"CORDGEN"_s);
    EXPECT_EQ(DM_Variables_Menu().sEmpresa_Cartera, u"CORDGEN"_s);

    DM_Carteras().Empresa_Cartera(u"NINGUNA"_s, company);
    EXPECT_EQ(company, u"CORDGEN"_s);
}

TEST(LeerCodigoGeneral, DetailOfTheListWithTrimmedCodes) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        u"INSERT INTO YQ_TMP_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('ORIGEN', 'NUEVO', 'Origen por confirmar');"_s);
    struct Case {
        QString list, detail;
        bool found;
        QString description;
    };
    const Case cases[] = {
        {u"ORIGEN"_s, u"BOLSA"_s, true, u"Bolsa de Comercio de Santiago"_s},
        // Callers pad the list to its ten characters.
        {u"ORIGEN    "_s, u" RISKAM"_s, true, u"RiskAmerica"_s},
        {u"ORIGEN"_s, u"NUEVO"_s, false, QString()},  // only in the work copy
        {u"ORIGEN"_s, u" "_s, false, QString()},
        {u"ORIGEN"_s, QString(), false, QString()},
        {u"MOTINV"_s, u"BOLSA"_s, false, QString()},
    };
    for (const Case& c : cases) {
        QString description = u"stale"_s;
        bool found = !c.found;
        DM_Codigos_generales().Leer_Codigo_General(c.list, c.detail, description, found);
        EXPECT_EQ(found, c.found) << (c.list + u"/"_s + c.detail).toStdString();
        EXPECT_EQ(description, c.description) << (c.list + u"/"_s + c.detail).toStdString();
    }

    QString description;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General_Tmp(u"ORIGEN"_s, u"NUEVO"_s, description, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(description, u"Origen por confirmar"_s);
    DM_Codigos_generales().Leer_Codigo_General_Tmp(u"ORIGEN"_s, u"BOLSA"_s, description, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(description.isEmpty());
}

TEST(DefaultCodgen, TransactionRowFirstThenTheBlankTransaction) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    // A list with a row for one transaction only: other transactions find nothing.
    env.exec(
        u"INSERT INTO YQ_SYS_COD_DEFAULT (Cod_General, Sistema, Transaccion, Cod_Detail) VALUES ('SOLOCRV', 'FI', 'CRV', 'X1');"_s);
    struct Case {
        QString list, system, transaction, expected;
    };
    const Case cases[] = {
        {u"MOTINV"_s, u"FI"_s, u"CRF"_s, u"NEGOC"_s},    // its own row wins
        {u"MOTINV"_s, u"FI"_s, u"VRF"_s, u"VENCIM"_s},   // no own row: the blank transaction's
        {u"MOTINV"_s, u"FI"_s, QString(), u"VENCIM"_s},  // empty means the blank transaction
        {u"MOTINV"_s, u"FI"_s, u" "_s, u"VENCIM"_s},
        {u"ORIGEN"_s, u"FI"_s, u" "_s, u"RISKAM"_s},  // the default origin of exchange values by term
        {u"ORIGEN"_s, u"RV"_s, u" "_s, u" "_s},       // another system has no default
        {u"SOLOCRV"_s, u"FI"_s, u"CRV"_s, u"X1"_s},
        {u"SOLOCRV"_s, u"FI"_s, u"CRF"_s, u" "_s},
        {u"NINGUNO"_s, u"FI"_s, u"CRF"_s, u" "_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DM_Codigos_generales().default_codgen(c.list, c.system, c.transaction), c.expected)
            << (c.list + u"/"_s + c.system + u"/'"_s + c.transaction + u"'"_s).toStdString();
    }
}

TEST(Holding, RelationAndMembership) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    env.exec(
        u"INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa, Tipo_Rel_Holding) VALUES ('OTRO', 'BESTADO', NULL);"_s);
    QString relation = u"stale"_s;
    bool found = false;
    DM_Holding_Empresas().Descripcion_Relacion(u"CORDGEN"_s, relation, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(relation, u"FILIAL"_s);
    DM_Holding_Empresas().Descripcion_Relacion(u"BESTADO"_s, relation, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(relation.isEmpty());
    DM_Holding_Empresas().Descripcion_Relacion(u"CMPC"_s, relation, found);
    EXPECT_FALSE(found);

    struct Case {
        QString company, identity;
        bool found;
        QString name;
    };
    const Case cases[] = {
        {u"CORDILLERA"_s, u"CORDGEN"_s, true, u"Compañía de Seguros Generales Cordillera S.A."_s},
        {u"CORDGEN"_s, u" CORDILLERA "_s, true, u"Compañía de Seguros de Vida Cordillera S.A."_s},
        {u"CORDILLERA"_s, u"CORDILLERA"_s, true, u"Compañía de Seguros de Vida Cordillera S.A."_s},
        // A company outside every holding is still related to itself.
        {u"CMPC"_s, u"CMPC"_s, true, u"Empresas CMPC S.A."_s},
        {u"CORDILLERA"_s, u"BESTADO"_s, false, u"stale"_s},
        {u"BESTADO"_s, u"CORDGEN"_s, false, u"stale"_s},
        {u"CORDILLERA"_s, u" "_s, false, u"stale"_s},
    };
    for (const Case& c : cases) {
        QString name = u"stale"_s;
        bool member = !c.found;
        DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(c.company, c.identity, name, member);
        EXPECT_EQ(member, c.found) << (c.company + u"/"_s + c.identity).toStdString();
        EXPECT_EQ(name, c.name) << (c.company + u"/"_s + c.identity).toStdString();
    }
}

TEST(ClasificacionObjeto, NodeDescriptionOfTheElement) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    EXPECT_EQ(DM_Ayuda_Clasificacion().Clasificacion_Objeto(u"CARTERA"_s, u"VIDA01"_s, u"GRUPO"_s),
              u"Seguros de Vida"_s);
    EXPECT_EQ(DM_Ayuda_Clasificacion().Clasificacion_Objeto(u"CARTERA"_s, u"PATRIM01"_s, u"GRUPO"_s),
              u"Patrimonio"_s);
    EXPECT_EQ(DM_Ayuda_Clasificacion().Clasificacion_Objeto(u"INSTRUM"_s, u"DPF"_s, u"TIPO_INST"_s),
              u"Renta fija bancaria"_s);
    EXPECT_EQ(DM_Ayuda_Clasificacion().Clasificacion_Objeto(u"CARTERA"_s, u"GENERAL01"_s, u"GRUPO"_s),
              QString());
    // The element's node must exist in that classification's own tree.
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'GENERAL01', 'GRUPO', 9);"_s);
    EXPECT_EQ(DM_Ayuda_Clasificacion().Clasificacion_Objeto(u"CARTERA"_s, u"GENERAL01"_s, u"GRUPO"_s),
              QString());
}

}  // namespace
