#pragma once
// The XML document of an SVCI data set for one fund type: the declaration in ISO-8859-1, the root
// "Archivo", its "Identificacion" and one "Detalle" per row, each element on its own line.

#include <QByteArray>
#include <QString>
#include <functional>

#include "core/DateTime.h"

class QXmlStreamWriter;

namespace svci {

struct Identificacion {
    QString rutInforma;  // credential of the user's company
    QString nombre;
    TDateTime periodo = 0;  // the reference date
    QString tipoFondo;
    bool conTipoFondo = true;  // the single-document sets leave it out
    int filas = 0;             // "Detalle" elements; TOTAL_REGISTRO says one more
};

// Writes the "Detalle" elements, each row's children through the writer.
using DetailWriter = std::function<void(QXmlStreamWriter&)>;

// The document as its file holds it.
QByteArray buildDocument(const Identificacion& id, const DetailWriter& detalles);

// One element of a "Detalle": a text as stored, a date as YYYY-MM-DD (the null date too).
void writeText(QXmlStreamWriter& w, const QString& element, const QString& value);
void writeDate(QXmlStreamWriter& w, const QString& element, TDateTime value);

}  // namespace svci
