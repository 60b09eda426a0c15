// unity-build: separate (its file-local names repeat those of a file beside it)
// The B7 generation window opened from the menu over the demo data: its inputs, the registers its
// choice opens, and the separated-text copies of the B7 work tables.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "circular1835/b7/TFrmGeneracionB7.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/db/Database.h"
#include "core/db/LockWait.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

TEST(B7Window, OpensFromTheMenuWithItsInputs) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_07"});
    TFrmGeneracionB7 w;
    EXPECT_EQ(FrmGeneracionB7, &w);
    EXPECT_EQ(w.windowTitle(), u"Generación Archivo B7 (1835)"_s);
    EXPECT_GE(w.Combo_Cartera->findText(u"VIDA01"_s), 0);
    EXPECT_TRUE(session::fields::isBlank(w.Fecha_TSA));
    EXPECT_EQ(w.Chk_OTRCLA->text(), u"OTRCLA para Método clasificación Valorizacion EEFF"_s);
    EXPECT_FALSE(w.Chk_OTRCLA->isChecked());
    ASSERT_EQ(w.RG_B7Items.size(), 5);
    EXPECT_TRUE(w.RG_B7Items[0]->isChecked());
    EXPECT_TRUE(w.BtnLectura->isEnabled());
    EXPECT_TRUE(w.BtnGenera->isEnabled());
    EXPECT_TRUE(w.BtnTXT->isEnabled());
    EXPECT_EQ(w.BTN_Datso->toolTip(), u"Mantención de Datos Archivo B7"_s);
}

TEST(B7Window, TheRegisterButtonOpensTheRegisterChosen) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionB7 w;
    const std::pair<int, const char*> cases[] = {{0, "Mantención de Pactos Archivo B7 (1835)"},
                                                 {1, "Mantención de Opciones Archivo B7 (1835)"},
                                                 {2, "Mantención de Forwards Archivo B7 (1835)"},
                                                 {3, "Mantención de Futuros Archivo B7 (1835)"},
                                                 {4, "Mantención de Swaps Archivo B7 (1835)"}};
    for (const auto& [item, caption] : cases) {
        w.RG_B7Items[item]->setChecked(true);
        QString opened;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            opened = d.windowTitle();
            d.reject();
        });
        w.BTN_DatsoClick();
        EXPECT_EQ(opened, QString::fromUtf8(caption));
    }
}

// Each type's copy takes the rows of the date and portfolio; the repos' copy shows the last file
// written, whatever its date. A cancelled save skips its type only.
TEST(B7Window, TheCopiesTakeTheirTypesRowsAndSkipACancelledOne) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B7_6_PASO (TIPO, TIPO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, "
        u"ACTIVO_OBJETO_MONTO, TSA) VALUES ('6', 'CV', '8001', 1, 1250, 'NO')"_s);
    TFrmGeneracionB7 w;
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    QTemporaryDir dir;
    const auto file = [&dir](int tipo) { return QDir(dir.path()).filePath(u"B7_%1.csv"_s.arg(tipo)); };
    for (int tipo = 2; tipo <= 6; ++tipo)
        env.ui().answerFileName(tipo == 4 ? QString() : file(tipo));
    w.BtnTXTClick();
    EXPECT_FALSE(QFile::exists(file(4)));

    QStringList forwards;
    ASSERT_TRUE(core::readAnsiLines(file(3), forwards));
    // The forward of the May closing is not the June file's.
    ASSERT_EQ(forwards.size(), 2);
    const QStringList columnas = forwards[0].toUpper().split(u';', Qt::SkipEmptyParts);
    EXPECT_EQ(columnas.size(), 44);
    EXPECT_EQ(
        columnas.mid(0, 11).join(u' ').toStdString(),
        "TIPO OBJETIVO_CONTRATO TIPO_OPERACION TIPO_CONTRATO FOLIO_OPERACION ITEM_OPERACION FECHA_OPERACION "
        "FECHA_VENCIMIENTO RUT_CONTRAPARTE_NACIONAL DV_CONTRAPARTE_NACIONAL LEI_CONTRAPARTE_EXTRANJERA");
    const QStringList forward = forwards[1].split(u';');
    EXPECT_EQ(forward.mid(0, 5).join(u' ').toStdString(), "Tipo 3 CBE C BI 9601");
    EXPECT_EQ(forward.mid(8, 2).join(u' ').toStdString(), "97030000 7");

    QStringList swaps;
    ASSERT_TRUE(core::readAnsiLines(file(5), swaps));
    ASSERT_EQ(swaps.size(), 2);
    EXPECT_EQ(swaps[0].split(u';', Qt::SkipEmptyParts).size(), 49);
    EXPECT_TRUE(swaps[0].split(u';').contains(u"MONEDA_POSICION_LARGA"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(swaps[1].startsWith(u"Tipo 5;CBE;CCS;BI;9701;1;"_s)) << swaps[1].toStdString();

    QStringList pactos;
    ASSERT_TRUE(core::readAnsiLines(file(6), pactos));
    ASSERT_EQ(pactos.size(), 2);
    EXPECT_TRUE(pactos[1].startsWith(u"6;CV;8001;1;"_s)) << pactos[1].toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
}

TEST(B7Window, TheCopiesWantAPortfolioAndADate) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionB7 w;
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.BtnTXTClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Seleccione Fecha Proceso"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.Combo_Cartera->setEditText(QString());
    w.BtnTXTClick();
    EXPECT_EQ(env.ui().lastMessage().text, u" Debe Seleccionar una Cartera"_s);
    EXPECT_FALSE(env.ui().hasPendingAnswers());
}

// A read that failed left the date's earlier rows: "&Generación" writes no file of that portfolio
// and date until a read of them ends well.
TEST(B7Window, AFailedReadKeepsTheFileFromBeingWrittenUntilAReadEndsWell) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionB7 w;
    QTemporaryDir dir;
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.DirectoryEdit1->setText(dir.path());
    session::DialogScript reports;
    for (int i = 0; i < 4; ++i)
        reports.then([](QDialog& d) { d.reject(); });

    // The demo's date holds repo and swap rows: two questions, then the repos' deletion fails.
    test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B7_6"_s, 1, u"DELETE"_s));
    for (int i = 0; i < 2; ++i)
        env.ui().answerQuestion(true);
    w.BtnLecturaClick();
    ASSERT_GE(test::databaseErrorBoxes(env), 1);
    env.ui().clear();
    w.BtnGeneraClick();
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(
        env.ui().lastMessage().text,
        u"La lectura de esta cartera y fecha terminó con error: procese nuevamente antes de generar el archivo"_s);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    env.exec(u"DROP TRIGGER FAULT_YQ_SUP_1835_B7_6_DELETE"_s);
    for (int i = 0; i < 2; ++i)
        env.ui().answerQuestion(true);
    w.BtnLecturaClick();
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
    env.ui().clear();
    w.BtnGeneraClick();
    EXPECT_FALSE(env.ui().contains(u"procese nuevamente"_s));
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Another session holds the write lock: the read waits for it once and says so once, and its error
// report opens without waiting for the lock again.
TEST(B7Window, UnderAnotherSessionsLockTheReadWaitsOnce) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    QTemporaryDir dir;
    core::ConnectionParams params = test::sharedFileParams(dir, u"b7.sqlite"_s, 300);
    env.db().execute(u"VACUUM INTO '%1'"_s.arg(params.database));
    env.db().open(params);
    TFrmGeneracionB7 w;
    w.Combo_Cartera->setEditText(u"VIDA01"_s);
    w.Fecha_Proceso->setText(u"28/06/2024"_s);
    w.DirectoryEdit1->setText(dir.path());
    bool reportShown = false;
    session::DialogScript reports;
    reports.then([&reportShown](QDialog& d) {
        reportShown = true;
        d.reject();
    });
    core::Database other(u"otra_sesion"_s);
    other.open(params);
    other.StartTransaction();
    other.execute(u"DELETE FROM YQ_SUP_1835_B7_6 WHERE Fecha_Proceso = '1900-01-01'"_s);

    // Over ODBC each wait is the driver's whole time-out: the view of the error report must not
    // make a second.
    const core::detail::LockWaitClock* clock = env.db().lockWait();
    ASSERT_NE(clock, nullptr);
    const int waitsBefore = clock->fullWaits();
    w.BtnLecturaClick();
    other.Rollback();
    EXPECT_EQ(clock->fullWaits() - waitsBefore, 1);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(reportShown);
    EXPECT_FALSE(env.db().InTransaction());
}

}  // namespace
