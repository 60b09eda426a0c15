#pragma once
// The tax an instrument pays on the amounts of a day, by the tax code the caller placed in
// DM_Global_Var().sCodigo_Impuesto_Instrumento (empty: no tax). The definition is looked up for
// the geographic division and, when it has none, for its parent divisions.
//
// Implemented in InstrumentTaxRoutines.cpp.

#include <QString>
#include <memory>

#include "core/DateTime.h"

// The amounts a tax may be computed on.
struct TRegistro_Montos {
    double fSaldo = 0;
    double fBase = 0;
    double fIntereses = 0;
    double fCapital = 0;
    double fValor_Cartera = 0;
};

class InstrumentTaxRoutines {
  public:
    InstrumentTaxRoutines();
    ~InstrumentTaxRoutines();
    InstrumentTaxRoutines(const InstrumentTaxRoutines&) = delete;
    InstrumentTaxRoutines& operator=(const InstrumentTaxRoutines&) = delete;

    // The first argument is not read. A definition of an unknown kind leaves the tax and Result as
    // they were.
    void Impuesto_Instrumento_Memory(const QString& sNo_Usado, const QString& sCod_Div_Geo, TDateTime dFecha,
                                     const TRegistro_Montos& Reg_Montos, double& fValor_Impuesto,
                                     QString& sModulo_Err, QString& sString_Err, bool& Result);

    // While one lives, a definition is read once per code, division and date: the accumulated
    // valuation asks for the same one every day of its loop.
    class DefinitionReuse {
      public:
        DefinitionReuse();
        ~DefinitionReuse();
        DefinitionReuse(const DefinitionReuse&) = delete;
        DefinitionReuse& operator=(const DefinitionReuse&) = delete;
    };

  private:
    // The definition last read while a DefinitionReuse lives; it goes with the module.
    struct KeptDefinition;
    std::unique_ptr<KeptDefinition> kept_;
};
