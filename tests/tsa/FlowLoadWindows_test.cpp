// The loads of the flows the adequacy test takes from outside: liabilities (lines checked one by
// one, the refused listed, the file kept whole or not at all) and other assets (the first refused
// line ends the load with nothing changed), each replacing the code and date of the file's last line
// with the lines of theirs it stores.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "DemoRun.h"
#include "ParamsFixture.h"
#include "core/QtUi.h"
#include "support/FaultInjection.h"
#include "tsa/params/ExternalFlowLoads.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::LoadOutcome;
using tsa::params::TFrm_CargaDatosBienesRaices;
using tsa::params::TFrm_CargaDatosPasivos;

QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(u"flujos.csv"_s);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
    return path;
}

class FlowLoads : public test::MatrixMaintainerTest {
  protected:
    FlowLoads() {
        // The demo lists NCG209 as a scenario.
        env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPROC', 'SOLOPROC', 'Proceso');"
                 "INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO,"
                 " VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO) VALUES"
                 " ('NCG209', '2005-12-31', 'PASIVOS', 'PASIVOS', 99, 1, 0, 0, 1),"
                 " ('NCG209', '2005-11-30', 'PASIVOS', 'PASIVOS', 99, 1, 0, 0, 1)"_s);
    }
    std::string pasivos() {
        return test::tableRows(env, u"SELECT PROCESO, FECHA_PROCESO, TRAMO, VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES,"
                    " VALOR_FLUJO_AJUSTADO FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE PROCESO = 'NCG209' ORDER BY FECHA_PROCESO, TRAMO"_s).toStdString();
    }
    std::string errors(const core::MemTable& list) {
        QStringList out;
        for (int r : list.rows()) out << list.at(r, u"Modulo_Error"_s).asString();
        return out.join(u'\n').toStdString();
    }
    QTemporaryDir temp;
};

TEST_F(FlowLoads, LiabilityLinesAreCheckedOneByOneAndTheRefusedListed) {
    TFrm_CargaDatosPasivos w;
    w.FilenameEdit->setText(u"\""_s + writeFile(temp, "NCG209;31/12/2005;PASIVOS;PASIVOS;55;82196,18;1485,12;0;83681,3\r\n"
                                                       "NCG209;31/12/2005;PASIVOS;PASIVOS;54;82276,81;1486,22;0;83763,02\r\n"
                                                       "SOLOPROC;31/12/2005;PASIVOS;PASIVOS;56;1;0;0;1\r\n"
                                                       "NCG209;31/12/2005;PASIVOS;PASIVOS;57;1.000,5;0;0;1000,5\r\n"
                                                       "\"NCG209\"\t31/12/2005\tPASIVOS\tPASIVOS\t58\t10.5\t\t-0,5\t10\r\n") +
                            u"\""_s);
    dialogs.then([](QDialog& d) { d.reject(); });  // the error report opens by itself
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Loaded);
    EXPECT_FALSE(w.FilenameEdit->text().contains(u'"'));
    const QString modulo = u" Datos Incorrectos Carga de Pasivos  : "_s;
    EXPECT_EQ(errors(w.T_Paradox),
              (QStringList{modulo + u"Valor flujo para tramo 54 Mal reportado en linea ( Línea 2)"_s,
                           modulo + u"Error al obtener codigo escenario, linea : 3, Revise que sea un código valido. "_s,
                           modulo + u"Error al obtener valor de Flujo Original en linea : 4, Revise que este y otros valores"
                                    " numericos, NO contengan formatos con separador de miles"_s}
                  .join(u'\n')
                  .toStdString()));
    EXPECT_EQ(w.Label1->text().toStdString(), "Registros Grabados: 2    Registros con Errores: 3");
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
    // The stored row of the file's date is replaced; that of another date stays.
    EXPECT_EQ(pasivos(), "NCG209|2005-11-30|99|1|0|0|1,NCG209|2005-12-31|55|82196.18|1485.12|0|83681.3,"
                         "NCG209|2005-12-31|58|10.5|0|-0.5|10");
}

// The file replaces the flows of its code and date only with a line to store: empty, the template's
// heading alone (told as such, by the file's name) or every line refused, it deletes nothing and is
// told as not loaded; some refused lines are listed and the good ones replace the date; a database
// failure half way changes nothing.
TEST_F(FlowLoads, AFileWithNothingToStoreDeletesNothing) {
    const QByteArray heading = "PROCESO;FECHA PROCESO;ORIGEN FLUJO;CODIGO FLUJO;TRAMO;VALOR FLUJO ORIGINAL;"
                               "GASTOS OPERACIONALES;AJUSTES;VALOR FLUJO AJUSTADO \r\n";
    const QByteArray good = "NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\n";
    const QByteArray refused = "NCG209;31/12/2005;PASIVOS;PASIVOS;57;1.000,5;0;0;1000,5\r\n";
    const QString notLoaded = u"El archivo no fue cargado: no tiene líneas válidas"_s;
    const std::string replaced = "NCG209|2005-11-30|99|1|0|0|1,NCG209|2005-12-31|55|1|0|0|1";
    const struct {
        const char* name;
        QByteArray file;
        QString said;  // "<name>": the file's path, or its name alone
        int listed;
        std::string after;  // empty: as before
    } cases[] = {
        {"empty", "", u"El archivo está vacío: <path>"_s, 0, {}},
        {"heading only", heading,
         u"El archivo : flujos.csv solo contiene el encabezado: no tiene líneas que cargar"_s, 0, {}},
        {"all refused", refused + refused, notLoaded, 2, {}},
        {"some refused", good + refused, u"Proceso Finalizado"_s, 1, replaced},
        {"failure mid-file", good + "NCG209;31/12/2005;PASIVOS;PASIVOS;56;1;0;0;1\r\n",
         u"Error al Insertar Registro en Tabla YQ_SU"_s, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.exec(u"DELETE FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = '2005-12-31';"
                 "INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO,"
                 " VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO) VALUES"
                 " ('NCG209', '2005-12-31', 'PASIVOS', 'PASIVOS', 99, 1, 0, 0, 1)"_s);
        const std::string before = pasivos();
        if (QByteArray(c.name) == "failure mid-file")
            test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s, 2));
        TFrm_CargaDatosPasivos w;
        const QString path = writeFile(temp, c.file);
        w.FilenameEdit->setText(path);
        env.ui().clear();
        dialogs.then([](QDialog& d) { d.reject(); });  // the error report opens by itself
        w.BtnGeneraClick();
        EXPECT_TRUE(env.ui().contains(QString(c.said).replace(u"<path>"_s, path)))
            << env.ui().lastMessage().text.toStdString();
        if (c.after.empty()) {
            for (const core::UiMessage& m : env.ui().messages())
                EXPECT_NE(m.text, u"Proceso Finalizado"_s);
        }
        EXPECT_EQ(w.T_Paradox.recordCount(), c.listed);
        EXPECT_EQ(pasivos(), c.after.empty() ? before : c.after);
    }
}

// The file's last line, refused, names a code and date that hold flows: they stay (the annex's
// liabilities of that date with them), and the good line of another date goes in next to the rows
// of its own.
TEST_F(FlowLoads, ARefusedLastLineLeavesTheFlowsOfItsDate) {
    env.exec(u"INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO,"
             " VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO) VALUES"
             " ('NCG209', '2005-12-31', 'PASIVOS', 'PASIVOS', 50, 5, 0, 0, 5),"
             " ('NCG209', '2006-12-31', 'PASIVOS', 'PASIVOS', 50, 5, 0, 0, 5)"_s);
    TFrm_CargaDatosPasivos w;
    w.FilenameEdit->setText(writeFile(temp, "NCG209;31/12/2005;PASIVOS;PASIVOS;98;1;0;0;1\r\n"
                                            "NCG209;31/12/2006;PASIVOS;PASIVOS;51;1.000,5;0;0;1000,5\r\n"));
    dialogs.then([](QDialog& d) { d.reject(); });  // the error report opens by itself
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Loaded);
    EXPECT_EQ(w.Label1->text().toStdString(), "Registros Grabados: 1    Registros con Errores: 1");
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_EQ(pasivos(), "NCG209|2005-11-30|99|1|0|0|1,NCG209|2005-12-31|50|5|0|0|5,NCG209|2005-12-31|98|1|0|0|1,"
                         "NCG209|2005-12-31|99|1|0|0|1,NCG209|2006-12-31|50|5|0|0|5");
}

// Tab walks the window as it shows: the file, its browse button, then the buttons' row left to right.
TEST_F(FlowLoads, TabFollowsTheScreen) {
    TFrm_CargaDatosPasivos w;
    w.show();
    QStringList chain;
    for (QWidget* c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain())
        if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisibleTo(&w)) {
            const auto* b = qobject_cast<QAbstractButton*>(c);
            chain << (b ? b->text() : c->objectName());
        }
    EXPECT_EQ(chain.join(u", "_s).toStdString(), "FilenameEdit, ..., &Carga, &Errores, &Estructura, " +
                                                       w.btnCC->text().toStdString());
}

TEST_F(FlowLoads, ALineThatIsNoDateStopsTheLoadBeforeAnythingIsDeleted) {
    const std::string before = pasivos();
    for (const QByteArray& content : {QByteArray("PROCESO;FECHA PROCESO;ORIGEN FLUJO;CODIGO FLUJO;TRAMO\r\n"
                                                 "NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\n"),
                                      QByteArray("NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\n\r\n"
                                                 "NCG209;31/12/2005;PASIVOS;PASIVOS;56;1;0;0;1\r\n")}) {
        TFrm_CargaDatosPasivos w;
        w.FilenameEdit->setText(writeFile(temp, content));
        env.ui().clear();
        EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Failed);
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_EQ(pasivos(), before);
    }
}

// A load shows its own start at once: the last load's counts go before the first reading, which
// lets events through as it goes (it takes seconds on a large file). The second file stops at that
// reading, at a line that is no date, before any line is counted.
TEST_F(FlowLoads, ALoadClearsTheLastCountsAndLetsEventsThroughBeforeItReads) {
    TFrm_CargaDatosPasivos w;
    w.FilenameEdit->setText(writeFile(temp, "NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\n"));
    ASSERT_EQ(w.BtnGeneraClick(), LoadOutcome::Loaded);
    ASSERT_EQ(w.Label1->text().toStdString(), "Registros Grabados: 1    Registros con Errores: 0");
    w.FilenameEdit->setText(writeFile(temp, "NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\n"
                                            "NCG209;no es fecha;PASIVOS;PASIVOS;56;1;0;0;1\r\n"));
    QString shown;  // at the load's first event pass
    QTimer::singleShot(0, &w, [&] { shown = w.Lbl_Registro->text() + u'|' + w.Label1->text(); });
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Failed);
    EXPECT_EQ(shown.toStdString(), "Registros Procesados :|");
    EXPECT_EQ(w.Lbl_Registro->text().toStdString(), "Registros Procesados :");
}

// A control character is refused with its line and field, as every load refuses it, already at the
// first reading: never echoed inside another message.
TEST_F(FlowLoads, AControlCharacterEndsTheFirstReadingWithItsLineAndField) {
    const std::string before = pasivos();
    TFrm_CargaDatosPasivos w;
    QByteArray file = "NCG209;31/12/2005;PASIVOS;PASIVOS;55;1;0;0;1\r\nNCG209;31/12/20";
    file += '\0';
    file += "05;PASIVOS;PASIVOS;56;1;0;0;1\r\n";
    w.FilenameEdit->setText(writeFile(temp, file));
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Failed);
    EXPECT_EQ(env.ui().lastMessage().text, u"Caracter de control en Campo 2, Linea 2"_s);
    for (const auto& message : env.ui().messages())
        EXPECT_FALSE(message.text.contains(QChar(u'\0'))) << message.text.toStdString();
    EXPECT_EQ(pasivos(), before);
}

TEST_F(FlowLoads, ADatabaseErrorHalfWayLeavesTheLiabilitiesAsTheyWere) {
    const test::TableSnapshot before(env, {u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s});
    test::inject(env, test::Fault::raise(u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s, 2));
    TFrm_CargaDatosPasivos w;
    w.FilenameEdit->setText(writeFile(temp, "NCG209;31/12/2005;PASIVOS;PASIVOS;1;1;0;0;1\r\n"
                                            "NCG209;31/12/2005;PASIVOS;PASIVOS;2;1;0;0;1\r\n"
                                            "NCG209;31/12/2005;PASIVOS;PASIVOS;3;1;0;0;1\r\n"));
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Failed);
    EXPECT_TRUE(env.ui().contains(u"Error al Insertar Registro en Tabla YQ_SU"_s));
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_TSA_FLUJOS_PASIVOS"_s}), before);
}

TEST_F(FlowLoads, TheTemplateIsTheHeadingAndTwoSampleLinesThatLoad) {
    const QString path = temp.filePath(u"Carga Datos Pasivos.csv"_s);
    env.ui().answerFileName(path);
    TFrm_CargaDatosPasivos w;
    w.BtnTXTClick();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // 82276,81 + 1486,22 + 0 = 83763,03: the first sample balances to the cent.
    EXPECT_EQ(written,
              QByteArray("PROCESO;FECHA PROCESO;ORIGEN FLUJO;CODIGO FLUJO;TRAMO;VALOR FLUJO ORIGINAL;"
                         "GASTOS OPERACIONALES;AJUSTES;VALOR FLUJO AJUSTADO \r\n"
                         "NCG209;31/12/2005;PASIVOS;PASIVOS;54;82276,81;1486,22;0;83763,03 \r\n"
                         "NCG209;31/12/2005;PASIVOS;PASIVOS;55;82196,18;1485,12;0;83681,3"));

    // The file as written loads whole: its heading, on the first line, is no line of the file.
    w.FilenameEdit->setText(writeFile(temp, written));
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Loaded);
    EXPECT_EQ(w.Label1->text().toStdString(), "Registros Grabados: 2    Registros con Errores: 0");
    EXPECT_EQ(pasivos(), "NCG209|2005-11-30|99|1|0|0|1,NCG209|2005-12-31|54|82276.81|1486.22|0|83763.03,"
                         "NCG209|2005-12-31|55|82196.18|1485.12|0|83681.3");
}

// "&Estructura" onto an existing file, in the program's own dialogs: the save dialog asks nothing of
// its own, and the one question, the window's, names the file alone; "No" keeps the file.
TEST_F(FlowLoads, TheTemplateOntoAnExistingFileIsOneQuestionByTheFilesName) {
    const QString path = temp.filePath(u"Carga Datos Pasivos.csv"_s);
    writeFile(temp, "antes");
    ASSERT_TRUE(QFile::rename(temp.filePath(u"flujos.csv"_s), path));
    core::QtUi program;
    core::Ui* const scripted = core::currentUi();
    core::setUi(&program);
    const auto back = qScopeGuard([scripted] { core::setUi(scripted); });
    // The user: chooses the file in the save dialog and answers "No" to every question.
    QStringList asked;
    QList<QPointer<QFileDialog>> chosen;
    QTimer user;
    user.setInterval(10);
    int ticks = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (auto* stuck = qobject_cast<QDialog*>(top); stuck && ++ticks > 1000) {
                ADD_FAILURE() << "a dialog stays open: " << top->windowTitle().toStdString();
                stuck->reject();
            } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
                asked << box->text();
                box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
                if (chosen.contains(dialog)) {
                    dialog->reject();  // it asked, and was told no
                    continue;
                }
                chosen << dialog;
                dialog->selectFile(path);
                // Queued: a question it asks runs its loop outside this timer's call, where the
                // timer reaches it.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    });
    user.start();
    TFrm_CargaDatosPasivos w;
    w.BtnTXTClick();
    user.stop();
    EXPECT_EQ(asked.join(u" | "_s).toStdString(), "El archivo : Carga Datos Pasivos.csv ya existe.\n¿Desea Reemplazarlo?");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antes"));
}

// The asset flows loaded for the demo closing are what the adequacy test takes as other assets.
using AssetFlowLoad = tsa_test::DemoRun;

TEST_F(AssetFlowLoad, AFileLoadedWholeReplacesTheFlowsOfItsDateAndTheRunTakesThem) {
    QTemporaryDir temp;
    TFrm_CargaDatosBienesRaices w;
    w.FilenameEdit->setText(writeFile(temp,
                                      "28/06/2024;BRAIZ;ARRIENDO;1;900;1000;PROC-TSA\r\n"
                                      "28/06/2024;OTROS_ACT;MUTUO;3;450,5;500;PROC-TSA\r\n"));
    EXPECT_EQ(w.BtnGeneraClick(), LoadOutcome::Loaded);
    EXPECT_EQ(w.Label1->text().toStdString(), "Registros Grabados: 2    Registros con Errores: 0");
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));

    tsa::ArgumentosTSA a = argumentos(true);
    a.Incorpora_Flujos_Externos = true;
    dm.Calcula_TSA(a);
    ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado) << errores().join(u'\n').toStdString();
    // The demo's own row of the date and code was replaced by the file's.
    EXPECT_EQ(test::tableRows(env, u"SELECT CARTERA, INSTRUMENTO, TRAMO, ORIGEN, FLUJO_AJUSTADO, VALOR_FLUJO_ORIGINAL_MC"
                                   " FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE ORIGEN IN ('BRAIZ', 'OTROS_ACT') ORDER BY TRAMO"_s).toStdString(),
              "BRAIZ|ARRIENDO|1|BRAIZ|900|1000,OTROS_ACT|MUTUO|3|OTROS_ACT|450.5|500");
}

// A refused line, anywhere in the file, or a line given twice leaves the stored flows of the date
// (the demo's bucket 2) as they were, and the load does not say it finished.
TEST_F(AssetFlowLoad, ARefusedOrRepeatedLineChangesNothing) {
    const QByteArray good = "28/06/2024;BRAIZ;ARRIENDO;1;900;1000;PROC-TSA\r\n";
    const struct {
        QByteArray file;
        QString shown;
    } cases[] = {
        {"28/06/2024;BRAIZ;ARRIENDO;1x;900;1000;PROC-TSA\r\n" + good,
         u"Error al obtener tramo, linea : 1, Revise que sea un dato valido. "_s},
        {good + "28/06/2024;OTROS_ACT;MUTUO;3;450,5;500;PROC-TSA\r\n28/06/"
                "2024;BRAIZ;ARRIENDO;4;1x;1000;PROC-TSA\r\n",
         u"Error al obtener valor flujo, linea : 3, Revise que sea un dato valido. "_s},
        {good + "28/06/2024;BRAIZ;ARRIENDO;5;1;1x;PROC-TSA\r\n",
         u"Error al obtener valor flujo original, linea : 2, Revise que sea un dato valido. "_s},
        // Numbers no field of the table can use: a tranche is a month of the projection, an amount
        // keeps 15 digits before its decimals.
        {good + "28/06/2024;BRAIZ;ARRIENDO;1e308;1;1;PROC-TSA\r\n",
         u"Error al obtener tramo, linea : 2, Revise que sea un dato valido. "_s},
        {good + "28/06/2024;BRAIZ;ARRIENDO;2,5;1;1;PROC-TSA\r\n",
         u"Error al obtener tramo, linea : 2, Revise que sea un dato valido. "_s},
        {good + "28/06/2024;BRAIZ;ARRIENDO;5;1e308;1;PROC-TSA\r\n",
         u"Error al obtener valor flujo, linea : 2, Revise que sea un dato valido. "_s},
        {good + "28/06/2024;BRAIZ;ARRIENDO;5;1;1000000000000000;PROC-TSA\r\n",
         u"Error al obtener valor flujo original, linea : 2, Revise que sea un dato valido. "_s},
        // Taken as written: a code with blanks around it is not the list's code.
        {good + "28/06/2024;BRAIZ;ARRIENDO;5;1;1; PROC-TSA\r\n",
         u"Error al obtener codigo escenario, linea : 2, Revise que sea un código valido. "_s},
        {good + good, u"Error al Insertar Registro en Tabla YQ_SUP_TSA_FLUJOS_BRAIZ"_s},
    };
    const test::TableSnapshot before(env, {u"YQ_SUP_TSA_FLUJOS_BRAIZ"_s});
    QTemporaryDir temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        env.ui().clear();
        TFrm_CargaDatosBienesRaices w;
        w.FilenameEdit->setText(writeFile(temp, c.file));
        EXPECT_NE(w.BtnGeneraClick(), LoadOutcome::Loaded);
        EXPECT_TRUE(env.ui().contains(c.shown));
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_TRUE(w.Label1->text().startsWith(u"Registros Grabados: 0 "_s))
            << w.Label1->text().toStdString();
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_TSA_FLUJOS_BRAIZ"_s}), before);
    }
}

}  // namespace
