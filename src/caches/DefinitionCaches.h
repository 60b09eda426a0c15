#pragma once
// Definitions a batch process loads once with its other caches: the floating-rate coupon ranges
// of the series and the default detail codes of the general codes.

#include <QHash>
#include <QString>
#include <vector>

#include "core/DateTime.h"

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

// YQ_SYS_TRANSACCION by trimmed code.
struct TransactionDefinition {
    QString Relacion;
    QString Codigo_Sistema;
    QString Descripcion;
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

    void Carga_Datos_Transaccion_Mem();
    // Loads on first use. True when the transaction is defined with a relation; otherwise the
    // error's module and text for the caller's error list.
    bool Datos_Transaccion_Mem(const QString& sTransaccion, QString& sRelacion, QString& sSistema,
                               QString& sDescripcion, QString& sModulo_Error, QString& sError);

    // The investment motives of the operation items (YQ_TRA_OMD_MOTIVO) in force at the date.
    void Carga_Motivo_Mem(TDateTime dFecha);
    // The motive of the item in force at the date, the latest Fecha_Desde first; empty when none.
    // Loads for the date on first use, and again for another date.
    QString Busca_Motivo_Mem(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                             double fItem_Omd, TDateTime dFecha);

    void forgetDefinitionCaches();

  private:
    caches::FloatingFlowTable flujosFlotante_;
    caches::GeneralCodeDefaultTable codigosDefault_;
    caches::LoadState transaccionesState_;
    QHash<QString, caches::TransactionDefinition> transacciones_;
    caches::LoadState motivosState_;
    QHash<QString, QString> motivos_;  // key: company, transaction, folio and item, trimmed
};
