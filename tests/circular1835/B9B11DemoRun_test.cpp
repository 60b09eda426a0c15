// Files B9, B10 and B11 from their windows on the demo. B9/B10 after the B1 read step of the demo
// closing (VIDA01, 28/06/2024): each descriptor read back field by field against its B1 work row
// and its descriptor row, and each flow against the coupon table the valuation engine builds for
// the same series. B11 on the matching detail of 31/07/2024: each detail against the work rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <array>
#include <cmath>

#include "circular1835/b8_b11/TFrmGeneracionb10.h"
#include "circular1835/b8_b11/TFrmgeneracionb11.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/FixedWidthFields.h"
#include "circular1835/support/RegisterChecks.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Global_Var.h"
#include "support/TestEnv.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/exceptions/FormulaExceptions.h"

using namespace Qt::Literals::StringLiterals;
namespace fixed = test::fixed;

namespace {

QStringList records(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return core::fromWindows1252(f.readAll().chopped(2)).split(u"\r\n"_s);
}

QString yyyymmdd(TDateTime d) {
    return core::ToQDate(d).toString(u"yyyyMMdd"_s);
}

QVariantList row(test::TestEnv& env, const QString& sql, const core::Params& params) {
    core::Query q = env.db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QVariantList r;
    if (q.next())
        for (int i = 0; i < q.columnNames().size(); ++i)
            r << q.value(i);
    return r;
}

struct AutomaticRun {
    AutomaticRun(const QString& titulo) {
        DM_Global_Var().bCierre = true;
        DM_Global_Var().sTituloCierre = titulo;
    }
    ~AutomaticRun() { DM_Global_Var().bCierre = false; }
};

TEST(B9B10DemoRun, DescriptorsMatchTheirRowsAndFlowsTheEnginesCouponTables) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing closing(env);
    env.ui().clear();
    QTemporaryDir dir;
    TFrmGeneracionb10 window;
    window.Combo_Cartera->setEditText(u"VIDA01"_s);
    window.Fecha_Proceso->setText(u"28/06/2024"_s);
    window.Ed_FechaInicial->setText(u"01/06/2024"_s);
    window.DirectoryEdit1->setText(dir.path());
    window.Chk_MHCleas->setChecked(true);
    {
        const AutomaticRun automatic(u"Procesando Archivo B9 y B10 (1835)"_s);
        window.BtnGeneraClick();
    }
    ASSERT_EQ(window.ultimaEscritura.fin, circular1835::B9Outcome::Fin::Terminado)
        << env.ui().lastMessage().text.toStdString();
    ASSERT_FALSE(window.T_TmpDescB9.empty())
        << "the demo's bonds and mortgage bills are reported every month";

    // File B9: each detail from its B1 row, its descriptor row and the rate's definition.
    const QStringList d = records(window.ultimaEscritura.archivoB9);
    ASSERT_EQ(d.size(), static_cast<int>(window.T_TmpDescB9.size()) + 2);
    for (int i = 1; i + 1 < d.size(); ++i) {
        const QString& line = d[i];
        SCOPED_TRACE(line.toStdString());
        ASSERT_EQ(line.size(), 108);
        const QVariantList b1 = row(env,
                                    u"SELECT Emisor, Instrumento, Serie, Instrumento_Equiv, Rut_Txt, Dv_Txt,"
                                    " PAIS_EMISOR, Fecha_Emision FROM YQ_SUP_1835_B1 WHERE FECHA_PROCESO ="
                                    " '2024-06-28' AND CARTERA = 'VIDA01' AND Nemotecnico_Txt = :t"_s,
                                    {{u":t"_s, line.mid(11, 30).trimmed()}});
        ASSERT_FALSE(b1.isEmpty());
        const QVariantList des = row(
            env,
            u"SELECT d.Tasa_Emision, d.Tasa_Efectiva, e.Codigo_Equiv, b.DIAS_BASE_TASA, d.Tipo_Vencimiento,"
            " d.Nro_Cupones, d.Periodo_Pago, b.TIPO_INTERES_TASA, d.Periodo_Gracia FROM YQ_FIN_DESCRIPTOR d"
            " JOIN YQ_FIN_TASA_BASE b ON b.cod_tasa_base = d.Tasa_Valor_PTE LEFT JOIN YQ_SYS_EQUIVALEN e ON"
            " e.Codigo_Proceso = 'SVS-1835' AND e.Codigo_Objeto = 'MONEDA' AND e.Codigo_Sistema = "
            "d.Unidad_Mon"
            " WHERE d.Codigo_Emisor = :e AND d.Codigo_Instrumento = :i AND d.Serie = :s"_s,
            {{u":e"_s, b1[0]}, {u":i"_s, b1[1]}, {u":s"_s, b1[2]}});
        ASSERT_FALSE(des.isEmpty());
        const bool chileno = b1[6].toString().trimmed() == u"CL"_s;
        const double tasa = des[0].toDouble();
        const QString want =
            u"2"_s +
            (chileno ? fixed::padded(b1[4].toString().toLongLong(), 9) + b1[5].toString() : u"000000000E"_s) +
            fixed::text(line.mid(11, 30).trimmed(), 30) + fixed::text(b1[3].toString(), 10) +
            QDate::fromString(b1[7].toString().left(10), Qt::ISODate).toString(u"yyyyMMdd"_s) +
            (tasa < 0 ? u"-"_s : u"+"_s) + fixed::amount(std::abs(tasa), 4, 4) +
            fixed::amount(std::abs(des[1].toDouble()), 4, 4) + fixed::text(des[2].toString(), 6) +
            fixed::digits(des[3].toDouble(), 3) + (des[4].toString() == u"VA"_s ? u"CV"_s : u"CC"_s) +
            fixed::digits(des[5].toDouble(), 3) + fixed::digits(des[6].toDouble(), 4) + des[7].toString() +
            u"I"_s + u" "_s + u"00000000"_s + fixed::digits(des[8].toDouble(), 3);
        EXPECT_EQ(line, want);
    }

    // File B10: the engine's coupon table of each series, per 100 of nominal, in ticker order.
    QStringList want;
    for (const auto& [ticker, desc] : window.T_TmpDescB9) {
        TReg_descriptor rd;
        QString modulo, mensaje;
        bool ok = false;
        DM_ComunInversiones().Carga_Descriptor(desc.Emisor, desc.Instrumento, desc.Serie, rd, modulo, mensaje,
                                               ok);
        ASSERT_TRUE(ok);
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = fechas.Fecha_Compra = core::EncodeDate(2024, 6, 28);
        fechas.Fecha_Emision = desc.Fecha_Emision;
        TArray_Mem_Desarr tabla;
        ok = true;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(
            tabla, desc.Nemotecnico, rd, fechas,
            DM_Excepcion_Calculos::Metodo_Sin_Tasa_Referencia(rd.COD_CALC_PAR_D, fechas.Fecha_Calculo), true,
            true, modulo, mensaje, ok);
        ASSERT_TRUE(ok) << mensaje.toStdString();
        const double base = rd.BASE_ORIGINAL;
        for (int k = 1; k <= static_cast<int>(rd.NRO_CUPONES); ++k) {
            const TRegArrayMemDesarr& c = tabla[static_cast<size_t>(k)];
            const double amortizacion = c.Amortizacion * 100 / base;
            want << u"2"_s + fixed::padded(desc.Rut_Txt.toLongLong(), 9) + desc.DV_Txt +
                        fixed::text(ticker, 30) + fixed::padded(std::llround(c.Nro_Cupon), 3) +
                        yyyymmdd(c.Fecha_Vcto) + fixed::amount(std::abs(c.Interes * 100 / base), 3, 6) +
                        (amortizacion < 0 ? u"-"_s : u"+"_s) + fixed::amount(std::abs(amortizacion), 3, 6) +
                        fixed::amount(std::abs(c.Saldo_Insoluto * 100 / base), 3, 6);
        }
    }
    const QStringList t = records(window.ultimaEscritura.archivoB10);
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t.mid(1, t.size() - 2), want);
    EXPECT_EQ(t.last(), u"3"_s + fixed::padded(want.size() + 2, 6) + QString(73, u' '));
    EXPECT_TRUE(env.ui().messages().isEmpty()) << "the automatic run says nothing";
}

TEST(B9B11DemoRun, FileB11ReadsBackFieldByFieldAgainstItsWorkRows) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::startDemoUserSession();
    QTemporaryDir dir;
    TFrmgeneracionb11 window;
    window.opcionesLectura.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
    window.Combo_Cartera->setEditText(u"VIDA01"_s);
    window.Fecha_Proceso->setText(u"31/07/2024"_s);
    window.DirectoryEdit1->setText(dir.path());
    window.BtnLecturaClick();
    ASSERT_EQ(window.ultimaLectura.fin, generator::ReadOutcome::Fin::Terminado);
    EXPECT_EQ(env.ui().lastMessage().text, u"Proceso terminado"_s);
    {
        const AutomaticRun automatic(u"Generando Archivo "_s);
        window.BtnGeneraClick();
    }
    ASSERT_TRUE(window.ultimaEscritura.ok) << env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(window.ultimaEscritura.archivo.endsWith(u"E240731S.TXT"_s));

    QMap<QString, std::array<double, 10>> sums;
    core::Query q = env.db().query();
    q.exec(
        u"SELECT INSTRUMENTO, TRAMO, VALOR_VENCIMIENTO FROM YQ_SUP_1835_B11 WHERE FECHA_PROCESO = "
        u"'2024-07-31'"
        " AND CARTERA = 'VIDA01'"_s);
    while (q.next())
        sums[q.asString(0)][static_cast<size_t>(q.asInt(1) - 1)] += q.asDouble(2);
    ASSERT_EQ(sums.size(), 3) << "the demo's matching detail of the date";
    QStringList want;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        QString r = u"21512FAC"_s + fixed::text(it.key(), 10);
        for (double v : it.value())
            r += fixed::amount(v, 13, 3);
        want << r;
    }
    const QStringList r = records(window.ultimaEscritura.archivo);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r.mid(1, 3), want);
    EXPECT_EQ(r[4], u"3000005"_s + QString(171, u' '));
}

TEST(B9B11DemoRun, TheWindowsOpenFromTheMenu) {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::expectMenuEntriesOpen(env, {"XJV_SU_50_09", "XJV_SU_50_11"});
}

}  // namespace
