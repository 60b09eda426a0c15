#include "svci/SvciDocument.h"

#include <QStringEncoder>
#include <QXmlStreamWriter>

namespace svci {

QByteArray buildDocument(const Identificacion& id, const DetailWriter& detalles) {
    QString texto;
    QXmlStreamWriter w(&texto);
    // The writer names no encoding when it writes to text: the declaration says the file's own,
    // and comes first, before the indentation starts.
    w.writeProcessingInstruction(QStringLiteral("xml"),
                                 QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\""));
    w.setAutoFormatting(true);
    w.writeStartElement(QStringLiteral("Archivo"));
    w.writeStartElement(QStringLiteral("Identificacion"));
    w.writeTextElement(QStringLiteral("RUT_INFORMA"), id.rutInforma);
    w.writeTextElement(QStringLiteral("NOMBRE"), id.nombre);
    w.writeTextElement(QStringLiteral("PERIODO"),
                       core::ToQDate(id.periodo).toString(QStringLiteral("yyyyMM")));
    if (id.conTipoFondo)
        w.writeTextElement(QStringLiteral("TIPO_FONDO"), id.tipoFondo);
    w.writeTextElement(QStringLiteral("TOTAL_REGISTRO"), QString::number(id.filas + 1));
    w.writeEndElement();
    detalles(w);
    w.writeEndElement();
    w.writeEndDocument();
    QStringEncoder latin1(QStringEncoder::Latin1);
    return latin1.encode(texto);
}

void writeText(QXmlStreamWriter& w, const QString& element, const QString& value) {
    w.writeTextElement(element, value);
}

void writeDate(QXmlStreamWriter& w, const QString& element, TDateTime value) {
    // The null date is written as the program's null date, 1899-12-30.
    const QDate fecha = value == core::kNullDate ? QDate(1899, 12, 30) : core::ToQDate(value);
    w.writeTextElement(element, fecha.toString(QStringLiteral("yyyy-MM-dd")));
}

}  // namespace svci
