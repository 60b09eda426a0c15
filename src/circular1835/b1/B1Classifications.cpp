#include "circular1835/b1/B1Classifications.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Identities.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/SoldAmountRoutines.h"
#include "session/DM_Comun.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835 {

namespace {

double mesesEntre(TDateTime d1, TDateTime d2) {
    TDateTime earlier = core::DateOf(d1);
    TDateTime later = core::DateOf(d2);
    if (earlier > later) std::swap(earlier, later);
    int y1, m1, dd1, y2, m2, dd2;
    core::DecodeDate(earlier, y1, m1, dd1);
    core::DecodeDate(later, y2, m2, dd2);
    int years = y2 - y1;
    int months = m2 - m1;
    int days = dd2 - dd1;
    if (days < 0) {
        --months;
        days += core::DaysInMonth(y1, m1);
    }
    if (months < 0) {
        months += 12;
        --years;
    }
    double result = 12.0 * years + months;
    if (days >= 21) {
        result += 1.0;
    } else if (days >= 15) {
        result += 0.75;
    } else if (days >= 7) {
        result += 0.5;
    } else if (days >= 2) {
        result += 0.25;
    }
    return result;
}

}  // namespace

double MonthsBetween(TDateTime d1, TDateTime d2) {
    // Asked with a series' maturity and the closing day: the holdings of one series ask the same pair.
    struct Ultima {
        TDateTime d1 = 0, d2 = 0;
        double meses = 0;
        bool made = false;
    };
    thread_local Ultima ultima;
    if (ultima.made && ultima.d1 == d1 && ultima.d2 == d2)
        return ultima.meses;
    ultima = {d1, d2, mesesEntre(d1, d2), true};
    return ultima.meses;
}

int amortisationTypeOfTable(const TArray_Mem_Desarr& tabla, double nroCupones) {
    const int n = std::min(static_cast<int>(core::RoundHalfEven(nroCupones)), static_cast<int>(tabla.size()) - 1);
    const int mitad = static_cast<int>(std::trunc(nroCupones / 2));
    int amortizan = 0;
    int tempranas = 0;
    int tardias = 0;
    bool nivelada = true;
    const auto cuota = [&](int k) {
        const TRegArrayMemDesarr& c = tabla[static_cast<size_t>(k)];
        return DM_Comun().RoundD(4, c.Interes + c.Amortizacion);
    };
    const double primera = n >= 1 ? cuota(1) : 0;
    for (int k = 1; k <= n; ++k) {
        if (tabla[static_cast<size_t>(k)].Amortizacion > 0) {
            ++amortizan;
            if (k < mitad) {
                ++tempranas;
            } else {
                ++tardias;
            }
        }
        if (nivelada && k >= 2 && k <= n - 1 && cuota(k) != primera) nivelada = false;
    }
    if (amortizan == 1) return 3;
    if (nivelada && nroCupones > 3) return 2;
    if (tempranas == 0 && tardias >= 2) return 4;
    return 0;
}

void Determina_Tipo_Amortizacion(TArray_Mem_Desarr& Array_Mem_Desarr, const TReg_descriptor& RegDes, bool& ok,
                                 QString& mensaje, QString& modulo, double& tipo,
                                 const TRegistro_Fechas& fechas, const QString& nemotecnico) {
    ok = true;
    if (RegDes.NRO_CUPONES == 1) {
        tipo = 1;
        return;
    }
    // The loader moves the descriptor's and the dates' fields: the caller's stay as they were.
    TReg_descriptor descriptor = RegDes;
    TRegistro_Fechas copiaFechas = fechas;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(Array_Mem_Desarr, nemotecnico, descriptor, copiaFechas, QString(),
                                                 false, true, modulo, mensaje, ok);
    if (!ok) return;
    tipo = amortisationTypeOfTable(Array_Mem_Desarr, RegDes.NRO_CUPONES);
}

using namespace identidades;

namespace {

// The flags every holding sets, stored as their columns keep them: copied in without the text
// checks of a column's own setting.
const core::WorkText<1> kSi1{QStringLiteral("S")}, kNo1{QStringLiteral("N")};
const core::WorkText<1> kTasaFija{QStringLiteral("F")}, kTasaVariable{QStringLiteral("V")};
const core::WorkText<2> kSi2{QStringLiteral("SI")}, kNo2{QStringLiteral("NO")};

bool mismoDescriptor(const B1TablaAmortizacion& a, const B1TablaAmortizacion& b) {
    return a.tasaEmision == b.tasaEmision && core::SameText(a.serie, b.serie) &&
           core::SameText(a.nemotecnico, b.nemotecnico) && core::SameText(a.instrumento, b.instrumento) &&
           core::SameText(a.emisor, b.emisor) && core::SameText(a.tipoInstrum, b.tipoInstrum) &&
           core::SameText(a.moneda, b.moneda);
}

bool mismaCarga(const B1TablaAmortizacion& a, const B1TablaAmortizacion& b) {
    return a.emision == b.emision && a.compra == b.compra && a.vencimiento == b.vencimiento &&
           a.calculo == b.calculo && mismoDescriptor(a, b);
}

// The series' descriptor for the load's inputs into h.RegDes; the last holding's, shared, when they
// are its own.
bool cargaDescriptor(B1Holding& h, const B1TablaAmortizacion& carga, QString& modulo, QString& mensaje) {
    B1DescriptorGuardado* kept = h.descriptorGuardado;
    if (kept != nullptr && kept->vigente && mismoDescriptor(kept->carga, carga)) {
        h.descriptorCompartido = &kept->reg;
        return true;
    }
    bool ok = false;
    h.descriptorCompartido = nullptr;
    h.RegDes = TReg_descriptor{};
    Valoriza_General::Carga_RegDes(carga.tipoInstrum, carga.nemotecnico, carga.emisor, carga.instrumento,
                                   carga.serie, carga.moneda, carga.tasaEmision, h.RegDes, modulo, mensaje,
                                   ok);
    if (kept != nullptr) {
        kept->vigente = ok;
        if (ok) {
            kept->carga = carga;
            kept->reg = h.RegDes;
        }
    }
    return ok;
}

// A matured recognition bond: the nominal still held, valued as paid at maturity.
bool bonoReconocimientoVencido(B1Holding& h, double& fNominales) {
    const TDateTime dia = h.run.form.fechaProceso;
    core::Query& ventas = h.run.sentencias->consulta(sold_amounts::nominalsSoldSql());
    const double vendidos = sold_amounts::nominalsSold(ventas, dia, empresa(h), texto(h, B1Pos::Transaccion), folio(h),
                                                       numero(h, B1Pos::Item_Omd));
    fNominales -= vendidos;
    h.row.Instrumento_Vencido = QStringLiteral("S");

    // Valued at its maturity: the valuation refuses any later date, and at maturity the value no
    // longer depends on the rate.
    double tasa = numero(h, B1Pos::Tasa_Compra);
    double precio = 0, inversion = 0, parUM = 0, parMC = 0, finalMC = 0;
    QString modulo, mensaje;
    bool ok = false;
    Valoriza_General::ValorizaBonoReco(texto(h, B1Pos::Nemotecnico), fecha(h, B1Pos::Fecha_Vencimiento),
                                       QStringLiteral("PTE"), fNominales, tasa, precio, inversion, parUM, parMC, finalMC,
                                       modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    const double valor =
        DM_FuncionesMemory().Redondeo_moneda_Mem(texto(h, B1Pos::Moneda_Operacion), dia, finalMC);
    for (double* c : {&h.row.Valor_Pte_UM_Mdo, &h.row.Valor_Pte_MC_Mdo, &h.row.Valor_Pte_UM_Cpa, &h.row.Valor_Pte_MC_Cpa,
                      &h.row.Valor_Final_UM, &h.row.Valor_Final_MC}) {
        *c = valor;
    }
    return true;
}

// A floating-rate series must give its coupon table and the coupon current at the process date.
bool tablaTasaFlotante(B1Holding& h) {
    static thread_local TArray_Mem_Desarr tabla;
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    QString modulo, mensaje;
    bool ok = true;
    dm.carga_Mem_Desarr_TFlot(tabla, descriptor(h), modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = fecha(h, B1Pos::Fecha_Emision);
    fechas.Fecha_Compra = fecha(h, B1Pos::Fecha_Operacion);
    fechas.Fecha_Vencimiento = fecha(h, B1Pos::Fecha_Vencimiento);
    fechas.Fecha_Calculo = h.run.form.fechaProceso;
    ok = true;
    dm.Actualiza_Fechas_Vencimiento(tabla, texto(h, B1Pos::Nemotecnico), fechas.Fecha_Compra, descriptor(h),
                                    fechas.Fecha_Emision, fechas, modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    int vigente = 0;
    ok = true;
    dm.Cupon_Vigente(tabla, descriptor(h), h.run.form.fechaProceso, false, vigente, modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    return true;
}

}  // namespace

namespace {
struct TasaComoTexto;
}  // namespace

// Nominal held, matured recognition bonds, descriptor and amortisation type, prepayment, rate kind
// and TSA; the position's dates and figures that nothing replaces are kept as they come.
bool b1ValoresYDescriptor(B1Holding& h) {
    const TDateTime dia = h.run.form.fechaProceso;
    h.row.METOD_CLASIF_VALORIZ_EEFF = h.run.sClaseValorizacionDefault;
    const TDateTime compra = fecha(h, B1Pos::Fecha_Operacion);
    const TDateTime emision = fecha(h, B1Pos::Fecha_Emision);
    const TDateTime vencimiento = fecha(h, B1Pos::Fecha_Vencimiento);
    h.row.FECHA_COMPRA = compra;
    h.row.FECHA_EMISION = emision;
    h.row.FECHA_VENCIMIENTO = vencimiento;
    h.row.Fecha_Pago = fecha(h, B1Pos::Fecha_de_Pago);
    h.row.TIPO_VENCIMIENTO = texto(h, B1Pos::Tipo_Vencimiento);
    h.row.PORCEN_VALOR_PAR = numero(h, B1Pos::Por_Valor_Par_Cpa);
    h.row.DURACION = numero(h, B1Pos::DURATION_MOD_TASA_EMI);

    const QString& tipoInstrum = texto(h, B1Pos::Tipo_Instrum);
    double fNominales = numero(h, B1Pos::Valor_Nominal);
    h.row.VALOR_NOMINAL_ORIGINAL = fNominales;  // before a matured bond's sales
    h.row.Instrumento_Vencido = kNo1;
    if (tipoInstrum == QLatin1String("B") && dia >= vencimiento) {
        if (!bonoReconocimientoVencido(h, fNominales)) return false;
    }
    h.row.Valor_Nominal = fNominales;

    // The descriptor, and with the dates the coupon table, follow from these inputs.
    B1TablaAmortizacion carga;
    carga.tipoInstrum = tipoInstrum;
    carga.nemotecnico = texto(h, B1Pos::Nemotecnico);
    carga.emisor = texto(h, B1Pos::Emisor);
    carga.instrumento = texto(h, B1Pos::Instrumento);
    carga.serie = texto(h, B1Pos::Serie);
    carga.moneda = texto(h, B1Pos::Moneda_Instrum);
    const double tasaEmision = numero(h, B1Pos::Tasa_Emision);
    carga.tasaEmision = tasaEmision;
    carga.emision = emision;
    carga.compra = compra;
    carga.vencimiento = vencimiento;
    carga.calculo = dia;
    QString modulo, mensaje;
    if (!cargaDescriptor(h, carga, modulo, mensaje))
        return omite(h, modulo, mensaje);
    bool ok = false;

    double tipo = 0;
    h.bTablaCargada = false;
    B1TablaAmortizacion* kept = h.tablaAmortizacion;
    // A load that failed fails again with the same inputs, and with the same message.
    if (kept != nullptr && kept->fallida && mismaCarga(*kept, carga) && descriptor(h).NRO_CUPONES != 1)
        return omite(h, kept->moduloFalla, kept->mensajeFalla);
    if (kept != nullptr && (kept->vigente || kept->guardada) && mismaCarga(*kept, carga) &&
        descriptor(h).NRO_CUPONES != 1) {
        tipo = kept->tipo;
        // Another load came between: the table is put back as this load left it.
        if (!kept->vigente) {
            h.Array_Mem_Desarr = kept->tabla;
            kept->vigente = true;
        }
    } else {
        TRegistro_Fechas fechas;
        fechas.Fecha_Emision = carga.emision;
        fechas.Fecha_Compra = carga.compra;
        fechas.Fecha_Vencimiento = carga.vencimiento;
        fechas.Fecha_Calculo = carga.calculo;
        const bool carga_tabla = descriptor(h).NRO_CUPONES != 1;
        if (kept != nullptr && carga_tabla) {
            kept->vigente = false;
            kept->guardada = false;
            kept->fallida = false;
        }
        Determina_Tipo_Amortizacion(h.Array_Mem_Desarr, descriptor(h), ok, mensaje, modulo, tipo, fechas,
                                    carga.nemotecnico);
        if (!ok) {
            if (kept != nullptr && carga_tabla) {
                carga.fallida = true;
                carga.moduloFalla = modulo;
                carga.mensajeFalla = mensaje;
                *kept = std::move(carga);
            }
            return omite(h, modulo, mensaje);
        }
        if (kept != nullptr && carga_tabla) {
            carga.tipo = tipo;
            carga.vigente = true;
            carga.guardada = true;
            carga.tabla = h.Array_Mem_Desarr;
            *kept = std::move(carga);
        }
    }
    h.bTablaCargada = descriptor(h).NRO_CUPONES != 1;
    h.row.TIPO_AMORTIZACION = tipo;

    const QString opcion = core::Trimmed(descriptor(h).OPCION_PREPAGO);
    const bool prepago = opcion != QLatin1String("F") && opcion != QLatin1String("N");
    h.row.Prepago_Rescate = prepago ? kSi1 : kNo1;
    h.row.Fecha_Prepago = prepago ? descriptor(h).FECHA_PREPAGO : core::kNullDate;

    h.row.TIPO_INTERES = kTasaFija;
    if (core::Trimmed(descriptor(h).TASA_FLOTANTE) == QLatin1String("S")) {
        h.row.TIPO_INTERES = kTasaVariable;
        if (!tablaTasaFlotante(h)) return false;
    }
    // The write step reads this text back as a number: always with a point. The holdings of a
    // series share their rate, so its text is kept by the rate's exact bits.
    h.row.TASA_DE_INTERES =
        recuerdaPor<QString>(h, ClaveDe<TasaComoTexto, quint64>{{std::bit_cast<quint64>(tasaEmision)}},
                             [&] { return core::FormatGeneral(tasaEmision, QLatin1Char('.')); });

    bool enTsa = false;
    if (h.run.bProceso_TSA) {
        enTsa = DM_ComunInversiones().Existe_en_TSA(h.run.form.fechaTsa, empresa(h),
                                                    texto(h, B1Pos::Transaccion), folio(h),
                                                    numero(h, B1Pos::Item_Omd), QString(), true,
                                                    h.run.sProceso_TSA);
    }
    h.row.TSA = enTsa ? kSi2 : kNo2;
    return true;
}

}  // namespace circular1835
