#include "caches/B1ReferenceCaches.h"

#include <algorithm>
#include <cmath>

#include "caches/CacheQueries.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace {

core::Query abre(const QString& sql, TDateTime dia, bool conFecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    if (conFecha) q.bindDate(QStringLiteral(":fecha"), std::floor(dia));
    q.exec();
    return q;
}

// Folios are kept as numbers: "000123" and "123" are one folio.
const QString kVigente = QStringLiteral(" Fecha_Desde <= :fecha AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :fecha)");

}  // namespace

void B1ReferenceCaches::Carga_Identidad_Credencial_Mem() {
    core::Query q = abre(QStringLiteral("SELECT Codigo_Identidad, Credencial FROM YQ_SYS_IDENTIDAD ORDER BY Codigo_Identidad"),
                         0, false);
    credenciales_.clear();
    while (q.next()) credenciales_.push_back({q.asString(0).trimmed(), q.asString(1).trimmed()});
}

void B1ReferenceCaches::Busca_Identidad_Credencial_Mem(const QString& sCodigo_Identidad, QString& sCredencial) const {
    const QString id = sCodigo_Identidad.trimmed();
    const auto it = std::lower_bound(credenciales_.begin(), credenciales_.end(), id,
                                     [](const Credencial& c, const QString& key) { return c.identidad < key; });
    sCredencial = (it != credenciales_.end() && it->identidad == id) ? it->credencial : QString();
}

void B1ReferenceCaches::Carga_Prohibicion_Emisor_Nemotecnico(TDateTime dFecha) {
    core::Query q = abre(QStringLiteral("SELECT Emisor, Nemotecnico FROM YQ_FIN_PROHIBICION_EMI WHERE") + kVigente, dFecha, true);
    prohibicionesEmisor_.clear();
    while (q.next()) prohibicionesEmisor_.push_back({q.asString(0).trimmed(), q.asString(1).trimmed()});
}

bool B1ReferenceCaches::Busca_Prohibicion_Emisor_Nemotecnico_Mem(const QString& sEmisor, const QString& sNemotecnico) const {
    const QString emisor = sEmisor.trimmed();
    const QString nemo = sNemotecnico.trimmed();
    const auto hay = [&](auto pred) { return std::any_of(prohibicionesEmisor_.begin(), prohibicionesEmisor_.end(), pred); };
    if (hay([&](const ProhibicionEmisor& p) { return p.emisor == emisor && p.nemotecnico == nemo; })) return true;
    if (!emisor.isEmpty() && hay([&](const ProhibicionEmisor& p) { return p.emisor == emisor; })) return true;
    return !nemo.isEmpty() && hay([&](const ProhibicionEmisor& p) { return p.nemotecnico == nemo; });
}

void B1ReferenceCaches::Carga_Prohibicion_Folios(TDateTime dFecha) {
    core::Query q = abre(QStringLiteral("SELECT Empresa, Cartera, Transaccion, Folio_Interno, Item_Omd"
                                        " FROM YQ_TRA_PROHIBICION_OMD WHERE") +
                             kVigente,
                         dFecha, true);
    prohibicionesFolio_.clear();
    while (q.next()) {
        prohibicionesFolio_.push_back({q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed(),
                                       caches::folioCanonico(q.asString(3)), q.asDouble(4)});
    }
    std::stable_sort(prohibicionesFolio_.begin(), prohibicionesFolio_.end(),
                     [](const ProhibicionFolio& a, const ProhibicionFolio& b) { return a.folio < b.folio; });
}

bool B1ReferenceCaches::Busca_Prohibicion_Folios_Mem(const QString& sEmpresa, const QString& sCartera,
                                                     const QString& sTransaccion, const QString& sFolio,
                                                     double fItem_Omd) const {
    ProhibicionFolio key;
    key.folio = caches::folioCanonico(sFolio);
    const auto [from, to] =
        std::equal_range(prohibicionesFolio_.begin(), prohibicionesFolio_.end(), key,
                         [](const ProhibicionFolio& a, const ProhibicionFolio& b) { return a.folio < b.folio; });
    return std::any_of(from, to, [&](const ProhibicionFolio& p) {
        return p.transaccion == sTransaccion.trimmed() && p.item == fItem_Omd && p.cartera == sCartera.trimmed() &&
               p.empresa == sEmpresa.trimmed();
    });
}

void B1ReferenceCaches::Carga_Nemotecnicos_RVari_Mem() {
    core::Query q = abre(QStringLiteral("SELECT Codigo_Nemotecnico FROM YQ_FIN_NEM_RVARI ORDER BY Codigo_Nemotecnico"), 0,
                         false);
    nemotecnicosRVari_.clear();
    while (q.next()) nemotecnicosRVari_.push_back(q.asString(0).trimmed());
    // Trimmed codes may sort apart from the database's order, and a ticker with a history repeats.
    std::sort(nemotecnicosRVari_.begin(), nemotecnicosRVari_.end());
    nemotecnicosRVari_.erase(std::unique(nemotecnicosRVari_.begin(), nemotecnicosRVari_.end()), nemotecnicosRVari_.end());
}

bool B1ReferenceCaches::Existe_Nemotecnico_RVari_Mem(const QString& sNemotecnico) const {
    return std::binary_search(nemotecnicosRVari_.begin(), nemotecnicosRVari_.end(), sNemotecnico.trimmed());
}

void B1ReferenceCaches::forgetB1ReferenceCaches() {
    nemotecnicosRVari_.clear();
    credenciales_.clear();
    prohibicionesEmisor_.clear();
    prohibicionesFolio_.clear();
}
