#include "caches/B1IdentityCaches.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <tuple>

#include "caches/CacheQueries.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/LookupSupport.h"

namespace {

core::Query abre(const QString& sql, TDateTime dia) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), std::floor(dia));
    q.exec();
    return q;
}

// The rows in force at the day: the statement's filter is written by validOnDay under "dia".
core::Query abreVigentes(const QString& sql, TDateTime dia) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    session::lookups::bindValidOnDay(q, QStringLiteral("dia"), dia);
    q.exec();
    return q;
}

}  // namespace

void B1IdentityCaches::Carga_Tipo_Emisor_Mem(TDateTime dFecha) {
    core::Query q = abreVigentes(
        QStringLiteral("SELECT a.Codigo_Identidad, a.Tipo_Emisor, b.Desc_Detail FROM YQ_FIN_EMISOR_TIPO a"
                       " LEFT JOIN YQ_SYS_COD_DET b ON b.Cod_General = 'TIPEMI' AND b.Cod_Detail = a.Tipo_Emisor"
                       " WHERE ") +
            session::lookups::validOnDay(QStringLiteral("a"), QStringLiteral("dia")) +
            QStringLiteral(" ORDER BY a.Codigo_Identidad"),
        dFecha);
    tipos_.clear();
    tipoPorIdentidad_.clear();
    while (q.next()) {
        tipos_.push_back({q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed()});
        if (!tipoPorIdentidad_.contains(tipos_.back().identidad)) {
            tipoPorIdentidad_.insert(tipos_.back().identidad, static_cast<int>(tipos_.size()) - 1);
        }
    }
    tiposCargados_ = true;
}

void B1IdentityCaches::Tipo_Emisor_Mem(const QString& sCodigo_Identidad, TDateTime dFecha, QString& sTipo_Emisor,
                                       QString& sDescripcion, bool& bEncontro) {
    if (!tiposCargados_) Carga_Tipo_Emisor_Mem(dFecha);
    const auto i = tipoPorIdentidad_.constFind(sCodigo_Identidad.trimmed());
    bEncontro = i != tipoPorIdentidad_.cend();
    if (bEncontro) {
        const TipoEmisor& t = tipos_[static_cast<size_t>(*i)];
        sTipo_Emisor = t.tipo;
        sDescripcion = t.descripcion;
    }
}

void B1IdentityCaches::Carga_Tipo_Empresa_Mem(TDateTime dFecha) {
    core::Query q = abreVigentes(QStringLiteral("SELECT Codigo_Identidad, Tipo_Empresa FROM YQ_SYS_ID_TIPO WHERE ") +
                                     session::lookups::validOnDay(QString(), QStringLiteral("dia")),
                                 dFecha);
    tiposEmpresa_.clear();
    while (q.next()) tiposEmpresa_.emplace_back(q.asString(0).trimmed(), q.asString(1).trimmed());
    tiposEmpresaCargados_ = true;
}

bool B1IdentityCaches::Tipo_Empresa_Mem(const QString& sCodigo_Identidad, const QString& sTipo_Empresa,
                                        TDateTime dFecha) {
    if (!tiposEmpresaCargados_) Carga_Tipo_Empresa_Mem(dFecha);
    const std::pair<QString, QString> clave{sCodigo_Identidad.trimmed(), sTipo_Empresa.trimmed()};
    return std::find(tiposEmpresa_.begin(), tiposEmpresa_.end(), clave) != tiposEmpresa_.end();
}

void B1IdentityCaches::Carga_Valores_Equivalencia_Instrum(TDateTime dFecha) {
    core::Query q = abreVigentes(
        QStringLiteral("SELECT PROCESO, INSTRUMENTO, TIPO_EMISOR, EMISOR, SERIE, PAIS_EMISOR, CODIGO_EQUIV"
                       " FROM YQ_SYS_EQUIV_INST WHERE ") +
            session::lookups::validOnDay(QString(), QStringLiteral("dia")) +
            QStringLiteral(" ORDER BY PROCESO, EMISOR, INSTRUMENTO, SERIE, TIPO_EMISOR, PAIS_EMISOR"),
        dFecha);
    equivInstrum_.clear();
    while (q.next()) {
        EquivInstrum e;
        QString* campos[] = {&e.proceso, &e.instrumento, &e.tipoEmisor, &e.emisor, &e.serie, &e.pais, &e.codigo};
        for (int i = 0; i < 7; ++i) *campos[i] = q.asString(i).trimmed();
        equivInstrum_.push_back(e);
    }
    // Each look-up reads the rows of one process and instrument only, in the order they were loaded.
    std::stable_sort(equivInstrum_.begin(), equivInstrum_.end(), [](const EquivInstrum& a, const EquivInstrum& b) {
        return std::tie(a.proceso, a.instrumento) < std::tie(b.proceso, b.instrumento);
    });
    equivCargada_ = true;
    equivFecha_ = std::floor(dFecha);
}

bool B1IdentityCaches::Busca_Equivalencia_Instrum_Mem(const QString& sProceso, const QString& sInstrumento,
                                                      const QString& sTipo_Emisor, TDateTime dFecha,
                                                      const QString& sSerie, const QString& sEmisor,
                                                      const QString& sPais_Emisor, QString& sCodigo_Equiv) {
    if (!equivCargada_ || equivFecha_ != std::floor(dFecha)) Carga_Valores_Equivalencia_Instrum(dFecha);
    // Per pass, for type, issuer, series and country: 'a' the argument, 'e' blank, '*' any.
    static const char* const kPasadas[] = {"aaaa", "aaae", "*aaa", "aeae", "aaee", "aeee", "aeaa",
                                           "aaea", "aeea", "eeaa", "eaea", "eeea", "eaee", "eeee"};
    const auto clave = std::make_tuple(sProceso.trimmed(), sInstrumento.trimmed());
    struct Orden {
        bool operator()(const EquivInstrum& e, const std::tuple<QString, QString>& k) const {
            return std::tie(e.proceso, e.instrumento) < k;
        }
        bool operator()(const std::tuple<QString, QString>& k, const EquivInstrum& e) const {
            return k < std::tie(e.proceso, e.instrumento);
        }
    };
    const auto [desde, hasta] = std::equal_range(equivInstrum_.cbegin(), equivInstrum_.cend(), clave, Orden{});
    if (desde == hasta) return false;
    const QString args[] = {sTipo_Emisor.trimmed(), sEmisor.trimmed(), sSerie.trimmed(), sPais_Emisor.trimmed()};
    for (const char* pasada : kPasadas) {
        for (auto it = desde; it != hasta; ++it) {
            const EquivInstrum& e = *it;
            const QString* columnas[] = {&e.tipoEmisor, &e.emisor, &e.serie, &e.pais};
            bool coincide = true;
            for (int i = 0; i < 4 && coincide; ++i) {
                if (pasada[i] == 'a') coincide = *columnas[i] == args[i];
                if (pasada[i] == 'e') coincide = columnas[i]->isEmpty();
            }
            if (coincide) {
                sCodigo_Equiv = e.codigo;
                return true;
            }
        }
    }
    return false;
}

void B1IdentityCaches::Carga_Custodias_Vigentes_Mem(TDateTime dFecha) {
    core::Query q = abre(QStringLiteral(
        "SELECT a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_OMD, a.Custodia FROM YQ_TRA_CUSTODIA a"
        " WHERE a.Fecha = (SELECT MAX(b.Fecha) FROM YQ_TRA_CUSTODIA b WHERE b.Empresa = a.Empresa"
        " AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_Interno AND b.Item_OMD = a.Item_OMD"
        " AND b.Fecha <= :fecha)"), dFecha);
    custodias_.clear();
    while (q.next()) {
        custodias_.push_back({q.asString(0).trimmed(), q.asString(1).trimmed(), caches::folioCanonico(q.asString(2)),
                              q.asDouble(3), q.asString(4).trimmed()});
    }
    std::stable_sort(custodias_.begin(), custodias_.end(),
                     [](const Custodia& a, const Custodia& b) { return a.folio < b.folio; });
}

QString B1IdentityCaches::Custodia_Actual_Mem(const QString& sEmpresa, const QString& sTransaccion,
                                              const QString& sFolio, double fItem_Omd) const {
    const QString folio = caches::folioCanonico(sFolio);
    auto it = std::lower_bound(custodias_.begin(), custodias_.end(), folio,
                               [](const Custodia& c, const QString& key) { return c.folio < key; });
    for (; it != custodias_.end() && it->folio == folio; ++it) {
        if (it->empresa == sEmpresa.trimmed() && it->transaccion == sTransaccion.trimmed() && it->item == fItem_Omd) {
            return it->custodia;
        }
    }
    return {};
}

std::size_t B1IdentityCaches::nuevaRanura() {
    static std::atomic<std::size_t> siguiente{0};
    return siguiente++;
}

const QVariantList* B1IdentityCaches::Fila_Mem(const QString& sNombre, int claves,
                                               const std::function<void(core::Query&)>& abre,
                                               const QStringList& clave) {
    const QChar sep(0x1f);
    auto indice = indices_.find(sNombre);
    if (indice == indices_.end()) {
        QHash<QString, QVariantList> filas;
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        abre(q);
        const int columnas = static_cast<int>(q.columnNames().size());
        while (q.next()) {
            QString k;
            for (int c = 0; c < claves; ++c) {
                if (c > 0) k += sep;
                k += core::TrimRight(q.asString(c));
            }
            if (filas.contains(k)) continue;
            QVariantList respuesta;
            for (int c = claves; c < columnas; ++c) respuesta << q.value(c);
            filas.insert(k, respuesta);
        }
        indice = indices_.insert(sNombre, std::move(filas));
    }
    QString k;
    for (qsizetype c = 0; c < clave.size(); ++c) {
        if (c > 0) k += sep;
        k += core::TrimRight(clave[c]);
    }
    const auto fila = indice->constFind(k);
    return fila == indice->constEnd() ? nullptr : &fila.value();
}
