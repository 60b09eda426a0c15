// unity-build: separate (its file-local names repeat those of a file beside it)
// Files B9 and B10 written by one "&Generacion" from B1 work rows and series seeded by hand on the
// demo database (VIDA01, process date 31/03/2024): each record's characters computed here from the
// field rules, the edge cases of the descriptor and of the flows, the external rows, the checks of
// the inputs, and a database failure half way or at the publication that leaves both earlier files
// as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "circular1835/b8_b11/B9B10Step.h"
#include "circular1835/b8_b11/B9Selection.h"
#include "circular1835/support/FileRecords.h"
#include "circular1835/support/FixedWidthFields.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/QueryPlans.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
namespace fixed = test::fixed;

namespace {

// A semiannual series of BESTADO / LH issued on 04/01/2024, capital paid at the last coupon.
struct Serie {
    QString serie;
    double base = 100;
    int cupones = 4;
    double interes = 2.5;  // per coupon, in the series' base
    double tasa = 5;       // issue and effective rate
    QString unidad = u"UF"_s;
    QString vencimiento = u"SD"_s;
    QString opcion = u"N"_s;
    QString tipoPago = u"NORMAL"_s;
    double amortizacionPrimera = 0;  // paid at coupon 1 (the rest at the last)
};

// A B1 work row of the process date.
struct Tenencia {
    QString serie;
    QString ticker;
    QString equiv = u"MHA"_s;
    QString paisEmisor = u"CL"_s;
    QString cartera = u"VIDA01"_s;
    QString folio;  // empty: the series' name
    QString instrumento = u"LH"_s;
};

const QString kRut = u"097030000"_s;  // the B1 rows' issuer: 97030000-7
const QString kDir = u"Generación Archivos B9 y B10 (1835)"_s;

struct Fixture {
    test::TestEnv env{test::TestEnv::WithDemoData};
    QTemporaryDir dir;
    core::NullProgress progress;
    generator::ErrorList errores;
    circular1835::TmpDescB9 lista;
    circular1835::B9Inputs in;
    QString rutEmpresa, dvEmpresa;

    Fixture() {
        test::startDemoUserSession();
        in.form.cartera = u"VIDA01"_s;
        in.form.fechaProceso = core::EncodeDate(2024, 3, 31);
        in.form.directorioDestino = dir.path();
        in.fechaInicial = core::EncodeDate(2024, 3, 1);
        in.mhCleas = true;
        const QString credencial =
            env.db()
                .scalar(u"SELECT Credencial FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = 'CORDILLERA'"_s)
                .toString();
        rutEmpresa = fixed::padded(credencial.section(u'-', 0, 0).toLongLong(), 9);
        dvEmpresa = credencial.section(u'-', 1, 1).left(1);
    }

    void serie(const Serie& s) {
        core::Query d = env.db().query();
        d.prepare(
            u"INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
            u"Serie_Bolsa,"
            " Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, "
            "Plazo_En_Anos,"
            " Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste,"
            " Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago,"
            " Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, "
            "Periodo_Gracia)"
            " VALUES ('BESTADO', 'LH', :s, '2024-01-04', :s, '2024-01-04', :tasa, :tasa, 'TIR', 'TIR', "
            ":unidad, 2,"
            " 'BULLET', :n, 6, :venc, 4, 4, 'R', :base, :base, 'PARFIJA', 'PTEFIJA', :opcion, '2025-01-04', "
            "100,"
            " 'N', 'I', 'N', :pago, 0)"_s);
        d.bind(u":s"_s, s.serie);
        d.bind(u":tasa"_s, s.tasa);
        d.bind(u":unidad"_s, s.unidad);
        d.bind(u":n"_s, s.cupones);
        d.bind(u":venc"_s, s.vencimiento);
        d.bind(u":base"_s, s.base);
        d.bind(u":opcion"_s, s.opcion);
        d.bind(u":pago"_s, s.tipoPago);
        d.exec();
        core::Query t = env.db().query();
        t.prepare(
            u"INSERT INTO YQ_FIN_NEM_RFIJA (Codigo_Nemotecnico, Fecha_Vig, Codigo_Identidad, "
            u"Codigo_Instrumento,"
            " Serie, Fecha_Emision, Fecha_Vencimiento, Emision_Implicita, Cupones_Cortados)"
            " VALUES (:s, '2024-01-04', 'BESTADO', 'LH', :s, '2024-01-04', '2026-01-04', 'N', 0)"_s);
        t.bind(u":s"_s, u"NEM-"_s + s.serie);
        t.exec();
        desarrollo(u"YQ_FIN_DESARR"_s, s, 1);
    }
    // The coupon rows; 'factor' scales the interest (a prepayment table of its own).
    void desarrollo(const QString& tabla, const Serie& s, double factor) {
        core::Query r = env.db().query();
        r.prepare(
            u"INSERT INTO "_s + tabla +
            u" (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, Numero_de_Cupon, Interes_Cupon,"
            " Amortiz_Cupon, Saldo_Insol_Cupon) VALUES ('BESTADO', 'LH', :s, '2024-01-04', :k, :i, :a, :b)"_s);
        double saldo = s.base;
        for (int k = 1; k <= s.cupones; ++k) {
            const double amortizacion = k == 1 ? s.amortizacionPrimera : k == s.cupones ? saldo : 0;
            saldo -= amortizacion;
            r.bind(u":s"_s, s.serie);
            r.bind(u":k"_s, k);
            r.bind(u":i"_s, s.interes * factor);
            r.bind(u":a"_s, amortizacion);
            r.bind(u":b"_s, saldo);
            r.exec();
        }
    }
    void tenencia(const Tenencia& t) {
        core::Query q = env.db().query();
        q.prepare(
            u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, "
            u"Item_OMD,"
            " Nemotecnico, Nemotecnico_txt, EMISOR, Rut_txt, Dv_txt, INSTRUMENTO, Instrumento_Equiv, SERIE, "
            "PAIS,"
            " PAIS_EMISOR, FECHA_COMPRA, FECHA_EMISION) VALUES ('CORDILLERA', :c, '2024-03-31', 'CRF', :f, "
            "1, :n,"
            " :t, 'BESTADO', '97030000', '7', :i, :e, :s, 'CL', :p, '2024-03-15', '2024-01-04')"_s);
        q.bind(u":c"_s, t.cartera);
        const QString folio = t.folio.isEmpty() ? t.serie : t.folio;
        q.bind(u":f"_s, folio);
        q.bind(u":n"_s, u"NEM-"_s + t.serie);
        q.bind(u":t"_s, t.ticker);
        q.bind(u":i"_s, t.instrumento);
        q.bind(u":e"_s, t.equiv);
        q.bind(u":s"_s, t.serie);
        q.bind(u":p"_s, t.paisEmisor);
        q.exec();
        if (t.equiv == u"CLEAS"_s)
            env.exec(
                u"INSERT INTO YQ_TRA_OMD (Empresa, Transaccion, Folio_Interno, Fecha_Operacion, Cartera)"
                " VALUES ('CORDILLERA', 'CRF', '%1', '2024-03-15', '%2')"_s.arg(t.folio, t.cartera));
    }
    circular1835::B9Outcome run(bool bCierre = true) {
        return circular1835::generaArchivosB9B10(in, bCierre, errores, lista, env.ui(), progress);
    }
    QStringList records(QChar letter) const {
        return test::fileRecords(QDir(dir.path()).filePath(QString(letter) + u"240331S.TXT"_s));
    }
    // The details by their ticker (positions 12 to 41), in file order.
    QList<QPair<QString, QString>> details(QChar letter) const {
        QList<QPair<QString, QString>> out;
        const QStringList r = records(letter);
        for (int i = 1; i + 1 < r.size(); ++i)
            out << qMakePair(r[i].mid(11, 30).trimmed(), r[i]);
        return out;
    }
    QString detail(QChar letter, const QString& ticker) const {
        for (const auto& [t, r] : details(letter))
            if (t == ticker)
                return r;
        return {};
    }
    QStringList errorTexts() const {
        QStringList out;
        for (const auto& e : errores.rows())
            out << e.modulo + u"|"_s + e.error;
        return out;
    }
};

// A descriptor record from its fields' rules.
QString b9(const QString& rutDv, const QString& ticker, const QString& equiv, double tasa,
           const QString& moneda, int cupones, const QString& opcion = u" "_s,
           const QString& fechaOpcion = u"00000000"_s) {
    return u"2"_s + rutDv + fixed::text(ticker, 30) + fixed::text(equiv, 10) + u"20240104"_s +
           (tasa < 0 ? u"-"_s : u"+"_s) + fixed::amount(std::abs(tasa), 4, 4) +
           fixed::amount(std::abs(tasa), 4, 4) + fixed::text(moneda, 6) + u"365"_s + u"CC"_s +
           fixed::padded(cupones, 3) + u"0006"_s + u"C"_s + u"I"_s + opcion + fechaOpcion + u"000"_s;
}

// A flow record: interest, amortisation and balance per 100.
QString b10(const QString& rutDv, const QString& ticker, int cupon, const QString& fecha, double interes,
            double amortizacion, double saldo) {
    return u"2"_s + rutDv + fixed::text(ticker, 30) + fixed::padded(cupon, 3) + fecha +
           fixed::amount(interes, 3, 6) + (amortizacion < 0 ? u"-"_s : u"+"_s) +
           fixed::amount(std::abs(amortizacion), 3, 6) + fixed::amount(saldo, 3, 6);
}

const QStringList kFechas{u"20240704"_s, u"20250104"_s, u"20250704"_s, u"20260104"_s};

TEST(B9B10File, DescribesEachTickerOnceAndDevelopsItPerHundredInTickerOrder) {
    Fixture fx;
    // S1 in base 100 at 2.5 a coupon; S2 the same in base 1000 at 25: the same flows per 100.
    fx.serie({u"S1"_s});
    fx.serie({u"S2"_s, 1000, 4, 25});
    fx.tenencia({u"S1"_s, u"ZLH-S1"_s});
    fx.tenencia(
        {u"S1"_s, u"ZLH-S1"_s, u"MHA"_s, u"CL"_s, u"VIDA01"_s, u"2"_s});  // same ticker, other purchase
    fx.tenencia({u"S2"_s, u"ALH-S2"_s, u"MHB"_s});
    const circular1835::B9Outcome out = fx.run(false);
    ASSERT_EQ(out.fin, circular1835::B9Outcome::Fin::Terminado)
        << fx.env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(fx.errores.empty()) << fx.errorTexts().join(u'\n').toStdString();

    const QStringList d = fx.records(u'D');
    ASSERT_EQ(d.size(), 4);
    for (const QString& r : d)
        EXPECT_EQ(r.size(), 108);
    EXPECT_EQ(d[0].left(11), u"1"_s + fx.rutEmpresa + fx.dvEmpresa);
    EXPECT_EQ(d[0].mid(71, 6), u"202403"_s);
    EXPECT_EQ(d[0].mid(77), QString(31, u' '));
    // In issuer, instrument and series order.
    EXPECT_EQ(d[1], b9(kRut + u"7"_s, u"ZLH-S1"_s, u"MHA"_s, 5, u"UF"_s, 4));
    EXPECT_EQ(d[2], b9(kRut + u"7"_s, u"ALH-S2"_s, u"MHB"_s, 5, u"UF"_s, 4));
    EXPECT_EQ(d[3], u"3000004"_s + QString(101, u' '));

    const QStringList t = fx.records(u'T');
    ASSERT_EQ(t.size(), 10);
    for (const QString& r : t)
        EXPECT_EQ(r.size(), 80);
    EXPECT_EQ(t[0], d[0].left(77) + u"   "_s);
    // ALH-S2 first whatever the order of file B9; both give 2.5 a coupon and 100 at the last.
    for (int s = 0; s < 2; ++s) {
        const QString ticker = s == 0 ? u"ALH-S2"_s : u"ZLH-S1"_s;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(t[s * 4 + k],
                      b10(kRut + u"7"_s, ticker, k, kFechas[k - 1], 2.5, k == 4 ? 100 : 0, k == 4 ? 0 : 100))
                << ticker.toStdString() << " " << k;
    }
    EXPECT_EQ(t[1].mid(52, 9), u"002500000"_s);
    EXPECT_EQ(t[4].mid(61, 19), u"+100000000000000000"_s);
    EXPECT_EQ(t[9], u"3000010"_s + QString(73, u' '));

    EXPECT_EQ(fx.lista.size(), 2u);
    EXPECT_EQ(fx.lista.begin()->first, u"ALH-S2"_s);
    EXPECT_TRUE(fx.env.ui().lastMessage().text.startsWith(
        u"El archivo T240331S.TXT ha sido creado exitósamente\nen la carpeta: "_s));
}

// The series are read once: their count for the progress is that of the rows read, not a second
// run of the selection.
TEST(B9B10File, TheSeriesAreSelectedOnceAndCountedAsRead) {
    Fixture fx;
    fx.serie({u"S1"_s});
    fx.serie({u"S2"_s, 1000, 4, 25});
    fx.tenencia({u"S1"_s, u"ZLH-S1"_s});
    fx.tenencia({u"S2"_s, u"ALH-S2"_s, u"MHB"_s});
    test::StatementLog log(fx.env.db());
    ASSERT_EQ(fx.run(false).fin, circular1835::B9Outcome::Fin::Terminado);
    if (!log.watching())
        GTEST_SKIP() << "only the embedded database's statements can be watched";
    int selecciones = 0;
    for (const QString& sql : log.texts()) {
        if (sql.contains(u"FROM YQ_SUP_1835_B1 b"_s)) {
            EXPECT_FALSE(sql.contains(u"COUNT(*)"_s)) << sql.toStdString();
            selecciones += log.runs(sql);
        }
    }
    EXPECT_EQ(selecciones, 1);
    EXPECT_EQ(fx.lista.size(), 2u);
}

// Holdings of one series come once each whatever the reasons they meet (mortgage bills of a bank
// bought in the period, and the instrument reported every month), and apart from their series by
// their instrument's equivalence and then their ticker, not in the order they were written.
TEST(B9B10File, AHoldingMeetingTwoReasonsComesOnceAndTiesFollowTheOtherColumns) {
    Fixture fx;
    fx.tenencia({u"S1"_s, u"ZLH-S1"_s, u"MHB"_s});
    fx.tenencia({u"S1"_s, u"ZLH-S1"_s, u"MHB"_s, u"CL"_s, u"VIDA01"_s, u"4"_s});  // the same, another folio
    fx.tenencia({u"S1"_s, u"BLH-S1"_s, u"MHB"_s, u"CL"_s, u"VIDA01"_s, u"3"_s});
    fx.tenencia({u"S1"_s, u"ALH-S1"_s, u"MHA"_s, u"CL"_s, u"VIDA01"_s, u"2"_s});
    fx.env.exec(
        u"INSERT INTO YQ_SYS_EQUIVALEN (CODIGO_PROCESO, CODIGO_OBJETO, CODIGO_SISTEMA, FECHA_DESDE, Codigo_Equiv)"
        " SELECT '1835-B9', 'INSTRUM', 'LH', '2024-01-01', 'MES' WHERE NOT EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN"
        " WHERE CODIGO_PROCESO = '1835-B9' AND CODIGO_OBJETO = 'INSTRUM' AND CODIGO_SISTEMA = 'LH')"_s);
    circular1835::B9Scope scope;
    scope.fechaInicial = fx.in.fechaInicial;
    scope.fechaProceso = fx.in.form.fechaProceso;
    scope.empresa = u"CORDILLERA"_s;
    scope.cartera = u"VIDA01"_s;
    scope.mhCleas = true;
    const circular1835::B9SelectionRows leidas = circular1835::readB9Selection(circular1835::b9Selection(scope));
    ASSERT_FALSE(leidas.error);
    QStringList filas;
    for (const circular1835::B9SelectionRow& r : leidas.rows)
        filas << r.Instrumento_Equiv.trimmed() + u' ' + r.Nemotecnico_Txt.trimmed();
    EXPECT_EQ(filas.join(u", "_s).toStdString(), "MHA ALH-S1, MHB BLH-S1, MHB ZLH-S1");
}

// With "Incluye Inversión Extranjera" each foreign holding of the period asks whether its ticker was
// reported at an earlier closing: that look-up searches the tickers, where reading every closing's
// rows for each holding would grow with the square of the holdings kept.
TEST(B9B10File, AForeignTickersEarlierClosingsAreSearchedNotRead) {
    Fixture fx;
    fx.in.inversionExtranjera = true;
    fx.serie({u"S1"_s});
    fx.tenencia({u"S1"_s, u"ZLH-S1"_s});
    test::StatementLog log(fx.env.db());
    ASSERT_EQ(fx.run(false).fin, circular1835::B9Outcome::Fin::Terminado);
    if (!log.watching())
        GTEST_SKIP() << "only the embedded database's plans can be read";
    QStringList seleccion;
    for (const QString& sql : log.texts())
        if (sql.contains(u"FROM YQ_SUP_1835_B1 b"_s))
            seleccion << sql;
    ASSERT_EQ(seleccion.size(), 1);
    ASSERT_TRUE(seleccion.front().contains(u"NOT EXISTS (SELECT 1 FROM YQ_SUP_1835_B1 p"_s));
    for (const test::FullScan& f : test::fullScans(fx.env.db(), seleccion, test::kSmallMasterTables))
        EXPECT_FALSE(f.table == u"YQ_SUP_1835_B1"_s && f.unsearched.isEmpty()) << f.step.toStdString();
}

TEST(B9B10File, IssuerRatesCurrencyAndNegativeAmountsFollowTheirRules) {
    Fixture fx;
    Serie negativa{u"NEG"_s};
    negativa.tasa = -1.25;
    negativa.amortizacionPrimera = -1.5;  // the balance grows by it, paid back at the last coupon
    Serie cero{u"CERO"_s};
    cero.tasa = 0;
    Serie euro{u"EUR"_s};
    euro.unidad = u"EUR"_s;  // no equivalence of process SVS-1835
    Serie fondo{u"FON"_s};
    fondo.unidad = u"EUR"_s;  // a fund-like code keeps it
    for (const Serie& s : {negativa, cero, euro, fondo})
        fx.serie(s);
    fx.tenencia({u"NEG"_s, u"T-NEG"_s, u"MHA"_s, u"US"_s});  // a foreign issuer
    fx.tenencia({u"CERO"_s, u"T-CERO"_s});
    fx.tenencia({u"EUR"_s, u"T-EUR"_s});
    Tenencia cfm{u"FON"_s, u"T-FON"_s};
    cfm.instrumento = u"CFM"_s;
    cfm.folio = u"9"_s;
    fx.env.exec(
        u"UPDATE YQ_FIN_DESCRIPTOR SET Codigo_Instrumento = 'CFM' WHERE Serie = 'FON';"
        "UPDATE YQ_FIN_DESARR SET Codigo_Instrumento = 'CFM' WHERE Serie = 'FON';"
        "UPDATE YQ_FIN_NEM_RFIJA SET Codigo_Instrumento = 'CFM' WHERE Serie = 'FON'"_s);
    fx.tenencia(cfm);
    ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);

    EXPECT_EQ(fx.detail(u'D', u"T-NEG"_s), b9(u"000000000E"_s, u"T-NEG"_s, u"MHA"_s, -1.25, u"UF"_s, 4));
    EXPECT_EQ(fx.detail(u'D', u"T-NEG"_s).mid(59, 9), u"-00012500"_s);
    EXPECT_EQ(fx.detail(u'D', u"T-CERO"_s).mid(59, 9), u"+00000000"_s);
    EXPECT_EQ(fx.detail(u'D', u"T-FON"_s).mid(76, 6), u"EUR   "_s);
    EXPECT_TRUE(fx.detail(u'D', u"T-EUR"_s).isEmpty());
    EXPECT_EQ(fx.errorTexts(),
              QStringList{u"Equivalencia(SVS-1835): |No existe Código de Equivalencia Para Moneda ;EUR"_s});
    EXPECT_EQ(fx.errores.rows().front().nemotecnico, u"T-EUR"_s);
    EXPECT_EQ(fx.records(u'D').size(), 5);  // three details: each record on its own line

    // -1.5 amortised at coupon 1: its sign, then 001500000; the interest is written without sign.
    const QString flujo = fx.detail(u'T', u"T-NEG"_s);
    EXPECT_EQ(flujo, b10(u"000000000E"_s, u"T-NEG"_s, 1, kFechas[0], 2.5, -1.5, 101.5));
    EXPECT_EQ(flujo.mid(61, 10), u"-001500000"_s);
}

TEST(B9B10File, ACleasSeriesWithAPrepaymentTableIsDescribedAndDevelopedTwice) {
    struct Case {
        const char* name;
        QString tipoPago;
        bool tabla;
        int descriptores;  // of the series in file B9
    };
    for (const Case& c : {Case{"prepayment table", u"NORMAL"_s, true, 2},
                          Case{"no table", u"NORMAL"_s, false, 0}, Case{"paid TD", u"TD"_s, false, 1}}) {
        SCOPED_TRACE(c.name);
        Fixture fx;
        Serie s{u"CL1"_s};
        s.opcion = u"V"_s;
        s.tipoPago = c.tipoPago;
        fx.serie(s);
        if (c.tabla)
            fx.desarrollo(u"YQ_FIN_DESARR_PREPAG"_s, s, 2);  // 5 a coupon
        fx.tenencia({u"CL1"_s, u"CLEAS-1"_s, u"CLEAS"_s});
        ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
        const auto d = fx.details(u'D');
        ASSERT_EQ(d.size(), c.descriptores);
        const QString company = fx.rutEmpresa + fx.dvEmpresa;
        if (c.descriptores == 0) {
            EXPECT_EQ(fx.errores.rows().size(), 1u);
            continue;
        }
        EXPECT_TRUE(fx.errores.empty()) << fx.errorTexts().join(u'\n').toStdString();
        EXPECT_EQ(d[0].second, b9(company, u"CLEAS-1"_s, u"CLEAS"_s, 5, u"UF"_s, 4, u"S"_s, u"20250104"_s));
        const auto t = fx.details(u'T');
        if (c.descriptores == 1) {
            EXPECT_EQ(t.size(), 4);
            continue;
        }
        EXPECT_EQ(d[1].second, b9(company, u"CLEAS-1R"_s, u"CLEAS"_s, 5, u"UF"_s, 4, u"S"_s, u"20250104"_s));
        ASSERT_EQ(t.size(), 8);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(t[k - 1].second,
                      b10(company, u"CLEAS-1"_s, k, kFechas[k - 1], 2.5, k == 4 ? 100 : 0, k == 4 ? 0 : 100));
            // The prepayment rows carry no dates: the ordinary coupon's.
            EXPECT_EQ(t[k + 3].second,
                      b10(company, u"CLEAS-1R"_s, k, kFechas[k - 1], 5, k == 4 ? 100 : 0, k == 4 ? 0 : 100));
        }
    }
}

TEST(B9B10File, ADescriptorWithoutBaseKeepsItsRecordAndGivesNoFlows) {
    Fixture fx;
    fx.serie({u"B0"_s});
    fx.serie({u"OK"_s});
    fx.tenencia({u"B0"_s, u"T-B0"_s});
    fx.tenencia({u"OK"_s, u"T-OK"_s});
    fx.env.exec(u"UPDATE YQ_FIN_DESCRIPTOR SET Base_Original = 0 WHERE Serie = 'B0'"_s);
    ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
    EXPECT_FALSE(fx.detail(u'D', u"T-B0"_s).isEmpty());
    const auto t = fx.details(u'T');
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.front().first, u"T-OK"_s);
    EXPECT_TRUE(
        fx.errorTexts().contains(u"Lectura de Descriptor|Base Conversión en descriptor BESTADO - LH - B0"_s))
        << fx.errorTexts().join(u'\n').toStdString();
    EXPECT_EQ(fx.records(u'T').last(), u"3000006"_s + QString(73, u' '));
}

TEST(B9B10File, VariableMaturitiesComeFromTheTickersDatesAndAMissingOneLeavesTheSeriesOut) {
    Fixture fx;
    Serie s{u"VA1"_s};
    s.vencimiento = u"VA"_s;
    fx.serie(s);
    fx.tenencia({u"VA1"_s, u"T-VA"_s});
    const QStringList fechas{u"2024-07-10"_s, u"2025-01-10"_s, u"2025-07-11"_s, u"2026-01-12"_s};
    for (int k = 1; k <= 4; ++k)
        fx.env.exec(
            u"INSERT INTO YQ_FIN_NEM_FECHAS (Codigo_Nemotecnico, Fecha_Vig, Nro_Cupon, Fecha_Vencimiento)"
            " VALUES ('NEM-VA1', NULL, %1, '%2')"_s.arg(k)
                .arg(fechas[k - 1]));
    ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
    EXPECT_EQ(fx.detail(u'D', u"T-VA"_s).mid(85, 2), u"CV"_s) << fx.errorTexts().join(u'\n').toStdString();
    const auto t = fx.details(u'T');
    ASSERT_EQ(t.size(), 4);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(t[k - 1].second.mid(41, 11), fixed::padded(k, 3) + QString(fechas[k - 1]).remove(u'-'));

    // Without the date of coupon 3 the series cannot be developed: no descriptor, no flows, one error row.
    fx.env.exec(u"DELETE FROM YQ_FIN_NEM_FECHAS WHERE Nro_Cupon = 3"_s);
    ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
    EXPECT_TRUE(fx.details(u'D').isEmpty());
    EXPECT_TRUE(fx.details(u'T').isEmpty());
    ASSERT_EQ(fx.errores.rows().size(), 1u);
    EXPECT_TRUE(fx.errores.rows().front().error.contains(u"cupon 3"_s))
        << fx.errorTexts().join(u'\n').toStdString();
}

TEST(B9B10File, EmptySelectionAndTheExternalRowsOfThePeriod) {
    for (bool cargaExt : {false, true}) {
        SCOPED_TRACE(cargaExt);
        Fixture fx;
        fx.env.exec(
            u"INSERT INTO YQ_EXTERNA_B9 VALUES (202403, 76123456, 'K', 'EXT-1', 'BE', 20230115, -0.5, 3.25, "
            u"'US$', 360,"
            " 'CC', 10, 6, 'S', 'I', ' ', 0, 2);"
            "INSERT INTO YQ_EXTERNA_B9 VALUES (202402, 1, 'K', 'OTRO', 'BE', 20230115, 1, 1, 'UF', 365, "
            "'CC', 1, 6,"
            " 'C', 'I', ' ', 0, 0);"
            "INSERT INTO YQ_EXTERNA_B10 VALUES (202403, 76123456, 'K', 'EXT-1', 2, '20240715 00:00', 1.25, "
            "-3,"
            " 97);"
            "INSERT INTO YQ_EXTERNA_B10 VALUES (202403, 76123456, 'K', 'EXT-1', 1, '20240115', 1.2, 0, 100)"_s);
        if (cargaExt)
            fx.env.exec(
                u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT')"_s);
        ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
        const QStringList d = fx.records(u'D');
        const QStringList t = fx.records(u'T');
        if (!cargaExt) {
            EXPECT_EQ(d.size(), 2);
            EXPECT_EQ(d[1], u"3000002"_s + QString(101, u' '));
            EXPECT_EQ(t.size(), 2);
            EXPECT_EQ(t[1], u"3000002"_s + QString(73, u' '));
            continue;
        }
        ASSERT_EQ(d.size(), 3);
        EXPECT_EQ(d[1], u"2076123456KEXT-1"_s + QString(25, u' ') +
                            u"BE        20230115-0000500000032500US$   360CC"
                            u"0100006SI 00000000002"_s);
        ASSERT_EQ(t.size(), 4);
        EXPECT_EQ(t[1],
                  u"2076123456KEXT-1"_s + QString(25, u' ') + u"00120240115001200000+000000000100000000"_s);
        EXPECT_EQ(t[2],
                  u"2076123456KEXT-1"_s + QString(25, u' ') + u"00220240715001250000-003000000097000000"_s);
        EXPECT_EQ(t[3].left(7), u"3000004"_s);
    }
}

TEST(B9B10File, MissingInputsAreRefusedBeforeAnythingIsWritten) {
    Fixture fx;
    struct Case {
        std::function<void(circular1835::B9Inputs&)> change;
        QString message;
        circular1835::B9Outcome::Foco foco;
    };
    using F = circular1835::B9Outcome::Foco;
    const Case cases[] = {
        {[](auto& i) { i.form.cartera.clear(); }, u" Debe Seleccionar una Cartera"_s, F::Cartera},
        {[](auto& i) { i.fechaInicial = 0; }, u"Seleccione Fecha Inicial"_s, F::FechaInicial},
        {[](auto& i) { i.form.fechaProceso = 0; }, u"Seleccione Fecha Proceso"_s, F::FechaProceso},
        {[](auto& i) { i.form.directorioDestino.clear(); }, u"Seleccione Directorio destino"_s,
         F::Directorio},
        {[](auto& i) { i.mhCleas = false; }, u"Seleccione MH,Cleas o Inversión Extranjera"_s, F::MHCleas},
        {[](auto& i) { i.form.cartera = u"NOEXISTE"_s; }, u"No Existe Información para CarteraNOEXISTE"_s,
         F::Ninguno},
    };
    for (const Case& c : cases) {
        circular1835::B9Inputs in = fx.in;
        c.change(in);
        const circular1835::B9Outcome out =
            circular1835::generaArchivosB9B10(in, true, fx.errores, fx.lista, fx.env.ui(), fx.progress);
        EXPECT_EQ(out.fin, circular1835::B9Outcome::Fin::Detenido);
        EXPECT_EQ(out.foco, c.foco);
        EXPECT_EQ(fx.env.ui().lastMessage().text, c.message);
        EXPECT_EQ(fx.env.ui().lastMessage().title, kDir);
    }
    EXPECT_TRUE(QDir(fx.dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(B9B10File, ANoToEitherQuestionOrAFailureHalfWayLeavesBothEarlierFiles) {
    Fixture fx;
    fx.env.exec(
        u"INSERT INTO YQ_SYS_TRAN_IMPLIC (Codigo_Transaccion, Implicancia) VALUES ('CORDILLERA', 'CARGAEXT')"_s);
    fx.serie({u"S1"_s});
    fx.tenencia({u"S1"_s, u"T-S1"_s});
    ASSERT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Terminado);
    const QStringList d = fx.records(u'D'), t = fx.records(u'T');
    fx.serie({u"S2"_s});
    fx.tenencia({u"S2"_s, u"T-S2"_s});

    // "No" to the flows file's question: the descriptor file is not touched either.
    fx.env.ui().answerQuestion(true);
    fx.env.ui().answerQuestion(false);
    EXPECT_EQ(fx.run(false).fin, circular1835::B9Outcome::Fin::Detenido);
    EXPECT_EQ(fx.records(u'D'), d);
    EXPECT_EQ(fx.records(u'T'), t);

    // Both files complete, the flows file's publication fails after the descriptor file's was
    // noted: neither replaces its earlier file.
    test::inject(fx.env, test::Fault::raise(u"YQ_SYS_REEMPLAZO_ARCHIVO"_s, 2, u"UPDATE"_s));
    EXPECT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Fallido);
    EXPECT_TRUE(fx.env.ui().contains(test::kInjectedFault));
    EXPECT_EQ(fx.records(u'D'), d);
    EXPECT_EQ(fx.records(u'T'), t);
    EXPECT_EQ(QDir(fx.dir.path()).entryList(QDir::Files).size(), 2);

    // The external flows' table gone: the run fails after file B9 and the flows were written.
    test::inject(fx.env, test::Fault::dropTable(u"YQ_EXTERNA_B10"_s));
    EXPECT_EQ(fx.run().fin, circular1835::B9Outcome::Fin::Fallido);
    EXPECT_GE(test::databaseErrorBoxes(fx.env), 1);
    EXPECT_EQ(fx.records(u'D'), d);
    EXPECT_EQ(fx.records(u'T'), t);
    EXPECT_EQ(QDir(fx.dir.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
