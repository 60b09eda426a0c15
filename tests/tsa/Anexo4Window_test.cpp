// The Annex 4 window over the demo run of 28/06/2024: each table gathered from what the run stored
// and written as its sheet of the workbook, read back as a spreadsheet reads it.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "../reports/WorkbookReader_test.h"
#include "caches/DM_FuncionesMemory.h"
#include "Anexo4Run.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/FaultInjection.h"
#include "support/TableRows.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/annex4/TfrmAnexo4_reserva.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::annex4::TFrmAnexo4;
using tsa_test::Anexo4Window;

// The instrument columns of Tables 1A and 1B: the fixed-income bond in column 2, real estate in 3,
// titled columns up to the total in 19.
void defineColumns(test::TestEnv& env, const QString& proceso) {
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso IN ('CIR-188', 'CIR-188T5')"_s);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('%1', 'COL_2', 'BCU'),"
             " ('%1', 'COL_3', 'ARRIENDO')"_s.arg(proceso));
    for (int n = 2; n <= 19; ++n) {
        const QString title = n == 2 ? u"BONOS (2)"_s : n == 3 ? u"BIENES RAICES (3)"_s : n == 18 ? u"OTROS (18)"_s
                             : n == 19 ? u"TOTAL FLUJOS (19)"_s : u"COLUMNA %1"_s.arg(n);
        env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('%1', 'TITCOL_%2', '%3')"_s
                     .arg(proceso)
                     .arg(n)
                     .arg(title));
    }
}

class Anexo4Sheets : public tsa_test::Anexo4Form {
  protected:
    // Presses "Excel" for the table; the sheet written, or none.
    std::optional<exports_test::Sheet> excel(int item) {
        w->setItem(item);
        if (!w->Button1Click()) return std::nullopt;
        EXPECT_EQ(opener.opened().value(opener.opened().size() - 1).toStdString(), w->sArchivo_Excel.toStdString());
        EXPECT_TRUE(w->sArchivo_Excel.startsWith(temp.path() + u"/Anexo4_TSA_"_s)) << w->sArchivo_Excel.toStdString();
        // Two presses in one millisecond share the automatic name: the later sheet is the last.
        return exports_test::ReadSheet(w->sArchivo_Excel, static_cast<int>(exports_test::SheetNames(w->sArchivo_Excel).size()));
    }
    static std::string line(const exports_test::Sheet& s, int row, int columns) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << s.text(QStringLiteral("%1%2").arg(QChar(char16_t(u'A' + c))).arg(row)).trimmed();
        return cells.join(u'|').toStdString();
    }
};

TEST_F(Anexo4Sheets, Table1ASpreadsTheRunsFlowsOverTheInstrumentColumns) {
    defineColumns(env, u"CIR-188"_s);
    const std::optional<exports_test::Sheet> s = excel(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sheetName.toStdString(), "Tabla_1A");
    EXPECT_EQ(s->text("A7").toStdString(),
              "Tabla 1A: Flujos de Activos Netos de Ajustes a considerar en Test de Suficiencia de Activos (T.S.A.)");
    EXPECT_EQ(line(*s, 8, 3), "PERIODO (1)|BONOS (2)|BIENES RAICES (3)");
    EXPECT_EQ(s->text("S8").toStdString(), "TOTAL FLUJOS (19)");
    // Month 2: both portfolios' bond coupons (2,237,183.02416 + 3,355,774.53624) and the rent of
    // 4,800,000 (an outside flow, whatever the portfolio); the total adds them.
    EXPECT_EQ(line(*s, 9, 3), "2|5592957.5604|4800000");
    EXPECT_EQ(s->text("S9").toStdString(), "10392957.5604");
    // Zero amounts are left empty; a month of bonds alone follows.
    EXPECT_TRUE(w->libro.Tbl_Tabla1.at(0, u"COLUMNA 4"_s).isNull());
    EXPECT_EQ(line(*s, 10, 2), "8|5592957.5604");
    EXPECT_EQ(s->text("A20").toStdString(), "68");  // twelve months, from 2 to 68 every six
    EXPECT_EQ(s->at("A21").kind.toStdString(), "none");
}

// Table 1A has a sheet and no XML file: its sheet must not leave "XML" on, and a press says so.
TEST_F(Anexo4Sheets, Table1AsSheetLeavesXmlOffAndAnXmlPressSaysWhyNoFile) {
    defineColumns(env, u"CIR-188"_s);
    ASSERT_TRUE(excel(0));
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_FALSE(w->Button3->isEnabled());
    EXPECT_FALSE(w->Button3Click());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(),
              "La tabla elegida no se entrega en XML; genérela con el botón Excel.");
    EXPECT_EQ(QDir(temp.path()).entryList({u"*.XML"_s}).size(), 0);
}

TEST_F(Anexo4Sheets, Table1AStopsAtAnUntitledInstrumentColumnAndTable1BSkipsIt) {
    defineColumns(env, u"CIR-188"_s);
    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'TITCOL_5'"_s);
    EXPECT_FALSE(excel(0));
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "No existe definición de Titulo para columna 5");
    EXPECT_TRUE(w->Button1->isEnabled());
    const std::optional<exports_test::Sheet> s = excel(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sheetName.toStdString(), "Tabla_1B");
    // The gross flows: the rent's original 5,000,000.
    EXPECT_EQ(line(*s, 9, 3), "2|5592957.5604|5000000");

    env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188'"_s);
    EXPECT_FALSE(excel(1));
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "No existe definición de columnas para anexo 4 en YQ_SYS_PARAM_PROCESO");
}

TEST_F(Anexo4Sheets, TheInstrumentListsNameEachColumnsInstruments) {
    defineColumns(env, u"CIR-188"_s);
    env.exec(u"INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES ('CIR-188T5', 'TITCOL_2', 'RENTA FIJA'),"
             " ('CIR-188T5', 'TITCOL_3', 'OTROS INSTRUMENTOS'), ('CIR-188T5', 'TITCOL_4', 'Total')"_s);
    std::optional<exports_test::Sheet> s = excel(5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sheetName.toStdString(), "Instrumentos_en_Tabla_1");
    EXPECT_EQ(line(*s, 8, 3), "BONOS (2)|BIENES RAICES (3)|COLUMNA 4");
    EXPECT_EQ(line(*s, 9, 3), "BCU|ARRIENDO|");
    // Table 5's list: no instrument named, so the bond goes to the "OTROS" column; no total column.
    s = excel(6);
    ASSERT_TRUE(s);
    EXPECT_EQ(line(*s, 8, 3), "RENTA FIJA|OTROS INSTRUMENTOS|");
    EXPECT_EQ(line(*s, 9, 2), "|BCU");
}

TEST_F(Anexo4Sheets, Table2SumsTheScenariosLiabilitiesByMonth) {
    const std::optional<exports_test::Sheet> s = excel(2);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sheetName.toStdString(), "Tabla_2");
    EXPECT_EQ(line(*s, 8, 5), "Periodo|Pasivos Ret (2)|Gastos (3)|Total Ajustes Default (4)|Total Pasivos (5)");
    EXPECT_EQ(line(*s, 9, 5), "1|40000000|1000000|0|41000000");
    EXPECT_EQ(line(*s, 11, 5), "3|40000000|1000000|-500000|40500000");
}

TEST_F(Anexo4Sheets, Table3IsCopiedForACompanyWithViewsAndAFailedCopyKeepsTheOldOne) {
    env.exec(u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Codigo_Transaccion = 'CORDILLERA' AND Implicancia = 'VISTAS';"
             "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'VISTAS');"
             "INSERT INTO YQ_ANEXO4_TABLA3 (Fecha_Proceso, Empresa, Periodo, Activos_Ajustados) VALUES ('2024-06-28', 'CORDILLERA', 99, 1)"_s);
    DM_FuncionesMemory().clearAll();
    const test::TableSnapshot before(env, {u"YQ_ANEXO4_TABLA3"_s});
    test::inject(env, test::Fault::raise(u"YQ_ANEXO4_TABLA3"_s, 3));
    w->setItem(3);
    w->genera_datos(0);
    EXPECT_TRUE(env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(test::TableSnapshot(env, {u"YQ_ANEXO4_TABLA3"_s}), before);

    env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_ANEXO4_TABLA3_INSERT"_s);
    env.ui().clear();
    const std::optional<exports_test::Sheet> s = excel(3);
    ASSERT_TRUE(s);
    EXPECT_EQ(line(*s, 8, 9), "Periodo|Activos Ajustados (2)|Pasivos Ajustados (3)|Diferencia (4)|Acumulado (5)|"
                              "Flujos Disponibles (6)|Suficiencia / Insufi. (7)|Tir Reinversion (8)|Tir Reinversion Periodo");
    // The first month's rate is left out unless the code is the one that keeps it.
    EXPECT_EQ(line(*s, 10, 2) + "|" + s->text("I9").toStdString() + "|" + s->text("I10").toStdString(), "2|10392957.5604|0|3.5");
    EXPECT_EQ(rows(u"SELECT COUNT(*), MIN(Periodo), MAX(Periodo) FROM YQ_ANEXO4_TABLA3 WHERE Empresa = 'CORDILLERA'"_s), "14|1|68");
}

// A failed copy of Table 3 is shown once and ends the press with no file: the memory table then
// holds only the months before an insert, or the earlier gathering when the delete fails. The XML
// press shows the error list only when it has rows: a failed insert lists nothing.
TEST_F(Anexo4Sheets, AFailedTable3CopyWritesNoWorkbookAndNoXml) {
    env.exec(u"DELETE FROM YQ_SYS_TRAN_IMPLIC WHERE Codigo_Transaccion = 'CORDILLERA' AND Implicancia = 'VISTAS';"
             "INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'VISTAS')"_s);
    DM_FuncionesMemory().clearAll();
    w->setItem(3);
    ASSERT_TRUE(w->Button1Click());  // the date's first gathering: 14 months, copied
    const qsizetype abiertos = opener.opened().size();
    const test::TableSnapshot copia(env, {u"YQ_ANEXO4_TABLA3"_s});
    const struct {
        test::Fault fault;
        bool xml;
        int informes;
    } casos[] = {{test::Fault::raise(u"YQ_ANEXO4_TABLA3"_s, 3), false, 0},
                 {test::Fault::raise(u"YQ_ANEXO4_TABLA3"_s, 3), true, 0},
                 {test::Fault::raise(u"YQ_ANEXO4_TABLA3"_s, 1, u"DELETE"_s), false, 0},
                 {test::Fault::raise(u"YQ_ANEXO4_TABLA3"_s, 1, u"DELETE"_s), true, 1}};
    for (const auto& [fault, xml, esperados] : casos) {
        SCOPED_TRACE(fault.name().toStdString() + (xml ? " XML" : " Excel"));
        test::inject(env, fault);
        env.ui().clear();
        // No file name is asked for: the XML press shows the error list instead, when it has rows.
        int informes = 0;
        session::DialogScript script;
        if (xml)
            script.then([&informes](QDialog&) { ++informes; });
        EXPECT_FALSE(xml ? w->Button3Click() : w->Button1Click());
        EXPECT_EQ(informes, esperados);
        EXPECT_EQ(test::databaseErrorBoxes(env), 1);
        EXPECT_EQ(opener.opened().size(), abiertos);
        EXPECT_EQ(test::TableSnapshot(env, {u"YQ_ANEXO4_TABLA3"_s}), copia);
        EXPECT_TRUE(w->Button1->isEnabled());
        EXPECT_TRUE(w->Button3->isEnabled());
        env.exec(u"DROP TRIGGER IF EXISTS FAULT_YQ_ANEXO4_TABLA3_INSERT;"
                 "DROP TRIGGER IF EXISTS FAULT_YQ_ANEXO4_TABLA3_DELETE"_s);
    }
    // The delete's failure is listed in the window's error list, once per press.
    EXPECT_EQ(w->datos.T_Paradox.recordCount(), 2);
}

TEST_F(Anexo4Sheets, ARunUnderAnotherProcessIsNotReported) {
    // Opened from the menu's TSA branch the check takes the date's run whatever its company.
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA"_s;
    w->ed_Cod_proceso->setEditText(u"CBR-BASE"_s);
    EXPECT_FALSE(excel(2));
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "TSA se generó bajo el proceso PROC-TSA");
    EXPECT_TRUE(opener.opened().isEmpty());
    // Table 4's data is kept in its own window, for the date.
    w->setItem(8);
    EXPECT_FALSE(w->Button1->isEnabled());
    ASSERT_TRUE(w->Button4->isEnabled());
    w->Button4Click();
    const auto reservas = w->findChildren<tsa::annex4::TfrmAnexo4_reserva*>();
    ASSERT_EQ(reservas.size(), 1);
    EXPECT_EQ(reservas.first()->edFecha_Periodo->text().toStdString(), "28/06/2024");
    // A date typed with letters is refused.
    w->ed_Cod_proceso->setEditText(u"PROC-TSA"_s);
    w->EdfechaProceso->setText(u"ab/06/2024"_s);
    EXPECT_FALSE(excel(2));
}

}  // namespace

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::annex4::TFrmAnexo4;

using Anexo4Data = Anexo4Window;

TEST_F(Anexo4Data, InTheRiskBasedBranchTheProcessesScenarioNamesTheLiabilities) {
    DM_Variables_Menu().sLlamado_Desde = u"SUPERINTENDENCIA CBR"_s;
    env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('PROCESCE', 'CBR-X', 'Otro');"
             "INSERT INTO YQ_SUP_ESCENARIOS_TSA (PROCESO, FECHA_DESDE, FECHA_HASTA, ACTIVOS, PASIVOS)"
             " VALUES ('CBR-X', '2024-01-01', '2024-12-31', 'ESC-ACT', 'ESC-PAS');"
             "INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO,"
             " VALOR_FLUJO_ORIGINAL, GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO) VALUES"
             " ('ESC-PAS', '2024-06-28', 'PASIVOS', 'A', 5, 10, 1, 0, 11), ('ESC-PAS', '2024-06-28', 'PASIVOS', 'B', 5, 20, 2, -1, 21)"_s);
    TFrmAnexo4 w;
    w.show();
    EXPECT_EQ(w.Label_Proceso->text().toStdString(), "Proceso :");
    w.EdfechaProceso->setText(u"28/06/2024"_s);
    w.ed_Cod_proceso->setEditText(u"CBR-X"_s);
    EXPECT_EQ(w.sEscenario_Pas.toStdString(), "ESC-PAS");
    EXPECT_EQ(w.sEscenario_Act.toStdString(), "ESC-ACT");
    EXPECT_EQ(DM_Global_Var().sTipo_Proceso_TSA.toStdString(), "CBR-X");
    w.setItem(2);
    EXPECT_FALSE(w.genera_datos(0));
    ASSERT_EQ(w.datos.Tbl_Tabla2.recordCount(), 1);
    EXPECT_EQ(w.datos.Tbl_Tabla2.at(0, u"Total Pasivos (5)"_s).asFloat(), 32);  // 10 + 1 + 20 + 2 - 1
    // A process without a scenario row at the date keeps the scenarios found before.
    w.ed_Cod_proceso->setEditText(u"CBR-BASE"_s);
    w.EdfechaProceso->setText(u"28/06/2025"_s);
    w.ed_Cod_proceso->setEditText(u"CBR-X"_s);
    EXPECT_EQ(w.sEscenario_Pas.toStdString(), "PROC-TSA");
    // "Datos" belongs to the adequacy-test branch only.
    w.setItem(8);
    EXPECT_FALSE(w.Button1->isEnabled());
    EXPECT_FALSE(w.Button4->isEnabled());
    EXPECT_TRUE(w.Button3->isEnabled());
}

TEST_F(Anexo4Data, TheRiskClassificationTableNeedsEveryInstrumentClassified) {
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Codigo_Clasif = 'CLATSA'; DELETE FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = 'CLATSA'"_s);
    TFrmAnexo4 w;
    w.show();
    w.EdfechaProceso->setText(u"28/06/2024"_s);
    w.ed_Cod_proceso->setEditText(u"PROC-TSA"_s);
    w.setItem(4);
    EXPECT_TRUE(w.genera_datos(1));
    EXPECT_TRUE(env.ui().contains(u"Debe Ingresar Clasificacion (CLATSA)"_s));
    QStringList errores;
    for (int r : w.datos.T_Paradox.rows()) errores << w.datos.T_Paradox.at(r, u"Error"_s).asString();
    EXPECT_EQ(errores.join(u',').toStdString(),
              "No existe Clasificación del Instrumento : ARRIENDO,No existe Clasificación del Instrumento : BCU");

    env.exec(u"INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, Descripcion_Nodo) VALUES ('CLATSA', 1, 'ESTATAL'), ('CLATSA', 2, 'INMUEBLES');"
             "INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'BCU', 'CLATSA', 1),"
             " ('INSTRUM', 'ARRIENDO', 'CLATSA', 2)"_s);
    EXPECT_FALSE(w.genera_datos(1));
    // One row per group, rating, instrument, kind and month: the rent, then the bond's twelve months.
    core::MemTable& t = w.datos.Tbl_Tabla5;
    ASSERT_EQ(t.recordCount(), 13);
    EXPECT_EQ(t.at(0, u"codigo_grupo"_s).asString().toStdString(), "ESTATAL");
    EXPECT_EQ(t.at(0, u"numero_mes"_s).asFloat(), 2);
    EXPECT_NEAR(t.at(0, u"flujo_ajustado"_s).asFloat(), 5592957.5604, 1e-6);
    EXPECT_EQ(t.at(12, u"codigo_grupo"_s).asString().toStdString(), "INMUEBLES");
    EXPECT_EQ(t.at(12, u"flujo_original"_s).asFloat(), 5000000);
    EXPECT_EQ(t.at(12, u"flujo_ajustado"_s).asFloat(), 4800000);
    EXPECT_EQ(t.at(12, u"Empresa"_s).asString().toStdString(), "CORDILLERA");
}

}  // namespace
