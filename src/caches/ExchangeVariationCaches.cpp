// The exchange-variation exception cache.

#include <algorithm>
#include <tuple>

#include "caches/DM_FuncionesMemory.h"
#include "caches/ExchangeVariationCache.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"

namespace {

bool on(const QString& flag) {
    return flag.trimmed() == QLatin1String("SI");
}

}  // namespace

void ExchangeVariationCache::load(core::Database& db) {
    read(db, QString(), nullptr);
}

void ExchangeVariationCache::loadSeries(core::Database& db, const QString& sEmisor,
                                        const QString& sInstrumento, const QString& sSerie) {
    const QString key[] = {sEmisor, sInstrumento, sSerie};
    read(db,
         QStringLiteral(
             " WHERE Codigo_Emisor = :emisor AND Codigo_Instrumento = :instrumento AND Serie = :serie"),
         key);
}

void ExchangeVariationCache::clear() {
    rows_.clear();
    loaded_ = false;
}

void ExchangeVariationCache::read(core::Database& db, const QString& filter, const QString* key) {
    clear();
    core::Query q(db);
    q.prepare(QStringLiteral("SELECT Codigo_Emisor, Codigo_Instrumento, Serie, Cupon_Desde, Cupon_Hasta,"
                             " Fecha_Desde, Fecha_Hasta, Ptje_Aplica_Reajuste, Codigo_MondInd,"
                             " Cod_Tratam_Inicio, Cod_Tratam_Termino, Fecha_Inicio_Tratamiento,"
                             " Fecha_Termino_Tratamiento, Paga_Reajuste_Capital, No_Considera_en_Interes,"
                             " Solo_Aplica_en_Vctos, No_Considera_Negativos, Depende_de_Operacion"
                             " FROM YQ_FIN_EXCP_VARCAM") +
              filter);
    if (key) {
        q.bind(QStringLiteral(":emisor"), key[0]);
        q.bind(QStringLiteral(":instrumento"), key[1]);
        q.bind(QStringLiteral(":serie"), key[2]);
    }
    q.exec();
    while (q.next()) {
        Row r;
        r.emisor = q.asString(0);
        r.instrumento = q.asString(1);
        r.serie = q.asString(2);
        r.cuponDesde = q.asDouble(3);
        r.cuponHasta = q.asDouble(4);
        r.fechaDesde = q.asDate(5);
        r.fechaHasta = q.asDate(6);
        TReg_Excepcion_Variacion_Cambiaria& e = r.excepcion;
        e.fPtje_Aplica_Reajuste = q.asDouble(7);
        e.sCodigo_MondInd = q.asString(8);
        e.s0Cod_Tratam_Inicio = q.asString(9);
        e.s1Cod_Tratam_Termino = q.asString(10);
        e.dFecha_Inicio_Tratamiento = q.asDate(11);
        e.dFecha_Termino_Tratamiento = q.asDate(12);
        e.sPaga_Reajuste_Capital = q.asString(13);
        e.sNo_Considera_en_Interes = q.asString(14);
        e.sSolo_Aplica_en_Vctos = q.asString(15);
        e.sNo_Considera_Negativos = q.asString(16);
        r.dependeDeOperacion = on(q.asString(17));
        rows_.push_back(std::move(r));
    }
    // By series, and within a series the exception that started last first.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
        return std::tie(a.emisor, a.instrumento, a.serie, b.fechaDesde) <
               std::tie(b.emisor, b.instrumento, b.serie, a.fechaDesde);
    });
    loaded_ = true;
}

std::pair<std::vector<ExchangeVariationCache::Row>::const_iterator,
          std::vector<ExchangeVariationCache::Row>::const_iterator>
ExchangeVariationCache::seriesRows(const QString& sEmisor, const QString& sInstrumento,
                                   const QString& sSerie) const {
    const auto key = std::tie(sEmisor, sInstrumento, sSerie);
    const auto first = std::lower_bound(rows_.begin(), rows_.end(), key, [](const Row& r, const auto& k) {
        return std::tie(r.emisor, r.instrumento, r.serie) < k;
    });
    auto last = first;
    while (last != rows_.end() && std::tie(last->emisor, last->instrumento, last->serie) == key) {
        ++last;
    }
    return {first, last};
}

bool ExchangeVariationCache::find(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                                  double fCupon, TDateTime dFecha,
                                  TReg_Excepcion_Variacion_Cambiaria& out) const {
    const auto [first, last] = seriesRows(sEmisor, sInstrumento, sSerie);
    const TDateTime day = core::DateOf(dFecha);
    for (auto it = first; it != last; ++it) {
        const bool inRange = (it->cuponDesde == 0 || it->cuponDesde <= fCupon) &&
                             (it->cuponHasta == 0 || fCupon <= it->cuponHasta);
        const bool valid = core::DateOf(it->fechaDesde) <= day &&
                           (it->fechaHasta == core::kNullDate || day <= core::DateOf(it->fechaHasta));
        if (inRange && valid) {
            out = it->excepcion;
            return true;
        }
    }
    return false;
}

bool ExchangeVariationCache::dependsOnOperation(const QString& sEmisor, const QString& sInstrumento,
                                                const QString& sSerie) const {
    const auto [first, last] = seriesRows(sEmisor, sInstrumento, sSerie);
    return std::any_of(first, last, [](const Row& r) { return r.dependeDeOperacion; });
}

void TDM_FuncionesMemory::Carga_Excepcion_Cambiaria_Mem() {
    excepcionCambiaria_.load(dmBaseDatos().Conexion_BaseDatos);
}

bool TDM_FuncionesMemory::VarCamb_Depende_de_Operacion_Mem(const QString& sEmisor,
                                                           const QString& sInstrumento,
                                                           const QString& sSerie) {
    if (!excepcionCambiaria_.isLoaded()) {
        Carga_Excepcion_Cambiaria_Mem();
    }
    return excepcionCambiaria_.dependsOnOperation(sEmisor, sInstrumento, sSerie);
}

void TDM_FuncionesMemory::Verifica_Excepcion_Variacion_Cambiaria_Vigente_Mem(
    const QString& sEmisor, const QString& sInstrumento, const QString& sSerie, double fCupon,
    TDateTime dFecha_Calculo, double& fPtje_Aplica_Reajuste, QString& sCodigo_MondInd,
    QString& s0Cod_Tratam_Inicio, QString& s1Cod_Tratam_Termino, TDateTime& dFecha_Inicio_Tratamiento,
    TDateTime& dFecha_Termino_Tratamiento, QString& sPaga_Reajuste_Capital, QString& sNo_Considera_en_Interes,
    QString& sSolo_Aplica_en_Vctos, QString& sNo_Considera_Negativos, bool& bEncontro) {
    if (!excepcionCambiaria_.isLoaded()) {
        Carga_Excepcion_Cambiaria_Mem();
    }
    TReg_Excepcion_Variacion_Cambiaria e;
    bEncontro = excepcionCambiaria_.find(sEmisor, sInstrumento, sSerie, fCupon, dFecha_Calculo, e);
    if (!bEncontro) {
        return;
    }
    fPtje_Aplica_Reajuste = e.fPtje_Aplica_Reajuste;
    sCodigo_MondInd = e.sCodigo_MondInd;
    s0Cod_Tratam_Inicio = e.s0Cod_Tratam_Inicio;
    s1Cod_Tratam_Termino = e.s1Cod_Tratam_Termino;
    dFecha_Inicio_Tratamiento = e.dFecha_Inicio_Tratamiento;
    dFecha_Termino_Tratamiento = e.dFecha_Termino_Tratamiento;
    sPaga_Reajuste_Capital = e.sPaga_Reajuste_Capital;
    sNo_Considera_en_Interes = e.sNo_Considera_en_Interes;
    sSolo_Aplica_en_Vctos = e.sSolo_Aplica_en_Vctos;
    sNo_Considera_Negativos = e.sNo_Considera_Negativos;
}
