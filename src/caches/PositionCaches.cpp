// The sold and repo nominals of purchase items and their unpaid instalments.

#include "caches/PositionCaches.h"

#include <cmath>
#include <tuple>

#include "caches/CacheQueries.h"
#include "core/Strings.h"

using namespace caches;

namespace {

// A folio that does not read as a number matches no cached row.
bool folioNumber(const QString& sFolio, double& folio) {
    bool ok = false;
    folio = core::Trim(sFolio).toDouble(&ok);
    return ok;
}

// The legs of the query, in folio order; folios that are not numbers cannot be asked for.
RelatedLegTable readLegs(core::Query& q, const QString& sEmpresa, TDateTime dFecha) {
    RelatedLegTable fresh;
    while (q.next()) {
        double folio = 0;
        if (!folioNumber(text(q, 0), folio)) {
            continue;
        }
        fresh.Folio_Interno_Rel.push_back(folio);
        fresh.Empresa_Rel.push_back(trimmedText(q, 1));
        fresh.Transaccion_Rel.push_back(trimmedText(q, 2));
        fresh.Item_Omd_Rel.push_back(number(q, 3));
        fresh.Valor_Nominal.push_back(number(q, 4));
        fresh.Fecha_Operacion.push_back(day(q, 5));
        fresh.Fecha_Hasta.push_back(day(q, 6));
    }
    sortRows([&fresh](int a, int b) { return fresh.Folio_Interno_Rel[a] < fresh.Folio_Interno_Rel[b]; },
             fresh.Folio_Interno_Rel, fresh.Empresa_Rel, fresh.Transaccion_Rel, fresh.Item_Omd_Rel,
             fresh.Valor_Nominal, fresh.Fecha_Operacion, fresh.Fecha_Hasta);
    fresh.state.set(dFecha, core::Trim(sEmpresa));
    return fresh;
}

// Calls visit(row) for every cached row of the folio.
template <class Visit>
void forFolio(const std::vector<double>& folios, double folio, Visit visit) {
    const int count = rowCount(folios);
    for (int i = lowerBound(count, [&](int row) { return folios[row] < folio; }); i < count && folios[i] == folio;
         ++i) {
        visit(static_cast<size_t>(i));
    }
}

const QString kLegs = QStringLiteral(
    "SELECT b.Folio_Interno_Rel, b.Empresa_Rel, b.Transaccion_Rel, b.Item_Omd_Rel, b.Valor_Nominal,"
    "       a.Fecha_Operacion, %1"
    "  FROM YQ_TRA_OMD_DET_RF b"
    "  JOIN YQ_TRA_OMD a ON a.Empresa = b.Empresa AND a.Transaccion = b.Transaccion"
    "   AND a.Folio_Interno = b.Folio_Interno"
    " WHERE b.Empresa = :Empresa AND a.Fecha_Operacion <= :Fecha"
    "   AND b.Folio_Interno_Rel IS NOT NULL"
    "   AND %2"
    "   AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = b.Folio_Interno"
    "                   AND n.Transaccion = b.Transaccion AND n.Empresa = b.Empresa)"
    " ORDER BY b.Folio_Interno_Rel");

}  // namespace

void PositionCaches::Carga_Nominales_Vendidos_Mem(const QString& sEmpresa, TDateTime dFecha) {
    if (vendidos_.state.holds(dFecha, core::Trim(sEmpresa))) {
        return;
    }
    core::Query q = prepareQuery(kLegs.arg(
        QStringLiteral("a.Fecha_De_Pago"),
        QStringLiteral("b.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'VENTA')"
                       " AND b.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                       "                          WHERE Implicancia IN ('PACTO', 'MARGEN', 'RV'))")));
    q.bind(QStringLiteral(":Empresa"), core::Trim(sEmpresa));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
    q.exec();
    vendidos_ = readLegs(q, sEmpresa, dFecha);
}

void PositionCaches::Determina_Nominales_Vendidos_Mem(TDateTime dFecha1, TDateTime dFecha2, TDateTime dFecha3,
                                                      const QString& sEmpresa, const QString& sTransaccion,
                                                      const QString& sFolio, double fItem_Omd,
                                                      double& fNominales_Vendidos, double& fNominales_Vendidos_Reales,
                                                      double& fNominales_Ventas_Dia) {
    if (!vendidos_.state.loaded()) {
        Carga_Nominales_Vendidos_Mem(sEmpresa, dFecha1);
    }
    fNominales_Vendidos = 0;
    fNominales_Vendidos_Reales = 0;
    fNominales_Ventas_Dia = 0;
    double folio = 0;
    if (core::Trim(sFolio).isEmpty()) {
        folio = 0;
    } else if (!folioNumber(sFolio, folio)) {
        return;
    }
    const auto& t = vendidos_;
    const QString transaccion = core::Trim(sTransaccion);
    forFolio(t.Folio_Interno_Rel, folio, [&](size_t i) {
        if (t.Transaccion_Rel[i] != transaccion || t.Item_Omd_Rel[i] != fItem_Omd) {
            return;
        }
        const TDateTime operacion = t.Fecha_Operacion[i];
        if (operacion <= dFecha1) {
            fNominales_Vendidos += t.Valor_Nominal[i];
        }
        if (operacion <= dFecha2) {
            fNominales_Vendidos_Reales += t.Valor_Nominal[i];
        }
        if (operacion <= dFecha3 && t.Fecha_Hasta[i] >= dFecha3) {
            fNominales_Ventas_Dia += t.Valor_Nominal[i];
        }
    });
    fNominales_Vendidos = std::fabs(fNominales_Vendidos);
    fNominales_Vendidos_Reales = std::fabs(fNominales_Vendidos_Reales);
    fNominales_Ventas_Dia = std::fabs(fNominales_Ventas_Dia);
}

void PositionCaches::Carga_Nominales_Pactados_Mem(const QString& sEmpresa, TDateTime dFecha) {
    if (pactados_.state.holds(dFecha, core::Trim(sEmpresa))) {
        return;
    }
    // A leg without a repo maturity of its own takes the operation's.
    core::Query q = prepareQuery(kLegs.arg(
        QStringLiteral("COALESCE(b.Fecha_Vcto_Pacto, a.Fecha_Vcto_Pacto)"),
        QStringLiteral("b.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC"
                       "                   WHERE Implicancia IN ('PACTO', 'GARANTIA'))")));
    q.bind(QStringLiteral(":Empresa"), core::Trim(sEmpresa));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
    q.exec();
    pactados_ = readLegs(q, sEmpresa, dFecha);
}

void PositionCaches::Determina_Nominales_Pactados_Mem(TDateTime dFecha_Calculo, TDateTime dFecha_Servidor,
                                                      const QString& sEmpresa, const QString& sTransaccion,
                                                      const QString& sFolio, double dItem_omd,
                                                      double& Nominales_Pactados, double& Nominales_Pactados_Reales) {
    if (!pactados_.state.loaded()) {
        Carga_Nominales_Pactados_Mem(sEmpresa, dFecha_Calculo);
    }
    Nominales_Pactados = 0;
    Nominales_Pactados_Reales = 0;
    double folio = 0;
    if (!folioNumber(sFolio, folio)) {
        return;
    }
    const auto& t = pactados_;
    const QString transaccion = core::Trim(sTransaccion);
    forFolio(t.Folio_Interno_Rel, folio, [&](size_t i) {
        if (t.Transaccion_Rel[i] != transaccion || t.Item_Omd_Rel[i] != dItem_omd) {
            return;
        }
        if (t.Fecha_Operacion[i] <= dFecha_Calculo && dFecha_Calculo < t.Fecha_Hasta[i]) {
            Nominales_Pactados += t.Valor_Nominal[i];
        }
        if (t.Fecha_Operacion[i] <= dFecha_Servidor && dFecha_Servidor < t.Fecha_Hasta[i]) {
            Nominales_Pactados_Reales += t.Valor_Nominal[i];
        }
    });
    Nominales_Pactados = std::fabs(Nominales_Pactados);
    Nominales_Pactados_Reales = std::fabs(Nominales_Pactados_Reales);
}

void PositionCaches::Carga_Folios_Impagos_Mem(TDateTime dFecha) {
    if (impagos_.state.holds(dFecha)) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT p.Folio_Interno, p.Empresa, p.Transaccion, p.Item_Omd,"
        "       SUM(p.DIVIDENDO_IMPAGO_UM), SUM(p.NRO_DIVIDENDOS_IMP)"
        "  FROM YQ_RES_PROVISION p"
        " WHERE p.Fecha_Cierre = (SELECT MAX(u.Fecha_Cierre) FROM YQ_RES_PROVISION u"
        "                          WHERE u.Empresa = p.Empresa AND u.Transaccion = p.Transaccion"
        "                            AND u.Folio_Interno = p.Folio_Interno AND u.Item_Omd = p.Item_Omd"
        "                            AND u.Fecha_Cierre <= :Fecha)"
        "   AND p.DIVIDENDO_IMPAGO_UM IS NOT NULL"
        " GROUP BY p.Folio_Interno, p.Empresa, p.Transaccion, p.Item_Omd"
        " ORDER BY p.Folio_Interno"));
    q.bindDate(QStringLiteral(":Fecha"), core::DateOf(dFecha));
    q.exec();
    UnpaidInstalmentTable fresh;
    while (q.next()) {
        double folio = 0;
        if (!folioNumber(text(q, 0), folio)) {
            continue;
        }
        fresh.Folio_Interno.push_back(folio);
        fresh.Empresa.push_back(trimmedText(q, 1));
        fresh.Transaccion.push_back(trimmedText(q, 2));
        fresh.Item_Omd.push_back(number(q, 3));
        fresh.Monto_Impago_UM.push_back(number(q, 4));
        fresh.Nro_Cuotas_Impagas.push_back(number(q, 5));
    }
    sortRows([&fresh](int a, int b) { return fresh.Folio_Interno[a] < fresh.Folio_Interno[b]; }, fresh.Folio_Interno,
             fresh.Empresa, fresh.Transaccion, fresh.Item_Omd, fresh.Monto_Impago_UM, fresh.Nro_Cuotas_Impagas);
    fresh.state.set(dFecha);
    impagos_ = std::move(fresh);
}

void PositionCaches::Cupones_Impagos_Mem(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                         double fItem_Omd, TDateTime dFecha, double& fMonto_Impago,
                                         double& fNro_Cupones_Impagos) {
    Q_UNUSED(dFecha);
    fMonto_Impago = 0;
    fNro_Cupones_Impagos = 0;
    double folio = 0;
    if (!folioNumber(sFolio, folio)) {
        return;
    }
    const auto& t = impagos_;
    const QString empresa = core::Trim(sEmpresa);
    const QString transaccion = core::Trim(sTransaccion);
    forFolio(t.Folio_Interno, folio, [&](size_t i) {
        if (t.Empresa[i] == empresa && t.Transaccion[i] == transaccion && t.Item_Omd[i] == fItem_Omd) {
            fMonto_Impago = t.Monto_Impago_UM[i];
            fNro_Cupones_Impagos = t.Nro_Cuotas_Impagas[i];
        }
    });
}

void PositionCaches::forgetPositionCaches() {
    vendidos_ = {};
    pactados_ = {};
    impagos_ = {};
}
