// Address items of identities and the tree of geographic divisions.

#include <QSet>
#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "session/lookups/DM_Identidad_Direccion.h"

using namespace caches;

void TDM_FuncionesMemory::Carga_Item_Direccion_Identidad_Mem(TDateTime dFecha) {
    auto& t = tables_.direcciones;
    if (t.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Item_Dir, Codigo_Identidad, Fecha_Desde, Fecha_Hasta, Codigo_Geo FROM YQ_SYS_ID_DIR"
        " WHERE Fecha_Desde <= :desde AND (Fecha_Hasta >= :hasta OR Fecha_Hasta IS NULL)"
        " ORDER BY Codigo_Identidad, Item_Dir"));
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    q.exec();
    AddressTable fresh;
    while (q.next()) {
        fresh.Item_Dir.push_back(number(q, 0));
        fresh.Codigo_Identidad.push_back(trimmedText(q, 1));
        fresh.Fecha_Desde.push_back(day(q, 2));
        fresh.Fecha_Hasta.push_back(day(q, 3));
        fresh.Codigo_Geo.push_back(trimmedText(q, 4));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Identidad[a], fresh.Item_Dir[a]) <
                   std::tie(fresh.Codigo_Identidad[b], fresh.Item_Dir[b]);
        },
        fresh.Codigo_Identidad, fresh.Item_Dir, fresh.Fecha_Desde, fresh.Fecha_Hasta, fresh.Codigo_Geo);
    fresh.state.set(dFecha);
    t = std::move(fresh);
}

double TDM_FuncionesMemory::default_direccion_Mem(const QString& sCodigo_Identidad, TDateTime dFecha) {
    auto& t = tables_.direcciones;
    if (!t.state.loaded()) {
        Carga_Item_Direccion_Identidad_Mem(dFecha);
    }
    const int i = findRow(t.Codigo_Identidad, core::Trim(sCodigo_Identidad));
    if (i >= 0) {
        return t.Item_Dir[i];
    }
    return DM_Identidad_Direccion().default_direccion(sCodigo_Identidad, dFecha);
}

QString TDM_FuncionesMemory::Codigo_Geo_IdDir_Mem(const QString& sCodigo_Identidad, double fItem_Dir) {
    const auto& t = tables_.direcciones;
    const auto rowKey = [&t](int i) { return std::tie(t.Codigo_Identidad[i], t.Item_Dir[i]); };
    const int i = findRow(rowCount(t.Codigo_Identidad), rowKey,
                          std::make_tuple(core::Trim(sCodigo_Identidad), fItem_Dir));
    if (i >= 0) {
        return t.Codigo_Geo[i];
    }
    return DM_Identidad_Direccion().Codigo_Geo_IdDir(sCodigo_Identidad, fItem_Dir);
}

void TDM_FuncionesMemory::Carga_Valores_Division_Geografica_Mem() {
    auto& t = tables_.divisiones;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT COD_DESC_DIVISION, IN__COD_DESC_DIVIS FROM YQ_SYS_DESC_GEO ORDER BY COD_DESC_DIVISION"));
    q.exec();
    GeoDivisionTable fresh;
    while (q.next()) {
        fresh.Cod_Desc_Division.push_back(trimmedText(q, 0));
        fresh.Padre.push_back(trimmedText(q, 1));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Desc_Division[a] < fresh.Cod_Desc_Division[b]; },
             fresh.Cod_Desc_Division, fresh.Padre);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

// Replaces the code by its parent; not found when the division is not cached, or its parent is
// empty or "TOP" (a country keeps its own code).
void TDM_FuncionesMemory::Division_Geografica_Padre_Mem(QString& sCodigo_Geo, bool& bEncontro) {
    const auto& t = tables_.divisiones;
    const int i = findRow(t.Cod_Desc_Division, sCodigo_Geo);
    bEncontro = i >= 0 && !t.Padre[i].isEmpty() && t.Padre[i] != QLatin1String("TOP");
    if (bEncontro) {
        sCodigo_Geo = t.Padre[i];
    }
}

void TDM_FuncionesMemory::Pais_Para_CodGeo_Mem(const QString& sCodigo_Geo, QString& sPais) {
    Carga_Valores_Division_Geografica_Mem();
    QString code = core::Trim(sCodigo_Geo);
    // A tree edited by hand may loop; a division seen twice ends the climb where it stands.
    QSet<QString> seen{code};
    bool climbed = !code.isEmpty();
    while (climbed) {
        QString parent = code;
        Division_Geografica_Padre_Mem(parent, climbed);
        if (!climbed || seen.contains(parent)) {
            break;
        }
        seen.insert(parent);
        code = parent;
    }
    sPais = code;
}
