// Floating-rate coupon definitions and general-code defaults.

#include "caches/DefinitionCaches.h"

#include "caches/CacheQueries.h"
#include "core/Strings.h"

using namespace caches;

void DefinitionCaches::Carga_Flujos_Flotante_Mem() {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo_Identidad, Codigo_Instrumento, Serie, Cupon_Desde, Cupon_Hasta, Tipo_Tasa, Tratamiento,"
        "       Operacion, Factor, Amortizacion, Factor_Cap"
        "  FROM YQ_FIN_DEF_DESFLOT ORDER BY Codigo_Identidad, Codigo_Instrumento, Serie, Cupon_Desde"));
    q.exec();
    FloatingFlowTable fresh;
    while (q.next()) {
        fresh.Emisor.push_back(trimmedText(q, 0));
        fresh.Instrumento.push_back(trimmedText(q, 1));
        fresh.Serie.push_back(trimmedText(q, 2));
        fresh.Cupon_Desde.push_back(number(q, 3));
        fresh.Cupon_Hasta.push_back(number(q, 4));
        fresh.Tipo_Tasa.push_back(trimmedText(q, 5));
        fresh.Tratamiento.push_back(trimmedText(q, 6));
        fresh.Operacion.push_back(trimmedText(q, 7));
        fresh.Factor.push_back(number(q, 8));
        fresh.Amortizacion.push_back(number(q, 9));
        fresh.Factor_Cap.push_back(number(q, 10));
    }
    fresh.state.set(core::kNullDate);
    flujosFlotante_ = std::move(fresh);
}

void DefinitionCaches::Carga_Valores_Default_Cod_General_Mem() {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Cod_General, Sistema, Transaccion, Cod_Detail FROM YQ_SYS_COD_DEFAULT ORDER BY Cod_General"));
    q.exec();
    GeneralCodeDefaultTable fresh;
    while (q.next()) {
        fresh.Cod_General.push_back(text(q, 0));
        fresh.Sistema.push_back(text(q, 1));
        fresh.Transaccion.push_back(trimmedText(q, 2));
        fresh.Cod_Detail.push_back(text(q, 3));
    }
    fresh.state.set(core::kNullDate);
    codigosDefault_ = std::move(fresh);
}

QString DefinitionCaches::default_codgen_Mem(const QString& sCod_General, const QString& sSistema,
                                             const QString& sTransaccion) {
    if (!codigosDefault_.state.loaded()) {
        Carga_Valores_Default_Cod_General_Mem();
    }
    const auto& t = codigosDefault_;
    // A text column read back through the driver may keep its trailing blanks.
    auto same = [](const QString& a, const QString& b) { return core::Trim(a) == core::Trim(b); };
    QString transaccion = core::Trim(sTransaccion);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < t.Cod_General.size(); ++i) {
            if (same(t.Cod_General[i], sCod_General) && same(t.Sistema[i], sSistema) &&
                t.Transaccion[i] == transaccion) {
                return t.Cod_Detail[i];
            }
        }
        if (transaccion.isEmpty()) {
            break;
        }
        transaccion.clear();
    }
    return QStringLiteral(" ");
}

void DefinitionCaches::forgetDefinitionCaches() {
    flujosFlotante_ = {};
    codigosDefault_ = {};
}
