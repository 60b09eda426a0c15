#pragma once
// What became of a purchase item after it was bought, as the batch processes ask it per holding:
// the nominals sold out of it, the nominals committed in repos, and its unpaid instalments. Each
// cache holds one company's operations (the unpaid instalments every company's) sorted by the
// related purchase folio read as a number, so a look-up halves over the folio and then scans the
// folio's rows for the transaction and item.

#include <QString>
#include <vector>

#include "caches/ColumnSearch.h"
#include "core/DateTime.h"

namespace caches {

// Sale or repo legs pointing at a purchase item: the purchase's folio (as a number), transaction
// and item, and what the leg moved when.
struct RelatedLegTable {
    LoadState state;
    std::vector<double> Folio_Interno_Rel;
    std::vector<QString> Empresa_Rel;
    std::vector<QString> Transaccion_Rel;
    std::vector<double> Item_Omd_Rel;
    std::vector<double> Valor_Nominal;
    std::vector<TDateTime> Fecha_Operacion;
    std::vector<TDateTime> Fecha_Hasta;  // payment date of a sale, maturity of a repo
};

// Unpaid instalments per operation item, from the latest provision on or before the load date.
struct UnpaidInstalmentTable {
    LoadState state;
    std::vector<double> Folio_Interno;
    std::vector<QString> Empresa;
    std::vector<QString> Transaccion;
    std::vector<double> Item_Omd;
    std::vector<double> Monto_Impago_UM;
    std::vector<double> Nro_Cuotas_Impagas;
};

}  // namespace caches

class PositionCaches {
  public:
    // The sales (transactions implying "VENTA", not repos, margins or equities) of the company up
    // to the date, annulled operations left out.
    void Carga_Nominales_Vendidos_Mem(const QString& sEmpresa, TDateTime dFecha);
    // Loads the sales of the company at dFecha1 when nothing is loaded. Sold on or before dFecha1,
    // on or before dFecha2, and on or before dFecha3 but paid on or after it; all absolute.
    void Determina_Nominales_Vendidos_Mem(TDateTime dFecha1, TDateTime dFecha2, TDateTime dFecha3,
                                          const QString& sEmpresa, const QString& sTransaccion,
                                          const QString& sFolio, double fItem_Omd, double& fNominales_Vendidos,
                                          double& fNominales_Vendidos_Reales, double& fNominales_Ventas_Dia);
    // The repo and guarantee legs (transactions implying "PACTO" or "GARANTIA" that point at a
    // purchase item) of the company operated up to the date, annulled operations left out.
    void Carga_Nominales_Pactados_Mem(const QString& sEmpresa, TDateTime dFecha);
    // Loads the company's legs at dFecha_Calculo when nothing is loaded. A leg counts at a date
    // from its operation day until the day before its repo maturity; both results absolute. A
    // folio that is not a number has no legs.
    void Determina_Nominales_Pactados_Mem(TDateTime dFecha_Calculo, TDateTime dFecha_Servidor,
                                          const QString& sEmpresa, const QString& sTransaccion,
                                          const QString& sFolio, double dItem_omd, double& Nominales_Pactados,
                                          double& Nominales_Pactados_Reales);
    // Per operation item, the unpaid amount (in the instrument's unit) and the number of unpaid
    // instalments of its latest provision closed on or before the date.
    void Carga_Folios_Impagos_Mem(TDateTime dFecha);
    // Zeros when the item has none or nothing is loaded (the date is not used).
    void Cupones_Impagos_Mem(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                             double fItem_Omd, TDateTime dFecha, double& fMonto_Impago,
                             double& fNro_Cupones_Impagos);

    void forgetPositionCaches();

  private:
    caches::RelatedLegTable vendidos_;
    caches::RelatedLegTable pactados_;
    caches::UnpaidInstalmentTable impagos_;
};
