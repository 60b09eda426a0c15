#pragma once
// Definitions a batch process loads once with its other caches: the floating-rate coupon ranges
// of the series and the default detail codes of the general codes.

#include <QString>
#include <vector>

#include "caches/ColumnSearch.h"

namespace caches {

// YQ_FIN_DEF_DESFLOT by issuer, instrument, series and first coupon.
struct FloatingFlowTable {
    LoadState state;
    std::vector<QString> Emisor;
    std::vector<QString> Instrumento;
    std::vector<QString> Serie;
    std::vector<double> Cupon_Desde;
    std::vector<double> Cupon_Hasta;
    std::vector<QString> Tipo_Tasa;
    std::vector<QString> Tratamiento;
    std::vector<QString> Operacion;
    std::vector<double> Factor;
    std::vector<double> Amortizacion;
    std::vector<double> Factor_Cap;
};

// YQ_SYS_COD_DEFAULT in the order of the general code.
struct GeneralCodeDefaultTable {
    LoadState state;
    std::vector<QString> Cod_General;
    std::vector<QString> Sistema;
    std::vector<QString> Transaccion;
    std::vector<QString> Cod_Detail;
};

}  // namespace caches

class DefinitionCaches {
  public:
    void Carga_Flujos_Flotante_Mem();
    const caches::FloatingFlowTable& floatingFlows() const { return flujosFlotante_; }
    void Carga_Valores_Default_Cod_General_Mem();
    // Loads on first use. The row of the general code, system and trimmed transaction (an empty
    // one taken as " "), else the row for every transaction (" "); nothing: " ".
    QString default_codgen_Mem(const QString& sCod_General, const QString& sSistema, const QString& sTransaccion);

    void forgetDefinitionCaches();

  private:
    caches::FloatingFlowTable flujosFlotante_;
    caches::GeneralCodeDefaultTable codigosDefault_;
};
