// Note 8.1 over the demo's year-end closing: the result rows, the workbook read back, the error
// list, the detail export, the refused inputs and a run that fails half way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <map>

#include "NoteTestSupport.h"
#include "core/db/Query.h"
#include "ifrs_notes/Frm_Costo_Razonable.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "support/FaultInjection.h"
#include "support/LocaleGuard.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using ifrs_notes::NoteRunOutcome;

namespace {

using test::countOf;
using test::readNoteBook;

class CostoRazonableTest : public test::NoteWindowTest<TFrmCosto_Razonable> {
  protected:
    void SetUp() override { open({u"VIDA01"_s, u"PATRIM01"_s, u"CUI01"_s}); }

    // The run, with the title of the error report it opens by itself.
    NoteRunOutcome run() { return NoteWindowTest::run(&errorReportTitle); }

    QString errorReportTitle;
};

}  // namespace

TEST_F(CostoRazonableTest, TheWindowRestoresTheSavedInputs) {
    EXPECT_EQ(window->Ed_Fecha->text(), u"31/12/2024"_s);
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"IFRS81"_s);
    EXPECT_EQ(window->Cbo_Nivel3->currentText(), u"NIVEL3"_s);
    EXPECT_EQ(window->edExcep_Clasif->currentText(), u"IFRS81RES"_s);
    // An edit not used by a run gives way to the saved input when the window is activated again.
    window->edCod_Clasif->setEditText(u"GRUPO"_s);
    window->FormActivate();
    EXPECT_EQ(window->edCod_Clasif->currentText(), u"IFRS81"_s);
}

TEST_F(CostoRazonableTest, TheDemoClosingGivesTheWorkbookByPriceLevel) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    ASSERT_EQ(opener.opened().size(), 1);
    const QString path = opener.opened().first();
    // The session's workbook folder, the prefix and the server's time; a native workbook.
    EXPECT_TRUE(path.startsWith(DM_Variables_Menu().sDirExcel + u"VALOR_RAZONABLE_"_s)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(u".XLSX"_s));
    EXPECT_EQ(env.ui().lastMessage().text, u"Archivo Excel Generado"_s);
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());

    // The demo rows of 31/12/2024 held at market (motive NEGOC), by hand: market value in the
    // column of the price level, book value at purchase, the difference in results for equities and
    // for the bank bonds (exception classification), in OCI for the rest.
    const double bcu1 = 235500000.0, bcu1Cpa = 232000000.0, bcu2 = 156300000.0, bcu2Cpa = 154800000.0;
    const double bb = 191200000.0, bbCpa = 193500000.0, dpf = 152600000.0, dpfCpa = 152500000.0;
    const double sqm = 41200000.0, sqmCpa = 38000000.0, falab = 52800000.0, falabCpa = 55000000.0;
    const double cfi = 530000000.0, cfiCpa = 505000000.0;
    using V = std::vector<double>;
    const V bancoCentral{
        bcu1 + bcu2, 0, 0, bcu1 + bcu2, bcu1Cpa + bcu2Cpa, 0, bcu1 + bcu2 - bcu1Cpa - bcu2Cpa};
    const V bonos{0, bb, 0, bb, bbCpa, bb - bbCpa, 0};
    const V depositos{dpf, 0, 0, dpf, dpfCpa, 0, dpf - dpfCpa};
    const V acciones{sqm + falab, 0, 0, sqm + falab, sqmCpa + falabCpa, sqm + falab - sqmCpa - falabCpa, 0};
    const V fondos{0, 0, cfi, cfi, cfiCpa, cfi - cfiCpa, 0};
    const auto sum = [](std::initializer_list<V> parts) {
        V total(7, 0.0);
        for (const V& part : parts)
            for (int i = 0; i < 7; ++i)
                total[i] += part[i];
        return total;
    };
    const V zero(7, 0.0);
    const std::vector<std::tuple<QString, V, bool>> expected = {
        {u"Renta fija"_s, sum({bancoCentral, bonos, depositos}), true},  // parent 1: every line below it
        {u"Instrumentos del Estado"_s, bancoCentral, true},              // parent 2: its direct children
        {u"Banco Central"_s, bancoCentral, false},
        {u"Tesorería General"_s, zero, false},
        {u"Instrumentos bancarios"_s, sum({bonos, depositos}), true},
        {u"Bonos bancarios"_s, bonos, false},
        {u"Depósitos a plazo"_s, depositos, false},
        {u"Renta variable"_s, sum({acciones, fondos}), true},
        {u"Acciones"_s, acciones, false},
        {u"Fondos de inversión"_s, fondos, false},
    };
    const test::NoteBook book = readNoteBook(path);
    QStringList order;
    for (const auto& [title, values, subtotal] : expected)
        order << title;
    EXPECT_EQ(book.order, order);
    for (const auto& [title, values, subtotal] : expected) {
        const test::NoteBookLine& line = book.lines.at(title);
        EXPECT_EQ(line.values, values) << title.toStdString();
        EXPECT_EQ(line.subtotal, std::vector<bool>(values.size(), subtotal)) << title.toStdString();
    }
    EXPECT_TRUE(book.all.contains(u"VALORES EN PESOS"_s));
    EXPECT_TRUE(book.all.contains(u"ACTIVOS FINANCIEROS A VALOR RAZONABLE"_s));
    const auto shows = [&book](double value) {
        for (const auto& [title, line] : book.lines)
            if (std::find(line.values.begin(), line.values.end(), value) != line.values.end())
                return true;
        return false;
    };
    EXPECT_TRUE(shows(391800000));

    // The amortised-cost position (no motive) is not in the note; every other placed one is.
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_COSTO_RAZONABLE WHERE Fecha_Cierre = '2024-12-31'"_s), 7);
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_COSTO_RAZONABLE WHERE Folio_Interno = '9102'"_s), 0);
}

TEST_F(CostoRazonableTest, PositionsThatCannotBePlacedAreListed) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(
        test::errorRows(*window),
        QStringList(
            {u"Generación de Archivo Excel NOTA 8.1 | Instrumento SVS LH / LH no esta clasificado (IFRS81)"_s,
             u"Generación de Archivo Excel Nota 8.1 | No existe nivel de precio para instrumento ACC"
             " Nemotecnico BSANTANDER en precios RV"_s}));
    EXPECT_TRUE(window->BTN_Error->isEnabled());
    EXPECT_EQ(errorReportTitle.contains(u"ERRORES EN ACTIVOS FINANCIEROS A VALOR RAZONABLE AL 31/12/2024"_s),
              true)
        << errorReportTitle.toStdString();
}

TEST_F(CostoRazonableTest, AmountsInMillionsAreRoundedByThePeso) {
    window->findChild<QRadioButton*>(u"Group_Resultados_0"_s)->setChecked(true);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    // 235.5 and 156.3 millions, each rounded to whole pesos of the national currency's rule.
    EXPECT_EQ(countOf(u"SELECT SUM(Valor_Nivel1) FROM YQ_COSTO_RAZONABLE WHERE Instrumento = 'BCU'"_s),
              236 + 156);
    const test::NoteBook book = readNoteBook(opener.opened().first());
    EXPECT_TRUE(book.all.contains(u"VALORES EN MILLONES DE PESOS"_s));
}

TEST_F(CostoRazonableTest, TheDetailExportsTheRowsOfTheRun) {
    window->BTN_DetalleClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe detalle a Generar"_s);
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const int opened = opener.opened().size();
    window->BTN_DetalleClick();
    ASSERT_EQ(opener.opened().size(), opened + 1);
    EXPECT_TRUE(QFile::exists(opener.opened().last()));
}

TEST_F(CostoRazonableTest, BadInputIsRefusedBeforeAnythingIsStored) {
    struct Case {
        const char* name;
        std::function<void()> set;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no date", [&] { window->Ed_Fecha->clear(); }, u"Fecha de Cierre no Válida"_s},
        {"31 February", [&] { window->Ed_Fecha->setText(u"31/02/2024"_s); }, u"Fecha de Cierre no Válida"_s},
        {"portfolios", [&] { window->Chk_Carteras->setChecked(false); }, u"Debe Seleccionar Cartera"_s},
        {"classification", [&] { window->edCod_Clasif->setEditText(u" "_s); },
         u"Debe Ingresar Clasificación"_s},
        {"level 2", [&] { window->Cbo_Nivel2->setEditText(QString()); },
         u"Debe Ingresar Nivel 2 de Precio"_s},
    };
    for (const Case& c : cases) {
        window->FormActivate();
        window->Chk_Carteras->setChecked(true);
        window->Ed_Fecha->setText(u"30/12/2024"_s);  // not saved unless a run passes its checks
        c.set();
        EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Refused) << c.name;
        EXPECT_EQ(env.ui().lastMessage().text, c.message) << c.name;
        EXPECT_EQ(env.ui().lastMessage().title, u"Nota 8.1 Activo Financiero a Valor Razonable"_s) << c.name;
        EXPECT_EQ(
            countOf(
                u"SELECT COUNT(*) FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'RAZONABLE' AND Valor = '30/12/2024'"_s),
            0)
            << c.name;
    }
    EXPECT_EQ(countOf(u"SELECT COUNT(*) FROM YQ_COSTO_RAZONABLE"_s), 0);

    // A price level that is not a code of its list is refused by the field's caption and cleared.
    window->Cbo_Nivel1->setEditText(u"NIVEL9"_s);
    emit window->Cbo_Nivel1->lineEdit()->editingFinished();
    EXPECT_EQ(env.ui().lastMessage().text, u"¡Código Incorrecto!"_s);
    EXPECT_EQ(env.ui().lastMessage().title, u"Nivel Precio"_s);
    EXPECT_EQ(window->Cbo_Nivel1->currentText(), QString());
}

TEST_F(CostoRazonableTest, ARunThatFailsHalfWayKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_COSTO_RAZONABLE"_s});
    const int files = opener.opened().size();
    env.ui().clear();
    test::inject(env, test::Fault::raise(u"YQ_COSTO_RAZONABLE"_s, 3));
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Failed);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_COSTO_RAZONABLE"_s}), before);
    EXPECT_GE(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_FALSE(env.ui().contains(u"Archivo Excel Generado"_s));
    EXPECT_EQ(opener.opened().size(), files);  // no workbook of a failed run
    EXPECT_FALSE(window->BTN_Detalle->isEnabled());
    EXPECT_FALSE(window->BTN_Error->isEnabled());
}

TEST_F(CostoRazonableTest, SalirDuringARunStopsItAndKeepsThePreviousRows) {
    ASSERT_EQ(run(), NoteRunOutcome::Done);
    const test::TableSnapshot before(env, {u"YQ_COSTO_RAZONABLE"_s});
    const int files = opener.opened().size();
    env.exec(u"UPDATE YQ_RES_MERCADO SET Valor_Pte_MC_Mdo = 1 WHERE Fecha_Cierre = '2024-12-31'"_s);
    // The first time the run lets the window process its events, the user presses "Salir".
    QTimer::singleShot(0, window.get(), [this] { window->BTN_Salir->click(); });
    EXPECT_EQ(window->BTN_ExcelClick(), NoteRunOutcome::Cancelled);
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_COSTO_RAZONABLE"_s}), before);
    EXPECT_EQ(opener.opened().size(), files);
    EXPECT_FALSE(window->running());
}

TEST_F(CostoRazonableTest, WithoutATreeOrAFileTheRunSaysThereIsNothingToWrite) {
    // GRUPO's only root is its own parent: no node has parent 0.
    window->edCod_Clasif->setEditText(u"GRUPO"_s);
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_TRUE(env.ui().contains(u"No Existe Clasificacion Definida "_s));
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_TRUE(window->BTN_Detalle->isEnabled());

    // Desplegar=NO asks where to save; a cancelled dialog writes nothing.
    window->edCod_Clasif->setEditText(u"IFRS81"_s);
    DM_Variables_Menu().sDesplegar = u"NO"_s;
    env.ui().answerFileName(QString());
    EXPECT_EQ(run(), NoteRunOutcome::Done);
    EXPECT_EQ(env.ui().lastMessage().text, u"No Existen Datos para Generar Archivo"_s);
    EXPECT_TRUE(opener.opened().isEmpty());
}

// The demo's recognition bond of folio 8508 (800 nominal), matured on 15/05/2024 and not collected,
// here valued at market: held on every closing until it is collected, at its value at maturity. By
// hand: the index of April 2024 over that of June 1990, 136.47 / 20.5, times 800, times 4 per cent
// compounded over the 33 whole years from the end of June 1990 and simple over the 10 months
// beyond them: 20,077.70, 20,078 in pesos, at the first level with the same book value.
TEST_F(CostoRazonableTest, AMaturedBondStaysInTheNoteUntilItIsCollected) {
    env.exec(
        u"INSERT INTO YQ_SYS_VAL_CAMBIO (Cod_Moneda, Tipo_De_Paridad, Moneda_Paridad, Fecha_Paridad, "
        u"Valor_Moneda) VALUES ('IPC', 'BC', 'IPC', '1990-06-30', 20.5)"_s);
    env.exec(
        u"INSERT INTO YQ_SYS_CLASIF_OBJ (Empresa, Objeto, Elemento, Codigo_Clasif, Nodo)"
        " VALUES ('CORDILLERA', 'INSTRUM', 'BR', 'IFRS81', 5)"_s);
    env.exec(
        u"INSERT INTO YQ_SUP_VALUAC (Proceso, Empresa, Cartera, Pais, Emisor, Instrumento, Serie, Motivo,"
        " Valorizacion, Fecha_Desde, Fecha_Hasta)"
        " VALUES ('SVS', 'CORDILLERA', '', '', '', 'BR', '', '', 'MERCADO', '2020-01-01', NULL)"_s);
    window->findChild<QRadioButton*>(u"Group_Resultados_2"_s)->setChecked(true);
    const double valor = std::round(136.47 / 20.5 * 800 * std::pow(1.04, 33) * (1 + 0.04 / 12 * 10));
    ASSERT_EQ(valor, 20078);
    const auto bancoCentral = [&](const QString& cierre) {
        window->Ed_Fecha->setText(cierre);
        EXPECT_EQ(run(), NoteRunOutcome::Done) << cierre.toStdString();
        return readNoteBook(opener.opened().last()).lines.at(u"Banco Central"_s).values;
    };
    const std::vector<double> held{valor, 0, 0, valor, valor, 0, 0};
    for (const QString& cierre : {u"15/05/2024"_s, u"16/05/2024"_s, u"31/05/2024"_s})
        EXPECT_EQ(bancoCentral(cierre), held) << cierre.toStdString();
    env.exec(u"UPDATE YQ_TRA_OMD_DAT_ADI SET Fecha_Cobro = '2024-05-31' WHERE Folio_Interno = '8508'"_s);
    EXPECT_EQ(bancoCentral(u"31/05/2024"_s), std::vector<double>(7, 0.0));
    EXPECT_EQ(bancoCentral(u"30/05/2024"_s), held);
}
