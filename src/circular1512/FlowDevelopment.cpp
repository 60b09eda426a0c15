// The development of one holding of the maturity projection into its future flows: coupon-bearing
// instruments flow by flow from their development table, recognition bonds, unique instruments and
// repos as one final flow. Each flow becomes a projection row or, in an adjusted-flow run, an
// adequacy-test row.

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1512/ProjectionEngineRun.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/engine/Duration.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

const QString kModulo = QStringLiteral("Proyeccion de Vencimientos");
const TDateTime kFechaNula = 0;

bool implica(const QString& transaccion, const char* implicancia) {
    return DM_FuncionesMemory().transaccion_implica_Mem(transaccion, QLatin1String(implicancia));
}

bool esParametro(ProjectionRun& run, const char* parametro, const QString& valor) {
    const QString clave = QLatin1String(parametro) + QChar(0x1f) + valor;
    auto it = run.parametrosPryvctos.constFind(clave);
    if (it == run.parametrosPryvctos.constEnd()) {
        it = run.parametrosPryvctos.insert(
            clave,
            DM_Comun().Existe_param_proceso(QStringLiteral("PRYVCTOS"), QLatin1String(parametro), valor));
    }
    return *it;
}

// One holding as read from its selection row, with the working values of its development.
struct Tenencia {
    QString sEmpresa, sCartera, sTransaccion, sFolio, sEmisor, sInstrumento, sSerie, sNemotecnico, sTipo;
    QString sMoneda, sTipo_Nominales, sTasa_Base_Par, sOpcion_Prepago, sOpcion_Prepago_TSA, sMoneda_Pacto, sMotivo;
    double fItem = 0, fValor_Nominal = 0, fBase_Conversion = 0, fTasa_Emision = 0, fTasa_Compra = 0;
    double fNro_Cupones = 0, fValor_Pactado_UM = 0, fDuration = 0, fTasa_Mercado = 0;
    TDateTime dFecha_Emision = 0, dFecha_Vencimiento = 0, dFecha_Operacion = 0, dFecha_Prepago = 0;
    TDateTime dFecha_Vcto_Pacto = 0;
    QString sClasif_Riesgo;
    double fNominales_Vendidos = 0;
    QString sEmision_Implicita;
    // Adequacy test
    TDateTime dFecha_Prepago_TSA = 0;
    double fValor_Mercado_UM = 0, fValor_Mercado_MC = 0, fValor_Presente_UM = 0, fValor_Presente_MC = 0;
    double fValor_Pte_UM_Mdo = 0, fDuration_Mod_Tasa_Emi = 0, fCupones_Impagos = 0;
    QString sComprometido;
    // Working values
    QString sElegible = QStringLiteral("E");
    double fNominales = 0;
    QString sInstrumento_Equiv;
    double fFactor_riesgo = 1.0;
    double fPlazo_Emision = 0, fPlazo_Vcto = 0, fNro_Cuotas_Impagas = 0;
    bool bno_Graba_Flujos = true;
    QString sMorosidad_Mdo_Cpa;
    QString sUnidad_Conversion;
    TReg_descriptor RegDes;
};

Tenencia leeFila(const core::Query& r, const ProjectionRun& run) {
    Tenencia t;
    auto s = [&](const char* c) { return r.asString(QLatin1String(c)); };
    auto n = [&](const char* c) { return r.asDouble(QLatin1String(c)); };
    auto d = [&](const char* c) { return r.asDate(QLatin1String(c)); };
    t.fValor_Nominal = n("Valor_Nominal");
    t.dFecha_Vencimiento = d("Fecha_Vencimiento");
    t.sNemotecnico = s("Nemotecnico");
    t.dFecha_Emision = d("Fecha_Emision");
    t.fBase_Conversion = n("Base_Conversion");
    t.sEmpresa = s("Empresa");
    t.sCartera = s("Cartera");
    t.sTransaccion = s("Transaccion");
    t.sTipo = s("Tipo_Instrum");
    t.sEmisor = s("Emisor");
    t.sSerie = t.sTipo == QLatin1String("B") ? QStringLiteral("BR") : s("Serie");
    t.sInstrumento = s("Instrumento");
    t.sFolio = s("Folio_interno");
    t.fItem = n("Item_OMD");
    t.sMoneda = s("Moneda_Instrum");
    t.sOpcion_Prepago = s("Opcion_prepago");
    t.sOpcion_Prepago_TSA = t.sOpcion_Prepago;
    t.dFecha_Prepago = d("Fecha_Prepago");
    t.fTasa_Emision = n("Tasa_Emision");
    t.fTasa_Compra = n("Tasa_Compra");
    t.dFecha_Operacion = d("Fecha_Operacion");
    t.sTipo_Nominales = s("Tipo_Nominales");
    t.sTasa_Base_Par = s("Tasa_Base_Par");
    t.fNro_Cupones = n("Nro_Cupones");
    t.sMoneda_Pacto = s("Moneda_Pacto");
    t.dFecha_Vcto_Pacto = d("Fecha_Vcto_pacto");
    t.fValor_Pactado_UM = n("VALOR_PACTADO_UM");
    t.sMotivo = s("Motivo");
    if (run.Reg_Parametros.bRecalcula_Posicion) {
        t.fNominales_Vendidos = n("Nominales_Vendidos");
        t.sEmision_Implicita = core::Trim(s("Emision_Implicita"));
    }
    if (!run.Reg_Parametros.bRecalcula_Posicion) {
        t.fDuration = n("DURATION");
        t.fTasa_Mercado = n("Tasa_Mercado");
        t.sClasif_Riesgo = s("Clasif_riesgo");
    }
    if (run.sEjecuta_TSA) {
        t.dFecha_Prepago_TSA = t.dFecha_Prepago;
        if (t.sTipo == QLatin1String("U")) {
            t.sOpcion_Prepago_TSA = QStringLiteral("V");
            t.dFecha_Prepago_TSA = run.dFecha_Proceso;
        }
        t.fValor_Mercado_UM = n("valor_pte_um_mdo");
        t.fValor_Mercado_MC = n("valor_pte_mc_mdo");
        t.fValor_Presente_UM = n("valor_pte_um_cpa");
        t.fValor_Presente_MC = n("valor_pte_mc_cpa");
        t.fValor_Pte_UM_Mdo = t.fValor_Mercado_UM;
        t.fCupones_Impagos = n("CUPONES_IMPAGOS");
        t.fDuration_Mod_Tasa_Emi = n("DURATION_MOD_TASA_EMI");
        t.sComprometido = s("comprometido");
    }
    return t;
}

class Desarrollo {
  public:
    Desarrollo(Tdm_Proyeccion_Vctos& dm, ProjectionRun& run, const core::Query& row)
        : dm_(dm), run_(run), row_(row) {}

    void run();

  private:
    void error(const QString& descripcion) {
        projection_engine::errorRow(run_, t_.sEmpresa, projection_engine::textoTenencia(row_), kModulo, descripcion);
    }
    void traza(const char* paso) {
        if (dm_.bImplica_LOG) {
            dm_.Log_Paso(t_.sFolio, t_.fItem, QString::fromUtf8(paso));
        }
    }
    void cargaNominales();
    void tasaMercado();
    bool tablaPrepagos(TArray_Mem_Desarr& tabla, const TRegistro_Fechas& fechas);
    bool durations(const TArray_Mem_Desarr& tabla);
    bool elegibilidadOfc868();
    void elegibilidadMonedas(const QString& moneda);
    bool elegibilidadComun();
    void cuponera();
    void bonoReconocimiento();
    void instrumentoUnico();
    void pacto();
    // Projection row (unless the run writes only the adequacy test) and the adequacy-test row.
    void flujo(int nro, int total, TDateTime fecha, double intereses, double amortizacion, double saldo,
               double valorVencimiento, double valorCalce, const QString& prepago, const QString& modulo = kModulo);
    void filaTsa(int nro, int total, TDateTime fecha, double intereses, double amortizacion, double saldo,
                 double valorVencimiento);

    Tdm_Proyeccion_Vctos& dm_;
    ProjectionRun& run_;
    const core::Query& row_;
    Tenencia t_;
};

void Desarrollo::run() {
    const TDateTime corte = run_.dFecha_Proceso;
    const QString transaccion = row_.asString(QStringLiteral("Transaccion"));
    // Of a derivative operation only its two legs are projected.
    if (implica(transaccion, "DERIVADO") && row_.asDouble(QStringLiteral("Item_OMD")) > 2) {
        return;
    }
    t_ = leeFila(row_, run_);
    cargaNominales();

    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Emi: ") + t_.sEmisor + QStringLiteral(" - Inst: ") +
                                           t_.sInstrumento + QStringLiteral(" - Serie: ") + t_.sSerie +
                                           QStringLiteral(" - Nemo: ") + t_.sNemotecnico,
                                       DM_Variables_Menu().Abortar);
    QString tipoMoneda;
    QString descripcion;
    DM_FuncionesMemory().Datos_Moneda_Mem(t_.sMoneda, tipoMoneda, descripcion, t_.sUnidad_Conversion);

    // Nominal after sales and repos.
    if (run_.Reg_Parametros.bRecalcula_Posicion) {
        double pactados = 0;
        double pactadosReales = 0;
        DM_FuncionesMemory().Determina_Nominales_Pactados_Mem(corte, run_.dFecha_Hora_Servidor, t_.sEmpresa,
                                                              t_.sTransaccion, t_.sFolio, t_.fItem, pactados,
                                                              pactadosReales);
        // Kept to five decimals, as the position is shown.
        t_.fNominales = QString::number(t_.fValor_Nominal - t_.fNominales_Vendidos - pactados, 'f', 5).toDouble();
        if (!(t_.fNominales > 1e-9)) {
            return;
        }
    } else {
        t_.fNominales = t_.fValor_Nominal;
    }

    traza(" Cargando Descriptor");
    QString modulo;
    QString texto;
    bool ok = true;
    if (run_.bFechaVig) {
        Valoriza_General::Carga_RegDes_Vig(t_.sTipo, t_.sNemotecnico, t_.sEmisor, t_.sInstrumento, t_.sSerie, corte,
                                           t_.sMoneda, t_.fTasa_Emision, t_.RegDes, modulo, texto, ok);
    } else {
        Valoriza_General::Carga_RegDes(t_.sTipo, t_.sNemotecnico, t_.sEmisor, t_.sInstrumento, t_.sSerie, t_.sMoneda,
                                       t_.fTasa_Emision, t_.RegDes, modulo, texto, ok);
    }
    if (!ok) {
        error(texto);
        return;
    }
    t_.fTasa_Emision = t_.RegDes.TASA_EMISION;

    if (run_.Reg_Parametros.bRecalcula_Posicion && t_.sEmision_Implicita == QLatin1String("S")) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = corte;
        fechas.Fecha_Compra = t_.dFecha_Operacion;
        fechas.Fecha_Emision = t_.dFecha_Emision;
        fechas.Fecha_Vencimiento = t_.dFecha_Vencimiento;
        if (run_.bFechaVig) {
            DM_ComunInversiones().Emision_Implicita_Vig(t_.sNemotecnico, t_.sEmisor, t_.sInstrumento, t_.sSerie, corte,
                                                        fechas, QStringLiteral("SI"), t_.dFecha_Emision,
                                                        t_.dFecha_Vencimiento, t_.RegDes, modulo, texto, ok);
        } else {
            DM_ComunInversiones().Emision_Implicita(t_.sNemotecnico, t_.sEmisor, t_.sInstrumento, t_.sSerie, fechas,
                                                    QStringLiteral("SI"), t_.dFecha_Emision, t_.dFecha_Vencimiento,
                                                    t_.RegDes, modulo, texto, ok);
        }
        if (!ok) {
            error(texto);
            return;
        }
        if (t_.dFecha_Vencimiento < corte) {
            return;
        }
    }

    t_.fPlazo_Emision = (t_.dFecha_Vencimiento - t_.dFecha_Emision) / 365;
    t_.fPlazo_Vcto = (t_.dFecha_Vencimiento - corte) / 365;
    if (run_.Reg_Parametros.bRecalcula_Posicion) {
        tasaMercado();
    }

    traza(" Busca Equivalencia");
    t_.sInstrumento_Equiv = t_.sInstrumento;
    if (DM_Variables_Menu().sPais_Usuario == QLatin1String("CL")) {
        bool encontro = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), t_.sInstrumento,
                                                    corte, t_.sInstrumento_Equiv, encontro);
        if (!encontro) {
            error(QStringLiteral("No existe Equivalencia(SVS-1835) Para Instrumento :") + t_.sInstrumento);
            return;
        }
    }
    if (t_.sInstrumento_Equiv == QLatin1String("MH")) {
        t_.sInstrumento_Equiv =
            DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(t_.sEmisor, QStringLiteral("BCO"), corte) ? QStringLiteral("MHB")
                                                                                                  : QStringLiteral("MHA");
    }
    if (t_.sInstrumento_Equiv == QLatin1String("DPC") && t_.fPlazo_Emision > 1) {
        t_.sInstrumento_Equiv = QStringLiteral("DPL");
    }

    t_.fNro_Cuotas_Impagas = 0;
    if (t_.sInstrumento_Equiv == QLatin1String("CLEAS")) {
        traza(" Buscando Cupones Impagos");
        double montoImpago = 0;
        DM_FuncionesMemory().Cupones_Impagos_Mem(t_.sEmpresa, t_.sTransaccion, t_.sFolio, t_.fItem, corte, montoImpago,
                                                 t_.fNro_Cuotas_Impagas);
    }
    if (run_.Reg_Parametros.bRecalcula_Posicion) {
        t_.sClasif_Riesgo.clear();
        QString tipo;
        QString origen = run_.sAgencia_Default;
        QString pagador;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(t_.sEmisor, t_.sInstrumento, t_.sSerie,
                                                                 t_.sNemotecnico, corte, origen, tipo, false,
                                                                 t_.sClasif_Riesgo, t_.fFactor_riesgo, pagador);
    }

    const bool compra = implica(t_.sTransaccion, "COMPRA");
    const bool derivado = implica(t_.sTransaccion, "DERIVADO");
    const bool esPacto = implica(t_.sTransaccion, "PACTO");
    if (t_.sTipo == QLatin1String("S") && (compra || derivado) && !esPacto) {
        cuponera();
    } else if (t_.sTipo == QLatin1String("B") && compra && !esPacto) {
        bonoReconocimiento();
    } else if (t_.sTipo == QLatin1String("U") && (compra || derivado) && !esPacto) {
        instrumentoUnico();
    } else if (compra && esPacto) {
        pacto();
    }
}

// Step 2's loads, once per company of the selection (which comes ordered by company).
void Desarrollo::cargaNominales() {
    if (run_.bNominales_Cargados && run_.sEmpresa_Nominales == t_.sEmpresa) {
        return;
    }
    run_.bNominales_Cargados = true;
    run_.sEmpresa_Nominales = t_.sEmpresa;
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Cargando Nominales Vendidos ..."), DM_Variables_Menu().Abortar);
    DM_FuncionesMemory().Carga_Nominales_Vendidos_Mem(t_.sEmpresa, run_.dFecha_Proceso);
    Mensajes_Procesos::Mostrar_Mensaje(QStringLiteral("Cargando Nominales Pactados ..."), DM_Variables_Menu().Abortar);
    DM_FuncionesMemory().Carga_Nominales_Pactados_Mem(t_.sEmpresa, run_.dFecha_Proceso);
}

// The market rate of the ticker at the cut-off for the default origin; the row's when none.
void Desarrollo::tasaMercado() {
    QString origen = run_.sOrigen_Default;
    QString tipo;
    double tasa = 0;
    bool encontro = false;
    if (t_.sTipo == QLatin1String("B")) {
        tasa = DM_FuncionesMemory().Leer_Tir_Mra_Mem(t_.sNemotecnico, run_.dFecha_Proceso, origen, tipo);
        encontro = tasa != 0;
    } else {
        encontro = DM_FuncionesMemory().lee_tasa_mercado_Mem(t_.sNemotecnico, run_.dFecha_Proceso, false, origen, tasa,
                                                             tipo);
    }
    t_.fTasa_Mercado = encontro ? tasa : row_.asDouble(QStringLiteral("Tasa_Mercado"));
}

// A leasing contract with a prepayment option flows by its prepayment table. False: reported.
bool Desarrollo::tablaPrepagos(TArray_Mem_Desarr& tabla, const TRegistro_Fechas& fechas) {
    QString texto;
    if (!projection_engine::Carga_Tabla_Prepagos(run_.bFechaVig, t_.sEmisor, t_.sInstrumento, t_.sSerie,
                                                 t_.sNemotecnico, run_.dFecha_Proceso, t_.dFecha_Operacion,
                                                 t_.dFecha_Emision, t_.RegDes, fechas, tabla, texto)) {
        error(texto);
        return false;
    }
    return true;
}

// Duration at the market rate from the table just loaded. False: reported.
bool Desarrollo::durations(const TArray_Mem_Desarr& tabla) {
    TRegistro_Valoriza_In entrada;
    entrada.Tabla_Desarr_Cargada = QStringLiteral("SI");
    entrada.Descriptor_Cargado = QStringLiteral("SI");
    double modificada = 0;
    double convexidad = 0;
    QString modulo;
    QString texto;
    bool ok = true;
    Funciones_Valorizacion::Calculo_Duration_Vig(t_.sEmisor, t_.sInstrumento, t_.sSerie, t_.sNemotecnico, t_.sTipo,
                                                 t_.dFecha_Emision, t_.dFecha_Vencimiento, run_.dFecha_Proceso,
                                                 t_.fNominales, t_.fTasa_Mercado, t_.fTasa_Emision, t_.sMoneda, entrada,
                                                 tabla, t_.RegDes, t_.fDuration, modificada, convexidad, modulo, texto,
                                                 ok);
    if (!ok) {
        error(texto);
        return false;
    }
    return true;
}

// The instrument rule of the regulator's office circular: listed instruments bought on or after
// its date do not count. False: the date is missing and the holding was reported.
bool Desarrollo::elegibilidadOfc868() {
    if (!esParametro(run_, "OFC868_INS", t_.sInstrumento)) {
        return true;
    }
    if (!run_.fechaOfc868) {
        QString valor;
        const bool hay =
            DM_Comun().Busca_param_proceso(QStringLiteral("PRYVCTOS"), QStringLiteral("OFC868_FEC"), valor);
        run_.fechaOfc868.emplace(hay, valor);
    }
    TDateTime desde = 0;
    if (!run_.fechaOfc868->first || !core::TryStrToDate(core::Trim(run_.fechaOfc868->second), desde)) {
        error(QStringLiteral("No existe definicion de parametro OFC868_FEC para proceso PRYVCTOS"));
        return false;
    }
    if (t_.dFecha_Operacion >= desde) {
        t_.sElegible = QStringLiteral("N");
    }
    return true;
}

void Desarrollo::elegibilidadMonedas(const QString& moneda) {
    if (esParametro(run_, "EXCINSTRUM", moneda) || t_.sUnidad_Conversion == QLatin1String("USD")) {
        t_.sElegible = QStringLiteral("N");
    }
}

// What a coupon table and a unique instrument check after their own rules: the currency, the
// office circular's instrument rule (false: the holding was reported and stops) and a derivative
// outside the swap motive.
bool Desarrollo::elegibilidadComun() {
    elegibilidadMonedas(t_.sMoneda);
    if (!elegibilidadOfc868()) {
        return false;
    }
    if (implica(t_.sTransaccion, "DERIVADO") && t_.sMotivo != run_.sMotivo_Swap) {
        t_.sElegible = QStringLiteral("N");
    }
    return true;
}

void Desarrollo::cuponera() {
    const TDateTime corte = run_.dFecha_Proceso;
    // Rating factor from the position of the rating in the ordered list.
    TDM_Comun_Gestion& gestion = DM_Comun_Gestion();
    const int pos = gestion.Valor(t_.sClasif_Riesgo);
    t_.fFactor_riesgo = pos >= gestion.Valor(QStringLiteral("N-1-"))   ? 1.0
                        : pos >= gestion.Valor(QStringLiteral("N-2-")) ? 0.8
                        : pos >= gestion.Valor(QStringLiteral("N-3-")) ? 0.6
                                                                       : 0.0;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = corte;
    fechas.Fecha_Compra = t_.dFecha_Operacion;
    fechas.Fecha_Emision = t_.dFecha_Emision;
    fechas.Fecha_Vencimiento = t_.dFecha_Vencimiento;
    traza(" Cargando Tabla de Desarrollo");
    QString modulo;
    QString texto;
    bool ok = true;
    TArray_Mem_Desarr tabla;
    QString metodo;
    const TRegFormulaPAR formula;
    TDateTime vencimiento = t_.dFecha_Vencimiento;
    const bool prepagoLeasing = t_.sInstrumento_Equiv == QLatin1String("CLEAS") &&
                                t_.RegDes.Tipo_pago != QLatin1String("TD") &&
                                (t_.RegDes.OPCION_PREPAGO == QLatin1String("V") ||
                                 t_.RegDes.OPCION_PREPAGO == QLatin1String("S"));
    if (prepagoLeasing) {
        if (!tablaPrepagos(tabla, fechas)) {
            return;
        }
    } else if (run_.bFechaVig) {
        Valoriza_General::Carga_TabDesarr_Vig(t_.sTipo, t_.sEmisor, t_.sInstrumento, t_.sSerie, corte, t_.sNemotecnico,
                                              t_.sTipo_Nominales, t_.fNominales, t_.fTasa_Emision, t_.dFecha_Emision,
                                              vencimiento, corte, t_.sTasa_Base_Par, false, tabla, t_.RegDes, fechas,
                                              metodo, formula, modulo, texto, ok);
    } else {
        Valoriza_General::Carga_TabDesarr(t_.sTipo, t_.sEmisor, t_.sInstrumento, t_.sSerie, t_.sNemotecnico,
                                          t_.sTipo_Nominales, t_.fNominales, t_.fTasa_Emision, t_.dFecha_Emision,
                                          vencimiento, std::min(corte, vencimiento), t_.sTasa_Base_Par, false, tabla,
                                          t_.RegDes, fechas, metodo, formula, modulo, texto, ok);
    }
    if (!prepagoLeasing && !ok) {
        error(texto);
        return;
    }
    if (run_.Reg_Parametros.bRecalcula_Posicion && !durations(tabla)) {
        return;
    }

    traza(" Buscando Cupón Vigente");
    int vigente = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, t_.RegDes, corte, false, vigente, modulo, texto, ok);
    if (!ok) {
        error(texto);
        return;
    }

    traza(" Calculando Vencimientos");
    // The range ends at the row's count, and never past the table's last coupon.
    const int total = static_cast<int>(t_.fNro_Cupones);
    const int ultimo = std::min(total, tabla.lastCoupon);
    t_.bno_Graba_Flujos = true;
    bool excluye = false;
    DM_ComunInversiones().Excluye_omd_ProyVctos(t_.sEmpresa, t_.sTransaccion, t_.sFolio, t_.fItem, corte, excluye);
    if (excluye || t_.fNro_Cuotas_Impagas != 0 || t_.sMoneda == QLatin1String("CLP") ||
        t_.sMoneda == QLatin1String("USD") || t_.sMoneda == QLatin1String("ECU") ||
        t_.sMoneda_Pacto == QLatin1String("US$")) {
        t_.sElegible = QStringLiteral("N");
    }
    if (!elegibilidadComun()) {
        return;
    }

    const QString& codigo = t_.sInstrumento_Equiv;
    const bool prepagable =
        t_.RegDes.OPCION_PREPAGO == QLatin1String("V") || t_.RegDes.OPCION_PREPAGO == QLatin1String("S");
    const bool hipotecario = codigo == QLatin1String("CLEAS") || codigo == QLatin1String("MH") ||
                             codigo == QLatin1String("MHA") || codigo == QLatin1String("MHB");
    for (int n = vigente; n <= ultimo; ++n) {
        const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(n)];
        const double escala = t_.fNominales / t_.fBase_Conversion;
        const double intereses = c.Interes * escala;
        const double amortizacion = c.Amortizacion * escala;
        const double reajuste = c.Reajuste_Capital_Pagado * escala;
        const double saldo = c.Saldo_Insoluto * escala;
        const double valor = intereses + amortizacion + reajuste;
        const bool tramo9 = c.Fecha_Vcto >= run_.dFecha_Comienzo_Tramo_9;
        if ((run_.bExcluye_Prepagables_Calce && prepagable && t_.dFecha_Prepago != kFechaNula &&
             c.Fecha_Vcto >= t_.dFecha_Prepago) ||
            (codigo == QLatin1String("CLEAS") && n == total) || (hipotecario && tramo9) ||
            (!hipotecario && codigo != QLatin1String("LH") && tramo9 && prepagable)) {
            t_.sElegible = QStringLiteral("N");
        }
        const double calce = tramo9 ? valor * t_.fFactor_riesgo : valor;
        flujo(n, total, c.Fecha_Vcto, intereses, amortizacion, saldo, valor, calce, t_.sOpcion_Prepago);
    }
}

void Desarrollo::bonoReconocimiento() {
    t_.fDuration = t_.fPlazo_Vcto / 365.25;
    t_.sElegible = QStringLiteral("E");
    double tasa = row_.asDouble(QStringLiteral("Tasa_Mercado"));
    traza(" Calculando Valor Final BR");
    double precio = 0, invertido = 0, parUm = 0, par = 0, valorFinal = 0;
    QString modulo;
    QString texto;
    bool ok = true;
    Valoriza_General::ValorizaBonoReco(t_.sNemotecnico, run_.dFecha_Proceso, QStringLiteral("AMBOS"), t_.fNominales, tasa,
                                       precio, invertido, parUm, par, valorFinal, modulo, texto, ok);
    if (!ok) {
        error(texto);
        return;
    }
    bool excluye = false;
    DM_ComunInversiones().Excluye_omd_ProyVctos(t_.sEmpresa, t_.sTransaccion, t_.sFolio, t_.fItem, run_.dFecha_Proceso,
                                                excluye);
    if (excluye) {
        t_.sElegible = QStringLiteral("N");
    }
    t_.fFactor_riesgo = 1.0;
    flujo(1, 1, t_.dFecha_Vencimiento, 0, 0, 0, valorFinal, valorFinal, QStringLiteral("F"),
          QStringLiteral("Proyección de Vencimientos"));
}

void Desarrollo::instrumentoUnico() {
    const TDateTime corte = run_.dFecha_Proceso;
    t_.fDuration = t_.fPlazo_Vcto / 365.25;
    const QString& codigo = t_.sInstrumento_Equiv;
    if (codigo == QLatin1String("CFM") || codigo == QLatin1String("CFE") || codigo == QLatin1String("CFI") ||
        ((codigo == QLatin1String("DPC") || codigo == QLatin1String("DPL")) &&
         t_.dFecha_Vencimiento >= run_.dFecha_Comienzo_Tramo_9 && t_.sOpcion_Prepago == QLatin1String("V"))) {
        t_.sElegible = QStringLiteral("N");
    }
    bool excluye = false;
    DM_ComunInversiones().Excluye_omd_ProyVctos(t_.sEmpresa, t_.sTransaccion, t_.sFolio, t_.fItem, corte, excluye);
    if (excluye) {
        t_.sElegible = QStringLiteral("N");
    }
    traza(" Calculando Valor Final ");
    double valorFinal = 0;
    dm_.Valor_Final_Inst_Unicos(corte, t_.sTipo_Nominales, t_.dFecha_Emision, t_.dFecha_Vencimiento, t_.sTasa_Base_Par,
                                t_.fTasa_Emision, t_.fNominales, t_.RegDes.COD_CALC_PAR_D, valorFinal);
    if (t_.sMoneda == QLatin1String("CLP") || t_.sMoneda == QLatin1String("USD") ||
        t_.sMoneda_Pacto == QLatin1String("US$")) {
        t_.sElegible = QStringLiteral("N");
    }
    if (!elegibilidadComun()) {
        return;
    }
    // The rating factor is not determined for unique instruments: their final flow is weighted as a
    // holding without rating (factor 1).
    t_.fFactor_riesgo = 1.0;
    flujo(1, 1, t_.dFecha_Vencimiento, 0, 0, 0, valorFinal, valorFinal, QStringLiteral("F"));
}

void Desarrollo::pacto() {
    const QString& mp = t_.sMoneda_Pacto;
    const QString& mi = t_.sMoneda;
    if (mp == QLatin1String("CLP") || mp == QLatin1String("US$") || mp == QLatin1String("USD") ||
        esParametro(run_, "EXCINSTRUM", mp) || mi == QLatin1String("CLP") || mi == QLatin1String("US$") ||
        mi == QLatin1String("USD")) {
        t_.sElegible = QStringLiteral("N");
    }
    elegibilidadMonedas(mi);
    if (!elegibilidadOfc868()) {
        return;
    }
    t_.fFactor_riesgo = 1.0;
    const QString monedaInstrumento = t_.sMoneda;
    t_.sMoneda = mp;
    if (!run_.bEjecuta_Proceso && !run_.bSolo_Tsa) {
        flujo(1, static_cast<int>(t_.fNro_Cupones), t_.dFecha_Vcto_Pacto, 0, 0, 0, t_.fValor_Pactado_UM,
              t_.fValor_Pactado_UM, QStringLiteral("F"));
        return;
    }
    t_.sMoneda = monedaInstrumento;
    if (run_.sEjecuta_TSA) {
        filaTsa(1, 1, t_.dFecha_Vcto_Pacto, 0, 0, 0, t_.fValor_Pactado_UM);
    }
}

void Desarrollo::flujo(int nro, int total, TDateTime fecha, double intereses, double amortizacion, double saldo,
                       double valorVencimiento, double valorCalce, const QString& prepago, const QString& modulo) {
    if (dm_.bFalloEscritura) {
        return;  // the run failed on an earlier row
    }
    if (!run_.bEjecuta_Proceso && !run_.bSolo_Tsa) {
        TFlujoProyeccion f;
        f.sEmpresa = t_.sEmpresa;
        f.sCartera = t_.sCartera;
        f.sTransaccion = t_.sTransaccion;
        f.sEmisor = t_.sEmisor;
        f.sInstrumento = t_.sInstrumento;
        f.sInstrumento_Equiv = t_.sInstrumento_Equiv;
        f.sNemotecnico = t_.sNemotecnico;
        f.dFecha_Proceso = run_.dFecha_Proceso;
        f.sFolio_interno = t_.sFolio;
        f.fItem_OMD = t_.fItem;
        f.fNominales = t_.fNominales;
        f.sMoneda_Instrum = t_.sMoneda;
        f.iNro_Cupon = nro;
        f.iTotal_Cupones = total;
        f.dFecha_Vencimiento = fecha;
        f.fIntereses = intereses;
        f.fAmortizacion = amortizacion;
        f.fSaldo_Insoluto = saldo;
        f.fValor_Vencimiento = valorVencimiento;
        f.fValor_Calce = valorCalce;
        f.sElegible = t_.sElegible;
        f.sPrepagable = prepago;
        f.fFactor_Riesgo = t_.fFactor_riesgo;
        f.fTasa_Emision = t_.fTasa_Emision;
        f.fTasa_Compra = t_.fTasa_Compra;
        f.fPlazo_Emision = t_.fPlazo_Emision;
        f.fPlazo_Vcto = t_.fPlazo_Vcto;
        f.fNro_Cuotas_Impagas = t_.fNro_Cuotas_Impagas;
        f.fTasa_Mercado = t_.fTasa_Mercado;
        f.fDuration = t_.fDuration;
        f.sClasif_Riesgo = t_.sClasif_Riesgo;
        bool ok = true;
        dm_.Inserta_Registro(f, ok);
        if (ok) {
            ++run_.iFilas_Proyeccion;
        } else {
            projection_engine::errorRow(run_, t_.sEmpresa, projection_engine::textoTenencia(row_), modulo,
                                        QStringLiteral("No se grabó el flujo %1").arg(nro));
        }
    }
    if (run_.sEjecuta_TSA) {
        filaTsa(nro, total, fecha, intereses, amortizacion, saldo, valorVencimiento);
    }
}

void Desarrollo::filaTsa(int nro, int total, TDateTime fecha, double intereses, double amortizacion, double saldo,
                         double valorVencimiento) {
    if (dm_.bFalloEscritura) {
        return;
    }
    const bool esPacto = implica(t_.sTransaccion, "PACTO");
    t_.sMorosidad_Mdo_Cpa = dm_.Morosidad_Mdo_Cpa(t_.sInstrumento, run_.dFecha_Proceso, run_.sProceso, t_.fCupones_Impagos);
    TFlujoProcesoTSA f;
    f.sEmpresa = t_.sEmpresa;
    f.sCartera = t_.sCartera;
    f.sTransaccion = t_.sTransaccion;
    f.sFolio_interno = t_.sFolio;
    f.fItem_OMD = t_.fItem;
    f.sEmisor = t_.sEmisor;
    f.sInstrumento_Origen = t_.sInstrumento;
    f.sInstrumento = t_.sInstrumento_Equiv;
    f.sSerie = t_.sSerie;
    f.sNemotecnico = t_.sNemotecnico;
    f.dFecha_Proceso = run_.dFecha_Proceso;
    f.fNominales = t_.fNominales;
    f.sMoneda_Instrum = t_.sMoneda;
    f.fvalor_Presente_um = t_.fValor_Presente_UM;
    f.fvalor_Presente_mc = t_.fValor_Presente_MC;
    f.sComprometido = t_.sComprometido;
    f.fTasa_Emision = t_.fTasa_Emision;
    const bool monedaDelProceso = t_.sMoneda == dm_.sMon_Proces || t_.sMoneda == run_.sMon_Conver;
    const bool adicional = !DM_Comun().CastigaMoneda_Tsa(t_.sMoneda, run_.aMonedas_Adicionales);
    QString modulo;
    QString texto;
    bool ok = true;
    if (!esPacto && (monedaDelProceso || (adicional && t_.sMorosidad_Mdo_Cpa.isEmpty()))) {
        f.iNro_Cupon = nro;
        f.iTotal_Cupones = total;
        f.dFecha_Vencimiento = fecha;
        f.fIntereses = intereses;
        f.fAmortizacion = amortizacion;
        f.fvalor_flujo_original_um = valorVencimiento;
        f.sPrepagable = t_.sOpcion_Prepago_TSA;
        f.dFecha_Prepago = t_.dFecha_Prepago_TSA;
        f.fTasa_Compra = t_.fTasa_Compra;
        f.fTasa_Mercado = t_.fTasa_Mercado;
        f.ftramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(run_.dFecha_Proceso, fecha);
        f.fvalor_mercado_um = t_.fValor_Mercado_UM;
        f.fvalor_mercado_mc = t_.fValor_Mercado_MC;
        f.sClasif_Riesgo = t_.sClasif_Riesgo;
        f.fNro_Cuotas_Impagas = t_.fCupones_Impagos;
        f.fduration_mod_tasa_emision = t_.fDuration_Mod_Tasa_Emi;
        f.fSaldo_Insoluto = saldo;
        f.fflujo_ajustado = valorVencimiento;
        f.sMorosidad_Mdo_Cpa = t_.sMorosidad_Mdo_Cpa;
        dm_.Inserta_Registro_TSA(f, modulo, texto, ok, run_.bEjecuta_Proceso, run_.sProceso, run_.sOpcion_que_llama,
                                 QStringLiteral("F"));
        if (ok) {
            ++run_.iFilas_TSA;
        } else {
            error(texto);
        }
        return;
    }
    if (!t_.bno_Graba_Flujos) {
        return;
    }
    // One value row for the holding: its market value stands in for the flows.
    t_.sMorosidad_Mdo_Cpa.clear();
    if (esPacto) {
        f.sMoneda_Instrum = t_.sMoneda_Pacto;
        f.sInstrumento = QStringLiteral("PACTO");
        t_.sMorosidad_Mdo_Cpa = QStringLiteral("COMPRA");
    }
    f.dFecha_Vencimiento = run_.dFecha_Proceso + 1;
    f.ftramo = 1;
    f.fvalor_mercado_um = valorVencimiento;
    f.fflujo_ajustado = t_.fValor_Pte_UM_Mdo;
    f.sCastigable = QStringLiteral("N");
    f.sMorosidad_Mdo_Cpa = t_.sMorosidad_Mdo_Cpa;
    dm_.Inserta_Registro_TSA(f, modulo, texto, ok, run_.bEjecuta_Proceso, run_.sProceso, run_.sOpcion_que_llama,
                             QStringLiteral("V"));
    if (ok) {
        t_.bno_Graba_Flujos = false;
        ++run_.iFilas_TSA;
    } else {
        error(texto);
    }
}

}  // namespace

namespace projection_engine {

bool Carga_Tabla_Prepagos(bool bFechaVig, const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          const QString& sNemotecnico, TDateTime dCorte, TDateTime dFecha_Operacion,
                          TDateTime dFecha_Emision, TReg_descriptor& RegDes, const TRegistro_Fechas& fechas,
                          TArray_Mem_Desarr& tabla, QString& texto) {
    TDM_Tabla_Mem_Desarr_TFija& tablas = DM_Tabla_Mem_Desarr_TFija();
    const bool existe = bFechaVig ? tablas.Existe_Tabla_Desarr_Prepago_Vig(sEmisor, sInstrumento, sSerie, dCorte)
                                  : tablas.Existe_Tabla_Desarr_Prepago(sEmisor, sInstrumento, sSerie);
    if (!existe) {
        texto = QStringLiteral("No existe Tabla de desarrollo con Prepagos (al 3%)");
        return false;
    }
    QString modulo;
    bool ok = true;
    const int cupones = static_cast<int>(RegDes.NRO_CUPONES);
    if (bFechaVig) {
        tablas.carga_Mem_Desarr_Prepago_Vig(tabla, sEmisor, sInstrumento, sSerie, dCorte, QStringLiteral("D"), cupones, 0,
                                            modulo, texto, ok);
    } else {
        tablas.carga_Mem_Desarr_Prepago(tabla, sEmisor, sInstrumento, sSerie, QStringLiteral("D"), cupones, 0, modulo,
                                        texto, ok);
    }
    if (ok) {
        tablas.Actualiza_Fechas_Vencimiento(tabla, sNemotecnico, dFecha_Operacion, RegDes, dFecha_Emision, fechas,
                                            modulo, texto, ok);
    }
    return ok;
}

QString textoTenencia(const core::Query& row) {
    auto s = [&](const char* c) { return core::Trim(row.asString(QLatin1String(c))); };
    return s("Emisor") + QStringLiteral("-") + s("Instrumento") + QStringLiteral("-") + s("Serie") + QStringLiteral("//") +
           s("Nemotecnico") + QStringLiteral(" (") + s("Folio_interno") + QStringLiteral("-") +
           QString::number(row.asDouble(QStringLiteral("Item_OMD"))) + QStringLiteral(")");
}

void Desarrolla_Registro(Tdm_Proyeccion_Vctos& dm, ProjectionRun& run, const core::Query& row) {
    Desarrollo(dm, run, row).run();
}

}  // namespace projection_engine
