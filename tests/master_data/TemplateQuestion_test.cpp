// A template written onto a file that exists: the user hears one question, the window's, naming the
// file without its folder, and "No" keeps the file.

#include <QTemporaryDir>

#include "MasterDataFixture.h"
#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "master_data/TFrmInscripciones.h"
#include "support/FormDriver.h"
#include "support/SaveDialogQuestions.h"

using namespace Qt::Literals::StringLiterals;
using session::reg::click;

namespace {

using MasterDataTemplateQuestion = test::MasterDataTest;

TEST_F(MasterDataTemplateQuestion, IsAskedOnceByTheFilesName) {
    QTemporaryDir dir;
    master_data::TFrmInscripciones inscripciones;
    master_data::TFrmAccCuotas_Suscritas suscritas;
    const struct {
        QString file;
        std::function<void()> write;
    } cases[] = {
        {u"Inscripciones Bursatiles.csv"_s, [&] { click(inscripciones, u"BtnTXT"_s); }},
        {u" Estructura Acc Suscritas.csv"_s, [&] { click(suscritas, u"BTN_Estructura"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const test::TemplateOntoExistingFile outcome = test::writeTemplateOnto(dir.filePath(c.file), c.write);
        EXPECT_EQ(outcome.asked, QStringList{u"El archivo : "_s + c.file + u" ya existe.\n¿Desea Reemplazarlo?"_s});
        EXPECT_TRUE(outcome.kept);
    }
}

}  // namespace
