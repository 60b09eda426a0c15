#pragma once
// The development of one selected position into its flows: classification, descriptor, coupon
// table (the valuation engine's own), conversion into the process currency, month bucket of every
// remaining coupon, and one flow row per coupon handed to the engine (or one valued row for a
// position that is valued instead of developed). A position that cannot be developed gets an
// error row with its keys and the run goes on with the next one.

#include <QHash>
#include <memory>

#include "caches/B1IdentityCaches.h"
#include "core/db/Query.h"
#include "records/CouponTableRecord.h"
#include "tsa/engine/MonthlyBuckets.h"
#include "tsa/engine/PrepaymentSearch.h"

namespace tsa {

// The last freshly developed ticker's table (per base unit), market rate, base rate and prepayment
// assumption: the next position of the same ticker starts from them.
struct CacheDesarrollo {
    TArray_Mem_Desarr tabla;
    double fTasaMercado = 0;
    BaseTasaTramos base;
    PrepagoPosicion prepago;
    QHash<QString, bool> enMatrizDeudaGarantia;  // instruments the capital-factor matrix lists
    QHash<QString, double> paridades;            // value of one unit of a currency in the process currency
    int fechaVigente = -1;  // descriptors and tables in force at the date (1) or not (0); -1 not yet asked
    bool direccionesCargadas = false;  // issuers' addresses and geography at the process date
    // Issuer types and instrument equivalences, loaded on first use at the process date.
    std::shared_ptr<B1IdentityCaches> identidades = std::make_shared<B1IdentityCaches>();
    QHash<const char*, int> columnas;  // the position statement's column of each name asked for
};

class Tdm_calcula_tsa;

void Desarrolla_Flujos_Posicion(Tdm_calcula_tsa& dm, const core::Query& posicion);

}  // namespace tsa
