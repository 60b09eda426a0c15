#include "circular1743/registers/UnderlyingName.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1743 {

namespace {

using Fail = std::function<void(const QString&, const QString&)>;

// mm and yyyy of the date as dd/mm/yyyy writes them.
QString monthYear(TDateTime date) {
    const QString text = core::DateToStr(date);
    return text.mid(3, 2) + text.mid(6, 4);
}

QString mortgageName(const UnderlyingHolding& h, const TReg_descriptor& des, const Fail& fail) {
    TDateTime vencimiento = des.FECHA_EMISION;
    bool ok = false;
    try {
        DM_ComunInversiones().Proximo_vencimiento(
            h.nemotecnico, des.TIPO_VENCIMIENTO, 1,
            static_cast<std::uint16_t>(std::lround(des.DIA_VENCIMIENTO)),
            static_cast<std::uint16_t>(std::lround(des.PERIODO_PAGO)), des.TASA_FLOTANTE, vencimiento, ok);
    } catch (const std::invalid_argument&) {
        ok = false;
    }
    if (!ok) {
        fail(QStringLiteral("Definición Fechas Vencimiento : "),
             QStringLiteral("No se existe fecha de Vcto. cupon 1 ; Emisor  ; ") + des.CODIGO_EMISOR +
                 QStringLiteral(" Instrumento ; ") + des.CODIGO_INSTRUMENTO + QStringLiteral(" Serie ; ") +
                 des.SERIE);
        return h.nemotecnico;
    }
    QString emisorSuper;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SUPER"), QStringLiteral("IDENTIDAD"),
                                                h.emisor, h.fecha, emisorSuper, found);
    if (!found) {
        fail(QStringLiteral(" Equivalencia(SUPER): "),
             QStringLiteral("No existe Código de Equivalencia Para Emisor ;") + h.emisor);
        return h.nemotecnico;
    }
    // The issue rate's integer part and its first four decimals.
    const double entero = std::trunc(h.tasaEmision);
    const QString decimales = QString::number(h.tasaEmision - entero, 'f', 4).mid(2, 4);
    return QStringLiteral("MH") + emisorSuper.left(4) +
           QStringLiteral("%1").arg(static_cast<long long>(std::llround(des.NRO_CUPONES * des.PERIODO_PAGO)),
                                    3, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(static_cast<long long>(entero), 2, 10, QLatin1Char('0')) + decimales +
           monthYear(h.fechaEmision) + (des.Periodo_Gracia > 0 ? QStringLiteral("G") : QStringLiteral(" "));
}

QString leaseName(const UnderlyingHolding& h, const TReg_descriptor& des, const Fail& fail) {
    QString empresaSuper;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SUPER"), QStringLiteral("IDENTIDAD"),
                                                h.empresa, h.fecha, empresaSuper, found);
    if (!found) {
        fail(QStringLiteral("Equivalencia(SUPER) : "),
             QStringLiteral("No existe Código de Equivalencia Para Cia. :") + h.empresa);
        return h.nemotecnico;
    }
    QString externo;
    bool hay = false;
    DM_B1OperationCaches().Codigo_Externo_Folio_Mem(h.empresa, h.transaccion, h.item, h.folio, hay, externo);
    bool numero = false;
    const long long codigo = externo.trimmed().toLongLong(&numero);
    // A code that is no number cannot be written in the name's four digits: as if there were none.
    if (!numero) {
        fail(QStringLiteral("Datos Adicionales CLEAS : "),
             QStringLiteral("No Existe Cód.Externo para Generar Nemotécnico Folio ;") + h.folio +
                 QStringLiteral(" Item ;") + QString::number(h.item, 'g', 15));
        return h.nemotecnico;
    }
    UnpaidDividendFacts impagos;
    DM_ComunInversiones().Busca_Valor_Div_Impagos(h.empresa, h.cartera, h.transaccion, h.folio, h.item,
                                                  h.fecha, impagos);
    const bool prepago = des.OPCION_PREPAGO.trimmed() != QLatin1String("F") &&
                         des.OPCION_PREPAGO.trimmed() != QLatin1String("N");
    return QStringLiteral("CLEAS") + empresaSuper.left(3) +
           QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0')) + monthYear(h.fechaEmision) +
           (impagos.fNro_Cuotas_Impagas > 0 ? QStringLiteral("N") : QStringLiteral("S")) +
           (prepago ? QStringLiteral("R") : QStringLiteral(" ")) + QStringLiteral("     ");
}

}  // namespace

QString underlyingName(const QString& codigoSuper, const UnderlyingHolding& h, const Fail& fail) {
    const bool mortgage = codigoSuper == QLatin1String("MH");
    if (!mortgage && codigoSuper != QLatin1String("CLEAS"))
        return h.nemotecnico;
    TReg_descriptor des;
    QString modulo, mensaje;
    bool found = false;
    Valoriza_General::Carga_RegDes(h.tipoInstrum, h.nemotecnico, h.emisor, h.instrumento, h.serie,
                                   h.monedaInstrum, h.tasaEmision, des, modulo, mensaje, found);
    if (!found) {
        fail(modulo, mensaje);
        return h.nemotecnico;
    }
    return mortgage ? mortgageName(h, des, fail) : leaseName(h, des, fail);
}

}  // namespace circular1743
