// The export buttons of the register and its pages, and the owner check of the page tables.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "core/DateTime.h"
#include "real_estate/pages/TFrmArriendosBRaiz.h"
#include "real_estate/pages/TFrmContratoBRaiz.h"
#include "real_estate/pages/TFrmTasacionBRaiz.h"
#include "real_estate/pages/TFrmVigenciaBRaiz.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;

namespace {

// A page whose exports are kept, not written: the title and the ROLs of the rows.
template <class Page>
class Kept : public Page {
  public:
    QStringList titles;
    QList<QStringList> rols;
    using Page::table;

  protected:
    void exportQuery(const QString& sql, const core::Params& params, const QString& title) override {
        titles << title;
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(sql);
        q.bindAll(params);
        q.exec();
        QStringList found;
        while (q.next()) found << q.asString(u"Rol"_s).trimmed();
        found.sort();
        rols << found;
    }
};

class Exports : public test::RealEstateTest {
  protected:
    Exports() {
        // A second property period of the first ROL in another portfolio, and a row of the second ROL.
        env.exec(u"INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Desde, Fecha_Vigencia) VALUES ('VIDA02', '00123-00045', '2010-01-01', '2010-12-31');"
                 "INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Unidad) VALUES ('VIDA02', '00123-00045', '2010-01-01', '2010-01-01', 'U1');"
                 "INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (Rol, Fecha_Desde, Fecha_Pago, Unidad) VALUES ('00123-00045', '2010-01-01', '2010-01-31', 'U1');"
                 "INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (Rol, Fecha_Desde, Fecha_Pago, Unidad) VALUES ('00456-00012', '2021-07-01', '2021-07-31', 'U1')"_s);
    }

    template <class Page>
    void checkPage(const QString& text) {
        SCOPED_TRACE(text.toStdString());
        const QString rol = u"00123-00045"_s;
        Kept<Page> page;
        page.setOwnerRecord({u"VIDA01"_s, rol, core::EncodeDate(2020, 3, 1)});
        env.ui().answerQuestion(true);  // only the ROL's: every portfolio and period of it
        click(page, u"BTN_Excel1"_s);
        env.ui().answerQuestion(false);  // every ROL
        click(page, u"BTN_Excel1"_s);
        ASSERT_EQ(page.titles, (QStringList{text + u" para Rol: "_s + rol, text + u" para Todos los Roles"_s}));
        const int ofRol = count(page.table(), u"Rol = '00123-00045'"_s);
        EXPECT_GE(ofRol, 2);
        EXPECT_EQ(page.rols[0], QStringList(ofRol, rol));
        EXPECT_EQ(page.rols[1].size(), count(page.table()));
        EXPECT_TRUE(page.rols[1].contains(u"00456-00012"_s));

        // Only the ROL's, with no ROL shown: nothing.
        page.setOwnerRecord({u"VIDA01"_s, QString(), core::EncodeDate(2020, 3, 1)});
        env.ui().answerQuestion(true);
        click(page, u"BTN_Excel1"_s);
        EXPECT_EQ(page.titles.size(), 2);
    }
};

TEST_F(Exports, EveryPageExportsItsRolOrEveryRol) {
    checkPage<real_estate::TFrmVigenciaBRaiz>(u"Valores Vigente de Bienes Raices"_s);
    checkPage<real_estate::TFrmContratoBRaiz>(u"Contrato de Arriendo de Bienes Raices"_s);
    checkPage<real_estate::TFrmArriendosBRaiz>(u"Recaudacion de Arriendo de Bienes Raices"_s);
}

TEST_F(Exports, ThePropertySpreadsheetIsWrittenOnlyWhenThereAreRows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DM_Variables_Menu().sDirExcel = dir.path() + u'/';
    DM_Variables_Menu().sDesplegar = u"SI"_s;
    DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
    reports::ScopedFileOpener opener;

    click(*window, u"Btn_Planilla"_s);  // no ROL shown: the company's properties
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(QFileInfo(opener.opened()[0]).fileName().startsWith(u"PLANILLA_DE_BIENES_RAICES"_s))
        << opener.opened()[0].toStdString();

    ASSERT_TRUE(window->loadProperty(u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)));
    click(*window, u"Btn_Planilla"_s);
    EXPECT_EQ(opener.opened().size(), 2);

    // A company without properties exports nothing.
    window->cancelRecord();
    DM_Variables_Menu().sEmpresa_Usuario = u"SINBIENES"_s;
    click(*window, u"Btn_Planilla"_s);
    EXPECT_EQ(opener.opened().size(), 2);
}

TEST(OwnerCheck, OnlyAPlainTableNameWithAnOptionalOwnerPasses) {
    test::TestEnv env;
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"YQ_SUP_BRAIZ_DAT", true}, {"dbo.YQ_SUP_BRAIZ_TAS", true}, {"_T1", true},
                 {"", false},                {"1TABLA", false},           {"YQ_SUP_BRAIZ_DAT; DROP TABLE X", false},
                 {"a.b.c", false},           {"[dbo].[T]", false},        {"YQ SUP", false}};
    for (const auto& c : cases) {
        QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(DM_Comun().pone_owner_MSSQL(name), c.ok) << c.name;
    }
}

TEST_F(Exports, OnSqlServerAPageChecksItsTableAndOtherwiseNot) {
    QString bad = u"YQ_SUP_BRAIZ_DAT x"_s;
    EXPECT_TRUE(DM_Comun().tableOwnerChecked(bad));  // SQLite: no check
    EXPECT_FALSE(env.ui().contains(u"Error en definicion de tabla"_s));

    DM_Variables_Menu().sDriver = u"MSSQL"_s;
    EXPECT_FALSE(DM_Comun().tableOwnerChecked(bad));
    EXPECT_EQ(env.ui().lastMessage().title, u"Sistema"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error en definicion de tabla YQ_SUP_BRAIZ_DAT x"_s);

    // A page table passes, so the save goes on.
    real_estate::TFrmVigenciaBRaiz page;
    page.setOwnerRecord({u"VIDA01"_s, u"00123-00045"_s, core::EncodeDate(2020, 3, 1)});
    page.insertRow();
    fill(page, u"edFecha_Vigencia"_s, u"31/01/2026"_s);
    fill(page, u"Cbo_Prohibicion"_s, u"N"_s);
    EXPECT_TRUE(page.save());
    EXPECT_EQ(count(u"YQ_SUP_BRAIZ_DAT"_s, u"Fecha_Vigencia = '2026-01-31'"_s), 1);
}

}  // namespace
