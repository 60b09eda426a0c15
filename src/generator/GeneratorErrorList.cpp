#include "generator/GeneratorErrorList.h"

#include <QStringList>

#include "core/db/Query.h"

namespace generator {

void ErrorList::setHolding(const QString& nemotecnico, const QString& emisor, const QString& instrumento,
                           const QString& serie) {
    nemotecnico_ = nemotecnico;
    emisor_ = emisor;
    instrumento_ = instrumento;
    serie_ = serie;
}

namespace {

// The position of the column as the query finds it by name: the last of that exact name, else the
// first of it in any case; -1 when none.
int columnPosition(const QStringList& nombres, const QString& nombre) {
    for (qsizetype i = nombres.size() - 1; i >= 0; --i) {
        if (nombres[i] == nombre) return static_cast<int>(i);
    }
    const QString plegado = nombre.toCaseFolded();
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        if (nombres[i].toCaseFolded() == plegado) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void ErrorList::setHolding(const core::Query& row) {
    static const QString kColumnas[4] = {QStringLiteral("Nemotecnico"), QStringLiteral("Emisor"),
                                         QStringLiteral("Instrumento"), QStringLiteral("Serie")};
    // A holding per row of one execution: the columns are found once per execution (the list the
    // query hands out is new only then).
    const QStringList nombres = row.columnNames();
    if (nombres.constData() != columnsSeen_.constData() || nombres.size() != columnsSeen_.size()) {
        columnsSeen_ = nombres;
        for (int k = 0; k < 4; ++k) columnIndexes_[k] = columnPosition(nombres, kColumnas[k]);
    }
    QString* destinos[4] = {&nemotecnico_, &emisor_, &instrumento_, &serie_};
    QString valores[4];
    for (int k = 0; k < 4; ++k) {
        // A column the query lacks fails as the look-up by name does.
        valores[k] = columnIndexes_[k] < 0 ? row.asString(kColumnas[k]) : row.asString(columnIndexes_[k]);
    }
    for (int k = 0; k < 4; ++k) *destinos[k] = std::move(valores[k]);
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

// A new list names no holding until its run reads one.
void ErrorList::clear() {
    rows_.clear();
    setHolding(QString(), QString(), QString(), QString());
}

}  // namespace generator
