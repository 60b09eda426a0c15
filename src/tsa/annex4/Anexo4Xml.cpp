// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/annex4/Anexo4Xml.h"

#include <QXmlStreamWriter>

#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace tsa::annex4 {

namespace {

const QString kCaption = QStringLiteral("Genera Anexo 4");

// Amounts with up to 'decimals' decimals, "." before them, no trailing zeros and no thousands
// separator, whatever the session's regional format.
QString monto(double value, int decimals) {
    QString text = core::FormatFixed(value, decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}
QString F4(double value) {
    return monto(value, 4);
}
QString F2(double value) {
    return monto(value, 2);
}
// A month or an item number in its shortest decimal form.
QString numero(double value) {
    return core::FormatGeneral(value, u'.');
}

// The serialised document as ISO-8859-1 text: a character that encoding lacks becomes a character
// reference, which stands only where the writer put text or attribute values.
QString latin1(const QString& xml) {
    QString out;
    out.reserve(xml.size());
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const char16_t c = xml.at(i).unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(QChar(c));
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, xml.at(++i).unicode());
        out += QStringLiteral("&#%1;").arg(static_cast<uint>(code));
    }
    return out;
}

void elemento(QXmlStreamWriter& xml, const QString& nombre, const QString& texto) {
    xml.writeTextElement(nombre, texto);
}

// The memory table's rows in the given order, on a copy so the window's table keeps its own.
core::MemTable ordenada(const core::MemTable& tabla, const QStringList& campos) {
    core::MemTable copia(tabla.name());
    copia.copyFrom(tabla);
    copia.sort(campos);
    return copia;
}

// How many characters of a tax number come before its separator: the first "-" that comes before
// any blank, else the first "_" before any blank, else the first blank (120 when there is none); -1
// when those characters are not all digits.
qsizetype largoNumero(const QString& S) {
    const auto posicion = [&S](QChar separador) {
        const qsizetype p = S.indexOf(separador);
        return p < 0 ? qsizetype(120) : p;
    };
    const qsizetype pd = posicion(u'-'), ps = posicion(u' '), pu = posicion(u'_');
    const qsizetype n = ps > pd && pd > 0 ? pd : ps > pu && pu > 0 ? pu : ps;
    for (const QChar c : S.left(n))
        if (c < u'0' || c > u'9')
            return -1;
    return n;
}

}  // namespace

QString Obtiene_NroRut(const QString& S) {
    return largoNumero(S) < 0 ? QString() : S.left(largoNumero(S));
}

QString Obtiene_DvRut(const QString& S) {
    return largoNumero(S) < 0 ? QString() : S.mid(largoNumero(S) + 1);
}

bool tieneXml(int item) {
    return item == 2 || item == 3 || item == 4 || item == 7 || item == 8;
}

QString nombreArchivoXml(int item, TDateTime fecha, TDateTime servidor) {
    const QString T1 = core::ToQDate(fecha).toString(QStringLiteral("yyyy-MM"));
    const QDateTime ahora = core::ToQDateTime(servidor);
    const QString T2T3 = QLatin1Char('_') + ahora.date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QLatin1Char('T') + ahora.time().toString(QStringLiteral("HH-mm-ss"));
    switch (item) {
        case 2:
            return QStringLiteral("Pasivos_Netos") + T1 + T2T3 + QStringLiteral(".XML");
        case 3:
            return QStringLiteral("Suficiencia_Activos") + T1 + T2T3 + QStringLiteral(".XML");
        case 4:
            return QStringLiteral("TSA_fa_") + T1 + QStringLiteral(".XML");
        case 7:
            return QStringLiteral("TSA_b1_") + T1 + QStringLiteral(".XML");
        case 8:
            return QStringLiteral("Reservas_Tecnicas") + T1 + T2T3 + QStringLiteral(".XML");
        default:
            return QString();
    }
}

bool Anexo4Xml::escribe(int item, const Anexo4Args& args, const QString& archivo) {
    const char* raiz = item == 2   ? "Flujos_Pasivos_Tsa"
                       : item == 3 ? "Suficiencia_Activos_Tsa"
                       : item == 4 ? "Flujos_Activos_Tsa"
                       : item == 7 ? "Activos_Incluidos_B1"
                       : item == 8 ? "Tsa_mto_activo_a_incluir"
                                   : nullptr;
    if (!raiz)
        return false;

    QString credencial;
    {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT a.credencial FROM YQ_SYS_IDENTIDAD a WHERE a.codigo_identidad = :sEmpresa"));
        q.bind(QStringLiteral(":sEmpresa"), args.empresa);
        q.exec();
        if (q.next())
            credencial = q.asString(0);
    }

    QList<QList<double>> reservas;
    if (item == 8) {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT RT_TSA, PATRIMONIO_NETO, RT_EEFF, RESERVA_VALOR_FONDO, TOTAL_ACTIVOS_TSA"
            " FROM YQ_SUP_TSA_RESTECPAT WHERE PERIODO = :Periodo AND EMPRESA = :Empresa ORDER BY Periodo"));
        q.bindDate(QStringLiteral(":Periodo"), args.fecha);
        q.bind(QStringLiteral(":Empresa"), args.empresa);
        q.exec();
        while (q.next()) {
            QList<double> fila;
            for (int c = 0; c < 5; ++c)
                fila << q.value(c).toDouble();
            reservas << fila;
        }
        if (reservas.isEmpty()) {
            core::ui().information(kCaption, QStringLiteral("No Existe Información"));
            return false;
        }
    }

    QString texto;
    QXmlStreamWriter xml(&texto);
    // The declaration names the file's encoding, which the writer leaves out of text it keeps in
    // memory; it must open the file, before the formatting's first line break.
    xml.writeProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\""));
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QString::fromLatin1(raiz));
    xml.writeAttribute(QStringLiteral("rutcia"), Obtiene_NroRut(credencial));
    xml.writeAttribute(QStringLiteral("dvcia"), Obtiene_DvRut(credencial));
    xml.writeAttribute(QStringLiteral("periodo"),
                       core::ToQDate(args.fecha).toString(QStringLiteral("yyyy-MM")));
    switch (item) {
        case 2:
            tabla2(xml);
            break;
        case 3:
            tabla3(xml);
            break;
        case 4:
            tabla5(xml);
            break;
        case 7:
            tabla7(xml);
            break;
        case 8:
            for (const QList<double>& fila : reservas) {
                xml.writeStartElement(QStringLiteral("montos"));
                const char* nombres[] = {"rt_TSA", "patrimonio_neto", "rt_eeff", "reserva_valor_del_fondo",
                                         "total_activos_TSA"};
                for (int c = 0; c < 5; ++c)
                    elemento(xml, QString::fromLatin1(nombres[c]), F4(fila[c]));
                xml.writeEndElement();
            }
            break;
    }
    xml.writeEndDocument();

    core::AnsiTextFile file(archivo);
    QString error;
    if (!file.open(&error)) {
        core::ui().error(kCaption, error);
        return false;
    }
    file.write(latin1(texto));
    if (!file.commit(&error)) {
        core::ui().error(kCaption, error);
        return false;
    }
    return true;
}

void Anexo4Xml::tabla2(QXmlStreamWriter& xml) {
    const core::MemTable t = ordenada(datos_.Tbl_Tabla2, {QStringLiteral("Periodo")});
    for (int r : t.rows()) {
        xml.writeStartElement(QStringLiteral("meses"));
        xml.writeAttribute(QStringLiteral("mes"), numero(t.at(r, QStringLiteral("Periodo")).asFloat()));
        elemento(xml, QStringLiteral("pasivosret"), F4(t.at(r, QStringLiteral("Pasivos Ret (2)")).asFloat()));
        elemento(xml, QStringLiteral("gastos"), F4(t.at(r, QStringLiteral("Gastos (3)")).asFloat()));
        elemento(xml, QStringLiteral("ajuste"),
                 F4(t.at(r, QStringLiteral("Total Ajustes Default (4)")).asFloat()));
        elemento(xml, QStringLiteral("pasivos"), F4(t.at(r, QStringLiteral("Total Pasivos (5)")).asFloat()));
        xml.writeEndElement();
    }
}

void Anexo4Xml::tabla3(QXmlStreamWriter& xml) {
    const core::MemTable t = ordenada(datos_.Tbl_Tabla3, {QStringLiteral("Periodo")});
    // The analysis opens at the first month, which carries the sufficiency and the rate of the
    // whole test; months before it have nowhere to go.
    bool analisis = false;
    for (int r : t.rows()) {
        const auto valor = [&](const char* campo) { return t.at(r, QString::fromUtf8(campo)).asFloat(); };
        if (!analisis && valor("Periodo") == 1) {
            analisis = true;
            xml.writeStartElement(QStringLiteral("analisis"));
            xml.writeAttribute(QStringLiteral("suficiencia_insuficiencia"),
                               F2(valor("Suficiencia / Insufi. (7)")));
            xml.writeAttribute(QStringLiteral("tir_reinversion"), F2(valor("Tir Reinversion (8)")));
        }
        if (!analisis)
            continue;
        xml.writeStartElement(QStringLiteral("meses"));
        xml.writeAttribute(QStringLiteral("mes"), numero(valor("Periodo")));
        elemento(xml, QStringLiteral("activos_ajustados"), F2(valor("Activos Ajustados (2)")));
        elemento(xml, QStringLiteral("pasivos_ajustados"), F2(valor("Pasivos Ajustados (3)")));
        elemento(xml, QStringLiteral("diferencia"), F2(valor("Diferencia (4)")));
        elemento(xml, QStringLiteral("acumulado"), F2(valor("Acumulado (5)")));
        elemento(xml, QStringLiteral("flujos_disponibles"), F2(valor("Flujos Disponibles (6)")));
        xml.writeEndElement();
    }
}

void Anexo4Xml::tabla5(QXmlStreamWriter& xml) {
    const core::MemTable t =
        ordenada(datos_.Tbl_Tabla5, {QStringLiteral("codigo_grupo"), QStringLiteral("clasif_riesgo"),
                                     QStringLiteral("tipo_incorporacion"), QStringLiteral("numero_mes")});
    QString grupo = QStringLiteral(" "), clasificacion, tipo;
    bool abierta = false;
    for (int r : t.rows()) {
        const QString g = t.at(r, QStringLiteral("codigo_grupo")).asString();
        const QString c = t.at(r, QStringLiteral("clasif_riesgo")).asString();
        const QString i = t.at(r, QStringLiteral("tipo_incorporacion")).asString();
        if (g != grupo || c != clasificacion || i != tipo) {
            if (abierta)
                xml.writeEndElement();
            abierta = true;
            grupo = g;
            clasificacion = c;
            tipo = i;
            const qsizetype desde = g.indexOf(u'['), hasta = g.indexOf(u']');
            xml.writeStartElement(QStringLiteral("agrupacion"));
            xml.writeAttribute(QStringLiteral("agrupa"),
                               desde >= 0 && hasta > desde ? g.mid(desde + 1, hasta - desde - 1) : QString());
            xml.writeAttribute(QStringLiteral("clasifriesgo"), c);
            xml.writeAttribute(QStringLiteral("tipincorpora"), i);
        }
        xml.writeStartElement(QStringLiteral("meses"));
        xml.writeAttribute(QStringLiteral("mes"), numero(t.at(r, QStringLiteral("numero_mes")).asFloat()));
        elemento(xml, QStringLiteral("fujoorig"), F4(t.at(r, QStringLiteral("flujo_original")).asFloat()));
        elemento(xml, QStringLiteral("ajusdefault"),
                 F4(t.at(r, QStringLiteral("monto_ajuste_default")).asFloat()));
        elemento(xml, QStringLiteral("ajusprepago"),
                 F4(t.at(r, QStringLiteral("monto_ajuste_prepago")).asFloat()));
        elemento(xml, QStringLiteral("flujojust"), F4(t.at(r, QStringLiteral("flujo_ajustado")).asFloat()));
        xml.writeEndElement();
    }
}

void Anexo4Xml::tabla7(QXmlStreamWriter& xml) {
    // One operation per code and folio, its items in order: items of another operation that
    // shares the folio stay under their own.
    const core::MemTable t = ordenada(
        datos_.Tbl_Tabla7,
        {QStringLiteral("Folio_Interno"), QStringLiteral("Codigo Operacion"), QStringLiteral("Item")});
    QString codigo, folio;
    bool abierta = false;
    for (int r : t.rows()) {
        const QString c = t.at(r, QStringLiteral("Codigo Operacion")).asString();
        const QString f = t.at(r, QStringLiteral("Folio_Interno")).asString();
        if (!abierta || c != codigo || f != folio) {
            if (abierta)
                xml.writeEndElement();
            abierta = true;
            codigo = c;
            folio = f;
            xml.writeStartElement(QStringLiteral("omd"));
            xml.writeAttribute(QStringLiteral("codope"), c);
            xml.writeAttribute(QStringLiteral("folioope"), f);
        }
        const QString prepago = t.at(r, QStringLiteral("IDENTIFICACION_PREPAGO")).asString();
        xml.writeStartElement(QStringLiteral("items"));
        xml.writeAttribute(QStringLiteral("itemope"), numero(t.at(r, QStringLiteral("Item")).asFloat()));
        elemento(xml, QStringLiteral("idprepago"), prepago);
        elemento(xml, QStringLiteral("tasprepag"),
                 F2(prepago == QLatin1String("D") ? t.at(r, QStringLiteral("TASA_PREPAGO_PROMEDIO")).asFloat()
                                                  : 0.0));
        elemento(xml, QStringLiteral("tipincorpora"),
                 t.at(r, QStringLiteral("TIPO_INCORPORACION")).asString());
        xml.writeEndElement();
    }
}

}  // namespace tsa::annex4
