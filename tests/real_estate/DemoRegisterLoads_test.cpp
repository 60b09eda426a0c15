// The demo user reaches the property register's loads: the register's menu entry opens the window
// with the Chilean load, its template and the validity close shown and usable.

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "real_estate/MenuEntries.h"
#include "real_estate/TFrmBienesRaices.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/MenuCatalog.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

TEST(DemoRegisterLoads, TheDemoUserOpensTheRegisterWithItsLoads) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    // The module's entries afresh, whatever an earlier test left registered.
    for (const QString& name :
         {u"XJV_SU_10_07"_s, u"XJV_SU_10_25_01"_s, u"XJV_SU_10_25_02"_s, u"XJV_SU_10_25_03"_s}) {
        session::MenuCatalog::remove(name);
    }
    real_estate::addMenuEntries();
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_10_07"_s);
    ASSERT_NE(entry, nullptr);
    bool ejecuta = false, inserta = false, elimina = false, modifica = false;
    DM_Comun().valida_permiso(u"CORDILLERA"_s, u"INVERSIONES"_s, entry->name, ejecuta, inserta, elimina,
                              modifica);
    EXPECT_TRUE(ejecuta && inserta);

    std::unique_ptr<QWidget> window(entry->create());
    auto* form = qobject_cast<real_estate::TFrmBienesRaices*>(window.get());
    ASSERT_NE(form, nullptr);
    form->show();
    for (QPushButton* b : {form->Btn_Carga, form->Btn_Estructura, form->Btn_CierraVig, form->BtnTXTVig}) {
        EXPECT_TRUE(b->isVisibleTo(form) && b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_FALSE(form->Btn_Carga_Peru->isVisibleTo(form))
        << "the Peruvian load is for companies without the Chilean one";
}
