// The VaR selection of B1 holdings: the candidate list and its reference date, the filters, the
// marks stored by OK, and the marking file with its per-line errors.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "circular1835/b1/B1VarSelection.h"
#include "core/DateTime.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

namespace {

using circular1835::B1VarSelection;
using circular1835::VarSelectionFilters;

const TDateTime kDate = core::EncodeDate(2024, 6, 28);

// Valuation rows of the closing date: folio, item, portfolio, issuer, rate compared by
// "Tasa Compra", present value at purchase.
void insertValuations(test::TestEnv& env) {
    env.exec(QStringLiteral(
        "INSERT INTO YQ_RES_MERCADO (Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd, Emisor,"
        " Tasa_Mercado, Tasa_Compra, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Plazo_al_Vcto) VALUES"
        " ('2024-06-28', 'CORDILLERA', 'C1', 'CPA', '42', 1, 'BCHILE', 3.5, 9, 100, 110, 2),"
        " ('2024-06-28', 'CORDILLERA', 'C1', 'CPA', '7', 3, 'BESTADO', 5.0, 1, 200, 190, 8),"
        " ('2024-06-28', 'OTRA', 'C1', 'VTA', '8', 1, 'BCHILE', 4.0, 1, 40, 41, 5),"
        " ('2024-06-28', 'CORDILLERA', 'C2', 'CPA', '9', 1, 'BCHILE', 4.0, 1, 1, 1, 5),"
        " ('2024-05-31', 'CORDILLERA', 'C1', 'CPA', '42', 1, 'BCHILE', 3.5, 9, 100, 110, 2)"));
}

QStringList storedMarks() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.exec(QStringLiteral("SELECT Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Cierre FROM YQ_SUP_148_FOLIOS"
                          " ORDER BY Fecha_Cierre, Empresa, Folio_Interno"));
    QStringList rows;
    while (q.next()) {
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(q.asString(0), q.asString(1), q.asString(2), QString::number(q.asInt(3)),
                         core::ToIsoText(q.asDate(4)));
    }
    return rows;
}

QStringList folios(const B1VarSelection& s) {
    QStringList out;
    for (const auto& c : s.candidatos()) {
        out << c.empresa + QLatin1Char(' ') + c.folioInterno + (c.checked ? QStringLiteral(" S") : QStringLiteral(" N"));
    }
    return out;
}

VarSelectionFilters portfolioC1() {
    VarSelectionFilters f;
    f.cartera = QStringLiteral("C1");
    f.fechaCierre = kDate;
    return f;
}

TEST(B1VarSelection, AListWithoutMarksAtTheDateComesPreMarkedFromTheLatestEarlierDate) {
    test::TestEnv env;
    test::startDemoUserSession();
    insertValuations(env);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '42', 1, '2024-05-31');"
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '7', 3, '2024-04-30');"
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '9', 1, '2024-07-31')"));
    B1VarSelection s;
    ASSERT_TRUE(s.seleccionar(portfolioC1(), env.ui()));
    EXPECT_TRUE(env.ui().contains(QStringLiteral("No existe Seleccion de Activos a esta Fecha, se obtendrá la última existente")));
    EXPECT_EQ(s.fechaReferencia(), core::EncodeDate(2024, 5, 31));
    // Both companies owning portfolio C1 are listed, in folio order (as text).
    EXPECT_EQ(folios(s), (QStringList{QStringLiteral("CORDILLERA 42 S"), QStringLiteral("CORDILLERA 7 N"),
                                      QStringLiteral("OTRA 8 N")}));
    EXPECT_DOUBLE_EQ(s.totales().valorPteCompra, 100);

    s.marcarTodo(true);
    s.candidatos()[1].checked = false;  // all but folio 7
    EXPECT_DOUBLE_EQ(s.totales().valorPteMercado, 110 + 41);
    s.guardarMarcas(kDate);
    EXPECT_TRUE(s.candidatos().empty());
    EXPECT_EQ(storedMarks(), (QStringList{QStringLiteral("CORDILLERA CPA 7 3 2024-04-30"),
                                          QStringLiteral("CORDILLERA CPA 42 1 2024-05-31"),
                                          QStringLiteral("CORDILLERA CPA 42 1 2024-06-28"),
                                          QStringLiteral("OTRA VTA 8 1 2024-06-28"),
                                          QStringLiteral("CORDILLERA CPA 9 1 2024-07-31")}));

    // Now the date has marks of its own; a holding filtered out of the list keeps its mark.
    env.ui().clear();
    VarSelectionFilters byIssuer = portfolioC1();
    byIssuer.emisor = QStringLiteral("BEST%");
    ASSERT_TRUE(s.seleccionar(byIssuer, env.ui()));
    EXPECT_TRUE(env.ui().messages().isEmpty());
    EXPECT_EQ(folios(s), QStringList{QStringLiteral("CORDILLERA 7 N")});
    s.marcarTodo(false);
    s.guardarMarcas(kDate);
    EXPECT_TRUE(storedMarks().contains(QStringLiteral("CORDILLERA CPA 42 1 2024-06-28")));
    EXPECT_FALSE(storedMarks().contains(QStringLiteral("CORDILLERA CPA 7 3 2024-06-28")));
}

TEST(B1VarSelection, OnlyTickedFiltersApplyAndTheirBoundsAreStrict) {
    test::TestEnv env;
    test::startDemoUserSession();
    insertValuations(env);
    struct Case {
        const char* name;
        void (*set)(VarSelectionFilters&);
        QStringList expected;
    };
    const Case cases[] = {
        {"no filter", [](VarSelectionFilters&) {}, {"CORDILLERA 42 N", "CORDILLERA 7 N", "OTRA 8 N"}},
        {"issuer pattern", [](VarSelectionFilters& f) { f.emisor = QStringLiteral("BCH%"); },
         {"CORDILLERA 42 N", "OTRA 8 N"}},
        // "Tasa Compra" reads Tasa_Mercado, not Tasa_Compra; 4.0 is not above 4.0
        {"purchase rate above", [](VarSelectionFilters& f) { f.tasaCompraMayor = 4.0; }, {"CORDILLERA 7 N"}},
        {"purchase rate below", [](VarSelectionFilters& f) { f.tasaCompraMenor = 4.0; }, {"CORDILLERA 42 N"}},
        {"term range", [](VarSelectionFilters& f) { f.plazoMayor = 2; f.plazoMenor = 8; }, {"OTRA 8 N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VarSelectionFilters f = portfolioC1();
        c.set(f);
        B1VarSelection s;
        s.seleccionar(f, env.ui());
        EXPECT_EQ(folios(s), c.expected);
    }

    env.ui().clear();
    B1VarSelection s;
    VarSelectionFilters none = portfolioC1();
    none.tasaCompraMayor = 99;
    EXPECT_FALSE(s.seleccionar(none, env.ui()));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("No se Encontraron Datos, seleccione nuevamente "));

    VarSelectionFilters consolidated = portfolioC1();
    consolidated.consolida = true;
    consolidated.pid = 4711;
    EXPECT_FALSE(s.seleccionar(consolidated, env.ui()));
    EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Faltan datos de Empresa, Cartera Para Informe Consolidado"));
    // Companies and portfolios chosen apart: C1 of CORDILLERA and C2 of OTRA also admit C2 of CORDILLERA.
    env.exec(QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (4711, 'CORDILLERA', 'C1');"
                            "INSERT INTO YQ_SYS_PARAM_EMPRESA VALUES (4711, 'OTRA', 'C2')"));
    ASSERT_TRUE(s.seleccionar(consolidated, env.ui()));
    EXPECT_EQ(folios(s), (QStringList{QStringLiteral("CORDILLERA 42 N"), QStringLiteral("CORDILLERA 7 N"),
                                      QStringLiteral("OTRA 8 N"), QStringLiteral("CORDILLERA 9 N")}));
}

TEST(B1VarSelection, TheMarkingFileReplacesTheCompanysMarksAndListsTheLinesItCouldNotStore) {
    test::TestEnv env;
    test::startDemoUserSession();
    insertValuations(env);
    env.exec(QStringLiteral(
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '9', 1, '2024-06-28');"  // replaced
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('OTRA', 'VTA', '8', 1, '2024-06-28');"        // another company
        "INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '42', 1, '2024-05-31')"));  // another date
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marcas.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("000042001\r\n"   // leading zeros dropped: folio 42, item 1
                "000555001\r\n"   // no valuation at the date
                "0000AB001\r\n"   // no number
                "\r\n"            // empty line
                "000007003 resto\r\n"
                "00004\r\n");     // no item
    }
    std::vector<circular1835::VarMarkingError> errors;
    for (int run = 0; run < 2; ++run) {  // the same file twice gives the same rows
        ASSERT_TRUE(B1VarSelection::marcaAutomatica(path, QStringLiteral("CORDILLERA"), kDate, errors, env.ui()));
        EXPECT_EQ(env.ui().lastMessage().text, QStringLiteral("Finalizo Marca Automatica "));
        EXPECT_EQ(storedMarks(), (QStringList{QStringLiteral("CORDILLERA CPA 42 1 2024-05-31"),
                                              QStringLiteral("CORDILLERA CPA 42 1 2024-06-28"),
                                              QStringLiteral("CORDILLERA CPA 7 3 2024-06-28"),
                                              QStringLiteral("OTRA VTA 8 1 2024-06-28")}));
        QList<int> lines;
        for (const auto& e : errors) {
            lines << e.line;
        }
        EXPECT_EQ(lines, (QList<int>{2, 3, 4, 6}));
    }
}

// A file that marks nothing (a wrong or empty file) and a database that fails while the marks are
// replaced both leave the day's marks as they were, and neither says the marking finished.
TEST(B1VarSelection, AMarkingFileThatCannotBeStoredLeavesTheDaysMarks) {
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        bool falla;  // the insert of the marks raises
    } casos[] = {
        {"otro archivo", "Empresa;Cartera;Monto\r\nCORDILLERA;C1;100\r\n", false},
        {"vacío", "", false},
        {"falla de base de datos", "000042001\r\n", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::TestEnv env;
        test::startDemoUserSession();
        insertValuations(env);
        env.exec(QStringLiteral("INSERT INTO YQ_SUP_148_FOLIOS VALUES ('CORDILLERA', 'CPA', '9', 1, '2024-06-28')"));
        const QStringList antes = storedMarks();
        if (c.falla) test::inject(env, test::Fault::raise(QStringLiteral("YQ_SUP_148_FOLIOS"), 1));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("marcas.txt"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenido);
        }
        std::vector<circular1835::VarMarkingError> errors;
        if (c.falla) {
            EXPECT_THROW(B1VarSelection::marcaAutomatica(path, QStringLiteral("CORDILLERA"), kDate, errors, env.ui()),
                         core::DbError);
        } else {
            EXPECT_FALSE(B1VarSelection::marcaAutomatica(path, QStringLiteral("CORDILLERA"), kDate, errors, env.ui()));
        }
        EXPECT_EQ(storedMarks(), antes);
        EXPECT_FALSE(env.ui().contains(QStringLiteral("Finalizo Marca Automatica")));
        EXPECT_FALSE(env.db().InTransaction());
    }
}

}  // namespace

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "circular1835/b1/TfrmSeleccionVAR.h"

namespace {

TEST(TfrmSeleccionVAR, TicksInTheGridMoveTheTotalsAndOkStoresThem) {
    test::TestEnv env;
    test::startDemoUserSession();
    insertValuations(env);
    TfrmSeleccionVAR form;
    EXPECT_FALSE(form.BTN_Marca->isEnabled());
    form.Combo_Cartera->setEditText(QStringLiteral("C1"));
    form.Fecha_Cierre->setText(QStringLiteral("28/06/2024"));
    form.BTN_Seleccionar->click();
    ASSERT_EQ(form.Grilla->rowCount(), 3);
    EXPECT_TRUE(form.BTN_Marca->isEnabled());
    EXPECT_FALSE(form.BTN_Seleccionar->isEnabled());

    form.Grilla->item(1, 0)->setCheckState(Qt::Checked);  // folio 7
    EXPECT_EQ(form.TotalCompra->text(), QStringLiteral("200,00"));
    form.CheckBox1->click();  // "Marcar Todo"
    EXPECT_EQ(form.TotalCompra->text(), QStringLiteral("340,00"));
    form.Grilla->item(0, 0)->setCheckState(Qt::Unchecked);  // folio 42
    EXPECT_EQ(form.TotalMercado->text(), QStringLiteral("231,00"));

    form.BTN_Marca->click();
    EXPECT_EQ(form.Grilla->rowCount(), 0);
    EXPECT_TRUE(form.BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(storedMarks(), (QStringList{QStringLiteral("CORDILLERA CPA 7 3 2024-06-28"),
                                          QStringLiteral("OTRA VTA 8 1 2024-06-28")}));
}

}  // namespace
