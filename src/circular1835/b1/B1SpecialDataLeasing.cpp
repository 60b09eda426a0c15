#include <cmath>

#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1SpecialData.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/LookupSupport.h"

namespace circular1835 {

using namespace identidades;
using namespace especiales;

// CLEAS holdings: the leased property's register row (debtor, related party), its VAT credit, the
// provision of unpaid instalments and the final values with VAT.
bool b1RegistroLeasing(B1Holding& h) {
    if (h.row.Instrumento_Equiv.str() != QStringLiteral("CLEAS")) return true;
    const TDateTime dia = h.run.form.fechaProceso;
    const QString& monedaInstrumento = texto(h, B1Pos::Moneda_Instrum);

    static const QString sql =
        QStringLiteral("SELECT Cartera, Rol, Fecha_Desde, Moneda_Braiz, Tipo_Deudor, Relacion, Credencial"
                       " FROM YQ_SUP_BRAIZ WHERE Folio_Interno = :Folio AND Item_Omd = :Item"
                       " AND Transaccion = :Transaccion AND ") +
        session::lookups::validOnDay(QString(), QStringLiteral("Fecha")) + QStringLiteral(" ORDER BY Fecha_Desde DESC");
    core::Query& registro = h.run.sentencias->consulta(sql);
    registro.bind(QStringLiteral(":Folio"), folio(h));
    registro.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
    registro.bind(QStringLiteral(":Transaccion"), texto(h, B1Pos::Transaccion));
    session::lookups::bindValidOnDay(registro, QStringLiteral("Fecha"), dia);
    registro.exec();
    QString cartera, tipoDeudor, relacion, credencial;
    TDateTime desde = 0;
    if (registro.next()) {
        cartera = registro.asString(0).trimmed();
        h.sRol_Leasing = registro.asString(1).trimmed();
        desde = registro.asDate(2);
        tipoDeudor = registro.asString(4).trimmed();
        relacion = registro.asString(5).trimmed();
        credencial = registro.asString(6).trimmed();
    }

    Credencial deudor;
    if (empresaImplica(h, QStringLiteral("DEUDOR"))) {
        deudor = separaCredencial(credencial);
        QString identidad;
        if (!DM_Ayuda_Identidades().Leer_Identidades2(credencial, QStringLiteral("J"), identidad)) {
            return omite(h, QStringLiteral("Lectura : "),
                         QStringLiteral("No existe identidad asociada a credencial deudor (CLEAS) ;") + deudor.numero);
        }
        h.sEmisor_Deudor = identidad.trimmed();
    } else {
        deudor.numero = QString::number(static_cast<qint64>(h.fRut_Emisor));
        deudor.digito = h.sDv_Emisor;
    }
    QString rut;
    if (!rutNueveDigitos(deudor.numero, rut)) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("Credencial Deudor (CLEAS) debe ser numérico o No Existe ;") + deudor.numero);
    }
    h.row.Rut_Deudor_MH_txt = rut;
    h.row.Dv_Deudor_MH_txt = DM_Comun().ValidaCaracteresCirculares(deudor.digito).trimmed();
    h.row.Tipo_Deudor = tipoDeudor;
    h.row.Relacionado = relacion;

    double ivaMC = 0;
    double ivaUM = 0;
    core::Query& valores = h.run.sentencias->consulta(QStringLiteral(
        "SELECT Iva_Credito, Valor_Contable FROM YQ_SUP_BRAIZ_DAT WHERE Cartera = :Cartera AND Rol = :Rol"
        " AND Fecha_Vigencia = :Fecha AND Fecha_Desde = :Desde"));
    valores.bind(QStringLiteral(":Cartera"), cartera);
    valores.bind(QStringLiteral(":Rol"), h.sRol_Leasing);
    valores.bindDate(QStringLiteral(":Fecha"), std::floor(dia));
    valores.bindDate(QStringLiteral(":Desde"), std::floor(desde));
    valores.exec();
    if (!valores.next() || valores.isNull(1)) {
        h.errores.Inserta_Errores(QStringLiteral("Lectura : "),
                                  QStringLiteral("ADVERTENCIA, No existen datos vigentes (CLEAS) para Rol :") +
                                      h.sRol_Leasing);
    } else {
        ivaMC = valores.asDouble(0);
        QString modulo, mensaje;
        if (!convierte(QStringLiteral("CLP"), monedaInstrumento, dia, ivaMC, ivaUM, modulo, mensaje)) {
            return omite(h, modulo, mensaje);
        }
    }

    double provisionUM = 0;
    double provisionMC = 0;
    if (h.row.Nro_Cuotas_Impagas > 0) {
        provisionMC = h.row.Dividendo_Impago_MC;
        QString modulo, mensaje;
        if (!convierte(QStringLiteral("CLP"), monedaInstrumento, dia, provisionMC, provisionUM, modulo, mensaje)) {
            return omite(h, modulo, mensaje);
        }
    }
    h.row.Provision_UM = provisionUM;
    h.row.Provision_MC = provisionMC;

    ivaUM *= 1000;
    ivaMC *= 1000;
    h.row.Valor_Final_UM = numero(h, B1Pos::Valor_Pte_UM_Cpa) + ivaUM;
    h.row.Valor_Final_MC = DM_Comun().Redondeo(0, (numero(h, B1Pos::Valor_Pte_MC_Cpa) + ivaMC) / 1000) * 1000;
    return true;
}

}  // namespace circular1835
