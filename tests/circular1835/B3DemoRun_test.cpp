// unity-build: separate (its file-local names repeat those of a file beside it)
// The B3 read step on the demo closing, as a user runs it from the window: the fund units of
// 28/06/2024 held in both valuations into the work table, the refused one in the error list with
// its reason; the TSA checks; the runs that stop or fail half way and keep nothing of theirs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "circular1835/MenuEntries.h"
#include "circular1835/support/B3DemoClosing.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/ModalDialog.h"
#include "session/fields/TypedField.h"
#include "session/shell/MenuCatalog.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Fin = generator::ReadOutcome::Fin;

QString column(test::TestEnv& env, const QString& nemo, const QString& col) {
    const QVariant v = env.db().scalar(u"SELECT "_s + col + u" FROM YQ_SUP_1835_B3 WHERE CARTERA = 'PATRIM01'"
                                                           " AND Nemotecnico = '"_s + nemo + u"'"_s);
    return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 5).remove(QRegularExpression(u"\\.?0+$"_s))
                                           : v.toString();
}

QStringList errores(const TFrmGeneracionb3& window) {
    QStringList out;
    for (const auto& e : window.T_Paradox.rows()) out << e.nemotecnico + u": "_s + e.moduloError;
    return out;
}

TEST(B3DemoRun, TheDemoClosingFillsTheWorkTableFromBothValuations) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B3DemoClosing demo{env};
    demo.read();

    QStringList filas;
    core::Query q = env.db().query();
    q.exec(u"SELECT Nemotecnico, TIPO_INSTRUMENTO, RUN, DIG_RUN FROM YQ_SUP_1835_B3 ORDER BY Nemotecnico"_s);
    while (q.next()) filas << q.asString(0) + u" "_s + q.asString(1) + u" "_s + q.asString(2) + u"-"_s + q.asString(3);
    EXPECT_EQ(filas.join(u" | "_s).toStdString(), "CFMAHORRO CFM 8401-K | CFMRENTA CFM 9555-2")
        << errores(*demo.window).join(u'\n').toStdString();
    // The ticker without a RUN in the equity master is refused with its reason.
    EXPECT_EQ(errores(*demo.window).join(u'\n').toStdString(),
              "CFMGLOBAL:  RUN CFM  : No Existe Campo RUN, Nemotécnico R.V. :CFMGLOBAL");
    EXPECT_EQ(demo.reportes, 1);
    EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado);
    // No TSA date: the warning, and the run goes on.
    EXPECT_TRUE(env.ui().contains(u"Advertencia, no indicó Fecha TSA"_s));
    EXPECT_FALSE(demo.window->bProceso_TSA);

    const struct {
        const char* nemo;
        const char* columna;
        const char* valor;
    } casos[] = {
        // Held as a unit of account: its RUN from the unit's equivalence, its value in pesos.
        {"CFMAHORRO", "MONEDA_EQUIV", "8401-K"},
        {"CFMAHORRO", "MONEDA_INSTRUM", "CFMAHORRO"},
        {"CFMAHORRO", "UNIDADES", "1234.56789"},
        {"CFMAHORRO", "VALOR_CUOTA", "1650.3"},
        // The May close's invested value for the units held, plus June's monetary correction.
        {"CFMAHORRO", "VALOR_INVERSION_ACTUALIZADO", "1962500"},
        {"CFMAHORRO", "VALOR_TOTAL", "2037407"},
        {"CFMAHORRO", "VALOR_FINAL", "2037"},  // 2,037,407 pesos in thousands
        // Not in the equity master: the series it gives ("***") stands.
        {"CFMAHORRO", "Serie", "***"},
        {"CFMAHORRO", "unidad_monetaria", "$$"},
        {"CFMAHORRO", "Tipo_Fondo_Nem", "RF"},
        // A portfolio without a unit-linked class reports its group: "Patrimonio" is not "VIDA".
        {"CFMAHORRO", "Tipo_fondo", "GRAL"},
        {"CFMAHORRO", "descripcion_fondo", "NO APLICA"},
        {"CFMAHORRO", "nombre_cartera", "NO APLICA"},
        {"CFMAHORRO", "Custodia", "DCV"},
        {"CFMAHORRO", "Custodia_INV", "DCV"},
        {"CFMAHORRO", "Nombre_Custodio", ""},
        {"CFMAHORRO", "Susceptible_de_Custodia", "S"},
        {"CFMAHORRO", "rut_administradora", "76543210"},
        {"CFMAHORRO", "verificador_administradora", "3"},
        {"CFMAHORRO", "PROHIBICION", "N"},
        {"CFMAHORRO", "Relacionado", "NR"},
        {"CFMAHORRO", "Clasificacion_de_riesgo", "S/C"},
        {"CFMAHORRO", "TSA", "NO"},
        {"CFMAHORRO", "MODELO_VALORACION", "NO"},
        {"CFMAHORRO", "MODELO_PROPIO_DETERIORO", "NO"},
        {"CFMAHORRO", "CRITERIO_VALORIZACION", "VR"},
        {"CFMAHORRO", "COBERTURA", "N"},
        {"CFMAHORRO", "SIMULTANEA", "NVS"},
        {"CFMAHORRO", "activo_en_margen", "N"},
        {"CFMAHORRO", "PROVISION", "0"},
        // Held as an equity position: the unit's market price, the corrected cost.
        {"CFMRENTA", "MONEDA_EQUIV", "9555-2"},
        {"CFMRENTA", "UNIDADES", "20000"},
        {"CFMRENTA", "VALOR_CUOTA", "1523.4567"},
        {"CFMRENTA", "VALOR_INVERSION_ACTUALIZADO", "29800000"},
        {"CFMRENTA", "VALOR_FINAL", "30469"},
        {"CFMRENTA", "Serie", "A"},
        {"CFMRENTA", "METOD_CLASIF_VALORIZ_EEFF", "VR"},
        {"CFMRENTA", "Custodia_INV", "DCV"},
        {"CFMRENTA", "Susceptible_de_Custodia", "S"},
        {"CFMRENTA", "TSA", "NO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(column(env, QLatin1String(c.nemo), QLatin1String(c.columna)).toStdString(), c.valor)
            << c.nemo << " " << c.columna;
    }
}

// Which holdings a run reports, with which custody flag, and which it refuses or leaves out
// without a trace, as the demo's data are changed.
TEST(B3DemoRun, CustodyClassesAndCountriesDecideWhatIsReported) {
    const struct {
        const char* caso;
        const char* sql;
        const char* filas;    // ticker and custody flag of each work row
        const char* errores;  // tickers of the error rows
    } casos[] = {
        {"the demo", "", "CFMAHORRO S | CFMRENTA S", "CFMGLOBAL"},
        // Exception node only: the equity holding listed with folio 0 is not custodiable.
        {"exception node, one listed",
         "UPDATE YQ_SYS_CLASIF_OBJ SET Nodo = 2 WHERE Elemento = 'CFM' AND Codigo_Clasif = 'CUSTODIA';"
         "INSERT INTO YQ_SUP_EXCP_CUSTODIA (Empresa, Fecha_Cierre, Transaccion, Folio_Interno, Item_Omd, Nemotecnico)"
         " VALUES ('CORDILLERA', '2024-06-28', 'CRV', '0', 0, 'CFMRENTA')",
         "CFMAHORRO S | CFMRENTA N", "CFMGLOBAL"},
        {"not custodiable node", "UPDATE YQ_SYS_CLASIF_OBJ SET Nodo = 3 WHERE Elemento = 'CFM' AND Codigo_Clasif = 'CUSTODIA'",
         "CFMAHORRO N | CFMRENTA N", "CFMGLOBAL"},
        // No custody class at all: refused; a class under none of the chosen nodes: left out.
        {"no custody class", "DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'CFM' AND Codigo_Clasif = 'CUSTODIA'", "",
         "CFMAHORRO CFMGLOBAL CFMRENTA"},
        {"another node", "UPDATE YQ_SYS_CLASIF_OBJ SET Nodo = 99 WHERE Elemento = 'CFM' AND Codigo_Clasif = 'CUSTODIA'", "", ""},
        // Mostly foreign participation at the latest price: above 60 left out, 60 reported.
        {"foreign 61", "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('CFMRENTA', 'PART-EXT', '2024-06-20', 61)",
         "CFMAHORRO S", "CFMGLOBAL"},
        {"foreign 60", "INSERT INTO YQ_FIN_PRECIOS (Nemotecnico, Tipo_Precio, Fecha_Precio, Precio) VALUES ('CFMRENTA', 'PART-EXT', '2024-06-20', 60)",
         "CFMAHORRO S | CFMRENTA S", "CFMGLOBAL"},
        // A fund manager outside Chile: nothing of it, not even an error.
        {"manager abroad", "UPDATE YQ_SYS_ID_DIR SET Codigo_Geo = 'US' WHERE Codigo_Identidad = 'AGFANDES'", "", ""},
        // The fund's unit without a RUN of the right form.
        {"RUN without its digit", "UPDATE YQ_SYS_EQUIVALEN SET Codigo_Equiv = '8401' WHERE Codigo_Sistema = 'CFMAHORRO'",
         "CFMRENTA S", "CFMAHORRO CFMGLOBAL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::TestEnv env{test::TestEnv::WithDemoData};
        for (const QString& sql : QString::fromUtf8(c.sql).split(u';', Qt::SkipEmptyParts)) env.exec(sql);
        test::B3DemoClosing demo{env};
        demo.read();
        QStringList filas;
        core::Query q = env.db().query();
        q.exec(u"SELECT Nemotecnico, Susceptible_de_Custodia FROM YQ_SUP_1835_B3 ORDER BY Nemotecnico"_s);
        while (q.next()) filas << q.asString(0) + u" "_s + q.asString(1);
        QStringList conError;
        for (const auto& e : demo.window->T_Paradox.rows()) conError << e.nemotecnico;
        conError.sort();
        EXPECT_EQ(filas.join(u" | "_s).toStdString(), c.filas) << errores(*demo.window).join(u'\n').toStdString();
        EXPECT_EQ(conError.join(u' ').toStdString(), c.errores) << errores(*demo.window).join(u'\n').toStdString();
    }
}

// The TSA date is checked before anything is read; "Incluye CFM desde R.V." marks the equity rows.
TEST(B3DemoRun, TheTsaDateIsCheckedBeforeTheRun) {
    const struct {
        const char* fechaTsa;
        bool parametro;  // ('PROC-TSA', 'P_DEFECTO') exists
        const char* mensaje;
        Fin fin;
    } casos[] = {
        {"29/06/2024", true, "Fecha TSA no puede ser Mayor a Fecha de Proceso ", Fin::Detenido},
        {"28/06/2024", false, "No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' ", Fin::Detenido},
        {"28/06/2024", true, "Proceso Finalizado", Fin::Terminado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        test::TestEnv env{test::TestEnv::WithDemoData};
        env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'PROC-TSA' AND Parametro = 'P_DEFECTO'"_s);
        if (c.parametro) {
            env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('PROC-TSA', 'P_DEFECTO', 'PROC-TSA')"_s);
        }
        test::B3DemoClosing demo{env};
        demo.window->Fecha_TSA->setText(QLatin1String(c.fechaTsa));
        demo.window->Chk_TSA_CFM->setChecked(true);
        demo.read();
        EXPECT_TRUE(env.ui().contains(QString::fromUtf8(c.mensaje)));
        EXPECT_EQ(demo.window->ultimaLectura.fin, c.fin);
        const int filas = env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_1835_B3"_s).toInt();
        EXPECT_EQ(filas, c.fin == Fin::Terminado ? 2 : 0);
        if (c.fin == Fin::Terminado) {
            EXPECT_TRUE(demo.window->bProceso_TSA);
            EXPECT_EQ(column(env, u"CFMRENTA"_s, u"TSA"_s).toStdString(), "SI");
        }
    }
}

// A run that cannot go on (a fund manager the identities do not know), fails on the database or
// is cancelled half way keeps nothing of its own: the earlier rows of the date stay.
TEST(B3DemoRun, ARunThatStopsHalfWayLeavesTheWorkTableAsItWas) {
    enum class Como { Administradora, Falla, Cancela };
    for (Como como : {Como::Administradora, Como::Falla, Como::Cancela}) {
        SCOPED_TRACE(int(como));
        test::TestEnv env{test::TestEnv::WithDemoData};
        test::B3DemoClosing demo{env};
        demo.read();
        ASSERT_EQ(demo.window->ultimaLectura.fin, Fin::Terminado);
        const test::TableSnapshot before(env, {u"YQ_SUP_1835_B3"_s, u"YQ_TEMP_OMD_DET_RF"_s});
        env.ui().clear();
        switch (como) {
            case Como::Administradora:
                env.exec(u"DELETE FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = 'AGFANDES'"_s);
                break;
            case Como::Falla:
                test::inject(env, test::Fault::raise(u"YQ_SUP_1835_B3"_s, 2));
                break;
            case Como::Cancela:
                demo.window->opcionesLectura.abreProgreso = [](bool) {
                    auto p = std::make_unique<core::NullProgress>();
                    p->cancel();
                    return p;
                };
                break;
        }
        env.ui().answerQuestion(true);  // replace the rows of the date
        demo.read();
        EXPECT_TRUE(test::TableSnapshot(env, {u"YQ_SUP_1835_B3"_s, u"YQ_TEMP_OMD_DET_RF"_s}) == before);
        EXPECT_FALSE(env.db().InTransaction());
        EXPECT_FALSE(env.ui().contains(u"Proceso Finalizado"_s));
        EXPECT_TRUE(demo.window->BTNLectura->isEnabled());
        switch (como) {
            case Como::Administradora:
                EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Detenido);
                EXPECT_TRUE(env.ui().contains(u"No Existe Información para Códigio de Identidad (Credencial) AGFANDES"_s));
                break;
            case Como::Falla:
                EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Fallido);
                EXPECT_EQ(test::databaseErrorBoxes(env), 1);
                break;
            case Como::Cancela:
                EXPECT_EQ(demo.window->ultimaLectura.fin, Fin::Cancelado);
                break;
        }
    }
}

// The window from the menu, as the demo user opens it: the saved custody nodes, "Archivo .csv"
// waiting for a file; a run without a portfolio stops at once.
TEST(B3DemoRun, TheMenuOpensTheGeneratorWindow) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    DM_Variables_Menu().sperfil_usuario = u"INVERSIONES"_s;
    QStringList before;
    for (const session::MenuEntry& e : session::MenuCatalog::entries()) before << e.name;
    circular1835::addMenuEntries();
    const auto removeAdded = qScopeGuard([&before] {
        for (const session::MenuEntry& e : QList<session::MenuEntry>(session::MenuCatalog::entries()))
            if (!before.contains(e.name)) session::MenuCatalog::remove(e.name);
    });
    const session::MenuEntry* entry = session::MenuCatalog::find(u"XJV_SU_50_03"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, (QStringList{u"Circulares"_s, u"Circular 1835"_s, u"Archivo B3"_s}));
    EXPECT_EQ(env.db()
                  .scalar(u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                          " AND nombre_programa = 'XJV_SU_50_03'"_s)
                  .toString(),
              u"S"_s);
    std::unique_ptr<QWidget> created(entry->create());
    auto* window = qobject_cast<TFrmGeneracionb3*>(created.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(created->objectName(), entry->formName);
    EXPECT_EQ(window->windowTitle().toStdString(), "Generación Archivo B3  (1835)");
    EXPECT_EQ(window->Ed_Custodiable->currentText(), u"Custodiables"_s);
    EXPECT_EQ(window->Ed_NoCustodiable->currentText(), u"No Custodiables"_s);
    EXPECT_FALSE(window->BtnTXT->isEnabled());
    window->BTN_CalculoClick();
    EXPECT_TRUE(env.ui().contains(u"Seleccione una Cartera"_s));
    EXPECT_EQ(window->ultimaLectura.fin, Fin::Detenido);
    // Letters typed in the TSA date do not get in.
    window->Fecha_TSA->setText(u"ab/cd/efgh"_s);
    EXPECT_FALSE(window->Fecha_TSA->text().contains(QRegularExpression(u"[a-z]"_s)));
    EXPECT_EQ(session::fields::dateOf(window->Fecha_TSA).value_or(-1), core::kNullDate);  // no TSA date
}

// "&Informe": the work rows of the date and portfolio, grouped by portfolio, with their totals.
TEST(B3DemoRun, TheReportPrintsTheWorkRowsOfThePortfolio) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B3DemoClosing demo{env};
    demo.read();
    session::DialogScript dialogs;
    QStringList titulos, paginas;
    dialogs.then([&](QDialog& d) {
        const reports::Report* report = static_cast<TFrmRPreview&>(d).report();
        ASSERT_NE(report, nullptr);
        titulos << report->title;
        for (const QString& texto : {u"CFMAHORRO"_s, u"CFMRENTA"_s, u"Cartera : PATRIM01"_s, u"TOTALES :"_s}) {
            if (!report->prepared().pagesContaining(texto).isEmpty()) paginas << texto;
        }
    });
    demo.window->BtnInformeClick();
    EXPECT_EQ(titulos, QStringList{u"INFORME ARCHIVO B3 CARTERA PATRIM01 AL 28/06/2024"_s});
    EXPECT_EQ(paginas.join(u", "_s).toStdString(), "CFMAHORRO, CFMRENTA, Cartera : PATRIM01, TOTALES :");
    EXPECT_FALSE(env.ui().contains(u"Error en Reporte"_s));
}

}  // namespace
