#include "tsa/engine/PositionFlows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "tsa/engine/CreditWriteOffs.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace tsa {

namespace {

const QString kModulo = QStringLiteral("Calculo de TSA");

QString numero(double v) {
    return parametros::numeroRegional(v);
}

// What a prepayment event leaves on the coupon that receives it.
struct AuxiliarCupon {
    double Tramo = 0;
    double Saldo_insoluto_Prepago = 0;
    double Monto_Prepago = 0;  // series only: the amount travels with the coupon's flow row
};

// One position of the selection while it is developed: the position's flow record, which each
// phase (kFases) reads and completes for the next.
class Posicion {
  public:
    Posicion(Tdm_calcula_tsa& dm, const core::Query& p) : dm_(dm), p_(p) {}
    void desarrolla();

  private:
    // A phase returns false when the position ends there: with its error row, or with the one row
    // of a recognition bond or of a position entered at its value.
    using Fase = bool (Posicion::*)();
    bool identidad();
    bool bonoReconocimiento();
    bool descriptor();
    bool monedaSaldoYCastigos();
    bool tablaDelNemotecnico();
    bool cuponVigente();
    bool filasDeCupones();
    bool rentabilidadAjustada();
    static constexpr Fase kFases[] = {
        &Posicion::identidad,           &Posicion::bonoReconocimiento,
        &Posicion::descriptor,          &Posicion::monedaSaldoYCastigos,
        &Posicion::tablaDelNemotecnico, &Posicion::cuponVigente,
        &Posicion::filasDeCupones,      &Posicion::rentabilidadAjustada,
    };

    // One coupon's flow in the instrument's unit and, in the process currency, before the
    // prepayment events (contractual) and after them.
    struct MontosCupon {
        double flujoUm = 0;
        double contractual = 0;
        double despues = 0;
    };

    QString s(const char* c) const { return p_.asString(columna(c)); }
    double d(const char* c) const { return p_.asDouble(columna(c)); }
    TDateTime f(const char* c) const {
        const int i = columna(c);
        return p_.isNull(i) ? 0 : core::DateOf(p_.asDate(i));
    }
    int columna(const char* c) const;

    QString referenciaCorta() const {
        return s("NEMOTECNICO").trimmed() + QStringLiteral(" (") + s("FOLIO_INTERNO").trimmed() +
               QLatin1Char('-') + numero(d("ITEM_OMD")) + QLatin1Char(')');
    }
    QString referenciaLarga() const {
        return sEmisor.trimmed() + QLatin1Char('-') + sInstrumento.trimmed() + QLatin1Char('-') +
               sSerie.trimmed() + QStringLiteral("//") + referenciaCorta();
    }
    // The nominal held per base unit of the descriptor.
    double escala() const { return col.nominal / RegDes.BASE_ORIGINAL; }
    // The coupon table after the prepayment events; the ticker's own stays as it was loaded.
    const TArray_Mem_Desarr& tabla() const { return trabajo ? *trabajo : dm_.cacheDesarrollo.tabla; }
    // A maturity the process date cannot bucket: listed, and the next position loads its own table.
    void sinTramo(TDateTime vencimiento);
    bool paridad(int tramo, double& factor, bool largaEnFallo);
    // One unit of the instrument's currency in the process currency at the process date.
    bool unidadEnProceso(double& valor, QString& modulo, QString& texto) const {
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(sMoneda_Instrum, dm_.sMon_Proces,
                                                                    QStringLiteral("BC"), dm_.dFecha_Proceso,
                                                                    1, valor, modulo, texto, ok);
        return ok;
    }
    void equivalencia();
    bool fila(TRegistroTSA& r, const QString& tipoIncorporacion, bool prepago = false);
    double tasaMercado(const TRegistro_Fechas& fechas) const;
    bool valorDeMercado();
    bool cargaTabla();
    bool eventosPrepago(TArray_Mem_Desarr& t, int iCupon_Vigente, std::vector<AuxiliarCupon>& aux);
    void castigoMorosidad(const TArray_Mem_Desarr& t);
    MontosCupon montos(int i, double factor) const;
    void filaDeCupon(int i, double tramo, double factor, const MontosCupon& m);

    Tdm_calcula_tsa& dm_;
    const core::Query& p_;
    // The position row's columns every flow row carries, read once per position: a position
    // writes a dozen rows or more.
    struct Columnas {
        QString empresa, cartera, transaccion, folio, nemotecnico, moneda;
        double item = 0, nominal = 0, tasaEmision = 0, tasaCompra = 0, valorPteUm = 0, valorPteMc = 0,
               cuponesImpagos = 0, duration = 0;
    } col;
    QString sEmisor, sInstrumento, sSerie, sInstrumento_Equiv, sClasif_Riesgo, sMoneda_Instrum,
        sOpcion_Prepago, sInstrumento_Castigo;
    QString sTipo_Instrum;
    QString sTipo_Clasif;
    bool bFecha_Vigente = false;  // descriptors and tables as in force at the process date
    TReg_descriptor RegDes;
    CastigosPosicion castigos;
    double fSaldoInsoluto_UM = 0;
    double fSaldoInsoluto_MC = 0;
    TDateTime dFecha_Prepago = 0;  // the prepayment date every row carries
    int iVigente = 0;              // the first coupon left
    // Prepayment events work on a copy: the ticker's table stays contractual for the next position.
    std::optional<TArray_Mem_Desarr> trabajo;
    std::vector<AuxiliarCupon> auxCupones;  // by coupon, what the events left on it
};

// Every position of a run reads the same columns of the same statement: each name is looked up
// once per run.
int Posicion::columna(const char* c) const {
    QHash<const char*, int>& columnas = dm_.cacheDesarrollo.columnas;
    if (const auto it = columnas.constFind(c); it != columnas.cend())
        return it.value();
    const QStringList nombres = p_.columnNames();
    const QString nombre = QLatin1String(c);
    qsizetype i = nombres.indexOf(nombre);
    if (i < 0) {
        i = std::find_if(nombres.cbegin(), nombres.cend(),
                         [&](const QString& n) { return n.compare(nombre, Qt::CaseInsensitive) == 0; }) -
            nombres.cbegin();
        if (i == nombres.size())
            p_.isNull(nombre);  // throws, naming the missing column
    }
    columnas.insert(c, static_cast<int>(i));
    return static_cast<int>(i);
}

void Posicion::sinTramo(TDateTime vencimiento) {
    dm_.errorRow(referenciaCorta(), kModulo,
                 QStringLiteral("No pudo calcular tramo (Fecha Proceso: ") +
                     core::DateToStr(dm_.dFecha_Proceso) + QStringLiteral(" / Fecha Vcto.: ") +
                     core::DateToStr(vencimiento) + QLatin1Char(')'));
    dm_.sNemotecnico_Anterior.clear();
}

// The factor of one unit of the instrument's currency in the process currency, for month 'tramo'.
bool Posicion::paridad(int tramo, double& factor, bool largaEnFallo) {
    factor = 1;
    if (sMoneda_Instrum == dm_.sMon_Proces)
        return true;
    if (sMoneda_Instrum == dm_.sMon_Conver) {
        const double uf = (tramo >= 0 && tramo < kTramos)
                              ? dm_.Array_Clp_a_Uf[static_cast<std::size_t>(tramo)].fValorUf
                              : 0;
        if (uf == 0) {
            dm_.errorRow(referenciaCorta(), kModulo,
                         QStringLiteral("Error en paridad ") + s("MONEDA_INSTRUM") + QStringLiteral(" a ") +
                             dm_.sMon_Proces);
            return false;
        }
        factor = 1 / uf;
        return true;
    }
    // Every flow of every position converts at the process date: one answer per currency and run.
    auto& paridades = dm_.cacheDesarrollo.paridades;
    if (const auto it = paridades.find(sMoneda_Instrum); it != paridades.end()) {
        factor = it.value();
        return true;
    }
    double valor = 0;
    QString modulo, texto;
    const bool ok = unidadEnProceso(valor, modulo, texto);
    if (ok)
        paridades[sMoneda_Instrum] = valor;
    if (!ok) {
        dm_.errorRow(largaEnFallo ? referenciaLarga() : referenciaCorta(), modulo, texto);
        factor = 1;
        return true;  // the position goes on at par
    }
    factor = valor;
    return true;
}

// The supervisor's instrument code and its adjustments by term and issuer kind.
void Posicion::equivalencia() {
    B1IdentityCaches& identidades = *dm_.cacheDesarrollo.identidades;
    QString tipoEmisor, descripcion, equiv;
    bool encontro = false;
    identidades.Tipo_Emisor_Mem(sEmisor, dm_.dFecha_Proceso, tipoEmisor, descripcion, encontro);
    // The issuer's country, by its default address at the date: equivalences may be by country.
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    if (!dm_.cacheDesarrollo.direccionesCargadas) {
        mem.Carga_Item_Direccion_Identidad_Mem(dm_.dFecha_Proceso);
        mem.Carga_Valores_Division_Geografica_Mem();
        dm_.cacheDesarrollo.direccionesCargadas = true;
    }
    QString pais;
    mem.Pais_Para_CodGeo_Mem(
        mem.Codigo_Geo_IdDir_Mem(sEmisor, mem.default_direccion_Mem(sEmisor, dm_.dFecha_Proceso)), pais);
    identidades.Busca_Equivalencia_Instrum_Mem(QStringLiteral("SVS-1835"), sInstrumento, tipoEmisor,
                                               dm_.dFecha_Proceso, sSerie, sEmisor, pais.trimmed(), equiv);
    if (equiv.isEmpty()) {
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                                    sInstrumento, dm_.dFecha_Proceso, equiv, encontro);
    }
    if (equiv.trimmed().isEmpty()) {
        sInstrumento_Equiv = sInstrumento;
        return;
    }
    sInstrumento_Equiv = equiv.trimmed();
    if (sInstrumento_Equiv == QLatin1String("DPC") && (f("FECHA_VCTO") - f("FECHA_EMISION")) / 365 > 1) {
        sInstrumento_Equiv = QStringLiteral("DPL");
    } else if (sInstrumento_Equiv == QLatin1String("MH")) {
        sInstrumento_Equiv = identidades.Tipo_Empresa_Mem(sEmisor, QStringLiteral("BCO"), dm_.dFecha_Proceso)
                                 ? QStringLiteral("MHB")
                                 : QStringLiteral("MHA");
    }
}

// A risk-based capital scenario may price positions by another source of market rates than the
// valuation's; a source without a rate for the ticker leaves the valuation's.
double Posicion::tasaMercado(const TRegistro_Fechas& fechas) const {
    if (dm_.esCbr() && s("ORIGEN_MDO") != dm_.sEscenario_Ori) {
        QString origen = dm_.sEscenario_Ori, tipo;
        double tasa = 0;
        if (DM_ComunInversiones().lee_tasa_mercado(s("NEMOTECNICO"), s("Tipo_instrum"), sInstrumento, fechas,
                                                   s("TIPO_VALUAC_MDO"), dm_.dFecha_Proceso, origen, tasa,
                                                   tipo)) {
            return tasa;
        }
    }
    return d("TASA_MERCADO_MDO");
}

// The values every row of the position carries.
bool Posicion::fila(TRegistroTSA& r, const QString& tipoIncorporacion, bool prepago) {
    TFlujoAgregable& a = r.flujo;
    a.sEmpresa = col.empresa;
    a.sCartera = col.cartera;
    a.sInstrumento = sInstrumento;
    a.sInstrumento_equiv = sInstrumento_Equiv;
    a.sClasif_Riesgo = prepago ? QString() : sClasif_Riesgo;
    a.sProceso = dm_.args.sProceso;
    a.sOrigen = prepago ? QStringLiteral("PREPAGO") : QStringLiteral("FLUJOS_RF");
    a.sTipo_Incorporacion = tipoIncorporacion;
    a.dFecha_Proceso = dm_.dFecha_Proceso;
    r.sTransaccion = col.transaccion;
    r.sFolio_interno = col.folio;
    r.fItem_OMD = col.item;
    TDetalleFlujo& x = r.detalle;
    x.sEmisor = sEmisor;
    x.sSerie = sSerie;
    x.sNemotecnico = col.nemotecnico;
    x.fNominales = col.nominal;
    x.sMoneda_Instrum = prepago ? sMoneda_Instrum : col.moneda;
    x.fTasa_Emision = col.tasaEmision;
    x.base = dm_.basePosicion;
    QString modulo, texto;
    bool ok = false;
    dm_.Inserta_Registro_TSA(r, modulo, texto, ok);
    return ok;
}

void Posicion::desarrolla() {
    for (Fase fase : kFases) {
        if (!(this->*fase)())
            return;
    }
}

// Progress, identity, rating and reported instrument.
bool Posicion::identidad() {
    col.empresa = s("EMPRESA");
    col.cartera = s("CARTERA");
    col.transaccion = s("TRANSACCION");
    col.folio = s("FOLIO_INTERNO");
    col.nemotecnico = s("NEMOTECNICO");
    col.moneda = s("MONEDA_INSTRUM");
    col.item = d("ITEM_OMD");
    col.nominal = d("VALOR_NOMINAL");
    col.tasaEmision = d("TASA_EMISION");
    col.tasaCompra = d("TASA_COMPRA");
    col.valorPteUm = d("VALOR_PTE_UM_MDO");
    col.valorPteMc = d("VALOR_PTE_MC_MDO");
    col.cuponesImpagos = d("CUPONES_IMPAGOS");
    col.duration = d("DURATION_MOD_TASA_EMI");
    // Kept for the position's error rows; the walk shows it and polls for a cancel once the position
    // is done.
    dm_.sMensaje = (QStringLiteral("Instrumento: ") + s("INSTRUMENTO").trimmed() +
                    QStringLiteral("  Clasif.: ") + s("CLASIF_RIESGO").trimmed() +
                    QStringLiteral(" Folio: ") + s("FOLIO_INTERNO").trimmed() + QLatin1Char('-') +
                    (numero(d("ITEM_OMD")) + QLatin1Char(' ') + s("NEMOTECNICO").trimmed() +
                     QStringLiteral(" Folio Anterior ") + dm_.sFolio_Anterior.trimmed())
                        .trimmed());
    dm_.sFolio_Anterior = s("FOLIO_INTERNO");
    sEmisor = s("EMISOR");
    sInstrumento = s("INSTRUMENTO");
    sSerie = s("SERIE");
    sTipo_Instrum = s("Tipo_instrum");
    sClasif_Riesgo = s("CLASIF_RIESGO");
    sTipo_Clasif = s("TIPO_CLASIF_RIESGO").trimmed();
    if (sTipo_Clasif.isEmpty())
        sTipo_Clasif = QStringLiteral("L");
    // A risk-based capital scenario may rate positions by an agency other than the company's own.
    if (dm_.esCbr() && dm_.sEscenario_Cla != dm_.sClasificadora_Default) {
        QString origen = dm_.sEscenario_Cla, clasif, pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
            sEmisor, sInstrumento, sSerie, s("NEMOTECNICO"), dm_.dFecha_Proceso, origen, sTipo_Clasif, false,
            clasif, factor, pagador);
        if (!clasif.trimmed().isEmpty())
            sClasif_Riesgo = clasif;
    }
    sInstrumento_Castigo = instrumentoCastigo(dm_, sInstrumento, s("NEMOTECNICO"));
    sOpcion_Prepago = s("OPCION_PREPAGO");
    equivalencia();
    return true;
}

// A recognition bond is one flow: its final value at maturity.
bool Posicion::bonoReconocimiento() {
    if (sInstrumento != QLatin1String("BR"))
        return true;
    const TDateTime fecha = dm_.dFecha_Proceso;
    double nominales = d("VALOR_NOMINAL"), tasa = d("TASA_COMPRA"), precio = 0, inversion = 0, parUm = 0,
           par = 0, final = 0;
    QString modulo, texto;
    bool ok = false;
    Valoriza_General::ValorizaBonoReco(s("NEMOTECNICO"), fecha, QStringLiteral("AMBOS"), nominales, tasa,
                                       precio, inversion, parUm, par, final, modulo, texto, ok);
    if (!ok) {
        dm_.errorRow(referenciaCorta(), modulo, texto);
        return false;
    }
    const double tramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(fecha, f("FECHA_VCTO"));
    if (tramo < 0 || tramo >= kTramos) {
        sinTramo(f("FECHA_VCTO"));
        return false;
    }
    if (dm_.Array_Clp_a_Uf[0].fValorUf == 0) {
        dm_.errorRow(referenciaCorta(), modulo,
                     QStringLiteral("Error en paridad ") + s("MONEDA_INSTRUM") + QStringLiteral(" a ") +
                         dm_.sMon_Proces);
        return false;
    }
    const double factor = 1 / dm_.Array_Clp_a_Uf[0].fValorUf;
    TRegistroTSA r;
    r.flujo.ftramo = tramo;
    r.flujo.fvalor_flujo_original_um = final;
    r.flujo.fvalor_flujo_original_mc = final * factor;
    r.flujo.fflujo_ajustado = final * factor;
    r.bincluye = true;
    r.detalle.iNro_Cupon = r.detalle.iTotal_Cupones = 1;
    r.detalle.dFecha_Vencimiento = f("FECHA_VCTO");
    r.detalle.ffactor_conversion = factor;
    r.detalle.sPrepagable = QStringLiteral("F");
    r.detalle.fTasa_Compra = d("TASA_COMPRA");
    r.detalle.fTasa_Mercado = d("TASA_MERCADO_MDO");
    r.detalle.fduration_mod_tasa_emision = d("DURATION_MOD_TASA_EMI");
    if (!fila(r, QStringLiteral("F")))
        dm_.errorRow(referenciaCorta(), kModulo, QStringLiteral("Se produjo error al insertar flujo"));
    return false;
}

// The series' descriptor, as in force at the process date when the company works so.
bool Posicion::descriptor() {
    CacheDesarrollo& cache = dm_.cacheDesarrollo;
    if (cache.fechaVigente < 0) {
        cache.fechaVigente =
            DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG"))
                ? 1
                : 0;
    }
    bFecha_Vigente = cache.fechaVigente == 1;
    QString modulo, texto;
    bool ok = false;
    if (sTipo_Instrum == QLatin1String("S")) {
        DM_FuncionesMemory().Carga_Descriptor_Mem(sEmisor, sInstrumento, sSerie, RegDes, modulo, texto, ok);
    } else if (bFecha_Vigente) {
        Valoriza_General::Carga_RegDes_Vig(sTipo_Instrum, s("NEMOTECNICO"), sEmisor, sInstrumento, sSerie,
                                           dm_.dFecha_Proceso, s("MONEDA_INSTRUM"), d("TASA_EMISION"), RegDes,
                                           modulo, texto, ok);
        RegDes.OPCION_PREPAGO = QStringLiteral("S");
        RegDes.FECHA_PREPAGO = f("FECHA_EMISION");
    } else {
        Valoriza_General::Carga_RegDes(sTipo_Instrum, s("NEMOTECNICO"), sEmisor, sInstrumento, sSerie,
                                       s("MONEDA_INSTRUM"), d("TASA_EMISION"), RegDes, modulo, texto, ok);
        RegDes.OPCION_PREPAGO = QStringLiteral("S");
        RegDes.FECHA_PREPAGO = f("FECHA_EMISION");
    }
    if (!ok)
        dm_.errorRow(referenciaLarga(), modulo, texto);
    return ok;
}

// Currency of the instrument, outstanding balance and the position's credit write-offs.
bool Posicion::monedaSaldoYCastigos() {
    if (sTipo_Instrum == QLatin1String("U"))
        sOpcion_Prepago = QStringLiteral("V");
    sMoneda_Instrum = RegDes.UNIDAD_MON.trimmed();
    double fParidad = 1;
    if (!paridad(0, fParidad, true))
        return false;
    fSaldoInsoluto_UM =
        RegDes.BASE_ORIGINAL != 0 ? d("SALDO_INSOLUTO") * d("VALOR_NOMINAL") / RegDes.BASE_ORIGINAL : 0;
    fSaldoInsoluto_MC = fSaldoInsoluto_UM * fParidad;
    castigos = CastigosPosicion{};
    if (dm_.args.Castigo_Default) {
        castigoPorDefault(dm_, sInstrumento_Castigo, sTipo_Clasif, sClasif_Riesgo, d("DURATION_MOD_TASA_EMI"),
                          castigos);
        if (dm_.esCbr() && !factorCapitalDeudaGarantia(dm_, sInstrumento, sInstrumento_Castigo,
                                                       d("TASACION_1"), s("MONEDA_TAS"), fSaldoInsoluto_MC,
                                                       d("CUPONES_IMPAGOS"), referenciaLarga(), castigos)) {
            return false;
        }
    }
    // A zero base would divide every amount.
    if (RegDes.BASE_ORIGINAL == 0) {
        const QString m = QStringLiteral("Base original del descriptor en 0, verifique..");
        dm_.errorRow(referenciaLarga(), m, m);
        return false;
    }
    return true;
}

// The table of the previous position of the same ticker is reused.
bool Posicion::tablaDelNemotecnico() {
    const bool reusa = s("NEMOTECNICO") == dm_.sNemotecnico_Anterior && sTipo_Instrum != QLatin1String("U") &&
                       sInstrumento != QLatin1String("MH");
    if (!reusa) {
        // Currencies neither projected nor additional enter with their market value only.
        if (sMoneda_Instrum != dm_.sMon_Proces && sMoneda_Instrum != dm_.sMon_Conver &&
            DM_Comun().CastigaMoneda_Tsa(sMoneda_Instrum, dm_.String_Arr)) {
            valorDeMercado();
            return false;
        }
        if (!cargaTabla())
            return false;
    }
    dm_.basePosicion = dm_.cacheDesarrollo.base;
    return true;
}

// One row in bucket 1: the market value converted into the process currency.
bool Posicion::valorDeMercado() {
    double valor = 0;
    QString modulo, texto;
    const bool ok = unidadEnProceso(valor, modulo, texto);
    if (!ok) {
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return false;
    }
    TRegistroTSA r;
    r.flujo.ftramo = 1;
    r.flujo.fvalor_flujo_original_mc = d("VALOR_PTE_UM_MDO") * valor;
    r.flujo.fflujo_ajustado = d("VALOR_PTE_UM_MDO") * valor;
    r.bincluye = true;
    r.detalle.dFecha_Vencimiento = dm_.dFecha_Proceso + 1;
    return fila(r, QStringLiteral("V"));
}

// The ticker's coupon table per base unit, its market rate, prepayment assumption and base rate,
// kept for the next position of the same ticker.
bool Posicion::cargaTabla() {
    CacheDesarrollo& cache = dm_.cacheDesarrollo;
    const TDateTime fecha = dm_.dFecha_Proceso;
    dm_.sNemotecnico_Anterior = s("NEMOTECNICO");
    TDateTime vencimiento = f("FECHA_VCTO");
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = fecha;
    fechas.Fecha_Compra = f("FECHA_OPERACION");
    fechas.Fecha_Emision = f("FECHA_EMISION");
    fechas.Fecha_Vencimiento = vencimiento;
    cache.fTasaMercado = tasaMercado(fechas);
    QString metodo, modulo, texto;
    bool ok = true;
    const TRegFormulaPAR formula;
    cache.tabla = TArray_Mem_Desarr{};
    if (bFecha_Vigente) {
        Valoriza_General::Carga_TabDesarr_Vig(
            sTipo_Instrum, sEmisor, sInstrumento, sSerie, fecha, s("NEMOTECNICO"), s("tipo_nominales"),
            d("VALOR_NOMINAL"), RegDes.TASA_EMISION, f("FECHA_EMISION"), vencimiento, fecha,
            RegDes.TASA_VALOR_PAR, false, cache.tabla, RegDes, fechas, metodo, formula, modulo, texto, ok);
    } else {
        Valoriza_General::Carga_TabDesarr(
            sTipo_Instrum, sEmisor, sInstrumento, sSerie, s("NEMOTECNICO"), s("tipo_nominales"),
            d("VALOR_NOMINAL"), RegDes.TASA_EMISION, f("FECHA_EMISION"), vencimiento, fecha,
            RegDes.TASA_VALOR_PAR, false, cache.tabla, RegDes, fechas, metodo, formula, modulo, texto, ok);
    }
    if (!ok) {
        dm_.sNemotecnico_Anterior.clear();
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return false;
    }
    // Coupons must already carry the descriptor's decimal adjustment.
    if (sTipo_Instrum == QLatin1String("S")) {
        for (int i = 1; i <= cache.tabla.lastCoupon; ++i) {
            const double valor = cache.tabla[static_cast<std::size_t>(i)].Valor_Cupon;
            const double ajustado = DM_Comun().ajusta_decimales(
                RegDes.TIPO_AJUSTE, static_cast<int>(std::trunc(RegDes.DECIMAL_AJUSTE)), valor);
            if (std::fabs(valor - ajustado) > 1e-9) {
                dm_.sNemotecnico_Anterior.clear();
                dm_.errorRow(referenciaLarga(), QStringLiteral("Consistencia flujos"),
                             QStringLiteral("Inconsistencia \"Decimal Ajuste\" en descriptor. Tabla: ") +
                                 numero(valor) + QStringLiteral(" Ajustado: ") + numero(ajustado) +
                                 QStringLiteral(" Dif: ") + numero(valor - ajustado) +
                                 QStringLiteral(" Decimal Ajuste: ") + numero(RegDes.DECIMAL_AJUSTE));
                return false;
            }
        }
    }
    // The prepayment assumption belongs to the ticker.
    const EntradaPrepago entrada{sInstrumento,      sInstrumento_Castigo, sEmisor,
                                 s("NEMOTECNICO"),  sClasif_Riesgo,       d("PLAZO_AL_VCTO"),
                                 fSaldoInsoluto_MC, RegDes.TASA_EMISION,  d("DURATION_MOD_TASA_EMI")};
    buscaPrepago(dm_, entrada, RegDes, cache.fTasaMercado, cache.prepago);
    // The base rate of the position's own par rate discounts its detail rows.
    BaseTasaTramos& b = cache.base;
    int mensual = 0, vigencia = 0, vigenciaMeses = 0;
    QString pais;
    DM_FuncionesMemory().Obtener_Tasa_base_Mem(RegDes.TASA_VALOR_PAR, b.iBaseTasa, b.sTipoInteres, mensual,
                                               b.sTipoCalculoDias, vigencia, vigenciaMeses, pais, modulo,
                                               texto, ok);
    if (ok) {
        QString tipoTasa, anualidad;
        double periodo = 0;
        DM_FuncionesMemory().Obtener_Base_Conversion_Mem(RegDes.TASA_VALOR_PAR, tipoTasa, periodo, anualidad,
                                                         b.fBase_Porcen_Tasa, modulo, texto, ok);
    }
    if (!ok) {
        dm_.sNemotecnico_Anterior.clear();
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return false;
    }
    if (sTipo_Instrum == QLatin1String("U") && cache.tabla.lastCoupon >= 1) {
        TRegArrayMemDesarr& c1 = cache.tabla[1];
        c1.Valor_Cupon = s("tipo_nominales") == QLatin1String("F") ? 100 : 100 + c1.Interes;
    }
    return true;
}

// The prepayment date of the rows, the prepayment events from the first coupon they may fall on,
// then the coupon in force (one maturing on the process date is paid) and the delinquency write-off.
bool Posicion::cuponVigente() {
    const CacheDesarrollo& cache = dm_.cacheDesarrollo;
    const PrepagoPosicion& pre = cache.prepago;
    if (pre.bResult_Prepago_General || pre.bResult_Prepago_Delta_Tasas_Meses) {
        dFecha_Prepago = RegDes.FECHA_PREPAGO != 0 ? RegDes.FECHA_PREPAGO : dm_.dFecha_Proceso;
    } else if (RegDes.OPCION_PREPAGO == QLatin1String("V") || RegDes.OPCION_PREPAGO == QLatin1String("S")) {
        dFecha_Prepago = dm_.dFecha_Proceso;
    }
    QString modulo, texto;
    bool ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(cache.tabla, RegDes, dFecha_Prepago, true, iVigente, modulo,
                                              texto, ok);
    if (!ok) {
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return false;
    }
    auxCupones.assign(static_cast<std::size_t>(cache.tabla.lastCoupon) + 1, AuxiliarCupon{});
    if (pre.fPtje_Prepago > 0) {
        trabajo = cache.tabla;
        if (!eventosPrepago(*trabajo, iVigente, auxCupones))
            return false;
    }
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla(), RegDes, dm_.dFecha_Proceso, false, iVigente, modulo,
                                              texto, ok);
    if (!ok) {
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return false;
    }
    if (dm_.args.Castigo_Default)
        castigoMorosidad(tabla());
    return true;
}

// One row per remaining coupon; a valued position (a currency written off, or a delinquency with a
// value of its own) one row at its final value instead.
bool Posicion::filasDeCupones() {
    QString valorMorosidad;
    if (dm_.args.Castigo_Default) {
        bool hay = false;
        Busca_Valor_Por_Morosidad(dm_.Reg_CastigosMorosidad, sInstrumento, d("CUPONES_IMPAGOS"),
                                  valorMorosidad, hay);
    }
    const bool valorado = (sMoneda_Instrum != dm_.sMon_Proces && sMoneda_Instrum != dm_.sMon_Conver &&
                           DM_Comun().CastigaMoneda_Tsa(sMoneda_Instrum, dm_.String_Arr)) ||
                          !valorMorosidad.isEmpty();
    const TDateTime fecha = dm_.dFecha_Proceso;
    const TArray_Mem_Desarr& t = tabla();
    const int ultimo = std::min(static_cast<int>(std::trunc(RegDes.NRO_CUPONES)), t.lastCoupon);
    for (int i = iVigente; i <= ultimo; ++i) {
        const TRegArrayMemDesarr& c = t[static_cast<std::size_t>(i)];
        const double tramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(fecha, c.Fecha_Vcto);
        if (tramo < 0 || tramo >= kTramos) {
            sinTramo(c.Fecha_Vcto);
            return false;
        }
        double factor = 1;
        if (!paridad(static_cast<int>(tramo), factor, true)) {
            dm_.sNemotecnico_Anterior.clear();
            return false;
        }
        const MontosCupon m = montos(i, factor);
        if (valorado) {
            TRegistroTSA r;
            r.bincluye = i == iVigente;
            r.flujo.ftramo = 1;
            r.flujo.fvalor_flujo_original_mc =
                escala() * dm_.cacheDesarrollo.tabla[static_cast<std::size_t>(i)].Valor_Cupon * factor;
            r.flujo.fflujo_ajustado = d("VALOR_FINAL_SVS_UM") * factor;
            r.detalle.dFecha_Vencimiento = fecha + 1;
            r.detalle.fNro_Cuotas_Impagas = d("CUPONES_IMPAGOS");
            r.detalle.fTasa_Prepago = dm_.cacheDesarrollo.prepago.fTasa_Prepago;
            fila(r, QStringLiteral("V"));
            break;
        }
        filaDeCupon(i, tramo, factor, m);
    }
    return true;
}

Posicion::MontosCupon Posicion::montos(int i, double factor) const {
    const double escala = this->escala();
    MontosCupon m;
    m.flujoUm = escala * dm_.cacheDesarrollo.tabla[static_cast<std::size_t>(i)].Valor_Cupon;
    m.contractual = m.flujoUm * factor;
    m.despues = escala * tabla()[static_cast<std::size_t>(i)].Valor_Cupon * factor;
    // A leasing contract's last flow is worth at most the leased property's appraisal.
    if (sInstrumento_Equiv == QLatin1String("CLEAS") &&
        i == static_cast<int>(std::trunc(RegDes.NRO_CUPONES))) {
        double tasacion = 0;
        bool hay = false;
        Valor_Tasacion(s("EMPRESA"), s("FOLIO_INTERNO").trimmed(), d("ITEM_OMD"), sInstrumento,
                       dm_.dFecha_Proceso, tasacion, hay);
        if (hay && m.despues > tasacion)
            m.despues = m.contractual = m.flujoUm = tasacion;
    }
    return m;
}

void Posicion::filaDeCupon(int i, double tramo, double factor, const MontosCupon& m) {
    const CacheDesarrollo& cache = dm_.cacheDesarrollo;
    const PrepagoPosicion& pre = cache.prepago;
    const TRegArrayMemDesarr& c = tabla()[static_cast<std::size_t>(i)];
    const TRegArrayMemDesarr& o = cache.tabla[static_cast<std::size_t>(i)];
    const double escala = this->escala();
    TRegistroTSA r;
    r.bincluye = i == iVigente;
    TFlujoAgregable& a = r.flujo;
    a.ftramo = tramo;
    a.fvalor_flujo_original_um = m.flujoUm;
    a.fvalor_flujo_original_mc = m.flujoUm * factor;
    a.fmonto_default_general = m.contractual * castigos.fPtje_castigo_Clasif / 100;
    a.fmonto_morosidad = m.contractual * castigos.fPtje_castigo_Morosidad / 100;
    a.fflujo_ajustado = m.despues - a.fmonto_default_general - a.fmonto_morosidad;
    a.fmonto_prepago_general = a.fmonto_prepago_salinsol = a.fmonto_prepago_promemi =
        a.fMonto_Prepago_Promprepag = m.contractual - m.despues;
    a.fMonto_Prepago = auxCupones[static_cast<std::size_t>(i)].Monto_Prepago;
    a.bResult_castigo_Clasif = castigos.bResult_castigo_Clasif;
    a.bResult_castigo_Morosidad = castigos.bResult_castigo_Morosidad;
    a.bResult_Prepago_General = pre.bResult_Prepago_General;
    a.bResult_Prepago_Delta_Tasas_Meses = pre.bResult_Prepago_Delta_Tasas_Meses;
    a.bResult_Prepago_Saldo_Insoluto = pre.bResult_Prepago_Saldo_Insoluto;
    a.bResult_Prepago_Promedio_Emision = pre.bResult_Prepago_Promedio_Emision;
    a.bResult_Prepago_TasaSegunFuente = pre.bResult_Prepago_TasaSegunFuente;
    r.sIdentificacion_Prepago = pre.sIdentificacion_Prepago;
    r.fTasa_Prepago_Promedio = pre.fTasa_Prepago_Promedio;
    TDetalleFlujo& x = r.detalle;
    x.iNro_Cupon = static_cast<int>(c.Nro_Cupon);
    x.iTotal_Cupones = static_cast<int>(RegDes.NRO_CUPONES);
    x.dFecha_Vencimiento = c.Fecha_Vcto;
    x.fIntereses = escala * c.Interes * factor;
    x.fAmortizacion = escala * c.Amortizacion * factor;
    x.ffactor_conversion = factor;
    x.sPrepagable = sOpcion_Prepago;
    x.dFecha_Prepago = dFecha_Prepago;
    x.fTasa_Compra = col.tasaCompra;
    x.fTasa_Mercado = cache.fTasaMercado;
    x.fvalor_mercado_um = col.valorPteUm;
    x.fvalor_mercado_mc = col.valorPteMc;
    x.fptje_default_general = castigos.fPtje_castigo_Clasif;
    x.fNro_Cuotas_Impagas = col.cuponesImpagos;
    x.fptje_morosidad = castigos.fPtje_castigo_Morosidad;
    x.fptje_morosidad_DeuGar = castigos.fPtje_castigo_Morosidad_DeuGTia;
    x.fmonto_morosidad_DeuGar = m.contractual * castigos.fPtje_castigo_Morosidad_DeuGTia / 100;
    x.bResult_castigo_Morosidad_DeuGtia = castigos.bResult_castigo_Morosidad_DeuGtia;
    x.fduration_mod_tasa_emision = col.duration;
    x.fptje_prepago = pre.fPtje_Prepago;
    x.fMESES_RESTANTES_AL_PREPAGO = pre.fMesesPara_Prepago;
    x.fmonto_promemi = pre.fPromedio_Emision;
    x.fSaldo_Insoluto = DM_Comun().Redondeo(2, escala * o.Saldo_Insoluto);
    x.fSaldo_Insoluto_Original_um = fSaldoInsoluto_UM;
    x.fSaldo_Insoluto_Original_mc = fSaldoInsoluto_MC;
    x.fSaldo_Insoluto_Ajustado = escala * c.Saldo_Insoluto * factor;
    x.fSaldo_Insoluto_Prepago = auxCupones[static_cast<std::size_t>(i)].Saldo_insoluto_Prepago;
    x.fAmortizacion_Original = escala * o.Amortizacion * factor;
    x.fTasa_Prepago = pre.fTasa_Prepago;
    x.fValor_Retasacion = castigos.fValor_Retasacion;
    x.frelacion_deuda_garan = castigos.fPorc_Deuda_Garantia;
    x.fmorosidad_dias = castigos.fDias_Morosidad;
    fila(r, QStringLiteral("F"));
}

// The item's adjusted rate of return, from the rows just written.
bool Posicion::rentabilidadAjustada() {
    if (!dm_.args.bAporte)
        return true;
    QString modulo, texto;
    bool hay = false;
    dm_.TIR_Ajustada(s("EMPRESA"), s("CARTERA"), s("TRANSACCION"), s("FOLIO_INTERNO"), d("ITEM_OMD"),
                     QStringLiteral("FLUJOS_RF"), dm_.cacheDesarrollo.base, modulo, texto, hay);
    if (!hay)
        dm_.errorRow(referenciaLarga(), modulo, texto);
    return true;
}

// The delinquency write-off, after the prepayment events: mortgage loans from their impairment data.
void Posicion::castigoMorosidad(const TArray_Mem_Desarr& t) {
    castigos.fPtje_castigo_Morosidad = castigos.fValor_Retasacion = castigos.fPorc_Deuda_Garantia =
        castigos.fDias_Morosidad = 0;
    if (sInstrumento == QLatin1String("MH")) {
        const OperacionDeterioro op{s("EMPRESA"),
                                    s("TRANSACCION"),
                                    s("FOLIO_INTERNO"),
                                    d("ITEM_OMD"),
                                    sEmisor,
                                    sInstrumento_Castigo,
                                    sSerie,
                                    s("NEMOTECNICO"),
                                    s("MONEDA_INSTRUM"),
                                    dm_.dFecha_Proceso,
                                    fSaldoInsoluto_UM};
        Obtencion_Dato_Deterioro(dm_, op, t, RegDes, castigos.fValor_Retasacion,
                                 castigos.fPorc_Deuda_Garantia, castigos.fDias_Morosidad,
                                 castigos.fPtje_castigo_Morosidad, castigos.bResult_castigo_Morosidad);
    } else {
        Busca_Castigos_Por_Morosidad(dm_.Reg_CastigosMorosidad, sInstrumento_Castigo, d("CUPONES_IMPAGOS"),
                                     castigos.fPtje_castigo_Morosidad, castigos.bResult_castigo_Morosidad);
    }
}

// The balance is reduced by the prepayment percentage at one coupon per year of the range, the
// later coupons rescaled; an instrument other than a series gets one prepayment row per event.
bool Posicion::eventosPrepago(TArray_Mem_Desarr& t, int iCupon_Vigente, std::vector<AuxiliarCupon>& aux) {
    const PrepagoPosicion& pre = dm_.cacheDesarrollo.prepago;
    const BaseTasaTramos& b = dm_.cacheDesarrollo.base;
    const double p = pre.fPtje_Prepago;
    const double base = RegDes.BASE_ORIGINAL;
    const double nominal = d("VALOR_NOMINAL");
    const bool serie = s("Tipo_instrum") == QLatin1String("S");
    const auto aj = [&](double x) {
        return DM_Comun().ajusta_decimales(RegDes.TIPO_AJUSTE,
                                           static_cast<int>(std::trunc(RegDes.DECIMAL_AJUSTE)), x);
    };
    const TDateTime fecha = dm_.dFecha_Proceso;
    const QDate proceso = core::ToQDate(fecha);
    // A 29 February with no date of its own in the target year: the previous event's limit, or the
    // last day of February when it is the position's first event.
    TDateTime limite = 0;
    double saldoCuponUno = 0;
    const int ultimo = std::min(static_cast<int>(std::trunc(RegDes.NRO_CUPONES)), t.lastCoupon);
    for (int j = static_cast<int>(std::trunc(pre.fAnos_Emi_Desde));
         j <= static_cast<int>(std::trunc(pre.fAnos_Emi_Hasta)); ++j) {
        TDateTime propio = 0;
        if (core::TryEncodeDate(proceso.year() + j, proceso.month(), proceso.day(), propio)) {
            limite = propio;
        } else if (limite == 0) {
            limite = core::EndOfMonth(core::EncodeDate(proceso.year() + j, proceso.month(), 1));
        }
        int i = iCupon_Vigente;
        while (i <= ultimo && t[static_cast<std::size_t>(i)].Fecha_Vcto <= limite)
            ++i;
        if (i > ultimo)
            continue;
        const TDateTime dFecha_Evento = serie ? t[static_cast<std::size_t>(i)].Fecha_Vcto : fecha + 1;
        QString modulo, texto;
        bool ok = false;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(t, RegDes, dFecha_Evento, true, iCupon_Vigente, modulo,
                                                  texto, ok);
        if (!ok) {
            dm_.errorRow(referenciaLarga(), modulo, texto);
            return false;
        }
        double tramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(fecha, dFecha_Evento);
        if (tramo < 0 || tramo >= kTramos) {
            sinTramo(dFecha_Evento);
            return false;
        }
        AuxiliarCupon& ax = aux[static_cast<std::size_t>(i)];
        ax.Tramo = tramo;
        double factor = 1;
        paridad(static_cast<int>(tramo), factor, true);
        double monto = 0;
        if (iCupon_Vigente == 1) {
            monto = p / 100 * base;
            ax.Saldo_insoluto_Prepago = aj(p / 100 * base * factor);
            saldoCuponUno = aj((1 - p / 100) * base);
        } else {
            TRegArrayMemDesarr& previo = t[static_cast<std::size_t>(iCupon_Vigente - 1)];
            const double saldo = previo.Saldo_Insoluto;
            monto = p / 100 * saldo;
            ax.Saldo_insoluto_Prepago = aj(nominal * saldo / base * factor);
            previo.Saldo_Insoluto = aj((1 - p / 100) * saldo);
        }
        monto = base == 1 ? nominal * monto / 100 : nominal * monto / base;
        monto = aj(monto * factor);
        if (serie) {
            ax.Monto_Prepago = monto;
        } else {
            TRegistroTSA r;
            r.flujo.ftramo = tramo == 0 ? 1 : tramo;
            r.flujo.fMonto_Prepago = monto;
            r.sIdentificacion_Prepago = pre.sIdentificacion_Prepago;
            r.fTasa_Prepago_Promedio = pre.fTasa_Prepago_Promedio;
            r.bincluye = true;
            r.detalle.iTotal_Cupones = 1;
            r.detalle.dFecha_Vencimiento = dFecha_Evento;
            r.detalle.fTasa_Prepago = pre.fTasa_Prepago;
            if (!fila(r, QStringLiteral("F"), true)) {
                dm_.errorRow(referenciaLarga(), kModulo,
                             QStringLiteral("Se produjo error al insertar flujo"));
                return false;
            }
        }
        recalcula_Cupones(b.sTipoCalculoDias, QString(), b.sTipoInteres, dFecha_Evento, RegDes.TASA_EMISION,
                          b.fBase_Porcen_Tasa, QStringLiteral("PROPORCIONAL"), saldoCuponUno, t, RegDes,
                          modulo, texto, ok);
        if (!ok) {
            dm_.errorRow(referenciaLarga(), modulo, texto);
            return false;
        }
    }
    return true;
}

}  // namespace

void Desarrolla_Flujos_Posicion(Tdm_calcula_tsa& dm, const core::Query& posicion) {
    Posicion(dm, posicion).desarrolla();
}

}  // namespace tsa
