#include "circular1835/b1/B1ClassificationsLookups.h"

#include <algorithm>

#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

// Most texts end without a blank: those are kept as they are, with no copy.
QString withoutTrailingBlanks(const QString& text) {
    return text.isEmpty() || text.back().unicode() > u' ' ? text : core::TrimRight(text);
}

}  // namespace

B1ItemKey itemKey(const QString& transaccion, const QString& folio, double item) {
    B1ItemKey key{withoutTrailingBlanks(transaccion), withoutTrailingBlanks(folio),
                  item == 0 ? 0.0 : item};  // -0 is 0
    key.hash = qHashMulti(0, key.transaccion, key.folio, key.item);
    return key;
}

const B1ItemKey& B1PhaseLookups::itemKey(const QString& transaccion, const QString& folio, double item) {
    LastItem& last = lastItem_;
    // Compared as given: equal texts give the same key, equal or not after trimming.
    if (!last.made || !(last.item == item) || !core::SameText(last.folio, folio) ||
        !core::SameText(last.transaccion, transaccion)) {
        last.transaccion = transaccion;
        last.folio = folio;
        last.item = item;
        last.key = circular1835::itemKey(transaccion, folio, item);
        last.made = true;
    }
    return last.key;
}

void B1ItemRows::read(core::Query& q, bool distintos) {
    const int columnas = static_cast<int>(q.columnNames().size());
    while (q.next()) {
        QList<QVariantList>& filas = rows_[itemKey(q.asString(0), q.asString(1), q.asDouble(2))];
        if (distintos) {
            const QString valor = core::TrimRight(q.asString(3));
            const bool visto = std::any_of(filas.cbegin(), filas.cend(), [&](const QVariantList& f) {
                return core::TrimRight(f.at(0).toString()) == valor;
            });
            if (visto) continue;
        }
        QVariantList respuesta;
        respuesta.reserve(columnas - 3);
        for (int c = 3; c < columnas; ++c) respuesta << q.value(c);
        filas.append(std::move(respuesta));
    }
}

const QList<QVariantList>* B1ItemRows::all(const B1ItemKey& k) const {
    const auto it = rows_.constFind(k);
    return it == rows_.constEnd() ? nullptr : &it.value();
}

const QVariantList* B1ItemRows::first(const B1ItemKey& k) const {
    const QList<QVariantList>* filas = all(k);
    return filas ? &filas->first() : nullptr;
}

const B1ItemRows* B1PhaseLookups::find(const QString& nombre, const QString& codigo1, const QString& codigo2) const {
    for (const Register& r : registers_) {
        if (r.nombre == nombre && r.codigo1 == codigo1 && r.codigo2 == codigo2) return r.filas.get();
    }
    return nullptr;
}

const B1ItemRows& B1PhaseLookups::read(const QString& nombre, const QString& codigo1, const QString& codigo2,
                                       const std::function<void(core::Query&)>& abre, bool distintos) {
    auto filas = std::make_unique<B1ItemRows>();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    abre(q);
    filas->read(q, distintos);
    registers_.push_back(Register{nombre, codigo1, codigo2, std::move(filas)});
    return *registers_.back().filas;
}

B1PhaseLookups& phaseLookups(const B1Holding& h) {
    if (!h.runLookups) h.runLookups = std::make_shared<B1PhaseLookups>();
    return *h.runLookups;
}

}  // namespace circular1835
