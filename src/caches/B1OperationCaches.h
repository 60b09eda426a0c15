#pragma once
// Per-operation-item caches of the B1 read step: the appraisal of a mortgage guarantee in force at
// the process date, and the external (debtor) code of a financial-leasing item of the real-estate
// register. Each loader replaces its cache; a look-up on an empty cache finds nothing.

#include <QString>
#include <vector>

#include "core/DateTime.h"

class B1OperationCaches {
  public:
    // YQ_TRA_OMD_TAS_BRAIZ: per item, the appraisal in force at the date (the latest Fecha_Desde
    // not after it whose Fecha_Hasta is open or not before it).
    void Carga_Tasaciones_Mem(TDateTime dFecha);
    // Not found leaves the outputs untouched.
    bool Tasacion_Omd_Braiz_Mem(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                                double fItem_Omd, QString& sMoneda, TDateTime& dFecha_Tasacion,
                                double& fTasacion) const;

    // YQ_SUP_BRAIZ rows of operations not cancelled whose instrument is a financial lease for the
    // regulator (equivalence 'SUPER', 'INSTRUM' -> 'CLEAS'), with their debtor type and code.
    void Carga_Codigo_Externo_Mem();
    // The first loaded row of the item; not found leaves the code untouched.
    void Codigo_Externo_Folio_Mem(const QString& sEmpresa, const QString& sTransaccion, double fItem_Omd,
                                  const QString& sFolio, bool& bEncontro, QString& sCodigo_Externo) const;

  private:
    struct Clave {
        QString empresa, transaccion, folio;  // folio canonical: the number's text when a number
        double item = 0;
    };
    struct Tasacion {
        Clave clave;
        QString moneda;
        TDateTime fecha = 0;
        double valor = 0;
    };
    struct CodigoExterno {
        Clave clave;
        QString tipoDeudor, codigo;
    };
    std::vector<Tasacion> tasaciones_;
    std::vector<CodigoExterno> codigos_;
};

// The one instance of the session (owned by the module registry) that the read step loads and its
// phases ask.
B1OperationCaches& DM_B1OperationCaches();
