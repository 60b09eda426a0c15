// The XML files of the Annex 4 window: written for the demo run of 28/06/2024 where the user saves
// them, and read back as the supervisor's loader reads them.

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include "Anexo4Run.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/dialogs/ModalDialog.h"
#include "support/Dates.h"
#include "support/LocaleGuard.h"
#include "tsa/annex4/Anexo4Xml.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/engine/MonthlyBuckets.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using tsa::annex4::TFrmAnexo4;

// An element read back: its name, attributes ("a=v" in order), text, children.
struct Nodo {
    QString nombre;
    QStringList atributos;
    QString texto;
    std::vector<Nodo> hijos;

    QString atributo(const QString& a) const {
        for (const QString& x : atributos)
            if (x.startsWith(a + u'='))
                return x.mid(a.size() + 1);
        return u"<none>"_s;
    }
    // "name: text" of each child, to compare a leaf list at once.
    std::string hojas() const {
        QStringList out;
        for (const Nodo& h : hijos)
            out << h.nombre + u':' + h.texto;
        return out.join(u' ').toStdString();
    }
};

struct Documento {
    QString version, encoding;
    bool standalone = false;
    Nodo raiz;
    QString error;
    QByteArray bytes;
};

Nodo leeNodo(QXmlStreamReader& r) {
    Nodo n;
    n.nombre = r.name().toString();
    for (const QXmlStreamAttribute& a : r.attributes())
        n.atributos << a.name().toString() + u'=' + a.value().toString();
    while (r.readNext() != QXmlStreamReader::EndElement && !r.hasError()) {
        if (r.isStartElement())
            n.hijos.push_back(leeNodo(r));
        else if (r.isCharacters() && !r.isWhitespace())
            n.texto += r.text();
    }
    return n;
}

Documento lee(const QString& archivo) {
    Documento d;
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        d.error = u"missing"_s;
        return d;
    }
    d.bytes = f.readAll();
    QXmlStreamReader r(d.bytes);
    while (!r.atEnd() && !r.hasError()) {
        r.readNext();
        if (r.isStartDocument()) {
            d.version = r.documentVersion().toString();
            d.encoding = r.documentEncoding().toString();
            d.standalone = r.isStandaloneDocument();
        } else if (r.isStartElement()) {
            d.raiz = leeNodo(r);
        }
    }
    if (r.hasError())
        d.error = r.errorString();
    return d;
}

// The shape of an amount written with at most 'decimals' decimals: "." before them, no trailing
// zero, no thousands separator.
bool formaDeMonto(const QString& text, int decimals) {
    return QRegularExpression(u"^-?(0|[1-9][0-9]*)(\\.[0-9]{0,%1}[1-9])?$"_s.arg(decimals - 1))
        .match(text)
        .hasMatch();
}

TEST(Anexo4XmlNames, TaxNumbersSplitAtTheirSeparator) {
    const struct {
        const char* credencial;
        const char* rut;
        const char* dv;
    } casos[] = {
        {"96812370-K", "96812370", "K"},
        {"96812370 K", "96812370", "K"},
        {"96812370_K", "96812370", "K"},
        {"96812370-K 1", "96812370", "K 1"},  // everything after the separator
        {"968123705", "968123705", ""},       // no separator: no check digit
        {"96.812.370-K", "", ""},
        {"AB123-4", "", ""},
        {"-K", "", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(tsa::annex4::Obtiene_NroRut(QString::fromUtf8(c.credencial)).toStdString(), c.rut)
            << c.credencial;
        EXPECT_EQ(tsa::annex4::Obtiene_DvRut(QString::fromUtf8(c.credencial)).toStdString(), c.dv)
            << c.credencial;
    }
}

TEST(Anexo4XmlNames, TheSuggestedNamesCarryThePeriodAndTheServersTime) {
    const TDateTime fecha = test::dmy(31, 3, 2024);
    const TDateTime servidor = test::dmy(2, 4, 2024) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
    using tsa::annex4::nombreArchivoXml;
    EXPECT_EQ(nombreArchivoXml(2, fecha, servidor).toStdString(),
              "Pasivos_Netos2024-03_2024-04-02T14-05-09.XML");
    EXPECT_EQ(nombreArchivoXml(3, fecha, servidor).toStdString(),
              "Suficiencia_Activos2024-03_2024-04-02T14-05-09.XML");
    EXPECT_EQ(nombreArchivoXml(4, fecha, servidor).toStdString(), "TSA_fa_2024-03.XML");
    EXPECT_EQ(nombreArchivoXml(7, fecha, servidor).toStdString(), "TSA_b1_2024-03.XML");
    EXPECT_EQ(nombreArchivoXml(8, fecha, servidor).toStdString(),
              "Reservas_Tecnicas2024-03_2024-04-02T14-05-09.XML");
    EXPECT_TRUE(nombreArchivoXml(0, fecha, servidor).isEmpty());
}

class Anexo4Xml : public tsa_test::Anexo4Form {
  protected:
    // Presses "XML" for the item, saving where the test says; the document read back.
    Documento xml(int item, const QString& nombre = u"anexo4.xml"_s) {
        w->setItem(item);
        const QString archivo = temp.filePath(nombre);
        env.ui().answerFileName(archivo);
        if (!w->Button3Click())
            return Documento{{}, {}, false, {}, u"not written"_s, {}};
        EXPECT_EQ(w->Button1->isEnabled(), item != 8);  // Table 4 has no sheet
        EXPECT_TRUE(w->Button3->isEnabled());
        const Documento d = lee(archivo);
        EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        EXPECT_TRUE(d.bytes.startsWith(R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)"))
            << d.bytes.left(80).toStdString();
        EXPECT_EQ(d.encoding.toStdString(), "ISO-8859-1");
        EXPECT_TRUE(d.standalone);
        // The company of the demo: 96812370-K.
        EXPECT_EQ(d.raiz.atributos.join(u' ').toStdString(), "rutcia=96812370 dvcia=K periodo=2024-06");
        return d;
    }
};

TEST_F(Anexo4Xml, TheLiabilitiesGoOneMonthAPieceWithPointDecimalsWhateverTheRegionalFormat) {
    const test::LocaleGuard chile(QLocale(QLocale::Spanish, QLocale::Chile));
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_FLUJOS_PASIVOS (PROCESO, FECHA_PROCESO, ORIGEN_FLUJO, CODIGO_FLUJO, TRAMO, "
        u"VALOR_FLUJO_ORIGINAL,"
        " GASTOS_OPERACIONALES, AJUSTES, VALOR_FLUJO_AJUSTADO) VALUES ('PROC-TSA', '2024-06-28', 'PASIVOS', "
        "'X', 5, 10.5, 0.00004,"
        " -0.12345, 0)"_s);
    const Documento d = xml(2);
    EXPECT_EQ(d.raiz.nombre.toStdString(), "Flujos_Pasivos_Tsa");
    ASSERT_EQ(d.raiz.hijos.size(), 4u);
    const Nodo& m1 = d.raiz.hijos[0];
    EXPECT_EQ(m1.nombre.toStdString(), "meses");
    EXPECT_EQ(m1.atributo(u"mes"_s).toStdString(), "1");
    EXPECT_EQ(m1.hojas(), "pasivosret:40000000 gastos:1000000 ajuste:0 pasivos:41000000");
    EXPECT_EQ(d.raiz.hijos[2].hojas(), "pasivosret:40000000 gastos:1000000 ajuste:-500000 pasivos:40500000");
    // Four decimals at most, rounded half away from zero: 10.5 + 0.00004 - 0.12345 = 10.37659.
    EXPECT_EQ(d.raiz.hijos[3].atributo(u"mes"_s).toStdString(), "5");
    EXPECT_EQ(d.raiz.hijos[3].hojas(), "pasivosret:10.5 gastos:0 ajuste:-0.1235 pasivos:10.3766");
    // The suggested name: the period, then the server's date and time.
    QString sugerido;
    for (const core::UiMessage& m : env.ui().messages())
        if (m.kind == core::UiMessageKind::SaveFileName)
            sugerido = m.text;
    EXPECT_TRUE(
        QRegularExpression(u"/Pasivos_Netos2024-06_\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.XML$"_s)
            .match(sugerido)
            .hasMatch())
        << sugerido.toStdString();
    EXPECT_TRUE(sugerido.startsWith(temp.path()));
}

TEST_F(Anexo4Xml, TheSufficiencyAnalysisTakesItsFiguresFromTheFirstMonth) {
    const Documento d = xml(3);
    EXPECT_EQ(d.raiz.nombre.toStdString(), "Suficiencia_Activos_Tsa");
    ASSERT_EQ(d.raiz.hijos.size(), 1u);
    const Nodo& analisis = d.raiz.hijos[0];
    EXPECT_EQ(analisis.nombre.toStdString(), "analisis");
    const double suficiencia =
        test::tableRows(env, u"SELECT SUFICIENCIA FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s).toDouble();
    const QString texto = analisis.atributo(u"suficiencia_insuficiencia"_s);
    EXPECT_TRUE(formaDeMonto(texto, 2)) << texto.toStdString();
    EXPECT_NEAR(texto.toDouble(), suficiencia, 0.005);
    // The run's rate of return: the month differences, discounted at it, add up to nothing. On the
    // demo they fall as the rate rises, and the rate is still found.
    const double tir =
        test::tableRows(env, u"SELECT tir FROM YQ_SUP_TSA_FLUJOS_RES WHERE TRAMO = 1"_s).toDouble();
    EXPECT_NEAR(analisis.atributo(u"tir_reinversion"_s).toDouble(), tir, 0.005);
    core::Query meses(env.db());
    meses.exec(u"SELECT TRAMO, DIFERENCIA FROM YQ_SUP_TSA_FLUJOS_RES ORDER BY TRAMO"_s);
    double descontado = 0, aCero = 0, enTir = 0;
    while (meses.next()) {
        TDateTime dia = 0;
        tsa::ObtieneFechaPorTramo(tsa_test::kFecha, meses.asInt(0), dia);
        const double anos = (dia - tsa_test::kFecha) / 365;
        descontado += meses.asDouble(1) / std::pow(1 + tir / 100, anos);
        aCero += meses.asDouble(1);
        enTir += meses.asDouble(1) / std::pow(1 + (tir + 1) / 100, anos);
    }
    EXPECT_NEAR(descontado, 0, 1e-3);
    EXPECT_GT(aCero, 0);
    EXPECT_LT(enTir, 0);
    // Every month of the summary, the first included, inside the analysis.
    EXPECT_EQ(analisis.hijos.size(), 14u);
    EXPECT_EQ(analisis.hijos[0].atributo(u"mes"_s).toStdString(), "1");
    // Each figure to the cent of the run's summary, in its month's order.
    const QStringList resumen =
        test::tableRows(env,
                        u"SELECT ACTIVO, PASIVO, DIFERENCIA, ACUMULADO, FLUJOS_DISPONIBLES"
                        " FROM YQ_SUP_TSA_FLUJOS_RES ORDER BY TRAMO"_s)
            .split(u',');
    ASSERT_EQ(resumen.size(), 14);
    for (int m = 0; m < 14; ++m) {
        const QStringList esperado = resumen[m].split(u'|');
        ASSERT_EQ(analisis.hijos[m].hijos.size(), 5u);
        for (int c = 0; c < 5; ++c) {
            const QString texto = analisis.hijos[m].hijos[c].texto;
            EXPECT_TRUE(formaDeMonto(texto, 2)) << texto.toStdString();
            EXPECT_NEAR(texto.toDouble(), esperado[c].toDouble(), 0.005) << m << " " << c;
        }
    }
    EXPECT_EQ(analisis.hijos[1].hijos[0].nombre.toStdString(), "activos_ajustados");
    EXPECT_EQ(analisis.hijos[1].hijos[4].nombre.toStdString(), "flujos_disponibles");
}

TEST_F(Anexo4Xml, TheAssetFlowsGoByGroupRatingAndIncorporation) {
    const Documento d = xml(4);
    EXPECT_EQ(d.raiz.nombre.toStdString(), "Flujos_Activos_Tsa");
    ASSERT_EQ(d.raiz.hijos.size(), 2u);
    // The groups of the demo's classification in the order of their descriptions, each named by the
    // code between its brackets.
    const Nodo& inmuebles = d.raiz.hijos[0];
    EXPECT_EQ(inmuebles.atributos.join(u' ').toStdString(), "agrupa=BR clasifriesgo= tipincorpora=V");
    ASSERT_EQ(inmuebles.hijos.size(), 1u);
    EXPECT_EQ(inmuebles.hijos[0].hojas(), "fujoorig:5000000 ajusdefault:0 ajusprepago:0 flujojust:4800000");
    const Nodo& estatales = d.raiz.hijos[1];
    EXPECT_EQ(estatales.atributos.join(u' ').toStdString(), "agrupa=EST clasifriesgo=AAA tipincorpora=F");
    ASSERT_EQ(estatales.hijos.size(), 12u);
    EXPECT_EQ(estatales.hijos[0].atributo(u"mes"_s).toStdString(), "2");
    double total = 0;
    for (const Nodo& m : estatales.hijos) {
        EXPECT_TRUE(formaDeMonto(m.hijos[0].texto, 4)) << m.hijos[0].texto.toStdString();
        total += m.hijos[0].texto.toDouble();
    }
    EXPECT_NEAR(
        total,
        test::tableRows(
            env,
            u"SELECT SUM(VALOR_FLUJO_ORIGINAL_MC) FROM YQ_SUP_TSA_FLUJOS_DET_NEW WHERE INSTRUMENTO = 'BCU'"_s)
            .toDouble(),
        0.001);

    // An unclassified instrument: the error report instead of a file.
    env.exec(u"DELETE FROM YQ_SYS_CLASIF_OBJ WHERE Elemento = 'ARRIENDO'"_s);
    QStringList informe;
    session::DialogScript script;
    script.then([&informe](QDialog& d) { informe << d.windowTitle(); });
    EXPECT_FALSE(w->Button3Click());
    EXPECT_EQ(session::pendingDialogDrivers(), 0);
    EXPECT_EQ(informe.size(), 1);
    EXPECT_EQ(w->datos.T_Paradox.asString(u"Error"_s).toStdString(),
              "No existe Clasificación del Instrumento : ARRIENDO");
    EXPECT_TRUE(QDir(temp.path()).entryList({u"*.xml"_s}).size() == 1);
    EXPECT_TRUE(w->Button3->isEnabled());
}

TEST_F(Anexo4Xml, TheReservesOfThePeriodOrNoFile) {
    env.exec(u"DELETE FROM YQ_SUP_TSA_RESTECPAT"_s);
    w->setItem(8);
    env.ui().answerFileName(temp.filePath(u"reservas.xml"_s));
    EXPECT_FALSE(w->Button3Click());
    EXPECT_EQ(env.ui().lastMessage().text.toStdString(), "No Existe Información");
    EXPECT_FALSE(QFile::exists(temp.filePath(u"reservas.xml"_s)));
    EXPECT_TRUE(w->Button3->isEnabled());
    env.exec(
        u"INSERT INTO YQ_SUP_TSA_RESTECPAT VALUES ('CORDILLERA', '2024-06-28', 1500.25, 2000, 1499.99999, 0, "
        u"3500.123456);"
        "INSERT INTO YQ_SUP_TSA_RESTECPAT VALUES ('OTRA', '2024-06-28', 1, 1, 1, 1, 1)"_s);
    const Documento d = xml(8);
    EXPECT_EQ(d.raiz.nombre.toStdString(), "Tsa_mto_activo_a_incluir");
    ASSERT_EQ(d.raiz.hijos.size(), 1u);
    EXPECT_EQ(d.raiz.hijos[0].hojas(),
              "rt_TSA:1500.25 patrimonio_neto:2000 rt_eeff:1500 reserva_valor_del_fondo:0 "
              "total_activos_TSA:3500.1235");
}

TEST_F(Anexo4Xml, ACancelledDialogOrAnUnwritableFolderLeavesNoFile) {
    w->setItem(2);
    env.ui().answerFileName(QString());
    EXPECT_FALSE(w->Button3Click());
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(w->Button3->isEnabled());
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty());
    // A file that cannot be created is said so; an existing file is replaced whole.
    env.ui().answerFileName(temp.filePath(u"no/existe/anexo.xml"_s));
    EXPECT_FALSE(w->Button3Click());
    EXPECT_EQ(env.ui().lastMessage().kind, core::UiMessageKind::Error);
    QFile previo(temp.filePath(u"anexo4.xml"_s));
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write(QByteArray(100000, 'x'));
    previo.close();
    EXPECT_EQ(xml(2).raiz.hijos.size(), 3u);
    // A date typed with letters is refused before anything is asked.
    w->EdfechaProceso->setText(u"ab/06/2024"_s);
    EXPECT_FALSE(w->Button3Click());
    EXPECT_FALSE(env.ui().hasPendingAnswers());
}

// Table 7 over operations gathered by hand: the demo closing has none in file B1.
TEST_F(Anexo4Xml, TheIncludedOperationsListTheirItemsAndTextsKeepTheirCharacters) {
    tsa::annex4::Anexo4Datos datos;
    const struct {
        const char* codigo;
        const char* folio;
        double item;
        const char* prepago;
        double tasa;
    } filas[] = {{"COMPRA", "20", 2, "D", 4.256},
                 {"COMPRA", "100", 1, "N", 9},
                 {"COMPRA", "20", 1, "N", 3},
                 {"VENTA", "20", 3, "D", 1}};
    for (const auto& f : filas) {
        datos.Tbl_Tabla7.append();
        datos.Tbl_Tabla7.setValue(u"Codigo Operacion"_s, QString::fromUtf8(f.codigo));
        datos.Tbl_Tabla7.setValue(u"Folio_Interno"_s, QString::fromUtf8(f.folio));
        datos.Tbl_Tabla7.setValue(u"Item"_s, f.item);
        datos.Tbl_Tabla7.setValue(u"IDENTIFICACION_PREPAGO"_s, QString::fromUtf8(f.prepago));
        datos.Tbl_Tabla7.setValue(u"TASA_PREPAGO_PROMEDIO"_s, f.tasa);
        datos.Tbl_Tabla7.setValue(u"TIPO_INCORPORACION"_s, u"F"_s);
        datos.Tbl_Tabla7.post();
    }
    tsa::annex4::Anexo4Args args;
    args.fecha = test::dmy(28, 6, 2024);
    args.empresa = u"CORDILLERA"_s;
    tsa::annex4::Anexo4Xml writer(datos);
    ASSERT_TRUE(writer.escribe(7, args, temp.filePath(u"b1.xml"_s)));
    Documento d = lee(temp.filePath(u"b1.xml"_s));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.raiz.nombre.toStdString(), "Activos_Incluidos_B1");
    // Folios in their text order; an operation's items under it alone.
    QStringList omd;
    for (const Nodo& o : d.raiz.hijos) {
        QStringList items;
        for (const Nodo& i : o.hijos)
            items << i.atributo(u"itemope"_s) + u':' + QString::fromStdString(i.hojas());
        omd << o.atributo(u"codope"_s) + u'/' + o.atributo(u"folioope"_s) + u'[' + items.join(u"; "_s) + u']';
    }
    EXPECT_EQ(
        omd.join(u' ').toStdString(),
        "COMPRA/100[1:idprepago:N tasprepag:0 tipincorpora:F] "
        "COMPRA/20[1:idprepago:N tasprepag:0 tipincorpora:F; 2:idprepago:D tasprepag:4.26 tipincorpora:F] "
        "VENTA/20[3:idprepago:D tasprepag:1 tipincorpora:F]");

    // Table 5 with texts outside the ASCII range: one byte each in ISO-8859-1, or a character
    // reference where that encoding has none; read back as written.
    datos.Tbl_Tabla5.append();
    datos.Tbl_Tabla5.setValue(u"codigo_grupo"_s, u"Línea € [Ñ€]"_s);
    datos.Tbl_Tabla5.setValue(u"clasif_riesgo"_s, u"AAA"_s);
    datos.Tbl_Tabla5.setValue(u"tipo_incorporacion"_s, u"F"_s);
    datos.Tbl_Tabla5.setValue(u"numero_mes"_s, 1.0);
    datos.Tbl_Tabla5.post();
    datos.Tbl_Tabla5.append();
    datos.Tbl_Tabla5.setValue(u"codigo_grupo"_s, u"Sin código"_s);
    datos.Tbl_Tabla5.setValue(u"numero_mes"_s, 1.0);
    datos.Tbl_Tabla5.post();
    ASSERT_TRUE(writer.escribe(4, args, temp.filePath(u"fa.xml"_s)));
    d = lee(temp.filePath(u"fa.xml"_s));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    ASSERT_EQ(d.raiz.hijos.size(), 2u);
    EXPECT_EQ(d.raiz.hijos[0].atributo(u"agrupa"_s).toStdString(), "Ñ€");
    EXPECT_EQ(d.raiz.hijos[1].atributo(u"agrupa"_s).toStdString(), "");
    EXPECT_TRUE(d.bytes.contains("agrupa=\"\xD1&#8364;\""));
    EXPECT_EQ(d.raiz.hijos[0].hijos[0].hojas(), "fujoorig:0 ajusdefault:0 ajusprepago:0 flujojust:0");
}

}  // namespace
