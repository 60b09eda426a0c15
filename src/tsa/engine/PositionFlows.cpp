#include "tsa/engine/PositionFlows.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/Tdm_calcula_tsa.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace tsa {

namespace {

const QString kModulo = QStringLiteral("Calculo de TSA");

QString numero(double v) { return parametros::numeroRegional(v); }

// One position of the selection while it is developed.
class Posicion {
  public:
    Posicion(Tdm_calcula_tsa& dm, const core::Query& p) : dm_(dm), p_(p) {}
    void desarrolla();

  private:
    QString s(const char* c) const { return p_.asString(QLatin1String(c)); }
    double d(const char* c) const { return p_.asDouble(QLatin1String(c)); }
    TDateTime f(const char* c) const { return p_.isNull(QLatin1String(c)) ? 0 : core::DateOf(p_.asDate(QLatin1String(c))); }

    QString referenciaCorta() const {
        return s("NEMOTECNICO").trimmed() + QStringLiteral(" (") + s("FOLIO_INTERNO").trimmed() + QLatin1Char('-') +
               numero(d("ITEM_OMD")) + QLatin1Char(')');
    }
    QString referenciaLarga() const {
        return sEmisor.trimmed() + QLatin1Char('-') + sInstrumento.trimmed() + QLatin1Char('-') + sSerie.trimmed() +
               QStringLiteral("//") + referenciaCorta();
    }
    bool paridad(int tramo, double& factor, bool largaEnFallo);
    void equivalencia();
    bool fila(TRegistroTSA& r, const QString& tipoIncorporacion);
    double tasaMercado(const TRegistro_Fechas& fechas) const;

    Tdm_calcula_tsa& dm_;
    const core::Query& p_;
    QString sEmisor, sInstrumento, sSerie, sInstrumento_Equiv, sClasif_Riesgo, sMoneda_Instrum, sOpcion_Prepago;
    TReg_descriptor RegDes;
};

// The factor of one unit of the instrument's currency in the process currency, for month 'tramo'.
bool Posicion::paridad(int tramo, double& factor, bool largaEnFallo) {
    factor = 1;
    if (sMoneda_Instrum == dm_.sMon_Proces) return true;
    if (sMoneda_Instrum == dm_.sMon_Conver) {
        const double uf = (tramo >= 0 && tramo < kTramos) ? dm_.Array_Clp_a_Uf[static_cast<std::size_t>(tramo)].fValorUf : 0;
        if (uf == 0) {
            dm_.errorRow(referenciaCorta(), kModulo,
                         QStringLiteral("Error en paridad ") + s("MONEDA_INSTRUM") + QStringLiteral(" a ") + dm_.sMon_Proces);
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
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(sMoneda_Instrum, dm_.sMon_Proces, QStringLiteral("BC"),
                                                                dm_.dFecha_Proceso, 1, valor, modulo, texto, ok);
    if (ok) paridades[sMoneda_Instrum] = valor;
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
    mem.Pais_Para_CodGeo_Mem(mem.Codigo_Geo_IdDir_Mem(sEmisor, mem.default_direccion_Mem(sEmisor, dm_.dFecha_Proceso)),
                             pais);
    identidades.Busca_Equivalencia_Instrum_Mem(QStringLiteral("SVS-1835"), sInstrumento, tipoEmisor,
                                               dm_.dFecha_Proceso, sSerie, sEmisor, pais.trimmed(), equiv);
    if (equiv.isEmpty()) {
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), sInstrumento,
                                                    dm_.dFecha_Proceso, equiv, encontro);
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
                                                   s("TIPO_VALUAC_MDO"), dm_.dFecha_Proceso, origen, tasa, tipo)) {
            return tasa;
        }
    }
    return d("TASA_MERCADO_MDO");
}

// The values every row of the position carries.
bool Posicion::fila(TRegistroTSA& r, const QString& tipoIncorporacion) {
    TFlujoAgregable& a = r.flujo;
    a.sEmpresa = s("EMPRESA");
    a.sCartera = s("CARTERA");
    a.sInstrumento = sInstrumento;
    a.sInstrumento_equiv = sInstrumento_Equiv;
    a.sClasif_Riesgo = sClasif_Riesgo;
    a.sProceso = dm_.args.sProceso;
    a.sOrigen = QStringLiteral("FLUJOS_RF");
    a.sTipo_Incorporacion = tipoIncorporacion;
    a.dFecha_Proceso = dm_.dFecha_Proceso;
    r.sTransaccion = s("TRANSACCION");
    r.sFolio_interno = s("FOLIO_INTERNO");
    r.fItem_OMD = d("ITEM_OMD");
    TDetalleFlujo& x = r.detalle;
    x.sEmisor = sEmisor;
    x.sSerie = sSerie;
    x.sNemotecnico = s("NEMOTECNICO");
    x.fNominales = d("VALOR_NOMINAL");
    x.sMoneda_Instrum = s("MONEDA_INSTRUM");
    x.fTasa_Emision = d("TASA_EMISION");
    x.base = dm_.basePosicion;
    QString modulo, texto;
    bool ok = false;
    dm_.Inserta_Registro_TSA(r, modulo, texto, ok);
    return ok;
}

void Posicion::desarrolla() {
    // 1. Progress.
    dm_.mostrar(QStringLiteral("Instrumento: ") + s("INSTRUMENTO").trimmed() + QStringLiteral("  Clasif.: ") +
                s("CLASIF_RIESGO").trimmed() + QStringLiteral(" Folio: ") + s("FOLIO_INTERNO").trimmed() +
                QLatin1Char('-') + (numero(d("ITEM_OMD")) + QLatin1Char(' ') + s("NEMOTECNICO").trimmed() +
                                    QStringLiteral(" Folio Anterior ") + dm_.sFolio_Anterior.trimmed())
                                       .trimmed());
    dm_.sFolio_Anterior = s("FOLIO_INTERNO");
    const TDateTime fecha = dm_.dFecha_Proceso;
    const double nominal = d("VALOR_NOMINAL");

    // 2-3. Identity, rating and reported instrument.
    sEmisor = s("EMISOR");
    sInstrumento = s("INSTRUMENTO");
    sSerie = s("SERIE");
    sClasif_Riesgo = s("CLASIF_RIESGO");
    QString tipoClasif = s("TIPO_CLASIF_RIESGO").trimmed();
    if (tipoClasif.isEmpty()) tipoClasif = QStringLiteral("L");
    // A risk-based capital scenario may rate positions by an agency other than the company's own.
    if (dm_.esCbr() && dm_.sEscenario_Cla != dm_.sClasificadora_Default) {
        QString origen = dm_.sEscenario_Cla, clasif, pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(sEmisor, sInstrumento, sSerie, s("NEMOTECNICO"), fecha,
                                                                 origen, tipoClasif, false, clasif, factor, pagador);
        if (!clasif.trimmed().isEmpty()) sClasif_Riesgo = clasif;
    }
    sOpcion_Prepago = s("OPCION_PREPAGO");
    equivalencia();

    // 4. A recognition bond is one flow: its final value at maturity.
    if (sInstrumento == QLatin1String("BR")) {
        double nominales = nominal, tasa = d("TASA_COMPRA"), precio = 0, inversion = 0, parUm = 0, par = 0, final = 0;
        QString modulo, texto;
        bool ok = false;
        Valoriza_General::ValorizaBonoReco(s("NEMOTECNICO"), fecha, QStringLiteral("AMBOS"), nominales, tasa, precio,
                                           inversion, parUm, par, final, modulo, texto, ok);
        if (!ok) {
            dm_.errorRow(referenciaCorta(), modulo, texto);
            return;
        }
        const double tramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(fecha, f("FECHA_VCTO"));
        if (tramo < 0 || tramo >= kTramos) {
            dm_.errorRow(referenciaCorta(), kModulo,
                         QStringLiteral("No pudo calcular tramo (Fecha Proceso: ") + core::DateToStr(fecha) +
                             QStringLiteral(" / Fecha Vcto.: ") + core::DateToStr(f("FECHA_VCTO")) + QLatin1Char(')'));
            dm_.sNemotecnico_Anterior.clear();
            return;
        }
        if (dm_.Array_Clp_a_Uf[0].fValorUf == 0) {
            dm_.errorRow(referenciaCorta(), modulo,
                         QStringLiteral("Error en paridad ") + s("MONEDA_INSTRUM") + QStringLiteral(" a ") + dm_.sMon_Proces);
            return;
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
        if (!fila(r, QStringLiteral("F"))) dm_.errorRow(referenciaCorta(), kModulo, QStringLiteral("Se produjo error al insertar flujo"));
        return;
    }

    // 5. Descriptor.
    const QString tipo = s("Tipo_instrum");
    CacheDesarrollo& cache = dm_.cacheDesarrollo;
    if (cache.fechaVigente < 0) {
        cache.fechaVigente =
            DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("FECHAVIG")) ? 1 : 0;
    }
    const bool fechaVigente = cache.fechaVigente == 1;
    QString modulo, texto;
    bool ok = false;
    if (tipo == QLatin1String("S")) {
        DM_FuncionesMemory().Carga_Descriptor_Mem(sEmisor, sInstrumento, sSerie, RegDes, modulo, texto, ok);
    } else if (fechaVigente) {
        Valoriza_General::Carga_RegDes_Vig(tipo, s("NEMOTECNICO"), sEmisor, sInstrumento, sSerie, fecha,
                                           s("MONEDA_INSTRUM"), d("TASA_EMISION"), RegDes, modulo, texto, ok);
        RegDes.OPCION_PREPAGO = QStringLiteral("S");
        RegDes.FECHA_PREPAGO = f("FECHA_EMISION");
    } else {
        Valoriza_General::Carga_RegDes(tipo, s("NEMOTECNICO"), sEmisor, sInstrumento, sSerie, s("MONEDA_INSTRUM"),
                                       d("TASA_EMISION"), RegDes, modulo, texto, ok);
        RegDes.OPCION_PREPAGO = QStringLiteral("S");
        RegDes.FECHA_PREPAGO = f("FECHA_EMISION");
    }
    if (!ok) {
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return;
    }
    // 6. Currency of the instrument.
    if (tipo == QLatin1String("U")) sOpcion_Prepago = QStringLiteral("V");
    sMoneda_Instrum = RegDes.UNIDAD_MON.trimmed();
    double fParidad = 1;
    if (!paridad(0, fParidad, true)) return;
    // 8. A zero base would divide every amount.
    if (RegDes.BASE_ORIGINAL == 0) {
        const QString m = QStringLiteral("Base original del descriptor en 0, verifique..");
        dm_.errorRow(referenciaLarga(), m, m);
        return;
    }
    // 7. Outstanding balance.
    const double fSaldoInsoluto_UM = d("SALDO_INSOLUTO") * nominal / RegDes.BASE_ORIGINAL;
    const double fSaldoInsoluto_MC = fSaldoInsoluto_UM * fParidad;

    // 9. The table of the previous position of the same ticker is reused.
    const bool reusa = s("NEMOTECNICO") == dm_.sNemotecnico_Anterior && tipo != QLatin1String("U") &&
                       sInstrumento != QLatin1String("MH");
    if (!reusa) {
        // Currencies neither projected nor additional enter with their market value only.
        if (sMoneda_Instrum != dm_.sMon_Proces && sMoneda_Instrum != dm_.sMon_Conver &&
            DM_Comun().CastigaMoneda_Tsa(sMoneda_Instrum, dm_.String_Arr)) {
            double valor = 0;
            DM_Leer_Valor_Cambio().conversion_unidad_mon_con_proyeccion(
                sMoneda_Instrum, dm_.sMon_Proces, QStringLiteral("BC"), fecha, 1, valor, modulo, texto, ok);
            if (!ok) {
                dm_.errorRow(referenciaLarga(), modulo, texto);
                return;
            }
            TRegistroTSA r;
            r.flujo.ftramo = 1;
            r.flujo.fvalor_flujo_original_mc = d("VALOR_PTE_UM_MDO") * valor;
            r.flujo.fflujo_ajustado = d("VALOR_PTE_UM_MDO") * valor;
            r.bincluye = true;
            r.detalle.dFecha_Vencimiento = fecha + 1;
            fila(r, QStringLiteral("V"));
            return;
        }
        dm_.sNemotecnico_Anterior = s("NEMOTECNICO");
        TDateTime vencimiento = f("FECHA_VCTO");
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = fecha;
        fechas.Fecha_Compra = f("FECHA_OPERACION");
        fechas.Fecha_Emision = f("FECHA_EMISION");
        fechas.Fecha_Vencimiento = vencimiento;
        cache.fTasaMercado = tasaMercado(fechas);
        QString metodo;
        const TRegFormulaPAR formula;
        cache.tabla = TArray_Mem_Desarr{};
        if (fechaVigente) {
            Valoriza_General::Carga_TabDesarr_Vig(tipo, sEmisor, sInstrumento, sSerie, fecha, s("NEMOTECNICO"),
                                                  s("tipo_nominales"), nominal, RegDes.TASA_EMISION, f("FECHA_EMISION"),
                                                  vencimiento, fecha, RegDes.TASA_VALOR_PAR, false, cache.tabla, RegDes,
                                                  fechas, metodo, formula, modulo, texto, ok);
        } else {
            Valoriza_General::Carga_TabDesarr(tipo, sEmisor, sInstrumento, sSerie, s("NEMOTECNICO"),
                                              s("tipo_nominales"), nominal, RegDes.TASA_EMISION, f("FECHA_EMISION"),
                                              vencimiento, fecha, RegDes.TASA_VALOR_PAR, false, cache.tabla, RegDes,
                                              fechas, metodo, formula, modulo, texto, ok);
        }
        if (!ok) {
            dm_.sNemotecnico_Anterior.clear();
            dm_.errorRow(referenciaLarga(), modulo, texto);
            return;
        }
        // Coupons must already carry the descriptor's decimal adjustment.
        if (tipo == QLatin1String("S")) {
            for (int i = 1; i <= cache.tabla.lastCoupon; ++i) {
                const double valor = cache.tabla[static_cast<std::size_t>(i)].Valor_Cupon;
                const double ajustado =
                    DM_Comun().ajusta_decimales(RegDes.TIPO_AJUSTE, static_cast<int>(std::trunc(RegDes.DECIMAL_AJUSTE)), valor);
                if (std::fabs(valor - ajustado) > 1e-9) {
                    dm_.sNemotecnico_Anterior.clear();
                    dm_.errorRow(referenciaLarga(), QStringLiteral("Consistencia flujos"),
                                 QStringLiteral("Inconsistencia \"Decimal Ajuste\" en descriptor. Tabla: ") + numero(valor) +
                                     QStringLiteral(" Ajustado: ") + numero(ajustado) + QStringLiteral(" Dif: ") +
                                     numero(valor - ajustado) + QStringLiteral(" Decimal Ajuste: ") +
                                     numero(RegDes.DECIMAL_AJUSTE));
                    return;
                }
            }
        }
        // The base rate of the position's own par rate discounts its detail rows.
        BaseTasaTramos& b = cache.base;
        int mensual = 0, vigencia = 0, vigenciaMeses = 0;
        QString pais;
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(RegDes.TASA_VALOR_PAR, b.iBaseTasa, b.sTipoInteres, mensual,
                                                   b.sTipoCalculoDias, vigencia, vigenciaMeses, pais, modulo, texto, ok);
        if (ok) {
            QString tipoTasa, anualidad;
            double periodo = 0;
            DM_FuncionesMemory().Obtener_Base_Conversion_Mem(RegDes.TASA_VALOR_PAR, tipoTasa, periodo, anualidad,
                                                             b.fBase_Porcen_Tasa, modulo, texto, ok);
        }
        if (!ok) {
            dm_.sNemotecnico_Anterior.clear();
            dm_.errorRow(referenciaLarga(), modulo, texto);
            return;
        }
        if (tipo == QLatin1String("U") && cache.tabla.lastCoupon >= 1) {
            TRegArrayMemDesarr& c1 = cache.tabla[1];
            c1.Valor_Cupon = s("tipo_nominales") == QLatin1String("F") ? 100 : 100 + c1.Interes;
        }
    }
    dm_.basePosicion = cache.base;
    // Nothing below changes the table: every position of the ticker reads the same one.
    const TArray_Mem_Desarr& tabla = cache.tabla;

    // 10. Prepayment date of the rows.
    const TDateTime auxFecha =
        (RegDes.OPCION_PREPAGO == QLatin1String("V") || RegDes.OPCION_PREPAGO == QLatin1String("S")) ? fecha : 0;
    // 12. Coupon in force: one maturing on the process date is paid.
    int vigente = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, RegDes, fecha, false, vigente, modulo, texto, ok);
    if (!ok) {
        dm_.errorRow(referenciaLarga(), modulo, texto);
        return;
    }
    // 13. One row per remaining coupon.
    QString valorMorosidad;
    if (dm_.args.Castigo_Default) {
        bool hay = false;
        Busca_Valor_Por_Morosidad(dm_.Reg_CastigosMorosidad, sInstrumento, d("CUPONES_IMPAGOS"), valorMorosidad, hay);
    }
    const bool valorado = (sMoneda_Instrum != dm_.sMon_Proces && sMoneda_Instrum != dm_.sMon_Conver &&
                           DM_Comun().CastigaMoneda_Tsa(sMoneda_Instrum, dm_.String_Arr)) ||
                          !valorMorosidad.isEmpty();
    const int ultimo = std::min(static_cast<int>(std::trunc(RegDes.NRO_CUPONES)), tabla.lastCoupon);
    const double base = RegDes.BASE_ORIGINAL;
    for (int i = vigente; i <= ultimo; ++i) {
        const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(i)];
        const double tramo = DM_ComunInversiones().Calcula_Tramo_Por_Mes(fecha, c.Fecha_Vcto);
        if (tramo < 0 || tramo >= kTramos) {
            dm_.errorRow(referenciaCorta(), kModulo,
                         QStringLiteral("No pudo calcular tramo (Fecha Proceso: ") + core::DateToStr(fecha) +
                             QStringLiteral(" / Fecha Vcto.: ") + core::DateToStr(c.Fecha_Vcto) + QLatin1Char(')'));
            dm_.sNemotecnico_Anterior.clear();
            return;
        }
        double factor = 1;
        if (!paridad(static_cast<int>(tramo), factor, true)) {
            dm_.sNemotecnico_Anterior.clear();
            return;
        }
        const double escala = nominal / base;
        const double original = escala * c.Valor_Cupon;
        TRegistroTSA r;
        r.bincluye = i == vigente;
        if (valorado) {
            r.flujo.ftramo = 1;
            r.flujo.fvalor_flujo_original_mc = original * factor;
            r.flujo.fflujo_ajustado = d("VALOR_FINAL_SVS_UM") * factor;
            r.detalle.dFecha_Vencimiento = fecha + 1;
            r.detalle.fNro_Cuotas_Impagas = d("CUPONES_IMPAGOS");
            fila(r, QStringLiteral("V"));
            break;
        }
        r.flujo.ftramo = tramo;
        r.flujo.fvalor_flujo_original_um = original;
        r.flujo.fvalor_flujo_original_mc = original * factor;
        r.flujo.fflujo_ajustado = original * factor;
        TDetalleFlujo& x = r.detalle;
        x.iNro_Cupon = static_cast<int>(c.Nro_Cupon);
        x.iTotal_Cupones = static_cast<int>(RegDes.NRO_CUPONES);
        x.dFecha_Vencimiento = c.Fecha_Vcto;
        x.fIntereses = escala * c.Interes * factor;
        x.fAmortizacion = escala * c.Amortizacion * factor;
        x.ffactor_conversion = factor;
        x.sPrepagable = sOpcion_Prepago;
        x.dFecha_Prepago = auxFecha;
        x.fTasa_Compra = d("TASA_COMPRA");
        x.fTasa_Mercado = cache.fTasaMercado;
        x.fvalor_mercado_um = d("VALOR_PTE_UM_MDO");
        x.fvalor_mercado_mc = d("VALOR_PTE_MC_MDO");
        x.fNro_Cuotas_Impagas = d("CUPONES_IMPAGOS");
        x.fSaldo_Insoluto = DM_Comun().Redondeo(2, escala * c.Saldo_Insoluto);
        x.fSaldo_Insoluto_Original_um = fSaldoInsoluto_UM;
        x.fSaldo_Insoluto_Original_mc = fSaldoInsoluto_MC;
        x.fSaldo_Insoluto_Ajustado = escala * c.Saldo_Insoluto * factor;
        x.fAmortizacion_Original = escala * c.Amortizacion * factor;
        fila(r, QStringLiteral("F"));
    }
}

}  // namespace

void Desarrolla_Flujos_Posicion(Tdm_calcula_tsa& dm, const core::Query& posicion) { Posicion(dm, posicion).desarrolla(); }

}  // namespace tsa
