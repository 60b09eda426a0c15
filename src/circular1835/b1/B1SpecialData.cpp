#include "circular1835/b1/B1HoldingPhases.h"

namespace circular1835 {

// Repurchase, mortgage, leasing and syndicated-credit columns come with a later version: until
// then they keep their empty values and no holding is left out here.
bool b1DatosPacto(B1Holding&) { return true; }
bool b1MontosLeasingHipotecario(B1Holding&) { return true; }
bool b1DatosHipotecarioSindicadoCleas(B1Holding&) { return true; }
bool b1RegistroLeasing(B1Holding&) { return true; }
bool b1PlazoContratoYGarantias(B1Holding&) { return true; }

}  // namespace circular1835
