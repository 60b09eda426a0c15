#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "circular1835/MenuEntries.h"
#include "circular1835/b1/registers/SpreadRegister.h"
#include "circular1835/b1/registers/TFrmMantSpread.h"
#include "circular1835/b1/registers/TFrm_CargaSpread.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "session/shell/MenuCatalog.h"
#include "support/DemoSession.h"
#include "support/LocaleGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::TFrm_CargaSpread;
using circular1835::TFrmMantSpread;
using State = circular1835::TFrmMantSpread::State;
using session::reg::click;
using session::reg::fill;

namespace {

// Takes the search's row whose column holds text and whose next column holds next; the rows seen
// (column text / next column) go to seen when given.
session::DialogDriver choose(int column, const QString& text, const QString& next, QStringList* seen = nullptr) {
    return [=](QDialog& d) {
        auto& search = dynamic_cast<TFrmBusqueda&>(d);
        int found = -1;
        for (int r = 0; r < search.visibleRowCount(); ++r) {
            const QString a = search.visibleText(r, column).trimmed();
            const QString b = search.visibleText(r, column + 1).trimmed();
            if (seen) *seen << a + u'/' + b;
            if (found < 0 && a == text && b == next) found = r;
        }
        if (found < 0) return;
        search.setCurrentVisibleRow(found);
        search.accept();
    };
}

// The demo company's purchases (CRF: 1001 and 1004 of BCU, 1002 and 1003 of DPF), plus a repo
// bought under a transaction that is both a purchase and a repo, and a sale.
class SpreadTest : public ::testing::Test {
  protected:
    SpreadTest() {
        test::startDemoUserSession();
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        // The register starts empty: the demo's own spread is not what these cases look at.
        env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD"_s);
        env.exec(u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPA', 'COMPRA');"
                 "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CPA', 'PACTO');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera) VALUES ('CORDILLERA', 'CPA', '7001', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Instrumento)"
                 " VALUES ('CORDILLERA', 'CPA', '7001', 1, 'VIDA01', 'PDBC');"
                 "INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Cartera) VALUES ('CORDILLERA', 'VRF', '8001', 'VIDA01');"
                 "INSERT INTO YQ_TRA_OMD_DET_RF (Empresa, Transaccion, Folio_Interno, Item_Omd, Cartera, Instrumento)"
                 " VALUES ('CORDILLERA', 'VRF', '8001', 1, 'VIDA01', 'BCU')"_s);
    }
    TFrmMantSpread& maintainer() {
        if (!window) {
            window = std::make_unique<TFrmMantSpread>();
            window->show();
        }
        return *window;
    }

    QString stored() {
        core::Query q = env.db().query();
        q.exec(u"SELECT Empresa || '|' || Transaccion || '|' || Folio_Interno || '|' || Item_Omd || '|' || Spread"
               " FROM YQ_SUP_1658_SPREAD ORDER BY Empresa, Folio_Interno, Item_Omd, Transaccion"_s);
        QStringList rows;
        while (q.next()) rows << q.asString(0);
        return rows.join(u'\n');
    }

    void store(const QString& values) {
        env.exec(u"INSERT INTO YQ_SUP_1658_SPREAD (Empresa, Transaccion, Folio_Interno, Item_Omd, Spread) VALUES ("_s +
                 values + u')');
    }

    // Makes the database refuse a statement (a trigger body holds ';', which exec splits on).
    void failWith(const QString& trigger) { env.db().query().exec(trigger); }

    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

    // Runs the load of the file; the error report, when it comes, is read and closed. True when
    // it came.
    bool load(TFrm_CargaSpread& loader, const QString& path, QString* reportTitle = nullptr) {
        session::DialogScript script;
        bool reported = false;
        script.then([reportTitle, &reported](QDialog& d) {
            auto& preview = dynamic_cast<TFrmRPreview&>(d);
            reported = true;
            if (reportTitle) *reportTitle = preview.report()->title + u" / "_s + preview.report()->name;
            preview.close();
        });
        fill(loader, u"Ed_Archivo"_s, path);
        click(loader, u"Btn_Carga"_s);
        return reported;
    }

    static QStringList errors(const TFrm_CargaSpread& loader) {
        QStringList out;
        for (int r : loader.T_Errores.rows())
            out << loader.T_Errores.at(r, u"Modulo"_s).asString() + u": "_s + loader.T_Errores.at(r, u"Error"_s).asString();
        return out;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    test::TemporaryFolder temporary{dir.path()};
    std::unique_ptr<TFrmMantSpread> window;
};

TEST_F(SpreadTest, ASpreadIsStartedFromTheOperationsOfAnInstrumentThenChangedAndDeleted) {
    TFrmMantSpread& w = maintainer();
    EXPECT_FALSE(w.Ed_Folio_Interno->isEnabled());
    EXPECT_FALSE(w.BTN_buscar_Transacciones->isEnabled());
    click(w, u"BTN_Insertar"_s);
    EXPECT_FALSE(w.BTN_Buscar->isEnabled());
    fill(w, u"edInstrumento"_s, u"dpf"_s);  // typed in lower case
    EXPECT_EQ(w.edInstrumento->currentText(), u"DPF"_s);
    QStringList offered;
    {
        session::DialogScript script;
        script.then(choose(0, u"1002"_s, u"1"_s, &offered));
        click(w, u"BTN_buscar_Transacciones"_s);
    }
    EXPECT_TRUE(offered.contains(u"1003/1"_s));  // the instrument's purchases only
    EXPECT_FALSE(offered.contains(u"1001/1"_s));
    EXPECT_EQ(w.Ed_Folio_Interno->text(), u"1002"_s);
    EXPECT_EQ(w.Ed_Item_Omd->text(), u"1"_s);
    fill(w, u"Ed_Spread"_s, u"1,2345"_s);
    click(w, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1002|1|1.2345"_s);
    EXPECT_EQ(w.state(), State::Browse);
    EXPECT_EQ(w.Ed_Folio_Interno->text(), u"1002"_s);  // the spread stays on screen
    EXPECT_FALSE(w.Ed_Folio_Interno->isEnabled());

    click(w, u"BTN_Modificar"_s);
    EXPECT_FALSE(w.Ed_Item_Omd->isEnabled());
    EXPECT_FALSE(w.BTN_Buscar->isEnabled());
    EXPECT_TRUE(w.Ed_Spread->isEnabled());
    fill(w, u"Ed_Spread"_s, QString());  // an empty spread is stored as 0
    click(w, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1002|1|0"_s);

    env.ui().answerQuestion(false);
    click(w, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1002|1|0"_s);
    env.ui().answerQuestion(true);
    click(w, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Está seguro de borrar el registro?"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Mantenedor de Spread"_s);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(w.state(), State::Empty);
    EXPECT_EQ(w.Ed_Folio_Interno->text(), QString());
}

TEST_F(SpreadTest, EachFailedCheckIsToldAndWritesNothing) {
    const struct {
        const char* name;
        const char* folio;
        const char* item;
        const char* message;
    } cases[] = {
        {"no folio", "", "1", "Debe ingresar Folio de OMD"},
        {"no item", "1001", "", "Debe ingresar Item de Folio"},
        {"item zero", "1001", "0", "Debe ingresar Item de Folio"},
        {"a repo", "7001", "1", " Folio : 7001 Item : 1 No Existe"},
        {"a sale", "8001", "1", " Folio : 8001 Item : 1 No Existe"},
        {"no such item", "1001", "9", " Folio : 1001 Item : 9 No Existe"},
        {"folio not in its number form", "01001", "1", " Folio : 01001 Item : 1 No Existe"},
    };
    TFrmMantSpread& w = maintainer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(w, u"BTN_Cancela"_s);
        click(w, u"BTN_Insertar"_s);
        fill(w, u"Ed_Folio_Interno"_s, QString::fromLatin1(c.folio));
        fill(w, u"Ed_Item_Omd"_s, QString::fromLatin1(c.item));
        fill(w, u"Ed_Spread"_s, u"2,5"_s);
        env.ui().clear();
        click(w, u"BTN_Confirma"_s);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromLatin1(c.message));
        EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
        EXPECT_EQ(w.state(), State::Inserting);
        EXPECT_EQ(stored(), QString());
    }
    // A typed folio of another company's purchase is found too (the check has no company condition).
    click(w, u"BTN_Cancela"_s);
    click(w, u"BTN_Insertar"_s);
    fill(w, u"Ed_Folio_Interno"_s, u"1001"_s);
    fill(w, u"Ed_Item_Omd"_s, u"2"_s);
    fill(w, u"Ed_Spread"_s, u"-3,25"_s);
    click(w, u"BTN_Confirma"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|2|-3.25"_s);
}

TEST_F(SpreadTest, AnUnlistedInstrumentIsRefusedAndEmptied) {
    TFrmMantSpread& w = maintainer();
    click(w, u"BTN_Insertar"_s);
    fill(w, u"edInstrumento"_s, u"ZZZ"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Instrumento Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Instrumento"_s);
    EXPECT_EQ(w.edInstrumento->currentText(), QString());
}

TEST_F(SpreadTest, ASaveOrDeleteFailingHalfWayKeepsTheStoredSpread) {
    store(u"'CORDILLERA', 'CRF', '1001', 1, 4.5"_s);
    TFrmMantSpread& w = maintainer();
    {
        session::DialogScript script;
        script.then(choose(0, u"1001"_s, u"1"_s));
        click(w, u"BTN_Buscar"_s);
    }
    ASSERT_EQ(w.state(), State::Browse);

    failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_SUP_1658_SPREAD BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    click(w, u"BTN_Modificar"_s);
    fill(w, u"Ed_Spread"_s, u"9"_s);
    click(w, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Insertar Registro en Tabla YQ_SUP_1658_SPREAD"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR AL GRABAR"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|4.5"_s);
    EXPECT_EQ(w.state(), State::Editing);
    EXPECT_FALSE(env.db().InTransaction());

    click(w, u"BTN_Cancela"_s);
    {
        session::DialogScript script;
        script.then(choose(0, u"1001"_s, u"1"_s));
        click(w, u"BTN_Buscar"_s);
    }
    failWith(u"CREATE TRIGGER fail_del BEFORE DELETE ON YQ_SUP_1658_SPREAD BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    env.ui().answerQuestion(true);
    click(w, u"BTN_Eliminar"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Error al Borrar Registro de Tabla YQ_SUP_1658_SPREAD"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"ERROR de BASE de DATOS"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|4.5"_s);
    EXPECT_EQ(w.state(), State::Browse);
}

TEST_F(SpreadTest, TheFindListHoldsEveryCompanysSpreadsAndShowsTheChosenKey) {
    store(u"'CORDILLERA', 'C', '1001', 1, 4.5"_s);
    store(u"'CORDGEN', 'CRF', '2001', 3, 0.75"_s);
    TFrmMantSpread& w = maintainer();
    QStringList listed;
    session::DialogScript script;
    script.then(choose(0, u"2001"_s, u"3"_s, &listed));
    click(w, u"BTN_Buscar"_s);
    EXPECT_EQ(listed, (QStringList{u"1001/1"_s, u"2001/3"_s}));
    EXPECT_EQ(w.state(), State::Browse);
    EXPECT_EQ(w.Ed_Spread->text(), u"0,75"_s);
    w.T_Spread.first();
    EXPECT_EQ(w.T_Spread.field(u"Empresa"_s).asString(), u"CORDGEN"_s);
    EXPECT_EQ(w.T_Spread.field(u"Transaccion"_s).asString(), u"CRF"_s);

    // A delete takes the shown spread's own key, whichever company it belongs to.
    env.ui().answerQuestion(true);
    click(w, u"BTN_Eliminar"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|C|1001|1|4.5"_s);
}

TEST_F(SpreadTest, TheTemplateIsWrittenAndLoadsItsSampleOnlyForItsCompany) {
    reports::ScopedFileOpener opener;
    TFrmMantSpread& w = maintainer();
    click(w, u"BtnTXT"_s);
    const QString path = QDir::tempPath() + u"/Mantencion de Spread.csv"_s;
    EXPECT_EQ(opener.opened(), QStringList{QDir::toNativeSeparators(path)});
    EXPECT_EQ(env.ui().lastMessage().text, u"El Archivo se Genero exitosamente"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    EXPECT_EQ(written, QByteArray("MANTENEDOR DE SPREAD\r\n"
                                  "EMPRESA;TRANSACCION;FOLIO INTERNO;ITEM OMD;SPREAD \r\n"
                                  "EMPRESA1;C;12345;1;7.89 \r\n"));

    // Written again: "No" keeps the file as it is.
    env.ui().clear();
    env.ui().answerQuestion(false);
    click(w, u"BtnTXT"_s);
    EXPECT_EQ(env.ui().lastMessage().text,
              u"El archivo : Mantencion de Spread.csv ya existe.\n¿Desea Reemplazarlo?"_s);
    EXPECT_EQ(opener.opened().size(), 1);

    TFrm_CargaSpread loader;
    QString reportTitle;
    EXPECT_TRUE(load(loader, path, &reportTitle));
    EXPECT_EQ(errors(loader),
              (QStringList{u"Carga Spread: Error 1 al procesar registro Nº 1 : Campo Empresa MANTENEDOR DE SPREAD"
                           " No Existe o diferente a Empresa de usuarioCORDILLERA"_s,
                           u"Carga Spread: Error 1 al procesar registro Nº 2 : Campo Empresa EMPRESA"
                           " No Existe o diferente a Empresa de usuarioCORDILLERA"_s,
                           u"Carga Spread: Error 1 al procesar registro Nº 3 : Campo Empresa EMPRESA1"
                           " No Existe o diferente a Empresa de usuarioCORDILLERA"_s}));
    EXPECT_EQ(reportTitle, u"ERRORES EN CARGA DE SPREAD / ERRORES EN CARGA DE SPREAD"_s);
    EXPECT_TRUE(env.ui().contains(u"Carga Finalizo con Errores!"_s));
    EXPECT_EQ(stored(), QString());

    DM_Variables_Menu().sEmpresa_Usuario = u"EMPRESA1"_s;
    load(loader, path);
    EXPECT_EQ(errors(loader).size(), 2);  // the list was emptied first
    EXPECT_EQ(stored(), u"EMPRESA1|C|12345|1|7.89"_s);
}

// The template made under either decimal separator loads its sample back under the same one.
TEST_F(SpreadTest, TheTemplatesSampleLoadsUnderEitherDecimalSeparator) {
    reports::ScopedFileOpener opener;
    DM_Variables_Menu().sEmpresa_Usuario = u"EMPRESA1"_s;
    const QString path = QDir::tempPath() + u"/Mantencion de Spread.csv"_s;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Chile)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const test::LocaleGuard guard(locale);
        env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD"_s);
        QFile::remove(path);
        ASSERT_TRUE(circular1835::writeSpreadTemplate(u"Mantenedor de Spread"_s));
        TFrm_CargaSpread loader;
        load(loader, path);
        EXPECT_EQ(errors(loader).size(), 2);  // its two heading lines
        EXPECT_EQ(stored(), u"EMPRESA1|C|12345|1|7.89"_s);
    }
}

TEST_F(SpreadTest, EachRefusedRecordIsListedAndTheRestLoaded) {
    store(u"'CORDILLERA', 'CRF', '1001', 1, 4.5"_s);  // the maintainer's spread of a purchase
    const QByteArray content =
        "CORDILLERA;X;1001;1;7.89\r\n"                    // 1: the transaction read is never used
        "OTRA;C;1;1;1\r\n"                                // 2
        "CORDILLERA;C;A12;1;1\r\n"                        // 3
        "CORDILLERA;C;12;uno;1\r\n"                       // 4
        "CORDILLERA;C;12;1;1,5\r\n"                       // 5: a comma is no decimal mark here
        "CORDILLERA;C;12;1\r\n"                           // 6: the missing spread
        "CORDILLERA;C;12\r\n"                             // 7: the first missing number is the item
        "\r\n"                                            // 8: a blank line is a record too
        "\"CORDILLERA\";\"C\";\"00077\";\"2\";\"3.5\"\r\n"  // 9: quotes removed, folio in number form
        "CORDILLERA\tC\t88\t1\t4;extra;fields\r\n"        // 10: tabs split too; later fields ignored
        "CORDILLERA;C;1001;1;8.25\n";                     // 11: the same key again, last one wins
    TFrm_CargaSpread loader;
    load(loader, file(u"spreads.csv"_s, content));
    const QString prefix = u"Carga Spread: Error "_s;
    EXPECT_EQ(errors(loader),
              (QStringList{prefix + u"1 al procesar registro Nº 2 : Campo Empresa OTRA No Existe o diferente a"
                                    " Empresa de usuarioCORDILLERA"_s,
                           prefix + u"3 al procesar registro Nº 3 : Campo Folio Interno no es válido"_s,
                           prefix + u"4 al procesar registro Nº 4 : Campo Item omd no es válido"_s,
                           prefix + u"5 al procesar registro Nº 5 : Campo Spread no es válido"_s,
                           prefix + u"5 al procesar registro Nº 6 : Campo Spread no es válido"_s,
                           prefix + u"4 al procesar registro Nº 7 : Campo Item omd no es válido"_s,
                           prefix + u"1 al procesar registro Nº 8 : Campo Empresa  No Existe o diferente a"
                                    " Empresa de usuarioCORDILLERA"_s}));
    // The purchase's one spread is replaced under its own transaction; the folios that are no
    // holding get "C".
    EXPECT_EQ(stored(), u"CORDILLERA|CRF|1001|1|8.25\n"
                        "CORDILLERA|C|77|2|3.5\n"
                        "CORDILLERA|C|88|1|4"_s);
    EXPECT_EQ(loader.ProgressBar1->value(), 0);
    EXPECT_EQ(loader.ProgressBar1->maximum(), 11);
}

// A holding keeps one spread whichever way it was written: a loaded record finds the holding's
// row by folio and item, as the maintainer does, and replaces it.
TEST_F(SpreadTest, ALoadedSpreadReplacesTheHoldingsRowWhateverItsTransaction) {
    struct Case {
        const char* name;
        const char* before;  // the stored row, "" for none
        const char* line;
        const char* after;
    };
    const Case cases[] = {
        {"a purchase's row saved by the maintainer", "'CORDILLERA', 'CRF', '1002', 1, 1.25", "CORDILLERA;C;1002;1;1.3",
         "CORDILLERA|CRF|1002|1|1.3"},
        {"a purchase loaded before under C", "'CORDILLERA', 'C', '1002', 1, 1.25", "CORDILLERA;C;1002;1;1.3",
         "CORDILLERA|CRF|1002|1|1.3"},
        {"a purchase without a spread", "", "CORDILLERA;C;1003;1;2", "CORDILLERA|CRF|1003|1|2"},
        {"no holding: the row it has", "'CORDILLERA', 'XX', '4242', 1, 1", "CORDILLERA;C;4242;1;2",
         "CORDILLERA|XX|4242|1|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.exec(u"DELETE FROM YQ_SUP_1658_SPREAD"_s);
        if (*c.before) store(QString::fromLatin1(c.before));
        TFrm_CargaSpread loader;
        load(loader, file(u"spreads.csv"_s, QByteArray(c.line) + "\r\n"));
        EXPECT_TRUE(errors(loader).isEmpty()) << errors(loader).join(u'\n').toStdString();
        EXPECT_EQ(stored(), QString::fromLatin1(c.after));
    }
}

TEST_F(SpreadTest, NumbersAreReadWithTheRegionalDecimalSeparator) {
    test::LocaleGuard chile(QLocale(QLocale::Spanish, QLocale::Chile));
    TFrm_CargaSpread loader;
    load(loader, file(u"spreads.csv"_s, "CORDILLERA;C;5;1;7.89\r\nCORDILLERA;C;6;1;7,89\r\n"));
    EXPECT_EQ(errors(loader),
              QStringList{u"Carga Spread: Error 5 al procesar registro Nº 1 : Campo Spread no es válido"_s});
    EXPECT_EQ(stored(), u"CORDILLERA|C|6|1|7.89"_s);
}

TEST_F(SpreadTest, AFullLoadSaysSoAndAMissingFileStopsIt) {
    TFrm_CargaSpread loader;
    click(loader, u"Btn_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Ubicacion de archivo de texto"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Carga Spread"_s);

    const QString missing = dir.filePath(u"nada.csv"_s);
    fill(loader, u"Ed_Archivo"_s, missing);
    click(loader, u"Btn_Carga"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se encontro archivo: "_s + missing);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);

    EXPECT_FALSE(load(loader, file(u"ok.csv"_s, "CORDILLERA;C;5;1;1\r\n")));  // no report follows
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga Finalizada Existosamente!"_s);
    EXPECT_EQ(stored(), u"CORDILLERA|C|5|1|1"_s);
}

TEST_F(SpreadTest, ADatabaseErrorEndsTheLoadKeepingWhatWasWrittenAndTheFailingKeysRow) {
    store(u"'CORDILLERA', 'C', '99', 1, 4.5"_s);
    failWith(u"CREATE TRIGGER fail_ins BEFORE INSERT ON YQ_SUP_1658_SPREAD WHEN NEW.Folio_Interno = '99'"
             " BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    TFrm_CargaSpread loader;
    load(loader, file(u"spreads.csv"_s, "CORDILLERA;C;5;1;1\r\nCORDILLERA;C;99;1;2\r\nCORDILLERA;C;6;1;3\r\n"));
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_FALSE(env.ui().contains(u"Carga Finaliz"_s));
    EXPECT_EQ(stored(), u"CORDILLERA|C|5|1|1\nCORDILLERA|C|99|1|4.5"_s);
    EXPECT_FALSE(env.db().InTransaction());
}

TEST_F(SpreadTest, TheLoadOpensFromTheMaintainer) {
    bool opened = false;
    session::DialogScript script;
    script.then([&](QDialog& d) { opened = dynamic_cast<TFrm_CargaSpread*>(&d) != nullptr; });
    click(maintainer(), u"Btn_Carga"_s);
    EXPECT_TRUE(opened);
}

TEST_F(SpreadTest, TheMenuEntryOpensTheMaintainer) {
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    circular1835::addMenuEntries();
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_06_07"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, (QStringList{u"Circulares"_s, u"Circular 1835"_s, u"Archivo B1"_s}));
    EXPECT_EQ(entry->caption, u"Mantenedor de Spread"_s);
    EXPECT_EQ(entry->mode, session::OpenMode::MdiChild);
    std::unique_ptr<QWidget> created(entry->create());
    EXPECT_NE(qobject_cast<TFrmMantSpread*>(created.get()), nullptr);
    EXPECT_EQ(created->objectName(), entry->formName);  // how the open instance is found again
    for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
        if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
}

// A change meets each fault a save can meet, from its first statement to the commit: the stored
// spread stays as it was, the error is shown and the entry stays open.
class SpreadFaults : public SpreadTest, public ::testing::WithParamInterface<test::Fault> {};

TEST_P(SpreadFaults, AChangeMeetingAFaultKeepsTheTableAsItWas) {
    store(u"'CORDILLERA', 'CRF', '1001', 1, 4.5"_s);
    TFrmMantSpread& w = maintainer();
    session::DialogScript script;
    script.then(choose(0, u"1001"_s, u"1"_s));
    click(w, u"BTN_Buscar"_s);
    click(w, u"BTN_Modificar"_s);
    fill(w, u"Ed_Spread"_s, u"9"_s);
    const test::TableSnapshot before(env, {u"YQ_SUP_1658_SPREAD"_s});
    test::inject(env, GetParam());
    click(w, u"BTN_Confirma"_s);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_SUP_1658_SPREAD"_s}), before);
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    EXPECT_EQ(w.state(), State::Editing);
    EXPECT_FALSE(env.db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Faults, SpreadFaults,
                         ::testing::Values(test::Fault::raise(u"YQ_SUP_1658_SPREAD"_s, 1, u"DELETE"_s),
                                           test::Fault::raise(u"YQ_SUP_1658_SPREAD"_s, 1),
                                           test::Fault::failCommit(u"YQ_SUP_1658_SPREAD"_s),
                                           test::Fault::renameColumn(u"YQ_SUP_1658_SPREAD"_s, u"Spread"_s)));

}  // namespace
