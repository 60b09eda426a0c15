#include <QDate>
#include <cmath>

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1SpecialData.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"

namespace circular1835 {

using namespace identidades;
using namespace especiales;

namespace {

QString folioItem(const B1Holding& h) {
    return QStringLiteral(", Folio ;") + folio(h) + QStringLiteral(" Item ;") + item(h);
}

// Characters 7-10 (year) and 4-5 (month) of the date as short date text.
QString anoMes(TDateTime dia) {
    const QString corta = core::DateToStr(dia);
    return corta.mid(6, 4) + corta.mid(3, 2);
}

QString numeroTexto(double n) {
    return n == std::floor(n) ? QString::number(static_cast<qint64>(n)) : QString::number(n);
}

struct DatosHipotecario {
    QString tipoCredito, finalidad, tipoDeudor, credencial, codigoExterno, fechaEscritura, correlativo, endoso,
        grupo, administradora;
    TDateTime escritura = 0;
};

bool leeDatosHipotecario(B1Holding& h, DatosHipotecario& d) {
    core::Query& q = h.run.sentencias->consulta(QStringLiteral(
        "SELECT Tipo_Credito, Finalidad, Tipo_Deudor, Credencial, Codigo_Externo, Fecha_Escritura, Correlativo_Anual,"
        " Endoso, Grupo_Empresarial, Administradora FROM YQ_TRA_OMD_DAT_BRAIZ WHERE Empresa = :Empresa"
        " AND Transaccion = :Transaccion AND Folio_Interno = :Folio AND Item_Omd = :Item"));
    q.bind(QStringLiteral(":Empresa"), empresa(h));
    q.bind(QStringLiteral(":Transaccion"), texto(h, B1Pos::Transaccion));
    q.bind(QStringLiteral(":Folio"), folio(h));
    q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
    q.exec();
    if (!q.next()) return false;
    d.tipoCredito = q.asString(0).trimmed();
    d.finalidad = q.asString(1).trimmed();
    d.tipoDeudor = q.asString(2).trimmed();
    d.credencial = q.asString(3).trimmed();
    d.codigoExterno = q.asString(4).trimmed();
    d.escritura = q.isNull(5) ? 0 : q.asDate(5);
    d.fechaEscritura = d.escritura == 0 ? QString() : core::DateToStr(d.escritura);
    d.correlativo = q.isNull(6) ? QString() : q.asString(6).trimmed();
    bool numerico = false;
    const double n = d.correlativo.toDouble(&numerico);
    if (numerico) d.correlativo = numeroTexto(n);
    d.endoso = q.asString(7).trimmed();
    d.grupo = q.asString(8).trimmed();
    d.administradora = q.asString(9).trimmed();
    return true;
}

// What the steps of a mortgage loan share: its keys, its extra data and what a step leaves for a
// later one.
struct Hipotecario {
    TDateTime dia = 0;
    QString emisor, cartera;
    DatosHipotecario d;
    bool noNemo = false;  // the company keeps the loans' own tickers
    bool banco = false;   // a bank's loan
    Credencial deudor;
    QString rutDeudor;
    bool conservaNemotecnico = false;
};

bool primerDividendoYDatos(B1Holding& h, Hipotecario& m) {
    TDateTime emision = 0, primerDividendo = 0;
    if (!fechaPrimerDividendo(h, emision, primerDividendo)) return false;
    h.row.Fecha_Primer_Dividendo = primerDividendo;

    if (!leeDatosHipotecario(h, m.d)) {
        return omite(h, QStringLiteral("Datos Adicionales MH : "),
                     QStringLiteral("No existe registro en Datos Anexos MH, para Generar Nemotécnico, Folio ;") +
                         folio(h) + QStringLiteral(" Item ;") + item(h));
    }
    h.sGrupo_Empresarial = m.d.grupo;
    return true;
}

const QString kModuloDatosMH = QStringLiteral("Datos adicionales MH ");

struct ConservaNemotecnico;

bool finalidades(B1Holding& h, Hipotecario& m) {
    QString fin1;
    if (!equivalencia(h, QStringLiteral("FIN1"), m.d.tipoCredito, fin1)) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("No existe Código de Equivalencia Para Finalidad 1 ;") + m.d.tipoCredito +
                         QStringLiteral(" Cod. Objeto FIN1 ") + folioItem(h));
    }
    bool numerico = false;
    const double finalidad1 = fin1.toDouble(&numerico);
    if (!numerico) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("Código de Equivalencia Para Finalidad 1 debe ser numérico ;") + fin1 + folioItem(h));
    }
    h.fFinalidad_1 = finalidad1;
    h.row.Finalidad_1 = finalidad1;

    static const QStringList finalidades{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("R"),
                                         QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("O")};
    if (!finalidades.contains(m.d.finalidad)) {
        return omite(
            h, kModuloDatosMH,
            QStringLiteral("Código Finalidad 2 debe ser \"A\",\"C\", \"R\", \"F\", \"P\" u \"O\" ;") +
                m.d.finalidad + folioItem(h));
    }
    h.row.Finalidad_2 = m.d.finalidad;
    return true;
}

bool deudorYEndoso(B1Holding& h, Hipotecario& m) {
    const DatosHipotecario& d = m.d;
    static const QStringList deudores{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    if (!deudores.contains(d.tipoDeudor)) {
        return omite(h, kModuloDatosMH,
                     QStringLiteral("Tipo Deudor debe ser \"A\" o \"B\" o \"C\" o \"D\" ;") + d.tipoDeudor +
                         folioItem(h));
    }
    h.row.Tipo_Deudor = d.tipoDeudor;

    QString endoso = d.endoso;
    if (endoso == QStringLiteral("S")) endoso = QStringLiteral("SI");
    if (endoso == QStringLiteral("N")) endoso = QStringLiteral("NO");
    if (endoso != QStringLiteral("SI") && endoso != QStringLiteral("NO")) {
        return omite(h, kModuloDatosMH,
                     QStringLiteral("Endoso debe ser \"SI\" o \"NO\" ;") + d.endoso + folioItem(h));
    }
    h.row.ENDOSO = endoso;
    return true;
}

// A generated ticker needs the deed's date and, outside banks, a yearly number above zero.
bool escrituraYCorrelativo(B1Holding& h, Hipotecario& m) {
    m.noNemo = empresaImplica(h, QStringLiteral("NONEMO"));
    m.banco = h.run.cachesIdentidad->Tipo_Empresa_Mem(m.emisor, QStringLiteral("BCO"), m.dia);
    if (m.noNemo)
        return true;
    if (m.d.escritura == 0) {
        return omite(
            h, QStringLiteral("Datos adicionales MH  : "),
            QStringLiteral("Fecha Escritura no ha sido ingresada ;") + m.d.fechaEscritura + folioItem(h));
    }
    const double correlativo = m.d.correlativo.toDouble();
    if (!m.banco && correlativo <= 0) {
        return omite(
            h, kModuloDatosMH,
            QStringLiteral("Correlativo Anual debe ser mayor a cero ;") + m.d.correlativo + folioItem(h));
    }
    return true;
}

bool relacionYRutDeudor(B1Holding& h, Hipotecario& m) {
    QString relacion;
    if (!equivalencia(h, QStringLiteral("RELDEUDOR"), m.d.tipoDeudor, relacion)) {
        h.errores.Inserta_Errores(QStringLiteral("ADVERTENCIA : "),
                                  QStringLiteral("No existe Código de Equivalencia Para Tipo Deudor ;") +
                                      m.d.tipoDeudor +
                                      QStringLiteral(" Cod.Proceso SVS-1835 y Cod.Objeto RELDEUDOR "));
        relacion = QStringLiteral("NR");
    }
    h.row.Relacionado = relacion;

    // Asked once per portfolio: the run changes no parameter.
    m.conservaNemotecnico =
        !m.noNemo && recuerdaPor<bool>(h, ClaveDe<ConservaNemotecnico, QString>{{m.cartera}}, [&] {
            QString valorParametro;
            return DM_Comun().Busca_param_proceso(QStringLiteral("NEMOTECB1"), m.cartera, valorParametro);
        });

    m.deudor = separaCredencial(m.d.credencial);
    if (!rutNueveDigitos(m.deudor.numero, m.rutDeudor)) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("Credencial Deudor debe ser numérico ;") + m.deudor.numero);
    }
    h.row.Rut_Deudor_MH_txt = m.rutDeudor;
    h.row.Dv_Deudor_MH_txt = m.deudor.digito;
    return true;
}

// The loan's agent: its administrator when the company says so, else the issuer's equivalence.
bool agenteDe(B1Holding& h, const Hipotecario& m, const QString& moduloEquiv, const QString& mensaje,
              QString& agente) {
    if (h.run.bImplicancia_AdminisMH) {
        agente = m.d.administradora;
        if (agente.isEmpty()) {
            return omite(h, QStringLiteral("Lectura : "),
                         QStringLiteral("No existe Código Administradora Para Folio-Item ;") + folio(h) +
                             QStringLiteral(" - ") + item(h) +
                             QStringLiteral(" Revisar Datos Adicionales MH "));
        }
        return true;
    }
    if (!equivalencia(h, QStringLiteral("IDENTIDAD"), m.emisor, agente))
        return omite(h, moduloEquiv, mensaje);
    return true;
}

bool nemotecnicoGenerado(B1Holding& h, Hipotecario& m) {
    const DatosHipotecario& d = m.d;
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    QString generado;
    if (m.noNemo) {
        generado = (m.banco ? QStringLiteral("MHB") : QStringLiteral("MH")) + nemotecnico;
    } else {
        QString agente;
        if (!agenteDe(h, m, QStringLiteral("Lectura : "),
                      QStringLiteral("No existe Código de Equivalencia Para Emisor ;") + m.emisor +
                          QStringLiteral(" Cod.Objeto IDENTIDAD "),
                      agente)) {
            return false;
        }
        h.row.Emisor_Equiv = agente;
        if (m.banco) {
            bool correlativoNumerico = false;
            const double n = d.correlativo.toDouble(&correlativoNumerico);
            if (!d.correlativo.isEmpty() && !correlativoNumerico) {
                return omite(h, QStringLiteral("Lectura : "),
                             QStringLiteral("Correlativo Anual debe ser numérico ;") + d.correlativo);
            }
            generado = QStringLiteral("MHB") + anoMes(d.escritura) + m.rutDeudor + m.deudor.digito +
                       agente.left(4) + (n > 0 ? d.correlativo : QString());
        } else {
            QString limpio = DM_Comun().ValidaCaracteresCirculares(d.correlativo).trimmed();
            if (limpio.isEmpty()) limpio = QStringLiteral("0");
            generado = QStringLiteral("MH") + anoMes(d.escritura) +
                       limpio.rightJustified(4, QLatin1Char('0')).left(4) + agente.left(4);
        }
    }
    h.row.Nemotecnico_txt = m.conservaNemotecnico ? nemotecnico : generado;
    return true;
}

bool codigoYAgente(B1Holding& h, Hipotecario& m) {
    h.row.Instrumento_Equiv = m.banco ? QStringLiteral("MHB") : QStringLiteral("MHA");
    QString codigoAgente;
    if (!agenteDe(h, m, QStringLiteral("Lectura : "),
                  QStringLiteral("No existe Código de Equivalencia Para Agente ;") + m.emisor +
                      QStringLiteral(" Cod.Proceso SVS-1835 y Cod.Objeto IDENTIDAD "),
                  codigoAgente)) {
        return false;
    }
    h.row.Codigo_Agente = codigoAgente;
    return true;
}

// The property's appraisal in force at the process date.
bool tasacionVigente(B1Holding& h, Hipotecario& m) {
    QString monedaTasacion;
    TDateTime fechaTasacion = 0;
    double valorTasacion = 0;
    if (!DM_B1OperationCaches().Tasacion_Omd_Braiz_Mem(empresa(h), texto(h, B1Pos::Transaccion), folio(h),
                                                       numero(h, B1Pos::Item_Omd), monedaTasacion,
                                                       fechaTasacion, valorTasacion)) {
        return true;
    }
    monedaTasacion = monedaTasacion.trimmed();
    if (monedaTasacion.isEmpty()) {
        return omite(h, QStringLiteral("Tasacion MH : "),
                     QStringLiteral("Moneda Tasacion esta en blanco,  Folio ;") + folio(h) +
                         QStringLiteral(" Item ;") + item(h));
    }
    double enPesos = 0;
    QString moduloConversion, mensaje;
    if (!convierte(monedaTasacion, QStringLiteral("CLP"), m.dia, valorTasacion, enPesos, moduloConversion,
                   mensaje)) {
        return omite(h, moduloConversion, QStringLiteral("Moneda de Tasación, ") + mensaje);
    }
    h.row.Tasacion_um = valorTasacion;
    h.row.Tasacion_mc = DM_Comun().Redondeo(0, enPesos / 1000);
    h.row.Fecha_Tasacion = fechaTasacion;
    return true;
}

using HipotecarioPhase = bool (*)(B1Holding&, Hipotecario&);
const HipotecarioPhase kHipotecarioPhases[] = {
    primerDividendoYDatos, finalidades,         deudorYEndoso, escrituraYCorrelativo,
    relacionYRutDeudor,    nemotecnicoGenerado, codigoYAgente, tasacionVigente,
};

// Mortgage loans: extra data, purposes, debtor, agent, the generated ticker, the reported code and
// the property's appraisal.
bool datosHipotecario(B1Holding& h) {
    Hipotecario m;
    m.dia = h.run.form.fechaProceso;
    m.emisor = texto(h, B1Pos::Emisor);
    m.cartera = texto(h, B1Pos::Cartera);
    for (const HipotecarioPhase phase : kHipotecarioPhases) {
        if (!phase(h, m))
            return false;
    }
    return true;
}

// Syndicated credits: the generated ticker, the credit's data and its leading bank.
bool datosSindicado(B1Holding& h) {
    h.row.CLASIFICACION_BCO_LIDER = QStringLiteral("NO");
    if (!empresaImplica(h, QStringLiteral("NONEMO"))) {
        const auto aaaammdd = [](TDateTime dia) { return core::ToQDate(dia).toString(QStringLiteral("yyyyMMdd")); };
        h.row.Nemotecnico_txt = QStringLiteral("CS") +
                          QStringLiteral("%1").arg(static_cast<qint64>(h.fRut_Emisor), 8, 10, QLatin1Char('0')) +
                          h.sDv_Emisor.trimmed() + aaaammdd(fecha(h, B1Pos::Fecha_Emision)) +
                          aaaammdd(fecha(h, B1Pos::Fecha_Vencimiento));
    }
    core::Query& q = h.run.sentencias->consulta(QStringLiteral(
        "SELECT Credencial, Nombre_Deudor, Porc_Participacion, Monto_Prestamo, Moneda, Lider, Clasificacion_Bco_Lider"
        " FROM YQ_TRA_OMD_DAT_CRESIN WHERE Folio_Interno = :Folio AND Item_Omd = :Item"
        " AND Transaccion = :Transaccion AND Empresa = :Empresa"));
    q.bind(QStringLiteral(":Folio"), folio(h));
    q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
    q.bind(QStringLiteral(":Transaccion"), texto(h, B1Pos::Transaccion));
    q.bind(QStringLiteral(":Empresa"), empresa(h));
    q.exec();
    if (!q.next()) {
        return omite(h, QStringLiteral("Datos Adicionales CS : "),
                     QStringLiteral("No Existen Datos Adicionales para instrumento Credito Sindicado,  Folio ;") +
                         folio(h) + QStringLiteral(" Item ;") + item(h));
    }
    const QString credencial = q.asString(0).trimmed();
    const QString nombre = q.asString(1).trimmed();
    const double participacion = q.asDouble(2);
    const double monto = q.asDouble(3);
    const QString moneda = q.asString(4).trimmed();
    const QString lider = q.asString(5).trimmed();
    const QString clasificacion = q.asString(6).trimmed();

    h.row.Rut_Deudor = credencial;
    h.row.Nombre_Deudor = nombre;
    h.row.Porcen_Participa = participacion;
    h.row.CLASIFICACION_BCO_LIDER = clasificacion == QStringLiteral("S") ? QStringLiteral("SI") : QStringLiteral("NO");
    double enPesos = 0;
    QString modulo, mensaje;
    if (!convierte(moneda, QStringLiteral("CLP"), h.run.form.fechaProceso, monto, enPesos, modulo, mensaje)) {
        return omite(h, modulo, mensaje);
    }
    h.row.Monto_Prestamo = DM_Comun().Redondeo(0, enPesos / 1000);

    QString razon, fantasia, nombres, credencialLider;
    bool encontro = false;
    DM_Identidad_Direccion().Leer_Identidad(lider, QStringLiteral("J"), razon, fantasia, nombres, credencialLider,
                                            encontro);
    if (!encontro) {
        h.errores.Inserta_Errores(QStringLiteral("Datos Adicionales CS : "),
                                  QStringLiteral("ADVERTENCIA : No se encontró indentificación de Lider para ") + lider +
                                      QStringLiteral("  Folio ;") + folio(h) + QStringLiteral(" Item ;") + item(h));
        h.row.RUT_LIDER = 0;
        return true;
    }
    credencialLider = credencialLider.trimmed();
    const qsizetype guion = credencialLider.indexOf(QLatin1Char('-'));
    const QString rut = guion < 0 ? credencialLider : credencialLider.left(guion);
    const QString dv = guion < 0 ? credencialLider.right(1) : credencialLider.mid(guion + 1, 1);
    h.row.RUT_LIDER = rut.trimmed().toDouble();
    h.row.DV_RUT_LIDER = dv;
    h.row.NOMBRE_LIDER = DM_Comun().ValidaCaracteresCirculares(fantasia).trimmed();
    return true;
}

// CLEAS holdings: the generated ticker and the issue spread.
bool datosCleas(B1Holding& h) {
    TDateTime emision = 0, primerDividendo = 0;
    if (!fechaPrimerDividendo(h, emision, primerDividendo)) return false;
    h.row.Fecha_Primer_Dividendo = primerDividendo;

    QString codigoCompania = h.run.sEquiv_Identidad;
    equivalencia(h, QStringLiteral("NEMOSCLEAS"), texto(h, B1Pos::Cartera), codigoCompania);

    bool encontro = false;
    QString externo;
    DM_B1OperationCaches().Codigo_Externo_Folio_Mem(empresa(h), texto(h, B1Pos::Transaccion),
                                                    numero(h, B1Pos::Item_Omd), folio(h), encontro, externo);
    externo = externo.trimmed();
    if (externo.isEmpty()) {
        return omite(h, QStringLiteral("Datos Adicionales CLEAS : "),
                     QStringLiteral("No Existe Cód.Externo (Campo Correlativo) para Generar Nemotécnico Folio ;") +
                         folio(h) + QStringLiteral(" Item ;") + item(h));
    }
    bool numerico = false;
    const double n = externo.toDouble(&numerico);
    if (!numerico) {
        return omite(h, QStringLiteral("Lectura : "), QStringLiteral("Codigo Externo debe ser numérico ;") + externo);
    }
    const QString corta = core::DateToStr(emision);
    const TReg_descriptor& d = descriptor(h);
    const bool prepago = d.OPCION_PREPAGO.trimmed() == QStringLiteral("S") &&
                         DM_Tabla_Mem_Desarr_TFija().Existe_Tabla_Desarr_Prepago(d.CODIGO_EMISOR, d.CODIGO_INSTRUMENTO,
                                                                                 d.SERIE);
    h.row.Nemotecnico_txt = QStringLiteral("CLEAS") + codigoCompania.left(3) +
                      QStringLiteral("%1").arg(static_cast<qint64>(std::llround(n)), 4, 10, QLatin1Char('0')) +
                      corta.mid(3, 2) + corta.mid(6, 4) + (prepago ? QString() : QStringLiteral(" ")) +
                      QStringLiteral("     ");

    // A holding kept under two transactions gives the first transaction's spread.
    core::Query& q = h.run.sentencias->consulta(QStringLiteral(
        "SELECT Spread FROM YQ_SUP_1658_SPREAD WHERE Empresa = :Empresa AND Folio_Interno = :Folio AND Item_Omd = :Item"
        " ORDER BY Transaccion"));
    q.bind(QStringLiteral(":Empresa"), h.run.empresaUsuario.trimmed());
    q.bind(QStringLiteral(":Folio"), folio(h));
    q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
    q.exec();
    if (q.next()) h.row.Spread_emision = q.asDouble(0);
    return true;
}

}  // namespace

bool b1DatosHipotecarioSindicadoCleas(B1Holding& h) {
    h.row.Rut_Deudor = QStringLiteral("0");
    const QString codigo = h.row.Instrumento_Equiv.str();
    if (codigo == QStringLiteral("MH")) return datosHipotecario(h);
    if (codigo == QStringLiteral("CS")) return datosSindicado(h);
    if (codigo == QStringLiteral("CLEAS")) return datosCleas(h);
    return true;
}

}  // namespace circular1835
