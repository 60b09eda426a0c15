#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/Settings.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TwoListPicker.h"
#include "session/startup/RunId.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result.append(list->item(i)->text());
    }
    return result;
}

QStringList column(test::TestEnv& env, const QString& sql) {
    core::Query query(env.db());
    query.prepare(sql);
    query.exec();
    QStringList values;
    while (query.next()) {
        values.append(query.asString(0));
    }
    return values;
}

// What the picker offered, then the user's moves: select the given items on the left, press ">",
// select the given items on the right, press "<", and press the button.
struct PickerRun {
    QStringList left, right;       // as offered
    QStringList add, remove;       // the user's moves
    bool accept = true;
    QString caption;

    template <class Dialog>
    session::DialogDriver on() {
        return [this](QDialog& d) {
            auto& dialog = static_cast<Dialog&>(d);
            session::TwoListPicker& picker = *dialog.Seleccion;
            caption = dialog.windowTitle();
            left = texts(picker.Lista_Disponibles);
            right = texts(picker.Lista_Seleccionados);
            for (int i = 0; i < picker.Lista_Disponibles->count(); ++i) {
                QListWidgetItem* item = picker.Lista_Disponibles->item(i);
                item->setSelected(add.contains(item->text()));
            }
            picker.BtnAgregar->click();
            for (int i = 0; i < picker.Lista_Seleccionados->count(); ++i) {
                QListWidgetItem* item = picker.Lista_Seleccionados->item(i);
                item->setSelected(remove.contains(item->text()));
            }
            picker.BtnQuitar->click();
            (accept ? session::acceptButton(dialog.Botones) : session::cancelButton(dialog.Botones))->click();
        };
    }
};

class SeleccionParametros : public ::testing::Test {
  protected:
    void SetUp() override {
        env.exec(
            u"INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('BCU');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('BTU');"
            "INSERT INTO YQ_FIN_INSTRUM (Cod_Instrumento) VALUES ('DPF');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BCHILE', 'EMI', '2000-01-01');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('BCHILE', 'BCO', '2000-01-01');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('DCV', 'CUS', '2000-01-01');"
            "INSERT INTO YQ_SYS_ID_TIPO (Codigo_Identidad, Tipo_Empresa, Fecha_Desde) VALUES ('TESORERIA', 'EMI', '2000-01-01')"_s);
    }
    QStringList stored(const QString& proceso, const QString& parametro) {
        return column(env, u"SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = '"_s + proceso +
                               u"' AND Parametro = '"_s + parametro + u"' ORDER BY Valor"_s);
    }
    test::TestEnv env;
    const QString pid = QString::number(session::RunId());
};

TEST_F(SeleccionParametros, StoredValuesStandChosenAndAcceptReplacesThem) {
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('"_s + pid +
             u"', 'STK_INST', 'DPF');"
             "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('"_s + pid +
             u"', 'OTRO', 'X')"_s);
    session::DialogScript script;
    PickerRun run;
    run.add = {u"BTU"_s};
    run.remove = {u"DPF"_s};
    script.then(run.on<TFrm_SeleccionDatos>());

    EXPECT_TRUE(Frm_SeleccionDatos::SeleccionParametros(u"YQ_FIN_INSTRUM"_s, u"COD_INSTRUMENTO"_s, QString(),
                                                        u"STK_INST"_s));
    EXPECT_EQ(run.caption, u"Selección de Parámetros"_s);
    EXPECT_EQ(run.left, (QStringList{u"BCU"_s, u"BTU"_s}));
    EXPECT_EQ(run.right, (QStringList{u"DPF"_s}));
    EXPECT_EQ(stored(pid, u"STK_INST"_s), (QStringList{u"BTU"_s}));
    EXPECT_EQ(stored(pid, u"OTRO"_s), (QStringList{u"X"_s}));
}

TEST_F(SeleccionParametros, ConditionFiltersAndCancelStoresNothing) {
    session::DialogScript script;
    PickerRun chosen;
    chosen.add = {u"BCHILE"_s, u"TESORERIA"_s};
    PickerRun cancelled;
    cancelled.remove = {u"BCHILE"_s};
    cancelled.accept = false;
    script.then(chosen.on<TFrm_SeleccionDatos>()).then(cancelled.on<TFrm_SeleccionDatos>());

    EXPECT_TRUE(Frm_SeleccionDatos::SeleccionParametros(u"YQ_SYS_ID_TIPO"_s, u"CODIGO_IDENTIDAD"_s,
                                                        u" TIPO_EMPRESA = 'EMI'"_s, u"B1_EMISOR"_s));
    EXPECT_EQ(chosen.left, (QStringList{u"BCHILE"_s, u"TESORERIA"_s}));
    EXPECT_FALSE(Frm_SeleccionDatos::SeleccionParametros(u"YQ_SYS_ID_TIPO"_s, u"CODIGO_IDENTIDAD"_s,
                                                         u" TIPO_EMPRESA = 'EMI'"_s, u"B1_EMISOR"_s));
    EXPECT_EQ(cancelled.right, (QStringList{u"BCHILE"_s, u"TESORERIA"_s}));
    EXPECT_EQ(stored(pid, u"B1_EMISOR"_s), (QStringList{u"BCHILE"_s, u"TESORERIA"_s}));
}

TEST_F(SeleccionParametros, TwoTablesAndTheCallersProcessKey) {
    session::DialogScript script;
    PickerRun mult;
    mult.add = {u"BCU"_s, u"DCV"_s};
    PickerRun keyed;
    keyed.add = {u"DPF"_s};
    script.then(mult.on<TFrm_SeleccionDatos>()).then(keyed.on<TFrm_SeleccionDatos>());

    env.exec(u"CREATE TABLE YQ_SEL_PRUEBA (Cod_Instrumento VARCHAR(10), Activo VARCHAR(1));"
             "INSERT INTO YQ_SEL_PRUEBA VALUES ('DCV', 'S');"
             "INSERT INTO YQ_SEL_PRUEBA VALUES ('BCU', 'S');"
             "INSERT INTO YQ_SEL_PRUEBA VALUES ('ZZZ', 'N')"_s);
    EXPECT_TRUE(Frm_SeleccionDatos::SeleccionParametrosMult(u"YQ_FIN_INSTRUM"_s, u"YQ_SEL_PRUEBA"_s,
                                                            u"Cod_Instrumento"_s, u"MEZCLA"_s,
                                                            u"Cod_Instrumento <> 'BTU'"_s, u"Activo = 'S'"_s));
    EXPECT_EQ(mult.left, (QStringList{u"BCU"_s, u"DCV"_s, u"DPF"_s}));
    EXPECT_EQ(stored(pid, u"MEZCLA"_s), (QStringList{u"BCU"_s, u"DCV"_s}));

    EXPECT_TRUE(Parametros_Selecion::SeleccionParametros(u"YQ_FIN_INSTRUM"_s, u"COD_INSTRUMENTO"_s, QString(),
                                                         u"TAS_X_NEMO"_s, u"VAL_INST"_s));
    EXPECT_EQ(stored(u"TAS_X_NEMO"_s, u"VAL_INST"_s), (QStringList{u"DPF"_s}));
}

TEST_F(SeleccionParametros, NamesThatAreNotSqlNamesAreRefused) {
    const QString bad[][2] = {
        {u"YQ_FIN_INSTRUM; DROP TABLE X"_s, u"COD_INSTRUMENTO"_s},
        {u"YQ_FIN_INSTRUM"_s, u"COD_INSTRUMENTO FROM YQ_SYS_USUARIO --"_s},
        {u"(SELECT 1)"_s, u"X"_s},
    };
    for (const auto& names : bad) {
        EXPECT_THROW(Frm_SeleccionDatos::SeleccionParametros(names[0], names[1], QString(), u"P"_s),
                     std::invalid_argument);
    }
    EXPECT_THROW(Frm_SeleccionDatos::SeleccionParametros(u"YQ_FIN_INSTRUM"_s, u"COD_INSTRUMENTO"_s,
                                                         u"1=1; DELETE FROM YQ_FIN_INSTRUM"_s, u"P"_s),
                 std::invalid_argument);
    EXPECT_EQ(column(env, u"SELECT COUNT(*) FROM YQ_FIN_INSTRUM"_s), QStringList{u"3"_s});
}

class ParametrosEmpresas : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DM_Variables_Menu().sArchivo_Ini = dir.filePath(u"xjv.ini"_s);
        env.exec(
            u"INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('EMP', 'EMPRESA');"
            "INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('HOL', 'HOLDING');"
            "INSERT INTO YQ_SYS_PERFIL (COD_PERFIL, CONSOLIDA) VALUES ('RARO', 'TODO');"
            "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('GRUPO', 'SEGVIDA');"
            "INSERT INTO YQ_SYS_DEF_HOLDING (Codigo_Holding, Codigo_Empresa) VALUES ('GRUPO', 'SEGGRAL');"
            "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('SEGVIDA', 'VIDA01');"
            "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('SEGVIDA', 'PATRIM');"
            "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('SEGGRAL', 'GRAL01');"
            "INSERT INTO YQ_FIN_CARTERAS (Cod_Empresa, Cod_Cartera) VALUES ('SOLA', 'SOLA01')"_s);
    }
    QStringList storedPairs() {
        return column(env, u"SELECT Empresa || ' - ' || Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = "_s +
                               QString::number(session::RunId()) + u" ORDER BY Empresa, Cartera"_s);
    }
    QTemporaryDir dir;
    test::TestEnv env;
};

TEST_F(ParametrosEmpresas, ConsolidationLevelDecidesThePairsOffered) {
    struct Case {
        QString profile, company;
        QStringList offered;
    };
    const Case cases[] = {
        {u"EMP"_s, u"SEGVIDA"_s, {u"SEGVIDA - PATRIM"_s, u"SEGVIDA - VIDA01"_s}},
        {u"SIN_FILA"_s, u"SEGVIDA"_s, {u"SEGVIDA - PATRIM"_s, u"SEGVIDA - VIDA01"_s}},
        {u"HOL"_s, u"SEGVIDA"_s, {u"SEGGRAL - GRAL01"_s, u"SEGVIDA - PATRIM"_s, u"SEGVIDA - VIDA01"_s}},
    };
    for (const Case& c : cases) {
        session::DialogScript script;
        PickerRun run;
        run.accept = false;
        script.then(run.on<TFrmConsolidaEmpresa>());
        EXPECT_FALSE(FrmConsolidaEmp::ParametrosEmpresas(c.profile, c.company));
        EXPECT_EQ(run.caption, u"Selección de Carteras"_s);
        EXPECT_EQ(run.left, c.offered) << c.profile.toStdString();
    }
    EXPECT_TRUE(storedPairs().isEmpty());
}

TEST_F(ParametrosEmpresas, UndefinedLevelOrNoHoldingIsToldAndNothingShown) {
    bool ok = true;
    FrmConsolidaEmp::ParametrosEmpresas(u"RARO"_s, u"SEGVIDA"_s, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"No se ha definido nivel de consolidación para este perfil de usuario "_s);

    EXPECT_FALSE(FrmConsolidaEmp::ParametrosEmpresas(u"HOL"_s, u"SOLA"_s));
    EXPECT_EQ(env.ui().lastMessage().title, u" Informe Consolidado"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Empresa SOLA no pertenece a ningun holding"_s);
}

TEST_F(ParametrosEmpresas, AcceptStoresUnderTheRunIdAndInTheSettings) {
    env.exec(u"INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES ("_s +
             QString::number(session::RunId()) + u", 'VIEJA', 'X');"
             "INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (1, 'OTRA', 'CORRIDA')"_s);
    core::IniSettings ini(DM_Variables_Menu().sArchivo_Ini);
    ini.writeString(u"Parametros Empresa"_s, u"a"_s, u"SEGGRAL - GRAL01"_s);  // the fallback section

    session::DialogScript script;
    PickerRun first;
    first.add = {u"SEGVIDA - VIDA01"_s};
    script.then(first.on<TFrmConsolidaEmpresa>());
    bool ok = false;
    FrmConsolidaEmp::ParametrosEmpresas(u"HOL"_s, u"SEGVIDA"_s, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(first.right, QStringList{u"SEGGRAL - GRAL01"_s});
    EXPECT_EQ(storedPairs(), (QStringList{u"SEGGRAL - GRAL01"_s, u"SEGVIDA - VIDA01"_s}));
    EXPECT_EQ(column(env, u"SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = 1"_s), QStringList{u"CORRIDA"_s});

    // The company's own section now holds the choice and wins over the fallback.
    PickerRun second;
    second.remove = {u"SEGGRAL - GRAL01"_s, u"SEGVIDA - VIDA01"_s};
    script.then(second.on<TFrmConsolidaEmpresa>());
    EXPECT_FALSE(FrmConsolidaEmp::ParametrosEmpresas(u"HOL"_s, u"SEGVIDA"_s));  // none chosen
    EXPECT_EQ(second.right, (QStringList{u"SEGGRAL - GRAL01"_s, u"SEGVIDA - VIDA01"_s}));
    EXPECT_EQ(storedPairs(), (QStringList{u"SEGGRAL - GRAL01"_s, u"SEGVIDA - VIDA01"_s}));
    EXPECT_EQ(ini.readSection(u"Parametros Empresa SEGVIDA"_s).size(), 2);
}

TEST_F(ParametrosEmpresas, ChoosingThroughAClassificationAddsItsRowAndCode) {
    env.exec(
        u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('GRUPO', 2, 'Seguros de Vida', 1, 2);"
        "INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo, Orden, Nivel) VALUES ('GRUPO', 3, 'Generales', 2, 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'VIDA01', 'GRUPO', 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'PATRIM', 'GRUPO', 2);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('CARTERA', 'GRAL01', 'GRUPO', 3);"
        "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BCU', 'TIPO', 1)"_s);
    DM_Variables_Menu().sGrupo_Cartera = u"antes"_s;

    session::DialogScript script;
    QStringList classifications, nodes, chosen;
    script.then([&](QDialog& d) {
        auto& dialog = static_cast<TFrmConsolidaEmpresa&>(d);
        for (int i = 0; i < dialog.Cbo_Clasificacion->count(); ++i) {
            classifications.append(dialog.Cbo_Clasificacion->itemText(i));
        }
        dialog.Cbo_Clasificacion->setCurrentText(u"GRUPO"_s);
        for (int i = 0; i < dialog.Cbo_Nodo->count(); ++i) {
            nodes.append(dialog.Cbo_Nodo->itemText(i));
        }
        dialog.Cbo_Nodo->setCurrentIndex(0);
        chosen = texts(dialog.Seleccion->Lista_Seleccionados);
        session::acceptButton(dialog.Botones)->click();
    });
    EXPECT_TRUE(FrmConsolidaEmp::ParametrosEmpresas(u"HOL"_s, u"SEGVIDA"_s));
    EXPECT_EQ(classifications, (QStringList{QString(), u"GRUPO"_s}));
    EXPECT_EQ(nodes, (QStringList{u"Seguros de Vida"_s, u"Generales"_s}));
    EXPECT_EQ(chosen, (QStringList{u"SEGVIDA - PATRIM"_s, u"SEGVIDA - VIDA01"_s}));
    EXPECT_EQ(storedPairs(), (QStringList{u"GRUPO - Seguros de"_s, u"SEGVIDA - PATRIM"_s, u"SEGVIDA - VIDA01"_s}));
    EXPECT_EQ(DM_Variables_Menu().sGrupo_Cartera, u"GRUPO"_s);
    // The settings keep the pairs only.
    EXPECT_EQ(core::IniSettings(DM_Variables_Menu().sArchivo_Ini).readSection(u"Parametros Empresa SEGVIDA"_s).size(), 2);
}

}  // namespace
