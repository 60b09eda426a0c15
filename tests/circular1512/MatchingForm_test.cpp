// unity-build: separate (its file-local names repeat those of a file beside it)
// The matching window driven as a user would: opened from the menu, its refusals, a calculation
// shown in the grid, liabilities entered in the dialog, a failure half way that keeps the earlier
// results, and the whole path on the demo company from the projection to the indices.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "MatchingSupport.h"
#include "circular1512/MenuEntries.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "circular1512/matching/MatchingStore.h"
#include "circular1512/matching/MatchingTranches.h"
#include "circular1512/matching/forms/Tfrm_Input_Indices.h"
#include "circular1512/matching/forms/Tfrm_Mant_Indices_de_calce.h"
#include "circular1835/support/WidgetTree.h"
#include "core/db/Query.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/RunningForm.h"
#include "support/ButtonPress.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/LeavingMidRun.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using matching_test::kCierre;
using matching_test::kUfEnClp;

class MatchingForm : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        DM_Variables_Menu().sDriver = u"SQLITE"_s;
        DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    }
    void TearDown() override { delete Mensajes_Procesos::FrmMensajesProcesos.data(); }

    std::unique_ptr<Tfrm_Mant_Indices_de_calce> abre(const QString& cartera = u"VIDA01"_s,
                                                     const QString& fecha = u"28/06/2024"_s,
                                                     const QString& moneda = u"CLP"_s) {
        auto form = std::make_unique<Tfrm_Mant_Indices_de_calce>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        session::reg::fill(*form, u"Combo_Cartera"_s, cartera);
        session::reg::fill(*form, u"edFecha_Cierre"_s, fecha);
        session::reg::fill(*form, u"Combo_Moneda"_s, moneda);
        return form;
    }
    QStringList columna(const Tfrm_Mant_Indices_de_calce& f, int c) {
        QStringList r;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i) {
            r << f.DBGrid1->item(i, c)->text();
        }
        return r;
    }
    circular1512::MatchingKey clave() const {
        circular1512::MatchingKey k;
        k.sEmpresa = u"CORDILLERA"_s;
        k.sCartera = u"VIDA01"_s;
        k.dFecha_Cierre = kCierre;
        k.sMoneda = u"CLP"_s;
        return k;
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(MatchingForm, TheMenuOpensTheWindowAndTheDemoProfileMayUseIt) {
    if (session::MenuCatalog::find(u"XJV_SU_12_02"_s) == nullptr) {
        circular1512::addMenuEntries();
    }
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_12_02"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, u"Indices de Calce"_s);
    EXPECT_EQ(entry->path, (QStringList{u"Circulares"_s, u"Circular 1512"_s}));
    EXPECT_EQ(entry->size, QSize(768, 513));
    std::unique_ptr<QWidget> form(entry->create());
    EXPECT_EQ(form->objectName(), entry->formName);
    EXPECT_EQ(form->windowTitle(), u"Indices de Calce"_s);
    EXPECT_EQ(env.db()
                  .scalar(u"SELECT COUNT(*) FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                          " AND nombre_programa = 'XJV_SU_12_02' AND ejecuta_sn = 'S'"_s)
                  .toInt(),
              1);
}

TEST_F(MatchingForm, IncompleteInputIsRefusedWithItsMessage) {
    struct Caso {
        const char* cartera;
        const char* fecha;
        const char* moneda;
        const char* mensaje;
    } casos[] = {
        {"", "28/06/2024", "CLP", "! Debe Seleccionar Cartera(s) !"},
        {"VIDA01", "ab/cd/efgh", "CLP", "!Ingrese Fecha Cierre !"},
        {"VIDA01", "31/02/2024", "CLP", "!Ingrese Fecha Cierre !"},
        {"VIDA01", "28/06/2024", "", "! Debe Ingresar Moneda !"},
    };
    for (const Caso& c : casos) {
        auto form = abre(QString::fromLatin1(c.cartera), QString::fromLatin1(c.fecha), QString::fromLatin1(c.moneda));
        env.ui().clear();
        session::reg::click(*form, u"Btn_Calcular"_s);
        EXPECT_EQ(env.ui().lastMessage().text, QString::fromUtf8(c.mensaje)) << c.fecha;
        EXPECT_EQ(env.ui().lastMessage().title, u"Indices de Calce"_s);
        EXPECT_TRUE(form->Btn_Calcular->isEnabled());
    }
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_FIN_IND_CALCE"_s).toInt(), 0);
}

TEST_F(MatchingForm, WithoutAProjectionAtTheDateNothingIsCalculated) {
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"! Calculo Flujos Futuros no esta generado a la fecha de proceso !"_s);
    EXPECT_EQ(form->DBGrid1->rowCount(), 0);
}

TEST_F(MatchingForm, CalculationFillsTheGridAndLiabilitiesEnteredRecomputeTheIndices) {
    matching_test::insertaProyeccion(env);
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    ASSERT_EQ(form->DBGrid1->rowCount(), 10);
    EXPECT_EQ(columna(*form, 0).first(), u"TRAMO01"_s);
    EXPECT_EQ(form->fSumatoria_Act->text(), circular1512::textoImporte(300 + 10 * kUfEnClp + 800 + 300));
    EXPECT_FALSE(form->BTN_Imprimir->isEnabled());

    // Letters in an amount, and a point that is neither a thousands separator nor the decimal
    // comma, are refused in the dialog; "1.500" reads as fifteen hundred; the corrected values are
    // stored.
    form->DBGrid1->setCurrentCell(0, 0);
    session::DialogScript script;
    script.then([&](QDialog& d) {
        for (const QString& typed : {u"2x0"_s, u"1.5"_s}) {
            env.ui().clear();
            session::reg::type(d, u"edPasivos"_s, typed);
            session::reg::click(d, u"BTN_Aceptar"_s);
            EXPECT_TRUE(env.ui().contains(u"Pasivos: '%1' no es un número válido"_s.arg(typed)))
                << typed.toStdString();
            EXPECT_TRUE(d.isVisible());
        }
        session::reg::type(d, u"edPasivos"_s, u"1.500"_s);
        session::reg::type(d, u"edActivos"_s, u"3.000,00"_s);
        EXPECT_EQ(d.findChild<QLineEdit*>(u"edCak"_s)->text(),
                  circular1512::textoImporte(1500.0 / 3000 * 100));
        session::reg::type(d, u"edActivos"_s, u"300"_s);
        session::reg::type(d, u"edPasivos"_s, u"200"_s);
        session::reg::type(d, u"edPasivo_fin"_s, u"50"_s);
        EXPECT_EQ(d.findChild<QLineEdit*>(u"edCak"_s)->text(), circular1512::textoImporte(200.0 / 300 * 100));
        session::reg::click(d, u"BTN_Aceptar"_s);
    });
    session::reg::click(*form, u"BTN_Modificar"_s);
    const QList<circular1512::MatchingRow> filas = circular1512::filasDeCalce(clave());
    ASSERT_EQ(filas.size(), 10);
    EXPECT_DOUBLE_EQ(filas[0].pasivos, 200);
    EXPECT_DOUBLE_EQ(filas[0].pasivosFin, 50);
    EXPECT_DOUBLE_EQ(filas[0].activos, 300);
    EXPECT_DOUBLE_EQ(filas[0].cak, 200.0 / 300 * 100);
    EXPECT_DOUBLE_EQ(filas[0].cpk, 100);
    EXPECT_TRUE(form->BTN_Imprimir->isEnabled());  // the save ends with "Ver"
}

TEST_F(MatchingForm, VerGivesEveryTrancheOfTheGroupItsLiabilityRow) {
    matching_test::insertaProyeccion(env);
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPPAS', 'G1', 'Grupo 1')"_s);
    auto otra = abre();
    session::reg::fill(*otra, u"Combo_Grupo"_s, u"G1"_s);
    session::reg::click(*otra, u"Boton_Ver"_s);
    EXPECT_EQ(columna(*otra, 1), QStringList(10, circular1512::textoImporte(0)));
    EXPECT_EQ(env.db()
                  .scalar(u"SELECT COUNT(*) FROM YQ_FIN_IND_CALCE_PASIVOS WHERE GRUPO_PASIVOS = 'G1'"_s)
                  .toInt(),
              10);
}

// A tranche deleted while the window's calculation goes would be deleted inside the calculation's
// transaction and end with it: it is refused with the run's message, and the calculation ends as
// it would alone.
TEST_F(MatchingForm, ATrancheDeletedDuringTheCalculationIsRefused) {
    matching_test::insertaProyeccion(env);
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    const QStringList tablas{u"YQ_FIN_IND_CALCE"_s, u"YQ_FIN_IND_CALCE_PASIVOS"_s, u"YQ_FIN_IND_CALCE_DET"_s};
    const test::TableSnapshot calculado(env, tablas);
    ASSERT_GT(form->DBGrid1->rowCount(), 0);
    form->DBGrid1->setCurrentCell(0, 0);
    env.ui().clear();
    QStringList dicho;
    ASSERT_TRUE(test::leaveMidRun(
        *form, [&] { session::reg::click(*form, u"Btn_Calcular"_s); },
        [&] {
            const qsizetype desde = env.ui().messages().size();
            test::pressWithMouse(*form->BTN_Eliminar);
            for (qsizetype i = desde; i < env.ui().messages().size(); ++i)
                if (env.ui().messages()[i].kind != core::UiMessageKind::Question)
                    dicho << env.ui().messages()[i].title + u": "_s + env.ui().messages()[i].text;
        }));
    EXPECT_EQ(dicho.join(u'\n').toStdString(), (form->windowTitle() + u": Hay un proceso en curso en «"_s +
                                                 form->windowTitle() + u"»: espere a que termine."_s)
                                                    .toStdString());
    EXPECT_EQ(session::RunningForm::holder(), nullptr);
    EXPECT_TRUE(test::TableSnapshot(env, tablas) == calculado);
}

TEST_F(MatchingForm, ADatabaseFailureHalfWayKeepsThePreviousCalculation) {
    matching_test::insertaProyeccion(env);
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    matching_test::insertaFlujo(env, {"VIDA01", "2006", 1, "2024-12-02", "BCU", "CLP", 100, 100, "E"});
    const QStringList tablas{u"YQ_FIN_IND_CALCE"_s, u"YQ_FIN_IND_CALCE_PASIVOS"_s, u"YQ_FIN_IND_CALCE_DET"_s};
    const test::TableSnapshot antes(env, tablas);
    const test::Fault falla = test::Fault::raise(u"YQ_FIN_IND_CALCE"_s, 6);
    test::inject(env, falla);
    env.ui().clear();
    session::reg::click(*form, u"Btn_Calcular"_s);
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_TRUE(test::TableSnapshot(env, tablas) == antes);
    EXPECT_EQ(form->StatusBar1->currentMessage(), u"Cálculo no realizado"_s);
    EXPECT_TRUE(form->Btn_Calcular->isEnabled());
    EXPECT_EQ(columna(*form, 3).first(), circular1512::textoImporte(300));
}

// A projection asked for first that fails (it has shown its own error and kept the earlier flows)
// must not be followed by a calculation on those earlier flows.
TEST_F(MatchingForm, AFailedProjectionBeforeTheCalculationStopsIt) {
    matching_test::insertaProyeccion(env);
    auto form = abre();
    session::reg::click(*form, u"Btn_Calcular"_s);
    matching_test::insertaFlujo(env, {"VIDA01", "2006", 1, "2024-12-02", "BCU", "CLP", 100, 100, "E"});
    const QStringList tablas{u"YQ_FIN_IND_CALCE"_s, u"YQ_FIN_IND_CALCE_PASIVOS"_s, u"YQ_FIN_IND_CALCE_DET"_s};
    const test::TableSnapshot antes(env, tablas);
    int proyecciones = 0;
    form->runProjection = [&proyecciones](Tdm_Proyeccion_Vctos& dm, TDateTime, const TParametros&) {
        ++proyecciones;
        dm.bFallido = true;
    };
    session::reg::fill(*form, u"Chk_Proy_Vctos"_s, u"S"_s);
    session::reg::click(*form, u"Btn_Calcular"_s);
    EXPECT_EQ(proyecciones, 1);
    EXPECT_TRUE(test::TableSnapshot(env, tablas) == antes);
    EXPECT_EQ(form->StatusBar1->currentMessage(), u"Cálculo no realizado"_s);
    EXPECT_TRUE(form->Btn_Calcular->isEnabled());
    EXPECT_EQ(columna(*form, 3).first(), circular1512::textoImporte(300));
}

// The demo company projected from its purchases at 28/06/2024, then matched in CLP: each tranche's
// assets are the sums of the eligible projected flows between its limits (one-year brackets from
// the closing date, the ninth of two years, the tenth open), converted at the demo's values of the day.
TEST_F(MatchingForm, DemoProjectionGivesTheTranchesComputedByHand) {
    auto form = abre();
    session::reg::fill(*form, u"Chk_Proy_Vctos"_s, u"S"_s);
    session::DialogScript script;
    for (int i = 0; i < 4; ++i) {
        script.then([](QDialog& d) { d.reject(); });  // the projection's error preview, if shown
    }
    session::reg::click(*form, u"Btn_Calcular"_s);
    ASSERT_EQ(form->DBGrid1->rowCount(), 10);

    const std::map<QString, double> aClp{{u"CLP"_s, 1}, {u"UF"_s, kUfEnClp}, {u"USD"_s, 943.17}};
    double esperado[11] = {};
    const TDateTime fines[] = {0,
                               test::dmy(28, 6, 2025), test::dmy(28, 6, 2026), test::dmy(28, 6, 2027),
                               test::dmy(28, 6, 2028), test::dmy(28, 6, 2029), test::dmy(28, 6, 2030),
                               test::dmy(28, 6, 2031), test::dmy(28, 6, 2032), test::dmy(28, 6, 2034)};
    core::Query q(env.db());
    q.prepare(u"SELECT FECHA_VENCIMIENTO, VALOR_VENCIMIENTO, VALOR_CALCE, MONEDA_INSTRUM FROM YQ_RES_PROY_VCTOS"
              " WHERE EMPRESA = 'CORDILLERA' AND CARTERA = 'VIDA01' AND FECHA_PROCESO = '2024-06-28'"
              " AND ELEGIBLE = 'E'"_s);
    q.exec();
    int flujos = 0;
    while (q.next()) {
        ++flujos;
        const TDateTime v = q.asDate(0);
        int t = 10;
        for (int k = 1; k <= 9; ++k) {
            if (v <= fines[k]) {
                t = k;
                break;
            }
        }
        const QString moneda = q.asString(3).trimmed();
        ASSERT_TRUE(aClp.count(moneda)) << moneda.toStdString();
        esperado[t] += (t >= 9 ? q.asDouble(2) : q.asDouble(1)) * aClp.at(moneda);
    }
    ASSERT_GT(flujos, 0);
    const QList<circular1512::MatchingRow> filas = circular1512::filasDeCalce(clave());
    ASSERT_EQ(filas.size(), 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(filas[k - 1].activos, esperado[k], 1e-4) << k;
    }
    EXPECT_GT(env.db().scalar(u"SELECT COUNT(*) FROM YQ_FIN_IND_CALCE_DET WHERE CARTERA = 'VIDA01'"_s).toInt(), 0);
}

// The window's widgets, captions, places in their layouts and the order Tab walks them, pinned
// whole (worked from the window as built before its constructor was split into helpers).
TEST_F(MatchingForm, BuildsTheWidgetsItShows) {
    Tfrm_Mant_Indices_de_calce form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QFile pin(test::sourcePath(u"tests/circular1512/data/Tfrm_Mant_Indices_de_calce.tree.txt"_s));
    ASSERT_TRUE(pin.open(QIODevice::ReadOnly));
    EXPECT_EQ(test::widgetTree(form) + u'\n', QString::fromUtf8(pin.readAll()));
}

}  // namespace
