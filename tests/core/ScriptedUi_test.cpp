#include "core/ScriptedUi.h"

#include <gtest/gtest.h>

#include "core/QtUi.h"

namespace {

using core::UiMessageKind;

TEST(ScriptedUi, RecordsEverythingInOrderAndAnswersFromTheScript) {
    core::ScriptedUi ui;
    ui.answerQuestion(false);
    ui.answerQuestion(true);
    ui.answerChoice(1);
    ui.answerFileName(QStringLiteral("/tmp/B1.txt"));
    ui.answerFileName(QString());  // the user cancels
    ui.answerFileNames({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")});
    EXPECT_TRUE(ui.hasPendingAnswers());

    ui.information("Título", "Proceso terminado");
    EXPECT_FALSE(ui.question("Generación", "El archivo : B1 ya existe ¿Desea Reemplazarlo?"));
    EXPECT_TRUE(ui.question("Generación", "¿Continuar?"));
    EXPECT_EQ(ui.choice("Exportar", "Formato", {"Excel", "Texto", "Cancelar"}), 1);
    EXPECT_EQ(ui.saveFileName("Guardar", "/tmp", "Texto (*.txt)"), QStringLiteral("/tmp/B1.txt"));
    EXPECT_EQ(ui.folderName("Carpeta", "/home"), QString());
    EXPECT_EQ(ui.openFileNames("Archivos", "/tmp", QString()),
              QStringList({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")}));
    ui.error("Error", "Falla de conexión");
    ui.beep();

    EXPECT_FALSE(ui.hasPendingAnswers());
    ASSERT_EQ(ui.messages().size(), 8);
    const UiMessageKind kinds[] = {UiMessageKind::Information,   UiMessageKind::Question,
                                   UiMessageKind::Question,      UiMessageKind::Choice,
                                   UiMessageKind::SaveFileName,  UiMessageKind::FolderName,
                                   UiMessageKind::OpenFileNames, UiMessageKind::Error};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ui.messages().at(i).kind, kinds[i]) << i;
    }
    EXPECT_EQ(ui.messages().at(1).title, QStringLiteral("Generación"));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Falla de conexión"));
    EXPECT_TRUE(ui.contains("¿Desea Reemplazarlo?"));
    EXPECT_TRUE(ui.contains("Exportar"));  // titles count
    EXPECT_FALSE(ui.contains("Reemplazarlo? no"));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_TRUE(ui.unexpected().isEmpty());

    ui.clear();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(ui.lastMessage().text, QString());
}

TEST(ScriptedUi, UnansweredQuestionThrowsAndIsRecorded) {
    core::ScriptedUi ui;
    ui.answerChoice(0);  // an answer of another kind does not answer a question
    try {
        ui.question("Generación", "¿Desea Reemplazarlo?");
        FAIL() << "no exception";
    } catch (const core::UnexpectedQuestion& e) {
        EXPECT_EQ(e.title(), QStringLiteral("Generación"));
        EXPECT_EQ(e.text(), QStringLiteral("¿Desea Reemplazarlo?"));
        EXPECT_NE(std::string(e.what()).find("Reemplazarlo"), std::string::npos);
    }
    EXPECT_THROW(ui.openFileName("Abrir", "/tmp", "*.txt"), core::UnexpectedQuestion);
    ui.answerFileName(QStringLiteral("/tmp/a.txt"));  // one name does not answer a choice of several
    EXPECT_THROW(ui.openFileNames("Archivos", "/tmp", "*.txt"), core::UnexpectedQuestion);
    ASSERT_EQ(ui.unexpected().size(), 3);
    EXPECT_EQ(ui.unexpected().at(0).kind, UiMessageKind::Question);
    EXPECT_EQ(ui.unexpected().at(1).kind, UiMessageKind::OpenFileName);
    EXPECT_EQ(ui.unexpected().at(2).kind, UiMessageKind::OpenFileNames);
    EXPECT_TRUE(ui.hasPendingAnswers());

    EXPECT_THROW(ui.choice("Exportar", "Formato", {}), std::logic_error);  // scripted 0, no buttons
}

TEST(ScriptedUi, CurrentUiIsTheInstalledOneUntilReset) {
    core::ScriptedUi scripted;
    core::setUi(&scripted);
    core::ui().warning("Aviso", "texto");
    EXPECT_EQ(scripted.lastMessage().kind, UiMessageKind::Warning);
    core::setUi(nullptr);
    EXPECT_NE(&core::ui(), &scripted);
    EXPECT_NE(dynamic_cast<core::QtUi*>(&core::ui()), nullptr);  // the tests run in a QApplication
}

}  // namespace
