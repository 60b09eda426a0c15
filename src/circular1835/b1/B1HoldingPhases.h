#pragma once
// The phases that derive one holding's work-table row from the current row of the position query,
// in the read step's order (kB1Phases). A phase returns false when the holding gets no row (it has
// then added its error row); the columns no phase sets keep their empty values. Values one phase
// leaves for a later one travel in the row's own columns or in B1Holding.

#include <QStringList>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "circular1835/b1/B1Run.h"
#include "circular1835/b1/B1WorkRow.h"
#include "core/Strings.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace core {
class Query;
}

namespace circular1835 {

struct B1PhaseLookups;

// The position row's columns as the phases have read them: each converted once per holding, as
// its phases read the same few columns dozens of times.
struct B1PositionValues {
    static constexpr int kColumns = 64;
    QStringList columns;  // kept alive, so a new execution's list never shares its address
    std::array<int, kColumns> index{};  // of each column in 'columns', -1 when it lacks it
    std::array<int, 4> errorIndex{};    // of the names the error list shows (identidades::nombraEnErrores)
    // The read step runs no query again while it derives a holding: its column list is looked at once.
    bool queryFixed = false;
    bool columnsKnown = false;
    std::uint64_t haveText = 0, haveNumber = 0, haveDate = 0;
    std::array<QString, kColumns> text{};
    // Each text as the query last gave it, untrimmed: the query gives a text that repeats the row
    // before's in that one's own buffer, which then keeps its trimmed text without trimming again.
    std::array<QString, kColumns> raw{};
    std::array<double, kColumns> number{};
    std::array<TDateTime, kColumns> date{};

    // The next row of the same execution of the query: nothing of it read yet.
    void nuevaFila() { haveText = haveNumber = haveDate = 0; }
};

// What the read step's coupon table holds: the amortisation-type load of one series with the
// inputs that shaped it, so the next holding of the same series and dates takes it as it is. Any
// other load into the table forgets it (vigente); the load itself is kept aside (tabla), so that
// a holding whose instalments loaded the table again does not cost the next one a new load. A
// load that failed is kept with its message (fallida).
struct B1TablaAmortizacion {
    bool vigente = false;
    bool guardada = false;
    bool fallida = false;
    QString moduloFalla, mensajeFalla;
    QString tipoInstrum, nemotecnico, emisor, instrumento, serie, moneda;
    double tasaEmision = 0;
    TDateTime emision = 0, compra = 0, vencimiento = 0, calculo = 0;
    double tipo = 0;
    TArray_Mem_Desarr tabla;
};

// The descriptor the last holding loaded, with the load's inputs (those of B1TablaAmortizacion
// before its dates): the holdings of one series come one after another, and take it as it is.
struct B1DescriptorGuardado {
    bool vigente = false;
    B1TablaAmortizacion carga;
    TReg_descriptor reg;
};

struct B1Holding {
    const B1RunState& run;
    // The current row of the position query: a holding is one row, the next row gets a new holding.
    const core::Query& posicion;
    B1WorkRow& row;
    B1ErrorList& errores;
    // The coupon table loaded for the amortisation type (left as it was for a single-coupon
    // series), read again by the mortgage and leasing amounts; owned by the read step so its
    // slots are reused from one holding to the next.
    TArray_Mem_Desarr& Array_Mem_Desarr;

    // Identities and codes.
    QString sGrupo_Cartera{};  // portfolio group node ("VIDA" for life portfolios)
    QString sTipo_Emisor{};
    bool bInscripcion_Bursatil = false;  // the issue has a stock-exchange registration
    double fRut_Emisor = 0;              // the issuer's tax number, check digit and name
    QString sDv_Emisor{};
    QString sRazon_Social_Emisor{};

    // Classifications: the series descriptor (read it through descriptor()); whether the coupon table
    // was loaded for this holding.
    TReg_descriptor RegDes{};
    // The descriptor the read step keeps for the series, shared with the holding until a phase
    // changes it (descriptorPropio); none: RegDes is the holding's.
    const TReg_descriptor* descriptorCompartido = nullptr;
    bool bTablaCargada = false;

    // Mortgage, leasing and syndicated-credit data.
    double fFinalidad_1 = 0;          // purpose code 1 of a mortgage loan
    QString sGrupo_Empresarial{};     // group text of the mortgage extra data
    double fDividendo_Impago_Cpa_UM = 0;  // unpaid amount at the purchase date
    bool bError_Tasacion = false;         // an appraisal was missing or could not be converted
    QString sRol_Leasing{};               // the CLEAS register's role
    QString sEmisor_Deudor{};             // CLEAS with "DEUDOR": the debtor's identity, issuer for activity and group
    // A repurchase agreement: these values replace what the final-values phase derives for
    // Valor_Pte_UM_Cpa, Valor_Pte_MC_Cpa and Valor_Final_MC (the last already in thousands).
    bool bPacto = false;
    double fPacto_Valor_Pte_UM_Cpa = 0;
    double fPacto_Valor_Pte_MC_Cpa = 0;
    double fPacto_Valor_Final_MC = 0;

    // The position row's values as read: the read step's, kept from one holding to the next and
    // emptied for each (B1PositionValues::nuevaFila); none: the holding reads into its own.
    B1PositionValues* leidos = nullptr;
    mutable std::unique_ptr<B1PositionValues> leidosPropios{};
    // Kept by the read step across holdings; none: every holding loads its own table.
    B1TablaAmortizacion* tablaAmortizacion = nullptr;
    B1DescriptorGuardado* descriptorGuardado = nullptr;  // likewise; none: every holding loads its own
    // The run's registers by item and run-wide answers of the classification and final-values
    // phases (B1ClassificationsLookups.h), shared by the read step; none: made for this holding.
    mutable std::shared_ptr<B1PhaseLookups> runLookups{};
};

// The holding's series descriptor as it stands.
inline const TReg_descriptor& descriptor(const B1Holding& h) {
    return h.descriptorCompartido != nullptr ? *h.descriptorCompartido : h.RegDes;
}
// The same, the holding's own to change: a shared one is copied first.
inline TReg_descriptor& descriptorPropio(B1Holding& h) {
    if (h.descriptorCompartido != nullptr) {
        h.RegDes = *h.descriptorCompartido;
        h.descriptorCompartido = nullptr;
    }
    return h.RegDes;
}

// Before any other load into the holding's coupon table.
inline void olvidaTablaAmortizacion(B1Holding& h) {
    if (h.tablaAmortizacion != nullptr) h.tablaAmortizacion->vigente = false;
}

// Issuer identity: keys, portfolio group, countries, issuer, instrument code with its silent
// exclusions and the other-investment suffix.
bool b1Identidades(B1Holding& h);
// Repurchase agreement values.
bool b1DatosPacto(B1Holding& h);
// Currency code, pledge and margin.
bool b1MonedaPrendaMargen(B1Holding& h);
// Matured recognition bonds, descriptor and amortisation type, prepayment, rate kind, TSA.
bool b1ValoresYDescriptor(B1Holding& h);
// Unpaid instalments, appraisals, debt-to-guarantee, instalments and balances of leasing and
// mortgage holdings.
bool b1MontosLeasingHipotecario(B1Holding& h);
// Issuer code and reported ticker; the issuer's tax number and name.
bool b1EmisorYNemotecnico(B1Holding& h);
// Mortgage extra data and ticker, syndicated-credit data, CLEAS ticker and spread.
bool b1DatosHipotecarioSindicadoCleas(B1Holding& h);
// Ratings, cash equivalents, terms and fund class.
bool b1Clasificaciones(B1Holding& h);
// Custody and its reported class.
bool b1Custodia(B1Holding& h);
// Closing rating of recognition bonds.
bool b1ClasifRiesgoReconocimiento(B1Holding& h);
// The reported custody class must be one the regulator knows.
bool b1ClaseCustodia(B1Holding& h);
// Leasing register data, VAT and provision of CLEAS holdings.
bool b1RegistroLeasing(B1Holding& h);
// Stock-exchange registration.
bool b1Inscripcion(B1Holding& h);
// Matching-asset class and the move of matured recognition bonds of CUI funds.
bool b1ActivoCalce(B1Holding& h);
// Contract months, construction flag and debt-to-guarantee at purchase.
bool b1PlazoContratoYGarantias(B1Holding& h);
// Related party, motive, custodiability, ISIN, other-investment tickers, series, base rate,
// economic activity and group, price source.
bool b1CodigosYNemotecnicos(B1Holding& h);
// Final values, valuation class and criterion, impairment, hedge and the reporting flags.
bool b1ValoresFinales(B1Holding& h);

using B1Phase = bool (*)(B1Holding&);
inline constexpr B1Phase kB1Phases[] = {
    b1Identidades,          b1DatosPacto,         b1MonedaPrendaMargen,   b1ValoresYDescriptor,
    b1MontosLeasingHipotecario, b1EmisorYNemotecnico, b1DatosHipotecarioSindicadoCleas, b1Clasificaciones,
    b1Custodia,             b1ClasifRiesgoReconocimiento, b1ClaseCustodia, b1RegistroLeasing,
    b1Inscripcion,          b1ActivoCalce,        b1PlazoContratoYGarantias, b1CodigosYNemotecnicos,
    b1ValoresFinales,
};

// Runs the phases in order; false as soon as one leaves the holding out.
inline bool b1RunPhases(B1Holding& h) {
    for (B1Phase phase : kB1Phases) {
        if (!phase(h)) return false;
    }
    return true;
}

}  // namespace circular1835
