// The portfolio list of the mutual windows by the consolidation level of the user's profile: the
// company's own, those of its holding's companies, or none with the user told why.

#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>

#include "mutuals_suseso/TFrmCuadro3.h"
#include "session/DM_Variables_Menu.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList listed(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

TEST(MutualFormPortfolios, TheProfilesLevelChoosesWhosePortfoliosAreListed) {
    struct Case {
        const char* name;
        QString perfil;     // the user's profile
        QString consolida;  // its level; empty: the profile is not on the table
        bool enHolding;     // the user's company belongs to holding HTEST
        QStringList carteras;
        QString mensaje;  // what the user is told; empty: nothing
    };
    const QString sinNivel = u"No se ha definido nivel de consolidación para este perfil de usuario "_s;
    const Case cases[] = {
        {"company level", u"PTEST"_s, u"EMPRESA"_s, true, {u"CT01"_s, u"CT02"_s}, QString()},
        {"no profile row", u"NOPERFIL"_s, QString(), true, {u"CT01"_s, u"CT02"_s}, QString()},
        // Both companies' portfolios, ordered by code across companies.
        {"holding level", u"PTEST"_s, u"HOLDING"_s, true, {u"CT01"_s, u"CT02"_s, u"CU01"_s}, QString()},
        {"company in no holding",
         u"PTEST"_s,
         u"HOLDING"_s,
         false,
         {},
         u"Empresa COTEST no pertenece a ningun holding"_s},
        {"unknown level", u"PTEST"_s, u"OTRO"_s, true, {}, sinNivel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env(test::TestEnv::WithDemoData);
        test::startDemoUserSession();
        DM_Variables_Menu().sEmpresa_Usuario = u"COTEST"_s;
        DM_Variables_Menu().sperfil_usuario = c.perfil;
        env.exec(
            u"INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera, Descripcion) VALUES"
            " ('COTEST', 'CT02', 'Dos'), ('COTEST', 'CT01', 'Uno'), ('COHERM', 'CU01', 'Hermana'),"
            " ('COAJENA', 'CA01', 'Ajena');"
            "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('HTEST', 'COHERM')"_s);
        if (c.enHolding)
            env.exec(
                u"INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('HTEST', 'COTEST')"_s);
        if (!c.consolida.isEmpty())
            env.exec(u"INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('PTEST', '%1')"_s.arg(
                c.consolida));

        auto form = std::make_unique<mutuals_suseso::TFrmCuadro3>();
        EXPECT_EQ(listed(*form->Combo_Cartera), c.carteras);
        if (c.mensaje.isEmpty()) {
            EXPECT_FALSE(env.ui().contains(u"Informe Consolidado"_s));
        } else {
            EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
            EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
        }
    }
}

}  // namespace
