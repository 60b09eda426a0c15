#include "circular1835/b5/B5ReadStep.h"
#include "session/DM_Comun.h"

namespace circular1835::b5 {

namespace {

// The words of a text up to the first empty one (two blanks in a row end it), at most 200.
QStringList palabras(const QString& texto) {
    StringArray200 campos;
    DM_Comun().Separa_Campos_String(QLatin1Char(' '), QLatin1Char('"'), texto, campos);
    QStringList out;
    for (const QString& campo : campos) {
        if (campo.trimmed().isEmpty())
            break;
        out << campo;
    }
    return out;
}

QString abreviada(const QString& palabra, const std::function<QString(const QString&)>& abrevia) {
    const QString codigo = abrevia(palabra);
    return codigo.isEmpty() || codigo == QLatin1String(" ") ? palabra : codigo;
}

}  // namespace

QString nombreEmisorB5(const QString& razon, const QString& descripcion,
                       const std::function<QString(const QString&)>& abrevia) {
    QStringList r;
    for (const QString& palabra : palabras(razon))
        r << abreviada(palabra, abrevia);
    const QString nombre = r.join(QLatin1Char(' '));

    // A leading FUND pushes the count past the first place: the description then starts with a
    // blank and gives no distinguishing word at all.
    QString v;
    int posicion = 1;
    for (const QString& palabra : palabras(descripcion)) {
        if (palabra.toUpper() == QLatin1String("FUND"))
            ++posicion;
        const QString pieza = abreviada(palabra, abrevia);
        v = posicion == 1 ? pieza : v + QLatin1Char(' ') + pieza;
        ++posicion;
    }

    const QStringList deNombre = palabras(nombre);
    QStringList distintas;
    const QStringList deDescripcion = palabras(v);
    for (qsizetype i = 0; i < deDescripcion.size(); ++i) {
        if (i >= deNombre.size() || deDescripcion[i] != deNombre[i])
            distintas << deDescripcion[i];
    }
    return nombre.left(29).leftJustified(29) + QLatin1Char('-') +
           distintas.join(QLatin1Char(' ')).left(30).leftJustified(30);
}

}  // namespace circular1835::b5
