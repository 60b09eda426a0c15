// The results viewer "Valores de Limites": which holdings stand behind each stored outcome, how the
// user's filters and the consolidation narrow them, the red margins, the code fields, the one
// viewer the limits form opens and a database error shown where it happens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/DateTime.h"
#include "limits/TFrmCalculoLimites.h"
#include "limits/results/ResultGrid.h"
#include "limits/results/TFrmDatosLimites.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/dialogs/HoldingFilters.h"
#include "session/dialogs/ModalDialog.h"
#include "session/startup/RunId.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using limits::TFrmDatosLimites;
using session::reg::fill;

namespace {

// Outcomes of process TLIM at 28/06/2024 for the portfolio label VIDA01 (and one for GRUPO1),
// each with holdings that must and must not stand behind it (folios named after the case).
void storedRun(test::TestEnv& env) {
    test::startDemoUserSession();
    env.exec(
        u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCLIMITE', 'TLIM', 'Prueba');"
        "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPLIMITES', 'EMISOR', 'Emisor');"
        "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPLIMITES', 'INSTRUMENT', 'Instrumento');"
        "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('SERIES', 'AA', 'AA');"
        "INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('GRUPOSEMP', 'G1', 'Grupo Uno');"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('CARTERA', 7, 'Nodo Siete');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('BCU');"
        "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('BTU');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda) VALUES ('UF');"
        "INSERT INTO YQ_SYS_MONEDAS (Cod_Moneda) VALUES ('CLP')"_s);
    // Codigo_Limite, Tipo_Limite, Emisor, Instrumento, Grupo_Emisor, Matriz, Series_Inscritas, Tipo_Clasif,
    // Grupo_Clasif, Valor_Pte_Cartera, Maximo_Permitido
    const QString outcomes[] = {
        u"'L_EMI', 'EMISOR', 'BANCO1', NULL, NULL, NULL, NULL, NULL, NULL, 150, 100"_s,
        u"'L_MAT', 'EMISOR', 'BANCO1', NULL, NULL, 'HOLD1', NULL, NULL, NULL, 100, 100"_s,
        u"'L_INS', 'INSTRUMENT', NULL, 'BCU', NULL, NULL, 'A', NULL, NULL, 10, 100"_s,
        u"'L_SER', 'EMISION', 'BANCO1', NULL, NULL, NULL, 'A', NULL, NULL, 99.99, 100"_s,
        u"'L_GRP', 'GRUPO', NULL, NULL, 'G1', NULL, NULL, NULL, NULL, 0, 100"_s,
        u"'L_CLA', 'CLASIF', NULL, NULL, NULL, NULL, NULL, 'CARTERA', 7, 0.01, 0"_s,
    };
    for (const QString& o : outcomes) {
        env.exec(u"INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, Emisor,"
                 " Instrumento, Grupo_Emisor, Matriz, Series_Inscritas, Tipo_Clasif, Grupo_Clasif, Valor_Pte_Cartera,"
                 " Maximo_Permitido) VALUES ('CORDILLERA', 'VIDA01', '2024-06-28', 'TLIM', "_s + o + u")"_s);
    }
    env.exec(u"INSERT INTO YQ_SUP_251 (Empresa, Cartera, Fecha_Proceso, Proceso, Codigo_Limite, Tipo_Limite, Emisor,"
             " Valor_Pte_Cartera, Maximo_Permitido) VALUES ('CORDILLERA', 'GRUPO1', '2024-06-28', 'TLIM', 'L_EMI',"
             " 'EMISOR', 'BANCO1', 1, 2)"_s);
    // Folio, Empresa, Cartera, Codigo_Limite, Emisor, Matriz, Instrumento, Serie, Nemotecnico, Moneda_Instrum,
    // Series_Inscritas, Grupo_Emisor, Tipo_Clasif, Grupo_Clasif, Clasif_Riesgo
    const QString holdings[] = {
        u"'E1', 'CORDILLERA', 'VIDA01', 'L_EMI', 'BANCO1', NULL, 'BTU', 'S2', 'BTU-2', 'CLP', NULL, NULL, NULL, NULL, 'A'"_s,
        u"'E2', 'CORDILLERA', 'VIDA01', 'L_EMI', 'BANCO1', NULL, 'BCU', 'S1', 'BCU-1', 'UF', NULL, NULL, NULL, NULL, 'AA'"_s,
        u"'xE3', 'CORDILLERA', 'VIDA01', 'L_EMI', 'BANCO2', NULL, 'BCU', 'S1', 'BCU-1', 'UF', NULL, NULL, NULL, NULL, 'AA'"_s,
        u"'P1', 'CORDILLERA', 'PATRIM01', 'L_EMI', 'BANCO1', NULL, 'BCU', 'S1', 'BCU-1', 'UF', NULL, NULL, NULL, NULL, 'AA'"_s,
        u"'xO1', 'CORDILLERA', 'OTRA01', 'L_EMI', 'BANCO1', NULL, 'BCU', 'S1', 'BCU-1', 'UF', NULL, NULL, NULL, NULL, 'AA'"_s,
        u"'xC1', 'OTRAEMP', 'VIDA01', 'L_EMI', 'BANCO1', NULL, 'BCU', 'S1', 'BCU-1', 'UF', NULL, NULL, NULL, NULL, 'AA'"_s,
        u"'M1', 'CORDILLERA', 'VIDA01', 'L_MAT', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, NULL, NULL, NULL, NULL"_s,
        u"'M2', 'CORDILLERA', 'VIDA01', 'L_MAT', 'BANCO3', 'HOLD1', 'BCU', 'S1', NULL, NULL, NULL, NULL, NULL, NULL, NULL"_s,
        u"'xM3', 'CORDILLERA', 'VIDA01', 'L_MAT', 'BANCO4', 'OTRO', 'BCU', 'S1', NULL, NULL, NULL, NULL, NULL, NULL, NULL"_s,
        u"'I1', 'CORDILLERA', 'VIDA01', 'L_INS', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, 'B', NULL, NULL, NULL, NULL"_s,
        u"'xI2', 'CORDILLERA', 'VIDA01', 'L_INS', 'BANCO1', NULL, 'BTU', 'S1', NULL, NULL, 'A', NULL, NULL, NULL, NULL"_s,
        u"'S1', 'CORDILLERA', 'VIDA01', 'L_SER', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, 'A', NULL, NULL, NULL, NULL"_s,
        u"'xS2', 'CORDILLERA', 'VIDA01', 'L_SER', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, 'B', NULL, NULL, NULL, NULL"_s,
        u"'G1', 'CORDILLERA', 'VIDA01', 'L_GRP', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, 'G1', NULL, NULL, NULL"_s,
        u"'xG2', 'CORDILLERA', 'VIDA01', 'L_GRP', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, 'G2', NULL, NULL, NULL"_s,
        u"'C1', 'CORDILLERA', 'VIDA01', 'L_CLA', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, NULL, 'CARTERA', 7, NULL"_s,
        u"'xC2', 'CORDILLERA', 'VIDA01', 'L_CLA', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, NULL, 'CARTERA', 8, NULL"_s,
        u"'xD1', 'CORDILLERA', 'VIDA01', 'L_EMI', 'BANCO1', NULL, 'BCU', 'S1', NULL, NULL, NULL, NULL, NULL, NULL, NULL"_s,
    };
    for (const QString& h : holdings) {
        env.exec(u"INSERT INTO YQ_SUP_251_DET (Folio_Interno, Empresa, Cartera, Codigo_Limite, Emisor, Matriz, Instrumento,"
                 " Serie, Nemotecnico, Moneda_Instrum, Series_Inscritas, Grupo_Emisor, Tipo_Clasif, Grupo_Clasif,"
                 " Clasif_Riesgo, Proceso, Fecha_Proceso, Transaccion, Item_Omd, Valor_Pte_MC_Cpa)"
                 " VALUES ("_s + h + u", 'TLIM', '2024-06-28', 'CPA', 1, 1000)"_s);
    }
    // A holding of another date stands behind no outcome of this one.
    env.exec(u"UPDATE YQ_SUP_251_DET SET Fecha_Proceso = '2024-05-31' WHERE Folio_Interno = 'xD1'"_s);
}

// Text typed by the user into a line edit (the driver's fill sets it as a program would).
void type(QWidget& window, const QString& name, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setText(text);
    emit edit->textEdited(text);
}

struct Viewer {
    explicit Viewer(const QString& cartera, bool consolida = false) {
        fill(form, u"Ed_Proceso"_s, u"TLIM"_s);
        form.Chk_Carteras->setChecked(consolida);
        form.Combo_Cartera->setEditText(cartera);
        form.dFecha_Cierre = core::EncodeDate(2024, 6, 28);
        form.BTN_GestionClick();
        viewer = qobject_cast<TFrmDatosLimites*>(form.FrmDatosLimites.data());
    }
    ~Viewer() {
        if (form.FrmDatosLimites) delete form.FrmDatosLimites.data();
    }

    int upperRowOf(const QString& codigo) const {
        const limits::ResultGridModel* m = viewer->upperModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->data(m->index(r, 0), Qt::EditRole).toString() == codigo) return r;
        }
        return -1;
    }
    // Moving the upper list selects the holdings of its row.
    void chooseLimit(const QString& codigo) {
        const int row = upperRowOf(codigo);
        ASSERT_GE(row, 0) << codigo.toStdString();
        viewer->Grid_Limite->setCurrentIndex(viewer->upperModel()->index(row, 0));
    }
    QString folios() const {
        QStringList f;
        for (int r : viewer->Qry_Limite_Det.rows()) f << viewer->Qry_Limite_Det.at(r, u"FOLIO_INTERNO"_s).asString();
        f.sort();
        return f.join(u',');
    }

    TFrmCalculoLimites form;
    TFrmDatosLimites* viewer = nullptr;
};

}  // namespace

TEST(ResultsViewer, TheHoldingsOfEachOutcomeAndTheFilters) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    EXPECT_EQ(v.viewer->windowTitle(), u"Valores de Limites"_s);
    EXPECT_EQ(v.viewer->upperModel()->rowCount(), 6);
    EXPECT_TRUE(v.viewer->BTN_Imprimir->isEnabled());

    session::HoldingFilters& f = *v.viewer->Filtros;
    struct Case {
        const char* limit;
        std::function<void()> filters;
        const char* folios;
    };
    const Case cases[] = {
        // Conditions from the outcome; the same company, portfolio, process and date always.
        {"L_EMI", [] {}, "E1,E2"},
        {"L_MAT", [] {}, "M1,M2"},           // the parent's affiliates and the issuer itself
        {"L_INS", [] {}, "I1"},              // an instrument limit ignores the registered series
        {"L_SER", [] {}, "S1"},              // any other type applies them
        {"L_GRP", [] {}, "G1"},
        {"L_CLA", [] {}, "C1"},              // classification object and node
        // The user's filters, compared as typed: no wildcard is added.
        {"L_EMI", [&] { fill(*v.viewer, u"edInstrumento"_s, u"BCU"_s); }, "E2"},
        {"L_EMI", [&] { type(*v.viewer, u"edSerie"_s, u"S"_s); }, ""},
        {"L_EMI", [&] { type(*v.viewer, u"edSerie"_s, u"S%"_s); }, "E1,E2"},
        {"L_EMI", [&] { fill(*v.viewer, u"edMoneda"_s, u"CLP"_s); }, "E1"},
        {"L_EMI", [&] { fill(*v.viewer, u"edClasificacion"_s, u"AA"_s); }, "E2"},
        {"L_EMI", [&] { type(*v.viewer, u"edEmisor"_s, u"BANCO2"_s); }, ""},
        // Typing a ticker leaves its box unticked: no filter until the user ticks it.
        {"L_EMI",
         [&] {
             type(*v.viewer, u"edNemotecnico"_s, u"BCU-1"_s);
             EXPECT_FALSE(f.edNemotecnicoCHK->isChecked());
         },
         "E1,E2"},
        {"L_EMI",
         [&] {
             type(*v.viewer, u"edNemotecnico"_s, u"BCU-1"_s);
             f.edNemotecnicoCHK->setChecked(true);
         },
         "E2"},
        // An unticked box drops its filter, whatever its text.
        {"L_EMI",
         [&] {
             fill(*v.viewer, u"edMoneda"_s, u"CLP"_s);
             f.edMonedaCHK->setChecked(false);
         },
         "E1,E2"},
    };
    for (const Case& c : cases) {
        for (QCheckBox* box : {f.edEmisorCHK, f.edInstrumentoCHK, f.edSerieCHK, f.edNemotecnicoCHK, f.edMonedaCHK,
                               v.viewer->Chk_Clasif})
            box->setChecked(false);
        c.filters();
        v.chooseLimit(QString::fromLatin1(c.limit));
        v.viewer->BTN_Seleccionar->click();
        EXPECT_EQ(v.folios(), QString::fromLatin1(c.folios)) << c.limit;
    }

    // Moving the upper list reselects the lower list on its own.
    for (QCheckBox* box : {f.edEmisorCHK, f.edInstrumentoCHK, f.edSerieCHK, f.edNemotecnicoCHK, f.edMonedaCHK,
                           v.viewer->Chk_Clasif})
        box->setChecked(false);
    v.chooseLimit(u"L_MAT"_s);
    EXPECT_EQ(v.folios(), u"M1,M2"_s);
    // ... except while a report walks it.
    v.viewer->bImprimir = true;
    v.chooseLimit(u"L_GRP"_s);
    EXPECT_EQ(v.folios(), u"M1,M2"_s);
    v.viewer->bImprimir = false;
}

TEST(ResultsViewer, ConsolidatedRunsReadTheRunsPortfolios) {
    test::TestEnv env;
    storedRun(env);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'VIDA01');"
             "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%1, 'CORDILLERA', 'PATRIM01');"
             "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (%2, 'CORDILLERA', 'OTRA01')"_s
                 .arg(session::RunId())
                 .arg(session::RunId() + 1));
    for (const bool consolida : {true, false}) {
        Viewer v(u"GRUPO1"_s, consolida);
        ASSERT_NE(v.viewer, nullptr);
        ASSERT_EQ(v.viewer->upperModel()->rowCount(), 1) << consolida;
        v.viewer->BTN_Seleccionar->click();
        // Not consolidated, the holdings must sit under the label itself: there are none.
        EXPECT_EQ(v.folios(), consolida ? u"E1,E2,P1"_s : QString()) << consolida;
    }
}

TEST(ResultsViewer, NegativeMarginsAreRedAndTheLimitTypeNarrowsTheUpperList) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    const limits::ResultGridModel* m = v.viewer->upperModel();
    // Margin = maximum allowed - counted value: -50, 0, 90, 0.01, 100, -0.01.
    const std::pair<const char*, bool> red[] = {{"L_EMI", true},  {"L_MAT", false}, {"L_INS", false},
                                                {"L_SER", false}, {"L_GRP", false}, {"L_CLA", true}};
    for (const auto& [limit, isRed] : red) {
        const int row = v.upperRowOf(QString::fromLatin1(limit));
        ASSERT_GE(row, 0);
        for (int c = 0; c < m->shownColumns(); ++c) {
            const QVariant brush = m->data(m->index(row, c), Qt::BackgroundRole);
            EXPECT_EQ(brush.isValid() && brush.value<QBrush>().color() == Qt::red, isRed) << limit << " column " << c;
        }
    }
    // The grid shows the outcome's figures in the list's format, and the descriptions of its group or node.
    EXPECT_EQ(m->data(m->index(v.upperRowOf(u"L_EMI"_s), 13), Qt::DisplayRole).toString(), u"-50,00"_s);
    EXPECT_EQ(m->headerData(13, Qt::Horizontal).toString(), u"Margen\nPor Invertir"_s);
    const auto desc = [&](const char* limit) {
        return v.viewer->Qry_Limite.at(m->tableRow(v.upperRowOf(QString::fromLatin1(limit))), u"DESC_DETAIL"_s).asString();
    };
    EXPECT_EQ(desc("L_GRP"), u"Grupo Uno"_s);
    EXPECT_EQ(desc("L_CLA"), u"Nodo Siete"_s);

    fill(*v.viewer, u"Ed_TipoLimite"_s, u"INSTRUMENT"_s);
    EXPECT_TRUE(v.viewer->Chk_TipoLimites->isChecked());
    v.viewer->BitBtn2->click();
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_EQ(v.folios(), u"I1"_s);
    v.viewer->Chk_TipoLimites->setChecked(false);
    v.viewer->BitBtn2->click();
    EXPECT_EQ(m->rowCount(), 6);
}

TEST(ResultsViewer, CodeFieldsRefuseUnknownCodesAndMarkAllSetsEveryOutput) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    for (const char* field : {"edInstrumento", "edMoneda", "edClasificacion", "Ed_TipoLimite"}) {
        env.ui().clear();
        fill(*v.viewer, QString::fromLatin1(field), u"ZZZ"_s);
        auto* combo = v.viewer->findChild<QComboBox*>(QString::fromLatin1(field));
        emit combo->lineEdit()->editingFinished();
        EXPECT_TRUE(env.ui().lastMessage().text.contains(u"Incorrecto"_s)) << field;
        EXPECT_EQ(combo->currentText(), QString()) << field;
    }
    v.viewer->Chk_MarcarTodo->setChecked(true);
    const limits::ReportChoice all = v.viewer->reportChoice();
    EXPECT_TRUE(all.detallado && all.porTipoInversion && all.gruposEmpresariales && all.conjunto &&
                all.emisionValorPresente && all.emisionNominales && all.todoDetalle && all.soloExcesos &&
                all.soloExcel && all.unSoloLibro && all.valorizados);
    v.viewer->Chk_MarcarTodo->setChecked(false);
    const limits::ReportChoice none = v.viewer->reportChoice();
    EXPECT_FALSE(none.detallado || none.valorizados || none.soloExcel);
}

TEST(ResultsViewer, GestionOpensOneViewerAndOnlyForAStoredRun) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    v.form.BTN_GestionClick();
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"FrmDatosLimites"_s && !w->testAttribute(Qt::WA_WState_Hidden)) ++viewers;
    }
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(v.form.FrmDatosLimites.data(), v.viewer);

    // An outcome in memory not stored yet: the viewer is refused.
    delete v.form.FrmDatosLimites.data();
    v.form.T_TmpDatosLimite.append();
    v.form.T_TmpDatosLimite.post();
    env.ui().clear();
    v.form.BTN_GestionClick();
    EXPECT_TRUE(v.form.FrmDatosLimites.isNull());
    EXPECT_EQ(env.ui().lastMessage().text,
              u"¡No se ha grabado ultimo proceso!\nCálculo Limites de Inversión\nNo se pueden Visualizar los Resultados!!"_s);
    v.form.T_TmpDatosLimite.clear();
}

TEST(ResultsViewer, TheHoldingsReportListsTheLowerListByPortfolio) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    v.chooseLimit(u"L_EMI"_s);
    session::DialogScript dialogs;
    QStringList pages;
    dialogs.then([&](QDialog& d) {
        auto& preview = static_cast<TFrmRPreview&>(d);
        // Its Excel button exports the lower list.
        EXPECT_EQ(preview.Table_Qry, 2);
        EXPECT_EQ(preview.Qry_excel.rows.recordCount(), 2);
        const reports::PreparedReport& p = preview.report()->prepared();
        for (const reports::PreparedPage& page : p.pages) {
            for (const reports::PageItem& item : page.items) pages << item.text;
        }
    });
    v.viewer->BitBtn1->click();
    const QString text = pages.join(u'|');
    EXPECT_TRUE(text.contains(u"DETALLE OMD LIMITES DE INVERSION AL 28/06/2024 CARTERA VIDA01"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CARTERA : VIDA01"_s));
    EXPECT_TRUE(text.contains(u"E1"_s) && text.contains(u"E2"_s) && !text.contains(u"xE3"_s));
}

TEST(ResultsViewer, ADatabaseErrorIsShownAndTheWindowStays) {
    test::TestEnv env;
    storedRun(env);
    Viewer v(u"VIDA01"_s);
    ASSERT_NE(v.viewer, nullptr);
    v.chooseLimit(u"L_EMI"_s);
    ASSERT_EQ(v.folios(), u"E1,E2"_s);
    test::inject(env, test::Fault::dropTable(u"YQ_SUP_251_DET"_s));
    env.ui().clear();
    EXPECT_FALSE(v.viewer->selectLower());
    EXPECT_EQ(test::databaseErrorBoxes(env), 1);
    EXPECT_EQ(v.folios(), QString());
    EXPECT_FALSE(v.form.FrmDatosLimites.isNull());
}
