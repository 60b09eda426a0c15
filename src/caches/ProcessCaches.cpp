// Equivalences, transaction implications, process parameters and price-projection rules.

#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"

using namespace caches;

namespace {

// The text without blanks at either end: the text itself when it has none, as codes nearly always do.
QString sinBlancos(const QString& text) {
    if (text.isEmpty() || (text.front().unicode() > u' ' && text.back().unicode() > u' ')) {
        return text;
    }
    return core::Trim(text);
}

}  // namespace

void TDM_FuncionesMemory::Carga_Valores_Equivalencia(TDateTime dFecha) {
    auto& t = tables_.equivalencias;
    if (t.state.holds(dFecha)) {
        return;
    }
    // Per key, the rows of the latest start on or before the date among those still in force.
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT a.Codigo_Proceso, a.Codigo_Objeto, a.Codigo_Sistema, a.Codigo_Equiv"
        "  FROM YQ_SYS_EQUIVALEN a"
        "  JOIN (SELECT Codigo_Proceso, Codigo_Objeto, Codigo_Sistema, MAX(Fecha_Desde) AS Fecha_Desde"
        "          FROM YQ_SYS_EQUIVALEN"
        "         WHERE Fecha_Desde <= :desde AND (Fecha_Hasta >= :hasta OR Fecha_Hasta IS NULL)"
        "         GROUP BY Codigo_Proceso, Codigo_Objeto, Codigo_Sistema) b"
        "    ON b.Codigo_Proceso = a.Codigo_Proceso AND b.Codigo_Objeto = a.Codigo_Objeto"
        "   AND b.Codigo_Sistema = a.Codigo_Sistema AND b.Fecha_Desde = a.Fecha_Desde"
        " WHERE a.Fecha_Hasta >= :hasta_fila OR a.Fecha_Hasta IS NULL"
        " ORDER BY a.Codigo_Proceso, a.Codigo_Sistema"));
    const TDateTime day = core::DateOf(dFecha);
    q.bindDate(QStringLiteral(":desde"), day);
    q.bindDate(QStringLiteral(":hasta"), day);
    q.bindDate(QStringLiteral(":hasta_fila"), day);
    q.exec();
    EquivalenceTable fresh;
    while (q.next()) {
        fresh.Codigo_Proceso.push_back(trimmedText(q, 0));
        fresh.Codigo_Objeto.push_back(trimmedText(q, 1));
        fresh.Codigo_Sistema.push_back(trimmedText(q, 2));
        fresh.Codigo_Equiv.push_back(trimmedText(q, 3));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Proceso[a], fresh.Codigo_Objeto[a], fresh.Codigo_Sistema[a]) <
                   std::tie(fresh.Codigo_Proceso[b], fresh.Codigo_Objeto[b], fresh.Codigo_Sistema[b]);
        },
        fresh.Codigo_Proceso, fresh.Codigo_Objeto, fresh.Codigo_Sistema, fresh.Codigo_Equiv);
    // A blank equivalence is no equivalence: the key's next row may hold one. From the last row
    // back, so the key's first equivalence is the one kept.
    for (int i = rowCount(fresh.Codigo_Proceso) - 1; i >= 0; --i) {
        if (!fresh.Codigo_Equiv[i].isEmpty()) {
            fresh.equivalente.insert({fresh.Codigo_Proceso[i], fresh.Codigo_Objeto[i], fresh.Codigo_Sistema[i]},
                                     fresh.Codigo_Equiv[i]);
            fresh.objetos.insert({fresh.Codigo_Proceso[i], fresh.Codigo_Objeto[i]});
        }
    }
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Recarga_Valores_Equivalencia(TDateTime dFecha) {
    tables_.equivalencias.state.reset();
    Carga_Valores_Equivalencia(dFecha);
}

void TDM_FuncionesMemory::Busca_Equivalencia_Mem(const QString& sCodigo_Proceso,
                                                 const QString& sCodigo_Objeto,
                                                 const QString& sCodigo_Sistema, TDateTime dFecha,
                                                 QString& sCodigo_Equiv, bool& bEncontro) {
    Carga_Valores_Equivalencia(dFecha);
    const auto& t = tables_.equivalencias;
    const auto found = t.equivalente.constFind(
        {sinBlancos(sCodigo_Proceso), sinBlancos(sCodigo_Objeto), sinBlancos(sCodigo_Sistema)});
    bEncontro = found != t.equivalente.cend();
    if (bEncontro) {
        sCodigo_Equiv = *found;
    }
}

bool TDM_FuncionesMemory::hasEquivalencesFor(const QString& sCodigo_Proceso, const QString& sCodigo_Objeto,
                                             TDateTime dFecha) {
    Carga_Valores_Equivalencia(dFecha);
    return tables_.equivalencias.objetos.contains({sinBlancos(sCodigo_Proceso), sinBlancos(sCodigo_Objeto)});
}

void TDM_FuncionesMemory::Carga_Tran_Implic_Mem() {
    auto& t = tables_.implicancias;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo_Transaccion, Implicancia FROM YQ_SYS_TRAN_IMPLIC ORDER BY Codigo_Transaccion"));
    q.exec();
    ImplicationTable fresh;
    while (q.next()) {
        fresh.Codigo_Transaccion.push_back(text(q, 0));
        fresh.Implicancia.push_back(text(q, 1));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Transaccion[a], fresh.Implicancia[a]) <
                   std::tie(fresh.Codigo_Transaccion[b], fresh.Implicancia[b]);
        },
        fresh.Codigo_Transaccion, fresh.Implicancia);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

bool TDM_FuncionesMemory::transaccion_implica_Mem(const QString& sTransaccion, const QString& sImplicancia) {
    Carga_Tran_Implic_Mem();
    const auto& t = tables_.implicancias;
    const auto rowKey = [&t](int i) { return std::tie(t.Codigo_Transaccion[i], t.Implicancia[i]); };
    return findRow(rowCount(t.Codigo_Transaccion), rowKey, std::tie(sTransaccion, sImplicancia)) >= 0;
}

void TDM_FuncionesMemory::Valida_Param_Proceso_Mem(const QString& sProceso, const QString& sParametro,
                                                   const QString& sValor, bool& bEncontro) {
    auto& t = tables_.parametros;
    if (!t.state.loaded()) {
        core::Query q = prepareQuery(QStringLiteral(
            "SELECT Proceso, Parametro, Valor FROM YQ_SYS_PARAM_PROCESO ORDER BY Proceso, Parametro, Valor"));
        q.exec();
        ProcessParameterTable fresh;
        while (q.next()) {
            fresh.Proceso.push_back(trimmedText(q, 0));
            fresh.Parametro.push_back(trimmedText(q, 1));
            fresh.Valor.push_back(trimmedText(q, 2));
        }
        sortRows(
            [&fresh](int a, int b) {
                return std::tie(fresh.Proceso[a], fresh.Parametro[a], fresh.Valor[a]) <
                       std::tie(fresh.Proceso[b], fresh.Parametro[b], fresh.Valor[b]);
            },
            fresh.Proceso, fresh.Parametro, fresh.Valor);
        fresh.state.set(core::kNullDate);
        t = std::move(fresh);
    }
    const auto key = std::make_tuple(core::Trim(sProceso), core::Trim(sParametro), core::Trim(sValor));
    const auto rowKey = [&t](int i) { return std::tie(t.Proceso[i], t.Parametro[i], t.Valor[i]); };
    bEncontro = findRow(rowCount(t.Proceso), rowKey, key) >= 0;
}

void TDM_FuncionesMemory::Carga_Proyeccion_Precios_Mem() {
    auto& t = tables_.proyecciones;
    if (t.state.loaded()) {
        return;
    }
    core::Query q =
        prepareQuery(QStringLiteral("SELECT Tipo_Proceso, Cantidad, Unidad, Antes_Despues FROM "
                                    "YQ_FIN_PROY_PRECIOS ORDER BY Tipo_Proceso"));
    q.exec();
    PriceProjectionTable fresh;
    while (q.next()) {
        fresh.Tipo_Proceso.push_back(trimmedText(q, 0));
        fresh.Cantidad.push_back(number(q, 1));
        fresh.Unidad.push_back(text(q, 2));
        fresh.Antes_Despues.push_back(text(q, 3));
    }
    sortRows([&fresh](int a, int b) { return fresh.Tipo_Proceso[a] < fresh.Tipo_Proceso[b]; },
             fresh.Tipo_Proceso, fresh.Cantidad, fresh.Unidad, fresh.Antes_Despues);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Busca_Proy_Precio_Mem(const QString& sTipo_Proceso, double& fCantidad,
                                                QString& sUnidad, QString& sAntes_Despues, bool& bEncontro) {
    Carga_Proyeccion_Precios_Mem();
    const auto& t = tables_.proyecciones;
    const int i = findRow(t.Tipo_Proceso, core::Trim(sTipo_Proceso));
    bEncontro = i >= 0;
    if (bEncontro) {
        fCantidad = t.Cantidad[i];
        sUnidad = t.Unidad[i];
        sAntes_Despues = t.Antes_Despues[i];
    }
}
