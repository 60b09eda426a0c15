// The file buttons of the SSN windows: they refuse what a run refuses, and a folder that takes no
// file is told without ending the window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "SsnStockFixture.h"
#include "argentina/ssn/TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Compras_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Mensual_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_SSN_Constitucion.h"
#include "argentina/ssn/TfrmGenera_Archivo_Semanal_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Ventas_SSN_Argentina.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

using namespace Qt::StringLiterals;
using namespace argentina::ssn;

namespace {

using MakeWindow = std::function<std::unique_ptr<SsnDataSetWindow>()>;

template <class Window>
MakeWindow window() {
    return [] { return std::make_unique<Window>(); };
}

const struct {
    const char* name;
    MakeWindow make;
} kDataSetWindows[] = {{"stock", window<TfrmGenera_Archivo_Posicion_SSN_Argentina>()},
                       {"plazo fijo", window<TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina>()},
                       {"cheques", window<TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina>()},
                       {"compras", window<TfrmGenera_Archivo_Compras_SSN_Argentina>()},
                       {"ventas", window<TfrmGenera_Archivo_Ventas_SSN_Argentina>()},
                       {"constitucion", window<TfrmGenera_Archivo_SSN_Constitucion>()}};

const struct {
    const char* name;
    void (SsnDataSetWindow::*click)();
} kFileButtons[] = {{"&TXT", &SsnDataSetWindow::BTN_InformeClick},
                    {"Excel", &SsnDataSetWindow::BTN_ExcelClick},
                    {"&JSON", &SsnDataSetWindow::Btn_JSONClick}};

// The closing the windows open on: the fixture's, or none.
void lastClosing(bool chosen) {
    SsnInputs in = test::ssnInputs();
    if (!chosen)
        in.closing = {};
    saveProcessParameters(in);
}

bool saysDone(test::TestEnv& env) {
    for (const core::UiMessage& m : env.ui().messages())
        if (m.text.contains(u"Finalizado"_s) || m.text.contains(u"exitosamente"_s))
            return true;
    return false;
}

}  // namespace

TEST(SsnWindowOutputs, EveryFileButtonRefusesWhatTheRunRefuses) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    const struct {
        const char* missing;
        QString cartera;
        bool closing;
        QString moneda;
        QString message;
    } cases[] = {{"cartera", QString(), true, u"ARS"_s, u" Debe Ingresar Cartera Válida"_s},
                 {"cierre", u"CART1"_s, false, u"ARS"_s, u"Fecha Cierre no Válida"_s},
                 {"moneda", u"CART1"_s, true, QString(), u"Moneda no Válida"_s}};
    for (const auto& c : cases) {
        lastClosing(c.closing);
        for (const auto& w : kDataSetWindows) {
            for (const auto& b : kFileButtons) {
                const std::unique_ptr<SsnDataSetWindow> form = w.make();
                form->FormShow();
                form->Ed_Cartera->setEditText(c.cartera);
                form->edMoneda->setEditText(c.moneda);
                env.ui().clear();
                // No dialog is scripted: one asked for would throw out of the click.
                ((*form).*b.click)();
                ASSERT_EQ(env.ui().messages().size(), 1) << w.name << ' ' << b.name << ' ' << c.missing;
                EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
                EXPECT_EQ(env.ui().lastMessage().title, form->windowTitle());
                EXPECT_EQ(env.ui().lastMessage().text, c.message) << w.name << ' ' << b.name;
            }
        }
    }

    // The weekly and monthly files need the closing alone; without one they write no 1899 period.
    lastClosing(false);
    TfrmGenera_Archivo_Mensual_SSN_Argentina mensual;
    TfrmGenera_Archivo_Semanal_SSN_Argentina semanal;
    for (TfrmGenera_Archivo_Mensual_SSN_Argentina* form :
         std::initializer_list<TfrmGenera_Archivo_Mensual_SSN_Argentina*>{&mensual, &semanal}) {
        form->FormShow();
        env.ui().clear();
        form->Btn_JSONClick();
        ASSERT_EQ(env.ui().messages().size(), 1) << form->windowTitle().toStdString();
        EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
        EXPECT_EQ(env.ui().lastMessage().text, u"Fecha Cierre no Válida"_s);
    }
}

TEST(SsnWindowOutputs, AFolderThatTakesNoFileIsToldWithTheFileAndTheWindowStays) {
    test::TestEnv env;
    test::ssnReferenceRows(env);
    env.exec(
        u"INSERT INTO YQ_SSN_POSICION (EMPRESA, CARTERA, FECHA_DE_CIERRE, FECHA_CIERRE_ANTERIOR,"
        " FECHA_INICIO_ANTERIOR, TIPO_CONVERSION, MONEDA_CONVERSION, TIPO_DE_OPERACION, CODIGO_SSN,"
        " CANTIDAD_TOTAL, CANTIDAD_REAL, VALOR_CONTABLE) VALUES ('AR01', 'CART1', '2024-03-31', '2023-12-31',"
        " '2023-10-01', 'Moneda_Cartera', 'ARS', 'I', 'B24', 10, 10, 100)"_s);
    lastClosing(true);

    // A folder under a regular file: no one can write there, whoever runs the test.
    QTemporaryDir folder;
    const QString plain = folder.path() + u"/archivo"_s;
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString blocked = plain + u"/carpeta/"_s;
    DM_Variables_Menu().sDirExcel = blocked;

    TfrmGenera_Archivo_Posicion_SSN_Argentina stock;
    stock.FormShow();
    stock.Ed_Cartera->setEditText(u"CART1"_s);
    stock.edMoneda->setEditText(u"ARS"_s);
    TfrmGenera_Archivo_Mensual_SSN_Argentina mensual;
    mensual.FormShow();

    const struct {
        const char* button;
        std::function<void()> click;
        QString file;  // what the message names
    } cases[] = {
        {"&TXT",
         [&] {
             env.ui().answerFileName(blocked + u"Stock.txt"_s);
             stock.BTN_InformeClick();
         },
         blocked + u"Stock.txt"_s},
        {"Excel, report",
         [&] {
             env.ui().answerQuestion(true);
             stock.BTN_ExcelClick();
         },
         blocked},
        {"Excel, detail",
         [&] {
             env.ui().answerQuestion(false);
             stock.BTN_ExcelClick();
         },
         blocked},
        {"Excel, workbook",
         [&] {
             DM_Global_Var().bExiste_Dll = true;
             env.ui().answerQuestion(true);
             stock.BTN_ExcelClick();
             DM_Global_Var().bExiste_Dll = false;
         },
         blocked},
        {"&JSON",
         [&] {
             env.ui().answerFileName(blocked + u"Stock.json"_s);
             stock.Btn_JSONClick();
         },
         blocked + u"Stock.json"_s},
        {"&JSON mensual",
         [&] {
             env.ui().answerFileName(blocked + u"Mensual.json"_s);
             mensual.Btn_JSONClick();
         },
         blocked + u"Mensual.json"_s},
    };
    for (const auto& c : cases) {
        env.ui().clear();
        EXPECT_NO_THROW(c.click()) << c.button;
        const core::UiMessage told = env.ui().lastMessage();
        EXPECT_EQ(told.kind, core::UiMessageKind::Error) << c.button;
        // The file and, after it, the reason.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(c.file) + uR"(\S*: \S)"_s)
                        .match(told.text)
                        .hasMatch())
            << c.button << ": " << told.text.toStdString();
        EXPECT_FALSE(saysDone(env)) << c.button;
    }
    EXPECT_FALSE(QFileInfo::exists(blocked));
}
