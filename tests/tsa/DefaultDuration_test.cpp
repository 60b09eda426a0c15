// The default write-off by classification type, rating and duration: loaded from its file, kept
// from the grid with the percentages of each range, as the adequacy test reads it.

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ParamsFixture.h"
#include "reports/export/GeneratedFiles.h"
#include "support/TemporaryFolder.h"
#include "tsa/params/DetailDialog.h"
#include "tsa/params/WriteOffWindows.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::click;
using session::reg::fill;
using tsa::params::TFrm_Castigo_Duration_New;

class DefaultDuration : public test::MatrixLoadTest {
  protected:
    DefaultDuration() {
        // Ratings of long-term type L given up to 2024.
        for (const char* row : {"('BEST', 'BE', 'A', '2020-01-01', 'X', 'L', 'BEST-A', 'AA')",
                                "('BEST', 'BE', 'A', '2024-01-01', 'X', 'L', 'BEST-A', 'AA+')",
                                "('BEST', 'BE', 'B', '2023-01-01', 'X', 'L', 'BEST-B', 'AAA')"})
            env.exec(u"INSERT INTO YQ_FIN_CL_RIESGOS (COD_EMP_SERIE, COD_INST_SERIE, SERIE_CLASIF, F_CLASIF_SERIE, ORIGEN,"
                     " TIPO_CLASIF, NEMOTECNICO, CLASIF_SERIE) VALUES "_s + QString::fromLatin1(row));
    }
};

TEST_F(DefaultDuration, TheFileLoadsItsRangesAndPercentagesAndListsTheLinesItRefuses) {
    TFrm_Castigo_Duration_New window;
    window.show();
    // The template's titles line is refused as a type; both date separators and both decimal marks load.
    const QString plantilla = temp.filePath(u"plantilla.csv"_s);
    env.ui().answerFileName(plantilla);
    window.Btn_EstructuraClick();
    QFile t(plantilla);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray titles = t.readLine();
    EXPECT_TRUE(titles.startsWith("TIPO_CLASIF;FECHA;DURATION_DESDE;DURATION_HASTA;CLASIF_RIESGO;PTJE_CASTIGO;PROCESO;"
                                  "SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS; "))
        << titles.toStdString();
    fill(window, u"FilenameEdit"_s,
         file(titles + "L;01/02/2024;0;5,5;AAA;0.2;PROC-TSA\r\n"
                       "L;01-02-2024;0;5,5;AA+;0,4;PROC-TSA\r\n"
                       "L;1/2/2024;5,5;10;AAA;1;PROC-TSA\r\n"
                       "X;01/02/2024;5,5;10;AAA;1;PROC-TSA\r\n"
                       "L;01/02/2024;5,5;10;BBB;1;PROC-TSA\r\n"
                       "L;01/02/2024;5,5;diez;AAA;1;PROC-TSA\r\n"
                       "L;01/02/2024;5,5;;AAA;1,5;PROC-TSA\r\n"
                       "L;01/02/2024;5,5;10;AAA;1;OTRO\r\n"));
    ASSERT_TRUE(window.BtnGeneraClick());
    EXPECT_EQ(errors(window.T_Errores),
              u"Error al obtener Tipo Clasificacion, linea : 1, Revise que sea un Codigo valido. |"
              "Error al obtener Fecha, linea : 4, Revise que sea un Fecha valida. |"
              "Error al obtener Tipo Clasificacion, linea : 5, Revise que sea un Codigo valido. |"
              "Error al obtener Clasificacion Riesgo, linea : 6, Revise que sea un Codigo valido. |"
              "Error al obtener Duration Hasta, linea : 7, Revise que sea un Numero valido. |"
              "Error al obtener codigo Proceso, linea : 9, Revise que sea un código valido. "_s);
    EXPECT_EQ(rows(u"SELECT PROCESO, FECHA_DESDE, TIPO_CLASIF, CAST(ROUND(DURATION_DESDE * 10) AS INTEGER), "
                   "CAST(ROUND(DURATION_HASTA * 10) AS INTEGER) FROM YQ_SUP_CAS_CLARIESGO WHERE FECHA_DESDE = '2024-02-01' ORDER BY 4"_s),
              u"PROC-TSA|2024-02-01|L|0|55,PROC-TSA|2024-02-01|L|55|0"_s);
    EXPECT_EQ(rows(u"SELECT CAST(ROUND(DURATION_DESDE * 10) AS INTEGER), CLASIF_RIESGO, CAST(ROUND(PTJE_CASTIGO * 10) AS INTEGER)"
                   " FROM YQ_SUP_CAS_CLARIESGO_DET WHERE FECHA_DESDE = '2024-02-01' ORDER BY 1, 2"_s),
              u"0|AA+|4,0|AAA|2,55|AAA|15"_s);
}

TEST_F(DefaultDuration, ARangesPercentagesAreProposedFromTheRatingsAndKeptOnlyOnceTheHeaderIsSaved) {
    TFrm_Castigo_Duration_New window;
    window.show();
    window.setCode(u"PROC-TSA"_s);
    click(window, u"BTN_Insertar"_s);
    fill(window, u"ed_TipoClasif"_s, u"L"_s);
    fill(window, u"edFechaDesde"_s, u"01/03/2024"_s);
    ASSERT_TRUE(typeRow(window, {u"0"_s, u"3"_s}));
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.DetalleCastigoDurationClick();
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Grabar encabezado para entrar al detalle."_s);
    click(window, u"BTN_Confirma"_s);
    ASSERT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAS_CLARIESGO WHERE FECHA_DESDE = '2024-03-01'"_s), u"1"_s);

    // Every rating of type L given by the start, in risk order, at 0; the percentage is typed, not the rating.
    QStringList offered;
    dialogs.then([&](QDialog& d) {
        auto& det = dynamic_cast<tsa::params::TFrmDetalleMatriz&>(d);
        for (int r = 0; r < det.model->rowCount(); ++r)
            offered << det.model->index(r, 0).data().toString() + u"="_s + det.model->index(r, 1).data(Qt::EditRole).toString();
        EXPECT_FALSE(det.model->setData(det.model->index(0, 0), u"BBB"_s));
        EXPECT_TRUE(det.model->setData(det.model->index(1, 1), u"2,5"_s));
        d.accept();
    });
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.DetalleCastigoDurationClick();
    EXPECT_EQ(offered, (QStringList{u"AAA=0"_s, u"AA+=0"_s, u"AA=0"_s}));
    EXPECT_EQ(rows(u"SELECT CLASIF_RIESGO, CAST(ROUND(PTJE_CASTIGO * 10) AS INTEGER), DURATION_DESDE FROM YQ_SUP_CAS_CLARIESGO_DET"
                   " WHERE FECHA_DESDE = '2024-03-01' ORDER BY 1"_s),
              u"AA|0|0,AA+|25|0,AAA|0|0"_s);

    // A range with percentages cannot leave the grid; deleting the version takes them along.
    click(window, u"BTN_Modificar"_s);
    window.Grilla->setCurrentIndex(window.rowsModel()->index(0, 0));
    window.Elimina1Click();
    EXPECT_EQ(env.ui().lastMessage().text, u"No se puede eliminar, existen Detalle Asociado."_s);
    click(window, u"BTN_Cancela"_s);
    env.ui().answerQuestion(true);
    window.loadVersion({u"PROC-TSA"_s, test::dmy(1, 3, 2024), 0, QString(), {u"L"_s}});
    click(window, u"BTN_Eliminar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAS_CLARIESGO_DET WHERE FECHA_DESDE = '2024-03-01'"_s), u"0"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM YQ_SUP_CAS_CLARIESGO WHERE FECHA_DESDE = '2024-03-01'"_s), u"0"_s);
}

}  // namespace
