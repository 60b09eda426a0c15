// A template written onto a file that exists: the user hears one question, the window's, naming the
// file without its folder, and "No" keeps the file.

#include <QTemporaryDir>

#include "RealEstateFixture.h"
#include "caches/DM_FuncionesMemory.h"
#include "real_estate/book_value/TFrm_CargaDetalleRol.h"
#include "reports/export/GeneratedFiles.h"
#include "support/SaveDialogQuestions.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;

namespace {

class RealEstateTemplateQuestion : public test::RealEstateTest {
  protected:
    RealEstateTemplateQuestion() {
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);  // the demo company loads its register
        DM_FuncionesMemory().clearAll();
        window = std::make_unique<real_estate::TFrmBienesRaices>();
        window->show();
    }
    QTemporaryDir dir;
    reports::ScopedFileOpener opener;
};

TEST_F(RealEstateTemplateQuestion, IsAskedOnceByTheFilesName) {
    const struct {
        QString file;
        std::function<void()> write;
    } cases[] = {
        {u"Bienes_Raices.csv"_s, [&] { click(*window, u"Btn_Estructura"_s); }},
        {u"BBRR Vigencia.csv"_s, [&] { click(*window, u"BtnTXTVig"_s); }},
        {u"Estructura Carga Datos Detalle Rol.csv"_s,
         [] {
             real_estate::TFrm_CargaDetalleRol load(u"CARGAID"_s);
             click(load, u"BtnTXT"_s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const test::TemplateOntoExistingFile outcome = test::writeTemplateOnto(dir.filePath(c.file), c.write);
        EXPECT_EQ(outcome.asked, QStringList{u"El archivo : "_s + c.file + u" ya existe.\n¿Desea Reemplazarlo?"_s});
        EXPECT_TRUE(outcome.kept);
    }
    EXPECT_TRUE(opener.opened().isEmpty());
}

}  // namespace
