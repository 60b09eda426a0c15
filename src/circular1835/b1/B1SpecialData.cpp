#include "circular1835/b1/B1SpecialData.h"

#include <QStringBuilder>
#include <cmath>
#include <stdexcept>

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1Classifications.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/CurrentCoupon.h"
#include "investments/comun/PositionFactSql.h"
#include "session/DM_Comun.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835 {

using namespace identidades;

namespace especiales {

bool convierte(const QString& origen, const QString& destino, TDateTime fecha, double monto, double& resultado,
               QString& modulo, QString& mensaje) {
    bool ok = false;
    resultado = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(origen, destino, QStringLiteral("BC"), fecha, monto, resultado, modulo,
                                                 mensaje, ok);
    if (!ok) resultado = 0;
    return ok;
}

bool empresaImplica(const B1Holding& h, const QString& implicancia) {
    return DM_FuncionesMemory().transaccion_implica_Mem(h.run.empresaUsuario.trimmed(), implicancia);
}

Tasacion tasacion(const B1Holding& h, bool hipotecario, TDateTime fecha) {
    Tasacion t;
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    const double fItem = numero(h, B1Pos::Item_Omd);
    // The appraisal statements, kept prepared for the run.
    core::Query& q = h.run.sentencias->consulta(position_facts::appraisalSql(!hipotecario));
    t.valor = position_facts::appraisal(q, empresa(h), transaccion, folio(h), fItem, fecha, t.fecha, t.moneda);
    t.moneda = t.moneda.trimmed();
    return t;
}

double tasacionEnMonedaInstrumento(B1Holding& h, const Tasacion& t) {
    const QString& monedaInstrumento = texto(h, B1Pos::Moneda_Instrum);
    if (t.moneda == monedaInstrumento || h.bError_Tasacion) return t.valor;
    double valor = 0;
    QString modulo, mensaje;
    if (!convierte(t.moneda, monedaInstrumento, h.run.form.fechaProceso, t.valor, valor, modulo, mensaje)) {
        h.errores.Inserta_Errores(modulo, mensaje);
        h.bError_Tasacion = true;
        return 0;
    }
    return valor;
}

bool descriptorDeLaSerie(B1Holding& h) {
    if (!descriptor(h).CODIGO_EMISOR.trimmed().isEmpty())
        return true;
    QString modulo, mensaje;
    bool ok = false;
    Valoriza_General::Carga_RegDes(texto(h, B1Pos::Tipo_Instrum), texto(h, B1Pos::Nemotecnico),
                                   texto(h, B1Pos::Emisor), texto(h, B1Pos::Instrumento),
                                   texto(h, B1Pos::Serie), texto(h, B1Pos::Moneda_Instrum),
                                   numero(h, B1Pos::Tasa_Emision), descriptorPropio(h), modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    return true;
}

bool tablaDeLaSerie(B1Holding& h) {
    if (h.bTablaCargada) return true;
    if (!descriptorDeLaSerie(h)) return false;
    TRegistro_Fechas fechas;
    fechas.Fecha_Compra = fecha(h, B1Pos::Fecha_Operacion);
    fechas.Fecha_Emision = fecha(h, B1Pos::Fecha_Emision);
    fechas.Fecha_Calculo = h.run.form.fechaProceso;
    QString modulo, mensaje;
    bool ok = true;
    olvidaTablaAmortizacion(h);
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(h.Array_Mem_Desarr, texto(h, B1Pos::Nemotecnico),
                                                 descriptorPropio(h), fechas, QString(), true, false, modulo,
                                                 mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    h.bTablaCargada = true;
    return true;
}

bool saldoInsolutoA(B1Holding& h, TDateTime dia, double& saldo) {
    int cupon = 0;
    QString modulo, mensaje;
    bool ok = false;
    coupon_table::Cupon_Vigente(h.Array_Mem_Desarr, descriptor(h), dia, true, cupon, modulo, mensaje, ok);
    if (!ok) return omite(h, modulo, mensaje);
    const auto& tabla = h.Array_Mem_Desarr;
    if (cupon < 1 || cupon >= static_cast<int>(tabla.size())) {
        return omite(h, QStringLiteral("Cupón Vigente : "),
                     QStringLiteral("No existe cupón vigente a la fecha ") + core::DateToStr(dia));
    }
    const bool anterior = cupon != 1 && std::floor(dia) != std::floor(tabla[cupon].Fecha_Vcto);
    saldo = anterior ? tabla[cupon - 1].Saldo_Insoluto : tabla[cupon].Saldo_Insoluto;
    return true;
}

bool fechaPrimerDividendo(B1Holding& h, TDateTime& emision, TDateTime& primerDividendo) {
    if (!descriptorDeLaSerie(h)) return false;
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    emision = fecha(h, B1Pos::Fecha_Emision);
    DM_FuncionesMemory().Carga_Nemotecnicos_Mem(h.run.form.fechaProceso);
    bool encontro = false;
    QString emisor, implicita, serie, instrumento;
    DM_FuncionesMemory().Leer_Nemotecnico_Mem(nemotecnico, emision, emisor, encontro, implicita, serie, instrumento);
    const TReg_descriptor& d = descriptor(h);
    const auto dia = static_cast<std::uint16_t>(d.DIA_VENCIMIENTO);
    const auto periodo = static_cast<std::uint16_t>(d.PERIODO_PAGO);
    const QString clave = nemotecnico % u'\x1f' % d.TIPO_VENCIMIENTO % u'\x1f' % QString::number(dia) % u'\x1f' %
                          QString::number(periodo) % u'\x1f' % QString::number(emision, 'g', 17);
    auto& guardadas = phaseLookups(h).firstDueDates;
    const auto guardada = guardadas.constFind(clave);
    B1PhaseLookups::FirstDueDate calculada{emision, false};
    if (guardada != guardadas.constEnd()) {
        calculada = *guardada;
    } else {
        try {
            DM_ComunInversiones().Proximo_vencimiento(nemotecnico, d.TIPO_VENCIMIENTO, 1, dia, periodo,
                                                      d.TASA_FLOTANTE, calculada.fecha, calculada.ok);
        } catch (const std::invalid_argument&) {
            calculada.ok = false;  // a payment day that forms no date
        }
        // A date left as it was may be a database error the routine showed: the next holding asks
        // again, and is shown it again.
        if (!(calculada.ok && calculada.fecha == emision))
            guardadas.insert(clave, calculada);
    }
    primerDividendo = calculada.fecha;
    const bool ok = calculada.ok;
    if (!ok || primerDividendo == 0) {
        return omite(h, QStringLiteral("Definición Fechas Vencimiento : "),
                     QStringLiteral("No se existe fecha de Vcto. cupon 1 ; Emisor  ; ") + d.CODIGO_EMISOR +
                         QStringLiteral(" Instrumento ; ") + d.CODIGO_INSTRUMENTO + QStringLiteral(" Serie ; ") +
                         d.SERIE);
    }
    return true;
}

}  // namespace especiales

using namespace especiales;

// Repurchase agreements: the agreement's currency and values; the purchase values of the row
// become those of the agreement.
namespace {
struct TransaccionDePacto;
}  // namespace

bool b1DatosPacto(B1Holding& h) {
    h.row.Transaccion_txt = QStringLiteral("CDT");
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    // A run's transactions are few: each is asked once.
    if (!recuerdaPor<bool>(h, ClaveDe<TransaccionDePacto, QString>{{transaccion}}, [&] {
            return DM_FuncionesMemory().transaccion_implica_Mem(transaccion, QStringLiteral("PACTO"));
        })) {
        return true;
    }
    h.row.Transaccion_txt = QStringLiteral("CRV");
    const TDateTime dia = h.run.form.fechaProceso;
    const QString& monedaPacto = texto(h, B1Pos::Moneda_Pacto);
    QString monedaEquiv;
    if (!equivalencia(h, QStringLiteral("MONEDA"), monedaPacto, monedaEquiv)) {
        return omite(h, QStringLiteral("Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Moneda Pacto ;") + monedaPacto +
                         QStringLiteral(" Cod. Objeto MONEDA "));
    }
    h.row.Moneda_Equiv_Pacto = monedaEquiv;

    const QString& monedaOperacion = texto(h, B1Pos::Moneda_Operacion);
    const double valorInicialUM = numero(h, B1Pos::Valor_inicial_um);
    const double interes = numero(h, B1Pos::Valor_Pte_UM_Cpa) - valorInicialUM;
    double interesOperacion = 0;
    QString modulo, mensaje;
    if (!convierte(monedaPacto, monedaOperacion, dia, interes, interesOperacion, modulo, mensaje)) {
        return omite(h, modulo, mensaje);
    }

    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    const double invertido = numero(h, B1Pos::Valor_Invertido_OMD);
    const double valorInicial = m.Redondeo_moneda_Mem(monedaOperacion, dia, invertido / 1000);
    const double valorPacto = m.Redondeo_moneda_Mem(
        monedaOperacion, dia, DM_Comun().Redondeo(0, numero(h, B1Pos::Valor_Pte_MC_Cpa) / 1000));
    h.row.valor_inicial_pacto = valorInicial;
    h.row.valor_pactado = numero(h, B1Pos::Valor_pactado_um);
    h.row.valor_pacto = valorPacto;

    h.bPacto = true;
    h.fPacto_Valor_Pte_UM_Cpa = valorInicialUM;
    h.fPacto_Valor_Pte_MC_Cpa = invertido;
    h.fPacto_Valor_Final_MC = valorInicial;
    return true;
}

// Unpaid instalments, appraisal and debt-to-guarantee at the process date, instalment amounts and
// outstanding balances of leasing and mortgage holdings.
bool b1MontosLeasingHipotecario(B1Holding& h) {
    const QString codigo = h.row.Instrumento_Equiv.str();
    const bool hipotecario = codigo == QStringLiteral("MH");
    if (!hipotecario && !esLeasing(codigo)) return true;

    const TDateTime dia = h.run.form.fechaProceso;
    const TDateTime operacion = fecha(h, B1Pos::Fecha_Operacion);
    const QString& cartera = texto(h, B1Pos::Cartera);
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    const double fItem = numero(h, B1Pos::Item_Omd);
    const double nominal = numero(h, B1Pos::Valor_Nominal);

    // The closing's unpaid dividends at purchase and at the process date, by one statement kept for the run.
    core::Query& impagos = h.run.sentencias->consulta(position_facts::unpaidDividendsSql());
    UnpaidDividendFacts compra;
    position_facts::unpaidDividends(impagos, empresa(h), cartera, transaccion, folio(h), fItem, operacion, compra);
    h.fDividendo_Impago_Cpa_UM = compra.fMonto_Impago_UM;

    UnpaidDividendFacts cierre;
    impagos.finish();
    position_facts::unpaidDividends(impagos, empresa(h), cartera, transaccion, folio(h), fItem, dia, cierre);
    h.row.Nro_Cuotas_Impagas = cierre.fNro_Cuotas_Impagas;
    h.row.Dividendo_Impago_UM = cierre.fMonto_Impago_UM;
    h.row.Dividendo_Impago_MC = cierre.fMonto_Impago_MC;
    h.row.Provision_UM = cierre.fProvision_UM;
    h.row.Provision_MC = cierre.fProvision_MC;
    h.row.Fecha_Primer_Dividendo = cierre.dFecha_Primer_Dividendo;

    const Tasacion t = tasacion(h, hipotecario, dia);
    h.row.Valor_Retasacion = t.valor;
    h.row.Fecha_Retasacion = t.fecha;
    if (t.valor == 0 || t.moneda.isEmpty()) {
        h.errores.Inserta_Errores(QStringLiteral("Tasacion MH : "),
                                  QStringLiteral("No Existe Tasacion Folio :") + folio(h) + QStringLiteral(" Item : ") +
                                      item(h) + QStringLiteral(" a Fecha operacion ") + core::DateToStr(operacion));
        h.bError_Tasacion = true;
    }
    const double tasacionUM = tasacionEnMonedaInstrumento(h, t);

    // A table loaded here already has the dates the instalments read; one the amortisation type
    // left is loaded again with them.
    const bool recienCargada = !h.bTablaCargada;
    if (!tablaDeLaSerie(h)) return false;
    double saldo = 0;
    if (!saldoInsolutoA(h, dia, saldo)) return false;
    const double deuda = nominal * saldo / 100 + cierre.fMonto_Impago_UM;
    if (tasacionUM == 0) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("No pudo calcular Relacion deuda garantia percibida, valor de Retasacion UM en 0 "
                                    "para Folio ;") +
                         folio(h) + QStringLiteral(" Item ;") + item(h) + QStringLiteral(", Folio ;") + folio(h) +
                         QStringLiteral(" Item ;") + item(h));
    }
    h.row.DEUDA_GARANTIA_PER = deuda / tasacionUM * 100;

    // The instalments read the ticker's whole table again.
    if (!recienCargada) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Compra = operacion;
        fechas.Fecha_Emision = fecha(h, B1Pos::Fecha_Emision);
        fechas.Fecha_Calculo = dia;
        QString modulo, mensaje;
        bool ok = true;
        olvidaTablaAmortizacion(h);
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(h.Array_Mem_Desarr, texto(h, B1Pos::Nemotecnico),
                                                     descriptorPropio(h), fechas, QString(), true, false,
                                                     modulo, mensaje, ok);
        if (!ok) return omite(h, modulo, mensaje);
    }
    const auto& tabla = h.Array_Mem_Desarr;
    const int ultimo = static_cast<int>(tabla.size()) - 1;
    const int nroCupones = std::min(static_cast<int>(descriptor(h).NRO_CUPONES), ultimo);
    double base = numero(h, B1Pos::Base_Original);
    if (base == 0)
        base = descriptor(h).BASE_ORIGINAL;
    const auto monto = [&](int cupon) {
        if (base == 0 || cupon < 1 || cupon > ultimo) return 0.0;
        return std::fabs(nominal * tabla[cupon].Valor_Cupon / base);
    };
    int cupon = 0;
    QString modulo, mensaje;
    bool vigente = false;
    coupon_table::Cupon_Vigente(tabla, descriptor(h), dia, true, cupon, modulo, mensaje, vigente);
    if (vigente) {
        while (cupon >= 1 && cupon < nroCupones && cupon <= ultimo && tabla[cupon].Valor_Cupon <= 0) ++cupon;
        h.row.Monto_Dividendo = monto(cupon);
    } else {
        // Past the last coupon: coupon 1's value, or the current coupon's when that one is 0.
        const bool primeroCero = ultimo < 1 || tabla[1].Valor_Cupon == 0;
        h.row.Monto_Dividendo = monto(primeroCero ? cupon : 1);
    }
    h.row.Dividendo_Final = monto(nroCupones);

    h.row.Saldo_Insoluto_um = numero(h, B1Pos::Valor_Par_UM);
    h.row.Saldo_Insoluto_mc = DM_Comun().Redondeo(0, numero(h, B1Pos::Valor_Par_MC) / 1000);
    return true;
}

// Months left on the contract, the construction flag of leased property and the debt-to-guarantee
// ratio at purchase.
bool b1PlazoContratoYGarantias(B1Holding& h) {
    const QString codigo = h.row.Instrumento_Equiv.str();
    const TDateTime dia = h.run.form.fechaProceso;
    const bool hipotecario = esHipotecario(codigo);
    const bool leasing = esLeasing(codigo);

    if (codigo == QStringLiteral("BE") || codigo == QStringLiteral("BS") || codigo == QStringLiteral("EC") || hipotecario) {
        h.row.Valor_Nominal_Vigente = numero(h, B1Pos::Saldo_Insoluto_UM);
    }
    if (hipotecario || codigo == QStringLiteral("CLEAS")) {
        h.row.SALDO_PLAZO_CONTRATO = DM_Comun().Redondeo(0, MonthsBetween(fecha(h, B1Pos::Fecha_Vencimiento), dia));
    }

    QString enConstruccion = QStringLiteral(" ");
    if (leasing) {
        core::Query& q = h.run.sentencias->consulta(QStringLiteral(
            "SELECT Obra_En_Construcci FROM YQ_SUP_BRAIZ WHERE Empresa = :Empresa AND Transaccion = :Transaccion"
            " AND Folio_Interno = :Folio AND Item_Omd = :Item AND Obra_En_Construcci = 'S'"));
        q.bind(QStringLiteral(":Empresa"), empresa(h));
        q.bind(QStringLiteral(":Transaccion"), texto(h, B1Pos::Transaccion));
        q.bind(QStringLiteral(":Folio"), folio(h));
        q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
        q.exec();
        enConstruccion = q.next() ? QStringLiteral("S") : QStringLiteral("N");
    }
    h.row.FIN_CLEAS = enConstruccion;

    if (!hipotecario && !leasing) return true;
    const TDateTime operacion = fecha(h, B1Pos::Fecha_Operacion);
    const Tasacion t = tasacion(h, hipotecario, operacion);
    if (t.valor == 0 || t.moneda.isEmpty()) {
        const bool cleas = codigo == QStringLiteral("CLEAS");
        h.errores.Inserta_Errores(cleas ? QStringLiteral("Tasacion CLEAS : ") : QStringLiteral("Tasacion MH : "),
                                  QStringLiteral("No Existe Tasacion Folio :") + folio(h) + QStringLiteral(" Item : ") +
                                      item(h) + QStringLiteral(" a Fecha operacion ") + core::DateToStr(operacion) +
                                      (cleas ? QStringLiteral(" Rol :") + h.sRol_Leasing : QString()));
        h.bError_Tasacion = true;
    }
    const double tasacionUM = tasacionEnMonedaInstrumento(h, t);
    if (!tablaDeLaSerie(h)) return false;
    double saldo = 0;
    if (!saldoInsolutoA(h, operacion, saldo)) return false;
    const double deuda = numero(h, B1Pos::Valor_Nominal) * saldo / 100 + h.fDividendo_Impago_Cpa_UM;
    if (tasacionUM == 0) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("No pudo calcular Relacion deuda garantia, valor de Retasacion UM en 0 para Folio ;") +
                         folio(h) + QStringLiteral(" Item ;") + item(h) + QStringLiteral(", Folio ;") + folio(h) +
                         QStringLiteral(" Item ;") + item(h));
    }
    h.row.DEUDA_GARANTIA_OTOR = deuda / tasacionUM * 100;
    return true;
}

}  // namespace circular1835
