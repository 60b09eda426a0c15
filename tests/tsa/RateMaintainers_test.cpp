// The rate windows kept as matrix versions: the reinvestment rate by years, the average granting
// rate with its rates by amount, and the market rate of mortgage bonds; each saved from its grid or
// loaded from a file, and read back by the adequacy test's loaders.

#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ParamsFixture.h"
#include "reports/export/GeneratedFiles.h"
#include "support/FaultInjection.h"
#include "support/TemporaryFolder.h"
#include "tsa/engine/RateTables.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/RateWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using test::dmy;
using tsa::params::TFrm_TasaMercadoLetras;
using tsa::params::TFrm_TasaPromedioOtorgamiento;
using tsa::params::TfrmTasa_Reinversion_Anos;

class RateMaintainers : public test::MatrixLoadTest {
  protected:
    RateMaintainers() {
        env.exec(u"INSERT INTO YQ_SYS_COD_DET (Cod_General, Cod_Detail, Desc_Detail) VALUES ('TIPPROC', 'SUPER', 'Otro')"_s);
    }
};

TEST_F(RateMaintainers, AReinvestmentLadderSavedFromTheGridIsWhatTheRunReads) {
    TfrmTasa_Reinversion_Anos window;
    window.show();
    click(window, u"BTN_Insertar"_s);
    EXPECT_FALSE(window.BTN_Busca->isEnabled());
    EXPECT_EQ(session::reg::fieldDate(window.edFechaDesde), 0);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Fecha\nNo se grabará registro"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"5"_s, u"3,5"_s}));
    ASSERT_TRUE(typeRow(window, {u"5"_s, u""_s, u"4"_s}));
    EXPECT_FALSE(typeCell(window, 1, 2, u"cuatro"_s));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT PROCESO, FECHA_DESDE, COALESCE(FECHA_HASTA, 'null'), ANOS_DESDE, COALESCE(ANOS_HASTA, 'null'), CAST(ROUND(TASA * 10) AS INTEGER)"
                   " FROM YQ_SUP_CAST_TASA_REINVERSION WHERE PROCESO = 'PROC-TSA' AND FECHA_DESDE = '2024-01-01' ORDER BY 4"_s),
              u"PROC-TSA|2024-01-01|null|0|5|35,PROC-TSA|2024-01-01|null|5|null|40"_s);

    tsa::TTasa_Reinversion_Anos reg;
    tsa::Carga_Tasa_Reinversion_Anos(QString(), dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    double tasa = 0;
    bool existe = false;
    tsa::Busca_Tasa_Reinversion_Anos(reg, 3, tasa, existe);
    EXPECT_TRUE(existe);
    EXPECT_EQ(tasa, 3.5);

    // A new version on a stored key is told so when its grid is entered; saving it replaces that
    // version whatever its end date.
    env.exec(u"INSERT INTO YQ_SUP_CAST_TASA_REINVERSION (PROCESO, FECHA_DESDE, FECHA_HASTA, ANOS_DESDE, ANOS_HASTA, TASA)"
             " VALUES ('PROC-TSA', '2024-01-01', '2024-12-31', 9, 10, 1)"_s);
    click(window, u"BTN_Insertar"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.Grilla, &focus);
    EXPECT_EQ(env.ui().lastMessage().text, u"Ya existe registro con esta clave"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"1"_s, u"2"_s}));
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAST_TASA_REINVERSION WHERE PROCESO = 'PROC-TSA' AND FECHA_DESDE = '2024-01-01'"_s),
              u"1"_s);
}

TEST_F(RateMaintainers, AReinvestmentFileReplacesTheVersionOfItsFirstLineWhole) {
    TfrmTasa_Reinversion_Anos window;
    window.show();
    // Not while a version is being entered.
    click(window, u"BTN_Insertar"_s);
    EXPECT_FALSE(window.BTN_Cargar_ArchivoClick());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe confirmar o cancelar operación actual antes de cargar archivo"_s);
    click(window, u"BTN_Cancela"_s);

    const auto load = [&](const QByteArray& content) {
        env.ui().answerFileName(file(content));
        return window.BTN_Cargar_ArchivoClick();
    };
    // Line 2's code and date are not read; a blank top loads 0; blank lines, empty or of
    // separators alone, are no ranges.
    ASSERT_TRUE(load("SUPER;01/01/2024;0;5;3,5\r\n\r\nOTRO;02/02/2020;5;;4.5\r\n; ;;;\r\n"));
    EXPECT_EQ(env.ui().lastMessage().text, u"Carga archivo finalizada"_s);
    const QString loaded = u"SUPER|2024-01-01|null|0|5|35,SUPER|2024-01-01|null|5|0|45"_s;
    const QString sql = u"SELECT PROCESO, FECHA_DESDE, COALESCE(FECHA_HASTA, 'null'), ANOS_DESDE, ANOS_HASTA, CAST(ROUND(TASA * 10) AS INTEGER)"
                        " FROM YQ_SUP_CAST_TASA_REINVERSION WHERE PROCESO = 'SUPER' ORDER BY 4"_s;
    EXPECT_EQ(rows(sql), loaded);

    // A refused field anywhere writes nothing.
    const struct {
        QByteArray file;
        QString message;
    } refused[] = {
        {"NADA;01/01/2024;0;5;3\r\n", u"Campo TIPPROC en línea 1 no es válido (NADA)"_s},
        {"SUPER;31/02/2024;0;5;3\r\n", u"Campo Fecha Desde en línea 1 no es válido (31/02/2024)"_s},
        {"SUPER;01/01/2024;0;5;3\r\n;;1;x;2\r\n", u"Campo Años Hasta en línea 2 no es válido (x)"_s},
        {"SUPER;01/01/2024;0;5;tres\r\n", u"Campo tasa en línea 1 no es válido (tres)"_s},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(load(c.file));
        EXPECT_EQ(env.ui().lastMessage().text, c.message);
        EXPECT_EQ(rows(sql), loaded);
    }

    // A stored version is replaced only when the user agrees.
    env.ui().answerQuestion(false);
    EXPECT_FALSE(load("SUPER;01/01/2024;0;99;1\r\n"));
    EXPECT_EQ(env.ui().lastMessage().text, u"Se ha cancelado carga de archivo."_s);
    EXPECT_TRUE(env.ui().contains(u"El cargar este archivo eliminará todos los registros para:\nEscenario = \"SUPER\"\n"
                                  "Fecha Desde = \"01/01/2024\"\n\n¿Desea continuar carga?"_s));
    EXPECT_EQ(rows(sql), loaded);

    // A failure on the second line keeps the stored version whole.
    test::inject(env, test::Fault::raise(u"YQ_SUP_CAST_TASA_REINVERSION"_s, 2));
    env.ui().answerQuestion(true);
    EXPECT_FALSE(load("SUPER;01/01/2024;0;1;1\r\nSUPER;01/01/2024;1;2;2\r\n"));
    EXPECT_TRUE(env.ui().lastMessage().text.startsWith(u"Error al insertar línea 2"_s));
    EXPECT_EQ(rows(sql), loaded);
}

TEST_F(RateMaintainers, GrantingRatesLoadWithAnErrorListAndTheirRangesKeepTheirDetail) {
    TFrm_TasaPromedioOtorgamiento window;
    window.show();
    fill(window, u"FilenameEdit"_s, u"\""_s + file("INSTRUMENTO;FECHA ;AÑO DESDE;AÑO HASTA;VALOR DESDE;VALOR HASTA;TASA;PROCESO \r\n"
                                                  "MH;31/12/2005;0;15;0;99.99;5.99;SUPER \r\n"
                                                  "MH;31-12-2005;0;15;100;;6,5;SUPER\r\n"
                                                  "MH;31/12/2005;16;20;100;2500;5.25;CBR-BASE\r\n"
                                                  "LH;31/12/2005;0;15;0;10;uno;SUPER\r\n") +
                                       u"\""_s);
    ASSERT_TRUE(window.BtnGeneraClick());
    EXPECT_TRUE(env.ui().contains(u"Proceso Finalizado"_s));
    EXPECT_EQ(window.carga.FilenameEdit->text(), temp.filePath(u"carga.csv"_s));
    EXPECT_EQ(errors(window.T_Errores),
              u"Error al obtener Codigo Instrumento, linea : 1, Revise que sea un Codigo valido. |"
              "Error al obtener codigo Proceso, linea : 4, Revise que sea un código valido. |"
              "Error al obtener Valor de Tasa, linea : 5, Revise que sea un Numero valido. "_s);
    // Two lines of one term range: one range, two amounts.
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO, FECHA, ANOS_DESDE, ANOS_HASTA, PROCESO FROM YQ_FIN_TASA_VALOR_PROMEDIO"_s),
              u"MH|2005-12-31|0|15|SUPER"_s);
    EXPECT_EQ(rows(u"SELECT VALOR_DESDE, CAST(ROUND(VALOR_HASTA * 100) AS INTEGER), CAST(ROUND(TASA * 100) AS INTEGER) FROM YQ_FIN_TASA_VALOR_PROMEDIO_DET ORDER BY 1"_s),
              u"0|9999|599,100|0|650"_s);

    tsa::TTasaPromedioOtorgamiento reg;
    tsa::Carga_Tasa_Promedio_Otorgamiento(dmy(31, 12, 2005), u"SUPER"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    EXPECT_EQ(reg.filas[1].Tasa, 6.5);

    // The window shows the loaded range; its rates by amount are edited in the detail dialog and
    // keep it from being removed.
    window.setCode(u"SUPER"_s);
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    EXPECT_EQ(window.currentKey().instrumento, u"MH"_s);
    ASSERT_EQ(window.rowsModel()->rowCount(), 1);
    click(window, u"BTN_Modificar"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se puede eliminar, existen Detalle Asociado."_s);
    ASSERT_TRUE(typeRow(window, {u"15"_s, u"30"_s}));
    click(window, u"BTN_Confirma"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(1, 0));
    dialogs.then([](QDialog& d) {
        auto& detail = static_cast<tsa::params::TFrmDetalleMatriz&>(d);
        const int row = detail.model->appendRow();
        detail.model->setData(detail.model->index(row, 0), u"0"_s);
        detail.model->setData(detail.model->index(row, 2), u"7"_s);
        detail.accept();
    });
    window.editCurrentDetail();
    EXPECT_EQ(rows(u"SELECT ANOS_DESDE, ANOS_HASTA, VALOR_DESDE, COALESCE(VALOR_HASTA, 'null'), TASA FROM YQ_FIN_TASA_VALOR_PROMEDIO_DET"
                   " WHERE ANOS_DESDE = 15"_s),
              u"15|30|0|null|7"_s);

    // Deleting the version takes its rates along.
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_FIN_TASA_VALOR_PROMEDIO_DET WHERE PROCESO = 'SUPER'"_s), u"0"_s);
}

// The debt/guarantee matrix: ranges of days saved from the grid, their bands from the dialog, read
// by the run; a band without an upper bound is stored without one.
TEST_F(RateMaintainers, DebtGuaranteeBandsAreWhatTheRunReads) {
    tsa::params::TFrm_MatrizDeudaGarantia window;
    window.show();
    EXPECT_EQ(window.code(), u"PROC-TSA"_s);  // the default process
    click(window, u"BTN_Insertar"_s);
    fill(window, u"EdInstrumento"_s, u"MH"_s);
    fill(window, u"edFechaDesde"_s, u"01/01/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"90"_s}));
    ASSERT_TRUE(typeRow(window, {u"91"_s, u""_s}));  // stored with 0
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO, FECHA, DIAS_DESDE, DIAS_HASTA, PROCESO FROM YQ_SUP_MATRIZ_DEUDA_GARANTIA ORDER BY 3"_s),
              u"MH|2024-01-01|0|90|PROC-TSA,MH|2024-01-01|91|0|PROC-TSA"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    dialogs.then([](QDialog& d) {
        auto& detail = static_cast<tsa::params::TFrmDetalleMatriz&>(d);
        for (const QStringList& cells : {QStringList{u"0"_s, u"80"_s, u"2"_s}, QStringList{u"80"_s, u"0"_s, u"9"_s}}) {
            const int row = detail.model->appendRow();
            for (int c = 0; c < cells.size(); ++c) detail.model->setData(detail.model->index(row, c), cells[c]);
        }
        detail.accept();
    });
    window.Saldoporamortizardelcredito1Click();
    EXPECT_EQ(rows(u"SELECT DIAS_DESDE, DIAS_HASTA, VALOR_DESDE, COALESCE(VALOR_HASTA, 'null'), TASA"
                   " FROM YQ_SUP_MATRIZ_DEUDA_GARANT_DET ORDER BY VALOR_DESDE"_s),
              u"0|90|0|80|2,0|90|80|null|9"_s);
    tsa::TTasaDeudaGarantia reg;
    tsa::Carga_Tasa_Deuda_Garantia(dmy(30, 6, 2024), u"PROC-TSA"_s, reg);
    ASSERT_EQ(reg.filas.size(), 2u);

    // A range with bands stays; deleting the matrix takes its bands along.
    click(window, u"BTN_Modificar"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se puede eliminar, existen Detalle Asociado."_s);
    click(window, u"BTN_Cancela"_s);
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    env.ui().answerQuestion(true);
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_MATRIZ_DEUDA_GARANT_DET"_s), u"0"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_MATRIZ_DEUDA_GARANTIA"_s), u"0"_s);
}

TEST_F(RateMaintainers, MortgageBondRatesFromTheTemplateAndFromTheGrid) {
    TFrm_TasaMercadoLetras window;
    window.show();
    const QString plantilla = temp.filePath(u"plantilla.csv"_s);
    env.ui().answerFileName(plantilla);
    click(window, u"BtnTXT"_s);
    fill(window, u"FilenameEdit"_s, plantilla);
    ASSERT_TRUE(window.BtnGeneraClick());
    // The heading line is the one error; the example lines load two ranges.
    EXPECT_EQ(window.T_Errores.recordCount(), 1);
    const QString sql = u"SELECT INSTRUMENTO, FECHA, CLASIFICACION, OPERACION, CAST(ROUND(ANOS_DESDE * 10) AS INTEGER), ANOS_HASTA, CAST(ROUND(TASA * 100) AS INTEGER), PROCESO"
                        " FROM YQ_FIN_TASA_DURATION ORDER BY 5"_s;
    EXPECT_EQ(rows(sql), u"LH|2005-12-31|AAA|<=|0|5|599|SUPER,LH|2005-12-31|AAA|<=|51|10|525|SUPER"_s);
    // Loaded again under another process, the rows of the first stay.
    env.exec(u"UPDATE YQ_FIN_TASA_DURATION SET PROCESO = 'PROC-TSA'"_s);
    ASSERT_TRUE(window.BtnGeneraClick());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_FIN_TASA_DURATION"_s), u"4"_s);

    tsa::TNroClasifRiesgo ranks;
    tsa::Carga_Nro_Clasificacion_Riesgo(dmy(31, 12, 2005), ranks);
    tsa::TTasaMercadoLetras reg;
    tsa::Carga_TasaMercado_Letras(dmy(31, 12, 2005), u"SUPER"_s, ranks, reg);
    ASSERT_EQ(reg.filas.size(), 2u);
    EXPECT_EQ(reg.filas[1].Operacion, u"<="_s);
    EXPECT_EQ(reg.filas[1].Tasa, 5.25);

    // From the grid: each key field is asked for in turn; an empty top is stored NULL.
    window.setCode(u"SUPER"_s);
    click(window, u"BTN_Insertar"_s);
    EXPECT_FALSE(window.BTN_Busca->isEnabled());
    ASSERT_TRUE(typeRow(window, {u"0"_s, u""_s, u"4"_s}));
    const QStringList steps[] = {{u"EdInstrumento"_s, u"LH"_s, u"Debe Ingresar Clasificación \nNo se Grabará Registro"_s},
                                 {u"edClasificacion"_s, u"AA"_s, u"Debe Ingresar Operación \nNo se Grabará Registro"_s},
                                 {u"Ed_Operacion"_s, u">="_s, u"Debe Ingresar Fecha Desde\nNo se Grabará Registro"_s}};
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Instrumento\nNo se Grabará Registro"_s);
    for (const QStringList& step : steps) {
        fill(window, step[0], step[1]);
        click(window, u"BTN_Confirma"_s);
        EXPECT_EQ(env.ui().lastMessage().text, step[2]);
    }
    fill(window, u"edFechaDesde"_s, u"30/06/2024"_s);
    click(window, u"BTN_Confirma"_s);
    EXPECT_EQ(rows(u"SELECT INSTRUMENTO, FECHA, CLASIFICACION, OPERACION, ANOS_DESDE, COALESCE(ANOS_HASTA, 'null'), TASA"
                   " FROM YQ_FIN_TASA_DURATION WHERE FECHA = '2024-06-30'"_s),
              u"LH|2024-06-30|AA|>=|0|null|4"_s);
    pickVersion(0);
    click(window, u"BTN_Busca_Castigos"_s);
    EXPECT_EQ(window.currentKey().codes, (QStringList{u"AA"_s, u">="_s}));
}

}  // namespace
