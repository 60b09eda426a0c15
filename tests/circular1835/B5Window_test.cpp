// The B5 generation window opened from the menu over the demo data, its rights and registers, and
// the header and trailer that frame file B5.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "circular1835/b5/B5Layout.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "generator/GeneratorFile.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "session/dialogs/ModalDialog.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void startSession() {
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
}

TEST(B5Window, OpensFromTheMenuWithItsInputs) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_05"});
    TFrmGeneracionb5 w;
    EXPECT_EQ(FrmGeneracionb5, &w);
    EXPECT_EQ(w.windowTitle(), u"Generación Archivo B5 (1835)"_s);
    EXPECT_GE(w.Combo_Cartera->findText(u"VIDA01"_s), 0);
    EXPECT_EQ(w.Fecha_TSA->toolTip(), u"Fecha de último proceso informado a S.V.S."_s);
    EXPECT_EQ(w.Chk_TSA_CFM->text(), u"Incluye CFM desde R.V."_s);
    EXPECT_EQ(w.Memo1->toPlainText().split(u'\n').size(), 4);
    EXPECT_TRUE(w.RG_B5Items[0]->isChecked());
    EXPECT_FALSE(w.bSel_Var);
}

TEST(B5Window, TheVaRButtonShowsOnlyWithItsRightAndWaitsForARead) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    {
        TFrmGeneracionb5 w;
        EXPECT_TRUE(w.XJV_SU_50_12_06->isVisibleTo(&w));
        EXPECT_FALSE(w.XJV_SU_50_12_06->isEnabled());
    }
    env.exec(u"DELETE FROM YQ_SYS_PERFIL_OPC WHERE nombre_programa = 'XJV_SU_50_12_06'"_s);
    TFrmGeneracionb5 w;
    EXPECT_FALSE(w.XJV_SU_50_12_06->isVisibleTo(&w));
}

// "Genera &VaR" becomes usable when a read ends normally, not when a check stops it.
TEST(B5Window, TheVaRButtonIsUsableOnceAReadEnds) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    using Fin = generator::ReadOutcome::Fin;
    struct Case {
        const char* cartera;
        Fin fin;
    };
    for (const Case& c : {Case{"", Fin::Detenido}, Case{"VIDA01", Fin::Terminado}}) {
        SCOPED_TRACE(c.cartera);
        TFrmGeneracionb5 w;
        w.opcionesLectura.muestraErrores = [] {};
        w.opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        w.Combo_Cartera->setEditText(QString::fromLatin1(c.cartera));
        w.Fecha_Proceso->setText(u"28/06/2024"_s);
        if (c.fin == Fin::Terminado)
            env.ui().answerQuestion(true);  // the demo's rows of the day are replaced
        w.BtnLecturaClick();
        ASSERT_EQ(w.ultimaLectura.fin, c.fin) << env.ui().lastMessage().text.toStdString();
        EXPECT_EQ(w.XJV_SU_50_12_06->isEnabled(), c.fin == Fin::Terminado);
        EXPECT_TRUE(w.BtnLectura->isEnabled());
    }
}

// "Genera Excel" leaves "Genera &VaR" usable, whether or not a copy was saved.
TEST(B5Window, TheCopiesMakeTheVaRButtonUsable) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionb5 w;
    ASSERT_FALSE(w.XJV_SU_50_12_06->isEnabled());
    for (int tipo = 2; tipo <= 5; ++tipo)
        env.ui().answerFileName(QString());  // every save dialog cancelled
    w.BtnTXTClick();
    EXPECT_TRUE(w.XJV_SU_50_12_06->isEnabled());
    EXPECT_TRUE(w.BtnLectura->isEnabled());
    EXPECT_FALSE(env.ui().hasPendingAnswers());
}

TEST(B5Window, TheRegisterButtonOpensTheRegisterChosen) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionb5 w;
    const char* captions[] = {
        "Mantención de Instrumentos de Deuda Fija y Variable Extranjeros Archivo B5 (1835)",
        "Mantención de Acciones Extranjeras Archivo B5 (1835)",
        "Mantención de Filiales Extranjeras Archivo B5 (1835)",
    };
    for (int i = 0; i < 3; ++i) {
        QString opened;
        session::DialogScript script;
        script.then([&](QDialog& d) {
            opened = d.windowTitle();
            d.reject();
        });
        w.RG_B5Items[i]->setChecked(true);
        w.BtnInformeClick();
        EXPECT_EQ(opened, QString::fromUtf8(captions[i]));
    }
}

TEST(B5Window, TheErrorListKeepsItsNewestRowFirst) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    startSession();
    TFrmGeneracionb5 w;
    w.T_Paradox.setHolding(u"UST4.25-34"_s, QString(), u"BEXT"_s, QString());
    w.T_Paradox.Inserta_Errores(u"Equivalencia"_s, u"primero"_s);
    w.T_Paradox.Inserta_Errores(u"Emisor"_s, QString(100, u'x'));
    ASSERT_EQ(w.T_Paradox.rows().size(), 2u);
    EXPECT_EQ(w.T_Paradox.rows()[0].modulo, u"Emisor"_s);
    // The file's list keeps 80 characters of an error.
    EXPECT_EQ(w.T_Paradox.rows()[0].error.size(), 80);
    EXPECT_EQ(w.T_Paradox.rows()[1].moduloError, u"Equivalencia : primero"_s);
}

TEST(B5File, HeaderAndTrailerFrameTheRecordsAtTheirLength) {
    test::TestEnv env;
    generator::FileCompany company;
    company.rut = 96812370;
    company.dv = u"5"_s;
    company.nombre = u"Seguros Cordillera S.A."_s;
    QString header, trailer, error;
    ASSERT_TRUE(core::renderRecord(
        circular1835::b5::b5HeaderLayout(),
        generator::headerValues(company, core::FromQDate(QDate(2024, 3, 31))), header, &error))
        << error.toStdString();
    EXPECT_EQ(header.size(), 611);
    EXPECT_EQ(header.left(11), u"10968123705"_s);
    EXPECT_EQ(header.mid(11, 60).trimmed(), u"Seguros Cordillera S.A."_s);
    EXPECT_EQ(header.mid(71, 6), u"202403"_s);
    EXPECT_TRUE(header.mid(77).trimmed().isEmpty());
    // No detail at all: the header and the trailer are the file's two records.
    ASSERT_TRUE(core::renderRecord(circular1835::b5::b5TrailerLayout(),
                                   generator::trailerValues(2), trailer, &error));
    EXPECT_EQ(trailer.size(), 611);
    EXPECT_EQ(trailer.left(7), u"6000002"_s);
    EXPECT_TRUE(trailer.mid(7).trimmed().isEmpty());
}

}  // namespace
