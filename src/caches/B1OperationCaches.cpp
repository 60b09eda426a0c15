#include "caches/B1OperationCaches.h"

#include <algorithm>
#include <cmath>

#include "caches/CacheQueries.h"
#include "core/db/Query.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"

namespace {

// Rows sorted by folio; the matching row of a key is the first of its folio run that agrees.
template <typename Row>
const Row* busca(const std::vector<Row>& rows, const QString& sEmpresa, const QString& sTransaccion,
                 const QString& sFolio, double fItem) {
    const QString folio = caches::folioCanonico(sFolio);
    auto it = std::lower_bound(rows.begin(), rows.end(), folio,
                               [](const Row& r, const QString& key) { return r.clave.folio < key; });
    for (; it != rows.end() && it->clave.folio == folio; ++it) {
        if (it->clave.empresa == sEmpresa.trimmed() && it->clave.transaccion == sTransaccion.trimmed() &&
            it->clave.item == fItem) {
            return &*it;
        }
    }
    return nullptr;
}

template <typename Row>
void ordena(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.clave.folio < b.clave.folio; });
}

}  // namespace

void B1OperationCaches::Carga_Tasaciones_Mem(TDateTime dFecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    // Latest start first, so the first row of an item is the one in force.
    q.prepare(QStringLiteral(
        "SELECT Empresa, Transaccion, Folio_Interno, Item_Omd, Moneda_Tas, Fecha_Desde, Tasacion_1"
        " FROM YQ_TRA_OMD_TAS_BRAIZ WHERE Fecha_Desde <= :fecha AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :fecha)"
        " ORDER BY Empresa, Transaccion, Folio_Interno, Item_Omd, Fecha_Desde DESC"));
    q.bindDate(QStringLiteral(":fecha"), std::floor(dFecha));
    q.exec();
    tasaciones_.clear();
    while (q.next()) {
        tasaciones_.push_back({{q.asString(0).trimmed(), q.asString(1).trimmed(), caches::folioCanonico(q.asString(2)),
                                q.asDouble(3)},
                               q.asString(4).trimmed(), q.asDate(5), q.asDouble(6)});
    }
    ordena(tasaciones_);
}

bool B1OperationCaches::Tasacion_Omd_Braiz_Mem(const QString& sEmpresa, const QString& sTransaccion,
                                               const QString& sFolio, double fItem_Omd, QString& sMoneda,
                                               TDateTime& dFecha_Tasacion, double& fTasacion) const {
    const Tasacion* t = busca(tasaciones_, sEmpresa, sTransaccion, sFolio, fItem_Omd);
    if (t == nullptr) return false;
    sMoneda = t->moneda;
    dFecha_Tasacion = t->fecha;
    fTasacion = t->valor;
    return true;
}

void B1OperationCaches::Carga_Codigo_Externo_Mem() {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd, b.Tipo_Deudor, b.Codigo_Externo"
        " FROM YQ_SUP_BRAIZ b"
        " WHERE b.Folio_Interno IS NOT NULL AND b.Folio_Interno <> ''"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN e WHERE e.Codigo_Proceso = 'SUPER' AND e.Codigo_Objeto = 'INSTRUM'"
        " AND e.Codigo_Sistema = b.Tipo_Instrumento AND e.Codigo_Equiv = 'CLEAS')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Empresa = b.Empresa"
        " AND n.Transaccion = b.Transaccion AND n.Folio = b.Folio_Interno)"
        " ORDER BY b.Folio_Interno, b.Item_Omd"));
    q.exec();
    codigos_.clear();
    while (q.next()) {
        codigos_.push_back({{q.asString(0).trimmed(), q.asString(1).trimmed(), caches::folioCanonico(q.asString(2)),
                             q.asDouble(3)},
                            q.asString(4).trimmed(), q.asString(5).trimmed()});
    }
    ordena(codigos_);
}

void B1OperationCaches::Codigo_Externo_Folio_Mem(const QString& sEmpresa, const QString& sTransaccion,
                                                 double fItem_Omd, const QString& sFolio, bool& bEncontro,
                                                 QString& sCodigo_Externo) const {
    const CodigoExterno* c = busca(codigos_, sEmpresa, sTransaccion, sFolio, fItem_Omd);
    bEncontro = c != nullptr;
    if (bEncontro) sCodigo_Externo = c->codigo;
}

B1OperationCaches& DM_B1OperationCaches() {
    return session::ModuleRegistry::get<B1OperationCaches>();
}
