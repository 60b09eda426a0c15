#pragma once
// How a read step's derivation leaves a row out: a refusal lists the row in the error list, a skip
// leaves no trace. Either way no work row is written.

#include <QString>
#include <utility>

#include "generator/GeneratorErrorList.h"

namespace circular1835::refusal {

// The error row of a row left out.
struct Refusal {
    QString modulo;
    QString texto;
};
// A row left out without a trace.
struct Skip {};

// Runs a row's derivation; true when it gives a work row. A refusal is listed.
template <class Derivation>
bool derivesRow(generator::ErrorList& errores, Derivation&& derivation) {
    try {
        std::forward<Derivation>(derivation)();
    } catch (const Refusal& r) {
        errores.Inserta_Errores(r.modulo, r.texto);
        return false;
    } catch (const Skip&) {
        return false;
    }
    return true;
}

}  // namespace circular1835::refusal
