// The included and excluded operations of the adequacy test on the demo company's closing of
// 28/06/2024 (process "PROC-TSA"): the lists and their marks, the saves that replace the marks of
// the listed operations all or nothing, the CFM rule and the automatic marking from a file.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "DemoPortfolios.h"
#include "core/db/DbError.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "session/startup/RunId.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "support/TestEnv.h"
#include "tsa/MenuEntries.h"
#include "tsa/selection/OperationList.h"
#include "tsa/selection/TFrmSeleccionOperaciones.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using tsa::OperationList;
using tsa::OperationListKind;

class OperationListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::startDemoUserSession();
        tsa_test::sinBonosDeLaCorrida(env);
        // 8502 and 8503 held to maturity: candidates of the exclusions.
        env.exec(u"UPDATE YQ_RES_MERCADO SET Comprometido = 'T' WHERE Folio_Interno IN ('8502', '8503')"_s);
    }
    tsa::AssetSelectionScope scope(const QString& cartera = u"VIDA01"_s) const {
        tsa::AssetSelectionScope s;
        s.empresa = u"CORDILLERA"_s;
        s.cartera = cartera;
        s.pid = session::RunId();
        s.fechaCierre = s.fechaMarcas = test::dmy(28, 6, 2024);
        s.proceso = u"PROC-TSA"_s;
        return s;
    }
    static QStringList rows(const OperationList& l) {
        QStringList out;
        const core::MemTable& t = l.table();
        for (int r : t.rows()) {
            QString fila = t.at(r, u"Folio_Interno"_s).asString() + u'/' + t.at(r, u"Item_Omd"_s).asString() +
                           u'|' + t.at(r, u"Checked"_s).asString();
            if (l.kind() == OperationListKind::Incluye)
                fila += t.at(r, u"Detalle"_s).asString();
            out << fila;
        }
        return out;
    }
    static int row(const OperationList& l, const QString& folio) {
        for (int r : l.table().rows())
            if (l.table().at(r, u"Folio_Interno"_s).asString() == folio)
                return r;
        return -1;
    }
    QString stored(const QString& table) {
        return test::tableRows(env,
                               u"SELECT Folio_Interno, Item_Omd, Proceso FROM "_s + table +
                                   u" WHERE Transaccion = 'CRF' ORDER BY Folio_Interno, Item_Omd, Proceso"_s);
    }

    test::TestEnv env{test::TestEnv::WithDemoData};
};

TEST_F(OperationListTest, TheListsHoldTheirCandidatesAndTheirMarks) {
    OperationList incluye(OperationListKind::Incluye);
    ASSERT_TRUE(incluye.select(scope(), env.ui()));
    // Repos (8504) and the excluded 8507 are no candidates.
    EXPECT_EQ(rows(incluye), (QStringList{u"1001/1|SS"_s, u"8501/1|NN"_s, u"8502/1|NN"_s, u"8503/1|NN"_s,
                                          u"8505/1|NN"_s, u"8506/1|NN"_s}));

    OperationList excluye(OperationListKind::Excluye);
    ASSERT_TRUE(excluye.select(scope(), env.ui()));
    EXPECT_EQ(rows(excluye), (QStringList{u"8502/1|N"_s, u"8503/1|N"_s}));

    // Once excluded, an operation leaves the inclusions' candidates; only marked ones listed.
    excluye.setChecked(row(excluye, u"8502"_s), true);
    ASSERT_TRUE(excluye.save(scope(), env.ui(), u"Excluye OMD."_s));
    tsa::AssetSelectionScope marcadas = scope();
    marcadas.soloMarcados = true;
    ASSERT_TRUE(excluye.select(marcadas, env.ui()));
    EXPECT_EQ(rows(excluye), QStringList{u"8502/1|S"_s});
    ASSERT_TRUE(incluye.select(scope(), env.ui()));
    EXPECT_EQ(row(incluye, u"8502"_s), -1);

    // An included operation is no candidate for exclusion; an empty list says so.
    env.exec(u"UPDATE YQ_RES_MERCADO SET Comprometido = 'T' WHERE Folio_Interno = '1001'"_s);
    ASSERT_TRUE(excluye.select(scope(), env.ui()));
    EXPECT_EQ(rows(excluye), (QStringList{u"8502/1|S"_s, u"8503/1|N"_s}));
    EXPECT_FALSE(excluye.select(scope(u"CUI01"_s), env.ui()));
    EXPECT_EQ(env.ui().lastMessage().text, u"No se Encontraron Datos, seleccione nuevamente "_s);
}

TEST_F(OperationListTest, SavingReplacesTheListedScopeAndCfmFundsGoTogether) {
    OperationList l(OperationListKind::Incluye);
    ASSERT_TRUE(l.select(scope(u"PATRIM01"_s), env.ui()));
    EXPECT_EQ(rows(l), (QStringList{u"1001/2|SS"_s, u"8751/1|NN"_s}));
    l.setChecked(row(l, u"1001"_s), false);
    ASSERT_TRUE(l.save(scope(u"PATRIM01"_s), env.ui(), u"Incluye OMD."_s));
    // The other portfolios keep theirs.
    EXPECT_EQ(stored(u"YQ_SUP_TSA_INCLUYE"_s), u"1001|1|PROC-TSA,1002|1|PROC-TSA"_s);

    // A ticked CFM takes every CFM of the list, in the detail.
    ASSERT_TRUE(l.select(scope(u"PATRIM01"_s), env.ui()));
    l.markAll(true);
    ASSERT_TRUE(l.save(scope(u"PATRIM01"_s), env.ui(), u"Incluye OMD."_s));
    EXPECT_EQ(env.ui().lastMessage().text,
              u"El sistema marcará automaticamente todas las CFM como seleccionadas para esta cartera"_s);
    EXPECT_EQ(test::tableRows(
                  env,
                  u"SELECT Folio_Interno, Incluye_en_Detalle FROM YQ_SUP_TSA_INCLUYE"
                  " WHERE Folio_Interno IN ('1001', '8751') AND Item_Omd <> 1 OR Folio_Interno = '8751'"_s),
              u"1001|N,8751|S"_s);
}

TEST_F(OperationListTest, AFailedSaveKeepsTheStoredMarksAndTheList) {
    for (OperationListKind kind : {OperationListKind::Incluye, OperationListKind::Excluye}) {
        const QString tabla =
            kind == OperationListKind::Incluye ? u"YQ_SUP_TSA_INCLUYE"_s : u"YQ_SUP_TSA_EXCLUYE"_s;
        OperationList l(kind);
        ASSERT_TRUE(l.select(scope(), env.ui()));
        l.markAll(true);
        const test::TableSnapshot antes(env, {tabla});
        test::inject(env, test::Fault::raise(tabla, 2));
        EXPECT_THROW(l.save(scope(), env.ui(), u"Caption"_s), core::DbError) << tabla.toStdString();
        EXPECT_EQ(test::TableSnapshot(env, {tabla}), antes) << tabla.toStdString();
        EXPECT_GT(l.table().rowCount(), 1);
    }
}

TEST_F(OperationListTest, AutomaticMarkingReplacesTheProcessInclusionsWithTheFileOperations) {
    QTemporaryDir dir;
    const auto archivo = [&](const QByteArray& texto) {
        const QString name = dir.filePath(u"marca.txt"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        return name;
    };
    // A bad number undoes the whole marking.
    const QString antes = stored(u"YQ_SUP_TSA_INCLUYE"_s);
    EXPECT_EQ(OperationList::marcaAutomatica(archivo("008501;1\nX;1\n"), scope(), u"Incluye OMD."_s),
              session::reg::LoadOutcome::Refused);
    EXPECT_EQ(stored(u"YQ_SUP_TSA_INCLUYE"_s), antes);

    // Leading zeros dropped; a line without a valuation row, a blank one and a repeat are skipped.
    EXPECT_EQ(OperationList::marcaAutomatica(archivo("008501;1\n9999;1\n\n\"8502\";1\n8501;1\n"), scope(),
                                             u"Incluye OMD."_s),
              session::reg::LoadOutcome::Loaded);
    EXPECT_EQ(env.ui().lastMessage().text, u"Finalizo Marca Automatica "_s);
    EXPECT_EQ(test::tableRows(env,
                              u"SELECT Folio_Interno, Item_Omd, Incluye_en_Detalle, Nemotecnico FROM"
                              " YQ_SUP_TSA_INCLUYE WHERE Proceso = 'PROC-TSA' ORDER BY Folio_Interno"_s),
              u"8501|1|N|,8502|1|N|"_s);
}

TEST_F(OperationListTest, TheSelectionWindowsOpenFromTheMenuWithTheirRights) {
    if (session::MenuCatalog::find(u"XJV_SU_100_02"_s) == nullptr)
        tsa::addMenuEntries();
    DM_Global_Var().sCarteraTSA = u"VIDA01"_s;
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    for (const auto& [name, form] : {std::pair{"XJV_SU_100_02", "Frm_Seleccion_Activos"},
                                     std::pair{"XJV_SU_100_03", "Frm_SeleccionIncluye"},
                                     std::pair{"XJV_SU_100_04", "Frm_SeleccionExcluye"}}) {
        const session::MenuEntry* entry = session::MenuCatalog::find(QLatin1String(name));
        ASSERT_NE(entry, nullptr) << name;
        QWidget* w = session::openMenuEntry(area, *entry);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), QLatin1String(form));
        EXPECT_TRUE(w->windowTitle().endsWith(u" (Proceso: PROC-TSA)"_s)) << w->windowTitle().toStdString();
        EXPECT_EQ(test::tableRows(env,
                                  u"SELECT ejecuta_sn FROM YQ_SYS_PERFIL_OPC WHERE cod_perfil = 'INVERSIONES'"
                                  " AND nombre_programa = '%1'"_s.arg(QLatin1String(name))),
                  u"S"_s);
    }
    area.closeAllSubWindows();
    DM_Global_Var().sCarteraTSA.clear();
}

}  // namespace

namespace {

TEST_F(OperationListTest, TheInclusionWindowListsTicksAndStores) {
    DM_Global_Var().sCarteraTSA = u"VIDA01"_s;
    DM_Global_Var().dFechaCierreTSA = test::dmy(28, 6, 2024);
    TFrm_SeleccionIncluye w;
    EXPECT_FALSE(w.BTN_Marca->isEnabled());
    click(w, u"BTN_Seleccionar"_s);
    ASSERT_FALSE(w.BTN_Seleccionar->isEnabled());
    EXPECT_FALSE(w.BTN_Auto->isEnabled());
    QAbstractItemModel* m = w.wwDBGrid1->model();
    EXPECT_EQ(m->headerData(8, Qt::Horizontal).toString(), u"Valor Pte. Mercado"_s);  // not its column's name
    // The detail of an unticked row does not stay; ticking it adds its present values.
    m->setData(m->index(1, 2), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(m->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    const QString antes = w.EdTotal->text();
    m->setData(m->index(1, 1), Qt::Checked, Qt::CheckStateRole);
    EXPECT_NE(w.EdTotal->text(), antes);
    click(w, u"BTN_Marca"_s);
    EXPECT_TRUE(w.BTN_Seleccionar->isEnabled());
    EXPECT_EQ(w.EdTotal->text(), u"0,00"_s);
    EXPECT_EQ(stored(u"YQ_SUP_TSA_INCLUYE"_s),
              u"1001|1|PROC-TSA,1001|2|PROC-TSA,1002|1|PROC-TSA,8501|1|PROC-TSA"_s);
    DM_Global_Var().sCarteraTSA.clear();
    DM_Global_Var().dFechaCierreTSA = 0;
}

}  // namespace
