#include "circular1835/generator/GeneratorErrorList.h"

#include "core/db/Query.h"

namespace circular1835::generator {

void ErrorList::setHolding(const QString& nemotecnico, const QString& emisor, const QString& instrumento,
                           const QString& serie) {
    nemotecnico_ = nemotecnico;
    emisor_ = emisor;
    instrumento_ = instrumento;
    serie_ = serie;
}

void ErrorList::setHolding(const core::Query& row) {
    setHolding(row.asString(QStringLiteral("Nemotecnico")), row.asString(QStringLiteral("Emisor")),
               row.asString(QStringLiteral("Instrumento")), row.asString(QStringLiteral("Serie")));
}

void ErrorList::Inserta_Errores(const QString& modulo, const QString& mensaje) {
    // The list's text fields have these lengths.
    ErrorRow e;
    e.error = mensaje.left(errorWidth_);
    e.nemotecnico = nemotecnico_.left(30);
    e.emisor = emisor_.left(10);
    e.instrumento = instrumento_.left(10);
    e.serie = serie_.left(30);
    e.modulo = modulo.left(60);
    e.moduloError = (modulo + QStringLiteral(" : ") + mensaje).left(250);
    rows_.push_front(std::move(e));
}

void ErrorList::clear() { rows_.clear(); }

}  // namespace circular1835::generator
