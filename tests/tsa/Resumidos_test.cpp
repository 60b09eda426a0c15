// "Informe Resumen TSA." over the demo run of 28/06/2024: the five tables it keeps, computed from
// the run's flows and the stock of the date, and one of them copied into a workbook.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "../reports/WorkbookReader_test.h"
#include "DemoRun.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/export/GeneratedFiles.h"
#include "session/DM_Global_Var.h"
#include "support/FormDriver.h"
#include "support/TableRows.h"
#include "tsa/process/TFrm_ParamTasaConver.h"
#include "tsa/reports/BaseRate.h"
#include "tsa/reports/TFrmResumidos.h"
#include "tsa/reports/TsaSummary.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using session::reg::fill;

class Resumidos : public tsa_test::DemoRun {
  protected:
    void SetUp() override {
        DemoRun::SetUp();
        tsa_test::corridaDeTresMeses(env);
        tsa::ArgumentosTSA a = argumentos(true);
        a.Castigo_Default = a.Castigo_Prepago = true;
        dm.Calcula_TSA(a);
        ASSERT_EQ(dm.resultado, tsa::Tdm_calcula_tsa::Resultado::Terminado)
            << errores().join(u'\n').toStdString();
        // The stock of the date: the valued positions, bought before it.
        env.exec(
            u"INSERT INTO YQ_TRA_OMD_STK_RF (Fecha_Stock, Empresa, Cartera, Transaccion, Folio_Interno, "
            u"Item_Omd,"
            " Fecha_Vencimiento, Valor_Nominal_Calculo, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Fecha_Operacion,"
            " Valorizacion_Mixta) SELECT Fecha_Cierre, Empresa, Cartera, Transaccion, Folio_Interno, "
            "Item_Omd,"
            " Fecha_Vcto, Valor_Nominal, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, '2024-01-02', 1 FROM "
            "YQ_RES_MERCADO"
            " WHERE Fecha_Cierre = '2024-06-28'"_s);
        librosEn(temp.path());
        w = std::make_unique<tsa::TFrmResumidos>();
        w->show();
    }
    QStringList lineas(const QString& tipo) {
        QStringList r;
        core::Query q(env.db());
        q.exec(
            u"SELECT TEXTO_PROCESO FROM YQ_SUP_TSA_RESUMEN WHERE TIPO_PROCESO = '%1' ORDER BY ITEM_PROCESO"_s
                .arg(tipo));
        while (q.next())
            r << q.asString(0);
        return r;
    }
    QTemporaryDir temp;
    reports::ScopedFileOpener opener;
    std::unique_ptr<tsa::TFrmResumidos> w;
};

TEST_F(Resumidos, TheRunIsSummedByMonthAndColumnAndItsRatesMeetThePresentValues) {
    // Folio 1002 is included but has no mixed valuation: it is left out of the present values.
    env.exec(u"UPDATE YQ_TRA_OMD_STK_RF SET Valorizacion_Mixta = 0 WHERE Folio_Interno = '1002'"_s);
    fill(*w, u"EdfechaProceso"_s, u"28/06/2024"_s);
    ASSERT_TRUE(w->Button1Click()) << env.ui().lastMessage().text.toStdString();
    // No operation of the demo is subject to prepayment.
    const auto& dichos = env.ui().messages();
    ASSERT_GE(dichos.size(), 2);
    EXPECT_EQ(dichos[dichos.size() - 2].text,
              u"Existe problemas entre la valorización y TSA, verifique..."_s);
    EXPECT_EQ(dichos.back().text, u"Proceso Finalizado ..."_s);
    EXPECT_TRUE(lineas(u"DETALLES_OMD_PREPAGOS"_s).isEmpty());

    const QLocale local;
    for (const QString& tipo : {u"ESTRESADOS"_s, u"ORIGINALES"_s}) {
        SCOPED_TRACE(tipo.toStdString());
        const QStringList l = lineas(tipo);
        ASSERT_GE(l.size(), 2);
        // A month's line is kept under its bucket: the bond's coupons fall in buckets 6 months apart.
        EXPECT_EQ(
            env.db()
                .scalar(u"SELECT COUNT(*) FROM YQ_SUP_TSA_RESUMEN WHERE TIPO_PROCESO = '%1'"
                        " AND ITEM_PROCESO <> CAST(substr(TEXTO_PROCESO, 1, instr(TEXTO_PROCESO, ';') - 1)"
                        " AS INTEGER) AND ITEM_PROCESO > 0"_s.arg(tipo))
                .toInt(),
            0);
        EXPECT_TRUE(l[0].startsWith(u"PERIODO (1);BONOS BANCO CENTRAL (2);BIENES RAICES (3);"_s));
        EXPECT_TRUE(l[0].endsWith(u";OTROS (18);TOTAL FLUJOS (19);"_s));
        // Each month: its columns 2 to 18 and their total last.
        double total = 0;
        for (int i = 1; i < l.size(); ++i) {
            const QStringList v = l[i].split(u';');
            ASSERT_EQ(v.size(), 19) << l[i].toStdString();
            double suma = 0;
            for (int c = 1; c < 18; ++c)
                suma += local.toDouble(v[c]);
            EXPECT_NEAR(local.toDouble(v[18]), suma, 1e-6);
            total += suma;
        }
        const double esperado =
            env.db()
                .scalar(
                    tipo == u"ESTRESADOS"_s
                        ? u"SELECT SUM(FLUJO_AJUSTADO + MONTO_PREPAGO) FROM YQ_SUP_TSA_FLUJOS_DET WHERE TRAMO >= 1"_s
                        : u"SELECT SUM(VALOR_FLUJO_ORIGINAL_MC) FROM YQ_SUP_TSA_FLUJOS_DET WHERE TRAMO >= 1"_s)
                .toDouble();
        EXPECT_NEAR(total, esperado, 1e-3);
    }

    // The purchase present value of the run's positions in the stock (folio 1001, both items), and
    // the rate at which the original flows are worth it.
    const QStringList r = lineas(u"RESUMEN_ORIGINALES"_s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0],
              u"Valor Presente Compra;TIR Compra;Tasa Cpa.Prom.P.;Valor Presente Mercado;TIR Mercado;"
              "Tasa Merc.Prom.P.;Duration TIR Merc.;Duration TM Promedio"_s);
    const QStringList v = r[1].split(u';');
    ASSERT_EQ(v.size(), 8);
    const double vpc =
        env.db()
            .scalar(u"SELECT SUM(Valor_Pte_MC_Cpa) FROM YQ_TRA_OMD_STK_RF WHERE Folio_Interno = '1001'"_s)
            .toDouble();
    EXPECT_NEAR(local.toDouble(v[0]), vpc, 1e-3);
    const double tir = local.toDouble(v[1]);
    double descontado = 0;
    for (const QString& linea : lineas(u"ORIGINALES"_s).mid(1)) {
        const QStringList c = linea.split(u';');
        TDateTime dia = 0;
        tsa::ObtieneFechaPorTramo(tsa_test::kFecha, c[0].toInt(), dia);
        descontado += local.toDouble(c[18]) / std::pow(1 + tir / 100, (dia - tsa_test::kFecha) / 365);
    }
    EXPECT_NEAR(descontado / vpc, 1, 1e-6);
    EXPECT_GT(local.toDouble(v[6]), 0);  // the duration at the market rate
}

TEST_F(Resumidos, EachCheckStopsTheSummaryWithItsMessage) {
    const struct {
        const char* nombre;
        QString fecha;
        QString cambio;
        QString mensaje;
    } casos[] = {
        {"sin fecha", QString(), QString(), u"Fecha no valida"_s},
        {"sin corrida", u"27/06/2024"_s, QString(), u"Para Generar Resumen, No existe Proceso TSA ..."_s},
        {"sin moneda a convertir con proyección", u"28/06/2024"_s,
         u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'Mon_Conver';"
         "UPDATE YQ_SYS_PARAM_PROCESO SET Valor = 'S' WHERE Proceso = 'CIR-188' AND Parametro = 'Utiliza_Pr'"_s,
         u"Problemas con los Parametros de TSA, Verifique ..."_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (!c.cambio.isEmpty())
            env.exec(c.cambio);
        fill(*w, u"EdfechaProceso"_s, c.fecha);
        EXPECT_FALSE(w->Button1Click());
        EXPECT_EQ(env.ui().lastMessage().text, c.mensaje);
    }
    EXPECT_EQ(env.db().scalar(u"SELECT COUNT(*) FROM YQ_SUP_TSA_RESUMEN"_s).toInt(), 0);
}

// "Parametros TSA" saved with the projection off stores no conversion currency: the summary still
// runs, in the process currency, so the purchase present value is the stock's own peso sum.
TEST_F(Resumidos, ParametersSavedWithoutProjectionAreSummedInTheProcessCurrency) {
    {
        TFrm_ParamTasaConver p;
        p.setAttribute(Qt::WA_DeleteOnClose, false);
        p.show();
        session::reg::click(p, u"Button1"_s);
    }
    ASSERT_EQ(env.db()
                  .scalar(u"SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188'"
                          " AND Parametro = 'Mon_Conver'"_s)
                  .toString()
                  .trimmed(),
              QString());
    env.exec(u"UPDATE YQ_TRA_OMD_STK_RF SET Valorizacion_Mixta = 0 WHERE Folio_Interno = '1002'"_s);
    fill(*w, u"EdfechaProceso"_s, u"28/06/2024"_s);
    ASSERT_TRUE(w->Button1Click()) << env.ui().lastMessage().text.toStdString();
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso Finalizado ..."_s);
    const QStringList r = lineas(u"RESUMEN_ORIGINALES"_s);
    ASSERT_EQ(r.size(), 2);
    const double vpc =
        env.db()
            .scalar(u"SELECT SUM(Valor_Pte_MC_Cpa) FROM YQ_TRA_OMD_STK_RF WHERE Folio_Interno = '1001'"_s)
            .toDouble();
    EXPECT_NEAR(QLocale().toDouble(r[1].split(u';')[0]), vpc, 1e-3);
}

TEST_F(Resumidos, AChosenTableGoesToAWorkbook) {
    fill(*w, u"EdfechaProceso"_s, u"28/06/2024"_s);
    EXPECT_FALSE(w->Button2Click());
    EXPECT_EQ(env.ui().lastMessage().text, u"Debe Ingresar Tabla a Generar"_s);
    w->RadioGroup1->button(2)->setChecked(true);
    EXPECT_FALSE(w->Button2Click());
    EXPECT_EQ(env.ui().lastMessage().text, u"No existe Proceso Generado para consultar ..."_s);
    ASSERT_TRUE(w->Button1Click());
    ASSERT_TRUE(w->Button2Click());
    ASSERT_FALSE(opener.opened().isEmpty());
    const exports_test::Sheet hoja = exports_test::ReadSheet(opener.opened().back());
    bool titulo = false;
    for (const exports_test::Cell& c : hoja.cells)
        titulo = titulo || c.value.trimmed() == u"TIR Compra"_s;
    EXPECT_TRUE(titulo);
}

}  // namespace
